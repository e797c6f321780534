/*
 * Keeps the load class and presets both moisture excesses from its table, cold value first.
 */
#include "HYGRION_InterfaceDataIndoorWTA2025.h"

#include "HYGRION_InterfaceHelper.h"

namespace HYGRION {

InterfaceDataIndoorWTA2025::InterfaceDataIndoorWTA2025(Interface::indoorWTAType_t wtaType) :
	m_wtaType(wtaType)
{
	indoorWTAModel2025Parameter(wtaType, m_moistureExcessLow, m_moistureExcessHigh);
}

} // namespace HYGRION
