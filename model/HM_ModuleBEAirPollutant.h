#ifndef HM_ModuleBEAirPollutantH
#define HM_ModuleBEAirPollutantH

#include "HM_ModuleBEAir.h"
#include "HM_ModuleBEPollutant.h"

namespace HYGRION_MODEL {

/*! Pollutant balance with the quasi-steady air flow ("BEAirPollutant"), isothermal: the two VOC
	equations of the pollutant balance, evaluated at 296.15 K; the air permeability state is the
	material's dry value Kg(0) (0 for AIR_TIGHT materials) and the temperature state, which the
	air-flow solver reads, the project's isothermal reference temperature. Both are written once
	with the initial conditions. The registry hands it out as its ModuleBEPollutant base.
*/
class ModuleBEAirPollutant : public ModuleBEPollutant, public ModuleBEAir {
public:
	const char * identifier() const override { return "BEAirPollutant"; }
	const char * description() const override { return "Air and Pollutant Balance Equation (KOR)"; }
	/*! The isothermal reference temperature must be given, 150 K to 373.15 K. Throws
		KOR::Exception ("[ModuleBEAirPollutant::checkParameters]").
	*/
	void checkParameters() const override;
	void prepareCalculations(unsigned int element) override;
	void computedQuantities(std::set<ModelQuantity> & quantities) const override;
	void resolveQuantityIndices() override;
	unsigned int nEquations() const override { return 2; }
	void equationTypes(BalanceEquationTypes * types) const override;
	/*! Pollutant base, air base, permeability and temperature; errors get the element number added. */
	void setInitialConditions(unsigned int element, double * y) override;
	int updateStates(unsigned int element, const double * y) override;
	void updateOutputQuantities(unsigned int element) override;
	bool needStepCompleted(double t) const override;
	void stepCompleted(double t) override;
	void updateDivergences(unsigned int element, double * ydot,
						   STEPRA::ModelInterfaceADI::FluxDirection direction) override;

	unsigned int	m_temperatureIndex = 0;
};

} // namespace HYGRION_MODEL

#endif // HM_ModuleBEAirPollutantH
