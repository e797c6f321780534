#include <cmath>

#include <QPainter>

#include <qwt_plot_legenditem.h>

#include <gtest/gtest.h>

#include <Chl_ChartFrame.h>
#include <Chl_ChartRenderWidget.h>

#include "ChartModelSupport.h"
#include "PaintRecorder.h"

/*	The frame that draws a hidden chart onto any painter, and the preview of a vector export. */

namespace {

using CHL::AbstractChartModel;
using test::PaintRecord;
using test::unitVector;

/*! A line chart with two data sets and its legend inside the canvas. */
struct LineChart {
	LineChart() {
		model.addDataSet(unitVector({0, 1, 2}, "m"), unitVector({20, 21, 22}, "C"), "first curve");
		model.addDataSet(unitVector({0, 1, 2}, "m"), unitVector({5, 3, 1}, "C"), "second curve");
		model.setData(4, AbstractChartModel::LegendPosition);
		chart.setModel(&model);
		chart.resize(600, 400);
	}
	test::ContentModel	model;
	CHL::Chart			chart;
};

/*! The rectangles drawn with a visible pen and without fill, in device coordinates. */
QList<QRectF> outlines(const test::PaintRecorder & device) {
	QList<QRectF> result;
	for (const PaintRecord & r : device.records(PaintRecord::Rect))
		if (r.pen.style() != Qt::NoPen && r.brush.style() == Qt::NoBrush)
			result.append(r.deviceRect());
	return result;
}

/*! The rectangles filled white, in device coordinates. */
QList<QRectF> whiteFills(const test::PaintRecorder & device) {
	QList<QRectF> result;
	for (const PaintRecord & r : device.records(PaintRecord::Rect))
		if (r.brush.style() == Qt::SolidPattern && r.brush.color() == QColor(Qt::white))
			result.append(r.deviceRect());
	return result;
}

/*! The logical bounds of everything drawn through the painter window of the chart picture:
	the records whose transform scales x by 'sx'.
*/
QRectF chartLogicalBounds(const test::PaintRecorder & device, double sx, int & count) {
	QRectF bounds;
	count = 0;
	for (const PaintRecord & r : device.records()) {
		if (std::abs(r.transform.m11() - sx) > 1e-9)
			continue;
		QRectF logical;
		switch (r.kind) {
			case PaintRecord::Line: logical = QRectF(r.line.p1(), r.line.p2()); break;
			case PaintRecord::Polyline:
			case PaintRecord::Polygon:
			case PaintRecord::Points: logical = r.points.boundingRect(); break;
			case PaintRecord::Rect:
			case PaintRecord::Ellipse:
			case PaintRecord::Image: logical = r.rect; break;
			case PaintRecord::Path: logical = r.path.boundingRect(); break;
			case PaintRecord::Text: logical = QRectF(r.pos, QSizeF(0, 0)); break;
		}
		logical = logical.normalized();
		bounds = count == 0 ? logical : bounds.united(logical);
		++count;
	}
	return bounds;
}

} // namespace


TEST(ChartFrame, HeightFollowsTheChartProportions) {
	CHL::ChartFrame frame;
	LineChart source;
	frame.setChartModel(&source.model);
	EXPECT_EQ(frame.chart()->model(), &source.model);
	frame.chart()->resize(400, 300);

	test::PaintRecorder device(800, 600);
	EXPECT_EQ(frame.frameHeight(nullptr, 200), 0.0);
	// 200 x 300 / 400
	EXPECT_DOUBLE_EQ(frame.frameHeight(&device, 200), 150.0);
	// width 0 and below: the device's 800 pixels, 800 x 300 / 400
	EXPECT_DOUBLE_EQ(frame.frameHeight(&device, 0), 600.0);
	EXPECT_DOUBLE_EQ(frame.frameHeight(&device, -5), 600.0);
	// a chart without width has no proportions: no height instead of an infinite one
	frame.chart()->resize(0, 300);
	EXPECT_EQ(frame.frameHeight(&device, 200), 0.0);
}


TEST(ChartFrame, DrawsIntoTheRectangleAtThePosition) {
	CHL::ChartFrame frame;
	LineChart source;
	frame.setChartModel(&source.model);
	frame.chart()->resize(400, 300);

	test::PaintRecorder device(800, 600);
	{
		QPainter painter(&device);
		frame.drawFrame(&painter, QPointF(10, 20), 200);
	}
	ASSERT_FALSE(device.records().isEmpty());
	QRectF bounds;
	for (const PaintRecord & r : device.records(PaintRecord::Line))
		bounds = bounds.isNull() ? QRectF(r.deviceLine().p1(), r.deviceLine().p2()).normalized()
								 : bounds.united(QRectF(r.deviceLine().p1(), r.deviceLine().p2()).normalized());
	// the drawing stays within (10, 20) to (210, 170) and fills most of it
	EXPECT_GE(bounds.left(), 10 - 0.5);
	EXPECT_GE(bounds.top(), 20 - 0.5);
	EXPECT_LE(bounds.right(), 210 + 0.5);
	EXPECT_LE(bounds.bottom(), 170 + 0.5);
	EXPECT_GT(bounds.width(), 150);
	EXPECT_GT(bounds.height(), 100);
	EXPECT_TRUE(device.texts().contains("first curve"));

	// a painter without device draws nothing and does not crash
	QPainter inactive;
	frame.drawFrame(&inactive, QPointF(0, 0), 100);
}


TEST(ChartRenderWidget, StartsEmpty) {
	CHL::ChartRenderWidget w;
	EXPECT_EQ(w.m_chart, nullptr);
	EXPECT_EQ(w.m_aspectRatio, 1.0);
	EXPECT_EQ(w.m_widthMM, -1.0);
	EXPECT_EQ(w.m_heightMM, -1.0);
	EXPECT_FALSE(w.m_dataReduction);
	EXPECT_EQ(static_cast<int>(w.m_discardFlags), 0);

	// without a chart no outline is drawn
	w.resize(400, 300);
	test::PaintRecorder device(400, 300);
	w.render(&device);
	EXPECT_TRUE(outlines(device).isEmpty());
}


TEST(ChartRenderWidget, PictureRectangleKeepsTheAspectRatio) {
	LineChart c;
	CHL::ChartRenderWidget w;
	w.resize(400, 300);
	w.m_chart = &c.chart;
	w.m_widthMM = 160;
	w.m_heightMM = 120;

	struct Case {
		double	ratio;
		QRectF	outline;
	};
	const Case cases[] = {
		{2.0, QRectF(0, 0, 400, 200)},		// full width, 400 / 2
		{1.0, QRectF(0, 0, 300, 300)},		// full height, 300 x 1
		{0.5, QRectF(0, 0, 150, 300)},
	};
	for (const Case & k : cases) {
		w.m_aspectRatio = k.ratio;
		test::PaintRecorder device(400, 300);
		w.render(&device);
		EXPECT_TRUE(outlines(device).contains(k.outline)) << k.ratio;
		EXPECT_TRUE(whiteFills(device).contains(k.outline.adjusted(1, 1, -1, -1))) << k.ratio;
	}
}


TEST(ChartRenderWidget, ExportSizeIsScaledIntoThePreview) {
	LineChart c;
	CHL::ChartRenderWidget w;
	w.resize(400, 300);
	ASSERT_EQ(w.logicalDpiX(), 96);
	w.m_chart = &c.chart;
	w.m_aspectRatio = 2;
	w.m_widthMM = 160;
	w.m_heightMM = 120;

	test::PaintRecorder device(400, 300);
	w.render(&device);
	// 160 / 25.4 x 96 = 604.7 -> 604, 120 / 25.4 x 96 = 453.5 -> 453 pixels, shown in the
	// inner rectangle of 398 x 198
	int count = 0;
	const QRectF bounds = chartLogicalBounds(device, 398.0 / 604.0, count);
	ASSERT_GT(count, 10);
	EXPECT_GE(bounds.left(), -0.5);
	EXPECT_GE(bounds.top(), -0.5);
	EXPECT_LE(bounds.right(), 604.5);
	EXPECT_LE(bounds.bottom(), 453.5);
	EXPECT_GT(bounds.width(), 580);
	EXPECT_GT(bounds.height(), 430);
	for (const PaintRecord & r : device.records()) {
		if (std::abs(r.transform.m11() - 398.0 / 604.0) < 1e-9) {
			EXPECT_NEAR(r.transform.m22(), 198.0 / 453.0, 1e-9);
			EXPECT_NEAR(r.transform.dx(), 1.0, 1e-9);
			EXPECT_TRUE(r.hints.testFlag(QPainter::Antialiasing));
			break;
		}
	}
}


TEST(ChartRenderWidget, DiscardedLegendAndRestoredChart) {
	LineChart c;
	CHL::ChartRenderWidget w;
	w.resize(400, 300);
	w.m_chart = &c.chart;
	w.m_aspectRatio = 4.0 / 3.0;
	w.m_widthMM = 160;
	w.m_heightMM = 120;

	test::PaintRecorder with(400, 300);
	w.render(&with);
	EXPECT_TRUE(with.texts().contains("first curve"));

	w.m_discardFlags = QwtPlotRenderer::DiscardLegend | QwtPlotRenderer::DiscardTitle
					   | QwtPlotRenderer::DiscardBackground | QwtPlotRenderer::DiscardCanvasBackground;
	test::PaintRecorder without(400, 300);
	w.render(&without);
	EXPECT_FALSE(without.texts().contains("first curve"));
	EXPECT_FALSE(without.texts().contains("second curve"));
	// outline and white fill whatever the flags
	EXPECT_TRUE(outlines(without).contains(QRectF(0, 0, 400, 300)));
	EXPECT_TRUE(whiteFills(without).contains(QRectF(1, 1, 398, 298)));

	// the chart is back in its on-screen state
	ASSERT_NE(c.chart.legendItem(), nullptr);
	EXPECT_TRUE(c.chart.legendItem()->isVisible());
	EXPECT_FALSE(test::curveOf(c.chart, 0)->testCurveAttribute(QwtPlotCurve::Fitted));

}
