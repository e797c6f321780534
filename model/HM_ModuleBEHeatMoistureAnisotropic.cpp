/*
 * Balances energy and moisture for elements whose transport and expansion differ by direction,
 * extending the anisotropic moisture balance with heat. setInitialConditions() turns the starting
 * temperature and moisture into the two balance values in y. updateStates() goes the other way,
 * from y to temperature, moisture states and directional coefficients, which it stores in the
 * element's row of the model's state table. updateOutputQuantities() reads its temperature from
 * that row, so it must run after updateStates(). Both address the row through indices that
 * resolveQuantityIndices() has to fill first.
 */
#include "HM_ModuleBEHeatMoistureAnisotropic.h"

#include <cmath>

#include <KOR_Constants.h>
#include <KOR_MultiSpline.h>
#include <KOR_MessageHandler.h>

#include <HYGRION_Element.h>
#include <HYGRION_Side.h>

#include <MM_Material.h>

#include "HM_AnisotropicHelper.h"
#include "HM_ModelImpl.h"
#include "HM_ModuleBEHeatMoisture.h"
#include "HM_ModuleHelpers.h"
#include "HM_Quantities.h"

namespace HYGRION_MODEL {

using namespace helpers;

namespace {

// Ties a quantity name to the index member that receives its position, by pointer to member, so
// one loop can fill all the members.
struct StateSlot {
	const char *									m_name;
	unsigned int ModuleBEHeatMoistureAnisotropic::*	m_index;
};

// Read by both computedQuantities() and resolveQuantityIndices(), so a quantity added here is
// announced and resolved together. The order of rows does not matter. The conductivity without a
// suffix holds the X direction.
const StateSlot HEAT_SLOTS[] = {
	{ QUANTITIES::State::Temperature, &ModuleBEHeatMoistureAnisotropic::m_temperatureIndex },
	{ QUANTITIES::State::EnergyDensity, &ModuleBEHeatMoistureAnisotropic::m_energyDensityIndex },
	{ QUANTITIES::State::ThermalConductivity, &ModuleBEHeatMoistureAnisotropic::m_thermalConductivityIndex },
	{ QUANTITIES::State::ThermalConductivity_Y, &ModuleBEHeatMoistureAnisotropic::m_thermalConductivityYIndex },
	{ QUANTITIES::State::ThermalConductivity_Z, &ModuleBEHeatMoistureAnisotropic::m_thermalConductivityZIndex },
	{ QUANTITIES::State::TotalExpansion, &ModuleBEHeatMoistureAnisotropic::m_totalExpansionIndex },
	{ QUANTITIES::State::ThermalExpansion, &ModuleBEHeatMoistureAnisotropic::m_thermalExpansionIndex },
	{ QUANTITIES::State::TotalExpansion_X, &ModuleBEHeatMoistureAnisotropic::m_totalExpansionXIndex },
	{ QUANTITIES::State::ThermalExpansion_X, &ModuleBEHeatMoistureAnisotropic::m_thermalExpansionXIndex },
	{ QUANTITIES::State::TotalExpansion_Y, &ModuleBEHeatMoistureAnisotropic::m_totalExpansionYIndex },
	{ QUANTITIES::State::ThermalExpansion_Y, &ModuleBEHeatMoistureAnisotropic::m_thermalExpansionYIndex },
	{ QUANTITIES::State::TotalExpansion_Z, &ModuleBEHeatMoistureAnisotropic::m_totalExpansionZIndex },
	{ QUANTITIES::State::ThermalExpansion_Z, &ModuleBEHeatMoistureAnisotropic::m_thermalExpansionZIndex }
};

// Heat capacity of the dry material per volume: 2000 kg/m3 times 850 J/(kg K) gives 1.7e6 J/(m3
// K).
double rhoC(const MM::Material & material) {
	return material.m_paraStorage[MM::Material::RHO].value * material.m_paraStorage[MM::Material::CE].value;
}

} // namespace


// The two flags lead only to a warning, not to an exception here, and the setup goes on without
// these models.
void ModuleBEHeatMoistureAnisotropic::checkParameters() const {
	ModuleBEMoistureAnisotropic::checkParameters();
	// the frost and buoyancy models are not part of this module: say so instead of ignoring them silently
	if (simulationFlag(HYGRION::Init::SF_USE_ICE) || simulationFlag(HYGRION::Init::SF_USE_BOUYANCY_LIQUID))
		KOR::KOR_Message("Ice model and liquid buoyancy are not supported by the anisotropic heat and moisture balance; "
						 "the flags UseIce and UseBouyancyLiquid are ignored.", KOR::MSG_WARNING,
						 "[ModuleBEHeatMoistureAnisotropic::checkParameters]", 1);
}


void ModuleBEHeatMoistureAnisotropic::computedQuantities(std::set<ModelQuantity> & quantities) const {
	ModuleBEMoistureAnisotropic::computedQuantities(quantities);
	for (const StateSlot & s : HEAT_SLOTS)
		quantities.insert(ModelQuantity(KOR::Quantity::STATE, s.m_name, BET_NONE));
}


void ModuleBEHeatMoistureAnisotropic::resolveQuantityIndices() {
	ModuleBEMoistureAnisotropic::resolveQuantityIndices();
	const ModelImpl & model = *ModelImpl::m_self;
	for (const StateSlot & s : HEAT_SLOTS)
		this->*(s.m_index) = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE, s.m_name));
}


// The order is that of y in setInitialConditions() and updateStates(): energy density at 0,
// moisture mass density at 1.
void ModuleBEHeatMoistureAnisotropic::equationTypes(BalanceEquationTypes * types) const {
	types[0] = BET_HEAT;
	types[1] = BET_MOISTURE;
}


// Energy counts from 0 K and takes all moisture as liquid water, even below freezing. This is the
// inverse of the temperature calculation in updateStates(): a dry material with 1.7e6 J/(m3 K) at
// 293.15 K starts with about 4.98e8 J/m3, and dividing by the same capacity returns 293.15 K.
void ModuleBEHeatMoistureAnisotropic::setInitialConditions(unsigned int element, double * y) {
	const HYGRION::Element & e = ModelImpl::m_self->m_elements[element];
	const double T0 = findInitialCond(e, HYGRION::InitialCond::IC_TEMPERATURE, true)->m_value.value;
	const double mw0 = computeInitialMoistureMassDensity(e, T0);
	y[0] = (KOR::C_WATER * mw0 + rhoC(*e.m_material)) * T0;
	y[1] = mw0;
}


int ModuleBEHeatMoistureAnisotropic::updateStates(unsigned int element, const double * y) {
	const ModelImpl & model = *ModelImpl::m_self;
	const HYGRION::Element & e = model.m_elements[element];
	const MM::Material & material = *e.m_material;
	std::vector<double> & states = ModelImpl::m_self->m_elementStateQuantities[element];
	const bool limited = simulationFlag(HYGRION::Init::SF_PREVENT_OVERFILLING);

	double E = y[0];
	double mw = y[1];
	double thetaL, thetaMax;
	// A non-zero result leaves before the first write to states, so the element keeps its previous
	// values.
	const int result = updateThetal(material, mw, thetaL, thetaMax, limited);
	if (result != 0)
		return result;
	double T;
	// Needs the moisture first, because water adds to the heat capacity. E is corrected along with
	// a clipped T: dry material with 1.7e6 J/(m3 K) and E = 1.7e8 would be at 100 K, is raised to
	// 150 K and gets E = 2.55e8. The correction reaches the stored state but not y, which is
	// const.
	ModuleBEHeatMoisture::updateTemperature(material, mw, E, T,
											simulationFlag(HYGRION::Init::SF_USE_UPPER_TEMPERATURE_LIMIT));
	double rh, pv, pc;
	// Unlike rh, pv and pc, which go into the call unset, pl goes in with the pressure stored for
	// this element.
	double pl = states[m_liquidPressureIndex];
	// without the limit the liquid pressure of the saturation line near saturation (with it the
	// transport is taken at the liquid content, less than the moisture the line would follow: the
	// potential would jump where the line starts)
	updateDerivedMoistureStates(material, mw, T, rh, pl, pv, pc, !limited);
	const double rhoV = pv / (KOR::R_VAPOR * T);
	const double vapour = rhoV * (1 - thetaL);
	// Taken as the remainder, so that vapour and liquid always add up to mw: with mw = 100 and
	// vapour = 0.007 kg/m3, liquid is 99.993.
	const double liquid = mw - vapour;

	states[m_energyDensityIndex] = E;
	states[m_temperatureIndex] = T;
	states[m_moistureMassDensityIndex] = mw;
	states[m_relativeHumidityIndex] = rh;
	states[m_capillaryPressureIndex] = pc;
	states[m_liquidPressureIndex] = pl;
	states[m_vaporPressureIndex] = pv;
	states[m_vaporMassDensityIndex] = vapour;
	states[m_intrinsicVaporMassDensityIndex] = rhoV;
	states[m_liquidMassDensityIndex] = liquid;
	states[m_liquidContentIndex] = liquid / KOR::RHO_W;
	// No buoyancy part is added in this module, so the total equals the liquid pressure.
	states[m_totalLiquidPressureIndex] = pl;

	// without the limit the moisture transport at the water content that the liquid pressure and
	// its saturation line follow, as in the isotropic balance
	updateDirectionalCoefficients(element, limited ? liquid / KOR::RHO_W : thetaL, !limited);

	double lambda[3];
	// Uses thetaL whether or not the limit is on, unlike the moisture coefficients above, and the
	// temperature after clipping.
	anisotropicLambdaThetal(material, e, thetaL, T, 0, lambda);
	states[m_thermalConductivityIndex] = lambda[0];
	states[m_thermalConductivityYIndex] = lambda[1];
	states[m_thermalConductivityZIndex] = lambda[2];
	return 0;
}


// The base class goes first; the sums at the end read hygric expansions that this method does not
// set itself.
void ModuleBEHeatMoistureAnisotropic::updateOutputQuantities(unsigned int element) {
	ModuleBEMoistureAnisotropic::updateOutputQuantities(element);
	const ModelImpl & model = *ModelImpl::m_self;
	const HYGRION::Element & e = model.m_elements[element];
	std::vector<double> & states = ModelImpl::m_self->m_elementStateQuantities[element];
	// Zeroed up front so that an element without material, or with a negligible mean coefficient,
	// does not keep old values; its total is then the hygric expansion alone.
	states[m_thermalExpansionIndex] = 0;
	states[m_thermalExpansionXIndex] = 0;
	states[m_thermalExpansionYIndex] = 0;
	states[m_thermalExpansionZIndex] = 0;
	if (e.m_material != nullptr) {
		const MM::Material & material = *e.m_material;
		const double ax = anisotropicThermalExpansion(material, e, HYGRION::Side::X);
		const double ay = anisotropicThermalExpansion(material, e, HYGRION::Side::Y);
		const double az = anisotropicThermalExpansion(material, e, HYGRION::Side::Z);
		const double mean = (ax + ay + az) / 3;
		if (std::fabs(mean) > KOR::NEAR_ZERO) {
			const KOR::Parameter & tRefPara = model.m_project.m_outputs.m_para[HYGRION::Outputs::P_THERMAL_EXPANSION_TREF];
			// Expansion counts from the reference temperature of the outputs, or from T_DEFAULT
			// when that parameter has no name. Below the reference dT is negative and a positive
			// coefficient gives shrinkage.
			const double dT = states[m_temperatureIndex] - (tRefPara.name.empty() ? KOR::T_DEFAULT : tRefPara.value);
			// The overall value uses mean edge length and mean coefficient, the others their own
			// edge. With edges 0.1, 0.2 and 0.3, 1e-5 per K in all directions and dT = 20 K, it is
			// 4e-5, against 2e-5, 4e-5 and 6e-5 for X, Y and Z.
			states[m_thermalExpansionIndex] = (e.m_dx + e.m_dy + e.m_dz) / 3 * mean * dT;
			states[m_thermalExpansionXIndex] = ax * dT * e.m_dx;
			states[m_thermalExpansionYIndex] = ay * dT * e.m_dy;
			states[m_thermalExpansionZIndex] = az * dT * e.m_dz;
		}
	}
	states[m_totalExpansionIndex] = states[m_hygricExpansionIndex] + states[m_thermalExpansionIndex];
	states[m_totalExpansionXIndex] = states[m_hygricExpansionXIndex] + states[m_thermalExpansionXIndex];
	states[m_totalExpansionYIndex] = states[m_hygricExpansionYIndex] + states[m_thermalExpansionYIndex];
	states[m_totalExpansionZIndex] = states[m_hygricExpansionZIndex] + states[m_thermalExpansionZIndex];
}

} // namespace HYGRION_MODEL
