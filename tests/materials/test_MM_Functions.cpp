#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_ScalarFunction.h>

#include <MM_Functions.h>
#include <MM_ModelDataContainer.h>

#include "MaterialTestHelpers.h"
#include "TestHelpers.h"

namespace {

/*! A function of one variable given by a lambda-free formula, counting its evaluations. */
class Polynomial : public KOR::ScalarFunction {
public:
	Polynomial(double c0, double c1, double c2) : m_c0(c0), m_c1(c1), m_c2(c2) {}
	double operator()(double x) const override {
		++m_calls;
		return m_c0 + x * (m_c1 + x * m_c2);
	}
	double m_c0, m_c1, m_c2;
	mutable unsigned long m_calls = 0;
};

/*! Closed form of the normalised GAUSS water content with the model's density factor 2.506628:
	1 - sum of w_i * sqrt(2 pi)/2.506628 * (Phi((pC - m_i)/s_i) - Phi(-m_i/s_i)), clamped at 0.
*/
double gaussNormW(const std::vector<double> & para, double pC) {
	double integral = 0;
	for (std::size_t i = 0; i + 2 < para.size(); i += 3) {
		const double w = para[i], m = std::log10(0.152 / para[i + 1]), s = para[i + 2];
		const double phi = 0.5 * (std::erf((pC - m) / (s * std::sqrt(2.0))) - std::erf(-m / (s * std::sqrt(2.0))));
		integral += w * std::sqrt(2 * M_PI) / 2.506628 * phi;
	}
	return std::max(0.0, 1 - integral);
}

MM::ModelDataContainer block(const std::string & text) {
	MM::ModelDataContainer b;
	b.read(text);
	return b;
}

} // namespace


// *** Romberg integration ***

TEST(RombergIntegral, ConstantLinearAndQuadraticIntegrands) {
	// integral of 1 over [0, 2] = 2
	Polynomial one(1, 0, 0);
	EXPECT_NEAR(MM::romberg_integral(one, 0, 2, 1e-10), 2, 1e-14);
	EXPECT_LT(one.m_calls, 64u);	// converges after a few levels

	// x^2 over [0, 1] = 1/3
	Polynomial square(0, 0, 1);
	EXPECT_NEAR(MM::romberg_integral(square, 0, 1, 1e-10), 1.0 / 3, 1e-12);

	// 3 + 2x over [1, -2] (reversed bounds): -(3*3 + (4 - 1)) = -6
	Polynomial line(3, 2, 0);
	EXPECT_NEAR(MM::romberg_integral(line, 1, -2, 1e-10), -6, 1e-12);

	// a = b gives 0
	Polynomial square2(0, 0, 1);
	EXPECT_EQ(MM::romberg_integral(square2, 1.5, 1.5, 1e-10), 0);
}

TEST(RombergIntegral, ZeroFunctionRunsAllTwentyLevels) {
	Polynomial zero(0, 0, 0);
	EXPECT_EQ(MM::romberg_integral(zero, 0, 1, 1e-10), 0);
	EXPECT_EQ(zero.m_calls, (1ul << 20) - 1);	// 2^(k-1) points on each of the 20 levels
}

TEST(RombergIntegral, NeverEvaluatesTheEndPoints) {
	// 1/sqrt(x) on [0, 1] is singular at 0; the substitution keeps away from it: integral 2
	class InvSqrt : public KOR::ScalarFunction {
	public:
		double operator()(double x) const override {
			EXPECT_GT(x, 0);
			EXPECT_LT(x, 1);
			return 1 / std::sqrt(x);
		}
	} f;
	EXPECT_NEAR(MM::romberg_integral(f, 0, 1, 1e-8), 2, 1e-3);
}


// *** van Genuchten ***

TEST(MrcVG, OneModeHandCalculation) {
	MM::MrcVG vg;
	vg.setData(1, "1", "1e-4", "2");
	ASSERT_EQ(vg.m_modeCount, 1u);
	// (1 + (1e-4 * 1e4)^2)^(-1/2) = 2^(-1/2)
	EXPECT_NEAR(vg.norm_w(-1e4), 0.70710678, 1e-8);
	EXPECT_EQ(vg.norm_w(0), 1);		// the sum of the weights
	EXPECT_EQ(vg.norm_cap(0), 0);
	vg.m_thetaSat = 0.3;
	EXPECT_NEAR(vg(4), 0.21213203, 1e-8);
	// a positive pressure is refused by the checked power function
	EXPECT_EQ(test::exceptionText([&] { vg.norm_w(100); }), "Negative base in power function, base = -0.01");
}

TEST(MrcVG, CapacityOfTwoModesMatchesHandValueAndCentralDifference) {
	MM::MrcVG vg;
	vg.setData(1, "0.6 0.4", "1e-4 1e-6", "2 1.5");
	ASSERT_EQ(vg.m_modeCount, 2u);
	// mode 1: 0.6*1e-4*1*2*5^(-3/2) = 1.073313e-5; mode 2: 0.4*1e-6*0.5*0.02^0.5*(1+0.02^1.5)^(-4/3) = 2.8178e-8
	EXPECT_NEAR(vg.norm_cap(-2e4), 1.076130e-5, 1e-11);
	const double h = 1;
	EXPECT_NEAR(vg.norm_cap(-2e4), (vg.norm_w(-2e4 + h) - vg.norm_w(-2e4 - h)) / (2 * h), 1e-12);
}

TEST(MrcVG, ParameterListsAndTexts) {
	MM::MrcVG vg;
	// lists of different length: as many modes as the shortest list has numbers
	vg.setData(0.4, "0.5 0.5", "1e-5 1e-4", "2 3 4");
	EXPECT_EQ(vg.m_modeCount, 2u);
	EXPECT_EQ(vg.m_para, (std::vector<double>{0.5, 1e-5, 2, 0.5, 1e-4, 3}));
	EXPECT_EQ(vg.m_thetaSat, 0.4);
	// every number is read whole: a list that holds no number is refused, the model unchanged
	EXPECT_EQ(test::exceptionText([&] { vg.setData(1, "0.5 x 0.5", "1e-5 1e-4", "2 3"); }),
			  "Cannot read 'x' as a number in the model parameters '0.5 x 0.5'.");
	EXPECT_EQ(test::exceptionText([&] { vg.setData(1, "0.5 0.5", "1e-5 1,2e-4", "2 3"); }),
			  "Cannot read '1,2e-4' as a number in the model parameters '1e-5 1,2e-4'.");
	EXPECT_EQ(vg.m_modeCount, 2u);
	vg.setData(1, "0.5", "1e-5 1e-4", "2 3");
	EXPECT_EQ(vg.m_modeCount, 1u);

	// block form: all three keys needed; a failure leaves the model as it was
	EXPECT_EQ(test::exceptionText([&] { vg.setData(1, block("TYPE = VAN_GENUCHTEN\nVG_Li = 1\nVG_Ci = 1e-4\n")); }),
			  "Mismatching or missing VG model parameters.");
	EXPECT_EQ(vg.m_modeCount, 1u);
	vg.setData(0.2, block("TYPE = VAN_GENUCHTEN\nVG_Li = 1\nVG_Ci = 1e-4\nVG_Ni = 2\n"));
	EXPECT_EQ(vg.m_para, (std::vector<double>{1, 1e-4, 2}));

	// text form: the count is limited to the complete triplets that follow
	MM::MrcVG fromText("3 1 1e-4 2 0.5 1e-5");
	EXPECT_EQ(fromText.m_modeCount, 1u);
	EXPECT_EQ(fromText.m_para.size(), 5u);
	EXPECT_EQ(fromText.m_thetaSat, 1);
	EXPECT_NEAR(fromText.norm_w(-1e4), 0.70710678, 1e-8);
	EXPECT_EQ(MM::MrcVG("1 1 1e-4 2").m_modeCount, 1u);
	EXPECT_EQ(MM::MrcVG("x 1 1e-4 2").m_modeCount, 0u);
	EXPECT_EQ(MM::MrcVG("-1 1 1e-4 2").m_modeCount, 0u);
	EXPECT_EQ(MM::MrcVG("").norm_w(-5), 0);

	// equality ignores the saturation
	MM::MrcVG a, b;
	a.setData(0.1, "1", "1e-4", "2");
	b.setData(0.3, "1", "1e-4", "2");
	EXPECT_TRUE(a == b);
	b.setData(0.3, "1", "1e-4", "2.5");
	EXPECT_TRUE(a != b);
	a.m_para[0] = b.m_para[0] = std::numeric_limits<double>::quiet_NaN();
	b.m_para[2] = 2;
	EXPECT_FALSE(a == b);
}


// *** GAUSS ***

TEST(MrcGAUSS, DefaultModelAgainstClosedForm) {
	MM::MrcGAUSS gauss;
	gauss.setDefault();
	ASSERT_EQ(gauss.m_tolerance, 1e-10);
	// the means log10(0.152 / r) of the two modes
	EXPECT_NEAR(std::log10(0.152 / gauss.m_dpC.m_para[1]), 3.482874, 1e-6);
	EXPECT_NEAR(std::log10(0.152 / gauss.m_dpC.m_para[4]), 6.181844, 1e-6);
	// density at the first mean: 0.7/(2.506628*0.4) + the tail of the second mode
	EXPECT_NEAR(gauss.m_dpC(3.482873583608754), 0.6981571, 1e-7);

	// norm_w against the erf closed form of the same density
	for (double pC : {0.0, 1.0, 3.482874, 5.0, 6.5, 8.0})
		EXPECT_NEAR(gauss.norm_w(pC), gaussNormW(gauss.m_dpC.m_para, pC), 1e-9) << "pC " << pC;
	EXPECT_NEAR(gauss.norm_w(3.482874), 0.65, 1e-5);
	EXPECT_NEAR(gauss.norm_w(5), 0.2927218, 1e-7);
	EXPECT_NEAR(gauss.norm_w(8), 3.66405e-4, 1e-9);
	EXPECT_EQ(gauss.norm_w(12), 0);		// the integral exceeds 1 slightly: clamped
	EXPECT_EQ(gauss.norm_w(0), 1);
	EXPECT_GE(gauss.norm_w(-1), 1);		// the density is negligible below pC 0: 1 - (-1e-18)

	// a mode around pC 0: the integral to a negative pC is negative, the result above 1 (no clamp)
	MM::MrcGAUSS wet;
	wet.setData(1, "1", "0.152", "0.5");	// mean log10(0.152/0.152) = 0
	EXPECT_NEAR(wet.norm_w(-1), 1 + gaussNormW(wet.m_dpC.m_para, 0) - gaussNormW(wet.m_dpC.m_para, 1), 1e-9);
	EXPECT_GT(wet.norm_w(-1), 1.4);

	gauss.m_thetaSat = 0.25;
	EXPECT_NEAR(gauss(5), 0.25 * 0.2927218, 1e-7);
}

TEST(MrcGAUSS, WeightSumAndMissingParameters) {
	MM::MrcGAUSS_dpC dpC;
	EXPECT_NO_THROW(dpC.setData("0.5 0.49995", "1e-5 1e-7", "0.4 0.5"));	// deviation 5e-5
	test::Caught c = test::catchKOR([&] { dpC.setData("0.5 0.4998", "1e-5 1e-7", "0.4 0.5"); });
	EXPECT_EQ(c.what, "Weight factors for MRC Gauss model sum up to 0.9998, but sum should be 1.");
	EXPECT_EQ(c.where, "[MrcGAUSS_dpC::setData]");
	EXPECT_EQ(dpC.m_para.size(), 6u);	// the values read stay
	EXPECT_EQ(test::exceptionText([&] { dpC.setData("0.5 0.5", "", "0.4 0.5"); }),
			  "Weight factors for MRC Gauss model sum up to 0, but sum should be 1.");

	MM::MrcGAUSS gauss;
	std::string where;
	EXPECT_EQ(test::exceptionText([&] { gauss.setData(0.3, block("TYPE = GAUSS\nGAUSS_Wi = 1\nGAUSS_Ri = 1e-6\n")); },
								  &where),
			  "Mismatching or missing GAUSS model parameters.");
	EXPECT_EQ(where, "[MrcGAUSS::setData]");
	EXPECT_EQ(test::exceptionText([&] { dpC.setData(block("TYPE = GAUSS\nGAUSS_Si = 1\nGAUSS_Ri = 1e-6\n")); }, &where),
			  "Mismatching or missing GAUSS model parameters.");
	EXPECT_EQ(where, "[MrcGAUSS_dpC::setData]");

	// block form: weights, radii, deviations by key
	gauss.setData(0.3, block("TYPE = GAUSS\nGAUSS_Wi = 0.6 0.4\nGAUSS_Ri = 1e-6 1e-8\nGAUSS_Si = 0.5 0.7\n"));
	EXPECT_EQ(gauss.m_dpC.m_para, (std::vector<double>{0.6, 1e-6, 0.5, 0.4, 1e-8, 0.7}));
	EXPECT_EQ(gauss.m_thetaSat, 0.3);

	// text form: the count is discarded, a remainder of the triplets ignored by the density
	MM::MrcGAUSS_dpC fromText("7 1 1e-6 0.5 0.3");
	EXPECT_EQ(fromText.m_para.size(), 4u);
	EXPECT_NEAR(fromText(std::log10(0.152e6)), 1 / (2.506628 * 0.5), 1e-12);
	EXPECT_EQ(MM::MrcGAUSS_dpC()(3), 0);
}

TEST(MrcGAUSS, RadiiAndDeviationsMustBePositive) {
	// a deviation of 0 makes the density 0/0, which the model clamps to a water content of 0
	// everywhere; a radius of 0 puts its mode at an infinite pC, so its water never drains
	const char * const TEXT = "Radii and standard deviations of MRC Gauss model must be positive numbers.";
	struct Case { const char * r; const char * s; };
	const Case cases[] = { {"5e-5 1e-7", "0 0.6"}, {"0 1e-7", "0.4 0.6"}, {"-5e-5 1e-7", "0.4 0.6"},
						   {"5e-5 1e-7", "0.4 -0.6"} };
	for (const Case & c : cases) {
		SCOPED_TRACE(std::string(c.r) + " / " + c.s);
		MM::MrcGAUSS_dpC dpC;
		test::Caught caught = test::catchKOR([&] { dpC.setData("0.7 0.3", c.r, c.s); });
		EXPECT_EQ(caught.what, TEXT);
		EXPECT_EQ(caught.where, "[MrcGAUSS_dpC::setData]");
	}
	// the storage preparation fails instead of generating a table of zeros
	MM::Material m = test::materialWithStorage(0.3, "[MODEL]\nTYPE = GAUSS\nGAUSS_Wi = 0.7 0.3\n"
													 "GAUSS_Ri = 5e-05 1e-07\nGAUSS_Si = 0 0.6\n");
	test::MessageCapture quiet;
	EXPECT_EQ(test::stackTexts([&] { m.m_moistureStorage.prepareCalculation(&m, true); }),
			  (std::vector<std::string>{ TEXT, "Error initializing moisture storage functionality for calculation." }));
}

TEST(MrcGAUSS, CumulativeDescriptionRoundTrip) {
	MM::MrcGAUSS gauss;
	// three modes: totals 0.3, 0.2, 0.05 at pC 3, 5, 7
	const std::vector<double> v = {0.3, 3, 0.4, 0.2, 5, 0.5, 0.05, 7, 0.6};
	gauss.setFrom_pC(v, 0.3);
	ASSERT_EQ(gauss.m_dpC.m_para.size(), 9u);
	// weights (0.3-0.2)/0.3, (0.2-0.05)/0.3, 0.05/0.3; radius 0.152 / 10^pC
	EXPECT_NEAR(gauss.m_dpC.m_para[0], 1.0 / 3, 1e-15);
	EXPECT_NEAR(gauss.m_dpC.m_para[3], 0.5, 1e-15);
	EXPECT_NEAR(gauss.m_dpC.m_para[6], 1.0 / 6, 1e-15);
	EXPECT_NEAR(gauss.m_dpC.m_para[4], 1.52e-6, 1e-20);
	std::vector<double> back;
	gauss.convertTo_pC(back, 0.3);
	ASSERT_EQ(back.size(), v.size());
	for (std::size_t i = 0; i < v.size(); ++i)
		EXPECT_NEAR(back[i], v[i], 1e-14) << i;

	// one mode: weight exactly 1, total = thetaSat whatever the weight
	gauss.setFrom_pC({0.25, 4, 0.5}, 0.25);
	EXPECT_EQ(gauss.m_dpC.m_para[0], 1);
	gauss.m_dpC.m_para[0] = 0.7;
	gauss.convertTo_pC(back, 0.4);
	EXPECT_EQ(back[0], 0.4);

	// lengths that are not a multiple of 3, and totals that are not positive, change only the saturation
	const std::vector<double> before = gauss.m_dpC.m_para;
	for (const std::vector<double> & bad : {std::vector<double>{0.3, 3}, std::vector<double>{},
											std::vector<double>{0, 3, 0.4}, std::vector<double>{-0.1, 3, 0.4},
											std::vector<double>{std::numeric_limits<double>::quiet_NaN(), 3, 0.4},
											std::vector<double>{std::numeric_limits<double>::infinity(), 3, 0.4}})
	{
		gauss.setFrom_pC(bad, 0.123);
		EXPECT_EQ(gauss.m_thetaSat, 0.123);
		EXPECT_EQ(gauss.m_dpC.m_para, before);
		gauss.m_thetaSat = 1;
	}

	// a density without complete triplets has no cumulative description
	gauss.m_dpC.m_para = {1, 2};
	back = {1};
	gauss.convertTo_pC(back, 0.3);
	EXPECT_TRUE(back.empty());
}
