#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <tinyxml.h>

#include <HYGRION_OutputFile.h>
#include <HYGRION_OutputGrid.h>

#include "SectionTestUtils.h"
#include "TestMessageCapture.h"

using HYGRION::OutputFile;
using HYGRION::OutputGrid;

static_assert(std::is_nothrow_move_constructible<OutputFile>::value,
			  "vectors of output files must move their elements when they grow");

namespace {

OutputGrid namedGrid(const std::string & name) {
	OutputGrid g;
	g.m_name = name;
	return g;
}

} // namespace


TEST(OutputFile, InvalidNameReason) {
	const std::pair<std::string, std::string> cases[] = {
		{ "", "the name is empty" },
		{ ".", "the name must not be '.' or '..'" },
		{ "..", "the name must not be '.' or '..'" },
		{ "...", "the name must not end with a space or a period" },
		{ "T.", "the name must not end with a space or a period" },
		{ "T ", "the name must not end with a space or a period" },
		{ "x:y/z", "character ':'" },					// the first offending character decides
		{ "x/y:z", "path separator '/'" },
		{ "..\\x", "path separator '\\'" },
		{ "../up", "path separator '/'" },
		{ "a\tb", "control character with code 9" },
		{ std::string("a\x1f", 2), "control character with code 31" },
		{ "a\"b", "character '\"'" },
		{ "a*b", "character '*'" },
		{ "a<b", "character '<'" },
		{ "a>b", "character '>'" },
		{ "a?b", "character '?'" },
		{ "a|b", "character '|'" },
		{ "nul", "reserved Windows device name 'NUL'" },
		{ "Con.txt", "reserved Windows device name 'CON'" },
		{ "prn.a.b", "reserved Windows device name 'PRN'" },
		{ "Aux", "reserved Windows device name 'AUX'" },
		{ "com1.txt", "reserved Windows device name 'COM1'" },
		{ "LPT9", "reserved Windows device name 'LPT9'" },
		// valid names
		{ "com10", "" },
		{ "lpt0", "" },
		{ "console", "" },
		{ "temperature.txt", "" },
		{ "Temperature inside", "" },
		{ "Feuchte \xc3\xa4u\xc3\x9f" "ere Schicht", "" },		// bytes from 127 up are allowed
		{ ".hidden", "" },
	};
	for (const auto & c : cases)
		EXPECT_EQ(OutputFile::invalidNameReason(c.first), c.second) << "'" << c.first << "'";
}


TEST(OutputFile, ReadAndWrite) {
	OutputFile f;
	ptest::readRoot(f, R"(<OutputFile name="T left">
		<Quantity unit="C">Temperature</Quantity>
		<TimeType>Mean</TimeType>
		<SpaceType>Integral</SpaceType>
		<OutputGrid>hourly</OutputGrid>
	</OutputFile>)");
	EXPECT_EQ(f.m_name, "T left");
	EXPECT_EQ(f.m_quantity, "Temperature");
	EXPECT_EQ(f.m_valueUnit, "C");
	EXPECT_EQ(f.m_timeType, OutputFile::TIME_MEAN);
	EXPECT_EQ(f.m_spaceType, OutputFile::SPACE_INTEGRAL);
	EXPECT_EQ(f.m_gridName, "hourly");
	// children in the written order, whatever the order read
	EXPECT_EQ(ptest::written([&](TiXmlElement * r) { f.writeXML(r); }), R"(<R>
	<OutputFile name="T left">
		<Quantity unit="C">Temperature</Quantity>
		<TimeType>Mean</TimeType>
		<SpaceType>Integral</SpaceType>
		<OutputGrid>hourly</OutputGrid>
	</OutputFile>
</R>)");

	// an empty quantity is accepted and written as an empty element; no unit attribute
	OutputFile g;
	ptest::readRoot(g, "<OutputFile name=\"x\"><Quantity /><SpaceType>Single</SpaceType><TimeType>None</TimeType>"
				"<OutputGrid>h</OutputGrid></OutputFile>");
	EXPECT_EQ(g.m_quantity, "");
	EXPECT_EQ(ptest::written([&](TiXmlElement * r) { g.writeXML(r); }), R"(<R>
	<OutputFile name="x">
		<Quantity />
		<TimeType>None</TimeType>
		<SpaceType>Single</SpaceType>
		<OutputGrid>h</OutputGrid>
	</OutputFile>
</R>)");

	// unset types and an empty grid name are left out
	OutputFile unset;
	unset.m_name = "u";
	EXPECT_EQ(ptest::written([&](TiXmlElement * r) { unset.writeXML(r); }),
			  "<R>\n\t<OutputFile name=\"u\">\n\t\t<Quantity />\n\t</OutputFile>\n</R>");
}


TEST(OutputFile, OldQuantityNameIsRenamed) {
	test::MessageCapture capture;
	OutputFile f;
	ptest::readRoot(f, "<OutputFile name=\"q\"><Quantity>ThermalLoadMediaFlow</Quantity><TimeType>None</TimeType>"
				"<SpaceType>Single</SpaceType><OutputGrid>h</OutputGrid></OutputFile>");
	EXPECT_EQ(f.m_quantity, "ThermalLoadGroundWaterFlow");
	ASSERT_EQ(capture.m_entries.size(), 1u);
	EXPECT_EQ(capture.m_entries[0].text, "Renaming output quantity 'ThermalLoadMediaFlow' -> 'ThermalLoadGroundWaterFlow'.\n");
	EXPECT_EQ(capture.m_entries[0].type, KOR::MSG_WARNING);
	EXPECT_EQ(capture.m_entries[0].functionId, "[OutputFile::readXML]");
	EXPECT_EQ(capture.m_entries[0].level, 1);
	EXPECT_NE(ptest::written([&](TiXmlElement * r) { f.writeXML(r); }).find("<Quantity>ThermalLoadGroundWaterFlow</Quantity>"),
			  std::string::npos);
}


TEST(OutputFile, ReadErrors) {
	const std::string wrap = "Error reading OutputFile data. @ [OutputFile::readXML]";
	struct Case {
		const char *				m_xml;
		std::vector<std::string>	m_stack;
	};
	const Case cases[] = {
		{ "<OutputFile><TimeType>None</TimeType></OutputFile>",
		  { "Missing name attribute in OutputFile definition. @ [OutputFile::readXML]" } },
		{ "<OutputFile name=\"a\"><Grid>h</Grid></OutputFile>",
		  { "Unknown XML tag with name 'Grid' in OutputFile. @ [OutputFile::readXML]", wrap } },
		// the time type is tested first
		{ "<OutputFile name=\"a\" />",
		  { "Missing TimeType element in output definition 'a'. @ [OutputFile::readXML]", wrap } },
		{ "<OutputFile name=\"a\"><TimeType>None</TimeType><OutputGrid>h</OutputGrid></OutputFile>",
		  { "Missing SpaceType element in output definition 'a'. @ [OutputFile::readXML]", wrap } },
		{ "<OutputFile name=\"a\"><TimeType>None</TimeType><SpaceType>Mean</SpaceType><OutputGrid /></OutputFile>",
		  { "Missing OutputGrid element in output definition 'a'. @ [OutputFile::readXML]", wrap } },
		{ "<OutputFile name=\"a\"><TimeType /></OutputFile>",
		  { "Cannot determine enumeration value for enumeration type 'OutputFile::time_type_t' and keyword ''. @ [KeywordList::Enumeration]", wrap } },
		{ "<OutputFile name=\"a\"><SpaceType>Average</SpaceType></OutputFile>",
		  { "Cannot determine enumeration value for enumeration type 'OutputFile::space_type_t' and keyword 'Average'. @ [KeywordList::Enumeration]", wrap } },
	};
	for (const Case & c : cases) {
		OutputFile f;
		EXPECT_EQ(ptest::stackOf([&]() { ptest::readRoot(f, c.m_xml); }), c.m_stack) << c.m_xml;
	}
}


TEST(OutputFile, GridBindingSurvivesMovesNotCopies) {
	const std::vector<OutputGrid> grids = { namedGrid("a"), namedGrid("h"), namedGrid("h") };
	OutputFile f;
	f.m_name = "T";
	f.m_gridName = "h";
	f.assignGrid(grids);
	EXPECT_EQ(f.m_gridRef, &grids[1]);		// the first grid of that name

	f.m_gridName = "missing";
	EXPECT_EQ(ptest::stackOf([&]() { f.assignGrid(grids); }), std::vector<std::string>({
		"Output grid 'missing' referenced from output file 'T' is not defined. @ [OutputFile::assignGrid]" }));
	EXPECT_EQ(f.m_gridRef, &grids[1]);		// unchanged

	// a copy refers to no grid until bound again (it may belong to a copied project)
	const OutputFile copy(f);
	EXPECT_EQ(copy.m_gridRef, nullptr);
	EXPECT_TRUE(copy == f);
	OutputFile assigned;
	assigned.m_gridRef = &grids[0];
	assigned = f;
	EXPECT_EQ(assigned.m_gridRef, nullptr);

	// bound definitions stay bound while their vector grows
	std::vector<OutputFile> files;
	for (int i = 0; i < 50; ++i) {
		OutputFile o;
		o.m_name = "o" + std::to_string(i);
		o.m_gridName = i % 2 == 0 ? "a" : "h";
		o.assignGrid(grids);
		files.push_back(std::move(o));
	}
	for (int i = 0; i < 50; ++i)
		EXPECT_EQ(files[i].m_gridRef, i % 2 == 0 ? &grids[0] : &grids[1]) << i;
	OutputFile moved(std::move(files[3]));
	EXPECT_EQ(moved.m_gridRef, &grids[1]);
	OutputFile moveAssigned;
	moveAssigned = std::move(files[4]);
	EXPECT_EQ(moveAssigned.m_gridRef, &grids[0]);
}
