/*
 * Runs worker threads under a modal progress dialog and checks how the window, the worker and the
 * worker's ownership behave at a normal end, on cancel and on deletion. The dialog's run() starts
 * the worker and blocks until the window closes, so whatever has to happen meanwhile is queued
 * beforehand as steps of a ModalScript, each with a condition to wait for and an action. Those
 * actions release the worker, press buttons or record what is on screen. The last tests replace
 * the artificial worker by one that starts a real program and reports its exit code and process
 * error.
 */
#include <atomic>
#include <memory>

#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <QtVela_WorkerThreadCommandLineTool.h>
#include <QtVela_WorkerThreadProgressDialog.h>

#include "QtVelaTestSupport.h"
#include "QtVelaUpdateTestSupport.h"

namespace {

/*! Reports m_steps steps, then waits until it is released or, unless it ignores its stop flag,
	stopped.
*/
class TestWorker : public QtVela::WorkerThread {
public:
	// The announced maximum is separate from m_steps, the number of reports really sent; a worker
	// with m_steps left at 0 reports nothing and just waits.
	explicit TestWorker(int maxSteps, QObject * parent = nullptr) : QtVela::WorkerThread(parent), m_max(maxSteps) {}
	int max() const override { return m_max; }
	void run() override {
		++m_runs;
		for (int i = 1; i <= m_steps; ++i)
			emit progress(i, QString("Step %1").arg(i));
		// Polls every 5 ms. A release ends the loop in any case, a stop request only while
		// m_ignoreStop is false.
		while (!m_release && !(m_stopRequested && !m_ignoreStop))
			msleep(5);
		// True only if the stop flag alone ended the loop; when a release has arrived as well, the
		// release counts.
		m_stoppedEarly = !m_release;
	}

	int					m_max;
	int					m_steps = 0;
	bool				m_ignoreStop = false;
	// Atomic because the test's thread and the worker's thread use these while the worker runs.
	// The plain fields above are set before the thread starts and stay unchanged after that.
	std::atomic<bool>	m_release{false};
	std::atomic<bool>	m_stoppedEarly{false};
	std::atomic<int>	m_runs{0};
};

QProgressBar * barOf(QDialog & dlg) { return dlg.findChild<QProgressBar *>(); }
QLabel * labelOf(QDialog & dlg) { return dlg.findChild<QLabel *>(); }
QPushButton * cancelOf(QDialog & dlg) {
	return dlg.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel);
}

/*! True while the dialog is the active modal window. */
bool active(QDialog & dlg) {
	// False as well while another modal window, such as the question before an abort, lies on top.
	return test::activeModal<QDialog>() == &dlg;
}

/*! Waits until the thread has ended (generously); true when it has. */
bool waitForEnd(QThread & thread) {
	// qWaitFor keeps processing events, so signals queued by the worker are still delivered here,
	// which a blocking QThread::wait() would not allow. The minute is an upper limit; the wait
	// ends as soon as the thread does.
	return QTest::qWaitFor([&thread]() { return thread.isFinished(); }, 60000);
}

} // namespace


TEST(QtVelaWorkerThread, ProgressIsShownAndTheWindowClosesWhenFinished) {
	test::QtMessageRecorder messages;
	QtVela::WorkerThreadProgressDialog dlg(nullptr, "Reading materials");
	TestWorker * worker = new TestWorker(5);
	worker->m_steps = 5;
	test::ModalScript script;
	script.allow(&dlg);
	int maximum = -1;
	// The worker holds after its last report, so "Step 5" stays on screen until this step has read
	// the bar and released it.
	script.step("last step shown", [&]() { return active(dlg) && labelOf(dlg)->text() == "Step 5"; },
		[&]() {
			maximum = barOf(dlg)->maximum();
			EXPECT_EQ(barOf(dlg)->value(), 5);
			worker->m_release = true;
		});
	// Even a normal end returns Rejected, so the return value is no sign of failure.
	EXPECT_EQ(dlg.run(worker), QDialog::Rejected);
	EXPECT_TRUE(script.done()) << script.failures().join(", ").toStdString();
	EXPECT_EQ(dlg.windowTitle(), "Reading materials");
	EXPECT_EQ(maximum, 5);
	EXPECT_FALSE(dlg.isVisible());
	EXPECT_EQ(messages.count("debug: Worker has finished"), 1);
	// the caller takes the worker and reads its results
	std::unique_ptr<QtVela::WorkerThread> released(dlg.releaseWorker());
	EXPECT_EQ(released.get(), worker);
	EXPECT_TRUE(released->isFinished());
	EXPECT_FALSE(worker->m_stoppedEarly);
	// Ownership went to the caller with the first call, so the dialog has nothing left to hand
	// out.
	EXPECT_EQ(dlg.releaseWorker(), nullptr);
}


TEST(QtVelaWorkerThread, NoStepCountGivesABusyBar) {
	QtVela::WorkerThreadProgressDialog dlg(nullptr, "Busy");
	TestWorker * worker = new TestWorker(0);
	test::ModalScript script;
	script.allow(&dlg);
	int minimum = -1, maximum = -1;
	script.step("shown", [&]() { return active(dlg); },
		[&]() {
			minimum = barOf(dlg)->minimum();
			maximum = barOf(dlg)->maximum();
			worker->m_release = true;
		});
	dlg.run(worker);
	EXPECT_TRUE(script.done()) << script.failures().join(", ").toStdString();
	// A range of 0 to 0 is what makes a QProgressBar show a busy indicator instead of a
	// percentage.
	EXPECT_EQ(minimum, 0);
	EXPECT_EQ(maximum, 0);
}


TEST(QtVelaWorkerThread, ClosingAsksFirst) {
	// No keeps window and worker, Yes stops the worker; Escape asks as well
	const struct {
		const char *					m_name;
		bool							m_escape;
		QMessageBox::StandardButton		m_answer;
	} cases[] = {
		{"close, No", false, QMessageBox::No},
		{"close, Yes", false, QMessageBox::Yes},
		{"Escape, No", true, QMessageBox::No},
		{"Escape, Yes", true, QMessageBox::Yes},
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.m_name);
		QtVela::WorkerThreadProgressDialog dlg(nullptr, "Worker");
		TestWorker * worker = new TestWorker(3);
		test::ModalScript script;
		script.allow(&dlg);
		QString text;
		script.step("shown", [&]() { return active(dlg); },
			[&]() {
				// Closing opens a modal question that blocks until it is answered. Deferring it
				// with a zero timer lets this action return first, so that the script can go on to
				// the step that answers.
				if (c.m_escape)
					QTimer::singleShot(0, &dlg, [&dlg]() { QTest::keyClick(&dlg, Qt::Key_Escape); });
				else
					QTimer::singleShot(0, &dlg, &QWidget::close);
			});
		script.step("question", []() { return test::activeModal<QMessageBox>() != nullptr; },
			[&]() {
				QMessageBox * box = test::newModal<QMessageBox>();
				text = box->text();
				EXPECT_TRUE(box->windowTitle().isEmpty());
				box->button(c.m_answer)->click();
			});
		bool stayed = false;
		// Added only for No: after Yes the window goes away and this step's condition could not
		// come true. Here the state is recorded before the release, since the release lets the
		// worker end and the window close.
		if (c.m_answer == QMessageBox::No)
			script.step("still there", [&]() { return active(dlg); },
				[&]() {
					stayed = dlg.isVisible() && worker->isRunning();
					worker->m_release = true;
				});
		dlg.run(worker);
		EXPECT_TRUE(script.done()) << script.failures().join(", ").toStdString();
		EXPECT_EQ(text, "Abort process?");
		EXPECT_EQ(stayed, c.m_answer == QMessageBox::No);
		EXPECT_TRUE(worker->isFinished());
		// Tells the two ways of ending apart: after Yes the stop flag ended the worker, after No
		// it ran on until it was released.
		EXPECT_EQ(worker->m_stoppedEarly, c.m_answer == QMessageBox::Yes);
	}
}


TEST(QtVelaWorkerThread, CancelWaitsForTheWorkerAtMostTheStopWait) {
	test::QtMessageRecorder messages;
	{	// a worker that stops when asked ends before the window closes
		QtVela::WorkerThreadProgressDialog dlg(nullptr, "Worker");
		TestWorker * worker = new TestWorker(3);
		test::ModalScript script;
		script.allow(&dlg);
		script.step("shown", [&]() { return active(dlg); }, [&]() { cancelOf(dlg)->click(); });
		dlg.run(worker);
		EXPECT_TRUE(script.done()) << script.failures().join(", ").toStdString();
		EXPECT_TRUE(worker->isFinished());
		EXPECT_TRUE(worker->m_stoppedEarly);
		EXPECT_EQ(messages.count("debug: Cancel pressed."), 1);
	}
	{	// one that ignores its stop flag is left running after the wait
		QtVela::WorkerThreadProgressDialog dlg(nullptr, "Worker");
		// Shortens the wait for a worker that will not stop, so the window gives up after about a
		// second.
		dlg.m_stopWaitSeconds = 1;
		TestWorker * worker = new TestWorker(3);
		worker->m_ignoreStop = true;
		test::ModalScript script;
		script.allow(&dlg);
		QElapsedTimer clock;
		script.step("shown", [&]() { return active(dlg); },
			[&]() {
				// Started before the click is queued, so the measured time covers the whole wait;
				// the click is deferred because handling it may block for that long.
				clock.start();
				QTimer::singleShot(0, cancelOf(dlg), &QPushButton::click);
			});
		dlg.run(worker);
		const qint64 elapsed = clock.elapsed();
		EXPECT_TRUE(script.done()) << script.failures().join(", ").toStdString();
		// The lower limit leaves 50 ms of tolerance on the one-second wait; the upper one is
		// generous for slow machines.
		EXPECT_GE(elapsed, 950);
		EXPECT_LT(elapsed, 9000);
		EXPECT_TRUE(worker->isRunning());
		worker->m_release = true;
		// The worker has to be finished before the dialog leaves the scope, so that the dialog's
		// destructor does not meet a running thread.
		EXPECT_TRUE(waitForEnd(*worker));
	}
}


TEST(QtVelaWorkerThread, RunningTwiceConnectsOnce) {
	test::QtMessageRecorder messages;
	QtVela::WorkerThreadProgressDialog dlg(nullptr, "Worker");
	TestWorker * worker = new TestWorker(1);
	// Released before it starts, so each run ends by itself without a script.
	worker->m_release = true;
	for (int run = 1; run <= 2; ++run) {
		dlg.run(worker);
		// the window closes on the first finished signal; wait for a second one that should not come
		QTest::qWait(200);
		// The count adds up over both runs. A second connection made by the second run would log
		// twice there and give 3 instead of 2.
		EXPECT_EQ(messages.count("debug: Worker has finished"), run);
	}
	EXPECT_EQ(worker->m_runs, 2);

	// a released worker handed to the dialog again is connected again, once
	dlg.releaseWorker();
	// Releasing must have dropped the old connection: a leftover one would bring the total to 4, a
	// missing new one would leave it at 2.
	dlg.run(worker);
	QTest::qWait(200);
	EXPECT_EQ(messages.count("debug: Worker has finished"), 3);
}


TEST(QtVelaWorkerThread, DeletingTheDialogNeverTerminatesItsWorker) {
	test::QtMessageRecorder messages;
	for (const bool childOfDialog : {false, true}) {
		SCOPED_TRACE(childOfDialog ? "worker is a child of the dialog" : "worker without parent");
		auto * dlg = new QtVela::WorkerThreadProgressDialog(nullptr, "Worker");
		// Both kinds of parentage matter, because a QObject deletes its children, and destroying a
		// QThread that is still running aborts the program.
		TestWorker * worker = new TestWorker(3, childOfDialog ? dlg : nullptr);
		worker->m_ignoreStop = true;
		QPointer<TestWorker> alive(worker);
		test::ModalScript script;
		script.allow(dlg);
		// the program's start-up timer hides the window; the worker goes on
		script.step("shown", [&]() { return active(*dlg); }, [&]() { dlg->onStartupTimerExpired(); });
		dlg->run(worker);
		EXPECT_TRUE(script.done()) << script.failures().join(", ").toStdString();
		// run() has returned because the window was hidden, not because the work was done.
		EXPECT_TRUE(worker->isRunning());

		QElapsedTimer clock;
		clock.start();
		delete dlg;
		// The destructor asks the worker to stop and waits about a second for it before letting
		// go.
		EXPECT_GE(clock.elapsed(), 950);
		// Has to hold before the raw pointer is used again below.
		ASSERT_FALSE(alive.isNull());
		EXPECT_TRUE(worker->isRunning());
		EXPECT_TRUE(worker->m_stopRequested);
		// Without a parent the worker survives the dialog, and nobody but itself is left to delete
		// it.
		EXPECT_EQ(worker->parent(), nullptr);
		// when it ends it deletes itself
		worker->m_release = true;
		EXPECT_TRUE(QTest::qWaitFor([&alive]() { return alive.isNull(); }, 60000));
	}
	// One message for each pass of the loop above.
	EXPECT_EQ(messages.count("debug: Startup timer expired."), 2);

	// a finished worker is deleted with the dialog
	auto * dlg = new QtVela::WorkerThreadProgressDialog(nullptr, "Worker");
	TestWorker * worker = new TestWorker(1);
	worker->m_release = true;
	QPointer<TestWorker> alive(worker);
	dlg->run(worker);
	delete dlg;
	// Nothing is left to wait for here, so the worker is gone as soon as the delete returns.
	EXPECT_TRUE(alive.isNull());
}


TEST(QtVelaWorkerThread, CancelWithoutWorkerCloses) {
	QtVela::WorkerThreadProgressDialog dlg(nullptr, "Worker");
	TestWorker * worker = new TestWorker(1);
	test::ModalScript script;
	script.allow(&dlg);
	script.step("shown", [&]() { return active(dlg); },
		[&]() {
			worker->m_release = true;
			// Otherwise the end of the worker could close the window by itself, and the click on
			// Cancel would prove nothing.
			dlg.m_closeWhenFinished = false;
			// the caller took the worker while the window is shown
			QtVela::WorkerThread * taken = dlg.releaseWorker();
			// The thread must have ended before it is deleted. From here on the dialog holds no
			// worker, and Cancel has to close the window all the same.
			taken->wait();
			delete taken;
			cancelOf(dlg)->click();
		});
	dlg.run(worker);
	EXPECT_TRUE(script.done()) << script.failures().join(", ").toStdString();
	EXPECT_FALSE(dlg.isVisible());
}


TEST(QtVelaWorkerThreadCommandLineTool, ProgramMissing) {
	test::QtMessageRecorder messages;
	QtVela::WorkerThreadProgressDialog dlg(nullptr, "Tool");
	auto * tool = new QtVela::WorkerThreadCommandLineTool;
	tool->m_cmd = "/nonexistent/hygrion-no-such-program";
	EXPECT_EQ(tool->max(), 0);
	test::ModalScript script;
	script.allow(&dlg);
	// No step is queued: the failed start ends the worker, and that closes the window.
	dlg.run(tool);
	EXPECT_TRUE(script.done()) << script.failures().join(", ").toStdString();
	std::unique_ptr<QtVela::WorkerThread> released(dlg.releaseWorker());
	ASSERT_TRUE(waitForEnd(*tool));
	// A program that never started has no exit code of its own, so the tool reports 1 and
	// m_processError gives the reason.
	EXPECT_EQ(tool->m_returnCode, 1);
	EXPECT_EQ(tool->m_processError, QProcess::FailedToStart);
	EXPECT_EQ(messages.count("critical: Worker thread's process had error: QProcess::FailedToStart"), 1);
}


TEST(QtVelaWorkerThreadCommandLineTool, ExitCodeAndProgress) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	// a stand-in for a command-line program of the suite
	const QString script = dir.path() + "/standin.sh";
	ASSERT_TRUE(test::writeText(script, "#!/bin/sh\necho \"reading $1\"\necho 'a warning' >&2\nexit 3\n"));
	// The file is started directly as a program, which needs the execute permission.
	ASSERT_TRUE(QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));

	test::QtMessageRecorder messages;
	QtVela::WorkerThreadProgressDialog dlg(nullptr, "Tool");
	auto * tool = new QtVela::WorkerThreadCommandLineTool;
	tool->m_cmd = script;
	tool->m_args << "project.h6p";
	tool->m_progressMessage = "Running the stand-in";
	QSignalSpy progress(tool, &QtVela::WorkerThread::progress);
	test::ModalScript none;
	none.allow(&dlg);
	dlg.run(tool);
	EXPECT_TRUE(none.done()) << none.failures().join(", ").toStdString();
	std::unique_ptr<QtVela::WorkerThread> released(dlg.releaseWorker());
	ASSERT_TRUE(waitForEnd(*tool));
	EXPECT_EQ(tool->m_returnCode, 3);
	// UnknownError is the value QProcess reports when no error has occurred: an exit code of 3 is
	// a result of the program, not a process error.
	EXPECT_EQ(tool->m_processError, QProcess::UnknownError);
	// Guards the access to the first report below, which carries step 0 and the configured
	// message.
	ASSERT_GE(progress.size(), 1);
	EXPECT_EQ(progress.at(0).at(0).toInt(), 0);
	EXPECT_EQ(progress.at(0).at(1).toString(), "Running the stand-in");
	EXPECT_EQ(labelOf(dlg)->text(), "Running the stand-in");
	EXPECT_EQ(messages.count("debug: Worker thread's process finished."), 1);
}


TEST(QtVelaWorkerThreadCommandLineTool, CancelEndsTheProgram) {
	QtVela::WorkerThreadProgressDialog dlg(nullptr, "Tool");
	auto * tool = new QtVela::WorkerThreadCommandLineTool;
	tool->m_cmd = "sleep";
	tool->m_args << "60";
	test::ModalScript script;
	script.allow(&dlg);
	QElapsedTimer clock;
	script.step("shown", [&]() { return active(dlg) && tool->isRunning(); },
		[&]() {
			clock.start();
			// isRunning() speaks for the thread, not for the program; the 200 ms give the program
			// time to start before Cancel is pressed.
			QTimer::singleShot(200, cancelOf(dlg), &QPushButton::click);
		});
	dlg.run(tool);
	EXPECT_TRUE(script.done()) << script.failures().join(", ").toStdString();
	// Far below the 60 seconds the program would sleep, so the run cannot have ended by waiting
	// for it.
	EXPECT_LT(clock.elapsed(), 20000);
	std::unique_ptr<QtVela::WorkerThread> released(dlg.releaseWorker());
	ASSERT_TRUE(waitForEnd(*tool));
	// the program was ended, and a program that did not run to its end is no success
	EXPECT_EQ(tool->m_returnCode, 1);
	// QProcess reports a program that was killed as Crashed.
	EXPECT_EQ(tool->m_processError, QProcess::Crashed);
}
