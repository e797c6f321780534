#ifndef HM_ModuleBEHeatAirMoistureH
#define HM_ModuleBEHeatAirMoistureH

#include "HM_ModuleBEAir.h"
#include "HM_ModuleBEHeatMoisture.h"

namespace HYGRION_MODEL {

/*! Heat balance with the quasi-steady air flow ("BEHeatAirMoisture"): one energy balance per element;
	the air permeability state is the material's dry value Kg(0) (0 for AIR_TIGHT materials).
	The registry hands it out as its ModuleBEHeat base.
*/
class ModuleBEHeatAirMoisture : public ModuleBEHeatMoisture, public ModuleBEAir {
public:
	const char * identifier() const override { return "BEHeatAirMoisture"; }
	const char * description() const override { return "HeatAirMoisture Balance Equation (KOR)"; }
	void computedQuantities(std::set<ModelQuantity> & quantities) const override;
	void resolveQuantityIndices() override;
	unsigned int nEquations() const override { return 2; }
	void checkParameters() const override;
	void equationTypes(BalanceEquationTypes * types) const override;
	/*! Heat base, then air base; errors get the element number added. */
	void setInitialConditions(unsigned int element, double * y) override;
	int updateStates(unsigned int element, const double * y) override;
	/*! updateStates(): the states of this module come with the whole update. */
	int updateStatesWithoutTransport(unsigned int element, const double * y) override;
	/*! false: the states of this module come with the whole update. */
	bool isBasicState(unsigned int /*stateIndex*/) const override { return false; }
	void updateOutputQuantities(unsigned int element) override;
	bool needStepCompleted(double t) const override;
	void stepCompleted(double t) override;
	void updateDivergences(unsigned int element, double * ydot,
						   STEPRA::ModelInterfaceADI::FluxDirection direction) override;
};

} // namespace HYGRION_MODEL

#endif // HM_ModuleBEHeatAirMoistureH
