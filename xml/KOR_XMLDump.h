#ifndef KOR_XMLDumpH
#define KOR_XMLDumpH

#include <string>

#include <tinyxml.h>

/*! \file KOR_XMLDump.h
	Diagnostic dump of an XML tree to standard output: one line per node, indented by
	level, with the attributes of each element.
*/

namespace KOR {

/*! Indentation of level 'levels': the last min(2*levels, 40) characters of 38 blanks
	followed by "+ " (level 0 empty, level 1 "+ ", level 2 "  + ", ...).
*/
const char * getIndent(unsigned int levels);

/*! min(2*levels, 40) blanks. */
const char * getIndentAlt(unsigned int levels);

/*! Prints 'node' at level 'levels' and then its children at the next level; nothing for null.
	Lines: "Document", "Element [name]" with its attributes, "Comment: [text]", "Unknown",
	"Text: [text]", "Declaration".
*/
void dump_to_stdout(const TiXmlNode * node, unsigned int levels);

/*! Prints a line feed and one line per attribute ("name: value=[value]", with " int=%d"
	and " d=%1.1f" when the value reads as such a number). Returns the number of attributes;
	0 without output for null.
*/
int dump_attribs_to_stdout(const TiXmlElement * element, unsigned int levels);

/*! Loads the file (loadXMLDocument()) and dumps it at level 0 after a line "\n<path>:";
	prints "Failed to load file \"<path>\"" when it cannot be loaded or holds no node.
*/
void dump_to_stdout(const std::string & fileName);

} // namespace KOR

#endif // KOR_XMLDumpH
