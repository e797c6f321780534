#include "HSF_Instance.h"

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <mutex>

#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_StringUtils.h>
#include <KOR_Unit.h>
#include <KOR_UnitList.h>

#include <HYGRION_ArgParser.h>
#include <HYGRION_ClimateCond.h>
#include <HYGRION_ExternalClimateInput.h>
#include <HYGRION_Interval.h>
#include <HYGRION_KeywordList.h>
#include <HYGRION_Project.h>

#include <HM_Model.h>

#include <STEPRA_IntegratorInterface.h>
#include <STEPRA_IntegratorSundialsCVODE.h>
#include <STEPRA_ModelInterface.h>
#include <STEPRA_OutputScheduler.h>
#include <STEPRA_SolverControlFramework.h>

namespace HSF {

namespace {

/*! The project file's fixed name in the archive's resources. */
const char * const PROJECT_FILE_NAME = "Project.h6p";

/*! Two times closer than this (relative to the larger of 1 s and the time) count as equal. */
const double TIME_TOLERANCE = 1e-10;

/*! The framework's tolerance of output times behind the state (s). */
const double OUTPUT_TOLERANCE = 1e-8;

/*! The file of the library (or program) that holds this code; the program name of the model's
	command line, so that its install directory is the library's folder, not the importing tool's
	working directory.
*/
std::string libraryFile() {
	Dl_info info;
	if (::dladdr(reinterpret_cast<void *>(&libraryFile), &info) != 0 && info.dli_fname != nullptr
		&& info.dli_fname[0] == '/')
	{
		return info.dli_fname;
	}
	return "HygrionSolverFMI";
}

/*! The result folder of the model of an instance of this process. */
struct FolderUse {
	/*! The instance's name. */
	std::string		m_instance;
	/*! The folder as the instance's model names it. */
	std::string		m_folder;
};

/*! The result folders of the models of the instances of this process, by their paths with links,
	"." and ".." resolved (resolvedFolder()): two models writing into one folder would write over
	each other's files, whatever the spellings of their folders.
*/
std::mutex							g_resultsFoldersMutex;
std::map<std::string, FolderUse>	g_resultsFolders;

/*! The result folder that a model without the option "output-dir" takes: the project file's
	path without extension.
*/
const char * const DEFAULT_RESULT_FOLDER = "Project";

/*! How many result folders an instance with the default "ResultsRootDir" tries at most. */
const unsigned int MAX_DEFAULT_FOLDERS = 1000;

/*! The path of the existing folder 'folder' with links, "." and ".." resolved; for a folder that
	cannot be resolved, its absolute path with "." and ".." removed.
*/
std::string resolvedFolder(const std::string & folder) {
	namespace fs = std::filesystem;
	std::error_code ec;
	const fs::path resolved = fs::canonical(fs::path(folder), ec);
	if (!ec)
		return resolved.string();
	return fs::absolute(fs::path(folder), ec).lexically_normal().string();
}

/*! 'name' as a part of a folder name: letters (A-Z, a-z), digits, '-', '_', '.' and '+' as they
	are, every other character written '_' (one for a character of several bytes in UTF-8, one for
	each byte that is no part of a valid UTF-8 character); at most 100 bytes.
*/
std::string folderNamePart(const std::string & name) {
	std::string part;
	for (std::size_t i = 0; i < name.size(); ++i) {
		const unsigned char u = static_cast<unsigned char>(name[i]);
		const bool plain = (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '-'
						   || u == '_' || u == '.' || u == '+';
		part += plain ? name[i] : '_';
		if (u >= 0xC2 && u <= 0xF4) {
			// the continuation bytes of a valid character go with its '_'
			const std::size_t length = u < 0xE0 ? 2 : (u < 0xF0 ? 3 : 4);
			if (i + length <= name.size()
				&& KOR::first_invalid_utf8(std::string_view(name).substr(i, length)) == std::string::npos)
			{
				i += length - 1;
			}
		}
	}
	const std::size_t MAX_BYTES = 100;
	if (part.size() > MAX_BYTES)
		part.resize(MAX_BYTES);
	return part;
}

/*! The result folder that an instance named 'instanceName' with the default "ResultsRootDir"
	tries as its 'k'th (from 0): "Project", then "Project-<name>", "Project-<name>-2", ... (below
	the resource directory).
*/
std::string defaultResultFolder(const std::string & instanceName, unsigned int k) {
	if (k == 0)
		return DEFAULT_RESULT_FOLDER;
	std::string folder = std::string(DEFAULT_RESULT_FOLDER) + "-" + folderNamePart(instanceName);
	if (k >= 2)
		folder += "-" + std::to_string(k);
	return folder;
}

/*! A file (not a folder) where the result folder 'root' (absolute or relative to the working
	directory), one of its parents or its folders "log", "var" and "results" must be; empty when
	there is none.
*/
std::string fileInTheWay(const std::string & root) {
	namespace fs = std::filesystem;
	std::error_code ec;
	for (const char * sub : { "log", "var", "results" }) {
		const fs::path p = fs::path(root) / sub;
		if (fs::exists(p, ec) && !fs::is_directory(p, ec))
			return p.string();
	}
	// the folder itself, or the first of its parents that exists
	fs::path p = fs::path(root).lexically_normal();
	if (p.filename().empty())
		p = p.parent_path();
	for (; !p.empty(); p = p.parent_path()) {
		const fs::file_status st = fs::status(p, ec);
		if (fs::exists(st))
			return fs::is_directory(st) ? std::string() : p.string();
		if (p == p.parent_path())
			break;
	}
	return std::string();
}

/*! Bits of the states for requireState(). */
unsigned int bit(Instance::State s) {
	return 1u << s;
}

bool sameTime(double a, double b) {
	return std::fabs(a - b) <= TIME_TOLERANCE * std::max(1.0, std::max(std::fabs(a), std::fabs(b)));
}

/*! 'value' in 'unit' converted into the unit's base unit; unchanged without unit. */
double toBaseUnit(double value, const std::string & unit) {
	if (unit.empty())
		return value;
	const KOR::Unit u(unit);
	KOR::UnitList::instance().convert(u, KOR::Unit(u.base_id()), value);
	return value;
}

/*! 'value' in the base unit of 'unit' converted into 'unit'; unchanged without unit. */
double fromBaseUnit(double value, const std::string & unit) {
	if (unit.empty())
		return value;
	const KOR::Unit u(unit);
	KOR::UnitList::instance().convert(KOR::Unit(u.base_id()), u, value);
	return value;
}

} // namespace


Instance::Instance(const std::string & instanceName, const std::string & resourceDir, MessageForwarder & forwarder) :
	m_name(instanceName),
	m_forwarder(forwarder),
	m_resourceDir(resourceDir)
{
	const char * const FUNC_ID = "[Instance::Instance]";
	m_projectFile = m_resourceDir / PROJECT_FILE_NAME;
	if (!m_projectFile.isFile())
		throw KOR::Exception(KOR::FormatString("Project file '%1' does not exist (or access denied).")
							 .arg(m_projectFile), FUNC_ID);

	HYGRION::Project project;
	project.readXML(m_projectFile.str(), false);
	// a start value that no importing tool could set (the export refuses such a project)
	for (const HYGRION::ClimateCond & cc : project.m_conditions.m_ccList) {
		const std::string problem = cc.m_kind == HYGRION::ClimateCond::CK_EXTERNAL
			? HYGRION::externalInputStartValueProblem(cc) : std::string();
		if (!problem.empty())
			throw KOR::Exception(problem, FUNC_ID);
	}
	m_variables = projectVariables(project, exportQuantities());
	// FMU time 0 is the start of the project's simulation period, and the run ends at its end,
	// the stop time of the model description
	m_tEnd = project.m_init.simulationDuration();

	// the start values of the model description, by the function it is written with: nothing
	// outside the resource location is read
	m_startValues.assign(m_variables.size(), 0);
	for (std::size_t i = 0; i < m_variables.size(); ++i) {
		if (m_variables[i].isInput())
			m_startValues[i] = m_variables[i].m_startValue;
	}
	m_values = m_startValues;
	for (std::size_t i = 0; i < m_variables.size(); ++i) {
		if (!m_variables[i].isInput())
			m_values[i] = 0;
	}
	m_inputSet.assign(m_variables.size(), false);
}


Instance::~Instance() {
	// the model's files are closed before the caller takes the message handler away
	releaseModel();
}


void Instance::makeCurrent() {
	if (m_model != nullptr)
		m_model->makeCurrent();
}


void Instance::releaseModel() {
	m_solverObjects.reset();
	m_model.reset();
	if (!m_resultsFolder.empty()) {
		std::lock_guard<std::mutex> lock(g_resultsFoldersMutex);
		g_resultsFolders.erase(m_resultsFolder);
		m_resultsFolder.clear();
	}
}


void Instance::requireState(unsigned int allowed, const char * what) const {
	if ((allowed & bit(m_state)) != 0)
		return;
	static const char * const STATE_NAMES[] = { "instantiated", "initialization mode", "step complete", "terminated",
												"error" };
	throw Refusal(KOR::FormatString("%1 is not allowed in the state '%2' of the instance.").arg(what)
				  .arg(STATE_NAMES[m_state]), "[Instance::requireState]");
}


std::size_t Instance::variableIndex(fmi2ValueReference vr, const char * what) const {
	if (vr >= FIRST_REAL_REFERENCE && vr - FIRST_REAL_REFERENCE < m_variables.size())
		return vr - FIRST_REAL_REFERENCE;
	throw Refusal(KOR::FormatString("%1: the FMU has no real variable with the value reference %2.").arg(what)
				  .arg(static_cast<unsigned int>(vr)), "[Instance::variableIndex]");
}


void Instance::setupExperiment(bool toleranceDefined, double tolerance, double startTime, bool stopTimeDefined,
							   double stopTime)
{
	const char * const FUNC_ID = "[Instance::setupExperiment]";
	requireState(bit(Instantiated), "fmi2SetupExperiment");
	if (!std::isfinite(startTime) || !sameTime(startTime, 0))
		throw Refusal(KOR::FormatString("The simulation of the project starts at 0 s; the start time %1 s is not "
										"possible.").arg(startTime), FUNC_ID);
	if (stopTimeDefined && (!std::isfinite(stopTime) || stopTime <= 0))
		throw Refusal(KOR::FormatString("Invalid stop time %1 s.").arg(stopTime), FUNC_ID);
	if (stopTimeDefined && stopTime > m_tEnd && !sameTime(stopTime, m_tEnd))
		KOR::KOR_Message(KOR::FormatString("The stop time %1 s lies after the end of the run at %2 s (the stop time of "
										   "the model description): steps past %2 s will be refused.").arg(stopTime, 0, 'g', 12)
						 .arg(m_tEnd, 0, 'g', 12), KOR::MSG_WARNING, FUNC_ID, 1);
	// the project's solver settings hold the tolerances its results are computed with: the
	// experiment's is not used, and the importing tool is told so once
	if (toleranceDefined && !m_toleranceNotUsedTold) {
		KOR::KOR_Message(KOR::FormatString("The tolerance %1 of the experiment is not used: the solver works with the "
										   "tolerances of the project's solver settings.").arg(tolerance),
						 KOR::MSG_WARNING, FUNC_ID, 1);
		m_toleranceNotUsedTold = true;
	}
	m_stopTime = stopTimeDefined ? stopTime : -1;
}


void Instance::enterInitializationMode() {
	requireState(bit(Instantiated), "fmi2EnterInitializationMode");
	m_state = InitializationMode;
}


void Instance::exitInitializationMode() {
	const char * const FUNC_ID = "[Instance::exitInitializationMode]";
	requireState(bit(InitializationMode), "fmi2ExitInitializationMode");
	buildModel();
	applyInputs();

	STEPRA::SolverControlFramework & s = *m_solverObjects;
	STEPRA::ModelInterface * model = s.m_model;
	s.startAtInputSwitches(model->t0());
	try {
		s.m_integrator->init(model, model->t0(), model->y0(), s.m_lesSolver, s.m_precond, s.m_jacobian);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Initialization of Integrator failed.", FUNC_ID);
	}
	m_integratorStarted = true;
	m_t = model->t0();
	m_y.assign(model->y0(), model->y0() + model->n());
	// as the solver framework starts a run: the start state completes a step, the start row
	// follows the outputs of the schedule
	model->stepCompleted(m_t, m_y.data());
	m_startRowDue = true;
	m_tOut = s.m_outputScheduler->nextOutputTime(m_t);
	m_inputsChanged = false;
	// the outputs at the start, with the inputs given during the initialisation
	m_outputsStale = true;
	updateOutputs();
	KOR::KOR_Message(KOR::FormatString("Running solver from time t=%1 (%2)\n").arg(m_t)
					 .arg(model->simTime2DateTimeString(m_t)), KOR::MSG_PROGRESS, FUNC_ID, 1);
	m_state = StepComplete;
}


void Instance::buildModel() {
	const char * const FUNC_ID = "[Instance::buildModel]";
	if (m_model != nullptr)
		return;
	try {
		HYGRION::ArgParser args;
		std::unique_ptr<HYGRION_MODEL::Model> model(new HYGRION_MODEL::Model);
		// the result folder: the one "ResultsRootDir" names, or by default the first of
		// "Project", "Project-<instance name>", "Project-<instance name>-2", ... that no live
		// run holds, of this process or another
		// blanks alone are no folder (the model would take them away)
		const bool byDefault = KOR::trim_copy(m_resultsRootDir, " \t\r").empty();
		std::string passedOver;		// the default folder taken already, and by whom
		for (unsigned int k = 0;; ++k) {
			const std::string outputDir = byDefault ? defaultResultFolder(m_name, k) : m_resultsRootDir;
			std::vector<std::string> argv = { libraryFile() };
			if (!byDefault || k > 0)
				argv.push_back("--output-dir=" + outputDir);
			argv.push_back(m_projectFile.str());
			std::vector<const char *> argp;
			for (const std::string & a : argv)
				argp.push_back(a.c_str());
			args = HYGRION::ArgParser();
			args.parse(static_cast<int>(argp.size()), argp.data());
			// as the solver programs do: an option the solver does not know is an error here
			args.refuseUnknownOptions(FUNC_ID);

			const std::string trimmed = KOR::trim_copy(outputDir);
			const KOR::Path root = KOR::Path(trimmed).isAbsolute() ? KOR::Path(trimmed) : m_resourceDir / trimmed;
			const std::string file = fileInTheWay(root.str());
			if (!file.empty())
				throw Refusal(KOR::FormatString("The result folder '%1' cannot be made: '%2' is a file, not a folder "
												"(the parameter 'ResultsRootDir' can name another result folder).")
							  .arg(root).arg(file), FUNC_ID);

			// who holds the folder: an instance of this process (of this library, or of another
			// copy of it loaded from another path: another FMU), or another run
			std::string holder;
			bool thisProcess = false;
			model->setResultFolderNote(KOR::FormatString("the instance '%1' of the FMU '%2'").arg(m_name)
									   .arg(libraryFile()).str());
			try {
				model->setupDirectories(args, args.m_executablePath, args.m_projectFile);
			}
			catch (HYGRION_MODEL::ResultFolderInUse & ex) {
				const KOR::FileLock::Holder & h = ex.m_holder;
				thisProcess = h.m_thisProcess;
				if (thisProcess)
					holder = h.m_note.empty() ? std::string("another FMU of this process")
											  : h.m_note + " in this process";
				else
					holder = h.m_pid > 0 ? KOR::FormatString("another run (process %1)").arg(h.m_pid).str()
										 : std::string("another run");
			}
			catch (HYGRION_MODEL::ResultFolderUnusable & ex) {
				if (ex.m_lockFile)
					throw Refusal(KOR::FormatString("The result folder '%1' cannot be used: its lock file '%2' cannot "
													"be created (%3); give the parameter 'ResultsRootDir' another "
													"result folder.").arg(model->dirs().m_rootDir).arg(ex.m_path)
								  .arg(ex.m_reason), FUNC_ID);
				throw Refusal(KOR::FormatString("The result folder '%1' cannot be made: '%2' cannot be created (%3); "
												"give the parameter 'ResultsRootDir' another result folder.")
							  .arg(root).arg(ex.m_path).arg(ex.m_reason), FUNC_ID);
			}
			const std::string folder = model->dirs().m_rootDir.str();
			const std::string resolved = resolvedFolder(folder);
			{
				std::lock_guard<std::mutex> lock(g_resultsFoldersMutex);
				const auto used = g_resultsFolders.find(resolved);
				if (used != g_resultsFolders.end()) {
					holder = KOR::FormatString("the instance '%1'").arg(used->second.m_instance).str();
					if (!byDefault)
						throw Refusal(KOR::FormatString("The result folder '%1' is in use by the instance '%2'%3: each "
														"instance needs a result folder of its own (the parameter "
														"'ResultsRootDir').").arg(folder).arg(used->second.m_instance)
									  .arg(used->second.m_folder == folder ? std::string()
										   : " as '" + used->second.m_folder + "'"), FUNC_ID);
				}
				else if (holder.empty()) {
					g_resultsFolders[resolved] = FolderUse{ m_name, folder };
					m_resultsFolder = resolved;
					break;
				}
			}
			// a lock that the model took goes with its next try, or with the model
			if (!byDefault && thisProcess)
				throw Refusal(KOR::FormatString("The result folder '%1' is in use by %2: each instance needs a result "
												"folder of its own (the parameter 'ResultsRootDir').").arg(folder)
							  .arg(holder), FUNC_ID);
			if (!byDefault)
				throw Refusal(KOR::FormatString("The result folder '%1' is in use by %2: wait until it has ended, or "
												"give the parameter 'ResultsRootDir' another result folder.")
							  .arg(folder).arg(holder), FUNC_ID);
			if (passedOver.empty())
				passedOver = KOR::FormatString("'%1' is in use by %2").arg(folder).arg(holder).str();
			if (k + 1 >= MAX_DEFAULT_FOLDERS)
				throw Refusal(KOR::FormatString("No free result folder for the instance '%1': %2, and so are %3 more; "
												"give the parameter 'ResultsRootDir' a result folder.")
							  .arg(m_name).arg(passedOver).arg(MAX_DEFAULT_FOLDERS - 1), FUNC_ID);
		}
		std::string errmsg;
		if (!m_forwarder.openLogFile((model->dirs().m_logDir / "screenlog.txt").str(), false, errmsg)) {
			KOR::KOR_Message(errmsg, KOR::MSG_WARNING, FUNC_ID, -1);
			KOR::KOR_Message("Cannot create log file, outputs will only be passed to the logger.", KOR::MSG_WARNING,
							 FUNC_ID, -1);
		}
		if (!passedOver.empty())
			KOR::KOR_Message(KOR::FormatString("The result folder %1: the instance '%2' writes into the result folder "
											   "'%3' (the parameter 'ResultsRootDir' can name another one).\n")
							 .arg(passedOver).arg(m_name).arg(model->dirs().m_rootDir), KOR::MSG_PROGRESS, FUNC_ID, 1);
		HYGRION_MODEL::Model::printVersionStrings();
		model->init(args, [this](HYGRION::Project & p) { adjustProject(p); });
		KOR::KOR_Message("Model initialization complete.\n\n", KOR::MSG_PROGRESS, FUNC_ID, 1);

		std::unique_ptr<STEPRA::SolverControlFramework> objects(
			new STEPRA::SolverControlFramework(model->modelInterface()));

		m_modelIndex.assign(m_variables.size(), -1);
		for (std::size_t i = 0; i < m_variables.size(); ++i) {
			const Variable & v = m_variables[i];
			if (v.m_kind == Variable::ClimateConditionInput) {
				// the set-up drops a condition that no boundary or field condition uses
				m_modelIndex[i] = model->externalClimateCondition(v.m_definition);
				if (m_modelIndex[i] < 0)
					KOR::KOR_Message(KOR::FormatString("No condition of the model uses the climate condition '%1': the "
													   "input '%2' has no effect.").arg(v.m_definition).arg(v.m_name),
									 KOR::MSG_WARNING, FUNC_ID, 1);
			}
			else if (v.m_kind == Variable::OutputDefinitionOutput) {
				m_modelIndex[i] = model->outputDefinition(v.m_definition);
				if (m_modelIndex[i] < 0)
					KOR::KOR_Message(KOR::FormatString("The output definition '%1' gives no values in this model: the "
													   "output '%2' stays 0.").arg(v.m_definition).arg(v.m_name),
									 KOR::MSG_WARNING, FUNC_ID, 1);
			}
		}
		m_model = std::move(model);
		m_solverObjects = std::move(objects);
		m_inputsPending = true;
	}
	catch (Refusal &) {
		releaseModel();
		throw;
	}
	catch (KOR::Exception & ex) {
		releaseModel();
		throw KOR::Exception(ex, KOR::FormatString("Initialization of the model of project '%1' failed.")
							 .arg(m_projectFile), FUNC_ID);
	}
}


void Instance::adjustProject(HYGRION::Project & project) const {
	typedef HYGRION::ClimateCond CC;
	const std::string keyword = HYGRION::KeywordList::Keyword("ClimateCond::para_t", CC::P_CONSTANT_VALUE);
	for (std::size_t i = 0; i < m_variables.size(); ++i) {
		const Variable & v = m_variables[i];
		if (!v.isInput())
			continue;
		// a condition without a value of the project's takes the input's start value, so that it
		// runs until the first input (every unit of an input is one of the unit table); the
		// project's own values stay until the importing tool sets the input
		for (CC & cc : project.m_conditions.m_ccList) {
			if (cc.m_name == v.m_definition && cc.m_kind == CC::CK_EXTERNAL && cc.m_para[CC::P_CONSTANT_VALUE].name.empty())
				cc.m_para[CC::P_CONSTANT_VALUE].set(keyword, m_startValues[i], KOR::Unit(v.m_unit));
		}
	}
}


void Instance::applyInputs() {
	if (!m_inputsPending || m_model == nullptr)
		return;
	for (std::size_t i = 0; i < m_variables.size(); ++i) {
		// an input the importing tool has not set keeps the condition's value of the project
		if (m_variables[i].isInput() && m_inputSet[i] && m_modelIndex[i] >= 0)
			m_model->setExternalClimateValue(static_cast<unsigned int>(m_modelIndex[i]),
											 toBaseUnit(m_values[i], m_variables[i].m_unit));
	}
	m_inputsPending = false;
	m_outputsStale = true;
}


void Instance::updateOutputs() {
	applyInputs();
	if (!m_outputsStale)
		return;
	const double * y = m_integratorStarted ? m_y.data() : m_solverObjects->m_model->y0();
	const double t = m_integratorStarted ? m_t : m_solverObjects->m_model->t0();
	m_model->evaluateOutputs(t, y);
	for (std::size_t i = 0; i < m_variables.size(); ++i) {
		const Variable & v = m_variables[i];
		if (v.m_kind == Variable::OutputDefinitionOutput) {
			m_values[i] = m_modelIndex[i] >= 0 ? m_model->currentOutputValue(static_cast<unsigned int>(m_modelIndex[i]))
											   : 0;
		}
		else if (v.m_kind == Variable::InterfaceModelOutput) {
			double value = 0;
			m_values[i] = m_model->interfaceModelOutput(v.m_definition, v.m_output, value)
						  ? fromBaseUnit(value, v.m_unit) : 0;
		}
	}
	m_outputsStale = false;
}


void Instance::advanceOutputTime() {
	const double next = m_solverObjects->m_outputScheduler->nextOutputTime(m_tOut);
	if (!(next > m_tOut))
		throw KOR::Exception(KOR::FormatString("Output scheduler returned output time %1, which is <= last output time "
											   "%2.").arg(next).arg(m_tOut), "[Instance::advanceOutputTime]");
	m_tOut = next;
}


void Instance::writeDueOutputs() {
	STEPRA::ModelInterface * model = m_solverObjects->m_model;
	if (m_startRowDue) {
		model->cacheOutputs(m_t, m_y.data());
		m_startRowDue = false;
	}
	while (m_tOut <= m_t + OUTPUT_TOLERANCE && m_tOut <= m_tEnd + OUTPUT_TOLERANCE) {
		model->cacheOutputs(m_tOut, m_y.data());
		advanceOutputTime();
	}
}


void Instance::doStep(double currentCommunicationPoint, double communicationStepSize) {
	const char * const FUNC_ID = "[Instance::doStep]";
	requireState(bit(StepComplete), "fmi2DoStep");
	if (!std::isfinite(communicationStepSize) || communicationStepSize <= 0)
		throw Refusal(KOR::FormatString("The communication step size %1 s is not positive.").arg(communicationStepSize),
					  FUNC_ID);
	if (!std::isfinite(currentCommunicationPoint) || !sameTime(currentCommunicationPoint, m_t))
		throw Refusal(KOR::FormatString("The step starts at %1 s, the model is at %2 s.")
					  .arg(currentCommunicationPoint, 0, 'g', 12).arg(m_t, 0, 'g', 12), FUNC_ID);
	double tStop = m_t + communicationStepSize;
	if (sameTime(tStop, m_tEnd))
		tStop = m_tEnd;
	if (m_stopTime >= 0 && sameTime(tStop, m_stopTime))
		tStop = std::min(tStop, m_stopTime);
	if (tStop > m_tEnd)
		throw Refusal(KOR::FormatString("The step to %1 s would go past the end of the run at %2 s (the stop time of "
										"the model description).").arg(tStop, 0, 'g', 12).arg(m_tEnd, 0, 'g', 12), FUNC_ID);
	if (m_stopTime >= 0 && tStop > m_stopTime)
		throw Refusal(KOR::FormatString("The step to %1 s would go past the stop time %2 s of the experiment.")
					  .arg(tStop, 0, 'g', 12).arg(m_stopTime, 0, 'g', 12), FUNC_ID);
	if (!(tStop > m_t))
		throw Refusal(KOR::FormatString("The communication step size %1 s does not advance the time %2 s.")
					  .arg(communicationStepSize).arg(m_t), FUNC_ID);

	STEPRA::SolverControlFramework & s = *m_solverObjects;
	STEPRA::ModelInterface * model = s.m_model;
	STEPRA::IntegratorInterface * integrator = s.m_integrator;

	applyInputs();
	if (m_inputsChanged) {
		// the values at the communication point with the new inputs start the time integrals of
		// the step; the integrator's history belongs to the old ones
		model->stepCompleted(m_t, m_y.data());
		if (STEPRA::IntegratorSundialsCVODE * cvode = dynamic_cast<STEPRA::IntegratorSundialsCVODE *>(integrator))
			cvode->m_restartRequested = true;
		m_inputsChanged = false;
	}
	writeDueOutputs();

	try {
		// a schedule switch at the communication point: its rows and outputs, as HygrionSolver's
		// at a switch, hold the conditions before it; the step starts with those after it
		s.passReachedInputSwitches(m_t);
		// the integrator stops at the communication point and at every schedule switch before it,
		// and restarts after each switch, as in a HygrionSolver run
		s.stopAtStretchEnd(tStop);
		while (integrator->t() < tStop) {
			// a failure comes with the model's account of where it failed
			s.integratorStep();
			// an integrator that does not stop at the stop time is taken back to it
			const bool beyond = integrator->t() > tStop;
			const double t = beyond ? tStop : integrator->t();
			// the time integrals take the integrator's formula over its own steps only
			if (!beyond)
				model->noteStepOrder(integrator->lastOrder());
			model->stepCompleted(t, integrator->yOut(t));
			// the rows inside the step; those of the communication point wait for its inputs
			while (m_tOut + OUTPUT_TOLERANCE < tStop && m_tOut <= t + OUTPUT_TOLERANCE) {
				model->cacheOutputs(m_tOut, integrator->yOut(m_tOut));
				advanceOutputTime();
			}
			if (beyond) {
				const double * yStop = integrator->yOut(tStop);
				std::vector<double> y(yStop, yStop + model->n());
				integrator->init(model, tStop, y.data(), s.m_lesSolver, s.m_precond, s.m_jacobian);
				break;
			}
			if (t < tStop)
				s.passReachedInputSwitches(t);
		}
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatString("The step from %1 s to %2 s failed.").arg(m_t, 0, 'g', 12)
							 .arg(tStop, 0, 'g', 12), FUNC_ID);
	}
	m_t = tStop;
	const double * y = integrator->yOut(tStop);
	m_y.assign(y, y + model->n());
	// the outputs at the communication point, with the inputs of the step
	m_outputsStale = true;
	updateOutputs();
}


void Instance::terminate() {
	requireState(bit(StepComplete), "fmi2Terminate");
	applyInputs();
	writeDueOutputs();
	// the outputs at the end, with the inputs given last, as the last rows hold them
	m_outputsStale = true;
	updateOutputs();
	m_solverObjects->m_model->flushOutputs();
	KOR::KOR_Message(KOR::FormatString("Terminated at t=%1 s.\n").arg(m_t), KOR::MSG_PROGRESS, "[Instance::terminate]",
					 1);
	m_forwarder.closeLogFile();
	m_state = Terminated;
}


void Instance::reset() {
	releaseModel();
	m_forwarder.closeLogFile();
	m_modelIndex.clear();
	m_integratorStarted = false;
	m_t = 0;
	m_y.clear();
	m_tOut = 0;
	m_startRowDue = false;
	m_values = m_startValues;
	for (std::size_t i = 0; i < m_variables.size(); ++i) {
		if (!m_variables[i].isInput())
			m_values[i] = 0;
	}
	m_inputSet.assign(m_variables.size(), false);
	m_resultsRootDir.clear();
	m_stopTime = -1;
	m_inputsPending = true;
	m_inputsChanged = false;
	m_outputsStale = true;
	m_state = Instantiated;
}


void Instance::getReal(const fmi2ValueReference vr[], std::size_t nvr, fmi2Real value[]) {
	requireState(bit(InitializationMode) | bit(StepComplete) | bit(Terminated) | bit(Error), "fmi2GetReal");
	if (nvr > 0 && (vr == nullptr || value == nullptr))
		throw Refusal("fmi2GetReal: null array of value references or values.", "[Instance::getReal]");
	bool outputs = false;
	for (std::size_t k = 0; k < nvr; ++k)
		outputs = !m_variables[variableIndex(vr[k], "fmi2GetReal")].isInput() || outputs;
	// during the initialisation the outputs follow the inputs given so far; afterwards they are
	// those computed at the end of the last step (or at the initialisation's end, or at terminate)
	if (outputs && m_state == InitializationMode) {
		buildModel();
		updateOutputs();
	}
	for (std::size_t k = 0; k < nvr; ++k)
		value[k] = m_values[vr[k] - FIRST_REAL_REFERENCE];
}


void Instance::setReal(const fmi2ValueReference vr[], std::size_t nvr, const fmi2Real value[]) {
	const char * const FUNC_ID = "[Instance::setReal]";
	requireState(bit(Instantiated) | bit(InitializationMode) | bit(StepComplete), "fmi2SetReal");
	if (nvr > 0 && (vr == nullptr || value == nullptr))
		throw Refusal("fmi2SetReal: null array of value references or values.", FUNC_ID);
	for (std::size_t k = 0; k < nvr; ++k) {
		const std::size_t i = variableIndex(vr[k], "fmi2SetReal");
		if (!m_variables[i].isInput())
			throw Refusal(KOR::FormatString("fmi2SetReal: '%1' (value reference %2) is an output.")
						  .arg(m_variables[i].m_name).arg(static_cast<unsigned int>(vr[k])), FUNC_ID);
		if (!std::isfinite(value[k]))
			throw Refusal(KOR::FormatString("fmi2SetReal: the value %1 of '%2' is not a finite number.").arg(value[k])
						  .arg(m_variables[i].m_name), FUNC_ID);
		// what the importing tool gives is checked here; the model's and the conditions' own
		// clipping apply to what is taken
		std::string range;
		if (!inputInRange(m_variables[i], value[k], range))
			throw Refusal(KOR::FormatString("fmi2SetReal: the value %1 %2 of '%3' lies outside its range, %4.")
						  .arg(value[k], 0, 'g', 12).arg(m_variables[i].m_unit).arg(m_variables[i].m_name).arg(range),
						  FUNC_ID);
	}
	for (std::size_t k = 0; k < nvr; ++k) {
		const std::size_t i = vr[k] - FIRST_REAL_REFERENCE;
		if (m_values[i] == value[k])
			continue;
		m_values[i] = value[k];
		m_inputSet[i] = true;
		m_inputsPending = true;
		m_inputsChanged = true;
	}
}


void Instance::getString(const fmi2ValueReference vr[], std::size_t nvr, fmi2String value[]) {
	const char * const FUNC_ID = "[Instance::getString]";
	requireState(bit(InitializationMode) | bit(StepComplete) | bit(Terminated) | bit(Error), "fmi2GetString");
	if (nvr > 0 && (vr == nullptr || value == nullptr))
		throw Refusal("fmi2GetString: null array of value references or values.", FUNC_ID);
	for (std::size_t k = 0; k < nvr; ++k) {
		if (vr[k] != RESULTS_ROOT_DIR_REFERENCE)
			throw Refusal(KOR::FormatString("fmi2GetString: the FMU has no string variable with the value reference %1.")
						  .arg(static_cast<unsigned int>(vr[k])), FUNC_ID);
	}
	m_stringValue = m_resultsRootDir;
	for (std::size_t k = 0; k < nvr; ++k)
		value[k] = m_stringValue.c_str();
}


void Instance::setString(const fmi2ValueReference vr[], std::size_t nvr, const fmi2String value[]) {
	const char * const FUNC_ID = "[Instance::setString]";
	requireState(bit(Instantiated) | bit(InitializationMode), "fmi2SetString");
	if (nvr > 0 && (vr == nullptr || value == nullptr))
		throw Refusal("fmi2SetString: null array of value references or values.", FUNC_ID);
	for (std::size_t k = 0; k < nvr; ++k) {
		if (vr[k] != RESULTS_ROOT_DIR_REFERENCE)
			throw Refusal(KOR::FormatString("fmi2SetString: the FMU has no string variable with the value reference %1.")
						  .arg(static_cast<unsigned int>(vr[k])), FUNC_ID);
		if (value[k] == nullptr)
			throw Refusal("fmi2SetString: null string for 'ResultsRootDir'.", FUNC_ID);
	}
	if (nvr > 0 && m_model != nullptr)
		throw Refusal(KOR::FormatString("'ResultsRootDir' cannot change once the model is set up (its results go to "
										"'%1').").arg(m_model->dirs().m_rootDir), FUNC_ID);
	for (std::size_t k = 0; k < nvr; ++k)
		m_resultsRootDir = value[k];
}

} // namespace HSF
