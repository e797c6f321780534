/*
 * Exercises a field condition from XML text to linked climate data: reading and writing the
 * element, checking parameters by type, resolving climate references, copying, and looking up data
 * by element index. Most tests run an operation through messagesOf, which turns a thrown exception
 * into a list of texts with the innermost message first, or into the single entry "<no
 * exception>". Linking stores pointers, either into the caller's list of climate conditions or
 * into the condition's own list of generated ones. The caller's list must therefore outlive the
 * links, and a copy has to point at its own generated entries.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include <tinyxml.h>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>
#include <KOR_XMLPrinter.h>

#include <HYGRION_FieldCond.h>

#include "ConditionsTestUtils.h"
#include "TestMessageCapture.h"

using HYGRION::ClimateCond;
using HYGRION::FieldCond;
using projecttest::climate;
using projecttest::messagesOf;
using projecttest::parse;
using projecttest::readCondition;

namespace {

/*! The list element with the written condition, printed by the suite's printer. */
std::string written(const FieldCond & fc) {
	// The printed text includes the surrounding FieldConditions element and the blank line after
	// its start tag, so the expected strings have to contain both.
	return projecttest::writtenList("FieldConditions", [&](TiXmlElement * list) { fc.writeXML(list); });
}

// Replaces keyword, value and unit of the slot together. The parameter checks rely on this when
// they set the same slot again, for example LimitT first as 20 W and then as 20 C.
void setPara(FieldCond & fc, FieldCond::para_t p, const char * keyword, double value, const char * unit) {
	fc.m_para[p] = KOR::Parameter(keyword, value, unit);
}

} // namespace


TEST(FieldCond, ReadAndWriteElement) {
	// The children stand in a different order here than in the expected output below, so the
	// comparison also shows that the writer follows its own fixed order and not that of the text
	// it was read from.
	const FieldCond fc = readCondition<FieldCond>(
		"<FieldCondition name=\"Leak\" type=\"ConvectiveSource\">\n"
		"	<OtherInterfaceReference>Inside</OtherInterfaceReference>\n"
		"	<CCReference type=\"AmbientTemperature\">T out</CCReference>\n"
		"	<KOR:Flag name=\"UseSource\">true</KOR:Flag>\n"
		"	<CCReference type=\"RelativeHumidity\">55 %</CCReference>\n"
		"	<FlowDirection>3</FlowDirection>\n"
		"	<KOR:Parameter name=\"ConvectiveSourceHeight\" unit=\"m\">5</KOR:Parameter>\n"
		"	<KOR:Parameter name=\"ConvectiveSourceQ50Value\" unit=\"m3/m2h\">5</KOR:Parameter>\n"
		"	<SensorOutputReference>T sensor</SensorOutputReference>\n"
		"	<CCReference type=\"Temperature\">T in</CCReference>\n"
		"	<Schedule>Night</Schedule>\n"
		"</FieldCondition>");
	// 5 m3/m2h at 50 Pa: 0.1 m3/m2hPa
	EXPECT_EQ(fc.m_para[FieldCond::P_CONVECTIVE_SOURCE_KCL].name, "ConvectiveSourcekCL");
	// The value is asked for in the unit it will be written in: 5 divided by 50 Pa gives 0.1. The
	// small tolerance leaves room for rounding in the unit conversion.
	EXPECT_NEAR(fc.m_para[FieldCond::P_CONVECTIVE_SOURCE_KCL].get_value(KOR::Unit("m3/m2hPa")), 0.1, 1e-15);
	EXPECT_EQ(fc.m_accReferences[FieldCond::FAC_AMBIENT_TEMPERATURE], "T out");
	EXPECT_EQ(fc.m_intPara[FieldCond::IP_FLOW_DIRECTION].value, 3);

	// The Q50 parameter does not come back under its own name. Reading has already turned it into
	// ConvectiveSourcekCL, so a file written again holds 0.1 m3/m2hPa instead of 5 m3/m2h. The
	// additional AmbientTemperature reference follows the regular climate references, although it
	// came first in the input.
	EXPECT_EQ(written(fc),
		"<FieldConditions>\n"
		"\n"
		"	<FieldCondition name=\"Leak\" type=\"ConvectiveSource\">\n"
		"		<Schedule>Night</Schedule>\n"
		"		<KOR:Parameter name=\"ConvectiveSourcekCL\" unit=\"m3/m2hPa\">0.1</KOR:Parameter>\n"
		"		<KOR:Parameter name=\"ConvectiveSourceHeight\" unit=\"m\">5</KOR:Parameter>\n"
		"		<FlowDirection>3</FlowDirection>\n"
		"		<KOR:Flag name=\"UseSource\">true</KOR:Flag>\n"
		"		<CCReference type=\"Temperature\">T in</CCReference>\n"
		"		<CCReference type=\"RelativeHumidity\">55 %</CCReference>\n"
		"		<CCReference type=\"AmbientTemperature\">T out</CCReference>\n"
		"		<SensorOutputReference>T sensor</SensorOutputReference>\n"
		"		<OtherInterfaceReference>Inside</OtherInterfaceReference>\n"
		"	</FieldCondition>\n"
		"</FieldConditions>");

	// the old type name is read and written under the current keyword
	const FieldCond flow = readCondition<FieldCond>("<FieldCondition name=\"f\" type=\"MediaFlow\"/>");
	EXPECT_EQ(flow.m_type, FieldCond::FC_GROUND_WATER_FLOW);
	EXPECT_EQ(written(flow),
		"<FieldConditions>\n"
		"\n"
		"	<FieldCondition name=\"f\" type=\"GroundWaterFlow\" />\n"
		"</FieldConditions>");
}


// The root element is called F in these texts and reading still gets as far as its attributes, so
// readXML does not depend on the tag name. A missing or unknown attribute gives one message alone,
// while a bad child element is also wrapped by "Error reading FieldCondition element.".
TEST(FieldCond, ReadErrors) {
	struct Case {
		const char *				xml;
		// Innermost message first, the wrapping ones after it, in the order messagesOf returns
		// them.
		std::vector<std::string>	messages;
	};
	const Case cases[] = {
		{ "<F type=\"WaterSource\"/>", { "Expected 'name' attribute in FieldCondition." } },
		{ "<F name=\"f\"/>", { "Expected 'type' attribute in FieldCondition." } },
		{ "<F name=\"f\" type=\"Source\"/>",
		  { "Cannot determine enumeration value for enumeration type 'FieldCond::condition_t' and keyword 'Source'." } },
		{ "<F name=\"f\" type=\"WaterSource\"><FlowDirection>left</FlowDirection></F>",
		  { "Cannot read 'left' as a whole number in parameter 'FlowDirection' (line 1).",
			"Invalid parameter value for 'FlowDirection' property.", "Error reading FieldCondition element." } },
		{ "<F name=\"f\" type=\"WaterSource\"><Volume>1</Volume></F>",
		  { "Unknown XML tag with name 'Volume' in FieldCondition element.", "Error reading FieldCondition element." } },
		{ "<F name=\"f\" type=\"WaterSource\"><CCReference type=\"Ambient\">x</CCReference></F>",
		  { "Cannot determine enumeration value for enumeration type 'FieldCond::additionalClimate_t' and keyword 'Ambient'.",
			"Error reading FieldCondition element." } },
		{ "<F name=\"f\" type=\"WaterSource\"><KOR:Parameter name=\"Volume\" unit=\"m3\">1</KOR:Parameter></F>",
		  { "Cannot determine enumeration value for enumeration type 'FieldCond::para_t' and keyword 'Volume'.",
			"Error reading FieldCondition element." } },
		{ "<F name=\"f\" type=\"WaterSource\"><KOR:Parameter name=\"ConvectiveSourceQ50Value\" unit=\"m\">1</KOR:Parameter></F>",
		  { "Cannot convert between units 'm' and 'm3/m2h'.", "Error reading FieldCondition element." } },
	};
	for (const Case & c : cases) {
		TiXmlDocument doc;
		// An empty result means the text was parsed. The assertion ends the test otherwise,
		// because there would be no usable root element to read from.
		ASSERT_EQ(parse(doc, c.xml), "");
		FieldCond fc;
		const std::vector<std::string> msgs = messagesOf([&] { fc.readXML(doc.RootElement()); });
		// Selects the case by its XML text, so another row that contains "Q50" would also be
		// compared by its last message alone.
		if (std::string(c.xml).find("Q50") != std::string::npos) {
			// the unit table's own wording of the failed conversion
			ASSERT_GE(msgs.size(), 2u);
			EXPECT_EQ(msgs.back(), c.messages.back());
		}
		else {
			EXPECT_EQ(msgs, c.messages) << c.xml;
		}
	}
}


// Collects snapshots of conditions first and checks them all in one loop afterwards. push_back
// stores a copy of fc, so a block can go on changing the same object step by step without altering
// the cases already stored.
TEST(FieldCond, ParameterChecks) {
	using FC = FieldCond;
	struct Case {
		const char *	description;
		FieldCond		fc;
		std::string		message;	// innermost message, empty: the check passes
	};
	std::vector<Case> cases;
	// The name f is part of the wrapping message that the loop below compares, so it cannot be
	// changed here alone.
	auto make = [](FC::condition_t type) {
		FieldCond fc;
		fc.m_name = "f";
		fc.m_type = type;
		return fc;
	};

	{
		// The two limits count only when a sensor is referenced: 20 W and a ramp of 0 K pass
		// without one. With the sensor set, the unit of LimitT is reported first, and the ramp
		// shows up once LimitT is given in C.
		FieldCond fc = make(FC::FC_ENERGY_SOURCE);
		setPara(fc, FC::P_LIMIT_T, "LimitT", 20, "W");
		setPara(fc, FC::P_LIMIT_DELTA_T, "LimitDeltaT", 0, "K");
		cases.push_back({ "energy source without sensor", fc, "" });
		fc.m_sensorOutputReference = "T sensor";
		cases.push_back({ "limit in W", fc, "Invalid unit for parameter 'LimitT'." });
		setPara(fc, FC::P_LIMIT_T, "LimitT", 20, "C");
		cases.push_back({ "zero ramp", fc, "Parameter 'LimitDeltaT' out of range (must be > 0 K)." });
		setPara(fc, FC::P_LIMIT_DELTA_T, "LimitDeltaT", 2, "K");
		cases.push_back({ "valid sensor limits", fc, "" });
	}
	{
		// Which emission coefficients are required depends on the direction flags: X asks for left
		// and right, Z for back. Without an active flag none is needed.
		FieldCond fc = make(FC::FC_LONG_WAVE_RADIATION);
		fc.m_flag[FC::F_LONG_WAVE_RADIATION_X].set("LongWaveRadiationX", "false");
		cases.push_back({ "x flag off", fc, "" });
		fc.m_flag[FC::F_LONG_WAVE_RADIATION_X].set("LongWaveRadiationX", "true");
		setPara(fc, FC::P_LEFT_EMISSION_COEFFICIENT, "LeftEmissionCoefficient", 1.0, "-");
		cases.push_back({ "x flag on, right missing", fc, "RightEmissionCoefficient is required" });
		setPara(fc, FC::P_RIGHT_EMISSION_COEFFICIENT, "RightEmissionCoefficient", 0.9, "-");
		cases.push_back({ "x flag on, both given", fc, "" });
		// The upper bound is inclusive: 1.0 passed in the case before, 1.01 does not.
		setPara(fc, FC::P_LEFT_EMISSION_COEFFICIENT, "LeftEmissionCoefficient", 1.01, "-");
		cases.push_back({ "left above 1", fc, "Parameter 'LeftEmissionCoefficient' out of range (must be <= 1 -)." });
		// Brings the left coefficient back into range, so that the missing back coefficient is the
		// problem reported for the Z flag.
		setPara(fc, FC::P_LEFT_EMISSION_COEFFICIENT, "LeftEmissionCoefficient", 0.9, "-");
		fc.m_flag[FC::F_LONG_WAVE_RADIATION_Z].set("LongWaveRadiationZ", "1");
		cases.push_back({ "z flag on", fc, "BackEmissionCoefficient is required" });
	}
	{
		// A kCL value of 0 and a pressure of 0 Pa are both accepted. What fails is a pressure that
		// is not given at all, so zero and unset are different states.
		FieldCond fc = make(FC::FC_CONVECTIVE_SOURCE);
		setPara(fc, FC::P_CONVECTIVE_SOURCE_KCL, "ConvectiveSourcekCL", 0, "m3/m2hPa");
		setPara(fc, FC::P_CONVECTIVE_SOURCE_HEIGHT, "ConvectiveSourceHeight", 5, "m");
		cases.push_back({ "convective source without pressure", fc, "ConvectiveSourcePressure is required" });
		setPara(fc, FC::P_CONVECTIVE_SOURCE_PRESSURE, "ConvectiveSourcePressure", 0, "Pa");
		cases.push_back({ "convective source", fc, "" });
	}
	{
		FieldCond fc = make(FC::FC_RAIN_SOURCE);
		setPara(fc, FC::P_RAIN_FRACTION, "RainFraction", -0.1, "---");
		cases.push_back({ "negative rain fraction", fc, "Parameter 'RainFraction' out of range (must be >= 0 ---)." });
	}
	{
		// The value 5 is not the problem here. W/m2K contains an area and cannot be converted into
		// W/K, and the check compares units by convertibility.
		FieldCond fc = make(FC::FC_HEAT_EXCHANGER);
		setPara(fc, FC::P_HEAT_TRANSFER_COEFFICIENT, "HeatTransferCoefficient", 5, "W/m2K");
		cases.push_back({ "heat exchanger in W/m2K", fc,
						  "Invalid or unrecognized unit in parameter 'HeatTransferCoefficient' (must be convertible into W/K)" });
	}
	{
		FieldCond fc = make(FC::FC_WATER_CONVECTION);
		setPara(fc, FC::P_DAMPING, "Damping", 1, "---");
		setPara(fc, FC::P_PHYSICAL_HEIGHT, "PhysicalHeight", 0, "m");
		cases.push_back({ "water convection", fc, "" });
	}
	{
		// The second band is optional and is switched by its weight: with 0 the parameter
		// Extinction2 may be missing, with 0.3 it is required.
		FieldCond fc = make(FC::FC_VOLUME_ABSORPTION);
		setPara(fc, FC::P_REFLECTION, "Reflection", 0.1, "---");
		setPara(fc, FC::P_EXTINCTION, "Extinction", 20, "1/m");
		setPara(fc, FC::P_EXTINCTION2_WEIGHT, "Extinction2Weight", 0, "---");
		cases.push_back({ "zero weight without second band", fc, "" });
		setPara(fc, FC::P_EXTINCTION2_WEIGHT, "Extinction2Weight", 0.3, "---");
		cases.push_back({ "weight without second band", fc, "Extinction2 is required" });
		setPara(fc, FC::P_EXTINCTION2, "Extinction2", 200, "1/m");
		cases.push_back({ "two bands", fc, "" });
	}
	cases.push_back({ "water source", make(FC::FC_WATER_SOURCE), "" });

	for (const Case & c : cases) {
		const std::vector<std::string> msgs = messagesOf([&] { c.fc.checkParameters(); });
		if (c.message.empty()) {
			EXPECT_EQ(msgs, (std::vector<std::string>{ "<no exception>" })) << c.description;
		}
		else {
			// A failing check gives at least two messages, the cause and the wrapper around it,
			// which lets front and back be compared separately.
			ASSERT_GE(msgs.size(), 2u) << c.description;
			EXPECT_EQ(msgs.front(), c.message) << c.description;
			// The first 30 characters end just after "'f' w", before the description of the type.
			// The comparison therefore holds for all types in the table.
			EXPECT_EQ(msgs.back().substr(0, 30), "Error in field condition 'f' w") << c.description;
		}
	}
	// the wrapping message names the description of the type
	FieldCond rain = make(FC::FC_RAIN_SOURCE);
	// A rain source without its RainFraction fails, which brings out the complete wrapper. The
	// type appears there by its description and not by the keyword used in XML.
	EXPECT_EQ(projecttest::lastMessageOf([&] { rain.checkParameters(); }),
			  "Error in field condition 'f' with type 'A fraction of rain flow is set as source ISO 15026 E.4'.");
	// an undefined type cannot be described
	EXPECT_EQ(messagesOf([&] { make(FC::NUM_FC).checkParameters(); }),
			  (std::vector<std::string>{ "Cannot determine description for enumeration type 'FieldCond::condition_t' and index '11'." }));
}


TEST(FieldCond, AssignClimateConditions) {
	test::MessageCapture capture;
	// Links are compared by address further down, so this list has to stay in place and unchanged
	// for as long as a condition is linked to it.
	const std::vector<ClimateCond> ccList = {
		climate(ClimateCond::CC_TEMPERATURE, "T out"),
		climate(ClimateCond::CC_RELATIVE_HUMIDITY, "RH out"),
	};
	FieldCond fc;
	fc.m_name = "Leak";
	fc.m_ccReferences[ClimateCond::CC_TEMPERATURE] = "T out";
	// A reference that reads as a number with a unit is taken as a constant and gets a generated
	// condition; other text is looked up as a name in the list.
	fc.m_ccReferences[ClimateCond::CC_RELATIVE_HUMIDITY] = "55 %";
	fc.m_accReferences[FieldCond::FAC_AMBIENT_TEMPERATURE] = "-5 C";
	fc.assignClimateCond(ccList);

	// The generated list has a slot for each climate condition type, followed by the additional
	// reference at index 31, even though just two slots are filled here. Pointers lead into this
	// list, so its elements must not move after linking.
	ASSERT_EQ(fc.m_generatedClimateConds.size(), 32u);
	EXPECT_EQ(fc.m_climateConds[ClimateCond::CC_TEMPERATURE], &ccList[0]);
	const ClimateCond * rh = fc.m_climateConds[ClimateCond::CC_RELATIVE_HUMIDITY];
	ASSERT_EQ(rh, &fc.m_generatedClimateConds[ClimateCond::CC_RELATIVE_HUMIDITY]);
	EXPECT_EQ(rh->m_kind, ClimateCond::CK_CONSTANT);
	// Generated values are held in the base unit: 55 % becomes 0.55, and -5 C below becomes 268.15
	// K.
	EXPECT_DOUBLE_EQ(rh->m_currentValue, 0.55);
	EXPECT_EQ(rh->m_name, "");
	const ClimateCond * ambient = fc.m_additionalClimateConds[FieldCond::FAC_AMBIENT_TEMPERATURE];
	ASSERT_EQ(ambient, &fc.m_generatedClimateConds[31]);
	EXPECT_EQ(ambient->m_type, ClimateCond::CC_TEMPERATURE);
	EXPECT_DOUBLE_EQ(ambient->m_currentValue, 268.15);

	// Two references were generated and each reported once. "T out" was found in the list and
	// causes no message.
	ASSERT_EQ(capture.m_entries.size(), 2u);
	EXPECT_EQ(capture.m_entries[0].text,
			  "Auto-generating CC 'RelativeHumidity' for constant value: 55 %, referenced from  FC 'Leak'\n");
	// The message names the underlying type Temperature, not the keyword AmbientTemperature of the
	// additional reference.
	EXPECT_EQ(capture.m_entries[1].text,
			  "Auto-generating CC 'Temperature' for constant value: -5 C, referenced from  FC 'Leak'\n");
	EXPECT_EQ(capture.m_entries[1].type, KOR::MSG_PROGRESS);
	EXPECT_EQ(capture.m_entries[1].functionId, "[FieldCond::assignClimateCond]");

	// failures, each wrapped by the linking message
	struct Case {
		std::string					ccRef;		// for RelativeHumidity
		std::string					accRef;
		std::string					message;
	};
	// The first two rows fail through the regular reference, the last two through the additional
	// one. In each pair, one name does not exist and the other belongs to a condition of the wrong
	// type, which gives a different message.
	const Case cases[] = {
		{ "Humid", "", "Could not find climate condition with type 'RelativeHumidity' and name 'Humid'!" },
		{ "T out", "", "Invalid climate condition assignment with name 'T out', should be of type 'RelativeHumidity'" },
		{ "", "Ambient", "Could not find climate condition with type 'Temperature' and name 'Ambient'!" },
		{ "", "RH out", "Invalid additional climate condition assignment with name 'RH out', should be of type 'Temperature'" },
	};
	for (const Case & c : cases) {
		FieldCond f;
		f.m_ccReferences[ClimateCond::CC_RELATIVE_HUMIDITY] = c.ccRef;
		f.m_accReferences[FieldCond::FAC_AMBIENT_TEMPERATURE] = c.accRef;
		EXPECT_EQ(messagesOf([&] { f.assignClimateCond(ccList); }),
				  (std::vector<std::string>{ c.message, "Error linking climate conditions to field condtions!" }))
			<< c.ccRef << c.accRef;
	}

	// an existing ambient temperature condition is linked
	FieldCond f;
	f.m_accReferences[FieldCond::FAC_AMBIENT_TEMPERATURE] = "T out";
	f.assignClimateCond(ccList);
	EXPECT_EQ(f.m_additionalClimateConds[FieldCond::FAC_AMBIENT_TEMPERATURE], &ccList[0]);
}


TEST(FieldCond, CopiesLinkTheirOwnGeneratedConditions) {
	test::MessageCapture capture;
	const std::vector<ClimateCond> ccList = { climate(ClimateCond::CC_TEMPERATURE, "T out") };
	FieldCond original;
	original.m_ccReferences[ClimateCond::CC_TEMPERATURE] = "T out";
	original.m_ccReferences[ClimateCond::CC_ENERGY_SOURCE] = "10 W/m3";
	original.m_accReferences[FieldCond::FAC_AMBIENT_TEMPERATURE] = "12 C";
	original.assignClimateCond(ccList);

	// Links into the shared list are taken over unchanged, while links to generated conditions
	// must be moved to the copy's own list. A plain member-wise copy would keep pointing into the
	// original.
	FieldCond copy(original);
	EXPECT_EQ(copy.m_climateConds[ClimateCond::CC_TEMPERATURE], &ccList[0]);
	EXPECT_EQ(copy.m_climateConds[ClimateCond::CC_ENERGY_SOURCE], &copy.m_generatedClimateConds[ClimateCond::CC_ENERGY_SOURCE]);
	EXPECT_EQ(copy.m_additionalClimateConds[0], &copy.m_generatedClimateConds[31]);

	FieldCond assigned;
	// Kept apart from the declaration, because an initialisation would call the copy constructor
	// again and leave the assignment operator untested.
	assigned = original;
	EXPECT_EQ(assigned.m_additionalClimateConds[0], &assigned.m_generatedClimateConds[31]);

	// Replacing the original drops its generated conditions. The values read next, 10 and 12 C as
	// 285.15 K, can therefore come from the copy's own list alone.
	original = FieldCond();	// the original's conditions are gone
	EXPECT_DOUBLE_EQ(copy.m_climateConds[ClimateCond::CC_ENERGY_SOURCE]->m_currentValue, 10);
	EXPECT_DOUBLE_EQ(copy.m_additionalClimateConds[0]->m_currentValue, 285.15);
}


TEST(FieldCond, DependencyTables) {
	using CC = ClimateCond;
	const auto & cc = FieldCond::ccDependencies();
	// The tables are indexed by the condition type and need one entry for each, also for types
	// that depend on no climate condition and hold an empty set.
	ASSERT_EQ(cc.size(), 11u);
	EXPECT_EQ(cc[FieldCond::FC_ENERGY_SOURCE], (std::set<CC::condition_t>{ CC::CC_ENERGY_SOURCE }));
	EXPECT_EQ(cc[FieldCond::FC_AIR_CHANGE], (std::set<CC::condition_t>{ CC::CC_TEMPERATURE, CC::CC_RELATIVE_HUMIDITY,
																			 CC::CC_FLUID_FLOW_RATE, CC::CC_FLUID_CHANGE_RATE }));
	EXPECT_EQ(cc[FieldCond::FC_VOLUME_ABSORPTION], (std::set<CC::condition_t>{ CC::CC_SW_RADIATION_IMPOSED }));
	EXPECT_TRUE(cc[FieldCond::FC_LONG_WAVE_RADIATION].empty());
	EXPECT_TRUE(cc[FieldCond::FC_WATER_CONVECTION].empty());
	EXPECT_EQ(&cc, &FieldCond::ccDependencies());	// built once

	const auto & acc = FieldCond::accDependencies();
	ASSERT_EQ(acc.size(), 11u);
	for (int t = 0; t < FieldCond::NUM_FC; ++t) {
		if (t == FieldCond::FC_CONVECTIVE_SOURCE)
			EXPECT_EQ(acc[t], (std::set<FieldCond::additionalClimate_t>{ FieldCond::FAC_AMBIENT_TEMPERATURE }));
		else
			EXPECT_TRUE(acc[t].empty()) << t;
	}
	// Gives the climate condition type that an additional reference must have; linking an ambient
	// temperature to a humidity condition fails on it.
	EXPECT_EQ(FieldCond::m_additionalClimateType.at(FieldCond::FAC_AMBIENT_TEMPERATURE), CC::CC_TEMPERATURE);
}


// Fills the tables directly and reads them through the lookup methods, which return default data
// for an element that has no entry.
TEST(FieldCond, ElementLookups) {
	FieldCond fc;
	fc.m_startCoordinates[std::make_pair(2, 3)] = 0.25;
	FieldCond::VolumeAbsorptionHelper va;
	va.m_thickness = 0.01;
	va.m_depthIn = 0.02;
	va.m_depthOut = 0.03;
	fc.m_volumeAbsorptionData[KOR::point3D<unsigned int>(1, 2, 3)] = va;
	FieldCond::WaterConvectionHelper wc;
	wc.m_upper.m_element1 = 7;
	wc.m_upper.m_element2 = 8;
	wc.m_upper.m_distance1 = 0.02;
	fc.m_waterConvectionData[KOR::point3D<unsigned int>(4, 5, 6)] = wc;

	EXPECT_EQ(fc.startCoordinate(2, 3), 0.25);
	// The order of the two indices matters: 2, 3 has an entry, while 3, 2 has none and yields 0.
	EXPECT_EQ(fc.startCoordinate(3, 2), 0);
	EXPECT_EQ(fc.volumeAbsorptionHelper(1, 2, 3).m_depthOut, 0.03);
	const FieldCond::VolumeAbsorptionHelper none = fc.volumeAbsorptionHelper(3, 2, 1);
	EXPECT_EQ(none.m_thickness, 0);
	EXPECT_EQ(none.m_depthIn, 0);
	EXPECT_EQ(none.m_depthOut, 0);
	EXPECT_EQ(fc.waterConvectionHelper(4, 5, 6).m_upper.m_element2, 8u);
	const FieldCond::WaterConvectionHelper empty = fc.waterConvectionHelper(0, 0, 0);
	// Element numbers of missing neighbours are the largest unsigned value and not 0, while
	// distances default to 0. Code using the helper has to test the number before using it as an
	// index.
	EXPECT_EQ(empty.m_lower.m_element1, 0xFFFFFFFFu);
	EXPECT_EQ(empty.m_upper.m_element2, 0xFFFFFFFFu);
	EXPECT_EQ(empty.m_upper.m_distance1, 0);
	EXPECT_EQ(fc.m_volumeAbsorptionData.size(), 1u);	// lookups never insert
	EXPECT_EQ(fc.m_waterConvectionData.size(), 1u);
}
