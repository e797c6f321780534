#include <gtest/gtest.h>

#include <string>

#include <HYGRION_ModelSettingsSalt.h>
#include <HYGRION_ModelSettingsVOC.h>

#include "ProjectTestUtils.h"
#include "TestMessageCapture.h"

using HYGRION::ModelSettingsSalt;
using HYGRION::ModelSettingsVOC;

namespace {

template <typename T>
std::string written(const T & s) {
	projtest::WriteDoc doc;
	s.writeXML(doc.m_root);
	return doc.text();
}

template <typename T>
std::string read(const std::string & text, const char * section, T & s) {
	projtest::ReadDoc doc(text);
	EXPECT_TRUE(doc.ok()) << text;
	return projtest::stackOf([&]() { s.readXML(doc.find(section)); });
}

} // namespace


TEST(ModelSettingsSaltTest, WriteReadCompare) {
	EXPECT_EQ(written(ModelSettingsSalt()), "<HygrionProject />\n");

	ModelSettingsSalt s;
	EXPECT_TRUE(s.m_autoGenerateOutputs);
	s.m_saltSpeciesIDs = "Na+ Cl-";
	EXPECT_TRUE(s != ModelSettingsSalt());
	EXPECT_EQ(written(s),
			  "<HygrionProject>\n"
			  "\t<ModelSettingsSalt>\n"
			  "\t\t<SaltSpeciesIDs>Na+ Cl-</SaltSpeciesIDs>\n"
			  "\t</ModelSettingsSalt>\n"
			  "</HygrionProject>\n");

	// the placeholder stays in memory and in the file
	s.m_saltDatabase = KOR::Path("${Project Directory}/db/salts.sdb");
	const std::string text = written(s);
	EXPECT_EQ(text,
			  "<HygrionProject>\n"
			  "\t<ModelSettingsSalt>\n"
			  "\t\t<SaltDatabase>${Project Directory}/db/salts.sdb</SaltDatabase>\n"
			  "\t\t<SaltSpeciesIDs>Na+ Cl-</SaltSpeciesIDs>\n"
			  "\t</ModelSettingsSalt>\n"
			  "</HygrionProject>\n");
	ModelSettingsSalt back;
	EXPECT_EQ(read(text, "ModelSettingsSalt", back), "<no exception>");
	EXPECT_EQ(back.m_saltDatabase.str(), "${Project Directory}/db/salts.sdb");
	EXPECT_FALSE(back != s);

	// the run-time switch takes no part in comparison
	back.m_autoGenerateOutputs = false;
	EXPECT_FALSE(back != s);

	// the path is normalised like every path; an empty element gives the empty path
	ModelSettingsSalt n;
	EXPECT_EQ(read("<ModelSettingsSalt><SaltDatabase>./dir\\salts.sdb </SaltDatabase>"
				   "<SaltSpeciesIDs></SaltSpeciesIDs></ModelSettingsSalt>", "ModelSettingsSalt", n), "<no exception>");
	EXPECT_EQ(n.m_saltDatabase.str(), "dir/salts.sdb");
	n.m_saltSpeciesIDs = "x";
	EXPECT_EQ(read("<ModelSettingsSalt><SaltDatabase/><SaltSpeciesIDs/></ModelSettingsSalt>", "ModelSettingsSalt", n),
			  "<no exception>");
	EXPECT_EQ(n.m_saltDatabase.str(), "");
	EXPECT_EQ(n.m_saltSpeciesIDs, "");
}


TEST(ModelSettingsSaltTest, UnknownElementWarns) {
	test::MessageCapture capture;
	ModelSettingsSalt s;
	s.m_saltSpeciesIDs = "Na+";
	EXPECT_EQ(read("<ModelSettingsSalt><SaltSpecieIDs>K+</SaltSpecieIDs></ModelSettingsSalt>", "ModelSettingsSalt", s),
			  "<no exception>");
	EXPECT_EQ(s.m_saltSpeciesIDs, "Na+");
	ASSERT_EQ(capture.m_entries.size(), 1u);
	EXPECT_EQ(capture.m_entries[0].text, "Unknown element 'SaltSpecieIDs' in 'ModelSettingsSalt' section.");
	EXPECT_EQ(capture.m_entries[0].type, KOR::MSG_WARNING);
	EXPECT_EQ(capture.m_entries[0].functionId, "");
	EXPECT_EQ(capture.m_entries[0].level, -1);
}


TEST(ModelSettingsVOCTest, WriteReadCompare) {
	EXPECT_EQ(written(ModelSettingsVOC()), "<HygrionProject />\n");

	ModelSettingsVOC v;
	v.m_vocID = "Formaldehyde";
	v.m_materialMapping["Spruce"] = "Wood, spruce";
	v.m_materialMapping["Gypsum board"] = "Gypsum";
	const std::string text = written(v);
	EXPECT_EQ(text,
			  "<HygrionProject>\n"
			  "\t<ModelSettingsVOC>\n"
			  "\t\t<VOCID>Formaldehyde</VOCID>\n"
			  "\t\t<MaterialMapping>Gypsum board == Gypsum</MaterialMapping>\n"
			  "\t\t<MaterialMapping>Spruce == Wood, spruce</MaterialMapping>\n"
			  "\t</ModelSettingsVOC>\n"
			  "</HygrionProject>\n");
	ModelSettingsVOC back;
	EXPECT_EQ(read(text, "ModelSettingsVOC", back), "<no exception>");
	EXPECT_FALSE(back != v);
	EXPECT_EQ(back.m_materialMapping, v.m_materialMapping);

	v.m_vocDatabase = KOR::Path("${Project Directory}/voc.vdb");
	EXPECT_NE(written(v).find("\t\t<VOCDatabase>${Project Directory}/voc.vdb</VOCDatabase>\n\t\t<VOCID>"),
			  std::string::npos);
}


TEST(ModelSettingsVOCTest, MappingAloneIsKept) {
	// a mapping entered before database and VOC are chosen is data like the rest: it makes
	// the settings differ from the defaults and is written and read back
	ModelSettingsVOC v;
	v.m_materialMapping["Brick"] = "Brick, old";
	v.m_materialMapping["Lime plaster"] = "Plaster";
	EXPECT_TRUE(v != ModelSettingsVOC());
	ModelSettingsVOC w = v;
	w.m_materialMapping["Brick"] = "Brick, new";
	EXPECT_TRUE(v != w);

	const std::string text = written(v);
	EXPECT_EQ(text,
			  "<HygrionProject>\n"
			  "\t<ModelSettingsVOC>\n"
			  "\t\t<MaterialMapping>Brick == Brick, old</MaterialMapping>\n"
			  "\t\t<MaterialMapping>Lime plaster == Plaster</MaterialMapping>\n"
			  "\t</ModelSettingsVOC>\n"
			  "</HygrionProject>\n");
	ModelSettingsVOC back;
	EXPECT_EQ(read(text, "ModelSettingsVOC", back), "<no exception>");
	EXPECT_EQ(back.m_materialMapping, v.m_materialMapping);
}


TEST(ModelSettingsVOCTest, MappingTexts) {
	struct Case {
		const char *	m_text;
		const char *	m_key;
		const char *	m_value;
	};
	const Case CASES[] = {
		{ "Spruce==Wood", "Spruce", "Wood" },
		{ " \tOld  brick \t ==\t Brick, solid \t", "Old  brick", "Brick, solid" },
		{ "a == b == c", "a", "b == c" },
		{ "==", "", "" },
		{ "key ==", "key", "" },
	};
	for (const Case & c : CASES) {
		SCOPED_TRACE(c.m_text);
		ModelSettingsVOC v;
		// a text node keeps its blanks only when the parser is told to, so build it in memory
		TiXmlElement section("ModelSettingsVOC");
		TiXmlElement * mapping = new TiXmlElement("MaterialMapping");
		mapping->LinkEndChild(new TiXmlText(c.m_text));
		section.LinkEndChild(mapping);
		EXPECT_EQ(projtest::stackOf([&]() { v.readXML(&section); }), "<no exception>");
		ASSERT_EQ(v.m_materialMapping.size(), 1u);
		EXPECT_EQ(v.m_materialMapping.begin()->first, c.m_key);
		EXPECT_EQ(v.m_materialMapping.begin()->second, c.m_value);
	}

	// a later entry with the same key wins
	ModelSettingsVOC v;
	EXPECT_EQ(read("<ModelSettingsVOC><MaterialMapping>A == 1</MaterialMapping>"
				   "<MaterialMapping>A == 2</MaterialMapping></ModelSettingsVOC>", "ModelSettingsVOC", v),
			  "<no exception>");
	ASSERT_EQ(v.m_materialMapping.size(), 1u);
	EXPECT_EQ(v.m_materialMapping["A"], "2");
}


TEST(ModelSettingsVOCTest, ReadErrors) {
	ModelSettingsVOC v;
	EXPECT_EQ(read("<ModelSettingsVOC><VOCID>Toluene</VOCID><MaterialMapping>A = B</MaterialMapping></ModelSettingsVOC>",
				   "ModelSettingsVOC", v),
			  "Invalid format of value'A = B' for 'MaterialMapping' parameter, expected == separator. | [ModelSettingsVOC::readXML]\n"
			  "Invalid format of xml element 'MaterialMapping' in section 'ModelSettingsVOC' | [ModelSettingsVOC::readXML]\n");
	EXPECT_EQ(v.m_vocID, "Toluene"); // read before the failure

	ModelSettingsVOC e;
	EXPECT_EQ(read("<ModelSettingsVOC><MaterialMapping/></ModelSettingsVOC>", "ModelSettingsVOC", e),
			  "Invalid format of value'' for 'MaterialMapping' parameter, expected == separator. | [ModelSettingsVOC::readXML]\n"
			  "Invalid format of xml element 'MaterialMapping' in section 'ModelSettingsVOC' | [ModelSettingsVOC::readXML]\n");

	test::MessageCapture capture;
	ModelSettingsVOC w;
	EXPECT_EQ(read("<ModelSettingsVOC><VOC>x</VOC></ModelSettingsVOC>", "ModelSettingsVOC", w), "<no exception>");
	ASSERT_EQ(capture.m_entries.size(), 1u);
	EXPECT_EQ(capture.m_entries[0].text, "Unknown element 'VOC' in 'ModelSettingsVOC' section.");
	EXPECT_EQ(capture.m_entries[0].type, KOR::MSG_WARNING);
}
