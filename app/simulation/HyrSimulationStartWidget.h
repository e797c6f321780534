#ifndef HyrSimulationStartWidgetH
#define HyrSimulationStartWidgetH

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace Ui {
	class HyrSimulationStartWidget;
}

class HyrSimulationRunRequestDialog;

/*! The page that starts a simulation of the saved project.

	Tab "Start Simulation": the choice between the graphical solver HygrionSolverUI and the
	console solver HygrionSolver (both in the installation directory), the run options (message
	detail, headers, step statistics, restart file writing and period, thread count), the
	resulting command line (a display only), and the buttons to start, to test the set-up
	("--test-init") and to show the solver's screen log. Tab "Remote Solver Server" holds the
	remote job submission panel.

	Starting saves the project first when needed, refuses a result directory (the project file
	path without extension) that a run holds (its lock, naming the process), asks through the
	run request dialog how to deal with an existing result directory, then starts the graphical
	solver detached, or the console solver inside "gnome-terminal" running "bash", which shows
	the solver's output and its exit code and closes after a key press. Paths reach the solver
	as separate arguments, never as shell text. The page keeps no link to the started process.

	The dialog offers to continue only when the solver would take the restart data: the restart
	file, or else its backup, passes the check sums and belongs to a project of the layout of
	this one (STEPRA::SolverControlFramework::selectRestartFile() with the project's first
	fingerprint); otherwise it says why, in the program's language, and what can be done.

	The restart period reaches the solver ("--restart-realtime-dt") only when the user set it
	and it asks for something other than the solvers' own check points: not the field's
	fallback of 600 s and not 0 ("with each output step", what the solvers do without the
	option). Any period the user set, 300 s among them, is passed as set.

	Before anything else of a start (the save question among it), the field in focus within the
	input area (setInputArea(): the page, or the owner's widget around it and its option pages)
	is left as a click elsewhere leaves it, so that the start takes what was typed there: the
	start buttons take no focus, and the run action has a key. Then a field of the area that
	refuses its text holds the start back with its page in front, its note and the focus
	(QtVela::holdBackRefusedInput()): the solver never runs with a value other than the one the
	user sees typed. The page's own two fields count as well; what they store on editing and
	how the command line follows them stay as they are. The remote panel's Submit Job is held
	back the same way.

	Remembered in the settings property table: "UseModernSolver", "NumParallelThreads" and
	"Restart_Realtime_Dt". GUI thread only; the terminal run blocks the event loop until
	"gnome-terminal" returns.
*/
class HyrSimulationStartWidget : public QWidget {
	Q_OBJECT
public:
	/*! The start modes of startSolver(). */
	enum StartMode {
		/*! A simulation run. */
		SM_RUN = 0,
		/*! The solver's initialisation test ("--test-init"). */
		SM_TEST_INIT = 2
	};

	explicit HyrSimulationStartWidget(QWidget * parent);
	~HyrSimulationStartWidget() override;

	/*! The command line shown on the page. */
	QString commandLine() const { return m_commandLine; }
	/*! The solver options of the current settings, in command-line order. */
	QStringList options() const { return m_options; }
	/*! The widget whose fields a start looks at first (see the class): the page itself unless
		set. An owner that puts the page beside option pages hands the widget that holds the
		page and those pages, so that a refused text on one of them holds the start back as
		well. Looked at, not owned; null sets the page again.
	*/
	void setInputArea(QWidget * area) { m_inputArea = area; }

public slots:
	/*! Modification 0xFF0001 (whole project replaced): updateCommandLine(); others are ignored. */
	void onProjectModified(int modificationType, void * data);
	/*! updateCommandLine(). */
	void onUpdateActions();
	/*! A normal start, unless a field holds it back (see the class). */
	void on_pushButtonStart_clicked();
	/*! A start of the initialisation test, unless a field holds it back (see the class); with
		the console solver the screen log is shown about 1 s later, whatever the start's outcome
		(not after a start held back).
	*/
	void on_toolButtonTestInit_clicked();
	/*! updateCommandLine(). */
	void onVerbosityLevelChanged(int index);
	/*! Rebuilds the option list, the solver program path and the command line. */
	void updateCommandLine();
	/*! Stores the choice as "UseModernSolver"; updateCommandLine(). */
	void on_radioButtonGraphicalSolver_toggled(bool checked);
	/*! Shows "<result directory>/log/screenlog.txt" in a modal log file dialog. */
	void on_pushButtonShowScreenLog_clicked();
	/*! Valid text: stores "NumParallelThreads" (0 for an empty field); updateCommandLine(). */
	void on_lineEditNumThreads_editingFinished();
	/*! Stores "Restart_Realtime_Dt" (the value, or 5 for invalid text): the period is the
		user's from now on; updateCommandLine().
	*/
	void on_lineEditRestartRealTimeDt_editingFinished();

private:
	/*! Puts the start button and the test and log buttons (each with its caption) into a row
		that wraps.
	*/
	void wrapButtonRow();
	/*! Leaves the field in focus within the input area, then holds the start back while a
		field of the area refuses its text (see the class); true when held back.
	*/
	bool holdBackForRefusedInput();
	/*! The start procedure of both buttons (mode SM_RUN or SM_TEST_INIT). */
	void startSolver(int mode);
	/*! Removes what the solver writes into the result directory ("log", "var", "results") but
		the files of rows that a continued run could not put back, then the directory itself
		when it is empty (a link to a directory stays). Only a directory that holds both
		"results" and "log" is touched. False when something could not be removed.
	*/
	static bool clearResultDirectory(const QString & resultDir);
	/*! True when an earlier run left something to keep or to continue from: a file anywhere in
		"results", the restart file "var/restart.bin" or its backup. A test of the set-up leaves
		none of them.
	*/
	static bool holdsResults(const QString & resultDir);
	/*! Sets what the run request dialog offers for continuing a run of 'projectFile' from the
		restart data in 'resultDir' (see the class).
	*/
	void offerContinuation(const QString & projectFile, const QString & resultDir);
	/*! Removes the restart file, the backup and their check sums of an earlier run; false when
		one is there and cannot be removed.
	*/
	static bool removeRestartData(const QString & resultDir);
	/*! Runs the console solver in the terminal and waits for the terminal program; false when it
		could not be started or returned non-zero.
	*/
	bool runInTerminal(const QStringList & arguments, const QString & projectFile) const;

	/*! The Designer form. Owned. */
	Ui::HyrSimulationStartWidget *		m_ui;
	/*! The solver options of the current settings. */
	QStringList							m_options;
	/*! The command line shown. */
	QString								m_commandLine;
	/*! Path of the chosen solver program. */
	QString								m_solverExecutable;
	/*! Created on first use, a child of the page. */
	HyrSimulationRunRequestDialog *		m_runRequestDialog = nullptr;
	/*! True when the restart field holds a period the user set (read from "Restart_Realtime_Dt"
		or edited), not the fallback shown without one: only such a period is passed.
	*/
	bool								m_restartPeriodSet = false;
	/*! The widget whose fields a start looks at (setInputArea()); null: the page. */
	QPointer<QWidget>					m_inputArea;
};

#endif // HyrSimulationStartWidgetH
