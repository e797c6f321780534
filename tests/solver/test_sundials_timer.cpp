#include <gtest/gtest.h>

#include <sundials_timer.h>

#include "SolverTestModels.h"

namespace {

class TimerTest : public testing::Test {
protected:
	void SetUp() override { TimerSumResetAll(); }
	void TearDown() override { TimerSumResetAll(); }

	/*! Moves the test clock to 'us' microseconds. */
	static void at(long long us) { test::TestClocks::s_microseconds = us; }

	test::TestClocks m_clocks;
};

} // namespace


TEST_F(TimerTest, AccumulatesWholeMicroseconds) {
	at(1000000);
	TimerStart(TIMER_FEVAL);
	at(1250001);
	TimerStop(TIMER_FEVAL);
	EXPECT_DOUBLE_EQ(TimerValue(TIMER_FEVAL), 0.250001);
	at(2000000);
	TimerStart(TIMER_FEVAL);
	EXPECT_EQ(TimerValue(TIMER_FEVAL), 0);	// a start clears the last duration
	at(2500000);
	TimerStop(TIMER_FEVAL);
	EXPECT_DOUBLE_EQ(TimerValue(TIMER_FEVAL), 0.5);
	EXPECT_DOUBLE_EQ(TimerSum(TIMER_FEVAL), 0.750001);
	EXPECT_EQ(TimerSum(TIMER_LS_SETUP), 0);	// the other timers are untouched
}


TEST_F(TimerTest, SecondStartReplacesTheFirstAndSecondStopAddsAgain) {
	at(0);
	TimerStart(TIMER_OUTPUT_WRITING);
	at(3000000);
	TimerStart(TIMER_OUTPUT_WRITING);
	at(4000000);
	TimerStop(TIMER_OUTPUT_WRITING);
	EXPECT_DOUBLE_EQ(TimerSum(TIMER_OUTPUT_WRITING), 1);	// from the second start only
	at(6000000);
	TimerStop(TIMER_OUTPUT_WRITING);
	EXPECT_DOUBLE_EQ(TimerSum(TIMER_OUTPUT_WRITING), 1 + 3);	// since the same start again
}


TEST_F(TimerTest, ResetsAndIndicesOutsideTheTable) {
	at(0);
	TimerStart(24);
	TimerStart(3);
	at(2000000);
	TimerStop(24);
	TimerStop(3);
	TimerSumReset(3);
	EXPECT_EQ(TimerSum(3), 0);
	EXPECT_DOUBLE_EQ(TimerSum(24), 2);
	TimerSumResetAll();
	EXPECT_EQ(TimerSum(24), 0);

	// ignored, nothing is written outside the table
	for (int index : {-1, 25, 1000}) {
		TimerStart(index);
		TimerStop(index);
		TimerSumReset(index);
		EXPECT_EQ(TimerSum(index), 0);
		EXPECT_EQ(TimerValue(index), 0);
	}
	EXPECT_EQ(TimerSum(TIMER_FEVAL_PRE_SETUP), 0);
}
