/*
 * Answers, for a list of chained time intervals, whether a given time is an output time and which
 * output time comes next. After reading and checking, the grid needs setupIntervals() before
 * isActive() and computeNextOutputTime() give meaningful results, because both take each
 * interval's start as stored. checkParameters() belongs before that call, since chained starts
 * would otherwise be reported as ignored. Both queries walk the intervals front to back with the
 * same tolerance.
 */
#include "HYGRION_OutputGrid.h"

#include <cmath>
#include <limits>

#include <tinyxml.h>

#include <KOR_Constants.h>
#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_XMLHelpers.h>

#include "HYGRION_KeywordList.h"

namespace HYGRION {

namespace {

// Serves as relative and as absolute margin; the absolute part is what keeps the comparison
// tolerant at t = 0.
const double EPS = KOR::FUZZY_REL_TOLERANCE;
// Stands both for the end of an open-ended interval and for the answer that no output time
// follows.
const double MAX_TIME = std::numeric_limits<double>::max();

/*! True when x lies after y by more than the margin. */
inline bool after(double x, double y) {
	// x is stretched, not y, so equal values also give true: after(20, 20) holds, after(20, 25)
	// does not.
	return x * (1 + EPS) + EPS > y;
}

/*! The warning for a Start given in an interval after the first (intervalNumber from 1). */
void warnIgnoredStart(const OutputGrid & grid, unsigned int intervalNumber, const char * FUNC_ID) {
	const KOR::Parameter & start = grid.m_intervals[intervalNumber - 1].m_para[Interval::P_START];
	KOR::KOR_Message(KOR::FormatString("Interval #%1 in output grid '%2' defines a start time '%3' which is ignored. "
									   "Only the first interval may define a start time.")
					 .arg(intervalNumber).arg(grid.m_name).arg(start.toString(true)),
					 KOR::MSG_WARNING, FUNC_ID, -1);
}

/*! The number of whole steps h in d, counted in double precision so that very long runs
	with small steps cannot overflow a step counter.
*/
inline double stepCount(double d, double h) {
	return std::floor(d / h);
}

} // namespace


void OutputGrid::readXML(const TiXmlElement * element) {
	const char * const FUNC_ID = "[OutputGrid::readXML]";
	const TiXmlAttribute * attrib = KOR::attributeByName(element, "name");
	if (attrib == nullptr)
		throw KOR::Exception("Missing name attribute in OutputGrid definition.", FUNC_ID);
	m_name = attrib->ValueStr();
	try {
		for (const TiXmlElement * c = element->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
			if (c->ValueStr() != "Interval")
				throw KOR::Exception(KOR::FormatString("Unknown XML tag with name '%1' in OutputGrid.").arg(c->ValueStr()), FUNC_ID);
			Interval interval;
			interval.readXML(c);
			// Intervals read before a failing one stay in m_intervals.
			m_intervals.push_back(interval);
		}
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Error reading OutputGrid data.", FUNC_ID);
	}
}


void OutputGrid::writeXML(TiXmlElement * parent) const {
	if (m_name.empty() && m_intervals.empty())
		return;
	TiXmlElement * e = new TiXmlElement("OutputGrid");
	parent->LinkEndChild(e);
	e->SetAttribute("name", m_name);
	for (const Interval & interval : m_intervals)
		interval.writeXML(e);
}


void OutputGrid::checkParameters() const {
	const char * const FUNC_ID = "[OutputGrid::checkParameters]";
	if (m_intervals.empty())
		throw KOR::Exception(KOR::FormatString("Output Grid '%1' does not have any intervals.").arg(m_name), FUNC_ID);
	for (unsigned int i = 0; i < m_intervals.size(); ++i) {
		const unsigned int n = i + 1;
		const Interval & interval = m_intervals[i];
		try {
			interval.checkParameters();
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, KOR::FormatString("Interval #%1 from Output Grid '%2' has invalid parameters.")
								 .arg(n).arg(m_name), FUNC_ID);
		}
		// Negated comparison, so a start that is not a number is reported too.
		if (n >= 2 && !(interval.m_para[Interval::P_START].value == 0))
			warnIgnoredStart(*this, n, FUNC_ID);
		const KOR::Parameter & step = interval.m_para[Interval::P_STEPSIZE];
		if (step.name.empty())
			throw KOR::Exception(KOR::FormatString("Interval #%1 in Output Grid '%2' does not have a STEPSIZE  parameter.")
								 .arg(n).arg(m_name), FUNC_ID);
		// a step that is not a number is as unusable as a negative one
		if (!(step.value > 0))
			throw KOR::Exception(KOR::FormatString("STEPSIZE  parameter of interval #%1 in Output Grid '%2' is <= 0 (which is invalid).")
								 .arg(n).arg(m_name), FUNC_ID);
	}
}


void OutputGrid::setupIntervals() {
	const char * const FUNC_ID = "[OutputGrid::setupIntervals]";
	if (m_intervals.empty())
		return;
	m_intervals[0].checkParameters();
	for (unsigned int n = 2; n <= m_intervals.size(); ++n) {
		// The loop runs front to back, so the predecessor already has its chained start when its
		// end time becomes the next start.
		const Interval & previous = m_intervals[n - 2];
		try {
			previous.checkParameters();
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, KOR::FormatString("Interval #%1 from Output Grid '%2' has invalid parameters.")
								 .arg(n - 1).arg(m_name), FUNC_ID);
		}
		Interval & current = m_intervals[n - 1];
		if (!(current.m_para[Interval::P_START].value == 0))
			warnIgnoredStart(*this, n, FUNC_ID);
		current.m_para[Interval::P_START].set(KeywordList::Keyword("Interval::para_t", Interval::P_START),
											  previous.endTime(), KOR::Unit("s"));
	}
	Interval & last = m_intervals.back();
	KOR::Parameter & duration = last.m_para[Interval::P_DURATION];
	// Duration 0 marks an open end: once cleared it counts as not given, and MAX_TIME becomes the
	// end below unless an End was specified.
	if (!duration.name.empty() && duration.value == 0)
		duration.clear();
	if (!duration.name.empty())
		return;
	if (last.m_para[Interval::P_END].name.empty())
		last.m_para[Interval::P_END].set(KeywordList::Keyword("Interval::para_t", Interval::P_END), MAX_TIME, KOR::Unit("s"));
}


bool OutputGrid::isActive(double t) const {
	const double ts = t * (1 + EPS) + EPS;
	for (const Interval & interval : m_intervals) {
		const double s = interval.m_para[Interval::P_START].value;
		const double h = interval.m_para[Interval::P_STEPSIZE].value;
		const double e = interval.endTime();
		// The end belongs to the interval, so the shared border of two intervals is tried in both;
		// a border off the first interval's steps still matches as start of the second.
		if (!(ts > s && after(e, t)))
			continue;
		// the last output time at or before t
		const double b = stepCount(t - s, h) * h + s;
		// With start 0 and step 10, t = 20 gives b = 20 and matches; t = 25 also gives b = 20,
		// which even stretched stays below 25.
		if (after(b, t) && ts > b)
			return true;
	}
	return false;
}


double OutputGrid::computeNextOutputTime(double t) const {
	const double ts = t * (1 + EPS) + EPS;
	for (const Interval & interval : m_intervals) {
		const double s = interval.m_para[Interval::P_START].value;
		const double h = interval.m_para[Interval::P_STEPSIZE].value;
		const double e = interval.endTime();
		if (ts > s && after(e, t)) {
			// With start 0, step 10 and t = 20 this is 30. The loop below moves on when t lies so
			// closely before o that o counts as already reached.
			double o = (stepCount(t - s, h) + 1) * h + s;
			while (ts > o) {
				const double next = o + h;
				// Adding a tiny h to a large o may not change it; without this exit the loop would
				// not end.
				if (!(next > o))
					break;
				o = next;
			}
			// a step below the resolution of o (or not positive) forms no later output time
			if (ts > o)
				continue;
			if (e > o || (after(o, e) && after(e, o)))
				return o;
			// With end 25 and o = 30 the search goes on, and the next interval returns its start
			// 25.
			continue;
		}
		if (s > t)
			return s;
	}
	return MAX_TIME;
}


bool OutputGrid::operator==(const OutputGrid & other) const {
	if (m_name != other.m_name || m_intervals.size() != other.m_intervals.size())
		return false;
	for (unsigned int i = 0; i < m_intervals.size(); ++i)
		if (m_intervals[i] != other.m_intervals[i])
			return false;
	return true;
}

} // namespace HYGRION
