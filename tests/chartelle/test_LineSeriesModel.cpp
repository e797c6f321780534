/*
 * Checks how a line chart model keeps one style record per series and what it announces when a
 * record changes. The in-memory tests add records through the begin/end insert pair, set and read
 * single roles, and compare the signals gathered by a SignalLog; the order of those signals is
 * part of what is checked. The XML tests write a model, look at the elements or read the text into
 * a second model, and check what remains after a failed read. Models are created inside the tests,
 * so no state passes from one test to the next. The last two tests cover a model without values
 * and the data object with a single point at the origin.
 */
#include <QBrush>
#include <QPen>

#include <gtest/gtest.h>

#include <KOR_Unit.h>

#include <Chl_LineSeriesDummyModel.h>
#include <Chl_SeriesDataEmpty.h>

#include <TestHelpers.h>

#include "TestChartModels.h"

using CHL::AbstractCartesianChartModel;
using CHL::AbstractChartModel;
using CHL::AbstractLineSeriesModel;
using CHL::LineSeriesDummyModel;
using test::SignalLog;

namespace {

using L = AbstractLineSeriesModel;
const AbstractChartModel::AxisPosition YL = AbstractChartModel::AxisYLeft;
const AbstractChartModel::AxisPosition YR = AbstractChartModel::AxisYRight;

/*! A model with 'n' default records. */
void addSeries(LineSeriesDummyModel & m, int n) {
	// The range is inclusive and starts behind the last record: with 2 series and n = 3 it is
	// 2..4. n has to be at least 1, otherwise the end would lie before the start.
	m.beginInsertSeries(m.seriesCount(), m.seriesCount() + n - 1);
	m.endInsertSeries();
}

/*! The first "Series" element of what the model writes, in a document kept by the caller. */
const TiXmlElement * firstSeries(TiXmlDocument & doc, const AbstractChartModel & m) {
	// The returned element belongs to 'doc', so the caller must keep the document for as long as
	// the pointer is used. The model has to write a "SeriesProperties" element, because the chain
	// below does not check for null.
	test::parse(doc, test::writtenXML(m));
	return doc.RootElement()->FirstChildElement("SeriesProperties")->FirstChildElement("Series");
}

} // namespace


TEST(LineSeriesModel, defaultColors) {
	// The palette has 14 entries and starts again after the last: 14 gives the colour of 0, 15
	// that of 1, and 27 = 14 + 13 that of 13.
	EXPECT_EQ(CHL::colorFromDefault(0).name(), "#000000");
	EXPECT_EQ(CHL::colorFromDefault(1).name(), "#e41a1c");
	EXPECT_EQ(CHL::colorFromDefault(13).name(), "#004586");
	EXPECT_EQ(CHL::colorFromDefault(14).name(), "#000000");
	EXPECT_EQ(CHL::colorFromDefault(15).name(), "#e41a1c");
	EXPECT_EQ(L::colorFromIndex(27), CHL::colorFromDefault(13));
}


TEST(LineSeriesModel, defaultRecord) {
	LineSeriesDummyModel m;
	EXPECT_EQ(m.chartType(), AbstractChartModel::LineChart);
	EXPECT_EQ(m.seriesCount(), 0);
	addSeries(m, 1);
	// The whole pen is compared, so a change of the default cap or join fails here as well as one
	// of colour, width or style.
	EXPECT_EQ(m.seriesData(0, L::SeriesPen).value<QPen>(),
			  QPen(QBrush(Qt::black), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
	EXPECT_EQ(m.seriesData(0, L::SeriesLineWidth).toInt(), 2);
	EXPECT_TRUE(m.seriesData(0, L::SeriesLeftAxis).toBool());
	// A default series has no marker style (-1), yet its marker size and colour are already set.
	EXPECT_EQ(m.seriesData(0, L::SeriesMarkerStyle).toInt(), -1);
	EXPECT_EQ(m.seriesData(0, L::SeriesMarkerSize).toUInt(), 4u);
	EXPECT_EQ(m.seriesData(0, L::SeriesMarkerColor).value<QColor>(), QColor(Qt::blue));
	EXPECT_EQ(m.seriesData(0, L::SeriesBrush).value<QBrush>(), QBrush(Qt::blue, Qt::NoBrush));
	// The numbers 0 and 16 name no role of a record; reading them gives an invalid QVariant
	// instead of some default.
	EXPECT_FALSE(m.seriesData(0, 0).isValid());
	EXPECT_FALSE(m.seriesData(0, 16).isValid());
	EXPECT_EQ(m.constructionLinesCount(), 0u);
}


// Every settable role: a new value is announced once, the current one silently (the title always).
TEST(LineSeriesModel, settingRoles) {
	struct Case {
		int			role;
		QVariant	value;
		QVariant	expected;	// invalid: the value itself
	};
	// Text is included where the model converts it: "3" must come back as the number 3 and
	// "#654321" as a colour, which is why these rows carry an expected value of their own.
	const std::vector<Case> cases = {
		{ L::SeriesPen,				QPen(Qt::red, 5, Qt::DashLine),	QVariant() },
		{ L::SeriesLineWidth,		7,								QVariant() },
		{ L::SeriesLineWidth,		QString("3"),					3 },
		{ L::SeriesColor,			QColor("#123456"),				QVariant() },
		{ L::SeriesColor,			QString("#654321"),				QColor("#654321") },
		{ L::SeriesLineStyle,		2,								QVariant() },
		{ L::SeriesMarkerStyle,		5,								QVariant() },
		{ L::SeriesInverted,		true,							QVariant() },
		{ L::SeriesFitted,			true,							QVariant() },
		{ L::SeriesInLegend,		false,							QVariant() },
		{ L::SeriesMarkerSize,		9u,								QVariant() },
		{ L::SeriesMarkerFilled,	false,							QVariant() },
		{ L::SeriesMarkerColor,		QColor(Qt::green),				QVariant() },
		{ L::SeriesBrush,			QBrush(Qt::red, Qt::Dense4Pattern), QVariant() },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.role);
		// Each case starts with a new model, so the value set before it cannot make the new one
		// look unchanged and suppress the signal.
		LineSeriesDummyModel m;
		addSeries(m, 2);
		// The log is connected after the records are added; otherwise the insert signals would be
		// in it too.
		SignalLog log(&m);
		ASSERT_TRUE(m.setSeriesData(c.value, 1, c.role));
		const QVariant expected = c.expected.isValid() ? c.expected : c.value;
		EXPECT_EQ(m.seriesData(1, c.role), expected);
		// Setting the value that is already there still counts as success. Only the log shows the
		// difference: after two calls it holds one entry.
		EXPECT_TRUE(m.setSeriesData(expected, 1, c.role));
		// The signal carries first series, last series and role. A change of series 1 alone
		// therefore starts with "1,1".
		EXPECT_EQ(log.m_signals, std::vector<std::string>{"seriesViewChanged(1,1," + std::to_string(c.role) + ")"});
		// An untouched model supplies the default to compare with, so the check needs no table of
		// default values.
		LineSeriesDummyModel fresh;
		addSeries(fresh, 1);
		EXPECT_EQ(m.seriesData(0, c.role), fresh.seriesData(0, c.role));	// the other record stays
	}

	// One model serves the exceptions below, and its log is compared before the pen is changed, so
	// the later calls add nothing to that comparison.
	LineSeriesDummyModel m;
	addSeries(m, 1);
	SignalLog log(&m);
	// the title is announced also when it is the same
	EXPECT_TRUE(m.setSeriesData(QString("T"), 0, L::SeriesTitle));
	EXPECT_TRUE(m.setSeriesData(QString("T"), 0, L::SeriesTitle));
	// The title is set through SeriesTitle and can be read through SeriesTitleText too. The second
	// role is for reading only; refusedValues checks that setting it fails.
	EXPECT_EQ(m.seriesData(0, L::SeriesTitleText).toString(), "T");
	// the line style is not
	EXPECT_TRUE(m.setSeriesData(0, 0, L::SeriesLineStyle));
	// Both entries come from the title, which is role 1. The line style was already 0, so setting
	// 0 adds no third entry.
	EXPECT_EQ(log.m_signals, (std::vector<std::string>{"seriesViewChanged(0,0,1)", "seriesViewChanged(0,0,1)"}));
	// width and colour are the pen's
	m.setSeriesData(QColor(Qt::red), 0, L::SeriesColor);
	// Colour and width are changed one after the other, and the second call must not undo the
	// first. Style, cap and join keep their defaults.
	m.setSeriesData(4, 0, L::SeriesLineWidth);
	EXPECT_EQ(m.seriesData(0, L::SeriesPen).value<QPen>(),
			  QPen(QBrush(Qt::red), 4.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
}


TEST(LineSeriesModel, refusedValues) {
	LineSeriesDummyModel m;
	addSeries(m, 1);
	SignalLog log(&m);
	// Three kinds of refusal follow: roles that do not exist or cannot be set, a width that is no
	// number or is negative, and variants that do not convert to the type of the role.
	EXPECT_FALSE(m.setSeriesData(QString("x"), 0, 0));
	EXPECT_FALSE(m.setSeriesData(QString("x"), 0, L::SeriesTitleText));
	EXPECT_FALSE(m.setSeriesData(QString("x"), 0, 16));
	EXPECT_FALSE(m.setSeriesData(QString("abc"), 0, L::SeriesLineWidth));
	EXPECT_FALSE(m.setSeriesData(-1, 0, L::SeriesLineWidth));
	EXPECT_FALSE(m.setSeriesData(QVariant(), 0, L::SeriesPen));
	EXPECT_FALSE(m.setSeriesData(QVariant::fromValue(QSize(1, 2)), 0, L::SeriesMarkerColor));
	// A refused call must leave no trace: no signal, and the width is still the default 2.
	EXPECT_TRUE(log.m_signals.empty());
	EXPECT_EQ(m.seriesData(0, L::SeriesLineWidth).toInt(), 2);
	// The title is checked because the refused call with SeriesTitleText could have written to it.
	EXPECT_EQ(m.seriesData(0, L::SeriesTitle).toString(), "");
	// without a conversion check a text that is no number counts as 0
	m.setSeriesData(3, 0, L::SeriesLineStyle);
	// The style is set to 3 first since 0 is also the default; without that step the fall to 0
	// would not be visible.
	EXPECT_TRUE(m.setSeriesData(QString("abc"), 0, L::SeriesLineStyle));
	EXPECT_EQ(m.seriesData(0, L::SeriesLineStyle).toInt(), 0);
}


TEST(LineSeriesModel, seriesMoveBetweenAxes) {
	LineSeriesDummyModel m;
	addSeries(m, 2);
	// The unit is set before the log is connected, so only the signals caused by the moves are
	// recorded.
	m.setAxisData(KOR::Unit("C").id(), YL, AbstractCartesianChartModel::AxisUnitId);
	SignalLog log(&m);
	// to the right: the axis is shown and takes the left unit, before the series is announced
	ASSERT_TRUE(m.setSeriesData(false, 1, L::SeriesLeftAxis));
	EXPECT_TRUE(m.axisData(YR, AbstractCartesianChartModel::AxisEnabled).toBool());
	EXPECT_EQ(m.axisData(YR, AbstractCartesianChartModel::AxisUnitId).toUInt(), KOR::Unit("C").id());
	// In "axisChanged(2,0)" the 2 is the right axis and 0 its enabled flag; 15 is its unit.
	// Observers of the series signal can thus rely on an axis that is already shown and has its
	// unit.
	EXPECT_EQ(log.m_signals, (std::vector<std::string>{"axisChanged(2,0)", "axisChanged(2,15)",
													   "seriesViewChanged(1,1,6)"}));
	// a right axis with a unit keeps it
	m.setAxisData(KOR::Unit("%").id(), YR, AbstractCartesianChartModel::AxisUnitId);
	// Now both series are on the right. The left unit is still "C", so a copy that ignored the
	// existing "%" would show here.
	m.setSeriesData(false, 0, L::SeriesLeftAxis);
	EXPECT_EQ(m.axisData(YR, AbstractCartesianChartModel::AxisUnitId).toUInt(), KOR::Unit("%").id());
	// back to the left: the right axis is hidden once no series uses it
	m.setSeriesData(true, 1, L::SeriesLeftAxis);
	// Series 0 still uses the right axis after series 1 has left, so it must stay visible.
	EXPECT_TRUE(m.axisData(YR, AbstractCartesianChartModel::AxisEnabled).toBool());
	log.m_signals.clear();
	m.setSeriesData(true, 0, L::SeriesLeftAxis);
	EXPECT_FALSE(m.axisData(YR, AbstractCartesianChartModel::AxisEnabled).toBool());
	// No unit signal appears, because the left axis still has its own unit "C" and takes nothing
	// over.
	EXPECT_EQ(log.m_signals, (std::vector<std::string>{"axisChanged(2,0)", "seriesViewChanged(0,0,6)"}));
	// a left axis without unit takes the right one's
	m.setAxisData(0u, YL, AbstractCartesianChartModel::AxisUnitId);
	// The series has to go right first, since setting it to the left while it is there would
	// change nothing. The right axis has kept "%" while hidden and passes it on when the series
	// returns.
	m.setSeriesData(false, 0, L::SeriesLeftAxis);
	m.setSeriesData(true, 0, L::SeriesLeftAxis);
	EXPECT_EQ(m.axisData(YL, AbstractCartesianChartModel::AxisUnitId).toUInt(), KOR::Unit("%").id());
}


TEST(LineSeriesModel, recordsFollowInsertAndRemove) {
	LineSeriesDummyModel m;
	addSeries(m, 3);
	for (int i = 0; i < 3; ++i)
		m.setSeriesData(QString("S%1").arg(i), i, L::SeriesTitle);
	// observers of the announcement still see the records
	std::vector<int> countsSeen;
	// The count is taken while the signal is being delivered. A value of 1 instead of 3 would mean
	// that the records were dropped before the observers could read them.
	QObject::connect(&m, &AbstractChartModel::seriesAboutToBeRemoved, [&]() { countsSeen.push_back(m.seriesCount()); });
	m.beginRemoveSeries(0, 1);
	m.endRemoveSeries();
	EXPECT_EQ(countsSeen, std::vector<int>{3});
	ASSERT_EQ(m.seriesCount(), 1);
	// Removing 0..1 moves the third record to index 0 together with its title.
	EXPECT_EQ(m.seriesData(0, L::SeriesTitle).toString(), "S2");
	// Two records are inserted in front, so "S2" moves from index 0 to 2 and index 0 holds a
	// default record.
	m.beginInsertSeries(0, 1);
	m.endInsertSeries();
	EXPECT_EQ(m.seriesData(0, L::SeriesTitle).toString(), "");
	EXPECT_EQ(m.seriesData(2, L::SeriesTitle).toString(), "S2");

	// whole records: replaced with seriesChanged, swapped silently
	L::LineInformation info;
	info.m_title = "whole";
	SignalLog log(&m);
	// This overload takes the index first and the record second, whereas the form with a role
	// takes the value first.
	m.setSeriesData(1, info);
	// The swap sends no signal, so a caller that needs observers to notice has to announce the
	// change in another way.
	m.swapSeriesData(1, 2);
	EXPECT_EQ(log.m_signals, std::vector<std::string>{"seriesChanged(1,1)"});
	EXPECT_EQ(m.seriesData(1, L::SeriesTitle).toString(), "S2");
	EXPECT_EQ(m.seriesData(2, L::SeriesTitle).toString(), "whole");

	m.setAxisData(KOR::Unit("C").id(), YL, AbstractCartesianChartModel::AxisUnitId);
	// Clearing drops the records and also resets the axes: the unit set just before is 0 again.
	m.clearCachedData();
	EXPECT_EQ(m.seriesCount(), 0);
	EXPECT_EQ(m.axisData(YL, AbstractCartesianChartModel::AxisUnitId).toUInt(), 0u);
}


// *** XML ***

TEST(LineSeriesModelXML, writing) {
	LineSeriesDummyModel m;
	addSeries(m, 2);
	m.setSeriesData(QColor(Qt::red), 1, L::SeriesColor);
	m.setSeriesData(3, 1, L::SeriesLineWidth);
	TiXmlDocument doc;
	const TiXmlElement * s = firstSeries(doc, m);
	// The root keeps this order of sections: series, axes, chart.
	EXPECT_EQ(test::childNames(doc.RootElement()),
			  (std::vector<std::string>{"SeriesProperties", "AxisProperties", "ChartProperties"}));
	// a default record: an empty element
	EXPECT_EQ(s->FirstChild(), nullptr);
	EXPECT_EQ(s->FirstAttribute(), nullptr);
	s = s->NextSiblingElement("Series");
	// Only values that differ from the default are written. Width comes before colour although the
	// colour was set first, so the order is the writer's and not that of the calls.
	EXPECT_EQ(test::childNames(s), (std::vector<std::string>{"PenWidth", "PenColor"}));
	EXPECT_STREQ(s->FirstChildElement("PenWidth")->GetText(), "3");
	EXPECT_STREQ(s->FirstChildElement("PenColor")->GetText(), "#ff0000");
	EXPECT_EQ(s->FirstAttribute(), nullptr);

	m.m_writeDefaultValues = true;
	TiXmlDocument all;
	s = firstSeries(all, m);
	// With default values included, the four flags are attributes and the other values are child
	// elements in a fixed order.
	EXPECT_EQ(test::attributeNames(s), (std::vector<std::string>{"leftAxis", "inverted", "fitted", "inLegend"}));
	EXPECT_EQ(test::childNames(s), (std::vector<std::string>{"TitleText", "LineStyle", "MarkerStyle", "PenWidth",
		"PenStyle", "PenColor", "MarkerColor", "MarkerSize", "MarkerFilled", "BrushStyle", "BrushColor"}));
	// An empty title is still written, as an element without a text node.
	EXPECT_EQ(s->FirstChildElement("TitleText")->FirstChild(), nullptr);
	EXPECT_STREQ(s->FirstChildElement("BrushColor")->GetText(), "#0000ff");
}


TEST(LineSeriesModelXML, roundTrip) {
	LineSeriesDummyModel m;
	addSeries(m, 3);
	// The title holds a non-ASCII letter and the characters that XML has to escape.
	m.setSeriesData(QString("Temperatur <außen> & \"innen\""), 0, L::SeriesTitle);
	// Cap and join are left at the pen's defaults here, since the text does not carry them.
	m.setSeriesData(QPen(QColor("#102030"), 5, Qt::DashDotLine), 1, L::SeriesPen);
	m.setSeriesData(false, 1, L::SeriesLeftAxis);
	m.setSeriesData(true, 1, L::SeriesInverted);
	m.setSeriesData(true, 1, L::SeriesFitted);
	m.setSeriesData(false, 1, L::SeriesInLegend);
	m.setSeriesData(-1, 1, L::SeriesLineStyle);
	m.setSeriesData(3, 1, L::SeriesMarkerStyle);
	m.setSeriesData(11u, 1, L::SeriesMarkerSize);
	m.setSeriesData(false, 1, L::SeriesMarkerFilled);
	m.setSeriesData(QColor("#abcdef"), 1, L::SeriesMarkerColor);
	m.setSeriesData(QBrush(QColor("#fedcba"), Qt::CrossPattern), 2, L::SeriesBrush);
	// the axis form writes an enabled right axis as nothing, which reads back as hidden
	m.setAxisData(false, YR, AbstractCartesianChartModel::AxisEnabled);
	// This text is taken before the loop and holds only the differing values; both passes use it
	// for the second read.
	const std::string text = test::writtenXML(m);
	// The short and the full form must both give the same model back.
	for (bool all : { false, true }) {
		m.m_writeDefaultValues = all;
		LineSeriesDummyModel back;
		SignalLog log(&back);
		test::readXML(back, test::writtenXML(m));
		// One pair of signals encloses the whole read; the three new records are not announced one
		// by one.
		EXPECT_EQ(log.m_signals, (std::vector<std::string>{"modelAboutToBeChanged()", "modelChanged()"}));
		ASSERT_EQ(back.seriesCount(), 3);
		for (int i = 0; i < 3; ++i)
			for (int role = 1; role < L::NUM_LSDR; ++role) {
				if (role == L::SeriesPen)	// cap and join are not stored
					continue;
				EXPECT_EQ(back.seriesData(i, role), m.seriesData(i, role)) << i << " " << role;
			}
		EXPECT_EQ(test::differentRoles(back, m), std::vector<std::string>{});
		// Both models must write in the same form, or the texts below would differ even with equal
		// values.
		back.m_writeDefaultValues = all;
		EXPECT_EQ(test::writtenXML(back), test::writtenXML(m));
		// reading the same style twice doubles the records
		test::readXML(back, text);
		// Reading appends to the records that are there, 3 + 3 = 6. To replace a style the model
		// has to be cleared first.
		EXPECT_EQ(back.seriesCount(), 6);
	}
}


TEST(LineSeriesModelXML, reading) {
	// attributes and numbers of other forms; unknown colours give invalid ones; other elements are skipped
	LineSeriesDummyModel m;
	// The unknown element before the series must not be counted as a record. An unreadable colour
	// does not end the reading, unlike an unreadable number: the marker size behind it still
	// arrives.
	test::readXML(m, "<PlotwiseStyle><SeriesProperties><Other/>"
					 "<Series leftAxis=\"0\" inLegend=\"1\"><PenColor>nonsense</PenColor><MarkerColor/>"
					 "<MarkerSize>12</MarkerSize></Series>"
					 "</SeriesProperties></PlotwiseStyle>");
	ASSERT_EQ(m.seriesCount(), 1);
	EXPECT_FALSE(m.seriesData(0, L::SeriesLeftAxis).toBool());
	EXPECT_FALSE(m.seriesData(0, L::SeriesColor).value<QColor>().isValid());
	EXPECT_FALSE(m.seriesData(0, L::SeriesMarkerColor).value<QColor>().isValid());
	EXPECT_EQ(m.seriesData(0, L::SeriesMarkerSize).toUInt(), 12u);

	// without "SeriesProperties" no records, and the axes are still read
	LineSeriesDummyModel axes;
	// Axis index 1 is the left y axis, as the check of the title shows.
	test::readXML(axes, "<PlotwiseStyle><AxisProperties><Axis index=\"1\"><TitleText>T</TitleText></Axis>"
						"</AxisProperties></PlotwiseStyle>");
	EXPECT_EQ(axes.seriesCount(), 0);
	EXPECT_EQ(axes.axisData(YL, AbstractCartesianChartModel::AxisTitleText).toString(), "T");
}


TEST(LineSeriesModelXML, failures) {
	struct Case {
		const char *	series;
		const char *	conversionMessage;
	};
	// The rows cover text that is no number, an empty element, a negative value for an unsigned
	// size and a word that is no bool.
	const std::vector<Case> cases = {
		{ "<LineStyle>abc</LineStyle>",		"Could not convert 'abc' into value." },
		{ "<PenWidth/>",					"Could not convert '' into value." },
		{ "<MarkerSize>-3</MarkerSize>",	"Could not convert '-3' into value." },
		{ "<MarkerFilled>yes</MarkerFilled>", "Could not convert 'yes' into bool." },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.series);
		LineSeriesDummyModel m;
		// The bad series stands between two good ones, and an axis follows. This shows both what
		// is kept and where the reading stops.
		const std::string text = std::string("<PlotwiseStyle><SeriesProperties><Series><TitleText>first</TitleText></Series>"
											 "<Series>") + c.series + "</Series><Series/></SeriesProperties>"
								 "<AxisProperties><Axis index=\"0\"><TitleText>T</TitleText></Axis></AxisProperties>"
								 "</PlotwiseStyle>";
		const KOR::Exception ex = test::thrown([&]() { test::readXML(m, text); });
		// The conversion error comes first and the message of the series reader second, so the
		// cause is ahead of its context.
		EXPECT_EQ(test::stackTexts(ex), (std::vector<std::string>{c.conversionMessage, "Error reading chart series."}));
		EXPECT_EQ(std::string(ex.location()), "[AbstractLineSeriesModel::readXML]");
		// the record before the failing one stays, the axes are not read
		ASSERT_EQ(m.seriesCount(), 1);
		EXPECT_EQ(m.seriesData(0, L::SeriesTitle).toString(), "first");
		EXPECT_EQ(m.axisData(AbstractChartModel::AxisX, AbstractCartesianChartModel::AxisTitleText).toString(), "");
	}
}


// *** Models without values ***

TEST(LineSeriesDummyModel, seriesAreTheRecordsRead) {
	LineSeriesDummyModel m;
	test::readXML(m, "<PlotwiseStyle><SeriesProperties><Series/><Series/><Series/></SeriesProperties></PlotwiseStyle>");
	EXPECT_EQ(m.seriesCount(), 3);
	// Having series does not mean having values; users of this model must expect null pointers for
	// an existing index.
	EXPECT_EQ(m.xValues(0), nullptr);
	EXPECT_EQ(m.yValues(2), nullptr);
}


TEST(SeriesDataEmpty, onePointAtTheOrigin) {
	const CHL::SeriesDataEmpty data;
	// The size is 1 rather than 0, and the index is not checked: sample 7 gives the same point as
	// sample 0.
	EXPECT_EQ(data.size(), 1u);
	EXPECT_EQ(data.sample(0), QPointF(0, 0));
	EXPECT_EQ(data.sample(7), QPointF(0, 0));
	EXPECT_EQ(data.boundingRect(), QRectF(0, 0, 0, 0));
	EXPECT_TRUE(data.boundingRect().isEmpty());
}
