#ifndef SimulationTestSupportH
#define SimulationTestSupportH

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <HYGRION_Project.h>

#include "AppTestSupport.h"
#include "HyrMainWindow.h"
#include "HyrModificationTypes.h"
#include "HyrProjectHandler.h"
#include "HyrSettings.h"

namespace test {

/*! Lets the event loop run until 'condition' holds; false when it still does not after
	'seconds'.
*/
inline bool processEventsUntil(const std::function<bool()> & condition, double seconds) {
	const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
	while (!condition()) {
		if (std::chrono::steady_clock::now() > end)
			return false;
		QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
		std::this_thread::sleep_for(std::chrono::milliseconds(2));
	}
	return true;
}

/*! Lets the event loop run for 'seconds'. */
inline void processEventsFor(double seconds) {
	processEventsUntil([]() { return false; }, seconds);
}

/*! Types the text into a line edit as a user would and finishes the edit (editingFinished);
	then waits out the 100 ms in which a validating edit swallows a second finished edit. The
	edit ends that time with a timer; a timer of our own that expires after it is activated after
	it, so the wait holds however late a busy machine runs the timers.
*/
inline void typeAndFinish(QLineEdit * edit, const QString & text) {
	edit->QLineEdit::setText(text);
	emit edit->editingFinished();
	bool lockOver = false;
	QTimer::singleShot(110, Qt::PreciseTimer, [&lockOver]() { lockOver = true; });
	processEventsUntil([&lockOver]() { return lockOver; }, 30);
}

/*! The words of a file of NUL-terminated words (the stand-ins' argument records). */
inline QStringList nulSeparated(const QString & fileName) {
	QFile f(fileName);
	if (!f.open(QIODevice::ReadOnly))
		return QStringList();
	QStringList words;
	for (const QByteArray & w : f.readAll().split('\0'))
		words << QString::fromUtf8(w);
	if (!words.isEmpty() && words.back().isEmpty())
		words.pop_back();
	return words;
}

/*! Removes the marks with which a ModalScript recognises a dialog it has answered, so that a
	dialog that is shown again (a kept dialog) is answered again.
*/
inline void forgetModalAnswers(QWidget * dialog) {
	dialog->setProperty("testHandled", QVariant());
	dialog->setProperty("testPolls", QVariant());
}

/*! Writes an executable shell script. */
inline void writeScript(const QString & path, const QByteArray & text) {
	ASSERT_TRUE(writeText(path, text)) << path.toStdString();
	QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

/*! Runs dialog->edit(settings) as a user would: 'action' looks at and works in the shown dialog,
	which is then accepted (or rejected); 'more' answers the windows that the action opens, in
	order. The windows seen go to 'seen', the dialog first. Returns the result of edit().
*/
template <typename Dialog, typename Settings>
int runEditDialog(Dialog * dialog, Settings & settings, const std::function<void()> & action, bool accept,
				  const std::vector<ModalScript::Step> & more, std::vector<ModalScript::Seen> & seen)
{
	std::vector<ModalScript::Step> steps;
	steps.push_back([dialog, action, accept](QWidget * w) {
		if (w != dialog) {
			closeModal(w);
			return;
		}
		action();
		if (accept)
			dialog->accept();
		else
			dialog->reject();
	});
	steps.insert(steps.end(), more.begin(), more.end());
	ModalScript script(steps);
	const int result = dialog->edit(settings);
	seen = script.m_seen;
	return result;
}

/*! The fixture of the simulation pages: a main window whose project handler holds a copy of the
	example wall, shortened to 10 days, in a folder of the temporary directory, the example's
	material and climate folders linked beside it.

	The settings' installation directory is a folder of its own ("install") holding a link to
	the built HygrionSolver and a stand-in "HygrionSolverUI" that writes its arguments
	(NUL-terminated) to "<record>/solverui_argv". A stand-in "gnome-terminal" comes first on
	PATH: it writes its arguments to "<record>/terminal_argv", runs the command after "--" in the
	directory of "--working-directory=" with its output in "<record>/terminal_output", and
	returns 0. When HYGRION_TEST_SNAPSHOT names a folder, its entries at the moment before the
	command runs go to "<record>/snapshot" (one per line, sorted).
*/
class SimulationTest : public ::testing::Test {
protected:
	void SetUp() override {
		m_dir = QString::fromStdString(m_tmp.path());
		m_install = m_dir + "/install";
		m_record = m_dir + "/record";
		ASSERT_TRUE(QDir().mkpath(m_install));
		ASSERT_TRUE(QDir().mkpath(m_record));
		ASSERT_TRUE(QDir().mkpath(m_dir + "/bin"));
		ASSERT_TRUE(QFile::link(HYGRION_SOLVER_PROGRAM, m_install + "/HygrionSolver"));
		writeScript(m_install + "/HygrionSolverUI",
					"#!/bin/bash\nprintf '%s\\0' \"$@\" > \"$HYGRION_TEST_RECORD/solverui_argv\"\n");
		writeScript(m_dir + "/bin/gnome-terminal",
					"#!/bin/bash\n"
					"printf '%s\\0' \"$@\" > \"$HYGRION_TEST_RECORD/terminal_argv\"\n"
					"wd=\"${1#--working-directory=}\"\n"
					"shift\n"
					"[ \"$1\" = \"--\" ] && shift\n"
					"[ -n \"$HYGRION_TEST_SNAPSHOT\" ] && ls -A \"$HYGRION_TEST_SNAPSHOT\" > \"$HYGRION_TEST_RECORD/snapshot\" 2>&1\n"
					"cd \"$wd\" || exit 1\n"
					"\"$@\" < /dev/null > \"$HYGRION_TEST_RECORD/terminal_output\" 2>&1\n"
					"exit 0\n");
		m_oldPath = qgetenv("PATH");
		qputenv("PATH", QFile::encodeName(m_dir + "/bin") + ":" + m_oldPath);
		qputenv("HYGRION_TEST_RECORD", QFile::encodeName(m_record));

		m_window.reset(new HyrMainWindow);
		HyrSettings::instance().m_installDir = m_install;
	}

	void TearDown() override {
		m_window.reset();
		qputenv("PATH", m_oldPath);
		qunsetenv("HYGRION_TEST_SNAPSHOT");
		qunsetenv("HYGRION_TEST_RECORD");
	}

	/*! Copies the example wall (10 days) into the folder 'folder' of the temporary directory as
		"wall.h6p", loads it into the handler and returns the project file's path.
	*/
	QString loadExample(const QString & folder = "project") {
		const QString dir = m_dir + "/" + folder;
		EXPECT_TRUE(QDir().mkpath(dir));
		const QString examples = QString(HYGRION_EXAMPLES_DIR);
		EXPECT_TRUE(test::copyExampleDatabases(examples.toStdString(), dir.toStdString()));
		QByteArray text = fileBytes(examples + "/two_layer_wall.h6p");
		const QByteArray year = "<KOR:Parameter name=\"End\" unit=\"d\">365</KOR:Parameter>";
		EXPECT_TRUE(text.contains(year));
		text.replace(year, "<KOR:Parameter name=\"End\" unit=\"d\">10</KOR:Parameter>");
		const QString file = dir + "/wall.h6p";
		EXPECT_TRUE(writeText(file, text));
		HyrProjectHandler & h = handler();
		h.createProject();
		EXPECT_TRUE(h.read(file));
		m_window->onUpdateActions();
		h.setModified(HYR_MODIFICATION_PROJECT_REPLACED, nullptr);
		// a freshly read project has no unsaved changes
		m_window->undoStack()->clear();
		EXPECT_EQ(h.saveProject(m_window.get(), file), 0);
		EXPECT_FALSE(h.isModified());
		return file;
	}

	HyrProjectHandler & handler() { return HyrProjectHandler::instance(); }
	HYGRION::Project & project() { return handler().project(); }
	HYGRION::SolverSettings & solverSettings() { return project().m_init.m_solverSettings; }
	QUndoStack & stack() { return *m_window->undoStack(); }
	/*! The arguments the stand-ins received. */
	QStringList terminalArgv() const { return nulSeparated(m_record + "/terminal_argv"); }
	QStringList solverUiArgv() const { return nulSeparated(m_record + "/solverui_argv"); }
	/*! What the terminal showed. */
	QString terminalOutput() const { return QString::fromUtf8(fileBytes(m_record + "/terminal_output")); }
	/*! The folder entries the terminal saw before running its command. */
	QStringList snapshot() const {
		return QString::fromUtf8(fileBytes(m_record + "/snapshot")).split('\n', Qt::SkipEmptyParts);
	}
	/*! Forgets what the stand-ins recorded. */
	void clearRecords() {
		for (const char * name : { "terminal_argv", "solverui_argv", "terminal_output", "snapshot", "solver_argv" })
			QFile::remove(m_record + "/" + name);
	}

	TempDir							m_tmp;
	QString							m_dir;
	QString							m_install;
	QString							m_record;
	QByteArray						m_oldPath;
	SettingsScope					m_settings;
	std::unique_ptr<HyrMainWindow>	m_window;
};

} // namespace test

#endif // SimulationTestSupportH
