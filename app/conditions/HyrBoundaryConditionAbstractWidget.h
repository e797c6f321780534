#ifndef HyrBoundaryConditionAbstractWidgetH
#define HyrBoundaryConditionAbstractWidgetH

#include <string>

#include <QHash>
#include <QMap>
#include <QVariant>
#include <QWidget>

#include <HYGRION_BoundaryCond.h>

class QDoubleSpinBox;
class QLabel;
class HyrCCSelectorWidget;

namespace QtVela {
class ValidatingLineEdit;
class ValueInputComboBox;
}

/*! Base of the pages of the boundary-condition dialog, one page per condition type (and one each
	for the pipe collector and the ASHRAE 160 rain model).

	The dialog drives a page through four operations: setKind() when the kind changes,
	populateUi() with the condition under edit, checkInput() on OK and storeInput() with a
	condition that it has reset to defaults and given name, type and kind.

	Round trip: populateUi() of a page ends with rememberFilledState(), which keeps a copy of the
	condition and what each input of the page showed. While the condition handed to storeInput()
	has the type and kind of the filled one, an input the user did not touch writes back exactly
	what the filled condition held (value with its unit, integer parameter, flag state, reference),
	so that rounding in a widget (six digits of a value combo box, a spin box without decimals,
	a unit conversion) never alters a stored value. What the filled condition did not hold, and
	every input after a change of type or kind, is read from the widget.

	The helpers label, check and store one parameter of a HYGRION::BoundaryCond, and refresh a
	climate-condition selector after a climate condition was created or edited from one of its
	rows. GUI thread only.
*/
class HyrBoundaryConditionAbstractWidget : public QWidget {
	Q_OBJECT
public:
	explicit HyrBoundaryConditionAbstractWidget(QWidget * parent = nullptr);

	/*! Enables, disables, shows or hides the inputs that the kind uses; values stay. */
	virtual void setKind(int kind) = 0;
	/*! Fills the page from the condition (whatever its type). */
	virtual void populateUi(const HYGRION::BoundaryCond & bc) = 0;
	/*! True when every input the page would store is acceptable; otherwise the first bad input
		has been reported and focused.
	*/
	virtual bool checkInput() = 0;
	/*! Writes what the page edits into the (reset) condition. */
	virtual void storeInput(HYGRION::BoundaryCond & bc) = 0;

	/*! Stores the widget's number as parameter 'paraIndex' (keyword name, value taken in
		'unitName', input/output unit 'unitName'). A disabled widget stores nothing; an untouched
		input keeps the filled condition's parameter (see the class description). No validation.
	*/
	void storeParameter(QtVela::ValidatingLineEdit * lineEdit, int paraIndex, const std::string & unitName,
						HYGRION::BoundaryCond & bc) const;
	void storeParameter(QtVela::ValueInputComboBox * comboBox, int paraIndex, const std::string & unitName,
						HYGRION::BoundaryCond & bc) const;
	void storeParameter(QDoubleSpinBox * spinBox, int paraIndex, const std::string & unitName,
						HYGRION::BoundaryCond & bc) const;

	/*! True for a disabled or valid input; otherwise shows "Invalid input", selects and focuses
		the text and returns false.
	*/
	bool checkParameterInput(QtVela::ValidatingLineEdit * lineEdit);
	bool checkParameterInput(QtVela::ValueInputComboBox * comboBox);

	/*! The check of a row that may stay empty: an empty or disabled row passes, and so does one
		that holds what the filled condition held; anything else the user entered must pass the
		selector's check (so that a constant such as "nan C" is refused there too).
	*/
	bool checkOptionalClimateConditionInput(HyrCCSelectorWidget * selector, HYGRION::ClimateCond::condition_t ccType);

	/*! "<description> [<unit>]:" with the keyword as tool tip. */
	void setParameterLabel(QLabel * label, int paraIndex, const QString & unitText);
	/*! "<description>:" of the integer parameter with its keyword as tool tip. */
	void setIntParameterLabel(QLabel * label, int intParaIndex);
	/*! Enables or disables a registered line edit together with its label. */
	void setLineEditEnabled(QtVela::ValidatingLineEdit * lineEdit, bool enabled);

	/*! Refreshes the rows of 'selector' after the climate condition 'newName' of type 'ccType'
		was created or edited. When the condition under edit is already in the project, only the
		rows of 'ccType' are refilled; otherwise every row is refilled, keeping its own selection,
		and the rows of 'ccType' show the new name.
	*/
	void updateClimateConditionSelector(int ccType, const QString & newName, HyrCCSelectorWidget * selector);

	/*! True when the page was filled and every input (climate rows included) shows what it
		showed after filling.
	*/
	bool inputsUnchanged() const;

	/*! Every parameter line edit of the page with its label. */
	QMap<QtVela::ValidatingLineEdit *, QLabel *>	m_lineEditLabelMap;
	/*! Name of the condition last handed to populateUi(). */
	std::string										m_bcName;

protected:
	/*! Keeps a copy of the condition and the state of every input of the page (line edits,
		combo boxes, spin boxes, check boxes). Pages call it last in populateUi().
	*/
	void rememberFilledState(const HYGRION::BoundaryCond & bc);
	/*! The condition that the page was last filled with. */
	const HYGRION::BoundaryCond & filledCondition() const { return m_filledBC; }
	/*! True when the page was filled from a condition of the type and kind of 'bc'. */
	bool sameTypeAndKind(const HYGRION::BoundaryCond & bc) const;
	/*! True when 'bc' has the filled type and kind and the input shows what it showed after
		filling.
	*/
	bool inputKept(const QWidget * input, const HYGRION::BoundaryCond & bc) const;

private:
	/*! The state of an input that rememberFilledState() and inputKept() compare. */
	static QVariant inputState(const QWidget * input);

	/*! A page was filled (rememberFilledState() ran). */
	bool									m_filled = false;
	/*! Copy of the condition that the page was filled with. */
	HYGRION::BoundaryCond					m_filledBC;
	/*! The state of each input after filling. */
	QHash<const QWidget *, QVariant>		m_filledStates;
};

#endif // HyrBoundaryConditionAbstractWidgetH
