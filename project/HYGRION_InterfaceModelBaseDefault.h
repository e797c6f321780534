#ifndef HYGRION_InterfaceModelBaseDefaultH
#define HYGRION_InterfaceModelBaseDefaultH

#include "HYGRION_InterfaceModelBaseTemplate.h"

namespace HYGRION {

/*! Fallback model for every interface type and selection without a model of its own: its
	climate model needs nothing and its generation always fails, so such an interface cannot
	be read.
*/
class InterfaceModelBaseDefault : public InterfaceModelBaseTemplate<Interface::NUM_IT, -1> {
};

} // namespace HYGRION

#endif // HYGRION_InterfaceModelBaseDefaultH
