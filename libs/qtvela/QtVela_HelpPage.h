#ifndef QtVela_HelpPageH
#define QtVela_HelpPageH

#include "QtVela_Export.h"

class QString;
class QUrl;
class QWidget;

namespace QtVela {

/*! Opens a help page, a local file or a web address, with the desktop services. When no program
	can show it (no browser installed), an information box over the window of 'widget' says so
	and where the page is: a local page by its path, a web page by its address. The box does not
	hold up the caller and goes when it is closed. An empty address opens nothing. Returns true
	when a program took the page. Every help button, help menu entry and help key of the
	graphical programs opens its page here. GUI thread only.
*/
QTVELA_EXPORT bool openHelpPage(const QWidget * widget, const QUrl & page);

/*! The text of the information box of openHelpPage() for the page, translated. */
QTVELA_EXPORT QString helpPageNotShownMessage(const QUrl & page);

} // namespace QtVela

#endif // QtVela_HelpPageH
