/*
 * Checks that CHL::LineSeries passes data, look and locking on to the PlotCurve it owns, by
 * setting values on the series and reading them back from the curve. A chart subclass counts
 * replots, so the tests also pin down which setters trigger a redraw and which do not. Reading the
 * count resets it, so the order of setter calls and take() calls matters.
 */
#include <vector>

#include <qwt_symbol.h>

#include <gtest/gtest.h>

#include <Chl_Chart.h>
#include <Chl_DataReductionCurveFitter.h>
#include <Chl_LineSeries.h>
#include <Chl_PlotCurve.h>

#include <QtTestPrinters.h>

using CHL::LineSeries;
using CHL::PlotCurve;

namespace {

/*! A chart that counts the replots that are not held back. */
class ReplotCountingChart : public CHL::Chart {
public:
	int	m_replots = 0;

	void replot() override {
		// The counter is tested before the base class runs, and the base class is called either
		// way, so holding updates back changes only the count here.
		if (m_noUpdateCounter == 0)
			++m_replots;
		CHL::Chart::replot();
	}

	/*! The replots since the last call. */
	int take() {
		const int n = m_replots;
		m_replots = 0;
		return n;
	}
};

} // namespace


TEST(LineSeries, ConstructionAndData) {
	ReplotCountingChart chart;
	// Declared after the chart, so it is destroyed first, while the chart its curve is attached to
	// still exists.
	LineSeries s(&chart, "T", true);
	const PlotCurve * c = s.curve();
	EXPECT_EQ(s.type(), 1);
	EXPECT_EQ(s.title(), QString("T"));
	EXPECT_EQ(c->plot(), &chart);
	EXPECT_EQ(s.color(), QColor(Qt::black));
	EXPECT_EQ(s.brush().style(), Qt::NoBrush);
	EXPECT_TRUE(c->gapsAtNaN());
	// The cast gives null for any other fitter, and the ASSERT then ends the test before
	// tolerance() is read through it.
	const auto * fitter = dynamic_cast<const CHL::DataReductionCurveFitter *>(c->curveFitter());
	ASSERT_NE(fitter, nullptr);
	EXPECT_DOUBLE_EQ(fitter->tolerance(), 1.0);
	EXPECT_FALSE(c->testCurveAttribute(QwtPlotCurve::Fitted));

	// no values: one point at the origin
	EXPECT_TRUE(s.setData(0, nullptr, nullptr));
	ASSERT_EQ(c->dataSize(), 1u);
	EXPECT_EQ(c->x(0), 0);
	EXPECT_EQ(c->y(0), 0);

	// The curve reads these arrays in place, as the write to y2 below shows, so they must stay
	// alive and unmoved while the series uses them.
	std::vector<double> x = { 1, 2, 3 };
	std::vector<double> y = { 10, 20, 30 };
	EXPECT_TRUE(s.setData(3, x.data(), y.data()));
	ASSERT_EQ(c->dataSize(), 3u);

	// refused while locked; the curve keeps the arrays it had
	std::vector<double> x2 = { 5, 6 };
	std::vector<double> y2 = { 50, 60 };
	s.lockSeries();
	EXPECT_FALSE(s.setData(2, x2.data(), y2.data()));
	EXPECT_FALSE(s.dataAccepted());
	// While locked the curve reports no points; unlocking brings back the three it had, not the
	// two refused.
	EXPECT_EQ(c->dataSize(), 0u);
	s.unlockSeries();
	ASSERT_EQ(c->dataSize(), 3u);
	EXPECT_EQ(c->y(2), 30);
	EXPECT_TRUE(s.setData(2, x2.data(), y2.data()));
	ASSERT_EQ(c->dataSize(), 2u);
	EXPECT_EQ(c->x(1), 6);
	EXPECT_EQ(c->y(1), 60);

	// values changed in place: the curve follows at once, the cached rectangle of the series
	// data only after updateBoundaryRect()
	EXPECT_EQ(c->data()->boundingRect(), QRectF(5, 50, 1, 10));
	// The y range grows from 50..60 to 50..90, so the height goes from 10 to 40.
	y2[1] = 90;
	EXPECT_EQ(c->boundingRect(), QRectF(5, 50, 1, 40));
	EXPECT_EQ(c->data()->boundingRect(), QRectF(5, 50, 1, 10));
	s.updateBoundaryRect();
	EXPECT_EQ(c->data()->boundingRect(), QRectF(5, 50, 1, 40));

	// the constructor with data
	LineSeries d(&chart, 3, x.data(), y.data(), "D", false, Qt::blue);
	EXPECT_EQ(d.color(), QColor(Qt::blue));
	EXPECT_FALSE(d.curve()->gapsAtNaN());
	EXPECT_EQ(d.curve()->dataSize(), 3u);
	EXPECT_TRUE(d.dataAccepted());
}


TEST(LineSeries, LookSettersAndReplots) {
	ReplotCountingChart chart;
	LineSeries s(&chart, "T", false);
	const PlotCurve * c = s.curve();
	chart.take();

	// legend
	s.setLegendIconSize(QSize(30, 0));
	// A zero side leaves that side as it was: (30, 0) followed by (0, 12) gives 30 x 12.
	s.setLegendIconSize(QSize(0, 12));
	EXPECT_EQ(c->legendIconSize(), QSize(30, 12));
	s.setLegendIconStyle(1);
	EXPECT_TRUE(c->testLegendAttribute(QwtPlotCurve::LegendShowLine));
	EXPECT_TRUE(c->testLegendAttribute(QwtPlotCurve::LegendShowSymbol));
	s.setLegendIconStyle(0);
	EXPECT_FALSE(c->testLegendAttribute(QwtPlotCurve::LegendShowLine));
	EXPECT_FALSE(c->testLegendAttribute(QwtPlotCurve::LegendShowSymbol));
	s.setLegendIconVisible(false);
	EXPECT_FALSE(c->testItemAttribute(QwtPlotItem::Legend));
	s.setLegendIconVisible(true);
	EXPECT_TRUE(c->testItemAttribute(QwtPlotItem::Legend));

	// markers
	s.setMarkerColor(Qt::red);
	// Colour and size set before a style is chosen are kept and appear in the symbol built by
	// setMarkerStyle().
	s.setMarkerSize(9);
	chart.take();
	s.setMarkerStyle(QwtSymbol::Rect);
	EXPECT_EQ(chart.take(), 1);
	ASSERT_NE(c->symbol(), nullptr);
	EXPECT_EQ(c->symbol()->style(), QwtSymbol::Rect);
	EXPECT_EQ(c->symbol()->brush(), QBrush(Qt::red, Qt::SolidPattern));
	EXPECT_EQ(c->symbol()->pen().color(), QColor(Qt::red));
	EXPECT_EQ(c->symbol()->size(), QSize(9, 9));
	s.setMarkerFilled(false);
	ASSERT_NE(c->symbol(), nullptr);
	EXPECT_EQ(c->symbol()->brush().style(), Qt::NoBrush);
	chart.take();
	s.setMarkerSize(5);
	s.setMarkerSize(5);
	EXPECT_EQ(chart.take(), 1) << "the same size twice rebuilds once";
	EXPECT_EQ(c->symbol()->size(), QSize(5, 5));
	// -1 is QwtSymbol::NoSymbol; the curve then has no symbol object at all.
	s.setMarkerStyle(-1);
	EXPECT_EQ(c->symbol(), nullptr);

	// curve style
	s.setBrush(QBrush(Qt::green));
	chart.take();
	// Setting the style the curve already has must neither replot nor touch the brush, whereas a
	// real change below drops the brush.
	s.setType(c->style());
	EXPECT_EQ(chart.take(), 0);
	EXPECT_EQ(s.brush(), QBrush(Qt::green));
	s.setType(QwtPlotCurve::Sticks);
	EXPECT_EQ(chart.take(), 1);
	EXPECT_EQ(c->style(), QwtPlotCurve::Sticks);
	EXPECT_EQ(s.brush().style(), Qt::NoBrush);

	// pen parts
	s.setPen(QPen(Qt::blue, 2));
	s.setLineWidth(3);
	EXPECT_EQ(s.width(), 3);
	EXPECT_EQ(s.color(), QColor(Qt::blue));
	s.setColor(Qt::magenta);
	EXPECT_EQ(s.width(), 3);
	EXPECT_EQ(s.color(), QColor(Qt::magenta));
	// One replot each for setPen(), setLineWidth() and setColor().
	EXPECT_EQ(chart.take(), 3);

	s.setInverted(true);
	EXPECT_TRUE(c->testCurveAttribute(QwtPlotCurve::Inverted));
	s.setInverted(false);
	EXPECT_FALSE(c->testCurveAttribute(QwtPlotCurve::Inverted));
	s.setFitted(true);
	EXPECT_FALSE(c->testCurveAttribute(QwtPlotCurve::Fitted));
	chart.take();

	// held back while the chart suppresses updates
	chart.prohibitUpdate();
	s.setLineWidth(1);
	s.setColor(Qt::red);
	s.setMarkerStyle(QwtSymbol::Ellipse);
	s.setType(QwtPlotCurve::Lines);
	s.setInverted(true);
	EXPECT_EQ(chart.take(), 0);
	// Five held-back changes end in a single replot, which is counted only because the update
	// counter is back at 0 when it runs.
	chart.allowUpdateAndReplot();
	EXPECT_EQ(chart.take(), 1);
}
