#ifndef HyrLanguageNoticeH
#define HyrLanguageNoticeH

#include <QString>

class QMessageBox;
class QWidget;

/*! The notice of a start in English because the stored language is not shipped (an older
	installation's choice, an edited settings file). The start stores English, so the notice
	comes once.
*/
namespace HyrLanguageNotice {

/*! The title of the box. */
extern const char * const TITLE;

/*! Says it in an information box over 'window' that does not block it (modeless): the text of
	QtVela::LanguageHandler::startsInEnglishNotice() for the stored id 'langId', in English as
	the program then is. The box deletes itself when it closes.
*/
QMessageBox * show(QWidget * window, const QString & langId);

} // namespace HyrLanguageNotice

#endif // HyrLanguageNoticeH
