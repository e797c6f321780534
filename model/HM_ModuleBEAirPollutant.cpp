/*
 * Joins the pollutant balance and the air part into one module by forwarding to the two bases.
 * Both are called for quantities, slots and initial conditions, while everything that belongs to
 * the time integration goes to the pollutant base alone, as the air part has no equation. The two
 * meet in the state array: this module writes the permeability and temperature there that the
 * air-flow solver works with.
 */
#include "HM_ModuleBEAirPollutant.h"

#include <KOR_Exception.h>
#include <KOR_FormatString.h>

#include "HM_ModelImpl.h"
#include "HM_ModuleBEMoisture.h"
#include "HM_ModuleHelpers.h"
#include "HM_Quantities.h"

namespace HYGRION_MODEL {

void ModuleBEAirPollutant::checkParameters() const {
	// the air-flow solver reads the temperature state, which is the isothermal reference temperature
	ModuleBEMoisture::checkIsothermalTRef("[ModuleBEAirPollutant::checkParameters]");
}


void ModuleBEAirPollutant::prepareCalculations(unsigned int element) {
	ModuleBEPollutant::prepareCalculations(element);
}


void ModuleBEAirPollutant::computedQuantities(std::set<ModelQuantity> & quantities) const {
	ModuleBEPollutant::computedQuantities(quantities);
	ModuleBEAir::computedQuantities(quantities);
	// No heat balance provides the temperature here, yet ModuleBEAir::updatePressureField() looks
	// its slot up by name, so this module has to offer it.
	quantities.insert(ModelQuantity(KOR::Quantity::STATE, QUANTITIES::State::Temperature, BET_NONE));
}


void ModuleBEAirPollutant::resolveQuantityIndices() {
	ModuleBEPollutant::resolveQuantityIndices();
	ModuleBEAir::resolveQuantityIndices();
	m_temperatureIndex = ModelImpl::m_self->resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE,
																			   QUANTITIES::State::Temperature));
}


void ModuleBEAirPollutant::equationTypes(BalanceEquationTypes * types) const {
	ModuleBEPollutant::equationTypes(types);
}


void ModuleBEAirPollutant::setInitialConditions(unsigned int element, double * y) {
	try {
		ModuleBEPollutant::setInitialConditions(element, y);
		ModuleBEAir::setInitialConditions(element, y);
		// This and the temperature have to be in place before the first updatePressureField(),
		// whose solver is given both slots.
		writeAirPermeability(element, 0);
		ModelImpl::m_self->m_elementStateQuantities[element][m_temperatureIndex] = helpers::isothermalTRef();
	}
	catch (KOR::Exception & ex) {
		// Only KOR::Exception is caught and extended; other exceptions pass through unchanged.
		throw KOR::Exception(ex, KOR::FormatString("Error computing initial conditions in element #%1.").arg(element),
							 "[ModuleBEAirPollutant::setInitialConditions]");
	}
}


int ModuleBEAirPollutant::updateStates(unsigned int element, const double * y) {
	// permeability and temperature keep their initial values
	return ModuleBEPollutant::updateStates(element, y);
}


void ModuleBEAirPollutant::updateOutputQuantities(unsigned int element) {
	ModuleBEPollutant::updateOutputQuantities(element);
}


bool ModuleBEAirPollutant::needStepCompleted(double t) const {
	return ModuleBEPollutant::needStepCompleted(t);
}


void ModuleBEAirPollutant::stepCompleted(double t) {
	ModuleBEPollutant::stepCompleted(t);
}


void ModuleBEAirPollutant::updateDivergences(unsigned int element, double * ydot,
											 STEPRA::ModelInterfaceADI::FluxDirection direction)
{
	// ydot holds pollutant equations only, so the air part has nothing to add.
	ModuleBEPollutant::updateDivergences(element, ydot, direction);
}

} // namespace HYGRION_MODEL
