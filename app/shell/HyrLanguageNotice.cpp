#include "HyrLanguageNotice.h"

#include <QMessageBox>

#include <QtVela_LanguageHandler.h>

namespace HyrLanguageNotice {

// not translated: the program shows it in English, the language it starts in
const char * const TITLE = "Language not available";


QMessageBox * show(QWidget * window, const QString & langId) {
	QMessageBox * box = new QMessageBox(QMessageBox::Information, QString::fromLatin1(TITLE),
										QtVela::LanguageHandler::startsInEnglishNotice(langId), QMessageBox::Ok, window);
	box->setAttribute(Qt::WA_DeleteOnClose);
	box->open();
	return box;
}

} // namespace HyrLanguageNotice
