#include <cmath>
#include <limits>
#include <string>

#include <QDateTime>
#include <QTimeZone>

#include <qwt_date.h>
#include <qwt_scale_div.h>
#include <qwt_scale_engine.h>
#include <qwt_scale_widget.h>

#include <gtest/gtest.h>

#include <KOR_Exception.h>

#include <Chl_AbstractLineSeriesModel.h>
#include <Chl_ChartAxis.h>
#include <Chl_LineSeriesDummyModel.h>
#include <Chl_DateScaleDraw.h>
#include <Chl_DateScaleEngine.h>

#include <QtTestPrinters.h>

#include "ChartTestSupport.h"

using CHL::AbstractChartModel;
using CHL::ChartAxis;
using CHL::DateScaleDraw;

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();

/*! Milliseconds since 1970 UTC of a moment given in UTC. */
double utcMs(int year, int month, int day, int hour, int minute) {
	return static_cast<double>(QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone::utc()).toMSecsSinceEpoch());
}

/*! A chart shown offscreen; the tests work on its axes. */
class ChartAxisTest : public ::testing::Test {
protected:
	void SetUp() override {
		ASSERT_TRUE(m_chart.showSettled());
	}

	ChartAxis * bottom() { return m_chart.axis(ChartAxis::AxisXBottom); }
	ChartAxis * left() { return m_chart.axis(ChartAxis::AxisYLeft); }

	/*! The distances between neighbouring major ticks of the bottom axis. */
	QList<double> majorSteps() const {
		const QList<double> ticks = m_chart.axisScaleDiv(QwtPlot::xBottom).ticks(QwtScaleDiv::MajorTick);
		QList<double> steps;
		for (int i = 1; i < ticks.size(); ++i)
			steps.append(ticks[i] - ticks[i - 1]);
		return steps;
	}

	test::CountingChart	m_chart;
};


TEST_F(ChartAxisTest, MinMaxReplacesMissingBoundsAndEmptyRanges) {
	struct Case {
		double a, b;
		double min, max;
	};
	const Case cases[] = {
		{NaN, NaN, 0, 1},
		{NaN, 10, 9, 10},
		{10, NaN, 10, 11},
		{5, 5, 4.5, 5.5},
		{0, 0, 0, 1},
		{NaN, 0, 0, 1},
		{2, 7, 2, 7},
		// negative values give ascending ranges as well
		{-5, -5, -5.5, -4.5},
		{NaN, -10, -11, -10},
		{-10, NaN, -10, -9},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(std::to_string(c.a) + " " + std::to_string(c.b));
		left()->setMinMax(100, 200);
		left()->setMinMax(c.a, c.b);
		EXPECT_DOUBLE_EQ(left()->minimum(), c.min);
		EXPECT_DOUBLE_EQ(left()->maximum(), c.max);
		// and the axis draws that range
		m_chart.replot();
		const QwtScaleDiv & drawn = m_chart.axisWidget(QwtPlot::yLeft)->scaleDraw()->scaleDiv();
		EXPECT_DOUBLE_EQ(drawn.lowerBound(), c.min);
		EXPECT_DOUBLE_EQ(drawn.upperBound(), c.max);
	}
}


TEST_F(ChartAxisTest, SingleBoundsMoveOneEnd) {
	left()->setMinMax(5, 10);
	left()->setMinimum(-5);
	EXPECT_EQ(left()->minimum(), -5);
	EXPECT_EQ(left()->maximum(), 10);
	left()->setMaximum(20);
	EXPECT_EQ(left()->minimum(), -5);
	EXPECT_EQ(left()->maximum(), 20);
}


TEST_F(ChartAxisTest, RangesSetWhileUpdatesAreSuppressedAreKept) {
	// a chart applies minimum and maximum one after the other before it draws again
	left()->setMinMax(0, 1);
	m_chart.prohibitUpdate();
	left()->setMinimum(3);
	left()->setMaximum(7);
	EXPECT_EQ(left()->minimum(), 3);
	EXPECT_EQ(left()->maximum(), 7);
	// back to the range drawn last: a real change, not a repetition
	left()->setMinMax(0, 1);
	EXPECT_EQ(left()->maximum(), 1);
	m_chart.allowUpdateAndReplot();
	const QwtScaleDiv & drawn = m_chart.axisWidget(QwtPlot::yLeft)->scaleDraw()->scaleDiv();
	EXPECT_EQ(drawn.lowerBound(), 0);
	EXPECT_EQ(drawn.upperBound(), 1);
}


TEST_F(ChartAxisTest, UnchangedRangesRefreshNothing) {
	// with automatic replots every range that is set shows in a draw
	m_chart.setAutoReplot(true);
	left()->setMinMax(2, 8);
	EXPECT_GE(m_chart.draws(), 1);

	m_chart.settle();
	left()->setMinMax(2, 8);
	left()->setMinMax(2 + 1e-11, 8 - 1e-11);
	left()->setMinimum(2 - 1e-11);
	left()->setMaximum(8 + 1e-11);
	EXPECT_EQ(m_chart.draws(), 0);
	EXPECT_EQ(left()->minimum(), 2);
	EXPECT_EQ(left()->maximum(), 8);

	// beyond the tolerance of 1e-10
	left()->setMinMax(2 + 1e-9, 8);
	EXPECT_GE(m_chart.draws(), 1);
	EXPECT_EQ(left()->minimum(), 2 + 1e-9);
}


// Ranges of tiny values (vapour permeabilities, 1e-16 s to 1e-10 s) are ranges of their own,
// not "unchanged" next to 0 to 1e-10; and a range set while the axis scales itself ends the
// automatic scaling even when the bounds are the automatic ones.
TEST_F(ChartAxisTest, TinyRangesAndRangesOverAutomaticScaling) {
	left()->setMinMax(0, 1e-10);
	left()->setMinMax(1e-16, 1.05e-10);
	EXPECT_EQ(left()->minimum(), 1e-16);
	EXPECT_EQ(left()->maximum(), 1.05e-10);
	left()->setMinimum(2e-16);
	EXPECT_EQ(left()->minimum(), 2e-16);
	left()->setMaximum(1.1e-10);
	EXPECT_EQ(left()->maximum(), 1.1e-10);

	left()->setMinMax(2, 8);
	left()->setAutoScaleEnabled(true);
	m_chart.replot();
	const double autoMin = left()->minimum();
	const double autoMax = left()->maximum();
	left()->setMinMax(autoMin, autoMax);
	EXPECT_FALSE(left()->isAutoScaleEnabled());

	// the range survives the change to a logarithmic axis, which scales itself when asked to
	left()->setMinMax(1e-16, 1.05e-10);
	left()->setLogarithmic();
	m_chart.replot();
	const QwtScaleDiv & drawn = m_chart.axisWidget(QwtPlot::yLeft)->scaleDraw()->scaleDiv();
	EXPECT_NEAR(std::log10(drawn.lowerBound()), -16, 1e-9);
	EXPECT_NEAR(std::log10(drawn.upperBound()), std::log10(1.05e-10), 1e-9);
}


TEST_F(ChartAxisTest, LogarithmicAxesCompareDecimalLogarithms) {
	m_chart.setAutoReplot(true);
	left()->setLogarithmic();
	ASSERT_TRUE(left()->isLogarithmic());
	left()->setMinMax(1, 1000);
	m_chart.settle();

	// logarithms 1e-11 apart: the bounds themselves differ by up to 2.3e-8
	const double a = std::pow(10.0, 1e-11);
	const double b = std::pow(10.0, 3 + 1e-11);
	ASSERT_GT(b - 1000, 1e-10);
	left()->setMinMax(a, b);
	EXPECT_EQ(m_chart.draws(), 0);
	EXPECT_EQ(left()->maximum(), 1000);

	// logarithms 1e-9 apart
	left()->setMinMax(1, std::pow(10.0, 3 + 1e-9));
	EXPECT_GE(m_chart.draws(), 1);
	EXPECT_GT(left()->maximum(), 1000);
}


TEST_F(ChartAxisTest, ScaleEnginesAndDateTimeMode) {
	EXPECT_FALSE(bottom()->isDateTime());
	EXPECT_FALSE(bottom()->isLogarithmic());

	bottom()->setDateTime(true);
	EXPECT_TRUE(bottom()->isDateTime());
	EXPECT_NE(dynamic_cast<const DateScaleDraw *>(m_chart.axisScaleDraw(QwtPlot::xBottom)), nullptr);
	const auto * dateEngine = dynamic_cast<const CHL::DateScaleEngine *>(m_chart.axisScaleEngine(QwtPlot::xBottom));
	ASSERT_NE(dateEngine, nullptr);
	EXPECT_EQ(dateEngine->timeSpec(), Qt::UTC);

	// a logarithmic scale leaves date-time mode
	bottom()->setLogarithmic();
	EXPECT_FALSE(bottom()->isDateTime());
	EXPECT_TRUE(bottom()->isLogarithmic());
	EXPECT_EQ(dynamic_cast<const DateScaleDraw *>(m_chart.axisScaleDraw(QwtPlot::xBottom)), nullptr);
	const QwtScaleEngine * logEngine = m_chart.axisScaleEngine(QwtPlot::xBottom);
	const QwtScaleDraw * plainDraw = m_chart.axisScaleDraw(QwtPlot::xBottom);
	EXPECT_EQ(logEngine->base(), 10);
	// a second call changes nothing: the same engine, the same scale draw
	bottom()->setLogarithmic();
	EXPECT_EQ(m_chart.axisScaleEngine(QwtPlot::xBottom), logEngine);
	EXPECT_EQ(m_chart.axisScaleDraw(QwtPlot::xBottom), plainDraw);

	bottom()->setLinear();
	EXPECT_FALSE(bottom()->isLogarithmic());
	EXPECT_NE(dynamic_cast<const QwtLinearScaleEngine *>(m_chart.axisScaleEngine(QwtPlot::xBottom)), nullptr);

	// switching date-time mode off gives a plain scale draw and a linear engine
	bottom()->setDateTime(true);
	bottom()->setDateTime(false);
	EXPECT_FALSE(bottom()->isDateTime());
	EXPECT_EQ(dynamic_cast<const DateScaleDraw *>(m_chart.axisScaleDraw(QwtPlot::xBottom)), nullptr);
	EXPECT_EQ(dynamic_cast<const CHL::DateScaleEngine *>(m_chart.axisScaleEngine(QwtPlot::xBottom)), nullptr);
}


TEST_F(ChartAxisTest, DateLabelsInUtc) {
	bottom()->setDateTime(true);
	const double t = utcMs(2001, 1, 1, 13, 0);
	const double hour = 3600e3;
	const double day = 24 * hour;

	// ticks one hour apart: time above date
	bottom()->setMinMax(t - 3 * hour, t + 3 * hour);
	for (double step : majorSteps())
		ASSERT_EQ(step, hour);
	EXPECT_EQ(bottom()->label(t, 0).text(), "13:00\n01.01.");
	// the scale draw labels its ticks the same way
	EXPECT_EQ(m_chart.axisScaleDraw(QwtPlot::xBottom)->label(t).text(), "13:00\n01.01.");

	// ticks a day apart: the date; one level finer the hour format
	bottom()->setMinMax(t - 3 * day, t + 3 * day);
	for (double step : majorSteps())
		ASSERT_EQ(step, day);
	EXPECT_EQ(bottom()->label(t, 0).text(), "01.01.2001");
	EXPECT_EQ(bottom()->label(t, 1).text(), "13:00\n01.01.");
	// far below milliseconds stays at milliseconds
	EXPECT_EQ(bottom()->label(t + 1234, 20).text(), "13:00:01:234");

	// another time specification moves the labels
	bottom()->setDateTimeSpec(Qt::OffsetFromUTC);
	bottom()->setDateTimeSpec(Qt::UTC);
	EXPECT_EQ(bottom()->label(t, 1).text(), "13:00\n01.01.");
}


TEST_F(ChartAxisTest, DateFormats) {
	EXPECT_EQ(DateScaleDraw::defaultFormats(),
			  QStringList({"hh:mm:ss:zzz", "dd hh:mm:ss", "dd.MM. hh:mm", "hh:mm;;dd.MM.", "dd.MM.yyyy", "dd.MM.yyyy",
						   "MMM yyyy", "yyyy"}));
	DateScaleDraw draw;
	EXPECT_EQ(draw.timeSpec(), Qt::UTC);
	EXPECT_EQ(draw.dateFormat(QwtDate::Hour), "hh:mm\ndd.MM.");
	EXPECT_EQ(draw.dateFormat(QwtDate::Year), "yyyy");

	// a list of another length than eight changes nothing
	draw.setDateFormats(QStringList(7, "yy"));
	draw.setDateFormats(QStringList(9, "yy"));
	EXPECT_EQ(draw.dateFormat(QwtDate::Hour), "hh:mm\ndd.MM.");
	QStringList formats = DateScaleDraw::defaultFormats();
	formats[3] = "hh;;mm;;dd";
	draw.setDateFormats(formats);
	EXPECT_EQ(draw.dateFormat(QwtDate::Hour), "hh\nmm\ndd");
}


TEST_F(ChartAxisTest, DateFormatsOnlyInDateTimeMode) {
	const QStringList years(8, "yyyy");
	// outside date-time mode: ignored, and not kept for later
	bottom()->setDateTimeFormats(years);
	bottom()->setDateTime(true);
	const double t = utcMs(2001, 1, 1, 13, 0);
	bottom()->setMinMax(t - 3 * 3600e3, t + 3 * 3600e3);
	EXPECT_EQ(bottom()->label(t, 0).text(), "13:00\n01.01.");

	bottom()->setDateTimeFormats(years);
	EXPECT_EQ(bottom()->label(t, 0).text(), "2001");
	EXPECT_EQ(m_chart.axisScaleDraw(QwtPlot::xBottom)->label(t).text(), "2001");
}


TEST_F(ChartAxisTest, CoordinateTextsOfPlainAxes) {
	// the scale draw's own label
	EXPECT_EQ(left()->label(2.5, 1).text(), m_chart.axisScaleDraw(QwtPlot::yLeft)->label(2.5).text());
	EXPECT_EQ(left()->label(1234.5, 0).text(), QLocale().toString(1234.5));
}


TEST_F(ChartAxisTest, TitleSpacingSetsTheAxisThickness) {
	bottom()->setTitle("Time [h]");
	left()->setTitle("Temperature [C]");
	m_chart.updateLayout();
	const QwtScaleWidget * bottomWidget = m_chart.axisWidget(QwtPlot::xBottom);
	const QwtScaleWidget * leftWidget = m_chart.axisWidget(QwtPlot::yLeft);

	bottom()->setTitleSpacing(80);
	EXPECT_EQ(bottomWidget->height(), 80);
	EXPECT_EQ(bottom()->titleSpacing(), bottomWidget->spacing());
	EXPECT_LT(bottom()->titleSpacing(), 80);
	EXPECT_GT(bottom()->titleSpacing(), 0);

	left()->setTitleSpacing(100);
	EXPECT_EQ(leftWidget->width(), 100);
	EXPECT_EQ(left()->titleSpacing(), leftWidget->spacing());

	// thinner than scale and title need: no spacing at all
	bottom()->setTitleSpacing(3);
	EXPECT_EQ(bottom()->titleSpacing(), 0);
	EXPECT_GT(bottomWidget->height(), 3);
}


TEST_F(ChartAxisTest, TitlesFontsAndTicks) {
	QFont font("Helvetica", 15);
	left()->setTitleFont(font);
	left()->setTitle("Moisture <i>content</i>");
	EXPECT_EQ(left()->title(), "Moisture <i>content</i>");
	EXPECT_EQ(left()->titleFont(), font);
	const QwtText title = m_chart.axisTitle(QwtPlot::yLeft);
	EXPECT_TRUE(title.testPaintAttribute(QwtText::PaintUsingTextFont));
	// a new font keeps the text
	font.setPointSize(9);
	left()->setTitleFont(font);
	EXPECT_EQ(left()->title(), "Moisture <i>content</i>");
	EXPECT_EQ(left()->titleFont().pointSize(), 9);

	// tick counts: the plot's own before the first call, then the value set
	EXPECT_EQ(left()->axisMaxMajor(), m_chart.axisMaxMajor(QwtPlot::yLeft));
	EXPECT_EQ(left()->axisMaxMinor(), m_chart.axisMaxMinor(QwtPlot::yLeft));
	left()->setAxisMaxMajor(4);
	left()->setAxisMaxMinor(2);
	EXPECT_EQ(left()->axisMaxMajor(), 4);
	EXPECT_EQ(m_chart.axisMaxMajor(QwtPlot::yLeft), 4);
	EXPECT_EQ(left()->axisMaxMinor(), 2);

	left()->setLabelSpacing(7);
	EXPECT_EQ(left()->labelSpacing(), 7);

	left()->setAxisLabelAlignment(1, 2);
	EXPECT_EQ(m_chart.axisScaleDraw(QwtPlot::yLeft)->labelAlignment(), Qt::AlignRight | Qt::AlignVCenter);
	left()->setAxisLabelAlignment(5, 0);
	EXPECT_EQ(m_chart.axisScaleDraw(QwtPlot::yLeft)->labelAlignment(), Qt::Alignment(Qt::AlignTop));

	left()->setVisible(false);
	EXPECT_FALSE(left()->isVisible());
	EXPECT_FALSE(left()->hasSeriesAttached());		// no model
}


TEST_F(ChartAxisTest, FrozenAxesKeepTheirDivision) {
	left()->setMinMax(0, 10);
	left()->setAutoScaleEnabled(true);
	EXPECT_TRUE(left()->isAutoScaleEnabled());
	left()->setAutoScaleEnabled(false);
	EXPECT_FALSE(left()->isAutoScaleEnabled());
	// a later change of the tick count divides the same range
	left()->setAxisMaxMajor(3);
	m_chart.replot();
	EXPECT_EQ(left()->minimum(), 0);
	EXPECT_EQ(left()->maximum(), 10);
}


/*! A chart that points at a model without binding it (no connections, no series). */
class ModelChart : public CHL::Chart {
public:
	void point(CHL::AbstractChartModel * model) { m_model = model; }
};


TEST(ChartAxisSeries, AxesWithSeriesOfTheModel) {
	ModelChart chart;
	auto attached = [&chart](ChartAxis::AxisType type) { return chart.axis(type)->hasSeriesAttached(); };
	EXPECT_FALSE(attached(ChartAxis::AxisXBottom));

	CHL::LineSeriesDummyModel model;
	chart.point(&model);
	EXPECT_FALSE(attached(ChartAxis::AxisXBottom));
	EXPECT_FALSE(attached(ChartAxis::AxisYLeft));

	// two series on the left axis
	model.beginInsertSeries(0, 1);
	model.endInsertSeries();
	EXPECT_TRUE(attached(ChartAxis::AxisXBottom));
	EXPECT_TRUE(attached(ChartAxis::AxisYLeft));
	EXPECT_FALSE(attached(ChartAxis::AxisYRight));
	EXPECT_FALSE(attached(ChartAxis::AxisXTop));

	// one of them moves to the right
	ASSERT_TRUE(model.setSeriesData(false, 1, CHL::AbstractLineSeriesModel::SeriesLeftAxis));
	EXPECT_TRUE(attached(ChartAxis::AxisYLeft));
	EXPECT_TRUE(attached(ChartAxis::AxisYRight));
	ASSERT_TRUE(model.setSeriesData(false, 0, CHL::AbstractLineSeriesModel::SeriesLeftAxis));
	EXPECT_FALSE(attached(ChartAxis::AxisYLeft));
	EXPECT_TRUE(attached(ChartAxis::AxisYRight));
	chart.point(nullptr);
}


TEST(ChartAxisIds, ModelPositionsAndPlotAxes) {
	EXPECT_EQ(CHL::axisModelTypeToAxisid(AbstractChartModel::AxisX), QwtPlot::xBottom);
	EXPECT_EQ(CHL::axisModelTypeToAxisid(AbstractChartModel::AxisYLeft), QwtPlot::yLeft);
	EXPECT_EQ(CHL::axisModelTypeToAxisid(AbstractChartModel::AxisYRight), QwtPlot::yRight);
	EXPECT_EQ(CHL::axisModelTypeToAxisid(static_cast<AbstractChartModel::AxisPosition>(3)), -1);

	for (int position = 0; position < 3; ++position) {
		const auto p = static_cast<AbstractChartModel::AxisPosition>(position);
		EXPECT_EQ(CHL::axisIdToAxisModelType(CHL::axisModelTypeToAxisid(p)), p);
	}
	for (int id : {3, -1, 4}) {
		try {
			CHL::axisIdToAxisModelType(id);
			ADD_FAILURE() << "no exception for axis id " << id;
		}
		catch (const KOR::Exception & e) {
			EXPECT_EQ(std::string(e.what()), "Unknown axis type");
			EXPECT_EQ(std::string(e.location()), "[AbstractChartModel::AxisPosition]");
		}
	}
}

} // namespace
