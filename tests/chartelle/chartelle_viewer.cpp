// A small chart bound to a content model, to try the canvas tools by hand or under Xvfb:
//   chartelle_viewer tools
// Temperature on the left and relative humidity on the right axis, an inside legend (drag it
// with the left button), the curve tracker following the mouse, zoom with the left button,
// pan with the middle button. Every change the tools write into the chart model is printed.

#include <cmath>
#include <cstdio>
#include <vector>

#include <QApplication>
#include <QSize>

#include <KOR_Unit.h>
#include <KOR_UnitVector.h>

#include <Chl_Chart.h>
#include <Chl_LineSeriesContentModel.h>

namespace {

KOR::UnitVector values(const std::vector<double> & v, const char * unit) {
	KOR::UnitVector u;
	u.m_data = v;
	u.m_unit = KOR::Unit(unit);
	return u;
}

} // namespace

int main(int argc, char ** argv) {
	QApplication app(argc, argv);
	const QString mode = argc > 1 ? QString(argv[1]) : QString("tools");
	if (mode != "tools") {
		std::fprintf(stderr, "Unknown mode '%s'; known: tools\n", qPrintable(mode));
		return 1;
	}

	// two days of an indoor climate, hourly
	std::vector<double> hours;
	std::vector<double> temperature;
	std::vector<double> humidity;
	for (int i = 0; i <= 48; ++i) {
		hours.push_back(i);
		temperature.push_back(20 + 3 * std::sin(i * 2 * M_PI / 24));
		humidity.push_back(55 - 10 * std::sin(i * 2 * M_PI / 24 + 0.5));
	}
	CHL::LineSeriesContentModel model;
	model.addDataSet(values(hours, "h"), values(temperature, "C"), "Temperature");
	model.addDataSet(values(hours, "h"), values(humidity, "%"), "Relative humidity");
	model.setSeriesData(QColor(Qt::red), 0, CHL::AbstractLineSeriesModel::SeriesColor);
	model.setSeriesData(QColor(Qt::blue), 1, CHL::AbstractLineSeriesModel::SeriesColor);
	model.setData(QString("Indoor climate"), CHL::AbstractChartModel::TitleText);
	model.setAxisData(QString("Time [$unit]"), CHL::AbstractChartModel::AxisX,
					  CHL::AbstractCartesianChartModel::AxisTitleText);
	model.setAxisData(QString("Temperature [$unit]"), CHL::AbstractChartModel::AxisYLeft,
					  CHL::AbstractCartesianChartModel::AxisTitleText);
	model.setAxisData(QString("Relative humidity [$unit]"), CHL::AbstractChartModel::AxisYRight,
					  CHL::AbstractCartesianChartModel::AxisTitleText);
	model.setData(4, CHL::AbstractChartModel::LegendPosition);
	model.setData(true, CHL::AbstractChartModel::CurveTrackerVisible);

	CHL::Chart chart;
	chart.setWindowTitle("Chart tools");
	chart.setModel(&model);

	QObject::connect(&model, &CHL::AbstractChartModel::chartChanged, [&](int role) {
		if (role == CHL::AbstractChartModel::LegendAlignment)
			std::printf("legend alignment %d\n", model.data(role).toInt());
		else if (role == CHL::AbstractChartModel::LegendOffset) {
			const QSize s = model.data(role).toSize();
			std::printf("legend offset %d %d\n", s.width(), s.height());
		}
		std::fflush(stdout);
	});
	QObject::connect(&model, &CHL::AbstractChartModel::axisChanged, [&](int axis, int role) {
		std::printf("axis %d role %d: %s\n", axis, role, qPrintable(model.axisData(
			static_cast<CHL::AbstractChartModel::AxisPosition>(axis), role).toString()));
		std::fflush(stdout);
	});

	chart.resize(640, 440);
	chart.show();
	chart.replot();
	return app.exec();
}
