/*
 * Adds or removes liquid water in the elements of water source conditions and books the enthalpy
 * that goes with it. The rate comes from a climate condition, either directly as a density or as a
 * mass flow divided by the volume of the condition. It is then faded out near the limits of the
 * water content, and the limited rate feeds both the moisture and the heat balance, which keeps
 * the two consistent.
 */
#include "HM_ModuleSourceMoisture.h"

#include <algorithm>

#include <KOR_Constants.h>
#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_math.h>

#include "HM_Exceptions.h"
#include "HM_ModelImpl.h"
#include "HM_ModuleHelpers.h"
#include "HM_Quantities.h"

namespace HYGRION_MODEL {

void ModuleSourceMoisture::computedQuantities(std::set<ModelQuantity> & quantities) const {
	quantities.insert(ModelQuantity(KOR::Quantity::SOURCE, QUANTITIES::Source::MoistureLoad, BET_MOISTURE));
	quantities.insert(ModelQuantity(KOR::Quantity::SOURCE, QUANTITIES::Source::MoistureLoadEnthalpy, BET_HEAT));
}


void ModuleSourceMoisture::resolveQuantityIndices() {
	const ModelImpl & model = *ModelImpl::m_self;
	m_temperatureIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE,
																  QUANTITIES::State::Temperature));
	m_liquidContentIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE,
																	QUANTITIES::State::LiquidContent));
	m_storageContent = StorageContent::resolve();
	m_sourceIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::SOURCE, QUANTITIES::Source::MoistureLoad));
	m_enthalpySourceIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::SOURCE,
																	 QUANTITIES::Source::MoistureLoadEnthalpy));
}


void ModuleSourceMoisture::prepareCalculations(unsigned int element) {
	const HYGRION::FieldCond * fc = activeParametrization(ModelImpl::m_self->m_elements[element],
														  HYGRION::FieldCond::FC_WATER_SOURCE);
	if (fc == nullptr)
		return;
	// The flag selects the climate reference here exactly as in updateSources(), and both places
	// have to change together. This check covers the condition active at set-up; one that a
	// schedule activates later is tested during the evaluation.
	const HYGRION::ClimateCond::condition_t needed = fc->m_flag[HYGRION::FieldCond::F_USE_SOURCE].isEnabled()
		? HYGRION::ClimateCond::CC_MASS_FLOW_RATE : HYGRION::ClimateCond::CC_WATER_SOURCE;
	if (fc->m_climateConds[needed] == nullptr)
		Exceptions::missingCC("[ModuleSourceMoisture::prepareCalculations]", needed, fc);
}


void ModuleSourceMoisture::updateSources(unsigned int element) {
	ModelImpl & model = *ModelImpl::m_self;
	double * sources = model.m_elementSourceQuantities[element].data();
	// Both slots are cleared before the early return, so that an inactive condition leaves neither
	// mass nor enthalpy behind.
	sources[m_sourceIndex] = 0;
	sources[m_enthalpySourceIndex] = 0;
	const HYGRION::Element & e = model.m_elements[element];
	const HYGRION::FieldCond * fc = activeParametrization(e, HYGRION::FieldCond::FC_WATER_SOURCE);
	if (fc == nullptr)
		return;

	// limits of the water content
	const double thetaEff = model.m_elementSaturations[element];
	const KOR::Parameter & maxContent = fc->m_para[HYGRION::FieldCond::P_MAX_WATER_CONTENT];
	const KOR::Parameter & minContent = fc->m_para[HYGRION::FieldCond::P_MIN_WATER_CONTENT];
	// The parameter can lower the limit but not raise it: with THETA_EFF = 0.3, a MaxWaterContent
	// of 0.2 gives 0.2 and one of 0.5 gives 0.3.
	const double thetaMax = maxContent.name.empty() ? thetaEff : std::min(thetaEff, maxContent.value);
	// A negative minimum is raised to 0, the value also used when the parameter is not given.
	const double thetaMin = minContent.name.empty() ? 0.0 : std::max(0.0, minContent.value);

	double g;
	if (fc->m_flag[HYGRION::FieldCond::F_USE_SOURCE].isEnabled()) {
		const HYGRION::ClimateCond * flow = fc->m_climateConds[HYGRION::ClimateCond::CC_MASS_FLOW_RATE];
		if (flow == nullptr)
			throw KOR::Exception(KOR::FormatString("Could not find climate condition with type '%1' in moisture source "
												   "model '%2'!").arg("MassFlowRate").arg(fc->m_name),
								 "[ModuleSourceMoisture::updateSources]");
		// A flow of 0.002 kg/s into a condition of 4 m3 gives 0.0005 kg/m3s in each of its
		// elements.
		g = flow->m_currentValue / fc->m_volume;
	}
	else {
		const HYGRION::ClimateCond * density = fc->m_climateConds[HYGRION::ClimateCond::CC_WATER_SOURCE];
		if (density == nullptr)
			throw KOR::Exception(KOR::FormatString("Could not find climate condition with type '%1' in moisture source "
												   "model '%2'!").arg("WaterSource").arg(fc->m_name),
								 "[ModuleSourceMoisture::updateSources]");
		g = density->m_currentValue;
	}

	const double * states = model.m_elementStateQuantities[element].data();
	const double thetaL = m_storageContent(states);
	// A sink is limited just at the lower end and a source just at the upper end, so a full
	// element can still be drained and a dry one still be wetted.
	if (g < 0 && thetaL < thetaMin + LIMIT_RAMP)
		g *= KOR::scale2(thetaL - thetaMin, LIMIT_RAMP);
	if (g > 0 && thetaL > thetaMax - LIMIT_RAMP)
		g = thetaL >= thetaEff ? 0.0 : g * KOR::scale2(thetaMax - thetaL, LIMIT_RAMP);

	sources[m_sourceIndex] = g;
	// the water comes and goes with the enthalpy of liquid water at the element's temperature
	sources[m_enthalpySourceIndex] = g * states[m_temperatureIndex] * KOR::C_WATER;
}

} // namespace HYGRION_MODEL
