#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <QImage>
#include <QPainter>
#include <QSignalSpy>

#include <qwt_scale_div.h>
#include <qwt_scale_map.h>

#include <gtest/gtest.h>

#include <KOR_Unit.h>

#include <Chl_AbstractCartesianChartModel.h>
#include <Chl_AbstractColorGridSeriesModel.h>
#include <Chl_Chart.h>
#include <Chl_ChartRenderer.h>

#include <ChartMouse.h>
#include <ChartScaleProbe.h>
#include <QtTestPrinters.h>

#include "ChartTestSupport.h"

/*	The whole chart of a colour grid in proportional axes: after any sequence of zooms the
	reset shows every cell, in true proportions, and the chart counts as zoomed until then; a
	zoom stays through new values of the model; pictures of another shape show the whole grid
	undistorted.
*/

namespace {

using CHL::AbstractCartesianChartModel;
using CHL::AbstractChartModel;

const double NaN = std::numeric_limits<double>::quiet_NaN();

/*! A colour grid given by the borders of its cells. */
class BorderGridModel : public CHL::AbstractColorGridSeriesModel {
public:
	/*! Cells between the borders 'x' and 'y', values row by row. */
	void setGrid(std::vector<double> x, std::vector<double> y, std::vector<double> values) {
		beginResetModel();
		m_x = std::move(x);
		m_y = std::move(y);
		m_values = std::move(values);
		endResetModel();
	}
	int seriesCount() const override { return m_x.size() >= 2 && m_y.size() >= 2 ? 1 : 0; }
	QVariant seriesData(int seriesIndex, int role) const override {
		if (seriesIndex != 0 || seriesCount() == 0)
			return QVariant();
		switch (role) {
			case ColorGridXValues :		return QVariant::fromValue(static_cast<void *>(const_cast<double *>(m_x.data())));
			case ColorGridXCount :		return static_cast<unsigned int>(m_x.size());
			case ColorGridYValues :		return QVariant::fromValue(static_cast<void *>(const_cast<double *>(m_y.data())));
			case ColorGridYCount :		return static_cast<unsigned int>(m_y.size());
			case ColorGridValueCountX :	return static_cast<unsigned int>(m_x.size() - 1);
			case ColorGridValueCountY :	return static_cast<unsigned int>(m_y.size() - 1);
			case ColorGridValues :		return QVariant::fromValue(static_cast<void *>(const_cast<double *>(m_values.data())));
			default :					return AbstractColorGridSeriesModel::seriesData(seriesIndex, role);
		}
	}
	void calculateGlobalMinMax() override {}
	const RESFILE::ConstructionLines2D * constructionLines() const override { return nullptr; }

private:
	std::vector<double>	m_x;
	std::vector<double>	m_y;
	std::vector<double>	m_values;
};


/*! A shown chart, 600 x 400 pixels, of an L 4 m wide and 2 m high (the upper right cell has no
	value) in proportional axes, with wheel zoom.
*/
class WholeChart : public ::testing::Test {
protected:
	void SetUp() override {
		m_model.setGrid({ 0, 1, 4 }, { 0, 0.5, 2 }, { 1, 2, 3, NaN });
		m_model.setAxisData(KOR::Unit("m").id(), AbstractChartModel::AxisX, AbstractCartesianChartModel::AxisUnitId);
		m_model.setAxisData(KOR::Unit("m").id(), AbstractChartModel::AxisYLeft, AbstractCartesianChartModel::AxisUnitId);
		m_model.setAxisData(KOR::Unit("C").id(), AbstractChartModel::AxisYRight, AbstractCartesianChartModel::AxisUnitId);
		m_chart.setModel(&m_model);
		m_model.setAxisData(true, AbstractChartModel::AxisX, AbstractCartesianChartModel::AxisProportional);
		m_chart.setWheelZoomEnabled(true);
		m_probe.attach(&m_chart);
		ASSERT_TRUE(m_chart.showSettled());
		m_chart.replot();
		m_chart.settle();
	}

	void wheel(const QPointF & at, int notches) { test::wheelAt(m_chart, at, notches); }
	void drag(const QPointF & from, const QPointF & to) { test::dragRectangle(m_chart, from, to); }
	void rightClick() { test::rightClick(m_chart); }

	/*! The chart shows 'range' whole in true proportions and counts as not zoomed. */
	void expectWhole(const QRectF & range, const std::string & what) {
		m_chart.replot();
		EXPECT_FALSE(m_chart.isZoomed()) << what;
		EXPECT_TRUE(m_probe.shows(range)) << what << ": " << ::testing::PrintToString(m_probe.shown());
		EXPECT_NEAR(m_probe.proportion(), 1, 0.01) << what;
		// and no more than needed: the range touches the canvas on two sides
		const QRectF s = m_probe.shown();
		EXPECT_TRUE(std::fabs(s.width() - range.width()) < 1e-9 * range.width()
					|| std::fabs(s.height() - range.height()) < 1e-9 * range.height()) << what;
	}

	BorderGridModel			m_model;
	test::CountingChart		m_chart;
	test::ChartScaleProbe	m_probe;
};


// The sequences that users walk: wheel steps in at an empty spot (the cell without value) or at
// the joint, in and out again, a rectangle and a step back. Until the whole chart is shown the
// chart counts as zoomed (the "Whole chart" button is enabled); at the end it shows the L whole.
TEST_F(WholeChart, EverySequenceOfZoomsEndsWithTheWholeGrid) {
	const QRectF grid(0, 0, 4, 2);
	expectWhole(grid, "at the start");
	const QPointF empty(3, 1.5);
	const QPointF joint(1, 0.5);
	using S = test::ZoomStep;
	const S::Kind Wheel = S::Wheel;
	const S::Kind Drag = S::Drag;
	const S::Kind StepBack = S::StepBack;
	const S::Kind Reset = S::WholeChart;
	const test::ZoomSequence sequences[] = {
		{ "three notches in at an empty spot", { { Wheel, empty, 3, {} }, { Reset, {}, 0, {} } } },
		{ "ten notches in at the joint and ten out", { { Wheel, joint, 10, {} }, { Wheel, joint, -10, {} } } },
		{ "ten notches in at the joint", { { Wheel, joint, 10, {} }, { Reset, {}, 0, {} } } },
		{ "in, a rectangle, one out, a step back",
		  { { Wheel, QPointF(0.5, 0.25), 2, {} }, { Drag, QPointF(0.2, 0.1), 0, QPointF(0.8, 0.4) },
			{ Wheel, QPointF(0.5, 0.25), -1, {} }, { StepBack, {}, 0, {} }, { Reset, {}, 0, {} } } },
		{ "in and out at the outer corner", { { Wheel, QPointF(3.95, 0.05), 5, {} }, { Wheel, QPointF(3.95, 0.05), -5, {} } } },
		{ "steps back to the start", { { Wheel, empty, 2, {} }, { StepBack, {}, 0, {} }, { StepBack, {}, 0, {} } } },
	};
	for (const test::ZoomSequence & sequence : sequences) {
		for (std::size_t n = 0; n < sequence.m_steps.size(); ++n) {
			const S & step = sequence.m_steps[n];
			switch (step.m_kind) {
				case S::Wheel :		wheel(step.m_at, step.m_notches); break;
				case S::Drag :		drag(step.m_at, step.m_to); break;
				case S::StepBack :	rightClick(); break;
				case S::WholeChart :
					EXPECT_TRUE(m_chart.isZoomed()) << sequence.m_name << ": the reset is offered";
					m_chart.resetZoom();
					m_chart.settle();
					break;
			}
			if (n == 0) {
				EXPECT_TRUE(m_chart.isZoomed()) << sequence.m_name;
			}
		}
		expectWhole(grid, sequence.m_name);
		// the reset of a whole chart changes nothing
		const QRectF shown = m_probe.shown();
		m_chart.resetZoom();
		m_chart.settle();
		m_chart.replot();
		EXPECT_EQ(m_probe.shown(), shown) << sequence.m_name;
	}
}


// New values (a model reset with the same ranges) keep the zoom with its steps back; the whole
// chart follows a grid of another size; a zoom that no longer meets the data gives way to the
// whole chart.
TEST_F(WholeChart, AZoomStaysThroughNewValuesAndTheWholeChartFollowsTheGrid) {
	QSignalSpy zooms(&m_chart, &CHL::Chart::zoomChanged);
	wheel(QPointF(1, 0.5), 2);
	ASSERT_TRUE(m_chart.isZoomed());
	const QRectF zoomed = m_chart.zoomedRange();
	m_model.setGrid({ 0, 1, 4 }, { 0, 0.5, 2 }, { 5, 6, 7, 8 });
	m_chart.settle();
	EXPECT_TRUE(m_chart.isZoomed());
	EXPECT_EQ(m_chart.zoomedRange(), zoomed);
	rightClick();
	EXPECT_TRUE(m_chart.isZoomed());
	rightClick();
	expectWhole(QRectF(0, 0, 4, 2), "two steps back");
	EXPECT_EQ(zooms.count(), 4);

	m_model.setGrid({ 0, 2, 6 }, { 0, 1, 3 }, { 1, 2, 3, 4 });
	m_chart.settle();
	expectWhole(QRectF(0, 0, 6, 3), "a larger grid");

	m_chart.zoomTo(QRectF(1, 1, 2, 1));
	m_chart.settle();
	EXPECT_TRUE(m_chart.isZoomed());
	EXPECT_EQ(m_chart.zoomedRange(), QRectF(1, 1, 2, 1));
	m_chart.replot();
	EXPECT_TRUE(m_probe.shows(QRectF(1, 1, 2, 1)));
	m_model.setGrid({ 10, 11, 12 }, { 10, 11, 12 }, { 1, 2, 3, 4 });
	m_chart.settle();
	expectWhole(QRectF(10, 10, 2, 2), "a grid beside the zoom");
}


// A picture of another shape than the chart shows what the chart would show on a canvas of
// that shape: the whole grid (or the range zoomed to), undistorted. The chart's own scales are
// as before.
TEST_F(WholeChart, PicturesOfAnotherShapeShowTheWholeGridUndistorted) {
	const QwtScaleDiv x = m_chart.axisScaleDiv(QwtAxis::XBottom);
	const QwtScaleDiv y = m_chart.axisScaleDiv(QwtAxis::YLeft);
	CHL::ChartRenderer renderer;
	for (const bool zoomed : { false, true }) {
		const QRectF range = zoomed ? QRectF(0.5, 0.25, 1, 1) : QRectF(0, 0, 4, 2);
		if (zoomed) {
			m_chart.zoomTo(range);
			m_chart.settle();
		}
		const QwtScaleDiv xShown = m_chart.axisScaleDiv(QwtAxis::XBottom);
		for (const QSize size : { QSize(300, 900), QSize(1200, 200), QSize(500, 500) }) {
			QImage image(size, QImage::Format_ARGB32);
			image.fill(Qt::white);
			QPainter painter(&image);
			const int before = m_probe.m_draws;
			renderer.render(&m_chart, &painter, QRectF(QPointF(0, 0), QSizeF(size)));
			painter.end();
			ASSERT_GT(m_probe.m_draws, before);
			EXPECT_TRUE(m_probe.shows(range)) << zoomed << " " << size.width() << "x" << size.height() << ": "
											  << ::testing::PrintToString(m_probe.shown());
			EXPECT_NEAR(m_probe.proportion(), 1, 0.01) << zoomed << " " << size.width() << "x" << size.height();
			EXPECT_EQ(m_chart.axisScaleDiv(QwtAxis::XBottom), xShown);
		}
	}
	m_chart.resetZoom();
	m_chart.settle();
	EXPECT_EQ(m_chart.axisScaleDiv(QwtAxis::XBottom), x);
	EXPECT_EQ(m_chart.axisScaleDiv(QwtAxis::YLeft), y);
}

} // namespace
