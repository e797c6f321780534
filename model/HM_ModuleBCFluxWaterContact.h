#ifndef HM_ModuleBCFluxWaterContactH
#define HM_ModuleBCFluxWaterContactH

#include "HM_AbstractModuleBCFlux.h"
#include "HM_StorageContent.h"

namespace HYGRION_MODEL {

/*! Liquid water exchange with water in contact with the surface ("FluxLiquidConvection",
	BCFLUX, kg/m2s), from the active "WaterContact" condition: an imposed flux ("WaterFlux",
	positive into the construction), or a surface pressure from a pressure head h (SurfaceValue:
	p_s = RHO_W 9.81 h; HydrostaticProfile: less the boundary element's height, no flux when
	negative) driving g = 2 K (p_s - P_e) / d through the outer half of the boundary element,
	K the mean conductivity between the surface and the centre, (Psi(theta_s) - Psi(theta_e)) /
	(p_s - p_e) with the Kirchhoff potential Psi (K(theta_s) where the two pressures nearly
	agree). With "PreventOverfilling" inflow is ramped down to 0 at THETA_EFF, and the element's
	potential is the line's where its pressure lies on its saturation line, as its states are;
	without it the potentials (and the conductivity where the pressures agree) of pressures on
	the saturation line are the line's (SaturationLine), and the surface pressure is at most the
	line's at the pore volume, so that a positive head fills no element beyond THETA_POR; an
	element whose pores salt clogs takes the potential of its pressure there (the base
	material's at the content it holds at that pressure). Stored negated at an upper boundary.
*/
class ModuleBCFluxWaterContact : public AbstractModuleBCFlux {
public:
	ModuleBCFluxWaterContact() = default;
	const char * identifier() const override { return "BCFluxWaterContact"; }
	const char * description() const override { return "Boundary Condition: Water Contact Liquid Water Flux (KOR)"; }
	/*! Checks the climate references and kinds of every water contact condition of the side's
		interface. Throws KOR::Exception ("[ModuleBCFluxWaterContact::prepareCalculations]").
	*/
	void prepareCalculations(unsigned int side) override;
	/*! With "PreventOverfilling" off: the warning that elements in contact with water under a
		positive pressure can hold more than THETA_EFF, up to THETA_POR.
	*/
	void checkParameters() const override;
	void computedQuantities(std::set<ModelQuantity> & quantities) const override;
	void resolveQuantityIndices() override;
	void updateFlux(unsigned int side) override;
	bool hasSideLocalFluxes() const override;

	unsigned int	m_totalLiquidPressureIndex = 0;
	unsigned int	m_kirchhoffPotentialIndex = 0;
	unsigned int	m_liquidPermeabilityIndex = 0;
	unsigned int	m_liquidContentIndex = 0;
	/*! The content of the element's storage: the overfilling limit compares it with THETA_EFF,
		the element's potential is taken at it.
	*/
	StorageContent	m_storageContent;
	unsigned int	m_liquidPressureIndex = 0;
	unsigned int	m_temperatureIndex = 0;
	unsigned int	m_fluxIndex = 0;

protected:

	/*! For the anisotropic module: the conductivity of the side's direction. */
	explicit ModuleBCFluxWaterContact(bool anisotropic) : m_anisotropic(anisotropic) {}

private:
	bool			m_withTemperature = false;
	bool			m_anisotropic = false;
	/*! Whether the element's states lie on its saturation line with "PreventOverfilling" too:
		in every moisture balance but those whose storage follows the moisture rather than the
		liquid content (ModuleBEMoisture::m_storageOfMoisture).
	*/
	bool			m_lineWithLimit = true;
};

} // namespace HYGRION_MODEL

#endif // HM_ModuleBCFluxWaterContactH
