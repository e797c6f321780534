#ifndef XMLTestUtilsH
#define XMLTestUtilsH

#include <functional>
#include <stdexcept>
#include <string>

#include <tinyxml.h>

#include <KOR_Exception.h>
#include <KOR_XMLDocument.h>
#include <KOR_XMLPrinter.h>

namespace xmltest {

/*! The node printed by the suite's printer at 'depth'. */
inline std::string print(const TiXmlNode * node, int depth = 0) {
	std::string out;
	KOR::printXML(node, depth, out);
	return out;
}

/*! Parses 'text' into 'doc' as the suite's loader does (texts kept as written); the error
	description when parsing fails, else empty.
*/
inline std::string parse(TiXmlDocument & doc, const std::string & text) {
	try {
		KOR::parseXMLDocument(doc, text, "%2", "[xmltest::parse]");
	}
	catch (KOR::Exception & ex) {
		return ex.what();
	}
	return std::string();
}

/*! The message of the std::runtime_error that 'f' throws; "<no exception>" when it returns,
	"<other exception>" for any other exception type.
*/
inline std::string runtimeErrorOf(const std::function<void()> & f) {
	try {
		f();
	}
	catch (std::runtime_error & ex) {
		return ex.what();
	}
	catch (...) {
		return "<other exception>";
	}
	return "<no exception>";
}

/*! The text of the error that 'f' throws, of the XML layer (std::runtime_error) or of a value
	reader (KOR::Exception); "<no exception>" when 'f' returns.
*/
inline std::string errorTextOf(const std::function<void()> & f) {
	try {
		f();
	}
	catch (std::exception & ex) {
		return ex.what();
	}
	return "<no exception>";
}

} // namespace xmltest

#endif // XMLTestUtilsH
