#ifndef PlotwiseFormatH
#define PlotwiseFormatH

#include <string>

#include <QColor>
#include <QDateTime>
#include <QString>

#include <KOR_Unit.h>

#include <Chl_ColorMap.h>

/*! Texts, numbers and colours shared by the charts of the viewer. */
namespace PlotwiseFormat {

/*! The number as CSV files of the viewer hold it: the shortest text that reads back as the same
	double, in the classic notation ('.' as decimal point, no grouping); "NaN" for NaN.
*/
std::string number(double value);

/*! The text as one CSV field: in double quotes, a double quote doubled. */
std::string quoted(const QString & text);

/*! The moment of time 't' (s) of a simulation that started in 'startYear' (UTC): 1 January
	of that year plus t; invalid without a start year.
*/
QDateTime dateTime(int startYear, double t);

/*! "2007-03-05 09:04 (1529 h)": the date when there is a start year, and the time in 'unit'
	(the time unit of the file; hours when it is not a time unit).
*/
QString timeText(int startYear, double t, const QString & unit);

/*! A unit name of the unit table as the suite's windows show it: "°C" for "C", "°" for "Deg",
	squares and cubes as superscripts ("kg/m³" for "kg/m3", "W/m²K" for "W/m2K").
*/
QString unitText(const QString & unitName);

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
