#ifndef SectionTestUtilsH
#define SectionTestUtilsH

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <tinyxml.h>

#include <KOR_Exception.h>
#include <KOR_XMLDocument.h>
#include <KOR_XMLPrinter.h>

namespace ptest {

/*! 'text' with every "~SEP~" replaced by the 100 '~' of the separator comment, so that
	expected documents can be written as raw strings.
*/
inline std::string expand(std::string text) {
	const std::string key = "~SEP~";
	for (std::string::size_type pos = text.find(key); pos != std::string::npos; pos = text.find(key, pos))
		text.replace(pos, key.size(), std::string(100, '~'));
	return text;
}

/*! Calls 'writer' with a fresh element "R" and returns the printed element. */
inline std::string written(const std::function<void(TiXmlElement *)> & writer) {
	TiXmlElement root("R");
	writer(&root);
	std::string out;
	KOR::printXML(&root, 0, out);
	return out;
}

/*! Parses 'text' into 'doc' and returns the root element; null on a parse error. */
inline const TiXmlElement * parse(TiXmlDocument & doc, const std::string & text) {
	try {
		KOR::parseXMLDocument(doc, text, "%2", "[parse]");
	}
	catch (KOR::Exception &) {
		return nullptr;
	}
	return doc.RootElement();
}

/*! Parses 'text' and reads its root element into 'object' with readXML(); a parse error
	fails the test.
*/
template <typename T>
void readRoot(T & object, const std::string & text) {
	TiXmlDocument doc;
	const TiXmlElement * e = parse(doc, text);
	ASSERT_NE(e, nullptr) << text;
	object.readXML(e);
}

/*! The message stack of the KOR::Exception that 'f' throws, as "message @ function id"
	entries, oldest first; { "<no exception>" } when 'f' returns and { "<other: text>" } for
	any other exception.
*/
inline std::vector<std::string> stackOf(const std::function<void()> & f) {
	try {
		f();
	}
	catch (KOR::Exception & ex) {
		std::vector<std::string> s;
		for (const KOR::Exception::MsgInfo & m : ex.messages())
			s.push_back(m.m_what + " @ " + m.m_where);
		return s;
	}
	catch (std::exception & ex) {
		return { std::string("<other: ") + ex.what() + ">" };
	}
	return { "<no exception>" };
}

} // namespace ptest

#endif // SectionTestUtilsH
