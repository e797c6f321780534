#ifndef HYGRION_InterfaceDataOutdoorASHRAE160H
#define HYGRION_InterfaceDataOutdoorASHRAE160H

#include "HYGRION_InterfaceDataOutdoorUser.h"

namespace HYGRION {

/*! Record of the ASHRAE 160 outdoor climate: the user outdoor record with the two factors of
	the ASHRAE 160 driving-rain model.
*/
class InterfaceDataOutdoorASHRAE160 : public InterfaceDataOutdoorUser {
public:
	/*! Rain exposure factor FE (ASHRAE160RainExposureFactor). */
	double	m_rainExposureFactor = 1.0;
	/*! Rain deposition factor FD (ASHRAE160RainDepositionFactor). */
	double	m_rainDepositionFactor = 0.5;
};

} // namespace HYGRION

#endif // HYGRION_InterfaceDataOutdoorASHRAE160H
