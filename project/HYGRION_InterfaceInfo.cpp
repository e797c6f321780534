/*
 * Copies an interface's selections into the record, then replaces the whole record with the
 * matching standard climate description.
 */
#include "HYGRION_InterfaceInfo.h"

#include "HYGRION_InterfaceHelper.h"

namespace HYGRION {

void InterfaceInfo::init() {
	switch (type) {
		case Interface::IT_ENGINEERING_INDOOR :
			*this = indoorConditions(climateTypeIndoor);
			break;
		case Interface::IT_ENGINEERING_OUTDOOR :
			*this = outdoorConditions(climateTypeOutdoor);
			break;
		case Interface::IT_GROUND_CONTACT :
			*this = groundConditions(climateTypeGround);
			break;
		default :
			*this = InterfaceInfo();
			// Needed after the reset, because the member's own default is false.
			constantClimate = true;
			break;
	}
}


void InterfaceInfo::setTypes(const Interface & iface) {
	// Until init() runs, the climate values still belong to the previous selection.
	type = iface.m_type;
	climateTypeIndoor = iface.m_climateTypeIndoor;
	climateTypeOutdoor = iface.m_climateTypeOutdoor;
	climateTypeGround = iface.m_climateTypeGround;
}

} // namespace HYGRION
