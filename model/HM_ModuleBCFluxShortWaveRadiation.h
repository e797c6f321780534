#ifndef HM_ModuleBCFluxShortWaveRadiationH
#define HM_ModuleBCFluxShortWaveRadiationH

#include "HM_AbstractModuleBCFlux.h"

namespace HYGRION_MODEL {

/*! Solar radiation absorbed at a surface, from the active "ShortWaveRadiation" condition: the
	absorption coefficient a times an imposed radiation (all direct), or times the direct and
	diffuse irradiance that the model's solar radiation model computes for the interface's
	surface. Offers "FluxShortWaveRadiationDirect" and "...Diffuse" (outputs) and
	"FluxShortWaveRadiationGlobal" (their sum, summed into the heat balance), all W/m2 and
	stored negated at an upper boundary.
*/
class ModuleBCFluxShortWaveRadiation : public AbstractModuleBCFlux {
public:
	const char * identifier() const override { return "BCFluxShortWaveRadiation"; }
	const char * description() const override { return "Boundary Condition: Short Wave Radiation Flux (KOR)"; }
	/*! Checks every short-wave condition of the side's interface: absorption coefficient,
		climate reference or solar radiation data, kind. Throws KOR::Exception
		("[ModuleBCFluxShortWaveRadiation::prepareCalculations]").
	*/
	void prepareCalculations(unsigned int side) override;
	void computedQuantities(std::set<ModelQuantity> & quantities) const override;
	void resolveQuantityIndices() override;
	void updateFlux(unsigned int side) override;
	/*! true: the climate and the radiation model at the model time. */
	bool hasSideLocalFluxes() const override;

	unsigned int	m_directFluxIndex = 0;
	unsigned int	m_diffuseFluxIndex = 0;
	unsigned int	m_globalFluxIndex = 0;
};

} // namespace HYGRION_MODEL

#endif // HM_ModuleBCFluxShortWaveRadiationH
