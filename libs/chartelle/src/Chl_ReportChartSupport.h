#ifndef Chl_ReportChartSupportH
#define Chl_ReportChartSupportH

#include <cstddef>
#include <vector>

#include <QColor>
#include <QFlags>
#include <QFont>
#include <QPen>
#include <QPointF>
#include <QString>

#include <qwt_plot_renderer.h>

#include <KOR_Unit.h>
#include <KOR_UnitVector.h>

#include <QtVela_SemanticDocument.h>

class QPainter;

namespace QtVela {
class ReportFrameItemBase;
}

namespace CHL {

class AbstractCartesianChartModel;
class Chart;
class LineSeriesContentModel;

/*! What the report chart items share: the print look of their off-screen charts, the model
	settings they start with, adding series, the value axis, drawing and the picture block of
	the document exports.
*/
namespace ReportChartSupport {

/*! One day in milliseconds. */
constexpr double DAY_MS = 86400000.0;
/*! 365 days in milliseconds. */
constexpr double YEAR_MS = 31536000000.0;

/*! True when a and b lie within the base library's tolerance of each other. */
bool nearlyEqual(double a, double b);

/*! A copy of the chart widget's font with that point size; the family "Roboto" when asked for. */
QFont printFont(const Chart & chart, int pointSize, bool roboto);

/*! Automatic replot off, contents margins 5, a white canvas, and the geometry (0, 0, width,
	height).
*/
void preparePrintChart(Chart & chart, int width, int height);

/*! A cosmetic (width 0) dotted grid pen with square cap and bevel join. */
QPen gridPen(const QColor & color);

/*! No chart title, the two axis titles, the legend hidden. */
void applyTitlesAndHiddenLegend(AbstractCartesianChartModel & model, const QString & xTitle, const QString & yTitle);
/*! The title and label fonts of the x and the left y axis. */
void applyAxisFonts(AbstractCartesianChartModel & model, const QFont & font);
/*! Major grid gray, minor grid light gray, through the x axis (withX) and the left y axis. */
void applyGridPens(AbstractCartesianChartModel & model, bool withX);
/*! The x axis of a printed year: date-time with zero 2000-01-01T00:00 UTC, month and year
	ticks labelled "MMM", fixed from one day before the zero to 366 days after it, unit "ms".
*/
void applyDateTimeYear(AbstractCartesianChartModel & model);
/*! The model settings of a time chart: titles and hidden legend, the legend font (and, with
	'legendSpacing', a spacing of half the font's point size), the date-time year or an
	autoscaled x axis, an autoscaled left y axis, axis fonts and grid pens.
*/
void applyTimeLineModel(AbstractCartesianChartModel & model, const QString & xTitle, const QString & yTitle,
						const QFont & font, bool dateTime, bool legendSpacing);

/*! A solid line of that colour and width with square cap and bevel join. */
QPen seriesPen(const QColor & color, int width);

/*! Adds a data set, with that pen unless it is null. The first data set of the model sets the
	left y axis unit to its own; from the second on the legend is shown. Throws the model's
	KOR::Exception (nothing added, the axis unit as before) for data that do not fit.
	Returns the index of the new data set.
*/
int addSeries(LineSeriesContentModel & model, const KOR::UnitVector & x, const KOR::UnitVector & y,
			  const QString & title, const QPen * pen);
/*! addSeries() with a solid pen of that colour and width. */
int addLineSeries(LineSeriesContentModel & model, const KOR::UnitVector & x, const KOR::UnitVector & y,
				  const QString & title, const QColor & color, int penWidth);

/*! The left y axis of a time chart. Nothing happens without data sets. Autoscale, or equal
	limits, switch autoscaling on. Otherwise the range is fixed in the axis unit current
	before the call; then, when the axis unit is the base unit of 'unit', the axis switches to
	'unit' and the model converts the range with it.
*/
void setValueAxis(LineSeriesContentModel & model, bool autoscale, double maximum, double minimum,
				  const KOR::Unit & unit);

/*! The time axis of one chart of the multi-chart items: date-time switch; on a date-time axis
	the zero date (year, month, day at 00:00 UTC), on a plain one the unit; autoscaling.
	Without autoscaling a date-time axis starts one day before the zero date (the limits are
	not used) and a plain axis takes limits that differ.
*/
void setMultiChartTimeAxis(AbstractCartesianChartModel & model, bool autoscale, bool dateTime, int year, int month,
						   int day, double maximum, double minimum, const KOR::Unit & unit);

/*! Throws KOR::Exception "Chart index %1 out of range (%2 charts)." with 'functionId' unless
	'index' is below 'count'.
*/
void checkChartIndex(unsigned int index, std::size_t count, const char * functionId);

/*! A palette (the application's) whose text colour is black in every colour group. */
void setBlackTextPalette(Chart & chart);

/*! Renders the chart at 'position' (upright or turned by a quarter turn counter-clockwise),
	framed with its scales and without any background, so that the page shows through.
*/
void renderPrintChart(Chart & chart, QPainter * painter, const QPointF & position, bool upright);

/*! Appends the picture block of an item: kind Chart, the source type, the caption and the item
	drawn into a PNG.
*/
void appendChartBlock(const QtVela::ReportFrameItemBase & item, const QString & sourceType, const QString & caption,
					  std::vector<QtVela::SemanticBlock> & blocks);

} // namespace ReportChartSupport

} // namespace CHL

#endif // Chl_ReportChartSupportH
