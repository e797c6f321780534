/*
 * Turns diagnostic messages into console output and log-file records. KOR_Message() drops calls
 * from OpenMP threads other than 0, holds the current handler through a HandlerUse and passes the
 * message to its msg(), which filters by level, builds a record head and writes both outputs under
 * m_mutex. Opening and closing the log file and access to the time stamp format take the same
 * mutex. Once the registry has no handler to give, the text goes straight to standard error
 * instead.
 */
#include "KOR_MessageHandler.h"

#include <ctime>
#include <iostream>
#include <vector>

#include <omp.h>
#include <unistd.h>

#include "KOR_FileUtils.h"
#include "KOR_FormatString.h"
#include "KOR_MessageHandlerRegistry.h"
#include "KOR_Path.h"

namespace KOR {

const char * const TERMINAL_CODES[16] = {
	"\033[22;30m", "\033[22;34m", "\033[22;32m", "\033[22;36m",
	"\033[22;31m", "\033[22;35m", "\033[22;33m", "\033[22;37m",
	"\033[01;30m", "\033[01;34m", "\033[01;32m", "\033[01;36m",
	"\033[01;31m", "\033[01;35m", "\033[01;33m", "\033[01;37m"
};

namespace {

const char * const TYPE_PREFIX[5] = {
	"[Progress]\t", "", "[Warning ]\t", "[Error   ]\t", "[Debug   ]\t"
};

int colourIndex(ConsoleColor colour) {
	int c = static_cast<int>(colour);
	// 24 becomes 12, bright red. 40 becomes 20, still out of range, and so ends as grey, as does a
	// negative value; the result is always a valid index into TERMINAL_CODES.
	if (c > 15)
		c /= 2;
	if (c < 0 || c > 15)
		c = CF_GREY;
	return c;
}

/*! The escape sequence of the colour when the stream (file descriptor) is a terminal,
	else an empty text.
*/
const char * colourCode(ConsoleColor colour, int fd) {
	if (!isatty(fd))
		return "";
	return TERMINAL_CODES[colourIndex(colour)];
}

} // namespace


void printUtf8(const std::string & text) {
	std::cout << text;
	std::cout.flush();
}

void printErrorUtf8(const std::string & text) {
	std::cerr << text;
	std::cerr.flush();
}

void set_console_text_color(ConsoleColor colour) {
	std::cerr << colourCode(colour, STDERR_FILENO);
	std::cout << colourCode(colour, STDOUT_FILENO);
}


MessageHandler::MessageHandler() :
	MessageHandler(true)
{
}

MessageHandler::MessageHandler(bool consoleOutput) :
	m_consoleOutput(consoleOutput)
{
	if (consoleOutput)
		set_console_text_color(CF_GREY);
}

MessageHandler::~MessageHandler() {
	closeLogFile();
	// This may wait for other threads that are still writing to this handler. They need m_mutex to
	// finish, so it must not be held here.
	MessageHandlerRegistry::handlerDestroyed(this);
}

void MessageHandler::setTimeStampFormat(const std::string & fmt) {
	std::lock_guard<std::mutex> lock(m_mutex);
	m_timeStampFormat = fmt;
}

std::string MessageHandler::timeStampFormat() const {
	std::lock_guard<std::mutex> lock(m_mutex);
	return m_timeStampFormat;
}

bool MessageHandler::hasLogFile() const {
	std::lock_guard<std::mutex> lock(m_mutex);
	return m_logfile != nullptr;
}

bool MessageHandler::openLogFile(const std::string & filename, bool append, std::string & errmsg) {
	std::lock_guard<std::mutex> lock(m_mutex);
	// The old log is closed in every case, so a call with an empty name just ends logging to the
	// file.
	closeLogFileLocked();
	// The level counts at the time of opening: raising it from 0 later does not open the file.
	if (filename.empty() || m_verbosityLevelLogfile == 0)
		return true;
	std::ios_base::openmode mode = append ? std::ios_base::app : std::ios_base::trunc;
	m_logfile.reset(create_ofstream(Path(filename), mode));
	if (m_logfile && append && m_logfile->good()) {
		*m_logfile << "\n----------- continued -------------\n" << '\n';
		// Flushed before the check below, so that a file that opens but cannot take the text is
		// reported as a failure too.
		m_logfile->flush();
	}
	if (!m_logfile || m_logfile->fail()) {
		closeLogFileLocked();
		errmsg = "Cannot open/create logfile '" + filename + "'.";
		return false;
	}
	return true;
}

void MessageHandler::closeLogFile() {
	std::lock_guard<std::mutex> lock(m_mutex);
	closeLogFileLocked();
}

// std::mutex is not recursive: openLogFile() already holds it and would deadlock in
// closeLogFile().
void MessageHandler::closeLogFileLocked() {
	if (m_logfile) {
		if (m_logfile->is_open())
			m_logfile->close();
		m_logfile.reset();
	}
}

void MessageHandler::msg(const std::string & text, msg_type_t type, const char * functionId, int level) {
	const int consoleLevel = m_verbosityLevelConsole;
	const int logfileLevel = m_verbosityLevelLogfile;
	const bool alwaysWritten = (type == MSG_ERROR || type == MSG_DEBUG);
	// With console level 4 and log-file level 2, a warning of level 3 reaches the console only and
	// one of level 5 returns here, without taking the mutex.
	if (!alwaysWritten && level > logfileLevel && level > consoleLevel)
		return;
	// Keeps the index into TYPE_PREFIX below in range.
	if (type < MSG_PROGRESS || type > MSG_DEBUG)
		return;
	// one message at a time: a message is written whole, never interleaved with another
	std::lock_guard<std::mutex> lock(m_mutex);

	// record head: time stamp, prefix, function-id column, indentation
	std::string head;
	if (!m_timeStampFormat.empty()) {
		std::time_t now = std::time(nullptr);
		std::tm local;
		localtime_r(&now, &local);
		std::vector<char> buf(m_timeStampFormat.size() + 500);
		// strftime() returns 0 when the result does not fit the buffer; the head then starts with
		// just the tab.
		std::size_t len = std::strftime(buf.data(), buf.size(), m_timeStampFormat.c_str(), &local);
		head.assign(buf.data(), len);
		head += '\t';
	}
	head += TYPE_PREFIX[type];
	if (functionId != nullptr) {
		std::string id(functionId);
		// A longer id is not cut but pushes the text to the right. A null id fills the column with
		// blanks, so the records stay aligned.
		if (id.size() < m_functionIdColumnWidth)
			id.append(m_functionIdColumnWidth - id.size(), ' ');
		head += id;
	}
	else {
		head.append(m_functionIdColumnWidth, ' ');
	}
	head += '\t';
	std::string indent;
	const int indentation = m_indentationLevel;
	// A negative level would turn into a huge size in the cast, so it counts as no indentation.
	if (indentation > 0)
		indent.assign(2 * static_cast<std::size_t>(indentation), ' ');
	head += indent;

	// Level 0 keeps progress, continuation and warning texts out of the log; errors and debug
	// messages below ask only whether a file is open.
	const bool logAllowed = m_logfile && level != 0 && level <= logfileLevel;
	const bool console = m_consoleOutput;
	const bool consoleAllowed = console && level <= consoleLevel;

	// log text: every line feed except a final one is followed by a new record head
	auto logText = [&]() {
		std::string l;
		l.reserve(text.size() + 16);
		for (std::size_t i = 0; i < text.size(); ++i) {
			l += text[i];
			// "a\nb\n" becomes "a\n", head, "b\n": the final line feed gets no head, because the
			// next record brings its own.
			if (text[i] == '\n' && i + 1 < text.size())
				l += head;
		}
		return l;
	};

	switch (type) {
		case MSG_PROGRESS :
			if (logAllowed)
				*m_logfile << head << logText();
			if (consoleAllowed)
				printUtf8(indent + text);
			break;

		case MSG_CONT :
			if (logAllowed)
				*m_logfile << text;
			if (consoleAllowed)
				printUtf8(text);
			break;

		case MSG_WARNING :
			if (logAllowed)
				*m_logfile << head << logText() << '\n';
			if (consoleAllowed)
				printUtf8(std::string(colourCode(CF_YELLOW, STDOUT_FILENO)) + indent + text + "\n"
						  + colourCode(CF_GREY, STDOUT_FILENO));
			break;

		case MSG_ERROR :
			if (m_logfile)
				*m_logfile << head << logText() << '\n';
			if (console)
				printErrorUtf8(std::string(colourCode(CF_BRIGHT_RED, STDERR_FILENO)) + indent + text + "\n"
							   + colourCode(CF_GREY, STDERR_FILENO));
			break;

		case MSG_DEBUG :
			if (m_logfile)
				*m_logfile << head << logText() << '\n';
			if (console)
				printUtf8(std::string(colourCode(CF_BRIGHT_MAGENTA, STDOUT_FILENO)) + indent + text + "\n"
						  + colourCode(CF_GREY, STDOUT_FILENO));
			break;
	}
	// Flushed after each message, so the log is up to date even if the process ends abnormally.
	if (m_logfile)
		m_logfile->flush();
}


namespace {

/*! Writes a message plainly to standard error, in one write: what KOR_Message does when there is
	no handler any more. The levels are those of a new handler (console level 4).
*/
void writeWithoutHandler(const std::string & text, msg_type_t type, int level) {
	if (type < MSG_PROGRESS || type > MSG_DEBUG)
		return;
	if (type != MSG_ERROR && type != MSG_DEBUG && level > 4)
		return;
	std::string line = text;
	// Progress and continuation texts bring their own line feeds; the types from MSG_WARNING up
	// get one here, as in msg().
	if (type >= MSG_WARNING)
		line += '\n';
	const char * p = line.data();
	std::size_t left = line.size();
	// write() may take only part of the text, so the rest is offered again; on an error it is
	// dropped.
	while (left > 0) {
		const ssize_t n = ::write(STDERR_FILENO, p, left);
		if (n <= 0)
			return;
		p += n;
		left -= static_cast<std::size_t>(n);
	}
}

} // namespace


void KOR_Message(const std::string & text, msg_type_t type, const char * functionId, int level) {
	if (omp_get_thread_num() != 0)
		return;
	// held while the message is written: the handler is not replaced and destroyed meanwhile
	const MessageHandlerRegistry::HandlerUse use;
	MessageHandler * handler = use.handler();
	if (handler == nullptr)
		writeWithoutHandler(text, type, level);
	else
		handler->msg(text, type, functionId, level);
}

void KOR_Message(const FormatString & text, msg_type_t type, const char * functionId, int level) {
	// Tested here as well, so that dropped messages are not formatted first.
	if (omp_get_thread_num() != 0)
		return;
	KOR_Message(text.str(), type, functionId, level);
}

void KOR_Message(const char * text, msg_type_t type, const char * functionId, int level) {
	// Constructing a std::string from a null pointer is undefined, so null becomes an empty text.
	KOR_Message(std::string(text == nullptr ? "" : text), type, functionId, level);
}

} // namespace KOR
