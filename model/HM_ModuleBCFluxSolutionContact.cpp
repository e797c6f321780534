/*
 * Calculates what a salt solution touching the surface exchanges with the boundary element: water,
 * the salt and heat that this water carries, and salt that diffuses. The liquid flux q is found
 * first, positive into the construction, and limited on inflow; salt and enthalpy are then derived
 * from it, while diffusion depends on the molality difference alone. Two of the four results share
 * their places in the flux array with other modules, so an update must decide whether it may clear
 * them. Indices have to be resolved before the first update, and the salt terms refer to the first
 * salt throughout.
 */
#include "HM_ModuleBCFluxSolutionContact.h"

#include <omp.h>

#include <KOR_Constants.h>
#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_math.h>

#include <HYGRION_Element.h>
#include <HYGRION_KeywordList.h>
#include <HYGRION_Side.h>

#include <MM_Material.h>

#include <salt_lib.h>

#include "HM_Constants.h"
#include "HM_Exceptions.h"
#include "HM_ModelImpl.h"
#include "HM_ModuleHelpers.h"
#include "HM_Quantities.h"

namespace HYGRION_MODEL {

using namespace helpers;

namespace {

typedef HYGRION::BoundaryCond BC;
typedef HYGRION::ClimateCond CC;

const char * const PREPARE_FUNC_ID = "[ModuleBCFluxSolutionContact::prepareCalculations]";
const char * const UPDATE_FUNC_ID = "[ModuleBCFluxSolutionContact::updateFlux]";
/*! Gravity of the pressure head of the outside solution (m/s2). */
const double G_SOLUTION_CONTACT = 9.81;

// A reference that is not set reads as 0. A surface value condition without a pressure head
// therefore acts as a solution with p_ext = 0.
double climateValue(const BC & bc, CC::condition_t type) {
	const CC * cc = bc.m_climateConds[type];
	return cc != nullptr ? cc->m_currentValue : 0;
}

/*! Whether the interface has a water contact condition, which then owns the liquid flux. */
bool hasWaterContact(const HYGRION::Interface * iface) {
	if (iface == nullptr)
		return false;
	for (const BC * bc : iface->m_boundaryConds[BC::BC_WATER_CONTACT])
		if (bc != nullptr)
			return true;
	return false;
}

} // namespace


void ModuleBCFluxSolutionContact::prepareCalculations(unsigned int side) {
	const HYGRION::Interface * iface = ModelImpl::m_self->m_sides[side].m_interface;
	if (iface == nullptr)
		return;
	// Temperature and concentration are demanded here because climateValue() would silently turn a
	// missing one into 0, which means 0 K for the enthalpy and pure water for the salt.
	for (const BC * bc : iface->m_boundaryConds[BC::BC_SOLUTION_CONTACT]) {
		if (bc == nullptr)
			continue;
		helpers::checkContactConditionKind(*bc, PREPARE_FUNC_ID);
		if (bc->m_climateConds[CC::CC_TEMPERATURE] == nullptr)
			Exceptions::missingCC(PREPARE_FUNC_ID, CC::CC_TEMPERATURE, bc);
		if (bc->m_climateConds[CC::CC_SOLUTION_CONCENTRATION] == nullptr)
			Exceptions::missingCC(PREPARE_FUNC_ID, CC::CC_SOLUTION_CONCENTRATION, bc);
	}
}


void ModuleBCFluxSolutionContact::computedQuantities(std::set<ModelQuantity> & quantities) const {
	// Salt number 0, matching m_species[0] in resolveQuantityIndices() and m_molarMasses[0] in
	// updateFlux(). The three must change together.
	const BalanceEquationTypes salt = static_cast<BalanceEquationTypes>(BET_SALT + 0);
	quantities.insert(ModelQuantity(KOR::Quantity::BCFLUX, QUANTITIES::Flux::FluxLiquidConvection, BET_MOISTURE));
	quantities.insert(ModelQuantity(KOR::Quantity::BCFLUX, QUANTITIES::Flux::FluxSaltConvection, salt));
	quantities.insert(ModelQuantity(KOR::Quantity::BCFLUX, QUANTITIES::Flux::FluxSaltDiffusion, salt));
	quantities.insert(ModelQuantity(KOR::Quantity::BCFLUX, QUANTITIES::Flux::FluxEnthalpyLiquidConvection, BET_HEAT));
}


void ModuleBCFluxSolutionContact::resolveQuantityIndices() {
	const ModelImpl & model = *ModelImpl::m_self;
	auto state = [&model](const std::string & name) {
		return model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE, name));
	};
	auto flux = [&model](const char * name) {
		return model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::BCFLUX, name));
	};
	m_totalLiquidPressureIndex = state(QUANTITIES::State::TotalLiquidPressurePotential);
	m_kirchhoffPotentialIndex = state(QUANTITIES::State::KirchhoffPotentialLiquidFlux);
	m_liquidPermeabilityIndex = state(QUANTITIES::State::LiquidPermeability);
	m_molalityIndex = state(QUANTITIES::State::Molality);
	m_liquidContentIndex = state(QUANTITIES::State::LiquidContent);
	m_temperatureIndex = state(QUANTITIES::State::Temperature);
	m_moistureMassDensityIndex = state(QUANTITIES::State::MoistureMassDensity);
	// The name of the quantity is composed from the first salt's name. The test for an empty list
	// keeps element 0 of an empty vector from being read.
	m_saltMassDensityIndex = state("SaltMassDensity_" + (model.m_salts.m_species.empty() ? std::string()
														 : model.m_salts.m_species[0]->m_name));
	m_saltDiffusionCoefficientIndex = state(QUANTITIES::State::SaltDiffusionCoefficient);
	m_fluxLiquidConvectionIndex = flux(QUANTITIES::Flux::FluxLiquidConvection);
	m_fluxSaltDiffusionIndex = flux(QUANTITIES::Flux::FluxSaltDiffusion);
	m_fluxSaltConvectionIndex = flux(QUANTITIES::Flux::FluxSaltConvection);
	m_fluxEnthalpyLiquidConvectionIndex = flux(QUANTITIES::Flux::FluxEnthalpyLiquidConvection);
}


void ModuleBCFluxSolutionContact::updateFlux(unsigned int side) {
	const ModelImpl & model = *ModelImpl::m_self;
	const HYGRION::Side & s = model.m_sides[side];
	double * fluxes = model.m_sideFluxQuantities[side];
	const BC * bc = activeBCParametrization(s, BC::BC_SOLUTION_CONTACT);
	// the liquid flux and its enthalpy belong to a water contact of the interface unless a
	// solution contact is active
	const bool ownsLiquid = bc != nullptr || !hasWaterContact(s.m_interface);
	// With a water contact on the interface and no active solution contact, clearing these two
	// would wipe out values already stored for this side in the same evaluation. The salt fluxes
	// below are cleared in either case.
	if (ownsLiquid) {
		fluxes[m_fluxLiquidConvectionIndex] = 0;
		fluxes[m_fluxEnthalpyLiquidConvectionIndex] = 0;
	}
	fluxes[m_fluxSaltConvectionIndex] = 0;
	fluxes[m_fluxSaltDiffusionIndex] = 0;

	// A left element marks the upper boundary. Without one the right element is used, so a side
	// passed in here must have at least one of the two.
	const bool upper = s.m_leftElement != nullptr;
	const HYGRION::Element & E = upper ? *s.m_leftElement : *s.m_rightElement;
	const MM::Material & material = *E.m_material;
	// Leaving here keeps the zeros set above. A water-tight material thus blocks the salt
	// diffusion as well as the liquid flux.
	if (bc == nullptr || isWaterTight(material))
		return;

	const double * states = model.m_elementStateQuantities[s.m_boundaryElement].data();
	const double cExt = climateValue(*bc, CC::CC_SOLUTION_CONCENTRATION);
	double q = 0;
	// Kinds other than the two handled below leave q at 0, and then only the diffusion remains.
	if (bc->m_kind == BC::BK_SURFACEVALUE) {
		// The outside conductivity is that of the boundary material itself, taken at the liquid
		// content it would hold under p_ext. A head of 0.1 m gives about 981 Pa at a water density
		// of 1000 kg/m3.
		const double pExt = KOR::RHO_W * G_SOLUTION_CONTACT * climateValue(*bc, CC::CC_PRESSURE_HEAD);
		const double thetaExt = material.m_moistureStorage.Thetal_pl(pExt, KOR::T_DEFAULT);
		const double KExt = material.m_moistureTransport[MM::MD_U].Kl_Thetal(thetaExt);
		// the solution at the surface's own height, as at a water contact
		const double surface = totalLiquidPressure(pExt, s.m_yCenter, simulationFlag(HYGRION::Init::SF_USE_BOUYANCY_LIQUID));
		// The factor 2 stands for the half element between surface and centre. With conductivities
		// of 4e-9 and 2e-9 s, a pressure difference of 1000 Pa and a distance of 0.01 m, q = 2 *
		// 3e-9 * 1000 / 0.01 = 6e-4 kg/m2s.
		q = 2 * ((KExt + states[m_liquidPermeabilityIndex]) / 2) * (surface - states[m_totalLiquidPressureIndex])
			/ s.m_distance;
	}
	else if (bc->m_kind == BC::BK_IMPOSEDFLUX)
		q = climateValue(*bc, CC::CC_WATER_FLUX);

	// Only inflow can overfill the element, so outflow is never reduced. The limit applies to an
	// imposed flux too.
	if (q > 0) {
		const double thetaL = states[m_liquidContentIndex];
		const double thetaE = model.m_elementSaturations[s.m_boundaryElement];
		const double f = KOR::scale2(thetaE - thetaL, fluxLimiterWidth(thetaE));
		// Only thread 0 reports, so clipping on a side handled by another thread takes effect
		// without a message.
		if (f < 1 && verbosityAdmits(4) && omp_get_thread_num() == 0)
			KOR::KOR_Message(KOR::FormatString("Applying clipping to solution flux due to overfilling of boundary "
											   "element. ThetaL = %1  m3/m3, ThetaEff = %2 m3/m3").arg(thetaL).arg(thetaE),
							 KOR::MSG_WARNING, UPDATE_FUNC_ID, 4);
		// Has to come before salt and enthalpy are derived from q, so that they belong to the
		// water that really enters.
		q *= f;
	}

	const double M0 = model.m_salts.saltLib()->m_molarMasses[0];
	double salt = 0, enthalpy = 0;
	// The water brings the properties of the place it leaves: the outside solution on inflow, the
	// element on outflow. With 1 mol/kg, 0.058 kg/mol and q = 1e-3 kg/m2s, 5.8e-5 kg/m2s of salt
	// enter. With 20 kg/m3 of salt in 200 kg/m3 of moisture and q = -1e-3, 1e-4 kg/m2s leave. For
	// q = 0 both terms stay 0.
	if (q > 0) {
		salt = cExt * M0 * q;
		enthalpy = KOR::C_WATER * climateValue(*bc, CC::CC_TEMPERATURE) * q;
	}
	else if (q < 0) {
		const double water = states[m_moistureMassDensityIndex];
		// an element without water gives off no salt
		salt = water == 0 ? 0 : states[m_saltMassDensityIndex] / water * q;
		enthalpy = KOR::C_WATER * states[m_temperatureIndex] * q;
	}
	// Independent of q: salt also diffuses when no liquid flows, and may do so against the liquid
	// flux.
	const double diffusion = 2 * states[m_saltDiffusionCoefficientIndex] * M0 * (cExt - states[m_molalityIndex])
							 / s.m_distance;

	const double sign = upper ? -1 : 1;
	// Reached only with an active solution contact, so ownsLiquid is true and the shared liquid
	// entries may be written.
	fluxes[m_fluxLiquidConvectionIndex] = sign * q;
	fluxes[m_fluxSaltConvectionIndex] = sign * salt;
	fluxes[m_fluxSaltDiffusionIndex] = sign * diffusion;
	fluxes[m_fluxEnthalpyLiquidConvectionIndex] = sign * enthalpy;
}

} // namespace HYGRION_MODEL
