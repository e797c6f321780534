/*
 * Writes the heat source of an element from its active energy condition, given either as a density
 * or as a total power, and optionally throttled by a temperature sensor. prepareCalculations
 * checks the references and stores the sensor's output index in the condition itself.
 * calculateModelData then refreshes the sensor value per condition, and updateSources applies it
 * per element through sensorRamp. The value must be refreshed before the sources are updated, or
 * the ramp works with an older temperature.
 */
#include "HM_ModuleSourceEnergy.h"

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_math.h>

#include <HYGRION_KeywordList.h>

#include "HM_Exceptions.h"
#include "HM_ModelImpl.h"
#include "HM_Quantities.h"
#include "HM_SensorOutput.h"

namespace HYGRION_MODEL {

void ModuleSourceEnergy::computedQuantities(std::set<ModelQuantity> & quantities) const {
	quantities.insert(ModelQuantity(KOR::Quantity::SOURCE, QUANTITIES::Source::ThermalLoad, BET_HEAT));
}


void ModuleSourceEnergy::resolveQuantityIndices() {
	m_sourceIndex = ModelImpl::m_self->resolveQuantityIndex(KOR::Quantity(KOR::Quantity::SOURCE,
																		  QUANTITIES::Source::ThermalLoad));
}


void ModuleSourceEnergy::prepareCalculations(unsigned int element) {
	const char * const FUNC_ID = "[ModuleSourceEnergy::prepareCalculations]";
	ModelImpl & model = *ModelImpl::m_self;
	std::vector<HYGRION::FieldCond> & fieldConds = model.m_project.m_conditions.m_fcList;
	// every condition of the element, whatever its schedule: a schedule may activate any of them
	for (const HYGRION::FieldCond * fc : model.m_elements[element].m_fieldConditions) {
		if (fc == nullptr || fc->m_type != HYGRION::FieldCond::FC_ENERGY_SOURCE)
			continue;
		if (fc->m_flag[HYGRION::FieldCond::F_USE_SOURCE].isEnabled()) {
			if (fc->m_climateConds[HYGRION::ClimateCond::CC_POWER] == nullptr)
				Exceptions::missingCC(FUNC_ID, HYGRION::ClimateCond::CC_POWER, fc);
		}
		else if (fc->m_climateConds[HYGRION::ClimateCond::CC_ENERGY_SOURCE] == nullptr)
			Exceptions::missingCC(FUNC_ID, HYGRION::ClimateCond::CC_ENERGY_SOURCE, fc);

		// A condition can be assigned to several elements; once its index is set, the others skip
		// the search.
		if (fc->m_sensorOutputReference.empty() || fc->m_sensorOutputIndex != -1)
			continue;
		// a ramp without its limit would switch the source off at 0 K
		if (fc->m_para[HYGRION::FieldCond::P_LIMIT_T].name.empty())
			throw KOR::Exception(KOR::FormatString("Missing parameter '%1' from FC EnergySource '%2' with a sensor.")
								 .arg(HYGRION::KeywordList::Keyword("FieldCond::para_t", HYGRION::FieldCond::P_LIMIT_T))
								 .arg(fc->m_name), FUNC_ID);
		const int index = SensorOutput::find(fc->m_sensorOutputReference, "energy source", FUNC_ID);
		// The element holds a pointer to const, so the write goes through the project's list. The
		// subtraction gives the position only because the pointer refers to an entry of that same
		// list.
		fieldConds[static_cast<std::size_t>(fc - fieldConds.data())].m_sensorOutputIndex = index;
	}
}


void ModuleSourceEnergy::calculateModelData() {
	ModelImpl & model = *ModelImpl::m_self;
	for (HYGRION::FieldCond & fc : model.m_project.m_conditions.m_fcList) {
		// Conditions without a sensor, or whose sensor was not looked up because no element uses
		// them, have nothing to evaluate.
		if (fc.m_type != HYGRION::FieldCond::FC_ENERGY_SOURCE || fc.m_sensorOutputReference.empty()
			|| fc.m_sensorOutputIndex < 0)
		{
			continue;
		}
		double value;
		// a failed output evaluation keeps the previous value
		if (SensorOutput::value(fc.m_sensorOutputIndex, value))
			fc.m_sensorValue = value;
	}
}


double ModuleSourceEnergy::sensorRamp(double c, double Ts, double TL, double dT) {
	// The sign of c selects the direction. For heating with TL = 293 K and dT = 2 K, the full c
	// applies up to 291 K, scale receives 0.5 at 292 K, and above 293 K the result is 0. Cooling
	// mirrors this above TL. A dT of zero or less turns the ramp into a plain switch at TL, and
	// avoids the division.
	if (c >= 0) {
		// heating: full up to TL - dT, nothing above TL
		if (Ts > TL)
			return 0;
		if (dT <= 0 || Ts <= TL - dT)
			return c;
		return c * KOR::scale((TL - Ts) / dT);
	}
	// cooling: nothing below TL, full from TL + dT
	if (Ts < TL)
		return 0;
	if (dT <= 0 || Ts >= TL + dT)
		return c;
	return c * KOR::scale((Ts - TL) / dT);
}


void ModuleSourceEnergy::updateSources(unsigned int element) {
	const char * const FUNC_ID = "[ModuleSourceEnergy::updateSources]";
	ModelImpl & model = *ModelImpl::m_self;
	const HYGRION::FieldCond * fc = activeParametrization(model.m_elements[element],
														  HYGRION::FieldCond::FC_ENERGY_SOURCE);
	if (fc == nullptr)
		return;

	double c;
	if (fc->m_flag[HYGRION::FieldCond::F_USE_SOURCE].isEnabled()) {
		const HYGRION::ClimateCond * power = fc->m_climateConds[HYGRION::ClimateCond::CC_POWER];
		if (power == nullptr)
			throw KOR::Exception(KOR::FormatString("Could not find climate condition with type '%1' in energy source "
												   "model '%2'!").arg("Power").arg(fc->m_name), FUNC_ID);
		// Total power spread over the volume of the condition: 500 W over 0.01 m3 gives 50000
		// W/m3.
		c = power->m_currentValue / fc->m_volume;
	}
	else {
		const HYGRION::ClimateCond * density = fc->m_climateConds[HYGRION::ClimateCond::CC_ENERGY_SOURCE];
		if (density == nullptr)
			throw KOR::Exception(KOR::FormatString("Could not find climate condition with type '%1' in energy source "
												   "model '%2'!").arg("EnergySource").arg(fc->m_name), FUNC_ID);
		c = density->m_currentValue;
	}

	if (!fc->m_sensorOutputReference.empty())
		c = sensorRamp(c, fc->m_sensorValue, fc->m_para[HYGRION::FieldCond::P_LIMIT_T].value,
					   fc->m_para[HYGRION::FieldCond::P_LIMIT_DELTA_T].value);
	// Reached only with an active condition; in other elements the slot keeps what it held.
	model.m_elementSourceQuantities[element][m_sourceIndex] = c;
}

} // namespace HYGRION_MODEL
