#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include <KOR_Exception.h>
#include <KOR_Unit.h>
#include <KOR_UnitList.h>

#include "TestHelpers.h"

namespace {

using test::Caught;
using test::catchKOR;

double convert(double value, const char * from, const char * to) {
	KOR::UnitList::instance().convert(KOR::Unit(from), KOR::Unit(to), value);
	return value;
}

} // namespace


TEST(UnitConversion, FactorAndOffsetConversions) {
	struct Case { double value; const char * from; const char * to; double expected; };
	// expected values worked out by hand from the definitions of the units
	const Case cases[] = {
		{ 20,	"C",	"K",	293.15 },
		{ 0,	"K",	"C",	-273.15 },
		{ 1500,	"mm",	"m",	1.5 },
		{ 1,	"h",	"min",	60 },
		{ 1,	"kWh",	"J",	3.6e6 },
		{ 1,	"W",	"kJ/d",	86.4 },			// 86400 J per day
		{ 1,	"d",	"s",	86400 },
		{ 1,	"a",	"h",	8760 },			// 365 days
		{ 250,	"ms",	"min",	0.25 / 60 },
		{ 1,	"bar",	"Pa",	1e5 },
		{ 1,	"kPa",	"hPa",	10 },
		{ 1,	"mbar",	"Pa",	100 },
		{ 1,	"Deg",	"Rad",	1 / 57.2958 },
		{ 1,	"g/m2h","kg/m2s", 1 / 3.6e6 },
		{ 1,	"mm/d",	"L/m2s", 1 / 86400.0 },
		{ 1,	"L/m2h","mm/h",	1 },
		{ 1,	"l/m2h","L/m2s", 1 / 3600.0 },	// old name
		{ 40,	"Vol%",	"m3/m3", 0.4 },
		{ 50,	"%",	"1/10",	5 },
		{ 1,	"kJ/kgK","Ws/gK", 1 },
		{ 3,	"t",	"g",	3e6 },
		{ 1,	"g/cm3","kg/m3", 1000 },
		{ 1,	"\xC2\xB5g/m3", "mg/m3", 1e-3 },
		{ 1,	"mol/L","mmol/L", 1000 },
		{ 2,	"MWh",	"kWh",	2000 },
		{ 1,	"m3/h",	"dm3/s", 1000 / 3600.0 },
		{ 1,	"cm/h",	"m/s",	1 / 360000.0 },
		{ 36,	"kg/h",	"g/s",	10 },
		{ 1,	"J/cm3","kWh/m3", 1e6 / 3.6e6 },
		{ 5,	"undefined", "undefined", 5 },
	};
	for (const Case & c : cases) {
		double v = convert(c.value, c.from, c.to);
		EXPECT_NEAR(v, c.expected, 1e-12 * std::fabs(c.expected)) << c.value << " " << c.from << " -> " << c.to;
	}
}


TEST(UnitConversion, Relations) {
	KOR::UnitList & list = KOR::UnitList::instance();
	double factor = 0;
	unsigned int op = 99;
	list.relate_units(list.retrieve("C"), list.retrieve("K"), factor, op);
	EXPECT_EQ(op, 1u);
	EXPECT_DOUBLE_EQ(factor, 273.15);
	list.relate_units(list.retrieve("m"), list.retrieve("mm"), factor, op);
	EXPECT_EQ(op, 3u);
	EXPECT_EQ(factor, 1000);
	list.relate_units(list.retrieve("h"), list.retrieve("min"), factor, op);
	EXPECT_EQ(op, 3u);
	EXPECT_EQ(factor, 60);
	list.relate_units(list.retrieve("sqrt(h)"), list.retrieve("s"), factor, op);
	EXPECT_EQ(op, 5u);
	EXPECT_EQ(factor, 1);

	// a unit to itself: "same value" from the table, "multiply by 1" from the unit
	list.relate_units(list.retrieve("mm"), list.retrieve("mm"), factor, op);
	EXPECT_EQ(op, 0u);
	EXPECT_EQ(factor, 1);
	KOR::Unit mm("mm");
	mm.relate_to(mm, factor, op);
	EXPECT_EQ(op, 3u);
	EXPECT_EQ(factor, 1);

	mm.relate_to(std::string("dm"), factor, op);
	EXPECT_EQ(op, 3u);
	EXPECT_DOUBLE_EQ(factor, 0.01);
	mm.relate_to(KOR::Unit("m").id(), factor, op);
	EXPECT_DOUBLE_EQ(factor, 0.001);
	Caught c = catchKOR([&]{ mm.relate_to(std::string("furlong"), factor, op); });
	EXPECT_EQ(c.what, "Unit 'furlong' not found.");
	EXPECT_EQ(c.where, "[Unit::relate_to]");
}


TEST(UnitConversion, DifferentGroupsCannotBeRelated) {
	double v = 7;
	Caught c = catchKOR([&]{ KOR::UnitList::instance().convert(KOR::Unit("m"), KOR::Unit("s"), v); });
	EXPECT_EQ(c.what, "Can't relate unit [m] to [s]!");
	EXPECT_EQ(c.where, "[UnitList::relate_units]");
	EXPECT_EQ(v, 7);
	// "-" is a unit of its own, not the dimensionless "---"
	c = catchKOR([&]{ KOR::UnitList::instance().convert(KOR::Unit("%"), KOR::Unit("-"), v); });
	EXPECT_EQ(c.what, "Can't relate unit [%] to [-]!");
	double f;
	unsigned int op;
	c = catchKOR([&]{ KOR::Unit("undefined").relate_to(KOR::Unit("m"), f, op); });
	EXPECT_EQ(c.what, "Can't relate unit [undefined] to [m]!");
}


TEST(UnitConversion, SquareRootAndLogarithmUnits) {
	EXPECT_DOUBLE_EQ(convert(3600, "s", "sqrt(h)"), 1);
	EXPECT_DOUBLE_EQ(convert(2, "sqrt(h)", "min"), 240);		// 4 h
	EXPECT_DOUBLE_EQ(convert(3, "sqrt(s)", "sqrt(h)"), 0.05);	// sqrt(9 s / 3600)
	EXPECT_DOUBLE_EQ(convert(2, "sqrt(s)", "s"), 4);
	EXPECT_DOUBLE_EQ(convert(1, "g/m3", "log(mg/m3)"), 3);
	EXPECT_DOUBLE_EQ(convert(2, "log(g/m3)", "mg/m3"), 100000);
	EXPECT_DOUBLE_EQ(convert(-3, "log(kg/m3)", "log(\xC2\xB5g/m3)"), 6);	// 1 g/m3 = 1e6 µg/m3
	EXPECT_DOUBLE_EQ(convert(0.01, "kg/m3", "log(kg/m3)"), -2);
	EXPECT_DOUBLE_EQ(convert(1e-6, "kg/m3", "log(mg/m3)"), 0);

	// a NaN passes the checks and stays NaN
	EXPECT_TRUE(std::isnan(convert(std::numeric_limits<double>::quiet_NaN(), "s", "sqrt(s)")));
	EXPECT_TRUE(std::isnan(convert(std::numeric_limits<double>::quiet_NaN(), "g/m3", "log(g/m3)")));

	struct ErrCase { double value; const char * from; const char * to; const char * msg; const char * where; };
	const ErrCase errors[] = {
		{ 0,  "g/m3", "log(g/m3)", "Trying to take logarithm of zero or negative number!", "[UnitList::convert_special]" },
		{ -1, "mg/m3", "log(\xC2\xB5g/m3)", "Trying to take logarithm of zero or negative number!", "[UnitList::convert_special]" },
		{ -1, "s", "sqrt(s)", "Trying to take square root of negative number!", "[UnitList::convert_special]" },
		{ -1, "h", "sqrt(h)", "Trying to take square root of negative number!", "[UnitList::convert_special]" },
		{ 60, "log(kg/m3)", "kg/m3", "Exponent too large in power function, exponent = 60", "[KOR::f_pow10]" },
	};
	for (const ErrCase & e : errors) {
		double v = e.value;
		Caught c = catchKOR([&]{ KOR::UnitList::instance().convert(KOR::Unit(e.from), KOR::Unit(e.to), v); });
		EXPECT_EQ(c.what, e.msg) << e.from << " -> " << e.to;
		EXPECT_EQ(c.where, e.where);
		EXPECT_EQ(v, e.value);		// a failed conversion leaves the value alone
	}
}


TEST(UnitConversion, IntegralUnits) {
	struct Case { const char * unit; bool space; bool time; const char * expected; };
	const Case cases[] = {
		{ "W/m2",	false, true,  "J/m2" },
		{ "kg/m3s",	true,  true,  "kg" },
		{ "kg/m3s",	true,  false, "kg/s" },
		{ "g/m2h",	true,  true,  "kg" },
		{ "kg/ms",	true,  false, "kg/s" },
		{ "kg/m3",	true,  false, "kg" },
		{ "W/m2",	true,  false, "J/s" },
		{ "J/m3",	true,  false, "J" },
		{ "mm",		true,  false, "m" },
		{ "%",		false, true,  "s" },
		{ "1/s",	false, true,  "1" },
		{ "kg/m2s",	false, true,  "kg/m2" },
		{ "W/m3",	false, true,  "J/m3" },
		{ "kg/s",	false, true,  "kg" },
		{ "C",		false, false, "C" },		// no integral: the unit itself, not its base
	};
	for (const Case & c : cases)
		EXPECT_EQ(KOR::UnitList::integralQuantity(KOR::Unit(c.unit), c.space, c.time).name(), c.expected)
			<< c.unit << " " << c.space << c.time;

	Caught c = catchKOR([]{ KOR::UnitList::integralQuantity(KOR::Unit("K"), false, true); });
	EXPECT_EQ(c.what, "Cannot obtain integral unit for base unit K.");
	EXPECT_EQ(c.where, "[UnitList::integralQuantity]");
	c = catchKOR([]{ KOR::UnitList::integralQuantity(KOR::Unit("C"), true, true); });
	EXPECT_EQ(c.what, "Cannot obtain integral unit for base unit K.");
	// "L/m2s" over time would be "L/m2", which is no unit
	c = catchKOR([]{ KOR::UnitList::integralQuantity(KOR::Unit("L/m2h"), false, true); });
	EXPECT_EQ(c.what, "Unit 'L/m2' not found.");
	EXPECT_EQ(c.where, "[Unit::Unit]");
	// "m" over space stays "m"; "s" itself has nothing in front of "/s"
	c = catchKOR([]{ KOR::UnitList::integralQuantity(KOR::Unit("s"), false, true); });
	EXPECT_EQ(c.what, "Cannot obtain integral unit for base unit s.");
}


TEST(UnitConversion, LabelsWithIntegralUnits) {
	EXPECT_EQ(KOR::UnitList::replaceUnitWithIntegralUnit("Heat flux [W/m2] (left)"), "Heat flux [J/m2] (left)");
	EXPECT_EQ(KOR::UnitList::replaceUnitWithIntegralUnit("[kg/m2s]"), "[kg/m2]");

	Caught c = catchKOR([]{ KOR::UnitList::replaceUnitWithIntegralUnit("Flux [W/m2"); });
	EXPECT_EQ(c.what, "Malformed string 'Flux [W/m2', expected [<unit>] within string.");
	EXPECT_EQ(c.where, "[UnitList::replaceUnitWithIntegralUnit]");
	c = catchKOR([]{ KOR::UnitList::replaceUnitWithIntegralUnit("Flux ]W/m2["); });
	EXPECT_EQ(c.what, "Malformed string 'Flux ]W/m2[', expected [<unit>] within string.");

	c = catchKOR([]{ KOR::UnitList::replaceUnitWithIntegralUnit("T [C]"); });
	EXPECT_EQ(c.what, "Unknown/invalid unit in string 'T [C]', cannot determine time integral unit.");
	EXPECT_EQ(c.where, "[UnitList::replaceUnitWithIntegralUnit]");
	EXPECT_EQ(c.stack, "Cannot obtain integral unit for base unit K. \n"
					   "Unknown/invalid unit in string 'T [C]', cannot determine time integral unit.");
	c = catchKOR([]{ KOR::UnitList::replaceUnitWithIntegralUnit("x [foo]"); });
	EXPECT_EQ(c.stack, "Unit 'foo' not found. \n"
					   "Unknown/invalid unit in string 'x [foo]', cannot determine time integral unit.");
}


namespace {
/*! Reads a unit table of its own and restores the built-in table afterwards. */
class UnitConversionFileTable : public ::testing::Test {
protected:
	void SetUp() override {
		// offsets, factors, zero factors, an unknown special unit
		ASSERT_TRUE(list.read(std::string(
			"B + 10 P - 4 M * 2 D \n"
			"S * 0 Z / 0 Q * 1000 mS / 60 mn % 0 foo \n"), true));
	}
	void TearDown() override {
		ASSERT_TRUE(list.read_default());
	}
	double conv(double v, const char * from, const char * to) {
		list.convert(list.retrieve(from), list.retrieve(to), v);
		return v;
	}
	KOR::UnitList & list = KOR::UnitList::instance();
};
} // namespace


TEST_F(UnitConversionFileTable, OffsetsFactorsAndTheirErrors) {
	EXPECT_DOUBLE_EQ(conv(15, "P", "B"), 5);		// base plus 10: back by subtracting 10
	EXPECT_DOUBLE_EQ(conv(5, "B", "P"), 15);
	EXPECT_DOUBLE_EQ(conv(5, "B", "M"), 1);
	EXPECT_DOUBLE_EQ(conv(15, "P", "M"), 1);		// 15 - 10 - 4
	EXPECT_DOUBLE_EQ(conv(1, "M", "P"), 15);
	EXPECT_DOUBLE_EQ(conv(3, "mS", "mn"), 3e-3 / 60);
	EXPECT_DOUBLE_EQ(conv(7, "foo", "S"), 7);		// special unit of unknown name: value kept
	EXPECT_DOUBLE_EQ(conv(7, "S", "foo"), 7);

	struct ErrCase { const char * from; const char * to; const char * msg; };
	const ErrCase errors[] = {
		{ "Z", "S", "Div by zero! (tried to convert [Z] to [S] )!" },
		{ "S", "Q", "Div by zero! (tried to convert [S] to [Q] )!" },
		{ "mS", "Q", "Div by zero! (tried to convert [mS] to [Q] )!" },
		{ "P", "D", "* and / operations not allowed when using + and - operations! (tried to convert [P] to [D] )!" },
		{ "D", "M", "+ and - operations not allowed when using * and / operations! (tried to convert [D] to [M] )!" },
	};
	for (const ErrCase & e : errors) {
		double v = 2;
		Caught c = catchKOR([&]{ list.convert(list.retrieve(e.from), list.retrieve(e.to), v); });
		EXPECT_EQ(c.what, e.msg);
		EXPECT_EQ(c.where, "[UnitList::relate_units]");
		EXPECT_EQ(v, 2);
	}
}
