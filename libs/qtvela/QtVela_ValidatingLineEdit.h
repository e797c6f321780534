#ifndef QtVela_ValidatingLineEditH
#define QtVela_ValidatingLineEditH

#include <QLineEdit>

#include "QtVela_Export.h"
#include "QtVela_ValidatingInputBase.h"

class QTimer;

namespace KOR {
class Parameter;
class Unit;
}

namespace QtVela {

/*! The number input of the graphical programs. It reads its text in the suite's number locale
	(QtVela::Locale, the C form accepted as well), checks it against the range of
	QtVela::ValidatingInputBase and shows the result as background colour (QtVela::Style: edit
	field, error, read-only; the default palette when disabled), with the error text as tool tip
	of an invalid entry. No message box is ever shown while the user types.

	A finished edit (Return or focus left) with a valid entry is announced by
	editingFinishedSuccessfully(); Return followed at once by the focus change gives one signal,
	since a second notification within 100 ms is swallowed. With the delayed update switched on,
	delayedEditingFinishedSuccessfully() follows a valid entry once the user has stopped typing
	for the delay interval, or at once when the edit is finished before that.

	setEnabled() and setReadOnly() hide QLineEdit's and also update the colours; call them on
	this type. GUI thread only.
*/
/*! The width a line edit needs to show the text whole, as QLineEdit measures its size hint:
	text, text margins, the two pixels of inner margin on either side and the frame its style
	draws around it.
*/
QTVELA_EXPORT int lineEditWidthForText(const QLineEdit * edit, const QString & text);

class QTVELA_EXPORT ValidatingLineEdit : public QLineEdit, public ValidatingInputBase {
	Q_OBJECT
public:
	explicit ValidatingLineEdit(QWidget * parent = nullptr);

	/*! Installs a validator (owned from now on); see ValidatingInputBase::setValidator(). */
	void setValidator(ValidatorBase * validator);
	/*! The installed validator (hides QLineEdit's). */
	ValidatorBase * validator() const { return ValidatingInputBase::validator(); }

	/*! Switches the delayed update on or off; off stops a running delay. */
	void setDelayedUpdateEnabled(bool enabled);
	bool isDelayedUpdateEnabled() const { return m_delayedUpdate; }
	/*! Delay after the last keystroke in milliseconds, 250 initially; negative values become 0.
		A running delay keeps its old interval.
	*/
	void setDelayedUpdateInterval(int milliseconds);
	int delayedUpdateInterval() const { return m_delayedUpdateInterval; }

	/*! Reads the current text (not trimmed) as a number; 'number' receives it, 0 when the text
		is none (also for a number that is not finite).
	*/
	bool isValidNumber(double & number) const;
	/*! The current text is a number in the range (then value() is that number), or blank while
		empty entries are allowed. The read-only and disabled states do not matter here.
	*/
	bool isValid() const;
	/*! Why the current text is not valid, for the note that tells it: for a German "1.000" that
		it may mean a thousand or one (QtVela::Locale::groupedThousandsRefusal()); otherwise what
		the text is ("No number was typed.", "\"abc\" is not a number.") followed by the tool tip
		of an invalid entry (the validator's message or the error message of setup()), for a
		number outside the range that tool tip alone. Empty for a valid text.
	*/
	QString refusal() const;
	/*! When the edit is enabled, editable and holds a text that is not valid: its page comes to
		the front when it lies behind another (QtVela::bringPagesOfInputToFront()), the note beside
		it says why (QtVela::RefusalNote), the focus goes into it with its text selected, and the
		result is true. False (and nothing done) otherwise. Owners call it, or
		QtVela::holdBackRefusedInput(), before they take the entry (OK, "Next").
	*/
	bool holdBack();

	/*! Enables or disables the edit and updates its colours. */
	void setEnabled(bool enabled);
	/*! Sets the read-only state and updates the colours. */
	void setReadOnly(bool readOnly);
	/*! Whether a blank entry is valid, and the placeholder text shown while it is empty. */
	void setEmptyAllowed(bool allowed, const QString & placeholderText);

	/*! Shows the text without white space around it, without emitting QLineEdit's text signals,
		and updates the colours.
	*/
	void setText(const QString & text);
	/*! Shows the number: the formatter's text, or the number format of setFormat() in the suite's
		number locale (automatic: 15 significant digits). While read-only or disabled value()
		becomes the exact number.
	*/
	void setValue(double value);
	/*! The text setValue() shows for the number. */
	QString formattedValue(double value) const;
	/*! Makes the edit at least as wide as it must be to show the text whole (frame and text
		margins included), so that a layout never cuts the number off.
	*/
	void setMinimumWidthForText(const QString & text);

	/*! Shows the parameter's value in the target unit; an unset parameter (empty name) clears
		the text. A parameter whose unit does not convert into the target unit throws
		"Mismatching units, cannot relate unit if parameter '%1' to requested target unit '%2'."
		("[ValidatingLineEdit::setFromParameter]") and leaves the text.
	*/
	void setFromParameter(const KOR::Parameter & parameter, const KOR::Unit & targetUnit);
	/*! As setFromParameter(), but clears the text in every case that cannot be shown; never
		throws.
	*/
	void setFromParameterOrClear(const KOR::Parameter & parameter, const KOR::Unit & targetUnit);
	/*! Shows the value in the unit of the default parameter: the parameter's when it is set,
		otherwise the default's own. A set parameter must convert into the default's unit (else
		the unit table's error propagates).
	*/
	void setFromParameterOrDefault(const KOR::Parameter & parameter, const KOR::Parameter & defaultParameter);

signals:
	/*! The user finished an edit (Return or focus left) and the entry is valid. */
	void editingFinishedSuccessfully();
	/*! The entry is valid and the delay after the last keystroke ran out, or the edit was
		finished while the delay was running.
	*/
	void delayedEditingFinishedSuccessfully();

protected:
	/*! Updates the colours when the enabled state changes (also through a parent). */
	void changeEvent(QEvent * event) override;

private slots:
	void onEditingFinished();
	void onTextChanged(const QString & text);
	void onTextEdited(const QString & text);
	void onDelayedUpdateTimeout();

private:
	/*! Background colour and tool tip for the current state and text. */
	void updateAppearance();
	/*! Why a text read as digits grouped in thousands is refused; empty for any other text. */
	QString groupedThousandsRefusal() const;

	/*! Drives the delayed update (single shot). */
	QTimer *	m_delayedUpdateTimer;
	/*! Delayed update switched on. */
	bool		m_delayedUpdate = false;
	/*! Delay after the last keystroke in milliseconds. */
	int			m_delayedUpdateInterval = 250;
	/*! Set while a finished edit is reported, cleared 100 ms later. */
	bool		m_editingFinishedLock = false;
};

} // namespace QtVela

#endif // QtVela_ValidatingLineEditH
