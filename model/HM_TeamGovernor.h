#ifndef HM_TeamGovernorH
#define HM_TeamGovernorH

#include <vector>

namespace HYGRION_MODEL {

/*! Chooses the size of the model's evaluation team from the measured times of its evaluations.

	The threads of a team meet at barriers in every evaluation. On idle processors every thread
	more shortens the evaluation; when another program shares a processor with one of the threads,
	the whole team waits at every barrier until the system gives that thread its processor back,
	and an evaluation can take a hundred times as long as on one thread. The governor therefore
	measures the time per element of the evaluations in windows (at least WINDOW_SECONDS and
	WINDOW_EVALUATIONS evaluations, or 2 * WINDOW_SECONDS), stays on the team size that was
	fastest, and now and then tries another size for one window: a thread less, a thread more or
	one thread alone (the reference that a team must beat). A size that is faster by at least
	GAIN_SMALLER (a smaller team) or GAIN_LARGER (a larger one) replaces the team at once, and
	the next try goes on in the same direction; a size that is not waits twice as long as before
	until it is tried again (FIRST_PROBE_INTERVAL up to LONGEST_PROBE_INTERVAL of evaluation
	time). A try ends early once it is ABORT times as slow as the team it stands in for and has
	lost a quarter of a window. When two of the team's own windows in a row are SLOWDOWN times as
	slow as its cost before them (the machine got busier) every size may be tried again at once;
	one such window alone is left out of the cost. The first evaluation
	after a change of size is not measured (the runtime starts or ends threads there), nor the
	first window of a run (its evaluations touch the model's memory for the first time).

	The clock is the evaluation time handed to record(), so that the choices follow the
	evaluations alone (and a test can feed them). Results of the model do not depend on the team
	size, so the size may change at any evaluation.
*/
class TeamGovernor {
public:
	/*! The largest team (at least 1): the thread count the user set, capped by the processors and
		the elements. A new limit starts anew with a team of that size.
	*/
	void setLimit(unsigned int limit);
	/*! The team size for the next evaluation when the largest team is 'limit': the governor's
		choice when 'limit' is its limit, else 'limit' itself (setLimit() follows).
	*/
	unsigned int teamSize(unsigned int limit) const { return limit == m_limit ? m_team : limit; }
	/*! The team size for the next evaluation. */
	unsigned int teamSize() const { return m_team; }
	/*! One evaluation on 'team' threads took 'seconds' of wall time for 'work' elements (> 0). A
		sample of a size other than teamSize() (or of no work) is only counted.
	*/
	void record(unsigned int team, double seconds, double work);
	/*! Evaluations recorded per team size (index: team size, 0 unused). */
	const std::vector<unsigned long long> & evaluations() const { return m_evaluations; }

	/*! With false the team stays at the limit (for measurements of a fixed team size). */
	bool									m_adaptive = true;

	/*! The shortest window, in seconds of evaluation time. */
	static constexpr double					WINDOW_SECONDS = 0.02;
	/*! The fewest evaluations of a window. */
	static constexpr unsigned int			WINDOW_EVALUATIONS = 3;
	/*! The evaluation time between two tries of a size that was not faster, at first and at most. */
	static constexpr double					FIRST_PROBE_INTERVAL = 0.25;
	static constexpr double					LONGEST_PROBE_INTERVAL = 2;
	/*! A size tried must be this much faster (relative) to replace the team: a larger and a smaller one. */
	static constexpr double					GAIN_LARGER = 0.05;
	static constexpr double					GAIN_SMALLER = 0.02;
	/*! A try ends early once its time per element is this many times the team's (and it has lost
		a quarter of a window, its first evaluation half a window).
	*/
	static constexpr double					ABORT = 2;
	/*! Two windows of the team in a row this many times as slow as before: every size is tried again. */
	static constexpr double					SLOWDOWN = 1.25;

private:
	/*! What a try stands for. */
	enum Direction {
		D_ONE,		///< one thread alone
		D_DOWN,		///< a thread less
		D_UP,		///< a thread more
		NUM_D
	};

	/*! The size that a try in direction d would take from the current team, 0 when none. */
	unsigned int candidate(int d) const;
	/*! Starts a try when one is due, beginning with m_nextDirection. */
	void startProbe();
	/*! Ends the window: the try or the team's own window. */
	void endWindow(bool aborted);
	/*! Moves to 'size'; its first evaluation is not measured. */
	void moveTo(unsigned int size);

	unsigned int							m_limit = 1;
	/*! The size of the next evaluation (the try's during a try). */
	unsigned int							m_team = 1;
	/*! The size the team goes back to after a try. */
	unsigned int							m_home = 1;
	/*! The direction of the running try, NUM_D when none. */
	int										m_probe = NUM_D;
	/*! The direction tried first at the next try. */
	int										m_nextDirection = D_ONE;
	/*! Sum of the evaluation times recorded (the governor's clock). */
	double									m_clock = 0;
	/*! The next evaluation is the first one after a change of size. */
	bool									m_warmUp = false;
	/*! The next window is the first one on the limit: it is not measured. */
	bool									m_firstWindow = false;
	/*! The team's windows in a row SLOWDOWN times as slow as its cost (which they leave as it was). */
	unsigned int							m_slowWindows = 0;
	double									m_windowSeconds = 0;
	double									m_windowWork = 0;
	unsigned int							m_windowCount = 0;
	/*! Per size: the time per element of its last window (the team's: the mean over its windows;
		0: none).
	*/
	std::vector<double>						m_cost;
	/*! Per size: the clock from which it may be tried, and the wait after its next failed try. */
	std::vector<double>						m_nextTry;
	std::vector<double>						m_interval;
	std::vector<unsigned long long>			m_evaluations;
};

} // namespace HYGRION_MODEL

#endif // HM_TeamGovernorH
