#ifndef HYGRION_ClimateModelDataBaseH
#define HYGRION_ClimateModelDataBaseH

#include <map>
#include <set>
#include <string>
#include <vector>

#include "HYGRION_ClimateCond.h"
#include "HYGRION_ClimateCondCompletionOptions.h"
#include "HYGRION_InterfaceType.h"

namespace MTEO {
class ClimateDataLoader;
}

namespace HYGRION {

/*! A standard climate model: supplies the climate on the far side of one engineering
	interface. Models whose conditions are complete from the start state them in
	prepareClimateCond(); the others compute tabulated data from the location climate in
	completeClimateCond() when the simulation is initialised.

	Models are created by the interface model of their interface and held in shared pointers.
*/
class ClimateModelDataBase {
public:
	/*! A model for the interface of that type and name; no prepared conditions. */
	ClimateModelDataBase(const InterfaceType & interfaceType, const std::string & interfaceName);
	virtual ~ClimateModelDataBase() = default;

	/*! The climate quantities the model provides. */
	virtual std::set<ClimateCond::condition_t> possibleClimates() const = 0;
	/*! Fills m_climateConditions; true on success. */
	virtual bool prepareClimateCond() = 0;
	/*! Adds or fills the model's conditions in the project's list from the location climate.
		This implementation changes nothing and returns isComplete().
	*/
	virtual bool completeClimateCond(std::vector<ClimateCond> & ccList, const MTEO::ClimateDataLoader * loader,
									 const ClimateCondCompletionOptions & options) const;
	/*! True when the prepared conditions need no data of the location climate. */
	virtual bool isComplete() const = 0;
	/*! The quantities of the location climate that completeClimateCond() computes the
		model's conditions from. This implementation returns none.
	*/
	virtual std::set<ClimateCond::condition_t> locationClimates() const;

	/*! True when the list holds a condition of every quantity of possibleClimates(); with
		'compareNames' that condition must also carry the name that climateName() gives the
		quantity for this model's interface. True for a model that provides nothing.
	*/
	bool hasAllClimateData(const std::vector<ClimateCond> & ccList, bool compareNames) const;

	/*! Conventional name of the CCD file of a climate quantity ("unknown.ccd" for a value
		outside the enumeration).
	*/
	std::string climateFilename(ClimateCond::condition_t type) const;

	/*! Interface type and selections the model was made for. */
	InterfaceType										m_interfaceType;
	/*! Name of the interface. */
	std::string											m_interfaceName;
	/*! Conditions prepared by prepareClimateCond(), at most one per quantity. */
	std::map<ClimateCond::condition_t, ClimateCond>		m_climateConditions;
};

} // namespace HYGRION

#endif // HYGRION_ClimateModelDataBaseH
