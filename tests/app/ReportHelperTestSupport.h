#ifndef ReportHelperTestSupportH
#define ReportHelperTestSupportH

#include <memory>
#include <string>
#include <vector>

#include <QDateTime>

#include <gtest/gtest.h>

#include <KOR_Unit.h>

#include <QtVela_ReportFrameBase.h>
#include <QtVela_Table.h>

#include <Chl_AbstractCartesianChartModel.h>
#include <Chl_LineSeriesContentModel.h>
#include <Chl_ReportFrameItemTimeLineDataChart.h>

#include "HyrReportInput1D.h"
#include "ReportTestSupport.h"

namespace test {

/*! The series of a time-line chart as drawn: x in days after the chart's zero date, y in the
	unit of the value axis.
*/
struct ChartSeries {
	std::vector<double>	m_days;
	std::vector<double>	m_values;
};

/*! Report helpers at work on a frame of their own: the report wall is loaded and laid out in a
	1D input report, whose report, settings, document and page the helpers use; m_frame collects
	the items that the helpers append.
*/
class ReportHelperTest : public ReportFrameTest {
protected:
	void SetUp() override {
		ReportFrameTest::SetUp();
		loadReportWall();
		renderReport();
	}

	/*! A new report of the handler's project, laid out, and a new empty frame on it. */
	void renderReport() {
		m_frame.reset();
		m_report = std::make_unique<HyrReportInput1D>(&settings(), 10);
		render(*m_report);
		m_frame = std::make_unique<QtVela::ReportFrameBase>(m_report.get(), m_report->textDocument());
	}

	QTextDocument * document() const { return m_report->textDocument(); }
	/*! The width of the page. */
	double width() const { return m_page.width(); }

	/*! The cell texts of one column. */
	static std::vector<std::string> columnTexts(const QtVela::Table & table, unsigned int column) {
		std::vector<std::string> texts;
		for (unsigned int row = 0; row < table.rowCount(); ++row)
			texts.push_back(table.cell(column, row).rawText().toStdString());
		return texts;
	}

	/*! The chart item of the frame at 'index'; null (and a failure) for another item. */
	CHL::ReportFrameItemTimeLineDataChart * chartItem(std::size_t index) {
		EXPECT_LT(index, m_frame->itemCount());
		if (index >= m_frame->itemCount())
			return nullptr;
		CHL::ReportFrameItemTimeLineDataChart * chart = dynamic_cast<CHL::ReportFrameItemTimeLineDataChart *>(m_frame->item(index));
		EXPECT_NE(chart, nullptr) << "item " << index;
		return chart;
	}

	/*! Series 'index' of a chart on a date-time axis. */
	static ChartSeries series(const CHL::ReportFrameItemTimeLineDataChart & chart, int index) {
		const CHL::LineSeriesContentModel & model = *chart.model();
		ChartSeries s;
		const int count = model.seriesData(index, 0).toInt();
		const double zero = static_cast<double>(model.axisData(CHL::AbstractChartModel::AxisX,
																CHL::AbstractCartesianChartModel::AxisDateTimeZero)
												 .toDateTime().toMSecsSinceEpoch());
		const double * x = model.xValues(static_cast<unsigned int>(index));
		const double * y = model.yValues(static_cast<unsigned int>(index));
		for (int i = 0; i < count; ++i) {
			s.m_days.push_back((x[i] - zero) / 86400000.0);
			s.m_values.push_back(y[i]);
		}
		return s;
	}

	/*! The unit name of a chart axis. */
	static std::string axisUnit(const CHL::ReportFrameItemTimeLineDataChart & chart, CHL::AbstractChartModel::AxisPosition axis) {
		return KOR::Unit(chart.model()->axisData(axis, CHL::AbstractCartesianChartModel::AxisUnitId).toUInt()).name();
	}

	/*! The stored title of a chart axis. */
	static std::string axisTitle(const CHL::ReportFrameItemTimeLineDataChart & chart, CHL::AbstractChartModel::AxisPosition axis) {
		return chart.model()->axisData(axis, CHL::AbstractCartesianChartModel::AxisTitleText).toString().toStdString();
	}

	std::unique_ptr<HyrReportInput1D>			m_report;
	std::unique_ptr<QtVela::ReportFrameBase>	m_frame;
};

} // namespace test

#endif // ReportHelperTestSupportH
