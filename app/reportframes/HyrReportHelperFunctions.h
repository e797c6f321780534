#ifndef HyrReportHelperFunctionsH
#define HyrReportHelperFunctionsH

// What every report frame reads of its report: the settings, the project and the project
// analysis. The reports guarantee all three before they create frames; a frame of another
// report is a programming error and stops the program with an assertion.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QColor>
#include <QString>
#include <QStringList>

#include <HYGRION_ClimateCond.h>
#include <KOR_Path.h>
#include <KOR_UnitVector.h>

class QPaintDevice;

namespace HYGRION {
	class Assignment;
	class Project;
}

namespace KOR {
	class Parameter;
}

namespace MTEO {
	class ClimateDataLoader;
}

namespace QtVela {
	class Report;
	class ReportFrameBase;
	class Table;
	class TextFrame;
}

class HyrReportBase;
class HyrReportFrameConstructionView1DHelper;
class HyrReportProjectHelper;
class HyrReportSettings;

/*! The report's settings as HyrReportSettings (assertion "derivedSettings != nullptr"). */
HyrReportSettings & reportSettings(const QtVela::Report * report);

/*! The project of an input, assessment or location-climate report (assertion
	"project != nullptr" for another report or one without project).
*/
const HYGRION::Project & reportProject(const QtVela::Report * report);

/*! The project analysis of an input or assessment report (an assertion for another report). */
const HyrReportProjectHelper & reportProjectHelper(const QtVela::Report * report);

/*! A number as the report tables print it: in the program's number locale without group
	separators, in format 'f', 'e' or 'g' with 'precision' digits (-1 with 'g': the shortest
	text that reads back as the same number), the exponent written with a small "e" in every
	language ("2.50e-08", "2,50e-08").
*/
QString reportNumber(double value, char format, int precision);

/*! True when the reports are printed in English: the program's number locale (the language
	the user chose) is English or the neutral C locale. Keywords of the project file are then
	printed as they stand; in another language their translated texts.
*/
bool reportInEnglish();

/*! A file of the project (a climate data file, for one) as the reports name it, without the
	folders of the user's machine: its path relative to the project's folder when it lies in
	that folder or below it, else its file name. Placeholders are resolved first; a path whose
	placeholder has no folder gives its file name as well.
*/
QString reportFileText(const KOR::Path & path);

/*! An output quantity as the reports name it: its keyword in an English report; in another
	language the translated description of the quantity in the program's quantity list, or the
	keyword when the list does not have it.
*/
QString reportQuantityName(const std::string & keyword);

/*! The first definition of the list (contact, initial, field conditions ...) whose name is
	exactly 'name'; null when there is none.
*/
template <typename T>
const T * definitionByName(const std::vector<T> & definitions, const std::string & name) {
	for (const T & definition : definitions)
		if (definition.m_name == name)
			return &definition;
	return nullptr;
}

/*! The parameter's value in the unit 'unit'; its stored base-unit value when the units do not
	fit (a parameter that is not set has no unit).
*/
double reportParameterValue(const KOR::Parameter & parameter, const char * unit);

/*! Clears the table and sets it up from the report's table layout with the given columns,
	rows, header rows and width; fixed column sizes (per cent of the width) when not empty.
*/
void prepareReportTable(QtVela::Table & table, const HyrReportSettings & settings, unsigned int columns,
						unsigned int rows, unsigned int headerRows, double width,
						const std::vector<double> & columnSizes);

/*! The distance in m from the first surface of a one-dimensional construction to the far edge
	of element 'element' (counted from 0) for the element widths 'widths': the sum of the widths
	up to that element, 0 for an element before the first one. An element past the last one
	ends at the far surface: the sum never reads past the widths.
*/
double farEdgeOfElement(const std::vector<double> & widths, long long element);

/*! Outlines the element range of the assignment along the construction (x1..x2 along x, y1..y2
	along y) in the one-dimensional sketch, from the near edge of its first element to the far
	edge of its last, and appends the sketch to 'frame' with only the construction shown. A
	range that reaches past the last element is clipped to the construction; a range wholly
	outside gets no outline. Without one-dimensional construction or element widths nothing is
	appended; returns whether the sketch was appended.
*/
bool addOutlinedRangeSketch(HyrReportFrameConstructionView1DHelper & sketch, const HyrReportProjectHelper & analysis,
							const HYGRION::Assignment & assignment, QtVela::ReportFrameBase * frame,
							QPaintDevice * device, double width);

/*! Fills the overview table of the conditions of a two-dimensional construction (number,
	colour and name of each condition, one header row) and appends it to 'frame' with two
	level-1 descents of space after it. The colour of a name comes from 'colors'; a name without
	entry is entered with an invalid colour, which is then used.
*/
void addConditionOverviewTable(QtVela::Table & table, QtVela::ReportFrameBase * frame, QPaintDevice * device,
							   double width, const QStringList & names, std::map<QString, QColor> & colors,
							   const QString & numberHeader, const QString & nameHeader);

/*! The texts of a materials table, translated by the frame: the eight column heads of row 0. */
struct ReportMaterialTableTexts {
	QString	m_heads[8];
};

/*! Fills the materials table of a construction frame: 8 columns (colour, name, lambda, rho, mu,
	Aw, w80, wsat), the head row, a unit row with a thick bottom border and one row per material
	name of the report's project analysis, in their order. Each name takes colour and file of the
	first material reference of the project of that display name (a default reference when there
	is none); the values are read from the file where it exists. A file that cannot be read or a
	value that cannot be converted ends the row's values (the cells written so far stay). With
	'skipEmptyNames' an empty name gets no row and the table keeps its row count.
*/
void fillReportMaterialTable(QtVela::Table & table, const QtVela::Report * report, double width,
							 const ReportMaterialTableTexts & texts, bool skipEmptyNames);

/*! The texts of a location table, translated by the frame. */
struct ReportLocationTableTexts {
	/*! The single line without location climate data. */
	QString	m_noData;
	QString	m_country;
	QString	m_town;
	QString	m_remarks;
};

/*! Fills the frameless location table of a construction frame: country, town and remarks of
	the location climate of the report's project analysis, or one line when the climate data
	have no values.
*/
void fillReportLocationTable(QtVela::Table & table, const QtVela::Report * report, double width,
							 const ReportLocationTableTexts & texts);

/*! The climate condition that a climate reference of a condition of 'project' names, in this
	order: the location climate of a quantity whose location-climate name is 'reference' (taken
	from the report's project analysis, a default condition being stored there for a quantity
	the analysis has none of), a climate condition generated by an engineering interface of the
	project under that name, the first climate condition of the project of that name. A default
	climate condition when nothing matches. Names are compared exactly. Assertion
	"project != nullptr".
*/
HYGRION::ClimateCond referencedClimateCondition(const HYGRION::Project * project, const std::string & reference,
												HyrReportBase * report);

/*! The climate data file of the report project's location with its placeholders resolved by the
	project handler; an empty path when the project names none. Errors of the placeholder
	resolution (KOR::Exception) are not caught.
*/
KOR::Path reportLocationClimateFile(const QtVela::Report * report);

/*! What the location-climate frames share: reads the climate data file of the report project's
	location and hands the data to 'build', which appends the frame's items. Without a location
	climate file 'message' gets the level-2 heading 'noLocation'; when reading or 'build' throws
	KOR::Exception, the heading "<errorText>: <message of the error>" (the items that 'build'
	appended stay). Either heading is appended to 'frame' as a text item 'width' wide with
	'spacing' after it that allows a page break. Errors of resolving the path's placeholders pass.
*/
void buildFromLocationClimate(QtVela::ReportFrameBase & frame, QtVela::TextFrame & message, QPaintDevice * device,
							  double width, int spacing, const QString & noLocation, const QString & errorText,
							  const std::function<void(const MTEO::ClimateDataLoader &)> & build);

/*! The time axis of location climate data in h: the time points (stored in s) or, for annual
	hourly data, the hours 0, 1, ... 8759.
*/
KOR::UnitVector climateTimeAxisInHours(const MTEO::ClimateDataLoader & loader);

/*! The integral of a series over time by trapezoids, leaving out every interval with a missing
	value (MTEO::isMissingClimateValue()) at one of its ends.
*/
struct ClimateTrapezoidSum {
	/*! Sum of (v[i-1] + v[i]) / 2 * (t[i] - t[i-1]) over the intervals counted. */
	double			m_integral = 0;
	/*! Sum of t[i] - t[i-1] over the intervals counted. */
	double			m_duration = 0;
	/*! Number of intervals counted. */
	unsigned int	m_intervals = 0;
};

/*! The trapezoid sum of 'values' over 'times' (as many intervals as both have). */
ClimateTrapezoidSum climateTrapezoidSum(const std::vector<double> & times, const std::vector<double> & values);

/*! The points of a series without its missing values, the x values in the unit of 'x', the y
	values in 'yUnit' (as many points as both have). A series missing throughout gives no points.
*/
void validClimatePoints(const KOR::UnitVector & x, const std::vector<double> & y, const char * yUnit,
						KOR::UnitVector & validX, KOR::UnitVector & validY);

/*! Rain and wind of location climate data by the direction the wind comes from, summed over the
	intervals between consecutive values as trapezoids. An interval falls into the sector of the
	mean of the two directions at its ends (KOR::meanDeg()): north below 45 degrees and above 325
	degrees, east from 45 below 135, south from 135 below 225, west from 225 to 325. An interval
	with a missing rain value is left out of the rain sums, one with a missing wind speed out of
	the wind sums and durations; one with a missing direction belongs to no sector but still counts
	in the totals.
*/
struct ClimateRainWindSums {
	enum sector_t {
		S_NORTH,
		S_EAST,
		S_SOUTH,
		S_WEST,
		NUM_S
	};

	/*! The sector of a mean wind direction in degrees (0 to 360). */
	static sector_t sector(double meanDirection);

	/*! Sums over the series of 'loader' against the time axis 'hours' (h). */
	void sum(const MTEO::ClimateDataLoader & loader, const std::vector<double> & hours);

	/*! Rain amount per sector in mm (rain series in l/m2h times h). */
	double			m_rain[NUM_S] = { 0, 0, 0, 0 };
	/*! Wind speed integral per sector in m/s * h. */
	double			m_wind[NUM_S] = { 0, 0, 0, 0 };
	/*! Time of the wind integral per sector in h. */
	double			m_duration[NUM_S] = { 0, 0, 0, 0 };
	/*! Rain amount of every interval with rain values, in mm. */
	double			m_totalRain = 0;
	double			m_totalWind = 0;
	double			m_totalDuration = 0;
	/*! Number of intervals with valid rain values at both ends. */
	unsigned int	m_rainIntervals = 0;
};

/*! The texts of a rain and wind table, translated by the frame: the two column heads, then the
	row labels of the total and of the north, east, south and west walls.
*/
struct ClimateRainWindLabels {
	QString	m_rainHead;
	QString	m_windHead;
	QString	m_rows[5];
};

/*! Fills the table with 3 columns and 6 rows (one header row) of the report's table layout, 'width'
	wide with the column sizes given: the rain amounts and mean wind speeds of the total and the
	four walls with 1 decimal, right-aligned. A mean wind speed without any time reads "-", so do
	all rain amounts when no interval has valid rain.
*/
void fillClimateRainWindTable(QtVela::Table & table, const HyrReportSettings & settings, double width,
							  const std::vector<double> & columnSizes, const ClimateRainWindSums & sums,
							  const ClimateRainWindLabels & labels);

#endif // HyrReportHelperFunctionsH
