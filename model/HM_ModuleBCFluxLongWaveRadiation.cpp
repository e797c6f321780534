/*
 * Computes the heat that one boundary side exchanges by long-wave radiation and stores it in that
 * side's flux slot. Setup checks the conditions of the side's interface and resolves the slot
 * index; updateFlux then picks the active condition and leaves the radiation formula to
 * SurfaceExchange. Indices must be resolved before the first update, since the slot is addressed
 * through them.
 */
#include "HM_ModuleBCFluxLongWaveRadiation.h"

#include <cmath>

#include <KOR_Constants.h>
#include <KOR_Exception.h>
#include <KOR_FormatString.h>

#include <HYGRION_KeywordList.h>
#include <HYGRION_Side.h>

#include "HM_Exceptions.h"
#include "HM_ModelImpl.h"
#include "HM_Quantities.h"
#include "HM_SurfaceExchange.h"

namespace HYGRION_MODEL {

namespace {

typedef HYGRION::BoundaryCond BC;
typedef HYGRION::ClimateCond CC;

} // namespace


void ModuleBCFluxLongWaveRadiation::prepareCalculations(unsigned int side) {
	const HYGRION::Interface * iface = ModelImpl::m_self->m_sides[side].m_interface;
	if (iface == nullptr)
		return;
	const char * const FUNC_ID = "[ModuleBCFluxLongWaveRadiation::prepareCalculations]";
	const std::vector<const BC *> & conditions = iface->m_boundaryConds[BC::BC_LONG_WAVE_RADIATION];
	// Asked once per interface and for either kind, so an imposed flux needs the inclination too.
	if (!conditions.empty() && iface->m_para[HYGRION::Interface::P_INCLINATION].name.empty())
		Exceptions::missingInterfaceParameter(FUNC_ID, iface, HYGRION::Interface::P_INCLINATION);
	for (const BC * bc : conditions) {
		if (bc == nullptr)
			continue;
		checkBCParameter(FUNC_ID, *bc, BC::P_SURFACE_EMISSION_COEFFICIENT);
		switch (bc->m_kind) {
			case BC::BK_IMPOSEDFLUX :
				if (bc->m_climateConds[CC::CC_LW_RADIATION_FLUX] == nullptr)
					Exceptions::missingCC(FUNC_ID, CC::CC_LW_RADIATION_FLUX, bc);
				break;
			case BC::BK_LONGWAVECOMPONENTS :
				if (bc->m_climateConds[CC::CC_LW_RADIATION_SKY_EMISSION] == nullptr)
					Exceptions::missingCC(FUNC_ID, CC::CC_LW_RADIATION_SKY_EMISSION, bc);
				// Ground emission is demanded only with the flag enabled; sky emission alone is
				// enough otherwise.
				if (bc->m_flag[BC::F_INCLUDE_GROUND].isEnabled()
					&& bc->m_climateConds[CC::CC_LW_RADIATION_GROUND_EMISSION] == nullptr)
				{
					Exceptions::missingCC(FUNC_ID, CC::CC_LW_RADIATION_GROUND_EMISSION, bc);
				}
				break;
			default :
				throw KOR::Exception(KOR::FormatString("Invalid kind type of the boundary condition '%1' with type '%2'.")
									 .arg(bc->m_name)
									 .arg(HYGRION::KeywordList::Description("BoundaryCond::condition_t", bc->m_type)),
									 FUNC_ID);
		}
	}
}


void ModuleBCFluxLongWaveRadiation::computedQuantities(std::set<ModelQuantity> & quantities) const {
	quantities.insert(ModelQuantity(KOR::Quantity::BCFLUX, QUANTITIES::BCFlux::FluxLongWaveRadiation, BET_HEAT));
}


void ModuleBCFluxLongWaveRadiation::resolveQuantityIndices() {
	const ModelImpl & model = *ModelImpl::m_self;
	// updateFlux reads the model's surface temperatures, so they have to be requested here, before
	// any flux is evaluated.
	ModelImpl::m_self->requestSurfaceTemperatures();
	m_temperatureIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE, QUANTITIES::State::Temperature));
	m_fluxIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::BCFLUX,
														   QUANTITIES::BCFlux::FluxLongWaveRadiation));
}


void ModuleBCFluxLongWaveRadiation::updateFlux(unsigned int side) {
	const ModelImpl & model = *ModelImpl::m_self;
	const HYGRION::Side & s = model.m_sides[side];
	double * fluxes = model.m_sideFluxQuantities[side];
	// Cleared first, so that each early return below leaves 0 and not the value of an earlier
	// evaluation.
	fluxes[m_fluxIndex] = 0;
	const BC * bc = activeBCParametrization(s, BC::BC_LONG_WAVE_RADIATION);
	if (bc == nullptr)
		return;
	// Absorbed and emitted radiation both scale with this coefficient, so at 0 the flux is 0
	// without evaluating the formula.
	if (bc->m_para[BC::P_SURFACE_EMISSION_COEFFICIENT].value == 0)
		return;

	// the surface emits at its own temperature, half the boundary element's width from its centre
	double conductance;
	const double q = SurfaceExchange::longWaveFlux(*bc, *s.m_interface, model.m_surfaceTemperatures[side], conductance);
	// A left element marks an upper boundary: a gain of 50 W/m2 is stored as -50 there and as 50
	// at a lower one.
	fluxes[m_fluxIndex] = s.m_leftElement != nullptr ? -q : q;
}


bool ModuleBCFluxLongWaveRadiation::hasSideLocalFluxes() const {
	return true;
}

} // namespace HYGRION_MODEL
