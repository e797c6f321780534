/*
 * Prints line and marker series from a model that the item owns, shown in an off-screen chart. The
 * constructor sizes the chart, fills the model with the starting settings and connects the two.
 * Series go into the model through the shared helpers, which also choose the value axis unit and
 * switch the legend on, so axis calls and data calls influence each other. Drawing and the picture
 * block both work on the same chart.
 */
#include "Chl_ReportFrameItemLineDataChart.h"

#include <QCoreApplication>

#include "Chl_Chart.h"
#include "Chl_LineSeriesContentModel.h"
#include "Chl_ReportChartSupport.h"

namespace CHL {

namespace RCS = ReportChartSupport;
using ACM = AbstractCartesianChartModel;
using LSM = AbstractLineSeriesModel;

ReportFrameItemLineDataChart::ReportFrameItemLineDataChart(QPaintDevice * device, double width, unsigned int spaceAfter,
		unsigned int spaceBefore, const QString & xTitle, const QString & yTitle, bool pageBreakAfter) :
	QtVela::ReportFrameItemBase(device, width, spaceAfter, spaceBefore, pageBreakAfter),
	m_xTitle(xTitle),
	m_yTitle(yTitle),
	m_model(new LineSeriesContentModel(nullptr)),
	m_chart(new Chart(nullptr))
{
	m_font = RCS::printFont(*m_chart, 10, false);
	RCS::preparePrintChart(*m_chart, static_cast<int>(width), static_cast<int>(width * 0.5));
	// Copies the geometry that preparePrintChart() has just set, so the two calls cannot change
	// places.
	setCurrentRect();
	applyModelSettings();
	m_chart->setModel(m_model.get());
}


ReportFrameItemLineDataChart::~ReportFrameItemLineDataChart() {
	// The chart refers to the model by a bare pointer and therefore goes first.
	m_chart.reset();
	m_model.reset();
}


void ReportFrameItemLineDataChart::applyModelSettings() {
	RCS::applyTitlesAndHiddenLegend(*m_model, m_xTitle, m_yTitle);
	m_model->setAxisData(true, AbstractChartModel::AxisX, ACM::AxisAutoScale);
	m_model->setAxisData(true, AbstractChartModel::AxisYLeft, ACM::AxisAutoScale);
	RCS::applyAxisFonts(*m_model, m_font);
	RCS::applyGridPens(*m_model, true);
}


void ReportFrameItemLineDataChart::setChartTitle(const QString & title, const QFont * font) {
	m_model->setData(title, AbstractChartModel::TitleText);
	// A null font changes the text alone and keeps the title font the model has.
	if (font != nullptr)
		m_model->setData(*font, AbstractChartModel::TitleFont);
}


void ReportFrameItemLineDataChart::setAxis(bool xAxis, bool autoscale, const KOR::Unit & unit, double maximum,
										   double minimum)
{
	const AbstractChartModel::AxisPosition axis = xAxis ? AbstractChartModel::AxisX : AbstractChartModel::AxisYLeft;
	// The unit is set ahead of the limits, so these count in 'unit'. On the y axis the first data
	// set replaces the unit with its own; to print in another one, call this after adding the
	// data.
	m_model->setAxisData(unit.id(), axis, ACM::AxisUnitId);
	m_model->setAxisData(autoscale, axis, ACM::AxisAutoScale);
	// Equal limits with 'autoscale' false leave autoscaling off and the model's earlier range in
	// force.
	if (autoscale || RCS::nearlyEqual(maximum, minimum))
		return;
	m_model->setAxisData(minimum, axis, ACM::AxisMinimum);
	m_model->setAxisData(maximum, axis, ACM::AxisMaximum);
}


void ReportFrameItemLineDataChart::addLineData(const KOR::UnitVector & x, const KOR::UnitVector & y,
											   const QString & title, const QColor & color, int penWidth)
{
	RCS::addLineSeries(*m_model, x, y, title, color, penWidth);
}


void ReportFrameItemLineDataChart::addMarkerData(const KOR::UnitVector & x, const KOR::UnitVector & y,
												 const QString & title, const QColor & color, int markerSize,
												 MarkerStyle style)
{
	// No pen is passed, since line style and colours are set below. The returned index ties these
	// settings to the new series; if the data are refused, the exception leaves before any of them
	// is written.
	const int index = RCS::addSeries(*m_model, x, y, title, nullptr);
	m_model->setSeriesData(-1, index, LSM::SeriesLineStyle);
	m_model->setSeriesData(color, index, LSM::SeriesMarkerColor);
	m_model->setSeriesData(color, index, LSM::SeriesColor);
	m_model->setSeriesData(markerSize, index, LSM::SeriesMarkerSize);
	m_model->setSeriesData(static_cast<int>(style), index, LSM::SeriesMarkerStyle);
}


void ReportFrameItemLineDataChart::clearLineData() {
	m_model->clear();
	// This also undoes setChartTitle(), fixed axis ranges and a visible legend, because the
	// starting settings hold an empty title, autoscaling on both axes and a hidden legend. Set
	// title and ranges again after clearing.
	applyModelSettings();
}


void ReportFrameItemLineDataChart::setCurrentRect() {
	const QRect geometry = m_chart->geometry();
	m_currentRect = QRectF(geometry.left(), geometry.top(), geometry.width(), geometry.height());
}


void ReportFrameItemLineDataChart::drawItem(QPainter * painter, QPointF & position) {
	RCS::renderPrintChart(*m_chart, painter, position, true);
}


void ReportFrameItemLineDataChart::appendSemanticBlocks(std::vector<QtVela::SemanticBlock> & blocks) const {
	// The source type is a fixed identifier, while the caption is translated at each call and so
	// follows the language installed at that time.
	RCS::appendChartBlock(*this, QStringLiteral("ReportFrameItemLineDataChart"),
						  QCoreApplication::translate("ReportFrameItemLineDataChart", "Chart."), blocks);
}

} // namespace CHL
