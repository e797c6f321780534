#ifndef XMLTestUtilsH
#define XMLTestUtilsH

#include <functional>
#include <stdexcept>
#include <string>

#include <tinyxml.h>

#include <KOR_XMLPrinter.h>

namespace xmltest {

/*! The node printed by the suite's printer at 'depth'. */
inline std::string print(const TiXmlNode * node, int depth = 0) {
	std::string out;
	KOR::printXML(node, depth, out);
	return out;
}

/*! Parses 'text' into 'doc'; the error description when parsing fails, else empty. */
inline std::string parse(TiXmlDocument & doc, const std::string & text) {
	doc.Parse(text.c_str());
	return doc.Error() ? std::string(doc.ErrorDesc()) : std::string();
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

} // namespace xmltest

#endif // XMLTestUtilsH
