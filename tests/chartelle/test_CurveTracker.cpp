#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QLocale>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTest>

#include <qwt_dyngrid_layout.h>
#include <qwt_graphic.h>
#include <qwt_plot.h>
#include <qwt_plot_canvas.h>

#include <gtest/gtest.h>

#include <Chl_AbstractCartesianChartModel.h>
#include <Chl_Chart.h>
#include <Chl_CurveTracker.h>
#include <Chl_PlotCurve.h>
#include <Chl_PlotZoomer.h>

#include "ChartModelSupport.h"

/*	The rows of the curve tracker's box: which curves get one, in what order, and their text. */

namespace {

/*! A shown plot with the axes x 0 .. 10 and y 0 .. 10, a tracker on its canvas and curves
	drawn from arrays the fixture keeps.
*/
class TrackerPlot {
public:
	TrackerPlot() {
		m_plot.resize(500, 400);
		m_plot.setAxisScale(QwtAxis::XBottom, 0, 10);
		m_plot.setAxisScale(QwtAxis::YLeft, 0, 10);
		m_plot.show();
		m_exposed = QTest::qWaitForWindowExposed(&m_plot);
		m_plot.replot();
		m_tracker = new CHL::CurveTracker(m_plot.canvas(), nullptr);
	}

	/*! The plot resized to w x h and drawn anew. */
	void resize(int w, int h) {
		m_plot.resize(w, h);
		QApplication::processEvents();
		m_plot.replot();
	}

	/*! A curve through the points (x[i], y[i]). */
	CHL::PlotCurve * addCurve(const QString & title, std::vector<double> x, std::vector<double> y) {
		m_x.push_back(std::make_unique<std::vector<double>>(std::move(x)));
		m_y.push_back(std::make_unique<std::vector<double>>(std::move(y)));
		CHL::PlotCurve * c = new CHL::PlotCurve(title);
		c->setRawSamples(m_x.back()->data(), m_y.back()->data(), static_cast<int>(m_y.back()->size()));
		c->attach(&m_plot);
		return c;
	}

	/*! A curve of constant value 'v' over the whole x range. */
	CHL::PlotCurve * addFlat(const QString & title, double v) {
		return addCurve(title, {0, 10}, {v, v});
	}

	/*! Moves the mouse over the canvas to the plot point (x, y). */
	void moveTo(double x, double y) {
		const QPointF pos(m_plot.transform(QwtAxis::XBottom, x), m_plot.transform(QwtAxis::YLeft, y));
		QMouseEvent move(QEvent::MouseMove, pos, m_plot.canvas()->mapToGlobal(pos), Qt::NoButton,
						 Qt::NoButton, Qt::NoModifier);
		QApplication::sendEvent(m_plot.canvas(), &move);
	}

	/*! The rows of the box at the current position, from top to bottom: texts, and the
		texts of the bold rows.
	*/
	void rows(std::vector<std::string> & texts, std::vector<std::string> & bold) {
		texts.clear();
		bold.clear();
		m_tracker->boxRect();
		const QwtDynGridLayout * layout = m_tracker->rowLayout();
		for (int i = 0; i < layout->count(); ++i) {
			const auto * row = dynamic_cast<const CHL::PlotTracker::LayoutItem *>(layout->itemAt(i));
			if (row == nullptr)
				continue;
			const QwtText text = row->text();
			texts.push_back(text.text().toStdString());
			if (text.testPaintAttribute(QwtText::PaintUsingTextFont) && text.font().bold())
				bold.push_back(text.text().toStdString());
		}
	}
	std::vector<std::string> rowTexts() {
		std::vector<std::string> texts, bold;
		rows(texts, bold);
		return texts;
	}

	QwtPlot								m_plot;
	CHL::CurveTracker *					m_tracker = nullptr;
	bool								m_exposed = false;
	std::vector<std::unique_ptr<std::vector<double>>>	m_x;
	std::vector<std::unique_ptr<std::vector<double>>>	m_y;
};

/*! Sets the default locale for its lifetime. */
class DefaultLocale {
public:
	explicit DefaultLocale(const QLocale & locale) { QLocale::setDefault(locale); }
	~DefaultLocale() { QLocale::setDefault(m_saved); }
private:
	QLocale	m_saved;
};

/*! A shown chart of one curve "T" (x in h, y in C on a left axis fixed to 0 .. 10) with the
	curve tracker's box on.
*/
class TrackedChart {
public:
	TrackedChart() {
		typedef CHL::AbstractChartModel ACM;
		typedef CHL::AbstractCartesianChartModel CCM;
		m_model.addDataSet(test::unitVector({0, 10}, "h"), test::unitVector({4, 4}, "C"), "T");
		m_model.setAxisData(false, ACM::AxisYLeft, CCM::AxisAutoScale);
		m_model.setAxisData(0.0, ACM::AxisYLeft, CCM::AxisMinimum);
		m_model.setAxisData(10.0, ACM::AxisYLeft, CCM::AxisMaximum);
		m_model.setData(true, ACM::CurveTrackerVisible);
		m_chart.setModel(&m_model);
		m_chart.resize(500, 400);
		m_chart.show();
		m_exposed = QTest::qWaitForWindowExposed(&m_chart);
		m_chart.replot();
	}

	/*! Declared before the chart, which is destroyed first. */
	test::ContentModel	m_model;
	CHL::Chart			m_chart;
	bool				m_exposed = false;
};

} // namespace


TEST(CurveTracker, RowTexts) {
	struct Case {
		int				precision;
		char			format;
		QLocale			locale;
		double			value;
		const char *	expected;
	};
	const Case cases[] = {
		// field width precision + 4, right-aligned
		{2, 'f', QLocale::c(), 3.14159, "  3.14: T"},
		{0, 'f', QLocale::c(), -2.4, "  -2: T"},
		{1, 'g', QLocale::c(), 3.14159, "    3: T"},
		// wider than the field
		{3, 'e', QLocale::c(), 3.14159, "3.142e+00: T"},
		// the locale's digits
		{2, 'f', QLocale(QLocale::German, QLocale::Germany), 3.14159, "  3,14: T"},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.expected);
		DefaultLocale locale(c.locale);
		TrackerPlot p;
		ASSERT_TRUE(p.m_exposed);
		p.m_plot.setAxisScale(QwtAxis::YLeft, -5, 5);
		p.m_plot.replot();
		p.m_tracker->setNumberPrecision(c.precision);
		p.m_tracker->setNumberFormat(c.format);
		p.m_tracker->setVisible(true);
		p.addFlat("T", c.value);
		p.moveTo(5, 0);
		EXPECT_EQ(p.rowTexts(), std::vector<std::string>{c.expected});
	}
}


TEST(CurveTracker, EqualValuesKeepTheItemOrderUpwards) {
	DefaultLocale locale(QLocale::c());
	TrackerPlot p;
	ASSERT_TRUE(p.m_exposed);
	p.m_tracker->setVisible(true);
	p.addFlat("low", 2);
	p.addFlat("first", 5);
	p.addFlat("second", 5);
	p.addFlat("high", 8);

	// the mouse on the two equal curves: the earlier one comes lower and is bold
	std::vector<std::string> texts, bold;
	p.moveTo(5, 5);
	p.rows(texts, bold);
	EXPECT_EQ(texts, (std::vector<std::string>{"  8.00: high", "  5.00: second", "  5.00: first", "  2.00: low"}));
	EXPECT_EQ(bold, std::vector<std::string>{"  5.00: first"});

	// nearest to the mouse: the low curve
	p.moveTo(5, 2.5);
	p.rows(texts, bold);
	EXPECT_EQ(bold, std::vector<std::string>{"  2.00: low"});
	EXPECT_EQ(texts.size(), 4u);
}


TEST(CurveTracker, CurvesWithoutARow) {
	DefaultLocale locale(QLocale::c());
	TrackerPlot p;
	ASSERT_TRUE(p.m_exposed);
	p.m_tracker->setVisible(true);
	p.addFlat("shown", 4);
	// above the visible maximum 10 at the mouse, inside the chart elsewhere
	p.addCurve("above", {0, 1, 3, 10}, {8, 8, 8, 40});
	p.addCurve("one sample", {5}, {3});
	// all samples at the mouse's x: a value there, but no x range
	p.addCurve("vertical", {5, 5}, {1, 3});
	// ends before the mouse
	p.addCurve("short", {0, 3}, {1, 1});
	p.moveTo(5, 5);
	EXPECT_EQ(p.rowTexts(), std::vector<std::string>{"  4.00: shown"});
	// the visible range counts, not the curve's range: at x 2 the rising curve is at 8 and shown
	p.moveTo(2, 5);
	EXPECT_EQ(p.rowTexts(), (std::vector<std::string>{"  8.00: above", "  4.00: shown", "  1.00: short"}));
}


TEST(CurveTracker, AtMostTwentyRows) {
	DefaultLocale locale(QLocale::c());
	TrackerPlot p;
	ASSERT_TRUE(p.m_exposed);
	// a canvas with room for more than twenty rows
	p.resize(500, 1000);
	p.m_tracker->setVisible(true);
	for (int i = 0; i < 21; ++i)
		p.addFlat(QString("c%1").arg(i), 0.25 + i * 0.25);
	// the mouse at the bottom: the farthest curve (the highest) is left out
	p.moveTo(5, 0);
	const std::vector<std::string> texts = p.rowTexts();
	ASSERT_EQ(texts.size(), 20u);
	EXPECT_EQ(texts.front(), "  5.00: c19");
	EXPECT_EQ(texts.back(), "  0.25: c0");
	// the box grows with its rows and stays inside the canvas
	const QRect box = p.m_tracker->boxRect();
	EXPECT_TRUE(p.m_plot.canvas()->contentsRect().contains(box)) << box.x() << " " << box.y() << " "
		<< box.width() << " " << box.height();
}


// A canvas too low for the rows: as many rows as fit, those nearest to the mouse; the box is
// not cut off at the edge of the window.
TEST(CurveTracker, RowsThatDoNotFitTheCanvasAreLeftOut) {
	DefaultLocale locale(QLocale::c());
	TrackerPlot p;
	ASSERT_TRUE(p.m_exposed);
	p.resize(500, 200);
	p.m_tracker->setVisible(true);
	for (int i = 0; i < 21; ++i)
		p.addFlat(QString("c%1").arg(i), 0.25 + i * 0.25);
	for (double y : { 0.0, 9.9 }) {
		p.moveTo(5, y);
		const std::vector<std::string> texts = p.rowTexts();
		ASSERT_GE(texts.size(), 2u);
		EXPECT_LT(texts.size(), 20u);
		const QRect box = p.m_tracker->boxRect();
		EXPECT_TRUE(p.m_plot.canvas()->contentsRect().contains(box)) << box.x() << " " << box.y() << " "
			<< box.width() << " " << box.height();
		// at the bottom the lowest curves, at the top the highest
		if (y == 0) {
			EXPECT_EQ(texts.back(), "  0.25: c0");
		}
		else {
			EXPECT_EQ(texts.front(), "  5.25: c20");
		}
	}
}


// A box wider than the canvas (a narrow chart, a long name of what lies under the mouse): at
// either edge it stays inside the canvas. Its title keeps every word, broken into lines at its
// blanks; a row too wide, and a word too wide for a line, are cut with "…". A box that fits is
// left as it is.
TEST(CurveTracker, ABoxWiderThanTheCanvasKeepsInside) {
	DefaultLocale locale(QLocale::c());
	TrackerPlot p;
	ASSERT_TRUE(p.m_exposed);
	p.resize(320, 300);
	p.m_tracker->setVisible(true);
	const QString name = "HAMSTAD BM5 capillary-active interior insulation (calcium silicate)";
	QString title = "Element 49 at x = 0.39572 m\n" + name;
	p.m_tracker->m_titleText = [&title](double) { return title; };
	p.addFlat("Relative humidity over all times, the smallest value at every element of the wall", 4);
	const QRect canvas = p.m_plot.canvas()->contentsRect();
	const auto words = [](const QString & text) { return text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts); };
	for (double x : { 9.8, 5.0, 0.2 }) {
		SCOPED_TRACE(x);
		p.moveTo(x, 5);
		const QRect box = p.m_tracker->boxRect();
		ASSERT_FALSE(box.isEmpty());
		EXPECT_TRUE(canvas.contains(box)) << box.x() << " " << box.y() << " " << box.width() << " " << box.height()
										  << " in " << canvas.width() << " x " << canvas.height();
		const std::vector<std::string> rows = p.rowTexts();
		ASSERT_EQ(rows.size(), 1u);
		EXPECT_EQ(rows[0].rfind("  4.00: Relative humidity", 0), 0u) << rows[0];
		EXPECT_EQ(QString::fromStdString(rows[0]).right(1), QString(QChar(0x2026))) << rows[0];
	}
	// the title shown: every word of the name, on more lines than given
	const QwtText shown = p.m_tracker->shownTitle();
	EXPECT_EQ(words(shown.text()), words(title));
	EXPECT_GT(shown.text().count('\n'), 1);

	// a word wider than a line of its own
	title = "Element 1\nHAMSTAD_BM5_capillary-active_interior_insulation_(calcium_silicate)_of_the_test";
	p.moveTo(9.8, 5);
	const QRect box = p.m_tracker->boxRect();
	EXPECT_TRUE(canvas.contains(box));
	EXPECT_TRUE(p.m_tracker->shownTitle().text().endsWith(QChar(0x2026))) << p.m_tracker->shownTitle().text().toStdString();

	// a wide canvas: nothing broken or cut
	p.resize(1600, 300);
	title = "Element 49 at x = 0.39572 m\n" + name;
	p.moveTo(9.8, 5);
	EXPECT_TRUE(p.m_plot.canvas()->contentsRect().contains(p.m_tracker->boxRect()));
	EXPECT_EQ(p.m_tracker->shownTitle().text(), title);
	EXPECT_EQ(p.rowTexts(), std::vector<std::string>{ "  4.00: Relative humidity over all times, the smallest value at "
													  "every element of the wall" });
}


TEST(CurveTracker, LineAndBoxVisibility) {
	TrackerPlot p;
	ASSERT_TRUE(p.m_exposed);
	p.addFlat("T", 4);
	p.moveTo(9.5, 9.5);
	// after construction the line follows the mouse, the box is not painted
	const QRect line = p.m_tracker->lineRect();
	EXPECT_FALSE(line.isEmpty());
	EXPECT_EQ(line.height(), p.m_plot.canvas()->contentsRect().height());
	EXPECT_TRUE(p.m_tracker->boxRect().isEmpty());

	p.m_tracker->setVisible(true);
	const QRect box = p.m_tracker->boxRect();
	EXPECT_FALSE(box.isEmpty());
	// near the top right corner the box is moved inside the canvas
	EXPECT_TRUE(p.m_plot.canvas()->contentsRect().contains(box));
	EXPECT_FALSE(p.m_tracker->title().text().isEmpty());

	p.m_tracker->setVisible(false);
	EXPECT_TRUE(p.m_tracker->lineRect().isEmpty());
	EXPECT_TRUE(p.m_tracker->boxRect().isEmpty());

	// leaving the canvas removes both
	p.m_tracker->setVisible(true);
	QEvent leave(QEvent::Leave);
	QApplication::sendEvent(p.m_plot.canvas(), &leave);
	EXPECT_TRUE(p.m_tracker->lineRect().isEmpty());
	EXPECT_TRUE(p.m_tracker->boxRect().isEmpty());
}



TEST(CurveTracker, RowsFollowTheChartsDataUnderAStillMouse) {
	DefaultLocale locale(QLocale::c());
	TrackedChart tracked;
	ASSERT_TRUE(tracked.m_exposed);
	test::ContentModel & model = tracked.m_model;
	CHL::Chart & chart = tracked.m_chart;

	const QPointF pos(chart.transform(QwtAxis::XBottom, 5), chart.transform(QwtAxis::YLeft, 5));
	QMouseEvent move(QEvent::MouseMove, pos, chart.canvas()->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
					 Qt::NoModifier);
	QApplication::sendEvent(chart.canvas(), &move);
	auto firstRow = [&chart]() {
		chart.curveTracker()->boxRect();
		const QwtDynGridLayout * layout = chart.curveTracker()->rowLayout();
		if (layout->count() == 0)
			return std::string();
		return dynamic_cast<const CHL::PlotTracker::LayoutItem *>(layout->itemAt(0))->text().text().toStdString();
	};
	EXPECT_EQ(firstRow(), "  4.00: T");
	const double y[] = {6, 6};
	model.setYValues(0, y);
	EXPECT_EQ(firstRow(), "  6.00: T");
}


// The title of the box names the units the axes are drawn in now, as the chart's client shows
// them when it gives its texts; the zoomer's text (shown while the box is not) likewise.
TEST(CurveTracker, TitleNamesTheUnitsOfTheAxesAsDrawn) {
	DefaultLocale locale(QLocale::c());
	typedef CHL::AbstractChartModel ACM;
	typedef CHL::AbstractCartesianChartModel CCM;
	TrackedChart tracked;
	ASSERT_TRUE(tracked.m_exposed);
	test::ContentModel & model = tracked.m_model;
	CHL::Chart & chart = tracked.m_chart;
	// the text with the mouse in the middle of the canvas, its numbers written '#'
	auto title = [&chart](bool tracker) {
		const QPointF pos = chart.canvas()->contentsRect().center();
		QMouseEvent move(QEvent::MouseMove, pos, chart.canvas()->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
						 Qt::NoModifier);
		QApplication::sendEvent(chart.canvas(), &move);
		const CHL::PlotPickerText & text = tracker ? chart.curveTracker()->m_pickerText : chart.zoomer()->m_pickerText;
		QString t = text.composeTrackerText(&chart, QwtPicker::CrossRubberBand, pos.toPoint()).text();
		if (tracker) {
			EXPECT_EQ(chart.curveTracker()->title().text(), t);
		}
		static const QRegularExpression number("[-+]?[0-9]*\\.?[0-9]+(e[-+]?[0-9]+)?");
		return t.replace(number, "#").toStdString();
	};
	EXPECT_EQ(title(true), "# h, # C");

	chart.setTrackerUnitTexts([](ACM::AxisPosition axis, const QString & name) {
		return QString(axis == ACM::AxisX ? "x:" : "y:") + name;
	});
	EXPECT_EQ(title(true), "# x:h, # y:C");
	// the x axis in days: the title follows the axis
	model.setAxisData(KOR::Unit("d").id(), ACM::AxisX, CCM::AxisUnitId);
	chart.replot();
	EXPECT_EQ(title(true), "# x:d, # y:C");
	// the client's texts stay through its texts of x values and through another model
	chart.setTrackerTexts([](double) { return QString("day"); }, std::function<QString(double, double)>());
	EXPECT_EQ(title(true), "day, # y:C");
	chart.setTrackerTexts(std::function<QString(double)>(), std::function<QString(double, double)>());
	test::ContentModel other;
	other.addDataSet(test::unitVector({0, 2}, "d"), test::unitVector({4, 4}, "%"), "RH");
	chart.setModel(&other);
	chart.replot();
	EXPECT_EQ(title(false), "# x:d, # y:%");
	// an empty function: the names again
	chart.setTrackerUnitTexts(nullptr);
	EXPECT_EQ(title(false), "# d, # %");
}


TEST(PlotTracker, DefaultRowsFromTrackerItemsInItemOrder) {
	DefaultLocale locale(QLocale::c());
	QwtPlot plot;
	plot.resize(500, 400);
	plot.setAxisScale(QwtAxis::XBottom, 0, 10);
	plot.setAxisScale(QwtAxis::YLeft, 0, 10);
	plot.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&plot));
	plot.replot();
	CHL::PlotTracker tracker(plot.canvas());
	const double x[] = {0, 10};
	const double a[] = {2, 2};
	const double b[] = {6, 8};
	for (const double * y : {a, b}) {
		CHL::PlotCurve * c = new CHL::PlotCurve(y == a ? "a" : "b");
		c->setRawSamples(x, y, 2);
		c->attach(&plot);
	}
	const QPointF pos(plot.transform(QwtAxis::XBottom, 5), plot.transform(QwtAxis::YLeft, 5));
	QMouseEvent move(QEvent::MouseMove, pos, plot.canvas()->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
					 Qt::NoModifier);
	QApplication::sendEvent(plot.canvas(), &move);
	// no title: the box holds the rows alone
	EXPECT_FALSE(tracker.boxRect().isEmpty());
	const QwtDynGridLayout * layout = tracker.rowLayout();
	ASSERT_EQ(layout->count(), 2);
	std::vector<std::string> texts;
	for (int i = 0; i < layout->count(); ++i)
		texts.push_back(dynamic_cast<const CHL::PlotTracker::LayoutItem *>(layout->itemAt(i))->text().text().toStdString());
	// the curve's own tracker text of its value at the mouse's x (5, up to a pixel: 7 on b)
	ASSERT_EQ(texts.size(), 2u);
	EXPECT_EQ(texts[0], "  2.00: a");
	EXPECT_EQ(texts[1].substr(6), ": b");
	EXPECT_NEAR(std::stod(texts[1].substr(0, 6)), 7.0, 0.05);
	// each row has the curve's icon beside the text
	EXPECT_EQ(dynamic_cast<const CHL::PlotTracker::LayoutItem *>(layout->itemAt(0))->data().size(), 2);
}
