#include "QtVela_HelpPage.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QString>
#include <QUrl>
#include <QWidget>

namespace QtVela {

namespace {

const char * const CONTEXT = "QtVela::HelpPage";

} // namespace


bool openHelpPage(const QWidget * widget, const QUrl & page) {
	if (page.isEmpty())
		return false;
	if (QDesktopServices::openUrl(page))
		return true;
	// without a browser the button or key would do nothing at all: say where the page is instead
	QWidget * window = widget != nullptr ? widget->window() : nullptr;
	QMessageBox * box = new QMessageBox(QMessageBox::Information, QCoreApplication::translate(CONTEXT, "Help"),
										helpPageNotShownMessage(page), QMessageBox::Ok, window);
	box->setAttribute(Qt::WA_DeleteOnClose);
	box->open();
	return false;
}


QString helpPageNotShownMessage(const QUrl & page) {
	const QString where = page.isLocalFile() ? QDir::toNativeSeparators(page.toLocalFile())
											 : page.toString(QUrl::PrettyDecoded);
	return QCoreApplication::translate(CONTEXT, "No program could be started to show the help page '%1'.").arg(where);
}

} // namespace QtVela
