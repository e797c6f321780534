/*
 * Runs MM::checkMaterial() on materials with known gaps and defects and compares the returned
 * records, in order, with expected ones. Both sides are turned into text first: describe() writes
 * the real records, rec() the expected ones, so a mismatch prints as readable strings. Most tests
 * take the brick fixture, change or replace a few of its data, and compare findings(), which drops
 * the passing records, or passed(), which keeps just their items. The bool argument of
 * checkMaterial() selects the thermal checks alone when true. The last test stands apart and
 * compares the FunctParaSets predicates with a table indexed by item number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <KOR_FormatString.h>
#include <KOR_Path.h>

#include <MM_Material.h>
#include <MM_Utils.h>

#include "MaterialTestHelpers.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

using MM::ErrorOrWarning;
using MM::Material;

namespace {

typedef std::vector<std::string> Texts;
typedef ErrorOrWarning EW;

/*! One record as "severity errorType item relatedItem modelOption 'text'". */
std::string describe(const ErrorOrWarning & e) {
	// The format must stay character for character the same as in rec(), because the tests compare
	// the two strings. Enumerators appear as their numbers, so renumbering an enum also changes
	// the literal string in ClearedMaterial.
	return std::to_string(e.severity()) + " " + std::to_string(e.m_errorType) + " " + std::to_string(e.m_item) + " "
		   + std::to_string(e.m_relatedItem) + " " + std::to_string(e.m_modelOption) + " '" + e.m_message + "'";
}

// Keeps the order of the list, so comparing two results also checks the order in which
// checkMaterial() adds its records.
Texts describe(const std::vector<ErrorOrWarning> & list) {
	Texts t;
	for (const ErrorOrWarning & e : list)
		t.push_back(describe(e));
	return t;
}

/*! The records that are not passing ones. */
Texts findings(const std::vector<ErrorOrWarning> & list) {
	// Severity 0 marks a passing record; 1 to 3 are findings, with 1 for notes and 3 for errors
	// that can make a material unusable. An empty result therefore means that no check complained,
	// not that nothing was checked.
	Texts t;
	for (const ErrorOrWarning & e : list)
		if (e.severity() > 0)
			t.push_back(describe(e));
	return t;
}

/*! The items of the passing records. */
std::vector<unsigned int> passed(const std::vector<ErrorOrWarning> & list) {
	// Complement of findings(): together the two cover the whole list. Items are kept in list
	// order and repeated if an item passes more than once.
	std::vector<unsigned int> items;
	for (const ErrorOrWarning & e : list)
		if (e.severity() == 0)
			items.push_back(e.m_item);
	return items;
}

/*! A record as describe() writes it. */
std::string rec(int severity, unsigned int type, unsigned int item, unsigned int related = MM::NUM_FPT,
				const std::string & text = "", unsigned int option = EW::NO_MODEL_OPTION)
{
	// The defaults stand for a record without related item, text or model option. For example
	// rec(3, EW::MISSING_PARAMETER, MM::FPT_RHO) gives "3 17 24 37 4 ''", where 37 is NUM_FPT and
	// 4 is NO_MODEL_OPTION.
	return std::to_string(severity) + " " + std::to_string(type) + " " + std::to_string(item) + " "
		   + std::to_string(related) + " " + std::to_string(option) + " '" + text + "'";
}

// The brick before prepareCalculation(), returned by value so that a test can alter its copy.
// Values the tests below rely on: RHO 1800, LAMBDA 0.6, MEW 10, THETA_EFF 0.28 and THETA_POR 0.3.
Material brick() {
	return test::brick(false);
}

// GoogleTest builds a new fixture object for each test, so captured messages do not carry over
// from one test to the next.
class MaterialCheck : public ::testing::Test {
protected:
	test::MessageCapture	m_messages;
};

} // namespace


// A default material lacks everything, so this test fixes the wording and the order of the
// "missing" records. The thermal ones come first, then moisture storage, liquid, vapour and air
// transport.
TEST_F(MaterialCheck, ClearedMaterial) {
	const Material m;
	// Drops whatever was captured so far; the count of exactly one message below then belongs to
	// the next checkMaterial() call.
	m_messages.m_entries.clear();
	const std::vector<ErrorOrWarning> list = MM::checkMaterial(m, false);
	const Texts expected = {
		rec(3, EW::MISSING_PARAMETER, MM::FPT_RHO),
		rec(3, EW::MISSING_PARAMETER, MM::FPT_LAMBDA),
		rec(3, EW::MISSING_PARAMETER, MM::FPT_CE, MM::NUM_FPT,
			"No data for thermal storage given (no parameter ce and no U(T) function)!"),
		rec(3, EW::MISSING_PARAMETER, MM::FPT_THETA_EFF, MM::NUM_FPT, "Theta_Eff not given! It is necessary for moisture storage"),
		rec(1, EW::MISSING_PARAMETER, MM::FPT_THETA_POR, MM::NUM_FPT, "Theta_Por not given!"),
		rec(3, EW::MISSING_STORAGE, MM::FPT_MOISTURE_STORAGE_SECTION, MM::NUM_FPT, "No moisture storage function or model given"),
		rec(3, EW::MISSING_LIQUID_TRANSPORT, MM::FPT_LIQUID_TRANSPORT, MM::NUM_FPT,
			"Material is not water tight and no liquid transport function exist."),
		rec(3, EW::MISSING_PARAMETER, MM::FPT_THETA_POR, MM::FPT_VAPOR_TRANSPORT,
			"Material is not vapor tight and Theta_Por doesn't exist."),
		rec(3, EW::MISSING_PARAMETER, MM::FPT_MEW, MM::FPT_KV_THETA_L,
			"Material is not vapor tight and no vapor transport model exist (no myDry and no Kv(Thetal))."),
		rec(3, EW::MISSING_PARAMETER, MM::FPT_KG, MM::NUM_FPT, "Material is not air tight and Kg doesn't exist."),
		rec(3, EW::MISSING_AIR_TRANSPORT, MM::FPT_KG, MM::NUM_FPT,
			"Material is not air tight and transport function is given (no Kg(Thetal) and no Para Kg)."),
	};
	EXPECT_EQ(describe(list), expected);
	// the numbers the main program reads
	EXPECT_EQ(expected[0], "3 17 24 37 4 ''");
	// Entry 4 is the THETA_POR record, the only one of severity 1 here. A note carries the warning
	// flag without the error flag, so code that looks at m_isError alone skips it.
	EXPECT_EQ(list[4].m_isError, false);
	EXPECT_EQ(list[4].m_isWarning, true);

	// Has to come before the second checkMaterial() call, which may add messages of its own. The
	// logged message is separate from the returned records: eleven records, one message.
	ASSERT_EQ(m_messages.m_entries.size(), 1u);
	EXPECT_EQ(m_messages.m_entries[0].text, "Parameter THETA_EFF missing for thermal transport model.");
	EXPECT_EQ(m_messages.m_entries[0].functionId, "[checkMaterial]");
	EXPECT_EQ(m_messages.m_entries[0].type, KOR::MSG_WARNING);

	// With true the list ends after RHO, LAMBDA and CE, which are the first three expected records
	// of the full check.
	const std::vector<ErrorOrWarning> thermal = MM::checkMaterial(m, true);
	EXPECT_EQ(describe(thermal), Texts(expected.begin(), expected.begin() + 3));
}

// Fills a cleared material step by step and watches when each predicate turns true. Both
// predicates work on the record list and not on the material, so hand-made records can be passed
// to them as well.
TEST_F(MaterialCheck, UsabilityFollowsTheErrors) {
	Material m;
	EXPECT_FALSE(MM::isThermalUsable(MM::checkMaterial(m, false)));
	EXPECT_FALSE(MM::isHygrothermalUsable(MM::checkMaterial(m, false)));
	test::setStorage(m, Material::RHO, 1800);
	test::setTransport(m, Material::LAMBDA, 0.6);
	EXPECT_FALSE(MM::isThermalUsable(MM::checkMaterial(m, false))) << "CE still missing";
	// CE completes the thermal data. The list comes from a full check and still holds moisture
	// errors of severity 3, so isThermalUsable() must leave out errors of non-thermal items.
	test::setStorage(m, Material::CE, 850);
	EXPECT_TRUE(MM::isThermalUsable(MM::checkMaterial(m, false)));
	EXPECT_FALSE(MM::isHygrothermalUsable(MM::checkMaterial(m, false)));

	// the moisture data of the brick: hygrothermally usable although the air errors remain
	const Material b = brick();
	// KLEFF, AW and KG are not copied. This is where the two notes and the two air errors in the
	// findings below come from.
	m.m_paraStorage[Material::THETA_EFF] = b.m_paraStorage[Material::THETA_EFF];
	m.m_paraStorage[Material::THETA_POR] = b.m_paraStorage[Material::THETA_POR];
	m.m_paraTransport[Material::MEW] = b.m_paraTransport[Material::MEW];
	m.m_moistureStorage = b.m_moistureStorage;
	m.m_moistureTransport[MM::MD_U] = b.m_moistureTransport[MM::MD_U];
	const std::vector<ErrorOrWarning> list = MM::checkMaterial(m, false);
	// The two KG records have severity 3 and the result is still true: errors of the air items do
	// not count for hygrothermal use.
	EXPECT_TRUE(MM::isHygrothermalUsable(list));
	EXPECT_EQ(findings(list), (Texts{
		rec(1, EW::MISSING_PARAMETER, MM::FPT_KLEFF, MM::NUM_FPT, "Kl(Thetal) exist but Kleff not given!"),
		rec(1, EW::MISSING_PARAMETER, MM::FPT_AW),
		rec(3, EW::MISSING_PARAMETER, MM::FPT_KG, MM::NUM_FPT, "Material is not air tight and Kg doesn't exist."),
		rec(3, EW::MISSING_AIR_TRANSPORT, MM::FPT_KG, MM::NUM_FPT,
			"Material is not air tight and transport function is given (no Kg(Thetal) and no Para Kg).") }));

	// a warning (severity 2) is no error for either predicate
	EXPECT_TRUE(MM::isThermalUsable({ EW(true, true, EW::NOT_MONOTONIC, MM::FPT_LAMBDA_T) }));
	// The same kind of error decides differently by its item: U(T) belongs to the thermal data and
	// blocks thermal use, Kl(Theta_l) belongs to moisture transport and does not.
	EXPECT_FALSE(MM::isThermalUsable({ EW(true, false, EW::INVALID_FUNCTION, MM::FPT_U_T) }));
	EXPECT_TRUE(MM::isThermalUsable({ EW(true, false, EW::INVALID_FUNCTION, MM::FPT_KL_THETA_L) }));
}

// The counterpart of ClearedMaterial: complete data give one passing record for each item, even
// where several properties of a function are examined, as for Theta_l(pC).
TEST_F(MaterialCheck, BrickPassesTwelveChecks) {
	const Material m = brick();
	const std::vector<ErrorOrWarning> list = MM::checkMaterial(m, false);
	EXPECT_EQ(findings(list), Texts());
	EXPECT_EQ(passed(list), (std::vector<unsigned int>{ MM::FPT_RHO, MM::FPT_LAMBDA, MM::FPT_CE, MM::FPT_THETA_EFF,
		MM::FPT_THETA_POR, MM::FPT_THETA_L_PC, MM::FPT_PC_THETA_L, MM::FPT_KL_THETA_L, MM::FPT_KLEFF, MM::FPT_AW,
		MM::FPT_MEW, MM::FPT_KG }));
	// A passing record names its item and nothing else; the remaining fields keep the neutral
	// values that rec() uses as defaults.
	for (const ErrorOrWarning & e : list) {
		EXPECT_EQ(e.m_errorType, EW::NO_ERROR);
		EXPECT_EQ(e.m_relatedItem, MM::NUM_FPT);
		EXPECT_EQ(e.m_modelOption, EW::NO_MODEL_OPTION);
		EXPECT_TRUE(e.m_message.empty());
	}
	EXPECT_EQ(m_messages.count(KOR::MSG_WARNING), 0u);
}

// Compares the ends of the thermal conductivity tables with LAMBDA, 0 and THETA_EFF. The first two
// cases enclose the tolerance at LAMBDA 0.5: a first value of 0.5004 passes, 0.502 is reported.
TEST_F(MaterialCheck, ThermalFunctionEnds) {
	struct Case {
		const char *	name;
		std::string		section;
		Texts			findings;
	};
	// In "moisture ends" the table runs from 0.01 to 0.2 instead of 0 to 0.28, while its first
	// value 0.5 equals LAMBDA, so only the two x records appear. In "23 C" interpolation gives 0.5
	// + 0.1 * 43 / 80 = 0.55375, too far from 0.5.
	const Case cases[] = {
		{ "first value 0.0004 off LAMBDA", test::function("lambda(Theta_l)", "0 0.28", "0.5004 1"), {} },
		{ "first value 0.002 off LAMBDA", test::function("lambda(Theta_l)", "0 0.28", "0.502 1"),
		  { rec(1, EW::FIRST_Y_VALUE, MM::FPT_LAMBDA_THETA_L, MM::FPT_LAMBDA, "The lambda-value at zero must match LAMBDA!") } },
		{ "moisture ends", test::function("lambda(Theta_l)", "0.01 0.2", "0.5 1"),
		  { rec(1, EW::FIRST_X_VALUE, MM::FPT_LAMBDA_THETA_L, MM::NUM_FPT, "The minimum Theta_l value should be zero!"),
			rec(1, EW::LAST_X_VALUE, MM::FPT_LAMBDA_THETA_L, MM::FPT_THETA_EFF,
				"The maximum Thetal value should be equal to THETA_EFF!") } },
		{ "23 C", test::function("lambda(T)", "-20 60", "0.5 0.6"),	// 0.55375 at 23 C
		  { rec(1, EW::Y_VALUE, MM::FPT_LAMBDA_T, MM::FPT_LAMBDA, "The lambda-value at 23\u00b0C must match LAMBDA!") } },
		{ "ice", test::function("lambda(Theta_ice)", "0 0.28", "0.6 2"),
		  { rec(1, EW::FIRST_Y_VALUE, MM::FPT_LAMBDA_THETA_ICE, MM::FPT_LAMBDA, "The lambda-value at zero must match LAMBDA!") } },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		// A new brick for each case, as a table read for one case would otherwise still be there
		// in the next.
		Material m = brick();
		// Replaces the brick's 0.6, since the tables below are written around 0.5.
		test::setTransport(m, Material::LAMBDA, 0.5);
		m.m_thermalTransport[MM::MD_U].read(c.section);
		EXPECT_EQ(findings(MM::checkMaterial(m, true)), c.findings);
	}

	// invalid tables are reported once and not examined; u(T) without CE is a note
	Material m = brick();
	// Gives the table x values without matching y values, so it counts as present but not valid.
	m.m_thermalTransport[MM::MD_U].m_functions[MM::ThermalTransport::F_LAMBDA_THETA_ICE].m_x = {0, 0.1};
	m.m_thermalStorage.read(test::function("u(T)", "253.15 293.15", "0 20000"));
	// Without CE the record is a note here, because u(T) supplies the heat storage. In
	// ClearedMaterial, where both are absent, the same item is an error of severity 3.
	m.m_paraStorage[Material::CE].clear();
	// 0 lies below the limit of 1e-20. The record is INVALID_PARAMETER and not MISSING_PARAMETER,
	// because a value is given.
	test::setTransport(m, Material::LAMBDA, 0);
	EXPECT_EQ(findings(MM::checkMaterial(m, true)), (Texts{
		rec(3, EW::INVALID_PARAMETER, MM::FPT_LAMBDA, MM::NUM_FPT, "LambdaDry is smaller than 1e-20"),
		rec(3, EW::INVALID_FUNCTION, MM::FPT_LAMBDA_THETA_ICE, MM::NUM_FPT,
			"Data for Lambda(ThetaIce) exist but function is not valid.!"),
		rec(1, EW::MISSING_PARAMETER, MM::FPT_CE, MM::NUM_FPT, "U(T) function given but no parameter ce!") }));
}

TEST_F(MaterialCheck, MoistureStorageFindings) {
	// Model option that accompanies each NOT_MONOTONIC record of the storage functions.
	const unsigned int STRICT = EW::STRICT_MONOTONY_CHECK_ON;
	struct Case {
		const char *	name;
		std::string		storage;
		Texts			findings;
	};
	// "retention ends and slopes" breaks several rules at once. Theta_l(pC) starts at x 0.01 with
	// 0.3 instead of 0.28 and rises from 0.03 to 0.04. pC(Theta_l) starts at 0.01, stays at 6 over
	// its first interval, and ends at x 0.3 with 1 instead of 0. The last retention value is 0 and
	// gives no record. In "unfrozen water" mwu falls from 10 to 5, and its last temperature,
	// 274.15 K, is 1 K above freezing.
	const Case cases[] = {
		// no tolerance for the last retention value, 0.001 for the end of pC(Theta_l)
		{ "last values 1e-9",
		  test::function("Theta_l(pC)_de", "0 2 6 12", "0.28 0.25 0.03 1e-9")
		  + test::function("pC(Theta_l)_de", "0 0.03 0.25 0.28", "12 6 2 1e-9"),
		  { rec(1, EW::LAST_Y_VALUE, MM::FPT_THETA_L_PC, MM::NUM_FPT, "Last value of Thetal(pc) is not 0.") } },
		{ "retention ends and slopes",
		  test::function("Theta_l(pC)_de", "0.01 2 6 8 12", "0.3 0.26 0.03 0.04 0")
		  + test::function("pC(Theta_l)_de", "0.01 0.2 0.3", "6 6 1"),
		  { rec(2, EW::NOT_MONOTONIC, MM::FPT_THETA_L_PC, MM::NUM_FPT, "", STRICT),
			rec(1, EW::FIRST_Y_VALUE, MM::FPT_THETA_L_PC, MM::FPT_THETA_EFF, "First value of Thetal(pc) is not Theta_Eff."),
			rec(1, EW::FIRST_X_VALUE, MM::FPT_THETA_L_PC, MM::NUM_FPT, "First x value of Thetal(pc) is not 0."),
			rec(2, EW::NOT_MONOTONIC, MM::FPT_PC_THETA_L, MM::NUM_FPT, "", STRICT),
			rec(1, EW::LAST_X_VALUE, MM::FPT_PC_THETA_L, MM::FPT_THETA_EFF, "Last x value of pc(Thetal) is not Theta_Eff."),
			rec(1, EW::FIRST_X_VALUE, MM::FPT_PC_THETA_L, MM::NUM_FPT, "First x value of pc(Thetal) is not 0."),
			rec(1, EW::LAST_Y_VALUE, MM::FPT_PC_THETA_L, MM::NUM_FPT, "Last value of pc(Thetal) is not 0.") } },
		{ "two model blocks",
		  "[MODEL]\nTYPE = GAUSS\nGAUSS_Wi = 1\n[MODEL]\nTYPE = VAN_GENUCHTEN\nVG_Li = 1\n",
		  { rec(3, EW::SEVERAL_MODELS, MM::FPT_MODEL_MOISTURE_STORAGE, MM::NUM_FPT,
				"More than one model for moisture storage given") } },
		{ "GAUSS block", "[MODEL]\nTYPE = GAUSS\nGAUSS_Wi = 1\n",
		  { rec(1, EW::FUNCTION_FROM_MODEL, MM::FPT_MODEL_GAUSS, MM::NUM_FPT,
				"Moisture storage function is created from GAUSS model") } },
		{ "VAN_GENUCHTEN block", "[MODEL]\nTYPE = VAN_GENUCHTEN\nVG_Li = 1\n",
		  { rec(3, EW::UNSUPPORTED_MODEL, MM::FPT_MODEL_VAN_GENUCHTEN, MM::NUM_FPT,
				"Only GAUSS model for moisture storage is currently supported") } },
		// one falling interval: one warning, and no reverse function
		{ "falling sorption isotherm", test::function("Theta_l(RH)", "0 0.5 0.8 0.9 0.97 1", "0 0.02 0.01 0.05 0.2 0.28"),
		  { rec(2, EW::NOT_MONOTONIC, MM::FPT_THETA_L_RH, MM::NUM_FPT, "", STRICT),
			rec(1, EW::INVALID_FUNCTION, MM::FPT_RH_THETA_L, MM::NUM_FPT, "Cannot create reverse function of Thetal(RH) function") } },
		// the wettest interval holds 0.2 of 0.28 m3/m3 over 1 Pa to 10 Pa: slope 0.2 / 9 Pa, 222.222
		// times the over-saturation slope 1e-4
		{ "numerically unfavourable", test::function("Theta_l(pC)_de", "0 1 12", "0.28 0.08 0"),
		  { rec(1, EW::UNFAVORABLE_STORAGE, MM::FPT_THETA_L_PC, MM::NUM_FPT,
				"High-moisture transition has a slope ratio of 222.222 and contains 71.4286% of Theta_Eff.") } },
		{ "unfrozen water", test::function("mwu(T)", "253.15 263.15 274.15", "10 5 20")
							+ test::function("Theta_l(pC)_de", "0 2 4 6 8 12", "0.28 0.25 0.15 0.03 0.005 0"),
		  { rec(2, EW::NOT_MONOTONIC, MM::FPT_MWU_T, MM::NUM_FPT, "", STRICT),
			rec(2, EW::LAST_X_VALUE, MM::FPT_MWU_T, MM::FPT_FREEZING_POINT, "Last x value of mwu(T) is bigger than 0\u00b0C.",
				EW::ICE_FORMING_ON) } },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		Material m = brick();
		// The brick brings its own retention tables. Without clear() they would remain beside the
		// model blocks and the single tables, and the cases would no longer test what they read.
		m.m_moistureStorage.clear();
		m.m_moistureStorage.read(c.storage);
		EXPECT_EQ(findings(MM::checkMaterial(m, false)), c.findings);
	}
}

TEST_F(MaterialCheck, ThetaEffZeroCountsAsMissing) {
	Material m = brick();
	// 0 is below the limit of 1e-20, so THETA_EFF is treated as not given; the two retention
	// functions then have nothing to be compared with and are noted as inconsistent.
	test::setStorage(m, Material::THETA_EFF, 0);
	// read() adds the Dl table beside the brick's Kl table, which is why the conflict note
	// appears. The Dl table ends at 0.2 and not at 0.28, yet no record about its ends is expected
	// here.
	m.m_moistureTransport[MM::MD_U].read(test::function("lgDl(Theta_l)", "0 0.2", "-9 -7"));
	EXPECT_EQ(findings(MM::checkMaterial(m, false)), (Texts{
		rec(3, EW::MISSING_PARAMETER, MM::FPT_THETA_EFF, MM::NUM_FPT, "Theta_Eff not given! It is necessary for moisture storage"),
		rec(1, EW::INCONSISTENT_FUNCTION, MM::FPT_THETA_L_PC, MM::FPT_THETA_EFF, "Thetal(pc) exist but not Theta_Eff."),
		rec(1, EW::INCONSISTENT_FUNCTION, MM::FPT_PC_THETA_L, MM::FPT_THETA_EFF, "pc(Thetal) exist but not Theta_Eff."),
		rec(1, EW::MISSING_PARAMETER, MM::FPT_DLEFF, MM::NUM_FPT, "Dl(Thetal) exist but Dleff not given!"),
		rec(1, EW::CONFLICTING_FUNCTIONS, MM::FPT_DL_THETA_L, MM::FPT_KL_THETA_L,
			"Dl(Thetal) and Kl(Thetal) exist! Only Kl(Thetal) will be used.") }));
	EXPECT_TRUE(test::captured(m_messages, KOR::MSG_WARNING, "Parameter THETA_EFF (=0) should be >= 1e-20."));
}

// Covers the ends and the slope of the liquid, vapour and air tables. Liquid tables have to end at
// THETA_EFF (0.28), vapour and air tables at THETA_POR (0.3).
TEST_F(MaterialCheck, TransportFindings) {
	const unsigned int STRICT = EW::STRICT_MONOTONY_CHECK_ON;
	{	// liquid tables: notes for Kl and Dl, the Kirchhoff warning for Dl alone
		Material m = brick();
		m.m_moistureTransport[MM::MD_U].clear();
		// The values are decimal logarithms: the step from -12 to -13 is a fall and breaks
		// monotony, and the last value means 1e-9, which is not the brick's KLEFF.
		m.m_moistureTransport[MM::MD_U].read(test::function("lgKl(Theta_l)", "0.01 0.1 0.2", "-12 -13 -9"));
		// With KLEFF present and AW absent, the note is about the scaling that is not possible,
		// and it names KLEFF as the related item.
		m.m_paraTransport[Material::AW].clear();
		EXPECT_EQ(findings(MM::checkMaterial(m, false)), (Texts{
			rec(1, EW::MISSING_PARAMETER, MM::FPT_AW, MM::FPT_KLEFF,
				"Kl_eff exist but Aw doesn't exist. Scaling of Kl(Thetal) by using Aw not possible."),
			rec(1, EW::FIRST_X_VALUE, MM::FPT_KL_THETA_L, MM::NUM_FPT, "First Thetal value in Kl(Thetal) must be 0."),
			rec(1, EW::LAST_X_VALUE, MM::FPT_KL_THETA_L, MM::FPT_THETA_EFF, "Last Thetal value in Kl(Thetal) must be ThetaEff."),
			rec(1, EW::LAST_Y_VALUE, MM::FPT_KL_THETA_L, MM::FPT_KLEFF, "Last Kl value in Kl(Thetal) must be KlEff."),
			rec(2, EW::NOT_MONOTONIC, MM::FPT_KL_THETA_L, MM::NUM_FPT, "Kl(Thetal) function must be monotonic increasing.",
				STRICT) }));

		// Removes the Kl table as well, so Dl stands alone. With both tables the conflict is a
		// note of severity 1, as in ThetaEffZeroCountsAsMissing; Dl alone raises it to 2 and ties
		// it to the KIRCHHOFF_POTENTIAL_OFF option.
		m.m_moistureTransport[MM::MD_U].clear();
		m.m_moistureTransport[MM::MD_U].read(test::function("lgDl(Theta_l)", "0.01 0.2", "-7 -9"));
		// Gives the last table value, 1e-9, something to differ from and avoids the note about a
		// missing DLEFF. AW is still cleared from above. KLEFF is still set but adds no finding
		// without its table.
		test::setTransport(m, Material::DLEFF, 1e-7);
		EXPECT_EQ(findings(MM::checkMaterial(m, false)), (Texts{
			rec(1, EW::MISSING_PARAMETER, MM::FPT_AW, MM::FPT_DLEFF,
				"Dl_eff exist but Aw doesn't exist. Scaling of Dl(Thetal) by using Aw not possible."),
			rec(1, EW::FIRST_X_VALUE, MM::FPT_DL_THETA_L, MM::NUM_FPT, "First Thetal value in Dl(Thetal) must be 0."),
			rec(1, EW::LAST_X_VALUE, MM::FPT_DL_THETA_L, MM::FPT_THETA_EFF, "Last Thetal value in Dl(Thetal) must be ThetaEff."),
			rec(1, EW::LAST_Y_VALUE, MM::FPT_DL_THETA_L, MM::FPT_DLEFF, "Last Dl value in Dl(Thetal) must be DlEff."),
			rec(2, EW::NOT_MONOTONIC, MM::FPT_DL_THETA_L, MM::NUM_FPT, "Dl(Thetal) function must be monotonic increasing.",
				STRICT),
			rec(2, EW::CONFLICTING_FUNCTIONS, MM::FPT_DL_THETA_L, MM::FPT_KL_THETA_L,
				"Dl(Thetal) exists without Kl(Thetal). The Kirchhoff-potential calculation must be enabled.",
				EW::KIRCHHOFF_POTENTIAL_OFF) }));
	}
	{	// vapour table: notes; air table: errors
		Material m = brick();
		// log10(2.662e-5 / (461.89 * 10 * 296.15)) = -10.7108; -10.6 is 1 % off
		m.m_moistureTransport[MM::MD_U].read(test::function("lgKv(Theta_l)", "0.01 0.2", "-10.6 -14"));
		// Breaks all four rules for the air table: x runs from 0.01 to 0.2 instead of 0 to 0.3,
		// 0.5 is far from KG, and the last value is negative.
		m.m_airTransport[MM::MD_U].read(test::function("Kg(Theta_l)", "0.01 0.2", "0.5 -1e-13"));
		EXPECT_EQ(findings(MM::checkMaterial(m, false)), (Texts{
			rec(1, EW::FIRST_X_VALUE, MM::FPT_KV_THETA_L, MM::NUM_FPT, "First Thetal value in Kv(Thetal) must be 0."),
			rec(1, EW::LAST_X_VALUE, MM::FPT_KV_THETA_L, MM::FPT_THETA_POR, "Last Thetal value in Kv(Thetal) must be ThetaPor."),
			rec(1, EW::FIRST_Y_VALUE, MM::FPT_KV_THETA_L, MM::FPT_MEW, "Thirst Kv value in Kv(Thetal) must correspond to myDry."),
			rec(3, EW::FIRST_X_VALUE, MM::FPT_KG_THETA_L, MM::NUM_FPT, "First Thetal value in Kg(Thetal) must be 0."),
			rec(3, EW::LAST_X_VALUE, MM::FPT_KG_THETA_L, MM::FPT_THETA_POR, "Last Thetal value in Kg(Thetal) must be ThetaPor."),
			rec(3, EW::FIRST_Y_VALUE, MM::FPT_KG_THETA_L, MM::FPT_KG, "First y value in Kg(Thetal) must be Kg_dry."),
			rec(3, EW::Y_VALUE, MM::FPT_KG_THETA_L, MM::NUM_FPT, "All y values in Kg(Thetal) must be greater than 0.") }));
	}
}

TEST_F(MaterialCheck, KgTableStartsAtKgDry) {
	// The first value of Kg(Theta_l) against KG, relative to KG like the Kl and Kv ends (an
	// absolute 0.001 s is wider than any air permeability, 1e-20 to 1e-9 s).
	struct Case {
		const char *	name;
		double			kg;			///< KG, s
		double			first;		///< the table's first value, s
		// True if the case must give the FIRST_Y_VALUE error.
		bool			reported;
	};
	// The cases enclose the relative limit from both sides: a deviation of 0.01 is reported, one
	// of 0.0001 is not. The second case differs by just 1e-17 s, so it shows that the limit
	// shrinks with KG.
	const Case cases[] = {
		{"1 % above", 1e-12, 1.01e-12, true},
		{"1 % below, a tighter material", 1e-15, 0.99e-15, true},
		{"0.01 % above", 1e-12, 1.0001e-12, false},
		{"equal", 1e-12, 1e-12, false},
		{"a thousand times KG", 1e-12, 1e-9, true},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		Material m = brick();
		test::setTransport(m, Material::KG, c.kg);
		// The table spans 0 to THETA_POR (0.3), so that the x checks stay silent. 17 significant
		// digits carry a double through text unchanged, which keeps 1.0001e-12 distinct from
		// 1e-12. The last value 0 gives no record.
		m.m_airTransport[MM::MD_U].read(test::function("Kg(Theta_l)", "0 0.3", KOR::FormatString("%1 0").arg(c.first, 0, 'g', 17).str()));
		const Texts expected = c.reported ? Texts{rec(3, EW::FIRST_Y_VALUE, MM::FPT_KG_THETA_L, MM::FPT_KG,
													  "First y value in Kg(Thetal) must be Kg_dry.")}
										  : Texts{};
		EXPECT_EQ(findings(MM::checkMaterial(m, false)), expected);
	}
}


// The flags of a material change which data are expected. Data that do not fit a flag are noted
// with severity 1, and the passing record of the flag is still added.
TEST_F(MaterialCheck, MaterialKinds) {
	using MM::MaterialIdentification;
	{	// AIR: no storage steps, water-tight notes, porosity 1 for the vapour and air checks
		Material m = brick();
		m.m_identification.m_flags = MaterialIdentification::AIR;
		// Ends at 1 although THETA_POR is 0.3, and passes because air counts as fully porous. The
		// first value is the logarithm that belongs to MEW 10, so the comparison with MEW passes
		// too.
		m.m_moistureTransport[MM::MD_U].read(test::function("lgKv(Theta_l)", "0 1", "-10.7108 -14"));
		const std::vector<ErrorOrWarning> list = MM::checkMaterial(m, false);
		EXPECT_EQ(findings(list), (Texts{
			rec(1, EW::INVALID_PARAMETER, MM::FPT_FLAG_AIR, MM::FPT_THETA_EFF, "Material is air and Theta_Eff exist."),
			rec(1, EW::INVALID_PARAMETER, MM::FPT_FLAG_AIR, MM::FPT_THETA_POR, "Material is air and Theta_Por exist."),
			rec(1, EW::INVALID_PARAMETER, MM::FPT_FLAG_WATER_TIGHT, MM::FPT_KLEFF, "Material is water tight and Kl_Eff exist."),
			rec(1, EW::INVALID_PARAMETER, MM::FPT_FLAG_WATER_TIGHT, MM::FPT_AW, "Material is water tight and Aw exist."),
			rec(1, EW::INCONSISTENT_FUNCTION, MM::FPT_FLAG_WATER_TIGHT, MM::FPT_KL_THETA_L,
				"Material is water atight and Kl(Thetal) function exist.") }));
		// The storage functions are absent because these steps are skipped for air. FPT_FLAG_AIR
		// is listed although two notes name the same item.
		EXPECT_EQ(passed(list), (std::vector<unsigned int>{ MM::FPT_RHO, MM::FPT_LAMBDA, MM::FPT_CE, MM::FPT_FLAG_AIR,
															 MM::FPT_KV_THETA_L, MM::FPT_KG }));
	}
	{	// water and vapour tight: notes on the storage data, passes for the flags
		Material m = brick();
		m.m_identification.m_flags = MaterialIdentification::WATER_TIGHT | MaterialIdentification::VAPOR_TIGHT
									 | MaterialIdentification::AIR_TIGHT;
		// KLEFF, AW and the transport tables would each give a water-tight note, as in the block
		// for air. Without them the water-tight check is left with its passing record.
		m.m_paraTransport[Material::KLEFF].clear();
		m.m_paraTransport[Material::AW].clear();
		m.m_moistureTransport[MM::MD_U].clear();
		const std::vector<ErrorOrWarning> list = MM::checkMaterial(m, false);
		// Water and vapour tightness together have an item of their own, used for the storage
		// data; each flag on its own is then judged by the transport checks.
		const unsigned int TIGHT = MM::FPT_FLAG_WATER_AND_VAPOR_TIGHT;
		// The flag is the item and the unneeded quantity the related item, except in the air
		// record, where FPT_KG is the item and the flag the related one.
		EXPECT_EQ(findings(list), (Texts{
			rec(1, EW::INVALID_PARAMETER, TIGHT, MM::FPT_THETA_EFF, "Material is water and vapor tight and Theta_Eff exist."),
			rec(1, EW::INVALID_PARAMETER, TIGHT, MM::FPT_THETA_POR, "Material is water and vapor tight and Theta_Por exist."),
			rec(1, EW::INCONSISTENT_FUNCTION, TIGHT, MM::FPT_THETA_L_PC,
				"Material is water and vapor tight and moisture retention exist."),
			rec(1, EW::INVALID_PARAMETER, MM::FPT_FLAG_VAPOR_TIGHT, MM::FPT_MEW, "Material is vapor tight and myDry exist."),
			rec(1, EW::INVALID_PARAMETER, MM::FPT_KG, MM::FPT_FLAG_AIR_TIGHT, "Material is air tight and Kg exist.") }));
		EXPECT_EQ(passed(list), (std::vector<unsigned int>{ MM::FPT_RHO, MM::FPT_LAMBDA, MM::FPT_CE, TIGHT,
			MM::FPT_FLAG_WATER_TIGHT, MM::FPT_FLAG_VAPOR_TIGHT, MM::FPT_FLAG_AIR_TIGHT }));
	}
}

TEST(FunctParaSets, EveryItemBelongsToAtMostOneSection) {
	// the section of every item by the table of sets; -1: none
	const int TS = MM::SEC_THERMAL_STORAGE, TT = MM::SEC_THERMAL_TRANSPORT, MS = MM::SEC_MOISTURE_STORAGE,
			  MT = MM::SEC_MOISTURE_TRANSPORT, AT = MM::SEC_AIR_TRANSPORT;
	// Indexed by the number of the item, so it has to follow each change in the order of
	// FunctionParameterType. For example, entry 24 is FPT_RHO and belongs to thermal storage.
	// NUM_FPT itself has an entry too, as it is passed to the predicates below. If the enum grows
	// and this list does not, C++ fills the rest with 0 without a message.
	const int section[MM::NUM_FPT + 1] = {
		TT, TT, TT, TS, MS, MS, MS, MS, MS, MS,		// 0 to 9
		MT, MT, MT, MT, MT, AT, MS, MS, TT, MT,		// 10 to 19
		MT, MT, MT, TS, TS, AT, -1, -1, MS, MS,		// 20 to 29
		MS, MS, MS, MT, MT, AT, MT, -1				// 30 to 37
	};
	// Since an item has one table value, at most one of the five predicates may be true for it;
	// for -1 all five must be false. The upper bound is included on purpose of the NUM_FPT entry.
	for (unsigned int i = 0; i <= MM::NUM_FPT; ++i) {
		const MM::FunctionParameterType t = static_cast<MM::FunctionParameterType>(i);
		EXPECT_EQ(MM::FunctParaSets::isThermalStorage(t), section[i] == TS) << i;
		EXPECT_EQ(MM::FunctParaSets::isThermalTransport(t), section[i] == TT) << i;
		EXPECT_EQ(MM::FunctParaSets::isMoistureStorage(t), section[i] == MS) << i;
		EXPECT_EQ(MM::FunctParaSets::isMoistureTransport(t), section[i] == MT) << i;
		EXPECT_EQ(MM::FunctParaSets::isAirTransport(t), section[i] == AT) << i;
		// Steps through the sections by number and so needs their constants to be consecutive from
		// SEC_THERMAL_STORAGE to SEC_AIR_TRANSPORT.
		for (int s = TS; s <= AT; ++s)
			EXPECT_EQ(MM::FunctParaSets::isSectionType(static_cast<MM::SectionTypes>(s), t), section[i] == s) << i;
	}
	// A section number outside the five gives false, even for an item that does belong to a
	// section.
	EXPECT_FALSE(MM::FunctParaSets::isSectionType(static_cast<MM::SectionTypes>(5), MM::FPT_RHO));
}
