/*
 * Provides the start-up steps of the program, from the first look at the command line to opening a
 * session. commandLineWithoutWindow() runs before the application object exists and
 * readArguments() after Qt has taken its own options; both parse anew through setupArgParser(), so
 * they know the same flags. The language comes from the stored setting or the system locale, and
 * installTranslations() loads its texts. That call also sets the process-wide state: the default
 * locale, the language returned by installedLanguage() and the one used for material names.
 */
#include "PlotwiseApplication.h"

#include <ostream>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QStatusBar>
#include <QTranslator>

#include <KOR_ArgParser.h>
#include <KOR_MultiLanguageString.h>

#include <HYGRION_Constants.h>

#include <QtVela_Directories.h>
#include <QtVela_Display.h>
#include <QtVela_LanguageHandler.h>
#include <QtVela_Settings.h>

#include "PlotwiseMainWindow.h"

namespace {

/*! The settings store of Hygrion6, whose language the program takes. */
const char * const SUITE_ORGANIZATION = "KOR";
const char * const SUITE_PROGRAM = "Hygrion 6.1";

const char * const PROGRAM_NAME = "PlotwiseApp";

/*! The language chosen in Hygrion6 as its settings store it; empty for none. */
QString storedLanguage() {
	// A missing key gives an invalid QVariant, whose text is empty, so no entry and an empty entry
	// look the same to the callers.
	return QSettings(SUITE_ORGANIZATION, SUITE_PROGRAM).value("LangID").toString();
}

/*! The language of the texts installed. */
QString & installed() {
	static QString language = "en";
	return language;
}

/*! Loads and installs a translation file; the translator lives as long as the application. */
bool install(const QString & path) {
	const QFileInfo info(path);
	if (!info.isFile())
		return false;
	// The application object becomes the parent and deletes the translator at its end, so it must
	// exist before this call.
	QTranslator * translator = new QTranslator(QCoreApplication::instance());
	// The base name goes in without ".qm", which QTranslator adds itself. The file test above
	// matters because QTranslator would otherwise also try shortened names.
	if (!translator->load(info.completeBaseName(), info.absolutePath())) {
		delete translator;
		return false;
	}
	QCoreApplication::installTranslator(translator);
	return true;
}

} // namespace


namespace PlotwiseApplication {

QString languageId() {
	// a stored language that is not shipped (an older installation's choice) gives English
	const QString stored = storedLanguage();
	// A stored choice goes before the system locale even when it is not shipped; the locale counts
	// only when nothing is stored.
	if (!stored.isEmpty())
		return QtVela::LanguageHandler::shippedOrEnglish(stored);
	return QtVela::LanguageHandler::shippedOrEnglish(
		QtVela::LanguageHandler::langIdForLocaleName(QLocale::system().name()));
}


QString languageNotice(const QString & commandLineLanguage) {
	const QString stored = storedLanguage();
	if (!commandLineLanguage.isEmpty() || stored.isEmpty() || QtVela::LanguageHandler::isShipped(stored))
		return QString();
	return QtVela::LanguageHandler::startsInEnglishNotice(stored);
}


void showLanguageNotice(PlotwiseMainWindow & window, const QString & commandLineLanguage) {
	const QString notice = languageNotice(commandLineLanguage);
	if (!notice.isEmpty())
		window.statusBar()->showMessage(notice);
}


void setDefaultLocale(const QString & langId) {
	QLocale locale = langId == "de" ? QLocale(QLocale::German)
									 : QLocale(QLocale::English, QLocale::AnyScript, QLocale::AnyTerritory);
	// Refusing group separators matters for typed numbers: in German the '.' groups digits, so
	// "1.500" is rejected and not read as 1500.
	locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
	// Affects only QLocale objects that are default-constructed from here on.
	QLocale::setDefault(locale);
}


bool installTranslations(const QString & langId) {
	setDefaultLocale(langId);
	// Both language records go back to English first, so that the early return after a failed load
	// leaves them matching the texts.
	installed() = "en";
	KOR::MultiLanguageString::m_language = "en";
	if (langId == "en" || langId.isEmpty())
		return true;
	// The result is ignored: without this file only Qt's own texts stay English. Qt searches the
	// translator installed last first, so the suite's texts, loaded next, win over Qt's.
	install(QtVela::Directories::qtTranslationsFilePath(langId));
	if (!install(QtVela::Directories::resourcesRootDir() + "/translations/Hygrion6_" + langId + ".qm"))
		return false;
	installed() = langId;
	KOR::MultiLanguageString::m_language = langId.toStdString();
	return true;
}


QString installedLanguage() {
	return installed();
}


QString helpPagePath(const QString & langId) {
	const QString page = QString("/PlotwiseApp/PlotwiseApp_") + (langId == "de" ? "de" : "en") + ".html";
	// beside the program (a folder of its own), else in the resources beside its folder, as for Hygrion6
	const QString own = QtVela::Directories::programDir() + "/help";
	// The folder alone decides. Whether the page exists in it is not tested, so the returned path
	// may name no file.
	const QString folder = QFileInfo(own).isDir() ? own : QtVela::Directories::resourcesRootDir() + "/help";
	return QFileInfo(folder + page).absoluteFilePath();
}


void setupArgParser(KOR::ArgParser & args) {
	args.setAppName(PROGRAM_NAME);
	args.m_syntaxArguments = "[flags] [session file (.t4) or result directory]";
	// The value is text: commandLineWithoutWindow() compares it with "true".
	args.addFlag(0, "version", "Prints the program's version.", "false");
	QtVela::Settings::addLanguageOption(args);
}


QString languageOption(int argc, const char * const * argv) {
	KOR::ArgParser args;
	setupArgParser(args);
	args.parse(argc, argv);
	// The value is returned as typed; readArguments() is the place that refuses a language that is
	// not shipped.
	return args.hasOption("lang") ? QString::fromStdString(args.option("lang")) : QString();
}


std::string versionText() {
	return std::string(PROGRAM_NAME) + " " + HYGRION::LONG_VERSION + " (post-processing of Hygrion results)\n";
}


int commandLineWithoutWindow(int argc, const char * const * argv, std::ostream & out, std::ostream & err) {
	// Qt's own options are unknown here: they do not matter for the help or the version
	KOR::ArgParser args;
	setupArgParser(args);
	args.parse(argc, argv);
	// Help and version come before the display test, so both also work on a machine without a
	// display.
	if (args.handleDefaultFlags(out))
		return 0;
	if (args.option("version") == "true") {
		out << versionText();
		return 0;
	}
	if (!QtVela::displayAvailable(argc, argv)) {
		err << QtVela::noDisplayMessage(PROGRAM_NAME);
		return 1;
	}
	return -1;
}


bool readArguments(int argc, const char * const * argv, QStringList & paths, std::ostream & err) {
	KOR::ArgParser args;
	setupArgParser(args);
	args.parse(argc, argv);
	// Cleared before the checks, so a caller never finds old paths after a failure.
	paths.clear();
	const std::string hint = std::string("Use '") + PROGRAM_NAME + " --help' for help.\n";
	// Every unknown option is listed before giving up, whereas of the options without a value only
	// the first is named.
	if (!args.m_optionsLeft.empty()) {
		for (const std::string & option : args.m_optionsLeft)
			err << PROGRAM_NAME << ": unknown option '" << option << "'.\n";
		err << hint;
		return false;
	}
	// an option without its value would silently keep its default
	if (!args.m_optionsWithoutValue.empty()) {
		err << PROGRAM_NAME << ": missing value for option '" << args.m_optionsWithoutValue.front() << "'.\n" << hint;
		return false;
	}
	// only the shipped languages, as for Hygrion6
	if (args.hasOption("lang") && !QtVela::LanguageHandler::isShipped(QString::fromStdString(args.option("lang")))) {
		err << QtVela::LanguageHandler::notShippedMessage(QString::fromStdString(args.option("lang"))).toStdString()
			<< "\n";
		return false;
	}
	// the first entry is the program
	if (args.m_args.size() > 2) {
		// With the program as first entry, two paths make a size of 3, and the message says 2.
		err << PROGRAM_NAME << ": the program takes one argument, the session file (or a result directory); it was "
			"given " << args.m_args.size() - 1 << ".\n" << hint;
		return false;
	}
	// The command line holds bytes in the encoding of the system, so names with umlauts need the
	// local conversion.
	for (std::size_t i = 1; i < args.m_args.size(); ++i)
		paths << QString::fromLocal8Bit(args.m_args[i].c_str());
	return true;
}


void openArguments(PlotwiseMainWindow & window, const QStringList & arguments) {
	if (arguments.isEmpty())
		return;
	// A leading '-' marks an option, which must not be opened as if it were a file name.
	if (arguments.size() > 1 || arguments.front().startsWith('-')) {
		window.showMessage(QCoreApplication::translate("PlotwiseApplication",
			"The program takes one argument, the session file (or a result directory); it was given: %1")
			.arg(arguments.join(' ')));
		return;
	}
	const QString path = arguments.front();
	// A path that does not exist is no folder either and goes to openSession().
	if (QFileInfo(path).isDir())
		window.openDirectory(path);
	else
		window.openSession(path);
}

} // namespace PlotwiseApplication
