/*
 * Turns each Qt message into one newline-terminated UTF-8 line that is on standard output before
 * the handler returns.
 */
#include "HyrQtMessageHandler.h"

#include <cstdio>

#include <QByteArray>
#include <QString>

void qtMessageHandler(QtMsgType /*type*/, const QMessageLogContext & /*context*/, const QString & text) {
	const QByteArray line = text.toUtf8() + '\n';
	std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stdout);
	std::fflush(stdout);
}
