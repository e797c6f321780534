#ifndef MM_MaterialCategoryH
#define MM_MaterialCategoryH

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace MM {

/*! The classification of a material by up to three category IDs, the value of the
	"CATEGORY" keyword of a material's identification.

	The text form accepts keywords in any case, ID numbers, or a mix of both, separated by
	commas or (for a single comma-free piece) by blanks; a "-" piece ends the parsing after the
	first category:

	\code
	MM::MaterialCategory c("brick, concrete");   // BRICK, CONCRETE, INVALID
	c.toUInt();                                  // 0x0503
	std::cout << c;                              // "BRICK CONCRETE"
	MM::MaterialCategory::toString(MM::MaterialCategory::BRICK, "en");   // "Building brick"
	\endcode

	A copyable value type. The English category names come from a process-wide table that is
	built once, on first use, from the keyword list; it may be used from any thread.
*/
class MaterialCategory {
public:
	/*! The category IDs (keyword category "MaterialCategory::CategoryID"). INVALID marks an
		unused slot. A slot may hold other numbers too (parsed ID numbers are not checked).
	*/
	enum CategoryID : int {
		INVALID				= 0,
		COATING				= 1,
		PLASTER				= 2,
		BRICK				= 3,
		NATURAL_STONES		= 4,
		CONCRETE			= 5,
		INSULATION			= 6,
		BUILDING_BOARDS		= 7,
		TIMBER				= 8,
		NATURAL_MATERIALS	= 9,
		SOIL				= 10,
		CLADDING			= 11,
		FOILS				= 12,
		MISC				= 13,
		NUM_CATEGORY_IDS	= 14
	};

	/*! Sets the three slots; empty category text, default language "de". */
	MaterialCategory(CategoryID first = INVALID, CategoryID second = INVALID, CategoryID third = INVALID);

	/*! Keeps the text, starts from three INVALID slots and an empty default language, then
		parses the text with set(); set()'s errors pass out of the constructor.
	*/
	explicit MaterialCategory(const std::string & text);

	/*! Puts the ID into the first INVALID slot. True when the ID already stands in a slot or
		could be put in; false, and nothing changes, when all three slots are used.
	*/
	bool addCategory(CategoryID id);

	/*! Takes "de" or "en" as default language; any other text is ignored. */
	void setDefaultLanguage(const std::string & languageId);

	/*! Three INVALID slots, empty text, default language "de". */
	void clear();

	/*! The packed form: first ID in the low byte, the second in the next, the third in the
		third byte (each cut to 8 bits), high byte 0.
	*/
	unsigned int toUInt() const;

	/*! Sets each slot from the corresponding one of the three low bytes when that byte is a
		valid ID (0 to 13); other bytes leave their slot unchanged.
	*/
	void fromUInt(unsigned int value);

	/*! Parses a category text (kept in m_categoryText). The first piece must be a category
		keyword or a number; an unknown second or third keyword gives a warning and leaves its
		slot INVALID. Throws KOR::Exception "Invalid parameter value '%1' for keyword '%2'!"
		(whole text, "CATEGORY") after writing the cause as error message; the slots then hold
		the numbers parsed so far.
	*/
	void set(const std::string & text);

	/*! The ID whose keyword equals the text exactly (case-sensitive); throws the keyword
		list's error for any other text.
	*/
	static CategoryID fromString(const std::string & text);

	/*! Builds the name table when it is not built yet; a built table stays as it is. */
	static void initCategoryNames();

	/*! Replaces the content of 'languageIds' with the languages of the name table, in
		ascending order ("en").
	*/
	static void languages(std::vector<std::string> & languageIds);

	/*! The name of the ID in the language (id compared in lower case); the empty text for IDs
		outside 1 to 13 and for languages without names.
	*/
	static std::string toString(int id, const std::string & languageId);

	/*! With an INVALID (or negative) first ID: the text of the language held by the stored
		category text read as multi-language text, or the whole stored text. Otherwise the name
		of the first ID.
	*/
	std::string firstString(const std::string & languageId) const;
	/*! The name of the second ID. */
	std::string secondString(const std::string & languageId) const;
	/*! The name of the third ID. */
	std::string thirdString(const std::string & languageId) const;

	/*! Number of entries of the name table (14). */
	static unsigned int size();

	/*! The name table: per ID a map from language ID to name; built on first use. */
	static const std::vector<std::map<std::string, std::string> > & categoryNames();

	/*! First, second and third category. */
	CategoryID		m_ids[3];
	/*! The text last given to set(), unparsed. */
	std::string		m_categoryText;
	/*! Language of the names that operator< compares. */
	std::string		m_defaultLanguage;
};

/*! Writes the text form: the stored category text when the first slot is INVALID; otherwise
	the keywords of the first ID and, when used, of the second and (behind a used second) the
	third, separated by single blanks. Throws the keyword list's error for a slot value without
	keyword.
*/
std::ostream & operator<<(std::ostream & out, const MaterialCategory & category);

/*! The order of categories by their names in the default language of 'a' (byte-wise); two
	categories with INVALID first slots by their stored texts.
*/
bool operator<(const MaterialCategory & a, const MaterialCategory & b);

} // namespace MM

#endif // MM_MaterialCategoryH
