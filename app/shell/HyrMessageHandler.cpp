#include "HyrMessageHandler.h"

HyrMessageHandler::HyrMessageHandler(QObject * parent) :
	QObject(parent)
{
}


HyrMessageHandler::~HyrMessageHandler() {
	// the base destructor closes the log file and hands the registry back to its default handler
}


void HyrMessageHandler::msg(const std::string & text, KOR::msg_type_t type, const char * functionId,
							int verbosityLevel)
{
	KOR::MessageHandler::msg(text, type, functionId, verbosityLevel);
	if (consoleVerbosityLevel() >= verbosityLevel)
		emit msgReceived(type, QString::fromUtf8(text.c_str(), static_cast<int>(text.size())).trimmed());
}
