/*
 * Extends the isothermal moisture balance to materials whose transport and swelling differ by
 * direction. The base class still computes the scalar states and then calls the override of
 * updateTransportCoefficients() here, which fills one potential, one liquid and one vapour
 * permeability for each of x, y and z. The base slots carry the x values, and the additional slots
 * the y and z values. For the output quantities the base runs first, and its three directional
 * expansions are then replaced by values from the directional coefficients.
 */
#include "HM_ModuleBEMoistureAnisotropic.h"

#include <cmath>

#include <KOR_Constants.h>
#include <KOR_MessageText.h>
#include <KOR_MultiSpline.h>
#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_PhysicsFunctions.h>

#include <HYGRION_Element.h>
#include <HYGRION_Side.h>

#include <MM_Material.h>

#include <KORNUMC_dense_matrix.h>

#include "HM_AnisotropicHelper.h"
#include "HM_Constants.h"
#include "HM_ModelImpl.h"
#include "HM_ModuleHelpers.h"
#include "HM_Quantities.h"
#include "HM_SaturationLine.h"

namespace HYGRION_MODEL {

using namespace helpers;

namespace {

struct StateSlot {
	const char *								m_name;
	unsigned int ModuleBEMoistureAnisotropic::*	m_index;
};

// Only y and z are listed, as the x values reuse slots of the base table. As there, a row serves
// both the announcement and the look-up.
const StateSlot DIRECTIONAL_SLOTS[] = {
	{ QUANTITIES::State::KirchhoffPotentialLiquidFlux_Y, &ModuleBEMoistureAnisotropic::m_kirchhoffPotentialYIndex },
	{ QUANTITIES::State::VaporPermeability_Y, &ModuleBEMoistureAnisotropic::m_vaporPermeabilityYIndex },
	{ QUANTITIES::State::LiquidPermeability_Y, &ModuleBEMoistureAnisotropic::m_liquidPermeabilityYIndex },
	{ QUANTITIES::State::KirchhoffPotentialLiquidFlux_Z, &ModuleBEMoistureAnisotropic::m_kirchhoffPotentialZIndex },
	{ QUANTITIES::State::VaporPermeability_Z, &ModuleBEMoistureAnisotropic::m_vaporPermeabilityZIndex },
	{ QUANTITIES::State::LiquidPermeability_Z, &ModuleBEMoistureAnisotropic::m_liquidPermeabilityZIndex }
};

// A logarithmic Kl spline without points counts as not given.
bool hasKl(const MM::Material & material, MM::MaterialDirection direction) {
	return material.m_moistureTransport[direction].m_functions[MM::MoistureTransport::F_LGKL_THETAL].size() != 0;
}

/*! A parameter in the unit in which the material states it; 0 when not given. */
double statedValue(const KOR::Parameter & p) {
	return p.name.empty() ? 0 : p.get_value(p.IO_unit);
}

} // namespace


void ModuleBEMoistureAnisotropic::computedQuantities(std::set<ModelQuantity> & quantities) const {
	ModuleBEMoisture::computedQuantities(quantities);
	for (const StateSlot & s : DIRECTIONAL_SLOTS)
		quantities.insert(ModelQuantity(KOR::Quantity::STATE, s.m_name, BET_NONE));
}


void ModuleBEMoistureAnisotropic::resolveQuantityIndices() {
	ModuleBEMoisture::resolveQuantityIndices();
	const ModelImpl & model = *ModelImpl::m_self;
	for (const StateSlot & s : DIRECTIONAL_SLOTS)
		this->*(s.m_index) = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE, s.m_name));
}


void ModuleBEMoistureAnisotropic::updateTransportCoefficients(unsigned int element) {
	// The liquid content is read from the states, so the base must have stored it before this
	// call.
	updateDirectionalCoefficients(element, ModelImpl::m_self->m_elementStateQuantities[element][m_liquidContentIndex],
								  true);
}


void ModuleBEMoistureAnisotropic::updateDirectionalCoefficients(unsigned int element, double thetaL,
																 bool saturationLine)
{
	const ModelImpl & model = *ModelImpl::m_self;
	const HYGRION::Element & e = model.m_elements[element];
	const MM::Material & material = *e.m_material;
	std::vector<double> & states = ModelImpl::m_self->m_elementStateQuantities[element];
	const double rh = states[m_relativeHumidityIndex];
	// The three slot arrays are ordered x, y, z to match the result arrays of the helper
	// functions; changing the order would swap directions.
	const unsigned int psiSlots[3] = { m_kirchhoffPotentialIndex, m_kirchhoffPotentialYIndex, m_kirchhoffPotentialZIndex };
	const unsigned int klSlots[3] = { m_liquidPermeabilityIndex, m_liquidPermeabilityYIndex, m_liquidPermeabilityZIndex };
	const unsigned int kvSlots[3] = { m_vaporPermeabilityIndex, m_vaporPermeabilityYIndex, m_vaporPermeabilityZIndex };

	// Water-tight materials need no Kl function, so the check for missing functions is not reached
	// for them.
	if (isWaterTight(material)) {
		for (unsigned int a = 0; a < 3; ++a) {
			states[psiSlots[a]] = INVALID_PHYSICAL_VALUE;
			states[klSlots[a]] = INVALID_PHYSICAL_VALUE;
		}
	}
	else {
		const char * const FUNC_ID = "[ModuleBEMoistureAnisotropic::updateTransportCoefficients]";
		const char * missing = nullptr;
		if (!hasKl(material, MM::MD_U))
			missing = "U";
		else if (material.m_maxDirection == MM::MD_V && !hasKl(material, MM::MD_V))
			missing = "V";
		else if (material.m_maxDirection == MM::MD_W && !hasKl(material, MM::MD_W))
			missing = "W";
		// Missing material data raises an exception instead of a result code, since a smaller time
		// step could not cure it.
		if (missing != nullptr)
			throw KOR::Exception(KOR::FormatString("Anisotropic model: Moisture transport function Kl(ThetaL) for %1 "
												   "direction doesn't exist for material '%2'")
								 .arg(missing).arg(KOR::message_text(material.m_identification.m_name.string("en", true))), FUNC_ID);
		// the saturation line of each direction where the element's liquid pressure lies on it,
		// as in the isotropic balance
		const double pl = states[m_liquidPressureIndex];
		// Without the saturation line a default-constructed one stands in, so that the test below
		// has an object to ask.
		const SaturationLine line = saturationLine ? model.saturationLine(material) : SaturationLine();
		// Both the content and the pressure have to lie on the line; otherwise the material's own
		// transport functions apply.
		const bool onLine = line.reaches(thetaL) && pl > line.m_pl;
		double psi[3], kl[3];
		if (onLine) {
			line.psi(pl, e, psi);
			line.kl(e, kl);
		}
		else {
			anisotropicPsiThetal(material, e, thetaL, psi);
			anisotropicKlThetal(material, e, thetaL, kl);
		}
		for (unsigned int a = 0; a < 3; ++a) {
			states[psiSlots[a]] = psi[a];
			states[klSlots[a]] = kl[a];
		}
	}
	// The preset values remain for vapour-tight materials, independently of the water-tight branch
	// above.
	double kv[3] = { INVALID_PHYSICAL_VALUE, INVALID_PHYSICAL_VALUE, INVALID_PHYSICAL_VALUE };
	if (!isVaporTight(material))
		anisotropicKvThetal(material, e, thetaL, rh, kv);
	for (unsigned int a = 0; a < 3; ++a)
		states[kvSlots[a]] = kv[a];
}


void ModuleBEMoistureAnisotropic::updateOutputQuantities(unsigned int element) {
	// Must come first: it writes the same three expansion slots from a single coefficient, and the
	// mean expansion it stores is kept.
	ModuleBEMoisture::updateOutputQuantities(element);
	const ModelImpl & model = *ModelImpl::m_self;
	const HYGRION::Element & e = model.m_elements[element];
	std::vector<double> & states = ModelImpl::m_self->m_elementStateQuantities[element];
	// Cleared before the first return, so an element without material or without usable
	// coefficients reports no directional expansion.
	states[m_hygricExpansionXIndex] = 0;
	states[m_hygricExpansionYIndex] = 0;
	states[m_hygricExpansionZIndex] = 0;
	if (e.m_material == nullptr)
		return;
	const MM::Material & material = *e.m_material;
	const KOR::Parameter * mech = material.m_paraMechanical;
	// without fibre saturation point no expansion, as for the mean value
	if (mech[MM::Material::BETA_THETA_L2].name.empty())
		return;
	const double bu = statedValue(mech[MM::Material::BETA_THETA_L]);
	const double bv = statedValue(mech[MM::Material::BETA_THETA_L_V]);
	const double bw = statedValue(mech[MM::Material::BETA_THETA_L_W]);
	double triple[3] = { 0, 0, 0 };
	// Coefficients along the material axes u, v, w. A material with data up to V uses u for its
	// third axis, giving (bu, bv, bu); one with a single direction swells equally in all three.
	switch (material.m_maxDirection) {
		case MM::MD_U :
		case MM::MD_NONE :
			triple[0] = triple[1] = triple[2] = bu;
			break;
		case MM::MD_V :
			triple[0] = bu; triple[1] = bv; triple[2] = bu;
			break;
		case MM::MD_W :
			triple[0] = bu; triple[1] = bv; triple[2] = bw;
			break;
		default : ;
	}
	if (std::fabs((triple[0] + triple[1] + triple[2]) / 3) <= KOR::NEAR_ZERO)
		return;
	double ex[3];
	// Applies the element's direction matrix, so that ex is indexed by x, y, z like the element
	// sizes below.
	kornum_dense_vec_mult3(e.m_directionMatrix, triple, ex);

	const double thetaFsp = statedValue(mech[MM::Material::BETA_THETA_L2]);
	const KOR::Parameter & rhRefPara = model.m_project.m_outputs.m_para[HYGRION::Outputs::P_HYGRIC_EXPANSION_RH_REF];
	const double rhRef = rhRefPara.name.empty() ? 0.8 : rhRefPara.value;
	const double thetaRef = material.m_moistureStorage.Thetal_pl(KOR::capillary_pressure_from_rh(rhRef, KOR::T_REF_23),
																 KOR::T_DEFAULT);
	const double thetaL = states[m_liquidContentIndex];
	// The content difference ends at fibre saturation: with thetaRef = 0.1 and thetaFsp = 0.25,
	// contents of 0.2 and 0.3 give 0.1 and 0.15.
	const double dTheta = thetaL < thetaFsp ? thetaL - thetaRef : thetaFsp - thetaRef;
	// Multiplied by the edge in the same direction, which makes it a change of length as in the
	// base class.
	states[m_hygricExpansionXIndex] = ex[0] * dTheta * e.m_dx;
	states[m_hygricExpansionYIndex] = ex[1] * dTheta * e.m_dy;
	states[m_hygricExpansionZIndex] = ex[2] * dTheta * e.m_dz;
}

} // namespace HYGRION_MODEL
