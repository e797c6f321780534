#include <QLayout>
#include <QScrollBar>
#include <QTest>

#include <qwt_legend_label.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>

#include <gtest/gtest.h>

#include <Chl_AbstractChartModel.h>
#include <Chl_Legend.h>
#include <Chl_LegendItem.h>
#include <Chl_LegendItemMover.h>
#include <Chl_LineSeriesDummyModel.h>
#include <Chl_PlotPanner.h>
#include <Chl_PlotZoomer.h>

#include <QtTestPrinters.h>

#include "ToolTestSupport.h"

using CHL::AbstractChartModel;

namespace {

/*! Attaches a curve with 'title' and a legend entry to 'plot' (which owns it). */
void addCurve(QwtPlot & plot, const QString & title) {
	QwtPlotCurve * curve = new QwtPlotCurve(title);
	curve->setSamples(QVector<QPointF>({QPointF(0, 1), QPointF(100, 9)}));
	curve->attach(&plot);
}

QList<QwtLegendLabel *> labels(const CHL::Legend & legend) {
	return legend.contentsWidget()->findChildren<QwtLegendLabel *>();
}


TEST(Legend, NewLegendAndSpacing) {
	test::ToolChart chart;
	CHL::Legend * legend = new CHL::Legend(&chart, QwtPlot::RightLegend);
	EXPECT_EQ(chart.legend(), legend);
	EXPECT_TRUE(legend->horizontalScrollBar()->isHidden());
	EXPECT_TRUE(legend->verticalScrollBar()->isHidden());

	addCurve(chart, "Temperature");
	addCurve(chart, "Moisture");
	QCoreApplication::processEvents();
	ASSERT_EQ(labels(*legend).size(), 2);
	for (const QwtLegendLabel * l : labels(*legend))
		EXPECT_EQ(l->spacing(), 5);

	legend->setSpacing(8);
	for (const QwtLegendLabel * l : labels(*legend))
		EXPECT_EQ(l->spacing(), 8);
	addCurve(chart, "Salt");
	QCoreApplication::processEvents();
	ASSERT_EQ(labels(*legend).size(), 3);
	for (const QwtLegendLabel * l : labels(*legend))
		EXPECT_EQ(l->spacing(), 8) << l->data().title().text().toStdString();

	legend->setMaxColumns(2);
	EXPECT_EQ(legend->maxColumns(), 2u);
	legend->sortLegend();
	EXPECT_EQ(labels(*legend).size(), 3);

	CHL::LegendItem item;
	EXPECT_EQ(item.margin(), 4);
}


/*! A shown chart with a line model, zoomer, panner, an inside legend of two curves and the
	mover, created in the chart's order. The canvas contents are 400 x 300 pixels (one more
	where the legend's size is odd, so that the middle of the canvas is a whole pixel).
*/
class LegendMoverTest : public ::testing::Test {
protected:
	void SetUp() override {
		m_chart.setModel(&m_model);
		static_cast<QwtPlotCanvas *>(m_chart.canvas())->setFrameStyle(QFrame::NoFrame);
		m_item->attach(&m_chart);
		addCurve(m_chart, "Temperature");
		addCurve(m_chart, "Relative humidity");
		ASSERT_TRUE(m_chart.showSettled());
		m_chart.setTestScales();
		m_zoomer = new CHL::PlotZoomer(QwtAxis::XBottom, QwtAxis::YLeft, m_chart.canvas(), nullptr);
		m_zoomer->setZoomBase(false);
		CHL::PlotPanner * panner = new CHL::PlotPanner(m_chart.canvas());
		panner->setMouseButton(Qt::MiddleButton);
		m_mover = new CHL::LegendItemMover(&m_chart, m_zoomer);

		const QRect g = m_item->geometry(m_mover->canvasRect());
		m_w = g.width();
		m_h = g.height();
		ASSERT_GT(m_w, 20);
		ASSERT_GT(m_h, 10);
		const QSize wanted(400 + ((400 - m_w) & 1), 300 + ((300 - m_h) & 1));
		const QSize now = m_chart.canvas()->contentsRect().size();
		m_chart.resize(m_chart.size() + wanted - now);
		m_chart.settle();
		const QRectF canvas = m_mover->canvasRect();
		ASSERT_EQ(canvas.topLeft(), QPointF(0, 0));
		ASSERT_EQ(canvas.size(), QSizeF(wanted));
		m_W = wanted.width();
		m_H = wanted.height();
		m_chart.QwtPlot::replot();
	}

	QRect geometry() const { return m_item->geometry(m_mover->canvasRect()); }
	QPoint legendCentre() const { return geometry().center(); }

	CHL::LineSeriesDummyModel	m_model;
	test::ToolChart				m_chart;
	CHL::LegendItem *			m_item = new CHL::LegendItem;	// owned by the chart
	CHL::PlotZoomer *			m_zoomer = nullptr;
	CHL::LegendItemMover *		m_mover = nullptr;
	int							m_W = 0, m_H = 0, m_w = 0, m_h = 0;
};


TEST_F(LegendMoverTest, PressesOnAndBesideTheLegend) {
	QWidget * canvas = m_chart.canvas();
	const QPoint on = legendCentre();
	EXPECT_EQ(m_mover->itemAt(on), m_item);

	// right button: not for the mover
	QTest::mousePress(canvas, Qt::RightButton, Qt::NoModifier, on);
	EXPECT_EQ(m_mover->overlay(), nullptr);
	EXPECT_TRUE(m_item->isVisible());
	QTest::mouseRelease(canvas, Qt::RightButton, Qt::NoModifier, on);

	// left press beside it: the zoomer starts its rectangle
	const QPoint beside(on.x() < m_W / 2 ? m_W - 20 : 20, m_H / 2);
	ASSERT_EQ(m_mover->itemAt(beside), nullptr);
	QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, beside);
	EXPECT_TRUE(m_zoomer->isActive());
	EXPECT_EQ(m_mover->overlay(), nullptr);
	QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, beside);
	EXPECT_FALSE(m_zoomer->isActive());

	// left press on it: consumed, the legend is dragged
	const QRect before = geometry();
	QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, on);
	EXPECT_FALSE(m_zoomer->isActive());
	ASSERT_NE(m_mover->overlay(), nullptr);
	EXPECT_FALSE(m_item->isVisible());
	EXPECT_EQ(m_item->alignmentInCanvas(), Qt::AlignLeft | Qt::AlignTop);
	EXPECT_EQ(geometry(), before);
	EXPECT_FALSE(m_zoomer->m_pickerText.m_enabled);
	EXPECT_TRUE(m_zoomer->m_pickerText.composeTrackerText(&m_chart, QwtPicker::RectRubberBand, on).isEmpty());
	// the overlay paints the legend's place and one pixel more right and down
	EXPECT_EQ(m_mover->maskHint(), QRegion(before.adjusted(0, 0, 1, 1)));

	// dragged by the mouse towards the top-left corner
	const QPoint step(-(before.left() / 2), -(before.top() / 2));
	QTest::mouseMove(canvas, on + step);
	EXPECT_EQ(geometry().topLeft(), before.topLeft() + step);
	QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, on + step);
	EXPECT_EQ(m_mover->overlay(), nullptr);
	EXPECT_TRUE(m_item->isVisible());
	EXPECT_TRUE(m_zoomer->m_pickerText.m_enabled);
	EXPECT_EQ(m_item->alignmentInCanvas(), Qt::AlignLeft | Qt::AlignTop);
	EXPECT_EQ(m_model.data(AbstractChartModel::LegendAlignment).toInt(), 1);
	EXPECT_EQ(m_model.data(AbstractChartModel::LegendOffset).toSize(), QSize(geometry().left(), geometry().top()));
	EXPECT_EQ(geometry().topLeft(), before.topLeft() + step);

	// middle button (the panner's): no drag either
	QTest::mousePress(canvas, Qt::MiddleButton, Qt::NoModifier, legendCentre());
	EXPECT_EQ(m_mover->overlay(), nullptr);
	EXPECT_TRUE(m_item->isVisible());
	QTest::mouseRelease(canvas, Qt::MiddleButton, Qt::NoModifier, legendCentre());
}


TEST_F(LegendMoverTest, DragLimitsAndCorners) {
	ASSERT_TRUE(m_mover->pressed(legendCentre()));
	QPoint mouse = legendCentre();
	// far right: the legend's right edge at the canvas' right edge
	mouse += QPoint(5000, 0);
	EXPECT_TRUE(m_mover->moved(mouse));
	EXPECT_EQ(m_item->offsetInCanvas(Qt::Horizontal), m_W - m_w);
	mouse -= QPoint(10000, 0);
	m_mover->moved(mouse);
	EXPECT_EQ(m_item->offsetInCanvas(Qt::Horizontal), -1);
	mouse += QPoint(0, 5000);
	m_mover->moved(mouse);
	EXPECT_EQ(m_item->offsetInCanvas(Qt::Vertical), m_H - m_h);

	struct Case {
		int		ox, oy;				// offsets at the release, from the top-left corner
		int		alignment;			// model value
		Qt::Alignment itemAlignment;
		QSize	offset;
	};
	// for 400 x 300 and a legend of 80 x 40: (310, 250) gives L 310, R 12, T 250, B 12
	const int mx = (m_W - m_w + 2) / 2;		// all four corners equally far
	const int my = (m_H - m_h + 2) / 2;
	const Case cases[] = {
		{m_W - m_w - 10, m_H - m_h - 10, 5, Qt::AlignRight | Qt::AlignBottom, QSize(12, 12)},
		{mx, my, 1, Qt::AlignLeft | Qt::AlignTop, QSize(mx, my)},
		{mx + 1, my, 3, Qt::AlignRight | Qt::AlignTop, QSize(mx - 1, my)},
		{mx - 1, my + 1, 7, Qt::AlignLeft | Qt::AlignBottom, QSize(mx - 1, my - 1)},
		{4, 6, 1, Qt::AlignLeft | Qt::AlignTop, QSize(4, 6)},
		{-1, m_H - m_h, 7, Qt::AlignLeft | Qt::AlignBottom, QSize(-1, 2)},
	};
	for (const Case & c : cases) {
		if (&c != cases) {
			ASSERT_TRUE(m_mover->pressed(legendCentre()));
		}
		m_item->setOffsetInCanvas(Qt::Horizontal, c.ox);
		m_item->setOffsetInCanvas(Qt::Vertical, c.oy);
		m_mover->released(QPoint());
		EXPECT_EQ(m_model.data(AbstractChartModel::LegendAlignment).toInt(), c.alignment) << c.ox << ", " << c.oy;
		EXPECT_EQ(m_model.data(AbstractChartModel::LegendOffset).toSize(), c.offset) << c.ox << ", " << c.oy;
		EXPECT_EQ(m_item->alignmentInCanvas(), c.itemAlignment);
		EXPECT_EQ(m_item->offsetInCanvas(Qt::Horizontal), c.offset.width());
		EXPECT_EQ(m_item->offsetInCanvas(Qt::Vertical), c.offset.height());
		EXPECT_TRUE(m_item->isVisible());
		EXPECT_TRUE(m_zoomer->m_pickerText.m_enabled);
	}
	// the legend stays in the dropped corner on the plot
	EXPECT_LE(geometry().left(), 0);
	EXPECT_GE(geometry().bottom(), m_H - 2);

	// a release without a drag changes nothing
	const QVariant offset = m_model.data(AbstractChartModel::LegendOffset);
	m_mover->released(QPoint(5, 5));
	EXPECT_EQ(m_model.data(AbstractChartModel::LegendOffset), offset);
	EXPECT_EQ(m_mover->maskHint(), QRegion());
}


TEST(LegendItemMover, WithoutChartModelOnlyTheItemMoves) {
	QwtPlot plot;
	CHL::LegendItem * item = new CHL::LegendItem;
	item->attach(&plot);
	addCurve(plot, "Temperature");
	plot.resize(500, 400);
	plot.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&plot));
	plot.replot();
	CHL::LegendItemMover * mover = new CHL::LegendItemMover(&plot, nullptr);
	const QRect g = item->geometry(mover->canvasRect());
	ASSERT_TRUE(mover->pressed(g.center()));
	mover->moved(g.center() + QPoint(-1000, -1000));
	mover->released(QPoint());
	EXPECT_EQ(item->alignmentInCanvas(), Qt::AlignLeft | Qt::AlignTop);
	EXPECT_EQ(item->offsetInCanvas(Qt::Horizontal), -1);
	EXPECT_TRUE(item->isVisible());
	EXPECT_EQ(mover->itemAt(QPoint(-50, -50)), nullptr);
}

} // namespace
