/*
 * Holds up to three category IDs for a material and converts them between file text, a packed
 * integer and display names. Text goes through set(), which splits it, takes numbers directly and
 * looks the other pieces up in the keyword list; operator<< writes the keywords back in a form
 * set() can split again. The original text is kept beside the IDs and stands in for the first name
 * while the first slot is INVALID. Display names come from one shared table, built on first use
 * and only read afterwards.
 */
#include "MM_MaterialCategory.h"

#include <ostream>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_MultiLanguageString.h>
#include <KOR_StringUtils.h>

#include "MM_KeywordList.h"

namespace MM {

namespace {

const char * const CATEGORY_KEYWORDS = "MaterialCategory::CategoryID";

/*! The pieces of a category text: split at commas, or at blanks when that gives one piece. */
std::vector<std::string> categoryPieces(const std::string & text) {
	std::vector<std::string> pieces;
	// A single piece means there was no comma to split at, so blanks become the separator. "A B,C"
	// therefore gives two pieces, the first with its blank kept, and "A B C" gives three.
	if (KOR::explode(text, pieces, ',', true) == 1)
		KOR::explode(text, pieces, ' ', true);
	return pieces;
}

/*! The name table: the English name of every ID, the description of its keyword. */
std::vector<std::map<std::string, std::string> > buildCategoryNames() {
	std::vector<std::map<std::string, std::string> > names(MaterialCategory::NUM_CATEGORY_IDS);
	for (int id = 0; id < MaterialCategory::NUM_CATEGORY_IDS; ++id)
		names[static_cast<std::size_t>(id)]["en"] = KeywordList::Description(CATEGORY_KEYWORDS, id);
	return names;
}

} // namespace


MaterialCategory::MaterialCategory(CategoryID first, CategoryID second, CategoryID third) :
	m_ids{first, second, third},
	m_defaultLanguage("de")
{
}


MaterialCategory::MaterialCategory(const std::string & text) :
	m_ids{INVALID, INVALID, INVALID},
	m_categoryText(text)
{
	set(text);
}


// An ID already present counts as success and is not stored twice. False means that all three
// slots hold other IDs.
bool MaterialCategory::addCategory(CategoryID id) {
	for (CategoryID slot : m_ids) {
		if (slot == id)
			return true;
	}
	for (CategoryID & slot : m_ids) {
		if (slot == INVALID) {
			slot = id;
			return true;
		}
	}
	return false;
}


// Any code other than exactly "de" or "en" is ignored and the former language stays; the
// comparison is case-sensitive.
void MaterialCategory::setDefaultLanguage(const std::string & languageId) {
	if (languageId == "de" || languageId == "en")
		m_defaultLanguage = languageId;
}


void MaterialCategory::clear() {
	*this = MaterialCategory();
}


// Packs one ID per byte, first slot lowest: IDs 3, 5 and 0 give 3 + 5 * 256 = 1283. An ID must fit
// into 8 bits to survive the round trip.
unsigned int MaterialCategory::toUInt() const {
	return  (static_cast<unsigned int>(m_ids[0]) & 0xFF) |
		   ((static_cast<unsigned int>(m_ids[1]) & 0xFF) << 8) |
		   ((static_cast<unsigned int>(m_ids[2]) & 0xFF) << 16);
}


void MaterialCategory::fromUInt(unsigned int value) {
	for (unsigned int i = 0; i < 3; ++i) {
		const unsigned int byte = (value >> (8 * i)) & 0xFF;
		// A byte outside the ID range leaves its slot as it was, so the earlier content of the
		// object can show through.
		if (byte < NUM_CATEGORY_IDS)
			m_ids[i] = static_cast<CategoryID>(byte);
	}
}


// Only a failure on the first category throws once the slots are reset; an unknown second or third
// name gives a warning and leaves its slot INVALID. The text is stored before parsing, so it is
// already replaced when the exception leaves.
void MaterialCategory::set(const std::string & text) {
	const char * const FUNC_ID = "[MaterialCategory::set]  ";
	m_categoryText = text;
	try {
		std::vector<std::string> pieces = categoryPieces(text);
		const std::size_t n = pieces.size();
		m_ids[0] = m_ids[1] = m_ids[2] = INVALID;

		// numbers take their slot first, unchecked
		for (std::size_t i = 0; i < n && i < 3; ++i) {
			if (!pieces[i].empty() && pieces[i][0] >= '0' && pieces[i][0] <= '9')
				m_ids[i] = static_cast<CategoryID>(KOR::string2val<int>(pieces[i]));
		}

		// A "-" in any piece ends the parsing of names after the first category. Numbers were
		// stored above and stay: "X,-,7" keeps 7 in the third slot.
		bool stop = false;
		for (std::string & piece : pieces) {
			piece = KOR::toupper_string(piece);
			if (piece == "-")
				stop = true;
		}

		if (m_ids[0] == INVALID)
			m_ids[0] = fromString(pieces[0]);
		if (stop)
			return;

		static const char * const WARNINGS[3] = { nullptr, "Couldn't parse 2nd category. %1",
												  "Couldn't parse 3rd category. %1" };
		for (std::size_t i = 1; i < n && i < 3; ++i) {
			// Already filled by a number in the first pass.
			if (m_ids[i] != INVALID)
				continue;
			try {
				m_ids[i] = fromString(pieces[i]);
			}
			catch (KOR::Exception & ex) {
				KOR::KOR_Message(KOR::FormatString(WARNINGS[i]).arg(ex.what()), KOR::MSG_WARNING, FUNC_ID, -1);
			}
		}
	}
	catch (KOR::Exception & ex) {
		KOR::KOR_Message(ex.what(), KOR::MSG_ERROR, FUNC_ID, 1);
		throw KOR::Exception(KOR::FormatString("Invalid parameter value '%1' for keyword '%2'!").arg(text)
							 .arg("CATEGORY"), FUNC_ID);
	}
}


MaterialCategory::CategoryID MaterialCategory::fromString(const std::string & text) {
	return static_cast<CategoryID>(KeywordList::Enumeration(CATEGORY_KEYWORDS, text));
}


const std::vector<std::map<std::string, std::string> > & MaterialCategory::categoryNames() {
	// built once; the initialisation of a function-local static is thread-safe
	static const std::vector<std::map<std::string, std::string> > names = buildCategoryNames();
	return names;
}


// Builds the table ahead of its first use, so that later calls only read it.
void MaterialCategory::initCategoryNames() {
	categoryNames();
}


void MaterialCategory::languages(std::vector<std::string> & languageIds) {
	languageIds.clear();
	// One entry is enough, as buildCategoryNames() gives every ID the same language keys.
	for (const std::pair<const std::string, std::string> & p : categoryNames()[INVALID])
		languageIds.push_back(p.first);
}


std::string MaterialCategory::toString(int id, const std::string & languageId) {
	const std::vector<std::map<std::string, std::string> > & names = categoryNames();
	// IDs can come unchecked from numbers in a text, so the range is tested before indexing;
	// outside it the name is empty.
	if (id < 1 || id >= static_cast<int>(names.size()))
		return std::string();
	const std::map<std::string, std::string> & idNames = names[static_cast<std::size_t>(id)];
	std::map<std::string, std::string>::const_iterator it = idNames.find(KOR::tolower_string(languageId));
	return it != idNames.end() ? it->second : std::string();
}


std::string MaterialCategory::firstString(const std::string & languageId) const {
	// Without a valid first ID the stored text serves as the name: its part for the language if it
	// has one, otherwise the whole text.
	if (m_ids[0] <= INVALID) {
		const KOR::MultiLanguageString text(m_categoryText);
		const std::string lang = KOR::tolower_string(languageId);
		if (text.hasLanguage(lang))
			return text.string(lang, false);
		return m_categoryText;
	}
	return toString(m_ids[0], languageId);
}


std::string MaterialCategory::secondString(const std::string & languageId) const {
	return toString(m_ids[1], languageId);
}


std::string MaterialCategory::thirdString(const std::string & languageId) const {
	return toString(m_ids[2], languageId);
}


unsigned int MaterialCategory::size() {
	return static_cast<unsigned int>(categoryNames().size());
}


std::ostream & operator<<(std::ostream & out, const MaterialCategory & category) {
	if (category.m_ids[0] == MaterialCategory::INVALID)
		return out << category.m_categoryText;
	out << KeywordList::Keyword(CATEGORY_KEYWORDS, category.m_ids[0]);
	// The third keyword is written only after a second one. A gap would move it into the second
	// slot when the text is read again.
	if (category.m_ids[1] != MaterialCategory::INVALID) {
		out << ' ' << KeywordList::Keyword(CATEGORY_KEYWORDS, category.m_ids[1]);
		if (category.m_ids[2] != MaterialCategory::INVALID)
			out << ' ' << KeywordList::Keyword(CATEGORY_KEYWORDS, category.m_ids[2]);
	}
	return out;
}


// Orders by displayed names, slot by slot, with both sides named in the language of the left
// operand. Two categories without a first ID are ordered by their stored text alone.
bool operator<(const MaterialCategory & a, const MaterialCategory & b) {
	if (a.m_ids[0] == MaterialCategory::INVALID && b.m_ids[0] == MaterialCategory::INVALID)
		return a.m_categoryText < b.m_categoryText;
	const std::string lang = a.m_defaultLanguage;
	const std::string firstA = a.firstString(lang);
	const std::string firstB = b.firstString(lang);
	if (firstA != firstB)
		return firstA < firstB;
	const std::string secondA = a.secondString(lang);
	const std::string secondB = b.secondString(lang);
	if (secondA != secondB)
		return secondA < secondB;
	return a.thirdString(lang) < b.thirdString(lang);
}

} // namespace MM
