#ifndef QtVela_HelpPageH
#define QtVela_HelpPageH

#include "QtVela_Export.h"

class QMessageBox;
class QString;
class QUrl;
class QWidget;

namespace QtVela {

/*! Opens a help page, a local file or a web address. When no program can show it, an
	information box over the window of 'widget' says so and where the page is: a local page by
	its path, a web page by its address. The box does not hold up its window (it is modeless:
	the window behind it keeps taking clicks and keys) and goes when it is closed. An empty
	address opens nothing. Every help button, help menu entry and help key of the graphical
	programs opens its page here. GUI thread only.

	A local page goes to the program that opens local pages (localPageOpener()), which is
	started and watched: when it cannot be started or ends with an error (as the desktop's
	opener does on a desktop without a program for local pages), the box appears then, once the
	program has ended. Without such a program, and for web addresses, the desktop services open
	the page; when they cannot, the box appears at once.

	Returns false when the box was shown at once, true when the page was handed on (to the
	desktop services or to the started program, whose failure still gives the box later).
*/
QTVELA_EXPORT bool openHelpPage(const QWidget * widget, const QUrl & page);

/*! The text of the information box of openHelpPage() for the page, translated. */
QTVELA_EXPORT QString helpPageNotShownMessage(const QUrl & page);

/*! Shows the information box of openHelpPage() for the page over the window of 'widget' (none
	for null), modeless; it deletes itself when closed. Returns the box.
*/
QTVELA_EXPORT QMessageBox * showHelpPageNotShownBox(const QWidget * widget, const QUrl & page);

/*! The program that opens local pages, an executable file, or empty. Unless set with
	setLocalPageOpener(), it is the desktop's opener "xdg-open" found on the search path, on the
	X11 and Wayland platforms; empty elsewhere (the desktop services then open the page).
*/
QTVELA_EXPORT QString localPageOpener();

/*! Sets the program that opens local pages (it gets the page's address, a "file:" URL with the
	anchor if any, as its one argument); an empty text returns to the default of
	localPageOpener().
*/
QTVELA_EXPORT void setLocalPageOpener(const QString & program);

} // namespace QtVela

#endif // QtVela_HelpPageH
