/*
 * Checks how the output settings of a project are compared, written as XML, read back and
 * validated. Expected XML is compared as text, so indentation, element order and comments count as
 * much as the values. Errors are compared as stacks of messages, the innermost cause first and the
 * context of the outermost caller last. Tests that read go through readXML() and look at the
 * members it filled, while tests of the checks set the members directly and call
 * checkParameters().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <tinyxml.h>

#include <HYGRION_Outputs.h>

#include "SectionTestUtils.h"

using HYGRION::Interval;
using HYGRION::OutputFile;
using HYGRION::OutputGrid;
using HYGRION::Outputs;

namespace {

// Writes the section below an otherwise empty root element R and returns the text, so "<R />"
// means that writeXML() added nothing. 'complete' is handed on unchanged and asks for values that
// are still at their defaults as well.
std::string writtenOutputs(const Outputs & o, bool complete) {
	return ptest::written([&](TiXmlElement * r) { o.writeXML(r, complete); });
}

// Builds a grid with a single interval of 1 h steps. Its Duration of 0 d is accepted by
// checkParameters(), so the grid can stand as the valid one beside a broken one.
OutputGrid hourlyGrid(const std::string & name) {
	OutputGrid g;
	g.m_name = name;
	Interval iv;
	iv.m_para[Interval::P_DURATION].set("Duration", 0, KOR::Unit("d"));
	iv.m_para[Interval::P_STEPSIZE].set("StepSize", 1, KOR::Unit("h"));
	g.m_intervals.push_back(iv);
	return g;
}

} // namespace


// Pins the defaults that decide whether a section is written at all. If one of them changes, the
// outputs of the other tests change too, since the writer leaves out values equal to the defaults.
TEST(Outputs, DefaultOutputsWriteNothing) {
	const Outputs o;
	EXPECT_EQ(o.m_para[Outputs::P_MAXIMUM_HYGRIC_RH].name, "MaximumHygricRH");
	// The value is held as a fraction while IO_unit is "%": 0.95 here appears as 95 in the XML.
	EXPECT_DOUBLE_EQ(o.m_para[Outputs::P_MAXIMUM_HYGRIC_RH].value, 0.95);
	EXPECT_EQ(o.m_para[Outputs::P_MAXIMUM_HYGRIC_RH].IO_unit.name(), "%");
	// An empty name marks a parameter without a value; the same holds for the binary flag below.
	EXPECT_TRUE(o.m_para[Outputs::P_THERMAL_EXPANSION_TREF].name.empty());
	EXPECT_EQ(o.m_intPara[Outputs::IP_ASCII_PRECISION].name, "AsciiPrecision");
	EXPECT_EQ(o.m_intPara[Outputs::IP_ASCII_PRECISION].value, -1);
	EXPECT_EQ(o.m_timeUnit.name(), "h");
	EXPECT_TRUE(o.m_binaryFormat.m_name.empty());
	EXPECT_EQ(writtenOutputs(o, false), "<R />");
	// Even a complete write gives nothing here: outputs equal to default ones have no section.
	EXPECT_EQ(writtenOutputs(o, true), "<R />");
}


TEST(Outputs, SectionLayout) {
	Outputs o;
	OutputGrid g;
	g.m_name = "g";
	// One grid is enough to make the outputs differ from the defaults, without which no section
	// would be written. It has no intervals, which the writer accepts although checkParameters()
	// refuses it.
	o.m_grids.push_back(g);
	// Without 'complete' the default humidity limit and precision are left out, but the time unit
	// is written even at its default "h", and the empty list of files still gets its element.
	EXPECT_EQ(writtenOutputs(o, false), ptest::expand(R"(<R>
	<!--Contains definitions of output files and schedules for outputs.-->
	<Outputs>
		<!--General parameters-->
		<KOR:Unit name="TimeUnit">h</KOR:Unit>
		<!--List of all Output schedules-->
		<OutputGrids>
			<OutputGrid name="g" />
		</OutputGrids>
		<!--List of all Output files-->
		<OutputFiles />
	</Outputs>

	<!--~SEP~-->

</R>)"));
	// with 'complete' the defaults and the unset binary flag are written too
	EXPECT_EQ(writtenOutputs(o, true), ptest::expand(R"(<R>
	<!--Contains definitions of output files and schedules for outputs.-->
	<Outputs>
		<!--General parameters-->
		<KOR:Parameter name="MaximumHygricRH" unit="%">95</KOR:Parameter>
		<AsciiPrecision>-1</AsciiPrecision>
		<KOR:Unit name="TimeUnit">h</KOR:Unit>
		<KOR:Flag name="BinaryFormat">false</KOR:Flag>
		<!--List of all Output schedules-->
		<OutputGrids>
			<OutputGrid name="g" />
		</OutputGrids>
		<!--List of all Output files-->
		<OutputFiles />
	</Outputs>

	<!--~SEP~-->

</R>)"));
}


TEST(Outputs, ParametersDifferByUnitToo) {
	Outputs o;
	// 95 % is converted to 0.95 and keeps "%" as its unit, so both value and unit match the
	// default.
	o.m_para[Outputs::P_MAXIMUM_HYGRIC_RH].set("MaximumHygricRH", 95, KOR::Unit("%"));
	EXPECT_TRUE(o == Outputs());
	EXPECT_EQ(writtenOutputs(o, false), "<R />");
	// The same number 0.95 in the unit "---" is a different setting: it makes the objects unequal
	// and is written even without 'complete', so the unit the user chose is not lost.
	o.m_para[Outputs::P_MAXIMUM_HYGRIC_RH].set("MaximumHygricRH", 0.95, KOR::Unit("---"));
	EXPECT_FALSE(o == Outputs());
	EXPECT_NE(writtenOutputs(o, false).find("<KOR:Parameter name=\"MaximumHygricRH\" unit=\"---\">0.95</KOR:Parameter>"),
			  std::string::npos);

	// only the names of definitions and grids are compared
	Outputs a, b;
	OutputFile f;
	f.m_name = "T";
	f.m_quantity = "Temperature";
	a.m_outputDefinitions.push_back(f);
	// The copy already in 'a' keeps "Temperature", so the two definitions now share the name "T"
	// and differ in quantity alone. Equality therefore cannot be used to detect an edited
	// quantity.
	f.m_quantity = "RelativeHumidity";
	b.m_outputDefinitions.push_back(f);
	EXPECT_TRUE(a == b);
	b.m_outputDefinitions[0].m_name = "RH";
	EXPECT_FALSE(a == b);
}


// The same text serves as input and as expected output, so it has to be in exactly the layout the
// writer produces. MaximumHygricRH is absent because it stays at its default and is written
// without 'complete'.
TEST(Outputs, ReadWriteRoundTrip) {
	const std::string text = ptest::expand(R"(<R>
	<!--Contains definitions of output files and schedules for outputs.-->
	<Outputs>
		<!--General parameters-->
		<KOR:Parameter name="ThermalExpansionTRef" unit="C">20</KOR:Parameter>
		<KOR:Parameter name="HygricExpansionRHRef" unit="">0.5</KOR:Parameter>
		<AsciiPrecision>8</AsciiPrecision>
		<KOR:Unit name="TimeUnit">d</KOR:Unit>
		<KOR:Flag name="BinaryFormat">true</KOR:Flag>
		<!--List of all Output schedules-->
		<OutputGrids>
			<OutputGrid name="hourly">
				<Interval>
					<KOR:Parameter name="Duration" unit="d">0</KOR:Parameter>
					<KOR:Parameter name="StepSize" unit="h">1</KOR:Parameter>
				</Interval>
			</OutputGrid>
		</OutputGrids>
		<!--List of all Output files-->
		<OutputFiles>
			<OutputFile name="T">
				<Quantity unit="C">Temperature</Quantity>
				<TimeType>None</TimeType>
				<SpaceType>Mean</SpaceType>
				<OutputGrid>hourly</OutputGrid>
			</OutputFile>
		</OutputFiles>
	</Outputs>

	<!--~SEP~-->

</R>)");
	// The document owns the parsed nodes and 'root' points into it, so it must outlive the reading
	// below.
	TiXmlDocument doc;
	const TiXmlElement * root = ptest::parse(doc, text);
	ASSERT_NE(root, nullptr);
	Outputs o;
	o.readXML(root->FirstChildElement("Outputs"));
	EXPECT_EQ(o.m_timeUnit.name(), "d");
	EXPECT_TRUE(o.m_binaryFormat.isEnabled());
	EXPECT_EQ(o.m_intPara[Outputs::IP_ASCII_PRECISION].value, 8);
	// Temperatures are held in Kelvin: 20 C + 273.15 = 293.15. Writing converts back, which gives
	// the 20 of the text again.
	EXPECT_DOUBLE_EQ(o.m_para[Outputs::P_THERMAL_EXPANSION_TREF].value, 293.15);
	// An empty unit attribute is accepted on reading and keeps the id 0, so it is written back as
	// unit="". Only checkParameters() rejects it, at the end of this test.
	EXPECT_EQ(o.m_para[Outputs::P_HYGRIC_EXPANSION_RH_REF].IO_unit.id(), 0u);	// no unit given
	ASSERT_EQ(o.m_grids.size(), 1u);
	ASSERT_EQ(o.m_outputDefinitions.size(), 1u);
	EXPECT_EQ(writtenOutputs(o, false), text);
	// a value without unit cannot be compared with 0 % and 100 %
	EXPECT_EQ(ptest::stackOf([&]() { o.checkParameters(); }), std::vector<std::string>({
		"Invalid or unrecognized unit in parameter 'HygricExpansionRHRef' (must be convertible into ---) @ [Parameter::checkIfValueIsUpperBound]",
		"Outputs have invalid parameters. @ [Outputs::checkParameters]" }));
}


// The Comment element is passed over without an exception, and blanks around a whole number do not
// matter: " 7 " is read as 7.
TEST(Outputs, ReadSkipsForeignElements) {
	Outputs o;
	ptest::readRoot(o, R"(<Outputs>
		<Comment>anything</Comment>
		<KOR:Unit name="TimeUnit">min</KOR:Unit>
		<AsciiPrecision> 7 </AsciiPrecision>
	</Outputs>)");
	EXPECT_EQ(o.m_timeUnit.name(), "min");
	EXPECT_EQ(o.m_intPara[Outputs::IP_ASCII_PRECISION].value, 7);

	// lists are appended to
	ptest::readRoot(o, "<Outputs><OutputGrids><OutputGrid name=\"a\" /></OutputGrids></Outputs>");
	// Reading into the same object does not clear its lists, so "b" lands behind "a". A caller who
	// wants only the contents of the new file needs a fresh object.
	ptest::readRoot(o, "<Outputs><OutputGrids><OutputGrid name=\"b\" /></OutputGrids></Outputs>");
	ASSERT_EQ(o.m_grids.size(), 2u);
	EXPECT_EQ(o.m_grids[1].m_name, "b");
}


// Each faulty input is paired with the full stack it must give, which fixes the wording, the
// function named and the order in which callers add their context.
TEST(Outputs, ReadErrors) {
	const std::string wrap = "Error reading Outputs element. @ [Outputs::readXML]";
	struct Case {
		const char *				m_xml;
		std::vector<std::string>	m_stack;
	};
	const Case cases[] = {
		{ "<Outputs><KOR:Unit name=\"TimeUnit\">m</KOR:Unit></Outputs>",
		  { "Unit 'm' in 'Outputs' section is not a time unit. @ [Outputs::readXML]", wrap } },
		{ "<Outputs><KOR:Unit name=\"Time\">h</KOR:Unit></Outputs>",
		  { "Unknown unit 'Time' in 'Outputs' section. @ [Outputs::readXML]", wrap } },
		{ "<Outputs><KOR:Flag name=\"Binary\">true</KOR:Flag></Outputs>",
		  { "Unknown flag 'Binary' in 'Outputs' section. @ [Outputs::readXML]", wrap } },
		{ "<Outputs><AsciiPrecision>abc</AsciiPrecision></Outputs>",
		  { "Cannot read 'abc' as a whole number in parameter 'AsciiPrecision' (line 1). @ [KOR::readXMLNumber]",
			"Invalid parameter value for 'AsciiPrecision' property. @ [Outputs::readXML]", wrap } },
		{ "<Outputs><AsciiPrecision>7x</AsciiPrecision></Outputs>",
		  { "Cannot read '7x' as a whole number in parameter 'AsciiPrecision' (line 1). @ [KOR::readXMLNumber]",
			"Invalid parameter value for 'AsciiPrecision' property. @ [Outputs::readXML]", wrap } },
		{ "<Outputs><KOR:Parameter name=\"MaxRH\" unit=\"%\">90</KOR:Parameter></Outputs>",
		  { "Cannot determine enumeration value for enumeration type 'Outputs::para_t' and keyword 'MaxRH'. @ [KeywordList::Enumeration]",
			"Unknown KOR Parameter tag with name 'MaxRH' in Outputs element. @ [Outputs::readXML]", wrap } },
		{ "<Outputs>\n<OutputFiles>\n<OutputFile name=\"a\" /></OutputFiles></Outputs>",
		  { "Missing TimeType element in output definition 'a'. @ [OutputFile::readXML]",
			"Error reading OutputFile data. @ [OutputFile::readXML]",
			"Error reading entry 1! Please check line: 3. @ [read_range_XML]",
			"Error reading output files. @ [Outputs::readXML]", wrap } },
		{ "<Outputs><OutputGrids><OutputGrid /></OutputGrids></Outputs>",
		  { "Missing name attribute in OutputGrid definition. @ [OutputGrid::readXML]",
			"Error reading entry 1! Please check line: 1. @ [read_range_XML]",
			"Error reading output grids. @ [Outputs::readXML]", wrap } },
		// errors of the XML layer pass through unchanged
		{ "<Outputs><KOR:Parameter name=\"MaximumHygricRH\">90</KOR:Parameter></Outputs>",
		  { "<other: Error in XML file, line 1: Missing 'unit' attribute in KOR:Parameter element.>" } },
	};
	for (const Case & c : cases) {
		// A fresh object for each case keeps whatever was read before an error out of the next
		// one.
		Outputs o;
		EXPECT_EQ(ptest::stackOf([&]() { ptest::readRoot(o, c.m_xml); }), c.m_stack) << c.m_xml;
	}
}


// Covers the limits of the three parameters, then the grids. Values at a limit pass, as 0 and 100
// % do for the humidity.
TEST(Outputs, CheckParameters) {
	const std::string wrap = "Outputs have invalid parameters. @ [Outputs::checkParameters]";
	struct Case {
		Outputs::para_t				m_para;
		const char *				m_name;
		double						m_value;
		const char *				m_unit;
		std::vector<std::string>	m_stack;
	};
	// The limits are compared after conversion, and messages state them in the unit of the limit,
	// not of the parameter. So 1.2 "---" is 120 % and exceeds 100 %, -280 C is -6.85 K and lies
	// below 0 K, and 800 C is 1073.15 K and exceeds 1000 K.
	const Case cases[] = {
		{ Outputs::P_MAXIMUM_HYGRIC_RH, "MaximumHygricRH", 100, "%", { "<no exception>" } },
		{ Outputs::P_MAXIMUM_HYGRIC_RH, "MaximumHygricRH", 0, "---", { "<no exception>" } },
		{ Outputs::P_MAXIMUM_HYGRIC_RH, "MaximumHygricRH", 101, "%",
		  { "Parameter 'MaximumHygricRH' out of range (must be <= 100 %). @ [Parameter::test]", wrap } },
		{ Outputs::P_MAXIMUM_HYGRIC_RH, "MaximumHygricRH", -1, "%",
		  { "Parameter 'MaximumHygricRH' out of range (must be >= 0 %). @ [Parameter::test]", wrap } },
		{ Outputs::P_HYGRIC_EXPANSION_RH_REF, "HygricExpansionRHRef", 1.2, "---",
		  { "Parameter 'HygricExpansionRHRef' out of range (must be <= 100 %). @ [Parameter::test]", wrap } },
		{ Outputs::P_THERMAL_EXPANSION_TREF, "ThermalExpansionTRef", -280, "C",
		  { "Parameter 'ThermalExpansionTRef' out of range (must be >= 0 K). @ [Parameter::test]", wrap } },
		{ Outputs::P_THERMAL_EXPANSION_TREF, "ThermalExpansionTRef", 800, "C",
		  { "Parameter 'ThermalExpansionTRef' out of range (must be <= 1000 K). @ [Parameter::test]", wrap } },
		{ Outputs::P_THERMAL_EXPANSION_TREF, "ThermalExpansionTRef", 20, "C", { "<no exception>" } },
	};
	for (const Case & c : cases) {
		Outputs o;
		// One parameter is set per case and the others stay at their defaults, so a message can
		// come only from the value under test.
		o.m_para[c.m_para].set(c.m_name, c.m_value, KOR::Unit(c.m_unit));
		EXPECT_EQ(ptest::stackOf([&]() { o.checkParameters(); }), c.m_stack) << c.m_name << " " << c.m_value;
	}

	Outputs o;
	o.m_grids.push_back(hourlyGrid("hourly"));
	// The valid grid stands first, so the check has to go on past it to find the one without
	// intervals.
	o.m_grids.push_back(OutputGrid());
	o.m_grids.back().m_name = "empty";
	EXPECT_EQ(ptest::stackOf([&]() { o.checkParameters(); }), std::vector<std::string>({
		"Output Grid 'empty' does not have any intervals. @ [OutputGrid::checkParameters]", wrap }));
}
