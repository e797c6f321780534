/*
 * Splits database text into lines and words and reads numbers from it, with messages that name the
 * place of a refused word. TextWords walks a text and counts its lines, readWord() takes one word
 * from it and converts it, and readLineNumbers() and checkDissociationCounts() repeat that over a
 * line or a string. Messages are appended to the caller's error text, while a number that is
 * merely absent shows in the result alone.
 */
#include "salt_types.h"

#include <type_traits>

#include <KOR_NumberText.h>
#include <KOR_StringUtils.h>

namespace SALT_LIB {

std::vector<std::string> splitLines(const std::string & text) {
	std::vector<std::string> lines;
	std::size_t pos = 0;
	while (pos < text.size()) {
		std::size_t end = text.find('\n', pos);
		if (end == std::string::npos)
			end = text.size();
		lines.push_back(text.substr(pos, end - pos));
		// For a last piece without line feed this steps past the end, which the loop test catches;
		// "a\n\nb" gives "a", "" and "b".
		pos = end + 1;
	}
	return lines;
}


bool isBlankLine(const std::string & line) {
	// A carriage return is not in the set, so a line that splitLines() left as "\r" does not count
	// as blank.
	return line.find_first_not_of(" \t") == std::string::npos;
}


bool readEntryHead(const std::vector<std::string> & lines, std::size_t & next, const char * funcId,
				   std::string & name, std::string & dissociation, std::string & errText)
{
	next = 0;
	const std::string first = lines.empty() ? std::string() : lines[next++];
	const std::size_t keyPos = first.find(ID_ENTITY);
	if (keyPos == std::string::npos) {
		errText += funcId + ("  Expected keyword '" + std::string(ID_ENTITY) + "' in line '" + first + "'.\n");
		return false;
	}
	// The keyword may stand anywhere in the line; text before it is ignored. The name is set
	// before the second line is tested, so that the message below can give it.
	name = KOR::trim_copy(first.substr(keyPos + std::string(ID_ENTITY).size()), " \t\r");
	if (next >= lines.size()) {
		errText += funcId + ("  Missing dissociation information in entry '" + name + "'.\n");
		return false;
	}
	dissociation = KOR::trim_copy(lines[next++], " \t\r");
	return true;
}


std::vector<std::pair<int, std::string> > dissociationPairs(const std::string & text) {
	std::vector<std::pair<int, std::string> > pairs;
	TextWords words(text);
	std::string countWord, id;
	int count = 0;
	// The order of the tests matters: an ID is taken only after a valid count, and a pair is
	// stored only when complete, so "1 Na 2" gives one pair.
	while (words.next(countWord) && KOR::readWholeNumber(countWord, count) == KOR::NT_Ok && words.next(id))
		pairs.emplace_back(count, id);
	return pairs;
}


std::string TextPlace::line(std::size_t lineIndex) const {
	if (lineIndex < m_lineNumbers.size())
		return "line " + std::to_string(m_lineNumbers[lineIndex]) + " of '" + m_fileName + "'";
	return "line " + std::to_string(lineIndex + 1) + " of the entry";
}


TextPlace TextPlace::from(std::size_t firstLine) const {
	TextPlace place;
	place.m_fileName = m_fileName;
	if (firstLine < m_lineNumbers.size())
		place.m_lineNumbers.assign(m_lineNumbers.begin() + static_cast<std::ptrdiff_t>(firstLine), m_lineNumbers.end());
	return place;
}


bool TextWords::next(std::string & word) {
	while (m_pos < m_text.size() && KOR::isNumberBlank(m_text[m_pos])) {
		// Line feeds are counted on the way to a word, not behind it, so lineIndex() still names
		// the word's own line after it was read.
		if (m_text[m_pos] == '\n')
			++m_lineIndex;
		++m_pos;
	}
	if (m_pos == m_text.size())
		return false;
	const std::size_t begin = m_pos;
	while (m_pos < m_text.size() && !KOR::isNumberBlank(m_text[m_pos]))
		++m_pos;
	word.assign(m_text, begin, m_pos - begin);
	return true;
}


namespace {

/*! readNumberWord() for a double or a whole number type. */
template <typename T>
WordRead readWord(TextWords & words, T & value, const char * funcId, const std::string & subject,
				  const TextPlace & place, std::string & errText)
{
	std::string word;
	if (!words.next(word))
		return WR_Missing;
	KOR::NumberTextStatus status;
	if constexpr (std::is_floating_point_v<T>)
		status = KOR::readNumber(word, value);
	else
		status = KOR::readWholeNumber(word, value);
	if (status == KOR::NT_Ok)
		return WR_Read;
	const bool whole = !std::is_floating_point_v<T>;
	errText += funcId + ("  " + KOR::numberTextMessage(status, word, subject, place.line(words.lineIndex()), whole,
													   whole ? KOR::wholeNumberRange<int>() : std::string()) + "\n");
	return WR_Refused;
}

} // namespace


WordRead readNumberWord(TextWords & words, double & value, const char * funcId, const std::string & subject,
						const TextPlace & place, std::string & errText)
{
	return readWord(words, value, funcId, subject, place, errText);
}


WordRead readNumberWord(TextWords & words, int & value, const char * funcId, const std::string & subject,
						const TextPlace & place, std::string & errText)
{
	return readWord(words, value, funcId, subject, place, errText);
}


bool readLineNumbers(const std::vector<std::string> & lines, std::size_t lineIndex, double * const values[],
					 std::size_t count, const char * funcId, const std::string & subject, const TextPlace & place,
					 std::string & errText)
{
	static const std::string NO_LINE;
	TextWords words(lineIndex < lines.size() ? lines[lineIndex] : NO_LINE, lineIndex);
	for (std::size_t i = 0; i < count; ++i)
		if (readNumberWord(words, *values[i], funcId, subject, place, errText) != WR_Read)
			return false;
	return true;
}


bool checkDissociationCounts(const std::string & dissociation, const char * funcId, const std::string & subject,
							 const TextPlace & place, std::size_t lineIndex, std::string & errText)
{
	TextWords words(dissociation, lineIndex);
	std::string id;
	for (;;) {
		int count = 0;
		const WordRead res = readNumberWord(words, count, funcId, subject, place, errText);
		if (res == WR_Refused)
			return false;
		// Only the counts are judged: in "1 Na 2.5 Cl" the ID is stepped over and 2.5 is refused.
		if (res == WR_Missing || !words.next(id))
			return true;
	}
}

} // namespace SALT_LIB
