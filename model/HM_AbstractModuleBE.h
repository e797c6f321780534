#ifndef HM_AbstractModuleBEH
#define HM_AbstractModuleBEH

#include <set>
#include <vector>

#include <STEPRA_ModelInterfaceADI.h>

#include <HYGRION_InitialCond.h>

#include "HM_AbstractModule.h"
#include "HM_BalanceEquationTypes.h"

namespace HYGRION {
	class Element;
}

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
	/*! The states of updateStates() but for the transport coefficients (the state quantities
		for which isTransportCoefficient() is true), which keep the values they had: for the work
		after a step whose time-aggregated outputs read no flux and no transport coefficient. The
		model then updates every element in full at its next evaluation. The same result as
		updateStates(); by default updateStates() itself.
	*/
	virtual int updateStatesWithoutTransport(unsigned int element, const double * y);
	/*! Whether updateStatesWithoutTransport() leaves the state quantity with this index as it
		was; false by default.
	*/
	virtual bool isTransportCoefficient(unsigned int stateIndex) const;
	/*! Only the states for which isBasicState() is true, those that the temperature and the
		moisture and ice contents give without the moisture storage function: for the work after
		a step whose time-aggregated outputs read nothing else. The other states keep the values
		they had; the model then updates every element in full at its next evaluation. The
		values written are those updateStates() writes; by default updateStatesWithoutTransport().
	*/
	virtual int updateBasicStates(unsigned int element, const double * y);
	/*! The output quantities for which isBasicState() is true, from the states of
		updateBasicStates(); by default updateOutputQuantities().
	*/
	virtual void updateBasicOutputQuantities(unsigned int element);
	/*! The state and output quantities that the outputs read after a step (each one for which
		isBasicState() is true): updateBasicOutputQuantities() may then compute only the output
		quantities among them. Does nothing by default.
	*/
	virtual void selectBasicOutputQuantities(const std::vector<unsigned int> & stateIndices);
	/*! Whether updateBasicStates() and updateBasicOutputQuantities() compute the state or output
		quantity with this index; false by default (the model then never calls them).
	*/
	virtual bool isBasicState(unsigned int stateIndex) const;
	/*! Writes the element's nEquations() time derivatives to ydot: per equation k, the summed
		flux k of every existing face that the direction admits, times the face area, added for
		the lower faces and subtracted for the upper ones, divided by the element volume, plus
		the element's source sum k (added in full whatever the direction). FD_X, FD_Y and FD_Z
		admit the faces of that orientation, FD_ALL all faces, any other value none. Checks
		nothing; allocates nothing.
	*/
	virtual void updateDivergences(unsigned int element, double * ydot,
								   STEPRA::ModelInterfaceADI::FluxDirection direction);

	/*! The initial condition of the element whose type is in 'types', searched from the last
		assigned to the first (the last assigned wins). None: null, or, with 'required', throws
		KOR::Exception ("[AbstractModuleBE::findInitialCond]") naming the keyword of the smallest
		type of the set.
	*/
	static const HYGRION::InitialCond * findInitialCond(const HYGRION::Element & element, const std::set<int> & types,
														bool required);
	/*! The same for a single type. */
	static const HYGRION::InitialCond * findInitialCond(const HYGRION::Element & element,
														HYGRION::InitialCond::condition_t type, bool required);
};

} // namespace HYGRION_MODEL

#endif // HM_AbstractModuleBEH
