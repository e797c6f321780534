#ifndef HM_ModuleBEPollutantH
#define HM_ModuleBEPollutantH

#include <vector>

#include "HM_AbstractModuleBE.h"

namespace POM {
	class VocMaterialData;
}

namespace HYGRION_MODEL {

/*! The pollutant balance ("BEPollutant"): one volatile organic compound (the first selected VOC
	of the model's pollutant data) with two equations per element, the VOC mass density of the
	pore gas rho_g and the VOC mass density adsorbed on the solid rho_a (both kg/m3 of element
	volume). The states are the intrinsic gas density rho_g / THETA_POR, the partial pressure,
	the gas-phase permeability; the exchange between the phases r = (rho_i - rho_eq) 0.1 / V,
	with rho_eq the gas density in equilibrium with rho_a (rho_a / K, K scaled by the ratio of
	saturation densities away from 296.15 K), is published as the pair of sources
	VOCDesorptionRate = -r (gas equation) and VOCAdsorptionRate = r (adsorbed equation).

	Elements of a material mapped to the database material "Air" hold all VOC in the gas phase;
	elements of a material without VOC data (not mapped) keep 0 and are left alone. The module
	runs at 296.15 K; the combined modules with a heat balance call stateUpdateCalculation()
	with the element temperature.

	Threads: updateStates() and stateUpdateCalculation() run for different elements at once and
	write only the element's own states and sources; the per-element material records are built
	at the first setInitialConditions() of the set-up and only read afterwards.
*/
class ModuleBEPollutant : public AbstractModuleBE {
public:
	const char * identifier() const override { return "BEPollutant"; }
	const char * description() const override { return "Pollutant Balance Equation (KOR)"; }
	/*! Refuses an element whose (non-air) material has VOC data but no open porosity. */
	void prepareCalculations(unsigned int element) override;
	void computedQuantities(std::set<ModelQuantity> & quantities) const override;
	void resolveQuantityIndices() override;
	unsigned int nEquations() const override { return 2; }
	void equationTypes(BalanceEquationTypes * types) const override;
	/*! y[0] gas, y[1] adsorbed VOC from the element's last VOCMass initial condition: all in the
		gas phase for "Air", all adsorbed otherwise; 0, 0 for a material without VOC data; y
		untouched without initial condition.
	*/
	void setInitialConditions(unsigned int element, double * y) override;
	/*! stateUpdateCalculation() at 296.15 K. */
	int updateStates(unsigned int element, const double * y) override;

	/*! States and exchange sources of the element at temperature T (K). Returns 0; errors of the
		VOC data (missing tables) are thrown as KOR::Exception.
	*/
	int stateUpdateCalculation(unsigned int element, double rhoG, double rhoA, double T);

	unsigned int	m_intrinsicVOCDensityIndex = 0;
	unsigned int	m_partialPressureVOCIndex = 0;
	unsigned int	m_vocMassDensityGasIndex = 0;
	unsigned int	m_vocMassDensityAdsorbedIndex = 0;
	unsigned int	m_vocPermeabilityIndex = 0;
	unsigned int	m_vocDesorptionRateIndex = 0;
	unsigned int	m_vocAdsorptionRateIndex = 0;

private:
	/*! What an element's material holds for the VOC. */
	struct ElementVOC {
		/*! The VOC/material record; null: no VOC data. */
		const POM::VocMaterialData *	m_record = nullptr;
		/*! Position of the material in the pollutant module. */
		unsigned int					m_materialIndex = 0;
		/*! Open porosity THETA_POR (m3/m3). */
		double							m_thetaPor = 0;
	};

	/*! Looks up the records of all elements of the model unless done (serial, set-up). */
	void lookUpElementRecords();

	/*! Per element number; filled by the first setInitialConditions() or prepareCalculations(). */
	std::vector<ElementVOC>		m_elementVOC;
};

} // namespace HYGRION_MODEL

#endif // HM_ModuleBEPollutantH
