#include "QtVela_InformationBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QWidget>

namespace QtVela {

namespace {

/*! The open box of that title and text over that window (none for null), or null. */
QMessageBox * openBox(const QWidget * window, const QString & title, const QString & text) {
	// a box over a window is one of its children; a box without window stands alone
	QList<QMessageBox *> boxes;
	if (window != nullptr)
		boxes = window->findChildren<QMessageBox *>(Qt::FindDirectChildrenOnly);
	else
		for (QWidget * w : QApplication::topLevelWidgets())
			if (QMessageBox * box = qobject_cast<QMessageBox *>(w); box != nullptr && box->parentWidget() == nullptr)
				boxes.push_back(box);
	for (QMessageBox * box : boxes)
		if (box->isVisible() && box->windowTitle() == title && box->text() == text)
			return box;
	return nullptr;
}

} // namespace


QMessageBox * showInformationBox(const QWidget * widget, const QString & title, const QString & text) {
	QWidget * window = widget != nullptr ? widget->window() : nullptr;
	if (QMessageBox * shown = openBox(window, title, text)) {
		// asked again (a second click on the same help button): the open box comes to the front
		shown->raise();
		shown->activateWindow();
		return shown;
	}
	QMessageBox * box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok, window);
	box->setAttribute(Qt::WA_DeleteOnClose);
	// a message box is modal unless told otherwise
	box->setWindowModality(Qt::NonModal);
	box->show();
	return box;
}

} // namespace QtVela
