#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <jac_lib.h>
#include <jac_private.h>

namespace {

/*! J(x) and J'(x) from their defining integral
	J(x) = x/4 - 1 + (1/x) int_0^inf (1 - exp(-(x/y) e^-y)) y^2 dy,
	J'(x) = 1/4 - (1/x^2) int (1 - exp(-u)) y^2 dy + (1/x) int exp(-u) y e^-y dy, u = (x/y) e^-y,
	by composite Simpson quadrature in t = ln y over y = e^-40 ... 120 (the integrands vanish
	like y^3 below and like y e^-y above).
*/
void quadratureJ(double x, double & J, double & Jprime) {
	const double a = -40.0;
	const double b = std::log(120.0);
	const int n = 40000;
	const double h = (b - a) / n;
	double s1 = 0, s2 = 0;
	for (int i = 0; i <= n; ++i) {
		const double y = std::exp(a + i * h);
		const double u = x / y * std::exp(-y);
		const double f1 = -std::expm1(-u) * y * y * y;
		const double f2 = std::exp(-u) * y * y * std::exp(-y);
		const double w = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
		s1 += w * f1;
		s2 += w * f2;
	}
	const double I1 = s1 * h / 3;
	const double I2 = s2 * h / 3;
	J = x / 4 - 1 + I1 / x;
	Jprime = 0.25 - I1 / (x * x) + I2 / x;
}

} // namespace


TEST(JacFunctions, TemperatureFunctionTerms) {
	// at the reference temperature only c0 and c5 ln(298.15 - 225) remain
	const double c[6] = { 1.5, 2, 3, 4, 5, 0.25 };
	EXPECT_NEAR(JAC_LIB::T_polynom(298.15, c), 1.5 + 0.25 * std::log(73.15), 1e-15);
	// at 350 K, term by term: 1.5 + 2 (1/350 - 1/298.15) + 3 ln(350/298.15) + 4 * 51.85
	//   + 5 (122500 - 88893.4225) + 0.25 ln 125
	const double expected = 1.5 + 2 * (1 / 350.0 - 1 / 298.15) + 3 * std::log(350 / 298.15) + 4 * 51.85
							+ 5 * 33606.5775 + 0.25 * std::log(125.0);
	EXPECT_NEAR(JAC_LIB::T_polynom(350, c), expected, 1e-9);
	// without the c5 term the function stays finite at the lowest accepted temperature
	const double noC5[6] = { 1, 0, 0, 0, 0, 0 };
	EXPECT_EQ(JAC_LIB::T_polynom(225, noC5), 1);
	const double withC5[6] = { 1, 0, 0, 0, 0, 1 };
	EXPECT_FALSE(std::isfinite(JAC_LIB::T_polynom(225, withC5)));
}


TEST(JacFunctions, PitzerGFunctions) {
	EXPECT_EQ(JAC_LIB::g(0), 0);
	EXPECT_EQ(JAC_LIB::dg(0), 0);
	// g(2) = 2 (1 - 3 e^-2) / 4, g'(2) = 2 ((1 + 2 + 2) e^-2 - 1) / 4
	EXPECT_NEAR(JAC_LIB::g(2), 0.5 * (1 - 3 * std::exp(-2.0)), 1e-15);
	EXPECT_NEAR(JAC_LIB::dg(2), 0.5 * (5 * std::exp(-2.0) - 1), 1e-15);
	// g' is the ionic-strength derivative of g: with x = alpha sqrt(I), I dg(x)/dI = g'(x),
	// that is g'(x) = (x / 2) dg/dx; checked by central differences
	for (double x : { 0.3, 0.7, 2.0, 9.0 }) {
		const double h = 1e-4 * x;
		const double dgdx = (JAC_LIB::g(x + h) - JAC_LIB::g(x - h)) / (2 * h);
		EXPECT_NEAR(JAC_LIB::dg(x), 0.5 * x * dgdx, 1e-9) << "x = " << x;
	}
	// small x: g -> 1 - 2x/3, g' -> -x/3
	EXPECT_NEAR(JAC_LIB::g(1e-3), 1 - 2e-3 / 3, 1e-6);
	EXPECT_NEAR(JAC_LIB::dg(1e-3), -1e-3 / 3, 1e-6);
}


TEST(JacFunctions, JFunctionsAgreeWithTheDefiningIntegral) {
	struct Case {
		double x, J, Jprime; // rounded values of the integral
	};
	const Case cases[] = {
		{ 0.01, 7.05794e-5, 0.0125152 }, { 0.1, 0.00360273, 0.0585959 }, { 0.5, 0.0435081, 0.127150 },
		{ 1, 0.116437, 0.160527 },       { 2, 0.294161, 0.190606 },      { 10, 2.06328, 0.234207 },
		{ 100, 24.2386, 0.248906 },
	};
	for (const Case & c : cases) {
		double Jq, Jpq;
		quadratureJ(c.x, Jq, Jpq);
		// the quadrature itself reproduces the tabulated integral
		EXPECT_NEAR(Jq, c.J, 6e-6 * c.J) << "x = " << c.x;
		EXPECT_NEAR(Jpq, c.Jprime, 6e-6 * c.Jprime) << "x = " << c.x;
		double J, Jp;
		JAC_LIB::calculateJfuncs(c.x, J, Jp);
		EXPECT_NEAR(J, Jq, 1e-8) << "x = " << c.x;
		EXPECT_NEAR(Jp, Jpq, 1e-7) << "x = " << c.x;
	}
	// further points over the range of Pitzer mixtures, both coefficient sets; the series
	// agree with the integral to a few 1e-10 (J) and 1e-8 (J')
	for (double x : { 0.001, 0.03, 0.3, 0.9, 0.999, 1.001, 4.0, 30.0, 300.0 }) {
		double Jq, Jpq, J, Jp;
		quadratureJ(x, Jq, Jpq);
		JAC_LIB::calculateJfuncs(x, J, Jp);
		EXPECT_NEAR(J, Jq, 1e-9) << "x = " << x;
		EXPECT_NEAR(Jp, Jpq, 5e-8) << "x = " << x;
	}
}


TEST(JacFunctions, JFunctionsAreContinuousWhereTheSeriesChange) {
	double Jbelow, Jpbelow, Jat, Jpat;
	JAC_LIB::calculateJfuncs(std::nextafter(1.0, 0.0), Jbelow, Jpbelow);
	JAC_LIB::calculateJfuncs(1.0, Jat, Jpat);
	EXPECT_NEAR(Jbelow, Jat, 1e-7);
	EXPECT_NEAR(Jpbelow, Jpat, 1e-7);
}


TEST(JacFunctions, DebyeHueckelSlopes) {
	EXPECT_NEAR(JAC_LIB::APhi(298.15), 0.391434, 5e-7);
	// A_L against published 25 °C and 0 °C values (1996 and 1364 J/mol), within 1 %
	EXPECT_NEAR(JAC_LIB::A_L(298.15), 1996, 19.96);
	EXPECT_NEAR(JAC_LIB::A_L(273.15), 1364, 13.64);
	// A_L is 4 R T^2 dAphi/dT over the fitted range (dAphi/dT by central differences)
	for (double T = 253.15; T <= 373.15; T += 10) {
		const double h = 1e-3;
		const double dAphi = (JAC_LIB::APhi(T + h) - JAC_LIB::APhi(T - h)) / (2 * h);
		const double expected = 4 * 8.314472 * T * T * dAphi;
		EXPECT_NEAR(JAC_LIB::A_L(T), expected, 1e-3 * expected) << "T = " << T;
		// A_J is dA_L/dT
		const double dAL = (JAC_LIB::A_L(T + h) - JAC_LIB::A_L(T - h)) / (2 * h);
		EXPECT_NEAR(JAC_LIB::A_J(T), dAL, 1e-5 * std::fabs(dAL)) << "T = " << T;
	}
}


TEST(JacFunctions, ExplodeKeepsEveryPiece) {
	struct Case {
		std::string text, separator;
		std::vector<std::string> pieces;
	};
	const Case cases[] = {
		{ "a;b;c", ";", { "a", "b", "c" } },
		{ ";a;;b;", ";", { "", "a", "", "b", "" } },
		{ "", ";", { "" } },
		{ "no separator", ";", { "no separator" } },
		{ "CApar Na Cl 1CAparCApar K", "CApar", { "", " Na Cl 1", "", " K" } },
		{ "text", "", { "text" } },
	};
	for (const Case & c : cases) {
		std::vector<std::string> pieces = { "old" };
		JAC_LIB::explode(c.text, pieces, c.separator);
		EXPECT_EQ(pieces, c.pieces) << "'" << c.text << "'";
	}
}
