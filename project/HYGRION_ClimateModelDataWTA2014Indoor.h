#ifndef HYGRION_ClimateModelDataWTA2014IndoorH
#define HYGRION_ClimateModelDataWTA2014IndoorH

#include "HYGRION_ClimateModelDataBase.h"

namespace HYGRION {

class InterfaceDataIndoorWTA2014;

/*! Adaptive indoor climate after WTA 6.2 (2014): indoor temperature and relative humidity
	follow the 24-hour running mean of the outdoor air temperature between two levels each.

	The model is fed by the location climate: its prepared Temperature and RelativeHumidity
	conditions (kind MTEO) receive their hourly data when the model completes them at the
	initialisation of a simulation; until then it is not complete.
*/
class ClimateModelDataWTA2014Indoor : public ClimateModelDataBase {
public:
	/*! Copies the values of the record. */
	ClimateModelDataWTA2014Indoor(const InterfaceType & interfaceType, const std::string & interfaceName,
			const InterfaceDataIndoorWTA2014 & data);

	/*! Temperature and RelativeHumidity. */
	std::set<ClimateCond::condition_t> possibleClimates() const override;
	/*! The two conditions named by climateName(), kind MTEO; always true. */
	bool prepareClimateCond() override;
	/*! Fills the two prepared conditions of the list with hourly data computed from the
		location climate and saves them as the options say; false, the list unchanged, when
		nothing can be generated.
	*/
	bool completeClimateCond(std::vector<ClimateCond> & ccList, const MTEO::ClimateDataLoader * loader,
							 const ClimateCondCompletionOptions & options) const override;
	/*! False: the data come from the location climate. */
	bool isComplete() const override;
	/*! The outdoor temperature. */
	std::set<ClimateCond::condition_t> locationClimates() const override;

	/*! Indoor temperature in C at a running mean outdoor temperature of 20 C and above. */
	double	m_temperatureHigh;
	/*! Indoor temperature in C at a running mean outdoor temperature of 10 C and below. */
	double	m_temperatureLow;
	/*! Indoor relative humidity in % at 20 C and above. */
	double	m_relativeHumidityHigh;
	/*! Indoor relative humidity in % at -10 C and below. */
	double	m_relativeHumidityLow;
};

} // namespace HYGRION

#endif // HYGRION_ClimateModelDataWTA2014IndoorH
