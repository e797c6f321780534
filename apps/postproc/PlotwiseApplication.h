#ifndef PlotwiseApplicationH
#define PlotwiseApplicationH

#include <iosfwd>
#include <string>

#include <QString>
#include <QStringList>

namespace KOR {
class ArgParser;
}

class PlotwiseMainWindow;

/*! Start-up of the post-processing program: its language and what its command line opens. */
namespace PlotwiseApplication {

/*! The language of the suite's user interface: the one chosen in Hygrion6 (its setting
	"LangID"), else that of the system locale ("de" for "de_AT"). The settings are only read.
*/
QString languageId();

/*! What the program says in its status line when it starts in English because the language
	chosen in Hygrion6 is not shipped (its stored setting "LangID" names another): the notice of
	QtVela::LanguageHandler::startsInEnglishNotice(). Empty when the stored language is shipped or
	none is stored, and when the command line chose the language ('commandLineLanguage' not
	empty). The settings are only read: Hygrion6 stores English at its next start.
*/
QString languageNotice(const QString & commandLineLanguage);

/*! Shows languageNotice() in the status line of 'window' (nothing when it is empty). */
void showLanguageNotice(PlotwiseMainWindow & window, const QString & commandLineLanguage);

/*! Makes the language's locale the default one, so that chart axes show numbers and dates in
	the language of the texts ("de": German, any other: English), numbers without group
	separators as in Hygrion6.
*/
void setDefaultLocale(const QString & langId);

/*! Sets the default locale (setDefaultLocale) and installs the suite's translation (resources/translations/Hygrion6_<id>.qm beside the
	program's folder) and Qt's own for the language; nothing for "en". True when the suite's
	translation was loaded (always for "en"); the language of the texts (installedLanguage())
	is then 'langId', else English. The names of materials follow it
	(KOR::MultiLanguageString::m_language).
*/
bool installTranslations(const QString & langId);

/*! The language of the program's texts: the one installTranslations() loaded, "en" before. */
QString installedLanguage();

/*! The program's help page in the language (German for "de", English for any other), in the
	folder of the suite's help pages: "help" in the program's folder when there is one, else
	resources/help beside the program's folder, as Hygrion6 looks for them.
*/
QString helpPagePath(const QString & langId);

/*! The language a command line asks for with "--lang" (as Hygrion6 takes it); empty when it
	names none.
*/
QString languageOption(int argc, const char * const * argv);

/*! Registers the program's flags on 'args' (the default ones, "version", and the language
	option "lang" as Hygrion6 has it) and names the program and its one argument for the help
	page.
*/
void setupArgParser(KOR::ArgParser & args);

/*! The version line: "PlotwiseApp 6.1.8 (post-processing of Hygrion results)" and a line feed. */
std::string versionText();

/*! What the command line asks for that needs no window, before the application object exists
	(without a display Qt could not make one): the help page or the version on 'out' (exit
	code 0), or, when there is no display, the reason on 'err' (exit code 1). -1 when the
	program goes on to its window.
*/
int commandLineWithoutWindow(int argc, const char * const * argv, std::ostream & out, std::ostream & err);

/*! Reads the command line that the application object has left (without the options that Qt
	takes itself, such as "-platform"): true with the session file or result directory in
	'paths' (none or one); false with the message on 'err' for an option the program does not
	know or more than one path.
*/
bool readArguments(int argc, const char * const * argv, QStringList & paths, std::ostream & err);

/*! Opens what the arguments (the program name removed) name in 'window': nothing without
	argument (the window opens empty), the session file of the one argument, or the result
	directory when it names a folder. More arguments, or options, give a message in the
	window and open nothing.
*/
void openArguments(PlotwiseMainWindow & window, const QStringList & arguments);

} // namespace PlotwiseApplication

#endif // PlotwiseApplicationH
