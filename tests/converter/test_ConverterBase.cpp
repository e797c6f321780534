// Reading, options and listing shared by every command (ConverterBase, ConverterList,
// ConverterIsoPleth), run in-process on copies of the fixtures.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include <RESFILE_ResFile.h>

#include "ConverterIsoPleth.h"
#include "ConverterList.h"
#include "ConverterTestUtils.h"
#include "TestNumberTexts.h"

namespace {

typedef std::vector<std::string> Texts;

class ConverterBaseTest : public test::ConverterTest {
protected:
	/*! The fixture text with the first 'from' replaced by 'to', written as 'name'. */
	void writeVariant(const std::string & fixture, const std::string & name, const std::string & from,
					  const std::string & to)
	{
		std::string text = test::readFile(test::converterData(fixture));
		const std::size_t pos = text.find(from);
		ASSERT_NE(pos, std::string::npos) << from;
		text.replace(pos, from.size(), to);
		m_tmp.writeFile(name, text);
	}
};

/*! The listing lines of the fixture temperature files. */
const std::string LISTING =
	"Output type    : FIELD\n"
	"Quantity       : Temperature\n"
	"Space type     : SINGLE\n"
	"Time type      : NONE\n"
	"Value unit     : C\n"
	"Time unit      : h\n"
	"Start year     : 2020\n"
	"Data format    : 4D [time, matrix 2x2 of values]\n"
	"Elements       : 6\n"
	"Materials      : 2\n"
	"Geometry       : Plane 2D structure, 3 columns, 2 rows\n"
	"Time points    : 10\n"
	"--------------------------------\n";

} // namespace


TEST_F(ConverterBaseTest, CommonOptions) {
	struct Case {
		Texts		args;
		int			level;
		double		scale;
		std::string	output;
		std::string	geofile;
		std::string	timeUnit;
	};
	const Case cases[] = {
		{ {}, 1, 1, "", "", "" },
		{ {"--verbosity-level= 2 "}, 2, 1, "", "", "" },
		{ {"--verbosity-level=0", "--scale=0.5", "-o=out/x.h6o", "-g=geo/w.g6a", "-u=d"}, 0, 0.5, "out/x.h6o",
		  "geo/w.g6a", "d" },
		{ {"--scale=1e-3", "--output=a.h6b", "--geofile=./b.g6b", "--timeunit=min"}, 1, 1e-3, "a.h6b", "b.g6b", "min" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.args.empty() ? std::string("no options") : c.args[0]);
		ConverterArgParser parser;
		std::vector<const char *> argv = {"VornOutputConverter", "list", "data.h6o"};
		for (const std::string & a : c.args)
			argv.push_back(a.c_str());
		parser.parse(static_cast<int>(argv.size()), argv.data());
		m_messages.setConsoleVerbosityLevel(4);
		ConverterList list;
		list.parseOptions(parser);
		EXPECT_EQ(m_messages.consoleVerbosityLevel(), c.level);
		EXPECT_EQ(list.m_inputFilePath.str(), "data.h6o");
		EXPECT_EQ(list.m_scaleFactor, c.scale);
		EXPECT_EQ(list.m_outputFilePath.str(), c.output);
		EXPECT_EQ(list.m_geoFilePath.str(), c.geofile);
		EXPECT_EQ(list.m_timeUnit, c.timeUnit);
	}
	EXPECT_EQ(test::stackTexts([&] { run<ConverterList>({"list", "data.h6o", "--verbosity-level=abc"}); }),
			  (Texts{"Cannot read 'abc' as a whole number in option '--verbosity-level'.",
					 "Invalid argument to option 'verbosity-level'."}));
	EXPECT_EQ(test::stackTexts([&] { run<ConverterList>({"list", "data.h6o", "--scale=x1"}); }),
			  (Texts{"Cannot read 'x1' as a number in option '--scale'.",
					 "Invalid argument to --scale option, expected a floating point number."}));
	// the values are read whole: no level 2 out of "2.7", no factor 1 out of "1,5" or 36 out of "36abc"
	EXPECT_EQ(test::stackTexts([&] { run<ConverterList>({"list", "data.h6o", "--verbosity-level=2.7"}); }),
			  (Texts{"Cannot read '2.7' as a whole number in option '--verbosity-level': whole numbers are written in "
					 "digits only.", "Invalid argument to option 'verbosity-level'."}));
	for (const test::NumberTextCase & c : test::NUMBER_TEXTS) {
		const std::string text(c.m_text);
		SCOPED_TRACE("'" + text + "'");
		const std::string option = "--scale=" + text;
		if (c.m_number) {
			ConverterArgParser parser;
			const char * argv[] = {"VornOutputConverter", "list", "data.h6o", option.c_str()};
			parser.parse(4, argv);
			ConverterList list;
			list.parseOptions(parser);
			EXPECT_EQ(list.m_scaleFactor, c.m_value);
		}
		else {
			const std::string beyond = text == "1e400" ? ": it lies beyond the range of double values" : "";
			EXPECT_EQ(test::stackTexts([&] { run<ConverterList>({"list", "data.h6o", option}); }),
					  (Texts{"Cannot read '" + text + "' as a number in option '--scale'" + beyond + ".",
							 "Invalid argument to --scale option, expected a floating point number."}));
		}
	}
}


// Reading logs each step; the geometry file named in the header is taken relative to the data
// file's folder, also when the program runs elsewhere; "list" adds the summary.
TEST_F(ConverterBaseTest, ReadingAndListing) {
	copyFixtures({"temperature.h6o", "wall.g6a"});
	run<ConverterList>({"list", "temperature.h6o"});
	EXPECT_EQ(log(),
			  "Reading data file 'temperature.h6o'.\n"
			  "  <t>  for reading input ResFile file.\n"
			  "  <t>  for parsing 10 datasets.\n"
			  "Reading geometry file 'wall.g6a'.\n"
			  "  <t>  for reading input geometry file.\n"
			  "\n--- temperature.h6o ---\n" + LISTING);
	for (const test::MessageCapture::Entry & e : m_messages.m_entries) {
		if (e.level == 1) {
			EXPECT_TRUE(e.functionId == "[ConverterBase::readFiles]" || e.functionId == "[ConverterList::run]") << e.text;
		}
	}

	// from another folder, with details: the composed geometry path
	ASSERT_TRUE(KOR::Path::makePath(KOR::Path(m_dir) / "results"));
	m_tmp.writeFile("results/temperature.h6o", test::readFile(test::converterData("temperature.h6o")));
	m_tmp.writeFile("results/wall.g6a", test::readFile(test::converterData("wall.g6a")));
	for (const Texts & args : {Texts{"list", "results/temperature.h6o", "--verbosity-level=2"},
							   Texts{"list", "results/temperature.h6o", "--verbosity-level=2", "-g=wall.g6a"}})
	{
		m_messages.m_entries.clear();
		ConverterList list;
		run(list, args);
		EXPECT_EQ(log(2),
				  "Reading data file 'results/temperature.h6o'.\n"
				  "  <t>  for reading input ResFile file.\n"
				  "  <t>  for parsing 10 datasets.\n"
				  "Composing absolute file path to geometry file 'results/wall.g6a' from relative path 'wall.g6a' and "
				  "input file parent path 'results'.\n"
				  "Reading geometry file 'results/wall.g6a'.\n"
				  "\n"
				  "  <t>  for reading input geometry file.\n"
				  "\n--- results/temperature.h6o ---\n" + LISTING);
		EXPECT_EQ(list.m_geoFilePath.str(), "results/wall.g6a");
		EXPECT_EQ(list.m_resFile.m_geoFileName.str(), "wall.g6a");
	}

	// "isopleth" reads and writes nothing
	const Texts files = entries();
	m_messages.m_entries.clear();
	run<ConverterIsoPleth>({"isopleth", "temperature.h6o"});
	EXPECT_EQ(log(), "Reading data file 'temperature.h6o'.\n"
					 "  <t>  for reading input ResFile file.\n"
					 "  <t>  for parsing 10 datasets.\n"
					 "Reading geometry file 'wall.g6a'.\n"
					 "  <t>  for reading input geometry file.\n");
	EXPECT_EQ(entries(), files);
	// and the file of the relative humidity, with the geometry of the first
	m_messages.m_entries.clear();
	run<ConverterIsoPleth>({"isopleth", "temperature.h6o", "-a=temperature.h6o"});
	EXPECT_EQ(log(), "Reading data file 'temperature.h6o'.\n"
					 "  <t>  for reading input ResFile file.\n"
					 "  <t>  for parsing 10 datasets.\n"
					 "Reading geometry file 'wall.g6a'.\n"
					 "  <t>  for reading input geometry file.\n"
					 "Reading data file 'temperature.h6o'.\n"
					 "  <t>  for reading input ResFile file.\n"
					 "  <t>  for parsing 10 datasets.\n"
					 "Reading geometry file '" + m_tmp.file("wall.g6a") + "'.\n"
					 "  <t>  for reading input geometry file.\n");
	EXPECT_EQ(entries(), files);
}


// Which geometry is read: none for time series (whatever "geofile" says), the embedded one of
// older files, else the file of "geofile" or of the header; a field without any fails.
TEST_F(ConverterBaseTest, GeometrySources) {
	copyFixtures({"reference.h6o", "temperature.h6o", "wall.g6a"});
	m_tmp.writeFile("field_v5.out", test::readFile(HYGRION_TEST_DATA_DIR "/resfile/field_v5.out"));
	writeVariant("temperature.h6o", "nogeo.h6o", "GEO_FILE      = wall.g6a", "GEO_FILE      = ");
	// one value per time point over all six elements
	for (const char * name : {"integral.h6o", "mean.h6o"}) {
		RESFILE::ResFile rf;
		test::fieldHeader(rf, KOR::Path(name), false);
		rf.m_geoFileName = "wall.g6a";
		rf.m_nums = {0, 1, 2, 3, 4, 5};
		rf.m_spaceType = name[0] == 'i' ? RESFILE::ResFile::SPACE_INTEGRAL : RESFILE::ResFile::SPACE_MEAN;
		rf.setData({0, 3600}, {{1}, {2}});
		rf.write(nullptr);
	}
	const std::string SKIPPING = "Data file holds 2D data (xy series), skipping reading of geometry file.\n";

	struct Case {
		Texts		args;
		std::string	geometryLog;	///< what is logged behind the parsing line
		std::string	geoFilePath;	///< afterwards
		int			format;
	};
	const Case cases[] = {
		{ {"reference.h6o", "-g=missing.g6a"}, SKIPPING, "missing.g6a", 0 },
		{ {"integral.h6o", "-g=missing.g6a"}, SKIPPING, "missing.g6a", 0 },
		{ {"field_v5.out", "-g=missing.g6a"}, "  Using embedded geometry data.\n", "missing.g6a", 1 },
		{ {"mean.h6o"}, "Reading geometry file 'wall.g6a'.\n  <t>  for reading input geometry file.\n", "wall.g6a", 0 },
		{ {"nogeo.h6o", "-g=wall.g6a"}, "Reading geometry file 'wall.g6a'.\n  <t>  for reading input geometry file.\n",
		  "wall.g6a", 2 },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.args[0]);
		m_messages.m_entries.clear();
		ConverterIsoPleth converter;
		Texts args = {"isopleth"};
		args.insert(args.end(), c.args.begin(), c.args.end());
		run(converter, args);
		const std::string text = log();
		const std::string behindParsing = text.substr(text.find("datasets.\n") + 10);
		EXPECT_EQ(behindParsing, c.geometryLog);
		EXPECT_EQ(converter.m_geoFilePath.str(), c.geoFilePath);
		EXPECT_EQ(static_cast<int>(converter.m_resFile.m_dataFormat), c.format);
	}

	std::string where;
	EXPECT_EQ(test::exceptionText([&] { run<ConverterIsoPleth>({"isopleth", "nogeo.h6o"}); }, &where),
			  "No geofile referenced , consider using '--geofile' option.");
	EXPECT_EQ(where, "[ConverterBase::readFiles]");
}


// Time points that do not follow each other are refused with the line of the text file (the
// record of the binary one) and both times, before anything is converted. The fixture's rows
// begin in line 16 (14 header lines, an empty line); the row of 4 h is line 20.
TEST_F(ConverterBaseTest, TimesThatGoBackwardsAreRefused) {
	copyFixtures({"wall.g6a"});
	writeVariant("temperature.h6o", "backwards.h6o", "\n4            \t", "\n2.5          \t");
	writeVariant("temperature.h6o", "twice.h6o", "\n4            \t", "\n3            \t");
	const std::vector<double> row = {1, 2};
	test::writeFieldFile(KOR::Path(m_dir + "/backwards.h6b"), true, {0, 3600, 1800}, {row, row, row});
	const struct {
		const char * file;
		std::string text;
	} cases[] = {
		{"backwards.h6o", "Data file 'backwards.h6o', line 20: the time 2.5 h does not come after the time 3 h of the row "
						  "before it."},
		{"twice.h6o", "Data file 'twice.h6o', line 20: the time 3 h does not come after the time 3 h of the row before "
					  "it."},
		{"backwards.h6b", "Data file 'backwards.h6b', record #3: the time 0.5 h does not come after the time 1 h of the "
						  "row before it."},
	};
	const Texts files = entries();
	for (const auto & c : cases) {
		for (const char * command : {"list", "ascii", "tecplot"}) {
			std::string where;
			EXPECT_EQ(test::exceptionText([&] { run<ConverterList>({command, c.file, "-g=wall.g6a"}); }, &where), c.text)
				<< command;
			EXPECT_EQ(where, "[ConverterBase::readFiles]");
		}
	}
	EXPECT_EQ(entries(), files);
}


// Values that are no finite numbers are read in every form earlier files hold them ("nan",
// "inf", "-inf", and "1.#QNAN", "-1.#IND", "1.#INF" of other C libraries) and counted.
TEST_F(ConverterBaseTest, ValuesThatAreNoFiniteNumbersAreReadAndCounted) {
	copyFixtures({"wall.g6a"});
	writeVariant("temperature.h6o", "nonfinite.h6o",
				 "\n1            \t20.5           \t21.5           \t22.5           \t23.5           \t24.5           \t25.5",
				 "\n1            \tnan\tinf\t-inf\t1.#QNAN\t-1.#IND\t1.#INF00");
	m_messages.m_entries.clear();
	run<ConverterList>({"list", "nonfinite.h6o"});
	std::vector<std::string> warnings;
	for (const test::MessageCapture::Entry & e : m_messages.m_entries)
		if (e.type == KOR::MSG_WARNING)
			warnings.push_back(e.text);
	EXPECT_EQ(warnings, std::vector<std::string>{"Data file 'nonfinite.h6o' holds 6 values that are no finite numbers "
												 "(NaN or infinite); they are passed on as they are."});

	RESFILE::ResFile rf;
	rf.readRowPositions(KOR::Path(m_tmp.path() + "/nonfinite.h6o"), nullptr);
	std::ifstream in;
	std::vector<double> row;
	rf.fetchRow(1, row, in);
	ASSERT_EQ(row.size(), 6u);
	EXPECT_TRUE(std::isnan(row[0]));
	EXPECT_EQ(row[1], std::numeric_limits<double>::infinity());
	EXPECT_EQ(row[2], -std::numeric_limits<double>::infinity());
	EXPECT_TRUE(std::isnan(row[3]));
	EXPECT_TRUE(std::isnan(row[4]));
	EXPECT_EQ(row[5], std::numeric_limits<double>::infinity());
}


// Values that are no numbers are passed on; a warning says how many the data file holds.
TEST_F(ConverterBaseTest, ValuesThatAreNoNumbersAreCounted) {
	copyFixtures({"wall.g6a"});
	writeVariant("temperature.h6o", "nan.h6o", "\n1            \t20.5           \t21.5 ",
				 "\n1            \tnan            \tnan  ");
	const auto warnings = [&]() {
		std::vector<std::string> texts;
		for (const test::MessageCapture::Entry & e : m_messages.m_entries)
			if (e.type == KOR::MSG_WARNING)
				texts.push_back(e.text);
		return texts;
	};
	m_messages.m_entries.clear();
	run<ConverterList>({"list", "nan.h6o"});
	EXPECT_EQ(warnings(), std::vector<std::string>{"Data file 'nan.h6o' holds 2 values that are no finite numbers (NaN or "
												   "infinite); they are passed on as they are."});
	m_messages.m_entries.clear();
	copyFixtures({"temperature.h6o"});
	run<ConverterList>({"list", "temperature.h6o"});
	EXPECT_TRUE(warnings().empty());
}


// A field whose geometry file is missing is refused by every command that reads it.
TEST_F(ConverterBaseTest, MissingGeometryFileIsRefused) {
	copyFixtures({"temperature.h6o"});
	for (const char * command : {"list", "ascii", "bin", "tecplot", "isopleth"}) {
		std::string where;
		EXPECT_EQ(test::exceptionText([&] { run<ConverterList>({command, "temperature.h6o"}); }, &where),
				  "Error reading geo file 'wall.g6a'.") << command;
		EXPECT_EQ(where, "[ConverterBase::readFiles]");
	}
}


// A file without data sets reads; elements and sides must lie within the grid.
TEST_F(ConverterBaseTest, EmptyFilesAndGridIndices) {
	copyFixtures({"wall.g6a"});
	const std::string text = test::readFile(test::converterData("temperature.h6o"));
	m_tmp.writeFile("empty.h6o", text.substr(0, text.find("\n\n") + 2));
	run<ConverterIsoPleth>({"isopleth", "empty.h6o"});
	EXPECT_NE(log().find("  <t>  for parsing 0 datasets.\n"), std::string::npos);

	// elements outside the grid are refused by the geometry reader, sides here
	struct Case {
		std::string	from;
		std::string	to;
		std::string	error;
	};
	const Case cases[] = {
		// element 2 in column 3 of 3 columns
		{ "2        0.45      0.25      \t 2 ", "2        0.45      0.25      \t 3 ", "Element #2 lies outside the grid." },
		// element 5 in row 2 of 2 rows
		{ "5        0.45      0.75      \t 2     1", "5        0.45      0.75      \t 2     2",
		  "Element #5 lies outside the grid." },
		// side 3 on grid line 4 of 4 lines
		{ "3        0.6       0.25      \t 3 ", "3        0.6       0.25      \t 4 ",
		  "Side #3 lies outside the grid of the geometry file." },
		// side 7 beyond the last row line
		{ "7        0.6       0.75      \t 3      1", "7        0.6       0.75      \t 3      3",
		  "Side #7 lies outside the grid of the geometry file." },
	};
	m_tmp.writeFile("t.h6o", text);
	for (const Case & c : cases) {
		SCOPED_TRACE(c.error);
		writeVariant("wall.g6a", "bad.g6a", c.from, c.to);
		const Texts stack = test::stackTexts([&] { run<ConverterList>({"list", "t.h6o", "-g=bad.g6a"}); });
		EXPECT_EQ(stack.front(), c.error);
		EXPECT_EQ(stack.back(), "Error reading geo file 'bad.g6a'.");
	}
	// a side on the last grid line is within the grid
	writeVariant("wall.g6a", "edge.g6a", "7        0.6       0.75      \t 3      1", "7        0.6       0.75      \t 3      2");
	EXPECT_NO_THROW(run<ConverterList>({"list", "t.h6o", "-g=edge.g6a"}));
}
