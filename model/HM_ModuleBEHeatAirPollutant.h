#ifndef HM_ModuleBEHeatAirPollutantH
#define HM_ModuleBEHeatAirPollutantH

#include "HM_ModuleBEAir.h"
#include "HM_ModuleBEHeatPollutant.h"

namespace HYGRION_MODEL {

/*! Heat and pollutant balances with the quasi-steady air flow ("BEHeatAirPollutant"): the
	equations of the heat and pollutant balances (energy, gas VOC, adsorbed VOC), the VOC states at
	the element temperature; the air permeability state is the material's dry value Kg(0) (0 for
	AIR_TIGHT materials). The registry hands it out as its ModuleBEHeat base.
*/
class ModuleBEHeatAirPollutant : public ModuleBEHeatPollutant, public ModuleBEAir {
public:
	const char * identifier() const override { return "BEHeatAirPollutant"; }
	const char * description() const override { return "Energy, Air and Pollutant Balance Equations (KOR)"; }
	void prepareCalculations(unsigned int element) override;
	void computedQuantities(std::set<ModelQuantity> & quantities) const override;
	void resolveQuantityIndices() override;
	unsigned int nEquations() const override { return 3; }
	void equationTypes(BalanceEquationTypes * types) const override;
	/*! Heat and pollutant entries, then the air base; errors get the element number added. */
	void setInitialConditions(unsigned int element, double * y) override;
	int updateStates(unsigned int element, const double * y) override;
	void updateOutputQuantities(unsigned int element) override;
	bool needStepCompleted(double t) const override;
	void stepCompleted(double t) override;
	void updateDivergences(unsigned int element, double * ydot,
						   STEPRA::ModelInterfaceADI::FluxDirection direction) override;
};

} // namespace HYGRION_MODEL

#endif // HM_ModuleBEHeatAirPollutantH
