#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include <QApplication>
#include <QContextMenuEvent>
#include <QDataStream>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include "QtTestPrinters.h"

#include <qpltchartwidget.h>
#include <qpltdefaultchartseries.h>

#include "QtMessageCapture.h"
#include "RecordingPaintDevice.h"

using test::PaintOp;
using test::RecordingPaintDevice;

namespace {

/*! A chart of 400 x 300 pixels, shown on the offscreen platform. */
class ChartWidgetTest : public ::testing::Test {
protected:
	void SetUp() override {
		m_chart = std::make_unique<QPLTChartWidget>();
		m_chart->resize(400, 300);
		m_chart->show();
	}

	/*! A line series from (x0, y0) to (x1, y1) in 'color', added to the chart, which is then
		refreshed as its owner would do.
	*/
	QPLTDefaultChartSeries * addLine(double x0, double y0, double x1, double y1, QColor color = Qt::blue) {
		QPLTDefaultChartSeries * s = new QPLTDefaultChartSeries(nullptr);
		s->setData(QList<double>{x0, x1}, QList<double>{y0, y1});
		s->setColor(color);
		m_chart->addSeries(s);
		m_chart->updateChart();
		return s;
	}

	QFontMetricsF tickMetrics() const { return QFontMetricsF(m_chart->tickLabelFont()); }

	/*! Sends a mouse event at a widget position. */
	void mouse(QEvent::Type type, Qt::MouseButton button, QPointF pos) {
		const Qt::MouseButtons buttons = (type == QEvent::MouseButtonRelease) ? Qt::NoButton : Qt::MouseButtons(button);
		QMouseEvent event(type, pos, m_chart->mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : button,
						  buttons, Qt::NoModifier);
		QApplication::sendEvent(m_chart.get(), &event);
	}
	/*! Press, move and release of one button. */
	void drag(Qt::MouseButton button, QPointF from, QPointF to) {
		mouse(QEvent::MouseButtonPress, button, from);
		mouse(QEvent::MouseMove, button, to);
		mouse(QEvent::MouseButtonRelease, button, to);
	}
	/*! A point of the plot area at the fractions (fx, fy) of its width and height from the top left. */
	QPointF plotPoint(double fx, double fy) const {
		return QPointF(std::round(m_chart->plotLeft() + fx * (m_chart->plotRight() - m_chart->plotLeft())),
					   std::round(m_chart->plotTop() + fy * (m_chart->plotBottom() - m_chart->plotTop())));
	}

	std::unique_ptr<QPLTChartWidget> m_chart;
};

int countPixels(const QImage & image, const QRect & area, const std::function<bool(QRgb)> & test) {
	int n = 0;
	const QRect r = area.intersected(image.rect());
	for (int y = r.top(); y <= r.bottom(); ++y)
		for (int x = r.left(); x <= r.right(); ++x)
			if (test(image.pixel(x, y)))
				++n;
	return n;
}

bool isWhite(QRgb c) {
	return (c & 0xffffff) == 0xffffff;
}

} // namespace


TEST_F(ChartWidgetTest, ConstructionDefaults) {
	QPLTChartWidget & w = *m_chart;
	EXPECT_EQ(w.x1Axis()->label(), "Primary X-Axis");
	EXPECT_EQ(w.x2Axis()->label(), "Secondary X-Axis");
	EXPECT_EQ(w.y1Axis()->label(), "Primary Y-Axis");
	EXPECT_EQ(w.y2Axis()->label(), "Secondary Y-Axis");
	EXPECT_EQ(w.x1Axis()->parent(), &w);
	EXPECT_EQ(w.sizeHint(), QSize(400, 300));
	EXPECT_EQ(w.minimumSizeHint(), QSize(300, 200));
	EXPECT_EQ(w.minimumSize(), QSize(250, 150));
	EXPECT_EQ(w.zoomOption(), QPLTChartWidget::BidirectionalZoom);
	EXPECT_EQ(w.focusPolicy(), Qt::StrongFocus);
	EXPECT_EQ(w.palette().color(QPalette::Window), QColor(Qt::white));
	// titles at least 10 pt, tick labels at 80 % of the title font
	EXPECT_GE(w.font().pointSizeF(), 10);
	EXPECT_DOUBLE_EQ(w.tickLabelFont().pointSizeF(), 0.8 * w.font().pointSizeF());
	// the zoom option is a property that streams as its number
	EXPECT_EQ(w.property("zoomOption").value<QPLTChartWidget::ZoomOption>(), QPLTChartWidget::BidirectionalZoom);
	EXPECT_TRUE(w.setProperty("zoomOption", QVariant::fromValue(QPLTChartWidget::VerticalZoom)));
	EXPECT_EQ(w.zoomOption(), QPLTChartWidget::VerticalZoom);
	// and streams as a 32-bit integer
	QByteArray bytes;
	{
		QDataStream out(&bytes, QIODevice::WriteOnly);
		out << w.zoomOption() << w.property("zoomOption");
	}
	QDataStream in(bytes);
	qint32 number = 0;
	QVariant back;
	in >> number >> back;
	EXPECT_EQ(number, 2);
	EXPECT_EQ(in.status(), QDataStream::Ok);
	EXPECT_EQ(back.value<QPLTChartWidget::ZoomOption>(), QPLTChartWidget::VerticalZoom);
	EXPECT_TRUE(w.setProperty("marginLeft", 70));
	EXPECT_EQ(w.marginLeft(), 70);
}


TEST_F(ChartWidgetTest, ChartWithoutSeriesShowsTheUnitRange) {
	for (QPLTChartAxis * a : {m_chart->x1Axis(), m_chart->x2Axis(), m_chart->y1Axis(), m_chart->y2Axis()}) {
		EXPECT_DOUBLE_EQ(a->minVal(), 0);
		EXPECT_DOUBLE_EQ(a->maxVal(), 1);
		EXPECT_GE(a->tickCount(), 1);
	}
	EXPECT_FALSE(m_chart->chartPixmap().isNull());
}


// The geometry is checked against the metrics of the tick label font, computed here anew.
TEST_F(ChartWidgetTest, GeometryFollowsTheTickLabelFont) {
	QPLTChartWidget & w = *m_chart;
	const QFontMetricsF fm = tickMetrics();
	const double h = fm.height();

	// wide labels on the primary y axis: 0 .. 123456.789 with three decimals
	QPLTDefaultChartSeries * s = addLine(0, 0, 1, 123456.789);
	Q_UNUSED(s);
	w.y1Axis()->setNumberFormat('f');
	w.y1Axis()->setPrecision(3);

	for (int marginLeft : {50, 0, 400 - 300}) {
		SCOPED_TRACE(marginLeft);
		w.setMarginLeft(marginLeft);
		// reserved width: "125.00", or one height plus the widest label of both y axes
		double reserved = fm.boundingRect(QStringLiteral("125.00")).width();
		for (const QPLTChartAxis * a : {w.y1Axis(), w.y2Axis()})
			for (int k = 0; k <= a->tickCount(); ++k) {
				const QString text = QString::number(a->firstTick() + k * a->tickMarkDistance(), a->numberFormat(), a->precision());
				reserved = std::max(reserved, h + fm.boundingRect(text).width());
			}
		EXPECT_DOUBLE_EQ(w.tickLabelHeight(), h);
		EXPECT_GE(w.tickLabelWidth(), reserved);
		EXPECT_GT(reserved, fm.boundingRect(QStringLiteral("125.00")).width());
		EXPECT_GE(w.plotLeft(), 2*h + w.tickLabelWidth());
		EXPECT_DOUBLE_EQ(w.plotLeft(), std::max<double>(marginLeft, 2*h + w.tickLabelWidth()));
		EXPECT_DOUBLE_EQ(w.pictureLeft(), w.plotLeft() - reserved);
	}

	// top and bottom margins are used as they are
	EXPECT_DOUBLE_EQ(w.plotTop(), 30);
	EXPECT_DOUBLE_EQ(w.plotBottom(), 300 - 50);
	EXPECT_DOUBLE_EQ(w.pictureTop(), 30 - 0.5*h);
	EXPECT_DOUBLE_EQ(w.pictureBottom(), 250 + 1.5*h);
	EXPECT_DOUBLE_EQ(w.plotRight(), 400 - 50);
	EXPECT_DOUBLE_EQ(w.pictureRight(), w.plotRight());
	// the secondary axes add a row and a column of labels
	w.setX2AxisVisible(true);
	EXPECT_DOUBLE_EQ(w.pictureTop(), w.marginTop() - 1.5*h);
	w.setY2AxisVisible(true);
	EXPECT_DOUBLE_EQ(w.pictureRight(), w.plotRight() + w.tickLabelWidth());
	EXPECT_LE(w.plotRight(), 400 - (2*h + w.tickLabelWidth()));

	// a larger tick font widens the reserved space
	const double before = w.tickLabelWidth();
	QFont big = w.tickLabelFont();
	big.setPointSizeF(2 * big.pointSizeF());
	w.setTickLabelFont(big);
	EXPECT_GT(w.tickLabelWidth(), before);
	EXPECT_GE(w.plotLeft(), 2*QFontMetricsF(big).height() + w.tickLabelWidth());
}


TEST_F(ChartWidgetTest, SecondaryAxesRaiseButNeverLowerTheMargins) {
	QPLTChartWidget & w = *m_chart;
	w.setMarginTop(10);
	w.setX2AxisVisible(true);
	EXPECT_EQ(w.marginTop(), 50);
	w.setX2AxisVisible(false);
	EXPECT_EQ(w.marginTop(), 50);

	w.setMarginRight(10);
	w.setY2AxisVisible(true);
	EXPECT_EQ(w.marginRight(), 50);
	w.setY2AxisVisible(false);
	EXPECT_EQ(w.marginRight(), 50);

	// a larger margin stays
	w.setMarginTop(80);
	w.setX2AxisVisible(true);
	EXPECT_EQ(w.marginTop(), 80);
}


TEST_F(ChartWidgetTest, RightMarginWarning) {
	struct Case { bool y2Visible; int marginRight; bool warned; };
	const std::vector<Case> cases = {
		{false, 0, true}, {false, -5, true}, {false, 1, false}, {false, 50, false},
		{true, 0, false}, {true, -5, false},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(testing::Message() << "y2 " << c.y2Visible << " margin " << c.marginRight);
		m_chart->setY2AxisVisible(c.y2Visible);
		test::QtMessageCapture capture;
		m_chart->setMarginRight(c.marginRight);
		EXPECT_EQ(capture.count("Right chart margin is too small!") > 0, c.warned);
		EXPECT_EQ(m_chart->pictureRight() >= 400, c.warned);
		m_chart->setY2AxisVisible(false);
	}
}


TEST_F(ChartWidgetTest, HiddenSecondaryAxesRepeatThePrimaryScale) {
	QPLTChartWidget & w = *m_chart;
	addLine(0, 0, 1, 10);
	QPLTDefaultChartSeries * right = addLine(0, 0, 4, 50);
	right->setYAxis(1);
	right->setXAxis(1);
	EXPECT_EQ(w.y2SeriesIds(), QList<int>{right->id()});

	// hidden: the primary axes are scaled over the series of both lists
	EXPECT_GE(w.y1Axis()->maxVal(), 50);
	EXPECT_GE(w.x1Axis()->maxVal(), 4);
	for (auto [primary, secondary] : {std::pair{w.x1Axis(), w.x2Axis()}, std::pair{w.y1Axis(), w.y2Axis()}}) {
		EXPECT_EQ(secondary->minVal(), primary->minVal());
		EXPECT_EQ(secondary->maxVal(), primary->maxVal());
		EXPECT_EQ(secondary->firstTick(), primary->firstTick());
		EXPECT_EQ(secondary->tickMarkDistance(), primary->tickMarkDistance());
		EXPECT_EQ(secondary->tickCount(), primary->tickCount());
	}

	// shown: each axis over its own series
	w.setY2AxisVisible(true);
	w.setX2AxisVisible(true);
	EXPECT_LT(w.y1Axis()->maxVal(), 50);
	EXPECT_GE(w.y1Axis()->maxVal(), 10);
	EXPECT_GE(w.y2Axis()->maxVal(), 50);
	EXPECT_LT(w.x1Axis()->maxVal(), 4);
}


TEST_F(ChartWidgetTest, DataRangeOverListedSeries) {
	QPLTChartWidget & w = *m_chart;
	QPLTDefaultChartSeries * a = addLine(2, 5, 3, 6);
	QPLTDefaultChartSeries * b = addLine(-1, 7, 2.5, 9);
	struct Case { QList<int> ids; bool x; double min, max; };
	const std::vector<Case> cases = {
		{{}, true, 0, 1},
		{{99, -4}, true, 0, 1},						// no listed id is stored
		{{99, a->id()}, true, 2, 3},				// unknown ids are skipped
		{{a->id(), 99, b->id()}, true, -1, 3},
		{{b->id(), a->id()}, false, 5, 9},
	};
	for (const Case & c : cases) {
		double min = -100, max = -100;
		w.getDataMinMax(c.ids, min, max, c.x);
		EXPECT_EQ(min, c.min);
		EXPECT_EQ(max, c.max);
	}
}


TEST_F(ChartWidgetTest, SeriesManagement) {
	QPLTChartWidget & w = *m_chart;
	std::vector<QPointer<QPLTDefaultChartSeries>> s;
	for (int i = 0; i < 3; ++i) {
		s.push_back(new QPLTDefaultChartSeries(nullptr));
		s.back()->setId(0);
	}
	// three series of id 0: stored under 0, 1 and 2
	EXPECT_EQ(w.addSeries(s[0]), 0);
	EXPECT_EQ(w.addSeries(s[1]), 1);
	EXPECT_EQ(w.addSeries(s[2]), 2);
	EXPECT_EQ(s[2]->id(), 2);
	EXPECT_EQ(s[1]->parent(), &w);
	EXPECT_EQ(w.x1SeriesIds(), (QList<int>{0, 1, 2}));
	EXPECT_EQ(w.y1SeriesIds(), (QList<int>{0, 1, 2}));

	// taking hands the series over and leaves it unconnected
	QPLTAbstractChartSeries * taken = w.takeSeries(1);
	ASSERT_EQ(taken, s[1].data());
	EXPECT_EQ(taken->parent(), nullptr);
	EXPECT_EQ(w.series(1), nullptr);
	EXPECT_EQ(w.x1SeriesIds(), (QList<int>{0, 2}));
	taken->setXAxis(1);
	EXPECT_TRUE(w.x2SeriesIds().isEmpty());
	delete taken;
	EXPECT_EQ(w.takeSeries(1), nullptr);

	// removing deletes; unknown ids do nothing
	w.removeSeries(0);
	EXPECT_TRUE(s[0].isNull());
	w.removeSeries(42);
	EXPECT_EQ(w.y1SeriesIds(), QList<int>{2});

	// a colliding id becomes one above the largest, at least 1
	QPLTDefaultChartSeries * colliding = new QPLTDefaultChartSeries(nullptr);
	colliding->setId(2);
	EXPECT_EQ(w.addSeries(colliding), 3);
	w.clear();
	EXPECT_TRUE(s[2].isNull());
	EXPECT_TRUE(w.x1SeriesIds().isEmpty() && w.y1SeriesIds().isEmpty());
	QPLTDefaultChartSeries * n1 = new QPLTDefaultChartSeries(nullptr);
	n1->setId(-5);
	EXPECT_EQ(w.addSeries(n1), -5);		// an empty chart keeps any id
	QPLTDefaultChartSeries * n2 = new QPLTDefaultChartSeries(nullptr);
	n2->setId(-5);
	EXPECT_EQ(w.addSeries(n2), 1);
}


TEST_F(ChartWidgetTest, AxisChangeOfASeriesMovesItsId) {
	QPLTChartWidget & w = *m_chart;
	QPLTDefaultChartSeries * s = addLine(0, 0, 1, 1);
	const int id = s->id();
	s->setXAxis(1);
	EXPECT_TRUE(w.x1SeriesIds().isEmpty());
	EXPECT_EQ(w.x2SeriesIds(), QList<int>{id});
	s->setYAxis(3);
	EXPECT_EQ(w.y2SeriesIds(), QList<int>{id});
	s->setYAxis(0);
	EXPECT_EQ(w.y1SeriesIds(), QList<int>{id});
	EXPECT_TRUE(w.y2SeriesIds().isEmpty());

	// called other than by a series
	test::QtMessageCapture capture;
	w.seriesAxisChanged();
	QMetaObject::invokeMethod(&w, "seriesAxisChanged");
	EXPECT_EQ(capture.debugLines(), QStringList(2, "Invalid sender in slot 'QPLTChartWidget::seriesAxisChanged'"));
	EXPECT_EQ(w.x2SeriesIds(), QList<int>{id});
}


TEST_F(ChartWidgetTest, LeftDragZoomsIntoTheRectangle) {
	QPLTChartWidget & w = *m_chart;
	addLine(0, 0, 10, 100);
	const double xMin = w.x1Axis()->minVal(), xSpan = w.x1Axis()->maxVal() - xMin;
	const double yMin = w.y1Axis()->minVal(), ySpan = w.y1Axis()->maxVal() - yMin;
	const double left = w.plotLeft(), right = w.plotRight(), top = w.plotTop(), bottom = w.plotBottom();

	const QPointF from = plotPoint(0.2, 0.25);
	const QPointF to = plotPoint(0.6, 0.75);
	drag(Qt::LeftButton, from, to);
	// fractions of the plot width from the left and of the height from the bottom
	const double f1 = (from.x() - left) / (right - left), f2 = (to.x() - left) / (right - left);
	const double g1 = (bottom - from.y()) / (bottom - top), g2 = (bottom - to.y()) / (bottom - top);
	EXPECT_FALSE(w.x1Axis()->automaticScaling());
	EXPECT_FALSE(w.y1Axis()->automaticScaling());
	EXPECT_NEAR(w.x1Axis()->minVal(), xMin + f1 * xSpan, 1e-9);
	EXPECT_NEAR(w.x1Axis()->maxVal(), xMin + f2 * xSpan, 1e-9);
	EXPECT_NEAR(w.y1Axis()->minVal(), yMin + g2 * ySpan, 1e-9);
	EXPECT_NEAR(w.y1Axis()->maxVal(), yMin + g1 * ySpan, 1e-9);
	// the hidden secondary axes are not zoomed
	EXPECT_TRUE(w.x2Axis()->automaticScaling());
	EXPECT_TRUE(w.y2Axis()->automaticScaling());

	// a drag that ends outside the plot is clamped to its lower right corner (whole pixels)
	{
		const double l = w.plotLeft(), r = w.plotRight(), t = w.plotTop(), b = w.plotBottom();
		const double xm = w.x1Axis()->minVal(), xs = w.x1Axis()->maxVal() - xm;
		const double ym = w.y1Axis()->minVal(), ys = w.y1Axis()->maxVal() - ym;
		drag(Qt::LeftButton, plotPoint(0.5, 0.5), QPointF(r + 40, b + 40));
		EXPECT_NEAR(w.x1Axis()->maxVal(), xm + (int(r) - l) / (r - l) * xs, 1e-9);
		EXPECT_NEAR(w.y1Axis()->minVal(), ym + (b - int(b)) / (b - t) * ys, 1e-9);
	}

	// a press outside the plot area starts no zoom
	const double y1Max = w.y1Axis()->maxVal();
	drag(Qt::LeftButton, QPointF(5, 5), plotPoint(0.5, 0.5));
	EXPECT_EQ(w.y1Axis()->maxVal(), y1Max);

	// a drag to the left or upwards resets all four axes
	w.x2Axis()->setAutomaticScaling(false);
	drag(Qt::LeftButton, plotPoint(0.5, 0.5), plotPoint(0.4, 0.6));
	for (QPLTChartAxis * a : {w.x1Axis(), w.x2Axis(), w.y1Axis(), w.y2Axis()})
		EXPECT_TRUE(a->automaticScaling());
}


TEST_F(ChartWidgetTest, ZoomOptionsDecideWhichAxesChange) {
	QPLTChartWidget & w = *m_chart;
	addLine(0, 0, 10, 100);
	auto allManual = [&] {
		for (QPLTChartAxis * a : {w.x1Axis(), w.x2Axis(), w.y1Axis(), w.y2Axis()})
			a->setAutomaticScaling(false);
	};

	// towards the upper right: a reset, of the X axes only with the horizontal option
	w.setZoomOption(QPLTChartWidget::HorizontalZoom);
	allManual();
	drag(Qt::LeftButton, plotPoint(0.3, 0.6), plotPoint(0.7, 0.2));
	EXPECT_TRUE(w.x1Axis()->automaticScaling() && w.x2Axis()->automaticScaling());
	EXPECT_FALSE(w.y1Axis()->automaticScaling() || w.y2Axis()->automaticScaling());

	w.setZoomOption(QPLTChartWidget::VerticalZoom);
	allManual();
	drag(Qt::LeftButton, plotPoint(0.7, 0.2), plotPoint(0.3, 0.6));
	EXPECT_FALSE(w.x1Axis()->automaticScaling() || w.x2Axis()->automaticScaling());
	EXPECT_TRUE(w.y1Axis()->automaticScaling() && w.y2Axis()->automaticScaling());

	// a horizontal extent of at most 0.001 of the plot width zooms nothing
	w.setZoomOption(QPLTChartWidget::HorizontalZoom);
	w.x1Axis()->setAutomaticScaling(true);
	const double xMax = w.x1Axis()->maxVal();
	drag(Qt::LeftButton, plotPoint(0.5, 0.5), plotPoint(0.5, 0.7));
	EXPECT_TRUE(w.x1Axis()->automaticScaling());
	EXPECT_EQ(w.x1Axis()->maxVal(), xMax);

	// no zoom at all
	w.setZoomOption(QPLTChartWidget::NoZoom);
	allManual();
	drag(Qt::LeftButton, plotPoint(0.6, 0.6), plotPoint(0.2, 0.2));
	EXPECT_FALSE(w.x1Axis()->automaticScaling() || w.y1Axis()->automaticScaling());
}


TEST_F(ChartWidgetTest, MiddleDragPans) {
	QPLTChartWidget & w = *m_chart;
	w.setZoomOption(QPLTChartWidget::NoZoom);	// panning does not depend on the option
	addLine(0, 0, 10, 100);
	const double xMin = w.x1Axis()->minVal(), xMax = w.x1Axis()->maxVal();
	const double yMin = w.y1Axis()->minVal(), yMax = w.y1Axis()->maxVal();
	const int width = int(w.plotRight()) - int(w.plotLeft());
	const int height = int(w.plotBottom()) - int(w.plotTop());

	// right by 20 and down by 10 pixels, also outside the plot area
	mouse(QEvent::MouseButtonPress, Qt::MiddleButton, QPointF(3, 3));
	mouse(QEvent::MouseMove, Qt::MiddleButton, QPointF(23, 13));
	mouse(QEvent::MouseButtonRelease, Qt::MiddleButton, QPointF(23, 13));
	for (QPLTChartAxis * a : {w.x1Axis(), w.x2Axis(), w.y1Axis(), w.y2Axis()})
		EXPECT_FALSE(a->automaticScaling());
	// the content follows the mouse: the x range moves down, the y range up
	const double sx = (xMax - xMin) / width * 20;
	const double sy = (yMax - yMin) / height * 10;
	EXPECT_NEAR(w.x1Axis()->minVal(), xMin - sx, 1e-9);
	EXPECT_NEAR(w.x1Axis()->maxVal(), xMax - sx, 1e-9);
	EXPECT_NEAR(w.y1Axis()->minVal(), yMin + sy, 1e-9);
	EXPECT_NEAR(w.y1Axis()->maxVal(), yMax + sy, 1e-9);

	// after the release a move pans no more
	mouse(QEvent::MouseMove, Qt::NoButton, QPointF(100, 100));
	EXPECT_NEAR(w.x1Axis()->minVal(), xMin - sx, 1e-9);
}


TEST_F(ChartWidgetTest, ExportedImage) {
	QPLTChartWidget & w = *m_chart;
	addLine(0, 0, 1, 1, Qt::red);
	const QImage image = w.chartImage();
	EXPECT_EQ(image.size(), w.size());
	EXPECT_EQ(image.format(), QImage::Format_RGB32);

	// nothing is drawn above the picture (the secondary titles are hidden) and right of it
	const int pictureRight = int(w.pictureLeft()) + w.chartPixmap().width();
	EXPECT_EQ(countPixels(image, QRect(0, 0, 400, int(w.pictureTop())), [](QRgb c) { return !isWhite(c); }), 0);
	EXPECT_EQ(countPixels(image, QRect(pictureRight, 0, 400 - pictureRight, 300), [](QRgb c) { return !isWhite(c); }), 0);
	// the plot frame and the red series are there, the series only inside the plot area
	const int midY = int((w.plotTop() + w.plotBottom()) / 2);
	EXPECT_GT(countPixels(image, QRect(int(w.plotLeft()) - 1, midY, 3, 1), [](QRgb c) { return !isWhite(c); }), 0);
	auto red = [](QRgb c) { return qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80; };
	EXPECT_GT(countPixels(image, QRect(0, 0, 400, 300), red), 50);

	// the screen shows the same content inside the style's frame
	const QImage screen = w.grab().toImage();
	EXPECT_EQ(screen.size(), w.size());
	EXPECT_GT(countPixels(screen, QRect(0, 0, 400, 300), red), 50);

	// zoomed into the lower left quarter: the line leaves the plot area and is clipped
	w.x1Axis()->zoom(0, 0.5);
	w.y1Axis()->zoom(0, 0.5);
	const QImage zoomed = w.chartImage();
	const QRect plot(int(w.plotLeft()), int(w.plotTop()), int(w.plotRight() - w.plotLeft()) + 1,
					 int(w.plotBottom() - w.plotTop()) + 1);
	const int inside = countPixels(zoomed, plot, red);
	EXPECT_GT(inside, 50);
	EXPECT_EQ(countPixels(zoomed, QRect(0, 0, 400, 300), red), inside);
}


// The outer x tick labels stand half outside the plot area; the picture takes them in whole,
// so that "1000.00" at the right end does not read "100" and the first label is not cut either.
TEST_F(ChartWidgetTest, OuterTickLabelsAreWhole) {
	QPLTChartWidget & w = *m_chart;
	w.x1Axis()->setNumberFormat('f');
	w.x1Axis()->setPrecision(2);
	const QFontMetricsF fm = tickMetrics();
	for (const double first : {0.0, 1e12}) {
		SCOPED_TRACE(first);
		w.clear();
		addLine(first, 0, first + 1000, 1, Qt::red);
		ASSERT_EQ(w.x1Axis()->minVal(), first);
		ASSERT_EQ(w.x1Axis()->maxVal(), first + 1000);
		const QImage image = w.chartImage();
		const QRect labels(0, int(w.plotBottom()) + 2, 400, int(w.pictureBottom() - w.plotBottom()));
		auto ink = [](QRgb c) { return !isWhite(c); };
		// the ink of the last label reaches half its text width right of the plot's right edge
		const double lastHalf = 0.5 * fm.boundingRect(QString::number(first + 1000, 'f', 2)).width();
		const int right = int(w.plotRight()) + 6;
		EXPECT_GT(countPixels(image, QRect(right, labels.top(), int(w.plotRight() + lastHalf) - 1 - right, labels.height()),
							  ink), 0);
		// the first label reaches as far left of the plot's left edge, also beyond the reserved width
		const double firstHalf = 0.5 * fm.boundingRect(QString::number(first, 'f', 2)).width();
		if (first > 0) {
			ASSERT_LT(w.plotLeft() - firstHalf + 2, w.pictureLeft());
			const int left = int(w.plotLeft() - firstHalf) + 2;
			EXPECT_GT(countPixels(image, QRect(left, labels.top(), int(w.pictureLeft()) - left, labels.height()), ink), 0);
		}
		// the picture stays inside the widget's frame
		EXPECT_GT(int(w.pictureLeft()), 0);
		EXPECT_EQ(countPixels(image, QRect(399, 0, 1, 300), ink), 0);
	}
}


TEST_F(ChartWidgetTest, SavingTheImage) {
	QTemporaryDir dir(QDir::tempPath() + "/hygrion_chart_XXXXXX");
	ASSERT_TRUE(dir.isValid());
	addLine(0, 0, 1, 1);

	const QString png = dir.filePath("chart.png");
	ASSERT_TRUE(m_chart->saveChartImage(png));
	QImage back(png);
	EXPECT_EQ(back.size(), m_chart->size());
	EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), m_chart->chartImage());

	// failures are reported and leave an existing file whole
	const QString unknown = dir.filePath("chart.xyz");
	{
		QFile f(unknown);
		ASSERT_TRUE(f.open(QIODevice::WriteOnly));
		f.write("keep");
	}
	EXPECT_FALSE(m_chart->saveChartImage(unknown));
	QFile f(unknown);
	ASSERT_TRUE(f.open(QIODevice::ReadOnly));
	EXPECT_EQ(f.readAll(), QByteArray("keep"));
	EXPECT_FALSE(m_chart->saveChartImage(dir.filePath("no_suffix")));
	EXPECT_FALSE(m_chart->saveChartImage(dir.filePath("missing/chart.png")));
	EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot),
			  (QStringList{"chart.png", "chart.xyz"}));
}


TEST_F(ChartWidgetTest, ContextMenuOffersTheExportOnly) {
	QStringList texts;
	QList<bool> enabled;
	QTimer::singleShot(0, [&] {
		QMenu * menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
		if (menu == nullptr)
			return;
		for (QAction * a : menu->actions()) {
			texts << a->text();
			enabled << a->isEnabled();
		}
		menu->close();
	});
	QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(50, 50), m_chart->mapToGlobal(QPoint(50, 50)));
	{
		test::QtMessageCapture capture;	// the offscreen platform warns that it cannot raise the menu
		QApplication::sendEvent(m_chart.get(), &event);
	}
	EXPECT_EQ(texts, (QStringList{"Edit &chart...", "Edit &series...", "Export chart to image file..."}));
	EXPECT_EQ(enabled, (QList<bool>{false, false, true}));
}


TEST_F(ChartWidgetTest, NotDrawableChartsDrawNothing) {
	QPLTChartWidget & w = *m_chart;
	addLine(0, 0, 1, 1);
	// margins larger than the widget leave no plot area
	w.setMarginBottom(290);
	EXPECT_TRUE(w.chartPixmap().isNull());
	EXPECT_EQ(w.chartImage().size(), w.size());
	w.setMarginBottom(50);
	EXPECT_FALSE(w.chartPixmap().isNull());

	// a hidden secondary axis of manual empty range: no ticks, and its series is not drawn
	QPLTDefaultChartSeries * s = addLine(0, 0, 1, 1, Qt::red);
	s->setYAxis(1);
	w.y2Axis()->setAutomaticScaling(false);
	w.y2Axis()->setMinMaxValues(5, 5);
	RecordingPaintDevice device(400, 300);
	QPainter painter(&device);
	w.drawAxis(&painter, QSizeF(300, 200), w.y2Axis(), QPLTChartWidget::RightAxis);
	painter.end();
	EXPECT_TRUE(device.allOps().isEmpty());
	auto red = [](QRgb c) { return qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80; };
	EXPECT_EQ(countPixels(w.chartImage(), QRect(0, 0, 400, 300), red), 0);
}


// Tick marks, labels and grid lines in plot coordinates, recorded from the painter.
TEST_F(ChartWidgetTest, AxesAndGridInPlotCoordinates) {
	QPLTChartWidget & w = *m_chart;
	const QSizeF plot(100, 50);
	QPLTChartAxis * x = w.x1Axis();
	QPLTChartAxis * y = w.y1Axis();
	x->setAutomaticScaling(false);
	x->setAutomaticTickMarkDistance(false);
	x->setTickMarkDistance(0.2);
	y->setAutomaticScaling(false);
	y->setAutomaticTickMarkDistance(false);
	y->setTickMarkDistance(0.25);
	x->setMinMaxValues(-0.0099, 1);	// the tick at 0 lies 0.98 pixels from the frame
	y->setMinMaxValues(0, 1);
	w.updateChart();
	ASSERT_EQ(x->tickCount(), 5);
	ASSERT_EQ(y->tickCount(), 4);

	// grid: x ticks at 0.98 and 100 pixels and y ticks on the frame are left out
	RecordingPaintDevice device(400, 300);
	QPainter painter(&device);
	w.drawGrid(&painter, plot);
	painter.end();
	QList<PaintOp> lines = device.ops(PaintOp::Line);
	ASSERT_EQ(lines.size(), 4 + 3);
	for (int k = 0; k < 4; ++k) {
		const double px = (0.2 * (k + 1) + 0.0099) * 100 / 1.0099;
		EXPECT_NEAR(lines[k].line.x1(), px, 1e-9);
		EXPECT_EQ(lines[k].line.y1(), 0);
		EXPECT_EQ(lines[k].line.y2(), 50);
		EXPECT_EQ(lines[k].style, Qt::DotLine);
	}
	// y ticks 0.25, 0.5, 0.75 at 37.5, 25 and 12.5 pixels from the top
	EXPECT_EQ(lines[4].line, QLineF(0, 37.5, 100, 37.5));
	EXPECT_EQ(lines[6].line, QLineF(0, 12.5, 100, 12.5));

	// axes: one 5-pixel mark per tick; labels on the hidden secondary axes are not drawn
	struct Case { QPLTChartAxis * axis; QPLTChartWidget::AxisLocation location; int texts; QLineF firstMark; };
	const std::vector<Case> cases = {
		{w.x1Axis(), QPLTChartWidget::BottomAxis, 6, QLineF(0.0099 * 100 / 1.0099, 45, 0.0099 * 100 / 1.0099, 50)},
		{w.x2Axis(), QPLTChartWidget::TopAxis, 0, QLineF()},
		{w.y1Axis(), QPLTChartWidget::LeftAxis, 5, QLineF(0, 50, 5, 50)},
		{w.y2Axis(), QPLTChartWidget::RightAxis, 0, QLineF()},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(static_cast<int>(c.location));
		device.clear();
		QPainter p(&device);
		w.drawAxis(&p, plot, c.axis, c.location);
		p.end();
		const QList<PaintOp> marks = device.ops(PaintOp::Line);
		EXPECT_EQ(marks.size(), c.axis->tickCount() + 1);
		EXPECT_EQ(device.ops(PaintOp::Text).size() > 0, c.texts > 0);
		if (!c.firstMark.isNull()) {
			EXPECT_NEAR(marks[0].line.x1(), c.firstMark.x1(), 1e-9);
			EXPECT_NEAR(marks[0].line.y1(), c.firstMark.y1(), 1e-9);
			EXPECT_NEAR(marks[0].line.x2(), c.firstMark.x2(), 1e-9);
			EXPECT_NEAR(marks[0].line.y2(), c.firstMark.y2(), 1e-9);
		}
	}
	// the labels of the left axis end half a text height left of the plot, centred on their tick
	device.clear();
	QPainter p(&device);
	w.drawAxis(&p, plot, y, QPLTChartWidget::LeftAxis);
	p.end();
	const QList<PaintOp> texts = device.ops(PaintOp::Text);
	QStringList labels;
	for (const PaintOp & t : texts) {
		labels << t.text;
		EXPECT_LT(t.pos.x(), -w.tickLabelSpacing());
	}
	EXPECT_EQ(labels, (QStringList{"0", "0.25", "0.5", "0.75", "1"}));
}


TEST_F(ChartWidgetTest, HiddenWidgetKeepsItsPicture) {
	QPLTChartWidget & w = *m_chart;
	const QPixmap before = w.chartPixmap();
	w.hide();
	addLine(0, 0, 10, 20);
	w.updateChart();
	// the geometry and the y axes follow, the picture waits until the widget is shown
	EXPECT_GE(w.y1Axis()->maxVal(), 20);
	EXPECT_EQ(w.chartPixmap().cacheKey(), before.cacheKey());
	w.show();
	EXPECT_NE(w.chartPixmap().cacheKey(), before.cacheKey());
	EXPECT_GE(w.x1Axis()->maxVal(), 10);
}
