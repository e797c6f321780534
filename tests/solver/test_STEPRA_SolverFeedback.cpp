#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <STEPRA_SolverFeedback.h>

#include "SolverTestModels.h"
#include "TestMessageCapture.h"

namespace {

const std::string HEAD = "Simtime     Simdate           Realtime    MeanSpeed    CurrentSpeed ETC\n";

class SolverFeedbackTest : public testing::Test {
protected:
	void SetUp() override {
		m_messages.setConsoleVerbosityLevel(1);
		m_feedback.setup(&m_progress, 0, 36000, "project.h6p", 0, 0, &m_model);
	}

	/*! Moves the wall clock to 'seconds' after setup. */
	static void at(double seconds) { test::TestClocks::s_seconds = 1000 + seconds; }

	/*! The texts written by the feedback. */
	std::vector<std::string> lines() const {
		std::vector<std::string> texts;
		for (const test::MessageCapture::Entry & e : m_messages.m_entries)
			texts.push_back(e.text);
		return texts;
	}

	test::MessageCapture	m_messages;
	test::TestClocks		m_clocks;
	test::DecayModel		m_model;
	std::ostringstream		m_progress;
	STEPRA::SolverFeedback	m_feedback;
};

} // namespace


// At 10 s real time the run reached 3600 s: mean speed 360 s/s; a single history entry gives
// no current speed and no ETC. At 20 s, 7200 s: current speed over the 10 s since the first
// entry 360 s/s, ETC (36000 - 7200)/360 = 80 s.
TEST_F(SolverFeedbackTest, LinesAndProgressFile) {
	at(10);
	m_feedback.writeFeedback(3600, false);
	at(20);
	m_feedback.writeFeedback(7200, false);
	const std::string date1 = m_model.simTime2DateTimeString(3600);
	const std::string date2 = m_model.simTime2DateTimeString(7200);
	EXPECT_EQ(lines(), (std::vector<std::string>{
		HEAD + " 1.000 h    " + date1 + " 10.000 s     6.000 min/s      0 ms/s  ---\n",
		" 2.000 h    " + date2 + " 20.000 s     6.000 min/s  6.000 min/s  1.333 min\n"}));
	EXPECT_EQ(m_messages.m_entries[0].functionId, "[SolverFeedback::writeFeedback]");
	EXPECT_EQ(m_messages.m_entries[0].level, 1);
	EXPECT_DOUBLE_EQ(m_feedback.m_etc, 80);

	// head, then t (14 digits), real time (7) and percentage (5), each in 15 characters
	EXPECT_EQ(m_progress.str(),
			  "   Simtime [s] \t   Realtime [s]\t Percentage [%]\n"
			  "           3600\t             10\t             10\n"
			  "           7200\t             20\t             20\n");
}


TEST_F(SolverFeedbackTest, HeadAndTitleLines) {
	for (int i = 1; i <= 82; ++i) {
		at(i);
		m_feedback.writeFeedback(100.0 * i, false);
	}
	const std::vector<std::string> texts = lines();
	ASSERT_EQ(texts.size(), 82u);
	for (int i = 1; i <= 82; ++i) {
		const std::string & text = texts[i - 1];
		const bool head = text.compare(0, HEAD.size(), HEAD) == 0;
		const bool title = text.compare(0, 12, "project.h6p\n") == 0;
		EXPECT_EQ(head, i == 1 || i == 41 || i == 81) << "line " << i;
		EXPECT_EQ(title, i == 21 || i == 61) << "line " << i;
	}
}


TEST_F(SolverFeedbackTest, LinesAreDueHalfASecondApartUnlessVerbose) {
	at(0.4);
	m_feedback.writeFeedback(100, false);
	at(0.8);
	m_feedback.writeFeedback(200, false);
	at(0.9);
	m_feedback.writeFeedback(300, false);
	EXPECT_EQ(lines().size(), 1u);					// only the call at 0.8 s
	EXPECT_EQ(m_feedback.m_history.size(), 3u);		// every call is recorded
	EXPECT_EQ(m_feedback.m_lastSimTime, 300);

	m_messages.setConsoleVerbosityLevel(2);
	m_feedback.writeFeedback(400, false);
	EXPECT_EQ(lines().size(), 2u);
}


TEST_F(SolverFeedbackTest, IntermediateLinesAndTheStartTime) {
	at(14);
	m_feedback.writeFeedbackFromF(100);
	EXPECT_TRUE(lines().empty());
	at(15);
	m_feedback.writeFeedbackFromF(200);
	ASSERT_EQ(lines().size(), 1u);
	EXPECT_EQ(lines()[0].substr(lines()[0].size() - 3), " *\n");
	at(29);
	m_feedback.writeFeedbackFromF(300);		// the next one 15 s after the printed line
	EXPECT_EQ(lines().size(), 1u);
	at(30);
	m_feedback.writeFeedbackFromF(400);
	EXPECT_EQ(lines().size(), 2u);
	EXPECT_EQ(m_feedback.m_nextIntermediateReport, 45);

	// a line at the start time: printed, no row
	at(31);
	m_feedback.writeFeedback(0, false);
	EXPECT_EQ(lines().size(), 3u);
	EXPECT_EQ(m_progress.str(), "   Simtime [s] \t   Realtime [s]\t Percentage [%]\n");
}


// The window of the current speed: 5 s above a mean of 1 d/s, 60 s above 2 h/s, else 600 s.
TEST_F(SolverFeedbackTest, CurrentSpeedWindow) {
	at(10);
	m_feedback.m_tEnd = 1e8;
	m_feedback.writeFeedback(1e6, false);
	at(20);
	m_feedback.writeFeedback(2e6, false);
	at(21);
	m_feedback.writeFeedback(3e6, false);
	// mean 3e6/21 > 86400: window 5 s, the newest entry at least 5 s back is the one at 10 s
	EXPECT_DOUBLE_EQ(m_feedback.m_etc, (1e8 - 3e6) / (2e6 / 11));

	at(22);
	m_feedback.writeFeedback(3e6, false);
	at(30);
	m_feedback.writeFeedback(3e6 + 1e-5, false);
	// window 5 s again: the entry at 22 s; 1e-5 s in 8 s is below 1e-5 s/s
	EXPECT_EQ(m_feedback.m_etc, -1);
	EXPECT_EQ(lines().back().substr(lines().back().size() - 4), "---\n");
}


namespace {

/*! The estimate to completion from the history as the current speed defines it: the newest entry
	at least 'window' before the newest one (searched backwards), else the oldest.
*/
double expectedEtc(const STEPRA::SolverFeedback & f, double window) {
	const std::vector<std::pair<double, double> > & h = f.m_history;
	std::size_t ref = 0;
	for (std::size_t i = h.size(); i-- > 0;) {
		if (h.back().first - h[i].first >= window) {
			ref = i;
			break;
		}
	}
	const double dReal = h.back().first - h[ref].first;
	if (dReal == 0)
		return -1;
	const double speed = (h.back().second - h[ref].second) / dReal;
	return speed >= 1e-5 ? (f.m_tEnd - h.back().second) / speed : -1;
}

} // namespace


// Thousands of calls whose mean speed moves through all three windows (600 s, then 60 s, then
// 5 s, and back to 60 s), most of them printing nothing: the current speed and the estimate are
// those of the reference entry of the window in use, also when the window changes; then real
// times that go backwards once.
TEST_F(SolverFeedbackTest, WindowReferenceOverLongHistories) {
	m_feedback.m_tEnd = 1e12;
	double real = 0;
	double t = 0;
	// (calls, real seconds per call, simulated seconds per call): mean speeds of about 1 h/s,
	// then above 2 h/s, above 1 d/s, and below 1 d/s again
	const struct { int calls; double dReal; double dSim; } PHASES[] = {
		{ 1000, 0.3, 1000 }, { 3000, 0.01, 1000 }, { 5000, 0.0001, 6000 }, { 4000, 0.5, 10 }
	};
	int checked = 0;
	std::map<double, int> windows;
	for (const auto & phase : PHASES) {
		for (int i = 0; i < phase.calls; ++i) {
			real += phase.dReal;
			t += phase.dSim;
			at(real);
			m_feedback.writeFeedback(t, false);
			const double mean = t / real;
			const double window = mean > 86400 ? 5 : (mean > 7200 ? 60 : 600);
			ASSERT_EQ(m_feedback.m_etc, expectedEtc(m_feedback, window)) << "call " << checked;
			++checked;
			++windows[window];
		}
	}
	ASSERT_EQ(windows.size(), 3u);
	EXPECT_GT(windows[5], 1000);
	EXPECT_GT(windows[60], 1000);
	EXPECT_GT(windows[600], 1000);
	// the real time goes back (a clock set back): the search still finds the newest entry at
	// least a window before the newest one
	// (mean speeds of about 5 h/s: the 60 s window)
	at(real - 100);
	m_feedback.writeFeedback(t + 10, false);
	EXPECT_EQ(m_feedback.m_etc, expectedEtc(m_feedback, 60));
	at(real + 50);
	m_feedback.writeFeedback(t + 20, false);
	EXPECT_EQ(m_feedback.m_etc, expectedEtc(m_feedback, 60));
	EXPECT_NE(m_feedback.m_etc, -1);
	EXPECT_EQ(m_feedback.m_history.size(), 13002u);
}
