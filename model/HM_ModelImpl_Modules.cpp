// Balance-equation and module selection: the balance-equation module with the model's balance
// equations, and the flux and source modules of the project.

#include "HM_ModelImpl.h"

#include <algorithm>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageIndentor.h>

#include <HYGRION_KeywordList.h>

#include "HM_EvaluationOrderSortFunction.h"
#include "HM_ModuleRegistry.h"

namespace HYGRION_MODEL {

namespace {

/*! Applies the user-defined modules (identifier -> identifier it replaces, in key order) to the
	selected identifiers: each identifier is added, then the one it replaces removed; replacing
	an identifier that is not selected is a warning.
*/
void applyUserDefinedModules(const std::map<std::string, std::string> & userModules, const char * title,
							 std::set<std::string> & identifiers, const char * functionId)
{
	if (userModules.empty())
		return;
	KOR::KOR_Message(title, KOR::MSG_PROGRESS, functionId, 1);
	for (const std::pair<const std::string, std::string> & m : userModules) {
		KOR::KOR_Message(KOR::FormatString("  %1 [replaces %2]\n").arg(m.first).arg(m.second), KOR::MSG_PROGRESS,
						 functionId, 1);
		// inserted before the replaced one is looked up: an entry that replaces itself removes it
		identifiers.insert(m.first);
		if (m.second.empty())
			continue;
		std::set<std::string>::iterator it = identifiers.find(m.second);
		if (it != identifiers.end())
			identifiers.erase(it);
		else
			KOR::KOR_Message(KOR::FormatString("Module '%1' is not used in this simulation model.\n").arg(m.second),
							 KOR::MSG_WARNING, functionId, 1);
	}
}


/*! Creates the modules in identifier order, checks each one and appends it to 'modules'. A
	failing check discards that module; those created before it stay.
*/
template <typename Family>
void instantiateModules(const std::set<std::string> & identifiers,
						std::unique_ptr<Family> (*create)(const std::string &),
						std::vector<std::unique_ptr<Family> > & modules, const char * functionId)
{
	for (const std::string & identifier : identifiers) {
		std::unique_ptr<Family> module = create(identifier);
		try {
			module->checkParameters();
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, "Error initializing module.", functionId);
		}
		modules.push_back(std::move(module));
	}
}


/*! Sorts the modules into evaluation order and lists them, one line each: "[identifier]" padded
	to 30 characters, then the description.
*/
template <typename Family>
void sortAndList(std::vector<std::unique_ptr<Family> > & modules, const char * functionId) {
	std::sort(modules.begin(), modules.end(), EvaluationOrderSortFunction<Family>());
	for (const std::unique_ptr<Family> & m : modules)
		KOR::KOR_Message(KOR::FormatString("  %2 %1 \n").arg(m->description())
						 .arg("[" + std::string(m->identifier()) + "]", 30, std::ios_base::left),
						 KOR::MSG_PROGRESS, functionId, 1);
}

} // namespace


void ModelImpl::setupEquations() {
	const char * const FUNC_ID = "[ModelImpl::setupEquations]";

	const std::string & identifier = m_project.m_init.m_balanceEquationModule;
	m_moduleBE = ModuleRegistry::createModuleBE(identifier);

	KOR::KOR_Message("\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::KOR_Message("Instantiating Balance Equation Module:\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::MessageIndentor indent;
	KOR::KOR_Message(KOR::FormatString("'%1' [%2]\n").arg(m_moduleBE->description()).arg(identifier),
					 KOR::MSG_PROGRESS, FUNC_ID, 1);
	try {
		m_moduleBE->checkParameters();
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Error initializing BE module.", FUNC_ID);
	}

	KOR::MessageIndentor detailIndent;
	const unsigned int n = m_moduleBE->nEquations();
	m_nEquations = n;
	KOR::KOR_Message(KOR::FormatString("%1 balance equation(s)\n").arg(n), KOR::MSG_PROGRESS, FUNC_ID, 2);

	m_balanceEquationTypes.assign(n, static_cast<BalanceEquationTypes>(0));
	if (n > 0)
		m_moduleBE->equationTypes(m_balanceEquationTypes.data());

	m_balanceEquationFlags = 0;
	for (BalanceEquationTypes type : m_balanceEquationTypes)
		m_balanceEquationFlags |= type;
	if (ModuleRegistry::hasAirBalanceIncluded(identifier))
		m_balanceEquationFlags |= BET_AIR;

	m_balanceEquationIndex.clear();
	for (unsigned int k = 0; k < n; ++k)
		m_balanceEquationIndex[m_balanceEquationTypes[k]] = k;
}


void ModelImpl::setupModules() {
	const char * const FUNC_ID = "[ModelImpl::setupModules]";

	KOR::KOR_Message("\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::KOR_Message("Module Setup\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::MessageIndentor indent;

	const bool anisotropic = ModuleRegistry::isAnisotropic(m_project.m_init.m_balanceEquationModule);

	// flux modules: standard inner modules, boundary modules of the boundary conditions, user-defined ones
	std::set<std::string> fluxIds;
	ModuleRegistry::retrieveStandardFluxModules(m_balanceEquationFlags, anisotropic, fluxIds);
	KOR::KOR_Message("Selecting standard flux modules:\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	for (const std::string & id : fluxIds)
		KOR::KOR_Message(KOR::FormatString("  %1\n").arg(id), KOR::MSG_PROGRESS, FUNC_ID, 1);

	std::set<std::string> boundaryIds;
	for (const HYGRION::BoundaryCond & bc : m_project.m_conditions.m_bcList)
		ModuleRegistry::retrieveBoundaryFluxModuleIdentifier(bc, m_balanceEquationFlags, anisotropic, boundaryIds);
	if (!boundaryIds.empty()) {
		KOR::KOR_Message("Selecting standard boundary flux modules:\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
		for (const std::string & id : boundaryIds) {
			KOR::KOR_Message(KOR::FormatString("  %1\n").arg(id), KOR::MSG_PROGRESS, FUNC_ID, 1);
			fluxIds.insert(id);
		}
	}
	else {
		KOR::KOR_Message("No boundary conditions parameterized.\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	}

	applyUserDefinedModules(m_project.m_init.m_fluxModuleOverrides, "Selecting user-defined flux modules:\n", fluxIds,
							FUNC_ID);

	KOR::KOR_Message("Instantiating flux modules\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	instantiateModules(fluxIds, &ModuleRegistry::createModuleFlux, m_fluxModules, FUNC_ID);
	sortAndList(m_fluxModules, FUNC_ID);

	// source modules, only when there are field conditions
	const std::vector<HYGRION::FieldCond> & fieldConditions = m_project.m_conditions.m_fcList;
	if (fieldConditions.empty())
		return;

	std::set<std::string> sourceIds;
	KOR::KOR_Message("Selecting standard source modules:\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	for (const HYGRION::FieldCond & fc : fieldConditions) {
		// a kind without keyword is not listed; the registry reports it
		if (fc.m_type >= 0 && fc.m_type < HYGRION::FieldCond::NUM_FC)
			KOR::KOR_Message(KOR::FormatString("  %1\n").arg(HYGRION::KeywordList::Keyword("FieldCond::condition_t",
																						   fc.m_type)),
							 KOR::MSG_PROGRESS, FUNC_ID, 1);
		ModuleRegistry::retrieveSourceModuleIdentifier(fc, m_balanceEquationFlags, sourceIds);
	}

	applyUserDefinedModules(m_project.m_init.m_sourceModuleOverrides, "Selecting user-defined source modules:\n",
							sourceIds, FUNC_ID);

	KOR::KOR_Message("Instantiating source modules\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	instantiateModules(sourceIds, &ModuleRegistry::createModuleSource, m_sourceModules, FUNC_ID);
	sortAndList(m_sourceModules, FUNC_ID);
}

} // namespace HYGRION_MODEL
