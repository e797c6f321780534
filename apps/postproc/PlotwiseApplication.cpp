#include "PlotwiseApplication.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

#include <QtVela_Directories.h>
#include <QtVela_LanguageHandler.h>

#include "PlotwiseMainWindow.h"

namespace {

/*! The settings store of Hygrion6, whose language the program takes. */
const char * const SUITE_ORGANIZATION = "KOR";
const char * const SUITE_PROGRAM = "Hygrion 6.1";

/*! Loads and installs a translation file; the translator lives as long as the application. */
bool install(const QString & path) {
	const QFileInfo info(path);
	if (!info.isFile())
		return false;
	QTranslator * translator = new QTranslator(QCoreApplication::instance());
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
	const QString stored = QSettings(SUITE_ORGANIZATION, SUITE_PROGRAM).value("LangID").toString();
	if (!stored.isEmpty())
		return stored;
	return QtVela::LanguageHandler::langIdForLocaleName(QLocale::system().name());
}


void setDefaultLocale(const QString & langId) {
	QLocale locale = langId == "de" ? QLocale(QLocale::German)
									 : QLocale(QLocale::English, QLocale::AnyScript, QLocale::AnyTerritory);
	locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
	QLocale::setDefault(locale);
}


bool installTranslations(const QString & langId) {
	setDefaultLocale(langId);
	if (langId == "en" || langId.isEmpty())
		return true;
	install(QtVela::Directories::qtTranslationsFilePath(langId));
	return install(QtVela::Directories::resourcesRootDir() + "/translations/Hygrion6_" + langId + ".qm");
}


void openArguments(PlotwiseMainWindow & window, const QStringList & arguments) {
	if (arguments.isEmpty())
		return;
	if (arguments.size() > 1 || arguments.front().startsWith('-')) {
		window.showMessage(QCoreApplication::translate("PlotwiseApplication",
			"The program takes one argument, the session file (or a result directory); it was given: %1")
			.arg(arguments.join(' ')));
		return;
	}
	const QString path = arguments.front();
	if (QFileInfo(path).isDir())
		window.openDirectory(path);
	else
		window.openSession(path);
}

} // namespace PlotwiseApplication
