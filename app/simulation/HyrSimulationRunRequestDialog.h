#ifndef HyrSimulationRunRequestDialogH
#define HyrSimulationRunRequestDialogH

#include <QDialog>

namespace Ui {
	class HyrSimulationRunRequestDialog;
}

/*! Asks how to start a simulation whose result directory exists already: from the beginning,
	with or without clearing the result directory first, or continued from the last output time
	point.

	The simulation start page creates it on first use and keeps it, so the check box keeps its
	state while the program runs; the state is also kept in the settings property
	"ClearResultDirBeforeStart" (written whenever the box is toggled). GUI thread only.
*/
class HyrSimulationRunRequestDialog : public QDialog {
	Q_OBJECT
public:
	/*! The answers of request(). */
	enum Answer {
		/*! Start from the beginning after clearing the result directory. */
		START_CLEAR = 0,
		/*! Continue from the last output time point. */
		CONTINUE = 1,
		/*! Start from the beginning, keeping the result directory. */
		START_KEEP = 2,
		/*! Cancelled (Cancel, Escape or the window's close button). */
		CANCELLED = 3
	};

	/*! The check box takes the stored "ClearResultDirBeforeStart" when the setting holds a
		value, otherwise it is unchecked.
	*/
	explicit HyrSimulationRunRequestDialog(QWidget * parent);
	~HyrSimulationRunRequestDialog() override;

	/*! Runs the dialog modally; returns the answer (0, 1, 2), or 3 unless it was accepted. */
	int request();
	/*! What the dialog offers for continuing, until the next call: 'offered' enables the
		continue button and its text; 'note' (empty: none) is shown below them: why the run
		cannot be continued, or what it continues from. Continuing is offered when nothing is
		set.
	*/
	void setContinueChoice(bool offered, const QString & note);

private slots:
	/*! Answer 0 with the clear check box checked, otherwise 2; accepts. */
	void on_pushButtonStart_clicked();
	/*! Answer 1 (the check box does not matter); accepts. */
	void on_pushButtonContinue_clicked();
	/*! Stores the new state as "ClearResultDirBeforeStart". */
	void on_checkBoxClearResultDir_toggled(bool checked);

private:
	/*! The Designer form. Owned. */
	Ui::HyrSimulationRunRequestDialog *	m_ui;
	/*! The answer of the current request. */
	int									m_answer;
};

#endif // HyrSimulationRunRequestDialogH
