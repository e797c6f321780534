#include "MM_KeywordList.h"

#include <cstring>
#include <limits>
#include <stdexcept>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_StringUtils.h>

#include "MM_KeywordList_Table.h"

namespace MM {

const char * const KEYWORD_ERROR_STRING = "KEYWORD_ERROR_STRING: Invalid type index";

namespace {

/*! The colour of every entry. */
const char * const DEFAULT_COLOR = "#FFFFFF";

/*! Throws std::logic_error for a null category name. */
void requireCategoryName(const char * const category, const char * const functionId) {
	if (category == nullptr)
		throw std::logic_error(std::string(functionId) + " Null pointer passed as category name.");
}

/*! The category position of a (non-null) name, -1 for an unknown name. */
int categoryPosition(const char * const category) {
	for (int i = 0; i < NUM_ENUM_TYPES; ++i) {
		if (std::strcmp(category, ENUM_TYPES[i]) == 0)
			return i;
	}
	return -1;
}

/*! The entry of an index in the category at a position; nullptr when either does not exist. */
const KeywordTable::Row * findRow(int category, int index) {
	if (category < 0 || category >= KeywordTable::NUM_CATEGORIES)
		return nullptr;
	const KeywordTable::Category & cat = KeywordTable::CATEGORIES[category];
	for (unsigned int i = 0; i < cat.m_count; ++i) {
		if (cat.m_rows[i].m_index == index)
			return &cat.m_rows[i];
	}
	return nullptr;
}

/*! The entry for the per-entry queries; nullptr for an unknown category or index. */
const KeywordTable::Row * findEntry(const char * const category, int index) {
	return findRow(categoryPosition(category), index);
}

/*! Throws the error of a per-entry query: 'what' with the category name and the index. */
[[noreturn]] void throwEntryError(const char * what, const char * const category, int index,
								  const char * const functionId)
{
	throw KOR::Exception(KOR::FormatString(what).arg(category).arg(index), functionId);
}

/*! The index of the entry holding the word, -1 when none does; 'olderSpelling' tells whether
	the matching word was not the first one of its entry. Throws the MaxIndex error for an
	unknown category.
*/
int searchKeyword(const char * const category, const std::string & keyword, bool & olderSpelling) {
	const int maxIndex = KeywordList::MaxIndex(category);
	const int pos = categoryPosition(category);
	for (int idx = 0; idx <= maxIndex; ++idx) {
		const char * words = allKeywords(pos, idx);
		if (words == KEYWORD_ERROR_STRING)
			continue;	// the gaps of the flag categories and of the sampling methods
		const int token = KOR::token_position(words, keyword);
		if (token != -1) {
			olderSpelling = (token != 0);
			return idx;
		}
	}
	return -1;
}

/*! The three decimal digits of a number 0 to 255 as characters 2 to 4 of a version word, with
	'lead' as its first character.
*/
unsigned int versionWord(char lead, unsigned int number) {
	const unsigned int hundreds = '0' + number / 100;
	const unsigned int tens = '0' + (number / 10) % 10;
	const unsigned int units = '0' + number % 10;
	return static_cast<unsigned char>(lead) | (hundreds << 8) | (tens << 16) | (units << 24);
}

/*! The number of the three digit characters in bits 8 to 31 of a version word; the characters
	are taken as signed 8-bit values and not checked.
*/
int versionNumber(unsigned int word) {
	const int c1 = static_cast<signed char>((word >> 8) & 0xFF);
	const int c2 = static_cast<signed char>((word >> 16) & 0xFF);
	const int c3 = static_cast<signed char>((word >> 24) & 0xFF);
	return 100 * (c1 - '0') + 10 * (c2 - '0') + (c3 - '0');
}

} // namespace


int enum2index(const std::string & category) {
	// compares the whole text, so that an embedded zero byte does not cut the name short
	for (int i = 0; i < NUM_ENUM_TYPES; ++i) {
		if (category == ENUM_TYPES[i])
			return i;
	}
	return -1;
}


const char * theKeyword(int category, int index) {
	const KeywordTable::Row * row = findRow(category, index);
	return row != nullptr ? row->m_keyword : KEYWORD_ERROR_STRING;
}


const char * allKeywords(int category, int index) {
	const KeywordTable::Row * row = findRow(category, index);
	return row != nullptr ? row->m_keywords : KEYWORD_ERROR_STRING;
}


bool KeywordList::CategoryExists(const char * const category) {
	requireCategoryName(category, "[KeywordList::CategoryExists]");
	return categoryPosition(category) != -1;
}


const char * KeywordList::Description(const char * const category, int index, bool * noDescription) {
	const char * const FUNC_ID = "[KeywordList::Description]";
	requireCategoryName(category, FUNC_ID);
	if (noDescription != nullptr)
		*noDescription = false;
	const KeywordTable::Row * row = findEntry(category, index);
	if (row == nullptr)
		throwEntryError("Cannot determine description for enumeration type '%1' and index '%2'.", category, index,
						FUNC_ID);
	if (row->m_description == nullptr) {
		if (noDescription != nullptr)
			*noDescription = true;
		return row->m_keywords;
	}
	return row->m_description;
}


const char * KeywordList::Unit(const char * const category, int index) {
	const char * const FUNC_ID = "[KeywordList::Unit]";
	requireCategoryName(category, FUNC_ID);
	const KeywordTable::Row * row = findEntry(category, index);
	if (row == nullptr)
		throwEntryError("Cannot determine default unit for enumeration type '%1' and index '%2'.", category, index,
						FUNC_ID);
	return row->m_unit;
}


const char * KeywordList::Color(const char * const category, int index) {
	const char * const FUNC_ID = "[KeywordList::Color]";
	requireCategoryName(category, FUNC_ID);
	if (findEntry(category, index) == nullptr)
		throwEntryError("Cannot determine color for enumeration type '%1' and index '%2'.", category, index, FUNC_ID);
	return DEFAULT_COLOR;
}


double KeywordList::DefaultValue(const char * const category, int index) {
	const char * const FUNC_ID = "[KeywordList::DefaultValue]";
	requireCategoryName(category, FUNC_ID);
	if (findEntry(category, index) == nullptr)
		throwEntryError("Cannot determine default value for enumeration type '%1' and index '%2'.", category, index,
						FUNC_ID);
	return std::numeric_limits<double>::quiet_NaN();
}


unsigned int KeywordList::Count(const char * const category) {
	const char * const FUNC_ID = "[KeywordList::Count]";
	requireCategoryName(category, FUNC_ID);
	const int pos = categoryPosition(category);
	if (pos == -1)
		throw KOR::Exception(KOR::FormatString("Invalid enumeration type '%1'.").arg(category), FUNC_ID);
	return KeywordTable::CATEGORIES[pos].m_count;
}


int KeywordList::MaxIndex(const char * const category) {
	const char * const FUNC_ID = "[KeywordList::MaxIndex]";
	requireCategoryName(category, FUNC_ID);
	const int pos = categoryPosition(category);
	if (pos == -1)
		throw KOR::Exception(KOR::FormatString("Invalid enumeration type '%1'.").arg(category), FUNC_ID);
	return KeywordTable::CATEGORIES[pos].m_maxIndex;
}


const char * KeywordList::Keyword(const char * const category, int index) {
	const char * const FUNC_ID = "[KeywordList::Keyword]";
	requireCategoryName(category, FUNC_ID);
	const char * keyword = theKeyword(categoryPosition(category), index);
	if (keyword == KEYWORD_ERROR_STRING)
		throwEntryError("Cannot determine keyword for enumeration type '%1' and index '%2'.", category, index, FUNC_ID);
	return keyword;
}


bool KeywordList::KeywordExists(const char * const category, const std::string & keyword) {
	requireCategoryName(category, "[KeywordList::KeywordExists]");
	bool olderSpelling = false;
	return searchKeyword(category, keyword, olderSpelling) != -1;
}


int KeywordList::Enumeration(const char * const category, const std::string & keyword, bool * deprecated) {
	const char * const FUNC_ID = "[KeywordList::Enumeration]";
	requireCategoryName(category, FUNC_ID);
	bool olderSpelling = false;
	const int index = searchKeyword(category, keyword, olderSpelling);
	if (index == -1)
		throw KOR::Exception(KOR::FormatString("Cannot determine enumeration value for enumeration type '%1' and "
											   "keyword '%2'.").arg(category).arg(keyword), FUNC_ID);
	if (deprecated != nullptr)
		*deprecated = olderSpelling;
	return index;
}


void toASCIIEncoding(unsigned int version, unsigned int & first, unsigned int & second) {
	first = 0;
	second = 0;
	const unsigned int major = (version >> 8) & 0xFF;
	const unsigned int minor = version & 0xFF;
	first = versionWord(' ', major);
	second = versionWord('.', minor);
}


unsigned int fromASCIIEncoding(unsigned int first, unsigned int second) {
	const unsigned int major = static_cast<unsigned int>(versionNumber(first));
	const unsigned int minor = static_cast<unsigned int>(versionNumber(second));
	return (major << 8) | minor;
}

} // namespace MM
