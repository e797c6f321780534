#ifndef HyrMessageHandlerH
#define HyrMessageHandlerH

#include <QObject>
#include <QString>

#include <KOR_MessageHandler.h>

/*! The message handler of the main program: writes every message to the console and the
	application log file as the base library's handler does, and in addition emits each message
	that passes the console level as the signal msgReceived() (text trimmed), which the log dock
	shows.

	main() creates it, makes it the registry's active handler and opens the log file; the main
	window connects the signal to its log view. Messages written by worker threads emit the
	signal in their thread; the automatic connection delivers it to the log view on the GUI
	thread.
*/
class HyrMessageHandler : public QObject, public KOR::MessageHandler {
	Q_OBJECT
public:
	explicit HyrMessageHandler(QObject * parent = nullptr);
	~HyrMessageHandler() override;

	/*! KOR::MessageHandler::msg(); then, when the console verbosity level is not below the
		message's level, emits msgReceived() with the UTF-8 text trimmed at both ends. The
		message type plays no part in this test.

		Before that, each whole line of the text that is one of a short list of the
		non-graphical libraries' lines (reading material files, removing unused definitions)
		is put into the program's language, when a translation of it is installed, for the
		console, the log file and the log dock alike. Continuations (KOR::MSG_CONT) and every
		other line pass unchanged; the libraries themselves, and with them the command-line
		programs, keep writing English.
	*/
	void msg(const std::string & text, KOR::msg_type_t type, const char * functionId, int verbosityLevel) override;

signals:
	/*! One message for the log view: its type (KOR::msg_type_t) and trimmed text. */
	void msgReceived(int type, QString msg);
};

#endif // HyrMessageHandlerH
