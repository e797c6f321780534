#ifndef HM_ModuleSourceWTAConvectionModelH
#define HM_ModuleSourceWTAConvectionModelH

#include "HM_AbstractModuleSource.h"

namespace HYGRION_MODEL {

/*! The moisture that indoor air carries into a construction through leakages (WTA guideline
	6-2), for ConvectiveSource field conditions: the leakage air flow follows from the stack
	pressure of the indoor/outdoor temperature difference over the air space height plus a
	mechanical overpressure, times the air permeance k_CL; it brings the excess of the indoor
	vapour density over the saturation vapour density at the coldest element of the condition,
	spread over the condition's thickness L along its flow direction (SOURCE
	"MoistureLoadWTAConvection", kg/m3s), as liquid water at the element temperature (SOURCE
	"MoistureEnthalpyWTAConvection", W/m3).
*/
class ModuleSourceWTAConvectionModel : public AbstractModuleSource {
public:
	const char * identifier() const override { return "SourceWTAConvectionModel"; }
	const char * description() const override { return "Moisture source due to air flow through leakages WTA 6.2."; }
	/*! Checks the climate references of every ConvectiveSource condition of the element,
		whatever its schedule.
	*/
	void prepareCalculations(unsigned int element) override;
	void computedQuantities(std::set<ModelQuantity> & quantities) const override;
	void resolveQuantityIndices() override;
	void updateSources(unsigned int element) override;

	/*! The driving pressure difference (Pa) at indoor and outdoor temperatures Ti, Te (K), air
		space height h (m) and mechanical overpressure dpMech (Pa).
	*/
	static double drivingPressure(double Ti, double Te, double h, double dpMech);

	unsigned int	m_moistureLoadWTAConvectionIndex = 0;
	unsigned int	m_temperatureIndex = 0;
	unsigned int	m_moistureEnthalpyWTAConvectionIndex = 0;
};

} // namespace HYGRION_MODEL

#endif // HM_ModuleSourceWTAConvectionModelH
