#ifndef CMD_KeywordListH
#define CMD_KeywordListH

#include <string>

namespace CMD {

/*! The flags and options of the grid generator's command line. The enumeration values
	are the indices of the entries in KeywordList.
*/
struct Keywords {
	/*! Switches; given without value or with "true" they are set. */
	enum flags_t {
		F_ALL_BOUNDARIES,	///< Keyword: allBoundaries
		F_LEFT,				///< Keyword: left
		F_RIGHT,			///< Keyword: right
		F_TOP,				///< Keyword: top
		F_BOTTOM,			///< Keyword: bottom
		F_FRONT,			///< Keyword: front
		F_BACK,				///< Keyword: back
		F_CLOSE_ON_EXIT,	///< Keyword: close-on-exit
		NUM_F
	};

	/*! Options with a value. */
	enum options_t {
		O_VERBOSITY_LEVEL,	///< Keyword: verbosity-level
		O_MODE,				///< Keyword: mode
		O_DIRECTION,		///< Keyword: direction
		O_LEVEL_OF_DETAIL,	///< Keyword: level-of-detail
		O_SELECTION,		///< Keyword: selection
		O_STRETCH_X,		///< Keyword: stretchX
		O_STRETCH_Y,		///< Keyword: stretchY
		O_STRETCH_Z,		///< Keyword: stretchZ
		O_MINIMUM_X,		///< Keyword: minimumX
		O_MINIMUM_Y,		///< Keyword: minimumY
		O_MINIMUM_Z,		///< Keyword: minimumZ
		O_MAXIMUM_X,		///< Keyword: maximumX
		O_MAXIMUM_Y,		///< Keyword: maximumY
		O_MAXIMUM_Z,		///< Keyword: maximumZ
		O_N_XYZ,			///< Keyword: nXYZ
		O_N_XYZ_EACH,		///< Keyword: nXYZEach
		O_D_XYZ,			///< Keyword: dXYZ
		O_OUTPUT_FILE,		///< Keyword: output-file
		NUM_O
	};
};

/*! The vocabulary of the grid generator's command line: maps every flag and option to
	its keyword, description, short option character (kept in the "unit" column), colour
	and default value.

	The categories are "Keywords::flags_t" and "Keywords::options_t", matched whole,
	exactly and case-sensitively. Values are the enumeration values as int.

	\code
	const char * name = CMD::KeywordList::Keyword("Keywords::options_t", CMD::Keywords::O_MODE);
	\endcode

	The class holds no data and has no instances; all returned texts are constants with
	static lifetime.
*/
class KeywordList {
public:
	KeywordList() = delete;

	/*! True when the name is one of the two category names. */
	static bool CategoryExists(const char * const category);

	/*! The description of an entry; 'noDescription', when given, is set to false (every
		entry has one). Throws for an unknown category or an index outside the category.
	*/
	static const char * Description(const char * const category, int index, bool * noDescription = nullptr);

	/*! The short option character of an entry as a one-character text (a blank where
		the entry has no short form). Throws for an unknown category or an index outside.
	*/
	static const char * Unit(const char * const category, int index);

	/*! "#FFFFFF". Throws for an unknown category or an index outside the category. */
	static const char * Color(const char * const category, int index);

	/*! A quiet NaN. Throws for an unknown category or an index outside the category. */
	static double DefaultValue(const char * const category, int index);

	/*! Number of entries. Throws "Invalid enumeration type '%1'." for an unknown category. */
	static int Count(const char * const category);

	/*! The largest index. Throws "Invalid enumeration type '%1'." for an unknown category. */
	static int MaxIndex(const char * const category);

	/*! The keyword of an entry. Throws for an unknown category or an index outside. */
	static const char * Keyword(const char * const category, int index);

	/*! True when some entry of the category has this keyword (exact, case-sensitive).
		Throws (message of MaxIndex) for an unknown category.
	*/
	static bool KeywordExists(const char * const category, const std::string & keyword);

	/*! The index of the first entry with this keyword; 'deprecated', when given, is set to
		whether an alternative spelling matched. Throws for an unknown category (message of
		MaxIndex) and for a keyword that no entry has.
	*/
	static int Enumeration(const char * const category, const std::string & keyword, bool * deprecated = nullptr);
};

/*! The text that theKeyword() and allKeywords() return for an unknown category number or
	index. No keyword equals it.
*/
extern const char * const KEYWORD_ERROR_STRING;

/*! 0 for "Keywords::flags_t", 1 for "Keywords::options_t", -1 for any other text. */
int enum2index(const std::string & category);

/*! The keyword of an entry, or KEYWORD_ERROR_STRING for an unknown category number or an
	index outside the category. Never throws.
*/
const char * theKeyword(int category, int index);

/*! All accepted spellings of an entry, separated by blanks, or KEYWORD_ERROR_STRING as
	theKeyword(). Never throws.
*/
const char * allKeywords(int category, int index);

} // namespace CMD

#endif // CMD_KeywordListH
