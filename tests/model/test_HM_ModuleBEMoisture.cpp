// The conversions of the moisture balance module that the heat balance and the moisture
// modules share: the liquid-content limiter, the derived moisture states and the initial
// moisture mass density; the check of the isothermal reference temperature.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <KOR_Constants.h>
#include <KOR_PhysicsFunctions.h>

#include <HYGRION_Element.h>
#include <HYGRION_InitialCond.h>

#include <MM_Material.h>

#include <HM_Constants.h>
#include <HM_ModelImpl.h>
#include <HM_ModuleBEMoisture.h>

#include "ModelTestHelpers.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

using HYGRION_MODEL::ModuleBEMoisture;

namespace {

/*! The test brick (RHO 1800, THETA_POR 0.3, THETA_EFF 0.28) with the given flags, prepared;
	without 'porosity' its THETA_POR line is removed.
*/
MM::Material material(const std::string & flags, bool porosity = true) {
	// The name stays Brick whatever the flags are, which is why the error about the air material
	// further down names Brick too.
	test::MaterialData d;
	d.flags = flags;
	if (flags.find("WATER_TIGHT") != std::string::npos)
		d.liquid = 0;
	std::string text = test::materialText("Brick", d);
	// The erased length runs from the two leading spaces up to and including the newline, hence
	// the + 1. The key has to be in the text: with find returning npos, erase throws
	// std::out_of_range.
	if (!porosity)
		text.erase(text.find("  THETA_POR"), text.find("\n", text.find("  THETA_POR")) + 1 - text.find("  THETA_POR"));
	test::TempDir dir;
	MM::Material m;
	m.read(KOR::Path(dir.writeFile("Brick_1.m6", text)));
	m.prepareCalculation(true);
	return m;
}

// The meaning of value follows from type: 0.1 is m3/m3 for a moisture content, 50 is kg/m3 for a
// moisture mass, -1e6 is Pa for a capillary pressure. The name turns up in error texts such as the
// one for 'Wet start'.
HYGRION::InitialCond initialCondition(HYGRION::InitialCond::condition_t type, double value, const std::string & name) {
	HYGRION::InitialCond ic;
	ic.m_type = type;
	ic.m_name = name;
	ic.m_value.set("Value", value);
	return ic;
}

} // namespace


// updateThetal turns the mass density m into thetaL = m / 1000 and compares it with THETA_EFF, the
// reference content and the robust maximum. For the brick, 290 gives 0.29, above 0.28 but within
// 0.3, and is cut to 280 silently; 320 gives 0.32 and is cut with a warning; 360 gives 0.36, above
// 0.35, and returns 1 with m unchanged.
TEST(ModuleBEMoisture, LiquidContentLimiter) {
	test::MessageCapture capture;
	const MM::Material brick = material("");
	const MM::Material noPorosity = material("", false);
	const MM::Material air = material("AIR");
	const MM::Material tight = material("VAPOR_TIGHT WATER_TIGHT");
	capture.setConsoleVerbosityLevel(3);
	// The arguments are filled in the order thetaL, THETA_EFF, reference content, robust maximum.
	// Without THETA_POR the third one is 0.28, because the reference falls back to THETA_EFF.
	const std::string robust = "ThetaL = %1 m3/m3 exceeds robust max. ThetaEff = %2 m3/m3, ThetaPor = %3 m3/m3, "
							   "RobustMax = %4 m3/m3, trying again with smaller time step.";
	const std::string clipping = "ThetaL = %1 m3/m3 exceeds open porosity. Clipping to ThetaEff = %2 m3/m3 for solver "
								 "robustness (ThetaPor = %3 m3/m3, RobustMax = %4 m3/m3).";
	struct Case {
		const char *			name;
		const MM::Material *	material;
		double					m;
		bool					clip;
		int						result;
		double					mAfter;
		// Compared only when result is 0; in the refused cases it just shows which content was
		// reached, such as 360 / 1000 = 0.36.
		double					thetaL;
		double					thetaMax;
		std::string				warning;
	};
	// brick: thetaRef = THETA_POR 0.3, robust maximum max(0.35, 0.33) = 0.35;
	// without THETA_POR: thetaRef = 0.28, robust maximum max(0.33, 0.308) = 0.33
	const Case cases[] = {
		{"at the limit", &brick, 280, true, 0, 280, 0.28, 0.28, ""},
		{"clipped silently", &brick, 290, true, 0, 280, 0.28, 0.28, ""},
		{"clipped with warning", &brick, 320, true, 0, 280, 0.28, 0.28,
		 KOR::FormatString(clipping).arg(0.32).arg(0.28).arg(0.3).arg(0.35).str()},
		{"above the robust maximum", &brick, 360, true, 1, 360, 0.36, 0.28,
		 KOR::FormatString(robust).arg(0.36).arg(0.28).arg(0.3).arg(0.35).str()},
		{"no clipping", &brick, 340, false, 0, 340, 0.34, 0.28, ""},
		// without the clip a content beyond the robust maximum is refused too: the saturation
		// line's pressure there overflowed the relative humidity
		{"no clipping, above the robust maximum", &brick, 360, false, 1, 360, 0.36, 0.28,
		 KOR::FormatString(robust).arg(0.36).arg(0.28).arg(0.3).arg(0.35).str()},
		{"no clipping, hundreds of times the pores", &brick, 3.06e5, false, 1, 3.06e5, 306, 0.28,
		 KOR::FormatString(robust).arg(306).arg(0.28).arg(0.3).arg(0.35).str()},
		{"negative", &brick, -5, true, 0, 0, 0, 0.28, ""},
		{"without porosity, clipped", &noPorosity, 320, true, 0, 280, 0.28, 0.28,
		 KOR::FormatString(clipping).arg(0.32).arg(0.28).arg(0.28).arg(0.33).str()},
		{"without porosity, too much", &noPorosity, 340, true, 1, 340, 0.34, 0.28,
		 KOR::FormatString(robust).arg(0.34).arg(0.28).arg(0.28).arg(0.33).str()},
		{"air", &air, 500, true, 0, 500, 0.5, 1, ""},
		{"tight", &tight, 50, true, 0, 0, 0, 0, ""}
	};
	// Air has thetaMax 1, so 500 passes untouched, while the tight material has thetaMax 0 and
	// loses its 50 kg/m3 without a warning. A negative mass is raised to 0 just as quietly.
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		capture.m_entries.clear();
		// No case expects -1, so an output that a successful call leaves unwritten fails the
		// comparison.
		double m = c.m, thetaL = -1, thetaMax = -1;
		EXPECT_EQ(ModuleBEMoisture::updateThetal(*c.material, m, thetaL, thetaMax, c.clip), c.result);
		EXPECT_DOUBLE_EQ(m, c.mAfter);
		EXPECT_DOUBLE_EQ(thetaMax, c.thetaMax);
		if (c.result == 0) {
			EXPECT_DOUBLE_EQ(thetaL, c.thetaL);
		}
		if (c.warning.empty())
			EXPECT_TRUE(capture.m_entries.empty());
		else {
			ASSERT_EQ(capture.m_entries.size(), 1u);
			EXPECT_EQ(capture.m_entries[0].text, c.warning);
			EXPECT_EQ(capture.m_entries[0].type, KOR::MSG_WARNING);
			EXPECT_EQ(capture.m_entries[0].level, 3);
			EXPECT_EQ(capture.m_entries[0].functionId, "[ModuleBEMoisture::updateThetal]");
		}
	}
	// below verbosity 3 nothing is composed
	capture.setConsoleVerbosityLevel(2);
	capture.m_entries.clear();
	// The same 320 gave a warning at level 3; the cut to 280 must not depend on the verbosity.
	double m = 320, thetaL, thetaMax;
	EXPECT_EQ(ModuleBEMoisture::updateThetal(brick, m, thetaL, thetaMax, true), 0);
	EXPECT_EQ(m, 280);
	EXPECT_TRUE(capture.m_entries.empty());
}


// The brick is tested as a round trip: a known capillary pressure goes through Thetal_pl to a mass
// density, and updateDerivedMoistureStates has to find that pressure again and give the matching
// phi and pv.
TEST(ModuleBEMoisture, DerivedStatesAndKelvinRelation) {
	test::MessageCapture capture;
	const MM::Material brick = material("");
	const MM::Material air = material("AIR");
	const MM::Material tight = material("VAPOR_TIGHT WATER_TIGHT");
	const double T = 293.15;
	const double psat = KOR::saturation_vapor_pressure(T);

	// Kelvin at 293.15 K: pc = ln(0.8) RHO_W R_VAPOR T = -30214318.2 Pa; pv = 0.8 psat = 1869.692 Pa
	EXPECT_NEAR(KOR::capillary_pressure_from_rh(0.8, T), -30214318.2, 0.1);
	// The element keeps only the address, so rh has to live as long as e is used; the air part
	// further down relies on it again.
	HYGRION::InitialCond rh = initialCondition(HYGRION::InitialCond::IC_RELATIVE_HUMIDITY, 0.8, "RH");
	HYGRION::Element e;
	e.m_initialConditions = {&rh};
	e.m_material = &brick;
	const double m80 = ModuleBEMoisture::computeInitialMoistureMassDensity(e, T);
	EXPECT_NEAR(m80, 1000 * brick.m_moistureStorage.Thetal_pl(-30214318.2, T), 1e-8);
	// pl starts well away from the expected pressure, here and before the later brick calls, so a
	// call that left it alone would fail.
	double phi, pl = -1e7, pv, pc;
	ModuleBEMoisture::updateDerivedMoistureStates(brick, m80, T, phi, pl, pv, pc);
	EXPECT_NEAR(pl, -30214318.2, 30);
	EXPECT_NEAR(phi, 0.8, 1e-6);
	EXPECT_NEAR(pv, 1869.692, 2e-3);

	// pc = -1e6 Pa: phi = exp(-1e6 / (RHO_W R_VAPOR T)) = 0.99264185
	pl = -1e5;
	ModuleBEMoisture::updateDerivedMoistureStates(brick, 1000 * brick.m_moistureStorage.Thetal_pl(-1e6, T), T, phi, pl,
												  pv, pc);
	EXPECT_NEAR(pl, -1e6, 1);
	// A tolerance of 0 asks for equality: below saturation pc is pl itself.
	EXPECT_NEAR(pc, pl, 0);
	EXPECT_NEAR(phi, 0.99264185, 1e-8);
	EXPECT_NEAR(pv, phi * psat, 1e-9);

	// oversaturated: pl > 0 gives pc = -1 Pa and phi > 1
	pl = 0;
	// 285 kg/m3 is 0.285 m3/m3, between THETA_EFF 0.28 and THETA_POR 0.3. The phi above 1 cannot
	// come from the Kelvin relation with pc = -1, since exp of a negative number is below 1.
	ModuleBEMoisture::updateDerivedMoistureStates(brick, 285, T, phi, pl, pv, pc);
	EXPECT_GT(pl, 0);
	EXPECT_EQ(pc, -1);
	EXPECT_GT(phi, 1);

	// air: the vapour content up to saturation
	e.m_material = &air;
	const double mAir = ModuleBEMoisture::computeInitialMoistureMassDensity(e, T);
	// This is the ideal gas law, pv / (R_VAPOR T), with pv = 0.8 psat; it gives about 0.0138
	// kg/m3.
	EXPECT_DOUBLE_EQ(mAir, psat * 0.8 / (T * KOR::R_VAPOR));
	ModuleBEMoisture::updateDerivedMoistureStates(air, mAir, T, phi, pl, pv, pc);
	EXPECT_NEAR(phi, 0.8, 1e-12);
	EXPECT_NEAR(pv, 1869.692, 2e-3);
	EXPECT_EQ(pl, HYGRION_MODEL::INVALID_PHYSICAL_VALUE);
	EXPECT_EQ(pc, HYGRION_MODEL::INVALID_PHYSICAL_VALUE);
	// Ten times a content at 80 % humidity is eight times saturation; phi stops at 1 instead of
	// reaching 8.
	ModuleBEMoisture::updateDerivedMoistureStates(air, 10 * mAir, T, phi, pl, pv, pc);
	EXPECT_EQ(phi, 1);

	// tight: nothing
	ModuleBEMoisture::updateDerivedMoistureStates(tight, 20, T, phi, pl, pv, pc);
	EXPECT_EQ(phi, 0);
	EXPECT_EQ(pv, 0);
	EXPECT_EQ(pl, HYGRION_MODEL::INVALID_PHYSICAL_VALUE);
	EXPECT_EQ(pc, HYGRION_MODEL::INVALID_PHYSICAL_VALUE);
}


// Each kind of condition has its own conversion to kg/m3: a content of 0.1 is multiplied by 1000
// to 100, a mass of 50 is taken as it is, and 0.01 kg/kg is multiplied by the density 1800 to 18.
// A content above THETA_EFF is an error here and is not cut.
TEST(ModuleBEMoisture, InitialMoistureMassDensity) {
	test::MessageCapture capture;
	const MM::Material brick = material("");
	const MM::Material air = material("AIR");
	const MM::Material tight = material("VAPOR_TIGHT WATER_TIGHT");
	typedef HYGRION::InitialCond IC;
	const char * const FUNC_ID = "[ModuleBEMoisture::computeInitialMoistureMassDensity]";
	struct Case {
		const char *			name;
		const MM::Material *	material;
		std::vector<IC>			conditions;
		double					expected;
		std::string				error;
		std::string				location;
	};
	// The later of two moisture conditions counts: 0.2 gives 200 although 50 was assigned first,
	// and the temperature between them is passed over. The tight material gives 0 even with 50
	// assigned.
	const Case cases[] = {
		{"moisture content", &brick, {initialCondition(IC::IC_MOISTURE_CONTENT, 0.1, "w")}, 100, "", ""},
		{"moisture mass", &brick, {initialCondition(IC::IC_MOISTURE_MASS, 50, "w")}, 50, "", ""},
		{"moisture by mass", &brick, {initialCondition(IC::IC_MOISTURE_MASS_BY_MASS, 0.01, "w")}, 18, "", ""},
		{"capillary pressure", &brick, {initialCondition(IC::IC_CAPILLARY_PRESSURE, -1e6, "pc")},
		 1000 * brick.m_moistureStorage.Thetal_pl(-1e6, 293.15), "", ""},
		{"last assigned wins", &brick, {initialCondition(IC::IC_MOISTURE_MASS, 50, "first"),
										initialCondition(IC::IC_TEMPERATURE, 300, "T"),
										initialCondition(IC::IC_MOISTURE_CONTENT, 0.2, "last")}, 200, "", ""},
		{"tight material", &tight, {initialCondition(IC::IC_MOISTURE_MASS, 50, "w")}, 0, "", ""},
		{"capillary pressure in air", &air, {initialCondition(IC::IC_CAPILLARY_PRESSURE, -1e6, "pc")}, 0,
		 "Initial condition CAPPRESS (Capillary pressure) is not applicable to air materials (material Brick).", FUNC_ID},
		{"above THETA_EFF", &brick, {initialCondition(IC::IC_MOISTURE_CONTENT, 0.29, "Wet start")}, 0,
		 "Initial moisture content is higher than Theta_Eff for 'Wet start'", FUNC_ID},
		{"none", &brick, {initialCondition(IC::IC_TEMPERATURE, 300, "T")}, 0,
		 "Missing initial condition of type 'MoistureContent' for element 4 (grid cell 1,2).",
		 "[AbstractModuleBE::findInitialCond]"}
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		HYGRION::Element e;
		e.m_n = 4;
		e.m_i = 1;
		e.m_j = 2;
		e.m_material = c.material;
		// The element gets pointers into the case's own vector, so the loop variables have to be
		// references; a copy of ic would be gone after each pass.
		for (const IC & ic : c.conditions)
			e.m_initialConditions.push_back(&ic);
		if (c.error.empty())
			EXPECT_NEAR(ModuleBEMoisture::computeInitialMoistureMassDensity(e, 293.15), c.expected, 1e-9);
		else {
			std::string location;
			EXPECT_EQ(test::exceptionText([&] { ModuleBEMoisture::computeInitialMoistureMassDensity(e, 293.15); },
										  &location), c.error);
			EXPECT_EQ(location, c.location);
		}
	}
}


// Both ends of the range are accepted, 150 and 373.15, while 149.99 and 373.16 fail. An empty name
// means that the parameter was not given, so it is reported as missing even with the valid value
// 293.15.
TEST(ModuleBEMoisture, IsothermalReferenceTemperature) {
	HYGRION_MODEL::ModelImpl model;
	ModuleBEMoisture module;
	KOR::Parameter & tRef = model.m_project.m_init.m_para[HYGRION::Init::SP_ISOTHERMAL_TREF];
	struct Case {
		const char *	name;
		double			value;
		std::string		error;
	};
	const Case cases[] = {
		{"IsothermalTRef", 150, ""}, {"IsothermalTRef", 373.15, ""}, {"IsothermalTRef", 293.15, ""},
		{"IsothermalTRef", 149.99, "Invalid isothermal reference temperature, 150 K <= T <= 373.15 K."},
		{"IsothermalTRef", 373.16, "Invalid isothermal reference temperature, 150 K <= T <= 373.15 K."},
		{"", 293.15, "Missing isothermal reference temperature parameter."}
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.value);
		tRef.name = c.name;
		tRef.value = c.value;
		if (c.error.empty())
			EXPECT_NO_THROW(module.checkParameters());
		else {
			std::string location;
			EXPECT_EQ(test::exceptionText([&] { module.checkParameters(); }, &location), c.error);
			EXPECT_EQ(location, "[ModuleBEMoisture::checkParameters]");
		}
	}
}
