#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <tinyxml.h>

#include <HYGRION_ClimateModelDataBase.h>
#include <HYGRION_Conditions.h>
#include <HYGRION_Interface.h>
#include <HYGRION_InterfaceModelBase.h>
#include <HYGRION_InterfaceType.h>

#include "ConditionsTestUtils.h"
#include "ProjectTestUtils.h"

using HYGRION::BoundaryCond;
using HYGRION::ClimateCond;
using HYGRION::Conditions;
using HYGRION::Interface;
using projecttest::messagesOf;
using projtest::fixture;
using projtest::ReadDoc;
using projtest::WriteDoc;

namespace {

const std::string LOC = "[current location]::";
const double DAY = 86400;

Interface engineering(const std::string & name, Interface::type_t type) {
	Interface iface;
	iface.m_name = name;
	iface.m_type = type;
	return iface;
}

std::vector<std::string> names(const std::vector<BoundaryCond> & list) {
	std::vector<std::string> n;
	for (const BoundaryCond & bc : list)
		n.push_back(bc.m_name);
	return n;
}

std::vector<std::string> names(const std::vector<ClimateCond> & list) {
	std::vector<std::string> n;
	for (const ClimateCond & cc : list)
		n.push_back(cc.m_name);
	return n;
}

/*! The value of a climate condition at a time of the year, in its base unit. */
double valueAt(ClimateCond cc, double t) {
	cc.prepareCalculation();
	cc.calcCurrentValue(2001, t);
	return cc.m_currentValue;
}

/*! Reads the "Conditions" section of a project text. */
void readConditions(const std::string & text, Conditions & c) {
	ReadDoc doc(text);
	ASSERT_TRUE(doc.ok()) << doc.m_doc.ErrorDesc();
	c.readXML(doc.find("Conditions"));
}

} // namespace


TEST(InterfaceConversion, OutdoorUserDataToDetailed) {
	Interface facade = engineering("Facade", Interface::IT_ENGINEERING_OUTDOOR);
	facade.m_climateTypeOutdoor = Interface::CTO_USER_DATA;
	facade.m_para[Interface::P_ORIENTATION] = KOR::Parameter("Orientation", 180, "Deg");
	facade.m_para[Interface::P_OUTDOOR_HEAT_TRANSFER_COEFFICIENT] = KOR::Parameter("OutdoorHeatTransferCoefficient", 17, "W/m2K");
	facade.m_flag[Interface::F_USE_STANDARD_RAIN].set("UseStandardRain", "true");
	facade.m_flag[Interface::F_USE_HEAT_COND].set("UseHeatCond", "true");
	facade.m_flag[Interface::F_USE_VAP_DIFF].set("UseVapDiff", "false");
	facade.m_bcReferences = { "stale" };
	facade.m_surfaceId = 4;

	Interface detailed;
	std::vector<BoundaryCond> bcList(1);
	bcList[0].m_name = "existing";
	std::vector<ClimateCond> ccList;
	facade.convertToDetailed(detailed, bcList, ccList);

	EXPECT_EQ(detailed.m_type, Interface::IT_DETAILED);
	EXPECT_EQ(detailed.m_name, "Facade");
	for (int p = 0; p < Interface::NUM_P; ++p)
		EXPECT_EQ(detailed.m_para[p], facade.m_para[p]) << p;
	for (int f = 0; f < Interface::NUM_F; ++f)
		EXPECT_EQ(detailed.m_flag[f], facade.m_flag[f]) << f;
	EXPECT_EQ(detailed.m_climateTypeOutdoor, Interface::CTO_USER_DATA);
	EXPECT_EQ(detailed.m_otherSideType, Interface::OS_OUTDOOR);
	EXPECT_EQ(detailed.m_surfaceId, 0u);
	EXPECT_EQ(detailed.m_bcReferences,
			  (std::vector<std::string>{ "Facade:OutdoorHeatConduction", "Facade:OutdoorWindDrivenRain" }));
	// appended behind what the lists held; no climate condition: everything from the location
	EXPECT_EQ(names(bcList), (std::vector<std::string>{ "existing", "Facade:OutdoorHeatConduction",
														"Facade:OutdoorWindDrivenRain" }));
	EXPECT_TRUE(ccList.empty());
	EXPECT_DOUBLE_EQ(bcList[1].m_para[BoundaryCond::P_EXCHANGE_COEFFICIENT].value, 17);
	EXPECT_EQ(bcList[1].m_ccReferences[ClimateCond::CC_TEMPERATURE], LOC + "Temperature");

	// the engineering interface is unchanged; the detailed one has a model of its own that
	// still knows the engineering type
	EXPECT_EQ(facade.m_bcReferences, (std::vector<std::string>{ "stale" }));
	EXPECT_EQ(facade.interfaceModel(), nullptr);
	ASSERT_NE(detailed.interfaceModel(), nullptr);
	EXPECT_EQ(detailed.interfaceModel()->m_interfaceType, facade.interfaceType());

	// the detailed interface resolves its references against the appended conditions
	EXPECT_NO_THROW(detailed.assignBoundaryCond(bcList));
	EXPECT_EQ(detailed.m_boundaryConds[BoundaryCond::BC_WIND_DRIVEN_RAIN].size(), 1u);
	EXPECT_NO_THROW(detailed.checkParameters());
}


TEST(InterfaceConversion, IndoorAndGroundClimatesAreAppended) {
	// DIN 4108 indoor: 20 C and 50 % whatever the outdoor temperature, so at every time
	Interface room = engineering("Room", Interface::IT_ENGINEERING_INDOOR);
	room.m_climateTypeIndoor = Interface::CTI_DIN4108_2001_DOWNWARDS;
	Interface detailed;
	std::vector<BoundaryCond> bcList;
	std::vector<ClimateCond> ccList(1);
	ccList[0].m_name = "Outdoor air";
	room.convertToDetailed(detailed, bcList, ccList);
	EXPECT_EQ(names(ccList), (std::vector<std::string>{ "Outdoor air", "Room:IndoorTemperatureDIN4108_2001",
														"Room:IndoorRelativeHumidityDIN4108_2001" }));
	EXPECT_EQ(names(bcList), (std::vector<std::string>{ "Room:IndoorHeatConduction", "Room:IndoorVaporDiffusion" }));
	EXPECT_EQ(detailed.m_climateTypeIndoor, Interface::CTI_DIN4108_2001_DOWNWARDS);
	EXPECT_EQ(detailed.m_otherSideType, Interface::OS_INDOOR);
	for (double t : { 10 * DAY, 200 * DAY }) {
		EXPECT_NEAR(valueAt(ccList[1], t), 293.15, 1e-9);
		EXPECT_NEAR(valueAt(ccList[2], t), 0.5, 1e-12);
	}
	// the boundary conditions resolve their climate references against the appended list
	for (BoundaryCond & bc : bcList) {
		bc.assignClimateCond(ccList);
		EXPECT_EQ(bc.m_climateConds[ClimateCond::CC_TEMPERATURE], &ccList[1]);
	}
	EXPECT_EQ(bcList[1].m_climateConds[ClimateCond::CC_RELATIVE_HUMIDITY], &ccList[2]);
	// 8 W/m2K: 3 convective + 5 radiant
	EXPECT_DOUBLE_EQ(bcList[0].m_para[BoundaryCond::P_EXCHANGE_COEFFICIENT].value, 8);
	// a complete climate: nothing left to complete
	EXPECT_TRUE(detailed.interfaceModel()->completeClimateCond(ccList, nullptr, true,
																HYGRION::ClimateCondCompletionOptions()));

	// critical ground: the sine of the ground temperature, 1 C on day 32 and 17 C on day 214.5
	Interface floor = engineering("Floor", Interface::IT_GROUND_CONTACT);
	floor.m_climateTypeGround = Interface::CTG_DIN4108_3_CRITICAL;
	floor.m_flag[Interface::F_USE_GROUND_LIQUID_TRANSPORT].set("UseGroundLiquidTransport", "yes");
	Interface detailedFloor;
	std::vector<BoundaryCond> floorBCs;
	std::vector<ClimateCond> floorCCs;
	floor.convertToDetailed(detailedFloor, floorBCs, floorCCs);
	EXPECT_EQ(names(floorCCs), (std::vector<std::string>{ "Floor_GroundTemperatureDIN4108_3_Critical",
														  "Floor_GroundRelativeHumidityDIN4108_3_Critical",
														  "Floor_GroundPressureHeadDIN4108_3_Critical" }));
	EXPECT_EQ(names(floorBCs), (std::vector<std::string>{ "Floor:GroundHeatConduction", "Floor:GroundVaporDiffusion",
														  "Floor:GroundWaterContact" }));
	EXPECT_EQ(detailedFloor.m_bcReferences, names(floorBCs));
	EXPECT_NEAR(valueAt(floorCCs[0], 32 * DAY), 274.15, 1e-9);
	EXPECT_NEAR(valueAt(floorCCs[0], 214.5 * DAY), 290.15, 1e-9);
	EXPECT_NEAR(valueAt(floorCCs[1], 0), 0.9997, 1e-12);
	// -41042.77 Pa / (1000 kg/m3 * 9.807 m/s2)
	EXPECT_NEAR(valueAt(floorCCs[2], 0), -4.1850488196, 1e-9);

	// an adaptive indoor climate: its generated conditions are found by name for completion
	Interface office = engineering("Office", Interface::IT_ENGINEERING_INDOOR);
	office.m_climateTypeIndoor = Interface::CTI_WTA;
	office.m_indoorWTAType = Interface::WTA_NORMAL_LOAD;
	Interface detailedOffice;
	std::vector<BoundaryCond> officeBCs;
	std::vector<ClimateCond> officeCCs;
	office.convertToDetailed(detailedOffice, officeBCs, officeCCs);
	EXPECT_EQ(detailedOffice.m_indoorWTAType, Interface::WTA_NORMAL_LOAD);
	ASSERT_EQ(officeCCs.size(), 2u);
	EXPECT_EQ(officeCCs[0].m_kind, ClimateCond::CK_MTEO);
	const std::shared_ptr<HYGRION::ClimateModelDataBase> cm = detailedOffice.interfaceModel()->climateModel();
	ASSERT_NE(cm, nullptr);
	EXPECT_FALSE(cm->isComplete());
	EXPECT_TRUE(cm->hasAllClimateData(officeCCs, true));
}


TEST(InterfaceConversion, MissingRecordPassesThrough) {
	// a record that the interface cannot give (a parameter in a unit that does not fit)
	Interface room = engineering("Room", Interface::IT_ENGINEERING_INDOOR);
	room.m_climateTypeIndoor = Interface::CTI_USER_DATA;
	room.m_para[Interface::P_CUSTOM_INDOOR_TEMPERATURE] = KOR::Parameter("CustomIndoorTemperature", 20, "m");
	Interface detailed;
	std::vector<BoundaryCond> bcList;
	std::vector<ClimateCond> ccList;
	EXPECT_EQ(messagesOf([&] { room.convertToDetailed(detailed, bcList, ccList); }).back(),
			  "Error converting unit in parameter 'CustomIndoorTemperature'.");
	EXPECT_TRUE(bcList.empty());
	EXPECT_TRUE(ccList.empty());
}


TEST(InterfaceConversion, EngineeringInterfacesReadAndWrittenBack) {
	const std::string text = fixture("engineering_interfaces.xml");
	ASSERT_FALSE(text.empty());
	Conditions c;
	readConditions(text, c);
	ASSERT_EQ(c.m_interfaceList.size(), 8u);
	EXPECT_NO_THROW(c.checkParameters());

	WriteDoc doc;
	c.writeXML(doc.m_root, false);
	const std::string written = doc.text();
	EXPECT_EQ(written, fixture("engineering_interfaces_written.xml"));

	// what was written reads back into the same file
	Conditions again;
	readConditions(written, again);
	WriteDoc doc2;
	again.writeXML(doc2.m_root, false);
	EXPECT_EQ(doc2.text(), written);

	// the solver's set-up: every engineering interface becomes a detailed one, the generated
	// conditions join the lists, and every reference resolves
	std::vector<BoundaryCond> bcList = again.m_bcList;
	std::vector<ClimateCond> ccList = again.m_ccList;
	for (Interface & iface : again.m_interfaceList) {
		if (iface.m_type == Interface::IT_DETAILED || iface.m_type == Interface::IT_EXTERNAL)
			continue;
		Interface detailed;
		std::vector<BoundaryCond> newBCs;
		std::vector<ClimateCond> newCCs;
		iface.convertToDetailed(detailed, newBCs, newCCs);
		EXPECT_EQ(detailed.m_bcReferences, iface.m_bcReferences) << iface.m_name;
		bcList.insert(bcList.end(), newBCs.begin(), newBCs.end());
		ccList.insert(ccList.end(), newCCs.begin(), newCCs.end());
		iface = detailed;
	}
	EXPECT_EQ(bcList.size(), 20u);
	EXPECT_EQ(ccList.size(), 14u);
	// the location climate provides its quantities under their location names
	for (int q = 0; q < ClimateCond::NUM_CC; ++q) {
		const ClimateCond location(static_cast<ClimateCond::condition_t>(q));
		if (!location.m_name.empty())
			ccList.push_back(location);
	}
	for (Interface & iface : again.m_interfaceList)
		EXPECT_NO_THROW(iface.assignBoundaryCond(bcList)) << iface.m_name;
	for (BoundaryCond & bc : bcList)
		EXPECT_NO_THROW(bc.assignClimateCond(ccList)) << bc.m_name;
}
