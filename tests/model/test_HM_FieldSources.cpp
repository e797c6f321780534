// The water and flow sources of field conditions: moisture source with its limits, ground water
// flow, buoyant water convection and moisture carried in by air leakage (WTA 6-2); one module call
// at a time on states written by hand, compared with the hand values in the comments, and the
// water balance of an adiabatic slab.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <omp.h>

#include <KOR_Constants.h>
#include <KOR_WaterMixProperties.h>

#include <HM_ModelImpl.h>
#include <HM_Quantities.h>

#include "ModelTest.h"
#include "OutputFixture.h"
#include "SourceProject.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

using HYGRION::ClimateCond;
using HYGRION::FieldCond;
using HYGRION_MODEL::ModelImpl;
namespace Q = HYGRION_MODEL::QUANTITIES;

namespace {

const std::string SETUP = "Error during model setup.";

/*! The number of words of the text. */
std::size_t count(const std::string & text) {
	std::istringstream words(text);
	std::size_t n = 0;
	for (std::string w; words >> w; )
		++n;
	return n;
}

class FieldSourceTest : public test::ModelTest {
protected:
	/*! 'n' columns of the widths 'xSteps' (or 'ySteps' rows) of the test brick with the given
		THETA_EFF, with the balance-equation module 'module', at 20 C and 60 %, no interfaces.
	*/
	test::SourceProject project(const std::string & module, const std::string & xSteps, const std::string & ySteps = "",
								double thetaEff = 0.28)
	{
		test::HygroMaterial brick;
		brick.thetaEff = thetaEff;
		brick.thetaPor = thetaEff + 0.05;
		writeFile("Brick_1.m6", test::hygroMaterialText(brick));
		test::SourceProject p;
		p.m_heat.m_module = module;
		p.m_heat.m_extraSimulationParameters = test::simulationParameter("IsothermalTRef", "C", 20)
											   + test::defaultRelativeHumidity(60)
											   + test::simulationFlag("UseKirchhoffPotential", false)
											   + test::simulationFlag("PreventOverfilling", false);
		p.m_heat.m_materials = test::materialReference("Brick", "${Project Directory}/Brick_1.m6");
		p.m_heat.m_xSteps = xSteps;
		p.m_heat.m_ySteps = ySteps;
		const std::size_t nx = count(xSteps);
		const std::size_t ny = ySteps.empty() ? 1 : count(ySteps);
		p.m_heat.m_assignments = test::assignment("Material", "Element", "Brick",
												  "0 0 " + std::to_string(nx - 1) + " " + std::to_string(ny - 1));
		return p;
	}

	/*! Sets the model of the project up; evaluates it once at time 0 when 'evaluate'. */
	void init(const test::SourceProject & p, bool evaluate = true) {
		initModelFrom(p.text(), "wall.h6p", evaluate);
	}

	/*! The message stack of the set-up of the project. */
	std::vector<std::string> setupStack(const test::SourceProject & p) {
		return setupStackOf(p.text(), "wall.h6p");
	}
};

const std::string USE_SOURCE = "\t\t\t\t<KOR:Flag name=\"UseSource\">true</KOR:Flag>\n";

std::string flowDirection(int d) {
	return "\t\t\t\t<FlowDirection>" + std::to_string(d) + "</FlowDirection>\n";
}

} // namespace


// *** Moisture source ***

TEST_F(FieldSourceTest, MoistureSourceLimitsAndEnthalpy) {
	// 0.002 kg/s on four columns of 1 m3: g = 5e-4 kg/m3s in each; THETA_EFF 0.28, MaxWaterContent
	// 0.2, MinWaterContent 0.05 (ramps 1e-6 wide); enthalpy g T 4180 at the element's temperature
	test::SourceProject p = project("BEHeatMoisture", "1 1 1 1");
	p.m_fieldConditions = test::fieldCondition("Leak", "WaterSource",
											   USE_SOURCE + test::climateReference("MassFlowRate", "0.002 kg/s")
											   + test::conditionParameter("MaxWaterContent", "m3/m3", 0.2)
											   + test::conditionParameter("MinWaterContent", "m3/m3", 0.05));
	p.m_heat.m_assignments += test::assignment("FieldCondition", "Element", "Leak", "0 0 3 0");
	init(p);
	HYGRION_MODEL::AbstractModuleSource * module = test::sourceModule("SourceMoisture");
	ASSERT_NE(module, nullptr);
	FieldCond & fc = *test::modelFieldCondition("Leak");
	ASSERT_DOUBLE_EQ(fc.m_volume, 4.0);

	struct Case {
		const char *	name;
		double			flow;		// kg/s
		double			maxContent;	// < 0: not given
		double			minContent;	// < -1: not given
		double			thetaL;
		double			g;			// kg/m3s
	};
	const Case cases[] = {
		{"source below the ramp", 0.002, 0.2, 0.05, 0.1, 5e-4},
		{"source at the ramp's start", 0.002, 0.2, 0.05, 0.2 - 1e-6, 5e-4},
		{"source half-way", 0.002, 0.2, 0.05, 0.2 - 5e-7, 2.5e-4},
		{"source at the limit", 0.002, 0.2, 0.05, 0.2, 0},
		{"source above the limit", 0.002, 0.2, 0.05, 0.25, 0},
		{"limit above THETA_EFF", 0.002, 0.5, 0.05, 0.28 - 5e-7, 2.5e-4},
		{"at THETA_EFF", 0.002, 0.5, 0.05, 0.28, 0},
		{"no upper limit given", 0.002, -1, 0.05, 0.28 - 5e-7, 2.5e-4},
		{"sink far above the limit", -0.002, 0.2, 0.05, 0.2, -5e-4},
		{"sink at the ramp's end", -0.002, 0.2, 0.05, 0.05 + 1e-6, -5e-4},
		{"sink half-way", -0.002, 0.2, 0.05, 0.05 + 5e-7, -2.5e-4},
		{"sink at the limit", -0.002, 0.2, 0.05, 0.05, 0},
		{"negative lower limit is 0", -0.002, 0.2, -0.1, 5e-7, -2.5e-4},
		{"negative lower limit, dry", -0.002, 0.2, -0.1, 0, 0},
		{"no lower limit given", -0.002, 0.2, -2, 0, 0},
	};
	const unsigned int e = test::elementAt(2, 0);
	double & flow = test::currentClimateValue("Leak", ClimateCond::CC_MASS_FLOW_RATE);
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		flow = c.flow;
		if (c.maxContent < 0)
			fc.m_para[FieldCond::P_MAX_WATER_CONTENT] = KOR::Parameter();
		else
			fc.m_para[FieldCond::P_MAX_WATER_CONTENT] = KOR::Parameter("MaxWaterContent", c.maxContent, "m3/m3");
		if (c.minContent < -1)
			fc.m_para[FieldCond::P_MIN_WATER_CONTENT] = KOR::Parameter();
		else
			fc.m_para[FieldCond::P_MIN_WATER_CONTENT] = KOR::Parameter("MinWaterContent", c.minContent, "m3/m3");
		test::state(e, Q::State::LiquidContent) = c.thetaL;
		test::state(e, Q::State::Temperature) = 285;
		module->updateSources(e);
		// (the ramps' middles come out to 4e-11 relative: 0.2 - 5e-7 is not exact in binary)
		EXPECT_NEAR(test::source(e, Q::Source::MoistureLoad), c.g, 1e-9 * 5e-4);
		EXPECT_NEAR(test::source(e, Q::Source::MoistureLoadEnthalpy), c.g * 285 * 4180, 1e-9 * 5e-4 * 285 * 4180);
	}

	// without an active condition both values are 0: a density source elsewhere is not this one's
	const std::string missing = "Missing reference in field condition 'Leak' with type 'Simple liquid water source'.\n"
								"A climate condition of type '%1' needs to be specified.";
	p.m_fieldConditions = test::fieldCondition("Leak", "WaterSource", test::climateReference("MassFlowRate", "1 kg/s"));
	EXPECT_EQ(setupStack(p), std::vector<std::string>({KOR::FormatString(missing).arg("Liquid water production rate").str(),
														SETUP}));
	p.m_fieldConditions = test::fieldCondition("Leak", "WaterSource", USE_SOURCE + test::climateReference("WaterSource",
																											"1 kg/m3s"));
	EXPECT_EQ(setupStack(p), std::vector<std::string>({KOR::FormatString(missing).arg("Mass flow rate").str(), SETUP}));
}


TEST_F(FieldSourceTest, AdiabaticSlabGainsTheSourceWaterAtConstantTemperature) {
	// 1e-6 kg/m3s of water into an adiabatic slab of four 0.1 m columns (0.4 m3) for one day:
	// the stored water grows by 1e-6 x 0.4 x 86400 = 0.03456 kg; the water brings the enthalpy
	// of liquid water at the slab's temperature, so the temperature stays at 20 C (but for the
	// little that evaporates into the pores)
	test::SourceProject p = project("BEHeatMoisture", test::steps(4, 0.1));
	p.m_heat.m_solverParameters = "\t\t\t<KOR:Parameter name=\"MaxTimeStep\" unit=\"h\">1</KOR:Parameter>\n";
	p.m_fieldConditions = test::fieldCondition("Leak", "WaterSource", test::climateReference("WaterSource", "1e-6 kg/m3s"));
	p.m_outputs = "\t\t\t<OutputFile name=\"water\">\n"
				  "\t\t\t\t<Quantity unit=\"kg\">MoistureMassDensity</Quantity>\n"
				  "\t\t\t\t<TimeType>None</TimeType>\n"
				  "\t\t\t\t<SpaceType>Integral</SpaceType>\n"
				  "\t\t\t\t<OutputGrid>hourly</OutputGrid>\n"
				  "\t\t\t</OutputFile>\n";
	p.m_heat.m_assignments += test::assignment("FieldCondition", "Element", "Leak", "0 0 3 0")
							  + test::assignment("Output", "Element", "water", "0 0 3 0");
	init(p, false);
	test::runToEnd(m_model);
	const test::Rows water = test::readRows(m_dir + "/wall/results/water.h6o");
	ASSERT_EQ(water.times.size(), 25u);
	EXPECT_NEAR(water.values.back()[0] - water.values.front()[0], 0.03456, 1e-6 * 0.03456);
	for (unsigned int e = 0; e < 4; ++e)
		EXPECT_NEAR(test::state(e, Q::State::Temperature), 293.15, 1e-3) << e;
}


// *** Ground water flow ***

TEST_F(FieldSourceTest, GroundWaterFlowCarriesHeatUpwind) {
	// three 0.1 m columns (1 m high) with THETA_EFF 0.4: water at 1e-5 m/s and 30 C;
	// theta_w RHO_W C_WATER v = 0.4 x 1000 x 4180 x 1e-5 = 16.72 W/m2K
	test::SourceProject p = project("BEHeat", test::steps(3, 0.1), "", 0.4);
	p.m_fieldConditions = test::fieldCondition("Ground", "GroundWaterFlow",
											   flowDirection(1) + test::climateReference("Velocity", "1e-05 m/s")
											   + test::climateReference("Temperature", "30 C"));
	p.m_heat.m_assignments += test::assignment("FieldCondition", "Element", "Ground", "0 0 2 0");
	init(p);
	HYGRION_MODEL::AbstractModuleSource * module = test::sourceModule("SourceGroundWaterFlow");
	ASSERT_NE(module, nullptr);
	FieldCond & fc = *test::modelFieldCondition("Ground");
	const unsigned int e[3] = {test::elementAt(0, 0), test::elementAt(1, 0), test::elementAt(2, 0)};
	const double T[3] = {293.15, 290.15, 300};
	for (unsigned int i = 0; i < 3; ++i)
		test::state(e[i], Q::State::Temperature) = T[i];
	double & v = test::currentClimateValue("Ground", ClimateCond::CC_VELOCITY);

	struct Case {
		int		direction;
		double	v;
		double	Q[3];	// W/m3
	};
	const Case cases[] = {
		// to the right: column 0 at the x-lower boundary gets water at 303.15 K: 16.72 x 10 / 0.1 = 1672
		{1, 1e-5, {1672, 16.72 * 3 / 0.1, 16.72 * (290.15 - 300) / 0.1}},
		// to the left: column 2 at the upper boundary
		{0, 1e-5, {16.72 * (290.15 - 293.15) / 0.1, 16.72 * (300 - 290.15) / 0.1, 16.72 * (303.15 - 300) / 0.1}},
		// upwards in a grid of one row: water from outside everywhere, over the row height 1 m
		{3, 1e-5, {16.72 * 10, 16.72 * 13, 16.72 * 3.15}},
		{4, 1e-5, {16.72 * 10, 16.72 * 13, 16.72 * 3.15}},
		// water at rest or flowing backwards: nothing
		{1, 0, {0, 0, 0}},
		{1, -1e-5, {0, 0, 0}},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.direction);
		fc.m_intPara[FieldCond::IP_FLOW_DIRECTION].value = c.direction;
		v = c.v;
		for (unsigned int i = 0; i < 3; ++i) {
			module->updateSources(e[i]);
			EXPECT_NEAR(test::source(e[i], Q::Source::ThermalLoadGroundWaterFlow), c.Q[i], 1e-9) << i;
		}
	}
}


TEST_F(FieldSourceTest, GroundWaterFlowSetupMessages) {
	const std::string missing = "Missing reference in field condition 'Ground' with type 'Water flow in one direction "
								"through the construction'.\nA climate condition of type '%1' needs to be specified.";
	const std::string velocity = test::climateReference("Velocity", "1e-05 m/s");
	const std::string temperature = test::climateReference("Temperature", "30 C");
	struct Case {
		const char *				name;
		std::string					inner;
		std::string					zSteps;
		std::vector<std::string>	stack;
	};
	const Case cases[] = {
		{"no direction", velocity + temperature, "", {"Missing parameter 'FlowDirection' from FC GroundWaterFlow.", SETUP}},
		{"no velocity", flowDirection(1) + temperature, "",
		 {KOR::FormatString(missing).arg("Velocity (fluid/media)").str(), SETUP}},
		{"no temperature", flowDirection(1) + velocity, "", {KOR::FormatString(missing).arg("Temperature").str(), SETUP}},
		{"x on a rotation-symmetric grid", flowDirection(0) + velocity + temperature, "0",
		 {"Cannot use media flow model in x and z-direction when using rotation symmetric geometry.", SETUP}},
		{"z on a rotation-symmetric grid", flowDirection(5) + velocity + temperature, "0",
		 {"Cannot use media flow model in x and z-direction when using rotation symmetric geometry.", SETUP}},
		{"y on a rotation-symmetric grid", flowDirection(3) + velocity + temperature, "0", {"<no exception>"}},
		{"direction 6 passes the set-up", flowDirection(6) + velocity + temperature, "", {"<no exception>"}},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		test::SourceProject p = project("BEHeat", "0.1 0.1", "0.1");
		p.m_zSteps = c.zSteps;
		p.m_fieldConditions = test::fieldCondition("Ground", "GroundWaterFlow", c.inner);
		p.m_heat.m_assignments += test::assignment("FieldCondition", "Element", "Ground", "0 0 1 0");
		EXPECT_EQ(setupStack(p), c.stack);
	}
}


TEST_F(FieldSourceTest, GroundWaterFlowDirectionOutOfRangeEndsTheEvaluation) {
	// FlowDirection 6 passes the set-up; the first evaluation with flowing water fails with the
	// module's message, on any number of threads
	test::SourceProject p = project("BEHeat", test::steps(8, 0.1));
	p.m_fieldConditions = test::fieldCondition("Ground", "GroundWaterFlow",
											   flowDirection(6) + test::climateReference("Velocity", "1e-05 m/s")
											   + test::climateReference("Temperature", "30 C"));
	p.m_heat.m_assignments += test::assignment("FieldCondition", "Element", "Ground", "2 0 7 0");
	init(p, false);
	ModelImpl & m = *ModelImpl::m_self;
	const int threads = omp_get_max_threads();
	for (int n : {1, 3}) {
		SCOPED_TRACE(n);
		omp_set_num_threads(n);
		m.setTime(0);
		m.setY(m.m_y0.data());
		std::optional<KOR::Exception> ex = test::exceptionOf([&] { m.ydot(nullptr); });
		ASSERT_TRUE(ex.has_value());
		EXPECT_EQ(std::string(ex->what()), "GroundWaterFlow field condition direction wrong.");
		EXPECT_EQ(std::string(ex->location()), "[ModuleSourceGroundWaterFlow::updateSources]");
		m.setTime(60.0 * n);
	}
	omp_set_num_threads(threads);
}


// *** Water convection ***

namespace {

/*! Pure water, as the module's own tables: density and heat capacity at theta in C. */
const KOR::WaterMixProperties & water() {
	static const KOR::WaterMixProperties w(0, KOR::WaterMixProperties::EthylenGlycol);
	return w;
}

/*! The expected values of an element: used velocity with damping a over height h, and the
	source from the vertical neighbours (temperature differences dUp, dDown to the element) over
	the row height dy.
*/
struct Convection {
	double	drho, vReal, v, Q;
};

Convection convection(double rhoUp, double cUp, double rhoDown, double cDown, double a, double h, double dy,
					  double dUp, double dDown)
{
	Convection c;
	c.drho = rhoUp - rhoDown;
	const double rhoM = (rhoUp + rhoDown) / 2;
	const double cM = (cUp + cDown) / 2;
	c.vReal = a * std::sqrt(h * 9.807 * c.drho / rhoM);
	c.v = std::min(0.001, c.vReal);
	c.Q = rhoM * cM * c.v * (dUp + dDown) / dy;
	return c;
}

} // namespace


TEST_F(FieldSourceTest, WaterConvectionOverThePhysicalHeight) {
	// a column of five 0.02 m rows (centres 0.01 ... 0.09 m), default height 0.05 m and damping
	// 0.02. Row 2 (centre 0.05): the point above at 0.075 m lies between the centres of rows 3
	// and 4 (distances 0.005 and 0.015), the point below at 0.025 m between rows 0 and 1 (0.015
	// and 0.005). Rows 3, 4 at 10 C above rows 0, 1 at 20 C, row 2 at 16 C: the denser water lies
	// above, the element mixes with its neighbours, towards the colder one above
	test::SourceProject p = project("BEHeat", "0.1", test::steps(5, 0.02));
	p.m_fieldConditions = test::fieldCondition("Tank", "WaterConvection",
											   test::conditionParameter("Damping", "---", 0.02)
											   + test::conditionParameter("PhysicalHeight", "m", 0.05));
	p.m_heat.m_assignments += test::assignment("FieldCondition", "Element", "Tank", "0 0 0 4");
	init(p);
	HYGRION_MODEL::AbstractModuleSource * module = test::sourceModule("SourceWaterConvection");
	ASSERT_NE(module, nullptr);
	FieldCond & fc = *test::modelFieldCondition("Tank");
	unsigned int row[5];
	const double T[5] = {293.15, 293.15, 289.15, 283.15, 283.15};
	for (unsigned int j = 0; j < 5; ++j) {
		row[j] = test::elementAt(0, j);
		test::state(row[j], Q::State::Temperature) = T[j];
	}
	auto values = [&](unsigned int e) {
		module->updateSources(e);
		return std::vector<double>({test::source(e, Q::Source::WaterConvectionDensityDifference),
									test::source(e, Q::Source::WaterConvectionRealVelocity),
									test::source(e, Q::Source::WaterConvectionUsedVelocity),
									test::source(e, Q::Source::ThermalLoadWaterConvection)});
	};
	const double rho10 = water().density(10), rho20 = water().density(20);
	const double c10 = water().heatCapacity(10), c20 = water().heatCapacity(20);
	ASSERT_GT(rho10 - rho20, 1.0);		// 999.7 and 998.2 kg/m3
	ASSERT_LT(rho10 - rho20, 2.0);

	const Convection damped = convection(rho10, c10, rho20, c20, 0.02, 0.05, 0.02, -6, 4);
	ASSERT_LT(damped.vReal, 0.001);
	std::vector<double> v = values(row[2]);
	EXPECT_NEAR(v[0], damped.drho, 1e-9);
	EXPECT_NEAR(v[1], damped.vReal, 1e-12);
	EXPECT_NEAR(v[2], damped.vReal, 1e-12);
	EXPECT_NEAR(v[3], damped.Q, 1e-6 * std::fabs(damped.Q));
	EXPECT_LT(v[3], 0);

	// damping 1: the velocity is capped at 1 mm/s
	fc.m_para[FieldCond::P_DAMPING] = KOR::Parameter("Damping", 1, "---");
	const Convection free = convection(rho10, c10, rho20, c20, 1, 0.05, 0.02, -6, 4);
	ASSERT_GT(free.vReal, 0.001);
	v = values(row[2]);
	EXPECT_NEAR(v[1], free.vReal, 1e-12);
	EXPECT_EQ(v[2], 0.001);
	EXPECT_NEAR(v[3], free.Q, 1e-6 * std::fabs(free.Q));

	// damping 0: no velocity, but the density difference is stored
	fc.m_para[FieldCond::P_DAMPING] = KOR::Parameter("Damping", 0, "---");
	v = values(row[2]);
	EXPECT_NEAR(v[0], damped.drho, 1e-9);
	EXPECT_EQ(v[1], 0);
	EXPECT_EQ(v[2], 0);
	EXPECT_EQ(v[3], 0);
	fc.m_para[FieldCond::P_DAMPING] = KOR::Parameter();

	// the defaults of both parameters are the values given here
	fc.m_para[FieldCond::P_PHYSICAL_HEIGHT] = KOR::Parameter();
	v = values(row[2]);
	EXPECT_NEAR(v[2], damped.vReal, 1e-12);
	EXPECT_NEAR(v[3], damped.Q, 1e-6 * std::fabs(damped.Q));

	// row 3: the point above (0.095 m) lies beyond the last centre: row 4 alone; the point below
	// (0.045 m) between rows 1 and 2 (distances 0.015 and 0.005)
	const double rhoBelow = (0.005 * rho20 + 0.015 * water().density(16)) / 0.02;
	const double cBelow = (0.005 * c20 + 0.015 * water().heatCapacity(16)) / 0.02;
	const Convection third = convection(rho10, c10, rhoBelow, cBelow, 0.02, 0.05, 0.02, 0, 6);
	v = values(row[3]);
	EXPECT_NEAR(v[0], third.drho, 1e-9);
	EXPECT_NEAR(v[2], third.v, 1e-12);
	EXPECT_NEAR(v[3], third.Q, 1e-6 * std::fabs(third.Q));

	// the top and the bottom row have no point above or below: nothing at all
	for (unsigned int j : {0u, 4u}) {
		test::source(row[j], Q::Source::WaterConvectionDensityDifference) = 7;
		EXPECT_EQ(values(row[j]), std::vector<double>({0, 0, 0, 0})) << j;
	}

	// warmer water above colder water (all above 4 C): stable, the negative difference stored
	const double Tstable[5] = {283.15, 283.15, 287.15, 293.15, 293.15};
	for (unsigned int j = 0; j < 5; ++j)
		test::state(row[j], Q::State::Temperature) = Tstable[j];
	v = values(row[2]);
	EXPECT_NEAR(v[0], rho20 - rho10, 1e-9);
	EXPECT_EQ(v[1], 0);
	EXPECT_EQ(v[2], 0);
	EXPECT_EQ(v[3], 0);
}


TEST_F(FieldSourceTest, WaterConvectionBetweenNeighboursWithoutHeight) {
	// PhysicalHeight 0: the properties of the neighbours above and below (the element's own where
	// one is missing) over the row height. Two columns of 0.1 m, two rows of 0.02 m; the bottom
	// left element at 20 C has only a neighbour above (10 C) and one to the right (14 C), which
	// exchanges a tenth as much over the column width
	test::SourceProject p = project("BEHeat", "0.1 0.1", "0.02 0.02");
	p.m_fieldConditions = test::fieldCondition("Tank", "WaterConvection",
											   test::conditionParameter("Damping", "---", 0.02)
											   + test::conditionParameter("PhysicalHeight", "m", 0));
	p.m_heat.m_assignments += test::assignment("FieldCondition", "Element", "Tank", "0 0 1 1");
	init(p);
	HYGRION_MODEL::AbstractModuleSource * module = test::sourceModule("SourceWaterConvection");
	ASSERT_NE(module, nullptr);
	const unsigned int e = test::elementAt(0, 0);
	test::state(e, Q::State::Temperature) = 293.15;
	test::state(test::elementAt(0, 1), Q::State::Temperature) = 283.15;
	test::state(test::elementAt(1, 0), Q::State::Temperature) = 287.15;
	test::state(test::elementAt(1, 1), Q::State::Temperature) = 283.15;
	module->updateSources(e);
	const double rhoUp = water().density(10), rhoDown = water().density(20);
	const double cUp = water().heatCapacity(10), cDown = water().heatCapacity(20);
	const Convection c = convection(rhoUp, cUp, rhoDown, cDown, 0.02, 0.02, 0.02, -10, 0);
	const double horizontal = 0.1 * (rhoUp + rhoDown) / 2 * (cUp + cDown) / 2 * c.v * (287.15 - 293.15) / 0.1;
	EXPECT_NEAR(test::source(e, Q::Source::WaterConvectionDensityDifference), c.drho, 1e-9);
	EXPECT_NEAR(test::source(e, Q::Source::WaterConvectionUsedVelocity), c.v, 1e-12);
	EXPECT_NEAR(test::source(e, Q::Source::ThermalLoadWaterConvection), c.Q + horizontal, 1e-6 * std::fabs(c.Q));
}


// *** WTA convection ***

TEST_F(FieldSourceTest, WTAConvectionFromIndoorAirThroughLeakages) {
	// T_i 20 C, phi_i 50 %, T_e -10 C, h 5 m, no mechanical pressure, k_CL 1 m3/m2hPa = 1/3600
	// m/sPa, flow in x through three 0.1 m columns (L = 0.3 m), all at 0 C:
	// dp = 9.807 x 5 x 0.5 x 1.3 x 30 / 293.15 = 3.26175 Pa, rho_v,i - rho_v,sat(273.15 K) =
	// 0.0037891 kg/m3, g = 3.26175 x 0.0037891 / 3600 / 0.3 = 1.14436e-5 kg/m3s
	test::SourceProject p = project("BEHeatMoisture", test::steps(3, 0.1));
	p.m_fieldConditions = test::fieldCondition("Leakage", "ConvectiveSource",
											   flowDirection(0) + test::conditionParameter("ConvectiveSourcekCL", "m3/m2hPa", 1)
											   + test::conditionParameter("ConvectiveSourceHeight", "m", 5)
											   + test::conditionParameter("ConvectiveSourcePressure", "Pa", 0)
											   + test::climateReference("Temperature", "20 C")
											   + test::climateReference("RelativeHumidity", "50 %")
											   + test::climateReference("AmbientTemperature", "-10 C"));
	p.m_heat.m_assignments += test::assignment("FieldCondition", "Element", "Leakage", "0 0 2 0");
	init(p);
	HYGRION_MODEL::AbstractModuleSource * module = test::sourceModule("SourceWTAConvectionModel");
	ASSERT_NE(module, nullptr);
	FieldCond & fc = *test::modelFieldCondition("Leakage");
	ASSERT_NEAR(fc.m_thickness, 0.3, 1e-15);
	for (unsigned int e = 0; e < 3; ++e)
		test::state(e, Q::State::Temperature) = 273.15;
	const double g = 3.26175 * 0.0037891 / 3600 / 0.3;
	for (unsigned int e = 0; e < 3; ++e) {
		module->updateSources(e);
		EXPECT_NEAR(test::source(e, Q::Source::MoistureLoadWTAConvection), g, 2e-5 * g) << e;
		EXPECT_NEAR(test::source(e, Q::Source::MoistureEnthalpyWTAConvection), g * 4180 * 273.15, 2e-5 * g * 4180 * 273.15);
	}

	// a warmer element: the same load (the coldest element counts), its own enthalpy
	const unsigned int warm = test::elementAt(1, 0);
	test::state(warm, Q::State::Temperature) = 280;
	module->updateSources(warm);
	EXPECT_NEAR(test::source(warm, Q::Source::MoistureLoadWTAConvection), g, 2e-5 * g);
	EXPECT_NEAR(test::source(warm, Q::Source::MoistureEnthalpyWTAConvection), g * 4180 * 280, 2e-5 * g * 4180 * 280);

	// no source: outdoor air as warm as indoor air (whatever the mechanical pressure), a
	// suction larger than the stack pressure, indoor air drier than saturation at 0 C
	// (0.2 x 2339 / (461.89 x 293.15) = 0.00345 < 0.00484 kg/m3)
	struct Case {
		const char *	name;
		double			Te;
		double			dpMech;
		double			phi;
	};
	const Case cases[] = {
		{"outdoor as warm", 293.15, 10, 0.5},
		{"outdoor warmer", 300, 10, 0.5},
		{"suction", 263.15, -3.3, 0.5},
		{"dry indoor air", 263.15, 0, 0.2},
	};
	double & Te = const_cast<ClimateCond *>(fc.m_additionalClimateConds[FieldCond::FAC_AMBIENT_TEMPERATURE])->m_currentValue;
	double & phi = test::currentClimateValue("Leakage", ClimateCond::CC_RELATIVE_HUMIDITY);
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		Te = c.Te;
		fc.m_para[FieldCond::P_CONVECTIVE_SOURCE_PRESSURE].value = c.dpMech;
		phi = c.phi;
		module->updateSources(warm);
		EXPECT_EQ(test::source(warm, Q::Source::MoistureLoadWTAConvection), 0);
		EXPECT_EQ(test::source(warm, Q::Source::MoistureEnthalpyWTAConvection), 0);
	}
}


TEST_F(FieldSourceTest, WTAConvectionSetupMessages) {
	const std::string head = "Missing reference in field condition 'Leakage' with type 'Moisture source due to air flow "
							 "through leakages WTA 6.2'.\n";
	const std::string T = test::climateReference("Temperature", "20 C");
	const std::string RH = test::climateReference("RelativeHumidity", "50 %");
	const std::string Te = test::climateReference("AmbientTemperature", "-10 C");
	struct Case {
		std::string		references;
		std::string		message;
	};
	const Case cases[] = {
		{RH + Te, head + "A climate condition of type 'Temperature' needs to be specified."},
		{T + Te, head + "A climate condition of type 'Relative humidity' needs to be specified."},
		{T + RH, head + "An additional climate condition of type 'Ambient temperature for use in WTAConvectionModel.' "
						"needs to be specified."},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.message);
		test::SourceProject p = project("BEHeatMoisture", test::steps(2, 0.1));
		p.m_fieldConditions = test::fieldCondition("Leakage", "ConvectiveSource",
												   flowDirection(0) + test::conditionParameter("ConvectiveSourcekCL", "m3/m2hPa", 1)
												   + test::conditionParameter("ConvectiveSourceHeight", "m", 5)
												   + test::conditionParameter("ConvectiveSourcePressure", "Pa", 0) + c.references);
		p.m_heat.m_assignments += test::assignment("FieldCondition", "Element", "Leakage", "0 0 1 0");
		EXPECT_EQ(setupStack(p), std::vector<std::string>({c.message, SETUP}));
	}
}


TEST_F(FieldSourceTest, ConditionsAreCheckedBeforeTheirScheduleActivatesThem) {
	// a second condition, assigned later and switched by a schedule that is never active, lacks a
	// climate reference: the set-up refuses it, instead of an evaluation reading the missing
	// reference when the schedule would switch the condition on
	const std::string schedule = "\t\t\t\t<Schedule>never</Schedule>\n";
	struct Case {
		const char *	module;
		std::string		complete;
		std::string		incomplete;
		std::string		message;
	};
	const std::string wta = flowDirection(0) + test::conditionParameter("ConvectiveSourcekCL", "m3/m2hPa", 1)
							+ test::conditionParameter("ConvectiveSourceHeight", "m", 5)
							+ test::conditionParameter("ConvectiveSourcePressure", "Pa", 0);
	const Case cases[] = {
		{"BEHeat",
		 test::fieldCondition("Active", "GroundWaterFlow", flowDirection(1) + test::climateReference("Velocity", "1e-05 m/s")
							  + test::climateReference("Temperature", "30 C")),
		 test::fieldCondition("Later", "GroundWaterFlow", schedule + flowDirection(1)
							  + test::climateReference("Temperature", "30 C")),
		 "Missing reference in field condition 'Later' with type 'Water flow in one direction through the "
		 "construction'.\nA climate condition of type 'Velocity (fluid/media)' needs to be specified."},
		{"BEHeatMoisture",
		 test::fieldCondition("Active", "ConvectiveSource", wta + test::climateReference("Temperature", "20 C")
							  + test::climateReference("RelativeHumidity", "50 %")
							  + test::climateReference("AmbientTemperature", "-10 C")),
		 test::fieldCondition("Later", "ConvectiveSource", schedule + wta + test::climateReference("Temperature", "20 C")
							  + test::climateReference("RelativeHumidity", "50 %")),
		 "Missing reference in field condition 'Later' with type 'Moisture source due to air flow through leakages "
		 "WTA 6.2'.\nAn additional climate condition of type 'Ambient temperature for use in WTAConvectionModel.' "
		 "needs to be specified."},
		{"BEHeat",
		 test::fieldCondition("Active", "EnergySource", test::climateReference("EnergySource", "10 J/m3s")),
		 test::fieldCondition("Later", "EnergySource", schedule + test::climateReference("Power", "10 W")),
		 "Missing reference in field condition 'Later' with type 'Simple energy source'.\nA climate condition of type "
		 "'Energie production rate' needs to be specified."},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.message);
		test::SourceProject p = project(c.module, test::steps(2, 0.1));
		p.m_schedules = "\t\t\t<Schedule name=\"never\" enabled=\"true\" />\n";
		p.m_fieldConditions = c.complete;
		p.m_heat.m_assignments += test::assignment("FieldCondition", "Element", "Active", "0 0 1 0");
		EXPECT_EQ(setupStack(p), std::vector<std::string>({"<no exception>"}));
		p.m_fieldConditions += c.incomplete;
		p.m_heat.m_assignments += test::assignment("FieldCondition", "Element", "Later", "0 0 1 0");
		EXPECT_EQ(setupStack(p), std::vector<std::string>({c.message, SETUP}));
	}

	// the schedule is linked and keeps the later condition inactive
	test::SourceProject p = project("BEHeat", test::steps(2, 0.1));
	p.m_schedules = "\t\t\t<Schedule name=\"never\" enabled=\"true\" />\n";
	p.m_fieldConditions = cases[2].complete + test::fieldCondition("Later", "EnergySource", schedule
																	+ test::climateReference("EnergySource", "20 J/m3s"));
	p.m_heat.m_assignments += test::assignment("FieldCondition", "Element", "Active", "0 0 1 0")
							  + test::assignment("FieldCondition", "Element", "Later", "0 0 1 0");
	// (a model of its own: the set-ups above made their own models the current one)
	HYGRION_MODEL::Model model;
	HYGRION::ArgParser args;
	test::initModel(model, args, writeFile("wall.h6p", p.text()).str());
	ModelImpl & m = *ModelImpl::m_self;
	m.setTime(0);
	m.setY(m.m_y0.data());
	ASSERT_EQ(m.ydot(nullptr), STEPRA::ModelInterface::CalculationSuccess);
	ASSERT_NE(test::modelFieldCondition("Later")->m_schedule, nullptr);
	EXPECT_EQ(test::source(0, Q::Source::ThermalLoad), 10);
}
