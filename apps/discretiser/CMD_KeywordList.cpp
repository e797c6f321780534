/*
 * Answers lookups in two constant tables, one of flags and one of options with values, that hold
 * the command line's vocabulary. A category name is first turned into a number, which picks the
 * table and its size, and the enumeration value then picks the row; a search by keyword goes the
 * other way and gives back the row's index. theKeyword() and allKeywords() mark a bad category or
 * index with KEYWORD_ERROR_STRING, while KeywordList's lookups by index throw a KOR::Exception.
 * All shared data is constant, so the functions can be called in any order.
 */
#include "CMD_KeywordList.h"

#include <limits>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_StringUtils.h>

namespace CMD {

// The functions below recognise this error by comparing the pointer, not the characters, so this
// very object must be returned; another literal with the same text could pass for a valid keyword.
// The extern declaration in the header gives it external linkage, which a constant at namespace
// scope does not have by itself.
const char * const KEYWORD_ERROR_STRING = "KEYWORD_ERROR_STRING: Invalid type index";

namespace {

/*! One entry of a category. */
struct Row {
	/*! The keyword. */
	const char * m_keyword;
	/*! All accepted spellings, separated by blanks (here always the keyword itself). */
	const char * m_keywords;
	const char * m_description;
	/*! The short option character as a one-character text. */
	const char * m_unit;
};

// Category 0: Keywords::flags_t
const Row FLAGS[] = {
	{ "allBoundaries", "allBoundaries",
	  "If this flag is set, grid is also clustered near adiabatic boundarys (where no interfaces are assigned). "
	  "Defaults to false.", "a" },
	{ "left", "left", "Do disc from the left.", "1" },
	{ "right", "right", "Do disc from the right.", "2" },
	{ "top", "top", "Do disc from the top.", "3" },
	{ "bottom", "bottom", "Do disc from the bottom.", "4" },
	{ "front", "front", "Do disc from the front.", "5" },
	{ "back", "back", "Do disc from the back.", "6" },
	{ "close-on-exit", "close-on-exit", "Close console window after finished or failed discretisation.", "q" },
};

// Category 1: Keywords::options_t
const Row OPTIONS[] = {
	{ "verbosity-level", "verbosity-level",
	  "Defines verbosity level of progress/debug messages (1 is the default).", " " },
	{ "mode", "mode",
	  "Selects the mode of discretisation. Options are auto, equi and vari. If equidistant discretisation is "
	  "selected, options x,y,z,X,Y,Z are not used. -nXYZ, -nXYZEach or -dXYZ can be used to specify number of "
	  "elements in either direction, or step sizes (only one of the three can be used).", "m" },
	{ "direction", "direction",
	  "Set directions which should be variable discretise. Default value is XYZ.", "d" },
	{ "level-of-detail", "level-of-detail",
	  "Set stretch factor in auto discretise. Defaults value is 1.25 for all directions.", "l" },
	{ "selection", "selection", "Select an element which should be discretised.", "c" },
	{ "stretchX", "stretchX", "Set the stretch x value for discretise in x direction. Default value is 1.25.", "F" },
	{ "stretchY", "stretchY", "Set the stretch y value for discretise in y direction. Default value is 1.25.", "G" },
	{ "stretchZ", "stretchZ", "Set the stretch z value for discretise in z direction. Default value is 1.25.", "H" },
	{ "minimumX", "minimumX", "Set the minimum x value for discretise in meters. Default value is 0.001.", "x" },
	{ "minimumY", "minimumY", "Set the minimum y value for discretise in meters. Default value is 0.001.", "y" },
	{ "minimumZ", "minimumZ", "Set the minimum z value for discretise in meters. Default value is 0.001.", "z" },
	{ "maximumX", "maximumX", "Set the maximum x value for discretise in meters. No limit by default.", "X" },
	{ "maximumY", "maximumY", "Set the maximum y value for discretise in meters. No limit by default.", "Y" },
	{ "maximumZ", "maximumZ", "Set the maximum z value for discretise in meters. No limit by default.", "Z" },
	{ "nXYZ", "nXYZ",
	  "Set the number of elements which should be introduced in x,y,z direction, element width is calculated. "
	  "This value is used for over all elements in range. Please use input pattern: \"(nx,ny,nz)\".", "n" },
	{ "nXYZEach", "nXYZEach",
	  "Set the number of elements which should be introduced in x,y,z direction for each element in range, "
	  "element width is calculated. Use input pattern: \"(nx,ny,nz)\".", "b" },
	{ "dXYZ", "dXYZ",
	  "Set elements width which should be introduced in x,y,z direction in meters. The layers are split into "
	  "equi-distant elements of approximately the requested size (e.g. a layer with d=0.2 m discretized in "
	  "0.03 m steps, will give 7 elements with 0.028571 m each). Use input pattern: \"(dx,dy,dz)\"", "t" },
	{ "output-file", "output-file",
	  "Set the output file. If ommited original file will be overwritten.", "o" },
};

const int NUM_CATEGORIES = 2;

// The position of a name is its category number. The three arrays must therefore list the
// categories in the same order: "Keywords::options_t" at position 1 goes with OPTIONS and its 18
// rows.
const char * const CATEGORY_NAMES[NUM_CATEGORIES] = { "Keywords::flags_t", "Keywords::options_t" };

const Row * const CATEGORY_ROWS[NUM_CATEGORIES] = { FLAGS, OPTIONS };

// Taken from the tables themselves, so the bounds check in findRow() follows when a row is added.
const int CATEGORY_SIZES[NUM_CATEGORIES] = {
	static_cast<int>(sizeof(FLAGS) / sizeof(Row)),
	static_cast<int>(sizeof(OPTIONS) / sizeof(Row))
};

// Rows are picked by enumeration value, so row i must describe enumerator i. These checks stop the
// build when a row or an enumerator is added alone, but they compare only the counts; the order
// has to be kept by hand.
static_assert(sizeof(FLAGS) / sizeof(Row) == Keywords::NUM_F, "one row per flag");
static_assert(sizeof(OPTIONS) / sizeof(Row) == Keywords::NUM_O, "one row per option");

/*! The category name for messages; a null name reads as the empty text. */
inline const char * printableName(const char * const category) {
	return category != nullptr ? category : "";
}

/*! The category number of a name, -1 for an unknown (or null) name. */
int categoryNumber(const char * const category) {
	// enum2index() takes a std::string, which must not be built from a null pointer, so null is
	// sorted out first.
	if (category == nullptr)
		return -1;
	return enum2index(category);
}

/*! The row of an entry, nullptr for an unknown category number or an index outside it. */
const Row * findRow(int category, int index) {
	// The -1 that categoryNumber() gives for an unknown name ends here, so callers may pass its
	// result on unchecked.
	if (category < 0 || category >= NUM_CATEGORIES)
		return nullptr;
	// compared as unsigned, so that negative indices are outside too
	if (static_cast<unsigned int>(index) >= static_cast<unsigned int>(CATEGORY_SIZES[category]))
		return nullptr;
	return &CATEGORY_ROWS[category][index];
}

// For callers that have no index to report. As it never returns, Count() and MaxIndex() cannot go
// on to read CATEGORY_SIZES with -1.
[[noreturn]] void throwInvalidCategory(const char * const category, const char * const functionId) {
	throw KOR::Exception(KOR::FormatString("Invalid enumeration type '%1'.").arg(printableName(category)), functionId);
}

/*! The row of an entry or throws the lookup error 'message' with 'functionId'. */
const Row & checkedRow(const char * const category, int index, const char * message, const char * functionId) {
	// An unknown category and an index outside a known one both end in a null row and so give the
	// same message, with the name and the index filled in.
	const Row * row = findRow(categoryNumber(category), index);
	if (row == nullptr)
		throw KOR::Exception(KOR::FormatString(message).arg(printableName(category)).arg(index), functionId);
	return *row;
}

/*! The index of the first entry with the keyword, -1 when none has it; 'alternative' tells
	whether the match was not the first spelling. Throws the MaxIndex error for an unknown
	category.
*/
int searchKeyword(const char * const category, const std::string & keyword, bool & alternative) {
	// This call is also the category check: it throws for an unknown name, so 'cat' is 0 or 1 from
	// here on. The exception carries the function id of MaxIndex(), not that of the method that
	// started the search.
	const int maxIndex = KeywordList::MaxIndex(category);
	const int cat = categoryNumber(category);
	for (int i = 0; i <= maxIndex; ++i) {
		const char * spellings = allKeywords(cat, i);
		if (spellings == KEYWORD_ERROR_STRING)
			continue;
		// -1 means that this row does not have the keyword, 0 that its first spelling matched. If
		// a row listed the spellings "mode method", the keyword "method" would give another
		// position and count as an alternative.
		int position = KOR::token_position(spellings, keyword);
		if (position != -1) {
			alternative = (position != 0);
			return i;
		}
	}
	return -1;
}

} // namespace


int enum2index(const std::string & category) {
	for (int i = 0; i < NUM_CATEGORIES; ++i) {
		if (category == CATEGORY_NAMES[i])
			return i;
	}
	return -1;
}


const char * theKeyword(int category, int index) {
	const Row * row = findRow(category, index);
	return row != nullptr ? row->m_keyword : KEYWORD_ERROR_STRING;
}


// The search reads this column and not m_keyword, so a further spelling added to a row is found
// without a change to the code.
const char * allKeywords(int category, int index) {
	const Row * row = findRow(category, index);
	return row != nullptr ? row->m_keywords : KEYWORD_ERROR_STRING;
}


bool KeywordList::CategoryExists(const char * const category) {
	return categoryNumber(category) != -1;
}


const char * KeywordList::Description(const char * const category, int index, bool * noDescription) {
	// Written before the lookup, so the caller's flag is false even when the lookup throws.
	if (noDescription != nullptr)
		*noDescription = false;
	return checkedRow(category, index, "Cannot determine description for enumeration type '%1' and index '%2'.",
					  "[KeywordList::Description]").m_description;
}


const char * KeywordList::Unit(const char * const category, int index) {
	// The blank in the row of verbosity-level is returned like any other text; a caller that
	// builds short options from this has to test for it.
	return checkedRow(category, index, "Cannot determine default unit for enumeration type '%1' and index '%2'.",
					  "[KeywordList::Unit]").m_unit;
}


const char * KeywordList::Color(const char * const category, int index) {
	// Called only for its exception; the row itself is not needed, as the colour is the same for
	// all entries.
	checkedRow(category, index, "Cannot determine color for enumeration type '%1' and index '%2'.",
			   "[KeywordList::Color]");
	return "#FFFFFF";
}


double KeywordList::DefaultValue(const char * const category, int index) {
	checkedRow(category, index, "Cannot determine default value for enumeration type '%1' and index '%2'.",
			   "[KeywordList::DefaultValue]");
	// NaN is unequal even to itself, so a caller has to test with std::isnan() and not with ==.
	// Defaults named in the descriptions, such as 1.25 for stretchX, are plain text and are not
	// given here.
	return std::numeric_limits<double>::quiet_NaN();
}


int KeywordList::Count(const char * const category) {
	int cat = categoryNumber(category);
	if (cat == -1)
		throwInvalidCategory(category, "[KeywordList::Count]");
	return CATEGORY_SIZES[cat];
}


int KeywordList::MaxIndex(const char * const category) {
	int cat = categoryNumber(category);
	if (cat == -1)
		throwInvalidCategory(category, "[KeywordList::MaxIndex]");
	// 7 for the 8 flags and 17 for the 18 options. A loop up to this value needs <=, as in
	// searchKeyword().
	return CATEGORY_SIZES[cat] - 1;
}


const char * KeywordList::Keyword(const char * const category, int index) {
	const char * keyword = theKeyword(categoryNumber(category), index);
	// A null or unknown category arrives here as well: its number -1 makes theKeyword() return the
	// error string.
	if (keyword == KEYWORD_ERROR_STRING)
		throw KOR::Exception(KOR::FormatString("Cannot determine keyword for enumeration type '%1' and index '%2'.")
							 .arg(printableName(category)).arg(index), "[KeywordList::Keyword]");
	return keyword;
}


bool KeywordList::KeywordExists(const char * const category, const std::string & keyword) {
	bool alternative = false;
	return searchKeyword(category, keyword, alternative) != -1;
}


int KeywordList::Enumeration(const char * const category, const std::string & keyword, bool * deprecated) {
	bool alternative = false;
	// An unknown category already leaves here with the exception of MaxIndex(), so -1 below means
	// only that no row has the keyword.
	int index = searchKeyword(category, keyword, alternative);
	if (index == -1)
		throw KOR::Exception(KOR::FormatString("Cannot determine enumeration value for enumeration type '%1' and keyword '%2'.")
							 .arg(printableName(category)).arg(keyword), "[KeywordList::Enumeration]");
	// Reached only after a match, so the caller's variable keeps its old value when this method
	// throws. As long as each row has one spelling, the value written is false.
	if (deprecated != nullptr)
		*deprecated = alternative;
	// The index has a meaning only together with its category: "mode" among the options gives 1,
	// which is O_MODE, while 1 among the flags is F_LEFT.
	return index;
}

} // namespace CMD
