/*
 * Prints a TinyXML tree to standard output by recursion over its nodes. The overload for a file
 * name loads the document and hands it on as a node. The node overload prints the node's own line,
 * has an element's attributes listed one level deeper, and then calls itself for the children.
 * Indents are pointers into two constant texts, so nothing is allocated and callers have nothing
 * to free.
 */
#include "KOR_XMLDump.h"

#include <algorithm>
#include <cstdio>

#include <KOR_Exception.h>

#include "KOR_XMLDocument.h"

namespace KOR {

namespace {

const unsigned int INDENT_LENGTH = 40;
const char * const INDENT     = "                                      + ";
const char * const INDENT_ALT = "                                        ";

/*! The last min(2*levels, 40) characters of a 40-character text. */
const char * tail(const char * text, unsigned int levels) {
	// The level is capped before it is doubled, so a huge level cannot overflow and the offset
	// stays within 0 to 40. Level 3 gives n = 6 and offset 34, which leaves four blanks and "+ ".
	const unsigned int n = std::min(levels, INDENT_LENGTH / 2) * 2;
	return text + (INDENT_LENGTH - n);
}

} // namespace


const char * getIndent(unsigned int levels) {
	return tail(INDENT, levels);
}


const char * getIndentAlt(unsigned int levels) {
	return tail(INDENT_ALT, levels);
}


int dump_attribs_to_stdout(const TiXmlElement * element, unsigned int levels) {
	if (element == nullptr)
		return 0;
	const char * indent = getIndent(levels);
	// Ends the "Element [name]" line that the caller left open, also when no attribute follows, so
	// the count text starts on a line of its own.
	std::printf("\n");
	int count = 0;
	for (const TiXmlAttribute * a = element->FirstAttribute(); a != nullptr; a = a->Next()) {
		std::printf("%s%s: value=[%s]", indent, a->Name(), a->Value());
		int ival = 0;
		double dval = 0;
		if (a->QueryIntValue(&ival) == TIXML_SUCCESS)
			std::printf(" int=%d", ival);
		if (a->QueryDoubleValue(&dval) == TIXML_SUCCESS)
			std::printf(" d=%1.1f", dval);
		std::printf("\n");
		++count;
	}
	return count;
}


void dump_to_stdout(const TiXmlNode * node, unsigned int levels) {
	if (node == nullptr)
		return;
	std::printf("%s", getIndent(levels));
	switch (node->Type()) {
		case TiXmlNode::TINYXML_DOCUMENT:
			std::printf("Document");
			break;

		case TiXmlNode::TINYXML_ELEMENT: {
			std::printf("Element [%s]", node->Value());
			const int count = dump_attribs_to_stdout(node->ToElement(), levels + 1);
			if (count == 0)
				std::printf(" (No attributes)");
			else if (count == 1)
				std::printf("%s1 attribute", getIndentAlt(levels));
			else
				std::printf("%s%d attributes", getIndentAlt(levels), count);
		} break;

		case TiXmlNode::TINYXML_COMMENT:
			std::printf("Comment: [%s]", node->Value());
			break;

		case TiXmlNode::TINYXML_UNKNOWN:
			std::printf("Unknown");
			break;

		case TiXmlNode::TINYXML_TEXT:
			std::printf("Text: [%s]", node->Value());
			break;

		case TiXmlNode::TINYXML_DECLARATION:
			std::printf("Declaration");
			break;

		default:
			break;
	}
	std::printf("\n");
	for (const TiXmlNode * child = node->FirstChild(); child != nullptr; child = child->NextSibling())
		dump_to_stdout(child, levels + 1);
	std::fflush(stdout);
}


void dump_to_stdout(const std::string & fileName) {
	TiXmlDocument document(fileName);
	bool loaded = false;
	try {
		loadXMLDocument(document, fileName, "Error in line %1 of XML file:\n%2", "[dump_to_stdout]");
		loaded = document.FirstChild() != nullptr;	// an empty document is no document
	}
	catch (Exception &) {
		// reported below, as every failure to load
	}
	if (loaded) {
		std::printf("\n%s:\n", fileName.c_str());
		// The document is itself a node, so the pointer selects the node overload and "Document"
		// becomes the unindented root line.
		dump_to_stdout(&document, 0);
	}
	else {
		std::printf("Failed to load file \"%s\"\n", fileName.c_str());
	}
	std::fflush(stdout);
}

} // namespace KOR
