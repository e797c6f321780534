#ifndef HYGRION_InterfaceDataIndoorASHRAE160SimplifiedH
#define HYGRION_InterfaceDataIndoorASHRAE160SimplifiedH

#include "HYGRION_InterfaceDataBase.h"

namespace HYGRION {

/*! Record of the ASHRAE 160 simplified indoor climate. */
class InterfaceDataIndoorASHRAE160Simplified : public InterfaceDataBase {
public:
	/*! Indoor temperature is capped in summer (UseIndoorCooling). */
	bool	m_useCooling = true;
	/*! Heat transfer coefficient in W/m2K (CustomIndoorHeatTransferCoefficient). */
	double	m_heatTransferCoefficient = 8;
	/*! Vapour transfer coefficient in s/m (CustomIndoorVaporTransferCoefficient). */
	double	m_vaporTransferCoefficient = 2.5e-8;
};

} // namespace HYGRION

#endif // HYGRION_InterfaceDataIndoorASHRAE160SimplifiedH
