#ifndef QtVela_DisplayH
#define QtVela_DisplayH

#include <string>

#include "QtVela_Export.h"

namespace QtVela {

/*! True when a graphical program started with the command line 'argv' (argc entries, the
	program first) can expect Qt to find a screen: a platform is chosen (the option
	"-platform" or the environment variable QT_QPA_PLATFORM), or, on Linux and the other Unix
	systems but macOS, DISPLAY or WAYLAND_DISPLAY names a display. Without one, Qt ends the
	program while it makes the application object (it cannot connect to a display), so a
	program asks this first: what it can do without a window (its help page) it does, for the
	rest it says why it cannot start. Needs no application object.
*/
QTVELA_EXPORT bool displayAvailable(int argc, const char * const * argv);

/*! The message of a program that needs a window and has no display, one line ending in a line
	feed, naming the program.
*/
QTVELA_EXPORT std::string noDisplayMessage(const std::string & programName);

} // namespace QtVela

#endif // QtVela_DisplayH
