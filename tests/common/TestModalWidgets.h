#ifndef TestModalWidgetsH
#define TestModalWidgetsH

#include <string>

#include <QApplication>
#include <QDialog>
#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QList>
#include <QLineEdit>
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include <gtest/gtest.h>

namespace test {

/*! The visible message boxes over the window, modeless ones included. */
inline QList<QMessageBox *> visibleBoxes(const QWidget & window) {
	QList<QMessageBox *> shown;
	for (QMessageBox * box : window.findChildren<QMessageBox *>())
		if (box->isVisible())
			shown << box;
	return shown;
}

/*! Closes the visible message boxes over the window (boxes that delete themselves are gone
	afterwards).
*/
inline void closeBoxes(const QWidget & window) {
	for (QMessageBox * box : visibleBoxes(window))
		box->close();
	QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

/*! The visible modal widget that is active now (the innermost one); null when there is none. */
inline QWidget * visibleModalWidget() {
	QWidget * w = QApplication::activeModalWidget();
	return w != nullptr && w->isVisible() ? w : nullptr;
}

/*! A modal widget as a failure message shows it: class, title and, for a message box, its text. */
inline std::string describeModal(const QWidget * w) {
	QString s = QString("%1 \"%2\"").arg(w->metaObject()->className(), w->windowTitle());
	if (const QMessageBox * box = qobject_cast<const QMessageBox *>(w))
		s += QString(" \"%1\"").arg(box->text());
	return s.toStdString();
}

/*! Closes a modal widget: a dialog is rejected (its event loop ends), any other widget closed. */
inline void closeModal(QWidget * w) {
	if (QDialog * d = qobject_cast<QDialog *>(w))
		d->reject();
	else
		w->close();
}

/*! Counts how often a poller has seen the widget open (a property of the widget, so that it ends
	with the widget); true once it has been seen 'polls' times. A poller calls this for a modal
	widget that nobody answers any more, and closes it once true: a box that a dialog opens
	itself, or a dialog that a test's answer left open, then fails the test instead of blocking it.
*/
inline bool openTooLong(QWidget * w, const char * counter, int polls) {
	const int seen = w->property(counter).toInt() + 1;
	w->setProperty(counter, seen);
	return seen >= polls;
}

/*! Types the name into a file dialog's name field, as a user does. QFileDialog::selectFile()
	is no stand-in for that: on a shown dialog whose name field has the keyboard focus (as soon as
	the dialog is active) it leaves the field as it is, and accept() then checks the name the
	dialog started with. Qt's own dialog only; a platform dialog gets the name by selectFile().
*/
inline void typeFileName(QFileDialog * dlg, const QString & name) {
	if (QLineEdit * edit = dlg->findChild<QLineEdit *>("fileNameEdit"))
		edit->setText(name);
	else
		dlg->selectFile(name);
}

/*! The last line of defence of a test program that shows modal windows (created in main(),
	before the tests run): a modal widget that stays open for 'seconds' (any one, answered or
	not) is closed and fails the running test. The helpers that answer dialogs close what is
	left open much sooner; this catches a window that no helper watches, so that a test program
	ends instead of hanging until the test runner's time-out.
*/
class ModalGuard {
public:
	explicit ModalGuard(int seconds) : m_polls(seconds * 10) {
		m_timer.setInterval(100);
		QObject::connect(&m_timer, &QTimer::timeout, [this]() {
			QWidget * w = visibleModalWidget();
			if (w != nullptr && openTooLong(w, "testGuardPolls", m_polls)) {
				ADD_FAILURE() << "modal widget open for too long, closed: " << describeModal(w);
				closeModal(w);
			}
		});
		m_timer.start();
	}

private:
	int		m_polls;
	QTimer	m_timer;
};

} // namespace test

#endif // TestModalWidgetsH
