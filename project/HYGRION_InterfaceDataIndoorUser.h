#ifndef HYGRION_InterfaceDataIndoorUserH
#define HYGRION_InterfaceDataIndoorUserH

#include "HYGRION_Interface.h"
#include "HYGRION_InterfaceDataBase.h"

namespace HYGRION {

/*! Record of a user-defined indoor climate (IndoorUserData): constant air temperature and
	relative humidity with the two surface transfer coefficients. Presets are the constant
	indoor values of indoorConditionsConstant().
*/
class InterfaceDataIndoorUser : public InterfaceDataBase {
public:
	/*! Presets of the constant indoor climate; the climate type does not change them. */
	explicit InterfaceDataIndoorUser(Interface::climateTypeIndoor_t climateType);

	/*! Air temperature in K (CustomIndoorTemperature). */
	double	m_temperature;
	/*! Relative humidity 0..1 (CustomIndoorRelativeHumidity). */
	double	m_relativeHumidity;
	/*! Heat transfer coefficient in W/m2K (CustomIndoorHeatTransferCoefficient). */
	double	m_heatTransferCoefficient;
	/*! Vapour transfer coefficient in s/m (CustomIndoorVaporTransferCoefficient). */
	double	m_vaporTransferCoefficient;
};

} // namespace HYGRION

#endif // HYGRION_InterfaceDataIndoorUserH
