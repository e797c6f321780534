#ifndef MM_KeywordListH
#define MM_KeywordListH

#include <string>

namespace MM {

/*! The vocabulary of the material file: maps every enumeration value of the material
	model to its file keyword, its accepted older spellings, a description, a default unit,
	a colour and a default value.

	A category is named after its enumeration, class name and enumeration name without
	namespace (such as "Material::ParaStorage"); names are matched whole, exactly and
	case-sensitively. Indices are the enumeration values as int; most categories run from 0,
	"MaterialIdentification::SamplingMethods" from 1, and the two flag categories
	("MaterialIdentification::Flags", "MeasuredData::Experiments") use powers of two.

	An entry text holds the keyword followed by older spellings, separated by blanks or tabs.
	Readers accept every spelling (Enumeration() reports an older one through its flag);
	writers use Keyword(), the first spelling.

	\code
	bool deprecated = false;
	int idx = KeywordList::Enumeration("Material::ParaStorage", "OPOR", &deprecated); // 2, true
	const char * kw = KeywordList::Keyword("Material::ParaStorage", idx);              // "THETA_POR"
	\endcode

	The class holds no data and has no instances. Returned texts are constants with static
	lifetime. All operations read constant data only and may be called from any thread.
	A category name passed as a null pointer is a programming error: the operations throw
	std::logic_error for it before any lookup.
*/
class KeywordList {
public:
	KeywordList() = delete;

	/*! True when the name is one of the 34 category names. */
	static bool CategoryExists(const char * const category);

	/*! The entry's description. For an entry without description the entry text (keyword
		and older spellings with their separators) is returned and 'noDescription', when given,
		is set to true. The flag is set to false first, also when the call then throws
		"Cannot determine description for enumeration type '%1' and index '%2'."
	*/
	static const char * Description(const char * const category, int index, bool * noDescription = nullptr);

	/*! The name of the entry's default unit, "" where it has none.
		Throws for an unknown category or an index the category does not have.
	*/
	static const char * Unit(const char * const category, int index);

	/*! The entry's colour as html text ("#FFFFFF" for every entry).
		Throws for an unknown category or an index the category does not have.
	*/
	static const char * Color(const char * const category, int index);

	/*! The entry's default value (a quiet NaN for every entry).
		Throws for an unknown category or an index the category does not have.
	*/
	static double DefaultValue(const char * const category, int index);

	/*! Number of entries. Throws "Invalid enumeration type '%1'." for an unknown category. */
	static unsigned int Count(const char * const category);

	/*! The largest index. Throws "Invalid enumeration type '%1'." for an unknown category. */
	static int MaxIndex(const char * const category);

	/*! The keyword (first spelling) of an entry, the spelling that writers use. Throws
		"Cannot determine keyword for enumeration type '%1' and index '%2'." for an unknown
		category or an index the category does not have.
	*/
	static const char * Keyword(const char * const category, int index);

	/*! True when the text equals one of the spellings of an entry of the category. The text
		is compared whole and case-sensitively, untrimmed: an empty text or a text holding two
		words never matches. Throws the MaxIndex() error for an unknown category.
	*/
	static bool KeywordExists(const char * const category, const std::string & keyword);

	/*! The index of the entry one of whose spellings equals the text (compared as in
		KeywordExists()). When found, a given 'deprecated' flag is set to whether an older
		spelling (not the first word) matched. Throws the MaxIndex() error for an unknown
		category and "Cannot determine enumeration value for enumeration type '%1' and keyword
		'%2'." for a text that no entry holds; the flag then keeps its value.
	*/
	static int Enumeration(const char * const category, const std::string & keyword, bool * deprecated = nullptr);
};

/*! Number of keyword categories. */
const int NUM_ENUM_TYPES = 34;

/*! The category names, by category position. */
extern const char * const ENUM_TYPES[NUM_ENUM_TYPES];

/*! The text that theKeyword() and allKeywords() return for an unknown category position or
	index: "KEYWORD_ERROR_STRING: Invalid type index". No spelling equals it.
*/
extern const char * const KEYWORD_ERROR_STRING;

/*! The category position (0 to 33) of a category name, -1 for an unknown name. */
int enum2index(const std::string & category);

/*! The keyword of the entry 'index' of the category at position 'category', or
	KEYWORD_ERROR_STRING when position or index do not exist. Never throws.
*/
const char * theKeyword(int category, int index);

/*! The whole entry text (keyword and older spellings with their separators as stored) of the
	entry 'index' of the category at position 'category', or KEYWORD_ERROR_STRING when position
	or index do not exist. Never throws.
*/
const char * allKeywords(int category, int index);

/*! The two version words of a material file head for a version major * 256 + minor (bits
	above 15 are ignored): 'first' holds a blank and the major number as three decimal digits,
	'second' a point and the minor number as three digits. The first character of a word is in
	its least significant byte, so the little-endian bytes of the words read " 006" and ".002"
	for version 6.2.
*/
void toASCIIEncoding(unsigned int version, unsigned int & first, unsigned int & second);

/*! The version number of two version words, the inverse of toASCIIEncoding(). The first
	character of each word is not examined and the digits are not checked: the reader of the
	file head checks them.
*/
unsigned int fromASCIIEncoding(unsigned int first, unsigned int second);

} // namespace MM

#endif // MM_KeywordListH
