// Fuzz target of the XML document loader that every XML reader uses: whatever the bytes, it
// loads or fails with its message; a loaded document is never deeper than the nesting limit
// (the limit counts levels as the parser does), and the texts it gives of the root's child
// elements are those elements.

#include <string>
#include <vector>

#include <tinyxml.h>

#include <KOR_Exception.h>
#include <KOR_XMLDocument.h>

#include "FuzzSupport.h"

namespace {

/*! The deepest element level below 'node' (the root element is level 1), without recursion. */
unsigned int depth(const TiXmlNode * node) {
	unsigned int deepest = 0;
	unsigned int level = 0;
	const TiXmlNode * n = node->FirstChild();
	while (n != nullptr) {
		if (n->ToElement() != nullptr && level + 1 > deepest)
			deepest = level + 1;
		if (n->FirstChild() != nullptr) {
			n = n->FirstChild();
			++level;
			continue;
		}
		while (n != nullptr && n->NextSibling() == nullptr) {
			n = n->Parent();
			if (n == node)
				return deepest;
			--level;
		}
		if (n != nullptr)
			n = n->NextSibling();
	}
	return deepest;
}

} // namespace


extern "C" int LLVMFuzzerTestOneInput(const uint8_t * data, size_t size) {
	// the warnings of removed control characters would fill the fuzzer's log
	fuzz::quietMessages();
	TiXmlDocument doc;
	std::vector<std::string> sections;
	try {
		KOR::parseXMLDocument(doc, fuzz::text(data, size), "Error in line %1 of XML file:\n%2", "[fuzz_xml_document]",
							  &sections);
	}
	catch (KOR::Exception &) {
		return 0;
	}
	fuzz::check(depth(&doc) <= KOR::XML_MAX_NESTING_DEPTH);

	const TiXmlElement * root = doc.FirstChildElement();
	if (root == nullptr) {
		fuzz::check(sections.empty());
		return 0;
	}
	// each section text is the element itself: loaded alone, it is an element of that name
	std::size_t i = 0;
	for (const TiXmlElement * c = root->FirstChildElement(); c != nullptr; c = c->NextSiblingElement(), ++i) {
		fuzz::check(i < sections.size());
		TiXmlDocument section;
		try {
			KOR::parseXMLDocument(section, sections[i], "%1 %2", "[fuzz_xml_document]");
		}
		catch (KOR::Exception &) {
			fuzz::check(false);
		}
		fuzz::check(KOR::singleRootElement(section, c->ValueStr()) != nullptr);
	}
	fuzz::check(i == sections.size());
	return 0;
}
