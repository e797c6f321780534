/*
 * Defines the version texts; the included extern declarations give these constants external
 * linkage.
 */
#include "MTEO_Constants.h"

namespace MTEO {

const char * const VERSION = "1.2";
const char * const LONG_VERSION = "1.2.0";

} // namespace MTEO
