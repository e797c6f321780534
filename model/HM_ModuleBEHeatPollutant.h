#ifndef HM_ModuleBEHeatPollutantH
#define HM_ModuleBEHeatPollutantH

#include "HM_ModuleBEHeat.h"
#include "HM_ModuleBEPollutant.h"

namespace HYGRION_MODEL {

/*! Heat and pollutant balances ("BEHeatPollutant"): per element the energy density, then the gas
	and the adsorbed VOC mass densities; the VOC states are evaluated at the element temperature
	of the same evaluation. The registry hands it out as its ModuleBEHeat base.
*/
class ModuleBEHeatPollutant : public ModuleBEHeat, public ModuleBEPollutant {
public:
	const char * identifier() const override { return "BEHeatPollutant"; }
	const char * description() const override { return "Energy and pollutant Balance Equation (KOR)"; }
	void prepareCalculations(unsigned int element) override;
	void computedQuantities(std::set<ModelQuantity> & quantities) const override;
	void resolveQuantityIndices() override;
	unsigned int nEquations() const override { return 3; }
	void equationTypes(BalanceEquationTypes * types) const override;
	/*! y[0] energy, y[1] gas VOC, y[2] adsorbed VOC; errors get the element number added. */
	void setInitialConditions(unsigned int element, double * y) override;
	int updateStates(unsigned int element, const double * y) override;
	void updateOutputQuantities(unsigned int element) override;
	bool needStepCompleted(double t) const override;
	void stepCompleted(double t) override;
	void updateDivergences(unsigned int element, double * ydot,
						   STEPRA::ModelInterfaceADI::FluxDirection direction) override;

protected:
	/*! The energy entry y[0] and the VOC entries y[1], y[2] of the initial vector. */
	void initialHeatAndPollutant(unsigned int element, double * y);
	/*! Heat states, then the VOC states at the new temperature; the heat result when not 0. */
	int updateHeatAndPollutant(unsigned int element, const double * y);
};

} // namespace HYGRION_MODEL

#endif // HM_ModuleBEHeatPollutantH
