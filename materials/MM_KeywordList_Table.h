#ifndef MM_KeywordList_TableH
#define MM_KeywordList_TableH

/*! \file MM_KeywordList_Table.h
	The constant data behind MM::KeywordList. Only the keyword-list code includes this
	header; everybody else goes through the KeywordList operations.
*/

namespace MM {
namespace KeywordTable {

/*! Number of categories in the table. */
const int NUM_CATEGORIES = 34;

/*! One entry of a category. All texts are static constants. */
struct Row {
	/*! The enumeration value of the entry. */
	int				m_index;
	/*! The keyword (first word of the entry text), written to files. */
	const char *	m_keyword;
	/*! The entry text: the keyword and the accepted older spellings, with the separators
		(blanks or tabs) exactly as stored.
	*/
	const char *	m_keywords;
	/*! English description; nullptr for an entry without description. */
	const char *	m_description;
	/*! Name of the default unit, "" where the entry has none. */
	const char *	m_unit;
};

/*! All entries of one category, in ascending index order. */
struct Category {
	const Row *		m_rows;
	/*! Number of entries. */
	unsigned int	m_count;
	/*! Largest index (index of the last row). */
	int				m_maxIndex;
};

/*! The entries, by category position. */
extern const Category CATEGORIES[NUM_CATEGORIES];

} // namespace KeywordTable
} // namespace MM

#endif // MM_KeywordList_TableH
