#include "KOR_MultiLanguageString.h"

#include <cctype>
#include <cstdint>
#include <istream>
#include <ostream>
#include <string_view>
#include <utility>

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

/*! The language id as stored (lower case); throws for the id "all", which string() does not
	accept.
*/
std::string languageKey(const std::string & languageId) {
	std::string id = tolower_string(languageId);
	if (id == ALL_ID)
		throw Exception(ALL_ID_ERROR, "[MultiLanguageString::string]");
	return id;
}

/*! What is trimmed around the pieces of an encoded form and their texts. */
const char * const BLANKS = " \t\r";

/*! Where a text of one language stands in an encoded form: position and length. */
typedef std::pair<std::size_t, std::size_t> Span;

/*! The language texts of an encoded form into 'texts' (emptied first), as the places where they
	stand in it; false, with 'texts' empty, when the text does not fit the "id: text" pattern. The
	pieces are read in place: no text is copied.
*/
bool languageTexts(std::string_view encodedString, std::map<std::string, Span> & texts) {
	texts.clear();
	// a piece too short to hold "id:text" or an id of other than two letters means the text
	// is no encoded form
	const auto readPiece = [&texts, encodedString](std::string_view piece) {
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
		texts[id] = Span(static_cast<std::size_t>(text.data() - encodedString.data()), text.size());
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
	m_texts.clear();
	std::map<std::string, Span> spans;
	if (!encodedString.empty() && languageTexts(encodedString, spans)) {
		for (const auto & span : spans) {
			LanguageText & t = m_texts[span.first];
			t.m_pos = span.second.first;
			t.m_length = span.second.second;
			t.m_inAll = true;
		}
	}
	m_all = std::move(encodedString);
}


void MultiLanguageString::setString(const std::string & text, const std::string & languageId) {
	const std::string id = tolower_string(languageId);
	if (id == ALL_ID)
		throw Exception(ALL_ID_ERROR, "[MultiLanguageString::setString]");
	std::map<std::string, std::string> texts = languageTextMap();
	if (trim_copy(text, " \t\r").empty())
		texts.erase(id);
	else
		texts[id] = text;
	compose(texts);
}


std::string MultiLanguageString::string(const std::string & languageId, bool fallbackToAll) const {
	const std::map<std::string, LanguageText>::const_iterator it = m_texts.find(languageKey(languageId));
	if (it != m_texts.end())
		return text(it->second);
	if (fallbackToAll)
		return m_all;
	return std::string();
}


std::string MultiLanguageString::string(const std::string & languageId, const std::string & fallbackLanguageId) const {
	std::map<std::string, LanguageText>::const_iterator it = m_texts.find(languageKey(languageId));
	if (it != m_texts.end())
		return text(it->second);
	it = m_texts.find(fallbackLanguageId);
	if (it != m_texts.end())
		return text(it->second);
	return m_all;
}


bool MultiLanguageString::hasLanguage(const std::string & languageId) const {
	const std::string id = tolower_string(languageId);
	if (id == ALL_ID)
		return false;
	return m_texts.find(id) != m_texts.end();
}


void MultiLanguageString::languages(std::set<std::string> & ids) const {
	for (const auto & entry : m_texts)
		ids.insert(entry.first);
}


std::vector<std::string> MultiLanguageString::languages() const {
	std::vector<std::string> ids;
	for (const auto & entry : m_texts)
		ids.push_back(entry.first);
	return ids;
}


void MultiLanguageString::clear() {
	m_texts.clear();
	m_all.clear();
}


void MultiLanguageString::createAllString() {
	compose(languageTextMap());
}


std::string MultiLanguageString::text(const LanguageText & t) const {
	return t.m_inAll ? m_all.substr(t.m_pos, t.m_length) : t.m_own;
}


std::map<std::string, std::string> MultiLanguageString::languageTextMap() const {
	std::map<std::string, std::string> texts;
	for (const auto & entry : m_texts)
		texts[entry.first] = text(entry.second);
	return texts;
}


void MultiLanguageString::compose(const std::map<std::string, std::string> & texts) {
	// the same text as composeLangIDString(), noting where each language's text goes
	std::string all;
	std::map<std::string, LanguageText> placed;
	for (const auto & entry : texts) {
		if (entry.first == ALL_ID)
			continue;
		if (!all.empty())
			all += " |";
		all += toupper_string(entry.first) + ": ";
		LanguageText & t = placed[entry.first];
		t.m_pos = all.size();
		t.m_length = entry.second.size();
		t.m_inAll = true;
		all += entry.second;
	}
	m_texts = std::move(placed);
	// without languages "all" keeps its text
	if (!all.empty())
		m_all = std::move(all);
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
	std::map<std::string, Span> spans;
	texts.clear();
	if (encodedString.empty())
		return;
	if (!languageTexts(encodedString, spans)) {
		texts[ALL_ID] = encodedString;
		return;
	}
	for (const auto & span : spans)
		texts[span.first] = encodedString.substr(span.second.first, span.second.second);
}


void MultiLanguageString::writeBinary(std::ostream & out) const {
	std::uint64_t n = m_texts.size() + 1;
	out.write(reinterpret_cast<const char *>(&n), sizeof(n));
	// in ascending id order, "all" among the languages
	bool allWritten = false;
	const auto writeAll = [&]() {
		write_string_binary(out, ALL_ID);
		write_string_binary(out, m_all);
		allWritten = true;
	};
	for (const auto & entry : m_texts) {
		if (!allWritten && std::string(ALL_ID) < entry.first)
			writeAll();
		write_string_binary(out, entry.first);
		write_string_binary(out, text(entry.second));
	}
	if (!allWritten)
		writeAll();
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
	// the language texts that stand in the "all" text get texts of their own before it changes
	if (entries.count(ALL_ID) != 0) {
		for (auto & entry : m_texts) {
			if (entry.second.m_inAll) {
				entry.second.m_own = text(entry.second);
				entry.second.m_inAll = false;
			}
		}
	}
	for (auto & entry : entries) {
		if (entry.first == ALL_ID) {
			m_all = std::move(entry.second);
			continue;
		}
		LanguageText & t = m_texts[entry.first];
		t.m_inAll = false;
		t.m_own = std::move(entry.second);
	}
}


bool MultiLanguageString::operator==(const MultiLanguageString & other) const {
	return m_all == other.m_all;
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
