#ifndef HYGRION_InterfaceInfoH
#define HYGRION_InterfaceInfoH

#include "HYGRION_Interface.h"

namespace HYGRION {

/*! The standard climate description of one interface type: which standard climate it is,
	whether its values are a constant climate, and the air temperature, relative humidity and
	surface transfer coefficients of that climate.

	Returned by value by indoorConditions(), outdoorConditions() and groundConditions(); the
	interface editors and reports show the same values.
*/
struct InterfaceInfo {
	/*! Fills the record with the standard description of its own interface type and climate
		type: indoorConditions() for EngineeringIndoor, outdoorConditions() for
		EngineeringOutdoor, groundConditions() for GroundContact. Any other interface type
		resets the record to nothing selected, constantClimate true and all values 0.
	*/
	void init();
	/*! Copies type and the three climate-type selections of the interface; the switch and
		the values stay.
	*/
	void setTypes(const Interface & iface);

	/*! Interface type. */
	Interface::type_t					type = Interface::NUM_IT;
	/*! Indoor climate type. */
	Interface::climateTypeIndoor_t		climateTypeIndoor = Interface::NUM_CTI;
	/*! Outdoor climate type. */
	Interface::climateTypeOutdoor_t		climateTypeOutdoor = Interface::NUM_CTO;
	/*! Ground climate type. */
	Interface::climateTypeGround_t		climateTypeGround = Interface::NUM_CTG;
	/*! The values below are the constant standard climate of this type. */
	bool								constantClimate = false;
	/*! Air temperature in K. */
	double								temperature = 0;
	/*! Relative humidity, 0..1. */
	double								relativeHumidity = 0;
	/*! Convective part of the surface heat transfer coefficient in W/m2K. */
	double								convectiveHeatTransferCoefficient = 0;
	/*! Radiant part of the surface heat transfer coefficient in W/m2K. */
	double								radiantHeatTransferCoefficient = 0;
	/*! Surface vapour transfer coefficient in s/m. */
	double								vaporTransferCoefficient = 0;
};

} // namespace HYGRION

#endif // HYGRION_InterfaceInfoH
