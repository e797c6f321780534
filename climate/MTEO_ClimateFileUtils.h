#ifndef MTEO_ClimateFileUtilsH
#define MTEO_ClimateFileUtilsH

#include <string>

/*! \file MTEO_ClimateFileUtils.h
	Helpers shared by the text climate file readers of the climate data record.
*/

namespace MTEO {

/*! True when the value counts as missing: its truncation to an integer is DATA_NOT_VALID. */
bool isMissingClimateValue(double value);

/*! The value times 'factor' (a unit conversion on reading); a missing value stays
	DATA_NOT_VALID.
*/
double scaledClimateValue(double value, double factor);

/*! The number at the start of the text (KOR::string2val<double>) cut to an integer towards
	zero ("5.5" gives 5, "-3.5" gives -3). Throws KOR::Exception "Could not convert '%1' into
	value." with 'functionId' for a number that is not finite or lies outside the range of int.
*/
int truncatedIntFromString(const std::string & text, const char * functionId);

} // namespace MTEO

#endif // MTEO_ClimateFileUtilsH
