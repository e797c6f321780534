#ifndef HYGRION_InterfaceTypeH
#define HYGRION_InterfaceTypeH

#include "HYGRION_Interface.h"

namespace HYGRION {

/*! Identifies the standard climate of an interface: its type and its indoor, outdoor and
	ground climate-type selections. A record that selects nothing holds the count of each
	enumeration.
*/
struct InterfaceType {
	/*! Nothing selected. */
	InterfaceType() = default;
	InterfaceType(Interface::type_t type_, Interface::climateTypeIndoor_t indoor,
				  Interface::climateTypeOutdoor_t outdoor, Interface::climateTypeGround_t ground) :
		type(type_), climateTypeIndoor(indoor), climateTypeOutdoor(outdoor), climateTypeGround(ground)
	{}

	bool operator==(const InterfaceType & other) const {
		return type == other.type && climateTypeIndoor == other.climateTypeIndoor
				&& climateTypeOutdoor == other.climateTypeOutdoor && climateTypeGround == other.climateTypeGround;
	}
	bool operator!=(const InterfaceType & other) const { return !operator==(other); }

	/*! Interface type. */
	Interface::type_t					type = Interface::NUM_IT;
	/*! Indoor climate type. */
	Interface::climateTypeIndoor_t		climateTypeIndoor = Interface::NUM_CTI;
	/*! Outdoor climate type. */
	Interface::climateTypeOutdoor_t		climateTypeOutdoor = Interface::NUM_CTO;
	/*! Ground climate type. */
	Interface::climateTypeGround_t		climateTypeGround = Interface::NUM_CTG;
};

} // namespace HYGRION

#endif // HYGRION_InterfaceTypeH
