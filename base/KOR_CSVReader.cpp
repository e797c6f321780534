/*
 * Loads a delimited table of numbers into the reader's public fields. Files, streams and strings
 * all pass through parseTable(), which takes the header line first, because the number of captions
 * fixes how many cells a data line must have, and then converts the data lines row by row.
 * colData() copies one column out of the stored rows. haveTabSeparationChar() touches no reader,
 * so the caller has to carry its answer into m_separationCharacter before reading.
 */
#include "KOR_CSVReader.h"

#include <fstream>
#include <limits>
#include <sstream>

#include "KOR_Exception.h"
#include "KOR_FileUtils.h"
#include "KOR_FormatString.h"
#include "KOR_NumberText.h"
#include "KOR_StringUtils.h"

namespace KOR {

void CSVReader::read(const Path & filename, bool headerOnly, bool extractUnits, bool allowMissingValues) {
	const char * const FUNC_ID = "[CSVReader::read]";
	try {
		std::ifstream in;
		if (!open_ifstream(in, filename, std::ios_base::in))
			throw Exception("File doesn't exist or cannot open/access file.", FUNC_ID);
		parseTable(in, filename.str(), headerOnly, extractUnits, allowMissingValues);
	}
	catch (Exception & ex) {
		throw Exception(ex, FormatString("Error reading file '%1'.").arg(filename), FUNC_ID);
	}
}


void CSVReader::parse(std::istream & in, bool headerOnly, bool extractUnits, bool allowMissingValues) {
	parseTable(in, std::string(), headerOnly, extractUnits, allowMissingValues);
}


void CSVReader::parseTable(std::istream & in, const std::string & fileName, bool headerOnly, bool extractUnits,
						   bool allowMissingValues)
{
	const char * const FUNC_ID = "[CSVReader::parse]";
	m_text.start(fileName);
	const std::string separator(1, m_separationCharacter);
	int flags = SplitQuoted;
	if (allowMissingValues)
		flags |= SplitKeepEmpty;

	std::string line;
	skip_utf8_bom(in);
	std::getline(in, line);
	m_text.takeOrThrow(line, 1, FUNC_ID);
	// the carriage return of a CR LF line end is no part of the last caption
	if (!line.empty() && line[line.size() - 1] == '\r')
		line.erase(line.size() - 1);
	explode(line, m_captions, separator, flags);

	// The count stays 0 until the last data line is through, so an error in a data line leaves the
	// rows before it in m_values with m_nRows at 0.
	m_nRows = 0;
	m_nColumns = static_cast<unsigned int>(m_captions.size());
	m_units.clear();
	m_values.clear();
	m_rowLines.clear();

	if (extractUnits) {
		for (std::string & caption : m_captions) {
			// For "Temp [C]" open is 5 and close is 7, which gives the unit "C" and the caption
			// "Temp". Without any closing bracket the rest of the text is the unit; a last "]"
			// before the last "[" leaves the caption whole.
			const std::size_t open = caption.rfind('[');
			const std::size_t close = caption.rfind(']');
			std::string unit;
			if (open != std::string::npos && (close == std::string::npos || close > open)) {
				if (close == std::string::npos)
					unit = caption.substr(open + 1);
				else
					unit = caption.substr(open + 1, close - open - 1);
				caption = trim_copy(caption.substr(0, open), " \t\r\"");
			}
			// Captions without a unit add an empty text, so m_units and m_captions share their
			// index.
			m_units.push_back(unit);
		}
	}

	if (headerOnly)
		return;

	unsigned int lineNumber = 0;
	std::vector<std::string> cells;
	while (std::getline(in, line)) {
		++lineNumber;
		if (line.find_first_not_of("\n\r\t ") == std::string::npos)
			continue;
		explode(line, cells, separator, flags);
		for (std::string & cell : cells)
			trim(cell, " \t\r\"");
		// Without SplitKeepEmpty a line of "1", two tabs and "3" gives two cells and fails here
		// under three captions.
		if (cells.size() != m_nColumns)
			throw Exception(FormatString("Wrong number of columns in line #%1!").arg(lineNumber), FUNC_ID);
		std::vector<double> row(cells.size());
		for (std::size_t i = 0; i < cells.size(); ++i) {
			// every cell read whole, as string2val<double> reads a text
			const NumberTextStatus status = readNumber(cells[i], row[i], NF_Take);
			if (status == NT_Ok)
				continue;
			// The inner exception holds the cause, the outer one the place. Columns count from 0
			// and lines from 1 after the header: a bad third cell in the second data line gives
			// "column 2 in line #2".
			if (!allowMissingValues)
				throw Exception(Exception(numberTextMessage(status, cells[i], "a table cell"), FUNC_ID),
								FormatString("Error reading value in column %1 in line #%2.")
								.arg(static_cast<unsigned int>(i)).arg(lineNumber), FUNC_ID);
			row[i] = std::numeric_limits<double>::quiet_NaN();
		}
		// Stored only after the whole row is converted, so m_values gets no half-read row and
		// m_rowLines keeps the same index.
		m_values.push_back(row);
		m_rowLines.push_back(lineNumber + 1);
	}
	m_nRows = static_cast<unsigned int>(m_values.size());
}


void CSVReader::parse(const std::string & data, bool headerOnly, bool extractUnits, bool allowMissingValues) {
	try {
		std::istringstream in(data);
		parse(in, headerOnly, extractUnits, allowMissingValues);
	}
	catch (Exception & ex) {
		throw Exception(ex, "Error parsing data.", "[CSVReader::parse]");
	}
}


std::vector<double> CSVReader::colData(unsigned int colIndex) const {
	const char * const FUNC_ID = "[CSVReader::colData]";
	std::vector<double> column;
	// Without rows the index is not checked: after a header-only read any colIndex gives an empty
	// column.
	if (m_values.empty())
		return column;
	if (colIndex >= m_values[0].size())
		throw Exception(FormatString("Column index %1 out of range. Only have %2 columns in file.")
						.arg(colIndex).arg(static_cast<unsigned int>(m_values[0].size())), FUNC_ID);
	column.reserve(m_values.size());
	for (std::size_t r = 0; r < m_values.size(); ++r) {
		// parseTable() stores rows of equal length, but m_values is public and a caller may have
		// changed a row.
		if (colIndex >= m_values[r].size())
			throw Exception(FormatString("Column index %1 out of range in row %2 (only %3 columns in this row).")
							.arg(colIndex).arg(static_cast<unsigned int>(r))
							.arg(static_cast<unsigned int>(m_values[r].size())), FUNC_ID);
		column.push_back(m_values[r][colIndex]);
	}
	return column;
}


bool CSVReader::haveTabSeparationChar(const Path & filename) {
	const char * const FUNC_ID = "[CSVReader::haveTabSeparationChar]";
	std::ifstream in;
	if (!open_ifstream(in, filename, std::ios_base::in))
		throw Exception("File doesn't exist or cannot open/access file.", FUNC_ID);
	std::string line1, line2;
	skip_utf8_bom(in);
	if (!std::getline(in, line1) || !std::getline(in, line2))
		throw Exception("Error reading first two lines of data file.", FUNC_ID);

	std::vector<std::string> tokens1, tokens2;
	explode(line1, tokens1, "\t", 0);
	explode(line2, tokens2, "\t", 0);
	// Tabs are tried before commas, so two lines that fit both forms count as tab-separated.
	if (tokens1.size() >= 2 && tokens1.size() == tokens2.size())
		return true;

	explode(line1, tokens1, ",", SplitQuoted);
	explode(line2, tokens2, ",", SplitQuoted);
	if (tokens1.size() >= 2 && tokens1.size() == tokens2.size())
		return false;

	throw Exception("Unable to determine csv flavour - inconsistent delimiters or missing/wrong quotation "
					"characters (or only one column?).", FUNC_ID);
}

} // namespace KOR
