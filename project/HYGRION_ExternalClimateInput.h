#ifndef HYGRION_ExternalClimateInputH
#define HYGRION_ExternalClimateInputH

#include <string>

namespace HYGRION {

class ClimateCond;

/*! \file HYGRION_ExternalClimateInput.h
	The input of an exported FMU that a climate condition of kind External becomes: its unit, its
	start value and the range of values the FMI library takes for it. The main program's FMU
	export writes the start value into the model description and the library starts the input
	with it, both through externalInputStartValue(), so that the description says what the
	library does.
*/

/*! The unit of the input of a climate condition of quantity 'type' (a ClimateCond::condition_t):
	the unit of the quantity's keyword ("C" for temperatures, "%" for relative humidities, "Pa"
	for pressures ...).
*/
std::string externalInputUnit(int type);

/*! The start value of the input of the External climate condition 'cc', in
	externalInputUnit(): its ConstantValue when it has one, written with the fewest digits (6 at
	least) that give the held value again when converted back (20 C, not the 19.999999999999996
	that 293.15 K gives back); otherwise 101325 for an air pressure (GasPressure) and else by
	the unit: 293.15 for "K", 23 for "C" (not the 20 C of 293.15 K), 50 for "%", 2000 for "Pa"
	(a vapour pressure), 0 for any other unit. Throws KOR::Exception
	("[externalInputStartValue]") when the ConstantValue's unit cannot be converted into the
	input's.
*/
double externalInputStartValue(const ClimateCond & cc);

/*! Whether 'value' (in 'unit') lies in the range of values that the FMI library takes for an
	input of 'quantity' (a ClimateCond::condition_t): the possible climate values
	(MTEO::ClimateValueCheck) without missing-value marker and without rounding: temperatures
	from -100 C to 100 C (173.15 K to 373.15 K), relative humidities from 0 to 100 %, radiation,
	rain and wind speed not negative, air pressure above 0; any value for the other quantities.
	Otherwise false, and 'range' describes the range in 'unit' ("-100 C to 100 C",
	"0 W/m2 or more", "more than 0 Pa").
*/
bool externalInputInRange(int quantity, const std::string & unit, double value, std::string & range);

/*! Why the External climate condition 'cc' cannot start its input: a ConstantValue outside
	the input's range or not a number (the start value would be one that no importing tool can
	set), or in a unit that cannot be converted into the input's; empty when it can start.
*/
std::string externalInputStartValueProblem(const ClimateCond & cc);

} // namespace HYGRION

#endif // HYGRION_ExternalClimateInputH
