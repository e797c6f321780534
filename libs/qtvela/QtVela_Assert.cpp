#include "QtVela_Assert.h"

#include <cstdlib>

#include <QtGlobal>

namespace QtVela {

void assertionFailed(const char * condition, const char * file, int line) {
	qFatal("ASSERT: \"%s\" in file %s, line %d", condition, file, line);
	// qFatal() does not return; the abort keeps the promise of [[noreturn]] for the compiler
	std::abort();
}

} // namespace QtVela
