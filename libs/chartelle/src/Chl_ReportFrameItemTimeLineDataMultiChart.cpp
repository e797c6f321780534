/*
 * Stacks several time charts of equal size in one report item, each with its own model. The
 * constructor creates all model and chart pairs, then gives each a fixed vertical offset that
 * drawItem() adds to the print position. Operations on one chart check the index and then pass
 * that chart's model to the shared ReportChartSupport functions or set its data directly. Titles,
 * font and the initial date-time flag are common to all charts and are applied again by
 * clearLineData().
 */
#include "Chl_ReportFrameItemTimeLineDataMultiChart.h"

#include <algorithm>

#include <QCoreApplication>

#include "Chl_Chart.h"
#include "Chl_LineSeriesContentModel.h"
#include "Chl_ReportChartSupport.h"

namespace CHL {

namespace RCS = ReportChartSupport;

ReportFrameItemTimeLineDataMultiChart::ReportFrameItemTimeLineDataMultiChart(QPaintDevice * device, double width,
		unsigned int chartCount, bool dateTime, unsigned int spaceAfter, unsigned int spaceBefore,
		const QString & xTitle, const QString & yTitle, bool pageBreakAfter, int fontPointSize, double chartHeight) :
	QtVela::ReportFrameItemBase(device, width, spaceAfter, spaceBefore, pageBreakAfter),
	m_xTitle(xTitle),
	m_yTitle(yTitle),
	m_dateTime(dateTime),
	m_charts(std::max(chartCount, 1u))
{
	// The vector starts with empty pointers, so all pairs are created before the font is taken
	// from the first chart and the charts are sized.
	for (ChartBundler & bundle : m_charts) {
		bundle.m_model = std::make_shared<LineSeriesContentModel>(nullptr);
		bundle.m_chart = std::make_shared<Chart>(nullptr);
	}
	m_font = RCS::printFont(*m_charts.front().m_chart, fontPointSize, true);
	if (chartHeight < 10)
		chartHeight = width * 0.5;
	for (unsigned int i = 0; i < m_charts.size(); ++i) {
		ChartBundler & bundle = m_charts[i];
		// With a chart height of 200 the offsets are 0, 205 and 410.
		bundle.m_offset = static_cast<int>(i * (chartHeight + 5));
		RCS::preparePrintChart(*bundle.m_chart, static_cast<int>(width), static_cast<int>(chartHeight));
		// Charts later in the list are not sized yet, so only the rectangle from the last pass
		// describes the whole item.
		setCurrentRect();
		applyModelSettings(i);
		bundle.m_chart->setModel(bundle.m_model.get());
	}
}


// Within a bundle the chart is released before the model it points to. Code that copies m_chart
// out of charts() has to keep m_model as well, since the chart was given only a raw pointer.
ReportFrameItemTimeLineDataMultiChart::~ReportFrameItemTimeLineDataMultiChart() = default;


void ReportFrameItemTimeLineDataMultiChart::applyModelSettings(unsigned int index) {
	RCS::applyTimeLineModel(*m_charts[index].m_model, m_xTitle, m_yTitle, m_font, m_dateTime, false);
}


void ReportFrameItemTimeLineDataMultiChart::setTimeAxis(unsigned int index, bool autoscale, bool dateTime, int year,
		int month, int day, double maximum, double minimum, const KOR::Unit & unit)
{
	// The check comes first because operator[] on the vector does not test the index.
	RCS::checkChartIndex(index, m_charts.size(), "[ReportFrameItemTimeLineDataMultiChart::setTimeAxis]");
	RCS::setMultiChartTimeAxis(*m_charts[index].m_model, autoscale, dateTime, year, month, day, maximum, minimum, unit);
}


void ReportFrameItemTimeLineDataMultiChart::setValueAxis(unsigned int index, bool autoscale, double maximum,
		double minimum, const KOR::Unit & unit)
{
	RCS::checkChartIndex(index, m_charts.size(), "[ReportFrameItemTimeLineDataMultiChart::setValueAxis]");
	RCS::setValueAxis(*m_charts[index].m_model, autoscale, maximum, minimum, unit);
}


void ReportFrameItemTimeLineDataMultiChart::setChartTitle(unsigned int index, const QString & title, const QFont * font) {
	RCS::checkChartIndex(index, m_charts.size(), "[ReportFrameItemTimeLineDataMultiChart::setChartTitle]");
	LineSeriesContentModel & model = *m_charts[index].m_model;
	model.setData(title, AbstractChartModel::TitleText);
	if (font != nullptr)
		model.setData(*font, AbstractChartModel::TitleFont);
}


void ReportFrameItemTimeLineDataMultiChart::addLineData(unsigned int index, const KOR::UnitVector & x,
		const KOR::UnitVector & y, const QString & title, const QColor & color, int penWidth)
{
	RCS::checkChartIndex(index, m_charts.size(), "[ReportFrameItemTimeLineDataMultiChart::addLineData]");
	RCS::addLineSeries(*m_charts[index].m_model, x, y, title, color, penWidth);
}


// Resets all charts together; axis ranges, units and chart titles set since construction have to
// be set again afterwards.
void ReportFrameItemTimeLineDataMultiChart::clearLineData() {
	for (unsigned int i = 0; i < m_charts.size(); ++i) {
		m_charts[i].m_model->clear();
		applyModelSettings(i);
	}
}


void ReportFrameItemTimeLineDataMultiChart::setCurrentRect() {
	double width = 0;
	double height = 0;
	for (const ChartBundler & bundle : m_charts) {
		const QRect geometry = bundle.m_chart->geometry();
		width = std::max(width, static_cast<double>(geometry.width()));
		height += geometry.height();
	}
	// Three charts 200 high give 600 + 5 * 2 = 610, which is the last offset of 410 plus one
	// height. A single chart adds no gap.
	height += 5.0 * (static_cast<double>(m_charts.size()) - 1);
	m_currentRect = QRectF(0, 0, width, height);
}


void ReportFrameItemTimeLineDataMultiChart::drawItem(QPainter * painter, QPointF & position) {
	for (const ChartBundler & bundle : m_charts) {
		RCS::setBlackTextPalette(*bundle.m_chart);
		// Only y is truncated, before the whole-number offset is added, so the distances between
		// charts do not depend on the fraction: y = 100.7 and offset 205 give 305.
		const QPointF chartPosition(position.x(), static_cast<int>(position.y()) + bundle.m_offset);
		RCS::renderPrintChart(*bundle.m_chart, painter, chartPosition, true);
	}
}


void ReportFrameItemTimeLineDataMultiChart::appendSemanticBlocks(std::vector<QtVela::SemanticBlock> & blocks) const {
	RCS::appendChartBlock(*this, QStringLiteral("ReportFrameItemTimeLineDataMultiChart"),
						  QCoreApplication::translate("ReportFrameItemTimeLineDataMultiChart", "Chart."), blocks);
}

} // namespace CHL
