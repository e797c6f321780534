#ifndef WindowGeometryTestSupportH
#define WindowGeometryTestSupportH

// Top-level windows on a real screen (xvfb-run, without a window manager): the room that a
// window manager would take around a window, and geometries as text for the failure messages.

#include <string>

#include <QRect>
#include <QSize>

namespace test {

/*! Room that a window manager takes around a window: a title bar and borders. A window whose
	least size leaves this room fits a screen of that size with its frame.
*/
const int FRAME_ROOM_WIDTH = 10;
const int FRAME_ROOM_HEIGHT = 40;

/*! "x, y, width x height". */
inline std::string text(const QRect & r) {
	return std::to_string(r.x()) + ", " + std::to_string(r.y()) + ", " + std::to_string(r.width()) + " x "
		   + std::to_string(r.height());
}

/*! "width x height". */
inline std::string text(const QSize & s) {
	return std::to_string(s.width()) + " x " + std::to_string(s.height());
}

} // namespace test

#endif // WindowGeometryTestSupportH
