#ifndef HM_ModuleFluxLiquidConvectionH
#define HM_ModuleFluxLiquidConvectionH

#include "HM_AbstractModuleFlux.h"
#include "HM_StorageContent.h"

namespace HYGRION_MODEL {

/*! Liquid water mass flux density across the inner sides ("FluxLiquidConvection"), kg/m2s from
	the side's left to its right element.

	Formulations: the pressure gradient g = (p_L - p_R) K / d with the width-weighted mean
	conductivity K (in series with the contact resistance Rc: K / (Rc K / d + 1)); with
	"UseKirchhoffPotential" and no contact resistance the Kirchhoff potential difference
	g = (Psi_L - Psi_R - dPsi) / d, corrected between two different materials by the potential
	jump at the common interface pressure; and at an "AirBoundaryLiquid" air-material boundary
	the exchange between the porous element and the air layer, which gives up only the liquid it
	holds and takes only water held above THETA_EFF. With "PreventOverfilling" a flux into a
	nearly saturated element is ramped down to 0 at THETA_EFF.

	The coefficients are read per side orientation from m_kirchhoffSlots and m_permeabilitySlots:
	the same slot for all three here, the directional slots in the anisotropic module.
*/
class ModuleFluxLiquidConvection : public AbstractModuleFlux {
public:
	ModuleFluxLiquidConvection() = default;
	const char * identifier() const override { return "FluxLiquidConvection"; }
	const char * description() const override { return "Liquid Convection Flux (KOR)"; }
	void computedQuantities(std::set<ModelQuantity> & quantities) const override;
	void resolveQuantityIndices() override;
	void updateFlux(unsigned int side) override;
	void updateFluxes(const unsigned int * sides, unsigned int count) override;
	bool hasSideLocalFluxes() const override;

	unsigned int	m_temperatureIndex = 0;
	unsigned int	m_kirchhoffPotentialIndex = 0;
	unsigned int	m_liquidPermeabilityIndex = 0;
	unsigned int	m_totalLiquidPressureIndex = 0;
	/*! The liquid pressure without gravity: above 0 in an element above its saturation. */
	unsigned int	m_liquidPressureIndex = 0;
	unsigned int	m_liquidContentIndex = 0;
	/*! The content that the overfilling limit compares with THETA_EFF (that of the storage). */
	StorageContent	m_storageContent;
	unsigned int	m_fluxIndex = 0;

protected:
	/*! For the anisotropic module: directional coefficients, its own interface correction and warning. */
	explicit ModuleFluxLiquidConvection(bool anisotropic) : m_anisotropic(anisotropic) {}

	/*! Per side orientation (x, y, z): the Kirchhoff potential and liquid conductivity slots read. */
	unsigned int	m_kirchhoffSlots[3] = {0, 0, 0};
	unsigned int	m_permeabilitySlots[3] = {0, 0, 0};

private:
	/*! Whether the model balances heat (element temperatures at the interface correction). */
	bool			m_withTemperature = false;
	bool			m_anisotropic = false;
};

} // namespace HYGRION_MODEL

#endif // HM_ModuleFluxLiquidConvectionH
