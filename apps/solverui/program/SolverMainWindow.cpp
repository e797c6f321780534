/*
 * Runs the solver in a worker thread and shows its messages, step sizes, failure counts and
 * profiles. The worker fills a cache under a mutex and signals; onCacheUpdated() then copies the
 * values into the window's own histories in the GUI thread and redraws when the stopwatch allows.
 * Stopping is cooperative: the buttons and the close event only set a flag that the worker reads
 * in writeProgress(), and the window closes after the thread's finished signal.
 * setupAndRunSolver() is called after construction, which has connected all signals and seeded the
 * histories.
 */
#include "SolverMainWindow.h"
#include "ui_SolverMainWindow.h"

#include <algorithm>

#include <QCloseEvent>
#include <QFileInfo>
#include <QFont>
#include <QLayout>
#include <QMutexLocker>
#include <QScrollBar>

#include <KOR_Exception.h>
#include <KOR_MessageHandlerRegistry.h>
#include <KOR_Path.h>
#include <KOR_StringUtils.h>
#include <KOR_Time.h>
#include <KOR_UnitList.h>

#include <HYGRION_ArgParser.h>
#include <HYGRION_Constants.h>

#include <STEPRA_IntegratorInterface.h>
#include <STEPRA_ModelInterface.h>

#include <qpltchartaxis.h>
#include <qpltchartwidget.h>
#include <qpltdefaultchartseries.h>

#include "Solver1DProfileView.h"
#include "SolverThread.h"

namespace {

const char * const BUTTON_FUNC_ID = "[SolverMainWindow::on_pushButton_clicked]";

/*! Converts the seconds into 'unit'. */
double fromSeconds(double seconds, const KOR::Unit & unit) {
	// convert() changes its last argument in place, here the by-value copy, which is then
	// returned.
	KOR::UnitList::instance().convert(KOR::Unit("s"), unit, seconds);
	return seconds;
}

/*! 'target' becomes the values in s converted into 'unit'. */
void rebuild(KOR::UnitVector & target, const std::vector<double> & seconds, const KOR::Unit & unit) {
	target.m_data = seconds;
	// The unit has to go back to seconds before convert(), which would otherwise take the fresh
	// values to be in the previous unit.
	target.m_unit = KOR::Unit("s");
	target.convert(unit);
}

} // namespace


SolverMainWindow::SolverMainWindow(QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui_SolverMainWindow)
{
	m_ui->setupUi(this);

	m_messageHandler = new GUIMessageHandler(this);
	// Messages are also written by the worker thread. The handler object lives in the GUI thread,
	// so Qt queues these signals and the slots touch the widgets only there. They are connected
	// before the handler becomes the active one, so that no message is missed.
	connect(m_messageHandler, &GUIMessageHandler::newMessage, this, &SolverMainWindow::onNewMessage);
	connect(m_messageHandler, &GUIMessageHandler::lastLineOfMessage, this, &SolverMainWindow::onNewLastLine);
	KOR::MessageHandlerRegistry::instance().setMessageHandler(m_messageHandler);

	m_solverThread = new SolverThread(this);
	connect(m_solverThread, &QThread::finished, this, &SolverMainWindow::onSolverThreadFinished);
	connect(m_solverThread, &SolverThread::cacheUpdated, this, &SolverMainWindow::onCacheUpdated);

	setWindowTitle(tr("HYGRION 6 Graphical Solver - Version %1").arg(QLatin1String(HYGRION::LONG_VERSION)));

	// The view reads the framework inside the thread object, so it must not be updated once that
	// object is gone.
	m_ui->widget1DProfiles->m_framework = &m_solverThread->m_framework;

	m_ui->textBrowserConsoleLog->setFont(QFont(QStringLiteral("monospace"), 9));
	m_ui->plainTextEditCurrentStats->setFont(QFont(QStringLiteral("monospace"), 8));
	m_ui->textBrowserConsoleLog->setContextMenuPolicy(Qt::NoContextMenu);
	m_ui->textBrowserConsoleLog->setReadOnly(true);
	// Otherwise the document would record undo steps for a log that nobody edits.
	m_ui->textBrowserConsoleLog->setUndoRedoEnabled(false);

	const KOR::Unit seconds("s");
	QPLTChartWidget * steps = m_ui->diagramTimeSteps;
	steps->setY2AxisVisible(false);
	steps->x1Axis()->setLabel(tr("Simulation time [%1]").arg(QStringLiteral("s")));
	steps->y1Axis()->setLabel(tr("Time step size [%1]").arg(QStringLiteral("s")));
	steps->y1Axis()->setNumberFormat('f');
	steps->setMarginLeft(70);
	steps->setMarginRight(10);
	steps->setMarginTop(10);
	m_stepSizeSeries = new QPLTDefaultChartSeries(steps);
	steps->addSeries(m_stepSizeSeries);
	// Each history starts with one zero, so all arrays have the same length from the start and the
	// curves begin at the origin. onCacheUpdated() also relies on this single entry to recognise
	// the first refresh.
	m_timePointsSeconds.push_back(0);
	m_timePoints.m_data.push_back(0);
	m_timePoints.m_unit = seconds;
	m_stepSizesSeconds.push_back(0);
	m_stepSizes.m_data.push_back(0);
	m_stepSizes.m_unit = seconds;
	m_timeUnit = seconds;
	m_stepSizeUnit = seconds;

	QPLTChartWidget * fails = m_ui->diagramFails;
	fails->setX2AxisVisible(false);
	fails->x1Axis()->setLabel(tr("Simulation time [%1]").arg(QStringLiteral("s")));
	fails->y1Axis()->setLabel(tr("Fails"));
	fails->y1Axis()->setNumberFormat('f');
	fails->y1Axis()->setPrecision(0);
	fails->setMarginLeft(70);
	fails->setMarginRight(10);
	fails->setMarginTop(10);
	m_convFailsSeries = new QPLTDefaultChartSeries(fails);
	m_errTestFailsSeries = new QPLTDefaultChartSeries(fails);
	fails->addSeries(m_convFailsSeries);
	fails->addSeries(m_errTestFailsSeries);
	m_convFails.push_back(0);
	m_errTestFails.push_back(0);
	// Has to come after all three series exist and all arrays have their first value.
	handSeriesTheirArrays();

	m_ui->tab1DProfiles->layout()->setContentsMargins(0, 0, 0, 0);
	m_ui->widget1DProfiles->layout()->setContentsMargins(0, 0, 0, 0);
	m_ui->tabSolverStats->layout()->setContentsMargins(0, 0, 0, 0);
	m_ui->tabLogfile->layout()->setContentsMargins(0, 0, 0, 0);

	m_redrawStopWatch.setIntervalLength(0.2);

	setWindowFlags(Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
				   | Qt::WindowCloseButtonHint);
}


SolverMainWindow::~SolverMainWindow() {
	if (m_solverThread->isRunning()) {
		// a running QThread must not be destroyed: the run is aborted and waited for
		m_closeWhenFinished = true;
		m_solverThread->m_framework.setAbortSimulation(true);
		m_solverThread->wait();
	}
	// no more signals into a half-destroyed window
	disconnect(m_solverThread, nullptr, this, nullptr);
	// Deleting the form frees only the struct of pointers; the widgets are children of the window
	// and are destroyed by QObject later.
	disconnect(m_messageHandler, nullptr, this, nullptr);
	delete m_ui;
	m_ui = nullptr;
}


// The thread keeps a pointer to args and reads it in run(), so the caller must keep args alive
// until the thread has finished.
void SolverMainWindow::setupAndRunSolver(const HYGRION::ArgParser & args) {
	const char * const FUNC_ID = "[SolverMainWindow::setupAndRunSolver]";
	// Comes first because the restart file and the log file below are located through the
	// directories that this call sets up.
	m_solverThread->setupDirectories(args);

	if (args.flagEnabled(KOR::SolverArgsParser::OPT_RESTART_INFO)) {
		STEPRA::SolverControlFramework::printRestartFileInfo(KOR::Path(m_solverThread->varDir() + "/restart.bin"));
		return;
	}

	KOR::MessageHandler * handler = KOR::MessageHandlerRegistry::instance().activeHandler();
	// Also limits what the window shows: GUIMessageHandler drops messages above this level, except
	// errors and debug messages.
	handler->setConsoleVerbosityLevel(KOR::string2val<int>(args.option(KOR::SolverArgsParser::OPT_VERBOSITY_LEVEL)));
	handler->m_functionIdColumnWidth = 48;
	std::string errmsg;
	// A log file that cannot be opened is no reason to stop: the warning goes to the window and
	// the run starts all the same.
	if (!handler->openLogFile(m_solverThread->logDir() + "/screenlog.txt", args.m_restart, errmsg)) {
		KOR::KOR_Message(errmsg, KOR::MSG_WARNING, FUNC_ID, -1);
		KOR::KOR_Message("Cannot create log file, outputs will only be printed on screen.", KOR::MSG_WARNING,
						 FUNC_ID, -1);
	}

	if (args.m_args.size() > 1)
		m_ui->lineEditProjectFile->setText(QFileInfo(QString::fromStdString(args.m_args[1])).fileName());
	m_ui->lineEditCommandLine->setText(QString::fromStdString(args.commandLine()));
	m_closeWhenFinished = args.flagEnabled(KOR::SolverArgsParser::OPT_CLOSE_ON_EXIT);

	// Both tabs stay disabled until the first refresh brings data and the grid's direction;
	// setupMonitoringWidgets() then enables or removes them.
	m_ui->tabWidget->setTabEnabled(m_ui->tabWidget->indexOf(m_ui->tab1DProfiles), false);
	m_ui->tabWidget->setTabEnabled(m_ui->tabWidget->indexOf(m_ui->tabSolverStats), false);
	m_ui->tabWidget->setCurrentWidget(m_ui->tabLogfile);

	m_redrawStopWatch.start();
	// Started last, since from here on the worker sends messages and refreshes.
	m_solverThread->start(QThread::InheritPriority);
}


void SolverMainWindow::onNewMessage(const QString & html) {
	QScrollBar * bar = m_ui->textBrowserConsoleLog->verticalScrollBar();
	// Asked before appending, which moves the maximum. The view follows new messages only if it
	// was at the end, so a user who has scrolled up keeps the place.
	const bool atEnd = bar->value() == bar->maximum();
	m_ui->textBrowserConsoleLog->appendHtml(html);
	if (atEnd)
		bar->setValue(bar->maximum());
}


void SolverMainWindow::onNewLastLine(const QString & line) {
	m_ui->widget1DProfiles->setProgressText(line);
}


void SolverMainWindow::onCacheUpdated() {
	MonitoringSolverFramework & framework = m_solverThread->m_framework;
	// Held to the end of the slot, because the profile view reads the cache too. The worker does
	// not wait for it: its regular refreshes use tryLock() and are left to a later step if the
	// window is reading.
	QMutexLocker locker(&framework.m_cacheMutex);

	m_timePointsSeconds.push_back(framework.m_cacheTime);
	m_stepSizesSeconds.push_back(framework.m_cacheStepSize);
	m_convFails.push_back(framework.m_cacheConvFails);
	m_errTestFails.push_back(framework.m_cacheErrTestFails);
	const std::string statistics = framework.m_statisticsText;

	// The seeded zero plus the first refresh make two entries, so this runs once per window.
	if (m_stepSizesSeconds.size() == 2)
		setupMonitoringWidgets();

	// Appended in the units in use so far; if a unit changes below, the whole array is rebuilt,
	// this value included.
	m_timePoints.m_data.push_back(fromSeconds(framework.m_cacheTime, m_timeUnit));
	m_stepSizes.m_data.push_back(fromSeconds(framework.m_cacheStepSize, m_stepSizeUnit));

	const KOR::Unit timeUnit(KOR::Time::suitableTimeUnit(framework.m_cacheTime));
	// The unit follows the largest step so far, not the last one. That maximum cannot fall, so the
	// axis does not switch back and forth when the integrator reduces its step.
	const double largestStep = *std::max_element(m_stepSizesSeconds.begin(), m_stepSizesSeconds.end());
	const KOR::Unit stepSizeUnit(KOR::Time::suitableTimeUnit(largestStep));
	if (timeUnit != m_timeUnit) {
		m_timeUnit = timeUnit;
		const QString label = tr("Simulation time [%1]").arg(QString::fromStdString(timeUnit.name()));
		m_ui->diagramTimeSteps->x1Axis()->setLabel(label);
		m_ui->diagramFails->x1Axis()->setLabel(label);
		// Converted anew from the seconds rather than from the old unit, so that rounding errors
		// do not add up. On a change from s to h, 7200 becomes 2.
		rebuild(m_timePoints, m_timePointsSeconds, m_timeUnit);
	}
	if (stepSizeUnit != m_stepSizeUnit) {
		m_stepSizeUnit = stepSizeUnit;
		m_ui->diagramTimeSteps->y1Axis()->setLabel(
			tr("Time step size [%1]").arg(QString::fromStdString(stepSizeUnit.name())));
		rebuild(m_stepSizes, m_stepSizesSeconds, m_stepSizeUnit);
	}

	// the arrays may have moved: every series gets its arrays again, drawn or not
	handSeriesTheirArrays();

	// Values are recorded at every refresh, but drawing waits for the stopwatch. Once the thread
	// has ended there may be no later refresh to catch up, so the state is then drawn at once.
	if (!m_solverThread->isRunning() || m_redrawStopWatch.intervalCompleted()) {
		m_ui->diagramTimeSteps->updateChart();
		m_ui->diagramFails->updateChart();
		m_ui->plainTextEditCurrentStats->setPlainText(QString::fromUtf8(statistics.c_str()));
		// The index is -1 after the tab was removed for a grid without profiles.
		if (m_ui->tabWidget->indexOf(m_ui->tab1DProfiles) >= 0)
			m_ui->widget1DProfiles->update(framework.m_cacheTime);
	}
}


void SolverMainWindow::handSeriesTheirArrays() {
	// One count serves all series, so every refresh must append exactly one value to each of the
	// four arrays.
	const int count = static_cast<int>(m_timePoints.m_data.size());
	m_stepSizeSeries->setData(count, m_timePoints.m_data.data(), m_stepSizes.m_data.data());
	m_errTestFailsSeries->setData(count, m_timePoints.m_data.data(), m_errTestFails.data());
	m_convFailsSeries->setData(count, m_timePoints.m_data.data(), m_convFails.data());
}


void SolverMainWindow::setupMonitoringWidgets() {
	QTabWidget * tabs = m_ui->tabWidget;
	tabs->setTabEnabled(tabs->indexOf(m_ui->tabSolverStats), true);
	const int direction = m_solverThread->m_framework.visualizationInformation().m_profileDirection;
	const int profileTab = tabs->indexOf(m_ui->tab1DProfiles);
	if (profileTab < 0)
		return;
	if (direction != 0 && direction != 1) {
		// 2D and 3D grids have no profiles
		tabs->removeTab(profileTab);
		return;
	}
	tabs->setTabEnabled(profileTab, true);
	tabs->setCurrentIndex(profileTab);
}


void SolverMainWindow::onSolverThreadFinished() {
	// the signal comes from the thread's last moments: it is waited for to its very end
	m_solverThread->wait();
	m_ui->pushButtonAbort->setEnabled(false);
	KOR::KOR_Message("Solver thread has finished.\n", KOR::MSG_PROGRESS, BUTTON_FUNC_ID, -1);
	// Set by the close-on-exit option or by an attempt to close during the run. The thread has
	// ended, so closeEvent() accepts.
	if (m_closeWhenFinished) {
		close();
		return;
	}
	// the final state: one forced refresh in this thread, whose signal is delivered at once
	MonitoringSolverFramework & framework = m_solverThread->m_framework;
	// After a failed initialisation there may be no integrator or model, and at the start time
	// there is no progress to show.
	if (framework.m_integrator != nullptr && framework.m_model != nullptr
		&& framework.m_integrator->t() > framework.m_model->t0())
	{
		// This value makes writeProgress() skip its time interval and wait for the mutex instead
		// of giving up.
		framework.m_lastRefreshTime = MonitoringSolverFramework::FORCED_REFRESH;
		// After a user abort the flag is still set, and writeProgress() would append restart data
		// again and throw instead of refreshing.
		framework.setAbortSimulation(false);
		try {
			// The second argument must be false, since writeProgress() returns at once after an
			// output. It releases the cache mutex before signalling, so onCacheUpdated(), called
			// directly in this same thread, can lock it.
			framework.writeProgress(framework.m_integrator->t(), false);
		}
		catch (KOR::Exception & ex) {
			ex.writeMsgStackToError();
		}
	}
}


void SolverMainWindow::on_pushButtonAbort_clicked() {
	if (!m_solverThread->isRunning())
		return;
	KOR::KOR_Message("Signaling solver thread to abort.\n", KOR::MSG_PROGRESS, BUTTON_FUNC_ID, -1);
	// Only sets a flag. The worker sees it at its next writeProgress() after a step, flushes the
	// outputs, writes the restart data and then leaves by an exception, so the thread goes on for
	// a while.
	m_solverThread->m_framework.setAbortSimulation(true);
}


void SolverMainWindow::on_pushButtonClose_clicked() {
	if (m_solverThread->isRunning()) {
		// The window stays open for now; onSolverThreadFinished() closes it once the worker has
		// ended.
		m_closeWhenFinished = true;
		KOR::KOR_Message("Signaling solver thread to abort.\n", KOR::MSG_PROGRESS, BUTTON_FUNC_ID, -1);
		m_solverThread->m_framework.setAbortSimulation(true);
		return;
	}
	close();
}


void SolverMainWindow::closeEvent(QCloseEvent * event) {
	if (m_solverThread->isRunning()) {
		// Closing by the title bar takes the same path as the Close button: abort, refuse this
		// event, and close again when the thread has finished.
		on_pushButtonClose_clicked();
		event->ignore();
		return;
	}
	event->accept();
}
