/*
 * Checks how a material's moisture transport is prepared and evaluated: choice of vapour and
 * liquid function, scaling of normalised tables, the Psi potential, and the reports on bad data. A
 * test builds a material from function text, sets its parameters and flags, runs the preparation
 * for one direction, then compares stored splines, evaluated values and messages with
 * hand-calculated ones. The storage function has to be prepared before a transport with a liquid
 * table, because Psi is integrated along the retention curve. Preparation rewrites normalised
 * tables in place, so copies meant to hold raw data are taken beforehand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_LinearSpline.h>
#include <KOR_Path.h>

#include <MM_Material.h>
#include <MM_MoistureTransport.h>

#include "MaterialTestHelpers.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

namespace {

typedef std::vector<std::string> Texts;

// Outermost text of a failed preparation. The stack runs from the cause to this entry, so it is
// expected last in the failure tests.
const std::string INIT = "Error initializing moisture transport functionality for calculation.";

/*! DV_AIR / (R_VAPOR * T_REF_23) in s: the vapour conductivity of still air times mew. */
const double KV_AIR = 2.662e-5 / (461.89 * 296.15);

/*! The retention line of the examples: Theta_l from 0.2 at pC 0 to 0 at pC 12. */
const std::string STORAGE_LINE = test::function("Theta_l(pC)_de", "0 12", "0.2 0");

/*! A material with THETA_EFF 0.2 and THETA_POR 0.3, the prepared storage line and the
	moisture transport section text in direction u.
*/
MM::Material materialWithTransport(const std::string & transportText) {
	MM::Material m = test::materialWithStorage(0.2, STORAGE_LINE);
	test::setStorage(m, MM::Material::THETA_POR, 0.3);
	m.m_moistureTransport[MM::MD_U].read(transportText);
	// Takes up the messages of the storage preparation and ends on return, so they do not mix with
	// those a test captures and compares later.
	test::MessageCapture quiet;
	// Without this step a liquid table could not be turned into Psi, and preparing the transport
	// would fail as in LiquidFunctionFailures.
	m.m_moistureStorage.prepareCalculation(&m, true);
	return m;
}

/*! Prepares direction 'd' and returns the texts of the error stack (empty on success). */
Texts prepare(MM::Material & m, MM::MaterialDirection d = MM::MD_U) {
	// Direction d picks the transport object and is also passed on, as it decides which
	// direction's parameters are read, such as MEW or MEW_V.
	return test::stackTexts(test::stackOf([&] { m.m_moistureTransport[d].prepareCalculation(&m, d); }));
}

} // namespace


// *** Vapour transport ***

TEST(MoistureTransport, ConstantMewVapourConductivity) {
	MM::Material m = materialWithTransport("");
	// Lets the preparation succeed without a liquid function; a material not flagged so gets an
	// error instead.
	m.m_identification.m_flags = MM::MaterialIdentification::WATER_TIGHT;
	test::setTransport(m, MM::Material::MEW, 10);
	test::setTransport(m, MM::Material::MEW_V, 20);
	test::MessageCapture messages;
	ASSERT_EQ(prepare(m), Texts());
	const MM::MoistureTransport & t = m.m_moistureTransport[MM::MD_U];
	EXPECT_EQ(t.m_liquidFunctionType, MM::MoistureTransport::LFT_NONE);
	ASSERT_EQ(t.m_vaporFunctionType, MM::MoistureTransport::VFT_MEW_CONST);
	EXPECT_EQ(t.m_mewConst, 10);
	EXPECT_EQ(t.m_thetaPor, 0.3);
	// DV_AIR / (R_VAPOR * 10 * 296.15) = 2.662e-5 / 1367877.2 s
	EXPECT_NEAR(t.Kv_Thetal(0, 0.5), 1.946067e-11, 1e-17);
	// Kv falls linearly with the water-filled share of the pores: 1 - 0.15 / 0.3 leaves half of
	// the dry value.
	EXPECT_NEAR(t.Kv_Thetal(0.15, 0.5), 0.5 * 1.946067e-11, 1e-17);
	// Exact comparison: from the pore volume on, a fixed floor of 1e-20 is returned, not 0 and not
	// the negative value the line would give at 0.4.
	EXPECT_EQ(t.Kv_Thetal(0.3, 0.5), 1e-20);	// at and above the pore volume
	EXPECT_EQ(t.Kv_Thetal(0.4, 0.5), 1e-20);
	// checkFunctions reports the missing liquid function even though the water tight flag let the
	// preparation pass; the two apply different rules.
	EXPECT_EQ(t.checkFunctions(&m),
			  Texts{"Liquid transport function missing. Either one of lgKl(Ol) or lgDl(Ol) is required!"});

	// direction v takes MEW_V
	ASSERT_EQ(prepare(m, MM::MD_V), Texts());
	// MEW_V is 20 against 10 for u, hence half the conductivity at the same water content.
	EXPECT_NEAR(m.m_moistureTransport[MM::MD_V].Kv_Thetal(0, 0.5), 0.5 * 1.946067e-11, 1e-17);
	EXPECT_EQ(test::texts(messages, KOR::MSG_WARNING), Texts());
}

// Covers the choice of vapour function. A table for lgKv or mew(RH) goes before the constant MEW
// that is set as well. A missing THETA_POR or MEW is no error: the preparation succeeds with
// VFT_NONE, Kv becomes 0 and a warning tells why. For a vapour tight material the same result
// comes without a warning.
TEST(MoistureTransport, VapourFunctionForms) {
	struct Case {
		const char *	name;
		unsigned int	flags;
		std::string		text;
		// State whether THETA_POR (0.3) and MEW (10) are set before the preparation.
		bool			thetaPor, mew;
		MM::MoistureTransport::VaporFunctionType type;
		// Examples: lgKv at 0.15 lies midway between -10 and -12, so Kv is 1e-11; mew at RH 0.5 is
		// 20 and the free pore share at 0.1 is 0.2 / 0.3; for air with pore volume 1 the share at
		// 0.25 is 0.75.
		double			theta, rh, kv;	// expected Kv at (theta, rh)
		Texts			warnings;
	};
	const std::vector<Case> cases = {
		{ "lgKv table", MM::MaterialIdentification::WATER_TIGHT,
		  test::function("lgKv(Theta_l)", "0 0.3", "-10 -12"), true, true,
		  MM::MoistureTransport::VFT_KV_THETAL, 0.15, 0.5, 1e-11, {} },
		{ "mew(RH) table", MM::MaterialIdentification::WATER_TIGHT,
		  test::function("mew(RH)", "0 1", "10 30"), true, true,
		  MM::MoistureTransport::VFT_MEW_RH, 0.1, 0.5, KV_AIR / 20 * 0.2 / 0.3, {} },
		{ "air", MM::MaterialIdentification::AIR, "", false, true,	// pore volume 1, no THETA_POR needed
		  MM::MoistureTransport::VFT_MEW_CONST, 0.25, 0.5, KV_AIR / 10 * 0.75, {} },
		{ "vapour tight", MM::MaterialIdentification::VAPOR_TIGHT | MM::MaterialIdentification::WATER_TIGHT, "",
		  true, true, MM::MoistureTransport::VFT_NONE, 0.1, 0.5, 0, {} },
		{ "THETA_POR missing", MM::MaterialIdentification::WATER_TIGHT, "", false, true,
		  MM::MoistureTransport::VFT_NONE, 0.1, 0.5, 0,
		  {"Parameter THETA_POR missing for standard vapor diffusion model."} },
		{ "MEW missing", MM::MaterialIdentification::WATER_TIGHT, "", true, false,
		  MM::MoistureTransport::VFT_NONE, 0.1, 0.5, 0, {"Parameter MEW missing for standard vapor diffusion model."} },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		// Built without materialWithTransport, which sets THETA_POR in any case and so could not
		// give the case where it is missing.
		MM::Material m = test::materialWithStorage(0.2, STORAGE_LINE);
		m.m_identification.m_flags = c.flags;
		if (c.thetaPor)
			test::setStorage(m, MM::Material::THETA_POR, 0.3);
		if (c.mew)
			test::setTransport(m, MM::Material::MEW, 10);
		m.m_moistureTransport[MM::MD_U].read(c.text);
		test::MessageCapture messages;
		ASSERT_EQ(prepare(m), Texts());
		const MM::MoistureTransport & t = m.m_moistureTransport[MM::MD_U];
		EXPECT_EQ(t.m_vaporFunctionType, c.type);
		// The tolerance is relative, so for an expected Kv of 0 it is 0 as well and the result
		// must be exactly 0.
		EXPECT_NEAR(t.Kv_Thetal(c.theta, c.rh), c.kv, 1e-9 * c.kv);
		EXPECT_EQ(test::texts(messages, KOR::MSG_WARNING), c.warnings);
	}

	// a direction beyond w when the constant MEW is needed
	MM::Material m = materialWithTransport("");
	m.m_identification.m_flags = MM::MaterialIdentification::WATER_TIGHT;
	test::MessageCapture messages;
	// The helper prepare() would also index m_moistureTransport with MD_NONE. Here the object of
	// direction u is used and the bad direction is passed as argument alone.
	EXPECT_EQ(test::stackTexts(test::stackOf([&] {
				  m.m_moistureTransport[MM::MD_U].prepareCalculation(&m, MM::MD_NONE);
			  })), (Texts{"Invalid value for material direction.", INIT}));
}


// *** Liquid transport and Kirchhoff potential ***

TEST(MoistureTransport, DiffusivityTablePotentialAndConductivity) {
	// With lgDl given, Psi is integrated over Theta_l, and Kl is won back from it as dPsi/dTheta_l
	// times the slope of the retention curve.
	MM::Material m = materialWithTransport(test::function("lgDl(Theta_l)", "0 0.1 0.2", "-9 -8 -7"));
	test::setTransport(m, MM::Material::MEW, 10);
	test::MessageCapture messages;
	ASSERT_EQ(prepare(m), Texts());
	const MM::MoistureTransport & t = m.m_moistureTransport[MM::MD_U];
	ASSERT_EQ(t.m_liquidFunctionType, MM::MoistureTransport::LFT_DL);
	// trapezoids of 1000 kg/m3 * Dl over Theta_l from (0, 0): 0.5*1e-5*0.1; + 0.5*(1e-5 + 1e-4)*0.1;
	// then to Theta_l(1000 Pa) = 0.2 + 1e-4 * 1000 = 0.3 with 1e-4
	const std::vector<double> theta = {0, 0.1, 0.2, 0.3};
	const std::vector<double> psi = {0, 5e-7, 6e-6, 1.6e-5};
	// Must stop the test on failure, since the loop below reads four points by index.
	ASSERT_EQ(t.m_psi.size(), 4u);
	for (std::size_t i = 0; i < 4; ++i) {
		EXPECT_NEAR(t.m_psi.m_x[i], theta[i], 1e-15);
		EXPECT_NEAR(t.m_psi.m_y[i], psi[i], 1e-20);
	}
	// at Theta_l 0.15 (pl -1000 Pa): dPsi/dpl = 5.5e-5 * dTheta/dpl = 5.5e-5 * 0.2 / (12 * 1000 * ln 10)
	const double psi015 = t.Psi_Thetal(0.15);
	// Psi is linear between its points: midway between 5e-7 at 0.1 and 6e-6 at 0.2. That segment
	// has the slope 5.5e-6 / 0.1 = 5.5e-5 used below.
	EXPECT_NEAR(psi015, 3.25e-6, 1e-20);
	const double expected = 5.5e-5 * 0.2 / (12 * 1000 * std::log(10.0));
	// Theta_l 0.15 lies at pC 3 on the storage line, so the pressure passed has to be -1000 Pa;
	// water content, pressure and Psi must describe the same state. The rounded number checks the
	// hand calculation, the next line the formula more tightly.
	EXPECT_NEAR(t.Kl_Thetal(0.15, -1000, psi015, &m), 3.981e-10, 1e-4 * 3.981e-10);
	EXPECT_NEAR(t.Kl_Thetal(0.15, -1000, psi015, &m), expected, 1e-6 * expected);
	EXPECT_NEAR(t.Dl_Thetal(0.15), std::pow(10.0, -7.5), 1e-20);
	// the liquid table is not used by the one-argument form: it is empty
	EXPECT_EQ(test::exceptionText([&] { t.Kl_Thetal(0.1); }), "Linear spline not properly initialized!");
	EXPECT_TRUE(test::captured(messages, KOR::MSG_PROGRESS, "Converting: Dl -> Psi\n"));
}

// On the storage line Theta_l = 0.2 * (1 - pC / 12), so lgKl = -12 + 4 - pC / 3 = -8 - pC / 3.
// With pC = lg(-pl) this is the power law below, whose integral has a closed form to compare with.
TEST(MoistureTransport, ConductivityTablePotentialMatchesTheIntegral) {
	// lgKl = -12 + 20 Theta_l on the storage line gives Kl = 1e-8 (-pl)^(-1/3): the integral from
	// -1e10 Pa to -1 Pa is 1.5e-8 * (10^(20/3) - 1)
	MM::Material m = materialWithTransport(test::function("lgKl(Theta_l)", "0 0.2", "-12 -8")
										   + test::function("lgDl(Theta_l)", "0 0.2", "-9 -7"));
	test::setTransport(m, MM::Material::MEW, 10);
	test::MessageCapture messages;
	ASSERT_EQ(prepare(m), Texts());
	const MM::MoistureTransport & t = m.m_moistureTransport[MM::MD_U];
	ASSERT_EQ(t.m_liquidFunctionType, MM::MoistureTransport::LFT_KL);	// lgKl wins
	const double integral = 1.5e-8 * (std::pow(10.0, 20.0 / 3) - 1);
	// Checks the expected value itself against a number worked out separately; no transport code
	// is involved.
	EXPECT_NEAR(integral, 0.069624, 1e-6);
	// Psi is summed up over samples of a curved function, hence the tolerance of 0.1 % instead of
	// rounding accuracy.
	EXPECT_NEAR(t.Psi_Thetal(0.2), integral, 1e-3 * integral);
	// the last point continues with Kl(THETA_EFF) = 1e-8 s to Theta_l(2e5 Pa) = 20.2
	EXPECT_NEAR(t.m_psi.m_x.back(), 20.2, 1e-12);
	EXPECT_NEAR(t.m_psi.m_y.back() - t.Psi_Thetal(0.2), 2e5 * 1e-8, 1e-12);
	// No part of this storage line is flat, so no sample drops out: 1000 samples with start and
	// end point give about 1002 points.
	EXPECT_LE(t.m_psi.size(), 1003u);
	EXPECT_NEAR(t.Kl_Thetal(0.1), 1e-10, 1e-22);
	// With an lgKl table the long form reads Kl straight from it. Psi is passed as 0 here and the
	// result is still identical, unlike the lgDl case, where Kl comes from Psi.
	EXPECT_EQ(t.Kl_Thetal(0.1, -1e6, 0, &m), t.Kl_Thetal(0.1));
	EXPECT_TRUE(test::captured(messages, KOR::MSG_PROGRESS, "Converting: Kl -> Psi\n"));
}

// Equal water contents would give Psi two values at one x. The skipped samples must still not lose
// their pressure span: the flat part from -1e6 to -1e4 Pa is worth 1e-9 * 9.9e5 = 9.9e-4, far
// above the tolerance of 1e-8.
TEST(MoistureTransport, PotentialSkipsFlatStorageExactly) {
	// constant Kl 1e-9 s: Psi is exactly 1e-9 times the pressure span, however the samples fall.
	// The storage is flat from pC 4 to 6 (Theta_l 0.1): those samples are skipped.
	MM::Material m = test::materialWithStorage(0.2, test::function("Theta_l(pC)_de", "0 4 6 12", "0.2 0.1 0.1 0"));
	test::setStorage(m, MM::Material::THETA_POR, 0.3);
	// No MEW is set in this test; the flag drops the vapour function, so none is looked for.
	m.m_identification.m_flags = MM::MaterialIdentification::VAPOR_TIGHT;
	m.m_moistureTransport[MM::MD_U].read(test::function("lgKl(Theta_l)", "0 0.2", "-9 -9"));
	test::MessageCapture messages;
	m.m_moistureStorage.prepareCalculation(&m, true);
	ASSERT_EQ(prepare(m), Texts());
	const KOR::LinearSpline & psi = m.m_moistureTransport[MM::MD_U].m_psi;
	EXPECT_NEAR(psi.value(0.2), 1e-9 * (1e10 - 1), 1e-9 * 1e-9 * 1e10);
	// At the flat water content Psi keeps the value from the dry end, pC 6, where the span reached
	// is 1e10 - 1e6. The span of the flat part is added at the next higher water content.
	EXPECT_NEAR(psi.value(0.1), 1e-9 * (1e10 - 1e6), 1e-9 * 1e-9 * 1e10);
	// 1000 samples, about 200 of them flat (pC 5.99 to 4) and skipped, the start and the end point
	EXPECT_NEAR(psi.size(), 1000 - 200 + 2, 1);
}

TEST(MoistureTransport, LiquidFunctionFailures) {
	// neither lgKl nor lgDl for a material that is not water tight
	MM::Material m = materialWithTransport("");
	// Rules out a missing MEW, so that the liquid function is the one thing lacking.
	test::setTransport(m, MM::Material::MEW, 10);
	test::MessageCapture messages;
	EXPECT_EQ(prepare(m), (Texts{"Material is not water tight and no liquid transport function is given!", INIT}));

	// the potential needs a prepared moisture storage
	MM::Material unprepared = test::materialWithStorage(0.2, "");
	unprepared.m_moistureTransport[MM::MD_U].read(test::function("lgKl(Theta_l)", "0 0.2", "-12 -8"));
	const Texts stack = prepare(unprepared);
	// The entries are read by index below, so a shorter stack has to end the test here.
	ASSERT_EQ(stack.size(), 3u);
	EXPECT_EQ(stack[0], "Unsupported type of moisture storage function or missing initialisation.");
	EXPECT_EQ(stack[1], "Error while generating Psi spline!");
	EXPECT_EQ(stack[2], INIT);
}

// lgKl and lgDl must not fall with rising water content. Intervals count from 0: -12 to -9 rises
// in #0, -9 to -10 falls in #1. The strict switch decides whether this stops the preparation or
// gives a warning. The lgKl text names the material, the lgDl text its file, so both are set.
TEST(MoistureTransport, MonotonyOfTheLiquidFunction) {
	const std::string KL = test::function("lgKl(Theta_l)", "0 0.1 0.15 0.2", "-12 -9 -10 -8");
	const std::string DL = test::function("lgDl(Theta_l)", "0 0.1 0.15 0.2", "-12 -9 -10 -8");
	const std::string KL_TEXT = "Check for monotonic liquid conductivity function failed for material 'Brick'. "
								"Invalid spline data for lgKl(Thetal), found negative slope in interval #1.";
	const std::string DL_TEXT = "Check for monotonic liquid conductivity function failed for material 'Brick_12.m6'. "
								"Invalid spline data for lgDl(Thetal), found negative slope in interval #1.";
	for (bool strict : {false, true}) {
		// Static, hence shared with the other tests, and set back after the loops. An ASSERT in
		// the strict branch would leave the test before that; the one below runs while the flag is
		// false.
		MM::Material::m_useStrictConsistencyChecking = strict;
		for (const std::string & text : {KL, DL}) {
			MM::Material m = materialWithTransport(text);
			m.m_identification.m_name.setString("Brick", "en");
			m.m_filename = KOR::Path("/data/materials/Brick_12.m6");
			test::setTransport(m, MM::Material::MEW, 10);
			test::MessageCapture messages;
			const Texts stack = prepare(m);
			const std::string & expected = text == KL ? KL_TEXT : DL_TEXT;
			if (strict) {
				EXPECT_EQ(stack, (Texts{expected, INIT}));
			}
			else {
				EXPECT_EQ(stack, Texts());
				// Comparing the whole list also ensures that the finding is reported once and
				// nothing else is warned about.
				ASSERT_EQ(test::texts(messages, KOR::MSG_WARNING), Texts{expected});
				for (const test::MessageCapture::Entry & e : messages.m_entries) {
					if (e.type == KOR::MSG_WARNING) {
						EXPECT_EQ(e.level, 1);
					}
				}
			}
		}
	}
	MM::Material::m_useStrictConsistencyChecking = false;
}


// *** Denormalisation ***

TEST(MoistureTransport, NormalisedTablesAreScaled) {
	// Normalised water contents run from 0 to 1 and the lg values are relative to the effective
	// value. For lgKl, x is multiplied by THETA_EFF 0.2 and lg(KLEFF) = -8 is added to y: (0.5,
	// -2) becomes (0.1, -10). For lgKv, x is multiplied by THETA_POR 0.4 and lg(KV_AIR / MEW) is
	// added to y.
	MM::Material m = materialWithTransport(test::function("lgKl(Theta_l)", "0 0.5 1", "-5 -2 0")
										   + test::function("lgKv(Theta_l)", "0 1", "0 -6"));
	test::setStorage(m, MM::Material::THETA_EFF, 0.2);
	test::setStorage(m, MM::Material::THETA_POR, 0.4);
	test::setTransport(m, MM::Material::KLEFF, 1e-8);
	test::setTransport(m, MM::Material::MEW, 10);
	test::setTransport(m, MM::Material::KLEFF_V, 1);	// never used: normalised tables take the u values
	// Copied before any preparation, so that v starts from the normalised tables too; afterwards u
	// holds the scaled ones.
	m.m_moistureTransport[MM::MD_V] = m.m_moistureTransport[MM::MD_U];
	// a first value above -5 is no normalised form
	MM::Material other = materialWithTransport(test::function("lgKl(Theta_l)", "0 1", "-4 0"));
	test::setTransport(other, MM::Material::MEW, 10);

	test::MessageCapture messages;
	for (MM::MaterialDirection d : {MM::MD_U, MM::MD_V}) {
		ASSERT_EQ(prepare(m, d), Texts());
		const MM::MoistureTransport & t = m.m_moistureTransport[d];
		const KOR::LinearSpline & kl = t.m_functions[MM::MoistureTransport::F_LGKL_THETAL];
		EXPECT_EQ(kl.m_x, (std::vector<double>{0, 0.1, 0.2}));
		EXPECT_EQ(kl.m_y, (std::vector<double>{-13, -10, -8}));
		const KOR::LinearSpline & kv = t.m_functions[MM::MoistureTransport::F_LGKV_THETAL];
		EXPECT_EQ(kv.m_x, (std::vector<double>{0, 0.4}));
		EXPECT_NEAR(kv.m_y[0], std::log10(KV_AIR / 10), 1e-12);
		EXPECT_NEAR(kv.m_y[1], std::log10(KV_AIR / 10) - 6, 1e-12);
		EXPECT_NEAR(t.Kv_Thetal(0, 0.5), KV_AIR / 10, 1e-12 * KV_AIR);
		// The scaled tables end exactly at THETA_EFF and THETA_POR and meet KLEFF and Kv(MEW),
		// which is what checkFunctions asks for. In v this holds although KLEFF_V is 1.
		EXPECT_TRUE(t.checkFunctions(&m).empty());
	}
	EXPECT_TRUE(test::captured(messages, KOR::MSG_PROGRESS, "Denormalizing Kl(Theta_l) spline.\n"));
	EXPECT_TRUE(test::captured(messages, KOR::MSG_PROGRESS, "Denormalizing Kv(Theta_l) spline.\n"));
	// No KLEFF is set for this material, so treating its table as normalised would end in an error
	// rather than in the unchanged values expected here.
	ASSERT_EQ(prepare(other), Texts());
	EXPECT_EQ(other.m_moistureTransport[MM::MD_U].m_functions[MM::MoistureTransport::F_LGKL_THETAL].m_y,
			  (std::vector<double>{-4, 0}));
}

// The reference value enters the table as its logarithm, so it must be present and above 0. A
// missing one and a zero are told apart by their texts.
TEST(MoistureTransport, DenormalisationNeedsItsParameters) {
	struct Case {
		std::string	function;
		std::string	y;
		MM::Material::ParaTransport	para;
		std::string	require;
		std::string	invalid;
	};
	const std::vector<Case> cases = {
		{ "lgKl(Theta_l)", "-6 0", MM::Material::KLEFF, "Require KLEFF parameter for denormalization of Kl_Thetal spline.",
		  "Invalid KLEFF value (0 s) for denormalization of Kl_Thetal spline, must be > 0 s." },
		{ "lgDl(Theta_l)", "-6 0", MM::Material::DLEFF, "Require DLEFF parameter for denormalization of Dl_Thetal spline.",
		  "Invalid DLEFF value (0 m2/s) for denormalization of Dl_Thetal spline, must be > 0 m2/s." },
		{ "lgKv(Theta_l)", "0 -6", MM::Material::MEW, "Require MEW parameter for denormalization of Kv_Thetal spline.",
		  "Invalid MEW value (0 -) for denormalization of Kv_Thetal spline, must be > 0." },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.function);
		MM::Material m = materialWithTransport(test::function(c.function, "0 1", c.y));
		// Keeps the lgKv case, which has no liquid table, from failing for that reason. The lgKl
		// and lgDl tables are denormalised despite the flag.
		m.m_identification.m_flags = MM::MaterialIdentification::WATER_TIGHT;
		test::MessageCapture messages;
		std::string where;
		// Called directly, the method shows the plain exception with its place; through prepare()
		// the same text appears with INIT on top.
		EXPECT_EQ(test::exceptionText([&] { m.m_moistureTransport[MM::MD_U].denormalize(&m); }, &where), c.require);
		EXPECT_EQ(where, "[MoistureTransport::denormalize]");
		// The failed call above must have left the table normalised, otherwise the parameter would
		// not be asked for again here and below.
		EXPECT_EQ(prepare(m), (Texts{c.require, INIT}));
		test::setTransport(m, c.para, 0);
		EXPECT_EQ(prepare(m), (Texts{c.invalid, INIT}));
	}
}


TEST(MoistureTransport, NormalisedTablesStayWithoutTheirWaterContentScale) {
	// lgKl and lgDl are scaled by THETA_EFF, lgKv by THETA_POR; with a missing or zero scale every
	// water content would become 0 and the table would collapse into one point for good
	const std::string text = test::function("lgKl(Theta_l)", "0 0.5 1", "-10 -5 0")
							 + test::function("lgDl(Theta_l)", "0 1", "-6 0") + test::function("lgKv(Theta_l)", "0 1", "0 -6");
	MM::Material m = materialWithTransport(text);
	// The reference values are all valid, since a missing one would throw; what remains to be
	// tested is the scale of the water content.
	test::setTransport(m, MM::Material::KLEFF, 1e-8);
	test::setTransport(m, MM::Material::DLEFF, 1e-9);
	test::setTransport(m, MM::Material::MEW, 10);
	// THETA_EFF is missing and THETA_POR is zero, so both ways of lacking a scale are covered in
	// one run.
	m.m_paraStorage[MM::Material::THETA_EFF].clear();
	test::setStorage(m, MM::Material::THETA_POR, 0);
	// Copy of the tables as read, to compare with after the call.
	const MM::MoistureTransport stored = m.m_moistureTransport[MM::MD_U];
	test::MessageCapture messages;
	m.m_moistureTransport[MM::MD_U].denormalize(&m);
	for (int f = 0; f < MM::MoistureTransport::NUM_F; ++f) {
		EXPECT_EQ(m.m_moistureTransport[MM::MD_U].m_functions[f].m_x, stored.m_functions[f].m_x);
		EXPECT_EQ(m.m_moistureTransport[MM::MD_U].m_functions[f].m_y, stored.m_functions[f].m_y);
	}
	EXPECT_EQ(test::texts(messages, KOR::MSG_WARNING),
			  (Texts{"Parameter THETA_EFF missing for denormalization of Kl_Thetal spline.",
					 "Parameter THETA_EFF missing for denormalization of Dl_Thetal spline.",
					 "Parameter THETA_POR (=0) should be >= 1e-20."}));
	// The progress text belongs to a scaling that takes place; none may appear when the tables are
	// left alone.
	EXPECT_EQ(test::texts(messages, KOR::MSG_PROGRESS), Texts());
}

// *** Function checks ***

TEST(MoistureTransport, CheckFunctionsTexts) {
	// One table breaks several rules at once: it starts at 0.01 instead of 0, ends at 0.25 instead
	// of THETA_EFF 0.2, falls from -10 to -11 in interval #0, and ends at 1e-9 s against KLEFF
	// 1e-8 s. The lgKv table likewise misses 0, THETA_POR and Kv(MEW).
	MM::Material m = materialWithTransport(test::function("lgKl(Theta_l)", "0.01 0.1 0.25", "-10 -11 -9")
										   + test::function("lgKv(Theta_l)", "0.01 0.3", "-10 -12"));
	test::setStorage(m, MM::Material::THETA_POR, 0.4);
	test::setTransport(m, MM::Material::KLEFF, 1e-8);
	test::setTransport(m, MM::Material::MEW, 10);
	MM::Material d = materialWithTransport(test::function("lgDl(Theta_l)", "0.01 0.1 0.25", "-10 -11 -9"));
	test::setTransport(d, MM::Material::DLEFF, 1e-8);
	test::setTransport(d, MM::Material::MEW, 10);
	test::MessageCapture messages;
	// Succeeds in spite of the falling interval because strict checking is off; the findings come
	// from checkFunctions.
	ASSERT_EQ(prepare(m), Texts());
	// The whole list is compared, so the order of the checks counts too: range, end value and
	// monotony of the liquid function, then the vapour function.
	EXPECT_EQ(m.m_moistureTransport[MM::MD_U].checkFunctions(&m), (Texts{
		"Material has an invalid Kl(Thetal) spline:\nthe minimum Ol value (0.01 m3/m3) must be zero!",
		"Material has an invalid Kl(Ol) spline:\nthe maximum Ol value (0.25 m3/m3) must be equal to 'ThetaEFF' (0.2 m3/m3)!",
		"Material has an invalid Kl(Thetal) spline:\nthe last Kl-value (1e-09 s) must match Kleff (1e-08 s)!",
		"Check for monotonic liquid conductivity function failed. Invalid spline data for lgKl(Thetal), found negative "
		"slope in interval #0.",
		"Material has an invalid Kv(Thetal) spline:\nthe first Thetal value (0.01 m3/m3) must = 0!",
		"Material has an invalid Kv(Thetal) spline:\nthe last Thetal value (0.3 m3/m3) must be = 'THETA_POR' (0.4 m3/m3)!",
		"Material has an invalid Kv(Thetal) spline:\nthe first Kv-value (1e-10 s) must match Kv(MEW) (1.94607e-11 s)!",
	}));

	// without file name the monotony warning names none
	ASSERT_EQ(prepare(d), Texts());
	// The capture also holds the lgKl warning from preparing m, so one text is looked for instead
	// of comparing the whole list.
	EXPECT_TRUE(test::captured(messages, KOR::MSG_WARNING,
							   "Check for monotonic liquid conductivity function failed for material ''. Invalid spline "
							   "data for lgDl(Thetal), found negative slope in interval #0."));
	EXPECT_EQ(d.m_moistureTransport[MM::MD_U].checkFunctions(&d), (Texts{
		"Material has an invalid Dl(Thetal) spline:\nthe minimum Thetal value (0.01 m3/m3) must be zero!",
		"Material has an invalid Dl(Thetal) spline:\nthe maximum Thetal value (0.25 m3/m3) must be equal to "
		"'THETA_EFF' (0.2 m3/m3)!",
		"Material has an invalid Dl(Thetal) spline:\nthe last Dl-value (1e-09 m2/s) must match Dleff (1e-08 m2/s)!",
		"Check for monotonic liquid conductivity function failed. Invalid spline data for lgDl(Thetal), found negative "
		"slope in interval #0.",
	}));
	// checkLimits is a separate check: it passes for the same data that checkFunctions objects to.
	EXPECT_TRUE(d.m_moistureTransport[MM::MD_U].checkLimits(&d));

	// before preparation only the missing liquid function is reported
	EXPECT_EQ(MM::MoistureTransport().checkFunctions(&d),
			  Texts{"Liquid transport function missing. Either one of lgKl(Ol) or lgDl(Ol) is required!"});
}
