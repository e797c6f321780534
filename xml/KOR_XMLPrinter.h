#ifndef KOR_XMLPrinterH
#define KOR_XMLPrinterH

#include <cstdio>
#include <string>

#include <tinyxml.h>

/*! \file KOR_XMLPrinter.h
	Tab-indented printing and saving of XML documents. TinyXML's own printer indents with
	four blanks; every document the suite saves goes through this printer instead.

	Printed form of a node at nesting depth d:
	- element: d tabs, "<" and the name, then " name=\"value\"" per attribute as TinyXML
	  prints attributes; without children " />"; with exactly one child that is a text,
	  ">", the text, "</name>" on the same line; otherwise ">", each child on a new line
	  (a text child follows directly) at depth d+1, then a line feed, d tabs and "</name>";
	- comment: d tabs and "<!--text-->"; a leading line feed of the text is printed before
	  the indentation and a trailing one after "-->", so the separator comment stands on a
	  line of its own between two empty lines; an empty comment prints nothing;
	- text: escaped as TinyXML escapes texts (line feeds and tabs become character
	  references); blanks that a parser condensing white space would drop or merge (leading
	  blanks, runs of blanks) are written as "&#x20;", so that the text reads back unchanged
	  also where white space is condensed (TinyXML's default). A single blank at the end of a
	  text is written as it is (number lists end with one): the suite's loader keeps it, a
	  condensing parser drops it. A text made only of blanks, tabs and line feeds is written as
	  a CDATA section ("<![CDATA[", the text, "]]>"), which parsers keep as it is, where they
	  drop such a text written any other way (one holding a carriage return reads back as no
	  text);
	- CDATA sections, declarations and unknown nodes as TinyXML prints them;
	- a verbatim element (XMLVerbatimElement): d tabs, then its text exactly as it was kept.
	Each top-level node of a document is followed by a line feed.
*/

namespace KOR {

/*! An element that a reader did not know, kept as the text it had in its file (see
	KOR::loadXMLDocument()) so that it is written back unchanged. The printer writes the
	indentation of its depth, then the text byte for byte; TinyXML's own printer writes the
	text (it is an unknown node whose value is the text without its first '<' and last '>').
*/
class XMLVerbatimElement : public TiXmlUnknown {
public:
	/*! 'text' runs from the element's "<" to the ">" of its end tag. */
	explicit XMLVerbatimElement(const std::string & text);
	/*! A copy of this node that is a verbatim element again. */
	TiXmlNode * Clone() const override;
	/*! The kept text. */
	std::string text() const;
};

/*! Appends a verbatim element with 'text' as last child of 'parent' (the tree owns it) and
	returns it; null, and nothing is created, when 'parent' is null.
*/
XMLVerbatimElement * appendVerbatimElement(TiXmlNode * parent, const std::string & text);

/*! Appends the printed form of 'node' at nesting depth 'depth' to 'out'; nothing for null. */
void printXML(const TiXmlNode * node, int depth, std::string & out);

/*! The printed form of the whole document, as it is saved. */
std::string printXMLDocument(const TiXmlDocument & document);

/*! Prints 'node' at 'depth' to an open C file stream. Returns false when writing failed. */
bool printXML(const TiXmlNode * node, int depth, FILE * cfile);

/*! Saves the document to 'fileName' with the tab-indented printer, all or nothing: the text
	is written to a temporary file in the same directory, which then replaces the file
	(whose permissions are kept). Returns true on success; on failure the old file is
	untouched and no temporary file is left behind; 'errmsg', when given, receives the
	reason (such as "Cannot create a temporary file beside '...': Permission denied"), and
	is emptied on success.
	The counterpart of TiXmlDocument::SaveFile(fileName).
*/
bool SaveFile(const TiXmlDocument & document, const std::string & fileName, std::string * errmsg = nullptr);

} // namespace KOR

#endif // KOR_XMLPrinterH
