#include "HM_ModuleFluxLiquidConvection.h"

#include <algorithm>

#include <omp.h>

#include <KOR_Constants.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_math.h>

#include <HYGRION_ContactCond.h>
#include <HYGRION_Element.h>
#include <HYGRION_Side.h>

#include <MM_Material.h>

#include "HM_AnisotropicHelper.h"
#include "HM_Constants.h"
#include "HM_ModelImpl.h"
#include "HM_ModuleHelpers.h"
#include "HM_Quantities.h"
#include "HM_SaturationLine.h"

namespace HYGRION_MODEL {

using namespace helpers;

void ModuleFluxLiquidConvection::computedQuantities(std::set<ModelQuantity> & quantities) const {
	quantities.insert(ModelQuantity(KOR::Quantity::FLUX, QUANTITIES::Flux::FluxLiquidConvection, BET_MOISTURE));
}


void ModuleFluxLiquidConvection::resolveQuantityIndices() {
	const ModelImpl & model = *ModelImpl::m_self;
	m_withTemperature = hasHeatBalance();
	if (m_withTemperature)
		m_temperatureIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE,
																	  QUANTITIES::State::Temperature));
	m_kirchhoffPotentialIndex = model.resolveQuantityIndex(
		KOR::Quantity(KOR::Quantity::STATE, QUANTITIES::State::KirchhoffPotentialLiquidFlux));
	m_liquidPermeabilityIndex = model.resolveQuantityIndex(
		KOR::Quantity(KOR::Quantity::STATE, QUANTITIES::State::LiquidPermeability));
	m_totalLiquidPressureIndex = model.resolveQuantityIndex(
		KOR::Quantity(KOR::Quantity::STATE, QUANTITIES::State::TotalLiquidPressurePotential));
	m_liquidPressureIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE,
																	 QUANTITIES::State::LiquidPressure));
	m_liquidContentIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE,
																	QUANTITIES::State::LiquidContent));
	m_storageContent = StorageContent::resolve();
	m_fluxIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::FLUX, QUANTITIES::Flux::FluxLiquidConvection));
	m_kirchhoffSlots[0] = m_kirchhoffSlots[1] = m_kirchhoffSlots[2] = m_kirchhoffPotentialIndex;
	m_permeabilitySlots[0] = m_permeabilitySlots[1] = m_permeabilitySlots[2] = m_liquidPermeabilityIndex;
}


bool ModuleFluxLiquidConvection::hasSideLocalFluxes() const {
	return true;
}


void ModuleFluxLiquidConvection::updateFlux(unsigned int side) {
	ModuleFluxLiquidConvection::updateFluxes(&side, 1);
}


void ModuleFluxLiquidConvection::updateFluxes(const unsigned int * sides, unsigned int count) {
	const ModelImpl & model = *ModelImpl::m_self;
	const HYGRION::Side * allSides = model.m_sides.data();
	double * const * sideFluxes = model.m_sideFluxQuantities.data();
	const std::vector<double> * states = model.m_elementStateQuantities.data();
	const unsigned int fluxIndex = m_fluxIndex;
	const unsigned int totalLiquidPressure = m_totalLiquidPressureIndex;
	const bool kirchhoff = simulationFlag(HYGRION::Init::SF_USE_KIRCHHOFF_POTENTIAL);
	const bool preventOverfilling = simulationFlag(HYGRION::Init::SF_PREVENT_OVERFILLING);
	const bool buoyancy = simulationFlag(HYGRION::Init::SF_USE_BOUYANCY_LIQUID);
	for (unsigned int i = 0; i < count; ++i) {
		const HYGRION::Side & s = allSides[sides[i]];
		double * fluxes = sideFluxes[sides[i]];
		fluxes[fluxIndex] = 0;

		const HYGRION::ContactCond * kc = s.m_contactCond;
		if (kc != nullptr && kc->isBarrier(HYGRION::ContactCond::T_LIQUID_WATER))
			continue;

		const HYGRION::Element & L = *s.m_leftElement;
		const HYGRION::Element & R = *s.m_rightElement;
		const MM::Material & mL = *L.m_material;
		const MM::Material & mR = *R.m_material;
		const double * statesL = states[L.m_n].data();
		const double * statesR = states[R.m_n].data();
		const double d = s.m_distance;
		const double Rc = kc != nullptr ? kc->m_waterConductionResistance : 0;
		const unsigned int orientation = s.m_orientation;

		double g;
		const bool airL = isAir(mL);
		const bool airR = isAir(mR);
		if (kc != nullptr && kc->m_type == HYGRION::ContactCond::KC_AIR_MATERIAL_BOUNDARY
			&& kc->m_flag[HYGRION::ContactCond::F_AIR_BOUNDARY_LIQUID].isEnabled() && airL != airR
			&& !isWaterTight(airL ? mR : mL))
		{
			// exchange between a porous element P and an air layer A
			const HYGRION::Element & A = airL ? L : R;
			const HYGRION::Element & P = airL ? R : L;
			const double * statesP = airL ? statesR : statesL;
			const double * statesA = airL ? statesL : statesR;
			double K = statesP[m_permeabilitySlots[orientation]];
			if (Rc > 0)
				K = K / (Rc * K / d + 1);
			const double pA = helpers::totalLiquidPressure(0, A.m_yc, buoyancy);
			const double pP = statesP[totalLiquidPressure];
			g = airL ? (pA - pP) * K / d : (pP - pA) * K / d;
			const bool leavesAir = airL ? g > 0 : g < 0;
			if (g != 0) {
				if (leavesAir)
					g *= KOR::scale2(statesA[m_liquidContentIndex], FLUX_LIMITER_AIR_BOUNDARY_LIQUID_CONTENT);
				else
					g *= KOR::scale2(m_storageContent(statesP) - model.m_elementSaturations[P.m_n],
									 FLUX_LIMITER_AIR_BOUNDARY_LIQUID_CONTENT);
			}
		}
		else {
			if (isWaterTight(mL) || isWaterTight(mR))
				continue;
			if (kirchhoff && Rc <= 0) {
				double dPsi = 0;
				if (&mL != &mR) {
					// the potential jump at the common pressure of the interface
					const double pif = s.m_leftWeight * statesL[totalLiquidPressure]
									   + s.m_rightWeight * statesR[totalLiquidPressure];
					const double Tif = m_withTemperature ? s.m_leftWeight * statesL[m_temperatureIndex]
														   + s.m_rightWeight * statesR[m_temperatureIndex]
														 : isothermalTRef();
					const double thetaIfL = mL.m_moistureStorage.Thetal_pl(pif, Tif);
					const double thetaIfR = mR.m_moistureStorage.Thetal_pl(pif, Tif);
					if (m_anisotropic)
						dPsi = anisotropicPsiThetal(mL, L, s.m_orientation, thetaIfL)
							   - anisotropicPsiThetal(mR, R, s.m_orientation, thetaIfR);
					else if (!preventOverfilling) {
						// without the limit the potentials of the saturation lines where the
						// interface pressure lies on them, as in the elements' states: two
						// saturated elements at one pressure exchange nothing
						dPsi = model.saturationLine(mL).psiAt(pif, thetaIfL, mL.m_moistureTransport[MM::MD_U])
							   - model.saturationLine(mR).psiAt(pif, thetaIfR, mR.m_moistureTransport[MM::MD_U]);
					}
					else
						dPsi = mL.m_moistureTransport[MM::MD_U].Psi_Thetal(thetaIfL)
							   - mR.m_moistureTransport[MM::MD_U].Psi_Thetal(thetaIfR);
				}
				const unsigned int slot = m_kirchhoffSlots[orientation];
				g = (statesL[slot] - statesR[slot] - dPsi) / d;
			}
			else {
				const unsigned int slot = m_permeabilitySlots[orientation];
				double K = s.m_leftWeight * statesL[slot] + s.m_rightWeight * statesR[slot];
				if (Rc > 0)
					K = K / (Rc * K / d + 1);
				g = (statesL[totalLiquidPressure] - statesR[totalLiquidPressure]) * K / d;
			}
		}

		if (preventOverfilling) {
			const HYGRION::Element & target = g > 0 ? R : L;
			const double thetaL = m_storageContent(g > 0 ? statesR : statesL);
			const double thetaE = model.m_elementSaturations[target.m_n];
			double f = KOR::scale2(thetaE - thetaL, fluxLimiterWidth(thetaE));
			// between two materials the side's factor is the same whichever way the water flows:
			// the larger of the two elements' factors, the flux held back only as far as both are
			// full. Each element's ramp lies at pressures of its own (1e-4 below THETA_EFF the
			// calcium silicate holds its water at a suction of 28 kPa, the brick at 300 Pa), so
			// that where the two pressures met and the flux changed its direction, the target's
			// factor jumped from the one element's to the other's: a full calcium silicate before
			// a brick that still took water let the flux pass one way and held it the other, and
			// the Newton iteration failed at the interface at every step. A target below its ramp
			// takes the flux in full as before; the water of a source below its own ramp fills a
			// full target only as far as the source's own potential drives it. (One less the
			// product of the two elements' distances to a free flux, a smooth combination, took
			// the brick before the BM3 lightweight material to 4.4 times the steps without the
			// limit, the larger factor to 2.8 times.)
			if (f < 1 && &mL != &mR) {
				const double thetaO = m_storageContent(g > 0 ? statesL : statesR);
				const double thetaEO = model.m_elementSaturations[(g > 0 ? L : R).m_n];
				f = std::max(f, KOR::scale2(thetaEO - thetaO, fluxLimiterWidth(thetaEO)));
			}
			// water above saturation leaves its element as without the limit: its pressure, on
			// its saturation line, lies above 0 (the limit holds the content written at THETA_EFF)
			// and presses the excess into the neighbour, however full that is. The integrator's
			// step may take an element beyond THETA_EFF (a step of a higher order carries the
			// rise of its last steps on), and there all of its neighbours at saturation took
			// nothing: the water stayed above saturation for hours. Only from a little above
			// saturation on (SaturationLine::m_overfillPressure): from 0 on, the exchange within a
			// saturated zone switched between nothing and the line's full conductance, and a
			// column of 0.01 mm elements under water took ten times the steps. The share is the
			// mean of the ramp over the pressures between the two elements (ModelImpl::
			// overfillShare()): the flux it opens grows by either pressure at most with the line's
			// conductance times the ramp at that pressure, and it is one function of both states
			// on both sides of its turn. With the ramp's share of the element above saturation
			// alone, a full neighbour below the ramp was fed by the ramp's steep rise times the
			// pressure difference while it passed nothing on, and on a 2D grid the Newton
			// iteration with GMRES and ILU(0) did not converge (three rows under water,
			// BEHeatMoisture).
			const double pL = statesL[m_liquidPressureIndex];
			const double pR = statesR[m_liquidPressureIndex];
			if ((pL > 0 || pR > 0) && f < 1) {
				const double share = model.overfillShare(mL, pL, mR, pR);
				if (share > 0)
					f += (1 - f) * share;
			}
			if (f < 1 && verbosityAdmits(4) && omp_get_thread_num() == 0) {
				if (m_anisotropic)
					KOR::KOR_Message(KOR::FormatString("Applying clipping to liquid conduction flux due to overfilling of "
													   "target element. ThetaL = %1  m3/m3, ThetaEff = %2 m3/m3")
									 .arg(thetaL).arg(thetaE), KOR::MSG_WARNING,
									 "[ModuleFluxLiquidConvectionAnisotropic::updateFlux]", 4);
				else
					KOR::KOR_Message(KOR::FormatString("Applying clipping to liquid conduction flux due to overfilling of "
													   "target element #%3. ThetaL = %1  m3/m3, ThetaEff = %2 m3/m3")
									 .arg(thetaL).arg(thetaE).arg(target.m_n), KOR::MSG_WARNING,
									 "[ModuleFluxLiquidConvection::updateFlux]", 4);
			}
			g *= f;
		}
		fluxes[fluxIndex] = g;
	}
}

} // namespace HYGRION_MODEL
