#ifndef HYGRION_KeywordListH
#define HYGRION_KeywordListH

#include <string>

namespace HYGRION {

/*! The vocabulary of the project file: maps every enumeration value of the
	project data model to its file keyword, description, default unit,
	colour and default value.

	A category is named after its enumeration, class name and enumeration
	name without namespace (such as "BoundaryCond::para_t"); names are matched
	whole, exactly and case-sensitively. Values are the enumeration values as
	int. A value may have alternative keywords that are accepted when reading
	but never written.

	\code
	int kind = KeywordList::Enumeration("BoundaryCond::kind_t", text);
	std::string keyword = KeywordList::Keyword("BoundaryCond::kind_t", kind);
	\endcode

	The class holds no data and has no instances. All returned texts are
	constants with static lifetime. The operations read constant data only
	and may be called from any thread at any time.
*/
class KeywordList {
public:
	KeywordList() = delete;

	/*! True when the name is one of the category names. */
	static bool CategoryExists(const char * const category);

	/*! Number of values with a keyword.
		Throws "Invalid enumeration type '%1'." for an unknown category.
	*/
	static int Count(const char * const category);

	/*! The largest value of the category.
		Throws "Invalid enumeration type '%1'." for an unknown category.
	*/
	static int MaxIndex(const char * const category);

	/*! The primary keyword of a value (never an alternative one).
		Throws for an unknown category or a value without keyword.
	*/
	static const char * Keyword(const char * const category, int value);

	/*! True when the text is the primary or an alternative keyword of some
		value of the category. Matching is exact: no trimming, no case folding.
		Throws (message of MaxIndex) for an unknown category.
	*/
	static bool KeywordExists(const char * const category, const std::string & keyword);

	/*! The value whose primary or alternative keyword equals the text.
		When a value matches and 'deprecated' is given, it is set to true when an
		alternative keyword matched, and to false when the primary keyword did.
		Throws for an unknown category (message of MaxIndex) and for a keyword
		that no value of the category has.
	*/
	static int Enumeration(const char * const category, const std::string & keyword, bool * deprecated = nullptr);

	/*! The short English description of a value. For categories without
		descriptions the primary keyword is returned and 'noDescription', if
		given, is set to true. The flag is set to false first, also when the call
		then throws for an unknown category or a value out of range.
	*/
	static const char * Description(const char * const category, int value, bool * noDescription = nullptr);

	/*! The name of the value's default unit, "" where it has none.
		Throws for an unknown category or a value out of range.
	*/
	static const char * Unit(const char * const category, int value);

	/*! The value's colour as HTML colour text ("#FFFFFF").
		Throws for an unknown category or a value out of range.
	*/
	static const char * Color(const char * const category, int value);

	/*! The value's default value (a quiet NaN).
		Throws for an unknown category or a value out of range.
	*/
	static double DefaultValue(const char * const category, int value);
};

/*! The text that theKeyword() and allKeywords() return for a category number
	or value that does not exist. No keyword equals it.
*/
extern const char * const KEYWORD_ERROR_STRING;

/*! The category number (0 to 55) of a category name, -1 for an unknown name. */
int enum2index(const std::string & category);

/*! The primary keyword of a value of the category with the given number, or
	KEYWORD_ERROR_STRING when the category number or value does not exist.
	Never throws.
*/
const char * theKeyword(int category, int value);

/*! The primary keyword followed by the alternative keywords of a value,
	separated by single blanks, or KEYWORD_ERROR_STRING when the category
	number or value does not exist. Never throws.
*/
const char * allKeywords(int category, int value);

} // namespace HYGRION

#endif // HYGRION_KeywordListH
