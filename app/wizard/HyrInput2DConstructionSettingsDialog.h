#ifndef HyrInput2DConstructionSettingsDialogH
#define HyrInput2DConstructionSettingsDialogH

#include <QDialog>

namespace Ui {
	class HyrInput2DConstructionSettingsDialog;
}

namespace QtVela {
	class ValidatingLineEdit;
}

/*! The "Settings" dialog of the 2D construction input: area width and height, snap distance and
	auto-grid merge tolerance, all in m. It only shows and validates the values. Ok and Return
	close it only while every input holds a valid number: otherwise the dialog stays open with
	every text as typed, and the note beside the first invalid input says why. The caller takes
	the values when the dialog was accepted (isValid() then holds).
*/
class HyrInput2DConstructionSettingsDialog : public QDialog {
	Q_OBJECT
public:
	/*! Shows the four values in the inputs. */
	HyrInput2DConstructionSettingsDialog(QWidget * parent, double width, double height,
										 double snapDistance, double autoGridMergeTolerance);
	~HyrInput2DConstructionSettingsDialog() override;

	/*! The current value of each input (the last valid one; read after isValid()). */
	double width() const;
	double height() const;
	double snapDistance() const;
	double autoGridMergeTolerance() const;

	/*! All four inputs hold valid numbers (not finite ones are never valid). */
	bool isValid() const;

	/*! Closes the dialog accepted, unless an input holds an invalid text. */
	void accept() override;

	/*! The construction area's sizes (width and height, m) as its number boxes hold them: the
		dialog refuses a size they would cut to their range or decimals.
	*/
	static constexpr double	AREA_MINIMUM = 0.1;
	static constexpr double	AREA_MAXIMUM = 1000;
	static constexpr int	AREA_DECIMALS = 2;

	/*! The inputs, in the order width, height, snap distance, merge tolerance (for tests). */
	QtVela::ValidatingLineEdit * edit(int row) const { return m_edits[row]; }

private:
	Ui::HyrInput2DConstructionSettingsDialog *	m_ui;
	/*! Width, height, snap distance, merge tolerance. */
	QtVela::ValidatingLineEdit *				m_edits[4];
};

#endif // HyrInput2DConstructionSettingsDialogH
