#ifndef HM_ModelH
#define HM_ModelH

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_FileLock.h>
#include <KOR_FormatString.h>
#include <KOR_Path.h>

#include <HYGRION_ArgParser.h>
#include <HYGRION_Project.h>

#include <STEPRA_ModelInterface.h>
#include <STEPRA_RestartFingerprint.h>

#include "HM_Directories.h"
#include "HM_VisualizationInformation.h"

namespace MM {
class Material;
}

namespace HYGRION_MODEL {

class ModelImpl;

/*! Model::setupDirectories() refused the run because another run holds the lock of its result
	folder (the folder's directories are there, Model::dirs()).
*/
class ResultFolderInUse : public KOR::Exception {
public:
	ResultFolderInUse(const KOR::Exception & e, const KOR::FormatString & what, const std::string & where,
					  const KOR::FileLock::Holder & holder) :
		KOR::Exception(e, what, where), m_holder(holder) {}

	/*! The holder of the lock: the process id it wrote into the lock file (0 when it has written
		none yet), its note (Model::setResultFolderNote()), whether it is this process.
	*/
	KOR::FileLock::Holder	m_holder;
};

/*! Model::availableQuantityNames() could not set up the salt chemistry of a salt balance project
	(its database or its species): the message stack of the salt model's set-up. The solver's
	set-up refuses the project for that reason before it makes any module, and
	Model::setupRefusals() names it.
*/
class SaltModelRefused : public KOR::Exception {
public:
	explicit SaltModelRefused(const KOR::Exception & e) : KOR::Exception(e) {}
};

/*! Where the solver's whole set-up finds the files of a project that is not read from its file
	(Model::setupRefusals()): the placeholders of its paths as the run resolves them ("Project
	Directory" is the folder of "quantities.txt", when the project has one there) and the file
	name of the project in that folder.
*/
struct SetupFiles {
	std::map<std::string, KOR::Path>	m_placeholders;
	std::string							m_projectFileName;
};

/*! The simulation model as the solver programs see it; everything else stays behind it.

	\code
	HYGRION_MODEL::Model model;
	model.setupDirectories(args, args.m_executablePath, args.m_projectFile);
	model.init(args);
	STEPRA::SolverControlFramework framework(model.modelInterface());
	\endcode

	Use in this order: construct, setupDirectories(), init(), hand modelInterface() to the
	solver framework, run, destroy. The static operations need no model object.
*/
class Model {
public:
	/*! Creates the model implementation (which becomes ModelImpl::m_self). */
	Model();
	/*! Destroys the model implementation. */
	~Model();

	Model(const Model &) = delete;
	Model & operator=(const Model &) = delete;

	/*! Makes this model the one that the modules reach (ModelImpl::m_self), as its construction
		did: where several models live in one process and take turns (the FMI library's
		instances), each turn begins with it.
	*/
	void makeCurrent();

	/*! While it lives the model that the modules reach may change (a model is constructed or
		made current); when it ends, the one that was current when it began is so again. The FMI
		library keeps the model of a call from its logger's calls into the library with it.
	*/
	class CurrentScope {
	public:
		CurrentScope();
		~CurrentScope();
		CurrentScope(const CurrentScope &) = delete;
		CurrentScope & operator=(const CurrentScope &) = delete;

	private:
		ModelImpl *	m_saved;
	};

	/*! Checks the project file, stores its name and directory in the model and creates the
		directory set of the run: the output root is the value of the option "output-dir"
		(blanks, tabs and carriage returns removed at both ends; below the project directory
		unless absolute) or else the project file's path without extension, with "log", "var"
		and "results" below it. The executable path is not used.

		Then the run takes the exclusive lock of its result folder (the lock file
		RESULT_FOLDER_LOCK in "var", holding the pid), held until the model is gone (or longer,
		by a caller that keeps resultFolderLock()): a second run into the folder, of any of the
		programs, from another process or this one, is refused here, before it has changed
		anything. A killed run's lock never stays: the kernel releases it. Once the lock is held,
		what a run that was killed left behind is removed: the temporary files of its
		all-or-nothing writes (in "var", "log" and "results") and the rows it kept aside in
		"var" (".kept"). Rows that a continued run could not put back lie beside their output
		file and stay (init() warns of them). Listing the restart file ("restart-info") only
		reads: it takes no lock.

		Throws KOR::Exception ("[Model::setupDirectories]"): the cause, then "Initialization of
		Hygrion Model for project '<project file>' failed.". Nothing is created for a missing
		project file. A directory of the result folder that cannot be created, or a lock file
		that cannot, gives a ResultFolderUnusable. When only the lock is refused, the directory
		set is complete (dirs()), and the exception is a ResultFolderInUse when another run holds
		it. A model whose setupDirectories() failed may be given another try.
	*/
	void setupDirectories(const HYGRION::ArgParser & args, const KOR::Path & executablePath,
						  const KOR::Path & projectFile);
	/*! What setupDirectories() writes into the lock file of the result folder after the process
		id, for a run that is refused the folder (ResultFolderInUse::m_holder): a description of
		this run, such as the FMI library's instance; none by default.
	*/
	void setResultFolderNote(const std::string & note);
	/*! The directory set of the run; valid after setupDirectories(). */
	const Directories & dirs() const;
	/*! The lock of the result folder that setupDirectories() took; null when none is held. A
		caller that writes into the folder after the model is gone (the screen log) keeps it.
	*/
	std::shared_ptr<KOR::FileLock> resultFolderLock() const;
	/*! The name of the lock file of a result folder, in its "var" directory. */
	static const char * const RESULT_FOLDER_LOCK;
	/*! True when 'fileName' (a name without folder, in a result folder's "results", its output
		root or its "var") names a file of rows that a continued run could not put back: no
		program removes these. (In "var", "<file>.kept" is also the name of the rows a running
		continued run keeps aside, which the solver removes when a killed run left them, unless
		the var directory's record of held rows names them: true for the record's name too.)
	*/
	static bool isHeldRowsFile(const std::string & fileName);

	/*! Initialises the model: first a warning for each file of rows that a continued run could
		not put back (ModelImpl::heldRowsFileOf()), which stay until the user removes them; then
		project, quantities and the complete set-up, then the linear
		equation solver and the integrator (with the thread count of the command line), and
		last the result files: created for a new run, continued from the restart file with
		"restart" (ModelImpl::openOutputFiles()); none is touched with "test-init". Errors of
		the set-up reach the caller unchanged; every refusal comes before the first result
		file is written or changed.
		'adjustProject', when given, changes the project right after it is read, before anything
		is set up from it (the FMI library gives the conditions of its inputs their start values).
	*/
	void init(const HYGRION::ArgParser & args,
			  const std::function<void(HYGRION::Project &)> & adjustProject = std::function<void(HYGRION::Project &)>());

	/*! The model as the solver framework's model interface; null when the facade holds no model. */
	STEPRA::ModelInterface * modelInterface();
	/*! The model's own copy of the project, as read and changed by the set-up. */
	const HYGRION::Project & project() const;
	/*! The data of the live profile view; complete after init(). */
	const VisualizationInformation & visualizationInformation() const;

	// Co-simulation: climate values set from outside and output values read between steps
	// (the FMI library). Valid after init().

	/*! The position of the climate condition 'name' of kind External in the model's project;
		-1 when the project has none of that name and kind.
	*/
	int externalClimateCondition(const std::string & name) const;
	/*! Makes 'value' (in the base unit of the quantity, clipped as the condition says) the
		current value of external climate condition 'index' (externalClimateCondition()). The
		next evaluation takes it, at an unchanged time and state as well.
	*/
	void setExternalClimateValue(unsigned int index, double value);
	/*! The position of the output definition 'name' among the model's output definitions; -1
		when there is none of that name or when it writes no values (its quantity is not computed).
	*/
	int outputDefinition(const std::string & name) const;
	/*! Evaluates the model at time t and state y (n values) and updates the modules' output
		quantities: the values that currentOutputValue() and interfaceModelOutput() read.
		Throws KOR::Exception when the evaluation fails or rejects the state
		("[Model::evaluateOutputs]" for a rejected state).
	*/
	void evaluateOutputs(double t, const double * y);
	/*! The first value of output definition 'index' (outputDefinition()) as the next row of its
		output file would hold it at the time of the last evaluateOutputs(), in the file's value
		unit: the current value, the time integral, the mean since the last written row or the
		extreme since then. Changes no aggregation state.
	*/
	double currentOutputValue(unsigned int index);
	/*! The current value of the interface model output 'output' (HYGRION::BoundaryCond::output_t)
		of the interface 'interfaceName', in the base unit of the output; false when that
		interface has no model data.
	*/
	bool interfaceModelOutput(const std::string & interfaceName, int output, double & value) const;

	/*! The restart fingerprint that a run of 'projectFile' would store its restart data with
		(STEPRA::RestartFingerprint), as the model computes it from the project and its
		materials as read; 'installDir' is the folder of the solver programs (the placeholder of
		the installation). For a check of a restart file before a run is started (the first
		fingerprint decides whether the run can continue from it). Writes no message and touches
		no file. Throws KOR::Exception when the project or a material cannot be read.
	*/
	static STEPRA::RestartFingerprint restartFingerprint(const KOR::Path & projectFile, const KOR::Path & installDir);
	/*! The names of all quantities the project's module set can compute, sorted. With 'defined',
		also the names of all quantities the set-up's outputs can name with these modules (the
		built-in definitions and those of the modules), sorted: an output of another quantity is
		refused, one of a defined quantity that is not computed is left out of the run.
		The salt chemistry of a salt balance project is set up first, as the solver's set-up
		does it, with the project's placeholders (its database is found through them, the
		"Project Directory" among them); when it cannot be, SaltModelRefused. Other failures of
		the modules' set-up throw KOR::Exception.
	*/
	static std::vector<std::string> availableQuantityNames(const HYGRION::Project & project,
														   std::vector<std::string> * defined = nullptr);
	/*! The output definitions of 'project' that the model refuses for where they are assigned,
		each once with the reason the model's set-up throws for its first refused assignment
		(HYGRION::Assignment::outputLocationProblem(): "Invalid assignment location 'Left' for
		output of quantity 'Temperature'."), in the order of the assignments. The quantities are
		those the model defines (the built-in definitions, those of 'quantityFile' when given,
		every flux also as boundary flux); an output of a quantity it does not define, and an
		assignment without its output definition, are left to the set-up's other refusals.
		Throws KOR::Exception when the quantity file cannot be read.
	*/
	static std::vector<std::pair<std::string, std::string> > refusedOutputLocations(const HYGRION::Project & project,
																					const KOR::Path * quantityFile);
	/*! What the solver's set-up refuses in 'project' for reasons in the project (and its
		material files) alone, in the order in which the set-up meets them: the solver settings
		and the length of the simulation period as without command-line options, the salt model,
		the balance-equation module, the preparation of the definitions (cleaning, External
		interfaces, assessments), then every refusal of the project data's own checks
		(HYGRION::Project::parameterRefusals() of the project as the set-up prepares it), the
		preparation of the contact conditions, the initial conditions, the materials (only when
		'materialFile' is given: it turns a reference's file name into the file to read), the
		units of the outputs' values and the output times of the grids. A failure of the salt model, the balance-equation module or the
		preparation ends the list, as the set-up builds on them. Empty for a project the set-up
		accepts so far; what depends on the climate data, the grid of elements or the command
		line is not tried. Writes no message and touches no file but the material files read.

		With 'files', the trial takes its placeholders and the project's folder from them from
		the first step on, as a run of the project's file has them (a salt database in the
		project's folder is found), and a project that passes all of this then goes through the
		solver's whole set-up as "--test-init" runs it: climate data, links of the conditions, modules,
		quantities, grid, outputs, the initial state, the modules' input checks, the linear
		equation solver, the integrator and its initialisation; a climate condition of kind
		External without a value of its own takes the start value of its input
		(HYGRION::externalInputStartValue()), as the FMI library gives it. Its refusal, when there is one,
		ends the list (of the kind of the step that refused, RK_DEFINITIONS for the initial state
		and the modules' input checks). The trial's log,
		progress and climate files go to a temporary folder that is removed again on every way
		out (TrialFolder: in TMPDIR, or in /tmp, /var/tmp or /dev/shm when TMPDIR is missing, no
		folder or not writable); no result file is written. When no folder can be had, the list
		ends with one entry of kind RK_TRIAL_UNAVAILABLE, which is no refusal of the project.
		No exception leaves the trial: one that no step turns into a refusal of its own ends the
		list as a refusal of kind RK_DEFINITIONS with its text.
	*/
	static std::vector<HYGRION::ParameterRefusal> setupRefusals(const HYGRION::Project & project,
		const std::function<KOR::Path(const KOR::Path &)> & materialFile = std::function<KOR::Path(const KOR::Path &)>(),
		const SetupFiles * files = nullptr);
	/*! The moisture tolerance AbsTolMoisture (kg/m3 of an element's moisture mass density, a power
		of ten) that resolves the water of a material that holds so little at effective saturation
		(THETA_EFF times the density of water) that the tolerance absTol resolves it only coarsely:
		the set-up warns of it under a moisture balance. 0 when absTol resolves it, for air and
		for tight materials. The material needs to be read only (THETA_EFF and its flags).
	*/
	static double moistureCapacityTolerance(const MM::Material & material, double absTol);
	/*! Whether the advice to take the tolerance of moistureCapacityTolerance() names the solver
		flag "EnableAutoIntegratorReinitHeuristic" too: the project's CVODE integrator (or its
		automatic choice) does not start again after its error test failed repeatedly
		(restartsAfterErrorTestFailure()), which a run at such a tolerance may need.
	*/
	static bool moistureAdviceNamesRestart(const HYGRION::SolverSettings & settings);
	/*! Whether CVODE starts again after its error test failed repeatedly: the solver settings'
		flag "EnableAutoIntegratorReinitHeuristic" is defined and on.
	*/
	static bool restartsAfterErrorTestFailure(const HYGRION::SolverSettings & settings);
	/*! The identifiers of the balance-equation modules the solver offers (a project's
		"BalanceEquationModule" must be one of them), in the order of the module registry.
	*/
	static std::vector<std::string> balanceEquationModules();
	/*! Prints the compiler version and the version lines of the model and its libraries. */
	static void printVersionStrings();

private:
	std::unique_ptr<ModelImpl>	m_impl;
};

} // namespace HYGRION_MODEL

#endif // HM_ModelH
