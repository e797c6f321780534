#ifndef HyrDiscDialogH
#define HyrDiscDialogH

#include <vector>

#include <QDialog>

#include <HYGRION_Assignment.h>
#include <HYGRION_Disc.h>
#include <HYGRION_Range.h>

namespace Ui {
	class HyrDiscDialog;
}

class QCheckBox;
class QWidget;

/*! The dialog in which the user chooses how the construction grid is subdivided: either the
	selected columns or rows (manual mode: a variable grid refined towards one or both ends, or
	equal elements), or the whole grid in the chosen directions (automatic mode).

	The dialog never changes the project. After every input change discretize() computes a
	candidate grid from the project's grid, shows its statistics and a line preview and keeps
	it in m_disc, m_assignments and m_newRange. The caller applies the candidate after edit()
	returned Accepted, and in the slot connected to discretizationApplied() (Apply), after
	which the dialog goes on from the applied grid.

	The construction editor keeps one instance and calls edit() for each use; the inputs other
	than mode, direction, range, side labels, element count and distance keep their values.
*/
class HyrDiscDialog : public QDialog {
	Q_OBJECT
public:
	explicit HyrDiscDialog(QWidget * parent);
	~HyrDiscDialog() override;

	/*! Prepares and runs the dialog modally; returns the dialog's result (1 Accepted).
		'autoDisc' true: automatic generation of 'range' (the whole grid; 'direction' is not
		used); false: manual discretisation of the columns (direction 1) or rows (2) of 'range'.
	*/
	int edit(bool autoDisc, int direction, const HYGRION::Range & range);

	/*! Recomputes candidate, statistics and preview from the project's grid; does nothing but
		show the reason in the error label when the input check fails.
	*/
	void discretize();

	/*! Checks the inputs; reports the first problem in the error label ('inLabel') or in a
		message box that then focuses the field. False for an empty range, without a report.
	*/
	bool checkInput(bool inLabel);

	/*! Direction flags (HYGRION::Disc::direction_t) of the current run. */
	int directions() const;

	/*! Width of the range's columns (m_direction 1) or height of its rows (2) in the project's
		grid, in m; 0 for an empty range.
	*/
	double selectedDistance() const;

	/*! Sum of the steps first to last (inclusive), added in index order; steps beyond the list
		count as 0.
	*/
	static double stepSum(const std::vector<double> & steps, unsigned int first, unsigned int last);

	/*! Closes with Accepted only when the input check with message boxes passes. */
	void accept() override;

	/*! Automatic grid generation (true) or manual discretisation of m_range (false). */
	bool								m_autoDisc;
	/*! Manual mode: 1 columns, 2 rows. */
	int									m_direction;
	/*! The range handed to edit() (after Apply: the applied elements), indices of the project grid. */
	HYGRION::Range						m_range;
	/*! Candidate grid of the last run. */
	HYGRION::Disc						m_disc;
	/*! Candidate assignments that belong to m_disc. */
	std::vector<HYGRION::Assignment>	m_assignments;
	/*! The elements of m_disc that replace m_range. */
	HYGRION::Range						m_newRange;

signals:
	/*! Apply with valid input: the candidate is to be applied now. */
	void discretizationApplied();

private slots:
	void on_checkBoxXDir_clicked();
	void on_checkBoxYDir_clicked();
	void on_checkBoxZDir_clicked();
	void on_checkBoxLeft_clicked();
	void on_checkBoxRight_clicked();
	void on_radioButtonVariable_toggled(bool checked);
	void on_horizontalSliderDetail_valueChanged(int value);
	void on_lineEditDetail_editingFinished();
	void on_lineEditMinWidth_editingFinished();
	void on_lineEditMaxWidth_editingFinished();
	void on_checkBoxAnalyticalStretchFunction_clicked();
	void on_spinBoxEquiElementCount_valueChanged(int count);
	void on_lineEditEquiElementSize_editingFinished();
	void onDiscretizationApplied();

private:
	/*! Checks 'other' when the user unchecked the last box of its group ('noneChecked'), then
		recomputes.
	*/
	void keepOneChecked(bool noneChecked, QCheckBox * other);
	/*! Copies the project's grid and assignments into the candidate, m_newRange = m_range. */
	void resetCandidate();
	/*! True when a variable grid of the current directions needs more steps than the candidate
		may have in one direction: at least the extent divided by 'maximum' (the largest step).
		Checked before the step lists are built, whose length such a maximum would not limit.
	*/
	bool variableStepsExceedLimit(double maximum) const;
	/*! Shows the message in the error label or in a message box (then focuses 'field'). */
	void reportInvalid(bool inLabel, const QString & message, QWidget * field);
	/*! Statistics fields and preview for the candidate; 'grid' is its assignment grid. */
	void updateStatistics(const KOR::matrix_3d<HYGRION::Disc::AssignmentInfo> & grid);

	/*! The form. Owned. */
	Ui::HyrDiscDialog *		m_ui;
};

#endif // HyrDiscDialogH
