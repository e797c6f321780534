#include "KOR_Path.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <ostream>
#include <unistd.h>

#include "KOR_Exception.h"
#include "KOR_FormatString.h"
#include "KOR_MessageHandler.h"
#include "KOR_StringUtils.h"

namespace KOR {

namespace {

/*! Splits a path text into its components at '/' (empty components dropped);
	a text without component gives one empty component.
*/
std::vector<std::string> components(const std::string & text) {
	std::vector<std::string> parts;
	explode(text, parts, '/', false);
	return parts;
}

} // namespace


Path::Path(const std::string & text) {
	set(text);
}


Path::Path(const char * text) {
	set(std::string(text));
}


Path & Path::operator=(const std::string & text) {
	set(text);
	return *this;
}


Path & Path::operator=(const char * text) {
	set(std::string(text));
	return *this;
}


void Path::set(const std::string & text) {
	std::string s(text);
	trim(s, " \t\r");
	for (char & c : s)
		if (c == '\\')
			c = '/';
	removeTrailingSlash(s);
	m_path.swap(s);
	removeRelativeParts();
	if (m_path.size() > 2 && m_path[0] == '.' && m_path[1] == '/')
		m_path.erase(0, 2);
	if (m_path.size() >= 2 && m_path[1] == ':')
		m_path = firstCharToUpperUtf8(m_path);
}


bool Path::isAbsolute() const {
	if (m_path.empty())
		return false;
	return m_path[0] == '/' || (m_path.size() >= 2 && m_path[1] == ':');
}


std::string Path::drive() const {
	if (m_path.size() >= 2 && m_path[1] == ':')
		return m_path.substr(0, 2);
	return std::string();
}


bool Path::hasPlaceholder() const {
	if (m_path.find('{') != std::string::npos && m_path.find('}') != std::string::npos)
		return true;
	if (m_path.find("$(") != std::string::npos && m_path.find(')') != std::string::npos)
		return true;
	return false;
}


// *** Composition ***

Path & Path::operator/=(const Path & other) {
	if (other.m_path.empty() || other.m_path == "." || other.m_path == "/")
		return *this;
	if (other.m_path[0] != '/')
		m_path += '/';
	m_path += other.m_path;
	if (m_path.size() >= 2 && m_path[0] == '.' && m_path[1] == '/')
		m_path.erase(0, 2);
	return *this;
}


Path & Path::operator/=(const std::string & text) {
	if (text.empty())
		return *this;
	Path p(text);
	if (p.m_path == "/" || p.m_path == ".")
		return *this;
	return operator/=(p);
}


Path & Path::operator/=(const char * text) {
	return operator/=(std::string(text));
}


void Path::addPath(const Path & other) {
	if (other.m_path.empty() || other.m_path == "/" || other.m_path == ".")
		return;
	operator/=(other);
}


Path Path::operator+(const char * text) const {
	return Path(m_path + trim_copy(std::string(text), " \t\r"));
}


Path Path::operator+(const std::string & text) const {
	return Path(m_path + trim_copy(text, " \t\r"));
}


void Path::addExtension(const std::string & ext) {
	std::string e = trim_copy(ext, " \t\r");
	if (e.empty() || e == ".")
		return;
	if (e.size() == 1 || e[0] != '.')
		e = "." + e;
	m_path += e;
}


// *** Queries on the text ***

Path Path::filename() const {
	if (m_path.empty())
		throw Exception(FormatString("Invalid path: '%1'").arg(m_path), "[Path::filename]");
	if (m_path == "." || m_path == "/" || m_path == "./" || (m_path.size() == 2 && m_path[1] == ':'))
		return Path();
	std::size_t pos = m_path.rfind('/');
	if (pos == std::string::npos)
		return Path(m_path);
	return Path(m_path.substr(pos + 1));
}


std::string Path::extension() const {
	std::string fname = filename().m_path;
	std::size_t pos = fname.rfind('.');
	if (pos == std::string::npos)
		return std::string();
	return fname.substr(pos + 1);
}


Path Path::withoutExtension() const {
	std::string fname = filename().m_path;
	if (fname.find('.') == std::string::npos)
		return *this;
	return Path(m_path.substr(0, m_path.rfind('.')));
}


Path Path::parentPath() const {
	if (m_path.empty())
		throw Exception(FormatString("Invalid path: '%1'").arg(m_path), "[Path::parentPath]");
	if (m_path.size() == 2 && m_path.find(':') != std::string::npos)
		throw Exception(std::string("No parent possible."), "[Path::parentPath]");
	std::size_t pos = m_path.rfind('/');
	if (pos == std::string::npos)
		return Path(".");
	// the root is the parent of "/data"; "/" itself has no parent
	if (pos == 0) {
		if (m_path.size() == 1)
			return Path();
		return Path("/");
	}
	return Path(m_path.substr(0, pos));
}


unsigned int Path::branchCount() const {
	if (m_path.empty())
		return 0;
	unsigned int count = 1;
	for (std::size_t i = 0; i + 1 < m_path.size(); ++i)
		if (m_path[i] == '/')
			++count;
	return count;
}


Path Path::subBranch(unsigned int start, unsigned int count) const {
	const char * const FUNC_ID = "[Path::subBranch]";
	if (start == 0 && count == 0)
		return *this;
	if (m_path.empty())
		throw Exception(FormatString("Invalid path: '%1'").arg(m_path), FUNC_ID);
	std::vector<std::string> parts = components(m_path);
	if (m_path[0] == '/')
		parts.insert(parts.begin(), "/");
	const unsigned int n = branchCount();
	if (count > n)
		throw Exception(std::string("Insufficient branches for given count."), FUNC_ID);
	// texts with empty components (such as "a//b") have fewer components than branches
	if (start > n - 1 || start >= parts.size())
		throw Exception(std::string("Illegal index for branch start."), FUNC_ID);
	const std::size_t end = (count == 0) ? n : static_cast<std::size_t>(start) + count;
	if (end > n || end > parts.size())
		throw Exception(std::string("Start index or count too large."), FUNC_ID);
	Path result(parts[start]);
	for (std::size_t i = start + 1; i < end; ++i)
		result /= parts[i];
	return result;
}


bool Path::isRootPath(const Path & a, const Path & b) {
	std::vector<std::string> pa = components(a.m_path);
	std::vector<std::string> pb = components(b.m_path);
	const std::size_t n = std::min(pa.size(), pb.size());
	for (std::size_t i = 0; i < n; ++i)
		if (pa[i] != pb[i])
			return false;
	return true;
}


bool Path::isRootPath(const Path & p) {
	return isRootPath(current(), p);
}


// *** Relative and absolute paths ***

Path Path::current() {
	char buffer[4096];
	std::memset(buffer, 0, sizeof(buffer));
	if (getcwd(buffer, sizeof(buffer)) == nullptr) {
		KOR_Message(std::string("Couldn't deduce user directory. "), MSG_ERROR, "[current()]", -1);
		return Path();
	}
	return Path(std::string(buffer));
}


Path Path::absolutePath() const {
	if (m_path.empty())
		return Path();
	Path p(m_path);
	if (hasPlaceholder())
		return p;
	p.removeRelativeParts();
	if (isAbsolute())
		return p;
	p = current() / p.m_path;
	p.removeRelativeParts();
	return p;
}


bool Path::canCreateRelativePath(const Path & other, std::string & errmsg) const {
	if (!isValid()) {
		errmsg = "Empty/invalid path.";
		return false;
	}
	if (!other.isValid()) {
		errmsg = "Other path argument is an empty/invalid path.";
		return false;
	}
	Path a = absolutePath();
	Path b = other.absolutePath();
	if (!a.isValid() || !b.isValid()) {
		errmsg = "Cannot create absolute path.";
		return false;
	}
	if (a.m_path != b.m_path && a.drive() != b.drive()) {
		errmsg = "Different drives.";
		return false;
	}
	return true;
}


Path Path::relativePath(const Path & base) const {
	const char * const FUNC_ID = "[Path::relativePath]";
	std::string reason;
	if (!canCreateRelativePath(base, reason)) {
		KOR_Message(FormatString("Cannot create relative paths: %1").arg(reason), MSG_DEBUG, FUNC_ID, 1);
		return *this;
	}
	const Path a = absolutePath();
	const Path b = base.absolutePath();
	if (a.m_path == b.m_path)
		return *this;

	std::vector<std::string> A = components(a.m_path);
	std::vector<std::string> B = components(b.m_path);
	if (a.m_path[0] == '/')
		A.insert(A.begin(), "/");
	if (b.m_path[0] == '/')
		B.insert(B.begin(), "/");

	std::size_t i = 0;
	const std::size_t n = std::min(A.size(), B.size());
	while (i < n && A[i] == B[i])
		++i;

	try {
		Path r;
		if (B.size() > i) {
			for (std::size_t k = i; k < B.size(); ++k)
				r /= std::string("..");
		}
		else if (a.m_path[0] == '/') {
			r = Path("./");
		}
		if (A.size() > i)
			r /= a.subBranch(static_cast<unsigned int>(i), static_cast<unsigned int>(A.size() - i));
		if (!r.m_path.empty() && r.m_path[0] == '/')
			r.m_path.erase(0, 1);
		return r;
	}
	catch (Exception & ex) {
		KOR_Message(FormatString("Cannot create final path: '%1'").arg(std::string(ex.what())), MSG_DEBUG, FUNC_ID, 1);
		return *this;
	}
}


Path Path::fromURI(std::string uri) {
	if (uri.find("file:/") != std::string::npos) {
		if (uri.find("file:///") != std::string::npos)
			uri.erase(0, 8);
		else
			uri.erase(0, 6);
		trim(uri, " \t\r");
		// a non-empty rest that is neither absolute nor a drive form gets the root in front
		if (!uri.empty() && uri[0] != '/' && !(uri.size() >= 2 && uri[1] == ':'))
			uri = "/" + uri;
	}
	return Path(uri);
}


std::string Path::firstCharToUpperUtf8(const std::string & text) const {
	if (text.empty())
		return text;
	const unsigned char first = static_cast<unsigned char>(text[0]);
	if (first >= 1 && first <= 127) {
		std::string s(text);
		s[0] = static_cast<char>(std::toupper(first));
		return s;
	}
	std::mbstate_t state;
	std::memset(&state, 0, sizeof(state));
	wchar_t wc = 0;
	const std::size_t maxLen = std::min<std::size_t>(MB_CUR_MAX, text.size());
	std::size_t len = std::mbrtowc(&wc, text.data(), maxLen, &state);
	if (len == static_cast<std::size_t>(-1) || len == static_cast<std::size_t>(-2))
		return text;
	if (len == 0) // a NUL byte
		len = 1;
	const wchar_t upper = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(wc)));
	char buffer[MB_LEN_MAX];
	std::mbstate_t outState;
	std::memset(&outState, 0, sizeof(outState));
	const std::size_t outLen = std::wcrtomb(buffer, upper, &outState);
	if (outLen == static_cast<std::size_t>(-1))
		return text;
	return std::string(buffer, outLen) + text.substr(len);
}


void Path::removeTrailingSlash(std::string & text) {
	if (text.size() >= 2) {
		const char last = text[text.size() - 1];
		if (last == '/' || last == '\\')
			text.erase(text.size() - 1);
	}
}


std::string Path::removeTrailingSlashCopy(const std::string & text) {
	std::string s(text);
	removeTrailingSlash(s);
	return s;
}


void Path::removeRelativeParts(std::vector<std::string> & parts) {
	for (;;) {
		std::size_t i = 0;
		while (i < parts.size() && parts[i] != "..")
			++i;
		if (i == parts.size())
			return;
		if (i == 0) {
			// a ".." above the root is dropped
			parts.erase(parts.begin());
		}
		else {
			parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(i - 1),
						parts.begin() + static_cast<std::ptrdiff_t>(i + 1));
		}
	}
}


void Path::removeRelativeParts() {
	if (m_path.empty() || m_path.find("/../") == std::string::npos || !isAbsolute() || hasPlaceholder())
		return;
	std::vector<std::string> parts = components(m_path);
	if (m_path[0] == '/') {
		removeRelativeParts(parts);
		std::string s;
		for (const std::string & part : parts)
			s += "/" + part;
		m_path = s.empty() ? std::string("/") : s;
	}
	else {
		// drive form: the first component is the root and stays
		std::string root = parts.front();
		parts.erase(parts.begin());
		removeRelativeParts(parts);
		std::string s = root;
		for (const std::string & part : parts)
			s += "/" + part;
		m_path = s;
	}
}


// *** Free functions ***

Path operator/(const Path & lhs, const Path & rhs) {
	Path p(lhs);
	p /= rhs;
	return p;
}


Path operator/(const Path & lhs, const std::string & rhs) {
	Path p(lhs);
	p /= Path(rhs);
	return p;
}


Path operator/(const Path & lhs, const char * rhs) {
	return lhs / std::string(rhs);
}


Path operator/(const std::string & lhs, const Path & rhs) {
	Path p(lhs);
	p /= rhs;
	return p;
}


Path operator/(const char * lhs, const Path & rhs) {
	return std::string(lhs) / rhs;
}


bool operator==(const Path & lhs, const Path & rhs) {
	return lhs.m_path == rhs.m_path;
}


bool operator!=(const Path & lhs, const Path & rhs) {
	return !(lhs == rhs);
}


bool operator<(const Path & lhs, const Path & rhs) {
	return lhs.m_path < rhs.m_path;
}


std::ostream & operator<<(std::ostream & out, const Path & p) {
	return out << p.str();
}


std::pair<char, char> placeholderBrackets(const std::string & text) {
	if (text.find("$(") != std::string::npos && text.find(')') != std::string::npos)
		return std::make_pair('(', ')');
	if (text.find('{') != std::string::npos && text.find('}') != std::string::npos)
		return std::make_pair('{', '}');
	return std::make_pair('\0', '\0');
}

} // namespace KOR
