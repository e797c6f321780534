// The solver window with its worker thread, in-process on the example wall (two elements,
// heat and moisture; periods shortened or lengthened per test): the log of a run, the series of
// the statistics charts and their units, the tabs, abort and close, restart, "test-init",
// "close-on-exit", "restart-info", failing projects and the console's scrolling.

#include <memory>
#include <string>
#include <vector>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <KOR_MessageHandlerRegistry.h>
#include <KOR_Time.h>

#include <HYGRION_ArgParser.h>

#include <qpltchartaxis.h>
#include <qpltchartwidget.h>
#include <qpltdefaultchartseries.h>

#include <Chl_LineSeriesContentModel.h>

#include <Solver1DProfileView.h>
#include <SolverMainWindow.h>
#include <SolverThread.h>

#include "SolverUITestSupport.h"
#include "TestArgv.h"
#include "TestHelpers.h"

namespace {

const double YEAR = 365 * 86400.0;

class SolverWindowTest : public ::testing::Test {
protected:
	~SolverWindowTest() override {
		m_window.reset();
		KOR::MessageHandlerRegistry::instance().setDefaultMsgHandler();
	}

	/*! Parses the arguments (program name first) and opens the window with them. */
	void open(std::vector<std::string> arguments) {
		m_window.reset();
		m_args.reset(new HYGRION::ArgParser);
		arguments.insert(arguments.begin(), "HygrionSolverUI");
		std::vector<const char *> argv;
		for (const std::string & a : arguments)
			argv.push_back(a.c_str());
		m_args->parse(static_cast<int>(argv.size()), argv.data());
		m_window.reset(new SolverMainWindow);
		m_window->show();
	}

	/*! open(), then the run to its end (the window's reaction to it included). */
	void run(const std::vector<std::string> & arguments) {
		open(arguments);
		m_window->setupAndRunSolver(*m_args);
		waitForEnd();
	}

	void waitForEnd() {
		ASSERT_TRUE(test::processEventsUntil([this]() { return m_window->m_solverThread->isFinished(); }));
		// the queued signals up to the finished signal
		test::processEventsUntil([]() { return true; });
	}

	std::string screenLog(const std::string & name) { return test::readFile(m_tmp.file(name + "/log/screenlog.txt")); }
	QString console() { return m_window->findChild<QPlainTextEdit *>("textBrowserConsoleLog")->toPlainText(); }
	QTabWidget * tabs() { return m_window->findChild<QTabWidget *>("tabWidget"); }
	bool tabEnabled(const char * page) { return tabs()->isTabEnabled(tabs()->indexOf(m_window->findChild<QWidget *>(page))); }
	QString axisLabel(const char * chart, bool x) {
		QPLTChartWidget * c = m_window->findChild<QPLTChartWidget *>(chart);
		return x ? c->x1Axis()->label() : c->y1Axis()->label();
	}

	test::TempDir							m_tmp;
	std::unique_ptr<HYGRION::ArgParser>		m_args;
	std::unique_ptr<SolverMainWindow>		m_window;
};

} // namespace


// A completed run: the log in order, one point per refresh after (0, 0), the final state in the
// charts and the profile tab current.
TEST_F(SolverWindowTest, CompletedRun) {
	const std::string project = test::exampleCopy(m_tmp.path(), "wall", "10");
	run({"--num-threads=1", project});

	const std::string log = screenLog("wall");
	const std::vector<std::string> order = {
		"HYGRION 6 Solver - Parallel Version", "Integrator Framework Version",
		"OpenMP parallelization enabled: using 1 thread(s)", "Model initialization complete.",
		"Creating solver framework", "Running solver from time t=0", "Solver statistics",
		"Integrator: Steps", "Solver thread has finished."
	};
	for (std::size_t at : test::positions(log, order))
		EXPECT_NE(at, std::string::npos) << log;
	EXPECT_EQ(log.find("OMP_NUM_THREADS"), std::string::npos);
	EXPECT_NE(log.find("[SolverThread::run]"), std::string::npos);
	for (std::size_t at : test::positions(console().toStdString(), order))
		EXPECT_NE(at, std::string::npos);
	EXPECT_EQ(m_window->m_solverThread->m_teamSize, 1);

	// one point per refresh after (0, 0); the last is the forced refresh at the end
	const MonitoringSolverFramework & f = m_window->m_solverThread->m_framework;
	const std::size_t n = f.m_cacheTimePoints.size();
	ASSERT_GE(n, 1u);
	// the integrator's time at the end: the last step ends at or after the end of the period
	const double tEnd = 10 * 86400.0;
	EXPECT_GE(f.m_cacheTimePoints.back(), tEnd);
	EXPECT_LT(f.m_cacheTimePoints.back(), tEnd + 3600);
	for (QPLTDefaultChartSeries * s : {m_window->m_stepSizeSeries, m_window->m_convFailsSeries,
									   m_window->m_errTestFailsSeries}) {
		ASSERT_EQ(s->pointCount(), static_cast<int>(n + 1));
		EXPECT_EQ(s->rawX()[0], 0);
		EXPECT_EQ(s->rawY()[0], 0);
	}
	EXPECT_EQ(m_window->m_timePointsSeconds.back(), f.m_cacheTimePoints.back());
	EXPECT_GT(m_window->m_stepSizesSeconds.back(), 0);
	// 10 d: days on the x axes
	EXPECT_EQ(axisLabel("diagramTimeSteps", true), "Simulation time [d]");
	EXPECT_EQ(axisLabel("diagramFails", true), "Simulation time [d]");
	EXPECT_DOUBLE_EQ(m_window->m_timePoints.m_data.back(), f.m_cacheTimePoints.back() / 86400);
	EXPECT_TRUE(m_window->findChild<QPlainTextEdit *>("plainTextEditCurrentStats")->toPlainText()
				.contains("Integrator: Steps"));

	EXPECT_TRUE(tabEnabled("tabSolverStats"));
	EXPECT_TRUE(tabEnabled("tab1DProfiles"));
	EXPECT_EQ(tabs()->currentWidget()->objectName(), "tab1DProfiles");
	EXPECT_FALSE(m_window->findChild<QPushButton *>("pushButtonAbort")->isEnabled());
	EXPECT_EQ(m_window->findChild<QLineEdit *>("lineEditProjectFile")->text(), "wall.h6p");
	// the profiles of the two elements
	Solver1DProfileView * view = m_window->findChild<Solver1DProfileView *>("widget1DProfiles");
	EXPECT_EQ(view->m_profileModel->seriesCount(), 6);
	EXPECT_EQ(view->m_integralModel->seriesCount(), 1);
	EXPECT_TRUE(m_window->isVisible());
}


// Beyond 180 days: times in years on both x axes, the step-size axis in the unit of the largest
// step; two threads; "test-init" ends after the set-up without metrics; a continued run shows
// its message at any verbosity level.
TEST_F(SolverWindowTest, UnitsThreadsTestInitAndRestart) {
	const std::string project = test::exampleCopy(m_tmp.path(), "wall", "200");
	run({"--num-threads=1", project});
	EXPECT_EQ(axisLabel("diagramTimeSteps", true), "Simulation time [a]");
	EXPECT_EQ(axisLabel("diagramFails", true), "Simulation time [a]");
	ASSERT_EQ(m_window->m_timePoints.size(), m_window->m_timePointsSeconds.size());
	for (std::size_t i = 0; i < m_window->m_timePoints.size(); ++i)
		EXPECT_NEAR(m_window->m_timePoints.m_data[i], m_window->m_timePointsSeconds[i] / YEAR, 1e-12);
	double largest = 0;
	for (double dt : m_window->m_stepSizesSeconds)
		largest = std::max(largest, dt);
	const std::string unit = KOR::Time::suitableTimeUnit(largest);
	EXPECT_EQ(axisLabel("diagramTimeSteps", false), QString("Time step size [%1]").arg(unit.c_str()));
	EXPECT_EQ(m_window->m_stepSizeUnit.name(), unit);

	const std::string shortProject = test::exampleCopy(m_tmp.path(), "short", "2");
	run({"--num-threads=2", shortProject});
	EXPECT_EQ(m_window->m_solverThread->m_teamSize, 2);
	EXPECT_NE(screenLog("short").find("using 2 thread(s)"), std::string::npos);

	run({"--test-init", "--num-threads=1", shortProject});
	std::string log = screenLog("short");
	EXPECT_NE(log.find("Creating solver framework"), std::string::npos);
	EXPECT_EQ(log.find("Solver statistics"), std::string::npos);
	EXPECT_FALSE(tabEnabled("tabSolverStats"));

	run({"--num-threads=1", shortProject});
	run({"--restart", "--verbosity-level=0", "--num-threads=1", shortProject});
	log = screenLog("short");
	EXPECT_NE(log.find("----------- continued -------------"), std::string::npos);
	EXPECT_NE(log.find("Continuing computation from last recorded check point"), std::string::npos);
	EXPECT_EQ(log.find("Critical error"), std::string::npos) << log;
}


// Abort while running: the abort error and the end of the thread; the window stays. The
// interrupted run continues with "restart" to its end.
TEST_F(SolverWindowTest, AbortAndContinue) {
	const std::string project = test::exampleCopy(m_tmp.path(), "wall", "7300");
	open({"--num-threads=1", project});
	m_window->setupAndRunSolver(*m_args);
	// the first refresh has arrived: the run is under way
	ASSERT_TRUE(test::processEventsUntil([this]() { return m_window->m_timePointsSeconds.size() > 1; }));
	m_window->findChild<QPushButton *>("pushButtonAbort")->click();
	waitForEnd();
	const std::string log = screenLog("wall");
	for (std::size_t at : test::positions(log, {"Signaling solver thread to abort.", "Simulation aborted on user request.",
												"Critical error, simulation aborted.", "Solver thread has finished."}))
		EXPECT_NE(at, std::string::npos) << log;
	EXPECT_EQ(log.find("Solver statistics\n"), std::string::npos);
	EXPECT_TRUE(m_window->isVisible());
	EXPECT_TRUE(tabEnabled("tabSolverStats"));
	const double aborted = m_window->m_timePointsSeconds.back();
	EXPECT_LT(aborted, 7300 * 86400.0);

	// the continued run starts from the last check point (and is itself aborted once it is under
	// way)
	open({"--restart", "--num-threads=1", project});
	m_window->setupAndRunSolver(*m_args);
	ASSERT_TRUE(test::processEventsUntil([this]() {
		return m_window->m_timePointsSeconds.size() > 1 || m_window->m_solverThread->isFinished();
	}));
	const std::string continued = screenLog("wall").substr(log.size());
	EXPECT_NE(continued.find("Continuing computation from last recorded check point"), std::string::npos);
	EXPECT_EQ(continued.find("Critical error"), std::string::npos) << continued;
	const std::size_t running = continued.find("Running solver from time t=");
	ASSERT_NE(running, std::string::npos);
	const double restartTime = std::stod(continued.substr(running + 27));
	// the restart block is the one written at the step the abort reached: later than the start,
	// before the end; the window's last refresh may lag behind that step by many steps on a busy
	// machine, so it is no bound
	EXPECT_GT(restartTime, 0);
	EXPECT_LT(restartTime, 7300 * 86400.0);
	// Close while running: the abort request, then the window closes with the thread's end
	EXPECT_TRUE(m_window->isVisible());
	m_window->findChild<QPushButton *>("pushButtonClose")->click();
	EXPECT_TRUE(m_window->isVisible());
	waitForEnd();
	EXPECT_FALSE(m_window->isVisible());
	const std::string closed = screenLog("wall").substr(log.size());
	for (std::size_t at : test::positions(closed, {"Signaling solver thread to abort.", "Simulation aborted on user request.",
												   "Solver thread has finished."}))
		EXPECT_NE(at, std::string::npos) << closed;
}


// A window destroyed while its thread runs asks for the abort and waits for the thread.
TEST_F(SolverWindowTest, DestroyedWhileRunning) {
	const std::string project = test::exampleCopy(m_tmp.path(), "wall", "7300");
	open({"--num-threads=1", project});
	m_window->setupAndRunSolver(*m_args);
	ASSERT_TRUE(test::processEventsUntil([this]() { return m_window->m_timePointsSeconds.size() > 1; }));
	m_window.reset();
	test::processEventsUntil([]() { return true; });
	const std::string log = screenLog("wall");
	EXPECT_NE(log.find("Simulation aborted on user request."), std::string::npos);
}


// "close-on-exit": the window closes when the thread ends, without the final refresh.
TEST_F(SolverWindowTest, CloseOnExit) {
	const std::string project = test::exampleCopy(m_tmp.path(), "wall", "3");
	run({"--close-on-exit", "--num-threads=1", project});
	EXPECT_FALSE(m_window->isVisible());
	const MonitoringSolverFramework & f = m_window->m_solverThread->m_framework;
	EXPECT_EQ(m_window->m_timePointsSeconds.size(), f.m_cacheTimePoints.size() + 1);
	EXPECT_NE(screenLog("wall").find("Solver statistics"), std::string::npos);
}


// "restart-info": the listing in the console, no thread, and the window closes when asked.
TEST_F(SolverWindowTest, RestartInfoStartsNoThread) {
	const std::string project = test::exampleCopy(m_tmp.path(), "wall", "2");
	run({"--num-threads=1", project});
	open({"--restart-info", project});
	m_window->setupAndRunSolver(*m_args);
	test::processEventsUntil([]() { return true; });
	EXPECT_FALSE(m_window->m_solverThread->isRunning());
	EXPECT_FALSE(m_window->m_solverThread->isFinished());
	EXPECT_TRUE(console().contains("2.000 d")) << console().toStdString();
	m_window->findChild<QPushButton *>("pushButtonClose")->click();
	EXPECT_FALSE(m_window->isVisible());
}


// A project that fails in the model's set-up: the error in the log, both statistics tabs stay
// disabled, the window stays open.
TEST_F(SolverWindowTest, FailingProjectLeavesTheTabsDisabled) {
	const std::string project = test::exampleCopy(m_tmp.path(), "wall", "2");
	std::string text = test::readFile(project);
	const std::size_t at = text.find("Masonry_101.m6");
	ASSERT_NE(at, std::string::npos);
	text.replace(at, 14, "Missing_1.m6");
	test::writeFile(project, text);
	run({"--num-threads=1", project});
	EXPECT_NE(console().indexOf("Critical error, simulation aborted."), -1);
	EXPECT_FALSE(tabEnabled("tabSolverStats"));
	EXPECT_FALSE(tabEnabled("tab1DProfiles"));
	EXPECT_EQ(tabs()->currentWidget()->objectName(), "tabLogfile");
	EXPECT_TRUE(m_window->isVisible());
	EXPECT_EQ(m_window->m_timePointsSeconds.size(), 1u);
}


// A two-dimensional grid (the example wall in two rows) has no profiles: the tab goes at the
// first refresh, the statistics stay.
TEST_F(SolverWindowTest, TwoDimensionalGridLosesTheProfiles) {
	const std::string project = test::exampleCopy(m_tmp.path(), "wall", "2");
	std::string text = test::readFile(project);
	text.replace(text.find("</XSteps>"), 9, "</XSteps>\n\t\t<YSteps unit=\"m\">0.5 0.5</YSteps>");
	for (std::size_t at = text.find("<Range>"); at != std::string::npos; at = text.find("<Range>", at + 1)) {
		const std::size_t end = text.find("</Range>", at);
		// "i1 0 i2 0" becomes "i1 0 i2 1"
		text[end - 1] = '1';
	}
	test::writeFile(project, text);
	run({"--num-threads=1", project});
	EXPECT_EQ(screenLog("wall").find("Critical error"), std::string::npos) << screenLog("wall");
	EXPECT_EQ(tabs()->indexOf(m_window->findChild<QWidget *>("tab1DProfiles")), -1);
	EXPECT_EQ(tabs()->count(), 2);
	EXPECT_TRUE(tabEnabled("tabSolverStats"));
}


// New messages follow the end of the console only when it stood there.
TEST_F(SolverWindowTest, ScrolledUpConsoleStays) {
	open({"wall.h6p"});
	QScrollBar * bar = m_window->findChild<QPlainTextEdit *>("textBrowserConsoleLog")->verticalScrollBar();
	KOR::MessageHandlerRegistry::instance().activeHandler()->setConsoleVerbosityLevel(1);
	testing::internal::CaptureStdout();
	for (int i = 0; i < 200; ++i)
		KOR::KOR_Message("line " + std::to_string(i) + "\n", KOR::MSG_PROGRESS, "[test]", 1);
	ASSERT_GT(bar->maximum(), 0);
	EXPECT_EQ(bar->value(), bar->maximum());
	bar->setValue(10);
	for (int i = 0; i < 50; ++i)
		KOR::KOR_Message("more " + std::to_string(i) + "\n", KOR::MSG_PROGRESS, "[test]", 1);
	EXPECT_EQ(bar->value(), 10);
	bar->setValue(bar->maximum());
	KOR::KOR_Message("last\n", KOR::MSG_PROGRESS, "[test]", 1);
	testing::internal::GetCapturedStdout();
	EXPECT_EQ(bar->value(), bar->maximum());
	EXPECT_TRUE(console().endsWith("last"));
}
