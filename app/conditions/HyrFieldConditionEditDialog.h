#ifndef HyrFieldConditionEditDialogH
#define HyrFieldConditionEditDialogH

#include <initializer_list>
#include <string>
#include <vector>

#include <QString>

#include <HYGRION_FieldCond.h>

#include "HyrBasicEditDialog.h"
#include "HyrInputSnapshot.h"

class QAbstractButton;
class QComboBox;
class QRadioButton;
class HyrCCSelectorWidget;
class HyrScheduleEditDialog;

namespace QtVela {
class ValidatingLineEdit;
}

namespace Ui {
class HyrFieldConditionEditDialog;
}

/*! The editor of one field condition, a volume source or sink: name, type, the schedule in
	which it is active, and one page per type with the climate conditions that drive it, its
	parameters, directions and options.

	The owner (the dock list of the field conditions) creates the dialog once and calls edit()
	for each condition; the dialog changes the condition only on acceptance and the project
	never, except for schedules: the schedule button edits the chosen schedule or creates a new
	one at once, each as an undo step of its own.

	Round trip: edit() notes what every input showed after filling. A condition with a type that
	is accepted without any change is stored exactly as it was handed in, only completed by what
	the page showed for a value it lacked (a default, the first rain interface). Otherwise, as long as
	the type stays, an input the user did not change writes back exactly what the condition held
	for it (a parameter with its value and unit, a flag, the flow direction, a reference text);
	inputs for which the condition held nothing, and every input after a change of type, are read
	from the page. Values of other types and of the option not chosen are dropped.

	A rain interface or a sensor output that the condition names but the project does not offer
	is shown as an entry of its own and refused on OK, so that the condition never silently
	switches to another interface or loses its limit.
*/
class HyrFieldConditionEditDialog : public HyrBasicEditDialog {
	Q_OBJECT
public:
	explicit HyrFieldConditionEditDialog(QWidget * parent);
	~HyrFieldConditionEditDialog() override;

	/*! Fills the dialog from 'fc', runs it modally and, when accepted, overwrites 'fc' with the
		input and returns true; returns false and leaves 'fc' as it was when cancelled. 'index' is
		the position of the condition in the project's list of field conditions (-1 for a new or
		duplicated condition); it only exempts the condition from the name check.
	*/
	bool edit(HYGRION::FieldCond & fc, int index);

public slots:
	/*! Checks the input; closes the dialog with acceptance only when every check passes. */
	void accept() override;

private slots:
	/*! Shows the page of the type and fills it from the condition. */
	void on_comboBoxType_currentIndexChanged(int index);
	/*! Labels the schedule button "Edit..." for an existing schedule, else "Create new...". */
	void on_comboBoxSchedule_editTextChanged(const QString & text);
	/*! Edits the chosen schedule or creates a new one through an undo command. */
	void on_pushButtonEditSchedule_clicked();
	/*! Refills the rows of the sending selector after a climate condition was created or
		edited from one of them.
	*/
	void onClimateConditionEdited(int ccType, const QString & newName);
	void onAdditionalClimateConditionEdited(int accType, const QString & newName);
	void on_checkBox_XDirection_clicked(bool checked);
	void on_checkBox_YDirection_clicked(bool checked);
	void on_checkBox_ZDirection_clicked(bool checked);
	void on_radioButtonAirChangeRate_clicked(bool checked);
	void on_radioButtonAirVolumeFlow_clicked(bool checked);
	void on_checkBoxMoistureSourceDefaultMinimum_clicked(bool checked);
	void on_checkBoxMoistureSourceDefaultMaximum_clicked(bool checked);
	void on_comboBoxEneSourceSensorTemperature_currentIndexChanged(int index);
	void on_radioButtonEnergySourceDensity_clicked(bool checked);
	void on_radioButtonEnergySourcePower_clicked(bool checked);
	/*! Help opens the page on leakage moisture sources while the type is the convective source. */
	void on_buttonBox_clicked(QAbstractButton * button);
	void on_radioButtonMoistureSourceDensity_clicked(bool checked);
	void on_radioButtonMoistureMassFlow_clicked(bool checked);

private:
	/*! The climate-condition selectors of all pages. */
	std::vector<HyrCCSelectorWidget *> selectors() const;
	/*! Fills the page of the type from the condition: the stored option of an option pair, the
		parameters (the page's default for an unset parameter or one whose unit does not
		convert), the direction.
	*/
	void fillPage(int type);
	/*! The option pairs: selects the stored choice and shows the rows of that choice. */
	void showEnergySourceOption(bool power);
	void showMoistureSourceOption(bool massFlow);
	void showAirChangeOption(bool volumeFlow);
	/*! Fills the sensor list and the two limits. */
	void fillSensorList();
	/*! Fills the list of interfaces that can deliver rain. */
	void fillRainInterfaceList();
	/*! Fills the schedule list and selects 'name' (the placeholder when it is empty); 'exact'
		selects only an entry of exactly that name, otherwise the name becomes the edit text.
	*/
	void fillScheduleList(const QString & name, bool exact);
	/*! Shows X, Y or Z of a direction pair for the flow direction of the condition. */
	void showDirection(QRadioButton * x, QRadioButton * y, QRadioButton * z) const;
	/*! Selects the entry of the flow direction, clamped to 0..5. */
	void showFlowDirection(QComboBox * combo) const;

	/*! After a climate condition 'newName' of the quantity or additional-climate type 'type' was
		created or edited from a row of the selector: the rows of that type show it. For a
		condition that is not in the project yet every other row is refilled too (so that it
		offers what the project holds now), keeping the choice the user made in it; the other
		rows of a condition of the project stay as they are.
	*/
	void refreshSelectorRows(HyrCCSelectorWidget * selector, bool additional, int type, const QString & newName);
	/*! Checks of the current type; false after a refusal. */
	bool checkTypeInput();
	/*! Checks a climate row; on failure adds "Climate data for <item> is missing or invalid.". */
	bool checkRow(HyrCCSelectorWidget * selector, int ccType, const QString & item);
	/*! Checks a number field; on failure shows the message and focuses the field. */
	bool checkEdit(QtVela::ValidatingLineEdit * edit, const QString & message);
	/*! Shows a critical box titled "Input error". */
	void inputError(const QString & message);

	/*! Writes the input into 'fc' (see the class description). */
	void store(HYGRION::FieldCond & fc) const;
	/*! Writes what the page of the current type shows into a reset 'fc'. */
	void storeInput(HYGRION::FieldCond & fc) const;
	/*! Stores parameter 'index' from a number field shown in 'unitName': the held parameter
		while the type stays, the field is unchanged and the condition held one in a unit that
		converts; otherwise the field's number.
	*/
	void storeParameter(HYGRION::FieldCond & fc, int index, QtVela::ValidatingLineEdit * edit,
						const char * unitName, bool keepHeld) const;
	/*! Stores flag 'index' in the state, or the held flag when it is named and the inputs that
		show it are unchanged.
	*/
	void storeFlag(HYGRION::FieldCond & fc, int index, bool state, std::initializer_list<const QWidget *> inputs,
				   bool keepHeld) const;
	/*! Stores the flow direction, or the held one when it is set and the inputs are unchanged. */
	void storeFlowDirection(HYGRION::FieldCond & fc, int direction, std::initializer_list<const QWidget *> inputs,
							bool keepHeld) const;
	/*! The text of the input, or the held text when it is not empty and the input unchanged. */
	std::string storeText(const std::string & held, const QString & text, const QWidget * input, bool keepHeld) const;

	/*! The form; owned. */
	Ui::HyrFieldConditionEditDialog *	m_ui;
	/*! The caller's condition during edit(); not owned. */
	HYGRION::FieldCond *				m_fieldCond = nullptr;
	/*! Position of the condition in the project's list; -1 for a new or duplicated one. */
	int									m_index = -1;
	/*! The schedule dialog; created with the first use of the schedule button. */
	HyrScheduleEditDialog *				m_scheduleEditDialog = nullptr;
	/*! The condition as handed to edit(); the pages are filled from it. */
	HYGRION::FieldCond					m_heldFieldCond;
	/*! What the inputs showed after edit() filled them. */
	HyrInputSnapshot					m_snapshot;
};

#endif // HyrFieldConditionEditDialogH
