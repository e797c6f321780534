#ifndef KOR_CSVReaderH
#define KOR_CSVReaderH

#include <istream>
#include <string>
#include <vector>

#include "KOR_Path.h"
#include "KOR_TextEncoding.h"

namespace KOR {

/*! Reads a table of numbers: one header line with column captions, optionally carrying a
	unit in square brackets ("Temperature [C]"), followed by data lines with one number per
	column, separated by m_separationCharacter (a tab unless the caller sets another one).
	Cells in double quotes may contain the separator. Blank lines are skipped.

	All fields are public; callers read them after read() or parse().
	\code
	KOR::CSVReader reader;
	reader.read(path, false, true);			// whole table, units split off the captions
	std::vector<double> time = reader.colData(0);
	\endcode
*/
class CSVReader {
public:
	/*! Reads the table from the file; see parse().
		Throws "File doesn't exist or cannot open/access file." when the file cannot be opened;
		that and every error of parse() are chained with "Error reading file '%1'."
		("[CSVReader::read]").
	*/
	void read(const Path & filename, bool headerOnly, bool extractUnits, bool allowMissingValues = false);

	/*! Reads the table from the stream.
		headerOnly: read only the header line (m_values stays empty, m_nRows 0).
		A UTF-8 byte-order mark in front of the header is skipped.
		The header line is text: when it is not UTF-8 it is taken as 8-bit text (m_text); a
		header line with a zero byte (a file in UTF-16) is refused with m_text.refusal().
		extractUnits: split the unit off every caption into m_units (else m_units stays empty).
		allowMissingValues: keep empty cells; a cell that is not a number becomes NaN. Without
		it, empty cells are dropped (giving a wrong column count) and an unreadable cell is an error.
		Throws "Wrong number of columns in line #%1!" and "Error reading value in column %1 in
		line #%2." ("[CSVReader::parse]"), lines counted from 1 for the first line after the
		header. After an error the fields hold what was read so far, with m_nRows 0.
	*/
	void parse(std::istream & in, bool headerOnly, bool extractUnits, bool allowMissingValues = false);

	/*! Reads the table from a string; errors are chained with "Error parsing data.". */
	void parse(const std::string & data, bool headerOnly, bool extractUnits, bool allowMissingValues = false);

	/*! The values of column 'colIndex' of all rows; empty without rows.
		Throws "Column index %1 out of range. Only have %2 columns in file." and
		"Column index %1 out of range in row %2 (only %3 columns in this row)."
		("[CSVReader::colData]").
	*/
	std::vector<double> colData(unsigned int colIndex) const;

	/*! True when the first two lines of the file split into the same number (at least 2) of
		tab-separated fields; false when they do so at commas (outside double quotes).
		Throws ("[CSVReader::haveTabSeparationChar]") when the file cannot be opened, has fewer
		than two lines, or fits neither form.
	*/
	static bool haveTabSeparationChar(const Path & filename);

	/*! Column separator. */
	char								m_separationCharacter = '\t';
	/*! The text of the header line: Windows-1252 where it is not UTF-8, as spreadsheet
		programs write (callers may choose another encoding); after reading, whether a line
		was taken as 8-bit text (its warning()) or what was refused.
	*/
	TextLineDecoder						m_text;
	/*! One caption per column of the header line. */
	std::vector<std::string>			m_captions;
	/*! The unit text of each caption (empty where there is none); only filled when units are
		extracted.
	*/
	std::vector<std::string>			m_units;
	/*! One row of values per data line. */
	std::vector<std::vector<double> >	m_values;
	/*! The line in the file of each row, counted from 1 for the header line (blank lines hold
		no row).
	*/
	std::vector<unsigned int>			m_rowLines;
	/*! Number of captions. */
	unsigned int						m_nColumns = 0;
	/*! Number of rows after data were read; 0 after reading the header only. */
	unsigned int						m_nRows = 0;

private:
	/*! parse() of the text of the file 'fileName' (for messages; empty for none). */
	void parseTable(std::istream & in, const std::string & fileName, bool headerOnly, bool extractUnits,
					bool allowMissingValues);
};

} // namespace KOR

#endif // KOR_CSVReaderH
