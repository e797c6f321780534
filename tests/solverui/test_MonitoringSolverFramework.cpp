// The monitoring solver framework of HygrionSolverUI on a hand-made visualisation information:
// the rate limit and the lock of the progress cache, the profiles with their extremes and
// moisture integrals, the abort request, the forced refresh and the statistics capture.

#include <atomic>
#include <cmath>
#include <limits>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <KOR_MessageHandlerRegistry.h>
#include <KOR_StopWatch.h>

#include <SolverThread.h>

#include "TestHelpers.h"
#include "TestMessageCapture.h"

namespace {

typedef HYGRION_MODEL::VisualizationInformation VI;

/*! The wall clock of all stop watches while a test lives, in s; moved by the test only. */
struct TestClock {
	TestClock() { s_now = 100; KOR::StopWatch::setClock(&TestClock::now); }
	~TestClock() { KOR::StopWatch::setClock(nullptr); }
	static double now() { return s_now; }
	static void advance(double seconds) { s_now += seconds; }
	static double s_now;
};
double TestClock::s_now = 0;

const double MAX = std::numeric_limits<double>::max();
const double LOWEST = std::numeric_limits<double>::lowest();

/*! Elements 0 and 1 form the first construction, element 2 has no material, element 3 is the
	second construction. State quantities per element: temperature (K), relative humidity
	(fraction), moisture mass density (kg/m3).
*/
class MonitoringTest : public ::testing::Test {
protected:
	MonitoringTest() : m_framework(nullptr) {
		m_values = { {263.15, 0.5, 10}, {293.15, 0.8, 20}, {0, 0, 0}, {283.15, 0.6, 40} };
		m_info.m_profileDirection = 0;
		m_info.m_tEnd = 86400;
		m_info.m_elementValues = &m_values;
		m_info.m_idxTemperature = 0;
		m_info.m_idxRelativeHumidity = 1;
		m_info.m_idxMoistureMassDensity = 2;
		VI::Construction first;
		first.m_positions = {0.05, 0.15};
		first.m_volumes = {0.1, 0.2};
		first.m_elementNumbers = {0, 1};
		VI::Construction second;
		second.m_positions = {0.4};
		second.m_volumes = {0.5};
		second.m_elementNumbers = {3};
		m_info.m_constructions = {first, second};
		m_framework.m_visualizationInformation = &m_info;
	}

	/*! A refresh now, whatever the time since the last one. */
	void forcedRefresh(double t) {
		m_framework.m_lastRefreshTime = MonitoringSolverFramework::FORCED_REFRESH;
		m_framework.writeProgress(t, false);
	}

	TestClock								m_clock;
	std::vector<std::vector<double> >		m_values;
	VI										m_info;
	MonitoringSolverFramework				m_framework;
};

} // namespace


// The first refresh comes 300 ms after construction, then at most one per 300 ms; output-time
// calls never refresh; a call that finds the cache locked leaves it untouched.
TEST_F(MonitoringTest, RefreshesAtMostEvery300msAndNeverWaits) {
	MonitoringSolverFramework & f = m_framework;
	f.writeProgress(10, false);
	EXPECT_TRUE(f.m_cacheTimePoints.empty());
	TestClock::advance(0.35);
	f.writeProgress(20, true);
	EXPECT_TRUE(f.m_cacheTimePoints.empty());
	f.writeProgress(30, false);
	EXPECT_EQ(f.m_cacheTimePoints, std::vector<double>{30});
	EXPECT_EQ(f.m_cacheTime, 30);

	// 100 ms later: no refresh
	TestClock::advance(0.1);
	f.writeProgress(40, false);
	EXPECT_EQ(f.m_cacheTimePoints, std::vector<double>{30});

	// the window reads the cache: skipped, not deferred
	TestClock::advance(0.35);
	f.m_cacheMutex.lock();
	m_values[0][0] = 200;
	f.writeProgress(50, false);
	f.m_cacheMutex.unlock();
	EXPECT_EQ(f.m_cacheTimePoints, std::vector<double>{30});
	EXPECT_EQ(f.m_cacheTime, 30);
	EXPECT_DOUBLE_EQ(f.m_seriesLists[0].m_TMin[0], 263.15 - 273.15);

	f.writeProgress(60, false);
	EXPECT_EQ(f.m_cacheTimePoints, (std::vector<double>{30, 60}));
	// without an integrator the counters stay
	EXPECT_EQ(f.m_cacheSteps, 0u);
	EXPECT_EQ(f.m_cacheStepSize, 0);
}


// Profiles of two constructions over two refreshes: current values in C, % and kg/m3, extremes
// since the start (a cell always below 0 C has a negative maximum) and each construction's
// moisture mass from its own cells.
TEST_F(MonitoringTest, ProfilesExtremesAndIntegrals) {
	MonitoringSolverFramework & f = m_framework;
	forcedRefresh(3600);
	m_values = { {268.15, 0.7, 15}, {288.15, 0.9, 25}, {0, 0, 0}, {278.15, 0.4, 30} };
	forcedRefresh(7200);

	ASSERT_EQ(f.m_seriesLists.size(), 2u);
	const MonitoringSolverFramework::SeriesList & a = f.m_seriesLists[0];
	const MonitoringSolverFramework::SeriesList & b = f.m_seriesLists[1];
	EXPECT_EQ(a.m_x, (std::vector<double>{0.05, 0.15}));
	EXPECT_EQ(b.m_x, std::vector<double>{0.4});
	const double eps = 1e-12;
	// cell 0: -10 C, then -5 C
	EXPECT_NEAR(a.m_T[0], -5, eps);
	EXPECT_NEAR(a.m_TMin[0], -10, eps);
	EXPECT_NEAR(a.m_TMax[0], -5, eps);
	EXPECT_LT(a.m_TMax[0], 0);
	// cell 1: 20 C, then 15 C
	EXPECT_NEAR(a.m_T[1], 15, eps);
	EXPECT_NEAR(a.m_TMin[1], 15, eps);
	EXPECT_NEAR(a.m_TMax[1], 20, eps);
	EXPECT_NEAR(a.m_RH[0], 70, eps);
	EXPECT_NEAR(a.m_RHMin[0], 50, eps);
	EXPECT_NEAR(a.m_RHMax[1], 90, eps);
	EXPECT_NEAR(b.m_T[0], 5, eps);
	EXPECT_NEAR(b.m_TMax[0], 10, eps);
	EXPECT_NEAR(b.m_RHMin[0], 40, eps);
	EXPECT_EQ(a.m_w, (std::vector<double>{15, 25}));
	EXPECT_EQ(a.m_wMin, (std::vector<double>{10, 20}));
	EXPECT_EQ(b.m_wMax, std::vector<double>{40});
	// 10*0.1 + 20*0.2 = 5, then 15*0.1 + 25*0.2 = 6.5; the second construction 40*0.5, 30*0.5
	ASSERT_EQ(a.m_wIntegral.size(), 2u);
	EXPECT_NEAR(a.m_wIntegral[0], 5, eps);
	EXPECT_NEAR(a.m_wIntegral[1], 6.5, eps);
	EXPECT_EQ(b.m_wIntegral, (std::vector<double>{20, 15}));
	EXPECT_EQ(f.m_cacheTimePoints, (std::vector<double>{3600, 7200}));
}


// Without moisture mass density the moisture vectors keep their start values and no integral is
// recorded, while the time points grow; the other profiles are kept as usual.
TEST_F(MonitoringTest, WithoutMoistureTheMoistureVectorsStay) {
	MonitoringSolverFramework & f = m_framework;
	m_info.m_idxMoistureMassDensity = VI::InvalidIndex;
	m_info.m_idxRelativeHumidity = VI::InvalidIndex;
	for (double t : {1.0, 2.0, 3.0})
		forcedRefresh(t);
	ASSERT_EQ(f.m_seriesLists.size(), 2u);
	for (const MonitoringSolverFramework::SeriesList & s : f.m_seriesLists) {
		const std::size_t n = s.m_x.size();
		EXPECT_EQ(s.m_w, std::vector<double>(n, 0));
		EXPECT_EQ(s.m_wMin, std::vector<double>(n, MAX));
		EXPECT_EQ(s.m_wMax, std::vector<double>(n, LOWEST));
		EXPECT_EQ(s.m_RHMax, std::vector<double>(n, LOWEST));
		EXPECT_TRUE(s.m_wIntegral.empty());
	}
	EXPECT_NEAR(f.m_seriesLists[1].m_T[0], 10, 1e-12);
	EXPECT_EQ(f.m_cacheTimePoints, (std::vector<double>{1, 2, 3}));

	// no constructions at all (a 2D grid): time points only
	MonitoringSolverFramework plain(nullptr);
	VI flat;
	flat.m_profileDirection = 2;
	plain.m_visualizationInformation = &flat;
	plain.m_lastRefreshTime = MonitoringSolverFramework::FORCED_REFRESH;
	plain.writeProgress(5, false);
	EXPECT_TRUE(plain.m_seriesLists.empty());
	EXPECT_EQ(plain.m_cacheTimePoints, std::vector<double>{5});
}


// An abort request makes the next call after a completed step throw, within 300 ms of the last
// refresh as well; a call at an output time leaves it to the end of that step (where the step's
// outputs are all handed over and the restart block can follow them). Cleared, the hook
// refreshes again.
TEST_F(MonitoringTest, AbortRequestThrowsAtTheNextStepEnd) {
	MonitoringSolverFramework & f = m_framework;
	forcedRefresh(10);
	f.setAbortSimulation(true);
	EXPECT_EQ(test::messageOf([&]() { f.writeProgress(20, true); }), "<no exception>");
	std::string where;
	EXPECT_EQ(test::exceptionText([&]() { f.writeProgress(20, false); }, &where), "Simulation aborted on user request.");
	EXPECT_EQ(where, "[MonitoringSolverFramework::writeProgress]");
	EXPECT_EQ(f.m_cacheTimePoints, std::vector<double>{10});
	f.setAbortSimulation(false);
	forcedRefresh(30);
	EXPECT_EQ(f.m_cacheTimePoints, (std::vector<double>{10, 30}));
}


// The forced refresh adds exactly one time point, also right after a refresh, and the next
// ordinary call is rate limited again.
TEST_F(MonitoringTest, ForcedRefreshAddsOneTimePoint) {
	MonitoringSolverFramework & f = m_framework;
	TestClock::advance(0.5);
	f.writeProgress(10, false);
	ASSERT_EQ(f.m_cacheTimePoints.size(), 1u);
	TestClock::advance(0.01);
	forcedRefresh(11);
	EXPECT_EQ(f.m_cacheTimePoints, (std::vector<double>{10, 11}));
	EXPECT_NE(f.m_lastRefreshTime, MonitoringSolverFramework::FORCED_REFRESH);
	f.writeProgress(12, false);
	EXPECT_EQ(f.m_cacheTimePoints.size(), 2u);
}


// The statistics text is exactly one metrics report. Another thread that writes messages all
// the while loses none of them to the capture, and none of its messages lands in the text.
TEST_F(MonitoringTest, StatisticsCaptureKeepsOtherThreadsOut) {
	MonitoringSolverFramework & f = m_framework;
	// one report as the metrics writer gives it
	std::string report;
	{
		test::MessageCapture capture;
		f.writeMetrics();
		for (const test::MessageCapture::Entry & e : capture.m_entries)
			report += e.text;
	}
	ASSERT_NE(report.find("Solver statistics"), std::string::npos);

	/*! Records the messages that reach the program's handler, from any thread. */
	struct Recorder : public KOR::MessageHandler {
		void msg(const std::string & text, KOR::msg_type_t, const char *, int) override {
			std::lock_guard<std::mutex> lock(m_mutex);
			m_texts.push_back(text);
		}
		std::mutex					m_mutex;
		std::vector<std::string>	m_texts;
	} recorder;
	KOR::MessageHandlerRegistry::instance().setMessageHandler(&recorder);

	std::atomic<bool> stop(false);
	std::atomic<int> written(0);
	std::thread other([&]() {
		while (!stop || written < 2000) {
			KOR::KOR_Message("other " + std::to_string(written.load()) + "\n", KOR::MSG_PROGRESS, "[other]", 1);
			++written;
		}
	});
	for (int i = 0; i < 200; ++i) {
		forcedRefresh(i);
		EXPECT_EQ(f.m_statisticsText, report);
	}
	stop = true;
	other.join();
	KOR::MessageHandlerRegistry::instance().setDefaultMsgHandler();

	ASSERT_EQ(recorder.m_texts.size(), static_cast<std::size_t>(written.load()));
	for (std::size_t i = 0; i < recorder.m_texts.size(); ++i)
		ASSERT_EQ(recorder.m_texts[i], "other " + std::to_string(i) + "\n");
}
