#include "KOR_MessageText.h"

namespace KOR {

std::string message_text(std::string text, std::size_t maxBytes) {
	if (text.size() <= maxBytes)
		return text;
	std::size_t cut = maxBytes;
	// not inside the bytes of a UTF-8 character
	while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
		--cut;
	text.resize(cut);
	text.shrink_to_fit();
	return text + "...";
}

} // namespace KOR
