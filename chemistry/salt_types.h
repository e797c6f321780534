#ifndef salt_typesH
#define salt_typesH

#include <string>
#include <utility>
#include <vector>

/*! \file salt_types.h
	Constants and small types of the salt database library (namespace SALT_LIB), and the text
	helpers its records share.
*/

namespace SALT_LIB {

/*! Version text of the salt library. */
inline constexpr const char * VERSION_NUMBER = "1.0.0";

/*! The keyword that opens an entry of the database tables. */
inline constexpr const char * ID_ENTITY = "ENTITY";

/*! Marks a number of a database record as not given; compare with it exactly. */
inline constexpr double UNDEFINED_DBL = -1e-100;

/*! Molar mass of water used by the phase transitions, in kg/mol. */
inline constexpr double MOLAR_MASS_H20 = 0.01801528;

/*! Molar mass of water returned by the molar-mass query, in g/mol. */
inline constexpr double MOLAR_MASS_H20_G = 18.01528;

/*! Type of a species of the species table; text form "ION", "SALT", "SOLUTION", "OTHER" and
	"UNDEFINED" (written only).
*/
enum species_type_t {
	ST_ION = 0,
	ST_SALT = 1,
	ST_SOLUTION = 2,
	ST_OTHER = 3,
	ST_UNDEFINED = 4
};

/*! Sign of an ion; text form "CATION", "ANION" and "UNDEFINED" (written only). */
enum ion_type_t {
	IT_CATION = 0,
	IT_ANION = 1,
	IT_UNDEFINED = 2
};

class Species;

/*! One resolved item of a dissociation string: the species, its position in the species list
	and the count written before its ID.
*/
struct dissociation_ref_t {
	const Species *	m_speciesPtr = nullptr;
	unsigned int	m_speciesIndex = 0;
	int				m_count = 0;
};

/*! The lines of 'text' (split at line feeds, a carriage return stays part of its line); a
	last line without line feed counts, an empty last piece after a final line feed does not.
*/
std::vector<std::string> splitLines(const std::string & text);

/*! True when 'line' holds only blanks and tabs (or nothing). */
bool isBlankLine(const std::string & line);

/*! Reads the head of an ENTITY entry from 'lines': the ID after the first "ENTITY" of the
	first line and the dissociation string of the second line, both trimmed of blanks, tabs and
	carriage returns; 'next' is left on the third line. On failure appends
	"<funcId>  Expected keyword 'ENTITY' in line '...'.\n" or
	"<funcId>  Missing dissociation information in entry '<ID>'.\n" to 'errText'.
*/
bool readEntryHead(const std::vector<std::string> & lines, std::size_t & next, const char * funcId,
				   std::string & name, std::string & dissociation, std::string & errText);

/*! Reads 'text' as pairs of an integer count and an ID (white-space separated words, stream
	extraction) until a pair does not read: a count that is no integer, or a count without ID.
	A count like "1.5" reads as 1, followed by the ID ".5".
*/
std::vector<std::pair<int, std::string> > dissociationPairs(const std::string & text);

} // namespace SALT_LIB

#endif // salt_typesH
