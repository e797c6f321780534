/*
 * Checks how a boundary condition is read from XML, written back, validated and linked to climate
 * conditions. Input goes through readXML; checkParameters then judges the values, and
 * assignClimateCond turns the reference texts into pointers, either into the caller's climate list
 * or into conditions the object generates itself. Failures are compared as message lists from
 * messagesOf, innermost message first, with "<no exception>" standing for success. Most pipe
 * collector cases start from one valid object and spoil a single property, so a failure points at
 * one rule. The last tests cover the lifetime of the linked pointers when conditions are assigned
 * again or copied.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <tinyxml.h>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>
#include <KOR_XMLPrinter.h>

#include <HYGRION_BoundaryCond.h>

#include "ConditionsTestUtils.h"
#include "TestMessageCapture.h"

using HYGRION::BoundaryCond;
using HYGRION::ClimateCond;
using projecttest::climate;
using projecttest::messagesOf;
using projecttest::parse;
using projecttest::readCondition;

namespace {

/*! The list element with the written condition, printed by the suite's printer. */
std::string written(const BoundaryCond & bc) {
	// writeXML adds its element to the list handed to the lambda, so the returned text includes
	// the enclosing list tags, and expected strings must contain them too.
	return projecttest::writtenList("BoundaryConditions", [&](TiXmlElement * list) { bc.writeXML(list, false); });
}

/*! A pipe collector that passes the check. */
BoundaryCond pipeCollector() {
	// Baseline for the check tests: each caller gets its own object and may change it freely. Keep
	// it valid, because the failing cases rely on their one change being the sole reason for the
	// error.
	BoundaryCond bc;
	bc.m_name = "pipe";
	bc.m_type = BoundaryCond::BC_HEAT_CONDUCTION;
	bc.m_kind = BoundaryCond::BK_PIPECOLLECTOR;
	// Given in mm while the thickness is in m, so the comparison must work on converted values: 21
	// mm = 0.021 m, just above twice the thickness, 2 * 0.01 m = 0.02 m.
	bc.m_para[BoundaryCond::P_PIPE_COLLECTOR_DIAMETER] = KOR::Parameter("PipeCollectorDiameter", 21, "mm");
	bc.m_para[BoundaryCond::P_PIPE_COLLECTOR_THICKNESS] = KOR::Parameter("PipeCollectorThickness", 0.01, "m");
	bc.m_para[BoundaryCond::P_PIPE_COLLECTOR_LENGTH] = KOR::Parameter("PipeCollectorLength", 100, "m");
	bc.m_para[BoundaryCond::P_PIPE_COLLECTOR_THERMAL_CONDUCTIVITY] =
		KOR::Parameter("PipeCollectorThermalConductivity", 0.4, "W/mK");
	// Required here because neither another interface nor the fluid settings flag is set;
	// PipeCollectorChecks removes it to test both exceptions.
	bc.m_para[BoundaryCond::P_PIPE_COLLECTOR_FLUID_HEAT_CAPACITY] =
		KOR::Parameter("PipeCollectorFluidHeatCapacity", 4180, "J/kgK");
	bc.m_para[BoundaryCond::P_PIPE_COLLECTOR_MODEL_FRACTION] = KOR::Parameter("PipeCollectorModelFraction", 100, "%");
	return bc;
}

} // namespace


TEST(BoundaryCond, OutputCombinations) {
	// A type added to the table makes this fail, as a reminder to extend the expected list below.
	ASSERT_EQ(BoundaryCond::BCOutputCombinations.size(), 1u);
	const auto it = BoundaryCond::BCOutputCombinations.find(BoundaryCond::BC_HEAT_CONDUCTION);
	// Must be an ASSERT: the iterator is dereferenced below, which is undefined for end().
	ASSERT_NE(it, BoundaryCond::BCOutputCombinations.end());
	// Vectors are compared position by position, so the order of the pairs is part of the
	// expectation, not just their presence.
	const std::vector<std::pair<BoundaryCond::kind_t, BoundaryCond::output_t> > expected = {
		{ BoundaryCond::BK_PIPECOLLECTOR, BoundaryCond::O_PIPE_COLLECTOR_T0 },
		{ BoundaryCond::BK_PIPECOLLECTOR, BoundaryCond::O_PIPE_COLLECTOR_TR },
		{ BoundaryCond::BK_PIPECOLLECTOR, BoundaryCond::O_PIPE_COLLECTOR_QDOT } };
	EXPECT_EQ(it->second, expected);
}


TEST(BoundaryCond, ReadAnyOrderWriteInFixedOrder) {
	// The children are deliberately shuffled: the length comes before the exchange coefficient,
	// the humidity reference before the temperature reference, and the schedule last. A reader
	// that depended on the order would lose some of them.
	const BoundaryCond bc = readCondition<BoundaryCond>(
		"<BoundaryCondition name=\"Pipe\" type=\"HeatConduction\" kind=\"PipeCollectorModel\">\n"
		"	<ContactConditionName>Glue</ContactConditionName>\n"
		"	<CCReference type=\"RelativeHumidity\">Indoor RH</CCReference>\n"
		"	<HP_GlycolKind> 1 </HP_GlycolKind>\n"
		"	<OtherInterfaceReference>Return</OtherInterfaceReference>\n"
		"	<Output name=\"PipeCollectorHP\">false</Output>\n"
		"	<Output name=\"PipeCollectorTr\">true</Output>\n"
		"	<KOR:Flag name=\"FluidSettingsHeatPipe\">1</KOR:Flag>\n"
		"	<KOR:Parameter name=\"PipeCollectorLength\" unit=\"m\">12</KOR:Parameter>\n"
		"	<KOR:Parameter name=\"ExchangeCoefficient\" unit=\"W/m2K\">8</KOR:Parameter>\n"
		"	<CCReference type=\"Temperature\">20 C</CCReference>\n"
		"	<HeatingCooling>2</HeatingCooling>\n"
		"	<Schedule>Winter</Schedule>\n"
		"</BoundaryCondition>");
	EXPECT_EQ(bc.m_intPara[BoundaryCond::IP_HEATING_COOLING].value, 2);
	EXPECT_EQ(bc.m_intPara[BoundaryCond::IP_HP_GLYCOL_KIND].value, 1);
	// Reading keeps the reference as plain text. Whether "20 C" is a name or a constant value is
	// decided later, in assignClimateCond.
	EXPECT_EQ(bc.m_ccReferences[ClimateCond::CC_TEMPERATURE], "20 C");
	EXPECT_TRUE(bc.m_outputs[BoundaryCond::O_PIPE_COLLECTOR_TR].isEnabled());

	// The comparison is exact, including tabs and the blank line. Besides the order, it pins
	// normalised values: the flag read as "1" is written as "true", and " 1 " loses its spaces. An
	// output that was given as false is still written, so it survives a round trip.
	EXPECT_EQ(written(bc),
		"<BoundaryConditions>\n"
		"\n"
		"	<BoundaryCondition name=\"Pipe\" type=\"HeatConduction\" kind=\"PipeCollectorModel\">\n"
		"		<Schedule>Winter</Schedule>\n"
		"		<KOR:Parameter name=\"ExchangeCoefficient\" unit=\"W/m2K\">8</KOR:Parameter>\n"
		"		<KOR:Parameter name=\"PipeCollectorLength\" unit=\"m\">12</KOR:Parameter>\n"
		"		<KOR:Flag name=\"FluidSettingsHeatPipe\">true</KOR:Flag>\n"
		"		<Output name=\"PipeCollectorTr\">true</Output>\n"
		"		<Output name=\"PipeCollectorHP\">false</Output>\n"
		"		<HeatingCooling>2</HeatingCooling>\n"
		"		<HP_GlycolKind>1</HP_GlycolKind>\n"
		"		<CCReference type=\"Temperature\">20 C</CCReference>\n"
		"		<CCReference type=\"RelativeHumidity\">Indoor RH</CCReference>\n"
		"		<OtherInterfaceReference>Return</OtherInterfaceReference>\n"
		"		<ContactConditionName>Glue</ContactConditionName>\n"
		"	</BoundaryCondition>\n"
		"</BoundaryConditions>");

	// empty text elements give empty names
	const BoundaryCond empty = readCondition<BoundaryCond>(
		"<BoundaryCondition name=\"b\" type=\"VaporDiffusion\" kind=\"Exchange\"><Schedule/></BoundaryCondition>");
	// An empty element is accepted for a text property, whereas an empty HeatingCooling is an
	// error (see ReadErrors), since no number can be read from it.
	EXPECT_EQ(empty.m_scheduleName, "");
}


TEST(BoundaryCond, ReadErrors) {
	struct Case {
		const char *				xml;
		// Innermost message first. Problems with the element's own attributes give a single
		// message; problems in a child element end with the extra message "Error reading
		// BoundaryCondition element."
		std::vector<std::string>	messages;
	};
	const Case cases[] = {
		{ "<B type=\"HeatConduction\" kind=\"Exchange\"/>", { "Expected 'name' attribute in BoundaryCondition." } },
		{ "<B name=\"b\" kind=\"Exchange\"/>", { "Expected 'type' attribute in BoundaryCondition." } },
		{ "<B name=\"b\" type=\"HeatConduction\"/>", { "Expected 'kind' attribute in BoundaryCondition." } },
		{ "<B name=\"b\" type=\"HeatConduction\" kind=\"Pipe\"/>",
		  { "Cannot determine enumeration value for enumeration type 'BoundaryCond::kind_t' and keyword 'Pipe'." } },
		{ "<B name=\"b\" type=\"HeatConduction\" kind=\"Exchange\"><HeatingCooling>x</HeatingCooling></B>",
		  { "Cannot read 'x' as a whole number in parameter 'HeatingCooling' (line 1).",
			"Invalid parameter value for 'HeatingCooling' property.", "Error reading BoundaryCondition element." } },
		{ "<B name=\"b\" type=\"HeatConduction\" kind=\"Exchange\"><HeatingCooling/></B>",
		  { "Cannot read '' as a whole number in parameter 'HeatingCooling' (line 1).",
			"Invalid parameter value for 'HeatingCooling' property.", "Error reading BoundaryCondition element." } },
		// the whole text is the number: no 1 is cut out of "1x", nor 2 out of "2.7"
		{ "<B name=\"b\" type=\"HeatConduction\" kind=\"Exchange\"><HeatingCooling>1x</HeatingCooling></B>",
		  { "Cannot read '1x' as a whole number in parameter 'HeatingCooling' (line 1).",
			"Invalid parameter value for 'HeatingCooling' property.", "Error reading BoundaryCondition element." } },
		{ "<B name=\"b\" type=\"HeatConduction\" kind=\"Exchange\"><HeatingCooling>2.7</HeatingCooling></B>",
		  { "Cannot read '2.7' as a whole number in parameter 'HeatingCooling' (line 1): whole numbers are written in "
			"digits only.", "Invalid parameter value for 'HeatingCooling' property.",
			"Error reading BoundaryCondition element." } },
		{ "<B name=\"b\" type=\"HeatConduction\" kind=\"Exchange\"><Comment/></B>",
		  { "Unknown XML tag with name 'Comment' in BoundaryCondition element.", "Error reading BoundaryCondition element." } },
		{ "<B name=\"b\" type=\"HeatConduction\" kind=\"Exchange\"><CCReference type=\"Temp\">x</CCReference></B>",
		  { "Cannot determine enumeration value for enumeration type 'ClimateCond::condition_t' and keyword 'Temp'.",
			"Error reading BoundaryCondition element." } },
		// standard exceptions of the XML layer pass unchanged
		{ "<B name=\"b\" type=\"HeatConduction\" kind=\"Exchange\">\n<CCReference>x</CCReference></B>",
		  { "<other exception>", "Error in XML file, line 2: Missing 'type' attribute in element." } },
	};
	for (const Case & c : cases) {
		TiXmlDocument doc;
		// Guards against a typo in a row: text that is not well-formed XML would otherwise be
		// mistaken for a reader error. ASSERT leaves the whole test, so later rows are not run.
		ASSERT_EQ(parse(doc, c.xml), "");
		// A new object for each row, so values read before one failure cannot affect the next.
		BoundaryCond bc;
		EXPECT_EQ(messagesOf([&] { bc.readXML(doc.RootElement()); }), c.messages) << c.xml;
	}
}


TEST(BoundaryCond, PipeCollectorChecks) {
	// Each case holds its own copy of the condition, so an object can be changed further after it
	// was pushed without altering the earlier cases.
	struct Case {
		const char *	description;
		BoundaryCond	bc;
		std::string		message;	// innermost message, empty: the check passes
	};
	std::vector<Case> cases;
	cases.push_back({ "valid", pipeCollector(), "" });
	{
		BoundaryCond bc = pipeCollector();
		// Exactly on the limit: 0.02 m against 2 * 0.01 m. Equality must fail, since it would
		// leave no inner opening for the fluid.
		bc.m_para[BoundaryCond::P_PIPE_COLLECTOR_DIAMETER] = KOR::Parameter("PipeCollectorDiameter", 0.02, "m");
		cases.push_back({ "diameter equal to twice the thickness", bc, "Pipe diameter must be larger than twice the thickness!" });
	}
	{
		BoundaryCond bc = pipeCollector();
		// From here on the same object is changed step by step, and each case builds on the state
		// left by the one before. Reordering these steps changes what the cases test.
		bc.m_para[BoundaryCond::P_PIPE_COLLECTOR_FLUID_HEAT_CAPACITY].clear();
		cases.push_back({ "no heat capacity", bc, "PipeCollectorFluidHeatCapacity is required" });
		// A reference to another interface lifts the need for a heat capacity.
		bc.m_otherInterfaceReference = "Return";
		cases.push_back({ "no heat capacity, other interface", bc, "" });
		// The reference is removed again so that the flag alone must account for the next pass.
		bc.m_otherInterfaceReference.clear();
		bc.m_flag[BoundaryCond::F_FLUID_SETTINGS_HEAT_PIPE].set("FluidSettingsHeatPipe", "true");
		cases.push_back({ "no heat capacity, fluid settings", bc, "" });
		// The flag excuses the missing heat capacity but not the glycol content, which becomes
		// required with this glycol kind.
		bc.m_intPara[BoundaryCond::IP_HP_GLYCOL_KIND].set("HP_GlycolKind", 2);
		cases.push_back({ "glycol without content", bc, "PipeCollectorGlycolContent is required" });
		bc.m_para[BoundaryCond::P_PIPE_COLLECTOR_GLYCOL_CONTENT] = KOR::Parameter("PipeCollectorGlycolContent", 30, "%");
		cases.push_back({ "glycol with content", bc, "" });
	}
	{
		BoundaryCond bc = pipeCollector();
		// The number is fine and only the unit is wrong, so this shows that the unit is checked
		// and not just the value.
		bc.m_para[BoundaryCond::P_PIPE_COLLECTOR_THICKNESS] = KOR::Parameter("PipeCollectorThickness", 0.01, "W/mK");
		cases.push_back({ "thickness in W/mK", bc,
						  "Invalid or unrecognized unit in parameter 'PipeCollectorThickness' (must be convertible into m)" });
	}
	{
		BoundaryCond bc = pipeCollector();
		// The lower bound is exclusive: 0 % is refused, while the baseline's 100 % passes.
		bc.m_para[BoundaryCond::P_PIPE_COLLECTOR_MODEL_FRACTION] = KOR::Parameter("PipeCollectorModelFraction", 0, "%");
		cases.push_back({ "zero fraction", bc, "Parameter 'PipeCollectorModelFraction' out of range (must be > 0 %)." });
	}
	{
		// the thermal conductivity is checked before the thickness
		BoundaryCond bc = pipeCollector();
		// With both parameters missing, the message reveals which check comes first; swapping the
		// checks would report the thickness instead.
		bc.m_para[BoundaryCond::P_PIPE_COLLECTOR_THERMAL_CONDUCTIVITY].clear();
		bc.m_para[BoundaryCond::P_PIPE_COLLECTOR_THICKNESS].clear();
		cases.push_back({ "order of checks", bc, "PipeCollectorThermalConductivity is required" });
	}
	{
		// only heat conduction pipe collectors are checked
		BoundaryCond bc;
		// No parameter is set, so this would fail at once if the pipe collector checks applied to
		// this type.
		bc.m_type = BoundaryCond::BC_VAPOR_DIFFUSION;
		bc.m_kind = BoundaryCond::BK_PIPECOLLECTOR;
		cases.push_back({ "vapour diffusion pipe collector", bc, "" });
	}

	for (const Case & c : cases) {
		const std::vector<std::string> msgs = messagesOf([&] { c.bc.checkParameters(); });
		if (c.message.empty()) {
			EXPECT_EQ(msgs, (std::vector<std::string>{ "<no exception>" })) << c.description;
		}
		else {
			// The size is asserted first because both entries are indexed below; a check that
			// wrongly passes gives a single entry, and msgs[1] would be out of bounds.
			ASSERT_EQ(msgs.size(), 2u) << c.description;
			EXPECT_EQ(msgs[0], c.message) << c.description;
			// Every failing case comes from pipeCollector(), so name and type in the outer message
			// are the same for all of them.
			EXPECT_EQ(msgs[1], "Error in boundary condition 'pipe' with type 'Heat conduction'.") << c.description;
		}
	}
}


// Values no surface can have are refused for every condition that gives them, whatever its kind;
// the bounds are part of the range (an exchange coefficient of 0 blocks the exchange).
TEST(BoundaryCond, ImpossibleValuesAreRefused) {
	// Rows come in pairs around a bound where it matters: absorption 1 passes and 1.01 fails,
	// emission 0 passes and -0.1 fails. There is no tolerance, as -1e-9 is already refused. The
	// exponent and the minimum rain temperature may be negative. Messages quote the bound in the
	// unit of the parameter, so the exchange coefficient appears once with W/m2K and once with
	// s/m.
	const struct {
		BoundaryCond::para_t	p;
		const char *			keyword;
		double					value;
		const char *			unit;
		const char *			message;	// empty: the check passes
	} cases[] = {
		{ BoundaryCond::P_EXCHANGE_COEFFICIENT, "ExchangeCoefficient", -25, "W/m2K",
		  "Parameter 'ExchangeCoefficient' out of range (must be >= 0 W/m2K)." },
		{ BoundaryCond::P_EXCHANGE_COEFFICIENT, "ExchangeCoefficient", 0, "W/m2K", "" },
		{ BoundaryCond::P_EXCHANGE_COEFFICIENT, "ExchangeCoefficient", -1e-9, "s/m",
		  "Parameter 'ExchangeCoefficient' out of range (must be >= 0 s/m)." },
		{ BoundaryCond::P_EXCHANGE_SLOPE, "ExchangeSlope", -2, "J/m3K",
		  "Parameter 'ExchangeSlope' out of range (must be >= 0 J/m3K)." },
		{ BoundaryCond::P_EXCHANGE_EXPONENT, "ExchangeExponent", -0.5, "---", "" },
		{ BoundaryCond::P_EXPOSURE_COEFFICIENT, "ExposureCoefficient", -0.1, "---",
		  "Parameter 'ExposureCoefficient' out of range (must be >= 0 ---)." },
		{ BoundaryCond::P_SD_VALUE, "SDValue", -0.01, "m", "Parameter 'SDValue' out of range (must be >= 0 m)." },
		{ BoundaryCond::P_FLOW_COEFFICIENT, "FlowCoefficient", -1, "---",
		  "Parameter 'FlowCoefficient' out of range (must be >= 0 ---)." },
		{ BoundaryCond::P_SURFACE_ABSORPTION_COEFFICIENT, "SurfaceAbsorptionCoefficient", 1, "---", "" },
		{ BoundaryCond::P_SURFACE_ABSORPTION_COEFFICIENT, "SurfaceAbsorptionCoefficient", 1.01, "---",
		  "Parameter 'SurfaceAbsorptionCoefficient' out of range (must be >= 0 and <= 1)." },
		{ BoundaryCond::P_SURFACE_EMISSION_COEFFICIENT, "SurfaceEmissionCoefficient", 0, "---", "" },
		{ BoundaryCond::P_SURFACE_EMISSION_COEFFICIENT, "SurfaceEmissionCoefficient", -0.1, "---",
		  "Parameter 'SurfaceEmissionCoefficient' out of range (must be >= 0 and <= 1)." },
		{ BoundaryCond::P_MIN_RAIN_TEMPERATURE, "MinRainTemperature", -5, "C", "" },
	};
	for (const auto & c : cases) {
		BoundaryCond bc;
		bc.m_name = "outside";
		bc.m_type = BoundaryCond::BC_HEAT_CONDUCTION;
		// This kind does not need the pipe collector parameters, so the one parameter set below is
		// all that can fail.
		bc.m_kind = BoundaryCond::BK_EXCHANGE;
		bc.m_para[c.p] = KOR::Parameter(c.keyword, c.value, c.unit);
		const std::vector<std::string> msgs = messagesOf([&] { bc.checkParameters(); });
		// Wrapped in a string to compare the text; comparing the char pointers would compare
		// addresses.
		if (std::string(c.message).empty()) {
			EXPECT_EQ(msgs, (std::vector<std::string>{ "<no exception>" })) << c.keyword << " " << c.value;
		}
		else {
			// The parentheses around the vector are needed: without them the preprocessor would
			// split the macro arguments at the comma inside the braces.
			EXPECT_EQ(msgs, (std::vector<std::string>{ c.message,
				"Error in boundary condition 'outside' with type 'Heat conduction'." })) << c.keyword << " " << c.value;
		}
	}
}


TEST(BoundaryCond, AssignClimateConditionsByName) {
	// The links made below point into this vector, so it must outlive the condition and must not
	// reallocate while they are in use.
	const std::vector<ClimateCond> ccList = {
		climate(ClimateCond::CC_TEMPERATURE, "T out"),
		climate(ClimateCond::CC_RELATIVE_HUMIDITY, "RH out"),
		climate(ClimateCond::CC_TEMPERATURE, "T out"),		// same name: the first one counts
	};
	BoundaryCond bc;
	bc.m_name = "bc";
	bc.m_ccReferences[ClimateCond::CC_TEMPERATURE] = "T out";
	bc.m_ccReferences[ClimateCond::CC_RELATIVE_HUMIDITY] = "RH out";
	bc.assignClimateCond(ccList);
	// Addresses are compared, not contents: the third entry has the same type and name, and only
	// the address tells it apart from the first.
	EXPECT_EQ(bc.m_climateConds[ClimateCond::CC_TEMPERATURE], &ccList[0]);
	EXPECT_EQ(bc.m_climateConds[ClimateCond::CC_RELATIVE_HUMIDITY], &ccList[1]);
	EXPECT_EQ(bc.m_climateConds[ClimateCond::CC_GAS_PRESSURE], nullptr);
	// The slots exist even though both references were found in the list and nothing had to be
	// generated.
	EXPECT_EQ(bc.m_generatedClimateConds.size(), 31u);

	// a condition of another quantity
	bc.m_ccReferences[ClimateCond::CC_TEMPERATURE] = "RH out";
	EXPECT_EQ(messagesOf([&] { bc.assignClimateCond(ccList); }),
			  (std::vector<std::string>{ "Invalid climate condition assignment with name 'RH out', should be of type 'Temperature'",
										 "Error linking climate conditions to boundary condtions!" }));
	// neither a name nor a value
	for (const char * ref : { "T in", "20", "20 Cx" }) {
		bc.m_ccReferences[ClimateCond::CC_TEMPERATURE] = ref;
		EXPECT_EQ(messagesOf([&] { bc.assignClimateCond(ccList); }),
				  (std::vector<std::string>{ std::string("Could not find climate condition with type 'Temperature' and name '")
											 + ref + "'!", "Error linking climate conditions to boundary condtions!" }))
			<< ref;
	}

	// without references: 31 default conditions, no links
	BoundaryCond none;
	none.assignClimateCond(ccList);
	ASSERT_EQ(none.m_generatedClimateConds.size(), 31u);
	// NUM_CC marks a slot that holds no generated condition.
	EXPECT_EQ(none.m_generatedClimateConds[5].m_type, ClimateCond::NUM_CC);
	for (const ClimateCond * link : none.m_climateConds)
		EXPECT_EQ(link, nullptr);
}


TEST(BoundaryCond, AssignClimateConditionsGeneratesConstants) {
	// Must exist before assignClimateCond runs, so that the progress message is caught.
	test::MessageCapture capture;
	const std::vector<ClimateCond> ccList = { climate(ClimateCond::CC_RELATIVE_HUMIDITY, "RH out") };
	BoundaryCond bc;
	bc.m_name = "Inside";
	bc.m_ccReferences[ClimateCond::CC_TEMPERATURE] = "20 C";
	bc.m_ccReferences[ClimateCond::CC_RELATIVE_HUMIDITY] = "RH out";
	bc.assignClimateCond(ccList);

	const ClimateCond * t = bc.m_climateConds[ClimateCond::CC_TEMPERATURE];
	// The generated condition sits in the slot with the index of its quantity. ASSERT, because t
	// is dereferenced below and would be null without a link.
	ASSERT_EQ(t, &bc.m_generatedClimateConds[ClimateCond::CC_TEMPERATURE]);
	EXPECT_EQ(t->m_type, ClimateCond::CC_TEMPERATURE);
	EXPECT_EQ(t->m_kind, ClimateCond::CK_CONSTANT);
	EXPECT_EQ(t->m_para[ClimateCond::P_CONSTANT_VALUE].name, "ConstantValue");
	EXPECT_EQ(t->m_para[ClimateCond::P_CONSTANT_VALUE].IO_unit.name(), "C");
	EXPECT_DOUBLE_EQ(t->m_currentValue, 293.15);	// prepared: 20 C in K

	// One message for two references: the humidity was found in the list, and only generating a
	// condition is reported.
	ASSERT_EQ(capture.m_entries.size(), 1u);
	EXPECT_EQ(capture.m_entries[0].text,
			  "Auto-generating CC 'Temperature' for constant value: 20 C, referenced from  BC 'Inside'\n");
	EXPECT_EQ(capture.m_entries[0].type, KOR::MSG_PROGRESS);
	EXPECT_EQ(capture.m_entries[0].level, 1);
	EXPECT_EQ(capture.m_entries[0].functionId, "[BoundaryCond::assignClimateCond]");

	// a second call keeps the generated conditions and rebuilds the links
	const ClimateCond * before = bc.m_generatedClimateConds.data();
	bc.assignClimateCond(ccList);
	EXPECT_EQ(bc.m_generatedClimateConds.data(), before);
	EXPECT_EQ(bc.m_climateConds[ClimateCond::CC_TEMPERATURE], &bc.m_generatedClimateConds[0]);
}


// A plain memberwise copy would leave the copy's link pointing into the original's vector. Links
// to generated conditions must therefore be moved to the copy's own slots, while links into the
// project list stay.
TEST(BoundaryCond, CopiesLinkTheirOwnGeneratedConditions) {
	const std::vector<ClimateCond> ccList = { climate(ClimateCond::CC_RELATIVE_HUMIDITY, "RH out") };
	std::vector<BoundaryCond> list(1);
	list[0].m_ccReferences[ClimateCond::CC_TEMPERATURE] = "5 C";
	list[0].m_ccReferences[ClimateCond::CC_RELATIVE_HUMIDITY] = "RH out";
	list[0].assignClimateCond(ccList);

	const BoundaryCond copy(list[0]);
	EXPECT_EQ(copy.m_climateConds[ClimateCond::CC_TEMPERATURE], &copy.m_generatedClimateConds[0]);
	EXPECT_EQ(copy.m_climateConds[ClimateCond::CC_RELATIVE_HUMIDITY], &ccList[0]);	// project list: as it was

	// Declared first and assigned afterwards on purpose: initialising it in one statement would
	// call the copy constructor again instead of the assignment operator.
	BoundaryCond assigned;
	assigned = list[0];
	EXPECT_EQ(assigned.m_climateConds[ClimateCond::CC_TEMPERATURE], &assigned.m_generatedClimateConds[0]);

	// the original may go away: the copy stays valid
	list.resize(100);	// reallocates
	list.clear();
	// Reads through the link after the original is destroyed: 5 C + 273.15 = 278.15 K must come
	// from the copy's own condition.
	EXPECT_DOUBLE_EQ(copy.m_climateConds[ClimateCond::CC_TEMPERATURE]->m_currentValue, 278.15);
}
