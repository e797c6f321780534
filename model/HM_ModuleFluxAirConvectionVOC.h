#ifndef HM_ModuleFluxAirConvectionVOCH
#define HM_ModuleFluxAirConvectionVOCH

#include "HM_AbstractModuleFlux.h"

namespace HYGRION_MODEL {

/*! Upwind transport with the dry-air mass flux of the air balance: the VOC carried by the dry air across the inner sides ("FluxVOCConvection", kg/m2s):
	F_a rho_VOC / rho_air with the VOC density of the upwind element's gas phase and the density
	of the air that carries it, rho_air = p_g / (R_AIR T) from the upwind element's "GasPressure"
	and "Temperature" (F_a is a dry-air mass flux: F_a / rho_air is the volume of air that passes).
	The upwind element is the left one for a positive flux, else the right one.
*/
class ModuleFluxAirConvectionVOC : public AbstractModuleFlux {
public:
	const char * identifier() const override { return "FluxAirConvectionVOC"; }
	const char * description() const override { return "Convective dry air and VOC mass fluxes (KOR)"; }
	double evaluationPriority() const override { return 3.0; }
	void computedQuantities(std::set<ModelQuantity> & quantities) const override;
	void resolveQuantityIndices() override;
	void updateFlux(unsigned int side) override;

	unsigned int	m_intrinsicVOCDensityIndex = 0;
	unsigned int	m_temperatureIndex = 0;
	unsigned int	m_gasPressureIndex = 0;
	unsigned int	m_airPermeabilityIndex = 0;
	unsigned int	m_fluxVOCConvectionIndex = 0;
	unsigned int	m_fluxAirConvectionIndex = 0;
};

} // namespace HYGRION_MODEL

#endif // HM_ModuleFluxAirConvectionVOCH
