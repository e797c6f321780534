/*
 * Reads project texts into a Conditions container, writes them back and checks the result,
 * comparing written text byte for byte and errors as lists of messages. readConditions and
 * writtenProject are the two halves of a round trip; project wraps small inline sections in a root
 * element, and fixture supplies a larger section. Message lists run from the innermost cause to
 * the outermost wrapper, so a layer added to or dropped from the reader changes them. Where an
 * error is expected, the test keeps its own ReadDoc and calls readXML inside messagesOf, because
 * readConditions would let the exception through.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <tinyxml.h>

#include <KOR_Exception.h>
#include <KOR_XMLPrinter.h>

#include <HYGRION_Conditions.h>

#include "ConditionsTestUtils.h"
#include "ProjectTestUtils.h"

using HYGRION::Conditions;
using projecttest::messagesOf;
using projtest::fixture;
using projtest::ReadDoc;
using projtest::WriteDoc;

namespace {

// Must match the writer's closing comment in both character and length, since expected texts
// splice it in.
const std::string SEPARATOR(100, '~');

/*! A project document whose root holds the given children. */
std::string project(const std::string & children) {
	return "<HygrionProject>\n" + children + "\n</HygrionProject>\n";
}

/*! Reads the "Conditions" element of a project text into 'c'. */
void readConditions(const std::string & text, Conditions & c) {
	ReadDoc doc(text);
	// A failed ASSERT leaves only this function. The calling test then carries on with an unfilled
	// container and may report follow-up failures.
	ASSERT_TRUE(doc.ok()) << doc.m_doc.ErrorDesc();
	const TiXmlElement * e = doc.find("Conditions");
	ASSERT_NE(e, nullptr);
	c.readXML(e);
}

/*! The project document with the written section. */
std::string writtenProject(const Conditions & c) {
	WriteDoc doc;
	c.writeXML(doc.m_root, false);
	return doc.text();
}

} // namespace


TEST(Conditions, SectionRoundTripIsByteIdentical) {
	const std::string text = fixture("conditions_section.xml");
	ASSERT_FALSE(text.empty());
	Conditions c;
	readConditions(text, c);

	// The sizes are asserted rather than expected because the indexed accesses below would
	// otherwise run past the end of a short list.
	ASSERT_EQ(c.m_interfaceList.size(), 3u);
	ASSERT_EQ(c.m_scheduleList.size(), 2u);
	ASSERT_EQ(c.m_ccList.size(), 5u);
	ASSERT_EQ(c.m_bcList.size(), 5u);
	ASSERT_EQ(c.m_icList.size(), 2u);
	ASSERT_EQ(c.m_fcList.size(), 2u);
	ASSERT_EQ(c.m_kcList.size(), 4u);
	EXPECT_EQ(c.m_interfaceList[1].m_name, "Inside");
	EXPECT_EQ(c.m_scheduleList[1].m_name, "Never");
	EXPECT_EQ(c.m_ccList[2].m_name, "Driving rain");
	EXPECT_EQ(c.m_bcList[4].m_name, "Pipe");
	EXPECT_EQ(c.m_icList[1].m_name, "Brine");
	EXPECT_EQ(c.m_fcList[0].m_name, "Leakage");
	EXPECT_EQ(c.m_kcList[3].m_name, "Room air");
	// values in base units
	EXPECT_DOUBLE_EQ(c.m_icList[1].m_value.value, 0.05);
	EXPECT_DOUBLE_EQ(c.m_bcList[4].m_para[HYGRION::BoundaryCond::P_PIPE_COLLECTOR_DIAMETER].value, 0.032);
	EXPECT_NO_THROW(c.checkParameters());

	// Equality holds only while the fixture is laid out exactly as the writer does it, including
	// tabs, blank lines and number format.
	const std::string first = writtenProject(c);
	EXPECT_EQ(first, text);

	// and once more from what was written
	Conditions again;
	// A fresh container keeps entries of the first read out of this result.
	readConditions(first, again);
	EXPECT_EQ(writtenProject(again), text);
}


TEST(Conditions, ListOrderOfTheFileDoesNotMatter) {
	// lists in reverse order in the file are written in the writer's order
	Conditions c;
	readConditions(project(
		"<Conditions>"
		"<ContactConditions><ContactCondition name=\"k\" type=\"Foil\"/></ContactConditions>"
		"<ClimateConditions><ClimateCondition name=\"c\" type=\"Temperature\" kind=\"MTEO\"/></ClimateConditions>"
		"<Schedules><Schedule name=\"s\" enabled=\"true\"/></Schedules>"
		"<Interfaces><Interface name=\"i\" type=\"Detailed\"/></Interfaces>"
		"</Conditions>"), c);
	// The input has no OtherSideType, yet the output has one with SideOther: an unset value is
	// written out as its default. Blank lines before entries also differ by list, as climate and
	// contact conditions have them while interfaces and schedules do not.
	EXPECT_EQ(writtenProject(c),
		"<HygrionProject>\n"
		"	<!--Conditions data, specifies how construction interacts with environment-->\n"
		"	<Conditions>\n"
		"\n"
		"		<Interfaces>\n"
		"			<Interface name=\"i\" type=\"Detailed\">\n"
		"				<OtherSideType>SideOther</OtherSideType>\n"
		"			</Interface>\n"
		"		</Interfaces>\n"
		"\n"
		"		<Schedules>\n"
		"			<Schedule name=\"s\" enabled=\"true\" />\n"
		"		</Schedules>\n"
		"\n"
		"		<ClimateConditions>\n"
		"\n"
		"			<ClimateCondition name=\"c\" type=\"Temperature\" kind=\"MTEO\" />\n"
		"		</ClimateConditions>\n"
		"\n"
		"		<ContactConditions>\n"
		"\n"
		"			<ContactCondition name=\"k\" type=\"Foil\" />\n"
		"		</ContactConditions>\n"
		"	</Conditions>\n"
		"\n"
		"	<!--" + SEPARATOR + "-->\n"
		"\n"
		"</HygrionProject>\n");
}


TEST(Conditions, EmptyContainerWritesNothing) {
	Conditions c;
	EXPECT_EQ(writtenProject(c), "<HygrionProject />\n");

	// an empty section and empty lists read as nothing
	readConditions(project("<Conditions><Schedules/><BoundaryConditions></BoundaryConditions></Conditions>"), c);
	EXPECT_TRUE(c.m_scheduleList.empty());
	EXPECT_TRUE(c.m_bcList.empty());
	// The section element is not preserved either. With all lists empty, neither the comment, the
	// section nor the separator is written.
	EXPECT_EQ(writtenProject(c), "<HygrionProject />\n");
}


TEST(Conditions, SolutionDefinitionsAreNotCarried) {
	Conditions c;
	readConditions(project(
		"<Conditions><SolutionDefinitions><SolutionDefinition name=\"x\"><Anything/></SolutionDefinition>"
		"<Other/></SolutionDefinitions></Conditions>"), c);
	// Neither the definition nor the unknown element "Other" raises an error, so the content of
	// this list is passed over without being examined.
	EXPECT_TRUE(c.m_solutionDefinitionList.empty());

	// a non-empty list gives an empty list element
	c.m_solutionDefinitionList.resize(1);
	// One entry is enough to produce the list element, but nothing of the entry is written.
	// Reading this output back would therefore give an empty list again.
	EXPECT_EQ(writtenProject(c),
		"<HygrionProject>\n"
		"	<!--Conditions data, specifies how construction interacts with environment-->\n"
		"	<Conditions>\n"
		"\n"
		"		<SolutionDefinitions />\n"
		"	</Conditions>\n"
		"\n"
		"	<!--" + SEPARATOR + "-->\n"
		"\n"
		"</HygrionProject>\n");
}


TEST(Conditions, RepeatedListsAppendAndNumberEntriesAcrossThem) {
	Conditions c;
	const std::string text = project(
		"<Conditions>\n"
		"<BoundaryConditions>\n"
		"<BoundaryCondition name=\"a\" type=\"HeatConduction\" kind=\"Exchange\"/>\n"
		"<!-- a comment is no entry -->\n"
		"<Schedule name=\"b\" type=\"VaporDiffusion\" kind=\"Exchange\"/>\n"
		"</BoundaryConditions>\n"
		"<Schedules><Schedule name=\"s\" enabled=\"true\"/></Schedules>\n"
		"<BoundaryConditions>\n"
		"<BoundaryCondition name=\"c\" type=\"HeatConduction\" kind=\"Exchange\">\n"
		"<KOR:Flag name=\"IncludeGround\">perhaps</KOR:Flag>\n"
		"</BoundaryCondition>\n"
		"</BoundaryConditions>\n"
		"</Conditions>");
	// The document stays alive in the test because it is read twice, once for the messages and
	// once for the locations.
	ReadDoc doc(text);
	ASSERT_TRUE(doc.ok());
	const std::vector<std::string> msgs = messagesOf([&] { c.readXML(doc.find("Conditions")); });
	EXPECT_EQ(msgs, (std::vector<std::string>{
		"Invalid value 'perhaps' for flag 'IncludeGround'!",
		"Error reading BoundaryCondition element.",
		"Error reading entry 3! Please check line: 10.",
		"Error reading elements in section 'BoundaryConditions'." }));
	// A second container takes the repeated read, so the state of 'c' checked below comes from one
	// read only. The locations pair up with the four messages above, innermost first.
	EXPECT_EQ(projecttest::locationsOf([&] { Conditions d; d.readXML(doc.find("Conditions")); }),
			  (std::vector<std::string>{ "[Flag::set]", "[BoundaryCond::readXML]", "[read_range_XML]",
										 "[Conditions::readXML]" }));
	// what was read before the error stays; the element "Schedule" was read as a boundary condition
	ASSERT_EQ(c.m_bcList.size(), 2u);
	EXPECT_EQ(c.m_bcList[1].m_name, "b");
	EXPECT_EQ(c.m_bcList[1].m_type, HYGRION::BoundaryCond::BC_VAPOR_DIFFUSION);
	// The schedules stand between the two boundary lists, so they were complete before the error.
	EXPECT_EQ(c.m_scheduleList.size(), 1u);
}


TEST(Conditions, ReadErrors) {
	// an unknown list element: lists before it are read
	Conditions c;
	ReadDoc doc(project(
		"<Conditions><Schedules><Schedule name=\"s\" enabled=\"true\"/></Schedules><Outputs/></Conditions>"));
	ASSERT_TRUE(doc.ok());
	// The unknown list name is reported by the section reader itself, so no message about an entry
	// or a list appears.
	EXPECT_EQ(messagesOf([&] { c.readXML(doc.find("Conditions")); }),
			  (std::vector<std::string>{
				  "Cannot determine enumeration value for enumeration type 'Conditions::conditionList_t' and keyword 'Outputs'.",
				  "Unknown XML tag 'Outputs' in 'Conditions' section." }));
	EXPECT_EQ(c.m_scheduleList.size(), 1u);

	// a standard exception of an entry becomes one message of the list reader
	Conditions d;
	ReadDoc doc2(project(
		"<Conditions>\n<InitialConditions>\n<InitialCondition name=\"a\" type=\"Temperature\">\n"
		"<KOR:Parameter name=\"Value\">1</KOR:Parameter>\n</InitialCondition>\n</InitialConditions>\n</Conditions>"));
	ASSERT_TRUE(doc2.ok());
	// Two lines are named: 5 is the parameter without a unit, 4 is the start of the entry that
	// holds it. The text of the standard exception is joined to the entry message after a colon
	// instead of standing as a message of its own.
	EXPECT_EQ(messagesOf([&] { d.readXML(doc2.find("Conditions")); }),
			  (std::vector<std::string>{
				  "Error reading entry 1: Error in XML file, line 5: Missing 'unit' attribute in KOR:Parameter element. "
				  "Please check line: 4.",
				  "Error reading elements in section 'InitialConditions'." }));
	// An entry whose reading fails is not left behind half filled.
	EXPECT_TRUE(d.m_icList.empty());

	// an engineering interface without the climate type of its type has no model
	Conditions e;
	ReadDoc doc3(project(
		"<Conditions><Interfaces>\n<Interface name=\"Room\" type=\"EngineeringIndoor\">"
		"<ClimateTypeOutdoor>OutdoorDIN4108</ClimateTypeOutdoor></Interface></Interfaces></Conditions>"));
	ASSERT_TRUE(doc3.ok());
	// The indoor type comes with an outdoor climate type only, so the failure arises after the
	// children have been parsed and names the interface.
	EXPECT_EQ(messagesOf([&] { e.readXML(doc3.find("Conditions")); }),
			  (std::vector<std::string>{ "Cannot create model for interface 'Room'.",
										 "Error reading entry 1! Please check line: 3.",
										 "Error reading elements in section 'Interfaces'." }));
}


TEST(Conditions, CheckOrderAndWrapping) {
	Conditions c;
	// climate conditions and schedules are never checked
	c.m_ccList.resize(1);
	c.m_scheduleList.resize(1);
	c.m_kcList.resize(2);
	// An additional resistance passes without any parameter, which makes these entries valid with
	// the type alone.
	for (HYGRION::ContactCond & kc : c.m_kcList)
		kc.m_type = HYGRION::ContactCond::KC_ADDITIONAL_RESISTANCE;
	EXPECT_NO_THROW(c.checkParameters());

	// a boundary condition after two valid contact conditions
	HYGRION::BoundaryCond pipe;
	pipe.m_name = "pipe";
	pipe.m_type = HYGRION::BoundaryCond::BC_HEAT_CONDUCTION;
	pipe.m_kind = HYGRION::BoundaryCond::BK_PIPECOLLECTOR;
	c.m_bcList.push_back(pipe);
	// The pipe collector kind needs a diameter that is not set. The boundary condition adds its
	// name and type, and the container adds the last message.
	EXPECT_EQ(messagesOf([&] { c.checkParameters(); }),
			  (std::vector<std::string>{ "PipeCollectorDiameter is required",
										 "Error in boundary condition 'pipe' with type 'Heat conduction'.",
										 "Conditions have invalid parameters." }));

	// initial conditions come before boundary conditions
	c.m_icList.resize(1);
	c.m_icList[0].m_name = "ic";
	// The invalid pipe is still in the list. Seeing only the message for 'ic' shows that the check
	// stops at the first failure and reaches initial conditions earlier.
	EXPECT_EQ(messagesOf([&] { c.checkParameters(); }),
			  (std::vector<std::string>{ "Initial condition 'ic' does not have a value.",
										 "Conditions have invalid parameters." }));

	// solution definitions last
	Conditions s;
	s.m_solutionDefinitionList.resize(1);
	// Only the outermost message is fixed here, so the inner text may change without breaking the
	// test.
	EXPECT_EQ(projecttest::lastMessageOf([&] { s.checkParameters(); }), "Conditions have invalid parameters.");
}
