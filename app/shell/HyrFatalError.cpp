#include "HyrFatalError.h"

#include <cstdlib>

#include <QtGlobal>

#include <KOR_MessageHandler.h>

void hyrFatalError(const char * functionId, const char * text) {
	KOR::KOR_Message(text, KOR::MSG_ERROR, functionId, -1);
	qFatal("%s %s", functionId, text);
	// qFatal() does not return; the abort keeps the promise of [[noreturn]] for the compiler
	std::abort();
}
