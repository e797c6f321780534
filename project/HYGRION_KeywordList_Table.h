#ifndef HYGRION_KeywordList_TableH
#define HYGRION_KeywordList_TableH

/*! \file HYGRION_KeywordList_Table.h
	The constant data behind HYGRION::KeywordList. Only the keyword-list code
	includes this header; everybody else goes through the KeywordList operations.
*/

namespace HYGRION {
namespace KeywordTable {

/*! Number of categories in the table. */
const int NUM_CATEGORIES = 56;

/*! One enumeration value of a category. All texts are static constants. */
struct Row {
	/*! The primary keyword, written to files. */
	const char * m_keyword;
	/*! The primary keyword followed by the alternative keywords, separated by one blank. */
	const char * m_keywords;
	/*! Short English description; nullptr in categories without descriptions. */
	const char * m_description;
	/*! Name of the default unit, "" where the value has none. */
	const char * m_unit;
};

/*! All values of one category, indexed by enumeration value. */
struct Category {
	const Row *	m_rows;
	/*! Number of rows; values run from 0 to m_size - 1. */
	int			m_size;
	/*! False for the categories whose values have no descriptions. */
	bool		m_hasDescriptions;
};

/*! The category names, indexed by category number. */
extern const char * const ENUM_TYPES[NUM_CATEGORIES];
/*! Number of values with a keyword, per category number. */
extern const int COUNT[NUM_CATEGORIES];
/*! Largest value, per category number. */
extern const int MAX_INDEX[NUM_CATEGORIES];
/*! The rows, per category number. */
extern const Category CATEGORIES[NUM_CATEGORIES];

} // namespace KeywordTable
} // namespace HYGRION

#endif // HYGRION_KeywordList_TableH
