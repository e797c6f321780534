#ifndef HM_ModuleBEHeatAirMoistureAnisotropicH
#define HM_ModuleBEHeatAirMoistureAnisotropicH

#include "HM_ModuleBEAir.h"
#include "HM_ModuleBEHeatMoistureAnisotropic.h"

namespace HYGRION_MODEL {

/*! Heat balance with the quasi-steady air flow ("BEHeatAirMoistureAnisotropic"): one energy balance per element;
	the air permeability state is the material's dry value Kg(0) (0 for AIR_TIGHT materials).
	The registry hands it out as its ModuleBEHeat base.
*/
class ModuleBEHeatAirMoistureAnisotropic : public ModuleBEHeatMoistureAnisotropic, public ModuleBEAirAnisotropic {
public:
	const char * identifier() const override { return "BEHeatAirMoistureAnisotropic"; }
	const char * description() const override { return "Anisotropic HeatAirMoisture Balance Equation (KOR)"; }
	void computedQuantities(std::set<ModelQuantity> & quantities) const override;
	void resolveQuantityIndices() override;
	unsigned int nEquations() const override { return 2; }
	void checkParameters() const override;
	void equationTypes(BalanceEquationTypes * types) const override;
	/*! Heat base, then air base; errors get the element number added. */
	void setInitialConditions(unsigned int element, double * y) override;
	int updateStates(unsigned int element, const double * y) override;
	void updateOutputQuantities(unsigned int element) override;
	bool needStepCompleted(double t) const override;
	void stepCompleted(double t) override;
	void updateDivergences(unsigned int element, double * ydot,
						   STEPRA::ModelInterfaceADI::FluxDirection direction) override;
};

} // namespace HYGRION_MODEL

#endif // HM_ModuleBEHeatAirMoistureAnisotropicH
