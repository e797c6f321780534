#ifndef ChartModelSupportH
#define ChartModelSupportH

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QVariant>

#include <KOR_Unit.h>
#include <KOR_UnitVector.h>

#include <RESFILE_ConstructionLines2D.h>

#include <Chl_Chart.h>
#include <Chl_LineSeries.h>
#include <Chl_LineSeriesContentModel.h>
#include <Chl_PlotCurve.h>

/*! What the tests of a chart bound to a model share. */
namespace test {

/*! Values in a unit. */
inline KOR::UnitVector unitVector(std::vector<double> values, const char * unit) {
	KOR::UnitVector v;
	v.m_data = std::move(values);
	v.m_unit = KOR::Unit(unit);
	return v;
}

/*! A content model whose chart type, construction lines and some chart roles a test chooses. */
class ContentModel : public CHL::LineSeriesContentModel {
public:
	int chartType() const override { return m_chartType; }
	QVariant data(int role) const override {
		const auto it = m_chartRoles.find(role);
		return it != m_chartRoles.end() ? it->second : CHL::LineSeriesContentModel::data(role);
	}
	const RESFILE::ConstructionLines2D * constructionLines() const override { return m_lines.get(); }

	int										m_chartType = LineChart;
	/*! Chart roles answered in place of the model's own values. */
	std::map<int, QVariant>					m_chartRoles;
	std::unique_ptr<RESFILE::ConstructionLines2D>	m_lines;
};

/*! A chart that counts its replots: the calls of replot() that draw (not suppressed). */
class ReplotCountingChart : public CHL::Chart {
public:
	void replot() override {
		if (m_noUpdateCounter == 0)
			++m_replots;
		CHL::Chart::replot();
	}
	int	m_replots = 0;
};

/*! The line series at 'index' of the chart; null for none or another kind. */
inline const CHL::LineSeries * lineSeries(const CHL::Chart & chart, unsigned int index) {
	return dynamic_cast<const CHL::LineSeries *>(chart.seriesAt(index));
}

/*! The curve of the line series at 'index'; the series must exist. */
inline const CHL::PlotCurve * curveOf(const CHL::Chart & chart, unsigned int index) {
	const CHL::LineSeries * s = lineSeries(chart, index);
	return s == nullptr ? nullptr : s->curve();
}

/*! Empty when the chart's curves show the model's data sets (number of series, sample
	counts, first x and y values), else what differs.
*/
inline std::string curvesDifferFromModel(const CHL::Chart & chart, const CHL::LineSeriesContentModel & model) {
	if (chart.seriesCount() != model.seriesCount())
		return "series " + std::to_string(chart.seriesCount()) + " vs " + std::to_string(model.seriesCount());
	for (int i = 0; i < model.seriesCount(); ++i) {
		const CHL::PlotCurve * c = curveOf(chart, static_cast<unsigned int>(i));
		if (c == nullptr)
			return "no curve " + std::to_string(i);
		const int n = model.seriesData(i, CHL::AbstractLineSeriesModel::SeriesValueCount).toInt();
		if (static_cast<int>(c->dataSize()) != n)
			return "samples of " + std::to_string(i) + ": " + std::to_string(c->dataSize()) + " vs " + std::to_string(n);
		const unsigned int u = static_cast<unsigned int>(i);
		if (n > 0 && (c->x(0) != model.xValues(u)[0] || c->y(0) != model.yValues(u)[0]))
			return "first values of " + std::to_string(i);
	}
	return std::string();
}

} // namespace test

#endif // ChartModelSupportH
