#ifndef HM_AbstractModuleBCFluxH
#define HM_AbstractModuleBCFluxH

#include <memory>

#include <HYGRION_BoundaryCond.h>
#include <HYGRION_Interface.h>
#include <HYGRION_Side.h>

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

	/*! The boundary condition of the type that is active on the interface at the model's time:
		of the conditions of that type assigned to the interface, the last one without schedule
		or with a schedule active now; null when there is none (or no interface). Any thread.
	*/
	static const HYGRION::BoundaryCond * activeBCParametrization(const HYGRION::Interface * iface,
																 HYGRION::BoundaryCond::condition_t type);
	/*! The same for the interface of the side. */
	static const HYGRION::BoundaryCond * activeBCParametrization(const HYGRION::Side & side,
																 HYGRION::BoundaryCond::condition_t type);
	/*! Throws KOR::Exception with the caller's function id, "Missing parameter '%1' [%2] in
		boundary condition '%3'.", when the parameter of the condition has no name.
	*/
	void checkBCParameter(const char * functionId, const HYGRION::BoundaryCond & bc,
						  HYGRION::BoundaryCond::para_t para) const;
};

} // namespace HYGRION_MODEL

#endif // HM_AbstractModuleBCFluxH
