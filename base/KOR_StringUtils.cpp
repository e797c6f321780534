/*
 * Splits text into tokens, keywords and sections, converts between text and numbers, compares and
 * checks strings, and lays out messages. The explode functions that fill a container clear it
 * before they read the text, so the text must not be an element of that container. The section
 * functions take a line for a header when trim_keyword() reduces it to a title, and break_string()
 * depends on the separator record that one form of explode() writes beside its tokens. Apart from
 * constant tables no state outlives a call. Failures are reported by exception, by return value or
 * by a default, depending on the function.
 */
#include "KOR_StringUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <istream>
#include <limits>
#include <system_error>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "KOR_MessageText.h"
#include "KOR_TextEncoding.h"
#include "KOR_Unit.h"

namespace KOR {

namespace {

/*! Per-byte lower-casing as the C library does in the "C" locale. */
inline char lowerC(char c) {
	// Bytes outside A to Z come back unchanged. In UTF-8 text an accented capital and its small
	// letter therefore stay different for the comparisons built on this.
	return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

/*! Per-byte upper-casing as the C library does in the "C" locale. */
inline char upperC(char c) {
	return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// val2string() writes this fixed text for NaN, because what a stream prints for NaN depends on the
// platform.
const char * const NAN_TEXT = "1.#QNAN";

} // namespace


// *** Trimming, splitting and keywords ***

void trim(std::string & text, const std::string & characters) {
	if (characters.empty() || text.empty())
		return;
	std::size_t first = text.find_first_not_of(characters);
	if (first == std::string::npos) {
		text.clear();
		return;
	}
	// The end is cut before the front, as cutting the front first would shift the position held in
	// last. For "  ab " first is 2 and last is 3: erasing from 4 and then two characters at the
	// front leaves "ab".
	std::size_t last = text.find_last_not_of(characters);
	// in place: a long text is not copied
	text.erase(last + 1);
	text.erase(0, first);
}


std::string trim_copy(const std::string & text, const std::string & characters) {
	if (characters.empty())
		return text;
	const std::size_t first = text.find_first_not_of(characters);
	if (first == std::string::npos)
		return std::string();
	const std::size_t last = text.find_last_not_of(characters);
	return text.substr(first, last - first + 1);
}


std::string & trim_keyword(std::string & text) {
	if (text.empty())
		return text;
	// At most one character of each kind goes, in this order, so "[Key=]" and "Key=" both become
	// "Key". The emptiness is tested again before each later step because the text may have been a
	// lone bracket.
	if (text[0] == '[')
		text.erase(0, 1);
	if (!text.empty() && text[text.size() - 1] == ']')
		text.erase(text.size() - 1);
	if (!text.empty() && text[text.size() - 1] == '=')
		text.erase(text.size() - 1);
	return text;
}


std::string & remove_comment(std::string & text) {
	std::size_t pos = text.find(';');
	if (pos != std::string::npos)
		text.erase(pos);
	return text;
}


bool extract_keyword(const std::string & line, std::string & keyword, std::string & value) {
	// The first equals sign divides the line, so " a = 1 = 2 " gives the keyword "a" and the value
	// "1 = 2". Without one the whole line becomes the value, untrimmed. The keyword is written
	// before the value is read from the line, so it must not be the same object as the line.
	std::size_t pos = line.find('=');
	if (pos == std::string::npos) {
		keyword.clear();
		value = line;
		return false;
	}
	// the trimmed parts are taken from the line directly: a long value is copied once
	const char * const BLANKS_CR = " \t\r";
	const std::size_t keyFirst = line.find_first_not_of(BLANKS_CR);
	// With the equals sign at position 0, pos - 1 would wrap around to the largest index and the
	// backward search would take in the value.
	const std::size_t keyLast = pos == 0 ? std::string::npos : line.find_last_not_of(BLANKS_CR, pos - 1);
	// A keyword of nothing but blanks shows in keyFirst, which then lands on the equals sign
	// itself or behind it.
	if (keyFirst == std::string::npos || keyFirst >= pos || keyLast == std::string::npos)
		keyword.clear();
	else
		keyword.assign(line, keyFirst, keyLast - keyFirst + 1);
	const std::size_t valueFirst = line.find_first_not_of(BLANKS_CR, pos + 1);
	if (valueFirst == std::string::npos)
		value.clear();
	else
		value.assign(line, valueFirst, line.find_last_not_of(BLANKS_CR) - valueFirst + 1);
	return true;
}


namespace {

// Neighbouring separators produce no token: "a,,b" gives "a" and "b". The length is tested before
// trimming, though, so with trimming "a, ,b" gives an empty token in the middle.
template <typename Container>
std::size_t explodeChar(const std::string & text, Container & tokens, char separator, bool trimTokens) {
	tokens.clear();
	// each token is copied once, at its full length
	for (std::size_t start = 0; start <= text.size();) {
		std::size_t end = text.find(separator, start);
		if (end == std::string::npos)
			end = text.size();
		if (end > start) {
			tokens.emplace_back(text, start, end - start);
			if (trimTokens)
				trim(tokens.back(), " \t\r");
		}
		// After the last token end is the text's size, so start moves one past it and ends the
		// loop. A start equal to the size, behind a final separator, finds an empty piece and adds
		// nothing.
		start = end + 1;
	}
	// The result has at least one token, so callers may use the first one without a test, even for
	// an empty text.
	if (tokens.empty())
		tokens.push_back(std::string());
	return tokens.size();
}

// Quotes only switch the meaning of commas and stay in the fields. A doubled quote inside a quoted
// field switches twice and so changes nothing for the commas after it.
template <typename Container>
std::size_t explodeCSV(const std::string & text, Container & tokens) {
	tokens.clear();
	// each field is copied once, at its full length (a long field is not grown character by
	// character)
	bool inQuotes = false;
	std::size_t start = 0;
	for (std::size_t i = 0; i < text.size(); ++i) {
		const char c = text[i];
		if (c == '"') {
			inQuotes = !inQuotes;
		}
		else if (c == ',' && !inQuotes) {
			tokens.emplace_back(text, start, i - start);
			start = i + 1;
		}
	}
	// Empty fields between commas are kept, but none is added behind a final comma: "a,,b," gives
	// "a", "" and "b". An empty text gives no field at all.
	if (start < text.size())
		tokens.emplace_back(text, start, text.size() - start);
	return tokens.size();
}

// Divides at the first separator only, which is dropped: "k=a=b" at '=' gives "k" and "a=b". The
// result has two tokens, or one holding the whole text when there is no separator; either part may
// be empty.
template <typename Pred>
std::size_t explodeIn2(const std::string & text, std::vector<std::string> & tokens, Pred isSeparator) {
	tokens.clear();
	for (std::size_t i = 0; i < text.size(); ++i) {
		if (isSeparator(text[i])) {
			tokens.push_back(text.substr(0, i));
			tokens.push_back(text.substr(i + 1));
			return tokens.size();
		}
	}
	tokens.push_back(text);
	return tokens.size();
}

/*! Concatenates the texts of a container with 'separator' between neighbours. */
template <typename Container>
std::string joinTexts(const Container & texts, char separator) {
	std::string result;
	if (texts.empty())
		return result;
	// One separator fewer than there are texts. The test for an empty container has to come first,
	// since size() - 1 would wrap around at zero.
	std::size_t length = texts.size() - 1;
	for (const std::string & t : texts)
		length += t.size();
	result.reserve(length);
	for (auto it = texts.begin(); it != texts.end(); ++it) {
		if (it != texts.begin())
			result += separator;
		result += *it;
	}
	return result;
}

} // namespace


std::size_t explode(const std::string & text, std::list<std::string> & tokens, char separator, bool trimTokens) {
	return explodeChar(text, tokens, separator, trimTokens);
}


std::size_t explode(const std::string & text, std::vector<std::string> & tokens, char separator, bool trimTokens) {
	return explodeChar(text, tokens, separator, trimTokens);
}


std::size_t explode(const std::string & text, std::vector<std::string> & tokens, const std::string & separators, int flags) {
	tokens.clear();
	const bool trimTokens = (flags & SplitTrim) != 0;
	const bool keepEmpty = (flags & SplitKeepEmpty) != 0;
	const bool quoted = (flags & SplitQuoted) != 0;

	std::string token;
	bool quoteSeen = false;
	bool insideQuotes = false;

	// Ends the current token and resets the state for the next. Quotes are removed before blanks,
	// so blanks just inside the quotes go too when both flags are set: the token '" a "' becomes
	// "a".
	auto finishToken = [&]() {
		if (quoteSeen)
			trim(token, "\"");
		if (trimTokens)
			trim(token, " \t\r\n");
		if (!token.empty() || keepEmpty)
			tokens.push_back(token);
		token.clear();
		quoteSeen = false;
	};

	for (std::size_t p = 0; p < text.size(); ++p) {
		const char c = text[p];
		if (quoted && c == '"') {
			quoteSeen = true;
			// A quote behind a backslash does not open or close a quoted part, but the backslash
			// and the quote are both added to the token.
			if (p == 0 || text[p - 1] != '\\')
				insideQuotes = !insideQuotes;
		}
		// Inside quotes separators are ordinary characters, which is why this case comes before
		// the search in the separators.
		if (insideQuotes)
			token += c;
		else if (separators.find(c) == std::string::npos)
			token += c;
		else
			finishToken();
	}
	// With SplitKeepEmpty the text "a," gives "a" and an empty token, and an empty text gives one
	// empty token. Without the flag these are dropped, so the result can be empty.
	if (!token.empty() || keepEmpty)
		finishToken();
	return tokens.size();
}


std::size_t explode(const std::string & text, std::list<std::string> & tokens, std::string & separatorRecord,
					const std::string & separators)
{
	const std::size_t MAX_SEPARATORS = 500;
	tokens.clear();
	// The record has this fixed length whatever the number of tokens. Its unused places stay zero,
	// so its size says nothing about how many tokens there are.
	separatorRecord.assign(MAX_SEPARATORS, '\0');
	std::string token;
	std::size_t sepCount = 0;
	bool limitReached = false;
	for (char c : text) {
		if (separators.find(c) != std::string::npos) {
			// Entry i is the separator that ended token i. The index has to be taken before the
			// token is added, while the size is still the number of the token being finished. For
			// "a b\nc" split at blank and newline the record begins with blank, newline and blank,
			// the last put in for the token that the text's end closes.
			separatorRecord[tokens.size()] = c;
			tokens.push_back(token);
			token.clear();
			if (++sepCount == MAX_SEPARATORS) {
				limitReached = true;
				break;
			}
		}
		else {
			token += c;
		}
	}
	if (!limitReached && !token.empty()) {
		if (tokens.size() < MAX_SEPARATORS)
			separatorRecord[tokens.size()] = ' ';
		tokens.push_back(token);
	}
	if (tokens.empty())
		tokens.push_back(std::string());
	return tokens.size();
}


std::vector<std::string> explode(const std::string & text, char separator, int maxTokens) {
	std::vector<std::string> tokens;
	// A negative maxTokens means no limit and zero is treated as one. On reaching the limit the
	// function returns at once, so the rest of the text is lost: "a,b,c" with a limit of 2 gives
	// "a" and "b". Empty tokens are neither stored nor counted.
	const bool unlimited = maxTokens < 0;
	const std::size_t limit = maxTokens == 0 ? 1u : static_cast<std::size_t>(maxTokens);
	std::string token;
	for (char c : text) {
		if (c != separator) {
			token += c;
		}
		else if (!token.empty()) {
			tokens.push_back(token);
			token.clear();
			if (!unlimited && tokens.size() >= limit)
				return tokens;
		}
	}
	if (!token.empty())
		tokens.push_back(token);
	return tokens;
}


std::size_t explode_in2(const std::string & text, std::vector<std::string> & tokens, char separator) {
	return explodeIn2(text, tokens, [separator](char c) { return c == separator; });
}


std::size_t explode_in2(const std::string & text, std::vector<std::string> & tokens, const std::string & separators) {
	return explodeIn2(text, tokens, [&separators](char c) { return separators.find(c) != std::string::npos; });
}


std::size_t explode_csv(const std::string & text, std::list<std::string> & tokens) {
	return explodeCSV(text, tokens);
}


std::size_t explode_csv(const std::string & text, std::vector<std::string> & tokens) {
	return explodeCSV(text, tokens);
}


unsigned int count_tokens(const std::string & text) {
	std::istringstream in(text);
	std::string word;
	unsigned int count = 0;
	while (in >> word)
		++count;
	return count;
}


// Gives the zero-based position of a whole word in a zero-terminated list: "green" in "red green
// blue" is 1. An empty token gives -1, because a word found by the scan has at least one
// character.
int token_position(const char * tokens, const std::string & token) {
	auto isSeparator = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
	const std::size_t len = token.size();
	int position = 0;
	const char * p = tokens;
	for (;;) {
		while (*p != '\0' && isSeparator(*p))
			++p;
		if (*p == '\0')
			return -1;
		const char * start = p;
		while (*p != '\0' && !isSeparator(*p))
			++p;
		// The lengths are compared first, so "gre" does not match "green" and memcmp() never reads
		// beyond the word.
		if (static_cast<std::size_t>(p - start) == len && std::memcmp(start, token.data(), len) == 0)
			return position;
		++position;
	}
}


std::string join(const std::vector<std::string> & texts, char separator) {
	return joinTexts(texts, separator);
}


std::string join(const std::list<std::string> & texts, char separator) {
	return joinTexts(texts, separator);
}


// *** Sectioned text ***

namespace {

const char * const BLANKS = " \t\r";

/*! Index of the title that the line heads, or -1 when the line is no header.
	The line must not be blank.
*/
int sectionIndex(const std::string & line, const std::vector<std::string> & titles) {
	// a line longer than every title with its brackets is no head (and is not copied)
	std::size_t longest = 0;
	for (const std::string & t : titles)
		longest = std::max(longest, t.size());
	const std::size_t first = line.find_first_not_of(BLANKS);
	if (first == std::string::npos)
		return -1;
	const std::size_t last = line.find_last_not_of(BLANKS);
	// The three extra characters are the most that trim_keyword() can take away: two brackets and
	// an equals sign.
	if (last - first + 1 > longest + 3)
		return -1;
	std::string cleaned = line.substr(first, last - first + 1);
	trim_keyword(cleaned);
	// If a title occurs twice in the list, the first one wins. Brackets are not required: a line
	// holding only the title is a header as well.
	for (std::size_t i = 0; i < titles.size(); ++i)
		if (titles[i] == cleaned)
			return static_cast<int>(i);
	return -1;
}

/*! Shared line handling of all explode_sections() forms: returns the section index that 'line'
	belongs to, or -1 when the line is skipped (blank, comment or header). 'current' holds the
	current section (-1 before the first header) and is updated by headers.
*/
int sectionOfLine(const std::string & line, const std::vector<std::string> & titles,
				  const std::string & commentChars, int & current)
{
	const std::size_t first = line.find_first_not_of(BLANKS);
	if (first == std::string::npos)
		return -1;
	// Comments are sorted out before headers are looked for, so a header that is commented out
	// does not change the section. Only the first character that is not blank counts; a comment
	// character further along stays part of the line.
	if (commentChars.find(line[first]) != std::string::npos)
		return -1;
	const int idx = sectionIndex(line, titles);
	if (idx != -1) {
		current = idx;
		return -1;
	}
	// Reached only by a line of content before the first header, since current never goes back to
	// -1 once a header has set it.
	if (current == -1)
		throw Exception(FormatString("Expected section header in first non-empty line:\n'%1'").arg(line),
						"[KOR::explode_sections]");
	return current;
}

/*! Shared part of the list forms of explode_sections(): the lines of a constant list are
	copied into the sections, those of any other moved.
*/
template <typename Lines>
void explodeSectionList(Lines & lines, const std::vector<std::string> & titles,
						std::vector<std::vector<std::string> > & sections, const std::string & commentChars,
						std::vector<std::vector<std::size_t> > * lineIndices = nullptr)
{
	sections.clear();
	sections.resize(titles.size());
	if (lineIndices != nullptr) {
		lineIndices->clear();
		lineIndices->resize(titles.size());
	}
	int current = -1;
	std::size_t index = 0;
	for (auto & line : lines) {
		const int idx = sectionOfLine(line, titles, commentChars, current);
		if (idx != -1) {
			// The index counts every line of the list from 0, including the skipped ones, so it
			// leads back to the line's place in the original list.
			if (lineIndices != nullptr)
				(*lineIndices)[static_cast<std::size_t>(idx)].push_back(index);
			// Lines is deduced with its const, so the choice is made when compiling.
			// sectionOfLine() can throw only before the first header, when no line has been moved
			// yet, so a failed call leaves the caller's list whole.
			if constexpr (std::is_const_v<Lines>)
				sections[static_cast<std::size_t>(idx)].push_back(line);
			else
				sections[static_cast<std::size_t>(idx)].push_back(std::move(line));
		}
		++index;
	}
}

/*! True when the line holds only blanks, tabs and carriage returns (or nothing). */
bool isBlankLine(const std::string & line) {
	return line.find_first_not_of(BLANKS) == std::string::npos;
}

} // namespace


void explode_sections(std::istream & in, const std::vector<std::string> & titles,
					  std::vector<std::string> & sections, const std::string & commentChars)
{
	sections.clear();
	sections.resize(titles.size());
	int current = -1;
	std::string line;
	while (std::getline(in, line)) {
		const int idx = sectionOfLine(line, titles, commentChars, current);
		if (idx != -1) {
			// A title that appears again continues its section instead of starting a new one.
			// Lines are stored untrimmed, and each gets a line end even if the last line of the
			// input had none.
			sections[static_cast<std::size_t>(idx)] += line;
			sections[static_cast<std::size_t>(idx)] += '\n';
		}
	}
}


void explode_sections(const std::string & text, const std::vector<std::string> & titles,
					  std::vector<std::string> & sections)
{
	std::istringstream in(text);
	explode_sections(in, titles, sections, ";#");
}


void explode_sections(const std::vector<std::string> & lines, const std::vector<std::string> & titles,
					  std::vector<std::vector<std::string> > & sections, const std::string & commentChars)
{
	explodeSectionList(lines, titles, sections, commentChars);
}


void explode_sections(std::vector<std::string> && lines, const std::vector<std::string> & titles,
					  std::vector<std::vector<std::string> > & sections, const std::string & commentChars)
{
	// A named rvalue reference is an lvalue of non-const type, so the template is deduced without
	// const and moves the lines. The caller's strings are left in an unspecified state.
	explodeSectionList(lines, titles, sections, commentChars);
}


void explode_sections(const std::vector<std::string> & lines, const std::vector<std::string> & titles,
					  std::vector<std::vector<std::string> > & sections, const std::string & commentChars,
					  std::vector<std::vector<std::size_t> > & lineIndices)
{
	explodeSectionList(lines, titles, sections, commentChars, &lineIndices);
}


// Each occurrence of the title opens a further block, unlike explode_sections(), which gathers
// repeated sections in one. Other headers are not recognised and become ordinary lines of the
// block. Everything from a semicolon on is cut off before the title is compared, so a title
// followed by a comment is still found.
void explode_section(const std::string & text, const std::string & title, std::vector<std::string> & blocks) {
	blocks.clear();
	std::istringstream in(text);
	std::string line;
	while (std::getline(in, line)) {
		remove_comment(line);
		trim(line, BLANKS);
		if (line.empty())
			continue;
		std::string cleaned(line);
		trim_keyword(cleaned);
		if (cleaned == title) {
			blocks.push_back(std::string());
			continue;
		}
		if (blocks.empty())
			throw Exception("Expected keyword/section title!", "[explode_section]");
		blocks.back() += line;
		blocks.back() += '\n';
	}
}


void explode_section(const std::vector<std::string> & lines, const std::string & title,
					 std::vector<std::vector<std::string> > & blocks)
{
	std::vector<std::vector<std::size_t> > lineIndices;
	explode_section(lines, title, blocks, lineIndices);
}


// The lines are stored as they are, with their blanks, and trimmed only in a copy for the
// comparison with the title. Semicolons have no special meaning here. Both results grow together,
// so lineIndices[b][k] is the position in the input of blocks[b][k].
void explode_section(const std::vector<std::string> & lines, const std::string & title,
					 std::vector<std::vector<std::string> > & blocks, std::vector<std::vector<std::size_t> > & lineIndices)
{
	blocks.clear();
	lineIndices.clear();
	for (std::size_t i = 0; i < lines.size(); ++i) {
		const std::string & line = lines[i];
		if (isBlankLine(line))
			continue;
		std::string cleaned = trim_copy(line, BLANKS);
		trim_keyword(cleaned);
		if (cleaned == title) {
			blocks.push_back(std::vector<std::string>());
			lineIndices.push_back(std::vector<std::size_t>());
			continue;
		}
		if (blocks.empty())
			throw Exception(FormatString("Expected section header in first non-empty line:\n'%1'").arg(line),
							"[KOR::explode_section]");
		blocks.back().push_back(line);
		lineIndices.back().push_back(i);
	}
}



// *** Number conversion and formatting ***

template <>
bool string2val<bool>(const std::string & text) {
	// The comparison is exact: "True" or " 1" ends in the exception.
	if (text == "true" || text == "1")
		return true;
	if (text == "false" || text == "0")
		return false;
	throw Exception(FormatString("Could not convert '%1' into bool.").arg(message_text(text)), "[KOR::string2val<bool>]");
}


template <>
double string2val<double>(const std::string & text) {
	double val = 0;
	if (readNumber(text, val, NF_Take) != NT_Ok)
		throw Exception(FormatString("Could not convert '%1' into value.").arg(message_text(text)), "[KOR::string2val<double>]");
	return val;
}


template <>
std::string val2string<double>(const double & value) {
	if (std::isnan(value))
		return NAN_TEXT;
	std::ostringstream out = ClassicLocale::outputStream();
	out << value;
	return out.str();
}


std::size_t countBlankSeparatedTokens(std::string_view text) {
	std::size_t count = 0;
	forEachBlankSeparatedToken(text, [&count](std::string_view) {
		++count;
		return true;
	});
	return count;
}


void string2valueVector(const std::string & text, std::vector<double> & values) {
	values.clear();
	// a plain scan: output files hold millions of numbers that pass here
	forEachBlankSeparatedToken(text, [&text, &values](std::string_view token) {
		double val = 0;
		const NumberTextStatus status = readNumber(token, val, NF_Take);
		if (status != NT_Ok) {
			const char * const form = status == NT_OutOfRange
				? "'%1' at character pos #%2 lies beyond the range of double values."
				: "'%1' at character pos #%2 is not a valid number.";
			// The token is a view into the text, so the difference of the two pointers is its
			// position, counted from 0. For "1.5 abc" the message names position 4. The numbers
			// read before the failure are still in the output vector.
			throw Exception(FormatString(form).arg(message_text(std::string(token)))
								.arg(static_cast<unsigned long long>(token.data() - text.data())),
							"[KOR::string2valueVector]");
		}
		values.push_back(val);
		return true;
	});
}


std::string format_double(double value, int precision, std::ios_base::fmtflags flags, int width) {
	std::ostringstream out = ClassicLocale::outputStream();
	// The flags are added to those the stream already has, and none are cleared. A width pads a
	// shorter number but never cuts a longer one.
	out.setf(flags);
	out.precision(precision);
	if (width != 0)
		out.width(width);
	out << value;
	return out.str();
}


// The last closing and the last opening bracket count, so "Length [m] as [ft]" gives the unit made
// from "ft". Missing brackets, brackets in the wrong order and a text that makes the constructor
// throw an Exception all give a default Unit, so a caller cannot tell these cases apart.
Unit extract_unit(const std::string & text) {
	const std::size_t close = text.rfind(']');
	if (close == std::string::npos)
		return Unit();
	const std::size_t open = text.rfind('[');
	if (open == std::string::npos || open > close)
		return Unit();
	try {
		return Unit(text.substr(open + 1, close - open - 1));
	}
	catch (Exception &) {
		return Unit();
	}
}


void decode_version_number(const std::string & text, unsigned int & major, unsigned int & minor,
						   unsigned int & patch)
{
	std::vector<std::string> tokens;
	// Missing parts stay zero and parts after the third are ignored: "2.5" gives 2, 5, 0. As empty
	// tokens are skipped, "1..2" is read like "1.2".
	explode(text, tokens, '.', true);
	unsigned int parts[3] = { 0, 0, 0 };
	// an empty text has one empty part, which is no number
	for (std::size_t i = 0; i < 3 && (i == 0 || i < tokens.size()); ++i) {
		if (!read_version_part(i < tokens.size() ? tokens[i] : std::string(), parts[i]))
			throw Exception(FormatString("Cannot parse version string '%1'").arg(text), "[decode_version_number]");
	}
	// The results are written only when all parts have been read, so the caller's variables are
	// untouched if the exception is thrown.
	major = parts[0];
	minor = parts[1];
	patch = parts[2];
}


// Only the leading digits count, which lets a part carry a suffix: "3rc1" gives 3, while "rc1" has
// no digits and returns false. A failure of readWholeNumber() on the digits returns false as well.
bool read_version_part(const std::string & part, unsigned int & value) {
	std::size_t digits = 0;
	while (digits < part.size() && part[digits] >= '0' && part[digits] <= '9')
		++digits;
	return digits > 0 && readWholeNumber<unsigned int>(std::string_view(part.data(), digits), value) == NT_Ok;
}


unsigned int extractFromParenthesis(const std::string & text, unsigned int defaultValue) {
	// The first bracket of each kind is used, wherever it stands, so "layer(12)" gives 12, and a
	// closing bracket before the opening one leads to the default.
	std::size_t open = text.find('(');
	std::size_t close = text.find(')');
	if (open == std::string::npos || close == std::string::npos || close < open)
		return defaultValue;
	try {
		return string2val<unsigned int>(text.substr(open + 1, close - open - 1));
	}
	catch (...) {
		return defaultValue;
	}
}


std::pair<unsigned int, double> extractFromParenthesis(const std::string & text,
													   const std::pair<unsigned int, double> & defaultValue)
{
	std::size_t open = text.find('(');
	std::size_t close = text.find(')');
	if (open == std::string::npos || close == std::string::npos || close <= open)
		return defaultValue;
	std::list<std::string> tokens;
	explode(text.substr(open + 1, close - open - 1), tokens, ',', false);
	try {
		// A single token replaces only the first number and the second keeps its default, so "(3)"
		// with a default of (1, 0.5) gives (3, 0.5). With two tokens both conversions must
		// succeed, or the complete default is returned.
		if (tokens.size() == 1) {
			std::pair<unsigned int, double> res(defaultValue);
			res.first = string2val<unsigned int>(tokens.front());
			return res;
		}
		if (tokens.size() == 2) {
			double second = string2val<double>(tokens.back());
			unsigned int first = string2val<unsigned int>(tokens.front());
			return std::make_pair(first, second);
		}
	}
	catch (...) {
	}
	return defaultValue;
}


// *** String comparison and character tests ***

bool string_nocase_compare(const std::string & a, const std::string & b) {
	if (a.size() != b.size())
		return false;
	for (std::size_t i = 0; i < a.size(); ++i)
		if (lowerC(a[i]) != lowerC(b[i]))
			return false;
	return true;
}


bool string_nocase_less(const std::string & a, const std::string & b) {
	const std::size_t n = std::min(a.size(), b.size());
	// The loop runs one step beyond the shorter text, where its end counts as 0. "ab" is therefore
	// less than "abc", by 0 against 'c'. Bytes from 0x80 on are negative as signed char and so
	// come before this end mark and before all ASCII characters.
	for (std::size_t i = 0; i <= n; ++i) {
		const signed char ca = i < a.size() ? static_cast<signed char>(lowerC(a[i])) : 0;
		const signed char cb = i < b.size() ? static_cast<signed char>(lowerC(b[i])) : 0;
		if (ca != cb)
			return ca < cb;
	}
	// Still undecided only when the texts have the same length, or when the longer one has a zero
	// byte where the shorter ends.
	return a.size() < b.size();
}


std::size_t string_nocase_find(const std::string & text, const std::string & pattern) {
	// This test comes first, so an empty pattern is not found in an empty text, while in any other
	// text it is found at 0.
	if (text.empty())
		return std::string::npos;
	if (pattern.empty())
		return 0;
	if (pattern.size() > text.size())
		return std::string::npos;
	for (std::size_t p = 0; p + pattern.size() <= text.size(); ++p) {
		std::size_t j = 0;
		while (j < pattern.size() && lowerC(text[p + j]) == lowerC(pattern[j]))
			++j;
		if (j == pattern.size())
			return p;
	}
	return std::string::npos;
}


// Counts the fewest single-character insertions, deletions and replacements that turn one text
// into the other, with an exchange of neighbours as a further step. D(i, j) is the distance
// between the first i characters of a and the first j of b. It works on bytes, so a UTF-8
// character of several bytes can count more than once. Memory grows with the product of the two
// lengths.
unsigned int levenshtein_distance(const std::string & a, const std::string & b) {
	const std::size_t m = a.size();
	const std::size_t n = b.size();
	if (m == 0)
		return static_cast<unsigned int>(n);
	if (n == 0)
		return static_cast<unsigned int>(m);
	// table of (m+1) rows x (n+1) columns, row-major
	std::vector<unsigned int> d((m + 1) * (n + 1));
	auto D = [&d, n](std::size_t i, std::size_t j) -> unsigned int & { return d[i * (n + 1) + j]; };
	for (std::size_t i = 0; i <= m; ++i)
		D(i, 0) = static_cast<unsigned int>(i);
	for (std::size_t j = 0; j <= n; ++j)
		D(0, j) = static_cast<unsigned int>(j);
	for (std::size_t i = 1; i <= m; ++i) {
		for (std::size_t j = 1; j <= n; ++j) {
			const unsigned int cost = (a[i - 1] == b[j - 1]) ? 0 : 1;
			unsigned int v = std::min(std::min(D(i - 1, j) + 1, D(i, j - 1) + 1), D(i - 1, j - 1) + cost);
			if (i > 2 && j > 2) {
				// Exchanging two neighbours costs 1, plus 1 for each of the two that then still
				// differs. For "abcd" and "abdc" the last field is D(2, 2) + 1 = 1, where two
				// replacements would cost 2.
				const unsigned int trans = D(i - 2, j - 2) + 1
						+ (a[i - 2] != b[j - 1] ? 1 : 0)
						+ (a[i - 1] != b[j - 2] ? 1 : 0);
				if (trans < v)
					v = trans;
			}
			D(i, j) = v;
		}
	}
	return D(m, n);
}


unsigned int levenshtein_distance_min(const std::string & a, const std::string & b) {
	const bool aShorter = a.size() <= b.size();
	const std::string & s = aShorter ? a : b;
	const std::string & l = aShorter ? b : a;
	// The shorter text is laid against each piece of the same length in the longer one, and the
	// smallest distance counts: "abd" against "xxabcxx" gives 1 at "abc". Because s is never
	// longer than l the loop runs at least once and this start value is always replaced. An empty
	// shorter text gives 0.
	unsigned int best = std::numeric_limits<unsigned int>::max();
	for (std::size_t k = 0; k + s.size() <= l.size(); ++k) {
		const std::string window = l.substr(k, s.size());
		const unsigned int dist = aShorter ? levenshtein_distance(s, window) : levenshtein_distance(window, s);
		if (dist < best)
			best = dist;
	}
	return best;
}


// The leading byte tells the number of continuation bytes and holds the highest bits of the code
// point, and each continuation byte adds six more. The code point is checked once it is complete.
// Unlike first_invalid_utf8(), this function accepts zero bytes but rejects U+FFFE and U+FFFF.
bool is_valid_utf8_string(const std::string & text) {
	const std::size_t n = text.size();
	std::size_t i = 0;
	while (i < n) {
		const unsigned char c = static_cast<unsigned char>(text[i]);
		unsigned int count;
		unsigned long cp;
		if (c < 0x80) {
			++i;
			continue;
		}
		else if ((c & 0xE0) == 0xC0) {
			count = 1;
			cp = c & 0x1F;
		}
		else if ((c & 0xF0) == 0xE0) {
			count = 2;
			cp = c & 0x0F;
		}
		else if ((c & 0xF8) == 0xF0) {
			count = 3;
			cp = c & 0x07;
		}
		else {
			return false;
		}
		// sequence cut off by the end of the text
		if (i + count >= n)
			return false;
		for (unsigned int k = 1; k <= count; ++k) {
			const unsigned char cc = static_cast<unsigned char>(text[i + k]);
			if ((cc & 0xC0) != 0x80)
				return false;
			cp = (cp << 6) | (cc & 0x3F);
		}
		// The lower limits reject code points written with more bytes than they need. The bytes C0
		// 80, for instance, decode to 0, which belongs in a single byte. The three-byte case also
		// rules out surrogates, and the four-byte case everything above U+10FFFF.
		switch (count) {
			case 1:
				if (cp < 0x80)
					return false;
				break;
			case 2:
				if (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF) || cp == 0xFFFE || cp == 0xFFFF)
					return false;
				break;
			default:
				if (cp < 0x10000 || cp > 0x10FFFF)
					return false;
		}
		i += count + 1;
	}
	return true;
}


// Returns the position of the first zero byte or of the leading byte of the first bad sequence,
// not of the continuation byte that fails, and npos for a good text. The block steps pass over
// nonzero ASCII bytes only, so i is at the start of a character whenever single bytes are decoded.
std::size_t first_invalid_utf8(std::string_view text) {
	const std::size_t n = text.size();
	std::size_t i = 0;
	while (i < n) {
		// text files are mostly ASCII: sixty-four or sixteen bytes at a time, up to the first that
		// has its high bit set or is zero; then eight at a time (a word with a zero byte has a high bit set in
		// w - 0x01..01 where w itself has none)
#if defined(__SSE2__)
		// (the rest of a text of more than sixteen bytes is looked at at once, too, with the last
		// sixteen bytes)
		const auto flagged = [&](std::size_t at) {
			// The high bit of a byte in the result is set when the byte is not ASCII or is zero,
			// since the comparison turns a zero byte into 0xFF. The mask made from it has one bit
			// for each byte, the lowest for the first.
			const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(text.data() + at));
			return _mm_or_si128(v, _mm_cmpeq_epi8(v, _mm_setzero_si128()));
		};
		const auto nonAscii = [&](std::size_t at) {
			return static_cast<unsigned int>(_mm_movemask_epi8(flagged(at)));
		};
		while (n - i >= 64) {
			const __m128i any = _mm_or_si128(_mm_or_si128(flagged(i), flagged(i + 16)),
											 _mm_or_si128(flagged(i + 32), flagged(i + 48)));
			// The combined value only tells that one of the four blocks has a flagged byte. The
			// loop over sixteen bytes below starts at the same i and finds its place.
			if (_mm_movemask_epi8(any) != 0)
				break;
			i += 64;
		}
		while (n - i >= 16) {
			const unsigned int mask = nonAscii(i);
			if (mask != 0) {
				i += static_cast<std::size_t>(__builtin_ctz(mask));
				break;
			}
			i += 16;
		}
		// Reads the last sixteen bytes again, so nothing beyond the text is touched, and shifts
		// out the bits of those before i. With n = 20 and i = 16 the block begins at 4 and the
		// shift is 12, which makes bit 0 stand for byte 16. If the loop above has stopped at a
		// flagged byte, its bit is the lowest and i stays there.
		if (i != n && n >= 16 && n - i < 16) {
			// the bits of the bytes from i on
			const unsigned int mask = nonAscii(n - 16) >> (i - (n - 16));
			i = mask == 0 ? n : i + static_cast<std::size_t>(__builtin_ctz(mask));
		}
		if (i == n)
			break;
#endif
		while (n - i >= 8) {
			std::uint64_t w;
			std::memcpy(&w, text.data() + i, sizeof(w));
			const std::uint64_t HIGH = 0x8080808080808080ull;
			// Only tells whether the word holds such a byte, not where. The single steps below
			// move to it, so the byte order of the machine does not matter.
			if (((w | ((w - 0x0101010101010101ull) & ~w)) & HIGH) != 0)
				break;
			i += 8;
		}
		if (i == n)
			break;
		const unsigned char c = static_cast<unsigned char>(text[i]);
		if (c == 0)
			return i;
		if (c < 0x80) {
			++i;
			continue;
		}
		// the number of continuation bytes and the range of the first of them
		std::size_t count = 0;
		// Narrowing the first continuation byte makes decoding the code point unnecessary. E0
		// needs at least A0 and F0 at least 90, as smaller values would be overlong forms. C0 and
		// C1 could start only overlong forms and fall through to the final return.
		unsigned char low = 0x80, high = 0xBF;
		if (c >= 0xC2 && c <= 0xDF)
			count = 1;
		else if (c == 0xE0) {
			count = 2;
			low = 0xA0;
		}
		else if (c == 0xED) {
			count = 2;
			high = 0x9F;		// no surrogates
		}
		else if (c >= 0xE1 && c <= 0xEF)
			count = 2;
		else if (c == 0xF0) {
			count = 3;
			low = 0x90;
		}
		else if (c >= 0xF1 && c <= 0xF3)
			count = 3;
		else if (c == 0xF4) {
			count = 3;
			high = 0x8F;		// not above U+10FFFF
		}
		else
			return i;
		// The leading byte and its continuation bytes need count + 1 bytes. This test must come
		// before the loop, which reads them without looking at the end of the text.
		if (n - i <= count)
			return i;
		for (std::size_t k = 1; k <= count; ++k) {
			const unsigned char b = static_cast<unsigned char>(text[i + k]);
			const unsigned char lo = k == 1 ? low : 0x80;
			const unsigned char hi = k == 1 ? high : 0xBF;
			if (b < lo || b > hi)
				return i;
		}
		i += count + 1;
	}
	return std::string_view::npos;
}


std::string invalid_utf8_message(std::string_view text, const std::string & fileName, unsigned long long line) {
	const std::size_t invalid = first_invalid_utf8(text);
	// The comparison with npos has to come first, because it guards the access to the text. A zero
	// byte gets its own message even when no file name is known.
	if (invalid != std::string_view::npos && text[invalid] == '\0')
		return zero_byte_message(text, fileName, line);
	if (fileName.empty()) {
		if (line == 0)
			return "Invalid UTF-8 byte sequence.";
		return FormatString("Invalid UTF-8 byte sequence in line %1.").arg(line).str();
	}
	// a byte-order mark comes before the first zero byte
	if (zero_byte_encoding(text) != nullptr)
		return zero_byte_message(text, fileName, line);
	if (line == 0)
		return FormatString("Invalid UTF-8 byte sequence in file '%1'.").arg(fileName).str();
	return FormatString("Invalid UTF-8 byte sequence in file '%1', line %2: the file must be saved as UTF-8.")
		   .arg(fileName).arg(line).str();
}


std::string tolower_string(std::string text) {
	for (char & c : text)
		c = lowerC(c);
	return text;
}


std::string toupper_string(std::string text) {
	for (char & c : text)
		c = upperC(c);
	return text;
}


// *** Text replacement and line layout ***

std::string replace_string(const std::string & text, const std::string & search,
						   const std::string & replacement, StringReplaceKind kind)
{
	// Saves the search when nothing would change; this also covers the case where both texts are
	// empty.
	if (search == replacement)
		return text;
	std::string s(text);
	switch (kind) {
		case ReplaceAll : {
			// an empty search text would match between every two characters
			if (search.empty())
				return s;
			std::size_t pos = s.find(search);
			while (pos != std::string::npos) {
				s.replace(pos, search.size(), replacement);
				// The search goes on behind the inserted text. Replacing "a" by "aa" would
				// otherwise find its own result again and never end.
				pos = s.find(search, pos + replacement.size());
			}
		} break;
		case ReplaceFirst : {
			// An empty search text is found at 0, so the replacement is then put in front of the
			// text.
			const std::size_t pos = s.find(search);
			if (pos != std::string::npos)
				s.replace(pos, search.size(), replacement);
		} break;
		case ReplaceLast : {
			if (search.empty())
				return s;
			const std::size_t pos = s.rfind(search);
			if (pos != std::string::npos)
				s.replace(pos, search.size(), replacement);
		} break;
		default : ;
	}
	return s;
}


std::string delete_chars(const std::string & text, const std::string & characters) {
	std::string s;
	s.reserve(text.size());
	for (char c : text)
		if (characters.find(c) == std::string::npos)
			s += c;
	return s;
}


// Takes the text before the first c out of the string and drops c itself: "a;b" cut at ';' returns
// "a" and leaves "b". An empty return value has two meanings: either c was not found and the text
// is unchanged, or c was the first character and has been removed.
std::string read_until_char_cut(std::string & text, char c) {
	const std::size_t pos = text.find(c);
	if (pos == std::string::npos)
		return std::string();
	std::string head = text.substr(0, pos);
	text.erase(0, pos + 1);
	return head;
}


// Returns 0 on success and 1 when a bracket is missing, in which case the result keeps its old
// content. The closing bracket is searched for behind the opening one, so an earlier one does no
// harm, unlike in the forms with a default value.
int extractFromParenthesis(const std::string & text, std::string & result) {
	const std::size_t open = text.find('(');
	if (open == std::string::npos)
		return 1;
	const std::size_t close = text.find(')', open + 1);
	if (close == std::string::npos)
		return 1;
	result = text.substr(open + 1, close - open - 1);
	return 0;
}


std::string shorten_string(const std::string & text, unsigned int maxLength) {
	// A text up to three characters over the limit is returned whole, so the result may be longer
	// than maxLength. With a limit of 10, a text of 13 characters stays as it is and one of 14 is
	// cut to 10.
	if (text.size() <= static_cast<std::size_t>(maxLength) + 3)
		return text;
	// too short for an ellipsis: plain truncation
	if (maxLength < 3)
		return text.substr(0, maxLength);
	// The three dots take their share of the length first, and an odd remainder gives the extra
	// character to the head. A limit of 10 leaves 7: four characters in front, the dots, and three
	// at the end. The cut counts bytes, so it can fall inside a UTF-8 character.
	const double h = (static_cast<double>(maxLength) - 3) / 2;
	const std::size_t head = static_cast<std::size_t>(std::ceil(h));
	const std::size_t tail = static_cast<std::size_t>(std::floor(h));
	return text.substr(0, head) + "..." + text.substr(text.size() - tail);
}


void break_string(const std::string & text, std::vector<std::string> & lines, int maxLineLength) {
	std::list<std::string> tokens;
	std::string separators;
	// Tokens and separators run in step, which is why k is counted beside the loop. An empty token
	// between two separators is kept, so blank lines and double blanks survive the layout.
	explode(text, tokens, separators, " \n");
	lines.clear();
	// the width is compared as unsigned number, so a negative width never breaks
	const std::size_t width = static_cast<std::size_t>(static_cast<unsigned int>(maxLineLength));
	std::string line;
	std::size_t k = 0;
	for (const std::string & token : tokens) {
		// The one extra character is the blank that follows the token. With a width of 10, "alpha
		// " holds 6 characters and "beta" needs 4 + 6 + 1 = 11, so a new line begins. A token
		// longer than the width is not divided.
		if (width < token.size() + line.size() + 1) {
			lines.push_back(line);
			line.clear();
		}
		line += token;
		if (k < separators.size() && separators[k] == '\n') {
			lines.push_back(line);
			line.clear();
		}
		else {
			line += ' ';
		}
		++k;
	}
	// Added even when empty: a text ending with a newline therefore has an empty last line, which
	// parse_msg_string() must leave without a prefix.
	lines.push_back(line);
}


void parse_msg_string(const std::string & msg, std::string & prefix, std::vector<std::string> & lines,
					  int maxLineLength, bool prefixEveryLine)
{
	prefix.clear();
	std::string body = msg;
	if (!msg.empty() && msg[0] == '[') {
		const std::size_t close = msg.find(']', 1);
		if (close != std::string::npos) {
			const std::size_t start = msg.find_first_not_of(" \t", close + 1);
			// The prefix takes in the blanks behind the bracket, so prefix and body together are
			// the whole message. If nothing follows the bracket, the message has no prefix and all
			// of it is body.
			if (start != std::string::npos) {
				prefix = msg.substr(0, start);
				body = msg.substr(start);
			}
		}
	}
	int width = maxLineLength;
	if (!prefix.empty()) {
		const int plen = static_cast<int>(prefix.size());
		// Leaves room for the prefix and the two blanks put behind it, but never less than the
		// prefix length plus 20, so that a long prefix does not squeeze the text. A prefix of 6
		// characters gives 72 for a line length of 80, and 26 instead of 22 for one of 30.
		width = std::max(maxLineLength - plen - 2, plen + 20);
	}
	break_string(body, lines, width);
	if (prefixEveryLine && !prefix.empty()) {
		for (std::size_t i = 0; i < lines.size(); ++i) {
			if (i + 1 == lines.size() && lines[i].empty())
				continue;
			lines[i] = prefix + "  " + lines[i];
		}
	}
}


// The order of the pairs matters, since convertXml2Html() applies them one after the other to the
// whole text. The ampersand must come first, or those of the entities inserted later would be
// replaced again. The newline comes last, so the angle brackets of its replacement are not turned
// into entities. The table is made on the first call and lives until the program ends, so the
// reference stays valid.
const std::vector<std::pair<std::string, std::string> > & substitutionTable() {
	static const std::vector<std::pair<std::string, std::string> > TABLE = {
		{"&", "&amp;"},
		{"\"", "&quot;"},
		{"<", "&lt;"},
		{">", "&gt;"},
		{"\n", "<br>"}
	};
	return TABLE;
}


std::string convertXml2Html(const std::string & text) {
	std::string s(text);
	for (const std::pair<std::string, std::string> & sub : substitutionTable())
		s = replace_string(s, sub.first, sub.second, ReplaceAll);
	return s;
}

} // namespace KOR
