#ifndef PlotwiseFormatH
#define PlotwiseFormatH

#include <map>
#include <string>
#include <utility>

#include <QColor>
#include <QString>
#include <QStringList>

#include <KOR_Unit.h>

#include <Chl_AbstractChartModel.h>
#include <Chl_ColorMap.h>

/*! Texts, numbers and colours shared by the charts of the viewer. */
namespace PlotwiseFormat {

/*! The number as CSV files of the viewer hold it: the shortest text that reads back as the same
	double, in the classic notation ('.' as decimal point, no grouping); "NaN" for NaN.
*/
std::string number(double value);

/*! The text as one CSV field: in double quotes, a double quote doubled. */
std::string quoted(const QString & text);

/*! True when files that start in 'startYear' have dates (a year of four digits). */
bool hasDates(int startYear);

/*! The date and time of the moment 't' (s, rounded to whole seconds) of a simulation that
	started on 1 January of 'startYear', in the suite's calendar of 365-day years (no 29
	February) that the solver and the climate files use.
*/
struct CalendarDate {
	int				m_year = 0;
	/*! 1 to 12 and 1 to 31. */
	unsigned int	m_month = 1;
	unsigned int	m_day = 1;
	unsigned int	m_hour = 0;
	unsigned int	m_minute = 0;
	unsigned int	m_second = 0;
};
CalendarDate calendarDate(int startYear, double t);

/*! The date of moment 't' as the viewer shows it on screen, in the format of the language of
	the default locale: "03.03.2020 21:00" in German, "2020-03-03 21:00" in English; without
	'withTime' the day alone. Empty without a start year (hasDates()).
*/
QString dateText(int startYear, double t, bool withTime = true);

/*! The date of moment 't' as CSV files of the viewer hold it, ISO 8601 with a blank:
	"2020-03-03 21:00:00". Empty without a start year.
*/
std::string isoDateText(int startYear, double t);

/*! "03.03.2020 21:00 (1485 h)": the date when there is a start year, and the time in 'unit'
	(the time unit of the file; hours when it is not a time unit).
*/
QString timeText(int startYear, double t, const QString & unit);

/*! A unit name of the unit table as the suite's windows show it: "°C" for "C", "°" for "Deg",
	squares and cubes as superscripts ("kg/m³" for "kg/m3", "W/m²K" for "W/m2K").
*/
QString unitText(const QString & unitName);

/*! A caption that names its unit in brackets ("Surface temperature [C]") with that unit as the
	windows show it ("Surface temperature [°C]", unitText()).
*/
QString captionText(const QString & caption);

/*! "Temperature: 20.125 °C": what a hover says of a value, the number as the file holds it
	(the shortest text that reads back as the same double) in the digits of the default locale.
*/
QString valueText(const QString & label, double value, const QString & unit);

/*! The units that the mouse texts of a chart name, as the viewer shows them: for each axis the
	names of the units the chart draws its curves in, with the unit their files are shown in (the
	moisture integral of a wall drawn in "kg" is shown in "kg/m²"; values of a unit the unit table
	lacks are drawn in "---" and shown in their own). A name that two curves of one axis show
	differently, and any other name, gives unitText() of the name.
*/
class UnitTexts {
public:
	void clear() { m_texts.clear(); }
	/*! A curve on 'axis' drawn in the unit 'unitName' and shown in 'shown'. */
	void add(CHL::AbstractChartModel::AxisPosition axis, const QString & unitName, const QString & shown);
	/*! The text of the unit 'unitName' of 'axis' (Chart::setTrackerUnitTexts()). */
	QString text(CHL::AbstractChartModel::AxisPosition axis, const QString & unitName) const;

private:
	/*! The texts the curves of an axis give a unit name. */
	std::map<std::pair<int, QString>, QStringList>	m_texts;
};

/*! The colour of the n-th curve of a chart (a fixed list of well distinguished colours). */
QColor curveColor(unsigned int n);

/*! The linear colour map of eleven stops that the session files of Hygrion6 prepare: blue for
	low through green to red for high values, or the other way round for moisture, so that wet
	shows blue.
*/
CHL::ColorMap standardColorMap(bool moisture);

/*! The unit of the values of an output file; "---" (no unit) when the unit table does not
	hold the name, so that the values can still be drawn.
*/
KOR::Unit valueUnit(const QString & unitName);

/*! True when the unit's base unit is that of "%", "kg/m3" or "m3/m3" (moisture and humidity). */
bool isMoistureUnit(const QString & unitName);

} // namespace PlotwiseFormat

#endif // PlotwiseFormatH
