#include <gtest/gtest.h>

#include <string>

#include <KOR_StopWatch.h>

namespace {

/*! Runs the stop watches on a clock that only moves when the test moves it. */
class StopWatchTest : public testing::Test {
protected:
	void SetUp() override {
		s_now = 100;
		KOR::StopWatch::setClock(&StopWatchTest::clock);
	}
	void TearDown() override {
		KOR::StopWatch::setClock(nullptr);
	}

	static double clock() { return s_now; }

	/*! Wall-clock time in seconds as the watches read it. */
	static double s_now;
};

double StopWatchTest::s_now = 0;

} // namespace


TEST_F(StopWatchTest, MeasuresMilliseconds) {
	KOR::StopWatch w;
	EXPECT_EQ(w.difference(), 0);
	s_now = 100.5;
	EXPECT_EQ(w.difference(), 500);
	s_now = 102;
	EXPECT_EQ(w.stop(), 2000);
	s_now = 110;
	EXPECT_EQ(w.difference(), 2000);	// stopped
	EXPECT_EQ(w.stop(), 10000);			// a second stop moves the stop time
	w.start();
	s_now = 110.25;
	EXPECT_EQ(w.difference(), 250);
}

TEST_F(StopWatchTest, StopAtClockZero) {
	// a stop at clock reading 0 still stops the watch
	s_now = -5;
	KOR::StopWatch w;
	s_now = 0;
	EXPECT_EQ(w.stop(), 5000);
	s_now = 3;
	EXPECT_EQ(w.difference(), 5000);
}

TEST_F(StopWatchTest, IntervalCompleted) {
	KOR::StopWatch w;
	EXPECT_EQ(w.m_intervalLength, 15);
	EXPECT_EQ(w.m_intervalStart, 0);
	s_now = 115;				// exactly 15 s: not beyond the interval
	EXPECT_FALSE(w.intervalCompleted());
	s_now = 115.5;
	EXPECT_TRUE(w.intervalCompleted());
	EXPECT_FALSE(w.intervalCompleted());
	EXPECT_EQ(w.m_intervalStart, 15);
	s_now = 130;
	EXPECT_FALSE(w.intervalCompleted());
	s_now = 130.5;
	EXPECT_TRUE(w.intervalCompleted());

	// after a pause the mark catches up one interval per call
	w.start();
	EXPECT_EQ(w.m_intervalStart, 0);
	w.setIntervalLength(5);
	s_now += 12;
	EXPECT_TRUE(w.intervalCompleted());
	EXPECT_TRUE(w.intervalCompleted());
	EXPECT_FALSE(w.intervalCompleted());
	EXPECT_EQ(w.m_intervalStart, 10);

	// a stopped watch produces no new interval once the mark has passed its stop time
	w.stop();
	s_now += 100;
	EXPECT_FALSE(w.intervalCompleted());
}

TEST_F(StopWatchTest, DiffStr) {
	struct Case {
		double			seconds;	// elapsed
		const char *	text;
		unsigned long	width;
		const char *	textWidth;
	};
	const Case cases[] = {
		{0,			"0 ms",			5,	" 0 ms"},
		{0.042,		"42 ms",		8,	"   42 ms"},
		{0.042,		"42 ms",		1,	"42 ms"},
		{0.042,		"42 ms",		3,	"42 ms"},
		{0.042,		"42 ms",		4,	"42 ms"},
		{0.9999,	"999 ms",		6,	"999 ms"},
		{1,			"1.000 s",		10,	"   1.000 s"},
		{1.5,		"1.500 s",		10,	"   1.500 s"},
		{59.5,		"59.500 s",		2,	"59.500 s"},
		{60,		"1.000000 min",	10,	" 1.000 min"},
		{60,		"1.000000 min",	9,	"1.000 min"},
		{90,		"1.500000 min",	12,	"   1.500 min"},
		{150,		"2.500000 min",	0,	"2.500 min"},
		{3600,		"1.000000 h",	8,	" 1.000 h"},
		{4500,		"1.250000 h",	8,	" 1.250 h"},
		{5400,		"1.500000 h",	10,	"   1.500 h"},
	};
	for (const Case & c : cases) {
		s_now = 0;
		KOR::StopWatch w;
		s_now = c.seconds;
		EXPECT_EQ(w.diff_str(), c.text) << c.seconds;
		EXPECT_EQ(w.diff_str(c.width), c.textWidth) << c.seconds << " width " << c.width;
	}
}

TEST_F(StopWatchTest, CopiesRunIndependently) {
	KOR::StopWatch w;
	w.setIntervalLength(2);
	s_now = 101;
	KOR::StopWatch copy(w);
	EXPECT_EQ(copy.m_intervalLength, 2);
	s_now = 103;
	EXPECT_EQ(copy.stop(), 3000);		// same start time as the original
	s_now = 104;
	EXPECT_EQ(w.difference(), 4000);	// the original still runs
	EXPECT_EQ(copy.difference(), 3000);

	KOR::StopWatch assigned;			// started at 104
	assigned = copy;
	EXPECT_EQ(assigned.m_intervalLength, 2);
	s_now = 110;
	EXPECT_EQ(assigned.difference(), 3000);	// stopped, like the watch it was assigned from
	assigned.start();
	s_now = 111;
	EXPECT_EQ(assigned.difference(), 1000);
	EXPECT_EQ(copy.difference(), 3000);
	const KOR::StopWatch & same = assigned;
	assigned = same;	// assigned to itself
	EXPECT_EQ(assigned.difference(), 1000);
}

TEST(StopWatch, WallClock) {
	// with the real clock only the direction of time is certain
	KOR::StopWatch w;
	const double d1 = w.difference();
	const double d2 = w.difference();
	EXPECT_GE(d1, 0);
	EXPECT_GE(d2, d1);
	const double stopped = w.stop();
	EXPECT_GE(stopped, d2);
	EXPECT_EQ(w.difference(), stopped);
	EXPECT_FALSE(w.diff_str().empty());
}
