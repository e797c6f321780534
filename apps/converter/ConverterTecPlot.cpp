/*
 * Converts the data held in m_resFile, with positions from m_geoFile, into a Tecplot text file
 * and, for some data formats, a macro that goes with it. Control runs from run() through
 * parseOptions(), which fixes the macro path, to transform(), which applies the time selection,
 * settles output path and data file name, and picks one writer. A writer pulls data sets through
 * readDataSet(), formats them with a LineWriter and sends them to the stream that writeFile()
 * supplies. The macro writer runs as the last step inside writeFile(), so the members naming both
 * files must be set before a writer is called.
 */
#include "ConverterTecPlot.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>

#include <KOR_Exception.h>
#include <KOR_FileUtils.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageHandlerRegistry.h>
#include <KOR_StopWatch.h>
#include <KOR_StringUtils.h>
#include <KOR_Unit.h>
#include <KOR_UnitList.h>

#include <RESFILE_TextNotificationHandler.h>

#include "ConverterArgParser.h"

namespace {

/*! Reports the fraction to the handler, when there is one. */
void report(KOR::NotificationHandler * notify, double fraction) {
	if (notify != nullptr)
		notify->notify(fraction);
}

} // namespace


ConverterTecPlot::MatrixElement::MatrixElement() :
	value(std::numeric_limits<double>::infinity()),
	width(std::numeric_limits<double>::infinity()),
	height(std::numeric_limits<double>::infinity()),
	faceJ0(std::numeric_limits<double>::infinity()),
	faceI0(std::numeric_limits<double>::infinity()),
	faceJ1(std::numeric_limits<double>::infinity()),
	faceI1(std::numeric_limits<double>::infinity())
{
}


void ConverterTecPlot::ValueRange::add(double v) {
	// NaN has to stay out: as the first value it would become both bounds, and since comparisons
	// with NaN are false no later value could replace it.
	if (!std::isfinite(v))
		return;
	// The first finite value sets both bounds whatever they hold, so the initial zeros do not
	// count: adding 5 and then 7 gives 5 to 7, not 0 to 7.
	if (!m_any || v < m_min)
		m_min = v;
	if (!m_any || v > m_max)
		m_max = v;
	m_any = true;
}


// Version 10 is the default and lies just below the limit in writeStrand(), so zones carry no
// strand data unless a higher version is asked for.
ConverterTecPlot::ConverterTecPlot() :
	m_tecplotVersion(10),
	m_surface(false),
	m_2DFE(false),
	m_2Dvector(false),
	m_3DFE(false),
	m_constructionLines(false)
{
}


ConverterTecPlot::~ConverterTecPlot() {
}


void ConverterTecPlot::run(const ConverterArgParser & parser) {
	parseOptions(parser);
	readFiles();
	transform();
}


void ConverterTecPlot::parseOptions(const ConverterArgParser & parser) {
	const char * const FUNC_ID = "[ConverterTecPlot::parseOptions]";
	// The base options come first because the macro path below is built from the input and output
	// paths.
	ConverterSlicing::parseOptions(parser);
	if (parser.hasOption("tecplotVersion")) {
		try {
			m_tecplotVersion = KOR::wholeNumberFromText<unsigned int>(parser.option("tecplotVersion"),
																	  "option '--tecplotVersion'", std::string(), FUNC_ID);
		}
		catch (KOR::Exception & ex) {
			// The conversion error is kept as the cause and the name of the option is put on top
			// of it.
			throw KOR::Exception(ex, "Invalid argument to '--tecplotVersion' command line option.", FUNC_ID);
		}
	}
	m_surface = parser.flagSet("surface");
	m_2DFE = parser.flagSet("2DFE");
	m_2Dvector = parser.flagSet("2Dvector");
	m_3DFE = parser.flagSet("3DFE");
	m_constructionLines = parser.flagSet("construction-lines");

	// An explicit output path decides the macro name, otherwise the input path does: input
	// "run.out" without an output gives the macro "run.mcr", while the data file later becomes for
	// example "run_XY.dat".
	const KOR::Path base = m_outputFilePath.isValid() ? m_outputFilePath : m_inputFilePath;
	m_macroFile = base.withoutExtension();
	m_macroFile.addExtension(".mcr");
	// the data file written is only known in transform(); until then the base name stands
	m_dataFileName = base.filename().withoutExtension();
	m_dataFileName.addExtension(".dat");
}


void ConverterTecPlot::transform() {
	const char * const FUNC_ID = "[ConverterTecPlot::transform]";
	RESFILE::TextNotificationHandler notify;
	const KOR::MessageHandler * handler = KOR::MessageHandlerRegistry::instance().activeHandler();
	// Progress goes to the console only when a message handler is active and its verbosity is
	// above 1.
	notify.m_quiet = handler == nullptr || handler->consoleVerbosityLevel() <= 1;
	KOR::StopWatch watch;

	// Must run before the time unit is replaced below, since a "time" option is given in the unit
	// of the file. It also reduces the data sets that the writers will see.
	ConverterSlicing::transform();
	message(KOR::FormatString("  %1 for slicing/time cut operations.\n").arg(watch.diff_str()).str(), FUNC_ID);
	watch.start();

	if (!m_timeUnit.empty())
		m_resFile.m_timeUnit = m_timeUnit;

	try {
		const RESFILE::ResFile::type_t type = m_resFile.m_type;
		// sets the output path when none was given and names the data file for the macro
		auto prepare = [&](const char * suffix, const char * caption, bool withMacro) {
			// The suffix is used only without an output path. The path is stored in the member
			// because the writers take their target from there.
			if (!m_outputFilePath.isValid())
				m_outputFilePath = m_inputFilePath.withoutExtension() + suffix;
			m_dataFileName = m_outputFilePath.filename();
			notify.m_prefix = caption;
			// nothing the conversion reads or writes may be overwritten by the data file
			checkNotAnInput(m_outputFilePath, FUNC_ID);
			// Happens when the output itself is named with the macro extension: "plot.mcr" yields
			// the macro path "plot.mcr" too. Absolute paths are compared so that a relative and a
			// full spelling of one file still match.
			if (withMacro && m_outputFilePath.absolutePath().str() == m_macroFile.absolutePath().str())
				throw KOR::Exception(KOR::FormatString("Output file '%1' would be overwritten by its macro file.")
									 .arg(m_outputFilePath), FUNC_ID);
		};
		// Called ahead of prepare(), so a type that does not fit is refused before any path is
		// changed.
		auto requireType = [&](RESFILE::ResFile::type_t required) {
			if (type != required)
				throw KOR::Exception("Output type does not fit the requested Tecplot format.", FUNC_ID);
		};

		switch (m_resFile.m_dataFormat) {
			case RESFILE::ResFile::DF_2D : {
				// one value per data set, read one data set at a time
				std::vector<double> values;
				const unsigned int n = dataSetCount();
				// Without values the vector stays empty and the writer receives a null pointer,
				// which it rejects with an exception.
				if (m_resFile.m_nValues > 0) {
					values.reserve(n);
					std::vector<double> row;
					for (unsigned int i = 0; i < n; ++i) {
						readDataSet(i, row);
						// An empty row still adds an entry, so that values[i] keeps belonging to
						// data set i.
						values.push_back(row.empty() ? std::numeric_limits<double>::quiet_NaN() : row[0]);
					}
				}
				prepare("_XY.dat", "Write data to tecplot x-y-format   :", true);
				write1DXYTecplotFile(values.empty() ? nullptr : values.data(), &notify);
			} break;

			case RESFILE::ResFile::DF_3D :
				if (m_surface) {
					prepare("_surface.dat", "Write data to tecplot surface   :", true);
					write1DTecplotSurfacePlotFile(&notify);
				}
				else {
					prepare("_generic.dat", "Write data to tecplot general format   :", true);
					write1DTecplotGeneralFile(&notify);
				}
				break;

			case RESFILE::ResFile::DF_4D :
				// The order of the tests is the precedence when several flags are set: "2DFE",
				// then "construction-lines", then "2Dvector", and the general format when none is
				// set.
				if (m_2DFE) {
					requireType(RESFILE::ResFile::FIELD);
					prepare("_2DFE.dat", "Write data to tecplot 2D FE   :", false);
					write2DTecplotFieldFile(&notify);
				}
				else if (m_constructionLines) {
					prepare("_geometry.dat", "Create geometry file   :", false);
					createGeometryFile(&notify);
				}
				else if (m_2Dvector) {
					requireType(RESFILE::ResFile::FLUX);
					prepare("_2Dvector.dat", "Write tecplot 2D vector file   :", false);
					write2DVectorTecplotFile(&notify);
				}
				else {
					prepare("_generic.dat", "Write data to tecplot general format   :", true);
					write1DTecplotGeneralFile(&notify);
				}
				break;

			case RESFILE::ResFile::DF_5D :
				// "3DFE" wins over a slice. With neither of them control falls through to the
				// exception below, as this data format has no general writer.
				if (m_3DFE) {
					requireType(RESFILE::ResFile::FIELD);
					prepare("_3DFE.dat", "Write data to tecplot 3D FE   :", false);
					write3DTecplotFieldFile(&notify);
					break;
				}
				if (m_useSlice) {
					prepare("_3D.dat", "Write data to tecplot 3D format   :", true);
					write3DTecplotFieldFile(m_plane, m_sliceValue, &notify);
					break;
				}
				[[fallthrough]];

			default :
				throw KOR::Exception(KOR::FormatString("No Tecplot export available for data format '%1' with these "
													   "flags.").arg(RESFILE::ResFile::dataFormat2String(m_resFile.m_dataFormat)),
									 FUNC_ID);
		}
	}
	catch (KOR::Exception & ex) {
		// Wraps errors from preparing and from writing alike; the slicing step above lies outside
		// this block and reports its own errors.
		throw KOR::Exception(ex, "Error in TecPlot conversion.", FUNC_ID);
	}
	message(KOR::FormatString("  %1 for conversion to TecPlot format.\n").arg(watch.diff_str()).str(), FUNC_ID);
}


// *** Shared helpers ***

ConverterTecPlot::LineWriter::LineWriter(std::ostream & out) :
	m_out(out)
{
	// Slightly more than the limit in writeIfFull(), so the short piece that crosses the limit
	// normally fits without a new allocation.
	m_text.reserve(70000);
}


ConverterTecPlot::LineWriter & ConverterTecPlot::LineWriter::number(double v, int precision) {
	return padded(v, 0, precision);
}


// The width counts from where this number starts, not from the start of the line: 0.5 in width 12
// becomes "0.5" and nine blanks. A longer number is never cut, so callers add their own separator.
ConverterTecPlot::LineWriter & ConverterTecPlot::LineWriter::padded(double v, std::size_t width, int precision) {
	const std::size_t start = m_text.size();
	// Ample for the default precision: sign, 15 digits, decimal point and an exponent such as
	// "e-308" take 22 characters. A much larger precision would need a larger buffer, as the
	// result code is not looked at.
	char buffer[64];
	const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof(buffer), v, std::chars_format::general,
												 precision);
	m_text.append(buffer, r.ptr);
	if (m_text.size() - start < width)
		m_text.append(width - (m_text.size() - start), ' ');
	writeIfFull();
	return *this;
}


std::string ConverterTecPlot::LineWriter::format(double v, int precision) {
	char buffer[64];
	const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof(buffer), v, std::chars_format::general,
												 precision);
	return std::string(buffer, r.ptr);
}


ConverterTecPlot::LineWriter & ConverterTecPlot::LineWriter::integer(long long n) {
	char buffer[32];
	const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof(buffer), n);
	m_text.append(buffer, r.ptr);
	writeIfFull();
	return *this;
}


ConverterTecPlot::LineWriter & ConverterTecPlot::LineWriter::text(const char * s) {
	m_text += s;
	writeIfFull();
	return *this;
}


ConverterTecPlot::LineWriter & ConverterTecPlot::LineWriter::text(const std::string & s) {
	m_text += s;
	writeIfFull();
	return *this;
}


void ConverterTecPlot::LineWriter::flush() {
	// A failed write is not reported here; it stays in the state of the stream, which writeFile()
	// tests once the content is done.
	m_out.write(m_text.data(), static_cast<std::streamsize>(m_text.size()));
	m_text.clear();
}


void ConverterTecPlot::LineWriter::writeIfFull() {
	// Checked after each append, so a piece may end in the middle of a line. What remains below
	// the limit reaches the stream only through an explicit flush().
	if (m_text.size() >= 65536)
		flush();
}


std::string ConverterTecPlot::sanitizedLabel(const std::string & text) {
	std::string label = text;
	for (char & c : label) {
		// Plain char may be signed. Bytes of UTF-8 text, such as 0xC2 and 0xB0 of a degree sign,
		// would then be negative, count as below 0x20 and be blanked.
		const unsigned char u = static_cast<unsigned char>(c);
		if (c == '"' || c == '\'' || u < 0x20 || u == 0x7F)
			c = ' ';
	}
	return label;
}


std::string ConverterTecPlot::timeLabel() const {
	return "Time [" + sanitizedLabel(m_resFile.m_timeUnit) + "]";
}


std::string ConverterTecPlot::valueLabel() const {
	return sanitizedLabel(m_resFile.m_quantity) + " [" + sanitizedLabel(m_resFile.m_valueUnit) + "]";
}


double ConverterTecPlot::outputTime(double seconds) const {
	// The conversion works in place on the by-value parameter. The target unit is the one in
	// m_resFile, which transform() may have replaced.
	KOR::UnitList::instance().convert(KOR::Unit("s"), KOR::Unit(m_resFile.m_timeUnit), seconds);
	return seconds;
}


void ConverterTecPlot::writeStrand(std::ostream & out, double seconds) const {
	// The solution time stays in seconds even where the zone title shows the converted time, and
	// it is printed with the precision the stream has at that moment.
	if (m_tecplotVersion > 10)
		out << ", STRANDID=1, SOLUTIONTIME=" << seconds;
}


bool ConverterTecPlot::verticalProfile() const {
	// The comparison is exact, so x values that differ only by rounding make the profile a
	// horizontal one.
	const std::vector<RESFILE::GeoFile::Element> & e = m_geoFile.m_elements;
	// a single element has no direction: it counts as a profile along x
	return e.size() >= 2 && e[0].x == e[1].x;
}


void ConverterTecPlot::position(std::size_t p, double & x, double & y, double & z) const {
	// No index is checked here; checkIndices() must have passed before, and p must be below the
	// number of values per data set.
	const unsigned int n = m_resFile.m_nums[p];
	if (m_resFile.m_type == RESFILE::ResFile::FLUX) {
		const RESFILE::GeoFile::Side & s = m_geoFile.m_sides[n];
		x = s.x;
		y = s.y;
		z = s.z;
	}
	else {
		const RESFILE::GeoFile::Element & e = m_geoFile.m_elements[n];
		x = e.x;
		y = e.y;
		z = e.z;
	}
}


void ConverterTecPlot::checkIndices(const char * functionId) const {
	const bool sides = m_resFile.m_type == RESFILE::ResFile::FLUX;
	// More entries than values are accepted, but the loop below checks the surplus ones as well.
	if (m_resFile.m_nums.size() < m_resFile.m_nValues)
		throw KOR::Exception(KOR::FormatString("INDICES holds %1 entries for %2 values per time point.")
							 .arg(static_cast<unsigned long long>(m_resFile.m_nums.size())).arg(m_resFile.m_nValues),
							 functionId);
	const RESFILE::GeoFile::Grid & g = m_geoFile.m_grid;
	for (unsigned int n : m_resFile.m_nums) {
		if (sides) {
			if (n >= m_geoFile.m_sides.size())
				throw KOR::Exception(KOR::FormatString("INDICES entry %1 is not a side of the geometry file.").arg(n),
									 functionId);
			const RESFILE::GeoFile::Side & s = m_geoFile.m_sides[n];
			// Sides lie between cells, so an index equal to the number of cells is valid: three
			// columns have x sides 0 to 3. Elements, checked below, must stay strictly under that
			// number.
			if (s.i > g.xWidths.size() || s.j > g.yWidths.size() || s.k > g.zWidths.size())
				throw KOR::Exception(KOR::FormatString("Side #%1 lies outside the grid of the geometry file.").arg(n),
									 functionId);
		}
		else {
			if (n >= m_geoFile.m_elements.size())
				throw KOR::Exception(KOR::FormatString("INDICES entry %1 is not an element of the geometry file.")
									 .arg(n), functionId);
			const RESFILE::GeoFile::Element & e = m_geoFile.m_elements[n];
			if (e.i >= g.xWidths.size() || e.j >= g.yWidths.size() || e.k >= g.zWidths.size())
				throw KOR::Exception(KOR::FormatString("Element #%1 lies outside the grid of the geometry file.")
									 .arg(n), functionId);
		}
	}
}


void ConverterTecPlot::writeFile(const KOR::Path & path, const char * functionId, const char * errorText,
								 const std::function<void(std::ostream &)> & content,
								 const std::function<void()> & beforeReplace)
{
	std::string reason;
	// The callback's result decides whether the new file takes its name. The macro is written
	// inside the callback, so an exception from it still comes before the replacement.
	const bool written = KOR::write_file_atomically(path, [&](std::ostream & out) {
		content(out);
		if (beforeReplace) {
			// the file that belongs with this one only after this one is complete
			out.flush();
			// Buffered data can fail as late as the flush, so the state is tested after it and the
			// macro is not started for incomplete data.
			if (!out)
				return false;
			beforeReplace();
		}
		return static_cast<bool>(out);
	}, &reason);
	if (!written) {
		const KOR::Exception cause(KOR::FormatString("Cannot write file '%1': %2").arg(path).arg(reason), functionId);
		throw KOR::Exception(cause, errorText, functionId);
	}
}


// *** Data files of one-dimensional data ***

void ConverterTecPlot::write1DXYTecplotFile(const double * values, KOR::NotificationHandler * notify) {
	const char * const FUNC_ID = "[ConverterTecPlot::write1DXYTecplotFile]";
	const unsigned int count = dataSetCount();
	if (count == 0 || values == nullptr) {
		// Ends the progress display before the exception leaves.
		report(notify, 1.0);
		throw KOR::Exception("Time point vector or value vector is empty.", FUNC_ID);
	}
	const std::string label = valueLabel();
	writeFile(m_outputFilePath, FUNC_ID, "Error while writing stream.", [&](std::ostream & out) {
		out << "TITLE=\"Hygrion 6 Output - " << label << "\"\n";
		out << "VARIABLES= \"" << timeLabel() << "\",  \"" << label << "\"" << std::endl;
		out << "ZONE I=" << count << ", DATAPACKING=POINT" << std::endl;
		LineWriter lines(out);
		for (unsigned int t = 0; t < count; ++t) {
			// Times are padded to 20 characters, and 15 digits with sign, point and exponent can
			// exceed that, so the tab keeps the columns apart.
			lines.padded(outputTime(dataSetTime(t)), 20).text(" \t").number(values[t]).text("\n");
			report(notify, static_cast<double>(t + 1) / count);
		}
		// Needed before the stream is written directly again, or the closing line would land ahead
		// of the last data lines.
		lines.flush();
		out << std::endl;
	}, [&] { write1DXYTecplotLayout(values); });
}


void ConverterTecPlot::write1DTecplotSurfacePlotFile(KOR::NotificationHandler * notify) {
	const char * const FUNC_ID = "[ConverterTecPlot::write1DTecplotSurfacePlotFile]";
	// Held in 64 bits because the node count n * count can exceed 32 bits for long series.
	const unsigned long long count = dataSetCount();
	const unsigned long long n = m_resFile.m_nValues;
	if (count == 0 || n == 0)
		throw KOR::Exception("Time point vector or data vector is empty!", FUNC_ID);
	checkIndices(FUNC_ID);

	const bool vertical = verticalProfile();
	// Positions are the same for all data sets, so they are looked up once.
	std::vector<double> positions(n);
	for (std::size_t k = 0; k < n; ++k) {
		double x, y, z;
		position(k, x, y, z);
		positions[k] = vertical ? y : x;
	}
	const std::string label = valueLabel();
	writeFile(m_outputFilePath, FUNC_ID, "Error while writing stream.", [&](std::ostream & out) {
		out << "TITLE=\"Hygrion 6 Field Output - " << label << "\"\n";
		out << "VARIABLES= \"" << (vertical ? "Y" : "X") << "\", \"" << timeLabel() << "\", \"" << label << "\""
			<< std::endl;
		// Neighbouring positions and times span the quadrilaterals: 3 positions and 2 times give 6
		// nodes and 2 elements. With a single position or time the element count is 0 and the
		// connectivity loop writes no lines.
		out << "ZONE T=\"Surface plot\", N=" << n * count << ", E=" << (n - 1) * (count - 1)
			<< ", DATAPACKING=POINT, ZONETYPE=FEQUADRILATERAL" << std::endl;
		LineWriter lines(out);
		std::vector<double> row;
		for (unsigned int t = 0; t < count; ++t) {
			readDataSet(t, row);
			const double time = outputTime(dataSetTime(t));
			for (std::size_t k = 0; k < n; ++k)
				lines.padded(positions[k], 12).text(" \t").padded(time, 12).text(" \t").number(row[k]).text(" \n");
			report(notify, static_cast<double>(t + 1) / count);
		}
		// node (t, k) is number t * n + k + 1
		const long long nodes = static_cast<long long>(n);
		for (long long t = 1; t < static_cast<long long>(count); ++t) {
			for (long long k = 1; k < nodes; ++k) {
				// Both t and k count from 1 here. Corners go round the cell, not row by row: with
				// 3 positions, t = 1 and k = 1 give "1 2 5 4", and k = 2 gives "2 3 6 5".
				const long long a = nodes * (t - 1) + k;
				lines.integer(a).text(" ").integer(a + 1).text(" ").integer(nodes * t + k + 1).text(" ")
					.integer(nodes * t + k).text("\n");
			}
			// Progress runs up a second time for the connectivity. The division is never by zero,
			// because a single data set does not enter the loop.
			report(notify, static_cast<double>(t) / static_cast<double>(count - 1));
		}
		lines.flush();
	}, [&] { write1DTecplotSurfacePlotMacro(); });
}


void ConverterTecPlot::write1DTecplotGeneralFile(KOR::NotificationHandler * notify) {
	const char * const FUNC_ID = "[ConverterTecPlot::write1DTecplotGeneralFile]";
	const unsigned int count = dataSetCount();
	const unsigned int n = m_resFile.m_nValues;
	if (count == 0 || n == 0)
		throw KOR::Exception("Time point vector or data vector is empty!", FUNC_ID);
	checkIndices(FUNC_ID);

	const char * title = "TITLE=\"Hygrion 6 Single Quantity Output - ";
	if (m_resFile.m_type == RESFILE::ResFile::FIELD)
		title = "TITLE=\"Hygrion 6 Field Output - ";
	else if (m_resFile.m_type == RESFILE::ResFile::FLUX)
		title = "TITLE=\"Hygrion 6 Flux Output - ";
	const std::string label = valueLabel();
	// Lives outside the content callback, which fills it, because the macro callback reads it
	// afterwards.
	ValueRange range;
	writeFile(m_outputFilePath, FUNC_ID, "Error while writing stream.", [&](std::ostream & out) {
		out << title << label << "\"\n";
		out << "VARIABLES= \"X\",  \"Y\", \"" << timeLabel() << "\",  \"" << label << "\"" << std::endl;
		std::vector<double> row;
		LineWriter lines(out);
		for (unsigned int t = 0; t < count; ++t) {
			readDataSet(t, row);
			const double seconds = dataSetTime(t);
			const double time = outputTime(seconds);
			if (t == 0) {
				// the first zone line in the stream's default precision, then 15 digits
				out << "ZONE I=" << n << ", T=\"Time " << time << "\"";
				// Goes directly to the stream, which works only because the line buffer is empty
				// whenever a zone header is written.
				writeStrand(out, seconds);
				out << ", DATAPACKING=POINT" << std::endl;
				out.precision(15);
				for (std::size_t k = 0; k < n; ++k) {
					double x, y, z;
					position(k, x, y, z);
					lines.padded(x, 12).text(" \t").padded(y, 12).text(" \t").number(time).text(" \t").number(row[k])
						.text(" \n");
					range.add(row[k]);
				}
			}
			else {
				out << "\n";
				out << "ZONE I=" << n << ", T=\"Time " << time << "\"";
				writeStrand(out, seconds);
				// Variables 1 and 2, the positions, are taken from zone 1, so the lines of this
				// zone hold just time and value. The first zone must therefore always be written
				// in full.
				out << ", DATAPACKING=POINT, VARSHARELIST=([1-2]=1)" << std::endl;
				// the time is the same on every line of the zone
				const std::string prefix = LineWriter::format(time) + " \t";
				for (std::size_t k = 0; k < n; ++k) {
					lines.text(prefix).number(row[k]).text("\n");
					range.add(row[k]);
				}
			}
			// Empties the buffer before the next zone header goes straight to the stream;
			// otherwise that header would come before this zone's lines.
			lines.flush();
			report(notify, static_cast<double>(t + 1) / count);
		}
	}, [&] {
		try {
			// Runs after all data sets have passed through the range, so the limits cover the
			// whole file. If no value was finite, both are 0.
			write1DTecplotGeneralMacro(range.m_min, range.m_max);
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, "Error writing 1D general macro.", FUNC_ID);
		}
	});
}
