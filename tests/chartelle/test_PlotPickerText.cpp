/*
 * Checks the text that a plot picker shows for a canvas pixel, and how the picker turns its
 * tracker off and on around a selection. The fixture lays out a chart and sets known scales. The
 * tests then read the coordinates under a pixel from the chart's own maps and build the expected
 * string from them. The default locale is set before any text is composed, because the numbers are
 * compared as strings. A test that changes scales has to replot before it reads a map, or the
 * expected coordinates belong to the old scales.
 */
#include <cmath>
#include <limits>
#include <vector>

#include <QLocale>
#include <QSignalSpy>

#include <qwt_picker_machine.h>
#include <qwt_scale_map.h>

#include <gtest/gtest.h>

#include <Chl_ChartAxis.h>
#include <Chl_ColorGridSeries.h>
#include <Chl_PlotPicker.h>
#include <Chl_PlotPickerText.h>

#include <QtTestPrinters.h>

#include "ToolTestSupport.h"

using CHL::PlotPickerText;

namespace {

/*! The coordinates under a canvas position, read from the chart's maps. */
struct Coordinates {
	// Converts with the maps as they are at the time of the call, so an object made before a scale
	// change and replot is out of date. The right axis is read even where no text shows it.
	Coordinates(const QwtPlot & plot, const QPoint & pos) :
		x(plot.canvasMap(QwtAxis::XBottom).invTransform(pos.x())),
		y1(plot.canvasMap(QwtAxis::YLeft).invTransform(pos.y())),
		y2(plot.canvasMap(QwtAxis::YRight).invTransform(pos.y()))
	{
	}
	double x, y1, y2;
};

/*! 'value' with six significant digits in 'locale'. */
QString number(const QLocale & locale, double value) {
	// The 'g' format drops trailing zeros, so 10 gives "10" and 1.5 gives "1.5".
	return locale.toString(value, 'g', 6);
}

class PlotPickerTextTest : public ::testing::Test {
protected:
	// The maps depend on the canvas size, so the layout has to be settled before a test reads
	// them. A failed ASSERT here makes GoogleTest skip the test body.
	void SetUp() override {
		ASSERT_TRUE(m_chart.showSettled());
		m_chart.setTestScales();
	}

	test::ToolChart	m_chart;
	// A replacement position must keep a fractional x, which the first test asserts.
	const QPoint	m_pos = QPoint(153, 117);
};


TEST_F(PlotPickerTextTest, TextByUnitsAndRubberBand) {
	test::DefaultLocale c(QLocale::c());
	const QLocale l = QLocale::c();
	const Coordinates co(m_chart, m_pos);
	const QString x = number(l, co.x) + " h";
	const QString y1 = number(l, co.y1) + " C";
	const QString y2 = number(l, co.y2) + " %";
	// the numbers are not round: a fault in the maps' use shows
	ASSERT_NE(co.x, std::round(co.x));

	struct Case {
		const char *			rightUnit;
		QwtPicker::RubberBand	band;
		QString					expected;
	};
	// The band picks the axes: HLine gives x alone, VLine gives the y values, Rect and Cross give
	// both. The right axis joins the y values only if it has a unit, and "undefined" counts as
	// none. So "%" with VLine gives y1 and y2, but with HLine still only x.
	const Case cases[] = {
		{"", QwtPicker::RectRubberBand, x + ", " + y1},
		{"", QwtPicker::CrossRubberBand, x + ", " + y1},
		{"%", QwtPicker::RectRubberBand, x + ", " + y1 + ", " + y2},
		{"undefined", QwtPicker::CrossRubberBand, x + ", " + y1},
		{"", QwtPicker::HLineRubberBand, x},
		{"%", QwtPicker::HLineRubberBand, x},
		{"", QwtPicker::VLineRubberBand, y1},
		{"%", QwtPicker::VLineRubberBand, y1 + ", " + y2},
		{"undefined", QwtPicker::VLineRubberBand, y1},
	};
	for (const Case & cs : cases) {
		// The axis is not in date and time mode here, so it leads to the same number and unit as
		// the null axis used further down.
		PlotPickerText text(m_chart.axis(CHL::ChartAxis::AxisXBottom));
		text.m_xUnit = "h";
		text.m_yLeftUnit = "C";
		text.m_yRightUnit = cs.rightUnit;
		const QwtText t = text.composeTrackerText(&m_chart, cs.band, m_pos);
		EXPECT_EQ(t.text(), cs.expected) << "right unit '" << cs.rightUnit << "', band " << cs.band;
		// QwtText's comparison covers the text format as well as the string, which the check above
		// does not see.
		EXPECT_TRUE(t == QwtText(cs.expected, QwtText::PlainText));
	}

	// plain text: a unit that looks like markup stays as it is
	PlotPickerText markup(nullptr);
	markup.m_xUnit = "<b>h</b>";
	const QwtText plain = markup.composeTrackerText(&m_chart, QwtPicker::HLineRubberBand, m_pos);
	EXPECT_EQ(plain.text(), number(l, co.x) + " <b>h</b>");
	EXPECT_TRUE(plain == QwtText(plain.text(), QwtText::PlainText));
	// For a string that looks like markup, AutoText selects the rich text engine. Being unequal to
	// it shows that the plain format was set explicitly.
	EXPECT_FALSE(plain == QwtText(plain.text(), QwtText::AutoText));

	// a hand check of one text: pixel 0 of the canvas is x 0 and the top of the left axis
	PlotPickerText text(nullptr);
	text.m_xUnit = "h";
	text.m_yLeftUnit = "C";
	// Going from value to pixel and back gives exactly 0 and 10 only because both values lie on
	// whole pixels; otherwise the rounding would leave a fraction in the text.
	const QPoint origin(qRound(m_chart.canvasMap(QwtAxis::XBottom).transform(0)),
						qRound(m_chart.canvasMap(QwtAxis::YLeft).transform(10)));
	const QString t = text.composeTrackerText(&m_chart, QwtPicker::RectRubberBand, origin).text();
	EXPECT_TRUE(t == "0 h, 10 C") << t.toStdString();
}


TEST_F(PlotPickerTextTest, GermanLocaleDateTimeAxisAndDisabled) {
	{
		test::DefaultLocale german(QLocale(QLocale::German, QLocale::Germany));
		PlotPickerText text(nullptr);
		text.m_xUnit = "h";
		text.m_yLeftUnit = "C";
		const Coordinates co(m_chart, m_pos);
		const QLocale l(QLocale::German, QLocale::Germany);
		const QString t = text.composeTrackerText(&m_chart, QwtPicker::RectRubberBand, m_pos).text();
		EXPECT_EQ(t, number(l, co.x) + " h, " + number(l, co.y1) + " C");
		// German also groups thousands with a point, so this holds only while both coordinates
		// stay below 1000.
		EXPECT_TRUE(t.contains(',') && !t.contains('.'));
	}

	test::DefaultLocale c(QLocale::c());
	CHL::ChartAxis * xAxis = m_chart.axis(CHL::ChartAxis::AxisXBottom);
	xAxis->setDateTime(true);
	// 2024-03-01 00:00 to 2024-03-11 00:00 UTC, in milliseconds
	const double start = 1709251200000.0;
	m_chart.setAxisScale(QwtAxis::XBottom, start, start + 10 * 86400000.0);
	// The qualified call runs Qwt's own replot, whatever the chart class overrides. It brings the
	// new scale into the maps that are read below.
	m_chart.QwtPlot::replot();
	PlotPickerText text(xAxis);
	text.m_xUnit = "h";
	text.m_yLeftUnit = "C";
	const Coordinates co(m_chart, m_pos);
	// The expected label comes from the axis itself, so no date format is fixed here. The label
	// replaces both number and unit: the "h" set above must not appear in the text.
	const QString label = xAxis->label(co.x, 1).text();
	ASSERT_FALSE(label.isEmpty());
	EXPECT_EQ(text.composeTrackerText(&m_chart, QwtPicker::RectRubberBand, m_pos).text(),
			  label + ", " + number(QLocale::c(), co.y1) + " C");
	EXPECT_EQ(text.composeTrackerText(&m_chart, QwtPicker::HLineRubberBand, m_pos).text(), label);

	text.m_enabled = false;
	// A disabled text is empty wherever the pointer is, including a pixel far outside the canvas.
	for (const QPoint & p : {m_pos, QPoint(0, 0), QPoint(-50, 5000)})
		EXPECT_TRUE(text.composeTrackerText(&m_chart, QwtPicker::RectRubberBand, p).isEmpty());
}


TEST_F(PlotPickerTextTest, ColourGridValue) {
	test::DefaultLocale c(QLocale::c());
	const double nan = std::numeric_limits<double>::quiet_NaN();
	// 2 x 2 cells over x 0, 5, 10 m and y 0, 2, 4 m; the cell right of the origin has no value
	const std::vector<double> x = {0, 5, 10};
	const std::vector<double> y = {0, 2, 4};
	// Values run along x first, then up in y: 1.5 and NaN fill the row y 0 to 2, 3.25 and 4 the
	// row y 2 to 4.
	const std::vector<double> values = {1.5, nan, 3.25, 4};
	CHL::ColorGridSeries * grid = new CHL::ColorGridSeries(&m_chart, "Temperature");
	// Three borders in each direction enclose two columns and two rows.
	grid->setData(3, x.data(), 3, y.data(), 2, 2, values.data());
	m_chart.appendSeries(grid);
	// Both scales reach beyond the grid, so that the positions left of, right of and above it are
	// still on the canvas.
	m_chart.setAxisScale(QwtAxis::XBottom, -5, 20);
	m_chart.setAxisScale(QwtAxis::YLeft, -1, 8);
	m_chart.QwtPlot::replot();

	const QwtScaleMap mx = m_chart.canvasMap(QwtAxis::XBottom);
	const QwtScaleMap my = m_chart.canvasMap(QwtAxis::YLeft);
	// Rounding to a pixel shifts the position slightly. The cases therefore stay well inside a
	// cell, and the expected coordinates are read back from the pixel instead of taken from the
	// table.
	auto at = [&](double px, double py) { return QPoint(qRound(mx.transform(px)), qRound(my.transform(py))); };
	auto xy = [&](const QPoint & p) {
		const Coordinates co(m_chart, p);
		return number(QLocale::c(), co.x) + " m, " + number(QLocale::c(), co.y1) + " m";
	};

	PlotPickerText text(nullptr);
	text.m_xUnit = "m";
	text.m_yLeftUnit = "m";
	text.m_yRightUnit = "%";
	text.m_valueUnit = "C";
	struct Case {
		QPointF	position;
		QString	value;		// empty: no value shown
	};
	const Case cases[] = {
		{{2.5, 1}, "1.5 C"},		// first cell
		{{2.5, 3}, "3.25 C"},		// cell above it
		{{7.5, 3}, "4 C"},
		{{7.5, 1}, ""},				// NaN cell
		{{15, 1}, ""},				// right of the grid
		{{2.5, 6}, ""},				// above the grid
		{{-3, 1}, ""},				// left of it
	};
	for (const Case & cs : cases) {
		const QPoint p = at(cs.position.x(), cs.position.y());
		// With a value unit set, the right axis is left out even where the grid has no value: a
		// NaN cell or a position off the grid gives x and y only, although "%" is set.
		const QString expected = cs.value.isEmpty() ? xy(p) : xy(p) + ", " + cs.value;
		EXPECT_EQ(text.composeTrackerText(&m_chart, QwtPicker::CrossRubberBand, p).text(), expected)
			<< cs.position.x() << ", " << cs.position.y();
	}

	// without value unit (or "undefined") the line text with the right axis value
	const QPoint p = at(2.5, 1);
	const Coordinates co(m_chart, p);
	const QString normal = xy(p) + ", " + number(QLocale::c(), co.y2) + " %";
	text.m_valueUnit.clear();
	EXPECT_EQ(text.composeTrackerText(&m_chart, QwtPicker::CrossRubberBand, p).text(), normal);
	text.m_valueUnit = "undefined";
	EXPECT_EQ(text.composeTrackerText(&m_chart, QwtPicker::CrossRubberBand, p).text(), normal);
}


// Checks the callback that turns unit names into display texts: which axis it is given, which
// names it is asked for and in what order.
TEST_F(PlotPickerTextTest, UnitsAsTheClientShowsThem) {
	test::DefaultLocale c(QLocale::c());
	typedef CHL::AbstractChartModel ACM;
	const QLocale l = QLocale::c();
	const Coordinates co(m_chart, m_pos);
	const QString x = number(l, co.x);
	const QString y1 = number(l, co.y1);
	const QString y2 = number(l, co.y2);

	// the client's texts name the axis, so that one unit name may read differently per axis
	QStringList asked;
	// Logs each request and then answers it. Names it does not know come back in angle brackets,
	// so a unit that bypassed the callback would show up without them.
	auto shown = [&asked](ACM::AxisPosition axis, const QString & name) {
		asked << QString(axis == ACM::AxisX ? "x " : (axis == ACM::AxisYLeft ? "left " : "right ")) + name;
		if (name == "C")
			return QString::fromUtf8("\u00b0C");
		// The same name gives two texts, so a call with the wrong axis changes the result.
		if (name == "kg")
			return QString::fromUtf8(axis == ACM::AxisYRight ? "kg/m" : "kg/m\u00b2");
		return "<" + name + ">";
	};
	struct Case {
		const char *			leftUnit;
		const char *			rightUnit;
		QwtPicker::RubberBand	band;
		QString					expected;
		/*! The units the client was asked for. */
		const char *			askedFor;
	};
	// The units are asked for in the order x, left, right, whatever the band shows: HLine prints
	// only x, yet left and right are requested too. An empty left unit still leaves the blank
	// after its number.
	const Case cases[] = {
		{"C", "", QwtPicker::CrossRubberBand, x + " <h>, " + y1 + " \u00b0C", "x h, left C"},
		{"kg", "kg", QwtPicker::RectRubberBand, x + " <h>, " + y1 + " kg/m\u00b2, " + y2 + " kg/m",
		 "x h, left kg, right kg"},
		{"C", "kg", QwtPicker::VLineRubberBand, y1 + " \u00b0C, " + y2 + " kg/m", "x h, left C, right kg"},
		{"C", "kg", QwtPicker::HLineRubberBand, x + " <h>", "x h, left C, right kg"},
		// no unit: nothing to ask, and no right value, whatever the client's text would be
		{"", "undefined", QwtPicker::RectRubberBand, x + " <h>, " + y1 + " ", "x h"},
	};
	for (const Case & cs : cases) {
		SCOPED_TRACE(std::string(cs.leftUnit) + " | " + cs.rightUnit + " | " + std::to_string(cs.band));
		PlotPickerText text(nullptr);
		text.m_xUnit = "h";
		text.m_yLeftUnit = cs.leftUnit;
		text.m_yRightUnit = cs.rightUnit;
		text.m_unitText = shown;
		// The log is shared by all cases, so requests from the previous one have to go first.
		asked.clear();
		EXPECT_EQ(text.composeTrackerText(&m_chart, cs.band, m_pos).text(), cs.expected);
		EXPECT_EQ(asked.join(", ").toStdString(), cs.askedFor);
	}

	// over a colour grid the value's unit is that of the right axis
	const std::vector<double> gx = {0, 50, 100};
	const std::vector<double> gy = {0, 5, 10};
	const std::vector<double> values = {1.5, 2, 3.25, 4};
	CHL::ColorGridSeries * grid = new CHL::ColorGridSeries(&m_chart, "Moisture");
	grid->setData(3, gx.data(), 3, gy.data(), 2, 2, values.data());
	m_chart.appendSeries(grid);
	m_chart.QwtPlot::replot();
	// The position (25, 2.5) is the middle of the first cell, x 0 to 50 and y 0 to 5, whose value
	// is 1.5.
	const QPoint cell(qRound(m_chart.canvasMap(QwtAxis::XBottom).transform(25)),
					  qRound(m_chart.canvasMap(QwtAxis::YLeft).transform(2.5)));
	const Coordinates at(m_chart, cell);
	PlotPickerText text(nullptr);
	text.m_xUnit = "m";
	text.m_yLeftUnit = "m";
	text.m_valueUnit = "kg";
	text.m_unitText = shown;
	// "kg/m" is the callback's answer for the right axis; any other axis would have given the
	// square metre text.
	EXPECT_EQ(text.composeTrackerText(&m_chart, QwtPicker::CrossRubberBand, cell).text(),
			  number(l, at.x) + " <m>, " + number(l, at.y1) + " <m>, 1.5 kg/m");
	// without the client's texts the names, as before
	text.m_unitText = nullptr;
	EXPECT_EQ(text.composeTrackerText(&m_chart, QwtPicker::CrossRubberBand, cell).text(),
			  number(l, at.x) + " m, " + number(l, at.y1) + " m, 1.5 kg");
}


/*! Reaches the protected steps of the picker. */
class TestPicker : public CHL::PlotPicker {
public:
	using CHL::PlotPicker::PlotPicker;
	using CHL::PlotPicker::begin;
	using CHL::PlotPicker::end;
	using CHL::PlotPicker::trackerText;
	using CHL::PlotPicker::append;
};

// Runs a selection by hand through begin, append and end, and follows the tracker mode at each
// stage.
TEST_F(PlotPickerTextTest, PickerHidesTheTrackerDuringASelection) {
	test::DefaultLocale c(QLocale::c());
	TestPicker picker(QwtAxis::XBottom, QwtAxis::YLeft, m_chart.canvas(), nullptr);
	picker.m_pickerText.m_xUnit = "h";
	// The picker takes ownership of the state machine.
	picker.setStateMachine(new QwtPickerClickPointMachine);
	picker.setRubberBand(QwtPicker::CrossRubberBand);
	picker.setTrackerMode(QwtPicker::AlwaysOn);
	EXPECT_EQ(picker.trackerText(m_pos).text(),
			  number(QLocale::c(), Coordinates(m_chart, m_pos).x) + " h, "
			  + number(QLocale::c(), Coordinates(m_chart, m_pos).y1) + " ");

	// The two signals share a name, so the overload is chosen by argument type: the polygon
	// carries pixels, the point plot coordinates. Both spies must exist before the selection
	// starts, or they would miss its signals.
	QSignalSpy pixels(&picker, qOverload<const QPolygon &>(&QwtPicker::selected));
	QSignalSpy points(&picker, qOverload<const QPointF &>(&QwtPlotPicker::selected));
	picker.begin();
	EXPECT_EQ(picker.trackerMode(), QwtPicker::AlwaysOff);
	picker.append(m_pos);
	EXPECT_TRUE(picker.end(true));
	// The mode that was set before begin is back, not merely some visible one.
	EXPECT_EQ(picker.trackerMode(), QwtPicker::AlwaysOn);
	// the plain picker's end: the pixel selection is signalled, no plot coordinates
	EXPECT_EQ(pixels.count(), 1);
	EXPECT_EQ(points.count(), 0);

	// a cancelled selection: the base's false, and the tracker is on again
	picker.begin();
	EXPECT_FALSE(picker.end(false));
	EXPECT_EQ(picker.trackerMode(), QwtPicker::AlwaysOn);
}

} // namespace
