#ifndef sundials_timerH
#define sundials_timerH

/*! \file sundials_timer.h
	Profiling timers: one process-wide table of 25 accumulating wall-clock timers (indices
	0 to 24). Integrators, linear equation solvers and the solver framework wrap their
	numerical work in TimerStart()/TimerStop() pairs and report the sums in their run metrics.

	Callers start and stop timers only on OpenMP thread 0. The table itself is made of atomic
	values, so that reading the sums from another thread (a progress display) is safe.
	The clock is monotonic and counts whole microseconds. Indices outside 0 to 24 are ignored
	(TimerValue() and TimerSum() return 0 for them).

	Plain functions with C linkage, so that C kernels can call them too.
*/

#ifdef __cplusplus
extern "C" {
#endif

/*! Number of timers in the table. */
#define TIMER_COUNT 25

/*! Timer indices in use; 11 to 18 and 21 to 24 are free. */
enum TimerIndex {
	/*! Right-hand-side evaluations called by an integrator's step. */
	TIMER_FEVAL						= 0,
	/*! Linear-solver setup of the Newton iteration. */
	TIMER_LS_SETUP					= 1,
	/*! Linear-solver solve of the Newton iteration. */
	TIMER_LS_SOLVE					= 2,
	/*! Composition of the Jacobian matrix. */
	TIMER_JACOBIAN_GENERATION		= 3,
	/*! Factorisation of the iteration matrix. */
	TIMER_JACOBIAN_FACTORIZATION	= 4,
	/*! Right-hand-side evaluations of difference-quotient Jacobians. */
	TIMER_FEVAL_JACOBIAN_GENERATION	= 5,
	/*! Operator products inside Krylov iterations. */
	TIMER_ATIMES					= 6,
	/*! Right-hand-side evaluations of Jacobian-times-vector products. */
	TIMER_FEVAL_LS_SOLVE			= 7,
	/*! Preconditioner setup. */
	TIMER_PRE_SETUP					= 8,
	/*! Right-hand-side evaluations of the preconditioner setup (never started). */
	TIMER_FEVAL_PRE_SETUP			= 9,
	/*! Preconditioner solves. */
	TIMER_PRE_SOLVE					= 10,
	/*! The framework's output caching at output times. */
	TIMER_OUTPUT_WRITING			= 19,
	/*! The model's step-completed hook. */
	TIMER_STEP_COMPLETED			= 20
};

/*! A clock returning microseconds (for tests). */
typedef long long (*TimerClockFunction)(void);

/*! Start time := now; last duration := 0. Starting a running timer replaces its start time. */
void TimerStart(int index);
/*! Stop time := now; last duration := stop - start in seconds (whole microseconds);
	sum += last duration.
*/
void TimerStop(int index);
/*! The duration of the last measured interval in seconds. */
double TimerValue(int index);
/*! The accumulated seconds. */
double TimerSum(int index);
/*! Sum := 0. */
void TimerSumReset(int index);
/*! Resets the sums of all 25 timers (what the integrators do in their initialisation). */
void TimerSumResetAll(void);
/*! Prints the sums of timers 0 to 10 to standard output. */
void PrintTimings(void);
/*! Replaces the monotonic clock by 'clock' (microseconds); a null pointer restores it.
	Lets tests work with exact times; not meant for use while timers run.
*/
void TimerSetClock(TimerClockFunction clock);

#ifdef __cplusplus
}
#endif

#endif // sundials_timerH
