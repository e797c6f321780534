#ifndef HYGRION_ClimateModelDataNothingH
#define HYGRION_ClimateModelDataNothingH

#include "HYGRION_ClimateModelDataBase.h"

namespace HYGRION {

/*! A climate model that needs and creates nothing (detailed interfaces and interfaces
	without a standard climate).
*/
class ClimateModelDataNothing : public ClimateModelDataBase {
public:
	ClimateModelDataNothing(const InterfaceType & interfaceType, const std::string & interfaceName);

	/*! Empty set. */
	std::set<ClimateCond::condition_t> possibleClimates() const override;
	/*! Does nothing; true. */
	bool prepareClimateCond() override;
	/*! True. */
	bool isComplete() const override;
};

} // namespace HYGRION

#endif // HYGRION_ClimateModelDataNothingH
