#ifndef HYGRION_InterfaceModelBaseTemplateH
#define HYGRION_InterfaceModelBaseTemplateH

#include "HYGRION_Interface.h"
#include "HYGRION_InterfaceModelBase.h"

namespace HYGRION {

/*! The interface model of one interface type and variant. The variant is the value of the
	climate-type selection that belongs to the type, or -1 where the type has none. Each
	instance used defines its own climate model and condition generation.
*/
template <Interface::type_t TYPE, int VARIANT>
class InterfaceModelBaseTemplate : public InterfaceModelBase {
public:
	void createClimateModel(const std::string & interfaceName, const InterfaceDataBase * data) override;
	bool createConditionsImpl(Interface & iface, const InterfaceDataBase * data) override;
};

// Detailed interfaces: no standard climate, nothing generated, always successful.
template <>
void InterfaceModelBaseTemplate<Interface::IT_DETAILED, -1>::createClimateModel(const std::string & interfaceName,
																				 const InterfaceDataBase * data);
template <>
bool InterfaceModelBaseTemplate<Interface::IT_DETAILED, -1>::createConditionsImpl(Interface & iface,
																				   const InterfaceDataBase * data);

// No type: no standard climate, the generation fails.
template <>
void InterfaceModelBaseTemplate<Interface::NUM_IT, -1>::createClimateModel(const std::string & interfaceName,
																			const InterfaceDataBase * data);
template <>
bool InterfaceModelBaseTemplate<Interface::NUM_IT, -1>::createConditionsImpl(Interface & iface,
																			  const InterfaceDataBase * data);

} // namespace HYGRION

#endif // HYGRION_InterfaceModelBaseTemplateH
