#ifndef KOR_MessageTextH
#define KOR_MessageTextH

#include <cstddef>
#include <string>

namespace KOR {

/*! The text as a message quotes it: a text of more than 'maxBytes' bytes is cut there, at the
	start of a UTF-8 character, and ends in "..."; a shorter one is returned as it is. A name in a
	user's file may be as long as the file: no message copies it whole. A byte that is no part of
	valid UTF-8 (a letter of 8-bit text, a zero byte) is written as "\xB0": the message stays
	UTF-8 and shows the byte that is wrong.
*/
std::string message_text(std::string text, std::size_t maxBytes = 200);

} // namespace KOR

#endif // KOR_MessageTextH
