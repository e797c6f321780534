/*
 * Calculates the exchange of a volatile pollutant between the air and the boundary element as a
 * pressure difference times a conductance. The set-up checks the conditions and builds a table of
 * the elements that have VOC data; updateFlux() only reads this table, which lets sides be handled
 * in parallel. An update turns the climate's VOC density into a partial pressure, combines surface
 * exchange and half element in surfaceConductance(), and stores the flux with the sign of the
 * side.
 */
#include "HM_ModuleBCFluxVOCDiffusion.h"

#include <omp.h>

#include <KOR_Constants.h>
#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>

#include <HYGRION_Element.h>
#include <HYGRION_KeywordList.h>
#include <HYGRION_Side.h>

#include <POM_PollutantModule.h>

#include "HM_Exceptions.h"
#include "HM_ModelImpl.h"
#include "HM_Quantities.h"

namespace HYGRION_MODEL {

namespace {

typedef HYGRION::BoundaryCond BC;
typedef HYGRION::ClimateCond CC;

const char * const PREPARE_FUNC_ID = "[ModuleBCFluxVOCDiffusion::prepareCalculations]";

} // namespace


void ModuleBCFluxVOCDiffusion::prepareCalculations(unsigned int side) {
	const ModelImpl & model = *ModelImpl::m_self;
	// The size serves as the mark that the table is not built yet: the first call fills it for all
	// elements of the model, and later calls for other sides skip the work.
	if (m_elementHasVOC.size() != model.m_elements.size())
		m_elementHasVOC = model.m_pollutants.elementsWithVOCData(model.m_elements);
	const HYGRION::Interface * iface = model.m_sides[side].m_interface;
	if (iface == nullptr)
		return;
	for (const BC * bc : iface->m_boundaryConds[BC::BC_VOC_DIFFUSION]) {
		if (bc == nullptr)
			continue;
		// The density is mandatory because updateFlux() reads it without a null test. A missing
		// temperature only gives a warning, since updateFlux() then uses T_REF_23.
		if (bc->m_climateConds[CC::CC_VOC_DENSITY] == nullptr)
			Exceptions::missingCC(PREPARE_FUNC_ID, CC::CC_VOC_DENSITY, bc);
		if (bc->m_climateConds[CC::CC_TEMPERATURE] == nullptr && omp_get_thread_num() == 0)
			KOR::KOR_Message("Temperature not specified for VOC diffusion boundary condition, assuming reference "
							 "temperature of 23 C.", KOR::MSG_WARNING, PREPARE_FUNC_ID, 1);
		if (bc->m_kind != BC::BK_EXCHANGE) {
			const char * type = HYGRION::KeywordList::Description("BoundaryCond::condition_t", bc->m_type);
			throw KOR::Exception(KOR::FormatString("Invalid kind type of the boundary condition '%1' with type '%2'.")
								 .arg(bc->m_name).arg(type), PREPARE_FUNC_ID);
		}
		checkBCParameter(PREPARE_FUNC_ID, *bc, BC::P_EXCHANGE_COEFFICIENT);
	}
}


void ModuleBCFluxVOCDiffusion::computedQuantities(std::set<ModelQuantity> & quantities) const {
	// Equation 0 belongs to the same pollutant as RVOC(0) in updateFlux().
	quantities.insert(ModelQuantity(KOR::Quantity::BCFLUX, QUANTITIES::Flux::FluxVOCDiffusion, pollutantEquation(0)));
}


void ModuleBCFluxVOCDiffusion::resolveQuantityIndices() {
	const ModelImpl & model = *ModelImpl::m_self;
	m_partialPressureVOCIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE,
																		 QUANTITIES::State::PartialPressureVOC));
	m_vocPermeabilityIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE,
																	  QUANTITIES::State::VOCPermeability));
	m_fluxVOCDiffusionIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::BCFLUX,
																	   QUANTITIES::Flux::FluxVOCDiffusion));
}


// Adds two resistances in series. With u = 2e-8 s/m, k = 1e-10 s and a distance of 0.01 m both are
// 5e7 m/s, which gives 1e-8 s/m, half of u.
double ModuleBCFluxVOCDiffusion::surfaceConductance(double u, double k, double distance) {
	// a coefficient that is no exchange is left as it is; k = 0 lets nothing through
	if (!(u > 0))
		return u;
	// Written as a negation so that a NaN permeability also ends here with 0 and does not spread
	// into the flux.
	if (!(k > 0))
		return 0;
	return 1 / (1 / u + distance / (2 * k));
}


void ModuleBCFluxVOCDiffusion::updateFlux(unsigned int side) {
	const ModelImpl & model = *ModelImpl::m_self;
	const HYGRION::Side & s = model.m_sides[side];
	double * fluxes = model.m_sideFluxQuantities[side];
	fluxes[m_fluxVOCDiffusionIndex] = 0;

	const BC * bc = activeBCParametrization(s, BC::BC_VOC_DIFFUSION);
	// The null test comes first, and the table must already be filled by prepareCalculations()
	// when a condition is active.
	if (bc == nullptr || !m_elementHasVOC[s.m_boundaryElement])
		return;
	const double * states = model.m_elementStateQuantities[s.m_boundaryElement].data();
	const double p = states[m_partialPressureVOCIndex];
	const CC * temperature = bc->m_climateConds[CC::CC_TEMPERATURE];
	const double T = temperature != nullptr ? temperature->m_currentValue : KOR::T_REF_23;
	const double rho = bc->m_climateConds[CC::CC_VOC_DENSITY]->m_currentValue;
	// Links density and pressure through the ideal gas law p = rho Rv T. For Rv = 80 J/kgK, 1e-6
	// kg/m3 at 293.15 K is about 0.0235 Pa, and a coefficient of 0.003 m/s becomes u = 0.003 /
	// (296.15 * 80), about 1.27e-7 s/m. Any kind but an exchange gets u = 0 and so no flux.
	const double Rv = model.m_pollutants.m_pollutantModule.RVOC(0);
	// the ambient partial pressure at the climate temperature, the coefficient at 23 C
	const double u = bc->m_kind == BC::BK_EXCHANGE ? bc->m_para[BC::P_EXCHANGE_COEFFICIENT].value / (KOR::T_REF_23 * Rv)
												   : 0;
	// the exchange meets the pore gas at the surface, half the element's width from its centre
	const double j = (rho * Rv * T - p) * surfaceConductance(u, states[m_vocPermeabilityIndex], s.m_distance);
	// j is positive into the construction, which is negative where the element lies left of the
	// side.
	fluxes[m_fluxVOCDiffusionIndex] = s.m_leftElement != nullptr ? -j : j;
}

} // namespace HYGRION_MODEL
