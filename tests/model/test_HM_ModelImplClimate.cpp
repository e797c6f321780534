#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <list>
#include <string>
#include <vector>

#include <KOR_Constants.h>
#include <KOR_Unit.h>

#include <HYGRION_ClimateCond.h>
#include <HYGRION_Interface.h>

#include <MTEO_ClimateDataLoader.h>

#include <HM_ModelImpl.h>

#include "ModelTestHelpers.h"
#include "TestHelpers.h"

using HYGRION::ClimateCond;
using HYGRION::Interface;
using HYGRION_MODEL::ModelImpl;

namespace {

const char * const CLIMATE_ID = "[ModelImpl::setupClimateData]";

const double DAY = 86400;
const double YEAR = 365 * DAY;

/*! The hand-written WAC fixture: six values two hours apart on 21 June 2020 at 13.7 E,
	51.1 N, 120 m, time zone 1.
*/
const std::string WAC = std::string(HYGRION_TEST_DATA_DIR) + "/climate/timeseries.wac";

/*! A model whose project is put together in code; its var directory is the given directory,
	which is also the project directory.
*/
struct ClimateProject {
	explicit ClimateProject(const std::string & dir) : m_projectDir(dir) {
		m_model.m_dirs.m_varDir = KOR::Path(dir);
		m_model.m_project.m_placeholders[KOR::PLACEHOLDER_PROJECT_DIR] = KOR::Path(dir);
	}

	HYGRION::Conditions & conditions() { return m_model.m_project.m_conditions; }
	HYGRION::Init & init() { return m_model.m_project.m_init; }

	/*! A detailed interface with its (empty) standard climate model and the given angles in degrees. */
	Interface & addDetailed(const std::string & name, double orientation = 0, double inclination = 90) {
		Interface iface;
		iface.m_name = name;
		iface.m_type = Interface::IT_DETAILED;
		iface.m_para[Interface::P_ORIENTATION] = KOR::Parameter("Orientation", orientation, "Deg");
		iface.m_para[Interface::P_INCLINATION] = KOR::Parameter("Inclination", inclination, "Deg");
		iface.setInterfaceModel();
		conditions().m_interfaceList.push_back(iface);
		return conditions().m_interfaceList.back();
	}

	/*! The WTA 2014 indoor climate of normal load, turned into a detailed interface with its
		Temperature and RelativeHumidity conditions (fed by the location climate).
	*/
	void addWTAIndoor() {
		Interface indoor;
		indoor.m_name = "Inside";
		indoor.m_type = Interface::IT_ENGINEERING_INDOOR;
		indoor.m_climateTypeIndoor = Interface::CTI_WTA;
		indoor.m_indoorWTAType = Interface::WTA_NORMAL_LOAD;
		indoor.setInterfaceModel();
		Interface detailed;
		indoor.convertToDetailed(detailed, conditions().m_bcList, conditions().m_ccList);
		conditions().m_interfaceList.push_back(std::move(detailed));
	}

	/*! A tabulated climate condition of the quantity reading the file (path as written). */
	ClimateCond & addTabulated(const std::string & name, ClimateCond::condition_t type, const std::string & file,
							   bool cyclic = false)
	{
		ClimateCond cc;
		cc.m_name = name;
		cc.m_type = type;
		cc.m_kind = ClimateCond::CK_TABULATED_DATA;
		cc.m_filename = KOR::Path(file);
		cc.m_flag[ClimateCond::F_CYCLIC].setOrClear("Cyclic", cyclic);
		conditions().m_ccList.push_back(cc);
		return conditions().m_ccList.back();
	}

	/*! The first climate condition of that name; a test failure and null when there is none. */
	const ClimateCond * find(const std::string & name) {
		for (const ClimateCond & cc : conditions().m_ccList)
			if (cc.m_name == name)
				return &cc;
		ADD_FAILURE() << "no climate condition '" << name << "'";
		return nullptr;
	}

	/*! An engineering interface with the standard climate selected, turned into a detailed
		interface with its climate conditions.
	*/
	void addStandardClimate(const std::string & name, Interface::type_t type, Interface::climateTypeIndoor_t indoor,
							Interface::climateTypeGround_t ground)
	{
		Interface engineering;
		engineering.m_name = name;
		engineering.m_type = type;
		engineering.m_climateTypeIndoor = indoor;
		engineering.m_climateTypeGround = ground;
		engineering.setInterfaceModel();
		Interface detailed;
		engineering.convertToDetailed(detailed, conditions().m_bcList, conditions().m_ccList);
		conditions().m_interfaceList.push_back(std::move(detailed));
	}

	/*! A binary climate file of one regular year at 13.7 E, 51.1 N: 5 C for the first 4380 hours,
		25 C for the rest; all other series constant. 'change' may alter the record first.
	*/
	KOR::Path writeAnnualContainer(const std::function<void(MTEO::ClimateDataLoader &)> & change = nullptr) {
		MTEO::ClimateDataLoader r;
		r.m_longitude = 13.7;
		r.m_latitude = 51.1;
		r.m_elevation = 120;
		r.m_timeZone = 1;
		r.m_city = "Test";
		const double values[MTEO::ClimateDataLoader::NUM_ClimateQuantity] = { 0, 50, 0, 0, 180, 2, 300, 101325, 0 };
		for (unsigned int q = 0; q < MTEO::ClimateDataLoader::NUM_ClimateQuantity; ++q)
			r.m_data[q].assign(8760, values[q]);
		for (unsigned int h = 0; h < 8760; ++h)
			r.m_data[MTEO::ClimateDataLoader::Temperature][h] = h < 4380 ? 5 : 25;
		if (change)
			change(r);
		const KOR::Path path = KOR::Path(m_projectDir) / "year.c6b";
		r.writeClimateDataKOR(path);
		return path;
	}

	std::string	m_projectDir;
	ModelImpl	m_model;
};


/*! The project in the test's own directory. */
class ClimateTest : public test::TempDirTest, public ClimateProject {
protected:
	ClimateTest() : ClimateProject(m_dir) {}
};

} // namespace


// *** Without climate data container ***

TEST_F(ClimateTest, WithoutContainerSurfacesAndModels) {
	addDetailed("Wall", 90, 90);
	addDetailed("Second wall", 90, 90);
	addDetailed("Roof", 180, 30);
	Interface & external = addDetailed("Coupled");
	external.m_type = Interface::IT_EXTERNAL;
	external.setInterfaceModel();
	conditions().m_ccList.push_back(ClimateCond(ClimateCond::CC_TEMPERATURE));
	conditions().m_ccList.back().m_name = "Outdoor";
	conditions().m_ccList.back().m_kind = ClimateCond::CK_CONSTANT;
	conditions().m_ccList.back().m_para[ClimateCond::P_CONSTANT_VALUE].set("ConstantValue", 283.15);

	const double latitudeBefore = m_model.m_solarRadiationModel.m_sunPositionModel.m_latitude;
	test::IndentCapture capture;
	m_model.setupClimateData();

	// no location conditions, the sun position keeps its location; the constant is prepared
	ASSERT_EQ(conditions().m_ccList.size(), 1u);
	EXPECT_EQ(conditions().m_ccList[0].m_currentValue, 283.15);
	EXPECT_EQ(m_model.m_solarRadiationModel.m_sunPositionModel.m_latitude, latitudeBefore);
	// the horizontal plane, one surface shared by both walls, one for the roof, none for External
	EXPECT_EQ(m_model.m_solarRadiationModel.m_surfaces.size(), 3u);
	EXPECT_EQ(conditions().m_interfaceList[0].m_surfaceId, 1u);
	EXPECT_EQ(conditions().m_interfaceList[1].m_surfaceId, 1u);
	EXPECT_EQ(conditions().m_interfaceList[2].m_surfaceId, 2u);
	EXPECT_EQ(capture.texts(CLIMATE_ID), std::vector<std::string>({
		"\n", "Reading climate data files and initializing calculation\n",
		"Initializing surfaces (radiation calculation) in MTEO\n",
		"Surface #0 registered for horizontal plane\n",
		"Surface #1 registered: orientation/inclination =  90.00/ 90.00 Deg\n",
		"Surface #1 registered: orientation/inclination =  90.00/ 90.00 Deg\n",
		"Surface #2 registered: orientation/inclination = 180.00/ 30.00 Deg\n",
		"Reading CCD files\n"}));
	// one indented block, with the surfaces and the files one level deeper
	EXPECT_EQ(capture.find("Initializing surfaces (radiation calculation) in MTEO\n").indentation,
			  capture.find("Reading climate data files and initializing calculation\n").indentation + 1);
	EXPECT_EQ(capture.find("Surface #0 registered for horizontal plane\n").indentation,
			  capture.find("Reading CCD files\n").indentation + 1);
	EXPECT_EQ(capture.find("Surface #0 registered for horizontal plane\n").level, 2);
}


TEST_F(ClimateTest, WithoutContainerErrors) {
	struct Case {
		const char *	what;
		std::function<void(ClimateProject &)>	setup;
		std::string		message;
	};
	const std::vector<Case> cases = {
		{ "short-wave radiation model",
		  [](ClimateProject & t) {
			  HYGRION::BoundaryCond bc;
			  bc.m_type = HYGRION::BoundaryCond::BC_SHORT_WAVE_RADIATION;
			  bc.m_kind = HYGRION::BoundaryCond::BK_STANDARDRADIATIONMODEL;
			  t.conditions().m_bcList.push_back(bc);
		  },
		  "Boundary conditions of type 'Short wave radiation' require weather data (a climate data container)." },
		{ "ground interface before the boundary condition",
		  [](ClimateProject & t) {
			  HYGRION::BoundaryCond bc;
			  bc.m_type = HYGRION::BoundaryCond::BC_SHORT_WAVE_RADIATION;
			  bc.m_kind = HYGRION::BoundaryCond::BK_STANDARDRADIATIONMODEL;
			  t.conditions().m_bcList.push_back(bc);
			  t.addDetailed("Wall");
			  t.addDetailed("Floor").m_climateTypeGround = Interface::CTG_DIN4108_3_L1M;
		  },
		  "Ground interface 'Floor' of type 'GroundDIN4108_3_L1M' requires location temperature climate data "
		  "(a climate data container)." },
		{ "interface without angles",
		  [](ClimateProject & t) { t.addDetailed("Wall").m_para[Interface::P_INCLINATION].clear(); },
		  "Interface definition 'Wall' requires orientation and inclination parameters." },
		{ "interface without model",
		  [](ClimateProject & t) { t.addDetailed("Wall").m_interfaceModel.reset(); },
		  "Error getting interface model." },
		{ "interface model of no type",
		  [](ClimateProject & t) {
			  Interface & iface = t.addDetailed("Wall");
			  iface.m_type = Interface::NUM_IT;
			  iface.setInterfaceModel();
			  iface.m_type = Interface::IT_DETAILED;
		  },
		  "Interface model is not valid. Maybe type not existing." },
		{ "standard climate without location climate",
		  [](ClimateProject & t) { t.addWTAIndoor(); },
		  "Cannot complete the climate data if this interface 'Inside'. for writing" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.what);
		ClimateProject t(m_dir);
		c.setup(t);
		test::IndentCapture capture;
		std::string where;
		EXPECT_EQ(test::exceptionText([&]() { t.m_model.setupClimateData(); }, &where), c.message);
		EXPECT_EQ(where, CLIMATE_ID);
	}

	// an imposed short-wave flux needs no weather data
	HYGRION::BoundaryCond bc;
	bc.m_type = HYGRION::BoundaryCond::BC_SHORT_WAVE_RADIATION;
	bc.m_kind = HYGRION::BoundaryCond::BK_IMPOSEDFLUX;
	conditions().m_bcList.push_back(bc);
	test::IndentCapture capture;
	EXPECT_EQ(test::messageOf([&]() { m_model.setupClimateData(); }), "<no exception>");
}


// *** Climate data container ***

TEST_F(ClimateTest, LocationFromTheContainer) {
	init().m_climateDataFilePath = KOR::Path(WAC);
	init().m_intPara[HYGRION::Init::SIP_START_YEAR].set("StartYear", 2007);
	init().m_para[HYGRION::Init::SP_ALBEDO].set("Albedo", 0.3);
	ClimateCond own(ClimateCond::CC_TEMPERATURE);
	own.m_name = "Own";
	own.m_kind = ClimateCond::CK_CONSTANT;
	own.m_para[ClimateCond::P_CONSTANT_VALUE].set("ConstantValue", 280);
	conditions().m_ccList.push_back(own);
	test::IndentCapture capture;
	m_model.setupClimateData();

	const std::vector<std::string> texts = capture.texts(CLIMATE_ID);
	EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 8), std::vector<std::string>({
		"\n", "Reading climate data files and initializing calculation\n",
		"Initializing climate calculation module (MTEO)\n",
		"Reading climate data container '" + WAC + "'\n",
		"Using longitude 13.7 Deg from weather data file.\n",
		"Using latitude 51.1 Deg from weather data file.\n",
		"Using height 120 m from weather data file.\n",
		"Using timezone 1 UTC from weather data file.\n"}));
	EXPECT_EQ(capture.find("Using timezone 1 UTC from weather data file.\n").level, 1);

	// the project's location holds what was used
	const HYGRION::Init & in = init();
	EXPECT_DOUBLE_EQ(in.m_para[HYGRION::Init::SP_LONGITUDE].get_value(KOR::Unit("Deg")), 13.7);
	EXPECT_EQ(in.m_para[HYGRION::Init::SP_LONGITUDE].IO_unit.name(), "Deg");
	EXPECT_DOUBLE_EQ(in.m_para[HYGRION::Init::SP_LATITUDE].get_value(KOR::Unit("Deg")), 51.1);
	EXPECT_EQ(in.m_para[HYGRION::Init::SP_HEIGHT].value, 120);
	EXPECT_EQ(in.m_intPara[HYGRION::Init::SIP_TIME_ZONE].name, "TimeZone");
	EXPECT_EQ(in.m_intPara[HYGRION::Init::SIP_TIME_ZONE].value, 1);
	const MTEO::SolarRadiationModel & sun = m_model.m_solarRadiationModel;
	EXPECT_EQ(sun.m_sunPositionModel.m_longitude, in.m_para[HYGRION::Init::SP_LONGITUDE].value);
	EXPECT_EQ(sun.m_sunPositionModel.m_latitude, in.m_para[HYGRION::Init::SP_LATITUDE].value);
	EXPECT_EQ(sun.m_albedo, 0.3);
	// a time series keeps its own start year
	EXPECT_EQ(sun.m_climateDataLoader.m_startYear, 2020);

	// the nine location conditions, appended in their order
	const std::vector<HYGRION::ClimateCond> & ccs = conditions().m_ccList;
	ASSERT_EQ(ccs.size(), 10u);
	EXPECT_EQ(ccs[0].m_name, "Own");
	const char * const names[] = { "Temperature", "RelativeHumidity", "WindDirection", "WindVelocity",
								   "SWRadiationDirect", "SWRadiationDiffuse", "RainFluxHorizontal",
								   "LWRadiationSkyEmission", "GasPressure" };
	for (unsigned int i = 0; i < 9; ++i) {
		EXPECT_EQ(ccs[1 + i].m_name, std::string("[current location]::") + names[i]);
		EXPECT_EQ(ccs[1 + i].m_kind, ClimateCond::CK_MTEO);
	}
	EXPECT_EQ(ccs[1].m_type, ClimateCond::CC_TEMPERATURE);
	EXPECT_EQ(ccs[9].m_type, ClimateCond::CC_GAS_PRESSURE);
}


TEST_F(ClimateTest, CustomLocation) {
	init().m_climateDataFilePath = KOR::Path(WAC);
	init().m_flag[HYGRION::Init::SF_USE_CUSTOM_LOCATION].setOrClear("UseCustomLocation", true);
	HYGRION::Init reference = init();
	reference.m_para[HYGRION::Init::SP_LONGITUDE] = KOR::Parameter("Longitude", -70, "Deg");
	reference.m_para[HYGRION::Init::SP_LATITUDE] = KOR::Parameter("Latitude", 40, "Deg");
	reference.m_intPara[HYGRION::Init::SIP_TIME_ZONE].set("TimeZone", -5);

	// missing parameters in the order longitude, latitude, time zone
	struct Case {
		bool			longitude, latitude, timeZone;
		const char *	message;
	};
	const Case cases[] = {
		{ false, false, false, "Missing Longitude parameter (since custom location is selected)." },
		{ true, false, false, "Missing Latitude parameter (since custom location is selected)." },
		{ true, false, true, "Missing Latitude parameter (since custom location is selected)." },
		{ true, true, false, "Missing TimeZone parameter (since custom location is selected)." },
	};
	for (const Case & c : cases) {
		ModelImpl model;
		model.m_project.m_init = reference;
		HYGRION::Init & in = model.m_project.m_init;
		if (!c.longitude)
			in.m_para[HYGRION::Init::SP_LONGITUDE].clear();
		if (!c.latitude)
			in.m_para[HYGRION::Init::SP_LATITUDE].clear();
		if (!c.timeZone)
			in.m_intPara[HYGRION::Init::SIP_TIME_ZONE].clear();
		test::IndentCapture capture;
		EXPECT_EQ(test::messageOf([&]() { model.setupClimateData(); }), c.message);
	}

	// all three given: the file's location is ignored, its time zone overwritten
	init() = reference;
	test::IndentCapture capture;
	m_model.setupClimateData();
	EXPECT_DOUBLE_EQ(init().m_para[HYGRION::Init::SP_LONGITUDE].get_value(KOR::Unit("Deg")), -70);
	EXPECT_EQ(m_model.m_solarRadiationModel.m_sunPositionModel.m_longitude,
			  reference.m_para[HYGRION::Init::SP_LONGITUDE].value);
	EXPECT_EQ(m_model.m_solarRadiationModel.m_sunPositionModel.m_latitude,
			  reference.m_para[HYGRION::Init::SP_LATITUDE].value);
	EXPECT_EQ(m_model.m_solarRadiationModel.m_climateDataLoader.m_timeZone, -5);
	for (const std::string & text : capture.texts(CLIMATE_ID))
		EXPECT_EQ(text.find("Using "), std::string::npos) << text;
}


TEST_F(ClimateTest, ContainerErrors) {
	// a user condition carrying a generated name
	init().m_climateDataFilePath = KOR::Path(WAC);
	ClimateCond own(ClimateCond::CC_RELATIVE_HUMIDITY);
	own.m_kind = ClimateCond::CK_CONSTANT;
	conditions().m_ccList.push_back(own);
	ASSERT_EQ(own.m_name, "[current location]::RelativeHumidity");
	test::IndentCapture capture;
	EXPECT_EQ(test::messageOf([&]() { m_model.setupClimateData(); }),
			  "ID name '[current location]::RelativeHumidity' of climate condition matches auto-generated ID name "
			  "from climate data loader. Please rename your own ClimateCond definition.");

	// a container that cannot be read keeps the reader's stack
	ModelImpl model;
	model.m_project.m_placeholders[KOR::PLACEHOLDER_PROJECT_DIR] = KOR::Path(m_dir);
	model.m_project.m_init.m_climateDataFilePath = KOR::Path("${Project Directory}/missing.epw");
	const KOR::Exception ex = test::thrown([&]() { model.setupClimateData(); });
	const std::vector<std::string> stack = test::stackTexts(ex);
	ASSERT_GE(stack.size(), 2u);
	EXPECT_EQ(stack[stack.size() - 2], "Error reading climate data file.");
	EXPECT_EQ(stack.back(), "Climate data container file '${Project Directory}/missing.epw' (with full path '"
							+ m_dir + "/missing.epw') could not be read correctly!");
	EXPECT_EQ(std::string(ex.location()), CLIMATE_ID);
}


// *** Tabulated climate conditions ***

TEST_F(ClimateTest, TabulatedDataFiles) {
	// a CCD file with an upper-case extension behind the project directory placeholder
	writeFile("t.CCD", "# measured\nTemperature C\n0 00:00:00 10\n0 01:00:00 12\n0 02:00:00 14\n");
	// an output file of the solver: relative humidity in % over hours
	writeFile("rh.h6o",
			  "H6OARLZ! 007.000\n"
			  "TYPE          = REFERENCE\n"
			  "PROJECT_FILE  = wall.h6p\n"
			  "CREATED       = Mon Mar  3 10:00:00 2025\n"
			  "GEO_FILE      = \n"
			  "GEO_FILE_HASH = 0\n"
			  "QUANTITY      = Relative humidity\n"
			  "QUANTITY_KW   = RelativeHumidity\n"
			  "SPACE_TYPE    = SINGLE\n"
			  "TIME_TYPE     = NONE\n"
			  "VALUE_UNIT    = %\n"
			  "TIME_UNIT     = h\n"
			  "START_YEAR    = 2020\n"
			  "INDICES       = 0 \n"
			  "\n"
			  "0            \t50             \t\n"
			  "1            \t55             \t\n"
			  "2            \t60             \t\n"
			  "3            \t65             \t\n");
	writeFile("cyclic.ccd", "Temperature C\n0 00:00:00 1\n0 02:00:00 2\n");
	writeFile("short.ccd", "Temperature C\n0 00:00:00 1\n0 01:00:00 2\n");
	addTabulated("T", ClimateCond::CC_TEMPERATURE, "${Project Directory}/t.CCD");
	addTabulated("RH", ClimateCond::CC_RELATIVE_HUMIDITY, m_dir + "/rh.h6o");
	addTabulated("Cyclic", ClimateCond::CC_TEMPERATURE, m_dir + "/cyclic.ccd", true);
	addTabulated("Short", ClimateCond::CC_TEMPERATURE, m_dir + "/short.ccd");
	// the simulation ends after 2 h
	init().m_interval.setStartDuration(0, 2, KOR::Unit("h"));
	test::IndentCapture capture;
	m_model.setupClimateData();

	const std::vector<std::string> texts = capture.texts(CLIMATE_ID);
	EXPECT_EQ(std::vector<std::string>(texts.end() - 5, texts.end()), std::vector<std::string>({
		"Reading CCD files\n", "${Project Directory}/t.CCD\n", m_dir + "/rh.h6o\n", m_dir + "/cyclic.ccd\n",
		m_dir + "/short.ccd\n"}));
	EXPECT_EQ(capture.find("${Project Directory}/t.CCD\n").level, 1);
	// no warning about the quantity of the output file
	for (const test::IndentCapture::Entry & e : capture.m_entries)
		EXPECT_NE(e.type, KOR::MSG_WARNING) << e.text;

	// data in base units: K, fractions, seconds from the start of the year
	const ClimateCond * t = find("T");
	ASSERT_NE(t, nullptr);
	EXPECT_EQ(t->m_data.m_x, std::vector<double>({0, 3600, 7200}));
	EXPECT_DOUBLE_EQ(t->m_data.m_y[2], 287.15);
	EXPECT_EQ(t->m_startYear, 2007);
	const ClimateCond * rh = find("RH");
	ASSERT_NE(rh, nullptr);
	EXPECT_EQ(rh->m_data.m_x, std::vector<double>({0, 3600, 7200, 10800}));
	EXPECT_DOUBLE_EQ(rh->m_data.m_y[1], 0.55);

	// ExtendData for data ending at the end time, never for cyclic data
	EXPECT_TRUE(t->m_flag[ClimateCond::F_EXTEND_DATA].isEnabled());
	EXPECT_FALSE(rh->m_flag[ClimateCond::F_EXTEND_DATA].isEnabled());
	EXPECT_FALSE(find("Cyclic")->m_flag[ClimateCond::F_EXTEND_DATA].isEnabled());
	EXPECT_FALSE(find("Short")->m_flag[ClimateCond::F_EXTEND_DATA].isEnabled());
	// the end time itself can now be evaluated
	ClimateCond extended = *t;
	extended.calcCurrentValue(2007, 7200);
	EXPECT_DOUBLE_EQ(extended.m_currentValue, 287.15);
}


TEST_F(ClimateTest, TabulatedDataErrors) {
	writeFile("bad.ccd", "Temperature\n0 00:00:00 10\n");
	writeFile("broken.h6o", "H6OARLZ! 007.000\nTYPE          = NONSENSE\n");
	struct Case {
		const char *				file;
		std::vector<std::string>	stack;		// newest entries, oldest first
	};
	const std::string x = "Unrecognized file format or invalid extension in climate data file 'x.dat'.";
	const std::string bad = "Bad header format in line #  1: Temperature";
	const Case cases[] = {
		{ "x.dat", { x, "Climate data file 'x.dat' (with full path 'x.dat') could not be read correctly!\n" + x } },
		{ "${Project Directory}/bad.ccd",
		  { bad, "Climate data file '${Project Directory}/bad.ccd' (with full path '" + m_dir + "/bad.ccd') could not be "
				 "read correctly!\n" + bad } },
		{ "${Project Directory}/broken.h6o",
		  { "Error reading climate data file '${Project Directory}/broken.h6o'.",
			"Climate data file '${Project Directory}/broken.h6o' (with full path '" + m_dir + "/broken.h6o') could not be "
			"read correctly!\nError reading climate data file '${Project Directory}/broken.h6o'." } },
		{ "${Project Directory}/missing.ccd",
		  { "Cannot open file '" + m_dir + "/missing.ccd'.",
			"Climate data file '${Project Directory}/missing.ccd' (with full path '" + m_dir + "/missing.ccd') could not "
			"be read correctly!\nCannot open file '" + m_dir + "/missing.ccd'." } },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.file);
		ModelImpl model;
		model.m_project.m_placeholders[KOR::PLACEHOLDER_PROJECT_DIR] = KOR::Path(m_dir);
		ClimateCond cc;
		cc.m_name = "T";
		cc.m_type = ClimateCond::CC_TEMPERATURE;
		cc.m_kind = ClimateCond::CK_TABULATED_DATA;
		cc.m_filename = KOR::Path(c.file);
		model.m_project.m_conditions.m_ccList.push_back(cc);
		test::IndentCapture capture;
		const KOR::Exception ex = test::thrown([&]() { model.setupClimateData(); });
		const std::vector<std::string> stack = test::stackTexts(ex);
		ASSERT_GE(stack.size(), c.stack.size());
		EXPECT_EQ(std::vector<std::string>(stack.end() - static_cast<long>(c.stack.size()), stack.end()), c.stack);
		EXPECT_EQ(std::string(ex.location()), CLIMATE_ID);
	}
}


// The data of a tabulated condition are taken as its quantity: data in a unit that does not
// convert to the quantity's unit are refused, whatever their values, naming file, line and unit
// (a relative humidity of 1e6 "kg" would otherwise be a relative humidity of 1e6).
TEST_F(ClimateTest, TabulatedDataInAUnitOfAnotherKindAreRefused) {
	const std::string outputHead = "H6OARLZ! 007.000\nTYPE          = REFERENCE\nPROJECT_FILE  = wall.h6p\n"
		"CREATED       = Mon Mar  3 10:00:00 2025\nGEO_FILE      = \nGEO_FILE_HASH = 0\nQUANTITY      = Relative humidity\n"
		"QUANTITY_KW   = RelativeHumidity\nSPACE_TYPE    = SINGLE\nTIME_TYPE     = NONE\n";
	const std::string outputData = "TIME_UNIT     = h\nSTART_YEAR    = 2020\nINDICES       = 0 \n\n"
		"0            \t1000000        \t\n1            \t1000000        \t\n";
	writeFile("rh_kg.ccd", "# measured\nRelativeHumidity kg\n0 00:00:00 1e6\n0 01:00:00 1e6\n");
	writeFile("t_percent.ccd", "Temperature %\n0 00:00:00 3000\n0 01:00:00 3000\n");
	writeFile("rh_kg.tsv", "Time [h]\tRelativeHumidity [kg]\n0\t1e6\n1\t1e6\n");
	writeFile("rh_kg.h6o", outputHead + "VALUE_UNIT    = kg\n" + outputData);
	writeFile("hf_kg.ccd", "HeatFlux kg\n0 00:00:00 20\n0 01:00:00 20\n");
	const struct {
		const char *			file;
		ClimateCond::condition_t type;
		std::string				cause;
	} cases[] = {
		{ "rh_kg.ccd", ClimateCond::CC_RELATIVE_HUMIDITY, "Climate data file '" + m_dir + "/rh_kg.ccd', line 2: the unit "
		  "'kg' cannot be converted to '%', the unit of RelativeHumidity." },
		{ "t_percent.ccd", ClimateCond::CC_TEMPERATURE, "Climate data file '" + m_dir + "/t_percent.ccd', line 1: the "
		  "unit '%' cannot be converted to 'C', the unit of Temperature." },
		// the file is read as the condition's quantity, whatever it names
		{ "t_percent.ccd", ClimateCond::CC_SKY_TEMPERATURE, "Climate data file '" + m_dir + "/t_percent.ccd', line 1: "
		  "the unit '%' cannot be converted to 'C', the unit of SkyTemperature." },
		{ "rh_kg.tsv", ClimateCond::CC_RELATIVE_HUMIDITY, "Climate data file '" + m_dir + "/rh_kg.tsv', line 1, column 2: "
		  "the unit 'kg' cannot be converted to '%', the unit of RelativeHumidity." },
		{ "rh_kg.h6o", ClimateCond::CC_RELATIVE_HUMIDITY, "Climate data file '" + m_dir + "/rh_kg.h6o': the unit 'kg' "
		  "cannot be converted to '%', the unit of RelativeHumidity." },
		// quantities without bounds have a unit, too
		{ "hf_kg.ccd", ClimateCond::CC_HEAT_FLUX, "Climate data file '" + m_dir + "/hf_kg.ccd', line 1: the unit 'kg' "
		  "cannot be converted to 'W/m2', the unit of HeatFlux." },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.file);
		ModelImpl model;
		model.m_project.m_placeholders[KOR::PLACEHOLDER_PROJECT_DIR] = KOR::Path(m_dir);
		ClimateCond cc;
		cc.m_name = "X";
		cc.m_type = c.type;
		cc.m_kind = ClimateCond::CK_TABULATED_DATA;
		cc.m_filename = KOR::Path(std::string("${Project Directory}/") + c.file);
		model.m_project.m_conditions.m_ccList.push_back(cc);
		test::IndentCapture capture;
		const KOR::Exception ex = test::thrown([&]() { model.setupClimateData(); });
		const std::vector<std::string> stack = test::stackTexts(ex);
		ASSERT_GE(stack.size(), 2u);
		EXPECT_EQ(stack[stack.size() - 2], c.cause);
		EXPECT_EQ(stack.back(), "Climate data file '${Project Directory}/" + std::string(c.file) + "' (with full path '"
								+ m_dir + "/" + c.file + "') could not be read correctly!\n" + c.cause);
	}

	// in a unit of the quantity's kind the same files are read: a fraction, and rain by mass
	writeFile("rh_fraction.ccd", "RelativeHumidity ---\n0 00:00:00 0.5\n0 01:00:00 1.1\n");
	writeFile("rain_mass.h6o", outputHead + "VALUE_UNIT    = kg/m2s\n" + outputData.substr(0, outputData.find("\n\n") + 2)
			  + "0            \t0.001          \t\n1            \t0.002          \t\n");
	addTabulated("RH", ClimateCond::CC_RELATIVE_HUMIDITY, m_dir + "/rh_fraction.ccd", true);
	addTabulated("Rain", ClimateCond::CC_RAIN_FLUX_NORMAL, m_dir + "/rain_mass.h6o", true);
	test::IndentCapture capture;
	m_model.setupClimateData();
	const ClimateCond * rh = find("RH");
	ASSERT_NE(rh, nullptr);
	// 1.1 is 110 %, taken as saturation
	EXPECT_EQ(rh->m_data.m_y, std::vector<double>({0.5, 1}));
	const ClimateCond * rain = find("Rain");
	ASSERT_NE(rain, nullptr);
	// 0.002 kg/m2s of water are 0.002 l/m2s, the base unit of rain fluxes
	EXPECT_EQ(rain->m_data.m_y, std::vector<double>({0.001, 0.002}));
}


// *** Standard climates completed from the location climate ***

TEST_F(ClimateTest, StandardClimateOfOneRegularYear) {
	// the WTA 2014 indoor climate (normal load) follows the daily mean outdoor temperature:
	// 20 C and 45 % at 5 C outdoors, 25 C and 60 % at 25 C outdoors
	init().m_climateDataFilePath = writeAnnualContainer();
	init().m_intPara[HYGRION::Init::SIP_START_YEAR].set("StartYear", 2011);
	addWTAIndoor();
	test::IndentCapture capture;
	m_model.setupClimateData();

	// the annual data count for the project's start year
	EXPECT_EQ(m_model.m_solarRadiationModel.m_climateDataLoader.m_startYear, 2011);
	std::vector<ClimateCond *> generated;
	for (ClimateCond & cc : conditions().m_ccList)
		if (cc.m_kind == ClimateCond::CK_TABULATED_DATA)
			generated.push_back(&cc);
	ASSERT_EQ(generated.size(), 2u);
	for (ClimateCond * cc : generated) {
		SCOPED_TRACE(cc->m_name);
		EXPECT_TRUE(cc->m_flag[ClimateCond::F_CYCLIC].isEnabled());
		EXPECT_FALSE(cc->m_flag[ClimateCond::F_EXTEND_DATA].isEnabled());
		const bool temperature = cc->m_type == ClimateCond::CC_TEMPERATURE;
		// one and a half years, then ten days before and after: the generated year's values
		cc->calcCurrentValue(2011, 1.5 * YEAR + 10 * DAY);
		EXPECT_DOUBLE_EQ(cc->m_currentValue, temperature ? 298.15 : 0.6);
		cc->calcCurrentValue(2011, 1.5 * YEAR - 10 * DAY);
		EXPECT_DOUBLE_EQ(cc->m_currentValue, temperature ? 293.15 : 0.45);
	}
	// the generated conditions are saved in the var directory
	bool saved = false;
	for (const std::string & name : entries())
		saved = saved || name.find(".ccd") != std::string::npos;
	EXPECT_TRUE(saved);
}


// A standard climate computed from the outdoor temperature, or from temperature and humidity,
// of the location climate is refused before anything is computed when the climate data hold
// no valid values of a quantity it reads; a quantity it does not read may miss.
TEST_F(ClimateTest, StandardClimateWithoutValidData) {
	typedef MTEO::ClimateDataLoader L;
	const auto missingHour = [](L::ClimateQuantity q) {
		return [q](L & r) { r.m_data[q][100] = MTEO::DATA_NOT_VALID; };
	};
	struct Case {
		const char *									what;
		std::function<void(ClimateProject &)>			addInterface;
		std::function<void(L &)>						change;
		std::string										message;	// empty: no error
		std::string										reason;
	};
	const std::string lacksHour101 = " value of hour 101 of the year (05.01., 04:00 to 05:00), the first missing one.";
	const std::vector<Case> cases = {
		{ "WTA 2014, temperature", [](ClimateProject & p) { p.addWTAIndoor(); }, missingHour(L::Temperature),
		  "Indoor climate in interface 'Inside' set but no valid climate data for temperature exist.",
		  "lacks the temperature" + lacksHour101 },
		{ "WTA 2014, humidity", [](ClimateProject & p) { p.addWTAIndoor(); }, missingHour(L::RelativeHumidity), "", "" },
		{ "WTA 2025, humidity", [](ClimateProject & p) {
			  p.addStandardClimate("Room", Interface::IT_ENGINEERING_INDOOR, Interface::CTI_WTA2025, Interface::NUM_CTG); },
		  missingHour(L::RelativeHumidity),
		  "Indoor climate in interface 'Room' set but no valid climate data for relative humidity exist.",
		  "lacks the relative humidity" + lacksHour101 },
		{ "ASHRAE 160 intermediate, no humidity", [](ClimateProject & p) {
			  p.addStandardClimate("Room", Interface::IT_ENGINEERING_INDOOR, Interface::CTI_ASHRAE160_INTERMEDIATE,
									Interface::NUM_CTG); },
		  [](L & r) { r.m_data[L::RelativeHumidity].assign(8760, MTEO::DATA_NOT_VALID); },
		  "Indoor climate in interface 'Room' set but no valid climate data for relative humidity exist.",
		  "holds no usable relative humidity data: no values, every value missing or every value zero." },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.what);
		test::TempDir dir;
		ClimateProject p(dir.path());
		p.init().m_climateDataFilePath = p.writeAnnualContainer(c.change);
		c.addInterface(p);
		test::IndentCapture capture;
		const std::list<KOR::Exception::MsgInfo> stack = test::stackOf([&]() { p.m_model.setupClimateData(); });
		bool generated = false;
		for (const std::string & name : dir.entries())
			generated = generated || name.find(".ccd") != std::string::npos;
		if (c.message.empty()) {
			EXPECT_EQ(stack.size(), 0u);
			EXPECT_TRUE(generated);
			continue;
		}
		ASSERT_EQ(stack.size(), 2u);
		EXPECT_EQ(stack.front().m_what, c.message);
		EXPECT_EQ(stack.back().m_what, "Climate data container '" + dir.path() + "/year.c6b' " + c.reason);
		EXPECT_EQ(stack.front().m_where, CLIMATE_ID);
		EXPECT_EQ(stack.back().m_where, CLIMATE_ID);
		// refused before the standard climate was computed and saved
		EXPECT_FALSE(generated);
	}
}


// A temperature beyond the plausible range cannot reach a standard climate: the container's
// reader refuses it as impossible (the file is patched here, as the writer writes no such value).
TEST_F(ClimateTest, ImpossibleContainerValueIsRefusedAtReading) {
	typedef MTEO::ClimateDataLoader L;
	test::TempDir dir;
	ClimateProject p(dir.path());
	// 99.75 C marks the place of the value; it stands nowhere else in the file
	const KOR::Path container = p.writeAnnualContainer([](L & r) { r.m_data[L::Temperature][7] = 99.75; });
	std::string bytes = test::readFile(container.str());
	const double marker = 99.75;
	const double impossible = 120;
	const std::string from(reinterpret_cast<const char *>(&marker), 8);
	const std::size_t at = bytes.find(from);
	ASSERT_NE(at, std::string::npos);
	ASSERT_EQ(bytes.find(from, at + 1), std::string::npos);
	bytes.replace(at, 8, std::string(reinterpret_cast<const char *>(&impossible), 8));
	test::writeFile(container.str(), bytes);
	p.init().m_climateDataFilePath = container;
	p.addStandardClimate("Floor", Interface::IT_GROUND_CONTACT, Interface::NUM_CTI, Interface::CTG_WTA_6_2_2025);
	test::IndentCapture capture;
	const std::list<KOR::Exception::MsgInfo> stack = test::stackOf([&]() { p.m_model.setupClimateData(); });
	ASSERT_FALSE(stack.empty());
	EXPECT_EQ(stack.front().m_what, "Value 8 of the Temperature series: the temperature 120 C lies outside the physically "
									"possible range, -100 C to 100 C.");
	for (const std::string & name : dir.entries())
		EXPECT_EQ(name.find(".ccd"), std::string::npos) << name;
}


TEST_F(ClimateTest, StandardClimateOfTimeSeries) {
	// Time points within one year repeat every year, like the location climate itself: the
	// WAC fixture runs on 21 June 2020 from 06:00 to 16:00 at 12.5 C to 23 C outdoors.
	init().m_climateDataFilePath = KOR::Path(WAC);
	init().m_intPara[HYGRION::Init::SIP_START_YEAR].set("StartYear", 2023);
	addWTAIndoor();
	{
		test::IndentCapture capture;
		m_model.setupClimateData();
	}
	MTEO::ClimateDataLoader june;
	june.readClimateData(KOR::Path(WAC), false);
	const double first = june.m_timePoints.front();
	unsigned int generated = 0;
	for (ClimateCond & cc : conditions().m_ccList) {
		if (cc.m_kind != ClimateCond::CK_TABULATED_DATA)
			continue;
		++generated;
		SCOPED_TRACE(cc.m_name);
		EXPECT_TRUE(cc.m_flag[ClimateCond::F_CYCLIC].isEnabled());
		EXPECT_EQ(cc.m_startYear, 2020);
		// outdoors 12.5 C at the first time point: 20 C + 0.25 x 5 K and 30 % + 0.75 x 30 %,
		// in any year
		cc.calcCurrentValue(2023, first + 2 * YEAR);
		EXPECT_DOUBLE_EQ(cc.m_currentValue, cc.m_type == ClimateCond::CC_TEMPERATURE ? 294.4 : 0.525);
	}
	EXPECT_EQ(generated, 2u);

	// Time points beyond one year refer to the start year of the data: a series over the turn
	// of the year 2020/2021, whose last time point is the end of the simulation.
	const std::string turn = m_dir + "/turn.wac";
	test::writeFile(turn,
		"WAC climate file, hand-written\n"
		"10\theader lines\n"
		"Test station\n"
		"six values two hours apart over the turn of the year\n"
		"13.7\tlongitude [Deg]\n"
		"51.1\tlatitude [Deg]\n"
		"120\televation [m]\n"
		"1\ttime zone [h]\n"
		"2\ttime step [h]\n"
		"6\tnumber of lines\n"
		"5\tnumber of columns\n"
		"TIME\tTA\tHREL\tISGH\tISD\n"
		"2020-12-31 20:00\t12.5\t0.9\t0\t0\n"
		"2020-12-31 22:00\t12.0\t0.9\t0\t0\n"
		"2021-01-01 00:00\t11.5\t0.9\t0\t0\n"
		"2021-01-01 02:00\t11.0\t0.9\t0\t0\n"
		"2021-01-01 04:00\t10.5\t0.9\t0\t0\n"
		"2021-01-01 06:00\t10.0\t0.9\t0\t0\n");
	MTEO::ClimateDataLoader series;
	series.readClimateData(KOR::Path(turn), false);
	ASSERT_EQ(series.m_timePoints.size(), 6u);
	ASSERT_GT(series.m_timePoints.back(), YEAR);
	ASSERT_EQ(series.m_startYear, 2020);

	ClimateProject p(m_dir);
	p.init().m_climateDataFilePath = KOR::Path(turn);
	p.init().m_interval.setStartDuration(0, series.m_timePoints.back(), KOR::Unit("s"));
	p.addWTAIndoor();
	{
		test::IndentCapture capture;
		p.m_model.setupClimateData();
	}
	generated = 0;
	for (ClimateCond & cc : p.conditions().m_ccList) {
		if (cc.m_kind != ClimateCond::CK_TABULATED_DATA)
			continue;
		++generated;
		SCOPED_TRACE(cc.m_name);
		EXPECT_FALSE(cc.m_flag[ClimateCond::F_CYCLIC].isEnabled());
		EXPECT_EQ(cc.m_startYear, 2020);
		EXPECT_EQ(cc.m_data.m_x, series.m_timePoints);
		EXPECT_TRUE(cc.m_flag[ClimateCond::F_EXTEND_DATA].isEnabled());
		const bool temperature = cc.m_type == ClimateCond::CC_TEMPERATURE;
		cc.calcCurrentValue(2020, series.m_timePoints.front());
		EXPECT_DOUBLE_EQ(cc.m_currentValue, temperature ? 294.4 : 0.525);
		// the same time point counted from 2021
		cc.calcCurrentValue(2021, series.m_timePoints.front() - YEAR);
		EXPECT_DOUBLE_EQ(cc.m_currentValue, temperature ? 294.4 : 0.525);
		// the end of the simulation can be evaluated
		EXPECT_EQ(test::messageOf([&]() { cc.calcCurrentValue(2020, series.m_timePoints.back()); }), "<no exception>");
	}
	EXPECT_EQ(generated, 2u);
}
