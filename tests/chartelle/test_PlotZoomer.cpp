#include <cmath>
#include <vector>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <qwt_dyngrid_layout.h>
#include <qwt_interval.h>
#include <qwt_picker_machine.h>
#include <qwt_plot_canvas.h>
#include <qwt_scale_div.h>
#include <qwt_scale_map.h>

#include <gtest/gtest.h>

#include <KOR_Unit.h>
#include <KOR_UnitVector.h>

#include <Chl_AbstractCartesianChartModel.h>
#include <Chl_Chart.h>
#include <Chl_CurveTracker.h>
#include <Chl_LineSeriesContentModel.h>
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
	using CHL::PlotZoomer::drawTracker;
	using CHL::PlotZoomer::trackerRect;
	using CHL::PlotZoomer::trackerText;
};

class TestPanner : public CHL::PlotPanner {
public:
	using CHL::PlotPanner::PlotPanner;
	using CHL::PlotPanner::moveCanvas;
};

using TestRescaler = CHL::PlotRescaler;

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


// The coordinates under the mouse stand in a framed box on a light background with a margin
// around the text, readable over a dark colour map, inside the canvas also at its corner.
TEST_F(ToolTest, TrackerTextStandsInAFramedLightBox) {
	TestZoomer zoomer(QwtAxis::XBottom, QwtAxis::YLeft, m_chart.canvas(), nullptr);
	zoomer.m_pickerText.m_xUnit = "s";
	zoomer.m_pickerText.m_yLeftUnit = "m";
	const QRect canvas = m_chart.canvas()->contentsRect();
	for (const QPoint & at : { canvas.center(), canvas.topRight() + QPoint(-2, 2) }) {
		QMouseEvent move(QEvent::MouseMove, QPointF(at), m_chart.canvas()->mapToGlobal(QPointF(at)), Qt::NoButton,
						 Qt::NoButton, Qt::NoModifier);
		QApplication::sendEvent(m_chart.canvas(), &move);
		const QRect box = zoomer.trackerRect(m_chart.canvas()->font());
		ASSERT_FALSE(box.isEmpty());
		EXPECT_TRUE(canvas.contains(box)) << box.x() << " " << box.y() << " " << box.width() << " " << box.height();
		const QSizeF text = zoomer.trackerText(at).textSize(m_chart.canvas()->font());
		EXPECT_GE(box.width(), text.width() + 8);
		EXPECT_GE(box.height(), text.height() + 8);
		// drawn over black: light inside the frame beside the text, dark (the frame) on its edge
		QImage picture(m_chart.canvas()->size(), QImage::Format_ARGB32);
		picture.fill(Qt::black);
		QPainter painter(&picture);
		zoomer.drawTracker(&painter);
		painter.end();
		EXPECT_GT(qGray(picture.pixel(box.left() + 2, box.center().y())), 200);
		EXPECT_LT(qGray(picture.pixel(box.center().x(), box.top())), 100);
	}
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


// The range to show fits into the canvas whole, with one length per pixel on both axes (the
// larger of the two it needs); the axis with room to spare grows upwards from the range's
// minimum. The ratio of the axis units counts (1 mm on y is 0.001 m on x).
TEST_F(ToolTest, RescalerFitsTheRangeWhole) {
	struct Case {
		QRectF		range;
		QSize		pixels;
		bool		adjustLeft;
		double		yRatio;
		QRectF		fitted;
	};
	const Case cases[] = {
		{ QRectF(0, 0, 10, 5), QSize(200, 100), true, 1, QRectF(0, 0, 10, 5) },			// the shape of the canvas
		{ QRectF(0, 0, 10, 10), QSize(200, 100), true, 1, QRectF(0, 0, 20, 10) },		// x has room to spare
		{ QRectF(0, 0, 10, 10), QSize(200, 100), false, 1, QRectF(0, 0, 20, 10) },		// whichever axis follows
		{ QRectF(2, -1, 8, 1), QSize(100, 100), true, 1, QRectF(2, -1, 8, 8) },			// y has room to spare
		{ QRectF(0, 0, 10, 5000), QSize(200, 100), true, 0.001, QRectF(0, 0, 10, 5000) },
		{ QRectF(0, 0, 10, 10000), QSize(200, 100), true, 0.001, QRectF(0, 0, 20, 10000) },
	};
	TestRescaler rescaler(&m_chart);
	for (const Case & c : cases) {
		rescaler.setAdjustingLeftAxis(c.adjustLeft);
		rescaler.setAspectRatio(c.adjustLeft ? QwtAxis::YLeft : QwtAxis::XBottom, c.adjustLeft ? c.yRatio : 1 / c.yRatio);
		const QRectF f = rescaler.fitted(c.range, QSizeF(c.pixels));
		EXPECT_NEAR(f.left(), c.fitted.left(), 1e-12) << ::testing::PrintToString(c.range) << c.adjustLeft;
		EXPECT_NEAR(f.top(), c.fitted.top(), 1e-12) << ::testing::PrintToString(c.range) << c.adjustLeft;
		EXPECT_NEAR(f.width(), c.fitted.width(), 1e-9) << ::testing::PrintToString(c.range) << c.adjustLeft;
		EXPECT_NEAR(f.height(), c.fitted.height(), 1e-9) << ::testing::PrintToString(c.range) << c.adjustLeft;
	}
	// nothing to fit: the range as it is
	EXPECT_EQ(rescaler.fitted(QRectF(0, 0, 10, 0), QSizeF(200, 100)), QRectF(0, 0, 10, 0));
	EXPECT_EQ(rescaler.fitted(QRectF(0, 0, 10, 5), QSizeF(0, 100)), QRectF(0, 0, 10, 5));
}

} // namespace


namespace {

/*! A shown chart of the curve y = x * x over x 0..10 (s) with the curve tracker on. */
class ZoomedChart : public ::testing::Test {
protected:
	void SetUp() override {
		KOR::UnitVector x;
		x.m_unit = KOR::Unit("s");
		KOR::UnitVector y;
		y.m_unit = KOR::Unit("m");
		for (int i = 0; i <= 100; ++i) {
			x.m_data.push_back(0.1 * i);
			y.m_data.push_back(0.01 * i * i);
		}
		m_model.addDataSet(x, y, "square");
		m_model.setData(true, AbstractChartModel::CurveTrackerVisible);
		m_chart.setModel(&m_model);
		m_chart.setWheelZoomEnabled(true);
		ASSERT_TRUE(m_chart.showSettled());
	}

	/*! A mouse event on the canvas at 'pos'. */
	void send(QEvent::Type type, const QPoint & pos, Qt::MouseButton button, Qt::MouseButtons buttons) {
		QMouseEvent e(type, QPointF(pos), m_chart.canvas()->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
		QApplication::sendEvent(m_chart.canvas(), &e);
	}
	void drag(const QPoint & from, const QPoint & to) {
		send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
		send(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
		send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
		send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
		m_chart.settle();
	}
	void wheel(const QPoint & pos, int notches) {
		QWheelEvent e(QPointF(pos), m_chart.canvas()->mapToGlobal(QPointF(pos)), QPoint(), QPoint(0, 120 * notches),
					  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
		QApplication::sendEvent(m_chart.canvas(), &e);
		m_chart.settle();
	}

	/*! The x scale of the chart now. */
	QwtInterval xRange() const { return m_chart.axisScaleDiv(QwtAxis::XBottom).interval(); }
	/*! The value in the tracker's row of the curve at the mouse position 'pos'. */
	double trackerValue(const QPoint & pos) {
		send(QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton);
		m_chart.curveTracker()->boxRect();
		const QwtDynGridLayout * rows = m_chart.curveTracker()->rowLayout();
		if (rows->count() != 1)
			return std::nan("");
		const auto * row = dynamic_cast<const CHL::PlotTracker::LayoutItem *>(rows->itemAt(0));
		return row == nullptr ? std::nan("") : row->text().text().section(':', 0, 0).trimmed().toDouble();
	}
	/*! The curve's value under the canvas position 'pos' as the chart is drawn now. */
	double drawnValue(const QPoint & pos) const {
		const double x = m_chart.canvasMap(QwtAxis::XBottom).invTransform(pos.x());
		return x * x;
	}

	CHL::LineSeriesContentModel	m_model;
	test::CountingChart			m_chart;
	test::DefaultLocale			m_locale{QLocale::c()};
};

} // namespace


// A right click steps back to the whole chart: the chart is drawn anew and the tracker box
// under the mouse that stood still shows the value drawn there now, not the one before.
TEST_F(ZoomedChart, TrackerFollowsTheStepBackOfTheZoom) {
	const QRect canvas = m_chart.canvas()->contentsRect();
	drag(canvas.topLeft() + QPoint(canvas.width() / 2, 20), canvas.bottomRight() - QPoint(20, 20));
	ASSERT_TRUE(m_chart.isZoomed());
	const QPoint mouse = canvas.center();
	EXPECT_NEAR(trackerValue(mouse), drawnValue(mouse), 0.01 + 0.02 * drawnValue(mouse));
	const double zoomed = drawnValue(mouse);
	send(QEvent::MouseButtonPress, mouse, Qt::RightButton, Qt::RightButton);
	send(QEvent::MouseButtonRelease, mouse, Qt::RightButton, Qt::NoButton);
	m_chart.settle();
	EXPECT_FALSE(m_chart.isZoomed());
	ASSERT_GT(std::fabs(drawnValue(mouse) - zoomed), 1);
	m_chart.curveTracker()->boxRect();
	const auto * row = dynamic_cast<const CHL::PlotTracker::LayoutItem *>(m_chart.curveTracker()->rowLayout()->itemAt(0));
	ASSERT_NE(row, nullptr);
	EXPECT_NEAR(row->text().text().section(':', 0, 0).trimmed().toDouble(), drawnValue(mouse), 0.01 + 0.02 * drawnValue(mouse));
}


// The wheel zooms about the mouse, one zoom step per notch; a right click steps back one
// notch, the reset shows the whole chart.
TEST_F(ZoomedChart, WheelZoomsAboutTheMouseInSteps) {
	const QwtInterval whole = xRange();
	const QPoint mouse = m_chart.canvas()->contentsRect().center() + QPoint(40, 0);
	const double x = m_chart.canvasMap(QwtAxis::XBottom).invTransform(mouse.x());
	QSignalSpy zooms(&m_chart, &CHL::Chart::zoomChanged);
	wheel(mouse, 1);
	EXPECT_TRUE(m_chart.isZoomed());
	EXPECT_NEAR(xRange().width(), CHL::PlotZoomer::WHEEL_FACTOR * whole.width(), 1e-9);
	// the point under the mouse stays there (but for the canvas moving with the width of the
	// left axis' new labels)
	EXPECT_NEAR(m_chart.canvasMap(QwtAxis::XBottom).invTransform(mouse.x()), x, 0.02 * whole.width());
	wheel(mouse, 2);
	EXPECT_NEAR(xRange().width(), std::pow(CHL::PlotZoomer::WHEEL_FACTOR, 3) * whole.width(), 1e-9);
	EXPECT_EQ(zooms.count(), 2);
	send(QEvent::MouseButtonPress, mouse, Qt::RightButton, Qt::RightButton);
	send(QEvent::MouseButtonRelease, mouse, Qt::RightButton, Qt::NoButton);
	m_chart.settle();
	EXPECT_NEAR(xRange().width(), CHL::PlotZoomer::WHEEL_FACTOR * whole.width(), 1e-9);
	// backwards beyond the whole chart: the whole chart
	wheel(mouse, -3);
	EXPECT_FALSE(m_chart.isZoomed());
	EXPECT_EQ(xRange(), whole);
	wheel(mouse, 1);
	m_chart.resetZoom();
	m_chart.settle();
	EXPECT_FALSE(m_chart.isZoomed());
	EXPECT_EQ(xRange(), whole);

	// without wheel zoom the wheel changes nothing
	m_chart.setWheelZoomEnabled(false);
	wheel(mouse, 1);
	EXPECT_FALSE(m_chart.isZoomed());
	EXPECT_EQ(xRange(), whole);
}
