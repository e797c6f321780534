#ifndef PlotwiseApplicationH
#define PlotwiseApplicationH

#include <QString>
#include <QStringList>

class PlotwiseMainWindow;

/*! Start-up of the post-processing program: its language and what its command line opens. */
namespace PlotwiseApplication {

/*! The language of the suite's user interface: the one chosen in Hygrion6 (its setting
	"LangID"), else that of the system locale ("de" for "de_AT"). The settings are only read.
*/
QString languageId();

/*! Makes the language's locale the default one, so that chart axes show numbers and dates in
	the language of the texts ("de": German, any other: English), numbers without group
	separators as in Hygrion6.
*/
void setDefaultLocale(const QString & langId);

/*! Sets the default locale (setDefaultLocale) and installs the suite's translation (resources/translations/Hygrion6_<id>.qm beside the
	program's folder) and Qt's own for the language; nothing for "en". True when the suite's
	translation was loaded (always for "en").
*/
bool installTranslations(const QString & langId);

/*! Opens what the arguments (the program name removed) name in 'window': nothing without
	argument (the window opens empty), the session file of the one argument, or the result
	directory when it names a folder. More arguments, or options, give a message in the
	window and open nothing.
*/
void openArguments(PlotwiseMainWindow & window, const QStringList & arguments);

} // namespace PlotwiseApplication

#endif // PlotwiseApplicationH
