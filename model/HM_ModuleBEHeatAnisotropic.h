#ifndef HM_ModuleBEHeatAnisotropicH
#define HM_ModuleBEHeatAnisotropicH

#include "HM_ModuleBEHeat.h"

namespace HYGRION_MODEL {

/*! The heat balance with direction-dependent conductivities ("BEHeatAnisotropic"):
	"ThermalConductivity" holds the conductivity along x, "ThermalConductivity_Y" and
	"ThermalConductivity_Z" those along y and z, turned from the material directions with the
	element's direction matrix; the anisotropic conduction flux reads them. The design value
	LAMBDA_DESIGN is isotropic and refused.

	With a moisture-dependent selection and a temperature-dependent conductivity all three
	conductivities follow the temperature.
*/
class ModuleBEHeatAnisotropic : public ModuleBEHeat {
public:
	const char * identifier() const override { return "BEHeatAnisotropic"; }
	const char * description() const override { return "Energy Balance Equation Anisotropic (KOR)"; }
	void computedQuantities(std::set<ModelQuantity> & quantities) const override;
	void resolveQuantityIndices() override;
	void updateOutputQuantities(unsigned int element) override;
	void setInitialConditions(unsigned int element, double * y) override;
	int updateStates(unsigned int element, const double * y) override;

	unsigned int	m_thermalConductivityYIndex = 0;
	unsigned int	m_thermalConductivityZIndex = 0;
};

} // namespace HYGRION_MODEL

#endif // HM_ModuleBEHeatAnisotropicH
