#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include <STEPRA_IntegratorRungeKutta45.h>
#include <STEPRA_SolverControlFramework.h>

#include "SolverTestModels.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

namespace {

using Result = STEPRA::ModelInterface::CalculationResult;

class RungeKuttaTest : public test::TempDirTest {
protected:
	test::MessageCapture	m_messages;
	test::TestClocks		m_clocks;
};

} // namespace


// y' = 0 is integrated exactly: the error norm is raised to 1e-20, the controller's factor
// 0.9 * (1e-20)^-0.17 * (1e-20)^0.04 = 358 is limited to 20, and m_dtMax caps the growth.
TEST_F(RungeKuttaTest, ExactStepsGrowByTwentyUpToTheMaximum) {
	test::DecayModel model(2, 0, 1);
	STEPRA::IntegratorRungeKutta45 rk;
	rk.init(&model, 0, model.y0(), nullptr, nullptr, nullptr);
	const double expected[] = {1, 20, 400, 3600, 3600};
	double t = 0;
	for (double dt : expected) {
		ASSERT_EQ(rk.step(), 1);
		t += dt;
		EXPECT_EQ(rk.dt(), dt);
		EXPECT_EQ(rk.t(), t);
	}
	EXPECT_EQ(rk.m_statNumErrTestFails, 0u);
	// init evaluates once, every trial six times (the last stage is reused as the first)
	EXPECT_EQ(rk.m_statNumRHSEvals, 1u + 5 * 6);
}


// y' = -1e-4 y: every step end within 1e-5 relative of exp(-1e-4 t).
TEST_F(RungeKuttaTest, DecayFollowsTheExactSolution) {
	test::DecayModel model(1, 1e-4, 360, 7200);
	STEPRA::IntegratorRungeKutta45 rk;
	rk.init(&model, 0, model.y0(), nullptr, nullptr, nullptr);
	int steps = 0;
	while (rk.t() < model.tEnd()) {
		ASSERT_EQ(rk.step(), 1);
		++steps;
		const double exact = std::exp(-1e-4 * rk.t());
		EXPECT_NEAR(rk.yOut(rk.t())[0] / exact, 1, 1e-5) << "t = " << rk.t();
	}
	RecordProperty("steps", steps);
	EXPECT_GE(steps, 3);
	EXPECT_LE(rk.m_dtNext, rk.m_dtMax);
}


// One trial step of y' = -y, y(0) = 1: the fifth-order solution agrees with exp(-h) up to
// O(h^6), and the error estimate (fifth minus fourth order) behaves like h^5.
TEST_F(RungeKuttaTest, OrderOfTheSolutionAndOfTheErrorEstimate) {
	test::DecayModel model(1, 1, 0.1);
	auto trial = [&](double h, double & error, double & estimate) {
		STEPRA::IntegratorRungeKutta45 rk;
		rk.init(&model, 0, model.y0(), nullptr, nullptr, nullptr);
		ASSERT_TRUE(rk.trialStep(h));
		error = std::fabs(rk.m_yTrial[0] - std::exp(-h));
		estimate = std::fabs(rk.m_e[0]);
	};
	double e1, est1, e2, est2;
	trial(0.2, e1, est1);
	trial(0.1, e2, est2);
	EXPECT_NEAR(e1 / e2, 64, 64 * 0.1);		// 2^6
	EXPECT_NEAR(est1 / est2, 32, 32 * 0.1);	// 2^5
	EXPECT_LT(e1, 1e-7);
}


TEST_F(RungeKuttaTest, StepSizeController) {
	test::DecayModel model;
	STEPRA::IntegratorRungeKutta45 rk;
	rk.init(&model, 0, model.y0(), nullptr, nullptr, nullptr);
	rk.m_dtMax = 1000;

	// an error norm of exactly 1 is accepted: factor 0.9 * 1 * (1e-20)^0.04 = 0.9 * 0.15849
	rk.m_dtNext = 100;
	EXPECT_FALSE(rk.adjustStepSize(1));
	EXPECT_EQ(rk.m_dt, 100);
	EXPECT_NEAR(rk.m_dtNext, 100 * 0.9 * std::pow(1e-20, 0.04), 1e-10);
	EXPECT_EQ(rk.m_statNumErrTestFails, 0u);

	// growth limited by m_dtMax
	rk.m_dtNext = 100;
	rk.m_errPrev = 1;
	EXPECT_FALSE(rk.adjustStepSize(1e-12));
	EXPECT_EQ(rk.m_dtNext, 1000);

	// just above 1: rejected and counted, 0.9 * err^-0.17 is about 0.9
	rk.m_dtNext = 100;
	EXPECT_TRUE(rk.adjustStepSize(1 + 1e-12));
	EXPECT_NEAR(rk.m_dtNext, 90, 1e-6);
	EXPECT_EQ(rk.m_dt, 100);	// the last accepted size stays
	EXPECT_EQ(rk.m_statNumErrTestFails, 1u);

	// a huge or undefined error shrinks to 0.2 of the size, no further
	for (double err : {1e30, std::numeric_limits<double>::infinity(), std::nan("")}) {
		rk.m_dtNext = 100;
		EXPECT_TRUE(rk.adjustStepSize(err));
		EXPECT_DOUBLE_EQ(rk.m_dtNext, 20) << "err = " << err;
	}
	EXPECT_EQ(rk.m_statNumErrTestFails, 4u);
}


TEST_F(RungeKuttaTest, ErrorNorm) {
	test::DecayModel model(3);
	STEPRA::IntegratorRungeKutta45 rk;
	rk.m_relTol = 0.1;
	rk.m_absTol = 1;
	rk.init(&model, 0, model.y0(), nullptr, nullptr, nullptr);
	rk.m_y = {1, -10, 0};
	rk.m_yTrial = {2, 5, 0};
	rk.m_e = {0.6, 4, 0.5};
	// scales 0.1*2 + 1 = 1.2, 0.1*10 + 1 = 2, 0 + 1 = 1: terms 0.25, 4, 0.25
	unsigned int maxIndex = 99;
	EXPECT_DOUBLE_EQ(rk.errorNorm(maxIndex), std::sqrt(4.5 / 3));
	EXPECT_EQ(maxIndex, 1u);

	rk.m_absTolVec = {1, 1, 0.25};	// term of the last unknown: (0.5/0.25)^2 = 4, not above the second
	EXPECT_DOUBLE_EQ(rk.errorNorm(maxIndex), std::sqrt(8.25 / 3));
	EXPECT_EQ(maxIndex, 1u);

	rk.m_e = {0, 0, 0};
	maxIndex = 7;
	EXPECT_EQ(rk.errorNorm(maxIndex), 1e-20);
	EXPECT_EQ(maxIndex, 7u);	// unchanged when all terms are 0

	rk.m_absTolVec = {1, 1};
	EXPECT_EQ(test::exceptionText([&] { rk.init(&model, 0, model.y0(), nullptr, nullptr, nullptr); }),
			  "Number of absolute tolerances (2) differs from the number of unknowns (3).");
}


TEST_F(RungeKuttaTest, FailingEvaluationsEndTheStep) {
	// evaluation calls: init 1 setTime / setY / ydot; then six per trial
	const struct {
		test::DecayModel::Operation op;
		int call;
		Result result;
		int expected;
	} cases[] = {
		{test::DecayModel::Ydot, 4, Result::CalculationRecoverableError, -2},	// third stage
		{test::DecayModel::SetTime, 7, Result::CalculationAbort, -1},			// last stage
		{test::DecayModel::SetY, 2, Result::CalculationRecoverableError, -2},
	};
	for (const auto & c : cases) {
		test::DecayModel model;
		model.failAt(c.op, c.call, c.result);
		STEPRA::IntegratorRungeKutta45 rk;
		rk.init(&model, 0, model.y0(), nullptr, nullptr, nullptr);
		EXPECT_EQ(rk.step(), c.expected) << "operation " << c.op;
		EXPECT_EQ(rk.t(), 0);
		EXPECT_EQ(rk.m_statNumSteps, 0u);
		EXPECT_EQ(rk.yOut(0)[0], 1);
	}

	// re-sending the state to a model that moved on
	test::DecayModel model;
	STEPRA::IntegratorRungeKutta45 rk;
	rk.init(&model, 0, model.y0(), nullptr, nullptr, nullptr);
	ASSERT_EQ(rk.step(), 1);
	model.setTime(5000);
	model.failAt(test::DecayModel::SetY, model.m_setYCalls + 1, Result::CalculationAbort);
	const double t = rk.t();
	EXPECT_EQ(rk.step(), -1);
	EXPECT_EQ(rk.t(), t);
}


TEST_F(RungeKuttaTest, EndlessRejectionsStopWhenTheStepVanishes) {
	test::DecayModel model(1, 1e-4, 360);
	model.m_t0 = 1e6;
	STEPRA::IntegratorRungeKutta45 rk;
	rk.init(&model, 1e6, model.y0(), nullptr, nullptr, nullptr);
	model.m_nanDerivatives = true;
	std::string where;
	EXPECT_EQ(test::exceptionText([&] { rk.step(); }, &where), "Time step too small (rounding errors occur).");
	EXPECT_EQ(where, "[IntegratorRungeKutta45::step]");
	EXPECT_EQ(rk.t(), 1e6);
	// 360 s * 0.2^19 = 1.9e-11 s is below half the spacing of doubles near 1e6 (5.8e-11),
	// 360 s * 0.2^18 = 9.4e-11 s is not
	EXPECT_EQ(rk.m_statNumErrTestFails, 19u);
}


TEST_F(RungeKuttaTest, InterpolationAndInitialStepSize) {
	test::DecayModel model(1, 1e-4, 360);
	STEPRA::IntegratorRungeKutta45 rk(100);		// a given initial step size wins over the model's
	rk.init(&model, 0, model.y0(), nullptr, nullptr, nullptr);
	ASSERT_EQ(rk.step(), 1);
	EXPECT_EQ(rk.dt(), 100);
	const double y1 = rk.m_y[0];
	EXPECT_EQ(rk.yOut(100), rk.m_y.data());
	EXPECT_EQ(rk.yOut(0)[0], 1);
	EXPECT_DOUBLE_EQ(rk.yOut(25)[0], 0.75 * 1 + 0.25 * y1);
	EXPECT_EQ(rk.yOut(1000)[0], y1);

	// a stop time shortens the step that would pass it, which ends exactly there; the steps
	// after it go on
	rk.m_stopTime = 150;
	ASSERT_EQ(rk.step(), 1);
	EXPECT_EQ(rk.t(), 150);
	EXPECT_EQ(rk.dt(), 50);
	ASSERT_EQ(rk.step(), 1);
	EXPECT_GT(rk.t(), 150);
}


TEST_F(RungeKuttaTest, StatisticsMetricsAndFramework) {
	test::DecayModel model(1, 0, 1, 7200);
	STEPRA::IntegratorRungeKutta45 rk;
	model.m_integrator = &rk;
	STEPRA::SolverControlFramework framework(&model);
	framework.m_logDirPath = m_dir;
	framework.restart(0);
	// steps 1, 20, 400, 3600 (t = 4021), 3600 (7621): outputs at 3600 and 7200
	ASSERT_EQ(model.m_outputs.size(), 3u);
	const std::string stats =
		std::string(16, ' ') + "Time [s]\tNSteps\tNRhsEvals\tNFails\t  StepSize [s]\n" +
		std::string(16, ' ') + "4021.0000\t      4\t        25\t         0\t     3600.0000\n" +
		std::string(16, ' ') + "7621.0000\t      5\t        31\t         0\t     3600.0000\n";
	EXPECT_EQ(test::readFile(m_tmp.file("integrator_RK45_stats.tsv")), stats);

	m_messages.m_entries.clear();
	framework.writeMetrics();
	EXPECT_EQ(test::readFile(m_tmp.file("summary.txt")),
			  "WallClockTime=0\nFrameworkTimeWriteOutputs=0\nFrameworkTimeStepCompleted=0\n"
			  "IntegratorSteps=5\nIntegratorErrorTestFails=0\nIntegratorFunctionEvals=31\n"
			  "IntegratorTimeFunctionEvals=0\n");
	std::vector<std::string> lines;
	for (const test::MessageCapture::Entry & e : m_messages.m_entries)
		if (e.functionId == "[IntegratorRungeKutta45::writeMetrics]")
			lines.push_back(e.text);
	const std::vector<std::string> expected = {
		"Integrator: Steps                          =                                 5\n",
		"Integrator: Error test failures            =                                 0\n",
		"Integrator: Function evaluation            =        0 ms   ( 0.00 %)        31\n",
	};
	EXPECT_EQ(lines, expected);
}
