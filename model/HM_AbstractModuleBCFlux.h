#ifndef HM_AbstractModuleBCFluxH
#define HM_AbstractModuleBCFluxH

#include <memory>

#include <HYGRION_Interface.h>

#include "HM_AbstractModuleFlux.h"

namespace HYGRION_MODEL {

/*! The base of the boundary flux modules: fluxes across the sides that carry an interface,
	driven by the interface's boundary conditions.
*/
class AbstractModuleBCFlux : public AbstractModuleFlux {
public:
	/*! true: boundary flux modules are called for the sides with an interface only. */
	bool isBoundaryFluxModule() const override;
	/*! The per-interface model data the module needs for the interface, or none (the default).
		The interface owns what is returned.
	*/
	virtual std::unique_ptr<HYGRION::Interface::ModelData> generateModelData(const HYGRION::Interface & iface) const;
};

} // namespace HYGRION_MODEL

#endif // HM_AbstractModuleBCFluxH
