/*
 * Models mixing by buoyancy as a heat exchange between a water element and its neighbours. At
 * set-up, prepareCalculations stores for an element the points above and below its centre where
 * densities are compared. During the evaluation, updateSources interpolates density and heat
 * capacity at these points, derives a velocity from the density difference and converts it into
 * heat flows from up to four neighbours. Indices must be resolved and the points prepared
 * beforehand; an element without stored points gets no source unless the height is 0. Neighbour
 * temperatures are read directly, so all states must be current.
 */
#include "HM_ModuleSourceWaterConvection.h"

#include <algorithm>
#include <cmath>

#include <KOR_Constants.h>

#include "HM_ModelImpl.h"
#include "HM_Quantities.h"

namespace HYGRION_MODEL {

ModuleSourceWaterConvection::ModuleSourceWaterConvection() :
	m_waterProperties(0, KOR::WaterMixProperties::EthylenGlycol)
{
}


void ModuleSourceWaterConvection::computedQuantities(std::set<ModelQuantity> & quantities) const {
	// Only the thermal load is entered for a balance equation; the other three are plain outputs
	// for the user.
	quantities.insert(ModelQuantity(KOR::Quantity::SOURCE, QUANTITIES::Source::ThermalLoadWaterConvection, BET_HEAT));
	quantities.insert(ModelQuantity(KOR::Quantity::SOURCE, QUANTITIES::Source::WaterConvectionRealVelocity));
	quantities.insert(ModelQuantity(KOR::Quantity::SOURCE, QUANTITIES::Source::WaterConvectionUsedVelocity));
	quantities.insert(ModelQuantity(KOR::Quantity::SOURCE, QUANTITIES::Source::WaterConvectionDensityDifference));
}


void ModuleSourceWaterConvection::resolveQuantityIndices() {
	const ModelImpl & model = *ModelImpl::m_self;
	auto source = [&model](const char * name) {
		return model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::SOURCE, name));
	};
	m_thermalLoadIndex = source(QUANTITIES::Source::ThermalLoadWaterConvection);
	m_temperatureIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE,
																  QUANTITIES::State::Temperature));
	m_realVelocityIndex = source(QUANTITIES::Source::WaterConvectionRealVelocity);
	m_usedVelocityIndex = source(QUANTITIES::Source::WaterConvectionUsedVelocity);
	m_densityDifferenceIndex = source(QUANTITIES::Source::WaterConvectionDensityDifference);
}


void ModuleSourceWaterConvection::prepareCalculations(unsigned int element) {
	const ModelImpl & model = *ModelImpl::m_self;
	// A changed element count discards the points of all elements, so the set-up must then run
	// again for every one of them.
	if (m_points.size() != model.m_nElements)
		m_points.assign(model.m_nElements, std::vector<ConditionPoints>());
	const HYGRION::Element & e = model.m_elements[element];
	std::vector<ConditionPoints> & points = m_points[element];
	// Keeps a repeated set-up from appending the same conditions a second time.
	points.clear();
	for (const HYGRION::FieldCond * fc : e.m_fieldConditions)
		if (fc != nullptr && fc->m_type == HYGRION::FieldCond::FC_WATER_CONVECTION)
			points.push_back(ConditionPoints(fc, fc->waterConvectionHelper(e.m_i, e.m_j, e.m_k)));
}


bool ModuleSourceWaterConvection::interpolateDensityAndHeatCapacity(
	const HYGRION::FieldCond::WaterConvectionHelper::Point & point, double & density, double & heatCapacity) const
{
	if (point.m_element1 == HYGRION::UNUSED_ELEMENT_NR || point.m_element2 == HYGRION::UNUSED_ELEMENT_NR)
		return false;
	const ModelImpl & model = *ModelImpl::m_self;
	// States are in K, while the property functions are called with °C.
	const double thetaBelow = model.m_elementStateQuantities[point.m_element1][m_temperatureIndex] - 273.15;
	const double thetaAbove = model.m_elementStateQuantities[point.m_element2][m_temperatureIndex] - 273.15;
	const double rhoBelow = m_waterProperties.density(thetaBelow);
	const double cBelow = m_waterProperties.heatCapacity(thetaBelow);
	const double dBelow = point.m_distance1;
	const double dAbove = point.m_distance2;
	// Both points in one element, or no distance between them, leave nothing to interpolate; the
	// weighted mean would divide by 0 in the second case.
	if (point.m_element1 == point.m_element2 || dBelow + dAbove <= 0) {
		density = rhoBelow;
		heatCapacity = cBelow;
		return true;
	}
	const double rhoAbove = m_waterProperties.density(thetaAbove);
	const double cAbove = m_waterProperties.heatCapacity(thetaAbove);
	// Each value is weighted with the distance to the other element, so the nearer one counts
	// more. With dBelow = 0.01 m, dAbove = 0.03 m, 998 below and 1000 kg/m3 above, the result is
	// 998.5.
	density = (dAbove * rhoBelow + dBelow * rhoAbove) / (dBelow + dAbove);
	heatCapacity = (dAbove * cBelow + dBelow * cAbove) / (dBelow + dAbove);
	return true;
}


void ModuleSourceWaterConvection::updateSources(unsigned int element) {
	ModelImpl & model = *ModelImpl::m_self;
	double * sources = model.m_elementSourceQuantities[element].data();
	sources[m_thermalLoadIndex] = 0;
	sources[m_realVelocityIndex] = 0;
	sources[m_usedVelocityIndex] = 0;
	sources[m_densityDifferenceIndex] = 0;
	const HYGRION::Element & e = model.m_elements[element];
	const HYGRION::FieldCond * fc = activeParametrization(e, HYGRION::FieldCond::FC_WATER_CONVECTION);
	if (fc == nullptr)
		return;

	const KOR::Parameter & damping = fc->m_para[HYGRION::FieldCond::P_DAMPING];
	const KOR::Parameter & height = fc->m_para[HYGRION::FieldCond::P_PHYSICAL_HEIGHT];
	const double a = damping.name.empty() ? 0.02 : damping.value;
	// Only a missing height gives the default 0.05 m. A height given as 0 is kept and selects the
	// comparison of the direct neighbours further down.
	double h = height.name.empty() ? 0.05 : height.value;
	const double T = model.m_elementStateQuantities[element][m_temperatureIndex];
	// Links 2 and 3 are the neighbours below and above, links 0 and 1 the horizontal ones; a null
	// link means there is no neighbour on that side.
	const HYGRION::Element * below = e.m_elementLinks[2];
	const HYGRION::Element * above = e.m_elementLinks[3];
	if (below == nullptr && above == nullptr)
		return;

	double rhoUp, cUp, rhoDown, cDown;
	if (h != 0) {
		// the element's points in this condition; none (no record) stops
		const HYGRION::FieldCond::WaterConvectionHelper * points = nullptr;
		if (element < m_points.size())
			for (const ConditionPoints & p : m_points[element])
				if (p.first == fc) {
					points = &p.second;
					break;
				}
		// The four property values are set only when both interpolations succeed, so a failure has
		// to return before they are read.
		if (points == nullptr || !interpolateDensityAndHeatCapacity(points->m_upper, rhoUp, cUp)
			|| !interpolateDensityAndHeatCapacity(points->m_lower, rhoDown, cDown))
		{
			return;
		}
	}
	else {
		// A missing neighbour is replaced by the element itself, so the density difference then
		// spans only one side.
		const double thetaUp = (above != nullptr ? model.m_elementStateQuantities[above->m_n][m_temperatureIndex] : T)
							   - 273.15;
		const double thetaDown = (below != nullptr ? model.m_elementStateQuantities[below->m_n][m_temperatureIndex] : T)
								 - 273.15;
		rhoUp = m_waterProperties.density(thetaUp);
		cUp = m_waterProperties.heatCapacity(thetaUp);
		rhoDown = m_waterProperties.density(thetaDown);
		cDown = m_waterProperties.heatCapacity(thetaDown);
		// Replaces the height of 0, which would make the velocity below vanish.
		h = e.m_dy;
	}

	const double drho = rhoUp - rhoDown;
	// Stored before the stability test, so a stable layering still shows its negative difference
	// in the output while both velocities stay 0.
	sources[m_densityDifferenceIndex] = drho;
	if (drho <= 0)
		return;		// stable layering
	const double rhoM = (rhoUp + rhoDown) / 2;
	const double cM = (cUp + cDown) / 2;
	const double vReal = a * std::sqrt(h * KOR::GRAVITY * drho / rhoM);
	sources[m_realVelocityIndex] = vReal;
	// With a = 0.02, h = 0.05 m and rhoM = 998 kg/m3, a difference of 0.5 kg/m3 gives about 0.0003
	// m/s and is used as it is; 10 kg/m3 gives about 0.0014 m/s and is cut to 0.001. The uncut
	// value remains visible as the real velocity.
	const double v = std::min(MAX_VELOCITY, vReal);
	sources[m_usedVelocityIndex] = v;

	// vertical neighbours (up first), then the horizontal ones weaker; not in z
	const double vertical = rhoM * cM * v / e.m_dy;
	const double horizontal = HORIZONTAL_WEIGHT * rhoM * cM * v / e.m_dx;
	// Warmer neighbours add heat and colder ones remove it; a missing neighbour contributes
	// nothing, as if that side were adiabatic.
	double Q = 0;
	if (above != nullptr)
		Q += vertical * (model.m_elementStateQuantities[above->m_n][m_temperatureIndex] - T);
	if (below != nullptr)
		Q += vertical * (model.m_elementStateQuantities[below->m_n][m_temperatureIndex] - T);
	if (e.m_elementLinks[0] != nullptr)
		Q += horizontal * (model.m_elementStateQuantities[e.m_elementLinks[0]->m_n][m_temperatureIndex] - T);
	if (e.m_elementLinks[1] != nullptr)
		Q += horizontal * (model.m_elementStateQuantities[e.m_elementLinks[1]->m_n][m_temperatureIndex] - T);
	sources[m_thermalLoadIndex] = Q;
}

} // namespace HYGRION_MODEL
