/*
 * Funnels both progress forms, arguments dropped, into the virtual plain notify(), which does
 * nothing here.
 */
#include "KOR_NotificationHandler.h"

namespace KOR {

NotificationHandler::~NotificationHandler() {
}


void NotificationHandler::notify() {
}


void NotificationHandler::notify(double /*fraction*/) {
	notify();
}


void NotificationHandler::notify(double /*fraction*/, const char * /*text*/) {
	notify();
}

} // namespace KOR
