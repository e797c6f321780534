#ifndef HyrOutputListWidgetH
#define HyrOutputListWidgetH

#include <QModelIndex>
#include <QRect>
#include <QWidget>

namespace Ui {
class HyrOutputListWidget;
}

class HyrConstructionGraphicsView;
class HyrCoordinateAssignmentSelectionDialog;
class HyrOutputEditDialog;

namespace HYGRION {
class OutputFile;
}

/*! The dock list of the project's output definitions: one row per output, in list order, with a
	colour swatch of its quantity and its name (an information table as tool tip). Outputs are
	added, edited, duplicated and removed through the output dialog and edit commands, and
	assigned to the cells or to one side of the construction view's selection; which assignments
	are offered follows the type of the output's quantity and the kinds of the selection's sides.
	The embedded assignment table lists the output assignments; the assignments of the current
	output are highlighted in the construction view. The table is at least 180 pixels wide: any
	wider and the main window with its docks no longer fits a screen 1280 pixels wide.

	Outputs that no assignment names are shown in grey italics. The list never changes the project
	itself and is rebuilt when the project handler announces a change of the assignments or of
	the outputs, or a new project.
*/
class HyrOutputListWidget : public QWidget {
	Q_OBJECT
public:
	/*! 'constructionView' is the view whose selection the assign actions use (not owned). */
	HyrOutputListWidget(QWidget * parent, HyrConstructionGraphicsView * constructionView);
	~HyrOutputListWidget() override;

	/*! Shows the assignment table below the list (60 % and 40 % of the height) or hides it. */
	void setAssignmentWindowVisible(bool visible);

public slots:
	/*! Selects the first row showing that name and edits it; nothing when no row does. */
	void editDefinition(QString definitionName);
	/*! Re-reads the assignment table always, rebuilds the list for the codes that concern it. */
	void onModified(int modificationType, void * data);
	/*! As onSelectionCleared(). */
	void onSelectionChanged(QRect);
	/*! Enables the assign actions that the current output and the view's selection allow. */
	void onSelectionCleared();
	/*! Row actions, highlight of the current output's assignments and the assign actions. */
	void onTableCurrentCellChanged(int, int, int, int);

private slots:
	void on_actionAdd_triggered();
	void on_actionRemove_triggered();
	void on_actionEdit_triggered();
	void on_actionDuplicate_triggered();
	/*! The slot of all five assign actions: appends one assignment of the current output. */
	void onAssignTriggered();
	void on_tableWidget_cellDoubleClicked(int row, int column);
	void on_tableWidget_clicked(QModelIndex index);
	void on_actionToggleAssignmentWindow_triggered();
	void on_actionHelp_triggered();

private:
	/*! Fills the table from the project; keeps the current row where it can. */
	void rebuild();
	void setRowActionsEnabled(bool enabled);
	void setAssignActionsEnabled(bool enabled);
	/*! The dialog, created on first use. */
	HyrOutputEditDialog * editDialog();
	/*! The project's output at 'row'; throws KOR::Exception "Output index %1 out of range."
		with 'functionId' for a row outside the list.
	*/
	const HYGRION::OutputFile & currentOutput(int row, const char * functionId) const;
	/*! Lets the user edit the new output; on acceptance pushes the add command and selects its row. */
	void addOutput(HYGRION::OutputFile & output);

	/*! The form. */
	Ui::HyrOutputListWidget *					m_ui;
	/*! The construction view; not owned. */
	HyrConstructionGraphicsView *				m_constructionView;
	/*! The output dialog; null until first used, then reused. */
	HyrOutputEditDialog *						m_outputEditDialog = nullptr;
	/*! Element or coordinate for a single cell; null until first used, then reused. */
	HyrCoordinateAssignmentSelectionDialog *	m_coordinateDialog = nullptr;
};

#endif // HyrOutputListWidgetH
