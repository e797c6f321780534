/*
 * Checks three helpers around a Qwt plot: a layout that leaves the canvas frame out of account, a
 * marker that takes its properties from a record, and a scale item whose ticks follow the canvas
 * edges. The layout is compared with Qwt's own layout, the marker after two records in a row, and
 * the scale item after drawing with two scale ranges, because its position is worked out from the
 * maps passed to draw.
 */
#include <vector>

#include <QImage>
#include <QPainter>

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_scale_map.h>
#include <qwt_text.h>

#include <gtest/gtest.h>

#include <Chl_Marker.h>
#include <Chl_PlotLayout.h>
#include <Chl_PlotMarker.h>
#include <Chl_PlotScaleItem.h>

#include <QtTestPrinters.h>

namespace {

/*! The canvas and the four scale rectangles of a layout. */
std::vector<QRectF> layoutRects(const QwtPlotLayout & l) {
	// Canvas first, then the scales in axis order, so two layouts can be compared as whole lists.
	std::vector<QRectF> rects = { l.canvasRect() };
	for (int axis = 0; axis < QwtAxis::AxisPositions; ++axis)
		rects.push_back(l.scaleRect(axis));
	return rects;
}

} // namespace


TEST(PlotLayout, IgnoresFrames) {
	QwtPlot plot;
	plot.resize(400, 300);
	auto * canvas = new QwtPlotCanvas;
	canvas->setFrameStyle(QFrame::Box | QFrame::Plain);
	// A wide frame is needed, since without one the two ways of computing the layout could not be
	// told apart.
	canvas->setLineWidth(10);
	plot.setCanvas(canvas);
	const QRectF rect(0, 0, 400, 300);

	CHL::PlotLayout ours;
	// No option is passed here, yet the result must equal Qwt's layout with IgnoreFrames.
	ours.activate(&plot, rect);
	QwtPlotLayout ignoring;
	ignoring.activate(&plot, rect, QwtPlotLayout::IgnoreFrames);
	QwtPlotLayout plain;
	plain.activate(&plot, rect);
	EXPECT_EQ(layoutRects(ours), layoutRects(ignoring));
	EXPECT_NE(layoutRects(ours), layoutRects(plain)) << "the frame must make a difference";
}


TEST(PlotMarker, SecondRecordReplacesTheFirst) {
	CHL::Marker a;
	a.m_markerType = QwtPlotMarker::Cross;
	a.m_xPos = 1;
	a.m_yPos = 2;
	a.m_xAxisId = QwtAxis::XTop;
	a.m_yAxisId = QwtAxis::YRight;
	a.m_labelText = "first";
	a.m_labelFont = QFont("Sans", 20);
	a.m_labelAlignment = Qt::AlignRight | Qt::AlignTop;
	a.m_labelOrientation = Qt::Vertical;
	a.m_spacing = 3;
	a.m_linePen = QPen(Qt::red, 4, Qt::DashLine);
	a.m_zOrder = 10;

	// Every field differs from the first record, so a property that setProperties failed to
	// overwrite would keep its old value and be noticed.
	CHL::Marker b;
	b.m_markerType = QwtPlotMarker::HLine;
	b.m_xPos = -5;
	b.m_yPos = 7.5;
	b.m_xAxisId = QwtAxis::XBottom;
	b.m_yAxisId = QwtAxis::YLeft;
	b.m_labelText = "<b>second</b>";
	b.m_labelFont = QFont("Serif", 9);
	b.m_labelAlignment = Qt::AlignLeft | Qt::AlignBottom;
	b.m_labelOrientation = Qt::Horizontal;
	b.m_spacing = 12;
	b.m_linePen = QPen(Qt::blue, 1, Qt::DotLine);
	b.m_zOrder = 95;

	CHL::PlotMarker m;
	m.setProperties(a);
	m.setProperties(b);
	EXPECT_EQ(m.lineStyle(), QwtPlotMarker::HLine);
	EXPECT_EQ(m.xValue(), -5);
	EXPECT_EQ(m.yValue(), 7.5);
	EXPECT_EQ(m.xAxis(), QwtAxis::XBottom);
	EXPECT_EQ(m.yAxis(), QwtAxis::YLeft);
	// rich text in automatic format with the record's font
	QwtText expected(b.m_labelText, QwtText::AutoText);
	expected.setFont(b.m_labelFont);
	QwtText plain(b.m_labelText, QwtText::PlainText);
	plain.setFont(b.m_labelFont);
	EXPECT_EQ(m.label().text(), b.m_labelText);
	EXPECT_TRUE(m.label() == expected);
	// The text alone is the same in both formats. Comparing with a plain-text label proves that
	// the format was set, so the tags take effect as markup.
	EXPECT_FALSE(m.label() == plain);
	EXPECT_EQ(m.labelAlignment(), Qt::AlignLeft | Qt::AlignBottom);
	EXPECT_EQ(m.labelOrientation(), Qt::Horizontal);
	EXPECT_EQ(m.spacing(), 12);
	EXPECT_EQ(m.linePen(), b.m_linePen);
	EXPECT_EQ(m.z(), 95);
}


TEST(PlotScaleItem, TicksFollowTheCanvasEdges) {
	QwtPlot plot;
	plot.resize(400, 300);
	const QwtScaleDraw::Alignment alignments[] = {
		QwtScaleDraw::BottomScale, QwtScaleDraw::TopScale, QwtScaleDraw::LeftScale, QwtScaleDraw::RightScale
	};
	std::vector<CHL::PlotScaleItem *> items;
	for (QwtScaleDraw::Alignment a : alignments) {
		// The plot deletes its attached items when it is destroyed, so the raw pointers need no
		// cleanup.
		items.push_back(new CHL::PlotScaleItem(a));
		items.back()->attach(&plot);
		const QwtScaleDraw * sd = items.back()->scaleDraw();
		EXPECT_FALSE(sd->hasComponent(QwtAbstractScaleDraw::Backbone));
		EXPECT_FALSE(sd->hasComponent(QwtAbstractScaleDraw::Labels));
		EXPECT_TRUE(sd->hasComponent(QwtAbstractScaleDraw::Ticks));
		EXPECT_DOUBLE_EQ(sd->penWidthF(), 1.0);
	}

	// one pixel per unit: x 0 .. 200 on 200 pixels, y 100 .. 0 from top to bottom
	const QRectF canvasRect(0, 0, 200, 100);
	// The second pass halves the scale range on the same canvas. The positions must halve with it,
	// which shows that they are recomputed on each draw and not kept from the first.
	for (double zoom : { 1.0, 0.5 }) {
		QwtScaleMap xMap;
		xMap.setPaintInterval(0, 200);
		xMap.setScaleInterval(0, 200 * zoom);
		QwtScaleMap yMap;
		// The interval runs from 100 down to 0 because pixel rows grow downwards while the scale
		// grows upwards.
		yMap.setPaintInterval(100, 0);
		yMap.setScaleInterval(0, 100 * zoom);
		QImage img(200, 100, QImage::Format_ARGB32);
		QPainter painter(&img);
		for (CHL::PlotScaleItem * item : items)
			item->draw(&painter, xMap, yMap, canvasRect);
		// bottom-aligned ticks point down from the top edge, top-aligned up from the bottom
		EXPECT_DOUBLE_EQ(items[0]->position(), (100 - 0.01) * zoom) << "zoom " << zoom;
		// The top-aligned scale sits at pixel row 99, which is the value 1 at full range and 0.5
		// at half range.
		EXPECT_DOUBLE_EQ(items[1]->position(), (100 - 99) * zoom) << "zoom " << zoom;
		// The left scale sits at pixel column 199: 199 at full range, 99.5 at half. The right one
		// lies 0.01 pixel inside the left edge.
		EXPECT_DOUBLE_EQ(items[2]->position(), 199 * zoom) << "zoom " << zoom;
		EXPECT_DOUBLE_EQ(items[3]->position(), 0.01 * zoom) << "zoom " << zoom;
	}
}
