/*
 * Joins adjacent literals into the one banner string the solver prints.
 */
#include "HS_Banner.h"

namespace HS {

const char * const BANNER =
	"HYGRION 6 Solver - Parallel Version\n"
	"All rights reserved by the Hygrion developers.\n"
	"\n"
	"Hygrion developers\n"
	"www.hygrion.org\n"
	"\n";

} // namespace HS
