/*
 * Binds a chart to a model with two data sets and compares its state before, during and after an
 * export. Each prepare call is paired with its reset, and the checks ask whether pens, curve
 * attributes, legend and palette come back as they were. Rendering goes into a recorder instead of
 * an image, and the recorded draw calls are merged into bounding boxes that show where the chart
 * landed. The last two tests cover the markers built from construction lines, and the clipboard
 * copy with the scale extents.
 */
#include <memory>
#include <vector>

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QPalette>
#include <QTransform>

#include <qwt_plot_grid.h>
#include <qwt_plot_legenditem.h>
#include <qwt_plot_marker.h>
#include <qwt_plot_renderer.h>
#include <qwt_scale_draw.h>

#include <gtest/gtest.h>

#include <RESFILE_ConstructionLines2D.h>

#include <Chl_Legend.h>
#include <Chl_PlotScaleItem.h>

#include <TestModalWidgets.h>

#include "ChartModelSupport.h"
#include "PaintRecorder.h"

/*	The export looks of a chart and their undoing, rendering into a painter, and the vertical
	construction lines of line charts.
*/

namespace {

using CHL::AbstractCartesianChartModel;
using CHL::AbstractChartModel;
using test::unitVector;

using M = AbstractChartModel;
using A = AbstractCartesianChartModel;
const AbstractChartModel::AxisPosition X = AbstractChartModel::AxisX;

// The model is declared before the chart, so it is destroyed after it and outlives the chart that
// refers to it. In these tests position 4 gives a legend item inside the plot and position 2 an
// outer legend widget.
struct BoundChart {
	explicit BoundChart(int legendPosition) {
		model.addDataSet(unitVector({0, 1, 2}, "m"), unitVector({20, 21, 22}, "C"), "inside");
		model.addDataSet(unitVector({0, 1, 2}, "m"), unitVector({5, 3, 1}, "C"), "outside");
		model.setData(legendPosition, M::LegendPosition);
		chart.setModel(&model);
	}
	test::ContentModel	model;
	CHL::Chart			chart;
};

/*! The pen widths of the three axis scales and the four inner scales. */
std::vector<double> scalePenWidths(const CHL::Chart & chart) {
	// Always seven entries, the axis scales first, then the inner ones. Callers can therefore
	// compare with std::vector<double>(7, w) to demand the same width w everywhere.
	std::vector<double> w;
	for (QwtAxisId axis : {QwtAxis::YLeft, QwtAxis::YRight, QwtAxis::XBottom})
		w.push_back(chart.axisScaleDraw(axis)->penWidthF());
	for (int a : {QwtScaleDraw::TopScale, QwtScaleDraw::BottomScale, QwtScaleDraw::RightScale, QwtScaleDraw::LeftScale})
		w.push_back(chart.scaleItem(a)->scaleDraw()->penWidthF());
	return w;
}

bool fitted(const CHL::Chart & chart, unsigned int index) {
	return test::curveOf(chart, index)->testCurveAttribute(QwtPlotCurve::Fitted);
}

/*! Everything the recorder saw, in device coordinates, and in the painter's coordinates. */
void recordedBounds(const test::PaintRecorder & device, QRectF & deviceBounds, QRectF & logicalBounds) {
	// The results are cleared first, so a caller can pass the same two rectangles for several
	// recordings.
	deviceBounds = QRectF();
	logicalBounds = QRectF();
	for (const test::PaintRecord & r : device.records()) {
		QRectF logical;
		switch (r.kind) {
			// A line running leftwards or upwards gives a negative width or height, which
			// normalized() turns positive before merging.
			case test::PaintRecord::Line: logical = QRectF(r.line.p1(), r.line.p2()).normalized(); break;
			case test::PaintRecord::Polyline:
			case test::PaintRecord::Polygon:
			case test::PaintRecord::Points: logical = r.points.boundingRect(); break;
			case test::PaintRecord::Rect:
			case test::PaintRecord::Ellipse:
			case test::PaintRecord::Image: logical = r.rect; break;
			case test::PaintRecord::Path: logical = r.path.boundingRect(); break;
			case test::PaintRecord::Text: logical = QRectF(r.pos, QSizeF(0, 0)); break;
		}
		// a rectangle of zero width still counts with its corners
		logical = logical.normalized();
		// Each record carries its own transform, so it is mapped before merging. The result is an
		// upright rectangle, exact for a quarter turn.
		const QRectF mapped = r.transform.mapRect(logical);
		// isNull() needs both width and height to be zero. A vertical line of height 5 is thus not
		// null and widens the union, while the cleared start rectangle is simply replaced.
		logicalBounds = logicalBounds.isNull() ? logical : logicalBounds.united(logical);
		deviceBounds = deviceBounds.isNull() ? mapped : deviceBounds.united(mapped);
	}
}

} // namespace


// The item pointer is fetched once, so the checks follow one object through hiding and showing.
TEST(ChartExport, BitmapExportHidesOnlyAnInsideLegend) {
	BoundChart inside(4);
	const QwtPlotLegendItem * item = inside.chart.legendItem();
	ASSERT_NE(item, nullptr);
	inside.chart.prepareForBitmapExport(false);
	EXPECT_FALSE(item->isVisible());
	inside.chart.resetAfterBitmapExport();
	EXPECT_TRUE(item->isVisible());
	inside.chart.prepareForBitmapExport(true);
	EXPECT_TRUE(item->isVisible());
	inside.chart.resetAfterBitmapExport();

	// an outer legend is left to the renderer
	BoundChart below(2);
	// Comparing pointers shows that the export neither replaces nor detaches the outer legend,
	// even when called with false.
	const CHL::Legend * legend = below.chart.outerLegend();
	ASSERT_NE(legend, nullptr);
	below.chart.prepareForBitmapExport(false);
	EXPECT_EQ(below.chart.outerLegend(), legend);
	EXPECT_EQ(below.chart.legend(), legend);
	EXPECT_FALSE(legend->isHidden());
	below.chart.resetAfterBitmapExport();
	EXPECT_EQ(below.chart.legend(), legend);
	EXPECT_FALSE(legend->isHidden());
}


TEST(ChartExport, VectorExportLookAndItsUndoing) {
	BoundChart b(4);
	// the model keeps twice the widths: 3 gives a grid pen of 1.5, 1 a minor pen of 0.5
	ASSERT_TRUE(b.model.setAxisData(3, X, A::AxisGridPenWidth));
	ASSERT_TRUE(b.model.setAxisData(1, X, A::AxisMinorGridPenWidth));
	const CHL::Chart & chart = b.chart;
	const QwtPlotGrid * grid = chart.grid();
	// The major pen has to start at something other than 0.5, or the narrowing below could not be
	// seen. 1.5 also differs from the 1.0 the grid has without axis data, so the reset must bring
	// back the model's value.
	ASSERT_EQ(grid->majorPen().widthF(), 1.5);
	EXPECT_EQ(scalePenWidths(chart), std::vector<double>(7, 1.0));
	const QColor window = QPalette().color(QPalette::Window);
	// With a white window colour the palette check during export would pass without any change.
	ASSERT_NE(window, QColor(Qt::white));

	// The first argument sets the Fitted attribute of the curves, the second keeps the legend item
	// visible.
	b.chart.prepareForVectorExport(true, true);
	EXPECT_TRUE(fitted(chart, 0));
	EXPECT_TRUE(fitted(chart, 1));
	EXPECT_EQ(grid->majorPen().widthF(), 0.5);
	// The minor pen is 0.5 before, during and after the export; only the major pen changes width
	// here.
	EXPECT_EQ(grid->minorPen().widthF(), 0.5);
	EXPECT_EQ(scalePenWidths(chart), std::vector<double>(7, 0.5));
	ASSERT_NE(chart.legendItem(), nullptr);
	EXPECT_TRUE(chart.legendItem()->isVisible());
	EXPECT_EQ(chart.legendItem()->borderPen().widthF(), 0.5);
	EXPECT_EQ(chart.palette().color(QPalette::Active, QPalette::Window), QColor(Qt::white));

	b.chart.resetAfterVectorExport();
	EXPECT_FALSE(fitted(chart, 0));
	EXPECT_FALSE(fitted(chart, 1));
	EXPECT_EQ(grid->majorPen().widthF(), 1.5);
	EXPECT_EQ(grid->minorPen().widthF(), 0.5);
	EXPECT_EQ(scalePenWidths(chart), std::vector<double>(7, 1.0));
	EXPECT_EQ(chart.legendItem()->borderPen(), QPen(Qt::black));
	EXPECT_EQ(chart.palette().color(QPalette::Window), window);

	// without data reduction and without legend
	b.chart.prepareForVectorExport(false, false);
	EXPECT_FALSE(fitted(chart, 0));
	EXPECT_FALSE(chart.legendItem()->isVisible());
	b.chart.resetAfterVectorExport();
	EXPECT_TRUE(chart.legendItem()->isVisible());
}


TEST(ChartExport, RenderUprightAndTurned) {
	BoundChart b(2);
	b.chart.resize(400, 300);
	// With the backgrounds discarded, the recorded bounds come from scales, canvas content and
	// legend, not from a fill covering the whole target.
	const QFlags<QwtPlotRenderer::DiscardFlag> discard = QwtPlotRenderer::DiscardBackground | QwtPlotRenderer::DiscardCanvasBackground;
	QRectF device;
	QRectF logical;
	{
		test::PaintRecorder recorder(800, 800);
		QPainter painter(&recorder);
		b.chart.render(&painter, QPointF(10, 20), true, QwtPlotRenderer::FrameWithScales, discard);
		// Painting is finished before the records are read.
		painter.end();
		ASSERT_FALSE(recorder.records().isEmpty());
		for (const test::PaintRecord & r : recorder.records())
			EXPECT_EQ(r.rotation(), 0);
		recordedBounds(recorder, device, logical);
		// within (10, 20, 400, 300), and filling most of it
		EXPECT_GE(device.left(), 10 - 1);
		// One unit of tolerance on each side leaves room for pen widths and rounding at the edges.
		EXPECT_GE(device.top(), 20 - 1);
		EXPECT_LE(device.right(), 410 + 1);
		EXPECT_LE(device.bottom(), 320 + 1);
		EXPECT_GT(device.width(), 350);
		EXPECT_GT(device.height(), 250);
	}
	{
		test::PaintRecorder recorder(800, 800);
		QPainter painter(&recorder);
		b.chart.render(&painter, QPointF(10, 20), false, QwtPlotRenderer::FrameWithScales, discard);
		painter.end();
		ASSERT_FALSE(recorder.records().isEmpty());
		// texts and lines are turned (icons come with their own mapping)
		for (const test::PaintRecord & r : recorder.records())
			if (r.kind == test::PaintRecord::Text || r.kind == test::PaintRecord::Line) {
				EXPECT_NEAR(r.rotation(), -90, 1e-9);
			}
		recordedBounds(recorder, device, logical);
		// Replaces the bounds gathered from the records, because those with a mapping of their own
		// do not share one coordinate system. Going back from the device does: (410, 320) becomes
		// x = 20 - 320 = -300 and y = 410 - 10 = 400, the far corner of the layout.
		logical = QTransform().translate(10, 20).rotate(-90).inverted().mapRect(device);
		// laid out in (-300, 0, 300, 400): 300 wide and 400 high before the quarter turn
		EXPECT_GE(logical.left(), -300 - 1);
		EXPECT_LE(logical.right(), 0 + 1);
		EXPECT_GE(logical.top(), 0 - 1);
		EXPECT_LE(logical.bottom(), 400 + 1);
		EXPECT_GT(logical.width(), 250);
		// more than the 300 a layout without the exchange would give
		EXPECT_GT(logical.height(), 310);
		// turned about (10, 20): a point (x, y) lands at (10 + y, 20 - x)
		EXPECT_GE(device.left(), 10 - 1);
		// The turned chart covers the same area as the upright one, 10 to 410 across and 20 to 320
		// down.
		EXPECT_GE(device.top(), 20 - 1);
		EXPECT_LE(device.right(), 410 + 1);
		EXPECT_LE(device.bottom(), 320 + 1);
	}
	// the export look is undone
	EXPECT_EQ(b.chart.grid()->majorPen().widthF(), 1.0);
	EXPECT_EQ(scalePenWidths(b.chart), std::vector<double>(7, 1.0));
}


TEST(ChartExport, VerticalConstructionLines) {
	BoundChart b(2);
	b.model.m_lines = std::make_unique<RESFILE::ConstructionLines2D>(KOR::Unit("m"));
	b.model.m_lines->addVerticalLine(0.5, 0, 1, false);
	b.model.m_lines->addVerticalLine(1.0, 0, 1, true);
	b.model.m_lines->addVerticalLine(1.5, 0, 1, false);
	b.model.m_lines->addHorizontalLine(0.5, 0, 2, false);
	// The pen is set once all four lines exist, so whatever the chart builds in response sees the
	// full set.
	ASSERT_TRUE(b.model.setData(QPen(QBrush(Qt::darkGray), 1.5), M::ConstructionLinesPen));

	const QList<QwtPlotMarker *> & lines = b.chart.verticalConstructionLines();
	// Three, not four: the horizontal line yields no marker in this list.
	ASSERT_EQ(lines.size(), 3);
	// the lines without the flag first, in their order; the boundary line 2 wider
	const double x[] = {0.5, 1.5, 1.0};
	const double width[] = {1.5, 1.5, 3.5};
	for (int i = 0; i < 3; ++i) {
		EXPECT_EQ(lines[i]->xValue(), x[i]);
		EXPECT_EQ(lines[i]->linePen().widthF(), width[i]);
		EXPECT_EQ(lines[i]->linePen().color(), QColor(Qt::darkGray));
		EXPECT_EQ(lines[i]->lineStyle(), QwtPlotMarker::VLine);
		EXPECT_EQ(lines[i]->z(), 5);
		EXPECT_TRUE(lines[i]->testItemAttribute(QwtPlotItem::AutoScale));
		EXPECT_TRUE(b.chart.itemList().contains(lines[i]));
	}

	// Counted while the markers are attached. A drop by exactly three shows that hiding takes them
	// out of the plot instead of only making them invisible.
	const int items = b.chart.itemList().size();
	ASSERT_TRUE(b.model.setData(false, M::ConstructionLinesVisible));
	EXPECT_TRUE(b.chart.verticalConstructionLines().isEmpty());
	EXPECT_EQ(b.chart.itemList().size(), items - 3);
	ASSERT_TRUE(b.model.setData(true, M::ConstructionLinesVisible));
	EXPECT_EQ(b.chart.verticalConstructionLines().size(), 3);
}


TEST(ChartExport, CopyToClipboardAndAxisExtents) {
	BoundChart b(4);
	b.chart.resize(420, 310);
	b.chart.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&b.chart));
	// Emptied first, so a pixmap found later can only come from the copy.
	QGuiApplication::clipboard()->clear();

	// the information box is answered as soon as it shows; polled a bounded number of times
	QString boxText;
	// The copy call blocks while its modal box is open, so the answer has to come from a timer
	// running in the box's event loop. At 25 ms per poll, the limit of 400 ends the polling after
	// about ten seconds.
	int polls = 0;
	QTimer answer;
	QObject::connect(&answer, &QTimer::timeout, [&]() {
		if (QWidget * w = test::visibleModalWidget()) {
			if (const QMessageBox * box = qobject_cast<const QMessageBox *>(w))
				boxText = box->text();
			// Any modal widget is closed, message box or not, since the copy call cannot return
			// before; the text is kept only for a message box.
			test::closeModal(w);
		}
		if (++polls > 400)
			answer.stop();
	});
	answer.start(25);
	b.chart.copyToClipboardAsPixmap();
	// The lambda refers to local variables, and no later box should be answered by it.
	answer.stop();
	EXPECT_EQ(boxText, "Image has been copied to the clipboard.");
	const QPixmap copied = QGuiApplication::clipboard()->pixmap();
	// Compared with a fresh grab, not with 420 by 310, because a grabbed pixmap is measured in
	// device pixels: at a ratio of 2 it is 840 by 620.
	EXPECT_EQ(copied.size(), b.chart.grab().size());

	b.chart.setYAxisWidth(77);
	b.chart.setXAxisHeight(33);
	EXPECT_EQ(b.chart.axisScaleDraw(QwtAxis::YLeft)->minimumExtent(), 77);
	EXPECT_EQ(b.chart.axisScaleDraw(QwtAxis::XBottom)->minimumExtent(), 33);
}
