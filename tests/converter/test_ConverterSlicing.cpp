// Time and direction selection (ConverterSlicing) on the fixtures: what is kept, what is
// logged, and the values of an interpolated data set against the linear law of the fixture.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <RESFILE_GeoFile.h>

#include "ConverterSlicing.h"
#include "ConverterTestUtils.h"

namespace {

// Runs small converter calls against the copied fixtures and against result files built on the
// spot, then compares the remaining data sets, the log and the error texts with values worked out
// by hand. Slicer is the converter under test: options are parsed first, the files read next and
// the selection applied last, each step relying on the one before. The fixture class supplies the
// input files, a way to stop after parsing, and the part of the log that belongs to the selection.
// Tests that run several cases use a new Slicer for each, so no selection carries over from one
// case to the next.
typedef std::vector<std::string> Texts;
typedef std::vector<double> Doubles;

/*! A ConverterSlicing that reads and selects, nothing more. */
class Slicer : public ConverterSlicing {
public:
	// The order is fixed: readFiles() loads the data that transform() cuts down, and transform()
	// works by the options stored by parseOptions(). No output is written, so tests inspect the
	// object itself afterwards.
	void run(const ConverterArgParser & parser) override {
		parseOptions(parser);
		readFiles();
		transform();
	}

	/*! Time points in hours after the selection. */
	Doubles hours() const {
		// Data set times are held in seconds whatever unit the file displays, hence the division:
		// 8100 s gives 2.25.
		Doubles h;
		for (unsigned int i = 0; i < dataSetCount(); ++i)
			h.push_back(dataSetTime(i) / 3600);
		return h;
	}
};

class ConverterSlicingTest : public test::ConverterTest {
protected:
	void SetUp() override {
		copyFixtures({"temperature.h6o", "wall.g6a", "reference.h6o"});
	}

	/*! Parses the options after "ascii data.h6o" (the file is not read). */
	void parseOnly(Slicer & s, const Texts & options) {
		// The parser lives only for this call, so callers can check only what parseOptions() has
		// stored in the Slicer.
		ConverterArgParser parser;
		std::vector<const char *> argv = {"VornOutputConverter", "ascii", "data.h6o"};
		// The loop variable must be a reference: argv keeps the c_str() pointers, and those of a
		// per-iteration copy would dangle by the time parse() reads them.
		for (const std::string & a : options)
			argv.push_back(a.c_str());
		parser.parse(static_cast<int>(argv.size()), argv.data());
		s.parseOptions(parser);
	}

	/*! The log of the time selection (behind the reading lines). */
	std::string selectionLog() const {
		// Cuts at the first "Keeping data sets", so the result also holds the deletion lines after
		// it. Without that text the result is empty, which the error tests use to show that no
		// selection was logged; the npos check is needed because substr(npos) would throw.
		const std::string text = log();
		const std::size_t pos = text.find("Keeping data sets");
		return pos == std::string::npos ? std::string() : text.substr(pos);
	}
};

} // namespace


TEST_F(ConverterSlicingTest, Options) {
	struct Case {
		Texts		options;
		unsigned int	selection;
		std::string	direction;
		int			index;
		std::string	plane;
		bool		useSlice;
	};
	// An index of -1 together with an empty direction means that no direction was given. In
	// "--plane=xz" the last letter wins as it does for directions, so the plane is "z".
	const Case cases[] = {
		{ {}, ConverterSlicing::TS_NONE, "", -1, "", false },
		{ {"--timeslice=1,2"}, ConverterSlicing::TS_TIMESLICE, "", -1, "", false },
		{ {"--timeindex=3"}, ConverterSlicing::TS_TIMEINDEX, "", -1, "", false },
		{ {"--time=2.5"}, ConverterSlicing::TS_TIME, "", -1, "", false },
		{ {"-l"}, ConverterSlicing::TS_LAST, "", -1, "", false },
		{ {"--direction=x1"}, ConverterSlicing::TS_NONE, "x", 1, "", false },
		// the last of x, y, z found wins; the letter may stand anywhere
		{ {"-d=xy2"}, ConverterSlicing::TS_NONE, "y", 2, "", false },
		{ {"--direction=12z"}, ConverterSlicing::TS_NONE, "z", 12, "", false },
		{ {"--plane=xz", "--slice=0.4"}, ConverterSlicing::TS_NONE, "", -1, "z", true },
		{ {"-p=y", "--slice=-1e-2"}, ConverterSlicing::TS_NONE, "", -1, "y", true },
		// "slice" without "plane" is not used
		{ {"--slice=0.4"}, ConverterSlicing::TS_NONE, "", -1, "", false },
	};
	for (const Case & c : cases) {
		// The case without options has no first element, so it needs a name of its own; options[0]
		// on an empty vector is undefined.
		SCOPED_TRACE(c.options.empty() ? std::string("none") : c.options[0]);
		Slicer s;
		parseOnly(s, c.options);
		EXPECT_EQ(s.m_timeSelection, c.selection);
		EXPECT_EQ(s.m_direction, c.direction);
		EXPECT_EQ(s.m_directionIndex, c.index);
		EXPECT_EQ(s.m_plane, c.plane);
		EXPECT_EQ(s.m_useSlice, c.useSlice);
	}
	Slicer s;
	// After parsing, the time is still the number as typed, 2.5, since no file has been read to
	// give its unit. TimesInTheFileTimeUnit shows the same field in seconds after a full run. The
	// values are exact in binary, so plain equality holds.
	parseOnly(s, {"--time=2.5", "--plane=x", "--slice=0.25"});
	EXPECT_EQ(s.m_timePoint, 2.5);
	EXPECT_EQ(s.m_timeArgument, "2.5");
	EXPECT_EQ(s.m_sliceValue, 0.25);

	struct Error {
		Texts	options;
		Texts	stack;
	};
	// Texts are listed from the innermost cause outwards: first what could not be read, then the
	// option it belongs to. Only errors detectable without a file appear here; a bad entry in a
	// "--timeslice" or "--timeindex" list surfaces later, in findTimeParts(), and is covered by
	// TimeSelection.
	const Error errors[] = {
		{ {"--timeslice=1", "--timeindex=2"}, {"Please use only one time selection option."} },
		{ {"--timeindex=1", "--time=2"}, {"Please use only one time selection option."} },
		{ {"--time=2", "--last"}, {"Please use only one time selection option."} },
		{ {"--time=x2"}, {"Cannot read 'x2' as a number in option '--time'.", "Invalid argument to '--time' command line option."} },
		{ {"--time=3,65e2"}, {"Cannot read '3,65e2' as a number in option '--time'.",
							  "Invalid argument to '--time' command line option."} },
		{ {"--time=36abc"}, {"Cannot read '36abc' as a number in option '--time'.",
							 "Invalid argument to '--time' command line option."} },
		{ {"--direction=x"}, {"No direction index available."} },
		{ {"--direction=x1a"}, {"Use only x, y or z as direction with an index number (e.g. 'x1')."} },
		{ {"--direction=12"}, {"Use only x, y or z as direction with an index number (e.g. 'x1')."} },
		{ {"--direction=x99999999999"},
		  {"Cannot read '99999999999' as a whole number in the index of option '--direction': it lies outside the range "
		   "-2147483648 to 2147483647.", "Invalid argument to '--direction' command line option."} },
		{ {"--plane=q", "--slice=1"}, {"No plane available (use x,y or z)."} },
		{ {"--plane=x"}, {"No slice available for the plane."} },
		{ {"--plane=x", "--slice=a"},
		  {"Cannot read 'a' as a number in option '--slice'.", "Invalid argument to '--slice' command line option."} },
	};
	for (const Error & e : errors) {
		SCOPED_TRACE(e.options[0]);
		Slicer slicer;
		EXPECT_EQ(test::stackTexts([&] { parseOnly(slicer, e.options); }), e.stack);
	}
}


// The fixture holds the data sets 0 to 9 at 0 to 9 h.
TEST_F(ConverterSlicingTest, TimeSelection) {
	struct Case {
		std::string	option;
		std::string	log;
		Doubles		hours;
	};
	// The log describes the range kept before interpolation, the hours what is left after it.
	// "--time=2.25" therefore logs data sets 2..3 but ends with one at 2.25 h, and "--time=3" logs
	// 3..4 but ends with one at 3 h. A time slice widens outwards to existing time points: 1.5
	// goes down to 1 and 3.5 up to 4, which keeps 1..4.
	const Case cases[] = {
		{ "--timeindex=2,3", "Keeping data sets 2..3, [ 2.000 h, 3.000 h]\nDeleting data sets 0..1\n"
							 "Deleting data sets 4..9\n", {2, 3} },
		{ "--last", "Keeping data sets 9..9, [ 9.000 h, 9.000 h]\nDeleting data sets 0..8\n", {9} },
		{ "--timeindex=0", "Keeping data sets 0..0, [     0 ms,     0 ms]\nDeleting data sets 1..9\n", {0} },
		{ "--timeindex=0,9", "Keeping data sets 0..9, [     0 ms, 9.000 h]\n", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9} },
		{ "--timeslice=1.5,3.5", "Keeping data sets 1..4, [ 1.000 h, 4.000 h]\nDeleting data sets 0..0\n"
								 "Deleting data sets 5..9\n", {1, 2, 3, 4} },
		{ "--timeslice=1,3", "Keeping data sets 1..3, [ 1.000 h, 3.000 h]\nDeleting data sets 0..0\n"
							 "Deleting data sets 4..9\n", {1, 2, 3} },
		// one time: the data sets around it, or the one at it
		{ "--timeslice=2.5", "Keeping data sets 2..3, [ 2.000 h, 3.000 h]\nDeleting data sets 0..1\n"
							 "Deleting data sets 4..9\n", {2, 3} },
		{ "--timeslice=4", "Keeping data sets 4..4, [ 4.000 h, 4.000 h]\nDeleting data sets 0..3\n"
						   "Deleting data sets 5..9\n", {4} },
		// times before the first and after the last time point
		{ "--timeslice=-5,2", "Keeping data sets 0..2, [     0 ms, 2.000 h]\nDeleting data sets 3..9\n", {0, 1, 2} },
		{ "--timeslice=7.5,100", "Keeping data sets 7..9, [ 7.000 h, 9.000 h]\nDeleting data sets 0..6\n", {7, 8, 9} },
		// "time": at a time point of the last data set that single data set stays
		{ "--time=9", "Keeping data sets 9..9, [ 9.000 h, 9.000 h]\nDeleting data sets 0..8\n", {9} },
		{ "--time=3", "Keeping data sets 3..4, [ 3.000 h, 4.000 h]\nDeleting data sets 0..2\n"
					  "Deleting data sets 5..9\n", {3} },
		{ "--time=2.25", "Keeping data sets 2..3, [ 2.000 h, 3.000 h]\nDeleting data sets 0..1\n"
						 "Deleting data sets 4..9\n", {2.25} },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.option);
		// The recorder belongs to the fixture and outlives each case. Without clearing it,
		// selectionLog() would find the first "Keeping data sets" of an earlier case.
		m_messages.m_entries.clear();
		Slicer s;
		run(s, {"ascii", "temperature.h6o", c.option});
		EXPECT_EQ(selectionLog(), c.log);
		EXPECT_EQ(s.hours(), c.hours);
		// every data set holds the values of its time: 20 + e + 0.5 t
		Doubles row;
		for (unsigned int i = 0; i < s.dataSetCount(); ++i) {
			s.readDataSet(i, row);
			// Fatal on purpose: the loop below indexes six values, so a shorter row must end the
			// test here.
			ASSERT_EQ(row.size(), 6u);
			// The fixture is linear in time, so interpolated data sets obey the same formula as
			// stored ones. For element 5 at 2.25 h, a quarter of the way from 26 to 26.5 is
			// 26.125, which equals 20 + 5 + 0.5 * 2.25.
			for (unsigned int e = 0; e < 6; ++e)
				EXPECT_DOUBLE_EQ(row[e], test::wallValue(e, c.hours[i])) << "element " << e;
		}
	}

	struct Error {
		std::string	option;
		std::string	error;
		std::string	where;
	};
	// The start index is checked before the end index, so "12,14" reports only the start. Time
	// slices are turned into indices first and then meet the same order check: 5 h and 3 h become
	// indices 5 and 3, and the message speaks of indices although times were given.
	const Error errors[] = {
		{ "--timeindex=10", "Time index 10 (start) is out of range.", "[ConverterSlicing::findTimeParts]" },
		{ "--timeindex=12,14", "Time index 12 (start) is out of range.", "[ConverterSlicing::findTimeParts]" },
		{ "--timeindex=2,12", "Time index 12 (end) is out of range.", "[ConverterSlicing::findTimeParts]" },
		{ "--timeindex=5,3", "Time index 3 (end) is before time index 5 (start).", "[ConverterSlicing::findTimeParts]" },
		{ "--timeindex=5,4", "Time index 4 (end) is before time index 5 (start).", "[ConverterSlicing::findTimeParts]" },
		{ "--timeslice=5,3", "Time index 3 (end) is before time index 5 (start).", "[ConverterSlicing::findTimeParts]" },
		{ "--timeslice=a,3", "Cannot read 'a' as a number in option '--timeslice'.", "[ConverterSlicing::findTimeParts]" },
		// indices are whole numbers, times are read whole
		{ "--timeindex=2.7", "Cannot read '2.7' as a whole number in option '--timeindex': whole numbers are written in "
		  "digits only.", "[ConverterSlicing::findTimeParts]" },
		{ "--timeindex=0x1", "Cannot read '0x1' as a whole number in option '--timeindex'.",
		  "[ConverterSlicing::findTimeParts]" },
		{ "--timeindex=1,36 5", "Cannot read '36 5' as a whole number in option '--timeindex'.",
		  "[ConverterSlicing::findTimeParts]" },
		{ "--timeslice=2,1e400", "Cannot read '1e400' as a number in option '--timeslice': it lies beyond the range of "
		  "double values.", "[ConverterSlicing::findTimeParts]" },
		{ "--time=12", "Interpolation time point 12 (argument to --time) out of time point range [0,9] in ResFile.",
		  "[ConverterSlicing::timeFunctions]" },
		{ "--time=-1", "Interpolation time point -1 (argument to --time) out of time point range [0,9] in ResFile.",
		  "[ConverterSlicing::timeFunctions]" },
		{ "--direction=x3", "Direction or direction index not available.", "[ConverterSlicing::transform]" },
		{ "--direction=z0", "Direction or direction index not available.", "[ConverterSlicing::transform]" },
	};
	for (const Error & e : errors) {
		SCOPED_TRACE(e.option);
		m_messages.m_entries.clear();
		std::string where;
		// Both the message and the function named by the exception are compared, so an error
		// raised at the wrong stage fails even if its text is right.
		EXPECT_EQ(test::exceptionText([&] { run<Slicer>({"ascii", "temperature.h6o", e.option}); }, &where), e.error);
		EXPECT_EQ(where, e.where);
		// index and time errors come before anything is logged of the selection
		if (e.where == "[ConverterSlicing::findTimeParts]" || std::string(e.option).compare(0, 7, "--time=") == 0) {
			// The prefix "--time=" includes the equals sign, so it does not match "--timeindex="
			// or "--timeslice=", which are selected by the function name instead. The two
			// direction cases are left out of this check.
			EXPECT_EQ(selectionLog(), "");
		}
	}
	// a file without data sets
	const std::string text = test::readFile(test::converterData("temperature.h6o"));
	// Keeps the fixture's text up to and including its first blank line, which leaves a header
	// without any data set.
	m_tmp.writeFile("empty.h6o", text.substr(0, text.find("\n\n") + 2));
	EXPECT_EQ(test::exceptionText([&] { run<Slicer>({"ascii", "empty.h6o", "--last"}); }),
			  "ResFile container does not contain any values.");
}


// Times of "timeslice" and "time" are in the file's time unit.
TEST_F(ConverterSlicingTest, TimesInTheFileTimeUnit) {
	RESFILE::ResFile rf;
	test::fieldHeader(rf, KOR::Path("minutes.h6o"), false);
	rf.m_timeUnit = "min";
	// Times are passed in seconds even though the file's unit is minutes, so these are the points
	// 0, 1, 2 and 3 min.
	rf.setData({0, 60, 120, 180}, {{1, 10}, {2, 20}, {3, 30}, {4, 40}});
	rf.m_type = RESFILE::ResFile::REFERENCE;
	rf.write(nullptr);

	Slicer s;
	run(s, {"ascii", "minutes.h6o", "--timeslice=1,2"});
	// The first 45 characters reach into the unit of the upper bound, enough to show that 1 and 2
	// were taken as minutes; the deletion lines are not compared.
	EXPECT_EQ(selectionLog().substr(0, 45), "Keeping data sets 1..2, [ 1.000 min, 2.000 mi");
	m_messages.m_entries.clear();

	// the interpolated data set at 1.5 min: every value halfway (a REFERENCE output holds two)
	Slicer t;
	run(t, {"ascii", "minutes.h6o", "--time=1.5"});
	ASSERT_EQ(t.dataSetCount(), 1u);
	EXPECT_EQ(t.dataSetTime(0), 90.0);
	// The typed 1.5 has been converted to seconds by the run.
	EXPECT_EQ(t.m_timePoint, 90.0);
	Doubles row;
	t.readDataSet(0, row);
	EXPECT_EQ(row, (Doubles{2.5, 25}));
}


TEST_F(ConverterSlicingTest, NearestDataSet) {
	Slicer s;
	run(s, {"ascii", "temperature.h6o"});
	struct Case {
		double		t;
		bool		lower;
		unsigned int	index;
	};
	// Times are in hours here, the unit of the fixture: 8.99 with the upper search gives index 9.
	// The flag picks the neighbour below or above, so 0.5 gives 0 or 1, while a time point hit
	// exactly gives its own index both ways. Times outside the range end at the first or last data
	// set.
	const Case cases[] = {
		{ -1, true, 0 }, { -1, false, 0 }, { 0, false, 0 }, { 0.5, true, 0 }, { 0.5, false, 1 },
		{ 4, true, 4 }, { 4, false, 4 }, { 8.99, false, 9 }, { 9, true, 9 }, { 20, true, 9 },
	};
	for (const Case & c : cases)
		EXPECT_EQ(s.findNearestTime(c.t, c.lower), c.index) << c.t << (c.lower ? " lower" : " upper");

	// one data set: always that one
	Slicer one;
	// Only the data set at 9 h is left and it now has index 0, so a time before it and one after
	// it must both give 0.
	run(one, {"ascii", "temperature.h6o", "--last"});
	EXPECT_EQ(one.findNearestTime(-3, true), 0u);
	EXPECT_EQ(one.findNearestTime(30, false), 0u);
}


// The direction must lie within the index range of the data's format.
TEST_F(ConverterSlicingTest, DirectionCheck) {
	// a row of the wall (elements 0 to 2, columns 0 to 2): 3D data
	RESFILE::ResFile rf;
	test::fieldHeader(rf, KOR::Path("row.h6o"), false);
	rf.m_geoFileName = "wall.g6a";
	rf.m_nums = {0, 1, 2};
	rf.setData({0, 3600}, {{1, 2, 3}, {4, 5, 6}});
	rf.write(nullptr);

	struct Case {
		std::string	file;
		std::string	direction;
		bool		valid;
	};
	// The bounds follow the grid indices: the row spans x 0 to 2 and has no y choice, not even y0.
	// The temperature field has six elements, x 0 to 2 by y 0 to 1, so y2 and z0 fail. Reference
	// data offer no direction at all.
	const Case cases[] = {
		{ "row.h6o", "x0", true }, { "row.h6o", "x2", true }, { "row.h6o", "x3", false }, { "row.h6o", "y0", false },
		{ "temperature.h6o", "x2", true }, { "temperature.h6o", "y1", true }, { "temperature.h6o", "y2", false },
		{ "temperature.h6o", "z0", false },
		{ "reference.h6o", "x0", false },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.file + " " + c.direction);
		Slicer s;
		ConverterArgParser parser;
		// The option needs a named string, because argv stores only a pointer into it and a
		// temporary would be gone before parse().
		const std::string option = "--direction=" + c.direction;
		const char * argv[] = {"VornOutputConverter", "ascii", c.file.c_str(), option.c_str()};
		parser.parse(4, argv);
		s.parseOptions(parser);
		// The steps are called one by one instead of through run(), so that checkDirectionIndex()
		// can be asked after reading and before transform(). It only returns the verdict;
		// transform() turns a negative one into the exception.
		s.readFiles();
		EXPECT_EQ(s.checkDirectionIndex(), c.valid);
		if (c.valid) {
			EXPECT_NO_THROW(s.transform());
		}
		else {
			EXPECT_EQ(test::exceptionText([&] { s.transform(); }), "Direction or direction index not available.");
		}
	}
	Slicer rowSlicer;
	run(rowSlicer, {"ascii", "row.h6o"});
	// Confirms that the three-element row is really read as 3D data, without which the row cases
	// above would not cover that format.
	EXPECT_EQ(rowSlicer.m_resFile.m_dataFormat, RESFILE::ResFile::DF_3D);
}


// Interpolation blends every value of 2D, 3D and 4D data; 3D field data (5D format) keep both
// data sets.
TEST_F(ConverterSlicingTest, InterpolationByDataFormat) {
	// reference values 2 t and 100 - t: at 1.5 h 3 and 98.5
	Slicer ref;
	run(ref, {"ascii", "reference.h6o", "--time=1.5"});
	Doubles row;
	ASSERT_EQ(ref.dataSetCount(), 1u);
	ref.readDataSet(0, row);
	EXPECT_EQ(row, (Doubles{3, 98.5}));

	// a 2 x 2 x 2 block: every index direction varies
	RESFILE::GeoFile geo;
	geo.m_materials.resize(1);
	geo.m_materials[0].ID = 1;
	geo.m_materials[0].name = "Brick";
	geo.m_grid.xWidths = {1, 1};
	geo.m_grid.yWidths = {1, 1};
	geo.m_grid.zWidths = {1, 1};
	for (unsigned int e = 0; e < 8; ++e) {
		RESFILE::GeoFile::Element el;
		el.n = e;
		// The element number counts i fastest, then j, then k: element 5 gets i = 1, j = 0, k = 1.
		el.i = e % 2;
		el.j = (e / 2) % 2;
		el.k = e / 4;
		geo.m_elements.push_back(el);
	}
	RESFILE::GeoFile::Side side;
	geo.m_sides.push_back(side);
	geo.m_isBinary = true;
	geo.m_filename = KOR::Path("block.g6b");
	geo.write(nullptr);
	RESFILE::ResFile rf;
	test::fieldHeader(rf, KOR::Path("block.h6b"), true);
	rf.m_geoFileName = "block.g6b";
	// All eight elements are output, so i, j and k each take two values, which makes the data 5D.
	rf.m_nums = {0, 1, 2, 3, 4, 5, 6, 7};
	rf.setData({0, 3600, 7200}, {Doubles(8, 1), Doubles(8, 2), Doubles(8, 3)});
	rf.write(nullptr);

	Slicer block;
	run(block, {"ascii", "block.h6b", "--time=0.5"});
	EXPECT_EQ(block.m_resFile.m_dataFormat, RESFILE::ResFile::DF_5D);
	// 0.5 h lies between the first two data sets. Both stay at their own times and nothing is
	// created at 0.5 h; only the one at 2 h is dropped.
	EXPECT_EQ(block.hours(), (Doubles{0, 1}));
	block.readDataSet(1, row);
	// The second data set still holds its stored 2; a blend at 0.5 h would have given 1.5.
	EXPECT_EQ(row, Doubles(8, 2));
}
