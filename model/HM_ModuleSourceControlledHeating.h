#ifndef HM_ModuleSourceControlledHeatingH
#define HM_ModuleSourceControlledHeatingH

#include "HM_AbstractModuleSource.h"

namespace HYGRION_MODEL {

/*! A two-point controlled frost-protection heating for EnergySource field conditions (SOURCE
	"ThermalLoad", W/m3), chosen by a project's user-defined source modules: the temperature of
	the output definition whose name begins with "T_SensorSurface" switches a heating power of
	240000 W/m3 on below 275.15 K and off above 276.15 K, deciding after completed steps and at
	most once in 30 s. All elements of all EnergySource conditions share the one controller.

	The slot "ThermalLoad" is shared with the other heat sources of field conditions: the module
	writes it only in elements with an active EnergySource condition.
*/
class ModuleSourceControlledHeating : public AbstractModuleSource {
public:
	/*! Heating off, last switching 1000 s before the start, sensor not yet found. */
	ModuleSourceControlledHeating();

	const char * identifier() const override { return "SourceControlledHeating"; }
	const char * description() const override { return "An energy source that depends on a temperature sensor (KOR)"; }
	void computedQuantities(std::set<ModelQuantity> & quantities) const override;
	void resolveQuantityIndices() override;
	/*! In an element with an active EnergySource condition: finds the sensor output. */
	void prepareCalculations(unsigned int element) override;
	/*! True when more than 30 s have passed since the last switching. */
	bool needStepCompleted(double t) const override;
	/*! The switching decision at the sensor temperature of the accepted step. */
	void stepCompleted(double t) override;
	void updateSources(unsigned int element) override;

	/*! Switch-on and switch-off temperatures (K), heating power (W/m3), least time between two
		decisions (s).
	*/
	static constexpr double SWITCH_ON_TEMPERATURE = 275.15;
	static constexpr double SWITCH_OFF_TEMPERATURE = 276.15;
	static constexpr double HEATING_POWER = 240000;
	static constexpr double MIN_SWITCH_INTERVAL = 30;

	unsigned int	m_sourceIndex = 0;
	/*! Index of the sensor's output definition; -1 until found. */
	int				m_sensorOutputIndex;
	/*! Model time (s) of the last switching. */
	double			m_lastSwitchTime;
	/*! Current heating power (W/m3): 0 or HEATING_POWER. */
	double			m_heatingPower;
};

} // namespace HYGRION_MODEL

#endif // HM_ModuleSourceControlledHeatingH
