/*
 * Combines the direction-dependent heat and moisture balance with air permeabilities along x, y
 * and z. The equations, divergences, outputs and step handling come from the heat and moisture
 * base, and the air bases add quantities, indices and initial conditions. A state update runs that
 * base first, restores the gas pressure of the air solver and then writes three permeabilities for
 * the new liquid content.
 */
#include "HM_ModuleBEHeatAirMoistureAnisotropic.h"

#include <KOR_Exception.h>
#include <KOR_FormatString.h>

#include <HYGRION_Element.h>

#include <MM_Material.h>

#include "HM_AnisotropicHelper.h"
#include "HM_ModelImpl.h"
#include "HM_Quantities.h"

namespace HYGRION_MODEL {

void ModuleBEHeatAirMoistureAnisotropic::computedQuantities(std::set<ModelQuantity> & quantities) const {
	ModuleBEHeatMoistureAnisotropic::computedQuantities(quantities);
	ModuleBEAir::computedQuantities(quantities);
	// The y and z permeabilities are registered here on top of those of the plain air base. They
	// must be in the set, since the anisotropic air base resolves the indices used for them in
	// updateStates().
	quantities.insert(ModelQuantity(KOR::Quantity::STATE, QUANTITIES::State::AirPermeability_Y, BET_NONE));
	quantities.insert(ModelQuantity(KOR::Quantity::STATE, QUANTITIES::State::AirPermeability_Z, BET_NONE));
}


void ModuleBEHeatAirMoistureAnisotropic::resolveQuantityIndices() {
	ModuleBEHeatMoistureAnisotropic::resolveQuantityIndices();
	ModuleBEAirAnisotropic::resolveQuantityIndices();
}


void ModuleBEHeatAirMoistureAnisotropic::equationTypes(BalanceEquationTypes * types) const {
	ModuleBEHeatMoistureAnisotropic::equationTypes(types);
}


void ModuleBEHeatAirMoistureAnisotropic::setInitialConditions(unsigned int element, double * y) {
	try {
		ModuleBEHeatMoistureAnisotropic::setInitialConditions(element, y);
		ModuleBEAir::setInitialConditions(element, y);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatString("Error computing initial conditions in element #%1.").arg(element),
							 "[ModuleBEHeatAirMoistureAnisotropic::setInitialConditions]");
	}
}


int ModuleBEHeatAirMoistureAnisotropic::updateStates(unsigned int element, const double * y) {
	// the heat and moisture balances estimate a gas pressure; with an air balance the state is
	// the air solver's field
	std::vector<double> & states = ModelImpl::m_self->m_elementStateQuantities[element];
	// Saved before the base update so that the pressure field survives it; the slot is put back
	// even when the update reports an error.
	const double p = states[ModuleBEAir::m_gasPressureIndex];
	const int result = ModuleBEHeatMoistureAnisotropic::updateStates(element, y);
	states[ModuleBEAir::m_gasPressureIndex] = p;
	if (result != 0)
		return result;
	const HYGRION::Element & el = ModelImpl::m_self->m_elements[element];
	const MM::Material & material = *el.m_material;
	// Read after the base update, so the permeabilities belong to the liquid content of this y and
	// not to that of the previous call.
	const double thetal = states[m_liquidContentIndex];
	// Airtight materials get zero in all three directions without an evaluation of the
	// permeability function. All three slots are written in both branches, so no direction keeps a
	// value from an earlier update.
	if (material.m_identification.m_flags & MM::MaterialIdentification::AIR_TIGHT) {
		states[m_airPermeabilityIndex] = 0;
		states[m_airPermeabilityYIndex] = 0;
		states[m_airPermeabilityZIndex] = 0;
	}
	else {
		double kg[3];
		anisotropicKgThetal(material, el, thetal, kg);
		// The slot without a direction suffix holds the x component; the y and z components have
		// slots of their own.
		states[m_airPermeabilityIndex] = kg[0];
		states[m_airPermeabilityYIndex] = kg[1];
		states[m_airPermeabilityZIndex] = kg[2];
	}
	return 0;
}


void ModuleBEHeatAirMoistureAnisotropic::checkParameters() const {
	ModuleBEHeatMoistureAnisotropic::checkParameters();
}


void ModuleBEHeatAirMoistureAnisotropic::updateOutputQuantities(unsigned int element) {
	ModuleBEHeatMoistureAnisotropic::updateOutputQuantities(element);
}


bool ModuleBEHeatAirMoistureAnisotropic::needStepCompleted(double t) const {
	return ModuleBEHeatMoistureAnisotropic::needStepCompleted(t);
}


void ModuleBEHeatAirMoistureAnisotropic::stepCompleted(double t) {
	ModuleBEHeatMoistureAnisotropic::stepCompleted(t);
}


void ModuleBEHeatAirMoistureAnisotropic::updateDivergences(unsigned int element, double * ydot,
										STEPRA::ModelInterfaceADI::FluxDirection direction)
{
	ModuleBEHeatMoistureAnisotropic::updateDivergences(element, ydot, direction);
}

} // namespace HYGRION_MODEL
