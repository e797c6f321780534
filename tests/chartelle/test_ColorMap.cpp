/*
 * Fixes the behaviour of colour maps at three levels: how ColorMap fills and resamples its stop
 * lists, how it is written to and read from XML, and what ColorMapCreator makes of it for the
 * plotting library. A ColorMap holds two lists: m_linearColorStops, the stops in use, and
 * m_originalColorStops, the source that interpolateColorMap resamples from. The helpers turn stops
 * into short texts, so that a whole list is compared at once and a failure shows it. Errors arrive
 * as exceptions from ColorMap, but as captured log messages plus a default map from
 * ColorMapCreator.
 */
#include <cmath>
#include <limits>
#include <memory>

#include <QVariant>

#include <qwt_color_map.h>
#include <qwt_interval.h>

#include <gtest/gtest.h>

#include <TestHelpers.h>
#include <TestMessageCapture.h>

#include <Chl_ColorMap.h>
#include <Chl_ColorMapCreator.h>

#include "TestChartModels.h"

using CHL::ColorMap;
using CHL::ColorMapCreator;

namespace {

/*! The stops as "position colour" texts. */
std::vector<std::string> stopTexts(const QList<ColorMap::ColorStop> & stops) {
	// Positions are printed with six significant digits and colours as #rrggbb, so rounding noise
	// and alpha do not show in these texts. An invalid colour reads #000000, hence the separate
	// isValid() check in the reading test.
	std::vector<std::string> texts;
	for (const ColorMap::ColorStop & s : stops)
		texts.push_back(QString("%1 %2").arg(s.position).arg(s.color.name()).toStdString());
	return texts;
}

ColorMap mapWithOriginals(const QList<ColorMap::ColorStop> & original) {
	ColorMap m;
	m.m_originalColorStops = original;
	return m;
}

/*! The map's XML content inside a "ColorMap" element, as a file holds it. */
std::string writtenMap(const ColorMap & map) {
	TiXmlDocument doc;
	TiXmlElement * root = new TiXmlElement("ColorMap");
	doc.LinkEndChild(root);
	map.writeXML(root);
	return KOR::printXMLDocument(doc);
}

void readMap(ColorMap & map, const std::string & text) {
	// The map is not reset first: a type or alpha colour that the text leaves out keeps its old
	// value, which the reading test relies on.
	TiXmlDocument doc;
	test::parse(doc, text);
	map.readXML(doc.RootElement());
}

} // namespace


TEST(ColorMap, defaultRunsFromRedToBlue) {
	// Among the stops checked below, stop 1 has hue 24, which is 24/60 = 0.4 of the way from red
	// to yellow: green is 0.4 * 255 = 102 = 0x66, hence #ff6600.
	const ColorMap m;
	EXPECT_EQ(m.m_type, ColorMap::LinearMap);
	EXPECT_EQ(m.m_alphaColor, QColor(Qt::black));
	EXPECT_TRUE(m.m_originalColorStops.isEmpty());
	// hue i * 24 degrees, full saturation and value
	EXPECT_EQ(stopTexts(m.m_linearColorStops), (std::vector<std::string>{"0 #ff0000", "0.1 #ff6600", "0.2 #ffcc00",
		"0.3 #ccff00", "0.4 #66ff00", "0.5 #00ff00", "0.6 #00ff66", "0.7 #00ffcc", "0.8 #00ccff", "0.9 #0066ff",
		"1 #0000ff"}));
	// a copy in a QVariant
	const ColorMap copy = QVariant::fromValue(m).value<ColorMap>();
	EXPECT_EQ(stopTexts(copy.m_linearColorStops), stopTexts(m.m_linearColorStops));
}


TEST(ColorMap, setLinearMap) {
	ColorMap m;
	m.m_originalColorStops.append(ColorMap::ColorStop(0, Qt::red));
	// The count is the number of intervals, so 2 gives three stops. The blend runs in HSV: white
	// has value 1, black 0, and the middle 0.5 * 255 = 127.5, rounded to 0x80. The original stop
	// added above must be gone afterwards.
	m.setLinearMap(Qt::white, Qt::black, 2);
	EXPECT_EQ(stopTexts(m.m_linearColorStops), (std::vector<std::string>{"0 #ffffff", "0.5 #808080", "1 #000000"}));
	EXPECT_TRUE(m.m_originalColorStops.isEmpty());

	// both ends achromatic: a grey ramp
	m.setLinearMap(Qt::white, Qt::black, 7);
	for (const ColorMap::ColorStop & s : m.m_linearColorStops) {
		EXPECT_EQ(s.color.red(), s.color.green());
		EXPECT_EQ(s.color.red(), s.color.blue());
	}

	// one achromatic end takes the hue of the other: grey to blue stays blue, gains saturation
	m.setLinearMap(QColor(128, 128, 128), Qt::blue, 2);
	// Grey has no hue, which Qt reports as -1. Blending that number with 240 would give about 120,
	// a green; the middle stop must have 240.
	EXPECT_EQ(m.m_linearColorStops[1].color.hue(), 240);

	m.setLinearMap(Qt::green, Qt::magenta, 1);
	EXPECT_EQ(stopTexts(m.m_linearColorStops), (std::vector<std::string>{"0 #00ff00", "1 #ff00ff"}));

	// the end colours keep their alpha, the interior is opaque
	const QColor translucent(255, 0, 0, 40);
	m.setLinearMap(translucent, Qt::blue, 3);
	EXPECT_EQ(m.m_linearColorStops.first().color, translucent);
	EXPECT_EQ(m.m_linearColorStops[1].color.alpha(), 255);
	EXPECT_EQ(m.m_linearColorStops[2].color.alpha(), 255);
}


TEST(ColorMap, setLinearMapWithoutIntervals) {
	ColorMap m;
	// Starting from an alpha map makes the effect of the failed call visible: the type has
	// switched to LinearMap although the call threw, and no stops were added.
	m.setAlphaMap(Qt::red);
	std::string where;
	EXPECT_EQ(test::exceptionText([&]() { m.setLinearMap(Qt::red, Qt::blue, 0); }, &where),
			  "Invalid number of steps, must be > 1.");
	EXPECT_EQ(where, "[\"ColorMap::setLinearMap\"]");
	EXPECT_EQ(m.m_type, ColorMap::LinearMap);
	EXPECT_TRUE(m.m_linearColorStops.isEmpty());
}


TEST(ColorMap, setAlphaMap) {
	ColorMap m = mapWithOriginals({ { 0, Qt::red }, { 1, Qt::blue } });
	m.setAlphaMap(QColor("#336699"));
	EXPECT_EQ(m.m_type, ColorMap::AlphaMap);
	EXPECT_EQ(m.m_alphaColor, QColor("#336699"));
	EXPECT_TRUE(m.m_linearColorStops.isEmpty());
	EXPECT_TRUE(m.m_originalColorStops.isEmpty());
}


// Resampling blends in RGB between the original stops that enclose each new position.
TEST(ColorMap, interpolateColorMap) {
	struct Case {
		QList<ColorMap::ColorStop>	original;
		// Number of intervals, so expected holds count + 1 texts. 0 acts like 1 and leaves just
		// the two ends.
		unsigned int				count;
		std::vector<std::string>	expected;
	};
	const Case cases[] = {
		// 0.25: 3/4 red, 1/4 blue = (191.25, 0, 63.75)
		{ { { 0, Qt::red }, { 1, Qt::blue } }, 4,
		  { "0 #ff0000", "0.25 #bf0040", "0.5 #800080", "0.75 #4000bf", "1 #0000ff" } },
		// a new position on an original stop takes its colour
		{ { { 0, Qt::red }, { 0.5, Qt::green }, { 1, Qt::blue } }, 4,
		  { "0 #ff0000", "0.25 #808000", "0.5 #00ff00", "0.75 #008080", "1 #0000ff" } },
		// uneven stops: 0.1 lies halfway between 0 and 0.2, 0.6 halfway between 0.2 and 1
		{ { { 0, Qt::black }, { 0.2, Qt::white }, { 1, Qt::black } }, 5,
		  { "0 #000000", "0.2 #ffffff", "0.4 #bfbfbf", "0.6 #808080", "0.8 #404040", "1 #000000" } },
		// ends that are not at 0 and 1 give their colours to the new ends
		{ { { 0.4, Qt::red }, { 0.6, Qt::blue } }, 2, { "0 #ff0000", "0.5 #800080", "1 #0000ff" } },
		{ { { 0, Qt::red }, { 1, Qt::blue } }, 1, { "0 #ff0000", "1 #0000ff" } },
		{ { { 0, Qt::red }, { 1, Qt::blue } }, 0, { "0 #ff0000", "1 #0000ff" } },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.count);
		ColorMap m = mapWithOriginals(c.original);
		m.setAlphaMap(Qt::green);	// type and alpha colour stay
		// setAlphaMap has just emptied the original stops. Without refilling them
		// interpolateColorMap would have nothing to resample.
		m.m_originalColorStops = c.original;
		m.interpolateColorMap(c.count);
		EXPECT_EQ(stopTexts(m.m_linearColorStops), c.expected);
		EXPECT_EQ(m.m_type, ColorMap::AlphaMap);
		EXPECT_EQ(m.m_alphaColor, QColor(Qt::green));
		EXPECT_EQ(m.m_originalColorStops.size(), c.original.size());
	}
	ColorMap one = mapWithOriginals({ { 0, Qt::red } });
	// Unlike setLinearMap, a failed resampling leaves the stops in use as they were, so they are
	// noted here for comparison.
	const auto before = stopTexts(one.m_linearColorStops);
	std::string where;
	EXPECT_EQ(test::exceptionText([&]() { one.interpolateColorMap(4); }, &where), "Invalid complete color map!");
	EXPECT_EQ(where, "[ColorMap::interpolateColorMap]");
	EXPECT_EQ(stopTexts(one.m_linearColorStops), before);
}


TEST(ColorMapXML, writing) {
	TiXmlDocument doc;
	test::parse(doc, writtenMap(ColorMap()));
	const TiXmlElement * root = doc.RootElement();
	EXPECT_STREQ(root->FirstChildElement("Type")->GetText(), "LinearMap");
	// An empty original list is left out of the file, while ColorStops is written even when empty,
	// as the alpha map below shows.
	EXPECT_EQ(root->FirstChildElement("OriginalColorStops"), nullptr);
	EXPECT_STREQ(root->FirstChildElement("AlphaColor")->GetText(), "#000000");
	std::vector<std::string> stops;
	for (const TiXmlElement * s = root->FirstChildElement("ColorStops")->FirstChildElement(); s != nullptr;
		 s = s->NextSiblingElement())
	{
		stops.push_back(std::string(s->Attribute("index")) + " " + s->Attribute("position") + " " + s->Attribute("color"));
	}
	EXPECT_EQ(stops, (std::vector<std::string>{"0 0 #ff0000", "1 0.1 #ff6600", "2 0.2 #ffcc00", "3 0.3 #ccff00",
		"4 0.4 #66ff00", "5 0.5 #00ff00", "6 0.6 #00ff66", "7 0.7 #00ffcc", "8 0.8 #00ccff", "9 0.9 #0066ff",
		"10 1 #0000ff"}));
	// attributes in the order index, position, color
	const TiXmlAttribute * a = root->FirstChildElement("ColorStops")->FirstChildElement()->FirstAttribute();
	EXPECT_STREQ(a->Name(), "index");
	EXPECT_STREQ(a->Next()->Name(), "position");
	EXPECT_STREQ(a->Next()->Next()->Name(), "color");

	ColorMap alpha;
	alpha.setAlphaMap(QColor(10, 20, 30, 40));
	EXPECT_EQ(writtenMap(alpha), "<ColorMap>\n\t<Type>AlphaMap</Type>\n\t<ColorStops />\n"
								 "\t<AlphaColor>#0a141e</AlphaColor>\n</ColorMap>\n");
}


TEST(ColorMapXML, roundTrip) {
	ColorMap m = mapWithOriginals({ { 0, Qt::black }, { 0.2, Qt::white }, { 1, QColor("#123456") } });
	m.interpolateColorMap(3);
	m.m_alphaColor = QColor("#fedcba");
	ColorMap back;
	// The target starts as an alpha map without stops, so the linear type, the alpha colour and
	// both lists can only come from the text.
	back.setAlphaMap(Qt::red);
	readMap(back, writtenMap(m));
	EXPECT_EQ(back.m_type, ColorMap::LinearMap);
	EXPECT_EQ(back.m_alphaColor, QColor("#fedcba"));
	EXPECT_EQ(stopTexts(back.m_linearColorStops), stopTexts(m.m_linearColorStops));
	EXPECT_EQ(stopTexts(back.m_originalColorStops), stopTexts(m.m_originalColorStops));
}


TEST(ColorMapXML, reading) {
	// original stops alone are the stops in use too; colour names of any form Qt knows
	ColorMap m;
	m.setAlphaMap(QColor("#010101"));
	readMap(m, "<ColorMap><OriginalColorStops><ColorStop index=\"0\" position=\"0\" color=\"red\"/><Other/>"
			   "<ColorStop index=\"7\" position=\"0.5\" color=\"#0f0\"/>"
			   "<ColorStop index=\"1\" position=\"1\" color=\"no colour\"/></OriginalColorStops></ColorMap>");
	EXPECT_EQ(m.m_type, ColorMap::AlphaMap);
	EXPECT_EQ(m.m_alphaColor, QColor("#010101"));
	// Three stops come out of four child elements: Other is skipped, and index 7 before 1 shows
	// that document order decides, not the index. The size is asserted because the next checks
	// index the list.
	ASSERT_EQ(m.m_linearColorStops.size(), 3);
	EXPECT_EQ(stopTexts(m.m_linearColorStops), stopTexts(m.m_originalColorStops));
	EXPECT_EQ(m.m_linearColorStops[1].color, QColor(Qt::green));
	EXPECT_FALSE(m.m_linearColorStops[2].color.isValid());

	// without any stop element both lists end up empty
	readMap(m, "<ColorMap><Type>Something</Type></ColorMap>");
	// The previous read filled both lists, so their being empty now shows that reading clears them
	// first. The unknown type text is no error.
	EXPECT_EQ(m.m_type, ColorMap::AlphaMap);
	EXPECT_TRUE(m.m_linearColorStops.isEmpty());
	EXPECT_TRUE(m.m_originalColorStops.isEmpty());
}


TEST(ColorMapXML, failures) {
	struct Case {
		const char * stop;
		const char * cause;
	};
	// Positions must lie in 0 to 1 and may not fall below the preceding stop, which is why 0.1
	// fails after 0.25. Not-a-number compares false with everything, so a test for values outside
	// the range would not catch it.
	const Case cases[] = {
		{ "<ColorStop position=\"0.5\" color=\"red\"/>", "Missing 'index' attribute in 'ColorStop' element." },
		{ "<ColorStop index=\"1\" color=\"red\"/>", "Missing 'position' attribute in 'ColorStop' element." },
		{ "<ColorStop index=\"1\" position=\"0.5\"/>", "Missing 'color' attribute in 'ColorStop' element." },
		{ "<ColorStop index=\"1\" position=\"half\" color=\"red\"/>", "Could not convert 'half' into value." },
		{ "<ColorStop index=\"1\" position=\"1.5\" color=\"red\"/>", "Invalid color stop position 1.5." },
		{ "<ColorStop index=\"1\" position=\"-0.1\" color=\"red\"/>", "Invalid color stop position -0.1." },
		{ "<ColorStop index=\"1\" position=\"1.#QNAN\" color=\"red\"/>", "Invalid color stop position 1.#QNAN." },
		{ "<ColorStop index=\"1\" position=\"inf\" color=\"red\"/>", "Invalid color stop position inf." },
		{ "<ColorStop index=\"1\" position=\"0.1\" color=\"red\"/>", "Invalid color stop position 0.1." },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.stop);
		ColorMap m;
		const std::string xml = std::string("<ColorMap><Type>AlphaMap</Type><ColorStops>"
											"<ColorStop index=\"0\" position=\"0.25\" color=\"blue\"/>")
								+ c.stop + "</ColorStops></ColorMap>";
		// The outer text names just the map; the cause is the first entry of messages().
		const KOR::Exception ex = test::thrown([&]() { readMap(m, xml); });
		EXPECT_STREQ(ex.what(), "Error reading ColorMap.");
		EXPECT_STREQ(ex.location(), "[\"ColorMap::readXML\"]");
		EXPECT_EQ(ex.messages().front().m_what, c.cause);
		// what was read before the failure stays
		EXPECT_EQ(m.m_type, ColorMap::AlphaMap);
		// One stop instead of the default eleven: the list was cleared, then filled stop by stop
		// until the failing element.
		EXPECT_EQ(stopTexts(m.m_linearColorStops), std::vector<std::string>{"0.25 #0000ff"});
	}
}


TEST(ColorMapCreator, linearMaps) {
	const QwtInterval range(0, 10);
	for (bool fixed : { true, false }) {
		test::MessageCapture messages;
		ColorMap m = mapWithOriginals({ { 0, Qt::red }, { 0.5, Qt::green }, { 1, Qt::blue } });
		m.interpolateColorMap(2);
		std::unique_ptr<QwtColorMap> map(ColorMapCreator::createColorMap(m, fixed));
		auto * linear = dynamic_cast<QwtLinearColorMap *>(map.get());
		ASSERT_NE(linear, nullptr);
		EXPECT_EQ(linear->mode(), fixed ? QwtLinearColorMap::FixedColors : QwtLinearColorMap::ScaledColors);
		EXPECT_EQ(linear->format(), QwtColorMap::RGB);
		EXPECT_EQ(linear->colorStops(), (QVector<double>{0, 0.5, 1}));
		// Value 5 of 0 to 10 is position 0.5, exactly on a stop. There the fixed mode, which takes
		// the next lower stop's colour, and the scaled mode, which blends, agree, so both runs
		// share these checks.
		EXPECT_EQ(QColor(linear->rgb(range, 5)), QColor(Qt::green));
		EXPECT_EQ(QColor(linear->rgb(range, 10)), QColor(Qt::blue));
		EXPECT_TRUE(messages.m_entries.empty());
	}
}


TEST(ColorMapCreator, unusableLinearMaps) {
	struct Case {
		QList<ColorMap::ColorStop>	stops;
		const char *				message;
	};
	const double nan = std::numeric_limits<double>::quiet_NaN();
	// A usable list has at least two stops, starts at 0 and ends at 1. The message quotes both
	// positions even when one of them is right. Not-a-number is refused too, since it does not
	// equal 0.
	const Case cases[] = {
		{ { { 0, Qt::red } }, "Not enough color stops in color map." },
		{ {}, "Not enough color stops in color map." },
		{ { { 0.05, Qt::red }, { 1, Qt::blue } },
		  "Invalid color map, first position must be 0 (got 0.05), last position must be 1 (got 1)." },
		{ { { 0, Qt::red }, { 0.5, Qt::blue } },
		  "Invalid color map, first position must be 0 (got 0), last position must be 1 (got 0.5)." },
		{ { { nan, Qt::red }, { 1, Qt::blue } },
		  "Invalid color map, first position must be 0 (got nan), last position must be 1 (got 1)." },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.message);
		test::MessageCapture messages;
		ColorMap m;
		m.m_linearColorStops = c.stops;
		std::unique_ptr<QwtColorMap> map(ColorMapCreator::createColorMap(m, true));
		// An unusable map still yields an object, not null, so the caller learns of the failure
		// only from the log.
		ASSERT_NE(dynamic_cast<QwtLinearColorMap *>(map.get()), nullptr);
		// the plotting library's own default map
		EXPECT_EQ(static_cast<QwtLinearColorMap *>(map.get())->colorStops(), (QVector<double>{0, 1}));
		ASSERT_EQ(messages.m_entries.size(), 1u);
		EXPECT_EQ(messages.m_entries[0].text, c.message);
		EXPECT_EQ(messages.m_entries[0].type, KOR::MSG_ERROR);
		EXPECT_EQ(messages.m_entries[0].functionId, "[ColorMapCreator::createColorMap]");
		EXPECT_EQ(messages.m_entries[0].level, -1);
	}
}


TEST(ColorMapCreator, alphaMapIgnoresTheStops) {
	test::MessageCapture messages;
	ColorMap m;
	m.setAlphaMap(QColor("#204060"));
	// A linear map with this single stop at 0.3 would log an error; the empty log at the end shows
	// that the list is ignored.
	m.m_linearColorStops.append(ColorMap::ColorStop(0.3, Qt::red));	// not looked at
	std::unique_ptr<QwtColorMap> map(ColorMapCreator::createColorMap(m, false));
	auto * alpha = dynamic_cast<QwtAlphaColorMap *>(map.get());
	ASSERT_NE(alpha, nullptr);
	EXPECT_EQ(alpha->color(), QColor("#204060"));
	EXPECT_TRUE(messages.m_entries.empty());
}
