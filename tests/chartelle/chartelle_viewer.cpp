// A small chart with the canvas tools, to try them by hand or under Xvfb:
//   chartelle_viewer tools
// Two curves, an inside legend (drag it with the left button), zoom with the left button,
// pan with the middle button. Every change the tools write into the chart model is printed.

#include <cmath>
#include <cstdio>

#include <QApplication>
#include <QSize>

#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>

#include <Chl_Chart.h>
#include <Chl_LegendItem.h>
#include <Chl_LegendItemMover.h>
#include <Chl_LineSeriesDummyModel.h>
#include <Chl_PlotPanner.h>
#include <Chl_PlotZoomer.h>

namespace {

/*! A chart that shows a model set from outside. */
class ViewerChart : public CHL::Chart {
public:
	void setModel(CHL::AbstractChartModel * model) { m_model = model; }
};

QwtPlotCurve * curve(const QString & title, const QColor & colour, double phase) {
	QVector<QPointF> points;
	for (int i = 0; i <= 200; ++i)
		points.append(QPointF(i * 0.5, 20 + 8 * std::sin(i * 0.05 + phase)));
	QwtPlotCurve * c = new QwtPlotCurve(title);
	c->setPen(QPen(colour, 2));
	c->setSamples(points);
	return c;
}

} // namespace

int main(int argc, char ** argv) {
	QApplication app(argc, argv);
	const QString mode = argc > 1 ? QString(argv[1]) : QString("tools");
	if (mode != "tools") {
		std::fprintf(stderr, "Unknown mode '%s'; known: tools\n", qPrintable(mode));
		return 1;
	}

	CHL::LineSeriesDummyModel model;
	ViewerChart chart;
	chart.setModel(&model);
	chart.setWindowTitle("Chart tools");
	chart.setAxisScale(QwtAxis::XBottom, 0, 100);
	chart.setAxisScale(QwtAxis::YLeft, 0, 40);
	CHL::LegendItem * legend = new CHL::LegendItem;
	legend->setBackgroundBrush(QColor(255, 255, 255, 220));
	legend->setBorderPen(QPen(Qt::darkGray));
	legend->setBackgroundMode(QwtPlotLegendItem::LegendBackground);
	legend->attach(&chart);
	curve("Temperature", Qt::red, 0)->attach(&chart);
	curve("Relative humidity", Qt::blue, 1.5)->attach(&chart);

	CHL::PlotZoomer * zoomer = new CHL::PlotZoomer(QwtAxis::XBottom, QwtAxis::YLeft, chart.canvas(),
												   chart.axis(CHL::ChartAxis::AxisXBottom));
	zoomer->m_pickerText.m_xUnit = "h";
	zoomer->m_pickerText.m_yLeftUnit = "C";
	CHL::PlotPanner * panner = new CHL::PlotPanner(chart.canvas());
	panner->setMouseButton(Qt::MiddleButton);
	new CHL::LegendItemMover(&chart, zoomer);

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
	chart.QwtPlot::replot();
	zoomer->setZoomBase(false);
	return app.exec();
}
