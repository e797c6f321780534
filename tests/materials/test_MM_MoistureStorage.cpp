#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <KOR_Constants.h>
#include <KOR_Exception.h>
#include <KOR_LinearSpline.h>
#include <KOR_StringUtils.h>

#include <MM_CubicMRCTransferFunction.h>
#include <MM_CubicRMRCTransferFunction.h>
#include <MM_Material.h>
#include <MM_MoistureStorage.h>

#include "MaterialTestHelpers.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

namespace {

typedef std::vector<std::string> Texts;

const double T20 = 293.15;
/*! RHO_W * R_VAPOR * 293.15 K: pl = ln(RH) * RRT. */
const double RRT = 1000 * 461.89 * T20;

/*! The normalised retention curve of the examples: (0, 1), (3, 0.5), (7, 0). */
const std::string NORMALISED_MRC = test::function("Theta_l(pC)_de", "0 3 7", "1 0.5 0");

/*! The sorption isotherm of the examples: RH 0, 0.5, 0.9, 1 -> 0, 0.02, 0.05, 0.3. */
const std::string ISOTHERM = test::function("Theta_l(RH)", "0 0.5 0.9 1", "0 0.02 0.05 0.3");

/*! The default GAUSS model as block. */
const std::string GAUSS_BLOCK = "[MODEL]\nTYPE = GAUSS\nGAUSS_Wi = 0.7 0.3\nGAUSS_Ri = 5e-05 1e-07\nGAUSS_Si = 0.4 0.6\n";

/*! Normalised GAUSS water content of the default model, closed form with erf (density factor
	2.506628 as the model writes it).
*/
double defaultGaussNormW(double pC) {
	const double modes[2][3] = {{0.7, 5e-5, 0.4}, {0.3, 1e-7, 0.6}};
	double integral = 0;
	for (const auto & m : modes) {
		const double mean = std::log10(0.152 / m[1]);
		const double s = m[2] * std::sqrt(2.0);
		integral += m[0] * std::sqrt(2 * M_PI) / 2.506628 * 0.5 * (std::erf((pC - mean) / s) - std::erf(-mean / s));
	}
	return std::max(0.0, 1 - integral);
}

/*! A storage prepared from the material (flag set); fails the test on an error. */
struct Prepared {
	explicit Prepared(double thetaEff, const std::string & text) :
		material(test::materialWithStorage(thetaEff, text))
	{
		material.m_moistureStorage.prepareCalculation(&material, true);
	}
	test::MessageCapture	messages;
	MM::Material			material;
	const MM::MoistureStorage & storage() const { return material.m_moistureStorage; }
};

} // namespace


// *** Table form ***

TEST(MoistureStorage, NormalisedRetentionCurveIsDenormalisedAndContinuedToPC12) {
	Prepared p(0.3, NORMALISED_MRC);
	const MM::MoistureStorage & s = p.storage();
	ASSERT_EQ(s.m_storageType, MM::MoistureStorage::ST_THETAL_PC);
	const KOR::LinearSpline & mrc = s.m_functions[MM::MoistureStorage::F_THETAL_PC_DE];
	EXPECT_EQ(mrc.m_x, (std::vector<double>{0, 3, 12}));
	EXPECT_EQ(mrc.m_y, (std::vector<double>{0.3, 0.15, 0}));
	EXPECT_TRUE(mrc.m_valid);
	EXPECT_TRUE(test::captured(p.messages, KOR::MSG_PROGRESS, "Denormalizing Theta_l(pC) spline.\n"));
	EXPECT_EQ(s.m_thetaEff, 0.3);
	// no warning: the curve is consistent and its wettest interval is harmless
	EXPECT_EQ(test::texts(p.messages, KOR::MSG_WARNING), Texts());
	EXPECT_TRUE(s.checkFunctions(&p.material).empty());
}

TEST(MoistureStorage, TableFormEvaluation) {
	Prepared p(0.3, NORMALISED_MRC);
	const MM::MoistureStorage & s = p.storage();
	// saturation and the line above it
	EXPECT_EQ(s.Thetal_pl(0, T20), 0.3);
	EXPECT_NEAR(s.Thetal_pl(100, T20), 0.31, 1e-15);
	EXPECT_NEAR(s.pl_Thetal(0.31, T20, -1), 100, 1e-9);
	EXPECT_EQ(s.pl_Thetal(0.3, T20, -1), 0);
	// pC 6 lies on the line from (3, 0.15) to (12, 0): 0.15 * (1 - 3/9) = 0.1
	EXPECT_NEAR(s.Thetal_pl(-1e6, T20), 0.1, 1e-15);
	EXPECT_EQ(s.Thetal_pl(-1e6, 250), s.Thetal_pl(-1e6, T20));	// no temperature influence
	// end values outside the table: -1 Pa < pl < 0 gives the first, beyond pC 12 the last value
	EXPECT_EQ(s.Thetal_pl(-0.5, T20), 0.3);
	EXPECT_EQ(s.Thetal_pl(-1e13, T20), 0);
	// the inverse by secant iteration, seeded at -1e5 Pa
	EXPECT_NEAR(s.pl_Thetal(0.1, T20, -1e5), -1e6, 1e-8 * 1e6);
	EXPECT_EQ(s.pl_Thetal(0, T20, -1e5), -1e14);
	EXPECT_EQ(s.pC_Thetal_iterative(0, 3), 14);
}

TEST(MoistureStorage, SecantIterationInvertsTheStorageFunction) {
	// a curved table of 13 points: Theta = 0.3 * (1 - pC/12)^2
	std::string x, y;
	for (int i = 0; i <= 12; ++i) {
		x += std::to_string(i) + " ";
		y += std::to_string(0.3 * (1 - i / 12.0) * (1 - i / 12.0)) + " ";
	}
	Prepared p(0.3, test::function("Theta_l(pC)_de", x, y));
	const MM::MoistureStorage & s = p.storage();
	ASSERT_EQ(s.m_storageType, MM::MoistureStorage::ST_THETAL_PC);
	// every water content, seeded anywhere, comes back through Thetal_pl
	for (double theta : {1e-6, 0.001, 0.02, 0.1, 0.2, 0.29, 0.2999}) {
		for (double guess : {-0.5, -10.0, -1e4, -1e8, -1e11}) {
			const double pl = s.pl_Thetal(theta, T20, guess);
			EXPECT_LT(pl, 0);
			EXPECT_NEAR(s.Thetal_pl(pl, T20), theta, 1e-12) << theta << " from " << guess;
		}
	}
	EXPECT_EQ(test::texts(p.messages, KOR::MSG_WARNING), Texts());
}

TEST(MoistureStorage, ReverseTableIsUsedAndMovedToPC12) {
	Prepared p(0.3, NORMALISED_MRC + test::function("pC(Theta_l)_de", "0 0.5 1", "7 3 0"));
	const MM::MoistureStorage & s = p.storage();
	const KOR::LinearSpline & rmrc = s.m_functions[MM::MoistureStorage::F_PC_THETAL_DE];
	EXPECT_EQ(rmrc.m_x, (std::vector<double>{0, 0.15, 0.3}));
	EXPECT_EQ(rmrc.m_y, (std::vector<double>{12, 3, 0}));
	EXPECT_TRUE(test::captured(p.messages, KOR::MSG_PROGRESS, "Denormalizing pC(Theta_l) spline.\n"));
	EXPECT_TRUE(test::captured(p.messages, KOR::MSG_PROGRESS,
							   "Performing consistency check between storage functions.\n"));
	EXPECT_EQ(test::texts(p.messages, KOR::MSG_WARNING), Texts());
	// pC = 12 - 9 * 0.1/0.15 = 6
	EXPECT_NEAR(s.pl_Thetal(0.1, T20, -1), -1e6, 1e-9 * 1e6);
	// the reverse table's first pC is 12: a dry material gives -1e12 Pa
	EXPECT_NEAR(s.pl_Thetal(0, T20, -1), -1e12, 1e-3);
}

TEST(MoistureStorage, LastValueWithinToleranceIsDenormalisedButNotContinued) {
	Prepared p(0.3, test::function("Theta_l(pC)_de", "0 3 7", "1 0.5 0.001"));
	const KOR::LinearSpline & mrc = p.storage().m_functions[MM::MoistureStorage::F_THETAL_PC_DE];
	EXPECT_EQ(mrc.m_x.back(), 7);
	EXPECT_NEAR(mrc.m_y.back(), 0.0003, 1e-18);
	const Texts problems = {"Material has an invalid Theta_l(pC) spline: the minimum Thetal value (0.0003 m3/m3) "
							"must be zero!"};
	EXPECT_EQ(p.storage().checkFunctions(&p.material), problems);
	EXPECT_EQ(test::texts(p.messages, KOR::MSG_WARNING), problems);	// written by checkLimits
}


// *** Sorption isotherm form ***

TEST(MoistureStorage, IsothermFormEvaluation) {
	Prepared p(0.3, ISOTHERM);
	const MM::MoistureStorage & s = p.storage();
	ASSERT_EQ(s.m_storageType, MM::MoistureStorage::ST_THETAL_RH);
	EXPECT_EQ(s.m_rhFromThetal.m_x, (std::vector<double>{0, 0.02, 0.05, 0.3}));
	EXPECT_EQ(s.m_rhFromThetal.m_y, (std::vector<double>{0, 0.5, 0.9, 1}));

	// Kelvin relation: RH 0.5 at 20 C, RH 0.7 at 0 C (Theta 0.02 + 0.03 * 0.2/0.4)
	EXPECT_NEAR(s.Thetal_pl(std::log(0.5) * RRT, T20), 0.02, 1e-12);
	const double pl0C = std::log(0.7) * 1000 * 461.89 * 273.15;
	EXPECT_NEAR(s.Thetal_pl(pl0C, 273.15), 0.035, 1e-12);
	EXPECT_NEAR(s.pl_Thetal(0.035, 273.15, 0), pl0C, 1e-6 * std::fabs(pl0C));
	EXPECT_NEAR(s.Thetal_pl(100, T20), 0.31, 1e-15);
	EXPECT_NEAR(s.pl_Thetal(0.31, T20, -1), 100, 1e-9);

	// the limits below saturation: -1 Pa at the top, MIN_PC_T * T below RH 1e-10
	EXPECT_EQ(s.pl_Thetal(0.3 - 1e-12, T20, -1), -1);
	EXPECT_NEAR(s.pl_Thetal(0, T20, -1), -3117770525.36, 0.01);
	EXPECT_EQ(s.pl_Thetal(1e-13, 273.15, -1), KOR::MIN_PC_T * 273.15);	// RH 2.5e-12

	// the secant iteration serves only the table form; Theta_l 0 is answered before the test
	EXPECT_EQ(test::exceptionText([&] { s.pC_Thetal_iterative(0.1, 3); }), "Invalid MRC function type.");
	EXPECT_EQ(s.pC_Thetal_iterative(0, 3), 14);

	// the wettest interval (RH 0.9 to 1) holds 0.25 of 0.3 over ln(0.9) * RRT ... -1 Pa
	const double ratio = 1e-4 / (0.25 / (-std::log(0.9) * RRT - 1));
	double r = 0, f = 0;
	EXPECT_TRUE(s.hasNumericallyUnfavorableStorage(0.3, r, f));
	EXPECT_NEAR(r, ratio, 1e-9 * ratio);
	EXPECT_NEAR(f, 0.25 / 0.3, 1e-15);
	EXPECT_EQ(test::texts(p.messages, KOR::MSG_WARNING),
			  Texts{"Moisture storage function may be numerically unfavorable: high-moisture slope ratio is "
					+ KOR::val2string(ratio) + " and the last interval contains 83.3333% of Theta_Eff.\n"});
}

TEST(MoistureStorage, IsothermNormalisedAndFalling) {
	{
		Prepared p(0.3, test::function("Theta_l(RH)", "0 0.5 1", "0 0.2 1"));
		EXPECT_TRUE(test::captured(p.messages, KOR::MSG_PROGRESS, "Denormalizing Theta_l(rh) spline.\n"));
		EXPECT_EQ(p.storage().m_functions[MM::MoistureStorage::F_THETAL_RH].m_y, (std::vector<double>{0, 0.06, 0.3}));
	}
	// water contents that fall have no reverse function
	MM::Material m = test::materialWithStorage(0.3, test::function("Theta_l(RH)", "0 0.5 0.8 1", "0 0.1 0.08 0.3"));
	test::MessageCapture messages;
	const Texts stack = test::stackTexts(test::stackOf([&] { m.m_moistureStorage.prepareCalculation(&m, true); }));
	ASSERT_EQ(stack.size(), 2u);
	EXPECT_EQ(stack[0], "Error generating spline for linear interpolation: X values are not strictly monotonic "
						"increasing (at position/index 1).");
	EXPECT_EQ(stack[1], "Error initializing moisture storage functionality for calculation.");

	// without moisture transport: an error message, no exception; the form reached stays
	messages.m_entries.clear();
	EXPECT_NO_THROW(m.m_moistureStorage.prepareCalculation(&m, false));
	EXPECT_EQ(test::texts(messages, KOR::MSG_ERROR),
			  Texts{"Error initializing moisture storage functionality for calculation.."});
	EXPECT_EQ(m.m_moistureStorage.m_storageType, MM::MoistureStorage::ST_THETAL_RH);
	EXPECT_EQ(m.m_moistureStorage.checkFunctions(&m),
			  Texts{"Invalid spline data for Theta_l(rh), found negative slope in interval #1."});
}


// *** GAUSS and van Genuchten model blocks ***

TEST(MoistureStorage, GaussBlockGeneratesTheRetentionTable) {
	Prepared p(0.3, GAUSS_BLOCK);
	const MM::MoistureStorage & s = p.storage();
	ASSERT_EQ(s.m_storageType, MM::MoistureStorage::ST_THETAL_PC);
	const KOR::LinearSpline & mrc = s.m_functions[MM::MoistureStorage::F_THETAL_PC_DE];
	ASSERT_GE(mrc.size(), 10u);
	EXPECT_LE(mrc.size(), 10001u);
	EXPECT_TRUE(mrc.m_valid);
	EXPECT_EQ(mrc.m_x.front(), 0);
	EXPECT_EQ(mrc.m_x[mrc.size() - 2], 10);
	EXPECT_EQ(mrc.m_x.back(), 12);
	EXPECT_EQ(mrc.m_y.back(), 0);
	// the table against the closed form of the model, every 0.01 pC
	double worst = 0;
	for (int i = 0; i <= 1000; ++i) {
		const double pC = i * 0.01;
		worst = std::max(worst, std::fabs(mrc.value(pC) - 0.3 * defaultGaussNormW(pC)));
	}
	EXPECT_LT(worst, 1e-4);
	EXPECT_TRUE(test::captured(p.messages, KOR::MSG_PROGRESS, "Generating MRC spline data from GAUSS model.\n"));
	EXPECT_TRUE(test::captured(p.messages, KOR::MSG_PROGRESS,
							   "MRC spline generated with " + std::to_string(mrc.size()) + " points.\n"));
	// the water content of the model at -1e5 Pa
	EXPECT_NEAR(s.Thetal_pl(-1e5, T20), 0.3 * defaultGaussNormW(5), 1e-4);
}

TEST(MoistureStorage, ModelBlockFailures) {
	struct Case {
		const char *	name;
		std::string		text;
		bool			withTransport;
		Texts			stack;			// thrown (empty: no exception)
		Texts			warnings;
		Texts			errors;
	};
	const std::string INIT = "Error initializing moisture storage functionality for calculation.";
	const std::string UNSUPPORTED = "Unsupported type of moisture storage function or missing initialisation.";
	const std::string TWO = "There must not be more than one moisture storage model parameter section.";
	const std::string VG = "[MODEL]\nTYPE = VAN_GENUCHTEN\nVG_Li = 1\nVG_Ci = 1e-4\nVG_Ni = 2\n";
	const std::vector<Case> cases = {
		{ "van Genuchten", VG, true, {UNSUPPORTED, INIT}, {},
		  {"VAN GENUCHTEN Model is recognized, but not supported yet."} },
		{ "van Genuchten, no transport", VG, false, {}, {},
		  {"VAN GENUCHTEN Model is recognized, but not supported yet.", INIT + "."} },
		{ "two blocks", GAUSS_BLOCK + VG, true, {TWO, INIT}, {}, {} },
		{ "two blocks, no transport", GAUSS_BLOCK + VG, false, {}, {TWO}, {} },
		{ "unknown model", "[MODEL]\nTYPE = BROOKS_COREY\nBC_L = 1\n", true, {},
		  {"Unknown MRC model type 'BROOKS_COREY'."}, {} },
		{ "weights", "[MODEL]\nTYPE = GAUSS\nGAUSS_Wi = 0.5 0.4998\nGAUSS_Ri = 1e-5 1e-7\nGAUSS_Si = 0.4 0.5\n", true,
		  {"Weight factors for MRC Gauss model sum up to 0.9998, but sum should be 1.", INIT}, {}, {} },
		{ "no data", "", true, {}, {}, {} },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		MM::Material m = test::materialWithStorage(0.3, c.text);
		test::MessageCapture messages;
		const Texts stack = test::stackTexts(test::stackOf([&] {
			m.m_moistureStorage.prepareCalculation(&m, c.withTransport);
		}));
		EXPECT_EQ(stack, c.stack);
		EXPECT_EQ(test::texts(messages, KOR::MSG_WARNING), c.warnings);
		EXPECT_EQ(test::texts(messages, KOR::MSG_ERROR), c.errors);
		if (c.name != std::string("weights")) {
			EXPECT_EQ(m.m_moistureStorage.m_storageType, MM::MoistureStorage::ST_NONE);
		}
	}
}


// *** Materials and parameters that end the preparation ***

TEST(MoistureStorage, PreparationEndsWithoutStorage) {
	struct Case {
		const char *	name;
		unsigned int	flags;
		bool			thetaEffGiven;
		double			thetaEff;
		Texts			warnings;
	};
	const std::vector<Case> cases = {
		{ "air", MM::MaterialIdentification::AIR, true, 0.3, {} },
		{ "vapour and water tight", MM::MaterialIdentification::VAPOR_TIGHT | MM::MaterialIdentification::WATER_TIGHT,
		  true, 0.3, {} },
		{ "THETA_EFF missing", 0, false, 0, {"Parameter THETA_EFF missing for moisture storage models."} },
		{ "THETA_EFF zero", 0, true, 0, {"Parameter THETA_EFF (=0) should be >= 1e-20."} },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		MM::Material m;
		m.m_identification.m_flags = c.flags;
		if (c.thetaEffGiven)
			test::setStorage(m, MM::Material::THETA_EFF, c.thetaEff);
		m.m_moistureStorage.read(NORMALISED_MRC);
		test::MessageCapture messages;
		EXPECT_NO_THROW(m.m_moistureStorage.prepareCalculation(&m, true));
		EXPECT_EQ(m.m_moistureStorage.m_storageType, MM::MoistureStorage::ST_NONE);
		EXPECT_EQ(test::texts(messages, KOR::MSG_WARNING), c.warnings);
		EXPECT_EQ(test::texts(messages, KOR::MSG_ERROR), Texts());
	}
	// a vapour-tight material alone is prepared
	MM::Material m = test::materialWithStorage(0.3, NORMALISED_MRC);
	m.m_identification.m_flags = MM::MaterialIdentification::VAPOR_TIGHT;
	test::MessageCapture messages;
	m.m_moistureStorage.prepareCalculation(&m, true);
	EXPECT_EQ(m.m_moistureStorage.m_storageType, MM::MoistureStorage::ST_THETAL_PC);
}

TEST(MoistureStorage, NormalisedTablesStayWithoutAUsableThetaEff) {
	// scaled with a missing or zero THETA_EFF every water content would become 0, and a material
	// written after such a preparation would have lost its tables
	const std::string text = NORMALISED_MRC + test::function("pC(Theta_l)_de", "0 0.5 1", "7 3 0")
							 + test::function("Theta_l(RH)", "0 0.5 1", "0 0.1 1");
	for (bool given : {false, true}) {
		SCOPED_TRACE(given ? "THETA_EFF zero" : "THETA_EFF missing");
		MM::Material m;
		if (given)
			test::setStorage(m, MM::Material::THETA_EFF, 0);
		m.m_moistureStorage.read(text);
		const MM::MoistureStorage stored = m.m_moistureStorage;
		test::MessageCapture messages;
		m.m_moistureStorage.prepareCalculation(&m, true);
		EXPECT_EQ(m.m_moistureStorage.m_storageType, MM::MoistureStorage::ST_NONE);
		for (int f = 0; f < MM::MoistureStorage::NUM_F; ++f) {
			EXPECT_EQ(m.m_moistureStorage.m_functions[f].m_x, stored.m_functions[f].m_x);
			EXPECT_EQ(m.m_moistureStorage.m_functions[f].m_y, stored.m_functions[f].m_y);
		}
		EXPECT_FALSE(test::captured(messages, KOR::MSG_PROGRESS, "Denormalizing Theta_l(pC) spline.\n"));
		EXPECT_EQ(test::texts(messages, KOR::MSG_WARNING),
				  Texts{given ? "Parameter THETA_EFF (=0) should be >= 1e-20."
							  : "Parameter THETA_EFF missing for moisture storage models."});
		// called on its own, the denormalisation says why it scales nothing
		test::MessageCapture alone;
		m.m_moistureStorage.denormalize(&m);
		EXPECT_EQ(m.m_moistureStorage.m_functions[MM::MoistureStorage::F_THETAL_PC_DE].m_y,
				  stored.m_functions[MM::MoistureStorage::F_THETAL_PC_DE].m_y);
		EXPECT_EQ(test::texts(alone, KOR::MSG_WARNING),
				  Texts{given ? "Parameter THETA_EFF (=0) should be >= 1e-20."
							  : "Parameter THETA_EFF missing for denormalization of moisture storage functions."});
	}
}

TEST(MoistureStorage, UnpreparedStorageRefusesEvaluation) {
	MM::MoistureStorage s;
	std::string where;
	EXPECT_EQ(test::exceptionText([&] { s.Thetal_pl(-100, T20); }, &where),
			  "Unsupported type of moisture storage function or missing initialisation.");
	EXPECT_EQ(where, "[MoistureStorage::Thetal_pl]");
	EXPECT_EQ(test::exceptionText([&] { s.pl_Thetal(0.1, T20, -1); }, &where),
			  "Unsupported type of moisture storage function or missing initialization.");
	EXPECT_EQ(where, "[MoistureStorage::pl_Thetal]");
	EXPECT_TRUE(s.checkFunctions(nullptr).empty());
}


// *** Unfrozen water and DE function ***

TEST(MoistureStorage, UnfrozenWaterAndDEFunction) {
	MM::Material m = test::materialWithStorage(0.3, NORMALISED_MRC + test::function("mwu(T)", "253.15 273.15", "5 50")
											   + test::function("DE(pC)", "2 6", "1 3"));
	test::MessageCapture messages;
	m.m_moistureStorage.prepareCalculation(&m, true);
	const MM::MoistureStorage & s = m.m_moistureStorage;
	EXPECT_NEAR(s.mwu_T(263.15), 27.5, 1e-12);
	EXPECT_EQ(s.mwu_T(200), 5);
	EXPECT_EQ(s.DE_pl(-1e4), 0);	// no frost damage check

	m.m_identification.m_frostDamageCheck = 1;
	m.m_moistureStorage.prepareCalculation(&m, true);
	EXPECT_NEAR(s.DE_pl(-1e4), 2, 1e-12);		// pC 4
	EXPECT_EQ(test::exceptionText([&] { s.DE_pl(0); }), "Negative or zero value in log function, x = -0");

	MM::MoistureStorage empty;
	EXPECT_EQ(test::exceptionText([&] { empty.mwu_T(263.15); }), "Linear spline not properly initialized!");
	empty.m_frostDamageCheck = 0;
	empty.m_functions[MM::MoistureStorage::F_DE_PC].setValues({4}, {7});
	EXPECT_EQ(empty.DE_pl(-1e4), 0);	// fewer than two points
}


// *** Checks ***

TEST(MoistureStorage, CheckFunctionsReportsEveryFaultOfTheTableForm) {
	Prepared p(0.3, test::function("Theta_l(pC)_de", "0.5 2 4 6", "0.25 0.26 0.1 0.05")
				 + test::function("pC(Theta_l)_de", "0.01 0.1 0.2", "5 5 1"));
	const Texts problems = {
		"Invalid spline data for Theta_l(pC), found positive slope in interval #0.",
		"Material has an invalid Theta_l(pC) spline: the maximum Theta_l value (0.25 m3/m3) must be equal to "
		"'THETA_EFF' (0.3 m3/m3)!",
		"Material has an invalid Theta_l(pC) spline: the minimum Thetal value (0.05 m3/m3) must be zero!",
		"Material has an invalid Theta_l(pC) spline: the minimum pC value (0.5 logPa) must be zero!",
		"Invalid spline data for pC(Theta_l), found positive slope in interval #0.",
		"Material has an invalid pC(Theta_l) spline: the maximum Thetal value (0.2 m3/m3) must be equal to "
		"'THETA_EFF' (0.3 m3/m3)!",
		"Material has an invalid pC(Theta_l) spline: the minimum Thetal value (0.01 m3/m3) must be zero!",
		"Material has an invalid pC(Theta_l) spline: the minimum pC value (1 logPa) must be zero!",
	};
	EXPECT_EQ(p.storage().checkFunctions(&p.material), problems);
	// checkLimits writes them, after the warnings of the consistency check
	const Texts warnings = test::texts(p.messages, KOR::MSG_WARNING);
	ASSERT_EQ(warnings.size(), problems.size() + 2);
	EXPECT_EQ(warnings[0], "Material may have inconsistant Theta_l(pC) and pC(Theta_l) functions (4 errors in rMRC check).");
	EXPECT_EQ(warnings[1], "Material may have inconsistant Theta_l(pC) and pC(Theta_l) functions (3 errors in MRC check).");
	EXPECT_EQ(Texts(warnings.begin() + 2, warnings.end()), problems);
	// the checks only report: the tables are unchanged
	EXPECT_EQ(p.storage().m_functions[MM::MoistureStorage::F_THETAL_PC_DE].m_x, (std::vector<double>{0.5, 2, 4, 6}));
}

TEST(MoistureStorage, ReverseCheckNamesInconsistentPoints) {
	// the reverse curve is off by 0.5 pC at Theta 0.15
	Prepared p(0.3, test::function("Theta_l(pC)_de", "0 3 12", "0.3 0.15 0")
				 + test::function("pC(Theta_l)_de", "0 0.15 0.3", "12 3.5 0"));
	EXPECT_TRUE(test::captured(p.messages, KOR::MSG_PROGRESS, "pC = 3 -> Theta_l = 0.15 m3/m3 --(rMRC)-> pC = 3.5.\n"));
	EXPECT_TRUE(test::captured(p.messages, KOR::MSG_PROGRESS,
							   "Theta_l = 0.15 m3/m3 -> pC = 3.5 --(MRC)-> Theta_l = 0.141667 m3/m3\n"));
	EXPECT_EQ(test::texts(p.messages, KOR::MSG_WARNING),
			  (Texts{"Material may have inconsistant Theta_l(pC) and pC(Theta_l) functions (1 errors in rMRC check).",
					 "Material may have inconsistant Theta_l(pC) and pC(Theta_l) functions (1 errors in MRC check)."}));
}

TEST(MoistureStorage, NumericallyUnfavorableStorage) {
	// first interval pC 0 to 1 falls by 0.15 = half of THETA_EFF: s = 0.15 / 9 Pa, ratio 166.7
	Prepared p(0.3, test::function("Theta_l(pC)_de", "0 1 12", "0.3 0.15 0"));
	double ratio = 0, fraction = 0;
	EXPECT_TRUE(p.storage().hasNumericallyUnfavorableStorage(0.3, ratio, fraction));
	EXPECT_NEAR(ratio, (0.15 / 9) / 1e-4, 1e-9);
	EXPECT_NEAR(fraction, 0.5, 1e-15);
	EXPECT_EQ(test::texts(p.messages, KOR::MSG_WARNING),
			  Texts{"Moisture storage function may be numerically unfavorable: high-moisture slope ratio is 166.667 "
					"and the last interval contains 50% of Theta_Eff.\n"});

	// less than half of thetaRef in the interval, thetaRef <= 0, a single point: false
	EXPECT_FALSE(p.storage().hasNumericallyUnfavorableStorage(0.31, ratio, fraction));
	EXPECT_EQ(ratio, 0);
	EXPECT_NEAR(fraction, 0.15 / 0.31, 1e-15);
	EXPECT_FALSE(p.storage().hasNumericallyUnfavorableStorage(0, ratio, fraction));
	EXPECT_EQ(fraction, 0);
	MM::MoistureStorage single;
	single.m_functions[MM::MoistureStorage::F_THETAL_PC_DE].setValues({0}, {0.3});
	EXPECT_FALSE(single.hasNumericallyUnfavorableStorage(0.3, ratio, fraction));
	// the same fall over pC 0 to 3 (999 Pa) has slope 1.5015e-4: ratio 1.5015
	Prepared q(0.3, NORMALISED_MRC);
	EXPECT_FALSE(q.storage().hasNumericallyUnfavorableStorage(0.3, ratio, fraction));
	EXPECT_NEAR(ratio, 0.15 / 999 / 1e-4, 1e-12);
}


// *** Transitions near saturation ***

namespace {

/*! A retention table with Theta_l T100 at pC 2 and the slope d (dTheta/dpl) of the transition
	fit's two points at pl -94.406 and -105.9 Pa.
*/
KOR::LinearSpline transitionTable(double T0, double T100, double d) {
	KOR::LinearSpline s;
	s.setValues({0, std::log10(94.406), 2, std::log10(105.9), 12},
				{T0, T100 + 5.747 * d, T100, T100 - 5.747 * d, 0});
	return s;
}

} // namespace

TEST(CubicMRCTransferFunction, MatchesValueAndSlopesAtBothEnds) {
	MM::CubicMRCTransferFunction f;
	f.init(transitionTable(0.3, 0.28, 5e-5), 1e-4, 0.3);
	ASSERT_TRUE(f.m_cubicValid);
	EXPECT_NEAR(f.Thetal_pl(-100), 0.28, 1e-14);
	EXPECT_NEAR((f.Thetal_pl(-100 + 1e-3) - f.Thetal_pl(-100 - 1e-3)) / 2e-3, 5e-5, 1e-12);
	EXPECT_NEAR((f.Thetal_pl(1e-3) - f.Thetal_pl(-1e-3)) / 2e-3, 1e-4, 1e-12);
	EXPECT_NEAR(f.Thetal_pl(0), 0.3, 1e-3);

	// a cubic with a stationary point inside falls back to the quadratic, here usable (vertex near -100.5)
	f.init(transitionTable(0.3, 0.299, 1e-7), 1e-4, 0.3);
	EXPECT_FALSE(f.m_cubicValid);
	ASSERT_TRUE(f.m_quadraticValid);
	EXPECT_NEAR(f.Thetal_pl(-100), 0.299, 1e-14);
	EXPECT_NEAR((f.Thetal_pl(-100 + 1e-3) - f.Thetal_pl(-100 - 1e-3)) / 2e-3, 1e-7, 1e-12);

	// both unusable (quadratic vertex near -38 Pa)
	f.init(transitionTable(0.3, 0.1, 1e-2), 1e-4, 0.3);
	EXPECT_FALSE(f.m_cubicValid);
	EXPECT_FALSE(f.m_quadraticValid);
	std::string where;
	EXPECT_EQ(test::exceptionText([&] { f.Thetal_pl(-50); }, &where), "Invalid moisture transfer spline.");
	EXPECT_EQ(where, "[CubicMRCTransferFunction::Thetal_pl]");
}

TEST(CubicRMRCTransferFunction, HermiteEndConditionsAndMonotonyLimit) {
	MM::CubicRMRCTransferFunction f;
	EXPECT_FALSE(f.m_valid);
	// delta = 100 Pa / 0.1 = 1000; end slopes 2000 and 250: alpha 2, beta 0.25, kept.
	// Values and slopes match at both ends.
	f.init(-100, 0, 0.2, 0.3, 1.0 / 2000, 1.0 / 250);
	ASSERT_TRUE(f.m_valid);
	EXPECT_NEAR(f.pl_Thetal(0.2), -100, 1e-9);
	EXPECT_NEAR(f.pl_Thetal(0.3), 0, 1e-9);
	const double h = 1e-7;
	EXPECT_NEAR((f.pl_Thetal(0.2 + h) - f.pl_Thetal(0.2 - h)) / (2 * h), 2000, 1e-3);
	EXPECT_NEAR((f.pl_Thetal(0.3 + h) - f.pl_Thetal(0.3 - h)) / (2 * h), 250, 1e-3);

	// steep end slopes (alpha = beta = 10): limited, the fit stays monotone and still meets the end values
	f.init(-100, 0, 0.2, 0.3, 1e-4, 1e-4);
	ASSERT_TRUE(f.m_valid);
	EXPECT_NEAR(f.pl_Thetal(0.3), 0, 1e-9);
	double last = f.pl_Thetal(0.2);
	for (int i = 1; i <= 100; ++i) {
		const double pl = f.pl_Thetal(0.2 + 0.001 * i);
		EXPECT_GE(pl, last) << i;
		last = pl;
	}

	// refused arguments leave it invalid
	const double nan = std::nan("");
	for (const std::vector<double> & a : {std::vector<double>{0, -100, 0.2, 0.3, 1e-3, 1e-3},
										  std::vector<double>{-100, 0, 0.3, 0.3, 1e-3, 1e-3},
										  std::vector<double>{-100, 0, 0.2, 0.3, 0, 1e-3},
										  std::vector<double>{-100, 0, 0.2, 0.3, 1e-3, -1},
										  std::vector<double>{-100, nan, 0.2, 0.3, 1e-3, 1e-3}})
	{
		f.init(a[0], a[1], a[2], a[3], a[4], a[5]);
		EXPECT_FALSE(f.m_valid);
	}
}
