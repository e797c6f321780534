#ifndef HYGRION_ClimateModelDataLocationDataH
#define HYGRION_ClimateModelDataLocationDataH

#include "HYGRION_ClimateModelDataBase.h"

namespace HYGRION {

/*! Climate model of interfaces that use the project's location climate unchanged (user and
	ASHRAE 160 outdoor climates): it prepares nothing and is always complete.
*/
class ClimateModelDataLocationData : public ClimateModelDataBase {
public:
	ClimateModelDataLocationData(const InterfaceType & interfaceType, const std::string & interfaceName);

	/*! The eight quantities of the location climate used by outdoor surfaces. */
	std::set<ClimateCond::condition_t> possibleClimates() const override;
	/*! Does nothing; true. */
	bool prepareClimateCond() override;
	/*! True. */
	bool isComplete() const override;
};

} // namespace HYGRION

#endif // HYGRION_ClimateModelDataLocationDataH
