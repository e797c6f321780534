// PlotwiseApp: the post-processing program that Hygrion6 starts with a session file ("t4"):
// lists the output files of the session's result directories and draws their time series,
// profiles and colour maps. Without argument it opens empty.

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleHints>

#include <KOR_MessageHandler.h>
#include <KOR_MessageHandlerRegistry.h>

#include "PlotwiseApplication.h"
#include "PlotwiseMainWindow.h"

int main(int argc, char * argv[]) {
	QApplication app(argc, argv);
	QApplication::setApplicationName("PlotwiseApp");
	// the console shows warnings and errors of the libraries, not their progress
	KOR::MessageHandler messages;
	messages.setConsoleVerbosityLevel(1);
	KOR::MessageHandlerRegistry::instance().setMessageHandler(&messages);
	QApplication::setOrganizationName("KOR");
	// the charts are made for the light scheme
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
	QGuiApplication::styleHints()->setColorScheme(Qt::ColorScheme::Light);
#else
	QApplication::setPalette(QApplication::style()->standardPalette());
#endif
	PlotwiseApplication::installTranslations(PlotwiseApplication::languageId());

	PlotwiseMainWindow window;
	QStringList arguments = QApplication::arguments();
	arguments.removeFirst();
	PlotwiseApplication::openArguments(window, arguments);
	window.show();
	return app.exec();
}
