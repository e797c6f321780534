#ifndef HyrStartLanguageH
#define HyrStartLanguageH

#include <QString>

class HyrSettings;

/*! The language the program runs in, chosen once at its start. */
namespace HyrStartLanguage {

/*! Installs the translator of the language the program runs in and makes it the settings'
	language, so that help pages, the URL list and the settings written at the end follow it:
	with 'languageGiven' the one of the command line (already in settings.m_langId and shipped),
	else the stored one, else the desktop's ('localeName', "de_DE.UTF-8" gives "de"). A stored or
	desktop language that is not shipped gives English. Returns the stored language that is not
	shipped (the start tells the user once), else an empty text.
*/
QString install(HyrSettings & settings, bool languageGiven, const QString & localeName);

} // namespace HyrStartLanguage

#endif // HyrStartLanguageH
