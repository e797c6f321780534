// End-to-end tests: the built program runs in a temporary directory holding copies of the
// fixtures; exit code, standard output and error and the files left are compared.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>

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
		  "Cannot read 'abc' as a number in option '--time'.\nInvalid argument to '--time' command line option.\n" },
		{ {"ascii", "missing.h6o", "--scale=x"},
		  "Cannot read 'x' as a number in option '--scale'.\n"
		  "Invalid argument to --scale option, expected a floating point number.\n" },
		{ {"list", "missing.h6o", "--verbosity-level=abc"},
		  "Cannot read 'abc' as a whole number in option '--verbosity-level'.\n"
		  "Invalid argument to option 'verbosity-level'.\n" },
		{ {"diff", "missing.h6o", "-o=d.h6o"}, "Missing second file argument (-a).\n" },
		{ {"diff", "missing.h6o", "-a=other.h6o"}, "'diff' operation requires output file (--output option).\n" },
		{ {"generic", "missing.h6o", "--csv", "--tsv"}, "Cannot specify both --csv and --tsv options.\n" },
		// an option given without its value would keep its default: refused by name
		{ {"ascii", "missing.h6o", "--scale="}, "Missing value for option '--scale='.\n" },
		{ {"ascii", "missing.h6o", "--timeindex"}, "Missing value for option '--timeindex'.\n" },
		{ {"ascii", "missing.h6o", "--timeslice= "}, "Missing value for option '--timeslice= '.\n" },
		{ {"ascii", "missing.h6o", "--time="}, "Missing value for option '--time='.\n" },
		{ {"generic", "missing.h6o", "-p=x", "--slice="}, "Missing value for option '--slice='.\n" },
		{ {"ascii", "missing.h6o", "-o="}, "Missing value for option '-o='.\n" },
		{ {"ascii", "missing.h6o", "--geofile="}, "Missing value for option '--geofile='.\n" },
		{ {"list", "missing.h6o", "--verbosity-level="}, "Missing value for option '--verbosity-level='.\n" },
		{ {"generic", "missing.h6o", "-d"}, "Missing value for option '-d'.\n" },
		{ {"tecplot", "missing.h6o", "--tecplotVersion=abc"},
		  "Cannot read 'abc' as a whole number in option '--tecplotVersion'.\n"
		  "Invalid argument to '--tecplotVersion' command line option.\n" },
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


// A misspelt option is refused, not ignored: named with the known option nearest to it, exit
// code 1, before the data file is read; nothing is written (each of these would otherwise
// convert the temperatures into out.h6b). The help is not printed then. "-x" and "-q": the
// first is the short form of "close-on-exit" here, the second is unknown.
TEST_F(VornOutputConverter, MisspeltOptionsAreRefusedBeforeAnythingIsTouched) {
	copyFixtures({"temperature.h6o", "wall.g6a"});
	const Texts files = entries();
	struct Case {
		Texts		args;
		std::string	err;
	};
	const Case cases[] = {
		{ {"--num-thread=4"}, "Unknown option '--num-thread=4'.\n" },
		{ {"--restart-realtime-dtt=2"}, "Unknown option '--restart-realtime-dtt=2'.\n" },
		{ {"-q"}, "Unknown option '-q'.\n" },
		{ {"--"}, "Unknown option '--': the options do not end there, every argument that begins with a dash is read "
		  "as an option (a file name that begins with a dash can be given as './-name').\n" },
		{ {"--timeslices=0,3600"}, "Unknown option '--timeslices=0,3600'; the nearest known option is '--timeslice'.\n" },
		{ {"--geo-file=wall.g6a"}, "Unknown option '--geo-file=wall.g6a'; the nearest known option is '--geofile'.\n" },
		{ {"--tecplot-version=2013"}, "Unknown option '--tecplot-version=2013'; the nearest known option is "
		  "'--tecplotVersion'.\n" },
		{ {"--overwrite"}, "Unknown option '--overwrite'; the nearest known option is '--overwrite-geofile'.\n" },
		{ {"-V"}, "Unknown option '-V'; the nearest known option is '-v'.\n" },
		{ {"--hepl"}, "Unknown option '--hepl'; the nearest known option is '--help'.\n" },
		{ {"--help", "-q"}, "Unknown option '-q'.\n" },
		{ {"-q", "--scale="}, "Unknown option '-q'.\n" },
		{ {"--num-thread=4", "--last", "-q"}, "Unknown option '--num-thread=4'.\nUnknown option '-q'.\n" },
	};
	for (const Case & c : cases) {
		Texts args = {"bin", "temperature.h6o", "-o=out.h6b"};
		args.insert(args.end(), c.args.begin(), c.args.end());
		SCOPED_TRACE(c.args.front());
		const test::ProcessResult r = runProgram(args);
		EXPECT_EQ(r.exitCode, 1);
		EXPECT_EQ(r.err, c.err);
		EXPECT_EQ(r.out, "");
		EXPECT_EQ(entries(), files);
	}
	// known short forms are taken as they are
	const test::ProcessResult r = runProgram({"bin", "temperature.h6o", "-o=out.h6b", "-x", "--skip-geofile"});
	EXPECT_EQ(r.exitCode, 0) << r.err;
	EXPECT_TRUE(std::filesystem::exists(m_tmp.file("out.h6b")));
}


// A further file is refused, naming it, before the data file is read: the first one alone would
// otherwise be converted (or listed). The second file of "diff" is given with -a, as its refusal
// says.
TEST_F(VornOutputConverter, AFurtherFileIsRefusedBeforeAnythingIsTouched) {
	copyFixtures({"temperature.h6o", "temperature.h6b", "wall.g6a"});
	const Texts files = entries();
	struct Case {
		Texts		args;
		std::string	err;
	};
	const Case cases[] = {
		{ {"ascii", "-o=x.h6o", "temperature.h6b", "temperature.h6o"},
		  "Unexpected argument 'temperature.h6o': the program takes one data file.\n" },
		{ {"list", "temperature.h6o", "temperature.h6b", "wall.g6a"},
		  "Unexpected arguments 'temperature.h6b', 'wall.g6a': the program takes one data file.\n" },
		{ {"diff", "temperature.h6o", "temperature.h6b", "-o=d.h6o"}, "Unexpected argument 'temperature.h6b': the "
		  "program takes one data file; the second file of 'diff' is given with -a=<file>.\n" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.args.front());
		const test::ProcessResult r = runProgram(c.args);
		EXPECT_EQ(r.exitCode, 1);
		EXPECT_EQ(r.err, c.err);
		EXPECT_EQ(r.out, "");
		EXPECT_EQ(entries(), files);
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
	// a zero byte behind "22." in line 17 (the value from column 47), which would end the number
	std::string zeroByte = text;
	zeroByte.insert(zeroByte.find("22.5 ") + 3, 1, '\0');
	m_tmp.writeFile("zerobyte.h6o", zeroByte);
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
		{ {"ascii", "zerobyte.h6o", "-o=out.h6o"},
		  {"Zero byte in file 'zerobyte.h6o', line 17, column 50: no text holds one", "zerobyte.h6o"} },
		{ {"ascii", "temperature.h6o", "-o=out.h6o", "--geofile=missing/wall.g6a"},
		  {"Error reading geo file 'missing/wall.g6a'."} },
		// "isopleth" reads and checks the file of -a as well, also without -o
		{ {"isopleth", "temperature.h6o", "-a=zerobyte.h6o"},
		  {"Zero byte in file 'zerobyte.h6o', line 17, column 50: no text holds one", "zerobyte.h6o"} },
		{ {"isopleth", "temperature.h6o", "-a=badvalue.h6o"}, {"Error reading data file 'badvalue.h6o'."} },
		{ {"isopleth", "temperature.h6o", "-a=missing.h6o"}, {"File 'missing.h6o' doesn't exist."} },
		{ {"isopleth", "temperature.h6o", "-a=badvalue.h6o", "-o=out.h6o"}, {"Error reading data file 'badvalue.h6o'."} },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(::testing::PrintToString(c.args));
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


// A zero byte in any line of a text file's header, its head among them (also inside the head's
// letters "H6OA"), is refused by every command, naming file, line and column, as one in a data
// row is: a name or keyword cut there would be taken for another ("Quantity : Ene"). Nothing is
// written.
TEST_F(VornOutputConverter, AZeroByteInTheHeaderIsRefusedByEveryCommand) {
	copyFixtures({"wall.g6a"});
	const std::string text = test::readFile(test::converterData("temperature.h6o"));
	const std::vector<std::string> lines = [&] {
		std::vector<std::string> all;
		for (std::size_t start = 0; start < text.size();) {
			const std::size_t end = text.find('\n', start);
			all.push_back(text.substr(start, end - start));
			start = end + 1;
		}
		return all;
	}();
	ASSERT_EQ(lines[13].rfind("INDICES", 0), 0u);
	const Texts commands[] = {
		{"list"}, {"bin", "-o=out.h6b"}, {"tecplot", "-o=out.dat"}, {"generic", "--csv", "-o=out.csv"},
		{"ascii", "-o=out.h6o"},
	};
	// every header line, from the head (in its letters and in its version) to INDICES; the
	// column in its value
	std::vector<std::pair<std::size_t, std::size_t> > places = { { 0, 1 }, { 0, 3 }, { 0, 12 } };
	for (std::size_t line = 1; line < 14; ++line)
		places.emplace_back(line, lines[line].find('=') + 4);
	for (const std::pair<std::size_t, std::size_t> & place : places) {
		const std::size_t line = place.first;
		const std::size_t column = place.second;
		std::size_t offset = 0;
		for (std::size_t l = 0; l < line; ++l)
			offset += lines[l].size() + 1;
		std::string damaged = text;
		damaged.insert(offset + column - 1, 1, '\0');
		m_tmp.writeFile("z.h6o", damaged);
		const Texts files = entries();
		const std::string expected = "Zero byte in file 'z.h6o', line " + std::to_string(line + 1) + ", column "
									 + std::to_string(column) + ": no text holds one, the file is damaged or is no "
									 "text file.";
		for (const Texts & command : commands) {
			SCOPED_TRACE(command.front() + ", line " + std::to_string(line + 1) + ", column " + std::to_string(column));
			Texts args = command;
			args.insert(args.begin() + 1, "z.h6o");
			const test::ProcessResult r = runProgram(args);
			EXPECT_EQ(r.exitCode, 1) << r.out;
			EXPECT_NE(r.err.find(expected), std::string::npos) << r.err;
			EXPECT_EQ(r.out.find("Quantity"), std::string::npos) << r.out;
			EXPECT_EQ(entries(), files);
		}
	}
}


// Inputs that are no output files are refused naming the file and the reason; a pipe is not
// opened (which would wait for a writer). A byte-order mark in front of a text file is skipped.
TEST_F(VornOutputConverter, InputsThatAreNoOutputFiles) {
	copyFixtures({"wall.g6a"});
	const std::string text = test::readFile(test::converterData("temperature.h6o"));
	ASSERT_EQ(::mkfifo(m_tmp.file("pipe.h6o").c_str(), 0600), 0);
	ASSERT_EQ(::mkfifo(m_tmp.file("pipe.g6a").c_str(), 0600), 0);
	ASSERT_TRUE(std::filesystem::create_directory(m_tmp.file("folder.h6o")));
	m_tmp.writeFile("bom.h6o", "\xEF\xBB\xBF" + text);
	m_tmp.writeFile("random.h6b", std::string("\x89\x12\x00\xff\x07 binary", 13));
	m_tmp.writeFile("notes.h6o", "Results of the wall\nsecond line\n");
	m_tmp.writeFile("empty.h6o", "");
	m_tmp.writeFile("temperature.h6o", text);

	const char * const HEADS = "(\"H6OARLZ!\" for text, \"H6OBRLZ!\" for binary output files).";
	const struct {
		Texts			args;
		std::string		inError;
	} cases[] = {
		{ {"list", "pipe.h6o"}, "Output file 'pipe.h6o' is not a regular file (a folder, a device or a pipe)." },
		{ {"ascii", "pipe.h6o"}, "Output file 'pipe.h6o' is not a regular file (a folder, a device or a pipe)." },
		{ {"list", "temperature.h6o", "-g=pipe.g6a"},
		  "Geometry file 'pipe.g6a' is not a regular file (a folder, a device or a pipe)." },
		{ {"list", "folder.h6o"}, "Output file 'folder.h6o' is a folder, not a file." },
		{ {"list", "random.h6b"}, std::string("The file begins with binary data, not with the head of an output file ") + HEADS },
		{ {"list", "notes.h6o"}, std::string("The file begins with the text 'Results of the wall', not with the head of an "
											 "output file ") + HEADS },
		{ {"list", "empty.h6o"}, "The file is empty." },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.args[1]);
		test::BackgroundProcess process(VORN_OUTPUT_CONVERTER, c.args, m_dir);
		// a refusal is immediate; the limit only keeps a hanging program from hanging the test
		const test::ProcessResult r = process.wait(20);
		EXPECT_FALSE(process.m_timedOut);
		EXPECT_EQ(r.exitCode, 1);
		EXPECT_NE(r.err.find(c.inError), std::string::npos) << r.err;
		EXPECT_NE(r.err.find(c.args[1] == "temperature.h6o" ? c.args[2].substr(3) : c.args[1]), std::string::npos) << r.err;
	}

	const test::ProcessResult r = runProgram({"list", "bom.h6o"});
	EXPECT_EQ(r.exitCode, 0) << r.err;
	// the listing of the data behind the mark
	const std::string listing = r.out.substr(r.out.find("Output type"));
	const std::string expected = runProgram({"list", "temperature.h6o"}).out;
	EXPECT_EQ(listing, expected.substr(expected.find("Output type")));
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


// "tecplot" writes a data file and its macro together or not at all. A surface macro needs two
// time points, so the last time point alone fails after the data are known; a folder named like
// the macro fails when the macro is written. Either ends with exit code 1 and the message stack,
// no data file or macro appears, and those of an earlier run stay byte for byte.
TEST_F(VornOutputConverter, TecplotMacroFailureWritesNothing) {
	copyFixtures({"profile.h6o", "profile.g6a"});
	m_tmp.writeFile("old.dat", "an existing data file");
	m_tmp.writeFile("old.mcr", "an existing macro");
	const Texts files = entries();
	const std::string tooSmall = "Time point vector or value vector is too small!\nError in TecPlot conversion.\n";
	for (const Texts & args : {Texts{"tecplot", "profile.h6o", "-s", "--last"},
							   Texts{"tecplot", "profile.h6o", "--surface", "--timeindex=1", "-o=old.dat"}})
	{
		SCOPED_TRACE(args.back());
		const test::ProcessResult r = runProgram(args);
		EXPECT_EQ(r.exitCode, 1) << r.out;
		EXPECT_EQ(r.err, tooSmall);
		EXPECT_EQ(entries(), files);
		EXPECT_EQ(test::readFile(m_tmp.file("old.dat")), "an existing data file");
		EXPECT_EQ(test::readFile(m_tmp.file("old.mcr")), "an existing macro");
	}

	// the general file's macro cannot replace a folder: the data file is not written
	ASSERT_TRUE(KOR::Path::makePath(KOR::Path(m_dir) / "profile.mcr"));
	const Texts withFolder = entries();
	const test::ProcessResult folder = runProgram({"tecplot", "profile.h6o"});
	EXPECT_EQ(folder.exitCode, 1) << folder.out;
	const std::string tail =
		"Error while writing stream.\nError writing 1D general macro.\nError in TecPlot conversion.\n";
	ASSERT_GE(folder.err.size(), tail.size()) << folder.err;
	EXPECT_EQ(folder.err.substr(folder.err.size() - tail.size()), tail);
	EXPECT_EQ(folder.err.compare(0, 18, "Cannot write file "), 0) << folder.err;
	EXPECT_EQ(entries(), withFolder);

	// with all time points both files are written, the macro loading the data file
	const test::ProcessResult written = runProgram({"tecplot", "profile.h6o", "-s", "-o=old.dat"});
	EXPECT_EQ(written.exitCode, 0) << written.err;
	EXPECT_EQ(entries(), withFolder);
	const std::string title = "TITLE=\"Hygrion 6 Field Output - Temperature [C]\"\n";
	EXPECT_EQ(test::readFile(m_tmp.file("old.dat")).compare(0, title.size(), title), 0);
	EXPECT_NE(test::readFile(m_tmp.file("old.mcr")).find("$!VarSet |LFDSFN1| = '\"old.dat\"'\n"), std::string::npos);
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


// What a conversion cannot do it refuses with exit code 1 and its message before it writes
// anything: output files cut inside a row (a run stopped while writing, a copy cut short), a
// row with too many values, a time outside the file, the difference of other quantities or
// units, a geometry that cannot be written. No output file appears or changes, and every input
// stays byte-identical. A time series has no geometry, and none is written for it.
TEST_F(VornOutputConverter, RefusesWhatItCannotConvertAndWritesNothing) {
	copyFixtures({"temperature.h6o", "temperature.h6b", "wall.g6a", "wall.g6b", "reference.h6o"});
	const std::string text = test::readFile(test::converterData("temperature.h6o"));
	const std::string binary = test::readFile(test::converterData("temperature.h6b"));
	const std::string reference = test::readFile(test::converterData("reference.h6o"));
	// the last row "9 h": 56-byte records, text "9 ... 29.5 \t\n"
	m_tmp.writeFile("cutvalues.h6b", binary.substr(0, binary.size() - 30));
	m_tmp.writeFile("cuttime.h6b", binary.substr(0, binary.size() - 50));
	m_tmp.writeFile("cutvalues.h6o", text.substr(0, text.size() - 20));
	m_tmp.writeFile("cutlineend.h6o", text.substr(0, text.size() - 1));
	std::string tooMany = text;
	const std::string row1 = "25.5           \t\n";
	tooMany.replace(tooMany.find(row1), row1.size(), "25.5           \t26\t27\t\n");
	m_tmp.writeFile("toomany.h6o", tooMany);
	std::string humidity = reference;
	humidity.replace(humidity.find("QUANTITY_KW   = Temperature"), 27, "QUANTITY_KW   = RelativeHumidity");
	humidity.replace(humidity.find("VALUE_UNIT    = C"), 17, "VALUE_UNIT    = %");
	m_tmp.writeFile("humidity.h6o", humidity);
	std::string kelvin = reference;
	kelvin.replace(kelvin.find("VALUE_UNIT    = C"), 17, "VALUE_UNIT    = K");
	m_tmp.writeFile("kelvin.h6o", kelvin);
	const std::string geometry = test::readFile(test::converterData("wall.g6a"));
	m_tmp.writeFile("nosides.g6a", geometry.substr(0, geometry.find("\nTABLE  SIDES_GEOMETRY") + 1));
	m_tmp.writeFile("old.h6o", "an existing output file");

	const std::string cut = " ends inside a row at time ";
	const std::string reading = "Error reading ResFile file '";
	struct Case {
		Texts		args;
		std::string	err;
	};
	const Case cases[] = {
		{ {"list", "cutvalues.h6b"},
		  "Output file 'cutvalues.h6b'" + cut + "9 h.\n" + reading + "cutvalues.h6b'\nError reading data file.\n" },
		{ {"ascii", "cutvalues.h6b", "--skip-geofile"},
		  "Output file 'cutvalues.h6b'" + cut + "9 h.\n" + reading + "cutvalues.h6b'\nError reading data file.\n" },
		{ {"bin", "cuttime.h6b", "-o=old.h6o"},
		  "Output file 'cuttime.h6b'" + cut + "> 8 h.\n" + reading + "cuttime.h6b'\nError reading data file.\n" },
		{ {"bin", "cutvalues.h6o", "--skip-geofile"},
		  "Output file 'cutvalues.h6o'" + cut + "9 h.\n" + reading + "cutvalues.h6o'\nError reading data file.\n" },
		{ {"generic", "cutlineend.h6o", "--csv"},
		  "Output file 'cutlineend.h6o'" + cut + "9 h.\n" + reading + "cutlineend.h6o'\nError reading data file.\n" },
		{ {"tecplot", "cutvalues.h6o"},
		  "Output file 'cutvalues.h6o'" + cut + "9 h.\n" + reading + "cutvalues.h6o'\nError reading data file.\n" },
		{ {"diff", "temperature.h6o", "-a=cutvalues.h6o", "-o=old.h6o"},
		  "Output file 'cutvalues.h6o'" + cut + "9 h.\n" + reading + "cutvalues.h6o'\nError reading data file.\n" },
		{ {"ascii", "toomany.h6o", "-o=old.h6o", "--skip-geofile"},
		  "Too many values for time index 1 in output file, got 8, expected 6.\n"
		  "Error accessing data for time index #1.\nError reading data file 'toomany.h6o'.\n" },
		// the range of the file, whatever the time asks for
		{ {"ascii", "temperature.h6o", "-o=old.h6o", "--skip-geofile", "--time=-5"},
		  "Interpolation time point -5 (argument to --time) out of time point range [0,9] in ResFile.\n" },
		{ {"bin", "temperature.h6o", "--skip-geofile", "--time=1e9"},
		  "Interpolation time point 1e+09 (argument to --time) out of time point range [0,9] in ResFile.\n" },
		{ {"generic", "temperature.h6b", "--csv", "--time=9.5"},
		  "Interpolation time point 9.5 (argument to --time) out of time point range [0,9] in ResFile.\n" },
		{ {"diff", "reference.h6o", "-a=humidity.h6o", "-o=old.h6o"},
		  "Cannot compute the difference of 'reference.h6o' (quantity 'Temperature') and 'humidity.h6o' "
		  "(quantity 'RelativeHumidity'): the quantities differ.\n" },
		{ {"diff", "reference.h6o", "-a=kelvin.h6o", "-o=diff.h6o"},
		  "Cannot compute the difference of 'reference.h6o' (unit 'C') and 'kelvin.h6o' (unit 'K'): the value "
		  "units differ.\n" },
		// the binary form needs the side table, which the geometry read lacks
		{ {"bin", "temperature.h6o", "--geofile=nosides.g6a", "-o=new.h6b"},
		  "Missing side geometry data.\nError writing geometry file.\n" },
	};
	const Texts files = entries();
	std::vector<std::string> contents;
	for (const std::string & f : files)
		contents.push_back(test::readFile(m_tmp.file(f)));
	const auto unchanged = [&]() {
		ASSERT_EQ(entries(), files);
		for (std::size_t f = 0; f < files.size(); ++f)
			EXPECT_EQ(test::readFile(m_tmp.file(files[f])), contents[f]) << files[f];
	};
	for (const Case & c : cases) {
		std::string trace;
		for (const std::string & a : c.args)
			trace += a + " ";
		SCOPED_TRACE(trace);
		const test::ProcessResult r = runProgram(c.args);
		EXPECT_EQ(r.exitCode, 1) << r.out;
		EXPECT_EQ(r.err, c.err);
		unchanged();
	}

	// the geometry file cannot be written (a folder has its name): neither file is written,
	// the output file named stays as it was
	m_tmp.writeFile("wall_geometry.g6b", test::readFile(test::converterData("wall.g6b")));
	ASSERT_TRUE(KOR::Path::makePath(KOR::Path(m_dir) / "wall_geometry.g6a"));
	const Texts withFolder = entries();
	const test::ProcessResult folder = runProgram({"ascii", "temperature.h6b", "-o=old.h6o",
												   "--geofile=wall_geometry.g6b", "--overwrite-geofile"});
	EXPECT_EQ(folder.exitCode, 1);
	const std::string tail = "Error writing geometry file.\n";
	ASSERT_GE(folder.err.size(), tail.size()) << folder.err;
	EXPECT_EQ(folder.err.substr(folder.err.size() - tail.size()), tail);
	EXPECT_NE(folder.err.find("wall_geometry.g6a"), std::string::npos) << folder.err;
	EXPECT_EQ(entries(), withFolder);
	EXPECT_EQ(test::readFile(m_tmp.file("old.h6o")), "an existing output file");
	EXPECT_EQ(test::readFile(m_tmp.file("temperature.h6b")), binary);

	// a time series converts without geometry: only the output file appears
	const test::ProcessResult series = runProgram({"bin", "reference.h6o"});
	EXPECT_EQ(series.exitCode, 0) << series.err;
	EXPECT_EQ(series.err, "");
	Texts expected = withFolder;
	expected.push_back("reference.h6b");
	std::sort(expected.begin(), expected.end());
	EXPECT_EQ(entries(), expected);
	EXPECT_EQ(test::readFile(m_tmp.file("reference.h6o")), reference);
}
