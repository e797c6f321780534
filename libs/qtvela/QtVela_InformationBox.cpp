#include "QtVela_InformationBox.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace QtVela {

namespace {

/*! The dynamic property that marks the boxes of showInformationBox(). */
const char * const INFORMATION_BOX_PROPERTY = "qtvelaInformationBox";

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

/*! Keeps a modeless box above its window. A window manager raises a window that is clicked or
	activated, and may then stack it over the boxes that belong to it (openbox does so with a
	modal dialog); after every such click or activation the box is raised again, once the
	window manager is done.
*/
class KeepAboveItsWindow : public QObject {
public:
	KeepAboveItsWindow(QMessageBox * box, QWidget * window) : QObject(box), m_box(box), m_window(window) {
		qApp->installEventFilter(this);
	}

	bool eventFilter(QObject * watched, QEvent * event) override {
		if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::WindowActivate)
			&& watched->isWidgetType() && m_window != nullptr
			&& static_cast<QWidget *>(watched)->window() == m_window)
		{
			QTimer::singleShot(0, m_box, [box = m_box]() {
				if (box->isVisible())
					box->raise();
			});
		}
		return false;
	}

private:
	QMessageBox *		m_box;
	QPointer<QWidget>	m_window;
};

} // namespace


QMessageBox * showInformationBox(const QWidget * widget, const QString & title, const QString & text) {
	QWidget * window = widget != nullptr ? widget->window() : nullptr;
	// asked from within a box of its own (F1 in an open help box): the box's window is meant
	while (window != nullptr && qobject_cast<QMessageBox *>(window) != nullptr && window->parentWidget() != nullptr)
		window = window->parentWidget()->window();
	if (QMessageBox * shown = openBox(window, title, text)) {
		// asked again (a second click on the same help button): the open box comes to the front
		shown->raise();
		shown->activateWindow();
		return shown;
	}
	QMessageBox * box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok, window);
	box->setAttribute(Qt::WA_DeleteOnClose);
	box->setProperty(INFORMATION_BOX_PROPERTY, true);
	// a message box is modal unless told otherwise
	box->setWindowModality(Qt::NonModal);
	if (window != nullptr)
		new KeepAboveItsWindow(box, window);
	box->show();
	return box;
}


bool isInformationBox(const QWidget * widget) {
	return widget != nullptr && qobject_cast<const QMessageBox *>(widget) != nullptr
		&& widget->property(INFORMATION_BOX_PROPERTY).toBool();
}

} // namespace QtVela
