/*
 * Each call of writeFeedback() adds a pair of real and simulation time to a history, derives mean
 * speed, current speed and remaining time from it, and prints a line only when one is due. setup()
 * resets this state and starts the stop watch, so it has to come first. Model evaluations enter
 * through writeFeedbackFromF(), which passes on to writeFeedback() once its deadline is reached.
 * The deadline counts stop-watch seconds, whereas the history holds totals that include the
 * real-time offset.
 */
#include "STEPRA_SolverFeedback.h"

#include <iomanip>

#include <KOR_MessageHandler.h>
#include <KOR_MessageHandlerRegistry.h>
#include <KOR_NumberText.h>
#include <KOR_Time.h>

#include "STEPRA_ModelInterface.h"

namespace STEPRA {

const char * const SolverFeedback::CONSOLE_HEAD =
	"Simtime     Simdate           Realtime    MeanSpeed    CurrentSpeed ETC\n";

namespace {

/*! 'text' padded with blanks on the right to 'width' characters. */
std::string leftAligned(std::string text, std::size_t width) {
	if (text.size() < width)
		text.append(width - text.size(), ' ');
	return text;
}

} // namespace


double SolverFeedback::elapsedSeconds() const {
	return m_stopWatch.difference() * 0.001;
}


void SolverFeedback::setup(std::ostream * progressStream, double t0, double tEnd, const std::string & titleLine,
						   double realTimeOffset, double simTimeStart, ModelInterface * model)
{
	m_progressStream = progressStream;
	m_t0 = t0;
	m_tEnd = tEnd;
	m_titleLine = titleLine;
	m_realTimeOffset = realTimeOffset;
	m_simTimeStart = simTimeStart;
	m_model = model;
	// One above the cycle length of 40, so that the first printed line counts down to 40 and gets
	// the table head.
	m_lineCounter = 41;
	m_nextIntermediateReport = 15;
	m_lastRealTime = realTimeOffset;
	m_lastPrintedRealTime = realTimeOffset;
	m_lastSimTime = simTimeStart;
	m_etc = -1;
	m_history.clear();
	m_windowReferences[0] = m_windowReferences[1] = m_windowReferences[2] = 0;
	m_historyInOrder = true;
	if (m_progressStream != nullptr) {
		*m_progressStream << std::right << std::setw(15) << "Simtime [s] " << '\t'
						  << std::setw(15) << "Realtime [s]" << '\t'
						  << std::setw(15) << "Percentage [%]" << '\n';
		m_progressStream->flush();
	}
	// Started last, so that writing the file head is not counted as run time.
	m_stopWatch.start();
}


std::size_t SolverFeedback::windowReference(std::size_t slot, double window) {
	const std::size_t n = m_history.size();
	const double newest = m_history.back().first;
	// With a clock that stepped back, a stored index could be too far ahead, hence the full
	// backward search.
	if (!m_historyInOrder) {
		for (std::size_t i = n; i-- > 0;)
			if (newest - m_history[i].first >= window)
				return i;
		return 0;
	}
	// the entries at least 'window' before the newest one are a leading part of the history,
	// which only grows from call to call
	std::size_t & ref = m_windowReferences[slot];
	if (ref >= n)
		ref = 0;
	// For real times 0, 3, 6, 9 and a window of 5, the index stops at 1: 9 - 3 reaches 5, 9 - 6
	// does not.
	while (ref + 1 < n && newest - m_history[ref + 1].first >= window)
		++ref;
	return ref;
}


void SolverFeedback::writeFeedback(double t, bool intermediate) {
	const double realTotal = m_realTimeOffset + elapsedSeconds();
	const double simDelta = t - m_simTimeStart;
	const double meanSpeed = realTotal > 0 ? simDelta / realTotal : 0;
	if (!m_history.empty() && realTotal < m_history.back().first)
		m_historyInOrder = false;
	// Stored even if no line is printed, so the current speed does not depend on the printing
	// rate. It must also precede windowReference(), which reads the newest entry.
	m_history.push_back(std::make_pair(realTotal, t));

	// current speed over a window that suits the mean speed
	const bool shortWindow = meanSpeed > 86400;
	const bool middleWindow = !shortWindow && meanSpeed > 7200;
	const double window = shortWindow ? 5 : (middleWindow ? 60 : 600);
	const std::pair<double, double> & newest = m_history.back();
	// The slot has to match the window length, because each stored index is valid for one length
	// only.
	const std::size_t ref = windowReference(shortWindow ? 0 : (middleWindow ? 1 : 2), window);
	const double dReal = newest.first - m_history[ref].first;
	double currentSpeed = 0;
	double etc = -1;
	// Zero on the first call, where the newest entry is its own reference; speed then stays 0 and
	// the remaining time unknown.
	if (dReal != 0) {
		currentSpeed = (newest.second - m_history[ref].second) / dReal;
		// Excludes standstill and backward motion from the division. With 600 s left to simulate
		// at speed 20, the estimate is 30 s.
		if (currentSpeed >= 1e-5)
			etc = (m_tEnd - t) / currentSpeed;
	}
	m_lastRealTime = realTotal;
	m_lastSimTime = t;
	m_etc = etc;

	const bool due = realTotal - m_lastPrintedRealTime >= 0.5
		|| KOR::MessageHandlerRegistry::instance().activeHandler()->consoleVerbosityLevel() > 1;
	if (!due)
		return;

	std::string line;
	--m_lineCounter;
	if (m_lineCounter == 0) {
		m_lineCounter = 40;
		line = CONSOLE_HEAD;
	}
	else if (m_lineCounter == 40) {
		line = CONSOLE_HEAD;
	}
	else if (m_lineCounter == 20) {
		line = m_titleLine + "\n";
	}
	const std::string date = m_model != nullptr ? m_model->simTime2DateTimeString(t)
												: KOR::Time(0, t).toShortDateFormat();
	line += leftAligned(KOR::Time::format_time_difference(t), 11) + " " + date + " "
		+ leftAligned(KOR::Time::format_time_difference(realTotal), 11) + " "
		+ leftAligned(KOR::Time::format_time_difference(meanSpeed) + "/s", 12) + " "
		+ leftAligned(KOR::Time::format_time_difference(currentSpeed) + "/s", 12) + " "
		+ (etc == -1 ? std::string("---") : KOR::Time::format_time_difference(etc));
	if (intermediate)
		line += " *";
	line += "\n";
	KOR::KOR_Message(line, KOR::MSG_PROGRESS, "[SolverFeedback::writeFeedback]", 1);

	if (m_progressStream != nullptr && !intermediate && simDelta != 0) {
		std::string row;
		KOR::append_double_right(row, t, 15, KOR::NN_GENERAL, 14);
		row += '\t';
		KOR::append_double_right(row, realTotal, 15, KOR::NN_GENERAL, 7);
		row += '\t';
		KOR::append_double_right(row, 100 * t / m_tEnd, 15, KOR::NN_GENERAL, 5);
		row += '\n';
		m_progressStream->write(row.data(), static_cast<std::streamsize>(row.size()));
		m_progressStream->flush();
	}

	// Read afresh from the stop watch, since realTotal contains the offset and would postpone the
	// next report after a restart.
	m_nextIntermediateReport = elapsedSeconds() + 15;
	m_lastPrintedRealTime = realTotal;
}


void SolverFeedback::writeFeedbackFromF(double t) {
	if (m_nextIntermediateReport > elapsedSeconds())
		return;
	// Lasts only if writeFeedback() returns without printing; a printed line sets the deadline
	// anew.
	m_nextIntermediateReport += 15;
	writeFeedback(t, true);
}

} // namespace STEPRA
