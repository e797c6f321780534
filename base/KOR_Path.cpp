#include "KOR_Path.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <climits>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <cwchar>
#include <cwctype>
#include <filesystem>
#include <ostream>
#include <set>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include "KOR_Exception.h"
#include "KOR_FileUtils.h"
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
	for (char & c : s)
		if (c == '\\')
			c = '/';
	m_path.swap(s);
	// a step may leave work for another one: blanks in front of a trailing '/', a second '/' at
	// the end or a second "./" in front, an absolute path behind a "./", a last component ending
	// in a blank once a ".." is folded. The steps repeat until the text stays as it is (each one
	// only removes characters), so that a normalised text normalises to itself and a path written
	// to a file reads back as the same path.
	for (;;) {
		const std::size_t length = m_path.size();
		trim(m_path, " \t\r");
		while (m_path.size() >= 2 && m_path.back() == '/')
			m_path.pop_back();
		removeRelativeParts();
		if (m_path.size() > 2 && m_path[0] == '.' && m_path[1] == '/')
			m_path.erase(0, 2);
		if (m_path.size() == length)
			break;
	}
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
	// the root "/" has no component below the root itself
	if (b.m_path == "/")
		B.clear();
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


// *** Queries on the file system ***

namespace {

/*! The canonical form (absolute, no links, no "." or "..") of an existing path; empty on failure. */
std::string realPath(const std::string & path) {
	char buffer[PATH_MAX];
	if (::realpath(path.c_str(), buffer) == nullptr)
		return std::string();
	return std::string(buffer);
}

/*! True when 'path' equals 'dir' or lies below it (both canonical texts). */
bool isInside(const std::string & path, const std::string & dir) {
	if (path == dir)
		return true;
	if (dir == "/")
		return !path.empty() && path[0] == '/';
	return path.size() > dir.size() && path.compare(0, dir.size(), dir) == 0 && path[dir.size()] == '/';
}

/*! A name next to 'path' (same directory) that is not taken yet: "<dir>/.~<tag><pid>-<n>".
	The stem is short and fixed, so the name fits wherever 'path' fits. Empty when no free name
	was found in 1000 tries.
*/
std::string freeSiblingName(const std::string & path, const char * tag) {
	static std::atomic<unsigned int> counter(0);
	const std::size_t pos = path.rfind('/');
	const std::string dir = (pos == std::string::npos) ? std::string() : path.substr(0, pos + 1);
	for (int attempt = 0; attempt < 1000; ++attempt) {
		const std::string candidate = dir + ".~" + tag + std::to_string(::getpid()) + "-"
			+ std::to_string(counter++);
		struct stat st;
		if (::lstat(candidate.c_str(), &st) != 0) {
			if (errno == ENOENT)
				return candidate;
			return std::string(); // the folder cannot be searched: no try will do better
		}
	}
	return std::string();
}

/*! Removes the entry 'name' of the directory 'dirFd' with everything below it. Symbolic links are
	removed and never followed: every step works relative to a directory descriptor that was opened
	without following links. A missing entry counts as removed. Returns false when anything could
	not be removed; the removal goes on with the other entries.
*/
bool removeEntryAt(int dirFd, const char * name) {
	struct stat st;
	if (::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
		return errno == ENOENT;
	if (!S_ISDIR(st.st_mode))
		return ::unlinkat(dirFd, name, 0) == 0 || errno == ENOENT;

	bool ok = true;
	const int fd = ::openat(dirFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
	if (fd == -1) {
		ok = false;
	}
	else {
		DIR * d = ::fdopendir(fd);
		if (d == nullptr) {
			::close(fd);
			ok = false;
		}
		else {
			std::vector<std::string> names;
			errno = 0;
			while (struct dirent * e = ::readdir(d)) {
				if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
					names.push_back(e->d_name);
			}
			if (errno != 0)
				ok = false;
			for (const std::string & n : names)
				if (!removeEntryAt(::dirfd(d), n.c_str()))
					ok = false;
			::closedir(d);
		}
	}
	if (::unlinkat(dirFd, name, AT_REMOVEDIR) != 0 && errno != ENOENT)
		ok = false;
	return ok;
}

/*! Copies the content of the regular file 'src' to 'dst', all or nothing (see
	write_file_atomically()): a failed copy leaves an existing destination untouched, an
	existing destination keeps its access mode, and when it is a link to a file, the file it
	points to is replaced.
*/
bool copyFileContent(const std::string & src, const Path & dst) {
	const int in = ::open(src.c_str(), O_RDONLY | O_CLOEXEC);
	if (in == -1)
		return false;
	const bool ok = write_file_atomically(dst, [in](std::ostream & out) {
		std::array<char, 65536> buffer;
		for (;;) {
			const ssize_t n = ::read(in, buffer.data(), buffer.size());
			if (n == 0)
				return true;
			if (n < 0) {
				if (errno == EINTR)
					continue;
				return false;
			}
			if (!out.write(buffer.data(), n))
				return false;
		}
	});
	::close(in);
	return ok;
}

typedef std::set<std::pair<dev_t, ino_t> > DirectorySet;

/*! Recursive part of Path::copy(); 'onTheWay' holds the directories that are being copied
	further up (source and target), so that a link cycle is not followed.
*/
bool copyTree(const Path & source, const Path & target, DirectorySet & onTheWay) {
	const char * const FUNC_ID = "[Path::copy]";
	const Path absSource = source.absolutePath();
	const Path absTarget = target.absolutePath();
	struct stat st;
	if (::stat(absSource.str().c_str(), &st) != 0)
		return false;
	if (Path::isRootPath(absTarget, absSource))
		return false;

	if (!S_ISDIR(st.st_mode)) {
		// pipes, sockets and devices are not copied (opening a pipe would block)
		if (!S_ISREG(st.st_mode))
			return false;
		Path dest = absTarget;
		if (absTarget.isDirectory())
			dest = absTarget / source.filename();
		return copyFileContent(absSource.str(), dest);
	}

	const int targetKind = absTarget.directoryExists(absTarget.str());
	if (targetKind == 1)
		return false;
	const std::pair<dev_t, ino_t> key(st.st_dev, st.st_ino);
	if (onTheWay.count(key) != 0) {
		KOR_Message(FormatString("Skipping '%1': it leads back into a directory that is being copied.")
					.arg(source), MSG_WARNING, FUNC_ID, -1);
		return true;
	}

	DIR * d = ::opendir(absSource.str().c_str());
	if (d == nullptr)
		return false;
	std::vector<std::string> names;
	bool dotSeen = false;
	bool dotDotSeen = false;
	errno = 0;
	while (struct dirent * e = ::readdir(d)) {
		if (!dotSeen && std::strcmp(e->d_name, ".") == 0) {
			dotSeen = true;
			continue;
		}
		if (!dotDotSeen && std::strcmp(e->d_name, "..") == 0) {
			dotDotSeen = true;
			continue;
		}
		names.push_back(e->d_name);
	}
	const bool listed = (errno == 0);
	::closedir(d);
	if (!listed)
		return false;

	if (targetKind == 2 && ::mkdir(absTarget.str().c_str(), 0755) != 0)
		return false;
	struct stat targetStat;
	if (::stat(absTarget.str().c_str(), &targetStat) != 0)
		return false;
	const std::pair<dev_t, ino_t> targetKey(targetStat.st_dev, targetStat.st_ino);

	const bool sourceInserted = onTheWay.insert(key).second;
	const bool targetInserted = onTheWay.insert(targetKey).second;
	bool ok = true;
	for (const std::string & name : names)
		if (!copyTree(absSource / name, absTarget / name, onTheWay))
			ok = false;
	if (sourceInserted)
		onTheWay.erase(key);
	if (targetInserted)
		onTheWay.erase(targetKey);
	return ok;
}

/*! Error code for failures that were already reported. */
const int ALREADY_REPORTED = -1;

/*! Renames 'from' to 'to', replacing an existing 'to'. Two non-directories are renamed directly,
	which replaces the target atomically. When a directory is involved, an existing target is moved
	aside first, put back when the rename fails, and removed only after the rename succeeded.
	Returns 0 or the error code of the failing rename.
*/
int renameReplacing(const Path & from, const Path & to) {
	const char * const FUNC_ID = "[Path::move]";
	struct stat fromStat;
	struct stat toStat;
	if (::lstat(from.str().c_str(), &fromStat) != 0)
		return errno;
	const bool toExists = ::lstat(to.str().c_str(), &toStat) == 0;
	if (!toExists || (!S_ISDIR(fromStat.st_mode) && !S_ISDIR(toStat.st_mode)))
		return ::rename(from.str().c_str(), to.str().c_str()) == 0 ? 0 : errno;

	const std::string aside = freeSiblingName(to.str(), "old");
	if (aside.empty()) {
		KOR_Message(FormatString("Cannot find a free temporary name beside %1!").arg(to), MSG_ERROR, FUNC_ID, -1);
		return ALREADY_REPORTED;
	}
	if (::rename(to.str().c_str(), aside.c_str()) != 0) {
		KOR_Message(FormatString("Cannot remove override target %1, probably access denied!").arg(to),
					MSG_ERROR, FUNC_ID, -1);
		// an empty target directory may still be replaced by the rename itself
		return ::rename(from.str().c_str(), to.str().c_str()) == 0 ? 0 : errno;
	}
	if (::rename(from.str().c_str(), to.str().c_str()) != 0) {
		const int err = errno;
		if (::rename(aside.c_str(), to.str().c_str()) != 0)
			KOR_Message(FormatString("Cannot restore %1, its previous content is kept in %2.")
						.arg(to).arg(aside), MSG_ERROR, FUNC_ID, -1);
		return err;
	}
	if (!Path::remove(Path(aside)))
		KOR_Message(FormatString("Cannot remove override target %1, probably access denied! "
								 "Its previous content is kept in %2.").arg(to).arg(aside),
					MSG_WARNING, FUNC_ID, -1);
	return 0;
}

/*! The first entry at or below 'path' (links not followed) that is neither a regular file, a
	directory nor a symbolic link (a pipe, socket or device); empty when there is none. An entry
	that cannot be examined counts as found, since it could not be moved either.
*/
std::string firstSpecialEntry(const std::string & path) {
	struct stat st;
	if (::lstat(path.c_str(), &st) != 0)
		return path;
	if (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode))
		return std::string();
	if (!S_ISDIR(st.st_mode))
		return path;
	DIR * d = ::opendir(path.c_str());
	if (d == nullptr)
		return path;
	std::vector<std::string> names;
	while (struct dirent * e = ::readdir(d)) {
		if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
			names.push_back(e->d_name);
	}
	::closedir(d);
	for (const std::string & n : names) {
		const std::string found = firstSpecialEntry(path + "/" + n);
		if (!found.empty())
			return found;
	}
	return std::string();
}

/*! Sets the access and modification times of the open entry 'fd' to those of 'st'. */
void copyTimes(int fd, const struct stat & st) {
	struct timespec times[2];
	times[0] = st.st_atim;
	times[1] = st.st_mtim;
	::futimens(fd, times);
}

/*! Copies 'from' to the new entry 'to' (which must not exist) for a move to another file system:
	symbolic links stay links (also broken ones), regular files and directories keep their
	permission bits and times. Anything else is not copied. Returns false when anything failed.
*/
bool copyForMove(const std::string & from, const std::string & to) {
	struct stat st;
	if (::lstat(from.c_str(), &st) != 0)
		return false;
	if (S_ISLNK(st.st_mode)) {
		std::vector<char> buffer(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : PATH_MAX) + 1);
		const ssize_t n = ::readlink(from.c_str(), buffer.data(), buffer.size());
		if (n < 0 || static_cast<std::size_t>(n) >= buffer.size())
			return false;
		return ::symlink(std::string(buffer.data(), static_cast<std::size_t>(n)).c_str(), to.c_str()) == 0;
	}
	if (S_ISREG(st.st_mode)) {
		const int in = ::open(from.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
		if (in == -1)
			return false;
		const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
		if (out == -1) {
			::close(in);
			return false;
		}
		bool ok = true;
		std::array<char, 65536> buffer;
		for (;;) {
			const ssize_t n = ::read(in, buffer.data(), buffer.size());
			if (n == 0)
				break;
			if (n < 0) {
				if (errno == EINTR)
					continue;
				ok = false;
				break;
			}
			for (ssize_t done = 0; done < n; ) {
				const ssize_t w = ::write(out, buffer.data() + done, static_cast<std::size_t>(n - done));
				if (w < 0) {
					if (errno == EINTR)
						continue;
					ok = false;
					break;
				}
				done += w;
			}
			if (!ok)
				break;
		}
		if (ok && (::fchmod(out, st.st_mode & 07777) != 0 || ::fsync(out) != 0))
			ok = false;
		if (ok)
			copyTimes(out, st);
		::close(in);
		if (::close(out) != 0)
			ok = false;
		return ok;
	}
	if (!S_ISDIR(st.st_mode))
		return false;
	DIR * d = ::opendir(from.c_str());
	if (d == nullptr)
		return false;
	std::vector<std::string> names;
	errno = 0;
	while (struct dirent * e = ::readdir(d)) {
		if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
			names.push_back(e->d_name);
	}
	const bool listed = (errno == 0);
	::closedir(d);
	if (!listed || ::mkdir(to.c_str(), 0700) != 0)
		return false;
	bool ok = true;
	for (const std::string & n : names)
		if (!copyForMove(from + "/" + n, to + "/" + n))
			ok = false;
	const int fd = ::open(to.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
	if (fd == -1)
		return false;
	if (::fchmod(fd, st.st_mode & 07777) != 0)
		ok = false;
	copyTimes(fd, st);
	::close(fd);
	return ok;
}

/*! Moves 'source' to 'target' on another file system: copies it next to the target, checks the
	copy, puts it in place and only then removes the source. A tree that holds a pipe, socket or
	device is refused before anything is copied or removed.
*/
int moveAcrossFileSystems(const Path & source, const Path & target) {
	const char * const FUNC_ID = "[Path::move]";
	const std::string special = firstSpecialEntry(source.str());
	if (!special.empty()) {
		KOR_Message(FormatString("Cannot move %1 to %2, '%3' is no file, directory or link!")
					.arg(source).arg(target).arg(special), MSG_ERROR, FUNC_ID, -1);
		return ALREADY_REPORTED;
	}
	const std::string tmpName = freeSiblingName(target.absolutePath().str(), "part");
	if (tmpName.empty()) {
		KOR_Message(FormatString("Cannot find a free temporary name beside %1!").arg(target), MSG_ERROR, FUNC_ID, -1);
		return ALREADY_REPORTED;
	}
	const Path tmp(tmpName);
	if (!copyForMove(source.str(), tmpName)) {
		Path::remove(tmp);
		KOR_Message(FormatString("Cannot move %1 to %2, copying to the other file system failed!")
					.arg(source).arg(target), MSG_ERROR, FUNC_ID, -1);
		return ALREADY_REPORTED;
	}
	const int err = renameReplacing(tmp, target);
	if (err != 0) {
		Path::remove(tmp);
		return err;
	}
	if (!Path::remove(source)) {
		KOR_Message(FormatString("Cannot remove %1 after copying it to %2!").arg(source).arg(target),
					MSG_ERROR, FUNC_ID, -1);
		return ALREADY_REPORTED;
	}
	return 0;
}

/*! Canonical texts of the user's home directory, from the user database and from HOME. */
std::vector<std::string> homeDirectories() {
	std::vector<std::string> homes;
	std::vector<std::string> candidates;
	candidates.push_back(userDirectory().str());
	const char * env = std::getenv("HOME");
	if (env != nullptr)
		candidates.push_back(env);
	for (const std::string & c : candidates) {
		if (c.empty())
			continue;
		const std::string r = realPath(c);
		if (!r.empty())
			homes.push_back(r);
	}
	return homes;
}

/*! True when 'text' holds a placeholder that was not replaced ("${" or "$("). */
bool hasUnresolvedPlaceholder(const std::string & text) {
	return text.find("${") != std::string::npos || text.find("$(") != std::string::npos;
}

/*! The guards of Path::remove(), also applied by Path::move() to the target it replaces.
	Refuses (error message with 'funcId', false) the empty path, a path with an unresolved
	placeholder, and an existing entry that is the root directory, the user's home directory or a
	directory containing it, or whose location cannot be determined. A symbolic link is judged by
	where the link itself lies, not by what it points to. On true, 'entry' is the canonical
	location of the entry (its directory resolved, a link itself not), or empty when nothing
	exists at 'p'.
*/
bool mayRemove(const Path & p, const char * funcId, std::string & entry) {
	entry.clear();
	if (!p.isValid()) {
		KOR_Message("Refusing to remove an empty path.", MSG_ERROR, funcId, -1);
		return false;
	}
	const std::string text = p.str();
	if (hasUnresolvedPlaceholder(text)) {
		KOR_Message(FormatString("Refusing to remove %1, the path still holds a placeholder.").arg(p),
					MSG_ERROR, funcId, -1);
		return false;
	}
	struct stat st;
	if (::lstat(text.c_str(), &st) != 0) {
		if (errno == ENOENT || errno == ENOTDIR)
			return true; // nothing there
		KOR_Message(FormatString("Refusing to remove %1, its location cannot be determined.").arg(p),
					MSG_ERROR, funcId, -1);
		return false;
	}

	if (S_ISLNK(st.st_mode)) {
		const std::size_t pos = text.rfind('/');
		const std::string dir = (pos == std::string::npos) ? std::string(".")
								: (pos == 0 ? std::string("/") : text.substr(0, pos));
		const std::string realDir = realPath(dir);
		if (!realDir.empty())
			entry = (realDir == "/" ? std::string() : realDir) + "/" + text.substr(pos == std::string::npos ? 0 : pos + 1);
	}
	else {
		entry = realPath(text);
	}
	if (entry.empty()) {
		KOR_Message(FormatString("Refusing to remove %1, its location cannot be determined.").arg(p),
					MSG_ERROR, funcId, -1);
		return false;
	}
	if (entry == "/") {
		KOR_Message(FormatString("Refusing to remove %1, the root directory.").arg(p), MSG_ERROR, funcId, -1);
		return false;
	}
	for (const std::string & home : homeDirectories()) {
		if (isInside(home, entry)) {
			KOR_Message(FormatString("Refusing to remove %1, it is or contains the home directory.").arg(p),
						MSG_ERROR, funcId, -1);
			return false;
		}
	}
	return true;
}

/*! Lists the entries of 'dir' whose kind (following links) is, or is not, a directory. */
void listEntries(const Path & dir, std::vector<std::string> & names, bool wantDirectories) {
	namespace fs = std::filesystem;
	names.clear();
	const fs::path p(dir.str());
	if (!dir.isValid() || !fs::is_directory(fs::status(p)))
		return;
	for (const fs::directory_entry & e : fs::directory_iterator(p)) {
		const bool isDir = fs::is_directory(e.status());
		if (isDir == wantDirectories)
			names.push_back(e.path().filename().string());
	}
}

} // namespace


int Path::directoryExists(const std::string & path) const {
	const std::string query = removeTrailingSlashCopy(path);
	struct stat st;
	if (::stat(query.c_str(), &st) == 0)
		return S_ISDIR(st.st_mode) ? 0 : 1;
	if (errno == EACCES)
		KOR_Message("Cannot access file/directory '" + path + "'!", MSG_ERROR, nullptr, -1);
	return 2;
}


bool Path::exists() const {
	return directoryExists(m_path) != 2;
}


bool Path::isDirectory() const {
	return directoryExists(m_path) == 0;
}


bool Path::isFile() const {
	return directoryExists(m_path) == 1;
}


std::int64_t Path::fileSize() const {
	if (!isFile())
		return -1;
	struct stat st;
	if (::stat(m_path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
		return 0;
	std::FILE * f = std::fopen(m_path.c_str(), "rb");
	if (f == nullptr)
		return 0;
	std::int64_t size = 0;
	if (::fseeko(f, 0, SEEK_END) == 0) {
		const off_t pos = ::ftello(f);
		if (pos >= 0)
			size = static_cast<std::int64_t>(pos);
	}
	std::fclose(f);
	return size;
}


std::int64_t Path::lastWriteTime() const {
	struct stat st;
	if (::stat(m_path.c_str(), &st) != 0)
		return -1;
	return static_cast<std::int64_t>(st.st_mtime);
}


std::int64_t Path::fileTime() const {
	return lastWriteTime();
}


// *** Operations on the file system ***

bool Path::setCurrent(const Path & p) {
	return ::chdir(p.m_path.c_str()) == 0;
}


bool Path::makePath(const Path & p) {
	const char * const FUNC_ID = "[KOR_Path::makePath]";
	if (!p.isValid())
		return false;
	const int kind = p.directoryExists(p.m_path);
	if (kind == 1)
		return false;
	if (kind == 0)
		return true;

	// a bare drive has no parent
	if (!(p.m_path.size() == 2 && p.m_path[1] == ':')) {
		const Path parent = p.parentPath();
		if (parent.isValid() && parent.directoryExists(parent.m_path) != 0 && !makePath(parent))
			return false;
	}

	std::string text = p.m_path;
	if (text[text.size() - 1] != '/')
		text += '/';
	for (std::size_t pos = text.find('/'); pos != std::string::npos; pos = text.find('/', pos + 1)) {
		const std::string prefix = text.substr(0, pos);
		if (prefix.empty())
			continue;
		if (::mkdir(prefix.c_str(), 0755) == 0)
			continue;
		const int err = errno;
		if (err == EEXIST)
			continue;
		switch (err) {
			case ENOENT :
				KOR_Message(FormatString("Cannot create directory %1, some component of the path doesn't exist!").arg(p),
							MSG_ERROR, FUNC_ID, -1);
				break;
			case EACCES :
				KOR_Message(FormatString("Cannot create directory %1, access denied!").arg(p), MSG_ERROR, FUNC_ID, -1);
				break;
			case ENOTDIR :
				KOR_Message(FormatString("Cannot create directory %1, invalid path!").arg(p), MSG_ERROR, FUNC_ID, -1);
				break;
			case ENOMEM :		KOR_Message("ENOMEM", MSG_ERROR, FUNC_ID, -1); break;
			case EFAULT :		KOR_Message("EFAULT", MSG_ERROR, FUNC_ID, -1); break;
			case ENAMETOOLONG :	KOR_Message("ENAMETOOLONG", MSG_ERROR, FUNC_ID, -1); break;
			case ELOOP :		KOR_Message("ELOOP", MSG_ERROR, FUNC_ID, -1); break;
			default : ;
		}
		return false;
	}
	return p.directoryExists(p.m_path) == 0;
}


bool Path::remove(const Path & p, bool /*flag*/) {
	std::string entry;
	if (!mayRemove(p, "[Path::remove]", entry))
		return false;
	if (entry.empty())
		return true; // nothing there: removed

	// do not pull the working directory away from under the process
	const Path cwd = current();
	if (cwd.isValid() && isInside(cwd.m_path, entry)) {
		const std::size_t pos = entry.rfind('/');
		setCurrent(Path(pos == 0 ? std::string("/") : entry.substr(0, pos)));
	}
	return removeEntryAt(AT_FDCWD, entry.c_str());
}


bool Path::move(const Path & source, const Path & target) {
	const char * const FUNC_ID = "[Path::move]";
	if (isRootPath(source.absolutePath(), target.absolutePath()))
		return false;
	// the target is replaced, so it must be one that remove() would remove
	std::string targetEntry;
	if (!mayRemove(target, FUNC_ID, targetEntry))
		return false;
	int err = renameReplacing(source, target);
	if (err == EXDEV)
		err = moveAcrossFileSystems(source, target);
	if (err == 0)
		return true;
	switch (err) {
		case EPERM :
			KOR_Message(FormatString("Cannot move to %1, not enough permissions!").arg(target), MSG_ERROR, FUNC_ID, -1);
			break;
		case ENOENT :
			KOR_Message(FormatString("Cannot move to %1, some component of the path doesn't exist!").arg(target),
						MSG_ERROR, FUNC_ID, -1);
			break;
		case EACCES :
			KOR_Message(FormatString("Cannot move to %1, access denied!").arg(target), MSG_ERROR, FUNC_ID, -1);
			break;
		case EROFS :
			KOR_Message(FormatString("Cannot move to %1, read only file system!").arg(target), MSG_ERROR, FUNC_ID, -1);
			break;
		default : ;
	}
	return false;
}


bool Path::copy(const Path & source, const Path & target) {
	DirectorySet onTheWay;
	return copyTree(source, target, onTheWay);
}


bool Path::setFileTime(const Path & p, int hour, int minute, int second, int day, int month, int year) {
	const char * const FUNC_ID = "[Path::setFileTime]";
	std::tm t;
	std::memset(&t, 0, sizeof(t));
	t.tm_hour = hour;
	t.tm_min = minute;
	t.tm_sec = second;
	t.tm_mday = day;
	t.tm_mon = month - 1;
	t.tm_year = year - 1900;
	t.tm_isdst = -1; // the system decides whether daylight-saving time applies
	const std::time_t modTime = std::mktime(&t);

	struct timespec times[2];
	times[0].tv_sec = 0;
	times[0].tv_nsec = UTIME_OMIT; // access time stays
	times[1].tv_sec = modTime;
	times[1].tv_nsec = 0;
	if (::utimensat(AT_FDCWD, p.absolutePath().m_path.c_str(), times, 0) == 0)
		return true;
	switch (errno) {
		case EPERM :
			KOR_Message(FormatString("Cannot set file time to %1, not enough permissions!").arg(p), MSG_ERROR, FUNC_ID, -1);
			break;
		case ENOENT :
			KOR_Message(FormatString("Cannot set file time to %1, some component of the path doesn't exist!").arg(p),
						MSG_ERROR, FUNC_ID, -1);
			break;
		case EACCES :
			KOR_Message(FormatString("Cannot set file time to %1, access denied!").arg(p), MSG_ERROR, FUNC_ID, -1);
			break;
		case EROFS :
			KOR_Message(FormatString("Cannot set file time to %1, read only file system!").arg(p), MSG_ERROR, FUNC_ID, -1);
			break;
		default : ;
	}
	return false;
}


void Path::files(const Path & dir, std::vector<std::string> & names) {
	listEntries(dir, names, false);
}


void Path::subdirectories(const Path & dir, std::vector<std::string> & subdirs) {
	listEntries(dir, subdirs, true);
}


// *** Portable file names ***

void Path::makeFatCompatible() {
	m_path = replace_string(m_path, ":", "_", ReplaceAll);
	m_path = replace_string(m_path, "&", "_", ReplaceAll);
	m_path = replace_string(m_path, "?", "_", ReplaceAll);
	m_path = replace_string(m_path, "*", "_", ReplaceAll);
}


std::string Path::replaceInvalidPathChars(const std::string & text) {
	static const std::array<bool, 256> ALLOWED = [] {
		std::array<bool, 256> allowed;
		allowed.fill(false);
		for (unsigned char c = '0'; c <= '9'; ++c)
			allowed[c] = true;
		for (unsigned char c = 'a'; c <= 'z'; ++c)
			allowed[c] = true;
		for (unsigned char c = 'A'; c <= 'Z'; ++c)
			allowed[c] = true;
		for (unsigned char c : std::string("-_.[]() "))
			allowed[c] = true;
		return allowed;
	}();
	static const char * const UMLAUTS[7][2] = {
		{"\xC3\xA4", "ae"}, {"\xC3\xB6", "oe"}, {"\xC3\xBC", "ue"},
		{"\xC3\x84", "Ae"}, {"\xC3\x96", "Oe"}, {"\xC3\x9C", "Ue"},
		{"\xC3\x9F", "ss"}
	};
	std::string s(text);
	for (const auto & u : UMLAUTS)
		s = replace_string(s, u[0], u[1], ReplaceAll);
	for (char & c : s)
		if (!ALLOWED[static_cast<unsigned char>(c)])
			c = '_';
	trim(s, " \t\r");
	return s;
}


// *** Placeholders ***

std::string Path::placeholderString() const {
	const std::pair<char, char> brackets = placeholderBrackets(m_path);
	if (brackets.first == '\0')
		return std::string();
	const std::size_t p = m_path.find(brackets.first);
	if (p == std::string::npos)
		return std::string();
	const std::size_t q = m_path.find(brackets.second, p);
	if (q == std::string::npos)
		return std::string();
	return m_path.substr(p + 1, q - p - 1);
}


bool Path::extractPlaceholder(std::string & placeholderName, Path & rest) const {
	const std::size_t p = m_path.find('{');
	const std::size_t q = (p == std::string::npos) ? std::string::npos : m_path.find('}', p + 1);
	if (q == std::string::npos) {
		placeholderName.clear();
		rest = Path(m_path);
		return false;
	}
	placeholderName = m_path.substr(p + 1, q - p - 1);
	// the rest starts behind the closing brace and its separator; nothing may follow
	rest = (q + 2 < m_path.size()) ? Path(m_path.substr(q + 2)) : Path();
	return !placeholderName.empty();
}


bool Path::insertPlaceholder(const std::string & placeholderName, const Path & placeholderPath) {
	const std::string & d = placeholderPath.m_path;
	if (d.empty() || m_path.compare(0, d.size(), d) != 0)
		return false;
	if (m_path.size() == d.size()) {
		// the directory itself becomes the bare placeholder
		m_path = "${" + placeholderName + "}";
		return true;
	}
	if (m_path[d.size()] != '/')
		return false;
	m_path = "${" + placeholderName + "}/" + m_path.substr(d.size() + 1);
	return true;
}


Path Path::withReplacedPlaceholders(const std::map<std::string, Path> & placeholders) const {
	const char * const FUNC_ID = "[Path::withReplacedPlaceholders]";
	Path R(m_path);
	const std::pair<char, char> brackets = placeholderBrackets(m_path);
	const char open = brackets.first;
	const char close = brackets.second;
	if (open == '\0')
		return R;

	// Every pass resolves one level of nesting, so a map without cycles is resolved within
	// (number of entries + 1) passes; more passes mean that placeholders refer to each other in a
	// cycle, which is then reported as an unknown placeholder below. The length bound stops
	// replacements that multiply themselves.
	const std::size_t MAX_PASSES = placeholders.size() + 1;
	const std::size_t MAX_LENGTH = 65536;
	bool leading = false;
	for (std::size_t pass = 0; pass < MAX_PASSES; ++pass) {
		if (!R.m_path.empty() && R.m_path[0] == '/')
			leading = true;
		const std::vector<std::string> parts = components(R.m_path);
		R.clear();
		bool replaced = false;
		for (const std::string & T : parts) {
			const Path * replacement = nullptr;
			for (const std::pair<const std::string, Path> & entry : placeholders) {
				if (T == std::string("$") + open + entry.first + close) {
					if (!entry.second.isValid())
						throw Exception(FormatString("Path for placeholder '%1' is empty.").arg(entry.first), FUNC_ID);
					replacement = &entry.second;
					replaced = true;
					break;
				}
			}
			if (replacement != nullptr) {
				if (replacement->isAbsolute()) {
					if (R.isValid())
						throw Exception(FormatString("Cannot add absolute path '%1' (from replacing placeholder '%2') "
													 "to path part '%3'.").arg(*replacement).arg(T).arg(R), FUNC_ID);
					R.m_path = replacement->m_path;
				}
				else if (R.isValid() || leading) {
					R /= *replacement;
				}
				else {
					R.m_path = replacement->m_path;
				}
			}
			else {
				if (R.isValid())
					R /= T;
				else if (leading && Path(T).drive().empty())
					R /= T;
				else
					R = T;
			}
		}
		if (!replaced || R.m_path.size() > MAX_LENGTH)
			break;
	}

	const std::string marker = std::string("$") + open;
	const std::size_t p = R.m_path.find(marker);
	if (p == std::string::npos)
		return R;
	const std::size_t q = R.m_path.find(close, p);
	const std::string unknown = (q == std::string::npos) ? R.m_path.substr(p) : R.m_path.substr(p, q - p + 1);
	std::string known;
	for (const std::pair<const std::string, Path> & entry : placeholders) {
		if (!known.empty())
			known += "\n";
		known += std::string("$") + open + entry.first + close + " = " + entry.second.absolutePath().m_path;
	}
	throw Exception(FormatString("Unknown or undefined path placeholder '%1'. Known placeholders are:\n%2")
					.arg(unknown).arg(known), "[Project::replacePlaceHolders]");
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
