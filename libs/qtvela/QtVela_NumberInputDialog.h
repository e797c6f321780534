#ifndef QtVela_NumberInputDialogH
#define QtVela_NumberInputDialogH

#include <QDialog>

#include "QtVela_Export.h"

namespace QtVela {

class DoubleSpinBox;

/*! A small dialog that asks for one number: a label, a QtVela::DoubleSpinBox (typed text read as
	every number input of the suite reads it) and OK and Cancel. OK and Return take only a text
	the box takes (QtVela::DoubleSpinBox: a number within the range, no more decimals than it
	has): while the box holds a refused text they are held back, the dialog stays open with the
	text and the note beside the box says why. At least as wide as its title needs
	(widenForTitle()), so that a window frame does not cut the title. GUI thread only.
*/
class QTVELA_EXPORT NumberInputDialog : public QDialog {
	Q_OBJECT
public:
	NumberInputDialog(QWidget * parent, const QString & title, const QString & label, double value, double minimum,
					  double maximum, int decimals, double step);

	/*! The spin box (named "spinBoxNumber"). */
	DoubleSpinBox * spinBox() const { return m_spinBox; }

	/*! Asks modally as QInputDialog::getDouble() does: the number of the box when the user
		accepted, 'value' when the dialog was cancelled; 'ok' (may be null) tells which.
	*/
	static double getDouble(QWidget * parent, const QString & title, const QString & label, double value,
							double minimum, double maximum, int decimals, bool * ok, double step);

	/*! Closes the dialog accepted, unless the box holds a refused text. */
	void accept() override;

private:
	DoubleSpinBox *	m_spinBox = nullptr;
};


/*! Makes the top-level widget at least as wide as its window title needs in the application's
	font, with room for a window frame's icon and buttons (minimum width; never narrower than
	it was, never wider than the available screen).
*/
QTVELA_EXPORT void widenForTitle(QWidget * window);

} // namespace QtVela

#endif // QtVela_NumberInputDialogH
