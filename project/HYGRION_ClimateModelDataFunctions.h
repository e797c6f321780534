#ifndef HYGRION_ClimateModelDataFunctionsH
#define HYGRION_ClimateModelDataFunctionsH

#include <map>
#include <string>

#include "HYGRION_ClimateCond.h"
#include "HYGRION_ClimateCondCompletionOptions.h"
#include "HYGRION_InterfaceType.h"

/*! \file HYGRION_ClimateModelDataFunctions.h
	Functions shared by the standard climate models: months of the 365-day year, the file
	names and the saving of generated climate data, and the conditions that the models fed by
	the location climate prepare.
*/

namespace HYGRION {

/*! Month 0..11 of a time in seconds, taken modulo 365 days (a negative remainder counts from
	the end of the year).
*/
unsigned int monthIndexFromSecondOfYear(double t);

/*! The name with every "\", "/" and ":" replaced by "_". */
std::string sanitizedInterfaceName(const std::string & name);

/*! The value in fixed notation with one decimal (20 gives "20.0"). */
std::string formattedSuffix(double value);

/*! Saves generated tabulated climate data as a CCD file in the options' directory (nothing
	when it is empty): the file is named after climateName() of the condition's quantity for
	the interface type and name, with "\", "/", ":", "&", "?" and "*" replaced by "_", and
	".ccd"; when that name was already given to another condition with the same options, "_2",
	"_3", ... is inserted before ".ccd". The values are written in the quantity's default unit
	under the header text; an existing file is replaced.

	With m_useSavedFiles the condition then becomes a TabulatedData condition naming the file,
	and a file that cannot be written throws KOR::Exception naming the path
	("[HYGRION::saveGeneratedClimateCondition]"), the condition unchanged. Without it a failure
	is only warned about.
*/
void saveGeneratedClimateCondition(ClimateCond & cc, const InterfaceType & interfaceType,
								   const std::string & interfaceName,
								   const ClimateCondCompletionOptions & options,
								   const std::string & header);

/*! Prepares the Temperature and RelativeHumidity conditions of a model fed by the location
	climate: named by climateName() for the interface, of kind MTEO and without data until the
	model completes them.
*/
void prepareLocationFedClimateConditions(std::map<ClimateCond::condition_t, ClimateCond> & conditions,
										 const InterfaceType & interfaceType,
										 const std::string & interfaceName);

} // namespace HYGRION

#endif // HYGRION_ClimateModelDataFunctionsH
