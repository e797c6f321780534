#ifndef HyrBoundaryConditionEditDialogH
#define HyrBoundaryConditionEditDialogH

#include <map>
#include <utility>

#include <QDialog>
#include <QString>

#include <HYGRION_BoundaryCond.h>

namespace Ui {
class HyrBoundaryConditionEditDialog;
}

class QScrollArea;

class HyrBoundaryConditionAbstractWidget;
class HyrScheduleEditDialog;

/*! The dialog in which one boundary condition is edited: name, type, kind, schedule and the
	page of the type and kind (one page per type, and pages of their own for the pipe collector
	and the ASHRAE 160 rain model).

	Callers create the dialog once, hand a copy of the condition and its position in the
	project's boundary-condition list (-1 for a condition not in the list) to edit() and, when
	it returns true, push their own undo command. The dialog never changes the project's
	boundary conditions; its schedule button pushes the creation or change of a schedule at once
	as an undo step of its own, whether or not the dialog is accepted afterwards.

	On acceptance the condition is rebuilt from what the dialog shows: a default condition with
	name, type and kind, and whatever the current page stores (an input the user did not touch
	writes back what the condition held for it). Two exceptions keep a condition's own data:
	- when the user changed nothing (name, type, kind, schedule text, every input of the shown
	  page), the condition of a set type stays exactly as handed in, including what the shown
	  page does not edit;
	- a kind that the type does not offer (no entry of the kind list is current) stays as held
	  while the user leaves the type and kind alone.

	The kind last chosen for each type is remembered from one edit to the next. GUI thread only;
	needs a project held by the project handler.
*/
class HyrBoundaryConditionEditDialog : public QDialog {
	Q_OBJECT
public:
	explicit HyrBoundaryConditionEditDialog(QWidget * parent);
	~HyrBoundaryConditionEditDialog() override;

	/*! Fills the dialog from 'bc', whose position in the project's boundary-condition list is
		'index' (-1: not in the list), and runs it modally. True when the user accepted; only
		then does 'bc' hold the edited condition.
	*/
	bool edit(HYGRION::BoundaryCond & bc, int index);

public slots:
	/*! Checks the name, the page's input and the schedule; closes the dialog with acceptance
		only when all pass. A refused input is reported in a message box "Input error" (or by
		the page) and the dialog stays open.
	*/
	void accept() override;

protected:
	/*! Follows the size the shown page asks for (fitPageArea()). */
	bool eventFilter(QObject * watched, QEvent * event) override;
	void showEvent(QShowEvent * event) override;

private slots:
	void on_comboBoxType_currentIndexChanged(int index);
	void on_comboBoxSchedule_editTextChanged(const QString & text);
	void on_comboBoxKind_currentIndexChanged(int index);
	void on_pushButtonEditSchedule_clicked();

private:
	/*! The page shown for the type and kind. */
	HyrBoundaryConditionAbstractWidget * pageWidget(int type, int kind) const;
	/*! The kind of the current entry of the kind list; 0 when there is none. */
	int currentKind() const;
	/*! Empties the schedule list and adds the no-schedule entry and the project's schedules. */
	void fillScheduleList();
	/*! Refills the schedule list from the project and selects the entry 'scheduleName'
		(the first entry when there is none).
	*/
	void updateScheduleComboBox(const QString & scheduleName);
	/*! The index of the schedule named 'name' in the project's list; -1 when there is none. */
	static int scheduleIndex(const QString & name);
	/*! True when name, type, kind, schedule text and every input of the shown page are as
		edit() filled them, for a condition of a set type.
	*/
	bool unchangedByUser() const;
	/*! Gives the area of the pages the least height of the pages, as far as the screen leaves
		room below the group of the condition's name and kind and above the buttons (the area scrolls the rest), and the
		pages' least width.
	*/
	void fitPageArea();

	Ui::HyrBoundaryConditionEditDialog *			m_ui;
	/*! Holds the stacked pages and scrolls them up and down. */
	QScrollArea *									m_pageArea = nullptr;
	/*! Position of the condition under edit in the project's list; -1 when it is not in it. */
	int												m_index = -1;
	/*! For each type the kind last chosen for it. */
	std::map<int, int>								m_kindByType;
	/*! The page of each type. */
	HyrBoundaryConditionAbstractWidget *			m_pages[HYGRION::BoundaryCond::NUM_BC];
	/*! Pages of their own for (type, kind) pairs. */
	std::map<std::pair<int, int>, HyrBoundaryConditionAbstractWidget *>	m_kindPages;
	/*! Created on the first use of the schedule button. */
	HyrScheduleEditDialog *							m_scheduleEditDialog = nullptr;

	/*! The condition handed to edit(). */
	HYGRION::BoundaryCond							m_heldBC;
	/*! The position of the kind list and the schedule text right after filling. */
	int												m_filledKindIndex = -1;
	QString											m_filledScheduleText;
};

#endif // HyrBoundaryConditionEditDialogH
