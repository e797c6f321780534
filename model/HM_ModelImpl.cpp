#include "HM_ModelImpl.h"
#include "HM_RestartFingerprint.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include <omp.h>

#include <KOR_Constants.h>
#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageHandlerRegistry.h>
#include <KOR_MessageIndentor.h>
#include <KOR_TextEncoding.h>

#include "HM_Quantities.h"

namespace HYGRION_MODEL {

ModelImpl::SelfPointer ModelImpl::m_self;


ModelImpl::ModelImpl() :
	m_processors(static_cast<unsigned int>(std::max(1, omp_get_num_procs())))
{
	// the very last step: from now on every module reaches this model
	m_self = this;
}


ModelImpl::~ModelImpl() {
	m_lesSolver.reset();
	m_jacobian.reset();
	m_preconditioner.reset();
	m_integrator.reset();
	for (OutputFileData & d : m_outputFileData)
		d.m_resFile.reset();
	for (OutputAuxiliaryModelData & d : m_outputAuxiliaryModelData)
		d.m_resFile.reset();
	// a continued run that ends before its rows have passed those the files held puts them back
	restoreContinuedOutputFiles();
	m_progressFileStream.reset();
	m_moduleBE.reset();
	for (std::unique_ptr<AbstractModuleFlux> & m : m_fluxModules)
		m.reset();
	for (std::unique_ptr<AbstractModuleSource> & m : m_sourceModules)
		m.reset();
	// the result folder is given free once every file of the model is closed
	m_resultFolderLock.reset();
	// m_self is left as it is
}


void ModelImpl::init(const HYGRION::ArgParser & args, const std::function<void(HYGRION::Project &)> & adjustProject) {
	const char * const FUNC_ID = "[ModelImpl::init]";

	// 1. paths
	KOR::Path installDir;
	if (args.m_executablePath.isValid())
		installDir = args.m_executablePath.parentPath();
	KOR::KOR_Message(KOR::FormatString("Executable path:    '%1'\n").arg(args.m_executablePath), KOR::MSG_PROGRESS,
					 FUNC_ID, 2);
	KOR::KOR_Message(KOR::FormatString("Install directory   '%1'\n").arg(installDir), KOR::MSG_PROGRESS, FUNC_ID, 2);
	KOR::KOR_Message(KOR::FormatString("Project file:       '%1'\n").arg(args.m_projectFile), KOR::MSG_PROGRESS,
					 FUNC_ID, 1);
	KOR::KOR_Message(KOR::FormatString("Project directory:  '%1'\n").arg(m_projectFileDir), KOR::MSG_PROGRESS,
					 FUNC_ID, 2);
	KOR::KOR_Message(KOR::FormatString("Output root dir:    '%1'\n").arg(m_dirs.m_rootDir), KOR::MSG_PROGRESS,
					 FUNC_ID, 1);
	KOR::KOR_Message("Project specific output directories:\n", KOR::MSG_PROGRESS, FUNC_ID, 2);
	{
		KOR::MessageIndentor indent;
		KOR::KOR_Message(KOR::FormatString("log directory:      '%1'\n").arg(m_dirs.m_logDir), KOR::MSG_PROGRESS,
						 FUNC_ID, 2);
		KOR::KOR_Message(KOR::FormatString("var/data directory: '%1'\n").arg(m_dirs.m_varDir), KOR::MSG_PROGRESS,
						 FUNC_ID, 2);
		KOR::KOR_Message(KOR::FormatString("results directory:  '%1'\n").arg(m_dirs.m_resultsDir), KOR::MSG_PROGRESS,
						 FUNC_ID, 2);
	}

	// 2. and 3. the project, with the placeholders of the run
	readProject(installDir, adjustProject);

	// 4. placeholders in effect
	KOR::KOR_Message("Path Placeholders\n", KOR::MSG_PROGRESS, FUNC_ID, 2);
	{
		KOR::MessageIndentor indent;
		for (const std::pair<const std::string, KOR::Path> & p : m_project.m_placeholders)
			KOR::KOR_Message(KOR::FormatString("%1 -> %2\n").arg(p.first, 25, std::ios_base::left).arg(p.second),
							 KOR::MSG_PROGRESS, FUNC_ID, 2);
	}

	// 5. and 6. quantity definitions and the set-up
	setupFromProject(args);
}


void ModelImpl::setupFromProject(const HYGRION::ArgParser & args) {
	// without a project folder there is no file of its own (a relative name would be the
	// working folder's)
	const KOR::Path quantityFile = m_dirs.m_projectDir / "quantities.txt";
	readQuantityDefinitions(m_dirs.m_projectDir.isValid() && quantityFile.isFile() ? &quantityFile : nullptr);
	setupCalculation(args);
}


void ModelImpl::readProject(const KOR::Path & installDir,
							const std::function<void(HYGRION::Project &)> & adjustProject)
{
	const char * const FUNC_ID = "[ModelImpl::init]";
	// placeholders of the run; those of the project file replace them
	m_project.m_placeholders[KOR::PLACEHOLDER_PROJECT_DIR] = m_dirs.m_projectDir;
	m_project.m_placeholders[KOR::PLACEHOLDER_INSTALL_DIR] = installDir;

	KOR::KOR_Message(KOR::FormatString("Reading project file  : %1\n").arg(m_projectFileName), KOR::MSG_PROGRESS,
					 FUNC_ID, 1);
	std::string projectFilePath = m_projectFileDir;
	if (!projectFilePath.empty() && projectFilePath[projectFilePath.size() - 1] != '/')
		projectFilePath += "/";
	projectFilePath += m_projectFileName;
	m_project.readXML(projectFilePath, false);
	if (adjustProject)
		adjustProject(m_project);
	KOR::KOR_Message("Project read successfully.\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	HYGRION::Project::resolveMovedDatabases(m_project.m_placeholders, installDir, FUNC_ID);
	// what a restart file of this project is stored with, from the values as read
	m_restartFingerprint = projectRestartFingerprint(m_project);
	m_restartFingerprintComplete = false;
}


STEPRA::RestartFingerprint ModelImpl::restartFingerprintOf(const KOR::Path & projectFile, const KOR::Path & installDir) {
	// a quiet model of its own; the caller's model stays the one the modules reach
	class Quiet : public KOR::MessageHandler {
	public:
		void msg(const std::string &, KOR::msg_type_t, const char *, int) override {}
	} quiet;
	const KOR::ThreadMessageHandlerScope scope(&quiet);
	const KOR::TextLineDecoder::UnheardScope unheard;
	struct RestoreSelf {
		ModelImpl * m_saved = ModelImpl::m_self;
		~RestoreSelf() { ModelImpl::m_self = m_saved; }
	} restoreSelf;

	std::unique_ptr<ModelImpl> model(new ModelImpl);
	std::string projectDir = projectFile.parentPath().str();
	if (projectDir.empty() || projectDir == ".")
		projectDir = "./";
	model->m_projectFileDir = projectDir;
	model->m_projectFileName = projectFile.filename().str();
	model->m_dirs.m_projectDir = projectDir;
	model->readProject(installDir, std::function<void(HYGRION::Project &)>());
	// the materials as the set-up reads them: those that material assignments name (the
	// set-up's cleaning drops the others), each found by the same lookup
	const HYGRION::Project & project = model->m_project;
	const std::vector<HYGRION::MaterialReference> & references = project.m_materials.m_materialReferences;
	std::vector<MaterialKey> materialKeys(references.size());
	std::vector<char> read(references.size(), 0);
	for (const HYGRION::Assignment & a : project.m_assignments.m_assignmentList) {
		const int i = a.m_type == HYGRION::Assignment::ST_MATERIAL ? project.m_materials.indexOf(a.m_referenceName) : -1;
		if (i < 0 || read[static_cast<std::size_t>(i)])
			continue;
		MM::Material material;
		const KOR::Path path = references[static_cast<std::size_t>(i)].m_filename.withReplacedPlaceholders(project.m_placeholders);
		material.readXML(path);
		materialKeys[static_cast<std::size_t>(i)] = MaterialKey{materialFingerprint(material), material.m_id,
																path.filename().str()};
		read[static_cast<std::size_t>(i)] = 1;
	}
	setMaterials(model->m_restartFingerprint, project, materialKeys);
	return model->m_restartFingerprint;
}


void ModelImpl::readQuantityDefinitions(const KOR::Path * quantityFile) {
	readQuantityDefinitions(m_quantityManager, quantityFile);
}


void ModelImpl::readQuantityDefinitions(KOR::QuantityManager & quantities, const KOR::Path * quantityFile) {
	quantities.read(BUILTIN_QUANTITIES);
	if (quantityFile != nullptr)
		quantities.readFromFile(*quantityFile);
	// every inner flux can be a boundary flux as well
	const std::vector<KOR::Quantity> definitions = quantities.quantities();
	for (const KOR::Quantity & q : definitions) {
		if (q.m_type != KOR::Quantity::FLUX)
			continue;
		KOR::Quantity boundaryFlux(q);
		boundaryFlux.m_type = KOR::Quantity::BCFLUX;
		quantities.addOrReplaceQuantity(boundaryFlux);
	}
}


void ModelImpl::checkInitialConditions() const {
	for (const HYGRION::InitialCond & ic : m_project.m_conditions.m_icList)
		checkInitialCondition(ic);
}


void ModelImpl::checkInitialCondition(const HYGRION::InitialCond & ic) {
	const char * const FUNC_ID = "[ModelImpl::checkInitialConditions]";
	// the state updates of the model take temperatures from 150 K on; far above its range of
	// 100 C the material functions hold nothing
	const double T_MIN = 150;
	const double T_MAX = 1273.15;
	const KOR::Parameter & v = ic.m_value;
	if (v.name.empty())
		return;
	if (!std::isfinite(v.value))
		throw KOR::Exception(KOR::FormatString("Initial condition '%1' has the value %2, not a finite number.")
							 .arg(ic.m_name).arg(v.toString(true)), FUNC_ID);
	if (ic.m_type == HYGRION::InitialCond::IC_TEMPERATURE && (v.value < T_MIN || v.value > T_MAX))
		throw KOR::Exception(KOR::FormatString("Initial condition '%1' has the temperature %2, outside the range of "
											   "%3 C to %4 C that the model can start from.")
							 .arg(ic.m_name).arg(v.toString(true)).arg(T_MIN - 273.15).arg(T_MAX - 273.15), FUNC_ID);
}


void ModelImpl::setupCalculation(const HYGRION::ArgParser & args) {
	const char * const FUNC_ID = "[ModelImpl::setupCalculation]";

	KOR::KOR_Message("Initializing model\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::MessageIndentor indent;
	// no result file is written before the whole set-up has passed (openOutputFiles())
	m_deferResultFiles = true;
	// each step says what its refusal concerns before it runs
	using R = HYGRION::ParameterRefusal;
	try {
		m_setupStep = R::RK_SOLVER_SETTINGS;
		setupSolverParameter(args);
		m_setupStep = R::RK_MODEL_SETTINGS;
		setupSaltModel();
		m_setupStep = R::RK_MODULES;
		setupEquations();
		m_setupStep = R::RK_DEFINITIONS;
		setupDefinitions();
		m_setupStep = R::RK_INITIAL_CONDITION;
		checkInitialConditions();
		m_setupStep = R::RK_MATERIAL;
		setupMaterials();
		m_setupStep = R::RK_MODEL_SETTINGS;
		setupPollutantModel();
		m_setupStep = R::RK_CLIMATE_CONDITION;
		setupClimateData();
		m_setupStep = R::RK_BOUNDARY_CONDITION;
		setupConnections();
		m_setupStep = R::RK_MODULES;
		setupModules();
		m_setupStep = R::RK_DEFINITIONS;
		setupModelData();
		m_setupStep = R::RK_MODULES;
		setupQuantities();
		m_setupStep = R::RK_DISCRETIZATION;
		setupDiscretization();
		setupDataStorage();
		m_setupStep = R::RK_OUTPUTS;
		setupOutputs(args.m_restart);
		setupStatistics(args.m_restart);
		setupVisualization();
		// the initial state and the modules' input checks
		m_setupStep = R::RK_DEFINITIONS;

		// the storage step sizes the state vectors; a mismatch would write beyond them
		if (m_n != m_nElements * m_nEquations || m_y0.size() != m_n)
			throw KOR::Exception(KOR::FormatString("Initial state vector holds %1 values, but the model has %2 elements "
												   "with %3 balance equations each.")
								 .arg(static_cast<unsigned long>(m_y0.size())).arg(m_nElements).arg(m_nEquations),
								 FUNC_ID);

		KOR::KOR_Message("Composing initial condition vector\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
		for (unsigned int i = 0; i < m_nElements; ++i)
			m_moduleBE->setInitialConditions(i, m_y0.data() + static_cast<std::size_t>(i) * m_nEquations);
		// the material functions may still give a value of no meaning
		for (std::size_t i = 0; i < m_y0.size(); ++i)
			if (!std::isfinite(m_y0[i])) {
				const unsigned int element = static_cast<unsigned int>(i / m_nEquations);
				throw KOR::Exception(KOR::FormatString("The initial %1 of %2 is %3, not a finite number.")
									 .arg(conservedQuantityName(static_cast<unsigned int>(i % m_nEquations)))
									 .arg(elementText(element)).arg(m_y0[i]), FUNC_ID);
			}

		// the team may be smaller than the thread count asked for (evaluationTeamSize())
		const int threads = omp_get_max_threads();
		if (threads > 1)
			KOR::KOR_Message(KOR::FormatString("Model evaluation on %1 of %2 thread(s): %3 elements, at least %4 per "
											   "thread, %5 processor(s).\n").arg(evaluationTeamSize()).arg(threads)
							 .arg(m_nElements).arg(m_minElementsPerThread).arg(m_processors),
							 KOR::MSG_PROGRESS, FUNC_ID, 1);

		KOR::KOR_Message("Input value checks\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
		{
			KOR::MessageIndentor checksIndent;
			KOR::KOR_Message("Checking modules for runtime exceptions before starting calculation.\n",
							 KOR::MSG_PROGRESS, FUNC_ID, 1);
			for (unsigned int i = 0; i < m_nElements; ++i)
				m_moduleBE->prepareCalculations(i);

			KOR::KOR_Message("Checking sources for runtime exceptions before starting calculation.\n",
							 KOR::MSG_PROGRESS, FUNC_ID, 1);
			for (std::unique_ptr<AbstractModuleSource> & m : m_sourceModules)
				for (unsigned int i = 0; i < m_nElements; ++i)
					m->prepareCalculations(i);

			KOR::KOR_Message("Checking flux modules for runtime exceptions before starting calculation.\n",
							 KOR::MSG_PROGRESS, FUNC_ID, 1);
			for (std::unique_ptr<AbstractModuleFlux> & m : m_fluxModules) {
				// boundary modules on the sides with an interface, inner modules on the others
				const bool boundaryModule = m->isBoundaryFluxModule();
				for (std::size_t j = 0; j < m_sides.size(); ++j)
					if ((m_sides[j].m_interface != nullptr) == boundaryModule)
						m->prepareCalculations(static_cast<unsigned int>(j));
			}
		}

		setupInputSwitches();
		setupErrorWeights();

		m_y = m_y0;
		m_tChanged = false;
		m_yChanged = false;
		m_t = -1;
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Error during model setup.", FUNC_ID);
	}
}

} // namespace HYGRION_MODEL
