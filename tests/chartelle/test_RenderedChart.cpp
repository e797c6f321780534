#include <cmath>
#include <limits>
#include <vector>

#include <QDir>
#include <QImage>

#include <qwt_plot_layout.h>
#include <qwt_plot_renderer.h>
#include <qwt_symbol.h>

#include <gtest/gtest.h>

#include <RESFILE_ConstructionLines2D.h>

#include <Chl_Chart.h>
#include <Chl_LineSeries.h>
#include <Chl_PlotCurve.h>
#include <Chl_PlotVectorField.h>
#include <Chl_VectorFieldSeries.h>

/*	Renders a chart with a curve and one with a vector field as a user sees them. With the
	environment variable CHART_PNG_DIR set the images are written there as PNG files, to be
	looked at.
*/

namespace {

/*! Renders the chart at 500 x 350 pixels; 'canvas' is set to the canvas rectangle there. */
QImage render(CHL::Chart & chart, const char * name, QRect & canvas) {
	chart.resize(500, 350);
	chart.replot();
	QImage img(500, 350, QImage::Format_ARGB32);
	img.fill(Qt::white);
	QwtPlotRenderer renderer;
	renderer.renderTo(&chart, img);
	const QString dir = qEnvironmentVariable("CHART_PNG_DIR");
	if (!dir.isEmpty())
		img.save(QDir(dir).filePath(QString(name) + ".png"));
	chart.plotLayout()->activate(&chart, QRectF(img.rect()), QwtPlotLayout::IgnoreScrollbars);
	canvas = chart.plotLayout()->canvasRect().toRect();
	return img;
}

/*! Number of pixels in column 'x' that are close to 'color'. */
int pixelsNear(const QImage & img, int x, QColor color) {
	int n = 0;
	for (int y = 0; y < img.height(); ++y) {
		const QColor c = img.pixelColor(x, y);
		if (std::abs(c.red() - color.red()) + std::abs(c.green() - color.green())
				+ std::abs(c.blue() - color.blue()) < 60)
			++n;
	}
	return n;
}

} // namespace


TEST(RenderedChart, CurveWithGapsAndMarkers) {
	const double nan = std::numeric_limits<double>::quiet_NaN();
	std::vector<double> x;
	std::vector<double> y;
	for (int i = 0; i <= 40; ++i) {
		x.push_back(i * 0.25);
		// a gap from x 4 to 6
		y.push_back(i > 16 && i < 24 ? nan : std::sin(i * 0.25));
	}
	CHL::Chart chart;
	chart.setAxisScale(QwtAxis::XBottom, 0, 10);
	chart.setAxisScale(QwtAxis::YLeft, -1.5, 1.5);
	CHL::LineSeries s(&chart, static_cast<int>(x.size()), x.data(), y.data(), "sin", true, Qt::red);
	s.setLineWidth(2);
	s.setMarkerColor(Qt::blue);
	s.setMarkerSize(7);
	s.setMarkerStyle(QwtSymbol::Ellipse);
	QRect canvas;
	const QImage img = render(chart, "curve_with_gaps", canvas);
	ASSERT_GT(canvas.width(), 300);

	// the gap: no line and no marker across the middle of x 4 .. 6
	const int gapColumn = canvas.left() + canvas.width() / 2;
	EXPECT_EQ(pixelsNear(img, gapColumn, Qt::red), 0);
	EXPECT_EQ(pixelsNear(img, gapColumn, Qt::blue), 0);
	// the line on either side, between two markers (x 2.375 and 7.625)
	EXPECT_GT(pixelsNear(img, canvas.left() + static_cast<int>(canvas.width() * 0.2375), Qt::red), 0);
	EXPECT_GT(pixelsNear(img, canvas.left() + static_cast<int>(canvas.width() * 0.7625), Qt::red), 0);
}


TEST(RenderedChart, VectorFieldOverConstructionLines) {
	CHL::Chart chart;
	chart.setAxisScale(QwtAxis::XBottom, 0, 10);
	chart.setAxisScale(QwtAxis::YLeft, 0, 10);
	CHL::VectorFieldSeries s(&chart, "flux");
	std::vector<double> x, y, vx, vy;
	for (int i = 1; i < 10; ++i)
		for (int j = 1; j < 10; ++j) {
			x.push_back(i);
			y.push_back(j);
			vx.push_back(10.0 * i);
			vy.push_back(5.0 * (j - 5));
		}
	s.setData(static_cast<unsigned int>(x.size()), x.data(), y.data(), vx.data(), vy.data());
	CHL::PlotVectorField * f = s.vectorField();
	f->setArrowAttributes(false, 40, 4, 0.5);
	f->setArrowColor(Qt::blue);
	RESFILE::ConstructionLines2D lines(KOR::Unit(1));
	lines.addVerticalLine(5.5, 0, 10, false);
	lines.addHorizontalLine(5.5, 0, 10, false);
	lines.addVerticalLine(0, 0, 10, true);
	lines.addVerticalLine(10, 0, 10, true);
	lines.addHorizontalLine(0, 0, 10, true);
	lines.addHorizontalLine(10, 0, 10, true);
	f->setConstructionLines(lines);
	f->setConstructionLinePen(QPen(Qt::red, 1));
	QRect canvas;
	const QImage img = render(chart, "vector_field", canvas);
	ASSERT_GT(canvas.height(), 200);

	// arrows and lines are both there
	int blue = 0;
	for (int c = canvas.left(); c < canvas.right(); ++c)
		blue += pixelsNear(img, c, Qt::blue);
	EXPECT_GT(blue, 100);
	// the vertical line at x 5.5: a red column across the canvas in its middle half
	int lineColumns = 0;
	for (int c = canvas.left() + canvas.width() / 4; c < canvas.left() + canvas.width() * 3 / 4; ++c)
		if (pixelsNear(img, c, Qt::red) > canvas.height() / 2)
			++lineColumns;
	EXPECT_EQ(lineColumns, 1);
}
