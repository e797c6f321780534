#ifndef QtVela_ColorEditWidgetH
#define QtVela_ColorEditWidgetH

#include <QColor>
#include <QWidget>

#include "QtVela_Export.h"

class QFrame;
class QLabel;
class QPushButton;

namespace QtVela {

/*! A row of a caption, a colour swatch and a "..." button that picks the swatch's colour in the
	colour dialog. The colour lives only in the swatch's palette (its window brush).
	GUI thread only.
*/
class QTVELA_EXPORT ColorEditWidget : public QWidget {
	Q_OBJECT
public:
	/*! Empty caption. */
	explicit ColorEditWidget(QWidget * parent = nullptr);
	/*! With the caption text. */
	ColorEditWidget(const QString & label, QWidget * parent = nullptr);

	/*! Builds the caption, the swatch (48 x 24, boxed) and the select button (at most 48 wide)
		in a row without margins; the constructors call it.
	*/
	void setupUi();
	/*! Sets the caption text. */
	void setLabel(const QString & label);
	/*! Paints the swatch in the colour; emits nothing. */
	void setColor(const QColor & color);
	/*! The swatch's colour. */
	QColor color() const;
	/*! With true the colour dialog is Qt's own, not the desktop's (false at first). */
	void setDontUseNativeDialog(bool dontUseNativeDialog) { m_dontUseNativeDialog = dontUseNativeDialog; }

signals:
	/*! The user confirmed the colour dialog (also with the unchanged colour). */
	void colorSelected(QColor color);

public slots:
	/*! Opens the colour dialog with the swatch's colour; a confirmed colour is shown and
		announced with colorSelected().
	*/
	void onSelectColor();

private:
	QLabel *		m_label = nullptr;
	QFrame *		m_colorFrame = nullptr;
	QPushButton *	m_selectButton = nullptr;
	bool			m_dontUseNativeDialog = false;
};

} // namespace QtVela

#endif // QtVela_ColorEditWidgetH
