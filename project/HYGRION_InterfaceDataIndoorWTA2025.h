#ifndef HYGRION_InterfaceDataIndoorWTA2025H
#define HYGRION_InterfaceDataIndoorWTA2025H

#include "HYGRION_Interface.h"
#include "HYGRION_InterfaceDataBase.h"

namespace HYGRION {

/*! Record of the WTA 2025 adaptive indoor climate (IndoorWTA2025): the ramps of indoor
	temperature and moisture excess over the running mean outdoor temperature, the cooling
	switch and the surface transfer coefficients.
*/
class InterfaceDataIndoorWTA2025 : public InterfaceDataBase {
public:
	/*! Moisture excesses of the load class (indoorWTAModel2025Parameter()). */
	explicit InterfaceDataIndoorWTA2025(Interface::indoorWTAType_t wtaType);

	/*! Moisture load class. */
	Interface::indoorWTAType_t	m_wtaType;
	/*! Indoor temperature is capped at m_temperatureHigh (UseIndoorCooling). */
	bool						m_useCooling = true;
	/*! Indoor temperature in C at and above m_outdoorTemperatureHigh. */
	double						m_temperatureHigh = 25;
	/*! Indoor temperature in C at and below m_outdoorTemperatureLow. */
	double						m_temperatureLow = 21;
	/*! Upper outdoor temperature in C of the indoor temperature ramp. */
	double						m_outdoorTemperatureHigh = 20;
	/*! Lower outdoor temperature in C of the indoor temperature ramp. */
	double						m_outdoorTemperatureLow = 10;
	/*! Upper outdoor temperature in C of the moisture-excess ramp. */
	double						m_moistureOutdoorTemperatureHigh = 20;
	/*! Lower outdoor temperature in C of the moisture-excess ramp. */
	double						m_moistureOutdoorTemperatureLow = -5;
	/*! Moisture excess in g/m3 at and below m_moistureOutdoorTemperatureLow. */
	double						m_moistureExcessLow;
	/*! Moisture excess in g/m3 at and above m_moistureOutdoorTemperatureHigh. */
	double						m_moistureExcessHigh;
	/*! Heat transfer coefficient in W/m2K. */
	double						m_heatTransferCoefficient = 8;
	/*! Vapour transfer coefficient in s/m. */
	double						m_vaporTransferCoefficient = 2.5e-8;
};

} // namespace HYGRION

#endif // HYGRION_InterfaceDataIndoorWTA2025H
