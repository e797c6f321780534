#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <KOR_Constants.h>
#include <MTEO_Constants.h>

#include <HM_ModelImpl.h>

#include "EvaluationFixture.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

using HYGRION_MODEL::ModelImpl;

namespace {

/*! The model of the hand calculation: columns of 1, 2 and 1 m, two rows of 1 m, cell (2, 1) void.

		row 1:   D  E  .
		row 0:   A  B  C

	Interfaces on the left of A and D and on the right of C; no other boundary side.
*/
class EvaluationTest : public test::TempDirTest {
protected:
	void SetUp() override {
		test::setupPhysicsModel(*m_model, m_p, 3, 2, {{2, 1}}, m_dir);
		m_A = test::elementAt(*m_model, 0, 0);
		m_B = test::elementAt(*m_model, 1, 0);
		m_C = test::elementAt(*m_model, 2, 0);
		m_D = test::elementAt(*m_model, 0, 1);
		m_E = test::elementAt(*m_model, 1, 1);
	}

	/*! T = 10, 20, 30 (row 0) and 40, 50 (row 1); w = 1 ... 5 likewise. */
	std::vector<double> handStates() const {
		return test::statesOf(*m_model, m_p,
							  [](unsigned int i, unsigned int j) { return 10.0 * (1 + i + 3 * j); },
							  [](unsigned int i, unsigned int j) { return 1.0 + i + 3 * j; });
	}

	/*! setTime(t), setY(y) and ydot into the returned vector; the ydot result in 'result'. */
	std::vector<double> evaluate(double t, const std::vector<double> & y, int * result = nullptr) {
		std::vector<double> ydot(m_model->m_n, -7);
		EXPECT_EQ(m_model->setTime(t), ModelImpl::CalculationSuccess);
		EXPECT_EQ(m_model->setY(y.data()), ModelImpl::CalculationSuccess);
		const int r = m_model->ydot(ydot.data());
		if (result != nullptr)
			*result = r;
		else
			EXPECT_EQ(r, 0);
		return ydot;
	}

	test::MessageCapture			m_capture;
	test::ThreadCount				m_threads{1};
	test::Physics					m_p;
	std::unique_ptr<ModelImpl>		m_model{new ModelImpl};
	unsigned int					m_A = 0, m_B = 0, m_C = 0, m_D = 0, m_E = 0;
};

} // namespace


// *** Derivatives ***

TEST_F(EvaluationTest, DerivativesByHand) {
	ASSERT_EQ(m_model->m_nElements, 5u);
	ASSERT_EQ(m_model->m_nSides, 8u);
	ASSERT_EQ(m_model->m_nBoundarySides, 3u);

	/* Inner sides (distance d, area a): heat = 1.5 dT / d + 4 x liquid, liquid = 0.75 dw / d
		AB, BC, DE (x, d 1.5, a 1): dT = -10, dw = -1: liquid -0.5, heat -10 - 2 = -12
		AD (y, d 1, a 1), BE (y, d 1, a 2): dT = -30, dw = -3: liquid -2.25, heat -45 - 9 = -54
	   Boundary sides, into the element: heat 2 (16 - T), moisture 1 (2 - w); stored negated at C
		(the left element of its side): A 12 and 1, D -48 and -2, C stored 28 and 1.
	   Derivative = (lower faces flux x area - upper faces flux x area) / V + source (3; 0.5):
		heat  A: (12 + 12 + 54) / 1 + 3 = 81         moisture  A: (1 + 0.5 + 2.25) / 1 + 0.5 = 4.25
		      B: (-12 + 12 + 108) / 2 + 3 = 57                 B: (-0.5 + 0.5 + 4.5) / 2 + 0.5 = 2.75
		      C: (-12 - 28) / 1 + 3 = -37                      C: (-0.5 - 1) / 1 + 0.5 = -1
		      D: (-48 - 54 + 12) / 1 + 3 = -87                 D: (-2 - 2.25 + 0.5) / 1 + 0.5 = -3.25
		      E: (-12 - 108) / 2 + 3 = -57                     E: (-0.5 - 4.5) / 2 + 0.5 = -2
	   Balance: sum of V (ydot - source) = boundary inflow: heat 78 + 108 - 40 - 90 - 120 = 12 - 48 - 28;
	   moisture 3.75 + 4.5 - 1.5 - 3.75 - 5 = 1 - 2 - 1.
	*/
	const std::vector<double> ydot = evaluate(0, handStates());
	const struct {
		unsigned int	element;
		double			heat;
		double			moisture;
	} expected[] = {
		{m_A, 81, 4.25}, {m_B, 57, 2.75}, {m_C, -37, -1}, {m_D, -87, -3.25}, {m_E, -57, -2}
	};
	for (const auto & x : expected) {
		EXPECT_NEAR(ydot[2 * x.element], x.heat, 1e-12) << x.element;
		EXPECT_NEAR(ydot[2 * x.element + 1], x.moisture, 1e-12) << x.element;
	}

	// the sums: slot 0 heat, slot 1 moisture; source sums per equation
	const HYGRION::Side & ab = *m_model->m_elements[m_A].m_sides[1];
	EXPECT_NEAR(m_model->m_sideFluxQuantities[ab.m_index][0], -12, 1e-12);
	EXPECT_NEAR(m_model->m_sideFluxQuantities[ab.m_index][1], -0.5, 1e-12);
	EXPECT_EQ(m_model->m_elementSources[m_E], std::vector<double>({3, 0.5}));
	// a null array is not written
	EXPECT_EQ(m_model->ydot(nullptr), 0);
}


// *** Division of work ***

TEST(EvaluationRanges, ContiguousSplit) {
	const struct {
		unsigned int n, threads;
		std::vector<std::pair<unsigned int, unsigned int> > ranges;
	} cases[] = {
		{10, 3, {{0, 4}, {4, 7}, {7, 10}}},
		{2, 4, {{0, 1}, {1, 2}, {2, 2}, {2, 2}}},
		{0, 2, {{0, 0}, {0, 0}}},
		{9, 1, {{0, 9}}},
		{8, 4, {{0, 2}, {2, 4}, {4, 6}, {6, 8}}},
	};
	for (const auto & c : cases)
		for (unsigned int t = 0; t < c.threads; ++t) {
			unsigned int begin = 99, end = 99;
			ModelImpl::workRange(c.n, c.threads, t, begin, end);
			EXPECT_EQ(std::make_pair(begin, end), c.ranges[t]) << c.n << " items, thread " << t << " of " << c.threads;
		}
}


TEST_F(EvaluationTest, ThreadsTakeTheirRanges) {
	// 10 elements on 3 threads: 0-3, 4-6, 7-9
	{
		test::MessageCapture capture;
		test::Physics p;
		std::unique_ptr<ModelImpl> model(new ModelImpl);
		test::setupPhysicsModel(*model, p, 5, 2, {}, m_dir);
		ASSERT_EQ(model->m_nElements, 10u);
		test::ThreadCount threads(3);
		const std::vector<double> y(model->m_n, 1.0);
		model->setTime(0);
		model->setY(y.data());
		ASSERT_EQ(model->ydot(nullptr), 0);
		EXPECT_EQ(p.m_stateThreads, std::vector<int>({0, 0, 0, 0, 1, 1, 1, 2, 2, 2}));
		EXPECT_EQ(p.m_modelDataCalls.load(), 1);
		EXPECT_EQ(p.m_modelDataThreadOther.load(), 0);
	}
	// 2 elements on 4 threads: threads 2 and 3 have nothing to do and still meet every barrier
	{
		test::MessageCapture capture;
		test::Physics p;
		std::unique_ptr<ModelImpl> model(new ModelImpl);
		test::setupPhysicsModel(*model, p, 2, 1, {}, m_dir);
		ASSERT_EQ(model->m_nElements, 2u);
		test::ThreadCount threads(4);
		const std::vector<double> y(model->m_n, 1.0);
		for (double t : {0.0, 1.0, 2.0}) {
			model->setTime(t);
			model->setY(y.data());
			ASSERT_EQ(model->ydot(nullptr), 0);
		}
		EXPECT_EQ(p.m_stateThreads, std::vector<int>({0, 1}));
		EXPECT_EQ(p.m_stateCalls, std::vector<int>({3, 3}));
		EXPECT_EQ(p.m_modelDataCalls.load(), 3);
	}
}


// *** Incremental updates ***

TEST_F(EvaluationTest, OnlyChangedValuesAreRecomputed) {
	const std::vector<double> y1 = handStates();
	const std::vector<double> d1 = evaluate(0, y1);
	// 5 states, 5 inner and 3 boundary sides, 5 source elements
	EXPECT_EQ(m_p.m_stateCalls, std::vector<int>(5, 1));
	EXPECT_EQ(m_p.m_fluxCalls.load(), 5);
	EXPECT_EQ(m_p.m_bcFluxCalls.load(), 3);
	EXPECT_EQ(m_p.m_sourceCalls.load(), 5);

	// ydot again: nothing but the divergences
	m_p.resetCounts();
	std::vector<double> d(m_model->m_n, -7);
	ASSERT_EQ(m_model->ydot(d.data()), 0);
	EXPECT_EQ(d, d1);
	EXPECT_EQ(m_p.stateCallTotal() + m_p.m_fluxCalls + m_p.m_bcFluxCalls + m_p.m_sourceCalls + m_p.m_modelDataCalls, 0);

	// the same time and the same values: no state update, fluxes and sources anew
	m_p.resetCounts();
	EXPECT_EQ(evaluate(0, y1), d1);
	EXPECT_EQ(m_p.stateCallTotal(), 0);
	EXPECT_EQ(m_p.m_fluxCalls.load(), 5);
	EXPECT_EQ(m_p.m_sourceCalls.load(), 5);

	// one element changed (B: T 20 -> 22): only B, and the result of the new states
	m_p.resetCounts();
	std::vector<double> y2 = y1;
	y2[2 * m_B] = 2 * 22;
	const std::vector<double> d2 = evaluate(0, y2);
	std::vector<int> onlyB(5, 0);
	onlyB[m_B] = 1;
	EXPECT_EQ(m_p.m_stateCalls, onlyB);
	// B gains 2 K: its heat derivative falls by 1.5 x 2 / 1.5 (AB) + 1.5 x 2 / 1.5 (BC) + 1.5 x 2 x 2 (BE) over
	// V = 2, i.e. by 5; A, C and E gain 2, 2 and 1.5 x 2 x 2 / 2 = 3
	EXPECT_NEAR(d2[2 * m_B], 57 - 5, 1e-12);
	EXPECT_NEAR(d2[2 * m_A], 81 + 2, 1e-12);
	EXPECT_NEAR(d2[2 * m_C], -37 + 2, 1e-12);
	EXPECT_NEAR(d2[2 * m_E], -57 + 3, 1e-12);

	// a NaN never equals the last value: the element is updated every time
	m_p.resetCounts();
	std::vector<double> yNaN = y2;
	yNaN[2 * m_C + 1] = std::numeric_limits<double>::quiet_NaN();
	evaluate(0, yNaN);
	evaluate(0, yNaN);
	std::vector<int> twiceC(5, 0);
	twiceC[m_C] = 2;
	EXPECT_EQ(m_p.m_stateCalls, twiceC);

	// a new time updates every element from the current states, also without new states
	m_p.resetCounts();
	evaluate(0, y2);
	m_p.resetCounts();
	ASSERT_EQ(m_model->setTime(60), 0);
	ASSERT_EQ(m_model->ydot(d.data()), 0);
	EXPECT_EQ(m_p.m_stateCalls, std::vector<int>(5, 1));
	EXPECT_EQ(m_p.m_lastStates, std::vector<double>(y2.begin(), y2.end()));
	EXPECT_EQ(d, d2);
	EXPECT_EQ(m_model->t(), 60);
	m_p.resetCounts();
	ASSERT_EQ(m_model->setTime(120), 0);
	ASSERT_EQ(m_model->ydot(d.data()), 0);
	EXPECT_EQ(m_p.m_stateCalls, std::vector<int>(5, 1));
	EXPECT_EQ(m_p.m_lastStates, std::vector<double>(y2.begin(), y2.end()));
	EXPECT_EQ(d, d2);
}


TEST_F(EvaluationTest, NoSourceSlotsNoSourceCalls) {
	m_model->m_nSourceQuantities = 0;
	evaluate(0, handStates());
	EXPECT_EQ(m_p.m_sourceCalls.load(), 0);
	EXPECT_EQ(m_p.m_fluxCalls.load(), 5);
}


// *** Failures ***

TEST_F(EvaluationTest, FailedStateUpdates) {
	const std::vector<double> y1 = handStates();
	const std::vector<double> d1 = evaluate(0, y1);

	const struct {
		std::map<unsigned int, int>	results;	// by element A..E (0..4)
		int							expected;
	} cases[] = {
		{{{1, 1}}, 1},
		{{{1, 1}, {3, 2}}, 2},
		{{{3, 2}}, 2},
		{{{0, 3}}, 2},
	};
	const unsigned int elements[5] = {m_A, m_B, m_C, m_D, m_E};
	for (const auto & c : cases) {
		m_p.m_stateResults.clear();
		for (const std::pair<const unsigned int, int> & r : c.results)
			m_p.m_stateResults[elements[r.first]] = r.second;

		// new states that fail: the caller's array stays as it was, and asking again fails again,
		// after updating every element once more from the same states
		std::vector<double> y2 = y1;
		y2[2 * m_B] += 1;
		m_p.resetCounts();
		int result = -1;
		const std::vector<double> untouched = evaluate(1, y2, &result);
		EXPECT_EQ(result, c.expected);
		EXPECT_EQ(untouched, std::vector<double>(m_model->m_n, -7));
		std::vector<double> d(m_model->m_n, -7);
		EXPECT_EQ(m_model->ydot(d.data()), c.expected);
		EXPECT_EQ(d, std::vector<double>(m_model->m_n, -7));
		EXPECT_EQ(m_p.m_stateCalls, std::vector<int>(5, 2));
		EXPECT_EQ(m_p.m_fluxCalls.load(), 0);
		EXPECT_EQ(m_p.m_lastStates, y2);

		// states that succeed again give the derivatives of these states
		m_p.m_stateResults.clear();
		EXPECT_EQ(evaluate(2, y1), d1);
	}
}


TEST_F(EvaluationTest, ExceptionsOnAnyThreadCount) {
	const std::vector<double> y = handStates();
	// sides 0..7 (inner and boundary); elements 0..4
	const struct {
		std::set<unsigned int>	states;
		bool					modelData;
		std::set<unsigned int>	sides;
		std::set<unsigned int>	divergences;
		std::string				message;
	} cases[] = {
		{{}, false, {2, 7}, {}, "No flux at side 2."},
		{{}, false, {7}, {}, "No flux at side 7."},
		{{4, 1}, false, {2}, {}, "No state in element 1."},
		{{}, true, {0}, {}, "No model data."},
		{{}, false, {}, {4, 2}, "No divergence in element 2."},
	};
	for (const auto & c : cases)
		for (int threads = 1; threads <= 7; ++threads) {
			SCOPED_TRACE(c.message + " on " + std::to_string(threads) + " threads");
			test::ThreadCount team(threads);
			m_p.m_failingStates = c.states;
			m_p.m_failingModelData = c.modelData;
			m_p.m_failingSides = c.sides;
			m_p.m_failingDivergences = c.divergences;
			std::vector<double> d(m_model->m_n, -7);
			m_model->setTime(threads);
			m_model->setY(y.data());
			EXPECT_EQ(test::messageOf([&] { m_model->ydot(d.data()); }), c.message);
			EXPECT_EQ(d, std::vector<double>(m_model->m_n, -7));
			// asking again fails the same way
			EXPECT_EQ(test::messageOf([&] { m_model->ydot(d.data()); }), c.message);

			// without failures the evaluation goes on as before
			m_p.m_failingStates.clear();
			m_p.m_failingModelData = false;
			m_p.m_failingSides.clear();
			m_p.m_failingDivergences.clear();
			EXPECT_EQ(m_model->ydot(d.data()), 0);
			EXPECT_NEAR(d[2 * m_A], 81, 1e-12);
		}
}


// The model's account of a failed integration names the element (number, centre, material),
// what failed there and the last time the solver reached: the evaluation that failed since the
// last completed step, or else the unknown that changes fastest relative to the tolerances.
TEST_F(EvaluationTest, AccountOfAFailedIntegration) {
	const std::vector<double> y = handStates();
	auto account = [&](double t) {
		return test::stackTexts(test::thrown([&] { m_model->explainFailure(t, y.data()); }));
	};
	const std::string head = "The integration failed after t = 3600 s (" + m_model->simTime2DateTimeString(3600)
							 + "), the last time the solver reached. In element #";

	// no evaluation failed: relative to RelTol x |y| (no integrator, no absolute tolerances) the
	// moisture of A changes fastest, 4.25 / 1 (heat: 81 / 20, the others below 1.5, see
	// DerivativesByHand)
	EXPECT_EQ(account(3600), std::vector<std::string>({head + std::to_string(m_A) + " at x = 0.5 m, y = 0.5 m, z = 0.5 m, "
		"of material 'Brick', the moisture mass density (1 kg/m3) changes fastest relative to the solver's tolerances: "
		"by 4.25 kg/m3 per s."}));

	// the state update of B rejected its states (energy 40 J/m3 at T = 20 and moisture 2)
	m_p.m_stateResults[m_B] = 1;
	int result = 0;
	evaluate(7200, y, &result);
	EXPECT_EQ(result, 1);
	m_p.m_stateResults.clear();
	EXPECT_EQ(account(3600), std::vector<std::string>({head + std::to_string(m_B) + " at x = 2 m, y = 0.5 m, z = 0.5 m, "
		"of material 'Brick', the state update rejected the energy density of 40 J/m3 and the moisture mass density of "
		"2 kg/m3 (at t = 7200 s)."}));

	// a flux that throws: the side, with the element on its left
	m_p.m_failingSides = {2};
	m_model->setTime(5400);
	m_model->setY(y.data());
	EXPECT_EQ(test::messageOf([&] { m_model->ydot(nullptr); }), "No flux at side 2.");
	m_p.m_failingSides.clear();
	const HYGRION::Side & side = m_model->m_sides[2];
	const HYGRION::Element * left = side.m_leftElement != nullptr ? side.m_leftElement : side.m_rightElement;
	ASSERT_NE(left, nullptr);
	const std::vector<std::string> flux = account(3600);
	ASSERT_EQ(flux.size(), 1u);
	EXPECT_EQ(flux[0].substr(0, head.size()), head);
	EXPECT_EQ(flux[0].substr(head.size(), std::to_string(left->m_n).size() + 1), std::to_string(left->m_n) + " ");
	EXPECT_NE(flux[0].find(", the fluxes across side #2 could not be computed (at t = 5400 s)."), std::string::npos)
		<< flux[0];

	// a completed step: the failures before are overcome
	m_model->stepCompleted(3600, y.data());
	EXPECT_NE(account(3600)[0].find("changes fastest"), std::string::npos);
}


// A surface balance without root fails the evaluation as recoverable: the solver gets no
// derivatives and retries with a smaller step; the account names the lowest such side on any
// number of threads, and the run's count grows by one per failed solve.
TEST_F(EvaluationTest, SurfaceBalanceWithoutRootIsARecoverableFailure) {
	const std::vector<double> y = handStates();
	std::vector<unsigned int> boundary;
	for (unsigned int s = 0; s < m_model->m_nSides; ++s)
		if (m_model->m_sides[s].m_interface != nullptr)
			boundary.push_back(s);
	ASSERT_EQ(boundary.size(), 3u);
	const std::string head = "The integration failed after t = 3600 s (" + m_model->simTime2DateTimeString(3600)
							 + "), the last time the solver reached. In element #";

	unsigned long long failedBefore = m_model->m_surfaceSolvesFailed.load();
	ASSERT_EQ(failedBefore, 0u);
	for (int threads = 1; threads <= 4; ++threads) {
		SCOPED_TRACE(std::to_string(threads) + " threads");
		test::ThreadCount team(threads);
		m_p.m_unsolvedSurfaces = {boundary[2], boundary[0]};
		std::vector<double> d(m_model->m_n, -7);
		m_model->setTime(100 + threads);
		m_model->setY(y.data());
		EXPECT_EQ(m_model->ydot(d.data()), ModelImpl::CalculationRecoverableError);
		EXPECT_EQ(d, std::vector<double>(m_model->m_n, -7));
		EXPECT_EQ(m_model->m_surfaceSolvesFailed.load(), failedBefore + 2);
		failedBefore += 2;
		EXPECT_EQ(m_model->m_surfaceSolvesBisected.load(), 0u);

		const std::vector<std::string> account =
			test::stackTexts(test::thrown([&] { m_model->explainFailure(3600, y.data()); }));
		ASSERT_EQ(account.size(), 1u);
		EXPECT_EQ(account[0].substr(0, head.size()), head);
		EXPECT_NE(account[0].find(", the surface balance of side #" + std::to_string(boundary[0])
								  + " could not be solved (at t = " + std::to_string(100 + threads) + " s)."),
				  std::string::npos) << account[0];

		// solved again: the evaluation completes with the derivatives of the hand calculation
		m_p.m_unsolvedSurfaces.clear();
		EXPECT_EQ(m_model->ydot(d.data()), 0);
		EXPECT_NEAR(d[2 * m_A], 81, 1e-12);
		EXPECT_EQ(m_model->m_surfaceSolvesFailed.load(), failedBefore);
	}

	// the run's metrics: both numbers in the statistics and the metrics file, and one warning
	m_capture.m_entries.clear();
	std::ostringstream metrics;
	m_model->writeMetrics(1, &metrics);
	EXPECT_EQ(metrics.str(), "SurfaceSolvesBisected=0\nSurfaceSolvesFailed=" + std::to_string(failedBefore) + "\n");
	ASSERT_EQ(m_capture.m_entries.size(), 3u);
	EXPECT_EQ(m_capture.m_entries[0].text,
			  "Model: Surface solves with bisection       =                                 0\n");
	EXPECT_EQ(m_capture.m_entries[1].text,
			  "Model: Surface solves without root         =                                 8\n");
	EXPECT_EQ(m_capture.m_entries[2].type, KOR::MSG_WARNING);
	EXPECT_EQ(m_capture.m_entries[2].text, "8 surface balance solve(s) found no root: their evaluations failed and the "
			  "solver retried with smaller steps (0 solve(s) needed bisection).");
}


TEST(SurfaceSolveMetrics, BisectionsAloneAreNoWarning) {
	test::MessageCapture capture;
	ModelImpl model;
	std::ostringstream metrics;
	model.writeMetrics(1, &metrics);
	EXPECT_EQ(metrics.str(), "SurfaceSolvesBisected=0\nSurfaceSolvesFailed=0\n");
	EXPECT_EQ(capture.count(KOR::MSG_WARNING), 0u);
	// a search that split its bracket found its root: counted, but no cause for a warning; one
	// by Newton steps alone is not counted
	model.countSurfaceSolve(3, HYGRION_MODEL::RS_BISECTED);
	model.countSurfaceSolve(3, HYGRION_MODEL::RS_NEWTON);
	capture.m_entries.clear();
	model.writeMetrics(1, nullptr);
	EXPECT_EQ(capture.count(KOR::MSG_WARNING), 0u);
	ASSERT_EQ(capture.m_entries.size(), 2u);
	EXPECT_EQ(capture.m_entries[0].text,
			  "Model: Surface solves with bisection       =                                 1\n");
	EXPECT_EQ(model.m_firstFailedSurfaceSide.load(), UINT_MAX);
	model.countSurfaceSolve(7, HYGRION_MODEL::RS_FAILED);
	model.countSurfaceSolve(5, HYGRION_MODEL::RS_FAILED);
	EXPECT_EQ(model.m_firstFailedSurfaceSide.load(), 5u);
	EXPECT_EQ(model.m_surfaceSolvesFailed.load(), 2u);
}


TEST_F(EvaluationTest, LowestFailingSideWhateverTheFluxOrder) {
	// the threads compute the fluxes of the sides their elements own (the lower-numbered element
	// of the side), not in side order: two failing sides where the higher-numbered one comes
	// first in that order still report the lower one, and every side is computed exactly once
	const std::vector<double> y = handStates();
	auto owner = [this](unsigned int s) {
		const HYGRION::Side & side = m_model->m_sides[s];
		const unsigned int left = side.m_leftElement != nullptr ? side.m_leftElement->m_n : m_model->m_nElements;
		const unsigned int right = side.m_rightElement != nullptr ? side.m_rightElement->m_n : m_model->m_nElements;
		return std::min(left, right);
	};
	unsigned int lower = 0, higher = 0;
	for (unsigned int a = 0; a < m_model->m_nSides && higher == 0; ++a)
		for (unsigned int b = a + 1; b < m_model->m_nSides; ++b)
			if (m_model->m_sides[a].m_interface == nullptr && m_model->m_sides[b].m_interface == nullptr
				&& owner(b) < owner(a))
			{
				lower = a;
				higher = b;
				break;
			}
	ASSERT_NE(higher, 0u) << "no two inner sides out of owner order in the fixture";

	for (int threads = 1; threads <= 7; ++threads) {
		SCOPED_TRACE(std::to_string(threads) + " threads");
		test::ThreadCount team(threads);
		m_p.resetCounts();
		std::vector<double> d = evaluate(threads, y);
		EXPECT_EQ(m_p.m_fluxCalls.load(), 5);
		EXPECT_EQ(m_p.m_bcFluxCalls.load(), 3);
		EXPECT_NEAR(d[2 * m_A], 81, 1e-12);

		m_p.m_failingSides = {lower, higher};
		d.assign(m_model->m_n, -7);
		m_model->setTime(threads + 0.5);
		EXPECT_EQ(test::messageOf([&] { m_model->ydot(d.data()); }), "No flux at side " + std::to_string(lower) + ".");
		EXPECT_EQ(d, std::vector<double>(m_model->m_n, -7));
		m_p.m_failingSides.clear();
	}
}


// *** Thread count ***

TEST_F(EvaluationTest, TeamSizeFollowsTheModelSize) {
	// 10 elements; the team is the OpenMP team, at most one thread per m_minElementsPerThread
	// elements and one per processor
	test::MessageCapture capture;
	test::Physics p;
	std::unique_ptr<ModelImpl> model(new ModelImpl);
	// a model takes the processors of the machine (or of its affinity mask)
	EXPECT_EQ(model->m_processors, static_cast<unsigned int>(omp_get_num_procs()));
	test::setupPhysicsModel(*model, p, 5, 2, {}, m_dir);
	ASSERT_EQ(model->m_nElements, 10u);
	const unsigned int many = UINT_MAX;
	const struct { int threads; unsigned int minElements; unsigned int processors; unsigned int team; } cases[] = {
		{4, 1, many, 4}, {4, 3, many, 3}, {4, 5, many, 2}, {4, 6, many, 1}, {4, 10, many, 1}, {4, 11, many, 1},
		{4, 0, many, 4}, {1, 1, many, 1}, {7, 2, many, 5}, {4, ModelImpl::MIN_ELEMENTS_PER_THREAD, many, 1},
		// more threads than processors: one per processor
		{8, 1, 4, 4}, {4, 1, 2, 2}, {4, 1, 1, 1}, {7, 2, 3, 3}, {4, 5, 3, 2}, {4, 1, 0, 1},
	};
	for (const auto & c : cases) {
		test::ThreadCount team(c.threads);
		model->m_minElementsPerThread = c.minElements;
		model->m_processors = c.processors;
		EXPECT_EQ(model->evaluationTeamSize(), c.team) << c.threads << " threads, " << c.minElements << " elements, "
													   << c.processors << " processors";
	}
	EXPECT_GE(ModelImpl::MIN_ELEMENTS_PER_THREAD, 100u);
}


// The team follows the times of its own evaluations, read from the test's clock instead of the
// system's: a team of four whose evaluations take 30 ms (a thread of four that shares its processor
// with another program makes the team wait a time slice of the system at every barrier) runs most
// evaluations on a smaller team and ends on one, with the elements on as many threads; a team of
// four that is fast stays on four. The derivatives of every evaluation are those of one thread.
TEST_F(EvaluationTest, TeamShrinksWhileItsEvaluationsAreSlow) {
	auto temperature = [](unsigned int i, unsigned int j) { return 10 + 7 * std::sin(1.3 * i + 0.7 * j); };
	auto moisture = [](unsigned int i, unsigned int j) { return 1 + std::cos(0.9 * i * j + 0.4 * i); };
	const unsigned int evaluations = 3000;
	// the derivatives of one thread at the times of the runs
	std::vector<std::vector<double> > reference;
	{
		test::MessageCapture capture;
		test::Physics p;
		std::unique_ptr<ModelImpl> model(new ModelImpl);
		test::setupPhysicsModel(*model, p, 9, 7, {}, m_dir);
		test::ThreadCount one(1);
		const std::vector<double> y = test::statesOf(*model, p, temperature, moisture);
		for (unsigned int k = 0; k < evaluations; ++k) {
			std::vector<double> d(model->m_n);
			model->setTime(60.0 * k);
			model->setY(y.data());
			ASSERT_EQ(model->ydot(d.data()), 0);
			reference.push_back(d);
		}
	}
	for (const bool busy : {false, true}) {
		SCOPED_TRACE(busy ? "four slow" : "four fast");
		test::MessageCapture capture;
		test::Physics p;
		std::unique_ptr<ModelImpl> model(new ModelImpl);
		test::setupPhysicsModel(*model, p, 9, 7, {}, m_dir);
		ASSERT_EQ(model->m_nElements, 63u);
		model->m_teamGovernor.m_adaptive = true;
		test::ThreadCount four(4);
		// each evaluation reads the clock at its start and at its end: between them the time of
		// its team passes, 0.1 ms per element on one thread, a thread more costs 5 us
		double now = 0;
		unsigned int reads = 0;
		model->m_evaluationClock = [&]() {
			if (reads++ % 2 == 1) {
				const unsigned int team = model->m_teamGovernor.teamSize();
				now += busy && team == 4 ? 30e-3 : 1e-4 * 63 / team + (team > 1 ? 5e-6 : 0);
			}
			return now;
		};
		const std::vector<double> y = test::statesOf(*model, p, temperature, moisture);
		std::vector<unsigned long long> perTeam(5, 0);
		unsigned int lastTeam = 0;
		for (unsigned int k = 0; k < evaluations; ++k) {
			const unsigned int team = model->evaluationTeamSize();
			ASSERT_GE(team, 1u);
			ASSERT_LE(team, 4u);
			++perTeam[team];
			std::vector<double> d(model->m_n);
			model->setTime(60.0 * k);
			model->setY(y.data());
			ASSERT_EQ(model->ydot(d.data()), 0);
			ASSERT_EQ(std::memcmp(d.data(), reference[k].data(), sizeof(double) * d.size()), 0) << "evaluation " << k;
			lastTeam = team;
		}
		EXPECT_EQ(reads, 2 * evaluations);
		// the governor counted the evaluations of each team that ran them
		for (unsigned int n = 1; n <= 4; ++n)
			EXPECT_EQ(model->m_teamGovernor.evaluations()[n], perTeam[n]) << n;
		const unsigned int last = model->evaluationTeamSize();
		if (busy) {
			EXPECT_GT(perTeam[1] + perTeam[2] + perTeam[3], 9 * perTeam[4]);
			EXPECT_LT(last, 4u);
		}
		else {
			EXPECT_GT(perTeam[4], 9 * (perTeam[1] + perTeam[2] + perTeam[3]));
			EXPECT_EQ(last, 4u);
		}
		// the elements of the last evaluation went to the threads of its team
		const int highest = *std::max_element(p.m_stateThreads.begin(), p.m_stateThreads.end());
		EXPECT_EQ(highest + 1, static_cast<int>(lastTeam));
	}
}


TEST_F(EvaluationTest, SmallModelsEvaluateOnTheCallingThread) {
	// the same 10-element model on a team of 4 and, with the default share per thread, on the
	// calling thread alone: the same derivatives bit for bit, the modules' shared data once
	auto temperature = [](unsigned int i, unsigned int j) { return 10 + 7 * std::sin(1.3 * i + 0.7 * j); };
	auto moisture = [](unsigned int i, unsigned int j) { return 1 + std::cos(0.9 * i * j + 0.4 * i); };
	std::vector<double> reference;
	for (unsigned int minElements : {1u, ModelImpl::MIN_ELEMENTS_PER_THREAD}) {
		test::MessageCapture capture;
		test::Physics p;
		std::unique_ptr<ModelImpl> model(new ModelImpl);
		test::setupPhysicsModel(*model, p, 5, 2, {}, m_dir);
		model->m_minElementsPerThread = minElements;
		test::ThreadCount threads(4);
		const std::vector<double> y = test::statesOf(*model, p, temperature, moisture);
		std::vector<double> d(model->m_n);
		model->setTime(0);
		model->setY(y.data());
		ASSERT_EQ(model->ydot(d.data()), 0);
		EXPECT_EQ(p.m_modelDataCalls.load(), 1);
		if (minElements == 1) {
			EXPECT_EQ(p.m_stateThreads, std::vector<int>({0, 0, 0, 1, 1, 1, 2, 2, 3, 3}));
			reference = d;
		}
		else {
			EXPECT_EQ(p.m_stateThreads, std::vector<int>(10, 0));
			ASSERT_EQ(d.size(), reference.size());
			EXPECT_EQ(std::memcmp(d.data(), reference.data(), sizeof(double) * d.size()), 0);
		}
	}
}


TEST_F(EvaluationTest, SameResultsOnAnyThreadCount) {
	// 9 x 7 cells with three voids; states that vary irregularly over the grid
	auto temperature = [](unsigned int i, unsigned int j) { return 10 + 7 * std::sin(1.3 * i + 0.7 * j); };
	auto moisture = [](unsigned int i, unsigned int j) { return 1 + std::cos(0.9 * i * j + 0.4 * i); };
	auto changed = [](unsigned int i, unsigned int j) { return 10 + 7 * std::sin(1.3 * i + 0.7 * j) + (i == 4 ? 3.3 : 0); };

	std::vector<std::vector<double> > reference;
	for (int threads : {1, 2, 3, 4, 7}) {
		test::MessageCapture capture;
		test::Physics p;
		std::unique_ptr<ModelImpl> model(new ModelImpl);
		test::setupPhysicsModel(*model, p, 9, 7, {{3, 2}, {4, 2}, {5, 4}}, m_dir);
		ASSERT_EQ(model->m_nElements, 60u);
		test::ThreadCount team(threads);

		std::vector<std::vector<double> > results;
		std::vector<double> d(model->m_n);
		const std::vector<double> y1 = test::statesOf(*model, p, temperature, moisture);
		const std::vector<double> y2 = test::statesOf(*model, p, changed, moisture);
		model->setTime(0);
		model->setY(y1.data());
		ASSERT_EQ(model->ydot(d.data()), 0);
		results.push_back(d);
		// a time change
		model->setTime(3600);
		model->setY(y1.data());
		ASSERT_EQ(model->ydot(d.data()), 0);
		results.push_back(d);
		// some elements changed (column 4)
		model->setY(y2.data());
		ASSERT_EQ(model->ydot(d.data()), 0);
		results.push_back(d);
		EXPECT_EQ(p.stateCallTotal(), 60 + 60 + 6);

		if (reference.empty()) {
			reference = results;
			continue;
		}
		for (std::size_t r = 0; r < results.size(); ++r) {
			ASSERT_EQ(results[r].size(), reference[r].size());
			EXPECT_EQ(std::memcmp(results[r].data(), reference[r].data(), sizeof(double) * results[r].size()), 0)
				<< "evaluation " << r << " on " << threads << " threads";
		}
	}
}


TEST_F(EvaluationTest, KeptFluxesAndDerivativesEqualAFullEvaluation) {
	// Evaluations at one time of states that differ from the previous ones in a random choice of
	// elements, as the groups of a difference-quotient Jacobian: each result must equal bit for
	// bit a full evaluation (after a time change) of the same states. Fluxes and derivatives are
	// kept only for side-local flux modules and no source module; a flux that reads every
	// element must be computed anew everywhere, and declared side-local it shows as a difference.
	const struct {
		const char *	name;
		bool			sideLocal;
		double			meanCoupling;
		bool			sources;
		bool			kept;		///< sides were kept
		bool			identical;	///< results equal the full evaluation
	} variants[] = {
		{"side-local fluxes", true, 0, false, true, true},
		{"a flux that reads all elements", false, 0.25, false, false, true},
		{"a source module", true, 0, true, false, true},
		{"a flux that reads all elements, declared side-local", true, 0.25, false, true, false},
	};
	for (const auto & v : variants)
		for (int threads : {1, 4}) {
			SCOPED_TRACE(std::string(v.name) + ", " + std::to_string(threads) + " threads");
			test::MessageCapture capture;
			test::Physics p;
			p.m_sideLocal = v.sideLocal;
			p.m_meanCoupling = v.meanCoupling;
			p.m_noSources = !v.sources;
			std::unique_ptr<ModelImpl> model(new ModelImpl);
			test::setupPhysicsModel(*model, p, 6, 3, {{3, 1}}, m_dir);
			ASSERT_EQ(model->m_nElements, 17u);
			const int nSides = static_cast<int>(model->m_nSides);
			test::ThreadCount team(threads);

			std::mt19937 random(11);
			std::uniform_real_distribution<double> value(0.5, 1.5);
			std::vector<double> y(model->m_n);
			for (double & x : y)
				x = 20 * value(random);
			model->setTime(0);
			model->setY(y.data());
			ASSERT_EQ(model->ydot(nullptr), 0);

			// no element changed, every element changed, then a quarter of them at random, one
			// of the two unknowns or both
			std::vector<std::vector<double> > states, results;
			int keptSides = 0;
			for (int round = 0; round < 12; ++round) {
				std::bernoulli_distribution chosen(round == 0 ? 0 : round == 1 ? 1 : 0.25);
				std::uniform_int_distribution<unsigned int> unknowns(1, 3);
				for (unsigned int e = 0; e < model->m_nElements; ++e) {
					if (!chosen(random))
						continue;
					const unsigned int which = unknowns(random);
					if ((which & 1) != 0)
						y[2 * e] *= 1 + 1e-6 * value(random);
					if ((which & 2) != 0)
						y[2 * e + 1] *= 1 - 1e-6 * value(random);
				}
				p.resetCounts();
				std::vector<double> d(model->m_n, -7);
				model->setY(y.data());
				ASSERT_EQ(model->ydot(d.data()), 0);
				keptSides += nSides - p.m_fluxCalls - p.m_bcFluxCalls;
				states.push_back(y);
				results.push_back(d);
			}
			if (v.kept) {
				EXPECT_GT(keptSides, 0);
			}
			else {
				EXPECT_EQ(keptSides, 0);
			}

			bool allIdentical = true;
			for (std::size_t r = 0; r < states.size(); ++r) {
				model->setTime(1);
				model->setTime(0);
				p.resetCounts();
				std::vector<double> full(model->m_n, -7);
				model->setY(states[r].data());
				ASSERT_EQ(model->ydot(full.data()), 0);
				ASSERT_EQ(p.m_fluxCalls + p.m_bcFluxCalls, nSides);
				const bool identical = std::memcmp(full.data(), results[r].data(), sizeof(double) * full.size()) == 0;
				if (v.identical) {
					EXPECT_TRUE(identical) << "evaluation " << r;
				}
				allIdentical = allIdentical && identical;
			}
			if (!v.identical) {
				EXPECT_FALSE(allIdentical);
			}
		}
}


TEST_F(EvaluationTest, KeptOnlyAfterACompleteEvaluationInTheSameDirection) {
	// After a failed divergence the element keeps stale derivatives, and another flux direction
	// sums other faces: the next evaluation computes every element anew, though only one changed.
	test::MessageCapture capture;
	test::Physics p;
	p.m_sideLocal = true;
	p.m_noSources = true;
	std::unique_ptr<ModelImpl> model(new ModelImpl);
	test::setupPhysicsModel(*model, p, 5, 2, {}, m_dir);
	ASSERT_EQ(model->m_nElements, 10u);
	const unsigned int a = test::elementAt(*model, 0, 0);
	const unsigned int b = test::elementAt(*model, 3, 0);
	const unsigned int c = test::elementAt(*model, 4, 0);
	auto full = [&](const std::vector<double> & y) {
		model->setTime(1);
		model->setTime(0);
		std::vector<double> d(model->m_n, -7);
		model->setY(y.data());
		EXPECT_EQ(model->ydot(d.data()), 0);
		return d;
	};
	std::vector<double> y = test::statesOf(*model, p, [](unsigned int i, unsigned int j) { return 10.0 + i * i + 3 * j; },
										   [](unsigned int i, unsigned int j) { return 1.0 + i + j * j; });
	model->setTime(0);
	model->setY(y.data());
	ASSERT_EQ(model->ydot(nullptr), 0);

	// c changes and the divergence of its neighbour b fails; then a changes
	p.m_failingDivergences = {b};
	y[2 * c] += 1;
	model->setY(y.data());
	EXPECT_THROW(model->ydot(nullptr), KOR::Exception);
	p.m_failingDivergences.clear();
	y[2 * a] += 1;
	std::vector<double> d(model->m_n, -7);
	model->setY(y.data());
	ASSERT_EQ(model->ydot(d.data()), 0);
	EXPECT_EQ(d, full(y));

	// one direction after all of them, and all of them again
	for (STEPRA::ModelInterfaceADI::FluxDirection direction :
		 {STEPRA::ModelInterfaceADI::FD_Y, STEPRA::ModelInterfaceADI::FD_ALL})
	{
		model->setActiveFluxDirection(direction);
		y[2 * a + 1] += 0.5;
		model->setY(y.data());
		ASSERT_EQ(model->ydot(d.data()), 0);
		EXPECT_EQ(d, full(y)) << direction;
	}
}


// *** Time ***

TEST(EvaluationTime, ClimateValuesAtTheNewTime) {
	const KOR::Unit day("d");
	ModelImpl model;
	HYGRION::Init & init = model.m_project.m_init;
	init.m_interval.m_para[HYGRION::Interval::P_START].set("Start", 1, day);
	init.m_intPara[HYGRION::Init::SIP_START_YEAR].set("StartYear", 2001);

	// a sine of mean 10, amplitude 5 and period 4 days
	HYGRION::ClimateCond sine;
	sine.m_type = HYGRION::ClimateCond::CC_TEMPERATURE;
	sine.m_kind = HYGRION::ClimateCond::CK_SINUS;
	sine.m_startYear = 2001;
	sine.m_para[HYGRION::ClimateCond::P_MEAN_VALUE].set("MeanValue", 10);
	sine.m_para[HYGRION::ClimateCond::P_AMPLITUDE1].set("Amplitude1", 5);
	sine.m_para[HYGRION::ClimateCond::P_OSC_PERIOD1].set("OscPeriod1", 4, day);
	sine.m_para[HYGRION::ClimateCond::P_PHASE_SHIFT1].set("PhaseShift1", 0);
	sine.prepareCalculation();
	model.m_project.m_conditions.m_ccList.push_back(sine);

	// the location climate: values of the climate record in its own units
	const HYGRION::ClimateCond::condition_t location[] = {
		HYGRION::ClimateCond::CC_TEMPERATURE, HYGRION::ClimateCond::CC_RELATIVE_HUMIDITY,
		HYGRION::ClimateCond::CC_RAIN_FLUX_HORIZONTAL, HYGRION::ClimateCond::CC_WIND_DIRECTION,
		HYGRION::ClimateCond::CC_WIND_VELOCITY, HYGRION::ClimateCond::CC_SW_RADIATION_DIRECT,
		HYGRION::ClimateCond::CC_SW_RADIATION_DIFFUSE, HYGRION::ClimateCond::CC_LW_RADIATION_SKY_EMISSION,
		HYGRION::ClimateCond::CC_GAS_PRESSURE
	};
	for (HYGRION::ClimateCond::condition_t q : location) {
		HYGRION::ClimateCond cc(q);
		cc.m_kind = HYGRION::ClimateCond::CK_MTEO;
		cc.m_currentValue = -1;
		model.m_project.m_conditions.m_ccList.push_back(cc);
	}
	typedef MTEO::ClimateDataLoader L;
	MTEO::SolarRadiationModel & sun = model.m_solarRadiationModel;
	sun.m_climateDataLoader.m_currentData = {{20, 50, 0, 100, 90, 3, 300, 95400, 7.2}};
	sun.addSurface(0, 0);
	sun.m_directRadiation[0] = 123;

	model.m_outputFileData.resize(2);
	model.m_feedback.m_realTimeOffset = 99;
	EXPECT_EQ(model.t(), -1);
	ASSERT_EQ(model.setTime(0), 0);

	// sine at 0 s + 1 day: 10 + 5 sin(pi / 2) = 15
	const std::vector<HYGRION::ClimateCond> & cc = model.m_project.m_conditions.m_ccList;
	EXPECT_NEAR(cc[0].m_currentValue, 15, 1e-12);
	const double expected[] = {293.15, 0.5, 0.002, KOR::PI / 2, 3, 123, 100, 300, 95400};
	for (std::size_t k = 0; k < 9; ++k)
		EXPECT_NEAR(cc[k + 1].m_currentValue, expected[k], 1e-12) << k;
	// the first time starts the output and step bookkeeping and the progress clock
	EXPECT_EQ(model.m_outputFileData[0].m_lastOutputTime, 0);
	EXPECT_EQ(model.m_outputFileData[1].m_lastOutputTime, 0);
	EXPECT_EQ(model.m_lastStepTime, 0);
	EXPECT_EQ(model.m_feedback.m_realTimeOffset, 0);
	EXPECT_EQ(model.m_feedback.m_simTimeStart, 0);
	EXPECT_TRUE(model.m_tChanged);

	// the same time again changes nothing
	model.m_tChanged = false;
	ASSERT_EQ(model.setTime(0), 0);
	EXPECT_FALSE(model.m_tChanged);

	// one day later: 10 + 5 sin(pi) = 10; later times leave the bookkeeping alone
	model.m_lastStepTime = 7;
	ASSERT_EQ(model.setTime(86400), 0);
	EXPECT_TRUE(model.m_tChanged);
	EXPECT_NEAR(cc[0].m_currentValue, 10, 1e-9);
	EXPECT_EQ(model.m_lastStepTime, 7);

	// with a climate data file the record moves to the time: a constant year of 12.5 C
	model.m_project.m_init.m_climateDataFilePath = KOR::Path("/climate/location.epw");
	for (std::vector<double> & series : sun.m_climateDataLoader.m_data)
		series.assign(8760, 0.0);
	sun.m_climateDataLoader.m_data[L::Temperature].assign(8760, 12.5);
	// the gas pressure: 98000 Pa, 99000 Pa at the end of hour 73 and missing at the end of hour 74
	std::vector<double> & pressure = sun.m_climateDataLoader.m_data[L::GasPressure];
	pressure.assign(8760, 98000);
	pressure[72] = 99000;
	pressure[73] = MTEO::DATA_NOT_VALID;
	ASSERT_EQ(model.setTime(2 * 86400), 0);
	EXPECT_NEAR(cc[1].m_currentValue, 285.65, 1e-12);
	EXPECT_NEAR(cc[2].m_currentValue, 0, 1e-12);
	// 3 days = 259200 s is the end of hour 72 (value 71): 98000 Pa
	EXPECT_NEAR(cc[9].m_currentValue, 98000, 1e-9);
	// half an hour later, halfway to the value 72: (98000 + 99000) / 2
	ASSERT_EQ(model.setTime(2 * 86400 + 1800), 0);
	EXPECT_NEAR(cc[9].m_currentValue, 98500, 1e-9);
	// the end of hour 74 (value 73) is missing in the weather data: the standard 101325 Pa
	ASSERT_EQ(model.setTime(2 * 86400 + 7200), 0);
	EXPECT_NEAR(cc[9].m_currentValue, 101325, 1e-9);
}


TEST_F(EvaluationTest, ProgressFeedbackOnceSetUp) {
	const std::vector<double> y = handStates();
	// not set up: no progress report, even when one would be due
	m_model->m_feedback.m_nextIntermediateReport = -100;
	evaluate(0, y);
	EXPECT_EQ(m_model->m_feedback.m_nextIntermediateReport, -100);

	// set up: a report when due (which moves the next one on), also after an evaluation that
	// updated nothing; none when not due
	m_model->m_feedback.setup(nullptr, 0, 3600, "wall", 0, 0, m_model.get());
	m_model->m_feedbackSetUp = true;
	m_model->m_feedback.m_nextIntermediateReport = -100;
	ASSERT_EQ(m_model->ydot(nullptr), 0);
	EXPECT_GE(m_model->m_feedback.m_nextIntermediateReport, 0);
	m_model->m_feedback.m_nextIntermediateReport = 1e9;
	ASSERT_EQ(m_model->ydot(nullptr), 0);
	EXPECT_EQ(m_model->m_feedback.m_nextIntermediateReport, 1e9);
}
