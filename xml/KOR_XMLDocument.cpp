#include "KOR_XMLDocument.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <utility>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>

#include "KOR_XMLPrinter.h"

namespace KOR {

namespace {

/*! Zero bytes behind the text handed to TinyXML: more than the longest step its parser takes
	over a character (four bytes of a UTF-8 sequence).
*/
const std::size_t ZERO_PADDING = 8;

/*! The whole file; false when it cannot be opened or read. */
bool readFileBytes(const std::string & fileName, std::string & content) {
	content.clear();
	std::FILE * f = std::fopen(fileName.c_str(), "rb");
	if (f == nullptr)
		return false;
	char chunk[65536];
	std::size_t n;
	while ((n = std::fread(chunk, 1, sizeof(chunk), f)) > 0)
		content.append(chunk, n);
	const bool ok = std::ferror(f) == 0;
	std::fclose(f);
	return ok;
}

/*! Carriage return and line feed, and a lone carriage return, become one line feed (as
	TinyXML's own file loader does before parsing).
*/
std::string normaliseLineEnds(const std::string & text) {
	std::string out;
	out.reserve(text.size());
	for (std::size_t i = 0; i < text.size(); ++i) {
		if (text[i] != '\r') {
			out += text[i];
			continue;
		}
		out += '\n';
		if (i + 1 < text.size() && text[i + 1] == '\n')
			++i;
	}
	return out;
}

/*! Offset of the first byte that does not begin a valid UTF-8 sequence (a truncated, overlong
	or surrogate sequence, a code point above U+10FFFF, a lone continuation byte) or is a zero
	byte (no character of XML, and the parser would take it for the end of the text); npos
	when the whole text is valid.
*/
std::size_t firstInvalidUTF8(const std::string & text) {
	const std::size_t n = text.size();
	std::size_t i = 0;
	while (i < n) {
		const unsigned char c = static_cast<unsigned char>(text[i]);
		if (c == 0)
			return i;
		if (c < 0x80) {
			++i;
			continue;
		}
		// the number of continuation bytes and the range of the first of them
		std::size_t count = 0;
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
	return std::string::npos;
}

/*! True for a control character that XML 1.0 does not allow, not even as a character
	reference: U+0001 to U+001F but tab, line feed and carriage return. (A zero byte is left to
	the parser.)
*/
bool forbiddenControl(unsigned long code) {
	return code >= 0x01 && code <= 0x1F && code != 0x09 && code != 0x0A && code != 0x0D;
}


/*! A control character removed from a text: its line and code. */
struct RemovedControl {
	unsigned int	line;
	unsigned long	code;
};


/*! The text without the control characters XML 1.0 does not allow, written as they are or as
	character references ("&#x1;", "&#01;"; inside CDATA sections a reference is plain text and
	stays); 'removed' receives each one with its line.
*/
std::string withoutForbiddenControls(const std::string & text, std::vector<RemovedControl> & removed) {
	std::string out;
	out.reserve(text.size());
	unsigned int line = 1;
	bool cdata = false;
	for (std::size_t i = 0; i < text.size(); ++i) {
		const char c = text[i];
		if (c == '\n')
			++line;
		if (!cdata && c == '<' && text.compare(i, 9, "<![CDATA[") == 0)
			cdata = true;
		else if (cdata && c == ']' && text.compare(i, 3, "]]>") == 0)
			cdata = false;
		if (forbiddenControl(static_cast<unsigned char>(c))) {
			removed.push_back(RemovedControl{line, static_cast<unsigned char>(c)});
			continue;
		}
		if (!cdata && c == '&' && i + 2 < text.size() && text[i + 1] == '#') {
			const bool hex = text[i + 2] == 'x';
			std::size_t j = i + (hex ? 3 : 2);
			unsigned long code = 0;
			std::size_t digits = 0;
			while (j < text.size() && digits < 8) {
				const char d = text[j];
				int v = -1;
				if (d >= '0' && d <= '9')
					v = d - '0';
				else if (hex && d >= 'a' && d <= 'f')
					v = d - 'a' + 10;
				else if (hex && d >= 'A' && d <= 'F')
					v = d - 'A' + 10;
				if (v < 0)
					break;
				code = code * (hex ? 16 : 10) + static_cast<unsigned long>(v);
				++digits;
				++j;
			}
			if (digits > 0 && j < text.size() && text[j] == ';' && forbiddenControl(code)) {
				removed.push_back(RemovedControl{line, code});
				i = j;
				continue;
			}
		}
		out += c;
	}
	return out;
}


/*! The line of the byte at 'offset', counted from 1. */
unsigned int lineOf(const std::string & text, std::size_t offset) {
	return 1 + static_cast<unsigned int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}


/*! The line where the text ends, counted from 1 (behind a final line feed the empty line that
	follows it), as the parser counts the place of an error at the end.
*/
unsigned int lastLineOf(const std::string & text) {
	return lineOf(text, text.size());
}


/*! Walks through a text the way TinyXML 2.6's parser will (its node recognition, element
	names, attributes with their quotes, entities, comments, CDATA sections, declarations and
	unknown nodes) without building anything, and counts the nesting of the elements.

	Only the texts TinyXML parses without error need to be followed exactly: where its parser
	fails it stops and goes no deeper, so the scan may stop there as well. Character classes
	are those of the "C" locale, as used throughout the suite. The text must be valid UTF-8
	(so that a multi-byte character never hides a delimiter) and ends at its first zero byte,
	as the parser's does.

	The scan stops at the first element deeper than XML_MAX_NESTING_DEPTH ('m_tooDeep'), so
	its own recursion is bounded too. It records the extent of every element directly below
	the first top-level element ('m_sections').
*/
class TinyXMLScan {
public:
	TinyXMLScan(const char * begin, const char * end) :
		m_end(std::find(begin, end, '\0')),
		m_begin(begin)
	{
	}

	/*! The document: nodes at the top level until the parser would stop. */
	void scanDocument() {
		const char * p = skipWhite(m_begin);
		while (p < m_end) {
			if (*p != '<') {
				m_stop = p;		// text outside the elements: the parser stops
				return;
			}
			const char * next = parseNode(p);
			if (next == nullptr) {
				m_stop = p;		// a node the parser fails on (with or without an error)
				return;
			}
			p = skipWhite(next);
		}
	}

	/*! Where the text ends for the parser: at its first zero byte. */
	const char * const	m_end;
	/*! The start tag of the first element beyond the nesting limit; null when there is none. */
	const char *		m_tooDeep = nullptr;
	/*! Where the parser stops before the end of the text at the top level: at text outside
		the elements or at a node it cannot read; null when it reads to the end.
	*/
	const char *		m_stop = nullptr;
	/*! Begin and end of each element directly below the first top-level element. */
	std::vector<std::pair<const char *, const char *> > m_sections;

private:
	/*! The byte at 'p', 0 at and behind the end (as the parser reads its terminating zero). */
	unsigned char at(const char * p) const {
		return p < m_end ? static_cast<unsigned char>(*p) : 0;
	}

	static bool isWhite(unsigned char c) {
		return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
	}

	/*! The parser's letters: ASCII letters and every byte from 127 up. */
	static bool isAlpha(unsigned char c) {
		return c >= 127 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
	}

	static bool isAlnum(unsigned char c) {
		return isAlpha(c) || (c >= '0' && c <= '9');
	}

	static unsigned char lower(unsigned char c) {
		return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
	}

	/*! True when the text at 'p' begins with 'tag'. */
	bool startsWith(const char * p, const char * tag, bool ignoreCase = false) const {
		for (; *tag != '\0'; ++tag, ++p) {
			const unsigned char c = at(p);
			if (c == 0)
				return false;
			const unsigned char t = static_cast<unsigned char>(*tag);
			if (ignoreCase ? lower(c) != lower(t) : c != t)
				return false;
		}
		return true;
	}

	/*! White space, and the byte-order mark and the two non-characters U+FFFE and U+FFFF,
		which the parser skips like white space.
	*/
	const char * skipWhite(const char * p) const {
		while (p < m_end) {
			if (at(p) == 0xEF && at(p + 1) == 0xBB && at(p + 2) == 0xBF) {
				p += 3;
				continue;
			}
			if (at(p) == 0xEF && at(p + 1) == 0xBF && (at(p + 2) == 0xBE || at(p + 2) == 0xBF)) {
				p += 3;
				continue;
			}
			if (!isWhite(at(p)))
				break;
			++p;
		}
		return p;
	}

	/*! Behind the name at 'p'; null when no name starts there. */
	const char * readName(const char * p) const {
		const unsigned char c = at(p);
		if (!(isAlpha(c) || c == '_'))
			return nullptr;
		while (p < m_end) {
			const unsigned char d = at(p);
			if (!(isAlnum(d) || d == '_' || d == '-' || d == '.' || d == ':'))
				break;
			++p;
		}
		return p;
	}

	/*! Behind the entity at 'p' (at '&'); null where the parser fails. A numeric reference
		ends at the first ';' and is accepted when the characters between the last '#' or 'x'
		and that ';' are digits.
	*/
	const char * readEntity(const char * p) const {
		if (at(p + 1) != '#' || at(p + 2) == 0)
			return p + 1;		// named entities consist of letters and ';' only
		const bool hex = at(p + 2) == 'x';
		const char * first = p + (hex ? 3 : 2);
		if (at(first) == 0)
			return nullptr;
		const char * semicolon = std::find(first, m_end, ';');
		if (semicolon == m_end)
			return nullptr;
		for (const char * q = semicolon - 1; *q != (hex ? 'x' : '#'); --q) {
			const unsigned char c = static_cast<unsigned char>(*q);
			const bool digit = (c >= '0' && c <= '9')
							   || (hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')));
			if (!digit)
				return nullptr;
		}
		return semicolon + 1;
	}

	/*! Behind the character at 'p': a whole UTF-8 sequence or an entity; null where the
		parser fails.
	*/
	const char * nextChar(const char * p) const {
		const unsigned char c = at(p);
		std::size_t length = 1;
		if (c >= 0xF0)
			length = 4;
		else if (c >= 0xE0)
			length = 3;
		else if (c >= 0xC0)
			length = 2;
		if (length == 1)
			return c == '&' ? readEntity(p) : p + 1;
		return std::min(p + length, m_end);
	}

	/*! Text up to and including 'endTag', character by character with entities; behind it,
		or null when the tag is missing or ends the text.
	*/
	const char * readText(const char * p, const char * endTag) const {
		while (p < m_end && !startsWith(p, endTag)) {
			p = nextChar(p);
			if (p == nullptr)
				return nullptr;
		}
		if (p >= m_end)
			return nullptr;
		p += std::strlen(endTag);
		return p < m_end ? p : nullptr;
	}

	/*! Bytes up to the first 'endTag' (no entities), behind it; the end when it is missing. */
	const char * skipTo(const char * p, const char * endTag) const {
		while (p < m_end && !startsWith(p, endTag))
			++p;
		return p < m_end ? p + std::strlen(endTag) : p;
	}

	/*! One attribute: name, '=', and a quoted or unquoted value. */
	const char * parseAttribute(const char * p) const {
		p = skipWhite(p);
		if (p >= m_end)
			return nullptr;
		p = readName(p);
		if (p == nullptr || p >= m_end)
			return nullptr;
		p = skipWhite(p);
		if (at(p) != '=')
			return nullptr;
		p = skipWhite(p + 1);
		if (p >= m_end)
			return nullptr;
		if (*p == '"')
			return readText(p + 1, "\"");
		if (*p == '\'')
			return readText(p + 1, "'");
		while (p < m_end && !isWhite(at(p)) && *p != '/' && *p != '>') {
			if (*p == '"' || *p == '\'')
				return nullptr;
			++p;
		}
		return p;
	}

	/*! "<?xml": until a '>' outside the values of its version, encoding and standalone
		attributes.
	*/
	const char * parseDeclaration(const char * p) const {
		p += 5;
		while (p != nullptr && p < m_end) {
			if (*p == '>')
				return p + 1;
			p = skipWhite(p);
			if (startsWith(p, "version", true) || startsWith(p, "encoding", true) || startsWith(p, "standalone", true)) {
				p = parseAttribute(p);
			}
			else {
				while (p < m_end && *p != '>' && !isWhite(at(p)))
					++p;
			}
		}
		return nullptr;
	}

	/*! The node at 'p' (a '<'), as the parser recognises it. */
	const char * parseNode(const char * p) {
		if (startsWith(p, "<?xml", true))
			return parseDeclaration(p);
		if (startsWith(p, "<!--"))
			return skipTo(p + 4, "-->");
		if (startsWith(p, "<![CDATA[")) {
			p = skipTo(p + 9, "]]>");
			return p < m_end ? p : nullptr;
		}
		if (startsWith(p, "<!"))
			return skipTo(p + 1, ">");
		if (isAlpha(at(p + 1)) || at(p + 1) == '_')
			return parseElement(p);
		return skipTo(p + 1, ">");	// unknown node
	}

	/*! The content of an element: text and nodes up to the "</" of its end tag. */
	const char * parseContent(const char * p) {
		p = skipWhite(p);
		while (p < m_end) {
			if (*p != '<') {
				p = readText(p, "<");
				if (p == nullptr)
					return nullptr;
				--p;	// back to the '<'
			}
			else {
				if (startsWith(p, "</"))
					return p;
				p = parseNode(p);
				if (p == nullptr)
					return nullptr;
			}
			p = skipWhite(p);
		}
		return p;
	}

	/*! An element: start tag, attributes, content and end tag. */
	const char * parseElement(const char * start) {
		const unsigned int level = m_depth + 1;
		if (level > XML_MAX_NESTING_DEPTH) {
			m_tooDeep = start;
			return nullptr;
		}
		if (level == 1)
			++m_topLevelElements;
		const bool section = level == 2 && m_topLevelElements == 1;

		const char * name = skipWhite(start + 1);
		const char * p = readName(name);
		if (p == nullptr || p >= m_end)
			return nullptr;
		const std::string endTag = "</" + std::string(name, p);

		while (p < m_end) {
			p = skipWhite(p);
			if (p >= m_end)
				return nullptr;
			if (*p == '/') {
				if (at(p + 1) != '>')
					return nullptr;
				p += 2;
				if (section)
					m_sections.emplace_back(start, p);
				return p;
			}
			if (*p == '>') {
				++m_depth;
				p = parseContent(p + 1);
				--m_depth;
				if (p == nullptr || p >= m_end || !startsWith(p, endTag.c_str()))
					return nullptr;
				p = skipWhite(p + endTag.size());
				if (at(p) != '>')
					return nullptr;
				++p;
				if (section)
					m_sections.emplace_back(start, p);
				return p;
			}
			p = parseAttribute(p);
			if (p == nullptr || p >= m_end)
				return nullptr;
		}
		return nullptr;
	}

	const char *	m_begin;
	/*! Number of elements open around the current position. */
	unsigned int	m_depth = 0;
	/*! Number of top-level elements met so far. */
	unsigned int	m_topLevelElements = 0;
};


[[noreturn]] void throwAt(const XMLErrorMessage & errorMessage, const char * functionId, unsigned int line,
						  const std::string & description)
{
	throw Exception(errorMessage(line, description), functionId);
}


/*! The message of a form with %1 the line and %2 the description. */
XMLErrorMessage messageOfForm(const std::string & errorForm) {
	return [errorForm](unsigned int line, const std::string & description) {
		return FormatString(errorForm).arg(line).arg(description).str();
	};
}


/*! Switches TinyXML's white-space condensing off, once for the process. Condensing (its
	default) drops the blanks at both ends of every text and turns each run of white space
	inside into one blank: a description of several lines would come back as one. The setting
	is process-wide and every document is parsed here, so it is made once, before the first
	parse, and never changed again.
*/
void keepTextsAsWritten() {
	static std::once_flag once;
	std::call_once(once, []() { TiXmlBase::SetCondenseWhiteSpace(false); });
}


/*! Drops the layout that follows a text among other nodes of its element. Between elements
	the white space that indents the file is no text, but a text followed by another node or by
	the end tag of an element with further children ("<Note>text" line feed, tabs, "<Child/>")
	takes up the line feed and the indentation of what follows when white space is kept as
	written. That layout, a line feed and nothing but blanks and tabs behind it, is cut off;
	what remains is the text as written, also its own line feeds (the printer writes those as
	character references). A text left empty is removed. Texts that are an element's only
	child are not touched.
*/
void dropLayoutAfterTexts(TiXmlNode * node) {
	TiXmlNode * child = node->FirstChild();
	const bool alone = child != nullptr && child->NextSibling() == nullptr;
	while (child != nullptr) {
		TiXmlNode * next = child->NextSibling();
		TiXmlText * text = child->ToText();
		if (text != nullptr && !alone && !text->CDATA()) {
			const std::string & value = text->ValueStr();
			const std::size_t lineFeed = value.rfind('\n');
			if (lineFeed != std::string::npos && value.find_first_not_of(" \t", lineFeed + 1) == std::string::npos) {
				if (lineFeed == 0)
					node->RemoveChild(child);
				else
					text->SetValue(value.substr(0, lineFeed));
			}
		}
		else if (child->ToElement() != nullptr) {
			dropLayoutAfterTexts(child);
		}
		child = next;
	}
}


/*! True when the document holds an element at the top level. */
bool hasElement(const TiXmlDocument & document) {
	return document.FirstChildElement() != nullptr;
}

} // namespace


void loadXMLDocument(TiXmlDocument & document, const std::string & fileName, const std::string & errorForm,
					 const char * functionId, std::vector<std::string> * sectionTexts)
{
	loadXMLDocument(document, fileName, messageOfForm(errorForm), functionId, sectionTexts);
}


void parseXMLDocument(TiXmlDocument & document, const std::string & content, const std::string & errorForm,
					  const char * functionId, std::vector<std::string> * sectionTexts)
{
	parseXMLDocument(document, content, messageOfForm(errorForm), functionId, sectionTexts);
}


namespace {

/*! parseXMLDocument() of the content of 'fileName' (empty: a text not read from a file). */
void parseXMLText(TiXmlDocument & document, const std::string & content, const XMLErrorMessage & errorMessage,
				  const char * functionId, std::vector<std::string> * sectionTexts, const std::string & fileName);

} // namespace


void loadXMLDocument(TiXmlDocument & document, const std::string & fileName, const XMLErrorMessage & errorMessage,
					 const char * functionId, std::vector<std::string> * sectionTexts)
{
	std::string content;
	if (!readFileBytes(fileName, content)) {
		document.Clear();
		throwAt(errorMessage, functionId, 0, "Failed to open file");
	}
	parseXMLText(document, content, errorMessage, functionId, sectionTexts, fileName);
}


void parseXMLDocument(TiXmlDocument & document, const std::string & content, const XMLErrorMessage & errorMessage,
					  const char * functionId, std::vector<std::string> * sectionTexts)
{
	parseXMLText(document, content, errorMessage, functionId, sectionTexts, std::string());
}


namespace {

void parseXMLText(TiXmlDocument & document, const std::string & content, const XMLErrorMessage & errorMessage,
				  const char * functionId, std::vector<std::string> * sectionTexts, const std::string & fileName)
{
	document.Clear();
	document.ClearError();
	if (sectionTexts != nullptr)
		sectionTexts->clear();

	// control characters XML does not allow (written by earlier versions) are removed with a
	// warning, so that such files still open and are saved without them
	std::vector<RemovedControl> removed;
	const std::string text = withoutForbiddenControls(normaliseLineEnds(content), removed);
	for (const RemovedControl & r : removed) {
		char code[8];
		std::snprintf(code, sizeof(code), "%04lX", r.code);
		const std::string where = fileName.empty() ? FormatString("Line %1").arg(r.line).str()
												   : FormatString("Line %1 of file '%2'").arg(r.line).arg(fileName).str();
		KOR_Message(FormatString("%1 holds the control character U+%2, which XML does not allow; it is removed.")
					.arg(where).arg(code), MSG_WARNING, functionId, -1);
	}
	const std::size_t invalid = firstInvalidUTF8(text);
	if (invalid != std::string::npos)
		throwAt(errorMessage, functionId, lineOf(text, invalid), "Invalid UTF-8 byte sequence.");

	std::string buffer = text;
	buffer.append(ZERO_PADDING, '\0');
	const char * const begin = buffer.data();
	const char * const end = begin + text.size();

	TinyXMLScan scan(begin, end);
	scan.scanDocument();
	if (scan.m_tooDeep != nullptr)
		throwAt(errorMessage, functionId, lineOf(text, static_cast<std::size_t>(scan.m_tooDeep - begin)), "Nesting too deep.");

	keepTextsAsWritten();
	document.Parse(begin, nullptr, TIXML_ENCODING_UTF8);
	if (document.Error()) {
		// no element at all (an empty file, or text in front of the first element): the
		// caller reports its missing root element
		if (document.ErrorId() == TiXmlBase::TIXML_ERROR_DOCUMENT_EMPTY) {
			document.Clear();
			document.ClearError();
			return;
		}
		// the parser gives no place when the text ends inside an element (a file cut short):
		// the error is then in the line where the text breaks off
		const unsigned int line = document.ErrorRow() > 0 ? static_cast<unsigned int>(document.ErrorRow())
														  : lastLineOf(text);
		const std::string description = document.ErrorDesc();
		document.Clear();
		throwAt(errorMessage, functionId, line, description);
	}
	for (TiXmlElement * e = document.FirstChildElement(); e != nullptr; e = e->NextSiblingElement())
		dropLayoutAfterTexts(e);
	// the readers name the file in their messages (KOR::xmlPlace); a text not read from a
	// file has no name
	document.SetValue(fileName);
	// the parser stops without error at text outside the elements (and at a declaration or
	// CDATA section it cannot read); behind the root element that would drop what follows
	if (scan.m_stop != nullptr && hasElement(document)) {
		document.Clear();
		throwAt(errorMessage, functionId, lineOf(text, static_cast<std::size_t>(scan.m_stop - begin)),
				"Text after the root element.");
	}

	if (sectionTexts == nullptr)
		return;
	const TiXmlElement * root = document.FirstChildElement();
	if (root == nullptr)
		return;
	std::vector<const TiXmlElement *> children;
	for (const TiXmlElement * c = root->FirstChildElement(); c != nullptr; c = c->NextSiblingElement())
		children.push_back(c);
	if (children.size() == scan.m_sections.size()) {
		for (const std::pair<const char *, const char *> & s : scan.m_sections)
			sectionTexts->emplace_back(s.first, s.second);
		return;
	}
	// the scan and the parser disagree (not expected): the elements in the printer's form
	for (const TiXmlElement * c : children) {
		std::string printed;
		printXML(c, 1, printed);
		sectionTexts->push_back(printed.substr(1));	// without the indentation of its own line
	}
}

} // namespace


const TiXmlElement * singleRootElement(const TiXmlDocument & document, const std::string & name) {
	const TiXmlElement * root = document.FirstChildElement();
	if (root == nullptr || root->ValueStr() != name || root->NextSiblingElement() != nullptr)
		return nullptr;
	return root;
}

} // namespace KOR
