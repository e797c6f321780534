#ifndef HM_ModuleFluxSaltTransportH
#define HM_ModuleFluxSaltTransportH

#include "HM_AbstractModuleFlux.h"

namespace HYGRION_MODEL {

/*! Salt mass flow across inner sides ("FluxSaltTransport"): convection of the dissolved salt
	with the liquid water flux of the side (the salt per water mass of the upstream element
	times the water flux; 0 when the upstream element holds no water) and diffusion along the
	molality gradient, D M0 (m_L - m_R) / d with the width-weighted diffusion coefficient D.
	A side touching a WATER_TIGHT material carries no salt. Runs after the liquid water flux
	(priority 2.0), whose result it reads.
*/
class ModuleFluxSaltTransport : public AbstractModuleFlux {
public:
	const char * identifier() const override { return "FluxSaltTransport"; }
	const char * description() const override { return "Salt Diffusion and Convection Fluxes (KOR)"; }
	double evaluationPriority() const override { return 2.0; }
	void computedQuantities(std::set<ModelQuantity> & quantities) const override;
	void resolveQuantityIndices() override;
	void updateFlux(unsigned int side) override;

	unsigned int	m_moistureMassDensityIndex = 0;
	unsigned int	m_saltMassDensityIndex = 0;
	unsigned int	m_temperatureIndex = 0;
	unsigned int	m_molalityIndex = 0;
	unsigned int	m_saltDiffusionCoefficientIndex = 0;
	unsigned int	m_fluxSaltConvectionIndex = 0;
	unsigned int	m_fluxSaltDiffusionIndex = 0;
	unsigned int	m_fluxLiquidConvectionIndex = 0;
};

} // namespace HYGRION_MODEL

#endif // HM_ModuleFluxSaltTransportH
