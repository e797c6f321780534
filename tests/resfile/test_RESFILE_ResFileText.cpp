#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <locale>
#include <string>
#include <vector>

#include <RESFILE_FileReaderDataProcessorAddData.h>
#include <RESFILE_GeoFile.h>
#include <RESFILE_ResFile.h>

#include "ResFileTestUtils.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"
#include "TestNumberTexts.h"

namespace {

typedef std::vector<double> Doubles;
typedef std::vector<std::string> Texts;

const std::string FIELD_V5_TEXT = HYGRION_TEST_DATA_DIR "/resfile/field_v5.out";

/*! The head and header of the text form of test::fieldHeader(), CREATED masked. */
const std::string FIELD_TEXT_HEADER =
	"H6OARLZ! 007.000\n"
	"TYPE          = FIELD\n"
	"PROJECT_FILE  = p.h6p\n"
	"CREATED       = <created>\n"
	"GEO_FILE      = a.g6a\n"
	"GEO_FILE_HASH = 123\n"
	"QUANTITY      = Temperature\n"
	"QUANTITY_KW   = Temperature\n"
	"SPACE_TYPE    = SINGLE\n"
	"TIME_TYPE     = NONE\n"
	"VALUE_UNIT    = C\n"
	"TIME_UNIT     = h\n"
	"START_YEAR    = 2020\n"
	"INDICES       = 0 1 \n"
	"\n";

class ResFileText : public test::TempDirTest {
protected:
	/*! A text file of the given header lines (behind the head) and data lines. */
	KOR::Path textFile(const std::string & name, const std::string & headerLines, const std::string & dataLines) {
		return writeFile(name, "H6OARLZ! 007.000\n" + headerLines + "\n" + dataLines);
	}

	/*! Header lines of a SINGLE FIELD output of elements 0 and 1 in hours, with 'extra' lines
		put in front of the INDICES line.
	*/
	static std::string headerLines(const std::string & extra) {
		return "TYPE          = FIELD\nSPACE_TYPE    = SINGLE\nTIME_UNIT     = h\n" + extra + "INDICES       = 0 1 \n";
	}

	RESFILE::ResFile		m_rf;
	test::MessageCapture	m_messages;
};

/*! A numpunct with a decimal comma and digit grouping, to show that the writer ignores the locale. */
class CommaPunct : public std::numpunct<char> {
protected:
	char do_decimal_point() const override { return ','; }
	char do_thousands_sep() const override { return '.'; }
	std::string do_grouping() const override { return "\3"; }
};

} // namespace


// The expected bytes are spelt out from the file layout: keywords padded to 14 characters,
// time left-aligned in 12 characters followed by blank and tab, values left-aligned in 15
// characters each followed by a tab; 7200 s are 2 h.
TEST_F(ResFileText, WrittenFileIsTheDocumentedLayoutAndReadsBack) {
	RESFILE::ResFile rf;
	test::fieldHeader(rf, fileName("a.out"), false);
	rf.adjustFileName();
	ASSERT_EQ(rf.m_filename.str(), fileName("a.h6o").str());
	rf.writeHeader();
	const Doubles row0 = {20, 20.5}, row1 = {21, 22};
	rf.appendData(0, row0.data());
	rf.appendData(7200, row1.data());
	rf.close();

	std::string created;
	const std::string written = test::maskCreated(test::readFile(rf.m_filename.str()), &created);
	EXPECT_EQ(written, FIELD_TEXT_HEADER
			  + "0" + std::string(11, ' ') + " \t20" + std::string(13, ' ') + "\t20.5" + std::string(11, ' ') + "\t\n"
			  + "2" + std::string(11, ' ') + " \t21" + std::string(13, ' ') + "\t22" + std::string(13, ' ') + "\t\n");
	EXPECT_TRUE(test::isCtimeText(created)) << created;

	m_rf.read(rf.m_filename, false, nullptr);
	EXPECT_FALSE(m_rf.m_isBinary);
	EXPECT_EQ(m_rf.m_majorFileVersion, 7u);
	EXPECT_EQ(m_rf.m_minorFileVersion, 0u);
	EXPECT_EQ(m_rf.m_type, RESFILE::ResFile::FIELD);
	EXPECT_EQ(m_rf.m_projectFileName, "p.h6p");
	EXPECT_EQ(m_rf.m_created, created);
	EXPECT_EQ(m_rf.m_geoFileName.str(), "a.g6a");
	EXPECT_EQ(m_rf.m_geoFileHash, 123u);
	EXPECT_EQ(m_rf.m_quantity, "Temperature");
	EXPECT_EQ(m_rf.m_quantityKeyword, "Temperature");
	EXPECT_EQ(m_rf.m_spaceType, RESFILE::ResFile::SPACE_SINGLE);
	EXPECT_EQ(m_rf.m_timeType, RESFILE::ResFile::TIME_NONE);
	EXPECT_EQ(m_rf.m_valueUnit, "C");
	EXPECT_EQ(m_rf.m_timeUnit, "h");
	EXPECT_EQ(m_rf.m_startYear, 2020);
	EXPECT_EQ(m_rf.m_nums, (std::vector<unsigned int>{0, 1}));
	EXPECT_EQ(m_rf.m_nValues, 2u);
	// two elements: the data format needs the geometry file
	EXPECT_EQ(m_rf.m_dataFormat, RESFILE::ResFile::DF_UNDETERMINED);
	EXPECT_EQ(m_rf.m_timepoints, (Doubles{0, 7200}));
	EXPECT_EQ(Doubles(m_rf.data(1), m_rf.data(1) + 2), row1);
	EXPECT_EQ(Doubles(m_rf.data(0), m_rf.data(0) + 2), row0);
	EXPECT_TRUE(m_messages.m_entries.empty());
}


TEST_F(ResFileText, NumberNotationAndPrecisionOfDataLines) {
	// global locale with a decimal comma: the file keeps the point
	const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
	struct Case { int precision; std::ios_base::fmtflags flags; std::string line; };
	const std::vector<Case> cases = {
		{ -1, std::ios_base::fmtflags(),	"2           \t1234.57        \t"},
		{ 8,  std::ios_base::fmtflags(),	"2           \t1234.5678      \t"},
		{ 2,  std::ios_base::fixed,			"2.00        \t1234.57        \t"},
		{ 2,  std::ios_base::scientific,	"2.00e+00    \t1.23e+03       \t"},
		// both flags would be hexadecimal notation, which no reader takes: general instead
		{ 3,  std::ios_base::fixed | std::ios_base::scientific, "2           \t1.23e+03       \t"},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.line);
		RESFILE::ResFile rf;
		test::fieldHeader(rf, fileName("n.h6o"), false);
		rf.m_nums = {0};
		rf.m_precision = c.precision;
		rf.m_floatFormat = c.flags;
		rf.writeHeader();
		const double value = 1234.5678;
		rf.appendData(7200, &value);
		rf.close();
		const std::string text = test::readFile(rf.m_filename.str());
		EXPECT_EQ(text.substr(text.rfind("\n\n") + 2), c.line.substr(0, 12) + " " + c.line.substr(12) + "\n");
		// and it reads back
		m_rf.read(rf.m_filename, false, nullptr);
		EXPECT_DOUBLE_EQ(m_rf.m_timepoints.at(0), 7200);
	}
	std::locale::global(previous);
}


TEST_F(ResFileText, HeaderKeywordsAreFoundByTheirBeginning) {
	const KOR::Path path = textFile("h.h6o",
		"# TYPE          = FLUX #\n"
		"GEO_FILE_HASH = 77\n"
		"GEO_FILE      = geo/b.g6b\n"
		"QUANTITY_KW   = MoistureMassDensity\n"
		"QUANTITY      = Moisture mass density  \n"
		"SPACE_TYPE    = xxMEANxx\n"
		"TIME_TYPE     = INTEGRAL\n"
		"UNKNOWN_KEY   = 1\n"
		"a line without equals sign\n"
		"VALUE_UNIT    =\n"
		"START_YEAR    = -5\n"
		"TIME_UNIT     = d\n"
		"INDICES       = 4 5 6 \n", "");
	m_rf.read(path, false, nullptr);
	EXPECT_EQ(m_rf.m_type, RESFILE::ResFile::FLUX);
	EXPECT_EQ(m_rf.m_geoFileHash, 77u);
	EXPECT_EQ(m_rf.m_geoFileName.str(), "geo/b.g6b");
	EXPECT_EQ(m_rf.m_quantityKeyword, "MoistureMassDensity");
	EXPECT_EQ(m_rf.m_quantity, "Moisture mass density");	// trailing blanks go with the line's
	EXPECT_EQ(m_rf.m_spaceType, RESFILE::ResFile::SPACE_MEAN);
	EXPECT_EQ(m_rf.m_timeType, RESFILE::ResFile::TIME_INTEGRAL);
	EXPECT_EQ(m_rf.m_valueUnit, "");
	EXPECT_EQ(m_rf.m_startYear, -5);
	EXPECT_EQ(m_rf.m_timeUnit, "d");
	EXPECT_EQ(m_rf.m_nums, (std::vector<unsigned int>{4, 5, 6}));
	// a MEAN output of sides stores one value
	EXPECT_EQ(m_rf.m_nValues, 1u);
	EXPECT_EQ(m_rf.m_dataFormat, RESFILE::ResFile::DF_2D);
	EXPECT_TRUE(m_rf.m_timepoints.empty());
}


TEST_F(ResFileText, IndicesWithoutNumbersGiveNoValues) {
	const KOR::Path path = textFile("e.h6o", "TYPE          = FIELD\nSPACE_TYPE    = SINGLE\nTIME_UNIT     = h\n"
										   "INDICES       = \n", "");
	m_rf.read(path, true, nullptr);
	EXPECT_TRUE(m_rf.m_nums.empty());
	EXPECT_EQ(m_rf.m_nValues, 0u);
}


TEST_F(ResFileText, BadHeaderValuesAreRejected) {
	struct Case { std::string line; Texts stack; };
	const std::vector<Case> cases = {
		{"START_YEAR    =X\n", {"Missing value for START_YEAR keyword."}},
		{"START_YEAR    = twenty\n", {"Could not convert 'twenty' into value.", "Invalid value for START_YEAR keyword."}},
		{"GEO_FILE_HASH = -3\n", {"Could not convert '-3' into value.", "Invalid value for GEO_FILE_HASH keyword."}},
		{"INDICES       =X\n", {"Missing value for ELEMENTS|SIDES|INDICES keyword."}},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.line);
		const KOR::Path path = textFile("bad.h6o", headerLines(c.line), "");
		Texts expected = c.stack;
		expected.push_back("Error on reading ASCII header from file.");
		expected.push_back("Error reading ResFile file '<path>'");
		// read() adds its own entry for the file
		expected.push_back("Error reading ResFile file '<path>'");
		EXPECT_EQ(test::stackWithPath([&] { m_rf.read(path, false, nullptr); }, path.str()), expected);
	}
	// a hash line without any value is skipped
	m_rf.read(textFile("skip.h6o", headerLines("GEO_FILE_HASH = \t#\n"), ""), false, nullptr);
	EXPECT_EQ(m_rf.m_geoFileHash, 0u);
}


// Every value and every time of a data line is read whole: no 36 is cut out of "36abc", no 3 out
// of a decimal comma, no infinity out of 1e400. A value that cannot be read fails its row with the
// time index and the file named; a time that cannot be read fails reading, naming the line. The
// words of NaN and infinity stay values (earlier versions wrote "1.#QNAN"), and so do the indices
// of the header.
TEST_F(ResFileText, NumbersOfDataLinesAreReadWholeOrRefused) {
	for (const test::NumberTextCase & c : test::NUMBER_TEXTS) {
		const std::string text(c.m_text);
		SCOPED_TRACE("'" + text + "'");
		const KOR::Path path = textFile("n.h6o", headerLines(""), "0 \t1\t2\t\n1 \t" + text + "\t2\t\n");
		m_rf.read(path, false, nullptr);
		ASSERT_EQ(m_rf.m_timepoints.size(), 2u);
		if (c.m_number) {
			EXPECT_EQ(Doubles(m_rf.data(1), m_rf.data(1) + 2), (Doubles{ c.m_value, 2 }));
		}
		else {
			const Texts stack = test::stackTexts([&] { m_rf.data(1); });
			ASSERT_EQ(stack.size(), text == "36 5" ? 1u : 2u);
			if (text == "36 5") {
				EXPECT_EQ(stack[0], "Too many values for time index 1 in output file, got 3, expected 2.");
			}
			else {
				const std::string reason = text == "1e400" ? "lies beyond the range of double values."
														   : "is not a valid number.";
				EXPECT_EQ(stack[0], "'" + text + "' at character pos #2 " + reason);
				EXPECT_EQ(stack[1], "Error reading the values of time index 1 in output file '" + path.str() + "'.");
			}
		}
		// the time token: a blank ends it, so " 36 " is a time and "36 5" a time and a value
		const KOR::Path timePath = textFile("t.h6o", headerLines(""), "0 \t1\t2\t\n" + text + "\t3\t4\t\n");
		if (c.m_number || text == "36 5") {
			m_rf.read(timePath, false, nullptr);
			EXPECT_EQ(m_rf.m_timepoints.back(), (text == "36 5" ? 36 : c.m_value) * 3600);
		}
		else {
			const Texts stack = test::stackWithPath([&] { m_rf.read(timePath, false, nullptr); }, timePath.str());
			ASSERT_GE(stack.size(), 2u);
			EXPECT_EQ(stack[0], "Error parsing time point from line '" + text + "\t3\t4\t', using substr '" + text + "'.");
			EXPECT_EQ(stack.back(), "Error reading ResFile file '<path>'");
		}
	}
	// values as earlier versions and other programs wrote them
	m_rf.read(textFile("w.h6o", headerLines(""), "0 \t1.#QNAN\t-inf\t\n"), false, nullptr);
	const double * row = m_rf.data(0);
	EXPECT_TRUE(std::isnan(row[0]));
	EXPECT_EQ(row[1], -std::numeric_limits<double>::infinity());
	// an index of the header is a whole number
	const KOR::Path indices = textFile("i.h6o", "TYPE          = FIELD\nSPACE_TYPE    = SINGLE\nTIME_UNIT     = h\n"
									   "INDICES       = 0 1x \n", "0 \t1\t2\t\n");
	EXPECT_EQ(test::stackWithPath([&] { m_rf.read(indices, false, nullptr); }, indices.str()).front(),
			  "Invalid value '0 1x' for ELEMENTS|SIDES|INDICES keyword: every index must be a whole number.");
}


TEST_F(ResFileText, DataLinesAreTimesInTheFileUnitAndValuesParsedOnRequest) {
	const KOR::Path path = textFile("d.h6o", headerLines(""),
		"\n3600 \t1\t2\t\n  7200.5\t3\t4\n\t \n8000 \t5\t6\t7\n8001 \t5\n");
	m_rf.read(path, false, nullptr);
	// hours into seconds: 3600 h = 12960000 s; the blank line gives no time point
	EXPECT_EQ(m_rf.m_timepoints, (Doubles{3600.0 * 3600, 7200.5 * 3600, 8000.0 * 3600, 8001.0 * 3600}));
	ASSERT_EQ(m_rf.m_dataLines.size(), 4u);
	EXPECT_EQ(m_rf.m_dataLines[0], " \t1\t2\t");
	EXPECT_EQ(Doubles(m_rf.data(0), m_rf.data(0) + 2), (Doubles{1, 2}));
	EXPECT_TRUE(m_rf.m_dataLines[0].empty());	// parsed once, the text is released
	EXPECT_EQ(Doubles(m_rf.data(1), m_rf.data(1) + 2), (Doubles{3, 4}));
	// rows with the wrong number of values fail when asked for, and stay unloaded
	for (unsigned int i : {2u, 3u}) {
		SCOPED_TRACE(i);
		const std::string expected = i == 2 ? "Too many values for time index 2 in output file, got 3, expected 2."
											: "Not enough values for time index 3 in output file, only got 1 values, "
											  "but needed 2.";
		std::string where;
		EXPECT_EQ(test::exceptionText([&] { m_rf.data(i); }, &where), expected);
		EXPECT_EQ(where, "[ResFile::data]");
		EXPECT_TRUE(m_rf.m_values[i].empty());
		EXPECT_EQ(test::exceptionText([&] { m_rf.data(i); }), expected);
	}
}


TEST_F(ResFileText, BadDataLinesAndTimeUnits) {
	{
		const KOR::Path path = textFile("t.h6o", headerLines(""), "0 \t1\t2\t\nabc \t1\t2\t\n");
		const Texts stack = test::stackWithPath([&] { m_rf.read(path, false, nullptr); }, path.str());
		ASSERT_EQ(stack.size(), 6u);
		EXPECT_EQ(stack[0], "Error parsing time point from line 'abc \t1\t2\t', using substr 'abc'.");
		EXPECT_EQ(stack[1], "Error extracting data from line 'abc \t1\t2\t'.");
		EXPECT_EQ(stack[2], "Error reading file.");
		EXPECT_EQ(Texts(stack.begin() + 3, stack.end()),
				  (Texts{"Error reading ASCII data.", "Error on reading ASCII content from file.",
						 "Error reading ResFile file '<path>'"}));
		// time points read before the bad line stay
		EXPECT_EQ(m_rf.m_timepoints, (Doubles{0}));
	}
	{
		const KOR::Path path = textFile("u.h6o", "TYPE          = FIELD\nSPACE_TYPE    = SINGLE\nTIME_UNIT     = fortnight\n"
										"INDICES       = 0 \n", "0 \t1\t\n");
		EXPECT_EQ(test::stackWithPath([&] { m_rf.read(path, false, nullptr); }, path.str()),
				  (Texts{"Unit 'fortnight' not found.", "Error reading ASCII data.",
						 "Error on reading ASCII content from file.", "Error reading ResFile file '<path>'"}));
	}
}

// A zero byte in a data row is refused wherever it stands, naming file, line and column, by
// both readers: a number cut there would be read as another (9.60293e+07 as 9).
TEST_F(ResFileText, ZeroByteInADataRowIsRefusedNamingItsPlace) {
	struct Case {
		std::string	row;		// line 8 of the file, behind a complete row at 0 h
		unsigned int column;
	};
	const Case cases[] = {
		{ std::string("1.\0" "5 \t21\t22\t23\t", 15), 3 },					// in the time
		{ std::string("1 \t21\t9.\0" "60293e+07\t23\t", 22), 9 },			// in a value between others
		{ std::string("1 \t21\t22\t9.\0" "60293e+07\t", 22), 12 },			// in the last value
		{ std::string("1 \t21\t22\t23\t\0", 13), 13 },						// behind the last value
	};
	const std::string header = "TYPE          = FIELD\nSPACE_TYPE    = SINGLE\nTIME_UNIT     = h\nINDICES       = 0 1 2 \n";
	for (const Case & c : cases) {
		const KOR::Path path = textFile("z.h6o", header, "0 \t20\t20.5\t21\t\n" + c.row + "\n2 \t1\t2\t3\t\n");
		std::string shown = c.row;
		shown.replace(shown.find('\0'), 1, "\\0");
		SCOPED_TRACE(shown);
		for (bool positions : {false, true}) {
			SCOPED_TRACE(positions ? "row positions" : "read");
			RESFILE::ResFile rf;
			const Texts stack = test::stackWithPath([&] {
				if (positions)
					rf.readRowPositions(path, nullptr);
				else
					rf.read(path, false, nullptr);
			}, path.str());
			ASSERT_GE(stack.size(), 3u);
			EXPECT_EQ(stack[0], "Zero byte in file '<path>', line 8, column " + std::to_string(c.column)
								+ ": no text holds one, the file is damaged or is no text file.");
			EXPECT_EQ(stack[1], "Error extracting data from line '" + shown + "'.");
			EXPECT_EQ(stack.back(), "Error reading ResFile file '<path>'");
			EXPECT_EQ(rf.m_timepoints, (Doubles{0}));
		}
	}
}


// A last line without line end was written in part: the file is refused, naming the time of
// that row (when its time is all there) or the last complete one; a continued run reads the
// complete rows before it. Blanks and tabs behind the last line end are no row.
TEST_F(ResFileText, LastLineWithoutLineEnd) {
	struct Case {
		std::string	fragment;
		std::string	time;		// in the message; empty: the file is complete
	};
	const Case cases[] = {
		// "2 h, 21, 21.5" cut inside the second value, inside the time and behind the time
		{ "2           \t21             \t2", "2 h" },
		{ "2e", "> 1 h" },
		{ "2", "> 1 h" },
		{ "2.5 \t", "2.5 h" },
		// the last row but for its line end
		{ "2           \t21             \t21.5           \t", "2 h" },
		{ std::string("\0\0\0", 3), "> 1 h" },
		{ "   \t", "" },
	};
	const std::string complete = "0 \t20\t20.5\t\n1 \t21\t21.5\t\n";
	for (const Case & c : cases) {
		SCOPED_TRACE(c.fragment);
		const KOR::Path path = textFile("p.h6o", headerLines(""), complete + c.fragment);
		for (bool positions : {false, true}) {
			SCOPED_TRACE(positions ? "row positions" : "read");
			RESFILE::ResFile rf;
			const auto readFile = [&](RESFILE::ResFile::IncompleteRow incomplete) {
				if (positions)
					rf.readRowPositions(path, nullptr, incomplete);
				else
					rf.read(path, false, nullptr, incomplete);
			};
			if (c.time.empty()) {
				readFile(RESFILE::ResFile::REFUSE_INCOMPLETE_ROW);
			}
			else {
				EXPECT_EQ(test::stackWithPath([&] { readFile(RESFILE::ResFile::REFUSE_INCOMPLETE_ROW); }, path.str()),
						  (Texts{"Output file '<path>' ends inside a row at time " + c.time + ".",
								 "Error reading ResFile file '<path>'"}));
				readFile(RESFILE::ResFile::SKIP_INCOMPLETE_ROW);
			}
			EXPECT_EQ(rf.m_timepoints, (Doubles{0, 3600}));
			EXPECT_EQ(Doubles(rf.data(1), rf.data(1) + 2), (Doubles{21, 21.5}));
		}
	}
	// the first row cut inside its time: no time is known
	const KOR::Path first = textFile("first.h6o", headerLines(""), "0.");
	EXPECT_EQ(test::stackWithPath([&] { m_rf.read(first, false, nullptr); }, first.str()).front(),
			  "Output file '<path>' ends inside a row at time unknown.");
	// a file whose header is all there is
	const KOR::Path path = writeFile("h.h6o", "H6OARLZ! 007.000\n" + headerLines("").substr(0, headerLines("").size() - 1));
	m_rf.read(path, false, nullptr);
	EXPECT_EQ(m_rf.m_nums, (std::vector<unsigned int>{0, 1}));
	EXPECT_TRUE(m_rf.m_timepoints.empty());
}


TEST_F(ResFileText, ReaderProcessorCountsTimePoints) {
	RESFILE::ResFile rf;
	rf.m_timeUnitObj = KOR::Unit("h");
	RESFILE::FileReaderDataProcessorAddData processor(&rf);
	processor.processLine("");
	processor.processLine("1 \t2\t");
	EXPECT_EQ(processor.lineCount(), 1);
	RESFILE::FileReaderDataProcessorAddData holding(&rf, true);
	holding.processLine("2 \t2\t");
	EXPECT_EQ(holding.lineCount(), 1);	// held back until the next line comes
	holding.processLine("3 \t2\t");
	EXPECT_EQ(holding.lineCount(), 2);
	EXPECT_EQ(rf.m_timepoints, (Doubles{3600, 7200}));
}


// field_v5.out was written by hand in the text layout of the older generation: keyword lines,
// the geometry tables (material IDs 3 and 8; element 0 names ID 8, element 1 the missing ID 9)
// and the ELEMENTS line, then two data lines.
TEST_F(ResFileText, OlderGenerationWithEmbeddedGeometry) {
	m_rf.read(KOR::Path(FIELD_V5_TEXT), false, nullptr);
	EXPECT_EQ(m_rf.m_majorFileVersion, 5u);
	EXPECT_FALSE(m_rf.m_isBinary);
	EXPECT_EQ(m_rf.m_type, RESFILE::ResFile::FIELD);
	EXPECT_EQ(m_rf.m_projectFileName, "wall.d5p");
	EXPECT_EQ(m_rf.m_created, "Mon Mar  3 10:00:00 2003");
	EXPECT_EQ(m_rf.m_quantity, "Temperature");
	EXPECT_EQ(m_rf.m_timeUnit, "h");
	EXPECT_EQ(m_rf.m_nums, (std::vector<unsigned int>{0, 1}));
	EXPECT_EQ(m_rf.m_nValues, 2u);
	ASSERT_TRUE(m_rf.m_geometry != nullptr);
	const RESFILE::GeoFile & geo = *m_rf.m_geometry;
	ASSERT_EQ(geo.m_materials.size(), 2u);
	EXPECT_EQ(geo.m_materials[1].ID, 8u);
	ASSERT_EQ(geo.m_elements.size(), 2u);
	// ID 8 is the second material; ID 9 does not exist and becomes the first
	EXPECT_EQ(geo.m_elements[0].materialIndex, 1u);
	EXPECT_EQ(geo.m_elements[1].materialIndex, 0u);
	ASSERT_EQ(m_messages.m_entries.size(), 1u);
	EXPECT_EQ(m_messages.m_entries[0].text, "Error in geometry data, element #1 references material with ID #9, which "
											"does not exist in materials table.\n");
	EXPECT_EQ(m_messages.m_entries[0].type, KOR::MSG_WARNING);
	EXPECT_EQ(m_messages.m_entries[0].level, -1);
	// elements in grid columns 0 and 1 of one row: values along x
	EXPECT_EQ(m_rf.m_dataFormat, RESFILE::ResFile::DF_3D);
	EXPECT_EQ(m_rf.m_iMin, 0);
	EXPECT_EQ(m_rf.m_iMax, 1);
	EXPECT_EQ(m_rf.m_timepoints, (Doubles{0, 3600}));
	EXPECT_EQ(Doubles(m_rf.data(1), m_rf.data(1) + 2), (Doubles{20.5, 21.5}));
}
