#ifndef HM_ModuleBEHeatH
#define HM_ModuleBEHeatH

#include "HM_AbstractModuleBE.h"

namespace HYGRION {
	class Element;
}

namespace MM {
	class Material;
}

namespace HYGRION_MODEL {

/*! The balance-equation module of heat-only simulations ("BEHeat"): one energy balance per
	element; the conserved quantity is the energy density u (J/m3), the state its temperature.

	The initial conductivity comes from the project's lambda selection (dry, design or
	moisture-dependent at the element's initial moisture); the storage is the material's u(T)
	table when it has one, else the element's heat capacity RHO CE + rho_w0 C_WATER, which
	setInitialConditions() writes into the element (Element::m_modelValue) and every state
	update reads. The thermal expansion of each element is an output quantity.

	Threads: updateStates() runs for different elements at once and writes only the element's
	own states; the members are read-only after set-up.
*/
class ModuleBEHeat : public AbstractModuleBE {
public:
	const char * identifier() const override { return "BEHeat"; }
	const char * description() const override { return "Energy Balance Equation (KOR)"; }
	void computedQuantities(std::set<ModelQuantity> & quantities) const override;
	void resolveQuantityIndices() override;
	/*! The four thermal expansion states. */
	void updateOutputQuantities(unsigned int element) override;
	unsigned int nEquations() const override { return 1; }
	void equationTypes(BalanceEquationTypes * types) const override;
	/*! u0 and the initial conductivity. Throws KOR::Exception for a missing initial
		temperature, a missing LAMBDA_DESIGN and an invalid lambda selection.
	*/
	void setInitialConditions(unsigned int element, double * y) override;
	/*! Temperature and energy density; with moisture-dependent conductivity of a
		temperature-dependent material also the conductivity. Returns 0.
	*/
	int updateStates(unsigned int element, const double * y) override;

	unsigned int	m_temperatureIndex = 0;
	unsigned int	m_thermalConductivityIndex = 0;
	unsigned int	m_energyDensityIndex = 0;
	unsigned int	m_thermalExpansionIndex = 0;
	unsigned int	m_thermalExpansionXIndex = 0;
	unsigned int	m_thermalExpansionYIndex = 0;
	unsigned int	m_thermalExpansionZIndex = 0;

protected:
	/*! The element's initial temperature T0 (K) and initial moisture mass density (kg/m3; 0
		unless the conductivity is moisture dependent); u0 written to y[0] and, without u(T),
		the element's heat capacity.
	*/
	void initialEnergy(unsigned int element, double & T0, double & rhoW0, double * y) const;
	/*! Writes EnergyDensity and Temperature of u; returns the temperature. */
	double updateTemperature(unsigned int element, double u) const;
	/*! Whether the conductivity is recomputed with the temperature: moisture-dependent
		selection and a temperature-dependent conductivity of the material.
	*/
	static bool conductivityFollowsTemperature(const MM::Material & material);
	/*! Writes the expansion states with the coefficients along x, y and z and their mean. */
	void writeExpansion(unsigned int element, double alphaMean, double alphaX, double alphaY, double alphaZ) const;
};

} // namespace HYGRION_MODEL

#endif // HM_ModuleBEHeatH
