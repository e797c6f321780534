#ifndef HM_ModelImplH
#define HM_ModelImplH

#include <atomic>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <KOR_QuantityManager.h>

#include <HYGRION_ArgParser.h>
#include <HYGRION_Element.h>
#include <HYGRION_Interface.h>
#include <HYGRION_Project.h>
#include <HYGRION_Side.h>

#include <RESFILE_ResFile.h>

#include <STEPRA_IntegratorInterface.h>
#include <STEPRA_JacobianInterface.h>
#include <STEPRA_LESInterface.h>
#include <STEPRA_ModelInterfaceADI.h>
#include <STEPRA_OutputScheduler.h>
#include <STEPRA_PrecondInterface.h>

#include "HM_AbstractModuleBE.h"
#include "HM_AbstractModuleFlux.h"
#include "HM_AbstractModuleSource.h"
#include "HM_BalanceEquationTypes.h"
#include "HM_Directories.h"
#include "HM_ModelQuantity.h"

namespace HYGRION_MODEL {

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
	is in use at a time (see m_self).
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
		/*! Values at the end of the last completed step, or the running minimum or maximum. */
		std::vector<double>					m_lastValues;
		/*! Time integral of each column at the last written value (time type Mean). */
		std::vector<double>					m_integralAtLastOutput;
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
	};

	/*! One record per output file of an interface model output (pipe collectors). */
	struct OutputAuxiliaryModelData {
		/*! The output file. */
		std::unique_ptr<RESFILE::ResFile>	m_resFile;
		/*! The interface of the model's project whose model data is written. */
		const HYGRION::Interface *			m_interface = nullptr;
		/*! The written model output (HYGRION::BoundaryCond::output_t). */
		int									m_output = 0;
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
	/*! The linear equation solver (HM_ModelImpl_SolverObjects.cpp). */
	STEPRA::LESInterface * lesInterface() override;
	/*! The Jacobian (HM_ModelImpl_SolverObjects.cpp). */
	STEPRA::JacobianInterface * jacobianInterface() override;
	/*! The integrator (HM_ModelImpl_SolverObjects.cpp). */
	STEPRA::IntegratorInterface * integratorInterface() override;
	/*! The preconditioner (HM_ModelImpl_SolverObjects.cpp). */
	STEPRA::PrecondInterface * preconditionerInterface() override;
	/*! The model itself: output times come from nextOutputTime(). */
	STEPRA::OutputScheduler * outputScheduler() override;
	/*! Moves the model to time t (HM_ModelImpl_Evaluation.cpp). */
	CalculationResult setTime(double t) override;
	/*! Copies m_n states into m_yNew and marks them changed; the next ydot() takes them over.
		Always succeeds.
	*/
	CalculationResult setY(const double * y) override;
	/*! The time derivatives (HM_ModelImpl_Evaluation.cpp). */
	CalculationResult ydot(double * ydot) override;
	/*! Writes the outputs of time t (HM_ModelImpl_Outputs.cpp). */
	void cacheOutputs(double t, const double * y) override;
	/*! The calendar date of model time t, "dd.mm.yy hh:mm:ss". */
	std::string simTime2DateTimeString(double t) const override;
	/*! Work after a completed step (HM_ModelImpl_Statistics.cpp). */
	void stepCompleted(double t, const double * y) override;
	/*! 8 x the number of time-integral values of all output files. */
	std::size_t serializationSize() const override;
	/*! Writes the time integrals of all output files at dataPtr as doubles; dataPtr is not moved. */
	void serialize(void *& dataPtr) const override;
	/*! Reads the time integrals of all output files from dataPtr; dataPtr is not moved. */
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

	/*! Reads the project and the quantity definitions, then calls setupCalculation(). Requires
		m_projectFileName, m_projectFileDir and m_dirs (Model::setupDirectories()). Errors of the
		project reader, the quantity definitions and the set-up reach the caller unchanged.
	*/
	void init(const HYGRION::ArgParser & args);
	/*! Runs the set-up steps in their order, composes the initial state vector m_y0, checks the
		modules' input values (prepareCalculations()), then sets m_y = m_y0 and m_t = -1.
		A KOR::Exception of any step is rethrown with the entry "Error during model setup."
		("[ModelImpl::setupCalculation]"); the steps after it are not run.
	*/
	void setupCalculation(const HYGRION::ArgParser & args);

	/*! The names of all quantities the project's module set can compute
		(HM_ModelImpl_Quantities.cpp). Works on a temporary model and restores m_self, also when
		it throws.
	*/
	static std::set<std::string> availableQuantityNames(const HYGRION::Project & project);

	/*! Reads the built-in quantity definitions, then the file (when given), then adds a BCFLUX
		copy of every FLUX definition.
	*/
	void readQuantityDefinitions(const KOR::Path * quantityFile);

	// The set-up steps, in the order in which setupCalculation() runs them. They are virtual so
	// that tests can put stand-ins in place of steps.

	/*! 1. Solver settings and command-line overrides (HM_ModelImpl_SolverSettings.cpp). */
	virtual void setupSolverParameter(const HYGRION::ArgParser & args);
	/*! 2. Salt chemistry (HM_ModelImpl_Salts.cpp). */
	virtual void setupSaltModel();
	/*! 3. The balance-equation module and the balance equations (HM_ModelImpl_Modules.cpp). */
	virtual void setupEquations();
	/*! 4. Definitions of the project (HM_ModelImpl_Definitions.cpp). */
	virtual void setupDefinitions();
	/*! 5. Materials (HM_ModelImpl_Materials.cpp). */
	virtual void setupMaterials();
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
	/*! 14. Output files (HM_ModelImpl_Outputs.cpp). */
	virtual void setupOutputs(bool restart);
	/*! 15. Progress statistics (HM_ModelImpl_Statistics.cpp). */
	virtual void setupStatistics(bool restart);
	/*! 16. Profile view data (HM_ModelImpl_Visualization.cpp). */
	virtual void setupVisualization();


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

	// Grid
	/*! Element n is entry n; numbers are dense. */
	std::vector<HYGRION::Element>				m_elements;
	/*! Sides: y sides first, then x, then z. A side with an interface is a boundary side. */
	std::vector<HYGRION::Side>					m_sides;
	/*! Grid column or row indices of the inner and the outer surface of 1D constructions. */
	std::pair<int, int>							m_innerOuterSurfaces = std::pair<int, int>(-1, -1);

	// Quantity tables
	std::set<ModelQuantity>						m_modelQuantities;
	std::vector<ModelQuantity>					m_stateQuantities;
	std::vector<ModelQuantity>					m_fluxQuantities;
	std::vector<ModelQuantity>					m_bcFluxQuantities;
	std::vector<ModelQuantity>					m_sourceQuantities;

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
	/*! Elements in x-line order (ADI). */
	std::vector<unsigned int>					m_indicesX;
	/*! Elements in y-line order (ADI). */
	std::vector<unsigned int>					m_indicesY;

	// Outputs
	std::vector<OutputFileData>					m_outputFileData;
	std::vector<OutputAuxiliaryModelData>		m_outputAuxiliaryModelData;
	bool										m_computeIntegralOutputs = false;
	double										m_lastStepTime = 0;
	/*! Values of the output being computed. */
	std::vector<double>							m_currentOutputValues;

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

	// ADI
	FluxDirection								m_activeFluxDirection = FD_ALL;

	// Solver objects, created on first request
	std::unique_ptr<STEPRA::LESInterface>		m_lesSolver;
	std::unique_ptr<STEPRA::JacobianInterface>	m_jacobian;
	std::unique_ptr<STEPRA::PrecondInterface>	m_preconditioner;
	std::unique_ptr<STEPRA::IntegratorInterface>	m_integrator;
};

} // namespace HYGRION_MODEL

#endif // HM_ModelImplH
