/*
 * Heats elements at a power that one on/off controller sets from a sensor temperature.
 * prepareCalculations finds the sensor, stepCompleted turns its reading into m_heatingPower, and
 * updateSources only copies that value, so the power stays constant while a step is being
 * computed.
 */
#include "HM_ModuleSourceControlledHeating.h"

#include "HM_ModelImpl.h"
#include "HM_Quantities.h"
#include "HM_SensorOutput.h"

namespace HYGRION_MODEL {

ModuleSourceControlledHeating::ModuleSourceControlledHeating() :
	m_sensorOutputIndex(-1),
	m_lastSwitchTime(-1000),
	m_heatingPower(0)
{
}


void ModuleSourceControlledHeating::computedQuantities(std::set<ModelQuantity> & quantities) const {
	quantities.insert(ModelQuantity(KOR::Quantity::SOURCE, QUANTITIES::Source::ThermalLoad, BET_HEAT));
}


void ModuleSourceControlledHeating::resolveQuantityIndices() {
	m_sourceIndex = ModelImpl::m_self->resolveQuantityIndex(KOR::Quantity(KOR::Quantity::SOURCE,
																		  QUANTITIES::Source::ThermalLoad));
}


void ModuleSourceControlledHeating::prepareCalculations(unsigned int element) {
	if (activeParametrization(ModelImpl::m_self->m_elements[element], HYGRION::FieldCond::FC_ENERGY_SOURCE) == nullptr)
		return;
	// Cleared first, so that a search that throws leaves no index of an earlier preparation
	// behind.
	m_sensorOutputIndex = -1;
	m_sensorOutputIndex = SensorOutput::find("T_SensorSurface", "controlled heating source",
											 "[ModuleSourceControlledHeating::prepareCalculations]");
}


bool ModuleSourceControlledHeating::needStepCompleted(double t) const {
	return t - m_lastSwitchTime > MIN_SWITCH_INTERVAL;
}


void ModuleSourceControlledHeating::stepCompleted(double t) {
	if (t - m_lastSwitchTime < MIN_SWITCH_INTERVAL || m_sensorOutputIndex == -1)
		return;
	double Ts;
	if (!SensorOutput::value(m_sensorOutputIndex, Ts))
		return;
	// Between the two temperatures neither branch runs and the power is kept. The switch time
	// moves only on a real change: switched on at t = 100 s, a reading of 276.5 K at 120 s is
	// ignored, but at 131 s it switches off.
	if (Ts < SWITCH_ON_TEMPERATURE) {
		if (m_heatingPower == 0)
			m_lastSwitchTime = t;
		m_heatingPower = HEATING_POWER;
	}
	else if (Ts > SWITCH_OFF_TEMPERATURE) {
		if (m_heatingPower != 0)
			m_lastSwitchTime = t;
		m_heatingPower = 0;
	}
}


void ModuleSourceControlledHeating::updateSources(unsigned int element) {
	ModelImpl & model = *ModelImpl::m_self;
	if (activeParametrization(model.m_elements[element], HYGRION::FieldCond::FC_ENERGY_SOURCE) == nullptr)
		return;
	model.m_elementSourceQuantities[element][m_sourceIndex] = m_heatingPower;
}

} // namespace HYGRION_MODEL
