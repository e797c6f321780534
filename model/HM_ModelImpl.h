#ifndef HM_ModelImplH
#define HM_ModelImplH

#include <atomic>
#include <climits>
#include <cstdint>
#include <exception>
#include <fstream>
#include <iosfwd>
#include <limits>
#include <map>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <KOR_FileLock.h>
#include <KOR_FileUtils.h>
#include <KOR_QuantityManager.h>
#include <KOR_Unit.h>
#include <KOR_UnitVector.h>
#include <KOR_math.h>
#include <KOR_matrix_3d.h>

#include <HYGRION_ArgParser.h>
#include <HYGRION_Assignment.h>
#include <HYGRION_AssignmentMaterial1DSimple.h>
#include <HYGRION_Element.h>
#include <HYGRION_Interface.h>
#include <HYGRION_Project.h>
#include <HYGRION_Side.h>

#include <MM_Material.h>

#include <MTEO_SolarRadiationModel.h>

#include <RESFILE_GeoFile.h>
#include <RESFILE_ResFile.h>

#include <STEPRA_IntegratorErrorControlled.h>
#include <STEPRA_RestartFingerprint.h>
#include <STEPRA_IntegratorInterface.h>
#include <STEPRA_JacobianInterface.h>
#include <STEPRA_LESInterface.h>
#include <STEPRA_ModelInterfaceADI.h>
#include <STEPRA_OutputScheduler.h>
#include <STEPRA_PrecondInterface.h>
#include <STEPRA_SolverFeedback.h>

#include "HM_AbstractModuleBE.h"
#include "HM_AbstractModuleFlux.h"
#include "HM_AbstractModuleSource.h"
#include "HM_BalanceEquationTypes.h"
#include "HM_DecreasingRoot.h"
#include "HM_Directories.h"
#include "HM_ModelQuantity.h"
#include "HM_StorageContent.h"
#include "HM_SurfaceExchange.h"
#include "HM_TimeQuadrature.h"
#include "HM_Pollutants.h"
#include "HM_Salts.h"
#include "HM_SaturationLine.h"
#include "HM_TeamGovernor.h"
#include "HM_VisualizationInformation.h"

namespace HYGRION_MODEL {

struct SetupFiles;

/*! The result bits of the element state updates of one evaluation (1 recoverable error, 2 abort),
	ORed together by all threads. Valid from the barrier that ends the state phase until the
	next state update begins; only one model evaluates at a time (see ModelImpl::m_self).
*/
extern std::atomic<int> calculationResultFlag;

/*! The one object that holds a whole simulation model during a solver run: its own copy of the
	project, the element grid, the state vectors, the modules, the output files and the solver
	objects it creates for the solver framework.

	The solver framework sees it as STEPRA::ModelInterfaceADI, the framework's output scheduling
	as STEPRA::OutputScheduler. Programs reach it only through the facade Model. Modules reach it
	through the process-wide pointer m_self; they read its members (which are therefore public)
	and write only the entries of the element or side they were called for.

	Set-up: init() reads the project and the quantity definitions, then setupCalculation() runs
	the set-up steps in their fixed order, composes the initial state and checks the input values
	of all modules. Each step is a method of its own that fills its own members; the methods of
	one subject live in one source file (HM_ModelImpl_<Subject>.cpp). A step whose subject is not
	built yet does nothing (its file says so).

	Threads: construction and set-up run on one thread outside parallel regions; only one model
	is in use at a time (see m_self). ydot() runs the modules in the OpenMP team of the process
	(HM_ModelImpl_Evaluation.cpp).
*/
class ModelImpl : public STEPRA::OutputScheduler, public STEPRA::ModelInterfaceADI {
public:
	/*! One record per output definition (record i belongs to definition i): the output file and
		its time-aggregation state.
	*/
	struct OutputFileData {
		/*! The output file; null when the output is ignored for the run. */
		std::unique_ptr<RESFILE::ResFile>	m_resFile;
		/*! Time type of the definition (HYGRION::OutputFile::time_type_t). */
		int									m_timeType = 0;
		/*! Time integral of each column since the start of the simulation; the model's restart data. */
		std::vector<double>					m_integral;
		/*! Values at the end of the last completed step (the start values of the next step's
			trapezoid), or the running minimum or maximum. */
		std::vector<double>					m_lastValues;
		/*! Time integral of each column at the last written value (time type Mean). */
		std::vector<double>					m_integralAtLastOutput;
		/*! Time type Integral or Mean of a flux: the integral advances by the integrator's own
			formula of its last step (TimeQuadratureStep), so that it closes the balance of the
			states; else by the trapezoid rule.
		*/
		bool								m_integratorQuadrature = false;
		/*! With m_integratorQuadrature: the integral of each column at the last step ends, in a
			ring of TIME_QUADRATURE_MAX_ORDER + 1 slots of all columns (slot m_stepEndSlot holds
			the newest, m_integral).
		*/
		std::vector<double>					m_integralHistory;
		/*! Index of the output quantity in the model's value tables; -1 when unresolved. */
		int									m_quantityIndex = -1;
		/*! Flux outputs: index of the boundary flux quantity of the same name; -1 when none. */
		int									m_bcQuantityIndex = -1;
		/*! KOR::Quantity::type_t of the output quantity; 6 (none) when unresolved. */
		int									m_quantityType = 6;
		/*! A flux output that selects boundary sides only, with the boundary sign convention. */
		bool								m_boundarySignConvention = true;
		/*! Model time (s) of the last written value; -1 before the first. */
		double								m_lastOutputTime = -1.0;
		/*! Time type Min or Max: a completed step has been taken into m_lastValues since the
			last written value (else the current values are written).
		*/
		bool								m_extremeUpdated = false;
		/*! Unit of the written values (the file's VALUE_UNIT) and its base unit, in which the
			values are computed; resolved when the file is created.
		*/
		KOR::Unit							m_valueUnit;
		KOR::Unit							m_baseUnit;
	};

	/*! One record per output file of an interface model output (pipe collectors). */
	struct OutputAuxiliaryModelData {
		/*! The name of the output ("<interface> - <output keyword>"). */
		std::string							m_name;
		/*! The output file. */
		std::unique_ptr<RESFILE::ResFile>	m_resFile;
		/*! The interface of the model's project whose model data is written. */
		const HYGRION::Interface *			m_interface = nullptr;
		/*! The written model output (HYGRION::BoundaryCond::output_t). */
		int									m_output = 0;
	};

	/*! An output file that a continued run appends to, as it was before: put back when the
		continued run ends before its rows have passed those the file held after the restart
		time (restoreContinuedOutputFiles()), dropped once they have (flushOutputs()).
	*/
	struct ContinuedOutputFile {
		/*! The output file. */
		KOR::Path							m_file;
		/*! True when the continued run created it: it is removed when put back. */
		bool								m_created = false;
		/*! The size it was cut to; its bytes up to there are those it had before. */
		std::uint64_t						m_cut = 0;
		/*! Its bytes behind m_cut, kept aside in the var directory (empty path: there were none);
			a run that ends without passing them removes them, as the next start does, unless
			they could not be put back.
		*/
		KOR::Path							m_keptFile;
		/*! The time (s, on the output time axis) of the last complete row kept aside; -inf when
			no row was kept aside.
		*/
		double								m_lastKeptTime = 0;
	};

	/*! The process-wide model pointer: behaves like a plain ModelImpl pointer, but reading and
		assigning it are atomic, so that it is safe to touch from any thread.
	*/
	class SelfPointer {
	public:
		ModelImpl * operator->() const { return m_ptr.load(std::memory_order_acquire); }
		operator ModelImpl *() const { return m_ptr.load(std::memory_order_acquire); }
		SelfPointer & operator=(ModelImpl * model) { m_ptr.store(model, std::memory_order_release); return *this; }
	private:
		std::atomic<ModelImpl *>	m_ptr{nullptr};
	};

	/*! Every member empty or at its default; then the new object becomes m_self. Reads no file. */
	ModelImpl();
	/*! Deletes, in this order, the linear equation solver, the Jacobian, the preconditioner, the
		integrator, the output files, the progress file stream, the balance-equation module, the
		flux modules and the source modules; then the other members. m_self stays unchanged.
	*/
	~ModelImpl() override;

	ModelImpl(const ModelImpl &) = delete;
	ModelImpl & operator=(const ModelImpl &) = delete;


	// *** STEPRA::OutputScheduler ***

	/*! The next output time after t over all output grids of the project; the largest finite
		double minus Start without output grids.
	*/
	double nextOutputTime(double t) override;


	// *** STEPRA::ModelInterfaceADI (HM_ModelImpl_Interface.cpp unless said otherwise) ***

	/*! Number of unknowns: elements x balance equations per element. */
	unsigned int n() const override;
	/*! The m_n initial values; valid as long as the model lives. */
	const double * y0() const override;
	/*! Always 0. */
	double t0() const override;
	/*! The solver parameter "InitialTimeStep" in s. */
	double dt0() const override;
	/*! "End" minus "Start" when "End" is set, otherwise "Duration" (s). */
	double tEnd() const override;
	/*! The model time; -1 after the set-up until the framework sets a time. */
	double t() const override;
	/*! The linear equation solver, created on the first call together with the preconditioner
		and the sparse Jacobian from the solver settings; the choice "Auto" is resolved from the
		grid, the number of unknowns and the balance-equation module and written into the
		settings. Null for the explicit integrators. Throws KOR::Exception for an invalid choice;
		errors of the index tables and of the objects' constructors pass unchanged, and nothing
		is kept then (HM_ModelImpl_SolverObjects.cpp).
	*/
	STEPRA::LESInterface * lesInterface() override;
	/*! The Jacobian: the preconditioner when it is one (ADI), otherwise the sparse Jacobian
		created with the linear equation solver (null for band, block-tridiagonal and dense
		solvers). Creates nothing (HM_ModelImpl_SolverObjects.cpp).
	*/
	STEPRA::JacobianInterface * jacobianInterface() override;
	/*! The integrator, created and configured on the first call (the ADI integrator with the
		line tables of the grid, setupIndicesADI(), which refuses a three-dimensional grid); null
		for an integrator choice outside the known ones. Failures are rethrown with "Error initializing integrator and
		setting integrator options." and leave no integrator (HM_ModelImpl_SolverObjects.cpp).
	*/
	STEPRA::IntegratorInterface * integratorInterface() override;
	/*! The preconditioner (may be null); creates the linear equation solver first
		(HM_ModelImpl_SolverObjects.cpp).
	*/
	STEPRA::PrecondInterface * preconditionerInterface() override;
	/*! Fills the integrator's per-unknown absolute tolerances: for every element the tolerance
		parameter of each of its balance equations. Throws KOR::Exception for a balance-equation
		type without tolerance (HM_ModelImpl_SolverObjects.cpp).
	*/
	void createAbsTolErrorVector(STEPRA::IntegratorErrorControlled & integrator) const;
	/*! The model itself: output times come from nextOutputTime(). */
	STEPRA::OutputScheduler * outputScheduler() override;
	/*! Moves the model to time t (HM_ModelImpl_Evaluation.cpp). */
	CalculationResult setTime(double t) override;
	/*! Copies m_n states into m_yNew and marks them changed; the next ydot() takes them over.
		Always succeeds.
	*/
	CalculationResult setY(const double * y) override;
	/*! The time derivatives (HM_ModelImpl_Evaluation.cpp). On a failure of the evaluation the
		array stays untouched; a failing progress report (written after the evaluation) throws
		with the derivatives already copied.
	*/
	CalculationResult ydot(double * ydot) override;
	/*! Writes the outputs of time t (HM_ModelImpl_OutputValues.cpp). */
	void cacheOutputs(double t, const double * y) override;
	/*! The calendar date of model time t, "dd.mm.yy hh:mm:ss". */
	std::string simTime2DateTimeString(double t) const override;
	/*! Work after a completed step (HM_ModelImpl_Statistics.cpp). */
	void stepCompleted(double t, const double * y) override;
	void noteStepOrder(unsigned int order) override;
	/*! 8 x the number of time-integral values of all output files. */
	std::size_t serializationSize() const override;
	/*! Writes the time integrals of all output files at dataPtr as doubles; dataPtr is not moved. */
	void serialize(void *& dataPtr) const override;
	/*! Reads the time integrals of all output files from dataPtr, which also become the
		integrals at the last written value of Mean outputs; dataPtr is not moved.
	*/
	void deserialize(void *& dataPtr) override;
	/*! Number of elements. */
	unsigned int nElements() const override;
	/*! Balance equations per element. */
	unsigned int nEquations() const override;
	/*! Restricts the following evaluations to the fluxes of one grid direction (FD_ALL: all). */
	void setActiveFluxDirection(FluxDirection direction) override;
	/*! The direction last set; FD_ALL after construction. */
	FluxDirection activeFluxDirection() const override;
	/*! Elements in x-line order (HM_ModelImpl_DataStorage.cpp). */
	const unsigned int * indicesX() override;
	/*! Elements in y-line order (HM_ModelImpl_DataStorage.cpp). */
	const unsigned int * indicesY() override;
	/*! Always null: no table for a third direction. */
	const unsigned int * indicesZ() override;


	// *** Set-up (HM_ModelImpl.cpp) ***

	/*! Reads the project (and lets 'adjustProject', when given, change it), the quantity
		definitions, then calls setupCalculation(). Requires m_projectFileName, m_projectFileDir
		and m_dirs (Model::setupDirectories()). Errors of the project reader, the quantity
		definitions and the set-up reach the caller unchanged.
	*/
	void init(const HYGRION::ArgParser & args,
			  const std::function<void(HYGRION::Project &)> & adjustProject = std::function<void(HYGRION::Project &)>());
	/*! Steps 2 and 3 of init(): the placeholders of the run (project and installation
		directory) and the project file read (and changed by 'adjustProject', when given), then
		the restart fingerprint of the project as read (m_restartFingerprint, without its
		materials). Requires m_projectFileName, m_projectFileDir and m_dirs.m_projectDir.
	*/
	void readProject(const KOR::Path & installDir, const std::function<void(HYGRION::Project &)> & adjustProject);
	/*! The restart fingerprint that a run of the project file would store its restart data with:
		the project read as init() reads it, the materials as setupMaterials() reads them, on a
		model of its own that writes no message (Model::restartFingerprint()). Throws the
		readers' KOR::Exception when the project or a material cannot be read.
	*/
	static STEPRA::RestartFingerprint restartFingerprintOf(const KOR::Path & projectFile, const KOR::Path & installDir);
	/*! Runs the set-up steps in their order, composes the initial state vector m_y0 (every
		value must be a finite number), checks the modules' input values
		(prepareCalculations()), then sets m_y = m_y0 and m_t = -1. Writes no result file:
		"GeometryInfo.txt" is kept back for openOutputFiles() (m_deferResultFiles).
		A KOR::Exception of any step is rethrown with the entry "Error during model setup."
		("[ModelImpl::setupCalculation]"); the steps after it are not run.
	*/
	void setupCalculation(const HYGRION::ArgParser & args);
	/*! The set-up once the project is read: the quantity definitions (the built-in ones, then
		the project folder's "quantities.txt" when there is one), then setupCalculation(). Shared
		by init() and the check's trial of the whole set-up (wholeSetupRefusal()).
	*/
	void setupFromProject(const HYGRION::ArgParser & args);

	/*! The names of all quantities the project's module set can compute
		(HM_ModelImpl_Quantities.cpp). Works on a temporary model and restores m_self, also when
		it throws.
	*/
	static std::set<std::string> availableQuantityNames(const HYGRION::Project & project,
														std::set<std::string> * defined = nullptr);
	/*! Model::setupRefusals() (HM_ModelImpl_SetupRefusals.cpp). Works on a temporary model,
		restores m_self and the material library's strict-check switch, and keeps every message
		of the trial out of the log.
	*/
	static std::vector<HYGRION::ParameterRefusal> setupRefusals(const HYGRION::Project & project,
		const std::function<KOR::Path(const KOR::Path &)> & materialFile, const SetupFiles * files = nullptr);
	/*! The part of setupRefusals() that runs the whole set-up, as Model::init() and the solver
		framework do it for "--test-init", on a model of its own in a temporary folder: the
		refusal, or none.
	*/
	static std::vector<HYGRION::ParameterRefusal> wholeSetupRefusal(const HYGRION::Project & project,
																	 const SetupFiles & files);

	/*! Reads the built-in quantity definitions, then the file (when given), then adds a BCFLUX
		copy of every FLUX definition.
	*/
	void readQuantityDefinitions(const KOR::Path * quantityFile);
	/*! readQuantityDefinitions() into 'quantities'. */
	static void readQuantityDefinitions(KOR::QuantityManager & quantities, const KOR::Path * quantityFile);

	/*! Model::refusedOutputLocations() (HM_ModelImpl_Outputs.cpp): what assignOutputFiles() refuses
		for the location of an output assignment, with the definitions of readQuantityDefinitions().
	*/
	static std::vector<std::pair<std::string, std::string> > refusedOutputLocations(const HYGRION::Project & project,
																					const KOR::Path * quantityFile);

	// The set-up steps, in the order in which setupCalculation() runs them. They are virtual so
	// that tests can put stand-ins in place of steps.

	/*! 1. Solver settings and command-line overrides (HM_ModelImpl_SolverSettings.cpp): the
		command-line choices of integrator, linear equation solver and preconditioner (with the
		numbers in parentheses) replace the project's, the tolerances are checked and the two
		convergence coefficients get their defaults when unset. Every set parameter must be a
		finite number (checked first, then the simulation interval, checkSimulationInterval());
		"MinTimeStep" must not be negative, and "MaxTimeStep" not below it and large enough to
		advance the time at the end of the simulation. Throws KOR::Exception
		("[ModelImpl::setupSolverParameter]"); settings changed before a failing check stay changed.
	*/
	virtual void setupSolverParameter(const HYGRION::ArgParser & args);
	/*! Part of step 1: refuses a simulation interval that the solver cannot run through: a
		parameter that is not a finite number, or an end of the simulation (Start plus Duration,
		or End) beyond 10000 years. Throws KOR::Exception ("[ModelImpl::checkSimulationInterval]")
		naming the parameter, its value and the limit.
	*/
	void checkSimulationInterval() const;
	/*! 2. Salt chemistry (HM_ModelImpl_Salts.cpp). */
	virtual void setupSaltModel();
	/*! 3. The balance-equation module and the balance equations (HM_ModelImpl_Modules.cpp). */
	virtual void setupEquations();
	/*! 4. Definitions of the project (HM_ModelImpl_Definitions.cpp): prepareDefinitions(), then
		checkDefinitions().
	*/
	virtual void setupDefinitions();
	/*! Part of step 4: the definitions as the model computes them: assignments with unset
		ranges dropped, the project cleaned, External interfaces refused, the default initial
		conditions assigned first, the salt solutions, the assessments' outputs, engineering
		interfaces turned into detailed ones. Throws KOR::Exception ("[ModelImpl::setupDefinitions]").
	*/
	void prepareDefinitions();
	/*! Part of step 4: the checks of the project data (HYGRION::Project::checkParameters()) and
		the preparation of the contact conditions. Throws KOR::Exception
		("[ModelImpl::setupDefinitions]") carrying the first refusal.
	*/
	void checkDefinitions();
	/*! Part of step 4: refuses an initial condition (the defaults included) whose value is not a
		finite number, and an initial temperature below 150 K (where the model's temperatures
		end) or above 1000 C. Throws KOR::Exception ("[ModelImpl::checkInitialConditions]")
		naming the condition, its value and the limit.
	*/
	void checkInitialConditions() const;
	/*! checkInitialConditions() of one condition. */
	static void checkInitialCondition(const HYGRION::InitialCond & ic);
	/*! 5. Materials (HM_ModelImpl_Materials.cpp): each material of the references read and
		prepared (prepareMaterial()).
	*/
	virtual void setupMaterials();
	/*! Part of step 5: a material read, against the balance equations and the model settings:
		a material that needs gravity for its liquid transport where there is none (refused under
		strict material checks, else made water-tight with a warning), then its preparation and
		the transport functions the equations need. Throws KOR::Exception ("[ModelImpl::setupMaterials]").
	*/
	void prepareMaterial(MM::Material & material) const;
	/*! 6. Pollutant data (HM_ModelImpl_Pollutants.cpp). */
	virtual void setupPollutantModel();
	/*! 7. Climate data (HM_ModelImpl_Climate.cpp). */
	virtual void setupClimateData();
	/*! 8. Links between definitions (HM_ModelImpl_Connections.cpp). */
	virtual void setupConnections();
	/*! 9. Flux and source modules (HM_ModelImpl_Modules.cpp). */
	virtual void setupModules();
	/*! 10. Auxiliary interface data of the modules (HM_ModelImpl_ModelData.cpp). */
	virtual void setupModelData();
	/*! 11. Quantities of the modules (HM_ModelImpl_Quantities.cpp). */
	virtual void setupQuantities();
	/*! 12. Elements, sides and their assignments (HM_ModelImpl_Grid.cpp). */
	virtual void setupDiscretization();
	/*! 13. State, flux and source storage and index tables (HM_ModelImpl_DataStorage.cpp). */
	virtual void setupDataStorage();
	/*! 14. Outputs (HM_ModelImpl_Outputs.cpp): the output records, the geometry file and the
		header of every output file, complete in memory; no file is written (openOutputFiles()
		does that once the whole set-up has passed).
	*/
	virtual void setupOutputs(bool restart);
	/*! 15. Progress statistics (HM_ModelImpl_Statistics.cpp). */
	virtual void setupStatistics(bool restart);
	/*! 16. Profile view data (HM_ModelImpl_Visualization.cpp). */
	virtual void setupVisualization();


	// *** Definitions (HM_ModelImpl_Definitions.cpp) ***

	/*! The material layers of a one-dimensional construction (at most one z step, and several x
		steps and one y step, or one x step and several y steps), in grid order: consecutive
		columns (rows) with the same material assignment name form one layer, later assignments
		overriding earlier ones; columns without material assignment form layers with an empty
		name. Empty for other grids.
	*/
	std::vector<HYGRION::AssignmentMaterial1DSimple> layers1D() const;
	/*! The column (row) indices (inner, outer) of the surfaces of a one-dimensional construction
		with an "EngineeringIndoor" or "EngineeringOutdoor" interface assigned to its first or
		last column (row); -1 where there is none.
	*/
	std::pair<int, int> numbersOfInnenAndOuterSurfaces() const;

	/*! The name of a material in the current language of the texts (HM_ModelImpl_Materials.cpp). */
	static std::string materialName(const MM::Material & material);
	/*! The material's name for a message (KOR::message_text()): a huge name is not copied into
		every message that names the material.
	*/
	static std::string materialMessageName(const MM::Material & material);
	/*! The share (0 to 1) that the limit lets into a neighbour regardless of its water content
		of the flux between two elements of the materials mL and mR at the liquid pressures pL and
		pR (Pa): water above saturation leaves its element (SaturationLine::m_overfillPressure).
		The share at a pressure is a smooth ramp from m_overfillPressure to m_overfillPressure +
		m_overfillRamp; the share of the flux is its mean over the pressures between the two
		elements, so that the flux opened by it, share x (pL - pR), is the difference of the
		integrals of the ramp at both elements (as a conductance that grows from 0 with the
		pressure). Its slope by either pressure is then the share at that pressure, at most 1:
		a neighbour at saturation that is not itself above the ramp is not fed faster than the
		line's conductance of the element above saturation, however steep the ramp. Between two
		materials the ramp is the mean of their two ramps, one function of the pressure on both
		sides of the interface: with each side's own ramp the quotient grew without bound as the
		two pressures met, and clamped it jumped from 0 to 1 where their difference changed sign.
		0 for materials the model does not hold and where both lie below the ramp.
	*/
	double overfillShare(const MM::Material & mL, double pL, const MM::Material & mR, double pR) const {
		if (&mL != &mR) {
			const double iL = overfillIntegral(mL, pL) + overfillIntegral(mR, pL);
			const double iR = overfillIntegral(mL, pR) + overfillIntegral(mR, pR);
			if (iL == 0 && iR == 0)
				return 0;
			const double dp = pL - pR;
			if (std::fabs(dp) <= 1e-9 * (std::fabs(pL) + std::fabs(pR))) {
				const double p = 0.5 * (pL + pR);
				return 0.5 * (overfillRampShare(mL, p) + overfillRampShare(mR, p));
			}
			return std::min(1.0, std::max(0.0, 0.5 * (iL - iR) / dp));
		}
		const double iL = overfillIntegral(mL, pL);
		const double iR = overfillIntegral(mR, pR);
		if (iL == 0 && iR == 0)
			return 0;
		const double dp = pL - pR;
		// two pressures (nearly) equal: the share at their mean, the limit of the mean share
		if (std::fabs(dp) <= 1e-9 * (std::fabs(pL) + std::fabs(pR)))
			return overfillRampShare(mL, 0.5 * (pL + pR));
		return std::min(1.0, std::max(0.0, (iL - iR) / dp));
	}
	/*! The ramp of overfillShare() at the pressure pl (Pa) of an element of the material. */
	double overfillRampShare(const MM::Material & material, double pl) const {
		const SaturationLine * line = overfillLine(material);
		if (line == nullptr || !(pl > line->m_overfillPressure))
			return 0;
		return KOR::scale2(pl - line->m_overfillPressure, line->m_overfillRamp);
	}
	/*! The integral (Pa) of the ramp of overfillShare() from m_overfillPressure to pl. */
	double overfillIntegral(const MM::Material & material, double pl) const {
		const SaturationLine * line = overfillLine(material);
		if (line == nullptr || !(pl > line->m_overfillPressure))
			return 0;
		const double x = pl - line->m_overfillPressure;
		const double r = line->m_overfillRamp;
		if (x >= r)
			return x - 0.5 * r;
		// the integral of 3u^2 - 2u^3, u = x/r: r (u^3 - u^4/2)
		const double u = x / r;
		return r * u * u * u * (1 - 0.5 * u);
	}
	/*! The saturation line of the material, nullptr for a material the model does not hold. */
	const SaturationLine * overfillLine(const MM::Material & material) const {
		const std::size_t i = static_cast<std::size_t>(std::less<const MM::Material *>()(&material, m_materials.data())
													   ? m_materials.size() : &material - m_materials.data());
		return i < m_saturationLines.size() ? &m_saturationLines[i] : nullptr;
	}
	/*! Model::moistureCapacityTolerance() (HM_ModelImpl_Materials.cpp). */
	static double moistureCapacityTolerance(const MM::Material & material, double absTol);
	/*! The set-up's warning of a material whose water the moisture tolerance absTol resolves only
		coarsely: the material, its file, its water at saturation, and the tolerance that
		resolves it (moistureCapacityTolerance()), both in the unit of the keyword AbsTolMoisture
		(kg); with namesRestart also that the restart of the integrator is to be switched on.
	*/
	static std::string moistureCapacityText(const MM::Material & material, double absTol, double tolerance,
											bool namesRestart);
	/*! Model::moistureAdviceNamesRestart() (HM_ModelImpl_Materials.cpp). */
	static bool moistureAdviceNamesRestart(const HYGRION::SolverSettings & settings);
	/*! Model::restartsAfterErrorTestFailure() (HM_ModelImpl_Materials.cpp). */
	static bool restartsAfterErrorTestFailure(const HYGRION::SolverSettings & settings);
	/*! Warns of the material when the project's moisture tolerance resolves its water only
		coarsely, and keeps the warning in m_coarseMoistureMaterials.
	*/
	void checkMoistureCapacity(const MM::Material & material);
	/*! The saturation line of the material, made once at the materials' set-up; made anew for
		a material the model does not hold.
	*/
	SaturationLine saturationLine(const MM::Material & material) const {
		const std::size_t i = static_cast<std::size_t>(std::less<const MM::Material *>()(&material, m_materials.data())
													   ? m_materials.size() : &material - m_materials.data());
		return i < m_saturationLines.size() ? m_saturationLines[i] : SaturationLine(material);
	}


	// *** Element grid (HM_ModelImpl_Grid.cpp) ***

	/*! 0 for a one-dimensional, 1 for a two-dimensional, 2 for a three-dimensional block of used
		elements (from m_nUsedColumns, m_nUsedRows, m_nUsedStacks).
	*/
	unsigned int gridType() const;
	/*! The lines of the set-up's warning when the Block-Tridiagonal solver is chosen for a two-
		or three-dimensional grid (gridType() 1 or 2): the grid with its extents in used elements,
		the consequence, the solvers that fit it.
	*/
	std::vector<std::string> blockTridiagGridWarning() const;
	/*! Fills indices, widths, centres and volumes of every cell of the element matrix, which must
		hold at least as many cells as the grid. Throws KOR::Exception for a width that is not a
		finite number or above 1000 m (in any direction), a grid without positive extent in x or
		y, a negative extent in z, or a cell with a width not above 0 in x or y.
	*/
	void initElementMatrix3D(KOR::matrix_3d<HYGRION::Element> * elements, const HYGRION::Disc & disc) const;


	// *** Sides (HM_ModelImpl_Sides.cpp) ***

	/*! Builds the candidate sides of one direction from the element matrix (whose used cells are
		numbered and m_elements built), assigns interfaces and contact conditions, and appends the
		sides that have two elements, or one element and an interface, to m_sides, numbered from
		sideNumber on (advanced). Adds the number of candidates to candidateCount.
	*/
	void createSides(const KOR::matrix_3d<HYGRION::Element> & elements, HYGRION::Side::Orientation orientation,
					 unsigned int & sideNumber, std::size_t & candidateCount);
	/*! Links every element to its sides in m_sides. */
	void linkElementsToSides();
	/*! Boundary element, inner neighbour and extrapolation weight of every side with an interface. */
	void computeExtrapolationWeights();


	// *** Grid numbering (HM_ModelImpl_GridNumbering.cpp) ***

	/*! Numbers the cells with a material 0 .. nUsed-1 with a Cuthill-McKee renumbering of their
		neighbour graph; the others keep UNUSED_ELEMENT_NR. Returns the half bandwidth. Throws
		KOR::Exception when fewer than two cells hold a material.
	*/
	unsigned int gridNumberingCuthillMcKee(KOR::matrix_3d<HYGRION::Element> & elements, unsigned int & nUsed) const;
	/*! Numbers the cells with a material in loop order, the direction of the largest extent of the
		used block outermost. Returns the half bandwidth of that order (meaningless without used cells).
	*/
	unsigned int gridNumberingRegular(KOR::matrix_3d<HYGRION::Element> & elements, unsigned int & nUsed) const;


	// *** Assignments (HM_ModelImpl_Assignments.cpp) ***

	/*! Gives every cell its material (an entry of m_materials or null) and direction matrix from
		the material assignments, later ones overriding earlier ones; reports the ranges per material.
	*/
	void assignMaterials(KOR::matrix_3d<HYGRION::Element> & elements) const;
	/*! Appends the initial conditions of the assignments to the cells' lists, in assignment order. */
	void assignInitialConditions(KOR::matrix_3d<HYGRION::Element> & elements) const;
	/*! Appends the field conditions of the assignments to the cells' lists, in assignment order. */
	void assignFieldConditions(KOR::matrix_3d<HYGRION::Element> & elements) const;
	/*! Sets the interface (type ST_INTERFACE) on the boundary faces or the contact condition (type
		ST_CONTACTCOND) on the inner faces of the assignments of that type whose location lies in
		the given direction; assignments on other faces are ignored with a warning.
	*/
	void assignInterfacesOrContactConditions(HYGRION::Assignment::type_t type, HYGRION::Side::Orientation orientation,
											 KOR::matrix_3d<HYGRION::Side> & sides) const;


	// *** Quantities (HM_ModelImpl_Quantities.cpp) ***

	/*! The slot of a quantity (only type and name are used): its position in the state list
		(STATE: index into an element's state quantities), the flux lists (FLUX, BCFLUX: index
		into a side's flux slots) or the source list (SOURCE: index into an element's source
		slots). Throws KOR::Exception ("[ModelImpl::resolveQuantityIndex]") for another type and
		for a quantity that no module of the model computes. Valid after setupQuantities().
	*/
	unsigned int resolveQuantityIndex(const KOR::Quantity & quantity) const;


	// *** Data storage (HM_ModelImpl_DataStorage.cpp) ***

	/*! Fills m_eidIndices and m_eidElementsPerRow: per unknown, the unknowns of its element and
		of the element's direct neighbours (five-point pattern for one- and two-dimensional grids,
		seven-point pattern for three-dimensional ones).
	*/
	void setupIndicesILU();
	/*! Fills m_indicesX and m_indicesY. Throws KOR::Exception ("[ModelImpl::setupIndicesADI]")
		for a three-dimensional grid.
	*/
	void setupIndicesADI();


	// *** Evaluation (HM_ModelImpl_Evaluation.cpp) ***

	/*! Phases of an evaluation, in their order. */
	enum EvaluationPhase {
		EP_STATES,
		EP_MODEL_DATA,
		EP_FLUXES,
		EP_SOURCES,
		EP_DIVERGENCES,
		EP_FEEDBACK,
		EP_NONE
	};

	/*! The items [begin, end) of thread 'thread' of a team of 'threads' threads out of n items:
		contiguous ranges in thread order, the first n mod threads threads one item more.
	*/
	static void workRange(unsigned int n, unsigned int threads, unsigned int thread, unsigned int & begin,
						  unsigned int & end);
	/*! The largest team of the run: the OpenMP team size (omp_get_max_threads()), reduced so
		that every thread gets at least m_minElementsPerThread elements and to the processors the
		process may run on (m_processors); 1 for a small model, whose evaluation then runs on the
		calling thread without a parallel region and its barriers.
	*/
	unsigned int evaluationTeamLimit() const;
	/*! The team size of the next evaluation: the one m_teamGovernor chose below
		evaluationTeamLimit() from the measured times of the evaluations.
		ydot() hands the same size to the sparse products of the linear solvers
		(kornum_spmat_set_team_size()): a team whose size changes from one region to the next
		costs the OpenMP runtime far more than either region's work.
	*/
	unsigned int evaluationTeamSize() const;
	/*! The time of m_evaluationClock, or of the system's steady clock when it is empty, in seconds. */
	double evaluationSeconds() const;
	/*! Current values of the climate conditions and the radiation model at the time m_t. */
	void updateTimeDependentVariables();
	/*! Run by every thread of the evaluation team on its elements [begin, end) (workRange()) and
		the sides they own (m_ownedSides): with 'update' the states, the modules' shared data
		and the fluxes, then the sources (with 'update') and the derivatives, and when no thread
		failed, the copy of the thread's derivatives into 'ydot' (unless nullptr). Returns 0, or
		1 / 2 when a state update reported a recoverable error / an abort, 1 when a surface
		balance had no root (countSurfaceSolve()), the same on every thread; failures are
		recorded by recordEvaluationFailure().
	*/
	int evaluate(bool update, bool timeChanged, bool keepUnchanged, const double * states, double * ydot);
	/*! States of the elements [begin, end) from 'states' (all of them after a time change, else
		those whose values differ from m_y), a barrier, the modules' shared data (thread 0) and a
		barrier. Marks the updated elements in m_elementUpdated (all after a time change).
		Returns the result of evaluate().
	*/
	int updateStates(bool timeChanged, const double * states, unsigned int begin, unsigned int end);
	/*! The fluxes of the sides m_ownedSides[first, last) and their sums per equation; ends with a
		barrier. With 'keepUnchanged' only the sides with an updated element.
	*/
	void updateFluxes(unsigned int first, unsigned int last, bool keepUnchanged);
	/*! Which states updateStatesOf() computes. */
	enum StateUpdate {
		SU_ALL,					///< AbstractModuleBE::updateStates()
		SU_WITHOUT_TRANSPORT,	///< AbstractModuleBE::updateStatesWithoutTransport()
		SU_BASIC				///< AbstractModuleBE::updateBasicStates()
	};
	/*! The states of the listed elements from y (those whose values differ from m_y, all of them
		with 'timeChanged'; those of 'what'), taken into m_y, on the evaluation team. Returns the
		OR of the state updates' results (the lowest rejecting element in
		m_firstRejectingElement); an exception is recorded (recordEvaluationFailure()).
	*/
	int updateStatesOf(const std::vector<unsigned int> & elements, const double * y, bool timeChanged,
					   StateUpdate what);
	/*! The fluxes of the inner sides inner[0, nInner) and of the boundary sides
		boundary[0, nBoundary), module after module over the sides (the boundary sides' surface
		temperatures first), and their sums per equation. When a module throws: once more side
		after side, so that the failure of every side is recorded (recordEvaluationFailure()),
		and no sums; returns true then.
	*/
	bool computeFluxes(const unsigned int * inner, unsigned int nInner, const unsigned int * boundary,
					   unsigned int nBoundary);
	/*! Per side of sides[0, count) the sums per equation of its flux slots, 'counts' slots per equation. */
	void sumFluxes(const unsigned int * sides, unsigned int count, const unsigned int * counts);
	/*! Per element of [begin, end): its sources and their sums per equation (with 'sources'),
		then its time derivatives. No barrier. With 'keepUnchanged' only the elements that were
		updated or have a side whose fluxes were computed.
	*/
	void updateDerivatives(bool sources, bool keepUnchanged, unsigned int begin, unsigned int end);
	/*! Asked by the boundary flux modules that exchange at the surface temperature (heat
		conduction, long-wave radiation, vapour exchange with a heat balance) when they resolve
		their quantities: the flux phase of every evaluation then computes the surface
		temperature of every boundary side it computes once, before the boundary flux modules
		(m_surfaceTemperatures). Throws KOR::Exception when a state quantity of the surface heat
		balance is missing.
	*/
	void requestSurfaceTemperatures();
	/*! The surface temperatures of the boundary sides sides[0, count) into m_surfaceTemperatures
		(SurfaceExchange::surfaceTemperature() from the current states and climate), when a module
		asked for them.
	*/
	void updateSurfaceTemperatures(const unsigned int * sides, unsigned int count);
	/*! Whether an evaluation at an unchanged time may keep the stored fluxes and derivatives of
		what did not change: the last evaluation completed at the current flux direction, every
		flux module has side-local fluxes and no source module reads more than its element.
	*/
	bool mayKeepUnchanged() const;
	/*! Counts one solve of a surface balance (HM_SurfaceExchange) at side 'side' that needed a
		split of its bracket (RS_BISECTED) or failed (RS_FAILED); a failed one makes the current
		evaluation fail as recoverable (the integrator retries with a smaller step). Does nothing
		for RS_NEWTON. May be called by every thread of the flux phase.
	*/
	void countSurfaceSolve(unsigned int side, RootSearchResult result);
	/*! STEPRA::ModelInterface: the numbers of surface solves of the run that needed a split of
		their bracket and that failed, as two lines of the statistics and as
		"SurfaceSolvesBisected" and "SurfaceSolvesFailed" in the metrics file; one warning with
		both numbers when a solve failed.
	*/
	void writeMetrics(double wallClockSeconds, std::ostream * metricsFile) override;

	/*! The surface solves of the run (countSurfaceSolve()). */
	std::atomic<unsigned long long>				m_surfaceSolvesBisected{0};
	std::atomic<unsigned long long>				m_surfaceSolvesFailed{0};
	/*! The lowest side whose surface solve failed in the current evaluation; UINT_MAX when none
		did.
	*/
	std::atomic<unsigned int>					m_firstFailedSurfaceSide{UINT_MAX};


	// *** Output set-up (HM_ModelImpl_Outputs.cpp) ***

	/*! Inserts the element or side numbers that the Output assignments select into the index
		sets of their output definitions, for the sides of one orientation (the side matrix
		holds the numbered candidates of that orientation, UNUSED_SIDE_NR for dropped ones).
		Coordinate assignments get the range of their cell. Throws KOR::Exception
		("[ModelImpl::assignOutputFiles]") for a coordinate outside the grid, an unknown output
		definition or quantity and a location that does not fit the quantity.
	*/
	void assignOutputFiles(const KOR::matrix_3d<HYGRION::Element> & elements, HYGRION::Side::Orientation orientation,
						   const KOR::matrix_3d<HYGRION::Side> & sides);


	/*! Refuses an output grid (intervals set up) whose steps make no progress within the
		simulation: a StepSize or Start that is not a finite number, a StepSize that does not
		advance the output time at the end of an interval (or of the simulation, when that
		comes first) in double precision, or more than 4294967295 steps in one interval.
		Intervals that begin after the simulation's end are not examined. Throws KOR::Exception
		("[ModelImpl::checkOutputGridSteps]") naming the grid, the interval and the value.
	*/
	void checkOutputGridSteps(const HYGRION::OutputGrid & grid) const;


	// *** Output and geometry files (HM_ModelImpl_OutputFiles.cpp) ***

	/*! Makes the geometry file "<results>/<project base name>_<hash of the material and grid
		lines of the project file>.g6a" (".g6b" in binary form) in m_geometryFile, without writing
		it; returns its file name without directory and the hash of its content. Throws
		KOR::Exception ("[ModelImpl::createGeometryFile]") when its tables cannot be composed.
	*/
	void createGeometryFile(std::string & name, unsigned int & hash);
	/*! Completes the header of the output file of every output definition (m_nValues included)
		and the records of m_outputFileData, or drops the file of an output whose quantity is
		not computed. Writes no file. Throws KOR::Exception ("[ModelImpl::createResFileFiles]").
	*/
	void createResFileFiles(const std::string & geoFileName, unsigned int geoFileHash);
	/*! Part of createResFileFiles(): the unit the values of output 'o' of 'quantity' are written
		in, in a file of these space and time types: the unit the output names, else the
		quantity's unit integrated over space or time where the file integrates. Throws
		KOR::Exception ("[ModelImpl::createResFileFiles]") for a unit that is not known or of
		another kind than the quantity's.
	*/
	static std::string outputValueUnit(const HYGRION::OutputFile & o, const KOR::Quantity & quantity,
									   RESFILE::ResFile::spaceType_t spaceType, RESFILE::ResFile::timeType_t timeType);
	/*! outputValueUnit() of output 'o' with the first quantity of its name among 'quantities' and
		the space and time types of its definition; empty when no quantity has the name.
	*/
	static std::string outputValueUnit(const HYGRION::OutputFile & o, const KOR::QuantityManager & quantities);
	/*! Writes the result files of the run once its set-up is complete: "GeometryInfo.txt" when
		the set-up kept it back (m_geometryInfo), the geometry file and the output files of the
		output definitions and of the interface model outputs.

		A new run creates every output file with its header. A continued run (restart) goes on
		from the last block of "restart.bin" in the var directory at time tr: the block is read
		and checked whole (SolverControlFramework::readLastRestartBlock()); every output file is
		read, its header must match the definition (the mismatch errors of the output file set-up)
		and it must hold every row up to tr (otherwise the run is refused with the file and both
		times named); then its rows after tr (from midway to the next output time) are removed
		(all of them when tr is the start) and it is reopened for appending. A missing file is
		created anew when its first output time lies after tr.

		Every check comes before the first file is written or changed: a refused restart leaves
		every file as it was. Throws KOR::Exception: "Error reading restart data."
		("[ModelImpl::openOutputFiles]") on top of the restart file's reason, "Error
		opening/creating output file #%1, '%2'." ("[ModelImpl::createResFileFiles]") on top of
		an output file's.
	*/
	void openOutputFiles(bool restart);
	/*! Checks the header of an existing output file that a continued run appends to against
		the output's definition and record (space and time type, indices, time unit, requested
		value unit); a file in another unit of the same base unit is continued in its own unit
		(d.m_valueUnit). Throws KOR::Exception ("[ModelImpl::createResFileFiles]").
	*/
	void checkContinuedHeader(const HYGRION::OutputFile & definition, OutputFileData & d,
							  const RESFILE::ResFile & existing);
	/*! A continued run describes its grid with the material colours and names of the geometry
		file the run before it wrote, when that file holds the same materials (by number): a
		material without a colour of its own takes the next colour of a palette, which depends on
		how many materials the process made before, so that a run continued in the same process
		(the graphical solver) would otherwise describe the same geometry in other colours, under
		another hash than the one its output files name; and a material renamed in its file is
		still the same material, whose new name would give another hash as well. Sets the
		geometry hash of every output file anew when a colour or name changed. Never throws.
	*/
	void keepGeometryLooks();
	/*! Puts every output file that the continued run changed back as it was before the run
		(m_continuedFiles): cut back to its old size with the bytes kept aside appended, or
		removed when the run created it. Every file is cut (and every created one removed)
		before the first kept bytes are appended, so that on a full disk the space of the rows
		the run wrote takes them. The output streams must be closed. A file that cannot be put
		back is named in a warning, cut at the restart time, and its kept bytes are moved beside
		it (heldRowsFileOf()), where no later run removes them and every start warns of them
		(Model::init()). True when every file is back as it was. Never throws.
	*/
	bool restoreContinuedOutputFiles();
	/*! The name beside output file 'file' for the rows of it that a continued run could not put
		back: the file's name with ".kept" appended, or, when that is taken, with ".kept-2",
		".kept-3" and so on, the first that 'lookUp' finds free (KOR::first_free_numbered_name()).
		An invalid path when there is none, 'reason' then saying why: a name that cannot be
		formed (too long) or looked up (a folder that cannot be searched), or no free one in
		KOR::MAX_NUMBERED_NAME_TRIES tries.
	*/
	static KOR::Path heldRowsFileOf(const KOR::Path & file, std::string & reason,
									const KOR::NameLookUpFunction & lookUp = KOR::NameLookUpFunction(KOR::look_up_path));
	/*! The record in a var directory of the files of rows there that a warning named although
		they have the name that a continued run keeps its rows aside under ("<file>.kept"): they
		could be renamed neither there nor anywhere else. No start removes a file it names. One
		name (without folder) per line. A continued run that keeps rows aside makes sure it is
		there (so that it can be written when the folder no longer takes a new file), and removes
		it at its end when it names nothing.
	*/
	static const char * const HELD_ROWS_RECORD;
	/*! The names the record of 'varDir' holds (HELD_ROWS_RECORD), one a line, each without the
		carriage return, blanks and tabs at its end; none when there is none. */
	static std::vector<std::string> recordedHeldRows(const KOR::Path & varDir);
	/*! Rewrites the record of held rows of 'varDir' (all or nothing) without the names whose file
		is no longer there (the user moved it away); removes it when it names nothing then. A name
		whose file cannot be looked up stays. True when the record is as it should be (also when
		there is none or nothing changes); false, with 'reason' ("'<record>' cannot be rewritten:
		<the system's reason>"), when it cannot be rewritten or removed.
	*/
	static bool pruneHeldRowsRecord(const KOR::Path & varDir, std::string & reason);
	/*! True when the record of held rows of the folder of 'file' names it. */
	static bool isRecordedHeldRows(const KOR::Path & file);
	/*! The name of the output file whose rows the file 'name' holds, when it is one of the names
		heldRowsFileOf() gives; empty otherwise.
	*/
	static std::string outputFileOfHeldRows(const std::string & name);
	/*! The end of a continued run that failed with 'ex' while it opened or wrote its output
		files: puts them back (putBackContinuedOutputFiles()) and throws 'ex' followed by what
		became of them ('functionId'): "The result files were left as they were." when every
		file is back and none of them had been passed yet, a sentence that not every file could
		be put back when one could not (the warnings name it), else nothing more.
	*/
	[[noreturn]] void endContinuedRun(const KOR::Exception & ex, const char * functionId);
	/*! Closes every output file and puts those of a continued run back
		(restoreContinuedOutputFiles(), whose result it returns). Never throws.
	*/
	bool putBackContinuedOutputFiles();
	/*! STEPRA::ModelInterface: called with the periodic flushes and at the end of the run, just
		before a restart block is written. The rows are written as they come; here the output
		files whose kept rows the run has passed (or every one, once the run has reached its
		end) are no longer put back: their kept bytes are removed. A file without kept rows (one
		the run created, or one that ended at the restart time) is passed at the first flush:
		the restart block that follows needs its rows.
	*/
	void flushOutputs() override;


	// *** Output values (HM_ModelImpl_OutputValues.cpp) ***

	/*! Appends the row of the current model time to every output file whose output grid is
		active then, and to every interface output file.
	*/
	void writeCurrentOutputs();
	/*! Fills m_currentOutputValues (base units) with the values of output 'index' (record
		'data', file 'file') at the current model time: current, time integral, mean since the
		last written value, or the running minimum or maximum. With 'advance' the aggregation
		state moves on to the next written value; without it nothing changes. False when the
		output has no values to write. Throws KOR::Exception
		("[ModelImpl::updateOutputDataForWriting]") for an unsupported quantity type.
	*/
	bool updateOutputDataForWriting(const RESFILE::ResFile & file, OutputFileData & data, int index, bool advance);
	/*! Current values of element output 'index' from a per-element table (state or source
		values), reduced by the definition's space type.
	*/
	void copyFieldOutputQuantities(unsigned int index, const std::vector<std::vector<double> > & table);
	/*! Current values of flux output 'index', reduced by the definition's space type. */
	void copyFluxOutputQuantities(unsigned int index);
	/*! The values of output 'index' at the current state into m_currentOutputValues by its
		quantity type: field values of a STATE or SOURCE output, side values of a FLUX or BCFLUX
		output. False (nothing copied) for any other type.
	*/
	bool copyOutputQuantities(unsigned int index);
	/*! The value of side 'side' for a flux output: the FLUX value of an inner side; the BCFLUX
		value of a boundary side (0 when bcFluxIndex is -1), negated with the boundary sign
		convention when the construction lies below the side.
	*/
	double computeOutputFlux(bool boundarySign, unsigned int side, unsigned int fluxIndex, int bcFluxIndex) const;
	/*! The time integrals of output 'index' at the current model time t, inside the last
		completed step: the step's trapezoid over [t, step end] is taken back from the integral at
		the step end, with the values at t (evaluated now) and at the step end.
	*/
	void interpolateOutputQuantities(unsigned int index);
	/*! updateOutputQuantities() of the balance-equation module for every element, of every
		flux module for every side and of every source module for every element.
	*/
	void updateModuleOutputQuantities();


	// *** Statistics (HM_ModelImpl_Statistics.cpp) ***

	/*! Whether the solver settings flag "EnableAutoIntegratorReinitHeuristic" is enabled. */
	bool autoIntegratorReinitHeuristicEnabled() const;

	/*! What the post-step algorithm evaluates for the time-aggregated outputs when no module asks
		for the hook: the states of the elements whose states the outputs read or whose sides'
		fluxes they read, and the fluxes of those sides. The whole model is evaluated instead when
		an output reads sources, or fluxes of a module whose fluxes are not side-local (see
		AbstractModuleFlux::hasSideLocalFluxes()). Made once by preparePostStepEvaluation().
	*/
	struct PostStepEvaluation {
		bool						m_prepared = false;
		/*! The whole model is evaluated. */
		bool						m_full = false;
		/*! The outputs read no flux and no transport coefficient of the balance-equation module:
			the states are updated without them (AbstractModuleBE::updateStatesWithoutTransport()).
		*/
		bool						m_withoutTransport = false;
		/*! Besides, the outputs read only states and output quantities for which
			AbstractModuleBE::isBasicState() is true: only those are computed
			(AbstractModuleBE::updateBasicStates(), updateBasicOutputQuantities()).
		*/
		bool						m_basicStates = false;
		/*! Element numbers, ascending. */
		std::vector<unsigned int>	m_elements;
		/*! Side numbers of the inner and of the boundary sides, ascending. */
		std::vector<unsigned int>	m_innerSides;
		std::vector<unsigned int>	m_boundarySides;
	};
	/*! Fills m_postStep from the output records with a time type other than "None". */
	void preparePostStepEvaluation();
	/*! The model at the state y of the completed step at time t (already set), as far as
		m_postStep says: the states of its elements (those whose values differ from the last
		update, all of them when the time changed; without the transport coefficients when the
		outputs read none), then the fluxes of its sides and the output quantities of both, the
		states on the evaluation team (only the basic ones when m_postStep.m_basicStates). Leaves the model so that the next evaluation
		computes all fluxes anew. A rejected state leaves the fluxes as they were (as an
		evaluation does) and is kept as the failed evaluation, as is a surface balance without
		root; an exception of a module passes after the model has been marked for a complete
		update.
	*/
	void evaluatePostStepOutputs(const double * y);


	// *** Visualisation information (HM_ModelImpl_Visualization.cpp) ***

	/*! The profile direction and the constructions of the profile view, from the numbered
		element matrix of the discretisation.
	*/
	void generateVisualizationInformation(const KOR::matrix_3d<HYGRION::Element> & elements);


	// *** Error weights (HM_ModelImpl_ErrorWeights.cpp) ***

	/*! STEPRA::ModelInterface: true when some element's moisture storage is a pC table (its
		moisture may need the finer tolerance of calculateErrorWeights()) and the integrator
		controls its error.
	*/
	bool hasErrorWeightsFunction() override;
	/*! STEPRA::ModelInterface: 1/(RelTol |y| + AbsTol) with the integrator's tolerances, except
		for the moisture mass density w of an element whose storage is flat at its water
		content: there the relative part is taken of STORAGE_RESOLUTION rho_w dTheta_l/dln(pc)
		(the storage table's slope) when that is smaller than w. Notes whether any element is so
		(renewNewtonMatrixEveryStep()).
	*/
	CalculationResult calculateErrorWeights(const double * y, double * weights) override;
	/*! STEPRA::ModelInterface: whether the last error weights resolved an element's moisture
		through its flat storage (near saturation).
	*/
	bool renewNewtonMatrixEveryStep() const override;
	/*! With PreventOverfilling the moisture of an element resolved through its flat storage is
		perturbed by no more than its tolerance (the last error weights'): in a saturated zone
		every element lies within the limit's ramp, a few 1e-6 m3/m3 below THETA_EFF, where the
		limit's factor changes its slope, and at THETA_EFF the content stops; the standard
		increment (1e-7 of 871 kg/m3, 1e-7 m3/m3) crosses them. Without the limit the states
		there lie on the linear saturation line and the increments stay as they are.
	*/
	const double * jacobianIncrementLimits() const override;
	/*! STEPRA::ModelInterface: while a module says that its derivatives switch between regimes
		of slopes orders of magnitude apart (AbstractModule::needsFreshJacobian()): a saturated
		surface under rain without PreventOverfilling, which takes up what its pressure lets in
		and lets the rest run off, or all of the rain. A Jacobian of the first regime let the
		Newton iteration of the second stop after one correction below the tolerances, far from
		the solution: a wall that a shower had saturated lost water at its surfaces for hours
		while the water it held stayed as it was.
	*/
	bool renewJacobianEveryStep() const override;
	/*! With PreventOverfilling: notes per element where its content lies against the limit's ramp
		(below it, within it below its saturation, at or above its saturation) at the states of
		the step's last evaluation, and whether an element passed from one of these to another
		in the step that ended at t, when that step took at least the limit's time constant
		(renewJacobianEveryStep()). Called at every completed step; does nothing without the
		limit or without a moisture balance.
	*/
	void noteLimiterZones(double t);
	/*! The storage tables of the error weights (set-up, after the grid). */
	void setupErrorWeights();

	/*! The intervals of an element's storage table: their drier end's Theta_l, ascending, and
		|dTheta_l/dpC| in them; below m_flatFrom no interval is flat.
	*/
	struct StorageFlatness {
		std::vector<double>	m_theta;
		std::vector<double>	m_slope;
		double				m_flatFrom = 0;
		/*! THETA_EFF of the material (m3/m3). */
		double				m_saturation = 0;
	};
	/*! Per element; empty tables for elements without a pC storage table. */
	std::vector<StorageFlatness>	m_storageFlatness;
	/*! Per unknown the tolerance of the last error weights where the moisture is resolved
		through the storage, else 0 (jacobianIncrementLimits()).
	*/
	std::vector<double>				m_flatStorageTolerances;
	/*! Some element has a storage table (hasErrorWeightsFunction()). */
	bool							m_storageWeights = false;
	/*! The last error weights resolved some element's moisture through its storage. */
	bool							m_nearSaturation = false;
	/*! The moisture equation among an element's unknowns. */
	unsigned int					m_moistureEquation = 0;
	/*! Per element its zone of the limit's ramp at the last completed step (noteLimiterZones()),
		LIMITER_ZONE_UNKNOWN before the first.
	*/
	std::vector<unsigned char>		m_limiterZones;
	/*! An element passed from one zone of the limit's ramp to another in the last step. */
	bool							m_limiterZoneChanged = false;
	/*! The time (s) of the step at which the zones were noted last, -1 before the first. */
	double							m_limiterZonesTime = -1;
	/*! The content the limit compares with saturation (resolved at the first completed step). */
	StorageContent					m_limiterContent;
	bool							m_limiterContentResolved = false;

	/*! The tolerances of the error weights: the integrator's. */
	const STEPRA::IntegratorErrorControlled *	m_errorWeightTolerances = nullptr;


	// *** Switches of the inputs (HM_ModelImpl_InputSwitches.cpp) ***

	/*! STEPRA::ModelInterface: the first time after t (beyond the window of a switch that t lies
		in) at which a schedule switches a boundary or field condition in use on or off; infinity
		when there is none.
	*/
	double nextInputSwitch(double t) const override;
	/*! STEPRA::ModelInterface: the switches up to t (within their windows) are passed; the
		conditions they switch take their new state, at t itself too.
	*/
	void passInputSwitches(double t) override;
	/*! The time at which the schedules are read for model time t (m_scheduleTime): t itself,
		except within the window of a switch, where it is a time inside the span before the
		switch until the switch is passed and one inside the span after it once it is passed.
		Allocates nothing.
	*/
	double scheduleTime(double t) const;
	/*! The times at which the schedules of the boundary conditions of the interfaces and of the
		field conditions of the elements switch a condition between the start and the end of the
		simulation (set-up, after the grid).
	*/
	void setupInputSwitches();

	/*! A time at which the inputs jump: the start or end of a schedule interval after which
		some schedule in use is active where it was not, or the reverse.
	*/
	struct InputSwitch {
		/*! The time, s. */
		double	m_t;
		/*! Times inside the spans before and after it, at which the schedules are read near it. */
		double	m_before;
		double	m_after;
		/*! Half width of the window around m_t in which it is the passed state that counts: a
			quarter of the spans to the neighbouring switches, at most 1e-6 s.
		*/
		double	m_window;
	};
	/*! The switches in time order. */
	std::vector<InputSwitch>	m_inputSwitches;
	/*! How many of them have been passed. */
	std::size_t					m_inputSwitchesPassed = 0;
	/*! The time at which the modules read the schedules (scheduleTime() of m_t). */
	double						m_scheduleTime = 0;


	// *** Diagnostics (HM_ModelImpl_Diagnostics.cpp) ***

	/*! STEPRA::ModelInterface: the account of a failed integration at the last time t and state
		y the integrator reached, thrown as KOR::Exception (Exceptions::integrationFailure(),
		"[ModelImpl::explainFailure]"). When an evaluation failed since the last completed step,
		it names that evaluation's element (with its conserved quantities when the state update
		rejected them) or side (a flux, or a surface balance without root), and what failed.
		Otherwise, when the integrator can tell of its failed attempt
		(IntegratorInterface::failedStep()), the unknown with the largest weighted local error
		(failed error test) or Newton correction (failed Newton iteration), with its element,
		conserved quantity, value, that error or correction, what the tolerances admit and its
		rate of change at the end of the attempt;
		else the unknown that changes fastest at (t, y) relative to the integrator's tolerances
		(the weights 1/(relTol·|y| + absTol)). The set-up's warnings of materials whose water the
		moisture tolerance resolves only coarsely (m_coarseMoistureMaterials) follow the account,
		each with the tolerance that resolves it. Returns when there is nothing to tell: no
		unknowns, or no unknown that changes and no such material.
	*/
	void explainFailure(double t, const double * y) override;
	/*! The account of explainFailure() without the warnings of the materials. */
	void explainFailedStep(double t, const double * y);
	/*! In a run with materials whose water the moisture tolerance resolves only coarsely
		(m_coarseMoistureMaterials): throws when the integration crawls, so that such a material
		never keeps a run going without a word - when the last PROGRESS_WINDOW_STEPS completed
		steps took the run on by less than PROGRESS_WINDOW_TIME, the text says so and repeats the
		warnings with the tolerance that resolves each. Called with the time of every completed
		step; a time before the last one (a run started again) starts the count anew.
	*/
	void checkProgress(double t);
	/*! The window of checkProgress(): the last this many steps ... */
	static constexpr std::size_t PROGRESS_WINDOW_STEPS = 15000;
	/*! ... must have taken the run on by at least this many seconds. */
	static constexpr double PROGRESS_WINDOW_TIME = 60;
	/*! STEPRA::ModelInterface: why the state y of a restart block is no state of this model
		(HM_ModelImpl_RestartState.cpp): an element whose moisture mass density lies outside 0
		to rho_w times the larger of its material's effective saturation and open porosity (by
		more than the margin the moisture state update accepts: 0.05 m3/m3 or 10 %, whichever
		is larger), or whose energy density gives a temperature outside 150 K to 1273.15 K (the
		energy balance's temperature; with the ice model the range between all water liquid and
		all water frozen). Elements of moisture-tight materials hold no moisture to check, materials without
		heat capacity give no temperature.
		Empty when the state is plausible.
	*/
	std::string implausibleState(double t, const double * y) const override;
	/*! STEPRA::ModelInterface: the fingerprint of the project as read (HM_RestartFingerprint.h),
		complete once the materials are read (setupMaterials()); null before.
	*/
	const STEPRA::RestartFingerprint * restartFingerprint() const override;
	/*! The conserved quantity of balance equation q of an element: "energy density",
		"moisture mass density", "pollutant mass density (species #k)", "salt mass density
		(species #k)"; "quantity #q" for another kind.
	*/
	std::string conservedQuantityName(unsigned int q) const;
	/*! Its unit: "J/m3" for energy, "kg/m3" for the masses, "-" for another kind. */
	const char * conservedQuantityUnit(unsigned int q) const;
	/*! The element's number, centre and material (Exceptions::elementDescription()). */
	std::string elementText(unsigned int element) const;

	/*! The range of "Temperature", "RelativeHumidity", "LiquidContent" and
		"TotalLiquidPressurePotential" over all elements at the current time, with the elements
		where the extremes occur.
	*/
	void writeDebugInfo(std::ostream & out) const;
	/*! The element numbers of the matrix as a picture of the grid, one block per stack, top row
		first. Writes nothing when the file cannot be written.
	*/
	void gridNumberingDebugOutput(const KOR::matrix_3d<HYGRION::Element> & elements,
								  const std::string & fileName) const;
	/*! The side numbers of every element (Left, Right, Top, Bottom, Front, Back). Writes nothing
		when the file cannot be written.
	*/
	void gridSideDebugOutput(const std::string & fileName) const;


	// *** Field conditions (HM_ModelImpl_FieldConditions.cpp) ***

	/*! Gives every field condition of the project its element numbers (ascending, an element
		that lists the condition twice twice) and total volume, checks the cells of each
		assignment by the condition's kind (air change and water convection warn about cells
		without a suitable material; cavities, flow thicknesses and the water-convection height
		fail with KOR::Exception), sets the flow thickness of convective and rain sources, the
		smallest effective water content of ground water flow (m_flowFactor), the long-wave
		exchange partners of cavity walls, and the geometry data of volume absorption and water
		convection. Reads the element matrix (numbered, with neighbour links and materials).
	*/
	void collectFieldConditionElementIndexes(const KOR::matrix_3d<HYGRION::Element> & elements);
	/*! Links the two solid cells on either side of every row of an air cavity (range r of a
		long-wave radiation condition) as exchange partners in x and/or y, as the condition's
		flags say. Throws KOR::Exception for a range that is too narrow, lies at the boundary,
		does not enclose the cavity or holds other materials than air inside.
	*/
	void linkLongWaveRadiationPartners(const HYGRION::FieldCond & fc, const KOR::matrix_3d<HYGRION::Element> & elements,
									   const HYGRION::Range & r);


	// *** Auxiliary model data (HM_ModelImpl_ModelData.cpp) ***

	/*! An interface whose boundary flux module keeps pipe-collector data. */
	struct PipeConnection {
		/*! Name of the interface. */
		std::string		m_interface;
		/*! Name of the interface its pipe is connected to; empty when none. */
		std::string		m_connection;
	};

	/*! True when the model data are the pipe-collector data of the heat conduction boundary flux
		module; 'connection' then receives the name of the interface the pipe is connected to.
	*/
	static bool pipeConnectionOf(const HYGRION::Interface::ModelData & data, std::string & connection);
	/*! Checks the pipe connections of the interfaces 'pipes' (in interface-list order) and
		makes every chain of connected interfaces appear in the interface list in chain order:
		the interface connected to none first, then the one connected to it, and so on. With two
		connections or more: no interface may be connected to twice, and every connection must
		belong to a chain that starts at an interface with pipe data. The interfaces of all
		chains are moved to the front of the list when a chain is out of order; the others keep
		their order behind them, and every interface keeps its model data.
		Throws KOR::Exception ("[ModelImpl::setupQuantities]").
	*/
	void orderPipeConnections(const std::vector<PipeConnection> & pipes);


	// *** Members ***

	/*! The model through which every module reaches the model: the most recently constructed
		one. Assigned as the last step of the constructor, never cleared by the destructor.
	*/
	static SelfPointer							m_self;

	// Counts
	unsigned int								m_halfBandwidth = 0;
	unsigned int								m_nElements = 0;
	unsigned int								m_nSides = 0;
	unsigned int								m_nInternalSides = 0;
	unsigned int								m_nBoundarySides = 0;
	unsigned int								m_nUsedColumns = 0;
	unsigned int								m_nUsedRows = 0;
	unsigned int								m_nUsedStacks = 0;
	/*! Balance equations per element. */
	unsigned int								m_nEquations = 0;
	/*! Number of unknowns: m_nElements x m_nEquations. */
	unsigned int								m_n = 0;
	unsigned int								m_nStateQuantities = 0;
	unsigned int								m_nFluxQuantities = 0;
	unsigned int								m_nBCFluxQuantities = 0;
	unsigned int								m_nSourceQuantities = 0;
	unsigned int								m_nOutputFiles = 0;

	// Project file (Model::setupDirectories())
	/*! File name of the project file (with extension). */
	std::string									m_projectFileName;
	/*! Directory of the project file as text; "./" when the file was given without directory. */
	std::string									m_projectFileDir;

	/*! Quantity definitions: built-in, "quantities.txt" of the project directory, BCFLUX copies. */
	KOR::QuantityManager						m_quantityManager;
	/*! Directory set of the run (Model::setupDirectories()). */
	Directories									m_dirs;
	/*! The model's own copy of the project; set-up steps change it. */
	HYGRION::Project							m_project;
	/*! The exclusive lock of the result folder, held from Model::setupDirectories() until the
		model is gone (shared with a caller that keeps it longer, until its own files are closed).
	*/
	std::shared_ptr<KOR::FileLock>				m_resultFolderLock;
	/*! What the lock file tells a run that is refused the folder (Model::setResultFolderNote()). */
	std::string									m_resultFolderNote;
	/*! The restart fingerprint of the project as read (init()), its part of the materials set
		by setupMaterials() from the materials it reads, for the material each material
		assignment gets.
	*/
	STEPRA::RestartFingerprint					m_restartFingerprint;
	/*! True once m_restartFingerprint is complete. */
	bool										m_restartFingerprintComplete = false;

	/*! Location climate (weather data of the project's climate data file), sun position and
		the radiation surfaces: the horizontal plane and one per outdoor or detailed interface
		(HM_ModelImpl_Climate.cpp).
	*/
	MTEO::SolarRadiationModel					m_solarRadiationModel;

	/*! One prepared material per material reference of the project, in reference order. Not
		resized after the materials set-up: elements point to the entries.
	*/
	std::vector<MM::Material>					m_materials;
	/*! The saturation line of each entry of m_materials (empty without moisture balance). */
	std::vector<SaturationLine>					m_saturationLines;

	/*! Salt chemistry and species of salt models (HM_ModelImpl_Salts.cpp). */
	Salts										m_salts;
	/*! VOC data of pollutant models (HM_ModelImpl_Pollutants.cpp). */
	Pollutants									m_pollutants;

	// Grid
	/*! Element n is entry n; numbers are dense. */
	std::vector<HYGRION::Element>				m_elements;
	/*! Sides: y sides first, then x, then z. A side with an interface is a boundary side. */
	std::vector<HYGRION::Side>					m_sides;
	/*! Grid column or row indices of the inner and the outer surface of 1D constructions. */
	std::pair<int, int>							m_innerOuterSurfaces = std::pair<int, int>(-1, -1);
	/*! Material layers of a 1D construction; filled only when assessments are requested. */
	std::vector<HYGRION::AssignmentMaterial1DSimple>	m_layers1D;

	// Quantity tables
	std::set<ModelQuantity>						m_modelQuantities;
	std::vector<ModelQuantity>					m_stateQuantities;
	std::vector<ModelQuantity>					m_fluxQuantities;
	std::vector<ModelQuantity>					m_bcFluxQuantities;
	std::vector<ModelQuantity>					m_sourceQuantities;
	/*! Per balance equation: the number of module slots of m_fluxQuantities summed into it. */
	std::vector<unsigned int>					m_nFluxQuantitiesPerEquation;
	/*! Per balance equation: the number of module slots of m_bcFluxQuantities summed into it. */
	std::vector<unsigned int>					m_nBCFluxQuantitiesPerEquation;
	/*! Per balance equation: the number of module slots of m_sourceQuantities summed into it. */
	std::vector<unsigned int>					m_nSourceQuantitiesPerEquation;

	// Element and side values, sized once by setupDataStorage()
	/*! Per element number, the values of the state quantities (index: state quantity slot). */
	std::vector<std::vector<double> >			m_elementStateQuantities;
	/*! Per element number, the liquid content (m3/m3) at which the element is saturated: THETA_EFF
		of its material, or where halite clogs its pores the saturation of its clogged storage (the
		salt balance's state update sets it). The limits of the moisture inflows compare the
		element's content with it (its content is held at it), and the error weights judge the
		flatness of its storage by the material's table scaled to it.
	*/
	std::vector<double>							m_elementSaturations;
	/*! Per element number, the source slots: the summed sources of the equations first, then
		the module slots grouped by equation.
	*/
	std::vector<std::vector<double> >			m_elementSourceQuantities;
	/*! Per element number, the source sum of each balance equation. */
	std::vector<std::vector<double> >			m_elementSources;
	/*! Flux slots of the inner sides (without interface), m_nFluxQuantities per side, the sides
		in the order of m_ownedSides: the slots a thread writes lie together, apart from those of
		the other threads.
	*/
	std::vector<double>							m_innerSideFluxQuantities;
	/*! Flux slots of the boundary sides (with interface), m_nBCFluxQuantities per side, in the
		order of m_ownedSides.
	*/
	std::vector<double>							m_boundarySideFluxQuantities;
	/*! Per side number, its flux slots in one of the two stores: the summed fluxes of the
		equations first, then the module slots grouped by equation.
	*/
	std::vector<double *>						m_sideFluxQuantities;

	// States
	/*! Initial conserved quantities; element e's block starts at e x m_nEquations. */
	std::vector<double>							m_y0;
	/*! States of the last setY(), taken over by the next evaluation. */
	std::vector<double>							m_yNew;
	/*! States of the last update. */
	std::vector<double>							m_y;
	/*! Time derivatives. */
	std::vector<double>							m_ydot;
	/*! Model time in s from the start of the simulation interval; -1 until a time is set. */
	double										m_t = -1;
	bool										m_yChanged = false;
	bool										m_tChanged = false;

	// Balance equations
	/*! The kind of each equation of an element, in the order of the element's unknowns. */
	std::vector<BalanceEquationTypes>			m_balanceEquationTypes;
	/*! OR of all kinds, with BET_AIR when the balance-equation module includes the air balance. */
	unsigned int								m_balanceEquationFlags = 0;
	/*! Position of each kind among an element's equations. */
	std::map<BalanceEquationTypes, unsigned int>	m_balanceEquationIndex;

	// Solver index tables
	/*! Per row of the Jacobian, m_eidElementsPerRow column indices in ascending order. */
	std::vector<unsigned int>					m_eidIndices;
	/*! Column indices per row of m_eidIndices. */
	unsigned int								m_eidElementsPerRow = 0;
	/*! Elements in x-line order (ADI). */
	std::vector<unsigned int>					m_indicesX;
	/*! Elements in y-line order (ADI). */
	std::vector<unsigned int>					m_indicesY;

	// Outputs
	/*! The set-up keeps the result files back until openOutputFiles() (set by
		setupCalculation()): "GeometryInfo.txt" then waits in m_geometryInfo.
	*/
	bool										m_deferResultFiles = false;
	/*! What the set-up step that setupCalculation() runs concerns, set as each step starts: a
		refusal out of the set-up is of this kind (the check's trial of the whole set-up).
	*/
	HYGRION::ParameterRefusal::kind_t			m_setupStep = HYGRION::ParameterRefusal::RK_DEFINITIONS;
	/*! Content of "GeometryInfo.txt" kept back by the grid set-up; empty when written already. */
	std::string									m_geometryInfo;
	/*! The geometry file of the run, complete but not written (createGeometryFile()). */
	std::unique_ptr<RESFILE::GeoFile>			m_geometryFile;
	std::vector<OutputFileData>					m_outputFileData;
	std::vector<OutputAuxiliaryModelData>		m_outputAuxiliaryModelData;
	/*! The output files a continued run changed, until its rows have passed those they held. */
	std::vector<ContinuedOutputFile>			m_continuedFiles;
	/*! Some of m_continuedFiles have been passed already (flushOutputs()). */
	bool										m_continuedFilesPassed = false;
	/*! The time of the last output rows written (s, on the output time axis); -inf before. */
	double										m_lastOutputTime = -std::numeric_limits<double>::infinity();
	bool										m_computeIntegralOutputs = false;
	double										m_lastStepTime = 0;
	/*! True once the post-step algorithm has stored the output values of a completed step (or of
		the run's start state) in m_lastValues: the time integrals then advance by the trapezoid
		rule; the one step before takes the rectangle rule with its end values.
	*/
	bool										m_stepStartValuesKnown = false;
	/*! Order of the integrator's method over the step whose end comes with the next call of
		stepCompleted() (noteStepOrder()); 0 where unknown: the integrals then take the trapezoid.
	*/
	unsigned int								m_stepOrder = 0;
	/*! The step ends of the time integrals, newest first; m_stepEndsKnown of them are set. */
	double										m_stepEnds[TIME_QUADRATURE_MAX_ORDER + 1] = {};
	unsigned int								m_stepEndsKnown = 0;
	/*! The slot of the newest integrals in OutputFileData::m_integralHistory. */
	unsigned int								m_stepEndSlot = 0;
	/*! The integrator's formula of the last step (order 0: the trapezoid was taken). */
	TimeQuadratureStep							m_lastQuadrature;
	/*! The integrals of the output's columns k step ends back from the newest (k = 0), k below
		TIME_QUADRATURE_MAX_ORDER + 1 (OutputFileData::m_integralHistory).
	*/
	const double * integralsAtStepEnd(const OutputFileData & d, unsigned int k) const {
		const unsigned int slots = TIME_QUADRATURE_MAX_ORDER + 1;
		return d.m_integralHistory.data() + ((m_stepEndSlot + slots - k) % slots) * d.m_integral.size();
	}
	/*! What the post-step algorithm evaluates (preparePostStepEvaluation()). */
	PostStepEvaluation							m_postStep;
	/*! Values of the output being computed, one per column; the storage is sized once for the
		largest output (no allocation per step).
	*/
	KOR::UnitVector								m_currentOutputValues;

	// Modules
	/*! The balance-equation module. */
	std::unique_ptr<AbstractModuleBE>			m_moduleBE;
	/*! Inner and boundary flux modules, in evaluation order. */
	std::vector<std::unique_ptr<AbstractModuleFlux> >	m_fluxModules;
	/*! Source modules, in evaluation order. */
	std::vector<std::unique_ptr<AbstractModuleSource> >	m_sourceModules;
	/*! Bit 0: a contact condition of kind "ExchangeVelocityDependent" exists. */
	unsigned int								m_contactCondFlags = 0;

	// Statistics
	/*! Output stream of the progress file. */
	std::unique_ptr<std::ofstream>				m_progressFileStream;
	/*! Progress lines on the console and in the progress file. */
	STEPRA::SolverFeedback						m_feedback;
	/*! Set once m_feedback is set up; evaluations report progress only then. */
	bool										m_feedbackSetUp = false;

	// Visualisation
	/*! The data of the live profile view. */
	VisualizationInformation					m_visualizationInformation;

	// ADI
	FluxDirection								m_activeFluxDirection = FD_ALL;

	/*! The fewest elements per thread of the evaluation team (see evaluationTeamSize()): below
		it the barriers of a team cost more than the thread's share of the work saves.
	*/
	unsigned int								m_minElementsPerThread = MIN_ELEMENTS_PER_THREAD;
	/*! Default of m_minElementsPerThread. Measured with bench/bench_model (the heat and moisture
		balance of 100 x 1 to 100 x 50 elements, one evaluation, on 1 to 4 threads of 4 processors):
		a thread more pays down to about 50 elements per thread (100 elements: 1.3 times as fast
		on 2 threads, 1.7 on 3, 1.1 on 4); twice that leaves a margin for the work of a run
		outside the evaluation. bench/bench_solver_threads gives the whole runs.
	*/
	static constexpr unsigned int				MIN_ELEMENTS_PER_THREAD = 100;
	/*! The processors the process may run on (omp_get_num_procs(), which follows the affinity
		mask): a team larger than that waits at every barrier for a thread that is not running
		(8 threads on 4 processors took 1.4 to 11 times as long as 4 in bench/bench_model).
	*/
	unsigned int								m_processors;
	/*! Chooses the team size from the times of the evaluations (ydot() times every evaluation
		that updates states, per element updated): on processors that other programs share a
		smaller team, down to one thread, is faster than the largest.
	*/
	TeamGovernor								m_teamGovernor;
	/*! The clock in seconds that times the evaluations for m_teamGovernor: empty for the steady
		clock of the system. A test sets a clock of its own, so that the team follows the times
		it gives (evaluationSeconds()).
	*/
	std::function<double()>						m_evaluationClock;
	/*! The elements whose states the current evaluation updated, counted by the team. */
	std::atomic<unsigned int>					m_updatedElements{0};

	/*! A face of an element in the divergence sum: the flux slots of its side and its area,
		negated for an upper face (x, y or z upper), whose fluxes leave the element.
	*/
	struct ElementFace {
		const double *			m_fluxes;
		double					m_signedArea;
		/*! The side, for the divergences of one flux direction. */
		const HYGRION::Side *	m_side;
	};
	/*! The faces of all elements with a side, per element in face order (x lower, x upper, y
		lower, ... z upper); element e's faces are [m_elementFacesBegin[e], m_elementFacesBegin[e + 1]).
		Made by prepareEvaluationLists().
	*/
	std::vector<ElementFace>					m_elementFaces;
	std::vector<unsigned int>					m_elementFacesBegin;

	/*! Per element number: its states were updated by the last evaluation that updated states;
		one entry more, always 0.
	*/
	std::vector<unsigned char>					m_elementUpdated;
	/*! Per side number: the surface temperature (K) of a boundary side, computed by the flux phase
		of an evaluation from that evaluation's states and climate before the boundary flux modules
		read it (requestSurfaceTemperatures()); a side whose fluxes an evaluation keeps keeps it.
		Nothing else carries it from one evaluation to the next.
	*/
	std::vector<double>							m_surfaceTemperatures;
	/*! A module asked for the surface temperatures; their state indices. */
	bool										m_surfaceTemperaturesRequested = false;
	SurfaceExchange::HeatSlots					m_surfaceHeatSlots;

	// Solver objects, created on first request
	std::unique_ptr<STEPRA::LESInterface>		m_lesSolver;
	std::unique_ptr<STEPRA::JacobianInterface>	m_jacobian;
	std::unique_ptr<STEPRA::PrecondInterface>	m_preconditioner;
	std::unique_ptr<STEPRA::IntegratorInterface>	m_integrator;

	/*! The set-up's warnings of the materials whose water the moisture tolerance resolves only
		coarsely (moistureCapacityText()), in the order of the materials: a failed or stalled
		integration repeats them, with the tolerance that resolves each.
	*/
	std::vector<std::string>					m_coarseMoistureMaterials;
	/*! The progress check of a run with such materials (checkProgress()): the times of the last
		PROGRESS_WINDOW_STEPS completed steps, a ring (sized at the first check) whose next place
		is m_progressNext, and how many of its places hold a time.
	*/
	std::vector<double>							m_progressTimes;
	std::size_t									m_progressNext = 0;
	std::size_t									m_progressCount = 0;

private:
	/*! An evaluation that failed: the phase and in it the element or side, the model time and
		whether it failed recoverably (a state update rejected the state, or in the flux phase a
		surface balance had no root; not an exception); then the element's conserved quantities.
	*/
	struct FailedEvaluation {
		EvaluationPhase		m_phase = EP_NONE;
		unsigned int		m_index = 0;
		double				m_t = 0;
		bool				m_rejected = false;
		std::vector<double>	m_states;
	};

	/*! Keeps the failure of the evaluation that just failed in m_failedEvaluation ('states':
		the states it was given); a failing progress report is none of the model's.
	*/
	void keepFailedEvaluation(const double * states);

	/*! The failure of the current evaluation: the first phase that failed and in it the lowest
		element or side number, with the exception caught there.
	*/
	struct EvaluationFailure {
		std::atomic<int>	m_phase{EP_NONE};
		unsigned int		m_index = 0;
		std::exception_ptr	m_exception;
	};

	/*! Sorts one slot list, puts the equations' summation quantities in front (adding their
		definitions) and counts the module slots per equation.
	*/
	void setupSlotList(std::vector<ModelQuantity> & slots, KOR::Quantity::type_t type, bool sources,
					   std::vector<unsigned int> & countsPerEquation, const char * unsummedMessage);
	/*! Splits the flux modules into the inner and the boundary ones, orders the sides by the
		element that owns them (m_ownedSides, m_ownedSidesBegin) and lists the elements' faces
		(m_elementFaces).
	*/
	void prepareEvaluationLists();
	/*! m_ownedSides and m_ownedSidesBegin from the sides' elements. */
	void orderSidesByOwner();
	/*! prepareEvaluationLists() unless the lists fit the model's modules, elements and sides. */
	void ensureEvaluationLists();
	/*! Keeps the exception being handled when it belongs to an earlier phase, or to the same
		phase at a lower number, than the one kept. Called in a catch block.
	*/
	void recordEvaluationFailure(EvaluationPhase phase, unsigned int index);
	/*! Whether this or an earlier phase of the current evaluation failed. */
	bool evaluationFailed(EvaluationPhase phase) const;

	/*! Inner flux modules, in evaluation order. */
	std::vector<AbstractModuleFlux *>			m_innerFluxModules;
	/*! Boundary flux modules, in evaluation order. */
	std::vector<AbstractModuleFlux *>			m_boundaryFluxModules;
	/*! The side numbers grouped by the element that owns the side (the lower-numbered of its
		elements), in element order and within an element in side order: the thread that updates
		an element's states computes the fluxes of its sides too, on data in its own cache.
	*/
	std::vector<unsigned int>					m_ownedSides;
	/*! Per element the first position of its sides in m_ownedSides; m_nElements + 1 entries. */
	std::vector<unsigned int>					m_ownedSidesBegin;
	/*! Per side number: 1 when the side has an interface. */
	std::vector<unsigned char>					m_sideIsBoundary;
	/*! Per side number: its left and its right element; m_nElements for a missing one (whose
		entry of m_elementUpdated stays 0).
	*/
	std::vector<unsigned int>					m_sideLeftElements;
	std::vector<unsigned int>					m_sideRightElements;
	/*! The sides each thread computes, in its part [first, last) of m_ownedSides: the inner
		ones, then the boundary ones.
	*/
	std::vector<unsigned int>					m_sidesToCompute;
	/*! The stored states, fluxes and derivatives are those of m_y at m_t: the last evaluation
		completed without failure. Cleared by a failed one.
	*/
	bool										m_evaluationComplete = false;
	/*! The flux direction of the stored derivatives. */
	FluxDirection								m_evaluatedFluxDirection = FD_ALL;
	EvaluationFailure							m_evaluationFailure;
	/*! The lowest element whose state update reported a recoverable error or an abort in the
		current evaluation; UINT_MAX when none did.
	*/
	std::atomic<unsigned int>					m_firstRejectingElement{UINT_MAX};
	/*! The last evaluation that failed since the last completed step (explainFailure()). */
	FailedEvaluation							m_failedEvaluation;
};

} // namespace HYGRION_MODEL

#endif // HM_ModelImplH
