#ifndef HyrCCBCListWidgetH
#define HyrCCBCListWidgetH

#include <QWidget>

namespace Ui {
class HyrCCBCListWidget;
}

class HyrBoundaryConditionEditDialog;
class HyrClimateConditionEditDialog;

/*! The dock list of the project's climate conditions or, chosen at construction, of its boundary
	conditions: one row per condition, in list order, with a colour swatch (white for climate
	conditions, the colour of the type for boundary conditions) and the name, and Add, Edit,
	Duplicate and Remove (also the Delete key while the table has the focus, and a double click to
	edit).

	A condition that nothing references is shown in grey italics: a climate condition that no
	climate reference of a boundary or field condition names, a boundary condition that no
	interface lists. Every change goes through an edit command; the list keeps no data of its own
	and rebuilds its table when the project handler announces a change that concerns it.
*/
class HyrCCBCListWidget : public QWidget {
	Q_OBJECT
public:
	/*! 'climateConditions' true: the climate conditions, false: the boundary conditions. */
	HyrCCBCListWidget(QWidget * parent, bool climateConditions);
	~HyrCCBCListWidget() override;

public slots:
	/*! Boundary condition list: selects the first row showing that name and opens it for editing.
		The climate condition list and a name that no row shows do nothing.
	*/
	void editDefinition(QString definitionName);
	/*! Rebuilds the table for the modification codes that concern it. */
	void onModified(int modificationType, void * data);

private slots:
	/*! Edit, Duplicate and Remove follow the current row. */
	void onTableCurrentCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn);
	void on_actionAdd_triggered();
	void on_actionRemove_triggered();
	void on_actionEdit_triggered();
	void on_actionDuplicate_triggered();
	void on_tableWidget_cellDoubleClicked(int row, int column);

private:
	/*! Fills the table from the project; keeps the current row where it can. */
	void updateTable();
	void setRowActionsEnabled(bool enabled);
	/*! Opens 'cond' (a new one or a copy) in the dialog and, when accepted, pushes the add command
		and selects its row.
	*/
	template <typename T>
	void addCondition(T cond);

	/*! The form; owned. */
	Ui::HyrCCBCListWidget *				m_ui;
	/*! True: climate conditions; false: boundary conditions. */
	bool								m_isCCList;
	/*! The climate condition dialog; null until first used, then reused. */
	HyrClimateConditionEditDialog *		m_ccEditDialog = nullptr;
	/*! The boundary condition dialog; null until first used, then reused. */
	HyrBoundaryConditionEditDialog *	m_bcEditDialog = nullptr;
};

#endif // HyrCCBCListWidgetH
