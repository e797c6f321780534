/*
 * Turns the moisture mass density of an element into its humidity, pressures, vapour and liquid
 * shares and transport coefficients, all at one fixed reference temperature. updateStates() limits
 * the content first, derives the pressures from it, stores the results in the element's state
 * vector and then has the transport coefficients computed from those stored values. Output
 * quantities are a later step that reads the same vector, so they need a completed state update.
 * The slots must have been resolved before any of this runs, since the state vector is addressed
 * through them. Air, tight and porous materials take separate branches throughout.
 */
#include "HM_ModuleBEMoisture.h"

#include <algorithm>
#include <cmath>

#include <omp.h>

#include <KOR_Constants.h>
#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageHandlerRegistry.h>
#include <KOR_PhysicsFunctions.h>

#include <HYGRION_Element.h>

#include <MM_Material.h>

#include "HM_Constants.h"
#include "HM_ModelImpl.h"
#include "HM_ModuleHelpers.h"
#include "HM_Quantities.h"
#include "HM_SaturationLine.h"

namespace HYGRION_MODEL {

namespace {

/*! The state quantities of the module and the members that keep their slots. */
struct StateSlot {
	// Name under which the quantity is registered and later looked up again.
	const char *					m_name;
	// Pointer to member, so that one loop can set the slot in whichever module object it runs on.
	unsigned int ModuleBEMoisture::*	m_index;
};

// Both the announcement of the quantities and the look-up of their slots loop over this table, so
// a new state needs one row here and one index member. A member without a row would keep its
// initial slot 0 and address a foreign state.
const StateSlot STATE_SLOTS[] = {
	{ QUANTITIES::State::RelativeHumidity, &ModuleBEMoisture::m_relativeHumidityIndex },
	{ QUANTITIES::State::MoistureMassDensity, &ModuleBEMoisture::m_moistureMassDensityIndex },
	{ QUANTITIES::State::LiquidMassDensity, &ModuleBEMoisture::m_liquidMassDensityIndex },
	{ QUANTITIES::State::LiquidContent, &ModuleBEMoisture::m_liquidContentIndex },
	{ QUANTITIES::State::CapillaryPressure, &ModuleBEMoisture::m_capillaryPressureIndex },
	{ QUANTITIES::State::LiquidPressure, &ModuleBEMoisture::m_liquidPressureIndex },
	{ QUANTITIES::State::VaporPressure, &ModuleBEMoisture::m_vaporPressureIndex },
	{ QUANTITIES::State::TotalLiquidPressurePotential, &ModuleBEMoisture::m_totalLiquidPressureIndex },
	{ QUANTITIES::State::VaporMassDensity, &ModuleBEMoisture::m_vaporMassDensityIndex },
	{ QUANTITIES::State::OverhygroscopicWaterMassDensity, &ModuleBEMoisture::m_overhygroscopicWaterIndex },
	{ QUANTITIES::State::MoistureMassByMass, &ModuleBEMoisture::m_moistureMassByMassIndex },
	{ QUANTITIES::State::LiquidVolumeRatio, &ModuleBEMoisture::m_liquidVolumeRatioIndex },
	{ QUANTITIES::State::DegreeOfSaturation, &ModuleBEMoisture::m_degreeOfSaturationIndex },
	{ QUANTITIES::State::DegreeOfSaturationOver30, &ModuleBEMoisture::m_degreeOfSaturationOver30Index },
	{ QUANTITIES::State::IntrinsicVaporMassDensity, &ModuleBEMoisture::m_intrinsicVaporMassDensityIndex },
	{ QUANTITIES::State::IceCriteriaDIN4108_3, &ModuleBEMoisture::m_iceCriteriaIndex },
	{ QUANTITIES::State::HygricExpansion, &ModuleBEMoisture::m_hygricExpansionIndex },
	{ QUANTITIES::State::HygricExpansion_X, &ModuleBEMoisture::m_hygricExpansionXIndex },
	{ QUANTITIES::State::HygricExpansion_Y, &ModuleBEMoisture::m_hygricExpansionYIndex },
	{ QUANTITIES::State::HygricExpansion_Z, &ModuleBEMoisture::m_hygricExpansionZIndex },
	{ QUANTITIES::State::KirchhoffPotentialLiquidFlux, &ModuleBEMoisture::m_kirchhoffPotentialIndex },
	{ QUANTITIES::State::LiquidPermeability, &ModuleBEMoisture::m_liquidPermeabilityIndex },
	{ QUANTITIES::State::VaporPermeability, &ModuleBEMoisture::m_vaporPermeabilityIndex }
};

bool isAir(const MM::Material & material) {
	return (material.m_identification.m_flags & MM::MaterialIdentification::AIR) != 0;
}

// Both flags must be set. A material that is only vapour-tight or only water-tight is not tight in
// this sense and still goes through the storage functions; its single flag is tested in
// updateTransportCoefficients().
bool isTight(const MM::Material & material) {
	const unsigned int tight = MM::MaterialIdentification::VAPOR_TIGHT | MM::MaterialIdentification::WATER_TIGHT;
	return (material.m_identification.m_flags & tight) == tight;
}

bool simulationFlag(HYGRION::Init::flag_t flag) {
	return ModelImpl::m_self->m_project.m_init.m_flag[flag].isEnabled();
}

double isothermalTRef() {
	return ModelImpl::m_self->m_project.m_init.m_para[HYGRION::Init::SP_ISOTHERMAL_TREF].value;
}

/*! Whether the active message handler writes messages of this verbosity level to the console. */
bool verbosityAdmits(int level) {
	const KOR::MessageHandler * handler = KOR::MessageHandlerRegistry::instance().activeHandler();
	return handler != nullptr && handler->consoleVerbosityLevel() >= level;
}

} // namespace


void ModuleBEMoisture::checkParameters() const {
	checkIsothermalTRef("[ModuleBEMoisture::checkParameters]");
}


void ModuleBEMoisture::checkIsothermalTRef(const char * functionId) {
	const KOR::Parameter & tRef = ModelImpl::m_self->m_project.m_init.m_para[HYGRION::Init::SP_ISOTHERMAL_TREF];
	// A parameter that was not given is recognised by its empty name, not by its value.
	if (tRef.name.empty())
		throw KOR::Exception("Missing isothermal reference temperature parameter.", functionId);
	// The range is written as a negated "inside" test so that a NaN, for which each comparison is
	// false, is rejected too.
	if (!(tRef.value >= 150 && tRef.value <= 373.15))
		throw KOR::Exception("Invalid isothermal reference temperature, 150 K <= T <= 373.15 K.", functionId);
}


void ModuleBEMoisture::computedQuantities(std::set<ModelQuantity> & quantities) const {
	for (const StateSlot & s : STATE_SLOTS)
		quantities.insert(ModelQuantity(KOR::Quantity::STATE, s.m_name, BET_NONE));
}


void ModuleBEMoisture::resolveQuantityIndices() {
	const ModelImpl & model = *ModelImpl::m_self;
	for (const StateSlot & s : STATE_SLOTS)
		this->*(s.m_index) = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE, s.m_name));
}


void ModuleBEMoisture::equationTypes(BalanceEquationTypes * types) const {
	types[0] = BET_MOISTURE;
}


void ModuleBEMoisture::setInitialConditions(unsigned int element, double * y) {
	y[0] = computeInitialMoistureMassDensity(ModelImpl::m_self->m_elements[element], isothermalTRef());
}


// Works on m and thetaL together: wherever one is limited the other is set to match, so that
// thetaL = m / RHO_W still holds on return with 0.
int ModuleBEMoisture::updateThetal(const MM::Material & material, double & m, double & thetaL, double & thetaMax,
								   bool clip)
{
	const char * const FUNC_ID = "[ModuleBEMoisture::updateThetal]";
	thetaL = m / KOR::RHO_W;
	if (isAir(material))
		thetaMax = 1.0;
	else if (isTight(material)) {
		// A tight material holds no moisture, so whatever the integrator proposes is dropped and
		// the step is accepted.
		thetaMax = 0;
		thetaL = 0;
		m = 0;
		return 0;
	}
	else
		thetaMax = material.m_paraStorage[MM::Material::THETA_EFF].value;

	if (thetaL > thetaMax) {
		// thetaRef is the larger of THETA_EFF and, where given, THETA_POR.
		double thetaRef = thetaMax;
		const KOR::Parameter & thetaPor = material.m_paraStorage[MM::Material::THETA_POR];
		if (!thetaPor.name.empty() && thetaPor.value > thetaRef)
			thetaRef = thetaPor.value;
		// The fixed margin decides for thetaRef below 0.5, the factor above it: 0.35 gives
		// max(0.40, 0.385) = 0.40, while 0.8 gives max(0.85, 0.88) = 0.88. For air, with a limit
		// of 1, the result is 1.1.
		const double thetaRobust = std::max(thetaRef + 0.05, 1.1 * thetaRef);
		// beyond the robust maximum with the clip and without: no pores hold such a content, and
		// without the clip the pressure of the saturation line, which goes on linearly above
		// saturation, lies far beyond anything a state can have there (the integrator's first
		// prediction under water contact put a 0.01 mm surface element at 350 times its pores
		// and 3e11 Pa), where the relative humidity exp(pl / (rho_w R_v T)) overflows and the
		// vapour fluxes are infinite
		if (thetaL > thetaRobust) {
			// Elements are updated in parallel, so just thread 0 writes the message. On another
			// thread the step is rejected without one.
			if (omp_get_thread_num() == 0 && verbosityAdmits(3))
				KOR::KOR_Message(KOR::FormatString("ThetaL = %1 m3/m3 exceeds robust max. ThetaEff = %2 m3/m3, ThetaPor = "
												   "%3 m3/m3, RobustMax = %4 m3/m3, trying again with smaller time step.")
								 .arg(thetaL).arg(thetaMax).arg(thetaRef).arg(thetaRobust), KOR::MSG_WARNING, FUNC_ID, 3);
			// m is still the caller's value here, but thetaL and thetaMax have already been set.
			return 1;
		}
		if (clip) {
			// Only contents above thetaRef are worth a warning; between THETA_EFF and thetaRef the
			// clipping is silent. Without the clip, contents up to the robust maximum pass
			// unchanged.
			if (thetaL > thetaRef && omp_get_thread_num() == 0 && verbosityAdmits(3))
				KOR::KOR_Message(KOR::FormatString("ThetaL = %1 m3/m3 exceeds open porosity. Clipping to ThetaEff = %2 "
												   "m3/m3 for solver robustness (ThetaPor = %3 m3/m3, RobustMax = %4 m3/m3).")
								 .arg(thetaL).arg(thetaMax).arg(thetaRef).arg(thetaRobust), KOR::MSG_WARNING, FUNC_ID, 3);
			thetaL = thetaMax;
			m = thetaMax * KOR::RHO_W;
		}
	}
	// Small undershoots of the integrator end here; m is reset as well so that no negative density
	// reaches the storage function.
	if (thetaL < 0) {
		thetaL = 0;
		m = 0;
	}
	return 0;
}


void ModuleBEMoisture::updateDerivedMoistureStates(const MM::Material & material, double m, double T, double & rh,
												   double & pl, double & pv, double & pc, bool saturationLine)
{
	const double psat = KOR::saturation_vapor_pressure(T);
	if (isAir(material)) {
		// Ideal gas law: m R T is the vapour pressure if all the moisture were vapour. The cap at
		// 1 keeps pv at saturation; the surplus is split off as liquid in updateStates().
		rh = std::min(m * KOR::R_VAPOR * T / psat, 1.0);
		pv = rh * psat;
		// Air has no pore water and thus no liquid or capillary pressure.
		pl = INVALID_PHYSICAL_VALUE;
		pc = INVALID_PHYSICAL_VALUE;
	}
	else if (isTight(material)) {
		rh = 0;
		pv = 0;
		pl = INVALID_PHYSICAL_VALUE;
		pc = INVALID_PHYSICAL_VALUE;
	}
	else {
		// pl is start value and result at once, so the caller has to initialise it for porous
		// materials.
		pl = material.m_moistureStorage.pl_Thetal(m / KOR::RHO_W, T, pl);
		// without the limit the saturation line
		if (saturationLine)
			pl = ModelImpl::m_self->saturationLine(material).liquidPressure(m / KOR::RHO_W, pl);
		// pc is held at -1 Pa or below, while pl may reach zero and more on the saturation line.
		pc = std::min(pl, -1.0);
		// Kelvin equation, taken with pl and not with the capped pc, so rh goes slightly above 1
		// for positive pl. The denominator is about 1.35e8 Pa at 20 °C, so pl = -1e7 Pa gives
		// exp(-0.074), about 0.93.
		rh = std::exp(pl / (KOR::RHO_W * KOR::R_VAPOR * T));
		pv = rh * psat;
	}
}


int ModuleBEMoisture::updateStates(unsigned int element, const double * y) {
	const ModelImpl & model = *ModelImpl::m_self;
	const HYGRION::Element & e = model.m_elements[element];
	const MM::Material & material = *e.m_material;
	std::vector<double> & states = ModelImpl::m_self->m_elementStateQuantities[element];

	double m = y[0];
	const bool limited = simulationFlag(HYGRION::Init::SF_PREVENT_OVERFILLING);
	// With the ice model switched on the content is not clipped, even if overfilling is to be
	// prevented; the robust maximum applies in both cases.
	const bool clip = limited && !simulationFlag(HYGRION::Init::SF_USE_ICE);
	double thetaL, thetaMax;
	// Returning before the first write leaves the states of the last successful update in place.
	if (updateThetal(material, m, thetaL, thetaMax, clip) == 1)
		return 1;

	const double T = isothermalTRef();
	double rh, pv, pc;
	// The previous pressure of this element is the start value for the inverse storage function.
	double pl = states[m_liquidPressureIndex];
	// the pressure on the saturation line at the element's own content, above THETA_EFF too,
	// where the limit holds the content itself at THETA_EFF
	updateDerivedMoistureStates(material, std::max(m, y[0]), T, rh, pl, pv, pc, true);

	const double rhoV = pv / (KOR::R_VAPOR * T);
	double vapour;
	if (isAir(material)) {
		const double rhoVs = KOR::saturation_vapor_pressure(T) / (KOR::R_VAPOR * T);
		if (m > rhoVs) {
			// Solves m = mLiquid + (1 - mLiquid / RHO_W) rhoVs, where the liquid takes volume away
			// from the saturated air. With rhoVs = 0.017 and m = 1.017 kg/m3, mLiquid is about
			// 1.00002 and the vapour share about 0.01698.
			const double mLiquid = (m - rhoVs) / (1 - rhoVs / KOR::RHO_W);
			thetaL = mLiquid / KOR::RHO_W;
			vapour = m - mLiquid;
		}
		else {
			// Replaces the m / RHO_W from the limiter: unsaturated air carries vapour only.
			thetaL = 0;
			vapour = m;
		}
	}
	else {
		// Vapour fills the pore volume that the liquid leaves free. The lower bound of 0 covers
		// contents above THETA_POR, which can pass the limiter when nothing is clipped.
		vapour = std::max(material.m_paraStorage[MM::Material::THETA_POR].value - thetaL, 0.0) * rhoV;
	}

	states[m_moistureMassDensityIndex] = m;
	states[m_liquidContentIndex] = thetaL;
	states[m_relativeHumidityIndex] = rh;
	states[m_capillaryPressureIndex] = pc;
	states[m_liquidPressureIndex] = pl;
	states[m_vaporPressureIndex] = pv;
	states[m_vaporMassDensityIndex] = vapour;
	states[m_intrinsicVaporMassDensityIndex] = rhoV;
	// In porous materials the stored thetaL is the whole moisture over RHO_W, whereas this density
	// leaves out the vapour; the two are not interchangeable.
	states[m_liquidMassDensityIndex] = m - vapour;
	states[m_totalLiquidPressureIndex] = helpers::totalLiquidPressure(pl, e.m_yc,
															simulationFlag(HYGRION::Init::SF_USE_BOUYANCY_LIQUID));

	// Has to follow the assignments above, since it reads humidity, pressures and contents back
	// from the states. The call is virtual, so a derived balance supplies its own coefficients
	// here.
	updateTransportCoefficients(element);
	return 0;
}


void ModuleBEMoisture::updateTransportCoefficients(unsigned int element) {
	// the model pointer is read once: every read of it is an atomic load
	ModelImpl & model = *ModelImpl::m_self;
	const MM::Material & material = *model.m_elements[element].m_material;
	std::vector<double> & states = model.m_elementStateQuantities[element];
	const MM::MoistureTransport & transport = material.m_moistureTransport[MM::MD_U];
	const unsigned int flags = material.m_identification.m_flags;
	const KOR::Flag * simulationFlags = model.m_project.m_init.m_flag;

	const double rh = states[m_relativeHumidityIndex];
	const double pc = states[m_capillaryPressureIndex];
	// With the ice model the transport follows the liquid mass density instead of the stored
	// liquid content.
	const double thetaL = simulationFlags[HYGRION::Init::SF_USE_ICE].isEnabled()
						  ? states[m_liquidMassDensityIndex] / KOR::RHO_W : states[m_liquidContentIndex];
	double psi, kl;
	if ((flags & MM::MaterialIdentification::WATER_TIGHT) != 0) {
		psi = INVALID_PHYSICAL_VALUE;
		kl = INVALID_PHYSICAL_VALUE;
	}
	else {
		if (simulationFlags[HYGRION::Init::SF_USE_BOUYANCY_LIQUID].isEnabled())
			psi = transport.Psi_Thetal(material.m_moistureStorage.Thetal_pl(states[m_totalLiquidPressureIndex], 293.15));
		else
			psi = transport.Psi_Thetal(thetaL);
		if (transport.m_liquidFunctionType != MM::MoistureTransport::LFT_KL) {
			// from the Kirchhoff potential: a backward difference over the liquid pressure
			if (thetaL == 0)
				kl = 0;
			else {
				const double thetaLess = thetaL - 1e-10;
				// Slope of the potential over the pressure between thetaL and thetaL - 1e-10. The
				// lower pressure gets the same -1 Pa cap as the stored pc, so that both ends are
				// on the same footing; pc also serves as start value.
				kl = (transport.Psi_Thetal(thetaLess) - psi)
					 / (std::min(material.m_moistureStorage.pl_Thetal(thetaLess, isothermalTRef(), pc), -1.0) - pc);
			}
		}
		else
			kl = transport.Kl_Thetal(thetaL);
		// without the limit the saturation line: the potential rises with the pressure there, above
		// saturation too
		model.saturationLine(material).potential(thetaL, states[m_liquidPressureIndex],
													 states[m_totalLiquidPressureIndex],
													 simulationFlags[HYGRION::Init::SF_USE_BOUYANCY_LIQUID].isEnabled(),
													 psi, kl);
	}
	// Vapour tightness is tested apart from water tightness: a foil that is only vapour-tight
	// keeps its liquid coefficients, and the other way round.
	const double kv = (flags & MM::MaterialIdentification::VAPOR_TIGHT) != 0 ? INVALID_PHYSICAL_VALUE
																			  : transport.Kv_Thetal(thetaL, rh);
	states[m_kirchhoffPotentialIndex] = psi;
	states[m_liquidPermeabilityIndex] = kl;
	states[m_vaporPermeabilityIndex] = kv;
}


void ModuleBEMoisture::updateOutputQuantities(unsigned int element) {
	updateMoistureOutputQuantities(element, OP_ALL);
}


// Each group is computed only when its bit is set in parts, for example 5 = 1 + 4 for the
// overhygroscopic water and the saturation ratios. Groups left out keep their stored values.
void ModuleBEMoisture::updateMoistureOutputQuantities(unsigned int element, unsigned int parts) {
	const ModelImpl & model = *ModelImpl::m_self;
	const HYGRION::Element & e = model.m_elements[element];
	if (e.m_material == nullptr)
		return;
	const MM::Material & material = *e.m_material;
	std::vector<double> & states = ModelImpl::m_self->m_elementStateQuantities[element];
	const KOR::Parameter * outputPara = model.m_project.m_outputs.m_para;
	const double T = isothermalTRef();

	const double m = states[m_moistureMassDensityIndex];
	const double thetaL = states[m_liquidContentIndex];

	// overhygroscopic water
	if ((parts & OP_OVERHYGROSCOPIC) != 0) {
		const double rh = states[m_relativeHumidityIndex];
		double overhygroscopic = 0;
		if (isAir(material)) {
			// The humidity of air is capped at 1, so reaching 1 means saturation, and what exceeds
			// the saturation density is the surplus.
			if (rh >= 1)
				overhygroscopic = m - KOR::saturation_vapor_pressure(T) / (T * KOR::R_VAPOR);
		}
		else {
			const KOR::Parameter & maxRH = outputPara[HYGRION::Outputs::P_MAXIMUM_HYGRIC_RH];
			const double rhMax = maxRH.name.empty() ? 0.95 : maxRH.value;
			// Above the limit humidity the surplus is the moisture beyond the storage function at
			// that limit: 80 kg/m3 against 60 kg/m3 at 95 % gives 20. The bound at 0 catches
			// contents slightly below the reference value.
			if (rh > rhMax)
				overhygroscopic = std::max(m - KOR::RHO_W * material.m_moistureStorage.Thetal_pl(
																	 KOR::capillary_pressure_from_rh(rhMax, T), T), 0.0);
		}
		states[m_overhygroscopicWaterIndex] = overhygroscopic;
	}

	if ((parts & OP_MASS_BY_MASS) != 0)
		states[m_moistureMassByMassIndex] = m / material.m_paraStorage[MM::Material::RHO].value;

	if ((parts & OP_SATURATION) != 0) {
		const double ratio = thetaL / material.m_paraStorage[MM::Material::THETA_EFF].value;
		states[m_liquidVolumeRatioIndex] = ratio;
		states[m_degreeOfSaturationIndex] = ratio;
		// Counts only the part above 30 %: a ratio of 0.45 gives 0.15, a ratio of 0.25 gives 0.
		states[m_degreeOfSaturationOver30Index] = ratio > 0.3 ? ratio - 0.3 : 0;
		states[m_iceCriteriaIndex] = 0;
	}

	if ((parts & OP_EXPANSION) == 0)
		return;
	// Set first so that the return for a material without expansion data leaves zeros and not
	// values of an earlier call.
	states[m_hygricExpansionIndex] = 0;
	states[m_hygricExpansionXIndex] = 0;
	states[m_hygricExpansionYIndex] = 0;
	states[m_hygricExpansionZIndex] = 0;
	const KOR::Parameter & beta = material.m_paraMechanical[MM::Material::BETA_THETA_L];
	const KOR::Parameter & fsp = material.m_paraMechanical[MM::Material::BETA_THETA_L2];
	if (beta.name.empty() || fsp.name.empty())
		return;
	// both in the units in which the material states them
	const double b = beta.get_value(beta.IO_unit);
	const double thetaFsp = fsp.get_value(fsp.IO_unit);
	const KOR::Parameter & rhRefPara = outputPara[HYGRION::Outputs::P_HYGRIC_EXPANSION_RH_REF];
	const double rhRef = rhRefPara.name.empty() ? 0.8 : rhRefPara.value;
	// The reference content uses fixed temperatures, so it does not shift with the temperature of
	// the simulation.
	const double thetaRef = material.m_moistureStorage.Thetal_pl(KOR::capillary_pressure_from_rh(rhRef, KOR::T_REF_23),
																 KOR::T_DEFAULT);
	// Swelling stops at fibre saturation. With b = 0.001, thetaRef = 0.1 and thetaFsp = 0.25, a
	// content of 0.3 counts as 0.25 and gives 0.00015; a content below thetaRef gives a negative
	// value, which is shrinkage.
	const double strain = thetaL < thetaFsp ? b * (thetaL - thetaRef) : b * (thetaFsp - thetaRef);
	// The strain is multiplied by the element's size, so the stored values are changes of length;
	// the first one uses the mean of the three edges.
	states[m_hygricExpansionIndex] = (e.m_dx + e.m_dy + e.m_dz) / 3 * strain;
	states[m_hygricExpansionXIndex] = e.m_dx * strain;
	states[m_hygricExpansionYIndex] = e.m_dy * strain;
	states[m_hygricExpansionZIndex] = e.m_dz * strain;
}


double ModuleBEMoisture::computeInitialMoistureMassDensity(const HYGRION::Element & element, double T) {
	const char * const FUNC_ID = "[ModuleBEMoisture::computeInitialMoistureMassDensity]";
	static const std::set<int> TYPES = {
		HYGRION::InitialCond::IC_MOISTURE_CONTENT, HYGRION::InitialCond::IC_MOISTURE_MASS,
		HYGRION::InitialCond::IC_MOISTURE_MASS_BY_MASS, HYGRION::InitialCond::IC_RELATIVE_HUMIDITY,
		HYGRION::InitialCond::IC_CAPILLARY_PRESSURE
	};
	// The condition is looked up before the test for tight materials, so the search takes place
	// for these too.
	const HYGRION::InitialCond * ic = findInitialCond(element, TYPES, true);
	const MM::Material & material = *element.m_material;
	if (isTight(material))
		return 0;

	const double v = ic->m_value.value;
	double m = 0;
	switch (ic->m_type) {
		case HYGRION::InitialCond::IC_MOISTURE_CONTENT :
			// A volumetric content, so 0.05 m3/m3 becomes about 50 kg/m3.
			m = v * KOR::RHO_W;
			break;
		case HYGRION::InitialCond::IC_MOISTURE_MASS :
			m = v;
			break;
		case HYGRION::InitialCond::IC_MOISTURE_MASS_BY_MASS :
			m = v * material.m_paraStorage[MM::Material::RHO].value;
			break;
		case HYGRION::InitialCond::IC_RELATIVE_HUMIDITY :
			// Air takes the vapour density from the ideal gas law, about 0.0086 kg/m3 for 50 % at
			// 20 °C; a porous material goes through the capillary pressure and the storage
			// function.
			if (isAir(material))
				m = KOR::saturation_vapor_pressure(T) * v / (T * KOR::R_VAPOR);
			else
				m = KOR::RHO_W * material.m_moistureStorage.Thetal_pl(KOR::capillary_pressure_from_rh(v, T), T);
			break;
		case HYGRION::InitialCond::IC_CAPILLARY_PRESSURE :
			if (isAir(material))
				throw KOR::Exception(KOR::FormatString("Initial condition CAPPRESS (Capillary pressure) is not applicable "
													   "to air materials (material %1).")
									 .arg(ModelImpl::materialName(material)), FUNC_ID);
			m = KOR::RHO_W * material.m_moistureStorage.Thetal_pl(v, T);
			break;
		default : ;
	}
	// Applies to each kind of condition after its conversion to kg/m3; a content exactly at
	// THETA_EFF is accepted.
	if (m > material.m_paraStorage[MM::Material::THETA_EFF].value * KOR::RHO_W)
		throw KOR::Exception(KOR::FormatString("Initial moisture content is higher than Theta_Eff for '%1'")
							 .arg(ic->m_name), FUNC_ID);
	return m;
}

} // namespace HYGRION_MODEL
