#ifndef HM_AbstractModuleBEH
#define HM_AbstractModuleBEH

#include <STEPRA_ModelInterfaceADI.h>

#include "HM_AbstractModule.h"
#include "HM_BalanceEquationTypes.h"

namespace HYGRION_MODEL {

/*! The base of the balance-equation modules: one object per model, which turns the conserved
	quantities of every element into states and the side fluxes and sources into time
	derivatives.

	A module that solves several balance equations may derive from several balance-equation
	modules at once; the model then holds it through the one base the registry names, so every
	operation it does not override is that base's own.
*/
class AbstractModuleBE : public AbstractModule {
public:
	/*! false: balance-equation modules have no step hook unless they override it. */
	bool needStepCompleted(double t) const override;
	/*! Does nothing. */
	void stepCompleted(double t) override;

	/*! Number of balance equations per element; the same for every element. */
	virtual unsigned int nEquations() const = 0;
	/*! Writes nEquations() values: the kind of each equation in the order of the element's unknowns. */
	virtual void equationTypes(BalanceEquationTypes * types) const = 0;
	/*! Writes the element's nEquations() initial conserved quantities to y. */
	virtual void setInitialConditions(unsigned int element, double * y) = 0;
	/*! Computes the element's states from its nEquations() conserved quantities y. Returns 0 on
		success, else result bits: 1 recoverable (the integrator retries with a smaller step),
		2 abort.
	*/
	virtual int updateStates(unsigned int element, const double * y) = 0;
	/*! Writes the element's nEquations() time derivatives to ydot: the net flux across the sides
		selected by the direction, divided by the element volume, plus the element's sources.
		The balance-equation base gives the one implementation all modules use; it comes with
		the element and side flux storage of the model.
	*/
	virtual void updateDivergences(unsigned int element, double * ydot,
								   STEPRA::ModelInterfaceADI::FluxDirection direction) = 0;
};

} // namespace HYGRION_MODEL

#endif // HM_AbstractModuleBEH
