#include "KOR_MessageText.h"

#include <string_view>
#include <utility>

#include "KOR_StringUtils.h"

namespace KOR {

namespace {

/*! The text with each byte that is no part of valid UTF-8 written as "\xNN" (upper-case hex). */
std::string escapeInvalidBytes(std::string text) {
	std::size_t bad = first_invalid_utf8(text);
	if (bad == std::string_view::npos)
		return text;
	static const char HEX[] = "0123456789ABCDEF";
	std::string escaped(text, 0, bad);
	for (std::size_t from = bad; from < text.size();) {
		const unsigned char byte = static_cast<unsigned char>(text[from]);
		escaped += "\\x";
		escaped += HEX[byte >> 4];
		escaped += HEX[byte & 0x0F];
		++from;
		const std::size_t next = first_invalid_utf8(std::string_view(text).substr(from));
		const std::size_t valid = next == std::string_view::npos ? text.size() - from : next;
		escaped.append(text, from, valid);
		from += valid;
	}
	return escaped;
}

} // namespace


std::string message_text(std::string text, std::size_t maxBytes) {
	if (text.size() <= maxBytes)
		return escapeInvalidBytes(std::move(text));
	// not inside the bytes of a UTF-8 character (of at most four bytes); bytes that continue
	// no character are no character to keep whole
	const auto continuation = [&](std::size_t i) { return (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80; };
	std::size_t lead = maxBytes;
	for (std::size_t back = 0; back < 3 && lead > 0 && continuation(lead); ++back)
		--lead;
	const std::size_t cut = lead < maxBytes && static_cast<unsigned char>(text[lead]) >= 0xC0 ? lead : maxBytes;
	text.resize(cut);
	text.shrink_to_fit();
	return escapeInvalidBytes(std::move(text)) + "...";
}

} // namespace KOR
