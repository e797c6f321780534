// Command "tecplot" (ConverterTecPlot): data files, layouts and macros compared byte for byte with
// texts worked out by hand from the file layouts; node values checked against hand calculations.
// Input files are built by the tests (geometry and output files in text form).

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <locale>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <RESFILE_GeoFile.h>
#include <RESFILE_ResFile.h>

#include "ConverterTecPlot.h"
#include "ConverterTestUtils.h"
#include "TestProcess.h"

namespace {

typedef std::vector<std::string> Texts;
typedef std::vector<double> Doubles;

/*! A grid cell holding an element: grid indices and material (0 or 1). */
struct Cell {
	unsigned int i, j, k, material;
};

/*! A side: grid indices and orientation (0 normal to x, 1 normal to y). */
struct Face {
	unsigned int i, j, k, orientation;
};

/*! Grid line coordinates from the widths. */
Doubles gridLines(const Doubles & widths) {
	Doubles lines(1, 0.0);
	for (double w : widths)
		lines.push_back(lines.back() + w);
	return lines;
}

/*! Writes a geometry file in text form: two materials, element n the cell n (centres from the
	widths), side n the face n (on its grid line, centred in the other directions).
*/
void writeGeometry(const std::string & file, const Doubles & xw, const Doubles & yw, const Doubles & zw,
				   const std::vector<Cell> & cells, const std::vector<Face> & faces = {})
{
	RESFILE::GeoFile geo;
	geo.m_materials.resize(2);
	geo.m_materials[0].ID = 1;
	geo.m_materials[0].name = "Brick";
	geo.m_materials[1].ID = 7;
	geo.m_materials[1].name = "Insulation";
	geo.m_grid.xWidths = xw;
	geo.m_grid.yWidths = yw;
	geo.m_grid.zWidths = zw;
	geo.m_grid.updateConstructionType();
	const Doubles X = gridLines(xw), Y = gridLines(yw), Z = gridLines(zw);
	for (std::size_t n = 0; n < cells.size(); ++n) {
		RESFILE::GeoFile::Element e;
		e.n = static_cast<unsigned int>(n);
		e.i = cells[n].i;
		e.j = cells[n].j;
		e.k = cells[n].k;
		e.materialIndex = cells[n].material;
		e.x = X[e.i] + 0.5 * xw[e.i];
		e.y = Y[e.j] + 0.5 * yw[e.j];
		e.z = Z[e.k] + 0.5 * zw[e.k];
		geo.m_elements.push_back(e);
	}
	for (std::size_t n = 0; n < faces.size(); ++n) {
		RESFILE::GeoFile::Side s;
		s.n = static_cast<unsigned int>(n);
		s.i = faces[n].i;
		s.j = faces[n].j;
		s.k = faces[n].k;
		s.orientation = faces[n].orientation;
		s.x = s.orientation == 0 ? X[s.i] : X[s.i] + 0.5 * xw[s.i];
		s.y = s.orientation == 1 ? Y[s.j] : Y[s.j] + 0.5 * yw[s.j];
		s.z = Z[s.k] + 0.5 * zw[s.k];
		geo.m_sides.push_back(s);
	}
	geo.m_isBinary = false;
	geo.m_filename = KOR::Path(file);
	geo.write(nullptr);
}

/*! What an output file holds. */
struct Output {
	RESFILE::ResFile::type_t	type = RESFILE::ResFile::FIELD;
	std::string					quantity = "Temperature";
	std::string					valueUnit = "C";
	std::string					timeUnit = "h";
	std::vector<unsigned int>	nums;
	Doubles						times;	///< in s
	std::vector<Doubles>		rows;
};

/*! Writes the output file in text form (values with 17 digits), geometry "geometry.g6a". */
void writeOutput(const std::string & file, const Output & o) {
	RESFILE::ResFile rf;
	rf.m_filename = KOR::Path(file);
	rf.m_isBinary = false;
	rf.m_type = o.type;
	rf.m_projectFileName = "wall.h6p";
	rf.m_geoFileName = KOR::Path("geometry.g6a");
	rf.m_quantity = o.quantity;
	rf.m_quantityKeyword = "Quantity";
	rf.m_spaceType = RESFILE::ResFile::SPACE_SINGLE;
	rf.m_timeType = RESFILE::ResFile::TIME_NONE;
	rf.m_valueUnit = o.valueUnit;
	rf.m_timeUnit = o.timeUnit;
	rf.m_startYear = 2020;
	rf.m_nums = o.nums;
	rf.m_precision = 17;
	rf.writeHeader();
	for (std::size_t t = 0; t < o.times.size(); ++t)
		rf.appendData(o.times[t], o.rows[t].data());
	rf.close();
}

/*! The lines, each followed by a line end. */
std::string lines(const Texts & texts) {
	std::string s;
	for (const std::string & t : texts)
		s += t + "\n";
	return s;
}

/*! The text left-aligned in a field of 'width'. */
std::string pad(const std::string & text, std::size_t width) {
	return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

/*! The lines of the file. */
Texts fileLines(const std::string & fileName) {
	std::istringstream in(test::readFile(fileName));
	Texts result;
	for (std::string l; std::getline(in, l);)
		result.push_back(l);
	return result;
}

/*! The plot head of the 1D macros, from the layout of the macro files. */
std::string plotHead(const std::string & dataFile, const std::string & header, const std::string & plotType) {
	return lines({
		"#!MC 1000",
		"$!VarSet |LFDSFN1| = '\"" + dataFile + "\"'",
		"$!VarSet |LFDSVL1| = '" + header + "'",
		"$!NEWLAYOUT ",
		"$!READDATASET  '|LFDSFN1|'",
		"  INITIALPLOTTYPE = " + plotType,
		"  READDATAOPTION = NEW",
		"  RESETSTYLE = YES",
		"  INCLUDETEXT = NO",
		"  INCLUDEGEOM = NO",
		"  VARLOADMODE = BYNAME",
		"  VARNAMELIST = '|LFDSVL1|'",
		"$!REMOVEVAR |LFDSVL1|",
		"$!REMOVEVAR |LFDSFN1|",
		"$!PLOTTYPE  = " + plotType,
		"$!FRAMENAME  = 'Frame 001'" });
}

/*! The axis block of the 1D macros. */
std::string axisBlock(const std::string & command, const std::string & xVar, const std::string & xMin,
					  const std::string & xMax, const std::string & yVar, const std::string & yMin,
					  const std::string & yMax)
{
	return lines({
		"$!" + command, "  XDETAIL", "    {", "    VARNUM = " + xVar, "    RANGEMIN = " + xMin,
		"    RANGEMAX = " + xMax, "    }",
		"$!" + command, "  YDETAIL", "    {", "    VARNUM = " + yVar, "    RANGEMIN = " + yMin,
		"    RANGEMAX = " + yMax, "    }",
		"$!REDRAWALL " });
}

/*! The YDETAIL part of an axis block. */
std::string yDetail(const std::string & yMin, const std::string & yMax) {
	return "  YDETAIL\n    {\n    VARNUM = 2\n    RANGEMIN = " + yMin + "\n    RANGEMAX = " + yMax + "\n";
}

class ConverterTecPlotTest : public test::ConverterTest {
protected:
	/*! wall.h6o: the temperature series of one element at 0, 1 and 2 h. */
	void writeSeries(const Doubles & values, const std::string & valueUnit = "C", const Doubles & times = {0, 3600, 7200}) {
		Output o;
		o.valueUnit = valueUnit;
		o.nums = {0};
		o.times = times;
		for (double v : values)
			o.rows.push_back({v});
		writeOutput(m_tmp.file("wall.h6o"), o);
	}

	/*! A vertical profile of 4 cells (heights 0.1 to 0.4, centres 0.05, 0.2, 0.45, 0.8) at 0, 1
		and 2 h, value 10 t + k (t in h) at element k: profile.h6o, geometry.g6a.
	*/
	void writeProfile() {
		writeGeometry(m_tmp.file("geometry.g6a"), {0.1}, {0.1, 0.2, 0.3, 0.4}, {1},
					  {{0, 0, 0, 0}, {0, 1, 0, 0}, {0, 2, 0, 1}, {0, 3, 0, 1}});
		Output o;
		o.nums = {0, 1, 2, 3};
		for (int t = 0; t < 3; ++t) {
			o.times.push_back(3600.0 * t);
			o.rows.push_back({10.0 * t, 10.0 * t + 1, 10.0 * t + 2, 10.0 * t + 3});
		}
		writeOutput(m_tmp.file("profile.h6o"), o);
	}

	/*! A 2 x 2 block of unit cells (element e at i = e / 2, j = e % 2), values 1, 2 (row i = 0)
		and 3, 4 (row i = 1) at 0 h, 10 more at 1 h: block.h6o, geometry.g6a.
	*/
	void writeBlock() {
		writeGeometry(m_tmp.file("geometry.g6a"), {1, 1}, {1, 1}, {1},
					  {{0, 0, 0, 0}, {0, 1, 0, 0}, {1, 0, 0, 1}, {1, 1, 0, 1}});
		Output o;
		o.nums = {0, 1, 2, 3};
		o.times = {0, 3600};
		o.rows = {{1, 2, 3, 4}, {11, 12, 13, 14}};
		writeOutput(m_tmp.file("block.h6o"), o);
	}
};

} // namespace


// --- numbers ---

namespace {
struct Writers : ConverterTecPlot {
	using ConverterTecPlot::LineWriter;
};
}

// Data lines are formatted without the stream, yet must read exactly as the stream writes them
// in general notation (padding included), also around the switch to exponent form.
TEST(ConverterTecPlot, NumbersAsTheStreamWritesThem) {
	const double values[] = {0, -0.0, 1, -5.25, 0.1 + 0.2, 1.0 / 3, 2.0 / 3, 123456.5, 1234567.25, 1e15, 1e16,
							 123456789012345678.0, 1e-4, 1.5e-5, -2.5e-300, 1e300, 4.9e-324,
							 std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
							 std::nan(""), -std::nan("")};
	for (int precision : {6, 13, 15}) {
		std::ostringstream expected;
		expected.imbue(std::locale::classic());
		expected.precision(precision);
		std::ostringstream written;
		Writers::LineWriter lines(written);
		for (double v : values) {
			expected << v << " " << std::left << std::setw(20) << v << "|";
			lines.number(v, precision).text(" ").padded(v, 20, precision).text("|");
		}
		lines.flush();
		EXPECT_EQ(written.str(), expected.str()) << precision;
	}
}


// --- one value per time point: x-y file and layout ---

// The series file: header, one line per time point (time left-aligned in 20 characters, values
// with 15 significant digits), an empty line; the layout loads the data file written by its name.
TEST_F(ConverterTecPlotTest, SeriesFileAndLayout) {
	writeSeries({21.5, -5.25, 2.0 / 3.0});
	run<ConverterTecPlot>({"tecplot", "wall.h6o"});
	EXPECT_EQ(entries(), (Texts{"wall.h6o", "wall.mcr", "wall_XY.dat"}));
	EXPECT_EQ(test::readFile(m_tmp.file("wall_XY.dat")), lines({
		"TITLE=\"Hygrion 6 Output - Temperature [C]\"",
		"VARIABLES= \"Time [h]\",  \"Temperature [C]\"",
		"ZONE I=3, DATAPACKING=POINT",
		pad("0", 20) + " \t21.5",
		pad("1", 20) + " \t-5.25",
		pad("2", 20) + " \t0.666666666666667",
		"" }));
	EXPECT_EQ(test::readFile(m_tmp.file("wall.mcr")),
			  plotHead("wall_XY.dat", "\"Time [h]\" \"Temperature [C]\"", "XYLINE") + "\n"
			  + lines({"$!DELETELINEMAPS", "$!ACTIVELINEMAPS = [1]"}) + "\n"
			  + axisBlock("XYLINEAXIS", "1", "0", "2", "2", "-5.25", "21.5") + "\n");
	const std::regex timing("  [0-9.]+ (ms|s|min|h) for slicing/time cut operations\\.\n"
							"  [0-9.]+ (ms|s|min|h) for conversion to TecPlot format\\.\n");
	EXPECT_TRUE(std::regex_search(log(), timing)) << log();
}


// The y range of the layout by value unit: 0 to 100 for "%", from 0 for "kg/m3", else the range of
// the values; the x range in the time unit of option "timeunit".
TEST_F(ConverterTecPlotTest, SeriesLayoutRanges) {
	struct Case {
		std::string	unit;
		Doubles		values;
		std::string	yMin, yMax;
	};
	const Case cases[] = {
		{ "%", {35, 80, 101}, "0", "100" },
		{ "kg/m3", {3.5, 120, 50}, "0", "120" },
		{ "C", {-5.25, 21.5, 3}, "-5.25", "21.5" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.unit);
		writeSeries(c.values, c.unit);
		run<ConverterTecPlot>({"tecplot", "wall.h6o"});
		const std::string macro = test::readFile(m_tmp.file("wall.mcr"));
		EXPECT_NE(macro.find(yDetail(c.yMin, c.yMax)), std::string::npos) << macro;
	}

	// a year in days
	writeSeries({1, 2}, "C", {0, 31536000});
	run<ConverterTecPlot>({"tecplot", "wall.h6o", "--timeunit=d"});
	const std::string macro = test::readFile(m_tmp.file("wall.mcr"));
	EXPECT_NE(macro.find("  XDETAIL\n    {\n    VARNUM = 1\n    RANGEMIN = 0\n    RANGEMAX = 365\n"), std::string::npos)
		<< macro;
	EXPECT_EQ(macro.find("AXISTYPE"), std::string::npos);
	EXPECT_NE(macro.find("$!XYLINEAXIS\n"), std::string::npos);
	const Texts data = fileLines(m_tmp.file("wall_XY.dat"));
	ASSERT_EQ(data.size(), 6u);
	EXPECT_EQ(data[1], "VARIABLES= \"Time [d]\",  \"Temperature [C]\"");
	EXPECT_EQ(data[4], pad("365", 20) + " \t2");
}


// Writers read the data sets after the time selection: "time" between two time points gives one
// interpolated data set, (-5.25 + 2/3) / 2 at 1.5 h.
TEST_F(ConverterTecPlotTest, SeriesAfterTimeSelection) {
	writeSeries({21.5, -5.25, 2.0 / 3.0});
	run<ConverterTecPlot>({"tecplot", "wall.h6o", "--time=1.5"});
	const Texts data = fileLines(m_tmp.file("wall_XY.dat"));
	ASSERT_EQ(data.size(), 5u);
	EXPECT_EQ(data[2], "ZONE I=1, DATAPACKING=POINT");
	EXPECT_EQ(data[3], pad("1.5", 20) + " \t-2.29166666666667");
}


// --- profiles: surface and general files with their macros ---

// A vertical profile (first two elements at one x) as one surface of n x T nodes: y positions,
// nodes time-major, quadrilaterals (t-1, k) to (t, k+1).
TEST_F(ConverterTecPlotTest, ProfileSurface) {
	writeProfile();
	run<ConverterTecPlot>({"tecplot", "profile.h6o", "--surface"});
	Texts expected = {
		"TITLE=\"Hygrion 6 Field Output - Temperature [C]\"",
		"VARIABLES= \"Y\", \"Time [h]\", \"Temperature [C]\"",
		"ZONE T=\"Surface plot\", N=12, E=6, DATAPACKING=POINT, ZONETYPE=FEQUADRILATERAL" };
	const char * const y[] = {"0.05", "0.2", "0.45", "0.8"};
	for (int t = 0; t < 3; ++t)
		for (int k = 0; k < 4; ++k)
			expected.push_back(pad(y[k], 12) + " \t" + pad(std::to_string(t), 12) + " \t" + std::to_string(10 * t + k) + " ");
	for (const char * quad : {"1 2 6 5", "2 3 7 6", "3 4 8 7", "5 6 10 9", "6 7 11 10", "7 8 12 11"})
		expected.push_back(quad);
	EXPECT_EQ(test::readFile(m_tmp.file("profile_surface.dat")), lines(expected));

	const std::string contour = lines({
		"$!TRIANGULATE ", "  SOURCEZONES = [1]", "  USEBOUNDARY = NO", "  INCLUDEBOUNDARYPTS = NO",
		"  TRIANGLEKEEPFACTOR = 0.25", "$!TWODAXIS AXISMODE = INDEPENDENT", "$!FIELDLAYERS SHOWMESH = NO",
		"$!FIELDLAYERS SHOWBOUNDARY = NO", "$!ACTIVEFIELDZONES = [2]", "$!GLOBALCONTOUR 1  VAR = 3",
		"$!CONTOURLEVELS RESETTONICE", "  CONTOURGROUP = 1", "  APPROXNUMVALUES = 15",
		"$!FIELDLAYERS SHOWCONTOUR = YES" });
	EXPECT_EQ(test::readFile(m_tmp.file("profile.mcr")),
			  plotHead("profile_surface.dat", "\"X\" \"Time [h]\" \"Temperature [C]\"", "CARTESIAN2D") + "\n"
			  + contour + "\n" + axisBlock("TWODAXIS", "2", "0", "2", "1", "0.05", "0.8") + "\n");
}


// The general file: one point zone per time point sharing the positions; the macro draws one line
// map per zone; with a Tecplot version above 10 every zone carries strand and solution time.
TEST_F(ConverterTecPlotTest, ProfileGeneralFile) {
	writeProfile();
	run<ConverterTecPlot>({"tecplot", "profile.h6o"});
	Texts expected = {
		"TITLE=\"Hygrion 6 Field Output - Temperature [C]\"",
		"VARIABLES= \"X\",  \"Y\", \"Time [h]\",  \"Temperature [C]\"",
		"ZONE I=4, T=\"Time 0\", DATAPACKING=POINT" };
	const char * const y[] = {"0.05", "0.2", "0.45", "0.8"};
	for (int k = 0; k < 4; ++k)
		expected.push_back(pad("0.05", 12) + " \t" + pad(y[k], 12) + " \t0 \t" + std::to_string(k) + " ");
	for (int t = 1; t < 3; ++t) {
		expected.push_back("");
		expected.push_back("ZONE I=4, T=\"Time " + std::to_string(t) + "\", DATAPACKING=POINT, VARSHARELIST=([1-2]=1)");
		for (int k = 0; k < 4; ++k)
			expected.push_back(std::to_string(t) + " \t" + std::to_string(10 * t + k));
	}
	EXPECT_EQ(test::readFile(m_tmp.file("profile_generic.dat")), lines(expected));

	const std::string loop = lines({
		"$!DELETELINEMAPS", "$!VARSET |index| = 1", "$!WHILE |index| < 4", "  $!CREATELINEMAP",
		"  $!LINEMAP [|index|]  NAME = '&ZN&'", "  $!LINEMAP [|index|]  ASSIGN{XAXISVAR = 1}",
		"  $!LINEMAP [|index|]  ASSIGN{YAXISVAR = 4}", "  $!LINEMAP [|index|]  ASSIGN{ZONE = |index|}",
		"  $!LINEMAP [|index|]  INDICES{IJKLINES = I}", "  $!LINEMAP [|index|]  LINES{COLOR = RED}",
		"  $!VARSET |index| += 1", "$!ENDWHILE", "$!VARSET |index| -= 1", "$!ACTIVELINEMAPS = [|index|]",
		"$!REMOVEVAR |index|" });
	EXPECT_EQ(test::readFile(m_tmp.file("profile.mcr")),
			  plotHead("profile_generic.dat", "\"X\" \"Y\" \"Time [h]\" \"Temperature [C]\"", "XYLINE") + "\n"
			  + loop + "\n" + axisBlock("XYLINEAXIS", "1", "0.05", "0.05", "2", "0", "23") + "\n");

	run<ConverterTecPlot>({"tecplot", "profile.h6o", "--tecplotVersion=2013"});
	const Texts data = fileLines(m_tmp.file("profile_generic.dat"));
	ASSERT_EQ(data.size(), 19u);
	EXPECT_EQ(data[2], "ZONE I=4, T=\"Time 0\", STRANDID=1, SOLUTIONTIME=0, DATAPACKING=POINT");
	EXPECT_EQ(data[8], "ZONE I=4, T=\"Time 1\", STRANDID=1, SOLUTIONTIME=3600, DATAPACKING=POINT, VARSHARELIST=([1-2]=1)");
	EXPECT_EQ(data[14], "ZONE I=4, T=\"Time 2\", STRANDID=1, SOLUTIONTIME=7200, DATAPACKING=POINT, VARSHARELIST=([1-2]=1)");
}


// A profile along x names its axis "X" (also the surface macro's y range); a surface needs two
// time points and two values for its macro: without them neither file is written, and files of
// an earlier run stay as they were.
TEST_F(ConverterTecPlotTest, SurfaceAlongXAndTooSmall) {
	writeGeometry(m_tmp.file("geometry.g6a"), {0.1, 0.2}, {1}, {1}, {{0, 0, 0, 0}, {1, 0, 0, 0}});
	Output o;
	o.nums = {0, 1};
	o.times = {0, 3600};
	o.rows = {{1, 2}, {3, 4}};
	writeOutput(m_tmp.file("row.h6o"), o);
	run<ConverterTecPlot>({"tecplot", "row.h6o", "-s"});
	EXPECT_EQ(fileLines(m_tmp.file("row_surface.dat"))[1], "VARIABLES= \"X\", \"Time [h]\", \"Temperature [C]\"");
	EXPECT_NE(test::readFile(m_tmp.file("row.mcr")).find("    RANGEMIN = 0.05\n    RANGEMAX = 0.2\n"), std::string::npos);

	EXPECT_EQ(test::stackTexts([&] { run<ConverterTecPlot>({"tecplot", "row.h6o", "-s", "--last", "-o=last.dat"}); }),
			  (Texts{"Time point vector or value vector is too small!", "Error in TecPlot conversion."}));
	EXPECT_FALSE(KOR::Path(m_tmp.file("last.dat")).exists());
	EXPECT_FALSE(KOR::Path(m_tmp.file("last.mcr")).exists());

	const std::string data = test::readFile(m_tmp.file("row_surface.dat"));
	const std::string macro = test::readFile(m_tmp.file("row.mcr"));
	EXPECT_EQ(test::stackTexts([&] { run<ConverterTecPlot>({"tecplot", "row.h6o", "-s", "--last"}); }),
			  (Texts{"Time point vector or value vector is too small!", "Error in TecPlot conversion."}));
	EXPECT_EQ(test::readFile(m_tmp.file("row_surface.dat")), data);
	EXPECT_EQ(test::readFile(m_tmp.file("row.mcr")), macro);
}


// --- 2D finite elements ---

// The 2 x 2 block: nodes from the face values (hand calculation: faces extrapolated one cell
// beyond the centre, corner -2 = I0 -1 + J0 0 - 1), connectivity shared by the second zone.
TEST_F(ConverterTecPlotTest, FiniteElements2D) {
	writeBlock();
	run<ConverterTecPlot>({"tecplot", "block.h6o", "--2DFE", "-c"});
	EXPECT_EQ(entries(), (Texts{"block.h6o", "block_2DFE.dat", "geometry.g6a"}));
	EXPECT_EQ(test::readFile(m_tmp.file("block_2DFE.dat")), lines({
		"TITLE=\"Hygrion 6 Output - Temperature [C]\"",
		"VARIABLES= \"X\",  \"Y\", \"Temperature [C]\"",
		"ZONE T=\"Time [h] = 0\", N=9, E=4, DATAPACKING=POINT, ZONETYPE=FEQUADRILATERAL",
		"0 \t0 \t-2", "0 \t1 \t-0.5", "0 \t2 \t1",
		"1 \t0 \t1", "1 \t1 \t2.5", "1 \t2 \t4",
		"2 \t0 \t4", "2 \t1 \t5.5", "2 \t2 \t7",
		"",
		"1 2 5 4", "4 5 8 7", "2 3 6 5", "5 6 9 8",
		"ZONE T=\"Time [h] = 1\", N=9, E=4, DATAPACKING=POINT, ZONETYPE=FEQUADRILATERAL, VARSHARELIST=([1-2]=1), "
		"CONNECTIVITYSHAREZONE=1",
		"8", "9.5", "11", "11", "12.5", "14", "14", "15.5", "17",
		"" }));

	run<ConverterTecPlot>({"tecplot", "block.h6o", "--2DFE", "--tecplotVersion=2013", "-o=strand.dat"});
	const Texts data = fileLines(m_tmp.file("strand.dat"));
	ASSERT_EQ(data.size(), 28u);
	EXPECT_EQ(data[2], "ZONE T=\"Time [h] = 0\", N=9, STRANDID=1, SOLUTIONTIME=0, E=4, DATAPACKING=POINT, "
			  "ZONETYPE=FEQUADRILATERAL");
	EXPECT_EQ(data[17].substr(0, 62), "ZONE T=\"Time [h] = 1\", N=9, STRANDID=1, SOLUTIONTIME=3600, E=4");
}


// A 3 x 3 grid without the cell (2, 2): node (2, 2) is the corner of three cells and takes
// I1 + J1 - v of cell (1, 1), 6.5 + 5.5 - 5 = 7; node (3, 3) has no value: 15 nodes, 8
// quadrilaterals.
TEST_F(ConverterTecPlotTest, FiniteElements2DWithHole) {
	std::vector<Cell> cells;
	for (unsigned int e = 0; e < 8; ++e)
		cells.push_back({e / 3, e % 3, 0, 0});
	writeGeometry(m_tmp.file("geometry.g6a"), {1, 1, 1}, {1, 1, 1}, {1}, cells);
	Output o;
	o.nums = {0, 1, 2, 3, 4, 5, 6, 7};
	o.times = {0};
	o.rows = {{1, 2, 3, 4, 5, 6, 7, 8}};
	writeOutput(m_tmp.file("hole.h6o"), o);
	run<ConverterTecPlot>({"tecplot", "hole.h6o", "--2DFE"});

	const Texts data = fileLines(m_tmp.file("hole_2DFE.dat"));
	ASSERT_EQ(data.size(), 3u + 15u + 1u + 8u);
	EXPECT_EQ(data[2], "ZONE T=\"Time [h] = 0\", N=15, E=8, DATAPACKING=POINT, ZONETYPE=FEQUADRILATERAL");
	// nodes a = 0..3 (x), b = 0..3 (y); node (2, 2) is the 11th, the last row lacks (3, 3)
	EXPECT_EQ(data[3 + 10], "2 \t2 \t7");
	EXPECT_EQ(data[3 + 14].substr(0, 6), "3 \t2 \t");
	// quadrilaterals b outer, a inner; the one of the missing cell (a = b = 2) lacks node (3, 3)
	EXPECT_EQ(data[19], "1 2 6 5");
	EXPECT_EQ(data.back(), "7 8 12 11");
}


// E counts the quadrilaterals written: a ring of 8 cells around an empty middle has all 16
// nodes and 9 quadrilaterals. A grid row without elements (i = 0, 0.5 wide) still places the
// nodes beyond it by the geometry's width.
TEST_F(ConverterTecPlotTest, FiniteElements2DCounts) {
	std::vector<Cell> ring;
	for (unsigned int e = 0; e < 9; ++e)
		if (e != 4)
			ring.push_back({e / 3, e % 3, 0, 0});
	writeGeometry(m_tmp.file("geometry.g6a"), {1, 1, 1}, {1, 1, 1}, {1}, ring);
	Output o;
	o.nums = {0, 1, 2, 3, 4, 5, 6, 7};
	o.times = {0};
	o.rows = {{1, 2, 3, 4, 6, 7, 8, 9}};
	writeOutput(m_tmp.file("ring.h6o"), o);
	run<ConverterTecPlot>({"tecplot", "ring.h6o", "--2DFE"});
	Texts data = fileLines(m_tmp.file("ring_2DFE.dat"));
	ASSERT_EQ(data.size(), 3u + 16u + 1u + 9u);
	EXPECT_EQ(data[2], "ZONE T=\"Time [h] = 0\", N=16, E=9, DATAPACKING=POINT, ZONETYPE=FEQUADRILATERAL");

	writeGeometry(m_tmp.file("geometry.g6a"), {0.5, 1, 1}, {1, 1}, {1},
				  {{1, 0, 0, 0}, {1, 1, 0, 0}, {2, 0, 0, 0}, {2, 1, 0, 0}});
	o.nums = {0, 1, 2, 3};
	o.rows = {{1, 2, 3, 4}};
	writeOutput(m_tmp.file("shifted.h6o"), o);
	run<ConverterTecPlot>({"tecplot", "shifted.h6o", "--2DFE"});
	data = fileLines(m_tmp.file("shifted_2DFE.dat"));
	ASSERT_EQ(data.size(), 3u + 9u + 1u + 4u);
	EXPECT_EQ(data[3], "0.5 \t0 \t-2");
	EXPECT_EQ(data[11], "2.5 \t2 \t7");
}


// Output files of format version 6 count y from the top: the y column runs 2, 1, 0.
TEST_F(ConverterTecPlotTest, FiniteElements2DVersion6) {
	writeBlock();
	std::string text = test::readFile(m_tmp.file("block.h6o"));
	ASSERT_EQ(text.compare(0, 16, "H6OARLZ! 007.000"), 0);
	text.replace(9, 3, "006");
	m_tmp.writeFile("block.h6o", text);
	run<ConverterTecPlot>({"tecplot", "block.h6o", "--2DFE"});
	const Texts data = fileLines(m_tmp.file("block_2DFE.dat"));
	ASSERT_GE(data.size(), 12u);
	EXPECT_EQ(Texts(data.begin() + 3, data.begin() + 12), (Texts{
		"0 \t2 \t-2", "0 \t1 \t-0.5", "0 \t0 \t1", "1 \t2 \t1", "1 \t1 \t2.5", "1 \t0 \t4", "2 \t2 \t4", "2 \t1 \t5.5",
		"2 \t0 \t7"}));
}


// Values that are not numbers stay values: every zone keeps the nodes of the shared connectivity.
TEST_F(ConverterTecPlotTest, FiniteElements2DNotANumber) {
	writeGeometry(m_tmp.file("geometry.g6a"), {1, 1}, {1, 1}, {1},
				  {{0, 0, 0, 0}, {0, 1, 0, 0}, {1, 0, 0, 1}, {1, 1, 0, 1}});
	Output o;
	o.nums = {0, 1, 2, 3};
	o.times = {0, 3600};
	o.rows = {{1, 2, 3, 4}, {1, std::nan(""), 3, 4}};
	writeOutput(m_tmp.file("nan.h6o"), o);
	run<ConverterTecPlot>({"tecplot", "nan.h6o", "--2DFE"});
	const Texts data = fileLines(m_tmp.file("nan_2DFE.dat"));
	ASSERT_EQ(data.size(), 28u);
	EXPECT_EQ(data[17].substr(0, 30), "ZONE T=\"Time [h] = 1\", N=9, E=");
}


// --- construction lines and boundary zone ---

// Two cells side by side: the shared edge belongs to the construction lines only between
// different materials; the boundary chain closes with its first point.
TEST_F(ConverterTecPlotTest, ConstructionLinesAndBoundaryZone) {
	for (unsigned int material : {1u, 0u}) {
		SCOPED_TRACE(material);
		writeGeometry(m_tmp.file("geometry.g6a"), {0.1, 0.2}, {0.5}, {1}, {{0, 0, 0, 0}, {1, 0, 0, material}});
		Output o;
		o.nums = {0, 1};
		o.times = {0};
		o.rows = {{1, 2}};
		writeOutput(m_tmp.file("two.h6o"), o);
		ConverterTecPlot c;
		run(c, {"tecplot", "two.h6o"});
		c.m_outputFilePath = KOR::Path(m_tmp.file("two_geometry.dat"));
		c.createGeometryFile(nullptr);
		Texts expected = {"GEOMETRY X=0, Y=0, T=LINE, F=POINT, M=GRID ", material == 1 ? "7" : "6",
						  "2", "0 0", "0 0.5", "2", "0 0", "0.1 0"};
		if (material == 1)
			expected.insert(expected.end(), {"2", "0.1 0", "0.1 0.5"});
		expected.insert(expected.end(), {"2", "0 0.5", "0.1 0.5", "2", "0.1 0", "0.3 0", "2", "0.3 0", "0.3 0.5",
										 "2", "0.1 0.5", "0.3 0.5", ""});
		EXPECT_EQ(test::readFile(m_tmp.file("two_geometry.dat")), lines(expected));

		c.m_outputFilePath = KOR::Path(m_tmp.file("two_boundary.dat"));
		c.createBoundaryZoneFile(nullptr);
		EXPECT_EQ(test::readFile(m_tmp.file("two_boundary.dat")), lines({
			"VARIABLES= \"X\",  \"Y\" ", "ZONE I=7, T=\"Boundary zone\", DATAPACKING=POINT ",
			pad("0", 10) + " 0", pad("0", 10) + " 0.5", pad("0.1", 10) + " 0.5", pad("0.3", 10) + " 0.5",
			pad("0.3", 10) + " 0", pad("0.1", 10) + " 0", pad("0", 10) + " 0" }));
	}
}


// 120 segments (a row of 59 cells of one material: 2 * 59 + 2) go into records of 50, 50 and 20;
// a hole inside the grid adds its four edges.
TEST_F(ConverterTecPlotTest, ConstructionLineRecords) {
	std::vector<Cell> cells;
	for (unsigned int i = 0; i < 59; ++i)
		cells.push_back({i, 0, 0, 0});
	writeGeometry(m_tmp.file("geometry.g6a"), Doubles(59, 0.01), {0.5}, {1}, cells);
	Output o;
	o.nums = {0, 58};
	o.times = {0};
	o.rows = {{1, 2}};
	writeOutput(m_tmp.file("row.h6o"), o);
	ConverterTecPlot c;
	run(c, {"tecplot", "row.h6o"});
	c.m_outputFilePath = KOR::Path(m_tmp.file("records.dat"));
	c.createGeometryFile(nullptr);
	Texts counts;
	const Texts data = fileLines(m_tmp.file("records.dat"));
	for (std::size_t l = 0; l < data.size(); ++l)
		if (data[l].compare(0, 9, "GEOMETRY ") == 0)
			counts.push_back(data[l + 1]);
	EXPECT_EQ(counts, (Texts{"50", "50", "20"}));
	EXPECT_EQ(data.size(), 3u * 3u + 120u * 3u);

	// 3 x 3 cells without the middle one: 12 outer edges and 4 around the hole
	std::vector<Cell> ring;
	for (unsigned int e = 0; e < 9; ++e)
		if (e != 4)
			ring.push_back({e % 3, e / 3, 0, 0});
	writeGeometry(m_tmp.file("geometry.g6a"), {1, 1, 1}, {1, 1, 1}, {1}, ring);
	o.nums = {0, 7};
	writeOutput(m_tmp.file("ring.h6o"), o);
	ConverterTecPlot r;
	run(r, {"tecplot", "ring.h6o"});
	std::vector<ConverterTecPlot::LineData> construction, boundary;
	test::NotificationRecorder progress;
	r.createGeometryLines(construction, boundary, &progress);
	EXPECT_EQ(construction.size(), 16u);
	EXPECT_EQ(boundary.size(), 16u);
	EXPECT_EQ(progress.m_fractions, (Doubles{1.0 / 3, 2.0 / 3, 1.0}));
}


// A chain that breaks is reported on the error stream and the file is still written; no
// segments give the variables line alone.
TEST_F(ConverterTecPlotTest, BoundaryZoneEdgeCases) {
	ConverterTecPlot c;
	c.m_outputFilePath = KOR::Path(m_tmp.file("zone.dat"));
	std::ostringstream err;
	std::streambuf * old = std::cerr.rdbuf(err.rdbuf());
	ConverterTecPlot::LineData a, b;
	a.x2 = 1;
	b.x1 = 5;
	b.x2 = 6;
	c.writeBoundaryZoneFile({a, b});
	std::cerr.rdbuf(old);
	EXPECT_EQ(err.str(), "ERROR: Couldn't find next line segment!\n");
	EXPECT_EQ(fileLines(m_tmp.file("zone.dat")).size(), 5u);

	c.writeBoundaryZoneFile({});
	EXPECT_EQ(test::readFile(m_tmp.file("zone.dat")), "VARIABLES= \"X\",  \"Y\" \n");
}


// --- 3D fields ---

// Bricks of a 2 x 1 x 1 block (widths 0.1 and 0.3): 12 nodes, corner order lower, +x, +x+y, +y,
// then one layer up; the middle nodes carry (10/0.1 + 30/0.3) / (1/0.1 + 1/0.3) = 15.
TEST_F(ConverterTecPlotTest, Bricks) {
	writeGeometry(m_tmp.file("geometry.g6a"), {0.1, 0.3}, {1}, {1}, {{0, 0, 0, 0}, {1, 0, 0, 0}});
	Output o;
	o.nums = {0, 1};
	o.times = {0, 3600};
	o.rows = {{10, 30}, {20, 40}};
	writeOutput(m_tmp.file("bricks.h6o"), o);
	ConverterTecPlot c;
	run(c, {"tecplot", "bricks.h6o"});
	c.m_outputFilePath = KOR::Path(m_tmp.file("bricks_3DFE.dat"));
	test::NotificationRecorder progress;
	c.write3DTecplotFieldFile(&progress);
	EXPECT_EQ(progress.m_fractions, (Doubles{1.0}));

	Texts expected = {
		"TITLE=\"Hygrion 6 Output - Temperature [C]\"",
		"VARIABLES= \"X\", \"Y\", \"Z\", \"Temperature [C]\"",
		"ZONE T=\"Time [h] = 0\", N=12, E=2, DATAPACKING=POINT, ZONETYPE=FEBRICK" };
	const char * const x[] = {"0", "0.1", "0.4"};
	const char * const first[] = {"10", "15", "30"};
	const char * const second[] = {"20", "25", "40"};
	for (int a = 0; a < 3; ++a)
		for (const char * yz : {"0 1", "0 0", "1 1", "1 0"})	// the geometry's z grid lines run down from the depth
			expected.push_back(std::string(x[a]) + " " + yz + " " + first[a]);
	expected.insert(expected.end(), {"", "1 5 7 3 2 6 8 4 ", "5 9 11 7 6 10 12 8 ",
		"ZONE T=\"Time [h] = 1\", N=12, E=2, DATAPACKING=POINT, ZONETYPE=FEBRICK, VARSHARELIST=([1-3]=1), "
		"CONNECTIVITYSHAREZONE=1"});
	for (int a = 0; a < 3; ++a)
		for (int n = 0; n < 4; ++n)
			expected.push_back(second[a]);
	expected.push_back("");
	EXPECT_EQ(test::readFile(m_tmp.file("bricks_3DFE.dat")), lines(expected));
}


// 5D data: "3DFE" writes bricks, a slice writes ordered blocks of the whole grid with a slice
// layout whose contour levels run from the smallest value rounded down to the largest rounded
// up; without either nothing fits.
TEST_F(ConverterTecPlotTest, ThreeDimensionalData) {
	std::vector<Cell> cells;
	for (unsigned int e = 0; e < 8; ++e)
		cells.push_back({e % 2, (e / 2) % 2, e / 4, 0});
	writeGeometry(m_tmp.file("geometry.g6a"), {0.1, 0.1}, {0.2, 0.2}, {0.5, 0.5}, cells);
	Output o;
	o.nums = {0, 1, 2, 3, 4, 5, 6, 7};
	o.times = {0, 3600};
	o.rows = {{0.5, 1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5}, {10.5, 11.5, 12.5, 13.5, 14.5, 15.5, 16.5, 17.5}};
	writeOutput(m_tmp.file("cube.h6o"), o);

	run<ConverterTecPlot>({"tecplot", "cube.h6o", "--plane=y", "--slice=0.25", "--tecplotVersion=2013"});
	EXPECT_EQ(test::readFile(m_tmp.file("cube_3D.dat")), lines({
		"TITLE=\"Hygrion 6 Output - Temperature [C]\"",
		"VARIABLES=\"X\" \"Y\" \"Z\" \"Temperature [C]\"",
		"ZONE T=\"G1\", I=2, J=2, K=2, STRANDID=1, SOLUTIONTIME=0, ZONETYPE=Ordered, DATAPACKING=BLOCK, "
		"DT=(SINGLE SINGLE SINGLE SINGLE SINGLE )",
		"0.05 0.15 0.05 0.15 0.05 0.15 0.05 0.15 ",
		"0.1 0.1 0.3 0.3 0.1 0.1 0.3 0.3 ",
		"0.25 0.25 0.25 0.25 0.75 0.75 0.75 0.75 ",
		"0.5 1.5 2.5 3.5 4.5 5.5 6.5 7.5 ",
		"",
		"ZONE T=\"G2\", I=2, J=2, K=2, STRANDID=1, SOLUTIONTIME=3600, ZONETYPE=Ordered, DATAPACKING=BLOCK, "
		"DT=(SINGLE SINGLE SINGLE SINGLE SINGLE ), VARSHARELIST=([1-3]=1)",
		"10.5 11.5 12.5 13.5 14.5 15.5 16.5 17.5 ",
		"" }));
	const std::string layout = test::readFile(m_tmp.file("cube.mcr"));
	// 0 to 18: step 18 / 20 = 0, so 1: 19 levels
	std::string levels = "RAWDATA\n19\n";
	for (int l = 0; l <= 18; ++l)
		levels += std::to_string(l) + "\n";
	EXPECT_NE(layout.find(levels + "$!FIELD  [1-2]\n"), std::string::npos) << layout;
	EXPECT_NE(layout.find("$!VarSet |LFDSFN1| = '\"cube_3D.dat\"'\n"), std::string::npos);
	EXPECT_NE(layout.find("  SLICESURFACE = YPLANES\n  POSITION1 { Y = 0.25 }\n"), std::string::npos);

	// a layout that cannot be written (a folder has its name): no data file either
	ASSERT_EQ(::mkdir(m_tmp.file("slice.mcr").c_str(), 0755), 0);
	const Texts folder = test::stackTexts([&] {
		run<ConverterTecPlot>({"tecplot", "cube.h6o", "--plane=y", "--slice=0.25", "-o=slice.dat"});
	});
	ASSERT_EQ(folder.size(), 3u);
	EXPECT_NE(folder[0].find("slice.mcr"), std::string::npos) << folder[0];
	EXPECT_EQ(folder[1], "Error while writing stream.");
	EXPECT_FALSE(KOR::Path(m_tmp.file("slice.dat")).exists());

	run<ConverterTecPlot>({"tecplot", "cube.h6o", "--3DFE"});
	const Texts bricks = fileLines(m_tmp.file("cube_3DFE.dat"));
	ASSERT_GE(bricks.size(), 3u);
	EXPECT_EQ(bricks[2], "ZONE T=\"Time [h] = 0\", N=27, E=8, DATAPACKING=POINT, ZONETYPE=FEBRICK");
	// the centre node is the mean of all eight equal cells: (0.5 + ... + 7.5) / 8 = 4
	EXPECT_EQ(bricks[3 + 13], "0.1 0.2 0.5 4");

	EXPECT_EQ(test::stackTexts([&] { run<ConverterTecPlot>({"tecplot", "cube.h6o", "-o=none.dat"}); }),
			  (Texts{"No Tecplot export available for data format '5D [time, matrix 3x3 of values]' with these flags.",
					 "Error in TecPlot conversion."}));
	EXPECT_FALSE(KOR::Path(m_tmp.file("none.dat")).exists());
}


// The slice layout: the template with file, labels, plane, slice position, about 20 contour
// levels between the bounds and the zone range.
TEST_F(ConverterTecPlotTest, SliceLayout) {
	ConverterTecPlot c;
	c.m_resFile.m_quantity = "Temperature";
	c.m_resFile.m_valueUnit = "C";
	c.m_resFile.m_timepoints.assign(24, 0.0);
	c.m_macroFile = KOR::Path(m_tmp.file("wall.mcr"));
	c.m_dataFileName = KOR::Path("wall_3D.dat");
	c.write3DTecplotLayout("y", 0.25, 0, 10);
	Texts expected = {
		"#!MC 1000", "$!VarSet |LFDSFN1| = '\"wall_3D.dat\"'",
		"$!VarSet |LFDSVL1| = '\"X\" \"Y\" \"Z\" \"Temperature [C]\"'", "$!SETSTYLEBASE FACTORY", "$!COLORMAP",
		"  CONTOURCOLORMAP = SMRAINBOW", "$!COLORMAPCONTROL RESETTOFACTORY", "### Frame Number 1 ###",
		"$!READDATASET  '|LFDSFN1|'", "  INITIALPLOTTYPE = CARTESIAN3D", "  INCLUDETEXT = NO", "  INCLUDEGEOM = NO",
		"  VARLOADMODE = BYNAME", "  VARNAMELIST = '|LFDSVL1|'", "$!REMOVEVAR |LFDSVL1|", "$!REMOVEVAR |LFDSFN1|",
		"$!PLOTTYPE  = CARTESIAN3D", "$!FRAMENAME  = 'Frame 001'", "$!ACTIVEFIELDZONES  =  [2]", "$!GLOBALRGB",
		"  RANGEMIN = 0", "  RANGEMAX = 1", "$!GLOBALCONTOUR  1", "  VAR = 4", "  DEFNUMLEVELS = 16", "  LEGEND",
		"\t{", "\tSHOW = YES", "\tXYPOS", "\t  {", "\t  X = 99", "\t  Y = 85", "\t  }", "\t}", "$!CONTOURLEVELS NEW",
		"CONTOURGROUP = 1", "RAWDATA", "11", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10",
		"$!FIELD  [1-24]", "  CONTOUR", "\t{", "\tCONTOURTYPE = FLOOD", "\tCOLOR = RED", "\tUSELIGHTINGEFFECT = YES",
		"\t}", "  BOUNDARY", "\t{", "\tSHOW = YES", "\tCOLOR = BLACK", "\tLINETHICKNESS = 0.2", "\t}",
		"  SURFACES { SURFACESTOPLOT = EXPOSEDCELLFACES }", "  SURFACEEFFECTS { SURFACETRANSLUCENCY = 70 }",
		"$!THREEDAXIS", "  XDETAIL { VARNUM = 3 }", "  YDETAIL { VARNUM = 1 }", "  ZDETAIL { VARNUM = 2 }",
		"$!VIEW FIT", "$!THREEDAXIS", "  AXISMODE = XYZDEPENDENT", "  XYDEPXTOYRATIO = 1", "  DEPXTOYRATIO = 1",
		"  DEPXTOZRATIO = 1", "  GRIDAREA { ISFILLED = NO }", "  FRAMEAXIS { SHOW = NO }", "$!GLOBALSLICE",
		"  SHOW = YES", "  SLICESURFACE = YPLANES", "  POSITION1 { Y = 0.25 }", "$!GLOBALTHREED", "  LIGHTSOURCE",
		"\t{", "\tINTENSITY = 75", "\tBACKGROUNDLIGHT = 30", "\t}", "  LINELIFTFRACTION = 0.2",
		"  SYMBOLLIFTFRACTION = 0.6", "  VECTORLIFTFRACTION = 0.7", "$!THREEDVIEW", "  VIEWERPOSITION", "\t{",
		"\tX = 0.730437023882", "\tY = 0.761379065932", "\tZ = 0.621605339251", "\t}", "  VIEWWIDTH = 0.192728",
		"$!FIELDLAYERS", "  SHOWMESH = NO", "  SHOWCONTOUR = YES", "  USETRANSLUCENCY = YES", "$!SETSTYLEBASE CONFIG" };
	EXPECT_EQ(test::readFile(m_tmp.file("wall.mcr")), lines(expected));

	// contour levels by bounds
	struct Case {
		int			lower, upper;
		std::string	levels;
	};
	std::string hundred = "21";
	for (int l = 0; l <= 100; l += 5)
		hundred += "\n" + std::to_string(l);
	const Case cases[] = {
		{ 0, 100, hundred },
		{ 3, 2, "0" },
		{ -7, 1, "9\n-7\n-6\n-5\n-4\n-3\n-2\n-1\n0\n1" },
	};
	for (const Case & k : cases) {
		c.write3DTecplotLayout("x", -1.5, k.lower, k.upper);
		const std::string layout = test::readFile(m_tmp.file("wall.mcr"));
		EXPECT_NE(layout.find("RAWDATA\n" + k.levels + "\n$!FIELD"), std::string::npos) << k.lower << " " << k.upper;
		EXPECT_NE(layout.find("  SLICESURFACE = XPLANES\n  POSITION1 { X = -1.5 }\n"), std::string::npos);
	}
}


// --- 2D vectors ---

// Sides around two cells; the x side at i = 2 and the y sides of the second cell are not in the
// output. Cell 1: X-Flux (4 + 2) / 2 = 3, Y-Flux (6 + 8) / 2 = 7, total sqrt(58); cell 2: the
// single x side 2 halved, 1.
TEST_F(ConverterTecPlotTest, Vectors2D) {
	writeGeometry(m_tmp.file("geometry.g6a"), {0.1, 0.2}, {0.5}, {1}, {{0, 0, 0, 0}, {1, 0, 0, 0}},
				  {{0, 0, 0, 0}, {1, 0, 0, 0}, {2, 0, 0, 0}, {0, 0, 0, 1}, {0, 1, 0, 1}, {1, 0, 0, 1}, {1, 1, 0, 1}});
	Output o;
	o.type = RESFILE::ResFile::FLUX;
	o.quantity = "Heat flux";
	o.valueUnit = "W/m2";
	o.nums = {0, 1, 3, 4};
	o.times = {0, 3600};
	o.rows = {{4, 2, 6, 8}, {1, 1, 1, 1}};
	writeOutput(m_tmp.file("flux.h6o"), o);
	run<ConverterTecPlot>({"tecplot", "flux.h6o", "--2Dvector", "-t=2013"});
	EXPECT_EQ(test::readFile(m_tmp.file("flux_2Dvector.dat")), lines({
		"TITLE=\"Hygrion 6 Flux Output - Heat flux [W/m2]\"",
		"VARIABLES= \"X\",  \"Y\", \"Time [h]\",  \"Heat flux [W/m2] X-Flux\", \"Heat flux [W/m2] Y-Flux\",  "
		"\"Heat flux [W/m2] Total-Flux\"",
		"ZONE I=2, T=\"Time 0\", STRANDID=1, SOLUTIONTIME=0, DATAPACKING=POINT",
		"0.05 \t0.25 \t0 \t3 \t7 \t7.61577310586391",
		"0.2 \t0.25 \t0 \t1 \t0 \t1",
		"",
		"ZONE I=2, T=\"Time 1\", STRANDID=1, SOLUTIONTIME=3600, DATAPACKING=POINT, VARSHARELIST=([1-2]=1)",
		"1 \t1 \t1 \t1.4142135623731",
		"1 \t0.5 \t0 \t0.5",
		"" }));

	// flux data need "2Dvector", field data the finite elements
	EXPECT_EQ(test::stackTexts([&] { run<ConverterTecPlot>({"tecplot", "flux.h6o", "--2DFE", "-o=fe.dat"}); }),
			  (Texts{"Output type does not fit the requested Tecplot format.", "Error in TecPlot conversion."}));
	EXPECT_FALSE(KOR::Path(m_tmp.file("fe.dat")).exists());
	run<ConverterTecPlot>({"tecplot", "flux.h6o"});
	EXPECT_EQ(fileLines(m_tmp.file("flux_generic.dat"))[0], "TITLE=\"Hygrion 6 Flux Output - Heat flux [W/m2]\"");
}


// --- names, labels and failures ---

// Without "output" the data file takes the writer's suffix and the macro the input's base name;
// with "output" both follow it. The macro loads the data file written.
TEST_F(ConverterTecPlotTest, FileNames) {
	writeProfile();
	ASSERT_TRUE(KOR::Path::makePath(KOR::Path(m_tmp.file("data"))));
	m_tmp.writeFile("data/wall.h6o", test::readFile(m_tmp.file("profile.h6o")));
	m_tmp.writeFile("data/geometry.g6a", test::readFile(m_tmp.file("geometry.g6a")));
	run<ConverterTecPlot>({"tecplot", m_tmp.file("data/wall.h6o")});
	EXPECT_EQ(test::entries(m_tmp.file("data")), (Texts{"geometry.g6a", "wall.h6o", "wall.mcr", "wall_generic.dat"}));
	EXPECT_EQ(fileLines(m_tmp.file("data/wall.mcr"))[1], "$!VarSet |LFDSFN1| = '\"wall_generic.dat\"'");

	run<ConverterTecPlot>({"tecplot", m_tmp.file("data/wall.h6o"), "--output=" + m_tmp.file("data/res.txt")});
	EXPECT_EQ(test::entries(m_tmp.file("data")), (Texts{"geometry.g6a", "res.mcr", "res.txt", "wall.h6o", "wall.mcr",
														"wall_generic.dat"}));
	EXPECT_EQ(test::readFile(m_tmp.file("data/res.txt")), test::readFile(m_tmp.file("data/wall_generic.dat")));
	EXPECT_EQ(fileLines(m_tmp.file("data/res.mcr"))[1], "$!VarSet |LFDSFN1| = '\"res.txt\"'");

	// nothing read is overwritten, nor the data file by its own macro
	const std::string input = test::readFile(m_tmp.file("data/wall.h6o"));
	for (const std::string target : {"data/wall.h6o", "data/geometry.g6a", "data/wall.mcr"}) {
		SCOPED_TRACE(target);
		const std::string before = test::readFile(m_tmp.file(target));
		const test::Caught c = test::catchKOR([&] {
			run<ConverterTecPlot>({"tecplot", "data/wall.h6o", "-o=" + target});
		});
		EXPECT_EQ(c.depth, 2u);
		EXPECT_EQ(test::readFile(m_tmp.file(target)), before);
	}
	EXPECT_EQ(test::readFile(m_tmp.file("data/wall.h6o")), input);
}


// Quotes and control characters of the labels become blanks in data and macro files, and a
// placeholder word in a label stays a word: no label can add a line to a macro.
TEST_F(ConverterTecPlotTest, LabelsAreSanitised) {
	writeSeries({1, 2, 3});
	ConverterTecPlot c;
	run(c, {"tecplot", "wall.h6o"});
	c.m_resFile.m_quantity = "Temp\"'\n$!QUIT HEADER";
	c.m_resFile.m_valueUnit = "C\r\t";
	c.m_outputFilePath = KOR::Path(m_tmp.file("evil.dat"));
	const double values[] = {1, 2, 3};
	c.write1DXYTecplotFile(values, nullptr);
	EXPECT_EQ(fileLines(m_tmp.file("evil.dat"))[0], "TITLE=\"Hygrion 6 Output - Temp   $!QUIT HEADER [C  ]\"");
	const Texts macro = fileLines(m_tmp.file("wall.mcr"));
	ASSERT_GE(macro.size(), 4u);
	EXPECT_EQ(macro[2], "$!VarSet |LFDSVL1| = '\"Time [h]\" \"Temp   $!QUIT HEADER [C  ]\"'");
	EXPECT_EQ(macro[3], "$!NEWLAYOUT ");
}


// Failures: an unknown time unit leaves an earlier data file untouched; a data file or macro that
// cannot be written reports the file and the writer's text, and leaves the data file untouched.
TEST_F(ConverterTecPlotTest, WriteFailures) {
	writeSeries({1, 2, 3});
	m_tmp.writeFile("wall_XY.dat", "earlier");
	EXPECT_EQ(test::stackTexts([&] { run<ConverterTecPlot>({"tecplot", "wall.h6o", "--timeunit=fortnight"}); }),
			  (Texts{"Unit 'fortnight' not found.", "Error in TecPlot conversion."}));
	EXPECT_EQ(test::readFile(m_tmp.file("wall_XY.dat")), "earlier");

	// a folder where the macro goes: the layout fails, and the data file is not written either
	ASSERT_EQ(::mkdir(m_tmp.file("wall.mcr").c_str(), 0755), 0);
	const std::vector<std::string> stack = test::stackTexts([&] { run<ConverterTecPlot>({"tecplot", "wall.h6o"}); });
	ASSERT_EQ(stack.size(), 3u);
	EXPECT_EQ(stack[0].compare(0, 18, "Cannot write file "), 0) << stack[0];
	EXPECT_EQ(stack[1], "Error writing file.");
	EXPECT_EQ(stack[2], "Error in TecPlot conversion.");
	EXPECT_EQ(test::readFile(m_tmp.file("wall_XY.dat")), "earlier");
	EXPECT_EQ(entries(), (Texts{"wall.h6o", "wall.mcr", "wall_XY.dat"}));

	const test::Caught missing = test::catchKOR([&] {
		run<ConverterTecPlot>({"tecplot", "wall.h6o", "-o=" + m_tmp.file("no/such/folder/x.dat")});
	});
	EXPECT_EQ(missing.depth, 3u);
	EXPECT_NE(missing.stack.find("Error while writing stream."), std::string::npos) << missing.stack;
}


// The program: files and exit code 0 for a conversion, 1 with the messages on errors.
TEST_F(ConverterTecPlotTest, Program) {
	writeProfile();
	test::ProcessResult r = test::runProcess(VORN_OUTPUT_CONVERTER, {"tecplot", "profile.h6o", "-s"}, m_dir);
	EXPECT_EQ(r.exitCode, 0) << r.err;
	EXPECT_EQ(entries(), (Texts{"geometry.g6a", "profile.h6o", "profile.mcr", "profile_surface.dat"}));

	r = test::runProcess(VORN_OUTPUT_CONVERTER, {"tecplot", "profile.h6o", "--tecplotVersion=abc"}, m_dir);
	EXPECT_EQ(r.exitCode, 1);
	EXPECT_EQ(r.err, "Cannot read 'abc' as a whole number in option '--tecplotVersion'.\n"
					 "Invalid argument to '--tecplotVersion' command line option.\n");
	r = test::runProcess(VORN_OUTPUT_CONVERTER, {"tecplot", "profile.h6o", "--tecplotVersion"}, m_dir);
	EXPECT_EQ(r.exitCode, 1);
	EXPECT_EQ(r.err, "Cannot read 'true' as a whole number in option '--tecplotVersion'.\n"
					 "Invalid argument to '--tecplotVersion' command line option.\n");
}
