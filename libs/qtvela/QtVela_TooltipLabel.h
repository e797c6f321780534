#ifndef QtVela_TooltipLabelH
#define QtVela_TooltipLabelH

#include <QLabel>

#include "QtVela_Export.h"
#include "QtVela_TooltipPopupController.h"

namespace QtVela {

/*! A label that opens the library's own tool-tip bubble 50 ms after the mouse enters it and shows
	a small information icon after its text while it has tool-tip text (the icon alone for an empty
	text). Before its first show the label behaves as a plain label; a text set by a form before
	then is taken over at the first show. GUI thread only.
*/
class QTVELA_EXPORT TooltipLabel : public QLabel {
	Q_OBJECT
	Q_PROPERTY(QString tooltipText READ tooltipText WRITE setTooltipText)
public:
	explicit TooltipLabel(QWidget * parent = nullptr);
	/*! The text goes to the plain label; the first show takes it over. */
	explicit TooltipLabel(const QString & text, QWidget * parent = nullptr);

	/*! Stores the text; after the first show the label is decorated anew at once. Hides
		QLabel::setText(): call it on this type.
	*/
	void setText(const QString & text);
	/*! The bubble's text; after the first show the label is decorated anew at once. */
	void setTooltipText(const QString & text);
	QString tooltipText() const { return m_tooltip.content(); }

	/*! The text with the information icon after it in a one-row table, or the icon alone for an
		empty text.
	*/
	QString decoratedText(const QString & text) const;
	/*! Rich text: the stored text as it is without tool-tip text, else decoratedText() of it. */
	void updateDecoration();

	/*! The icon path used from the next decoration on ("qrc:" URLs are understood). */
	static void setIconResource(const QString & path);
	static QString iconResource() { return m_iconResource; }

	const TooltipPopupController & tooltipController() const { return m_tooltip; }

protected:
	/*! Enter: the bubble is scheduled (50 ms); leave: it hides. Then the label's own handling. */
	bool event(QEvent * event) override;
	/*! First show: takes over the plain label's text when none was stored and decorates. */
	void showEvent(QShowEvent * event) override;

private:
	static QString			m_iconResource;

	QString					m_text;
	bool					m_shownOnce = false;
	TooltipPopupController	m_tooltip;
};

} // namespace QtVela

#endif // QtVela_TooltipLabelH
