/*
 * Extends the heat balance to conductivities and thermal expansions that differ along x, y and z.
 * Initial conditions write the energy density through the heat base and three conductivities
 * chosen by the lambda selection of the project. State updates recompute the conductivities when
 * they follow the temperature and otherwise leave the initial ones in place, so the initial
 * conditions have to be set first. Expansion coefficients are evaluated per direction for output.
 */
#include "HM_ModuleBEHeatAnisotropic.h"

#include <cmath>

#include <KOR_Constants.h>
#include <KOR_Exception.h>
#include <KOR_MultiSpline.h>

#include <HYGRION_Element.h>

#include <MM_Material.h>

#include <KORNUMC_dense_matrix.h>

#include "HM_AnisotropicHelper.h"
#include "HM_ModelImpl.h"
#include "HM_ModuleBEMoisture.h"
#include "HM_Quantities.h"

namespace HYGRION_MODEL {

namespace {

const char * const SET_INITIAL_FUNC_ID = "[ModuleBEHeat::setInitialConditions]";

/*! Writes the conductivities along x, y and z of the element at the liquid content thetaL and
	the temperature T.
*/
void anisotropicConductivities(const MM::Material & material, const HYGRION::Element & element, double thetaL,
							   double T, double * lambda)
{
	double axes[3];
	anisotropicLambdaThetal(material, element, thetaL, T, 0, axes);
	lambda[0] = axes[0];
	lambda[1] = axes[1];
	lambda[2] = axes[2];
}

} // namespace


void ModuleBEHeatAnisotropic::computedQuantities(std::set<ModelQuantity> & quantities) const {
	ModuleBEHeat::computedQuantities(quantities);
	// The x conductivity uses the plain ThermalConductivity quantity of the heat base, so just y
	// and z are added.
	quantities.insert(ModelQuantity(KOR::Quantity::STATE, QUANTITIES::State::ThermalConductivity_Y, BET_NONE));
	quantities.insert(ModelQuantity(KOR::Quantity::STATE, QUANTITIES::State::ThermalConductivity_Z, BET_NONE));
}


void ModuleBEHeatAnisotropic::resolveQuantityIndices() {
	ModuleBEHeat::resolveQuantityIndices();
	const ModelImpl & model = *ModelImpl::m_self;
	m_thermalConductivityYIndex = model.resolveQuantityIndex(
		KOR::Quantity(KOR::Quantity::STATE, QUANTITIES::State::ThermalConductivity_Y));
	m_thermalConductivityZIndex = model.resolveQuantityIndex(
		KOR::Quantity(KOR::Quantity::STATE, QUANTITIES::State::ThermalConductivity_Z));
}


void ModuleBEHeatAnisotropic::setInitialConditions(unsigned int element, double * y) {
	ModelImpl & model = *ModelImpl::m_self;
	const HYGRION::Element & e = model.m_elements[element];
	const MM::Material & material = *e.m_material;

	double T0, rhoW0;
	double lambda[3] = {0, 0, 0};
	// Both selections that are accepted call initialEnergy(), which sets T0 and rhoW0 and writes
	// y[0]. The other cases throw before y or the states are touched.
	switch (model.m_project.m_init.m_lambdaSelection) {
		case HYGRION::Init::LS_LAMBDA_DRY : {
			initialEnergy(element, T0, rhoW0, y);
			const KOR::Parameter * para = material.m_paraTransport;
			// Conductivities along the material's own directions, not yet along x, y and z. The
			// material's m_maxDirection tells how many of them it states separately; directions
			// without a value of their own take LAMBDA.
			double principal[3] = {0, 0, 0};
			switch (material.m_maxDirection) {
				case MM::MD_U :
				case MM::MD_NONE :
					principal[0] = principal[1] = principal[2] = para[MM::Material::LAMBDA].value;
					break;
				case MM::MD_V :
					// With just V stated separately, the third direction behaves like the first:
					// LAMBDA 0.2 and LAMBDA_V 0.4 give 0.2, 0.4, 0.2.
					principal[0] = principal[2] = para[MM::Material::LAMBDA].value;
					principal[1] = para[MM::Material::LAMBDA_V].value;
					break;
				case MM::MD_W :
					principal[0] = para[MM::Material::LAMBDA].value;
					principal[1] = para[MM::Material::LAMBDA_V].value;
					principal[2] = para[MM::Material::LAMBDA_W].value;
					break;
				default : ;
			}
			// Turns the values from the material directions into the x, y and z directions of the
			// element. An identity matrix would leave them as they are.
			kornum_dense_vec_mult3(e.m_directionMatrix, principal, lambda);
		} break;
		case HYGRION::Init::LS_LAMBDA_MOISTURE_DEPENDENT :
			initialEnergy(element, T0, rhoW0, y);
			// Dividing the moisture mass density by the density of water gives the volumetric
			// liquid content: 20 kg/m3 at a water density of 1000 kg/m3 is 0.02 m3/m3.
			anisotropicConductivities(material, e, rhoW0 / KOR::RHO_W, T0, lambda);
			break;
		case HYGRION::Init::LS_LAMBDA_DESIGN :
			throw KOR::Exception("Anistropic calculation with LAMBDA_DESIGN is not meaningful (LAMBDA_DESIGN is meant to "
								 "be an isotropic parameter). Please deselect anistropic calculation or select a "
								 "different lambda initialization!", SET_INITIAL_FUNC_ID);
		default :
			throw KOR::Exception("Invalid lambda model selection.", SET_INITIAL_FUNC_ID);
	}
	std::vector<double> & states = model.m_elementStateQuantities[element];
	states[m_thermalConductivityIndex] = lambda[0];
	states[m_thermalConductivityYIndex] = lambda[1];
	states[m_thermalConductivityZIndex] = lambda[2];
}


int ModuleBEHeatAnisotropic::updateStates(unsigned int element, const double * y) {
	// Writes temperature and energy density to the states, so these two are current even when the
	// conductivities below are left alone.
	const double T = updateTemperature(element, y[0]);
	ModelImpl & model = *ModelImpl::m_self;
	const HYGRION::Element & e = model.m_elements[element];
	const MM::Material & material = *e.m_material;
	// If the conductivity does not depend on temperature, the values stored by
	// setInitialConditions() remain valid, since moisture is not balanced here.
	if (conductivityFollowsTemperature(material)) {
		// all three directions follow the temperature, as at the start
		const double rhoW = ModuleBEMoisture::computeInitialMoistureMassDensity(e, T);
		double lambda[3];
		anisotropicConductivities(material, e, rhoW / KOR::RHO_W, T, lambda);
		std::vector<double> & states = model.m_elementStateQuantities[element];
		states[m_thermalConductivityIndex] = lambda[0];
		states[m_thermalConductivityYIndex] = lambda[1];
		states[m_thermalConductivityZIndex] = lambda[2];
	}
	return 0;
}


void ModuleBEHeatAnisotropic::updateOutputQuantities(unsigned int element) {
	std::vector<double> & states = ModelImpl::m_self->m_elementStateQuantities[element];
	// Zeroed first, so that the early returns for a missing material or a vanishing coefficient
	// report no expansion instead of old values.
	states[m_thermalExpansionIndex] = 0;
	states[m_thermalExpansionXIndex] = 0;
	states[m_thermalExpansionYIndex] = 0;
	states[m_thermalExpansionZIndex] = 0;
	const HYGRION::Element & e = ModelImpl::m_self->m_elements[element];
	if (e.m_material == nullptr)
		return;
	const double alphaX = anisotropicThermalExpansion(*e.m_material, e, HYGRION::Side::X);
	const double alphaY = anisotropicThermalExpansion(*e.m_material, e, HYGRION::Side::Y);
	const double alphaZ = anisotropicThermalExpansion(*e.m_material, e, HYGRION::Side::Z);
	// The mean serves the expansion state without a direction: coefficients of 1e-5, 2e-5 and 3e-5
	// give 2e-5.
	const double alpha = (alphaX + alphaY + alphaZ) / 3;
	if (std::fabs(alpha) <= KOR::NEAR_ZERO)
		return;
	writeExpansion(element, alpha, alphaX, alphaY, alphaZ);
}

} // namespace HYGRION_MODEL
