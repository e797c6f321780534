#ifndef HYGRION_ClimateModelDataASHRAE160SimplifiedIndoorH
#define HYGRION_ClimateModelDataASHRAE160SimplifiedIndoorH

#include "HYGRION_ClimateModelDataBase.h"

namespace HYGRION {

class InterfaceDataIndoorASHRAE160Simplified;

/*! Indoor climate by the simplified method of ASHRAE Standard 160: indoor temperature from
	the 24-hour running mean outdoor temperature, relative humidity from the daily mean outdoor
	temperature.

	The model is fed by the location climate: its prepared Temperature and RelativeHumidity
	conditions (kind MTEO) receive their hourly data when the model completes them at the
	initialisation of a simulation; until then it is not complete.
*/
class ClimateModelDataASHRAE160SimplifiedIndoor : public ClimateModelDataBase {
public:
	/*! Copies the values of the record. */
	ClimateModelDataASHRAE160SimplifiedIndoor(const InterfaceType & interfaceType, const std::string & interfaceName,
			const InterfaceDataIndoorASHRAE160Simplified & data);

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

	/*! Indoor temperature is capped in summer. */
	bool	m_useCooling;
};

} // namespace HYGRION

#endif // HYGRION_ClimateModelDataASHRAE160SimplifiedIndoorH
