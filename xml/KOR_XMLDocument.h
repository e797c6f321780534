#ifndef KOR_XMLDocumentH
#define KOR_XMLDocumentH

#include <functional>
#include <string>
#include <vector>

#include <tinyxml.h>

/*! \file KOR_XMLDocument.h
	The one way the suite's readers load XML documents.

	TinyXML trusts its input: it recurses once per nesting level (a file of 50,000 nested
	elements overflows the stack), reads past the end of its buffer on a truncated multi-byte
	UTF-8 sequence, and silently stops at text outside the elements. The loader therefore
	reads the whole file into memory (once: the checks work on it in place) and checks it before
	the parser sees it:
	1. line ends are normalised to line feeds, as TinyXML's own file loader does;
	2. every byte sequence must be valid UTF-8 (no truncated, overlong or surrogate
	   sequences, nothing above U+10FFFF) and no byte may be zero;
	3. no element may be nested deeper than XML_MAX_NESTING_DEPTH levels (the root element
	   is level 1); the levels are counted the way TinyXML's parser will see them;
	4. the text is parsed with TiXmlDocument::Parse from a buffer that ends in several zero
	   bytes;
	5. text after the first top-level element that the parser skipped is an error.

	Texts are kept as written: line feeds, tabs, and blanks at the ends or in runs come back
	unchanged (TinyXML's white-space condensing, its process-wide default, is switched off
	before the first document is parsed). The white space between elements that lays out the
	file is no text and is dropped, and so is a text made only of white space; a text among
	other nodes of its element loses the layout behind it (its last line feed when only blanks
	and tabs follow it), which indents the next node or the end tag. Readers of
	numbers, keywords, flags, units and paths take the text with KOR::GetValueText(), which
	ignores the white space around the value; free texts (descriptions, comments, names) are
	taken with KOR::GetText(), exactly.

	Errors are KOR::Exception with the caller's message form and function id, so that each
	reader keeps its own wording; the form takes the line (%1, counted from 1; 0 when the
	file cannot be read) and the description (%2): "Failed to open file",
	"Invalid UTF-8 byte sequence in file '<path>'." (of a text not read from a file: "Invalid
	UTF-8 byte sequence."), "Nesting too deep.", "Text after the root element." or
	TinyXML's own description of a parse error.
	A document without elements (an empty file, or text or a DOCTYPE internal subset in
	front of the first element) is no error here: callers look for their root element with
	singleRootElement() and report its absence in their own words.

	A reader of a new kind of XML file calls, for example:
		TiXmlDocument doc;
		KOR::loadXMLDocument(doc, fileName, "Error in line %1 of climate file:\n%2", FUNC_ID);
		const TiXmlElement * root = KOR::singleRootElement(doc, "ClimateData");
*/

namespace KOR {

/*! Deepest element nesting the loader accepts; the root element is level 1. */
const unsigned int XML_MAX_NESTING_DEPTH = 256;

/*! Whether the text of a section (an element directly below the root, by its name) is wanted;
	an empty filter wants every one.
*/
typedef std::function<bool(const std::string & name)> SectionFilter;

/*! Loads the file 'fileName' (passed to the operating system as given) into 'document',
	which is cleared first. 'errorForm' is the message of every failure, with %1 the line and
	%2 the description (see the file description); 'functionId' the function id of the
	thrown KOR::Exception.
	When 'sectionTexts' is given it receives, in document order, the text of every element
	directly below the root element exactly as it stands in the file (from its "<" to the
	">" of its end tag, line ends normalised), so that a reader can keep an element it does
	not know and write it back unchanged; an element that 'keepSection' does not want (a section
	the reader reads itself) gets an empty text, so that a large file is not held twice.
	The file is in memory once while it is parsed (its bytes are checked in place), beside the
	document being built.
*/
void loadXMLDocument(TiXmlDocument & document, const std::string & fileName, const std::string & errorForm,
					 const char * functionId, std::vector<std::string> * sectionTexts = nullptr,
					 const SectionFilter & keepSection = SectionFilter());

/*! As loadXMLDocument(), with 'content' holding the bytes of a file. */
void parseXMLDocument(TiXmlDocument & document, const std::string & content, const std::string & errorForm,
					  const char * functionId, std::vector<std::string> * sectionTexts = nullptr,
					  const SectionFilter & keepSection = SectionFilter());

/*! The message of a loading failure from the line (0 when the file cannot be read) and the
	description, for readers whose message holds more than these two (such as the file name).
*/
typedef std::function<std::string(unsigned int line, const std::string & description)> XMLErrorMessage;

/*! As loadXMLDocument() above, with the message made by 'errorMessage'. */
void loadXMLDocument(TiXmlDocument & document, const std::string & fileName, const XMLErrorMessage & errorMessage,
					 const char * functionId, std::vector<std::string> * sectionTexts = nullptr,
					 const SectionFilter & keepSection = SectionFilter());

/*! As parseXMLDocument() above, with the message made by 'errorMessage'. */
void parseXMLDocument(TiXmlDocument & document, const std::string & content, const XMLErrorMessage & errorMessage,
					  const char * functionId, std::vector<std::string> * sectionTexts = nullptr,
					  const SectionFilter & keepSection = SectionFilter());

/*! The root element of the document when it is the only element at the top level and is
	named 'name'; null when the document has no element, when its first element has another
	name, or when a second element follows it.
*/
const TiXmlElement * singleRootElement(const TiXmlDocument & document, const std::string & name);

} // namespace KOR

#endif // KOR_XMLDocumentH
