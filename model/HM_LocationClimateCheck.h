#ifndef HM_LocationClimateCheckH
#define HM_LocationClimateCheckH

#include <string>

#include <KOR_Path.h>

#include <HYGRION_ClimateCond.h>

#include <MTEO_ClimateDataLoader.h>

namespace HYGRION_MODEL {

/*! The quantity of the location climate record that the climate quantity names;
	MTEO::ClimateDataLoader::NUM_ClimateQuantity for a quantity the record does not hold.
*/
MTEO::ClimateDataLoader::ClimateQuantity locationClimateQuantity(HYGRION::ClimateCond::condition_t quantity);

/*! Refuses a definition that takes the quantity from the location climate when the record
	holds no valid data of it: its check bits are not 0 (no usable data, a missing value, or a
	value out of the plausible range). The location climate is never evaluated at a missing
	value: neither the substitute of a wholly missing series nor a value interpolated towards
	a missing one is a physical value.

	Throws KOR::Exception with two messages, both with 'functionId':
	"<subject> set but no valid climate data for <quantity> exist." ('subject' such as
	"Driving rain in interface 'Outside'"), then the climate data container 'file' (as written
	in the project) with the reason, naming the first missing or implausible value by its hour
	of the year (annual hourly data) or its time point. Does nothing when the data are valid,
	and for NUM_ClimateQuantity.
*/
void checkLocationClimateData(const MTEO::ClimateDataLoader & location, MTEO::ClimateDataLoader::ClimateQuantity quantity,
							  const std::string & subject, const KOR::Path & file, const char * functionId);

} // namespace HYGRION_MODEL

#endif // HM_LocationClimateCheckH
