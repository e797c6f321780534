#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include <gtest/gtest.h>

#include <KOR_FileLock.h>

#include <HYGRION_ArgParser.h>

#include <QtVela_RefusalNote.h>
#include <QtVela_ValidatingLineEdit.h>

#include "HyrSimulationRunRequestDialog.h"
#include "HyrSimulationStartWidget.h"
#include "SimulationTestSupport.h"
#include "WholeTexts.h"

namespace {

class HyrSimulationStartWidgetTest : public test::SimulationTest {
protected:
	/*! The page, created now (after the settings and the project are in place). */
	HyrSimulationStartWidget & page() {
		if (m_page == nullptr)
			m_page.reset(new HyrSimulationStartWidget(nullptr));
		return *m_page;
	}
	template <typename T>
	T * child(const char * name) {
		T * w = page().findChild<T *>(name);
		EXPECT_NE(w, nullptr) << name;
		return w;
	}
	QLineEdit * threads() { return child<QLineEdit>("lineEditNumThreads"); }
	QLineEdit * period() { return child<QLineEdit>("lineEditRestartRealTimeDt"); }
	QVariant property(int index) { return HyrSettings::instance().m_propertyMap.value(index); }
	void useConsoleSolver() { child<QRadioButton>("radioButtonConsoleSolver")->setChecked(true); }
	/*! Clicks the start button. The page keeps its run request dialog: the marks with which a
		modal script recognises a dialog it has answered are removed first.
	*/
	void start() {
		for (QWidget * dlg : page().findChildren<HyrSimulationRunRequestDialog *>())
			test::forgetModalAnswers(dlg);
		child<QToolButton>("pushButtonStart")->click();
	}
	/*! The solver options, without the verbosity option (always there). */
	QStringList runOptions() {
		QStringList o = page().options();
		o.removeAll("--verbosity-level=1");
		return o;
	}

	void TearDown() override {
		m_page.reset();
		SimulationTest::TearDown();
	}

	std::unique_ptr<HyrSimulationStartWidget> m_page;
};

/*! Clicks a button of the run request dialog. */
test::ModalScript::Step clickInDialog(const char * button) {
	return [button](QWidget * w) {
		QAbstractButton * b = w->findChild<QAbstractButton *>(button);
		if (b != nullptr)
			b->click();
		else if (QDialog * d = qobject_cast<QDialog *>(w))
			d->reject();
	};
}

} // namespace


TEST_F(HyrSimulationStartWidgetTest, CommandLineFollowsTheOptions) {
	const QString file = loadExample();
	// fresh settings: graphical solver, normal messages, the fallback period 600 that the user did
	// not set: no period passed, the solver's check points come as without the page
	EXPECT_EQ(page().commandLine(), "\"" + m_install + "/HygrionSolverUI\" --verbosity-level=1 \"" + file + "\"");
	EXPECT_EQ(child<QLineEdit>("lineEditCmdLine")->text(), page().commandLine());
	EXPECT_EQ(child<QTabWidget>("tabWidgetSolverChoices")->currentIndex(), 0);

	struct Case {
		QLineEdit *	m_edit;
		QString		m_text;
		QStringList	m_options;			// without the verbosity option
		int			m_storedIndex;
		QVariant	m_stored;			// invalid: nothing stored
	} cases[] = {
		{ period(), "600", { "--restart-realtime-dt=600" }, HyrSettings::PT_RESTART_REALTIME_DT, 600.0 },
		// a period the user set is passed whatever it is: without the option the solvers store
		// a check point with every flush, not every 300 s
		{ period(), "300", { "--restart-realtime-dt=300" }, HyrSettings::PT_RESTART_REALTIME_DT, 300.0 },
		{ period(), "300.5", { "--restart-realtime-dt=300.5" }, HyrSettings::PT_RESTART_REALTIME_DT, 300.5 },
		{ threads(), "4", { "--restart-realtime-dt=300.5", "--num-threads=4" }, HyrSettings::PT_NUM_PARALLEL_THREADS, 4 },
		// an empty field means automatic: stored as 0, no option
		{ threads(), "", { "--restart-realtime-dt=300.5" }, HyrSettings::PT_NUM_PARALLEL_THREADS, 0 },
		{ threads(), "12", { "--restart-realtime-dt=300.5", "--num-threads=12" }, HyrSettings::PT_NUM_PARALLEL_THREADS, 12 },
		// 0 threads is below the range: nothing stored, no option
		{ threads(), "0", { "--restart-realtime-dt=300.5" }, HyrSettings::PT_NUM_PARALLEL_THREADS, 12 },
		{ threads(), "2.5", { "--restart-realtime-dt=300.5" }, HyrSettings::PT_NUM_PARALLEL_THREADS, 12 },
		// an invalid period stores 5; the command line keeps the last valid value
		{ period(), "-3", { "--restart-realtime-dt=300.5" }, HyrSettings::PT_RESTART_REALTIME_DT, 5 },
		{ period(), "abc", { "--restart-realtime-dt=300.5" }, HyrSettings::PT_RESTART_REALTIME_DT, 5 },
		// 0, "with each output step": what the solvers do without the option (they refuse 0)
		{ period(), "0", {}, HyrSettings::PT_RESTART_REALTIME_DT, 0.0 },
		{ period(), "2", { "--restart-realtime-dt=2" }, HyrSettings::PT_RESTART_REALTIME_DT, 2.0 },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_text.toStdString());
		test::typeAndFinish(c.m_edit, c.m_text);
		EXPECT_EQ(runOptions(), c.m_options);
		EXPECT_EQ(property(c.m_storedIndex), c.m_stored);
		// the fallback period is the integer 5
		EXPECT_EQ(property(c.m_storedIndex).typeId(), c.m_stored.typeId());
	}

	// the check boxes add their options in a fixed order, before the verbosity
	child<QCheckBox>("checkBoxDisablePeriodicRestartFileWriting")->click();
	child<QCheckBox>("checkBoxDisableHeaders")->click();
	child<QCheckBox>("checkBoxStepStats")->click();
	child<QComboBox>("comboBoxVerboseLevel")->setCurrentIndex(3);
	EXPECT_EQ(page().options(), QStringList({ "--disable-headers", "--step-stats", "--disable-periodic-restart-file-writing",
											  "--verbosity-level=3", "--restart-realtime-dt=2" }));

	useConsoleSolver();
	EXPECT_EQ(property(HyrSettings::PT_USE_MODERN_SOLVER), QVariant(false));
	EXPECT_EQ(page().commandLine(),
			  "\"" + m_install + "/HygrionSolver\" --disable-headers --step-stats --disable-periodic-restart-file-writing "
			  "--verbosity-level=3 --restart-realtime-dt=2 \"" + file + "\"");
}


TEST_F(HyrSimulationStartWidgetTest, StoredSettingsAreShownAtConstruction) {
	loadExample();
	struct Case {
		QVariant	m_modern;
		QVariant	m_threads;
		QVariant	m_period;
		bool		m_console;
		QString		m_threadText;
		QString		m_periodText;
		QStringList	m_options;		// without the verbosity option
	} cases[] = {
		// the fallback is shown, not passed
		{ QVariant(), QVariant(), QVariant(), false, "", "600", {} },
		{ false, 3, 12.5, true, "3", "12.5", { "--restart-realtime-dt=12.5", "--num-threads=3" } },
		{ true, 0, "abc", false, "", "600", {} },
		{ QVariant(), "x", 5, false, "", "5", { "--restart-realtime-dt=5" } },
		{ QVariant(), QVariant(), 600, false, "", "600", { "--restart-realtime-dt=600" } },
	};
	for (const Case & c : cases) {
		QMap<int, QVariant> & map = HyrSettings::instance().m_propertyMap;
		map.remove(HyrSettings::PT_USE_MODERN_SOLVER);
		map.remove(HyrSettings::PT_NUM_PARALLEL_THREADS);
		map.remove(HyrSettings::PT_RESTART_REALTIME_DT);
		if (c.m_modern.isValid())
			map[HyrSettings::PT_USE_MODERN_SOLVER] = c.m_modern;
		if (c.m_threads.isValid())
			map[HyrSettings::PT_NUM_PARALLEL_THREADS] = c.m_threads;
		if (c.m_period.isValid())
			map[HyrSettings::PT_RESTART_REALTIME_DT] = c.m_period;
		m_page.reset();
		EXPECT_EQ(child<QRadioButton>("radioButtonConsoleSolver")->isChecked(), c.m_console);
		EXPECT_EQ(threads()->text(), c.m_threadText);
		EXPECT_EQ(period()->text(), c.m_periodText);
		EXPECT_EQ(runOptions(), c.m_options);
		EXPECT_EQ(child<QComboBox>("comboBoxVerboseLevel")->currentIndex(), 1);
		EXPECT_EQ(threads()->placeholderText(), "auto (using OMP_NUM_THREADS if set)");
	}

	// the empty field's placeholder whole, or in its tool tip, at the least width of the page
	page().resize(page().minimumSizeHint());
	page().show();
	QApplication::processEvents();
	EXPECT_EQ(test::cutTextsText(threads()), "");
}


TEST_F(HyrSimulationStartWidgetTest, StartFailuresAndCancelStartNothing) {
	const QString file = loadExample();
	const QString resultDir = m_dir + "/project/wall";
	useConsoleSolver();

	// no solver program
	ASSERT_TRUE(QFile::remove(m_install + "/HygrionSolver"));
	{
		test::ModalScript script({ test::click(QMessageBox::Ok) });
		start();
		ASSERT_EQ(script.count(), 1);
		EXPECT_EQ(script.m_seen[0].m_title, "Solver error");
		EXPECT_EQ(script.m_seen[0].m_text, "Cannot find solver executable '" + m_install + "/HygrionSolver'.");
	}
	ASSERT_TRUE(QFile::link(HYGRION_SOLVER_PROGRAM, m_install + "/HygrionSolver"));

	// a file where the result directory belongs
	ASSERT_TRUE(test::writeText(resultDir, "mine"));
	{
		test::ModalScript script({ test::click(QMessageBox::Ok) });
		start();
		ASSERT_EQ(script.count(), 1);
		EXPECT_EQ(script.m_seen[0].m_title, "Solver error");
		EXPECT_EQ(script.m_seen[0].m_text, "There is already a file with the name of the output directory to be created '"
				  + resultDir + "'. Please remove this file or save the project with a new name!");
	}
	EXPECT_EQ(test::fileBytes(resultDir), "mine");
	ASSERT_TRUE(QFile::remove(resultDir));

	// a result directory with output files: the dialog is asked, Cancel starts nothing
	ASSERT_TRUE(QDir().mkpath(resultDir + "/results"));
	ASSERT_TRUE(QDir().mkpath(resultDir + "/log"));
	ASSERT_TRUE(test::writeText(resultDir + "/results/old.h6o", "x"));
	{
		test::ModalScript script({ test::cancel() });
		start();
		EXPECT_EQ(script.classes(), "HyrSimulationRunRequestDialog");
	}
	EXPECT_TRUE(QFileInfo(resultDir + "/results").isDir());
	EXPECT_FALSE(QFile::exists(m_record + "/terminal_argv"));

	// the graphical solver is started detached with the options and the project file
	child<QRadioButton>("radioButtonGraphicalSolver")->setChecked(true);
	ASSERT_TRUE(QDir(resultDir).removeRecursively());
	{
		test::ModalScript script;
		start();
		EXPECT_EQ(script.count(), 0);
	}
	ASSERT_TRUE(test::processEventsUntil([this]() { return QFile::exists(m_record + "/solverui_argv"); }, 30));
	ASSERT_TRUE(test::processEventsUntil([this]() { return solverUiArgv().size() == 2; }, 30));
	EXPECT_EQ(solverUiArgv(), QStringList({ "--verbosity-level=1", file }));
	EXPECT_FALSE(QFile::exists(m_record + "/terminal_argv"));
	EXPECT_FALSE(QFileInfo::exists(resultDir)) << "the stand-in writes no results";
}


TEST_F(HyrSimulationStartWidgetTest, UnsavedProjectThatStaysUnsavedStartsNothing) {
	handler().createProject();
	m_window->onUpdateActions();
	useConsoleSolver();
	test::ModalScript script({ test::cancel() });
	start();
	EXPECT_EQ(script.classes(), "QFileDialog");
	EXPECT_FALSE(QFile::exists(m_record + "/terminal_argv"));
}


// The page on its own: a refused thread count or restart period holds both buttons back before
// anything of the start (the console solver's terminal never opens, no box asks), with the note
// and the focus at the field, which keeps its text; the period stores its fallback of 5 s as
// every refused period does. Once mended, the start goes on with the typed count.
TEST_F(HyrSimulationStartWidgetTest, RefusedFieldOfThePageHoldsTheStartBack) {
	loadExample();
	useConsoleSolver();
	page().show();
	page().activateWindow();
	ASSERT_TRUE(QTest::qWaitForWindowActive(&page()));
	const struct {
		QLineEdit *	m_edit;
		const char *	m_text;
	} cases[] = { { threads(), "0" }, { threads(), "abc" }, { period(), "-3" } };
	for (const auto & c : cases) {
		for (const char * button : { "pushButtonStart", "toolButtonTestInit" }) {
			SCOPED_TRACE(std::string(c.m_text) + " " + button);
			c.m_edit->setFocus(Qt::OtherFocusReason);
			c.m_edit->selectAll();
			QTest::keyClicks(c.m_edit, c.m_text);
			test::ModalScript script;
			QTest::mouseClick(child<QToolButton>(button), Qt::LeftButton);
			// the log the test button shows 1 s after a start would be a box
			test::processEventsFor(std::string(button) == "toolButtonTestInit" ? 1.2 : 0.2);
			EXPECT_EQ(script.count(), 0) << script.classes();
			EXPECT_FALSE(QFile::exists(m_record + "/terminal_argv"));
			EXPECT_EQ(c.m_edit->text(), c.m_text);
			EXPECT_EQ(QApplication::focusWidget(), c.m_edit);
			EXPECT_EQ(QtVela::RefusalNote::shown(), static_cast<QtVela::ValidatingLineEdit *>(c.m_edit)->refusal());
			EXPECT_FALSE(QtVela::RefusalNote::shown().isEmpty());
		}
	}
	EXPECT_EQ(property(HyrSettings::PT_RESTART_REALTIME_DT), QVariant(5));
	EXPECT_FALSE(property(HyrSettings::PT_NUM_PARALLEL_THREADS).isValid());

	test::typeAndFinish(period(), "600");
	threads()->setFocus(Qt::OtherFocusReason);
	threads()->selectAll();
	QTest::keyClicks(threads(), "3");
	test::ModalScript script;
	QTest::mouseClick(child<QToolButton>("pushButtonStart"), Qt::LeftButton);
	ASSERT_TRUE(test::processEventsUntil([this]() { return QFile::exists(m_record + "/terminal_argv"); }, 20));
	EXPECT_TRUE(terminalArgv().contains("--num-threads=3")) << terminalArgv().join(" ").toStdString();
	EXPECT_EQ(property(HyrSettings::PT_NUM_PARALLEL_THREADS), QVariant(3));
	page().hide();
}


TEST_F(HyrSimulationStartWidgetTest, PathsReachTheSolverAsData) {
	const QString folder = "a b'c\"d;e$(touch PWNED)";
	const QString file = loadExample(folder);
	// a solver that records its arguments
	ASSERT_TRUE(QFile::remove(m_install + "/HygrionSolver"));
	test::writeScript(m_install + "/HygrionSolver",
					  "#!/bin/bash\nprintf '%s\\0' \"$@\" > \"$HYGRION_TEST_RECORD/solver_argv\"\nexit 3\n");
	useConsoleSolver();
	test::typeAndFinish(threads(), "2");
	{
		test::ModalScript script;
		start();
		EXPECT_EQ(script.count(), 0);
	}
	EXPECT_EQ(terminalArgv(), QStringList({
		"--working-directory=" + m_install, "--", "bash", "-ic",
		"\"$0\" \"$@\"; ec=$?; echo; echo \"Exit: $ec\"; read -n1 -rsp \"Press any key to close...\"; echo",
		m_install + "/HygrionSolver", "--verbosity-level=1", "--num-threads=2", file }));
	EXPECT_EQ(test::nulSeparated(m_record + "/solver_argv"),
			  QStringList({ "--verbosity-level=1", "--num-threads=2", file }));
	EXPECT_TRUE(terminalOutput().contains("Exit: 3")) << terminalOutput().toStdString();
	for (const QString & dir : { m_install, m_dir, m_dir + "/" + folder, QDir::currentPath() })
		EXPECT_FALSE(QFileInfo::exists(dir + "/PWNED")) << dir.toStdString();
}


TEST_F(HyrSimulationStartWidgetTest, RunsContinuesClearsAndTestsWithTheRealSolver) {
	const QString folder = "wall's \"run\"; $x";
	const QString file = loadExample(folder);
	const QString resultDir = m_dir + "/" + folder + "/wall";
	useConsoleSolver();

	// a first run writes the results
	{
		test::ModalScript script;
		start();
		EXPECT_EQ(script.count(), 0);
	}
	EXPECT_TRUE(terminalOutput().contains("Exit: 0")) << terminalOutput().toStdString();
	EXPECT_EQ(terminalArgv().mid(6), QStringList({ "--verbosity-level=1", file }));
	for (const char * output : { "RelativeHumidity.h6o", "Moisture.h6o", "Energy.h6o", "HeatFluxInside.h6o",
								 "MoistureFluxOutside.h6o", "VapourPressure.h6o", "GeometryInfo.txt" })
	{
		EXPECT_TRUE(QFileInfo(resultDir + "/results/" + QString(output)).isFile()) << output;
	}
	const QString screenLog = resultDir + "/log/screenlog.txt";
	const QStringList logLines = QString::fromUtf8(test::fileBytes(screenLog)).split('\n', Qt::SkipEmptyParts);
	ASSERT_GE(logLines.size(), 20);
	EXPECT_TRUE(logLines.mid(logLines.size() - 20).join('\n').contains("Wall clock time"));
	{
		test::ModalScript script({ test::cancel() });
		child<QPushButton>("pushButtonShowScreenLog")->click();
		ASSERT_EQ(script.classes(), "HyrLogFileDialog");
		EXPECT_EQ(script.m_seen[0].m_title, "screenlog.txt");
	}

	// continue the finished run
	clearRecords();
	{
		test::ModalScript script({ clickInDialog("pushButtonContinue") });
		start();
		EXPECT_EQ(script.classes(), "HyrSimulationRunRequestDialog");
	}
	EXPECT_EQ(terminalArgv().mid(terminalArgv().size() - 2), QStringList({ "--restart", file }));
	EXPECT_TRUE(terminalOutput().contains("Exit: 0")) << terminalOutput().toStdString();
	EXPECT_TRUE(test::fileBytes(screenLog).contains("continued"));

	// start again, clearing: only what the solver writes goes, before the solver starts
	clearRecords();
	ASSERT_TRUE(test::writeText(resultDir + "/notes.txt", "my notes"));
	qputenv("HYGRION_TEST_SNAPSHOT", QFile::encodeName(resultDir));
	{
		test::ModalScript script({ clickInDialog("pushButtonStart") });
		start();
		EXPECT_EQ(script.classes(), "HyrSimulationRunRequestDialog");
	}
	EXPECT_EQ(snapshot(), QStringList({ "notes.txt" }));
	EXPECT_FALSE(terminalArgv().contains("--restart"));
	EXPECT_TRUE(terminalOutput().contains("Exit: 0"));
	EXPECT_EQ(test::fileBytes(resultDir + "/notes.txt"), "my notes");
	EXPECT_FALSE(test::fileBytes(screenLog).contains("continued"));

	// the set-up test: no question, the restart data of the run before left as it is, the log
	// shown later
	clearRecords();
	ASSERT_TRUE(QFileInfo(resultDir + "/var/restart.bin").isFile());
	const QByteArray restartData = test::fileBytes(resultDir + "/var/restart.bin");
	const QByteArray restartSums = test::fileBytes(resultDir + "/var/restart.bin.sum");
	qputenv("HYGRION_TEST_SNAPSHOT", QFile::encodeName(resultDir + "/var"));
	{
		test::ModalScript script;
		child<QToolButton>("toolButtonTestInit")->click();
		QElapsedTimer clock;
		clock.start();
		EXPECT_EQ(script.count(), 0) << "no dialog before the timer";
		EXPECT_TRUE(test::processEventsUntil([&script]() { return script.count() == 1; }, 20));
		EXPECT_GE(clock.elapsed(), 800) << "the log follows about 1 s after the start";
		EXPECT_EQ(script.classes(), "HyrLogFileDialog");
	}
	EXPECT_TRUE(terminalArgv().contains("--test-init"));
	EXPECT_EQ(snapshot(), QStringList({ "restart.bin", "restart.bin.sum" }));
	EXPECT_TRUE(terminalOutput().contains("Exit: 0"));
	EXPECT_EQ(test::fileBytes(resultDir + "/var/restart.bin"), restartData);
	EXPECT_EQ(test::fileBytes(resultDir + "/var/restart.bin.sum"), restartSums);
}


// Every option the page can pass is one the solver knows, which refuses any other: with every
// check box on, a verbosity, a thread count and a period, the real solver computes, continues
// and tests the set-up (exit code 0 each), and its parser leaves nothing over of what it was
// given.
TEST_F(HyrSimulationStartWidgetTest, EveryOptionOfThePageIsOneTheSolverKnows) {
	const QString file = loadExample();
	useConsoleSolver();
	child<QCheckBox>("checkBoxDisablePeriodicRestartFileWriting")->click();
	child<QCheckBox>("checkBoxDisableHeaders")->click();
	child<QCheckBox>("checkBoxStepStats")->click();
	child<QComboBox>("comboBoxVerboseLevel")->setCurrentIndex(2);
	test::typeAndFinish(threads(), "2");
	test::typeAndFinish(period(), "3");
	ASSERT_EQ(page().options().size(), 6);

	auto understood = [this](const char * what) {
		SCOPED_TRACE(what);
		EXPECT_TRUE(terminalOutput().contains("Exit: 0")) << terminalOutput().toStdString();
		// the program path and the solver's arguments, after the terminal's own
		const QStringList argv = terminalArgv().mid(5);
		ASSERT_GE(argv.size(), 8);
		std::vector<std::string> texts;
		for (const QString & a : argv)
			texts.push_back(a.toStdString());
		std::vector<const char *> pointers;
		for (const std::string & t : texts)
			pointers.push_back(t.c_str());
		// the solver's table, read without applying the thread count to this process
		HYGRION::ArgParser args;
		args.KOR::ArgParser::parse(static_cast<int>(pointers.size()), pointers.data());
		EXPECT_EQ(args.m_optionsLeft, std::vector<std::string>());
		EXPECT_EQ(args.m_optionsWithoutValue, std::vector<std::string>());
		EXPECT_EQ(args.option(KOR::SolverArgsParser::OPT_NUM_THREADS), "2");
		EXPECT_EQ(args.option(KOR::SolverArgsParser::OPT_RESTART_REALTIME_DT), "3");
	};

	{
		test::ModalScript script;
		start();
		EXPECT_EQ(script.count(), 0);
	}
	understood("run");
	clearRecords();
	{
		test::ModalScript script({ clickInDialog("pushButtonContinue") });
		start();
		EXPECT_EQ(script.classes(), "HyrSimulationRunRequestDialog");
	}
	EXPECT_TRUE(terminalArgv().contains("--restart"));
	understood("continue");
	clearRecords();
	{
		test::ModalScript script({ test::cancel() });
		child<QToolButton>("toolButtonTestInit")->click();
		EXPECT_TRUE(test::processEventsUntil([&script]() { return script.count() == 1; }, 20));
	}
	EXPECT_TRUE(terminalArgv().contains("--test-init"));
	understood("set-up test");
	EXPECT_EQ(file, terminalArgv().back());
}


// The question offers to keep, clear or continue earlier output: it comes only when the result
// directory holds a result file or a restart file, not for the log and the empty folders that a
// test of the set-up leaves.
TEST_F(HyrSimulationStartWidgetTest, OnlyEarlierOutputBringsTheStartQuestion) {
	loadExample();
	const QString resultDir = m_dir + "/project/wall";
	struct Case {
		const char *	what;
		const char *	file;		// written below the result directory, null for none
		bool			asked;
	};
	const Case cases[] = {
		{ "empty result directory", nullptr, false },
		{ "screen log only", "log/screenlog.txt", false },
		{ "other files of the run only", "var/state.txt", false },
		{ "a result file", "results/Temperature.h6o", true },
		{ "a result file in a sub-folder", "results/2D/Temperature.h6b", true },
		{ "a restart file", "var/restart.bin", true },
	};
	for (const Case & c : cases) {
		ASSERT_TRUE(QDir(resultDir).removeRecursively() || !QFileInfo::exists(resultDir));
		for (const char * folder : { "/log", "/var", "/results" })
			ASSERT_TRUE(QDir().mkpath(resultDir + folder));
		if (c.file != nullptr) {
			const QString path = resultDir + "/" + c.file;
			ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()) && test::writeText(path, "x")) << c.what;
		}
		clearRecords();
		test::ModalScript script({ test::cancel() });
		start();
		EXPECT_EQ(script.classes(), c.asked ? "HyrSimulationRunRequestDialog" : "") << c.what;
		// unasked, the graphical solver starts into the directory as it is
		if (!c.asked) {
			EXPECT_TRUE(test::processEventsUntil([this]() { return solverUiArgv().size() == 2; }, 30)) << c.what;
		}
		else {
			EXPECT_FALSE(QFile::exists(m_record + "/solverui_argv")) << c.what;
		}
		if (c.file != nullptr) {
			EXPECT_EQ(test::fileBytes(resultDir + "/" + c.file), "x") << c.what;
		}
	}
}


// The road of a new user: test the set-up, then start; the start asks nothing and computes.
TEST_F(HyrSimulationStartWidgetTest, StartAfterASetUpTestAsksNothing) {
	loadExample();
	const QString resultDir = m_dir + "/project/wall";
	useConsoleSolver();
	{
		test::ModalScript script({ test::cancel() });
		child<QToolButton>("toolButtonTestInit")->click();
		EXPECT_TRUE(test::processEventsUntil([&script]() { return script.count() == 1; }, 20));
		EXPECT_EQ(script.classes(), "HyrLogFileDialog");
	}
	EXPECT_TRUE(terminalOutput().contains("Exit: 0")) << terminalOutput().toStdString();
	ASSERT_TRUE(QFileInfo(resultDir + "/log").isDir());
	clearRecords();
	{
		test::ModalScript script;
		start();
		EXPECT_EQ(script.count(), 0) << script.classes();
	}
	EXPECT_FALSE(terminalArgv().contains("--restart"));
	EXPECT_TRUE(terminalOutput().contains("Exit: 0")) << terminalOutput().toStdString();
	EXPECT_TRUE(QFileInfo(resultDir + "/results/Energy.h6o").isFile());
}


TEST_F(HyrSimulationStartWidgetTest, ForeignResultDirectoryIsNeverCleared) {
	loadExample();
	const QString resultDir = m_dir + "/project/wall";
	// "results" without "log": not a folder the solver wrote
	ASSERT_TRUE(QDir().mkpath(resultDir + "/results"));
	ASSERT_TRUE(test::writeText(resultDir + "/results/mine.txt", "x"));
	useConsoleSolver();
	qputenv("HYGRION_TEST_SNAPSHOT", QFile::encodeName(resultDir));
	test::ModalScript script({ clickInDialog("pushButtonStart") });
	start();
	EXPECT_EQ(script.classes(), "HyrSimulationRunRequestDialog");
	EXPECT_EQ(snapshot(), QStringList({ "results" }));
	EXPECT_EQ(test::fileBytes(resultDir + "/results/mine.txt"), "x");
}


TEST_F(HyrSimulationStartWidgetTest, StartWithoutClearingKeepsResultsButDropsTheRestartFile) {
	loadExample();
	const QString resultDir = m_dir + "/project/wall";
	ASSERT_TRUE(QDir().mkpath(resultDir + "/results"));
	ASSERT_TRUE(QDir().mkpath(resultDir + "/log"));
	ASSERT_TRUE(QDir().mkpath(resultDir + "/var"));
	ASSERT_TRUE(test::writeText(resultDir + "/results/old.h6o", "x"));
	ASSERT_TRUE(test::writeText(resultDir + "/var/restart.bin", "old"));
	HyrSettings::instance().m_propertyMap[HyrSettings::PT_CLEAR_RESULT_DIR_BEFORE_START] = false;
	useConsoleSolver();
	qputenv("HYGRION_TEST_SNAPSHOT", QFile::encodeName(resultDir + "/var"));
	test::ModalScript script({ clickInDialog("pushButtonStart") });
	start();
	EXPECT_EQ(script.classes(), "HyrSimulationRunRequestDialog");
	EXPECT_EQ(snapshot(), QStringList());
	EXPECT_EQ(test::fileBytes(resultDir + "/results/old.h6o"), "x");
	EXPECT_TRUE(terminalOutput().contains("Exit: 0"));
}


TEST_F(HyrSimulationStartWidgetTest, ResultDirectoryThatLooksLikeAPlaceholderIsNotCleared) {
	// the file operations refuse a path holding "$(" (an unresolved placeholder): the start
	// ends with the removal error, nothing is removed and nothing started
	const QString folder = "run $(date)";
	loadExample(folder);
	const QString resultDir = m_dir + "/" + folder + "/wall";
	ASSERT_TRUE(QDir().mkpath(resultDir + "/results"));
	ASSERT_TRUE(QDir().mkpath(resultDir + "/log"));
	ASSERT_TRUE(test::writeText(resultDir + "/results/old.h6o", "x"));
	useConsoleSolver();
	test::ModalScript script({ clickInDialog("pushButtonStart"), test::click(QMessageBox::Ok) });
	start();
	ASSERT_EQ(script.classes(), "HyrSimulationRunRequestDialog, QMessageBox");
	EXPECT_EQ(script.m_seen[1].m_title, "Solver error");
	EXPECT_EQ(script.m_seen[1].m_text,
			  "Cannot remove result directory '" + resultDir + "', maybe files are still being used?");
	EXPECT_TRUE(QFileInfo(resultDir + "/results").isDir());
	EXPECT_FALSE(QFile::exists(m_record + "/terminal_argv"));
}


TEST_F(HyrSimulationStartWidgetTest, SolverThatCannotBeStartedIsReported) {
	loadExample();
	const QString expected = "Could not start solver executable '%1'.";
	// a graphical solver that is no program
	QFile::setPermissions(m_install + "/HygrionSolverUI", QFileDevice::ReadOwner | QFileDevice::WriteOwner);
	{
		test::ModalScript script({ test::click(QMessageBox::Ok) });
		start();
		ASSERT_EQ(script.count(), 1);
		EXPECT_EQ(script.m_seen[0].m_title, "Error running solver");
		EXPECT_EQ(script.m_seen[0].m_text, expected.arg(m_install + "/HygrionSolverUI"));
	}
	// a terminal that fails, and no terminal at all
	useConsoleSolver();
	test::writeScript(m_dir + "/bin/gnome-terminal", "#!/bin/bash\nexit 4\n");
	for (int attempt = 0; attempt < 2; ++attempt) {
		test::ModalScript script({ test::click(QMessageBox::Ok) });
		start();
		ASSERT_EQ(script.count(), 1) << attempt;
		EXPECT_EQ(script.m_seen[0].m_title, "Error running solver");
		EXPECT_EQ(script.m_seen[0].m_text, expected.arg(m_install + "/HygrionSolver"));
		qputenv("PATH", QFile::encodeName(m_dir + "/nothing"));
	}
}


TEST_F(HyrSimulationStartWidgetTest, LinkedResultDirectoryIsClearedThroughTheLink) {
	loadExample();
	// the result directory is a link to a folder on another disk
	const QString target = m_dir + "/elsewhere";
	ASSERT_TRUE(QDir().mkpath(target + "/results"));
	ASSERT_TRUE(QDir().mkpath(target + "/log"));
	ASSERT_TRUE(test::writeText(target + "/results/old.h6o", "x"));
	ASSERT_TRUE(QFile::link(target, m_dir + "/project/wall"));
	useConsoleSolver();
	qputenv("HYGRION_TEST_SNAPSHOT", QFile::encodeName(target));
	test::ModalScript script({ clickInDialog("pushButtonStart") });
	start();
	EXPECT_EQ(script.classes(), "HyrSimulationRunRequestDialog");
	EXPECT_EQ(snapshot(), QStringList());
	EXPECT_TRUE(QFileInfo(m_dir + "/project/wall").isSymLink());
	EXPECT_TRUE(terminalOutput().contains("Exit: 0"));
	EXPECT_TRUE(QFileInfo(target + "/results").isDir()) << "the new run writes through the link";
}


// Rows that a continued run could not put back are said to be kept: clearing the result
// directory before a new start leaves them (and what holds them, "results" or "var"), and
// removes the rest.
TEST_F(HyrSimulationStartWidgetTest, ClearingKeepsTheRowsThatARunCouldNotPutBack) {
	loadExample();
	const QString resultDir = m_dir + "/project/wall";
	ASSERT_TRUE(QDir().mkpath(resultDir + "/results"));
	ASSERT_TRUE(QDir().mkpath(resultDir + "/log"));
	ASSERT_TRUE(QDir().mkpath(resultDir + "/var"));
	ASSERT_TRUE(test::writeText(resultDir + "/results/Moisture.h6o", "rows"));
	ASSERT_TRUE(test::writeText(resultDir + "/results/Moisture.h6o.kept", "held rows"));
	ASSERT_TRUE(test::writeText(resultDir + "/results/Energy.h6o.kept-2", "held rows 2"));
	// names that only look alike are results like any other
	ASSERT_TRUE(test::writeText(resultDir + "/results/Energy.h6o.kept-x", "x"));
	ASSERT_TRUE(test::writeText(resultDir + "/log/screenlog.txt", "log"));
	// in "var" when no other folder took them, under the name of the rows a continued run keeps
	// aside when the folder's record names them
	ASSERT_TRUE(test::writeText(resultDir + "/var/Energy.h6o.kept-3", "held rows 3"));
	ASSERT_TRUE(test::writeText(resultDir + "/var/Moisture.h6o.kept", "held rows 4"));
	ASSERT_TRUE(test::writeText(resultDir + "/var/held-rows.txt", "Moisture.h6o.kept\n"));
	useConsoleSolver();
	qputenv("HYGRION_TEST_SNAPSHOT", QFile::encodeName(resultDir + "/results"));
	test::ModalScript script({ clickInDialog("pushButtonStart") });
	start();
	EXPECT_EQ(script.classes(), "HyrSimulationRunRequestDialog");
	EXPECT_EQ(snapshot(), QStringList({ "Energy.h6o.kept-2", "Moisture.h6o.kept" }));
	EXPECT_TRUE(terminalOutput().contains("Exit: 0"));
	EXPECT_EQ(test::fileBytes(resultDir + "/results/Moisture.h6o.kept"), "held rows");
	EXPECT_EQ(test::fileBytes(resultDir + "/results/Energy.h6o.kept-2"), "held rows 2");
	EXPECT_EQ(test::fileBytes(resultDir + "/var/Energy.h6o.kept-3"), "held rows 3");
	EXPECT_EQ(test::fileBytes(resultDir + "/var/Moisture.h6o.kept"), "held rows 4");
	EXPECT_EQ(test::fileBytes(resultDir + "/var/held-rows.txt"), "Moisture.h6o.kept\n");
}


namespace {

/*! What the run request dialog offered for continuing; filled by answer(). */
struct Offer {
	bool	m_asked = false;
	bool	m_continue = false;
	QString	m_note;
};

/*! Looks at the run request dialog, then clicks 'button' (continue only when it is offered) or
	cancels.
*/
test::ModalScript::Step answer(Offer & offer, const char * button) {
	return [&offer, button](QWidget * w) {
		QAbstractButton * continueButton = w->findChild<QAbstractButton *>("pushButtonContinue");
		QLabel * note = w->findChild<QLabel *>("labelContinueNote");
		if (continueButton == nullptr || note == nullptr) {
			test::closeModal(w);
			return;
		}
		offer.m_asked = true;
		offer.m_continue = continueButton->isEnabled();
		offer.m_note = note->isHidden() ? QString() : note->text();
		QAbstractButton * b = button != nullptr ? w->findChild<QAbstractButton *>(button) : nullptr;
		if (b != nullptr && b->isEnabled())
			b->click();
		else
			static_cast<QDialog *>(w)->reject();
	};
}

} // namespace


// The road of issue reports: a finished run, then the set-up test, then Start. The start dialog
// offers to continue only when the solver takes the restart data, as the solver checks it (check
// sums and the project's layout), and continuing then works; where only the backup is good it
// continues from the backup and says so; otherwise it says why and what can be done, in the
// program's language. A folder a run holds is refused before anything happens.
TEST_F(HyrSimulationStartWidgetTest, StartOffersToContinueOnlyWhatTheSolverTakes) {
	const QString file = loadExample();
	const QString resultDir = m_dir + "/project/wall";
	const QString restartFile = resultDir + "/var/restart.bin";
	useConsoleSolver();
	{
		test::ModalScript script;
		start();
	}
	ASSERT_TRUE(terminalOutput().contains("Exit: 0")) << terminalOutput().toStdString();
	const QByteArray good = test::fileBytes(restartFile);
	const QByteArray goodSums = test::fileBytes(restartFile + ".sum");
	{
		test::ModalScript script({ test::cancel() });
		child<QToolButton>("toolButtonTestInit")->click();
		EXPECT_TRUE(test::processEventsUntil([&script]() { return script.count() == 1; }, 20));
	}
	EXPECT_EQ(test::fileBytes(restartFile), good);
	EXPECT_EQ(test::fileBytes(restartFile + ".sum"), goodSums);

	// continued: offered, and it works
	clearRecords();
	Offer offer;
	{
		test::ModalScript script({ answer(offer, "pushButtonContinue") });
		start();
	}
	EXPECT_TRUE(offer.m_asked);
	EXPECT_TRUE(offer.m_continue);
	EXPECT_EQ(offer.m_note, QString());
	EXPECT_TRUE(terminalArgv().contains("--restart"));
	EXPECT_TRUE(terminalOutput().contains("Exit: 0")) << terminalOutput().toStdString();
	const QByteArray continued = test::fileBytes(restartFile);

	// a damaged restart file, its backup good: continued from the backup
	ASSERT_TRUE(QFile::copy(restartFile, restartFile + ".bak"));
	ASSERT_TRUE(QFile::copy(restartFile + ".sum", restartFile + ".bak.sum"));
	QByteArray damaged = continued;
	damaged[20] = static_cast<char>(damaged[20] ^ 0x01);
	ASSERT_TRUE(test::writeText(restartFile, damaged));
	clearRecords();
	offer = Offer();
	{
		test::ModalScript script({ answer(offer, "pushButtonContinue") });
		start();
	}
	EXPECT_TRUE(offer.m_continue);
	EXPECT_EQ(offer.m_note, "The last check point of the earlier run is damaged or missing: the simulation continues from "
							"its backup, stored at day 10.00 of the simulation.");
	EXPECT_TRUE(terminalOutput().contains("Exit: 0")) << terminalOutput().toStdString();
	EXPECT_TRUE(terminalOutput().contains("continuing from the backup")) << terminalOutput().toStdString();
	EXPECT_EQ(test::fileBytes(restartFile), continued);

	// nothing the solver would take: not offered, with the reason and what can be done
	const QString cannot = " The simulation cannot be continued: start it anew, or save the project under another name "
						   "to compute into a result folder of its own.";
	QFile::remove(restartFile + ".bak");
	QFile::remove(restartFile + ".bak.sum");
	ASSERT_TRUE(test::writeText(restartFile, damaged));
	const QByteArray projectText = test::fileBytes(file);
	struct Case {
		const char *	what;
		QByteArray		restart;
		QByteArray		sums;
		QByteArray		project;
		QString			note;
	} cases[] = {
		{ "damaged", damaged, goodSums, projectText, "The stored state of the earlier run is damaged." + cannot },
		{ "check sums damaged", continued, "H6RC", projectText,
		  "The stored state of the earlier run cannot be checked: its check sum file is damaged." + cannot },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.what);
		ASSERT_TRUE(test::writeText(restartFile, c.restart));
		ASSERT_TRUE(test::writeText(restartFile + ".sum", c.sums));
		clearRecords();
		offer = Offer();
		{
			test::ModalScript script({ answer(offer, "pushButtonContinue") });
			start();
		}
		EXPECT_TRUE(offer.m_asked);
		EXPECT_FALSE(offer.m_continue);
		EXPECT_EQ(offer.m_note, c.note);
		EXPECT_FALSE(QFile::exists(m_record + "/terminal_argv"));
	}

	// results without any check point (a run stopped before its first)
	QFile::remove(restartFile);
	QFile::remove(restartFile + ".sum");
	clearRecords();
	offer = Offer();
	{
		test::ModalScript script({ answer(offer, "pushButtonContinue") });
		start();
	}
	EXPECT_TRUE(offer.m_asked);
	EXPECT_FALSE(offer.m_continue);
	EXPECT_EQ(offer.m_note, "The earlier run stored no check point to continue from.");

	// a restart file of another layout (the project file changed beside the program: another
	// material), in German
	ASSERT_TRUE(test::writeText(restartFile, continued));
	ASSERT_TRUE(test::writeText(restartFile + ".sum", goodSums));
	QTranslator german;
	ASSERT_TRUE(german.load("Hygrion6_de", HYGRION_TEST_TRANSLATIONS));
	QCoreApplication::installTranslator(&german);
	QByteArray otherMaterial = projectText;
	ASSERT_TRUE(otherMaterial.contains("/InsulatingPlaster_102.m6<"));
	otherMaterial.replace("/InsulatingPlaster_102.m6<", "/Masonry_101.m6<");
	m_page.reset();
	useConsoleSolver();
	ASSERT_TRUE(test::writeText(file, otherMaterial));
	clearRecords();
	offer = Offer();
	{
		test::ModalScript script({ answer(offer, "pushButtonContinue") });
		start();
	}
	QCoreApplication::removeTranslator(&german);
	EXPECT_FALSE(offer.m_continue);
	EXPECT_TRUE(offer.m_note.startsWith("Der gespeicherte Zustand der früheren Berechnung gehört zu einem Projekt, das sich "
										"in Folgendem unterscheidet: Materialien, Materialnummern.")) << offer.m_note.toStdString();
	EXPECT_TRUE(offer.m_note.endsWith("Die Simulation kann nicht fortgesetzt werden: Starten Sie sie neu, oder speichern Sie "
									  "das Projekt unter einem anderen Namen, um in einen eigenen Ergebnisordner zu "
									  "rechnen.")) << offer.m_note.toStdString();
	EXPECT_FALSE(QFile::exists(m_record + "/terminal_argv"));
	ASSERT_TRUE(test::writeText(file, projectText));
	m_page.reset();
	useConsoleSolver();

	// a run that holds the folder (here this process): refused before anything is asked or removed
	KOR::FileLock held;
	long holder = 0;
	std::string reason;
	ASSERT_EQ(held.acquire(KOR::Path((resultDir + "/var/run.lock").toStdString()), true, holder, reason),
			  KOR::FileLock::LR_TAKEN);
	clearRecords();
	{
		test::ModalScript script({ test::click(QMessageBox::Ok) });
		start();
		ASSERT_EQ(script.classes(), "QMessageBox");
		EXPECT_EQ(script.m_seen[0].m_text, QString("The result folder '%1' is in use by another run (process %2), perhaps in a "
			"solver window that is still open. Wait until it has ended or close that window, then start again.")
			.arg(resultDir).arg(QCoreApplication::applicationPid()));
	}
	EXPECT_FALSE(QFile::exists(m_record + "/terminal_argv"));
	EXPECT_EQ(test::fileBytes(restartFile), continued);
}


// The restart data belongs to the project whatever the order of its list of materials: after a
// run of the wall, its two material references swapped in the file (as the new-project
// assistant lists them in the order they were imported, not in the order of the layers) are
// offered continuing, and the solver continues; so is a copy of the plaster's file that keeps
// its number. The materials swapped between the two layers are another wall: not offered, named
// as materials (and their numbers) that differ. A copy renamed without its number gives the
// layer another material number, which the result files hold: not offered either.
TEST_F(HyrSimulationStartWidgetTest, ContinuingFollowsTheMaterialsOfTheLayersNotTheirList) {
	const QString file = loadExample();
	useConsoleSolver();
	{
		test::ModalScript script;
		start();
	}
	ASSERT_TRUE(terminalOutput().contains("Exit: 0")) << terminalOutput().toStdString();
	const QString restartFile = m_dir + "/project/wall/var/restart.bin";
	const QByteArray restart = test::fileBytes(restartFile);
	const QByteArray sums = test::fileBytes(restartFile + ".sum");
	const QByteArray text = test::fileBytes(file);
	const QByteArray masonry = "\t\t<MaterialReference name=\"Masonry\" color=\"#ffb04a30\">${Project Directory}/materials/"
							   "Masonry_101.m6</MaterialReference>\n";
	ASSERT_TRUE(text.contains(masonry));
	QByteArray reordered = text;
	reordered.replace(masonry, "");
	const QByteArray closing = "\t</Materials>";
	ASSERT_TRUE(reordered.contains(closing));
	reordered.replace(closing, masonry + closing);
	ASSERT_NE(reordered, text);
	QByteArray swapped = text;
	swapped.replace("<Reference>Masonry</Reference>", "<Reference>@</Reference>")
		.replace("<Reference>Insulating plaster</Reference>", "<Reference>Masonry</Reference>")
		.replace("<Reference>@</Reference>", "<Reference>Insulating plaster</Reference>");
	ASSERT_NE(swapped, text);
	const QString projectDir = m_dir + "/project";
	const QByteArray plasterFile = "${Project Directory}/materials/InsulatingPlaster_102.m6";
	ASSERT_TRUE(text.contains(plasterFile));
	ASSERT_TRUE(QDir().mkpath(projectDir + "/copies"));
	ASSERT_TRUE(QFile::copy(projectDir + "/materials/InsulatingPlaster_102.m6", projectDir + "/copies/Plaster_102.m6"));
	ASSERT_TRUE(QFile::copy(projectDir + "/materials/InsulatingPlaster_102.m6", projectDir + "/copies/PlasterCopy.m6"));
	QByteArray copyWithNumber = text;
	copyWithNumber.replace(plasterFile, "${Project Directory}/copies/Plaster_102.m6");
	QByteArray copyWithoutNumber = text;
	copyWithoutNumber.replace(plasterFile, "${Project Directory}/copies/PlasterCopy.m6");

	const struct {
		const char *	what;
		QByteArray		project;
		bool			offered;
		QString			note;
	} cases[] = {
		{ "materials listed in another order", reordered, true, QString() },
		{ "a copy of a material's file with its number", copyWithNumber, true, QString() },
		{ "materials swapped between the layers", swapped, false, "The stored state of the earlier run belongs to a "
		  "project whose materials, material numbers differ. The simulation cannot be continued: start it anew, or save "
		  "the project under another name to compute into a result folder of its own." },
		{ "a copy of a material's file without its number", copyWithoutNumber, false, "The stored state of the earlier run "
		  "belongs to a project whose material numbers differ. The simulation cannot be continued: start it anew, or save "
		  "the project under another name to compute into a result folder of its own." },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.what);
		ASSERT_TRUE(test::writeText(restartFile, restart));
		ASSERT_TRUE(test::writeText(restartFile + ".sum", sums));
		ASSERT_TRUE(test::writeText(file, c.project));
		clearRecords();
		Offer offer;
		{
			test::ModalScript script({ answer(offer, "pushButtonContinue") });
			start();
		}
		EXPECT_TRUE(offer.m_asked);
		EXPECT_EQ(offer.m_continue, c.offered);
		EXPECT_EQ(offer.m_note, c.note);
		if (c.offered) {
			EXPECT_TRUE(terminalArgv().contains("--restart"));
			EXPECT_TRUE(terminalOutput().contains("Exit: 0")) << terminalOutput().toStdString();
			EXPECT_FALSE(terminalOutput().contains("differ")) << terminalOutput().toStdString();
		}
		else {
			EXPECT_FALSE(QFile::exists(m_record + "/terminal_argv"));
			EXPECT_EQ(test::fileBytes(restartFile), restart);
		}
	}
}
