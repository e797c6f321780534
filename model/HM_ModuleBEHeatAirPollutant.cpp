/*
 * Combines the heat and pollutant balances with the air flow. The pollutant base supplies
 * preparation, equations, divergences, outputs and step handling, and the air base adds its
 * quantities, indices and initial conditions. After a successful heat and pollutant update the air
 * permeability is written for the dry material.
 */
#include "HM_ModuleBEHeatAirPollutant.h"

#include <KOR_Exception.h>
#include <KOR_FormatString.h>

namespace HYGRION_MODEL {

void ModuleBEHeatAirPollutant::prepareCalculations(unsigned int element) {
	ModuleBEHeatPollutant::prepareCalculations(element);
}


void ModuleBEHeatAirPollutant::computedQuantities(std::set<ModelQuantity> & quantities) const {
	ModuleBEHeatPollutant::computedQuantities(quantities);
	ModuleBEAir::computedQuantities(quantities);
}


void ModuleBEHeatAirPollutant::resolveQuantityIndices() {
	ModuleBEHeatPollutant::resolveQuantityIndices();
	ModuleBEAir::resolveQuantityIndices();
}


void ModuleBEHeatAirPollutant::equationTypes(BalanceEquationTypes * types) const {
	ModuleBEHeatPollutant::equationTypes(types);
}


void ModuleBEHeatAirPollutant::setInitialConditions(unsigned int element, double * y) {
	try {
		// The shared helper fills the entries of y for heat and pollutant before the air base
		// runs. An exception from either call leaves with the element number added.
		initialHeatAndPollutant(element, y);
		ModuleBEAir::setInitialConditions(element, y);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatString("Error computing initial conditions in element #%1.").arg(element),
							 "[ModuleBEHeatAirPollutant::setInitialConditions]");
	}
}


int ModuleBEHeatAirPollutant::updateStates(unsigned int element, const double * y) {
	// A nonzero result goes back to the caller unchanged, and the air permeability then keeps its
	// previous value.
	const int result = updateHeatAndPollutant(element, y);
	if (result != 0)
		return result;
	// There is no moisture equation in this combination, hence the fixed liquid content of 0.
	writeAirPermeability(element, 0);
	return 0;
}


void ModuleBEHeatAirPollutant::updateOutputQuantities(unsigned int element) {
	ModuleBEHeatPollutant::updateOutputQuantities(element);
}


bool ModuleBEHeatAirPollutant::needStepCompleted(double t) const {
	return ModuleBEHeatPollutant::needStepCompleted(t);
}


void ModuleBEHeatAirPollutant::stepCompleted(double t) {
	ModuleBEHeatPollutant::stepCompleted(t);
}


void ModuleBEHeatAirPollutant::updateDivergences(unsigned int element, double * ydot,
												 STEPRA::ModelInterfaceADI::FluxDirection direction)
{
	ModuleBEHeatPollutant::updateDivergences(element, ydot, direction);
}

} // namespace HYGRION_MODEL
