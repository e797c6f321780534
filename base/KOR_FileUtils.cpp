#include "KOR_FileUtils.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <dirent.h>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <fcntl.h>
#include <pwd.h>
#include <sstream>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "KOR_ClassicLocale.h"
#include "KOR_Exception.h"
#include "KOR_FormatString.h"
#include "KOR_StringUtils.h"

namespace KOR {

namespace {

/*! Writes all bytes to the file descriptor, resuming after interrupts. Returns 0 or the
	error code of the failed write.
*/
int writeAll(int fd, const char * data, std::size_t size) {
	while (size > 0) {
		const ssize_t n = ::write(fd, data, size);
		if (n < 0) {
			if (errno == EINTR)
				continue;
			return errno;
		}
		data += n;
		size -= static_cast<std::size_t>(n);
	}
	return 0;
}


/*! Output stream buffer on a file descriptor. After the first failed write every further
	write fails too; error() tells its code.
*/
class DescriptorBuffer : public std::streambuf {
public:
	explicit DescriptorBuffer(int fd) : m_fd(fd), m_buffer(65536) {
		setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
	}

	int error() const { return m_error; }

protected:
	int_type overflow(int_type c) override {
		if (!flushBuffer())
			return traits_type::eof();
		if (!traits_type::eq_int_type(c, traits_type::eof())) {
			*pptr() = traits_type::to_char_type(c);
			pbump(1);
		}
		return traits_type::not_eof(c);
	}

	std::streamsize xsputn(const char * s, std::streamsize n) override {
		// large blocks go straight to the file
		if (n < static_cast<std::streamsize>(m_buffer.size()))
			return std::streambuf::xsputn(s, n);
		if (!flushBuffer() || !writeBytes(s, static_cast<std::size_t>(n)))
			return 0;
		return n;
	}

	int sync() override {
		return flushBuffer() ? 0 : -1;
	}

private:
	bool flushBuffer() {
		const std::size_t n = static_cast<std::size_t>(pptr() - pbase());
		setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
		return writeBytes(m_buffer.data(), n);
	}

	bool writeBytes(const char * data, std::size_t size) {
		if (m_error == 0)
			m_error = writeAll(m_fd, data, size);
		return m_error == 0;
	}

	int					m_fd;
	std::vector<char>	m_buffer;
	int					m_error = 0;
};


/*! A temporary file that is closed and removed when it goes out of scope, unless it was
	renamed.
*/
struct TemporaryFile {
	~TemporaryFile() {
		if (m_fd >= 0)
			::close(m_fd);
		if (!m_renamed)
			::unlink(m_name.c_str());
	}

	int			m_fd = -1;
	std::string	m_name;
	bool		m_renamed = false;
};


/*! The folder part of 'fileName' with its trailing '/' ("" for a name without folder). */
std::string folderOf(const std::string & fileName) {
	const std::size_t pos = fileName.rfind('/');
	return pos == std::string::npos ? std::string() : fileName.substr(0, pos + 1);
}


/*! Creates a new temporary file in 'folder' (the target's folder, "" for the working directory)
	with permissions as for a new file (0666 less the umask). The name has a short fixed stem,
	so that it fits wherever the target's name fits. Returns its descriptor and name, or -1 with
	errno set.
*/
int createTemporaryFile(const std::string & folder, std::string & tmpName) {
	static std::atomic<unsigned int> counter(0);
	for (int attempt = 0; attempt < 1000; ++attempt) {
		tmpName = folder + ".~hyg" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
		const int fd = ::open(tmpName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
		if (fd >= 0 || errno != EEXIST)
			return fd;
	}
	errno = EEXIST;
	return -1;
}


/*! True when 'name' is one that createTemporaryFile() gives: ".~hyg<digits>-<digits>.tmp". */
bool isTemporaryFileName(const std::string & name) {
	const std::string stem = ".~hyg";
	const std::string extension = ".tmp";
	if (name.size() <= stem.size() + extension.size() || name.compare(0, stem.size(), stem) != 0
		|| name.compare(name.size() - extension.size(), extension.size(), extension) != 0)
	{
		return false;
	}
	const std::string middle = name.substr(stem.size(), name.size() - stem.size() - extension.size());
	const std::size_t dash = middle.find('-');
	if (dash == std::string::npos || dash == 0 || dash + 1 == middle.size())
		return false;
	for (std::size_t i = 0; i < middle.size(); ++i)
		if (i != dash && (middle[i] < '0' || middle[i] > '9'))
			return false;
	return true;
}


/*! Syncs the folder 'folder' ("" for the working directory) so that a rename inside it is
	on disk. Returns 0 or the error code of a failed sync; a folder that cannot be opened and
	file systems that cannot sync folders count as success.
*/
int syncFolder(const std::string & folder) {
	const std::string name = folder.empty() ? std::string(".") : folder;
	const int fd = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
	if (fd < 0)
		return 0; // a folder we may write but not open: nothing more we can do
	int err = 0;
	if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
		err = errno;
	::close(fd);
	return err;
}


/*! Sets 'reason' to 'text', followed by the system's description of 'err' when it is not 0;
	returns false.
*/
bool failure(std::string & reason, const std::string & text, int err = 0) {
	reason = text;
	if (err != 0)
		reason += std::string(": ") + std::strerror(err);
	return false;
}


/*! The work of write_named_file_atomically(); the reason of a failure goes to 'reason'. */
bool writeAtomically(const std::string & fileName, const std::function<bool(std::ostream &)> & writeContent,
					 std::string & reason)
{
	if (fileName.empty())
		return failure(reason, "No file name given.");

	// A symbolic link stays a link: the file it points to is replaced.
	std::string target = fileName;
	struct stat info;
	if (::lstat(fileName.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
		char resolved[PATH_MAX];
		if (::realpath(fileName.c_str(), resolved) != nullptr)
			target = resolved;
	}

	// An existing target that is no regular file is never replaced; a regular one passes its
	// permissions on to the new file before any data is written.
	struct stat targetInfo;
	const bool targetExists = ::stat(target.c_str(), &targetInfo) == 0;
	if (targetExists && !S_ISREG(targetInfo.st_mode))
		return failure(reason, "'" + target + "' is not a regular file and is not replaced.");

	const std::string folder = folderOf(target);
	TemporaryFile tmp;
	tmp.m_fd = createTemporaryFile(folder, tmp.m_name);
	if (tmp.m_fd < 0) {
		const int err = errno;
		tmp.m_renamed = true; // nothing to remove
		return failure(reason, "Cannot create a temporary file beside '" + target + "'", err);
	}
	if (targetExists && ::fchmod(tmp.m_fd, targetInfo.st_mode & 07777) != 0)
		return failure(reason, "Cannot set the permissions of temporary file '" + tmp.m_name + "'", errno);

	DescriptorBuffer buffer(tmp.m_fd);
	std::ostream out(&buffer);
	ClassicLocale::imbue(out);
	const bool written = writeContent(out);
	out.flush();
	if (!written)
		return failure(reason, "The content of '" + fileName + "' could not be produced.");
	if (out.fail())
		return failure(reason, "Error writing temporary file '" + tmp.m_name + "'", buffer.error());

	// the data is on disk before the rename makes it visible under the target's name
	if (::fsync(tmp.m_fd) != 0)
		return failure(reason, "Cannot sync temporary file '" + tmp.m_name + "'", errno);
	const int fd = tmp.m_fd;
	tmp.m_fd = -1;
	if (::close(fd) != 0)
		return failure(reason, "Error closing temporary file '" + tmp.m_name + "'", errno);
	if (::rename(tmp.m_name.c_str(), target.c_str()) != 0)
		return failure(reason, "Cannot replace '" + target + "' by temporary file '" + tmp.m_name + "'", errno);
	tmp.m_renamed = true;
	// and the rename itself is on disk before we report success
	const int err = syncFolder(folder);
	if (err != 0)
		return failure(reason, "Cannot sync the folder of '" + target + "'", err);
	return true;
}

} // namespace


int write_file_synced(const Path & path, const void * data, std::size_t size, bool * opened) {
	if (opened != nullptr)
		*opened = false;
	const int fd = ::open(path.osStr().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
	if (fd < 0)
		return errno;
	if (opened != nullptr)
		*opened = true;
	int err = writeAll(fd, static_cast<const char *>(data), size);
	if (err == 0 && ::fsync(fd) != 0)
		err = errno;
	if (::close(fd) != 0 && err == 0)
		err = errno;
	return err;
}


int sync_folder_of(const Path & file) {
	return syncFolder(folderOf(file.osStr()));
}


bool write_named_file_atomically(const std::string & fileName,
								 const std::function<bool(std::ostream &)> & writeContent,
								 std::string * errmsg)
{
	std::string reason;
	const bool ok = writeAtomically(fileName, writeContent, reason);
	if (errmsg != nullptr)
		*errmsg = reason;
	return ok;
}


bool write_file_atomically(const Path & target, const std::function<bool(std::ostream &)> & writeContent,
						   std::string * errmsg)
{
	return write_named_file_atomically(target.osStr(), writeContent, errmsg);
}


bool write_named_file_atomically(const std::string & fileName, const std::string & content, std::string * errmsg) {
	return write_named_file_atomically(fileName, [&content](std::ostream & out) {
		out.write(content.data(), static_cast<std::streamsize>(content.size()));
		return true;
	}, errmsg);
}


bool write_file_atomically(const Path & target, const std::string & content, std::string * errmsg) {
	return write_named_file_atomically(target.osStr(), content, errmsg);
}


bool open_ofstream(std::ofstream & stream, const Path & path, std::ios_base::openmode mode) {
	ClassicLocale::imbue(stream);
	if (stream.rdbuf()->open(path.osStr(), mode | std::ios_base::out))
		stream.clear();
	else
		stream.setstate(std::ios_base::failbit);
	return stream.good();
}


bool open_ifstream(std::ifstream & stream, const Path & path, std::ios_base::openmode mode) {
	ClassicLocale::imbue(stream);
	if (stream.rdbuf()->open(path.osStr(), mode | std::ios_base::in))
		stream.clear();
	else
		stream.setstate(std::ios_base::failbit);
	return stream.good();
}


bool starts_with_utf8_bom(const std::string & text) {
	return text.compare(0, 3, UTF8_BOM) == 0;
}


bool skip_utf8_bom(std::istream & in) {
	if (!in.good())
		return false;
	const std::istream::pos_type start = in.tellg();
	char head[3] = {};
	in.read(head, 3);
	if (in.gcount() == 3 && std::string(head, 3) == UTF8_BOM)
		return true;
	// not a mark: back to where the reader starts
	in.clear();
	if (start != std::istream::pos_type(-1))
		in.seekg(start);
	else
		for (std::streamsize i = in.gcount(); i > 0; --i)
			in.unget();
	return false;
}


std::ofstream * create_ofstream(const Path & path, std::ios_base::openmode mode) {
	std::ofstream * stream = new std::ofstream;
	open_ofstream(*stream, path, mode);
	return stream;
}


std::ifstream * create_ifstream(const Path & path, std::ios_base::openmode mode) {
	std::ifstream * stream = new std::ifstream;
	open_ifstream(*stream, path, mode);
	return stream;
}


bool copy_file_atomically(const Path & source, const Path & target, std::string * errmsg) {
	std::ifstream in;
	if (!open_ifstream(in, source, std::ios_base::binary)) {
		if (errmsg != nullptr)
			*errmsg = "Cannot open '" + source.str() + "' for reading: " + std::strerror(errno);
		return false;
	}
	bool readFailed = false;
	const bool written = write_file_atomically(target, [&](std::ostream & out) {
		char buffer[65536];
		while (in) {
			in.read(buffer, sizeof(buffer));
			if (in.gcount() > 0)
				out.write(buffer, in.gcount());
		}
		readFailed = in.bad();
		return !readFailed;
	}, errmsg);
	if (readFailed && errmsg != nullptr)
		*errmsg = "Error reading '" + source.str() + "'";
	return written;
}


unsigned int remove_stale_temporary_files(const Path & folder) {
	const std::string dir = folder.osStr();
	DIR * d = ::opendir(dir.empty() ? "." : dir.c_str());
	if (d == nullptr)
		return 0;
	std::vector<std::string> stale;
	while (const struct dirent * entry = ::readdir(d)) {
		const std::string name = entry->d_name;
		if (!isTemporaryFileName(name))
			continue;
		const std::string file = (dir.empty() ? std::string() : dir + "/") + name;
		struct stat info;
		if (::lstat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode))
			stale.push_back(file);
	}
	::closedir(d);
	unsigned int removed = 0;
	for (const std::string & file : stale)
		if (::unlink(file.c_str()) == 0)
			++removed;
	return removed;
}


std::string read_one_line(const Path & path) {
	std::ifstream in;
	std::string line;
	if (!open_ifstream(in, path, std::ios_base::in) || !std::getline(in, line))
		throw Exception("Error reading file '" + path.str() + "'", "[KOR::readFirstLine]");
	return line;
}


std::string file2String(const Path & path) {
	std::ifstream in;
	if (!open_ifstream(in, path, std::ios_base::in | std::ios_base::binary))
		return std::string();
	std::ostringstream content;
	content << in.rdbuf();
	return content.str();
}


std::vector<unsigned char> read_some_bytes(const Path & path, unsigned int n, std::string & errmsg) {
	errmsg.clear();
	std::ifstream in;
	in.rdbuf()->pubsetbuf(nullptr, 0); // unbuffered
	if (!open_ifstream(in, path, std::ios_base::in | std::ios_base::binary)) {
		errmsg = "Cannot open file";
		return std::vector<unsigned char>();
	}
	std::vector<unsigned char> bytes(n);
	if (n > 0) {
		in.read(reinterpret_cast<char *>(bytes.data()), static_cast<std::streamsize>(n));
		bytes.resize(static_cast<std::size_t>(in.gcount()));
	}
	return bytes;
}


Path userDirectory() {
	struct passwd pwd;
	struct passwd * result = nullptr;
	long bufSize = sysconf(_SC_GETPW_R_SIZE_MAX);
	if (bufSize <= 0)
		bufSize = 16384;
	std::vector<char> buffer(static_cast<std::size_t>(bufSize));
	if (getpwuid_r(getuid(), &pwd, buffer.data(), buffer.size(), &result) != 0 || result == nullptr
		|| pwd.pw_dir == nullptr)
	{
		return Path();
	}
	return Path(std::string(pwd.pw_dir));
}


unsigned int extract_ID_from_filename(const Path & path) {
	// only the file name counts: "dir_5/Brick.m6" has no ID
	const std::string text = path.filename().withoutExtension().str();
	std::size_t pos = text.rfind('_');
	if (pos == std::string::npos)
		return 0;
	// the ID is the run of digits at the start of the last part, after blanks: the rest of a
	// name is no number but part of the name ("Brick_1.old" keeps ID 1); a negative number is
	// no ID (it would wrap to 4294967291)
	const std::size_t first = text.find_first_not_of(" \t", pos + 1);
	if (first == std::string::npos)
		return 0;
	std::size_t last = first;
	while (last < text.size() && text[last] >= '0' && text[last] <= '9')
		++last;
	unsigned int id = 0;
	if (last == first || readWholeNumber<unsigned int>(std::string_view(text).substr(first, last - first), id) != NT_Ok)
		return 0;
	return id;
}


Path replace_ID_in_filename(const Path & path, unsigned int ID) {
	if (!path.isValid())
		return Path();
	// only the file name changes: the folder "my_materials/" keeps its underscore
	const std::string text = path.str();
	const std::size_t slash = text.rfind('/');
	const std::string folder = (slash == std::string::npos) ? std::string() : text.substr(0, slash + 1);
	const std::string name = text.substr(folder.size());
	const std::size_t point = name.rfind('.');
	if (point == std::string::npos)
		return Path();
	const std::size_t underscore = name.rfind('_');
	std::string stem;
	if (underscore == std::string::npos)
		stem = name.substr(0, point);
	else
		stem = name.substr(0, underscore);
	return Path(folder + stem + "_" + val2string(ID) + "." + name.substr(point + 1));
}


bool extract_number_suffix(const Path & path, Path & basePath, int & number) {
	const std::string ext = path.extension();
	const std::size_t pos = ext.find('?');
	if (pos == std::string::npos) {
		basePath = path;
		return false;
	}
	unsigned int num = 0;
	try {
		num = string2val<unsigned int>(ext.substr(pos + 1));
	}
	catch (Exception &) {
		basePath = path;
		return false;
	}
	// the number is handed on as int: a larger one would turn negative
	if (num > static_cast<unsigned int>(std::numeric_limits<int>::max())) {
		basePath = path;
		return false;
	}
	number = static_cast<int>(num);
	basePath = path.withoutExtension() + ("." + ext.substr(0, pos));
	return true;
}

void check_input_file(const Path & path, std::uint64_t maxBytes, const char * what, const char * functionId) {
	struct stat st;
	if (::stat(path.osStr().c_str(), &st) != 0)
		throw Exception(FormatString("%1 '%2' does not exist.").arg(what).arg(path), functionId);
	if (S_ISDIR(st.st_mode))
		throw Exception(FormatString("%1 '%2' is a folder, not a file.").arg(what).arg(path), functionId);
	if (!S_ISREG(st.st_mode))
		throw Exception(FormatString("%1 '%2' is not a regular file (a folder, a device or a pipe).").arg(what).arg(path),
						functionId);
	if (static_cast<std::uint64_t>(st.st_size) > maxBytes)
		throw Exception(FormatString("%1 '%2' holds %3 bytes, more than the %4 bytes such a file may have.").arg(what)
						.arg(path).arg(static_cast<unsigned long long>(st.st_size))
						.arg(static_cast<unsigned long long>(maxBytes)), functionId);
}

std::vector<std::string> temporary_folder_candidates() {
	std::vector<std::string> folders;
	const auto add = [&folders](const std::string & folder) {
		if (!folder.empty() && std::find(folders.begin(), folders.end(), folder) == folders.end())
			folders.push_back(folder);
	};
	if (const char * tmpdir = std::getenv("TMPDIR"))
		add(tmpdir);
	for (const char * folder : { "/tmp", "/var/tmp", "/dev/shm" })
		add(folder);
	return folders;
}

NameLookUp look_up_path(const std::string & path, std::string & reason) {
	struct stat st;
	if (::lstat(path.c_str(), &st) == 0)
		return NL_TAKEN;
	const int error = errno;
	if (error == ENOENT)
		return NL_FREE;
	reason = FormatString("Cannot find out whether '%1' exists: %2").arg(path)
			 .arg(std::generic_category().message(error)).str();
	return NL_UNKNOWN;
}


std::string first_free_numbered_name(const std::function<std::string(unsigned int n)> & nameOf, unsigned int first,
									 const NameLookUpFunction & lookUp, std::string & reason, unsigned int maxTries)
{
	std::string firstName;
	std::string name;
	unsigned int tried = 0;
	for (unsigned int n = first; tried < maxTries; ++n) {
		name = nameOf(n);
		if (tried++ == 0)
			firstName = name;
		std::string why;
		switch (lookUp(name, why)) {
			case NL_FREE:
				return name;
			case NL_TAKEN:
				break;
			default:
				reason = why;
				return std::string();
		}
		// the numbers end before the tries do
		if (n == std::numeric_limits<unsigned int>::max())
			break;
	}
	reason = FormatString("No free name from '%1' to '%2' (%3 names tried).").arg(firstName).arg(name).arg(tried).str();
	return std::string();
}

} // namespace KOR
