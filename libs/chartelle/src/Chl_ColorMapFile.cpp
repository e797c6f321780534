/*
 * Turns colour maps into XML text and back. Both readers share one path: parse the text, take the
 * root, find the map element with mapElement() and let ColorMap::readXML() fill a map. They part
 * on failure: read() throws and changes the caller's map only after a complete read, while
 * readPreset() drops the KOR::Exception and returns what it has. In the other direction text()
 * builds the whole document in memory, and write() passes the finished string to the atomic file
 * writer.
 */
#include "Chl_ColorMapFile.h"

#include <algorithm>

#include <QFile>

#include <tinyxml.h>

#include <KOR_Exception.h>
#include <KOR_FileUtils.h>
#include <KOR_FormatString.h>
#include <KOR_XMLDocument.h>

namespace CHL {

namespace ColorMapFile {

namespace {

const char * const ROOT = "PlotwiseColorMap";
const char * const MAP = "ColorMap";

/*! The first child node of 'root' named "ColorMap" when it is an element; null otherwise. */
const TiXmlElement * mapElement(const TiXmlElement * root) {
	// FirstChild() matches by value over nodes of whatever kind, so ToElement() is needed to turn
	// away a comment or text that reads exactly "ColorMap".
	const TiXmlNode * node = root->FirstChild(MAP);
	return node == nullptr ? nullptr : node->ToElement();
}

} // namespace


bool read(const QString & fileName, ColorMap & map, const char * functionId) {
	const std::string path = fileName.toStdString();
	const auto message = [&path](unsigned int line, const std::string & description) {
		return (KOR::FormatString("Error in line %1 of file '%2':\n%3").arg(line).arg(path).arg(description)).str();
	};
	QFile file(fileName);
	if (!file.open(QIODevice::ReadOnly))
		throw KOR::Exception(message(0, "Failed to open file"), functionId);
	const std::string content = file.readAll().toStdString();
	TiXmlDocument doc;
	KOR::parseXMLDocument(doc, content, message, functionId);
	const TiXmlElement * root = doc.RootElement();
	if (root == nullptr) {
		// a declaration or comment alone is a document without content; a text without any
		// markup (or nothing at all) is no XML
		if (doc.FirstChild() != nullptr)
			return false;
		const std::size_t first = content.find_first_not_of(" \t\r\n");
		const unsigned int line = first == std::string::npos
			? 1 : 1 + static_cast<unsigned int>(std::count(content.begin(), content.begin() + static_cast<long>(first), '\n'));
		throw KOR::Exception(message(line, "Error document empty."), functionId);
	}
	if (root->ValueStr() != ROOT)
		throw KOR::Exception("Expected PlotwiseColorMap as root node in XML file.", functionId);
	const TiXmlElement * e = mapElement(root);
	if (e == nullptr)
		throw KOR::Exception("Expected top-level 'ColorMap' element.", functionId);
	// A local map takes the content, so an exception from readXML() leaves the caller's 'map' as
	// it was.
	ColorMap m;
	m.readXML(e);
	map = m;
	return true;
}


ColorMap readPreset(const std::string & content) {
	ColorMap map;
	TiXmlDocument doc;
	try {
		KOR::parseXMLDocument(doc, content, "%1 %2", "[ColorMapFile::readPreset]");
	}
	catch (KOR::Exception &) {
		return map;		// not XML: the default map
	}
	const TiXmlElement * root = doc.RootElement();
	if (root == nullptr || root->ValueStr() != ROOT)
		return map;
	const TiXmlElement * e = mapElement(root);
	if (e == nullptr)
		return map;
	try {
		// Fills the returned map directly, unlike read(), because a partial result is wanted here.
		map.readXML(e);
	}
	catch (KOR::Exception &) {
		// the stops read before the faulty one are kept
	}
	return map;
}


std::string text(const ColorMap & map) {
	TiXmlDocument doc;
	// LinkEndChild() hands each node to its parent, and the document deletes the whole tree; the
	// raw pointers must not be deleted here.
	doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
	TiXmlElement * root = new TiXmlElement(ROOT);
	root->SetAttribute("fileVersion", "1.0");
	doc.LinkEndChild(root);
	TiXmlElement * e = new TiXmlElement(MAP);
	root->LinkEndChild(e);
	map.writeXML(e);
	TiXmlPrinter printer;
	doc.Accept(&printer);
	return printer.Str();
}


bool write(const QString & fileName, const ColorMap & map, std::string * errmsg) {
	return KOR::write_named_file_atomically(fileName.toUtf8().toStdString(), text(map), errmsg);
}

} // namespace ColorMapFile

} // namespace CHL
