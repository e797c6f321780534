/*
 * Carries the energy density of each element as the unknown y[0] and converts it to temperature,
 * conductivity and thermal expansion. setInitialConditions() gets the starting energy from
 * initialEnergy() and picks the conductivity; updateStates() then turns each new energy back into
 * a temperature through updateTemperature(). Materials with a u(T) spline use it in both
 * directions, the others a constant heat capacity that initialEnergy() leaves in the element's
 * m_modelValue, so the initial conditions must be set before any state update. Moisture is not
 * balanced here and enters only through the initial condition.
 */
#include "HM_ModuleBEHeat.h"

#include <KOR_Constants.h>
#include <KOR_Exception.h>
#include <KOR_FormatString.h>

#include <HYGRION_Element.h>

#include <MM_Material.h>

#include "HM_ModelImpl.h"
#include "HM_ModuleBEMoisture.h"
#include "HM_Quantities.h"

namespace HYGRION_MODEL {

namespace {

const char * const SET_INITIAL_FUNC_ID = "[ModuleBEHeat::setInitialConditions]";

// resolveQuantityIndices() looks up a slot for each of these names, so the two lists have to be
// changed together.
const char * const HEAT_STATES[] = {
	QUANTITIES::State::Temperature, QUANTITIES::State::EnergyDensity, QUANTITIES::State::ThermalConductivity,
	QUANTITIES::State::ThermalExpansion, QUANTITIES::State::ThermalExpansion_X,
	QUANTITIES::State::ThermalExpansion_Y, QUANTITIES::State::ThermalExpansion_Z
};

unsigned int stateSlot(const char * name) {
	return ModelImpl::m_self->resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE, name));
}

} // namespace


void ModuleBEHeat::computedQuantities(std::set<ModelQuantity> & quantities) const {
	for (const char * name : HEAT_STATES)
		quantities.insert(ModelQuantity(KOR::Quantity::STATE, name, BET_NONE));
}


void ModuleBEHeat::resolveQuantityIndices() {
	m_temperatureIndex = stateSlot(QUANTITIES::State::Temperature);
	m_thermalConductivityIndex = stateSlot(QUANTITIES::State::ThermalConductivity);
	m_energyDensityIndex = stateSlot(QUANTITIES::State::EnergyDensity);
	m_thermalExpansionIndex = stateSlot(QUANTITIES::State::ThermalExpansion);
	m_thermalExpansionXIndex = stateSlot(QUANTITIES::State::ThermalExpansion_X);
	m_thermalExpansionYIndex = stateSlot(QUANTITIES::State::ThermalExpansion_Y);
	m_thermalExpansionZIndex = stateSlot(QUANTITIES::State::ThermalExpansion_Z);
}


void ModuleBEHeat::equationTypes(BalanceEquationTypes * types) const {
	types[0] = BET_HEAT;
}


// Returns its results in T0, rhoW0 and y[0]. Though const, it also stores the heat capacity in the
// element if the material has no u(T) spline.
void ModuleBEHeat::initialEnergy(unsigned int element, double & T0, double & rhoW0, double * y) const {
	ModelImpl & model = *ModelImpl::m_self;
	HYGRION::Element & e = model.m_elements[element];
	const MM::Material & material = *e.m_material;

	T0 = findInitialCond(e, HYGRION::InitialCond::IC_TEMPERATURE, true)->m_value.value;
	rhoW0 = 0;
	// With the dry and design conductivities rhoW0 stays 0, so water adds nothing to the heat
	// capacity either.
	if (model.m_project.m_init.m_lambdaSelection == HYGRION::Init::LS_LAMBDA_MOISTURE_DEPENDENT)
		rhoW0 = ModuleBEMoisture::computeInitialMoistureMassDensity(e, T0);

	// A spline takes precedence: density, specific heat and water then play no part in the energy,
	// and m_modelValue is not set.
	const KOR::LinearSpline & uT = material.m_thermalStorage.m_functions[MM::ThermalStorage::F_U_T];
	if (!uT.m_x.empty())
		y[0] = material.m_thermalStorage.u_T(T0);
	else {
		// Volumetric heat capacity of the dry material plus its water. With 1800 kg/m3, 850 J/kgK
		// and no water, C = 1530000 J/m3K, and at T0 = 293.15 K the energy is 448519500 J/m3,
		// counted from 0 K.
		const double C = material.m_paraStorage[MM::Material::RHO].value * material.m_paraStorage[MM::Material::CE].value
						 + rhoW0 * KOR::C_WATER;
		// updateTemperature() divides by this value; if it changed during the run, the same energy
		// would give another temperature.
		e.m_modelValue = C;
		y[0] = C * T0;
	}
}


void ModuleBEHeat::setInitialConditions(unsigned int element, double * y) {
	ModelImpl & model = *ModelImpl::m_self;
	const MM::Material & material = *model.m_elements[element].m_material;

	double T0, rhoW0;
	double lambda = 0;
	switch (model.m_project.m_init.m_lambdaSelection) {
		case HYGRION::Init::LS_LAMBDA_DRY :
			initialEnergy(element, T0, rhoW0, y);
			lambda = material.m_paraTransport[MM::Material::LAMBDA].value;
			break;
		case HYGRION::Init::LS_LAMBDA_DESIGN : {
			const KOR::Parameter & design = material.m_paraTransport[MM::Material::LAMBDA_DESIGN];
			// An empty name marks a parameter that was not given. The check comes before
			// initialEnergy(), so a missing value throws before y is written.
			if (design.name.empty())
				throw KOR::Exception(KOR::FormatString("Missing LAMBDA_DESIGN parameter in material '%1' [%2].")
									 .arg(ModelImpl::materialName(material)).arg(material.m_filename),
									 SET_INITIAL_FUNC_ID);
			initialEnergy(element, T0, rhoW0, y);
			lambda = design.value;
		} break;
		case HYGRION::Init::LS_LAMBDA_MOISTURE_DEPENDENT :
			initialEnergy(element, T0, rhoW0, y);
			// The conductivity function takes the content by volume, hence the division by the
			// water density: 50 kg/m3 become about 0.05 m3/m3.
			lambda = material.m_thermalTransport[MM::MD_U].lambda(rhoW0 / KOR::RHO_W, T0, 0);
			break;
		default :
			throw KOR::Exception("Invalid lambda model selection.", SET_INITIAL_FUNC_ID);
	}
	// Only the conductivity is stored here; temperature and energy density reach the states
	// through updateTemperature().
	model.m_elementStateQuantities[element][m_thermalConductivityIndex] = lambda;
}


double ModuleBEHeat::updateTemperature(unsigned int element, double u) const {
	ModelImpl & model = *ModelImpl::m_self;
	const HYGRION::Element & e = model.m_elements[element];
	const MM::Material & material = *e.m_material;
	// Inverse of the energy set in initialEnergy(): 448519500 J/m3 over 1530000 J/m3K gives 293.15
	// K again.
	const double T = material.m_thermalStorage.m_functions[MM::ThermalStorage::F_U_T].m_x.empty()
					 ? u / e.m_modelValue : material.m_thermalStorage.T_u(u);
	std::vector<double> & states = model.m_elementStateQuantities[element];
	states[m_energyDensityIndex] = u;
	states[m_temperatureIndex] = T;
	return T;
}


// True only if the moisture dependent conductivity is selected and the material's model has a
// temperature term. In all other cases updateStates() keeps the value from the initial conditions.
bool ModuleBEHeat::conductivityFollowsTemperature(const MM::Material & material) {
	if (ModelImpl::m_self->m_project.m_init.m_lambdaSelection != HYGRION::Init::LS_LAMBDA_MOISTURE_DEPENDENT)
		return false;
	const MM::ThermalTransport::LambdaModel kind = material.m_thermalTransport[MM::MD_U].m_lambdaModel;
	return kind == MM::ThermalTransport::LM_TEMPERATURE || kind == MM::ThermalTransport::LM_MOISTURE_TEMPERATURE;
}


int ModuleBEHeat::updateStates(unsigned int element, const double * y) {
	// The temperature comes first, since the conductivity below is evaluated at it.
	const double T = updateTemperature(element, y[0]);
	ModelImpl & model = *ModelImpl::m_self;
	const HYGRION::Element & e = model.m_elements[element];
	const MM::Material & material = *e.m_material;
	if (conductivityFollowsTemperature(material)) {
		// The water content is derived again from the initial moisture condition, now at the
		// current temperature. The heat capacity in m_modelValue keeps the content found at the
		// start.
		const double rhoW = ModuleBEMoisture::computeInitialMoistureMassDensity(e, T);
		model.m_elementStateQuantities[element][m_thermalConductivityIndex] =
			material.m_thermalTransport[MM::MD_U].lambda(rhoW / KOR::RHO_W, T, 0);
	}
	return 0;
}


// Writes changes of length, not strains: edge length times coefficient times temperature
// difference, negative below the reference temperature. The scalar state uses the mean of the
// three edges. The temperature state must be current.
void ModuleBEHeat::writeExpansion(unsigned int element, double alphaMean, double alphaX, double alphaY,
								  double alphaZ) const
{
	const ModelImpl & model = *ModelImpl::m_self;
	const HYGRION::Element & e = model.m_elements[element];
	std::vector<double> & states = ModelImpl::m_self->m_elementStateQuantities[element];
	const KOR::Parameter & tRefPara = model.m_project.m_outputs.m_para[HYGRION::Outputs::P_THERMAL_EXPANSION_TREF];
	const double tRef = tRefPara.name.empty() ? KOR::T_DEFAULT : tRefPara.value;
	const double dT = states[m_temperatureIndex] - tRef;
	states[m_thermalExpansionIndex] = (e.m_dx + e.m_dy + e.m_dz) / 3 * alphaMean * dT;
	// An edge of 0.1 m with a coefficient of 1e-5 1/K, 20 K above the reference, grows by 2e-5 m.
	states[m_thermalExpansionXIndex] = e.m_dx * alphaX * dT;
	states[m_thermalExpansionYIndex] = e.m_dy * alphaY * dT;
	states[m_thermalExpansionZIndex] = e.m_dz * alphaZ * dT;
}


void ModuleBEHeat::updateOutputQuantities(unsigned int element) {
	std::vector<double> & states = ModelImpl::m_self->m_elementStateQuantities[element];
	// Zeroed first, so that the early returns for an element without material or without ALPHA
	// leave 0 and no value of an earlier output.
	states[m_thermalExpansionIndex] = 0;
	states[m_thermalExpansionXIndex] = 0;
	states[m_thermalExpansionYIndex] = 0;
	states[m_thermalExpansionZIndex] = 0;
	const MM::Material * material = ModelImpl::m_self->m_elements[element].m_material;
	if (material == nullptr)
		return;
	const KOR::Parameter & alphaPara = material->m_paraMechanical[MM::Material::ALPHA];
	if (alphaPara.name.empty())
		return;
	// in the unit in which the material states it
	const double alpha = alphaPara.get_value(alphaPara.IO_unit);
	// The material has a single coefficient here, so it serves for the mean and for all three
	// directions.
	writeExpansion(element, alpha, alpha, alpha, alpha);
}

} // namespace HYGRION_MODEL
