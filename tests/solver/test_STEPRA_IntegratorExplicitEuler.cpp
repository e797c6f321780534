/*
 * Tests the explicit Euler integrator on a decay model whose discrete solution is known exactly,
 * since a step of 360 s multiplies the state by 0.964. One test takes the whole path through the
 * framework, from restart() to the statistics file and the summary. The others drive the
 * integrator directly, which lets them count model calls, make a chosen call fail or disturb the
 * model between two steps. init() comes before any step() there: it fixes the step size and
 * already evaluates the model once, so the evaluation counts start at 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <STEPRA_IntegratorExplicitEuler.h>
#include <STEPRA_SolverControlFramework.h>

#include "SolverTestModels.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

namespace {

using Result = STEPRA::ModelInterface::CalculationResult;

class ExplicitEulerTest : public test::TempDirTest {
protected:
	test::MessageCapture	m_messages;
	// Replaces the real clock for the life of a test, so that measured times are reproducible and
	// can be compared as text.
	test::TestClocks		m_clocks;
};

} // namespace


// y' = -1e-4 y, y(0) = 1, dt = 360 s: every step multiplies y by 1 - 0.036 = 0.964, so
// y(3600) = 0.964^10 and y(7200) = 0.964^20 (values computed independently to 15 digits).
TEST_F(ExplicitEulerTest, DecayModelThroughTheFramework) {
	test::DecayModel model;
	STEPRA::IntegratorExplicitEuler euler;
	model.m_integrator = &euler;
	STEPRA::SolverControlFramework framework(&model);
	// Has to be set before restart(), because the run itself writes the statistics file that is
	// compared below.
	framework.m_logDirPath = m_dir;
	framework.restart(0);

	ASSERT_EQ(model.m_outputs.size(), 3u);
	const double expected[3][2] = {{0, 1}, {3600, 0.693059209730177}, {7200, 0.480331068191817}};
	for (int i = 0; i < 3; ++i) {
		// Times are compared exactly: 10 and 20 steps of 360 s end right at 3600 s and 7200 s, so
		// these outputs need no interpolation.
		EXPECT_EQ(model.m_outputs[i].t, expected[i][0]);
		EXPECT_NEAR(model.m_outputs[i].y[0], expected[i][1], 1e-12) << "output " << i;
	}
	EXPECT_EQ(euler.dt(), 360);
	EXPECT_EQ(euler.m_statNumSteps, 20u);
	// init sets the state once, every step twice (before and after the update)
	EXPECT_EQ(euler.m_statNumRHSEvals, 41u);

	// header: "Time [s]\t" right-aligned in 25, "NSteps\t" and "NRhsEvals\t" overflow their
	// widths of 7, "StepSize [s]" in 14; rows after the steps with outputs (hand-checked)
	const std::string stats =
		std::string(16, ' ') + "Time [s]\tNSteps\tNRhsEvals\t  StepSize [s]\n" +
		std::string(16, ' ') + "3600.0000\t     10\t        21\t" + std::string(6, ' ') + "360.0000\n" +
		std::string(16, ' ') + "7200.0000\t     20\t        41\t" + std::string(6, ' ') + "360.0000\n";
	EXPECT_EQ(test::readFile(m_tmp.file("integrator_ExplicitEuler_stats.tsv")), stats);

	// the test clocks stand still: all times are 0
	framework.writeMetrics();
	EXPECT_EQ(test::readFile(m_tmp.file("summary.txt")),
			  "WallClockTime=0\n"
			  "FrameworkTimeWriteOutputs=0\n"
			  "FrameworkTimeStepCompleted=0\n"
			  "IntegratorSteps=20\n"
			  "IntegratorFunctionEvals=41\n"
			  "IntegratorTimeFunctionEvals=0\n");
}


TEST_F(ExplicitEulerTest, StepSizeComesFromTheModelOnceAndNeverChanges) {
	test::DecayModel model(1, 1e-4, 100);
	STEPRA::IntegratorExplicitEuler euler;
	euler.init(&model, 0, model.y0(), nullptr, nullptr, nullptr);
	EXPECT_EQ(euler.dt(), 100);
	// The first init() has stored 100 in the integrator, and a step size that is already set takes
	// precedence, so the second init() ignores the 50.
	model.m_dt0 = 50;
	euler.init(&model, 0, model.y0(), nullptr, nullptr, nullptr);
	EXPECT_EQ(euler.dt(), 100);
	ASSERT_EQ(euler.step(), 1);
	EXPECT_EQ(euler.t(), 100);

	STEPRA::IntegratorExplicitEuler preset;
	// A step size set by the caller wins over the model's as well: from the start time 5 one step
	// leads to 5 + 20 = 25, not to 55.
	preset.m_dt = 20;
	preset.init(&model, 5, model.y0(), nullptr, nullptr, nullptr);
	ASSERT_EQ(preset.step(), 1);
	EXPECT_EQ(preset.t(), 25);
}


TEST_F(ExplicitEulerTest, InvalidStepSizeIsRefused) {
	// NaN needs its own case because every ordered comparison with it is false: a test for dt <= 0
	// alone would let it through.
	for (double dt0 : {0.0, -360.0, std::nan("")}) {
		test::DecayModel model(1, 1e-4, dt0);
		STEPRA::IntegratorExplicitEuler euler;
		std::string where;
		// The first 21 characters are the fixed part of the message; the value printed after them
		// is left out of the comparison.
		EXPECT_EQ(test::exceptionText([&] { euler.init(&model, 0, model.y0(), nullptr, nullptr, nullptr); }, &where)
				  .substr(0, 21), "Invalid step size dt ");
		EXPECT_EQ(where, "[IntegratorExplicitEuler::init]");
	}
}


TEST_F(ExplicitEulerTest, StateIsSentAgainWhenTheModelMovedOn) {
	test::DecayModel model;
	STEPRA::IntegratorExplicitEuler euler;
	euler.init(&model, 0, model.y0(), nullptr, nullptr, nullptr);
	ASSERT_EQ(euler.step(), 1);
	EXPECT_EQ(euler.m_statNumRHSEvals, 3u);
	ASSERT_EQ(euler.step(), 1);
	EXPECT_EQ(euler.m_statNumRHSEvals, 5u);

	// The integrator stands at 720 s, so the model's time no longer matches it. The step has to
	// send its own state first, which costs one evaluation more than usual: 5 + 3 = 8.
	model.setTime(3600);	// an output evaluation elsewhere
	// A marker value: had the step started from the model's state, the result would be near 95
	// instead of 0.964^3 = 0.8958.
	model.m_y[0] = 99;
	ASSERT_EQ(euler.step(), 1);
	EXPECT_EQ(euler.m_statNumRHSEvals, 8u);
	EXPECT_NEAR(euler.yOut(euler.t())[0], std::pow(0.964, 3), 1e-15);	// the step used the integrator's state
}


TEST_F(ExplicitEulerTest, FailingModelCallsEndTheStep) {
	// setY calls: 1 init, then per step 2 (a step whose model time is current)
	const struct {
		test::DecayModel::Operation op;
		// Counted from 1 over all calls of that operation, including those of init(). Call 2 is
		// therefore the first one made by step().
		int call;
		Result result;
		// Return value of step(): 1 is success, -1 an abort and -2 a recoverable error, which this
		// integrator hands to the caller without retrying, as its step size is fixed.
		int expected;
		// Whether the update had been made before the failure. Only the last setY follows it, so
		// in that case yOut(0) already gives 0.964 although time and step count have not advanced.
		bool yChanged;
	} cases[] = {
		{test::DecayModel::Ydot, 2, Result::CalculationRecoverableError, -2, false},
		{test::DecayModel::Ydot, 2, Result::CalculationAbort, -1, false},
		{test::DecayModel::SetTime, 2, Result::CalculationRecoverableError, -2, false},
		{test::DecayModel::SetY, 2, Result::CalculationRecoverableError, -2, false},	// the middle setY
		{test::DecayModel::SetY, 2, Result::CalculationAbort, -1, false},
		{test::DecayModel::SetY, 3, Result::CalculationRecoverableError, -2, true},	// the last setY
	};
	for (const auto & c : cases) {
		// A new model for each case, so that the call count of failAt() starts again.
		test::DecayModel model;
		model.failAt(c.op, c.call, c.result);
		STEPRA::IntegratorExplicitEuler euler;
		euler.init(&model, 0, model.y0(), nullptr, nullptr, nullptr);
		EXPECT_EQ(euler.step(), c.expected) << "operation " << c.op << " call " << c.call;
		EXPECT_EQ(euler.t(), 0);
		EXPECT_EQ(euler.m_statNumSteps, 0u);
		EXPECT_EQ(euler.yOut(0)[0], c.yChanged ? 0.964 : 1.0);
	}
}


TEST_F(ExplicitEulerTest, InitialisationFailures) {
	const struct {
		test::DecayModel::Operation op;
		const char * message;
	} cases[] = {
		{test::DecayModel::SetTime, "Error initializing the model: failed setting the start time."},
		{test::DecayModel::SetY, "Error initializing the model: failed setting the initial states."},
		{test::DecayModel::Ydot, "Error initializing the model: failed retrieving time derivatives of initial solution."},
	};
	for (const auto & c : cases) {
		test::DecayModel model;
		// Even an error that the model calls recoverable is fatal here: init() throws, with a text
		// that tells which of the three calls failed.
		model.failAt(c.op, 1, Result::CalculationRecoverableError);
		STEPRA::IntegratorExplicitEuler euler;
		std::string where;
		EXPECT_EQ(test::exceptionText([&] { euler.init(&model, 0, model.y0(), nullptr, nullptr, nullptr); }, &where),
				  c.message);
		EXPECT_EQ(where, "[IntegratorExplicitEuler::init]");
	}
}


TEST_F(ExplicitEulerTest, InterpolationWithinTheLastStep) {
	test::DecayModel model(2);
	STEPRA::IntegratorExplicitEuler euler;
	euler.init(&model, 0, model.y0(), nullptr, nullptr, nullptr);
	ASSERT_EQ(euler.step(), 1);
	const double * y = euler.yOut(360);
	EXPECT_EQ(y, euler.m_y.data());		// the state itself
	EXPECT_EQ(y[1], 0.964);
	EXPECT_EQ(euler.yOut(0)[1], 1);		// the previous state
	// Linear interpolation between the two stored states: 90 s is a quarter of the step, which
	// gives 0.75 + 0.241 = 0.991.
	EXPECT_NEAR(euler.yOut(90)[0], 0.75 * 1 + 0.25 * 0.964, 1e-15);
	EXPECT_EQ(euler.yOut(400)[0], 0.964);	// after t: the current values
}


TEST_F(ExplicitEulerTest, StatisticsFileOfAContinuedRunGetsNoSecondHeader) {
	test::DecayModel model;
	STEPRA::IntegratorExplicitEuler euler;
	euler.init(&model, 0, model.y0(), nullptr, nullptr, nullptr);
	euler.writeStatisticsHeader(KOR::Path(m_dir), false);
	euler.writeStatistics();
	// Read while the integrator still exists, so the row must have reached the file by the end of
	// writeStatistics(), not just on destruction.
	const std::string first = test::readFile(m_tmp.file("integrator_ExplicitEuler_stats.tsv"));
	// With true the existing content is kept and only rows are added; the expected text is the
	// earlier file plus one identical row.
	euler.writeStatisticsHeader(KOR::Path(m_dir), true);
	euler.writeStatistics();
	const std::string row = std::string(19, ' ') + "0.0000\t      0\t         1\t      360.0000\n";
	EXPECT_EQ(test::readFile(m_tmp.file("integrator_ExplicitEuler_stats.tsv")), first + row);

	// without a log directory nothing is opened and rows are dropped
	STEPRA::IntegratorExplicitEuler noLog;
	noLog.init(&model, 0, model.y0(), nullptr, nullptr, nullptr);
	noLog.writeStatisticsHeader(KOR::Path(), false);
	noLog.writeStatistics();
	EXPECT_EQ(noLog.m_statsFile, nullptr);

	// a log directory that cannot take the file: a warning, rows are dropped
	m_messages.m_entries.clear();
	// The subdirectory does not exist and is not created, so opening the file fails. This is
	// reported as a warning and does not throw, and a run can go on without statistics.
	noLog.writeStatisticsHeader(KOR::Path(m_dir) / "missing", false);
	noLog.writeStatistics();
	EXPECT_EQ(noLog.m_statsFile, nullptr);
	ASSERT_EQ(m_messages.m_entries.size(), 1u);
	EXPECT_EQ(m_messages.m_entries[0].type, KOR::MSG_WARNING);
	EXPECT_EQ(m_messages.m_entries[0].text,
			  "Cannot open statistics file '" + m_dir + "/missing/integrator_ExplicitEuler_stats.tsv' for writing.");
}


TEST_F(ExplicitEulerTest, InitResetsTheTimerSums) {
	test::DecayModel model;
	TimerStart(5);
	// Moves the test clock by hand by 2,000,000 microseconds, which the timer sums up as 2
	// seconds.
	test::TestClocks::s_microseconds += 2000000;
	TimerStop(5);
	ASSERT_EQ(TimerSum(5), 2);
	STEPRA::IntegratorExplicitEuler euler;
	euler.init(&model, 0, model.y0(), nullptr, nullptr, nullptr);
	// The timers are shared by number and not owned by an integrator. Without the reset, the times
	// of an earlier run in the same process would be added to the metrics of the next.
	EXPECT_EQ(TimerSum(5), 0);
}
