/*
 * Reduces a resource location to a plain absolute path, or throws. A "file:" location loses its
 * scheme and authority and has its percent encodings decoded, another location with "://" is
 * refused, and the rest is taken literally. Both accepted forms then pass the same test for a
 * leading '/' and lose their trailing ones.
 */
#include "HSF_ResourceLocation.h"

#include <KOR_Exception.h>
#include <KOR_FormatString.h>

namespace HSF {

namespace {

const char * const FUNC_ID = "[HSF::resourceDirectory]";

/*! The value of a hexadecimal digit; -1 for any other character. */
int hexValue(char c) {
	if (c >= '0' && c <= '9')
		return c - '0';
	if (c >= 'a' && c <= 'f')
		return c - 'a' + 10;
	if (c >= 'A' && c <= 'F')
		return c - 'A' + 10;
	return -1;
}

/*! True when 'text' begins with 'prefix', ignoring the case of ASCII letters. */
bool startsWithNoCase(const std::string & text, const std::string & prefix) {
	if (text.size() < prefix.size())
		return false;
	for (std::size_t i = 0; i < prefix.size(); ++i) {
		const char a = (text[i] >= 'A' && text[i] <= 'Z') ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
		// Only 'text' is lowered, so 'prefix' must be given in lower case.
		if (a != prefix[i])
			return false;
	}
	return true;
}

} // namespace


std::string resourceDirectory(const std::string & location) {
	if (location.empty())
		throw KOR::Exception("The resource location is empty.", FUNC_ID);

	std::string path;
	if (startsWithNoCase(location, "file:")) {
		std::string rest = location.substr(5);
		if (rest.compare(0, 2, "//") == 0) {
			// an authority: empty or "localhost"
			const std::string::size_type slash = rest.find('/', 2);
			const std::string host = rest.substr(2, slash == std::string::npos ? std::string::npos : slash - 2);
			if (!host.empty() && !(host.size() == 9 && startsWithNoCase(host, "localhost")))
				throw KOR::Exception(KOR::FormatString("The resource location '%1' names the host '%2'; only local "
													   "files can be read.").arg(location).arg(host), FUNC_ID);
			rest = slash == std::string::npos ? std::string() : rest.substr(slash);
		}
		for (std::size_t i = 0; i < rest.size(); ++i) {
			if (rest[i] != '%') {
				path += rest[i];
				continue;
			}
			const int high = i + 1 < rest.size() ? hexValue(rest[i + 1]) : -1;
			const int low = i + 2 < rest.size() ? hexValue(rest[i + 2]) : -1;
			// A sequence cut off by the end, such as "%2", leaves 'low' at -1. "%00" is refused
			// because a zero byte would end the path early for C functions. "%20" gives 2 * 16 + 0
			// = 32, a blank.
			if (high < 0 || low < 0 || (high == 0 && low == 0))
				throw KOR::Exception(KOR::FormatString("The resource location '%1' holds an invalid percent encoding.")
									 .arg(location), FUNC_ID);
			path += static_cast<char>(high * 16 + low);
			i += 2;
		}
	}
	else if (location.find("://") != std::string::npos) {
		throw KOR::Exception(KOR::FormatString("The resource location '%1' is no file URI; only local files can be "
											   "read.").arg(location), FUNC_ID);
	}
	else {
		path = location;
	}

	if (path.empty() || path[0] != '/')
		throw KOR::Exception(KOR::FormatString("The resource location '%1' names no absolute path.").arg(location),
							 FUNC_ID);
	// The size test keeps the root directory "/" from becoming empty.
	while (path.size() > 1 && path[path.size() - 1] == '/')
		path.erase(path.size() - 1);
	return path;
}

} // namespace HSF
