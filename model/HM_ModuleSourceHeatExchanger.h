#ifndef HM_ModuleSourceHeatExchangerH
#define HM_ModuleSourceHeatExchangerH

#include <vector>

#include "HM_AbstractModuleSource.h"

namespace HYGRION_MODEL {

/*! The heat exchange between a fluid and the elements of HeatExchanger field conditions
	(SOURCE "ThermalLoad", W/m3): the power h (T_f - T_m), with T_f the climate condition
	"Temperature", h the parameter HeatTransferCoefficient (W/K) and T_m the volume-weighted
	mean temperature of the condition's elements, spread evenly over their volume.

	The slot "ThermalLoad" is shared with the other heat sources of field conditions: the module
	writes it only in elements with an active HeatExchanger condition.
*/
class ModuleSourceHeatExchanger : public AbstractModuleSource {
public:
	const char * identifier() const override { return "SourceHeatExchanger"; }
	const char * description() const override { return "Simple predefined energy source (KOR)"; }
	void computedQuantities(std::set<ModelQuantity> & quantities) const override;
	void resolveQuantityIndices() override;
	/*! Checks the climate reference of the element's active HeatExchanger condition. */
	void prepareCalculations(unsigned int element) override;
	/*! The mean temperature of every HeatExchanger condition, once per evaluation. */
	void calculateModelData() override;
	void updateSources(unsigned int element) override;

	unsigned int		m_temperatureIndex = 0;
	unsigned int		m_sourceIndex = 0;
	/*! Per field condition of the project (list order): the volume-weighted mean temperature
		(K) of its elements at the current states; 0 for other kinds.
	*/
	std::vector<double>	m_meanTemperatures;
};

} // namespace HYGRION_MODEL

#endif // HM_ModuleSourceHeatExchangerH
