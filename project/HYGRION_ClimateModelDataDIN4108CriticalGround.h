#ifndef HYGRION_ClimateModelDataDIN4108CriticalGroundH
#define HYGRION_ClimateModelDataDIN4108CriticalGroundH

#include "HYGRION_ClimateModelDataBase.h"

namespace HYGRION {

/*! The critical ground climate of DIN 4108-3 D.2.4 for depths of 1 m and more: an annual sine
	of the ground temperature around 9 C with 8 K amplitude, coldest on day 32, and a constant
	relative humidity. Its conditions are complete when prepared.
*/
class ClimateModelDataDIN4108CriticalGround : public ClimateModelDataBase {
public:
	/*! A model for the interface; the creator sets the relative humidity before preparing it. */
	ClimateModelDataDIN4108CriticalGround(const InterfaceType & interfaceType, const std::string & interfaceName);

	/*! Temperature and RelativeHumidity. */
	std::set<ClimateCond::condition_t> possibleClimates() const override;
	/*! A Sinus temperature and a Constant relative humidity limited to 0..100 %. Always true. */
	bool prepareClimateCond() override;
	/*! True. */
	bool isComplete() const override;

	/*! Relative humidity of the ground in %. */
	double	m_relativeHumidity = 0;
};

} // namespace HYGRION

#endif // HYGRION_ClimateModelDataDIN4108CriticalGroundH
