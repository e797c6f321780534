// End-to-end tests: the built program runs in a temporary directory holding copies of the
// fixtures; exit code, standard output and error and the files left are compared.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConverterTestUtils.h"
#include "TestProcess.h"

namespace {

typedef std::vector<std::string> Texts;

class VornOutputConverter : public test::ConverterTest {
protected:
	test::ProcessResult runProgram(const Texts & args) {
		return test::runProcess(VORN_OUTPUT_CONVERTER, args, m_dir);
	}
};

} // namespace


TEST_F(VornOutputConverter, VersionAndHelp) {
	for (const Texts & args : {Texts{"-v"}, Texts{"--version"}, Texts{"--version", "List", "a.h6o"}}) {
		const test::ProcessResult r = runProgram(args);
		EXPECT_EQ(r.exitCode, 0);
		EXPECT_EQ(r.out, "VornOutputConverter 2.3.0\n");
		EXPECT_EQ(r.err, "");
	}
	// help.txt was written by the program; its syntax line, commands section and wrapping at 75
	// characters were checked by hand (and are pinned line by line in ConverterArgParser.HelpPage)
	for (const Texts & args : {Texts{"--help"}, Texts{"binary", "--help"}}) {
		const test::ProcessResult r = runProgram(args);
		EXPECT_EQ(r.exitCode, 0);
		EXPECT_EQ(r.out, test::readFile(test::converterData("help.txt")));
		EXPECT_EQ(r.err, "");
	}
	const test::ProcessResult man = runProgram({"--man-page"});
	EXPECT_EQ(man.exitCode, 0);
	EXPECT_EQ(man.out.compare(0, 25, ".TH \"VORNOUTPUTCONVERTER\""), 0);
}


// Errors of the command line and of the options end the program before any file is read: the
// data file named does not even exist. Nothing is written.
TEST_F(VornOutputConverter, CommandLineErrorsComeBeforeReading) {
	struct Case {
		Texts		args;
		std::string	err;
	};
	const Case cases[] = {
		{ {}, "No command available. Use --help for correct command syntax.\n" },
		{ {"binary", "missing.h6o"}, "Unknown command 'binary'. Use --help for correct command syntax.\n" },
		{ {"List", "missing.h6o"}, "Unknown command 'List'. Use --help for correct command syntax.\n" },
		{ {"list"}, "No input file available. Use --help for correct command syntax.\n" },
		{ {"ascii", "missing.h6o", "--mirror=xm"}, "Invalid argument to option --mirror. Expected xl, xr, yt or yb.\n" },
		{ {"bin", "missing.h6o", "--mirror=xr", "--skip-geofile"}, "Cannot use skip-geofile together with --mirror.\n" },
		{ {"bin", "missing.h6o", "--mirror=yb", "--overwrite-geofile"},
		  "Cannot use overwrite-geofile together with --mirror.\n" },
		{ {"ascii", "missing.h6o", "--timeslice=1", "--last"}, "Please use only one time selection option.\n" },
		{ {"ascii", "missing.h6o", "--timeindex=1", "--time=2"}, "Please use only one time selection option.\n" },
		{ {"ascii", "missing.h6o", "--time=abc"},
		  "Could not convert 'abc' into value.\nInvalid argument to '--time' command line option.\n" },
		{ {"ascii", "missing.h6o", "--scale=x"},
		  "Could not convert 'x' into value.\nInvalid argument to --scale option, expected a floating point number.\n" },
		{ {"list", "missing.h6o", "--verbosity-level=abc"},
		  "Could not convert 'abc' into value.\nInvalid argument to option 'verbosity-level'.\n" },
		{ {"diff", "missing.h6o", "-o=d.h6o"}, "Missing second file argument (-a).\n" },
		{ {"diff", "missing.h6o", "-a=other.h6o"}, "'diff' operation requires output file (--output option).\n" },
		{ {"generic", "missing.h6o", "--csv", "--tsv"}, "Cannot specify both --csv and --tsv options.\n" },
		{ {"tecplot", "missing.h6o", "--tecplotVersion=abc"},
		  "Could not convert 'abc' into value.\nInvalid argument to '--tecplotVersion' command line option.\n" },
	};
	for (const Case & c : cases) {
		std::string trace;
		for (const std::string & a : c.args)
			trace += a + " ";
		SCOPED_TRACE(trace);
		const test::ProcessResult r = runProgram(c.args);
		EXPECT_EQ(r.exitCode, 1);
		EXPECT_EQ(r.err, c.err);
		EXPECT_EQ(r.out, "");
		EXPECT_TRUE(entries().empty());
	}
}


// Damaged inputs end with exit code 1 and a message stack that names the damaged file; no
// file is written (the targets of the conversions do not appear).
TEST_F(VornOutputConverter, DamagedInputsFailAndWriteNothing) {
	copyFixtures({"temperature.h6o", "temperature.h6b", "wall.g6a", "wall.g6b"});
	const std::string text = test::readFile(test::converterData("temperature.h6o"));
	const std::string binary = test::readFile(test::converterData("temperature.h6b"));
	const std::string geometry = test::readFile(test::converterData("wall.g6a"));

	std::string badValue = text;
	badValue.replace(badValue.find("22.5 "), 5, "x2.5 ");
	m_tmp.writeFile("badvalue.h6o", badValue);
	std::string shortRow = text;
	shortRow.erase(shortRow.rfind("29.5"), 4);
	m_tmp.writeFile("shortrow.h6o", shortRow);
	m_tmp.writeFile("header.h6b", binary.substr(0, 60));
	m_tmp.writeFile("header.h6o", text.substr(0, text.find("INDICES")));
	std::string otherGeometry = text;
	otherGeometry.replace(otherGeometry.find("wall.g6a"), 8, "cut.g6a ");
	m_tmp.writeFile("othergeo.h6o", otherGeometry);
	m_tmp.writeFile("cut.g6a", geometry.substr(0, geometry.find("TABLE  ELEMENT_GEOMETRY") + 40));
	std::string lostGeometry = text;
	lostGeometry.replace(lostGeometry.find("wall.g6a"), 8, "lost.g6a");
	m_tmp.writeFile("lostgeo.h6o", lostGeometry);
	const Texts files = entries();

	struct Case {
		Texts		args;
		Texts		inError;	///< texts standard error holds, in this order
	};
	const Case cases[] = {
		{ {"bin", "badvalue.h6o"}, {"'x2.5' at character pos #", "Error accessing data for time index #1.",
									"Error reading data file 'badvalue.h6o'."} },
		{ {"list", "shortrow.h6o"}, {"Not enough values for time index 9 in output file, only got 5 values, but needed 6.",
									 "Error accessing data for time index #9.", "Error reading data file 'shortrow.h6o'."} },
		{ {"ascii", "header.h6b"}, {"Error reading ResFile file 'header.h6b'", "Error reading data file."} },
		// a text header without INDICES has no values to convert
		{ {"bin", "header.h6o"}, {"Invalid data format or data format cannot be determined from given geometry file.",
								  "Error reading data file 'header.h6o' with geometry file 'wall.g6a'."} },
		// the element table cut short
		{ {"bin", "othergeo.h6o", "-o=out.h6b"}, {"Invalid element index #1, elements vector has only 1 entries.",
			"Error reading data file 'othergeo.h6o' with geometry file 'cut.g6a'."} },
		{ {"ascii", "lostgeo.h6o", "-o=out.h6o"}, {"lost.g6a", "Error reading geo file 'lost.g6a'."} },
		{ {"diff", "temperature.h6o", "-a=badvalue.h6o", "-o=out.h6o"}, {"Error reading data file 'badvalue.h6o'."} },
		{ {"ascii", "temperature.h6o", "-o=out.h6o", "--geofile=missing/wall.g6a"},
		  {"Error reading geo file 'missing/wall.g6a'."} },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.args[1]);
		const test::ProcessResult r = runProgram(c.args);
		EXPECT_EQ(r.exitCode, 1) << r.out;
		std::size_t pos = 0;
		for (const std::string & part : c.inError) {
			const std::size_t found = r.err.find(part, pos);
			EXPECT_NE(found, std::string::npos) << part << "\nin\n" << r.err;
			if (found != std::string::npos)
				pos = found + part.size();
		}
		EXPECT_EQ(entries(), files);
	}
	EXPECT_EQ(test::readFile(m_tmp.file("temperature.h6o")), text);
}


TEST_F(VornOutputConverter, ListPrintsTheSummary) {
	copyFixtures({"temperature.h6b", "wall.g6b"});
	const test::ProcessResult r = runProgram({"list", "temperature.h6b"});
	EXPECT_EQ(r.exitCode, 0);
	EXPECT_EQ(r.err, "");
	const std::string tail =
		"\n--- temperature.h6b ---\n"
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
	ASSERT_GE(r.out.size(), tail.size());
	EXPECT_EQ(r.out.substr(r.out.size() - tail.size()), tail);
	EXPECT_EQ(r.out.compare(0, 36, "Reading data file 'temperature.h6b'."), 0);
}


// "generic" writes its table and ends with exit code 0; flags without a writer end with exit
// code 1, the message stack and no file.
TEST_F(VornOutputConverter, GenericExport) {
	copyFixtures({"field.h6o", "field.g6a"});
	const test::ProcessResult csv = runProgram({"generic", "field.h6o", "--csv", "--last", "--direction=y0",
												"--verbosity-level=0"});
	EXPECT_EQ(csv.exitCode, 0);
	EXPECT_EQ(csv.out, "");
	EXPECT_EQ(csv.err, "");
	EXPECT_EQ(test::readFile(m_tmp.file("field.csv")),
			  "\"Time [h]\",\"X\",\"Y\",\"Temperature [C]\"\n1,0.05,0.25,20.5\n1,0.2,0.25,21.5\n1,0.45,0.25,22.5\n");

	const Texts files = entries();
	const test::ProcessResult none = runProgram({"generic", "field.h6o"});
	EXPECT_EQ(none.exitCode, 1);
	EXPECT_EQ(none.err, "No generic export available for data format '4D [time, matrix 2x2 of values]' with these "
						"flags.\nError in generic format conversion.\n");
	EXPECT_EQ(none.out.find("Writing"), std::string::npos) << none.out;
	EXPECT_EQ(entries(), files);
}


// An output path that names a file the run reads (under any spelling) fails before anything is
// written, and every file stays as it was; ascii and bin may rewrite their own data file.
TEST_F(VornOutputConverter, OutputNeverReplacesAnInput) {
	copyFixtures({"temperature.h6o", "wall.g6a", "reference.h6o"});
	ASSERT_EQ(::symlink("temperature.h6o", m_tmp.file("link.h6o").c_str()), 0);
	const std::string text = test::readFile(m_tmp.file("temperature.h6o"));
	const std::string geometry = test::readFile(m_tmp.file("wall.g6a"));
	const Texts files = entries();

	const Texts cases[] = {
		{"generic", "temperature.h6o", "--csv", "-o=temperature.h6o"},
		{"generic", "temperature.h6o", "--csv", "-o=./wall.g6a"},
		{"generic", "temperature.h6o", "--csv", "-o=link.h6o"},
		{"diff", "temperature.h6o", "-a=temperature.h6o", "-o=temperature.h6o"},
		{"diff", "temperature.h6o", "-a=link.h6o", "-o=link.h6o"},
		{"diff", "temperature.h6o", "-a=temperature.h6o", "-o=wall.g6a"},
		{"ascii", "temperature.h6o", "--skip-geofile", "-o=wall.g6a"},
		{"tecplot", "temperature.h6o", "-o=wall.g6a"},
		{"tecplot", "reference.h6o", "-o=" + m_tmp.file("reference.h6o")},
	};
	for (const Texts & args : cases) {
		SCOPED_TRACE(args.back());
		const test::ProcessResult r = runProgram(args);
		EXPECT_EQ(r.exitCode, 1) << r.out;
		const std::string target = KOR::Path(args.back().substr(3)).str();	// as the program prints it
		const std::string expected = "Output file '" + target + "' is an input file of the conversion.\n";
		EXPECT_EQ(r.err.substr(0, expected.size()), expected);
		EXPECT_EQ(entries(), files);
		EXPECT_EQ(test::readFile(m_tmp.file("temperature.h6o")), text);
		EXPECT_EQ(test::readFile(m_tmp.file("wall.g6a")), geometry);
	}

	// a conversion in place keeps the data, in the data file's own form
	const test::ProcessResult r = runProgram({"ascii", "temperature.h6o", "--skip-geofile", "-o=temperature.h6o",
											  "--timeindex=8,9"});
	EXPECT_EQ(r.exitCode, 0) << r.err;
	EXPECT_EQ(dataLines(m_tmp.file("temperature.h6o")).size(), 2u);
	EXPECT_EQ(test::readFile(m_tmp.file("wall.g6a")), geometry);
}
