#ifndef HM_ModuleFluxVOCDiffusionH
#define HM_ModuleFluxVOCDiffusionH

#include <vector>

#include "HM_AbstractModuleFlux.h"

namespace HYGRION_MODEL {

/*! VOC diffusion through the pore gas across the inner sides ("FluxVOCDiffusion", kg/m2s from
	the side's left to its right element): (p_L - p_R) (k_L w_L + k_R w_R) / d with the VOC
	partial pressures p and gas-phase permeabilities k of the pollutant balance, the elements'
	width fractions w and the centre distance d. Where an air layer meets another material the
	transfer coefficient u replaces the elements' resistance: (p_L - p_R) u with u = 2.5e-8 s/m,
	or beta / (Rv 296.15 K) with the coefficient beta (m/s) of a "VOCMassTransfer" contact
	condition of the side. A side with an element without VOC data carries nothing.

	Threads: updateFlux() runs for different sides at once and writes only the side's own flux;
	the per-element table is built during the set-up.
*/
class ModuleFluxVOCDiffusion : public AbstractModuleFlux {
public:
	const char * identifier() const override { return "FluxVOCDiffusion"; }
	const char * description() const override { return "VOC/Pollutant Diffusion Flux (KOR)"; }
	/*! Refuses a "VOCMassTransfer" contact condition of the side whose coefficient is not above 0.
		Throws KOR::Exception ("[ModuleFluxVOCDiffusion::prepareCalculations]").
	*/
	void prepareCalculations(unsigned int side) override;
	void computedQuantities(std::set<ModelQuantity> & quantities) const override;
	void resolveQuantityIndices() override;
	void updateFlux(unsigned int side) override;

	/*! Transfer coefficient between an air layer and a material without contact condition (s/m). */
	static constexpr double DEFAULT_TRANSFER_COEFFICIENT = 2.5e-8;

	unsigned int	m_partialPressureVOCIndex = 0;
	unsigned int	m_vocPermeabilityIndex = 0;
	unsigned int	m_fluxVOCDiffusionIndex = 0;

private:
	/*! Per element number: 1 when its material has VOC data; built at the first prepareCalculations(). */
	std::vector<char>	m_elementHasVOC;
};

} // namespace HYGRION_MODEL

#endif // HM_ModuleFluxVOCDiffusionH
