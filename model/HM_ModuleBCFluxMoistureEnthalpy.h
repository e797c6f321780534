#ifndef HM_ModuleBCFluxMoistureEnthalpyH
#define HM_ModuleBCFluxMoistureEnthalpyH

#include "HM_AbstractModuleBCFlux.h"

namespace HYGRION_MODEL {

/*! The enthalpy carried by the boundary liquid flux (water contact) and the boundary vapour
	flux of the boundary sides ("FluxEnthalpyLiquidConvection", "FluxEnthalpyVaporDiffusion",
	W/m2): upwind, at the boundary element's temperature for water leaving the element and at the
	climate temperature of the active condition for water entering it. Either mass flux may be
	missing from the model (its enthalpy flux stays 0), not both. Evaluated after the mass flux
	modules (priority 2).
*/
class ModuleBCFluxMoistureEnthalpy : public AbstractModuleBCFlux {
public:
	const char * identifier() const override { return "BCFluxMoistureEnthalpy"; }
	const char * description() const override {
		return "Boundary Condition: Enthalpy flux for liquid convection and vapor diffusion (KOR)";
	}
	double evaluationPriority() const override { return 2.0; }
	/*! The vapour diffusion and water contact conditions of the side's interface need a
		Temperature climate condition (each only when its mass flux is computed).
	*/
	void prepareCalculations(unsigned int side) override;
	void computedQuantities(std::set<ModelQuantity> & quantities) const override;
	/*! Throws KOR::Exception when neither boundary mass flux is computed. */
	void resolveQuantityIndices() override;
	void updateFlux(unsigned int side) override;
	bool hasSideLocalFluxes() const override;

	/*! Index value of a mass flux that no module computes. */
	static constexpr unsigned int NO_INDEX = static_cast<unsigned int>(-1);

	unsigned int	m_temperatureIndex = 0;
	unsigned int	m_liquidFluxIndex = NO_INDEX;
	unsigned int	m_vaporFluxIndex = NO_INDEX;
	unsigned int	m_liquidEnthalpyFluxIndex = 0;
	unsigned int	m_vaporEnthalpyFluxIndex = 0;

private:
	/*! Whether the model balances heat (element temperature state) or not (IsothermalTRef). */
	bool			m_withTemperature = false;
};

} // namespace HYGRION_MODEL

#endif // HM_ModuleBCFluxMoistureEnthalpyH
