#include <cmath>
#include <vector>

#include <QPen>
#include <QSignalSpy>
#include <QTest>

#include <qwt_interval.h>
#include <qwt_picker_machine.h>
#include <qwt_plot_canvas.h>
#include <qwt_scale_div.h>
#include <qwt_scale_map.h>

#include <gtest/gtest.h>

#include <KOR_Unit.h>

#include <Chl_AbstractCartesianChartModel.h>
#include <Chl_LineSeriesDummyModel.h>
#include <Chl_PlotPanner.h>
#include <Chl_PlotRescaler.h>
#include <Chl_PlotZoomer.h>

#include <QtTestPrinters.h>

#include "ToolTestSupport.h"

using CHL::AbstractCartesianChartModel;
using CHL::AbstractChartModel;

namespace {

/*! Reaches the protected steps of the zoomer. */
class TestZoomer : public CHL::PlotZoomer {
public:
	using CHL::PlotZoomer::PlotZoomer;
	using CHL::PlotZoomer::accept;
	using CHL::PlotZoomer::end;
	using CHL::PlotZoomer::minZoomSize;
};

class TestPanner : public CHL::PlotPanner {
public:
	using CHL::PlotPanner::PlotPanner;
	using CHL::PlotPanner::moveCanvas;
};

class TestRescaler : public CHL::PlotRescaler {
public:
	using CHL::PlotRescaler::PlotRescaler;
	using CHL::PlotRescaler::syncScale;
};

const AbstractChartModel::AxisPosition allAxes[] = {
	AbstractChartModel::AxisX, AbstractChartModel::AxisYLeft, AbstractChartModel::AxisYRight
};

/*! A shown chart with scales x 0..100, left 0..10, right 0..1000 and a line model. */
class ToolTest : public ::testing::Test {
protected:
	void SetUp() override {
		m_chart.setModel(&m_model);
		ASSERT_TRUE(m_chart.showSettled());
		m_chart.setTestScales();
		m_model.setAxisData(true, AbstractChartModel::AxisYRight, AbstractCartesianChartModel::AxisEnabled);
		m_chart.settle();
	}

	QVariant axis(AbstractChartModel::AxisPosition a, int role) const { return m_model.axisData(a, role); }

	CHL::LineSeriesDummyModel	m_model;
	test::ToolChart				m_chart;
};


TEST_F(ToolTest, ZoomerSettings) {
	TestZoomer zoomer(QwtAxis::XBottom, QwtAxis::YLeft, m_chart.canvas(), nullptr);
	EXPECT_EQ(zoomer.trackerMode(), QwtPicker::AlwaysOn);
	EXPECT_EQ(zoomer.trackerPen().color(), QColor(Qt::black));
	EXPECT_EQ(zoomer.rubberBand(), QwtPicker::RectRubberBand);
	EXPECT_EQ(zoomer.rubberBandPen().color(), QColor("#b5cfff"));
	const QVector<QwtEventPattern::MousePattern> & patterns = zoomer.mousePattern();
	EXPECT_EQ(patterns[QwtEventPattern::MouseSelect1].button, Qt::LeftButton);
	EXPECT_EQ(patterns[QwtEventPattern::MouseSelect1].modifiers, Qt::NoModifier);
	EXPECT_EQ(patterns[QwtEventPattern::MouseSelect2].button, Qt::LeftButton);
	EXPECT_EQ(patterns[QwtEventPattern::MouseSelect2].modifiers, Qt::ControlModifier);
	EXPECT_EQ(patterns[QwtEventPattern::MouseSelect3].button, Qt::RightButton);
	EXPECT_EQ(patterns[QwtEventPattern::MouseSelect3].modifiers, Qt::NoModifier);
	EXPECT_FALSE(zoomer.isPickMarkerPositionMode());
}


TEST_F(ToolTest, AcceptedZoomRectangles) {
	TestZoomer zoomer(QwtAxis::XBottom, QwtAxis::YLeft, m_chart.canvas(), nullptr);
	struct Case {
		QPolygon	points;
		bool		accepted;
		QPolygon	result;
	};
	const Case cases[] = {
		// 5 x 40 pixels about the centre (102, 119) grow to 51 x 51
		{QPolygon({QPoint(100, 100), QPoint(104, 139)}), true, QPolygon({QPoint(77, 94), QPoint(127, 144)})},
		// drawn the other way round: the same rectangle
		{QPolygon({QPoint(104, 139), QPoint(100, 100)}), true, QPolygon({QPoint(77, 94), QPoint(127, 144)})},
		// 9 x 9: a click or a tiny drag
		{QPolygon({QPoint(100, 100), QPoint(108, 108)}), false, QPolygon()},
		{QPolygon({QPoint(100, 100)}), false, QPolygon()},
		{QPolygon(), false, QPolygon()},
		// 10 x 1: wide enough; centre (104, 100)
		{QPolygon({QPoint(100, 100), QPoint(109, 100)}), true, QPolygon({QPoint(79, 75), QPoint(129, 125)})},
		// large rectangles stay as they are, the middle point is dropped
		{QPolygon({QPoint(10, 20), QPoint(50, 50), QPoint(210, 120)}), true, QPolygon({QPoint(10, 20), QPoint(210, 120)})},
	};
	for (const Case & c : cases) {
		QPolygon points = c.points;
		const long index = &c - cases;
		EXPECT_EQ(zoomer.accept(points), c.accepted) << "case " << index;
		if (c.accepted) {
			EXPECT_EQ(points, c.result) << "case " << index;
		}
	}

	// picking a marker position: any selection as it is
	zoomer.enablePickMarkerPositionMode();
	for (const QPolygon & p : {QPolygon({QPoint(3, 4)}), QPolygon({QPoint(100, 100), QPoint(101, 101)})}) {
		QPolygon points = p;
		EXPECT_TRUE(zoomer.accept(points));
		EXPECT_EQ(points, p);
	}
}


TEST_F(ToolTest, MinimumZoomSize) {
	TestZoomer zoomer(QwtAxis::XBottom, QwtAxis::YLeft, m_chart.canvas(), nullptr);
	// the base's: a ten-thousandth of the zoom base (x 0..100, left 0..10)
	const QSizeF linear = zoomer.minZoomSize();
	EXPECT_DOUBLE_EQ(linear.width(), 1e-3);
	EXPECT_DOUBLE_EQ(linear.height(), 1e-4);
	m_model.setAxisData(true, AbstractChartModel::AxisYLeft, AbstractCartesianChartModel::AxisLogarithmic);
	EXPECT_EQ(zoomer.minZoomSize(), QSizeF(linear.width(), 1e-50));

	// a chart without model: the base's size
	test::ToolChart bare;
	bare.setTestScales();
	TestZoomer other(QwtAxis::XBottom, QwtAxis::YLeft, bare.canvas(), nullptr);
	EXPECT_EQ(other.minZoomSize(), linear);
}


TEST_F(ToolTest, ZoomWritesTheModel) {
	TestZoomer zoomer(QwtAxis::XBottom, QwtAxis::YLeft, m_chart.canvas(), nullptr);
	zoomer.setZoomBase(false);
	m_chart.settle();

	zoomer.zoom(QRectF(20, 2, 30, 5));
	EXPECT_EQ(axis(AbstractChartModel::AxisX, AbstractCartesianChartModel::AxisMinimum).toDouble(), 20);
	EXPECT_EQ(axis(AbstractChartModel::AxisX, AbstractCartesianChartModel::AxisMaximum).toDouble(), 50);
	EXPECT_EQ(axis(AbstractChartModel::AxisYLeft, AbstractCartesianChartModel::AxisMinimum).toDouble(), 2);
	EXPECT_EQ(axis(AbstractChartModel::AxisYLeft, AbstractCartesianChartModel::AxisMaximum).toDouble(), 7);
	// the right axis shows the same pixels: 100 times the left values, to one pixel
	const double pixel = 1000.0 / m_chart.canvas()->contentsRect().height();
	EXPECT_NEAR(axis(AbstractChartModel::AxisYRight, AbstractCartesianChartModel::AxisMinimum).toDouble(), 200, pixel);
	EXPECT_NEAR(axis(AbstractChartModel::AxisYRight, AbstractCartesianChartModel::AxisMaximum).toDouble(), 700, pixel);
	for (AbstractChartModel::AxisPosition a : allAxes)
		EXPECT_FALSE(axis(a, AbstractCartesianChartModel::AxisAutoScale).toBool()) << a;
	EXPECT_EQ(m_chart.draws(), 1);
	EXPECT_EQ(zoomer.zoomRectIndex(), 1u);

	// the chart applies the model: the scales now are the zoom rectangle, and a zoom to
	// them changes nothing
	m_chart.setAxisScale(QwtAxis::XBottom, 20, 50);
	m_chart.setAxisScale(QwtAxis::YLeft, 2, 7);
	m_chart.QwtPlot::replot();
	m_chart.settle();
	QSignalSpy changes(&m_model, &AbstractChartModel::axisChanged);
	zoomer.zoom(QRectF(20, 2, 30, 5));
	EXPECT_EQ(changes.count(), 0);
	EXPECT_EQ(m_chart.draws(), 0);

	// back at the base: automatic scaling on, announced for every axis
	zoomer.zoom(0);
	EXPECT_EQ(zoomer.zoomRectIndex(), 0u);
	for (AbstractChartModel::AxisPosition a : allAxes) {
		EXPECT_TRUE(axis(a, AbstractCartesianChartModel::AxisAutoScale).toBool()) << a;
		int ons = 0;
		for (const QList<QVariant> & c : changes)
			if (c[0].toInt() == a && c[1].toInt() == AbstractCartesianChartModel::AxisAutoScale)
				++ons;
		EXPECT_EQ(ons, 1) << "axis " << a << ": switched on";
	}
	EXPECT_EQ(m_chart.draws(), 1);
}


TEST_F(ToolTest, ZoomOnAnInvertedAxisAndBackToABaseThatScaledAutomatically) {
	m_chart.setAxisScale(QwtAxis::YLeft, 10, 0);
	m_chart.QwtPlot::replot();
	TestZoomer zoomer(QwtAxis::XBottom, QwtAxis::YLeft, m_chart.canvas(), nullptr);
	zoomer.setZoomBase(false);
	zoomer.zoom(QRectF(20, 2, 30, 5));
	EXPECT_EQ(axis(AbstractChartModel::AxisYLeft, AbstractCartesianChartModel::AxisMinimum).toDouble(), 2);
	EXPECT_EQ(axis(AbstractChartModel::AxisYLeft, AbstractCartesianChartModel::AxisMaximum).toDouble(), 7);
	EXPECT_LT(axis(AbstractChartModel::AxisYRight, AbstractCartesianChartModel::AxisMinimum).toDouble(),
			  axis(AbstractChartModel::AxisYRight, AbstractCartesianChartModel::AxisMaximum).toDouble());

	// automatic scaling was on already for the right axis: the model still reports the switch
	m_model.setAxisData(true, AbstractChartModel::AxisYRight, AbstractCartesianChartModel::AxisAutoScale);
	m_chart.setAxisScale(QwtAxis::XBottom, 20, 50);
	m_chart.QwtPlot::replot();
	QSignalSpy changes(&m_model, &AbstractChartModel::axisChanged);
	zoomer.zoom(0);
	int rightOn = 0;
	for (const QList<QVariant> & c : changes)
		rightOn += c[0].toInt() == AbstractChartModel::AxisYRight && c[1].toInt() == AbstractCartesianChartModel::AxisAutoScale;
	EXPECT_EQ(rightOn, 2);
}


TEST_F(ToolTest, ZoomerWithoutChartModelChangesOnlyThePlot) {
	test::ToolChart bare;
	ASSERT_TRUE(bare.showSettled());
	bare.setTestScales();
	TestZoomer zoomer(QwtAxis::XBottom, QwtAxis::YLeft, bare.canvas(), nullptr);
	zoomer.setZoomBase(false);
	zoomer.zoom(QRectF(20, 2, 30, 5));
	EXPECT_EQ(bare.axisScaleDiv(QwtAxis::XBottom).lowerBound(), 20);
	EXPECT_EQ(bare.axisScaleDiv(QwtAxis::XBottom).upperBound(), 50);
	EXPECT_EQ(bare.axisScaleDiv(QwtAxis::YLeft).lowerBound(), 2);
	EXPECT_EQ(bare.axisScaleDiv(QwtAxis::YLeft).upperBound(), 7);
}


TEST_F(ToolTest, PickModeReachesTheReceiverOnce) {
	TestZoomer zoomer(QwtAxis::XBottom, QwtAxis::YLeft, m_chart.canvas(), nullptr);
	zoomer.setZoomBase(false);
	int picks = 0;
	QPointF picked;
	zoomer.enablePickMarkerPositionMode();
	QObject::connect(&zoomer, qOverload<const QPointF &>(&QwtPlotPicker::selected),
					 [&](const QPointF & p) { ++picks; picked = p; });
	EXPECT_TRUE(zoomer.isPickMarkerPositionMode());
	EXPECT_EQ(zoomer.rubberBand(), QwtPicker::CrossRubberBand);
	EXPECT_EQ(zoomer.trackerMode(), QwtPicker::AlwaysOn);

	const QPoint pos(150, 120);
	QTest::mouseClick(m_chart.canvas(), Qt::LeftButton, Qt::NoModifier, pos);
	EXPECT_EQ(picks, 1);
	EXPECT_NEAR(picked.x(), m_chart.canvasMap(QwtAxis::XBottom).invTransform(pos.x()), 1e-9);
	EXPECT_NEAR(picked.y(), m_chart.canvasMap(QwtAxis::YLeft).invTransform(pos.y()), 1e-9);
	EXPECT_FALSE(zoomer.isPickMarkerPositionMode());
	EXPECT_EQ(zoomer.rubberBand(), QwtPicker::RectRubberBand);
	// no zoom step from the pick
	EXPECT_EQ(zoomer.zoomRectIndex(), 0u);

	QTest::mouseClick(m_chart.canvas(), Qt::LeftButton, Qt::NoModifier, pos);
	EXPECT_EQ(picks, 1);
	// rectangle zooming again: a drag zooms
	QTest::mousePress(m_chart.canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
	QTest::mouseMove(m_chart.canvas(), QPoint(200, 180));
	QTest::mouseRelease(m_chart.canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 180));
	EXPECT_EQ(zoomer.zoomRectIndex(), 1u);
	EXPECT_EQ(picks, 1);
}


TEST_F(ToolTest, PannerWritesTheModel) {
	TestPanner panner(m_chart.canvas());
	panner.moveCanvas(20, 0);
	// the plot's new intervals, as the panner left them
	const QwtScaleDiv x = m_chart.axisScaleDiv(QwtAxis::XBottom);
	EXPECT_LT(x.lowerBound(), 0);
	EXPECT_EQ(axis(AbstractChartModel::AxisX, AbstractCartesianChartModel::AxisMinimum).toDouble(), x.lowerBound());
	EXPECT_EQ(axis(AbstractChartModel::AxisX, AbstractCartesianChartModel::AxisMaximum).toDouble(), x.upperBound());
	EXPECT_NEAR(x.upperBound() - x.lowerBound(), 100, 1e-9);
	EXPECT_EQ(axis(AbstractChartModel::AxisYLeft, AbstractCartesianChartModel::AxisMinimum).toDouble(), 0);
	EXPECT_EQ(axis(AbstractChartModel::AxisYLeft, AbstractCartesianChartModel::AxisMaximum).toDouble(), 10);
	EXPECT_EQ(axis(AbstractChartModel::AxisYRight, AbstractCartesianChartModel::AxisMaximum).toDouble(), 1000);
	for (AbstractChartModel::AxisPosition a : allAxes)
		EXPECT_FALSE(axis(a, AbstractCartesianChartModel::AxisAutoScale).toBool()) << a;

	// a right axis switched off in the model keeps its settings
	m_model.setAxisData(false, AbstractChartModel::AxisYRight, AbstractCartesianChartModel::AxisEnabled);
	m_model.setAxisData(true, AbstractChartModel::AxisYRight, AbstractCartesianChartModel::AxisAutoScale);
	panner.moveCanvas(0, 30);
	EXPECT_TRUE(axis(AbstractChartModel::AxisYRight, AbstractCartesianChartModel::AxisAutoScale).toBool());
	EXPECT_EQ(axis(AbstractChartModel::AxisYLeft, AbstractCartesianChartModel::AxisMinimum).toDouble(),
			  m_chart.axisScaleDiv(QwtAxis::YLeft).lowerBound());
	EXPECT_GT(m_chart.axisScaleDiv(QwtAxis::YLeft).lowerBound(), 0);

	// without model the plot alone moves
	test::ToolChart bare;
	bare.setAxisScale(QwtAxis::XBottom, 0, 100);
	TestPanner other(bare.canvas());
	other.moveCanvas(20, 0);
}


TEST_F(ToolTest, RescalerRatios) {
	TestRescaler rescaler(&m_chart);
	EXPECT_EQ(rescaler.rescalePolicy(), QwtPlotRescaler::Fitting);
	EXPECT_EQ(rescaler.m_offset, 0);
	for (QwtAxisId a : {QwtAxis::YLeft, QwtAxis::YRight, QwtAxis::XBottom, QwtAxis::XTop}) {
		EXPECT_EQ(rescaler.expandingDirection(a), QwtPlotRescaler::ExpandUp) << a;
		EXPECT_EQ(rescaler.aspectRatio(a), 0) << a;
	}

	struct Case {
		const char *	xUnit;
		const char *	yUnit;
		bool			adjustLeft;
		QwtAxisId		reference;
		QwtAxisId		adjusted;
		double			ratio;
	};
	const Case cases[] = {
		{"m", "mm", true, QwtAxis::XBottom, QwtAxis::YLeft, 0.001},		// 1 mm is 0.001 m
		{"m", "mm", false, QwtAxis::YLeft, QwtAxis::XBottom, 1000},
		{"m", "C", true, QwtAxis::XBottom, QwtAxis::YLeft, 1},			// unrelated units
		{"m", "C", false, QwtAxis::YLeft, QwtAxis::XBottom, 1},
		{"m", "m", true, QwtAxis::XBottom, QwtAxis::YLeft, 1},
	};
	for (const Case & c : cases) {
		m_model.setAxisData(KOR::Unit(c.xUnit).id(), AbstractChartModel::AxisX, AbstractCartesianChartModel::AxisUnitId);
		m_model.setAxisData(KOR::Unit(c.yUnit).id(), AbstractChartModel::AxisYLeft, AbstractCartesianChartModel::AxisUnitId);
		rescaler.setAdjustingLeftAxis(c.adjustLeft);
		EXPECT_EQ(rescaler.referenceAxis(), c.reference) << c.xUnit << " " << c.yUnit << " " << c.adjustLeft;
		EXPECT_DOUBLE_EQ(rescaler.aspectRatio(c.adjusted), c.ratio) << c.xUnit << " " << c.yUnit << " " << c.adjustLeft;
		EXPECT_EQ(rescaler.aspectRatio(c.reference), 0);
		EXPECT_EQ(rescaler.aspectRatio(QwtAxis::YRight), 0);
	}

	// a chart without model: ratio 1
	test::ToolChart bare;
	TestRescaler other(&bare);
	other.setAdjustingLeftAxis(true);
	EXPECT_EQ(other.aspectRatio(QwtAxis::YLeft), 1);
}


TEST_F(ToolTest, RescalerAddsTheOffset) {
	TestRescaler rescaler(&m_chart);
	rescaler.setAdjustingLeftAxis(true);
	rescaler.m_offset = 5;
	// left axis 0..10 expanding up: 10 x units over 200 pixels are 5 units over 100 pixels
	QwtInterval i = rescaler.syncScale(QwtAxis::YLeft, QwtInterval(0, 10), QSize(200, 100));
	EXPECT_DOUBLE_EQ(i.minValue(), 5);
	EXPECT_DOUBLE_EQ(i.maxValue(), 10);
	rescaler.setAspectRatio(QwtAxis::YLeft, 0.001);
	i = rescaler.syncScale(QwtAxis::YLeft, QwtInterval(0, 10), QSize(200, 100));
	EXPECT_DOUBLE_EQ(i.minValue(), 5);
	EXPECT_DOUBLE_EQ(i.maxValue(), 5005);
}

} // namespace
