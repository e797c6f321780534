/*
 * Computes the source terms that air exchange with the outside adds to the heat, moisture and
 * pollutant balances of an element. The model's balance flags decide which quantities
 * computedQuantities announces and which indices resolveQuantityIndices looks up. updateSources no
 * longer reads the flags but takes a resolved source index as the sign that a balance exists, so
 * the indices must be resolved first: with the constructor's values it writes nothing.
 * prepareCalculations checks the climate references beforehand, which lets updateSources read
 * temperature and humidity without testing them.
 */
#include "HM_ModuleSourceAirChange.h"

#include <KOR_Constants.h>
#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_PhysicsFunctions.h>

#include "HM_Exceptions.h"
#include "HM_ModelImpl.h"
#include "HM_Quantities.h"

namespace HYGRION_MODEL {

typedef HYGRION::FieldCond FC;
typedef HYGRION::ClimateCond CC;

namespace {

KOR::Quantity state(const char * name) {
	return KOR::Quantity(KOR::Quantity::STATE, name);
}

KOR::Quantity source(const char * name) {
	return KOR::Quantity(KOR::Quantity::SOURCE, name);
}

/*! The climate condition of the air change rate that the condition uses. */
CC::condition_t rateType(const FC & fc) {
	// Both the check in prepareCalculations and the read in updateSources choose the rate here, so
	// the reference that was checked is the one that is used.
	return fc.m_flag[FC::F_USE_FLOW_RATE].isEnabled() ? CC::CC_FLUID_FLOW_RATE : CC::CC_FLUID_CHANGE_RATE;
}

} // namespace


ModuleSourceAirChange::ModuleSourceAirChange() :
	m_moistureLoadAirChangeIndex(UNUSED_INDEX),
	m_thermalLoadAirChangeIndex(UNUSED_INDEX),
	m_temperatureIndex(UNUSED_INDEX),
	m_vaporPressureIndex(UNUSED_INDEX),
	m_moistureEnthalpyAirChangeIndex(UNUSED_INDEX),
	m_intrinsicVOCDensityIndex(UNUSED_INDEX),
	m_vocLoadAirChangeIndex(UNUSED_INDEX)
{
}


void ModuleSourceAirChange::prepareCalculations(unsigned int element) {
	const char * const FUNC_ID = "[ModuleSourceAirChange::prepareCalculations]";
	const unsigned int flags = ModelImpl::m_self->m_balanceEquationFlags;
	const bool heat = (flags & BET_HEAT) != 0;
	const bool moisture = (flags & BET_MOISTURE) != 0;
	// every condition a schedule may switch on later, not only the one active now
	for (const FC * fc : ModelImpl::m_self->m_elements[element].m_fieldConditions) {
		if (fc == nullptr || fc->m_type != FC::FC_AIR_CHANGE)
			continue;
		// Moisture alone needs the outside temperature too, because the outside vapor density is
		// computed from it. A model with only the pollutant balance needs just the rate; a null
		// VOCDensity is not reported, as updateSources reads it as zero.
		if ((heat || moisture) && fc->m_climateConds[CC::CC_TEMPERATURE] == nullptr)
			Exceptions::missingCC(FUNC_ID, CC::CC_TEMPERATURE, fc);
		if (moisture && fc->m_climateConds[CC::CC_RELATIVE_HUMIDITY] == nullptr)
			Exceptions::missingCC(FUNC_ID, CC::CC_RELATIVE_HUMIDITY, fc);
		if (fc->m_climateConds[rateType(*fc)] == nullptr)
			Exceptions::missingCC(FUNC_ID, rateType(*fc), fc);
	}
}


void ModuleSourceAirChange::computedQuantities(std::set<ModelQuantity> & quantities) const {
	const unsigned int flags = ModelImpl::m_self->m_balanceEquationFlags;
	if ((flags & BET_HEAT) != 0) {
		quantities.insert(ModelQuantity(KOR::Quantity::SOURCE, QUANTITIES::Source::ThermalLoadAirChange, BET_HEAT));
		// Announced with the heat balance even when there is no moisture balance; the slot then
		// simply stays at zero. The conditions here must match those in resolveQuantityIndices,
		// which looks up the same names.
		quantities.insert(ModelQuantity(KOR::Quantity::SOURCE, QUANTITIES::Source::MoistureEnthalpyAirChange, BET_HEAT));
	}
	if ((flags & BET_MOISTURE) != 0)
		quantities.insert(ModelQuantity(KOR::Quantity::SOURCE, QUANTITIES::Source::MoistureLoadAirChange, BET_MOISTURE));
	if ((flags & BET_POLLUTANT) != 0)
		quantities.insert(ModelQuantity(KOR::Quantity::SOURCE, QUANTITIES::Source::VOCLoadAirChange, BET_POLLUTANT));
}


void ModuleSourceAirChange::resolveQuantityIndices() {
	const ModelImpl & model = *ModelImpl::m_self;
	const unsigned int flags = model.m_balanceEquationFlags;
	// the element temperature is read with the heat balance only (a moisture balance alone has
	// no temperature state: IsothermalTRef stands in)
	if ((flags & BET_MOISTURE) != 0) {
		m_vaporPressureIndex = model.resolveQuantityIndex(state(QUANTITIES::State::VaporPressure));
		m_moistureLoadAirChangeIndex = model.resolveQuantityIndex(source(QUANTITIES::Source::MoistureLoadAirChange));
	}
	if ((flags & BET_HEAT) != 0) {
		m_temperatureIndex = model.resolveQuantityIndex(state(QUANTITIES::State::Temperature));
		m_moistureEnthalpyAirChangeIndex =
			model.resolveQuantityIndex(source(QUANTITIES::Source::MoistureEnthalpyAirChange));
		m_thermalLoadAirChangeIndex = model.resolveQuantityIndex(source(QUANTITIES::Source::ThermalLoadAirChange));
	}
	if ((flags & BET_POLLUTANT) != 0) {
		m_vocLoadAirChangeIndex = model.resolveQuantityIndex(source(QUANTITIES::Source::VOCLoadAirChange));
		m_intrinsicVOCDensityIndex = model.resolveQuantityIndex(state(QUANTITIES::State::IntrinsicVOCDensity));
	}
}


void ModuleSourceAirChange::updateSources(unsigned int element) {
	const ModelImpl & model = *ModelImpl::m_self;
	double * sources = ModelImpl::m_self->m_elementSourceQuantities[element].data();
	// the balances of the model: those whose source index was resolved
	const bool heat = m_thermalLoadAirChangeIndex != UNUSED_INDEX;
	const bool moisture = m_moistureLoadAirChangeIndex != UNUSED_INDEX;
	const bool pollutant = m_vocLoadAirChangeIndex != UNUSED_INDEX;
	// The slots are cleared before the active condition is looked up, so an element whose
	// condition is switched off by its schedule does not keep the source of an earlier call.
	if (moisture)
		sources[m_moistureLoadAirChangeIndex] = 0;
	if (heat) {
		sources[m_thermalLoadAirChangeIndex] = 0;
		sources[m_moistureEnthalpyAirChangeIndex] = 0;
	}
	if (pollutant)
		sources[m_vocLoadAirChangeIndex] = 0;
	const FC * fc = activeParametrization(model.m_elements[element], FC::FC_AIR_CHANGE);
	if (fc == nullptr)
		return;

	// air change rate in 1/s
	const CC::condition_t rate = rateType(*fc);
	const CC * rateClimate = fc->m_climateConds[rate];
	if (rateClimate == nullptr)
		throw KOR::Exception(KOR::FormatString("Could not find climate condition with type '%1' in AirChange source model "
											   "'%2'!").arg(rate == CC::CC_FLUID_FLOW_RATE ? "FluidFlowRate"
																						   : "FluidChangeRate")
							 .arg(fc->m_name), "[ModuleSourceAirChange::updateSources]");
	// A flow rate becomes a change rate through the volume: 0.05 m3/s over 100 m3 gives n = 0.0005
	// 1/s, that is, 0.05 % of the air per second.
	const double n = rate == CC::CC_FLUID_FLOW_RATE ? rateClimate->m_currentValue / fc->m_volume
													: rateClimate->m_currentValue;

	const double * states = model.m_elementStateQuantities[element].data();
	if (heat || moisture) {
		// set-up checked every condition's references (prepareCalculations)
		const double Tout = fc->m_climateConds[CC::CC_TEMPERATURE]->m_currentValue;
		const double Tin = heat ? states[m_temperatureIndex]
								: model.m_project.m_init.m_para[HYGRION::Init::SP_ISOTHERMAL_TREF].value;
		// Positive values warm the element. With 273.15 K outside, 293.15 K inside and n = 0.0005
		// 1/s, the factor (Tout - Tin) * n is -0.01 K/s, so the source removes heat.
		if (heat)
			sources[m_thermalLoadAirChangeIndex] = KOR::C_AIR * KOR::RHO_AIR * (Tout - Tin) * n;
		if (moisture) {
			const double phiOut = fc->m_climateConds[CC::CC_RELATIVE_HUMIDITY]->m_currentValue;
			// Ideal gas law: partial pressure over R_VAPOR times temperature. The relative
			// humidity enters as a fraction, so 0.5 means half the saturation pressure at the
			// outside temperature.
			const double rhoVOut = phiOut * KOR::saturation_vapor_pressure(Tout) / (KOR::R_VAPOR * Tout);
			const double rhoVIn = states[m_vaporPressureIndex] / (KOR::R_VAPOR * Tin);
			sources[m_moistureLoadAirChangeIndex] = (rhoVOut - rhoVIn) * n;
			// Needs both balances, since the vapor densities exist only with moisture. Each
			// density carries the enthalpy at its own temperature, so the term does not vanish
			// when the densities are equal: n * rho * C_VAPOR * (Tout - Tin) remains.
			if (heat)
				sources[m_moistureEnthalpyAirChangeIndex] = n * (rhoVOut * (KOR::C_VAPOR * Tout + KOR::H_EVAP)
																 - rhoVIn * (KOR::C_VAPOR * Tin + KOR::H_EVAP));
		}
	}
	// Kept outside the block above because the pollutant exchange needs neither temperature nor
	// humidity. With clean outside air the source is -n times the inside density, so it fades as
	// the density falls.
	if (pollutant) {
		const CC * outside = fc->m_climateConds[CC::CC_VOC_DENSITY];
		const double rhoOut = outside != nullptr ? outside->m_currentValue : 0.0;
		sources[m_vocLoadAirChangeIndex] = (rhoOut - states[m_intrinsicVOCDensityIndex]) * n;
	}
}

} // namespace HYGRION_MODEL
