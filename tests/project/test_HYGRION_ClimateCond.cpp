#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <tinyxml.h>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>
#include <KOR_XMLPrinter.h>

#include <HYGRION_ClimateCond.h>

#include "ConditionsTestUtils.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

using HYGRION::ClimateCond;
using projecttest::messagesOf;
using projecttest::parse;
using projecttest::readCondition;

namespace {

const double Y = 31536000.0;	// 365 days in seconds

/*! The list element with the written condition, printed by the suite's printer. */
std::string written(const ClimateCond & cc) {
	return projecttest::writtenList("ClimateConditions", [&](TiXmlElement * list) { cc.writeXML(list); });
}

/*! Sinus condition whose value reveals the time it was evaluated at: mean 0, amplitude 1,
	period 4 years, no phase shift, so value = sin(pi/2 * t/Y), increasing over [0, Y].
*/
ClimateCond timeProbe(bool cyclic) {
	ClimateCond cc;
	cc.m_name = "probe";
	cc.m_type = ClimateCond::CC_TEMPERATURE;
	cc.m_kind = ClimateCond::CK_SINUS;
	cc.m_para[ClimateCond::P_MEAN_VALUE] = KOR::Parameter("MeanValue", 0, "K");
	cc.m_para[ClimateCond::P_AMPLITUDE1] = KOR::Parameter("Amplitude1", 1, "K");
	cc.m_para[ClimateCond::P_OSC_PERIOD1] = KOR::Parameter("OscPeriod1", 4 * Y, "s");
	cc.m_para[ClimateCond::P_PHASE_SHIFT1] = KOR::Parameter("PhaseShift1", 0, "s");
	cc.m_flag[ClimateCond::F_CYCLIC].set("Cyclic", cyclic ? "true" : "false");
	return cc;
}

/*! Tabulated, non-cyclic Temperature data: 10 C at 0 s, 20 C at 3600 s, 40 C at 7200 s. */
ClimateCond tabulated() {
	ClimateCond cc(ClimateCond::CC_TEMPERATURE);
	cc.m_name = "table";
	cc.m_kind = ClimateCond::CK_TABULATED_DATA;
	cc.m_flag[ClimateCond::F_USE_INTERPOLATION].set("UseInterpolation", "true");
	cc.setData(2020, {0, 3600, 7200}, {10, 20, 40}, "Temperature", KOR::Unit("C"));
	return cc;
}

} // namespace


TEST(ClimateCond, ConstructorsSetTypeNameKindAndFlags) {
	const ClimateCond def;
	EXPECT_EQ(def.m_type, ClimateCond::NUM_CC);
	EXPECT_EQ(def.m_kind, ClimateCond::NUM_CK);
	EXPECT_EQ(def.m_name, "");
	EXPECT_TRUE(def.m_flag[ClimateCond::F_USE_INTERPOLATION].isEnabled());
	EXPECT_TRUE(def.m_flag[ClimateCond::F_CYCLIC].isEnabled());
	EXPECT_EQ(def.m_flag[ClimateCond::F_EXTEND_DATA].m_name, "");
	EXPECT_EQ(def.m_startYear, -1);
	EXPECT_EQ(def.m_currentValue, 0);

	const ClimateCond t(ClimateCond::CC_TEMPERATURE);
	EXPECT_EQ(t.m_name, "[current location]::Temperature");
	EXPECT_EQ(t.m_kind, ClimateCond::CK_MTEO);
	for (const KOR::Flag & f : t.m_flag)
		EXPECT_EQ(f.m_name, "");

	const ClimateCond q(ClimateCond::CC_HEAT_FLUX);
	EXPECT_EQ(q.m_type, ClimateCond::CC_HEAT_FLUX);
	EXPECT_EQ(q.m_name, "");
	EXPECT_EQ(q.m_kind, ClimateCond::NUM_CK);
}


TEST(ClimateCond, LocationClimateNamesOnlyForTheNineLocationQuantities) {
	const std::vector<std::string> expected = {
		"[current location]::Temperature", "[current location]::RelativeHumidity", "",
		"[current location]::GasPressure", "", "[current location]::RainFluxHorizontal",
		"[current location]::WindDirection", "[current location]::WindVelocity", "",
		"[current location]::SWRadiationDirect", "[current location]::SWRadiationDiffuse", "", "", "",
		"[current location]::LWRadiationSkyEmission" };
	for (int q = 0; q < ClimateCond::NUM_CC; ++q) {
		const std::string exp = q < static_cast<int>(expected.size()) ? expected[q] : std::string();
		EXPECT_EQ(ClimateCond::locationClimateName(static_cast<ClimateCond::condition_t>(q)), exp) << "quantity " << q;
	}
}


TEST(ClimateCond, ReadAndWriteElement) {
	const ClimateCond cc = readCondition<ClimateCond>(
		"<ClimateCondition name=\"Room T\" type=\"Temperature\" kind=\"TabulatedData\">\n"
		"	<KOR:Flag name=\"Cyclic\">false</KOR:Flag>\n"
		"	<KOR:Parameter name=\"MinClippingValue\" unit=\"C\">-5</KOR:Parameter>\n"
		"	<Species>none</Species>\n"
		"	<KOR:Parameter name=\"ShiftValue\" unit=\"K\">1.5</KOR:Parameter>\n"
		"	<Filename>${Project Directory}/climate/T.ccd</Filename>\n"
		"	<KOR:Flag name=\"ExtendData\">yes</KOR:Flag>\n"
		"</ClimateCondition>");
	EXPECT_EQ(cc.m_name, "Room T");
	EXPECT_EQ(cc.m_type, ClimateCond::CC_TEMPERATURE);
	EXPECT_EQ(cc.m_kind, ClimateCond::CK_TABULATED_DATA);
	EXPECT_NEAR(cc.m_para[ClimateCond::P_MIN_CLIPPING_VALUE].value, 268.15, 1e-12);	// -5 C in K
	EXPECT_EQ(cc.m_para[ClimateCond::P_MIN_CLIPPING_VALUE].IO_unit.name(), "C");
	EXPECT_EQ(cc.m_filename.str(), "${Project Directory}/climate/T.ccd");
	EXPECT_EQ(cc.m_species, "none");
	EXPECT_TRUE(cc.m_flag[ClimateCond::F_USE_INTERPOLATION].isEnabled());
	EXPECT_FALSE(cc.m_flag[ClimateCond::F_CYCLIC].isEnabled());
	EXPECT_TRUE(cc.m_flag[ClimateCond::F_EXTEND_DATA].isEnabled());

	// parameters and flags in index order; UseInterpolation is still the default and left out
	EXPECT_EQ(written(cc),
		"<ClimateConditions>\n"
		"\n"	// the empty comment before the element
		"	<ClimateCondition name=\"Room T\" type=\"Temperature\" kind=\"TabulatedData\">\n"
		"		<Filename>${Project Directory}/climate/T.ccd</Filename>\n"
		"		<Species>none</Species>\n"
		"		<KOR:Parameter name=\"ShiftValue\" unit=\"K\">1.5</KOR:Parameter>\n"
		"		<KOR:Parameter name=\"MinClippingValue\" unit=\"C\">-5</KOR:Parameter>\n"
		"		<KOR:Flag name=\"ExtendData\">true</KOR:Flag>\n"
		"		<KOR:Flag name=\"Cyclic\">false</KOR:Flag>\n"
		"	</ClimateCondition>\n"
		"</ClimateConditions>");
}


TEST(ClimateCond, FlagsOnlyWrittenWhenTheyDifferFromTheDefault) {
	// read without flags: both defaults on, nothing written
	ClimateCond cc = readCondition<ClimateCond>("<ClimateCondition name=\"c\" type=\"HeatFlux\" kind=\"Constant\"/>");
	EXPECT_TRUE(cc.m_flag[ClimateCond::F_USE_INTERPOLATION].isEnabled());
	EXPECT_TRUE(cc.m_flag[ClimateCond::F_CYCLIC].isEnabled());
	EXPECT_EQ(written(cc),
		"<ClimateConditions>\n"
		"\n"	// the empty comment before the element
		"	<ClimateCondition name=\"c\" type=\"HeatFlux\" kind=\"Constant\" />\n"
		"</ClimateConditions>");

	// flags never given (quantity constructor): nothing written, read back with defaults on
	ClimateCond q(ClimateCond::CC_TEMPERATURE);
	const std::string text = written(q);
	EXPECT_EQ(text,
		"<ClimateConditions>\n"
		"\n"	// the empty comment before the element
		"	<ClimateCondition name=\"[current location]::Temperature\" type=\"Temperature\" kind=\"MTEO\" />\n"
		"</ClimateConditions>");
	TiXmlDocument doc;
	ASSERT_EQ(parse(doc, text), "");
	ClimateCond back;
	back.readXML(doc.RootElement()->FirstChildElement());
	EXPECT_TRUE(back.m_flag[ClimateCond::F_USE_INTERPOLATION].isEnabled());
	EXPECT_TRUE(back.m_flag[ClimateCond::F_CYCLIC].isEnabled());
}


TEST(ClimateCond, ReadErrors) {
	struct Case {
		const char *				xml;
		std::vector<std::string>	messages;
	};
	const Case cases[] = {
		{ "<C type=\"Temperature\" kind=\"Constant\"/>", { "Expected 'name' attribute in ClimateCondition." } },
		{ "<C name=\"a\" kind=\"Constant\"/>", { "Expected 'type' attribute in ClimateCondition." } },
		{ "<C name=\"a\" type=\"Temperature\"/>", { "Expected 'kind' attribute in ClimateCondition." } },
		{ "<C name=\"a\" type=\"Temp\" kind=\"Constant\"/>",
		  { "Cannot determine enumeration value for enumeration type 'ClimateCond::condition_t' and keyword 'Temp'." } },
		{ "<C name=\"a\" type=\"Temperature\" kind=\"Constant\"><Comment>x</Comment></C>",
		  { "Unknown XML tag with name 'Comment' in ClimateCondition element.",
			"Error reading element 'Comment' in ClimateCondition element." } },
		{ "<C name=\"a\" type=\"Temperature\" kind=\"Constant\">"
		  "<KOR:Parameter name=\"ConstantValue\" unit=\"Cx\">1</KOR:Parameter></C>",
		  { "Unit 'Cx' not found.", "Error reading element 'KOR:Parameter' in ClimateCondition element." } },
		{ "<C name=\"a\" type=\"Temperature\" kind=\"Constant\">"
		  "<KOR:Flag name=\"Cyclic\">maybe</KOR:Flag></C>",
		  { "Invalid value 'maybe' for flag 'Cyclic'!", "Error reading element 'KOR:Flag' in ClimateCondition element." } },
		// a standard exception of the XML layer becomes one message (the missing quote is part of the text)
		{ "<C name=\"a\" type=\"Temperature\" kind=\"Constant\">\n"
		  "<KOR:Parameter name=\"ConstantValue\">1</KOR:Parameter></C>",
		  { "Error in XML file, line 2: Missing 'unit' attribute in KOR:Parameter element.\n"
			"Error reading element 'KOR:Parameter in ClimateCondition element." } },
	};
	for (const Case & c : cases) {
		TiXmlDocument doc;
		ASSERT_EQ(parse(doc, c.xml), "");
		ClimateCond cc;
		EXPECT_EQ(messagesOf([&] { cc.readXML(doc.RootElement()); }), c.messages) << c.xml;
	}
}


TEST(ClimateCond, SetDataConvertsValuesAndWarnsAboutQuantity) {
	test::MessageCapture capture;
	ClimateCond cc(ClimateCond::CC_TEMPERATURE);
	cc.setData(2019, {0, 3600}, {20, 25}, "RelativeHumidity", KOR::Unit("C"));
	EXPECT_EQ(cc.m_startYear, 2019);
	ASSERT_EQ(cc.m_data.m_y.size(), 2u);
	EXPECT_NEAR(cc.m_data.m_y[0], 293.15, 1e-12);
	EXPECT_NEAR(cc.m_data.m_y[1], 298.15, 1e-12);
	ASSERT_EQ(capture.count(KOR::MSG_WARNING), 1u);
	EXPECT_EQ(capture.m_entries[0].text, "Quantity of climate data file 'RelativeHumidity' does not match requested "
										 "quantity 'Temperature' of climate condition definition.");
	EXPECT_EQ(capture.m_entries[0].functionId, "[ClimateCond::setData]");
	EXPECT_EQ(capture.m_entries[0].level, 1);

	capture.m_entries.clear();
	cc.setData(2019, {0, 3600}, {20, 25}, "Temperature", KOR::Unit("C"));
	EXPECT_TRUE(capture.m_entries.empty());
}


TEST(ClimateCond, SetDataErrors) {
	ClimateCond cc(ClimateCond::CC_TEMPERATURE);
	EXPECT_EQ(messagesOf([&] { cc.setData(2000, {0}, {1}, "Temperature", KOR::Unit("C")); }),
			  (std::vector<std::string>{ "Missing data in climate data file." }));
	EXPECT_EQ(cc.m_startYear, 2000);	// already taken before the failure

	const std::vector<std::string> msgs =
		messagesOf([&] { cc.setData(2000, {0, 7200, 3600}, {1, 2, 3}, "Temperature", KOR::Unit("C")); });
	ASSERT_EQ(msgs.size(), 2u);
	EXPECT_EQ(msgs[1], "Error creating linear spline for climate data interpolation.");
}


TEST(ClimateCond, SetDataCyclicYearEnd) {
	ClimateCond cc;
	cc.m_type = ClimateCond::CC_TEMPERATURE;
	// the point at 365 d becomes the point at 0 s with the same value
	cc.setData(-1, {3600, 7200, Y}, {1, 2, 3}, "Temperature", KOR::Unit("K"));
	EXPECT_EQ(cc.m_data.m_x, (std::vector<double>{0, 3600, 7200}));
	EXPECT_EQ(cc.m_data.m_y, (std::vector<double>{3, 1, 2}));

	EXPECT_EQ(messagesOf([&] { cc.setData(-1, {0, 3600, Y}, {1, 2, 3}, "Temperature", KOR::Unit("K")); }),
			  (std::vector<std::string>{ "Climate data file contains time point 0 and 365 d at the same time which is "
										 "not allowed in cyclic climate data usage." }));
	EXPECT_EQ(messagesOf([&] { cc.setData(-1, {0, Y + 3600}, {1, 2}, "Temperature", KOR::Unit("K")); }),
			  (std::vector<std::string>{ "Last time point (=3.15396e+07 s) in climate data file is larger than 365 days "
										 "(= 1 year), which is the maximum allowed time point for cyclic climate data "
										 "usage." }));

	// without Cyclic the year end stays where it is
	cc.m_flag[ClimateCond::F_CYCLIC].set("Cyclic", "false");
	cc.setData(2000, {0, 3600, Y}, {1, 2, 3}, "Temperature", KOR::Unit("K"));
	EXPECT_EQ(cc.m_data.m_x, (std::vector<double>{0, 3600, Y}));
}


TEST(ClimateCond, PrepareCalculationErrors) {
	struct Case {
		ClimateCond::kind_t					kind;
		std::vector<ClimateCond::para_t>	given;
		std::vector<double>					values;
		const char *						message;
	};
	const ClimateCond::para_t M = ClimateCond::P_MEAN_VALUE, A1 = ClimateCond::P_AMPLITUDE1,
		O1 = ClimateCond::P_OSC_PERIOD1, S1 = ClimateCond::P_PHASE_SHIFT1, A2 = ClimateCond::P_AMPLITUDE2,
		O2 = ClimateCond::P_OSC_PERIOD2, S2 = ClimateCond::P_PHASE_SHIFT2;
	const Case cases[] = {
		{ ClimateCond::NUM_CK, {}, {}, "Missing kind type in climate condition 'cc'!" },
		{ ClimateCond::CK_CONSTANT, {}, {}, "Missing parameter in climate condition 'cc'!" },
		{ ClimateCond::CK_EXTERNAL, { M }, { 1 }, "Missing parameter in climate condition 'cc'!" },
		{ ClimateCond::CK_SINUS, { M, A1, O1 }, { 1, 1, 1 }, "Missing parameter in climate condition 'cc'!" },
		{ ClimateCond::CK_SINUS, { M, A1, O1, S1 }, { 1, 1, 0, 0 },
		  "Parameter 'OscPeriod1' in climate condition 'cc' must not be negative or zero!" },
		{ ClimateCond::CK_SINUS, { M, A1, O1, S1 }, { 1, 0, 1, 0 },
		  "Parameter 'Amplitude1' in climate condition 'cc' must not be negative or zero!" },
		{ ClimateCond::CK_DOUBLESINUS, { M, A1, O1, S1, A2, O2 }, { 1, 1, 1, 0, 1, 1 },
		  "Missing parameter in climate condition 'cc'!" },
		// periods are checked before amplitudes
		{ ClimateCond::CK_DOUBLESINUS, { M, A1, O1, S1, A2, O2, S2 }, { 1, 0, 1, 0, 0, -1, 0 },
		  "Parameter 'OscPeriod2' in climate condition 'cc' must not be negative or zero!" },
		{ ClimateCond::CK_DOUBLESINUS, { M, A1, O1, S1, A2, O2, S2 }, { 1, 0, 1, 0, 0, 1, 0 },
		  "Parameter 'Amplitude1' in climate condition 'cc' must not be negative or zero!" },
		{ ClimateCond::CK_DOUBLESINUS, { M, A1, O1, S1, A2, O2, S2 }, { 1, 1, 1, 0, -2, 1, 0 },
		  "Parameter 'Amplitude2' in climate condition 'cc' must not be negative or zero!" },
		{ ClimateCond::CK_TABULATED_DATA, {}, {}, "Climate data not loaded. Call setData() before prepareCalculation()!" },
	};
	for (const Case & c : cases) {
		ClimateCond cc;
		cc.m_name = "cc";
		cc.m_kind = c.kind;
		for (std::size_t i = 0; i < c.given.size(); ++i)
			cc.m_para[c.given[i]].set("x", c.values[i], KOR::Unit("s"));
		EXPECT_EQ(messagesOf([&] { cc.prepareCalculation(); }), (std::vector<std::string>{ c.message }))
			<< "kind " << c.kind;
		EXPECT_EQ(projecttest::locationsOf([&] { cc.prepareCalculation(); }),
				  (std::vector<std::string>{ "[ClimateCond::prepareCalculation]" }));
	}

	// non-cyclic tabulated data need the start year
	ClimateCond cc;
	cc.m_name = "cc";
	cc.m_kind = ClimateCond::CK_TABULATED_DATA;
	cc.m_flag[ClimateCond::F_CYCLIC].set("Cyclic", "false");
	cc.m_data.setValues({0, 1}, {0, 1});
	EXPECT_EQ(messagesOf([&] { cc.prepareCalculation(); }),
			  (std::vector<std::string>{ "Missing start year for continuous (non-cyclic) calculation mode. Call "
										 "setData() with valid start year before prepareCalculation()!" }));
	// the MTEO kind needs nothing
	ClimateCond mteo(ClimateCond::CC_RELATIVE_HUMIDITY);
	EXPECT_NO_THROW(mteo.prepareCalculation());
}


// The values of the quantity that a condition gives (constant, mean, amplitudes, shift and
// clipping values) must be in a unit that converts to the unit of the condition's quantity: a
// temperature of -400 "kg" is no temperature of -400 C, and a unit of another kind would skip
// the bounds of the quantity. Units of the quantity's kind convert, and a constant is then
// checked against the bounds.
TEST(ClimateCond, ValuesOfTheQuantityInAUnitOfAnotherKindAreRefused) {
	const ClimateCond::para_t C = ClimateCond::P_CONSTANT_VALUE, M = ClimateCond::P_MEAN_VALUE,
		A1 = ClimateCond::P_AMPLITUDE1, O1 = ClimateCond::P_OSC_PERIOD1, S1 = ClimateCond::P_PHASE_SHIFT1,
		A2 = ClimateCond::P_AMPLITUDE2, O2 = ClimateCond::P_OSC_PERIOD2, S2 = ClimateCond::P_PHASE_SHIFT2,
		SH = ClimateCond::P_SHIFT_VALUE, MX = ClimateCond::P_MAX_CLIPPING_VALUE;
	struct Given { ClimateCond::para_t para; double value; const char * unit; };
	const struct {
		ClimateCond::condition_t	type;
		ClimateCond::kind_t			kind;
		std::vector<Given>			given;
		const char *				message;	// empty: prepared
	} cases[] = {
		{ ClimateCond::CC_TEMPERATURE, ClimateCond::CK_CONSTANT, { { C, -400, "kg" } },
		  "Parameter 'ConstantValue' of climate condition 'cc': the unit 'kg' cannot be converted to 'C', the unit of "
		  "Temperature." },
		{ ClimateCond::CC_TEMPERATURE, ClimateCond::CK_CONSTANT, { { C, 3000, "%" } },
		  "Parameter 'ConstantValue' of climate condition 'cc': the unit '%' cannot be converted to 'C', the unit of "
		  "Temperature." },
		{ ClimateCond::CC_RELATIVE_HUMIDITY, ClimateCond::CK_CONSTANT, { { C, 1e6, "-" } },
		  "Parameter 'ConstantValue' of climate condition 'cc': the unit '-' cannot be converted to '%', the unit of "
		  "RelativeHumidity." },
		{ ClimateCond::CC_HEAT_FLUX, ClimateCond::CK_CONSTANT, { { C, 10, "kg" } },
		  "Parameter 'ConstantValue' of climate condition 'cc': the unit 'kg' cannot be converted to 'W/m2', the unit "
		  "of HeatFlux." },
		{ ClimateCond::CC_TEMPERATURE, ClimateCond::CK_EXTERNAL, { { C, 20, "kg" } },
		  "Parameter 'ConstantValue' of climate condition 'cc': the unit 'kg' cannot be converted to 'C', the unit of "
		  "Temperature." },
		{ ClimateCond::CC_RELATIVE_HUMIDITY, ClimateCond::CK_SINUS, { { M, 50, "kg" }, { A1, 10, "%" }, { O1, 1, "d" },
		  { S1, 0, "d" } }, "Parameter 'MeanValue' of climate condition 'cc': the unit 'kg' cannot be converted to '%', "
		  "the unit of RelativeHumidity." },
		{ ClimateCond::CC_TEMPERATURE, ClimateCond::CK_SINUS, { { M, 20, "C" }, { A1, 10, "W/m2" }, { O1, 1, "d" },
		  { S1, 0, "d" } }, "Parameter 'Amplitude1' of climate condition 'cc': the unit 'W/m2' cannot be converted to "
		  "'C', the unit of Temperature." },
		{ ClimateCond::CC_TEMPERATURE, ClimateCond::CK_TABULATED_DATA, { { SH, 5, "kg" } },
		  "Parameter 'ShiftValue' of climate condition 'cc': the unit 'kg' cannot be converted to 'C', the unit of "
		  "Temperature." },
		{ ClimateCond::CC_TEMPERATURE, ClimateCond::CK_CONSTANT, { { C, 20, "C" }, { MX, 30, "m" } },
		  "Parameter 'MaxClippingValue' of climate condition 'cc': the unit 'm' cannot be converted to 'C', the unit of "
		  "Temperature." },
		// periods and phase shifts of sine waves are durations: "365 kg" was taken as 365 s
		{ ClimateCond::CC_TEMPERATURE, ClimateCond::CK_SINUS, { { M, 20, "C" }, { A1, 10, "K" }, { O1, 365, "kg" },
		  { S1, 0, "d" } }, "Parameter 'OscPeriod1' of climate condition 'cc' has the value '365 kg' in a unit that "
		  "cannot be converted to 's'." },
		{ ClimateCond::CC_TEMPERATURE, ClimateCond::CK_SINUS, { { M, 20, "C" }, { A1, 10, "K" }, { O1, 1, "a" },
		  { S1, -30, "m" } }, "Parameter 'PhaseShift1' of climate condition 'cc' has the value '-30 m' in a unit that "
		  "cannot be converted to 's'." },
		{ ClimateCond::CC_TEMPERATURE, ClimateCond::CK_DOUBLESINUS, { { M, 20, "C" }, { A1, 10, "K" }, { O1, 1, "a" },
		  { S1, 0, "d" }, { A2, 2, "K" }, { O2, 12, "C" }, { S2, 3, "h" } }, "Parameter 'OscPeriod2' of climate "
		  "condition 'cc' has the value '12 C' in a unit that cannot be converted to 's'." },
		{ ClimateCond::CC_TEMPERATURE, ClimateCond::CK_DOUBLESINUS, { { M, 20, "C" }, { A1, 10, "K" }, { O1, 1, "a" },
		  { S1, 0, "d" }, { A2, 2, "K" }, { O2, 12, "h" }, { S2, 3, "%" } }, "Parameter 'PhaseShift2' of climate "
		  "condition 'cc' has the value '3 %' in a unit that cannot be converted to 's'." },
		// in a unit of the quantity's kind, the bounds apply
		{ ClimateCond::CC_TEMPERATURE, ClimateCond::CK_CONSTANT, { { C, -400, "C" } },
		  "Parameter 'ConstantValue' of climate condition 'cc': the temperature -400 C lies outside the physically "
		  "possible range, -100 C to 100 C (at or below absolute zero)." },
		{ ClimateCond::CC_TEMPERATURE, ClimateCond::CK_CONSTANT, { { C, 293.15, "K" } }, "" },
		{ ClimateCond::CC_RELATIVE_HUMIDITY, ClimateCond::CK_CONSTANT, { { C, 0.5, "---" } }, "" },
		// an External condition runs with its constant: the range of its input applies
		{ ClimateCond::CC_RELATIVE_HUMIDITY, ClimateCond::CK_EXTERNAL, { { C, 150, "%" } },
		  "The constant value 150 % of the External climate condition 'cc' lies outside the range of its input, "
		  "0 % to 100 %." },
		{ ClimateCond::CC_TEMPERATURE, ClimateCond::CK_EXTERNAL, { { C, -300, "C" } },
		  "The constant value -300 C of the External climate condition 'cc' lies outside the range of its input, "
		  "-100 C to 100 C." },
		{ ClimateCond::CC_TEMPERATURE, ClimateCond::CK_EXTERNAL, { { C, 100, "C" } }, "" },
		{ ClimateCond::CC_RELATIVE_HUMIDITY, ClimateCond::CK_EXTERNAL, { { C, 100, "%" } }, "" },
		{ ClimateCond::CC_RELATIVE_HUMIDITY, ClimateCond::CK_EXTERNAL, {}, "Missing parameter in climate condition 'cc'!" },
		{ ClimateCond::CC_TEMPERATURE, ClimateCond::CK_SINUS, { { M, 20, "C" }, { A1, 10, "K" }, { O1, 1, "d" },
		  { S1, 0, "h" } }, "" },
		{ ClimateCond::CC_RAIN_FLUX_NORMAL, ClimateCond::CK_CONSTANT, { { C, 2, "mm/h" } }, "" },
		{ ClimateCond::CC_WATER_FLUX, ClimateCond::CK_CONSTANT, { { C, 2, "l/m2h" } }, "" },
		// without unit a value is held in the quantity's base unit, and a constant has its bounds
		{ ClimateCond::CC_TEMPERATURE, ClimateCond::CK_SINUS, { { M, 283.15, "undefined" }, { A1, 5, "undefined" },
		  { O1, 1, "d" }, { S1, 0, "h" } }, "" },
		{ ClimateCond::CC_TEMPERATURE, ClimateCond::CK_CONSTANT, { { C, 283.15, "undefined" } }, "" },
		{ ClimateCond::CC_TEMPERATURE, ClimateCond::CK_CONSTANT, { { C, -400, "undefined" } },
		  "Parameter 'ConstantValue' of climate condition 'cc': the temperature -400 K lies outside the physically "
		  "possible range, 173.15 K to 373.15 K (at or below absolute zero)." },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.message);
		ClimateCond cc;
		cc.m_name = "cc";
		cc.m_type = c.type;
		cc.m_kind = c.kind;
		for (const Given & g : c.given)
			cc.m_para[g.para] = KOR::Parameter("x", g.value, g.unit);
		if (*c.message == '\0') {
			EXPECT_NO_THROW(cc.prepareCalculation());
			continue;
		}
		EXPECT_EQ(messagesOf([&] { cc.prepareCalculation(); }), (std::vector<std::string>{ c.message }));
		EXPECT_EQ(projecttest::locationsOf([&] { cc.prepareCalculation(); }),
				  (std::vector<std::string>{ "[ClimateCond::prepareCalculation]" }));
	}
}


TEST(ClimateCond, ConstantAndClipping) {
	ClimateCond cc;
	cc.m_kind = ClimateCond::CK_CONSTANT;
	cc.m_para[ClimateCond::P_CONSTANT_VALUE] = KOR::Parameter("ConstantValue", 20, "C");
	cc.m_para[ClimateCond::P_SHIFT_VALUE] = KOR::Parameter("ShiftValue", 5, "K");	// no effect on constants
	cc.prepareCalculation();
	EXPECT_DOUBLE_EQ(cc.m_currentValue, 293.15);
	cc.calcCurrentValue(2000, 1000);
	EXPECT_DOUBLE_EQ(cc.m_currentValue, 293.15);

	// a maximum below the minimum: the minimum wins at every time
	cc.m_para[ClimateCond::P_MAX_CLIPPING_VALUE] = KOR::Parameter("MaxClippingValue", 10, "C");
	cc.m_para[ClimateCond::P_MIN_CLIPPING_VALUE] = KOR::Parameter("MinClippingValue", 15, "C");
	cc.calcCurrentValue(2000, 5);
	EXPECT_DOUBLE_EQ(cc.m_currentValue, 288.15);

	// External conditions start from ConstantValue and are only clipped
	ClimateCond ext;
	ext.m_kind = ClimateCond::CK_EXTERNAL;
	ext.m_para[ClimateCond::P_CONSTANT_VALUE] = KOR::Parameter("ConstantValue", 0.4, "---");
	ext.m_para[ClimateCond::P_MAX_CLIPPING_VALUE] = KOR::Parameter("MaxClippingValue", 0.3, "---");
	ext.prepareCalculation();
	EXPECT_DOUBLE_EQ(ext.m_currentValue, 0.4);
	ext.m_currentValue = 0.7;	// set from outside
	ext.calcCurrentValue(2000, 0);
	EXPECT_DOUBLE_EQ(ext.m_currentValue, 0.3);
}


TEST(ClimateCond, SineWaves) {
	// T(t) = 10 C + 5 K * sin(2 pi (t - 6 h) / 1 d)
	ClimateCond cc;
	cc.m_kind = ClimateCond::CK_SINUS;
	cc.m_para[ClimateCond::P_MEAN_VALUE] = KOR::Parameter("MeanValue", 10, "C");
	cc.m_para[ClimateCond::P_AMPLITUDE1] = KOR::Parameter("Amplitude1", 5, "K");
	cc.m_para[ClimateCond::P_OSC_PERIOD1] = KOR::Parameter("OscPeriod1", 1, "d");
	cc.m_para[ClimateCond::P_PHASE_SHIFT1] = KOR::Parameter("PhaseShift1", -6, "h");	// negative shift accepted
	cc.prepareCalculation();
	EXPECT_DOUBLE_EQ(cc.m_omega1, 2 * 3.141592653589793 / 86400);
	// t = 12 h: sin(2 pi * 6 h / 24 h) = sin(pi/2) = 1 -> 288.15 K
	cc.calcCurrentValue(2000, 12 * 3600);
	EXPECT_NEAR(cc.m_currentValue, 288.15, 1e-9);
	// t = 0: sin(-pi/2) = -1 -> 278.15 K
	cc.calcCurrentValue(2000, 0);
	EXPECT_NEAR(cc.m_currentValue, 278.15, 1e-9);
	// t = 9 h: sin(2 pi * 3 h / 24 h) = sin(pi/4) = 0.70711 -> 283.15 + 3.53553 = 286.68553
	cc.calcCurrentValue(2000, 9 * 3600);
	EXPECT_NEAR(cc.m_currentValue, 286.685534, 1e-6);

	// second wave 2 K over 12 h, shifted by 3 h: at t = 0 it adds 2 * sin(2 pi * 3/12) = 2
	cc.m_kind = ClimateCond::CK_DOUBLESINUS;
	cc.m_para[ClimateCond::P_AMPLITUDE2] = KOR::Parameter("Amplitude2", 2, "K");
	cc.m_para[ClimateCond::P_OSC_PERIOD2] = KOR::Parameter("OscPeriod2", 12, "h");
	cc.m_para[ClimateCond::P_PHASE_SHIFT2] = KOR::Parameter("PhaseShift2", 3, "h");
	cc.prepareCalculation();
	cc.calcCurrentValue(2000, 0);
	EXPECT_NEAR(cc.m_currentValue, 278.15 + 2, 1e-9);
	// t = 12 h: first wave +5, second 2 * sin(2 pi * 15/12) = 2 * sin(pi/2 + 2 pi) = 2 -> 290.15
	cc.calcCurrentValue(2000, 12 * 3600);
	EXPECT_NEAR(cc.m_currentValue, 290.15, 1e-9);
}


TEST(ClimateCond, CyclicTimeBase) {
	// value = sin(pi/2 * t'/Y) with t' the time the condition used
	ClimateCond cc = timeProbe(true);
	cc.prepareCalculation();
	struct Case { double t; double used; };
	const Case cases[] = {
		{ Y, Y },					// exactly one year stays
		{ Y + 3600, 3600 },
		{ 3 * Y + 1, 1 },			// 94 608 001 s
		{ 2 * Y, Y },
		{ 500, 500 },
		{ -3600, -3600 },			// smaller times are used as they are
	};
	for (const Case & c : cases) {
		cc.calcCurrentValue(2050, c.t);
		EXPECT_NEAR(cc.m_currentValue, std::sin(3.141592653589793 / 2 * c.used / Y), 1e-12) << "t = " << c.t;
	}
}


TEST(ClimateCond, NonCyclicTimeCountsYearsFromStartYear) {
	ClimateCond cc = tabulated();
	cc.m_flag[ClimateCond::F_CYCLIC].set("Cyclic", "false");
	cc.m_data.setValues({0, 3 * Y}, {0, 3 * Y});	// value = time used
	cc.m_startYear = 2020;
	cc.prepareCalculation();
	cc.calcCurrentValue(2022, 100);
	EXPECT_DOUBLE_EQ(cc.m_currentValue, 2 * Y + 100);
	cc.calcCurrentValue(2020, 7);
	EXPECT_DOUBLE_EQ(cc.m_currentValue, 7);
	// sine kinds count from the start year as well: year 2021, t = 0 is Y into the series
	ClimateCond probe = timeProbe(false);
	probe.m_startYear = 2020;
	probe.prepareCalculation();
	probe.calcCurrentValue(2021, 0);
	EXPECT_NEAR(probe.m_currentValue, 1.0, 1e-12);
}


TEST(ClimateCond, TabulatedEvaluationRangeAndSteps) {
	ClimateCond cc = tabulated();
	cc.m_flag[ClimateCond::F_CYCLIC].set("Cyclic", "false");
	cc.prepareCalculation();

	// interpolation: 1800 s lies halfway between 10 C and 20 C
	cc.calcCurrentValue(2020, 1800);
	EXPECT_NEAR(cc.m_currentValue, 288.15, 1e-9);
	// both ends are inside
	cc.calcCurrentValue(2020, 0);
	EXPECT_NEAR(cc.m_currentValue, 283.15, 1e-9);
	cc.calcCurrentValue(2020, 7200);
	EXPECT_NEAR(cc.m_currentValue, 313.15, 1e-9);
	// one second beyond fails and keeps the current value
	EXPECT_EQ(messagesOf([&] { cc.calcCurrentValue(2020, 7201); }),
			  (std::vector<std::string>{ "Time point 7201.000000 s out of range 0.000000..7200.000000 s of climatic "
										 "data for climate condition 'table'." }));
	EXPECT_NEAR(cc.m_currentValue, 313.15, 1e-9);
	EXPECT_EQ(projecttest::lastMessageOf([&] { cc.calcCurrentValue(2019, 7000); }),
			  "Time point -31529000.000000 s out of range 0.000000..7200.000000 s of climatic data for climate "
			  "condition 'table'.");

	// extended data: constant continuation
	cc.m_flag[ClimateCond::F_EXTEND_DATA].set("ExtendData", "true");
	cc.calcCurrentValue(2020, 9000);
	EXPECT_NEAR(cc.m_currentValue, 313.15, 1e-9);

	// steps: the value of the last point not after t
	cc.m_flag[ClimateCond::F_USE_INTERPOLATION].set("UseInterpolation", "false");
	const double steps[][2] = { {3600, 293.15}, {3599, 283.15}, {5000, 293.15}, {7200, 313.15}, {-5, 283.15} };
	for (const auto & s : steps) {
		cc.calcCurrentValue(2020, s[0]);
		EXPECT_NEAR(cc.m_currentValue, s[1], 1e-9) << "t = " << s[0];
	}
}


TEST(ClimateCond, TabulatedShiftAndClippingOfData) {
	ClimateCond cc = tabulated();	// 10, 20, 40 C
	cc.m_para[ClimateCond::P_SHIFT_VALUE] = KOR::Parameter("ShiftValue", 2, "K");
	cc.m_para[ClimateCond::P_MAX_CLIPPING_VALUE] = KOR::Parameter("MaxClippingValue", 30, "C");
	cc.prepareCalculation();
	// 12 C, 22 C, min(30, 42) = 30 C
	ASSERT_EQ(cc.m_data.m_y.size(), 3u);
	EXPECT_NEAR(cc.m_data.m_y[0], 285.15, 1e-9);
	EXPECT_NEAR(cc.m_data.m_y[1], 295.15, 1e-9);
	EXPECT_NEAR(cc.m_data.m_y[2], 303.15, 1e-9);
	// halfway between 22 C and 30 C
	cc.calcCurrentValue(2020, 5400);
	EXPECT_NEAR(cc.m_currentValue, 299.15, 1e-9);

	// only a minimum: no shift, values below raised
	ClimateCond low = tabulated();
	low.m_para[ClimateCond::P_MIN_CLIPPING_VALUE] = KOR::Parameter("MinClippingValue", 15, "C");
	low.prepareCalculation();
	EXPECT_NEAR(low.m_data.m_y[0], 288.15, 1e-9);
	EXPECT_NEAR(low.m_data.m_y[1], 293.15, 1e-9);
}



// A wind direction turns the shorter way between two points: from 350 to 10 degrees through
// north, not through south (a plain interpolation gives 180 degrees halfway, the wind from the
// opposite side). The values are in radians, converted from degrees by the unit table
// (1 rad = 57.2958 Deg); the expected degrees below are worked out by hand. A direction is
// compared as an angle: north may come out as one turn less a rounding error.
TEST(ClimateCond, TabulatedWindDirectionTurnsTheShorterWay) {
	const double RAD_PER_DEG = 1 / 57.2958;
	const double TURN = 360 * RAD_PER_DEG;
	// the angle between two directions, within the turn, and the direction itself in [0, TURN]
	const auto expectDirection = [&](double value, double degrees) {
		EXPECT_NEAR(std::remainder(value - degrees * RAD_PER_DEG, TURN), 0, 1e-9) << value;
		EXPECT_GE(value, 0);
		EXPECT_LE(value, TURN);
	};
	struct Case { const char * what; double a; double b; double w; double expected; };
	const Case cases[] = {
		{ "across north, half",			350,	10,		0.5,	0 },
		{ "across north, quarter",		350,	10,		0.25,	355 },
		{ "across north, three quarters", 350,	10,		0.75,	5 },
		{ "back across north, quarter",	10,		350,	0.25,	5 },
		{ "back across north, 3/4",		10,		350,	0.75,	355 },
		{ "360 is one full turn",		360,	10,		0.5,	5 },
		{ "0 and 360 are one direction", 0,		360,	0.5,	0 },
		{ "less than half a turn",		100,	200,	0.25,	125 },
		{ "exactly opposite: linear",	90,		270,	0.5,	180 },
		{ "exactly opposite, back",		270,	90,		0.25,	225 },
		{ "outside 0..360: linear",		370,	10,		0.5,	190 },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.what);
		ClimateCond cc(ClimateCond::CC_WIND_DIRECTION);
		cc.m_name = "wind";
		cc.m_kind = ClimateCond::CK_TABULATED_DATA;
		cc.m_flag[ClimateCond::F_CYCLIC].set("Cyclic", "false");
		cc.m_flag[ClimateCond::F_USE_INTERPOLATION].set("UseInterpolation", "true");
		cc.setData(2020, {0, 3600}, {c.a, c.b}, "WindDirection", KOR::Unit("Deg"));
		cc.prepareCalculation();
		cc.calcCurrentValue(2020, c.w * 3600);
		expectDirection(cc.m_currentValue, c.expected);
	}

	// cyclic data: the point at 365 d (350 degrees) becomes the point at 0 s, and the first
	// half hour of every year lies between it and 10 degrees at 1 h
	ClimateCond cyclic(ClimateCond::CC_WIND_DIRECTION);
	cyclic.m_name = "wind";
	cyclic.m_kind = ClimateCond::CK_TABULATED_DATA;
	cyclic.m_flag[ClimateCond::F_CYCLIC].set("Cyclic", "true");
	cyclic.m_flag[ClimateCond::F_USE_INTERPOLATION].set("UseInterpolation", "true");
	cyclic.setData(-1, {3600, Y}, {10, 350}, "WindDirection", KOR::Unit("Deg"));
	cyclic.prepareCalculation();
	const double times[][2] = { {1800, 0}, {Y + 1800, 0}, {3 * Y + 900, 355}, {2700, 5} };
	for (const auto & t : times) {
		SCOPED_TRACE(t[0]);
		cyclic.calcCurrentValue(2030, t[0]);
		expectDirection(cyclic.m_currentValue, t[1]);
	}
	// steps stay steps: the last point's value
	cyclic.m_flag[ClimateCond::F_USE_INTERPOLATION].set("UseInterpolation", "false");
	cyclic.calcCurrentValue(2030, 1800);
	EXPECT_NEAR(cyclic.m_currentValue, 350 * RAD_PER_DEG, 1e-9);
}

namespace {

std::string fileContent(const std::string & path) {
	std::ifstream in(path, std::ios_base::binary);
	std::ostringstream content;
	content << in.rdbuf();
	return content.str();
}

} // namespace


TEST(ClimateCond, WriteCCD) {
	const test::TempDir tmp("hygrion_ccd");
	const std::string & dir = tmp.path();
	ClimateCond cc(ClimateCond::CC_TEMPERATURE);
	// 0 s: 20 C; 90000 s (day 1, 1:00): 21.5 C; 31535999 s (day 364, 23:59:59): -3.25 C
	cc.setData(2020, {0, 90000, 31535999}, {20, 21.5, -3.25}, "Temperature", KOR::Unit("C"));

	ASSERT_TRUE(cc.writeCCD(dir + "/T.ccd", "Indoor climate\n\n   generated by test \r\n", true));
	EXPECT_EQ(fileContent(dir + "/T.ccd"),
		"# Indoor climate\n"
		"# generated by test\n"
		"\n"
		"Temperature C\n"
		"0  0:00:00 20\n"
		"1  1:00:00 21.5\n"
		"364 23:59:59 -3.25\n");

	// base unit: values in K with six significant digits
	ASSERT_TRUE(cc.writeCCD(dir + "/T.ccd", "", false));
	EXPECT_EQ(fileContent(dir + "/T.ccd"),
		"Temperature K\n"
		"0  0:00:00 293.15\n"
		"1  1:00:00 294.65\n"
		"364 23:59:59 269.9\n");

	// without data: the keyword line only
	const ClimateCond rh(ClimateCond::CC_RELATIVE_HUMIDITY);
	ASSERT_TRUE(rh.writeCCD(dir + "/RH.ccd", "RH", true));
	EXPECT_EQ(fileContent(dir + "/RH.ccd"), "# RH\n\nRelativeHumidity %\n");
}


TEST(ClimateCond, WriteCCDFailureWarnsWithPath) {
	test::MessageCapture capture;
	const test::TempDir tmp("hygrion_ccd_fail");
	const std::string & dir = tmp.path();
	const ClimateCond cc(ClimateCond::CC_TEMPERATURE);
	const std::string path = dir + "/missing/T.ccd";
	EXPECT_FALSE(cc.writeCCD(path, "", true));
	ASSERT_EQ(capture.count(KOR::MSG_WARNING), 1u);
	EXPECT_EQ(capture.m_entries[0].text, "Cannot write climate data file '" + path + "'.");
	EXPECT_EQ(capture.m_entries[0].functionId, "[ClimateCond::writeCCD]");
	EXPECT_FALSE(std::filesystem::exists(path));
}
