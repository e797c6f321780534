#ifndef HyrMouldVTTH
#define HyrMouldVTTH

#include <KOR_UnitVector.h>

/*! \file HyrMouldVTT.h
	The VTT mould growth model: a mould index M (0 no growth ... 6 about 100 % covering) that
	grows while the surface climate is favourable (relative humidity at or above a critical
	value that depends on the temperature) and declines while it is not.

	Class numbers as the report settings keep them: material and surface class 1 very
	sensitive, 2 sensitive, 3 medium resistant, 4 resistant; decline class 1 (short periods of
	decline, pine) to 4 (almost no decline). A material class other than 2, 3 and 4 counts as
	class 1, a surface class outside 1 to 4 as class 1, a decline class outside 1 to 4 as
	class 4.

	Plain functions on vectors, no Qt, no state.
*/

/*! The critical relative humidity in % at T (C) for the material class: 99.999 at and below
	0 C and from 50 C on; the class minimum (80 for classes 1 and 2, 85 for 3 and 4) from 20 C;
	between 0 and 20 C the larger of the class minimum and
	-0.00267 T^3 + 0.16 T^2 - 3.13 T + 100.
*/
double vtt_critical_relative_humidity(int sensitivityClass, double T);

/*! The mould index at every point of the series (empty name, unit "-"), from 0 at the first
	point. Every step between two points counts as one hour: only the length of 'time' is
	used. 'T' (C) and 'RH' (%) hold at least as many values as 'time'; their names and units
	are not looked at.
*/
KOR::UnitVector vtt_mould_index(const KOR::UnitVector & time, const KOR::UnitVector & T, const KOR::UnitVector & RH,
								int materialClass, int surfaceClass, int declineClass);

#endif // HyrMouldVTTH
