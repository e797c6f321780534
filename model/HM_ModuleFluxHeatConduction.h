#ifndef HM_ModuleFluxHeatConductionH
#define HM_ModuleFluxHeatConductionH

#include "HM_AbstractModuleFlux.h"

namespace HYGRION {
	class Side;
}

namespace HYGRION_MODEL {

/*! Conductive heat flux density across the inner sides ("FluxHeatConduction"), in W/m2 from
	the side's left to its right element: q = (T_l - T_r) / (R_c + w_l d / lambda_l + w_r d /
	lambda_r), with the contact resistance R_c of the side's contact condition.

	Contact conditions: a heat barrier (an air-material boundary with h = 0, an additional
	resistance of 1e20 m2K/W or more) lets nothing pass; an air-material boundary between two
	different materials of which one is air replaces the conduction resistance of the elements
	by 1/h (or, velocity dependent, 1/(h + s v^n) with the air velocity v along the contact
	plane in the air element).

	The velocity-dependent contacts read the air mass fluxes that the air balance stores in the
	sides' flux slots ("FluxAirConvection", FLUX for inner and BCFLUX for boundary sides; a
	missing face counts 0) before the fluxes are evaluated.
*/
class ModuleFluxHeatConduction : public AbstractModuleFlux {
public:
	const char * identifier() const override { return "FluxHeatConduction"; }
	const char * description() const override { return "Heat Conduction Flux (KOR)"; }
	/*! Refuses a velocity-dependent contact condition whose HeatExchangeExponent exceeds 50. */
	void checkParameters() const override;
	void computedQuantities(std::set<ModelQuantity> & quantities) const override;
	void resolveQuantityIndices() override;
	void updateFlux(unsigned int side) override;
	void updateFluxes(const unsigned int * sides, unsigned int count) override;
	/*! Side-local unless a velocity-dependent contact condition reads the air fluxes of other sides. */
	bool hasSideLocalFluxes() const override;

	/*! The contact resistance (m2K/W) of the side's contact condition; 0 without one. */
	double computeContactResistance(const HYGRION::Side & side) const;

	unsigned int	m_temperatureIndex = 0;
	unsigned int	m_thermalConductivityIndex = 0;
	unsigned int	m_fluxIndex = 0;
	/*! FLUX slot of the air mass flux of inner sides (velocity-dependent contacts only). */
	unsigned int	m_airFluxIndex = 0;
	/*! BCFLUX slot of the air mass flux of boundary sides (velocity-dependent contacts only). */
	unsigned int	m_bcAirFluxIndex = 0;
	unsigned int	m_gasPressureIndex = 0;

	/*! Per side orientation (x, y, z) the conductivity slot read: all three
		"ThermalConductivity" here, the conductivity along the orientation in the anisotropic
		module.
	*/
	unsigned int	m_conductivitySlots[3] = {0, 0, 0};
};

} // namespace HYGRION_MODEL

#endif // HM_ModuleFluxHeatConductionH
