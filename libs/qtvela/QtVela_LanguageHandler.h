#ifndef QtVela_LanguageHandlerH
#define QtVela_LanguageHandlerH

#include <QString>
#include <QStringList>

#include "QtVela_Export.h"

class QTranslator;

namespace QtVela {

/*! Chooses the user interface language of a graphical program, installs the program's and Qt's
	translation files for it and sets the number locale that goes with it (German or English;
	other languages keep the number locale they find).

	One handler per process (instance()). setup() names the settings store, in which the chosen
	language id lies under the key "LangID" (the key that QtVela::Settings reads and writes),
	before langId(), setLangId() or installTranslator() are used. Translation files are found
	through QtVela::Directories. GUI thread only.
*/
class QTVELA_EXPORT LanguageHandler {
public:
	/*! The process-wide handler, created on first use; it owns the translators it installed and
		deletes them at program end.
	*/
	static LanguageHandler & instance();

	/*! Stores organisation and program name of the settings store and the prefix of the
		program's translation files.
	*/
	static void setup(const QString & organization, const QString & program, const QString & languageFilePrefix);

	/*! The stored language id; when none is stored, langIdForLocaleName() of the system locale's
		name.
	*/
	static QString langId();
	/*! The stored language id; when none is stored, langIdForLocaleName() of 'localeName' (the
		desktop's locale at a program's start).
	*/
	static QString langId(const QString & localeName);
	/*! The language part of a locale name ("de_AT" gives "de", a name without underscore stays
		whole); "en" for an empty name. Writes the progress messages of the system locale lookup.
	*/
	static QString langIdForLocaleName(const QString & localeName);
	/*! Stores the language id under "LangID". */
	static void setLangId(const QString & id);

	/*! The languages the graphical programs ship with, "en" (the source texts) first, then those
		with a translation file in the installation: "en", "de". The programs offer, accept and
		load no other language.
	*/
	static QStringList shippedLanguages();
	/*! True for an id of shippedLanguages() (exact, case-sensitive). */
	static bool isShipped(const QString & langId);
	/*! The name of a shipped language in that language ("English", "Deutsch"); the id itself
		for any other.
	*/
	static QString languageName(const QString & langId);
	/*! The shipped ids joined by ';' ("en;de"): the value text of a "lang" option. */
	static QString shippedLanguagesText();
	/*! The message for a language that is not shipped, naming the shipped ones:
		"Language 'it' is not available; available languages: en, de."
	*/
	static QString notShippedMessage(const QString & langId);
	/*! What a program says when it starts in English for a stored language that is not
		shipped: notShippedMessage() and "The program starts in English." (English, as the
		program then is).
	*/
	static QString startsInEnglishNotice(const QString & langId);
	/*! The language a program starts in for a stored (or system) language id: the id when it is
		shipped, else "en". 'fallback' tells whether the id was replaced.
	*/
	static QString shippedOrEnglish(const QString & langId, bool * fallback = nullptr);

	/*! Removes the translators installed before and installs those of the language: none for
		"en", else Qt's and the program's translation where their files load. Stores the id when
		it is "en" or the program's translation was loaded. "en" and "de" also set the
		application's default number locale (no group separators written or accepted).
	*/
	void installTranslator(const QString & langId);

	/*! Organisation name of the settings store. */
	static QString m_organization;
	/*! Application name of the settings store. */
	static QString m_program;
	/*! Prefix of the program's translation files (the file names come from Directories::appname). */
	static QString m_languageFilePrefix;

private:
	LanguageHandler();
	~LanguageHandler();
	LanguageHandler(const LanguageHandler &) = delete;
	LanguageHandler & operator=(const LanguageHandler &) = delete;

	/*! The program's translation; null when none is installed. Owned. */
	QTranslator * m_appTranslator = nullptr;
	/*! Qt's own translation; null when none is installed. Owned. */
	QTranslator * m_qtTranslator = nullptr;
};

} // namespace QtVela

#endif // QtVela_LanguageHandlerH
