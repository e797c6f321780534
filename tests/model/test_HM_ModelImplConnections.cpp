#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <string>
#include <vector>

#include <HYGRION_BoundaryCond.h>
#include <HYGRION_ClimateCond.h>
#include <HYGRION_FieldCond.h>
#include <HYGRION_Interface.h>
#include <HYGRION_OutputFile.h>
#include <HYGRION_OutputGrid.h>
#include <HYGRION_Schedule.h>

#include <MTEO_ClimateDataLoader.h>

#include <HM_ModelImpl.h>

#include "ModelTestHelpers.h"
#include "TestHelpers.h"

using HYGRION::BoundaryCond;
using HYGRION::ClimateCond;
using HYGRION_MODEL::ModelImpl;

namespace {

const char * const CONNECTIONS_ID = "[ModelImpl::setupConnections]";

/*! A project in code: an interface "Wall" naming the boundary conditions added, climate
	conditions, schedules, and a location climate whose check values the tests choose (all valid).
*/
struct ConnectionsProject {
	ConnectionsProject() {
		HYGRION::Interface wall;
		wall.m_name = "Wall";
		wall.m_type = HYGRION::Interface::IT_DETAILED;
		conditions().m_interfaceList.push_back(wall);
		m_model.m_solarRadiationModel.m_climateDataLoader.m_checkBits.fill(0);
	}

	HYGRION::Conditions & conditions() { return m_model.m_project.m_conditions; }

	/*! A boundary condition named by the interface "Wall". */
	BoundaryCond & addBoundaryCondition(const std::string & name, BoundaryCond::condition_t type,
										BoundaryCond::kind_t kind)
	{
		BoundaryCond bc;
		bc.m_name = name;
		bc.m_type = type;
		bc.m_kind = kind;
		conditions().m_bcList.push_back(bc);
		conditions().m_interfaceList[0].m_bcReferences.push_back(name);
		return conditions().m_bcList.back();
	}

	/*! A climate condition of the quantity (location climate name when 'name' is empty). */
	void addClimate(ClimateCond::condition_t type, const std::string & name = std::string()) {
		ClimateCond cc(type);
		if (!name.empty()) {
			cc.m_name = name;
			cc.m_kind = ClimateCond::CK_CONSTANT;
		}
		conditions().m_ccList.push_back(cc);
	}

	void addSchedule(const std::string & name) {
		HYGRION::Schedule s;
		s.m_name = name;
		conditions().m_scheduleList.push_back(s);
	}

	int & checkBit(MTEO::ClimateDataLoader::ClimateQuantity q) {
		return m_model.m_solarRadiationModel.m_climateDataLoader.m_checkBits[q];
	}

	ModelImpl	m_model;
};

class ConnectionsTest : public ::testing::Test, public ConnectionsProject {};

} // namespace


TEST_F(ConnectionsTest, LinksByName) {
	addClimate(ClimateCond::CC_TEMPERATURE, "Outdoor");
	addClimate(ClimateCond::CC_TEMPERATURE, "Outdoor");		// the second of equal names is not linked
	BoundaryCond & heat = addBoundaryCondition("Heat", BoundaryCond::BC_HEAT_CONDUCTION, BoundaryCond::BK_EXCHANGE);
	heat.m_ccReferences[ClimateCond::CC_TEMPERATURE] = "Outdoor";
	heat.m_scheduleName = "Day";
	addBoundaryCondition("Vapour", BoundaryCond::BC_VAPOR_DIFFUSION, BoundaryCond::BK_EXCHANGE);
	HYGRION::FieldCond heater;
	heater.m_name = "Heater";
	heater.m_type = HYGRION::FieldCond::FC_ENERGY_SOURCE;
	heater.m_scheduleName = "Day";
	conditions().m_fcList.push_back(heater);
	addSchedule("Night");
	addSchedule("Day");
	addSchedule("Day");
	HYGRION::OutputGrid grid;
	grid.m_name = "Hourly";
	m_model.m_project.m_outputs.m_grids.push_back(grid);
	HYGRION::OutputFile output;
	output.m_name = "T";
	output.m_gridName = "Hourly";
	m_model.m_project.m_outputs.m_outputDefinitions.push_back(output);

	test::IndentCapture capture;
	m_model.setupConnections();

	const HYGRION::Conditions & c = conditions();
	EXPECT_EQ(c.m_bcList[0].m_climateConds[ClimateCond::CC_TEMPERATURE], &c.m_ccList[0]);
	EXPECT_EQ(c.m_bcList[0].m_schedule, &c.m_scheduleList[1]);
	EXPECT_EQ(c.m_fcList[0].m_schedule, &c.m_scheduleList[1]);
	// no schedule reference, no link and no error
	EXPECT_EQ(c.m_bcList[1].m_schedule, nullptr);
	const HYGRION::Interface & wall = c.m_interfaceList[0];
	ASSERT_EQ(wall.m_boundaryConds[BoundaryCond::BC_HEAT_CONDUCTION].size(), 1u);
	EXPECT_EQ(wall.m_boundaryConds[BoundaryCond::BC_HEAT_CONDUCTION][0], &c.m_bcList[0]);
	EXPECT_EQ(wall.m_boundaryConds[BoundaryCond::BC_VAPOR_DIFFUSION][0], &c.m_bcList[1]);
	EXPECT_EQ(m_model.m_project.m_outputs.m_outputDefinitions[0].m_gridRef, &m_model.m_project.m_outputs.m_grids[0]);
	EXPECT_EQ(capture.texts(CONNECTIONS_ID), std::vector<std::string>({"\n", "Connecting Definitions\n"}));
}


TEST_F(ConnectionsTest, UnresolvedReferences) {
	struct Case {
		const char *						what;
		std::function<void(ConnectionsProject &)>	setup;
		std::string							cause;
		std::string							causeId;
	};
	const std::vector<Case> cases = {
		{ "schedule name in another case",
		  [](ConnectionsProject & t) {
			  t.addSchedule("Night");
			  t.addBoundaryCondition("Heat", BoundaryCond::BC_HEAT_CONDUCTION, BoundaryCond::BK_EXCHANGE).m_scheduleName
				  = "night";
		  },
		  "Invalid schedule reference 'night'. There is no schedule with this ID.", "[ModelImpl::assignSchedule]" },
		{ "schedule of a field condition",
		  [](ConnectionsProject & t) {
			  HYGRION::FieldCond fc;
			  fc.m_name = "Heater";
			  fc.m_scheduleName = "Weekend";
			  t.conditions().m_fcList.push_back(fc);
		  },
		  "Invalid schedule reference 'Weekend'. There is no schedule with this ID.", "[ModelImpl::assignSchedule]" },
		{ "boundary condition of an interface",
		  [](ConnectionsProject & t) { t.conditions().m_interfaceList[0].m_bcReferences.push_back("Missing"); },
		  "Boundary condition 'Missing' referenced from interface 'Wall' not defined.", "[Interface::assignBoundaryCond]" },
		{ "output grid",
		  [](ConnectionsProject & t) {
			  HYGRION::OutputFile output;
			  output.m_name = "T";
			  output.m_gridName = "Daily";
			  t.m_model.m_project.m_outputs.m_outputDefinitions.push_back(output);
		  },
		  "Output grid 'Daily' referenced from output file 'T' is not defined.", "[OutputFile::assignGrid]" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.what);
		ConnectionsProject t;
		c.setup(t);
		test::IndentCapture capture;
		const std::list<KOR::Exception::MsgInfo> stack = test::stackOf([&]() { t.m_model.setupConnections(); });
		ASSERT_GE(stack.size(), 2u);
		EXPECT_EQ(stack.front().m_what, c.cause);
		EXPECT_EQ(stack.front().m_where, c.causeId);
		EXPECT_EQ(stack.back().m_what, "Error linking definitions!");
		EXPECT_EQ(stack.back().m_where, CONNECTIONS_ID);
	}
}


TEST_F(ConnectionsTest, LocationClimateChecks) {
	const std::string skyEmission = ClimateCond::locationClimateName(ClimateCond::CC_LW_RADIATION_SKY_EMISSION);
	const std::string windDirection = ClimateCond::locationClimateName(ClimateCond::CC_WIND_DIRECTION);
	const std::string lwMessage = "Longwave radiation in interface 'Wall' set but no valid climate data for counter "
								  "radiation exist.";
	const std::string rainMessage = "Driving rain in interface 'Wall' set but no valid climate data for wind direction "
									"exist.";
	struct Case {
		const char *	what;
		BoundaryCond::condition_t	type;
		BoundaryCond::kind_t		kind;
		std::string		reference;		// of the quantity that is checked
		bool			twice;			// a second condition of the same type on the interface
		int				checkBit;		// check value of the quantity
		std::string		message;		// empty: no error
	};
	const std::vector<Case> cases = {
		{ "counter radiation without valid data", BoundaryCond::BC_LONG_WAVE_RADIATION,
		  BoundaryCond::BK_LONGWAVECOMPONENTS, skyEmission, false, MTEO::ClimateDataLoader::CB_NO_DATA, lwMessage },
		{ "counter radiation with missing values", BoundaryCond::BC_LONG_WAVE_RADIATION,
		  BoundaryCond::BK_LONGWAVECOMPONENTS, skyEmission, false, MTEO::ClimateDataLoader::CB_MISSING_VALUES, lwMessage },
		{ "counter radiation valid", BoundaryCond::BC_LONG_WAVE_RADIATION,
		  BoundaryCond::BK_LONGWAVECOMPONENTS, skyEmission, false, 0, "" },
		{ "counter radiation of its own", BoundaryCond::BC_LONG_WAVE_RADIATION,
		  BoundaryCond::BK_LONGWAVECOMPONENTS, "Sky", false, MTEO::ClimateDataLoader::CB_NO_DATA, "" },
		{ "two long-wave conditions", BoundaryCond::BC_LONG_WAVE_RADIATION,
		  BoundaryCond::BK_LONGWAVECOMPONENTS, skyEmission, true, MTEO::ClimateDataLoader::CB_NO_DATA, "" },
		{ "long-wave exchange", BoundaryCond::BC_LONG_WAVE_RADIATION,
		  BoundaryCond::BK_EXCHANGE, skyEmission, false, MTEO::ClimateDataLoader::CB_NO_DATA, "" },
		{ "driving rain without wind direction", BoundaryCond::BC_WIND_DRIVEN_RAIN,
		  BoundaryCond::BK_STANDARDRAINMODEL, windDirection, false, MTEO::ClimateDataLoader::CB_OUT_OF_RANGE, rainMessage },
		{ "driving rain valid", BoundaryCond::BC_WIND_DRIVEN_RAIN,
		  BoundaryCond::BK_STANDARDRAINMODEL, windDirection, false, 0, "" },
		{ "ASHRAE 160 rain", BoundaryCond::BC_WIND_DRIVEN_RAIN,
		  BoundaryCond::BK_ASHRAE160RAINMODEL, windDirection, false, MTEO::ClimateDataLoader::CB_NO_DATA, "" },
		{ "two rain conditions", BoundaryCond::BC_WIND_DRIVEN_RAIN,
		  BoundaryCond::BK_STANDARDRAINMODEL, windDirection, true, MTEO::ClimateDataLoader::CB_NO_DATA, "" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.what);
		ConnectionsProject t;
		const ClimateCond::condition_t quantity = c.type == BoundaryCond::BC_LONG_WAVE_RADIATION
			? ClimateCond::CC_LW_RADIATION_SKY_EMISSION : ClimateCond::CC_WIND_DIRECTION;
		t.addClimate(quantity);
		t.addClimate(quantity, "Sky");
		for (int i = 0; i < (c.twice ? 2 : 1); ++i)
			t.addBoundaryCondition("BC" + std::to_string(i), c.type, c.kind).m_ccReferences[quantity] = c.reference;
		t.checkBit(c.type == BoundaryCond::BC_LONG_WAVE_RADIATION ? MTEO::ClimateDataLoader::LWRadiationSkyEmission
																   : MTEO::ClimateDataLoader::WindDirection) = c.checkBit;
		test::IndentCapture capture;
		const test::Caught caught = test::catchKOR([&]() { t.m_model.setupConnections(); });
		if (c.message.empty()) {
			EXPECT_EQ(caught.what, "<no exception>");
		}
		else {
			EXPECT_EQ(caught.what, c.message);
			EXPECT_EQ(caught.where, CONNECTIONS_ID);
			EXPECT_EQ(caught.depth, 1u);	// not wrapped
		}
	}
}
