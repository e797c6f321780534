#ifndef SolverMainWindowH
#define SolverMainWindowH

#include <vector>

#include <QDialog>
#include <QString>

#include <KOR_StopWatch.h>
#include <KOR_Unit.h>
#include <KOR_UnitVector.h>

class QCloseEvent;
class QPLTDefaultChartSeries;
class GUIMessageHandler;
class SolverThread;
class Ui_SolverMainWindow;

namespace HYGRION {
class ArgParser;
}

/*! The window of HygrionSolverUI: project and command line, the solver's messages, charts of
	the integrator's step size and failure counts with the solver statistics, the live profiles
	of one-dimensional constructions, and the Abort and Close buttons.

	Owns the worker thread and the window message handler (the process-wide active handler while
	the window exists). Each refresh signal of the thread copies the progress cache; the charts
	are redrawn at most every 0.2 s while the thread runs.
*/
class SolverMainWindow : public QDialog {
	Q_OBJECT
public:
	explicit SolverMainWindow(QWidget * parent = nullptr);
	/*! A thread that still runs is asked to abort and waited for before anything is deleted. */
	~SolverMainWindow() override;

	/*! Creates the output directories, then either lists the restart file ("restart-info") or
		opens the screen log, shows the job and starts the thread. Errors of the directory set-up
		and of the listing (KOR::Exception) pass to the caller; the thread is not started then.
	*/
	void setupAndRunSolver(const HYGRION::ArgParser & args);

	SolverThread *				m_solverThread;
	Ui_SolverMainWindow *		m_ui;
	bool						m_closeWhenFinished = false;
	/*! Simulation time of every refresh in m_timeUnit; the x values of all three series. */
	KOR::UnitVector				m_timePoints;
	std::vector<double>			m_timePointsSeconds;
	KOR::Unit					m_timeUnit;
	QPLTDefaultChartSeries *	m_stepSizeSeries;
	/*! The integrator's last step size at every refresh, in m_stepSizeUnit. */
	KOR::UnitVector				m_stepSizes;
	std::vector<double>			m_stepSizesSeconds;
	KOR::Unit					m_stepSizeUnit;
	QPLTDefaultChartSeries *	m_convFailsSeries;
	QPLTDefaultChartSeries *	m_errTestFailsSeries;
	std::vector<double>			m_convFails;
	std::vector<double>			m_errTestFails;
	/*! Gates chart redraws to one per 0.2 s while the thread runs. */
	KOR::StopWatch				m_redrawStopWatch;
	GUIMessageHandler *			m_messageHandler;

protected:
	void closeEvent(QCloseEvent * event) override;

private slots:
	void onNewMessage(const QString & html);
	void onNewLastLine(const QString & line);
	void onCacheUpdated();
	void onSolverThreadFinished();
	void on_pushButtonClose_clicked();
	void on_pushButtonAbort_clicked();

private:
	/*! At the first refresh: enables the statistics tab and, by the grid, enables the profile tab
		and makes it current, or removes it.
	*/
	void setupMonitoringWidgets();
	/*! Hands the three series their arrays again (after every append, so that none keeps a
		pointer into storage that the append moved).
	*/
	void handSeriesTheirArrays();
};

#endif // SolverMainWindowH
