/*
 * Measures elapsed wall-clock time as the difference of two readings of one clock shared by all
 * watches, which setClock() can exchange. start() takes the first reading; the second is the
 * stored stop time or, while the watch runs, a fresh reading made by difference(). The clock works
 * in seconds, while stop() and difference() return milliseconds, on which intervalCompleted() and
 * both diff_str() forms build.
 */
#include "KOR_StopWatch.h"

#include <iomanip>
#include <sstream>

#include <omp.h>

#include "KOR_ClassicLocale.h"

namespace KOR {

namespace {

StopWatch::clock_function_t clockFunction = nullptr;

double now() {
	return clockFunction != nullptr ? clockFunction() : omp_get_wtime();
}

} // namespace


/*! The clock state of a stop watch. */
class StopWatchImpl {
public:
	/*! Wall-clock time of the last start, in seconds. */
	double	m_startTime = 0;
	/*! Wall-clock time of the last stop; 0 while the watch runs. */
	double	m_stopTime = 0;
	/*! True while the watch runs (the clock may read 0 itself). */
	bool	m_running = true;
};


StopWatch::StopWatch() :
	m_intervalLength(15),
	m_intervalStart(0),
	m_impl(new StopWatchImpl)
{
	start();
}


// The clock state is copied into an object of its own, so stopping one watch leaves the other
// running.
StopWatch::StopWatch(const StopWatch & other) :
	m_intervalLength(other.m_intervalLength),
	m_intervalStart(other.m_intervalStart),
	m_impl(new StopWatchImpl(*other.m_impl))
{
}


StopWatch & StopWatch::operator=(const StopWatch & other) {
	if (this != &other) {
		m_intervalLength = other.m_intervalLength;
		m_intervalStart = other.m_intervalStart;
		*m_impl = *other.m_impl;
	}
	return *this;
}


// Defined here because the unique_ptr can delete StopWatchImpl only where that class is complete.
StopWatch::~StopWatch() {
}


void StopWatch::start() {
	m_impl->m_startTime = now();
	m_impl->m_stopTime = 0;
	m_impl->m_running = true;
	m_intervalStart = 0;
}


double StopWatch::stop() {
	m_impl->m_stopTime = now();
	m_impl->m_running = false;
	return (m_impl->m_stopTime - m_impl->m_startTime) * 1000;
}


double StopWatch::difference() const {
	const double endTime = m_impl->m_running ? now() : m_impl->m_stopTime;
	return (endTime - m_impl->m_startTime) * 1000;
}


bool StopWatch::intervalCompleted() {
	const double t = difference() / 1000;
	// With a length of 15, a watch at 40 s returns true twice, moving the mark to 15 and then 30,
	// and then false because 40 is not beyond 45.
	if (t > m_intervalStart + m_intervalLength) {
		m_intervalStart += m_intervalLength;
		return true;
	}
	return false;
}


std::string StopWatch::diff_str() const {
	const double d = difference();
	std::ostringstream strm = ClassicLocale::outputStream();
	if (d < 1000)
		strm << static_cast<long long>(d) << " ms";
	else if (d < 60000)
		strm << std::fixed << std::setprecision(3) << d / 1000 << " s";
	else if (d < 3600000)
		strm << std::fixed << d / 60000 << " min";
	else
		strm << std::fixed << d / 3600000 << " h";
	return strm.str();
}


std::string StopWatch::diff_str(unsigned long width) const {
	const double d = difference();
	// the number takes the width left beside the unit text; no padding when none is left
	auto field = [width](unsigned long unitLength) {
		// Both lengths are unsigned, so without the test a small width would wrap around to a huge
		// one. Width 10 leaves 7 characters in front of " ms".
		return static_cast<int>(width > unitLength ? width - unitLength : 0);
	};
	std::ostringstream strm = ClassicLocale::outputStream();
	if (d < 1000)
		strm << std::setw(field(3)) << static_cast<long long>(d) << " ms";
	else if (d < 60000)
		strm << std::fixed << std::setprecision(3) << std::setw(field(2)) << d / 1000 << " s";
	else if (d < 3600000)
		strm << std::fixed << std::setprecision(3) << std::setw(field(4)) << d / 60000 << " min";
	else
		strm << std::fixed << std::setprecision(3) << std::setw(field(2)) << d / 3600000 << " h";
	return strm.str();
}


void StopWatch::setClock(clock_function_t clock) {
	clockFunction = clock;
}

} // namespace KOR
