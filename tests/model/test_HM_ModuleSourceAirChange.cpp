// The air change source of cavities: sensible heat, vapour and vapour enthalpy of the exchanged
// air against hand calculations, the flow rate spread over the condition's volume, and the
// climate references every assigned condition needs at set-up.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <KOR_Constants.h>
#include <KOR_PhysicsFunctions.h>

#include <HM_ModelImpl.h>
#include <HM_ModuleSourceAirChange.h>
#include <HM_Quantities.h>

#include "ModelTest.h"
#include "SourceProject.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

using HYGRION_MODEL::ModelImpl;
namespace Q = HYGRION_MODEL::QUANTITIES;

namespace {

const std::string SETUP = "Error during model setup.";

/*! Two 1 m3 elements (1 m x 1 m x 1 m) of the test brick at 20 C and 60 %, no interfaces. */
class AirChangeTest : public test::ModelTest {
protected:
	test::SourceProject project(const std::string & module) {
		writeFile("Brick_1.m6", test::hygroMaterialText(test::HygroMaterial()));
		test::SourceProject p;
		p.m_heat.m_module = module;
		p.m_heat.m_extraSimulationParameters = test::simulationParameter("IsothermalTRef", "C", 20)
											   + test::defaultRelativeHumidity(60);
		p.m_heat.m_materials = test::materialReference("Brick", "${Project Directory}/Brick_1.m6");
		p.m_heat.m_xSteps = test::steps(2, 1);
		p.m_heat.m_ySteps = "1";
		p.m_zSteps = "1";
		p.m_heat.m_assignments = test::assignment("Material", "Element", "Brick", "0 0 1 0");
		return p;
	}

	/*! The project with the field condition on both elements, set up and evaluated at time 0. */
	void init(test::SourceProject p, const std::string & condition) {
		p.m_fieldConditions = condition;
		p.m_heat.m_assignments += test::assignment("FieldCondition", "Element", "Cavity", "0 0 1 0");
		initModelFrom(p.text(), "wall.h6p", true);
	}

	std::vector<std::string> setupStack(const test::SourceProject & p) {
		return setupStackOf(p.text(), "wall.h6p");
	}
};

/*! An "AirChange" condition named "Cavity" with outside air of 0 C and 50 % and the given rate
	references and flags.
*/
std::string cavity(const std::string & rate) {
	return test::fieldCondition("Cavity", "AirChange", rate + test::climateReference("Temperature", "0 C")
											+ test::climateReference("RelativeHumidity", "50 %"));
}

const std::string ONE_PER_HOUR = test::climateReference("FluidChangeRate", "1 1/h");

} // namespace


TEST_F(AirChangeTest, SensibleHeatOfTheExchangedAir) {
	// 1 1/h, 0 C outside, 20 C inside: 1006 * 1.205 * (0 - 20) / 3600 = -6.73461 W/m3
	ASSERT_NO_FATAL_FAILURE(init(project("BEHeat"), cavity(ONE_PER_HOUR)));
	for (unsigned int e = 0; e < 2; ++e) {
		EXPECT_NEAR(test::source(e, Q::Source::ThermalLoadAirChange), -6.73461, 5e-6) << e;
		// without moisture balance no vapour enthalpy
		EXPECT_EQ(test::source(e, Q::Source::MoistureEnthalpyAirChange), 0) << e;
	}
	// the source enters the energy balance: sum of the element's heat sources
	EXPECT_NEAR(ModelImpl::m_self->m_ydot[0], -6.73461, 5e-6);
}


TEST_F(AirChangeTest, FlowRateOverTheConditionsVolume) {
	// 0.01 m3/s through the 2 m3 of the condition: n = 0.005 1/s in both elements
	const std::string rate = "\t\t\t\t<KOR:Flag name=\"UseFlowRate\">true</KOR:Flag>\n"
							 + test::climateReference("FluidFlowRate", "0.01 m3/s");
	ASSERT_NO_FATAL_FAILURE(init(project("BEHeat"), cavity(rate)));
	for (unsigned int e = 0; e < 2; ++e)
		EXPECT_NEAR(test::source(e, Q::Source::ThermalLoadAirChange), 1006 * 1.205 * -20 * 0.005, 1e-9) << e;
}


TEST_F(AirChangeTest, VapourAndItsEnthalpy) {
	ASSERT_NO_FATAL_FAILURE(init(project("BEHeatMoisture"), cavity(ONE_PER_HOUR)));
	const double n = 1.0 / 3600;
	// outside 50 % at 0 C, inside the element's vapour pressure at 20 C
	const double rhoOut = 0.5 * KOR::saturation_vapor_pressure(273.15) / (461.89 * 273.15);
	EXPECT_NEAR(rhoOut, 2.42e-3, 0.01e-3);
	const double pvIn = test::state(0, Q::State::VaporPressure);
	EXPECT_NEAR(pvIn, 0.6 * KOR::saturation_vapor_pressure(293.15), 1e-3 * pvIn);
	const double rhoIn = pvIn / (461.89 * 293.15);
	EXPECT_NEAR(test::source(0, Q::Source::MoistureLoadAirChange), (rhoOut - rhoIn) * n, 1e-15);
	EXPECT_LT(test::source(0, Q::Source::MoistureLoadAirChange), 0);
	EXPECT_NEAR(test::source(0, Q::Source::MoistureEnthalpyAirChange),
				n * (rhoOut * (2050 * 273.15 + 3.08e6) - rhoIn * (2050 * 293.15 + 3.08e6)), 1e-9);
	EXPECT_NEAR(test::source(0, Q::Source::ThermalLoadAirChange), -6.73461, 5e-6);

	// equal air inside and outside: nothing exchanged
	ModelImpl & m = *ModelImpl::m_self;
	HYGRION::FieldCond & fc = *test::modelFieldCondition("Cavity");
	const_cast<HYGRION::ClimateCond *>(fc.m_climateConds[HYGRION::ClimateCond::CC_TEMPERATURE])->m_currentValue = 293.15;
	const_cast<HYGRION::ClimateCond *>(fc.m_climateConds[HYGRION::ClimateCond::CC_RELATIVE_HUMIDITY])->m_currentValue
		= pvIn / KOR::saturation_vapor_pressure(293.15);
	m.m_sourceModules.front()->updateSources(0);
	EXPECT_EQ(test::source(0, Q::Source::ThermalLoadAirChange), 0);
	EXPECT_NEAR(test::source(0, Q::Source::MoistureLoadAirChange), 0, 1e-18);
	EXPECT_NEAR(test::source(0, Q::Source::MoistureEnthalpyAirChange), 0, 1e-9);
}


TEST_F(AirChangeTest, MoistureWithoutHeatUsesTheIsothermalTemperature) {
	ASSERT_NO_FATAL_FAILURE(init(project("BEMoisture"), cavity(ONE_PER_HOUR)));
	const double rhoOut = 0.5 * KOR::saturation_vapor_pressure(273.15) / (461.89 * 273.15);
	const double rhoIn = test::state(0, Q::State::VaporPressure) / (461.89 * 293.15);
	EXPECT_NEAR(test::source(0, Q::Source::MoistureLoadAirChange), (rhoOut - rhoIn) / 3600, 1e-15);
	// neither heat source exists without heat balance
	EXPECT_THROW(test::slot(KOR::Quantity::SOURCE, Q::Source::ThermalLoadAirChange), KOR::Exception);
}



TEST_F(AirChangeTest, VOCExchangedWithOutsideAir) {
	// the VOC branch on slots of a heat model (a pollutant balance offers the real ones): the
	// element's VOC density read from a state slot set here, the load written into the unused
	// vapour enthalpy slot
	ASSERT_NO_FATAL_FAILURE(init(project("BEHeat"), cavity(ONE_PER_HOUR)));
	HYGRION_MODEL::ModuleSourceAirChange * module =
		dynamic_cast<HYGRION_MODEL::ModuleSourceAirChange *>(test::sourceModule("SourceAirChange"));
	ASSERT_NE(module, nullptr);
	EXPECT_EQ(module->m_vocLoadAirChangeIndex, HYGRION_MODEL::ModuleSourceAirChange::UNUSED_INDEX);
	EXPECT_EQ(module->m_moistureLoadAirChangeIndex, HYGRION_MODEL::ModuleSourceAirChange::UNUSED_INDEX);
	module->m_vocLoadAirChangeIndex = test::slot(KOR::Quantity::SOURCE, Q::Source::MoistureEnthalpyAirChange);
	module->m_intrinsicVOCDensityIndex = test::slot(KOR::Quantity::STATE, Q::State::ThermalConductivity);
	test::state(0, Q::State::ThermalConductivity) = 4e-6;
	// without VOCDensity the outside air is clean: -rho_VOC,in n
	module->updateSources(0);
	EXPECT_NEAR(test::source(0, Q::Source::MoistureEnthalpyAirChange), -4e-6 / 3600, 1e-20);
	EXPECT_NEAR(test::source(0, Q::Source::ThermalLoadAirChange), -6.73461, 5e-6);
	// with it, the difference of the two densities
	HYGRION::ClimateCond outside(HYGRION::ClimateCond::CC_VOC_DENSITY);
	outside.m_currentValue = 1e-6;
	HYGRION::FieldCond & fc = *test::modelFieldCondition("Cavity");
	fc.m_climateConds[HYGRION::ClimateCond::CC_VOC_DENSITY] = &outside;
	module->updateSources(0);
	EXPECT_NEAR(test::source(0, Q::Source::MoistureEnthalpyAirChange), (1e-6 - 4e-6) / 3600, 1e-20);
	fc.m_climateConds[HYGRION::ClimateCond::CC_VOC_DENSITY] = nullptr;
	module->m_vocLoadAirChangeIndex = HYGRION_MODEL::ModuleSourceAirChange::UNUSED_INDEX;
}

TEST_F(AirChangeTest, EveryAssignedConditionNeedsItsClimateReferences) {
	const std::string type = "Air exchange with ambient air for a given air change rate";
	auto message = [&](const std::string & name, const std::string & climate) {
		return "Missing reference in field condition '" + name + "' with type '" + type + "'.\nA climate condition of "
			   "type '" + climate + "' needs to be specified.";
	};
	struct Case {
		const char *	module;
		std::string		condition;
		std::string		message;
	};
	const std::string T = test::climateReference("Temperature", "0 C");
	const std::string RH = test::climateReference("RelativeHumidity", "50 %");
	const std::string flowRate = "\t\t\t\t<KOR:Flag name=\"UseFlowRate\">true</KOR:Flag>\n";
	const Case cases[] = {
		{"BEHeat", test::fieldCondition("Cavity", "AirChange", ONE_PER_HOUR), message("Cavity", "Temperature")},
		{"BEHeatMoisture", test::fieldCondition("Cavity", "AirChange", ONE_PER_HOUR + T),
		 message("Cavity", "Relative humidity")},
		{"BEHeat", test::fieldCondition("Cavity", "AirChange", T), message("Cavity", "Air/gas/fluid change rate")},
		{"BEHeat", test::fieldCondition("Cavity", "AirChange", flowRate + ONE_PER_HOUR + T),
		 message("Cavity", "Air/gas/fluid flow rate")},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.message);
		test::SourceProject p = project(c.module);
		p.m_fieldConditions = c.condition;
		p.m_heat.m_assignments += test::assignment("FieldCondition", "Element", "Cavity", "0 0 1 0");
		EXPECT_EQ(setupStack(p), std::vector<std::string>({c.message, SETUP}));
	}

	// a condition that a schedule switches on later is checked at set-up as well, not read
	// without its references when it becomes active
	test::SourceProject p = project("BEHeatMoisture");
	p.m_schedules = "\t\t\t<Schedule name=\"never\" enabled=\"true\" />\n";
	p.m_fieldConditions = cavity(ONE_PER_HOUR)
						  + test::fieldCondition("Later", "AirChange", "\t\t\t\t<Schedule>never</Schedule>\n"
												 + ONE_PER_HOUR + T);
	p.m_heat.m_assignments += test::assignment("FieldCondition", "Element", "Cavity", "0 0 1 0");
	EXPECT_EQ(setupStack(p), std::vector<std::string>({"<no exception>"}));
	p.m_heat.m_assignments += test::assignment("FieldCondition", "Element", "Later", "1 0 1 0");
	EXPECT_EQ(setupStack(p), std::vector<std::string>({message("Later", "Relative humidity"), SETUP}));
}
