#ifndef HyrSimulationSolverOptionsH
#define HyrSimulationSolverOptionsH

#include <QWidget>

#include <HYGRION_SolverSettings.h>

namespace Ui {
	class HyrSimulationSolverOptions;
}

namespace QtVela {
	class ParameterEdit;
	class ValidatingLineEdit;
}

/*! The "Solver Options" page of the simulation view: the relative tolerance, the absolute
	tolerances of the balance equations (the energy field is hidden but loaded) and the maximum
	time step of the project's solver settings.

	The project is the only store: every change pushes a HyrUndoSolverSettings command with a
	modified copy of the whole solver settings, and the page reloads its fields (signals
	blocked) on the modifications 12 and 0xFF0001; it does not load at construction.

	The two static parameterEditingFinished() functions are the solver parameter update that the
	performance options page uses as well. GUI thread only.
*/
class HyrSimulationSolverOptions : public QWidget {
	Q_OBJECT
public:
	explicit HyrSimulationSolverOptions(QWidget * parent);
	~HyrSimulationSolverOptions() override;

public slots:
	/*! Reloads the fields for the modifications 12 (solver settings) and 0xFF0001; a field that
		holds a text it refuses keeps it, but with 0xFF0001 (HyrRefusedTextsKept).
	*/
	void onProjectModified(int modificationType, void * data);

	/*! The solver parameter update for a parameter edit: the edit's parameter (named with the
		keyword of 'index', in the chosen unit; unset for an invalid or empty edit) replaces the
		stored one, unless name, input/output unit and value (within 1e-8 relative) are the
		same. A change pushes "Solver parameter changed".
	*/
	static void parameterEditingFinished(HYGRION::SolverSettings::para_t index, const QtVela::ParameterEdit * edit);
	/*! The solver parameter update for a number field: a valid empty field clears a set
		parameter; otherwise the field's value, when it differs from the stored value, is
		stored with the keyword and the keyword's default unit. A change pushes "Solver
		parameter changed".
	*/
	static void parameterEditingFinished(HYGRION::SolverSettings::para_t index, const QtVela::ValidatingLineEdit * edit);

private slots:
	void on_lineEditRelTol_editingFinishedSuccessfully();
	void on_lineEditAbsTolEnergy_editingFinishedSuccessfully();
	void on_lineEditAbsTolMoisture_editingFinishedSuccessfully();
	void on_lineEditAbsTolAir_editingFinishedSuccessfully();
	void on_lineEditAbsTolSalt_editingFinishedSuccessfully();
	void on_lineEditAbsTolVOC_editingFinishedSuccessfully();
	void on_lineEditMaxDT_editingFinishedSuccessfully();

private:
	/*! Shows the project's solver settings in the fields, with their signals blocked. */
	void updateFields();

	/*! The Designer form. Owned. */
	Ui::HyrSimulationSolverOptions *	m_ui;
};

#endif // HyrSimulationSolverOptionsH
