#include "HyrLanguageNotice.h"

#include <QMessageBox>

#include <QtVela_InformationBox.h>
#include <QtVela_LanguageHandler.h>

namespace HyrLanguageNotice {

// not translated: the program shows it in English, the language it starts in
const char * const TITLE = "Language not available";


QMessageBox * show(QWidget * window, const QString & langId) {
	return QtVela::showInformationBox(window, QString::fromLatin1(TITLE), QtVela::LanguageHandler::startsInEnglishNotice(langId));
}

} // namespace HyrLanguageNotice
