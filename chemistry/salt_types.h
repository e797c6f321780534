#ifndef salt_typesH
#define salt_typesH

#include <cstddef>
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


/*! Reads 'text' as pairs of a whole count and an ID (words separated by blanks, tabs,
	carriage returns and line feeds) until a pair does not read: a count word that is not one
	whole number ("1.5", "2x"), or a count without ID. The readers of the entries refuse such
	a count word (checkDissociationCounts()), so that only a string set otherwise ends early.
*/
std::vector<std::pair<int, std::string> > dissociationPairs(const std::string & text);


/*! Where the lines of a database text stand in the database file, for the messages of the
	readers: the file's path and the file's line number of every line of the text.
*/
struct TextPlace {
	/*! "line 57 of 'salts.sdb'" for line 'lineIndex' (from 0) of the text; without the
		file's line numbers "line 3 of the entry".
	*/
	std::string line(std::size_t lineIndex) const;

	/*! True when the file's line numbers are known. */
	bool known() const { return !m_lineNumbers.empty(); }

	/*! The place of the text that begins with line 'firstLine' of this one. */
	TextPlace from(std::size_t firstLine) const;

	/*! The path of the database file; empty for a text that is no file's. */
	std::string					m_fileName;
	/*! The line number in the file (from 1) of each line of the text; empty when unknown. */
	std::vector<unsigned int>	m_lineNumbers;
};

/*! The words of a text, separated by blanks, tabs, carriage returns and line feeds, with the
	line each stands in. The text must outlive the reader.
*/
class TextWords {
public:
	/*! The words of 'text', whose first line is line 'firstLine' of its entry. */
	explicit TextWords(const std::string & text, std::size_t firstLine = 0) : m_text(text), m_lineIndex(firstLine) {}

	/*! The next word; false at the end of the text. */
	bool next(std::string & word);

	/*! The line (from 0) of the entry that holds the word read last. */
	std::size_t lineIndex() const { return m_lineIndex; }

private:
	const std::string &	m_text;
	std::size_t			m_pos = 0;
	std::size_t			m_lineIndex;
};

/*! What reading a number word found. */
enum WordRead {
	/*! The word is one number; the value is set. */
	WR_Read,
	/*! The text holds no further word. */
	WR_Missing,
	/*! The word is not one number (as the suite's number reader takes it, KOR_NumberText.h):
		"58,44", "12ab", "0x10", "1e400", and for a whole number "2.7"; a message was appended.
	*/
	WR_Refused
};

/*! Reads the next word of 'words' as one number. A refused word appends
	"<funcId>  Cannot read '<word>' as a number in <subject> (<place of its line>).
" to
	'errText'.
*/
WordRead readNumberWord(TextWords & words, double & value, const char * funcId, const std::string & subject,
						const TextPlace & place, std::string & errText);

/*! readNumberWord() of a whole number ("a whole number" in the message, with its range). */
WordRead readNumberWord(TextWords & words, int & value, const char * funcId, const std::string & subject,
						const TextPlace & place, std::string & errText);

/*! True when every count of the dissociation string, which stands in line 'lineIndex' of its
	entry, is one whole number: each word in the place of a count is read as one. A count word
	that is not appends readNumberWord()'s message and gives false. A count without ID is left to
	the references (dissociationPairs()).
*/
bool checkDissociationCounts(const std::string & dissociation, const char * funcId, const std::string & subject,
							 const TextPlace & place, std::size_t lineIndex, std::string & errText);

/*! Reads the numbers of line 'lineIndex' of an entry into 'values' in order: false when a
	number is missing or a word is not one number (then with readNumberWord()'s message
	appended). Words after the last value are not read.
*/
bool readLineNumbers(const std::vector<std::string> & lines, std::size_t lineIndex, double * const values[],
					 std::size_t count, const char * funcId, const std::string & subject, const TextPlace & place,
					 std::string & errText);

} // namespace SALT_LIB

#endif // salt_typesH
