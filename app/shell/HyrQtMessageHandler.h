#ifndef HyrQtMessageHandlerH
#define HyrQtMessageHandlerH

#include <QtGlobal>

class QMessageLogContext;
class QString;

/*! Qt message handler of the main program (installed with qInstallMessageHandler()): writes
	Qt's own debug, warning and error messages as plain UTF-8 lines to standard output and
	flushes. Type and context are not used; after a fatal message Qt itself ends the program.
*/
void qtMessageHandler(QtMsgType type, const QMessageLogContext & context, const QString & text);

#endif // HyrQtMessageHandlerH
