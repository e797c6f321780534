#include "KOR_MultiLanguageString.h"

#include <cctype>
#include <cstdint>
#include <istream>
#include <ostream>
#include <string_view>

#include "KOR_Exception.h"
#include "KOR_FormatString.h"
#include "KOR_InputOutput.h"
#include "KOR_StringUtils.h"

namespace KOR {

std::string MultiLanguageString::m_language = "en";

namespace {

const char * const ALL_ID = "all";
const char * const ALL_ID_ERROR = "Cannot use 'all' as language ID for MultiLanguageString.";

/*! Maximum length of an id or text in the binary form. */
const unsigned int MAX_BINARY_STRING_LENGTH = 10000;

/*! The text stored for the language (its id taken in lower case); null when there is none.
	Throws for the id "all", which string() does not accept.
*/
const std::string * textOf(const std::map<std::string, std::string> & strings, const std::string & languageId) {
	const std::string id = tolower_string(languageId);
	if (id == ALL_ID)
		throw Exception(ALL_ID_ERROR, "[MultiLanguageString::string]");
	std::map<std::string, std::string>::const_iterator it = strings.find(id);
	return it == strings.end() ? nullptr : &it->second;
}

/*! What is trimmed around the pieces of an encoded form and their texts. */
const char * const BLANKS = " \t\r";

/*! The language texts of an encoded form into 'texts' (emptied first); false, with 'texts'
	empty, when the text does not fit the "id: text" pattern. The pieces are read in place: a
	text is copied once, when it is kept.
*/
bool languageTexts(std::string_view encodedString, std::map<std::string, std::string> & texts) {
	texts.clear();
	// a piece too short to hold "id:text" or an id of other than two letters means the text
	// is no encoded form
	const auto readPiece = [&texts](std::string_view piece) {
		const std::size_t first = piece.find_first_not_of(BLANKS);
		piece = first == std::string_view::npos ? std::string_view()
												: piece.substr(first, piece.find_last_not_of(BLANKS) - first + 1);
		if (piece.size() <= 2)
			return false;
		const std::size_t colon = piece.find(':');
		if (colon == std::string_view::npos)
			return true;
		std::string_view text = piece.substr(colon + 1);
		const std::size_t textFirst = text.find_first_not_of(BLANKS);
		if (textFirst == std::string_view::npos)
			return true;
		text = text.substr(textFirst, text.find_last_not_of(BLANKS) - textFirst + 1);
		const std::string id = tolower_string(std::string(piece.substr(0, colon)));
		if (id.size() != 2)
			return false;
		texts[id] = std::string(text);
		return true;
	};
	// the pieces between '|' (a run of them counts as one); a text of '|' alone is one empty piece
	bool pieces = false;
	for (std::size_t start = 0; start <= encodedString.size();) {
		std::size_t end = encodedString.find('|', start);
		if (end == std::string_view::npos)
			end = encodedString.size();
		if (end > start) {
			pieces = true;
			if (!readPiece(encodedString.substr(start, end - start))) {
				texts.clear();
				return false;
			}
		}
		start = end + 1;
	}
	if (!pieces && !readPiece(std::string_view())) {
		texts.clear();
		return false;
	}
	return true;
}

} // namespace


MultiLanguageString::MultiLanguageString(const std::string & encodedString) {
	setEncodedString(encodedString);
}


void MultiLanguageString::setEncodedString(const std::string & encodedString) {
	setEncodedString(std::string(encodedString));
}


void MultiLanguageString::setEncodedString(std::string && encodedString) {
	if (encodedString.empty())
		m_strings.clear();
	else
		languageTexts(encodedString, m_strings);
	m_strings[ALL_ID] = std::move(encodedString);
}


void MultiLanguageString::setString(const std::string & text, const std::string & languageId) {
	const std::string id = tolower_string(languageId);
	if (id == ALL_ID)
		throw Exception(ALL_ID_ERROR, "[MultiLanguageString::setString]");
	if (trim_copy(text, " \t\r").empty())
		m_strings.erase(id);
	else
		m_strings[id] = text;
	createAllString();
}


std::string MultiLanguageString::string(const std::string & languageId, bool fallbackToAll) const {
	const std::string * text = textOf(m_strings, languageId);
	if (text != nullptr)
		return *text;
	if (fallbackToAll)
		return m_strings.at(ALL_ID);
	return std::string();
}


std::string MultiLanguageString::string(const std::string & languageId, const std::string & fallbackLanguageId) const {
	const std::string * text = textOf(m_strings, languageId);
	if (text != nullptr)
		return *text;
	std::map<std::string, std::string>::const_iterator it = m_strings.find(fallbackLanguageId);
	if (it != m_strings.end())
		return it->second;
	return m_strings.at(ALL_ID);
}


bool MultiLanguageString::hasLanguage(const std::string & languageId) const {
	const std::string id = tolower_string(languageId);
	if (id == ALL_ID)
		return false;
	return m_strings.find(id) != m_strings.end();
}


void MultiLanguageString::languages(std::set<std::string> & ids) const {
	for (const auto & entry : m_strings)
		if (entry.first != ALL_ID)
			ids.insert(entry.first);
}


std::vector<std::string> MultiLanguageString::languages() const {
	std::vector<std::string> ids;
	for (const auto & entry : m_strings)
		if (entry.first != ALL_ID)
			ids.push_back(entry.first);
	return ids;
}


void MultiLanguageString::clear() {
	m_strings.clear();
	m_strings[ALL_ID] = std::string();
}


void MultiLanguageString::createAllString() {
	std::string all = composeLangIDString(m_strings);
	if (!all.empty())
		m_strings[ALL_ID] = all;
}


std::string MultiLanguageString::composeLangIDString(const std::map<std::string, std::string> & texts) {
	std::string result;
	for (const auto & entry : texts) {
		if (entry.first == ALL_ID)
			continue;
		if (!result.empty())
			result += " |";
		result += toupper_string(entry.first) + ": " + entry.second;
	}
	return result;
}


void MultiLanguageString::explodeLangIDString(const std::string & encodedString,
											  std::map<std::string, std::string> & texts)
{
	if (encodedString.empty())
		texts.clear();
	else if (!languageTexts(encodedString, texts))
		texts[ALL_ID] = encodedString;
}


void MultiLanguageString::writeBinary(std::ostream & out) const {
	std::uint64_t n = m_strings.size();
	out.write(reinterpret_cast<const char *>(&n), sizeof(n));
	for (const auto & entry : m_strings) {
		write_string_binary(out, entry.first);
		write_string_binary(out, entry.second);
	}
}


void MultiLanguageString::readBinary(std::istream & in) {
	const char * const FUNC_ID = "[MultiLanguageString::readBinary]";
	std::uint64_t n = 0;
	in.read(reinterpret_cast<char *>(&n), sizeof(n));
	if (!in)
		throw Exception("Error reading from input stream!", FUNC_ID);
	if (n == 0)
		return;
	// every entry takes at least its two 4-byte length words
	long long left = remaining_stream_bytes(in);
	if (left >= 0 && n > static_cast<std::uint64_t>(left) / 8)
		throw Exception(FormatString("Number of entries %1 exceeds data left in input stream!")
						.arg(static_cast<unsigned long long>(n)), FUNC_ID);
	// read everything first, so that corrupt data leaves the object unchanged
	std::map<std::string, std::string> entries;
	try {
		for (std::uint64_t i = 0; i < n; ++i) {
			std::string id, text;
			read_string_binary(in, id, MAX_BINARY_STRING_LENGTH);
			read_string_binary(in, text, MAX_BINARY_STRING_LENGTH);
			entries[id] = text;
		}
	}
	catch (Exception & ex) {
		throw Exception(ex, "Error reading multi-language string from input stream!", FUNC_ID);
	}
	for (auto & entry : entries)
		m_strings[entry.first] = entry.second;
}


bool MultiLanguageString::operator==(const MultiLanguageString & other) const {
	return m_strings.at(ALL_ID) == other.m_strings.at(ALL_ID);
}


bool MultiLanguageString::operator<(const MultiLanguageString & other) const {
	return string(m_language, false) < other.string(m_language, false);
}


std::ostream & operator<<(std::ostream & out, const MultiLanguageString & s) {
	return out << s.encodedString();
}


std::istream & operator>>(std::istream & in, MultiLanguageString & s) {
	std::string line;
	std::getline(in, line);
	if (!in.fail() && !in.bad())
		s.setEncodedString(line);
	return in;
}


// *** Format-string members that take a multi-language string ***

FormatString::FormatString(const MultiLanguageString & text) :
	FormatString(text.string("en", false))
{
}


FormatString & FormatString::arg(const MultiLanguageString & text, int width) {
	return arg(text.string("en", false), width, std::ios_base::right);
}

} // namespace KOR
