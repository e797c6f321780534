/*
 * Prints one time chart: a content model holds the series and axis settings, and an off-screen
 * chart attached to that model draws them through the report's painter. The setters write to the
 * model, partly through the ReportChartSupport functions that the multi-chart items share. A
 * series has to be added before setValueAxis(), which does nothing on an empty model.
 * clearLineData() rebuilds the settings from the titles, font and date-time flag kept since
 * construction.
 */
#include "Chl_ReportFrameItemTimeLineDataChart.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QTime>

#include "Chl_Chart.h"
#include "Chl_LineSeriesContentModel.h"
#include "Chl_ReportChartSupport.h"

namespace CHL {

namespace RCS = ReportChartSupport;
using ACM = AbstractCartesianChartModel;

ReportFrameItemTimeLineDataChart::ReportFrameItemTimeLineDataChart(QPaintDevice * device, double width, bool dateTime,
		unsigned int spaceAfter, unsigned int spaceBefore, const QString & xTitle, const QString & yTitle,
		bool pageBreakAfter, int fontPointSize, double height) :
	QtVela::ReportFrameItemBase(device, width, spaceAfter, spaceBefore, pageBreakAfter),
	m_xTitle(xTitle),
	m_yTitle(yTitle),
	m_dateTime(dateTime),
	m_model(new LineSeriesContentModel(nullptr)),
	m_chart(new Chart(nullptr))
{
	// The font has to be ready before applyModelSettings(), which passes it on to the model.
	m_font = RCS::printFont(*m_chart, fontPointSize, true);
	// With a width of 400 and a height of 0 the chart becomes 400 by 200.
	if (height < 10)
		height = width * 0.5;
	RCS::preparePrintChart(*m_chart, static_cast<int>(width), static_cast<int>(height));
	// Has to follow the sizing above, because it copies the chart's geometry into m_currentRect.
	setCurrentRect();
	applyModelSettings();
	m_chart->setModel(m_model.get());
}


ReportFrameItemTimeLineDataChart::~ReportFrameItemTimeLineDataChart() {
	// The chart was given a raw pointer to the model, so it goes first and is never left with a
	// deleted model.
	m_chart.reset();
	m_model.reset();
}


void ReportFrameItemTimeLineDataChart::applyModelSettings() {
	RCS::applyTimeLineModel(*m_model, m_xTitle, m_yTitle, m_font, m_dateTime, true);
}


void ReportFrameItemTimeLineDataChart::setTimeAxis(bool autoscale, bool dateTime, int year, int month, int day,
												   double maximum, double minimum, const KOR::Unit & unit,
												   const QString & format)
{
	const AbstractChartModel::AxisPosition X = AbstractChartModel::AxisX;
	m_model->setAxisData(dateTime, X, ACM::AxisDateTimeEnabled);
	const QDateTime zero(QDate(year, month, day), QTime(0, 0), Qt::UTC);
	if (dateTime)
		m_model->setAxisData(zero, X, ACM::AxisDateTimeZero);
	m_model->setAxisData(unit.id(), X, ACM::AxisUnitId);
	m_model->setAxisData(autoscale, X, ACM::AxisAutoScale);
	if (!format.isEmpty()) {
		// Each entry is overwritten and the list keeps its length, so the one format applies
		// whichever tick interval is in use.
		QStringList formats = m_model->axisData(X, ACM::AxisDateTimeFormats).toStringList();
		for (QString & f : formats)
			f = format;
		m_model->setAxisData(formats, X, ACM::AxisDateTimeFormats);
	}
	if (autoscale)
		return;
	if (RCS::nearlyEqual(maximum, minimum)) {
		// A zero date of 1 January 2024 puts the minimum at 31 December 2023, 00:00 UTC; the
		// maximum stays as it was.
		if (dateTime)
			m_model->setAxisData(static_cast<double>(zero.toMSecsSinceEpoch()) - RCS::DAY_MS, X, ACM::AxisMinimum);
		return;
	}
	m_model->setAxisData(minimum, X, ACM::AxisMinimum);
	m_model->setAxisData(maximum, X, ACM::AxisMaximum);
}


void ReportFrameItemTimeLineDataChart::setValueAxis(bool autoscale, double maximum, double minimum,
													const KOR::Unit & unit)
{
	RCS::setValueAxis(*m_model, autoscale, maximum, minimum, unit);
}


void ReportFrameItemTimeLineDataChart::setAxisScaleLimits(int maxMinor, int maxMajor) {
	m_model->setAxisData(maxMinor, AbstractChartModel::AxisX, ACM::AxisMaxMinorScale);
	m_model->setAxisData(maxMajor, AbstractChartModel::AxisX, ACM::AxisMaxMajorScale);
}


void ReportFrameItemTimeLineDataChart::setChartTitle(const QString & title, const QFont * font) {
	m_model->setData(title, AbstractChartModel::TitleText);
	if (font != nullptr)
		m_model->setData(*font, AbstractChartModel::TitleFont);
}


void ReportFrameItemTimeLineDataChart::addLineData(const KOR::UnitVector & x, const KOR::UnitVector & y,
												   const QString & title, const QColor & color, int penWidth)
{
	RCS::addLineSeries(*m_model, x, y, title, color, penWidth);
}


void ReportFrameItemTimeLineDataChart::clearLineData() {
	// setTimeAxis() does not update m_dateTime, so after clearing the axis is again of the kind
	// chosen in the constructor.
	m_model->clear();
	applyModelSettings();
}


void ReportFrameItemTimeLineDataChart::setCurrentRect() {
	const QRect geometry = m_chart->geometry();
	m_currentRect = QRectF(geometry.left(), geometry.top(), geometry.width(), geometry.height());
}


void ReportFrameItemTimeLineDataChart::drawItem(QPainter * painter, QPointF & position) {
	RCS::setBlackTextPalette(*m_chart);
	RCS::renderPrintChart(*m_chart, painter, position, true);
}


void ReportFrameItemTimeLineDataChart::appendSemanticBlocks(std::vector<QtVela::SemanticBlock> & blocks) const {
	RCS::appendChartBlock(*this, QStringLiteral("ReportFrameItemTimeLineDataChart"),
						  QCoreApplication::translate("ReportFrameItemTimeLineDataChart", "Chart."), blocks);
}

} // namespace CHL
