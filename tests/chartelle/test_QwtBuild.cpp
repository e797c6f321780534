#include <QImage>

#include <qwt_axis.h>
#include <qwt_global.h>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_renderer.h>

#include <gtest/gtest.h>

// The axis ids that markers store are those of this Qwt.
static_assert(QwtAxis::YLeft == 0 && QwtAxis::YRight == 1 && QwtAxis::XBottom == 2 && QwtAxis::XTop == 3,
			  "plot axis ids");
static_assert(QWT_VERSION == 0x060300, "Qwt 6.3.0");

// The library builds and draws: a plot with one curve rendered into an image offscreen.
TEST(QwtBuild, rendersAPlotWithOneCurve) {
	QwtPlot plot;
	plot.setAxisScale(QwtAxis::XBottom, 0, 10);
	plot.setAxisScale(QwtAxis::YLeft, 0, 10);
	QwtPlotCurve * curve = new QwtPlotCurve("diagonal");
	curve->setPen(QColor(255, 0, 0), 3);
	curve->setSamples(QVector<QPointF>{ { 0, 0 }, { 10, 10 } });
	curve->attach(&plot);	// the plot owns it
	plot.resize(400, 300);
	plot.replot();

	QImage image(400, 300, QImage::Format_ARGB32);
	image.fill(Qt::white);
	QwtPlotRenderer renderer;
	renderer.setDiscardFlags(QwtPlotRenderer::DiscardBackground | QwtPlotRenderer::DiscardCanvasBackground);
	renderer.renderTo(&plot, image);

	int red = 0;
	for (int y = 0; y < image.height(); ++y)
		for (int x = 0; x < image.width(); ++x)
			if (image.pixel(x, y) == qRgb(255, 0, 0))
				++red;
	// a 3 pixel wide line across the canvas diagonal holds hundreds of pixels
	EXPECT_GT(red, 300);

	// the line runs from the bottom left to the top right: red in the upper right quarter of
	// the image's right half, none in its lower right quarter
	int upperRight = 0;
	int lowerRight = 0;
	for (int y = 0; y < image.height(); ++y)
		for (int x = image.width() / 2; x < image.width(); ++x)
			if (image.pixel(x, y) == qRgb(255, 0, 0))
				++(y < image.height() / 2 ? upperRight : lowerRight);
	EXPECT_GT(upperRight, 100);
	EXPECT_EQ(lowerRight, 0);
}
