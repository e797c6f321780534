#ifndef QtVela_ValidatingLineEditUnitH
#define QtVela_ValidatingLineEditUnitH

#include <string>

#include <QObject>
#include <QSet>
#include <QWidget>

#include <KOR_Parameter.h>
#include <KOR_Unit.h>

#include "QtVela_Export.h"
#include "QtVela_ValidatingInputBase.h"

class QHBoxLayout;
class QLabel;

namespace QtVela {

class ValidatingLineEdit;

/*! Input of a physical value: a validating line edit followed by a label naming the display
	unit. The number shown is always in the display unit; changing the unit converts it.

	Validation and formatting happen in the inner line edit (edit()): the range is set with
	setup(), format, formatter and the integer switch on edit(). This widget's own
	ValidatingInputBase part takes no part in validation.

	setEnabled() hides QWidget's and acts on the line edit and the label only. GUI thread only.
*/
class QTVELA_EXPORT ValidatingLineEditUnit : public QWidget, public ValidatingInputBase {
	Q_OBJECT
public:
	explicit ValidatingLineEditUnit(QWidget * parent = nullptr);
	/*! Announces its end with unregister(), so that a manager forgets it. */
	~ValidatingLineEditUnit() override;

	/*! The inner line edit. */
	ValidatingLineEdit * edit() const;
	/*! The display unit; "undefined" (id 0) until a unit is chosen. */
	KOR::Unit unit() const { return m_unit; }

	// forwarded to the inner line edit
	bool isValid() const;
	bool isValidNumber(double & number) const;
	void setValidator(ValidatorBase * validator);
	ValidatorBase * validator() const;
	void setReadOnly(bool readOnly);
	void setEmptyAllowed(bool allowed, const QString & placeholderText);
	void setValue(double value);
	void setText(const QString & text);

	/*! Enables or disables the line edit (with its colours) and the unit label. */
	void setEnabled(bool enabled);

	/*! changeUnit() with the unit, then the range, error text and inclusive flags of the line
		edit.
	*/
	void setup(const KOR::Unit & unit, double minimum, double maximum, const QString & errorMessage,
			   bool minimumInclusive, bool maximumInclusive);
	/*! Sizes the line edit for the largest value it is to show whole: at least as wide as that
		value's text in the current display unit, again after each change of the unit. A value
		of 0 (the default) leaves the width to the layout.
	*/
	void setLargestValue(double value, const KOR::Unit & unit);
	/*! Sets the line edit's text again: trimmed, validity and colours re-evaluated. */
	void check();

	/*! Shows the parameter in the display unit; see ValidatingLineEdit::setFromParameter(). */
	void setFromParameter(const KOR::Parameter & parameter);
	/*! Shows the parameter in the display unit or clears the text; never throws. */
	void setFromParameterOrClear(const KOR::Parameter & parameter);
	/*! Shows the parameter, or the default parameter when it is unset, in the display unit. */
	void setFromParameterOrDefault(const KOR::Parameter & parameter, const KOR::Parameter & defaultParameter);

	/*! The typed number in the display unit as parameter of that name (its value in the base
		unit). An empty parameter for a blank text while a placeholder is shown, and for a text
		that is no number. The range is not consulted: call isValid() first.
	*/
	KOR::Parameter toParameter(const std::string & name) const;
	/*! The last accepted value in the requested unit; unconverted for the unit "undefined".
		A unit that does not convert from the display unit throws the unit mismatch error.
	*/
	double value(const KOR::Unit & unit) const;

public slots:
	/*! Makes the unit the display unit. The first unit is taken over as it is; later units must
		convert from the display unit (else the unit mismatch error "Mismatching units, cannot
		relate unit if parameter '%1' to requested target unit '%2'."
		("[ValidatingLineEdit::setFromParameter]") is thrown and nothing changes). The last
		accepted value is converted and shown, unless the text equals the placeholder text.
	*/
	void changeUnit(const KOR::Unit & unit);

signals:
	/*! The inner line edit's editingFinishedSuccessfully(), passed on. */
	void editingFinishedSuccessfully();
	/*! Sent by the destructor. */
	void unregister(QtVela::ValidatingLineEditUnit * myself);

private:
	struct Ui;
	/*! The form: horizontalLayout, lineEdit, labelUnit. Owned. */
	Ui *		m_ui;
	/*! Makes the line edit wide enough for m_largestValue in the display unit. */
	void updateMinimumWidth();

	/*! The display unit; id 0 while none is chosen. */
	KOR::Unit	m_unit;
	/*! The largest value to be shown whole, in m_largestValueUnit; 0 for none. */
	double		m_largestValue = 0;
	KOR::Unit	m_largestValueUnit;
};


/*! Switches a set of unit edits to one display unit at once (for example when the user's
	preferred unit changes). Edits leave the set when they are destroyed; the manager does not
	own them. Construct it without parent as a member of its owner.
*/
class QTVELA_EXPORT ValidatingLineEditUnitManager : public QObject {
	Q_OBJECT
public:
	/*! Adds the edit to the set (once, however often it is registered). */
	void registerEdit(ValidatingLineEditUnit * edit);
	/*! Calls changeUnit() of every registered edit. An edit that rejects the unit (another
		quantity) keeps its own unit; all others switch. No message is shown.
	*/
	void changeUnit(const KOR::Unit & unit);
	/*! The registered edits. */
	const QSet<ValidatingLineEditUnit *> & edits() const { return m_edits; }

private slots:
	void unregisterEdit(QtVela::ValidatingLineEditUnit * edit);

private:
	/*! The registered edits, not owned. */
	QSet<ValidatingLineEditUnit *>	m_edits;
};

} // namespace QtVela

#endif // QtVela_ValidatingLineEditUnitH
