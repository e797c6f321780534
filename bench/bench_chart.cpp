// Time of a line chart of four curves of 100,000 points each, bound to a content model: the
// replot of the shown chart (offscreen), the rows of the curve tracker for one mouse position,
// and the chart rendered into an SVG file of 800 x 600 points with and without data reduction
// (time and file size). Prints the best and the median wall time of each of seven runs.
//
// Usage: bench_chart (runs offscreen unless QT_QPA_PLATFORM is set)

#include <cmath>
#include <cstdio>
#include <vector>

#include <QApplication>
#include <QBuffer>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgGenerator>

#include <qwt_plot_canvas.h>
#include <qwt_plot_renderer.h>

#include <KOR_MessageHandler.h>
#include <KOR_MessageHandlerRegistry.h>
#include <KOR_Unit.h>
#include <KOR_UnitVector.h>

#include <Chl_Chart.h>
#include <Chl_CurveTracker.h>
#include <Chl_LineSeriesContentModel.h>

#include "BenchTiming.h"

namespace {

const int CURVES = 4;
const int POINTS = 100000;
const int RUNS = 7;

/*! The chart as SVG data; 'reduce' draws the curves through their data-reduction fitters. */
QByteArray svg(CHL::Chart & chart, bool reduce) {
	QBuffer buffer;
	buffer.open(QIODevice::WriteOnly);
	QSvgGenerator generator;
	generator.setOutputDevice(&buffer);
	generator.setSize(QSize(800, 600));
	generator.setViewBox(QRect(0, 0, 800, 600));
	QPainter painter(&generator);
	chart.prepareForVectorExport(true, reduce);
	QwtPlotRenderer renderer;
	renderer.render(&chart, &painter, QRectF(0, 0, 800, 600));
	chart.resetAfterVectorExport();
	painter.end();
	return buffer.data();
}

KOR::UnitVector values(std::vector<double> v, const char * unit) {
	KOR::UnitVector u;
	u.m_data = std::move(v);
	u.m_unit = KOR::Unit(unit);
	return u;
}

/*! The fitter's debug lines would bury the figures. */
void quiet(QtMsgType type, const QMessageLogContext &, const QString & text) {
	if (type != QtDebugMsg && type != QtInfoMsg)
		std::fprintf(stderr, "%s\n", qPrintable(text));
}

} // namespace

int main(int argc, char ** argv) {
	qInstallMessageHandler(quiet);
	if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
		qputenv("QT_QPA_PLATFORM", "offscreen");
	QApplication app(argc, argv);
	// the notes of the data reduction would bury the figures
	KOR::MessageHandlerRegistry::instance().activeHandler()->setConsoleVerbosityLevel(1);

	// hourly values over about eleven years: smooth seasonal curves with a daily ripple
	CHL::LineSeriesContentModel model;
	for (int c = 0; c < CURVES; ++c) {
		std::vector<double> x(POINTS);
		std::vector<double> y(POINTS);
		for (int i = 0; i < POINTS; ++i) {
			x[i] = i;
			y[i] = 10 + c * 3 + 8 * std::sin(i * 2 * M_PI / 8760 + c) + 2 * std::sin(i * 2 * M_PI / 24);
		}
		model.addDataSet(values(x, "h"), values(y, "C"), QString("Curve %1").arg(c + 1));
	}

	CHL::Chart chart;
	chart.setModel(&model);
	chart.resize(1000, 700);
	chart.show();
	QApplication::processEvents();

	std::printf("%d curves of %d points, chart %d x %d pixels\n", CURVES, POINTS, chart.width(), chart.height());
	bench::printBestAndMedian("replot on screen", RUNS, [&] {
		chart.replot();
		chart.canvas()->repaint();
		QApplication::processEvents();
	});

	// a mouse move over the middle of the canvas: the tracker's rows and its box
	model.setData(true, CHL::AbstractChartModel::CurveTrackerVisible);
	int step = 0;
	bench::printBestAndMedian("mouse move with the tracker box", RUNS, [&] {
		const QPointF pos(chart.canvas()->width() / 2.0 + (++step % 2), chart.canvas()->height() / 2.0);
		QMouseEvent move(QEvent::MouseMove, pos, chart.canvas()->mapToGlobal(pos), Qt::NoButton,
						 Qt::NoButton, Qt::NoModifier);
		QApplication::sendEvent(chart.canvas(), &move);
		QApplication::processEvents();
	});

	QByteArray full;
	QByteArray reduced;
	bench::printBestAndMedian("SVG render, every point", RUNS, [&] { full = svg(chart, false); });
	bench::printBestAndMedian("SVG render, data reduction", RUNS, [&] { reduced = svg(chart, true); });
	std::printf("SVG size: every point %lld bytes, data reduction %lld bytes\n",
				static_cast<long long>(full.size()), static_cast<long long>(reduced.size()));
	return 0;
}
