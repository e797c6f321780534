/*
 * Checks how initial conditions are written to XML, read back and validated, comparing whole texts
 * and exact messages. The local helpers build a condition in memory and print it inside a list
 * element, so a test can go from object to text to object again. Failures are compared as the
 * message list that messagesOf makes of the thrown exception, innermost cause first. Warnings do
 * not throw; they are collected by a MessageCapture, which has to exist before the call that is
 * observed.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include <tinyxml.h>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>
#include <KOR_XMLPrinter.h>

#include <HYGRION_InitialCond.h>

#include "ConditionsTestUtils.h"
#include "TestMessageCapture.h"

using HYGRION::InitialCond;
using projecttest::messagesOf;
using projecttest::parse;

namespace {

// Builds a condition with the fixed name "ic", which the expected messages quote. The value is
// stored converted to the base unit while the given unit is kept for output, so 80 with "%"
// becomes 0.8. The reference stays empty.
InitialCond condition(InitialCond::condition_t type, double value, const char * unit) {
	InitialCond ic;
	ic.m_name = "ic";
	ic.m_type = type;
	ic.m_value = KOR::Parameter("Value", value, unit);
	return ic;
}

// writeXML adds its element below a parent, hence the list element made here. The returned text
// therefore includes the list tags, and a test that parses it must step down to the first child
// before reading.
std::string written(const InitialCond & ic) {
	TiXmlElement list("InitialConditions");
	ic.writeXML(&list);
	std::string out;
	KOR::printXML(&list, 0, out);
	return out;
}

} // namespace


TEST(InitialCond, WriteAndReadBack) {
	// g/dm3 and kg/m3 are numerically equal, so the 12.5 is the same before and after conversion
	// and can be compared directly after reading.
	InitialCond ic = condition(InitialCond::IC_SOLUTION_MASS, 12.5, "g/dm3");
	ic.m_name = "Brine";
	ic.m_reference = "NaCl 2 mol/kg";
	const std::string text = written(ic);
	EXPECT_EQ(text,
		"<InitialConditions>\n"
		"\n"
		"	<InitialCondition name=\"Brine\" type=\"SolutionMass\">\n"
		"		<Reference>NaCl 2 mol/kg</Reference>\n"
		"		<KOR:Parameter name=\"Value\" unit=\"g/dm3\">12.5</KOR:Parameter>\n"
		"	</InitialCondition>\n"
		"</InitialConditions>");

	TiXmlDocument doc;
	ASSERT_EQ(parse(doc, text), "");
	InitialCond back;
	// The root of the parsed text is the list, so the condition is its first child.
	back.readXML(doc.RootElement()->FirstChildElement());
	EXPECT_EQ(back.m_name, "Brine");
	EXPECT_EQ(back.m_type, InitialCond::IC_SOLUTION_MASS);
	EXPECT_EQ(back.m_reference, "NaCl 2 mol/kg");
	EXPECT_EQ(back.m_value.IO_unit.name(), "g/dm3");
	EXPECT_DOUBLE_EQ(back.m_value.value, 12.5);
	// The reference is kept as text only; reading it fills in no species of the solution.
	EXPECT_TRUE(back.m_solution.m_speciesIDs.empty());
	// Writing the read condition again also covers whatever reaches the XML but is not compared
	// field by field above.
	EXPECT_EQ(written(back), text);

	// no reference element for an empty reference; an empty element reads as empty
	const InitialCond t = condition(InitialCond::IC_TEMPERATURE, 20, "C");
	EXPECT_EQ(written(t),
		"<InitialConditions>\n"
		"\n"
		"	<InitialCondition name=\"ic\" type=\"Temperature\">\n"
		"		<KOR:Parameter name=\"Value\" unit=\"C\">20</KOR:Parameter>\n"
		"	</InitialCondition>\n"
		"</InitialConditions>");
	TiXmlDocument doc2;
	ASSERT_EQ(parse(doc2, "<InitialCondition name=\"a\" type=\"Temperature\"><Reference>x</Reference>"
						  "<Reference/></InitialCondition>"), "");
	// With two Reference elements the later one wins. The empty one must overwrite "x"; if it were
	// skipped, the old text would survive.
	InitialCond ref;
	ref.readXML(doc2.RootElement());
	EXPECT_EQ(ref.m_reference, "");

	// a condition without value saves without "Value" and still fails its check when reopened
	InitialCond noValue = condition(InitialCond::IC_TEMPERATURE, 20, "C");
	// Clearing drops the whole parameter element from the output. The search for "Value" below is
	// meaningful because neither the name "ic" nor the type keyword contains that word.
	noValue.m_value.clear();
	const std::string noValueText = written(noValue);
	EXPECT_EQ(noValueText.find("Value"), std::string::npos);
	TiXmlDocument doc3;
	ASSERT_EQ(parse(doc3, noValueText), "");
	InitialCond reopened;
	reopened.readXML(doc3.RootElement()->FirstChildElement());
	// Reading accepts the missing value without complaint; only checkParameters rejects it, so a
	// reader has to run the check afterwards.
	EXPECT_THROW(reopened.checkParameters(), KOR::Exception);

	// without a valid type nothing can be written; the element keeps its name
	const InitialCond none;
	TiXmlElement list("InitialConditions");
	// Index 10 is the type a default-constructed condition holds. It has no keyword, so the lookup
	// throws, and the number in the message moves if the enumeration changes.
	EXPECT_EQ(messagesOf([&] { none.writeXML(&list); }),
			  (std::vector<std::string>{ "Cannot determine keyword for enumeration type 'InitialCond::condition_t' and index '10'." }));
	// The element is already attached to the list when the lookup fails, so a failed write leaves
	// a partial element without a type behind.
	ASSERT_NE(list.FirstChildElement("InitialCondition"), nullptr);
	EXPECT_EQ(list.FirstChildElement("InitialCondition")->Attribute("type"), nullptr);
}


TEST(InitialCond, ReadValueUnderAnotherName) {
	// Must be created before readXML, since the mismatch in the name is reported as a message and
	// not as an exception.
	test::MessageCapture capture;
	TiXmlDocument doc;
	ASSERT_EQ(parse(doc, "<InitialCondition name=\"a\" type=\"RelativeHumidity\">"
						 "<KOR:Parameter name=\"RH\" unit=\"%\">80</KOR:Parameter></InitialCondition>"), "");
	InitialCond ic;
	ic.readXML(doc.RootElement());
	// The parameter is accepted in spite of its name and stored under the expected one, so a later
	// write uses "Value".
	EXPECT_EQ(ic.m_value.name, "Value");
	// 80 % is held as the fraction 0.8.
	EXPECT_DOUBLE_EQ(ic.m_value.value, 0.8);
	// Asserted and not just expected, because the lines below index the first entry.
	ASSERT_EQ(capture.m_entries.size(), 1u);
	EXPECT_EQ(capture.m_entries[0].text, "Expected KOR:Parameter xml-tag with name 'Value', but name was 'RH'.");
	EXPECT_EQ(capture.m_entries[0].type, KOR::MSG_WARNING);
	EXPECT_EQ(capture.m_entries[0].level, -1);
	EXPECT_EQ(capture.m_entries[0].functionId, "[InitialCond::readXML]");
}


TEST(InitialCond, ReadErrors) {
	struct Case {
		std::string					xml;
		std::vector<std::string>	messages;
	};
	// The elements are called "I" on purpose of brevity: readXML does not look at the tag name of
	// the element it is given. Errors in the attributes give one message, while errors in child
	// elements get a second one naming the condition.
	const Case cases[] = {
		{ "<I type=\"Temperature\"/>", { "Expected 'name' attribute in InitialCondition." } },
		{ "<I name=\"a\"/>", { "Expected 'type' attribute in InitialCondition." } },
		{ "<I name=\"a\" type=\"Temp\"/>",
		  { "Cannot determine enumeration value for enumeration type 'InitialCond::condition_t' and keyword 'Temp'." } },
		{ "<I name=\"a\" type=\"Temperature\"><KOR:Parameter name=\"Value\" unit=\"Cx\">1</KOR:Parameter></I>",
		  { "Unit 'Cx' not found.", "Error reading InitialCondition element 'a'." } },
		// a unit text as long as the file is quoted with its first 200 bytes
		{ "<I name=\"a\" type=\"Temperature\"><KOR:Parameter name=\"Value\" unit=\"" + std::string(100000, 'u')
			+ "\">1</KOR:Parameter></I>",
		  { "Unit '" + std::string(200, 'u') + "...' not found.", "Error reading InitialCondition element 'a'." } },
		{ "<I name=\"a\" type=\"Temperature\"><Comment/></I>",
		  { "Unknown XML tag with name 'Comment' in InitialCondition element.", "Error reading InitialCondition element 'a'." } },
		// the parameter element reader's error passes as a standard exception
		{ "<I name=\"a\" type=\"Temperature\"><KOR:Parameter name=\"Value\">1</KOR:Parameter></I>",
		  { "<other exception>", "Error in XML file, line 1: Missing 'unit' attribute in KOR:Parameter element." } },
	};
	// Each case gets a new document and a new condition, so values left by a read that threw
	// cannot reach the next case.
	for (const Case & c : cases) {
		TiXmlDocument doc;
		ASSERT_EQ(parse(doc, c.xml), "");
		InitialCond ic;
		EXPECT_EQ(messagesOf([&] { ic.readXML(doc.RootElement()); }), c.messages) << c.xml;
	}
}


TEST(InitialCond, Checks) {
	using IC = InitialCond;
	struct Case {
		InitialCond		ic;
		std::string		error;		// empty: passes
		unsigned int	warnings;
	};
	// Humidity bounds are inclusive, so 0 % and 100 % pass, whereas a capillary pressure must be
	// strictly negative and 0 Pa fails. Doubtful temperatures only warn. The last two cases show
	// the order of checks: a default condition lacks both value and valid type, and the missing
	// value is reported first.
	const Case cases[] = {
		{ condition(IC::IC_TEMPERATURE, 20, "C"), "", 0 },
		{ condition(IC::IC_TEMPERATURE, -50, "C"), "", 1 },		// -50 + 273.15 is the threshold itself
		{ condition(IC::IC_TEMPERATURE, 223.15, "K"), "", 0 },	// just above the threshold
		{ condition(IC::IC_TEMPERATURE, -60, "C"), "", 1 },
		{ condition(IC::IC_TEMPERATURE, 100, "C"), "", 1 },
		{ condition(IC::IC_RELATIVE_HUMIDITY, 100, "%"), "", 0 },
		{ condition(IC::IC_RELATIVE_HUMIDITY, 0, "%"), "", 0 },
		{ condition(IC::IC_RELATIVE_HUMIDITY, 100.5, "%"), "Initial condition 'ic' has an invalid relative humidity (> 100 %).", 0 },
		{ condition(IC::IC_RELATIVE_HUMIDITY, -1, "%"), "Initial condition 'ic' has an invalid relative humidity (< 0 %).", 0 },
		{ condition(IC::IC_CAPILLARY_PRESSURE, 0, "Pa"), "Initial condition 'ic' has an invalid capillary pressure (>= 0 Pa).", 0 },
		{ condition(IC::IC_CAPILLARY_PRESSURE, -1, "Pa"), "", 0 },
		{ condition(IC::IC_VOC_MASS, -1, "mg/m3"), "Initial condition 'ic' has an invalid mass density (< 0 kg/m3).", 0 },
		{ condition(IC::IC_SALT_MASS, 0, "kg/m3"), "", 0 },
		{ condition(IC::IC_MOISTURE_CONTENT, -0.01, "m3/m3"),
		  "Initial condition 'ic' has an invalid volumetric content (< 0 m3/m3).", 0 },
		{ condition(IC::IC_SOLUTION_CONTENT, -0.01, "m3/m3"),
		  "Initial condition 'ic' has an invalid volumetric content (< 0 m3/m3).", 0 },
		{ condition(IC::IC_MOISTURE_MASS_BY_MASS, -0.01, "kg/kg"),
		  "Initial condition 'ic' has an invalid mass content (< 0 kg/kg).", 0 },
		{ condition(IC::IC_MOISTURE_MASS, 5, "kg/m3"), "", 0 },
		// a value that is no number, or in a unit of another quantity, is named so before any bound
		// of the quantity is tried: "60 kg" is no relative humidity above 100 %
		{ condition(IC::IC_CAPILLARY_PRESSURE, std::numeric_limits<double>::quiet_NaN(), "Pa"),
		  "Parameter 'Value' of condition 'ic' has the invalid value 'nan Pa'.", 0 },
		{ condition(IC::IC_RELATIVE_HUMIDITY, 60, "kg"),
		  "Parameter 'Value' of condition 'ic' has the value '60 kg' in a unit that cannot be converted to '%'.", 0 },
		{ condition(IC::IC_RELATIVE_HUMIDITY, 0.6, "kg"),
		  "Parameter 'Value' of condition 'ic' has the value '0.6 kg' in a unit that cannot be converted to '%'.", 0 },
		{ condition(IC::IC_TEMPERATURE, -300, "kg/m3"),
		  "Parameter 'Value' of condition 'ic' has the value '-300 kg/m3' in a unit that cannot be converted to 'C'.", 0 },
		{ condition(IC::NUM_IC, 1, "K"), "Initial condition 'ic' does not have a valid condition type.", 0 },
		{ InitialCond(), "Initial condition '' does not have a value.", 0 },
	};
	for (const Case & c : cases) {
		// Created inside the loop so that the warning count starts at zero for each case.
		test::MessageCapture capture;
		const std::vector<std::string> msgs = messagesOf([&] { c.ic.checkParameters(); });
		// messagesOf returns the single entry "<no exception>" when the call does not throw, so
		// passing cases are compared with that and not with an empty list.
		if (c.error.empty())
			EXPECT_EQ(msgs, (std::vector<std::string>{ "<no exception>" })) << c.ic.m_type << " " << c.ic.m_value.value;
		else
			EXPECT_EQ(msgs, (std::vector<std::string>{ c.error })) << c.ic.m_type << " " << c.ic.m_value.value;
		EXPECT_EQ(capture.count(KOR::MSG_WARNING), c.warnings) << c.ic.m_type << " " << c.ic.m_value.value;
	}

	// The table above only counts warnings; here their text, origin and level are compared for
	// both temperature bounds.
	test::MessageCapture capture;
	condition(IC::IC_TEMPERATURE, -60, "C").checkParameters();
	ASSERT_EQ(capture.m_entries.size(), 1u);
	EXPECT_EQ(capture.m_entries[0].text, "Initial condition 'ic' has probably an invalid temperature (<= -50 C).");
	EXPECT_EQ(capture.m_entries[0].functionId, "[InitialCond::checkParameters]");
	EXPECT_EQ(capture.m_entries[0].level, -1);
	// Without this the entry of the first check would stay at index 0 and the size would be 2.
	capture.m_entries.clear();
	condition(IC::IC_TEMPERATURE, 100, "C").checkParameters();
	ASSERT_EQ(capture.m_entries.size(), 1u);
	EXPECT_EQ(capture.m_entries[0].text, "Initial condition 'ic' has probably an invalid temperature (>= 100 C).");
}
