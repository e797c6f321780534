/*
 * Spreads the power exchanged with a fluid evenly over the elements of a heat exchanger condition.
 * Each evaluation has two stages: calculateModelData() averages the temperature over all elements
 * of a condition, then updateSources() turns that mean into a source density for one element. The
 * means are shared through a vector indexed by the position of the condition in the project list,
 * so the first stage has to be finished before the second starts.
 */
#include "HM_ModuleSourceHeatExchanger.h"

#include <cstdint>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>

#include "HM_Exceptions.h"
#include "HM_ModelImpl.h"
#include "HM_Quantities.h"

namespace HYGRION_MODEL {

void ModuleSourceHeatExchanger::computedQuantities(std::set<ModelQuantity> & quantities) const {
	quantities.insert(ModelQuantity(KOR::Quantity::SOURCE, QUANTITIES::Source::ThermalLoad, BET_HEAT));
}


void ModuleSourceHeatExchanger::resolveQuantityIndices() {
	const ModelImpl & model = *ModelImpl::m_self;
	m_temperatureIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE,
																  QUANTITIES::State::Temperature));
	m_sourceIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::SOURCE, QUANTITIES::Source::ThermalLoad));
}


void ModuleSourceHeatExchanger::prepareCalculations(unsigned int element) {
	const ModelImpl & model = *ModelImpl::m_self;
	// One entry for each field condition of whatever kind, so that list positions can serve as
	// indices. Repeated calls for further elements leave the size unchanged.
	m_meanTemperatures.resize(model.m_project.m_conditions.m_fcList.size(), 0.0);
	const HYGRION::FieldCond * fc = activeParametrization(model.m_elements[element],
														  HYGRION::FieldCond::FC_HEAT_EXCHANGER);
	if (fc != nullptr && fc->m_climateConds[HYGRION::ClimateCond::CC_TEMPERATURE] == nullptr)
		Exceptions::missingCC("[ModuleSourceHeatExchanger::prepareCalculations]", HYGRION::ClimateCond::CC_TEMPERATURE,
							  fc);
}


void ModuleSourceHeatExchanger::calculateModelData() {
	const ModelImpl & model = *ModelImpl::m_self;
	const std::vector<HYGRION::FieldCond> & fieldConds = model.m_project.m_conditions.m_fcList;
	if (m_meanTemperatures.size() != fieldConds.size())
		m_meanTemperatures.resize(fieldConds.size(), 0.0);
	for (std::size_t f = 0; f < fieldConds.size(); ++f) {
		const HYGRION::FieldCond & fc = fieldConds[f];
		if (fc.m_type != HYGRION::FieldCond::FC_HEAT_EXCHANGER)
			continue;
		// in element order: the same sum on any number of threads
		double TV = 0, V = 0;
		for (std::uint32_t n : fc.m_elements) {
			const double Vi = model.m_elements[n].m_V;
			TV += model.m_elementStateQuantities[n][m_temperatureIndex] * Vi;
			V += Vi;
		}
		// Means of 300 K in 1 m3 and 290 K in 3 m3 give 292.5 K. A condition without volume gets 0
		// instead of a division by zero.
		m_meanTemperatures[f] = V > 0 ? TV / V : 0;
	}
}


void ModuleSourceHeatExchanger::updateSources(unsigned int element) {
	ModelImpl & model = *ModelImpl::m_self;
	const HYGRION::FieldCond * fc = activeParametrization(model.m_elements[element],
														  HYGRION::FieldCond::FC_HEAT_EXCHANGER);
	// The slot is left untouched here, not set to 0, because another heat source may have written
	// its load to it.
	if (fc == nullptr)
		return;
	const HYGRION::ClimateCond * fluid = fc->m_climateConds[HYGRION::ClimateCond::CC_TEMPERATURE];
	if (fluid == nullptr)
		throw KOR::Exception(KOR::FormatString("Could not find climate condition with type '%1' in energy source "
											   "model '%2'!").arg("Temperature").arg(fc->m_name),
							 "[ModuleSourceHeatExchanger::updateSources]");
	const double h = fc->m_para[HYGRION::FieldCond::P_HEAT_TRANSFER_COEFFICIENT].value;
	// The pointer difference yields the list position only because the condition is an entry of
	// m_fcList itself; a pointer to a copy would give a meaningless index.
	const std::size_t f = static_cast<std::size_t>(fc - model.m_project.m_conditions.m_fcList.data());
	const double Tm = m_meanTemperatures[f];
	// With h = 50 W/K, a fluid at 303 K, a mean of 293 K and a volume of 2 m3, each element gets
	// 250 W/m3, whatever its own temperature.
	model.m_elementSourceQuantities[element][m_sourceIndex] = (fluid->m_currentValue - Tm) * h / fc->m_volume;
}

} // namespace HYGRION_MODEL
