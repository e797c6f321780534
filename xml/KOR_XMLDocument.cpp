#include "KOR_XMLDocument.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <utility>

#include <sys/stat.h>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_StringUtils.h>

#include "KOR_XMLPrinter.h"

namespace KOR {

namespace {

/*! Zero bytes behind the text handed to TinyXML: more than the longest step its parser takes
	over a character (four bytes of a UTF-8 sequence).
*/
const std::size_t ZERO_PADDING = 8;

/*! Texts longer than this (an element holding nothing else) do not pass through the parser:
	it builds a text character by character, in a string that doubles its room as it grows, so
	that such a text would take up to three times its size beside the file. They are cut out
	of the file's bytes before parsing and put into the document afterwards as they are.
*/
const std::size_t LONG_TEXT_BYTES = std::size_t(1) << 20;

/*! Marks the place of a long text for the parser: a character the loader has removed from
	every text before (a control character XML does not allow), the number of the text and the
	character again.
*/
const char LONG_TEXT_MARK = '\x1B';

/*! Stands for a '>' inside a processing instruction while the parser reads it (it would end
	the instruction there): a control character the loader has removed from every text before.
*/
const char INSTRUCTION_BRACKET_MARK = '\x1C';

/*! The whole file, in a string with room for the zero padding behind it (one allocation for a
	regular file: its size is known before it is read); false when it cannot be opened or read.
*/
bool readFileBytes(const std::string & fileName, std::string & content) {
	content.clear();
	std::FILE * f = std::fopen(fileName.c_str(), "rb");
	if (f == nullptr)
		return false;
	struct stat info;
	if (::fstat(::fileno(f), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0)
		content.reserve(static_cast<std::size_t>(info.st_size) + ZERO_PADDING);
	char chunk[65536];
	std::size_t n;
	while ((n = std::fread(chunk, 1, sizeof(chunk), f)) > 0)
		content.append(chunk, n);
	const bool ok = std::ferror(f) == 0;
	std::fclose(f);
	return ok;
}

/*! Carriage return and line feed, and a lone carriage return, become one line feed (as
	TinyXML's own file loader does before parsing); in place, as the text only shrinks.
*/
void normaliseLineEnds(std::string & text) {
	const std::size_t n = text.size();
	std::size_t w = text.find('\r');
	if (w == std::string::npos)
		return;
	for (std::size_t i = w; i < n; ++i) {
		if (text[i] != '\r') {
			text[w++] = text[i];
			continue;
		}
		text[w++] = '\n';
		if (i + 1 < n && text[i + 1] == '\n')
			++i;
	}
	text.resize(w);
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


/*! Where in the markup the parser stands, as far as character references are concerned: it
	decodes them in texts and in quoted attribute values only; comments, CDATA sections,
	processing instructions and the other nodes it does not know ("<!DOCTYPE ...>") it takes
	as written, up to their end.
*/
enum class MarkupPlace {
	Text,			// text of an element, or between the nodes at the top level
	Open,			// behind a '<', before the kind of node is known
	Tag,			// in a start tag or in the XML declaration, outside the values
	Value,			// in a quoted value of a start tag or of the declaration
	Comment,		// "<!--" up to "-->"
	CData,			// "<![CDATA[" up to "]]>"
	Other			// an end tag, a processing instruction, "<!..." up to the next '>'
};


/*! True when 'text' begins with (or is all of) 'prefix'; letter case counts unless told
	otherwise.
*/
bool beginsLike(const char * text, std::size_t size, const char * prefix, bool ignoreCase) {
	for (std::size_t k = 0; k < size; ++k, ++prefix) {
		if (*prefix == '\0')
			return true;
		char c = text[k];
		if (ignoreCase && c >= 'A' && c <= 'Z')
			c = static_cast<char>(c - 'A' + 'a');
		if (c != *prefix)
			return false;
	}
	return true;
}


/*! The code of the numeric character reference that ends in the ';' at 'semicolon', for the
	reference that begins with "&#" at 'ampersand', computed as the parser computes it: from
	the ';' back to the last 'x' (hexadecimal, when an 'x' follows the '#') or '#', each digit
	times its power of the base in 32 bits, which wrap (so that "&#x100000002;" gives 2), summed
	in 64 bits. False when something else than a digit stands there (the parser fails on it).
*/
bool referenceCode(const char * ampersand, const char * semicolon, unsigned long & code) {
	const bool hex = ampersand[2] == 'x';
	const char stop = hex ? 'x' : '#';
	std::uint64_t sum = 0;
	std::uint32_t power = 1;
	for (const char * q = semicolon - 1; *q != stop; --q) {
		const char d = *q;
		std::uint32_t v;
		if (d >= '0' && d <= '9')
			v = static_cast<std::uint32_t>(d - '0');
		else if (hex && d >= 'a' && d <= 'f')
			v = static_cast<std::uint32_t>(d - 'a' + 10);
		else if (hex && d >= 'A' && d <= 'F')
			v = static_cast<std::uint32_t>(d - 'A' + 10);
		else
			return false;
		sum += static_cast<std::uint32_t>(power * v);
		power *= hex ? 16u : 10u;
	}
	code = static_cast<unsigned long>(std::min<std::uint64_t>(sum, 0xFFFFFFFFul));
	return true;
}


/*! Removes from the text, in place, the control characters XML 1.0 does not allow: written as
	they are, everywhere, and written as character references ("&#x1;", "&#01;") where the parser
	reads references, in texts and quoted attribute values; in comments, CDATA sections and
	processing instructions a reference is plain text and stays as written. 'removed' receives
	each one with its line.

	What is kept moves to the front of the text, and every decision is taken on the kept text,
	which is what the parser will read: a reference that only comes together when a control
	character inside it is removed ("&#2", form feed, ";") is seen as such, and so is a comment
	whose "-->" does. A reference runs, as for the parser, from "&#" to the first ';' behind it,
	whatever stands between.
*/
void removeForbiddenControls(std::string & text, std::vector<RemovedControl> & removed) {
	std::size_t w = 0;				// the kept text is text[0, w); behind it the text is still unread
	unsigned int line = 1;
	MarkupPlace place = MarkupPlace::Text;
	char quote = '"';
	std::size_t open = 0;			// the '<' of the node being recognised
	std::size_t content = 0;		// where the text of a comment or CDATA section begins
	std::size_t ampersand = std::string::npos;	// a '&' just kept in a text or value
	bool reference = false;			// between "&#" and its ';'
	unsigned int referenceLine = 0;
	for (std::size_t i = 0; i < text.size(); ++i) {
		const char c = text[i];
		if (c == '\n')
			++line;
		if (forbiddenControl(static_cast<unsigned char>(c))) {
			removed.push_back(RemovedControl{line, static_cast<unsigned char>(c)});
			continue;
		}
		text[w++] = c;
		const char * const kept = text.data();

		if (place == MarkupPlace::Text || place == MarkupPlace::Value) {
			if (reference) {
				if (c != ';')
					continue;
				reference = false;
				unsigned long code = 0;
				if (referenceCode(kept + ampersand, kept + w - 1, code) && forbiddenControl(code)) {
					removed.push_back(RemovedControl{referenceLine, code});
					w = ampersand;
				}
				ampersand = std::string::npos;
				continue;
			}
			if (ampersand != std::string::npos && ampersand + 2 == w && c == '#') {
				reference = true;
				continue;
			}
			ampersand = std::string::npos;
			if (c == '&') {
				ampersand = w - 1;
				referenceLine = line;
			}
			else if (place == MarkupPlace::Text && c == '<') {
				place = MarkupPlace::Open;
				open = w - 1;
			}
			else if (place == MarkupPlace::Value && c == quote) {
				place = MarkupPlace::Tag;
			}
			continue;
		}

		switch (place) {
			case MarkupPlace::Open : {
				// the parser's order: declaration, comment, CDATA section, other "<!" nodes,
				// elements (a letter, '_' or a byte of a multi-byte character), the rest
				const char * const node = kept + open;
				const std::size_t n = w - open;
				if (beginsLike(node, n, "<?xml", true)) {
					if (n == 5)
						place = MarkupPlace::Tag;
				}
				else if (beginsLike(node, n, "<!--", false) || beginsLike(node, n, "<![CDATA[", false)) {
					if (n == 4 && node[2] == '-')
						place = MarkupPlace::Comment;
					else if (n == 9)
						place = MarkupPlace::CData;
					if (place != MarkupPlace::Open)
						content = w;
				}
				else if (node[1] != '!' && node[1] != '?'
						 && ((node[1] >= 'a' && node[1] <= 'z') || (node[1] >= 'A' && node[1] <= 'Z')
							 || node[1] == '_' || static_cast<unsigned char>(node[1]) >= 127))
				{
					place = MarkupPlace::Tag;
				}
				else {
					place = c == '>' ? MarkupPlace::Text : MarkupPlace::Other;
				}
				break;
			}
			case MarkupPlace::Tag :
				if (c == '"' || c == '\'') {
					place = MarkupPlace::Value;
					quote = c;
				}
				else if (c == '>') {
					place = MarkupPlace::Text;
				}
				break;
			case MarkupPlace::Comment :
				if (c == '>' && w >= content + 3 && kept[w - 2] == '-' && kept[w - 3] == '-')
					place = MarkupPlace::Text;
				break;
			case MarkupPlace::CData :
				if (c == '>' && w >= content + 3 && kept[w - 2] == ']' && kept[w - 3] == ']')
					place = MarkupPlace::Text;
				break;
			case MarkupPlace::Other :
				if (c == '>')
					place = MarkupPlace::Text;
				break;
			default :
				break;
		}
	}
	text.resize(w);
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
	/*! Begin and end of the text of every element whose whole content is one text of more
		than LONG_TEXT_BYTES bytes without markup and without entities, in document order.
	*/
	std::vector<std::pair<const char *, const char *> > m_longTexts;
	/*! Every '>' inside a processing instruction (other than the declaration) before the "?>"
		that ends it, in document order: where the parser, which ends an instruction at its
		first '>', reads it whole once they are marked (INSTRUCTION_BRACKET_MARK).
	*/
	std::vector<const char *> m_instructionBrackets;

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
		if (startsWith(p, "<?")) {
			// a processing instruction ends at "?>", but the parser ends it at its first '>':
			// those before its end are marked, so that it reads the instruction whole. One
			// without its "?>" before the next markup (a '<') is left as the parser reads it: its
			// "?>" may be another instruction's, far behind
			const char * end = p + 2;
			while (end < m_end && *end != '<' && !startsWith(end, "?>"))
				++end;
			if (end < m_end && *end != '<') {
				for (const char * q = p + 2; q < end; ++q)
					if (*q == '>')
						m_instructionBrackets.push_back(q);
				return end + 2;
			}
		}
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
				const char * const content = p + 1;
				++m_depth;
				p = parseContent(content);
				--m_depth;
				if (p == nullptr || p >= m_end || !startsWith(p, endTag.c_str()))
					return nullptr;
				noteLongText(content, p);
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

	/*! Records the content [first, last) of an element when it is a long text that the parser
		would take as it stands: no markup, no entity, not only white space.
	*/
	void noteLongText(const char * first, const char * last) {
		if (static_cast<std::size_t>(last - first) <= LONG_TEXT_BYTES)
			return;
		if (std::find(first, last, '<') != last || std::find(first, last, '&') != last)
			return;
		if (std::find_if(first, last, [](char c) { return !isWhite(static_cast<unsigned char>(c)); }) == last)
			return;
		// its mark (a few characters and its line feeds) must be shorter than the text
		if (static_cast<std::size_t>(last - first - std::count(first, last, '\n')) < 32)
			return;
		m_longTexts.emplace_back(first, last);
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


/*! A text node that takes over the characters of a string (TinyXML copies every text it is
	given).
*/
class TakenText : public TiXmlText {
public:
	explicit TakenText(std::string & text) : TiXmlText("") { value.swap(text); }
};


/*! Cuts the long texts out of 'text' (the file's bytes and the zero padding behind them), in
	place: each one moves into 'taken', in order, and leaves its mark, "\x1B<n>\x1B", followed
	by as many line feeds as it held, so that the lines the parser counts stay the lines of
	the file.
*/
void cutLongTexts(std::string & text, const std::vector<std::pair<const char *, const char *> > & longTexts,
				  std::vector<std::string> & taken)
{
	// what is kept moves to the front; the writing position never passes the reading one, as a
	// mark is shorter than its text (noteLongText())
	char * const base = &text[0];
	std::size_t w = 0;
	std::size_t r = 0;
	for (const std::pair<const char *, const char *> & t : longTexts) {
		const std::size_t first = static_cast<std::size_t>(t.first - base);
		const std::size_t last = static_cast<std::size_t>(t.second - base);
		taken.emplace_back(t.first, t.second);
		std::memmove(base + w, base + r, first - r);
		w += first - r;
		std::string mark = LONG_TEXT_MARK + std::to_string(taken.size() - 1) + LONG_TEXT_MARK;
		mark.append(static_cast<std::size_t>(std::count(taken.back().begin(), taken.back().end(), '\n')), '\n');
		std::memcpy(base + w, mark.data(), mark.size());
		w += mark.size();
		r = last;
	}
	std::memmove(base + w, base + r, text.size() - r);
	w += text.size() - r;
	text.resize(w);
}


/*! Puts the long texts back in place of their marks (each the only child of its element). */
void restoreLongTexts(TiXmlNode * node, std::vector<std::string> & taken) {
	for (TiXmlNode * child = node->FirstChild(); child != nullptr; child = child->NextSibling()) {
		TiXmlText * t = child->ToText();
		if (t == nullptr) {
			if (child->ToElement() != nullptr)
				restoreLongTexts(child, taken);
			continue;
		}
		const std::string & v = t->ValueStr();
		if (v.empty() || v[0] != LONG_TEXT_MARK || node->FirstChild() != node->LastChild())
			continue;
		const std::size_t n = static_cast<std::size_t>(std::strtoul(v.c_str() + 1, nullptr, 10));
		if (n >= taken.size())
			continue;
		node->RemoveChild(t);
		node->LinkEndChild(new TakenText(taken[n]));
		return;
	}
}


/*! Puts back the '>' of the processing instructions below 'node' (INSTRUCTION_BRACKET_MARK). */
void restoreInstructionBrackets(TiXmlNode * node) {
	for (TiXmlNode * child = node->FirstChild(); child != nullptr; child = child->NextSibling()) {
		if (TiXmlUnknown * unknown = child->ToUnknown()) {
			std::string value = unknown->ValueStr();
			if (value.find(INSTRUCTION_BRACKET_MARK) != std::string::npos) {
				std::replace(value.begin(), value.end(), INSTRUCTION_BRACKET_MARK, '>');
				unknown->SetValue(value);
			}
		}
		else if (child->ToElement() != nullptr) {
			restoreInstructionBrackets(child);
		}
	}
}


/*! The name of the element whose start tag begins at 'start' (at its '<'). */
std::string elementName(const char * start) {
	const char * p = start + 1;
	while (*p == ' ' || *p == '\t' || *p == '\n')
		++p;
	const char * e = p;
	while (*e != '\0' && *e != ' ' && *e != '\t' && *e != '\n' && *e != '/' && *e != '>')
		++e;
	return std::string(p, e);
}

} // namespace


void loadXMLDocument(TiXmlDocument & document, const std::string & fileName, const std::string & errorForm,
					 const char * functionId, std::vector<std::string> * sectionTexts, const SectionFilter & keepSection)
{
	loadXMLDocument(document, fileName, messageOfForm(errorForm), functionId, sectionTexts, keepSection);
}


void parseXMLDocument(TiXmlDocument & document, const std::string & content, const std::string & errorForm,
					  const char * functionId, std::vector<std::string> * sectionTexts, const SectionFilter & keepSection)
{
	parseXMLDocument(document, content, messageOfForm(errorForm), functionId, sectionTexts, keepSection);
}


namespace {

/*! parseXMLDocument() of the bytes 'text' of 'fileName' (empty: a text not read from a file),
	which it changes: the checks and the parser work on it in place, so that a large file is in
	memory once beside its document.
*/
void parseXMLText(TiXmlDocument & document, std::string & text, const XMLErrorMessage & errorMessage,
				  const char * functionId, std::vector<std::string> * sectionTexts, const SectionFilter & keepSection,
				  const std::string & fileName);

} // namespace


void loadXMLDocument(TiXmlDocument & document, const std::string & fileName, const XMLErrorMessage & errorMessage,
					 const char * functionId, std::vector<std::string> * sectionTexts, const SectionFilter & keepSection)
{
	std::string content;
	if (!readFileBytes(fileName, content)) {
		document.Clear();
		throwAt(errorMessage, functionId, 0, "Failed to open file");
	}
	parseXMLText(document, content, errorMessage, functionId, sectionTexts, keepSection, fileName);
}


void parseXMLDocument(TiXmlDocument & document, const std::string & content, const XMLErrorMessage & errorMessage,
					  const char * functionId, std::vector<std::string> * sectionTexts, const SectionFilter & keepSection)
{
	std::string text;
	text.reserve(content.size() + ZERO_PADDING);
	text = content;
	parseXMLText(document, text, errorMessage, functionId, sectionTexts, keepSection, std::string());
}


namespace {

void parseXMLText(TiXmlDocument & document, std::string & text, const XMLErrorMessage & errorMessage,
				  const char * functionId, std::vector<std::string> * sectionTexts, const SectionFilter & keepSection,
				  const std::string & fileName)
{
	document.Clear();
	document.ClearError();
	if (sectionTexts != nullptr)
		sectionTexts->clear();

	// control characters XML does not allow (written by earlier versions) are removed with a
	// warning, so that such files still open and are saved without them
	std::vector<RemovedControl> removed;
	normaliseLineEnds(text);
	removeForbiddenControls(text, removed);
	for (const RemovedControl & r : removed) {
		char code[8];
		std::snprintf(code, sizeof(code), "%04lX", r.code);
		const std::string where = fileName.empty() ? FormatString("Line %1").arg(r.line).str()
												   : FormatString("Line %1 of file '%2'").arg(r.line).arg(fileName).str();
		KOR_Message(FormatString("%1 holds the control character U+%2, which XML does not allow; it is removed.")
					.arg(where).arg(code), MSG_WARNING, functionId, -1);
	}
	const std::size_t invalid = first_invalid_utf8(text);
	if (invalid != std::string::npos)
		throwAt(errorMessage, functionId, lineOf(text, invalid), invalid_utf8_message(text, fileName));

	// the parser reads a few bytes beyond the last character it looks at; the room for them was
	// reserved with the text, so the padding moves nothing
	const std::size_t size = text.size();
	text.append(ZERO_PADDING, '\0');
	const char * const begin = text.data();
	const char * const end = begin + size;

	TinyXMLScan scan(begin, end);
	scan.scanDocument();
	if (scan.m_tooDeep != nullptr)
		throwAt(errorMessage, functionId, lineOf(text, static_cast<std::size_t>(scan.m_tooDeep - begin)), "Nesting too deep.");
	// what needs the bytes as they stand in the file, before the long texts are cut out: the
	// sections as written, and the line where the parser stops
	const unsigned int stopLine = scan.m_stop != nullptr ? lineOf(text, static_cast<std::size_t>(scan.m_stop - begin)) : 0;
	for (const char * bracket : scan.m_instructionBrackets)
		text[static_cast<std::size_t>(bracket - begin)] = INSTRUCTION_BRACKET_MARK;
	std::vector<std::string> sections;
	if (sectionTexts != nullptr) {
		// a section the caller reads itself gets an empty text: it need not be in memory twice
		for (const std::pair<const char *, const char *> & section : scan.m_sections) {
			if (!keepSection || keepSection(elementName(section.first)))
				sections.emplace_back(section.first, section.second);
			else
				sections.emplace_back();
		}
	}
	// the sections as written: their instructions hold their '>' again
	for (std::string & section : sections)
		std::replace(section.begin(), section.end(), INSTRUCTION_BRACKET_MARK, '>');
	std::vector<std::string> taken;
	cutLongTexts(text, scan.m_longTexts, taken);

	keepTextsAsWritten();
	document.Parse(text.data(), nullptr, TIXML_ENCODING_UTF8);
	if (document.Error()) {
		// no element at all (an empty file, or text in front of the first element): the
		// caller reports its missing root element
		if (document.ErrorId() == TiXmlBase::TIXML_ERROR_DOCUMENT_EMPTY) {
			document.Clear();
			document.ClearError();
			return;
		}
		// the parser gives no place when the text ends inside an element (a file cut short):
		// the error is then in the line where the text breaks off (the cut texts left their
		// line feeds)
		const unsigned int line = document.ErrorRow() > 0 ? static_cast<unsigned int>(document.ErrorRow())
														  : lastLineOf(text);
		const std::string description = document.ErrorDesc();
		document.Clear();
		throwAt(errorMessage, functionId, line, description);
	}
	// the bytes are no longer needed: the long texts go into the document in their place
	text.clear();
	text.shrink_to_fit();
	for (TiXmlElement * e = document.FirstChildElement(); e != nullptr; e = e->NextSiblingElement()) {
		restoreLongTexts(e, taken);
		dropLayoutAfterTexts(e);
	}
	if (!scan.m_instructionBrackets.empty())
		restoreInstructionBrackets(&document);
	// the readers name the file in their messages (KOR::xmlPlace); a text not read from a
	// file has no name
	document.SetValue(fileName);
	// the parser stops without error at text outside the elements (and at a declaration or
	// CDATA section it cannot read); behind the root element that would drop what follows
	if (scan.m_stop != nullptr && hasElement(document)) {
		document.Clear();
		throwAt(errorMessage, functionId, stopLine, "Text after the root element.");
	}

	if (sectionTexts == nullptr)
		return;
	const TiXmlElement * root = document.FirstChildElement();
	if (root == nullptr)
		return;
	std::vector<const TiXmlElement *> children;
	for (const TiXmlElement * c = root->FirstChildElement(); c != nullptr; c = c->NextSiblingElement())
		children.push_back(c);
	if (children.size() == sections.size()) {
		sectionTexts->swap(sections);
		return;
	}
	const auto kept = [&keepSection](const TiXmlElement * c) { return !keepSection || keepSection(c->ValueStr()); };
	// the scan and the parser disagree (not expected): the elements in the printer's form
	for (const TiXmlElement * c : children) {
		if (!kept(c)) {
			sectionTexts->emplace_back();
			continue;
		}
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
