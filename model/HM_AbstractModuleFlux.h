#ifndef HM_AbstractModuleFluxH
#define HM_AbstractModuleFluxH

#include "HM_AbstractModule.h"

namespace HYGRION_MODEL {

/*! The base of the flux modules. Inner flux modules (fluxes between two elements) derive from
	it directly and are called for the inner sides only; boundary flux modules derive from
	AbstractModuleBCFlux and are called for the sides with an interface only.

	For flux modules, prepareCalculations() and updateOutputQuantities() receive a side number.
*/
class AbstractModuleFlux : public AbstractModule {
public:
	/*! Computes the module's flux components of one side and stores them in the side's flux
		slots; writes every component it owns on every call.
	*/
	virtual void updateFlux(unsigned int side) = 0;
	/*! Computes the fluxes of the sides sides[0, count) as updateFlux() does, side after side.
		The default calls updateFlux(); a module overrides it to look up what all sides share
		once. When it throws, the model computes the sides again one at a time.
	*/
	virtual void updateFluxes(const unsigned int * sides, unsigned int count);
	/*! false for inner flux modules; AbstractModuleBCFlux answers true. */
	virtual bool isBoundaryFluxModule() const;
	/*! Whether the module's fluxes of a side depend on nothing but the states of the side's
		elements (of its boundary element), the model time, data fixed at set-up and the flux
		slots of the same side written by modules evaluated before it: not on other elements or
		sides, nor on data that calculateModelData() derives from the states. When every flux
		module says so, an evaluation at an unchanged time keeps the stored fluxes of the sides
		whose elements kept their states. false unless a module knows better.
	*/
	virtual bool hasSideLocalFluxes() const;
};

} // namespace HYGRION_MODEL

#endif // HM_AbstractModuleFluxH
