#include "HYGRION_KeywordList.h"

#include <cstring>
#include <limits>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_StringUtils.h>

#include "HYGRION_KeywordList_Table.h"

namespace HYGRION {

const char * const KEYWORD_ERROR_STRING = "KEYWORD_ERROR_STRING: Invalid type index";

namespace {

/*! The colour of every value. */
const char * const DEFAULT_COLOR = "#FFFFFF";

/*! The category name for messages; a null name reads as the empty text. */
inline const char * printableName(const char * const category) {
	return category != nullptr ? category : "";
}

/*! The category number of a name, -1 for an unknown (or null) name.
	Compares with the category names in order, the first equal one wins.
*/
int categoryNumber(const char * const category) {
	if (category == nullptr)
		return -1;
	for (int i = 0; i < KeywordTable::NUM_CATEGORIES; ++i) {
		if (std::strcmp(category, KeywordTable::ENUM_TYPES[i]) == 0)
			return i;
	}
	return -1;
}

/*! Throws the error for an unknown category name. */
[[noreturn]] void throwInvalidCategory(const char * const category, const char * const functionId) {
	throw KOR::Exception(KOR::FormatString("Invalid enumeration type '%1'.").arg(printableName(category)), functionId);
}

/*! The row of a value, nullptr when the category number or the value does not exist. */
const KeywordTable::Row * findRow(int category, int value) {
	if (category < 0 || category >= KeywordTable::NUM_CATEGORIES)
		return nullptr;
	const KeywordTable::Category & cat = KeywordTable::CATEGORIES[category];
	if (value < 0 || value >= cat.m_size)
		return nullptr;
	return &cat.m_rows[value];
}

/*! The row of a value for the per-value queries: valid when the category is
	known and 0 <= value < Count of the category.
*/
const KeywordTable::Row * findValidRow(const char * const category, int value) {
	int cat = categoryNumber(category);
	if (cat == -1)
		return nullptr;
	if (value < 0 || value >= KeywordTable::COUNT[cat])
		return nullptr;
	return findRow(cat, value);
}

/*! The value whose keyword list holds the keyword, -1 if none does.
	'alternative' is set to whether the matching token was not the primary keyword.
	Throws the MaxIndex error for an unknown category.
*/
int searchKeyword(const char * const category, const std::string & keyword, bool & alternative) {
	int cat = categoryNumber(category);
	if (cat == -1)
		throwInvalidCategory(category, "[KeywordList::MaxIndex]"); // the keyword search reports as MaxIndex does
	int maxIndex = KeywordTable::MAX_INDEX[cat];
	for (int v = 0; v <= maxIndex; ++v) {
		const char * keywords = allKeywords(cat, v);
		if (keywords == KEYWORD_ERROR_STRING)
			continue;
		int token = KOR::token_position(keywords, keyword);
		if (token != -1) {
			alternative = (token != 0);
			return v;
		}
	}
	return -1;
}

} // namespace


int enum2index(const std::string & category) {
	// compares the whole text, so that an embedded zero byte does not cut the name short
	for (int i = 0; i < KeywordTable::NUM_CATEGORIES; ++i) {
		if (category == KeywordTable::ENUM_TYPES[i])
			return i;
	}
	return -1;
}


const char * theKeyword(int category, int value) {
	const KeywordTable::Row * row = findRow(category, value);
	return row != nullptr ? row->m_keyword : KEYWORD_ERROR_STRING;
}


const char * allKeywords(int category, int value) {
	const KeywordTable::Row * row = findRow(category, value);
	return row != nullptr ? row->m_keywords : KEYWORD_ERROR_STRING;
}


bool KeywordList::CategoryExists(const char * const category) {
	return categoryNumber(category) != -1;
}


int KeywordList::Count(const char * const category) {
	int cat = categoryNumber(category);
	if (cat == -1)
		throwInvalidCategory(category, "[KeywordList::Count]");
	return KeywordTable::COUNT[cat];
}


int KeywordList::MaxIndex(const char * const category) {
	int cat = categoryNumber(category);
	if (cat == -1)
		throwInvalidCategory(category, "[KeywordList::MaxIndex]");
	return KeywordTable::MAX_INDEX[cat];
}


const char * KeywordList::Keyword(const char * const category, int value) {
	const char * keyword = theKeyword(categoryNumber(category), value);
	if (keyword == KEYWORD_ERROR_STRING)
		throw KOR::Exception(KOR::FormatString("Cannot determine keyword for enumeration type '%1' and index '%2'.")
							 .arg(printableName(category)).arg(value), "[KeywordList::Keyword]");
	return keyword;
}


bool KeywordList::KeywordExists(const char * const category, const std::string & keyword) {
	bool alternative = false;
	return searchKeyword(category, keyword, alternative) != -1;
}


int KeywordList::Enumeration(const char * const category, const std::string & keyword, bool * deprecated) {
	bool alternative = false;
	int value = searchKeyword(category, keyword, alternative);
	if (value == -1)
		throw KOR::Exception(KOR::FormatString("Cannot determine enumeration value for enumeration type '%1' and keyword '%2'.")
							 .arg(printableName(category)).arg(keyword), "[KeywordList::Enumeration]");
	if (deprecated != nullptr)
		*deprecated = alternative;
	return value;
}


const char * KeywordList::Description(const char * const category, int value, bool * noDescription) {
	if (noDescription != nullptr)
		*noDescription = false;
	const KeywordTable::Row * row = findValidRow(category, value);
	if (row == nullptr)
		throw KOR::Exception(KOR::FormatString("Cannot determine description for enumeration type '%1' and index '%2'.")
							 .arg(printableName(category)).arg(value), "[KeywordList::Description]");
	if (row->m_description == nullptr) {
		if (noDescription != nullptr)
			*noDescription = true;
		return row->m_keyword;
	}
	return row->m_description;
}


const char * KeywordList::Unit(const char * const category, int value) {
	const KeywordTable::Row * row = findValidRow(category, value);
	if (row == nullptr)
		throw KOR::Exception(KOR::FormatString("Cannot determine default unit for enumeration type '%1' and index '%2'.")
							 .arg(printableName(category)).arg(value), "[KeywordList::Unit]");
	return row->m_unit;
}


const char * KeywordList::Color(const char * const category, int value) {
	if (findValidRow(category, value) == nullptr)
		throw KOR::Exception(KOR::FormatString("Cannot determine color for enumeration type '%1' and index '%2'.")
							 .arg(printableName(category)).arg(value), "[KeywordList::Color]");
	return DEFAULT_COLOR;
}


double KeywordList::DefaultValue(const char * const category, int value) {
	if (findValidRow(category, value) == nullptr)
		throw KOR::Exception(KOR::FormatString("Cannot determine default value for enumeration type '%1' and index '%2'.")
							 .arg(printableName(category)).arg(value), "[KeywordList::DefaultValue]");
	return std::numeric_limits<double>::quiet_NaN();
}

} // namespace HYGRION
