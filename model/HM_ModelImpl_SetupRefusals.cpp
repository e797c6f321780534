// What the set-up refuses in a project for reasons in the project and its material files alone:
// the steps of setupCalculation() that need neither the command line, nor the climate data, nor
// the grid of elements, run as a trial on a copy of the project. A project that passes them then
// goes through the whole set-up as "--test-init" runs it, when the caller says where its files
// are. The project check lists the refusals, the FMU export refuses on them.

#include "HM_ModelImpl.h"
#include "HM_Model.h"
#include "HM_TrialFolder.h"

#include <algorithm>

#include <KOR_Constants.h>
#include <KOR_FormatString.h>

#include <HYGRION_ExternalClimateInput.h>
#include <HYGRION_KeywordList.h>

#include <STEPRA_SolverControlFramework.h>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageHandlerRegistry.h>
#include <KOR_TextEncoding.h>

namespace HYGRION_MODEL {

namespace {

/*! Keeps every message of the trial out of the log while it lives: the refusals are its result.
	A warning said once (an 8-bit material file) is left to a read that reaches the log.
*/
class QuietTrial : public KOR::MessageHandler {
public:
	QuietTrial() : m_scope(this) {}
	QuietTrial(const QuietTrial &) = delete;
	QuietTrial & operator=(const QuietTrial &) = delete;
	void msg(const std::string &, KOR::msg_type_t, const char *, int) override {}
private:
	KOR::ThreadMessageHandlerScope			m_scope;
	KOR::TextLineDecoder::UnheardScope		m_unheard;
};

/*! The temporary model of a trial makes itself m_self: the caller's model and the material
	library's switch are restored on every way out.
*/
class RestoreAfterTrial {
public:
	RestoreAfterTrial() = default;
	RestoreAfterTrial(const RestoreAfterTrial &) = delete;
	RestoreAfterTrial & operator=(const RestoreAfterTrial &) = delete;
	~RestoreAfterTrial() {
		ModelImpl::m_self = m_self;
		MM::Material::m_useStrictConsistencyChecking = m_strict;
	}
private:
	ModelImpl *	m_self = ModelImpl::m_self;
	bool		m_strict = MM::Material::m_useStrictConsistencyChecking;
};

/*! True when 'refusals' holds one of 'kind' named 'name'. */
bool refused(const std::vector<HYGRION::ParameterRefusal> & refusals, HYGRION::ParameterRefusal::kind_t kind,
			 const std::string & name)
{
	return std::any_of(refusals.begin(), refusals.end(), [&](const HYGRION::ParameterRefusal & r) {
		return r.m_kind == kind && r.m_name == name;
	});
}

/*! The function id of the reason of 'ex' (its oldest message). */
std::string reasonFunctionId(const KOR::Exception & ex) {
	return ex.messages().empty() ? std::string() : ex.messages().front().m_where;
}

/*! The stack of 'ex' without the messages that the set-up and the framework's start put around
	the refusing step's own ("Error during model setup.", "Initialization of Integrator failed.").
*/
KOR::Exception withoutSetupContext(const KOR::Exception & ex) {
	KOR::Exception reason;
	bool first = true;
	for (const KOR::Exception::MsgInfo & m : ex.messages()) {
		if (!first && (m.m_where == "[ModelImpl::setupCalculation]" || m.m_where == "[SolverControlFramework::restart]"))
			continue;
		reason = first ? KOR::Exception(m.m_what, m.m_where) : KOR::Exception(reason, m.m_what, m.m_where);
		first = false;
	}
	return reason;
}

/*! The placeholders of 'files' and the project's folder (the placeholder "Project Directory")
	in 'model', as init() gives them to a run of the project's file.
*/
void takeSetupFiles(ModelImpl & model, const SetupFiles & files) {
	model.m_project.m_placeholders = files.m_placeholders;
	const auto projectDir = files.m_placeholders.find(KOR::PLACEHOLDER_PROJECT_DIR);
	if (projectDir != files.m_placeholders.end()) {
		model.m_dirs.m_projectDir = projectDir->second;
		model.m_projectFileDir = projectDir->second.str();
	}
	model.m_projectFileName = files.m_projectFileName;
}

} // namespace


std::vector<HYGRION::ParameterRefusal> ModelImpl::setupRefusals(const HYGRION::Project & project,
	const std::function<KOR::Path(const KOR::Path &)> & materialFile, const SetupFiles * files)
{
	using R = HYGRION::ParameterRefusal;
	const RestoreAfterTrial restore;
	const QuietTrial quiet;

	std::vector<R> refusals;
	// whatever leaves a step is a refusal with its text: nothing of the trial ends its caller
	const auto failed = [&refusals](const std::string & text) {
		refusals.emplace_back(R::RK_DEFINITIONS, std::string(), KOR::Exception(text, "[ModelImpl::setupRefusals]"));
		return refusals;
	};
	try {
		std::unique_ptr<ModelImpl> model(new ModelImpl);
		model->m_project = project;
		// the files as the run finds them: the salt database, for one, may lie in the project's folder
		if (files != nullptr)
			takeSetupFiles(*model, *files);
		model->readQuantityDefinitions(nullptr);

		// 1. the solver settings and the length of the period, as without command-line options
		bool periodChecked = false;
		try {
			model->checkSimulationInterval();
			periodChecked = true;
			model->setupSolverParameter(HYGRION::ArgParser());
		}
		catch (KOR::Exception & ex) {
			refusals.emplace_back(periodChecked ? R::RK_SOLVER_SETTINGS : R::RK_SIMULATION_PERIOD, std::string(), ex);
		}

		// 2. and 3. the salt chemistry and the balance equations, which the definitions build on
		try {
			model->setupSaltModel();
		}
		catch (KOR::Exception & ex) {
			refusals.emplace_back(R::RK_MODEL_SETTINGS, std::string(), ex);
			return refusals;
		}
		try {
			model->setupEquations();
		}
		catch (KOR::Exception & ex) {
			refusals.emplace_back(R::RK_MODULES, project.m_init.m_balanceEquationModule, ex);
			return refusals;
		}

		// 4. the definitions as the model computes them, then every check of the project data
		HYGRION::Project & prepared = model->m_project;
		try {
			model->prepareDefinitions();
		}
		catch (KOR::Exception & ex) {
			const bool external = reasonFunctionId(ex) == "[ModelImpl::setupDefinitions]";
			refusals.emplace_back(external ? R::RK_EXTERNAL_INTERFACE : R::RK_DEFINITIONS, std::string(), ex);
			return refusals;
		}
		const bool periodRefused = refused(refusals, R::RK_SIMULATION_PERIOD, std::string());
		for (const R & r : prepared.parameterRefusals())
			if (!(periodRefused && r.m_kind == R::RK_SIMULATION_PERIOD))
				refusals.push_back(r);
		for (HYGRION::ContactCond & kc : prepared.m_conditions.m_kcList)
			if (!refused(refusals, R::RK_CONTACT_CONDITION, kc.m_name))
				HYGRION::appendRefusal(refusals, R::RK_CONTACT_CONDITION, kc.m_name, [&kc] { kc.prepareCalculation(); });
		for (const HYGRION::InitialCond & ic : prepared.m_conditions.m_icList)
			if (!refused(refusals, R::RK_INITIAL_CONDITION, ic.m_name))
				HYGRION::appendRefusal(refusals, R::RK_INITIAL_CONDITION, ic.m_name, [&ic] { checkInitialCondition(ic); });

		// 5. the materials, when the caller says where their files are
		if (materialFile) {
			MM::Material::m_useStrictConsistencyChecking =
				prepared.m_init.m_flag[HYGRION::Init::SF_USE_STRICT_MATERIAL_CHECKS].isEnabled();
			for (const HYGRION::MaterialReference & reference : prepared.m_materials.m_materialReferences) {
				MM::Material material;
				try {
					material.readXML(materialFile(reference.m_filename));
				}
				catch (KOR::Exception & ex) {
					refusals.emplace_back(R::RK_MATERIAL_FILE, reference.m_displayName, ex);
					continue;
				}
				HYGRION::appendRefusal(refusals, R::RK_MATERIAL, reference.m_displayName,
									   [&model, &material] { model->prepareMaterial(material); });
			}
		}

		// the output times of each grid that passed its own check, within a period that passed
		if (!periodRefused && !refused(refusals, R::RK_SIMULATION_PERIOD, std::string()))
			for (const HYGRION::OutputGrid & g : prepared.m_outputs.m_grids)
				if (!refused(refusals, R::RK_OUTPUT_GRID, g.m_name))
					HYGRION::appendRefusal(refusals, R::RK_OUTPUT_GRID, g.m_name, [&model, &g] {
						HYGRION::OutputGrid grid = g;
						grid.setupIntervals();
						model->checkOutputGridSteps(grid);
					});

		// the unit of each output's values
		for (const HYGRION::OutputFile & o : prepared.m_outputs.m_outputDefinitions)
			HYGRION::appendRefusal(refusals, R::RK_OUTPUT, o.m_name, [&model, &o] {
				outputValueUnit(o, model->m_quantityManager);
			});

		// 6. what the project data passed, through the whole set-up
		if (files != nullptr && refusals.empty())
			return wholeSetupRefusal(project, *files);
	}
	catch (KOR::Exception & ex) {
		refusals.emplace_back(R::RK_DEFINITIONS, std::string(), ex);
		return refusals;
	}
	catch (std::exception & ex) {
		return failed(ex.what());
	}
	catch (...) {
		return failed("The set-up stopped with an error of unknown type.");
	}
	return refusals;
}


std::vector<HYGRION::ParameterRefusal> ModelImpl::wholeSetupRefusal(const HYGRION::Project & project,
																	 const SetupFiles & files)
{
	const RestoreAfterTrial restore;
	const QuietTrial quiet;

	using R = HYGRION::ParameterRefusal;
	std::vector<R> refusals;
	const TrialFolder folder(TrialFolder::temporaryBases(), { "log", "var", "results" });
	if (!folder.valid()) {
		// the set-up would write its log and its climate files there: without one it is not
		// tried, which says nothing about the project
		refusals.emplace_back(R::RK_TRIAL_UNAVAILABLE, std::string(), KOR::Exception(
			KOR::FormatString("No temporary folder could be made for the trial of the whole set-up (tried %1).")
				.arg(folder.triedBases()), "[ModelImpl::wholeSetupRefusal]"));
		return refusals;
	}
	const auto in = [&folder](const char * sub) { return KOR::Path((folder.path() / sub).string()); };
	// what a refusal concerns: the set-up's step that ran (ModelImpl::m_setupStep), the solver
	// settings once the framework starts the run
	std::unique_ptr<ModelImpl> model(new ModelImpl);
	bool started = false;
	try {
		model->m_project = project;
		takeSetupFiles(*model, files);
		// an External condition without a value of its own starts at the start value of its
		// input, as the FMI library gives it
		for (HYGRION::ClimateCond & cc : model->m_project.m_conditions.m_ccList)
			if (cc.m_kind == HYGRION::ClimateCond::CK_EXTERNAL && cc.m_para[HYGRION::ClimateCond::P_CONSTANT_VALUE].name.empty())
				cc.m_para[HYGRION::ClimateCond::P_CONSTANT_VALUE].set(
					HYGRION::KeywordList::Keyword("ClimateCond::para_t", HYGRION::ClimateCond::P_CONSTANT_VALUE),
					HYGRION::externalInputStartValue(cc), KOR::Unit(HYGRION::externalInputUnit(cc.m_type)));
		model->m_dirs.m_rootDir = in("");
		model->m_dirs.m_logDir = in("log");
		model->m_dirs.m_varDir = in("var");
		model->m_dirs.m_resultsDir = in("results");

		// as init() and Model::init() do it, then the framework's start of a run that stops
		// after the integrator's initialisation
		model->setupFromProject(HYGRION::ArgParser());
		started = true;
		model->lesInterface();
		model->integratorInterface();
		STEPRA::SolverControlFramework framework(model.get());
		framework.m_stopAfterSolverInit = true;
		framework.restart(0);
	}
	catch (KOR::Exception & ex) {
		refusals.emplace_back(started ? R::RK_SOLVER_SETTINGS : model->m_setupStep, std::string(), withoutSetupContext(ex));
	}
	catch (std::exception & ex) {
		refusals.emplace_back(started ? R::RK_SOLVER_SETTINGS : model->m_setupStep, std::string(),
							  KOR::Exception(ex.what(), "[ModelImpl::wholeSetupRefusal]"));
	}
	catch (...) {
		refusals.emplace_back(started ? R::RK_SOLVER_SETTINGS : model->m_setupStep, std::string(),
							  KOR::Exception("The set-up stopped with an error of unknown type.", "[ModelImpl::wholeSetupRefusal]"));
	}
	return refusals;
}

} // namespace HYGRION_MODEL
