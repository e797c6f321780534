#ifndef Chl_ComboBoxFrameH
#define Chl_ComboBoxFrameH

#include <QComboBox>
#include <QPainter>
#include <QRect>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace CHL {

/*! Draws the frame and button of a closed combo box whose entry the box paints itself (no label)
	and returns the edit field, where the entry goes. 'option' is the box's style option
	(QComboBox::initStyleOption); the painter is left with the palette's text colour as pen.
*/
inline QRect paintComboBoxFrame(QPainter & painter, const QComboBox * box, const QStyleOptionComboBox & option) {
	painter.setRenderHint(QPainter::SmoothPixmapTransform);
	painter.setPen(box->palette().color(QPalette::Text));
	box->style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, box);
	return box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
}

} // namespace CHL

#endif // Chl_ComboBoxFrameH
