#ifndef HYGRION_ScheduleH
#define HYGRION_ScheduleH

#include <cstddef>
#include <string>
#include <vector>

#include <KOR_Unit.h>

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
	/*! An interval of an enabled schedule that is never active in a run (inactiveIntervals()). */
	struct InactiveInterval {
		/*! Why it is never active. */
		enum Reason {
			/*! Its end is not after its start (and it is no open-ended last interval). */
			IR_Empty,
			/*! It starts at or after the end of the run. */
			IR_AfterRunEnd
		};
		Reason		m_reason = IR_Empty;
		/*! Its position in the list, counted from 0. */
		std::size_t	m_index = 0;
		/*! Its start, s. */
		double		m_start = 0;
		/*! IR_Empty: its end (Interval::endTime()); IR_AfterRunEnd: the end of the run; s. */
		double		m_end = 0;
		/*! The unit its start was given in, for texts of both times. */
		KOR::Unit	m_unit;
	};

	/*! No name, enabled, no intervals. */
	Schedule();

	/*! The intervals of an enabled schedule that are never active in a run from 0 to 'runEnd'
		seconds: those whose end is not after their start, apart from an open-ended last interval
		(no End, no Duration or one of 0), and then those that start at or after 'runEnd'. Such
		intervals are kept as they are (files and the interval dialog allow them); the project
		check and the solver's set-up warn of them. Empty for a disabled schedule.
	*/
	std::vector<InactiveInterval> inactiveIntervals(double runEnd) const;
	/*! The time 'seconds' as a text in 'unit' ("52.5 h"); in s when the unit is no time unit. */
	static std::string timeText(double seconds, KOR::Unit unit);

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
