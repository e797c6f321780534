/*
 * Checks the progress messages of RESFILE::TextNotificationHandler: the turning spinner, the
 * percentage with its bar, the 50 ms limit and the quiet mode. Time comes from g_now, which the
 * fixture installs as the KOR::StopWatch clock before the test body creates its handler, so the
 * tests step time by hand instead of sleeping. Sent messages collect in m_messages; take() returns
 * their texts and empties the list, so the next check sees newer messages only.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include <KOR_StopWatch.h>

#include <RESFILE_TextNotificationHandler.h>

#include "TestMessageCapture.h"

namespace {

/*! Seconds shown by the test clock. */
double g_now = 0;

double testClock() {
	return g_now;
}

class TextNotificationHandlerTest : public ::testing::Test {
protected:
	void SetUp() override {
		// g_now outlives a single test, so it is set back here to keep the tests independent of
		// their order.
		g_now = 100;
		KOR::StopWatch::setClock(&testClock);
	}
	void TearDown() override {
		KOR::StopWatch::setClock(nullptr);
	}

	/*! The texts received so far; the list is emptied. */
	std::vector<std::string> take() {
		std::vector<std::string> texts;
		for (const test::MessageCapture::Entry & e : m_messages.m_entries)
			texts.push_back(e.text);
		m_messages.m_entries.clear();
		return texts;
	}

	test::MessageCapture	m_messages;
};

typedef std::vector<std::string> Texts;

// Both counts must not be negative: std::string takes an unsigned length, so -1 would become a
// huge one.
std::string bar(int hashes, int blanks) {
	return "[" + std::string(hashes, '#') + std::string(blanks, ' ') + "]";
}

} // namespace


TEST_F(TextNotificationHandlerTest, SpinnerTurns) {
	RESFILE::TextNotificationHandler h;
	for (int i = 0; i < 5; ++i)
		h.notify();
	EXPECT_EQ(take(), (Texts{"\r-", "\r\\", "\r|", "\r/", "\r-"}));
	// the three-argument form shows the spinner too, with the prefix
	h.m_prefix = "Reading ";
	// The spinner goes on from the five calls above: after "-" comes "\". Neither the fraction nor
	// the text appears in the output.
	h.notify(0.5, "text");
	EXPECT_EQ(take(), Texts{"\rReading \\"});
}

TEST_F(TextNotificationHandlerTest, PercentageAndBar) {
	RESFILE::TextNotificationHandler h;
	g_now += 0.060;
	h.notify(0.5);
	ASSERT_EQ(m_messages.m_entries.size(), 1u);
	EXPECT_EQ(m_messages.m_entries[0].text, "\r 50% " + bar(35, 35));
	EXPECT_EQ(m_messages.m_entries[0].type, KOR::MSG_CONT);
	EXPECT_EQ(m_messages.m_entries[0].functionId, "[TextNotificationHandler::notify]");
	EXPECT_EQ(m_messages.m_entries[0].level, 1);
	take();

	// within 50 ms of the last output nothing is sent; the spinner has no such limit
	g_now += 0.049;
	h.notify(0.6);
	EXPECT_TRUE(take().empty());
	h.notify();
	EXPECT_EQ(take(), Texts{"\r-"});

	struct Case { double fraction; std::string prefix; std::string text; };
	const Case cases[] = {
		{ 1.0,   "",  "\r100% " + bar(70, 0) },
		{ 0.0,   "",  "\r  0% " + bar(0, 70) },
		{ 0.999, "",  "\r 99% " + bar(69, 1) },					// truncated: 99.9 %, 69.93 characters
		{ 0.29,  "",  "\r 28% " + bar(20, 50) },				// 0.29 * 100 is 28.999...
		{ 1.7,   "",  "\r100% " + bar(70, 0) },					// clamped
		{ -0.5,  "",  "\r  0% " + bar(0, 70) },
		{ std::numeric_limits<double>::quiet_NaN(), "", "\r  0% " + bar(0, 70) },
		{ 0.5,   std::string(60, 'p'), "\r" + std::string(60, 'p') + " 50% " + bar(5, 5) },
		{ 0.5,   std::string(69, 'p'), "\r" + std::string(69, 'p') + " 50% " + bar(0, 1) },
		{ 0.5,   std::string(70, 'p'), "\r" + std::string(70, 'p') + " 50% " },	// no bar
		{ 0.5,   std::string(90, 'p'), "\r" + std::string(90, 'p') + " 50% " },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.fraction);
		// 51 ms passes the limit even if the previous case has just sent its output.
		g_now += 0.051;
		// Prefix and bar share 70 characters: 60 of prefix leave 10 (5 and 5 at 0.5), 69 leave 1,
		// and half of that truncates to no hash.
		h.m_prefix = c.prefix;
		h.notify(c.fraction);
		EXPECT_EQ(take(), Texts{c.text});
	}
}

TEST_F(TextNotificationHandlerTest, QuietSendsNothing) {
	RESFILE::TextNotificationHandler h;
	h.m_quiet = true;
	// A full second rules out the 50 ms limit as the cause of the silence.
	g_now += 1;
	h.notify(0.5);
	h.notify();
	h.notify(0.5, "x");
	EXPECT_TRUE(take().empty());
	// Quiet calls must not advance the spinner either, so the first visible character below is
	// again "-".
	EXPECT_EQ(h.m_counter, 0);
	h.m_quiet = false;
	h.notify();
	EXPECT_EQ(take(), Texts{"\r-"});
}
