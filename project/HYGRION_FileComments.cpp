/*
 * Holds the texts of the comments that the project writer puts into a file, and tells whether a
 * given comment at a given place is one of them. The answer rests on the neighbouring elements as
 * well as on the text, so the same words elsewhere count as a user's comment. Texts are compared
 * in full: after a change of wording, the old wording in existing files counts as user text.
 */
#include "HYGRION_FileComments.h"

#include <map>
#include <string>

#include <tinyxml.h>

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


unsigned int writerComments(const std::string & text, const TiXmlElement * root, const TiXmlElement * holder,
							const TiXmlElement * before, const TiXmlElement * after)
{
	using namespace FileComments;
	// the sections of the root with their head comment (none: no head) and a separator behind
	static const std::map<std::string, const char *> SECTION_HEADS = {
		{ "ProjectInfo",			nullptr },
		{ "DirectoryPlaceholders",	DIRECTORY_PLACEHOLDERS },
		{ "Init",					INIT },
		{ "Materials",				MATERIALS },
		{ "Discretization",			DISCRETIZATION },
		{ "Conditions",				CONDITIONS },
		{ "Outputs",				OUTPUTS },
		{ "Assignments",			ASSIGNMENTS },
	};
	if (holder == root) {
		// "ProjectInfo" is listed with a null head so that the separator behind it is recognised
		// here although it has no head comment.
		if (before != nullptr && SECTION_HEADS.count(before->ValueStr()) > 0 && KOR::isSeparatorComment(text))
			return 1;
		if (after != nullptr) {
			const auto it = SECTION_HEADS.find(after->ValueStr());
			// The null test must come before the comparison, since a std::string cannot be
			// compared with a null pointer.
			if (it != SECTION_HEADS.end() && it->second != nullptr && text == it->second)
				return 1;
		}
		return 0;
	}
	// The parent is compared with the root too, so an element named "Outputs" at a deeper level
	// gives 0.
	if (holder->Parent() == root && holder->ValueStr() == "Outputs") {
		// the general parameters come first
		if (before == nullptr && text == OUTPUTS_GENERAL)
			return 1;
		if (after != nullptr && ((after->ValueStr() == "OutputGrids" && text == OUTPUT_GRIDS)
								 || (after->ValueStr() == "OutputFiles" && text == OUTPUT_FILES)))
			return 1;
	}
	return 0;
}

} // namespace HYGRION
