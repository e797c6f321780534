/*
 * Measures intervals per table index: TimerStart() stores a clock reading, and TimerStop() on the
 * same index subtracts it and adds the result to that index's sum. Both take the time from now(),
 * which prefers a clock installed with TimerSetClock(). Raw readings stay in microseconds, while
 * durations and sums are kept in seconds. Loads and stores are relaxed, so a reader gets whole
 * values but no guarantee that several fields belong to the same interval.
 */
#include "sundials_timer.h"

#include <atomic>
#include <chrono>
#include <cstdio>

namespace {

/*! One timer; every field atomic, so that concurrent readers see whole values. */
struct Timer {
	std::atomic<long long>	m_start{0};
	std::atomic<long long>	m_stop{0};
	std::atomic<double>		m_difference{0};
	std::atomic<double>		m_sum{0};
};

Timer timers[TIMER_COUNT];

std::atomic<TimerClockFunction> clockFunction{nullptr};

long long now() {
	// Loaded once into a local, so the null check and the call use the same pointer even if
	// TimerSetClock() changes it in between.
	TimerClockFunction clock = clockFunction.load(std::memory_order_relaxed);
	if (clock != nullptr)
		return clock();
	return std::chrono::duration_cast<std::chrono::microseconds>(
		std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool valid(int index) {
	return index >= 0 && index < TIMER_COUNT;
}

} // namespace


extern "C" {

void TimerStart(int index) {
	if (!valid(index))
		return;
	timers[index].m_start.store(now(), std::memory_order_relaxed);
	// TimerValue() therefore gives 0 while an interval is running; the sum keeps its earlier
	// total.
	timers[index].m_difference.store(0, std::memory_order_relaxed);
}


void TimerStop(int index) {
	if (!valid(index))
		return;
	Timer & timer = timers[index];
	const long long stop = now();
	timer.m_stop.store(stop, std::memory_order_relaxed);
	// Needs a preceding TimerStart(): a start of 2000000 and a stop of 2250000 give 0.25 s. The
	// start time is kept, so a second stop would add the time since that same start again.
	const double difference = static_cast<double>(stop - timer.m_start.load(std::memory_order_relaxed)) / 1000000.0;
	timer.m_difference.store(difference, std::memory_order_relaxed);
	// only one thread writes the table, so load and store need not be one atomic operation
	timer.m_sum.store(timer.m_sum.load(std::memory_order_relaxed) + difference, std::memory_order_relaxed);
}


double TimerValue(int index) {
	return valid(index) ? timers[index].m_difference.load(std::memory_order_relaxed) : 0;
}


double TimerSum(int index) {
	return valid(index) ? timers[index].m_sum.load(std::memory_order_relaxed) : 0;
}


void TimerSumReset(int index) {
	// Start time is untouched: an interval running during the reset is later added in full,
	// including its part before the reset.
	if (valid(index))
		timers[index].m_sum.store(0, std::memory_order_relaxed);
}


void TimerSumResetAll(void) {
	for (int i = 0; i < TIMER_COUNT; ++i)
		TimerSumReset(i);
}


void PrintTimings(void) {
	std::printf("Integrator timings\n");
	// The literal indices must match TimerIndex. Intervals of different timers can overlap, so the
	// printed sums need not add up to a total run time.
	std::printf("  Function evaluations called from integrator  : FEVAL                     = %g s\n", TimerSum(0));
	std::printf("  Linear system setup                          : LS_SETUP                  = %g s\n", TimerSum(1));
	std::printf("  Linear system solve                          : LS_SOLVE                  = %g s\n", TimerSum(2));
	std::printf("\n");
	std::printf("Direct LES solver timings\n");
	std::printf("  Composition of Jacobian matrix df/dy (DQ)    : JACOBIAN_GENERATION       = %g s\n", TimerSum(3));
	std::printf("  Factorization of system Jacobian M           : JACOBIAN_FACTORIZATION    = %g s\n", TimerSum(4));
	std::printf("  Function evaluations for Jacobian generation : FEVAL_JACOBIAN_GENERATION = %g s\n", TimerSum(5));
	std::printf("\n");
	std::printf("Iterative LES solver timings\n");
	std::printf("  Matrix-vector multiplications                : ATIMES                    = %g s\n", TimerSum(6));
	std::printf("  Function evaluations during iterative solve  : FEVAL_LS_SOLVE            = %g s\n", TimerSum(7));
	std::printf("\n");
	std::printf("Preconditioner timings\n");
	std::printf("  Preconditioner setup/generation              : PRE_SETUP                 = %g s\n", TimerSum(8));
	std::printf("  Function evaluations during setup            : FEVAL_PRE_SETUP           = %g s\n", TimerSum(9));
	std::printf("  Preconditioner solves                        : PRE_SOLVE                 = %g s\n", TimerSum(10));
	std::fflush(stdout);
}


void TimerSetClock(TimerClockFunction clock) {
	// Start and stop must read the same clock, since their difference means nothing across two
	// time origins.
	clockFunction.store(clock, std::memory_order_relaxed);
}

} // extern "C"
