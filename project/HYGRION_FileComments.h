#ifndef HYGRION_FileCommentsH
#define HYGRION_FileCommentsH

#include <string>

namespace HYGRION {

/*! The comments that the project writer writes itself, in front of sections and lists. A
	project keeps the comments a user wrote into its file (Project::m_keptComments) but these,
	which the writer writes anew.
*/
namespace FileComments {

extern const char * const DIRECTORY_PLACEHOLDERS;
extern const char * const INIT;
extern const char * const MATERIALS;
extern const char * const DISCRETIZATION;
extern const char * const CONDITIONS;
extern const char * const OUTPUTS;
extern const char * const OUTPUTS_GENERAL;
extern const char * const OUTPUT_GRIDS;
extern const char * const OUTPUT_FILES;
extern const char * const ASSIGNMENTS;

} // namespace FileComments

/*! True for a comment that the project writer writes itself as it reads back from its file:
	one of the texts above and the separator comment. (The empty comment the writer puts in
	front of a definition is printed as an empty line, not as a comment.)
*/
bool isWriterComment(const std::string & text);

} // namespace HYGRION

#endif // HYGRION_FileCommentsH
