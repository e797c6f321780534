#ifndef KOR_StopWatchH
#define KOR_StopWatchH

#include <memory>
#include <string>

namespace KOR {

class StopWatchImpl;

/*! A wall-clock stop watch measuring milliseconds, with a periodic "interval completed"
	signal for work that should happen every so many seconds.

	The watch runs from construction or start() until stop(). Copies run independently
	from the same start time.

	\code
	KOR::StopWatch w;
	w.setIntervalLength(1);
	while (working()) {
		if (w.intervalCompleted())
			reportProgress();
	}
	KOR_Message("Done in " + w.diff_str() + "\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	\endcode
*/
class StopWatch {
public:
	/*! A function returning the wall-clock time in seconds. */
	typedef double (*clock_function_t)();

	/*! Starts the watch with an interval length of 15 s. */
	StopWatch();
	StopWatch(const StopWatch & other);
	StopWatch & operator=(const StopWatch & other);
	~StopWatch();

	/*! Restarts the watch and resets the interval mark. */
	void start();
	/*! Stops the watch (again, when stopped) and returns the elapsed milliseconds. */
	double stop();
	/*! Elapsed milliseconds from the start to the stop, or to now while the watch runs. */
	double difference() const;
	/*! Sets the length of the reporting interval in seconds. */
	void setIntervalLength(double seconds) { m_intervalLength = seconds; }
	/*! True when the elapsed time lies beyond the end of the current interval; the interval
		mark then moves on by one interval length. After a long pause successive calls return
		true until the mark has caught up.
	*/
	bool intervalCompleted();
	/*! The elapsed time with a unit chosen by size: "999 ms", "1.500 s", "2.500000 min",
		"1.250000 h".
	*/
	std::string diff_str() const;
	/*! As diff_str(), with 3 decimals for every unit but ms, the number right-aligned so that
		the whole text is 'width' characters long when the number fits ("   1.500 s").
	*/
	std::string diff_str(unsigned long width) const;

	/*! Replaces the wall clock (OpenMP's omp_get_wtime) of all stop watches by 'clock';
		a null pointer restores the wall clock. Lets tests work with exact times; not meant
		for use while watches run in other threads.
	*/
	static void setClock(clock_function_t clock);

	/*! Length of the reporting interval in seconds. */
	double							m_intervalLength;
	/*! Elapsed seconds at which the current interval began. */
	double							m_intervalStart;

private:
	std::unique_ptr<StopWatchImpl>	m_impl;
};

} // namespace KOR

#endif // KOR_StopWatchH
