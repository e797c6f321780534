#ifndef HM_ModuleBCFluxAirConvectionVOCH
#define HM_ModuleBCFluxAirConvectionVOCH

#include <vector>

#include "HM_AbstractModuleBCFlux.h"

namespace HYGRION_MODEL {

/*! The VOC carried by the dry air that crosses a boundary side ("FluxVOCConvection", kg/m2s):
	F_a c / rho_air, with c the VOC density of the air that crosses and rho_air = p_g / (R_AIR T)
	the density of that air (F_a is a dry-air mass flux). Air flowing in: c the VOCDensity climate
	value of the active "AirConvection" condition (0, clean air, when the condition has none), p_g
	and T its GasPressure and Temperature climate values (296.15 K without Temperature). Air
	flowing out: the boundary element's "IntrinsicVOCDensity", "GasPressure" and "Temperature".
	0 without active condition, without air flow, at an AIR_TIGHT boundary element and when the
	boundary element's material has no VOC data.
*/
class ModuleBCFluxAirConvectionVOC : public AbstractModuleBCFlux {
public:
	const char * identifier() const override { return "BCFluxAirConvectionVOC"; }
	const char * description() const override { return "Boundary Condition: AirConvectionVOC Flux (KOR)"; }
	double evaluationPriority() const override { return 3.0; }
	/*! Every "AirConvection" condition of the side's interface needs a GasPressure climate
		condition; a missing Temperature or VOCDensity is a warning (not checked at an
		AIR_TIGHT boundary element). Notes whether the boundary element's material has VOC data.
	*/
	void prepareCalculations(unsigned int side) override;
	void computedQuantities(std::set<ModelQuantity> & quantities) const override;
	void resolveQuantityIndices() override;
	void updateFlux(unsigned int side) override;

	unsigned int	m_intrinsicVOCDensityIndex = 0;
	unsigned int	m_temperatureIndex = 0;
	unsigned int	m_gasPressureIndex = 0;
	unsigned int	m_fluxVOCConvectionIndex = 0;
	unsigned int	m_fluxAirConvectionIndex = 0;

private:
	/*! Per side: whether the boundary element's material has VOC data (set by prepareCalculations()). */
	std::vector<unsigned char>	m_vocData;
};

} // namespace HYGRION_MODEL

#endif // HM_ModuleBCFluxAirConvectionVOCH
