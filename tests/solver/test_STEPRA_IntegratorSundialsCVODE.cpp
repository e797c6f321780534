#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <cvode/cvode.h>
#include <nvector/nvector_serial.h>
#include <sunlinsol/sunlinsol_spgmr.h>

#include <KOR_FormatString.h>

#include <STEPRA_IntegratorSundialsCVODE.h>
#include <STEPRA_LESBand.h>
#include <STEPRA_LESBTridiag.h>
#include <STEPRA_LESDense.h>
#include <STEPRA_LESInterfaceDirect.h>
#include <STEPRA_LESInterfaceIterative.h>
#include <STEPRA_SolverControlFramework.h>
#include <sundials_timer.h>

#include "SolverTestModels.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"
#include "TwoFieldWall.h"

namespace {

/*! Texts of the captured messages of one type. */
std::vector<std::string> textsOf(const test::MessageCapture & messages, KOR::msg_type_t type) {
	std::vector<std::string> texts;
	for (const test::MessageCapture::Entry & e : messages.m_entries)
		if (e.type == type)
			texts.push_back(e.text);
	return texts;
}


/*! The lines of a text file. */
std::vector<std::string> fileLines(const KOR::Path & path) {
	std::ifstream in(path.str());
	std::vector<std::string> lines;
	std::string line;
	while (std::getline(in, line))
		lines.push_back(line);
	return lines;
}


/*! The decay model y' = -lambda*y with an integrator and LES solver of the test's choice. */
class DecayRun {
public:
	explicit DecayRun(unsigned int n = 3, double dt0 = 60, double tEnd = 7200, double lambda = 1e-4) :
		m_model(n, lambda, dt0, tEnd)
	{
		m_model.m_integrator = &m_integrator;
		m_model.m_les = &m_les;
	}
	test::DecayModel					m_model;
	STEPRA::IntegratorSundialsCVODE		m_integrator;
	STEPRA::LESDense					m_les;
};


class IntegratorSundialsCVODETest : public test::TempDirTest {
protected:
	test::MessageCapture	m_messages;
};

} // namespace


// CVODE with each direct solver follows the exact solution of the two-field wall within 2e-4 at
// every hour of two days, and the three runs agree with each other as closely.
TEST_F(IntegratorSundialsCVODETest, TwoFieldWallWithDenseBandAndBlockTridiagonalSolvers) {
	std::vector<std::unique_ptr<test::TwoFieldWallOutputModel> > runs;
	for (int solver = 0; solver < 3; ++solver) {
		SCOPED_TRACE(solver);
		std::unique_ptr<test::TwoFieldWallOutputModel> model(new test::TwoFieldWallOutputModel(150));
		STEPRA::IntegratorSundialsCVODE integrator;
		std::unique_ptr<STEPRA::LESInterface> les;
		if (solver == 0)
			les.reset(new STEPRA::LESDense);
		else if (solver == 1)
			les.reset(new STEPRA::LESBand(2, 2));
		else
			les.reset(new STEPRA::LESBTridiag(150, 2));
		model->m_integrator = &integrator;
		model->m_les = les.get();
		STEPRA::SolverControlFramework framework(model.get());
		framework.restart(0);
		EXPECT_EQ(model->m_outputTimes.size(), 49u);	// t = 0 and every hour of two days
		EXPECT_LE(model->m_maxDeviation, 2e-4);
		runs.push_back(std::move(model));
	}
	for (std::size_t k = 0; k < runs[0]->m_outputs.size(); ++k) {
		for (std::size_t i = 0; i < runs[0]->m_outputs[k].size(); ++i) {
			EXPECT_NEAR(runs[1]->m_outputs[k][i], runs[0]->m_outputs[k][i], 2e-4);
			EXPECT_NEAR(runs[2]->m_outputs[k][i], runs[0]->m_outputs[k][i], 2e-4);
		}
	}
}


// A model that overrides none of the optional operations runs with the framework's own CVODE
// integrator, the dense solver and hourly outputs; the statistics files and the summary show
// what each object did.
TEST_F(IntegratorSundialsCVODETest, ModelWithoutSolverObjectsRunsWithTheDefaults) {
	test::TwoFieldWallModel model(20, 6*3600.0);
	STEPRA::SolverControlFramework framework(&model);
	framework.m_logDirPath = m_dir;
	framework.restart(0);
	ASSERT_STREQ(framework.m_integrator->identifier(), "CVODE");
	ASSERT_NE(dynamic_cast<STEPRA::LESDense *>(framework.m_lesSolver), nullptr);
	EXPECT_LE(model.m_wall.maxDeviation(6*3600.0, framework.m_integrator->yOut(6*3600.0)), 2e-4);

	// a statistics row after each step with an output: one per hour, each from the step that
	// reached it
	const std::vector<std::string> rows = fileLines(fileName("integrator_cvode_stats.tsv"));
	ASSERT_EQ(rows.size(), 7u);
	EXPECT_EQ(rows[0], "                 Time [s]\t     Steps\t  RhsEvals\t LinSetups\t  NIters\t NConvFails\t"
					   "  NErrFails\t Order\t  StepSize [s]");
	for (std::size_t k = 1; k < rows.size(); ++k) {
		const double t = std::stod(rows[k].substr(0, 25));
		EXPECT_GE(t, k*3600.0 - 1e-8);
		EXPECT_LT(t, k*3600.0 + 3600);
	}

	// the dense Jacobian costs one model evaluation per unknown (40)
	const std::vector<std::string> lesRows = fileLines(fileName("LES_direct_stats.tsv"));
	ASSERT_EQ(lesRows.size(), 7u);
	EXPECT_EQ(lesRows[0], "                    Time\t   NJacEvals\t    NRhsEvals");
	std::istringstream last(lesRows.back());
	double t = 0;
	unsigned int jacobians = 0, evaluations = 0;
	last >> t >> jacobians >> evaluations;
	EXPECT_GE(jacobians, 1u);
	EXPECT_EQ(evaluations, 40*jacobians);

	// summary keys of framework, integrator and LES solver, in this order
	framework.writeMetrics();
	std::vector<std::string> keys;
	std::istringstream summary(test::readFile(fileName("summary.txt").str()));
	std::string line;
	while (std::getline(summary, line))
		keys.push_back(line.substr(0, line.find('=') + 1));
	EXPECT_EQ(keys, (std::vector<std::string>{"WallClockTime=", "FrameworkTimeWriteOutputs=",
		"FrameworkTimeStepCompleted=", "IntegratorSteps=", "IntegratorErrorTestFails=",
		"IntegratorNonLinearConvFails=", "IntegratorFunctionEvals=", "IntegratorTimeFunctionEvals=",
		"IntegratorLESSetup=", "IntegratorTimeLESSetup=", "IntegratorLESSolve=", "IntegratorTimeLESSolve=",
		"LESSetups=", "LESJacEvals=", "LESTimeJacEvals=", "LESRHSEvals=", "LESTimeRHSEvals="}));
	const std::string text = test::readFile(fileName("summary.txt").str());
	EXPECT_NE(text.find("LESJacEvals=" + std::to_string(jacobians) + "\nLESTimeJacEvals="), std::string::npos);
	EXPECT_NE(text.find("LESRHSEvals=" + std::to_string(evaluations) + "\nLESTimeRHSEvals="), std::string::npos);
}


// Statistics rows: nothing before the first step; the step size in scientific notation below
// 1e-5 s, fixed above; a continued run appends without header; the step count goes on across a
// re-initialisation.
TEST_F(IntegratorSundialsCVODETest, StatisticsFileAndCounters) {
	for (double dt0 : {1e-6, 60.0}) {
		SCOPED_TRACE(dt0);
		DecayRun run(3, dt0, 7200, 1e-9);	// so slow that the first step passes the error test
		run.m_integrator.init(&run.m_model, 0, run.m_model.y0(), &run.m_les, nullptr, nullptr);
		run.m_integrator.writeStatisticsHeader(m_dir, false);
		run.m_integrator.writeStatistics();
		EXPECT_EQ(fileLines(fileName("integrator_cvode_stats.tsv")).size(), 1u);
		ASSERT_EQ(run.m_integrator.step(), 1);
		run.m_integrator.writeStatistics();
		const std::vector<std::string> rows = fileLines(fileName("integrator_cvode_stats.tsv"));
		ASSERT_EQ(rows.size(), 2u);
		// the first step is the initial step size, of order 1
		const std::string expected = dt0 < 1 ? "1.00000000e-06" : "     60.000000";
		EXPECT_EQ(rows[1].substr(rows[1].size() - 14), expected);
		EXPECT_EQ(rows[1].substr(rows[1].size() - 21, 7), "     1\t");
		EXPECT_EQ(rows[1].substr(0, 36), dt0 < 1 ? "             0.0000010000\t         1"
												 : "            60.0000000000\t         1");
	}

	DecayRun run(3, 60, 1e6);
	run.m_integrator.init(&run.m_model, 0, run.m_model.y0(), &run.m_les, nullptr, nullptr);
	run.m_integrator.writeStatisticsHeader(m_dir, true);		// continued: no header
	for (int i = 0; i < 3; ++i)
		ASSERT_EQ(run.m_integrator.step(), 1);
	const double tRestart = run.m_integrator.t();
	run.m_integrator.m_restartRequested = true;
	ASSERT_EQ(run.m_integrator.step(), 1);
	EXPECT_FALSE(run.m_integrator.m_restartRequested);
	EXPECT_EQ(m_messages.m_entries.back().text, KOR::FormatString("Restarting CVODE integrator at t = %1 s with "
		"method order 1.\n").arg(tRestart).str());
	EXPECT_EQ(m_messages.m_entries.back().level, 3);
	EXPECT_EQ(run.m_integrator.stats(STEPRA::IntegratorSundialsCVODE::NumSteps), 4u);
	run.m_integrator.writeStatistics();
	const std::vector<std::string> rows = fileLines(fileName("integrator_cvode_stats.tsv"));
	ASSERT_EQ(rows.size(), 3u);
	EXPECT_EQ(rows[2].substr(25, 11), "\t         4");
	EXPECT_EQ(run.m_integrator.stats(static_cast<STEPRA::IntegratorSundialsCVODE::StatisticsType>(13)), 0u);
	// after the re-initialisation CVODE took a step of order 1 again
	EXPECT_EQ(rows[2].substr(rows[2].size() - 21, 7), "     1\t");
}


// A recoverable error of the model is a warning naming the failed call, and CVODE retries with a
// smaller step; an abort ends the run.
TEST_F(IntegratorSundialsCVODETest, ModelResultsReachCVODE) {
	struct Case {
		test::DecayModel::Operation	op;
		const char *				text;
	};
	const Case cases[] = {
		{test::DecayModel::SetTime, "setTime() function (in physical model) returned with 'recoverable error' at time t="},
		{test::DecayModel::SetY, "setY() function (in physical model) returned with 'recoverable error' at time t="},
		{test::DecayModel::Ydot, "ydot() function (in physical model) returned with 'recoverable error' at time t="},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.text);
		m_messages.m_entries.clear();
		DecayRun run;
		run.m_model.failAt(c.op, 5, STEPRA::ModelInterface::CalculationRecoverableError);
		STEPRA::SolverControlFramework framework(&run.m_model);
		framework.restart(0);
		EXPECT_GE(run.m_integrator.t(), 7200);
		std::vector<test::MessageCapture::Entry> warnings;
		for (const test::MessageCapture::Entry & e : m_messages.m_entries)
			if (e.type == KOR::MSG_WARNING)
				warnings.push_back(e);
		ASSERT_EQ(warnings.size(), 1u);
		const std::string & text = warnings[0].text;
		ASSERT_EQ(text.substr(0, std::string(c.text).size()), c.text);
		const double t = std::stod(text.substr(std::string(c.text).size()));
		EXPECT_GT(t, 0);
		EXPECT_LT(t, 7200);
		EXPECT_EQ(warnings[0].functionId, "[IntegratorSundialsCVODE_f]");
		EXPECT_EQ(warnings[0].level, 2);
		EXPECT_NEAR(run.m_model.m_outputs.back().y[0], std::exp(-0.72), 1e-4);
	}

	// abort: CVODE's errors end the step and the run, in the stack of the error (the model's
	// account of the failure would come first); nothing is written while the step runs
	m_messages.m_entries.clear();
	DecayRun run;
	run.m_model.failAt(test::DecayModel::SetY, 5, STEPRA::ModelInterface::CalculationAbort);
	STEPRA::SolverControlFramework framework(&run.m_model);
	const KOR::Exception ex = test::thrown([&] { framework.restart(0); });
	const std::vector<std::string> stack = test::stackTexts(ex);
	// (the failed evaluation is one of the first Jacobian's: its failure is reported first)
	ASSERT_EQ(stack.size(), 4u);
	EXPECT_EQ(stack[0], "Error in CVODE Integrator module 'CVLS', function 'cvLsSetup':\n"
						"The Jacobian routine failed in an unrecoverable manner.");
	EXPECT_EQ(stack[1].substr(0, 60), "Error in CVODE Integrator module 'CVODE', function 'CVode':\n");
	EXPECT_EQ(ex.messages().front().m_where, "[CVErrHandlerFn_f]");
	EXPECT_EQ(stack[2], "Error during integrator step call.");
	EXPECT_EQ(stack[3], "Error during integration.");
	EXPECT_TRUE(textsOf(m_messages, KOR::MSG_ERROR).empty());
	EXPECT_TRUE(textsOf(m_messages, KOR::MSG_WARNING).empty());
}


// A model that throws inside one of CVODE's callbacks (right-hand side, error weights): the
// exception does not pass through the C library, which would leave CVODE inside a half-made step
// (its time advanced by the predictor); CVODE sees a failure, and the step throws the model's
// exception once CVODE has returned. Once the model works again, the integration goes on; through
// the framework the model's message comes first in the stack.
TEST_F(IntegratorSundialsCVODETest, ModelExceptionsDoNotPassThroughCVODE) {
	class ThrowingModel : public test::DecayModel {
	public:
		ThrowingModel() : test::DecayModel(3, 1e-4, 60, 7200) {}
		CalculationResult ydot(double * ydot) override {
			if (m_throwInYdot)
				throw KOR::Exception("Model exploded in ydot.", "[ThrowingModel::ydot]");
			return test::DecayModel::ydot(ydot);
		}
		CalculationResult calculateErrorWeights(const double * y, double * w) override {
			if (m_throwInWeights)
				throw std::runtime_error("Model exploded in weights.");
			for (unsigned int i = 0; i < n(); ++i)
				w[i] = 1/(1e-5*std::fabs(y[i]) + 1e-6);
			return CalculationSuccess;
		}
		bool hasErrorWeightsFunction() override { return true; }
		bool m_throwInYdot = false;
		bool m_throwInWeights = false;
	};
	for (bool inWeights : {false, true}) {
		SCOPED_TRACE(inWeights);
		ThrowingModel model;
		STEPRA::LESDense les;
		STEPRA::IntegratorSundialsCVODE cvode;
		cvode.init(&model, 0, model.y0(), &les, nullptr, nullptr);
		for (int i = 0; i < 3; ++i)
			ASSERT_EQ(cvode.step(), 1);
		const double t = cvode.t();
		(inWeights ? model.m_throwInWeights : model.m_throwInYdot) = true;
		std::string text;
		try {
			cvode.step();
		}
		catch (KOR::Exception & ex) {
			text = ex.msgStack();
		}
		catch (std::exception & ex) {
			text = ex.what();
		}
		// the model's message first, then CVODE's error about the failed callback
		const std::string modelText = inWeights ? "Model exploded in weights." : "Model exploded in ydot.";
		EXPECT_EQ(text.substr(0, modelText.size() + 2), modelText + " \n") << text;
		EXPECT_NE(text.find("Error in CVODE Integrator module 'CVODE', function 'CVode':"), std::string::npos) << text;
		realtype tCVODE = 0;
		CVodeGetCurrentTime(cvode.cvodeMem(), &tCVODE);
		EXPECT_EQ(tCVODE, t);
		EXPECT_EQ(cvode.t(), t);

		model.m_throwInWeights = model.m_throwInYdot = false;
		while (cvode.t() < 7200)
			ASSERT_EQ(cvode.step(), 1);
		EXPECT_NEAR(cvode.yOut(7200)[0], std::exp(-0.72), 1e-4);
	}

	ThrowingModel model;
	STEPRA::LESDense les;
	STEPRA::IntegratorSundialsCVODE cvode;
	model.m_integrator = &cvode;
	model.m_les = &les;
	model.m_throwInYdot = true;
	STEPRA::SolverControlFramework framework(&model);
	const std::vector<std::string> stack = test::stackTexts(test::thrown([&] { framework.restart(0); }));
	ASSERT_EQ(stack.size(), 4u);
	EXPECT_EQ(stack[0], "Model exploded in ydot.");
	EXPECT_EQ(stack[1].substr(0, 60), "Error in CVODE Integrator module 'CVODE', function 'CVode':\n");
	EXPECT_EQ(stack[2], "Error during integrator step call.");
	EXPECT_EQ(stack[3], "Error during integration.");
}


// CVODE's warnings arrive as warnings in their own format, at every verbosity level.
TEST_F(IntegratorSundialsCVODETest, CVODEWarnings) {
	// at t = 1e10 a first step of 1e-10 s does not change t
	DecayRun run(1, 1e-10, 1e10 + 7200);
	run.m_model.m_t0 = 1e10;
	run.m_integrator.init(&run.m_model, 1e10, run.m_model.y0(), &run.m_les, nullptr, nullptr);
	ASSERT_EQ(run.m_integrator.step(), 1);
	std::vector<test::MessageCapture::Entry> warnings;
	for (const test::MessageCapture::Entry & e : m_messages.m_entries)
		if (e.type == KOR::MSG_WARNING)
			warnings.push_back(e);
	ASSERT_FALSE(warnings.empty());
	EXPECT_EQ(warnings[0].text.substr(0, 53), "CVODE Integrator module 'CVODE', function 'CVode': In");
	EXPECT_EQ(warnings[0].text.back(), '\n');
	EXPECT_EQ(warnings[0].functionId, "[CVErrHandlerFn_f]");
	EXPECT_EQ(warnings[0].level, -1);
}


// Tolerances: a vector shorter than the state is refused, a longer one is used with its first
// n values; the model's own error weights replace both and are checked.
TEST_F(IntegratorSundialsCVODETest, TolerancesAndErrorWeights) {
	DecayRun run(3);
	run.m_integrator.m_absTolVec = {1e-6, 1e-6};
	std::string where;
	EXPECT_EQ(test::exceptionText([&] {
		run.m_integrator.init(&run.m_model, 0, run.m_model.y0(), &run.m_les, nullptr, nullptr); }, &where),
		"Invalid size of absTolVec.");
	EXPECT_EQ(where, "[IntegratorSundialsCVODE::init]");
	EXPECT_EQ(run.m_integrator.cvodeMem(), nullptr);		// no half set-up integrator is left
	EXPECT_EQ(run.m_integrator.step(), -1);
	// tolerances that CVODE refuses: its error, then the integrator's
	run.m_integrator.m_absTolVec.clear();
	run.m_integrator.m_relTol = -1;
	m_messages.m_entries.clear();
	EXPECT_EQ(test::exceptionText([&] {
		run.m_integrator.init(&run.m_model, 0, run.m_model.y0(), &run.m_les, nullptr, nullptr); }, &where),
		"Invalid integration tolerances.");
	ASSERT_EQ(textsOf(m_messages, KOR::MSG_ERROR).size(), 1u);
	EXPECT_EQ(textsOf(m_messages, KOR::MSG_ERROR)[0],
			  "Error in CVODE Integrator module 'CVODE', function 'CVodeSStolerances':\nreltol < 0 illegal.");

	// the same weights given as tolerances, as a longer vector and by the model give the same steps
	class WeightingModel : public test::DecayModel {
	public:
		using test::DecayModel::DecayModel;
		bool hasErrorWeightsFunction() override { return m_hasWeights; }
		CalculationResult calculateErrorWeights(const double * y, double * weights) override {
			++m_weightCalls;
			for (unsigned int i = 0; i < n(); ++i)
				weights[i] = 1/(1e-5*std::fabs(y[i]) + 1e-6);
			return m_weightsResult;
		}
		bool				m_hasWeights = true;
		int					m_weightCalls = 0;
		CalculationResult	m_weightsResult = CalculationSuccess;
	};
	std::vector<double> times[3];
	for (int variant = 0; variant < 3; ++variant) {
		WeightingModel model(3, 1e-4, 60, 7200);
		model.m_hasWeights = variant == 2;
		STEPRA::IntegratorSundialsCVODE integrator;
		STEPRA::LESDense les;
		if (variant == 1)
			integrator.m_absTolVec = {1e-6, 1e-6, 1e-6, 5};
		if (variant == 2)
			integrator.m_absTol = 5;	// not used: the model's weights count
		integrator.init(&model, 0, model.y0(), &les, nullptr, nullptr);
		for (int i = 0; i < 20; ++i) {
			ASSERT_EQ(integrator.step(), 1);
			times[variant].push_back(integrator.t());
		}
		EXPECT_EQ(model.m_weightCalls > 0, variant == 2);
	}
	EXPECT_EQ(times[1], times[0]);
	EXPECT_EQ(times[2], times[0]);

	// weights the model cannot give stop CVODE
	WeightingModel model(3, 1e-4, 60, 7200);
	STEPRA::IntegratorSundialsCVODE integrator;
	STEPRA::LESDense les;
	integrator.init(&model, 0, model.y0(), &les, nullptr, nullptr);
	ASSERT_EQ(integrator.step(), 1);
	model.m_weightsResult = STEPRA::ModelInterface::CalculationRecoverableError;
	m_messages.m_entries.clear();
	where.clear();
	const std::string text = test::exceptionText([&] { integrator.step(); }, &where);
	EXPECT_EQ(text.substr(0, 60), "Error in CVODE Integrator module 'CVODE', function 'CVode':\n");
	EXPECT_NE(text.find("the user-provide EwtSet function failed."), std::string::npos) << text;
	EXPECT_EQ(where, "[CVErrHandlerFn_f]");
	EXPECT_EQ(m_messages.count(KOR::MSG_ERROR), 0u);
}


// Every Jacobian of the direct solvers costs its fixed number of model evaluations, all counted
// and timed apart from the integrator's own: a model whose every derivative evaluation takes
// exactly 1 us (on the test clock) shows where the time went.
TEST_F(IntegratorSundialsCVODETest, JacobianEvaluationsAreCountedAndTimed) {
	class ClockedWall : public test::TwoFieldWallModel {
	public:
		using test::TwoFieldWallModel::TwoFieldWallModel;
		CalculationResult ydot(double * ydot) override {
			++test::TestClocks::s_microseconds;
			return test::TwoFieldWallModel::ydot(ydot);
		}
	};
	struct Case {
		const char *	name;
		unsigned int	evaluationsPerJacobian;
	};
	// 7 cells, 14 unknowns: dense 14, band (mu = ml = 2) 5, block-tridiagonal 3*2
	const Case cases[] = {{"dense", 14}, {"band", 5}, {"block-tridiagonal", 6}};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		test::TestClocks clocks;
		ClockedWall model(7, 86400);
		STEPRA::IntegratorSundialsCVODE integrator;
		std::unique_ptr<STEPRA::LESInterfaceDirect> les;
		if (c.evaluationsPerJacobian == 14)
			les.reset(new STEPRA::LESDense);
		else if (c.evaluationsPerJacobian == 5)
			les.reset(new STEPRA::LESBand(2, 2));
		else
			les.reset(new STEPRA::LESBTridiag(7, 2));
		TimerStart(TIMER_PRE_SOLVE);
		test::TestClocks::s_microseconds += 5;
		TimerStop(TIMER_PRE_SOLVE);
		integrator.init(&model, 0, model.y0(), les.get(), nullptr, nullptr);
		EXPECT_EQ(TimerSum(TIMER_PRE_SOLVE), 0);		// init() resets all sums
		while (integrator.t() < 86400)
			ASSERT_EQ(integrator.step(), 1);

		les->updateSUNDIALSStatistics();
		const unsigned int rhsEvals = integrator.stats(STEPRA::IntegratorSundialsCVODE::NumRhsEvals);
		EXPECT_GE(les->m_statNumJacEvals, 1u);
		EXPECT_EQ(les->m_statNumJacEvals, integrator.stats(STEPRA::IntegratorSundialsCVODE::NumDlsJacEvals));
		EXPECT_EQ(les->m_statNumRHSEvals, c.evaluationsPerJacobian*les->m_statNumJacEvals);
		EXPECT_EQ(les->m_statNumRHSEvals, integrator.stats(STEPRA::IntegratorSundialsCVODE::NumDlsRhsEvals));
		EXPECT_EQ(model.m_ydotCalls, rhsEvals + les->m_statNumRHSEvals);
		// (sums of 1e-6 s each: equal up to rounding)
		EXPECT_NEAR(TimerSum(TIMER_FEVAL), 1e-6*rhsEvals, 1e-12);
		EXPECT_NEAR(TimerSum(TIMER_FEVAL_JACOBIAN_GENERATION), 1e-6*les->m_statNumRHSEvals, 1e-12);
		EXPECT_NEAR(TimerSum(TIMER_JACOBIAN_GENERATION), 1e-6*les->m_statNumRHSEvals, 1e-12);
		// the clock moves only in the model: the setups' time is that of their Jacobians
		EXPECT_NEAR(TimerSum(TIMER_LS_SETUP), 1e-6*les->m_statNumRHSEvals, 1e-12);
		EXPECT_EQ(TimerSum(TIMER_JACOBIAN_FACTORIZATION), 0);
		EXPECT_EQ(TimerSum(TIMER_LS_SOLVE), 0);
	}
}


// The interpolated state lies within the last step; the solution vector itself at its end and
// up to 1e-8 s after it (where the framework hands out outputs).
TEST_F(IntegratorSundialsCVODETest, InterpolationWithinTheLastStep) {
	DecayRun run(2, 60, 1e6);
	run.m_integrator.init(&run.m_model, 0, run.m_model.y0(), &run.m_les, nullptr, nullptr);
	for (int i = 0; i < 10; ++i)
		ASSERT_EQ(run.m_integrator.step(), 1);
	const double t = run.m_integrator.t();
	const double dt = run.m_integrator.dt();
	const double * y = run.m_integrator.yOut(t);
	EXPECT_EQ(run.m_integrator.yOut(t + 1e-8), y);
	const double * mid = run.m_integrator.yOut(t - 0.5*dt);
	EXPECT_NE(mid, y);
	EXPECT_NEAR(mid[0], std::exp(-1e-4*(t - 0.5*dt)), 1e-5);
	std::string where;
	EXPECT_EQ(test::exceptionText([&] { run.m_integrator.yOut(t + 1); }, &where), "Cannot interpolate values.");
	EXPECT_EQ(where, "[IntegratorSundialsCVODE::y_out]");
	ASSERT_EQ(m_messages.count(KOR::MSG_ERROR), 1u);
	EXPECT_EQ(textsOf(m_messages, KOR::MSG_ERROR)[0].substr(0, 66),
			  "Error in CVODE Integrator module 'CVODE', function 'CVodeGetDky':\n");

	// a continued run may start from the integrator's own state
	const std::vector<double> state(y, y + 2);
	run.m_integrator.init(&run.m_model, t, run.m_integrator.yOut(t), &run.m_les, nullptr, nullptr);
	EXPECT_EQ(run.m_integrator.t(), t);
	EXPECT_EQ(std::vector<double>(run.m_integrator.yOut(t), run.m_integrator.yOut(t) + 2), state);
	ASSERT_EQ(run.m_integrator.step(), 1);
	EXPECT_NEAR(run.m_integrator.yOut(run.m_integrator.t())[0], std::exp(-1e-4*run.m_integrator.t()), 1e-5);
}


// With a stop time CVODE never steps past it; the step that reaches it is a success.
TEST_F(IntegratorSundialsCVODETest, StopTime) {
	DecayRun run(2, 60, 1e6);
	run.m_integrator.m_stopTime = 1000;
	run.m_integrator.init(&run.m_model, 0, run.m_model.y0(), &run.m_les, nullptr, nullptr);
	int steps = 0;
	while (run.m_integrator.t() < 1000 && steps < 1000) {
		ASSERT_EQ(run.m_integrator.step(), 1);
		++steps;
	}
	EXPECT_EQ(run.m_integrator.t(), 1000);
	EXPECT_NEAR(run.m_integrator.yOut(1000)[0], std::exp(-0.1), 1e-5);

	// cleared, the stop time lets the steps go on past it (CVODE keeps a stop time once given);
	// a restart takes the given first step
	run.m_integrator.m_stopTime = 0;
	ASSERT_EQ(run.m_integrator.step(), 1);
	EXPECT_GT(run.m_integrator.t(), 1000);
	run.m_integrator.m_restartRequested = true;
	run.m_integrator.m_restartStepSize = 0.5;
	const double tRestart = run.m_integrator.t();
	ASSERT_EQ(run.m_integrator.step(), 1);
	EXPECT_EQ(run.m_integrator.dt(), 0.5);
	EXPECT_EQ(run.m_integrator.t(), tRestart + 0.5);
	EXPECT_NEAR(run.m_integrator.yOut(run.m_integrator.t())[0], std::exp(-1e-4 * run.m_integrator.t()), 1e-5);
}


namespace {

/*! y_i' = -y_i/1000, except for unknown 1, which from t = 100 s gains 'jump' per s, and unknown 2,
	whose derivative is +-'chatter' by the side of 0.5 it is on (0 for chatter 0).
*/
class FailingModel : public test::DecayModel {
public:
	FailingModel(double jump, double chatter) : test::DecayModel(3, 1e-3, 1, 1000), m_jump(jump), m_chatter(chatter) {
		m_y0 = {1, 1, 0.4};
	}
	CalculationResult ydot(double * ydot) override {
		const CalculationResult result = test::DecayModel::ydot(ydot);
		if (m_t >= 100)
			ydot[1] += m_jump;
		if (m_chatter != 0)
			ydot[2] = m_y[2] < 0.5 ? m_chatter : -m_chatter;
		return result;
	}
	double m_jump;
	double m_chatter;
};

} // namespace


// After a step that failed by its error test or its Newton iteration the integrator tells of its
// last attempt: the kind of failure, its time and step, and CVODE's estimated local errors and
// error weights, whose largest product is the unknown that made it fail.
TEST_F(IntegratorSundialsCVODETest, FailedStepTellsWhatFailed) {
	struct Case {
		const char *										name;
		double												jump, chatter;
		STEPRA::IntegratorInterface::StepFailure::Kind	kind;
		std::size_t											unknown;
	};
	const Case cases[] = {
		{"a jump of a source", 1e6, 0, STEPRA::IntegratorInterface::StepFailure::SF_ErrorTest, 1},
		{"a derivative that chatters", 0, 1e6, STEPRA::IntegratorInterface::StepFailure::SF_Convergence, 2},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		FailingModel model(c.jump, c.chatter);
		STEPRA::IntegratorSundialsCVODE cvode;
		STEPRA::LESDense les;
		cvode.m_dtMin = 1;
		cvode.init(&model, 0, model.y0(), &les, nullptr, nullptr);
		STEPRA::IntegratorInterface::StepFailure failure;
		EXPECT_FALSE(cvode.failedStep(failure)) << "no step yet";
		int result = 1;
		for (int steps = 0; steps < 1000 && result == 1 && cvode.t() < 1000; ++steps) {
			try {
				result = cvode.step();
			}
			catch (KOR::Exception &) {
				result = -1;
			}
		}
		ASSERT_NE(result, 1);
		ASSERT_TRUE(cvode.failedStep(failure));
		EXPECT_EQ(failure.m_kind, c.kind);
		// the attempt from the last time reached; the jump lies inside it
		EXPECT_GT(failure.m_dt, 0);
		EXPECT_EQ(failure.m_t, cvode.t() + failure.m_dt);
		if (c.jump != 0) {
			EXPECT_LT(cvode.t(), 100);
			EXPECT_GE(failure.m_t, 100);
		}
		ASSERT_EQ(failure.m_localError.size(), 3u);
		ASSERT_EQ(failure.m_weights.size(), 3u);
		std::size_t largest = 0;
		for (std::size_t i = 0; i < 3; ++i)
			if (std::fabs(failure.m_localError[i] * failure.m_weights[i])
				> std::fabs(failure.m_localError[largest] * failure.m_weights[largest]))
			{
				largest = i;
			}
		EXPECT_EQ(largest, c.unknown);
		EXPECT_NE(failure.m_localError[c.unknown], 0);
		// CVODE's weights 1/(relTol |y| + absTol)
		EXPECT_NEAR(failure.m_weights[0], 1 / (1e-5 * std::fabs(cvode.yOut(cvode.t())[0]) + 1e-6), 1e-3);
	}
}


namespace {

/*! y' = 1000 sin(1e7 t): a derivative that no step of 1 s or more follows within the tolerances,
	so that CVODE's error test fails at every step (the Newton iteration converges: the
	derivative does not depend on y).
*/
class ErrorTestFailingModel : public test::DecayModel {
public:
	ErrorTestFailingModel() : test::DecayModel(1, 0, 10, 1000) {}
	CalculationResult ydot(double * ydot) override {
		ydot[0] = 1000 * std::sin(1e7 * m_t);
		return CalculationSuccess;
	}
};

/*! What a run of the model stops with: the thrown stack, the integrator's account of the
	failure and the restarts it announced.
*/
struct StoppedRun {
	std::vector<std::string>						stack;
	STEPRA::IntegratorInterface::StepFailure		failure;
	bool											told = false;
	double											t = -1;
	std::size_t										restarts = 0;
	int												steps = 0;
};

StoppedRun runUntilItStops(bool restart) {
	test::MessageCapture messages;
	messages.setConsoleVerbosityLevel(2);
	ErrorTestFailingModel model;
	STEPRA::IntegratorSundialsCVODE cvode;
	STEPRA::LESDense les;
	cvode.m_dtMin = 1;
	cvode.m_restartAfterErrorTestFailure = restart;
	cvode.init(&model, 0, model.y0(), &les, nullptr, nullptr);
	StoppedRun run;
	// a bound on the calls: a restart without bound would take one at every call
	for (; run.steps < 100 && cvode.t() < 1000; ++run.steps) {
		try {
			if (cvode.step() != 1)
				break;
		}
		catch (KOR::Exception & ex) {
			run.stack = test::stackTexts(ex);
			break;
		}
	}
	run.t = cvode.t();
	run.told = cvode.failedStep(run.failure);
	for (const std::string & text : textsOf(messages, KOR::MSG_PROGRESS))
		if (text.find("the integrator starts again there") != std::string::npos)
			++run.restarts;
	return run;
}

} // namespace


// The restart after repeated failures of the error test is bounded: a model that fails the error
// test at every step is started again once, and when that attempt fails too, the run stops with
// the reason of the failure before the restart - the errors, the failed attempt's step and the
// local errors it stops with when the restart is off - and says that the new start failed.
TEST_F(IntegratorSundialsCVODETest, RestartThatGainsNoStepStopsWithTheFirstFailure) {
	const StoppedRun without = runUntilItStops(false);
	ASSERT_EQ(without.steps, 0);
	ASSERT_EQ(without.stack.size(), 1u);
	EXPECT_NE(without.stack[0].find("the error test failed repeatedly"), std::string::npos) << without.stack[0];
	ASSERT_TRUE(without.told);
	EXPECT_EQ(without.failure.m_kind, STEPRA::IntegratorInterface::StepFailure::SF_ErrorTest);
	EXPECT_EQ(without.restarts, 0u);

	const StoppedRun with = runUntilItStops(true);
	EXPECT_EQ(with.steps, 0) << "no accepted step";
	EXPECT_EQ(with.restarts, 1u);
	EXPECT_EQ(with.t, 0);
	ASSERT_EQ(with.stack.size(), 2u);
	EXPECT_EQ(with.stack[0], without.stack[0]);
	EXPECT_EQ(with.stack[1], "Started again there with method order 1, the integrator failed at t = 0 s once more.");
	ASSERT_TRUE(with.told);
	EXPECT_EQ(with.failure.m_kind, without.failure.m_kind);
	EXPECT_EQ(with.failure.m_t, without.failure.m_t);
	EXPECT_EQ(with.failure.m_dt, without.failure.m_dt);
	EXPECT_EQ(with.failure.m_localError, without.failure.m_localError);
	EXPECT_EQ(with.failure.m_weights, without.failure.m_weights);
}


// Set-up and serialisation errors, and what the linear setup frequency accepts.
TEST_F(IntegratorSundialsCVODETest, SetUpErrorsAndSerialisation) {
	DecayRun run;
	std::string where;
	EXPECT_EQ(test::exceptionText([&] {
		run.m_integrator.init(&run.m_model, 0, run.m_model.y0(), nullptr, nullptr, nullptr); }, &where),
		"Expected valid pointer to LES-solver object.");
	EXPECT_EQ(where, "[IntegratorSundialsCVODE::init]");
	EXPECT_EQ(run.m_integrator.stats(STEPRA::IntegratorSundialsCVODE::NumSteps), 0u);

	run.m_integrator.init(&run.m_model, 0, run.m_model.y0(), &run.m_les, nullptr, nullptr);
	EXPECT_STREQ(run.m_integrator.identifier(), "CVODE");
	EXPECT_EQ(run.m_integrator.dt(), 60);

	// at most 3 steps between two setups; a negative frequency is refused by CVODE
	run.m_integrator.setLinearSetupFrequency(3);
	for (int i = 0; i < 12; ++i)
		ASSERT_EQ(run.m_integrator.step(), 1);
	EXPECT_GE(run.m_integrator.stats(STEPRA::IntegratorSundialsCVODE::NumSteps), 12u);
	long setups = 0;
	CVodeGetNumLinSolvSetups(run.m_integrator.cvodeMem(), &setups);
	EXPECT_GE(setups, 4);
	m_messages.m_entries.clear();
	run.m_integrator.setLinearSetupFrequency(-1);
	const std::vector<std::string> errors = textsOf(m_messages, KOR::MSG_ERROR);
	ASSERT_EQ(errors.size(), 1u);
	EXPECT_EQ(errors[0], "Error in CVODE Integrator module 'CVODE', function 'CVodeSetLSetupFrequency':\n"
						 "A negative setup frequency was provided");

	for (const std::function<void()> & f : std::vector<std::function<void()> >{
		 [&] { run.m_integrator.serializationSize(); },
		 [&] { void * p = nullptr; run.m_integrator.serialize(p); },
		 [&] { void * p = nullptr; run.m_integrator.deserialize(p); },
		 [&] { run.m_les.serializationSize(); },
		 [&] { void * p = nullptr; run.m_les.serialize(p); }})
	{
		EXPECT_EQ(test::messageOf(f), "Saving the CVODE solver state is not supported with the linked SUNDIALS version.");
	}
}


namespace {

/*! An iterative solver that attaches CVODE's GMRES as the Krylov solvers do (left
	preconditioning when a preconditioner is given).
*/
class GmresLES : public STEPRA::LESInterfaceIterative {
public:
	~GmresLES() override {
		if (m_solver != nullptr)
			SUNLinSolFree(m_solver);
	}
	void init(STEPRA::ModelInterface * model, STEPRA::IntegratorInterface * integrator, STEPRA::PrecondInterface * precond,
			  STEPRA::JacobianInterface * jacobian) override
	{
		m_model = model;
		m_integrator = integrator;
		m_precond = precond;
		m_jacobian = jacobian;
		STEPRA::IntegratorSundialsCVODE & cvode = dynamic_cast<STEPRA::IntegratorSundialsCVODE &>(*integrator);
		N_Vector templateVector = N_VNew_Serial(model->n(), cvode.sunContext());
		m_solver = SUNLinSol_SPGMR(templateVector, precond != nullptr ? SUN_PREC_LEFT : SUN_PREC_NONE, 0,
								   cvode.sunContext());
		N_VDestroy(templateVector);
		CVodeSetLinearSolver(cvode.cvodeMem(), m_solver, nullptr);
	}
	void setup(const double *, const double *, const double *, double) override {}
	void solve(double *) override {}

	SUNLinearSolver	m_solver = nullptr;
};


/*! The exact Jacobian -lambda*I of the decay model. */
class DecayJacobian : public test::CountingJacobian {
public:
	explicit DecayJacobian(double lambda) : m_lambda(lambda) {}
	void init(STEPRA::ModelInterface * model) override { m_n = model->n(); }
	int setup(double, const double *, const double *, const double *, double) override {
		++m_setups;
		return 0;
	}
	int jacTimesVec(const double * v, double * Jv) const override {
		++m_products;
		for (unsigned int i = 0; i < m_n; ++i)
			Jv[i] = -m_lambda*v[i];
		return 0;
	}
	double				m_lambda;
	unsigned int		m_n = 0;
	int					m_setups = 0;
	mutable long		m_products = 0;
};


/*! The exact inverse of I - gamma*J for the decay model; reports renewed data whenever it is
	told that the old data may not be used.
*/
class DecayPrecond : public test::CountingPrecond {
public:
	explicit DecayPrecond(double lambda) : m_lambda(lambda) {}
	void init(STEPRA::ModelInterface * model, STEPRA::IntegratorInterface *, const STEPRA::JacobianInterface *) override {
		m_n = model->n();
	}
	int setup(double, const double *, const double *, const double *, bool jacOk, bool & jacUpdated, double gamma) override {
		++m_setups;
		m_jacOk.push_back(jacOk);
		m_gamma = gamma;
		jacUpdated = !jacOk;	// renews its data when the old data may not be used
		return 0;
	}
	int solve(double, const double *, const double *, const double *, const double * r, double * z, double gamma,
			  double, int lr) override
	{
		++m_solves;
		EXPECT_EQ(lr, 1);
		EXPECT_EQ(gamma, m_gamma);
		for (unsigned int i = 0; i < m_n; ++i)
			z[i] = r[i]/(1 + gamma*m_lambda);
		return 0;
	}
	double				m_lambda;
	unsigned int		m_n = 0;
	double				m_gamma = 0;
	int					m_setups = 0;
	long				m_solves = 0;
	std::vector<bool>	m_jacOk;
};

} // namespace


// With an iterative solver CVODE calls the preconditioner and the Jacobian-times-vector
// product of the solver objects; without them it keeps its own difference quotients.
TEST_F(IntegratorSundialsCVODETest, PreconditionerAndJacobianCallbacksOfIterativeSolvers) {
	for (int variant = 0; variant < 4; ++variant) {
		SCOPED_TRACE(variant);
		const bool withPrecond = (variant & 1) != 0;
		const bool withJacobian = (variant & 2) != 0;
		m_messages.m_entries.clear();
		test::DecayModel model(3, 1e-4, 60, 7200);
		DecayPrecond precond(1e-4);
		DecayJacobian jacobian(1e-4);
		GmresLES les;
		STEPRA::IntegratorSundialsCVODE integrator;
		integrator.init(&model, 0, model.y0(), &les, withPrecond ? &precond : nullptr,
						withJacobian ? &jacobian : nullptr);
		while (integrator.t() < 7200)
			ASSERT_EQ(integrator.step(), 1);
		EXPECT_NEAR(integrator.yOut(7200)[0], std::exp(-0.72), 1e-4);

		std::vector<std::string> progress;
		for (const test::MessageCapture::Entry & e : m_messages.m_entries)
			if (e.functionId == "[IntegratorSundialsCVODE::init]")
				progress.push_back(e.text);
		std::vector<std::string> expected{"Initializing CVODE integrator\n"};
		if (withJacobian)
			expected.push_back("Initializing Jacobian implementation\n");
		expected.push_back("Initializing LES solver implementation\n");
		if (withJacobian)
			expected.push_back("Registering own Jacobian implementation with J*v function.\n");
		else if (withPrecond)
			expected.push_back("Using DQ-Approximation for J*v function.\n");
		if (withPrecond)
			expected.push_back("Initializing Preconditioner implementation\n");
		EXPECT_EQ(progress, expected);

		// CVODE counts every product (its own difference quotients as well) and as preconditioner
		// evaluations the setups that are to renew the Jacobian data
		les.updateSUNDIALSStatistics();
		EXPECT_GT(les.m_statNumLinIters, 0u);
		EXPECT_GT(les.m_statNumJacTimesEvals, 0u);
		if (withJacobian) {
			EXPECT_EQ(les.m_statNumJacTimesEvals, jacobian.m_products);
			EXPECT_EQ(les.m_statNumRHSEvals, 0u);
			EXPECT_GT(jacobian.m_setups, 0);
			EXPECT_EQ(les.m_statNumPrecEvals, static_cast<unsigned int>(jacobian.m_setups));
		}
		else {
			EXPECT_GT(les.m_statNumRHSEvals, 0u);		// CVODE's own products cost evaluations
		}
		EXPECT_EQ(les.m_statNumPrecSolves, withPrecond ? precond.m_solves : 0);
		if (withPrecond) {
			EXPECT_GT(precond.m_solves, 0);
			EXPECT_EQ(les.m_statNumPrecEvals,
					  static_cast<unsigned int>(std::count(precond.m_jacOk.begin(), precond.m_jacOk.end(), false)));
		}
	}
}
