#ifndef STEPRA_StatisticsH
#define STEPRA_StatisticsH

#include <fstream>
#include <memory>
#include <ostream>
#include <string>

namespace KOR {
class Path;
}

/*! \file STEPRA_Statistics.h
	Helpers shared by the solver objects for their statistics files and run metrics.
*/

namespace STEPRA {

/*! Opens the statistics file 'fileName' in 'logDir': appending when doRestart is set,
	otherwise truncating. Numbers are written in the classic "C" locale.
	Returns null without a log directory (then no statistics are written) and, with a warning
	message (function id 'functionId'), when the file cannot be opened.
*/
std::unique_ptr<std::ofstream> openStatisticsFile(const KOR::Path & logDir, const std::string & fileName,
												  bool doRestart, const char * functionId);

/*! True when a progress message of verbosity 'level' would be written by the active message
	handler (to the console or the log file) and the caller is OpenMP thread 0. Lets per-step
	diagnostics skip composing texts that nobody reads.
*/
bool progressMessageWanted(int level);

/*! Writes 'text' right-aligned in 'width' characters. */
void writeRightAligned(std::ostream & out, const char * text, int width);

/*! Writes a step size right-aligned in 14 characters: scientific with 'scientificDecimals'
	decimals below 1e-5, otherwise fixed with 'fixedDecimals' decimals. The stream's format flags
	are left as they were.
*/
void writeStepSize(std::ostream & out, double dt, int scientificDecimals = 5, int fixedDecimals = 4);

/*! The cells of a statistics row, composed without a stream: each appends to 'row' what a
	stream in the classic locale writes right-aligned in 'width' characters.
	- appendCount: the integer in decimal;
	- appendFixed: the number in fixed notation with 'decimals' digits after the point;
	- appendStepSize: a step size as writeStepSize() writes it (14 characters).
*/
void appendCount(std::string & row, long long n, int width);
void appendFixed(std::string & row, double value, int decimals, int width);
void appendStepSize(std::string & row, double dt, int scientificDecimals = 5, int fixedDecimals = 4);

/*! Writes the composed row to the statistics file and flushes it, so that the file can be
	watched while the run goes on.
*/
void writeStatisticsRow(std::ostream & out, const std::string & row);

/*! A duration of the run metrics: KOR::Time::format_time_difference(seconds, unit, true)
	right-aligned in 13 characters.
*/
std::string metricsDurationText(double seconds, const std::string & unit);

/*! The share of 'seconds' in the wall clock time in percent, fixed with 2 decimals in
	5 characters; 0 when the wall clock time is not positive.
*/
std::string metricsShareText(double seconds, double wallClockSeconds);

} // namespace STEPRA

#endif // STEPRA_StatisticsH
