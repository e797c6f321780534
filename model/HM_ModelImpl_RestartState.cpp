// The plausibility of a state read from a restart block: the temperatures that its energy
// densities give and its moisture contents must lie in the ranges the model's state updates
// work with.

#include "HM_ModelImpl.h"

#include <algorithm>
#include <cmath>

#include <KOR_Constants.h>
#include <KOR_FormatString.h>

#include "HM_BalanceEquationTypes.h"
#include "HM_ModuleHelpers.h"

namespace HYGRION_MODEL {

namespace {

/*! The temperature range the state updates take: from 150 K (below it they clip) to 1273.15 K,
	far above the range of 100 C in which the material functions hold data.
*/
const double T_MIN = 150;
const double T_MAX = 1273.15;

/*! The volumetric heat capacity of the dry material (J/m3K). */
double dryHeatCapacity(const MM::Material & material) {
	return material.m_paraStorage[MM::Material::RHO].value * material.m_paraStorage[MM::Material::CE].value;
}

/*! The largest moisture content (m3/m3) the moisture state update takes as such, and the
	margin by which a content may exceed it: the update accepts contents up to its robust
	maximum (at most 0.05 m3/m3 or 10 % above the larger of the effective saturation and the
	open porosity) and treats negative contents as dry. Air holds up to 1 m3/m3.
*/
void moistureLimits(const MM::Material & material, double & thetaRef, double & margin) {
	thetaRef = helpers::isAir(material) ? 1.0 : material.m_paraStorage[MM::Material::THETA_EFF].value;
	const KOR::Parameter & thetaPor = material.m_paraStorage[MM::Material::THETA_POR];
	if (!thetaPor.name.empty() && thetaPor.value > thetaRef)
		thetaRef = thetaPor.value;
	margin = std::max(thetaRef + 0.05, 1.1 * thetaRef) - thetaRef;
}

} // namespace


std::string ModelImpl::implausibleState(double /*t*/, const double * y) const {
	int energy = -1;
	int moisture = -1;
	for (unsigned int q = 0; q < m_nEquations && q < m_balanceEquationTypes.size(); ++q) {
		if (m_balanceEquationTypes[q] == BET_HEAT)
			energy = static_cast<int>(q);
		else if (m_balanceEquationTypes[q] == BET_MOISTURE)
			moisture = static_cast<int>(q);
	}
	if (energy < 0 && moisture < 0)
		return std::string();
	const bool useIce = m_project.m_init.m_flag[HYGRION::Init::SF_USE_ICE].isEnabled();

	for (unsigned int e = 0; e < m_nElements && e < m_elements.size(); ++e) {
		const HYGRION::Element & element = m_elements[e];
		if (element.m_material == nullptr)
			continue;
		const MM::Material & material = *element.m_material;
		const double * block = y + std::size_t(e) * m_nEquations;

		double mw = 0;
		if (moisture >= 0 && !helpers::isMoistureTight(material)) {
			mw = block[moisture];
			double thetaRef = 0;
			double margin = 0;
			moistureLimits(material, thetaRef, margin);
			const double low = -margin * KOR::RHO_W;
			const double high = (thetaRef + margin) * KOR::RHO_W;
			if (!(mw >= low && mw <= high))
				return KOR::FormatString("%1 holds %2 kg/m3 of moisture, outside the range of %3 to %4 kg/m3 that "
					"its material can hold (%5 kg/m3 at most, with a margin of %6 kg/m3)").arg(elementText(e)).arg(mw)
					.arg(low).arg(high).arg(thetaRef * KOR::RHO_W).arg(margin * KOR::RHO_W).str();
			mw = std::max(mw, 0.0);
		}

		if (energy < 0)
			continue;
		const double E = block[energy];
		// the temperature as the energy balance takes it; with ice between that of all water
		// liquid and that of all water frozen
		double tLow = 0;
		double tHigh = 0;
		if (moisture >= 0) {
			const double c = dryHeatCapacity(material);
			if (!(c > 0))
				continue;	// no heat capacity to judge by
			tLow = tHigh = E / (c + KOR::C_WATER * mw);
			if (useIce && mw > 0) {
				const double frozen = (E + KOR::H_FREEZE * mw) / (c + KOR::C_ICE * mw);
				tLow = std::min(tLow, frozen);
				tHigh = std::max(tHigh, frozen);
			}
		}
		else if (!material.m_thermalStorage.m_functions[MM::ThermalStorage::F_U_T].m_x.empty()) {
			tLow = tHigh = material.m_thermalStorage.T_u(E);
		}
		else if (element.m_modelValue > 0) {
			tLow = tHigh = E / element.m_modelValue;
		}
		else {
			continue;
		}
		if (!(tHigh >= T_MIN && tLow <= T_MAX))
			return KOR::FormatString("the energy density %1 J/m3 of %2 gives the temperature %3 K, outside the range of "
				"%4 K to %5 K the model computes with").arg(E).arg(elementText(e)).arg(tHigh < T_MIN ? tHigh : tLow)
				.arg(T_MIN).arg(T_MAX).str();
	}
	return std::string();
}

} // namespace HYGRION_MODEL
