// The times at which schedules switch boundary and field conditions on or off. The solver
// framework makes the integrator stop at each and restart after it; near a switch the schedules
// are read at a time inside the span before it until the framework passes it, then inside the
// span after it, so that the evaluations of the last step before a switch, the outputs at its
// time and the evaluations after the restart each see one state of the conditions.

#include "HM_ModelImpl.h"
#include "HM_ModuleBEAir.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>

#include <HYGRION_Schedule.h>

namespace HYGRION_MODEL {

namespace {

/*! The largest half width of the window of a switch, s. */
const double SWITCH_WINDOW = 1e-6;

/*! Adds the start and the end of every interval of an enabled schedule to 'times'. */
void addIntervalBounds(const HYGRION::Schedule & schedule, std::vector<double> & times) {
	if (!schedule.m_enabled)
		return;
	for (const HYGRION::Interval & iv : schedule.m_intervals) {
		const double start = iv.m_para[HYGRION::Interval::P_START].value;
		times.push_back(start);
		const double end = iv.endTime();
		if (end > start)
			times.push_back(end);
	}
}

} // namespace


void ModelImpl::setupInputSwitches() {
	const char * const FUNC_ID = "[ModelImpl::setupInputSwitches]";
	m_inputSwitches.clear();
	m_inputSwitchesPassed = 0;

	// the schedules of the conditions in use: those of the interfaces (at sides, or named by a
	// rain source) and the field conditions of the elements
	std::vector<const HYGRION::Schedule *> schedules;
	auto add = [&schedules](const HYGRION::Schedule * s) {
		if (s != nullptr && std::find(schedules.begin(), schedules.end(), s) == schedules.end())
			schedules.push_back(s);
	};
	for (const HYGRION::Interface & iface : m_project.m_conditions.m_interfaceList)
		for (const std::vector<const HYGRION::BoundaryCond *> & list : iface.m_boundaryConds)
			for (const HYGRION::BoundaryCond * bc : list)
				if (bc != nullptr)
					add(bc->m_schedule);
	for (const HYGRION::Element & e : m_elements)
		for (const HYGRION::FieldCond * fc : e.m_fieldConditions)
			if (fc != nullptr)
				add(fc->m_schedule);
	if (schedules.empty())
		return;

	// intervals that files and the interval dialog allow but that never switch anything on
	const double tEnd = this->tEnd();
	for (const HYGRION::Schedule * s : schedules) {
		for (const HYGRION::Schedule::InactiveInterval & iv : s->inactiveIntervals(tEnd)) {
			const bool empty = iv.m_reason == HYGRION::Schedule::InactiveInterval::IR_Empty;
			KOR::KOR_Message(KOR::FormatString(empty
				? "Schedule '%1', interval #%2: its end %3 is not after its start %4; the interval is never active."
				: "Schedule '%1', interval #%2: its start %4 is at or after the end of the simulation at %3; the "
				  "interval is never active in this run.")
							 .arg(s->m_name).arg(static_cast<unsigned long>(iv.m_index + 1))
							 .arg(HYGRION::Schedule::timeText(iv.m_end, iv.m_unit))
							 .arg(HYGRION::Schedule::timeText(iv.m_start, iv.m_unit)),
							 KOR::MSG_WARNING, FUNC_ID, 1);
		}
	}

	// the candidates strictly inside the simulation period, in order, equal ones once
	std::vector<double> candidates;
	for (const HYGRION::Schedule * s : schedules)
		addIntervalBounds(*s, candidates);
	std::sort(candidates.begin(), candidates.end());
	std::vector<double> times;
	for (double t : candidates) {
		if (!(t > 0) || !(t < tEnd))
			continue;
		if (!times.empty() && t - times.back() <= 1e-9 * std::max(1.0, std::fabs(t)))
			continue;
		times.push_back(t);
	}

	// the schedules are active or not throughout the span between two candidates: a candidate
	// is a switch when some schedule's state differs in the spans on either side
	for (std::size_t j = 0; j < times.size(); ++j) {
		const double before = j == 0 ? 0.0 : times[j - 1];
		const double after = j + 1 < times.size() ? times[j + 1] : tEnd;
		InputSwitch s;
		s.m_t = times[j];
		s.m_before = 0.5 * (before + s.m_t);
		s.m_after = 0.5 * (s.m_t + after);
		s.m_window = std::min(SWITCH_WINDOW, 0.25 * std::min(s.m_t - before, after - s.m_t));
		bool switches = false;
		for (const HYGRION::Schedule * schedule : schedules)
			switches = switches || schedule->isActive(s.m_before) != schedule->isActive(s.m_after);
		if (switches)
			m_inputSwitches.push_back(s);
	}
	if (!m_inputSwitches.empty())
		KOR::KOR_Message(KOR::FormatString("Schedules switch conditions at %1 times between %2 s and %3 s: the "
										   "integrator stops at each and restarts after it.\n")
						 .arg(static_cast<unsigned long>(m_inputSwitches.size())).arg(m_inputSwitches.front().m_t)
						 .arg(m_inputSwitches.back().m_t), KOR::MSG_PROGRESS, FUNC_ID, 2);
}


double ModelImpl::scheduleTime(double t) const {
	if (m_inputSwitches.empty())
		return t;
	// the first switch whose window does not end before t
	const std::vector<InputSwitch>::const_iterator it =
		std::lower_bound(m_inputSwitches.begin(), m_inputSwitches.end(), t,
						 [](const InputSwitch & s, double x) { return s.m_t + s.m_window < x; });
	if (it == m_inputSwitches.end() || t < it->m_t - it->m_window)
		return t;
	return static_cast<std::size_t>(it - m_inputSwitches.begin()) < m_inputSwitchesPassed ? it->m_after : it->m_before;
}


double ModelImpl::nextInputSwitch(double t) const {
	// the first switch whose window begins after t
	const std::vector<InputSwitch>::const_iterator it =
		std::upper_bound(m_inputSwitches.begin(), m_inputSwitches.end(), t,
						 [](double x, const InputSwitch & s) { return x < s.m_t - s.m_window; });
	return it == m_inputSwitches.end() ? std::numeric_limits<double>::infinity() : it->m_t;
}


void ModelImpl::passInputSwitches(double t) {
	const std::vector<InputSwitch>::const_iterator it =
		std::upper_bound(m_inputSwitches.begin(), m_inputSwitches.end(), t,
						 [](double x, const InputSwitch & s) { return x < s.m_t - s.m_window; });
	m_inputSwitchesPassed = static_cast<std::size_t>(it - m_inputSwitches.begin());
	if (m_t == -1)
		return;
	const double st = scheduleTime(m_t);
	if (st == m_scheduleTime)
		return;
	// the next evaluation at the same time and state computes the fluxes with the new conditions
	m_scheduleTime = st;
	m_tChanged = true;
	if (ModuleBEAir * air = dynamic_cast<ModuleBEAir *>(m_moduleBE.get()))
		air->updatePressureField();
}

} // namespace HYGRION_MODEL
