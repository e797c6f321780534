#ifndef HM_ModuleFluxAirConvectionEnthalpyH
#define HM_ModuleFluxAirConvectionEnthalpyH

#include "HM_AbstractModuleFlux.h"

namespace HYGRION_MODEL {

/*! Upwind transport with the dry-air mass flux of the air balance: the sensible heat of the dry air crossing the inner sides ("FluxEnthalpyAirConvection", W/m2):
	F_a C_AIR T of the upwind element.
	The upwind element is the left one for a positive flux, else the right one.
*/
class ModuleFluxAirConvectionEnthalpy : public AbstractModuleFlux {
public:
	const char * identifier() const override { return "FluxAirConvectionEnthalpy"; }
	const char * description() const override { return "Convective dry air enthalpy flux (KOR)"; }
	double evaluationPriority() const override { return 4.0; }
	void computedQuantities(std::set<ModelQuantity> & quantities) const override;
	void resolveQuantityIndices() override;
	void updateFlux(unsigned int side) override;

	unsigned int	m_temperatureIndex = 0;
	unsigned int	m_fluxAirConvectionIndex = 0;
	unsigned int	m_fluxEnthalpyAirConvectionIndex = 0;
};

} // namespace HYGRION_MODEL

#endif // HM_ModuleFluxAirConvectionEnthalpyH
