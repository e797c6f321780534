#ifndef HyrSimulationPerformanceOptionsH
#define HyrSimulationPerformanceOptionsH

#include <set>

#include <QWidget>

namespace Ui {
	class HyrSimulationPerformanceOptions;
}

/*! The "Performance Options" page of the simulation view: the settings of the project's solver
	settings that change how fast the solver runs, not its results (time integrator, linear
	equation solver, preconditioner, Krylov subspace, convergence coefficients, band widths,
	ILU fill-in, method order, initial and minimum time step, two stability switches).

	The project is the only store: every edit pushes a HyrUndoSolverSettings command with a
	modified copy of the whole solver settings, and the page reloads itself (signals blocked)
	on the modifications 12 and 0xFF0001; it does not load at construction. The Krylov and
	preconditioner inputs are enabled only for the iterative solvers GMRES and BiCGStab.

	A stored number parameter whose unit does not convert to "---" is shown with its stored
	value; a warning is logged once per parameter until the next project is loaded. GUI thread
	only.
*/
class HyrSimulationPerformanceOptions : public QWidget {
	Q_OBJECT
public:
	/*! Builds the form, fills the combo boxes and sets up the fields; loads nothing. */
	explicit HyrSimulationPerformanceOptions(QWidget * parent);
	~HyrSimulationPerformanceOptions() override;

public slots:
	/*! Reloads every widget for the modifications 12 and 0xFF0001; a field that holds a text
		it refuses keeps it, but with 0xFF0001 (HyrRefusedTextsKept).
	*/
	void onProjectModified(int modificationType, void * data);
	/*! Any of the three combo boxes: stores all three current choices (one command, pushed on
		every change).
	*/
	void currentIndexChanged(int index);

private slots:
	void on_lineEditMaxOrder_editingFinishedSuccessfully();
	void on_lineEditNonLin_editingFinishedSuccessfully();
	void on_lineEditMaxKry_editingFinishedSuccessfully();
	void on_lineEditIterative_editingFinishedSuccessfully();
	void on_lineEditPreBand_editingFinishedSuccessfully();
	void on_lineEditPreILU_editingFinishedSuccessfully();
	void on_lineEditInitialDT_editingFinishedSuccessfully();
	void on_lineEditMinDT_editingFinishedSuccessfully();
	void on_checkBoxEnableStabilityLimitDetection_stateChanged(int state);
	void on_checkBoxStabiliyDetection_stateChanged(int state);

private:
	/*! Shows the project's solver settings in every widget. */
	void updatePerformanceOptions();
	/*! Stores the switch 'flag' for the new check state. */
	static void setStabilityFlag(int flag, int state);

	/*! The Designer form. Owned. */
	Ui::HyrSimulationPerformanceOptions *	m_ui;
	/*! Parameters whose unit mismatch was logged since the last project was loaded. */
	std::set<int>							m_unitWarningsLogged;
};

#endif // HyrSimulationPerformanceOptionsH
