/*
 * Places several time charts side by side in one report item, each with its own model. The
 * constructor divides the item's width into equal columns and stores each column's left edge as
 * the offset that drawItem() adds to the x position. Operations on one chart check the index, then
 * work on that chart's model, for the most part through the shared ReportChartSupport functions.
 * Titles, font and the initial date-time flag are common to all charts and are applied again by
 * clearLineData().
 */
#include "Chl_ReportFrameItemTimeLineDataMultiChartVertical.h"

#include <algorithm>

#include <QCoreApplication>

#include "Chl_Chart.h"
#include "Chl_LineSeriesContentModel.h"
#include "Chl_ReportChartSupport.h"

namespace CHL {

namespace RCS = ReportChartSupport;

ReportFrameItemTimeLineDataMultiChartVertical::ReportFrameItemTimeLineDataMultiChartVertical(QPaintDevice * device,
		double width, double height, unsigned int chartCount, bool dateTime, unsigned int spaceAfter,
		unsigned int spaceBefore, const QString & xTitle, const QString & yTitle, bool pageBreakAfter,
		int fontPointSize) :
	QtVela::ReportFrameItemBase(device, width, spaceAfter, spaceBefore, pageBreakAfter),
	m_xTitle(xTitle),
	m_yTitle(yTitle),
	m_dateTime(dateTime),
	m_charts(std::max(chartCount, 1u))
{
	// Both objects have to exist in each bundle before the font and the sizing below use the
	// charts.
	for (ChartBundler & bundle : m_charts) {
		bundle.m_model = std::make_shared<LineSeriesContentModel>(nullptr);
		bundle.m_chart = std::make_shared<Chart>(nullptr);
	}
	m_font = RCS::printFont(*m_charts.front().m_chart, fontPointSize, true);
	// columns of equal width, 5 apart, at least 1 wide, also when the width is too small
	const int n = static_cast<int>(m_charts.size());
	// A width of 600 with three charts leaves 590 for the columns, so each is 196 wide and the
	// offsets are 0, 201 and 402. The integer division leaves the last 2 units unused.
	int available = static_cast<int>(width) - 5 * (n - 1);
	if (available <= 0)
		available = 1;
	// Four charts in a width of 10 leave -5, raised to 1, and 1 / 4 = 0 is raised to 1 again. The
	// item is then 19 wide, more than the width asked for.
	const int columnWidth = std::max(available / n, 1);
	// A small height is not replaced by half the width here, as it is in the stacked item; it is
	// only kept at 1 or more.
	const int columnHeight = std::max(static_cast<int>(height), 1);
	for (unsigned int i = 0; i < m_charts.size(); ++i) {
		ChartBundler & bundle = m_charts[i];
		bundle.m_offset = (columnWidth + 5) * static_cast<int>(i);
		RCS::preparePrintChart(*bundle.m_chart, columnWidth, columnHeight);
		// Repeated for each chart; the rectangle is complete after the last pass, when all columns
		// have their size.
		setCurrentRect();
		applyModelSettings(i);
		bundle.m_chart->setModel(bundle.m_model.get());
	}
}


// Each bundle releases its chart before its model, so the chart's raw model pointer stays valid as
// long as the bundle holds both.
ReportFrameItemTimeLineDataMultiChartVertical::~ReportFrameItemTimeLineDataMultiChartVertical() = default;


void ReportFrameItemTimeLineDataMultiChartVertical::applyModelSettings(unsigned int index) {
	RCS::applyTimeLineModel(*m_charts[index].m_model, m_xTitle, m_yTitle, m_font, m_dateTime, false);
}


void ReportFrameItemTimeLineDataMultiChartVertical::setTimeAxis(unsigned int index, bool autoscale, bool dateTime, int year,
		int month, int day, double maximum, double minimum, const KOR::Unit & unit)
{
	// Throws before the vector is accessed, so a wrong index leaves all models as they were.
	RCS::checkChartIndex(index, m_charts.size(), "[ReportFrameItemTimeLineDataMultiChartVertical::setTimeAxis]");
	RCS::setMultiChartTimeAxis(*m_charts[index].m_model, autoscale, dateTime, year, month, day, maximum, minimum, unit);
}


void ReportFrameItemTimeLineDataMultiChartVertical::setValueAxis(unsigned int index, bool autoscale, double maximum,
		double minimum, const KOR::Unit & unit)
{
	RCS::checkChartIndex(index, m_charts.size(), "[ReportFrameItemTimeLineDataMultiChartVertical::setValueAxis]");
	RCS::setValueAxis(*m_charts[index].m_model, autoscale, maximum, minimum, unit);
}


void ReportFrameItemTimeLineDataMultiChartVertical::setChartTitle(unsigned int index, const QString & title, const QFont * font) {
	RCS::checkChartIndex(index, m_charts.size(), "[ReportFrameItemTimeLineDataMultiChartVertical::setChartTitle]");
	LineSeriesContentModel & model = *m_charts[index].m_model;
	model.setData(title, AbstractChartModel::TitleText);
	if (font != nullptr)
		model.setData(*font, AbstractChartModel::TitleFont);
}


void ReportFrameItemTimeLineDataMultiChartVertical::addLineData(unsigned int index, const KOR::UnitVector & x,
		const KOR::UnitVector & y, const QString & title, const QColor & color, int penWidth)
{
	RCS::checkChartIndex(index, m_charts.size(), "[ReportFrameItemTimeLineDataMultiChartVertical::addLineData]");
	RCS::addLineSeries(*m_charts[index].m_model, x, y, title, color, penWidth);
}


// Also drops the axis settings and titles made for single charts, which callers have to set again.
void ReportFrameItemTimeLineDataMultiChartVertical::clearLineData() {
	for (unsigned int i = 0; i < m_charts.size(); ++i) {
		m_charts[i].m_model->clear();
		applyModelSettings(i);
	}
}


void ReportFrameItemTimeLineDataMultiChartVertical::setCurrentRect() {
	int width = 1;
	int height = 1;
	for (const ChartBundler & bundle : m_charts) {
		const QRect geometry = bundle.m_chart->geometry();
		// The right edge of a column is its offset plus its width, so the gaps are already
		// included: 402 + 196 = 598 for three columns of 196.
		width = std::max(width, bundle.m_offset + geometry.width());
		height = std::max(height, geometry.height());
	}
	m_currentRect = QRectF(0, 0, width, height);
}


void ReportFrameItemTimeLineDataMultiChartVertical::drawItem(QPainter * painter, QPointF & position) {
	for (const ChartBundler & bundle : m_charts) {
		RCS::setBlackTextPalette(*bundle.m_chart);
		// Here x is truncated and y keeps its fraction, the reverse of the stacked item, because
		// the offsets run along x.
		const QPointF chartPosition(static_cast<int>(position.x()) + bundle.m_offset, position.y());
		RCS::renderPrintChart(*bundle.m_chart, painter, chartPosition, false);
	}
}


void ReportFrameItemTimeLineDataMultiChartVertical::appendSemanticBlocks(std::vector<QtVela::SemanticBlock> & blocks) const {
	RCS::appendChartBlock(*this, QStringLiteral("ReportFrameItemTimeLineDataMultiChartVertical"),
						  QCoreApplication::translate("ReportFrameItemTimeLineDataMultiChartVertical", "Chart."), blocks);
}

} // namespace CHL
