/*
 * Supplies the heat balance with the solar radiation absorbed at a boundary surface. During the
 * set-up the conditions of a side are checked and the positions of the three fluxes in the side's
 * flux array are looked up; both must be done before fluxes are updated, because updateFlux()
 * writes through those positions without testing them. An update picks the active condition, lets
 * SurfaceExchange::shortWaveFlux() work out the absorbed direct and diffuse parts, and stores them
 * with the sign of the side.
 */
#include "HM_ModuleBCFluxShortWaveRadiation.h"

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


void ModuleBCFluxShortWaveRadiation::prepareCalculations(unsigned int side) {
	const ModelImpl & model = *ModelImpl::m_self;
	const HYGRION::Interface * iface = model.m_sides[side].m_interface;
	if (iface == nullptr)
		return;
	const char * const FUNC_ID = "[ModuleBCFluxShortWaveRadiation::prepareCalculations]";
	// The whole list is checked, active or not, so that an incomplete condition stops the set-up
	// and not a running simulation. Empty entries are skipped.
	for (const BC * bc : iface->m_boundaryConds[BC::BC_SHORT_WAVE_RADIATION]) {
		if (bc == nullptr)
			continue;
		checkBCParameter(FUNC_ID, *bc, BC::P_SURFACE_ABSORPTION_COEFFICIENT);
		const char * type = HYGRION::KeywordList::Description("BoundaryCond::condition_t", bc->m_type);
		switch (bc->m_kind) {
			case BC::BK_IMPOSEDFLUX :
				if (bc->m_climateConds[CC::CC_SW_RADIATION_IMPOSED] == nullptr)
					Exceptions::missingCC(FUNC_ID, CC::CC_SW_RADIATION_IMPOSED, bc);
				break;
			case BC::BK_STANDARDRADIATIONMODEL :
				if (model.m_solarRadiationModel.m_climateDataLoader.m_data[MTEO::ClimateDataLoader::SWRadiationDirect].empty())
					throw KOR::Exception(KOR::FormatString("Missing short wave solar radiation data in MTEO for condition "
														   "'%1' with type '%2'.").arg(bc->m_name).arg(type), FUNC_ID);
				break;
			default :
				throw KOR::Exception(KOR::FormatString("Invalid kind type of the boundary condition '%1' with type '%2'.")
									 .arg(bc->m_name).arg(type), FUNC_ID);
		}
	}
}


void ModuleBCFluxShortWaveRadiation::computedQuantities(std::set<ModelQuantity> & quantities) const {
	quantities.insert(ModelQuantity(KOR::Quantity::BCFLUX, QUANTITIES::BCFlux::FluxShortWaveRadiationDirect));
	quantities.insert(ModelQuantity(KOR::Quantity::BCFLUX, QUANTITIES::BCFlux::FluxShortWaveRadiationDiffuse));
	// Only the sum is tied to the heat balance. If the direct and diffuse parts were tied to it
	// too, the same radiation would be counted twice.
	quantities.insert(ModelQuantity(KOR::Quantity::BCFLUX, QUANTITIES::BCFlux::FluxShortWaveRadiationGlobal, BET_HEAT));
}


void ModuleBCFluxShortWaveRadiation::resolveQuantityIndices() {
	const ModelImpl & model = *ModelImpl::m_self;
	m_directFluxIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::BCFLUX,
																 QUANTITIES::BCFlux::FluxShortWaveRadiationDirect));
	m_diffuseFluxIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::BCFLUX,
																  QUANTITIES::BCFlux::FluxShortWaveRadiationDiffuse));
	m_globalFluxIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::BCFLUX,
																 QUANTITIES::BCFlux::FluxShortWaveRadiationGlobal));
}


void ModuleBCFluxShortWaveRadiation::updateFlux(unsigned int side) {
	const ModelImpl & model = *ModelImpl::m_self;
	const HYGRION::Side & s = model.m_sides[side];
	double * fluxes = model.m_sideFluxQuantities[side];
	// Cleared before the early return: a side whose condition is no longer active would otherwise
	// keep the radiation of the previous evaluation.
	fluxes[m_directFluxIndex] = 0;
	fluxes[m_diffuseFluxIndex] = 0;
	fluxes[m_globalFluxIndex] = 0;
	const BC * bc = activeBCParametrization(s, BC::BC_SHORT_WAVE_RADIATION);
	if (bc == nullptr)
		return;

	double direct, diffuse;
	SurfaceExchange::shortWaveFlux(*bc, *s.m_interface, direct, diffuse);
	// A left element means that the construction lies on the left of the side, where a gain is
	// stored as negative. Absorbed 200 direct and 50 diffuse become -200, -50 and -250 there, and
	// 200, 50 and 250 at the opposite boundary.
	const double sign = s.m_leftElement != nullptr ? -1 : 1;
	fluxes[m_directFluxIndex] = sign * direct;
	fluxes[m_diffuseFluxIndex] = sign * diffuse;
	fluxes[m_globalFluxIndex] = sign * (direct + diffuse);
}


bool ModuleBCFluxShortWaveRadiation::hasSideLocalFluxes() const {
	return true;
}

} // namespace HYGRION_MODEL
