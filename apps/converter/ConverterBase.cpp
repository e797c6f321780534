/*
 * Gives the converter commands their common steps: taking the shared options, loading data file
 * and geometry, and delivering rows one at a time. parseOptions() sets the paths, the member
 * readFiles() loads and checks the files and records them in m_filesRead, and checkNotAnInput()
 * later compares output paths with that list, so this order has to be kept. Rows are not held in
 * memory: loading parses each once to find damage, and fetchRow() reads it again when needed.
 * scaleValues() merely switches scaling on; scaleRow() multiplies each row passed to it.
 */
#include "ConverterBase.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <KOR_Exception.h>
#include <KOR_FileUtils.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageHandlerRegistry.h>
#include <KOR_NumberText.h>
#include <KOR_StopWatch.h>
#include <KOR_StringUtils.h>
#include <KOR_UnitList.h>

#include <RESFILE_TextNotificationHandler.h>

#include "ConverterArgParser.h"

namespace {

/*! Sets the caption of the notifier (when there is one) and reports the fraction. */
void progress(RESFILE::TextNotificationHandler * notify, const char * caption, double fraction) {
	if (notify == nullptr)
		return;
	// A null caption keeps the one set before, so a loop can report fractions under the caption
	// given at its start.
	if (caption != nullptr)
		notify->m_prefix = caption;
	notify->notify(fraction);
}

/*! Throws when an element or side of the geometry lies outside its grid: an element needs
	grid indices below the cell counts, a side indices not above them.
*/
void checkGridIndices(const RESFILE::GeoFile & geo) {
	const char * const FUNC_ID = "[ConverterBase::readFiles]";
	const std::size_t nx = geo.m_grid.xWidths.size();
	const std::size_t ny = geo.m_grid.yWidths.size();
	const std::size_t nz = geo.m_grid.zWidths.size();
	for (std::size_t e = 0; e < geo.m_elements.size(); ++e) {
		const RESFILE::GeoFile::Element & el = geo.m_elements[e];
		// Elements are cells: with 4 columns, i runs from 0 to 3. transformMirror() relies on
		// this, since its unsigned 2 * n - 1 - index would wrap around for an index that is too
		// large.
		if (el.i >= nx || el.j >= ny || el.k >= nz)
			throw KOR::Exception(KOR::FormatString("Element #%1 lies outside the grid of the geometry file.")
								 .arg(static_cast<unsigned long long>(e)), FUNC_ID);
	}
	for (std::size_t s = 0; s < geo.m_sides.size(); ++s) {
		const RESFILE::GeoFile::Side & side = geo.m_sides[s];
		// Sides lie on grid lines, one more than there are cells: 4 columns have 5 lines, so i may
		// be 4.
		if (side.i > nx || side.j > ny || side.k > nz)
			throw KOR::Exception(KOR::FormatString("Side #%1 lies outside the grid of the geometry file.")
								 .arg(static_cast<unsigned long long>(s)), FUNC_ID);
	}
}

} // namespace


// A factor of 1 and m_scaling false leave the rows unchanged; without a notifier no progress is
// shown.
ConverterBase::ConverterBase() :
	m_scaleFactor(1),
	m_notify(nullptr),
	m_scaling(false)
{
}


ConverterBase::~ConverterBase() {
}


void ConverterBase::message(const std::string & text, const char * functionId, int level) {
	KOR::KOR_Message(text, KOR::MSG_PROGRESS, functionId, level);
}


// An option that is not given leaves its member as it was.
void ConverterBase::parseOptions(const ConverterArgParser & parser) {
	const char * const FUNC_ID = "[ConverterBase::parseOptions]";
	KOR::MessageHandler * handler = KOR::MessageHandlerRegistry::instance().activeHandler();
	int level = 1;
	if (parser.hasOption("verbosity-level")) {
		try {
			// Parsed even when there is no active handler, so a bad level is refused in either
			// case.
			level = KOR::wholeNumberFromText<int>(parser.option("verbosity-level"), "option '--verbosity-level'",
												  std::string(), FUNC_ID);
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, "Invalid argument to option 'verbosity-level'.", FUNC_ID);
		}
	}
	if (handler != nullptr)
		handler->setConsoleVerbosityLevel(level);

	// Requires a parse() that got past its argument checks; after the return for help or version
	// this entry may not exist.
	m_inputFilePath = parser.m_args[2];
	if (parser.hasOption("output"))
		m_outputFilePath = parser.option("output");
	if (parser.hasOption("geofile")) {
		m_geoFilePath = parser.option("geofile");
		// Refused here because readFiles() takes an invalid path to mean that no geometry file was
		// given and would quietly use the one named in the data file.
		if (!m_geoFilePath.isValid())
			throw KOR::Exception("Invalid geometry file path in --geofile option.", FUNC_ID);
	}
	if (parser.hasOption("timeunit"))
		m_timeUnit = parser.option("timeunit");
	if (parser.hasOption("scale")) {
		try {
			m_scaleFactor = KOR::numberFromText(parser.option("scale"), "option '--scale'", std::string(), FUNC_ID);
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, "Invalid argument to --scale option, expected a floating point number.", FUNC_ID);
		}
	}
}


// geoFile is both input and output: when a separate geometry file is read, it returns the path
// actually used. For a time series or an embedded geometry it stays unchanged.
void ConverterBase::readFiles(const KOR::Path & dataFile, KOR::Path & geoFile, RESFILE::ResFile & data,
							  RESFILE::GeoFile & geo, RESFILE::TextNotificationHandler * notify)
{
	const char * const FUNC_ID = "[ConverterBase::readFiles]";
	const char * const READING = "Reading             : ";

	message(KOR::FormatString("Reading data file '%1'.\n").arg(dataFile).str(), FUNC_ID);
	progress(notify, READING, 0);
	KOR::StopWatch watch;
	try {
		// results are read whole: a file cut inside a row is refused, not read as a shorter one
		data.readRowPositions(dataFile, notify, RESFILE::ResFile::REFUSE_INCOMPLETE_ROW);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Error reading data file.", FUNC_ID);
	}
	progress(notify, nullptr, 1);
	message(KOR::FormatString("  %1  for reading input ResFile file.\n").arg(watch.diff_str()).str(), FUNC_ID);
	// Needs only the time points, so a wrong order is reported before the long pass over the rows.
	checkTimeOrder(dataFile, data);

	// every row is parsed once, so that a damaged one is reported before anything is written;
	// it is dropped again and fetched when it is written
	watch.start();
	// Limits the progress output: the loop reports when an interval has passed, not for every row.
	watch.setIntervalLength(0.5);
	const std::size_t n = data.m_timepoints.size();
	progress(notify, "Accessing data      : ", 0);
	std::size_t notFinite = 0;
	{
		// One stream and one buffer serve the whole pass, and the enclosing block closes the file
		// before the geometry is read.
		std::ifstream rowStream;
		std::vector<double> row;
		for (std::size_t i = 0; i < n; ++i) {
			try {
				data.fetchRow(static_cast<unsigned int>(i), row, rowStream);
				for (double v : row)
					if (!std::isfinite(v))
						++notFinite;
			}
			catch (KOR::Exception & ex) {
				// Two layers of context: the inner one names the time index, the outer one the
				// file.
				const KOR::Exception access(ex, KOR::FormatString("Error accessing data for time index #%1.")
											.arg(static_cast<unsigned long long>(i)), FUNC_ID);
				throw KOR::Exception(access, KOR::FormatString("Error reading data file '%1'.").arg(dataFile), FUNC_ID);
			}
			// n cannot be 0 inside the loop; after row 49 of 200 (counted from 0) the fraction is
			// 50 / 200 = 0.25.
			if (watch.intervalCompleted())
				progress(notify, nullptr, static_cast<double>(i + 1) / static_cast<double>(n));
		}
	}
	progress(notify, nullptr, 1);
	message(KOR::FormatString("  %1  for parsing %2 datasets.\n").arg(watch.diff_str())
			.arg(static_cast<unsigned long long>(n)).str(), FUNC_ID);
	// values that are no finite numbers are passed on as such; the user learns how many there are
	if (notFinite > 0)
		KOR::KOR_Message(KOR::FormatString("Data file '%1' holds %2 values that are no finite numbers (NaN or infinite); "
										   "they are passed on as they are.").arg(dataFile)
						 .arg(static_cast<unsigned long long>(notFinite)), KOR::MSG_WARNING, FUNC_ID, -1);

	// Remembers whether a separate file was used, so that the format error at the end names it
	// only then.
	bool geometryFileRead = false;
	if (isTimeSeries(data)) {
		message("Data file holds 2D data (xy series), skipping reading of geometry file.\n", FUNC_ID);
	}
	else if (data.m_geometry) {
		// A copy, so that later changes to geo, such as mirroring, do not alter the geometry held
		// by the data.
		geo = *data.m_geometry;
		message("  Using embedded geometry data.\n", FUNC_ID);
		try {
			checkGridIndices(geo);
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, KOR::FormatString("Error reading data file '%1'.").arg(dataFile), FUNC_ID);
		}
	}
	else {
		// A path passed in wins over the reference in the data file. Either way both variables
		// name the same file afterwards, until a relative path is composed below.
		if (geoFile.isValid())
			data.m_geoFileName = geoFile;
		else if (!data.m_geoFileName.isValid())
			throw KOR::Exception("No geofile referenced , consider using '--geofile' option.", FUNC_ID);
		else
			geoFile = data.m_geoFileName;
		// Relative paths count from the data file's directory, not the working directory:
		// "run/out.h6o" with "geometry.g6a" reads "run/geometry.g6a". This holds for a path from
		// --geofile too.
		if (!geoFile.isAbsolute()) {
			const KOR::Path parent = dataFile.parentPath();
			const KOR::Path composed = parent / geoFile;
			message(KOR::FormatString("Composing absolute file path to geometry file '%1' from relative path '%2' "
									  "and input file parent path '%3'.\n").arg(composed).arg(geoFile).arg(parent).str(),
					FUNC_ID, 2);
			geoFile = composed;
		}
		watch.start();
		message(KOR::FormatString("Reading geometry file '%1'.\n").arg(geoFile).str(), FUNC_ID);
		progress(notify, READING, 0);
		try {
			geo.read(geoFile, notify);
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, KOR::FormatString("Error reading geo file '%1'.").arg(geoFile), FUNC_ID);
		}
		progress(notify, nullptr, 1);
		message("\n", FUNC_ID, 2);
		message(KOR::FormatString("  %1  for reading input geometry file.\n").arg(watch.diff_str()).str(), FUNC_ID);
		try {
			checkGridIndices(geo);
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, KOR::FormatString("Error reading geo file '%1'.").arg(geoFile), FUNC_ID);
		}
		geometryFileRead = true;
	}

	// Has to follow the geometry branches, because the format is derived from the data together
	// with geo.
	if (data.determineDataFormat(geo) == RESFILE::ResFile::DF_UNDETERMINED) {
		const KOR::Exception cause("Invalid data format or data format cannot be determined from given geometry file.",
								   FUNC_ID);
		if (geometryFileRead)
			throw KOR::Exception(cause, KOR::FormatString("Error reading data file '%1' with geometry file '%2'.")
								 .arg(dataFile).arg(geoFile), FUNC_ID);
		throw KOR::Exception(cause, KOR::FormatString("Error reading data file '%1'.").arg(dataFile), FUNC_ID);
	}
}


// Times must strictly increase: 0, 1, 1 fails at i = 2. An empty list or a single time passes, as
// there is no pair to compare.
void ConverterBase::checkTimeOrder(const KOR::Path & dataFile, const RESFILE::ResFile & data) {
	const char * const FUNC_ID = "[ConverterBase::readFiles]";
	const std::vector<double> & times = data.m_timepoints;
	for (std::size_t i = 1; i < times.size(); ++i) {
		// Written as "greater, then continue" so that a NaN, for which the comparison is false,
		// ends in the error as well.
		if (times[i] > times[i - 1])
			continue;
		// where: the line of a text file, the record of a binary one
		std::string where = KOR::FormatString("record #%1").arg(static_cast<unsigned long long>(i + 1)).str();
		if (!data.m_isBinary) {
			try {
				const std::uint64_t offset = data.rowOffset(i);
				std::ifstream in;
				unsigned long long line = 1;
				if (KOR::open_ifstream(in, dataFile, std::ios_base::binary)) {
					char buffer[65536];
					std::uint64_t left = offset;
					while (left > 0 && in) {
						// Never reads beyond the row's offset, as later line breaks would be
						// counted too.
						in.read(buffer, static_cast<std::streamsize>(std::min<std::uint64_t>(left, sizeof(buffer))));
						const std::streamsize got = in.gcount();
						// Ends the loop when the file is shorter than the offset.
						if (got <= 0)
							break;
						line += static_cast<unsigned long long>(std::count(buffer, buffer + got, '\n'));
						left -= static_cast<std::uint64_t>(got);
					}
				}
				where = KOR::FormatString("line %1").arg(line).str();
			}
			catch (KOR::Exception &) {
				// the record number stands
			}
		}
		// the times in the file's unit
		double t = times[i];
		double before = times[i - 1];
		std::string unit = data.m_timeUnit;
		// Time points are held in seconds. If either conversion fails, both values are reset,
		// since the first may already be converted and the message must not mix units.
		try {
			KOR::UnitList::instance().convert(KOR::Unit("s"), KOR::Unit(unit), t);
			KOR::UnitList::instance().convert(KOR::Unit("s"), KOR::Unit(unit), before);
		}
		catch (KOR::Exception &) {
			t = times[i];
			before = times[i - 1];
			unit = "s";
		}
		throw KOR::Exception(KOR::FormatString("Data file '%1', %2: the time %3 %4 does not come after the time %5 %4 of "
											   "the row before it.").arg(dataFile).arg(where).arg(t).arg(unit).arg(before),
							 FUNC_ID);
	}
}


// Any one of the three conditions is enough, so a field output with a single index is a time
// series too. Such data gets no geometry read or written.
bool ConverterBase::isTimeSeries(const RESFILE::ResFile & data) {
	return data.m_type == RESFILE::ResFile::REFERENCE || data.m_nums.size() == 1
		|| data.m_spaceType == RESFILE::ResFile::SPACE_INTEGRAL;
}


bool ConverterBase::needsGeometryFile(const RESFILE::ResFile & data) {
	return !isTimeSeries(data) && !data.m_geometry;
}


// The data file must be entry 0, because checkNotAnInput() skips that entry when rewriting in
// place is allowed. m_geoFilePath is recorded after reading, when it holds the composed path.
void ConverterBase::readFiles() {
	readFiles(m_inputFilePath, m_geoFilePath, m_resFile, m_geoFile, m_notify);
	m_filesRead.assign(1, m_inputFilePath);
	if (needsGeometryFile(m_resFile))
		m_filesRead.push_back(m_geoFilePath);
}


// Call after readFiles(), whose results decide the geometry path. The local copy keeps
// m_geoFilePath unchanged.
void ConverterBase::readAdditionalFile(const KOR::Path & file, RESFILE::ResFile & data, RESFILE::GeoFile & geo) {
	KOR::Path geoFile = m_geoFilePath;
	// Made absolute because readFiles() would otherwise put the additional file's directory in
	// front: "run/geometry.g6a" with "rh/b.h6o" would become "rh/run/geometry.g6a".
	if (needsGeometryFile(m_resFile))
		geoFile = geoFile.absolutePath();
	readFiles(file, geoFile, data, geo, m_notify);
	m_filesRead.push_back(file);
	if (needsGeometryFile(data))
		m_filesRead.push_back(geoFile);
}


void ConverterBase::checkNotAnInput(const KOR::Path & target, const char * functionId, bool dataFileAllowed) const {
	const std::string targetText = target.absolutePath().str();
	for (std::size_t f = dataFileAllowed ? 1 : 0; f < m_filesRead.size(); ++f) {
		const KOR::Path & input = m_filesRead[f];
		// With an error code, equivalent() does not throw when the target does not exist yet; it
		// returns false and the target is accepted.
		std::error_code ec;
		// the same text, or another name (a link, another spelling) of the same existing file
		if (targetText == input.absolutePath().str()
			|| std::filesystem::equivalent(target.str(), input.str(), ec))
		{
			throw KOR::Exception(KOR::FormatString("Output file '%1' is an input file of the conversion.").arg(target),
								 functionId);
		}
	}
}


// Called once per conversion, so the message appears once and not for every row. A factor of
// exactly 1 leaves scaling off.
void ConverterBase::scaleValues() {
	if (m_scaleFactor == 1)
		return;
	message(KOR::FormatString("Scaling all values by %1\n").arg(m_scaleFactor, 0, 'g', 10).str(),
			"[ConverterBase::scaleValues]");
	m_scaling = true;
}


// Works in place, so apply it once to a freshly fetched row; a second call with factor 2 would
// give 4 times the value.
void ConverterBase::scaleRow(std::vector<double> & row) const {
	if (!m_scaling)
		return;
	for (double & v : row)
		v *= m_scaleFactor;
}


// Delivers the values as stored, without scaling. m_rowStream is kept between calls, which is why
// the method is not const.
void ConverterBase::fetchRow(unsigned int i, std::vector<double> & row) {
	m_resFile.fetchRow(i, row, m_rowStream);
}
