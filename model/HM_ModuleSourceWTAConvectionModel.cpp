/*
 * Computes the condensate that leaking indoor air leaves in the elements of a convective source
 * condition, and the enthalpy that comes with it. The evaluation is a chain of tests: warmer
 * indoors than outdoors, a positive driving pressure, and indoor air holding more vapour than the
 * coldest element allows. The first test that fails leaves both sources at 0. Since the coldest
 * element is searched over the whole condition, the temperatures of all its elements must be up to
 * date before any one of them is evaluated.
 */
#include "HM_ModuleSourceWTAConvectionModel.h"

#include <algorithm>
#include <cstdint>

#include <KOR_Constants.h>
#include <KOR_PhysicsFunctions.h>

#include "HM_Exceptions.h"
#include "HM_ModelImpl.h"
#include "HM_Quantities.h"

namespace HYGRION_MODEL {

void ModuleSourceWTAConvectionModel::prepareCalculations(unsigned int element) {
	const char * const FUNC_ID = "[ModuleSourceWTAConvectionModel::prepareCalculations]";
	// every condition of the element: a schedule may activate any of them later
	for (const HYGRION::FieldCond * fc : ModelImpl::m_self->m_elements[element].m_fieldConditions) {
		if (fc == nullptr || fc->m_type != HYGRION::FieldCond::FC_CONVECTIVE_SOURCE)
			continue;
		if (fc->m_climateConds[HYGRION::ClimateCond::CC_TEMPERATURE] == nullptr)
			Exceptions::missingCC(FUNC_ID, HYGRION::ClimateCond::CC_TEMPERATURE, fc);
		if (fc->m_climateConds[HYGRION::ClimateCond::CC_RELATIVE_HUMIDITY] == nullptr)
			Exceptions::missingCC(FUNC_ID, HYGRION::ClimateCond::CC_RELATIVE_HUMIDITY, fc);
		// The outdoor temperature sits in a separate array with its own index type, because the
		// condition's ordinary temperature slot already holds the indoor value.
		if (fc->m_additionalClimateConds[HYGRION::FieldCond::FAC_AMBIENT_TEMPERATURE] == nullptr)
			Exceptions::missingCC(FUNC_ID, HYGRION::FieldCond::FAC_AMBIENT_TEMPERATURE, fc);
	}
}


void ModuleSourceWTAConvectionModel::computedQuantities(std::set<ModelQuantity> & quantities) const {
	quantities.insert(ModelQuantity(KOR::Quantity::SOURCE, QUANTITIES::Source::MoistureLoadWTAConvection, BET_MOISTURE));
	quantities.insert(ModelQuantity(KOR::Quantity::SOURCE, QUANTITIES::Source::MoistureEnthalpyWTAConvection, BET_HEAT));
}


void ModuleSourceWTAConvectionModel::resolveQuantityIndices() {
	const ModelImpl & model = *ModelImpl::m_self;
	m_temperatureIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE,
																  QUANTITIES::State::Temperature));
	m_moistureLoadWTAConvectionIndex = model.resolveQuantityIndex(
		KOR::Quantity(KOR::Quantity::SOURCE, QUANTITIES::Source::MoistureLoadWTAConvection));
	m_moistureEnthalpyWTAConvectionIndex = model.resolveQuantityIndex(
		KOR::Quantity(KOR::Quantity::SOURCE, QUANTITIES::Source::MoistureEnthalpyWTAConvection));
}


// Ti is the divisor, so temperatures must be absolute. For Ti = 293.15 K, Te = 273.15 K, h = 5 m
// and no mechanical part, the result is about 2.2 Pa; dpMech is simply added and may be negative.
double ModuleSourceWTAConvectionModel::drivingPressure(double Ti, double Te, double h, double dpMech) {
	return KOR::GRAVITY * h * 0.5 * 1.3 * (Ti - Te) / Ti + dpMech;
}


void ModuleSourceWTAConvectionModel::updateSources(unsigned int element) {
	ModelImpl & model = *ModelImpl::m_self;
	double * sources = model.m_elementSourceQuantities[element].data();
	sources[m_moistureLoadWTAConvectionIndex] = 0;
	sources[m_moistureEnthalpyWTAConvectionIndex] = 0;
	const HYGRION::FieldCond * fc = activeParametrization(model.m_elements[element],
														  HYGRION::FieldCond::FC_CONVECTIVE_SOURCE);
	// The search for the coldest element starts from entry 0, so an empty element list has to stop
	// here.
	if (fc == nullptr || fc->m_elements.empty())
		return;

	// (the references of every assigned condition are checked at set-up)
	const double Ti = fc->m_climateConds[HYGRION::ClimateCond::CC_TEMPERATURE]->m_currentValue;
	const double Te = fc->m_additionalClimateConds[HYGRION::FieldCond::FAC_AMBIENT_TEMPERATURE]->m_currentValue;
	// Without a temperature drop to the outside there is no source at all, even when the
	// mechanical overpressure alone would drive air outwards.
	if (Te >= Ti)
		return;

	// the coldest element of the condition
	double Tmin = model.m_elementStateQuantities[fc->m_elements[0]][m_temperatureIndex];
	for (std::uint32_t n : fc->m_elements)
		Tmin = std::min(Tmin, model.m_elementStateQuantities[n][m_temperatureIndex]);

	const double dp = drivingPressure(Ti, Te, fc->m_para[HYGRION::FieldCond::P_CONVECTIVE_SOURCE_HEIGHT].value,
									  fc->m_para[HYGRION::FieldCond::P_CONVECTIVE_SOURCE_PRESSURE].value);
	// Reached with a negative value only when a mechanical underpressure outweighs the stack
	// pressure; the flow would then not leave the room.
	if (dp <= 0)
		return;

	const double phi = fc->m_climateConds[HYGRION::ClimateCond::CC_RELATIVE_HUMIDITY]->m_currentValue;
	// Ideal gas law, p / (R T), with the relative humidity as a fraction. Air at 20 °C and 0.5
	// holds about 0.0086 kg/m3, while saturation at 0 °C is about 0.0048 kg/m3, so some 0.0038
	// kg/m3 can condense.
	const double rhoVapourIndoor = phi * KOR::saturation_vapor_pressure(Ti) / (KOR::R_VAPOR * Ti);
	const double rhoVapourSaturation = KOR::saturation_vapor_pressure(Tmin) / (KOR::R_VAPOR * Tmin);
	const double d = rhoVapourIndoor - rhoVapourSaturation;
	// The coldest element is still at or above the dew point of the indoor air, so nothing
	// condenses.
	if (d <= 0)
		return;

	const double kCL = fc->m_para[HYGRION::FieldCond::P_CONVECTIVE_SOURCE_KCL].value;
	const double g = kCL * dp * d / fc->m_thickness;
	sources[m_moistureLoadWTAConvectionIndex] = g;
	// Uses the temperature of this element, not Tmin, so the heat source differs between elements
	// of a condition although g is the same for all of them.
	sources[m_moistureEnthalpyWTAConvectionIndex] = g * KOR::C_WATER * model.m_elementStateQuantities[element][m_temperatureIndex];
}

} // namespace HYGRION_MODEL
