#include "HYGRION_FileComments.h"

#include <KOR_XMLComments.h>

namespace HYGRION {

namespace FileComments {

const char * const DIRECTORY_PLACEHOLDERS = "DirectoryPlaceholders section defines strings to be substituted with directories";
const char * const INIT = "Model data, solver settings, general parameters";
const char * const MATERIALS = "List of all materials used in this construction";
const char * const DISCRETIZATION = "Discretization data (grid and sketches)";
const char * const CONDITIONS = "Conditions data, specifies how construction interacts with environment";
const char * const OUTPUTS = "Contains definitions of output files and schedules for outputs.";
const char * const OUTPUTS_GENERAL = "General parameters";
const char * const OUTPUT_GRIDS = "List of all Output schedules";
const char * const OUTPUT_FILES = "List of all Output files";
const char * const ASSIGNMENTS = "List of all assignments of materials and conditions";

} // namespace FileComments


bool isWriterComment(const std::string & text) {
	using namespace FileComments;
	for (const char * own : { DIRECTORY_PLACEHOLDERS, INIT, MATERIALS, DISCRETIZATION, CONDITIONS, OUTPUTS,
							  OUTPUTS_GENERAL, OUTPUT_GRIDS, OUTPUT_FILES, ASSIGNMENTS })
		if (text == own)
			return true;
	// the empty comment in front of a definition is printed as no comment at all (an empty
	// line): an empty comment read from a file is the user's
	return KOR::isSeparatorComment(text);
}

} // namespace HYGRION
