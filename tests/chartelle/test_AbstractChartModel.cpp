/*
 * Checks the chart-wide settings of AbstractChartModel by way of the BaseChartModel test model:
 * what data() returns at the start, which values setData() takes or refuses, and which signals
 * follow. A SignalLog or QSignalSpy attached to a model records what is emitted from then on, so
 * the place where it is created decides which steps are checked. The XML tests pass settings
 * through writtenXML() and readXML() and compare models role by role with differentRoles(). Each
 * test builds its own models, so the tests do not depend on the order in which they run.
 */
#include <cmath>
#include <limits>

#include <QFont>
#include <QPen>

#include <gtest/gtest.h>

#include <TestHelpers.h>
#include <TestMessageCapture.h>

#include "TestChartModels.h"

using CHL::AbstractChartModel;
using test::BaseChartModel;
using test::SignalLog;

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();

// Has to differ from the default title and legend fonts, because settingRoles expects a change
// signal when it is stored.
QFont boldFont() {
	QFont f("DejaVu Sans", 13);
	f.setBold(true);
	return f;
}

} // namespace


TEST(AbstractChartModel, defaults) {
	BaseChartModel m;
	EXPECT_EQ(m.data(AbstractChartModel::TitleText).toString(), "Title");
	// The display text is a role of its own that setData() refuses (see refusedValues); for this
	// title it gives the same text.
	EXPECT_EQ(m.data(AbstractChartModel::TitleDisplayText), m.data(AbstractChartModel::TitleText));
	EXPECT_EQ(m.data(AbstractChartModel::LegendPosition).toInt(), 2);
	EXPECT_EQ(m.data(AbstractChartModel::LegendAlignment).toInt(), 3);
	EXPECT_EQ(m.data(AbstractChartModel::LegendIconWidth).toInt(), 20);
	EXPECT_EQ(m.data(AbstractChartModel::LegendOffset).toSize(), QSize(10, 10));
	EXPECT_EQ(m.data(AbstractChartModel::LegendSpacing).toInt(), 8);
	EXPECT_EQ(m.data(AbstractChartModel::LegendBackgroundColor).value<QColor>(), QColor(Qt::white));
	EXPECT_EQ(m.data(AbstractChartModel::LegendBackgroundTransparency).toDouble(), 1.0);
	// The format is held as a character code, so the role reads as the int 102 here.
	EXPECT_EQ(m.data(AbstractChartModel::CurveTrackerNumberFormat).toInt(), 'f');
	EXPECT_EQ(m.data(AbstractChartModel::CurveTrackerPrecision).toInt(), 2);
	EXPECT_TRUE(m.data(AbstractChartModel::ReservedFlag).toBool());
	EXPECT_TRUE(m.data(AbstractChartModel::ConstructionLinesVisible).toBool());
	EXPECT_EQ(m.data(AbstractChartModel::ConstructionLinesPen).value<QPen>(), QPen(Qt::black, 1, Qt::SolidLine));
	// A number that names no role gives an invalid QVariant. refusedValues builds on this when it
	// compares the values before and after for such numbers.
	EXPECT_FALSE(m.data(25).isValid());
	EXPECT_FALSE(m.data(-1).isValid());
	EXPECT_EQ(m.constructionLines(), nullptr);
}


// Every settable role: its current value is taken silently, a new one is stored and announced once.
TEST(AbstractChartModel, settingRoles) {
	struct Case {
		int			role;
		QVariant	value;
		QVariant	expected;	// invalid: the value itself
	};
	// Each value has to differ from the default of its role, or the step that expects one
	// chartChanged would find none: LegendPosition starts at 2 and becomes 4, LegendIconWidth goes
	// from 20 to 33. An expected value is given where the stored type is not the one handed in, as
	// with the string "4" that is stored as the int 4.
	const Case cases[] = {
		{ AbstractChartModel::TitleText, QString("Wall ü"), {} },
		{ AbstractChartModel::TitleFont, boldFont(), {} },
		{ AbstractChartModel::LegendVisible, false, {} },
		{ AbstractChartModel::LegendPosition, QString("4"), 4 },
		{ AbstractChartModel::LegendAlignment, 7, {} },
		{ AbstractChartModel::LegendHasFrame, false, {} },
		{ AbstractChartModel::LegendIconStyle, 1, {} },
		{ AbstractChartModel::LegendIconWidth, 33, {} },
		{ AbstractChartModel::LegendBackgroundColor, QString("#102030"), QColor(0x10, 0x20, 0x30) },
		{ AbstractChartModel::LegendBackgroundTransparency, 0.25, {} },
		{ AbstractChartModel::LegendOffset, QSize(3, 4), {} },
		{ AbstractChartModel::LegendMaxColumns, 2, {} },
		{ AbstractChartModel::LegendSpacing, -3, {} },	// no range checks
		{ AbstractChartModel::LegendFont, boldFont(), {} },
		{ AbstractChartModel::CurveTrackerVisible, true, {} },
		{ AbstractChartModel::CurveTrackerNumberFormat, QChar('e'), 101 },
		{ AbstractChartModel::CurveTrackerPrecision, 5, {} },
		{ AbstractChartModel::AxisY2TitleInverted, true, {} },
		{ AbstractChartModel::AxisScalesInside, true, {} },
		{ AbstractChartModel::ConstructionLinesVisible, false, {} },
		{ AbstractChartModel::ConstructionLinesPen, QPen(Qt::red, 3, Qt::DashLine), {} },
		{ AbstractChartModel::ReservedFlag, false, {} },
		{ AbstractChartModel::ShowCurrentTimePosition, true, {} },
		{ AbstractChartModel::CurrentTimePosition, 3600.5, {} },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.role);
		// A new model for each case, so that every role starts from its default and the log holds
		// the signals of this role alone.
		BaseChartModel m;
		SignalLog log(&m);
		// A return value of true means that the value was accepted, not that something changed:
		// writing back the current value succeeds without a signal.
		EXPECT_TRUE(m.setData(m.data(c.role), c.role));
		EXPECT_TRUE(log.m_signals.empty());
		EXPECT_TRUE(m.setData(c.value, c.role));
		EXPECT_EQ(m.data(c.role), c.expected.isValid() ? c.expected : c.value);
		EXPECT_EQ(log.m_signals, std::vector<std::string>{"chartChanged(" + std::to_string(c.role) + ")"});
		// The value is set again in the form it was handed in, not in the stored form. For "4"
		// this shows that the comparison with the current value comes after the conversion to int;
		// comparing the string first would announce a second change.
		EXPECT_TRUE(m.setData(c.value, c.role));
		EXPECT_EQ(log.m_signals.size(), 1u);
	}
}


// Refused values change nothing and announce nothing; so do unknown and read-only roles.
TEST(AbstractChartModel, refusedValues) {
	struct Case {
		int			role;
		QVariant	value;
	};
	// The cases cover a read-only role, values of a type that does not convert, text that is no
	// number, a format character that is not supported and numbers that name no role.
	// QChar(0x0165) has the code 357; cut down to eight bits it would be 101 and pass for 'e', so
	// the full code has to be checked.
	const Case cases[] = {
		{ AbstractChartModel::TitleDisplayText, QString("other") },
		{ AbstractChartModel::TitleFont, 12 },
		{ AbstractChartModel::LegendPosition, QString("bottom") },
		{ AbstractChartModel::LegendPosition, QVariant() },
		{ AbstractChartModel::LegendBackgroundColor, QSize(1, 1) },
		{ AbstractChartModel::LegendBackgroundTransparency, QString("half") },
		{ AbstractChartModel::LegendOffset, QString("10x10") },
		{ AbstractChartModel::CurveTrackerNumberFormat, QChar('x') },
		{ AbstractChartModel::CurveTrackerNumberFormat, QChar(0x0165) },	// 'e' + 256
		{ AbstractChartModel::ConstructionLinesPen, QColor(Qt::red) },
		{ 30, 1 },
		{ 25, 1 },
		{ -1, 1 },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.role);
		BaseChartModel m;
		QSignalSpy spy(&m, &AbstractChartModel::chartChanged);
		// For 25, 30 and -1 this is an invalid QVariant. Two invalid ones compare equal, so the
		// check after setData() works for these numbers too.
		const QVariant before = m.data(c.role);
		EXPECT_FALSE(m.setData(c.value, c.role));
		EXPECT_EQ(m.data(c.role), before);
		EXPECT_EQ(spy.count(), 0);
	}
}


// NaN is unequal to itself, so the comparison that keeps an unchanged value silent does not hold
// for it. Setting NaN twice on two roles therefore gives four signals, although the second call of
// each pair leaves the stored value as it was.
TEST(AbstractChartModel, nanIsNeverEqual) {
	BaseChartModel m;
	QSignalSpy spy(&m, &AbstractChartModel::chartChanged);
	EXPECT_TRUE(m.setData(NaN, AbstractChartModel::LegendBackgroundTransparency));
	EXPECT_TRUE(m.setData(NaN, AbstractChartModel::LegendBackgroundTransparency));
	EXPECT_TRUE(m.setData(NaN, AbstractChartModel::CurrentTimePosition));
	EXPECT_TRUE(m.setData(NaN, AbstractChartModel::CurrentTimePosition));
	// An ASSERT, because the lines below read entries up to index 3 and must not run on a shorter
	// list.
	ASSERT_EQ(spy.count(), 4);
	EXPECT_EQ(spy.at(0).at(0).toInt(), AbstractChartModel::LegendBackgroundTransparency);
	EXPECT_EQ(spy.at(1).at(0).toInt(), AbstractChartModel::LegendBackgroundTransparency);
	EXPECT_EQ(spy.at(3).at(0).toInt(), AbstractChartModel::CurrentTimePosition);
	// the current time takes what toDouble() gives, 0 for text that is no number
	EXPECT_TRUE(m.setData(QString("soon"), AbstractChartModel::CurrentTimePosition));
	// LegendBackgroundTransparency refuses such text (see refusedValues), whereas this role
	// accepts it, so the NaN stored above gives way to 0.
	EXPECT_EQ(m.data(AbstractChartModel::CurrentTimePosition).toDouble(), 0.0);
}


// The end calls take no range, so the model has to remember the range of each begin call and close
// the one opened last. Here the change of (0,0) lies inside the insertion of (2,3): seriesChanged
// reports (0,0) first, then seriesInserted gets (2,3) back.
TEST(AbstractChartModel, seriesOperationsNest) {
	BaseChartModel m;
	SignalLog log(&m);
	m.beginInsertSeries(2, 3);
	m.beginChangeSeries(0, 0);
	m.endChangeSeries();
	m.endInsertSeries();
	m.beginRemoveSeries(1, 4);
	m.endRemoveSeries();
	m.beginResetModel();
	m.endResetModel();
	m.beginChangeModel();
	m.endChangeModel();
	EXPECT_EQ(log.m_signals, (std::vector<std::string>{
		"seriesAboutToBeInserted(2,3)", "seriesAboutToBeChanged(0,0)", "seriesChanged(0,0)", "seriesInserted(2,3)",
		"seriesAboutToBeRemoved(1,4)", "seriesRemoved(1,4)", "modelAboutToBeReset()", "modelReset()",
		"modelAboutToBeChanged()", "modelChanged()"}));
	// Every begin call had its end call, so no record is left over; clearCachedData() would warn
	// about one.
	EXPECT_EQ(m.openChanges(), 0);
}


TEST(AbstractChartModel, clearCachedDataRepairsTheStack) {
	test::MessageCapture messages;
	BaseChartModel m;
	m.setData(QString("Other"), AbstractChartModel::TitleText);
	m.setData(7, AbstractChartModel::CurveTrackerPrecision);
	// Left without its endInsertSeries() on purpose: this is the open record that
	// clearCachedData() has to find.
	m.beginInsertSeries(0, 1);
	// Attached after beginInsertSeries(), so that its signal is not in the log and the check for
	// an empty log covers clearCachedData() alone.
	SignalLog log(&m);
	// Does two things: it drops the open record with a warning and sets the properties back to
	// their defaults, without any signal. Whoever calls it has to tell the views in another way.
	m.clearCachedData();
	ASSERT_EQ(messages.m_entries.size(), 1u);
	EXPECT_EQ(messages.m_entries[0].text, "Unbalanced changes record.");
	EXPECT_EQ(messages.m_entries[0].type, KOR::MSG_WARNING);
	EXPECT_EQ(messages.m_entries[0].functionId, "[AbstractChartModel::clearCachedData]");
	EXPECT_EQ(messages.m_entries[0].level, 2);
	EXPECT_EQ(m.openChanges(), 0);
	EXPECT_EQ(m.data(AbstractChartModel::TitleText).toString(), "Title");
	EXPECT_EQ(m.data(AbstractChartModel::CurveTrackerPrecision).toInt(), 2);
	// The first call left no open record, so the second one adds no message.
	m.clearCachedData();
	EXPECT_EQ(messages.m_entries.size(), 1u);
	EXPECT_TRUE(log.m_signals.empty());
}


// *** XML ***

namespace {

/*! A model with every written chart property off its default. */
void modify(AbstractChartModel & m) {
	// The angle brackets, the ampersand and the quotes have to be escaped in the XML, and the
	// degree sign tests the text encoding.
	m.setData(QString("Temperatur <°C> & \"Feuchte\""), AbstractChartModel::TitleText);
	m.setData(boldFont(), AbstractChartModel::TitleFont);
	m.setData(false, AbstractChartModel::LegendVisible);
	m.setData(4, AbstractChartModel::LegendPosition);
	m.setData(6, AbstractChartModel::LegendAlignment);
	m.setData(false, AbstractChartModel::LegendHasFrame);
	m.setData(1, AbstractChartModel::LegendIconStyle);
	m.setData(31, AbstractChartModel::LegendIconWidth);
	m.setData(QColor("#fafbfc"), AbstractChartModel::LegendBackgroundColor);
	m.setData(0.35, AbstractChartModel::LegendBackgroundTransparency);
	// Width and height go into separate elements, OffsetX and OffsetY. Different values show a
	// mix-up of the two, the negative one a lost sign.
	m.setData(QSize(-4, 17), AbstractChartModel::LegendOffset);
	m.setData(3, AbstractChartModel::LegendMaxColumns);
	m.setData(11, AbstractChartModel::LegendSpacing);
	m.setData(QFont("DejaVu Serif", 7), AbstractChartModel::LegendFont);
	m.setData(true, AbstractChartModel::AxisY2TitleInverted);
	m.setData(true, AbstractChartModel::AxisScalesInside);
	m.setData(false, AbstractChartModel::ConstructionLinesVisible);
	// The pen is written as width, style and colour in three elements, so all three differ from
	// the default black solid pen of width 1.
	m.setData(QPen(QColor("#00ff7f"), 4, Qt::DashDotLine), AbstractChartModel::ConstructionLinesPen);
	m.setData(true, AbstractChartModel::ShowCurrentTimePosition);
}

} // namespace


// Properties at their defaults are left out, but the Legend element is written even when it has
// nothing to hold. Reading depends on it: constructionLinesAreReadWithTheLegend shows that the
// construction lines are skipped without it.
TEST(AbstractChartModelXML, newModelWritesAnEmptyLegend) {
	BaseChartModel m;
	TiXmlDocument doc;
	test::parse(doc, test::writtenXML(m));
	const TiXmlElement * root = doc.RootElement();
	EXPECT_EQ(test::childNames(root), std::vector<std::string>{"ChartProperties"});
	const TiXmlElement * cp = root->FirstChildElement();
	EXPECT_EQ(test::childNames(cp), std::vector<std::string>{"Legend"});
	EXPECT_EQ(cp->FirstChildElement()->FirstAttribute(), nullptr);
	EXPECT_EQ(cp->FirstChildElement()->FirstChild(), nullptr);
}


TEST(AbstractChartModelXML, writeDefaultValuesWritesEverything) {
	BaseChartModel m;
	m.m_writeDefaultValues = true;
	TiXmlDocument doc;
	test::parse(doc, test::writtenXML(m));
	const TiXmlElement * cp = doc.RootElement()->FirstChildElement("ChartProperties");
	// The lists are compared in order, so the sequence of the elements is fixed here as well.
	// Curve tracker, ReservedFlag and CurrentTimePosition have no element even with this flag set.
	EXPECT_EQ(test::childNames(cp), (std::vector<std::string>{"TitleText", "TitleFont", "AxisY2TitleInverted",
		"AxisScalesInside", "Legend", "ConstructionLinesVisible", "ConstructionLinesPenWidth",
		"ConstructionLinesPenStyle", "ConstructionLinesPenColor", "ShowCurrentTimePosition"}));
	const TiXmlElement * legend = cp->FirstChildElement("Legend");
	EXPECT_EQ(test::childNames(legend), (std::vector<std::string>{"Position", "Alignment", "OffsetX", "OffsetY",
		"BackgroundTransparency", "BackgroundColor", "IconStyle", "IconWidth", "MaxColumns", "Spacing", "Font"}));
	EXPECT_STREQ(legend->Attribute("visible"), "true");
	EXPECT_STREQ(legend->Attribute("hasFrame"), "true");
	// The position is written as a keyword, while the pen style below is written as the number of
	// its enum value, 1 for Qt::SolidLine.
	EXPECT_STREQ(legend->FirstChildElement("Position")->GetText(), "Bottom");
	EXPECT_STREQ(legend->FirstChildElement("BackgroundColor")->GetText(), "#ffffff");
	EXPECT_STREQ(legend->FirstChildElement("BackgroundTransparency")->GetText(), "1");
	EXPECT_STREQ(cp->FirstChildElement("TitleText")->GetText(), "Title");
	EXPECT_STREQ(cp->FirstChildElement("ConstructionLinesPenColor")->GetText(), "#000000");
	EXPECT_STREQ(cp->FirstChildElement("ConstructionLinesPenStyle")->GetText(), "1");
	// what is written with every default reads back to the same model
	BaseChartModel back;
	// Without another title the comparison would hold even if nothing at all were read.
	back.setData(QString("x"), AbstractChartModel::TitleText);
	test::readXML(back, test::writtenXML(m));
	EXPECT_EQ(test::differentRoles(back, m), std::vector<std::string>{});
}


TEST(AbstractChartModelXML, roundTrip) {
	BaseChartModel m;
	modify(m);
	// not written: these keep the values of the model that reads
	m.setData(true, AbstractChartModel::CurveTrackerVisible);
	m.setData(QChar('g'), AbstractChartModel::CurveTrackerNumberFormat);
	m.setData(9, AbstractChartModel::CurveTrackerPrecision);
	m.setData(false, AbstractChartModel::ReservedFlag);
	m.setData(99.0, AbstractChartModel::CurrentTimePosition);

	BaseChartModel back;
	// Attached before reading: the whole file is announced by one pair of model signals, not by a
	// chartChanged for each property.
	SignalLog log(&back);
	test::readXML(back, test::writtenXML(m));
	EXPECT_EQ(test::differentRoles(back, m), (std::vector<std::string>{"chart 15", "chart 16", "chart 17",
																	   "chart 22", "chart 24"}));
	// A difference from m alone could also mean a wrongly read value. The comparison with an
	// untouched model proves that these five roles were left alone.
	BaseChartModel fresh;
	for (int role : { 15, 16, 17, 22, 24 })
		EXPECT_EQ(back.data(role), fresh.data(role)) << role;
	EXPECT_EQ(log.m_signals, (std::vector<std::string>{"modelAboutToBeChanged()", "modelChanged()"}));

	// an empty title is written as an empty element and read back empty
	m.setData(QString(), AbstractChartModel::TitleText);
	test::readXML(back, test::writtenXML(m));
	// The model still held the long title from the first reading, so an empty element that was
	// skipped would show up here.
	EXPECT_EQ(back.data(AbstractChartModel::TitleText).toString(), QString());
}


TEST(AbstractChartModelXML, readingWithoutChartProperties) {
	BaseChartModel m;
	modify(m);
	// A second model modified in the same way serves as the picture of m before reading.
	BaseChartModel before;
	modify(before);
	SignalLog log(&m);
	test::readXML(m, "<PlotwiseStyle><Other/></PlotwiseStyle>");
	EXPECT_EQ(log.m_signals, (std::vector<std::string>{"modelAboutToBeChanged()", "modelChanged()"}));
	EXPECT_EQ(test::differentRoles(m, before), std::vector<std::string>{});
}


TEST(AbstractChartModelXML, unknownLegendPosition) {
	test::MessageCapture messages;
	BaseChartModel m;
	// Starts off the default, so that the fallback to 2 can be told from a position that was
	// merely left unchanged.
	m.setData(4, AbstractChartModel::LegendPosition);
	// An unknown keyword is answered by a warning and a substitute, unlike the values in
	// unreadableValues, which end the reading with an exception.
	test::readXML(m, "<S><ChartProperties><Legend><Position>Middle</Position></Legend></ChartProperties></S>");
	EXPECT_EQ(m.data(AbstractChartModel::LegendPosition).toInt(), 2);
	ASSERT_EQ(messages.m_entries.size(), 1u);
	EXPECT_EQ(messages.m_entries[0].text,
			  "Unknown keyword for legend position in 'Position' tag: Middle. Bottom position will be used instead.");
	EXPECT_EQ(messages.m_entries[0].type, KOR::MSG_WARNING);
	EXPECT_EQ(messages.m_entries[0].functionId, "[AbstractChartModel::readXML]");
	EXPECT_EQ(messages.m_entries[0].level, -1);
}


// The construction line elements are evaluated only when ChartProperties also holds a Legend, and
// an empty one is enough. The same width of 3 is ignored in the first text and taken in the
// second.
TEST(AbstractChartModelXML, constructionLinesAreReadWithTheLegend) {
	BaseChartModel m;
	test::readXML(m, "<S><ChartProperties><ConstructionLinesPenWidth>3</ConstructionLinesPenWidth>"
					 "</ChartProperties></S>");
	EXPECT_EQ(m.data(AbstractChartModel::ConstructionLinesPen).value<QPen>().width(), 1);
	test::readXML(m, "<S><ChartProperties><ConstructionLinesPenWidth>3</ConstructionLinesPenWidth><Legend/>"
					 "</ChartProperties></S>");
	EXPECT_EQ(m.data(AbstractChartModel::ConstructionLinesPen).value<QPen>().width(), 3);
}


TEST(AbstractChartModelXML, unreadableValues) {
	struct Case {
		const char * xml;
		const char * cause;		// the oldest message
	};
	// The causes quote the text that failed, which is empty for an element without content. The
	// last case needs its Legend element, since ConstructionLinesVisible would not be read without
	// one.
	const Case cases[] = {
		{ "<AxisScalesInside>yes</AxisScalesInside>", "Could not convert 'yes' into bool." },
		{ "<AxisScalesInside/>", "Could not convert '' into bool." },
		{ "<Legend visible=\"on\"/>", "Could not convert 'on' into bool." },
		{ "<Legend><Spacing>wide</Spacing></Legend>", "Could not convert 'wide' into value." },
		{ "<Legend><BackgroundTransparency/></Legend>", "Could not convert '' into value." },
		{ "<ConstructionLinesVisible>maybe</ConstructionLinesVisible><Legend/>", "Could not convert 'maybe' into bool." },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.xml);
		BaseChartModel m;
		SignalLog log(&m);
		// the title before the failing element stays read
		const std::string xml = std::string("<S><ChartProperties><TitleText>Read</TitleText>") + c.xml
								+ "</ChartProperties></S>";
		// The exception collects messages on its way up: what() gives the general one added by
		// readXML(), while the conversion error that started it stays at the front of messages().
		const KOR::Exception ex = test::thrown([&]() { test::readXML(m, xml); });
		EXPECT_STREQ(ex.what(), "Error reading chart settings.");
		EXPECT_STREQ(ex.location(), "[AbstractChartModel::readXML]");
		ASSERT_FALSE(ex.messages().empty());
		EXPECT_EQ(ex.messages().front().m_what, c.cause);
		EXPECT_EQ(m.data(AbstractChartModel::TitleText).toString(), "Read");
		// the chart's replotting is released also after a failure
		EXPECT_EQ(log.m_signals, (std::vector<std::string>{"modelAboutToBeChanged()", "modelChanged()"}));
	}
	// The digit 1 counts as true, although "yes" and "on" are refused above.
	BaseChartModel m;
	test::readXML(m, "<S><ChartProperties><AxisScalesInside>1</AxisScalesInside></ChartProperties></S>");
	EXPECT_TRUE(m.data(AbstractChartModel::AxisScalesInside).toBool());
}
