// Layouts and macros of ConverterTecPlot: fixed templates of Tecplot's macro language whose
// placeholder words are replaced by values of the output file.

#include "ConverterTecPlot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <utility>

#include <KOR_Exception.h>
#include <KOR_StringUtils.h>

namespace {

// The order of the pairs matters: fill() tries them from first to last at each position and takes
// the first that matches.
typedef std::vector<std::pair<std::string, std::string> > Replacements;

// Opening block shared by the three 1D macros; the words to replace are DATAFILE, HEADER and
// UPLOTTYPE. The leading U keeps the last one apart from Tecplot's own words: INITIALPLOTTYPE and
// $!PLOTTYPE contain PLOTTYPE but not UPLOTTYPE, so fill() leaves them alone. A new placeholder
// must likewise not occur inside a command word of its template.
const char * const PLOT_HEAD[] = {
	"#!MC 1000",
	"$!VarSet |LFDSFN1| = '\"DATAFILE\"'",
	"$!VarSet |LFDSVL1| = 'HEADER'",
	"$!NEWLAYOUT ",
	"$!READDATASET  '|LFDSFN1|'",
	"  INITIALPLOTTYPE = UPLOTTYPE",
	"  READDATAOPTION = NEW",
	"  RESETSTYLE = YES",
	"  INCLUDETEXT = NO",
	"  INCLUDEGEOM = NO",
	"  VARLOADMODE = BYNAME",
	"  VARNAMELIST = '|LFDSVL1|'",
	"$!REMOVEVAR |LFDSVL1|",
	"$!REMOVEVAR |LFDSFN1|",
	"$!PLOTTYPE  = UPLOTTYPE",
	"$!FRAMENAME  = 'Frame 001'"
};

// Holds no placeholder, so it is written as it stands without going through fill().
const char * const SINGLE_LINE_MAP[] = {
	"$!DELETELINEMAPS",
	"$!ACTIVELINEMAPS = [1]"
};

// Closing block of the 1D macros. AXISTYPE is itself a placeholder and occurs twice, so one
// replacement turns both commands into, for example, $!XYLINEAXIS or $!TWODAXIS. The X and Y in
// front of VARNUM, RANGEMIN and RANGEMAX separate the values from the keywords of the same name on
// their left.
const char * const AXIS_BLOCK[] = {
	"$!AXISTYPE",
	"  XDETAIL",
	"    {",
	"    VARNUM = XVARNUM",
	"    RANGEMIN = XRANGEMIN",
	"    RANGEMAX = XRANGEMAX",
	"    }",
	"$!AXISTYPE",
	"  YDETAIL",
	"    {",
	"    VARNUM = YVARNUM",
	"    RANGEMIN = YRANGEMIN",
	"    RANGEMAX = YRANGEMAX",
	"    }",
	"$!REDRAWALL "
};

// Triangulates zone 1 and then shows zone 2 alone, which relies on the triangulation result being
// the second zone of the data set. CONTOURVAR is the only placeholder.
const char * const SURFACE_CONTOUR[] = {
	"$!TRIANGULATE ",
	"  SOURCEZONES = [1]",
	"  USEBOUNDARY = NO",
	"  INCLUDEBOUNDARYPTS = NO",
	"  TRIANGLEKEEPFACTOR = 0.25",
	"$!TWODAXIS AXISMODE = INDEPENDENT",
	"$!FIELDLAYERS SHOWMESH = NO",
	"$!FIELDLAYERS SHOWBOUNDARY = NO",
	"$!ACTIVEFIELDZONES = [2]",
	"$!GLOBALCONTOUR 1  VAR = CONTOURVAR",
	"$!CONTOURLEVELS RESETTONICE",
	"  CONTOURGROUP = 1",
	"  APPROXNUMVALUES = 15",
	"$!FIELDLAYERS SHOWCONTOUR = YES"
};

// The loop runs inside Tecplot and gives each zone a line map of variable 4 over variable 1. The
// test is a strict "less than", so TIMEPOINTS must be one more than the number of zones. After the
// loop the index is one too high; it is lowered by one so that the last map becomes the active
// one.
const char * const LINE_MAP_LOOP[] = {
	"$!DELETELINEMAPS",
	"$!VARSET |index| = 1",
	"$!WHILE |index| < TIMEPOINTS",
	"  $!CREATELINEMAP",
	"  $!LINEMAP [|index|]  NAME = '&ZN&'",
	"  $!LINEMAP [|index|]  ASSIGN{XAXISVAR = 1}",
	"  $!LINEMAP [|index|]  ASSIGN{YAXISVAR = 4}",
	"  $!LINEMAP [|index|]  ASSIGN{ZONE = |index|}",
	"  $!LINEMAP [|index|]  INDICES{IJKLINES = I}",
	"  $!LINEMAP [|index|]  LINES{COLOR = RED}",
	"  $!VARSET |index| += 1",
	"$!ENDWHILE",
	"$!VARSET |index| -= 1",
	"$!ACTIVELINEMAPS = [|index|]",
	"$!REMOVEVAR |index|"
};

// A complete layout that does not use PLOT_HEAD or AXIS_BLOCK. Its placeholders are DATAFILE,
// HEADER, CONTOURLEVELDATA, TMAX, SLICEPLANE and SLICEVALUE, all filled by write3DTecplotLayout().
const char * const SLICE_LAYOUT[] = {
	"#!MC 1000",
	"$!VarSet |LFDSFN1| = '\"DATAFILE\"'",
	"$!VarSet |LFDSVL1| = 'HEADER'",
	"$!SETSTYLEBASE FACTORY",
	"$!COLORMAP",
	"  CONTOURCOLORMAP = SMRAINBOW",
	"$!COLORMAPCONTROL RESETTOFACTORY",
	"### Frame Number 1 ###",
	"$!READDATASET  '|LFDSFN1|'",
	"  INITIALPLOTTYPE = CARTESIAN3D",
	"  INCLUDETEXT = NO",
	"  INCLUDEGEOM = NO",
	"  VARLOADMODE = BYNAME",
	"  VARNAMELIST = '|LFDSVL1|'",
	"$!REMOVEVAR |LFDSVL1|",
	"$!REMOVEVAR |LFDSFN1|",
	"$!PLOTTYPE  = CARTESIAN3D",
	"$!FRAMENAME  = 'Frame 001'",
	"$!ACTIVEFIELDZONES  =  [2]",
	"$!GLOBALRGB",
	"  RANGEMIN = 0",
	"  RANGEMAX = 1",
	"$!GLOBALCONTOUR  1",
	"  VAR = 4",
	"  DEFNUMLEVELS = 16",
	"  LEGEND",
	"\t{",
	"\tSHOW = YES",
	"\tXYPOS",
	"\t  {",
	"\t  X = 99",
	"\t  Y = 85",
	"\t  }",
	"\t}",
	"$!CONTOURLEVELS NEW",
	"CONTOURGROUP = 1",
	"RAWDATA",
	"CONTOURLEVELDATA",
	"$!FIELD  [1-TMAX]",
	"  CONTOUR",
	"\t{",
	"\tCONTOURTYPE = FLOOD",
	"\tCOLOR = RED",
	"\tUSELIGHTINGEFFECT = YES",
	"\t}",
	"  BOUNDARY",
	"\t{",
	"\tSHOW = YES",
	"\tCOLOR = BLACK",
	"\tLINETHICKNESS = 0.2",
	"\t}",
	"  SURFACES { SURFACESTOPLOT = EXPOSEDCELLFACES }",
	"  SURFACEEFFECTS { SURFACETRANSLUCENCY = 70 }",
	"$!THREEDAXIS",
	"  XDETAIL { VARNUM = 3 }",
	"  YDETAIL { VARNUM = 1 }",
	"  ZDETAIL { VARNUM = 2 }",
	"$!VIEW FIT",
	"$!THREEDAXIS",
	"  AXISMODE = XYZDEPENDENT",
	"  XYDEPXTOYRATIO = 1",
	"  DEPXTOYRATIO = 1",
	"  DEPXTOZRATIO = 1",
	"  GRIDAREA { ISFILLED = NO }",
	"  FRAMEAXIS { SHOW = NO }",
	"$!GLOBALSLICE",
	"  SHOW = YES",
	"  SLICESURFACE = SLICEPLANE",
	"  POSITION1 { SLICEVALUE }",
	"$!GLOBALTHREED",
	"  LIGHTSOURCE",
	"\t{",
	"\tINTENSITY = 75",
	"\tBACKGROUNDLIGHT = 30",
	"\t}",
	"  LINELIFTFRACTION = 0.2",
	"  SYMBOLLIFTFRACTION = 0.6",
	"  VECTORLIFTFRACTION = 0.7",
	"$!THREEDVIEW",
	"  VIEWERPOSITION",
	"\t{",
	"\tX = 0.730437023882",
	"\tY = 0.761379065932",
	"\tZ = 0.621605339251",
	"\t}",
	"  VIEWWIDTH = 0.192728",
	"$!FIELDLAYERS",
	"  SHOWMESH = NO",
	"  SHOWCONTOUR = YES",
	"  USETRANSLUCENCY = YES",
	"$!SETSTYLEBASE CONFIG"
};

/*! The lines of a template, each followed by a line end. */
template <std::size_t N>
std::string templateText(const char * const (&lines)[N]) {
	// Because the last line gets a line end too, the extra "\n" the 1D writers put after a block
	// shows up as an empty line between blocks.
	std::string text;
	for (const char * line : lines) {
		text += line;
		text += '\n';
	}
	return text;
}

/*! The template with every placeholder replaced, in one pass from left to right: where
	several placeholders start at a place the first in the list is taken. Text put in is not
	searched again, so a label or file name that holds a placeholder word stays as it is.
*/
std::string fill(const std::string & text, const Replacements & replacements) {
	std::string result;
	result.reserve(text.size());
	// The position moves on either by a whole placeholder or by one character. A placeholder must
	// therefore not be empty: it would match everywhere without moving on, and the loop would not
	// end.
	for (std::size_t pos = 0; pos < text.size();) {
		bool replaced = false;
		for (const std::pair<std::string, std::string> & r : replacements) {
			if (text.compare(pos, r.first.size(), r.first) == 0) {
				result += r.second;
				pos += r.first.size();
				replaced = true;
				break;
			}
		}
		if (!replaced)
			result += text[pos++];
	}
	return result;
}

/*! A label in double quotes. */
std::string quoted(const std::string & label) {
	return "\"" + label + "\"";
}

/*! A number as the templates take it: general notation, six significant digits. */
std::string number(double v) {
	return KOR::val2string(v);
}

} // namespace


void ConverterTecPlot::write1DXYTecplotLayout(const double * values) {
	const char * const FUNC_ID = "[ConverterTecPlot::write1DXYTecplotLayout]";
	const unsigned int count = dataSetCount();
	// The count is checked before dataSetTime(0) and dataSetTime(count - 1) are used below; with
	// no data set, count - 1 would wrap. The caller's array must hold at least count values, as
	// its length cannot be checked here.
	if (count == 0 || values == nullptr)
		throw KOR::Exception("Time point vector or value vector is empty.", FUNC_ID);

	const std::string header = quoted(timeLabel()) + " " + quoted(valueLabel());
	std::string yMin, yMax;
	// Percentages get the fixed axis 0 to 100 whatever the values are, so the values are only
	// searched for their range with other units.
	if (m_resFile.m_valueUnit == "%") {
		yMin = "0";
		yMax = "100";
	}
	else {
		ValueRange range;
		for (unsigned int t = 0; t < count; ++t)
			range.add(values[t]);
		// Densities start at zero so that the curve is shown in proportion; other units start at
		// the smallest value found.
		yMin = m_resFile.m_valueUnit == "kg/m3" ? number(0) : number(range.m_min);
		yMax = number(range.m_max);
	}
	const std::string head = fill(templateText(PLOT_HEAD), {
		{"DATAFILE", m_dataFileName.str()}, {"HEADER", header}, {"UPLOTTYPE", "XYLINE"} });
	// The variable numbers follow the header above: time is variable 1 and the value is variable
	// 2. The time axis runs from the first to the last data set, which takes the times to be in
	// ascending order.
	const std::string axes = fill(templateText(AXIS_BLOCK), {
		{"XVARNUM", "1"}, {"XRANGEMIN", number(outputTime(dataSetTime(0)))},
		{"XRANGEMAX", number(outputTime(dataSetTime(count - 1)))}, {"YVARNUM", "2"}, {"YRANGEMIN", yMin},
		{"YRANGEMAX", yMax}, {"AXISTYPE", "XYLINEAXIS"} });
	writeFile(m_macroFile, FUNC_ID, "Error writing file.", [&](std::ostream & out) {
		out << head << "\n" << templateText(SINGLE_LINE_MAP) << "\n" << axes << "\n";
	});
}


void ConverterTecPlot::write1DTecplotSurfacePlotMacro() {
	const char * const FUNC_ID = "[ConverterTecPlot::write1DTecplotSurfacePlotMacro]";
	const unsigned int count = dataSetCount();
	const unsigned int n = m_resFile.m_nValues;
	// A surface over time and position needs at least two points each way; with fewer there is
	// nothing to triangulate.
	if (count < 2 || n < 2)
		throw KOR::Exception("Time point vector or value vector is too small!", FUNC_ID);
	checkIndices(FUNC_ID);

	// Only one coordinate is plotted: y for a vertical profile, x otherwise. The header calls it
	// "X" in both cases.
	const bool vertical = verticalProfile();
	ValueRange positions;
	for (std::size_t k = 0; k < n; ++k) {
		double x, y, z;
		position(k, x, y, z);
		positions.add(vertical ? y : x);
	}
	const std::string header = "\"X\" " + quoted(timeLabel()) + " " + quoted(valueLabel());
	const std::string head = fill(templateText(PLOT_HEAD), {
		{"DATAFILE", m_dataFileName.str()}, {"HEADER", header}, {"UPLOTTYPE", "CARTESIAN2D"} });
	const std::string contour = fill(templateText(SURFACE_CONTOUR), { {"CONTOURVAR", "3"} });
	// The header order is position, time, value. Time (2) goes on the horizontal axis, position
	// (1) on the vertical one, and the value (3) colours the contour.
	const std::string axes = fill(templateText(AXIS_BLOCK), {
		{"XVARNUM", "2"}, {"XRANGEMIN", number(outputTime(dataSetTime(0)))},
		{"XRANGEMAX", number(outputTime(dataSetTime(count - 1)))}, {"YVARNUM", "1"},
		{"YRANGEMIN", number(positions.m_min)}, {"YRANGEMAX", number(positions.m_max)}, {"AXISTYPE", "TWODAXIS"} });
	writeFile(m_macroFile, FUNC_ID, "Error while writing stream.", [&](std::ostream & out) {
		out << head << "\n" << contour << "\n" << axes << "\n";
	});
}


void ConverterTecPlot::write1DTecplotGeneralMacro(double minValue, double maxValue) {
	const char * const FUNC_ID = "[ConverterTecPlot::write1DTecplotGeneralMacro]";
	const unsigned int count = dataSetCount();
	const unsigned int n = m_resFile.m_nValues;
	if (count == 0 || n == 0)
		throw KOR::Exception("Time point vector or data vector is empty!", FUNC_ID);
	checkIndices(FUNC_ID);

	ValueRange xRange;
	for (std::size_t k = 0; k < n; ++k) {
		double x, y, z;
		position(k, x, y, z);
		xRange.add(x);
	}
	// The unit overrides the caller's limits: "%" replaces both of them, "kg/m3" only the lower
	// one, and any other unit leaves them as passed in.
	if (m_resFile.m_valueUnit == "%") {
		minValue = 0;
		maxValue = 100;
	}
	else if (m_resFile.m_valueUnit == "kg/m3") {
		minValue = 0;
	}
	const std::string header = "\"X\" \"Y\" " + quoted(timeLabel()) + " " + quoted(valueLabel());
	const std::string head = fill(templateText(PLOT_HEAD), {
		{"DATAFILE", m_dataFileName.str()}, {"HEADER", header}, {"UPLOTTYPE", "XYLINE"} });
	// One more than the count, because the loop in the template stops before TIMEPOINTS: 5 data
	// sets give 6, and the index runs from 1 to 5. The sum is formed in a wider type so that it
	// cannot wrap.
	const std::string loop = fill(templateText(LINE_MAP_LOOP), {
		{"TIMEPOINTS", KOR::val2string(static_cast<unsigned long long>(count) + 1)} });
	const std::string axes = fill(templateText(AXIS_BLOCK), {
		{"XVARNUM", "1"}, {"XRANGEMIN", number(xRange.m_min)}, {"XRANGEMAX", number(xRange.m_max)},
		{"YVARNUM", "2"}, {"YRANGEMIN", number(minValue)}, {"YRANGEMAX", number(maxValue)},
		{"AXISTYPE", "XYLINEAXIS"} });
	writeFile(m_macroFile, FUNC_ID, "Error while writing stream.", [&](std::ostream & out) {
		out << head << "\n" << loop << "\n" << axes << "\n";
	});
}


void ConverterTecPlot::write3DTecplotLayout(const std::string & plane, double sliceValue, int lower, int upper) {
	const char * const FUNC_ID = "[ConverterTecPlot::write3DTecplotLayout]";
	std::string text = templateText(SLICE_LAYOUT);
	text.pop_back();	// the layout ends without a line end of its own

	Replacements replacements = {
		{"DATAFILE", m_dataFileName.str()},
		{"HEADER", "\"X\" \"Y\" \"Z\" " + quoted(valueLabel())} };
	// without a plane the slice placeholders stay in the text
	if (plane.find('x') != std::string::npos) {
		// The first letter found in the order x, y, z decides, so "xy" gives X planes. The search
		// is for lower-case letters only.
		replacements.emplace_back("SLICEPLANE", "XPLANES");
		replacements.emplace_back("SLICEVALUE", "X = " + number(sliceValue));
	}
	else if (plane.find('y') != std::string::npos) {
		replacements.emplace_back("SLICEPLANE", "YPLANES");
		replacements.emplace_back("SLICEVALUE", "Y = " + number(sliceValue));
	}
	else if (plane.find('z') != std::string::npos) {
		replacements.emplace_back("SLICEPLANE", "ZPLANES");
		replacements.emplace_back("SLICEVALUE", "Z = " + number(sliceValue));
	}

	// about 20 levels from lower to upper, at least 1 apart
	long long step = (static_cast<long long>(upper) - lower) / 20;
	// The division drops the fraction, so a span below 20 gives 0, and the loop below would never
	// move on with such a step.
	if (step == 0)
		step = 1;
	std::string levels;
	unsigned long long levelCount = 0;
	// From 0 to 100 the step is 5 and there are 21 levels. From 0 to 59 it is 2, giving 30 levels
	// that end at 58, so the upper limit itself is not always a level. When lower is above upper
	// no level is written and the count is 0. The wide type keeps the last addition from
	// overflowing near the largest int.
	for (long long level = lower; level <= upper; level += step) {
		levels += "\n" + KOR::val2string(level);
		++levelCount;
	}
	// The count goes in front of the levels, each on a line of its own, in the place of the single
	// placeholder line after RAWDATA.
	replacements.emplace_back("CONTOURLEVELDATA", KOR::val2string(levelCount) + levels);
	replacements.emplace_back("TMAX", KOR::val2string(dataSetCount()));

	// Everything is replaced in one call, so a file name or label that contains a word such as
	// TMAX is not altered by a later replacement.
	const std::string layout = fill(text, replacements);
	writeFile(m_macroFile, FUNC_ID, "Error while writing stream.", [&](std::ostream & out) {
		out << layout << "\n";
	});
}
