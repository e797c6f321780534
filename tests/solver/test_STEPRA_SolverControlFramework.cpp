#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <sundials/sundials_config.h>
#include <SuiteSparse_config.h>

#include <STEPRA_IntegratorExplicitEuler.h>
#include <STEPRA_IntegratorRungeKutta45.h>
#include <STEPRA_IntegratorSundialsCVODE.h>
#include <STEPRA_LESDense.h>
#include <STEPRA_SolverControlFramework.h>

#include "SolverTestModels.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

namespace {

/*! A framework that records its progress hook and can abort from it. */
class RecordingFramework : public STEPRA::SolverControlFramework {
public:
	using STEPRA::SolverControlFramework::SolverControlFramework;
	void writeProgress(double t, bool afterOutput) override {
		m_progress.emplace_back(t, afterOutput);
		if (static_cast<int>(m_progress.size()) == m_abortAtCall)
			throw KOR::Exception("Aborted by user.", "[RecordingFramework::writeProgress]");
	}
	std::vector<std::pair<double, bool> >	m_progress;
	int										m_abortAtCall = -1;
};


class SolverControlFrameworkTest : public test::TempDirTest {
protected:
	/*! Texts of the captured messages with the given function id. */
	std::vector<std::string> messagesOf(const std::string & functionId) const {
		std::vector<std::string> texts;
		for (const test::MessageCapture::Entry & e : m_messages.m_entries)
			if (e.functionId == functionId)
				texts.push_back(e.text);
		return texts;
	}

	test::MessageCapture	m_messages;
	test::TestClocks		m_clocks;
};

} // namespace


TEST_F(SolverControlFrameworkTest, SelectsTheSolverObjects) {
	const std::string setModelId = "[SolverControlFramework::setModel]";
	test::DecayModel model;
	std::string where;

	// no integrator and no LES solver: CVODE with the dense solver and hourly outputs
	{
		STEPRA::SolverControlFramework f(&model);
		ASSERT_NE(f.m_defaultIntegrator, nullptr);
		EXPECT_EQ(f.m_integrator, f.m_defaultIntegrator.get());
		EXPECT_NE(dynamic_cast<STEPRA::IntegratorSundialsCVODE *>(f.m_integrator), nullptr);
		ASSERT_NE(f.m_defaultLESSolver, nullptr);
		EXPECT_EQ(f.m_lesSolver, f.m_defaultLESSolver.get());
		EXPECT_NE(dynamic_cast<STEPRA::LESDense *>(f.m_lesSolver), nullptr);
		EXPECT_EQ(f.m_outputScheduler, f.m_defaultOutputScheduler.get());
		EXPECT_EQ(messagesOf(setModelId), std::vector<std::string>{"Creating generic Dense LES solver.\n"});
		EXPECT_EQ(m_messages.m_entries.back().level, 2);
		m_messages.m_entries.clear();
	}

	// an explicit integrator needs no LES solver, and must not get one
	STEPRA::IntegratorExplicitEuler euler;
	test::RecordingLES les;
	model.m_integrator = &euler;
	STEPRA::SolverControlFramework framework(&model);
	EXPECT_EQ(framework.m_integrator, &euler);
	EXPECT_EQ(framework.m_lesSolver, nullptr);
	ASSERT_NE(framework.m_defaultOutputScheduler, nullptr);
	EXPECT_EQ(framework.m_outputScheduler, framework.m_defaultOutputScheduler.get());
	EXPECT_EQ(messagesOf(setModelId), std::vector<std::string>{"Explicit intergrators to not require LES solvers.\n"});
	EXPECT_EQ(m_messages.m_entries.back().level, 2);

	STEPRA::IntegratorRungeKutta45 rk;
	model.m_integrator = &rk;
	model.m_les = &les;
	EXPECT_EQ(test::exceptionText([&] { framework.setModel(&model); }, &where),
			  "Providing LES solvers for explicit integrators is not needed and hence treated as an error.");
	EXPECT_EQ(framework.m_integrator, &rk);
	EXPECT_EQ(framework.m_lesSolver, &les);
	EXPECT_EQ(framework.m_outputScheduler, nullptr);	// not ready for a run
	EXPECT_EQ(test::exceptionText([&] { framework.restart(0); }, &where), "Missing model, integrator or outputScheduler.");
	EXPECT_EQ(where, "[SolverControlFramework::restart]");

	// other integrators need an LES solver: the model's, or the dense default
	test::ScriptedIntegrator scripted({1});
	model.m_integrator = &scripted;
	test::ListScheduler scheduler({3600});
	model.m_scheduler = &scheduler;
	framework.setModel(&model);
	EXPECT_EQ(framework.m_lesSolver, &les);
	EXPECT_EQ(framework.m_outputScheduler, &scheduler);
	EXPECT_EQ(framework.m_defaultOutputScheduler, nullptr);
	model.m_les = nullptr;
	framework.setModel(&model);
	EXPECT_EQ(framework.m_integrator, &scripted);
	EXPECT_EQ(framework.m_defaultIntegrator, nullptr);
	ASSERT_NE(framework.m_defaultLESSolver, nullptr);
	EXPECT_EQ(framework.m_lesSolver, framework.m_defaultLESSolver.get());

	// a null model unbinds everything
	framework.setModel(nullptr);
	EXPECT_EQ(framework.m_model, nullptr);
	EXPECT_EQ(framework.m_integrator, nullptr);
	EXPECT_EQ(test::exceptionText([&] { framework.run(0); }, &where), "Missing model, integrator or outputScheduler.");
	EXPECT_EQ(where, "[SolverControlFramework::run]");
	EXPECT_EQ(test::exceptionText([&] { framework.restartFrom(0); }, &where),
			  "Invalid pointers to model, integrator or outputScheduler.");
	EXPECT_EQ(where, "[SolverControlFramework::restartFrom]");
}


// Steps end at 1000, just before 7200 (within 1e-8 s), 11000 and 14400; the integrator's state
// is the time itself, so every state handed on shows where it was taken.
TEST_F(SolverControlFrameworkTest, TimeLoopHandsOutputsAndHooksTheirStates) {
	test::DecayModel model(2, 1e-4, 360, 14400);
	test::ScriptedIntegrator integrator({1000, 7200 - 5e-9, 11000, 14400});
	test::RecordingLES les;
	model.m_integrator = &integrator;
	model.m_les = &les;
	RecordingFramework framework(&model);
	framework.m_logDirPath = m_dir;
	framework.restart(0);

	EXPECT_EQ(integrator.m_inits, 1);
	EXPECT_EQ(integrator.m_les, &les);
	const std::vector<double> outputTimes = {0, 3600, 7200, 10800, 14400};
	ASSERT_EQ(model.m_outputs.size(), outputTimes.size());
	for (std::size_t i = 0; i < outputTimes.size(); ++i) {
		EXPECT_EQ(model.m_outputs[i].t, outputTimes[i]);
		// the start with the model's y0, the others with the state at the output time
		const double y = i == 0 ? 1 : outputTimes[i];
		EXPECT_EQ(model.m_outputs[i].y, std::vector<double>(2, y)) << "output " << i;
	}
	EXPECT_EQ(model.m_stepsCompleted, (std::vector<double>{0, 1000, 7200 - 5e-9, 11000, 14400}));
	const std::vector<std::pair<double, bool> > progress = {
		{1000, false}, {3600, true}, {7200, true}, {7200 - 5e-9, false}, {10800, true}, {11000, false},
		{14400, true}, {14400, false}, {14400, false}};
	EXPECT_EQ(framework.m_progress, progress);
	// statistics after steps with outputs only; headers of a new run
	EXPECT_EQ(integrator.m_statistics, (std::vector<double>{7200 - 5e-9, 11000, 14400}));
	EXPECT_EQ(les.m_statistics, integrator.m_statistics);
	EXPECT_EQ(integrator.m_headers, std::vector<bool>{false});
	EXPECT_EQ(les.m_headers, std::vector<bool>{false});
	EXPECT_EQ(model.m_flushes, 1);	// the clocks stand still: only the final flush

	EXPECT_EQ(messagesOf("[SolverControlFramework::run]"),
			  (std::vector<std::string>{"\n", "Running solver from time t=0 (" + model.simTime2DateTimeString(0) + ")\n"}));
}


TEST_F(SolverControlFrameworkTest, StepStatisticsAndPeriodicFlushes) {
	test::DecayModel model(1, 1e-4, 360, 14400);
	test::ScriptedIntegrator integrator({1000, 4000, 5000, 8000, 14400});
	test::RecordingLES les;
	model.m_integrator = &integrator;
	model.m_les = &les;
	model.m_stepCompletedSeconds = 3;	// the wall clock moves 3 s per step
	STEPRA::SolverControlFramework framework(&model);
	framework.m_useStepStatistics = true;
	framework.restart(0);
	EXPECT_EQ(integrator.m_statistics, (std::vector<double>{1000, 4000, 5000, 8000, 14400}));
	// a flush needs outputs and 5 s since the last one: at 4000 (output 3600, 6 s after the
	// start's outputs) and 8000 (output 7200, 6 s after that flush); at the end always
	EXPECT_EQ(model.m_flushes, 3);
}


TEST_F(SolverControlFrameworkTest, ErrorsInsideTheLoopAreWrapped) {
	const std::string runId = "[SolverControlFramework::run]";
	test::DecayModel model;
	test::RecordingLES les;
	model.m_les = &les;

	{	// a scheduler that does not move on
		test::ScriptedIntegrator integrator({4000, 8000});
		test::ListScheduler scheduler({3600, 3600});
		model.m_integrator = &integrator;
		model.m_scheduler = &scheduler;
		STEPRA::SolverControlFramework framework(&model);
		const KOR::Exception ex = test::thrown([&] { framework.restart(0); });
		EXPECT_EQ(test::stackTexts(ex), (std::vector<std::string>{
			"Output scheduler returned output time 3600, which is <= last output time 3600.",
			"Error during integration."}));
		EXPECT_EQ(std::string(ex.location()), runId);
		EXPECT_EQ(ex.messages().front().m_where, runId);
		model.m_scheduler = nullptr;
	}
	{	// a failed step
		test::ScriptedIntegrator integrator({1000});
		integrator.m_failStep = 1;
		model.m_integrator = &integrator;
		STEPRA::SolverControlFramework framework(&model);
		EXPECT_EQ(test::stackTexts([&] { framework.restart(0); }),
				  (std::vector<std::string>{"Error during integrator step call.", "Error during integration."}));
	}
	{	// a failed step of a model that can tell where it failed: its account first, asked for
		// at the integrator's last time and state; then the integrator's own messages
		class ExplainingModel : public test::DecayModel {
		public:
			void explainFailure(double t, const double * y) override {
				m_explained.push_back(t);
				m_explained.push_back(y[0]);
				throw KOR::Exception("Element 3 failed.", "[ExplainingModel::explainFailure]");
			}
			std::vector<double> m_explained;
		};
		class ThrowingIntegrator : public test::ScriptedIntegrator {
		public:
			using test::ScriptedIntegrator::ScriptedIntegrator;
			int step() override {
				if (m_next == 1)
					throw KOR::Exception(KOR::Exception("Step too small.", "[ThrowingIntegrator::step]"), "Giving up.",
										 "[ThrowingIntegrator::step]");
				return test::ScriptedIntegrator::step();
			}
		};
		ExplainingModel explaining;
		explaining.m_les = &les;
		for (bool throws : {false, true}) {
			SCOPED_TRACE(throws);
			explaining.m_explained.clear();
			test::ScriptedIntegrator scripted({1000, 2000});
			scripted.m_failStep = 1;
			ThrowingIntegrator throwing({1000, 2000});
			explaining.m_integrator = throws ? &throwing : &scripted;
			STEPRA::SolverControlFramework framework(&explaining);
			const KOR::Exception ex = test::thrown([&] { framework.restart(0); });
			std::vector<std::string> expected = {"Element 3 failed."};
			if (throws)
				expected.insert(expected.end(), {"Step too small.", "Giving up."});
			expected.insert(expected.end(), {"Error during integrator step call.", "Error during integration."});
			EXPECT_EQ(test::stackTexts(ex), expected);
			EXPECT_EQ(ex.messages().front().m_where, "[ExplainingModel::explainFailure]");
			// the scripted integrator's state at time t is t
			EXPECT_EQ(explaining.m_explained, (std::vector<double>{1000, 1000}));
		}
	}
	{	// an abort from the progress hook
		test::ScriptedIntegrator integrator({1000, 2000});
		model.m_integrator = &integrator;
		RecordingFramework framework(&model);
		framework.m_abortAtCall = 2;
		EXPECT_EQ(test::stackTexts([&] { framework.restart(0); }),
				  (std::vector<std::string>{"Aborted by user.", "Error during integration."}));
	}
	{	// a standard exception from the model
		test::ScriptedIntegrator integrator({1000});
		model.m_integrator = &integrator;
		model.m_throwInStepCompleted = true;
		STEPRA::SolverControlFramework framework(&model);
		EXPECT_EQ(test::stackTexts([&] { framework.restart(0); }),
				  std::vector<std::string>{"Model exploded.\nError during integration."});
		model.m_throwInStepCompleted = false;
	}
	{	// an integrator that cannot be initialised
		STEPRA::IntegratorExplicitEuler euler;
		model.m_integrator = &euler;
		model.m_les = nullptr;
		model.failAt(test::DecayModel::SetTime, model.m_setTimeCalls + 1, STEPRA::ModelInterface::CalculationAbort);
		STEPRA::SolverControlFramework framework(&model);
		const KOR::Exception ex = test::thrown([&] { framework.restart(0); });
		EXPECT_EQ(test::stackTexts(ex), (std::vector<std::string>{
			"Error initializing the model: failed setting the start time.", "Initialization of Integrator failed."}));
		EXPECT_EQ(std::string(ex.location()), "[SolverControlFramework::restart]");
	}
}


TEST_F(SolverControlFrameworkTest, NothingToDoWhenTheEndTimeIsReached) {
	test::DecayModel model(1, 1e-4, 360, 0);
	test::ScriptedIntegrator integrator({1000});
	test::RecordingLES les;
	model.m_integrator = &integrator;
	model.m_les = &les;
	RecordingFramework framework(&model);
	framework.m_restartFilePath = m_tmp.writeFile("restart.bin", "old content");
	framework.restart(0);
	EXPECT_EQ(integrator.m_next, 0u);			// no step
	EXPECT_EQ(integrator.m_headers, std::vector<bool>{false});
	EXPECT_EQ(les.m_headers, std::vector<bool>{false});
	EXPECT_EQ(framework.m_progress, (std::vector<std::pair<double, bool> >{{0, false}}));
	EXPECT_EQ(model.m_outputs.size(), 1u);		// the start's outputs
	EXPECT_EQ(test::readFile(m_tmp.file("restart.bin")), "");	// truncated, no final block
}


TEST_F(SolverControlFrameworkTest, StopAfterInitialisation) {
	test::DecayModel model;
	STEPRA::IntegratorExplicitEuler euler;
	model.m_integrator = &euler;
	STEPRA::SolverControlFramework framework(&model);
	framework.m_stopAfterSolverInit = true;
	framework.m_restartFilePath = m_tmp.writeFile("restart.bin", "kept");
	framework.restart(0);
	EXPECT_EQ(euler.m_n, 1u);
	EXPECT_TRUE(model.m_outputs.empty());
	EXPECT_EQ(test::readFile(m_tmp.file("restart.bin")), "kept");
	EXPECT_EQ(messagesOf("[SolverControlFramework::restart]"),
			  std::vector<std::string>{"Stopping after successful initialization of integrator.\n"});
}


// 90 s of wall clock: 4.5 s in each step-completed call and 25.5 s in each output caching, each
// three times (the start's calls are not timed): timer 20 sums 9 s, timer 19 51 s.
TEST_F(SolverControlFrameworkTest, MetricsTableAndSummary) {
	test::DecayModel model(1, 1e-4, 360, 7200);
	test::ScriptedIntegrator integrator({3600, 7200});
	test::RecordingLES les;
	model.m_integrator = &integrator;
	model.m_les = &les;
	model.m_writeMetricsKey = true;
	model.m_stepCompletedSeconds = 4.5;
	model.m_outputSeconds = 25.5;
	TimerSumResetAll();
	STEPRA::SolverControlFramework framework(&model);
	framework.restart(0);

	// without a log directory: the whole table, no file, null streams
	framework.writeMetrics();
	const std::string dashes = std::string(78, '-') + "\n";
	const std::vector<std::string> expected = {
		"\nSolver statistics\n",
		dashes,
		"Wall clock time                            =   90.000 s   \n",
		dashes,
		"Framework: Output writing                  =   51.000 s    (56.67 %)    \n",
		"Framework: Step-completed calculations     =    9.000 s    (10.00 %)    \n",
		dashes,
	};
	EXPECT_EQ(messagesOf("[SolverControlFramework::writeStatistics]"), expected);
	EXPECT_EQ(les.m_metricsCalls, 1);
	EXPECT_FALSE(model.m_metricsStreamGiven);
	EXPECT_TRUE(entries().empty());

	framework.m_logDirPath = m_dir;
	framework.writeMetrics();
	EXPECT_TRUE(model.m_metricsStreamGiven);
	EXPECT_EQ(test::readFile(m_tmp.file("summary.txt")),
			  "WallClockTime=90\nFrameworkTimeWriteOutputs=51\nFrameworkTimeStepCompleted=9\nLESKey=2\nModelKey=1\n");
	EXPECT_EQ(entries(), std::vector<std::string>{"summary.txt"});

	// a log directory that cannot take the file: a warning, the table stays complete
	framework.m_logDirPath = m_tmp.file("missing");
	m_messages.m_entries.clear();
	framework.writeMetrics();
	EXPECT_EQ(messagesOf("[SolverControlFramework::writeStatistics]").size(), expected.size() + 1);
	EXPECT_EQ(m_messages.count(KOR::MSG_WARNING), 1u);
	EXPECT_EQ(m_messages.m_entries.back().text.substr(0, 20), "Cannot write file '" + std::string(1, '/'));
}


TEST_F(SolverControlFrameworkTest, VersionLines) {
	STEPRA::SolverControlFramework::printVersionInfo();
	const std::vector<std::string> lines = messagesOf("[SolverControlFramework::printVersionInfo]");
	const std::vector<std::string> expected = {
		"Integrator Framework Version                     1.1.0\n",
		"SUNDIALS Version                                 " SUNDIALS_VERSION "\n",
		"Suite Sparse Version                             " + std::to_string(SUITESPARSE_MAIN_VERSION) + "."
			+ std::to_string(SUITESPARSE_SUB_VERSION) + "." + std::to_string(SUITESPARSE_SUBSUB_VERSION) + "\n",
	};
	EXPECT_EQ(lines, expected);
	for (const std::string & line : lines)
		EXPECT_NE(line[49], ' ') << line;	// the values start in column 50
}
