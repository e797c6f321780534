// Model quantities: the quantity catalogue of the modules, the slots of the flux and source
// quantities, the lookup of a quantity's slot and the quantities a project can produce.

#include "HM_ModelImpl.h"
#include "HM_Model.h"

#include <algorithm>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageIndentor.h>

namespace HYGRION_MODEL {

namespace {

const char * const SETUP_ID = "[ModelImpl::setupQuantities]";

/*! Whether the balance equation is one of the model's equations. */
bool isSelected(const std::map<BalanceEquationTypes, unsigned int> & equationIndex, BalanceEquationTypes equation) {
	return equationIndex.find(equation) != equationIndex.end();
}


/*! Adds the quantities of one flux or source module to the catalogue: a quantity already in it
	is reported and skipped; a new one whose balance equation the model does not compute is
	reported (sources: whenever the equation is not selected; fluxes: only when the quantity
	names an equation at all) and added.
*/
void collectQuantities(const AbstractModule & module, bool sourceModule,
					   const std::map<BalanceEquationTypes, unsigned int> & equationIndex,
					   std::set<ModelQuantity> & catalogue)
{
	std::set<ModelQuantity> offered;
	module.computedQuantities(offered);
	for (const ModelQuantity & q : offered) {
		if (catalogue.find(q) != catalogue.end()) {
			KOR::KOR_Message(KOR::FormatString("Quantity %1 already provided by previously initialized module.\n")
							 .arg(q.m_name), KOR::MSG_WARNING, SETUP_ID, 1);
			continue;
		}
		const bool namesEquation = q.m_balanceEquation != 0 && q.m_balanceEquation != BET_NONE;
		if ((sourceModule || namesEquation) && !isSelected(equationIndex, q.m_balanceEquation)) {
			const char * const text = sourceModule
				? "Quantity %1 requires a balance equation that was not selected for computation. "
				  "Corresponding source module '%2' will only be used for outputs."
				: "Quantity %1 requires a balance equation that was not selected for computation. "
				  "Corresponding flux module '%2' will only be used for outputs.";
			KOR::KOR_Message(KOR::FormatString(text).arg(q.m_name).arg(module.description()), KOR::MSG_WARNING,
							 SETUP_ID, 1);
		}
		catalogue.insert(q);
	}
}

} // namespace


void ModelImpl::setupSlotList(std::vector<ModelQuantity> & slots, KOR::Quantity::type_t type, bool sources,
							  std::vector<unsigned int> & countsPerEquation, const char * unsummedMessage)
{
	// module quantities grouped by the position of their equation, those of no selected equation last
	std::stable_sort(slots.begin(), slots.end(), ModelQuantitySorter(m_balanceEquationIndex));

	// the summation quantities in front, one per equation in equation order
	std::vector<ModelQuantity> sums;
	for (BalanceEquationTypes equation : m_balanceEquationTypes) {
		const KOR::Quantity q = sources ? ModelQuantity::summationSourceQuantity(equation, type)
										: ModelQuantity::summationFluxQuantity(equation, type);
		m_quantityManager.addOrReplaceQuantity(q);
		sums.push_back(ModelQuantity(q.m_type, q.m_name, equation));
	}
	slots.insert(slots.begin(), sums.begin(), sums.end());

	countsPerEquation.assign(m_nEquations, 0);
	for (std::size_t s = m_nEquations; s < slots.size(); ++s) {
		std::map<BalanceEquationTypes, unsigned int>::const_iterator it =
			m_balanceEquationIndex.find(slots[s].m_balanceEquation);
		if (it != m_balanceEquationIndex.end())
			++countsPerEquation[it->second];
		else
			KOR::KOR_Message(KOR::FormatString(unsummedMessage).arg(static_cast<unsigned long>(s)), KOR::MSG_PROGRESS,
							 SETUP_ID, 2);
	}
}


void ModelImpl::setupQuantities() {
	KOR::KOR_Message("\n", KOR::MSG_PROGRESS, SETUP_ID, 1);
	KOR::KOR_Message("Initializing quantities\n", KOR::MSG_PROGRESS, SETUP_ID, 1);
	KOR::MessageIndentor indent;

	// the catalogue: the balance-equation module's quantities unchecked, then those of the flux
	// and source modules in list order
	m_modelQuantities.clear();
	m_moduleBE->computedQuantities(m_modelQuantities);
	for (const std::unique_ptr<AbstractModuleFlux> & m : m_fluxModules)
		collectQuantities(*m, false, m_balanceEquationIndex, m_modelQuantities);
	for (const std::unique_ptr<AbstractModuleSource> & m : m_sourceModules)
		collectQuantities(*m, true, m_balanceEquationIndex, m_modelQuantities);

	// every quantity must be defined; STATE, FLUX, BCFLUX and SOURCE quantities get slots
	m_stateQuantities.clear();
	m_fluxQuantities.clear();
	m_bcFluxQuantities.clear();
	m_sourceQuantities.clear();
	for (const ModelQuantity & q : m_modelQuantities) {
		if (m_quantityManager.index(KOR::Quantity(q.m_type, q.m_name)) == KOR::QuantityManager::NOT_FOUND) {
			// a type outside the keyword list has no name to show; it cannot be defined either
			const std::string typeName = q.m_type >= KOR::Quantity::STATE && q.m_type < KOR::Quantity::NUM_TYPES
				? std::string(KOR::Quantity::type2string(q.m_type)) : std::to_string(static_cast<int>(q.m_type));
			throw KOR::Exception(KOR::FormatString("Quantity '%1::%2' is not defined.").arg(typeName).arg(q.m_name),
								 SETUP_ID);
		}
		switch (q.m_type) {
			case KOR::Quantity::STATE :		m_stateQuantities.push_back(q); break;
			case KOR::Quantity::FLUX :		m_fluxQuantities.push_back(q); break;
			case KOR::Quantity::BCFLUX :	m_bcFluxQuantities.push_back(q); break;
			case KOR::Quantity::SOURCE :	m_sourceQuantities.push_back(q); break;
			default : ;
		}
	}
	m_nStateQuantities = static_cast<unsigned int>(m_stateQuantities.size());

	setupSlotList(m_fluxQuantities, KOR::Quantity::FLUX, false, m_nFluxQuantitiesPerEquation,
				  "Flux in slot %1 is not summed up into any balance equation.\n");
	m_nFluxQuantities = static_cast<unsigned int>(m_fluxQuantities.size());
	setupSlotList(m_bcFluxQuantities, KOR::Quantity::BCFLUX, false, m_nBCFluxQuantitiesPerEquation,
				  "BCFlux in slot %1 is not summed up into any balance equation.\n");
	m_nBCFluxQuantities = static_cast<unsigned int>(m_bcFluxQuantities.size());
	setupSlotList(m_sourceQuantities, KOR::Quantity::SOURCE, true, m_nSourceQuantitiesPerEquation,
				  "Source in slot %1 is not summed up into any balance equation.\n");
	m_nSourceQuantities = static_cast<unsigned int>(m_sourceQuantities.size());

	// the listing
	const struct {
		const char *						title;
		const std::vector<ModelQuantity> *	slots;
	} lists[] = {
		{ "%1 States\n", &m_stateQuantities },
		{ "%1 Internal Fluxes\n", &m_fluxQuantities },
		{ "%1 Boundary Condition Fluxes\n", &m_bcFluxQuantities },
		{ "%1 Sources\n", &m_sourceQuantities }
	};
	for (const auto & list : lists) {
		KOR::KOR_Message(KOR::FormatString(list.title).arg(static_cast<unsigned long>(list.slots->size())),
						 KOR::MSG_PROGRESS, SETUP_ID, 1);
		for (std::size_t k = 0; k < list.slots->size(); ++k) {
			const ModelQuantity & q = (*list.slots)[k];
			const KOR::Quantity & definition = m_quantityManager.quantity(q.m_type, q.m_name);
			KOR::KOR_Message(KOR::FormatString("  [%1] %2 '%3'\n").arg(static_cast<unsigned long>(k))
							 .arg(definition.m_name).arg(definition.m_description), KOR::MSG_PROGRESS, SETUP_ID, 2);
		}
	}

	// the modules look up the slots they read and write
	try {
		m_moduleBE->resolveQuantityIndices();
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Error resolving quantities used by balance equation module.", SETUP_ID);
	}
	try {
		for (const std::unique_ptr<AbstractModuleFlux> & m : m_fluxModules)
			m->resolveQuantityIndices();
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Error resolving quantities used by a flux module.", SETUP_ID);
	}
	try {
		for (const std::unique_ptr<AbstractModuleSource> & m : m_sourceModules)
			m->resolveQuantityIndices();
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Error resolving quantities used by a source module.", SETUP_ID);
	}
}


unsigned int ModelImpl::resolveQuantityIndex(const KOR::Quantity & quantity) const {
	const char * const FUNC_ID = "[ModelImpl::resolveQuantityIndex]";

	const std::vector<ModelQuantity> * slots = nullptr;
	switch (quantity.m_type) {
		case KOR::Quantity::STATE :		slots = &m_stateQuantities; break;
		case KOR::Quantity::FLUX :		slots = &m_fluxQuantities; break;
		case KOR::Quantity::BCFLUX :	slots = &m_bcFluxQuantities; break;
		case KOR::Quantity::SOURCE :	slots = &m_sourceQuantities; break;
		default :
			throw KOR::Exception(KOR::FormatString("Unknown quantity %1 of type '%2' found. Not implemented yet!")
								 .arg(quantity.m_name).arg(static_cast<int>(quantity.m_type)), FUNC_ID);
	}
	for (std::size_t k = 0; k < slots->size(); ++k)
		if ((*slots)[k].m_name == quantity.m_name)
			return static_cast<unsigned int>(k);
	throw KOR::Exception(KOR::FormatString("Quantity with ID name '%1' is not defined or not being calculated with the "
										   "currently selected set of calculation modules.").arg(quantity.m_name),
						 FUNC_ID);
}


std::set<std::string> ModelImpl::availableQuantityNames(const HYGRION::Project & project,
														std::set<std::string> * defined)
{
	// the temporary model makes itself m_self; the caller's model is restored on every way out
	struct RestoreSelf {
		ModelImpl * m_saved = ModelImpl::m_self;
		~RestoreSelf() { ModelImpl::m_self = m_saved; }
	} restoreSelf;

	std::unique_ptr<ModelImpl> model(new ModelImpl);
	model->m_project = project;
	model->readQuantityDefinitions(nullptr);
	// the salt chemistry first, as the set-up makes it: the salt balance's modules and
	// quantities are those of its species
	try {
		model->setupSaltModel();
	}
	catch (KOR::Exception & ex) {
		throw SaltModelRefused(ex);
	}
	model->setupEquations();
	model->setupModules();
	model->setupQuantities();

	// the catalogue and the equations' summation fluxes (one name for FLUX and BCFLUX)
	std::set<std::string> names;
	for (const ModelQuantity & q : model->m_modelQuantities)
		names.insert(q.m_name);
	for (BalanceEquationTypes equation : model->m_balanceEquationTypes)
		names.insert(ModelQuantity::summationFluxQuantity(equation, KOR::Quantity::FLUX).m_name);
	if (defined != nullptr)
		for (const KOR::Quantity & q : model->m_quantityManager.quantities())
			defined->insert(q.m_name);
	return names;
}

} // namespace HYGRION_MODEL
