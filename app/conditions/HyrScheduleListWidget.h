#ifndef HyrScheduleListWidgetH
#define HyrScheduleListWidgetH

#include <QWidget>

namespace Ui {
class HyrScheduleListWidget;
}

class HyrScheduleEditDialog;

namespace HYGRION {
class Schedule;
}

/*! The dock list of the project's schedules: one row per schedule, in list order, with Add,
	Edit, Duplicate and Remove (also the Delete key while the table has the focus, and a double
	click to edit).

	Schedules that no boundary condition and no field condition names are shown in grey
	italics. Every change goes through an edit command; the list itself is rebuilt when the
	project handler announces a change of the schedules, the boundary or field conditions, or a
	new project.
*/
class HyrScheduleListWidget : public QWidget {
	Q_OBJECT
public:
	explicit HyrScheduleListWidget(QWidget * parent);
	~HyrScheduleListWidget() override;

public slots:
	/*! Rebuilds the table for the modification codes that concern it. */
	void onModified(int modificationType, void * data);

private slots:
	/*! Edit, Duplicate and Remove follow the current row. */
	void onTableCurrentCellChanged(int, int, int, int);
	void on_actionAdd_triggered();
	void on_actionEdit_triggered();
	void on_actionDuplicate_triggered();
	void on_actionRemove_triggered();
	void on_tableWidget_cellDoubleClicked(int row, int column);

private:
	/*! Fills the table from the project; keeps the current row where it can. */
	void rebuild();
	void setRowActionsEnabled(bool enabled);
	/*! The dialog, created on first use. */
	HyrScheduleEditDialog * editDialog();
	/*! Pushes the add command for an accepted new schedule and selects its row. */
	void addSchedule(const HYGRION::Schedule & schedule);

	/*! The form. */
	Ui::HyrScheduleListWidget *		m_ui;
	/*! The interval dialog; null until first used, then reused. */
	HyrScheduleEditDialog *			m_scheduleEditDialog = nullptr;
};

#endif // HyrScheduleListWidgetH
