/*
 * Solver objects open their statistics file here, compose each row as a string from fixed-width
 * cells, and hand it over in one write with a flush. The append functions extend the row they are
 * given, so the order of calls is the order of columns. Separate helpers decide whether a progress
 * message is worth composing and format durations and shares for the run metrics.
 */
#include "STEPRA_Statistics.h"

#include <iomanip>
#include <locale>

#include <omp.h>

#include <KOR_FileUtils.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageHandlerRegistry.h>
#include <KOR_NumberText.h>
#include <KOR_Path.h>
#include <KOR_Time.h>

namespace STEPRA {

std::unique_ptr<std::ofstream> openStatisticsFile(const KOR::Path & logDir, const std::string & fileName,
												  bool doRestart, const char * functionId)
{
	// A missing log directory is a normal case and gives no warning, unlike a failed open below;
	// callers must test for null in both.
	if (!logDir.isValid())
		return nullptr;
	const KOR::Path path = logDir / fileName;
	std::unique_ptr<std::ofstream> stream(KOR::create_ofstream(path, doRestart ? std::ios_base::app : std::ios_base::trunc));
	if (!stream->good()) {
		KOR::KOR_Message(KOR::FormatString("Cannot open statistics file '%1' for writing.").arg(path),
						 KOR::MSG_WARNING, functionId, 1);
		return nullptr;
	}
	// Keeps decimal commas and digit grouping of a global locale out of the file.
	stream->imbue(std::locale::classic());
	return stream;
}


bool progressMessageWanted(int level) {
	if (omp_get_thread_num() != 0)
		return false;
	const KOR::MessageHandler * handler = KOR::MessageHandlerRegistry::instance().activeHandler();
	// One interested sink is enough: level 2 passes with console level 1 and log file level 3.
	return level <= handler->consoleVerbosityLevel() || level <= handler->logfileVerbosityLevel();
}


void writeRightAligned(std::ostream & out, const char * text, int width) {
	// The width applies to this one output only, while right alignment stays set on the stream.
	out << std::right << std::setw(width) << text;
}


void writeStepSize(std::ostream & out, double dt, int scientificDecimals, int fixedDecimals) {
	std::string cell;
	// Formatting in a string and writing it unformatted leaves the stream's precision and notation
	// untouched.
	appendStepSize(cell, dt, scientificDecimals, fixedDecimals);
	out.write(cell.data(), static_cast<std::streamsize>(cell.size()));
}


void appendCount(std::string & row, long long n, int width) {
	// Marks where the new cell begins, so that padding goes before the number and not before the
	// earlier cells.
	const std::size_t start = row.size();
	KOR::append_integer(row, n);
	KOR::pad_right_aligned(row, start, static_cast<std::size_t>(width));
}


void appendFixed(std::string & row, double value, int decimals, int width) {
	KOR::append_double_right(row, value, static_cast<std::size_t>(width), KOR::NN_FIXED, decimals);
}


void appendStepSize(std::string & row, double dt, int scientificDecimals, int fixedDecimals) {
	// Exactly 1e-5 already takes the fixed form.
	if (dt < 1e-5)
		KOR::append_double_right(row, dt, 14, KOR::NN_SCIENTIFIC, scientificDecimals);
	else
		KOR::append_double_right(row, dt, 14, KOR::NN_FIXED, fixedDecimals);
}


void writeStatisticsRow(std::ostream & out, const std::string & row) {
	out.write(row.data(), static_cast<std::streamsize>(row.size()));
	out.flush();
}


std::string metricsDurationText(double seconds, const std::string & unit) {
	return KOR::FormatString("%1").arg(KOR::Time::format_time_difference(seconds, unit, true), 13).str();
}


std::string metricsShareText(double seconds, double wallClockSeconds) {
	// For example, 30 s of 120 s give 25.00; the test avoids dividing by a zero wall clock time.
	const double share = wallClockSeconds > 0 ? 100 * seconds / wallClockSeconds : 0;
	return KOR::FormatString("%1").arg(share, 5, 'f', 2).str();
}

} // namespace STEPRA
