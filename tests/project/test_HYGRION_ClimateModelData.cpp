/*
 * Checks how climate models turn interface settings into named temperature and humidity
 * conditions, and how generated conditions are written to files. The tests follow the path of the
 * data: a model is built from an interface type and name, prepareClimateCond() fills its map of
 * conditions, completeClimateCond() supplies data for models that are not complete, and
 * saveGeneratedClimateCondition() may then turn a generated condition into one that refers to a
 * file. Small helpers build interface types and conditions, and a recording model stands in where
 * only the call itself matters. Expected values are in base units such as kelvin, seconds and
 * fractions, while model settings and file contents may use Celsius and percent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <KOR_Time.h>

#include <HYGRION_ClimateModelDataASHRAE160IntermediateIndoor.h>
#include <HYGRION_ClimateModelDataASHRAE160SimplifiedIndoor.h>
#include <HYGRION_ClimateModelDataConstantTemperatureRH.h>
#include <HYGRION_ClimateModelDataDIN4108CriticalGround.h>
#include <HYGRION_ClimateModelDataFunctions.h>
#include <HYGRION_ClimateModelDataLocationData.h>
#include <HYGRION_ClimateModelDataNothing.h>
#include <HYGRION_ClimateModelDataWTA2014Indoor.h>
#include <HYGRION_ClimateModelDataWTA2025Ground.h>
#include <HYGRION_ClimateModelDataWTA2025Indoor.h>
#include <HYGRION_InterfaceDataGround.h>
#include <HYGRION_InterfaceDataIndoorASHRAE160Intermediate.h>
#include <HYGRION_InterfaceDataIndoorASHRAE160Simplified.h>
#include <HYGRION_InterfaceDataIndoorWTA2014.h>
#include <HYGRION_InterfaceDataIndoorWTA2025.h>
#include <HYGRION_InterfaceHelper.h>
#include <HYGRION_InterfaceModelBase.h>

#include "ConditionsTestUtils.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

using HYGRION::ClimateCond;
using HYGRION::ClimateCondCompletionOptions;
using HYGRION::Interface;
using HYGRION::InterfaceType;
using projecttest::messagesOf;

namespace {

// Seconds per day, kept as a double so that products such as 364.5 * DAY hold fractions of a day.
const double DAY = 86400;

// Fills the outdoor and ground selectors with their NUM_ values, so that only the indoor climate
// type carries a choice.
InterfaceType indoor(Interface::climateTypeIndoor_t t) {
	return InterfaceType(Interface::IT_ENGINEERING_INDOOR, t, Interface::NUM_CTO, Interface::NUM_CTG);
}
// Counterpart of indoor(): here the ground type carries the choice and the indoor and outdoor
// selectors get their NUM_ values.
InterfaceType ground(Interface::climateTypeGround_t t) {
	return InterfaceType(Interface::IT_GROUND_CONTACT, Interface::NUM_CTI, Interface::NUM_CTO, t);
}

// Sets type and name and leaves the rest at the defaults, which is enough for the tests that match
// conditions by quantity and name.
ClimateCond condition(ClimateCond::condition_t type, const std::string & name) {
	ClimateCond cc;
	cc.m_type = type;
	cc.m_name = name;
	return cc;
}

/*! A generated temperature condition with two hourly values, 20 C and 21 C. */
ClimateCond generatedTemperature(const std::string & name) {
	// The type is fixed to temperature, so the quantity part of a file name varies only with the
	// interface type passed when saving.
	ClimateCond cc = condition(ClimateCond::CC_TEMPERATURE, name);
	cc.m_kind = ClimateCond::CK_MTEO;
	// Times are in seconds and values in kelvin; the saved file shows them as 0:00:00 with 20 and
	// 1:00:00 with 21.
	cc.m_data.setValues({ 0, 3600 }, { 293.15, 294.15 });
	return cc;
}

/*! A climate model that is not complete and records its completion. */
class RecordingModel : public HYGRION::ClimateModelDataBase {
public:
	// With this type and name, the conditions that match by name are "Wall:IndoorTemperatureWTA"
	// and "Wall:IndoorRelativeHumidityWTA", which the last test adds to its list.
	RecordingModel() : ClimateModelDataBase(indoor(Interface::CTI_WTA), "Wall") {}
	std::set<ClimateCond::condition_t> possibleClimates() const override {
		return { ClimateCond::CC_TEMPERATURE, ClimateCond::CC_RELATIVE_HUMIDITY };
	}
	bool prepareClimateCond() override { return true; }
	// Generates no data but leaves traces of the call: a counter, the directory from the options
	// and a marker value in the list. It needs a list with at least one entry because it writes to
	// front().
	bool completeClimateCond(std::vector<ClimateCond> & ccList, const MTEO::ClimateDataLoader * /*loader*/,
							 const ClimateCondCompletionOptions & options) const override
	{
		++m_calls;
		m_directory = options.m_directory;
		// The marker 7 differs from the 0 that a fresh condition holds, so the caller can tell
		// that its own list was changed and not a copy.
		ccList.front().m_currentValue = 7;
		return m_result;
	}
	// Returning false makes the interface model go on to completeClimateCond() instead of
	// reporting success at once.
	bool isComplete() const override { return false; }

	bool				m_result = true;
	// The two records are mutable because completeClimateCond() is const and still has to write
	// them.
	mutable int			m_calls = 0;
	mutable std::string	m_directory;
};

} // namespace


// Covers the check whether a list holds a condition for each quantity of a model. The second
// argument decides whether the name must match as well as the quantity.
TEST(ClimateModelData, HasAllClimateData) {
	// a model that provides nothing has everything, also in an empty list
	const HYGRION::ClimateModelDataNothing nothing(InterfaceType(), "Wall");
	EXPECT_TRUE(nothing.hasAllClimateData({}, true));

	// The model is const and prepareClimateCond() is not called on it, so the expected names must
	// follow from the interface type and name alone.
	const HYGRION::ClimateModelDataWTA2014Indoor wta(indoor(Interface::CTI_WTA), "Wall",
													 HYGRION::InterfaceDataIndoorWTA2014(Interface::WTA_NORMAL_LOAD));
	const ClimateCond t = condition(ClimateCond::CC_TEMPERATURE, "Wall:IndoorTemperatureWTA");
	const ClimateCond rh = condition(ClimateCond::CC_RELATIVE_HUMIDITY, "Wall:IndoorRelativeHumidityWTA");
	const ClimateCond otherT = condition(ClimateCond::CC_TEMPERATURE, "T");
	// Carries the humidity name with the vapour pressure type, to show that both have to match in
	// the same condition.
	const ClimateCond wrongType = condition(ClimateCond::CC_VAPOR_PRESSURE, "Wall:IndoorRelativeHumidityWTA");
	struct Case {
		std::vector<ClimateCond>	list;
		bool						withoutNames;
		bool						withNames;
	};
	// Each row gives the list, then the result without and with the name check. In the fourth row
	// "T" satisfies the temperature quantity, so the first result is true, but it is not named
	// "Wall:IndoorTemperatureWTA", so the second is false.
	const Case cases[] = {
		{ {}, false, false },
		{ { t }, false, false },
		{ { rh, t }, true, true },
		{ { otherT, rh }, true, false },		// the temperature under another name
		{ { otherT, rh, t }, true, true },	// any condition of the quantity with that name
		{ { t, wrongType }, false, false },	// the name alone does not count
	};
	// An index loop is used so that a failure prints the number of the row.
	for (std::size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
		EXPECT_EQ(wta.hasAllClimateData(cases[i].list, false), cases[i].withoutNames) << i;
		EXPECT_EQ(wta.hasAllClimateData(cases[i].list, true), cases[i].withNames) << i;
	}

	// the location climate model provides eight quantities
	const HYGRION::ClimateModelDataLocationData location(InterfaceType(), "Wall");
	// Two conditions can cover at most two of the eight quantities, so the result is false even
	// without the name check.
	EXPECT_FALSE(location.hasAllClimateData({ t, rh }, false));
}


TEST(ClimateModelData, MonthsNamesAndSuffixes) {
	// The pairs sit on both sides of month limits in a 365-day year: 31 days is the first second
	// of February, one second less is still January. Times outside the year wrap around: -1 s
	// falls in December (11), and -365 d + 40 d is day 40, in February (1).
	const std::pair<double, unsigned int> months[] = {
		{ 0, 0 }, { 31 * DAY - 1, 0 }, { 31 * DAY, 1 }, { 59 * DAY - 1, 1 }, { 59 * DAY, 2 }, { 334 * DAY - 1, 10 },
		{ 334 * DAY, 11 }, { 364.5 * DAY, 11 }, { 365 * DAY, 0 }, { 365 * DAY + 31 * DAY, 1 }, { -1, 11 },
		{ -365 * DAY + 40 * DAY, 1 } };
	for (const auto & m : months)
		EXPECT_EQ(HYGRION::monthIndexFromSecondOfYear(m.first), m.second) << m.first / DAY;

	// Slash, colon and backslash become underscores, while the next check shows that other special
	// characters stay. Saving a file replaces more characters than this function does.
	EXPECT_EQ(HYGRION::sanitizedInterfaceName("a/b:c\\d"), "a_b_c_d");
	EXPECT_EQ(HYGRION::sanitizedInterfaceName("x&y?*"), "x&y?*");
	EXPECT_EQ(HYGRION::sanitizedInterfaceName(""), "");

	EXPECT_EQ(HYGRION::formattedSuffix(20), "20.0");
	EXPECT_EQ(HYGRION::formattedSuffix(-2), "-2.0");
	EXPECT_EQ(HYGRION::formattedSuffix(21.25), "21.2");	// 21.25 is exact: ties to even
	// Rounding to one decimal carries into the whole part: 49.99 becomes 50.0.
	EXPECT_EQ(HYGRION::formattedSuffix(49.99), "50.0");
}


// Gives the saving tests a temporary directory, m_dir, and entries() to list it. The checks
// compare the complete listing, so the directory has to start out empty.
class SaveGeneratedClimate : public test::TempDirTest {
};


TEST_F(SaveGeneratedClimate, FileNameContentAndSwitch) {
	const InterfaceType wtaType = indoor(Interface::CTI_WTA);
	// The same condition goes through each save below, so its kind and file name show which call
	// changed it.
	ClimateCond cc = generatedTemperature("Wall:IndoorTemperatureWTA");

	// no directory: nothing, also with the switch on
	ClimateCondCompletionOptions none;
	none.m_useSavedFiles = true;
	HYGRION::saveGeneratedClimateCondition(cc, wtaType, "Wall", none, "head");
	EXPECT_EQ(cc.m_kind, ClimateCond::CK_MTEO);
	EXPECT_TRUE(entries().empty());

	ClimateCondCompletionOptions options;
	options.m_directory = m_dir;
	// The switch is off here: the file is written, but the condition keeps its own data and does
	// not refer to the file.
	HYGRION::saveGeneratedClimateCondition(cc, wtaType, "Wall", options, "Indoor climate data generated for interface 'Wall'");
	// The file name joins the interface name and the quantity name with an underscore, where the
	// condition name has a colon.
	EXPECT_EQ(entries(), (std::vector<std::string>{ "Wall_IndoorTemperatureWTA.ccd" }));
	// The header text becomes a comment line followed by a blank line. Kelvin values are written
	// in Celsius (293.15 - 273.15 = 20) and seconds as day and time of day, so 3600 becomes "0
	// 1:00:00".
	EXPECT_EQ(test::readFile(m_dir + "/Wall_IndoorTemperatureWTA.ccd"),
			  "# Indoor climate data generated for interface 'Wall'\n"
			  "\n"
			  "Temperature C\n"
			  "0  0:00:00 20\n"
			  "0  1:00:00 21\n");
	EXPECT_EQ(cc.m_kind, ClimateCond::CK_MTEO);	// without the switch the condition stays as it is
	EXPECT_TRUE(cc.m_filename.str().empty());

	options.m_useSavedFiles = true;
	HYGRION::saveGeneratedClimateCondition(cc, wtaType, "Wall", options, "again");
	EXPECT_EQ(entries(), (std::vector<std::string>{ "Wall_IndoorTemperatureWTA.ccd" }));	// replaced
	// Nine characters are exactly "# again" and two line breaks, so the old header must be gone
	// and not merely followed by the new one.
	EXPECT_EQ(test::readFile(m_dir + "/Wall_IndoorTemperatureWTA.ccd").substr(0, 9), "# again\n\n");
	// With the switch on, the condition changes from generated data to tabulated data read from
	// the file, so kind and file name have to change together.
	EXPECT_EQ(cc.m_kind, ClimateCond::CK_TABULATED_DATA);
	EXPECT_EQ(cc.m_filename.str(), m_dir + "/Wall_IndoorTemperatureWTA.ccd");

	// every character that file names cannot hold is replaced
	ClimateCond odd = generatedTemperature("odd");
	// The condition is named "odd", yet the file name comes from the interface name and type
	// passed in. Characters such as & ? and *, which sanitizedInterfaceName() keeps, are replaced
	// here as well.
	HYGRION::saveGeneratedClimateCondition(odd, ground(Interface::CTG_WTA_6_2_2025), "a&b?c*d\\e", options, "");
	EXPECT_EQ(odd.m_filename.str(), m_dir + "/a_b_c_d_e_GroundTemperatureWTA2025.ccd");
}


TEST_F(SaveGeneratedClimate, NamesThatSanitiseAlikeGetTheirOwnFiles) {
	// interfaces "a/b" and "a:b" both save under the sanitised name "a_b"
	const InterfaceType wtaType = indoor(Interface::CTI_WTA);
	ClimateCondCompletionOptions options;
	options.m_directory = m_dir;
	options.m_useSavedFiles = true;
	// The condition names keep the original interface names, so they still differ where the
	// sanitised name "a_b" is the same.
	ClimateCond first = generatedTemperature("a/b:IndoorTemperatureWTA");
	ClimateCond second = generatedTemperature("a:b:IndoorTemperatureWTA");
	// Different data makes it visible which condition ended up in which file.
	second.m_data.setValues({ 0 }, { 300 });
	HYGRION::saveGeneratedClimateCondition(first, wtaType, "a_b", options, "");
	HYGRION::saveGeneratedClimateCondition(second, wtaType, "a_b", options, "");
	EXPECT_EQ(first.m_filename.str(), m_dir + "/a_b_IndoorTemperatureWTA.ccd");
	// The second condition gets the suffix _2 because the plain name was already taken by another
	// condition saved with the same options object.
	EXPECT_EQ(second.m_filename.str(), m_dir + "/a_b_IndoorTemperatureWTA_2.ccd");
	// An empty header leaves out both the comment line and the blank line. The value is 300 K -
	// 273.15 = 26.85 C.
	EXPECT_EQ(test::readFile(second.m_filename.str()), "Temperature C\n0  0:00:00 26.85\n");

	// completing the first one again in the same run writes its own file again
	ClimateCond again = generatedTemperature("a/b:IndoorTemperatureWTA");
	// The options object has to be the same one as before, since the assignment of files to
	// conditions lasts as long as it does. With it, the repeated save finds its earlier file and
	// does not create an _3.
	HYGRION::saveGeneratedClimateCondition(again, wtaType, "a_b", options, "");
	EXPECT_EQ(again.m_filename.str(), m_dir + "/a_b_IndoorTemperatureWTA.ccd");
	EXPECT_EQ(entries(), (std::vector<std::string>{ "a_b_IndoorTemperatureWTA.ccd", "a_b_IndoorTemperatureWTA_2.ccd" }));

	// a new run starts with new options and overwrites the files
	ClimateCondCompletionOptions nextRun;
	nextRun.m_directory = m_dir;
	nextRun.m_useSavedFiles = true;
	ClimateCond secondNextRun = generatedTemperature("a:b:IndoorTemperatureWTA");
	// The condition that had _2 before now gets the plain name, although that file exists on disk:
	// names are handed out by what this options object has saved, not by what the directory holds.
	HYGRION::saveGeneratedClimateCondition(secondNextRun, wtaType, "a_b", nextRun, "");
	EXPECT_EQ(secondNextRun.m_filename.str(), m_dir + "/a_b_IndoorTemperatureWTA.ccd");
}


TEST_F(SaveGeneratedClimate, UnwritableFile) {
	const InterfaceType wtaType = indoor(Interface::CTI_WTA);
	// The directory is not created beforehand and saving does not create it, so opening the file
	// fails.
	const std::string missingDir = m_dir + "/missing";
	const std::string path = missingDir + "/Wall_IndoorTemperatureWTA.ccd";
	ClimateCondCompletionOptions options;
	options.m_directory = missingDir;

	// without the switch: a warning naming the path, the condition unchanged
	ClimateCond cc = generatedTemperature("Wall:IndoorTemperatureWTA");
	{
		// The block limits this capture to the first save, so the later one does not see its
		// messages.
		test::MessageCapture capture;
		EXPECT_NO_THROW(HYGRION::saveGeneratedClimateCondition(cc, wtaType, "Wall", options, ""));
		// An assertion that stops the test is needed here, because the next line reads the last
		// entry and would be invalid on an empty list.
		ASSERT_EQ(capture.count(KOR::MSG_WARNING), 1u);
		EXPECT_NE(capture.m_entries.back().text.find(path), std::string::npos);
	}
	EXPECT_EQ(cc.m_kind, ClimateCond::CK_MTEO);

	// with it: an error naming the path; the condition does not name a file without its data
	options.m_useSavedFiles = true;
	test::MessageCapture capture;
	// The failing save runs here and once more in the next check, which looks at the reported
	// location. The condition is examined after both, so neither attempt may leave it half
	// changed.
	EXPECT_EQ(messagesOf([&] { HYGRION::saveGeneratedClimateCondition(cc, wtaType, "Wall", options, ""); }),
			  (std::vector<std::string>{ "Cannot write generated climate data file '" + path + "'." }));
	EXPECT_EQ(projecttest::locationsOf([&] { HYGRION::saveGeneratedClimateCondition(cc, wtaType, "Wall", options, ""); }),
			  (std::vector<std::string>{ "[HYGRION::saveGeneratedClimateCondition]" }));
	EXPECT_EQ(cc.m_kind, ClimateCond::CK_MTEO);
	EXPECT_TRUE(cc.m_filename.str().empty());
}


TEST(ClimateModelData, ConstantTemperatureAndHumidity) {
	// Settings are given in Celsius and percent; prepareClimateCond() converts them to 293.15 K
	// and 0.5, while IO_unit keeps the unit for display.
	HYGRION::ClimateModelDataConstantTemperatureRH din(indoor(Interface::CTI_DIN4108_2014), "Wall");
	din.m_temperature = 20;
	din.m_relativeHumidity = 50;
	EXPECT_TRUE(din.prepareClimateCond());
	EXPECT_TRUE(din.isComplete());
	EXPECT_EQ(din.possibleClimates(), (std::set<ClimateCond::condition_t>{ ClimateCond::CC_TEMPERATURE,
																		   ClimateCond::CC_RELATIVE_HUMIDITY }));
	ASSERT_EQ(din.m_climateConditions.size(), 2u);
	// These refer to entries of the model's map, so they are read before anything could prepare
	// the model again.
	const ClimateCond & t = din.m_climateConditions.at(ClimateCond::CC_TEMPERATURE);
	const ClimateCond & rh = din.m_climateConditions.at(ClimateCond::CC_RELATIVE_HUMIDITY);
	EXPECT_EQ(t.m_name, "Wall:IndoorTemperatureDIN4108_2014");
	EXPECT_EQ(t.m_type, ClimateCond::CC_TEMPERATURE);
	EXPECT_EQ(t.m_kind, ClimateCond::CK_CONSTANT);
	EXPECT_EQ(t.m_para[ClimateCond::P_CONSTANT_VALUE].name, "ConstantValue");
	EXPECT_DOUBLE_EQ(t.m_para[ClimateCond::P_CONSTANT_VALUE].value, 293.15);
	EXPECT_EQ(t.m_para[ClimateCond::P_CONSTANT_VALUE].IO_unit.name(), "C");
	EXPECT_TRUE(t.m_flag[ClimateCond::F_CYCLIC].isEnabled());	// default condition otherwise
	EXPECT_EQ(rh.m_name, "Wall:IndoorRelativeHumidityDIN4108_2014");
	EXPECT_DOUBLE_EQ(rh.m_para[ClimateCond::P_CONSTANT_VALUE].value, 0.5);
	EXPECT_EQ(rh.m_para[ClimateCond::P_CONSTANT_VALUE].IO_unit.name(), "%");

	// user climates carry their values in the names; preparing again gives the same conditions
	HYGRION::ClimateModelDataConstantTemperatureRH user(indoor(Interface::CTI_USER_DATA), "Wall");
	user.m_temperature = 21;
	user.m_relativeHumidity = 50;
	user.prepareClimateCond();
	// The second call must replace the entries and not add to them; the size check below would
	// notice leftovers.
	user.prepareClimateCond();
	ASSERT_EQ(user.m_climateConditions.size(), 2u);
	EXPECT_EQ(user.m_climateConditions.at(ClimateCond::CC_TEMPERATURE).m_name, "Wall:IndoorTemperatureUser_21.0");
	EXPECT_EQ(user.m_climateConditions.at(ClimateCond::CC_RELATIVE_HUMIDITY).m_name,
			  "Wall:IndoorRelativeHumidityUser_50.0");
	EXPECT_DOUBLE_EQ(user.m_climateConditions.at(ClimateCond::CC_TEMPERATURE).m_para[ClimateCond::P_CONSTANT_VALUE].value,
					 294.15);
}


TEST(ClimateModelData, DIN4108CriticalGround) {
	HYGRION::ClimateModelDataDIN4108CriticalGround model(ground(Interface::CTG_DIN4108_3_CRITICAL), "Slab");
	// Close to 100 on purpose: 99.97 % has to arrive as 0.9997 and must not be rounded up to 1.
	model.m_relativeHumidity = 99.97;
	EXPECT_TRUE(model.prepareClimateCond());
	EXPECT_TRUE(model.isComplete());
	// A copy, because prepareCalculation() and calcCurrentValue() work on the condition itself and
	// the model's own entry should stay as prepared.
	ClimateCond t = model.m_climateConditions.at(ClimateCond::CC_TEMPERATURE);
	// Ground conditions join interface name and quantity with an underscore, indoor conditions
	// with a colon.
	EXPECT_EQ(t.m_name, "Slab_GroundTemperatureDIN4108_3_Critical");
	EXPECT_EQ(t.m_kind, ClimateCond::CK_SINUS);
	EXPECT_EQ(t.m_para[ClimateCond::P_MEAN_VALUE].toString(), "MeanValue = 9 C");
	// The amplitude is a temperature difference and therefore in K; the offset of 273.15 applies
	// to the mean value only.
	EXPECT_EQ(t.m_para[ClimateCond::P_AMPLITUDE1].toString(), "Amplitude1 = 8 K");
	EXPECT_EQ(t.m_para[ClimateCond::P_OSC_PERIOD1].name, "OscPeriod1");
	EXPECT_EQ(t.m_para[ClimateCond::P_OSC_PERIOD1].IO_unit.name(), "s");
	// One year of 365 days: 365 * 86400 s = 31536000 s.
	EXPECT_EQ(t.m_para[ClimateCond::P_OSC_PERIOD1].value, 31536000);
	// -0.25 * 365 d - 32 d = -123.25 d
	EXPECT_EQ(t.m_para[ClimateCond::P_PHASE_SHIFT1].name, "PhaseShift1");
	EXPECT_EQ(t.m_para[ClimateCond::P_PHASE_SHIFT1].IO_unit.name(), "s");
	// -123.25 d * 86400 s/d = -10648800 s. The negative sign delays the curve, so it crosses the
	// mean on day 123.25.
	EXPECT_EQ(t.m_para[ClimateCond::P_PHASE_SHIFT1].value, -10648800);

	// 9 C + 8 K sin(2 pi (t - 123.25 d) / 365 d): 1 C on day 32 (sin = -1), 17 C on day 214.5
	// (sin(2 pi 91.25 / 365) = 1), 9 C on day 123.25
	t.prepareCalculation();
	const std::pair<double, double> values[] = { { 32, 274.15 }, { 214.5, 290.15 }, { 123.25, 282.15 } };
	for (const auto & v : values) {
		t.calcCurrentValue(2001, v.first * DAY);
		EXPECT_NEAR(t.m_currentValue, v.second, 1e-9) << v.first;
	}

	const ClimateCond & rh = model.m_climateConditions.at(ClimateCond::CC_RELATIVE_HUMIDITY);
	EXPECT_EQ(rh.m_name, "Slab_GroundRelativeHumidityDIN4108_3_Critical");
	EXPECT_EQ(rh.m_kind, ClimateCond::CK_CONSTANT);
	EXPECT_DOUBLE_EQ(rh.m_para[ClimateCond::P_CONSTANT_VALUE].value, 0.9997);
	// Values outside the range are limited to fractions from 0 to 1: 120 % gives 1 and -5 % gives
	// 0. The condition is looked up again after each preparation.
	for (const std::pair<double, double> & limited : { std::make_pair(120.0, 1.0), std::make_pair(-5.0, 0.0) }) {
		model.m_relativeHumidity = limited.first;
		model.prepareClimateCond();
		EXPECT_EQ(model.m_climateConditions.at(ClimateCond::CC_RELATIVE_HUMIDITY).m_para[ClimateCond::P_CONSTANT_VALUE].value,
				  limited.second);
	}
}


// Follows settings from the interface data into five models, then checks what the models have in
// common: they are incomplete, prepare two empty conditions and cannot complete them without a
// loader.
TEST(ClimateModelData, LocationFedModelsPrepareMTEOConditions) {
	HYGRION::InterfaceDataIndoorWTA2014 wta2014Data(Interface::WTA_USER_DATA);
	// A few settings are changed from their defaults in each data object, so the checks show that
	// the model takes over changed and unchanged values alike.
	wta2014Data.m_temperatureHigh = 26;
	HYGRION::InterfaceDataIndoorWTA2025 wta2025Data(Interface::WTA_HIGH_LOAD);
	wta2025Data.m_useCooling = false;
	HYGRION::InterfaceDataGround groundData(Interface::CTG_WTA_6_2_2025);
	groundData.m_depth = 2;
	// Given as a fraction, unlike the WTA 2014 humidity limits below, which are 65 and 35. The
	// models take the numbers over as they are, so the units must not be mixed.
	groundData.m_relativeHumidityWTA = 0.98;
	HYGRION::InterfaceDataIndoorASHRAE160Simplified simplifiedData;
	simplifiedData.m_useCooling = false;
	HYGRION::InterfaceDataIndoorASHRAE160Intermediate intermediateData;
	intermediateData.m_bedrooms = 4;
	intermediateData.m_ventilationType = Interface::ASV_DEFAULT_AIRTIGHT;

	const HYGRION::ClimateModelDataWTA2014Indoor wta2014(indoor(Interface::CTI_WTA), "W", wta2014Data);
	// Comparing whole vectors checks the settings in one go. Exact equality works because the
	// values are taken over without arithmetic.
	EXPECT_EQ((std::vector<double>{ wta2014.m_temperatureHigh, wta2014.m_temperatureLow, wta2014.m_relativeHumidityHigh,
									wta2014.m_relativeHumidityLow }), (std::vector<double>{ 26, 20, 65, 35 }));
	const HYGRION::ClimateModelDataWTA2025Indoor wta2025(indoor(Interface::CTI_WTA2025), "W", wta2025Data);
	EXPECT_FALSE(wta2025.m_useCooling);
	// The order of the list matters: the first pairs name High before Low, but the moisture excess
	// comes as Low, then High.
	EXPECT_EQ((std::vector<double>{ wta2025.m_temperatureHigh, wta2025.m_temperatureLow, wta2025.m_outdoorTemperatureHigh,
									wta2025.m_outdoorTemperatureLow, wta2025.m_moistureOutdoorTemperatureHigh,
									wta2025.m_moistureOutdoorTemperatureLow, wta2025.m_moistureExcessLow,
									wta2025.m_moistureExcessHigh }),
			  (std::vector<double>{ 25, 21, 20, 10, 20, -5, 6.25, 0.75 }));
	const HYGRION::ClimateModelDataWTA2025Ground wtaGround(ground(Interface::CTG_WTA_6_2_2025), "W", groundData);
	EXPECT_EQ((std::vector<double>{ wtaGround.m_depth, wtaGround.m_materialDiffusivity, wtaGround.m_phaseShift,
									wtaGround.m_relativeHumidity }), (std::vector<double>{ 2, 0.0048, 4704, 0.98 }));
	const HYGRION::ClimateModelDataASHRAE160SimplifiedIndoor simplified(indoor(Interface::CTI_ASHRAE160_SIMPLIFIED), "W",
																		simplifiedData);
	EXPECT_FALSE(simplified.m_useCooling);
	const HYGRION::ClimateModelDataASHRAE160IntermediateIndoor intermediate(
				indoor(Interface::CTI_ASHRAE160_INTERMEDIATE), "W", intermediateData);
	EXPECT_EQ(intermediate.m_bedrooms, 4);
	EXPECT_EQ(intermediate.m_ventilationType, Interface::ASV_DEFAULT_AIRTIGHT);
	EXPECT_EQ(intermediate.m_occupancyType, Interface::ASO_RESIDENTIAL);
	EXPECT_EQ((std::vector<double>{ intermediate.m_moistureGenerationRate, intermediate.m_buildingVolume,
									intermediate.m_airChangeRate, intermediate.m_humiditySetpoint }),
			  (std::vector<double>{ 8e-5, 250, 0.2, 0.5 }));

	// the location quantities each model computes its climate from (the humidity only where
	// the outdoor vapour content enters)
	typedef std::set<ClimateCond::condition_t> Quantities;
	const Quantities temperature = { ClimateCond::CC_TEMPERATURE };
	const Quantities both = { ClimateCond::CC_TEMPERATURE, ClimateCond::CC_RELATIVE_HUMIDITY };
	struct Case {
		// Holds a copy of each model above, because prepareClimateCond() changes the model and the
		// originals are const.
		std::shared_ptr<HYGRION::ClimateModelDataBase>	model;
		// Includes the separator, since it is a colon for indoor climates and an underscore for
		// the ground climate.
		std::string										suffix;
		Quantities										location;
	};
	const Case cases[] = {
		{ std::make_shared<HYGRION::ClimateModelDataWTA2014Indoor>(wta2014), ":IndoorTemperatureWTA", temperature },
		{ std::make_shared<HYGRION::ClimateModelDataWTA2025Indoor>(wta2025), ":IndoorTemperatureWTA2025", both },
		{ std::make_shared<HYGRION::ClimateModelDataWTA2025Ground>(wtaGround), "_GroundTemperatureWTA2025", temperature },
		{ std::make_shared<HYGRION::ClimateModelDataASHRAE160SimplifiedIndoor>(simplified),
		  ":IndoorTemperatureASHRAE160Simplified", temperature },
		{ std::make_shared<HYGRION::ClimateModelDataASHRAE160IntermediateIndoor>(intermediate),
		  ":IndoorTemperatureASHRAE160Intermediate", both },
	};
	for (const Case & c : cases) {
		EXPECT_FALSE(c.model->isComplete());
		EXPECT_EQ(c.model->locationClimates(), c.location) << c.suffix;
		EXPECT_EQ(c.model->possibleClimates(), (std::set<ClimateCond::condition_t>{ ClimateCond::CC_TEMPERATURE,
																				  ClimateCond::CC_RELATIVE_HUMIDITY }));
		EXPECT_TRUE(c.model->prepareClimateCond());
		// A wrong size ends the whole test here, including the remaining models, before at() would
		// throw for a missing entry.
		ASSERT_EQ(c.model->m_climateConditions.size(), 2u);
		const ClimateCond & t = c.model->m_climateConditions.at(ClimateCond::CC_TEMPERATURE);
		const ClimateCond & rh = c.model->m_climateConditions.at(ClimateCond::CC_RELATIVE_HUMIDITY);
		EXPECT_EQ(t.m_name, "W" + c.suffix);
		EXPECT_EQ(t.m_type, ClimateCond::CC_TEMPERATURE);
		EXPECT_EQ(t.m_kind, ClimateCond::CK_MTEO);
		// Preparing sets only type, kind and name; the values come with completion.
		EXPECT_EQ(t.m_data.size(), 0u);
		EXPECT_EQ(rh.m_type, ClimateCond::CC_RELATIVE_HUMIDITY);
		EXPECT_EQ(rh.m_kind, ClimateCond::CK_MTEO);
		// The humidity name is compared with climateName(), so preparation and name lookup have to
		// agree for each model.
		EXPECT_EQ(rh.m_name, HYGRION::climateName(ClimateCond::CC_RELATIVE_HUMIDITY, c.model->m_interfaceType, "W"));
		// without a location climate nothing can be generated
		std::vector<ClimateCond> list = { t, rh };
		EXPECT_FALSE(c.model->completeClimateCond(list, nullptr, ClimateCondCompletionOptions()));
	}

	const HYGRION::ClimateModelDataLocationData location(InterfaceType(), "W");
	EXPECT_EQ(location.possibleClimates().size(), 8u);
	// The two checks mark the edge of the set: sky emission belongs to it, gas pressure does not.
	EXPECT_EQ(location.possibleClimates().count(ClimateCond::CC_LW_RADIATION_SKY_EMISSION), 1u);
	EXPECT_EQ(location.possibleClimates().count(ClimateCond::CC_GAS_PRESSURE), 0u);
	EXPECT_TRUE(location.isComplete());
	// Nothing has to be generated for this model, so it names no location quantities to compute
	// from.
	EXPECT_TRUE(location.locationClimates().empty());
}


// Steps through the decisions of the interface model in order: is there a climate model, is it
// already complete, does the list hold its conditions, and finally what does the model's own
// completion return.
TEST(ClimateModelData, CompletionThroughTheInterfaceModel) {
	std::unique_ptr<HYGRION::InterfaceModelBase> model(HYGRION::interfaceModelCreator(
		InterfaceType(Interface::IT_DETAILED, Interface::NUM_CTI, Interface::NUM_CTO, Interface::NUM_CTG)));
	std::vector<ClimateCond> list = { condition(ClimateCond::CC_TEMPERATURE, "T") };
	ClimateCondCompletionOptions options;
	// Only compared as text, because the recording model does not write files.
	options.m_directory = "/var/out";

	// no climate model
	EXPECT_FALSE(model->completeClimateCond(list, nullptr, true, options));

	// a complete climate model: true, the list untouched
	model->m_climateModel = std::make_shared<HYGRION::ClimateModelDataLocationData>(InterfaceType(), "Wall");
	// Works without a loader because a complete model needs no data.
	EXPECT_TRUE(model->completeClimateCond(list, nullptr, true, options));
	EXPECT_EQ(list.size(), 1u);
	EXPECT_EQ(list[0].m_currentValue, 0);

	// an incomplete one: its conditions must be in the list (by name when asked)
	auto recording = std::make_shared<RecordingModel>();
	model->m_climateModel = recording;
	// The humidity is missing from the list, so this fails even without the name check.
	EXPECT_FALSE(model->completeClimateCond(list, nullptr, false, options));
	list.push_back(condition(ClimateCond::CC_RELATIVE_HUMIDITY, "RH"));
	// Both quantities are present now, but "T" and "RH" are not the names belonging to interface
	// "Wall", so the strict check still fails.
	EXPECT_FALSE(model->completeClimateCond(list, nullptr, true, options));
	// Both refusals happened before the climate model was asked, so it is not called with an
	// insufficient list.
	EXPECT_EQ(recording->m_calls, 0);
	EXPECT_TRUE(model->completeClimateCond(list, nullptr, false, options));
	EXPECT_EQ(recording->m_calls, 1);
	EXPECT_EQ(recording->m_directory, "/var/out");
	EXPECT_EQ(list[0].m_currentValue, 7);
	list.push_back(condition(ClimateCond::CC_TEMPERATURE, "Wall:IndoorTemperatureWTA"));
	list.push_back(condition(ClimateCond::CC_RELATIVE_HUMIDITY, "Wall:IndoorRelativeHumidityWTA"));
	// The list now passes the name check, so a false result can only come from the model. The
	// counter rising to 2 confirms that it was reached.
	recording->m_result = false;
	EXPECT_FALSE(model->completeClimateCond(list, nullptr, true, options));
	EXPECT_EQ(recording->m_calls, 2);
}
