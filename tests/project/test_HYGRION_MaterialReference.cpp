#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <tinyxml.h>

#include <HYGRION_Constants.h>
#include <HYGRION_Materials.h>

#include "SectionTestUtils.h"

using HYGRION::MaterialReference;
using HYGRION::Materials;

namespace {

MaterialReference reference(const std::string & name, const std::string & path) {
	MaterialReference m;
	m.m_displayName = name;
	m.m_filename = path;
	return m;
}

std::string writtenMaterials(const Materials & m, bool complete) {
	return ptest::written([&](TiXmlElement * r) { m.writeXML(r, complete); });
}

} // namespace


TEST(MaterialReference, WritesColourAndHatchOnlyWhenSetOrComplete) {
	Materials m;
	m.m_materialReferences.push_back(reference("Brick", "${Material Database}/Brick_12.m6"));
	EXPECT_EQ(writtenMaterials(m, false), ptest::expand(R"(<R>
	<!--List of all materials used in this construction-->
	<Materials>
		<MaterialReference name="Brick">${Material Database}/Brick_12.m6</MaterialReference>
	</Materials>

	<!--~SEP~-->

</R>)"));
	// the undefined colour is 0x01010101
	EXPECT_EQ(writtenMaterials(m, true), ptest::expand(R"(<R>
	<!--List of all materials used in this construction-->
	<Materials>
		<MaterialReference name="Brick" color="#1010101" hatchCode="0">${Material Database}/Brick_12.m6</MaterialReference>
	</Materials>

	<!--~SEP~-->

</R>)"));

	// a colour that differs from the undefined one only in alpha is written
	m.m_materialReferences[0].m_color.m_alpha = 255;
	m.m_materialReferences[0].m_hatchCode = 3;
	EXPECT_NE(writtenMaterials(m, false).find("<MaterialReference name=\"Brick\" color=\"#ff010101\" hatchCode=\"3\">"),
			  std::string::npos);
}


// A reference without file path is not written; a section of such references alone is not
// written either, as it reads back as no section (an empty "Materials" written once was gone
// with the next save).
TEST(MaterialReference, EmptyPathsAreLeftOut) {
	Materials m;
	EXPECT_EQ(writtenMaterials(m, true), "<R />");
	m.m_materialReferences.push_back(reference("Nothing", ""));
	EXPECT_EQ(writtenMaterials(m, false), "<R />");
	EXPECT_EQ(writtenMaterials(m, true), "<R />");
	m.m_materialReferences.push_back(reference("Brick", "${Material Database}/Brick_12.m6"));
	EXPECT_EQ(writtenMaterials(m, false), ptest::expand(R"(<R>
	<!--List of all materials used in this construction-->
	<Materials>
		<MaterialReference name="Brick">${Material Database}/Brick_12.m6</MaterialReference>
	</Materials>

	<!--~SEP~-->

</R>)"));
}


TEST(MaterialReference, ReadReplacesTheListAndRoundTrips) {
	Materials m;
	m.m_materialReferences.push_back(reference("Old", "old.m6"));
	ptest::readRoot(m, R"(<Materials>
		<MaterialReference name="Lime plaster" color="#ff804020" hatchCode="7">${Project Directory}/materials/Lime.m6</MaterialReference>
		<!-- a comment between the entries -->
		<MaterialRefrence>plain.m6</MaterialRefrence>
	</Materials>)");
	ASSERT_EQ(m.m_materialReferences.size(), 2u);
	const MaterialReference & a = m.m_materialReferences[0];
	EXPECT_EQ(a.m_displayName, "Lime plaster");
	EXPECT_EQ(a.m_filename.str(), "${Project Directory}/materials/Lime.m6");
	EXPECT_EQ(a.m_color.m_alpha, 255);
	EXPECT_EQ(a.m_color.m_red, 0x80);
	EXPECT_EQ(a.m_color.m_green, 0x40);
	EXPECT_EQ(a.m_color.m_blue, 0x20);
	EXPECT_EQ(a.m_hatchCode, 7u);
	// a misspelt element is a reference too; without attributes: no name, initial colour and hatch
	const MaterialReference & b = m.m_materialReferences[1];
	EXPECT_EQ(b.m_displayName, "");
	EXPECT_EQ(b.m_filename.str(), "plain.m6");
	EXPECT_TRUE(b == reference("", "plain.m6"));
	EXPECT_EQ(b.m_color.toQRgb(), HYGRION::UNDEFINED_COLOR);

	Materials again;
	TiXmlDocument doc;
	const TiXmlElement * root = ptest::parse(doc, writtenMaterials(m, false));
	ASSERT_NE(root, nullptr);
	again.readXML(root->FirstChildElement("Materials"));
	EXPECT_TRUE(again == m);

	// an empty section empties the list
	ptest::readRoot(again, "<Materials />");
	EXPECT_TRUE(again.m_materialReferences.empty());

	// a colour without alpha (0x000000ff) is written with six digits, which read as opaque: it is
	// opaque from the first read on, so saving does not change it
	for (const char * color : { "#0000ff", "#ff0000ff" }) {
		SCOPED_TRACE(color);
		Materials t;
		ptest::readRoot(t, std::string("<Materials><MaterialReference name=\"P\" color=\"") + color +
						   "\">p.m6</MaterialReference></Materials>");
		ASSERT_EQ(t.m_materialReferences.size(), 1u);
		EXPECT_EQ(t.m_materialReferences[0].m_color.toQRgb(), 0xff0000ffu);
		EXPECT_NE(writtenMaterials(t, false).find("color=\"#ff0000ff\""), std::string::npos);
	}
}


TEST(MaterialReference, ReadErrors) {
	struct Case {
		const char *				m_xml;
		std::vector<std::string>	m_stack;
	};
	const Case cases[] = {
		{ "<Materials><MaterialReference name=\"a\">a.m6</MaterialReference>\n"
		  "<MaterialReference name=\"b\" color=\"red\">b.m6</MaterialReference></Materials>",
		  { "Cannot convert string into a color. @ [Color::fromHtml]",
			"Error decoding color from string 'red'. @ [MaterialReference::readXML]",
			"Error reading entry 2! Please check line: 2. @ [read_range_XML]" } },
		// text after the number is no part of a colour (it used to be cut off: "#ff" and letters)
		{ "<Materials><MaterialReference name=\"b\" color=\"#ffOutputs::para_te0d8c0\">b.m6</MaterialReference></Materials>",
		  { "Cannot convert string into a color. @ [Color::fromHtml]",
			"Error decoding color from string '#ffOutputs::para_te0d8c0'. @ [MaterialReference::readXML]",
			"Error reading entry 1! Please check line: 1. @ [read_range_XML]" } },
		{ "<Materials><MaterialReference name=\"a\" hatchCode=\"x1\">a.m6</MaterialReference></Materials>",
		  { "Error decoding hatch code from string 'x1'. @ [MaterialReference::readXML]",
			"Error reading entry 1! Please check line: 1. @ [read_range_XML]" } },
		// the stream would read -1 as 4294967295
		{ "<Materials><MaterialReference name=\"a\" hatchCode=\"-1\">a.m6</MaterialReference></Materials>",
		  { "Error decoding hatch code from string '-1'. @ [MaterialReference::readXML]",
			"Error reading entry 1! Please check line: 1. @ [read_range_XML]" } },
	};
	for (const Case & c : cases) {
		Materials m;
		EXPECT_EQ(ptest::stackOf([&]() { ptest::readRoot(m, c.m_xml); }), c.m_stack) << c.m_xml;
	}

	// the entries read before the failing one stay
	Materials m;
	ptest::stackOf([&]() { ptest::readRoot(m, cases[0].m_xml); });
	ASSERT_EQ(m.m_materialReferences.size(), 1u);
	EXPECT_EQ(m.m_materialReferences[0].m_displayName, "a");
}
