#ifndef HSF_VariablesH
#define HSF_VariablesH

#include <string>
#include <vector>

#include <KOR_QuantityManager.h>

namespace HYGRION {
class Project;
}

namespace HSF {

/*! Value reference of the string parameter "ResultsRootDir". */
const unsigned int RESULTS_ROOT_DIR_REFERENCE = 42;
/*! Value reference of the first real variable; variable i (counted from 0) has this plus i. */
const unsigned int FIRST_REAL_REFERENCE = 101;

/*! One real variable of an exported project, in the order of the model description that the
	main program writes with it: first the inputs (the climate conditions of kind External),
	then the outputs of output definitions that give one value, then the pipe-collector outputs
	of the interfaces' boundary conditions.
*/
struct Variable {
	/*! What the variable stands for. */
	enum Kind {
		/*! Input: the current value of a climate condition of kind External. */
		ClimateConditionInput,
		/*! Output: the value of an output definition. */
		OutputDefinitionOutput,
		/*! Output: a pipe-collector output of an interface's boundary condition. */
		InterfaceModelOutput
	};

	Kind			m_kind = ClimateConditionInput;
	/*! The name of the ScalarVariable. */
	std::string		m_name;
	/*! The unit of the exchanged values (a unit name of the unit table; may be empty). */
	std::string		m_unit;
	/*! The climate condition, output definition or interface the variable belongs to. */
	std::string		m_definition;
	/*! Interface model outputs: the output (HYGRION::BoundaryCond::output_t). */
	int				m_output = 0;
	/*! Inputs: the quantity of the climate condition (HYGRION::ClimateCond::condition_t). */
	int				m_quantity = -1;
	/*! Inputs: the start value, that of the model description (HYGRION::externalInputStartValue()). */
	double			m_startValue = 0;

	bool isInput() const { return m_kind == ClimateConditionInput; }
};

/*! The text with every blank replaced by an underscore, runs of underscores made one and
	underscores next to a hyphen removed: the variable names of the model description.
*/
std::string compactName(const std::string & text);

/*! The quantities that the main program knows when it lists the variables of an export: the
	built-in definitions and the summation fluxes of energy and moisture.
*/
KOR::QuantityManager exportQuantities();

/*! The variables of 'project' in model description order. An output definition counts when an
	assignment refers to it, its quantity is one of 'quantities' and it gives one value: any
	space type but Single, or exactly one assignment at a coordinate or over one column and one
	row. Pipe-collector outputs count for every interface and every switched-on output of its
	boundary conditions whose kind allows it. Throws KOR::Exception for an input whose constant
	value cannot give a start value (HYGRION::externalInputStartValue()).
*/
std::vector<Variable> projectVariables(const HYGRION::Project & project, const KOR::QuantityManager & quantities);

/*! Whether 'value' (in the unit of the input 'v') lies in the range of values that the library
	takes for an input of its quantity (HYGRION::externalInputInRange()); otherwise false, and
	'range' describes the range in the input's unit ("-100 C to 100 C", "0 W/m2 or more",
	"more than 0 Pa").
*/
bool inputInRange(const Variable & v, double value, std::string & range);

} // namespace HSF

#endif // HSF_VariablesH
