#ifndef HM_ModuleSourceMoistureH
#define HM_ModuleSourceMoistureH

#include "HM_AbstractModuleSource.h"
#include "HM_StorageContent.h"

namespace HYGRION_MODEL {

/*! The liquid water source or sink of WaterSource field conditions (SOURCE "MoistureLoad",
	kg/m3s) with the enthalpy of the water at the element temperature (SOURCE
	"MoistureLoadEnthalpy", C_WATER T per kg, W/m3): the climate condition "WaterSource" as a
	density, or with the flag UseSource the climate condition "MassFlowRate" (kg/s) spread over
	the volume of all elements of the condition. A source fades out over 1e-6 m3/m3 below the
	largest water content (THETA_EFF, or MaxWaterContent when lower), a sink over 1e-6 m3/m3
	above the smallest (MinWaterContent, at least 0).
*/
class ModuleSourceMoisture : public AbstractModuleSource {
public:
	const char * identifier() const override { return "SourceMoisture"; }
	const char * description() const override { return "Simple predefined moisture source (KOR)"; }
	void computedQuantities(std::set<ModelQuantity> & quantities) const override;
	void resolveQuantityIndices() override;
	/*! Checks the climate reference of the element's active WaterSource condition. */
	void prepareCalculations(unsigned int element) override;
	void updateSources(unsigned int element) override;

	/*! Width of the limiting ramps in m3/m3. */
	static constexpr double LIMIT_RAMP = 1e-6;

	unsigned int	m_temperatureIndex = 0;
	unsigned int	m_liquidContentIndex = 0;
	/*! The content that the overfilling limit compares with THETA_EFF (that of the storage). */
	StorageContent	m_storageContent;
	unsigned int	m_sourceIndex = 0;
	unsigned int	m_enthalpySourceIndex = 0;
};

} // namespace HYGRION_MODEL

#endif // HM_ModuleSourceMoistureH
