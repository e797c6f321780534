#include "HM_TeamGovernor.h"

#include <algorithm>

namespace HYGRION_MODEL {

void TeamGovernor::setLimit(unsigned int limit) {
	limit = std::max(1u, limit);
	if (limit == m_limit && !m_cost.empty())
		return;
	m_limit = limit;
	m_team = limit;
	m_home = limit;
	m_probe = NUM_D;
	m_nextDirection = D_ONE;
	m_warmUp = true;
	m_firstWindow = true;
	m_slowWindows = 0;
	m_windowSeconds = 0;
	m_windowWork = 0;
	m_windowCount = 0;
	m_cost.assign(limit + 1, 0.0);
	m_nextTry.assign(limit + 1, 0.0);
	m_interval.assign(limit + 1, FIRST_PROBE_INTERVAL);
	if (m_evaluations.size() < limit + 1)
		m_evaluations.resize(limit + 1, 0);
}


void TeamGovernor::record(unsigned int team, double seconds, double work) {
	if (team >= m_evaluations.size())
		m_evaluations.resize(team + 1, 0);
	++m_evaluations[team];
	if (!m_adaptive || m_limit == 1 || team != m_team || !(work > 0) || !(seconds >= 0))
		return;
	m_clock += seconds;
	const bool warmUp = m_warmUp;
	m_warmUp = false;
	if (!warmUp) {
		m_windowSeconds += seconds;
		m_windowWork += work;
		++m_windowCount;
	}
	if (m_probe != NUM_D) {
		// a try that has already lost a quarter window against the team ends now (the first
		// evaluation, in which the runtime may start threads, half a window): a team whose
		// thread waits for its processor loses a time slice of the system at every barrier
		const double spent = warmUp ? seconds : m_windowSeconds;
		const double expected = m_cost[m_home] * (warmUp ? work : m_windowWork);
		if (spent > ABORT * expected && spent - expected > (warmUp ? 0.5 : 0.25) * WINDOW_SECONDS) {
			m_windowSeconds = spent;
			m_windowWork = warmUp ? work : m_windowWork;
			endWindow(true);
			return;
		}
	}
	if (warmUp)
		return;
	if ((m_windowSeconds >= WINDOW_SECONDS && m_windowCount >= WINDOW_EVALUATIONS)
		|| m_windowSeconds >= 2 * WINDOW_SECONDS)
		endWindow(false);
}


unsigned int TeamGovernor::candidate(int d) const {
	switch (d) {
		case D_ONE :	return m_home > 2 ? 1 : 0;
		case D_DOWN :	return m_home > 1 ? m_home - 1 : 0;
		case D_UP :		return m_home < m_limit ? m_home + 1 : 0;
		default :		return 0;
	}
}


void TeamGovernor::startProbe() {
	for (int i = 0; i < NUM_D; ++i) {
		const int d = (m_nextDirection + i) % NUM_D;
		const unsigned int size = candidate(d);
		if (size != 0 && m_nextTry[size] <= m_clock) {
			m_probe = d;
			moveTo(size);
			return;
		}
	}
}


void TeamGovernor::endWindow(bool aborted) {
	const double cost = m_windowSeconds / m_windowWork;
	m_windowSeconds = 0;
	m_windowWork = 0;
	m_windowCount = 0;

	// a size that was not faster waits longer until its next try
	auto postpone = [this](unsigned int size) {
		m_nextTry[size] = m_clock + m_interval[size];
		m_interval[size] = std::min(2 * m_interval[size], LONGEST_PROBE_INTERVAL);
	};

	if (m_probe != NUM_D) {
		const int d = m_probe;
		m_probe = NUM_D;
		m_cost[m_team] = cost;
		// a larger team must gain more than a smaller one: a team too large for the free
		// processors costs far more than one too small
		const double gain = m_team > m_home ? GAIN_LARGER : GAIN_SMALLER;
		if (!aborted && cost < (1 - gain) * m_cost[m_home]) {
			// the size tried is the team from now on; the next try goes on in the same direction
			// (from one thread alone: up)
			postpone(m_home);
			m_home = m_team;
			m_interval[m_home] = FIRST_PROBE_INTERVAL;
			m_nextDirection = d == D_ONE ? D_UP : d;
			const unsigned int next = candidate(m_nextDirection);
			if (next != 0)
				m_nextTry[next] = m_clock;
			startProbe();
		}
		else {
			postpone(m_team);
			m_nextDirection = (d + 1) % NUM_D;
			moveTo(m_home);
		}
		return;
	}

	// the first window of a run holds the evaluations that touch the model's memory first
	if (m_firstWindow) {
		m_firstWindow = false;
		return;
	}
	// the team's cost: the mean of its last window and those before; a window much slower is
	// kept out of it, so that the next one is compared with the same cost: one window that the
	// system slowed down by chance does not move the team, two in a row mean a busier machine
	const double previous = m_cost[m_home];
	if (previous > 0 && cost > SLOWDOWN * previous) {
		if (++m_slowWindows >= 2) {
			// the machine got busier: every size may be tried again, a thread less first
			m_slowWindows = 0;
			m_cost[m_home] = cost;
			std::fill(m_nextTry.begin(), m_nextTry.end(), m_clock);
			std::fill(m_interval.begin(), m_interval.end(), FIRST_PROBE_INTERVAL);
			m_nextDirection = D_DOWN;
		}
	}
	else {
		m_slowWindows = 0;
		m_cost[m_home] = previous > 0 ? 0.5 * (previous + cost) : cost;
	}
	startProbe();
}


void TeamGovernor::moveTo(unsigned int size) {
	if (size == m_team)
		return;
	m_team = size;
	m_warmUp = true;
	m_slowWindows = 0;
}

} // namespace HYGRION_MODEL
