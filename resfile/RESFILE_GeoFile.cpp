#include "RESFILE_GeoFile.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
#include <istream>
#include <ostream>
#include <streambuf>

#include <KOR_Constants.h>
#include <KOR_crypt.h>
#include <KOR_Exception.h>
#include <KOR_FileReader.h>
#include <KOR_FileUtils.h>
#include <KOR_FormatString.h>
#include <KOR_InputOutput.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageHandlerRegistry.h>
#include <KOR_NotificationHandler.h>
#include <KOR_NumberText.h>
#include <KOR_StringUtils.h>
#include <KOR_Unit.h>
#include <KOR_Version.h>

#include "RESFILE_Constants.h"

namespace RESFILE {

// The binary records are read as raw memory: the members must lie where the file has them.
static_assert(sizeof(GeoFile::Element) == 48, "element record of 48 bytes");
static_assert(offsetof(GeoFile::Element, x) == 8 && offsetof(GeoFile::Element, y) == 16 &&
			  offsetof(GeoFile::Element, z) == 24 && offsetof(GeoFile::Element, i) == 32 &&
			  offsetof(GeoFile::Element, j) == 36 && offsetof(GeoFile::Element, k) == 40 &&
			  offsetof(GeoFile::Element, materialIndex) == 44, "element record layout");
static_assert(sizeof(GeoFile::Side) == 48, "side record of 48 bytes");
static_assert(offsetof(GeoFile::Side, x) == 8 && offsetof(GeoFile::Side, y) == 16 &&
			  offsetof(GeoFile::Side, z) == 24 && offsetof(GeoFile::Side, i) == 32 &&
			  offsetof(GeoFile::Side, j) == 36 && offsetof(GeoFile::Side, k) == 40 &&
			  offsetof(GeoFile::Side, orientation) == 44, "side record layout");
static_assert(sizeof(GeoFile::Element2D) == 40, "version-5 element record of 40 bytes");
static_assert(offsetof(GeoFile::Element2D, x) == 8 && offsetof(GeoFile::Element2D, y) == 16 &&
			  offsetof(GeoFile::Element2D, i) == 24 && offsetof(GeoFile::Element2D, j) == 28 &&
			  offsetof(GeoFile::Element2D, material) == 32, "version-5 element record layout");
static_assert(sizeof(GeoFile::Side2D) == 40, "version-5 side record of 40 bytes");
static_assert(offsetof(GeoFile::Side2D, x) == 8 && offsetof(GeoFile::Side2D, y) == 16 &&
			  offsetof(GeoFile::Side2D, i) == 24 && offsetof(GeoFile::Side2D, j) == 28 &&
			  offsetof(GeoFile::Side2D, orientation) == 32, "version-5 side record layout");

namespace {

/*! Bytes of text collected before they are handed to the stream. */
const std::size_t WRITE_CHUNK = 1 << 16;

// *** Text output ***

void appendUInt(std::string & s, unsigned long long v) {
	KOR::append_unsigned(s, v);
}

/*! The number in general notation with 'precision' significant digits, as a stream in the
	"C" locale writes it with that precision (printf's %g).
*/
void appendDouble(std::string & s, double v, int precision) {
	KOR::append_double(s, v, KOR::NN_GENERAL, precision);
}

/*! Pads the text from 'fieldStart' on with blanks to 'width' characters (left alignment). */
void padField(std::string & s, std::size_t fieldStart, std::size_t width) {
	KOR::pad_left_aligned(s, fieldStart, width);
}

void appendUIntField(std::string & s, unsigned long long v, std::size_t width) {
	const std::size_t start = s.size();
	appendUInt(s, v);
	padField(s, start, width);
}

void appendCoordinate(std::string & s, double v) {
	const std::size_t start = s.size();
	appendDouble(s, v, 12);
	padField(s, start, 9);
}

/*! Coordinate field of an element or side line: x, y and (in the 3D form) z with 12
	significant digits, each left-aligned in 9 characters except a last value written
	without width ('padLast' false), separated by blanks, the whole left-aligned in 'width'
	characters.
*/
void appendCoordinateField(std::string & s, double x, double y, double z, bool withZ, bool padLast,
						   std::size_t width)
{
	const std::size_t start = s.size();
	appendCoordinate(s, x);
	s += ' ';
	if (withZ) {
		appendCoordinate(s, y);
		s += ' ';
	}
	const double lastValue = withZ ? z : y;
	if (padLast)
		appendCoordinate(s, lastValue);
	else
		appendDouble(s, lastValue, 12);
	padField(s, start, width);
}

/*! Hands the collected text to the stream once it has grown beyond a chunk (or always). */
void flushChunk(std::ostream & out, std::string & chunk, bool always) {
	if (always || chunk.size() >= WRITE_CHUNK) {
		out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
		chunk.clear();
	}
}

/*! Progress of a table: percentage base + floor(40 m / N) for row m of N; a change reports
	(last + 1) / 100.
*/
void reportRowProgress(KOR::NotificationHandler * notify, unsigned int base, std::size_t m, std::size_t n,
					   unsigned int & lastPercent)
{
	const unsigned int p = base + static_cast<unsigned int>((40ull * m) / n);
	if (p != lastPercent) {
		if (notify != nullptr)
			notify->notify((lastPercent + 1) / 100.0);
		lastPercent = p;
	}
}

// *** Binary output ***

void writeU32(std::ostream & out, std::uint32_t v) {
	out.write(reinterpret_cast<const char *>(&v), sizeof(v));
}

void writeDoubles(std::ostream & out, const std::vector<double> & v) {
	writeU32(out, static_cast<std::uint32_t>(v.size()));
	out.write(reinterpret_cast<const char *>(v.data()), static_cast<std::streamsize>(v.size() * sizeof(double)));
}

/*! Writes the count and the 48-byte records of elements or sides, reserved bytes zero. */
template <typename Row>
void writeRecords(std::ostream & out, const std::vector<Row> & rows, unsigned int Row::*last) {
	writeU32(out, static_cast<std::uint32_t>(rows.size()));
	const std::size_t RECORDS = 1024;
	std::vector<char> buffer(RECORDS * 48);
	for (std::size_t first = 0; first < rows.size(); first += RECORDS) {
		const std::size_t count = std::min(RECORDS, rows.size() - first);
		std::fill(buffer.begin(), buffer.end(), 0);
		for (std::size_t r = 0; r < count; ++r) {
			const Row & row = rows[first + r];
			char * rec = &buffer[r * 48];
			std::memcpy(rec, &row.n, 4);
			std::memcpy(rec + 8, &row.x, 8);
			std::memcpy(rec + 16, &row.y, 8);
			std::memcpy(rec + 24, &row.z, 8);
			std::memcpy(rec + 32, &row.i, 4);
			std::memcpy(rec + 36, &row.j, 4);
			std::memcpy(rec + 40, &row.k, 4);
			std::memcpy(rec + 44, &(row.*last), 4);
		}
		out.write(buffer.data(), static_cast<std::streamsize>(count * 48));
	}
}

// *** Binary input ***

std::uint32_t readU32(std::istream & in, const char * funcId) {
	std::uint32_t v = 0;
	in.read(reinterpret_cast<char *>(&v), sizeof(v));
	if (!in)
		throw KOR::Exception("Error reading from input stream!", funcId);
	return v;
}

/*! Coordinates and centres ascending from 0. A width that is not positive throws
	"Zero or negative element width in <dir> direction", except a first width of exactly 0
	when 'firstMayBeZero' is set.
*/
void ascendingCoordinates(const std::vector<double> & widths, std::vector<double> & coords,
						  std::vector<double> & centers, const char * dir, bool firstMayBeZero, const char * funcId)
{
	coords.assign(1, 0.0);
	centers.clear();
	coords.reserve(widths.size() + 1);
	centers.reserve(widths.size());
	for (std::size_t w = 0; w < widths.size(); ++w) {
		const double width = widths[w];
		if (!(width > 0) && !(firstMayBeZero && w == 0 && width == 0))
			throw KOR::Exception(KOR::FormatString("Zero or negative element width in %1 direction").arg(dir), funcId);
		centers.push_back(coords.back() + 0.5 * width);
		coords.push_back(coords.back() + width);
	}
}

// *** Text input ***

/*! Splits the line at blanks and tabs (and stray carriage returns) into 'tokens'. */
void tokenize(const std::string & line, std::vector<std::string> & tokens) {
	tokens.clear();
	const char * const WS = " \t\r\n";
	std::size_t pos = line.find_first_not_of(WS);
	while (pos != std::string::npos) {
		std::size_t end = line.find_first_of(WS, pos);
		if (end == std::string::npos)
			end = line.size();
		tokens.emplace_back(line, pos, end - pos);
		pos = line.find_first_not_of(WS, end);
	}
}

unsigned int toUInt(const std::string & token) {
	unsigned int v = 0;
	const std::from_chars_result r = std::from_chars(token.data(), token.data() + token.size(), v);
	if (r.ec == std::errc() && r.ptr == token.data() + token.size())
		return v;
	return KOR::string2val<unsigned int>(token);	// other forms, or its error
}

/*! Reads the fields of an element or side line into the row; missing trailing fields stay 0. */
template <typename Row>
void parseRow(const std::vector<std::string> & tokens, bool withZ, Row & row, unsigned int Row::*last) {
	std::size_t t = 1; // the number is read by the caller
	auto nextDouble = [&](double & v) {
		if (t < tokens.size())
			v = KOR::string2val<double>(tokens[t++]);
	};
	auto nextUInt = [&](unsigned int & v) {
		if (t < tokens.size())
			v = toUInt(tokens[t++]);
	};
	nextDouble(row.x);
	nextDouble(row.y);
	if (withZ)
		nextDouble(row.z);
	nextUInt(row.i);
	nextUInt(row.j);
	if (withZ)
		nextUInt(row.k);
	nextUInt(row.*last);
}

/*! std::streambuf that counts what is written to it, or hashes it when given a hasher. */
class HashingBuffer : public std::streambuf {
public:
	explicit HashingBuffer(KOR::SuperFastHasher * hasher) : m_hasher(hasher) {}

	unsigned long long	m_count = 0;

protected:
	int_type overflow(int_type c) override {
		if (!traits_type::eq_int_type(c, traits_type::eof())) {
			const char ch = traits_type::to_char_type(c);
			add(&ch, 1);
		}
		return traits_type::not_eof(c);
	}
	std::streamsize xsputn(const char * s, std::streamsize n) override {
		add(s, static_cast<std::size_t>(n));
		return n;
	}

private:
	void add(const char * s, std::size_t n) {
		m_count += n;
		if (m_hasher != nullptr)
			m_hasher->add(s, n);
	}

	KOR::SuperFastHasher *	m_hasher;
};

/*! Drops every message. */
class QuietMessages : public KOR::MessageHandler {
public:
	void msg(const std::string &, KOR::msg_type_t, const char *, int) override {}
};

/*! Appends the words of 'text' with one blank between them (runs of blanks, tabs, carriage
	returns and line feeds become one blank, none at the ends), handing the chunk to the stream
	whenever it has grown beyond a chunk: a long name never stands in the chunk as a whole.
*/
void appendWords(std::ostream & out, std::string & chunk, const std::string & text) {
	const char * const WS = " \t\r\n";
	bool first = true;
	std::size_t pos = text.find_first_not_of(WS);
	while (pos != std::string::npos) {
		std::size_t end = text.find_first_of(WS, pos);
		if (end == std::string::npos)
			end = text.size();
		if (!first)
			chunk += ' ';
		first = false;
		while (pos < end) {
			const std::size_t n = std::min(end - pos, WRITE_CHUNK);
			chunk.append(text, pos, n);
			pos += n;
			flushChunk(out, chunk, false);
		}
		pos = text.find_first_not_of(WS, end);
	}
}

} // namespace


// *** Grid ***

void GeoFile::Grid::updateConstructionType() {
	if (zWidths.size() == 1 && zWidths[0] == 0)
		constructionType = 2;
	else if (zWidths.size() <= 1)
		constructionType = (xWidths.size() >= 2 && yWidths.size() >= 2) ? 1 : 0;
	else
		constructionType = 3;
}


// *** GeoFile ***

GeoFile::GeoFile() :
	m_constructionLines(KOR::Unit("m"))
{
	clear();
}


void GeoFile::clear() {
	m_materials.clear();
	m_grid = Grid();
	m_elements.clear();
	m_sides.clear();
	m_filename.clear();
	m_majorFileVersion = 0;
}


void GeoFile::adjustFileName() {
	if (!m_filename.isValid())
		throw KOR::Exception("Missing or invalid filename.", "[GeoFile::adjustFileName]");
	const std::string ext = m_filename.extension();
	if (ext == "g6a" || ext == "g6b")
		m_filename = m_filename.withoutExtension();
	m_filename = m_filename + (m_isBinary ? ".g6b" : ".g6a");
}


void GeoFile::read(const KOR::Path & fname, KOR::NotificationHandler * notify) {
	const char * const FUNC_ID = "[GeoFile::read]";
	clear();
	// a folder cannot be read, and a device or a pipe would block the reader or never end
	if (fname.exists())
		KOR::check_input_file(fname, std::numeric_limits<std::uint64_t>::max(), "Geometry file", FUNC_ID);
	std::ifstream in;
	if (!KOR::open_ifstream(in, fname, std::ios_base::binary))
		throw KOR::Exception(KOR::FormatString("Couldn't open geometry file '%1'.").arg(fname), FUNC_ID);
	try {
		// a byte-order mark in front of the head of a text file (saved so by an editor)
		const unsigned int headStart = KOR::skip_utf8_bom(in) ? 3 : 0;
		unsigned int minor = 0;
		try {
			KOR::Version::read(in, MAGIC_NUMBER_BINARY_GEOFILE, SECOND_MAGIC_NUMBER, MAGIC_NUMBER_ASCII_GEOFILE,
							   SECOND_MAGIC_NUMBER, m_isBinary, m_majorFileVersion, minor);
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, "Couldn't read magic file header, invalid or unrecognized file format.", FUNC_ID);
		}
		if (m_isBinary) {
			if (m_majorFileVersion != 6 && m_majorFileVersion != 7)
				throw KOR::Exception("Unknown major file version, not able to read this format!", FUNC_ID);
			try {
				readBinaryGeometryData(in);
				m_constructionLines.generate(*this);
			}
			catch (KOR::Exception & ex) {
				throw KOR::Exception(ex, "Error reading binary geometry data.", FUNC_ID);
			}
			in.close();
		}
		else {
			if (m_majorFileVersion != 6 && m_majorFileVersion != 7)
				throw KOR::Exception("Unknown file version, not able to read this format!", FUNC_ID);
			in.close();
			std::vector<std::string> lines;
			KOR::FileReader::readAll(fname, lines, std::vector<std::string>(), headStart + 16, notify);
			try {
				parseGeometryData(lines);
				m_constructionLines.generate(*this);
			}
			catch (KOR::Exception & ex) {
				throw KOR::Exception(ex, std::string(), FUNC_ID);
			}
		}
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatString("Error reading geometry file '%1'.").arg(fname), FUNC_ID);
	}
	if (m_isBinary && notify != nullptr)
		notify->notify(1.0);
}


void GeoFile::write(KOR::NotificationHandler * notify) const {
	const char * const FUNC_ID = "[GeoFile::write]";
	if (!m_filename.isValid())
		throw KOR::Exception("Missing or invalid filename.", FUNC_ID);

	// the file name must carry the extension of the form
	KOR::Path expected = m_filename;
	const std::string ext = expected.extension();
	if (ext == "g6a" || ext == "g6b")
		expected = expected.withoutExtension();
	expected = expected + (m_isBinary ? ".g6b" : ".g6a");
	if (expected.filename().str() != m_filename.filename().str())
		throw KOR::Exception(KOR::FormatString("Invalid filename (extension) of geometry file '%1', "
											   "should have been '%2'!\n").arg(m_filename).arg(expected), FUNC_ID);

	bool opened = false;
	std::string reason;
	const bool ok = KOR::write_file_atomically(m_filename, [&](std::ostream & out) {
		opened = true;
		KOR::Version::write(out, MAGIC_NUMBER_BINARY_GEOFILE, SECOND_MAGIC_NUMBER, MAGIC_NUMBER_ASCII_GEOFILE,
							SECOND_MAGIC_NUMBER, m_isBinary, MAJOR_FILE_VERSION, MINOR_FILE_VERSION);
		if (m_isBinary) {
			try {
				writeBinaryGeometryData(out);
			}
			catch (KOR::Exception & ex) {
				throw KOR::Exception(ex, KOR::FormatString("Error writing binary geometry file '%1'.").arg(m_filename),
									 FUNC_ID);
			}
		}
		else {
			try {
				writeGeometryData(out, notify);
			}
			catch (KOR::Exception & ex) {
				throw KOR::Exception(ex, KOR::FormatString("Error writing geometry file '%1'.").arg(m_filename),
									 FUNC_ID);
			}
		}
		return true;
	}, &reason);
	if (!ok) {
		const KOR::Exception cause(reason, FUNC_ID);
		if (!opened)
			throw KOR::Exception(cause, KOR::FormatString("Couldn't open file '%1'.").arg(m_filename), FUNC_ID);
		if (m_isBinary)
			throw KOR::Exception(cause, KOR::FormatString("Error writing binary geometry file '%1'.").arg(m_filename),
								 FUNC_ID);
		throw KOR::Exception(cause, KOR::FormatString("Error writing geometry file '%1'.").arg(m_filename), FUNC_ID);
	}
	if (notify != nullptr)
		notify->notify(1.0);
}


namespace {

const char * const TEXT_WRITER_ID = "[GeoFile::writeGeometryData]";
const char * const BINARY_WRITER_ID = "[GeoFile::writeBinaryGeometryData]";

/*! Throws for a table that the writer of the form needs and that is missing. */
void checkTables(const GeoFile & geo, bool binary) {
	const char * const FUNC_ID = binary ? BINARY_WRITER_ID : TEXT_WRITER_ID;
	if (geo.m_materials.empty())
		throw KOR::Exception("Missing data in materials table.", FUNC_ID);
	if (geo.m_grid.xWidths.empty())
		throw KOR::Exception("Missing x-grid discretization data.", FUNC_ID);
	if (geo.m_grid.yWidths.empty())
		throw KOR::Exception("Missing y-grid discretization data.", FUNC_ID);
	if (geo.m_grid.zWidths.empty())
		throw KOR::Exception("Missing z-grid discretization data.", FUNC_ID);
	if (geo.m_elements.empty())
		throw KOR::Exception("Missing element geometry data.", FUNC_ID);
	// the text form warns and leaves the side table out
	if (binary && geo.m_sides.empty())
		throw KOR::Exception("Missing side geometry data.", FUNC_ID);
}

} // namespace


void GeoFile::checkTablesForWriting() const {
	checkTables(*this, m_isBinary);
}


void GeoFile::writeGeometryData(std::ostream & out, KOR::NotificationHandler * notify) const {
	const char * const FUNC_ID = TEXT_WRITER_ID;
	checkTables(*this, false);

	std::string chunk;
	chunk.reserve(WRITE_CHUNK + 256);
	// the line feed ends the line of the file head
	chunk += "\nTABLE  MATERIALS\n";
	for (const Material & m : m_materials) {
		appendUIntField(chunk, m.ID, 10);
		chunk += ' ';
		appendUIntField(chunk, m.color.toQRgb(), 10);
		chunk += ' ';
		// the words of the name with one blank between them, the form in which the reader
		// gives the name back: the tables read from the file write the same text again, so
		// they give the hash the file was written with
		appendWords(out, chunk, m.name);
		chunk += '\n';
		flushChunk(out, chunk, false);
	}
	flushChunk(out, chunk, true);
	if (notify != nullptr)
		notify->notify(0.1);

	chunk += "\nTABLE  GRID\n";
	for (const std::vector<double> * widths : {&m_grid.xWidths, &m_grid.yWidths}) {
		for (double w : *widths) {
			appendDouble(chunk, w, 6);
			chunk += ' ';
			flushChunk(out, chunk, false);
		}
		chunk += '\n';
	}
	flushChunk(out, chunk, true);
	if (notify != nullptr)
		notify->notify(0.2);
	if (m_grid.zWidths.size() == 1) {
		appendDouble(chunk, m_grid.zWidths[0], 6);
	}
	else {
		for (double w : m_grid.zWidths) {
			appendDouble(chunk, w, 6);
			chunk += ' ';
			flushChunk(out, chunk, false);
		}
	}
	chunk += '\n';

	const bool threeD = m_grid.zWidths.size() > 1;
	unsigned int lastPercent = 20;
	chunk += "\nTABLE  ELEMENT_GEOMETRY\n";
	for (std::size_t m = 0; m < m_elements.size(); ++m) {
		reportRowProgress(notify, 20, m, m_elements.size(), lastPercent);
		const Element & e = m_elements[m];
		appendUIntField(chunk, e.n, 8);
		chunk += ' ';
		if (threeD)
			appendCoordinateField(chunk, e.x, e.y, e.z, true, true, 30);
		else
			appendCoordinateField(chunk, e.x, e.y, 0, false, false, 20);
		chunk += "\t ";
		appendUIntField(chunk, e.i, 5);
		chunk += ' ';
		appendUIntField(chunk, e.j, 5);
		chunk += ' ';
		if (threeD) {
			appendUIntField(chunk, e.k, 5);
			chunk += ' ';
		}
		appendUInt(chunk, e.materialIndex);
		chunk += '\n';
		flushChunk(out, chunk, false);
	}

	if (m_sides.empty()) {
		KOR::KOR_Message("Missing side geometry data (no sides specified, flux outputs won't be possible).",
						 KOR::MSG_WARNING, FUNC_ID, 1);
	}
	else {
		chunk += "\nTABLE  SIDES_GEOMETRY\n";
		for (std::size_t m = 0; m < m_sides.size(); ++m) {
			reportRowProgress(notify, 60, m, m_sides.size(), lastPercent);
			const Side & s = m_sides[m];
			appendUIntField(chunk, s.n, 8);
			chunk += ' ';
			appendCoordinateField(chunk, s.x, s.y, s.z, threeD, true, 20);
			chunk += "\t ";
			appendUIntField(chunk, s.i, 6);
			chunk += ' ';
			appendUIntField(chunk, s.j, 6);
			chunk += ' ';
			if (threeD) {
				appendUIntField(chunk, s.k, 6);
				chunk += ' ';
			}
			appendUIntField(chunk, s.orientation, 5);
			chunk += '\n';
			flushChunk(out, chunk, false);
		}
		chunk += '\n';
	}
	flushChunk(out, chunk, true);
	if (!out)
		throw KOR::Exception("Error writing geometry data to file.", FUNC_ID);
}


void GeoFile::writeBinaryGeometryData(std::ostream & out) const {
	const char * const FUNC_ID = BINARY_WRITER_ID;
	checkTables(*this, true);
	writeU32(out, static_cast<std::uint32_t>(m_materials.size()));
	for (const Material & m : m_materials) {
		writeU32(out, m.ID);
		writeU32(out, m.color.toQRgb());
		KOR::write_string_binary(out, m.name);
	}

	writeDoubles(out, m_grid.xWidths);
	writeDoubles(out, m_grid.yWidths);
	writeDoubles(out, m_grid.zWidths);

	writeRecords(out, m_elements, &Element::materialIndex);
	writeRecords(out, m_sides, &Side::orientation);

	if (!out)
		throw KOR::Exception("Error writing geometry data to file.", FUNC_ID);
}


void GeoFile::parseGeometryData(const std::vector<std::string> & lines) {
	const char * const FUNC_ID = "[GeoFile::parseGeometryData]";
	enum Section { NO_SECTION, MATERIALS, GRID, ELEMENTS, SIDES };
	Section section = NO_SECTION;
	std::vector<std::string> tokens;
	std::vector<double> widths;
	try {
		for (const std::string & line : lines) {
			if (line.empty() || line[0] == '#')
				continue;
			if (line[0] == 'T' && line.find("TABLE") != std::string::npos) {
				if (line.find("MATERIALS") != std::string::npos)
					section = MATERIALS;
				else if (line.find("GRID") != std::string::npos)
					section = GRID;
				else if (line.find("ELEMENT_GEOMETRY") != std::string::npos)
					section = ELEMENTS;
				else if (line.find("SIDES_GEOMETRY") != std::string::npos)
					section = SIDES;
				else
					section = NO_SECTION;
				continue;
			}

			switch (section) {
				case NO_SECTION :
					break;

				case MATERIALS : {
					tokenize(line, tokens);
					if (tokens.empty())
						break;
					Material mat;
					mat.ID = toUInt(tokens[0]);
					const unsigned int colour = tokens.size() > 1 ? toUInt(tokens[1]) : 0;
					if (m_majorFileVersion > 5)
						mat.color = KOR::Color::fromQRgb(colour);
					else
						mat.color = KOR::Color::fromTColor(static_cast<int>(colour));
					// the words of the name, one blank between them: as the writer writes it
					for (std::size_t t = 2; t < tokens.size(); ++t) {
						if (t > 2)
							mat.name += ' ';
						mat.name += tokens[t];
					}
					m_materials.push_back(mat);
				} break;

				case GRID : {
					// the first three lines hold the x, y and z widths; later lines are ignored
					if (!m_grid.zCoords.empty())
						break;
					KOR::string2valueVector(line, widths);
					if (m_grid.xCoords.empty()) {
						if (widths.empty())
							throw KOR::Exception("Missing element widths in x direction!", FUNC_ID);
						m_grid.xCoords.push_back(0);
						for (double w : widths) {
							if (w == 0)
								throw KOR::Exception("Zero element width in x direction", FUNC_ID);
							m_grid.xWidths.push_back(w);
							m_grid.xCenters.push_back(m_grid.xCoords.back() + 0.5 * w);
							m_grid.xCoords.push_back(m_grid.xCoords.back() + w);
						}
					}
					else if (m_grid.yCoords.empty()) {
						if (widths.empty())
							throw KOR::Exception("Missing element widths in y direction!", FUNC_ID);
						m_grid.yCoords.push_back(0);
						for (double w : widths) {
							if (w == 0)
								throw KOR::Exception("Zero element width in y direction", FUNC_ID);
							m_grid.yWidths.push_back(w);
							m_grid.yCenters.push_back(m_grid.yCoords.back() + 0.5 * w);
							m_grid.yCoords.push_back(m_grid.yCoords.back() + w);
						}
					}
					else {
						if (widths.empty())
							throw KOR::Exception("Missing element widths in z direction!", FUNC_ID);
						for (std::size_t w = 1; w < widths.size(); ++w)
							if (widths[w] == 0)
								throw KOR::Exception("Zero element width in z direction!", FUNC_ID);
						// z runs down from the total depth to 0
						double depth = 0;
						for (double w : widths)
							depth += w;
						m_grid.zWidths = widths;
						m_grid.zCoords.push_back(depth);
						for (double w : widths) {
							m_grid.zCenters.push_back(m_grid.zCoords.back() - 0.5 * w);
							m_grid.zCoords.push_back(m_grid.zCoords.back() - w);
						}
						m_grid.zCoords.back() = 0;
					}
					m_grid.updateConstructionType();
				} break;

				case ELEMENTS : {
					tokenize(line, tokens);
					if (tokens.empty())
						break;
					Element e;
					e.n = toUInt(tokens[0]);
					if (e.n != m_elements.size())
						throw KOR::Exception("Currupt element table!", FUNC_ID);
					parseRow(tokens, m_grid.zWidths.size() > 1, e, &Element::materialIndex);
					m_elements.push_back(e);
				} break;

				case SIDES : {
					tokenize(line, tokens);
					if (tokens.empty())
						break;
					Side s;
					s.n = toUInt(tokens[0]);
					if (s.n != m_sides.size())
						throw KOR::Exception("Currupt sides table!", FUNC_ID);
					parseRow(tokens, m_grid.zWidths.size() > 1, s, &Side::orientation);
					m_sides.push_back(s);
				} break;
			}
		}
		fixYCoordinates();
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Error on parse geometry data.", FUNC_ID);
	}
}


void GeoFile::readBinaryGeometryData(std::istream & in) {
	const char * const FUNC_ID = "[GeoFile::readBinaryGeometryData]";
	try {
		const std::uint32_t materialCount = readU32(in, FUNC_ID);
		if (materialCount > MAX_MATERIALS)
			throw KOR::Exception("Number of materials in materials table > 100000, binary file probably corrupt!",
								 FUNC_ID);
		// read one by one: a truncated table fails at its end, not after a large allocation
		for (std::uint32_t m = 0; m < materialCount; ++m) {
			Material mat;
			mat.ID = readU32(in, FUNC_ID);
			mat.color = KOR::Color::fromQRgb(readU32(in, FUNC_ID));
			KOR::read_string_binary(in, mat.name, MAX_MATERIAL_NAME_LENGTH);
			m_materials.push_back(mat);
		}

		KOR::read_vector_binary(in, m_grid.xWidths, MAX_WIDTHS);
		KOR::read_vector_binary(in, m_grid.yWidths, MAX_WIDTHS);
		KOR::read_vector_binary(in, m_grid.zWidths, MAX_WIDTHS);
		ascendingCoordinates(m_grid.xWidths, m_grid.xCoords, m_grid.xCenters, "x", false, FUNC_ID);
		ascendingCoordinates(m_grid.yWidths, m_grid.yCoords, m_grid.yCenters, "y", false, FUNC_ID);
		ascendingCoordinates(m_grid.zWidths, m_grid.zCoords, m_grid.zCenters, "z", true, FUNC_ID);

		if (m_majorFileVersion > 5) {
			KOR::read_vector_binary(in, m_elements, MAX_ELEMENTS);
			KOR::read_vector_binary(in, m_sides, MAX_SIDES);
		}
		else {
			const double z = m_grid.zWidths.empty() ? 0.0 : 0.5 * m_grid.zWidths[0];
			std::vector<Element2D> elements2D;
			KOR::read_vector_binary(in, elements2D, MAX_ELEMENTS);
			m_elements.resize(elements2D.size());
			for (std::size_t e = 0; e < elements2D.size(); ++e) {
				const Element2D & r = elements2D[e];
				Element & el = m_elements[e];
				el.n = r.n;
				el.x = r.x;
				el.y = r.y;
				el.z = z;
				el.i = r.i;
				el.j = r.j;
				el.k = 0;
				el.materialIndex = r.material;
			}
			elements2D = std::vector<Element2D>();
			std::vector<Side2D> sides2D;
			KOR::read_vector_binary(in, sides2D, MAX_SIDES);
			m_sides.resize(sides2D.size());
			for (std::size_t s = 0; s < sides2D.size(); ++s) {
				const Side2D & r = sides2D[s];
				Side & side = m_sides[s];
				side.n = r.n;
				side.x = r.x;
				side.y = r.y;
				side.z = z;
				side.i = r.i;
				side.j = r.j;
				side.k = 0;
				side.orientation = r.orientation;
			}
		}
		m_grid.updateConstructionType();
		fixYCoordinates();
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Error on read binary geometry data.", FUNC_ID);
	}
}


void GeoFile::fixYCoordinates() {
	if (m_majorFileVersion > 6 || m_grid.yWidths.empty())
		return;
	const unsigned int ny = static_cast<unsigned int>(m_grid.yWidths.size());
	for (Element & e : m_elements)
		e.j = ny - 1 - e.j;
	std::reverse(m_grid.yWidths.begin(), m_grid.yWidths.end());
	m_grid.yCoords.assign(1, 0.0);
	m_grid.yCenters.clear();
	for (double w : m_grid.yWidths) {
		m_grid.yCenters.push_back(m_grid.yCoords.back() + 0.5 * w);
		m_grid.yCoords.push_back(m_grid.yCoords.back() + w);
	}
}


void GeoFile::checkForConsistantMaterialIndexes() const {
	for (std::size_t e = 0; e < m_elements.size(); ++e) {
		if (m_elements[e].materialIndex >= m_materials.size())
			throw KOR::Exception(KOR::FormatString("Invalid material index in element definition #%1.")
								 .arg(static_cast<unsigned long long>(e)),
								 "[GeoFile::checkForConsistantMaterialIndexes]");
	}
}


unsigned int GeoFile::hashCode() const {
	const char * const FUNC_ID = "[GeoFile::hashCode]";
	// the hash starts from the length of the data: the data is written twice, first counted,
	// then hashed, so that it never stands in memory as a whole (a long material name)
	const auto write = [this, FUNC_ID](HashingBuffer & buffer) {
		std::ostream out(&buffer);
		try {
			if (m_isBinary)
				writeBinaryGeometryData(out);
			else
				writeGeometryData(out, nullptr);
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, "Error writing geometry data.", FUNC_ID);
		}
	};
	HashingBuffer counter(nullptr);
	{
		// the counting pass says nothing: its messages are those of the hashing pass
		QuietMessages quiet;
		KOR::ThreadMessageHandlerScope scope(&quiet);
		write(counter);
	}
	if (counter.m_count > static_cast<unsigned long long>(INT_MAX))
		throw KOR::Exception("Geometry data too large for hashing.", FUNC_ID);
	KOR::SuperFastHasher hasher(counter.m_count);
	HashingBuffer hashing(&hasher);
	write(hashing);
	return hasher.result();
}

} // namespace RESFILE
