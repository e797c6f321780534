#ifndef QtVela_TooltipIconH
#define QtVela_TooltipIconH

#include <QPixmap>
#include <QString>
#include <QStyle>

class QAbstractButton;
class QStyleOptionButton;

namespace QtVela {

/*! Icon helpers shared by the tool-tip check box, radio button and table cell icon (inside the
	library only).
*/
namespace TooltipIcon {

/*! The path for QIcon: "qrc:/a.png" becomes ":/a.png"; other paths stay as they are. */
QString iconFilePath(const QString & path);

/*! The icon at 'path' rendered square with 'logicalSize' x 'ratio' device pixels (rounded), mode
	normal, state off, with device pixel ratio 'ratio'; a null pixmap when the icon cannot be
	loaded. An icon smaller than asked for is not enlarged.
*/
QPixmap render(const QString & path, int logicalSize, qreal ratio);

/*! Width that a button with tool-tip icon reserves for the icon. */
const int ICON_AREA_WIDTH = 22;

/*! Draws the 16 x 16 icon 6 pixels after the button's text, centred vertically in the contents
	rectangle 'contents' (the style's sub-element of the button).
*/
void paintAfterText(QAbstractButton * button, QStyle::SubElement contents, const QStyleOptionButton & option,
					const QPixmap & icon);

} // namespace TooltipIcon

} // namespace QtVela

#endif // QtVela_TooltipIconH
