#ifndef HYGRION_ClimateModelDataASHRAE160IntermediateIndoorH
#define HYGRION_ClimateModelDataASHRAE160IntermediateIndoorH

#include "HYGRION_ClimateModelDataBase.h"
#include "HYGRION_Interface.h"

namespace HYGRION {

class InterfaceDataIndoorASHRAE160Intermediate;

/*! Indoor climate by the intermediate method of ASHRAE Standard 160: indoor temperature as
	in the simplified method, indoor vapour pressure from the running mean outdoor vapour
	pressure plus the moisture generated in the dwelling and removed by ventilation, or from a
	fixed humidity-ratio relation with air conditioning; optional dehumidification.

	The model is fed by the location climate: its prepared Temperature and RelativeHumidity
	conditions (kind MTEO) receive their hourly data when the model completes them at the
	initialisation of a simulation; until then it is not complete.
*/
class ClimateModelDataASHRAE160IntermediateIndoor : public ClimateModelDataBase {
public:
	/*! Copies the values of the record. */
	ClimateModelDataASHRAE160IntermediateIndoor(const InterfaceType & interfaceType, const std::string & interfaceName,
			const InterfaceDataIndoorASHRAE160Intermediate & data);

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

	/*! Moisture generation. */
	Interface::indoorASHRAE160Occupancy_t	m_occupancyType;
	/*! Ventilation. */
	Interface::indoorASHRAE160Ventilation_t	m_ventilationType;
	/*! Air conditioning. */
	bool									m_useCooling;
	/*! Dehumidification to m_humiditySetpoint. */
	bool									m_dehumidify;
	/*! Number of bedrooms. */
	int										m_bedrooms;
	/*! Jetted tub without automatic exhaust. */
	bool									m_jettedTub;
	/*! Moisture generation rate in kg/s. */
	double									m_moistureGenerationRate;
	/*! Building volume in m3. */
	double									m_buildingVolume;
	/*! Air change rate in 1/h. */
	double									m_airChangeRate;
	/*! Relative humidity set point 0..1 of the dehumidification. */
	double									m_humiditySetpoint;
};

} // namespace HYGRION

#endif // HYGRION_ClimateModelDataASHRAE160IntermediateIndoorH
