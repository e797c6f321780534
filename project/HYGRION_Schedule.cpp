/*
 * Decides whether a time falls in a schedule's intervals, lists the intervals that cannot take
 * effect in a run, and converts the schedule to and from XML. The time query and the list share
 * one rule: only the last interval in list order can be open-ended, so the two tests for it must
 * stay in step. List order therefore matters, although the intervals need not be sorted.
 */
#include "HYGRION_Schedule.h"

#include <tinyxml.h>

#include <KOR_Constants.h>
#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MultiSpline.h>
#include <KOR_UnitList.h>
#include <KOR_XMLHelpers.h>

namespace HYGRION {

Schedule::Schedule() :
	m_enabled(true)
{
}


bool Schedule::isActive(double t) const {
	if (!m_enabled || m_intervals.empty())
		return false;

	// Raising the compared time by a relative and an absolute part makes both bounds inclusive
	// despite the strict comparisons. With t = 0 and a start of 0 the relative part vanishes, but
	// the absolute one still gives tRaised > 0.
	const double tol = KOR::FUZZY_REL_TOLERANCE;
	const double tRaised = t * (1 + tol) + tol;
	for (const Interval & iv : m_intervals) {
		if (tRaised > iv.m_para[Interval::P_START].value) {
			const double endRaised = iv.endTime() * (1 + tol) + tol;
			if (endRaised > t)
				return true;
		}
	}

	// a last interval without end stays active from its start on
	const Interval & last = m_intervals.back();
	// A duration within NEAR_ZERO of 0 counts as not given, so a larger duration or a named end
	// closes the last interval.
	const KOR::Parameter & duration = last.m_para[Interval::P_DURATION];
	if (!duration.name.empty() && !(duration.value >= -KOR::NEAR_ZERO && duration.value <= KOR::NEAR_ZERO))
		return false;
	if (!last.m_para[Interval::P_END].name.empty())
		return false;
	return tRaised > last.m_para[Interval::P_START].value;
}


std::vector<Schedule::InactiveInterval> Schedule::inactiveIntervals(double runEnd) const {
	std::vector<InactiveInterval> inactive;
	if (!m_enabled)
		return inactive;
	for (std::size_t i = 0; i < m_intervals.size(); ++i) {
		const Interval & iv = m_intervals[i];
		const KOR::Parameter & start = iv.m_para[Interval::P_START];
		const KOR::Parameter & duration = iv.m_para[Interval::P_DURATION];
		// the last interval without end stays active from its start on (isActive())
		const bool openEnded = i + 1 == m_intervals.size() && iv.m_para[Interval::P_END].name.empty()
							   && (duration.name.empty() || (duration.value >= -KOR::NEAR_ZERO
															 && duration.value <= KOR::NEAR_ZERO));
		InactiveInterval found;
		found.m_index = i;
		found.m_start = start.value;
		found.m_unit = start.IO_unit;
		// An open-ended interval skips this test but can still start too late. The else limits the
		// result to one entry per interval: with runEnd 3600, an interval from 7200 to 7200 is
		// reported as IR_Empty only.
		if (!openEnded && !(iv.endTime() > start.value)) {
			found.m_reason = InactiveInterval::IR_Empty;
			found.m_end = iv.endTime();
			inactive.push_back(found);
		}
		else if (start.value >= runEnd) {
			found.m_reason = InactiveInterval::IR_AfterRunEnd;
			found.m_end = runEnd;
			inactive.push_back(found);
		}
	}
	return inactive;
}


std::string Schedule::timeText(double seconds, KOR::Unit unit) {
	double value = seconds;
	const KOR::Unit second("s");
	// A unit with id 0 or with a base other than s falls back to seconds; 189000 s in h gives
	// 52.5.
	if (unit.id() != 0 && unit.base_id() == second.id())
		KOR::UnitList::instance().convert(second, unit, value);
	else
		unit = second;
	return KOR::FormatString("%1 %2").arg(value).arg(unit.name()).str();
}


bool Schedule::operator!=(const Schedule & other) const {
	if (m_name != other.m_name)
		return true;
	if (m_enabled != other.m_enabled)
		return true;
	if (m_intervals.size() != other.m_intervals.size())
		return true;
	for (std::size_t i = 0; i < m_intervals.size(); ++i) {
		if (m_intervals[i] != other.m_intervals[i])
			return true;
	}
	return false;
}


void Schedule::writeXML(TiXmlElement * parent) const {
	TiXmlElement * e = new TiXmlElement("Schedule");
	parent->LinkEndChild(e);
	e->SetAttribute("name", m_name);
	e->SetAttribute("enabled", m_enabled ? "true" : "false");
	for (const Interval & iv : m_intervals)
		iv.writeXML(e);
}


void Schedule::readXML(const TiXmlElement * element) {
	const char * const FUNC_ID = "[Schedule::readXML]";

	const TiXmlAttribute * attrib = KOR::attributeByName(element, "name");
	if (attrib == nullptr)
		throw KOR::Exception("Missing attribute 'name' in 'Schedule' element.", FUNC_ID);
	m_name = attrib->ValueStr();

	attrib = KOR::attributeByName(element, "enabled");
	if (attrib == nullptr)
		throw KOR::Exception("Missing attribute 'enabled' in 'Schedule' element.", FUNC_ID);
	// Any other text, such as "yes", reads as disabled without an error.
	m_enabled = (attrib->ValueStr() == "true" || attrib->ValueStr() == "1");

	for (const TiXmlElement * c = element->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
		if (c->ValueStr() != "Interval")
			throw KOR::Exception("Expected element 'Interval' in 'Schedule' element.", FUNC_ID);
		Interval iv;
		iv.readXML(c);
		m_intervals.push_back(iv);
	}
	// a schedule without intervals is accepted (and never active), so that every
	// schedule the writer produces opens again
}

} // namespace HYGRION
