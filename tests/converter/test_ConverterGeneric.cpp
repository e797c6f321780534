// Command "generic" (ConverterGeneric) on copies of the fixtures. The expected files were
// written down by hand from the fixture values:
// - wall.h6o: one element, 20, 21.5 and 1/3 (17 digits) °C at 0, 1 and 2 h;
// - climate.h6o: REFERENCE "T air | RH air [%]" in C, (20, 50), (1/3, 55.5), (-1.5e-7, 3600) at 0, 1, 2 h;
// - profile.h6o/profile.g6a: four cells of 0.25 m (centres 0.125 ... 0.875), 10 + e + 0.5 t at
//   t = 0, 1 h, and 11, 12, 13, 12.34567890123 at 2 h;
// - field.h6o/field.g6a: 3 x 2 cells (x centres 0.05, 0.2, 0.45; y centres 0.25, 0.75), elements
//   0 to 4 at (0,0), (1,0), (2,0), (0,1), (1,1), cell (2,1) without element; 20 + e + 0.5 t at 0, 1 h;
// - cube.h6o/cube.g6a: 2 x 2 x 2 cells (x 0.05, 0.15; y 0.1, 0.3; z of layer 0 0.45, of layer 1
//   0.15), element e at i = e % 2, j = e / 2 % 2, k = e / 4; 100 + e at 0 h, 200 + e at 1 h.

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "ConverterGeneric.h"
#include "ConverterTestUtils.h"

namespace {

typedef std::vector<std::string> Texts;

/*! The fixture text with every 'from' replaced by 'to' (which must occur). */
std::string edited(const std::string & name, const std::vector<std::pair<std::string, std::string> > & edits) {
	std::string text = test::readFile(test::converterData(name));
	for (const auto & e : edits) {
		const std::size_t pos = text.find(e.first);
		EXPECT_NE(pos, std::string::npos) << e.first;
		if (pos != std::string::npos)
			text.replace(pos, e.first.size(), e.second);
	}
	return text;
}

/*! The header of the fixture, edited, followed by the data lines given. */
std::string withData(const std::string & name, const std::vector<std::pair<std::string, std::string> > & edits,
					 const std::string & lines)
{
	const std::string text = edited(name, edits);
	return text.substr(0, text.find("\n\n") + 2) + lines;
}

/*! A single-value output like wall.h6o with its own quantity, value unit and data lines. */
std::string series(const std::string & quantity, const std::string & unit, const std::string & lines) {
	return withData("wall.h6o", {{"QUANTITY      = Temperature", "QUANTITY      = " + quantity},
								 {"VALUE_UNIT    = C", "VALUE_UNIT    = " + unit}}, lines);
}

/*! A line of the aligned formats: fields of 12 characters joined by 'separator'. */
std::string fields(const Texts & texts, const std::string & separator = " \t") {
	std::string line;
	for (std::size_t f = 0; f < texts.size(); ++f) {
		std::string field = texts[f];
		if (field.size() < 12)
			field.append(12 - field.size(), ' ');
		line += (f > 0 ? separator : std::string()) + field;
	}
	return line;
}

/*! A block line: every field of 12 characters followed by " \t". */
std::string blockLine(const Texts & texts) {
	return fields(texts) + " \t\n";
}

class ConverterGenericTest : public test::ConverterTest {
protected:
	/*! Runs "generic" on the file with the arguments and returns what it wrote to 'target'. */
	std::string convert(const std::string & file, const Texts & args, const std::string & target) {
		Texts all = {"generic", file};
		all.insert(all.end(), args.begin(), args.end());
		run<ConverterGeneric>(all);
		return test::readFile(m_tmp.file(target));
	}

	/*! The message stack (oldest first) of a run of "generic" that fails. */
	Texts failure(const std::string & file, const Texts & args) {
		Texts all = {"generic", file};
		all.insert(all.end(), args.begin(), args.end());
		return test::stackTexts([&] { run<ConverterGeneric>(all); });
	}
};

} // namespace


TEST_F(ConverterGenericTest, TimeSeries) {
	copyFixtures({"wall.h6o"});
	struct Case {
		Texts		args;
		std::string	target;
		std::string	content;
	};
	const Case cases[] = {
		{ {"--csv"}, "wall.csv", "Time [h],Temperature [C]\n0,20\n1,21.5\n2,0.3333333333\n" },
		{ {"--tsv", "-o=out.tsv"}, "out.tsv", "Time [h]\tTemperature [C]\n0\t20\n1\t21.5\n2\t0.3333333333\n" },
		// the time in a field of 12, one blank, the value
		{ {}, "wall.txt", "0            20\n1            21.5\n2            0.3333333333\n" },
		{ {"--csv", "--timeunit=min", "-o=minutes.csv"}, "minutes.csv",
		  "Time [min],Temperature [C]\n0,20\n60,21.5\n120,0.3333333333\n" },
		// the time selection comes first: 1.5 h lies halfway between 21.5 and 1/3
		{ {"--time=1.5", "-o=half.txt"}, "half.txt", "1.5          10.91666667\n" },
		{ {"--csv", "--last", "-o=last.csv"}, "last.csv", "Time [h],Temperature [C]\n2,0.3333333333\n" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.target);
		m_messages.m_entries.clear();
		EXPECT_EQ(convert("wall.h6o", c.args, c.target), c.content);
		const std::string text = log();
		const std::string writing = "Writing generic 2D data file '" + c.target + "'\n";
		ASSERT_GE(text.size(), writing.size());
		EXPECT_EQ(text.substr(text.size() - writing.size()), writing);
	}
	EXPECT_EQ(log(),
			  "Reading data file 'wall.h6o'.\n"
			  "  <t>  for reading input ResFile file.\n"
			  "  <t>  for parsing 3 datasets.\n"
			  "Data file holds 2D data (xy series), skipping reading of geometry file.\n"
			  "Keeping data sets 2..2, [ 2.000 h, 2.000 h]\n"
			  "Deleting data sets 0..1\n"
			  "Writing generic 2D data file 'last.csv'\n");
}


// Numbers in general notation with 10 significant digits; a value label holding the
// separator is quoted, the time label never is.
TEST_F(ConverterGenericTest, NumbersAndLabels) {
	m_tmp.writeFile("numbers.h6o", series("Temperature", "C",
		"0\t1.5e-7\n1\t3600\n2\t-2.5e12\n3\t123456789012\n4\t1e-4\n5\t-0.000012345678912\n"));
	EXPECT_EQ(convert("numbers.h6o", {"--csv"}, "numbers.csv"),
			  "Time [h],Temperature [C]\n0,1.5e-07\n1,3600\n2,-2.5e+12\n3,1.23456789e+11\n4,0.0001\n"
			  "5,-1.234567891e-05\n");

	m_tmp.writeFile("flux.h6o", series("Flux, left", "W/m2", "0\t1\n"));
	EXPECT_EQ(convert("flux.h6o", {"--csv"}, "flux.csv"), "Time [h],\"Flux, left [W/m2]\"\n0,1\n");
	EXPECT_EQ(convert("flux.h6o", {"--tsv"}, "flux.tsv"), "Time [h]\tFlux, left [W/m2]\n0\t1\n");

	// 172800 s are 2 days, whatever unit the file holds
	m_tmp.writeFile("days.h6o", series("Temperature", "C", "0\t20\n48\t21\n"));
	EXPECT_EQ(convert("days.h6o", {"--csv", "--timeunit=d"}, "days.csv"), "Time [d],Temperature [C]\n0,20\n2,21\n");

	// an unknown time unit and a unit of another kind fail before anything is written
	const Texts unknown = failure("days.h6o", {"--tsv", "--timeunit=weeks"});
	ASSERT_FALSE(unknown.empty());
	EXPECT_EQ(unknown.back(), "Error in generic format conversion.");
	EXPECT_NE(unknown.front().find("weeks"), std::string::npos) << unknown.front();
	EXPECT_EQ(failure("days.h6o", {"--tsv", "--timeunit=C"}).back(), "Error in generic format conversion.");
	EXPECT_FALSE(KOR::Path(m_tmp.file("days.tsv")).exists());
}


TEST_F(ConverterGenericTest, ReferenceTable) {
	copyFixtures({"climate.h6o"});
	// six significant digits for times and values; a caption with its own unit keeps it
	EXPECT_EQ(convert("climate.h6o", {"--tsv"}, "climate.tsv"),
			  "Time [h]\tT air [C]\tRH air [%]\n0\t20\t50\n1\t0.333333\t55.5\n2\t-1.5e-07\t3600\n");
	EXPECT_EQ(convert("climate.h6o", {"--csv", "--timeunit=min"}, "climate.csv"),
			  "Time [min],T air [C],RH air [%]\n0,20,50\n60,0.333333,55.5\n120,-1.5e-07,3600\n");
	EXPECT_NE(log().find("Writing generic 2D data file 'climate.csv'\nWriting 'climate.csv'\n"), std::string::npos);

	// empty captions are dropped
	m_tmp.writeFile("gaps.h6o", edited("climate.h6o", {{"T air | RH air [%]", "| T air ||\tRH air [%] | "}}));
	EXPECT_EQ(convert("gaps.h6o", {"--tsv", "--last"}, "gaps.tsv"), "Time [h]\tT air [C]\tRH air [%]\n2\t-1.5e-07\t3600\n");

	struct Case {
		std::string	file;
		Texts		args;
		Texts		stack;
	};
	m_tmp.writeFile("three.h6o", withData("climate.h6o", {{"INDICES       = 0 1 ", "INDICES       = 0 1 2 "}},
										  "0\t20\t50\t1\n1\t21\t51\t1\n"));
	const Case cases[] = {
		{ "climate.h6o", {}, {"Missing --csv or --tsv argument.", "Error in generic format conversion."} },
		{ "three.h6o", {"--csv"}, {"Mismatching number of quantity captions and numbers/columns in ResFile.",
								   "Error in generic format conversion."} },
	};
	const Texts files = entries();
	for (const Case & c : cases) {
		SCOPED_TRACE(c.file);
		m_messages.m_entries.clear();
		EXPECT_EQ(failure(c.file, c.args), c.stack);
		EXPECT_EQ(entries(), files);
	}
	// the missing flag is found before anything claims to be written
	m_messages.m_entries.clear();
	failure("climate.h6o", {});
	EXPECT_EQ(log().find("Writing"), std::string::npos) << log();
}


TEST_F(ConverterGenericTest, Profile) {
	copyFixtures({"profile.h6o", "profile.g6a"});
	struct Case {
		Texts		args;
		std::string	target;
		std::string	content;
	};
	const std::string header = fields({"---", "0.125", "0.375", "0.625", "0.875"}) + "\n";
	const Case cases[] = {
		{ {"--csv"}, "profile.csv",
		  "\"Time [h]\",\"X\",\"Temperature [C]\"\n"
		  "0,0.125,10\n0,0.375,11\n0,0.625,12\n0,0.875,13\n"
		  "1,0.125,10.5\n1,0.375,11.5\n1,0.625,12.5\n1,0.875,13.5\n"
		  "2,0.125,11\n2,0.375,12\n2,0.625,13\n2,0.875,12.3456789\n" },
		{ {"--tsv", "--direction=x2"}, "profile.tsv",
		  "\"Time [h]\"\t\"X\"\t\"Temperature [C]\"\n0\t0.625\t12\n1\t0.625\t12.5\n2\t0.625\t13\n" },
		{ {}, "profile.txt",
		  header + fields({"0", "10", "11", "12", "13"}) + "\n" + fields({"1", "10.5", "11.5", "12.5", "13.5"}) + "\n"
		  + fields({"2", "11", "12", "13", "12.3456789"}) + "\n" },
		{ {"--direction=x2", "-o=line.txt"}, "line.txt", "0            12\n1            12.5\n2            13\n" },
		// interpolated halfway between 1 and 2 h
		{ {"--csv", "--time=1.5", "--direction=x3", "-o=half.csv"}, "half.csv",
		  "\"Time [h]\",\"X\",\"Temperature [C]\"\n1.5,0.875,12.92283945\n" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.target);
		EXPECT_EQ(convert("profile.h6o", c.args, c.target), c.content);
	}

	// a flux profile takes the x of its sides
	m_tmp.writeFile("flux.h6o", edited("profile.h6o", {{"TYPE          = FIELD", "TYPE          = FLUX"},
													   {"INDICES       = 0 1 2 3 ", "INDICES       = 1 2 3 4 "}}));
	EXPECT_EQ(convert("flux.h6o", {"--csv", "--last"}, "flux.csv"),
			  "\"Time [h]\",\"X\",\"Temperature [C]\"\n2,0.25,11\n2,0.5,12\n2,0.75,13\n2,1,12.3456789\n");
	EXPECT_EQ(convert("flux.h6o", {"--last"}, "flux.txt"),
			  fields({"---", "0.25", "0.5", "0.75", "1"}) + "\n" + fields({"2", "11", "12", "13", "12.3456789"}) + "\n");
}


// The direction is checked against the grid indices, but a profile reads it as a value
// position: the last two cells (grid indices 2 and 3) hold positions 0 and 1 only.
TEST_F(ConverterGenericTest, DirectionBeyondTheValues) {
	copyFixtures({"profile.g6a"});
	m_tmp.writeFile("right.h6o", withData("profile.h6o", {{"INDICES       = 0 1 2 3 ", "INDICES       = 2 3 "}},
										  "0\t12\t13\n1\t12.5\t13.5\n"));
	m_tmp.writeFile("right.csv", "kept");
	struct Case {
		Texts		args;
		std::string	where;
	};
	const Case cases[] = {
		{ {"--csv", "-o=right.csv", "--direction=x2"}, "[ConverterGeneric::writeGeneric3DCSVFormat]" },
		{ {"--tsv", "-o=right.csv", "--direction=x3"}, "[ConverterGeneric::writeGeneric3DCSVFormat]" },
		{ {"-o=right.csv", "--direction=x2"}, "[ConverterGeneric::writeGeneric2DFormat]" },
	};
	for (const Case & c : cases) {
		Texts args = {"generic", "right.h6o"};
		args.insert(args.end(), c.args.begin(), c.args.end());
		const std::list<KOR::Exception::MsgInfo> stack = test::stackOf([&] { run<ConverterGeneric>(args); });
		ASSERT_EQ(stack.size(), 2u);
		const std::string index = c.args.back().substr(13);
		EXPECT_EQ(stack.front().m_what, "Direction index " + index + " lies outside the 2 values per time point.");
		EXPECT_EQ(stack.front().m_where, c.where);
		EXPECT_EQ(stack.back().m_what, "Error in generic format conversion.");
	}
	EXPECT_EQ(test::readFile(m_tmp.file("right.csv")), "kept");
	// the grid index 1 lies outside the output's cells
	EXPECT_EQ(failure("right.h6o", {"--csv", "--direction=x1"}), Texts{"Direction or direction index not available."});
}


TEST_F(ConverterGenericTest, Field2D) {
	copyFixtures({"field.h6o", "field.g6a"});
	struct Case {
		Texts		args;
		std::string	target;
		std::string	content;
	};
	const Case cases[] = {
		// i outer, j inner, the cell without element "NaN"
		{ {"--csv"}, "field.csv",
		  "\"Time [h]\",\"X\",\"Y\",\"Temperature [C]\"\n"
		  "0,0.05,0.25,20\n0,0.05,0.75,23\n0,0.2,0.25,21\n0,0.2,0.75,24\n0,0.45,0.25,22\n0,0.45,0.75,NaN\n"
		  "1,0.05,0.25,20.5\n1,0.05,0.75,23.5\n1,0.2,0.25,21.5\n1,0.2,0.75,24.5\n1,0.45,0.25,22.5\n1,0.45,0.75,NaN\n" },
		{ {"--tsv", "--direction=x2", "--last"}, "field.tsv",
		  "\"Time [h]\"\t\"X\"\t\"Y\"\t\"Temperature [C]\"\n1\t0.45\t0.25\t22.5\n1\t0.45\t0.75\tNaN\n" },
		{ {"--csv", "--direction=y1", "--timeunit=s", "-o=row.csv"}, "row.csv",
		  "\"Time [s]\",\"X\",\"Y\",\"Temperature [C]\"\n"
		  "0,0.05,0.75,23\n0,0.2,0.75,24\n0,0.45,0.75,NaN\n3600,0.05,0.75,23.5\n3600,0.2,0.75,24.5\n3600,0.45,0.75,NaN\n" },
		{ {"--block"}, "field.txt",
		  blockLine({"0", "0.05", "0.2", "0.45"}) + blockLine({"0.25", "20", "21", "22"})
		  + blockLine({"0.75", "23", "24", "NaN"}) + "\n"
		  + blockLine({"1", "0.05", "0.2", "0.45"}) + blockLine({"0.25", "20.5", "21.5", "22.5"})
		  + blockLine({"0.75", "23.5", "24.5", "NaN"}) + "\n" },
		// a grid line: column 1 over the rows, row 1 over the columns
		{ {"--direction=x1", "-o=column.txt"}, "column.txt",
		  fields({"---", "0.25", "0.75"}) + "\n" + fields({"0", "21", "24"}) + "\n" + fields({"1", "21.5", "24.5"}) + "\n" },
		{ {"--direction=y1", "--block", "-o=row.txt"}, "row.txt",
		  fields({"---", "0.05", "0.2", "0.45"}) + "\n" + fields({"0", "23", "24", "NaN"}) + "\n"
		  + fields({"1", "23.5", "24.5", "NaN"}) + "\n" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.target);
		EXPECT_EQ(convert("field.h6o", c.args, c.target), c.content);
	}

	// sides lie on the grid lines 0 to 3: the last one behind the last cell, at 0.6
	m_tmp.writeFile("flux.h6o", withData("field.h6o", {{"TYPE          = FIELD", "TYPE          = FLUX"},
		{"INDICES       = 0 1 2 3 4 ", "INDICES       = 0 1 2 3 4 5 6 7 "}}, "0\t0\t1\t2\t3\t4\t5\t6\t7\n"));
	EXPECT_EQ(convert("flux.h6o", {"--csv"}, "flux.csv"),
			  "\"Time [h]\",\"X\",\"Y\",\"Temperature [C]\"\n"
			  "0,0.05,0.25,0\n0,0.05,0.75,4\n0,0.2,0.25,1\n0,0.2,0.75,5\n0,0.45,0.25,2\n0,0.45,0.75,6\n"
			  "0,0.6,0.25,3\n0,0.6,0.75,7\n");
}


// Data format and flags without a writer fail before anything claims to be written, and
// write nothing.
TEST_F(ConverterGenericTest, NoWriterForTheseFlags) {
	copyFixtures({"field.h6o", "field.g6a", "cube.h6o", "cube.g6a"});
	m_tmp.writeFile("flux.h6o", edited("field.h6o", {{"TYPE          = FIELD", "TYPE          = FLUX"}}));
	const std::string field4D = "No generic export available for data format '4D [time, matrix 2x2 of values]' with these flags.";
	const std::string field5D = "No generic export available for data format '5D [time, matrix 3x3 of values]' with these flags.";
	struct Case {
		std::string	file;
		Texts		args;
		std::string	message;
	};
	const Case cases[] = {
		{ "field.h6o", {}, field4D },
		{ "flux.h6o", {"--block"}, field4D },
		{ "cube.h6o", {}, field5D },
		{ "cube.h6o", {"--block"}, field5D },
		{ "cube.h6o", {"--direction=z1"}, field5D },
	};
	m_tmp.writeFile("field.txt", "old");
	const Texts files = entries();
	for (const Case & c : cases) {
		SCOPED_TRACE(c.file + (c.args.empty() ? std::string() : " " + c.args[0]));
		m_messages.m_entries.clear();
		Texts args = c.args;
		args.push_back("-o=field.txt");
		EXPECT_EQ(failure(c.file, args), (Texts{c.message, "Error in generic format conversion."}));
		EXPECT_EQ(log().find("Writing generic"), std::string::npos) << log();
		EXPECT_EQ(entries(), files);
	}
	EXPECT_EQ(test::readFile(m_tmp.file("field.txt")), "old");
	std::string where;
	test::exceptionText([&] { run<ConverterGeneric>({"generic", "cube.h6o", "-o=x.txt"}); }, &where);
	EXPECT_EQ(where, "[ConverterGeneric::transform]");
}


TEST_F(ConverterGenericTest, Field3D) {
	copyFixtures({"cube.h6o", "cube.g6a"});
	struct Case {
		Texts		args;
		std::string	content;
	};
	const Case cases[] = {
		// layer 0: x across, y down; elements 4 to 7 of layer 1 do not appear
		{ {"--block", "--direction=z0"},
		  blockLine({"0", "0.05", "0.15"}) + blockLine({"0.1", "100", "101"}) + blockLine({"0.3", "102", "103"}) + "\n"
		  + blockLine({"1", "0.05", "0.15"}) + blockLine({"0.1", "200", "201"}) + blockLine({"0.3", "202", "203"}) + "\n" },
		// column 1: z across (layer 0 at 0.45), y down
		{ {"--block", "--direction=x1", "--last"},
		  blockLine({"1", "0.45", "0.15"}) + blockLine({"0.1", "201", "205"}) + blockLine({"0.3", "203", "207"}) + "\n" },
		// row 0: x across, z down
		{ {"--block", "--direction=y0", "--last"},
		  blockLine({"1", "0.05", "0.15"}) + blockLine({"0.45", "200", "201"}) + blockLine({"0.15", "204", "205"}) + "\n" },
		{ {"--csv", "--direction=z1", "--last"},
		  "\"Time [h]\",\"X\",\"Y\",\"Z\",\"Temperature [C]\"\n"
		  "1,0.05,0.1,0.15,204\n1,0.05,0.3,0.15,206\n1,0.15,0.1,0.15,205\n1,0.15,0.3,0.15,207\n" },
		// i, j, k ascending
		{ {"--csv", "--timeindex=0,0"},
		  "\"Time [h]\",\"X\",\"Y\",\"Z\",\"Temperature [C]\"\n"
		  "0,0.05,0.1,0.45,100\n0,0.05,0.1,0.15,104\n0,0.05,0.3,0.45,102\n0,0.05,0.3,0.15,106\n"
		  "0,0.15,0.1,0.45,101\n0,0.15,0.1,0.15,105\n0,0.15,0.3,0.45,103\n0,0.15,0.3,0.15,107\n" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.args[1]);
		Texts args = c.args;
		args.push_back("-o=out.txt");
		EXPECT_EQ(convert("cube.h6o", args, "out.txt"), c.content);
	}
}


// Derived names lie beside the input and are never overwritten; a name given with "output"
// is. Every failure leaves the files as they were.
TEST_F(ConverterGenericTest, NamesAndExistingFiles) {
	ASSERT_TRUE(KOR::Path::makePath(KOR::Path(m_dir) / "results"));
	m_tmp.writeFile("results/wall.h6o", test::readFile(test::converterData("wall.h6o")));
	const std::string csv = "Time [h],Temperature [C]\n0,20\n1,21.5\n2,0.3333333333\n";
	EXPECT_EQ(convert("results/wall.h6o", {"--csv"}, "results/wall.csv"), csv);
	EXPECT_EQ(convert("results/wall.h6o", {"--tsv"}, "results/wall.tsv"), "Time [h]\tTemperature [C]\n0\t20\n1\t21.5\n2\t0.3333333333\n");
	EXPECT_EQ(convert("results/wall.h6o", {}, "results/wall.txt").substr(0, 15), "0            20");

	m_tmp.writeFile("results/wall.csv", "mine");
	m_tmp.writeFile("a.csv", "old");
	const Texts files = test::entries(m_tmp.file("results"));
	struct Case {
		Texts		args;
		Texts		stack;
	};
	const Case cases[] = {
		{ {"--csv"}, {"Output file 'results/wall.csv' (file name auto-generated) exists already. Use --output "
					  "command-line option to force overwriting of this file."} },
		{ {"--csv", "-o=missing/wall.csv"}, {"Error writing values to file.", "Error in generic format conversion."} },
		{ {"--csv", "-o=a.csv", "--timeunit=kg"}, {"Error in generic format conversion."} },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.args.back());
		const Texts stack = failure("results/wall.h6o", c.args);
		ASSERT_GE(stack.size(), c.stack.size());
		EXPECT_EQ(Texts(stack.end() - static_cast<std::ptrdiff_t>(c.stack.size()), stack.end()), c.stack);
	}
	EXPECT_EQ(test::entries(m_tmp.file("results")), files);
	EXPECT_EQ(test::readFile(m_tmp.file("results/wall.csv")), "mine");
	EXPECT_EQ(test::readFile(m_tmp.file("a.csv")), "old");
	EXPECT_FALSE(KOR::Path(m_tmp.file("missing")).exists());

	EXPECT_EQ(convert("results/wall.h6o", {"--csv", "-o=a.csv"}, "a.csv"), csv);
	EXPECT_EQ(convert("results/wall.h6o", {"--csv", "-o=results/wall.csv"}, "results/wall.csv"), csv);

	// both separators: refused before the (missing) file is read
	EXPECT_EQ(failure("missing.h6o", {"--csv", "--tsv"}), Texts{"Cannot specify both --csv and --tsv options."});
	std::string where;
	test::exceptionText([&] { run<ConverterGeneric>({"generic", "missing.h6o", "--tsv", "--csv"}); }, &where);
	EXPECT_EQ(where, "[ConverterGeneric::parseOptions]");
}


// Two elements at opposite corners of a grid of 1000 x 1000 x 101 cells: the table of the cells
// between them is refused before it is allocated, and nothing is written.
TEST_F(ConverterGenericTest, SparseSelectionOnAHugeGrid) {
	auto widths = [](int n) {
		std::string text;
		for (int c = 0; c < n; ++c)
			text += "0.001 ";
		return text + "\n";
	};
	m_tmp.writeFile("huge.g6a", "H6GARLZ! 007.000\nTABLE  MATERIALS\n1          4286595104 Brick\n\nTABLE  GRID\n"
					+ widths(1000) + widths(1000) + widths(101) + "\nTABLE  ELEMENT_GEOMETRY\n"
					"0 0.0005 0.0005 0.1005 \t 0 0 0 0\n1 0.9995 0.9995 0.0005 \t 999 999 100 0\n\n"
					"TABLE  SIDES_GEOMETRY\n0 0 0.0005 0.1005 \t 0 0 0 0\n\n");
	m_tmp.writeFile("huge.h6o", withData("cube.h6o", {{"cube.g6a", "huge.g6a"},
		{"INDICES       = 0 1 2 3 4 5 6 7 ", "INDICES       = 0 1 "}}, "0\t1\t2\n"));
	for (const Texts & flags : {Texts{"--csv"}, Texts{"--block", "--direction=z0"}}) {
		SCOPED_TRACE(flags[0]);
		Texts args = flags;
		args.push_back("-o=huge.txt");
		EXPECT_EQ(failure("huge.h6o", args), (Texts{"The output spans 101000000 grid cells, more than the 100000000 a "
			"generic export can hold.", "Error in generic format conversion."}));
	}
	EXPECT_FALSE(KOR::Path(m_tmp.file("huge.txt")).exists());
}
