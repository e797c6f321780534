// The input of an exported FMU that a climate condition of kind External becomes: its start
// value (the project's constant value, else the rule by quantity and unit), and why a constant
// value cannot be a start value.

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include <KOR_Exception.h>
#include <KOR_Parameter.h>
#include <KOR_Unit.h>

#include <HYGRION_ClimateCond.h>
#include <HYGRION_ExternalClimateInput.h>

namespace {

typedef HYGRION::ClimateCond CC;

CC external(CC::condition_t type, const char * name = "Outside") {
	CC cc;
	cc.m_name = name;
	cc.m_type = type;
	cc.m_kind = CC::CK_EXTERNAL;
	return cc;
}

CC external(CC::condition_t type, double constant, const char * unit) {
	CC cc = external(type);
	cc.m_para[CC::P_CONSTANT_VALUE].set("ConstantValue", constant, KOR::Unit(unit));
	return cc;
}

} // namespace


// Without a constant value: an air pressure starts at 101325 Pa, a vapour pressure (the same unit)
// at 2000 Pa, the others by their unit; with one, the project's value in the input's unit, with
// the digits that give the held value again (the conversion's last digits gone: 12.3 C, not the
// 12.300000000000011 that 285.45 K gives back).
TEST(HYGRION_ExternalClimateInput, StartValues) {
	const struct {
		const char *	m_what;
		CC				m_cc;
		const char *	m_unit;
		double			m_start;
	} cases[] = {
		{ "air pressure", external(CC::CC_GAS_PRESSURE), "Pa", 101325 },
		{ "vapour pressure", external(CC::CC_VAPOR_PRESSURE), "Pa", 2000 },
		{ "temperature", external(CC::CC_TEMPERATURE), "C", 23 },
		{ "relative humidity", external(CC::CC_RELATIVE_HUMIDITY), "%", 50 },
		{ "cloud coverage", external(CC::CC_CLOUD_COVERAGE), "%", 50 },
		{ "wind speed", external(CC::CC_WIND_VELOCITY), "m/s", 0 },
		{ "radiation", external(CC::CC_SW_RADIATION_DIRECT), "W/m2", 0 },
		{ "given air pressure", external(CC::CC_GAS_PRESSURE, 95000, "Pa"), "Pa", 95000 },
		{ "given in kPa", external(CC::CC_GAS_PRESSURE, 95.5, "kPa"), "Pa", 95500 },
		{ "given vapour pressure", external(CC::CC_VAPOR_PRESSURE, 1234.5, "Pa"), "Pa", 1234.5 },
		{ "given temperature", external(CC::CC_TEMPERATURE, 12.3, "C"), "C", 12.3 },
		{ "given near zero", external(CC::CC_TEMPERATURE, 0.001, "C"), "C", 0.001 },
		{ "given in K", external(CC::CC_TEMPERATURE, 278.15, "K"), "C", 5 },
		{ "given humidity", external(CC::CC_RELATIVE_HUMIDITY, 33.3, "%"), "%", 33.3 },
		{ "given as fraction", external(CC::CC_RELATIVE_HUMIDITY, 0.8, "---"), "%", 80 },
		{ "given zero", external(CC::CC_GAS_PRESSURE, 0, "Pa"), "Pa", 0 },
	};
	for (const auto & c : cases) {
		EXPECT_EQ(HYGRION::externalInputUnit(c.m_cc.m_type), c.m_unit) << c.m_what;
		const double start = HYGRION::externalInputStartValue(c.m_cc);
		EXPECT_EQ(start, c.m_start) << c.m_what;
		// converted back, the start value is the value the project holds
		const KOR::Parameter & constant = c.m_cc.m_para[CC::P_CONSTANT_VALUE];
		if (!constant.name.empty()) {
			KOR::Parameter back;
			back.set(start, KOR::Unit(c.m_unit));
			EXPECT_EQ(back.value, constant.value) << c.m_what;
		}
	}
}


// A start value that no importing tool could set, or that is none, is named with the condition,
// the value and the range; one in a unit of another kind cannot be a start value at all.
TEST(HYGRION_ExternalClimateInput, StartValueProblems) {
	const double nan = std::numeric_limits<double>::quiet_NaN();
	const struct {
		const char *	m_what;
		CC				m_cc;
		std::string		m_problem;
	} cases[] = {
		{ "temperature at the bound", external(CC::CC_TEMPERATURE, 100, "C"), "" },
		{ "temperature beyond", external(CC::CC_TEMPERATURE, 100.5, "C"),
		  "The constant value 100.5 C of the External climate condition 'Outside' lies outside the range of its "
		  "input, -100 C to 100 C." },
		{ "temperature beyond in K", external(CC::CC_TEMPERATURE, 20, "K"),
		  "The constant value 20 K of the External climate condition 'Outside' lies outside the range of its "
		  "input, -100 C to 100 C." },
		{ "air pressure in kPa", external(CC::CC_GAS_PRESSURE, -0.5, "kPa"),
		  "The constant value -0.5 kPa of the External climate condition 'Outside' lies outside the range of its "
		  "input, more than 0 Pa." },
		{ "humidity", external(CC::CC_RELATIVE_HUMIDITY, 120, "%"),
		  "The constant value 120 % of the External climate condition 'Outside' lies outside the range of its input, "
		  "0 % to 100 %." },
		{ "air pressure of 0", external(CC::CC_GAS_PRESSURE, 0, "Pa"),
		  "The constant value 0 Pa of the External climate condition 'Outside' lies outside the range of its input, "
		  "more than 0 Pa." },
		{ "negative radiation", external(CC::CC_SW_RADIATION_IMPOSED, -1, "W/m2"),
		  "The constant value -1 W/m2 of the External climate condition 'Outside' lies outside the range of its "
		  "input, 0 W/m2 or more." },
		{ "vapour pressure has no range", external(CC::CC_VAPOR_PRESSURE, -5, "Pa"), "" },
		{ "no constant value", external(CC::CC_GAS_PRESSURE), "" },
		{ "not a number", external(CC::CC_VAPOR_PRESSURE, nan, "Pa"),
		  "The constant value of the External climate condition 'Outside' is not a number." },
		{ "infinite", external(CC::CC_HEAT_FLUX, std::numeric_limits<double>::infinity(), "W/m2"),
		  "The constant value of the External climate condition 'Outside' is infinite." },
		{ "infinite below", external(CC::CC_HEAT_FLUX, -std::numeric_limits<double>::infinity(), "W/m2"),
		  "The constant value of the External climate condition 'Outside' is infinite." },
		{ "unit of another kind", external(CC::CC_TEMPERATURE, 3, "m"),
		  "The constant value of the climate condition 'Outside' is given in 'm', which cannot be converted into "
		  "'C', the unit of its input." },
	};
	for (const auto & c : cases)
		EXPECT_EQ(HYGRION::externalInputStartValueProblem(c.m_cc), c.m_problem) << c.m_what;
	EXPECT_THROW(HYGRION::externalInputStartValue(external(CC::CC_TEMPERATURE, 3, "m")), KOR::Exception);
}
