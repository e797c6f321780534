#ifndef QtVela_WindowGeometryH
#define QtVela_WindowGeometryH

#include <QByteArray>
#include <QRect>
#include <QSize>

#include "QtVela_Export.h"

class QObject;
class QWidget;

namespace QtVela {

/*! Window geometry stored in the settings and restored at the next start, kept on the screen.

	A stored geometry may be larger than the screen it comes back on (another monitor, a lower
	resolution, or a window that a layout pass had grown beyond the screen before it was stored).
	Restored as it is, such a window reaches beyond the screen's edges. These functions restore
	it and then fit the window's frame into the available area of its screen: the size is cut to
	that area and the window moved so that it lies wholly inside. A window whose minimum size
	exceeds the area keeps its minimum size, placed at the area's top left corner.
	GUI thread only.
*/

/*! The rectangle, shrunk to at most the size of 'area' and moved to lie inside it (an empty
	'area' returns the rectangle unchanged).
*/
QTVELA_EXPORT QRect clampedToArea(const QRect & rect, const QRect & area);

/*! Fits the top-level window's frame into the available geometry of its screen. Nothing
	happens without a screen, or for a maximised or full-screen window.
*/
QTVELA_EXPORT void fitWindowIntoScreen(QWidget * window);

/*! The size, cut to the available area of the window's screen less the window's frame (which
	is known only once the window has been shown and a window manager has framed it; none is
	counted before). A window given a prescribed size with resize() gets this size instead, so
	that it fits a screen smaller than the prescribed size. The size unchanged without a screen.
*/
QTVELA_EXPORT QSize sizeWithinScreen(QWidget * window, const QSize & size);

/*! Keeps the top-level window inside its screen while a window manager frames and places it:
	the frame becomes known only after the window was shown, so a window that fitted the screen
	before reaches beyond it by the frame (its title bar above the screen, where it can neither
	be moved nor shrunk). For the first seconds after the next show, every move and resize of
	the window fits it into the screen again (fitWindowIntoScreen()). Call it before show().
*/
QTVELA_EXPORT void keepInScreenWhileShown(QWidget * window);

/*! Keeps every dialog of the application (a top-level QDialog: message boxes, file dialogs and
	assistants included) inside the available area of its screen for as long as 'owner' lives:
	at each show it is cut to that area and moved inside before it appears (fitWindowIntoScreen()),
	kept there while a window manager frames it (keepInScreenWhileShown()), and fitted again
	whenever a resize takes it beyond the screen later (a page or row that needs more room). A
	dialog that the user moves partly off the screen stays there until it is resized. A dialog whose least size is larger
	than the screen keeps it, at the area's top left corner: such a dialog scrolls its content
	instead. Installs a filter on the application object; GUI thread only.
*/
QTVELA_EXPORT void keepDialogsInScreen(QObject * owner);

/*! QWidget::restoreGeometry() with the bytes, then fitWindowIntoScreen(). False (the window
	unchanged) for empty or unreadable bytes.
	Call it when the window's layout shows what the window will show: a layout that is still
	wider (for example pages that are hidden only later) makes the window grow to its minimum.
*/
QTVELA_EXPORT bool restoreGeometryOnScreen(QWidget * window, const QByteArray & geometry);

} // namespace QtVela

#endif // QtVela_WindowGeometryH
