/*
 * Presets the four levels by reference from the load-class table, high before low; swapped
 * arguments would still compile.
 */
#include "HYGRION_InterfaceDataIndoorWTA2014.h"

#include "HYGRION_InterfaceHelper.h"

namespace HYGRION {

InterfaceDataIndoorWTA2014::InterfaceDataIndoorWTA2014(Interface::indoorWTAType_t wtaType) :
	m_wtaType(wtaType)
{
	indoorWTAModel2014Parameter(wtaType, m_temperatureHigh, m_temperatureLow, m_relativeHumidityHigh,
								m_relativeHumidityLow);
}

} // namespace HYGRION
