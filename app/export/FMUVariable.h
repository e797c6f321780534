#ifndef FMUVariableH
#define FMUVariableH

#include <QString>

/*! One real variable of an exported FMU: an external climate condition as input, or a scalar
	output of the project as output. Its position in the export's variable list (counted from 1)
	is its index in the model description, the position plus 100 its value reference.
*/
struct FMUVariable {
	/*! True for an input, false for an output. */
	bool	m_input = false;
	/*! The name of the ScalarVariable. */
	QString	m_name;
	/*! The unit name; empty for a variable without unit. */
	QString	m_unit;
	/*! The quantity keyword, shown in the export dialog's tables. */
	QString	m_quantity;
	/*! Inputs: the start value in m_unit (HYGRION::externalInputStartValue(), which the FMI
		library starts the input with).
	*/
	double	m_startValue = 0;
};

#endif // FMUVariableH
