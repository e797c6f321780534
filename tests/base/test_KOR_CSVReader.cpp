/*
 * Feeds CSVReader tables as strings, as a stream and as files, and compares its public captions,
 * units, values and row count with literals. Failing input goes through stackTexts, whose list
 * runs from the innermost message to the outermost, so both the cause and the context added by
 * each caller are pinned. File tests share a fixture with a temporary directory. Settings such as
 * the separator or the text decoder are members that have to be set before the parse call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

#include <KOR_CSVReader.h>
#include <KOR_Exception.h>
#include <KOR_Path.h>

#include "TestHelpers.h"

using KOR::CSVReader;
using KOR::Path;

namespace {

using test::stackTexts;

typedef std::vector<std::string> Texts;

// Adds nothing to its base; it gives the file tests a suite name of their own and access to
// members such as m_dir.
class CSVReaderFileTest : public test::TempDirTest {};

} // namespace


TEST(CSVReader, TableWithUnits) {
	CSVReader r;
	// The flags are header only (false) and unit extraction (true). The empty line between the
	// rows is skipped, hence two rows, and "-3e2" shows that exponents are read.
	r.parse("Time [h]\tTemperature [C]\tRH [ % ]\n"
			"0\t20.5\t0.5\n"
			"\n"
			"1\t-3e2\t1\n", false, true);
	// The parentheses around the braced list are needed: without them the preprocessor would split
	// it at its commas into extra macro arguments.
	EXPECT_EQ(r.m_captions, Texts({"Time", "Temperature", "RH"}));
	EXPECT_EQ(r.m_units, Texts({"h", "C", " % "}));		// unit text kept as it stands
	EXPECT_EQ(r.m_nColumns, 3u);
	EXPECT_EQ(r.m_nRows, 2u);
	ASSERT_EQ(r.m_values.size(), 2u);
	EXPECT_EQ(r.m_values[0], std::vector<double>({0, 20.5, 0.5}));
	EXPECT_EQ(r.m_values[1], std::vector<double>({1, -300, 1}));
	EXPECT_EQ(r.colData(1), std::vector<double>({20.5, -300}));

	// header only: no rows
	CSVReader h;
	// With header only set, the row "1\t2" is never stored. Column b has no bracket but still gets
	// an empty unit, so m_units keeps the same indices as m_captions.
	h.parse("a [m]\tb\n1\t2\n", true, true);
	EXPECT_EQ(h.m_captions, Texts({"a", "b"}));
	EXPECT_EQ(h.m_units, Texts({"m", ""}));
	EXPECT_TRUE(h.m_values.empty());
	EXPECT_EQ(h.m_nRows, 0u);
	EXPECT_TRUE(h.colData(0).empty());
}


TEST(CSVReader, UnitsInCaptions) {
	struct Case { std::string caption; std::string name; std::string unit; };
	// The last "[" starts the unit, and a "]" counts only behind it. In "a]b[c" the "]" stands at
	// index 1 and the "[" at 3, so the caption stays whole.
	const Case cases[] = {
		{ "Flux [W/m2",			"Flux",			"W/m2" },		// no closing bracket: to the end
		{ "a]b[c",				"a]b[c",		"" },			// "]" before "[": no unit
		{ "plain",				"plain",		"" },
		{ "\"Rain\" [mm/h]",	"Rain",			"mm/h" },		// quotes trimmed off the caption
		{ "x [a] [b]",			"x [a]",		"b" },			// the last bracket pair
		{ "[K]",				"",				"K" },
	};
	for (const Case & c : cases) {
		CSVReader r;
		r.parse(c.caption + "\n", true, true);
		// ASSERT rather than EXPECT, as the next line indexes the first caption.
		ASSERT_EQ(r.m_captions.size(), 1u);
		EXPECT_EQ(r.m_captions[0], c.name) << c.caption;
		EXPECT_EQ(r.m_units, Texts({c.unit})) << c.caption;
	}

	// without unit extraction captions stay whole and there are no units
	CSVReader r;
	r.parse("Time [h]\tT [C]\n1\t2\n", false, false);
	EXPECT_EQ(r.m_captions, Texts({"Time [h]", "T [C]"}));
	EXPECT_TRUE(r.m_units.empty());
}


TEST(CSVReader, CarriageReturnLineEnds) {
	// a file saved with CR LF line ends gives the same captions and values
	for (bool units : {false, true}) {
		CSVReader r;
		// The third line holds nothing but a CR and must pass as blank, or it would fail the
		// column count. In the last row the CR follows the closing quote, so it has to go before
		// the quotes are trimmed.
		r.parse("Time\tT\r\n0\t1.5\r\n\r\n2\t\"3\"\r\n", false, units);
		EXPECT_EQ(r.m_captions, Texts({"Time", "T"}));
		EXPECT_EQ(r.m_nRows, 2u);
		EXPECT_EQ(r.colData(1), std::vector<double>({1.5, 3}));
	}
	CSVReader r;
	r.parse("Time [h]\tT [C]\r\n", true, true);
	EXPECT_EQ(r.m_units, Texts({"h", "C"}));
}


TEST(CSVReader, QuotedCellsAndOtherSeparator) {
	CSVReader r;
	r.m_separationCharacter = ',';
	// The comma inside the quotes does not separate, so the header has two columns, not three.
	// Blanks around a quoted number are accepted.
	r.parse("\"Time, local [h]\",\"T [C]\"\n\"1\",\" 2.5 \"\n", false, true);
	EXPECT_EQ(r.m_captions, Texts({"Time, local", "T"}));
	EXPECT_EQ(r.m_units, Texts({"h", "C"}));
	ASSERT_EQ(r.m_nRows, 1u);
	EXPECT_EQ(r.m_values[0], std::vector<double>({1, 2.5}));
}


TEST(CSVReader, MissingValues) {
	CSVReader r;
	// The fourth flag allows missing values: the empty cell keeps its place, so 5 stays in column
	// 2, and the unreadable "abc" becomes NaN instead of an error.
	r.parse("a\tb\tc\n2\t\t5\n1\tabc\t3\n", false, false, true);
	ASSERT_EQ(r.m_nRows, 2u);
	EXPECT_EQ(r.m_values[0][0], 2);
	// NaN is unequal even to itself, so a comparison with EXPECT_EQ could not pass here.
	EXPECT_TRUE(std::isnan(r.m_values[0][1]));
	EXPECT_EQ(r.m_values[0][2], 5);
	EXPECT_TRUE(std::isnan(r.m_values[1][1]));
	EXPECT_EQ(r.m_values[1][2], 3);

	// an empty stream: no captions, or one empty caption with missing values allowed
	CSVReader e;
	e.parse("", false, true, false);
	EXPECT_TRUE(e.m_captions.empty());
	EXPECT_EQ(e.m_nRows, 0u);
	e.parse("", false, true, true);
	EXPECT_EQ(e.m_captions, Texts({""}));
	EXPECT_EQ(e.m_nColumns, 1u);
}


TEST(CSVReader, Errors) {
	CSVReader r;
	const std::string head = "a\tb\tc\n";
	// Line numbers in these messages start at 1 with the line after the header. The outer text
	// comes from the string form of parse.
	EXPECT_EQ(stackTexts([&]{ r.parse(head + "2\t5\n", false, false); }),
			  Texts({"Wrong number of columns in line #1!", "Error parsing data."}));
	// a blank line still counts
	EXPECT_EQ(stackTexts([&]{ r.parse(head + " \t\n2\t5\n", false, false); }),
			  Texts({"Wrong number of columns in line #2!", "Error parsing data."}));
	// empty cells are dropped without missing values
	EXPECT_EQ(stackTexts([&]{ r.parse(head + "1\t2\t3\n2\t\t5\n", false, false); }),
			  Texts({"Wrong number of columns in line #2!", "Error parsing data."}));
	// Columns count from 0 but lines from 1: "abc" is the second cell of the first data line.
	EXPECT_EQ(stackTexts([&]{ r.parse(head + "1\tabc\t3\n", false, false); }),
			  Texts({"Cannot read 'abc' as a number in a table cell.", "Error reading value in column 1 in line #1.",
					 "Error parsing data."}));
	// a cell is read whole: no number is cut out of "12abc" or a decimal comma
	EXPECT_EQ(stackTexts([&]{ r.parse(head + "1\t12abc\t3\n", false, false); }).front(),
			  "Cannot read '12abc' as a number in a table cell.");
	EXPECT_EQ(stackTexts([&]{ r.parse(head + "1\t2\t3,5\n", false, false); }).front(),
			  "Cannot read '3,5' as a number in a table cell.");

	// the rows read before the error stay, the row count does not
	r.parse(head, true, false);
	// After a throw the two sizes disagree: "1 2 3" is already in m_values while m_nRows is still
	// 0, so neither may be derived from the other.
	EXPECT_EQ(stackTexts([&]{ r.parse(head + "1\t2\t3\n4\t5\n", false, false); }).size(), 2u);
	EXPECT_EQ(r.m_values.size(), 1u);
	EXPECT_EQ(r.m_nRows, 0u);

	// stream form: no entry of its own
	std::istringstream in(head + "x\t1\t2\n");
	// Caught by hand because the location is checked too. FAIL() leaves the test if nothing is
	// thrown.
	try {
		r.parse(in, false, false);
		FAIL();
	}
	catch (KOR::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Error reading value in column 0 in line #1.");
		EXPECT_STREQ(ex.location(), "[CSVReader::parse]");
	}
}


TEST(CSVReader, ColumnData) {
	CSVReader r;
	r.parse("a\tb\tc\n1\t2\t3\n4\t5\t6\n", false, false);
	EXPECT_EQ(r.colData(2), std::vector<double>({3, 6}));
	EXPECT_EQ(stackTexts([&]{ r.colData(3); }),
			  Texts({"Column index 3 out of range. Only have 3 columns in file."}));
	// Shortening the row by hand leaves m_nColumns at 3, so index 2 passes the first range check
	// and reaches the one made for each row.
	r.m_values[1].resize(2);
	EXPECT_EQ(stackTexts([&]{ r.colData(2); }),
			  Texts({"Column index 2 out of range in row 1 (only 2 columns in this row)."}));
}


TEST_F(CSVReaderFileTest, ReadFile) {
	Path p = writeFile("climate.tsv", "Time [h]\tTemperature [C]\r\n0\t10\r\n1\t11\r\n");
	CSVReader r;
	r.read(p, false, true);
	EXPECT_EQ(r.m_captions, Texts({"Time", "Temperature"}));
	EXPECT_EQ(r.colData(1), std::vector<double>({10, 11}));

	const Path missing(m_dir + "/missing.tsv");
	// read() puts the file name in the outer entry, where the string form of parse has "Error
	// parsing data.".
	EXPECT_EQ(stackTexts([&]{ r.read(missing, false, true); }),
			  Texts({"File doesn't exist or cannot open/access file.", "Error reading file '" + missing.str() + "'."}));

	Path bad = writeFile("bad.tsv", "a\tb\n1\n");
	EXPECT_EQ(stackTexts([&]{ r.read(bad, false, false); }),
			  Texts({"Wrong number of columns in line #1!", "Error reading file '" + bad.str() + "'."}));
}


// The captions are text: Windows-1252 where they are not UTF-8 (or the encoding the caller
// chose), noted for the caller's warning; a header line with a zero byte is refused. A second
// read starts afresh.
TEST_F(CSVReaderFileTest, CaptionsInAnEightBitEncoding) {
	// The literals are split because a hex escape takes every hex digit that follows: the "e"
	// after \xDF and the "F" after \x93 would become part of the number.
	const Path latin1 = writeFile("latin1.tsv", "Zeit [h]\tAu\xDF" "entemperatur [C]\t\x93" "Feuchte\x94 [%]\n0\t10\t80\n");
	CSVReader r;
	r.read(latin1, false, true);
	// Bytes 0x93 and 0x94 are curly quotes in Windows-1252 but control codes in ISO 8859-1, so
	// they tell the two apart. Unlike plain quotes they are not trimmed.
	EXPECT_EQ(r.m_captions, Texts({"Zeit", "Au\xC3\x9F" "entemperatur", "\xE2\x80\x9C" "Feuchte\xE2\x80\x9D"}));
	EXPECT_EQ(r.m_units, Texts({"h", "C", "%"}));
	EXPECT_EQ(r.colData(2), std::vector<double>({80}));
	EXPECT_EQ(r.m_text.firstEightBitLine(), 1u);
	EXPECT_EQ(r.m_text.warning("Table '" + latin1.str() + "'"), "Table '" + latin1.str() + "', line 1 is not UTF-8 "
			  "text: such lines are read as Windows-1252.");

	r.read(writeFile("utf8.tsv", "Zeit [h]\tAu\xC3\x9F" "entemperatur [C]\n0\t10\n"), false, true);
	EXPECT_EQ(r.m_captions, Texts({"Zeit", "Au\xC3\x9F" "entemperatur"}));
	// Lines count from 1, so 0 means that no such line was met; the 1 from the previous read is
	// gone.
	EXPECT_EQ(r.m_text.firstEightBitLine(), 0u);

	CSVReader latin9;
	// Byte 0xA4 is the euro sign in ISO 8859-15 and another currency sign in Windows-1252, so the
	// unit shows that the chosen encoding is used.
	latin9.m_text = KOR::TextLineDecoder(std::string(), KOR::EBE_ISO_8859_15);
	latin9.parse(std::string("Zeit [h]\tPreis [\xA4]\n0\t10\n"), true, true);
	EXPECT_EQ(latin9.m_units, Texts({"h", "\xE2\x82\xAC"}));

	// The length must be given, as a string built from the bare literal would end at the zero
	// byte. That byte is the 11th of 21.
	const Path zero = writeFile("zero.tsv", std::string("Zeit [h]\tT\0 [C]\n0\t10\n", 21));
	EXPECT_EQ(stackTexts([&]{ r.read(zero, true, true); }), Texts({"Zero byte in file '" + zero.str()
			  + "', line 1, column 11: no text holds one, the file is damaged or is no text file.", "Error reading file '"
			  + zero.str() + "'."}));
	// The refusal stays readable after the throw, without the outer entry.
	EXPECT_EQ(r.m_text.refusal(), "Zero byte in file '" + zero.str() + "', line 1, column 11: no text holds one, the "
			  "file is damaged or is no text file.");
	EXPECT_EQ(stackTexts([&]{ r.parse(std::string("a\0\tb\n", 5), true, false); }),
			  Texts({"Zero byte in line 1, column 2: no text holds one.", "Error parsing data."}));
}


TEST_F(CSVReaderFileTest, SeparatorFlavour) {
	EXPECT_TRUE(CSVReader::haveTabSeparationChar(writeFile("t.tsv", "a\tb\tc\n1\t2\t3\n")));
	EXPECT_FALSE(CSVReader::haveTabSeparationChar(writeFile("c.csv", "a,b,c\n1,2,3\n")));
	// The quoted comma does not count: both lines have two cells, where a plain count of commas
	// would give three against two.
	EXPECT_FALSE(CSVReader::haveTabSeparationChar(writeFile("q.csv", "\"x,y\",b\n1,2\n")));
	const Texts flavour = {"Unable to determine csv flavour - inconsistent delimiters or missing/wrong "
						   "quotation characters (or only one column?)."};
	// Three cells against two are inconsistent, and a single column gives no separator to
	// recognise; both end in the same message.
	EXPECT_EQ(stackTexts([&]{ CSVReader::haveTabSeparationChar(writeFile("m.csv", "a,b,c\n1,2\n")); }), flavour);
	EXPECT_EQ(stackTexts([&]{ CSVReader::haveTabSeparationChar(writeFile("o.csv", "a\n1\n")); }), flavour);
	EXPECT_EQ(stackTexts([&]{ CSVReader::haveTabSeparationChar(writeFile("s.csv", "a,b\n")); }),
			  Texts({"Error reading first two lines of data file."}));
	EXPECT_EQ(stackTexts([&]{ CSVReader::haveTabSeparationChar(Path(m_dir + "/none.csv")); }),
			  Texts({"File doesn't exist or cannot open/access file."}));
}
