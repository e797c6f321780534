/*
 * Reads, edits and writes output files that hold one row of values per time point, in a text and a
 * binary form. Reading starts in openAndReadHeader(), which empties the object and finds form and
 * version; a data reader follows. Rows may stay in the file until data(), fetchRow() or write()
 * has loadRow() fetch them from the place m_rowSource names. Writing either streams (writeHeader()
 * or reopenForWriting(), then appendData(), then close()) or replaces the whole file through
 * writeData(). Times are held in seconds and converted to the file's unit for each written row.
 */
#include "RESFILE_ResFile.h"

#include <algorithm>
#include <charconv>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <locale>
#include <sstream>
#include <system_error>
#include <unordered_map>

#include <KOR_Exception.h>
#include <KOR_FileUtils.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_NotificationHandler.h>
#include <KOR_StopWatch.h>
#include <KOR_StringUtils.h>
#include <KOR_TextEncoding.h>
#include <KOR_Time.h>
#include <KOR_UnitList.h>
#include <KOR_Version.h>

#include "RESFILE_Constants.h"
#include "RESFILE_GeoFile.h"

namespace RESFILE {

namespace {

/*! True for a byte that no text holds: a control character other than tab, line feed, vertical
	tab, form feed and carriage return. A zero byte is one when 'zeroCounts'.
*/
bool binaryByte(char c, bool zeroCounts) {
	// Bytes of 0x80 and above are not counted, so UTF-8 letters pass as text. 0x09 to 0x0D pass
	// too, while 0x07, 0x1B and 0x7F are binary.
	const unsigned char b = static_cast<unsigned char>(c);
	return (b == 0 && zeroCounts) || (b > 0 && b < 0x09) || (b > 0x0D && b < 0x20) || b == 0x7F;
}

/*! Why the first bytes 'head' of the file 'fileName' are no head of an output file: it is
	empty, holds binary data, a zero byte in the first line of text (of a text head, or of a
	file whose bytes are text but for its zero bytes: line and column named), or a first line
	of text that is no head.
*/
std::string unrecognisedHead(const std::string & head, const std::string & fileName) {
	const char * const HEADS = "\"H6OARLZ!\" for text, \"H6OBRLZ!\" for binary output files";
	if (head.empty())
		return "The file is empty.";
	// text but for a few zero bytes (at most every other byte, as in UTF-16 text)
	const std::string firstLine = head.substr(0, head.find('\n'));
	const std::size_t zeros = static_cast<std::size_t>(std::count(head.begin(), head.end(), '\0'));
	// With 40 bytes in the head up to 20 zeros still count as text, 21 do not; one control
	// character among the other bytes is enough to rule text out.
	const bool text = 2 * zeros <= head.size()
					  && std::none_of(head.begin(), head.end(), [](char c) { return binaryByte(c, false); });
	// A head beginning with H6OB is left out because zero bytes are normal in binary data. One
	// beginning with H6OA gets this message even when the bytes behind it fail the text test.
	if (zeros > 0 && firstLine.find('\0') != std::string::npos && head.compare(0, 4, "H6OB") != 0
		&& (head.compare(0, 4, "H6OA") == 0 || text))
		return KOR::zero_byte_message(firstLine, fileName, 1);
	// Tested before the binary check, so that a cut file with the right beginning is named as such
	// and not as foreign data.
	if (head.size() < 16 && (head.compare(0, 4, "H6OA") == 0 || head.compare(0, 4, "H6OB") == 0))
		return "The file ends inside the head of an output file.";
	const bool binary = std::any_of(head.begin(), head.end(), [](char c) { return binaryByte(c, true); });
	if (binary)
		return KOR::FormatString("The file begins with binary data, not with the head of an output file (%1).")
			   .arg(HEADS).str();
	return KOR::FormatString("The file begins with the text '%1', not with the head of an output file (%2).")
		   .arg(head.substr(0, head.find_first_of("\r\n"))).arg(HEADS).str();
}

/*! The row text with the texts that programs built with another C library wrote for values that
	are no finite numbers ("1.#QNAN", "-1.#IND", "1.#INF", "-1.#INF", possibly followed by zeros
	from the precision) as "nan", "inf" and "-inf", which the number reader takes. Other tokens
	stay as they are.
*/
std::string withPortableNonFiniteTexts(const std::string & text) {
	// Tails looked for behind "1.#". Their order does not matter, as none is the beginning of
	// another.
	static const struct { const char * m_tail; const char * m_portable; } FORMS[] = {
		{ "QNAN", "nan" }, { "SNAN", "nan" }, { "IND", "nan" }, { "INF", "inf" }
	};
	std::string out;
	out.reserve(text.size());
	std::size_t p = 0;
	while (p < text.size()) {
		const std::size_t start = text.find_first_not_of(" \t\r\n", p);
		// White space is copied unchanged, so the values stay separated as they were.
		out.append(text, p, (start == std::string::npos ? text.size() : start) - p);
		if (start == std::string::npos)
			break;
		std::size_t end = text.find_first_of(" \t\r\n", start);
		if (end == std::string::npos)
			end = text.size();
		const std::string token = text.substr(start, end - start);
		const bool negative = token[0] == '-';
		const std::size_t sign = negative ? 1 : 0;
		std::string portable;
		// For a lone "-" the start position equals the token's length, which compare() accepts
		// without a match; a greater position would throw.
		if (token.compare(sign, 3, "1.#") == 0) {
			for (const auto & form : FORMS) {
				const std::size_t tailLength = std::strlen(form.m_tail);
				// "-1.#INF00" matches: sign, "1.#", the tail and then nothing but zeros. "1.#INFx"
				// does not and stays as it is.
				if (token.compare(sign + 3, tailLength, form.m_tail) == 0
					&& token.find_first_not_of('0', sign + 3 + tailLength) == std::string::npos)
				{
					portable = form.m_portable;
					// a negative NaN is a NaN; a negative infinity keeps its sign
					if (negative && portable == "inf")
						portable = "-inf";
					break;
				}
			}
		}
		out += portable.empty() ? token : portable;
		p = end;
	}
	return out;
}

/*! The message 'form' (with %1 for the file, without the closing full stop) with the system's
	description of 'err' behind a colon ("Error writing file 'x.h6o': No space left on device."),
	or with a full stop alone when 'err' is 0 (the failing call left no reason).
*/
std::string writeFailure(const char * form, const KOR::Path & file, int err) {
	// The caller passes an errno value it has saved itself, since composing the message may
	// already change errno.
	std::string text = KOR::FormatString(form).arg(file).str();
	if (err != 0)
		text += std::string(": ") + std::strerror(err);
	return text + ".";
}

/*! The unit "s" of the unit table. */
const KOR::Unit & seconds() {
	// Built once, on the first call, and then shared by all time conversions here.
	static const KOR::Unit S("s");
	return S;
}

/*! The name 'path' must have for the form: a final "h6o", "h6b" or "out" replaced by the
	extension of the form, any other extension kept in front of it.
*/
KOR::Path nameForForm(const KOR::Path & path, bool binary) {
	// For the text form "run.h6b" becomes "run.h6o" and "run.v2" becomes "run.v2.h6o". A name that
	// already fits comes back unchanged, which checkFileNameForWriting() relies on.
	const std::string ext = path.extension();
	KOR::Path base = (ext == "h6o" || ext == "h6b" || ext == "out") ? path.withoutExtension() : path;
	return base + (binary ? ".h6b" : ".h6o");
}

/*! Places 'in' at byte 'pos' for the next read. Rows fetched in file order lie a few bytes
	apart (the time of the next record, a line end and the time of the next line): those are
	skipped within the stream's buffer, where a seek would drop the buffer and read it again
	for every row.
*/
void moveTo(std::istream & in, std::uint64_t pos) {
	// On a failed stream tellg() gives -1, which leads to the seek below.
	const std::streamoff here = in.tellg();
	// Only a gap of 0 to 256 bytes forward is read over: from byte 1000 a target of 1008 skips 8
	// bytes, while 900 or 2000 needs a seek. Testing here <= pos first keeps the unsigned
	// difference from wrapping.
	if (here >= 0 && static_cast<std::uint64_t>(here) <= pos && pos - static_cast<std::uint64_t>(here) <= 256) {
		in.ignore(static_cast<std::streamsize>(pos - static_cast<std::uint64_t>(here)));
		return;
	}
	// Error bits are dropped first, because seekg() does nothing on a stream that has failed.
	in.clear();
	in.seekg(static_cast<std::streamoff>(pos));
}

} // namespace


// *** Keywords ***

std::string ResFile::type2string(type_t t) {
	// Throws for an undefined type, unlike the functions for space and time type, which return
	// "UNKNOWN".
	switch (t) {
		case FIELD :		return "FIELD";
		case FLUX :			return "FLUX";
		case REFERENCE :	return "REFERENCE";
		default :			break;
	}
	throw KOR::Exception("Invalid/undefined type.", "[ResFile::type2string]");
}


// Looks for the keyword anywhere in the text, so blanks or other words around it do not matter. If
// several occur, the order of the tests decides: "FLUX FIELD" gives FIELD.
ResFile::type_t ResFile::string2type(const std::string & text) {
	if (text.find("FIELD") != std::string::npos)
		return FIELD;
	if (text.find("FLUX") != std::string::npos)
		return FLUX;
	if (text.find("REFERENCE") != std::string::npos)
		return REFERENCE;
	return UNDEFINED_TYPE;
}


std::string ResFile::spaceType2string(spaceType_t t) {
	switch (t) {
		case SPACE_SINGLE :		return "SINGLE";
		case SPACE_MEAN :		return "MEAN";
		case SPACE_INTEGRAL :	return "INTEGRAL";
		default :				return "UNKNOWN";
	}
}


// Same search inside the text as string2type(). Case matters: "mean" gives UNDEFINED_SPACE_TYPE.
ResFile::spaceType_t ResFile::string2spaceType(const std::string & text) {
	if (text.find("SINGLE") != std::string::npos)
		return SPACE_SINGLE;
	if (text.find("MEAN") != std::string::npos)
		return SPACE_MEAN;
	if (text.find("INTEGRAL") != std::string::npos)
		return SPACE_INTEGRAL;
	return UNDEFINED_SPACE_TYPE;
}


std::string ResFile::timeType2string(timeType_t t) {
	switch (t) {
		case TIME_NONE :		return "NONE";
		case TIME_MEAN :		return "MEAN";
		case TIME_INTEGRAL :	return "INTEGRAL";
		default :				return "UNKNOWN";
	}
}


// A text without a known keyword gives UNDEFINED_TIME_TYPE and no exception, so the caller has to
// test the result.
ResFile::timeType_t ResFile::string2timeType(const std::string & text) {
	if (text.find("NONE") != std::string::npos)
		return TIME_NONE;
	if (text.find("MEAN") != std::string::npos)
		return TIME_MEAN;
	if (text.find("INTEGRAL") != std::string::npos)
		return TIME_INTEGRAL;
	return UNDEFINED_TIME_TYPE;
}


std::string ResFile::dataFormat2String(dataFormat_t f) {
	switch (f) {
		case DF_2D :	return "2D [time, value]";
		case DF_3D :	return "3D [time, vector of values]";
		case DF_4D :	return "4D [time, matrix 2x2 of values]";
		case DF_5D :	return "5D [time, matrix 3x3 of values]";
		default :		return "undefined";
	}
}


// *** Data model ***

ResFile::ResFile() {
	// Construction and reuse start from the same state, since both go through clear().
	clear();
}


ResFile::~ResFile() {
	close();
}


// Puts the object back to its state after construction and closes a file open for appending.
// openAndReadHeader() calls this before each header it reads, so the number format chosen for
// writing is reset as well; a caller that needs it must save it, as reopenForWriting() does.
void ResFile::clear() {
	close();
	m_geometry.reset();
	m_filename.clear();
	m_isBinary = true;
	m_floatFormat = std::ios_base::fmtflags();
	m_precision = -1;
	// Swapping with an empty temporary releases the memory, which the vector's own clear() would
	// keep.
	std::vector<unsigned int>().swap(m_nums);
	m_type = UNDEFINED_TYPE;
	m_projectFileName.clear();
	m_quantity.clear();
	m_quantityKeyword.clear();
	m_spaceType = UNDEFINED_SPACE_TYPE;
	m_timeType = UNDEFINED_TIME_TYPE;
	m_valueUnit.clear();
	m_timeUnit.clear();
	m_geoFileName.clear();
	m_geoFileHash = 0;
	m_startYear = INVALID_START_YEAR;
	std::vector<double>().swap(m_timepoints);
	m_iMin = m_jMin = m_kMin = -1;
	m_iMax = m_jMax = m_kMax = -1;
	m_majorFileVersion = 0;
	m_minorFileVersion = 0;
	m_createdTime = 0;
	m_created.clear();
	m_nValues = 0;
	std::vector<std::vector<double> >().swap(m_values);
	std::vector<double>().swap(m_valueCache);
	std::vector<std::string>().swap(m_dataLines);
	m_fileSize = 0;
	m_dataFormat = DF_UNDETERMINED;
	m_timeUnitObj = KOR::Unit();
	m_dataSectionOffset = 0;
	resetRowSource();
	m_writeTimeUnit = KOR::Unit();
	m_writeTimeUnitValid = false;
	m_rowNotation = KOR::NN_GENERAL;
	m_rowPrecision = 6;
}


// Derives the format from the number of grid directions that the selected elements or sides span
// and stores it in m_dataFormat. Failures raise no exception: an error message is sent, and
// DF_UNDETERMINED is both returned and left in the member.
ResFile::dataFormat_t ResFile::determineDataFormat(const GeoFile & geo) {
	const char * const FUNC_ID = "[ResFile::determineDataFormat]";
	// One value per time point, or a reference type, is a plain curve whatever the geometry. This
	// case needs no tables and leaves the index ranges untouched.
	if (m_nValues == 1 || m_type == REFERENCE)
		return m_dataFormat = DF_2D;
	m_dataFormat = DF_UNDETERMINED;
	// Version 0 is the state of a GeoFile after construction or clear(), so it marks a geometry
	// that was not read.
	if (geo.m_majorFileVersion == 0) {
		KOR::KOR_Message("Empty/uninitialized geometry data.", KOR::MSG_ERROR, FUNC_ID, -1);
		return m_dataFormat;
	}

	// minima start above every index, maxima below
	m_iMin = static_cast<int>(std::min<std::size_t>(geo.m_grid.xWidths.size() + 1, INT_MAX));
	m_jMin = static_cast<int>(std::min<std::size_t>(geo.m_grid.yWidths.size() + 1, INT_MAX));
	m_kMin = static_cast<int>(std::min<std::size_t>(geo.m_grid.zWidths.size() + 1, INT_MAX));
	m_iMax = m_jMax = m_kMax = -1;

	// The entries of m_nums are positions in the side table for FLUX and in the element table for
	// every other type.
	const bool sides = m_type == FLUX;
	const std::size_t tableSize = sides ? geo.m_sides.size() : geo.m_elements.size();
	if (tableSize == 0) {
		KOR::KOR_Message(sides ? "Missing/empty sides vector in Geometry file."
							   : "Missing/empty elements vector in Geometry file.", KOR::MSG_ERROR, FUNC_ID, -1);
		return m_dataFormat;
	}
	for (unsigned int n : m_nums) {
		// Must be tested before the table is accessed. A number out of range ends the search; the
		// index ranges then show only the numbers seen before it.
		if (n >= tableSize) {
			KOR::KOR_Message(KOR::FormatString(sides ? "Invalid side index #%1, sides vector has only %2 entries."
													 : "Invalid element index #%1, elements vector has only %2 entries.")
							 .arg(n).arg(static_cast<unsigned long long>(tableSize)), KOR::MSG_ERROR, FUNC_ID, -1);
			return m_dataFormat;
		}
		int i, j, k;
		if (sides) {
			const GeoFile::Side & s = geo.m_sides[n];
			i = static_cast<int>(s.i);
			j = static_cast<int>(s.j);
			k = static_cast<int>(s.k);
		}
		else {
			const GeoFile::Element & e = geo.m_elements[n];
			i = static_cast<int>(e.i);
			j = static_cast<int>(e.j);
			k = static_cast<int>(e.k);
		}
		m_iMin = std::min(m_iMin, i);
		m_iMax = std::max(m_iMax, i);
		m_jMin = std::min(m_jMin, j);
		m_jMax = std::max(m_jMax, j);
		m_kMin = std::min(m_kMin, k);
		m_kMax = std::max(m_kMax, k);
	}

	// an empty selection leaves every range inverted: it spans no direction either
	const unsigned int varying = m_nums.empty() ? 0u :
		static_cast<unsigned int>(m_iMin != m_iMax) + static_cast<unsigned int>(m_jMin != m_jMax)
		+ static_cast<unsigned int>(m_kMin != m_kMax);
	if (varying == 0) {
		KOR::KOR_Message("Cannot determine data format.", KOR::MSG_ERROR, FUNC_ID, -1);
		return m_dataFormat;
	}
	// The count itself becomes the enum value: elements spread over columns and rows of a single
	// layer give 2. The numeric values of dataFormat_t must therefore follow this count.
	return m_dataFormat = static_cast<dataFormat_t>(varying);
}


void ResFile::checkDataConsistency() const {
	// The strict form: a row that still lies in the file counts as a mismatch unless rows hold no
	// values at all.
	checkRows(false);
}


// Compares the number of rows with that of the time points, and the length of each row with
// m_nValues. With acceptUnloaded an empty row passes too if rowAvailable() says it can be fetched,
// which lets write() work without loading everything first.
void ResFile::checkRows(bool acceptUnloaded) const {
	const char * const FUNC_ID = "[ResFile::checkDataConsistency]";
	if (m_timepoints.size() != m_values.size())
		throw KOR::Exception(KOR::FormatString("Time points and value vector have different sizes: %1 <-> %2 elements.")
							 .arg(static_cast<unsigned long long>(m_timepoints.size()))
							 .arg(static_cast<unsigned long long>(m_values.size())), FUNC_ID);
	for (std::size_t i = 0; i < m_values.size(); ++i) {
		const std::size_t n = m_values[i].size();
		if (n == m_nValues || (acceptUnloaded && n == 0 && rowAvailable(i)))
			continue;
		throw KOR::Exception(KOR::FormatString("Vector of values for time index %1 does not hold the right amount of "
											   "values: has %2, should be %3.")
							 .arg(static_cast<unsigned long long>(i)).arg(static_cast<unsigned long long>(n))
							 .arg(m_nValues), FUNC_ID);
	}
}


// Values per time point as the header implies them: one for each entry of m_nums when values are
// kept singly or for a reference, otherwise one combined value. 30 elements give 30 with
// SPACE_SINGLE and 1 with SPACE_MEAN.
unsigned int ResFile::headerValueCount() const {
	if (m_spaceType == SPACE_SINGLE || m_type == REFERENCE)
		return static_cast<unsigned int>(m_nums.size());
	return 1;
}


// *** Writing ***

void ResFile::adjustFileName() {
	if (!m_filename.isValid())
		throw KOR::Exception("Missing or invalid filename.", "[ResFile::adjustFileName]");
	// The writing functions do not correct the name themselves; checkFileNameForWriting() refuses
	// any name that this line would change.
	m_filename = nameForForm(m_filename, m_isBinary);
}


void ResFile::checkFileNameForWriting() const {
	// The id names writeHeader() also when write() or writeRows() makes the check.
	const char * const FUNC_ID = "[ResFile::writeHeader]";
	if (!m_filename.isValid())
		throw KOR::Exception("Invalid filename or no filename set.", FUNC_ID);
	// A name fits when nameForForm() leaves it alone. With m_isBinary set "run.h6o" is refused, as
	// "run.h6b" is expected.
	const KOR::Path expected = nameForForm(m_filename, m_isBinary);
	if (expected.str() != m_filename.str())
		throw KOR::Exception(KOR::FormatString("Invalid filename (extension) of output file '%1', should have been "
											   "'%2'!\n").arg(m_filename).arg(expected), FUNC_ID);
}


// Starts streamed output: creates the file with its header and keeps it open in m_ofstream for
// appendData(). Unlike write() it empties an existing target as soon as that is opened, so the old
// content is gone even if a later row fails.
void ResFile::writeHeader() const {
	const char * const FUNC_ID = "[ResFile::writeHeader]";
	close();
	checkFileNameForWriting();
	// the header is composed before the file is touched: a header that cannot be written
	// (an undefined type in the text form) leaves an existing file as it is
	std::uint64_t dataOffset = 0;
	const std::string header = headerBytes(dataOffset);
	// Fixes how many values appendData() takes from its pointer for each row, in agreement with
	// the header just composed.
	m_nValues = headerValueCount();

	// Zeroed so that a value left by an earlier call is not reported as the reason of a failure
	// here.
	errno = 0;
	std::unique_ptr<std::ofstream> out(KOR::create_ofstream(m_filename,
															std::ios_base::trunc | std::ios_base::binary));
	if (!out->good())
		throw KOR::Exception(writeFailure("Couldn't open output file '%1'", m_filename, errno), FUNC_ID);
	out->imbue(std::locale::classic());
	out->write(header.data(), static_cast<std::streamsize>(header.size()));
	out->flush();
	// Saved at once, because the calls below may change errno before the stream is checked.
	const int err = errno;
	applyNumberFormat();
	m_ofstream = std::move(out);
	prepareTimeConversion();
	if (!m_ofstream->good())
		throw KOR::Exception(writeFailure("Error writing file '%1'", m_filename, err), FUNC_ID);
}


// Writes one row for time t in seconds; the pointer must lead to at least m_nValues values. Needs
// writeHeader() or reopenForWriting() before it. The flush after each row hands it to the system
// right away, so a program reading along sees it and a failure is reported with the row that met
// it.
void ResFile::appendData(double t, const double * values) const {
	const char * const FUNC_ID = "[ResFile::appendData]";
	if (!m_ofstream)
		throw KOR::Exception("File not opened for writing.", FUNC_ID);
	// Null is accepted when rows hold no values; the row then consists of its time alone.
	if (values == nullptr && m_nValues > 0)
		throw KOR::Exception("Missing values.", FUNC_ID);
	errno = 0;
	writeRow(*m_ofstream, toFileTime(t), values, m_nValues);
	m_ofstream->flush();
	if (!m_ofstream->good())
		throw KOR::Exception(writeFailure("Error writing file '%1'", m_filename, errno), FUNC_ID);
}


// Writes all time points to m_filename, taking rows from memory where they are loaded and from
// their source otherwise. No stream is open afterwards, so adding rows later needs
// reopenForWriting().
void ResFile::write(KOR::NotificationHandler * notify) const {
	const char * const FUNC_ID = "[ResFile::write]";
	close();

	// rows not loaded yet are copied from the file they were read from
	checkRows(true);
	checkFileNameForWriting();
	const unsigned int headerValues = headerValueCount();
	// A reader derives the row length from the header, so rows of another length would be misread.
	// Without time points there is nothing to contradict, and m_nValues simply takes the header's
	// count further down.
	if (!m_timepoints.empty() && headerValues != m_nValues)
		throw KOR::Exception(KOR::FormatString("Number of values per time point computed from INDICES and SPACE_TYPE "
											   "(%1) does not match number of values held (%2).")
							 .arg(headerValues).arg(m_nValues), FUNC_ID);

	// Rewriting the file the rows come from: the rows are read from the old file until the
	// new one replaces it, and from the new one afterwards (same records, new offset).
	bool rewritingSource = false;
	if (m_rowSource == BINARY_RECORDS || m_rowSource == TEXT_POSITIONS) {
		std::error_code ec;
		// equivalent() compares the files and not the spelling of the paths, so a relative path or
		// a link to the source is recognised. A target that does not exist yet gives false or an
		// error, and both mean that nothing is being rewritten.
		rewritingSource = std::filesystem::equivalent(m_sourceFile.osStr(), m_filename.osStr(), ec) && !ec;
		// Binary records written again as binary are exempt from loading: they have a fixed size,
		// so only the start of the data can move.
		if (rewritingSource && (!m_isBinary || m_rowSource == TEXT_POSITIONS)) {
			// the rows will lie elsewhere in the new file: load them all first
			for (std::size_t i = 0; i < m_values.size(); ++i)
				if (m_values[i].empty())
					data(static_cast<unsigned int>(i));
		}
	}

	std::uint64_t dataOffset = 0;
	const std::string header = headerBytes(dataOffset);
	m_nValues = headerValues;

	// Opened at the first row that has to be fetched from the file and reused for all later ones.
	std::ifstream source;
	std::vector<double> row;
	// A loaded row is passed on as it is; any other goes into the local 'row', whose memory is
	// reused. m_values is not filled on the way, so copying a large file needs memory for one row
	// at a time.
	writeData(header, m_timepoints.size(), m_nValues, [&](std::size_t i, const double *& values) {
		values = m_values[i].data();
		if (m_values[i].empty() && m_nValues > 0) {
			if ((m_rowSource == BINARY_RECORDS || m_rowSource == TEXT_POSITIONS) && !source.is_open()
				&& !KOR::open_ifstream(source, m_sourceFile, std::ios_base::binary))
			{
				throw KOR::Exception("Cannot open output file for reading.", "[ResFile::data]");
			}
			loadRow(i, row, &source);
			values = row.data();
		}
		return m_timepoints[i];
	}, notify, std::function<void()>());
	// Done only after the new file has replaced the old one. Its records lie without gaps, so the
	// list is dropped: with rows 3 to 5 of ten removed, row 3 was record 6 in the old file and is
	// record 3 in the new one.
	if (rewritingSource && m_rowSource == BINARY_RECORDS) {
		m_sourceOffset = dataOffset;
		m_sourceRecords.clear();
	}
	close();
}


// Writes rows that the supplier makes one by one; the rows held in this object are neither used
// nor changed. The supplier fills the vector and returns the time in seconds. The vector is
// reused, so on entry it still holds the row before.
void ResFile::writeRows(std::size_t count, const RowSupplier & rows, KOR::NotificationHandler * notify,
						const std::function<void()> & beforeReplace) const
{
	const char * const FUNC_ID = "[ResFile::write]";
	close();
	checkFileNameForWriting();
	const unsigned int rowValues = headerValueCount();
	std::uint64_t dataOffset = 0;
	const std::string header = headerBytes(dataOffset);
	std::vector<double> row;
	writeData(header, count, rowValues, [&](std::size_t i, const double *& values) {
		const double t = rows(i, row);
		// Checked for every row because writeRow() takes rowValues numbers from the pointer
		// without knowing the vector's length, and because a binary record of another length would
		// shift all records behind it.
		if (row.size() != rowValues)
			throw KOR::Exception(KOR::FormatString("Vector of values for time index %1 does not hold the right amount "
												   "of values: has %2, should be %3.")
								 .arg(static_cast<unsigned long long>(i)).arg(static_cast<unsigned long long>(row.size()))
								 .arg(rowValues), FUNC_ID);
		values = row.data();
		return t;
	}, notify, beforeReplace);
}


// Shared writer of write() and writeRows(): the header, then 'count' rows from 'produce', which
// sets the value pointer for row i and returns its time in seconds. The pointer has to stay valid
// only until the next row is requested.
void ResFile::writeData(const std::string & header, std::size_t count, unsigned int rowValues,
						const RowProducer & produce, KOR::NotificationHandler * notify,
						const std::function<void()> & beforeReplace) const
{
	const char * const FUNC_ID = "[ResFile::write]";
	KOR::StopWatch watch;
	watch.setIntervalLength(1);
	prepareTimeConversion();

	// Set on entry to the callback; it tells a target that could not be opened from one that
	// failed during writing.
	bool opened = false;
	std::string reason;
	const bool ok = KOR::write_file_atomically(m_filename, [&](std::ostream & out) {
		opened = true;
		out.imbue(std::locale::classic());
		out.write(header.data(), static_cast<std::streamsize>(header.size()));
		// Has to precede the first row, since writeRow() takes notation and precision from the
		// members set here.
		applyNumberFormat();
		for (std::size_t i = 0; i < count; ++i) {
			try {
				const double * values = nullptr;
				const double t = produce(i, values);
				writeRow(out, toFileTime(t), values, rowValues);
			}
			catch (KOR::Exception & ex) {
				// Adds the time index to the cause, so that an unreadable source row or an
				// unusable time unit can be traced to its place.
				throw KOR::Exception(ex, KOR::FormatString("Error writing data at time index %1.")
									 .arg(static_cast<unsigned long long>(i)), FUNC_ID);
			}
			// The watch limits how often progress is sent. Row index 24 of 100 reports 0.25;
			// inside the loop 'count' is above zero, so the division is defined.
			if (notify != nullptr && watch.intervalCompleted())
				notify->notify(static_cast<double>(i + 1) / static_cast<double>(count));
			// Ends at the first row the stream refuses instead of producing all the remaining
			// ones.
			if (!out)
				return false;
		}
		// The hook runs when all rows are out and before the new file takes the old one's place.
		// The flush brings up errors still hidden in the buffer, so the hook is not called after a
		// failed write.
		if (beforeReplace) {
			out.flush();
			if (!out)
				return false;
			beforeReplace();
		}
		return true;
	}, &reason);
	if (!ok) {
		const KOR::Exception cause(reason, FUNC_ID);
		if (!opened)
			throw KOR::Exception(cause, KOR::FormatString("Couldn't open output file '%1'.").arg(m_filename), FUNC_ID);
		throw KOR::Exception(cause, KOR::FormatString("Error writing file '%1'.").arg(m_filename), FUNC_ID);
	}
	if (notify != nullptr)
		notify->notify(1.0);
}


// Does nothing without an open stream, so other methods can call it as their first step.
void ResFile::close() const {
	if (m_ofstream) {
		m_ofstream->close();
		m_ofstream.reset();
	}
}


// Continues an existing file: takes over its header, removes a last row written only in part and
// opens the file for appendData(). Rows held before the call are lost, because reading the header
// empties the object.
void ResFile::reopenForWriting(const KOR::Path & path) {
	const char * const FUNC_ID = "[ResFile::reopenForWriting]";
	const KOR::Path fname = path;	// may be m_filename, which the header reader clears
	// Both are reset while the header is read. Without the copies, new rows would appear in
	// general notation with 6 digits whatever the caller had set.
	const std::ios_base::fmtflags floatFormat = m_floatFormat;
	const int precision = m_precision;
	{
		std::ifstream in;
		try {
			openAndReadHeader(fname, in, nullptr);
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, KOR::FormatString("Error reading ResFile file '%1'").arg(fname), FUNC_ID);
		}
	}
	m_floatFormat = floatFormat;
	m_precision = precision;

	// Must follow the header read, which supplies the file size and the start of the data, and
	// precede the opening, so that new rows are appended directly behind the last complete one.
	const bool lineEndMissing = cutIncompleteRow(fname);
	errno = 0;
	std::unique_ptr<std::ofstream> out(KOR::create_ofstream(fname, std::ios_base::app | std::ios_base::binary));
	if (!out->good())
		throw KOR::Exception(writeFailure("Couldn't open output file '%1'", fname, errno), FUNC_ID);
	out->imbue(std::locale::classic());
	applyNumberFormat();
	// Without this line feed the first new row would continue the last line of the header.
	if (lineEndMissing) {
		out->put('\n');
		out->flush();
		if (!out->good())
			throw KOR::Exception(writeFailure("Error writing file '%1'", fname, errno), FUNC_ID);
	}
	m_ofstream = std::move(out);
	m_nValues = headerValueCount();
	prepareTimeConversion();
}


// Shortens the file to the end of its last complete row. True means that the text header lacks its
// final line end, which the caller then has to write; nothing is cut in that case.
bool ResFile::cutIncompleteRow(const KOR::Path & path) const {
	const char * const FUNC_ID = "[ResFile::reopenForWriting]";
	const std::uint64_t size = m_fileSize;
	// the text header ends at the line end of its last line (at m_dataSectionOffset); without
	// one the file ends inside that line
	if (size <= m_dataSectionOffset)
		return !m_isBinary;
	bool lineEndFound = true;
	const std::uint64_t complete = completeRowsEnd(path, &lineEndFound, FUNC_ID);
	if (!lineEndFound)
		return true;
	if (complete < size) {
		std::error_code ec;
		std::filesystem::resize_file(path.osStr(), complete, ec);
		if (ec)
			throw KOR::Exception(KOR::FormatString("Cannot cut off the incomplete last data record of output file "
												   "'%1' (%2).").arg(path).arg(ec.message()), FUNC_ID);
	}
	return false;
}


// Gives the byte behind the last complete row, or the file size when there is no data section or
// no line end within it. It relies on m_fileSize as found when the header was read and does not
// change the file.
std::uint64_t ResFile::completeRowsEnd(const KOR::Path & path, bool * lineEndFound, const char * functionId) const {
	const std::uint64_t size = m_fileSize;
	if (lineEndFound != nullptr)
		*lineEndFound = true;
	if (size <= m_dataSectionOffset)
		return size;
	if (m_isBinary) {
		// A record is the time and m_nValues values of 8 bytes each. With 3 values (32 bytes),
		// data from byte 100 and a file of 250 bytes, 150 / 32 gives 4 whole records and the
		// result 228; the last 22 bytes are the incomplete row.
		const std::uint64_t recordSize = 8ull * (m_nValues + 1ull);
		return m_dataSectionOffset + (size - m_dataSectionOffset) / recordSize * recordSize;
	}
	std::ifstream in;
	if (!KOR::open_ifstream(in, path, std::ios_base::binary))
		throw KOR::Exception(KOR::FormatString("Cannot open file '%1'").arg(path), functionId);
	const std::uint64_t CHUNK = 65536;
	std::vector<char> buffer;
	std::uint64_t end = size;
	// Searches backwards chunk by chunk, so a large file is not read from its start. An unfinished
	// row longer than a chunk only takes more steps.
	while (end > m_dataSectionOffset) {
		// The condition keeps the unsigned difference from wrapping near the start of the file,
		// and max() keeps the search out of the header.
		const std::uint64_t begin = std::max(m_dataSectionOffset, end > CHUNK ? end - CHUNK : 0);
		buffer.resize(static_cast<std::size_t>(end - begin));
		in.seekg(static_cast<std::streamoff>(begin));
		in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
		if (!in)
			throw KOR::Exception(KOR::FormatString("Error reading file '%1'.").arg(path), functionId);
		// Either line end character closes a row. p is one more than the character's position, so
		// the result lies directly behind it.
		for (std::size_t p = buffer.size(); p > 0; --p)
			if (buffer[p - 1] == '\n' || buffer[p - 1] == '\r')
				return begin + p;
		end = begin;
	}
	if (lineEndFound != nullptr)
		*lineEndFound = false;
	return size;
}


// Tells whether anything of a row lies behind the last complete one, and describes its time for
// the message: the time itself if it can be read, else "> " and the last complete time, else
// "unknown". Blanks alone at the end of a text file are no row.
bool ResFile::endsInsideRow(const KOR::Path & path, std::string & time) const {
	const std::uint64_t complete = completeRowsEnd(path, nullptr, "[ResFile::read]");
	if (complete >= m_fileSize)
		return false;
	std::ifstream in;
	if (!KOR::open_ifstream(in, path, std::ios_base::binary))
		throw KOR::Exception(KOR::FormatString("Cannot open file '%1'").arg(path), "[ResFile::read]");
	in.seekg(static_cast<std::streamoff>(complete));

	// the time of the row written in part, in the file's time unit, when all of it is there
	bool timeKnown = false;
	double t = 0;
	if (m_isBinary) {
		// All 8 bytes of the time must be there, and NaN or infinity is not accepted as a time.
		if (m_fileSize - complete >= sizeof(double) && in.read(reinterpret_cast<char *>(&t), sizeof(double)))
			timeKnown = std::isfinite(t);
	}
	else {
		// the rest of the file: blanks and tabs are no row; the time token is complete when a
		// blank or tab follows it
		std::string token;
		bool inToken = false;
		bool tokenEnded = false;
		char buffer[4096];
		std::uint64_t left = m_fileSize - complete;
		while (left > 0 && !tokenEnded) {
			const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(left, sizeof(buffer)));
			if (!in.read(buffer, static_cast<std::streamsize>(n)))
				break;
			left -= n;
			for (std::size_t i = 0; i < n && !tokenEnded; ++i) {
				const bool blank = buffer[i] == ' ' || buffer[i] == '\t';
				if (!inToken && !blank)
					inToken = true;
				if (inToken) {
					if (blank)
						tokenEnded = true;
					else if (token.size() < 64)
						token.push_back(buffer[i]);
				}
			}
		}
		if (!inToken)
			return false;
		// A number cut in the middle still looks like one: "12.5" may be what is left of "12.575".
		// It is therefore used only if a blank followed. A token that reached the limit of 64
		// characters is not used either.
		if (tokenEnded && token.size() < 64) {
			timeKnown = KOR::readNumber(token, t) == KOR::NT_Ok;
		}
	}

	if (timeKnown) {
		time = KOR::FormatString("%1 %2").arg(t).arg(m_timeUnit).str();
	}
	else if (!m_timepoints.empty()) {
		// Time points are held in seconds, so the last one is converted to the file's unit for
		// display. If that fails, the value is fetched again and shown in seconds.
		double last = m_timepoints.back();
		std::string unit = m_timeUnit;
		try {
			KOR::UnitList::instance().convert(seconds(), m_timeUnitObj, last);
		}
		catch (KOR::Exception &) {
			last = m_timepoints.back();
			unit = "s";
		}
		time = KOR::FormatString("> %1 %2").arg(last).arg(unit).str();
	}
	else {
		time = "unknown";
	}
	return true;
}


// *** Reading ***

void ResFile::openAndReadHeader(const KOR::Path & path, std::ifstream & in, KOR::NotificationHandler * notify) {
	// First step of read(), readRowPositions() and reopenForWriting(). For the binary form 'in' is
	// left open for the data reader that follows; for the text form it is closed, and the text
	// readers get the file name instead.
	const char * const FUNC_ID = "[ResFile::openAndReadHeader]";
	if (!path.isValid())
		throw KOR::Exception("No filename or invalid file path given.", FUNC_ID);
	if (!path.exists())
		throw KOR::Exception(KOR::FormatString("File '%1' doesn't exist.").arg(path), FUNC_ID);
	// a folder cannot be read, and a device or a pipe would block the reader or never end
	KOR::check_input_file(path, std::numeric_limits<std::uint64_t>::max(), "Output file", FUNC_ID);
	const KOR::Path fname = path;	// may be m_filename, which clear() empties
	clear();
	if (in.is_open())
		in.close();
	if (!KOR::open_ifstream(in, fname, std::ios_base::binary))
		throw KOR::Exception(KOR::FormatString("Cannot open file '%1'").arg(fname), FUNC_ID);

	try {
		in.seekg(0, std::ios_base::end);
		const std::streamoff size = in.tellg();
		if (size < 0)
			throw KOR::Exception("Cannot determine the file size.", FUNC_ID);
		// Taken once: rows that another program appends after this moment are not considered when
		// completeRowsEnd() looks for the last complete row.
		m_fileSize = static_cast<std::uint64_t>(size);
		in.seekg(0, std::ios_base::beg);
		m_dataSectionOffset = 0;
		// a byte-order mark in front of the head of a text file (saved so by an editor)
		const std::streamoff headStart = KOR::skip_utf8_bom(in) ? 3 : 0;

		bool currentHead = true;
		try {
			KOR::Version::read(in, MAGIC_NUMBER_BINARY_RESFILE, SECOND_MAGIC_NUMBER, MAGIC_NUMBER_ASCII_RESFILE,
							   SECOND_MAGIC_NUMBER, m_isBinary, m_majorFileVersion, m_minorFileVersion);
		}
		catch (KOR::Exception &) {
			currentHead = false;	// perhaps a file of the older generation, tested below
		}

		if (!currentHead) {
			// The failed attempt may have moved the position and set error bits; both are undone
			// before the head is read again from behind a byte-order mark.
			in.clear();
			in.seekg(headStart);
			char head[40];
			// A file of less than 40 bytes makes this read fail, but gcount() still tells how many
			// bytes arrived, and the text is built from just those.
			in.read(head, sizeof(head));
			const std::string text(head, static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
			// The inner exception says what the file begins with, the outer one gives the general
			// message.
			if (text.substr(0, 39).find("Hygrion 5 Output file") == std::string::npos)
				throw KOR::Exception(KOR::Exception(unrecognisedHead(text, fname.str()), FUNC_ID), "File format not recognized!",
									 FUNC_ID);
			m_majorFileVersion = 5;
			m_minorFileVersion = 0;
			m_isBinary = text.find("- binary") != std::string::npos;
			// The older head takes 40 bytes, so its header starts at byte 40, or at 43 behind a
			// byte-order mark.
			in.clear();
			in.seekg(headStart + 40);
		}

		if (m_isBinary) {
			try {
				if (currentHead)
					readBinaryHeader(in);
				else
					readBinaryHeaderPreV6(in);
			}
			catch (KOR::Exception & ex) {
				throw KOR::Exception(ex, "Error on reading binary header from file.", FUNC_ID);
			}
		}
		else {
			// The text reader opens the file itself by its name, so this stream is no longer
			// needed.
			in.close();
			try {
				readASCIIHeader(fname, notify);
			}
			catch (KOR::Exception & ex) {
				throw KOR::Exception(ex, "Error on reading ASCII header from file.", FUNC_ID);
			}
		}
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatString("Error reading ResFile file '%1'").arg(fname), FUNC_ID);
	}
	// Set at the end, when the header has been read without an error.
	m_filename = fname;
}


void ResFile::read(const KOR::Path & path, bool headerOnly, KOR::NotificationHandler * notify,
				   IncompleteRow incompleteRow)
{
	readFile(path, headerOnly, false, notify, incompleteRow);
}


void ResFile::readRowPositions(const KOR::Path & path, KOR::NotificationHandler * notify, IncompleteRow incompleteRow) {
	// Differs from read() only for the text form; for a binary file the place of a row follows
	// from its index anyway.
	readFile(path, false, true, notify, incompleteRow);
}


// Reads the header, then the rows, and then judges the end of the file. Each level adds its own
// text to an exception, so the caller gets a stack that ends with the file's name.
void ResFile::readFile(const KOR::Path & path, bool headerOnly, bool positionsOnly, KOR::NotificationHandler * notify,
					   IncompleteRow incompleteRow)
{
	const char * const FUNC_ID = "[ResFile::read]";
	const KOR::Path fname = path;	// may be m_filename, which the header reader clears
	std::ifstream in;
	try {
		openAndReadHeader(fname, in, notify);
		// Leaves before the test for an incomplete last row, so a header can be read from a file
		// that ends inside a row, whatever 'incompleteRow' says.
		if (headerOnly)
			return;
		if (m_isBinary) {
			try {
				readBinaryData(in, notify);
			}
			catch (KOR::Exception & ex) {
				throw KOR::Exception(ex, m_majorFileVersion <= 5 ? "Error on reading binary content from file."
																 : "Error on reading binary data from file.", FUNC_ID);
			}
		}
		else {
			try {
				if (positionsOnly)
					readASCIIRowPositions(fname, notify);
				else
					readASCIIData(fname, notify);
			}
			catch (KOR::Exception & ex) {
				throw KOR::Exception(ex, "Error on reading ASCII content from file.", FUNC_ID);
			}
		}
		in.close();

		std::string time;
		// Placed behind the data readers, because the message may need the last time point held.
		if (incompleteRow == REFUSE_INCOMPLETE_ROW && endsInsideRow(fname, time))
			throw KOR::Exception(KOR::FormatString("Output file '%1' ends inside a row at time %2.")
								 .arg(fname).arg(time), FUNC_ID);

		if (m_majorFileVersion <= 5 && m_geometry) {
			// the older data name the material of an element by its ID
			std::unordered_map<unsigned int, unsigned int> positions;
			// emplace() keeps an existing entry, so of two materials with the same ID the one
			// further up in the table counts.
			for (std::size_t m = 0; m < m_geometry->m_materials.size(); ++m)
				positions.emplace(m_geometry->m_materials[m].ID, static_cast<unsigned int>(m));
			// With materials of ID 7 and 12 at positions 0 and 1, an element naming 12 gets
			// materialIndex 1. This may run only once for a geometry, since a second pass would
			// take the positions for IDs.
			for (std::size_t e = 0; e < m_geometry->m_elements.size(); ++e) {
				GeoFile::Element & element = m_geometry->m_elements[e];
				const std::unordered_map<unsigned int, unsigned int>::const_iterator it =
					positions.find(element.materialIndex);
				if (it == positions.end()) {
					KOR::KOR_Message(KOR::FormatString("Error in geometry data, element #%1 references material with "
													   "ID #%2, which does not exist in materials table.\n")
									 .arg(static_cast<unsigned long long>(e)).arg(element.materialIndex),
									 KOR::MSG_WARNING, FUNC_ID, -1);
					// An unknown ID is reported and replaced by position 0; reading goes on.
					element.materialIndex = 0;
				}
				else {
					element.materialIndex = it->second;
				}
			}
		}
		if (notify != nullptr)
			notify->notify(1.0);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatString("Error reading ResFile file '%1'").arg(fname), FUNC_ID);
	}
}


// Returns the row of time index i, loading it at the first access and keeping it in m_values. The
// pointer holds until rows are removed or replaced or another file is read; null means that rows
// have no values. As the call may fill m_values although it is const, threads sharing an object
// need a lock.
const double * ResFile::data(unsigned int i) const {
	const char * const FUNC_ID = "[ResFile::data]";
	if (i >= m_timepoints.size() || i >= m_values.size())
		throw KOR::Exception(KOR::FormatString("Time index %1 out of range (%2 time points).")
							 .arg(i).arg(static_cast<unsigned long long>(m_timepoints.size())), FUNC_ID);
	std::vector<double> & row = m_values[i];
	if (!row.empty())
		return row.data();
	if (m_nValues == 0)
		return nullptr;
	if (m_rowSource == BINARY_RECORDS || m_rowSource == TEXT_POSITIONS) {
		// Opened for this one row only. For a pass over many rows fetchRow() saves the repeated
		// opening, as its caller keeps the stream.
		std::ifstream in;
		if (!KOR::open_ifstream(in, m_sourceFile, std::ios_base::binary))
			throw KOR::Exception("Cannot open output file for reading.", FUNC_ID);
		loadRow(i, row, &in);
	}
	else {
		loadRow(i, row, nullptr);
		// the text is parsed once
		if (m_rowSource == TEXT_LINES)
			std::string().swap(m_dataLines[i]);
	}
	return row.data();
}


// Copies or loads a row into the caller's vector and leaves m_values as it is, so a pass over a
// large file does not pile up rows. The caller keeps 'in', which is opened at the first row that
// needs it. Use one stream per object: when it is already open, nothing checks which file it
// reads.
void ResFile::fetchRow(unsigned int i, std::vector<double> & row, std::ifstream & in) const {
	const char * const FUNC_ID = "[ResFile::data]";
	if (i >= m_timepoints.size() || i >= m_values.size()) {
		// Emptied so that values of an earlier row cannot be taken for this one.
		row.clear();
		throw KOR::Exception(KOR::FormatString("Time index %1 out of range (%2 time points).")
							 .arg(i).arg(static_cast<unsigned long long>(m_timepoints.size())), FUNC_ID);
	}
	const std::vector<double> & held = m_values[i];
	if (!held.empty() || m_nValues == 0) {
		row.assign(held.begin(), held.end());
		return;
	}
	if ((m_rowSource == BINARY_RECORDS || m_rowSource == TEXT_POSITIONS) && !in.is_open()
		&& !KOR::open_ifstream(in, m_sourceFile, std::ios_base::binary))
	{
		row.clear();
		throw KOR::Exception("Cannot open output file for reading.", FUNC_ID);
	}
	loadRow(i, row, &in);
}


// Gives the first value of each row in the order of the time points. The series is built once and
// kept in m_valueCache; eraseTimePoints(), setData() and swapData() empty the cache, so the
// reference should not be used after them.
const std::vector<double> & ResFile::dataVector() const {
	const char * const FUNC_ID = "[ResFile::dataVector]";
	if (m_timepoints.empty())
		throw KOR::Exception("No data in output file.", FUNC_ID);
	if (!m_valueCache.empty())
		return m_valueCache;
	// Collected locally and swapped in at the end: an exception on the way leaves no half-filled
	// cache that a later call would return as complete.
	std::vector<double> series;
	series.reserve(m_timepoints.size());
	for (std::size_t i = 0; i < m_timepoints.size(); ++i) {
		const double * row = nullptr;
		try {
			row = data(static_cast<unsigned int>(i));
			if (row == nullptr)
				throw KOR::Exception("No values per time point in output file.", FUNC_ID);
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, KOR::FormatString("Error retrieving values for time index %1.")
								 .arg(static_cast<unsigned long long>(i)), FUNC_ID);
		}
		series.push_back(row[0]);
		// A step back in time only causes a debug note, and the value stays in the series. Two
		// equal times pass without a note.
		if (i > 0 && m_timepoints[i - 1] > m_timepoints[i]) {
			std::string current, previous;
			try {
				current = KOR::Time::format_time_difference(m_timepoints[i], m_timeUnit, true);
				previous = KOR::Time::format_time_difference(m_timepoints[i - 1], m_timeUnit, true);
			}
			catch (KOR::Exception &) {
				// no usable time unit: the note gives seconds
				current = KOR::Time::format_time_difference(m_timepoints[i], "s", true);
				previous = KOR::Time::format_time_difference(m_timepoints[i - 1], "s", true);
			}
			KOR::KOR_Message(KOR::FormatString("Time value %1 follows %2, not monotonically increasing time points "
											   "found.").arg(current).arg(previous), KOR::MSG_DEBUG, FUNC_ID, -1);
		}
	}
	m_valueCache.swap(series);
	return m_valueCache;
}


// Collects value 'col' of each row; with 3 values per row it may be 0 to 2. Rows not loaded yet
// are loaded through data() and stay in memory afterwards.
std::vector<double> ResFile::columnValues(unsigned int col) const {
	std::vector<double> column;
	column.reserve(m_values.size());
	for (std::size_t i = 0; i < m_values.size(); ++i) {
		if (m_values[i].empty() && m_nValues > 0 && i < m_timepoints.size())
			data(static_cast<unsigned int>(i));
		const std::vector<double> & row = m_values[i];
		if (col >= row.size())
			throw KOR::Exception(KOR::FormatString("Index %1 out of range (data set has %2 columns).")
								 .arg(col).arg(static_cast<unsigned long long>(row.size())), "[ResFile::columnValues]");
		column.push_back(row[col]);
	}
	return column;
}


// *** Editing held data ***

bool ResFile::truncateData(double t) {
	// Finds the first time not below t, so a row exactly at t goes too: times 0, 10, 20 and t = 10
	// leave only 0. The binary search needs ascending time points. When all times are earlier,
	// nothing is removed and the result is false.
	const std::vector<double>::const_iterator it = std::lower_bound(m_timepoints.begin(), m_timepoints.end(), t);
	if (it == m_timepoints.end())
		return false;
	eraseTimePoints(static_cast<std::size_t>(it - m_timepoints.begin()), m_timepoints.size());
	return true;
}


// Both indices belong to the range: 2 and 4 remove three rows. eraseTimePoints() expects the end
// behind the last row, hence the + 1 in the call.
void ResFile::deleteData(unsigned int idxFrom, unsigned int idxTo) {
	const char * const FUNC_ID = "[ResFile::deleteData]";
	if (idxFrom >= m_timepoints.size())
		throw KOR::Exception("First time index 'idxFrom' out of range.", FUNC_ID);
	if (idxTo >= m_timepoints.size())
		throw KOR::Exception("Second time index 'idxTo' out of range.", FUNC_ID);
	if (idxFrom > idxTo)
		throw KOR::Exception("First time index 'idxFrom' exceeds second time index 'idxTo'.", FUNC_ID);
	eraseTimePoints(idxFrom, static_cast<std::size_t>(idxTo) + 1);
}


// Removes positions 'first' to 'last' - 1 from all vectors kept per row, so that an index goes on
// meaning the same row in each of them. The file itself is not touched.
void ResFile::eraseTimePoints(std::size_t first, std::size_t last) {
	// records of the rows behind a removed range keep their place in the file
	if (m_rowSource == BINARY_RECORDS && m_sourceRecords.empty() && last < m_timepoints.size()) {
		// So far row i was record i, which ends when rows in front of others go. Removing rows 3
		// to 5 of ten leaves the list 0, 1, 2, 6, 7, 8, 9. Cutting off the tail needs no list.
		m_sourceRecords.resize(m_timepoints.size());
		for (std::size_t i = 0; i < m_sourceRecords.size(); ++i)
			m_sourceRecords[i] = i;
	}
	// The bounds are limited by each vector's own size, because those that the present row source
	// does not use are empty.
	auto eraseRange = [first, last](auto & v) {
		if (first < v.size())
			v.erase(v.begin() + static_cast<std::ptrdiff_t>(first),
					v.begin() + static_cast<std::ptrdiff_t>(std::min(last, v.size())));
	};
	eraseRange(m_timepoints);
	eraseRange(m_values);
	eraseRange(m_dataLines);
	eraseRange(m_sourceRecords);
	eraseRange(m_sourceTexts);
	m_valueCache.clear();
}


// Copies the rows in and ends the link to the file read before. All checks come before the first
// change, so data refused by them leave the held rows as they were.
void ResFile::setData(const std::vector<double> & timePoints, const std::vector<std::vector<double> > & values) {
	const char * const FUNC_ID = "[ResFile::setData]";
	if (timePoints.size() != values.size())
		throw KOR::Exception("Size mismatch between values and timePoints vectors.", FUNC_ID);
	const std::size_t n = values.empty() ? 0 : values[0].size();
	for (const std::vector<double> & row : values)
		if (row.size() != n)
			throw KOR::Exception("Size mismatch between individual vectors in values vector.", FUNC_ID);
	m_nValues = static_cast<unsigned int>(n);
	m_dataLines.clear();
	m_valueCache.clear();
	// Without this rowOffset() would go on giving places in the former file for rows that never
	// lay there.
	resetRowSource();
	m_timepoints = timePoints;
	m_values = values;
}


// Exchanges the rows with the caller's vectors without copying. The strict check at the start
// demands that all held rows are loaded, so the caller does not receive empty vectors in place of
// rows still in the file.
void ResFile::swapData(std::vector<double> & timePoints, std::vector<std::vector<double> > & values) {
	const char * const FUNC_ID = "[ResFile::swapData]";
	checkDataConsistency();
	if (timePoints.size() != values.size())
		throw KOR::Exception("Size mismatch between values and timePoints vectors.", FUNC_ID);
	const std::size_t n = values.empty() ? 0 : values[0].size();
	for (const std::vector<double> & row : values)
		if (row.size() != n)
			throw KOR::Exception("Size mismatch between individual vectors in values vector.", FUNC_ID);
	m_nValues = static_cast<unsigned int>(n);
	m_dataLines.clear();
	m_valueCache.clear();
	resetRowSource();
	m_timepoints.swap(timePoints);
	m_values.swap(values);
}


// *** Rows and their source ***

std::uint64_t ResFile::rowOffset(std::size_t i) const {
	const char * const FUNC_ID = "[ResFile::rowOffset]";
	// i may equal the number of rows and then asks for the place behind the last one, hence > and
	// not >=.
	if (i > m_timepoints.size())
		throw KOR::Exception(KOR::FormatString("Time index %1 out of range (%2 time points).")
							 .arg(static_cast<unsigned long long>(i))
							 .arg(static_cast<unsigned long long>(m_timepoints.size())), FUNC_ID);
	if (m_rowSource == BINARY_RECORDS) {
		std::uint64_t record = i;
		// Behind the last row the place is one past the last record kept: with the list 0, 1, 2, 6
		// and i = 4 that is record 7.
		if (!m_sourceRecords.empty())
			record = i < m_sourceRecords.size() ? m_sourceRecords[i] : m_sourceRecords.back() + 1;
		// With 3 values a record takes 32 bytes, so record 5 of data starting at byte 100 begins
		// at byte 260.
		return m_sourceOffset + record * 8ull * (m_sourceValues + 1ull);
	}
	if (m_rowSource == TEXT_POSITIONS && m_sourceTexts.size() == m_timepoints.size()) {
		if (i < m_sourceTexts.size())
			return m_sourceTexts[i].lineStart;
		return completeRowsEnd(m_sourceFile, nullptr, FUNC_ID);
	}
	throw KOR::Exception("The places of the rows in the file are not known.", FUNC_ID);
}


// Tells whether loadRow() has a source for row i. For the two file sources the number of values at
// reading time must still be m_nValues, as places and lengths in the file belong to that number.
// Text lines need no such test, because parseValueText() counts their values.
bool ResFile::rowAvailable(std::size_t i) const {
	switch (m_rowSource) {
		case BINARY_RECORDS :	return m_sourceValues == m_nValues;
		case TEXT_LINES :		return i < m_dataLines.size();
		case TEXT_POSITIONS :	return i < m_sourceTexts.size() && m_sourceValues == m_nValues;
		default :				return false;
	}
}


// Reads row i from the source that m_rowSource names into 'row' and does not store it; the caller
// does that if wanted. The caller also makes sure that i is a valid row and opens 'in' for the
// sources that lie in the file. If no source fits, it throws.
void ResFile::loadRow(std::size_t i, std::vector<double> & row, std::istream * in) const {
	const char * const FUNC_ID = "[ResFile::data]";
	if (m_rowSource == BINARY_RECORDS && in != nullptr && m_sourceValues == m_nValues) {
		const std::uint64_t record = m_sourceRecords.empty() ? i : m_sourceRecords[i];
		// The + 1 inside the brackets skips the time. Record 5 with 3 values and data from byte
		// 100: (5 * 4 + 1) * 8 = 168, so the values begin at byte 268.
		const std::uint64_t pos = m_sourceOffset + (record * (m_nValues + 1ull) + 1ull) * 8ull;
		row.resize(m_nValues);
		// A stream that failed at an earlier row would otherwise refuse this one as well.
		in->clear();
		moveTo(*in, pos);
		in->read(reinterpret_cast<char *>(row.data()), static_cast<std::streamsize>(8ull * m_nValues));
		if (!*in) {
			row.clear();
			throw KOR::Exception("Error reading data for this time index.", FUNC_ID);
		}
		return;
	}
	if (m_rowSource == TEXT_LINES && i < m_dataLines.size()) {
		parseValueText(i, m_dataLines[i], row);
		return;
	}
	if (m_rowSource == TEXT_POSITIONS && in != nullptr && i < m_sourceTexts.size() && m_sourceValues == m_nValues) {
		// The position covers the values without the time, since parseValueText() accepts exactly
		// m_nValues numbers.
		const TextPosition & p = m_sourceTexts[i];
		std::string text(static_cast<std::size_t>(p.length), '\0');
		in->clear();
		moveTo(*in, p.offset);
		in->read(&text[0], static_cast<std::streamsize>(p.length));
		if (!*in) {
			row.clear();
			throw KOR::Exception("Error reading data for this time index.", FUNC_ID);
		}
		parseValueText(i, text, row);
		return;
	}
	throw KOR::Exception(KOR::FormatString("No values available for time index %1.")
						 .arg(static_cast<unsigned long long>(i)), FUNC_ID);
}


// Turns the text of a row into exactly m_nValues numbers. Unreadable text, too few and too many
// values each have their own message, and 'row' is emptied before the exception, so data() will
// not take a faulty row for a loaded one.
void ResFile::parseValueText(std::size_t i, const std::string & text, std::vector<double> & row) const {
	row.reserve(m_nValues);
	// A text to be replaced contains "1.#", so rows without '#' go to the number reader directly
	// and are spared the rebuilt copy.
	try {
		// every value read whole; the words of NaN and infinity are taken
		if (text.find('#') == std::string::npos)
			KOR::string2valueVector(text, row);
		else
			KOR::string2valueVector(withPortableNonFiniteTexts(text), row);
	}
	catch (KOR::Exception & ex) {
		row.clear();
		throw KOR::Exception(ex, KOR::FormatString("Error reading the values of time index %1 in output file '%2'.")
							 .arg(static_cast<unsigned long long>(i)).arg(m_filename), "[ResFile::data]");
	}
	if (row.size() != m_nValues) {
		// Saved before the row is emptied, as the message needs the count.
		const std::size_t found = row.size();
		row.clear();
		const char * const text = found < m_nValues
			? "Not enough values for time index %1 in output file, only got %2 values, but needed %3."
			: "Too many values for time index %1 in output file, got %2, expected %3.";
		throw KOR::Exception(KOR::FormatString(text).arg(static_cast<unsigned long long>(i))
							 .arg(static_cast<unsigned long long>(found)).arg(m_nValues), "[ResFile::data]");
	}
}


// Ends the link to the file, after which only values in m_values count. Rows that were not loaded
// before cannot be fetched any more.
void ResFile::resetRowSource() {
	m_rowSource = NO_SOURCE;
	m_sourceFile.clear();
	m_sourceOffset = 0;
	m_sourceValues = 0;
	std::vector<std::uint64_t>().swap(m_sourceRecords);
	std::vector<TextPosition>().swap(m_sourceTexts);
}


// *** Time unit of written rows ***

void ResFile::prepareTimeConversion() const {
	// Builds the unit once for all rows to come. The flag is lowered first, so that after a
	// failure the unit of an earlier file is not used by mistake.
	m_writeTimeUnitValid = false;
	try {
		m_writeTimeUnit = KOR::Unit(m_timeUnit);
		m_writeTimeUnitValid = true;
	}
	catch (KOR::Exception &) {
		// reported by every row that is written (toFileTime)
	}
}


double ResFile::toFileTime(double t) const {
	const char * const FUNC_ID = "[ResFile::appendData]";
	try {
		// Converts seconds to the file's unit: with hours 7200 becomes 2. If no unit was prepared,
		// it is built here again from the same text, so that its error reaches the caller with the
		// row being written.
		const KOR::Unit target = m_writeTimeUnitValid ? m_writeTimeUnit : KOR::Unit(m_timeUnit);
		KOR::UnitList::instance().convert(seconds(), target, t);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Invalid time unit in ResFile container.", FUNC_ID);
	}
	return t;
}


// *** Row and header output ***

std::string ResFile::headerBytes(std::uint64_t & dataOffset) const {
	// Composes magic numbers, version and header in memory. The length of the result is also the
	// place of the first row, which write() needs when it replaces the file its rows come from.
	std::ostringstream head;
	// The version written is the current one and not that of the file read, so data from an older
	// file go out in the present layout.
	KOR::Version::write(head, MAGIC_NUMBER_BINARY_RESFILE, SECOND_MAGIC_NUMBER, MAGIC_NUMBER_ASCII_RESFILE,
						SECOND_MAGIC_NUMBER, m_isBinary, MAJOR_FILE_VERSION, MINOR_FILE_VERSION);
	std::string header = head.str();
	if (m_isBinary)
		appendBinaryHeader(header);
	else
		appendTextHeader(header);
	dataOffset = header.size();
	return header;
}


void ResFile::applyNumberFormat() const {
	// A negative precision means that none was set and gives 6, the default of C++ streams. Of the
	// flags only fixed and scientific count; neither of them, or both together, gives the general
	// notation.
	m_rowPrecision = m_precision >= 0 ? m_precision : 6;
	const std::ios_base::fmtflags notation = m_floatFormat & std::ios_base::floatfield;
	m_rowNotation = notation == std::ios_base::fixed ? KOR::NN_FIXED
					: notation == std::ios_base::scientific ? KOR::NN_SCIENTIFIC : KOR::NN_GENERAL;
}


// Writes one row whose time is already in the file's unit. A binary row is 8 * (n + 1) bytes, the
// size that completeRowsEnd(), rowOffset() and loadRow() calculate with, and holds the doubles as
// they lie in memory, so in the byte order of the machine.
void ResFile::writeRow(std::ostream & out, double t, const double * values, unsigned int n) const {
	if (m_isBinary) {
		out.write(reinterpret_cast<const char *>(&t), sizeof(double));
		if (n > 0)
			out.write(reinterpret_cast<const char *>(values), static_cast<std::streamsize>(sizeof(double) * n));
		return;
	}
	// the characters a stream writes with left alignment in fields of 12 and 15
	std::string & row = m_rowText;
	// The buffer is a member, so its memory serves all rows instead of being allocated for each.
	row.clear();
	KOR::append_double(row, t, m_rowNotation, m_rowPrecision);
	// A time of 3600 in general notation gives "3600" and 8 blanks, then the blank and the tab
	// that separate it from the values.
	KOR::pad_left_aligned(row, 0, 12);
	row += " \t";
	for (unsigned int v = 0; v < n; ++v) {
		// Marks where this value begins, so that padding to 15 counts its own characters and not
		// those of the whole row.
		const std::size_t start = row.size();
		KOR::append_double(row, values[v], m_rowNotation, m_rowPrecision);
		KOR::pad_left_aligned(row, start, 15);
		row += '\t';
	}
	// Goes out as the last character and so marks the row as complete: completeRowsEnd() treats
	// whatever follows the last line end as a row written in part.
	row += '\n';
	out.write(row.data(), static_cast<std::streamsize>(row.size()));
}

} // namespace RESFILE
