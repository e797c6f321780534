#ifndef AppTestSupportH
#define AppTestSupportH

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QRect>
#include <QStyle>
#include <QString>
#include <QTimer>
#include <QWizard>

#include <gtest/gtest.h>

#include <KOR_MessageHandlerRegistry.h>

#include <QtVela_Directories.h>

#include "HyrConstants.h"
#include "HyrMainWindow.h"
#include "HyrMessageHandler.h"
#include "HyrProjectHandler.h"
#include "HyrSettings.h"
#include "QtTestPrinters.h"
#include "TestHelpers.h"
#include "TestModalWidgets.h"
#include "TestPlacedFolder.h"

namespace test {

/*! Answers the modal dialogs of a test in the order they open: each new modal widget (message
	box, file dialog, log file dialog) goes to the next step of the script and is recorded. A
	dialog that opens after the last step is rejected, so that an unexpected dialog never blocks
	a test; one that a step leaves open is closed after 2 s and fails the test. Polls every 20 ms
	on the GUI thread (also inside the dialogs' own event loops).
*/
class ModalScript {
public:
	/*! One answer: gets the modal widget and must close it. */
	using Step = std::function<void(QWidget *)>;

	/*! What a dialog showed. */
	struct Seen {
		/*! Class name of the dialog ("QMessageBox", "QFileDialog", "HyrLogFileDialog"). */
		QString	m_className;
		QString	m_title;
		/*! The text of a message box; empty for other dialogs. */
		QString	m_text;
	};

	explicit ModalScript(std::vector<Step> steps = std::vector<Step>()) :
		m_steps(steps.begin(), steps.end())
	{
		m_timer.setInterval(20);
		QObject::connect(&m_timer, &QTimer::timeout, [this]() { poll(); });
		m_timer.start();
	}

	/*! Appends a step. */
	void add(const Step & step) { m_steps.push_back(step); }

	/*! Number of dialogs that opened. */
	int count() const { return static_cast<int>(m_seen.size()); }
	/*! Class names of the dialogs, in order, joined by ", ". */
	std::string classes() const {
		std::string s;
		for (const Seen & seen : m_seen)
			s += (s.empty() ? "" : ", ") + seen.m_className.toStdString();
		return s;
	}

	std::vector<Seen>	m_seen;

private:
	void poll() {
		QWidget * w = QApplication::activeModalWidget();
		if (w == nullptr || !w->isVisible())
			return;
		// a dialog stays the active modal widget until its event loop ends: handled once only;
		// one that a step did not close (a refused answer) is closed after 2 s, so that the
		// test fails instead of waiting for ever
		if (w->property("testHandled").toBool()) {
			if (openTooLong(w, "testPolls", 100)) {
				m_seen.push_back(Seen{ "still open: " + QString(w->metaObject()->className()), w->windowTitle(), QString() });
				ADD_FAILURE() << "modal widget left open, closed by the test: " << describeModal(w);
				closeModal(w);
			}
			return;
		}
		w->setProperty("testHandled", true);
		// a dialog kept for reuse is answered again at its next showing: the marks go when it ends
		QDialog * dialog = qobject_cast<QDialog *>(w);
		if (dialog != nullptr && !dialog->property("testMarksCleared").toBool()) {
			dialog->setProperty("testMarksCleared", true);
			QObject::connect(dialog, &QDialog::finished, dialog, [dialog]() {
				dialog->setProperty("testHandled", QVariant());
				dialog->setProperty("testPolls", QVariant());
			});
		}
		Seen seen;
		seen.m_className = w->metaObject()->className();
		seen.m_title = w->windowTitle();
		if (QMessageBox * box = qobject_cast<QMessageBox *>(w))
			seen.m_text = box->text();
		m_seen.push_back(seen);
		if (m_steps.empty()) {
			closeModal(w);
			return;
		}
		const Step step = m_steps.front();
		m_steps.pop_front();
		// run outside this timer's slot: an answer that opens another dialog (a confirmation)
		// runs its event loop while this timer goes on polling
		QTimer::singleShot(0, w, [step, w]() { step(w); });
	}

	std::deque<Step>	m_steps;
	QTimer				m_timer;
};

/*! Clicks a standard button of a message box. */
inline ModalScript::Step click(QMessageBox::StandardButton button) {
	return [button](QWidget * w) {
		QMessageBox * box = qobject_cast<QMessageBox *>(w);
		if (box != nullptr && box->button(button) != nullptr)
			box->button(button)->click();
		else if (QDialog * d = qobject_cast<QDialog *>(w))
			d->reject();
	};
}

/*! Chooses the file in a file dialog and accepts it. */
inline ModalScript::Step chooseFile(const QString & path) {
	return [path](QWidget * w) {
		if (QFileDialog * d = qobject_cast<QFileDialog *>(w)) {
			typeFileName(d, path);
			// QDialog::accept() is public; the call reaches QFileDialog::accept(), which checks the name
			static_cast<QDialog *>(d)->accept();
		}
		else if (QDialog * d = qobject_cast<QDialog *>(w)) {
			d->reject();
		}
	};
}

/*! Rejects the dialog (Cancel, Escape). */
inline ModalScript::Step cancel() {
	return [](QWidget * w) {
		if (QDialog * d = qobject_cast<QDialog *>(w))
			d->reject();
	};
}

/*! Finishes the new-project assistant at once, as it stands: the pages write their defaults (or
	the presets of imported data) into the new project. Any other window is rejected.
*/
inline ModalScript::Step finishNewProjectWizard() {
	return [](QWidget * w) {
		if (QWizard * wizard = qobject_cast<QWizard *>(w))
			wizard->accept();
		else
			closeModal(w);
	};
}

/*! A new project of the handler, made by the new-project assistant finished with its defaults;
	true when the handler took it over. The assistant's outputs look their quantities up in the
	settings: without a main window, which loads them at its start, they are loaded first.
*/
inline bool newProject(HyrProjectHandler & handler, QWidget * parent) {
	if (HyrSettings::instance().m_quantityManager.size() == 0)
		HyrMainWindow::loadQuantities();
	ModalScript script({ finishNewProjectWizard() });
	return handler.newProject(parent);
}

/*! The settings object of one test: constructed, defaults set and (optionally) read from the
	test's private settings store.
*/
struct SettingsScope {
	explicit SettingsScope(bool read = true) : m_settings(HYR_ORGANIZATION, HYR_APPLICATION_NAME) {
		m_settings.setDefaults();
		if (read)
			m_settings.read();
	}
	HyrSettings m_settings;
};

/*! The order of the project handler's signals as texts: "modified(<type>) isModified=<0|1>",
	"updateActions", "updateRecentProjects", "fixProjectAfterRead",
	"projectFileNameChanged(<name>)", "projectLoaded".
*/
struct HandlerSignals {
	explicit HandlerSignals(HyrProjectHandler & handler) {
		// connected through m_context: the connections end with this recorder
		QObject::connect(&handler, &HyrProjectHandler::modified, &m_context, [this, &handler](int type, void * data) {
			m_events.push_back("modified(" + std::to_string(type) + (data == nullptr ? ",null" : ",data")
							   + ") isModified=" + (handler.isModified() ? "1" : "0"));
		});
		QObject::connect(&handler, &HyrProjectHandler::updateActions, &m_context,
						 [this]() { m_events.push_back("updateActions"); });
		QObject::connect(&handler, &HyrProjectHandler::updateRecentProjects, &m_context,
						 [this]() { m_events.push_back("updateRecentProjects"); });
		QObject::connect(&handler, &HyrProjectHandler::fixProjectAfterRead, &m_context,
						 [this]() { m_events.push_back("fixProjectAfterRead"); });
		QObject::connect(&handler, &HyrProjectHandler::projectFileNameChanged, &m_context, [this](const QString & name) {
			m_events.push_back("projectFileNameChanged(" + name.toStdString() + ")");
		});
		QObject::connect(&handler, &HyrProjectHandler::projectLoaded, &m_context,
						 [this]() { m_events.push_back("projectLoaded"); });
	}
	std::vector<std::string> m_events;
	QObject m_context;
};

/*! The fixture file of the main program's tests. */
inline QString appFixture(const QString & name) {
	return QString(HYGRION_TEST_DATA_DIR) + "/app/" + name;
}

/*! Copies the fixture 'name' into 'dir' as 'target' (default: the same name) and returns the
	copy's path. A project fixture gets its brick material in "<dir>/materials" as well.
*/
inline QString copyFixture(const QString & name, const QString & dir, const QString & target = QString()) {
	const QString path = dir + "/" + (target.isEmpty() ? name : target);
	QFile::remove(path);
	EXPECT_TRUE(QFile::copy(appFixture(name), path)) << name.toStdString();
	QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
	return path;
}

/*! Puts the brick material of the fixtures into "<dir>/materials". */
inline void copyBrickMaterial(const QString & dir) {
	QDir().mkpath(dir + "/materials");
	const QString target = dir + "/materials/brick_hygrothermal_7.m6";
	if (!QFile::exists(target))
		QFile::copy(QString(HYGRION_TEST_DATA_DIR) + "/materials/brick_hygrothermal_7.m6", target);
}

/*! The file's bytes; empty when it cannot be read. */
inline QByteArray fileBytes(const QString & path) {
	QFile f(path);
	return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

/*! The program's message handler as active handler while it lives, writing the application log
	file as the program does (console level 1, log-file level 2).
*/
struct ApplicationLog {
	ApplicationLog() {
		QDir().mkpath(QtVela::Directories::userDataDir());
		std::string error;
		EXPECT_TRUE(m_handler.openLogFile(QtVela::Directories::globalLogFile().toStdString(), false, error)) << error;
		m_handler.setConsoleVerbosityLevel(1);
		m_handler.setLogfileVerbosityLevel(2);
		KOR::MessageHandlerRegistry::instance().setMessageHandler(&m_handler);
	}
	~ApplicationLog() {
		KOR::MessageHandlerRegistry::instance().setDefaultMsgHandler();
	}
	ApplicationLog(const ApplicationLog &) = delete;
	ApplicationLog & operator=(const ApplicationLog &) = delete;

	/*! What the log file holds now. */
	std::string text() const { return readFile(QtVela::Directories::globalLogFile().toStdString()); }

	HyrMessageHandler m_handler;
};

/*! Empty when the line edit shows its text line whole: the line of the font's height, centred
	in the edit's room inside its frame, within what the edit's parents up to 'view' (not
	included) leave of it; else the
	sizes that cut it. (An editor in a table cell with a frame of its own loses the comma's tail,
	and a German "0,5" reads "0.5".)
*/
inline std::string cutTextLine(const QLineEdit * line, const QWidget * view) {
	const int lineHeight = line->fontMetrics().height();
	// the text's room: the edit less its frame (the style draws the frame over the rest)
	const int frame = line->hasFrame() ? line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, line) : 0;
	QRect shown = line->rect().adjusted(frame, frame, -frame, -frame);
	const int top = shown.top() + (shown.height() - lineHeight + 1) / 2;
	for (const QWidget * w = line->parentWidget(); w != nullptr && w != view; w = w->parentWidget())
		shown &= QRect(line->mapFrom(w, QPoint(0, 0)), w->size());
	if (shown.top() <= top && shown.bottom() >= top + lineHeight - 1)
		return std::string();
	return "a text line of " + std::to_string(lineHeight) + " px at " + std::to_string(top) + " of " + std::to_string(line->height())
		+ " px, shown from " + std::to_string(shown.top()) + " to " + std::to_string(shown.bottom());
}

/*! Creates or replaces the file with the bytes; true on success. */
inline bool writeText(const QString & path, const QByteArray & bytes) {
	QFile f(path);
	return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace test

#endif // AppTestSupportH
