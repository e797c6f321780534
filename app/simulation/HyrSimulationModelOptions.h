#ifndef HyrSimulationModelOptionsH
#define HyrSimulationModelOptionsH

#include <QWidget>

#include <HYGRION_Init.h>

namespace Ui {
	class HyrSimulationModelOptions;
}

class QCheckBox;

namespace QtVela {
	class ValidatingLineEdit;
}

class HyrSaltModelOptionsDialog;
class HyrVOCModelOptionsDialog;

/*! The "Model Options" page of the simulation view: the balance equations of the project (the
	balance-equation module identifier "BE" + "Heat", "Air", "Moisture", "Pollutant", "Salt",
	"Anisotropic" from the checked boxes), the model switches, the thermal conductivity choice
	of pure heat simulations, the default initial conditions, the simulation time frame (start
	date, end date, duration; stored as Start and Duration) and the output options. It also
	opens the salt and VOC model option dialogs.

	The project is the only store: every edit pushes a HyrUndoInit (modification 13) or
	HyrUndoOutputs (modification 14) command with a modified copy, and the page reloads its
	widgets with their signals blocked on the modifications 13, 14 and 0xFF0001, so that a
	reload never pushes a command. It does not load at construction. The two dialogs are
	created on first use as children of the page and kept. GUI thread only.
*/
class HyrSimulationModelOptions : public QWidget {
	Q_OBJECT
public:
	explicit HyrSimulationModelOptions(QWidget * parent);
	~HyrSimulationModelOptions() override;

public slots:
	/*! 13 and 0xFF0001: the model widgets and the output widgets; 14: the output widgets. A
		field that holds a text it refuses keeps it, but with 0xFF0001 (HyrRefusedTextsKept).
	*/
	void onProjectModified(int modificationType, void * data);

private slots:
	void on_groupBoxBalanceEnergy_clicked();
	void on_groupBoxBalanceMoisture_clicked();
	void on_groupBoxBalanceAir_clicked();
	void on_groupBoxBalanceSalt_clicked();
	void on_groupBoxBalanceVOC_clicked();
	void on_checkBoxUseAnisotropy_clicked();

	void on_checkBoxAirFlowUseGravity_clicked(bool checked);
	void on_checkBoxMoistureFlowUseGravity_clicked(bool checked);
	/*! Warns (until suppressed) that the Kirchhoff potential does not go with ice or salt each
		time the box is checked, then stores the flag.
	*/
	void on_checkBoxUseKirchoffPotential_clicked(bool checked);
	void on_checkBoxPreventOverfilling_clicked(bool checked);
	void on_checkBoxMoistureFlowUseIce_clicked(bool checked);
	void on_checkBoxMoistureUseStrictMaterialChecks_clicked(bool checked);
	void on_checkBoxUpperTemperatureRange_clicked(bool checked);

	void on_lineEditInitialTemperature_editingFinishedSuccessfully();
	void on_lineEditInitialRelativeHumidityT_editingFinishedSuccessfully();
	void on_lineEditInitialRelativeHumidity_editingFinishedSuccessfully();
	/*! Any click on one of the three buttons stores the lambda selection (an undo step also for
		the button that was checked already).
	*/
	void onRadioButtonLambdaSwitched();

	void on_pushButtonSaltOptions_clicked();
	void on_pushButtonVOCOptions_clicked();

	/*! Stores the shown duration as Duration (End cleared). */
	void on_lineEditDuration_editingFinishedSuccessfully();
	/*! Stores StartYear and Start from the start date; End and Duration stay. */
	void on_lineEditStartDate_editingFinished();
	/*! Shows end minus start as duration and stores it as Duration; an end before or at the start
		shows 0 (invalid) and stores nothing.
	*/
	void on_lineEditEndDate_editingFinished();

	void on_checkBoxBinaryOutputs_toggled(bool checked);
	void on_comboBoxOutputTimeUnit_currentIndexChanged(int index);
	void on_lineEditOverHygRH_editingFinishedSuccessfully();
	/*! Every step of the spin box is a command of its own. */
	void on_spinBoxOutputASCIIPrecision_valueChanged(int value);
	void on_spinBoxOutputASCIIPrecision_editingFinished();

private:
	/*! Shows the balance equations, switches, initial conditions, lambda choice and time frame
		of the project (signals blocked).
	*/
	void updateModelOptions();
	/*! Shows the project's output settings (signals blocked). */
	void updateOutputWidgets();
	/*! Shows start date, end date and duration of the project's simulation interval (signals
		blocked).
	*/
	void updateTimeFrame();
	/*! The lambda options matter only for heat without moisture transport. */
	void updateLambdaOptionsEnabled();
	/*! Pushes the module identifier of the checked boxes (also when unchanged). */
	void modifyModelType();
	/*! Stores the flag of the check box (checked: named and true; unchecked: cleared) unless the
		project holds the same.
	*/
	void modifyInitFlag(HYGRION::Init::flag_t flag, const QCheckBox * checkBox);
	/*! Stores a default initial condition from its edit (in 'unit'), without comparing. */
	void modifyDefaultInitialCondition(QtVela::ValidatingLineEdit * edit, HYGRION::Init::defaultInitialCondition_t index,
									   const char * unit, const QString & commandText);
	/*! Pushes the output settings of the project with the given values. */
	static void pushOutputs(const QString & text, const KOR::Flag & binaryFormat, const KOR::Unit & timeUnit,
							const KOR::Parameter & maximumHygricRH, int asciiPrecision);

	/*! The Designer form. Owned. */
	Ui::HyrSimulationModelOptions *	m_ui;
	/*! Created on first use, a child of the page. */
	HyrSaltModelOptionsDialog *		m_saltDialog = nullptr;
	/*! Created on first use, a child of the page. */
	HyrVOCModelOptionsDialog *		m_vocDialog = nullptr;
};

#endif // HyrSimulationModelOptionsH
