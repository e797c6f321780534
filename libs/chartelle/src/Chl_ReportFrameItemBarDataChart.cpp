/*
 * Prints one bar per label from a bar model that the item builds and owns, shown in an off-screen
 * chart. The constructor sizes the chart, stores the starting settings in the model and then
 * connects the two. addBarData() checks its input, turns each value into a group of its own and
 * fits the x axis to the number of bars. drawItem() and appendSemanticBlocks() pass the finished
 * chart on to the shared print helpers.
 */
#include "Chl_ReportFrameItemBarDataChart.h"

#include <vector>

#include <QCoreApplication>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>

#include "Chl_BarSeriesContentModel.h"
#include "Chl_Chart.h"
#include "Chl_ReportChartSupport.h"

namespace CHL {

namespace RCS = ReportChartSupport;
using ACM = AbstractCartesianChartModel;

ReportFrameItemBarDataChart::ReportFrameItemBarDataChart(QPaintDevice * device, double width, unsigned int spaceAfter,
		unsigned int spaceBefore, const QString & xTitle, const QString & yTitle, bool pageBreakAfter) :
	QtVela::ReportFrameItemBase(device, width, spaceAfter, spaceBefore, pageBreakAfter),
	m_xTitle(xTitle),
	m_yTitle(yTitle),
	m_model(new BarSeriesContentModel(nullptr)),
	m_chart(new Chart(nullptr))
{
	m_font = RCS::printFont(*m_chart, 10, false);
	// The height is cut to whole pixels: a width of 505 gives 505 x 252. setCurrentRect() copies
	// this geometry and so has to come after it.
	RCS::preparePrintChart(*m_chart, static_cast<int>(width), static_cast<int>(width * 0.5));
	setCurrentRect();
	applyModelSettings();
	m_chart->setModel(m_model.get());
}


ReportFrameItemBarDataChart::~ReportFrameItemBarDataChart() {
	// The chart was given a bare pointer to the model, so it has to go while the model still
	// exists.
	m_chart.reset();
	m_model.reset();
}


void ReportFrameItemBarDataChart::applyModelSettings() {
	RCS::applyTitlesAndHiddenLegend(*m_model, m_xTitle, m_yTitle);
	m_model->setAxisData(true, AbstractChartModel::AxisYLeft, ACM::AxisAutoScale);
	RCS::applyAxisFonts(*m_model, m_font);
	RCS::applyGridPens(*m_model, false);
}


void ReportFrameItemBarDataChart::addBarData(const QStringList & labels, const KOR::UnitVector & values,
											 const QString & title, const QColor & color)
{
	const char * const FUNC_ID = "[ReportFrameItemBarDataChart::addBarData]";
	const std::size_t count = values.m_data.size();
	// Checked before the model is touched, so a mismatch leaves the old bars in place.
	if (static_cast<std::size_t>(labels.size()) != count)
		throw KOR::Exception(KOR::FormatString("Bar labels and values differ in number (%1 and %2).")
							 .arg(static_cast<unsigned long>(labels.size())).arg(count), FUNC_ID);
	if (count == 0) {
		clearLineData();
		return;
	}
	// one value per label: every group holds one bar
	std::vector<KOR::UnitVector> groups(count);
	for (std::size_t i = 0; i < count; ++i) {
		groups[i].m_data.assign(1, values.m_data[i]);
		groups[i].m_unit = values.m_unit;
	}
	// The unit goes in ahead of the values, so the old one is kept to be put back when setValues()
	// refuses them.
	const QVariant previousUnit = m_model->axisData(AbstractChartModel::AxisYLeft, ACM::AxisUnitId);
	m_model->setAxisData(values.m_unit.id(), AbstractChartModel::AxisYLeft, ACM::AxisUnitId);
	try {
		m_model->setValues(labels, groups, title);
	}
	catch (KOR::Exception &) {
		m_model->setAxisData(previousUnit, AbstractChartModel::AxisYLeft, ACM::AxisUnitId);
		throw;
	}
	m_model->setValueColor(0, color);
	// Bar i stands at x = i, so half a unit is left free at both ends: 3 bars give -0.5 to 2.5.
	m_model->setAxisData(false, AbstractChartModel::AxisX, ACM::AxisAutoScale);
	m_model->setAxisData(-0.5, AbstractChartModel::AxisX, ACM::AxisMinimum);
	m_model->setAxisData(static_cast<double>(count) - 0.5, AbstractChartModel::AxisX, ACM::AxisMaximum);
	// a label belongs to each whole position only: as many major ticks as bars give a step of 1
	m_model->setAxisData(static_cast<int>(count), AbstractChartModel::AxisX, ACM::AxisMaxMajorScale);
}


void ReportFrameItemBarDataChart::clearLineData() {
	m_model->clear();
	// The x axis range is not among these settings; addBarData() writes it with the next bars.
	applyModelSettings();
}


void ReportFrameItemBarDataChart::setCurrentRect() {
	const QRect geometry = m_chart->geometry();
	m_currentRect = QRectF(geometry.left(), geometry.top(), geometry.width(), geometry.height());
}


void ReportFrameItemBarDataChart::drawItem(QPainter * painter, QPointF & position) {
	RCS::renderPrintChart(*m_chart, painter, position, true);
}


void ReportFrameItemBarDataChart::appendSemanticBlocks(std::vector<QtVela::SemanticBlock> & blocks) const {
	RCS::appendChartBlock(*this, QStringLiteral("ReportFrameItemBarDataChart"),
						  QCoreApplication::translate("ReportFrameItemBarDataChart", "Chart."), blocks);
}

} // namespace CHL
