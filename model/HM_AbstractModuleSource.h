#ifndef HM_AbstractModuleSourceH
#define HM_AbstractModuleSourceH

#include <HYGRION_Element.h>
#include <HYGRION_FieldCond.h>

#include "HM_AbstractModule.h"

namespace HYGRION_MODEL {

/*! The base of the volume source modules, evaluated per element. For source modules,
	prepareCalculations() and updateOutputQuantities() receive an element number.
*/
class AbstractModuleSource : public AbstractModule {
public:
	/*! Computes the module's sources in one element and stores them in the element's source slots. */
	virtual void updateSources(unsigned int element) = 0;

	/*! The field condition of the type that is active in the element at the model's time: of
		the element's conditions of that type, the last assigned one without schedule or with a
		schedule active now; null when there is none. Any thread.
	*/
	static const HYGRION::FieldCond * activeParametrization(const HYGRION::Element & element,
															HYGRION::FieldCond::condition_t type);
};

} // namespace HYGRION_MODEL

#endif // HM_AbstractModuleSourceH
