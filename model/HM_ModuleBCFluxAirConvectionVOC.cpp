/*
 * Computes the pollutant mass that moving air carries through a boundary side. Preparation checks
 * the climate references and records per side whether the adjacent material has VOC data; the
 * update then combines that record with the air flux already stored for the side. The flow
 * direction selects one consistent set of density, pressure and temperature, from the climate or
 * from the boundary element. The air flux must therefore be evaluated before this module's update.
 */
#include "HM_ModuleBCFluxAirConvectionVOC.h"

#include <map>

#include <omp.h>

#include <KOR_Constants.h>
#include <KOR_MessageHandler.h>

#include "HM_AirConvectionHelpers.h"
#include "HM_Exceptions.h"
#include "HM_ModelImpl.h"
#include "HM_Quantities.h"

namespace HYGRION_MODEL {

typedef HYGRION::BoundaryCond BC;
typedef HYGRION::ClimateCond CC;

void ModuleBCFluxAirConvectionVOC::prepareCalculations(unsigned int side) {
	const char * const FUNC_ID = "[ModuleBCFluxAirConvectionVOC::prepareCalculations]";
	const ModelImpl & model = *ModelImpl::m_self;
	const HYGRION::Side & s = model.m_sides[side];
	if (s.m_interface == nullptr)
		return;
	const HYGRION::Element & e = helpers::boundaryElement(s);
	// Sized on first use for the whole model and filled with 0, so a side that returns above for
	// want of an interface stays marked as having no VOC data.
	if (m_vocData.size() != model.m_sides.size())
		m_vocData.assign(model.m_sides.size(), 0);
	const std::map<const MM::Material *, unsigned int> & materials = model.m_pollutants.m_vocMaterialIndex;
	const std::map<const MM::Material *, unsigned int>::const_iterator it = materials.find(e.m_material);
	// A material counts as having VOC data only if it is in the map and its index is not the
	// unsigned form of -1, which marks an entry without data. The flag is stored before the
	// air-tight return, so it is set for those elements too.
	m_vocData[side] = it != materials.end() && it->second != static_cast<unsigned int>(-1);
	if (helpers::airTightElement(e))
		return;
	for (const BC * bc : s.m_interface->m_boundaryConds[BC::BC_AIR_CONVECTION]) {
		if (bc->m_climateConds[CC::CC_GAS_PRESSURE] == nullptr)
			Exceptions::missingCC(FUNC_ID, CC::CC_GAS_PRESSURE, bc);
		// The pressure check above runs in each thread, while the warnings below come from thread
		// 0 alone, which keeps parallel preparation from repeating them.
		if (omp_get_thread_num() != 0)
			continue;
		if (bc->m_climateConds[CC::CC_TEMPERATURE] == nullptr)
			KOR::KOR_Message("Temperature not specified for VOC diffusion boundary condition, assuming reference "
							 "temperature of 23 C.", KOR::MSG_WARNING, FUNC_ID, 1);
		if (bc->m_climateConds[CC::CC_VOC_DENSITY] == nullptr)
			KOR::KOR_Message("Outside pollutant concentration not specified for VOC diffusion boundary condition, "
							 "assuming clean air (0 mg/m3).", KOR::MSG_WARNING, FUNC_ID, 1);
	}
}


void ModuleBCFluxAirConvectionVOC::computedQuantities(std::set<ModelQuantity> & quantities) const {
	quantities.insert(ModelQuantity(KOR::Quantity::BCFLUX, QUANTITIES::Flux::FluxVOCConvection, BET_POLLUTANT));
}


void ModuleBCFluxAirConvectionVOC::resolveQuantityIndices() {
	const ModelImpl & model = *ModelImpl::m_self;
	m_intrinsicVOCDensityIndex = model.resolveQuantityIndex(
		KOR::Quantity(KOR::Quantity::STATE, QUANTITIES::State::IntrinsicVOCDensity));
	m_temperatureIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE, QUANTITIES::State::Temperature));
	m_gasPressureIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE, QUANTITIES::State::GasPressure));
	m_fluxVOCConvectionIndex = model.resolveQuantityIndex(
		KOR::Quantity(KOR::Quantity::BCFLUX, QUANTITIES::Flux::FluxVOCConvection));
	m_fluxAirConvectionIndex = model.resolveQuantityIndex(
		KOR::Quantity(KOR::Quantity::BCFLUX, QUANTITIES::Flux::FluxAirConvection));
}


// Converts the air mass flux to a volume flux and multiplies it by the VOC density. With an air
// density of 1.2 kg/m3, a flux of 0.012 kg/m2s is 0.01 m3/m2s; at 1e-6 kg/m3 VOC this gives 1e-8
// kg/m2s. The sign of the air flux carries over to the result.
void ModuleBCFluxAirConvectionVOC::updateFlux(unsigned int side) {
	const ModelImpl & model = *ModelImpl::m_self;
	const HYGRION::Side & s = model.m_sides[side];
	double * fluxes = model.m_sideFluxQuantities[side];
	fluxes[m_fluxVOCConvectionIndex] = 0;
	const BC * bc = activeBCParametrization(s, BC::BC_AIR_CONVECTION);
	const double Fa = fluxes[m_fluxAirConvectionIndex];
	const HYGRION::Element & e = helpers::boundaryElement(s);
	if (bc == nullptr || Fa == 0 || side >= m_vocData.size() || m_vocData[side] == 0 || helpers::airTightElement(e))
		return;
	// the VOC density, gas pressure and temperature of the air that crosses the side
	double c, pg, T;
	if (helpers::airFlowsIn(s, Fa)) {
		const CC * const * climate = bc->m_climateConds;
		c = climate[CC::CC_VOC_DENSITY] != nullptr ? climate[CC::CC_VOC_DENSITY]->m_currentValue : 0.0;
		// Read without a null test, unlike density and temperature, because prepareCalculations()
		// insists on a gas pressure and no fallback exists for the divisor.
		pg = climate[CC::CC_GAS_PRESSURE]->m_currentValue;
		T = climate[CC::CC_TEMPERATURE] != nullptr ? climate[CC::CC_TEMPERATURE]->m_currentValue : KOR::T_REF_23;
	}
	else {
		const std::vector<double> & states = model.m_elementStateQuantities[e.m_n];
		c = states[m_intrinsicVOCDensityIndex];
		pg = states[m_gasPressureIndex];
		T = states[m_temperatureIndex];
	}
	// the volume flux of the air, F_a / rho_air, carries the VOC density
	fluxes[m_fluxVOCConvectionIndex] = Fa * c * KOR::R_AIR * T / pg;
}

} // namespace HYGRION_MODEL
