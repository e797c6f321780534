#include "KOR_Constants.h"

// The build passes the suite's version (the CMake project version) as KOR_VERSION_TEXT.
#ifndef KOR_VERSION_TEXT
#error "KOR_VERSION_TEXT must be defined by the build"
#endif

namespace KOR {

const char * const VERSION = KOR_VERSION_TEXT;

} // namespace KOR
