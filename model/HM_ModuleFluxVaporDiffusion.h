#ifndef HM_ModuleFluxVaporDiffusionH
#define HM_ModuleFluxVaporDiffusionH

#include "HM_AbstractModuleFlux.h"
#include "HM_StorageContent.h"

namespace HYGRION {
	class ContactCond;
	class Side;
}

namespace HYGRION_MODEL {

/*! Vapour diffusion mass flux density across the inner sides ("FluxVaporDiffusion"), kg/m2s
	from the side's left to its right element: g = (p_L - p_R) K / d with the width-weighted
	arithmetic mean K of the elements' vapour permeabilities, in series with the resistance of
	the side's contact condition (foil, adaptive foil, additional resistance, or 1/beta at an
	air-material boundary between equal materials). Between an air layer and another material an
	air-material boundary replaces the elements' resistance by the exchange coefficient beta
	(velocity dependent: beta + a u^n with the air velocity u along the contact plane).
	With "PreventOverfilling" a flux into a nearly saturated element is ramped down to 0 at
	THETA_EFF. No enthalpy is transported here (ModuleFluxMoistureEnthalpy).

	The velocity-dependent exchange reads the air mass fluxes that the air balance stores in
	the faces of the air element ("FluxAirConvection", FLUX of inner and BCFLUX of boundary
	faces; a missing face counts 0).
*/
class ModuleFluxVaporDiffusion : public AbstractModuleFlux {
public:
	ModuleFluxVaporDiffusion() = default;
	const char * identifier() const override { return "FluxVaporDiffusion"; }
	const char * description() const override { return "Vapor Diffusion Flux (KOR)"; }
	/*! Refuses a velocity-dependent contact condition whose VaporExchangeExponent exceeds 50. */
	void checkParameters() const override;
	void computedQuantities(std::set<ModelQuantity> & quantities) const override;
	void resolveQuantityIndices() override;
	void updateFlux(unsigned int side) override;
	void updateFluxes(const unsigned int * sides, unsigned int count) override;
	/*! Side-local unless a velocity-dependent contact condition reads the air fluxes of other sides. */
	bool hasSideLocalFluxes() const override;

	/*! The vapour resistance of the side's contact condition; beta receives the exchange
		coefficient of an air-material boundary (0 otherwise). 0 without contact condition.
	*/
	double computeContactResistance(const HYGRION::Side & side, double & beta) const;
	/*! Vapour resistance of an RH-adaptive foil between the relative humidities rh1 (left) and
		rh2 (right) of the side; 0 for a null condition.
	*/
	static double vapDifResistanceFoilAdaptive(const HYGRION::Side & side, const HYGRION::ContactCond * kc,
											   double rh1, double rh2);

	unsigned int	m_vaporPressureIndex = 0;
	unsigned int	m_relativeHumidityIndex = 0;
	unsigned int	m_vaporPermeabilityIndex = 0;
	unsigned int	m_liquidContentIndex = 0;
	/*! The content that the overfilling limit compares with THETA_EFF (that of the storage). */
	StorageContent	m_storageContent;
	unsigned int	m_fluxIndex = 0;
	/*! Velocity-dependent contact conditions only. */
	unsigned int	m_airFluxIndex = 0;
	unsigned int	m_bcAirFluxIndex = 0;
	unsigned int	m_gasPressureIndex = 0;
	unsigned int	m_temperatureIndex = 0;

protected:
	/*! Resolves the quantities shared by both modules (all but the permeabilities). */
	void resolveCommonQuantities();

	/*! Per side orientation (x, y, z) the permeability slot read. */
	unsigned int	m_permeabilitySlots[3] = {0, 0, 0};
};

} // namespace HYGRION_MODEL

#endif // HM_ModuleFluxVaporDiffusionH
