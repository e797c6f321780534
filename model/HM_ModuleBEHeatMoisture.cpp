/*
 * Solves for the states of an element that carries energy and moisture, given y[0] as energy
 * density and y[1] as moisture mass density. One routine, computeStates(), serves the full, the
 * transport-free and the basic update and stops at the stage its scope asks for. With the ice
 * model switched on, tables built while the quantity indices are resolved map energy and moisture
 * to temperature, and the moisture is split into ice and liquid. Output quantities such as
 * saturation degrees and expansions are derived later from the stored states.
 */
#include "HM_ModuleBEHeatMoisture.h"

#include <algorithm>
#include <cmath>

#include <omp.h>

#include <KOR_Constants.h>
#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_PhysicsFunctions.h>

#include <HYGRION_Element.h>

#include <MM_Material.h>

#include "HM_Constants.h"
#include "HM_ModelImpl.h"
#include "HM_ModuleHelpers.h"
#include "HM_Quantities.h"

namespace HYGRION_MODEL {

using namespace helpers;

namespace {

const char * const UPDATE_STATES_FUNC_ID = "[ModuleBEHeatMoisture::updateStates]";
const char * const ICE_INIT_FUNC_ID = "[ModuleBEHeatMoisture::iceModelInit]";

/*! Freezing point (K). */
const double T_FREEZE = 273.15;
/*! Number of moisture levels of the ice tables minus one. */
const unsigned int ICE_LEVELS = 400;

/*! The volumetric heat capacity of the dry material (J/m3K). */
double rhoC(const MM::Material & material) {
	return material.m_paraStorage[MM::Material::RHO].value * material.m_paraStorage[MM::Material::CE].value;
}

// Elements are updated by several threads, so only thread 0 writes the message. A failure met by
// another thread stays silent here and is reported through the return code alone.
void warnFromThreadZero(const char * text) {
	if (omp_get_thread_num() == 0 && verbosityAdmits(3))
		KOR::KOR_Message(text, KOR::MSG_WARNING, UPDATE_STATES_FUNC_ID, 3);
}

/*! The state quantities added to those of the moisture module, and their members. */
struct StateSlot {
	const char *							m_name;
	unsigned int ModuleBEHeatMoisture::*	m_index;
};

// One table drives both computedQuantities() and resolveQuantityIndices(), so an entry added here
// is registered and resolved together. The member pointer names the index to be filled.
const StateSlot EXPANSION_SLOTS[] = {
	{ QUANTITIES::State::TotalExpansion, &ModuleBEHeatMoisture::m_totalExpansionIndex },
	{ QUANTITIES::State::ThermalExpansion, &ModuleBEHeatMoisture::m_thermalExpansionIndex },
	{ QUANTITIES::State::TotalExpansion_X, &ModuleBEHeatMoisture::m_totalExpansionXIndex },
	{ QUANTITIES::State::ThermalExpansion_X, &ModuleBEHeatMoisture::m_thermalExpansionXIndex },
	{ QUANTITIES::State::TotalExpansion_Y, &ModuleBEHeatMoisture::m_totalExpansionYIndex },
	{ QUANTITIES::State::ThermalExpansion_Y, &ModuleBEHeatMoisture::m_thermalExpansionYIndex },
	{ QUANTITIES::State::TotalExpansion_Z, &ModuleBEHeatMoisture::m_totalExpansionZIndex },
	{ QUANTITIES::State::ThermalExpansion_Z, &ModuleBEHeatMoisture::m_thermalExpansionZIndex },
	{ QUANTITIES::State::GasPressure, &ModuleBEHeatMoisture::m_gasPressureIndex }
};

unsigned int resolveState(const char * name) {
	return ModelImpl::m_self->resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE, name));
}

} // namespace


void ModuleBEHeatMoisture::computedQuantities(std::set<ModelQuantity> & quantities) const {
	ModuleBEMoisture::computedQuantities(quantities);
	quantities.insert(ModelQuantity(KOR::Quantity::STATE, QUANTITIES::State::Temperature, BET_NONE));
	quantities.insert(ModelQuantity(KOR::Quantity::STATE, QUANTITIES::State::ThermalConductivity, BET_NONE));
	quantities.insert(ModelQuantity(KOR::Quantity::STATE, QUANTITIES::State::EnergyDensity, BET_NONE));
	// The ice quantities are registered under the same flag that makes iceModelInit() resolve
	// them; the two conditions have to stay alike.
	if (simulationFlag(HYGRION::Init::SF_USE_ICE)) {
		quantities.insert(ModelQuantity(KOR::Quantity::STATE, QUANTITIES::State::IceMassDensity, BET_NONE));
		quantities.insert(ModelQuantity(KOR::Quantity::STATE, QUANTITIES::State::IceVolumeRatio, BET_NONE));
	}
	for (const StateSlot & s : EXPANSION_SLOTS)
		quantities.insert(ModelQuantity(KOR::Quantity::STATE, s.m_name, BET_NONE));
}


void ModuleBEHeatMoisture::resolveQuantityIndices() {
	ModuleBEMoisture::resolveQuantityIndices();
	m_temperatureIndex = resolveState(QUANTITIES::State::Temperature);
	m_thermalConductivityIndex = resolveState(QUANTITIES::State::ThermalConductivity);
	m_energyDensityIndex = resolveState(QUANTITIES::State::EnergyDensity);
	if (simulationFlag(HYGRION::Init::SF_USE_ICE))
		iceModelInit();
	else {
		// Converted to unsigned, -1 becomes the largest value, which matches no real state index
		// in comparisons. The slots must therefore not be accessed unless the ice model is on.
		m_iceMassDensityIndex = static_cast<unsigned int>(-1);
		m_iceVolumeRatioIndex = static_cast<unsigned int>(-1);
		m_iceMappingFunctions.clear();
	}
	for (const StateSlot & s : EXPANSION_SLOTS)
		this->*(s.m_index) = resolveState(s.m_name);
}


void ModuleBEHeatMoisture::equationTypes(BalanceEquationTypes * types) const {
	// This order fixes the layout of y: energy density first, moisture mass density second, as the
	// initial conditions and the state updates expect.
	types[0] = BET_HEAT;
	types[1] = BET_MOISTURE;
}


void ModuleBEHeatMoisture::setInitialConditions(unsigned int element, double * y) {
	const HYGRION::Element & e = ModelImpl::m_self->m_elements[element];
	const double T0 = findInitialCond(e, HYGRION::InitialCond::IC_TEMPERATURE, true)->m_value.value;
	const double mw0 = computeInitialMoistureMassDensity(e, T0);
	const double c = rhoC(*e.m_material);
	// Below freezing with the ice model on, the whole initial moisture counts as ice, with the
	// heat capacity of ice and the freezing term subtracted. The other form is the inverse of
	// updateTemperature(): with a dry capacity of 1.5e6 J/m3K, 100 kg/m3 of water and 4180 J/kgK
	// for water, 293.15 K gives about 5.62e8 J/m3, and dividing by 1.918e6 leads back to 293.15 K.
	if (T0 < T_FREEZE && simulationFlag(HYGRION::Init::SF_USE_ICE))
		y[0] = (KOR::C_ICE * mw0 + c) * T0 - KOR::H_FREEZE * mw0;
	else
		y[0] = (KOR::C_WATER * mw0 + c) * T0;
	y[1] = mw0;
}


// Treats all moisture as liquid. E is changed along with T when a limit applies, so that the two
// stay consistent; the callers here pass a local copy, and y itself remains as the solver set it.
void ModuleBEHeatMoisture::updateTemperature(const MM::Material & material, double mw, double & E, double & T,
											 bool limitUpper)
{
	const double C = rhoC(material) + mw * KOR::C_WATER;
	T = E / C;
	// Lower bound for states the solver may try out. With C = 1.918e6 J/m3K, an energy of 1.918e8
	// J/m3 means 100 K and is replaced by 150 K and 2.877e8 J/m3.
	if (T < 150) {
		T = 150;
		E = 150 * C;
	}
	// The upper bound of 100 C needs the flag and a material that conducts vapour or liquid; other
	// materials may become hotter.
	if (limitUpper && (material.capabilities() & (MM::Material::CAP_VAPOR_DIFFUSION | MM::Material::CAP_LIQUID_TRANSPORT))
		&& T > 373.15)
	{
		T = 373.15;
		E = 373.15 * C;
	}
}


// Pressure of the liquid in equilibrium with ice, zero at the freezing point and negative below
// it. Taking 3.34e5 J/kg for the heat of fusion and about 2100 J/kgK for the difference in heat
// capacity, 10 K below freezing gives roughly -1.2e7 Pa. T must be positive because of the
// logarithm.
double ModuleBEHeatMoisture::iceEquilibriumLiquidPressure(double T) {
	return KOR::RHO_W * ((KOR::C_WATER - KOR::C_ICE) * (T * std::log(T / T_FREEZE) - (T - T_FREEZE))
						 + KOR::H_FREEZE_0C / T_FREEZE * (T - T_FREEZE));
}


// Moisture (kg/m3) that can stay liquid at T. Air holds none, a table given with the material
// takes precedence, and otherwise the retention function is evaluated at the ice equilibrium
// pressure.
double ModuleBEHeatMoisture::unfrozenMoisture(const MM::Material & material, double T) {
	if (isAir(material))
		return 0;
	const MM::MoistureStorage & storage = material.m_moistureStorage;
	if (storage.m_functions[MM::MoistureStorage::F_MWU_T].size() != 0)
		return storage.mwu_T(T);
	return KOR::RHO_W * storage.Thetal_pl(iceEquilibriumLiquidPressure(T), T);
}


int ModuleBEHeatMoisture::updateStates(unsigned int element, const double * y) {
	return computeStates(element, y, StateScope::All);
}


int ModuleBEHeatMoisture::updateStatesWithoutTransport(unsigned int element, const double * y) {
	return computeStates(element, y, StateScope::WithoutTransport);
}


int ModuleBEHeatMoisture::updateBasicStates(unsigned int element, const double * y) {
	// after every step for every element of the time-aggregated outputs: the short way for a
	// material without ice; the ice model, air layers and a rejected content take the general one
	ModelImpl & model = *ModelImpl::m_self;
	const MM::Material & material = *model.m_elements[element].m_material;
	const KOR::Flag * flags = model.m_project.m_init.m_flag;
	if (flags[HYGRION::Init::SF_USE_ICE].isEnabled() || isAir(material))
		return computeStates(element, y, StateScope::Basic);
	double E = y[0];
	double mw = y[1];
	double thetaL, thetaMax;
	// On rejection the general way starts again from y, repeats the test and gives the warning and
	// the error code.
	if (updateThetal(material, mw, thetaL, thetaMax, flags[HYGRION::Init::SF_PREVENT_OVERFILLING].isEnabled()) != 0)
		return computeStates(element, y, StateScope::Basic);
	double T;
	updateTemperature(material, mw, E, T, flags[HYGRION::Init::SF_USE_UPPER_TEMPERATURE_LIMIT].isEnabled());
	std::vector<double> & states = model.m_elementStateQuantities[element];
	// The same four states that computeStates() writes for the Basic scope without ice. The two
	// places must agree, since a caller cannot tell which way was taken.
	states[m_energyDensityIndex] = E;
	states[m_temperatureIndex] = T;
	states[m_moistureMassDensityIndex] = mw;
	states[m_liquidContentIndex] = mw / KOR::RHO_W;
	return 0;
}


bool ModuleBEHeatMoisture::isBasicState(unsigned int stateIndex) const {
	// Tested ahead of the list, so the answer is false whatever the list contains.
	if (stateIndex == m_overhygroscopicWaterIndex)
		return false;
	// Holds the states written in the Basic scope and the output quantities that are derived from
	// them. A state that needs humidity, pressures or transport coefficients does not belong here,
	// because the basic update of a porous material leaves those untouched.
	const unsigned int basic[] = {
		m_energyDensityIndex, m_temperatureIndex, m_moistureMassDensityIndex, m_liquidContentIndex,
		m_iceMassDensityIndex, m_iceVolumeRatioIndex, m_moistureMassByMassIndex, m_liquidVolumeRatioIndex,
		m_degreeOfSaturationIndex, m_degreeOfSaturationOver30Index, m_iceCriteriaIndex,
		m_hygricExpansionIndex, m_hygricExpansionXIndex, m_hygricExpansionYIndex, m_hygricExpansionZIndex,
		m_thermalExpansionIndex, m_thermalExpansionXIndex, m_thermalExpansionYIndex, m_thermalExpansionZIndex,
		m_totalExpansionIndex, m_totalExpansionXIndex, m_totalExpansionYIndex, m_totalExpansionZIndex
	};
	for (unsigned int b : basic)
		if (b == stateIndex)
			return true;
	return false;
}


// Names the states that the update without transport leaves at their previous values.
bool ModuleBEHeatMoisture::isTransportCoefficient(unsigned int stateIndex) const {
	return stateIndex == m_kirchhoffPotentialIndex || stateIndex == m_liquidPermeabilityIndex
		   || stateIndex == m_vaporPermeabilityIndex || stateIndex == m_thermalConductivityIndex;
}


// Works in stages: liquid content, temperature, ice, derived moisture states, transport
// coefficients. A scope below All returns early. Energy and moisture are local copies that limits
// may change, and the limited values are what gets stored. On a nonzero result this method has not
// yet written any state itself.
int ModuleBEHeatMoisture::computeStates(unsigned int element, const double * y, StateScope scope) {
	// the model pointer is read once: every read of it is an atomic load
	ModelImpl & model = *ModelImpl::m_self;
	const HYGRION::Element & e = model.m_elements[element];
	const MM::Material & material = *e.m_material;
	std::vector<double> & states = model.m_elementStateQuantities[element];
	const KOR::Flag * flags = model.m_project.m_init.m_flag;
	const bool useIce = flags[HYGRION::Init::SF_USE_ICE].isEnabled();

	double E = y[0];
	double mw = y[1];
	double thetaL, thetaMax;
	// The overfilling limit is passed on only without the ice model, even if its flag is set.
	const int thetaResult = updateThetal(material, mw, thetaL, thetaMax,
										 flags[HYGRION::Init::SF_PREVENT_OVERFILLING].isEnabled() && !useIce);
	if (thetaResult != 0) {
		if (omp_get_thread_num() == 0 && verbosityAdmits(3))
			KOR::KOR_Message(KOR::FormatString("ModuleBEMoisture::updateThetal(...) signaled error in element #%1")
							 .arg(element), KOR::MSG_WARNING, UPDATE_STATES_FUNC_ID, 3);
		return thetaResult;
	}

	double T;
	updateTemperature(material, mw, E, T, flags[HYGRION::Init::SF_USE_UPPER_TEMPERATURE_LIMIT].isEnabled());

	// Liquid part of the moisture, equal to the total until ice is split off below.
	double ml = mw;
	if (useIce) {
		double ice = 0;
		// A maximum content of zero has to be excluded, since the ice tables space their levels by
		// it and would divide by zero.
		if (thetaMax != 0 && thetaL > 0 && T < T_FREEZE) {
			if (isAir(material)) {
				const double c = rhoC(material);
				// Temperature that the energy would give if all moisture were frozen, the inverse
				// of the ice form in setInitialConditions(). If it does not exceed the freezing
				// point, everything is ice.
				const double tIce = (E + KOR::H_FREEZE * mw) / (c + KOR::C_ICE * mw);
				if (tIce <= T_FREEZE) {
					ice = mw;
					ml = 0;
				}
				else {
					// Partly frozen: the energy balance is written at the freezing point and
					// solved for the ice mass. An energy equal to that of all-liquid moisture at
					// this point gives no ice, and the energy of fully frozen moisture gives ice =
					// mw, so the result joins the branch above without a jump.
					ice = ((c + KOR::C_WATER * mw) * T_FREEZE - E)
						  / ((KOR::C_WATER - KOR::C_ICE) * T_FREEZE + KOR::H_FREEZE);
					ml = mw - ice;
				}
			}
			else if (unfrozenMoisture(material, T) < mw) {
				// Reached when the material cannot keep all its moisture liquid at the estimated
				// temperature. The call replaces both ml and T, because that estimate ignored the
				// freezing.
				if (iceModelCalculation(material, mw, E, thetaMax, ml, T) != 0) {
					warnFromThreadZero("ModuleBEMoisture::iceModelCalculation(...) signaled error");
					return 1;
				}
				ice = mw - ml;
				if (ice < 0) {
					// Tiny negative values are treated as rounding and set to no ice: -3e-6 kg/m3
					// is accepted, -2e-5 ends the update with an error.
					if (ice < -1e-5) {
						warnFromThreadZero("ModuleBEMoisture::iceModelCalculation2(...) resulted in negative ice mass.");
						return 1;
					}
					ml = mw;
					ice = 0;
				}
			}
		}
		states[m_iceMassDensityIndex] = ice;
	}

	// Air does not return here, because its liquid content needs the split between vapour and
	// droplets further down, which in turn needs the derived states.
	if (scope == StateScope::Basic && !isAir(material)) {
		states[m_energyDensityIndex] = E;
		states[m_temperatureIndex] = T;
		states[m_moistureMassDensityIndex] = mw;
		states[m_liquidContentIndex] = ml / KOR::RHO_W;
		return 0;
	}

	double rh, pv, pc;
	double pl = states[m_liquidPressureIndex];
	// the liquid pressure of the saturation line near saturation, at the element's own content
	// above THETA_EFF too, where the limit holds the content itself at THETA_EFF
	updateDerivedMoistureStates(material, useIce ? ml : std::max(ml, y[1]), T, rh, pl, pv, pc, true);

	const double rhoV = pv / (KOR::R_VAPOR * T);
	double liquid, vapour, theta;
	if (isAir(material)) {
		const double rhoVs = KOR::saturation_vapor_pressure(T) / (KOR::R_VAPOR * T);
		// Beyond saturation the surplus is liquid, and the remaining vapour fills the volume the
		// liquid leaves free, which is where the divisor comes from. With 0.0173 kg/m3 at
		// saturation, a content of 0.0273 splits into about 0.0100 liquid and 0.0173 vapour.
		if (ml > rhoVs) {
			liquid = (ml - rhoVs) / (1 - rhoVs / KOR::RHO_W);
			vapour = ml - liquid;
			theta = liquid / KOR::RHO_W;
		}
		else {
			liquid = 0;
			vapour = ml;
			theta = 0;
		}
	}
	else {
		// Vapour occupies the pores not filled by liquid, cut off at zero when the content exceeds
		// the porosity. A porosity of 0.4, a content of 0.1 and 0.01 kg/m3 of vapour in the pore
		// air give 0.003 kg/m3. The liquid is the rest, so both add up to ml.
		vapour = std::max(material.m_paraStorage[MM::Material::THETA_POR].value - thetaL, 0.0) * rhoV;
		liquid = ml - vapour;
		// In a porous material the liquid content is based on all of ml, including the vapour
		// part, unlike in the air branch above.
		theta = ml / KOR::RHO_W;
	}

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
	states[m_liquidContentIndex] = theta;
	// An estimate from dry air of constant density plus the vapour pressure. The modules with both
	// moisture and air flow put the pressure of their air solver back after this update.
	states[m_gasPressureIndex] = KOR::RHO_AIR * KOR::R_AIR * T + pv;
	states[m_totalLiquidPressureIndex] = helpers::totalLiquidPressure(pl, e.m_yc,
															flags[HYGRION::Init::SF_USE_BOUYANCY_LIQUID].isEnabled());

	if (scope != StateScope::All)
		return 0;
	// Receives nothing but the element number, so the states it works from must already be stored
	// at this point.
	ModuleBEMoisture::updateTransportCoefficients(element);

	const MM::ThermalTransport & thermal = material.m_thermalTransport[MM::MD_U];
	// With ice the liquid content comes from the stored liquid mass, as thetaL was determined from
	// the total moisture before freezing. The ice volume enters as a third argument.
	if (useIce)
		states[m_thermalConductivityIndex] = thermal.lambda(states[m_liquidMassDensityIndex] / KOR::RHO_W, T,
															states[m_iceMassDensityIndex] / KOR::RHO_ICE);
	else
		states[m_thermalConductivityIndex] = thermal.lambda(thetaL, T, 0);
	return 0;
}


// Looks up the temperature for a given energy and moisture in the tables of the material and
// derives the liquid part from it. The material needs tables from iceModelInit(), and thetaMax
// must be the effective content they were built with, otherwise the levels do not match.
int ModuleBEHeatMoisture::iceModelCalculation(const MM::Material & material, double mw, double E, double thetaMax,
											  double & ml, double & T) const
{
	const std::vector<KOR::LinearSpline> & splines = *iceMappingFunctions(material);
	// Spacing of the moisture levels: 0.4 m3/m3 at 1000 kg/m3 and 400 steps gives 1 kg/m3.
	const double dm = thetaMax * KOR::RHO_W / ICE_LEVELS;
	const double level = std::floor(mw / dm);
	if (level >= 0 && level <= ICE_LEVELS - 1) {
		const unsigned int i = static_cast<unsigned int>(level);
		const double Ta = splines[i].value(E);
		const double Tb = splines[i + 1].value(E);
		// Weight of the lower level. With a spacing of 1 kg/m3, a moisture of 120.25 lies between
		// levels 120 and 121 and takes 0.75 of the lower and 0.25 of the upper temperature. The
		// level test keeps i + 1 within the table, and a moisture at the maximum uses the last
		// curve directly.
		const double w = ((i + 1) * dm - mw) / dm;
		T = w * Ta + (1 - w) * Tb;
	}
	else
		T = splines[ICE_LEVELS].value(E);

	if (isAir(material))
		ml = 0;
	else {
		const double mu = unfrozenMoisture(material, T);
		// The smaller of total and unfrozen moisture, so the caller's difference mw - ml is not
		// negative.
		ml = mw - mu < 0 ? mw : mu;
	}
	return 0;
}


const std::vector<KOR::LinearSpline> * ModuleBEHeatMoisture::iceMappingFunctions(const MM::Material & material) const {
	const std::vector<MM::Material> & materials = ModelImpl::m_self->m_materials;
	// The index follows from the position of the material in the model's list, so the reference
	// must point into that list. A copy of a material yields a null pointer, as does one without
	// tables.
	if (materials.empty() || &material < materials.data() || &material >= materials.data() + materials.size())
		return nullptr;
	const std::size_t index = static_cast<std::size_t>(&material - materials.data());
	if (index >= m_iceMappingFunctions.size() || m_iceMappingFunctions[index].empty())
		return nullptr;
	return &m_iceMappingFunctions[index];
}


void ModuleBEHeatMoisture::iceModelInit() {
	// Checked before anything is built, so that the conflicting options stop the set-up.
	if (simulationFlag(HYGRION::Init::SF_USE_KIRCHHOFF_POTENTIAL))
		throw KOR::Exception("Cannot use Kirchhoff-potential and ice model at the same time!", ICE_INIT_FUNC_ID);
	m_iceMassDensityIndex = resolveState(QUANTITIES::State::IceMassDensity);
	m_iceVolumeRatioIndex = resolveState(QUANTITIES::State::IceVolumeRatio);

	const std::vector<MM::Material> & materials = ModelImpl::m_self->m_materials;
	m_iceMappingFunctions.clear();
	// One entry per material, in the order of the materials, which iceMappingFunctions() relies
	// on. Moisture-tight materials are skipped below and keep an empty entry.
	m_iceMappingFunctions.resize(materials.size());
	std::vector<double> T, mu, E, Tk;
	for (std::size_t n = 0; n < materials.size(); ++n) {
		const MM::Material & material = materials[n];
		if (isMoistureTight(material))
			continue;

		// temperature grid, crowding towards the freezing point, with the unfrozen moisture
		T.assign(1, T_FREEZE - 200);
		// An extra point 200 K below freezing without liquid extends the curves beneath the finer
		// grid.
		mu.assign(1, 0.0);
		for (unsigned int i = 0; i <= 600; ++i) {
			// The fourth power places the points ever closer together: i = 0 lies 60 K below
			// freezing, i = 300 just 3.75 K and i = 599 less than 1e-9 K. The last point takes the
			// freezing point itself rather than a computed value.
			const double Ti = i == 600 ? T_FREEZE : T_FREEZE - 60 * std::pow(1 - i / 600.0, 4);
			const double m = i == 600 ? unfrozenMoisture(material, T_FREEZE) : unfrozenMoisture(material, Ti);
			// The unfrozen moisture may stay equal but must not drop as the temperature rises, or
			// a warmer state could have more ice and a lower energy, and the energy could not be
			// turned back into a temperature.
			if (m < mu.back())
				throw KOR::Exception(KOR::FormatString("mwu(T) generation error: invalid mwu(T)=%1 kg/m3 at T=%2 C "
													   "because monotonic increasing moisture content rule is "
													   "violated. Try dropping some spline points from your MRC "
													   "function of material '%3'.")
									 .arg(m).arg(Ti - T_FREEZE).arg(ModelImpl::materialName(material)),
									 ICE_INIT_FUNC_ID);
			T.push_back(Ti);
			mu.push_back(m);
		}

		const double mMax = thetaEff(material) * KOR::RHO_W;
		const double dm = mMax / ICE_LEVELS;
		const double c = rhoC(material);
		std::vector<KOR::LinearSpline> & splines = m_iceMappingFunctions[n];
		splines.resize(ICE_LEVELS + 1);
		for (unsigned int j = 0; j <= ICE_LEVELS; ++j) {
			// Keeps rounding in j * dm from pushing the top level above the maximum.
			const double mj = std::min(mMax, j * dm);
			E.resize(T.size());
			for (std::size_t k = 0; k < T.size(); ++k) {
				// Whatever exceeds the unfrozen moisture is ice: at a level of 100 kg/m3 with 30
				// kg/m3 unfrozen, 70 are ice and 30 liquid. Levels below the unfrozen moisture
				// have no ice.
				const double ice = std::max(mj - mu[k], 0.0);
				const double liquid = mj - ice;
				E[k] = (c + KOR::C_WATER * liquid + KOR::C_ICE * ice) * T[k] - KOR::H_FREEZE * ice;
			}
			try {
				// Energy is the argument and temperature the value, so the curve is already the
				// inverse that iceModelCalculation() needs and no iteration is required during the
				// simulation.
				splines[j].setValues(E, T);
				if (!splines[j].m_valid)
					throw KOR::Exception(KOR::FormatString("Error generating ice mapping function for moisture "
														   "content %1 kg/m3 (idx = %2)").arg(mj).arg(j),
										 ICE_INIT_FUNC_ID);
			}
			catch (KOR::Exception & ex) {
				throw KOR::Exception(ex, "Error generating ice function mapping.", ICE_INIT_FUNC_ID);
			}
			catch (...) {
				throw KOR::Exception("Error generating ice function mapping.", ICE_INIT_FUNC_ID);
			}
		}
	}
}


void ModuleBEHeatMoisture::updateOutputQuantities(unsigned int element) {
	computeOutputQuantities(element, OP_ALL);
}


void ModuleBEHeatMoisture::updateBasicOutputQuantities(unsigned int element) {
	computeOutputQuantities(element, m_basicOutputParts);
}


// Turns the requested state indices into the parts that updateBasicOutputQuantities() computes, so
// it has to run before that method is used. A single requested member selects its whole group,
// because the members of a group are calculated together; indices outside the groups add nothing.
void ModuleBEHeatMoisture::selectBasicOutputQuantities(const std::vector<unsigned int> & stateIndices) {
	m_basicOutputParts = 0;
	for (unsigned int q : stateIndices) {
		if (q == m_moistureMassByMassIndex)
			m_basicOutputParts |= OP_MASS_BY_MASS;
		for (unsigned int s : {m_liquidVolumeRatioIndex, m_degreeOfSaturationIndex, m_degreeOfSaturationOver30Index,
							   m_iceCriteriaIndex, m_iceVolumeRatioIndex})
			if (q == s)
				m_basicOutputParts |= OP_SATURATION;
		for (unsigned int s : {m_hygricExpansionIndex, m_hygricExpansionXIndex, m_hygricExpansionYIndex,
							   m_hygricExpansionZIndex, m_thermalExpansionIndex, m_thermalExpansionXIndex,
							   m_thermalExpansionYIndex, m_thermalExpansionZIndex, m_totalExpansionIndex,
							   m_totalExpansionXIndex, m_totalExpansionYIndex, m_totalExpansionZIndex})
			if (q == s)
				m_basicOutputParts |= OP_EXPANSION;
	}
}


void ModuleBEHeatMoisture::computeOutputQuantities(unsigned int element, unsigned int parts) {
	// Comes first, because the saturation and expansion parts below read the liquid volume ratio
	// and the hygric expansions without computing them.
	ModuleBEMoisture::updateMoistureOutputQuantities(element, parts);
	const ModelImpl & model = *ModelImpl::m_self;
	const HYGRION::Element & e = model.m_elements[element];
	if (e.m_material == nullptr)
		return;
	const MM::Material & material = *e.m_material;
	std::vector<double> & states = ModelImpl::m_self->m_elementStateQuantities[element];

	if ((parts & OP_SATURATION) != 0) {
		double s = states[m_liquidVolumeRatioIndex];
		if (simulationFlag(HYGRION::Init::SF_USE_ICE)) {
			// Ice volume relative to the effective pore content: 91.7 kg/m3 of ice at 917 kg/m3
			// and an effective content of 0.4 gives 0.25. It is added to the liquid ratio to form
			// the degree of saturation.
			const double iceRatio = states[m_iceMassDensityIndex] / (KOR::RHO_ICE * thetaEff(material));
			states[m_iceVolumeRatioIndex] = iceRatio;
			s += iceRatio;
		}
		states[m_degreeOfSaturationIndex] = s;
		if (s > 0.3) {
			// The excess over 30 percent: a saturation of 0.45 is stored as 0.15.
			states[m_degreeOfSaturationOver30Index] = s - 0.3;
			if (states[m_temperatureIndex] < 268.15)
				states[m_iceCriteriaIndex] = s - 0.3;
		}
		else
			states[m_degreeOfSaturationOver30Index] = 0;
	}

	if ((parts & OP_EXPANSION) == 0)
		return;
	// A material without an expansion coefficient then reports zero and not the values of an
	// earlier call.
	states[m_thermalExpansionIndex] = 0;
	states[m_thermalExpansionXIndex] = 0;
	states[m_thermalExpansionYIndex] = 0;
	states[m_thermalExpansionZIndex] = 0;
	const KOR::Parameter & alphaPara = material.m_paraMechanical[MM::Material::ALPHA];
	if (!alphaPara.name.empty()) {
		const KOR::Parameter & tRefPara = model.m_project.m_outputs.m_para[HYGRION::Outputs::P_THERMAL_EXPANSION_TREF];
		// Without a reference temperature in the output settings the default one applies.
		const double tRef = tRefPara.name.empty() ? KOR::T_DEFAULT : tRefPara.value;
		// alpha in the unit in which the material states it
		const double g = (states[m_temperatureIndex] - tRef) * alphaPara.get_value(alphaPara.IO_unit);
		// The results are changes in length, not strains: 0.01 m, 1e-5 per K and 20 K above the
		// reference give 2e-6 m. The value without a direction uses the mean edge length, and
		// temperatures below the reference give negative values.
		states[m_thermalExpansionIndex] = (e.m_dx + e.m_dy + e.m_dz) / 3 * g;
		states[m_thermalExpansionXIndex] = e.m_dx * g;
		states[m_thermalExpansionYIndex] = e.m_dy * g;
		states[m_thermalExpansionZIndex] = e.m_dz * g;
	}
	// Summed last, when the hygric and the thermal parts of this call are both in place.
	states[m_totalExpansionIndex] = states[m_hygricExpansionIndex] + states[m_thermalExpansionIndex];
	states[m_totalExpansionXIndex] = states[m_hygricExpansionXIndex] + states[m_thermalExpansionXIndex];
	states[m_totalExpansionYIndex] = states[m_hygricExpansionYIndex] + states[m_thermalExpansionYIndex];
	states[m_totalExpansionZIndex] = states[m_hygricExpansionZIndex] + states[m_thermalExpansionZIndex];
}

} // namespace HYGRION_MODEL
