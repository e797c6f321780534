#ifndef HM_ModuleBCFluxAirConvectionEnthalpyH
#define HM_ModuleBCFluxAirConvectionEnthalpyH

#include "HM_AbstractModuleBCFlux.h"

namespace HYGRION_MODEL {

/*! The sensible heat of the dry air that crosses a boundary side ("FluxEnthalpyAirConvection",
	W/m2): F_a C_AIR T with F_a the side's dry-air mass flux of the air balance and T the
	temperature of the active "AirConvection" condition's climate for air flowing in, the
	boundary element's temperature for air flowing out. 0 without active condition and at an
	AIR_TIGHT boundary element.
*/
class ModuleBCFluxAirConvectionEnthalpy : public AbstractModuleBCFlux {
public:
	const char * identifier() const override { return "BCFluxAirConvectionEnthalpy"; }
	const char * description() const override { return "Boundary Condition: AirConvectionEnthalpy Flux (KOR)"; }
	double evaluationPriority() const override { return 4.0; }
	/*! Every "AirConvection" condition of the side's interface needs a Temperature climate
		condition (not checked at an AIR_TIGHT boundary element).
	*/
	void prepareCalculations(unsigned int side) override;
	void computedQuantities(std::set<ModelQuantity> & quantities) const override;
	void resolveQuantityIndices() override;
	void updateFlux(unsigned int side) override;

	unsigned int	m_temperatureIndex = 0;
	unsigned int	m_fluxEnthalpyAirConvectionIndex = 0;
	unsigned int	m_fluxAirConvectionIndex = 0;
};

} // namespace HYGRION_MODEL

#endif // HM_ModuleBCFluxAirConvectionEnthalpyH
