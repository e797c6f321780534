#ifndef HyrInterfaceEditWidgetDetailedH
#define HyrInterfaceEditWidgetDetailedH

#include "HyrInterfaceEditWidgetBase.h"

class QTableWidgetItem;

class HyrBoundaryConditionEditDialog;

namespace Ui {
class HyrInterfaceEditWidgetDetailed;
}

/*! The page of detailed interfaces (Detailed), which are defined by the boundary conditions they
	reference by name: a table of all boundary conditions of the project, in list order, in which
	the checked rows are the references; an information pane for the selected condition with
	the interfaces that use it; and a button (or a double click) that edits the selected
	condition in the boundary-condition dialog.

	An accepted condition edit enters the project at once as an edit command, also when the
	interface dialog is cancelled later; the table is then refilled with the user's check marks
	kept, the edited condition keeping its mark under a new name. The references are written
	only by storeInput(): the exact names of the checked conditions, in the order of the
	project's list. The page always passes its check. GUI thread only.
*/
class HyrInterfaceEditWidgetDetailed : public HyrInterfaceEditWidgetBase {
	Q_OBJECT
public:
	explicit HyrInterfaceEditWidgetDetailed(QWidget * parent);
	~HyrInterfaceEditWidgetDetailed() override;

	/*! Remembers the interface and fills the table. */
	void populateUi(const HYGRION::Interface & iface) override;
	/*! Appends the names of the checked conditions to the interface's references. */
	void storeInput(HYGRION::Interface & iface) override;
	/*! Nothing to check: true. */
	bool checkInput() override;

	/*! Refills the table from the project; a row is checked when 'iface' (may be null)
		references its condition. Clears the information pane and disables the edit button.
	*/
	void updateTable(const HYGRION::Interface * iface);

private slots:
	/*! Shows the condition of the row in the information pane and enables the edit button. */
	void on_tableWidgetBoundaryConditions_currentCellChanged(int currentRow, int currentColumn,
															 int previousRow, int previousColumn);
	/*! A check box was clicked: its row becomes the selected one. */
	void on_tableWidgetBoundaryConditions_itemChanged(QTableWidgetItem * item);
	/*! Edits the condition of the current row in the boundary-condition dialog. */
	void on_pushButtonEditBC_clicked();
	void on_tableWidgetBoundaryConditions_cellDoubleClicked(int row, int column);

private:
	/*! The form. */
	Ui::HyrInterfaceEditWidgetDetailed *	m_ui;
	/*! The boundary-condition dialog; null until first used, then reused. */
	HyrBoundaryConditionEditDialog *		m_bcEditDialog = nullptr;
	/*! The interface of the last populateUi() (not owned); null before. */
	const HYGRION::Interface *				m_interface = nullptr;
};

#endif // HyrInterfaceEditWidgetDetailedH
