#ifndef HM_ModuleBCFluxVOCDiffusionH
#define HM_ModuleBCFluxVOCDiffusionH

#include <vector>

#include "HM_AbstractModuleBCFlux.h"

namespace HYGRION_MODEL {

/*! VOC exchange between the surrounding air and the boundary elements ("FluxVOCDiffusion",
	BCFLUX, kg/m2s): the exchange u (rho_a Rv T_a - p_s) at the surface, u = beta / (Rv 296.15 K),
	with the VOC density rho_a and temperature T_a (296.15 K without one) of the climate and the
	exchange coefficient beta (m/s) of the active "VOCDiffusion" condition, balanced against the
	diffusion 2 k / Delta (p_s - p) through the outer half of the boundary element (its VOC
	partial pressure p and gas-phase permeability k, Delta the side's m_distance). The surface
	partial pressure p_s drops out: j = (rho_a Rv T_a - p) / (1/u + Delta / (2 k)) into the
	construction, so that the flux does not depend on the width of the boundary element.
	Stored negated at an upper boundary. Nothing for an element without VOC data.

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

	/*! The conductance (s/m) between the climate and the centre of a boundary element: the
		exchange u (s/m) in series with the half element, 1 / (1/u + distance / (2 k)) with the
		element's gas-phase permeability k (s) and width 'distance' (m); 0 for k = 0, u itself
		for u <= 0.
	*/
	static double surfaceConductance(double u, double k, double distance);

	unsigned int	m_partialPressureVOCIndex = 0;
	unsigned int	m_vocPermeabilityIndex = 0;
	unsigned int	m_fluxVOCDiffusionIndex = 0;

private:
	/*! Per element number: 1 when its material has VOC data; built at the first prepareCalculations(). */
	std::vector<char>	m_elementHasVOC;
};

} // namespace HYGRION_MODEL

#endif // HM_ModuleBCFluxVOCDiffusionH
