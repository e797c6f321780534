#ifndef HM_ModuleBEAirH
#define HM_ModuleBEAirH

#include <memory>

#include "HM_AbstractModuleBE.h"

namespace HYGRION_MODEL {

class AirSolver;

/*! The air part of the combined balance-equation modules. Dry air is not integrated in time:
	the module owns the quasi-steady air-flow solver, recomputes the pressure field of the whole
	construction when the model time moves on (updatePressureField(), called by the model) and
	publishes the element gas pressures, their offsets to atmospheric pressure, an air velocity
	magnitude per element and the dry-air mass flux density of every side (BCFLUX for boundary
	sides, FLUX for inner sides). It has no balance equation of its own and is never created
	alone: the combined modules derive from it and write the air permeability it reads.

	Threads: updatePressureField() runs serially outside the parallel regions.
*/
class ModuleBEAir : public AbstractModuleBE {
public:
	ModuleBEAir();
	~ModuleBEAir() override;

	const char * identifier() const override { return "BEAir"; }
	const char * description() const override { return "Air Balance Equation (KOR)"; }
	void computedQuantities(std::set<ModelQuantity> & quantities) const override;
	void resolveQuantityIndices() override;
	unsigned int nEquations() const override { return 0; }
	void equationTypes(BalanceEquationTypes * types) const override;
	/*! The element's gas pressure starts at KOR::GASPRESS_REF; y is untouched. */
	void setInitialConditions(unsigned int element, double * y) override;
	/*! Nothing to do: returns 0. */
	int updateStates(unsigned int element, const double * y) override;

	/*! Creates the air-flow solver on the first call, computes the pressure field at the model's
		current time and writes pressures, offsets, velocity magnitudes and side mass fluxes.
		Solver errors propagate; after a failed update nothing is written.
	*/
	void updatePressureField();

	unsigned int				m_gasPressureIndex = 0;
	unsigned int				m_gasPressureOffsetIndex = 0;
	unsigned int				m_airPermeabilityIndex = 0;
	unsigned int				m_bcFluxAirConvectionIndex = 0;
	unsigned int				m_fluxAirConvectionIndex = 0;
	unsigned int				m_airVelocityMagnitudeIndex = 0;
	/*! Null until the first pressure update. */
	std::unique_ptr<AirSolver>	m_airSolver;

protected:
	/*! The air permeability state of the element: 0 for AIR_TIGHT materials, else Kg(thetal)
		of the material's first direction.
	*/
	void writeAirPermeability(unsigned int element, double thetal) const;
};


/*! The air part of the anisotropic combined module: also resolves the air permeabilities of the
	y and z directions, which the combined module offers and fills.
*/
class ModuleBEAirAnisotropic : public ModuleBEAir {
public:
	const char * identifier() const override { return "BEAirAnisotropic"; }
	const char * description() const override { return "Anisotropic Air Balance Equation (KOR)"; }
	void resolveQuantityIndices() override;

	unsigned int	m_airPermeabilityYIndex = 0;
	unsigned int	m_airPermeabilityZIndex = 0;
};

} // namespace HYGRION_MODEL

#endif // HM_ModuleBEAirH
