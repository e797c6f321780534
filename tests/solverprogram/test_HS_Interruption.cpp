// The interruption of the command-line solver in-process: the signal flag and the framework
// that ends a run cleanly on it, with toy models of the solver tests.

#include <csignal>
#include <cmath>
#include <cstring>
#include <list>
#include <string>
#include <vector>

#include <signal.h>

#include <gtest/gtest.h>

#include <KOR_Exception.h>

#include <STEPRA_IntegratorSundialsCVODE.h>

#include <HS_Interruption.h>
#include <HS_InterruptibleSolverFramework.h>

#include "SolverTestModels.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

namespace {

const std::string ABORTED = "Simulation aborted on user request.";
const std::string WRITE_PROGRESS_ID = "[InterruptibleSolverFramework::writeProgress]";

/*! Installs the interruption handlers for the test (from the default actions, also when the
	test program was started with SIGINT ignored) and gives SIGINT and SIGTERM their former
	actions back afterwards; no signal is left recorded.
*/
class InterruptionTest : public test::TempDirTest {
protected:
	void SetUp() override {
		sigaction(SIGINT, nullptr, &m_oldInt);
		sigaction(SIGTERM, nullptr, &m_oldTerm);
		::signal(SIGINT, SIG_DFL);
		::signal(SIGTERM, SIG_DFL);
		HS::clearInterruption();
		HS::installInterruptHandlers();
	}
	void TearDown() override {
		sigaction(SIGINT, &m_oldInt, nullptr);
		sigaction(SIGTERM, &m_oldTerm, nullptr);
		HS::clearInterruption();
	}

	struct sigaction	m_oldInt;
	struct sigaction	m_oldTerm;
	test::MessageCapture	m_messages;
};


/*! A decay model that raises a signal in the first completed step at or after a chosen time
	(as a user's Ctrl+C arriving while the solver works).
*/
class InterruptedModel : public test::DecayModel {
public:
	using test::DecayModel::DecayModel;
	void stepCompleted(double t, const double * y) override {
		test::DecayModel::stepCompleted(t, y);
		if (!m_raised && t >= m_interruptAt) {
			m_raised = true;
			raise(m_signal);
		}
	}
	double	m_interruptAt = 1e300;
	int		m_signal = SIGINT;
	bool	m_raised = false;
};


/*! The bytes of one restart block: time, count, values. */
std::string block(double t, const std::vector<double> & values) {
	std::string b = test::f64(t) + test::u32(static_cast<std::uint32_t>(values.size()));
	for (double v : values)
		b += test::f64(v);
	return b;
}

} // namespace


// The first signal is only recorded, whichever of the two it is; a check then throws the
// abort error. A signal ignored at start stays ignored.
TEST_F(InterruptionTest, SignalsAreRecordedAndChecked) {
	EXPECT_EQ(HS::interruptSignal(), 0);
	EXPECT_EQ(test::messageOf([]() { HS::checkInterruption("[main]"); }), "<no exception>");

	for (int s : {SIGINT, SIGTERM}) {
		SCOPED_TRACE(s);
		HS::clearInterruption();
		ASSERT_EQ(raise(s), 0);
		EXPECT_EQ(HS::interruptSignal(), s);
		std::string where;
		EXPECT_EQ(test::exceptionText([]() { HS::checkInterruption("[main]"); }, &where), ABORTED);
		EXPECT_EQ(where, "[main]");
	}
	HS::clearInterruption();
	EXPECT_EQ(test::messageOf([]() { HS::checkInterruption("[main]"); }), "<no exception>");

	// SIGINT ignored (a background job of a non-interactive shell): it stays so
	struct sigaction ignore;
	ignore.sa_handler = SIG_IGN;
	sigemptyset(&ignore.sa_mask);
	ignore.sa_flags = 0;
	sigaction(SIGINT, &ignore, nullptr);
	HS::installInterruptHandlers();
	ASSERT_EQ(raise(SIGINT), 0);
	EXPECT_EQ(HS::interruptSignal(), 0);
	struct sigaction now;
	sigaction(SIGINT, nullptr, &now);
	EXPECT_EQ(now.sa_handler, SIG_IGN);
	// SIGTERM is still handled
	ASSERT_EQ(raise(SIGTERM), 0);
	EXPECT_EQ(HS::interruptSignal(), SIGTERM);

	// without a recorded signal there is nothing to raise again
	HS::clearInterruption();
	HS::reraiseInterruptSignal();
}


// Steps end at 1500, 3000, ... s, hourly outputs (default scheduler), each output takes 6 s of
// wall time, so that the output at 3600 s is flushed in the step ending at 4500 s (with a
// periodic block unless the mode writes the final block only); the signal arrives in the step
// ending at 6000 s. In every restart-file mode the file then holds the block of 6000 s (state
// y = t of the scripted integrator, then the model's data) after the blocks that the mode keeps,
// and the outputs were flushed before each block. The continued run starts from that block and
// writes the remaining outputs, so that every output time comes once.
TEST_F(InterruptionTest, FrameworkWritesTheRestartBlockAndStops) {
	struct Case {
		STEPRA::SolverControlFramework::RestartFileMode	mode;
		/*! Blocks before the one of the interruption. */
		std::vector<double>								earlierBlocks;
	};
	const Case cases[] = {
		{ STEPRA::SolverControlFramework::RFM_FinalOnly, {} },
		{ STEPRA::SolverControlFramework::RFM_Replace, {} },
		// the block of the flush stays
		{ STEPRA::SolverControlFramework::RFM_Append, {4500} },
	};
	const std::vector<double> data = {42, 43};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.mode);
		HS::clearInterruption();
		test::TestClocks clocks;
		const KOR::Path restartFile = fileName("restart.bin");
		test::writeFile(restartFile.str(), "an older run's blocks");

		InterruptedModel model(2, 1e-4, 360, 14400);
		model.m_data = data;
		model.m_interruptAt = 6000;
		model.m_outputSeconds = 6;
		test::ScriptedIntegrator integrator({1500, 3000, 4500, 6000, 7500, 9000});
		model.m_integrator = &integrator;
		std::list<KOR::Exception::MsgInfo> stack;
		{
			HS::InterruptibleSolverFramework framework(&model);
			framework.m_restartFilePath = restartFile;
			framework.m_restartFileMode = c.mode;
			stack = test::stackOf([&]() { framework.restart(0); });
		}
		EXPECT_EQ(HS::interruptSignal(), SIGINT);
		ASSERT_EQ(stack.size(), 2u);
		EXPECT_EQ(stack.front().m_what, ABORTED);
		EXPECT_EQ(stack.front().m_where, WRITE_PROGRESS_ID);
		EXPECT_EQ(stack.back().m_what, "Error during integration.");

		// outputs at 0 and 3600 s, flushed at 4500 s and again before the block of 6000 s was
		// written; nothing after 6000 s
		ASSERT_EQ(model.m_outputs.size(), 2u);
		EXPECT_EQ(model.m_outputs[1].t, 3600);
		EXPECT_EQ(model.m_flushes, 2);
		const std::size_t blocksWritten = c.mode == STEPRA::SolverControlFramework::RFM_FinalOnly ? 1 : 2;
		EXPECT_EQ(model.m_unflushedAtBlocks, std::vector<std::size_t>(blocksWritten, 0));
		EXPECT_EQ(model.m_stepsCompleted, (std::vector<double>{0, 1500, 3000, 4500, 6000}));

		std::string expected;
		for (double t : c.earlierBlocks)
			expected += block(t, {t, t, 42, 43});
		expected += block(6000, {6000, 6000, 42, 43});
		EXPECT_EQ(test::readFile(restartFile.str()), expected);

		// the continued run, without a signal
		HS::clearInterruption();
		model.m_outputs.clear();
		test::ScriptedIntegrator rest({7500, 9000, 10500, 12000, 13500, 14400});
		model.m_integrator = &rest;
		{
			HS::InterruptibleSolverFramework framework(&model);
			framework.m_restartFilePath = restartFile;
			framework.m_restartFileMode = c.mode;
			framework.restart(-1);
		}
		EXPECT_EQ(rest.m_initY, (std::vector<double>{6000, 6000}));
		EXPECT_EQ(model.m_deserialized, data);
		std::vector<double> times;
		for (const test::DecayModel::Output & o : model.m_outputs)
			times.push_back(o.t);
		EXPECT_EQ(times, (std::vector<double>{7200, 10800, 14400}));
	}
}


// A real integration of y' = -lambda*y (CVODE, relative tolerance 1e-9), interrupted by SIGTERM
// in the first step that reaches 5000 s and continued: each hourly output comes once over both
// runs and agrees with the exact solution exp(-lambda*t) to 1e-6 relative; the stored block
// lies between the last output before the interruption and the next output time.
TEST_F(InterruptionTest, ContinuedRunAgreesWithTheExactSolution) {
	const double lambda = 2e-4;
	const double tEnd = 6 * 3600.0;
	const KOR::Path restartFile = fileName("restart.bin");
	InterruptedModel model(3, lambda, 60, tEnd);
	model.m_interruptAt = 5000;
	model.m_signal = SIGTERM;
	STEPRA::IntegratorSundialsCVODE cvode;
	cvode.m_relTol = 1e-9;
	cvode.m_absTol = 1e-12;
	model.m_integrator = &cvode;
	{
		HS::InterruptibleSolverFramework framework(&model);
		framework.m_restartFilePath = restartFile;
		EXPECT_EQ(test::messageOf([&]() { framework.restart(0); }), "Error during integration.");
	}
	ASSERT_EQ(HS::interruptSignal(), SIGTERM);
	std::vector<test::DecayModel::Output> outputs = model.m_outputs;
	ASSERT_FALSE(outputs.empty());

	// one whole block: 12 bytes of head and 3 values
	const std::string bytes = test::readFile(restartFile.str());
	ASSERT_EQ(bytes.size(), 12u + 8u * 3u);
	double tBlock = 0;
	std::memcpy(&tBlock, bytes.data(), sizeof(tBlock));
	EXPECT_GE(tBlock, 5000);
	EXPECT_GE(tBlock, outputs.back().t);
	EXPECT_LT(tBlock, outputs.back().t + 3600);
	for (int i = 0; i < 3; ++i) {
		double y = 0;
		std::memcpy(&y, bytes.data() + 12 + 8 * i, sizeof(y));
		EXPECT_NEAR(y, std::exp(-lambda * tBlock), 1e-6 * std::exp(-lambda * tBlock));
	}

	HS::clearInterruption();
	model.m_outputs.clear();
	{
		HS::InterruptibleSolverFramework framework(&model);
		framework.m_restartFilePath = restartFile;
		framework.restart(-1);
	}
	outputs.insert(outputs.end(), model.m_outputs.begin(), model.m_outputs.end());
	ASSERT_EQ(outputs.size(), 7u);
	for (std::size_t i = 0; i < outputs.size(); ++i) {
		SCOPED_TRACE(i);
		EXPECT_EQ(outputs[i].t, 3600.0 * i);
		const double exact = std::exp(-lambda * outputs[i].t);
		for (double y : outputs[i].y)
			EXPECT_NEAR(y, exact, 1e-6 * exact);
	}
	// the final block of the continued run replaced the file
	EXPECT_EQ(test::readFile(restartFile.str()).size(), 12u + 8u * 3u);
}
