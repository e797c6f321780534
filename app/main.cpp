/*	Hygrion6: the graphical editor of the suite.

	Start-up runs in a fixed order: application object, Qt message output, numeric locale,
	program identity, settings, style, command line, desktop integration files, user data
	directory, message handler with the application log file, translations, splash screen, main
	window, event loop. The settings, the message handler and the main window are local objects
	of main(); they are the process-wide instances the rest of the program reaches.
*/

#include <clocale>
#include <exception>
#include <iostream>
#include <memory>
#include <string>

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QIcon>
#include <QLocale>
#include <QSplashScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleHints>
#include <QTimer>

#include <KOR_ArgParser.h>
#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageHandlerRegistry.h>

#include <QtVela_ControlCharacterGuard.h>
#include <QtVela_Directories.h>
#include <QtVela_Display.h>
#include <QtVela_LanguageHandler.h>

#include "HyrConstants.h"
#include "HyrDebugApplication.h"
#include "HyrDesktopIntegration.h"
#include "HyrLanguageNotice.h"
#include "HyrMainWindow.h"
#include "HyrMessageHandler.h"
#include "HyrQtMessageHandler.h"
#include "HyrSettings.h"
#include "HyrShippedTemplates.h"
#include "HyrSplashPixmap.h"
#include "HyrStartLanguage.h"

namespace {

/*! True when the command line asks for the help page ("--help"), read with a parser of its own
	before the application object exists. The help is printed at its place in the start-up; this
	only lets the application object be made on Qt's "offscreen" platform, so that the help needs
	no display (without one, Qt would end the program while making the application object).
*/
bool asksForHelp(int argc, char ** argv) {
	KOR::ArgParser argParser;
	argParser.parse(argc, argv);
	return argParser.option("help") == "true";
}

/*! Everything after the application object: settings, command line, desktop files, log file,
	translations, splash screen, main window and event loop. Returns the program's exit code.
*/
int run(HyrDebugApplication & app, int argc, char ** argv) {
	const char * const FUNC_ID = "[main]";

	HyrSettings settings(HYR_ORGANIZATION, HYR_APPLICATION_NAME);
	settings.setDefaults();
	settings.read();

	if (settings.m_applicationStyle != "System") {
		// a name that Qt does not know keeps the platform style
		if (QStyle * style = QStyleFactory::create(settings.m_applicationStyle))
			QApplication::setStyle(style);
	}

	const QFileInfo programFile(QString::fromUtf8(argv[0]));
	settings.m_directories[HyrSettings::DT_INSTALL_DIR] = programFile.dir().absolutePath();

	if (settings.m_fontPointSize != 0) {
		QFont font = QApplication::font();
		font.setPointSize(static_cast<int>(settings.m_fontPointSize));
		QApplication::setFont(font);
	}

	// the application object has removed the options that Qt handles itself
	KOR::ArgParser argParser;
	settings.updateArgParser(argParser);
	argParser.setAppName(HYR_APPLICATION_NAME);
	argParser.parse(argc, argv);
	if (argParser.option("help") == "true") {
		// nothing has been written to disk yet
		argParser.printHelp(std::cout);
		return 0;
	}
	// an option without its value would silently keep its default: the start ends before
	// anything is written
	if (!argParser.m_optionsWithoutValue.empty()) {
		std::cerr << "Missing value for option '" << argParser.m_optionsWithoutValue.front() << "'." << std::endl;
		return 1;
	}
	// only the shipped languages: a misspelt or unshipped one ends the start before anything
	// is written, naming those there are
	if (argParser.hasOption("lang")
		&& !QtVela::LanguageHandler::isShipped(QString::fromStdString(argParser.option("lang"))))
	{
		std::cerr << QtVela::LanguageHandler::notShippedMessage(QString::fromStdString(argParser.option("lang")))
					 .toStdString() << std::endl;
		return 1;
	}
	settings.applyCommandLineArgs(argParser);

	HyrDesktopIntegration::writeFiles(HYR_LONG_VERSION, settings.m_installDir, QtVela::Directories::resourcesRootDir());
	QDir().mkpath(QtVela::Directories::userDataDir());

	HyrMessageHandler messageHandler;
	KOR::MessageHandlerRegistry::instance().setMessageHandler(&messageHandler);
	// every start begins a new log file; opened before the levels are applied, so that it
	// exists even with log-file level 0
	std::string logFileError;
	messageHandler.openLogFile(QtVela::Directories::globalLogFile().toStdString(), false, logFileError);
	messageHandler.setConsoleVerbosityLevel(settings.m_userLogLevelConsole);
	messageHandler.setLogfileVerbosityLevel(settings.m_userLogLevelLogfile);

	// a misspelt option, or a further project file, would otherwise be ignored: refused on
	// standard error and in the log file, before any window (the options of Qt itself, such
	// as "-platform", are gone)
	try {
		argParser.refuseUnknownOptions(FUNC_ID);
		argParser.refuseFurtherArguments(1, "the program takes one project file.", FUNC_ID);
	}
	catch (KOR::Exception & ex) {
		ex.writeMsgStackToError();
		return 1;
	}

	// the welcome page lists the user's templates: the first start gives the shipped ones
	HyrShippedTemplates::copyAtFirstStart(QtVela::Directories::resourcesRootDir() + "/templates",
										  settings.m_directories[HyrSettings::DT_TEMPLATES]);

	// messages written before the translator is in place (settings, desktop files, templates and
	// those of its installation) are English in every language; the log dock, which the main
	// window creates later, shows none of them
	QtVela::LanguageHandler::setup(settings.m_organization, settings.m_appName, HYR_PROGRAM_NAME);
	if (argParser.hasOption("lang")) {
		KOR::KOR_Message(KOR::FormatString("Installing translator for language: '%1'.\n").arg(argParser.option("lang")),
						 KOR::MSG_PROGRESS, FUNC_ID, 1);
	}
	const QString unshippedLanguage = HyrStartLanguage::install(settings, argParser.hasOption("lang"), QLocale::system().name());

	std::unique_ptr<QSplashScreen> splash;
	if (!settings.m_noSplashScreen) {
		// with its tagline in the program's language
		splash.reset(new QSplashScreen(HyrSplashPixmap::pixmap(), Qt::SplashScreen | Qt::WindowStaysOnTopHint));
		splash->show();
		// timers run once the event loop does: a slow start closes the splash screen then
		QTimer::singleShot(5000, splash.get(), &QSplashScreen::close);
	}

	// names and texts typed into the editor end up in project files: no control character
	// that XML does not allow gets in
	QtVela::ControlCharacterGuard::install();

	try {
		HyrMainWindow mainWindow;
		QTimer::singleShot(10, &mainWindow, &QWidget::show);
		if (!unshippedLanguage.isEmpty()) {
			// in the log dock and the log file, and in a box over the window once it is shown; the
			// splash screen, which stays on top, would hide the box
			KOR::KOR_Message(QtVela::LanguageHandler::startsInEnglishNotice(unshippedLanguage).toStdString(),
							 KOR::MSG_WARNING, FUNC_ID, -1);
			QTimer::singleShot(20, &mainWindow, [&mainWindow, &splash, unshippedLanguage]() {
				if (splash)
					splash->close();
				HyrLanguageNotice::show(&mainWindow, unshippedLanguage);
			});
		}
		return app.exec();
	}
	catch (KOR::Exception & ex) {
		ex.writeMsgStackToError();
		return 1;
	}
}

} // namespace


int main(int argc, char ** argv) {
	QtVela::Directories::appname = HYR_PROGRAM_NAME;
	QtVela::Directories::devdir = HYR_PROGRAM_NAME;

	// the platform named by "-platform" on the command line still wins
	if (asksForHelp(argc, argv)) {
		qputenv("QT_QPA_PLATFORM", "offscreen");
	}
	else if (!QtVela::displayAvailable(argc, argv)) {
		// the main window needs a screen: a clear message instead of the end Qt would make
		std::cerr << QtVela::noDisplayMessage(HYR_PROGRAM_NAME);
		return 1;
	}
	HyrDebugApplication app(argc, argv);
	qInstallMessageHandler(qtMessageHandler);
	std::setlocale(LC_NUMERIC, "C");
	QApplication::setWindowIcon(QIcon(":/gfx/hygrion_icon_black_48x48.png"));
	QApplication::setApplicationName(HYR_APPLICATION_NAME);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
	QGuiApplication::styleHints()->setColorScheme(Qt::ColorScheme::Light);
#endif
	Q_INIT_RESOURCE(Hygrion6);

	// a failure of the start-up itself (a settings value the program cannot use, for example)
	// is reported like one of the main window: messages on standard error, exit code 1
	try {
		return run(app, argc, argv);
	}
	catch (KOR::Exception & ex) {
		ex.writeMsgStackToError();
	}
	catch (std::exception & ex) {
		KOR::KOR_Message(ex.what(), KOR::MSG_ERROR, "[main]", -1);
	}
	return 1;
}
