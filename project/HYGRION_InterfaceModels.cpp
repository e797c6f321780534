// Condition generation of the interface models and the creation of the model of an interface.

#include <memory>

#include "HYGRION_ClimateModelDataNothing.h"
#include "HYGRION_InterfaceModelBaseDefault.h"
#include "HYGRION_InterfaceModelBaseTemplate.h"

namespace HYGRION {

template <>
void InterfaceModelBaseTemplate<Interface::IT_DETAILED, -1>::createClimateModel(const std::string & interfaceName,
																				 const InterfaceDataBase * /*data*/)
{
	const InterfaceType type(Interface::IT_DETAILED, Interface::NUM_CTI, Interface::NUM_CTO, Interface::NUM_CTG);
	m_climateModel = std::make_shared<ClimateModelDataNothing>(type, interfaceName);
}


template <>
bool InterfaceModelBaseTemplate<Interface::IT_DETAILED, -1>::createConditionsImpl(Interface & /*iface*/,
																				   const InterfaceDataBase * /*data*/)
{
	return true;
}


template <>
void InterfaceModelBaseTemplate<Interface::NUM_IT, -1>::createClimateModel(const std::string & interfaceName,
																			const InterfaceDataBase * /*data*/)
{
	m_climateModel = std::make_shared<ClimateModelDataNothing>(InterfaceType(), interfaceName);
}


template <>
bool InterfaceModelBaseTemplate<Interface::NUM_IT, -1>::createConditionsImpl(Interface & /*iface*/,
																			  const InterfaceDataBase * /*data*/)
{
	return false;
}


InterfaceModelBase * interfaceModelCreator(const InterfaceType & interfaceType) {
	switch (interfaceType.type) {
		case Interface::IT_DETAILED :
			return new InterfaceModelBaseTemplate<Interface::IT_DETAILED, -1>();
		// The standard-climate models of the engineering interfaces are not available yet:
		// engineering interfaces get the fallback model and cannot be read.
		default :
			return new InterfaceModelBaseDefault();
	}
}

} // namespace HYGRION
