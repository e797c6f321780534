#ifndef HyrMouldIsoplethsH
#define HyrMouldIsoplethsH

#include <array>
#include <string>
#include <vector>

#include <KOR_LinearSpline.h>

namespace KOR {
	class UnitVector;
}

/*! The isopleth system for the germination of mould spores (WTA 6.3): lines in the
	temperature / relative humidity plane, each standing for a germination time of 1, 2, 4, 8
	or 16 days, and the lowest line LIM, the limit for germination. The time the surface
	climate spends above a line, as a share of the line's germination time, adds up to the
	germination sum of that line; a sum of 1 or more means that spores can germinate.

	Four substrates (rows) of six lines (columns) each; only substrate 1, the heavily polluted
	surface, holds lines. Every line maps temperature in C to relative humidity in %: points
	every 0.25 K from the line's first temperature to 30 C of the curve RH = a + b e^(c T),
	rounded to three decimals, continued by the first and the last value outside them.

	A value: complete after construction, never changed; any thread may use a const object.
	No Qt.
*/
class HyrMouldIsopleths {
public:
	/*! Number of substrate rows. */
	static const unsigned int SUBSTRATE_COUNT = 4;
	/*! Number of lines per substrate. */
	static const unsigned int LINE_COUNT = 6;
	/*! The substrate that holds lines: a heavily polluted surface. */
	static const unsigned int POLLUTED_SUBSTRATE = 1;
	/*! Index of the LIM line, the limit for germination (no germination time). */
	static const unsigned int LIM_LINE = 5;

	/*! Builds the six lines and names of the heavily polluted surface; the other rows hold
		empty lines and names.
	*/
	HyrMouldIsopleths();

	/*! Germination time of a line in days (1, 2, 4, 8, 16; 0 for LIM and unknown lines). */
	static unsigned int germinationDays(unsigned int index);

	/*! A copy of the line; an empty spline for another substrate than 1 or an unknown line. */
	KOR::LinearSpline line(unsigned int substrate, unsigned int index) const;
	/*! The name of the line; empty for another substrate than 1 or an unknown line. */
	std::string lineName(unsigned int substrate, unsigned int index) const;

	/*! True when RH (%) lies strictly above the line at T (C); false for an empty line. */
	bool isAbove(unsigned int substrate, unsigned int index, double T, double RH) const;

	/*! The part of the step from t0 (T0, RH0) to t1 (T1, RH1) during which the relative
		humidity lies on or above the line, with the distance to the line taken as linear in
		time; 0 for an empty line. Times in any unit, the result in the same unit.
	*/
	double exceedanceTime(unsigned int substrate, unsigned int index, double T1, double T0, double RH1, double RH0,
						  double t1, double t0) const;

	/*! Substrate 1: the exceedance time of the step (t in h) divided by the line's germination
		time in hours; for the LIM line 1 when the step has any exceedance time, else 0.
	*/
	double germinationFraction(unsigned int index, double T1, double T0, double RH1, double RH0, double t1,
							   double t0) const;

	/*! The germination fractions of all steps of a series added up, one sum per line of
		substrate 1. 'time' in h, 'T' in C, 'RH' in %; 'T' and 'RH' hold at least as many values
		as 'time'. Names and units of the vectors are not looked at.
	*/
	std::array<double, LINE_COUNT> germinationSums(const KOR::UnitVector & time, const KOR::UnitVector & T,
												   const KOR::UnitVector & RH) const;

	/*! The lines: row = substrate, column = line. */
	std::vector<std::vector<KOR::LinearSpline>>	m_lines;
	/*! The names, parallel to m_lines. */
	std::vector<std::vector<std::string>>		m_names;

private:
	/*! The line, or null for an empty or unknown one. */
	const KOR::LinearSpline * filledLine(unsigned int substrate, unsigned int index) const;
};

#endif // HyrMouldIsoplethsH
