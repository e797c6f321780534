// The heat sources of field conditions: energy source (density, total power, sensor ramp),
// controlled frost-protection heating, heat exchanger; one module call at a time on states written
// by hand, compared with the hand values in the comments, and the energy balance of adiabatic slabs.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <KOR_Constants.h>

#include <HM_Exceptions.h>
#include <HM_ModelImpl.h>
#include <HM_ModuleSourceControlledHeating.h>
#include <HM_ModuleSourceEnergy.h>
#include <HM_Quantities.h>

#include "ModelTest.h"
#include "OutputFixture.h"
#include "SourceProject.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

using HYGRION_MODEL::ModelImpl;
namespace Q = HYGRION_MODEL::QUANTITIES;

namespace {

const std::string SETUP = "Error during model setup.";

/*! A slab of 'n' columns 'width' wide (1 m high and deep) of a material with rho c 1e6 J/m3K and
	lambda 1 W/mK, at 20 C, heat balance only, no interfaces.
*/
class HeatSourceTest : public test::ModelTest {
protected:
	test::SourceProject slab(unsigned int n, double width) {
		writeFile("Slab_1.m6", test::heatMaterialText("Slab", 1000, 1000, 1));
		test::SourceProject p;
		p.m_heat.m_materials = test::materialReference("Slab", "${Project Directory}/Slab_1.m6");
		p.m_heat.m_xSteps = test::steps(n, width);
		p.m_heat.m_assignments = test::assignment("Material", "Element", "Slab", "0 0 " + std::to_string(n - 1) + " 0");
		return p;
	}

	/*! Sets the model of the project up; evaluates it once at time 0 when 'evaluate'. */
	void init(const test::SourceProject & p, bool evaluate = true) {
		initModelFrom(p.text(), "slab.h6p", evaluate);
	}

	/*! The message stack of the set-up of the project. */
	std::vector<std::string> setupStack(const test::SourceProject & p) {
		return setupStackOf(p.text(), "slab.h6p");
	}
};

std::string sensorCondition(const std::string & name, const std::string & density, const std::string & sensor) {
	return test::fieldCondition(name, "EnergySource",
								test::climateReference("EnergySource", density)
								+ "\t\t\t\t<SensorOutputReference>" + sensor + "</SensorOutputReference>\n"
								+ test::conditionParameter("LimitT", "C", 5) + test::conditionParameter("LimitDeltaT", "K", 2));
}

const std::string USE_SOURCE = "\t\t\t\t<KOR:Flag name=\"UseSource\">true</KOR:Flag>\n";

} // namespace


TEST_F(HeatSourceTest, EnergySourceDensitiesAndSensorRamp) {
	// six columns of 0.5 m3; "Heater" gives 1000 W to columns 0-3 (2 m3): 500 W/m3 each; "Heating"
	// (+200 W/m3, column 4) and "Cooling" (-200 W/m3, column 5) ramp with the temperature of column
	// 0 (output "Sensor_T"), limit 5 C = 278.15 K, width 2 K
	test::SourceProject p = slab(6, 0.5);
	p.m_fieldConditions = test::fieldCondition("Heater", "EnergySource", USE_SOURCE + test::climateReference("Power", "1000 W"))
						  + sensorCondition("Heating", "200 J/m3s", "Sensor")
						  + sensorCondition("Cooling", "-200 J/m3s", "Sensor");
	p.m_outputs = test::elementOutput("Density_Q", "ThermalLoad", "W/m3") + test::elementOutput("Sensor_T", "Temperature", "C");
	p.m_heat.m_assignments += test::assignment("FieldCondition", "Element", "Heater", "0 0 3 0")
							  + test::assignment("FieldCondition", "Element", "Heating", "4 0 4 0")
							  + test::assignment("FieldCondition", "Element", "Cooling", "5 0 5 0")
							  + test::assignment("Output", "Element", "Density_Q", "1 0 1 0")
							  + test::assignment("Output", "Element", "Sensor_T", "0 0 0 0");
	init(p);
	ModelImpl & m = *ModelImpl::m_self;
	HYGRION_MODEL::AbstractModuleSource * energy = test::sourceModule("SourceEnergy");
	ASSERT_NE(energy, nullptr);
	ASSERT_DOUBLE_EQ(test::modelFieldCondition("Heater")->m_volume, 2.0);
	// the sensor's definition is the second one, whose name begins with "Sensor"
	EXPECT_EQ(test::modelFieldCondition("Heating")->m_sensorOutputIndex, 1);
	const unsigned int sensorElement = test::elementAt(0, 0);
	for (unsigned int i = 0; i < 4; ++i)
		EXPECT_DOUBLE_EQ(test::source(test::elementAt(i, 0), Q::Source::ThermalLoad), 500) << i;

	struct Case {
		double	Ts;			// K
		double	heating;	// W/m3
		double	cooling;
	};
	const Case cases[] = {
		{270.00, 200, 0},		// far below: heating full, cooling off
		{276.15, 200, 0},		// at T_L - dT: heating still full
		{277.15, 100, 0},		// T_L - dT/2: scale(0.5) = 0.5
		{277.65, 200 * (3 * 0.25 * 0.25 - 2 * 0.25 * 0.25 * 0.25), 0},	// x = 0.25: 3x^2 - 2x^3 = 0.15625
		{278.15, 0, -0.0},		// at T_L: heating 0, cooling ramp at 0
		{279.15, 0, -100},		// T_L + dT/2
		{280.15, 0, -200},		// from T_L + dT: cooling full
		{300.00, 0, -200},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.Ts);
		test::state(sensorElement, Q::State::Temperature) = c.Ts;
		energy->calculateModelData();
		EXPECT_DOUBLE_EQ(test::modelFieldCondition("Heating")->m_sensorValue, c.Ts);
		energy->updateSources(test::elementAt(4, 0));
		energy->updateSources(test::elementAt(5, 0));
		EXPECT_NEAR(test::source(test::elementAt(4, 0), Q::Source::ThermalLoad), c.heating, 1e-12);
		EXPECT_NEAR(test::source(test::elementAt(5, 0), Q::Source::ThermalLoad), c.cooling, 1e-12);
	}

	// the source as output, as the model writes it
	m.setTime(3600);
	ASSERT_EQ(m.ydot(nullptr), STEPRA::ModelInterface::CalculationSuccess);
	ASSERT_TRUE(m.updateOutputDataForWriting(*m.m_outputFileData[0].m_resFile, m.m_outputFileData[0], 0, false));
	EXPECT_DOUBLE_EQ(m.m_currentOutputValues.m_data.at(0), 500);
}


TEST(HeatSourceRamp, WidthZeroOrNegativeIsAStepAtTheLimit) {
	using HYGRION_MODEL::ModuleSourceEnergy;
	for (double dT : {0.0, -1.0}) {
		SCOPED_TRACE(dT);
		EXPECT_EQ(ModuleSourceEnergy::sensorRamp(50, 277, 278, dT), 50);
		EXPECT_EQ(ModuleSourceEnergy::sensorRamp(50, 278, 278, dT), 50);
		EXPECT_EQ(ModuleSourceEnergy::sensorRamp(50, 278.01, 278, dT), 0);
		EXPECT_EQ(ModuleSourceEnergy::sensorRamp(-50, 277.99, 278, dT), 0);
		EXPECT_EQ(ModuleSourceEnergy::sensorRamp(-50, 278, 278, dT), -50);
		EXPECT_EQ(ModuleSourceEnergy::sensorRamp(-50, 279, 278, dT), -50);
	}
}


TEST_F(HeatSourceTest, EnergySourceSetupMessages) {
	const std::string prepare = "[ModuleSourceEnergy::prepareCalculations]";
	struct Case {
		const char *				name;
		std::string					conditions;
		const char *				output;		// name of the one output definition, of 'quantity'
		const char *				quantity;
		std::vector<std::string>	stack;
	};
	const Case cases[] = {
		{"power missing", test::fieldCondition("Heater", "EnergySource", USE_SOURCE
											   + test::climateReference("EnergySource", "10 J/m3s")), "T", "Temperature",
		 {"Missing reference in field condition 'Heater' with type 'Simple energy source'.\n"
		  "A climate condition of type 'Heat load/power' needs to be specified.", SETUP}},
		{"density missing", test::fieldCondition("Heater", "EnergySource", test::climateReference("Power", "10 W")), "T", "Temperature",
		 {"Missing reference in field condition 'Heater' with type 'Simple energy source'.\n"
		  "A climate condition of type 'Energie production rate' needs to be specified.", SETUP}},
		{"no sensor output", sensorCondition("Heater", "10 J/m3s", "Sensor"), "T", "Temperature",
		 {"Missing output file definition with name 'Sensor'", SETUP}},
		{"sensor not a temperature", sensorCondition("Heater", "10 J/m3s", "Sensor"),
		 "Sensor_Q", "ThermalLoad",
		 {"Output file definition with name 'Sensor' (reference from energy source) must be a 'Temperature'.", SETUP}},
		{"sensor without limit",
		 test::fieldCondition("Heater", "EnergySource", test::climateReference("EnergySource", "10 J/m3s")
							  + "\t\t\t\t<SensorOutputReference>Sensor</SensorOutputReference>\n"),
		 "Sensor_T", "Temperature",
		 {"Missing parameter 'LimitT' from FC EnergySource 'Heater' with a sensor.", SETUP}},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		test::SourceProject p = slab(2, 0.1);
		p.m_fieldConditions = c.conditions;
		p.m_outputs = test::elementOutput(c.output, c.quantity, std::string(c.quantity) == "Temperature" ? "C" : "W/m3");
		p.m_heat.m_assignments += test::assignment("FieldCondition", "Element", "Heater", "1 0 1 0")
								  + test::assignment("Output", "Element", c.output, "0 0 0 0");
		EXPECT_EQ(setupStack(p), c.stack);
	}
}


TEST_F(HeatSourceTest, ControlledHeatingSwitchesWithDeadBandAndMinimumInterval) {
	// the controller replaces the energy source; its sensor is the temperature of column 0; the
	// heated condition covers column 1, column 2 has none
	test::SourceProject p = slab(3, 0.1);
	p.m_heat.m_extraSimulationParameters = "\t\t\t<SourceModules>\n\t\t\t\t<Module overrides=\"SourceEnergy\">"
										   "SourceControlledHeating</Module>\n\t\t\t</SourceModules>\n";
	p.m_fieldConditions = test::fieldCondition("Frost", "EnergySource", test::climateReference("EnergySource", "0 J/m3s"));
	p.m_outputs = test::elementOutput("T_SensorSurface_left", "Temperature", "C");
	p.m_heat.m_assignments += test::assignment("FieldCondition", "Element", "Frost", "1 0 1 0")
							  + test::assignment("Output", "Element", "T_SensorSurface_left", "0 0 0 0");
	init(p);
	ASSERT_EQ(test::sourceModule("SourceEnergy"), nullptr);
	HYGRION_MODEL::ModuleSourceControlledHeating * heating =
		dynamic_cast<HYGRION_MODEL::ModuleSourceControlledHeating *>(test::sourceModule("SourceControlledHeating"));
	ASSERT_NE(heating, nullptr);
	EXPECT_EQ(heating->m_sensorOutputIndex, 0);
	const unsigned int sensor = test::elementAt(0, 0);
	const unsigned int heated = test::elementAt(1, 0);
	const unsigned int other = test::elementAt(2, 0);

	struct Step {
		double	t;			// s
		double	Ts;			// K
		bool	asked;		// needStepCompleted
		double	power;		// W/m3 afterwards
		double	lastSwitch;	// s
	};
	const Step steps[] = {
		{0, 274, true, 240000, 0},			// first step: the start lies 1000 s after the last switching
		{10, 275.5, false, 240000, 0},		// dead band, and too early anyway
		{20, 277, false, 240000, 0},		// too early to switch off
		{31, 275.5, true, 240000, 0},		// dead band: stays on, no switching
		{35, 277, true, 0, 35},				// off
		{50, 274, false, 0, 35},			// 15 s after the last switching: no decision
		{66, 276.15, true, 0, 35},			// the threshold itself lies in the dead band
		{70, 275.15, true, 0, 35},
		{71, 275.1, true, 240000, 71},		// on again
	};
	for (const Step & s : steps) {
		SCOPED_TRACE(s.t);
		test::state(sensor, Q::State::Temperature) = s.Ts;
		EXPECT_EQ(heating->needStepCompleted(s.t), s.asked);
		heating->stepCompleted(s.t);
		EXPECT_EQ(heating->m_heatingPower, s.power);
		EXPECT_EQ(heating->m_lastSwitchTime, s.lastSwitch);
		test::source(other, Q::Source::ThermalLoad) = -1;
		heating->updateSources(heated);
		heating->updateSources(other);
		EXPECT_EQ(test::source(heated, Q::Source::ThermalLoad), s.power);
		EXPECT_EQ(test::source(other, Q::Source::ThermalLoad), -1);	// not its element: left as it is
	}
}


TEST_F(HeatSourceTest, ControlledHeatingSetupMessages) {
	const std::string prepare = "[ModuleSourceControlledHeating::prepareCalculations]";
	struct Case {
		const char *	output;
		const char *	quantity;
		std::string		message;
	};
	const Case cases[] = {
		{"T_Sensor", "Temperature", "Missing output file definition with name 'T_SensorSurface'"},
		{"T_SensorSurface", "ThermalLoad", "Output file definition with name 'T_SensorSurface' (reference from "
										   "controlled heating source) must be a 'Temperature'."},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.output);
		test::SourceProject p = slab(2, 0.1);
		p.m_heat.m_extraSimulationParameters = "\t\t\t<SourceModules>\n\t\t\t\t<Module overrides=\"SourceEnergy\">"
											   "SourceControlledHeating</Module>\n\t\t\t</SourceModules>\n";
		p.m_fieldConditions = test::fieldCondition("Frost", "EnergySource", test::climateReference("EnergySource", "0 J/m3s"));
		p.m_outputs = test::elementOutput(c.output, c.quantity, std::string(c.quantity) == "Temperature" ? "C" : "W/m3");
		p.m_heat.m_assignments += test::assignment("FieldCondition", "Element", "Frost", "1 0 1 0")
								  + test::assignment("Output", "Element", c.output, "0 0 0 0");
		std::optional<KOR::Exception> ex;
		{
			HYGRION_MODEL::Model model;
			HYGRION::ArgParser args;
			const std::string file = writeFile("slab.h6p", p.text()).str();
			ex = test::exceptionOf([&] { test::initModel(model, args, file); });
		}
		ASSERT_TRUE(ex.has_value());
		EXPECT_EQ(test::stackTexts(*ex), std::vector<std::string>({c.message, SETUP}));
		EXPECT_EQ(ex->messages().front().m_where, prepare);
	}
}


TEST_F(HeatSourceTest, HeatExchangerSpreadsItsPowerOverItsElements) {
	// columns 0.1, 0.2, 0.3 m (volumes 0.1, 0.2, 0.3 m3) share an exchanger with a fluid at 30 C
	// (303.15 K), h 60 W/K; column 3 has none. At 280, 290, 300 K: T_m = (28 + 58 + 90) / 0.6 =
	// 293.333... K; every element gets (303.15 - 293.333...) 60 / 0.6 = 981.666... W/m3
	test::SourceProject p = slab(4, 0.1);
	p.m_heat.m_xSteps = "0.1 0.2 0.3 0.1";
	p.m_fieldConditions = test::fieldCondition("Exchanger", "HeatExchanger",
											   test::climateReference("Temperature", "30 C")
											   + test::conditionParameter("HeatTransferCoefficient", "W/K", 60));
	p.m_heat.m_assignments += test::assignment("FieldCondition", "Element", "Exchanger", "0 0 2 0");
	init(p);
	HYGRION_MODEL::AbstractModuleSource * exchanger = test::sourceModule("SourceHeatExchanger");
	ASSERT_NE(exchanger, nullptr);
	const double T[3] = {280, 290, 300};
	for (unsigned int i = 0; i < 3; ++i)
		test::state(test::elementAt(i, 0), Q::State::Temperature) = T[i];
	const unsigned int outside = test::elementAt(3, 0);
	test::source(outside, Q::Source::ThermalLoad) = -1;
	exchanger->calculateModelData();
	for (unsigned int e = 0; e < 4; ++e)
		exchanger->updateSources(e);
	const double expected = (303.15 - 176.0 / 0.6) * 60 / 0.6;
	for (unsigned int i = 0; i < 3; ++i)
		EXPECT_NEAR(test::source(test::elementAt(i, 0), Q::Source::ThermalLoad), expected, 1e-9) << i;
	EXPECT_EQ(test::source(outside, Q::Source::ThermalLoad), -1);

	// all at the fluid temperature: nothing
	for (unsigned int i = 0; i < 3; ++i)
		test::state(test::elementAt(i, 0), Q::State::Temperature) = 303.15;
	exchanger->calculateModelData();
	for (unsigned int i = 0; i < 3; ++i) {
		exchanger->updateSources(test::elementAt(i, 0));
		EXPECT_NEAR(test::source(test::elementAt(i, 0), Q::Source::ThermalLoad), 0, 1e-9) << i;
	}

	// a missing fluid temperature ends the set-up
	p.m_fieldConditions = test::fieldCondition("Exchanger", "HeatExchanger",
											   test::conditionParameter("HeatTransferCoefficient", "W/K", 60));
	EXPECT_EQ(setupStack(p), std::vector<std::string>({"Missing reference in field condition 'Exchanger' with type 'Heat "
														"transfer from a heat exchanger to surrounding'.\nA climate "
														"condition of type 'Temperature' needs to be specified.", SETUP}));
}


TEST_F(HeatSourceTest, EnergySourceAndHeatExchangerKeepTheEnergyBalance) {
	// adiabatic slab of six 0.1 m columns: an energy source of 100 W/m3 in columns 0-2, an
	// exchanger (fluid 10 C, h 5 W/K) in columns 3-5. For any temperatures the energy change of the
	// slab is 100 x 0.3 + 5 (283.15 - T_m), T_m the mean temperature of columns 3-5, and the
	// source's elements keep their 100 W/m3 beside the exchanger's
	test::SourceProject p = slab(6, 0.1);
	p.m_fieldConditions = test::fieldCondition("Heater", "EnergySource", test::climateReference("EnergySource", "100 J/m3s"))
						  + test::fieldCondition("Exchanger", "HeatExchanger",
												 test::climateReference("Temperature", "10 C")
												 + test::conditionParameter("HeatTransferCoefficient", "W/K", 5));
	p.m_heat.m_assignments += test::assignment("FieldCondition", "Element", "Heater", "0 0 2 0")
							  + test::assignment("FieldCondition", "Element", "Exchanger", "3 0 5 0");
	init(p);
	ModelImpl & m = *ModelImpl::m_self;
	std::mt19937 random(3);
	std::uniform_real_distribution<double> temperature(270, 310);
	for (int round = 0; round < 4; ++round) {
		std::vector<double> y(m.m_n), ydot(m.m_n);
		double Tm = 0;
		for (unsigned int e = 0; e < m.m_nElements; ++e) {
			const double T = temperature(random);
			y[e] = 1e6 * T;
			if (m.m_elements[e].m_i >= 3)
				Tm += T / 3;
		}
		m.setTime(60.0 * (round + 1));
		m.setY(y.data());
		ASSERT_EQ(m.ydot(ydot.data()), STEPRA::ModelInterface::CalculationSuccess);
		double stored = 0;
		for (unsigned int e = 0; e < m.m_nElements; ++e) {
			stored += m.m_elements[e].m_V * ydot[e];
			if (m.m_elements[e].m_i < 3) {
				EXPECT_DOUBLE_EQ(test::source(e, Q::Source::ThermalLoad), 100);
			}
		}
		const double expected = 100 * 0.3 + 5 * (283.15 - Tm);
		EXPECT_NEAR(stored, expected, 1e-9 * (30 + 5 * 40));
	}
}


TEST_F(HeatSourceTest, AdiabaticSlabGainsTheSourceEnergy) {
	// 100 W/m3 in an adiabatic slab of four 0.1 m columns (0.4 m3) for one day: the stored energy
	// (space integral of "EnergyDensity") grows by 100 x 0.4 x 86400 = 3.456e6 J
	test::SourceProject p = slab(4, 0.1);
	p.m_heat.m_solverParameters = "\t\t\t<KOR:Parameter name=\"MaxTimeStep\" unit=\"h\">1</KOR:Parameter>\n";
	p.m_fieldConditions = test::fieldCondition("Heater", "EnergySource", test::climateReference("EnergySource", "100 J/m3s"));
	p.m_outputs = "\t\t\t<OutputFile name=\"energy\">\n"
				  "\t\t\t\t<Quantity unit=\"J\">EnergyDensity</Quantity>\n"
				  "\t\t\t\t<TimeType>None</TimeType>\n"
				  "\t\t\t\t<SpaceType>Integral</SpaceType>\n"
				  "\t\t\t\t<OutputGrid>hourly</OutputGrid>\n"
				  "\t\t\t</OutputFile>\n";
	p.m_heat.m_assignments += test::assignment("FieldCondition", "Element", "Heater", "0 0 3 0")
							  + test::assignment("Output", "Element", "energy", "0 0 3 0");
	init(p, false);
	test::runToEnd(m_model);
	const test::Rows energy = test::readRows(m_dir + "/slab/results/energy.h6o");
	ASSERT_EQ(energy.times.size(), 25u);
	const double gained = energy.values.back()[0] - energy.values.front()[0];
	EXPECT_NEAR(gained, 3.456e6, 1e-6 * 3.456e6);
	// the slab warms evenly: 3.456e6 J / (1e6 J/m3K x 0.4 m3) = 8.64 K
	for (unsigned int e = 0; e < 4; ++e)
		EXPECT_NEAR(test::state(e, Q::State::Temperature), 293.15 + 8.64, 1e-5) << e;
}


TEST_F(HeatSourceTest, ControlledHeatingKeepsACooledSlabAboveFreezing) {
	// two 0.05 m columns at 20 C cooled on the left by air at -10 C (25 W/m2K), both heated by the
	// controller, whose sensor is the left column. Without heating the slab would reach -10 C;
	// with it, once the sensor is down at 2 C, the heating (240000 W/m3: 2.4 K per 10 s) keeps it
	// between 2 C less one minute's cooling (about 0.25 K with steps of at most 1 min) and the
	// switch-off at 3 C plus the 30 s that the heating at least runs (7.2 K)
	test::SourceProject p = slab(2, 0.05);
	p.m_heat.m_solverParameters = "\t\t\t<KOR:Parameter name=\"MaxTimeStep\" unit=\"min\">1</KOR:Parameter>\n";
	p.m_heat.m_extraSimulationParameters = "\t\t\t<SourceModules>\n\t\t\t\t<Module overrides=\"SourceEnergy\">"
										   "SourceControlledHeating</Module>\n\t\t\t</SourceModules>\n";
	p.m_heat.m_interfaces = test::detailedInterface("Left", {"Cold"});
	p.m_heat.m_boundary = test::exchangeCondition("Cold", 25, -10);
	p.m_fieldConditions = test::fieldCondition("Frost", "EnergySource", test::climateReference("EnergySource", "0 J/m3s"));
	// the sensor gives current values; the hourly minima of the same temperature are written beside
	p.m_outputs = test::elementOutput("T_SensorSurface", "Temperature", "C")
				  + "\t\t\t<OutputFile name=\"Minimum\">\n"
					"\t\t\t\t<Quantity unit=\"C\">Temperature</Quantity>\n"
					"\t\t\t\t<TimeType>Min</TimeType>\n"
					"\t\t\t\t<SpaceType>Single</SpaceType>\n"
					"\t\t\t\t<OutputGrid>hourly</OutputGrid>\n"
					"\t\t\t</OutputFile>\n";
	p.m_heat.m_assignments += test::assignment("Interface", "Left", "Left", "0 0 0 0")
							  + test::assignment("FieldCondition", "Element", "Frost", "0 0 1 0")
							  + test::assignment("Output", "Element", "T_SensorSurface", "0 0 0 0")
							  + test::assignment("Output", "Element", "Minimum", "0 0 0 0");
	init(p, false);
	test::runToEnd(m_model);
	HYGRION_MODEL::ModuleSourceControlledHeating * heating =
		dynamic_cast<HYGRION_MODEL::ModuleSourceControlledHeating *>(test::sourceModule("SourceControlledHeating"));
	ASSERT_NE(heating, nullptr);
	EXPECT_GT(heating->m_lastSwitchTime, 0);
	// the hourly minima of the sensor, in C: down to the band, then never below 2 C less a minute's cooling
	const test::Rows sensor = test::readRows(m_dir + "/slab/results/Minimum.h6o");
	ASSERT_EQ(sensor.times.size(), 25u);
	bool reached = false;
	for (std::size_t i = 0; i < sensor.times.size(); ++i) {
		const double T = sensor.values[i][0];
		if (reached) {
			EXPECT_GT(T, 1.6) << "hour " << i;
		}
		reached = reached || T < 2;
		EXPECT_LT(T, 20 + 1e-9) << "hour " << i;
	}
	EXPECT_TRUE(reached);
	const double T = test::state(test::elementAt(0, 0), Q::State::Temperature) - 273.15;
	EXPECT_GT(T, 1.6);
	EXPECT_LT(T, 3 + 7.5);
}


// The account of a step that the integrator cannot take names the unknown that makes it fail:
// the middle column of nine gets an energy source of 1e9 W/m3 from a table read without
// interpolation (a jump the model does not announce) at 0.5 h; with MinTimeStep 1 s the error
// test fails at the smallest step. The account names that column (#4), its energy density at
// the last time reached (rho c 293.15 K = 2.9315e8 J/m3), the estimated local error of the
// failed step (not 0) and how fast the energy density grows there: by the source itself, 1e9
// J/m3 per s, the conduction to the neighbours being nothing yet. (The unknown that changed
// fastest at the last time reached, before the jump, was any column, changing by 0 J/m3 per s.)
TEST_F(HeatSourceTest, AccountOfAFailedStepNamesTheUnknownThatFailedIt) {
	test::SourceProject p = slab(9, 0.01);
	writeFile("source.ccd", "EnergySource J/m3s\n0 00:00:00 0\n0 00:30:00 1e9\n1 00:00:00 1e9\n");
	p.m_heat.m_end = "<KOR:Parameter name=\"End\" unit=\"h\">2</KOR:Parameter>";
	p.m_heat.m_solverParameters = "\t\t\t<KOR:Parameter name=\"MinTimeStep\" unit=\"s\">1</KOR:Parameter>\n";
	p.m_heat.m_climate = "\t\t\t<ClimateCondition name=\"Jump\" type=\"EnergySource\" kind=\"TabulatedData\">\n"
						 "\t\t\t\t<Filename>${Project Directory}/source.ccd</Filename>\n"
						 "\t\t\t\t<KOR:Flag name=\"UseInterpolation\">false</KOR:Flag>\n"
						 "\t\t\t</ClimateCondition>\n";
	p.m_fieldConditions = test::fieldCondition("Heater", "EnergySource", test::climateReference("EnergySource", "Jump"));
	p.m_heat.m_assignments += test::assignment("FieldCondition", "Element", "Heater", "4 0 4 0");
	ASSERT_NO_FATAL_FAILURE(init(p, false));

	const KOR::Exception ex = test::thrown([&] { test::runToEnd(m_model); });
	const std::vector<std::string> stack = test::stackTexts(ex);
	ASSERT_FALSE(stack.empty());
	const std::string & account = stack.front();
	const ModelImpl & m = *ModelImpl::m_self;
	const std::string element = HYGRION_MODEL::Exceptions::elementDescription(m.m_elements[4], "Slab");
	EXPECT_NE(account.find("In " + element + ", the energy density (2.9315e+08 J/m3) failed the error test most: in "
						   "the failed step of 1 s to t = "), std::string::npos) << account;
	const std::size_t error = account.find("its estimated local error was ");
	ASSERT_NE(error, std::string::npos) << account;
	EXPECT_GT(std::fabs(std::stod(account.substr(error + 30))), 0) << account;
	EXPECT_NE(account.find("it changes by 1e+09 J/m3 per s."), std::string::npos) << account;
	// CVODE's own message follows
	EXPECT_NE(ex.msgStack().find("the error test failed repeatedly or with |h| = hmin"), std::string::npos);
}
