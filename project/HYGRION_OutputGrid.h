#ifndef HYGRION_OutputGridH
#define HYGRION_OutputGridH

#include <string>
#include <vector>

#include "HYGRION_Interval.h"

class TiXmlElement;

namespace HYGRION {

/*! A named time grid: the times at which the solver writes a record to every output file
	that refers to the grid.

	The intervals follow one another: the first interval's Start is the start of the grid,
	every further interval begins where the one before it ends (setupIntervals() chains
	them), and within an interval the output times lie one StepSize apart, counted from the
	interval's start. A last interval with Duration 0 is open-ended.

	Times are seconds. Time comparisons allow a relative and absolute margin of
	KOR::FUZZY_REL_TOLERANCE (eps): x lies after y when x*(1 + eps) + eps > y.

	XML form: an element "OutputGrid" with the attribute "name" and one "Interval" child per
	interval.
*/
class OutputGrid {
public:
	/*! Reads an "OutputGrid" element; read intervals are appended. Throws KOR::Exception
		("[OutputGrid::readXML]").
	*/
	void readXML(const TiXmlElement * element);

	/*! Appends an "OutputGrid" element to 'parent'; nothing when the grid has neither a name
		nor intervals.
	*/
	void writeXML(TiXmlElement * parent) const;

	/*! Throws KOR::Exception ("[OutputGrid::checkParameters]") when the grid has no
		intervals, an interval is invalid or lacks a positive StepSize. A Start given in an
		interval other than the first is reported as a warning.
	*/
	void checkParameters() const;

	/*! Chains the intervals: every interval after the first starts where the one before it
		ends; an open-ended last interval (Duration 0) ends at the largest finite double.
		Throws KOR::Exception when an interval is invalid (the grid may then be half chained).
	*/
	void setupIntervals();

	/*! True when t (s) is an output time of the grid: it coincides with an output time
		within the margin. A t slightly after an output time is active, one slightly before
		is not.
	*/
	bool isActive(double t) const;

	/*! The first output time (s) after t by more than the margin, or the largest finite
		double when the grid has no further output time.
	*/
	double computeNextOutputTime(double t) const;

	/*! Equal names and equal intervals. */
	bool operator==(const OutputGrid & other) const;
	bool operator!=(const OutputGrid & other) const { return !operator==(other); }

	/*! Name of the grid; output files refer to it (compared exactly). */
	std::string				m_name;
	/*! The intervals in time order. */
	std::vector<Interval>	m_intervals;
};

} // namespace HYGRION

#endif // HYGRION_OutputGridH
