/*
 * Prepares off-screen charts and their models for printing and draws them for the report chart
 * items. An item takes its font and fixes the widget's size first, then writes titles, fonts, grid
 * pens and axis settings into the model; data sets and axis ranges follow, and rendering comes
 * last. The functions keep no state of their own: what one leaves for the next is in the chart or
 * the model, such as the number of data sets or the axis unit. That makes the order of calls
 * matter, above all for units, limits and the legend.
 */
#include "Chl_ReportChartSupport.h"

#include <QBrush>
#include <QDate>
#include <QDateTime>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QTime>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MultiSpline.h>

#include <QtVela_ReportFrameItemBase.h>

#include "Chl_AbstractCartesianChartModel.h"
#include "Chl_Chart.h"
#include "Chl_LineSeriesContentModel.h"

namespace CHL {
namespace ReportChartSupport {

using ACM = AbstractCartesianChartModel;
using LSM = AbstractLineSeriesModel;

// The tolerance is absolute, so two limits of a very small range can count as equal. Comparisons
// with NaN are false, so a NaN equals nothing, not even itself.
bool nearlyEqual(double a, double b) {
	return a <= b + KOR::NEAR_ZERO && b <= a + KOR::NEAR_ZERO;
}


QFont printFont(const Chart & chart, int pointSize, bool roboto) {
	QFont font = chart.font();
	if (pointSize > 0)
		font.setPointSize(pointSize);
	if (roboto)
		font.setFamily(QStringLiteral("Roboto"));
	return font;
}


void preparePrintChart(Chart & chart, int width, int height) {
	chart.setAutoReplot(false);
	chart.setContentsMargins(5, 5, 5, 5);
	chart.setCanvasBackground(QBrush(Qt::white));
	chart.setGeometry(0, 0, width, height);
}


// Qt draws a pen of width 0 one pixel wide whatever the painter's scaling, so the grid stays thin
// on a high-resolution page.
QPen gridPen(const QColor & color) {
	return QPen(QBrush(color), 0, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin);
}


void applyTitlesAndHiddenLegend(AbstractCartesianChartModel & model, const QString & xTitle, const QString & yTitle) {
	model.setData(QString(), AbstractChartModel::TitleText);
	model.setAxisData(xTitle, AbstractChartModel::AxisX, ACM::AxisTitleText);
	model.setAxisData(yTitle, AbstractChartModel::AxisYLeft, ACM::AxisTitleText);
	// addSeries() shows the legend again from the second data set on, so calling this after the
	// data would hide it.
	model.setData(false, AbstractChartModel::LegendVisible);
}


void applyAxisFonts(AbstractCartesianChartModel & model, const QFont & font) {
	for (AbstractChartModel::AxisPosition axis : {AbstractChartModel::AxisX, AbstractChartModel::AxisYLeft}) {
		model.setAxisData(font, axis, ACM::AxisTitleFont);
		model.setAxisData(font, axis, ACM::AxisLabelFont);
	}
}


void applyGridPens(AbstractCartesianChartModel & model, bool withX) {
	const QPen major = gridPen(Qt::gray);
	const QPen minor = gridPen(Qt::lightGray);
	if (withX)
		model.setAxisData(major, AbstractChartModel::AxisX, ACM::AxisGridPen);
	model.setAxisData(major, AbstractChartModel::AxisYLeft, ACM::AxisGridPen);
	if (withX)
		model.setAxisData(minor, AbstractChartModel::AxisX, ACM::AxisMinorGridPen);
	model.setAxisData(minor, AbstractChartModel::AxisYLeft, ACM::AxisMinorGridPen);
}


void applyDateTimeYear(AbstractCartesianChartModel & model) {
	const AbstractChartModel::AxisPosition X = AbstractChartModel::AxisX;
	model.setAxisData(true, X, ACM::AxisDateTimeEnabled);
	const QDateTime zero(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
	model.setAxisData(zero, X, ACM::AxisDateTimeZero);
	QStringList formats = model.axisData(X, ACM::AxisDateTimeFormats).toStringList();
	// The replacement needs entries 6 and 7; a list of any length other than 8 is left as it is.
	if (formats.size() == 8) {
		formats[6] = QStringLiteral("MMM");
		formats[7] = QStringLiteral("MMM");
		model.setAxisData(formats, X, ACM::AxisDateTimeFormats);
	}
	model.setAxisData(false, X, ACM::AxisAutoScale);
	const double zeroMs = static_cast<double>(zero.toMSecsSinceEpoch());
	// Zero is 946684800000 ms (in UTC, so independent of the local time zone). The axis runs from
	// 946598400000 (1999-12-31) to 978307200000 (2001-01-01): 2000 is a leap year, and the day
	// added to YEAR_MS covers its 366th day.
	model.setAxisData(zeroMs - DAY_MS, X, ACM::AxisMinimum);
	model.setAxisData(zeroMs + YEAR_MS + DAY_MS, X, ACM::AxisMaximum);
	model.setAxisData(KOR::Unit("ms").id(), X, ACM::AxisUnitId);
}


void applyTimeLineModel(AbstractCartesianChartModel & model, const QString & xTitle, const QString & yTitle,
						const QFont & font, bool dateTime, bool legendSpacing)
{
	applyTitlesAndHiddenLegend(model, xTitle, yTitle);
	model.setData(font, AbstractChartModel::LegendFont);
	// half the point size; the model keeps whole pixels
	if (legendSpacing)
		model.setData(font.pointSize() * 0.5, AbstractChartModel::LegendSpacing);
	if (dateTime)
		applyDateTimeYear(model);
	else
		model.setAxisData(true, AbstractChartModel::AxisX, ACM::AxisAutoScale);
	model.setAxisData(true, AbstractChartModel::AxisYLeft, ACM::AxisAutoScale);
	applyAxisFonts(model, font);
	applyGridPens(model, true);
}


QPen seriesPen(const QColor & color, int width) {
	return QPen(QBrush(color), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}


int addSeries(LineSeriesContentModel & model, const KOR::UnitVector & x, const KOR::UnitVector & y,
			  const QString & title, const QPen * pen)
{
	int index = 0;
	if (model.seriesCount() == 0) {
		// without data the unit is only stored; a refused data set leaves the unit as it was
		const QVariant previousUnit = model.axisData(AbstractChartModel::AxisYLeft, ACM::AxisUnitId);
		model.setAxisData(y.m_unit.id(), AbstractChartModel::AxisYLeft, ACM::AxisUnitId);
		try {
			model.addDataSet(x, y, title);
		}
		catch (KOR::Exception &) {
			model.setAxisData(previousUnit, AbstractChartModel::AxisYLeft, ACM::AxisUnitId);
			throw;
		}
	}
	else {
		// A refused set throws here, before pen and legend are touched.
		model.addDataSet(x, y, title);
		index = model.seriesCount() - 1;
	}
	if (pen != nullptr)
		model.setSeriesData(*pen, index, LSM::SeriesPen);
	if (index > 0)
		model.setData(true, AbstractChartModel::LegendVisible);
	return index;
}


int addLineSeries(LineSeriesContentModel & model, const KOR::UnitVector & x, const KOR::UnitVector & y,
				  const QString & title, const QColor & color, int penWidth)
{
	const QPen pen = seriesPen(color, penWidth);
	return addSeries(model, x, y, title, &pen);
}


void setValueAxis(LineSeriesContentModel & model, bool autoscale, double maximum, double minimum,
				  const KOR::Unit & unit)
{
	const AbstractChartModel::AxisPosition Y = AbstractChartModel::AxisYLeft;
	// Call this after adding data: addSeries() gives the axis the unit in which the limits are
	// read.
	if (model.seriesCount() == 0)
		return;
	// Equal limits would span no range, so they fall back to autoscaling even when 'autoscale' is
	// false.
	if (autoscale || nearlyEqual(maximum, minimum)) {
		model.setAxisData(true, Y, ACM::AxisAutoScale);
		return;
	}
	// Limits go in first and the unit last. Suppose the axis is in m and 'unit' is km with base
	// unit m: limits 0 and 2000 are stored in m, and the switch to km turns them into 0 and 2.
	model.setAxisData(false, Y, ACM::AxisAutoScale);
	model.setAxisData(minimum, Y, ACM::AxisMinimum);
	model.setAxisData(maximum, Y, ACM::AxisMaximum);
	// the limits are in the unit the axis had; the model converts them with the unit
	const KOR::Unit axisUnit(model.axisData(Y, ACM::AxisUnitId).toUInt());
	// A unit id of 0, or a unit whose base is not the current axis unit, leaves the axis unit and
	// the limits just set as they are.
	if (unit.id() != 0 && axisUnit.id() == unit.base_id())
		model.setAxisData(unit.id(), Y, ACM::AxisUnitId);
}


void setMultiChartTimeAxis(AbstractCartesianChartModel & model, bool autoscale, bool dateTime, int year, int month,
						   int day, double maximum, double minimum, const KOR::Unit & unit)
{
	const AbstractChartModel::AxisPosition X = AbstractChartModel::AxisX;
	model.setAxisData(dateTime, X, ACM::AxisDateTimeEnabled);
	const QDateTime zero(QDate(year, month, day), QTime(0, 0), Qt::UTC);
	if (dateTime)
		model.setAxisData(zero, X, ACM::AxisDateTimeZero);
	else
		model.setAxisData(unit.id(), X, ACM::AxisUnitId);
	// The unit is already set at this point, so on a plain axis the limits count in 'unit', unlike
	// in setValueAxis().
	model.setAxisData(autoscale, X, ACM::AxisAutoScale);
	if (autoscale)
		return;
	// Just the minimum is written for a date-time axis; the maximum stays what the model holds.
	if (dateTime)
		model.setAxisData(static_cast<double>(zero.toMSecsSinceEpoch()) - DAY_MS, X, ACM::AxisMinimum);
	else if (!nearlyEqual(maximum, minimum)) {
		// Equal limits skip this and keep the model's earlier range, where setValueAxis() would
		// switch to autoscaling.
		model.setAxisData(minimum, X, ACM::AxisMinimum);
		model.setAxisData(maximum, X, ACM::AxisMaximum);
	}
}


void checkChartIndex(unsigned int index, std::size_t count, const char * functionId) {
	// With 3 charts index 2 passes and 3 throws; with none, even 0 throws.
	if (index >= count)
		throw KOR::Exception(KOR::FormatString("Chart index %1 out of range (%2 charts).").arg(index).arg(count),
							 functionId);
}


void setBlackTextPalette(Chart & chart) {
	QPalette palette;
	// Qt picks the colour group by the widget's state, so setting just one would let another text
	// colour through when the chart is inactive or disabled.
	for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
		palette.setColor(group, QPalette::Text, Qt::black);
	chart.setPalette(palette);
}


void renderPrintChart(Chart & chart, QPainter * painter, const QPointF & position, bool upright) {
	chart.render(painter, position, upright, QwtPlotRenderer::FrameWithScales,
				 QwtPlotRenderer::DiscardBackground | QwtPlotRenderer::DiscardCanvasBackground);
}


void appendChartBlock(const QtVela::ReportFrameItemBase & item, const QString & sourceType, const QString & caption,
					  std::vector<QtVela::SemanticBlock> & blocks)
{
	QtVela::SemanticBlock block;
	block.kind = QtVela::SemanticBlock::Chart;
	block.sourceType = sourceType;
	block.caption = caption;
	// The picture is made before the block is appended, so an exception while drawing leaves
	// 'blocks' unchanged.
	item.renderItemToPng(block.pngData);
	blocks.push_back(block);
}

} // namespace ReportChartSupport
} // namespace CHL
