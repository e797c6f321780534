#include "HyrStartLanguage.h"

#include <KOR_MultiLanguageString.h>

#include <QtVela_LanguageHandler.h>

#include "HyrSettings.h"

namespace HyrStartLanguage {

QString install(HyrSettings & settings, bool languageGiven, const QString & localeName) {
	QString unshipped;
	QString langId = settings.m_langId;
	if (!languageGiven) {
		// a stored language that is not shipped (an older installation's choice, an edited
		// settings file) gives English, said once: the next start finds "en" stored
		bool fallback = false;
		langId = QtVela::LanguageHandler::shippedOrEnglish(QtVela::LanguageHandler::langId(localeName), &fallback);
		if (fallback && !settings.m_langId.isEmpty())
			unshipped = settings.m_langId;
	}
	QtVela::LanguageHandler::instance().installTranslator(langId);
	settings.m_langId = langId;
	// the libraries' messages name a material in this language (else in English); set before
	// any worker thread reads materials
	KOR::MultiLanguageString::m_language = langId.toStdString();
	return unshipped;
}

} // namespace HyrStartLanguage
