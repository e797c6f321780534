#ifndef HyrDebugApplicationH
#define HyrDebugApplicationH

#include <QApplication>

/*! The application object of the main program. Its event dispatch catches the exceptions that
	escape an event handler (a menu command or slot that throws): KOR::Exception and standard
	exceptions are written to the log as error messages, the event counts as not handled and the
	program goes on.
*/
class HyrDebugApplication : public QApplication {
	Q_OBJECT
public:
	/*! 'argc' is taken by reference: Qt removes the arguments it handles itself. */
	HyrDebugApplication(int & argc, char ** argv);

	/*! QApplication::notify() with exception handling: a KOR::Exception writes its message
		stack and "KOR::Exception caught.", a standard exception its what() text, each as error
		messages ("[HyrDebugApplication::notify]"), and false is returned. Other exception types
		pass.
	*/
	bool notify(QObject * receiver, QEvent * event) override;
};

#endif // HyrDebugApplicationH
