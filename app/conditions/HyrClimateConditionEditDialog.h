#ifndef HyrClimateConditionEditDialogH
#define HyrClimateConditionEditDialogH

#include <QHash>
#include <QString>

#include <KOR_Unit.h>

#include <HYGRION_ClimateCond.h>

#include "HyrBasicEditDialog.h"

class QAbstractButton;
class QFile;
class QListWidgetItem;

namespace QtVela {
class ValidatingLineEdit;
class ParameterEdit;
}

namespace Ui {
class HyrClimateConditionEditDialog;
}

/*! The editor of one climate condition: name, quantity type, kind and the inputs of the kind
	(constant value, one or two sine waves, a tabulated data file with column, shift, clipping
	and flags, or the default of an input fed by an external model), with chart previews of sine
	waves and data files.

	The owner creates the dialog once and calls edit() for each condition; widget states that
	edit() does not set (the reference mode of data files, the column list) carry over. The
	dialog changes the project never; the owner pushes the undo command after an accepted edit.

	Round trip: edit() notes what every input showed after filling. On acceptance an input the
	user did not change gives back exactly what the condition held for it (a parameter with its
	value and unit, a flag, the file reference), as long as type and kind stayed the same; only
	changed inputs are read from the widgets. A condition accepted without any change is stored
	exactly as it was handed in.
*/
class HyrClimateConditionEditDialog : public HyrBasicEditDialog {
	Q_OBJECT
public:
	explicit HyrClimateConditionEditDialog(QWidget * parent);
	~HyrClimateConditionEditDialog() override;

	/*! Fills the dialog from 'cc', runs it modally and, when accepted, overwrites 'cc' with the
		input and returns true. 'index' is the position of the condition in the project's list of
		climate conditions (-1 for a condition not in the list); it only exempts the condition
		from the name check. A condition of the kind MTEO is not edited: an information box says
		so and false is returned.
	*/
	bool edit(HYGRION::ClimateCond & cc, int index);

public slots:
	/*! Checks the input; closes the dialog with acceptance only when every check passes. */
	void accept() override;

protected:
	/*! Copies the opened source file into the (open, empty) target; false on any failure. The
		import copies through this function, so that tests can make the copy fail.
	*/
	virtual bool copyDataFile(QFile & source, QFile & target);

private slots:
	void on_comboBoxType_currentIndexChanged(int index);
	void on_comboBoxKind_currentIndexChanged(int index);
	void on_lineEditName_textChanged(const QString & text);
	void on_pushButtonPresetDailyCycle_clicked();
	void on_pushButtonPresetAnnualCycle_clicked();
	void on_buttonBox_clicked(QAbstractButton * button);
	/*! Redraws the previews from the form. */
	void onParameterEditingFinished();

	// *** Data file page (HyrClimateConditionEditDialogFile.cpp) ***

	void on_radioButtonRelativeFilePath_toggled(bool checked);
	void on_radioButtonRelToUserClimateDB_toggled(bool checked);
	void on_radioButtonAbsoluteFilePath_toggled(bool checked);
	void on_filepathClimateDataFile_editingFinished();
	void on_checkBoxUseCyclicData_toggled(bool checked);
	void on_checkBoxLinearInterpolation_toggled(bool checked);
	void on_checkBoxClipMin_toggled(bool checked);
	void on_checkBoxClipMax_toggled(bool checked);
	void on_listWidgetColumnSelection_currentItemChanged(QListWidgetItem * current, QListWidgetItem * previous);
	void on_pushButtonImportDataFile_clicked();
	void on_pushButtonEditTexteditor_clicked();

private:
	/*! The unit of differences of the type unit: "K" for temperatures, else the type unit. */
	QString differenceUnitName() const;
	/*! Writes the input into 'cc' (see the class description). */
	void store(HYGRION::ClimateCond & cc) const;

	/*! Notes what every input shows now. */
	void takeSnapshot();
	/*! True when the input shows something else than when the snapshot was taken. */
	bool changed(const QWidget * input) const;
	/*! The state of an input as text: text, chosen item or check state. */
	static QString inputState(const QWidget * input);

	/*! Stores parameter 'index' from a number input: the held parameter when the input is
		unchanged and the condition held one, otherwise the input's number in 'unitName'.
	*/
	void storeParameter(HYGRION::ClimateCond & cc, int index, QtVela::ValidatingLineEdit * input,
						const QString & unitName, bool keepHeld) const;
	/*! As storeParameter() for a number with a unit combo box. */
	void storeParameter(HYGRION::ClimateCond & cc, int index, QtVela::ParameterEdit * input, bool keepHeld) const;

	// *** Data file page (HyrClimateConditionEditDialogFile.cpp) ***

	/*! Sets up the file browser and its place in the tab order. */
	void setupDataFilePage();
	/*! Fills the page from the condition. */
	void fillDataFilePage(const HYGRION::ClimateCond & cc);
	/*! Checks of the page on acceptance; false after a refusal. */
	bool checkDataFilePage();
	/*! Stores the page's input into 'cc'; 'keepHeld' as for storeParameter(). */
	void storeDataFilePage(HYGRION::ClimateCond & cc, bool keepHeld) const;
	/*! The data-file branch of the preview refresh for the scratch condition. */
	void updateDataFilePreview(HYGRION::ClimateCond & cc);
	/*! Recomputes the reference text from the file name and the reference mode. */
	void updateFileNameReference();
	/*! The browser's file name without a column suffix. */
	QString fileNameWithoutColumn() const;

	/*! The form; owned. */
	Ui::HyrClimateConditionEditDialog *	m_ui;
	/*! The caller's condition during edit(); not owned. */
	HYGRION::ClimateCond *				m_climateCond = nullptr;
	/*! The condition as handed to edit(). */
	HYGRION::ClimateCond				m_heldClimateCond;
	/*! Position of the condition in the project's list; -1 for a new one. */
	int									m_index = -1;
	/*! The unit of the selected type; undefined before a type is selected. */
	KOR::Unit							m_unit;
	/*! What the inputs showed after edit() filled them, by input. */
	QHash<const QWidget *, QString>		m_snapshot;
};

#endif // HyrClimateConditionEditDialogH
