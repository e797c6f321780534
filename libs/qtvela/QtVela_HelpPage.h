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
	the window behind it keeps taking clicks and keys) and goes when it is closed; asked again
	while it is open, the box is raised instead of a second one (showInformationBox()). An
	empty address opens nothing. Every help button, help menu entry and help key of the
	graphical programs opens its page here. GUI thread only.

	The page goes to the program that opens pages (localPageOpener()), which is started and
	watched: when it cannot be started or ends with an error (as the desktop's opener does on a
	desktop without a program for the page), the box appears then, once the program has ended.
	Without such a program the desktop services open the page; when they cannot, the box
	appears at once.

	Returns false when the box was shown at once, true when the page was handed on (to the
	desktop services or to the started program, whose failure still gives the box later).
*/
QTVELA_EXPORT bool openHelpPage(const QWidget * widget, const QUrl & page);

/*! Opens a web site (not the program's help) as openHelpPage() opens a page; when no program
	can show it, or the address is empty, the box "Cannot open website" over the window of
	'widget' says so. Returns false when the box was shown at once. GUI thread only.
*/
QTVELA_EXPORT bool openWebsite(const QWidget * widget, const QUrl & address);

/*! Shows the box of openWebsite() for the address over the window of 'widget', modeless.
	Returns the box.
*/
QTVELA_EXPORT QMessageBox * showWebsiteNotShownBox(const QWidget * widget, const QUrl & address);

/*! The text of the information box of openHelpPage() for the page, translated. */
QTVELA_EXPORT QString helpPageNotShownMessage(const QUrl & page);

/*! Shows the information box of openHelpPage() for the page over the window of 'widget' (none
	for null), modeless; it deletes itself when closed. Returns the box.
*/
QTVELA_EXPORT QMessageBox * showHelpPageNotShownBox(const QWidget * widget, const QUrl & page);

/*! The program that opens pages, local help pages and web sites alike: an executable file, or
	empty. Unless set with setLocalPageOpener(), it is the desktop's opener "xdg-open" found on
	the search path, on the X11 and Wayland platforms; empty elsewhere (the desktop services
	then open the page).
*/
QTVELA_EXPORT QString localPageOpener();

/*! Sets the program that opens pages (it gets the page's address, a "file:" URL with the
	anchor if any or a web address, as its one argument); an empty text returns to the default
	of localPageOpener().
*/
QTVELA_EXPORT void setLocalPageOpener(const QString & program);

} // namespace QtVela

#endif // QtVela_HelpPageH
