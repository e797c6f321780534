/*
 * Finds keywords and their values in lines of text and keeps account of which lines of the file
 * have been read. Each line carries its number in the file, and the parts cut from a file share
 * one record with it, so a line used in a part also counts as used in the whole. The search
 * functions mark a line only once its content has been taken or noted as not understood. Lines
 * that do not come from ofFile() have no record, and marking them does nothing.
 */
#include "HyrImportKeywordUtils.h"

#include <utility>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_StringUtils.h>

// The size is read from m_lines after the move, so m_lines has to be initialised before m_numbers.
// The number 0 says that a line belongs to no file.
KeywordLines::KeywordLines(std::vector<std::string> lines) :
	m_lines(std::move(lines)),
	m_numbers(m_lines.size(), 0)
{
}


KeywordLines::KeywordLines(std::initializer_list<std::string> lines) :
	KeywordLines(std::vector<std::string>(lines))
{
}


KeywordLines KeywordLines::ofFile(std::vector<std::string> lines) {
	KeywordLines file(std::move(lines));
	// Numbers start at 1 because 0 is reserved; the flag of line n is therefore m_used[n - 1].
	for (std::size_t i = 0; i < file.m_numbers.size(); ++i)
		file.m_numbers[i] = i + 1;
	file.m_record = std::make_shared<Record>();
	file.m_record->m_used.assign(file.m_lines.size(), 0);
	return file;
}


// Can be const because only the shared record changes, not the lines. Copies and parts see the
// mark at once.
void KeywordLines::use(std::size_t i) const {
	if (m_record != nullptr && m_numbers[i] > 0)
		m_record->m_used[m_numbers[i] - 1] = 1;
}


void KeywordLines::useAll() const {
	for (std::size_t i = 0; i < m_lines.size(); ++i)
		use(i);
}


bool KeywordLines::isUsed(std::size_t i) const {
	return m_record != nullptr && m_numbers[i] > 0 && m_record->m_used[m_numbers[i] - 1] != 0;
}


// The line also counts as used, so it is reported by its known words and not as unread. A second
// call for the same line replaces the words.
void KeywordLines::notUnderstood(std::size_t i, const std::string & known) const {
	use(i);
	if (m_record != nullptr && m_numbers[i] > 0)
		m_record->m_notUnderstood[m_numbers[i]] = known;
}


// An empty result means that nothing was noted for the line, or that it was noted with an empty
// list of words.
std::string KeywordLines::knownWordsOf(std::size_t i) const {
	if (m_record == nullptr || m_numbers[i] == 0)
		return std::string();
	const auto it = m_record->m_notUnderstood.find(m_numbers[i]);
	return it == m_record->m_notUnderstood.end() ? std::string() : it->second;
}


std::vector<KeywordLines> KeywordLines::sections(const std::vector<std::string> & titles,
												 const std::string & commentChars) const
{
	std::vector<std::vector<std::string> > texts;
	std::vector<std::vector<std::size_t> > indices;
	KOR::explode_sections(m_lines, titles, texts, commentChars, indices);
	// Lines that fall into no section are marked here, as no part is left that could read them.
	// Those inside a section stay open until its reader uses them.
	useAllBut(indices);
	std::vector<KeywordLines> parts;
	for (const std::vector<std::size_t> & i : indices)
		parts.push_back(selected(i));
	return parts;
}


std::vector<KeywordLines> KeywordLines::blocks(const std::string & title) const {
	std::vector<std::vector<std::string> > texts;
	std::vector<std::vector<std::size_t> > indices;
	KOR::explode_section(m_lines, title, texts, indices);
	useAllBut(indices);
	std::vector<KeywordLines> parts;
	for (const std::vector<std::size_t> & i : indices)
		parts.push_back(selected(i));
	return parts;
}


KeywordLines KeywordLines::selected(const std::vector<std::size_t> & indices) const {
	KeywordLines part;
	part.m_record = m_record;
	for (std::size_t i : indices) {
		part.m_lines.push_back(m_lines[i]);
		part.m_numbers.push_back(m_numbers[i]);
	}
	return part;
}


void KeywordLines::useAllBut(const std::vector<std::vector<std::size_t> > & parts) const {
	std::vector<char> inPart(m_lines.size(), 0);
	for (const std::vector<std::size_t> & part : parts)
		for (std::size_t i : part)
			inPart[i] = 1;
	for (std::size_t i = 0; i < m_lines.size(); ++i)
		if (inPart[i] == 0)
			use(i);
}


// Expects a line without leading blanks and respects case. A line shorter than the keyword
// compares as unequal and is refused.
bool isKeywordLine(const std::string & trimmedLine, const std::string & keyword) {
	if (keyword.empty() || trimmedLine.compare(0, keyword.size(), keyword) != 0)
		return false;
	// a whole word: "NAME" is no keyword of the line "NAMES = x"
	if (trimmedLine.size() == keyword.size())
		return true;
	const char next = trimmedLine[keyword.size()];
	return next == '=' || next == ' ' || next == '\t';
}


// Returns lines.size() when the keyword is absent. The search goes on after a hit in order to
// notice a second one. Nothing is marked here, since only the caller knows whether it can use the
// value.
std::size_t findKeywordIndex(const KeywordLines & lines, const std::string & keyword) {
	std::size_t found = lines.size();
	for (std::size_t i = 0; i < lines.size(); ++i) {
		const std::string trimmed = KOR::trim_copy(lines[i], " \t\r");
		if (!isKeywordLine(trimmed, keyword))
			continue;
		if (found == lines.size()) {
			found = i;
			continue;
		}
		// the keyword stands once: which of two values was meant is not known
		throw KOR::Exception(KOR::FormatString("Keyword '%1' stands twice, in line '%2' and in line '%3'.")
							 .arg(keyword).arg(KOR::trim_copy(lines[found], " \t\r")).arg(trimmed), "[findKeywordLine]");
	}
	return found;
}


std::string findKeywordLine(const KeywordLines & lines, const std::string & keyword) {
	const std::size_t i = findKeywordIndex(lines, keyword);
	if (i == lines.size())
		return std::string();
	// The line counts as read whatever its value is, which also holds for findKeywordValue().
	lines.use(i);
	return KOR::trim_copy(lines[i], " \t\r");
}


std::string keywordValue(const std::string & line) {
	std::string keyword;
	std::string value;
	KOR::extract_keyword(line, keyword, value);
	return value;
}


std::string findKeywordValue(const KeywordLines & lines, const std::string & keyword) {
	return keywordValue(findKeywordLine(lines, keyword));
}


std::string findKeywordWord(const KeywordLines & lines, const std::string & keyword,
							const std::vector<std::string> & words, bool anyCase)
{
	const std::size_t i = findKeywordIndex(lines, keyword);
	if (i == lines.size())
		return std::string();
	const std::string value = keywordValue(KOR::trim_copy(lines[i], " \t\r"));
	for (const std::string & word : words) {
		// The word is returned in the spelling of the list, so callers can compare it exactly even
		// when anyCase is set.
		if (anyCase ? KOR::string_nocase_compare(value, word) : value == word) {
			lines.use(i);
			return word;
		}
	}
	// The value matches no word: the line is noted together with the accepted ones, joined as "a,
	// b". The caller gets the same empty string as for an absent keyword; knownWordsOf() tells the
	// two apart.
	std::string known;
	for (const std::string & word : words)
		known += (known.empty() ? "" : ", ") + word;
	lines.notUnderstood(i, known);
	return std::string();
}


std::vector<std::string> valueWords(const std::string & value) {
	std::vector<std::string> tokens;
	KOR::explode(value, tokens, ' ', true);
	std::vector<std::string> words;
	// Several blanks in a row may leave empty tokens; without them "a  b" gives just "a" and "b".
	for (const std::string & t : tokens)
		if (!t.empty())
			words.push_back(t);
	return words;
}


bool setParameterFromText(KOR::Parameter & para, const std::string & name, const std::string & text,
						  const std::string & unit, const std::string & line)
{
	// a refused text may still have changed the value: set a copy
	KOR::Parameter p = para;
	if (!p.set(name, text))
		return false;
	// The unit is checked on the copy before it is assigned, so an exception from the check leaves
	// para as it was.
	KOR::checkParameterUnit(p, unit, "[setParameterFromText]", std::string(), "line '" + line + "'");
	para = p;
	return true;
}


bool setParameterFromLine(KOR::Parameter & para, const std::string & name, const KeywordLines & lines,
						  const std::string & keyword, const std::string & unit)
{
	const std::size_t i = findKeywordIndex(lines, keyword);
	if (i == lines.size())
		return false;
	const std::string line = KOR::trim_copy(lines[i], " \t\r");
	const std::string value = keywordValue(line);
	// An absent keyword, an empty value and a refused text all give false. In the last two cases
	// the line is not marked, so it can still be found as unread.
	if (value.empty() || !setParameterFromText(para, name, value, unit, line))
		return false;
	lines.use(i);
	return true;
}


void defineFlag(KOR::Flag & flag, const char * category, int index, bool state) {
	// The flag takes its name from the keyword list, so category and index must denote an entry
	// there.
	flag.m_name = HYGRION::KeywordList::Keyword(category, index);
	flag.m_state = state;
}


QString htmlEscaped(const std::string & utf8Text) {
	// The bytes are read as UTF-8 first, so that escaping works on whole characters.
	return QString::fromStdString(utf8Text).toHtmlEscaped();
}
