#include "HM_Model.h"

#include <algorithm>
#include <filesystem>

#include <KOR_Constants.h>
#include <KOR_Exception.h>
#include <KOR_FileUtils.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_StringUtils.h>
#include <KOR_Version.h>

#include <HYGRION_Constants.h>

#include <jac_lib.h>
#include <jade_constants.h>
#include <MTEO_Constants.h>
#include <POM_PollutantModule.h>
#include <RESFILE_Constants.h>
#include <salt_types.h>

#include "HM_Constants.h"
#include "HM_ModelImpl.h"
#include "HM_ModuleRegistry.h"

namespace HYGRION_MODEL {

const char * const Model::RESULT_FOLDER_LOCK = "run.lock";


bool Model::isHeldRowsFile(const std::string & fileName) {
	return !ModelImpl::outputFileOfHeldRows(fileName).empty() || fileName == ModelImpl::HELD_ROWS_RECORD;
}

namespace {

/*! The files a run that was killed leaves in its result folder and no run needs: the
	temporary files of all-or-nothing writes and the rows a continued run kept aside
	("<file>.kept"), with its empty record of held rows (ModelImpl::HELD_ROWS_RECORD). Rows a
	warning named stay, also in the var directory, where they have other names ("<file>.kept-2"
	and so on) or the record names them; names of the record whose file is gone leave it.
	Called with the folder's lock held.
*/
void removeLeftovers(const Directories & dirs) {
	unsigned int removed = 0;
	for (const KOR::Path & dir : { dirs.m_varDir, dirs.m_logDir, dirs.m_resultsDir })
		removed += KOR::remove_stale_temporary_files(dir);
	const std::vector<std::string> held = ModelImpl::recordedHeldRows(dirs.m_varDir);
	std::error_code ec;
	for (std::filesystem::directory_iterator it(dirs.m_varDir.osStr(), ec), end; !ec && it != end; it.increment(ec)) {
		const std::string name = it->path().filename().string();
		const bool kept = name.size() > 5 && name.compare(name.size() - 5, 5, ".kept") == 0;
		std::error_code typeError;
		if (!(kept || name == "restart.bin.tmp") || !it->is_regular_file(typeError))
			continue;
		if (kept && std::find(held.begin(), held.end(), name) != held.end())
			continue;
		std::error_code removeError;
		if (std::filesystem::remove(it->path(), removeError))
			++removed;
	}
	// the record as far as its files are there (it stays as it is when the folder could not be
	// listed); a record that cannot be rewritten is said to stay, and a continued run of an
	// output whose name it still holds tries again
	std::string reason;
	if (!ec && !ModelImpl::pruneHeldRowsRecord(dirs.m_varDir, reason))
		KOR::KOR_Message(KOR::FormatString("The record of held rows still names files that are no longer there: %1.")
						 .arg(reason), KOR::MSG_WARNING, "[Model::setupDirectories]", 1);
	if (removed > 0)
		KOR::KOR_Message(KOR::FormatString("Removed %1 file(s) that an ended run left behind in '%2'.\n").arg(removed)
						 .arg(dirs.m_rootDir), KOR::MSG_PROGRESS, "[Model::setupDirectories]", 2);
}


/*! Warns of every file in the results directory of 'dirs', in its output root (where they go
	when the results directory takes none) or in its var directory (when the root takes none
	either), that holds rows a continued run could not put back (ModelImpl::heldRowsFileOf()): no
	run removes them. (The rows a continued run keeps aside in the var directory, under the
	first name of the rule, are gone by now unless the var directory's record of held rows names
	them: removeLeftovers().)
*/
void warnOfHeldRows(const Directories & dirs) {
	for (const KOR::Path & dir : { dirs.m_resultsDir, dirs.m_rootDir, dirs.m_varDir }) {
		std::vector<std::string> names;
		std::error_code ec;
		for (std::filesystem::directory_iterator it(dir.osStr(), ec), end; !ec && it != end; it.increment(ec)) {
			const std::string name = it->path().filename().string();
			std::error_code typeError;
			if (!ModelImpl::outputFileOfHeldRows(name).empty() && it->is_regular_file(typeError))
				names.push_back(name);
		}
		std::sort(names.begin(), names.end());
		for (const std::string & name : names) {
			const KOR::Path output = dirs.m_resultsDir / ModelImpl::outputFileOfHeldRows(name);
			// under the name a continued run keeps its rows aside under: that run would need it
			const bool blocking = dir == dirs.m_varDir && ModelImpl::isRecordedHeldRows(dir / name);
			KOR::KOR_Message(KOR::FormatString("File '%1' holds rows of output file '%2' that a continued run could not "
				"put back: its rows after the restart time of that run, as they were before it. No run removes it. A "
				"--restart from that run's check point computes these rows again; to put them back instead, append the "
				"file to the output file while that ends at the restart time (cat '%1' >> '%2'), then remove it. %3")
				.arg(dir / name).arg(output)
				.arg(blocking ? "While it is there, a continued run of that output file is refused: it would keep its own "
								"rows aside under that name."
							  : KOR::FormatString("Rows of the same output file that a later run could not put back go "
												  "to '%1-2', '%1-3' and so on.").arg(output.str() + ".kept").str()),
				KOR::MSG_WARNING, "[Model::init]", 1);
		}
	}
}


/*! Takes the lock of the result folder of 'dirs' (Model::setupDirectories()); null when the
	file system offers no locks (with a warning). Throws KOR::Exception when another run holds
	it or the lock file cannot be made.
*/
std::shared_ptr<KOR::FileLock> lockResultFolder(const Directories & dirs, const std::string & note) {
	const char * const FUNC_ID = "[Model::setupDirectories]";
	const KOR::Path lockFile = dirs.m_varDir / Model::RESULT_FOLDER_LOCK;
	std::shared_ptr<KOR::FileLock> lock(new KOR::FileLock);
	lock->setNote(note);
	KOR::FileLock::Holder holder;
	std::string reason;
	switch (lock->acquire(lockFile, true, holder, reason)) {
		case KOR::FileLock::LR_TAKEN:
			removeLeftovers(dirs);
			return lock;
		case KOR::FileLock::LR_HELD:
			if (holder.m_pid > 0)
				throw ResultFolderInUse(KOR::Exception(), KOR::FormatString("The result folder '%1' is in use by another "
					"run (process %2): wait until it has ended, or choose another result folder.").arg(dirs.m_rootDir)
					.arg(holder.m_pid), FUNC_ID, holder);
			throw ResultFolderInUse(KOR::Exception(), KOR::FormatString("The result folder '%1' is in use by another run: "
				"wait until it has ended, or choose another result folder.").arg(dirs.m_rootDir), FUNC_ID, holder);
		case KOR::FileLock::LR_UNSUPPORTED:
			KOR::KOR_Message(KOR::FormatString("The result folder '%1' cannot be locked (%2): a second run into it is "
				"not prevented.").arg(dirs.m_rootDir).arg(reason), KOR::MSG_WARNING, FUNC_ID, 1);
			return std::shared_ptr<KOR::FileLock>();
		default:
			throw ResultFolderUnusable(KOR::Exception(KOR::FormatString("Cannot lock the result folder '%1': the lock "
				"file '%2' cannot be created (%3). A run writes its restart data there: make the folder writable, or "
				"choose another result folder.").arg(dirs.m_rootDir).arg(lockFile).arg(reason), FUNC_ID),
				lockFile.str(), reason, true);
	}
}

} // namespace


Model::Model() :
	m_impl(new ModelImpl)
{
}


Model::~Model() {
}


void Model::makeCurrent() {
	ModelImpl::m_self = m_impl.get();
}


Model::CurrentScope::CurrentScope() :
	m_saved(ModelImpl::m_self)
{
}


Model::CurrentScope::~CurrentScope() {
	ModelImpl::m_self = m_saved;
}


void Model::setupDirectories(const HYGRION::ArgParser & args, const KOR::Path & /*executablePath*/,
							 const KOR::Path & projectFile)
{
	const char * const FUNC_ID = "[Model::setupDirectories]";
	try {
		if (!projectFile.exists())
			throw KOR::Exception(KOR::FormatString("Project file '%1' does not exist (or access denied).")
								 .arg(projectFile), FUNC_ID);
		// a folder cannot be read, and a device or a pipe would be read without end or block the
		// run: refused before any folder is created
		KOR::check_input_file(projectFile, KOR::MAX_PROJECT_FILE_BYTES, "Project file", FUNC_ID);

		// a project file without directory part lies in the working directory
		std::string projectDir = projectFile.parentPath().str();
		if (projectDir.empty() || projectDir == ".")
			projectDir = "./";
		m_impl->m_projectFileDir = projectDir;
		m_impl->m_projectFileName = projectFile.filename().str();

		if (args.hasOption(KOR::SolverArgsParser::OPT_OUTPUT_DIR)) {
			const std::string outputDir = KOR::trim_copy(args.option(KOR::SolverArgsParser::OPT_OUTPUT_DIR), " \t\r");
			if (outputDir.empty())
				throw KOR::Exception("Empty output path specified with -o option.", FUNC_ID);
			m_impl->m_dirs.create(projectDir, outputDir);
		}
		else {
			// the project file's path without extension
			m_impl->m_dirs.create(projectDir, projectFile.filename().withoutExtension().str());
		}
		// one run per result folder, before any file of it is touched; listing the restart
		// file only reads
		m_impl->m_resultFolderLock.reset();
		if (!args.flagEnabled(KOR::SolverArgsParser::OPT_RESTART_INFO))
			m_impl->m_resultFolderLock = lockResultFolder(m_impl->m_dirs, m_impl->m_resultFolderNote);
	}
	catch (ResultFolderInUse & ex) {
		throw ResultFolderInUse(ex, KOR::FormatString("Initialization of Hygrion Model for project '%1' failed.")
								.arg(projectFile), FUNC_ID, ex.m_holder);
	}
	catch (ResultFolderUnusable & ex) {
		throw ResultFolderUnusable(KOR::Exception(ex, KOR::FormatString("Initialization of Hygrion Model for project "
			"'%1' failed.").arg(projectFile), FUNC_ID), ex.m_path, ex.m_reason, ex.m_lockFile);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatString("Initialization of Hygrion Model for project '%1' failed.")
							 .arg(projectFile), FUNC_ID);
	}
	catch (std::exception & ex) {
		throw KOR::Exception(KOR::FormatString("Initialization of Hygrion Model for project '%1' failed with error "
											   "message:\n%2").arg(projectFile).arg(ex.what()), FUNC_ID);
	}
}


void Model::setResultFolderNote(const std::string & note) {
	m_impl->m_resultFolderNote = note;
}


const Directories & Model::dirs() const {
	return m_impl->m_dirs;
}


std::shared_ptr<KOR::FileLock> Model::resultFolderLock() const {
	return m_impl->m_resultFolderLock;
}


STEPRA::RestartFingerprint Model::restartFingerprint(const KOR::Path & projectFile, const KOR::Path & installDir) {
	return ModelImpl::restartFingerprintOf(projectFile, installDir);
}


void Model::init(const HYGRION::ArgParser & args, const std::function<void(HYGRION::Project &)> & adjustProject) {
	// rows the program could not put back stay where they are until the user removes them
	warnOfHeldRows(m_impl->m_dirs);
	m_impl->init(args, adjustProject);

	KOR::KOR_Message("Initialization Model Interface\n", KOR::MSG_PROGRESS, "[Model::init]", 1);
	// the linear equation solver brings the preconditioner and the Jacobian along
	m_impl->lesInterface();
	if (STEPRA::IntegratorInterface * integrator = m_impl->integratorInterface())
		integrator->m_numParallelThreads = args.m_numParallelThreads;

	// the result files last, once everything that can refuse the run has passed; a test of
	// the initialisation leaves the results of earlier runs alone
	if (!args.flagEnabled(KOR::SolverArgsParser::OPT_TEST_INIT))
		m_impl->openOutputFiles(args.m_restart);
}


STEPRA::ModelInterface * Model::modelInterface() {
	if (!m_impl)
		return nullptr;
	return static_cast<STEPRA::ModelInterfaceADI *>(m_impl.get());
}


const HYGRION::Project & Model::project() const {
	return m_impl->m_project;
}


const VisualizationInformation & Model::visualizationInformation() const {
	return m_impl->m_visualizationInformation;
}


int Model::externalClimateCondition(const std::string & name) const {
	const std::vector<HYGRION::ClimateCond> & list = m_impl->m_project.m_conditions.m_ccList;
	for (std::size_t i = 0; i < list.size(); ++i) {
		if (list[i].m_name == name && list[i].m_kind == HYGRION::ClimateCond::CK_EXTERNAL)
			return static_cast<int>(i);
	}
	return -1;
}


void Model::setExternalClimateValue(unsigned int index, double value) {
	HYGRION::ClimateCond & cc = m_impl->m_project.m_conditions.m_ccList.at(index);
	cc.m_currentValue = value;
	// the clipping of the condition; an external value depends on no time
	cc.calcCurrentValue(0, 0);
	// the stored states, fluxes and derivatives belong to the value before
	m_impl->m_tChanged = true;
}


int Model::outputDefinition(const std::string & name) const {
	const std::vector<HYGRION::OutputFile> & definitions = m_impl->m_project.m_outputs.m_outputDefinitions;
	const std::size_t count = std::min(definitions.size(), m_impl->m_outputFileData.size());
	for (std::size_t i = 0; i < count; ++i) {
		if (definitions[i].m_name == name)
			return m_impl->m_outputFileData[i].m_resFile != nullptr ? static_cast<int>(i) : -1;
	}
	return -1;
}


void Model::evaluateOutputs(double t, const double * y) {
	m_impl->setTime(t);
	m_impl->setY(y);
	if (m_impl->ydot(nullptr) != STEPRA::ModelInterface::CalculationSuccess)
		throw KOR::Exception(KOR::FormatString("The model cannot be evaluated at t = %1 s with the state reached.")
							 .arg(t), "[Model::evaluateOutputs]");
	m_impl->updateModuleOutputQuantities();
}


double Model::currentOutputValue(unsigned int index) {
	ModelImpl::OutputFileData & d = m_impl->m_outputFileData.at(index);
	if (d.m_resFile == nullptr
		|| !m_impl->updateOutputDataForWriting(*d.m_resFile, d, static_cast<int>(index), false)
		|| m_impl->m_currentOutputValues.m_data.empty())
	{
		return 0;
	}
	m_impl->m_currentOutputValues.m_unit = d.m_baseUnit;
	m_impl->m_currentOutputValues.convert(d.m_valueUnit);
	return m_impl->m_currentOutputValues.m_data[0];
}


bool Model::interfaceModelOutput(const std::string & interfaceName, int output, double & value) const {
	for (const HYGRION::Interface & iface : m_impl->m_project.m_conditions.m_interfaceList) {
		if (iface.m_name != interfaceName)
			continue;
		if (iface.m_modelData == nullptr)
			return false;
		value = iface.m_modelData->currentModelOutput(static_cast<unsigned int>(output));
		return true;
	}
	return false;
}


std::vector<std::string> Model::availableQuantityNames(const HYGRION::Project & project,
														std::vector<std::string> * defined)
{
	std::set<std::string> definedNames;
	const std::set<std::string> names = ModelImpl::availableQuantityNames(project, defined != nullptr ? &definedNames
																									  : nullptr);
	if (defined != nullptr)
		defined->assign(definedNames.begin(), definedNames.end());
	return std::vector<std::string>(names.begin(), names.end());
}


std::vector<std::pair<std::string, std::string> > Model::refusedOutputLocations(const HYGRION::Project & project,
																					const KOR::Path * quantityFile)
{
	return ModelImpl::refusedOutputLocations(project, quantityFile);
}


std::vector<HYGRION::ParameterRefusal> Model::setupRefusals(const HYGRION::Project & project,
	const std::function<KOR::Path(const KOR::Path &)> & materialFile, const SetupFiles * files)
{
	return ModelImpl::setupRefusals(project, materialFile, files);
}


double Model::moistureCapacityTolerance(const MM::Material & material, double absTol) {
	return ModelImpl::moistureCapacityTolerance(material, absTol);
}


bool Model::moistureAdviceNamesRestart(const HYGRION::SolverSettings & settings) {
	return ModelImpl::moistureAdviceNamesRestart(settings);
}


bool Model::restartsAfterErrorTestFailure(const HYGRION::SolverSettings & settings) {
	return ModelImpl::restartsAfterErrorTestFailure(settings);
}


std::vector<std::string> Model::balanceEquationModules() {
	return ModuleRegistry::knownBEIdentifiers();
}


void Model::printVersionStrings() {
	const char * const FUNC_ID = "[ModelImpl::printVersionStrings]";
	KOR::Version::printCompilerVersion();

	const char * const VERSION_LINES[][2] = {
		{ "Hygrion model and file format library version",	HYGRION::LONG_VERSION },
		{ "Material model and file format library version",	MATERIAL_LIBRARY_VERSION },
		{ "KOR library version",							KOR::VERSION },
		{ "RESFILE library version",						RESFILE::LONG_VERSION },
		{ "MTEO library version",							MTEO::LONG_VERSION },
		{ "JADE library version",							JADE_LIB::VERSION_NUMBER },
		{ "JAC library version",							JAC_LIB::VERSION_NUMBER },
		{ "Salt library version",							SALT_LIB::VERSION_NUMBER },
		{ "Pollutant library version",						POM::VERSION }
	};
	KOR::KOR_Message("\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	for (const auto & line : VERSION_LINES)
		KOR::KOR_Message(KOR::FormatString("%1%2\n").arg(line[0], 49, std::ios_base::left).arg(line[1]),
						 KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::KOR_Message("\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
}

} // namespace HYGRION_MODEL
