#ifndef QtVela_ValueInputComboBoxH
#define QtVela_ValueInputComboBoxH

#include <string>

#include <QComboBox>

#include "QtVela_Export.h"
#include "QtVela_ValidatingInputBase.h"

namespace KOR {
class Parameter;
}

namespace QtVela {

/*! An editable combo box for one number: its list offers preset values, and any typed number
	is accepted as well. Owners fill the list with QComboBox's item functions, each item with a
	display text and its number as user data (Qt::UserRole); picking an item writes that number
	into the edit field (an item without a number, such as a typed number QComboBox added to the
	list, keeps its text). Return keeps the typed text. Typing is validated as in QtVela::ValidatingLineEdit (colours and tool
	tip); check() reports a bad entry in a message box.

	Numbers are shown in the application's default locale with six significant digits (the
	line edit uses the suite's number locale and fifteen). setEnabled() hides QWidget's and
	updates the colours. GUI thread only.
*/
class QTVELA_EXPORT ValueInputComboBox : public QComboBox, public ValidatingInputBase {
	Q_OBJECT
public:
	explicit ValueInputComboBox(QWidget * parent = nullptr);

	/*! Installs a validator (owned from now on); see ValidatingInputBase::setValidator(). */
	void setValidator(ValidatorBase * validator) { ValidatingInputBase::setValidator(validator); }
	/*! The installed validator (hides QComboBox's). */
	ValidatorBase * validator() const { return ValidatingInputBase::validator(); }

	/*! Reads the current text as a number, as ValidatingLineEdit::isValidNumber(). */
	bool isValidNumber(double & number) const;
	/*! The current text is a number in the range, or blank while empty entries are allowed. */
	bool isValid() const;
	/*! The current text as a number (suite's number locale or C form), 0 when it is none; the
		range and the integer switch are not consulted.
	*/
	double value() const;

	/*! Shows the number (formatter, or the number format in the default locale, automatic with
		six significant digits). While disabled or read-only the base part's value becomes the
		exact number.
	*/
	void setValue(double value);
	/*! Shows the parameter's value in the unit of that name; an unset parameter shows the
		default value, a unit that is unknown or of another quantity the value in the
		parameter's base unit. Never throws.
	*/
	void setFromParameter(const KOR::Parameter & parameter, const std::string & unitName, double defaultValue);

	/*! Checks the current text against the given range (not the stored one). A number outside
		it shows the message, a text that is no number "A valid numeric number is needed.", in a
		critical box "Input error"; the box is modal, then the combo box takes the focus and the
		result is false. A disabled combo box passes.
	*/
	bool check(double minimum, double maximum, bool minimumInclusive, bool maximumInclusive,
			   const QString & errorMessage);

	/*! Enables or disables the combo box and updates its colours. */
	void setEnabled(bool enabled);

signals:
	/*! The line edit reported a finished edit and the entry is valid. */
	void editingFinishedSuccessfully();

protected:
	/*! Notes Return and Enter, so that the activation they cause keeps the typed text. */
	bool eventFilter(QObject * watched, QEvent * event) override;

private slots:
	/*! Shows the text without the combo box's text signals and updates the colours. */
	void setCurrentText(const QString & text);
	void onEditingFinished();
	void onCurrentTextChanged(const QString & text);
	void onActivated(int index);

private:
	/*! Background colour and tool tip for the current state and text. */
	void updateAppearance();
	/*! Shows critical box "Input error" with the text, then takes the focus. */
	void reportInputError(const QString & text);

	/*! Return or Enter is being handled: the activation it causes is ignored. */
	bool m_enterPressed = false;
};

} // namespace QtVela

#endif // QtVela_ValueInputComboBoxH
