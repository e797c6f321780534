#ifndef HYGRION_FileCommentsH
#define HYGRION_FileCommentsH

#include <string>

class TiXmlElement;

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

/*! How many comments with 'text' (as it reads back from the file) the project writer writes
	itself into the gap between the child elements 'before' and 'after' of 'holder' (null: the
	gap in front of the first child element or behind the last) in the tree below 'root': in
	the root, the separator comment behind a section and the head comment above the next one
	(the texts above); in "Outputs", the heads of its general part, its grids and its files.
	Nowhere else, and no text twice. (The empty comment the writer puts in front of a
	definition is printed as an empty line, not as a comment.) See KOR::XMLKeptComments.
*/
unsigned int writerComments(const std::string & text, const TiXmlElement * root, const TiXmlElement * holder,
							const TiXmlElement * before, const TiXmlElement * after);

} // namespace HYGRION

#endif // HYGRION_FileCommentsH
