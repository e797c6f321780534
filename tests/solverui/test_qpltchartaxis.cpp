#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include <QApplication>
#include <QDomDocument>
#include <QDomElement>
#include <QFontMetricsF>

#include <gtest/gtest.h>

#include "QtTestPrinters.h"

#include <qpltchartaxis.h>

#include "QtMessageCapture.h"

namespace {

const double INF = std::numeric_limits<double>::infinity();

/*! Remembers the range that reaches the tick computation, after the widening of empty ranges. */
class RecordingAxis : public QPLTChartAxis {
public:
	RecordingAxis() : QPLTChartAxis(nullptr) {}
	void calculateNiceMinMaxValues(double axisLength, const QFontMetricsF & metrics, bool horizontal) override {
		m_seenMin = minVal();
		m_seenMax = maxVal();
		QPLTChartAxis::calculateNiceMinMaxValues(axisLength, metrics, horizontal);
	}
	double m_seenMin = std::nan("");
	double m_seenMax = std::nan("");
};

QFontMetricsF metrics() {
	return QFontMetricsF(QApplication::font());
}

/*! A y axis length that gives n = 6 intervals: 6.5 tick-font heights of 4.5 each. */
double yAxisLength() {
	return 6.5 * 4.5 * metrics().height();
}

/*! Counts the emissions of axisChanged(). */
struct ChangeCounter {
	explicit ChangeCounter(QPLTChartAxis & axis) {
		QObject::connect(&axis, &QPLTChartAxis::axisChanged, [this]() { ++m_count; });
	}
	int take() { int n = m_count; m_count = 0; return n; }
	int m_count = 0;
};

} // namespace


TEST(QPLTChartAxisTest, DefaultsAfterConstruction) {
	QPLTChartAxis axis(nullptr);
	EXPECT_TRUE(axis.label().isEmpty());
	EXPECT_TRUE(axis.automaticScaling());
	EXPECT_TRUE(axis.automaticTickMarkDistance());
	EXPECT_EQ(axis.numberFormat(), 'g');
	EXPECT_EQ(axis.precision(), 2);
}


// Y axis scaling: the hand calculations of every case stand beside it; n = 6 intervals.
TEST(QPLTChartAxisTest, VerticalScalingCases) {
	struct Case {
		const char *	what;
		bool			automaticScaling;
		double			manualStep;		// > 0: manual tick distance
		double			min, max;		// manual range or data range
		double			expMin, expMax, expFirst, expStep;
		int				expCount;
	};
	const std::vector<Case> cases = {
		// r = 7.3/6 = 1.217 -> s = 1; kLo 0, kHi 8
		{"automatic 0..7.3", true, 0, 0, 7.3, 0, 8, 0, 1, 8},
		// r = 9/6 = 1.5 -> s = 1; kLo 0, kHi 10, both outer marks outside the range dropped
		{"manual 0.5..9.5", false, 0, 0.5, 9.5, 0.5, 9.5, 1, 1, 8},
		// case A: kLo = ceil(0/3) = 0, kHi = floor(10/3) = 3
		{"manual 0..10, distance 3", false, 3, 0, 10, 0, 10, 0, 3, 3},
		// empty range 0..0 becomes 0..1: r = 1/6 -> s = 0.1, ten intervals
		{"automatic 0..0", true, 0, 0, 0, 0, 1, 0, 0.1, 10},
		// negative data: r = 25/6 = 4.17 -> s = 2; kLo = floor(-12.5/2) = -7, kHi = ceil(12.5/2) = 7
		{"automatic -12.5..12.5", true, 0, -12.5, 12.5, -14, 14, -14, 2, 14},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.what);
		QPLTChartAxis axis(nullptr);
		if (c.manualStep > 0) {
			axis.setAutomaticTickMarkDistance(false);
			axis.setTickMarkDistance(c.manualStep);
		}
		axis.setAutomaticScaling(c.automaticScaling);
		axis.setMinMaxValues(c.min, c.max);
		axis.updateAxisScaling(c.min, c.max, yAxisLength(), metrics(), false);
		EXPECT_NEAR(axis.minVal(), c.expMin, 1e-12);
		EXPECT_NEAR(axis.maxVal(), c.expMax, 1e-12);
		EXPECT_NEAR(axis.firstTick(), c.expFirst, 1e-12);
		EXPECT_NEAR(axis.tickMarkDistance(), c.expStep, 1e-12);
		EXPECT_EQ(axis.tickCount(), c.expCount);
	}
}


TEST(QPLTChartAxisTest, UnusableManualTickDistanceFallsBackToPowerOfTen) {
	// 10 / 0.001 = 10000 intervals (more than 1000): r = 10/6 = 1.67 -> 10^0 = 1
	QPLTChartAxis axis(nullptr);
	axis.setAutomaticTickMarkDistance(false);
	axis.setTickMarkDistance(0.001);
	{
		test::QtMessageCapture capture;
		axis.updateAxisScaling(0, 10, yAxisLength(), metrics(), false);
		EXPECT_EQ(capture.debugLines(), QStringList{"Invalid tick mark distance = 0.001"});
	}
	EXPECT_DOUBLE_EQ(axis.tickMarkDistance(), 1);
	EXPECT_EQ(axis.tickCount(), 10);
	EXPECT_DOUBLE_EQ(axis.maxVal(), 10);

	// the same on an x axis: replaced silently
	QPLTChartAxis xAxis(nullptr);
	xAxis.setAutomaticTickMarkDistance(false);
	xAxis.setTickMarkDistance(0.001);
	test::QtMessageCapture capture;
	xAxis.updateAxisScaling(0, 10, 400, metrics(), true);
	EXPECT_TRUE(capture.debugLines().isEmpty());
	EXPECT_GT(xAxis.tickMarkDistance(), 0.001);
}


TEST(QPLTChartAxisTest, EmptyRangesAreWidenedAroundTheValue) {
	struct Case {
		const char *	what;
		bool			automaticScaling;
		double			manualMin, manualMax;
		double			dataMin, dataMax;
		double			expMin, expMax;
	};
	const std::vector<Case> cases = {
		// half = 0.5 * 10^(floor(log10 5) - 1) = 0.05
		{"data 5..5", true, 0, 0, 5, 5, 4.95, 5.05},
		// half = 0.5 * 10^(2 - 1) = 5
		{"data 250..250", true, 0, 0, 250, 250, 245, 255},
		{"data -250..-250", true, 0, 0, -250, -250, -255, -245},
		// the data minimum 0 gives no width: taken from the manual value 5 instead
		{"manual 5..5 over data 0..3", false, 5, 5, 0, 3, 4.95, 5.05},
		{"data 0..0", true, 0, 0, 0, 0, 0, 1},
		// infinite data pass the checks of the series: scaled as 0..1
		{"data -inf..3", true, 0, 0, -INF, 3, 0, 1},
		{"data 2..inf", true, 0, 0, 2, INF, 0, 1},
		{"manual inf..inf", false, INF, INF, 0, 1, 0, 1},
		// an inverted manual range cannot be subdivided either
		{"manual 5..3", false, 5, 3, 0, 1, 0, 1},
		// a span beyond the largest double
		{"data -1e308..1e308", true, 0, 0, -1e308, 1e308, 0, 1},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.what);
		RecordingAxis axis;
		axis.setAutomaticScaling(c.automaticScaling);
		axis.setMinMaxValues(c.manualMin, c.manualMax);
		axis.updateAxisScaling(c.dataMin, c.dataMax, yAxisLength(), metrics(), false);
		EXPECT_NEAR(axis.m_seenMin, c.expMin, 1e-12 * std::fabs(c.expMin) + 1e-15);
		EXPECT_NEAR(axis.m_seenMax, c.expMax, 1e-12 * std::fabs(c.expMax) + 1e-15);
	}
}


// Whatever reaches the axis, the scaling ends with a finite, positive range and a tick count
// that is an int (no division by zero, no NaN turned into a count).
TEST(QPLTChartAxisTest, ExtremeInputsGiveUsableScales) {
	struct Input { double min, max, length; bool horizontal; };
	const double tiny = std::numeric_limits<double>::denorm_min();
	const std::vector<Input> inputs = {
		{tiny, tiny, 300, false}, {tiny, tiny, 300, true},
		{-1e308, 1e308, 300, true}, {1e300, 1e300, 300, false},
		{std::nan(""), std::nan(""), 300, false}, {-INF, INF, 300, true},
		{0, 1, 0, false}, {0, 1, 0, true}, {0, 1, -50, false}, {0, 1, -50, true},
		{0, 1e-300, 300, true}, {-1e-300, 1e-300, 300, false},
	};
	for (const Input & in : inputs) {
		SCOPED_TRACE(testing::Message() << in.min << ".." << in.max << " length " << in.length
					 << (in.horizontal ? " x" : " y"));
		QPLTChartAxis axis(nullptr);
		axis.updateAxisScaling(in.min, in.max, in.length, metrics(), in.horizontal);
		EXPECT_TRUE(std::isfinite(axis.minVal()));
		EXPECT_TRUE(std::isfinite(axis.maxVal()));
		EXPECT_LT(axis.minVal(), axis.maxVal());
		EXPECT_GE(axis.tickCount(), -1);
		EXPECT_LE(axis.tickCount(), 100000);
		if (axis.tickCount() >= 0) {
			EXPECT_TRUE(std::isfinite(axis.firstTick()));
			EXPECT_GT(axis.tickMarkDistance(), 0);
		}
	}

	// fully manual with a stored step that gives 10^300 intervals or none at all (as a chart
	// document may hold it): no tick marks, the range stays ("nan" and "inf" are no numbers:
	// the settings reader names them and keeps the automatic distance, see the chart document)
	for (const char * step : {"1e-300", "0", "-1"}) {
		SCOPED_TRACE(step);
		QDomDocument doc;
		QDomElement e = doc.createElement(QStringLiteral("QPLTChartAxis"));
		e.setAttribute(QStringLiteral("AutomaticScaling"), QStringLiteral("0"));
		e.setAttribute(QStringLiteral("Min"), QStringLiteral("0"));
		e.setAttribute(QStringLiteral("Max"), QStringLiteral("1"));
		e.setAttribute(QStringLiteral("TickStep"), QString::fromLatin1(step));
		QPLTChartAxis axis(nullptr);
		axis.read(e);
		axis.updateAxisScaling(0, 1, 300, metrics(), false);
		EXPECT_EQ(axis.tickCount(), -1);
		EXPECT_DOUBLE_EQ(axis.minVal(), 0);
		EXPECT_DOUBLE_EQ(axis.maxVal(), 1);
	}
}


TEST(QPLTChartAxisTest, HorizontalScalingFitsTheWidestLabel) {
	const QFontMetricsF fm = metrics();
	const double probe = 1.2 * fm.horizontalAdvance(QStringLiteral("10.123"));

	// 3.5 probe widths: n = 3 gives s = 200 with labels "0" .. "1e+03" that do not fit into
	// 0.7 probe widths; n = 2 gives the same step, n = 1 the single interval 0..1000.
	QPLTChartAxis axis(nullptr);
	axis.updateAxisScaling(0, 1000, 3.5 * probe, fm, true);
	EXPECT_DOUBLE_EQ(axis.minVal(), 0);
	EXPECT_DOUBLE_EQ(axis.maxVal(), 1000);
	EXPECT_DOUBLE_EQ(axis.firstTick(), 0);
	EXPECT_DOUBLE_EQ(axis.tickMarkDistance(), 1000);
	EXPECT_EQ(axis.tickCount(), 1);

	// on longer axes the labels end up no wider than their spacing (or one interval is left)
	for (double length : {150.0, 400.0, 1000.0}) {
		for (double max : {1.0, 7.3, 1234.5, 1e6}) {
			SCOPED_TRACE(testing::Message() << "length " << length << " max " << max);
			QPLTChartAxis a(nullptr);
			a.setPrecision(4);
			a.updateAxisScaling(0, max, length, fm, true);
			ASSERT_GE(a.tickCount(), 1);
			const double spacing = a.tickMarkDistance() / (a.maxVal() - a.minVal()) * length;
			double widest = 0;
			for (int k = 0; k <= a.tickCount(); ++k) {
				const QString text = QString::number(a.firstTick() + k * a.tickMarkDistance(), 'g', 4);
				widest = std::max(widest, 1.2 * fm.horizontalAdvance(text));
			}
			if (a.tickCount() > 1) {
				EXPECT_LE(widest, spacing);
			}
			EXPECT_LE(a.minVal(), 0);
			EXPECT_GE(a.maxVal(), max);
		}
	}
}


TEST(QPLTChartAxisTest, TickMarkLabels) {
	struct Case { double value, magnitude; char format; int precision; const char * text; };
	const std::vector<Case> cases = {
		{1e-17, 10, 'g', 2, "0"},			// rounding noise of a zero tick
		{1e-17, 10, 'e', 2, "1.00e-17"},	// only the general format is cleaned
		{1e-4, 10, 'g', 2, "0"},			// log10 = -4: -4 + 4 < 1
		{1e-3, 10, 'g', 2, "0.001"},		// -3 + 4 = 1 is not below 1
		{1e-17, 0, 'g', 2, "1e-17"},		// no magnitude: no cleaning
		{-0.5, 10, 'g', 2, "-0.5"},
		{1000, 1000, 'g', 2, "1e+03"},
		{12.34, 100, 'f', 1, "12.3"},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.text);
		EXPECT_EQ(QPLTChartAxis::tickMarkLabel(c.value, c.magnitude, c.format, c.precision), QString(c.text));
	}
	// a precision far beyond the digits of a double is formatted with 99 digits
	EXPECT_EQ(QPLTChartAxis::tickMarkLabel(1.5, 10, 'f', INT_MAX), QStringLiteral("1.5") + QString(98, '0'));
}


TEST(QPLTChartAxisTest, SettersSignalAsDocumented) {
	QPLTChartAxis axis(nullptr);
	ChangeCounter changes(axis);
	struct Step { const char * what; std::function<void()> apply; int emits; };
	const std::vector<Step> steps = {
		{"setLabel", [&] { axis.setLabel("a"); }, 1},
		{"setLabel same text", [&] { axis.setLabel("a"); }, 1},
		{"setAutomaticScaling(true) unchanged", [&] { axis.setAutomaticScaling(true); }, 0},
		{"setMinVal while automatic", [&] { axis.setMinVal(1); }, 0},
		{"setMaxVal while automatic", [&] { axis.setMaxVal(2); }, 0},
		{"setMinMaxValues while automatic", [&] { axis.setMinMaxValues(1, 2); }, 0},
		{"setTickMarkDistance while automatic", [&] { axis.setTickMarkDistance(0.5); }, 0},
		{"setAutomaticTickMarkDistance(true)", [&] { axis.setAutomaticTickMarkDistance(true); }, 0},
		{"setAutomaticTickMarkDistance(false)", [&] { axis.setAutomaticTickMarkDistance(false); }, 1},
		{"setAutomaticTickMarkDistance(false) again", [&] { axis.setAutomaticTickMarkDistance(false); }, 1},
		{"setTickMarkDistance, manual distance, automatic scaling", [&] { axis.setTickMarkDistance(0.5); }, 0},
		{"setAutomaticScaling(false)", [&] { axis.setAutomaticScaling(false); }, 1},
		{"setAutomaticScaling(false) unchanged", [&] { axis.setAutomaticScaling(false); }, 0},
		{"setMinVal while manual", [&] { axis.setMinVal(1); }, 1},
		{"setMinVal same value while manual", [&] { axis.setMinVal(1); }, 1},
		{"setMaxVal while manual", [&] { axis.setMaxVal(2); }, 1},
		{"setMinMaxValues while manual", [&] { axis.setMinMaxValues(1, 2); }, 1},
		{"setTickMarkDistance while manual", [&] { axis.setTickMarkDistance(0.5); }, 1},
		{"setNumberFormat unchanged", [&] { axis.setNumberFormat('g'); }, 0},
		{"setNumberFormat", [&] { axis.setNumberFormat('f'); }, 1},
		{"setPrecision unchanged", [&] { axis.setPrecision(2); }, 0},
		{"setPrecision", [&] { axis.setPrecision(3); }, 1},
		{"copyFrom", [&] { QPLTChartAxis other(nullptr); axis.copyFrom(other); }, 0},
	};
	for (const Step & s : steps) {
		SCOPED_TRACE(s.what);
		s.apply();
		EXPECT_EQ(changes.take(), s.emits);
	}
}


TEST(QPLTChartAxisTest, ZoomAndPan) {
	QPLTChartAxis axis(nullptr);
	QList<QPair<double, double>> zooms;
	QList<double> pans;
	QObject::connect(&axis, &QPLTChartAxis::zoomed, [&](double a, double b) { zooms.append({a, b}); });
	QObject::connect(&axis, &QPLTChartAxis::panned, [&](double d) { pans.append(d); });

	axis.zoom(2, 8);
	EXPECT_FALSE(axis.automaticScaling());
	EXPECT_EQ(axis.minVal(), 2);
	EXPECT_EQ(axis.maxVal(), 8);

	// an empty or inverted zoom returns to following the data
	axis.zoom(5, 5);
	EXPECT_TRUE(axis.automaticScaling());
	axis.zoom(0, -1);
	EXPECT_TRUE(axis.automaticScaling());
	EXPECT_EQ(zooms, (QList<QPair<double, double>>{{2, 8}, {5, 5}, {0, -1}}));

	// pan only announces; the range stays
	axis.pan(3);
	EXPECT_EQ(pans, QList<double>{3});
	EXPECT_EQ(axis.minVal(), 2);
}


TEST(QPLTChartAxisTest, CopyFromTakesTheRangeOnlyUnderAutomaticScaling) {
	QPLTChartAxis source(nullptr);
	source.updateAxisScaling(0, 7.3, yAxisLength(), metrics(), false);	// 0..8, 8 intervals of 1

	QPLTChartAxis automatic(nullptr);
	automatic.copyFrom(source);
	EXPECT_EQ(automatic.minVal(), 0);
	EXPECT_EQ(automatic.maxVal(), 8);
	EXPECT_EQ(automatic.tickCount(), 8);

	QPLTChartAxis manual(nullptr);
	manual.setAutomaticScaling(false);
	manual.setMinMaxValues(-3, 3);
	manual.copyFrom(source);
	EXPECT_EQ(manual.minVal(), -3);
	EXPECT_EQ(manual.maxVal(), 3);
	EXPECT_EQ(manual.firstTick(), 0);
	EXPECT_EQ(manual.tickMarkDistance(), 1);
	EXPECT_EQ(manual.tickCount(), 8);
}
