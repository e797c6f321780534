#ifndef TestHelpersH
#define TestHelpersH

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <list>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include <KOR_Exception.h>
#include <KOR_NotificationHandler.h>
#include <KOR_Path.h>

/*! Helpers shared by the tests: what a KOR::Exception says, the bytes of binary values,
	progress records, whole-file reads and writes, and temporary directories.
*/
namespace test {

// *** Exceptions ***

/*! The KOR::Exception that 'f' throws; nothing when 'f' returns. */
inline std::optional<KOR::Exception> exceptionOf(const std::function<void()> & f) {
	try {
		f();
	}
	catch (KOR::Exception & ex) {
		return ex;
	}
	return std::nullopt;
}

/*! The KOR::Exception that 'f' throws; a test failure (and an empty exception) when 'f' returns. */
inline KOR::Exception thrown(const std::function<void()> & f) {
	std::optional<KOR::Exception> ex = exceptionOf(f);
	if (!ex) {
		ADD_FAILURE() << "no KOR::Exception thrown";
		return KOR::Exception();
	}
	return *ex;
}

/*! The newest message of the KOR::Exception that 'f' throws, its function id stored in
	'location' when given; a test failure (and the empty text) when 'f' returns.
*/
inline std::string exceptionText(const std::function<void()> & f, std::string * location = nullptr) {
	std::optional<KOR::Exception> ex = exceptionOf(f);
	if (!ex) {
		ADD_FAILURE() << "no KOR::Exception thrown";
		return std::string();
	}
	if (location != nullptr)
		*location = ex->location();
	return ex->what();
}

/*! The newest message of the KOR::Exception that 'f' throws; "<no exception>" when 'f' returns. */
inline std::string messageOf(const std::function<void()> & f) {
	std::optional<KOR::Exception> ex = exceptionOf(f);
	return ex ? std::string(ex->what()) : std::string("<no exception>");
}

/*! Newest message, its function id, the whole message stack and its number of messages
	of a caught KOR::Exception.
*/
struct Caught {
	std::string	what;
	std::string	where;
	std::string	stack;
	std::size_t	depth = 0;
};

/*! What 'f' throws; 'what' is "<no exception>" (the rest empty) when 'f' returns. */
inline Caught catchKOR(const std::function<void()> & f) {
	Caught c;
	std::optional<KOR::Exception> ex = exceptionOf(f);
	if (!ex) {
		c.what = "<no exception>";
		return c;
	}
	c.what = ex->what();
	c.where = ex->location();
	c.stack = ex->msgStack();
	c.depth = ex->messages().size();
	return c;
}

/*! The message stack of the KOR::Exception that 'f' throws, oldest first; empty when 'f' returns. */
inline std::list<KOR::Exception::MsgInfo> stackOf(const std::function<void()> & f) {
	std::optional<KOR::Exception> ex = exceptionOf(f);
	return ex ? ex->messages() : std::list<KOR::Exception::MsgInfo>();
}

/*! The texts of the exception's message stack, oldest first. */
inline std::vector<std::string> stackTexts(const KOR::Exception & ex) {
	std::vector<std::string> texts;
	for (const KOR::Exception::MsgInfo & m : ex.messages())
		texts.push_back(m.m_what);
	return texts;
}

/*! The texts of the message stack of the KOR::Exception that 'f' throws, oldest first;
	{"<no exception>"} when 'f' returns.
*/
inline std::vector<std::string> stackTexts(const std::function<void()> & f) {
	std::optional<KOR::Exception> ex = exceptionOf(f);
	return ex ? stackTexts(*ex) : std::vector<std::string>{"<no exception>"};
}


// *** Binary values ***

/*! The bytes of a value as it lies in memory (machine byte order). */
template <typename T>
std::string bytesOf(T v) {
	return std::string(reinterpret_cast<const char *>(&v), sizeof(v));
}

/*! The four bytes of a 32-bit unsigned number. */
inline std::string u32(std::uint32_t n) { return bytesOf(n); }
/*! The eight bytes of a 64-bit unsigned number. */
inline std::string u64(std::uint64_t n) { return bytesOf(n); }
/*! The eight bytes of a double. */
inline std::string f64(double d) { return bytesOf(d); }


// *** Progress ***

/*! Records every progress report: the plain ones counted, the fractions in order. */
class NotificationRecorder : public KOR::NotificationHandler {
public:
	void notify() override { ++m_plain; }
	void notify(double fraction) override { m_fractions.push_back(fraction); }

	int					m_plain = 0;
	std::vector<double>	m_fractions;
};


// *** Files ***

/*! Resident memory of this process in kB (VmRSS of /proc/self/status); 0 when unknown. */
inline long residentKilobytes() {
	std::ifstream status("/proc/self/status");
	std::string line;
	while (std::getline(status, line))
		if (line.rfind("VmRSS:", 0) == 0)
			return std::strtol(line.c_str() + 6, nullptr, 10);
	return 0;
}


/*! The whole content of the file, byte for byte; empty when it cannot be read. */
inline std::string readFile(const std::string & fileName) {
	std::ifstream in(fileName, std::ios_base::binary);
	std::ostringstream content;
	content << in.rdbuf();
	return content.str();
}

/*! Creates or replaces the file with exactly the bytes of 'content'. */
inline void writeFile(const std::string & fileName, const std::string & content) {
	std::ofstream out(fileName, std::ios_base::binary | std::ios_base::trunc);
	out << content;
}

/*! The names in the directory (hidden ones included, without "." and ".."), sorted. */
inline std::vector<std::string> entries(const std::string & dir) {
	std::vector<std::string> names;
	for (const std::filesystem::directory_entry & e : std::filesystem::directory_iterator(dir))
		names.push_back(e.path().filename().string());
	std::sort(names.begin(), names.end());
	return names;
}

/*! The folder for temporary files: TMPDIR when it is set and not empty, else "/tmp". */
inline std::string temporaryFolder() {
	const char * env = std::getenv("TMPDIR");
	std::string dir = (env != nullptr && *env != '\0') ? std::string(env) : std::string("/tmp");
	while (dir.size() > 1 && dir[dir.size() - 1] == '/')
		dir.erase(dir.size() - 1);
	return dir;
}

/*! A new empty directory "<temporary folder>/<prefix>_XXXXXX" (see temporaryFolder()), removed
	with everything in it (links are removed, not followed) when the object goes.
*/
class TempDir {
public:
	explicit TempDir(const std::string & prefix = "hygrion_test") {
		std::string pattern = temporaryFolder() + "/" + prefix + "_XXXXXX";
		if (::mkdtemp(&pattern[0]) == nullptr)
			throw std::runtime_error("Cannot create a temporary directory " + pattern);
		m_path = pattern;
	}
	~TempDir() {
		std::error_code ec;
		std::filesystem::remove_all(m_path, ec);
	}
	TempDir(const TempDir &) = delete;
	TempDir & operator=(const TempDir &) = delete;

	/*! The directory's absolute name. */
	const std::string & path() const { return m_path; }
	/*! The absolute name of 'name' inside the directory. */
	std::string file(const std::string & name) const { return m_path + "/" + name; }
	/*! Writes 'content' to the file 'name' inside the directory; returns its absolute name. */
	std::string writeFile(const std::string & name, const std::string & content) const {
		const std::string fileName = file(name);
		test::writeFile(fileName, content);
		return fileName;
	}
	/*! The names in the directory, sorted. */
	std::vector<std::string> entries() const { return test::entries(m_path); }

	std::string m_path;
};

/*! Runs 'f' when the scope is left, on every way out: the end of the scope, an assertion that
	returns early, an exception. For the clean-up of what a test changes outside its own objects
	(a replacement of a library's setting, an environment variable, a link).
*/
class OnExit {
public:
	explicit OnExit(std::function<void()> f) : m_f(std::move(f)) {}
	~OnExit() {
		if (m_f)
			m_f();
	}
	OnExit(const OnExit &) = delete;
	OnExit & operator=(const OnExit &) = delete;

private:
	std::function<void()>	m_f;
};

/*! Sets (or, with nullptr, unsets) an environment variable for the lifetime of the scope; the
	value before comes back on every way out.
*/
class ScopedEnvironment {
public:
	ScopedEnvironment(const char * name, const char * value) : m_name(name) {
		const char * before = std::getenv(name);
		m_had = before != nullptr;
		if (m_had)
			m_before = before;
		set(value);
	}
	~ScopedEnvironment() { set(m_had ? m_before.c_str() : nullptr); }
	ScopedEnvironment(const ScopedEnvironment &) = delete;
	ScopedEnvironment & operator=(const ScopedEnvironment &) = delete;

	/*! Sets the variable to 'value' (unsets it with nullptr). */
	void set(const char * value) const {
		if (value != nullptr)
			::setenv(m_name.c_str(), value, 1);
		else
			::unsetenv(m_name.c_str());
	}

private:
	std::string	m_name;
	bool		m_had = false;
	std::string	m_before;
};

/*! For a test of a fallback into a folder shared with other programs and users (the system's
	temporary folder): notes whether 'dir' is there, and when it was not, removes it again when the
	object goes, if it is still empty (what another program put there meanwhile stays).
*/
class FolderLeftAsFound {
public:
	explicit FolderLeftAsFound(const std::string & dir) : m_dir(dir) {
		struct stat st;
		m_wasThere = ::lstat(m_dir.c_str(), &st) == 0;
	}
	~FolderLeftAsFound() {
		if (!m_wasThere)
			::rmdir(m_dir.c_str());
	}
	FolderLeftAsFound(const FolderLeftAsFound &) = delete;
	FolderLeftAsFound & operator=(const FolderLeftAsFound &) = delete;

	/*! True when something was at the place before. */
	bool wasThere() const { return m_wasThere; }

private:
	std::string	m_dir;
	bool		m_wasThere = false;
};

/*! Copies the folders "materials" and "climate" of the examples folder 'examples' (links
	followed) into 'dir', where a project copied there finds them: a copy, not a link, so that
	nothing a test or a faulty program writes there reaches the checkout. False when one could not
	be copied.
*/
inline bool copyExampleDatabases(const std::string & examples, const std::string & dir) {
	for (const char * name : { "materials", "climate" }) {
		std::error_code ec;
		std::filesystem::copy(examples + "/" + name, dir + "/" + name,
							  std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing, ec);
		if (ec)
			return false;
	}
	return true;
}

/*! A new empty directory "<temporary folder>/<prefix>XXXXXX" (no "_" of its own in the name)
	that every user can reach, for checks that run as another user (runUnprivileged()): the
	folders above it that this user owns and that others cannot pass get the right to pass (--x
	for group and others) while it lives, and get their modes back when it goes, with it and all
	in it. The directory itself is 0700, for the test to open as it needs.
*/
class ReachableTempDir {
public:
	explicit ReachableTempDir(const std::string & prefix) {
		std::string pattern = temporaryFolder() + "/" + prefix + "XXXXXX";
		if (::mkdtemp(&pattern[0]) == nullptr)
			throw std::runtime_error("Cannot create a temporary directory " + pattern);
		m_path = pattern;
		for (std::filesystem::path p = std::filesystem::path(m_path).parent_path(); p != p.parent_path(); p = p.parent_path()) {
			struct stat st;
			if (::stat(p.c_str(), &st) != 0 || st.st_uid != ::geteuid() || (st.st_mode & 011) == 011)
				continue;
			if (::chmod(p.c_str(), (st.st_mode & 07777) | 011) == 0)
				m_opened.emplace_back(p.string(), st.st_mode & 07777);
		}
	}
	~ReachableTempDir() {
		::chmod(m_path.c_str(), 0700);
		std::error_code ec;
		std::filesystem::remove_all(m_path, ec);
		for (const auto & opened : m_opened)
			::chmod(opened.first.c_str(), opened.second);
	}
	ReachableTempDir(const ReachableTempDir &) = delete;
	ReachableTempDir & operator=(const ReachableTempDir &) = delete;

	/*! The directory's absolute name. */
	const std::string & path() const { return m_path; }
	/*! The absolute name of 'name' inside the directory. */
	std::string file(const std::string & name) const { return m_path + "/" + name; }

private:
	std::string									m_path;
	/*! The folders above it made passable, with their modes before. */
	std::vector<std::pair<std::string, mode_t>>	m_opened;
};

/*! Runs 'f' where file permissions apply: when the tests run as root, in a child process
	that has become user and group 65534 ("nobody"); otherwise directly. Returns what 'f'
	returns, or "<child failed>" when the child could not run it. 'f' must not use test
	assertions (a child's failures would not reach the test).
*/
inline std::string runUnprivileged(const std::function<std::string()> & f) {
	if (::geteuid() != 0)
		return f();
	int fds[2];
	if (::pipe(fds) != 0)
		return "<child failed>";
	const pid_t pid = ::fork();
	if (pid < 0)
		return "<child failed>";
	if (pid == 0) {
		::close(fds[0]);
		if (::setgid(65534) != 0 || ::setuid(65534) != 0)
			::_exit(1);
		const std::string result = f();
		std::size_t done = 0;
		while (done < result.size()) {
			const ssize_t n = ::write(fds[1], result.data() + done, result.size() - done);
			if (n <= 0)
				::_exit(1);
			done += static_cast<std::size_t>(n);
		}
		::_exit(0);
	}
	::close(fds[1]);
	std::string result;
	char buffer[4096];
	ssize_t n;
	while ((n = ::read(fds[0], buffer, sizeof(buffer))) > 0)
		result.append(buffer, static_cast<std::size_t>(n));
	::close(fds[0]);
	int status = 0;
	if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
		return "<child failed>";
	return result;
}

/*! Changes the working directory for the lifetime of the scope. */
struct WorkingDirectory {
	explicit WorkingDirectory(const std::string & dir) {
		char buf[4096];
		if (::getcwd(buf, sizeof(buf)) != nullptr)
			m_old = buf;
		EXPECT_EQ(::chdir(dir.c_str()), 0);
	}
	~WorkingDirectory() {
		if (!m_old.empty()) {
			EXPECT_EQ(::chdir(m_old.c_str()), 0);
		}
	}
	WorkingDirectory(const WorkingDirectory &) = delete;
	WorkingDirectory & operator=(const WorkingDirectory &) = delete;

	std::string m_old;
};


/*! A test with a fresh temporary directory 'm_dir' of its own. */
class TempDirTest : public ::testing::Test {
protected:
	/*! Writes a file with the given bytes into the temporary directory; returns its path. */
	KOR::Path writeFile(const std::string & name, const std::string & content) {
		return KOR::Path(m_tmp.writeFile(name, content));
	}
	/*! The path of the file 'name' in the temporary directory. */
	KOR::Path fileName(const std::string & name) const { return KOR::Path(m_dir) / name; }
	/*! The names in the temporary directory, sorted. */
	std::vector<std::string> entries() const { return m_tmp.entries(); }

	TempDir				m_tmp;
	const std::string	m_dir = m_tmp.path();
};

/*! Limits the size of the files this process (and the programs it starts meanwhile) may write
	to 'bytes', with SIGXFSZ ignored, so that a write beyond the limit fails with EFBIG ("File too
	large") instead of ending the process: a full disk for one process. Both are restored when
	the object goes.
*/
class FileSizeLimit {
public:
	explicit FileSizeLimit(rlim_t bytes) {
		::getrlimit(RLIMIT_FSIZE, &m_previous);
		m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
		rlimit limit = m_previous;
		limit.rlim_cur = bytes;
		m_set = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
	}
	~FileSizeLimit() {
		::setrlimit(RLIMIT_FSIZE, &m_previous);
		std::signal(SIGXFSZ, m_previousHandler);
	}
	FileSizeLimit(const FileSizeLimit &) = delete;
	FileSizeLimit & operator=(const FileSizeLimit &) = delete;

	/*! False when the limit could not be set. */
	bool active() const { return m_set; }

private:
	rlimit	m_previous{};
	void	(*m_previousHandler)(int) = SIG_DFL;
	bool	m_set = false;
};

} // namespace test

#endif // TestHelpersH
