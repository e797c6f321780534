#ifndef HM_ModuleBEHeatMoistureH
#define HM_ModuleBEHeatMoistureH

#include <vector>

#include <KOR_LinearSpline.h>

#include "HM_ModuleBEMoisture.h"

namespace HYGRION_MODEL {

/*! The balance-equation module of the coupled heat and moisture model ("BEHeatMoisture"):
	per element the energy density E (J/m3, equation 0) and the moisture mass density m_w
	(kg/m3, equation 1: liquid, vapour and ice).

	Energy is referred to 0 K: dry material RHO CE T, liquid water C_WATER T per kg, ice C_ICE T
	- H_FREEZE per kg. The moisture states, transport coefficients and outputs are those of
	ModuleBEMoisture, evaluated at the element's own temperature.

	Ice model (simulation flag "UseIce"): the unfrozen moisture m_u(T) is the material's
	"mwu(T)" function or, without one, RHO_W Theta_l(p_ice(T)) with the liquid pressure of pore
	water in equilibrium with ice (iceEquilibriumLiquidPressure()). At set-up every material gets
	401 splines E -> T, one per moisture level j THETA_EFF RHO_W / 400, built over a temperature
	grid of 602 points; a freezing element's temperature is interpolated between the splines of
	the two neighbouring levels, without iteration.

	Threads: updateStates() and updateOutputQuantities() run for different elements at once and
	write only the element's own states; the ice tables are read-only after set-up.
*/
class ModuleBEHeatMoisture : public ModuleBEMoisture {
public:
	const char * identifier() const override { return "BEHeatMoisture"; }
	const char * description() const override { return "Energy and Moisture Balance Equations (KOR)"; }
	void computedQuantities(std::set<ModelQuantity> & quantities) const override;
	/*! Resolves the states; with "UseIce" builds the ice tables (iceModelInit()). */
	void resolveQuantityIndices() override;
	/*! Moisture outputs, ice volume ratio, degree of saturation with ice, thermal and total expansion. */
	void updateOutputQuantities(unsigned int element) override;
	unsigned int nEquations() const override { return 2; }
	void equationTypes(BalanceEquationTypes * types) const override;
	/*! E0 and m_w,0; below 273.15 K with "UseIce" all moisture is taken as ice. */
	void setInitialConditions(unsigned int element, double * y) override;
	/*! Returns 0, or 1 (nothing written) for a liquid content above the robust maximum or a
		negative ice mass below -1e-5 kg/m3.
	*/
	int updateStates(unsigned int element, const double * y) override;
	/*! updateStates() without the Kirchhoff potential, the liquid and vapour permeabilities and
		the thermal conductivity (which no output quantity of the module reads).
	*/
	int updateStatesWithoutTransport(unsigned int element, const double * y) override;
	/*! true for the Kirchhoff potential, the liquid and vapour permeabilities and the thermal
		conductivity.
	*/
	bool isTransportCoefficient(unsigned int stateIndex) const override;
	/*! Energy density, temperature, moisture mass density, liquid content and ice mass density,
		as updateStates() computes them; the other states keep their values. Air elements get
		updateStatesWithoutTransport().
	*/
	int updateBasicStates(unsigned int element, const double * y) override;
	/*! updateOutputQuantities() without the overhygroscopic water, and only the groups of
		quantities selectBasicOutputQuantities() chose.
	*/
	void updateBasicOutputQuantities(unsigned int element) override;
	/*! The groups (OutputParts) of the quantities given, for updateBasicOutputQuantities(). */
	void selectBasicOutputQuantities(const std::vector<unsigned int> & stateIndices) override;
	/*! true for the states of updateBasicStates() and every output quantity of the module but
		the overhygroscopic water.
	*/
	bool isBasicState(unsigned int stateIndex) const override;

	/*! Temperature T of the energy density E without ice: T = E / (RHO CE + m_w C_WATER), at
		least 150 K and, with limitUpper and a material transporting moisture, at most 373.15 K;
		E is corrected with a clipped temperature.
	*/
	static void updateTemperature(const MM::Material & material, double mw, double & E, double & T, bool limitUpper);
	/*! Liquid pressure (Pa) of pore water in equilibrium with ice at T (K); 0 at 273.15 K. */
	static double iceEquilibriumLiquidPressure(double T);
	/*! Unfrozen moisture mass density (kg/m3) of the material at T (K): its mwu(T) function, or
		RHO_W Theta_l(p_ice(T), T); 0 for an air material.
	*/
	static double unfrozenMoisture(const MM::Material & material, double T);

	/*! Liquid part m_l and temperature T of a freezing element with moisture m_w and energy E
		from the ice tables of the material. Returns 0.
	*/
	int iceModelCalculation(const MM::Material & material, double mw, double E, double thetaMax, double & ml,
							double & T) const;
	/*! Builds the ice tables of all materials. Throws KOR::Exception
		("[ModuleBEHeatMoisture::iceModelInit]").
	*/
	void iceModelInit();

	/*! The ice tables of a material (401 splines); null when it has none. */
	const std::vector<KOR::LinearSpline> * iceMappingFunctions(const MM::Material & material) const;

	unsigned int	m_temperatureIndex = 0;
	unsigned int	m_thermalConductivityIndex = 0;
	unsigned int	m_energyDensityIndex = 0;
	/*! All bits set when the ice model is off. */
	unsigned int	m_iceMassDensityIndex = static_cast<unsigned int>(-1);
	/*! All bits set when the ice model is off. */
	unsigned int	m_iceVolumeRatioIndex = static_cast<unsigned int>(-1);
	unsigned int	m_totalExpansionIndex = 0;
	unsigned int	m_thermalExpansionIndex = 0;
	unsigned int	m_totalExpansionXIndex = 0;
	unsigned int	m_thermalExpansionXIndex = 0;
	unsigned int	m_totalExpansionYIndex = 0;
	unsigned int	m_thermalExpansionYIndex = 0;
	unsigned int	m_totalExpansionZIndex = 0;
	unsigned int	m_thermalExpansionZIndex = 0;
	unsigned int	m_gasPressureIndex = 0;

	/*! Per material of the model (position in ModelImpl::m_materials): its 401 ice splines, or
		none (tight materials, ice model off). Built once by iceModelInit(), read-only afterwards.
	*/
	std::vector<std::vector<KOR::LinearSpline> >	m_iceMappingFunctions;

private:
	/*! What computeStates() computes. */
	enum class StateScope {
		All,				///< updateStates()
		WithoutTransport,	///< updateStatesWithoutTransport()
		Basic				///< updateBasicStates()
	};
	/*! updateStates() for the states of 'scope'. */
	int computeStates(unsigned int element, const double * y, StateScope scope);
	/*! The output quantities of updateOutputQuantities() in the groups 'parts' (OutputParts). */
	void computeOutputQuantities(unsigned int element, unsigned int parts);
	/*! The groups of updateBasicOutputQuantities(). */
	unsigned int	m_basicOutputParts = OP_ALL & ~OP_OVERHYGROSCOPIC;
};

} // namespace HYGRION_MODEL

#endif // HM_ModuleBEHeatMoistureH
