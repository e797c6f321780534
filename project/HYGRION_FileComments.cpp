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
	// the printer writes the line feeds around the separator outside the comment, so it reads
	// back without them
	const std::string separator(KOR::XML_SEPARATOR_COMMENT);
	return text.empty() || text == separator || text == separator.substr(1, separator.size() - 2);
}

} // namespace HYGRION
