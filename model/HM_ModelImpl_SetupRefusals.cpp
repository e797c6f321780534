// What the set-up refuses in a project for reasons in the project and its material files alone:
// the steps of setupCalculation() that need neither the command line, nor the climate data, nor
// the grid of elements, run as a trial on a copy of the project. The project check lists the
// refusals, the FMU export names the first.

#include "HM_ModelImpl.h"

#include <algorithm>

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

} // namespace


std::vector<HYGRION::ParameterRefusal> ModelImpl::setupRefusals(const HYGRION::Project & project,
	const std::function<KOR::Path(const KOR::Path &)> & materialFile)
{
	using R = HYGRION::ParameterRefusal;
	// the temporary model makes itself m_self; the caller's model and the material library's
	// switch are restored on every way out
	struct Restore {
		ModelImpl *	m_self = ModelImpl::m_self;
		bool		m_strict = MM::Material::m_useStrictConsistencyChecking;
		~Restore() {
			ModelImpl::m_self = m_self;
			MM::Material::m_useStrictConsistencyChecking = m_strict;
		}
	} restore;
	const QuietTrial quiet;

	std::vector<R> refusals;
	std::unique_ptr<ModelImpl> model(new ModelImpl);
	model->m_project = project;
	model->readQuantityDefinitions(nullptr);

	// 1. the solver settings and the length of the period, as without command-line options
	try {
		model->setupSolverParameter(HYGRION::ArgParser());
	}
	catch (KOR::Exception & ex) {
		const bool period = reasonFunctionId(ex) == "[ModelImpl::checkSimulationInterval]";
		refusals.emplace_back(period ? R::RK_SIMULATION_PERIOD : R::RK_SOLVER_SETTINGS, std::string(), ex);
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
	return refusals;
}

} // namespace HYGRION_MODEL
