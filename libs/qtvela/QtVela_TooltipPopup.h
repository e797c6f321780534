#ifndef QtVela_TooltipPopupH
#define QtVela_TooltipPopupH

#include <QColor>
#include <QWidget>

#include "QtVela_Export.h"

class QLabel;

namespace QtVela {

/*! The bubble of the library's own tool tips: a frameless, translucent top-level window with a
	rich-text label (word wrap, at most 360 pixels wide), painted as a rounded body of the palette's
	window colour at 80 % opacity with a soft shadow around it. Made and placed by
	TooltipPopupController; GUI thread only.
*/
class QTVELA_EXPORT TooltipPopup : public QWidget {
public:
	/*! A tool-tip window without parent that shows without taking the focus. */
	TooltipPopup();

	/*! The label that shows the text. */
	QLabel * label() const { return m_label; }
	/*! Takes the body colour (window colour), the outline colour (mid colour) and the text colour
		(window text) from the application palette.
	*/
	void updateColors();

	QColor backgroundColor() const { return m_backgroundColor; }
	QColor borderColor() const { return m_borderColor; }

protected:
	/*! Six shadow rings (alpha 8 for the outermost up to 48 for the innermost, one pixel lower than
		the body), then the body with radius 6 inside a margin of 6 pixels.
	*/
	void paintEvent(QPaintEvent * event) override;

private:
	QLabel *	m_label;
	/*! Invalid until the first updateColors(). */
	QColor		m_backgroundColor;
	QColor		m_borderColor;
};

} // namespace QtVela

#endif // QtVela_TooltipPopupH
