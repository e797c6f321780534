#ifndef KOR_MessageHandlerH
#define KOR_MessageHandlerH

#include <atomic>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>

namespace KOR {

class FormatString;

/*! Message types. */
enum msg_type_t {
	MSG_PROGRESS	= 0,	///< progress report, brings its own line feeds
	MSG_CONT		= 1,	///< more text for the current line, written without a record head
	MSG_WARNING		= 2,
	MSG_ERROR		= 3,	///< always written, to standard error
	MSG_DEBUG		= 4		///< always written
};

/*! Console colours 0..15, indexes into TERMINAL_CODES. */
enum ConsoleColor {
	CF_BLACK = 0, CF_BLUE, CF_GREEN, CF_CYAN, CF_RED, CF_MAGENTA, CF_BROWN, CF_GREY,
	CF_DARK_GREY, CF_BRIGHT_BLUE, CF_BRIGHT_GREEN, CF_BRIGHT_CYAN, CF_BRIGHT_RED,
	CF_BRIGHT_MAGENTA, CF_YELLOW, CF_WHITE
};

/*! ANSI escape sequences of the 16 console colours. */
extern const char * const TERMINAL_CODES[16];

/*! Writes text to standard output and flushes. */
void printUtf8(const std::string & text);
/*! Writes text to standard error and flushes. */
void printErrorUtf8(const std::string & text);
/*! Writes the escape sequence of the colour to standard error and then to standard
	output, each only when that stream is a terminal (redirected output stays plain text).
	Values 16..31 are halved to give the bright colours.
*/
void set_console_text_color(ConsoleColor colour);

/*! Writes messages to the console and, when one is open, to a log file.

	A message is written when it is an error or debug message, or when its level
	is not above the console or log-file level. Log records carry time stamp, type
	prefix, function id column and indentation; the console shows indentation and
	text, with warnings, errors and debug messages coloured.

	Safe to use from several threads (a program's worker threads log while its main
	thread does): writing a message, opening and closing the log file and changing the
	settings are serialised by a mutex, so every message is written whole, never
	interleaved with another. Derived handlers that call msg() of this class get the
	same for what it writes.
*/
class MessageHandler {
public:
	MessageHandler();
	virtual ~MessageHandler();

	MessageHandler(const MessageHandler &) = delete;
	MessageHandler & operator=(const MessageHandler &) = delete;

	void setConsoleVerbosityLevel(int level) { m_verbosityLevelConsole = level; }
	void setLogfileVerbosityLevel(int level) { m_verbosityLevelLogfile = level; }
	void setTimeStampFormat(const std::string & fmt);

	/*! With false nothing is written to the console, errors and debug messages neither: a
		handler that hands the messages on elsewhere (the FMI library's to the importing tool's
		logger) keeps the importing program's standard output and error clean. The log file
		gets what it gets either way.
	*/
	void setConsoleOutput(bool on) { m_consoleOutput = on; }
	bool consoleOutput() const { return m_consoleOutput; }

	int consoleVerbosityLevel() const { return m_verbosityLevelConsole; }
	int logfileVerbosityLevel() const { return m_verbosityLevelLogfile; }
	std::string timeStampFormat() const;
	bool hasLogFile() const;

	/*! Prepares the console for UTF-8 output; nothing to do on Linux. */
	static void setupUtf8Console() {}

	/*! Opens the log file, appending or truncating. Returns true on success and when
		no log file is wanted (empty name or log-file level 0); false with a message
		in errmsg when the file cannot be opened.
	*/
	virtual bool openLogFile(const std::string & filename, bool append, std::string & errmsg);
	/*! Closes and deletes the log file stream, if any. */
	void closeLogFile();

	/*! Writes one message. */
	virtual void msg(const std::string & text, msg_type_t type, const char * functionId, int level);

	/*! Width of the function-id column in log records (the solvers use 48); set it before
		messages are written from other threads.
	*/
	unsigned int		m_functionIdColumnWidth = 40;
	/*! Number of active MessageIndentor scopes; two blanks per level. */
	std::atomic<int>	m_indentationLevel{0};

protected:
	/*! A handler whose console output is 'consoleOutput' from the start (setConsoleOutput()):
		with false not even the console's colour is set, so that a handler of a library in
		another program writes nothing to that program's terminal.
	*/
	explicit MessageHandler(bool consoleOutput);

private:
	/*! closeLogFile() with the mutex already held. */
	void closeLogFileLocked();

	std::atomic<int>				m_verbosityLevelConsole{4};
	std::atomic<int>				m_verbosityLevelLogfile{2};
	std::atomic<bool>				m_consoleOutput{true};
	std::unique_ptr<std::ofstream>	m_logfile;
	std::string						m_timeStampFormat = "%Y-%m-%d %H:%M:%S";
	/*! Guards the log file, the time-stamp format and the output of a message. */
	mutable std::mutex				m_mutex;
};


/*! The one entry point for all diagnostics: hands the message to the active handler.
	Only OpenMP thread 0 passes messages on; messages of other threads of an OpenMP team are
	dropped (a thread outside any OpenMP team, such as a program's worker thread, is thread 0
	of its own). functionId may be null. After the registry is gone (static objects logging at
	program exit) the message goes plainly to standard error.
*/
void KOR_Message(const std::string & text, msg_type_t type, const char * functionId, int level);
void KOR_Message(const FormatString & text, msg_type_t type, const char * functionId, int level);
void KOR_Message(const char * text, msg_type_t type, const char * functionId, int level);

} // namespace KOR

#endif // KOR_MessageHandlerH
