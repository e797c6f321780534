#include "HM_ModuleBCFluxWaterContact.h"

#include <algorithm>
#include <cmath>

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

#include "HM_AnisotropicHelper.h"
#include "HM_Constants.h"
#include "HM_Exceptions.h"
#include "HM_ModelImpl.h"
#include "HM_ModuleBEMoisture.h"
#include "HM_ModuleHelpers.h"
#include "HM_Quantities.h"
#include "HM_SaturationLine.h"
#include "HM_SurfaceExchange.h"

namespace HYGRION_MODEL {

using namespace helpers;

namespace {

typedef HYGRION::BoundaryCond BC;
typedef HYGRION::ClimateCond CC;

const char * const PREPARE_FUNC_ID = "[ModuleBCFluxWaterContact::prepareCalculations]";
/*! Gravity of the pressure heads of these modules (m/s2). */
const double G_WATER_CONTACT = 9.81;

double climateValue(const BC & bc, CC::condition_t type) {
	const CC * cc = bc.m_climateConds[type];
	return cc != nullptr ? cc->m_currentValue : 0;
}

} // namespace


void ModuleBCFluxWaterContact::prepareCalculations(unsigned int side) {
	const HYGRION::Interface * iface = ModelImpl::m_self->m_sides[side].m_interface;
	if (iface == nullptr)
		return;
	for (const BC * bc : iface->m_boundaryConds[BC::BC_WATER_CONTACT]) {
		if (bc == nullptr)
			continue;
		helpers::checkContactConditionKind(*bc, PREPARE_FUNC_ID);
	}
}


void ModuleBCFluxWaterContact::checkParameters() const {
	if (simulationFlag(HYGRION::Init::SF_PREVENT_OVERFILLING))
		return;
	// above saturation the storage goes on along the saturation line to the pore volume, and
	// without the limit water that stands on a surface with a pressure fills the pores so far
	KOR::KOR_Message("PreventOverfilling is off while water is in contact with a surface: under a positive "
					 "pressure head elements can then hold more water than THETA_EFF, up to their pore volume "
					 "THETA_POR (no more), as the storage goes on above saturation with the slope of its last "
					 "1e-5 to 5e-5 m3/m3; a head presses no more into the construction than fills the pores. Switch "
					 "PreventOverfilling on to keep every element at or below THETA_EFF.",
					 KOR::MSG_WARNING, "[ModuleBCFluxWaterContact::checkParameters]", 1);
}


void ModuleBCFluxWaterContact::computedQuantities(std::set<ModelQuantity> & quantities) const {
	quantities.insert(ModelQuantity(KOR::Quantity::BCFLUX, QUANTITIES::Flux::FluxLiquidConvection, BET_MOISTURE));
}


void ModuleBCFluxWaterContact::resolveQuantityIndices() {
	const ModelImpl & model = *ModelImpl::m_self;
	m_totalLiquidPressureIndex = model.resolveQuantityIndex(
		KOR::Quantity(KOR::Quantity::STATE, QUANTITIES::State::TotalLiquidPressurePotential));
	m_kirchhoffPotentialIndex = model.resolveQuantityIndex(
		KOR::Quantity(KOR::Quantity::STATE, QUANTITIES::State::KirchhoffPotentialLiquidFlux));
	m_liquidPermeabilityIndex = model.resolveQuantityIndex(
		KOR::Quantity(KOR::Quantity::STATE, QUANTITIES::State::LiquidPermeability));
	m_liquidContentIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE,
																	QUANTITIES::State::LiquidContent));
	m_storageContent = StorageContent::resolve();
	const ModuleBEMoisture * be = dynamic_cast<const ModuleBEMoisture *>(model.m_moduleBE.get());
	m_lineWithLimit = be == nullptr || !be->m_storageOfMoisture;
	m_liquidPressureIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE,
																	 QUANTITIES::State::LiquidPressure));
	m_withTemperature = hasHeatBalance();
	if (m_withTemperature)
		m_temperatureIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE,
																	  QUANTITIES::State::Temperature));
	m_fluxIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::BCFLUX, QUANTITIES::Flux::FluxLiquidConvection));
}


bool ModuleBCFluxWaterContact::hasSideLocalFluxes() const {
	return true;
}


void ModuleBCFluxWaterContact::updateFlux(unsigned int side) {
	const ModelImpl & model = *ModelImpl::m_self;
	const HYGRION::Side & s = model.m_sides[side];
	double * fluxes = model.m_sideFluxQuantities[side];
	fluxes[m_fluxIndex] = 0;
	const bool upper = s.m_leftElement != nullptr;
	const HYGRION::Element & E = upper ? *s.m_leftElement : *s.m_rightElement;
	const MM::Material & material = *E.m_material;
	const BC * bc = activeBCParametrization(s, BC::BC_WATER_CONTACT);
	if (bc == nullptr || isWaterTight(material))
		return;

	const double * states = model.m_elementStateQuantities[s.m_boundaryElement].data();
	double g;
	if (bc->m_kind == BC::BK_IMPOSEDFLUX)
		g = climateValue(*bc, CC::CC_WATER_FLUX);
	else {
		double ps;
		if (bc->m_kind == BC::BK_SURFACEVALUE)
			ps = KOR::RHO_W * G_WATER_CONTACT * climateValue(*bc, CC::CC_PRESSURE_HEAD);
		else if (bc->m_kind == BC::BK_HYDROSTATICPROFILE) {
			ps = KOR::RHO_W * G_WATER_CONTACT * climateValue(*bc, CC::CC_PRESSURE_HEAD)
				 - KOR::RHO_W * G_WATER_CONTACT * model.m_elements[s.m_boundaryElement].m_dy;
			if (ps < 0)
				return;
		}
		else
			return;
		// without the limit the saturation line goes on above saturation: the water presses no
		// element beyond its pore volume, whatever its head
		const bool onLine = !simulationFlag(HYGRION::Init::SF_PREVENT_OVERFILLING);
		const SaturationLine line = model.saturationLine(material);
		if (onLine)
			ps = std::min(ps, line.m_poreVolumePressure);
		const double T = m_withTemperature ? states[m_temperatureIndex] : isothermalTRef();
		const double thetaS = material.m_moistureStorage.Thetal_pl(ps, T);
		// the mean conductivity of the outer half of the element: the Kirchhoff potential
		// difference between the wetted surface and the centre over their pressure difference
		const double pe = states[m_liquidPressureIndex];
		// the potentials of the saturation line where the pressures lie on it (SaturationLine),
		// as in the element's states: without the limit at the surface and in the element, with
		// it in the element (the surface's as the storage functions give it, unchanged where no
		// element is near saturation); else the element's at the content its pressure belongs to
		// (StorageContent); along the side's direction in the anisotropic module. The element takes
		// the line only where its states do (SaturationLine::reaches()): under pore clogging its
		// pressure passes the line's start far below saturation, and the contact's flux jumped
		// there from the inflow to nothing
		const HYGRION::Side::Orientation axis = s.m_orientation;
		auto potential = [&](double p, double theta, bool element) {
			if ((onLine || (element && m_lineWithLimit)) && p > line.m_pl && (!element || line.reaches(theta))) {
				if (!m_anisotropic)
					return line.psi(p);
				double axes[3];
				line.psi(p, E, axes);
				return axes[axis];
			}
			return SurfaceExchange::kirchhoffPotential(material, E, axis, m_anisotropic, theta);
		};
		// where salt clogs the pores (the element's saturation lies below THETA_EFF) the element
		// holds less than the base material at its pressure: with the limit and without it takes
		// the potential of its pressure, the base's at the content the base holds there (near and
		// above the clogged saturation the base's line, on which the salt balance puts its
		// pressure either way), so that the inflow closes where the element's pressure meets the
		// water's. At its own content on the base's functions a full clogged element lay far below
		// the surface's potential, and the contact pressed water into it at thousands of kg/m3 per
		// second whatever its pressure
		const bool clogged = model.m_elementSaturations[s.m_boundaryElement]
							 < material.m_paraStorage[MM::Material::THETA_EFF].value;
		const double thetaE = clogged ? material.m_moistureStorage.Thetal_pl(pe, T) : m_storageContent(states);
		double K;
		if (std::fabs(ps - pe) > 1e-6 * (std::fabs(ps) + std::fabs(pe)) + 1e-3)
			K = std::max(0.0, (potential(ps, thetaS, false) - potential(pe, thetaE, true)) / (ps - pe));
		else if (onLine && ps > line.m_pl) {
			// the line's conductivity where the surface pressure lies on it
			if (!m_anisotropic)
				K = line.m_kl;
			else {
				double axes[3];
				line.kl(E, axes);
				K = axes[axis];
			}
		}
		else
			K = m_anisotropic ? anisotropicKlThetal(material, E, axis, thetaS)
							  : material.m_moistureTransport[MM::MD_U].Kl_Thetal(thetaS);
		// the water at the surface's own height (without it, water at the top acted as if it
		// stood at y = 0, below the whole column)
		const double surface = totalLiquidPressure(ps, s.m_yCenter, simulationFlag(HYGRION::Init::SF_USE_BOUYANCY_LIQUID));
		g = 2 * K * (surface - states[m_totalLiquidPressureIndex]) / s.m_distance;
	}

	if (g > 0 && simulationFlag(HYGRION::Init::SF_PREVENT_OVERFILLING)) {
		const double thetaL = m_storageContent(states);
		const double thetaE = model.m_elementSaturations[s.m_boundaryElement];
		const double f = KOR::scale2(thetaE - thetaL, fluxLimiterWidth(thetaE));
		if (f < 1 && verbosityAdmits(4) && omp_get_thread_num() == 0)
			KOR::KOR_Message(KOR::FormatString("Applying clipping to liquid water flux due to overfilling of boundary "
											   "element. ThetaL = %1  m3/m3, ThetaEff = %2 m3/m3").arg(thetaL).arg(thetaE),
							 KOR::MSG_WARNING, m_anisotropic ? "[ModuleBCFluxWaterContactAnisotropic::updateFlux]"
															 : "[ModuleBCFluxWaterContact::updateFlux]", 4);
		g *= f;
	}
	fluxes[m_fluxIndex] = upper ? -g : g;
}

} // namespace HYGRION_MODEL
