#ifndef CMD_MessagesH
#define CMD_MessagesH

#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>

namespace CMD {

/*! Function id of the program's own messages. */
const char * const MAIN_ID = "[main]";

/*! Writes a progress message of verbosity 'level' (default 1) with the function id "[main]". */
inline void info(const KOR::FormatString & text, int level = 1) {
	KOR::KOR_Message(text, KOR::MSG_PROGRESS, MAIN_ID, level);
}

/*! Writes a warning (verbosity 1) with the function id "[main]". */
inline void warning(const KOR::FormatString & text) {
	KOR::KOR_Message(text, KOR::MSG_WARNING, MAIN_ID, 1);
}

/*! Writes an error message (always shown) with the function id "[main]". */
inline void error(const KOR::FormatString & text) {
	KOR::KOR_Message(text, KOR::MSG_ERROR, MAIN_ID, -1);
}

} // namespace CMD

#endif // CMD_MessagesH
