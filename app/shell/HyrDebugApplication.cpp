/*
 * Forwards each event to QApplication and turns a KOR::Exception or standard exception that
 * escapes a handler into error messages, so that the event loop goes on.
 */
#include "HyrDebugApplication.h"

#include <exception>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>

HyrDebugApplication::HyrDebugApplication(int & argc, char ** argv) :
	QApplication(argc, argv)
{
}


bool HyrDebugApplication::notify(QObject * receiver, QEvent * event) {
	const char * const FUNC_ID = "[HyrDebugApplication::notify]";
	try {
		return QApplication::notify(receiver, event);
	}
	catch (KOR::Exception & ex) {
		ex.writeMsgStackToError();
		KOR::KOR_Message(tr("KOR::Exception caught.").toStdString(), KOR::MSG_ERROR, FUNC_ID, -1);
	}
	catch (std::exception & ex) {
		KOR::KOR_Message(ex.what(), KOR::MSG_ERROR, FUNC_ID, -1);
	}
	// Reached only after a caught exception.
	return false;
}
