/*
 * Presets the record by handing its four uninitialised members as references to
 * indoorConditionsConstant(), which assigns each one.
 */
#include "HYGRION_InterfaceDataIndoorUser.h"

#include "HYGRION_InterfaceHelper.h"

namespace HYGRION {

InterfaceDataIndoorUser::InterfaceDataIndoorUser(Interface::climateTypeIndoor_t climateType) {
	indoorConditionsConstant(climateType, m_temperature, m_relativeHumidity, m_heatTransferCoefficient,
							 m_vaporTransferCoefficient);
}

} // namespace HYGRION
