/*
 * Combines the heat balance with the air flow by calling the heat base and the air base in turn.
 * Setting up quantities, indices and initial conditions goes through both bases, heat first.
 * Equation types, outputs, step handling and divergences come from the heat base alone, so the air
 * flow adds no equation to the solution vector.
 */
#include "HM_ModuleBEHeatAir.h"

#include <KOR_Exception.h>
#include <KOR_FormatString.h>

namespace HYGRION_MODEL {

void ModuleBEHeatAir::computedQuantities(std::set<ModelQuantity> & quantities) const {
	ModuleBEHeat::computedQuantities(quantities);
	ModuleBEAir::computedQuantities(quantities);
}


void ModuleBEHeatAir::resolveQuantityIndices() {
	ModuleBEHeat::resolveQuantityIndices();
	ModuleBEAir::resolveQuantityIndices();
}


void ModuleBEHeatAir::equationTypes(BalanceEquationTypes * types) const {
	ModuleBEHeat::equationTypes(types);
}


void ModuleBEHeatAir::setInitialConditions(unsigned int element, double * y) {
	try {
		ModuleBEHeat::setInitialConditions(element, y);
		ModuleBEAir::setInitialConditions(element, y);
	}
	catch (KOR::Exception & ex) {
		// The inner exception is passed on as the cause, so the message gains the element number
		// without losing the original reason.
		throw KOR::Exception(ex, KOR::FormatString("Error computing initial conditions in element #%1.").arg(element),
							 "[ModuleBEHeatAir::setInitialConditions]");
	}
}


int ModuleBEHeatAir::updateStates(unsigned int element, const double * y) {
	const int result = ModuleBEHeat::updateStates(element, y);
	if (result != 0)
		return result;
	// Moisture is not balanced here, so the permeability is taken at a liquid content of 0, and
	// not at all after a failed heat update.
	writeAirPermeability(element, 0);
	return 0;
}


void ModuleBEHeatAir::updateOutputQuantities(unsigned int element) {
	ModuleBEHeat::updateOutputQuantities(element);
}


bool ModuleBEHeatAir::needStepCompleted(double t) const {
	return ModuleBEHeat::needStepCompleted(t);
}


void ModuleBEHeatAir::stepCompleted(double t) {
	ModuleBEHeat::stepCompleted(t);
}


void ModuleBEHeatAir::updateDivergences(unsigned int element, double * ydot,
										STEPRA::ModelInterfaceADI::FluxDirection direction)
{
	ModuleBEHeat::updateDivergences(element, ydot, direction);
}

} // namespace HYGRION_MODEL
