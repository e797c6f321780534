#ifndef QtVela_TextFrameWidgetBaseH
#define QtVela_TextFrameWidgetBaseH

#include <memory>

#include <QRect>
#include <QWidget>

#include "QtVela_Export.h"

class QPainter;
class QTextDocument;

namespace QtVela {

/*! A widget that owns a text document (default font: the widget's font) and lets a subclass paint
	text into its area, 10 pixels in from the left edge. GUI thread only.
*/
class QTVELA_EXPORT TextFrameWidgetBase : public QWidget {
	Q_OBJECT
public:
	explicit TextFrameWidgetBase(QWidget * parent = nullptr);
	~TextFrameWidgetBase() override;

	/*! The widget's document. */
	QTextDocument * textDocument() const { return m_textDocument.get(); }

protected:
	/*! Calls paintText() with a painter on the widget and the rectangle (10, 0, width - 10, height). */
	void paintEvent(QPaintEvent * event) override;

	/*! Paints the text into 'rect'. */
	virtual void paintText(QPainter * painter, const QRect & rect) = 0;

	std::unique_ptr<QTextDocument>	m_textDocument;
};

} // namespace QtVela

#endif // QtVela_TextFrameWidgetBaseH
