#ifndef HM_ModuleSourceGroundWaterFlowH
#define HM_ModuleSourceGroundWaterFlowH

#include "HM_AbstractModuleSource.h"

namespace HYGRION_MODEL {

/*! The heat that ground water flowing through the pores of the elements of GroundWaterFlow field
	conditions carries (SOURCE "ThermalLoadGroundWaterFlow", W/m3), by a first-order upwind
	difference along the condition's FlowDirection (0 to left, 1 to right, 2 to bottom, 3 to
	top, 4 to back, 5 to front): theta_w RHO_W C_WATER v (T_up - T) / w, with v the climate
	condition "Velocity", T_up the temperature of the upstream neighbour or, at the upstream end
	of the grid, the climate condition "Temperature", w the element's width along the flow and
	theta_w the smallest THETA_EFF of the condition's materials that are not water tight.
*/
class ModuleSourceGroundWaterFlow : public AbstractModuleSource {
public:
	const char * identifier() const override { return "SourceGroundWaterFlow"; }
	const char * description() const override { return "Energy source/sink due to imposed ground water flow (KOR)"; }
	void computedQuantities(std::set<ModelQuantity> & quantities) const override;
	void resolveQuantityIndices() override;
	/*! Checks every GroundWaterFlow condition of the element, whatever its schedule: the flow
		direction is given and fits the grid, the climate references exist.
	*/
	void prepareCalculations(unsigned int element) override;
	/*! Throws KOR::Exception for a FlowDirection above 5. */
	void updateSources(unsigned int element) override;

	unsigned int	m_thermalLoadIndex = 0;
	unsigned int	m_temperatureIndex = 0;
};

} // namespace HYGRION_MODEL

#endif // HM_ModuleSourceGroundWaterFlowH
