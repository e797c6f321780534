#ifndef HM_AbstractModuleSourceH
#define HM_AbstractModuleSourceH

#include "HM_AbstractModule.h"

namespace HYGRION_MODEL {

/*! The base of the volume source modules, evaluated per element. For source modules,
	prepareCalculations() and updateOutputQuantities() receive an element number.
*/
class AbstractModuleSource : public AbstractModule {
public:
	/*! Computes the module's sources in one element and stores them in the element's source slots. */
	virtual void updateSources(unsigned int element) = 0;
};

} // namespace HYGRION_MODEL

#endif // HM_AbstractModuleSourceH
