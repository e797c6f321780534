#include "HyrImportKeywordUtils.h"

#include <KOR_StringUtils.h>

std::string findKeywordLine(const std::vector<std::string> & lines, const std::string & keyword) {
	for (const std::string & line : lines) {
		const std::string trimmed = KOR::trim_copy(line, " \t\r");
		if (trimmed.compare(0, keyword.size(), keyword) == 0)
			return trimmed;
	}
	return std::string();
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


bool setParameterFromText(KOR::Parameter & para, const std::string & name, const std::string & text) {
	// a refused text may still have changed the value: set a copy
	KOR::Parameter p = para;
	if (!p.set(name, text))
		return false;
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


std::string latin9ToUtf8(const std::string & latin9Text) {
	std::string utf8;
	utf8.reserve(latin9Text.size() + latin9Text.size() / 2);
	for (const char c : latin9Text) {
		const unsigned char byte = static_cast<unsigned char>(c);
		unsigned int cp = byte;
		switch (byte) {
			case 0xA4: cp = 0x20AC; break;	// euro sign
			case 0xA6: cp = 0x0160; break;	// S caron
			case 0xA8: cp = 0x0161; break;	// s caron
			case 0xB4: cp = 0x017D; break;	// Z caron
			case 0xB8: cp = 0x017E; break;	// z caron
			case 0xBC: cp = 0x0152; break;	// OE
			case 0xBD: cp = 0x0153; break;	// oe
			case 0xBE: cp = 0x0178; break;	// Y diaeresis
			default: break;
		}
		if (cp < 0x80) {
			utf8.push_back(c);
		}
		else if (cp < 0x800) {
			utf8.push_back(static_cast<char>(0xC0 | (cp >> 6)));
			utf8.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
		}
		else {
			utf8.push_back(static_cast<char>(0xE0 | (cp >> 12)));
			utf8.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
			utf8.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
		}
	}
	return utf8;
}
