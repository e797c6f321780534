#ifndef QtVela_SidewaysScrollH
#define QtVela_SidewaysScrollH

#include "QtVela_Export.h"

class QScrollArea;
class QWidget;

namespace QtVela {

/*! Puts a row of buttons and inputs (a tool strip) into a frameless area that scrolls it
	sideways where it is wider than its room, in the place the row had in its parent's layout.
	So the row no longer makes its window wider than the screen. The area is as high as the row
	(its maximum height, else its size hint), and higher by the scroll bar while that is shown;
	it is shown and hidden with the row. The row keeps its layout and its object name; the area
	gets the object name "scrollArea" followed by the row's. Returns the area, null for a row
	without parent layout. GUI thread only.
*/
QTVELA_EXPORT QScrollArea * scrollSideways(QWidget * row);

} // namespace QtVela

#endif // QtVela_SidewaysScrollH
