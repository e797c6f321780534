#ifndef HM_ModuleBCFluxVaporDiffusionH
#define HM_ModuleBCFluxVaporDiffusionH

#include "HM_AbstractModuleBCFlux.h"
#include "HM_StorageContent.h"
#include "HM_SurfaceExchange.h"

namespace HYGRION_MODEL {

/*! Vapour exchange between the climate and the boundary elements ("FluxVaporDiffusion",
	BCFLUX, kg/m2s): j = beta (p_a - p_s) into the element, p_s the vapour pressure of the
	surface that balances the exchange against vapour diffusion and liquid transport through the
	outer half of the boundary element (SurfaceExchange), with the exchange coefficient beta
	of the active "VaporDiffusion" condition (constant, or wind dependent beta + a v^n), reduced
	by a surface coating (SDValue: 1/beta' = sd/delta_a + 1/beta) or, without one, by a linked
	foil contact condition. With "PreventOverfilling" an inward flux into a nearly saturated
	boundary element is ramped down to 0 at THETA_EFF. Stored negated at an upper boundary.
*/
class ModuleBCFluxVaporDiffusion : public AbstractModuleBCFlux {
public:
	const char * identifier() const override { return "BCFluxVaporDiffusion"; }
	const char * description() const override { return "Boundary Condition: Vapor Diffusion Flux (KOR)"; }
	/*! Checks the climate references, parameters and kinds of every vapour diffusion condition
		of the side's interface. Throws KOR::Exception
		("[ModuleBCFluxVaporDiffusion::prepareCalculations]").
	*/
	void prepareCalculations(unsigned int side) override;
	void computedQuantities(std::set<ModelQuantity> & quantities) const override;
	void resolveQuantityIndices() override;
	void updateFlux(unsigned int side) override;
	bool hasSideLocalFluxes() const override;

	/*! Vapour permeability of still air (kg/msPa): DV_AIR / (R_VAPOR T_DEFAULT). */
	static double stillAirPermeability();

	unsigned int	m_vaporPressureIndex = 0;
	unsigned int	m_liquidContentIndex = 0;
	/*! The content that the overfilling limit compares with THETA_EFF (that of the storage). */
	StorageContent	m_storageContent;
	unsigned int	m_relativeHumidityIndex = 0;
	unsigned int	m_fluxIndex = 0;
	/*! The states of the surface moisture balance. */
	SurfaceExchange::MoistureSlots	m_surfaceSlots;
};

} // namespace HYGRION_MODEL

#endif // HM_ModuleBCFluxVaporDiffusionH
