#ifndef HyrCoordinateAssignmentSelectionDialogH
#define HyrCoordinateAssignmentSelectionDialogH

#include <QDialog>

namespace HYGRION {
class Assignment;
}

namespace Ui {
	class HyrCoordinateAssignmentSelectionDialog;
}

/*! Asks whether an output assigned to one single grid element stays bound to that element or is
	bound to a point (x, y), offering the element's centre. The output list keeps the dialog, so
	the choice of one use is preselected at the next.
*/
class HyrCoordinateAssignmentSelectionDialog : public QDialog {
	Q_OBJECT
public:
	explicit HyrCoordinateAssignmentSelectionDialog(QWidget * parent);
	~HyrCoordinateAssignmentSelectionDialog() override;

	/*! Shows the centre of element (iIdx, jIdx) of the project's grid and runs the dialog. False
		when cancelled (the assignment unchanged). True when accepted: with coordinates chosen the
		assignment becomes a coordinate assignment at the typed point (z 0), its type, reference and
		range unchanged; with the element chosen it stays as it is. The indices must lie inside the
		grid and the assignment's location must be Element.
	*/
	bool select(unsigned int iIdx, unsigned int jIdx, HYGRION::Assignment & sel);

public slots:
	/*! With coordinates chosen, refuses an empty, non-numeric, non-finite or negative x (then y)
		with "Grid coordinate is invalid.", focusing and selecting the field; a point beyond the
		grid is accepted.
	*/
	void accept() override;

private slots:
	/*! The coordinate fields are enabled while coordinates are chosen. */
	void on_radioButtonElement_toggled(bool checked);

private:
	/*! The Designer form. Owned. */
	Ui::HyrCoordinateAssignmentSelectionDialog *	m_ui;
};

#endif // HyrCoordinateAssignmentSelectionDialogH
