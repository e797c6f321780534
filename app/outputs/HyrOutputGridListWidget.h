#ifndef HyrOutputGridListWidgetH
#define HyrOutputGridListWidgetH

#include <QWidget>

namespace Ui {
class HyrOutputGridListWidget;
}

class HyrScheduleEditDialog;

namespace HYGRION {
class OutputGrid;
}

/*! The dock list of the project's output grids: one row per grid, in list order, with Add,
	Edit, Duplicate and Remove (also the Delete key while the table has the focus, and a double
	click to edit) through the interval dialog and edit commands.

	Grids that no output definition names are shown in grey italics. The list never changes the
	project itself and is rebuilt when the project handler announces a change of the grids, a
	modified or removed output definition, or a new project.
*/
class HyrOutputGridListWidget : public QWidget {
	Q_OBJECT
public:
	explicit HyrOutputGridListWidget(QWidget * parent);
	~HyrOutputGridListWidget() override;

public slots:
	/*! Rebuilds the table for the modification codes that concern it. */
	void onModified(int modificationType, void * data);

private slots:
	/*! Edit, Duplicate and Remove follow the current row. */
	void onTableCurrentCellChanged(int, int, int, int);
	void on_actionAdd_triggered();
	void on_actionRemove_triggered();
	void on_actionEdit_triggered();
	void on_actionDuplicate_triggered();
	void on_tableWidget_cellDoubleClicked(int row, int column);
	void on_actionHelp_triggered();

private:
	/*! Fills the table from the project; keeps the current row where it can. */
	void rebuild();
	void setRowActionsEnabled(bool enabled);
	/*! The dialog, created on first use. */
	HyrScheduleEditDialog * editDialog();
	/*! The project's grid at 'row'; throws KOR::Exception "Output grid index %1 out of range."
		with 'functionId' for a row outside the list.
	*/
	const HYGRION::OutputGrid & currentGrid(int row, const char * functionId) const;
	/*! Lets the user edit the new grid; on acceptance pushes the add command and selects its row. */
	void addGrid(HYGRION::OutputGrid & grid);

	/*! The form. */
	Ui::HyrOutputGridListWidget *	m_ui;
	/*! The interval dialog; null until first used, then reused. */
	HyrScheduleEditDialog *			m_scheduleEditDialog = nullptr;
};

#endif // HyrOutputGridListWidgetH
