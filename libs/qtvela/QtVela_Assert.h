#ifndef QtVela_AssertH
#define QtVela_AssertH

#include "QtVela_Export.h"

namespace QtVela {

/*! Ends the program through qFatal() with the message
		ASSERT: "<condition>" in file <file>, line <line>
	(the form of Qt's own assertions). Called by QTVELA_ASSERT only.
*/
[[noreturn]] QTVELA_EXPORT void assertionFailed(const char * condition, const char * file, int line);

} // namespace QtVela

/*! Checks a precondition of the library in every build, also in release builds that define
	NDEBUG (where Q_ASSERT is empty): a false condition is a programming error of the caller and
	ends the program with the condition's text, for example
		QTVELA_ASSERT(vlay != NULL);  ->  ASSERT: "vlay != NULL" in file ..., line ...
	The condition is evaluated exactly once.
*/
#define QTVELA_ASSERT(cond) \
	((cond) ? static_cast<void>(0) : QtVela::assertionFailed(#cond, __FILE__, __LINE__))

#endif // QtVela_AssertH
