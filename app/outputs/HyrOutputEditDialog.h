#ifndef HyrOutputEditDialogH
#define HyrOutputEditDialogH


#include <QDialog>

#include <KOR_Unit.h>


class QComboBox;

class HyrOutputQuantitySelectionDialog;
class HyrScheduleEditDialog;

namespace HYGRION {
class OutputFile;
}

namespace Ui {
class HyrOutputEditDialog;
}

/*! The dialog of one output definition: file name, quantity, the treatment in space and in
	time, the unit of the written values and the output grid.

	The caller hands in a copy of its output and the output's position in the project's output
	list (-1 for a new one); the dialog writes the input back only when the user accepts and
	pushes no command for the output itself. Output grids are different: creating or editing a
	grid from this dialog (the grid button, through the interval dialog) is an edit command of
	its own that reaches the project at once, whether the output is accepted or not.

	The type lists offer "Integral" only where the quantity's unit has an integral of that
	kind; the unit list holds the units convertible into the unit of the quantity as treated
	(its space and/or time integral). Owners create the dialog once and reuse it.
*/
class HyrOutputEditDialog : public QDialog {
	Q_OBJECT
public:
	explicit HyrOutputEditDialog(QWidget * parent);
	~HyrOutputEditDialog() override;

	/*! Fills the dialog from 'output' and runs it. On acceptance writes name, quantity, space
		and time type, grid name and unit into 'output' and returns true; returns false and
		leaves 'output' unchanged otherwise. 'listIndex' is the output's position in the
		project's output list, -1 for an output not in the list.
	*/
	bool edit(HYGRION::OutputFile & output, int listIndex);

	/*! Refills the grid list (placeholder, then the project's grids) and selects 'gridName',
		else the placeholder.
	*/
	void updateGridComboBox(const QString & gridName);
	/*! Makes current the first item whose Qt::UserRole data equals 'value'; item 0 when none. */
	static void selectComboBoxItemByData(QComboBox * comboBox, int value);

	/*! The first item of the grid list, standing for "no grid chosen yet". */
	static QString placeholderText() { return m_placeholderText; }

public slots:
	/*! Checks name, uniqueness, grid and unit in this order; the first failure is shown in a
		message box and the dialog stays open.
	*/
	void accept() override;

private slots:
	/*! The grid button reads "Create new..." for the placeholder, else "Edit...". */
	void on_comboBoxGrid_editTextChanged(const QString & arg1);
	void on_comboBoxSpaceType_currentIndexChanged(int index);
	void on_comboBoxTimeType_currentIndexChanged(int index);
	/*! Edits the grid named in the grid field, or creates a new one (named after the field, or
		"New output grid" for the placeholder) through the interval dialog.
	*/
	void on_pushButtonCreateGrid_clicked();
	/*! Resolves the output's quantity and rebuilds the two type lists and the unit list. */
	void on_lineEditQuantity_editingFinished();
	/*! Chooses the quantity in the quantity selection dialog. */
	void on_toolButtonBrowseQuantity_clicked();
	void on_buttonBox_helpRequested();

private:
	/*! Refills the unit list when the unit of the quantity as treated changes its base unit,
		empties it when that unit does not exist.
	*/
	void updateUnitList();
	/*! Makes 'name' the output's quantity and shows it: a known quantity by its description in
		the program's language ("Temperatur"), any other name as it stands; the name in the tool
		tip.
	*/
	void showQuantity(const QString & name);

	/*! The form. */
	Ui::HyrOutputEditDialog *			m_ui;
	/*! The output of edit(); not owned. */
	HYGRION::OutputFile *				m_output = nullptr;
	/*! Position of the edited output in the project's list; -1 for a new output. */
	int									m_listIndex = -1;
	/*! The name of the output's quantity ("Temperature"), as the project stores it. */
	QString								m_quantityName;
	/*! The unit of the quantity last resolved from the quantity field. */
	KOR::Unit							m_quantityUnit;
	/*! The unit whose convertible units fill the unit list; undefined while it is empty. */
	KOR::Unit							m_currentOutputUnit;
	/*! The interval dialog for output grids; created on first use. */
	HyrScheduleEditDialog *				m_scheduleEditDialog = nullptr;
	/*! The quantity chooser; created on first use. */
	HyrOutputQuantitySelectionDialog *	m_quantitySelectionDialog = nullptr;

	/*! "<select or create new...>", translated; set by every constructor. */
	static QString						m_placeholderText;
};

#endif // HyrOutputEditDialogH
