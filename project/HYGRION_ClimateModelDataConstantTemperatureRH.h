#ifndef HYGRION_ClimateModelDataConstantTemperatureRHH
#define HYGRION_ClimateModelDataConstantTemperatureRHH

#include "HYGRION_ClimateModelDataBase.h"

namespace HYGRION {

/*! Constant air temperature and relative humidity: the DIN 4108 indoor climates, the user
	indoor climate, the DIN 4108 outdoor climate and the DIN 4108 B2 ground climate. Its
	conditions are complete when prepared.
*/
class ClimateModelDataConstantTemperatureRH : public ClimateModelDataBase {
public:
	/*! A model for the interface; the creator sets temperature and relative humidity before
		preparing it.
	*/
	ClimateModelDataConstantTemperatureRH(const InterfaceType & interfaceType, const std::string & interfaceName);

	/*! Temperature and RelativeHumidity. */
	std::set<ClimateCond::condition_t> possibleClimates() const override;
	/*! Two Constant conditions named by climateName(); a user indoor climate appends "_" and
		the value with one decimal to each name. Always true.
	*/
	bool prepareClimateCond() override;
	/*! True. */
	bool isComplete() const override;

	/*! Air temperature in C. */
	double	m_temperature = 0;
	/*! Relative humidity in %. */
	double	m_relativeHumidity = 0;
};

} // namespace HYGRION

#endif // HYGRION_ClimateModelDataConstantTemperatureRHH
