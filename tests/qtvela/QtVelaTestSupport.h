#ifndef QtVelaTestSupportH
#define QtVelaTestSupportH

#include <sys/stat.h>

#include <functional>
#include <string>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include "QtTestPrinters.h"
#include "TestModalWidgets.h"

namespace test {

/*! While it lives, hands every modal message box that opens to 'action' (which must close it),
	counting them. A box that opens while no action is set is rejected and counted, so a box that
	should not have appeared never blocks a test. Polls every 20 ms on the GUI thread; the action
	runs outside the watcher's timer, so that a box the action opens in turn is watched as well.

	Nothing can block a test: a box that the action leaves open, or any other modal widget that
	nobody closes (a dialog), is closed after 2 s and counts as a test failure.
*/
class ModalBoxWatcher {
public:
	using Action = std::function<void(QMessageBox *)>;

	explicit ModalBoxWatcher(Action action = Action()) : m_action(std::move(action)) {
		m_timer.setInterval(20);
		QObject::connect(&m_timer, &QTimer::timeout, [this]() { poll(); });
		m_timer.start();
	}

	/*! Number of boxes that opened. */
	int count() const { return m_count; }
	/*! Title, text and check box text of the last box. */
	QString m_title;
	QString m_text;
	QString m_checkBoxText;
	QMessageBox::Icon m_icon = QMessageBox::NoIcon;
	QMessageBox::StandardButtons m_buttons;

private:
	void poll() {
		QWidget * w = visibleModalWidget();
		if (w == nullptr)
			return;
		QMessageBox * box = qobject_cast<QMessageBox *>(w);
		// a box stays the active modal widget until its event loop ends: handled once only
		if (box == nullptr || box->property("testHandled").toBool()) {
			if (openTooLong(w, "testWatcherPolls", 100)) {
				ADD_FAILURE() << "modal widget left open, closed by the test: " << describeModal(w);
				closeModal(w);
			}
			return;
		}
		box->setProperty("testHandled", true);
		++m_count;
		m_title = box->windowTitle();
		m_text = box->text();
		m_checkBoxText = box->checkBox() != nullptr ? box->checkBox()->text() : QString();
		m_icon = box->icon();
		m_buttons = box->standardButtons();
		if (!m_action) {
			box->reject();
			return;
		}
		QPointer<QMessageBox> guarded(box);
		QTimer::singleShot(0, &m_timer, [this, guarded]() {
			if (!guarded.isNull())
				m_action(guarded);
		});
	}

	Action			m_action;
	QTimer			m_timer;
	int				m_count = 0;
};

/*! Ticks the box's check box (when 'tick') and clicks the standard button; a box without that
	button fails the test and is rejected.
*/
inline ModalBoxWatcher::Action answer(QMessageBox::StandardButton button, bool tick) {
	return [button, tick](QMessageBox * box) {
		if (tick && box->checkBox() != nullptr)
			box->checkBox()->click();
		if (QAbstractButton * b = box->button(button)) {
			b->click();
		}
		else {
			ADD_FAILURE() << "no such button in " << describeModal(box);
			box->reject();
		}
	};
}

/*! Waits up to 'seconds' (processing events) until the file exists. */
inline bool waitForFile(const QString & path, int seconds) {
	QElapsedTimer clock;
	clock.start();
	while (!QFileInfo::exists(path)) {
		if (clock.elapsed() > seconds * 1000)
			return false;
		QCoreApplication::processEvents();
		QThread::msleep(20);
	}
	return true;
}

/*! Permission bits (lower 12 bits of the mode) of the path itself; -1 when it does not exist. */
inline int permissions(const QString & path) {
	struct stat st;
	if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
		return -1;
	return static_cast<int>(st.st_mode & 07777);
}

/*! Writes the text to the file; true on success. */
inline bool writeText(const QString & path, const QByteArray & text) {
	QFile f(path);
	return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size();
}

/*! The file's content; empty when it cannot be read. */
inline QByteArray readText(const QString & path) {
	QFile f(path);
	return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace test

#endif // QtVelaTestSupportH
