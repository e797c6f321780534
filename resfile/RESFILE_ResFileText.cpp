// The text form of output files: header writer and readers of header and data lines.

#include "RESFILE_ResFile.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>

#include <KOR_Exception.h>
#include <KOR_FileReader.h>
#include <KOR_FileUtils.h>
#include <KOR_FormatString.h>
#include <KOR_NotificationHandler.h>
#include <KOR_StringUtils.h>
#include <KOR_TextEncoding.h>
#include <KOR_UnitList.h>

#include "RESFILE_FileReaderDataProcessorAddData.h"
#include "RESFILE_GeoFile.h"

namespace RESFILE {

namespace {

/*! Refuses line 'lineNumber' of the output file 'fileName' when it holds a zero byte, naming
	file, line and column (KOR::zero_byte_message()): no text of an output file holds one, and a
	number or a name cut there would be taken for another.
*/
void refuseZeroByte(const std::string & line, const std::string & fileName, std::uint64_t lineNumber,
					const char * functionId)
{
	if (line.find('\0') != std::string::npos)
		throw KOR::Exception(KOR::zero_byte_message(line, fileName, lineNumber), functionId);
}

/*! The keyword padded to 14 characters and "= ". */
void appendKeyword(std::string & s, const char * keyword) {
	// The text already in s belongs to earlier lines, so the padding counts from here. TYPE gets
	// 10 blanks and the 13 characters of GEO_FILE_HASH get one; a keyword of 14 or more would be
	// neither cut nor padded.
	const std::size_t start = s.size();
	s += keyword;
	if (s.size() - start < 14)
		s.append(14 - (s.size() - start), ' ');
	s += "= ";
}

/*! The current local time as ctime() writes it, "Tue Jan 14 10:22:03 2025\n", with the English
	names whatever the locale.
*/
std::string creationTimeText() {
	static const char * const DAYS[] = { "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat" };
	static const char * const MONTHS[] = { "Jan", "Feb", "Mar", "Apr", "May", "Jun",
										   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec" };
	// A failed conversion still returns a line end, because appendTextHeader() adds none after
	// this text and GEO_FILE would otherwise run into the CREATED line.
	const std::time_t now = std::time(nullptr);
	std::tm t{};
	if (::localtime_r(&now, &t) == nullptr)
		return "\n";
	char buffer[64];
	// The remainder is shifted into the range of the name tables even for a negative field: -1 % 7
	// is -1, plus 7 gives 6. The day is padded to three places, so the 7th gives "Jan  7" with two
	// blanks.
	std::snprintf(buffer, sizeof(buffer), "%.3s %.3s%3d %.2d:%.2d:%.2d %d\n", DAYS[(t.tm_wday % 7 + 7) % 7],
				  MONTHS[(t.tm_mon % 12 + 12) % 12], t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, 1900 + t.tm_year);
	return buffer;
}

// A text shorter than the prefix compares as unequal, so short lines need no length check before
// the call.
bool beginsWith(const std::string & text, const char * prefix) {
	return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

} // namespace


// Appends one "KEYWORD = value" line per property, in the form readASCIIHeader() takes apart
// again. Each value must stay on one line, since a line break inside it would start a new header
// line for the reader.
void ResFile::appendTextHeader(std::string & header) const {
	header += '\n';		// ends the line of the file head
	appendKeyword(header, "TYPE");
	header += type2string(m_type);
	header += '\n';
	appendKeyword(header, "PROJECT_FILE");
	header += m_projectFileName;
	header += '\n';
	appendKeyword(header, "CREATED");
	// The time is that of writing, not the m_created read from a file, and the text brings its own
	// line end.
	header += creationTimeText();
	appendKeyword(header, "GEO_FILE");
	header += m_geoFileName.str();
	header += '\n';
	appendKeyword(header, "GEO_FILE_HASH");
	header += std::to_string(m_geoFileHash);
	header += '\n';
	appendKeyword(header, "QUANTITY");
	header += m_quantity;
	header += '\n';
	appendKeyword(header, "QUANTITY_KW");
	header += m_quantityKeyword;
	header += '\n';
	appendKeyword(header, "SPACE_TYPE");
	header += spaceType2string(m_spaceType);
	header += '\n';
	appendKeyword(header, "TIME_TYPE");
	header += timeType2string(m_timeType);
	header += '\n';
	appendKeyword(header, "VALUE_UNIT");
	header += m_valueUnit;
	header += '\n';
	appendKeyword(header, "TIME_UNIT");
	header += m_timeUnit;
	header += '\n';
	appendKeyword(header, "START_YEAR");
	header += std::to_string(m_startYear);
	header += '\n';
	// This keyword has to stay last: for file versions above 5 readASCIIHeader() gives it as the
	// end token of the header, and what follows counts as data. The blank after the last number
	// does no harm, as the reader trims the list.
	appendKeyword(header, "INDICES");
	for (unsigned int n : m_nums) {
		header += std::to_string(n);
		header += ' ';
	}
	// The second line end leaves an empty line, which parseDataLineTime() skips as a line without
	// a time.
	header += "\n\n";
}


// Reads the header lines, fills the members from their keywords, then derives the number of values
// per row and the data format. m_majorFileVersion must be set before the call, since it selects
// both the end tokens and the branch for the geometry tables. The offset and line count stored
// here are what readASCIIData() and readASCIIRowPositions() start from.
void ResFile::readASCIIHeader(const KOR::Path & path, KOR::NotificationHandler * notify) {
	const char * const FUNC_ID = "[ResFile::readASCIIHeader]";
	const std::vector<std::string> endTokens = m_majorFileVersion > 5 ? std::vector<std::string>{"INDICES"}
																	  : std::vector<std::string>{"ELEMENTS", "SIDES"};
	std::vector<std::string> lines;
	const std::int64_t headerEnd = KOR::FileReader::readAll(path, lines, endTokens, 0, notify);
	m_dataSectionOffset = headerEnd > 0 ? static_cast<std::uint64_t>(headerEnd) : 0;
	// This is also the number, counted from 1, of the last header line. Messages about data lines
	// continue the count from here, so they name lines of the file and not of the data section.
	m_dataSectionLine = lines.size();
	// All lines are checked before any is evaluated, so a zero byte stops the reading before a
	// keyword has changed a member.
	for (std::size_t l = 0; l < lines.size(); ++l)
		refuseZeroByte(lines[l], path.str(), l + 1, FUNC_ID);

	std::size_t firstTableLine = lines.size();
	for (std::size_t l = 0; l < lines.size(); ++l) {
		const std::string line = KOR::trim_copy(lines[l], "\t #\n\r");
		if (line.empty())
			continue;
		const std::size_t eq = line.find('=');
		if (eq == std::string::npos) {
			// The geometry tables of the older generation begin here. Leaving the loop keeps table
			// lines from being taken for keywords; the line of element or side numbers behind the
			// tables is then read from the end of the header further below.
			if (beginsWith(line, "TABLE")) {
				firstTableLine = l;
				break;
			}
			continue;
		}
		// Trimming has removed blanks at the line end, so a keyword without a value ends in "=".
		// Such a line is skipped and the member keeps the value it had.
		if (eq + 1 >= line.size())
			continue;
		// one blank after "=" is expected and dropped
		const std::string value = eq + 2 < line.size() ? line.substr(eq + 2) : std::string();

		// The order of the tests matters where one keyword begins another: GEO_FILE_HASH must be
		// tested before GEO_FILE, and QUANTITY_KW before QUANTITY, or the shorter one would take
		// the line. TYPE cannot catch SPACE_TYPE or TIME_TYPE, as the comparison starts at the
		// first character.
		if (beginsWith(line, "TYPE"))
			m_type = string2type(value);
		else if (beginsWith(line, "PROJECT_FILE"))
			m_projectFileName = value;
		else if (beginsWith(line, "GEO_FILE_HASH")) {
			// The number is trimmed because any blanks beyond the one dropped after "=" are still
			// in the value.
			const std::string number = KOR::trim_copy(value, " \t\r");
			if (number.empty())
				throw KOR::Exception("Missing value for GEO_FILE_HASH keyword.", FUNC_ID);
			try {
				m_geoFileHash = KOR::string2val<unsigned int>(number);
			}
			catch (KOR::Exception & ex) {
				throw KOR::Exception(ex, "Invalid value for GEO_FILE_HASH keyword.", FUNC_ID);
			}
		}
		else if (beginsWith(line, "GEO_FILE"))
			m_geoFileName = value;
		else if (beginsWith(line, "CREATED"))
			m_created = value;
		else if (beginsWith(line, "QUANTITY_KW"))
			m_quantityKeyword = value;
		else if (beginsWith(line, "QUANTITY"))
			m_quantity = value;
		else if (beginsWith(line, "SPACE_TYPE"))
			m_spaceType = string2spaceType(value);
		else if (beginsWith(line, "TIME_TYPE"))
			m_timeType = string2timeType(value);
		else if (beginsWith(line, "VALUE_UNIT"))
			m_valueUnit = value;
		else if (beginsWith(line, "TIME_UNIT"))
			m_timeUnit = value;
		else if (beginsWith(line, "START_YEAR")) {
			const std::string number = KOR::trim_copy(value, " \t\r");
			if (number.empty())
				throw KOR::Exception("Missing value for START_YEAR keyword.", FUNC_ID);
			try {
				m_startYear = KOR::string2val<int>(number);
			}
			catch (KOR::Exception & ex) {
				throw KOR::Exception(ex, "Invalid value for START_YEAR keyword.", FUNC_ID);
			}
		}
		else if (beginsWith(line, "ELEMENTS") || beginsWith(line, "SIDES") || beginsWith(line, "INDICES")) {
			const std::string numbers = KOR::trim_copy(value, " \t\r");
			if (numbers.empty())
				throw KOR::Exception("Missing value for ELEMENTS|SIDES|INDICES keyword.", FUNC_ID);
			if (!KOR::string2vector(numbers, m_nums))
				throw KOR::Exception(KOR::FormatString("Invalid value '%1' for ELEMENTS|SIDES|INDICES keyword: every "
													   "index must be a whole number.").arg(numbers), FUNC_ID);
			// The index list closes the header, so no later line is searched for keywords.
			break;
		}
	}

	if (m_majorFileVersion <= 5) {
		// the older generation: geometry tables, then the line of element or side numbers
		if (lines.empty() || lines.back().find('=') == std::string::npos)
			throw KOR::Exception("Missing = character in last line of geometry header.", FUNC_ID);
		// The keyword loop stops at the first TABLE line and so may never reach the number line.
		// It is taken here as the last header line, which is where reading stopped at ELEMENTS or
		// SIDES.
		const std::string & last = lines.back();
		const std::size_t eq = last.find('=');
		const std::string numbers = eq + 2 < last.size() ? last.substr(eq + 2) : std::string();
		if (!KOR::string2vector(numbers, m_nums))
			throw KOR::Exception(KOR::FormatString("Invalid value '%1' for ELEMENTS|SIDES keyword: every index must "
												   "be a whole number.").arg(KOR::trim_copy(numbers, " \t\r")), FUNC_ID);
		// The tables run from the first TABLE line up to, but without, the number line. With 20
		// lines and TABLE at index 12 these are the indices 12 to 18. Without a TABLE line the
		// start would be 20, behind the end; the minimum makes it 19 and the range empty.
		const std::size_t tableEnd = lines.size() - 1;
		const std::vector<std::string> tables(lines.begin() + static_cast<std::ptrdiff_t>(std::min(firstTableLine, tableEnd)),
											  lines.begin() + static_cast<std::ptrdiff_t>(tableEnd));
		m_geometry.reset(new GeoFile);
		// The version is set before parsing, so parseGeometryData() already finds it in the
		// object. The construction lines come after it, because they are generated from the parsed
		// geometry.
		m_geometry->m_majorFileVersion = 5;
		try {
			m_geometry->parseGeometryData(tables);
			m_geometry->m_constructionLines.generate(*m_geometry);
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, "Error reading geometry section.", FUNC_ID);
		}
	}

	// Without a spatial reduction each row holds one value per index. A single index, or a
	// reference file, needs no geometry to be DF_2D; otherwise the geometry decides, and when none
	// is loaded at this point m_dataFormat is left as it is.
	if (m_spaceType == SPACE_SINGLE) {
		m_nValues = static_cast<unsigned int>(m_nums.size());
		if (m_nums.size() == 1 || m_type == REFERENCE)
			m_dataFormat = DF_2D;
		else if (m_geometry)
			determineDataFormat(*m_geometry);
	}
	else {
		// A quantity reduced over space has one value per row however many indices it covers: 250
		// elements still give 1. Reference files are the exception and keep one value per index.
		m_nValues = m_type == REFERENCE ? static_cast<unsigned int>(m_nums.size()) : 1u;
		m_dataFormat = DF_2D;
	}
}


// Reads the data section line by line through a processor that is handed this object. The header
// must have been read before, because the time unit, the offset and the line count come from it.
// Earlier rows are dropped first, so a failed read does not leave them mixed with new ones.
void ResFile::readASCIIData(const KOR::Path & path, KOR::NotificationHandler * notify) {
	const char * const FUNC_ID = "[ResFile::readASCIIData]";
	try {
		m_timepoints.clear();
		m_values.clear();
		m_dataLines.clear();
		m_valueCache.clear();
		resetRowSource();
		// Must be set before the first line is parsed, as parseDataLineTime() converts each time
		// point from this unit.
		m_timeUnitObj = KOR::Unit(m_timeUnit);

		// a last line without line end was written only in part: it is not taken
		bool complete = true;
		// Size 0 stands for an empty file or one that could not be opened here. It does not count
		// as "no data section" below, so the call of readAll() still takes place.
		std::uint64_t size = 0;
		{
			std::ifstream in;
			if (KOR::open_ifstream(in, path, std::ios_base::binary)) {
				in.seekg(0, std::ios_base::end);
				const std::streamoff end = in.tellg();
				if (end > 0) {
					size = static_cast<std::uint64_t>(end);
					in.seekg(end - 1);
					const int last = in.get();
					complete = last == '\n' || last == '\r';
				}
			}
		}
		m_rowSource = TEXT_LINES;
		if (size != 0 && size <= m_dataSectionOffset)
			return;		// no data section
		// readAll() takes the offset as unsigned int, so a larger one would be cut by the cast and
		// reading would start at a wrong position.
		if (m_dataSectionOffset > UINT_MAX)
			throw KOR::Exception("Header of output file too large.", FUNC_ID);
		FileReaderDataProcessorAddData processor(this, !complete, path.str(), m_dataSectionLine);
		KOR::FileReader::readAll(path, &processor, std::vector<std::string>(),
								 static_cast<unsigned int>(m_dataSectionOffset), notify);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Error reading ASCII data.", FUNC_ID);
	}
}


// Splits off the first token of a data line and returns it in seconds; with the time unit h, "1.5"
// gives 5400. The result is false for a line of blanks and tabs, and tokenEnd is then not to be
// used. Otherwise tokenEnd is the position just behind the time, where the text of the values
// begins.
bool ResFile::parseDataLineTime(const std::string & line, const std::string & fileName, std::uint64_t lineNumber,
								double & t, std::size_t & tokenEnd) const
{
	const char * const FUNC_ID = "[ResFile::addValueLine]";
	refuseZeroByte(line, fileName, lineNumber, FUNC_ID);
	const std::size_t first = line.find_first_not_of(" \t");
	if (first == std::string::npos)
		return false;
	tokenEnd = line.find_first_of(" \t", first);
	if (tokenEnd == std::string::npos)
		tokenEnd = line.size();

	// the time, its whole token one finite number
	t = 0;
	if (KOR::readNumber(line.data() + first, line.data() + tokenEnd, t) != KOR::NT_Ok)
		throw KOR::Exception(KOR::FormatString("Error parsing time point from line '%1', using substr '%2'.")
							 .arg(line).arg(line.substr(0, tokenEnd)), FUNC_ID);
	static const KOR::Unit SECONDS("s");
	KOR::UnitList::instance().convert(m_timeUnitObj, SECONDS, t);
	return true;
}


// Parsing comes first and may throw, so the three containers grow together or not at all and one
// index stands for the same row in each. The values are not parsed here: the row gets an empty
// vector and its text is kept with the position behind the time.
void ResFile::addValueLine(const std::string & line, const std::string & fileName, std::uint64_t lineNumber) {
	double t = 0;
	std::size_t tokenEnd = 0;
	if (!parseDataLineTime(line, fileName, lineNumber, t, tokenEnd))
		return;
	m_dataLines.emplace_back(line, tokenEnd);
	m_timepoints.push_back(t);
	m_values.emplace_back();
}


// The alternative to readASCIIData() that keeps no line text: it stores for each row where its
// values lie in the file. Memory therefore grows with the number of rows and not with their
// length, apart from one block and one line.
void ResFile::readASCIIRowPositions(const KOR::Path & path, KOR::NotificationHandler * notify) {
	const char * const FUNC_ID = "[ResFile::readASCIIData]";
	try {
		m_timepoints.clear();
		m_values.clear();
		m_dataLines.clear();
		m_valueCache.clear();
		resetRowSource();
		m_timeUnitObj = KOR::Unit(m_timeUnit);

		std::ifstream in;
		if (!KOR::open_ifstream(in, path, std::ios_base::binary))
			throw KOR::Exception(KOR::FormatString("Cannot open input file '%1' for reading").arg(path), FUNC_ID);
		in.seekg(0, std::ios_base::end);
		const std::streamoff end = in.tellg();
		if (end < 0)
			throw KOR::Exception("Cannot determine the file size.", FUNC_ID);
		const std::uint64_t size = static_cast<std::uint64_t>(end);

		// The data section begins at the line end of the last header line (a line with text),
		// so no line end pair is split at its start.
		const std::uint64_t BLOCK_BYTES = 1u << 20;
		std::vector<char> block(static_cast<std::size_t>(BLOCK_BYTES));
		std::string line;				// reused for every line
		std::uint64_t lineStart = m_dataSectionOffset;
		std::uint64_t blockPos = m_dataSectionOffset;
		// A line end of two bytes counts once, also when a block ends between them. The first byte
		// is remembered here and compared with the first byte of the next block.
		char pending = 0;				// line-end byte that ended the previous block
		in.seekg(static_cast<std::streamoff>(blockPos));

		// takes one complete line that began at 'start'
		const std::string fileName = path.str();
		std::uint64_t lineNumber = m_dataSectionLine;
		auto takeLine = [&](std::uint64_t start) {
			try {
				double t = 0;
				std::size_t tokenEnd = 0;
				if (!parseDataLineTime(line, fileName, lineNumber++, t, tokenEnd))
					return;
				// Holds the file offset of the value text, its length and the start of the line. A
				// line "3600\t1 2" at offset 1000 has tokenEnd 4 and gives 1004, 4 and 1000.
				// Offsets are valid because the file is opened in binary mode.
				m_sourceTexts.push_back(TextPosition{start + tokenEnd, line.size() - tokenEnd, start});
				m_timepoints.push_back(t);
				m_values.emplace_back();
			}
			catch (KOR::Exception & ex) {
				throwDataLineError(ex, line);
			}
		};

		while (blockPos < size) {
			const std::uint64_t n = std::min<std::uint64_t>(BLOCK_BYTES, size - blockPos);
			in.read(block.data(), static_cast<std::streamsize>(n));
			if (!in)
				throw KOR::Exception("Error reading data section.", FUNC_ID);
			const char * const b = block.data();
			std::size_t i = 0;
			if (pending != 0) {
				// Only two different bytes form a pair. Two equal ones, such as "\n\n", are two
				// line ends, and the second closes an empty line.
				if (n > 0 && ((pending == '\r' && b[0] == '\n') || (pending == '\n' && b[0] == '\r'))) {
					i = 1;
					lineStart = blockPos + 1;
				}
				pending = 0;
			}
			while (i < n) {
				std::size_t j = i;
				while (j < n && b[j] != '\n' && b[j] != '\r')
					++j;
				// Appends instead of assigning, since the beginning of the line may have come from
				// the previous block. The text is cleared only after a line end was found.
				line.append(b + i, j - i);
				if (j == n)
					break;	// the line continues in the next block
				takeLine(lineStart);
				line.clear();
				std::size_t next = j + 1;
				if (next < n) {
					if ((b[j] == '\r' && b[next] == '\n') || (b[j] == '\n' && b[next] == '\r'))
						++next;
				}
				else {
					pending = b[j];
				}
				i = next;
				lineStart = blockPos + next;
			}
			// The loop ends at the size measured before reading, so lines that are appended to the
			// file meanwhile are not taken.
			blockPos += n;
			if (notify != nullptr)
				notify->notify(static_cast<double>(blockPos) / static_cast<double>(size));
		}
		// a last line without line end was written only in part: it is not taken

		m_rowSource = TEXT_POSITIONS;
		// The stored offsets mean something only together with this file and the number of values
		// per row, so both are recorded with them.
		m_sourceFile = path;
		m_sourceValues = m_nValues;
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Error reading ASCII data.", FUNC_ID);
	}
}

} // namespace RESFILE
