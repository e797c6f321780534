/*
 * Checks the XML form of the 2D sketch settings: their defaults, the nodes they write, the round
 * trip through text, and how reading reacts to shortened, incomplete and damaged input. Doc parses
 * a text, readFrom reads it into a copy of given start settings, and written goes the other way by
 * printing the nodes below a parent element. Errors are compared as whole message stacks,
 * innermost message first, with the single text "<no exception>" standing for success. Settings
 * are examined after failed reads too, so the tests also fix what stays changed when reading stops
 * halfway.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <tinyxml.h>

#include <KOR_XMLDocument.h>
#include <KOR_XMLHelpers.h>
#include <KOR_XMLPrinter.h>

#include <V2D_ConstructionViewSettings.h>

#include "QtTestPrinters.h"
#include "TestHelpers.h"

using V2D::AreaStyle;
using V2D::ConstructionViewSettings;
using V2D::MeasurementChainElementInfo;
using V2D::MeasurementChainInfo;
using V2D::ObjectVisibilities;

namespace {

/*! A parsed document. */
struct Doc {
	explicit Doc(const std::string & text) { KOR::parseXMLDocument(m_doc, text, "line %1: %2", "[test]"); }
	// The element belongs to m_doc, so the pointer must not outlive this Doc. TinyXML returns null
	// if the document has no root element.
	const TiXmlElement * root() const { return m_doc.RootElement(); }
	TiXmlDocument m_doc;
};

/*! The settings element wrapped in a parent element as the report settings hand it over. */
std::string sketchSetting(const std::string & options) {
	// No white space is put between the tags, so "Sketch2DOptions" is the very first child node
	// and the options text alone decides what the reader meets.
	return "<SketchSetting><Sketch2DOptions>" + options + "</Sketch2DOptions></SketchSetting>";
}

/*! The parent element with the settings written into it, printed by the suite's printer. */
std::string written(const ConstructionViewSettings & s) {
	// The parent has the same name as the root built by sketchSetting, so the printed text can go
	// straight back into readFrom. TinyXML deletes linked children together with their parent,
	// hence nothing has to be freed here.
	TiXmlElement parent("SketchSetting");
	s.writeXML(&parent);
	std::string out;
	KOR::printXML(&parent, 0, out);
	return out;
}

/*! Settings read from the text; the message stack of a failure in 'stack'. */
ConstructionViewSettings readFrom(const std::string & text, std::vector<std::string> * stack = nullptr,
								  const ConstructionViewSettings & start = ConstructionViewSettings())
{
	// Reading works on a copy of 'start', so members the text does not mention keep their start
	// values and the caller's object stays untouched.
	ConstructionViewSettings s = start;
	// Parsing happens outside the captured call below: the compared stack holds messages of
	// readXML only, and malformed test input does not pass as a reading error.
	Doc doc(text);
	const std::vector<std::string> texts = test::stackTexts([&]() { s.readXML(doc.root()); });
	// A caller that passes no 'stack' expects success, so any reading error then fails the test
	// right here. With 'stack' given, the judgement is left to the caller.
	if (stack != nullptr)
		*stack = texts;
	else
		EXPECT_EQ(texts, std::vector<std::string>{ "<no exception>" });
	// Also reached after an exception in readXML; the result then holds whatever was changed
	// before the error.
	return s;
}

// Converts the enumeration entries to plain integers, so that expectations can be written as
// number lists and values outside the enumeration, such as 7 or -1, can be compared as well.
std::vector<int> visibilities(const ConstructionViewSettings & s) {
	return std::vector<int>(s.m_sceneOptions.m_objectVisibilities.begin(), s.m_sceneOptions.m_objectVisibilities.end());
}

/*! Settings that differ from the defaults in every member. */
ConstructionViewSettings everythingSet() {
	ConstructionViewSettings s;
	// Entries 0 to 2 start as 0 and entries 3 to 5 as 2, so each position needs a value other than
	// its own default.
	s.m_sceneOptions.m_objectVisibilities = {{ V2D::OV_Greyed, V2D::OV_Hidden, V2D::OV_Shown, V2D::OV_Shown,
											   V2D::OV_Greyed, V2D::OV_Shown }};
	s.m_sceneOptions.m_backgroundColor = QColor("#102030");
	s.m_sceneOptions.m_gridColor = QColor("#a0b0c0");
	s.m_sceneOptions.m_gridVisible = true;
	s.m_measurementChainProperties.m_fontSize = 14;
	// A unit outside ASCII shows whether the text survives writing and reading as UTF-8; the style
	// name with an umlaut below does the same for an attribute.
	s.m_measurementChainProperties.m_unit = QString::fromUtf8("µm");
	s.m_measurementChainProperties.m_lineWidth = 3;
	s.m_measurementChainProperties.m_space = 35;
	// One chain with a material and an edge element, followed by a default chain without elements,
	// so that the round trip covers the empty element list too.
	MeasurementChainInfo chain;
	chain.m_orientation = 2;
	MeasurementChainElementInfo material;
	material.m_xEnd = 1;
	material.m_yEnd = 1;
	MeasurementChainElementInfo edge;
	edge.m_isMaterial = false;
	edge.m_xStart = 2;
	edge.m_xEnd = 2;
	edge.m_yEnd = 1;
	edge.m_edgeDirection = 4;
	edge.m_edgeType = 3;
	chain.m_elements = { material, edge };
	s.m_measurementChains = { chain, MeasurementChainInfo() };
	// The arguments are colour, alpha, brush and visibility; the round trip test finds this entry
	// as Alpha 200, Brush 1, Visible false.
	s.m_sourceStyles["Heater"] = AreaStyle(QColor("#ff8c00"), 200, 1, false);
	s.m_outputStyles["Sensor"] = AreaStyle(QColor("#00ced1"), 0, 0, true);
	s.m_outputStyles[QString::fromUtf8("Wärme")] = AreaStyle();
	s.m_initialStyles["Wet"] = AreaStyle(QColor("#0000ff"), 255, 14, true);
	s.m_reportScaleFactor = 0.25;
	// Two thirds has no finite binary or decimal form, so it comes back equal only if enough
	// digits are written. 0.25 above is exact and would not show a loss.
	s.m_reportLabelScaleFactor = 2.0 / 3.0;
	return s;
}

} // namespace


TEST(V2D_ConstructionViewSettings, Defaults) {
	const ConstructionViewSettings s;
	// The parentheses keep the preprocessor from splitting the braced list at its commas into
	// several macro arguments.
	EXPECT_EQ(visibilities(s), (std::vector<int>{ 0, 0, 0, 2, 2, 2 }));
	EXPECT_EQ(s.m_sceneOptions.m_backgroundColor, QColor(Qt::white));
	EXPECT_EQ(s.m_sceneOptions.m_gridColor, QColor(Qt::gray));
	EXPECT_FALSE(s.m_sceneOptions.m_gridVisible);
	EXPECT_EQ(s.m_measurementChainProperties.m_fontSize, 11);
	EXPECT_EQ(s.m_measurementChainProperties.m_unit, "m");
	EXPECT_EQ(s.m_measurementChainProperties.m_lineWidth, 1);
	EXPECT_EQ(s.m_measurementChainProperties.m_space, 20);
	EXPECT_TRUE(s.m_measurementChains.empty());
	EXPECT_TRUE(s.m_sourceStyles.empty() && s.m_outputStyles.empty() && s.m_initialStyles.empty());
	// Exact comparison is fine here, as 1.0 and 4.5 are both representable in binary.
	EXPECT_EQ(s.m_reportScaleFactor, 1.0);
	EXPECT_EQ(s.m_reportLabelScaleFactor, 4.5);
	// These values reappear when a stored style lacks attributes, so changing them also changes
	// how incomplete files are read.
	const AreaStyle style;
	EXPECT_EQ(style, AreaStyle(QColor(Qt::yellow), 120, 12, true));
}


TEST(V2D_ConstructionViewSettings, WrittenNodesOfTheDefaults) {
	TiXmlElement parent("SketchSetting");
	ConstructionViewSettings().writeXML(&parent);

	// parent: comment, "Sketch2DOptions", separator comment
	const TiXmlNode * n = parent.FirstChild();
	// The null checks must be ASSERT, not EXPECT: they leave the test before the next line would
	// dereference a missing node.
	ASSERT_NE(n, nullptr);
	ASSERT_NE(n->ToComment(), nullptr);
	EXPECT_EQ(n->ValueStr(), "Options for one 2D sketch used in 2D report");
	n = n->NextSibling();
	ASSERT_NE(n, nullptr);
	const TiXmlElement * options = n->ToElement();
	ASSERT_NE(options, nullptr);
	EXPECT_EQ(options->ValueStr(), "Sketch2DOptions");
	n = n->NextSibling();
	ASSERT_NE(n, nullptr);
	ASSERT_NE(n->ToComment(), nullptr);
	EXPECT_EQ(n->ValueStr(), "\n" + std::string(100, '~') + "\n");
	// Nothing may follow the separator, so one call adds exactly three nodes to the parent.
	EXPECT_EQ(n->NextSibling(), nullptr);

	// the children in order, their texts and no attribute anywhere
	const std::pair<const char *, const char *> expected[] = {
		{ "BackGroundColor", "#ffffff" }, { "GridColor", "#a0a0a4" }, { "GridVisible", "false" },
		{ "ObjectsVisibility", "0 0 0 2 2 2" }, { "LabelFontSize", "11" }, { "LineWidth", "1" }, { "LabelUnit", "m" },
		{ "MeasurementChainSpacing", "20" }, { "ReportScaleFactor", "1" }, { "ReportLabelScaleFactor", "4.5" },
		{ "InitialStyles", nullptr }, { "SourceStyles", nullptr }, { "OutputStyles", nullptr },
		{ "MeasurementChains", nullptr }
	};
	// The walk uses plain nodes instead of elements, so a comment slipped in between two options
	// fails at ToElement rather than being passed over.
	const TiXmlNode * c = options->FirstChild();
	for (const auto & [name, text] : expected) {
		ASSERT_NE(c, nullptr) << name;
		const TiXmlElement * e = c->ToElement();
		ASSERT_NE(e, nullptr) << name;
		EXPECT_EQ(e->ValueStr(), name);
		EXPECT_EQ(e->FirstAttribute(), nullptr) << name;
		// A null text in the table marks a container: it has to be present but without child
		// nodes, since default settings have no styles and no chains.
		if (text != nullptr)
			EXPECT_EQ(KOR::GetText(e), text) << name;
		else
			EXPECT_EQ(e->FirstChild(), nullptr) << name;	// containers written even when empty
		c = c->NextSibling();
	}
	// Catches an additional option at the end, which the loop over the expected names would not
	// notice.
	EXPECT_EQ(c, nullptr);
}


TEST(V2D_ConstructionViewSettings, WriteAndReadBack) {
	// The defaults cover empty containers and the filled settings cover the rest, so a member that
	// is written but not read, or the reverse, shows up as a difference.
	for (const ConstructionViewSettings & s : { ConstructionViewSettings(), everythingSet() }) {
		const std::string text = written(s);
		const ConstructionViewSettings back = readFrom(text);
		EXPECT_EQ(back, s);
		// Comparing the second text with the first also reveals differences that the equality
		// operator might not look at.
		EXPECT_EQ(written(back), text);
	}

	// the stored form of a style and a chain, as read back above
	const std::string text = written(everythingSet());
	// The searched text stops after the last attribute value, which leaves open how the printer
	// closes the tag.
	EXPECT_NE(text.find("<SourceStyle Name=\"Heater\" Color=\"#ff8c00\" Alpha=\"200\" Brush=\"1\" Visible=\"false\""),
			  std::string::npos) << text;
	EXPECT_NE(text.find("<ReportLabelScaleFactor>0.6666666666666666</ReportLabelScaleFactor>"), std::string::npos) << text;
	Doc doc(text);
	const TiXmlElement * info = doc.root()->FirstChildElement("Sketch2DOptions")->FirstChildElement("MeasurementChains")
									->FirstChildElement("MeasurementChainInfo");
	ASSERT_NE(info, nullptr);
	std::vector<std::string> names;
	for (const TiXmlElement * e = info->FirstChildElement(); e != nullptr; e = e->NextSiblingElement())
		names.push_back(e->ValueStr());
	// Only elements are collected, so the comments between them do not count. "Orientation" comes
	// after the chain elements in the written form.
	EXPECT_EQ(names, (std::vector<std::string>{ "MeasurementChainElementInfo", "MeasurementChainElementInfo", "Orientation" }));
	names.clear();
	for (const TiXmlElement * e = info->FirstChildElement()->FirstChildElement(); e != nullptr; e = e->NextSiblingElement())
		names.push_back(e->ValueStr());
	EXPECT_EQ(names, (std::vector<std::string>{ "IsMaterial", "xStart", "xEnd", "yStart", "yEnd", "EdgeDirection", "EdgeType" }));
	// PreviousSibling returns nodes of any kind, so this also proves that the comment stands
	// directly before the chain, with nothing in between.
	const TiXmlNode * comment = info->PreviousSibling();
	ASSERT_NE(comment->ToComment(), nullptr);
	EXPECT_EQ(comment->ValueStr(), "Parameter for a complete measurement chain");
	ASSERT_NE(info->FirstChild()->ToComment(), nullptr);
	EXPECT_EQ(info->FirstChild()->ValueStr(), "Parameter for an element in a measurement chain");
}


TEST(V2D_ConstructionViewSettings, ReadingCases) {
	const ConstructionViewSettings everything = everythingSet();
	// Each case reads its options into default settings. The visibility cases depend on the number
	// of values: five values "1 0 2 0 2" fill entries 0 to 2 with 1 0 2, skip entry 3, which stays
	// 2, and put the last 0 2 into entries 4 and 5. If no style section is present, entries 3 to 5
	// end up as 2 whatever was stored, giving 1 0 2 2 2 2; an empty OutputStyles or InitialStyles
	// element is enough to prevent that.
	struct Case {
		const char *								what;
		std::string									options;	// children of "Sketch2DOptions"
		// The order is from the failing conversion outwards to the section. A visibility error
		// reports the same element twice, once with the longer section name and once from the
		// enclosing section.
		std::vector<std::string>					stack;		// empty: no error
		// May be null if only the messages matter. After an error it shows how far reading got: "1
		// x 1 0 0 0" leaves the leading 1 in entry 0, whereas five values ending in a letter
		// change nothing.
		std::function<void(const ConstructionViewSettings &)>	check;
	} cases[] = {
		{ "five visibilities: stored before initial conditions had their own kind",
		  "<ObjectsVisibility>1 0 2 0 2</ObjectsVisibility><OutputStyles/>", {},
		  [](const ConstructionViewSettings & s) { EXPECT_EQ(visibilities(s), (std::vector<int>{ 1, 0, 2, 2, 0, 2 })); } },
		{ "five visibilities without style sections: the three area kinds hidden afterwards",
		  "<ObjectsVisibility>1 0 2 0 2</ObjectsVisibility>", {},
		  [](const ConstructionViewSettings & s) { EXPECT_EQ(visibilities(s), (std::vector<int>{ 1, 0, 2, 2, 2, 2 })); } },
		{ "three visibilities change entries 0 to 2 only",
		  "<ObjectsVisibility>1 2 1</ObjectsVisibility><SourceStyles/>", {},
		  [](const ConstructionViewSettings & s) { EXPECT_EQ(visibilities(s), (std::vector<int>{ 1, 2, 1, 2, 2, 2 })); } },
		{ "seven visibilities: the seventh is ignored",
		  "<ObjectsVisibility>0 1 0 1 0 1 1</ObjectsVisibility><InitialStyles/>", {},
		  [](const ConstructionViewSettings & s) { EXPECT_EQ(visibilities(s), (std::vector<int>{ 0, 1, 0, 1, 0, 1 })); } },
		{ "a letter in second place",
		  "<ObjectsVisibility>1 x 1 0 0 0</ObjectsVisibility>",
		  { "Invalid format of xml element 'ObjectsVisibility' in section 'Sketch2DOptions ObjectsVisibility'",
			"Invalid format of xml element 'ObjectsVisibility' in section 'Sketch2DOptions'" },
		  [](const ConstructionViewSettings & s) { EXPECT_EQ(visibilities(s), (std::vector<int>{ 1, 0, 0, 2, 2, 2 })); } },
		{ "a letter among five: nothing changes",
		  "<ObjectsVisibility>1 1 1 1 y</ObjectsVisibility>",
		  { "Invalid format of xml element 'ObjectsVisibility' in section 'Sketch2DOptions ObjectsVisibility'",
			"Invalid format of xml element 'ObjectsVisibility' in section 'Sketch2DOptions'" },
		  [](const ConstructionViewSettings & s) { EXPECT_EQ(visibilities(s), (std::vector<int>{ 0, 0, 0, 2, 2, 2 })); } },
		{ "an empty visibility text",
		  "<ObjectsVisibility></ObjectsVisibility>",
		  { "Invalid format of xml element 'ObjectsVisibility' in section 'Sketch2DOptions ObjectsVisibility'",
			"Invalid format of xml element 'ObjectsVisibility' in section 'Sketch2DOptions'" },
		  nullptr },
		{ "six zeros without style sections: the three area kinds hidden",
		  "<ObjectsVisibility>0 0 0 0 0 0</ObjectsVisibility>", {},
		  [](const ConstructionViewSettings & s) { EXPECT_EQ(visibilities(s), (std::vector<int>{ 0, 0, 0, 2, 2, 2 })); } },
		{ "six zeros with an empty OutputStyles",
		  "<ObjectsVisibility>0 0 0 0 0 0</ObjectsVisibility><OutputStyles></OutputStyles>", {},
		  [](const ConstructionViewSettings & s) { EXPECT_EQ(visibilities(s), (std::vector<int>{ 0, 0, 0, 0, 0, 0 })); } },
		{ "values outside 0 to 2 are kept",
		  "<ObjectsVisibility>7 -1 0 0 0 0</ObjectsVisibility><OutputStyles/>", {},
		  [](const ConstructionViewSettings & s) { EXPECT_EQ(visibilities(s), (std::vector<int>{ 7, -1, 0, 0, 0, 0 })); } },
		{ "scale factors below 0.1 are raised",
		  "<ReportScaleFactor>0</ReportScaleFactor><ReportLabelScaleFactor>-3</ReportLabelScaleFactor>", {},
		  [](const ConstructionViewSettings & s) {
			  // Both 0 and -3 are raised to the lower limit 0.1, without an error message.
			  EXPECT_EQ(s.m_reportScaleFactor, 0.1);
			  EXPECT_EQ(s.m_reportLabelScaleFactor, 0.1);
		  } },
		{ "a scale factor that is no number is raised too",
		  "<ReportScaleFactor>nan</ReportScaleFactor><ReportLabelScaleFactor>\n\t2.5\n</ReportLabelScaleFactor>", {},
		  [](const ConstructionViewSettings & s) {
			  // Every ordered comparison with NaN is false, so a limit written as "smaller than
			  // 0.1" would let it through. The label factor shows that line breaks and tabs around
			  // a number are accepted.
			  EXPECT_EQ(s.m_reportScaleFactor, 0.1);
			  EXPECT_EQ(s.m_reportLabelScaleFactor, 2.5);
		  } },
		{ "letters as font size",
		  "<LineWidth>4</LineWidth><LabelFontSize>abc</LabelFontSize><MeasurementChainSpacing>9</MeasurementChainSpacing>",
		  { "Could not convert 'abc' into value.", "Invalid format of xml element 'LabelFontSize' in section 'Sketch2DOptions'" },
		  [](const ConstructionViewSettings & s) {
			  // Options are handled in document order: the line width comes before the bad font
			  // size and is kept, the spacing comes after it and stays at 20.
			  EXPECT_EQ(s.m_measurementChainProperties.m_lineWidth, 4);		// read before the error
			  EXPECT_EQ(s.m_measurementChainProperties.m_fontSize, 11);
			  EXPECT_EQ(s.m_measurementChainProperties.m_space, 20);		// not reached
		  } },
		{ "styles: defaults for what is missing, without Name skipped, the later of a name wins",
		  "<SourceStyles><SourceStyle Name=\"A\"/><SourceStyle Color=\"#000000\"/>"
		  "<Whatever Name=\"B\" Color=\"#0000ff\" Alpha=\"7\" Brush=\"0\" Visible=\"no\"/>"
		  "<SourceStyle Name=\"A\" Visible=\"true\" Color=\"nonsense\"/></SourceStyles>", {},
		  [](const ConstructionViewSettings & s) {
			  // Four child elements leave two entries: the nameless one is dropped and the two
			  // called "A" share one key.
			  ASSERT_EQ(s.m_sourceStyles.size(), 2u);
			  // The tag name of a child is not compared, "Whatever" is read like a "SourceStyle".
			  // A visibility of "no" counts as false.
			  EXPECT_EQ(s.m_sourceStyles.at("B"), AreaStyle(QColor(Qt::blue), 7, 0, false));
			  // An unknown colour name is no reading error; it leaves an invalid QColor instead of
			  // falling back to the default yellow.
			  EXPECT_FALSE(s.m_sourceStyles.at("A").m_color.isValid());
			  EXPECT_EQ(s.m_sourceStyles.at("A").m_alpha, 120);
		  } },
		{ "a style with only a Name",
		  "<OutputStyles><OutputStyle Name=\"Sensor\"/></OutputStyles>", {},
		  [](const ConstructionViewSettings & s) {
			  EXPECT_EQ(s.m_outputStyles.at("Sensor"), AreaStyle(QColor(Qt::yellow), 120, 12, true));
		  } },
		{ "an alpha that is no number",
		  "<InitialStyles><InitialStyle Name=\"Wet\" Alpha=\"lots\"/></InitialStyles>",
		  { "Could not convert 'lots' into value.", "Invalid format of xml element 'InitialStyles' in section 'Sketch2DOptions'" },
		  nullptr },
		{ "colours, flag and unit; unknown elements skipped",
		  "<Extra>1</Extra><BackGroundColor>#112233</BackGroundColor><GridColor>red</GridColor>"
		  "<GridVisible>True</GridVisible><LabelUnit>cm</LabelUnit>", {},
		  [](const ConstructionViewSettings & s) {
			  // Colours may be given as hexadecimal text or by a name Qt knows, as "red" for the
			  // grid.
			  EXPECT_EQ(s.m_sceneOptions.m_backgroundColor, QColor(0x11, 0x22, 0x33));
			  EXPECT_EQ(s.m_sceneOptions.m_gridColor, QColor(Qt::red));
			  EXPECT_FALSE(s.m_sceneOptions.m_gridVisible);	// exactly "true" only
			  EXPECT_EQ(s.m_measurementChainProperties.m_unit, "cm");
		  } },
		{ "chains: other children skipped; without Orientation horizontal; an element with only IsMaterial",
		  "<MeasurementChains><Note/><MeasurementChainInfo><MeasurementChainElementInfo><IsMaterial>false</IsMaterial>"
		  "</MeasurementChainElementInfo></MeasurementChainInfo></MeasurementChains>", {},
		  [](const ConstructionViewSettings & s) {
			  ASSERT_EQ(s.m_measurementChains.size(), 1u);
			  EXPECT_EQ(s.m_measurementChains[0].m_orientation, 1);
			  ASSERT_EQ(s.m_measurementChains[0].m_elements.size(), 1u);
			  // Built from the defaults with one flag changed, so the comparison proves that the
			  // numbers missing in the text keep their default values.
			  MeasurementChainElementInfo edge;
			  edge.m_isMaterial = false;
			  EXPECT_EQ(s.m_measurementChains[0].m_elements[0], edge);
			  EXPECT_EQ(edge.m_edgeDirection, 2);
			  EXPECT_EQ(edge.m_edgeType, 4);
		  } },
		{ "a chain element number that cannot be read",
		  "<MeasurementChains><MeasurementChainInfo><Orientation>2</Orientation><MeasurementChainElementInfo>"
		  "<xStart>1</xStart><yEnd>one</yEnd></MeasurementChainElementInfo></MeasurementChainInfo></MeasurementChains>",
		  { "Could not convert 'one' into value.",
			"Invalid format of xml element 'yEnd' in section 'MeasurementChainInfo'",
			"Invalid format of xml element 'MeasurementChainElementInfo' in section 'MeasurementChainInfo'",
			"Invalid format of xml element 'MeasurementChains' in section 'Sketch2DOptions'" },
		  [](const ConstructionViewSettings & s) { EXPECT_TRUE(s.m_measurementChains.empty()); } },
		{ "an orientation that cannot be read",
		  "<MeasurementChains><MeasurementChainInfo><Orientation/></MeasurementChainInfo></MeasurementChains>",
		  { "Could not convert '' into value.",
			"Invalid format of xml element 'Orientation' in section 'MeasurementChainInfo'",
			"Invalid format of xml element 'MeasurementChains' in section 'Sketch2DOptions'" },
		  nullptr },
	};
	// In the chain cases that fail, the error passes through several readers, each adding a
	// message. The broken "yEnd" also shows that a half-read chain is not left in the list.
	for (const Case & c : cases) {
		SCOPED_TRACE(c.what);
		std::vector<std::string> stack;
		const ConstructionViewSettings s = readFrom(sketchSetting(c.options), &stack);
		// An empty list in the table is translated into the text that stackTexts reports if
		// nothing was thrown.
		EXPECT_EQ(stack, c.stack.empty() ? std::vector<std::string>{ "<no exception>" } : c.stack);
		if (c.check)
			c.check(s);
	}

	// the function ids of the three readers
	ConstructionViewSettings s;
	Doc doc(sketchSetting("<MeasurementChains><MeasurementChainInfo><MeasurementChainElementInfo><xEnd>?</xEnd>"
						  "</MeasurementChainElementInfo></MeasurementChainInfo></MeasurementChains>"));
	std::vector<std::string> where;
	// The message texts were compared above; here the origin of each entry counts, starting with
	// the number conversion and ending with the outermost reader.
	for (const KOR::Exception::MsgInfo & m : test::stackOf([&]() { s.readXML(doc.root()); }))
		where.push_back(m.m_where);
	EXPECT_EQ(where, (std::vector<std::string>{ "[string2val]", "[MeasurementChainElementInfo::readXML]",
												 "[MeasurementChainInfo::readXML]", "[ConstructionViewSettings::readXML]" }));
}


TEST(V2D_ConstructionViewSettings, OtherFirstChildChangesOnlyTheChains) {
	const ConstructionViewSettings everything = everythingSet();
	ConstructionViewSettings expected = everything;
	// The chains are emptied even if no options are found, while the other members keep their
	// values.
	expected.m_measurementChains.clear();
	// The options are found only as the first child element and with exact spelling. The first
	// text would switch the grid off if "Sketch2DOptions" were searched behind "Other"; the last
	// one differs only in its small first letter.
	for (const char * text : { "<SketchSetting><Other/><Sketch2DOptions><GridVisible>false</GridVisible></Sketch2DOptions></SketchSetting>",
							   "<SketchSetting>text only</SketchSetting>",
							   "<SketchSetting><sketch2DOptions/></SketchSetting>" })
	{
		SCOPED_TRACE(text);
		// Passing no stack makes readFrom insist that these texts are read without an exception.
		EXPECT_EQ(readFrom(text, nullptr, everything), expected);
	}
	ConstructionViewSettings s = everything;
	// A null element is accepted and behaves like a parent without options: the chains go, the
	// rest stays.
	s.readXML(nullptr);
	EXPECT_EQ(s, expected);
}
