/*
 * Joins the heat and the pollutant balance in one vector of three entries per element, with the
 * energy first and the two VOC densities behind it. The set-up calls for quantities, slots and
 * equation types go to both bases, heat first. A state update also runs heat first, because the
 * VOC states need the temperature which that step has just stored. Output quantities, step
 * completion and divergences are passed to the heat base.
 */
#include "HM_ModuleBEHeatPollutant.h"

#include <KOR_Exception.h>
#include <KOR_FormatString.h>

#include "HM_ModelImpl.h"

namespace HYGRION_MODEL {

void ModuleBEHeatPollutant::prepareCalculations(unsigned int element) {
	ModuleBEPollutant::prepareCalculations(element);
}


void ModuleBEHeatPollutant::computedQuantities(std::set<ModelQuantity> & quantities) const {
	ModuleBEHeat::computedQuantities(quantities);
	ModuleBEPollutant::computedQuantities(quantities);
}


void ModuleBEHeatPollutant::resolveQuantityIndices() {
	ModuleBEHeat::resolveQuantityIndices();
	ModuleBEPollutant::resolveQuantityIndices();
}


void ModuleBEHeatPollutant::equationTypes(BalanceEquationTypes * types) const {
	ModuleBEHeat::equationTypes(types);
	// The offset of one leaves types[0] to the energy equation, so the caller's array needs room
	// for three entries.
	ModuleBEPollutant::equationTypes(types + 1);
}


void ModuleBEHeatPollutant::initialHeatAndPollutant(unsigned int element, double * y) {
	// the pollutant balance fills (or leaves) its own two entries behind the energy
	double voc[2] = { y[1], y[2] };
	// The pollutant base counts its entries from 0, so it works on a local copy that is then moved
	// back behind the energy entry.
	ModuleBEPollutant::setInitialConditions(element, voc);
	y[1] = voc[0];
	y[2] = voc[1];
	ModuleBEHeat::setInitialConditions(element, y);
}


void ModuleBEHeatPollutant::setInitialConditions(unsigned int element, double * y) {
	try {
		initialHeatAndPollutant(element, y);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatString("Error computing initial conditions in element #%1.").arg(element),
							 "[ModuleBEHeatPollutant::setInitialConditions]");
	}
}


int ModuleBEHeatPollutant::updateHeatAndPollutant(unsigned int element, const double * y) {
	const int result = ModuleBEHeat::updateStates(element, y);
	// A non-zero heat result ends the update before any VOC state is computed, as the stored
	// temperature may then not belong to y.
	if (result != 0)
		return result;
	const double T = ModelImpl::m_self->m_elementStateQuantities[element][ModuleBEHeat::m_temperatureIndex];
	return stateUpdateCalculation(element, y[1], y[2], T);
}


int ModuleBEHeatPollutant::updateStates(unsigned int element, const double * y) {
	return updateHeatAndPollutant(element, y);
}


void ModuleBEHeatPollutant::updateOutputQuantities(unsigned int element) {
	ModuleBEHeat::updateOutputQuantities(element);
}


bool ModuleBEHeatPollutant::needStepCompleted(double t) const {
	return ModuleBEHeat::needStepCompleted(t);
}


void ModuleBEHeatPollutant::stepCompleted(double t) {
	ModuleBEHeat::stepCompleted(t);
}


void ModuleBEHeatPollutant::updateDivergences(unsigned int element, double * ydot,
											  STEPRA::ModelInterfaceADI::FluxDirection direction)
{
	ModuleBEHeat::updateDivergences(element, ydot, direction);
}

} // namespace HYGRION_MODEL
