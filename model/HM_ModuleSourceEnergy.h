#ifndef HM_ModuleSourceEnergyH
#define HM_ModuleSourceEnergyH

#include "HM_AbstractModuleSource.h"

namespace HYGRION_MODEL {

/*! The heat source of EnergySource field conditions (SOURCE "ThermalLoad", W/m3): the climate
	condition "EnergySource" as a density, or with the flag UseSource the climate condition
	"Power" (W) spread over the volume of all elements of the condition. A condition with a
	sensor (the output definition whose name begins with its SensorOutputReference, a
	"Temperature") ramps a heating source down to 0 as the sensed temperature rises to LimitT,
	a cooling source as it falls to LimitT, over the width LimitDeltaT.

	The slot "ThermalLoad" is shared with the other heat sources of field conditions: the module
	writes it only in elements with an active EnergySource condition.
*/
class ModuleSourceEnergy : public AbstractModuleSource {
public:
	const char * identifier() const override { return "SourceEnergy"; }
	const char * description() const override { return "Simple predefined energy source (KOR)"; }
	void computedQuantities(std::set<ModelQuantity> & quantities) const override;
	void resolveQuantityIndices() override;
	/*! Checks the climate references of every EnergySource condition of the element and finds
		the sensor output of each condition with a sensor.
	*/
	void prepareCalculations(unsigned int element) override;
	/*! The current sensor values of the conditions with a sensor. */
	void calculateModelData() override;
	void updateSources(unsigned int element) override;

	/*! The source density c (W/m3) after the sensor ramp at the sensed temperature Ts (K) with
		limit TL (K) and width dT (K). A width of 0 or less makes the ramp a step at TL.
	*/
	static double sensorRamp(double c, double Ts, double TL, double dT);

	unsigned int	m_sourceIndex = 0;
};

} // namespace HYGRION_MODEL

#endif // HM_ModuleSourceEnergyH
