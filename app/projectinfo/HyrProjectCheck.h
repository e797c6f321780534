#ifndef HyrProjectCheckH
#define HyrProjectCheckH

#include <functional>
#include <vector>

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <HYGRION_Schedule.h>

namespace HYGRION {
	class Init;
	class Project;
	class Range;
}

namespace MM {
	class Material;
	struct ErrorOrWarning;
}

class HyrProjectHandler;

/*! One explanation line of a finding. A line with empty text is kept in the record but shown
	nowhere (neither in the result dialog nor in an export).
*/
struct HyrProjectCheckExplanation {
	/*! What the line says. */
	enum kind_t {
		EK_EXPLANATION,		///< "Explanation"
		EK_CONSEQUENCE,		///< "Possible consequence"
		EK_RECOMMENDATION,	///< "Recommendation"
		EK_CONDITION		///< "Condition": under which project setting the finding becomes an error
	};

	/*! A kind_t value. */
	int		m_kind = EK_EXPLANATION;
	/*! Translated text. */
	QString	m_text;
};


/*! One finding on a checked project object. */
struct HyrProjectCheckMessage {
	/*! Severity of a finding and of an object. */
	enum severity_t {
		SV_NONE,			///< only the overall result of an empty list; never stored in a message
		SV_WARNING,			///< "Warning"
		SV_POTENTIAL_ERROR,	///< "Potential error"
		SV_ERROR			///< "Error"
	};

	/*! A severity_t value. */
	int			m_severity = SV_NONE;
	/*! Stable id, never translated: area and problem in UpperCamelCase joined by a point, such
		as "SolverParameter.RelativeToleranceInvalid". The key of the material status and the
		anchor of the finding on the project check's help page.
	*/
	QString		m_id;
	/*! The problem in one translated sentence, placeholders filled. */
	QString		m_text;
	/*! Further lines, in the order they were added. */
	std::vector<HyrProjectCheckExplanation>	m_explanations;
	/*! The solver set-up's own words for the error, where they add to m_text (the context of
		a refusal, the file and line it names, or the refusal that another check's error
		stands for); the FMU export quotes them below the text. Empty for most findings.
	*/
	QString		m_setupReason;
	/*! An error that only a run of HygrionSolver or HygrionSolverUI meets: an exported FMU runs
		the project (an External climate condition without a constant starts its input at
		the start value), so the FMU export takes it.
	*/
	bool		m_solverRunOnly = false;
};


/*! One checked project object with its findings. An object enters a check result only with its
	first message, so m_messages is never empty in a result. m_severity is the highest
	severity of the messages: set when the object is created and raised, never lowered, when
	a message is added.
*/
struct HyrProjectCheckObject {
	/*! Kinds of objects; the result dialog groups by them. */
	enum category_t {
		OC_PROJECT,				///< "Project"
		OC_MATERIALS,			///< "Materials"
		OC_INTERFACES,			///< "Interfaces"
		OC_BOUNDARY_CONDITIONS,	///< "Boundary conditions"
		OC_FIELD_CONDITIONS,	///< "Field conditions"
		OC_CLIMATE_DATA,		///< "Climate data"
		OC_ASSIGNMENTS,			///< "Assignments"
		OC_OUTPUTS,				///< "Outputs"
		OC_SOLVER,				///< "Solver"
		OC_MODULES,				///< "Modules"
		OC_PIPE_CONNECTIONS,	///< "Pipe connections"
		OC_CONTACT_CONDITIONS	///< "Contact conditions"
	};

	/*! A category_t value; any other value is shown as "Other". */
	int			m_category = OC_PROJECT;
	/*! Name of the definition, material reference or assignment, or a fixed translated label
		("Solver parameters", "Discretization") for objects without a name of their own.
	*/
	QString		m_name;
	/*! A HyrProjectCheckMessage::severity_t value: the highest of the messages. */
	int			m_severity = HyrProjectCheckMessage::SV_NONE;
	/*! The findings, in the order they were added. */
	std::vector<HyrProjectCheckMessage>	m_messages;
};


/*! The translation context of every finding text and severity word of the project check,
	shared by all check functions: HyrMaterialCheckTexts::tr("...").
*/
class HyrMaterialCheckTexts {
	Q_DECLARE_TR_FUNCTIONS(HyrMaterialCheckTexts)
};


/*! The project consistency check: twenty-five independent checks of the project for everything
	that would make the solver stop or silently ignore input. Each check takes the project (some
	also the project handler, to resolve path placeholders), never changes either, and returns
	its own findings, empty when it finds nothing. Texts are translated when a finding is built.
	GUI thread only; nothing is kept between runs.
*/
namespace HyrProjectCheck {

/*! The whole check: the results of the twenty-five checks of checkSteps(), concatenated in their
	order. A check that meets a failure it cannot turn into a finding lets its exception
	(KOR::Exception or a standard exception) leave; the partial result is then dropped.
*/
std::vector<HyrProjectCheckObject> checkProject(const HYGRION::Project & project, HyrProjectHandler & handler);

/*! The texts of the errors among 'found' that refuse an FMU export, in their order, each
	followed on the next line by its m_setupReason when it has one: what the FMU export names
	when it refuses a project. Errors of a solver run only (m_solverRunOnly) are left out.
*/
QStringList errorTexts(const std::vector<HyrProjectCheckObject> & found);

/*! True when every error that errorTexts() names carries an advice line (an explanation of kind
	EK_RECOMMENDATION): only then may a refusal promise that "Check project" gives advice.
*/
bool errorsHaveAdvice(const std::vector<HyrProjectCheckObject> & found);

/*! 'found' without the errors "Project.SetupRefused" that another check's error restates with
	its own advice: an error of the same category whose texts name a parameter, file or object
	that the refusal names in quotes (where only that error's explanation names it, the
	refusal's text becomes its m_setupReason); a name counts where it stands as a whole word, and
	within quotes only as the whole quoted name or as the file name of a quoted path ('RH' is
	not in 'Indoor RH', nor 'Brick' in 'Brick 2'). An error of the same category and object that
	holds the refusal's whole text among its texts restates it as well (the module check's
	reason). A refusal of a known cause that the check finds
	itself on the same object is left out too (the solver's "Just one element specified." beside
	"Discretization.SingleElement", "Material is not water tight and no liquid transport
	function is given!" beside "Material.LiquidTransportDisabled"). A refusal that names none of
	them stays; where another error of the same material has none of the solver's words yet (a
	result of the material check, whose only explanation is the library's reason, if any; a
	file that did not read has the reader's words), the refusal's text becomes that error's
	first explanation and m_setupReason instead of an error of its own.
*/
std::vector<HyrProjectCheckObject> withoutRestatedRefusals(const std::vector<HyrProjectCheckObject> & found);

/*! One check of the run. */
struct CheckStep {
	/*! The check function's name ("checkMaterials" ...). */
	const char *	m_name;
	/*! The check. */
	std::function<std::vector<HyrProjectCheckObject>(const HYGRION::Project &, HyrProjectHandler &)>	m_check;
};

/*! The twenty-five checks in the order in which checkProject() runs them: materials, folders
	of the stored path placeholders, solver settings, modules, the set-up's refusals, output
	quantities, output locations, output file names, climate references of boundary conditions,
	boundary condition values, interface orientations, External interfaces, assignment ranges, field conditions,
	discretization, climate container, custom location, generated climate names, climate
	condition files, External climate conditions, climate data requirements, pipe connections,
	schedules, output grids, assignment areas.
*/
std::vector<CheckStep> checkSteps();

/*! Runs the steps in order and returns their results concatenated; catches nothing. */
std::vector<HyrProjectCheckObject> runChecks(const HYGRION::Project & project, HyrProjectHandler & handler,
											 const std::vector<CheckStep> & steps);

// *** The checks, in the order of checkSteps() ***

/*! Every material reference that a material assignment uses (VOID aside), its file read
	afresh: a file that does not exist, or cannot be read or checked, gives one error
	"Material.FileUnreadable" (a missing one named by its path); a
	readable one gives one object with a deprecated-material warning, the results of the
	material check graded against the project's model settings (warnings dropped for materials
	of the built-in database) and a warning when the solver switches its liquid transport off
	for want of gravity. Unused references are never read.
*/
std::vector<HyrProjectCheckObject> checkMaterials(const HYGRION::Project & project, HyrProjectHandler & handler);
/*! The path placeholders that the project file stores for the folders its material and climate
	files lie in: for each one the project's paths use whose stored folder does not exist, one
	OC_PROJECT object named after the placeholder ("${Material Database}"). The editor finds
	the files in the folders of its settings, the solver in the stored ones: for the built-in
	databases ("Material Database", "Climate Database") the solver takes the database of its
	own installation, a warning "Project.PlaceholderFolderMoved"; for every other placeholder it
	cannot find the files, an error "Project.PlaceholderFolderMissing". Saving the project
	stores the folders of the settings. Placeholders that the file does not store, and those
	of the project and installation directory, are not looked at. Never fails.
*/
std::vector<HyrProjectCheckObject> checkPlaceholderFolders(const HYGRION::Project & project);
/*! Solver settings with which the solver could not start: one "Solver parameters" object per
	failed test. Reads values only; never fails.
*/
std::vector<HyrProjectCheckObject> checkSolverParameters(const HYGRION::Project & project);
/*! Sets up the simulation modules of the project once as a trial (a salt balance's chemistry
	first, from the database that the project's placeholders find: checkProject() gives it the
	placeholders as the editor resolves them, the project's folder among them); when that throws
	KOR::Exception, one OC_MODULES object named after the balance-equation module with the
	exception's newest message, and its older messages (the reason, such as "Cannot use Kirchhoff
	potential in combination with salt balance equation.") as the first explanation line and as
	m_setupReason, when it has any. A salt chemistry that cannot be set up gives nothing here: it
	is a refusal of the set-up (checkSetupParameters()). Other exceptions leave the function.
*/
std::vector<HyrProjectCheckObject> checkModuleParameters(const HYGRION::Project & project);
/*! What the solver's set-up refuses for a reason in the project and its material files
	(HYGRION_MODEL::Model::setupRefusals(), the files found as the editor finds them): each
	refusal one error "Project.SetupRefused" with the set-up's message as its text (the further
	lines of its stack, such as the output grid's interval, as explanation), under the category
	and name of what is refused ("Simulation period", "Solver parameters", "Model settings",
	"Definitions", "Outputs" for settings of the whole project). A project with a file that
	passes all of that goes through the solver's whole set-up as "--test-init" runs it, on the
	files the editor finds (HyrProjectHandler::pathPlaceholders()): its refusal is one more such
	error. checkProject() leaves out the
	refusals that another check restates with its own advice (withoutRestatedRefusals()). An FMU
	of such a project could not start either: its export refuses it, quoting the further lines
	(m_setupReason) below the text. When the whole set-up could not be tried for want of a
	temporary folder, one warning "Project.SetupTrialUnavailable" about the check itself
	instead, which refuses nothing.
*/
std::vector<HyrProjectCheckObject> checkSetupParameters(const HYGRION::Project & project, HyrProjectHandler & handler);
/*! The quantities of the outputs assigned to the construction against what the project's model
	computes: a warning per output whose quantity the model does not compute, or that is
	"GasPressure" without air transport; an error "Output.QuantityUndefined" where the quantity
	is not even defined for these modules (HYGRION_MODEL::Model::availableQuantityNames()), as
	the solver then refuses the output. Outputs that are not assigned are never reported.
	The model is set up as for checkModuleParameters() (a salt balance's species give their
	quantities). When the model cannot be set up, its message stack goes to the error output and
	nothing is reported (the module check or the set-up's refusals report that).
*/
std::vector<HyrProjectCheckObject> checkOutputQuantities(const HYGRION::Project & project);
/*! Outputs assigned where the solver refuses them (a state such as "Temperature" on a side of a
	range, a boundary flux in elements, a flux at a coordinate): one error "Output.LocationInvalid"
	per output definition, named after it, with the solver's reason as its text
	(HYGRION_MODEL::Model::refusedOutputLocations(), which asks the rule the solver's set-up
	asks, with the project's own quantity definitions "quantities.txt" beside its file when it
	has them). An FMU of such a project could not start either. A quantity file that cannot be
	read is left to the solver (its message stack goes to the error output).
*/
std::vector<HyrProjectCheckObject> checkOutputLocations(const HYGRION::Project & project, HyrProjectHandler & handler);
/*! Output file names the solver cannot create on every system, and names shared by several
	outputs (each of them reported).
*/
std::vector<HyrProjectCheckObject> checkOutputFileNames(const HYGRION::Project & project);
/*! Every climate reference of a boundary condition that names neither the location climate
	(with a climate data container), nor a climate condition of its quantity, nor a constant
	such as "20 C"; and every boundary condition a detailed interface names that does not
	exist. One object per broken reference.
*/
std::vector<HyrProjectCheckObject> checkBoundaryConditionClimateReferences(const HYGRION::Project & project);
/*! Boundary conditions whose parameters no surface can have (HYGRION::BoundaryCond::checkParameters():
	negative exchange, exposure, flow and sd values, absorption or emission coefficients outside
	0 to 1, impossible pipe collectors): one error "BoundaryCondition.ParameterOutOfRange" each,
	with the reason the solver would give.
*/
std::vector<HyrProjectCheckObject> checkBoundaryConditionValues(const HYGRION::Project & project);
/*! Engineering-outdoor and detailed interfaces without a valid orientation (0 to 360 degrees)
	or inclination (0 to 180 degrees): one object per missing or invalid value.
*/
std::vector<HyrProjectCheckObject> checkInterfaceOrientations(const HYGRION::Project & project);
/*! Every External interface (its external model is not part of this suite): an error when an
	assignment uses it (the solver refuses the project), a warning otherwise (the solver leaves
	it out). One object per interface.
*/
std::vector<HyrProjectCheckObject> checkExternalInterfaces(const HYGRION::Project & project);
/*! Assignments (other than by coordinate) whose element range is unset, reversed or reaches
	beyond the grid: one warning object each.
*/
std::vector<HyrProjectCheckObject> checkAssignmentRanges(const HYGRION::Project & project);
/*! Every assignment of a field condition inside the grid against the materials beneath it
	(all material files of the project are read; an unreadable one counts as no material):
	air change and water convection over missing or unsuitable materials, convective sources
	assigned more than once, source ranges thinner than 5 mm or of different thicknesses,
	ground-water flow without a valid effective water content, heat exchangers without a
	positive coefficient, and long-wave radiation in z or over an unsuitable range. One object
	per finding and assignment.
*/
std::vector<HyrProjectCheckObject> checkFieldConditions(const HYGRION::Project & project, HyrProjectHandler & handler);
/*! The grid: valid and finite steps, at least two elements with material, and an element
	opposite every side that carries an interface or contact condition. Every finding is an
	OC_PROJECT object named "Discretization".
*/
std::vector<HyrProjectCheckObject> checkDiscretization(const HYGRION::Project & project);
/*! The climate data container of the project, when one is named, must be an existing file
	that reads completely; a read failure's message stack goes to the error output.
*/
std::vector<HyrProjectCheckObject> checkClimateContainer(const HYGRION::Project & project, HyrProjectHandler & handler);
/*! With a container and "UseCustomLocation" on: longitude, latitude and time zone must be
	set and within their ranges, and then agree with the container's (0.01 degrees, equal time
	zone). One "Custom location" object; a container that cannot be read is left to
	checkClimateContainer().
*/
std::vector<HyrProjectCheckObject> checkCustomLocation(const HYGRION::Project & project, HyrProjectHandler & handler);
/*! Climate conditions of the user whose names are taken by the climate conditions the solver
	generates from the climate data container and from engineering interfaces.
*/
std::vector<HyrProjectCheckObject> checkAutoGeneratedClimateNames(const HYGRION::Project & project);
/*! Loads the data file of every tabulated climate condition as the solver does (CCD, CSV and
	TSV with an optional "?column" suffix, h6o and h6b output files) into a copy of the
	condition: a missing name, an unsupported format, a file that cannot be read or data the
	condition refuses are errors, a CCD or output file of another quantity a warning. One
	object per condition with a finding.
*/
std::vector<HyrProjectCheckObject> checkClimateConditionFiles(const HYGRION::Project & project, HyrProjectHandler & handler);
/*! Climate conditions of kind External (the inputs of an exported FMU) whose constant value
	cannot be the input's start value: outside the range the FMI library takes for the input, not
	a number, or in a unit that cannot be converted into the input's
	(HYGRION::externalInputStartValueProblem(), whose reason is the text). One error
	"ClimateData.ExternalConstantValueInvalid" per condition; the solver and the FMU export
	refuse such a project with the same reason. A condition without a constant value is an
	error "ClimateData.ExternalConstantValueMissing" of a solver run only (m_solverRunOnly),
	with the solver's refusal as its text: the solver programs refuse the project, an exported
	FMU starts the input at its start value.
*/
std::vector<HyrProjectCheckObject> checkExternalClimateConditions(const HYGRION::Project & project);
/*! What interfaces and boundary conditions need from the container: without one, interfaces
	whose standard climates are computed from location data and short-wave radiation that is
	not an imposed flux; with or without one, driving rain whose wind direction or rain, and
	long-wave radiation whose sky emission the container does not hold valid data of. Silent
	when a named container is missing or unreadable (checkClimateContainer() reports that).
*/
std::vector<HyrProjectCheckObject> checkClimateDataRequirements(const HYGRION::Project & project, HyrProjectHandler & handler);
/*! The chain of pipe-collector interfaces: several pipe-collector conditions on one interface,
	connections to itself, to a missing or non-pipe interface, targets fed by several
	connections, and loops.
*/
std::vector<HyrProjectCheckObject> checkPipeConnections(const HYGRION::Project & project);
/*! Boundary and field conditions naming a schedule that does not exist (an error), or one with
	an interval that is never active in the simulation (a warning per interval,
	HYGRION::Schedule::inactiveIntervals(): its end not after its start, or its start at or after
	the end of the simulation). Unused schedules are not looked at.
*/
std::vector<HyrProjectCheckObject> checkSchedules(const HYGRION::Project & project);
/*! Output files naming an output grid that does not exist (an empty name included). */
std::vector<HyrProjectCheckObject> checkOutputGrids(const HYGRION::Project & project);
/*! Interfaces that do not lie on a surface of the construction or lie on the rotation axis,
	and contact conditions not between two elements with material.
*/
std::vector<HyrProjectCheckObject> checkAssignmentAreas(const HYGRION::Project & project);

// *** Parts of the checks used by other checks ***

/*! The lines of a message of the solver's set-up as one line, as the check and the FMU export
	show it: each line trimmed, empty ones left out, joined by blanks; a head that says only which
	step failed ("Error during cleaning Hygrion project structure.") goes behind the lines that
	say what is wrong, so that a row cut to its start still shows the reason.
*/
QString solverMessageLine(const QString & message);

/*! Direction of a long-wave radiation exchange. */
enum RadiationDirection {
	RD_X,
	RD_Y
};

/*! The range of a field condition with long-wave radiation exchange in 'direction' must span
	at least three elements in that direction, keep away from the grid boundary and hold only
	air between its first and last element. Nothing happens unless 'enabled'. 'assigned' (a
	known material other than VOID) and 'materialFlags' (the identification flags of the
	element's material) are per element, addressed x + nx * (y + ny * z). A range that is not
	ordered or not inside the grid in all three directions (the z size taken from the arrays)
	gives nothing. Appends OC_FIELD_CONDITIONS errors named 'name' to 'result'.
*/
void checkLongWaveRadiationRange(bool enabled, RadiationDirection direction, const HYGRION::Range & range,
								 unsigned int nx, unsigned int ny, const std::vector<bool> & assigned,
								 const std::vector<unsigned int> & materialFlags, const QString & name,
								 std::vector<HyrProjectCheckObject> & result);

/*! The message id of a finding made from a result of the material check: from the kind of
	problem, or "Material.KirchhoffPotentialFunctionMissing" for every result under the
	Kirchhoff-potential condition.
*/
QString materialMessageId(const MM::ErrorOrWarning & result);
/*! The problem text of a result without message of its own: the function that is not
	monotonic, an invalid function, or a general function problem.
*/
QString materialFunctionProblemText(const MM::ErrorOrWarning & result);
/*! The problem text, in the program's language, of a result that carries a message of the
	material library (which is English in every language): the material editor's words for its
	item and problem ("base parameter Theta_Eff. Base parameter not given."), else
	materialFunctionProblemText(). The finding shows the library's message below it.
*/
QString materialFindingText(const MM::ErrorOrWarning & result);
/*! The explanation lines of a finding made from a result, possibly none: under which setting
	of 'init' it becomes an error (with the setting's current state), its consequence and what
	to do.
*/
std::vector<HyrProjectCheckExplanation> materialExplanations(const MM::ErrorOrWarning & result,
															 const MM::Material & material, const HYGRION::Init & init);

/*! "Output quantity '%1' is not calculated by the selected model." for the quantity. */
QString outputNotCalculatedText(const QString & quantity);
/*! Consequence and recommendation of outputNotCalculatedText(). */
std::vector<HyrProjectCheckExplanation> outputNotCalculatedExplanations(const QString & quantity);
/*! "Output quantity '%1' requires the air transport model." for the quantity. */
QString outputRequiresAirTransportText(const QString & quantity);
/*! Consequence and recommendation of outputRequiresAirTransportText(). */
std::vector<HyrProjectCheckExplanation> outputRequiresAirTransportExplanations(const QString & quantity);

// *** Building findings ***

/*! The translated word of a severity: 3 "Error", 2 "Potential error", every other value "Warning". */
QString severityText(int severity);

/*! Appends to the object one message {severity, id, text} with the single explanation line
	{explanationKind, explanation}; an error raises the object's severity to SV_ERROR first.
*/
void addMessage(HyrProjectCheckObject & object, int severity, const QString & id, const QString & text,
				const QString & explanation, int explanationKind);

/*! The builders below each append one new object holding exactly one message with two
	explanation lines, consequence then recommendation; object and message have the same
	severity.
*/

/*! OC_SOLVER, named "Solver parameters", SV_ERROR. */
void appendSolverMessage(std::vector<HyrProjectCheckObject> & result, const QString & id, const QString & text,
						 const QString & consequence, const QString & recommendation);
/*! OC_PROJECT, named "Discretization", SV_ERROR. */
void appendDiscretizationMessage(std::vector<HyrProjectCheckObject> & result, const QString & id,
								 const QString & text, const QString & consequence, const QString & recommendation);
/*! OC_OUTPUTS, SV_ERROR. */
void appendOutputMessage(std::vector<HyrProjectCheckObject> & result, const QString & objectName, const QString & id,
						 const QString & text, const QString & consequence, const QString & recommendation);
/*! OC_INTERFACES, SV_ERROR, with the fixed consequence that the solver cannot register the
	interface surface.
*/
void appendInterfaceMessage(std::vector<HyrProjectCheckObject> & result, const QString & objectName,
							const QString & id, const QString & text, const QString & recommendation);
/*! OC_FIELD_CONDITIONS with the given severity. */
void appendFieldConditionMessage(std::vector<HyrProjectCheckObject> & result, const QString & objectName,
								 const QString & id, const QString & text, const QString & consequence,
								 const QString & recommendation, int severity);
/*! 'category' (OC_INTERFACES or OC_CONTACT_CONDITIONS) with the given severity and the fixed
	lines that the solver ignores the assignment and that it should be moved.
*/
void appendAssignmentMessage(std::vector<HyrProjectCheckObject> & result, int category, const QString & objectName,
							 const QString & id, const QString & text, int severity);
/*! 'category' (OC_BOUNDARY_CONDITIONS or OC_FIELD_CONDITIONS), SV_ERROR: the condition
	'definitionName' names the missing schedule 'scheduleName'; 'label' is the translated
	"Boundary condition" or "Field condition" at the head of the text.
*/
void appendMissingScheduleMessage(std::vector<HyrProjectCheckObject> & result, int category,
								  const QString & definitionName, const QString & scheduleName, const QString & label);
/*! 'category' (OC_BOUNDARY_CONDITIONS or OC_FIELD_CONDITIONS), SV_WARNING: the condition
	'definitionName' uses the schedule 'scheduleName', whose 'interval' is never active (its end
	not after its start: "...ScheduleIntervalEmpty"; its start at or after the end of the
	simulation: "...ScheduleIntervalAfterEnd"); both times in the unit of the interval's start.
*/
void appendInactiveIntervalMessage(std::vector<HyrProjectCheckObject> & result, int category,
								   const QString & definitionName, const QString & scheduleName, const QString & label,
								   const HYGRION::Schedule::InactiveInterval & interval);
/*! OC_BOUNDARY_CONDITIONS, SV_ERROR. */
void appendBoundaryConditionMessage(std::vector<HyrProjectCheckObject> & result, const QString & objectName,
									const QString & id, const QString & text, const QString & consequence,
									const QString & recommendation);
/*! OC_PIPE_CONNECTIONS, SV_ERROR, with the fixed lines on the connected pipe models. */
void appendPipeConnectionMessage(std::vector<HyrProjectCheckObject> & result, const QString & objectName,
								 const QString & id, const QString & text);

} // namespace HyrProjectCheck

#endif // HyrProjectCheckH
