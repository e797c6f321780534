#ifndef ConditionsTestUtilsH
#define ConditionsTestUtilsH

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <tinyxml.h>

#include <KOR_Exception.h>
#include <KOR_XMLDocument.h>
#include <KOR_XMLPrinter.h>

#include <HYGRION_ClimateCond.h>

namespace projecttest {

/*! Parses 'text' into 'doc'; the parser's error description, empty on success. */
inline std::string parse(TiXmlDocument & doc, const std::string & text) {
	try {
		KOR::parseXMLDocument(doc, text, "%2", "[projecttest::parse]");
	}
	catch (KOR::Exception & ex) {
		return ex.what();
	}
	return std::string();
}

/*! The condition of type T read from the root element of 'xml'; a parse error fails the test. */
template <typename T>
T readCondition(const std::string & xml) {
	TiXmlDocument doc;
	EXPECT_EQ(parse(doc, xml), "");
	T condition;
	condition.readXML(doc.RootElement());
	return condition;
}

/*! The list element 'listName' with what 'writer' appends to it, printed by the suite's printer. */
inline std::string writtenList(const char * listName, const std::function<void(TiXmlElement *)> & writer) {
	TiXmlElement list(listName);
	writer(&list);
	std::string out;
	KOR::printXML(&list, 0, out);
	return out;
}

/*! A climate condition of that type and name. */
inline HYGRION::ClimateCond climate(HYGRION::ClimateCond::condition_t type, const std::string & name) {
	HYGRION::ClimateCond cc;
	cc.m_type = type;
	cc.m_name = name;
	return cc;
}

/*! The message stack of the KOR::Exception that 'f' throws, oldest first;
	{"<no exception>"} when it returns, {"<other exception>", what} for any other exception.
*/
inline std::vector<std::string> messagesOf(const std::function<void()> & f) {
	try {
		f();
	}
	catch (KOR::Exception & ex) {
		std::vector<std::string> msgs;
		for (const KOR::Exception::MsgInfo & m : ex.messages())
			msgs.push_back(m.m_what);
		return msgs;
	}
	catch (std::exception & ex) {
		return { "<other exception>", ex.what() };
	}
	return { "<no exception>" };
}

/*! The function ids of the KOR::Exception that 'f' throws, oldest first; empty otherwise. */
inline std::vector<std::string> locationsOf(const std::function<void()> & f) {
	try {
		f();
	}
	catch (KOR::Exception & ex) {
		std::vector<std::string> ids;
		for (const KOR::Exception::MsgInfo & m : ex.messages())
			ids.push_back(m.m_where);
		return ids;
	}
	catch (...) {
	}
	return {};
}

/*! The newest message of the KOR::Exception that 'f' throws; "<no exception>" otherwise. */
inline std::string lastMessageOf(const std::function<void()> & f) {
	const std::vector<std::string> msgs = messagesOf(f);
	return msgs.empty() ? std::string() : msgs.back();
}

} // namespace projecttest

#endif // ConditionsTestUtilsH
