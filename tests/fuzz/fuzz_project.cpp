// Fuzz target of the project file reader: the bytes are a project file. A project that reads
// without error is checked and written; what is written must read again without error, or a
// saved project could not be opened any more, and written once more it must give the same
// text: nothing (a user's text above all) changes from one save to the next. Every comment and
// processing instruction the project keeps stands in the written text and is kept again when
// that is read (what it cannot keep it names, KOR::XMLKeptComments::lost()).

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <tinyxml.h>

#include <HYGRION_Project.h>
#include <KOR_Exception.h>
#include <KOR_XMLDocument.h>
#include <KOR_XMLPrinter.h>

#include "FuzzSupport.h"

namespace {

const char * const FORM = "Error in line %1 of project file:\n%2";

/*! Reads a project from the text as Project::readXML() reads a file; false on the errors the
	reader reports.
*/
bool readProject(const std::string & content, HYGRION::Project & project) {
	TiXmlDocument doc;
	std::vector<std::string> sections;
	try {
		KOR::parseXMLDocument(doc, content, FORM, "[fuzz_project]", &sections);
		const TiXmlElement * root = KOR::singleRootElement(doc, "HygrionProject");
		if (root == nullptr)
			return false;
		project.readXMLRoot(root, false, &sections);
	}
	catch (KOR::Exception &) {
		return false;
	}
	catch (std::runtime_error &) {
		return false;	// the XML layer's reading errors
	}
	return true;
}

/*! The project as written to a file; empty when a section cannot be written. */
std::string written(const HYGRION::Project & project) {
	TiXmlDocument doc;
	doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
	TiXmlElement * root = new TiXmlElement("HygrionProject");
	doc.LinkEndChild(root);
	try {
		project.writeXMLRoot(root, false);
	}
	catch (KOR::Exception &) {
		return std::string();
	}
	return KOR::printXMLDocument(doc);
}

/*! The comments and instructions the project keeps, as they are printed, sorted (groups that
	go to the same place may change their order once).
*/
std::vector<std::string> keptNodes(const HYGRION::Project & project) {
	std::vector<std::string> nodes = project.m_keptComments.insideRoot();
	const std::vector<std::string> outside = project.m_keptComments.outsideRoot();
	nodes.insert(nodes.end(), outside.begin(), outside.end());
	std::sort(nodes.begin(), nodes.end());
	return nodes;
}

} // namespace


extern "C" int LLVMFuzzerTestOneInput(const uint8_t * data, size_t size) {
	fuzz::quietMessages();
	HYGRION::Project project;
	if (!readProject(fuzz::text(data, size), project))
		return 0;
	try {
		project.checkParameters();
	}
	catch (KOR::Exception &) {
		// an invalid project may still be saved (and corrected later)
	}
	const std::string text = written(project);
	if (text.empty())
		return 0;
	HYGRION::Project again;
	fuzz::check(readProject(text, again));
	fuzz::check(written(again) == text);
	// what the user wrote stays: each kept node is written, and kept again
	const std::vector<std::string> kept = keptNodes(project);
	for (const std::string & node : kept)
		fuzz::check(text.find(node) != std::string::npos);
	fuzz::check(keptNodes(again) == kept);
	fuzz::check(again.m_keptComments.lostNodes().empty());
	return 0;
}
