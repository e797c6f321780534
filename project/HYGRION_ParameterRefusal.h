#ifndef HYGRION_ParameterRefusalH
#define HYGRION_ParameterRefusalH

#include <string>
#include <vector>

#include <KOR_Exception.h>

namespace HYGRION {

/*! One reason for which the solver's set-up refuses a project: what is refused, its name and
	the message stack of the refusal as the refusing check throws it, the reason itself first.
	The checks of the project data list them (Project::parameterRefusals()), and so does the
	model's trial of its set-up; the project check shows them and the FMU export names the first.
*/
struct ParameterRefusal {
	/*! What a refusal concerns. */
	enum kind_t {
		RK_SIMULATION_PERIOD,		///< the simulation period, its length included
		RK_SOLVER_SETTINGS,			///< the solver settings
		RK_MODEL_SETTINGS,			///< salt and VOC model settings
		RK_MATERIAL_REFERENCE,		///< a material reference of the project
		RK_CLIMATE_CONDITION,
		RK_CONTACT_CONDITION,
		RK_FIELD_CONDITION,
		RK_INITIAL_CONDITION,
		RK_BOUNDARY_CONDITION,
		RK_INTERFACE,
		RK_SOLUTION_DEFINITION,
		RK_DISCRETIZATION,
		RK_ASSIGNMENT,
		RK_OUTPUTS,					///< the reference values of the outputs section
		RK_OUTPUT_GRID,
		RK_OUTPUT_NAME,				///< the name of an output file or of an output grid
		RK_OUTPUT,					///< an output definition
		RK_DEFINITIONS,				///< the set-up's preparation of the definitions (cleaning, assessments)
		RK_EXTERNAL_INTERFACE,		///< an assigned interface of type External
		RK_MODULES,					///< the balance-equation module of the project
		RK_MATERIAL_FILE,			///< reading a material file
		RK_MATERIAL,				///< a material read, against the model's equations and settings
		/*! No refusal of the project: the trial of the whole set-up could not run (no
			temporary folder could be had), so it says nothing either way.
		*/
		RK_TRIAL_UNAVAILABLE
	};

	ParameterRefusal(kind_t kind, const std::string & name, const KOR::Exception & reason) :
		m_kind(kind), m_name(name), m_reason(reason)
	{}

	/*! The reason: the oldest message of the stack; empty for an empty stack. */
	std::string message() const;
	/*! The further messages of the stack, the refused object's own context such as "Interval #1
		from Output Grid 'hourly' has invalid parameters.", joined by a blank; empty when there
		are none.
	*/
	std::string context() const;
	/*! The reason followed by its context, as one line. */
	std::string text() const;

	kind_t			m_kind;
	/*! The name of the refused definition, empty for a setting of the whole project. */
	std::string		m_name;
	/*! The stack of the refusing check, without the contexts the project and the set-up add. */
	KOR::Exception	m_reason;
};

/*! Appends to 'refusals' the refusal of 'check', when it throws KOR::Exception, as one of
	'kind' named 'name'.
*/
template <typename Check>
void appendRefusal(std::vector<ParameterRefusal> & refusals, ParameterRefusal::kind_t kind, const std::string & name,
				   const Check & check)
{
	try {
		check();
	}
	catch (KOR::Exception & ex) {
		refusals.emplace_back(kind, name, ex);
	}
}

} // namespace HYGRION

#endif // HYGRION_ParameterRefusalH
