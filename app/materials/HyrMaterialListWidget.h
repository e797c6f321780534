#ifndef HyrMaterialListWidgetH
#define HyrMaterialListWidgetH

#include <string>
#include <vector>

#include <QHash>
#include <QRect>
#include <QString>
#include <QWidget>

#include "HyrMaterialNames.h"
#include "HyrMaterialStatus.h"

namespace Ui {
	class HyrMaterialListWidget;
}

namespace HYGRION {
	class MaterialReference;
}

class HyrConstructionGraphicsView;
class HyrMaterialReferenceEditDialog;

/*! The dock list of the project's material references: one row per reference, in list order,
	with its colour in column 0 and its ID name in column 1, in the program's language where it is
	the material's name (HyrMaterialNames; the row is the reference index of the edit commands). The tool bar imports database materials, adds, edits, duplicates and removes
	references, assigns the current material to the cells selected in the construction view,
	replaces one material by another in all assignments, exports the materials' base parameters
	to the clipboard and simplifies the assignments; the assignment table below the list can be
	shown or hidden, and names the materials as the list does (name and tool tip).

	Unused materials are shown in grey italics; the statuses of the last project check
	(setMaterialStatuses()) add struck-out names, icons and tool-tip messages for deprecated and
	faulty materials, and survive every rebuild of the table.

	The list never changes the project itself: every change is an undo command, and the list
	rebuilds its table when the project handler announces a change of the assignments, the
	material references or a new project. GUI thread only.
*/
class HyrMaterialListWidget : public QWidget {
	Q_OBJECT
public:
	/*! The view (not owned) supplies the cell selection. The table stays empty until the first
		modification notice.
	*/
	HyrMaterialListWidget(QWidget * parent, HyrConstructionGraphicsView * constructionView);
	~HyrMaterialListWidget() override;

	/*! Opens the material editor on the file of the first reference of that name; emits
		materialCheckRequested() when the material was saved. An unknown name does nothing.
	*/
	void editMaterial(const QString & materialName);

	/*! True while the assignment table has a height. */
	bool isAssignmentWindowVisible() const;
	/*! Shows the assignment table (60 % of the list's height to the list, 40 % to the table) or
		hides it, and sets the toggle action to match without its signal.
	*/
	void setAssignmentWindowVisible(bool visible);

	/*! The width at which the list shows every material name whole: the colour column, the
		widest name with its icon, the table's frame, a vertical scroll bar and the margins.
	*/
	int widthForWholeNames() const;

	/*! The statuses last set, by material reference name. */
	const QHash<QString, HyrMaterialStatus> & materialStatuses() const { return m_materialStatuses; }

	/*! The first name of 'name' and "<base> [2]", "<base> [3]", ... that no reference carries
		(compared exactly); 'name' unchanged for an empty list. The base is the name before its
		last '[' without the blanks in front of it.
	*/
	static std::string uniqueIdName(const std::string & name, const std::vector<HYGRION::MaterialReference> & refs);

signals:
	/*! A material file was changed and the materials are to be checked again. */
	void materialCheckRequested();

public slots:
	/*! The assignment table follows every notice; the material table is rebuilt for the codes
		of assignments, material references and a new project.
	*/
	void onModified(int modificationType, void * data);
	void onSelectionChanged(const QRect &);
	void onSelectionCleared();
	/*! Stores the statuses and shows them. */
	void setMaterialStatuses(QHash<QString, HyrMaterialStatus> statuses);

private slots:
	void on_actionImportMaterial_triggered();
	/*! The row actions, the highlight and Assign follow the current row. */
	void onMaterialTableCurrentCellChanged(int, int, int, int);
	void on_actionAdd_triggered();
	void on_actionRemove_triggered();
	void on_actionEdit_triggered();
	void on_actionDuplicate_triggered();
	/*! The current material to the cells selected in the construction view. */
	void on_actionAssign_triggered();
	void on_tableWidget_cellDoubleClicked(int row, int column);
	/*! Every assignment of the current material goes to another material chosen in a dialog. */
	void on_actionReplaceMaterial_triggered();
	void on_actionToggleAssignmentWindow_triggered();
	/*! Name and nine base parameters of every referenced material as a tab-separated table. */
	void on_actionExportMaterialListToClipboard_triggered();
	/*! Merges the assignment ranges of a 1D or 2D project into fewer ones. */
	void on_actionSimplifyAssignments_triggered();
	/*! Font, colour, icon and tool tip of every name from the stored statuses. */
	void updateMaterialStatusDisplay();

private:
	/*! Refills the table from the project, keeping the current row where it can. */
	void rebuildTable();
	/*! Duplicate, Remove, Edit and Replace material. */
	void setRowActionsEnabled(bool enabled);
	/*! Assign is enabled while a row is current and the view holds a selection. */
	void updateAssignAction();
	/*! Simplify assignments is disabled for a 3D grid, with a tool tip that says why. */
	void updateSimplifyAction();
	/*! The reference of the current row; throws KOR::Exception "Material reference index %1 out
		of range." with the given function id when the row is no index of the list.
	*/
	const HYGRION::MaterialReference & currentReference(const char * functionId) const;
	/*! Pushes the add command for an accepted new reference and makes the last row current. */
	void addReference(const HYGRION::MaterialReference & ref);

	/*! The form. Owned. */
	Ui::HyrMaterialListWidget *			m_ui;
	/*! Source of the selection (not owned). */
	HyrConstructionGraphicsView *		m_constructionView;
	/*! The reference dialog of Add, Edit and Duplicate; a child. */
	HyrMaterialReferenceEditDialog *	m_materialReferenceEditDialog;
	/*! Statuses of the last project check, by reference name. */
	QHash<QString, HyrMaterialStatus>	m_materialStatuses;
	/*! The names of the material files, read once per file version. */
	HyrMaterialNames					m_names;
};

#endif // HyrMaterialListWidgetH
