/*
 * Picks a language id and turns it into installed translators and a default number locale. The
 * static functions resolve the id: the one stored in QSettings first, then the language part of a
 * locale name, with shippedOrEnglish() to narrow the result to a shipped language.
 * installTranslator() works on the single instance, which owns both translators, and stores the id
 * for the next start. The names given to setup() select the QSettings store, so setup() has to run
 * first.
 */
#include "QtVela_LanguageHandler.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>

#include "QtVela_Directories.h"

namespace QtVela {

QString LanguageHandler::m_organization;
QString LanguageHandler::m_program;
QString LanguageHandler::m_languageFilePrefix;

namespace {

/*! Makes the locale the application's default number locale, without group separators. */
void setDefaultNumberLocale(QLocale locale) {
	// Omit acts on writing, Reject on reading: in German 1234.5 is written "1234,5", while
	// "1.234,5" is refused as input.
	locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
	QLocale::setDefault(locale);
}

/*! Loads the translation file into a new translator; null when the file is missing or does not
	load.
*/
QTranslator * loadTranslator(const QString & filePath) {
	const QFileInfo info(filePath);
	if (!info.exists())
		return nullptr;
	// Has no parent, so the caller owns the translator and must delete it.
	QTranslator * translator = new QTranslator;
	// QTranslator::load() appends ".qm" by itself, so the name goes in without its last suffix:
	// "app_de.qm" is passed as "app_de" plus its directory.
	if (!translator->load(info.completeBaseName(), info.absolutePath())) {
		delete translator;
		return nullptr;
	}
	return translator;
}

} // namespace


LanguageHandler & LanguageHandler::instance() {
	static LanguageHandler handler;
	return handler;
}


LanguageHandler::LanguageHandler() {
}


LanguageHandler::~LanguageHandler() {
	// QTranslator's destructor takes itself out of a still existing application
	delete m_appTranslator;
	delete m_qtTranslator;
}


void LanguageHandler::setup(const QString & organization, const QString & program, const QString & languageFilePrefix) {
	m_organization = organization;
	m_program = program;
	m_languageFilePrefix = languageFilePrefix;
}


QString LanguageHandler::langId() {
	// Asks for the system locale and not for QLocale(), because installTranslator() replaces the
	// default locale and the answer would then depend on earlier calls.
	return langId(QLocale::system().name());
}


QString LanguageHandler::langId(const QString & localeName) {
	// An empty stored value counts as none. A stored id is returned unchecked, so it may name a
	// language that is not shipped.
	const QString stored = QSettings(m_organization, m_program).value("LangID", QString()).toString();
	if (!stored.isEmpty())
		return stored;
	return langIdForLocaleName(localeName);
}


QString LanguageHandler::langIdForLocaleName(const QString & localeName) {
	const char * const FUNC_ID = "[LanguageHandler::langId]";
	KOR::KOR_Message(KOR::FormatString("System locale: '%1'.\n").arg(localeName.toStdString()),
					 KOR::MSG_PROGRESS, FUNC_ID, 2);
	// A name such as "C" stays "C" here; shippedOrEnglish() later turns it into "en".
	const QString language = localeName.section('_', 0, 0);
	KOR::KOR_Message(KOR::FormatString("Translation required for locale: '%1'.\n").arg(language.toStdString()),
					 KOR::MSG_PROGRESS, FUNC_ID, 2);
	if (language.isEmpty())
		return "en";
	return language;
}


void LanguageHandler::setLangId(const QString & id) {
	QSettings(m_organization, m_program).setValue("LangID", id);
}


QStringList LanguageHandler::shippedLanguages() {
	// one translation file for each but "en": resources/translations/<program>_<id>.ts
	return QStringList{ QStringLiteral("en"), QStringLiteral("de") };
}


bool LanguageHandler::isShipped(const QString & langId) {
	return shippedLanguages().contains(langId, Qt::CaseSensitive);
}


QString LanguageHandler::languageName(const QString & langId) {
	if (langId == QLatin1String("en"))
		return QStringLiteral("English");
	if (langId == QLatin1String("de"))
		return QStringLiteral("Deutsch");
	return langId;
}


QString LanguageHandler::shippedLanguagesText() {
	return shippedLanguages().join(';');
}


QString LanguageHandler::notShippedMessage(const QString & langId) {
	// The two-argument arg() fills both places in one pass, so a "%2" inside the id is not
	// replaced in its turn.
	return QStringLiteral("Language '%1' is not available; available languages: %2.")
		.arg(langId, shippedLanguages().join(QStringLiteral(", ")));
}


QString LanguageHandler::startsInEnglishNotice(const QString & langId) {
	return notShippedMessage(langId) + QStringLiteral(" The program starts in English.");
}


QString LanguageHandler::shippedOrEnglish(const QString & langId, bool * fallback) {
	// "de" gives "de" with fallback false; "it" or "DE" gives "en" with fallback true.
	const bool shipped = isShipped(langId);
	if (fallback != nullptr)
		*fallback = !shipped;
	return shipped ? langId : QStringLiteral("en");
}


void LanguageHandler::installTranslator(const QString & langId) {
	const char * const FUNC_ID = "[LanguageHandler::installTranslator]";
	// The old translators go first, whatever the new language is. The pointers are set to null
	// because the English branch returns without assigning them, and the destructor would
	// otherwise delete them a second time.
	if (m_appTranslator != nullptr) {
		QCoreApplication::removeTranslator(m_appTranslator);
		delete m_appTranslator;
		m_appTranslator = nullptr;
	}
	if (m_qtTranslator != nullptr) {
		QCoreApplication::removeTranslator(m_qtTranslator);
		delete m_qtTranslator;
		m_qtTranslator = nullptr;
	}

	// The source texts are English, so no file is needed and the id can be stored at once.
	if (langId == "en") {
		setLangId(langId);
		setDefaultNumberLocale(QLocale(QLocale::English, QLocale::AnyScript, QLocale::AnyTerritory));
		return;
	}

	const QString appPath = Directories::translationsFilePath(langId);
	const QString qtPath = Directories::qtTranslationsFilePath(langId);
	KOR::KOR_Message(KOR::FormatString("App translation file path = '%1'.\n").arg(appPath.toStdString()),
					 KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::KOR_Message(KOR::FormatString("Qt translation file path  = '%1'.\n").arg(qtPath.toStdString()),
					 KOR::MSG_PROGRESS, FUNC_ID, 1);

	// Qt searches the translator installed last first, so Qt's own goes in before the program's,
	// whose texts then win where both translate the same one.
	m_qtTranslator = loadTranslator(qtPath);
	if (m_qtTranslator != nullptr) {
		QCoreApplication::installTranslator(m_qtTranslator);
		KOR::KOR_Message("Qt translation file loaded successfully\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	}
	else {
		KOR::KOR_Message(KOR::FormatString("Could not load system translator file: 'qt_%1'.\n").arg(langId.toStdString()),
						 KOR::MSG_PROGRESS, FUNC_ID, 1);
	}

	// The id is stored only after a successful load; otherwise the earlier choice stays in the
	// settings.
	m_appTranslator = loadTranslator(appPath);
	if (m_appTranslator != nullptr) {
		KOR::KOR_Message("Application translator loaded successfully\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
		QCoreApplication::installTranslator(m_appTranslator);
		setLangId(langId);
	}
	else {
		KOR::KOR_Message(KOR::FormatString("Could not load application translator file: '%1'.\n").arg(appPath.toStdString()),
						 KOR::MSG_PROGRESS, FUNC_ID, 1);
	}

	// Any other language keeps the current default locale (the system's at start-up, "C" under
	// a C locale), but never with group separators: every table and number field shows values
	// as they are typed back, and the inputs reject a text with separators.
	setDefaultNumberLocale(langId == "de" ? QLocale(QLocale::German) : QLocale());
}

} // namespace QtVela
