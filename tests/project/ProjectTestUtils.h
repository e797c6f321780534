#ifndef ProjectTestUtilsH
#define ProjectTestUtilsH

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <tinyxml.h>

#include <KOR_Exception.h>
#include <KOR_XMLDocument.h>
#include <KOR_XMLPrinter.h>

namespace projtest {

/*! The content of a fixture file below tests/data/project/. */
inline std::string fixture(const std::string & name) {
	std::ifstream in(std::string(HYGRION_TEST_DATA_DIR) + "/project/" + name, std::ios_base::binary);
	std::ostringstream content;
	content << in.rdbuf();
	return content.str();
}

/*! The node printed by the suite's printer at depth 0, followed by a line feed (as a saved
	document ends each top-level node).
*/
inline std::string print(const TiXmlNode * node) {
	std::string out;
	KOR::printXML(node, 0, out);
	return out + "\n";
}

/*! A document with the root element "HygrionProject", to write sections into. */
struct WriteDoc {
	WriteDoc() : m_root(new TiXmlElement("HygrionProject")) { m_doc.LinkEndChild(m_root); }
	std::string text() const { return print(m_root); }

	TiXmlDocument	m_doc;
	TiXmlElement *	m_root;
};

/*! A parsed document; 'ok()' false when the text could not be parsed. */
struct ReadDoc {
	explicit ReadDoc(const std::string & text) {
		try {
			KOR::parseXMLDocument(m_doc, text, "%2", "[ReadDoc]");
			m_ok = true;
		}
		catch (KOR::Exception &) {
		}
	}
	bool ok() const { return m_ok; }
	const TiXmlElement * root() const { return m_doc.RootElement(); }
	/*! The first element of that name below the root (or the root itself). */
	const TiXmlElement * find(const std::string & name) const {
		const TiXmlElement * r = root();
		if (r == nullptr || r->ValueStr() == name)
			return r;
		return TiXmlHandle(const_cast<TiXmlElement *>(r)).FirstChildElement(name).ToElement();
	}

	TiXmlDocument	m_doc;
	bool			m_ok = false;
};

/*! One entry of a message stack as "message | function id". */
inline std::string entry(const KOR::Exception::MsgInfo & m) {
	return m.m_what + " | " + m.m_where;
}

/*! The message stack of the KOR::Exception that 'f' throws, oldest first, one entry per
	line as "message | function id"; "<no exception>" when it returns and
	"<other exception: text>" for another exception type.
*/
inline std::string stackOf(const std::function<void()> & f) {
	try {
		f();
	}
	catch (KOR::Exception & ex) {
		std::string s;
		for (const KOR::Exception::MsgInfo & m : ex.messages())
			s += entry(m) + "\n";
		return s;
	}
	catch (std::exception & ex) {
		return std::string("<other exception: ") + ex.what() + ">";
	}
	return "<no exception>";
}

} // namespace projtest

#endif // ProjectTestUtilsH
