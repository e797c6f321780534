#ifndef HyrInterfaceListWidgetH
#define HyrInterfaceListWidgetH

#include <QPixmap>
#include <QString>
#include <QWidget>

class QModelIndex;
class QPainter;
class QColor;

class HyrConstructionGraphicsView;
class HyrInterfaceEditDialog;

namespace HYGRION {
class Interface;
}

namespace Ui {
class HyrInterfaceListWidget;
}

/*! The dock list of the project's interfaces (surfaces and boundaries): one row per interface,
	in list order, with the strip of the boundary-condition types it provides in column 0 and its
	name in column 1 (grey italics for an interface that no assignment names). Add, Edit,
	Duplicate and Remove work on the current row (Delete while the focus is in the list, a
	double click edits); the four assign actions give the current interface to one outer side of
	the cells selected in the construction view, enabled only for a side whose every cell holds a
	material with no material cell beyond it. The assignments of the current interface are
	highlighted in the construction view and listed in the assignment table below.

	The list changes the project only through edit commands and rebuilds its table when the
	project handler announces a change of the assignments, the interfaces or the boundary
	conditions, or a new project. GUI thread only.
*/
class HyrInterfaceListWidget : public QWidget {
	Q_OBJECT
public:
	/*! The view (not owned) supplies the cell selection and its side states. The table stays
		empty until the first modification notice.
	*/
	HyrInterfaceListWidget(QWidget * parent, HyrConstructionGraphicsView * constructionView);
	~HyrInterfaceListWidget() override;

	/*! Shows (60 % of the list's height) or hides the assignment table. */
	void setAssignmentWindowVisible(bool visible);

public slots:
	/*! Selects the first row of that name and edits it; nothing happens for an unknown name. */
	void editDefinition(const QString & definitionName);
	/*! The assignment table follows every notice; the interface table is rebuilt for the
		codes that concern it.
	*/
	void onModified(int modificationType, void * data);
	void onSelectionChanged(const QRect &);
	void onSelectionCleared();

private slots:
	/*! The row actions, the highlight and the assign actions follow the current row. */
	void onTableCurrentCellChanged(int, int, int, int);
	void on_actionAdd_triggered();
	void on_actionRemove_triggered();
	void on_actionEdit_triggered();
	void on_actionDuplicate_triggered();
	/*! One of the four assign actions. */
	void onAssignTriggered();
	void on_tableWidget_cellDoubleClicked(int row, int column);
	void on_tableWidget_clicked(const QModelIndex & index);
	void on_actionToggleAssignmentWindow_triggered();

private:
	/*! Refills the table from the project, keeping the current row where it can. */
	void rebuildTable();
	void setRowActionsEnabled(bool enabled);
	/*! Enables each assign action whose side of the view's selection is an outer material side. */
	void updateAssignActions();
	/*! The dialog, created on first use. */
	HyrInterfaceEditDialog * editDialog();
	/*! Pushes the add command for an accepted new interface and makes its row current. */
	void addInterface(const HYGRION::Interface & iface);
	/*! The interface of the current row; throws KOR::Exception "Interface condition index %1
		out of range." with the given function id when the row is no index of the list.
	*/
	const HYGRION::Interface & currentInterface(const char * functionId) const;

	/*! The strip of the interface's boundary-condition types, as wide as column 0 and as high
		as a row; a null pixmap with 'problem' set when a referenced boundary condition is missing.
	*/
	QPixmap conditionStripPixmap(const HYGRION::Interface & iface, QString & problem) const;
	/*! One bar of the strip, six pixels wide at the slot. */
	static void drawConditionBar(QPainter & painter, int slot, int height, const QColor & color);

	/*! The form. */
	Ui::HyrInterfaceListWidget *	m_ui;
	/*! Source of the selection (not owned). */
	HyrConstructionGraphicsView *	m_constructionView;
	/*! The interface dialog; null until first used, then reused. */
	HyrInterfaceEditDialog *		m_editDialog = nullptr;
};

#endif // HyrInterfaceListWidgetH
