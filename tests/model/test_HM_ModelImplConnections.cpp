/*
 * Assembles projects in memory and checks what setupConnections makes of them: pointers linked by
 * name, error stacks for names that do not resolve, and refusals when the location climate holds
 * no valid data. ConnectionsProject owns the model and the helpers that fill its lists, and
 * LocationProject adds a climate data path and the location conditions. A test first fills the
 * lists, then sets check values where it needs them, and calls setupConnections last, because the
 * links are addresses of list elements. The table tests build a new project for each case, so
 * nothing carries over between cases.
 */
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <limits>
#include <list>
#include <string>
#include <vector>

#include <KOR_Path.h>

#include <HYGRION_Assignment.h>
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

// Serves two purposes: the expected m_where of errors raised by setupConnections itself, and the
// key under which its progress messages are looked up in the capture.
const char * const CONNECTIONS_ID = "[ModelImpl::setupConnections]";

/*! A project in code: an interface "Wall" naming the boundary conditions added, climate
	conditions, schedules, and a location climate whose check values the tests choose (all valid).
*/
struct ConnectionsProject {
	// The interface must be the first one in the list, since addBoundaryCondition and several
	// cases reach "Wall" by index 0.
	ConnectionsProject() {
		HYGRION::Interface wall;
		wall.m_name = "Wall";
		wall.m_type = HYGRION::Interface::IT_DETAILED;
		conditions().m_interfaceList.push_back(wall);
		// Zero means that no check has failed. A test then sets the value of just the quantity it
		// examines, so that a refusal can only come from that one.
		m_model.m_solarRadiationModel.m_climateDataLoader.m_checkBits.fill(0);
	}

	HYGRION::Conditions & conditions() { return m_model.m_project.m_conditions; }

	/*! A boundary condition named by the interface "Wall". */
	BoundaryCond & addBoundaryCondition(const std::string & name, BoundaryCond::condition_t type,
										BoundaryCond::kind_t kind)
	{
		// The condition is stored in the list and only its name goes to the interface; turning
		// that name into a pointer is the job of setupConnections. The returned reference is to
		// the list element. Callers finish with it before they add the next condition, because
		// growing the list may move its elements.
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
		// Without a name the condition keeps what the constructor gave it. With a name it becomes
		// a constant condition of the project, which the location climate checks leave alone.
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

	// Returned by reference so that tests can assign to it. The index is the loader's own
	// enumeration, not ClimateCond::condition_t, so a caller that starts from a climate condition
	// type has to choose the matching loader quantity itself.
	int & checkBit(MTEO::ClimateDataLoader::ClimateQuantity q) {
		return m_model.m_solarRadiationModel.m_climateDataLoader.m_checkBits[q];
	}

	ModelImpl	m_model;
};

// Deriving from the project lets a test body call the helpers directly. LinksByName works on this
// inherited project, while the table tests use local ones.
class ConnectionsTest : public ::testing::Test, public ConnectionsProject {};

} // namespace


TEST_F(ConnectionsTest, LinksByName) {
	addClimate(ClimateCond::CC_TEMPERATURE, "Outdoor");
	addClimate(ClimateCond::CC_TEMPERATURE, "Outdoor");		// the second of equal names is not linked
	BoundaryCond & heat = addBoundaryCondition("Heat", BoundaryCond::BC_HEAT_CONDUCTION, BoundaryCond::BK_EXCHANGE);
	// Set before "Vapour" is added, while the reference is certain to be valid.
	heat.m_ccReferences[ClimateCond::CC_TEMPERATURE] = "Outdoor";
	heat.m_scheduleName = "Day";
	addBoundaryCondition("Vapour", BoundaryCond::BC_VAPOR_DIFFUSION, BoundaryCond::BK_EXCHANGE);
	HYGRION::FieldCond heater;
	heater.m_name = "Heater";
	heater.m_type = HYGRION::FieldCond::FC_ENERGY_SOURCE;
	heater.m_scheduleName = "Day";
	conditions().m_fcList.push_back(heater);
	// "Night" comes first so that the expected match sits at index 1: a lookup that took the first
	// schedule would fail, and so would one that took the last "Day" at index 2.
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

	// Has to exist before the call, as it collects the messages that setupConnections writes,
	// which are compared at the end.
	test::IndentCapture capture;
	m_model.setupConnections();

	const HYGRION::Conditions & c = conditions();
	// Addresses are compared, not contents: the links must point at the elements in the project's
	// own lists. An equal copy would not pass.
	EXPECT_EQ(c.m_bcList[0].m_climateConds[ClimateCond::CC_TEMPERATURE], &c.m_ccList[0]);
	EXPECT_EQ(c.m_bcList[0].m_schedule, &c.m_scheduleList[1]);
	EXPECT_EQ(c.m_fcList[0].m_schedule, &c.m_scheduleList[1]);
	// no schedule reference, no link and no error
	EXPECT_EQ(c.m_bcList[1].m_schedule, nullptr);
	// The interface keeps its linked conditions in one list per condition type, so the heat and
	// the vapour condition are each the first entry of their own list.
	const HYGRION::Interface & wall = c.m_interfaceList[0];
	ASSERT_EQ(wall.m_boundaryConds[BoundaryCond::BC_HEAT_CONDUCTION].size(), 1u);
	EXPECT_EQ(wall.m_boundaryConds[BoundaryCond::BC_HEAT_CONDUCTION][0], &c.m_bcList[0]);
	EXPECT_EQ(wall.m_boundaryConds[BoundaryCond::BC_VAPOR_DIFFUSION][0], &c.m_bcList[1]);
	EXPECT_EQ(m_model.m_project.m_outputs.m_outputDefinitions[0].m_gridRef, &m_model.m_project.m_outputs.m_grids[0]);
	EXPECT_EQ(capture.texts(CONNECTIONS_ID), std::vector<std::string>({"\n", "Connecting Definitions\n"}));
}


// Each case leaves one name without a definition. The error stack must then begin with the message
// of the function that failed to resolve it and end with the general message of setupConnections.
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
			  // The two names differ only in the first letter, which shows that schedule names are
			  // compared with regard to case.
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
		// A local project hides nothing from the previous case: its "Wall" has no references yet
		// and its lists are empty apart from that interface.
		ConnectionsProject t;
		c.setup(t);
		test::IndentCapture capture;
		const std::list<KOR::Exception::MsgInfo> stack = test::stackOf([&]() { t.m_model.setupConnections(); });
		// Two entries are the minimum for the front and the back to be different messages. Levels
		// in between are allowed and not compared. A failed ASSERT leaves the whole test, so the
		// remaining cases would not run.
		ASSERT_GE(stack.size(), 2u);
		EXPECT_EQ(stack.front().m_what, c.cause);
		EXPECT_EQ(stack.front().m_where, c.causeId);
		EXPECT_EQ(stack.back().m_what, "Error linking definitions!");
		EXPECT_EQ(stack.back().m_where, CONNECTIONS_ID);
	}
}


// The refusal needs four things together: a kind that uses the quantity, a reference to the
// location climate's name, a single condition of that type on the interface, and a check value
// other than zero. The passing cases each take away one of them. No climate data path is set here,
// and the error is then a single message.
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
		// With two conditions of the type, these two checks let the project pass even if the data
		// are not valid.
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
		// The table holds only long-wave and rain conditions, so everything that is not long-wave
		// is checked for wind direction.
		const ClimateCond::condition_t quantity = c.type == BoundaryCond::BC_LONG_WAVE_RADIATION
			? ClimateCond::CC_LW_RADIATION_SKY_EMISSION : ClimateCond::CC_WIND_DIRECTION;
		// Both names a case may refer to are defined, the location name and "Sky". A case
		// therefore never fails for an unresolved climate reference, only for the check under
		// test.
		t.addClimate(quantity);
		t.addClimate(quantity, "Sky");
		// Gives BC0, or BC0 and BC1 when the case asks for two; both name the same quantity and
		// reference.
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
			// A depth of one tells this error from those in UnresolvedReferences, which carry the
			// additional "Error linking definitions!" entry.
			EXPECT_EQ(caught.depth, 1u);	// not wrapped
		}
	}
}


namespace {

/*! A project whose location climate provides all its quantities under their location names
	(climate data container "${Project Directory}/location.epw", all data valid), with a
	constant temperature of its own, "Outdoor".
*/
struct LocationProject : ConnectionsProject {
	LocationProject() {
		// A path that is not empty switches on the checks of the location quantities; the case "no
		// container" clears it and passes. The placeholder stays as written, since the expected
		// messages quote the path with it.
		m_model.m_project.m_init.m_climateDataFilePath = KOR::Path("${Project Directory}/location.epw");
		for (ClimateCond::condition_t q : { ClimateCond::CC_TEMPERATURE, ClimateCond::CC_RELATIVE_HUMIDITY,
											ClimateCond::CC_WIND_DIRECTION, ClimateCond::CC_WIND_VELOCITY,
											ClimateCond::CC_SW_RADIATION_DIRECT, ClimateCond::CC_SW_RADIATION_DIFFUSE,
											ClimateCond::CC_RAIN_FLUX_HORIZONTAL, ClimateCond::CC_LW_RADIATION_SKY_EMISSION,
											ClimateCond::CC_GAS_PRESSURE })
			addClimate(q);
		addClimate(ClimateCond::CC_TEMPERATURE, "Outdoor");
	}

	/*! A boundary condition of the interface "Wall" taking these quantities from the location climate. */
	BoundaryCond & addLocationBC(BoundaryCond::condition_t type, BoundaryCond::kind_t kind,
								 std::initializer_list<ClimateCond::condition_t> quantities)
	{
		// The current list length makes the names distinct within a project: BC0 for the first
		// condition, BC1 for the second. Equal names would both link to the first one.
		BoundaryCond & bc = addBoundaryCondition("BC" + std::to_string(conditions().m_bcList.size()), type, kind);
		for (ClimateCond::condition_t q : quantities)
			bc.m_ccReferences[q] = ClimateCond::locationClimateName(q);
		return bc;
	}

	/*! A field condition "Ventilation" of the type taking these quantities from the location
		climate, assigned to a range of the grid when 'assigned'.
	*/
	void addLocationFC(HYGRION::FieldCond::condition_t type, std::initializer_list<ClimateCond::condition_t> quantities,
					   bool assigned)
	{
		HYGRION::FieldCond fc;
		fc.m_name = "Ventilation";
		fc.m_type = type;
		for (ClimateCond::condition_t q : quantities)
			fc.m_ccReferences[q] = ClimateCond::locationClimateName(q);
		conditions().m_fcList.push_back(fc);
		// The assignment finds the field condition by its name. Without one the condition is not
		// checked, as the case "air change not assigned" shows.
		if (assigned) {
			HYGRION::Assignment a;
			a.m_type = HYGRION::Assignment::ST_FIELDCOND;
			a.m_referenceName = "Ventilation";
			m_model.m_project.m_assignments.m_assignmentList.push_back(a);
		}
	}
};

} // namespace


// Every quantity of the location climate that a condition reads is refused when the climate
// data hold no valid values of it (here: a missing value); the same quantity named by a
// condition that does not read it, or read from a condition of its own, passes.
TEST_F(ConnectionsTest, LocationQuantitiesThatConditionsRead) {
	typedef MTEO::ClimateDataLoader L;
	typedef BoundaryCond B;
	typedef ClimateCond C;
	// For example, "Air convection in interface 'Wall'" and "gas pressure" give "Air convection in
	// interface 'Wall' set but no valid climate data for gas pressure exist."
	const auto message = [](const std::string & subject, const std::string & quantity) {
		return subject + " set but no valid climate data for " + quantity + " exist.";
	};
	struct Case {
		const char *							what;
		std::function<void(LocationProject &)>	setup;
		// Only this quantity is marked as missing. A condition that names several, such as vapour
		// exchange with temperature and relative humidity, must be refused for this one.
		L::ClimateQuantity						missing;
		std::string								message;	// empty: no error
	};
	const std::vector<Case> cases = {
		// temperature
		{ "heat exchange", [](LocationProject & t) { t.addLocationBC(B::BC_HEAT_CONDUCTION, B::BK_EXCHANGE, {C::CC_TEMPERATURE}); },
		  L::Temperature, message("Heat conduction in interface 'Wall'", "temperature") },
		{ "imposed heat flux", [](LocationProject & t) { t.addLocationBC(B::BC_HEAT_CONDUCTION, B::BK_IMPOSEDFLUX, {C::CC_TEMPERATURE}); },
		  L::Temperature, "" },
		{ "temperature of its own", [](LocationProject & t) {
			  t.addLocationBC(B::BC_HEAT_CONDUCTION, B::BK_EXCHANGE, {}).m_ccReferences[C::CC_TEMPERATURE] = "Outdoor"; },
		  L::Temperature, "" },
		{ "air change", [](LocationProject & t) {
			  t.addLocationFC(HYGRION::FieldCond::FC_AIR_CHANGE, {C::CC_TEMPERATURE, C::CC_RELATIVE_HUMIDITY}, true); },
		  L::Temperature, message("Air change in field condition 'Ventilation'", "temperature") },
		{ "air change not assigned", [](LocationProject & t) {
			  t.addLocationFC(HYGRION::FieldCond::FC_AIR_CHANGE, {C::CC_TEMPERATURE}, false); },
		  L::Temperature, "" },
		{ "energy source", [](LocationProject & t) {
			  t.addLocationFC(HYGRION::FieldCond::FC_ENERGY_SOURCE, {C::CC_TEMPERATURE}, true); },
		  L::Temperature, "" },
		// relative humidity
		{ "vapour exchange", [](LocationProject & t) {
			  t.addLocationBC(B::BC_VAPOR_DIFFUSION, B::BK_EXCHANGE, {C::CC_TEMPERATURE, C::CC_RELATIVE_HUMIDITY}); },
		  L::RelativeHumidity, message("Vapour diffusion in interface 'Wall'", "relative humidity") },
		{ "vapour exchange by vapour pressure", [](LocationProject & t) {
			  // Kind and humidity reference are as in the case before; the flag alone makes the
			  // condition stop reading the relative humidity.
			  t.addLocationBC(B::BC_VAPOR_DIFFUSION, B::BK_EXCHANGE, {C::CC_RELATIVE_HUMIDITY})
				  .m_flag[B::F_USE_VAPOR_PRESSURE].set("UseVaporPressure", "true"); },
		  L::RelativeHumidity, "" },
		{ "convective moisture source", [](LocationProject & t) {
			  t.addLocationFC(HYGRION::FieldCond::FC_CONVECTIVE_SOURCE, {C::CC_RELATIVE_HUMIDITY}, true); },
		  L::RelativeHumidity, message("Convective moisture source in field condition 'Ventilation'", "relative humidity") },
		// gas pressure
		{ "air convection", [](LocationProject & t) {
			  t.addLocationBC(B::BC_AIR_CONVECTION, B::BK_EXCHANGE, {C::CC_GAS_PRESSURE}); },
		  L::GasPressure, message("Air convection in interface 'Wall'", "gas pressure") },
		{ "gas pressure not read", [](LocationProject & t) {
			  t.addLocationBC(B::BC_HEAT_CONDUCTION, B::BK_EXCHANGE, {C::CC_GAS_PRESSURE}); },
		  L::GasPressure, "" },
		// rain
		{ "standard rain model", [](LocationProject & t) {
			  t.addLocationBC(B::BC_WIND_DRIVEN_RAIN, B::BK_STANDARDRAINMODEL, {C::CC_RAIN_FLUX_HORIZONTAL}); },
		  L::RainFluxHorizontal, message("Driving rain in interface 'Wall'", "rain") },
		{ "ASHRAE 160 rain model", [](LocationProject & t) {
			  t.addLocationBC(B::BC_WIND_DRIVEN_RAIN, B::BK_ASHRAE160RAINMODEL, {C::CC_RAIN_FLUX_HORIZONTAL}); },
		  L::RainFluxHorizontal, message("Driving rain in interface 'Wall'", "rain") },
		{ "two rain conditions", [](LocationProject & t) {
			  // A second condition does not lift the check of the rain itself, in contrast to the
			  // wind direction check in LocationClimateChecks.
			  t.addLocationBC(B::BC_WIND_DRIVEN_RAIN, B::BK_STANDARDRAINMODEL, {C::CC_RAIN_FLUX_HORIZONTAL});
			  t.addLocationBC(B::BC_WIND_DRIVEN_RAIN, B::BK_STANDARDRAINMODEL, {C::CC_RAIN_FLUX_HORIZONTAL}); },
		  L::RainFluxHorizontal, message("Driving rain in interface 'Wall'", "rain") },
		{ "imposed rain", [](LocationProject & t) {
			  t.addLocationBC(B::BC_WIND_DRIVEN_RAIN, B::BK_IMPOSEDFLUX, {C::CC_RAIN_FLUX_HORIZONTAL}); },
		  L::RainFluxHorizontal, "" },
		// wind velocity
		{ "heat exchange by wind", [](LocationProject & t) {
			  t.addLocationBC(B::BC_HEAT_CONDUCTION, B::BK_EXCHANGEVELOCITY, {C::CC_TEMPERATURE, C::CC_WIND_VELOCITY}); },
		  L::WindVelocity, message("Heat conduction in interface 'Wall'", "wind velocity") },
		{ "rain driven by the wind", [](LocationProject & t) {
			  t.addLocationBC(B::BC_WIND_DRIVEN_RAIN, B::BK_STANDARDRAINMODEL, {C::CC_WIND_VELOCITY}); },
		  L::WindVelocity, message("Driving rain in interface 'Wall'", "wind velocity") },
		{ "heat exchange without wind", [](LocationProject & t) {
			  t.addLocationBC(B::BC_HEAT_CONDUCTION, B::BK_EXCHANGE, {C::CC_WIND_VELOCITY}); },
		  L::WindVelocity, "" },
		// short wave radiation: the standard model reads it whatever it names
		{ "standard radiation model, direct", [](LocationProject & t) {
			  // No quantity is named, yet the refusal is expected, because this model takes direct
			  // and diffuse radiation from the location climate by itself.
			  t.addLocationBC(B::BC_SHORT_WAVE_RADIATION, B::BK_STANDARDRADIATIONMODEL, {}); },
		  L::SWRadiationDirect, message("Short wave radiation in interface 'Wall'", "direct short wave radiation") },
		{ "standard radiation model, diffuse", [](LocationProject & t) {
			  t.addLocationBC(B::BC_SHORT_WAVE_RADIATION, B::BK_STANDARDRADIATIONMODEL, {}); },
		  L::SWRadiationDiffuse, message("Short wave radiation in interface 'Wall'", "diffuse short wave radiation") },
		{ "imposed radiation", [](LocationProject & t) {
			  t.addLocationBC(B::BC_SHORT_WAVE_RADIATION, B::BK_IMPOSEDFLUX, {C::CC_SW_RADIATION_DIRECT}); },
		  L::SWRadiationDirect, "" },
		// no climate data container: the location conditions are the project's own
		{ "no container", [](LocationProject & t) {
			  t.m_model.m_project.m_init.m_climateDataFilePath = KOR::Path();
			  t.addLocationBC(B::BC_WIND_DRIVEN_RAIN, B::BK_STANDARDRAINMODEL, {C::CC_RAIN_FLUX_HORIZONTAL}); },
		  L::RainFluxHorizontal, "" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.what);
		LocationProject t;
		c.setup(t);
		t.checkBit(c.missing) = L::CB_MISSING_VALUES;
		// The first of the pair is the index of the first missing value, which goes with the
		// missing bit and is needed for the second message.
		t.m_model.m_solarRadiationModel.m_climateDataLoader.m_checkIndices[c.missing].first = 0;
		test::IndentCapture capture;
		const std::list<KOR::Exception::MsgInfo> stack = test::stackOf([&]() { t.m_model.setupConnections(); });
		if (c.message.empty()) {
			EXPECT_EQ(stack.size(), 0u);
			continue;
		}
		ASSERT_EQ(stack.size(), 2u);
		EXPECT_EQ(stack.front().m_what, c.message);
		EXPECT_EQ(stack.front().m_where, CONNECTIONS_ID);
		// 58 is the length of the compared text up to the closing quote and must change with it.
		// The reason that follows is left to LocationClimateReasons.
		EXPECT_EQ(stack.back().m_what.compare(0, 58, "Climate data container '${Project Directory}/location.epw'"), 0)
			<< stack.back().m_what;
		EXPECT_EQ(stack.back().m_where, CONNECTIONS_ID);

		// with valid data the same project passes
		LocationProject valid;
		// Same setup without the missing mark: this proves that the check value caused the refusal
		// and not something else in the project.
		c.setup(valid);
		EXPECT_EQ(test::catchKOR([&]() { valid.m_model.setupConnections(); }).what, "<no exception>");
	}
}


// The second message names the climate data container and why its data are not valid: no
// usable data, the first missing value (by its hour of the year, or by its time point), or
// the first value out of the plausible range.
TEST_F(ConnectionsTest, LocationClimateReasons) {
	typedef MTEO::ClimateDataLoader L;
	const std::string container = "Climate data container '${Project Directory}/location.epw' ";
	struct Case {
		const char *	what;
		int				bits;
		// Indices count from 0, and -1 stands for no such value; the messages count from 1.
		int				firstMissing;
		int				firstOutOfRange;
		bool			timePoints;
		std::string		reason;
	};
	// Index 200 is hour 201: 200 = 8 * 24 + 8, so eight full days have passed and the hour starts
	// at 08:00 on 9 January. Index 8759 is the last hour of a year of 365 days. When several bits
	// are set, missing data as a whole are reported before a single missing value, and that before
	// one out of range.
	const Case cases[] = {
		{ "all missing", L::CB_NO_DATA | L::CB_MISSING_VALUES, 0, -1, false,
		  container + "holds no usable rain data: no values, every value missing or every value zero." },
		{ "hour 201 missing", L::CB_MISSING_VALUES, 200, -1, false,
		  container + "lacks the rain value of hour 201 of the year (09.01., 08:00 to 09:00), the first missing one." },
		{ "last hour missing and one out of range", L::CB_MISSING_VALUES | L::CB_OUT_OF_RANGE, 8759, 7, false,
		  container + "lacks the rain value of hour 8760 of the year (31.12., 23:00 to 24:00), the first missing one." },
		{ "out of range", L::CB_OUT_OF_RANGE, -1, 7, false,
		  container + "holds the rain value 150 l/m2h of hour 8 of the year (01.01., 07:00 to 08:00), outside the "
					  "plausible range of 0 to 100 l/m2h; the first such value." },
		{ "no number", L::CB_OUT_OF_RANGE, -1, 8, false,
		  container + "holds no number as the rain value of hour 9 of the year (01.01., 08:00 to 09:00); the first "
					  "such value." },
		{ "time point missing", L::CB_MISSING_VALUES, 2, -1, true,
		  container + "lacks the rain value of time point 3 (2020-06-21 06:00), the first missing one." },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.what);
		LocationProject t;
		t.addLocationBC(BoundaryCond::BC_WIND_DRIVEN_RAIN, BoundaryCond::BK_STANDARDRAINMODEL,
						{ClimateCond::CC_RAIN_FLUX_HORIZONTAL});
		L & location = t.m_model.m_solarRadiationModel.m_climateDataLoader;
		location.m_startYear = 2020;
		std::vector<double> & rain = location.m_data[L::RainFluxHorizontal];
		// Offset 171 is 21 June in a year without a leap day: 31 + 28 + 31 + 30 + 31 = 151 days to
		// the end of May, plus 20. The expected text has that date although the start year is
		// 2020. Index 2 lies at 2 + 2 * 2 = 6 hours, hence 06:00 and time point 3.
		if (c.timePoints) {
			// 21 June 2020 from 02:00, every two hours
			for (unsigned int k = 0; k < 4; ++k)
				location.m_timePoints.push_back((171 * 24 + 2 + 2 * k) * 3600.0);
			rain.assign(4, 1);
		}
		else
			rain.assign(8760, 1);
		if (c.firstMissing >= 0)
			rain[static_cast<std::size_t>(c.firstMissing)] = MTEO::DATA_NOT_VALID;
		// Index 8 is used by the "no number" case alone and selects NaN; other indices get 150,
		// above the upper limit of 100 in the message.
		if (c.firstOutOfRange >= 0)
			rain[static_cast<std::size_t>(c.firstOutOfRange)] = c.firstOutOfRange == 8
																? std::numeric_limits<double>::quiet_NaN() : 150;
		// Bits and indices are entered by hand and must agree with the values placed in the data
		// above, since the message is composed from all three.
		location.m_checkBits[L::RainFluxHorizontal] = c.bits;
		location.m_checkIndices[L::RainFluxHorizontal] = std::make_pair(c.firstMissing, c.firstOutOfRange);
		test::IndentCapture capture;
		EXPECT_EQ(test::stackTexts([&]() { t.m_model.setupConnections(); }),
				  (std::vector<std::string>{ "Driving rain in interface 'Wall' set but no valid climate data for rain "
											 "exist.", c.reason }));
	}
}
