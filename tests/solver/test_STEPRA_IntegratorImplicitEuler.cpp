#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <STEPRA_IntegratorImplicitEuler.h>
#include <STEPRA_LESBand.h>
#include <STEPRA_LESBTridiag.h>
#include <STEPRA_LESDense.h>
#include <STEPRA_SolverControlFramework.h>

#include "SolverTestModels.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"
#include "TwoFieldWall.h"

namespace {

/*! Texts of the captured warnings. */
std::vector<std::string> warningsOf(const test::MessageCapture & messages) {
	std::vector<std::string> texts;
	for (const test::MessageCapture::Entry & e : messages.m_entries)
		if (e.type == KOR::MSG_WARNING)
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


/*! A linear solver for models whose Jacobian is -lambda*I (the decay model): solve() divides by
	1 + gamma*lambda with the gamma of the last setup, and multiplies by m_gain, which is -1 for
	the next m_wrongSolves solves (a correction in the wrong direction) and 1 otherwise. With
	lambda = 0 it is the identity.
*/
class ScalarLES : public test::RecordingLES {
public:
	explicit ScalarLES(double lambda) : m_lambda(lambda) {}
	void setup(const double *, const double *, const double *, double gamma) override {
		++m_setups;
		m_gamma = gamma;
	}
	void solve(double * b) override {
		double gain = 1;
		if (m_wrongSolves > 0) {
			--m_wrongSolves;
			gain = -1;
		}
		for (unsigned int i = 0; i < m_n; ++i)
			b[i] *= gain/(1 + m_gamma*m_lambda);
	}
	void init(STEPRA::ModelInterface * model, STEPRA::IntegratorInterface *, STEPRA::PrecondInterface *,
			  STEPRA::JacobianInterface *) override
	{
		m_n = model->n();
	}

	double			m_lambda;
	double			m_gamma = 0;
	unsigned int	m_n = 0;
	int				m_setups = 0;
	int				m_wrongSolves = 0;
};


/*! n unknowns with derivatives that depend on time only: 0 at t = 0, -m_force later. With the
	identity as linear solver, the first residual of a step of size dt is dt*m_force in every
	unknown.
*/
class ForcedModel : public test::DecayModel {
public:
	explicit ForcedModel(double force) : test::DecayModel(1, 0, 1, 1e6), m_force(force) {}
	CalculationResult ydot(double * ydot) override {
		for (unsigned int i = 0; i < n(); ++i)
			ydot[i] = m_t > 0 ? -m_force : 0;
		return CalculationSuccess;
	}
	double m_force;
};


class IntegratorImplicitEulerTest : public test::TempDirTest {
protected:
	test::MessageCapture	m_messages;
};

} // namespace


// With each direct solver the implicit Euler integrator follows the exact solution of the
// two-field wall within 2e-3 at every hour of two days.
TEST_F(IntegratorImplicitEulerTest, TwoFieldWallWithDenseBandAndBlockTridiagonalSolvers) {
	m_messages.setConsoleVerbosityLevel(1);
	for (int solver = 0; solver < 3; ++solver) {
		SCOPED_TRACE(solver);
		test::TwoFieldWallOutputModel model(150);
		STEPRA::IntegratorImplicitEuler integrator;
		std::unique_ptr<STEPRA::LESInterface> les;
		if (solver == 0)
			les.reset(new STEPRA::LESDense);
		else if (solver == 1)
			les.reset(new STEPRA::LESBand(2, 2));
		else
			les.reset(new STEPRA::LESBTridiag(150, 2));
		model.m_integrator = &integrator;
		model.m_les = les.get();
		STEPRA::SolverControlFramework framework(&model);
		framework.restart(0);
		EXPECT_EQ(model.m_outputTimes.size(), 49u);
		EXPECT_LE(model.m_maxDeviation, 2e-3);
		EXPECT_GT(model.m_maxDeviation, 0);
	}
}


// When the linear solver is set up anew: the first attempt, a forced setup, the update modes,
// a step ratio outside 1/1.3 ... 1.3, and more than 200 solves on one setup with another step size.
TEST_F(IntegratorImplicitEulerTest, SetupPolicy) {
	const double above = std::nextafter(1.3, 2.0);
	struct Case {
		unsigned int	newtonIters;
		int				mode;
		bool			force;
		double			dt;
		double			dtJac;
		unsigned int	stepsSinceJac;
		bool			update;
	};
	const Case cases[] = {
		{0, 0, false, 1, 1, 0, true},			// nothing solved yet
		{5, 0, false, 1, 1, 0, false},
		{5, 1, false, 1, 1, 0, true},			// every attempt
		{5, 2, false, 1, 1, 0, true},
		{5, 0, true, 1, 1, 0, true},			// forced
		{5, 0, false, 1.3, 1, 0, false},		// ratio 1.3 keeps the setup
		{5, 0, false, above, 1, 0, true},
		{5, 0, false, 1, 1.3, 0, false},		// ratio 1/1.3 as well
		{5, 0, false, 1, above, 0, true},
		{5, 0, false, 1.1, 1, 200, false},		// 200 solves on one setup
		{5, 0, false, 1.1, 1, 201, true},
		{5, 0, false, 1, 1, 201, false},		// ... unless the step size is unchanged
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(testing::Message() << c.newtonIters << " " << c.mode << " " << c.force << " " << c.dt
					 << " " << c.dtJac << " " << c.stepsSinceJac);
		STEPRA::IntegratorImplicitEuler integrator;
		integrator.m_statNumNewtonIters = c.newtonIters;
		integrator.m_jacUpdateMode = c.mode;
		integrator.m_forceJacUpdate = c.force;
		integrator.m_dt = c.dt;
		integrator.m_dtJac = c.dtJac;
		integrator.m_stepsSinceJac = c.stepsSinceJac;
		EXPECT_EQ(integrator.determineJacobianUpdate(), c.update);
	}
}


// The error test rejects a norm of 1 (and one that is not a number) and shrinks the step at
// least fivefold; after an accepted step the size grows by at most 10 (and m_dtMax), growth
// below 1.5 only after 20 solves on the current setup.
TEST_F(IntegratorImplicitEulerTest, ErrorTestAndStepSizeControl) {
	STEPRA::IntegratorImplicitEuler integrator;
	integrator.m_n = 1;
	integrator.m_t = 100;
	integrator.m_dt = 10;
	integrator.m_weights = {1};
	integrator.m_yPred = {0};
	struct Case {
		double	difference;		// y - y_pred, so that the error norm is half of it
		bool	passes;
	};
	const Case cases[] = {{2, false}, {std::nextafter(2.0, 0.0), true}, {0, true}, {30, false},
						  {std::numeric_limits<double>::quiet_NaN(), false}};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.difference);
		integrator.m_y = {c.difference};
		integrator.m_dtNext = 10;
		integrator.m_growthLimit = 10;
		EXPECT_EQ(integrator.errorTest(), c.passes);
		if (c.passes) {
			EXPECT_EQ(integrator.m_dtNext, 10);
		}
		else if (c.difference == 30) {
			// err = 15: 1/(sqrt(90) + 1e-6) < 0.2
			EXPECT_DOUBLE_EQ(integrator.m_dtNext, 10/(std::sqrt(90.0) + 1e-6));
		}
		else {
			// 1/(sqrt(6*err) + 1e-6) is at most 0.41 for err >= 1 (or not a number): 0.2 applies
			EXPECT_DOUBLE_EQ(integrator.m_dtNext, 2);
			EXPECT_EQ(integrator.m_growthLimit, 1);
		}
	}
	EXPECT_EQ(integrator.m_statNumErrTestFails, 3u);

	integrator.m_dtMax = 3600;
	integrator.m_growthLimit = 10;
	integrator.m_errNorm = 0;
	integrator.m_dtNext = 100;
	integrator.adjustTimeStep();
	EXPECT_EQ(integrator.m_dtNext, 1000);
	integrator.adjustTimeStep();
	EXPECT_EQ(integrator.m_dtNext, 3600);
	integrator.m_growthLimit = 1;	// after a failed error test within the step
	integrator.m_dtNext = 100;
	integrator.adjustTimeStep();
	EXPECT_EQ(integrator.m_dtNext, 100);

	// growth 1.4: 1/(sqrt(6*err) + 1e-6) = 1.4
	integrator.m_growthLimit = 10;
	const double root = 1/1.4 - 1e-6;
	integrator.m_errNorm = root*root/6;
	integrator.m_stepsSinceJac = 19;
	integrator.m_dtNext = 100;
	integrator.adjustTimeStep();
	EXPECT_EQ(integrator.m_dtNext, 100);
	integrator.m_stepsSinceJac = 20;
	integrator.adjustTimeStep();
	EXPECT_NEAR(integrator.m_dtNext, 140, 1e-9);
	// a norm above 1 (which the error test rejects) never shrinks the step here
	integrator.m_errNorm = 4;
	integrator.m_dtNext = 100;
	integrator.adjustTimeStep();
	EXPECT_EQ(integrator.m_dtNext, 100);
}


// A predictor whose residual norm is 300000 goes into the Newton iteration, a larger one halves
// the step first; a correction norm of 10000 is no divergence, a larger one is.
TEST_F(IntegratorImplicitEulerTest, PredictorResidualAndCorrectionLimits) {
	struct Case {
		double		force;
		const char *firstWarning;
	};
	const Case cases[] = {
		{300000, "Diverging (delta t ratio = 1), residual/delta norms have become too large!"},
		{300000.5, "Reducing time step, residual of extrapolation was  300000."},
		{10000, "Error test failed with |err| = 5000 (max = 5000 in element 0)."},
		{10000.5, "Diverging (delta t ratio = 1), residual/delta norms have become too large!"},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.force);
		m_messages.m_entries.clear();
		ForcedModel model(c.force);
		ScalarLES identity(0);
		STEPRA::IntegratorImplicitEuler integrator;
		integrator.m_relTol = 0;
		integrator.m_absTol = 1;	// weights 1: the norms are the values themselves
		integrator.init(&model, 0, model.y0(), &identity, nullptr, nullptr);
		ASSERT_EQ(integrator.step(), 1);
		const std::vector<std::string> warnings = warningsOf(m_messages);
		ASSERT_FALSE(warnings.empty());
		EXPECT_EQ(warnings[0], c.firstWarning);
		// the accepted step integrates the forcing within the error tolerance
		EXPECT_NEAR(integrator.yOut(integrator.t())[0], 1 - c.force*integrator.dt(), 2.0);
	}
}


// Three unconverged corrections end an attempt: without a setup in the attempt it is repeated
// with a new setup at the same step size, after a setup the step size is halved.
TEST_F(IntegratorImplicitEulerTest, NewtonFailures) {
	// lambda*dt = 0.003: the predictor's error norm is about 0.4 (the step passes the error
	// test) and its first correction about 0.8, too large to converge at once
	test::DecayModel model(2, 5e-5, 60, 1e6);
	ScalarLES les(5e-5);
	STEPRA::IntegratorImplicitEuler integrator;
	integrator.m_dtMax = 60;		// keeps the step size (and the setup) of the first step
	integrator.init(&model, 0, model.y0(), &les, nullptr, nullptr);
	ASSERT_EQ(integrator.step(), 1);
	EXPECT_EQ(les.m_setups, 1);			// the first step always sets up
	EXPECT_EQ(integrator.m_dtNext, 60);

	les.m_wrongSolves = 6;
	m_messages.m_entries.clear();
	ASSERT_EQ(integrator.step(), 1);
	EXPECT_EQ(warningsOf(m_messages), (std::vector<std::string>{
		"Too many Newton iterations (delta t ratio = 1), but we retry with Jacobian computed for predicted solution!",
		"Too many Newton iterations, reducing time step!"}));
	EXPECT_EQ(les.m_setups, 3);		// the forced one, then one for the halved step
	EXPECT_EQ(integrator.m_statNumConvFails, 2u);
	EXPECT_EQ(integrator.dt(), 30);
	EXPECT_EQ(integrator.t(), 90);
	EXPECT_NEAR(integrator.yOut(90)[0], std::exp(-0.0045), 1e-5);
}


// A recoverable model error ends the attempt and halves the step; an abort ends the run.
TEST_F(IntegratorImplicitEulerTest, ModelErrors) {
	for (test::DecayModel::Operation op : {test::DecayModel::SetTime, test::DecayModel::SetY, test::DecayModel::Ydot}) {
		SCOPED_TRACE(op);
		m_messages.m_entries.clear();
		test::DecayModel model(2, 1e-4, 60, 7200);
		model.failAt(op, 4, STEPRA::ModelInterface::CalculationRecoverableError);
		ScalarLES les(1e-4);
		STEPRA::IntegratorImplicitEuler integrator;
		integrator.init(&model, 0, model.y0(), &les, nullptr, nullptr);
		while (integrator.t() < 7200)
			ASSERT_EQ(integrator.step(), 1);
		const std::string text = "Recoverable error in model evaluation, reducing time step.";
		const std::vector<std::string> warnings = warningsOf(m_messages);
		ASSERT_EQ(std::count(warnings.begin(), warnings.end(), text), 1);
		const test::MessageCapture::Entry & warning = *std::find_if(m_messages.m_entries.begin(),
			m_messages.m_entries.end(), [&](const test::MessageCapture::Entry & e) { return e.text == text; });
		EXPECT_EQ(warning.functionId, "[IntegratorImplicitEuler::step]");
		EXPECT_EQ(warning.level, 3);
		EXPECT_NEAR(integrator.yOut(7200)[0], std::exp(-0.72), 2e-3);
	}

	test::DecayModel model(2, 1e-4, 60, 7200);
	model.failAt(test::DecayModel::Ydot, 4, STEPRA::ModelInterface::CalculationAbort);
	ScalarLES les(1e-4);
	STEPRA::IntegratorImplicitEuler integrator;
	integrator.init(&model, 0, model.y0(), &les, nullptr, nullptr);
	std::string where;
	EXPECT_EQ(test::exceptionText([&] { while (true) integrator.step(); }, &where),
			  "Aborting simulation (signaled from within model).");
	EXPECT_EQ(where, "[IntegratorImplicitEuler::handleErrors]");
}


// What init() refuses, with its texts.
TEST_F(IntegratorImplicitEulerTest, InitialisationErrors) {
	const std::string initId = "[IntegratorImplicitEuler::init]";
	std::string where;
	test::DecayModel model(2);
	ScalarLES les(1e-4);
	STEPRA::IntegratorImplicitEuler integrator;
	EXPECT_EQ(test::exceptionText([&] { integrator.init(&model, 0, model.y0(), nullptr, nullptr, nullptr); }, &where),
			  "Expected valid pointer to LES-solver object.");
	EXPECT_EQ(where, initId);

	struct Case {
		test::DecayModel::Operation	op;
		const char *				text;
	};
	const Case cases[] = {
		{test::DecayModel::SetTime, "Error initializing the model in setTime(): failed setting the start time."},
		{test::DecayModel::SetY, "Error initializing the model in setY(): failed setting the initial states."},
		{test::DecayModel::Ydot, "Error initializing the model in ydot(): failed setting the initial states."},
	};
	for (const Case & c : cases) {
		test::DecayModel failing(2);
		failing.failAt(c.op, 1, STEPRA::ModelInterface::CalculationRecoverableError);
		EXPECT_EQ(test::exceptionText([&] { integrator.init(&failing, 0, failing.y0(), &les, nullptr, nullptr); }, &where),
				  c.text);
		EXPECT_EQ(where, initId);
	}

	// a first step that would never reach the end
	test::DecayModel standing(2, 1e-4, 0);
	EXPECT_EQ(test::exceptionText([&] { integrator.init(&standing, 0, standing.y0(), &les, nullptr, nullptr); }, &where),
			  "Invalid step size dt = 0, must be > 0.");
	EXPECT_EQ(where, initId);

	// one absolute tolerance per unknown, not fewer and not more
	for (std::size_t size : {1u, 3u}) {
		integrator.m_absTolVec.assign(size, 1e-6);
		EXPECT_EQ(test::exceptionText([&] { integrator.init(&model, 0, model.y0(), &les, nullptr, nullptr); }, &where),
				  "Invalid size of absTolVec.");
		EXPECT_EQ(where, initId);
	}
	integrator.m_absTolVec.assign(2, 1e-6);
	integrator.init(&model, 0, model.y0(), &les, nullptr, nullptr);
	EXPECT_STREQ(integrator.identifier(), "Implicit Euler (ODE)");
}


// The initial step size is used even above m_dtMax; the interpolation between the last two
// states; the model's own weights are asked for at every evaluation.
TEST_F(IntegratorImplicitEulerTest, StepSizesInterpolationAndWeights) {
	class WeightingModel : public test::DecayModel {
	public:
		using test::DecayModel::DecayModel;
		bool hasErrorWeightsFunction() override { return true; }
		CalculationResult calculateErrorWeights(const double * y, double * weights) override {
			++m_weightCalls;
			for (unsigned int i = 0; i < n(); ++i)
				weights[i] = 1/(1e-5*std::fabs(y[i]) + 1e-6);
			return CalculationSuccess;
		}
		int m_weightCalls = 0;
	};
	WeightingModel model(2, 1e-7, 7200, 1e6);
	ScalarLES les(1e-7);
	STEPRA::IntegratorImplicitEuler integrator;
	integrator.m_dtMax = 3600;
	integrator.init(&model, 0, model.y0(), &les, nullptr, nullptr);
	ASSERT_EQ(integrator.step(), 1);
	EXPECT_EQ(integrator.dt(), 7200);
	EXPECT_EQ(integrator.dtJacUpdate(), 7200);
	EXPECT_LE(integrator.m_dtNext, 3600);
	EXPECT_EQ(static_cast<unsigned int>(model.m_weightCalls), integrator.m_statNumRHSEvals - 1);	// not in init()

	// backward Euler: y1 = y0/(1 + lambda*dt)
	EXPECT_NEAR(integrator.yOut(7200)[0], 1/(1 + 1e-7*7200), 1e-9);
	EXPECT_EQ(integrator.yOut(7200), integrator.m_y.data());
	EXPECT_EQ(integrator.yOut(0)[0], 1.0);
	EXPECT_DOUBLE_EQ(integrator.yOut(1800)[1], 0.75 + 0.25*integrator.m_y[1]);
	EXPECT_EQ(integrator.yOut(9000)[0], integrator.m_y[0]);
}


// The statistics file: header, rows with the step size in scientific notation below 1e-5 s,
// no second header in a continued run; the summary lines and keys.
TEST_F(IntegratorImplicitEulerTest, StatisticsAndMetrics) {
	test::TestClocks clocks;
	test::DecayModel model(2, 1e-6, 1e-6, 1e6);
	ScalarLES les(1e-6);
	STEPRA::IntegratorImplicitEuler integrator;
	integrator.init(&model, 0, model.y0(), &les, nullptr, nullptr);
	integrator.writeStatisticsHeader(m_dir, false);
	ASSERT_EQ(integrator.step(), 1);
	// the iteration statistics: a header before the very first row, a row for the predictor and
	// one for the converged iteration
	std::vector<std::string> iterations;
	for (const test::MessageCapture::Entry & e : m_messages.m_entries)
		if (e.functionId == "[IntegratorImplicitEuler::writeIterationStats]")
			iterations.push_back(e.text);
	ASSERT_EQ(iterations.size(), 3u);
	EXPECT_EQ(iterations[0], "Steps TIters t_{n+1}    dt         NIters NItJac NStepsJac    JacCurrent   ResNorm     "
							 "CRateRes    DeltaNorm   CRateDelta    \n");
	EXPECT_EQ(iterations[1].substr(0, 13), "0     0      ");
	EXPECT_EQ(iterations[2].substr(0, 13), "0     1      ");
	EXPECT_NE(iterations[2].find(" true "), std::string::npos);
	integrator.writeStatistics();
	integrator.m_dt = 60;
	integrator.writeStatistics();
	integrator.writeStatisticsHeader(m_dir, true);
	integrator.writeStatistics();
	EXPECT_EQ(fileLines(fileName("integrator_ImplicitEuler_stats.tsv")), (std::vector<std::string>{
		"                 Time [s]\t     Steps\t  RhsEvals\t  NJacEvals\t  NIters\t  NDiverged\t NConvFails\t"
		"  NErrFails\t  StepSize [s]",
		"                   0.0000\t         1\t         2\t          1\t       1\t          0\t          0\t"
		"          0\t1.00000000e-06",
		"                   0.0000\t         1\t         2\t          1\t       1\t          0\t          0\t"
		"          0\t     60.000000",
		"                   0.0000\t         1\t         2\t          1\t       1\t          0\t          0\t"
		"          0\t     60.000000"}));

	m_messages.m_entries.clear();
	std::ostringstream metrics;
	integrator.m_statNumDivergences = 2;
	integrator.m_statNumConvFails = 3;
	integrator.writeMetrics(0, &metrics);
	std::vector<std::string> lines;
	for (const test::MessageCapture::Entry & e : m_messages.m_entries) {
		EXPECT_EQ(e.functionId, "[IntegratorImplicitEuler::writeMetrics]");
		EXPECT_EQ(e.level, 1);
		lines.push_back(e.text);
	}
	EXPECT_EQ(lines, (std::vector<std::string>{
		"Integrator: Steps                          =                                 1\n",
		"Integrator: Newton iterations              =                                 1\n",
		"Integrator: Newton convergence failures    =                                 5\n",
		"Integrator: Error test failures            =                                 0\n",
		"Integrator: Function evaluation (Newton)   =        0 ms   ( 0.00 %)         2\n",
		"Integrator: LES setup                      =        0 ms   ( 0.00 %)         1\n",
		"Integrator: LES solve                      =        0 ms   ( 0.00 %)         1\n"}));
	EXPECT_EQ(metrics.str(), "IntegratorSteps=1\nIntegratorNewtonConvFails=5\nIntegratorErrorTestFails=0\n"
		"IntegratorFunctionEvals=2\nIntegratorTimeFunctionEvals=0\nIntegratorLESSetup=1\nIntegratorTimeLESSetup=0\n"
		"IntegratorLESSolve=1\nIntegratorTimeLESSolve=0\n");
}


// A stop time shortens the step that would pass it; a continued run (init() again, counters
// kept) sets the newly initialised linear solver up at its first step.
TEST_F(IntegratorImplicitEulerTest, StopTimeAndContinuedRun) {
	test::DecayModel model(2, 1e-6, 60, 1e6);
	ScalarLES les(1e-6);
	STEPRA::IntegratorImplicitEuler integrator;
	integrator.m_stopTime = 1000;
	integrator.init(&model, 0, model.y0(), &les, nullptr, nullptr);
	while (integrator.t() < 1000) {
		ASSERT_EQ(integrator.step(), 1);
		EXPECT_LE(integrator.t(), 1000);
	}
	EXPECT_EQ(integrator.t(), 1000);
	EXPECT_NEAR(integrator.yOut(1000)[0], std::exp(-1e-3), 1e-6);

	const int setups = les.m_setups;
	const unsigned int steps = integrator.m_statNumSteps;
	integrator.m_stopTime = 0;
	integrator.init(&model, 1000, integrator.yOut(1000), &les, nullptr, nullptr);
	ASSERT_EQ(integrator.step(), 1);
	EXPECT_EQ(les.m_setups, setups + 1);
	EXPECT_EQ(integrator.m_statNumSteps, steps + 1);
	EXPECT_EQ(integrator.t(), 1060);
}
