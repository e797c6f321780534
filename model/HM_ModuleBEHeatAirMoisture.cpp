/*
 * Combines the coupled heat and moisture balance with the air flow. The heat and moisture base
 * supplies the equations, divergences, outputs and step handling, while the air base adds its
 * quantities, indices and initial conditions. The state update runs the base update first, puts
 * the gas pressure of the air solver back and then derives the air permeability from the new
 * liquid content.
 */
#include "HM_ModuleBEHeatAirMoisture.h"

#include <KOR_Exception.h>
#include <KOR_FormatString.h>

#include "HM_ModelImpl.h"

namespace HYGRION_MODEL {

void ModuleBEHeatAirMoisture::computedQuantities(std::set<ModelQuantity> & quantities) const {
	ModuleBEHeatMoisture::computedQuantities(quantities);
	ModuleBEAir::computedQuantities(quantities);
}


void ModuleBEHeatAirMoisture::resolveQuantityIndices() {
	ModuleBEHeatMoisture::resolveQuantityIndices();
	ModuleBEAir::resolveQuantityIndices();
}


void ModuleBEHeatAirMoisture::equationTypes(BalanceEquationTypes * types) const {
	ModuleBEHeatMoisture::equationTypes(types);
}


void ModuleBEHeatAirMoisture::setInitialConditions(unsigned int element, double * y) {
	try {
		ModuleBEHeatMoisture::setInitialConditions(element, y);
		ModuleBEAir::setInitialConditions(element, y);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatString("Error computing initial conditions in element #%1.").arg(element),
							 "[ModuleBEHeatAirMoisture::setInitialConditions]");
	}
}


int ModuleBEHeatAirMoisture::updateStatesWithoutTransport(unsigned int element, const double * y) {
	// The reduced update of the base would leave its own gas pressure estimate in the states and
	// would not refresh the air permeability, so the full update runs instead.
	return updateStates(element, y);
}


int ModuleBEHeatAirMoisture::updateStates(unsigned int element, const double * y) {
	// the heat and moisture balances estimate a gas pressure; with an air balance the state is
	// the air solver's field
	std::vector<double> & states = ModelImpl::m_self->m_elementStateQuantities[element];
	// Must be read before the base update, which overwrites this slot with a value derived from
	// temperature and vapour pressure.
	const double p = states[ModuleBEAir::m_gasPressureIndex];
	const int result = ModuleBEHeatMoisture::updateStates(element, y);
	// Restored ahead of the result test, so that neither return path leaves the estimate behind.
	states[ModuleBEAir::m_gasPressureIndex] = p;
	if (result != 0)
		return result;
	// Must follow the base update, which writes the liquid content read here.
	writeAirPermeability(element, states[m_liquidContentIndex]);
	return 0;
}


void ModuleBEHeatAirMoisture::checkParameters() const {
	ModuleBEHeatMoisture::checkParameters();
}


void ModuleBEHeatAirMoisture::updateOutputQuantities(unsigned int element) {
	ModuleBEHeatMoisture::updateOutputQuantities(element);
}


bool ModuleBEHeatAirMoisture::needStepCompleted(double t) const {
	return ModuleBEHeatMoisture::needStepCompleted(t);
}


void ModuleBEHeatAirMoisture::stepCompleted(double t) {
	ModuleBEHeatMoisture::stepCompleted(t);
}


void ModuleBEHeatAirMoisture::updateDivergences(unsigned int element, double * ydot,
										STEPRA::ModelInterfaceADI::FluxDirection direction)
{
	ModuleBEHeatMoisture::updateDivergences(element, ydot, direction);
}

} // namespace HYGRION_MODEL
