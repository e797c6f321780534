#include "KOR_FileLock.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace KOR {

namespace {

/*! The process id at the start of the file of 'fd' (decimal digits); 0 when it holds none. */
long pidInFile(int fd) {
	char text[32] = {};
	const ssize_t n = ::pread(fd, text, sizeof(text) - 1, 0);
	if (n <= 0)
		return 0;
	long pid = 0;
	for (ssize_t i = 0; i < n && text[i] >= '0' && text[i] <= '9'; ++i) {
		pid = pid * 10 + (text[i] - '0');
		if (pid > 0x3FFFFFFF)
			return 0;	// no process id
	}
	return pid;
}


/*! What follows the first line of the file of 'fd' (at most FileLock::NOTE_BYTES), without the
	line feed that ends it; empty when there is nothing.
*/
std::string noteInFile(int fd) {
	std::string text(FileLock::NOTE_BYTES + 32, '\0');
	const ssize_t n = ::pread(fd, &text[0], text.size(), 0);
	text.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
	const std::size_t lineEnd = text.find('\n');
	if (lineEnd == std::string::npos)
		return std::string();
	std::string note = text.substr(lineEnd + 1, FileLock::NOTE_BYTES);
	if (!note.empty() && note.back() == '\n')
		note.pop_back();
	return note;
}


/*! True unless the descriptors of this process can be listed and none but 'fd' is open on the
	file of 'fd'.
*/
bool openElsewhereInThisProcess(int fd) {
	struct stat own;
	if (::fstat(fd, &own) != 0)
		return true;
	DIR * dir = ::opendir("/proc/self/fd");
	if (dir == nullptr)
		return true;
	const int listing = ::dirfd(dir);
	bool found = false;
	while (const struct dirent * entry = ::readdir(dir)) {
		char * end = nullptr;
		const long other = std::strtol(entry->d_name, &end, 10);
		if (end == entry->d_name || *end != '\0' || other == fd || other == listing)
			continue;
		struct stat info;
		if (::fstat(static_cast<int>(other), &info) == 0 && info.st_dev == own.st_dev && info.st_ino == own.st_ino) {
			found = true;
			break;
		}
	}
	::closedir(dir);
	return found;
}


/*! True when 'path' names the file open as 'fd' (not a file put in its place). */
bool namesFile(const std::string & path, int fd) {
	struct stat open;
	struct stat named;
	return ::fstat(fd, &open) == 0 && ::lstat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev
		   && open.st_ino == named.st_ino;
}

} // namespace


FileLock::~FileLock() {
	release();
}


FileLock::Result FileLock::acquire(const Path & path, bool create, long & holder, std::string & reason) {
	Holder h;
	const Result result = acquire(path, create, h, reason);
	holder = h.m_pid;
	return result;
}


FileLock::Result FileLock::acquire(const Path & path, bool create, Holder & holder, std::string & reason) {
	release();
	holder = Holder();
	reason.clear();
	const std::string name = path.osStr();
	// a holder that releases between our open and our lock removes the file: it is opened anew
	for (int attempt = 0; attempt < 100; ++attempt) {
		int fd = ::open(name.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | (create ? O_CREAT : 0), 0666);
		int err = fd < 0 ? errno : 0;
		if (fd < 0 && (err == EACCES || err == EROFS)) {
			// an existing file that this process may only read is locked all the same, without pid
			fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
			if (fd < 0 && errno != ENOENT)
				err = errno;
		}
		if (fd < 0) {
			if (err == ENOENT && !create)
				return LR_NO_FILE;
			reason = std::strerror(err);
			return LR_FAILED;
		}
		struct stat info;
		if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
			::close(fd);
			reason = "not a regular file";
			return LR_FAILED;
		}
		int locked = 0;
		do
			locked = ::flock(fd, LOCK_EX | LOCK_NB);
		while (locked != 0 && errno == EINTR);
		if (locked != 0) {
			const int err = errno;
			if (err == EWOULDBLOCK) {
				holder.m_pid = pidInFile(fd);
				holder.m_note = noteInFile(fd);
				holder.m_thisProcess = holder.m_pid == static_cast<long>(::getpid()) && openElsewhereInThisProcess(fd);
				::close(fd);
				return LR_HELD;
			}
			::close(fd);
			reason = std::strerror(err);
			return (err == ENOLCK || err == EOPNOTSUPP || err == EINVAL) ? LR_UNSUPPORTED : LR_FAILED;
		}
		if (!namesFile(name, fd)) {
			::close(fd);
			continue;
		}
		// the holder's pid; a file that cannot take it (a full disk) is locked all the same
		const std::string record = std::to_string(static_cast<long>(::getpid())) + "\n"
								   + (m_note.empty() ? std::string() : m_note + "\n");
		if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, record.data(), record.size(), 0) < 0) {
			// nothing more to do: the record only informs a refused caller
		}
		m_fd = fd;
		m_path = path;
		return LR_TAKEN;
	}
	reason = "the lock file is replaced all the time";
	return LR_FAILED;
}


void FileLock::release() {
	if (m_fd < 0)
		return;
	const std::string name = m_path.osStr();
	if (namesFile(name, m_fd))
		::unlink(name.c_str());
	::close(m_fd);
	m_fd = -1;
	m_path.clear();
}

} // namespace KOR
