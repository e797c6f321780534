#ifndef QtVela_ParameterEditH
#define QtVela_ParameterEditH

#include <string>

#include <QPointer>

#include <KOR_Parameter.h>
#include <KOR_Unit.h>

#include "QtVela_Export.h"
#include "QtVela_ValidatingLineEdit.h"

class QComboBox;

namespace QtVela {

/*! Edits one named physical value (KOR::Parameter) together with a separate combo box, its
	buddy, from which the user picks the display unit. Picking another unit converts the shown
	number, so the quantity stays the same; the range always applies to the number as shown.

	The owner calls setup() (or setBuddyUnitCombo()) once, then setFromParameter() to fill the
	edit, and reads the value back with toParameter(). The buddy belongs to the owner; the edit
	forgets it when it is destroyed. setEnabled() hides the line edit's and also acts on the
	buddy. GUI thread only.
*/
class QTVELA_EXPORT ParameterEdit : public ValidatingLineEdit {
	Q_OBJECT
public:
	explicit ParameterEdit(QWidget * parent = nullptr);

	/*! Appends (without clearing) one item per unit convertible into the unit, the unit
		included, in the order of the unit table: text the unit name, user data the unit id.
	*/
	static void populateUnitCombo(QComboBox * combo, const KOR::Unit & unit);

	/*! Makes the combo box the buddy (null: none). It is cleared and filled with the units
		convertible into the unit; only then are its selections followed, so filling it converts
		nothing and leaves currentUnit() as it is. A previous buddy is no longer followed.
	*/
	void setBuddyUnitCombo(QComboBox * combo, const KOR::Unit & unit);
	/*! The range part of ValidatingInputBase::setup(), then setBuddyUnitCombo(). */
	void setup(QComboBox * combo, const KOR::Unit & unit, double minimum, double maximum,
			   const QString & errorMessage, bool minimumInclusive, bool maximumInclusive);

	/*! Selects the unit in the buddy without its signals (currentUnit() does not change).
		Throws "UnitCombo buddy not set." without buddy and "Invalid unit, does not match list of
		possible units." when the buddy does not list the unit ("[ParameterEdit::setUnit]").
	*/
	void setUnit(const KOR::Unit & unit);
	/*! The unit of the shown number; "undefined" (id 0) until one is known. */
	KOR::Unit currentUnit() const { return m_currentUnit; }

	/*! Enables or disables the edit and its buddy. */
	void setEnabled(bool enabled);

	/*! The shown number in currentUnit() as parameter of that name (value in the base unit).
		An empty parameter when the entry is not valid (range included), blank while a
		placeholder is shown, or no number.
	*/
	KOR::Parameter toParameter(const char * name) const;

	/*! Shows the parameter in its own unit and selects that unit in the buddy. An unset
		parameter, or one that cannot be shown (its unit is not listed), clears the text.
		Throws when the buddy's current text is no unit name.
	*/
	void setFromParameter(const KOR::Parameter & parameter);
	/*! As above; currentUnit() becomes the given unit unless the parameter's unit is selected
		in the buddy. Without buddy the value is shown in the parameter's own unit.
	*/
	void setFromParameter(const KOR::Parameter & parameter, const KOR::Unit & unit);
	/*! As above, but an unset parameter, or one that cannot be shown, shows the default value in
		the given unit. For an unset parameter without buddy "UnitCombo buddy not set." reaches
		the caller.
	*/
	void setFromParameter(const KOR::Parameter & parameter, double defaultValue, const KOR::Unit & unit);

public slots:
	/*! Follows the unit picked in the buddy: a shown number is converted into it (and, when
		valid then, announced by editingFinishedSuccessfully()); a text that is not a number, or
		a number that cannot be converted, stays as it is. currentUnit() becomes the unit. A name
		that is no unit (the buddy being cleared or refilled) changes nothing.
	*/
	void unitChanged(const QString & unit);

private:
	/*! Shows a set parameter in its own unit (selected in the buddy, when there is one); clears
		the text for an unset parameter or one that cannot be shown.
	*/
	void showOrClear(const KOR::Parameter & parameter);
	/*! Selects the unit in the buddy and makes it the current unit, then shows the value. */
	void showInUnit(double value, const KOR::Unit & unit);

	/*! The buddy, not owned; null when none is set (or it was destroyed). */
	QPointer<QComboBox>	m_unitCombo;
	/*! The unit of the shown number; id 0 while none is known. */
	KOR::Unit			m_currentUnit;
};


/*! The parameter as text "value unit" with six significant digits in the application's default
	locale ("0.123457 m", "1,5 m"); the value in its own unit, or the stored value followed by
	" -" for a parameter without unit.
*/
QTVELA_EXPORT QString parameter2String(const KOR::Parameter & parameter);

/*! Reads a text "number unit" (separated by blanks or tabs) into the result with the name; the
	number as in QString2Double(). False, with the result untouched, for anything else (not two
	parts, no number, no unit name, a value that does not convert). Never throws.
*/
QTVELA_EXPORT bool QString2Parameter(const QString & text, const std::string & name, KOR::Parameter & result);

} // namespace QtVela

#endif // QtVela_ParameterEditH
