/*
 * Predicts from the command line and the environment whether Qt will find a display, and words the
 * message for when it will not.
 */
#include "QtVela_Display.h"

#include <cstdlib>
#include <cstring>

namespace QtVela {

namespace {

bool isSet(const char * variable) {
	// A variable that is set but empty counts as not set.
	const char * value = std::getenv(variable);
	return value != nullptr && value[0] != '\0';
}

} // namespace


bool displayAvailable(int argc, const char * const * argv) {
	// Qt takes "-platform name" (also with two dashes) before anything else
	for (int i = 1; i < argc; ++i) {
		const char * a = argv[i];
		if (a == nullptr)
			continue;
		// The first such option decides at once, before the environment is looked at; as the last
		// argument it lacks a name and gives false.
		if (std::strcmp(a, "-platform") == 0 || std::strcmp(a, "--platform") == 0)
			return i + 1 < argc;
	}
	if (isSet("QT_QPA_PLATFORM"))
		return true;
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
	return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
#else
	return true;
#endif
}


std::string noDisplayMessage(const std::string & programName) {
	return programName + ": there is no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY "
		"is set); start it in a graphical session, or with '-platform offscreen' to draw without one.\n";
}

} // namespace QtVela
