#ifndef FuzzSupportH
#define FuzzSupportH

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <KOR_MessageHandler.h>
#include <KOR_MessageHandlerRegistry.h>

/*! What the fuzz targets share: the input as text, a message handler that stays silent, and
	the check of an invariant. A fuzz target lets every failure through that its reader does
	not document (a crash, an uncaught exception, a broken invariant) so that the fuzzer
	reports it, and catches the errors the reader documents.
*/
namespace fuzz {

/*! The input bytes as a string (zero bytes included). */
inline std::string text(const uint8_t * data, std::size_t size) {
	return std::string(reinterpret_cast<const char *>(data), size);
}

/*! Makes a handler active that drops every message: warnings and progress of the readers
	would cost time and fill the fuzzer's output.
*/
inline void quietMessages() {
	class Quiet : public KOR::MessageHandler {
	public:
		void msg(const std::string &, KOR::msg_type_t, const char *, int) override {}
	};
	static Quiet quiet;
	static const bool installed = [] {
		KOR::MessageHandlerRegistry::instance().setMessageHandler(&quiet);
		return true;
	}();
	(void)installed;
}

/*! Ends the process the way the fuzzer reports as a finding when 'condition' is false. */
inline void check(bool condition) {
	if (!condition)
		__builtin_trap();
}

/*! The input split into pieces at 'separator', at most 'maxPieces' (the last one keeps the rest). */
inline std::vector<std::string> split(const std::string & input, char separator, std::size_t maxPieces) {
	std::vector<std::string> pieces(1);
	for (char c : input) {
		if (c == separator && pieces.size() < maxPieces)
			pieces.emplace_back();
		else
			pieces.back() += c;
	}
	return pieces;
}

/*! A file in memory for readers that take a file name: it holds the input of the current run
	under a path that stays the same ("/proc/self/fd/<n>", without extension).
*/
class MemoryFile {
public:
	MemoryFile() : m_fd(::memfd_create("fuzz_input", 0)) {}
	~MemoryFile() {
		if (m_fd >= 0)
			::close(m_fd);
	}
	MemoryFile(const MemoryFile &) = delete;
	MemoryFile & operator=(const MemoryFile &) = delete;

	/*! Replaces the content; false when the file cannot be written. */
	bool write(const std::string & content) {
		if (m_fd < 0 || ::ftruncate(m_fd, 0) != 0 || ::lseek(m_fd, 0, SEEK_SET) != 0)
			return false;
		std::size_t done = 0;
		while (done < content.size()) {
			const ssize_t n = ::write(m_fd, content.data() + done, content.size() - done);
			if (n <= 0)
				return false;
			done += static_cast<std::size_t>(n);
		}
		return true;
	}
	std::string path() const { return "/proc/self/fd/" + std::to_string(m_fd); }

private:
	int m_fd;
};

} // namespace fuzz

#endif // FuzzSupportH
