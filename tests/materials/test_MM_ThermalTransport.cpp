/*
 * Checks how a material's thermal storage table and its conductivity tables are prepared for
 * calculation and what they then return. The tests build a material in code, read its tables from
 * section text, run the preparation and compare three things: the error stack, the captured
 * messages and the resulting tables or conductivities. Preparation chooses the conductivity model
 * and the dry value, so lambda() has an answer other than zero only after it has succeeded with
 * usable data. Tests that call the limit or scaling checks directly set the model, dry value or
 * flag by hand first, because those checks read what the preparation would have left there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_LinearSpline.h>

#include <MM_Material.h>
#include <MM_ThermalStorage.h>
#include <MM_ThermalTransport.h>

#include "MaterialTestHelpers.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

namespace {

typedef std::vector<std::string> Texts;
typedef MM::ThermalTransport TT;

// The expected stacks below list the cause first and one of these two outer texts last.
const std::string INIT = "Error initializing thermal transport functionality for calculation.";
const std::string STORAGE_INIT = "Error initializing thermal storage functionality for calculation.";

/*! A material named "Brick" with LAMBDA and (when not negative) THETA_EFF and THETA_POR, and
	the heat transport section text in direction u.
*/
MM::Material material(double lambda, double thetaEff, double thetaPor, const std::string & section) {
	MM::Material m;
	m.m_identification.m_name.setEncodedString("de: Ziegel |en: Brick");
	// LAMBDA is set whatever its value, so a 0 reaches the preparation as a given parameter and
	// not as a missing one.
	test::setTransport(m, MM::Material::LAMBDA, lambda);
	// A value of 0 counts as given. Only a negative one leaves the parameter out, which the models
	// treat as a case of its own: without THETA_EFF they ignore moisture.
	if (thetaEff >= 0)
		test::setStorage(m, MM::Material::THETA_EFF, thetaEff);
	if (thetaPor >= 0)
		test::setStorage(m, MM::Material::THETA_POR, thetaPor);
	// Only the entry for direction u gets the section. A test of another direction has to read a
	// table into that entry itself.
	m.m_thermalTransport[MM::MD_U].read(section);
	return m;
}

/*! Prepares direction 'd' and returns the texts of the error stack (empty on success); MD_NONE
	(no section of its own: the array holds MD_U to MD_W) is passed to the MD_U section.
*/
Texts prepare(MM::Material & m, MM::MaterialDirection d = MM::MD_U) {
	const unsigned int section = d == MM::MD_NONE ? MM::MD_U : d;
	// The direction is handed on unchanged even when the index was replaced, so the preparation
	// still sees MD_NONE and can reject it.
	return test::stackTexts(test::stackOf([&] { m.m_thermalTransport[section].prepareCalculation(&m, d); }));
}

/*! Warning texts of the preparation's own checks, without the parameter checks' warnings. */
Texts limitWarnings(const test::MessageCapture & c) {
	Texts t;
	// The function id is compared as well as the type, so an empty result does not mean that the
	// preparation was silent; other warnings and progress messages stay in the capture.
	for (const test::MessageCapture::Entry & e : c.m_entries)
		if (e.type == KOR::MSG_WARNING && e.functionId == "[ThermalTransport::checkLimits]")
			t.push_back(e.text);
	return t;
}

const std::string LAMBDA_THETA = "lambda(Theta_l)";
// The tables of this function hold temperatures in degrees Celsius, while lambda() takes Kelvin: a
// call with 314.65 looks up 41.5.
const std::string LAMBDA_T = "lambda(T)";
const std::string LAMBDA_ICE = "lambda(Theta_ice)";

} // namespace


// *** Thermal storage ***

TEST(ThermalStorage, WithoutTableRhoAndCeAreRequired) {
	// RHO is tested before CE and the first failure ends the preparation, so with both absent only
	// RHO appears in the stack and in the warnings. A CE of 0 is given but lies below the lower
	// bound of 1e-20, and fails as well.
	struct Case {
		const char *	name;
		double			rho, ce;		// negative: not given
		Texts			stack;
		Texts			warnings;
	};
	const Case cases[] = {
		{ "both given", 1800, 850, {}, {} },
		{ "neither given: CE is not tested", -1, -1,
		  { "RHO is necessary for thermal storage.", STORAGE_INIT },
		  { "Parameter RHO missing for standard thermal storage." } },
		{ "CE zero", 1800, 0,
		  { "CE is necessary for thermal storage.", STORAGE_INIT },
		  { "Parameter CE (=0) should be >= 1e-20." } },
	};
	for (const Case & c : cases) {
		// Adds the case name to any failure in the loop body, as all cases fail at the same source
		// lines.
		SCOPED_TRACE(c.name);
		MM::Material m;
		if (c.rho >= 0)
			test::setStorage(m, MM::Material::RHO, c.rho);
		if (c.ce >= 0)
			test::setStorage(m, MM::Material::CE, c.ce);
		// Created after the parameters are set and anew for each case, so the messages belong to
		// this one preparation.
		test::MessageCapture messages;
		EXPECT_EQ(test::stackTexts(test::stackOf([&] { m.m_thermalStorage.prepareCalculation(&m); })), c.stack);
		EXPECT_EQ(test::texts(messages, KOR::MSG_WARNING), c.warnings);
		EXPECT_EQ(messages.count(KOR::MSG_PROGRESS), 0u);
		// The inverse table exists only where a u(T) table was read; RHO and CE alone do not
		// produce one, whether the preparation succeeds or not.
		EXPECT_TRUE(m.m_thermalStorage.m_Tu.m_x.empty());
	}
}

TEST(ThermalStorage, TableGivesItsInverse) {
	MM::Material m;		// RHO and CE are not needed with a table
	m.m_thermalStorage.read(test::function("u(T)", "253.15 273.15 293.15", "0 1000 3000"));
	m.m_thermalStorage.m_Tu.setValues({1, 2}, {5, 6});	// rebuilt, not kept
	test::MessageCapture messages;
	m.m_thermalStorage.prepareCalculation(&m);
	EXPECT_TRUE(messages.m_entries.empty());
	const KOR::LinearSpline & Tu = m.m_thermalStorage.m_Tu;
	// The inverse swaps the columns: the u values become x and the temperatures become y. This is
	// possible only while u rises strictly.
	EXPECT_EQ(Tu.m_x, (std::vector<double>{0, 1000, 3000}));
	EXPECT_TRUE(Tu.m_valid);
	// half way up each interval: 263.15 K at u 500, 283.15 K at u 2000
	EXPECT_NEAR(Tu.value(500), 263.15, 1e-12);
	EXPECT_NEAR(Tu.value(2000), 283.15, 1e-12);
}

// Valid RHO and CE are no fallback once a table is present. The u values go 0, 1000, 900, so the
// order breaks after index 1, the position given in the message.
TEST(ThermalStorage, FallingTableCannotBeInverted) {
	MM::Material m;
	test::setStorage(m, MM::Material::RHO, 1800);
	test::setStorage(m, MM::Material::CE, 850);
	m.m_thermalStorage.read(test::function("u(T)", "253.15 273.15 293.15", "0 1000 900"));
	test::MessageCapture messages;
	const KOR::Exception ex = test::thrown([&] { m.m_thermalStorage.prepareCalculation(&m); });
	// Stops the test before front() and back() are used on an empty list, and makes sure that they
	// are two different messages.
	ASSERT_EQ(ex.messages().size(), 2u);
	EXPECT_EQ(ex.messages().front().m_where, "[LinearSpline::setValues]");
	EXPECT_EQ(ex.messages().front().m_what, "Error generating spline for linear interpolation: X values are not "
											"strictly monotonic increasing (at position/index 1).");
	EXPECT_EQ(ex.messages().back().m_what, STORAGE_INIT);
	// The exception reports the place of the outer message here; the function where the failure
	// began is found in the first message.
	EXPECT_EQ(std::string(ex.location()), "[ThermalStorage::prepareCalculation]");
}


// *** Conductivity models ***

TEST(ThermalTransport, ConductivityOfTheModels) {
	struct Case {
		const char *	name;
		double			lambda, thetaEff;		// THETA_EFF negative: not given
		std::string		section;
		// The tables present decide the model: none gives the constant one, a single table the
		// model of its variable, two the combined one. With LAMBDA 0 and no table there is no
		// model, which is not an error.
		TT::LambdaModel	model;
		double			Theta_l, T, Theta_ice;
		double			expected;
	};
	// The terms differ by model. The constant model adds 0.56 Theta_l only with THETA_EFF given,
	// but 2.33 Theta_ice in either case, hence 0.6725 against 0.6165. The temperature model adds
	// neither. The moisture model drops the 2.33 term when an ice table replaces it, and the
	// combined model keeps it.
	const Case cases[] = {
		// 0.5 + 0.56 * 0.1 + 2.33 * 0.05 = 0.5 + 0.056 + 0.1165
		{ "constant", 0.5, 0.3, "", TT::LM_CONSTANT, 0.1, 293.15, 0.05, 0.6725 },
		// moisture ignored: 0.5 + 0.1165
		{ "constant, no THETA_EFF", 0.5, -1, "", TT::LM_CONSTANT, 0.1, 293.15, 0.05, 0.6165 },
		{ "LAMBDA 0: no model", 0, 0.3, "", TT::LM_NONE, 0.1, 293.15, 0.05, 0 },
		// Theta_tot = 0.1 + 916.7 * 0.05 / 1000 = 0.145835; w = (0.145835 - 0.05) / 0.145835 = 0.6571467;
		// at x = 0.145835: lambda_ice = 0.5 + x / 0.3 = 0.9861167, lambda_l = 0.5 + 2 x = 0.79167;
		// (1 - w) 0.9861167 + w 0.79167 = 0.3380937 + 0.5202430
		{ "moisture with ice table", 0.5, 0.3,
		  test::function(LAMBDA_THETA, "0 0.3", "0.5 1.1") + test::function(LAMBDA_ICE, "0 0.3", "0.5 1.5"),
		  TT::LM_MOISTURE, 0.1, 293.15, 0.05, 0.8583367 },
		// 0.5 + 2 * 0.1 = 0.7, plus 2.33 * 0.05
		{ "moisture, ice term", 0.5, 0.3, test::function(LAMBDA_THETA, "0 0.3", "0.5 1.1"),
		  TT::LM_MOISTURE, 0.1, 293.15, 0.05, 0.8165 },
		{ "moisture without ice", 0.5, 0.3, test::function(LAMBDA_THETA, "0 0.3", "0.5 1.1"),
		  TT::LM_MOISTURE, 0.1, 293.15, 0, 0.7 },
		{ "moisture ignored without THETA_EFF", 0.5, -1, test::function(LAMBDA_THETA, "0 0.3", "0.5 1.1"),
		  TT::LM_MOISTURE, 0.2, 293.15, 0, 0.5 },
		// 41.5 C: 0.55 + 18.5 / 37 * 0.05; moisture and ice do not count
		{ "temperature", 0.55, 0.3, test::function(LAMBDA_T, "-20 23 60", "0.5 0.55 0.6"),
		  TT::LM_TEMPERATURE, 0.2, 314.65, 0.05, 0.575 },
		// scaling functions: 1.25 * 1.05 * 0.5 + 2.33 * 0.01 = 0.65625 + 0.0233
		{ "both, scaling functions", 0.5, 0.3,
		  test::function(LAMBDA_THETA, "0 0.3", "1 1.5") + test::function(LAMBDA_T, "-20 23 60", "0.9 1 1.1"),
		  TT::LM_MOISTURE_TEMPERATURE, 0.15, 314.65, 0.01, 0.67955 },
		// absolute tables equal to LAMBDA at their references: 0.65 * 0.525 / 0.5
		{ "both, absolute tables", 0.5, 0.3,
		  test::function(LAMBDA_THETA, "0 0.3", "0.5 0.8") + test::function(LAMBDA_T, "-20 23 60", "0.45 0.5 0.55"),
		  TT::LM_MOISTURE_TEMPERATURE, 0.15, 314.65, 0, 0.6825 },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		MM::Material m = material(c.lambda, c.thetaEff, 0.3, c.section);
		test::MessageCapture messages;
		// Has to succeed first: an unprepared group would answer 0 and hide the real cause of a
		// wrong conductivity.
		ASSERT_EQ(prepare(m), Texts());
		const TT & t = m.m_thermalTransport[MM::MD_U];
		EXPECT_EQ(t.m_lambdaModel, c.model);
		EXPECT_NEAR(t.lambda(c.Theta_l, c.T, c.Theta_ice), c.expected, 5e-7);
		// The tables agree with LAMBDA at their reference points. This is why the temperature case
		// uses a LAMBDA of 0.55, the value of its table at 23 C; 0.5 would raise a warning.
		EXPECT_EQ(limitWarnings(messages), Texts());
	}
}

// Reading a section and setting LAMBDA do not choose a model. Until prepareCalculation() has run,
// the group keeps LM_NONE and a dry value of 0, and lambda() returns 0 instead of failing.
TEST(ThermalTransport, UnpreparedGroupAnswersZero) {
	MM::Material m = material(0.5, 0.3, 0.3, "");
	EXPECT_EQ(m.m_thermalTransport[MM::MD_U].m_lambdaModel, TT::LM_NONE);
	EXPECT_EQ(m.m_thermalTransport[MM::MD_U].m_lambdaDry, 0);
	EXPECT_EQ(m.m_thermalTransport[MM::MD_U].lambda(0.1, 293.15, 0.05), 0);
}

TEST(ThermalTransport, ScalingFunctionTest) {
	struct Case {
		const char *	name;
		std::string		lTheta, lT;
		bool			result, normalized;
	};
	// Two tables count as scaling functions only if both are 1 at their reference points, zero
	// moisture and 23 C. Agreeing with each other is not enough: 0.5 and 0.5 are absolute
	// conductivities.
	const Case cases[] = {
		{ "both 1", "1 1.5", "0.9 1 1.1", true, true },
		{ "both equal but not 1", "0.5 0.8", "0.45 0.5 0.55", false, false },
		{ "different", "1 1.5", "0.45 0.5 0.55", false, false },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		TT t;
		t.read(test::function(LAMBDA_THETA, "0 0.3", c.lTheta) + test::function(LAMBDA_T, "-20 23 60", c.lT));
		// Set beforehand to show that the check clears an old flag even when it has nothing to
		// test.
		t.m_normalizedFunctions = true;
		EXPECT_TRUE(t.checkLambdaFunctions()) << "other models pass";
		EXPECT_FALSE(t.m_normalizedFunctions);
		// Set by hand because no preparation has run. Only for this model does the return value
		// say something about the tables.
		t.m_lambdaModel = TT::LM_MOISTURE_TEMPERATURE;
		EXPECT_EQ(t.checkLambdaFunctions(), c.result);
		EXPECT_EQ(t.m_normalizedFunctions, c.normalized);
	}
}


// *** Denormalisation ***

TEST(ThermalTransport, NormalisedTablesAreScaled) {
	test::MessageCapture messages;
	{	// lambda(Theta_l) from 0 to 1, first value 1: x * THETA_POR, y * LAMBDA
		// With a porosity of 0.3 and LAMBDA 0.5, the middle point (0.5, 1.4) becomes (0.5 * 0.3,
		// 1.4 * 0.5) = (0.15, 0.7). The table then ends at 0.3, which equals THETA_EFF, so the
		// limit checks have nothing to report.
		MM::Material m = material(0.5, 0.3, 0.3, test::function(LAMBDA_THETA, "0 0.5 1", "1 1.4 2"));
		ASSERT_EQ(prepare(m), Texts());
		// A reference and not a copy, so the check after the second preparation sees the table as
		// it is then.
		const KOR::LinearSpline & f = m.m_thermalTransport[MM::MD_U].m_functions[TT::F_LAMBDA_THETAL];
		EXPECT_EQ(f.m_x, (std::vector<double>{0, 0.15, 0.3}));
		EXPECT_EQ(f.m_y, (std::vector<double>{0.5, 0.7, 1}));
		EXPECT_TRUE(f.m_valid);
		EXPECT_TRUE(test::captured(messages, KOR::MSG_PROGRESS, "Denormalizing lambda(Theta_l) spline.\n"));
		EXPECT_EQ(limitWarnings(messages), Texts());
		// scaled once only: the second preparation leaves it alone
		ASSERT_EQ(prepare(m), Texts());
		// The scaled table runs to 0.3 and starts at 0.5, so it no longer looks normalised.
		// Scaling it again would shrink x to 0, 0.045 and 0.09.
		EXPECT_EQ(f.m_x, (std::vector<double>{0, 0.15, 0.3}));
	}
	{	// the same table next to lambda(T) stays as it is
		const std::string tables = test::function(LAMBDA_THETA, "0 0.5 1", "1 1.4 2")
								   + test::function(LAMBDA_T, "-20 23 60", "0.9 1 1.1");
		MM::Material m = material(0.5, 0.3, 0.3, tables);
		ASSERT_EQ(prepare(m), Texts());
		const TT & t = m.m_thermalTransport[MM::MD_U];
		EXPECT_EQ(t.m_functions[TT::F_LAMBDA_THETAL].m_x, (std::vector<double>{0, 0.5, 1}));
		EXPECT_EQ(t.m_functions[TT::F_LAMBDA_T].m_y, (std::vector<double>{0.9, 1, 1.1}));
		// With this flag lambda() multiplies both factors by LAMBDA at each evaluation. Had the
		// preparation scaled the moisture table too, LAMBDA would count twice.
		EXPECT_TRUE(t.m_normalizedFunctions);
	}
	{	// lambda(T) alone, 1 at 23 C: y * LAMBDA, then no warning at 23 C
		// The capture lives through all three blocks, so it is emptied to keep earlier messages
		// out of the checks below.
		messages.m_entries.clear();
		MM::Material m = material(0.5, 0.3, 0.3, test::function(LAMBDA_T, "-20 23 60", "0.9 1 1.1"));
		ASSERT_EQ(prepare(m), Texts());
		const TT & t = m.m_thermalTransport[MM::MD_U];
		EXPECT_EQ(t.m_functions[TT::F_LAMBDA_T].m_x, (std::vector<double>{-20, 23, 60}));
		EXPECT_EQ(t.m_functions[TT::F_LAMBDA_T].m_y, (std::vector<double>{0.45, 0.5, 0.55}));
		EXPECT_TRUE(test::captured(messages, KOR::MSG_PROGRESS, "Denormalizing lambda(T) spline.\n"));
		EXPECT_EQ(limitWarnings(messages), Texts());
		// 296.15 K is 23 C, the reference point, where the scaled table has to return LAMBDA
		// itself.
		EXPECT_DOUBLE_EQ(t.lambda(0, 296.15, 0), 0.5);
	}
}

TEST(ThermalTransport, NormalisedTableStaysWithoutItsScalingParameters) {
	// scaled with a porosity of 0 the table would collapse into one point, and a material
	// written afterwards would lose it
	MM::Material m = material(0.5, 0.3, -1, test::function(LAMBDA_THETA, "0 0.5 1", "1 1.4 2"));
	test::MessageCapture messages;
	// A missing THETA_POR causes a warning, not an error: the preparation succeeds and neither
	// column is touched, not even y, for which LAMBDA is known.
	ASSERT_EQ(prepare(m), Texts());
	const TT & t = m.m_thermalTransport[MM::MD_U];
	EXPECT_EQ(t.m_functions[TT::F_LAMBDA_THETAL].m_x, (std::vector<double>{0, 0.5, 1}));
	EXPECT_EQ(t.m_functions[TT::F_LAMBDA_THETAL].m_y, (std::vector<double>{1, 1.4, 2}));
	EXPECT_TRUE(test::captured(messages, KOR::MSG_WARNING,
							   "Parameter THETA_POR missing for denormalization of lambda(Theta_l) spline."));
	EXPECT_FALSE(test::captured(messages, KOR::MSG_PROGRESS, "Denormalizing lambda(Theta_l) spline.\n"));
}


// *** Limit checks ***

TEST(ThermalTransport, LimitWarnings) {
	const std::string HEAD_L = "Material 'Brick' has an invalid lambda(Theta_l) spline:\n";
	const std::string HEAD_T = "Material 'Brick' has an invalid lambda(T) spline:\n";
	struct Case {
		const char *	name;
		double			thetaEff;
		std::string		section;
		Texts			warnings;
	};
	// In the mixed case the pair is not accepted as scaling functions, so both tables are compared
	// with LAMBDA as absolute ones: lambda(T) gives 0.5 at 23 C and passes, lambda(Theta_l) starts
	// at 1 and is reported.
	const Case cases[] = {
		{ "moisture table off at both ends and at zero", 0.3, test::function(LAMBDA_THETA, "0.01 0.25", "0.6 1.1"),
		  { HEAD_L + "The minimum Theta_l value (0.01 m3/m3) should be zero!",
			HEAD_L + "The maximum Thetal value (0.25 m3/m3) should be equal to 'THETA_EFF' (0.3 m3/m3)!",
			HEAD_L + "The lambda-value (0.6 W/mK) at zero must match LAMBDA (0.5 W/mK)!" } },
		{ "moisture ignored: no maximum test", -1, test::function(LAMBDA_THETA, "0 0.25", "0.5 1.1"), {} },
		{ "temperature table off at 23 C", 0.3, test::function(LAMBDA_T, "-20 23 60", "0.5 0.55 0.6"),
		  { HEAD_T + "The lambda-value (0.55 W/mK) at 23 C must match LAMBDA (0.5 W/mK)!" } },
		{ "one scaling function, one absolute table", 0.3,
		  test::function(LAMBDA_THETA, "0 0.3", "1 1.5") + test::function(LAMBDA_T, "-20 23 60", "0.45 0.5 0.55"),
		  { HEAD_L + "The lambda-value (1 W/mK) at zero must match LAMBDA (0.5 W/mK)!" } },
		{ "scaling functions", 0.3,
		  test::function(LAMBDA_THETA, "0 0.3", "1 1.5") + test::function(LAMBDA_T, "-20 23 60", "0.9 1 1.1"), {} },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		MM::Material m = material(0.5, c.thetaEff, 0.3, c.section);
		test::MessageCapture messages;
		// Limit warnings leave the preparation successful, so the stack is empty in the cases with
		// warnings too.
		ASSERT_EQ(prepare(m), Texts());
		EXPECT_EQ(limitWarnings(messages), c.warnings);
		for (const test::MessageCapture::Entry & e : messages.m_entries)
			if (e.functionId == "[ThermalTransport::checkLimits]") {
				EXPECT_EQ(e.level, 2);
			}
	}

	{	// flagged scaling functions whose reference values are off by more than 0.001
		MM::Material m = material(0.5, 0.3, 0.3, test::function(LAMBDA_THETA, "0 0.3", "1.002 1.5")
												 + test::function(LAMBDA_T, "-20 23 60", "0.9 0.998 1.1"));
		TT & t = m.m_thermalTransport[MM::MD_U];
		// checkLimits() is called without a preparation, so the model, dry value and flag it works
		// with are set here. Both reference values are off by 0.002.
		t.m_lambdaModel = TT::LM_MOISTURE_TEMPERATURE;
		t.m_lambdaDry = 0.5;
		t.m_normalizedFunctions = true;
		test::MessageCapture messages;
		t.checkLimits(&m);
		// With the flag set the tables are compared with 1 instead of LAMBDA, and lambda(T) is
		// reported before lambda(Theta_l).
		EXPECT_EQ(limitWarnings(messages),
				  (Texts{ HEAD_T + "The lambda(T) scaling value (0.998) at 23 C must be 1!",
						  HEAD_L + "The lambda(Theta_l) scaling value (1.002) at 0 m3/m3 must be 1!" }));
	}
}

TEST(ThermalTransport, DryValueNotAboveZeroFailsTheCheck) {
	const std::string E_DRY = "Material 'Brick' has an invalid lambda dry-value (negativ or zero).\n";
	// The dry value is needed with and without tables: even valid scaling functions cannot make up
	// for a factor of 0.
	for (TT::LambdaModel model : { TT::LM_CONSTANT, TT::LM_MOISTURE_TEMPERATURE }) {
		MM::Material m = material(0, 0.3, 0.3, test::function(LAMBDA_THETA, "0 0.3", "1 1.5")
											   + test::function(LAMBDA_T, "-20 23 60", "0.9 1 1.1"));
		TT & t = m.m_thermalTransport[MM::MD_U];
		t.m_lambdaModel = model;
		t.m_lambdaDry = 0;
		std::string where;
		// Unlike a table that is off its reference, this throws instead of warning.
		EXPECT_EQ(test::exceptionText([&] { t.checkLimits(&m); }, &where), E_DRY);
		EXPECT_EQ(where, "[ThermalTransport::checkLimits]");
	}
}


// *** Missing data ***

TEST(ThermalTransport, MissingLambdaOfTheDirectionLeavesTheGroupUnprepared) {
	// Only LAMBDA is given. Direction v asks for LAMBDA_V and does not fall back on LAMBDA, so
	// even a lambda(T) table of its own gets no model.
	MM::Material m = material(0.5, 0.3, 0.3, "");
	m.m_thermalTransport[MM::MD_V].read(test::function(LAMBDA_T, "-20 23 60", "0.5 0.55 0.6"));
	test::MessageCapture messages;
	EXPECT_EQ(prepare(m, MM::MD_V), Texts());
	const TT & v = m.m_thermalTransport[MM::MD_V];
	EXPECT_EQ(v.m_lambdaModel, TT::LM_NONE);
	EXPECT_EQ(v.lambda(0.1, 293.15, 0), 0);
	EXPECT_EQ(test::texts(messages, KOR::MSG_WARNING), Texts{"Parameter LAMBDA_V missing for thermal transport model."});
}

TEST(ThermalTransport, InvalidDirectionFails) {
	MM::Material m = material(0.5, 0.3, 0.3, "");
	test::MessageCapture messages;
	// A direction that does not exist is an error with a stack, whereas a missing parameter of a
	// valid direction only warns and leaves the group without a model.
	EXPECT_EQ(prepare(m, MM::MD_NONE), (Texts{"Invalid value for material direction.", INIT}));
}
