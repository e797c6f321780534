/*
 * Turns a data file into plain text: delimited lines, aligned columns, or one block of grid values
 * per time point. run() reads options and files, then transform() settles the output path, lets
 * chooseWriter() pick a writer from data format, type, flags and direction, and fixes the time
 * conversion before calling it. The writers check their preconditions, prepare the texts that stay
 * the same over time, and hand writeFile() a function that formats one data set; writeFile() alone
 * opens the output, reads the data sets one by one and converts their times. Gridded output goes
 * through cellTable(), which maps grid indices back to value positions in a row.
 */
#include "ConverterGeneric.h"

#include <charconv>
#include <cmath>
#include <iostream>
#include <limits>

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

// Shared by chooseWriter() and transform(), so that errors from either carry the same function id.
const char * const TRANSFORM_ID = "[ConverterGeneric::transform]";

/*! Text collected before it is handed to the file stream. */
const std::size_t WRITE_CHUNK = 1 << 16;

/*! Width of the fields of the aligned formats. */
const std::size_t FIELD_WIDTH = 12;

/*! Field separator of the table and block formats. */
const char * const TABLE_SEPARATOR = " \t";

/*! Most grid cells a cell table may span (4 bytes each). */
const unsigned long long MAX_CELLS = 100000000ull;

/*! Significant digits of the numbers written (the REFERENCE table writes 6). */
const int DIGITS = 10;
const int TABLE_DIGITS = 6;

/*! Appends the number in general notation with 'digits' significant digits (printf's %g in
	the "C" locale: 1.5e-07, 3600, 0.3333333333).
*/
void appendNumber(std::string & text, double v, int digits = DIGITS) {
	// 64 characters are ample: sign, 10 digits, point and an exponent such as e-308 need 17.
	// std::to_chars writes no terminating zero, so the end of the text is taken from r.ptr. A
	// value that is itself not a number appears in lower case, unlike the "NaN" of appendCell().
	char buf[64];
	const std::to_chars_result r = std::to_chars(buf, buf + sizeof(buf), v, std::chars_format::general, digits);
	text.append(buf, r.ptr);
}

/*! Pads the text from 'start' on with blanks to the field width (a longer text stays whole). */
void padField(std::string & text, std::size_t start) {
	// Only the part appended since 'start' counts, because the text already holds earlier fields
	// and lines. "3600" gets 8 blanks, "0.3333333333" fills the 12 characters exactly and gets
	// none. The comparison also keeps the unsigned subtraction below from wrapping for longer
	// texts.
	const std::size_t length = text.size() - start;
	if (length < FIELD_WIDTH)
		text.append(FIELD_WIDTH - length, ' ');
}

/*! Appends the number in a left-aligned field of 12 characters. */
void appendNumberField(std::string & text, double v) {
	const std::size_t start = text.size();
	appendNumber(text, v);
	padField(text, start);
}

/*! Appends the text in a left-aligned field of 12 characters. */
void appendTextField(std::string & text, const std::string & s) {
	const std::size_t start = text.size();
	text += s;
	padField(text, start);
}

/*! The number as appendNumber() writes it. */
std::string numberText(double v, int digits = DIGITS) {
	std::string text;
	appendNumber(text, v, digits);
	return text;
}

/*! The caption enclosed in double quotes. */
std::string quoted(const std::string & caption) {
	return "\"" + caption + "\"";
}

/*! Appends the value at a cell holding value position 'p' (-1: no value, "NaN"). */
void appendCell(std::string & text, int p, const std::vector<double> & row) {
	// The sign has to be tested before the cast: -1 as std::size_t would be a huge index into the
	// row.
	if (p < 0)
		text += "NaN";
	else
		appendNumber(text, row[static_cast<std::size_t>(p)]);
}

/*! As appendCell() in a field of 12 characters. */
void appendCellField(std::string & text, int p, const std::vector<double> & row) {
	const std::size_t start = text.size();
	appendCell(text, p, row);
	padField(text, start);
}

} // namespace


// The tab is the starting separator, so parseOptions() has to change it for --csv only. The two
// unit ids get their real values in prepareTimeUnit(), which has to run before writtenTime() is
// used.
ConverterGeneric::ConverterGeneric() :
	m_csv(false),
	m_tsv(false),
	m_block(false),
	m_separator("\t"),
	m_sourceTimeUnit(0),
	m_targetTimeUnit(0)
{
}


ConverterGeneric::~ConverterGeneric() {
}


// The order is fixed: readFiles() needs the paths from the options, and transform() needs the
// header, time points and geometry that reading provides.
void ConverterGeneric::run(const ConverterArgParser & parser) {
	parseOptions(parser);
	readFiles();
	transform();
}


void ConverterGeneric::parseOptions(const ConverterArgParser & parser) {
	ConverterSlicing::parseOptions(parser);
	m_csv = parser.flagSet("csv");
	m_tsv = parser.flagSet("tsv");
	m_block = parser.flagSet("block");
	// The test for conflicting flags can sit inside this branch, since a conflict needs --csv to
	// be set.
	if (m_csv) {
		m_separator = ",";
		if (m_tsv)
			throw KOR::Exception("Cannot specify both --csv and --tsv options.", "[ConverterGeneric::parseOptions]");
	}
}


// Within a data format the order of the tests decides which flag wins. For DF_4D a delimiter beats
// a direction, and a direction beats --block; for DF_5D a FIELD with direction and --block is
// written as a block even if --csv is given. 'caption' is changed only when a writer is returned.
ConverterGeneric::Writer ConverterGeneric::chooseWriter(const char *& caption) const {
	const bool delimited = m_csv || m_tsv;
	const bool direction = !m_direction.empty();
	const bool field = m_resFile.m_type == RESFILE::ResFile::FIELD;
	const char * const CSV = "Writing data to csv/triplex format   :";
	const char * const PLAIN_2D = "Writing data to generic 2D format   :";
	const char * const PLAIN_3D = "Writing data to generic 3D format   :";
	const char * const BLOCK = "Writing data to generic block format   :";
	switch (m_resFile.m_dataFormat) {
		case RESFILE::ResFile::DF_2D :
			if (m_resFile.m_type == RESFILE::ResFile::REFERENCE) {
				if (!delimited)
					throw KOR::Exception("Missing --csv or --tsv argument.", TRANSFORM_ID);
				caption = "Writing data to csv/tsv format   :";
				return W_TSV_TABLE;
			}
			caption = delimited ? CSV : PLAIN_2D;
			return delimited ? W_2D_CSV : W_2D;

		case RESFILE::ResFile::DF_3D :
			if (delimited) {
				caption = CSV;
				return W_3D_CSV;
			}
			// With a direction the series shrinks to a single value position followed over time,
			// hence the two-column writer.
			if (direction) {
				caption = PLAIN_2D;
				return W_2D_DIRECTION;
			}
			caption = PLAIN_3D;
			return W_3D;

		case RESFILE::ResFile::DF_4D :
			if (delimited) {
				caption = CSV;
				return W_4D_CSV;
			}
			// A direction reduces the 2D field to one grid line, which fits the aligned table with
			// one column per cell.
			if (direction) {
				caption = PLAIN_3D;
				return W_3D;
			}
			if (m_block && field) {
				caption = BLOCK;
				return W_FIELD_BLOCK;
			}
			break;

		case RESFILE::ResFile::DF_5D :
			// A block is flat, so the 3D field needs a direction that selects the plane to be
			// written.
			if (direction && m_block && field) {
				caption = BLOCK;
				return W_FIELD_3D_BLOCK;
			}
			if (delimited) {
				caption = CSV;
				return W_5D_CSV;
			}
			break;

		default :
			break;
	}
	// nothing fits: said before anything claims to be written
	throw KOR::Exception(KOR::FormatString("No generic export available for data format '%1' with these flags.")
						 .arg(RESFILE::ResFile::dataFormat2String(m_resFile.m_dataFormat)), TRANSFORM_ID);
}


void ConverterGeneric::transform() {
	RESFILE::TextNotificationHandler progress;
	const KOR::MessageHandler * handler = KOR::MessageHandlerRegistry::instance().activeHandler();
	// Progress stays off without a message handler or at console verbosity 1 and below; the
	// closing time report on std::cout follows the same switch.
	progress.m_quiet = handler == nullptr || handler->consoleVerbosityLevel() <= 1;

	ConverterSlicing::transform();
	KOR::StopWatch watch;

	// The unit of the option replaces that of the file before anything reads it: timeLabel() and
	// prepareTimeUnit() both use this field, so the heading and the converted times agree.
	if (!m_timeUnit.empty())
		m_resFile.m_timeUnit = m_timeUnit;

	if (!m_outputFilePath.isValid()) {
		// The name is built from the input path, for example data.csv for --csv beside the input
		// "data" file. Existence is tested only for such a derived name; a path given with
		// --output may be overwritten. The member is assigned after the test, so a refusal leaves
		// it unset.
		const KOR::Path derived = m_inputFilePath.withoutExtension() + (m_csv ? ".csv" : (m_tsv ? ".tsv" : ".txt"));
		if (derived.exists())
			throw KOR::Exception(KOR::FormatString("Output file '%1' (file name auto-generated) exists already. Use "
												   "--output command-line option to force overwriting of this file.")
								 .arg(derived), TRANSFORM_ID);
		m_outputFilePath = derived;
	}
	// The default of the last parameter applies here, so the input data file itself is refused as
	// a target too: its rows are still being fetched while the output is written.
	checkNotAnInput(m_outputFilePath, TRANSFORM_ID);

	try {
		const char * caption = "";
		const Writer writer = chooseWriter(caption);
		// Has to precede the writers, because writeFile() converts the time of each data set with
		// the ids stored here.
		prepareTimeUnit();
		message(KOR::FormatString("Writing generic 2D data file '%1'\n").arg(m_outputFilePath).str(), TRANSFORM_ID);
		progress.m_prefix = caption;
		switch (writer) {
			case W_TSV_TABLE :		writeGenericTSVTableFormat(m_separator, &progress); break;
			case W_2D_CSV :			writeGeneric2DCSVFormat(m_separator, &progress); break;
			case W_3D_CSV :			writeGeneric3DCSVFormat(m_separator, &progress); break;
			case W_4D_CSV :			writeGeneric4DCSVFormat(m_separator, &progress); break;
			case W_5D_CSV :			writeGeneric5DCSVFormat(m_separator, &progress); break;
			case W_2D :				writeGeneric2DFormat(0, &progress); break;
			case W_2D_DIRECTION :
				// the direction check accepted a grid index (never negative); it is a value position here
				writeGeneric2DFormat(static_cast<unsigned int>(m_directionIndex), &progress);
				break;
			case W_3D :				writeGeneric3DFormat(&progress); break;
			case W_FIELD_BLOCK :	writeGenericFieldBlockFormat(&progress); break;
			case W_FIELD_3D_BLOCK :	writeGenericField3DBlockFormat(&progress); break;
		}
	}
	catch (KOR::Exception & ex) {
		// The original exception is passed along as the cause, so the specific message of a writer
		// is kept under this general one.
		throw KOR::Exception(ex, "Error in generic format conversion.", TRANSFORM_ID);
	}

	if (!progress.m_quiet)
		std::cout << "\n --> " << watch.diff_str() << " for convert to generic format." << std::endl;
}


// *** Common parts of the writers ***

void ConverterGeneric::Text::spill() {
	// Below 65536 characters the text just keeps growing, and so does a text without a stream.
	// Writers call this inside their loops as well, so that one large data set does not have to
	// fit into memory as text.
	if (size() < WRITE_CHUNK || m_out == nullptr)
		return;
	m_out->write(data(), static_cast<std::streamsize>(size()));
	clear();
}


void ConverterGeneric::writeFile(const char * functionId, const std::string & head, const DataSetWriter & writeDataSet,
								 KOR::NotificationHandler * progress)
{
	// Runs the common loop of all writers: the heading first, then each data set read into the
	// same 'row' vector and formatted by 'writeDataSet'. A false result from the inner function
	// ends in the exception below, with 'reason' as its cause.
	const unsigned int count = dataSetCount();
	std::vector<double> row;
	std::string reason;
	const bool ok = KOR::write_file_atomically(m_outputFilePath, [&](std::ostream & out) {
		Text text;
		// Twice the chunk size leaves room for what is appended between reaching the limit and the
		// next spill(), so the buffer seldom has to be reallocated.
		text.reserve(2 * WRITE_CHUNK);
		text.m_out = &out;
		text += head;
		for (unsigned int i = 0; i < count; ++i) {
			readDataSet(i, row);
			// The time is converted here once, so the writers receive 't' in the unit named in
			// their headings and must not convert it again.
			writeDataSet(text, writtenTime(dataSetTime(i)), row);
			text.spill();
			// Testing the stream after each data set stops the export at the first failed write,
			// for instance on a full disk, instead of reading all remaining rows.
			if (!out)
				return false;
			// With four data sets this reports 0.25, 0.5, 0.75 and 1; inside the loop 'count' is
			// at least 1, so the division is defined.
			if (progress != nullptr)
				progress->notify(static_cast<double>(i + 1) / static_cast<double>(count));
		}
		// Whatever is left is usually shorter than a chunk and spill() would hold it back, so it
		// is written directly.
		out.write(text.data(), static_cast<std::streamsize>(text.size()));
		return static_cast<bool>(out);
	}, &reason);
	if (!ok)
		throw KOR::Exception(KOR::Exception(reason, functionId), "Error writing values to file.", functionId);
}


// Refuses data without time points or without values per time point, on which writers that index
// the row directly depend. 'ending' is merely the punctuation that closes the message.
void ConverterGeneric::checkData(const char * functionId, const char * ending) const {
	if (dataSetCount() == 0 || m_resFile.m_nValues == 0)
		throw KOR::Exception(std::string("Time point vector or value vector is empty") + ending, functionId);
}


// The wide signed type takes both the signed direction index and an unsigned position without
// wrapping, so -1 stays negative and is refused. With 5 values per time point, 0 to 4 pass.
void ConverterGeneric::checkPosition(long long position, const char * functionId) const {
	if (position < 0 || position >= static_cast<long long>(m_resFile.m_nValues))
		throw KOR::Exception(KOR::FormatString("Direction index %1 lies outside the %2 values per time point.")
							 .arg(std::to_string(position)).arg(m_resFile.m_nValues), functionId);
}


void ConverterGeneric::checkTables(const char * functionId) const {
	// both tables, whatever the output type
	if (m_geoFile.m_elements.empty())
		throw KOR::Exception("Element matrix not created for output file!", functionId);
	if (m_geoFile.m_sides.empty())
		throw KOR::Exception("Side matrix not created for output file!", functionId);
}


// The weaker check of the aligned writers, which do not insist on a side table. For FLUX data with
// an empty side table the error comes from gridIndices() instead.
void ConverterGeneric::checkElementTable(const char * functionId) const {
	if (m_geoFile.m_elements.empty())
		throw KOR::Exception("Element matrix not created for output file.", functionId);
}


// Time points are held in seconds; the target is the unit in m_resFile, which transform() may have
// replaced. Converting a dummy 0 serves only to raise the error for an unsuitable unit here,
// before the output file is opened.
void ConverterGeneric::prepareTimeUnit() {
	const KOR::Unit seconds("s");
	const KOR::Unit target(m_resFile.m_timeUnit);
	double probe = 0;
	KOR::UnitList::instance().convert(seconds, target, probe);	// throws for a unit of another kind
	m_sourceTimeUnit = seconds.id();
	m_targetTimeUnit = target.id();
}


// 't' is a copy that convert() changes in place. With hours as the target, 7200 becomes 2.
double ConverterGeneric::writtenTime(double t) const {
	KOR::UnitList::instance().convert(KOR::Unit(m_sourceTimeUnit), KOR::Unit(m_targetTimeUnit), t);
	return t;
}


std::string ConverterGeneric::timeLabel() const {
	return "Time [" + m_resFile.m_timeUnit + "]";
}


std::string ConverterGeneric::valueLabel() const {
	return m_resFile.m_quantity + " [" + m_resFile.m_valueUnit + "]";
}


// Finds the grid indices of value position 'p': m_nums holds the number of a side for FLUX and of
// an element for every other type. The number comes from the data file and the table from the
// geometry, so it is checked before use. Writers rely on this check when they afterwards index the
// same table with the same number.
void ConverterGeneric::gridIndices(std::size_t p, unsigned int & i, unsigned int & j, unsigned int & k) const {
	const unsigned int n = m_resFile.m_nums[p];
	if (m_resFile.m_type == RESFILE::ResFile::FLUX) {
		if (n >= m_geoFile.m_sides.size())
			throw KOR::Exception(KOR::FormatString("Side number %1 lies outside the side table of the geometry file.")
								 .arg(n), "[ConverterGeneric::gridIndices]");
		const RESFILE::GeoFile::Side & s = m_geoFile.m_sides[n];
		i = s.i;
		j = s.j;
		k = s.k;
	}
	else {
		if (n >= m_geoFile.m_elements.size())
			throw KOR::Exception(KOR::FormatString("Element number %1 lies outside the element table of the geometry "
												   "file.").arg(n), "[ConverterGeneric::gridIndices]");
		const RESFILE::GeoFile::Element & e = m_geoFile.m_elements[n];
		i = e.i;
		j = e.j;
		k = e.k;
	}
}


// Builds the reverse of gridIndices(): from a grid cell to the position of its value in a row. The
// table covers the whole box between the smallest and largest indices, both included; cells of the
// box without a value keep -1 and are written as "NaN".
ConverterGeneric::CellTable ConverterGeneric::cellTable(bool withK, const char * functionId) const {
	const RESFILE::ResFile & r = m_resFile;
	CellTable table;
	table.i0 = static_cast<unsigned int>(r.m_iMin);
	table.i1 = static_cast<unsigned int>(r.m_iMax);
	table.j0 = static_cast<unsigned int>(r.m_jMin);
	table.j1 = static_cast<unsigned int>(r.m_jMax);
	if (withK) {
		table.k0 = static_cast<unsigned int>(r.m_kMin);
		table.k1 = static_cast<unsigned int>(r.m_kMax);
	}
	// The 1ull terms carry the product out in 64 bits. Ranges i 2..4, j 0..1 and k 5..8 give 3 * 2
	// * 4 = 24 cells.
	const unsigned long long cells = (table.i1 - table.i0 + 1ull) * (table.j1 - table.j0 + 1ull)
		* (table.k1 - table.k0 + 1ull);
	// Checked before memory is taken, because a few values far apart can span a very large box.
	if (cells > MAX_CELLS)
		throw KOR::Exception(KOR::FormatString("The output spans %1 grid cells, more than the %2 a generic export "
											   "can hold.").arg(cells).arg(MAX_CELLS), functionId);
	table.cells.assign(static_cast<std::size_t>(cells), -1);
	// Cells are stored with k running fastest, then j, then i. In the box i 2..4, j 0..1, k 5..8
	// the cell (3, 1, 6) lands at ((1 * 2) + 1) * 4 + 1 = 13. Without k, entries that differ in k
	// alone share a cell, and the last one stays.
	for (std::size_t p = 0; p < r.m_nums.size(); ++p) {
		unsigned int i, j, k;
		gridIndices(p, i, j, k);
		if (!withK)
			k = 0;
		// the ranges were taken over these same indices
		table.cells[((i - table.i0) * (table.j1 - table.j0 + 1) + (j - table.j0)) * (table.k1 - table.k0 + 1)
					+ (k - table.k0)] = static_cast<int>(p);
	}
	return table;
}


// Direction 0 is x, 1 is y and anything else z. With 3 cells and 4 grid lines, indices 0 to 2 give
// cell centres and index 3 gives the last line.
double ConverterGeneric::gridCoordinate(int d, unsigned int g) const {
	const RESFILE::GeoFile::Grid & grid = m_geoFile.m_grid;
	const std::vector<double> & centres = d == 0 ? grid.xCenters : (d == 1 ? grid.yCenters : grid.zCenters);
	const std::vector<double> & lines = d == 0 ? grid.xCoords : (d == 1 ? grid.yCoords : grid.zCoords);
	if (g < centres.size())
		return centres[g];
	// a side on the last grid line lies behind the last cell
	if (g < lines.size())
		return lines[g];
	// An index beyond both lists yields a NaN coordinate instead of a read past the end.
	return std::numeric_limits<double>::quiet_NaN();
}


// *** Delimited writers ***

void ConverterGeneric::writeGeneric2DCSVFormat(const std::string & separator, KOR::NotificationHandler * progress) {
	const char * const FUNC_ID = "[ConverterGeneric::writeGeneric2DCSVFormat]";
	checkData(FUNC_ID, "!");
	// The label is quoted only if it contains the separator, so that a comma in the quantity name
	// does not open a further column. The other labelled CSV writers quote their captions
	// unconditionally.
	std::string label = valueLabel();
	if (label.find(separator) != std::string::npos)
		label = quoted(label);
	const std::string head = timeLabel() + separator + label + "\n";
	writeFile(FUNC_ID, head, [&](Text & text, double t, const std::vector<double> & row) {
		appendNumber(text, t);
		text += separator;
		appendNumber(text, row[0]);
		text += '\n';
	}, progress);
}


void ConverterGeneric::writeGeneric3DCSVFormat(const std::string & separator, KOR::NotificationHandler * progress) {
	const char * const FUNC_ID = "[ConverterGeneric::writeGeneric3DCSVFormat]";
	if (dataSetCount() == 0) {
		// writeFile(), which otherwise reports progress, is not reached on this path, so
		// completion is reported before the error is thrown.
		if (progress != nullptr)
			progress->notify(1.0);
		throw KOR::Exception("Time point vector is empty.", FUNC_ID);
	}
	checkTables(FUNC_ID);

	std::size_t first = 0;
	std::size_t last = m_resFile.m_nums.size();
	// Here the direction index is a position in the row, not a grid index, and narrows the
	// half-open range [first, last) to one entry. It is checked first because it indexes m_nums
	// and the row below.
	if (!m_direction.empty() && m_directionIndex >= 0) {
		checkPosition(m_directionIndex, FUNC_ID);
		first = static_cast<std::size_t>(m_directionIndex);
		last = first + 1;
	}
	// the text between time and value of every position: separator, x, separator
	std::vector<std::string> between;
	// Positions do not move over time, so these texts are made once. With a comma and x = 0.5 the
	// piece is ",0.5,", and a line reads "3600,0.5,20" for the value 20 at time 3600.
	for (std::size_t p = first; p < last; ++p) {
		std::string text = separator;
		const unsigned int n = m_resFile.m_nums[p];
		if (m_resFile.m_type == RESFILE::ResFile::FIELD || m_resFile.m_type == RESFILE::ResFile::FLUX) {
			unsigned int i, j, k;
			gridIndices(p, i, j, k);	// checks the number
			appendNumber(text, m_resFile.m_type == RESFILE::ResFile::FIELD ? m_geoFile.m_elements[n].x
																			: m_geoFile.m_sides[n].x);
			text += separator;
		}
		between.push_back(text);
	}

	const std::string head = quoted(timeLabel()) + separator + quoted("X") + separator + quoted(valueLabel()) + "\n";
	std::string time;
	writeFile(FUNC_ID, head, [&](Text & text, double t, const std::vector<double> & row) {
		// The time is formatted once per data set and repeated on each line; the string lives
		// outside the function so that its memory is reused.
		time.clear();
		appendNumber(time, t);
		for (std::size_t p = first; p < last; ++p) {
			text += time;
			text += between[p - first];
			appendNumber(text, row[p]);
			text += '\n';
			text.spill();
		}
	}, progress);
}


void ConverterGeneric::writeGeneric4DCSVFormat(const std::string & separator, KOR::NotificationHandler * progress) {
	const char * const FUNC_ID = "[ConverterGeneric::writeGeneric4DCSVFormat]";
	if (dataSetCount() == 0) {
		if (progress != nullptr)
			progress->notify(1.0);
		throw KOR::Exception("Time point vector vector is empty.", FUNC_ID);
	}
	checkTables(FUNC_ID);
	const CellTable table = cellTable(false, FUNC_ID);
	unsigned int i0 = table.i0, i1 = table.i1, j0 = table.j0, j1 = table.j1;
	// A direction narrows only the loops, while the cell table keeps its full range. Direction "x"
	// with index 4 writes column i = 4 and all j.
	if (m_directionIndex >= 0) {
		const unsigned int index = static_cast<unsigned int>(m_directionIndex);
		if (m_direction == "x")
			i0 = i1 = index;
		else if (m_direction == "y")
			j0 = j1 = index;
	}
	// separator and coordinate of every column and row
	std::vector<std::string> xs, ys;
	// The x text has a separator in front, the y text one on both sides, so time, x, y and value
	// are simply appended: "3600" + ",0.5" + ",1.5," + "20".
	for (unsigned int i = i0; i <= i1; ++i)
		xs.push_back(separator + numberText(gridCoordinate(0, i)));
	for (unsigned int j = j0; j <= j1; ++j)
		ys.push_back(separator + numberText(gridCoordinate(1, j)) + separator);

	const std::string head = quoted(timeLabel()) + separator + quoted("X") + separator + quoted("Y") + separator
		+ quoted(valueLabel()) + "\n";
	std::string time;
	writeFile(FUNC_ID, head, [&](Text & text, double t, const std::vector<double> & row) {
		time.clear();
		appendNumber(time, t);
		// The loops visit the grid cells, not the stored values, so cells without a value get a
		// line too and each time point has the same number of lines. y varies fastest.
		for (unsigned int i = i0; i <= i1; ++i) {
			for (unsigned int j = j0; j <= j1; ++j) {
				text += time;
				text += xs[i - i0];
				text += ys[j - j0];
				appendCell(text, table.at(i, j, 0), row);
				text += '\n';
			}
			text.spill();
		}
	}, progress);
}


void ConverterGeneric::writeGeneric5DCSVFormat(const std::string & separator, KOR::NotificationHandler * progress) {
	const char * const FUNC_ID = "[ConverterGeneric::writeGeneric5DCSVFormat]";
	if (dataSetCount() == 0) {
		if (progress != nullptr)
			progress->notify(1.0);
		throw KOR::Exception("Time point vector or value vector is empty.", FUNC_ID);
	}
	checkTables(FUNC_ID);
	const CellTable table = cellTable(true, FUNC_ID);
	unsigned int lo[3] = {table.i0, table.j0, table.k0};
	unsigned int hi[3] = {table.i1, table.j1, table.k1};
	// Bounds sit in arrays indexed by direction, so fixing one plane is a single assignment. An
	// empty or unknown direction gives -1 and leaves the full box.
	if (m_directionIndex >= 0) {
		const int d = m_direction == "x" ? 0 : (m_direction == "y" ? 1 : (m_direction == "z" ? 2 : -1));
		if (d >= 0)
			lo[d] = hi[d] = static_cast<unsigned int>(m_directionIndex);
	}
	std::vector<std::string> coordinates[3];
	for (int d = 0; d < 3; ++d)
		for (unsigned int g = lo[d]; g <= hi[d]; ++g)
			coordinates[d].push_back(separator + numberText(gridCoordinate(d, g)));

	const std::string head = quoted(timeLabel()) + separator + quoted("X") + separator + quoted("Y") + separator
		+ quoted("Z") + separator + quoted(valueLabel()) + "\n";
	std::string time;
	writeFile(FUNC_ID, head, [&](Text & text, double t, const std::vector<double> & row) {
		time.clear();
		appendNumber(time, t);
		for (unsigned int i = lo[0]; i <= hi[0]; ++i) {
			for (unsigned int j = lo[1]; j <= hi[1]; ++j) {
				for (unsigned int k = lo[2]; k <= hi[2]; ++k) {
					text += time;
					text += coordinates[0][i - lo[0]];
					text += coordinates[1][j - lo[1]];
					text += coordinates[2][k - lo[2]];
					// The coordinate texts carry a separator in front only, so the one before the
					// value is added here.
					text += separator;
					appendCell(text, table.at(i, j, k), row);
					text += '\n';
				}
				text.spill();
			}
		}
	}, progress);
}


void ConverterGeneric::writeGenericTSVTableFormat(const std::string & separator, KOR::NotificationHandler * progress) {
	const char * const FUNC_ID = "[ConverterGeneric::writeGenericTSVTableFormat]";
	checkData(FUNC_ID, "!");

	// For a REFERENCE file the quantity is a list of captions separated by '|'. Blanks around them
	// are trimmed and empty pieces dropped before counting, so "Inside | Outside |" still yields
	// two.
	std::vector<std::string> pieces;
	KOR::explode(m_resFile.m_quantity, pieces, '|', false);
	std::vector<std::string> captions;
	for (const std::string & piece : pieces) {
		const std::string caption = KOR::trim_copy(piece, " \t\r\n");
		if (!caption.empty())
			captions.push_back(caption);
	}
	// Caption p heads the column filled from row[p], so the counts have to agree or values would
	// stand under the wrong heading.
	if (captions.size() != m_resFile.m_nums.size())
		throw KOR::Exception("Mismatching number of quantity captions and numbers/columns in ResFile.", FUNC_ID);
	// every value written must be in the row
	if (m_resFile.m_nums.size() > m_resFile.m_nValues)
		throw KOR::Exception(KOR::FormatString("The output holds %1 values per time point for %2 INDICES entries.")
							 .arg(m_resFile.m_nValues).arg(static_cast<unsigned long long>(m_resFile.m_nums.size())),
							 FUNC_ID);

	if (!m_outputFilePath.isValid())
		m_outputFilePath = m_inputFilePath.withoutExtension() + (m_csv ? ".csv" : ".tsv");
	message(KOR::FormatString("Writing '%1'\n").arg(m_outputFilePath).str(), FUNC_ID);

	std::string head = timeLabel();
	// A caption that already contains '[' is taken to name its own unit. With the value unit C,
	// "Inside" becomes "Inside [C]", whereas "Flow [kg/s]" stays as it is.
	for (const std::string & caption : captions) {
		head += separator + caption;
		if (caption.find('[') == std::string::npos)
			head += " [" + m_resFile.m_valueUnit + "]";
	}
	head += '\n';
	const std::size_t columns = captions.size();
	writeFile(FUNC_ID, head, [&](Text & text, double t, const std::vector<double> & row) {
		// Time and values both use the shorter precision of this table: 0.123456789 is written as
		// 0.123457.
		appendNumber(text, t, TABLE_DIGITS);
		for (std::size_t p = 0; p < columns; ++p) {
			text += separator;
			appendNumber(text, row[p], TABLE_DIGITS);
		}
		text += '\n';
	}, progress);
}


// *** Aligned writers ***

void ConverterGeneric::writeGeneric2DFormat(unsigned int position, KOR::NotificationHandler * progress) {
	const char * const FUNC_ID = "[ConverterGeneric::writeGeneric2DFormat]";
	checkData(FUNC_ID, ".");
	// The row is indexed with 'position' without a further test below, so this check has to come
	// first.
	checkPosition(position, FUNC_ID);
	writeFile(FUNC_ID, std::string(), [&](Text & text, double t, const std::vector<double> & row) {
		appendNumberField(text, t);
		// The extra blank keeps the columns apart when the time fills or exceeds its 12
		// characters.
		text += ' ';
		appendNumber(text, row[position]);
		text += '\n';
	}, progress);
}


void ConverterGeneric::writeGeneric3DFormat(KOR::NotificationHandler * progress) {
	const char * const FUNC_ID = "[ConverterGeneric::writeGeneric3DFormat]";
	checkData(FUNC_ID, ".");
	checkElementTable(FUNC_ID);

	std::string head;
	// The dashes fill the place above the time column, so that the coordinates line up with the
	// values below them.
	appendTextField(head, "---");
	// Without a usable direction each value position gets its own column, headed by the x
	// coordinate of its element or side, in the order of m_nums.
	if (m_direction.empty() || m_directionIndex < 0) {
		const bool flux = m_resFile.m_type == RESFILE::ResFile::FLUX;
		for (std::size_t p = 0; p < m_resFile.m_nums.size(); ++p) {
			unsigned int i, j, k;
			gridIndices(p, i, j, k);	// checks the number
			const unsigned int n = m_resFile.m_nums[p];
			head += TABLE_SEPARATOR;
			appendNumberField(head, flux ? m_geoFile.m_sides[n].x : m_geoFile.m_elements[n].x);
		}
		head += '\n';
		const std::size_t positions = m_resFile.m_nums.size();
		writeFile(FUNC_ID, head, [&](Text & text, double t, const std::vector<double> & row) {
			appendNumberField(text, t);
			for (std::size_t p = 0; p < positions; ++p) {
				text += TABLE_SEPARATOR;
				appendNumberField(text, row[p]);
				text.spill();
			}
			text += '\n';
		}, progress);
		return;
	}

	// one grid line of a 2D field: column i = index ("x") or row j = index ("y")
	if (m_direction != "x" && m_direction != "y")
		throw KOR::Exception("Direction or direction index not available.", FUNC_ID);
	const CellTable table = cellTable(false, FUNC_ID);
	// 'g' runs along the direction that is not fixed. For "y" with index 2 it walks over i, the
	// heading shows x coordinates and the cells are (g, 2).
	const bool column = m_direction == "x";
	const unsigned int index = static_cast<unsigned int>(m_directionIndex);
	const unsigned int first = column ? table.j0 : table.i0;
	const unsigned int last = column ? table.j1 : table.i1;
	for (unsigned int g = first; g <= last; ++g) {
		head += TABLE_SEPARATOR;
		appendNumberField(head, gridCoordinate(column ? 1 : 0, g));
	}
	head += '\n';
	writeFile(FUNC_ID, head, [&](Text & text, double t, const std::vector<double> & row) {
		appendNumberField(text, t);
		for (unsigned int g = first; g <= last; ++g) {
			text += TABLE_SEPARATOR;
			appendCellField(text, column ? table.at(index, g, 0) : table.at(g, index, 0), row);
		}
		text += '\n';
	}, progress);
}


void ConverterGeneric::writeGenericFieldBlockFormat(KOR::NotificationHandler * progress) {
	const char * const FUNC_ID = "[ConverterGeneric::writeGenericFieldBlockFormat]";
	checkData(FUNC_ID, ".");
	checkElementTable(FUNC_ID);
	const CellTable table = cellTable(false, FUNC_ID);

	// the coordinates behind the time of the first line, and the first field of every row
	std::string columns;
	// The heading cells end with a separator just as the value cells do, so both kinds of line
	// have the same layout.
	for (unsigned int i = table.i0; i <= table.i1; ++i) {
		appendNumberField(columns, gridCoordinate(0, i));
		columns += TABLE_SEPARATOR;
	}
	columns += '\n';
	std::vector<std::string> rows;
	for (unsigned int j = table.j0; j <= table.j1; ++j) {
		std::string text;
		appendNumberField(text, gridCoordinate(1, j));
		text += TABLE_SEPARATOR;
		rows.push_back(text);
	}

	// For i 0..1 and j 0..2 a data set takes five lines: time with two x coordinates, three rows
	// that start with their y coordinate, and an empty line that ends the block.
	writeFile(FUNC_ID, std::string(), [&](Text & text, double t, const std::vector<double> & row) {
		appendNumberField(text, t);
		text += TABLE_SEPARATOR;
		text += columns;
		for (unsigned int j = table.j0; j <= table.j1; ++j) {
			text += rows[j - table.j0];
			for (unsigned int i = table.i0; i <= table.i1; ++i) {
				appendCellField(text, table.at(i, j, 0), row);
				text += TABLE_SEPARATOR;
			}
			text += '\n';
			text.spill();
		}
		text += '\n';
	}, progress);
}


void ConverterGeneric::writeGenericField3DBlockFormat(KOR::NotificationHandler * progress) {
	const char * const FUNC_ID = "[ConverterGeneric::writeGenericField3DBlockFormat]";
	checkData(FUNC_ID, ".");
	checkElementTable(FUNC_ID);
	// chooseWriter() only made sure that a direction is named; its index and its letter are
	// checked here, before they select a plane.
	if (m_directionIndex < 0 || (m_direction != "x" && m_direction != "y" && m_direction != "z"))
		throw KOR::Exception("Direction or direction index not available.", FUNC_ID);
	const CellTable table = cellTable(true, FUNC_ID);
	const unsigned int plane = static_cast<unsigned int>(m_directionIndex);

	// the directions of the header coordinates (cells of a row) and of the rows:
	// plane x: k across, j down; plane y: i across, k down; plane z: i across, j down
	int across = 0, down = 1;
	// The initial values fit plane z, so only x and y need a change.
	if (m_direction == "x")
		across = 2;
	else if (m_direction == "y")
		down = 2;
	const unsigned int lo[3] = {table.i0, table.j0, table.k0};
	const unsigned int hi[3] = {table.i1, table.j1, table.k1};
	// The three direction numbers add up to 3, so the remainder is the fixed one: 3 - 2 - 1 = 0
	// for plane x, 3 - 0 - 2 = 1 for y, 3 - 0 - 1 = 2 for z.
	const int fixed = 3 - across - down;

	std::string columns;
	for (unsigned int a = lo[across]; a <= hi[across]; ++a) {
		appendNumberField(columns, gridCoordinate(across, a));
		columns += TABLE_SEPARATOR;
	}
	columns += '\n';
	std::vector<std::string> rows;
	for (unsigned int b = lo[down]; b <= hi[down]; ++b) {
		std::string text;
		appendNumberField(text, gridCoordinate(down, b));
		text += TABLE_SEPARATOR;
		rows.push_back(text);
	}

	// The fixed slot is set once and the loops fill the other two, so the lookup can pass i, j, k
	// in their usual order whichever plane is written.
	unsigned int ijk[3];
	ijk[fixed] = plane;
	writeFile(FUNC_ID, std::string(), [&](Text & text, double t, const std::vector<double> & row) {
		appendNumberField(text, t);
		text += TABLE_SEPARATOR;
		text += columns;
		for (unsigned int b = lo[down]; b <= hi[down]; ++b) {
			text += rows[b - lo[down]];
			ijk[down] = b;
			for (unsigned int a = lo[across]; a <= hi[across]; ++a) {
				ijk[across] = a;
				appendCellField(text, table.at(ijk[0], ijk[1], ijk[2]), row);
				text += TABLE_SEPARATOR;
			}
			text += '\n';
			// Spilling after each row bounds the buffer by about one chunk plus one row, however
			// large the plane is.
			text.spill();
		}
		text += '\n';
	}, progress);
}
