// PlotwiseApp: the post-processing program that Hygrion6 starts with a session file ("t4"):
// lists the output files of the session's result directories and draws their time series,
// profiles and colour maps. Without argument it opens empty; "--help" and "--version" print
// their text without opening a window; "--lang" chooses the language as for Hygrion6.

#include <iostream>

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleHints>

#include <KOR_MessageHandler.h>
#include <KOR_MessageHandlerRegistry.h>

#include "PlotwiseApplication.h"
#include "PlotwiseMainWindow.h"

int main(int argc, char * argv[]) {
	// help and version need no window, and no display
	const int early = PlotwiseApplication::commandLineWithoutWindow(argc, argv, std::cout, std::cerr);
	if (early >= 0)
		return early;
	// the application object takes its own options ("-platform" and the like) out of argv
	QApplication app(argc, argv);
	QStringList paths;
	if (!PlotwiseApplication::readArguments(argc, argv, paths, std::cerr))
		return 1;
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
	// the language of the command line, else the one chosen in Hygrion6
	QString language = PlotwiseApplication::languageOption(argc, argv);
	if (language.isEmpty())
		language = PlotwiseApplication::languageId();
	if (!PlotwiseApplication::installTranslations(language))
		std::cerr << "PlotwiseApp: there is no translation for the language '" << language.toStdString()
				  << "'; the texts are English.\n";

	PlotwiseMainWindow window;
	PlotwiseApplication::showLanguageNotice(window, PlotwiseApplication::languageOption(argc, argv));
	PlotwiseApplication::openArguments(window, paths);
	window.show();
	return app.exec();
}
