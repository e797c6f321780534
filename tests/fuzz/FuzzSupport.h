#ifndef FuzzSupportH
#define FuzzSupportH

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

} // namespace fuzz

#endif // FuzzSupportH
