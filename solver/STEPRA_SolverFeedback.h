#ifndef STEPRA_SolverFeedbackH
#define STEPRA_SolverFeedbackH

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <KOR_StopWatch.h>

namespace STEPRA {

class ModelInterface;

/*! Tells the user how far a simulation has come: progress lines on the console (through the
	message handler), one row per progress line in a tab-separated progress file, and an
	estimate of the real time still needed.

	The owner calls setup() before the first use, writeFeedback() at every output time and
	writeFeedbackFromF() from model evaluations, so that long steps without outputs still show
	intermediate progress (at most every 15 s of wall time). Not thread-safe.
*/
class SolverFeedback {
public:
	/*! Head of the console table. */
	static const char * const CONSOLE_HEAD;

	/*! Stores the arguments, writes the head of the progress file when a stream is given and
		starts the stop watch. realTimeOffset: real seconds already spent (added to the stop
		watch); simTimeStart: simulation time from which the mean speed is measured.
		The model (not owned; may be null) gives the date texts.
	*/
	void setup(std::ostream * progressStream, double t0, double tEnd, const std::string & titleLine,
			   double realTimeOffset, double simTimeStart, ModelInterface * model);
	/*! Records the state of the run at simulation time t and writes a progress line when due
		(at least 0.5 s real time after the last one, or always when the console verbosity
		level is above 1); 'intermediate' marks a line written during a step (" *").
	*/
	void writeFeedback(double t, bool intermediate);
	/*! Writes an intermediate line when the next intermediate report is due; otherwise costs
		one stop-watch reading.
	*/
	void writeFeedbackFromF(double t);

	/*! Written as a separate line every 40 progress lines. */
	std::string			m_titleLine;
	/*! Start time of the simulation in s. */
	double				m_t0 = 0;
	/*! End time of the simulation in s. */
	double				m_tEnd = 0;
	/*! Progress file; may be null; not owned. */
	std::ostream *		m_progressStream = nullptr;
	/*! Wall clock since setup(). */
	KOR::StopWatch		m_stopWatch;
	/*! Real seconds spent before setup(). */
	double				m_realTimeOffset = 0;
	/*! Simulation time from which the mean speed is measured. */
	double				m_simTimeStart = 0;
	/*! Stop-watch seconds after which the next intermediate line is allowed. */
	double				m_nextIntermediateReport = 15;
	/*! Real time total of the latest call. */
	double				m_lastRealTime = 0;
	/*! Real time total of the latest printed line. */
	double				m_lastPrintedRealTime = 0;
	/*! Simulation time of the latest call. */
	double				m_lastSimTime = 0;
	/*! Latest estimate of the real seconds to completion; -1 when unknown. */
	double				m_etc = -1;
	/*! Countdown for the head and title lines. */
	int					m_lineCounter = 41;
	/*! (real time total, simulation time) of every writeFeedback() call. */
	std::vector<std::pair<double, double> >	m_history;
	/*! Model for the date texts; not owned. */
	ModelInterface *	m_model = nullptr;

private:
	/*! Stop-watch reading in seconds. */
	double elapsedSeconds() const;
	/*! The history entry from which the current speed is measured over 'window' (one of the
		three window lengths, 'slot' 0 to 2): the newest entry at least 'window' before the newest
		one, else the oldest.
	*/
	std::size_t windowReference(std::size_t slot, double window);

	/*! Per window length (5, 60 and 600 s) the history index of its last reference entry. While
		the real times of the history do not decrease, the reference of a window only moves
		forward, so that a call costs no search through the history; otherwise the search goes
		backwards from the newest entry.
	*/
	std::size_t			m_windowReferences[3] = { 0, 0, 0 };
	/*! Set while the real times of the history have not decreased. */
	bool				m_historyInOrder = true;
};

} // namespace STEPRA

#endif // STEPRA_SolverFeedbackH
