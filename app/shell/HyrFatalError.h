#ifndef HyrFatalErrorH
#define HyrFatalErrorH

/*! Ends the program after a programming error (a singleton used before it exists or twice):
	the text goes to the message handler as error message with the function id (console and
	application log file), then Qt's fatal message handling ends the process.
*/
[[noreturn]] void hyrFatalError(const char * functionId, const char * text);

#endif // HyrFatalErrorH
