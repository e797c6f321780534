// The governor of the evaluation team, fed with the times of a simulated machine: the time of an
// evaluation as a function of the team size (and of the evaluation time so far, for a load that
// comes and goes), with a few percent of scatter, so that no real clock is read.

#include <functional>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include <HM_TeamGovernor.h>

namespace {

using HYGRION_MODEL::TeamGovernor;

/*! Seconds of one evaluation of 'work' elements on 'team' threads at evaluation time 'clock'. */
typedef std::function<double(unsigned int team, double work, double clock)> Machine;

struct Outcome {
	double							m_seconds = 0;
	std::vector<unsigned long long>	m_evaluations;
	unsigned int					m_lastTeam = 0;
};

/*! 'count' evaluations on the team the governor chooses, alternating whole evaluations (1 000
	elements) with partial ones (120 elements, as after a perturbation of a few elements); the
	times scatter by up to 4 % (a fixed sequence), and the first evaluation after a change of size
	costs 1 ms more (threads started). The evaluation time of each team size is summed.
*/
Outcome simulate(TeamGovernor & g, unsigned int limit, const Machine & machine, unsigned int count) {
	Outcome run;
	run.m_evaluations.assign(limit + 1, 0);
	unsigned int seed = 12345;
	unsigned int previous = 0;
	for (unsigned int i = 0; i < count; ++i) {
		g.setLimit(limit);
		const unsigned int team = g.teamSize();
		const double work = i % 3 == 2 ? 120 : 1000;
		seed = seed * 1103515245u + 12345u;
		const double scatter = 1 + 0.04 * (static_cast<double>((seed >> 16) & 0x7fff) / 0x7fff - 0.5) * 2;
		double seconds = machine(team, work, run.m_seconds) * scatter;
		if (team != previous && previous != 0)
			seconds += 1e-3;
		previous = team;
		g.record(team, seconds, work);
		run.m_seconds += seconds;
		++run.m_evaluations[team];
		run.m_lastTeam = team;
	}
	return run;
}

/*! 1 000 elements take 0.1 ms on one thread, a team costs 5 us more per evaluation. */
double idle(unsigned int team, double work) {
	return 1e-7 * work / team + (team > 1 ? 5e-6 : 0);
}

/*! The same run on a fixed team. */
double fixedTeam(unsigned int team, const Machine & machine, unsigned int count) {
	TeamGovernor g;
	g.m_adaptive = false;
	return simulate(g, team, machine, count).m_seconds;
}

} // namespace


// Steady machines, 40 000 evaluations: on idle processors the team stays the largest, and the tries
// of smaller sizes cost a few percent; with one of four processors busy (a thread of four waits a
// time slice of the system at its barriers, 30 ms an evaluation) it runs on three, and the two
// windows on four at the start and the tries of four (each one evaluation) cost a fifth of the
// run on three; with all four busy on one thread, at most 10 % slower than one thread from the
// start. Never 10 % slower than one thread.
TEST(TeamGovernor, SettlesOnTheFastestTeam) {
	const Machine idleMachine = [](unsigned int team, double work, double) { return idle(team, work); };
	const Machine oneBusy = [](unsigned int team, double work, double) {
		return team == 4 ? 30e-3 : idle(team, work);
	};
	const Machine allBusy = [](unsigned int team, double work, double) {
		return team > 1 ? 8e-3 + idle(team, work) : 2 * idle(1, work);
	};
	const unsigned int count = 40000;
	struct {
		const char * name;
		const Machine * machine;
		unsigned int team;
		double bound;
	} cases[] = {
		{"idle", &idleMachine, 4, 1.05},
		{"one of four busy", &oneBusy, 3, 1.25},
		{"all four busy", &allBusy, 1, 1.10},
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.name);
		TeamGovernor g;
		const Outcome run = simulate(g, 4, *c.machine, count);
		EXPECT_EQ(run.m_lastTeam, c.team);
		// most evaluations on the fastest team, the time within the bound of a run on it alone
		EXPECT_GT(run.m_evaluations[c.team], count * 8 / 10);
		EXPECT_LT(run.m_seconds, c.bound * fixedTeam(c.team, *c.machine, count));
		// never much slower than one thread
		EXPECT_LT(run.m_seconds, 1.1 * fixedTeam(1, *c.machine, count));
		// the evaluations counted per size, all sizes within the limit
		EXPECT_EQ(g.evaluations().size(), 5u);
		unsigned long long total = 0;
		for (unsigned int n = 0; n < 5; ++n) {
			EXPECT_EQ(g.evaluations()[n], run.m_evaluations[n]) << n;
			total += run.m_evaluations[n];
		}
		EXPECT_EQ(total, count);
	}
}


// A load that comes and goes: idle, then one of eight processors busy for a while (a team of eight
// waits 20 ms an evaluation), then idle again. The team leaves eight within a few evaluations of the
// load's start, and is back on eight soon after its end (tries of a thread more at most every
// LONGEST_PROBE_INTERVAL of evaluation time).
TEST(TeamGovernor, FollowsALoadThatComesAndGoes) {
	const double begin = 1.0, end = 4.0;
	const double after = end + 2 * TeamGovernor::LONGEST_PROBE_INTERVAL;
	const Machine machine = [&](unsigned int team, double work, double clock) {
		const bool busy = clock >= begin && clock < end;
		return busy && team == 8 ? 20e-3 : idle(team, work);
	};
	TeamGovernor g;
	double clock = 0, lostInLoad = 0;
	// evaluations per team size: before the load, in its last two seconds, in the last second
	std::vector<unsigned int> before(9, 0), inLoad(9, 0), last(9, 0);
	unsigned int previous = 0;
	while (clock < after + 1) {
		g.setLimit(8);
		const unsigned int team = g.teamSize();
		const double seconds = machine(team, 1000, clock) + (team != previous && previous != 0 ? 1e-3 : 0);
		previous = team;
		if (clock >= begin && clock < end && team == 8)
			lostInLoad += seconds;
		g.record(team, seconds, 1000);
		if (clock < begin)
			++before[team];
		else if (clock >= end - 2 && clock < end)
			++inLoad[team];
		else if (clock >= after)
			++last[team];
		clock += seconds;
	}
	auto share = [](const std::vector<unsigned int> & n, unsigned int team) {
		unsigned int total = 0;
		for (unsigned int k : n)
			total += k;
		return static_cast<double>(n[team]) / total;
	};
	EXPECT_GT(share(before, 8), 0.8);
	EXPECT_GT(share(inLoad, 7), 0.9);
	EXPECT_GT(share(last, 8), 0.8);
	// the team of eight under the load: the windows that find the load and the tries, a tenth
	// of the three seconds at most
	EXPECT_LT(lostInLoad, 0.3);
}


// Fixed teams: a limit of one thread, a governor told not to adapt, and a new limit, which starts
// on its largest team again. A sample of another size than the one asked for or of no work is
// only counted.
TEST(TeamGovernor, KeepsTheLimitWhereItMustNot) {
	const Machine slowTeams = [](unsigned int team, double work, double) { return team > 1 ? 1.0 : idle(1, work); };
	{
		TeamGovernor g;
		const Outcome run = simulate(g, 1, slowTeams, 1000);
		EXPECT_EQ(run.m_evaluations[1], 1000u);
	}
	{
		TeamGovernor g;
		g.m_adaptive = false;
		const Outcome run = simulate(g, 4, slowTeams, 1000);
		EXPECT_EQ(run.m_evaluations[4], 1000u);
	}
	TeamGovernor g;
	simulate(g, 4, slowTeams, 200);
	ASSERT_EQ(g.teamSize(), 1u);
	EXPECT_EQ(g.teamSize(4), 1u);
	// another limit than the governor's: that limit, until setLimit() takes it
	EXPECT_EQ(g.teamSize(6), 6u);
	g.setLimit(6);
	EXPECT_EQ(g.teamSize(), 6u);
	g.setLimit(6);
	EXPECT_EQ(g.teamSize(), 6u);
	// samples that do not count: another size, no work, a negative or NaN time
	const unsigned long long two = g.evaluations()[2];
	for (int k = 0; k < 1000; ++k) {
		g.record(2, 1.0, 1000);
		g.record(6, 1.0, 0);
		g.record(6, -1.0, 1000);
		g.record(6, std::numeric_limits<double>::quiet_NaN(), 1000);
	}
	EXPECT_EQ(g.teamSize(), 6u);
	EXPECT_EQ(g.evaluations()[2], two + 1000u);
	EXPECT_EQ(g.evaluations()[6], 3000u);
}



namespace {

/*! The team of each evaluation of 1 000 elements that the governor chooses (limit 4) until the
	clock passes 'to', by the clock at its start. The first evaluation after a change of size costs
	1 ms more.
*/
std::vector<std::pair<double, unsigned int> > teamsUntil(const Machine & machine, double to) {
	TeamGovernor g;
	std::vector<std::pair<double, unsigned int> > teams;
	double clock = 0;
	unsigned int previous = 0;
	while (clock < to) {
		g.setLimit(4);
		const unsigned int team = g.teamSize();
		const double seconds = machine(team, 1000, clock) + (team != previous && previous != 0 ? 1e-3 : 0);
		previous = team;
		g.record(team, seconds, 1000);
		teams.emplace_back(clock, team);
		clock += seconds;
	}
	return teams;
}

/*! The share of the evaluations from 'from' to 'to' of the clock that ran on 'team'. */
double shareOf(const std::vector<std::pair<double, unsigned int> > & teams, double from, double to, unsigned int team) {
	unsigned int on = 0, all = 0;
	for (const auto & t : teams)
		if (t.first >= from && t.first < to) {
			++all;
			on += t.second == team ? 1 : 0;
		}
	return all == 0 ? 0 : static_cast<double>(on) / all;
}

} // namespace


// A team of four that gets 1.4 or 1.6 times as slow from 2 s of evaluation time on (a processor
// shared with another program now and then, none taken away entirely), so that three is faster
// (by 9 and 20 %): after two of its windows a quarter slower every size is tried again, and three
// takes over within a second, long before the try of three that was due after those that failed
// on the idle machine (at 3.9 s).
TEST(TeamGovernor, FollowsATeamThatGetsSlower) {
	for (const double factor : {1.4, 1.6}) {
		SCOPED_TRACE(factor);
		const Machine slowerFour = [factor](unsigned int team, double work, double clock) {
			return (clock >= 2 && team == 4 ? factor : 1) * idle(team, work);
		};
		const std::vector<std::pair<double, unsigned int> > teams = teamsUntil(slowerFour, 4);
		EXPECT_GT(shareOf(teams, 0.5, 2, 4), 0.8);
		EXPECT_GT(shareOf(teams, 3, 4, 3), 0.8);
	}
}
