/*
 * Checks how a QPLTChartWidget writes its settings as XML text with chartSettings() and takes them
 * back with setChartSettings(). Written text is parsed into a DOM tree and compared attribute by
 * attribute. For reading, small hand-written fragments are wrapped into a whole document, and the
 * result is checked through the getters of the widget, its axes and its series, or by writing the
 * settings again. Where a value cannot be read, the captured Qt messages are compared too. Each
 * test builds its own widgets, so no chart state passes from one test to the next.
 */
#include <vector>

#include <QDomDocument>
#include <QDomElement>
#include <QImage>

#include <gtest/gtest.h>

#include "QtTestPrinters.h"

#include <qpltchartwidget.h>
#include <qpltdefaultchartseries.h>

#include "QtMessageCapture.h"

namespace {

/*! The chart settings of 'w' as a DOM document; a test failure when they are no XML. */
QDomDocument parsed(const QPLTChartWidget & w) {
	QDomDocument doc;
	QString error;
	// EXPECT is used because the ASSERT macros return without a value and so do not compile in a
	// function that returns one. After a failure the calling test therefore goes on with the
	// document it gets.
	EXPECT_TRUE(doc.setContent(w.chartSettings(), &error)) << qPrintable(error);
	return doc;
}

// Collects the direct children only, in document order, so callers may index the list by position.
// A null parent yields an empty list, which lets a missing element show up as a wrong size.
QList<QDomElement> children(const QDomElement & parent, const QString & tag) {
	QList<QDomElement> list;
	for (QDomElement e = parent.firstChildElement(tag); !e.isNull(); e = e.nextSiblingElement(tag))
		list.append(e);
	return list;
}

/*! A chart document around the given text inside "QPLTChart". */
QString document(const QString & chartContent, const QString & chartAttributes = QString()) {
	// Both markers are replaced in one call of arg(), so a percent sign with a digit inside the
	// content is not replaced a second time. Without attributes a blank is left before the closing
	// bracket, which XML allows.
	return QStringLiteral("<QPLTChartDocument><QPLTChart %1>%2</QPLTChart></QPLTChartDocument>")
		.arg(chartAttributes, chartContent);
}

} // namespace


TEST(QPLTChartDocumentTest, FreshWidgetWritesDefaults) {
	QPLTChartWidget w;
	const QString text = w.chartSettings();
	// no XML declaration, one blank of indentation per level
	EXPECT_TRUE(text.startsWith(QLatin1String("<QPLTChartDocument>\n <QPLTChart "))) << qPrintable(text);

	const QDomDocument doc = parsed(w);
	const QDomElement root = doc.documentElement();
	EXPECT_EQ(root.tagName(), "QPLTChartDocument");
	const QDomElement chart = root.firstChildElement();
	ASSERT_EQ(chart.tagName(), "QPLTChart");
	EXPECT_EQ(chart.attribute("X2AxisVisible"), "0");
	EXPECT_EQ(chart.attribute("Y2AxisVisible"), "0");

	const QList<QDomElement> axes = children(chart, "QPLTChartAxis");
	ASSERT_EQ(axes.size(), 4);
	// The axes are written in this fixed order. Other tests rely on it when they take index 0 for
	// the primary x axis and index 1 for the primary y axis.
	const char * const names[] = {"X1 Axis", "Y1 Axis", "X2 Axis", "Y2 Axis"};
	const char * const labels[] = {"Primary X-Axis", "Primary Y-Axis", "Secondary X-Axis", "Secondary Y-Axis"};
	for (int i = 0; i < 4; ++i) {
		SCOPED_TRACE(names[i]);
		const QDomElement & a = axes[i];
		EXPECT_EQ(a.attribute("Name"), names[i]);
		EXPECT_EQ(a.attribute("AutomaticScaling"), "1");
		EXPECT_EQ(a.attribute("NumberFormat"), "g");
		EXPECT_EQ(a.attribute("Precision"), "2");
		// The range is written only for manual scaling and the tick step only for a manual
		// distance. A fresh axis therefore has just the four attributes checked above, and the
		// count below catches an additional one.
		EXPECT_FALSE(a.hasAttribute("Min"));
		EXPECT_FALSE(a.hasAttribute("Max"));
		EXPECT_FALSE(a.hasAttribute("TickStep"));
		EXPECT_EQ(a.attributes().count(), 4);
		EXPECT_EQ(a.firstChildElement("Label").text(), labels[i]);
	}

	const QDomElement list = chart.firstChildElement("ChartSeriesList");
	// The list element is there even without a series; it is merely empty.
	ASSERT_FALSE(list.isNull());
	EXPECT_FALSE(list.hasChildNodes());
	EXPECT_EQ(chart.firstChildElement("AxisLabelFont").text(), w.font().toString());
	EXPECT_EQ(chart.firstChildElement("TickLabelFont").text(), w.tickLabelFont().toString());
	const QDomElement margins = chart.firstChildElement("Margins");
	EXPECT_EQ(margins.attribute("Left"), "50");
	EXPECT_EQ(margins.attribute("Right"), "50");
	EXPECT_EQ(margins.attribute("Top"), "30");
	EXPECT_EQ(margins.attribute("Bottom"), "50");

	// document order of the chart's children
	QStringList order;
	for (QDomElement e = chart.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
		order << e.tagName();
	EXPECT_EQ(order, QStringList({"QPLTChartAxis", "QPLTChartAxis", "QPLTChartAxis", "QPLTChartAxis",
								  "ChartSeriesList", "AxisLabelFont", "TickLabelFont", "Margins"}));
}


TEST(QPLTChartDocumentTest, SeriesAndManualAxesAreWritten) {
	QPLTChartWidget w;
	w.y1Axis()->setAutomaticScaling(false);
	// Numbers are written with six significant digits: 0.123456789 becomes 0.123457, and 2e7,
	// which has eight digits before the point, changes to the exponent form 2e+07.
	w.y1Axis()->setMinMaxValues(0.123456789, 2e7);
	w.x1Axis()->setAutomaticTickMarkDistance(false);
	w.x1Axis()->setTickMarkDistance(0.25);
	w.x1Axis()->setNumberFormat('f');
	w.x1Axis()->setPrecision(0);
	QPLTDefaultChartSeries * s = new QPLTDefaultChartSeries(&w);
	// The name holds characters with a meaning in XML. They must be escaped on writing, so that
	// the parsed text below equals the name again.
	s->setName("Step <size> & \"more\"");
	s->setColor(QColor(10, 200, 30));
	s->setSeriesType(QPLTDefaultChartSeries::LineAndMarkers);
	s->setLineStyle(QPLTDefaultChartSeries::Dot);
	s->setMarkerStyle(QPLTDefaultChartSeries::Triangle);
	s->setMarkerSize(9);
	s->setYAxis(1);
	// The series gets two points so that there are values which could be written; the child count
	// at the end shows that they are left out.
	s->setData(QList<double>{1, 2}, QList<double>{3, 4});
	// The id is chosen before the series is added. It is still free in this widget, so addSeries()
	// keeps it and the document shows 7.
	s->setId(7);
	w.addSeries(s);

	const QDomElement chart = parsed(w).documentElement().firstChildElement("QPLTChart");
	const QList<QDomElement> axes = children(chart, "QPLTChartAxis");
	ASSERT_EQ(axes.size(), 4);
	// six significant digits
	EXPECT_EQ(axes[1].attribute("AutomaticScaling"), "0");
	EXPECT_EQ(axes[1].attribute("Min"), "0.123457");
	EXPECT_EQ(axes[1].attribute("Max"), "2e+07");
	EXPECT_EQ(axes[0].attribute("TickStep"), "0.25");
	EXPECT_EQ(axes[0].attribute("NumberFormat"), "f");
	EXPECT_EQ(axes[0].attribute("Precision"), "0");
	EXPECT_FALSE(axes[0].hasAttribute("Min"));

	const QList<QDomElement> series = children(chart.firstChildElement("ChartSeriesList"), "QPLTDefaultChartSeries");
	ASSERT_EQ(series.size(), 1);
	// The styles are stored as the plain integers of their enumerations. Renumbering an enumerator
	// would change the meaning of charts already saved.
	EXPECT_EQ(series[0].attribute("SeriesType"), "2");
	EXPECT_EQ(series[0].attribute("LineStyle"), "2");
	EXPECT_EQ(series[0].attribute("MarkerStyle"), "3");
	EXPECT_EQ(series[0].attribute("MarkerSize"), "9");
	EXPECT_EQ(series[0].firstChildElement("Color").text(), "10 200 30");
	const QDomElement base = series[0].firstChildElement("QPLTAbstractChartSeries");
	EXPECT_EQ(base.attribute("ID"), "7");
	EXPECT_EQ(base.attribute("XAxis"), "0");
	EXPECT_EQ(base.attribute("YAxis"), "1");
	EXPECT_EQ(base.firstChildElement("Name").text(), "Step <size> & \"more\"");
	// no data values
	EXPECT_EQ(base.childNodes().count(), 1);
}


TEST(QPLTChartDocumentTest, ReadingOwnTextAddsTheSeriesWithNewIds) {
	QPLTChartWidget w;
	QPLTDefaultChartSeries * a = new QPLTDefaultChartSeries(&w);
	a->setName("first");
	a->setColor(QColor(1, 2, 3));
	QPLTDefaultChartSeries * b = new QPLTDefaultChartSeries(&w);
	b->setName("second");
	b->setColor(QColor(250, 128, 0));
	b->setMarkerSize(3);
	// The second series goes to the secondary x axis, so the checks below have to join the id
	// lists of both x axes.
	b->setXAxis(1);
	const int idA = w.addSeries(a);
	const int idB = w.addSeries(b);

	// Reading adds series and does not replace those present: two existing and two read give four.
	// The ids in the text are already taken by the originals, so the series read get new ones.
	w.setChartSettings(w.chartSettings());
	ASSERT_EQ(w.x1SeriesIds().size() + w.x2SeriesIds().size(), 4);
	QList<int> ids = w.x1SeriesIds() + w.x2SeriesIds();
	// std::unique() only finds equal neighbours, so the ids must be sorted first. If it returns
	// the end, no id occurs twice. The ascending order is also needed for newIds further down.
	std::sort(ids.begin(), ids.end());
	EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end());
	QList<int> newIds;
	for (int id : ids)
		if (id != idA && id != idB)
			newIds << id;
	// Stops the test here, since the two elements are accessed by index below.
	ASSERT_EQ(newIds.size(), 2);
	// read in document order (ascending ids): "first" before "second"
	auto * c = qobject_cast<QPLTDefaultChartSeries *>(w.series(newIds[0]));
	auto * d = qobject_cast<QPLTDefaultChartSeries *>(w.series(newIds[1]));
	ASSERT_NE(c, nullptr);
	ASSERT_NE(d, nullptr);
	EXPECT_EQ(c->name(), "first");
	EXPECT_EQ(c->color(), QColor(1, 2, 3));
	EXPECT_EQ(d->name(), "second");
	EXPECT_EQ(d->color(), QColor(250, 128, 0));
	EXPECT_EQ(d->markerSize(), 3);
	EXPECT_EQ(d->xAxis(), 1);
	EXPECT_TRUE(w.x2SeriesIds().contains(newIds[1]));
	// The widget is the parent of the series it reads, so Qt deletes them together with it.
	EXPECT_EQ(c->parent(), &w);
}


TEST(QPLTChartDocumentTest, AxisSettingsAreRead) {
	QPLTChartWidget source;
	source.x2Axis()->setAutomaticScaling(false);
	// The value is chosen with more digits than are written. The reader gets the text 0.123457, so
	// an exact comparison with that rounded number holds, and saving shortens a range to six
	// digits.
	source.x2Axis()->setMinMaxValues(0.123456789, 5);
	source.x2Axis()->setLabel("time");
	source.x2Axis()->setNumberFormat('e');
	source.x2Axis()->setPrecision(4);

	QPLTChartWidget w;
	w.setChartSettings(source.chartSettings());
	EXPECT_FALSE(w.x2Axis()->automaticScaling());
	EXPECT_EQ(w.x2Axis()->minVal(), 0.123457);
	EXPECT_EQ(w.x2Axis()->maxVal(), 5);
	EXPECT_EQ(w.x2Axis()->label(), "time");
	EXPECT_EQ(w.x2Axis()->numberFormat(), 'e');
	EXPECT_EQ(w.x2Axis()->precision(), 4);
	EXPECT_TRUE(w.x1Axis()->automaticScaling());

	// an axis element without "TickStep" switches to the automatic distance, one with it off
	w.y1Axis()->setAutomaticTickMarkDistance(false);
	// Both axes start in the opposite state, Y1 manual through the setter and X1 automatic, so
	// each of them has to change.
	w.setChartSettings(document("<QPLTChartAxis Name=\"Y1 Axis\"/><QPLTChartAxis Name=\"X1 Axis\" TickStep=\"0.5\"/>"));
	EXPECT_TRUE(w.y1Axis()->automaticTickMarkDistance());
	EXPECT_FALSE(w.x1Axis()->automaticTickMarkDistance());
	EXPECT_EQ(w.x1Axis()->tickMarkDistance(), 0.5);

	// unknown names are skipped, a repeated name is read again; an empty label element empties
	w.setChartSettings(document("<QPLTChartAxis Name=\"Z Axis\" Precision=\"9\"/>"
								"<QPLTChartAxis Precision=\"8\"/>"
								"<QPLTChartAxis Name=\"Y2 Axis\" Precision=\"5\"><Label>a</Label></QPLTChartAxis>"
								"<QPLTChartAxis Name=\"Y2 Axis\" Precision=\"6\"><Label/></QPLTChartAxis>"));
	// Of the two elements for this axis the later one wins: precision 5 is followed by 6, and the
	// label "a" by an empty one.
	EXPECT_EQ(w.y2Axis()->precision(), 6);
	EXPECT_EQ(w.y2Axis()->label(), "");
	for (QPLTChartAxis * a : {w.x1Axis(), w.y1Axis(), w.x2Axis()})
		EXPECT_NE(a->precision(), 9);

	// a number that cannot be read is named and leaves its field; the format takes the first byte
	w.setChartSettings(document("<QPLTChartAxis Name=\"X1 Axis\" AutomaticScaling=\"0\" Min=\"-3\" Max=\"7.5\" "
								"Precision=\"3\"/>"));
	{
		// The capture lives only in this block, so it holds just the messages of this one call.
		// The values read before it, -3, 7.5 and 3, differ from what a fresh axis has and show
		// whether a field was left alone.
		test::QtMessageCapture capture;
		w.setChartSettings(document("<QPLTChartAxis Name=\"X1 Axis\" AutomaticScaling=\"x\" Min=\"abc\" Max=\"1,5\" "
									"TickStep=\"inf\" Precision=\"2.5\" NumberFormat=\"fx\"/>"));
		QStringList warnings;
		for (const test::QtMessageCapture::Entry & e : capture.m_entries) {
			EXPECT_EQ(e.type, QtWarningMsg);
			warnings << e.text;
		}
		// Wording, number and order of the messages are all compared. "2.5" gets an additional
		// hint because it is a number, only not a whole one. The format "fx" gives no message,
		// since its first character is taken.
		EXPECT_EQ(warnings, QStringList({
			"Cannot read 'x' as a whole number in attribute 'AutomaticScaling' of element 'QPLTChartAxis' "
			"(chart settings). The value is not used.",
			"Cannot read 'abc' as a number in attribute 'Min' of element 'QPLTChartAxis' (chart settings). "
			"The value is not used.",
			"Cannot read '1,5' as a number in attribute 'Max' of element 'QPLTChartAxis' (chart settings). "
			"The value is not used.",
			"Cannot read 'inf' as a number in attribute 'TickStep' of element 'QPLTChartAxis' (chart settings). "
			"The value is not used.",
			"Cannot read '2.5' as a whole number in attribute 'Precision' of element 'QPLTChartAxis' (chart settings): "
			"whole numbers are written in digits only. The value is not used." }));
	}
	EXPECT_FALSE(w.x1Axis()->automaticScaling());
	EXPECT_EQ(w.x1Axis()->minVal(), -3);
	EXPECT_EQ(w.x1Axis()->maxVal(), 7.5);
	EXPECT_EQ(w.x1Axis()->precision(), 3);
	EXPECT_EQ(w.x1Axis()->numberFormat(), 'f');

	// a first character that is not visible ASCII is not taken: it would be written back as
	// another one (the settings would change with every saving)
	for (const char * format : {"\xC3\xA9", "\xEF\xBF\xBD", " g", "\t"}) {
		SCOPED_TRACE(format);
		w.setChartSettings(document(QStringLiteral("<QPLTChartAxis Name=\"X1 Axis\" NumberFormat=\"%1\"/>")
									.arg(QString::fromUtf8(format))));
		// The 'f' comes from the earlier "fx" and has to survive all the formats tried here.
		EXPECT_EQ(w.x1Axis()->numberFormat(), 'f');
		const QString text = w.chartSettings();
		// A fresh widget reads the text and must write the same text again, which would fail if
		// the format character changed on its way through the document.
		QPLTChartWidget again;
		again.setChartSettings(text);
		EXPECT_EQ(again.chartSettings(), text);
	}
}


TEST(QPLTChartDocumentTest, TickStepsSetByTheUserSurvivePainting) {
	// a hidden secondary axis shows the ticks of its primary, and an unusable manual distance is
	// replaced while the chart is laid out: the distances written are still those read
	QPLTChartWidget w;
	w.resize(320, 240);
	// Y2 stays hidden and gets a usable step, while the step of Y1 is far too small: 0.0001 would
	// split a range of length 1 into 10000 intervals.
	w.setChartSettings(document("<QPLTChartAxis Name=\"Y2 Axis\" TickStep=\"2\"/>"
								"<QPLTChartAxis Name=\"Y1 Axis\" TickStep=\"0.0001\"/>"));
	{
		test::QtMessageCapture capture;
		QImage image(w.size(), QImage::Format_ARGB32);
		// Rendering into an image runs layout and painting without waiting for a paint event. It
		// must come before the distances are compared, because the layout is what replaces them.
		w.render(&image);
		EXPECT_TRUE(capture.debugLines().contains("Invalid tick mark distance = 0.0001"));
	}
	EXPECT_GT(w.y1Axis()->tickMarkDistance(), 0.0001);
	// The hidden axis now works with the distance of its primary and no longer with its own 2.
	EXPECT_EQ(w.y2Axis()->tickMarkDistance(), w.y1Axis()->tickMarkDistance());

	const QDomDocument doc = parsed(w);
	QStringList steps;
	for (const QDomElement & axis : children(doc.documentElement().firstChildElement("QPLTChart"), "QPLTChartAxis"))
		steps << axis.attribute("Name") + "=" + axis.attribute("TickStep", "-");
	// The step set by the user is kept apart from the distance in use: the axes now return other
	// values, yet 0.0001 and 2 are written. A dash stands for a missing attribute.
	EXPECT_EQ(steps, QStringList({"X1 Axis=-", "Y1 Axis=0.0001", "X2 Axis=-", "Y2 Axis=2"}));

	QPLTChartWidget again;
	again.setChartSettings(w.chartSettings());
	// The second widget has never been painted, so equal texts show that painting leaves no trace
	// in the settings.
	EXPECT_EQ(again.chartSettings(), w.chartSettings());
}


TEST(QPLTChartDocumentTest, SeriesElementsAreRead) {
	// The colour text is split at white space into red, green and blue. Missing parts count as 0
	// and parts after the third are ignored, so "255 128" gives 255, 128, 0 and "1 2 3 4" gives 1,
	// 2, 3.
	struct Case { const char * color; QColor expected; };
	const std::vector<Case> cases = {
		{"255 128", QColor(255, 128, 0)},
		{" 10\t20\n 30 ", QColor(10, 20, 30)},
		{"", QColor(0, 0, 0)},
		{"1 2 3 4", QColor(1, 2, 3)},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.color);
		QPLTChartWidget w;
		w.setChartSettings(document(QStringLiteral(
			"<ChartSeriesList><QPLTDefaultChartSeries SeriesType=\"1\" LineStyle=\"3\" MarkerStyle=\"2\" MarkerSize=\"-4\">"
			"<QPLTAbstractChartSeries ID=\"3\" XAxis=\"0\" YAxis=\"1\"><Name>n</Name></QPLTAbstractChartSeries>"
			"<Color>%1</Color></QPLTDefaultChartSeries></ChartSeriesList>").arg(c.color)));
		// YAxis 1 puts the series on the secondary y axis, and id 3 is kept because the new widget
		// has no series yet.
		ASSERT_EQ(w.y2SeriesIds(), QList<int>{3});
		auto * s = qobject_cast<QPLTDefaultChartSeries *>(w.series(3));
		ASSERT_NE(s, nullptr);
		EXPECT_EQ(s->color(), c.expected);
		EXPECT_EQ(s->color().alpha(), 255);
		EXPECT_EQ(s->seriesType(), QPLTDefaultChartSeries::Markers);
		EXPECT_EQ(s->lineStyle(), QPLTDefaultChartSeries::DashDot);
		EXPECT_EQ(s->markerStyle(), QPLTDefaultChartSeries::Diamond);
		// A negative size is stored as it stands; reading does no range check.
		EXPECT_EQ(s->markerSize(), -4);
		EXPECT_EQ(s->name(), "n");
	}

	// whole numbers that cannot be read keep the defaults of a new series, each one named
	{
		test::QtMessageCapture capture;
		QPLTChartWidget w;
		w.setChartSettings(document(
			"<ChartSeriesList><QPLTDefaultChartSeries SeriesType=\"1.0\" LineStyle=\"\" MarkerStyle=\"0x2\" "
			"MarkerSize=\"99999999999\"><QPLTAbstractChartSeries ID=\"7\" XAxis=\"one\"/>"
			"<Color>255 12,5 0</Color></QPLTDefaultChartSeries></ChartSeriesList>"));
		// The unreadable XAxis leaves the series on the primary x axis, which is why it is looked
		// up there.
		ASSERT_EQ(w.x1SeriesIds(), QList<int>{7});
		auto * s = qobject_cast<QPLTDefaultChartSeries *>(w.series(7));
		ASSERT_NE(s, nullptr);
		// Comparing with a new series instead of fixed numbers keeps the test valid when the
		// defaults change.
		const QPLTDefaultChartSeries fresh(nullptr);
		EXPECT_EQ(s->seriesType(), fresh.seriesType());
		EXPECT_EQ(s->lineStyle(), fresh.lineStyle());
		EXPECT_EQ(s->markerStyle(), fresh.markerStyle());
		EXPECT_EQ(s->markerSize(), fresh.markerSize());
		// One unreadable part rejects the whole colour. Taking the green part as 0 would give 255,
		// 0, 0.
		EXPECT_NE(s->color(), QColor(255, 0, 0));
		QStringList warnings;
		for (const test::QtMessageCapture::Entry & e : capture.m_entries)
			warnings << e.text;
		// The additional hints depend on the kind of failure: "1.0" is a number but not a whole
		// one, and 99999999999 consists of digits but does not fit into an int. An empty text and
		// "0x2" get the plain message.
		EXPECT_EQ(warnings, QStringList({
			"Cannot read '1.0' as a whole number in attribute 'SeriesType' of element 'QPLTDefaultChartSeries' "
			"(chart settings): whole numbers are written in digits only. The value is not used.",
			"Cannot read '' as a whole number in attribute 'LineStyle' of element 'QPLTDefaultChartSeries' "
			"(chart settings). The value is not used.",
			"Cannot read '0x2' as a whole number in attribute 'MarkerStyle' of element 'QPLTDefaultChartSeries' "
			"(chart settings). The value is not used.",
			"Cannot read '99999999999' as a whole number in attribute 'MarkerSize' of element 'QPLTDefaultChartSeries' "
			"(chart settings): it lies outside the range -2147483648 to 2147483647. The value is not used.",
			"Cannot read 'one' as a whole number in attribute 'XAxis' of element 'QPLTAbstractChartSeries' "
			"(chart settings). The value is not used.",
			"Cannot read '12,5' as a whole number in the green part of element 'Color' (chart settings). "
			"The value is not used." }));
	}

	// a series element without anything keeps the defaults of a new series
	QPLTChartWidget w;
	w.setChartSettings(document("<ChartSeriesList><QPLTDefaultChartSeries/><Other/></ChartSeriesList>"));
	ASSERT_EQ(w.x1SeriesIds().size(), 1);
	const QPLTAbstractChartSeries * s = w.series(w.x1SeriesIds()[0]);
	EXPECT_TRUE(s->name().startsWith("Data series "));
}


TEST(QPLTChartDocumentTest, MarginsAndSecondaryAxesAreReadThroughTheSetters) {
	QPLTChartWidget w;
	w.setChartSettings(document("<Margins Left=\"70\" Right=\"10\" Top=\"10\"/>"));
	EXPECT_EQ(w.marginLeft(), 70);
	EXPECT_EQ(w.marginRight(), 10);
	EXPECT_EQ(w.marginTop(), 10);
	// Bottom is missing in the element, so that margin keeps its default.
	EXPECT_EQ(w.marginBottom(), 50);

	// showing the secondary axes raises the margins, read before "Margins"
	w.setChartSettings(document("", "X2AxisVisible=\"1\" Y2AxisVisible=\"2\""));
	EXPECT_TRUE(w.x2AxisVisible());
	EXPECT_TRUE(w.y2AxisVisible());
	// The margins were 10 before, so both values come from showing the axes. Any visibility number
	// other than 0 seems to be enough here: Y2AxisVisible is 2.
	EXPECT_EQ(w.marginTop(), 50);
	EXPECT_EQ(w.marginRight(), 70);
	w.setChartSettings(document("<Margins Top=\"5\"/>", "X2AxisVisible=\"0\""));
	EXPECT_FALSE(w.x2AxisVisible());
	// A margin given in the document has the last word, even when it is smaller than the 50 set
	// for the visible axis.
	EXPECT_EQ(w.marginTop(), 5);
}


TEST(QPLTChartDocumentTest, UnknownElementsAreIgnored) {
	// foreign elements, also nested fifty deep, and comments around the known ones
	QString open, close;
	for (int i = 0; i < 50; ++i) {
		open += "<extra level=\"x\">";
		close += "</extra>";
	}
	QPLTChartWidget w;
	w.setChartSettings("<!-- saved --><QPLTChartDocument version=\"9\"><QPLTChart Unknown=\"1\">" + open + close +
					   "<QPLTChartAxis Name=\"X1 Axis\" Precision=\"4\"><Label>t<!-- c --></Label><Other/></QPLTChartAxis>"
					   "<Margins Left=\"61\"/></QPLTChart><QPLTChart><Margins Left=\"99\"/></QPLTChart></QPLTChartDocument>");
	EXPECT_EQ(w.x1Axis()->precision(), 4);
	EXPECT_EQ(w.x1Axis()->label(), "t");
	EXPECT_EQ(w.marginLeft(), 61);	// only the first chart element counts
}


TEST(QPLTChartDocumentTest, FontsAreNotRead) {
	QPLTChartWidget w;
	// The text is saved before the font is changed, so it names the old font. The size staying at
	// 20 shows that the font elements are written but not applied.
	const QString text = w.chartSettings();
	QFont big = w.tickLabelFont();
	big.setPointSizeF(20);
	w.setTickLabelFont(big);
	w.setChartSettings(text);
	EXPECT_EQ(w.tickLabelFont().pointSizeF(), 20);
}


TEST(QPLTChartDocumentTest, OtherTextsChangeNothing) {
	// elements nested very deeply, once truncated and once complete
	QString open, close;
	for (int i = 0; i < 100000; ++i) {
		open += "<a>";
		close += "</a>";
	}
	// The truncated text holds a complete axis element with precision 7. It must have no effect,
	// because nothing is applied from a text that does not parse as a whole.
	const std::vector<QString> texts = {
		"",
		"not XML at all",
		"<QPLTChartDocument><QPLTChart><QPLTChartAxis Name=\"X1 Axis\" Precision=\"7\"/>",	// truncated
		"<QPLTChart><Margins Left=\"1\"/></QPLTChart>",		// no document element around it
		"<Other><QPLTChart><Margins Left=\"1\"/></QPLTChart></Other>",
		"<QPLTChartDocument><Margins Left=\"1\"/></QPLTChartDocument>",	// no chart element
		"<QPLTChartDocument>" + open,
		"<QPLTChartDocument><QPLTChart>" + open + close + "</QPLTChart></QPLTChartDocument>",
	};
	QPLTChartWidget w;
	// The written settings serve as the reference, so a change to any setting that is written
	// makes the comparison fail.
	const QString before = w.chartSettings();
	for (const QString & t : texts) {
		// The nested texts are hundreds of thousands of characters long, so only their start goes
		// into the trace.
		SCOPED_TRACE(qPrintable(t.left(80)));
		w.setChartSettings(t);
		EXPECT_EQ(w.chartSettings(), before);
	}
}


TEST(QPLTChartDocumentTest, ExtremeValuesAreTakenAndDrawn) {
	// values are taken without range checks; drawing them must neither crash nor hang
	QPLTChartWidget w;
	w.resize(400, 300);
	w.show();
	test::QtMessageCapture capture;	// the out-of-range colour is reported by Qt
	w.setChartSettings(document(
		"<QPLTChartAxis Name=\"X1 Axis\" AutomaticScaling=\"0\" Min=\"inf\" Max=\"-1e308\" Precision=\"2147483647\" NumberFormat=\"f\"/>"
		"<QPLTChartAxis Name=\"Y1 Axis\" AutomaticScaling=\"0\" Min=\"0\" Max=\"1\" TickStep=\"1e-300\"/>"
		"<QPLTChartAxis Name=\"Y2 Axis\" AutomaticScaling=\"0\" Min=\"5\" Max=\"5\" NumberFormat=\"\xc3\xa4\"/>"
		"<ChartSeriesList><QPLTDefaultChartSeries MarkerSize=\"2147483647\" SeriesType=\"2\" LineStyle=\"99\">"
		"<QPLTAbstractChartSeries YAxis=\"1\"/><Color>300 -1 70000</Color></QPLTDefaultChartSeries></ChartSeriesList>"
		"<Margins Left=\"-100000\" Right=\"100000\" Top=\"2147483647\" Bottom=\"-2147483648\"/>"));
	EXPECT_EQ(w.x1Axis()->precision(), 2147483647);
	EXPECT_EQ(w.marginTop(), 2147483647);
	// Ordinary margins are restored before drawing so that a plot area remains: 400 - 50 - 50 =
	// 300 wide and 300 - 30 - 50 = 220 high. Without it the extreme axes would have no room to be
	// laid out in.
	w.setMarginTop(30);
	w.setMarginBottom(50);
	w.setMarginLeft(50);
	w.setMarginRight(50);
	// Drawing the pixmap also scales the axes, so it has to come before the checks of the tick
	// count and the range.
	EXPECT_FALSE(w.chartPixmap().isNull());
	// -1 means no tick marks: a step of 1e-300 would divide 0..1 into 10^300 intervals.
	EXPECT_EQ(w.y1Axis()->tickCount(), -1);
	// A range from infinity down to -1e308 cannot be subdivided, so the axis falls back to 0..1
	// and returns those limits from then on.
	EXPECT_EQ(w.x1Axis()->minVal(), 0);
	EXPECT_EQ(w.x1Axis()->maxVal(), 1);
}
