#ifndef HyrReportHelperFunctionsH
#define HyrReportHelperFunctionsH

// What every report frame reads of its report: the settings, the project and the project
// analysis. The reports guarantee all three before they create frames; a frame of another
// report is a programming error and stops the program with an assertion.

#include <functional>
#include <vector>

#include <QString>

#include <KOR_Path.h>
#include <KOR_UnitVector.h>

namespace HYGRION {
	class Project;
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

class QPaintDevice;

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
