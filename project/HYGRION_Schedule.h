#ifndef HYGRION_ScheduleH
#define HYGRION_ScheduleH

#include <string>
#include <vector>

#include "HYGRION_Interval.h"

class TiXmlElement;

namespace HYGRION {

/*! Switches boundary and field conditions on and off over simulation time: a named list of
	time intervals with an enabled flag. Conditions name their schedule; a condition without
	schedule is always active.

	Times are seconds of simulation time from the start of the simulation; an interval covers
	its span once, both bounds included. Intervals need not be sorted and may overlap.

	XML form: an element "Schedule" with the attributes "name" and "enabled" and one
	"Interval" child per interval.
*/
class Schedule {
public:
	/*! No name, enabled, no intervals. */
	Schedule();

	/*! True when the schedule is enabled and the time t (seconds) lies in one of its intervals,
		or at or after the start of a last interval without end. Allocates nothing.
	*/
	bool isActive(double t) const;

	/*! True when name, enabled flag, number of intervals or any interval differ. */
	bool operator!=(const Schedule & other) const;
	bool operator==(const Schedule & other) const { return !operator!=(other); }

	/*! Appends a "Schedule" element to 'parent'. */
	void writeXML(TiXmlElement * parent) const;
	/*! Reads a "Schedule" element (the element name is not examined); a schedule without
		intervals is accepted and never active. Throws KOR::Exception ("[Schedule::readXML]").
	*/
	void readXML(const TiXmlElement * element);

	/*! Name by which conditions refer to the schedule. */
	std::string				m_name;
	/*! A disabled schedule is never active. */
	bool					m_enabled;
	/*! Intervals in which the schedule is active. */
	std::vector<Interval>	m_intervals;
};

} // namespace HYGRION

#endif // HYGRION_ScheduleH
