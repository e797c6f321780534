#ifndef QtVela_DoubleSpinBoxH
#define QtVela_DoubleSpinBoxH

#include <QDoubleSpinBox>

#include "QtVela_Export.h"

namespace QtVela {

/*! A spin box of a floating-point number that reads typed text as every number input of the
	suite does (QString2Double()): in the suite's number locale or in the C form, so that with a
	German locale "0,25" and "0.25" are both a quarter; a group separator is never guessed
	("1.000,5" is refused, where QDoubleSpinBox would take "0.25" for 25). Shown in the suite's
	number locale (QtVela::Locale, without group separators) with decimals() decimals.

	A text that reads as a number within the range is acceptable; one out of range, or one that
	may still become a number while it is typed (digits, signs, decimal signs and exponents
	only), is intermediate, so that the box keeps its last value when editing ends; any other
	text is refused as it is typed. GUI thread only.
*/
class QTVELA_EXPORT DoubleSpinBox : public QDoubleSpinBox {
	Q_OBJECT
public:
	explicit DoubleSpinBox(QWidget * parent = nullptr);

	QValidator::State validate(QString & text, int & pos) const override;
	/*! The number of the text (prefix, suffix and blanks around it aside); the current value when
		the text is none.
	*/
	double valueFromText(const QString & text) const override;
	/*! The value with decimals() decimals in QtVela::Locale. */
	QString textFromValue(double value) const override;
	/*! Leaves the text as it is: QDoubleSpinBox would drop group separators from it. */
	void fixup(QString & text) const override;

	/*! The number of a text of this box (prefix, suffix and blanks around it aside) as
		QString2Double() reads it; 'ok' (required) tells whether it is one.
	*/
	double numberOfText(const QString & text, bool * ok) const;

private:
	/*! The text without prefix, suffix and the blanks around the number. */
	QString coreText(const QString & text) const;
};

} // namespace QtVela

#endif // QtVela_DoubleSpinBoxH
