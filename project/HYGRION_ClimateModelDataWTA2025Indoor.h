#ifndef HYGRION_ClimateModelDataWTA2025IndoorH
#define HYGRION_ClimateModelDataWTA2025IndoorH

#include "HYGRION_ClimateModelDataBase.h"

namespace HYGRION {

class InterfaceDataIndoorWTA2025;

/*! Adaptive indoor climate after WTA 6.2 (2025): indoor temperature follows the running
	mean outdoor temperature, indoor humidity is the daily mean outdoor vapour density plus a
	moisture excess that depends on the running mean outdoor temperature.

	The model is fed by the location climate: its prepared Temperature and RelativeHumidity
	conditions (kind MTEO) receive their hourly data when the model completes them at the
	initialisation of a simulation; until then it is not complete.
*/
class ClimateModelDataWTA2025Indoor : public ClimateModelDataBase {
public:
	/*! Copies the values of the record. */
	ClimateModelDataWTA2025Indoor(const InterfaceType & interfaceType, const std::string & interfaceName,
			const InterfaceDataIndoorWTA2025 & data);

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
	/*! The outdoor temperature and relative humidity. */
	std::set<ClimateCond::condition_t> locationClimates() const override;

	/*! Upper indoor temperature in C. */
	double	m_temperatureHigh;
	/*! Lower indoor temperature in C. */
	double	m_temperatureLow;
	/*! Upper outdoor temperature in C of the temperature relation. */
	double	m_outdoorTemperatureHigh;
	/*! Lower outdoor temperature in C of the temperature relation. */
	double	m_outdoorTemperatureLow;
	/*! Upper outdoor temperature in C of the moisture relation. */
	double	m_moistureOutdoorTemperatureHigh;
	/*! Lower outdoor temperature in C of the moisture relation. */
	double	m_moistureOutdoorTemperatureLow;
	/*! Moisture excess in g/m3 at cold outdoor temperature. */
	double	m_moistureExcessLow;
	/*! Moisture excess in g/m3 at warm outdoor temperature. */
	double	m_moistureExcessHigh;
	/*! The indoor temperature stays at the upper value in warm periods. */
	bool	m_useCooling;
};

} // namespace HYGRION

#endif // HYGRION_ClimateModelDataWTA2025IndoorH
