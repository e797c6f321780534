#ifndef QtVela_TooltipButtonH
#define QtVela_TooltipButtonH

#include <QCheckBox>
#include <QPixmap>
#include <QRadioButton>
#include <QStyle>

#include "QtVela_Export.h"
#include "QtVela_TooltipPopupController.h"

namespace QtVela {

/*! What the tool-tip check box and radio button share: a 'Button' (QCheckBox or QRadioButton)
	that opens the library's own tool-tip bubble 50 ms after the mouse enters it and, while it has
	tool-tip text, paints a small information icon 6 pixels after its text, centred vertically in
	the style's 'Contents' sub-element; its size hints grow by the icon's 22 pixels. A text set
	through the base class before the first show is taken over then. Each instantiation has an icon
	path of its own. Instantiated in the library for TooltipCheckBox and TooltipRadioButton only;
	GUI thread only.
*/
template <class Button, QStyle::SubElement Contents>
class QTVELA_EXPORT TooltipButton : public Button {
public:
	explicit TooltipButton(QWidget * parent = nullptr);
	TooltipButton(const QString & text, QWidget * parent = nullptr);

	/*! Stores the text and shows it. Hides the base class's setText(): call it on this type. */
	void setText(const QString & text);
	/*! The bubble's text; loads the icon when needed, then asks for a new layout and repaints. */
	void setTooltipText(const QString & text);
	QString tooltipText() const { return m_tooltip.content(); }

	/*! 22 while there is tool-tip text and an icon, else 0. */
	int iconAreaWidth() const;
	/*! Loads the icon from the class's path at 16 x 16 logical pixels for this widget's device
		pixel ratio (a null pixmap when it cannot be loaded).
	*/
	void refreshIconPixmap();
	const QPixmap & iconPixmap() const { return m_iconPixmap; }

	/*! The icon path of all buttons of this class ("qrc:" URLs are understood); an icon already
		loaded stays.
	*/
	static void setIconResource(const QString & path);
	static QString iconResource();

	const TooltipPopupController & tooltipController() const { return m_tooltip; }

	/*! The button's hint, iconAreaWidth() wider. */
	QSize sizeHint() const override;
	/*! The button's minimum hint: its size hint, so also iconAreaWidth() wider. */
	QSize minimumSizeHint() const override;

protected:
	/*! Enter: the bubble is scheduled (50 ms); leave: it hides. Then the button's own handling. */
	bool event(QEvent * event) override;
	/*! The button, then the icon after the text. */
	void paintEvent(QPaintEvent * event) override;
	/*! First show: takes over the base class's text when none was stored; loads the icon. */
	void showEvent(QShowEvent * event) override;

private:
	static QString			m_iconResource;

	QString					m_text;
	bool					m_shownOnce = false;
	/*! Null until loaded. */
	QPixmap					m_iconPixmap;
	TooltipPopupController	m_tooltip;
};

extern template class TooltipButton<QCheckBox, QStyle::SE_CheckBoxContents>;
extern template class TooltipButton<QRadioButton, QStyle::SE_RadioButtonContents>;

} // namespace QtVela

#endif // QtVela_TooltipButtonH
