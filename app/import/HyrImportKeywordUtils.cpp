#include "HyrImportKeywordUtils.h"

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_StringUtils.h>

bool isKeywordLine(const std::string & trimmedLine, const std::string & keyword) {
	if (keyword.empty() || trimmedLine.compare(0, keyword.size(), keyword) != 0)
		return false;
	// a whole word: "NAME" is no keyword of the line "NAMES = x"
	if (trimmedLine.size() == keyword.size())
		return true;
	const char next = trimmedLine[keyword.size()];
	return next == '=' || next == ' ' || next == '\t';
}


std::string findKeywordLine(const std::vector<std::string> & lines, const std::string & keyword) {
	std::string found;
	for (const std::string & line : lines) {
		const std::string trimmed = KOR::trim_copy(line, " \t\r");
		if (!isKeywordLine(trimmed, keyword))
			continue;
		if (found.empty()) {
			found = trimmed;
			continue;
		}
		// the keyword stands once: which of two values was meant is not known
		throw KOR::Exception(KOR::FormatString("Keyword '%1' stands twice, in line '%2' and in line '%3'.")
							 .arg(keyword).arg(found).arg(trimmed), "[findKeywordLine]");
	}
	return found;
}


std::string keywordValue(const std::string & line) {
	std::string keyword;
	std::string value;
	KOR::extract_keyword(line, keyword, value);
	return value;
}


std::string findKeywordValue(const std::vector<std::string> & lines, const std::string & keyword) {
	return keywordValue(findKeywordLine(lines, keyword));
}


std::vector<std::string> valueWords(const std::string & value) {
	std::vector<std::string> tokens;
	KOR::explode(value, tokens, ' ', true);
	std::vector<std::string> words;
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
	KOR::checkParameterUnit(p, unit, "[setParameterFromText]", std::string(), "line '" + line + "'");
	para = p;
	return true;
}


void defineFlag(KOR::Flag & flag, const char * category, int index, bool state) {
	flag.m_name = HYGRION::KeywordList::Keyword(category, index);
	flag.m_state = state;
}


QString htmlEscaped(const std::string & utf8Text) {
	return QString::fromStdString(utf8Text).toHtmlEscaped();
}
