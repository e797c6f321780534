/*
 * Tracks one volatile organic compound through two coupled equations per element, pore gas first
 * and adsorbed mass second. Set-up calls build a table of material records by element number, and
 * the state update reads that table to pick one of three paths: no data, air or porous material.
 * In a porous material the two densities give a pressure, a permeability and an exchange rate,
 * which enters both equations with opposite signs. Quantity indices must be resolved before
 * initial conditions or states are written, because both store values through them.
 */
#include "HM_ModuleBEPollutant.h"

#include <KOR_Constants.h>
#include <KOR_Exception.h>
#include <KOR_FormatString.h>

#include <HYGRION_Element.h>

#include <MM_Material.h>

#include <POM_PollutantModule.h>

#include "HM_ModelImpl.h"
#include "HM_Quantities.h"

namespace HYGRION_MODEL {

namespace {

/*! Rate coefficient of the exchange between gas phase and solid (m3/s): r = (rho_i - rho_eq) 0.1 / V. */
const double EXCHANGE_COEFFICIENT = 0.1;

// Goes through the model singleton, so ModelImpl::m_self must be set before indices are resolved.
unsigned int slot(KOR::Quantity::type_t type, const char * name) {
	return ModelImpl::m_self->resolveQuantityIndex(KOR::Quantity(type, name));
}

} // namespace


void ModuleBEPollutant::lookUpElementRecords() {
	const ModelImpl & model = *ModelImpl::m_self;
	// The table length is the only sign that the look-up was done, so later set-up calls return
	// here at once.
	if (m_elementVOC.size() == model.m_elements.size())
		return;
	m_elementVOC.assign(model.m_elements.size(), ElementVOC());
	for (std::size_t e = 0; e < model.m_elements.size(); ++e) {
		const MM::Material * material = model.m_elements[e].m_material;
		ElementVOC & voc = m_elementVOC[e];
		voc.m_record = model.m_pollutants.vocRecord(material, voc.m_materialIndex);
		// Elements without a record keep porosity 0. That value is never a divisor, because the
		// state update leaves before the division.
		if (voc.m_record != nullptr)
			voc.m_thetaPor = material->m_paraStorage[MM::Material::THETA_POR].value;
	}
}


void ModuleBEPollutant::prepareCalculations(unsigned int element) {
	lookUpElementRecords();
	const ElementVOC & voc = m_elementVOC[element];
	// Neither of these two cases divides by the porosity, so a missing THETA_POR does not matter
	// for them.
	if (voc.m_record == nullptr || voc.m_record->m_isAir)
		return;
	// the intrinsic density divides by the open porosity
	const MM::Material & material = *ModelImpl::m_self->m_elements[element].m_material;
	const KOR::Parameter & thetaPor = material.m_paraStorage[MM::Material::THETA_POR];
	// The negated comparison also rejects NaN, which a plain test for values up to 0 would let
	// through.
	if (thetaPor.name.empty() || !(thetaPor.value > 0))
		throw KOR::Exception(KOR::FormatString("Material '%1' has VOC data but no open porosity (THETA_POR).")
							 .arg(ModelImpl::materialName(material)), "[ModuleBEPollutant::prepareCalculations]");
}


void ModuleBEPollutant::computedQuantities(std::set<ModelQuantity> & quantities) const {
	quantities.insert(ModelQuantity(KOR::Quantity::STATE, QUANTITIES::State::IntrinsicVOCDensity, BET_NONE));
	quantities.insert(ModelQuantity(KOR::Quantity::STATE, QUANTITIES::State::PartialPressureVOC, BET_NONE));
	quantities.insert(ModelQuantity(KOR::Quantity::STATE, QUANTITIES::State::VOCMassDensityGas, BET_NONE));
	quantities.insert(ModelQuantity(KOR::Quantity::STATE, QUANTITIES::State::VOCMassDensityAdsorbed, BET_NONE));
	quantities.insert(ModelQuantity(KOR::Quantity::STATE, QUANTITIES::State::VOCPermeability, BET_NONE));
	// Each source is tied to the equation it feeds: desorption to the gas equation, adsorption to
	// the adsorbed one.
	quantities.insert(ModelQuantity(KOR::Quantity::SOURCE, QUANTITIES::Source::VOCDesorptionRate, pollutantEquation(0)));
	quantities.insert(ModelQuantity(KOR::Quantity::SOURCE, QUANTITIES::Source::VOCAdsorptionRate, pollutantEquation(1)));
}


void ModuleBEPollutant::resolveQuantityIndices() {
	m_intrinsicVOCDensityIndex = slot(KOR::Quantity::STATE, QUANTITIES::State::IntrinsicVOCDensity);
	m_partialPressureVOCIndex = slot(KOR::Quantity::STATE, QUANTITIES::State::PartialPressureVOC);
	m_vocMassDensityGasIndex = slot(KOR::Quantity::STATE, QUANTITIES::State::VOCMassDensityGas);
	m_vocMassDensityAdsorbedIndex = slot(KOR::Quantity::STATE, QUANTITIES::State::VOCMassDensityAdsorbed);
	m_vocPermeabilityIndex = slot(KOR::Quantity::STATE, QUANTITIES::State::VOCPermeability);
	m_vocDesorptionRateIndex = slot(KOR::Quantity::SOURCE, QUANTITIES::Source::VOCDesorptionRate);
	m_vocAdsorptionRateIndex = slot(KOR::Quantity::SOURCE, QUANTITIES::Source::VOCAdsorptionRate);
}


// This order must match y[0] and y[1] in setInitialConditions() and updateStates().
void ModuleBEPollutant::equationTypes(BalanceEquationTypes * types) const {
	types[0] = pollutantEquation(0);
	types[1] = pollutantEquation(1);
}


void ModuleBEPollutant::setInitialConditions(unsigned int element, double * y) {
	lookUpElementRecords();
	ModelImpl & model = *ModelImpl::m_self;
	const HYGRION::InitialCond * ic = findInitialCond(model.m_elements[element], HYGRION::InitialCond::IC_VOC_MASS,
													  false);
	const ElementVOC & voc = m_elementVOC[element];
	// Tested before the initial condition, so an element without VOC data starts at 0 even if a
	// condition is assigned to it.
	if (voc.m_record == nullptr) {
		y[0] = 0;
		y[1] = 0;
		return;
	}
	if (ic == nullptr)
		return;
	if (voc.m_record->m_isAir) {
		y[0] = ic->m_value.value;
		y[1] = 0;
		std::vector<double> & sources = model.m_elementSourceQuantities[element];
		sources[m_vocDesorptionRateIndex] = 0;
		sources[m_vocAdsorptionRateIndex] = 0;
	}
	else {
		// the initial VOC mass of a porous material is all adsorbed
		y[0] = 0;
		y[1] = ic->m_value.value;
	}
}


// Passes the very constant that stateUpdateCalculation() compares T with, so the exact equality
// there holds and no saturation density is evaluated.
int ModuleBEPollutant::updateStates(unsigned int element, const double * y) {
	return stateUpdateCalculation(element, y[0], y[1], KOR::T_REF_23);
}


int ModuleBEPollutant::stateUpdateCalculation(unsigned int element, double rhoG, double rhoA, double T) {
	const ElementVOC & voc = m_elementVOC[element];
	// Returns before any state or source of the element is touched.
	if (voc.m_record == nullptr)
		return 0;
	ModelImpl & model = *ModelImpl::m_self;
	const POM::PollutantModule & pollutants = model.m_pollutants.m_pollutantModule;
	const POM::VocData & vocData = *pollutants.m_vocs[0];
	const double Rv = vocData.Rv();
	double * states = model.m_elementStateQuantities[element].data();

	// Air has no solid phase: the gas density is already the intrinsic one, and rhoA is ignored.
	if (voc.m_record->m_isAir) {
		// the sources stay as the model cleared them
		states[m_vocMassDensityGasIndex] = rhoG;
		states[m_vocMassDensityAdsorbedIndex] = 0;
		states[m_intrinsicVOCDensityIndex] = rhoG;
		states[m_partialPressureVOCIndex] = rhoG * Rv * T;
		// Since p = rho Rv T, dividing the diffusion coefficient by Rv T turns it from a
		// density-driven into a pressure-driven coefficient.
		states[m_vocPermeabilityIndex] = vocData.Dair(T) / (Rv * T);
		return 0;
	}

	// Converts from element volume to pore volume: 2e-6 kg/m3 at porosity 0.5 gives 4e-6 kg/m3.
	const double rhoI = rhoG / voc.m_thetaPor;
	const double p = Rv * rhoI * T;
	const double kv = pollutants.KVOC(0, voc.m_materialIndex, T);
	// A saturation density twice that at 23 C halves K and so doubles the equilibrium gas density:
	// with K = 500 and rhoA = 1e-3, rhoEq rises from 2e-6 to 4e-6.
	const double K = voc.m_record->m_partCoeff;
	// the partition coefficient holds at 23 C; elsewhere it scales with the saturation densities
	const double rhoEq = T == KOR::T_REF_23 ? rhoA / K
											: rhoA / (K * vocData.rhosat(KOR::T_REF_23) / vocData.rhosat(T));
	// Positive when the gas is above equilibrium, so mass moves to the solid. With rhoI = 4e-6,
	// rhoEq = 2e-6 and a volume of 0.01 m3, r = 2e-6 * 0.1 / 0.01 = 2e-5.
	const double r = (rhoI - rhoEq) * EXCHANGE_COEFFICIENT / model.m_elements[element].m_V;

	states[m_vocMassDensityGasIndex] = rhoG;
	states[m_vocMassDensityAdsorbedIndex] = rhoA;
	states[m_intrinsicVOCDensityIndex] = rhoI;
	states[m_partialPressureVOCIndex] = p;
	states[m_vocPermeabilityIndex] = kv;
	double * sources = model.m_elementSourceQuantities[element].data();
	// The pair sums to zero, so the exchange moves VOC between the phases without creating or
	// losing any.
	sources[m_vocDesorptionRateIndex] = -r;
	sources[m_vocAdsorptionRateIndex] = r;
	return 0;
}

} // namespace HYGRION_MODEL
