/*
 * Checks interfaces from reading and writing XML through range checks to the models that generate
 * conditions for them. Reading an interface also creates its model, so read errors include
 * failures of model creation. Boundary conditions are referenced by name and resolved by
 * assignBoundaryCond into pointers, grouped by type, into a list the caller owns. The tests also
 * fix what copying, moving and converting to a detailed interface keep or drop, and which file
 * names climate quantities get. Failures are compared as message lists from messagesOf, innermost
 * cause first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <tinyxml.h>

#include <KOR_Exception.h>
#include <KOR_XMLPrinter.h>

#include <HYGRION_ClimateModelDataNothing.h>
#include <HYGRION_Interface.h>
#include <HYGRION_InterfaceDataBase.h>
#include <HYGRION_InterfaceModelBaseDefault.h>
#include <HYGRION_InterfaceModelBaseTemplate.h>
#include <HYGRION_InterfaceType.h>

#include "ConditionsTestUtils.h"

using HYGRION::BoundaryCond;
using HYGRION::ClimateCond;
using HYGRION::Interface;
using HYGRION::InterfaceType;
using projecttest::messagesOf;
using projecttest::parse;

namespace {

/*! Reads an interface from the root element of 'xml'. */
Interface readInterface(const std::string & xml) {
	TiXmlDocument doc;
	// EXPECT is used because ASSERT returns without a value and does not compile in a function
	// that returns one. A text that fails to parse is reported here, at the helper, not at the
	// calling test.
	EXPECT_EQ(parse(doc, xml), "");
	Interface iface;
	// Reading also creates the interface model, so interfaceModel() is set in the returned object.
	iface.readXML(doc.RootElement());
	return iface;
}

/*! The list element with the written interface, printed by the suite's printer. */
std::string written(const Interface & iface) {
	// writeXML adds the interface below a parent, so the result starts with the list tags and must
	// be read back from the first child of the root.
	TiXmlElement list("Interfaces");
	iface.writeXML(&list);
	std::string out;
	KOR::printXML(&list, 0, out);
	return out;
}

/*! A boundary condition of that type and name. */
BoundaryCond boundary(BoundaryCond::condition_t type, const std::string & name) {
	BoundaryCond bc;
	bc.m_type = type;
	// The kind is the same for all conditions, as the assignment tests vary only type and name.
	bc.m_kind = BoundaryCond::BK_EXCHANGE;
	bc.m_name = name;
	return bc;
}

/*! Model data of a boundary-flux module. */
class TestModelData : public Interface::ModelData {
public:
	// Echoes its argument, so a test can tell that the object is still alive and reached through
	// the base class: 7 in gives 7 out.
	double currentModelOutput(unsigned int quantity) const override { return quantity; }
};

} // namespace


TEST(Interface, DefaultAnglesAreNotWritten) {
	// A new interface already holds default angles. They are left out of the XML, so an interface
	// with nothing else set becomes a single self-closing element.
	Interface iface;
	iface.m_name = "Wall";
	iface.m_type = Interface::IT_DETAILED;
	EXPECT_EQ(written(iface),
		"<Interfaces>\n"
		"	<Interface name=\"Wall\" type=\"Detailed\" />\n"
		"</Interfaces>");

	// 0 given in Rad is no default; a changed inclination is written
	iface.m_para[Interface::P_ORIENTATION] = KOR::Parameter("Orientation", 0, "Rad");
	// Leaving out depends on the unit as well as the number: 0 Rad is the same angle as 0 Deg but
	// is still written, so the unit the user chose survives.
	iface.m_para[Interface::P_INCLINATION] = KOR::Parameter("Inclination", 45, "Deg");
	EXPECT_EQ(written(iface),
		"<Interfaces>\n"
		"	<Interface name=\"Wall\" type=\"Detailed\">\n"
		"		<KOR:Parameter name=\"Orientation\" unit=\"Rad\">0</KOR:Parameter>\n"
		"		<KOR:Parameter name=\"Inclination\" unit=\"Deg\">45</KOR:Parameter>\n"
		"	</Interface>\n"
		"</Interfaces>");

	// A default-constructed interface has the type index 5, which has no keyword, so writing
	// throws instead of producing an element without a valid type.
	Interface undefined;
	EXPECT_EQ(messagesOf([&] { written(undefined); }),
			  (std::vector<std::string>{ "Cannot determine keyword for enumeration type 'Interface::type_t' and index '5'." }));
}


TEST(Interface, DetailedInterfaceReadAndWrittenBack) {
	// The child elements are mixed on purpose, with the two references separated by others.
	// Reading must not depend on their order, while writing uses a fixed one: parameters, flags,
	// references, then the type selections.
	const Interface iface = readInterface(
		"<Interface name=\"Outside\" type=\"Detailed\">\n"
		"	<ClimateTypeOutdoor>OutdoorUserData</ClimateTypeOutdoor>\n"
		"	<BCReference>Outside HC</BCReference>\n"
		"	<KOR:Flag name=\"UseVapDiff\">no</KOR:Flag>\n"
		"	<FMUInterfaceType>FMUThermal</FMUInterfaceType>\n"
		"	<KOR:Parameter name=\"Orientation\" unit=\"Deg\">180</KOR:Parameter>\n"
		"	<BCReference>Outside VD</BCReference>\n"
		"	<IndoorWTAType>IndoorWTAHighLoad</IndoorWTAType>\n"
		"	<KOR:Parameter name=\"Area\" unit=\"m2\">2.5</KOR:Parameter>\n"
		"	<IndoorASHRAE160VentilationType>ASHRAE160VentUserDefined</IndoorASHRAE160VentilationType>\n"
		"</Interface>");
	EXPECT_EQ(iface.m_otherSideType, Interface::OS_OTHER);	// derived from the type
	// Both names are collected in file order although other elements stand between them.
	EXPECT_EQ(iface.m_bcReferences, (std::vector<std::string>{ "Outside HC", "Outside VD" }));	// kept
	// Asserted because the next line dereferences the model. A detailed interface has one, but it
	// generates no conditions.
	ASSERT_NE(iface.interfaceModel(), nullptr);
	EXPECT_TRUE(iface.interfaceModel()->newBoundaryConditions().empty());

	// The text differs from the input beyond its order. The flag read as "no" is written as
	// "false", FMUThermal is not written, and OtherSideType appears although the input lacked it,
	// because reading had filled it in.
	EXPECT_EQ(written(iface),
		"<Interfaces>\n"
		"	<Interface name=\"Outside\" type=\"Detailed\">\n"
		"		<KOR:Parameter name=\"Orientation\" unit=\"Deg\">180</KOR:Parameter>\n"
		"		<KOR:Parameter name=\"Area\" unit=\"m2\">2.5</KOR:Parameter>\n"
		"		<KOR:Flag name=\"UseVapDiff\">false</KOR:Flag>\n"
		"		<BCReference>Outside HC</BCReference>\n"
		"		<BCReference>Outside VD</BCReference>\n"
		"		<IndoorWTAType>IndoorWTAHighLoad</IndoorWTAType>\n"
		"		<IndoorASHRAE160VentilationType>ASHRAE160VentUserDefined</IndoorASHRAE160VentilationType>\n"
		"		<ClimateTypeOutdoor>OutdoorUserData</ClimateTypeOutdoor>\n"
		"		<OtherSideType>SideOther</OtherSideType>\n"
		"	</Interface>\n"
		"</Interfaces>");

	// an explicit other-side type and the hygrothermal FMU type are kept
	const Interface water = readInterface(
		"<Interface name=\"Pool\" type=\"Detailed\">"
		"<OtherSideType>SideWater</OtherSideType><FMUInterfaceType>FMUHygrothermal</FMUInterfaceType>"
		"</Interface>");
	// The derived value is only a fallback; a type given in the file, here SideWater, takes
	// precedence.
	EXPECT_EQ(water.m_otherSideType, Interface::OS_WATER);
	EXPECT_EQ(water.m_fmuInterfaceType, Interface::FMU_HYGROTHERMAL);
}


TEST(Interface, ExternalInterfaceReadAndWrittenBack) {
	// as the interface dialog writes it, and with what a hand-edited file may hold besides
	const char * const xml =
		"<Interface name=\"Coupled wall\" type=\"External\">\n"
		"	<KOR:Parameter name=\"Orientation\" unit=\"Deg\">90</KOR:Parameter>\n"
		"	<KOR:Parameter name=\"Area\" unit=\"m2\">12</KOR:Parameter>\n"
		"	<BCReference>Outside heat</BCReference>\n"
		"	<FMUInterfaceType>FMUHygrothermal</FMUInterfaceType>\n"
		"	<OtherSideType>SideOther</OtherSideType>\n"
		"</Interface>";
	// The input already has the writer's order and spellings, so the expected output is the same
	// interface, one level deeper inside the list.
	const Interface iface = readInterface(xml);
	ASSERT_NE(iface.interfaceModel(), nullptr);
	EXPECT_TRUE(iface.interfaceModel()->newBoundaryConditions().empty());
	EXPECT_TRUE(iface.interfaceModel()->newClimateConditions().empty());
	EXPECT_EQ(iface.m_bcReferences, (std::vector<std::string>{ "Outside heat" }));
	EXPECT_EQ(written(iface),
		"<Interfaces>\n"
		"	<Interface name=\"Coupled wall\" type=\"External\">\n"
		"		<KOR:Parameter name=\"Orientation\" unit=\"Deg\">90</KOR:Parameter>\n"
		"		<KOR:Parameter name=\"Area\" unit=\"m2\">12</KOR:Parameter>\n"
		"		<BCReference>Outside heat</BCReference>\n"
		"		<FMUInterfaceType>FMUHygrothermal</FMUInterfaceType>\n"
		"		<OtherSideType>SideOther</OtherSideType>\n"
		"	</Interface>\n"
		"</Interfaces>");
	// read again, the written interface is the same
	TiXmlDocument doc;
	// The parsed text has the list as root, hence the step down to the child before reading.
	ASSERT_EQ(parse(doc, written(iface)), "");
	Interface again;
	again.readXML(doc.RootElement()->FirstChildElement("Interface"));
	EXPECT_EQ(written(again), written(iface));
}


TEST(Interface, EmptyReferencesAreNotWritten) {
	Interface iface;
	iface.m_name = "i";
	iface.m_type = Interface::IT_DETAILED;
	// The empty name stands in the middle to show that only this entry is dropped and its
	// neighbours keep their order. Reading a BCReference without text throws, so writing one would
	// make a file that cannot be opened.
	iface.m_bcReferences = { "a", "", "b" };
	const std::string text = written(iface);
	EXPECT_EQ(text,
		"<Interfaces>\n"
		"	<Interface name=\"i\" type=\"Detailed\">\n"
		"		<BCReference>a</BCReference>\n"
		"		<BCReference>b</BCReference>\n"
		"	</Interface>\n"
		"</Interfaces>");
	// so the written interface opens again
	TiXmlDocument doc;
	ASSERT_EQ(parse(doc, text), "");
	Interface back;
	EXPECT_NO_THROW(back.readXML(doc.RootElement()->FirstChildElement()));
	EXPECT_EQ(back.m_bcReferences, (std::vector<std::string>{ "a", "b" }));
}


TEST(Interface, ReadErrors) {
	struct Case {
		const char *				xml;
		std::vector<std::string>	messages;
	};
	const Case cases[] = {
		{ "<Interface type=\"Detailed\"/>", { "Expected 'name' attribute in element 'Interface'." } },
		{ "<Interface name=\"i\"/>", { "Expected 'type' attribute in element 'Interface'." } },
		{ "<Interface name=\"i\" type=\"Inside\"/>",
		  { "Cannot determine enumeration value for enumeration type 'Interface::type_t' and keyword 'Inside'." } },
		{ "<Interface name=\"i\" type=\"Detailed\"><Note>x</Note></Interface>",
		  { "Unknown XML tag with name 'Note' in 'Interface' element.",
			"Error reading element 'Note' in 'Interface' element." } },
		{ "<Interface name=\"i\" type=\"Detailed\"><ClimateTypeIndoor>Warm</ClimateTypeIndoor></Interface>",
		  { "Cannot determine enumeration value for enumeration type 'Interface::climateTypeIndoor_t' and keyword 'Warm'.",
			"Error reading element 'ClimateTypeIndoor' in 'Interface' element." } },
		{ "<Interface name=\"i\" type=\"Detailed\">\n\n<BCReference/></Interface>",
		  { "Error in XML file, line 3: Missing boundary condition name in element 'BCReference'.\n"
			"Error reading element 'BCReference in 'Interface' element." } },
		{ "<Interface name=\"i\" type=\"Detailed\"><KOR:Parameter name=\"Area\">1</KOR:Parameter></Interface>",
		  { "Error in XML file, line 1: Missing 'unit' attribute in KOR:Parameter element.\n"
			"Error reading element 'KOR:Parameter in 'Interface' element." } },
		// engineering interfaces without the selection of their type have no model
		{ "<Interface name=\"Room\" type=\"EngineeringIndoor\"><ClimateTypeOutdoor>OutdoorDIN4108</ClimateTypeOutdoor>"
		  "</Interface>", { "Cannot create model for interface 'Room'." } },
		{ "<Interface name=\"Out\" type=\"EngineeringOutdoor\"/>", { "Cannot create model for interface 'Out'." } },
		{ "<Interface name=\"Soil\" type=\"GroundContact\"><ClimateTypeIndoor>IndoorWTA</ClimateTypeIndoor>"
		  "</Interface>", { "Cannot create model for interface 'Soil'." } },
	};
	for (const Case & c : cases) {
		TiXmlDocument doc;
		ASSERT_EQ(parse(doc, c.xml), "");
		// A new interface for each case, since a read that throws may leave fields already set.
		Interface iface;
		EXPECT_EQ(messagesOf([&] { iface.readXML(doc.RootElement()); }), c.messages) << c.xml;
	}
}


TEST(Interface, ParameterChecks) {
	struct Case {
		Interface::type_t	type;
		double				orientation;
		double				inclination;
		double				area;	// < 0: not given
		std::string			message;
	};
	// Both angle ranges include their ends: 0 and 360 for the orientation, 0 and 180 for the
	// inclination. The area is demanded of the external interface but not of the detailed one, and
	// it must be strictly positive, so 0 m2 fails with a range message and a missing area with
	// "Area is required".
	const Case cases[] = {
		{ Interface::IT_DETAILED, 360, 180, -1, "" },
		{ Interface::IT_DETAILED, 0, 0, -1, "" },
		{ Interface::IT_DETAILED, 360.0001, 90, -1, "Parameter 'Orientation' out of range (must be <= 360 Deg)." },
		{ Interface::IT_DETAILED, -1, 90, -1, "Parameter 'Orientation' out of range (must be >= 0 Deg)." },
		{ Interface::IT_DETAILED, 90, 180.5, -1, "Parameter 'Inclination' out of range (must be <= 180 Deg)." },
		{ Interface::IT_EXTERNAL, 0, 90, -1, "Area is required" },
		{ Interface::IT_EXTERNAL, 0, 90, 0, "Parameter 'Area' out of range (must be > 0 m2)." },
		{ Interface::IT_EXTERNAL, 0, 90, 0.1, "" },
	};
	for (const Case & c : cases) {
		Interface iface;
		iface.m_name = "i";
		iface.m_type = c.type;
		iface.m_para[Interface::P_ORIENTATION] = KOR::Parameter("Orientation", c.orientation, "Deg");
		iface.m_para[Interface::P_INCLINATION] = KOR::Parameter("Inclination", c.inclination, "Deg");
		// A negative number means that the parameter stays unset. Zero has to be passed on, as it
		// is the case that tests the lower bound.
		if (c.area >= 0)
			iface.m_para[Interface::P_AREA] = KOR::Parameter("Area", c.area, "m2");
		// A failing check gives two entries, the broken rule first and then the name of the
		// interface.
		const std::vector<std::string> msgs = messagesOf([&] { iface.checkParameters(); });
		if (c.message.empty())
			EXPECT_EQ(msgs, (std::vector<std::string>{ "<no exception>" })) << c.orientation << " " << c.inclination;
		else
			EXPECT_EQ(msgs, (std::vector<std::string>{ c.message, "Error in Interface definition 'i'." }))
				<< c.orientation << " " << c.inclination;
	}

	Interface missing;
	missing.m_name = "i";
	// Only the inclination is cleared. The orientation keeps its default, so the message can only
	// be about the inclination.
	missing.m_para[Interface::P_INCLINATION].clear();
	EXPECT_EQ(messagesOf([&] { missing.checkParameters(); }),
			  (std::vector<std::string>{ "Inclination is required", "Error in Interface definition 'i'." }));
}


TEST(Interface, AssignBoundaryConditions) {
	// Positions in this list matter, because the assigned lists hold pointers to its elements. The
	// list must outlive those pointers and must not grow or move while they are used.
	const std::vector<BoundaryCond> bcList = {
		boundary(BoundaryCond::BC_HEAT_CONDUCTION, "HC"),
		boundary(BoundaryCond::BC_VAPOR_DIFFUSION, "VD"),
		boundary(BoundaryCond::BC_HEAT_CONDUCTION, "HC2"),
		boundary(BoundaryCond::BC_WIND_DRIVEN_RAIN, "HC"),	// same name as the first: never found
	};
	Interface iface;
	iface.m_name = "Wall";
	// Without references the call succeeds and leaves the list of each type empty.
	iface.assignBoundaryCond(bcList);
	for (const auto & list : iface.m_boundaryConds)
		EXPECT_TRUE(list.empty());

	// References are resolved in order, and each pointer is appended to the list of its type. HC2
	// comes before HC, so heat conduction gets elements 2 and 0; VD is named twice and is entered
	// twice, as duplicates are not merged.
	iface.m_bcReferences = { "VD", "HC2", "HC", "VD" };
	iface.assignBoundaryCond(bcList);
	EXPECT_EQ(iface.m_boundaryConds[BoundaryCond::BC_HEAT_CONDUCTION],
			  (std::vector<const BoundaryCond *>{ &bcList[2], &bcList[0] }));
	EXPECT_EQ(iface.m_boundaryConds[BoundaryCond::BC_VAPOR_DIFFUSION],
			  (std::vector<const BoundaryCond *>{ &bcList[1], &bcList[1] }));
	// The rain condition shares the name "HC" with the first element. The search stops at the
	// first match, so names should be unique for a condition to be reachable.
	EXPECT_TRUE(iface.m_boundaryConds[BoundaryCond::BC_WIND_DRIVEN_RAIN].empty());

	// "HC" resolves before "Rain" fails, which shows the state after an error.
	iface.m_bcReferences = { "HC", "Rain" };
	EXPECT_EQ(messagesOf([&] { iface.assignBoundaryCond(bcList); }),
			  (std::vector<std::string>{ "Boundary condition 'Rain' referenced from interface 'Wall' not defined.",
										 "Error assigning boundary conditions to interface." }));
	// One pointer, not three: the lists are emptied at the start of each call. What was resolved
	// before the throw remains, so after a failure the lists are incomplete, not restored to their
	// earlier content.
	EXPECT_EQ(iface.m_boundaryConds[BoundaryCond::BC_HEAT_CONDUCTION], (std::vector<const BoundaryCond *>{ &bcList[0] }));
	EXPECT_TRUE(iface.m_boundaryConds[BoundaryCond::BC_VAPOR_DIFFUSION].empty());

	// a condition without type has no list to go to
	const std::vector<BoundaryCond> untyped = { boundary(BoundaryCond::NUM_BC, "X") };
	// The name is found, so this passes the lookup and fails only when the type is used to choose
	// a list.
	iface.m_bcReferences = { "X" };
	EXPECT_EQ(messagesOf([&] { iface.assignBoundaryCond(untyped); }),
			  (std::vector<std::string>{ "Boundary condition 'X' referenced from interface 'Wall' has no valid type.",
										 "Error assigning boundary conditions to interface." }));
}


TEST(Interface, CopiesShareTheModelButNotTheModelData) {
	Interface iface = readInterface("<Interface name=\"i\" type=\"Detailed\"><BCReference>a</BCReference></Interface>");
	// The interface owns this object; reset hands the ownership over.
	iface.m_modelData.reset(new TestModelData);
	iface.m_sideIndexes = { 3, 4 };
	iface.m_area = 2;

	const Interface copy(iface);
	// The same pointer, not an equal model: after a copy both interfaces refer to one model
	// object.
	EXPECT_EQ(copy.interfaceModel(), iface.interfaceModel());
	// Model data belongs to one interface alone, so a copy starts without it.
	EXPECT_EQ(copy.m_modelData, nullptr);
	EXPECT_EQ(copy.m_sideIndexes, iface.m_sideIndexes);
	EXPECT_EQ(copy.m_area, 2);
	EXPECT_EQ(copy.m_bcReferences, iface.m_bcReferences);

	Interface assigned;
	assigned.m_modelData.reset(new TestModelData);
	// The target held data of its own before. Assignment must drop it too, or data made for the
	// old content would stay attached to the new one.
	assigned = iface;
	EXPECT_EQ(assigned.m_modelData, nullptr);
	EXPECT_EQ(assigned.interfaceModel(), iface.interfaceModel());

	// Moving, unlike copying, carries the model data along. It comes last because iface must not
	// be relied on afterwards.
	Interface moved(std::move(iface));
	ASSERT_NE(moved.m_modelData, nullptr);
	EXPECT_EQ(moved.m_modelData->currentModelOutput(7), 7);
}


TEST(Interface, ModelCreationAndSetup) {
	// a Detailed interface gets its own model with a climate model that needs nothing
	std::unique_ptr<HYGRION::InterfaceModelBase> detailed(HYGRION::interfaceModelCreator(
		InterfaceType(Interface::IT_DETAILED, Interface::CTI_WTA, Interface::NUM_CTO, Interface::NUM_CTG)));
	using DetailedModel = HYGRION::InterfaceModelBaseTemplate<Interface::IT_DETAILED, -1>;
	// The cast succeeds only for the template instance made for this type. The indoor climate type
	// passed to the creator does not change that choice.
	EXPECT_NE(dynamic_cast<DetailedModel *>(detailed.get()), nullptr);
	// Creating the model does not set it up: there is no climate model and the interface type is
	// still the default one until createConditions runs.
	EXPECT_EQ(detailed->climateModel(), nullptr);
	EXPECT_EQ(detailed->m_interfaceType, InterfaceType());

	Interface iface;
	iface.m_name = "Wall";
	iface.m_type = Interface::IT_DETAILED;
	iface.m_climateTypeIndoor = Interface::CTI_WTA;
	iface.m_bcReferences = { "x" };
	// The second argument may be null here. The call returns true and, as the next line shows,
	// leaves the references the user entered alone.
	EXPECT_TRUE(detailed->createConditions(iface, nullptr));
	EXPECT_EQ(iface.m_bcReferences, (std::vector<std::string>{ "x" }));
	// createConditions records the full type of the interface, including the indoor climate type.
	EXPECT_EQ(detailed->m_interfaceType, iface.interfaceType());
	const std::shared_ptr<HYGRION::ClimateModelDataBase> cm = detailed->climateModel();
	ASSERT_NE(std::dynamic_pointer_cast<HYGRION::ClimateModelDataNothing>(cm), nullptr);
	EXPECT_EQ(cm->m_interfaceName, "Wall");
	// Unlike the model itself, the climate model keeps just the main type; the CTI_WTA selected in
	// the interface is not passed on.
	EXPECT_EQ(cm->m_interfaceType,
			  InterfaceType(Interface::IT_DETAILED, Interface::NUM_CTI, Interface::NUM_CTO, Interface::NUM_CTG));
	EXPECT_TRUE(cm->possibleClimates().empty());
	EXPECT_TRUE(cm->isComplete());
	EXPECT_TRUE(cm->m_climateConditions.empty());
	std::vector<ClimateCond> ccList(2);
	// Completing succeeds without adding anything, so the two conditions in the list are still two
	// afterwards.
	EXPECT_TRUE(cm->completeClimateCond(ccList, nullptr, HYGRION::ClimateCondCompletionOptions()));
	EXPECT_EQ(ccList.size(), 2u);

	// an External interface gets a model of its own too, which generates nothing, keeps the
	// references and succeeds: the interface reads and writes as it is
	std::unique_ptr<HYGRION::InterfaceModelBase> external(HYGRION::interfaceModelCreator(
		InterfaceType(Interface::IT_EXTERNAL, Interface::NUM_CTI, Interface::NUM_CTO, Interface::NUM_CTG)));
	using ExternalModel = HYGRION::InterfaceModelBaseTemplate<Interface::IT_EXTERNAL, -1>;
	EXPECT_NE(dynamic_cast<ExternalModel *>(external.get()), nullptr);
	Interface fmu;
	fmu.m_name = "FMU";
	fmu.m_type = Interface::IT_EXTERNAL;
	fmu.m_bcReferences = { "kept" };
	// Same behaviour as for the detailed interface: success, with the existing references kept.
	EXPECT_TRUE(external->createConditions(fmu, nullptr));
	EXPECT_EQ(fmu.m_bcReferences, (std::vector<std::string>{ "kept" }));
	EXPECT_TRUE(external->newBoundaryConditions().empty());
	EXPECT_TRUE(external->newClimateConditions().empty());
	ASSERT_NE(std::dynamic_pointer_cast<HYGRION::ClimateModelDataNothing>(external->climateModel()), nullptr);
	EXPECT_EQ(external->climateModel()->m_interfaceType,
			  InterfaceType(Interface::IT_EXTERNAL, Interface::NUM_CTI, Interface::NUM_CTO, Interface::NUM_CTG));
	std::vector<ClimateCond> untouched(1);
	// The model's own completion call also reports success and leaves the length of the list as it
	// was.
	EXPECT_TRUE(external->completeClimateCond(untouched, nullptr, false, HYGRION::ClimateCondCompletionOptions()));
	EXPECT_EQ(untouched.size(), 1u);

	// every other type gets the fallback, which empties the references of a non-detailed
	// interface and fails
	const InterfaceType others[] = {
		InterfaceType(Interface::IT_ENGINEERING_INDOOR, Interface::NUM_CTI, Interface::CTO_USER_DATA, Interface::NUM_CTG),
		InterfaceType() };
	// Both an engineering type without an indoor selection and a type with nothing set lead to the
	// fallback model.
	for (const InterfaceType & t : others) {
		std::unique_ptr<HYGRION::InterfaceModelBase> model(HYGRION::interfaceModelCreator(t));
		EXPECT_NE(dynamic_cast<HYGRION::InterfaceModelBaseDefault *>(model.get()), nullptr);
	}
	std::unique_ptr<HYGRION::InterfaceModelBase> fallback(HYGRION::interfaceModelCreator(InterfaceType()));
	Interface room;
	room.m_name = "Room";
	room.m_type = Interface::IT_ENGINEERING_INDOOR;
	// A name from an earlier setup, which must not survive when the model cannot create the
	// conditions it stands for.
	room.m_bcReferences = { "stale" };
	// The call fails by returning false, not by throwing, and it changes the interface all the
	// same. A caller that still needs the references has to copy them first.
	EXPECT_FALSE(fallback->createConditions(room, nullptr));
	EXPECT_TRUE(room.m_bcReferences.empty());
	// Even after a failed setup there is a climate model, so the accessor does not return null.
	EXPECT_NE(std::dynamic_pointer_cast<HYGRION::ClimateModelDataNothing>(fallback->climateModel()), nullptr);
	EXPECT_EQ(fallback->climateModel()->m_interfaceType, InterfaceType());

	// records: none for Detailed and External interfaces
	EXPECT_EQ(iface.modelData(), nullptr);
	// Only the type is switched, to ask the same interface again as an external one.
	iface.m_type = Interface::IT_EXTERNAL;
	EXPECT_EQ(iface.modelData(), nullptr);
}


TEST(Interface, SetInterfaceModelAndConversion) {
	Interface iface;
	iface.m_name = "Wall";
	iface.m_type = Interface::IT_DETAILED;
	iface.m_bcReferences = { "a" };
	// Creates the model and runs its setup on the interface itself; the references kept below show
	// that for a detailed interface this changes nothing else of the input.
	iface.setInterfaceModel();
	ASSERT_NE(iface.interfaceModel(), nullptr);
	// The copy shares the first model and keeps it alive. That also makes the comparison below
	// reliable, as a new model cannot be placed at the address of the old one.
	const Interface copy(iface);
	iface.setInterfaceModel();	// a model of its own
	// A second call replaces the pointer in this interface only; the copy stays with the earlier
	// model.
	EXPECT_NE(iface.interfaceModel(), copy.interfaceModel());
	EXPECT_EQ(iface.m_bcReferences, (std::vector<std::string>{ "a" }));

	// an engineering interface whose model fails (no indoor climate type): a Detailed
	// interface without references
	Interface room;
	room.m_name = "Room";
	room.m_type = Interface::IT_ENGINEERING_INDOOR;
	room.m_climateTypeOutdoor = Interface::CTO_DIN4108;
	room.m_para[Interface::P_AREA] = KOR::Parameter("Area", 3, "m2");
	room.m_flag[Interface::F_USE_HEAT_COND].set("UseHeatCond", "true");
	// A reference from an earlier setup, used to show that conversion neither passes it on nor
	// removes it from the source.
	room.m_bcReferences = { "Room:IndoorHeatConduction" };
	room.m_modelData.reset(new TestModelData);

	// The target is filled with old content first, so the checks below can tell overwriting from
	// merely adding.
	Interface detailed;
	detailed.m_bcReferences = { "old" };
	detailed.m_surfaceId = 5;
	std::vector<BoundaryCond> bcList(1);
	std::vector<ClimateCond> ccList(2);
	// The failing model does not make the conversion throw. The result is a usable detailed
	// interface that simply lacks references.
	room.convertToDetailed(detailed, bcList, ccList);
	EXPECT_EQ(detailed.m_type, Interface::IT_DETAILED);
	EXPECT_EQ(detailed.m_name, "Room");
	// Name, parameters and flags are taken over from the source.
	EXPECT_DOUBLE_EQ(detailed.m_para[Interface::P_AREA].value, 3);
	EXPECT_TRUE(detailed.m_flag[Interface::F_USE_HEAT_COND].isEnabled());
	EXPECT_TRUE(detailed.m_bcReferences.empty());
	// The old surface id 5 is reset to 0 and not kept from the target.
	EXPECT_EQ(detailed.m_surfaceId, 0u);
	EXPECT_EQ(detailed.m_climateTypeIndoor, Interface::NUM_CTI);
	// The source has model data, but as with a copy it is not handed on.
	EXPECT_EQ(detailed.m_modelData, nullptr);
	ASSERT_NE(detailed.interfaceModel(), nullptr);
	// The model in the result still carries the type of the engineering interface, although m_type
	// of the result is already Detailed. Code that looks at the type must therefore ask the
	// interface and not its model.
	EXPECT_EQ(detailed.interfaceModel()->m_interfaceType, room.interfaceType());
	// The model produced no conditions, so nothing was appended and both lists keep the lengths
	// they started with.
	EXPECT_EQ(bcList.size(), 1u);
	EXPECT_EQ(ccList.size(), 2u);
	// the engineering interface itself is unchanged
	EXPECT_EQ(room.m_bcReferences, (std::vector<std::string>{ "Room:IndoorHeatConduction" }));
}


TEST(ClimateModelDataBase, ClimateFileNames) {
	// File names depend on the quantity alone here, so a model with a default type and any name
	// will do.
	const HYGRION::ClimateModelDataNothing model(InterfaceType(), "i");
	EXPECT_EQ(model.climateFilename(ClimateCond::CC_TEMPERATURE), "T.ccd");
	EXPECT_EQ(model.climateFilename(ClimateCond::CC_RELATIVE_HUMIDITY), "RH.ccd");
	EXPECT_EQ(model.climateFilename(ClimateCond::CC_LW_RADIATION_GROUND_EMISSION), "grnd.Emiss.ccd");
	EXPECT_EQ(model.climateFilename(ClimateCond::CC_VELOCITY), "Vel.ccd");
	// The end marker is not a quantity; it gets the fallback name instead of an error.
	EXPECT_EQ(model.climateFilename(ClimateCond::NUM_CC), "unknown.ccd");
	// every quantity has a name of its own
	std::set<std::string> names;
	// A set drops repeated names, so two quantities sharing a file name would leave it smaller
	// than expected. The count has to be adjusted when a quantity is added.
	for (int q = 0; q < ClimateCond::NUM_CC; ++q)
		names.insert(model.climateFilename(static_cast<ClimateCond::condition_t>(q)));
	EXPECT_EQ(names.size(), 31u);
	// Needed besides the count: a single quantity without a name would enter the fallback once, as
	// one more distinct name, and the size would not reveal it.
	EXPECT_EQ(names.count("unknown.ccd"), 0u);
}
