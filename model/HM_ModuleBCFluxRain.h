#ifndef HM_ModuleBCFluxRainH
#define HM_ModuleBCFluxRainH

#include "HM_AbstractModuleBCFlux.h"
#include "HM_StorageContent.h"

namespace HYGRION_MODEL {

/*! Wind-driven rain at a surface: the rain load normal to the surface ("FluxRainNormal",
	BCFLUX, kg/m2s, output only) and the part of it that the boundary element takes up as liquid
	water ("FluxRain", summed into the moisture balance), from the active "WindDrivenRain"
	condition of the side's interface. The uptake is limited by what liquid transport carries
	from a saturated surface through the outer half of the element, 2 (Psi(THETA_EFF) -
	Psi(theta_l)) / Delta with the Kirchhoff potential Psi (divided by a SurfaceLiquidFraction
	above 1; without the Kirchhoff flag also by the water that fills the element to THETA_EFF
	within 1 s), and
	with "PreventOverfilling" ramped down to 0 at THETA_EFF. No rain at or below the condition's
	MinRainTemperature; a rain load that is not positive (bad climate data) is no rain. Both
	values are stored negated at an upper boundary.
*/
class ModuleBCFluxRain : public AbstractModuleBCFlux {
public:
	const char * identifier() const override { return "BCFluxRain"; }
	const char * description() const override { return "Boundary Condition: Rain Flux (KOR)"; }
	/*! Checks every rain condition of the side's interface: climate references, interface
		parameters, kind and the liquid conductivity function of the boundary element's
		material. Throws KOR::Exception ("[ModuleBCFluxRain::prepareCalculations]").
	*/
	void prepareCalculations(unsigned int side) override;
	void computedQuantities(std::set<ModelQuantity> & quantities) const override;
	void resolveQuantityIndices() override;
	void updateFlux(unsigned int side) override;
	/*! true: the boundary element's states, the climate and the rain load of the interface. */
	bool hasSideLocalFluxes() const override;

	unsigned int	m_liquidContentIndex = 0;
	/*! The content that the overfilling limit compares with THETA_EFF (that of the storage). */
	StorageContent	m_storageContent;
	unsigned int	m_liquidPressureIndex = 0;
	unsigned int	m_fluxRainIndex = 0;
	unsigned int	m_fluxRainNormalIndex = 0;
};

} // namespace HYGRION_MODEL

#endif // HM_ModuleBCFluxRainH
