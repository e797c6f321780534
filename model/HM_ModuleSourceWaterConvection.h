#ifndef HM_ModuleSourceWaterConvectionH
#define HM_ModuleSourceWaterConvectionH

#include <utility>
#include <vector>

#include <KOR_WaterMixProperties.h>

#include <HYGRION_FieldCond.h>

#include "HM_AbstractModuleSource.h"

namespace HYGRION_MODEL {

/*! Buoyant convection in water-filled elements of WaterConvection field conditions: where the
	water half the PhysicalHeight h above an element's centre is denser than the water h/2 below
	it, a velocity v = min(0.001 m/s, Damping sqrt(h g drho / rho_m)) mixes the element with its
	vertical neighbours (rho_m c_m v (T_n - T) / dy) and, ten times weaker, with its horizontal
	ones (SOURCE "ThermalLoadWaterConvection", W/m3). The velocities and the density difference
	are outputs. Densities and heat capacities are those of pure water.
*/
class ModuleSourceWaterConvection : public AbstractModuleSource {
public:
	/*! Builds the property tables of pure water. */
	ModuleSourceWaterConvection();

	const char * identifier() const override { return "SourceWaterConvection"; }
	const char * description() const override { return "Energy source/sink due to imposed ground water flow (KOR)"; }
	void computedQuantities(std::set<ModelQuantity> & quantities) const override;
	void resolveQuantityIndices() override;
	/*! Keeps the interpolation points of every WaterConvection condition of the element, so
		that the evaluations look nothing up.
	*/
	void prepareCalculations(unsigned int element) override;
	void updateSources(unsigned int element) override;

	/*! Density (kg/m3) and heat capacity (J/kgK) of the water at an interpolation point, linear
		between the two elements' values; false, and nothing written, for a point without
		elements.
	*/
	bool interpolateDensityAndHeatCapacity(const HYGRION::FieldCond::WaterConvectionHelper::Point & point,
										   double & density, double & heatCapacity) const;

	/*! Greatest used velocity (m/s) and weight of the horizontal exchange. */
	static constexpr double MAX_VELOCITY = 0.001;
	static constexpr double HORIZONTAL_WEIGHT = 0.1;

	unsigned int				m_thermalLoadIndex = 0;
	unsigned int				m_temperatureIndex = 0;
	unsigned int				m_realVelocityIndex = 0;
	unsigned int				m_usedVelocityIndex = 0;
	unsigned int				m_densityDifferenceIndex = 0;
	/*! Pure water. */
	KOR::WaterMixProperties		m_waterProperties;

private:
	typedef std::pair<const HYGRION::FieldCond *, HYGRION::FieldCond::WaterConvectionHelper> ConditionPoints;
	/*! Per element number: its WaterConvection conditions with its interpolation points in each. */
	std::vector<std::vector<ConditionPoints> >	m_points;
};

} // namespace HYGRION_MODEL

#endif // HM_ModuleSourceWaterConvectionH
