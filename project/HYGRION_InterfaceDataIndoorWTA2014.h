#ifndef HYGRION_InterfaceDataIndoorWTA2014H
#define HYGRION_InterfaceDataIndoorWTA2014H

#include "HYGRION_Interface.h"
#include "HYGRION_InterfaceDataBase.h"

namespace HYGRION {

/*! Record of the WTA 2014 adaptive indoor climate (IndoorWTA): the temperature and relative
	humidity levels of the load class and the surface transfer coefficients.
*/
class InterfaceDataIndoorWTA2014 : public InterfaceDataBase {
public:
	/*! Levels of the load class (indoorWTAModel2014Parameter()). */
	explicit InterfaceDataIndoorWTA2014(Interface::indoorWTAType_t wtaType);

	/*! Moisture load class. */
	Interface::indoorWTAType_t	m_wtaType;
	/*! Indoor temperature in C at warm outdoor conditions (WTAHighTemperature). */
	double						m_temperatureHigh;
	/*! Indoor temperature in C at cold outdoor conditions (WTALowTemperature). */
	double						m_temperatureLow;
	/*! Indoor relative humidity in % at warm outdoor conditions (WTAHighRelativeHumidity). */
	double						m_relativeHumidityHigh;
	/*! Indoor relative humidity in % at cold outdoor conditions (WTALowRelativeHumidity). */
	double						m_relativeHumidityLow;
	/*! Heat transfer coefficient in W/m2K (CustomIndoorHeatTransferCoefficient). */
	double						m_heatTransferCoefficient = 8;
	/*! Vapour transfer coefficient in s/m (CustomIndoorVaporTransferCoefficient). */
	double						m_vaporTransferCoefficient = 2.5e-8;
};

} // namespace HYGRION

#endif // HYGRION_InterfaceDataIndoorWTA2014H
