#include "QtVela_InformationBox.h"

#include <QMessageBox>
#include <QString>
#include <QWidget>

namespace QtVela {

QMessageBox * showInformationBox(const QWidget * widget, const QString & title, const QString & text) {
	QWidget * window = widget != nullptr ? widget->window() : nullptr;
	QMessageBox * box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok, window);
	box->setAttribute(Qt::WA_DeleteOnClose);
	// a message box is modal unless told otherwise
	box->setWindowModality(Qt::NonModal);
	box->show();
	return box;
}

} // namespace QtVela
