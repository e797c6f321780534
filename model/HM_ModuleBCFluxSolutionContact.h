#ifndef HM_ModuleBCFluxSolutionContactH
#define HM_ModuleBCFluxSolutionContactH

#include "HM_AbstractModuleBCFlux.h"

namespace HYGRION_MODEL {

/*! Exchange of salt solution with a solution in contact with the surface
	("BCFluxSolutionContact"), from the active "SolutionContact" condition: the liquid flux
	(SurfaceValue: 2 ((K_ext + K_e) / 2) (p_ext - p_e) / d with p_ext = RHO_W 9.81 h;
	ImposedFlux: the "WaterFlux"; HydrostaticProfile: none), ramped down to 0 at THETA_EFF for
	inflow; the salt and enthalpy it carries (inflow: outside molality and temperature; outflow:
	the element's salt-to-water ratio and temperature); the salt diffusing along the molality
	difference, 2 D_e M0 (c_ext - m_e) / d. Stored negated at an upper boundary.

	The liquid flux and its enthalpy are shared with the water contact and boundary moisture
	enthalpy modules, which run earlier: they are written only where a solution contact
	condition is active or the side's interface has no water contact condition.
*/
class ModuleBCFluxSolutionContact : public AbstractModuleBCFlux {
public:
	const char * identifier() const override { return "BCFluxSolutionContact"; }
	const char * description() const override { return "Boundary Condition: Solution Contact (KOR)"; }
	/*! Checks the kinds and climate references of every solution contact condition of the
		side's interface. Throws KOR::Exception ("[ModuleBCFluxSolutionContact::prepareCalculations]").
	*/
	void prepareCalculations(unsigned int side) override;
	double evaluationPriority() const override { return 3.0; }
	void computedQuantities(std::set<ModelQuantity> & quantities) const override;
	void resolveQuantityIndices() override;
	void updateFlux(unsigned int side) override;

	unsigned int	m_totalLiquidPressureIndex = 0;
	unsigned int	m_kirchhoffPotentialIndex = 0;
	unsigned int	m_liquidPermeabilityIndex = 0;
	unsigned int	m_molalityIndex = 0;
	unsigned int	m_liquidContentIndex = 0;
	unsigned int	m_temperatureIndex = 0;
	unsigned int	m_moistureMassDensityIndex = 0;
	unsigned int	m_saltMassDensityIndex = 0;
	unsigned int	m_saltDiffusionCoefficientIndex = 0;
	unsigned int	m_fluxLiquidConvectionIndex = 0;
	unsigned int	m_fluxSaltDiffusionIndex = 0;
	unsigned int	m_fluxSaltConvectionIndex = 0;
	unsigned int	m_fluxEnthalpyLiquidConvectionIndex = 0;
};

} // namespace HYGRION_MODEL

#endif // HM_ModuleBCFluxSolutionContactH
