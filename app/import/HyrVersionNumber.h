#ifndef HyrVersionNumberH
#define HyrVersionNumberH

#include <cstdint>
#include <utility>
#include <vector>

#include <QString>

/*! Dotted version numbers of foreign project files ("3.4", "v3.4-beta2"): a list of unsigned
	numbers, most significant first; an empty list means that there is no version.
*/
namespace HyrVersionNumber {

/*! The numbers of a version text and the trimmed text. The text is split at every run of
	characters that are no digits; a number that does not fit into 32 bits becomes 0 but keeps
	its place. An empty or digit-free text gives an empty list.
*/
std::pair<std::vector<std::uint32_t>, QString> parse(const QString & text);

/*! -1, 0 or 1 when 'a' is lower than, equal to or higher than 'b'; a missing component of the
	shorter list counts as 0 (3.4 equals 3.4.0).
*/
int compare(const std::vector<std::uint32_t> & a, const std::vector<std::uint32_t> & b);

/*! Whether 'version' lies between 'lower' and 'upper', both inclusive; false when any of the
	three is empty.
*/
bool inRange(const std::vector<std::uint32_t> & version, const std::vector<std::uint32_t> & lower,
			 const std::vector<std::uint32_t> & upper);

} // namespace HyrVersionNumber

#endif // HyrVersionNumberH
