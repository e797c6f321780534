#ifndef HyrInitialConditionEditDialogH
#define HyrInitialConditionEditDialogH

#include <HYGRION_InitialCond.h>

#include "HyrBasicEditDialog.h"
#include "HyrInputSnapshot.h"

namespace Ui {
class HyrInitialConditionEditDialog;
}

/*! The editor of one initial condition: name, type, the initial value in the type's unit and,
	for the solution types, the molality of the solution or, for the salt mass, the salt's name.

	The owner (the dock list of the initial conditions) creates the dialog once and calls edit()
	for each condition; the dialog never changes the project, the owner pushes the undo command
	after an accepted edit.

	Round trip: edit() notes what every input showed after filling. A condition with a type that
	is accepted without any change is stored exactly as it was handed in. Otherwise, as long as
	the type stays, an unchanged value keeps its number and unit and an unchanged reference its
	text byte for byte; changed inputs are read in the type's unit. A molality that the user typed
	is stored as the number with the fewest digits that read back to it.
*/
class HyrInitialConditionEditDialog : public HyrBasicEditDialog {
	Q_OBJECT
public:
	explicit HyrInitialConditionEditDialog(QWidget * parent);
	~HyrInitialConditionEditDialog() override;

	/*! Fills the dialog from 'ic', runs it modally and, when accepted, overwrites 'ic' with the
		input and returns true; returns false and leaves 'ic' as it was when cancelled. 'index' is
		the position of the condition in the project's list of initial conditions (-1 for a
		condition not in the list); it only exempts the condition from the name check.
	*/
	bool edit(HYGRION::InitialCond & ic, int index);

public slots:
	/*! Checks the input; closes the dialog with acceptance only when every check passes. */
	void accept() override;

private slots:
	/*! Shows the unit of the type and enables the reference row for the types that have one. */
	void on_comboBoxType_currentIndexChanged(int index);

private:
	/*! Writes the input into 'ic' (see the class description). */
	void store(HYGRION::InitialCond & ic) const;

	/*! The form; owned. */
	Ui::HyrInitialConditionEditDialog *	m_ui;
	/*! The caller's condition during edit(); not owned. */
	HYGRION::InitialCond *				m_initialCond = nullptr;
	/*! Position of the condition in the project's list; -1 for a condition not in the list. */
	int									m_index = -1;
	/*! The condition as handed to edit(). */
	HYGRION::InitialCond				m_heldInitialCond;
	/*! What the inputs showed after edit() filled them. */
	HyrInputSnapshot					m_snapshot;
};

#endif // HyrInitialConditionEditDialogH
