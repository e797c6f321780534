#ifndef HM_ModuleBCFluxVOCDiffusionH
#define HM_ModuleBCFluxVOCDiffusionH

#include <vector>

#include "HM_AbstractModuleBCFlux.h"

namespace HYGRION_MODEL {

/*! VOC exchange between the surrounding air and the boundary elements ("FluxVOCDiffusion",
	BCFLUX, kg/m2s): j = (rho_a Rv T_a - p) beta / (Rv 296.15 K) into the construction, with the
	VOC density rho_a and temperature T_a (296.15 K without one) of the climate, the element's
	VOC partial pressure p and the exchange coefficient beta (m/s) of the active "VOCDiffusion"
	condition. Stored negated at an upper boundary. Nothing for an element without VOC data.

	Threads: updateFlux() runs for different sides at once and writes only the side's own flux;
	the per-element table is built during the set-up.
*/
class ModuleBCFluxVOCDiffusion : public AbstractModuleBCFlux {
public:
	const char * identifier() const override { return "BCFluxVOCDiffusion"; }
	const char * description() const override { return "Boundary Condition: VOC/Pollutant Diffusion Flux (KOR)"; }
	/*! Checks the climate references, kind and coefficient of every VOC diffusion condition of
		the side's interface; warns when a condition has no temperature. Throws KOR::Exception
		("[ModuleBCFluxVOCDiffusion::prepareCalculations]").
	*/
	void prepareCalculations(unsigned int side) override;
	void computedQuantities(std::set<ModelQuantity> & quantities) const override;
	void resolveQuantityIndices() override;
	void updateFlux(unsigned int side) override;

	unsigned int	m_partialPressureVOCIndex = 0;
	unsigned int	m_fluxVOCDiffusionIndex = 0;

private:
	/*! Per element number: 1 when its material has VOC data; built at the first prepareCalculations(). */
	std::vector<char>	m_elementHasVOC;
};

} // namespace HYGRION_MODEL

#endif // HM_ModuleBCFluxVOCDiffusionH
