#ifndef HYGRION_InterfaceDataOutdoorUserH
#define HYGRION_InterfaceDataOutdoorUserH

#include <set>

#include "HYGRION_BoundaryCond.h"
#include "HYGRION_InterfaceDataBase.h"

namespace HYGRION {

/*! Record of a user-defined outdoor climate (OutdoorUserData): the surface coefficients of
	the boundary conditions that refer to the location climate, and which of them are used.
*/
class InterfaceDataOutdoorUser : public InterfaceDataBase {
public:
	/*! True when the boundary kind is one of m_boundaries. */
	bool hasBoundary(BoundaryCond::condition_t kind) const { return m_boundaries.count(kind) != 0; }

	/*! Heat transfer coefficient in W/m2K (OutdoorHeatTransferCoefficient). */
	double								m_heatTransferCoefficient = 12;
	/*! Vapour transfer coefficient in s/m (OutdoorVaporTransferCoefficient). */
	double								m_vaporTransferCoefficient = 7.32e-8;
	/*! Sd value of a surface coating in m (OutdoorSdValue). */
	double								m_sdValue = 0;
	/*! Short-wave absorption coefficient (OutdoorAdsorptionCoefficient). */
	double								m_absorptionCoefficient = 0.7;
	/*! Long-wave emission coefficient (OutdoorEmissionCoefficient). */
	double								m_emissionCoefficient = 0.9;
	/*! Exposure coefficient of the driving rain (OutdoorRainShelteringCoefficient). */
	double								m_rainExposureCoefficient = 0.7;
	/*! Minimum rain temperature in C of the driving-rain condition. */
	double								m_minRainTemperature = -2;
	/*! Boundary kinds switched on by the flags UseHeatCond, UseVapDiff,
		UseShortWaveRadiation, UseLongWaveRadiation and UseStandardRain.
	*/
	std::set<BoundaryCond::condition_t>	m_boundaries;
};

} // namespace HYGRION

#endif // HYGRION_InterfaceDataOutdoorUserH
