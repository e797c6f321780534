#ifndef HyrConditionListWidgetH
#define HyrConditionListWidgetH

#include <vector>

#include <QModelIndex>
#include <QRect>
#include <QWidget>

namespace Ui {
class HyrConditionListWidget;
}

namespace HYGRION {
class ContactCond;
class FieldCond;
class InitialCond;
}

class HyrConstructionGraphicsView;
class HyrContactConditionEditDialog;
class HyrFieldConditionEditDialog;
class HyrInitialConditionEditDialog;

/*! The dock list of the project's initial (assignment type 2), field (3) or contact conditions
	(4), chosen at construction: one row per condition, in list order, with a colour swatch (the
	colour of the type; white for contact conditions) and the name, Add, Edit, Duplicate and
	Remove (also the Delete key while the table has the focus, and a double click to edit), and
	below a splitter the table of the assignments of that type.

	The assign actions append an assignment of the current condition to the cells selected in the
	construction view: "Assign" to every selected cell (initial and field conditions); for
	contact conditions "Assign from left", "right", "bottom" and "top" to that side of the
	selection, each enabled only when the whole side lies between material cells.

	A condition that nothing refers to is shown in grey italics: no assignment of the type names
	it, and for a contact condition no boundary condition either. Every change goes through an
	edit command; the list keeps no data of its own and rebuilds its table when the project
	handler announces a change that concerns it. Choosing a row highlights its assignments in the
	construction view.
*/
class HyrConditionListWidget : public QWidget {
	Q_OBJECT
public:
	/*! 'assignmentType' is the HYGRION::Assignment::type_t of the conditions: 2, 3 or 4. The view
		supplies the cell selection; it is not owned.
	*/
	HyrConditionListWidget(QWidget * parent, int assignmentType, HyrConstructionGraphicsView * constructionView);
	~HyrConditionListWidget() override;

	/*! The assignment type given at construction. */
	int assignmentType() const { return m_assignmentType; }

	/*! Shows the assignments table below the splitter (sizes 60 % and 40 % of the list's height)
		or hides it; the toggle action follows without running its slot.
	*/
	void setAssignmentWindowVisible(bool visible);
	/*! True while the assignments table is given room below the splitter. */
	bool isAssignmentWindowVisible() const;

public slots:
	/*! Selects the first row showing that name and opens it for editing; a name that no row
		shows does nothing.
	*/
	void editDefinition(QString definitionName);
	/*! Renews the assignments table on every notice, and the condition table for the codes that
		concern it.
	*/
	void onModified(int modificationType, void * data);
	/*! The construction view's selection changed: renews the assign actions. */
	void onSelectionChanged(QRect);
	/*! The construction view's selection was cleared: renews the assign actions. */
	void onSelectionCleared();

private slots:
	/*! Edit, Duplicate and Remove follow the current row; its assignments are highlighted. */
	void onTableCurrentCellChanged(int, int, int, int);
	void on_actionAdd_triggered();
	void on_actionRemove_triggered();
	void on_actionEdit_triggered();
	void on_actionDuplicate_triggered();
	/*! One of the assign actions, told apart by the sender. */
	void onAssignTriggered();
	void on_tableWidget_cellDoubleClicked(int row, int column);
	/*! A click on the current row renews the highlight. */
	void on_tableWidget_clicked(QModelIndex index);
	void on_actionToggleAssignmentWindow_triggered();

private:
	/*! Fills the table from the conditions; keeps the current row where it can. */
	void updateTable(const std::vector<HYGRION::InitialCond> & conditions);
	void updateTable(const std::vector<HYGRION::FieldCond> & conditions);
	void updateTable(const std::vector<HYGRION::ContactCond> & conditions);
	/*! The rows of the table, then the row actions and the assign actions. */
	template <typename T>
	void fillTable(const std::vector<T> & conditions);
	/*! Grey italics for the conditions that nothing refers to. */
	void markUsage();
	/*! Enables the assign actions for the current row and the view's selection. */
	void updateAssignActions();
	void setRowActionsEnabled(bool enabled);

	/*! Add and Duplicate: opens 'cond' in the dialog and, when accepted, pushes the add command and
		selects its row.
	*/
	template <typename T>
	void addCondition(T cond);
	/*! Edit of the condition at 'row'. */
	template <typename T>
	void editCondition(const std::vector<T> & conditions, int row);

	/*! The dialogs, created on first use. */
	bool runDialog(HYGRION::InitialCond & cond, int index);
	bool runDialog(HYGRION::FieldCond & cond, int index);
	bool runDialog(HYGRION::ContactCond & cond, int index);

	/*! The form; owned. */
	Ui::HyrConditionListWidget *		m_ui;
	/*! HYGRION::Assignment::type_t of the conditions (2, 3 or 4). */
	int									m_assignmentType;
	/*! The construction view; not owned. */
	HyrConstructionGraphicsView *		m_constructionView;
	/*! The dialog of the list's kind; null until first used, then reused. */
	HyrContactConditionEditDialog *		m_contactCondEditDialog = nullptr;
	HyrInitialConditionEditDialog *		m_initialCondEditDialog = nullptr;
	HyrFieldConditionEditDialog *		m_fieldCondEditDialog = nullptr;
};

#endif // HyrConditionListWidgetH
