#ifndef HYGRION_InterfaceModelBaseTemplateH
#define HYGRION_InterfaceModelBaseTemplateH

#include "HYGRION_Interface.h"
#include "HYGRION_InterfaceModelBase.h"

namespace HYGRION {

/*! The interface model of one interface type and variant. The variant is the value of the
	climate-type selection that belongs to the type, or -1 where the type has none. Each
	instance used defines its own climate model and condition generation; the instances are
	declared below and created by interfaceModelCreator().
*/
template <Interface::type_t TYPE, int VARIANT>
class InterfaceModelBaseTemplate : public InterfaceModelBase {
public:
	void createClimateModel(const std::string & interfaceName, const InterfaceDataBase * data) override;
	bool createConditionsImpl(Interface & iface, const InterfaceDataBase * data) override;
};

/*! Declares the two operations of the model of one interface type and variant. */
#define HYGRION_DECLARE_INTERFACE_MODEL(TYPE, VARIANT) \
	template <> \
	void InterfaceModelBaseTemplate<TYPE, VARIANT>::createClimateModel(const std::string & interfaceName, \
																		const InterfaceDataBase * data); \
	template <> \
	bool InterfaceModelBaseTemplate<TYPE, VARIANT>::createConditionsImpl(Interface & iface, \
																		  const InterfaceDataBase * data)

// Indoor climates: DIN 4108 (2001 downwards, 2001 horizontal, 2014), WTA 2014, WTA 2025,
// ASHRAE 160 simplified and intermediate, user data.
HYGRION_DECLARE_INTERFACE_MODEL(Interface::IT_ENGINEERING_INDOOR, Interface::CTI_DIN4108_2001_DOWNWARDS);
HYGRION_DECLARE_INTERFACE_MODEL(Interface::IT_ENGINEERING_INDOOR, Interface::CTI_DIN4108_2001_HORIZONTAL);
HYGRION_DECLARE_INTERFACE_MODEL(Interface::IT_ENGINEERING_INDOOR, Interface::CTI_DIN4108_2014);
HYGRION_DECLARE_INTERFACE_MODEL(Interface::IT_ENGINEERING_INDOOR, Interface::CTI_WTA);
HYGRION_DECLARE_INTERFACE_MODEL(Interface::IT_ENGINEERING_INDOOR, Interface::CTI_WTA2025);
HYGRION_DECLARE_INTERFACE_MODEL(Interface::IT_ENGINEERING_INDOOR, Interface::CTI_ASHRAE160_SIMPLIFIED);
HYGRION_DECLARE_INTERFACE_MODEL(Interface::IT_ENGINEERING_INDOOR, Interface::CTI_ASHRAE160_INTERMEDIATE);
HYGRION_DECLARE_INTERFACE_MODEL(Interface::IT_ENGINEERING_INDOOR, Interface::CTI_USER_DATA);
// Outdoor climates: DIN 4108, user data, ASHRAE 160.
HYGRION_DECLARE_INTERFACE_MODEL(Interface::IT_ENGINEERING_OUTDOOR, Interface::CTO_DIN4108);
HYGRION_DECLARE_INTERFACE_MODEL(Interface::IT_ENGINEERING_OUTDOOR, Interface::CTO_USER_DATA);
HYGRION_DECLARE_INTERFACE_MODEL(Interface::IT_ENGINEERING_OUTDOOR, Interface::CTO_ASHRAE160);
// Detailed interfaces: no standard climate, nothing generated, always successful.
HYGRION_DECLARE_INTERFACE_MODEL(Interface::IT_DETAILED, -1);
// External interfaces: computed by an external model, nothing generated, always successful.
HYGRION_DECLARE_INTERFACE_MODEL(Interface::IT_EXTERNAL, -1);
// Ground climates: DIN 4108 B2 (deeper than 1 m), DIN 4108-3 less than 1 m, DIN 4108-3
// critical, WTA 6.2 2025.
HYGRION_DECLARE_INTERFACE_MODEL(Interface::IT_GROUND_CONTACT, Interface::CTG_DIN4108_B2_G1M);
HYGRION_DECLARE_INTERFACE_MODEL(Interface::IT_GROUND_CONTACT, Interface::CTG_DIN4108_3_L1M);
HYGRION_DECLARE_INTERFACE_MODEL(Interface::IT_GROUND_CONTACT, Interface::CTG_DIN4108_3_CRITICAL);
HYGRION_DECLARE_INTERFACE_MODEL(Interface::IT_GROUND_CONTACT, Interface::CTG_WTA_6_2_2025);
// No type: no standard climate, the generation fails.
HYGRION_DECLARE_INTERFACE_MODEL(Interface::NUM_IT, -1);

#undef HYGRION_DECLARE_INTERFACE_MODEL

} // namespace HYGRION

#endif // HYGRION_InterfaceModelBaseTemplateH
