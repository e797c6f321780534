#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <KOR_FluidPhysics.h>

TEST(FluidPhysics, ReynoldsAndPrandtlNumbers) {
	// Re = v*d/nu = 1 * 0.02 / 1e-6 = 20000
	EXPECT_NEAR(KOR::ReynoldsNumber(1, 1e-6, 0.02), 20000, 1e-9);
	// Re = 0.5 * 0.016 / 1.3e-6 = 6153.846153...
	EXPECT_NEAR(KOR::ReynoldsNumber(0.5, 1.3e-6, 0.016), 6153.846153846, 1e-6);

	// water at 20 °C: Pr = nu*rho*c/lambda = 1.003e-6 * 998.21 * 4185 / 0.59801 = 7.0066410
	EXPECT_NEAR(KOR::PrandtlNumber(1.003e-6, 998.21, 0.59801, 4185), 7.0066410, 1e-6);
}

TEST(FluidPhysics, NusseltNumberLaminar) {
	// no flow and backward flow: fully developed value
	EXPECT_EQ(KOR::NusseltNumberLaminar(0, 7, 10, 0.02), 3.66);
	EXPECT_EQ(KOR::NusseltNumberLaminar(-5, 7, 10, 0.02), 3.66);

	// Re = 1000, Pr = 7, L = 1 m, d = 0.02 m: X = Re*Pr*d/L = 140, X^(1/3) = 5.1924941,
	// 1.615*5.1924941 - 0.7 = 7.6858780, cubed 454.02572, (49.37 + 454.02572)^(1/3) = 7.9549326
	EXPECT_NEAR(KOR::NusseltNumberLaminar(1000, 7, 1, 0.02), 7.9549326, 1e-6);

	// very long pipe: X -> 0 gives (49.37 - 0.7^3)^(1/3) = 3.66^(1/3*3) = 3.66
	EXPECT_NEAR(KOR::NusseltNumberLaminar(1e-3, 1, 1e6, 0.01), 3.66, 1e-3);
}

TEST(FluidPhysics, NusseltNumberTurbulent) {
	// Re = 1e5, Pr = 7, L = 10 m, d = 0.02 m:
	// xi/8 = 0.125/(1.8*5 - 1.5)^2 = 0.125/56.25 = 0.00222222, sqrt = 0.04714045
	// Pr^(2/3) = 3.6593057; Nu_inf = 0.00222222*1e5*7 / (1 + 12.7*0.04714045*2.6593057)
	//        = 1555.5556 / 2.5920831 = 600.11794
	// (d/L)^(2/3) = 0.002^(2/3) = 0.01587401; Nu = 1.01587401 * 600.11794 = 609.6442
	EXPECT_NEAR(KOR::NusseltNumberTurbulent(1e5, 7, 10, 0.02), 609.6442, 1e-4);
}

TEST(FluidPhysics, NusseltNumberOverAllRegimes) {
	// Pr = 7, L = 10 m, d = 0.02 m
	// Re = 2300: laminar X = 2300*7*0.002 = 32.2, X^(1/3) = 3.1814025, 1.615*3.1814025 - 0.7
	//   = 4.4379651, cubed 87.408094, (49.37 + 87.408094)^(1/3) = 5.1523519
	// Re = 5000: gamma = 2700/7700 = 0.3506494; (1 - gamma)*5.1523519 + gamma*88.401396 = 34.343575
	// Re = 10000: xi/8 = 0.125/(1.8*4 - 1.5)^2 = 0.00384734, sqrt 0.0620269,
	//   Nu_inf = 0.00384734*7e4 / (1 + 12.7*0.0620269*2.6593057) = 269.31363/3.0948462
	//   = 87.020039, times 1.01587401 gives 88.401396
	struct Case { double Re, Nu, tol; };
	const Case cases[] = {
		{ 1000, KOR::NusseltNumberLaminar(1000, 7, 10, 0.02), 0 },
		{ 2300, 5.1523519, 1e-6 },
		{ 5000, 34.343575, 1e-5 },
		{ 9999.999999, 88.401396, 1e-5 },
		{ 10000, 88.401396, 1e-5 },
		{ 100000, 609.6442, 1e-4 },
	};
	for (const Case & c : cases)
		EXPECT_NEAR(KOR::NusseltNumber(c.Re, 7, 10, 0.02), c.Nu, c.tol) << "Re = " << c.Re;

	// continuous at both ends of the transition
	EXPECT_NEAR(KOR::NusseltNumber(2300 - 1e-9, 7, 10, 0.02), KOR::NusseltNumber(2300, 7, 10, 0.02), 1e-9);
	EXPECT_NEAR(KOR::NusseltNumber(10000 - 1e-9, 7, 10, 0.02), KOR::NusseltNumber(10000, 7, 10, 0.02), 1e-9);

	// length and diameter keep their meaning in every regime: a shorter pipe transfers more
	for (double Re : { 1000.0, 5000.0, 50000.0 })
		EXPECT_GT(KOR::NusseltNumber(Re, 7, 1, 0.02), KOR::NusseltNumber(Re, 7, 10, 0.02)) << "Re = " << Re;
}

TEST(FluidPhysics, SurfaceTransmission) {
	// alpha = Nu*lambda/d = 100*0.6/0.02 = 3000
	EXPECT_NEAR(KOR::SurfaceTransmission(100, 0.6, 0.02), 3000, 1e-9);
	// 100*0.6/0.001 = 60000 is limited to 10000
	EXPECT_EQ(KOR::SurfaceTransmission(100, 0.6, 0.001), 10000);
	// 100*0.25/0.0025 = 10000 exactly stays 10000
	EXPECT_NEAR(KOR::SurfaceTransmission(100, 0.25, 0.0025), 10000, 1e-9);
	// 0*0.6/0 is NaN and stays NaN
	EXPECT_TRUE(std::isnan(KOR::SurfaceTransmission(0, 0.6, 0)));
}

TEST(FluidPhysics, FastLog10) {
	for (double x : { 1e-12, 0.00031665, 0.5, 1.0, 2.0, 1000.0, 12345.678, 1e300 })
		EXPECT_NEAR(KOR::fast_log10(x), std::log10(x), 1e-14 * (1 + std::fabs(std::log10(x)))) << "x = " << x;
	EXPECT_TRUE(std::isnan(KOR::fast_log10(-1)));
	EXPECT_EQ(KOR::fast_log10(0), -std::numeric_limits<double>::infinity());
}

TEST(FluidPhysics, FrictionFactorsByRegime) {
	// d = 0.02 m, k = 1e-5 m, k/d = 5e-4
	// laminar: 64/1000 = 0.064; start of the transition: 64/2300 = 0.02782608695652174
	// Swamee-Jain at Re = 1e5: r = 5e-4/3.7 = 1.351351e-4, 5.74/1e5^0.9 = 1.815147e-4,
	//   log10(3.166499e-4) = -3.4994207, 0.25/12.245945 = 0.0204149
	// Swamee-Jain at Re = 1e4: 5.74/1e4^0.9 = 1.441823e-3, log10(1.577158e-3) = -2.8021799,
	//   0.25/7.8522121 = 0.0318382
	// Re = 5000: 0.02782609 + (0.0318382 - 0.02782609)*2700/7700 = 0.0292329
	// The Colebrook-White values (0.02916, 0.03164, 0.020327) solve the equation checked in
	// the test below.
	struct Case { double Re, swamee, pipe, tol; };
	const Case cases[] = {
		{ 1000,   0.064,               0.064,               1e-15 },
		{ 2299,   64.0/2299,           64.0/2299,           1e-15 },
		{ 2300,   0.02782608695652174, 0.02782608695652174, 0 },
		{ 5000,   0.0292329,           0.02916,             1e-5 },
		{ 10000,  0.0318382,           0.03164,             1e-5 },
		{ 100000, 0.0204149,           0.020327,            1e-6 },
	};
	const double d = 0.02, k = 1e-5;
	for (const Case & c : cases) {
		EXPECT_NEAR(KOR::FrictionFactorSwamee(c.Re, d, k), c.swamee, c.tol) << "Re = " << c.Re;
		EXPECT_NEAR(KOR::PipeFrictionFactor(c.Re, d, k), c.pipe, c.tol) << "Re = " << c.Re;
	}

	// continuous at the upper end of the transition
	EXPECT_NEAR(KOR::FrictionFactorSwamee(10000 - 1e-9, d, k), KOR::FrictionFactorSwamee(10000, d, k), 1e-12);
	EXPECT_NEAR(KOR::PipeFrictionFactor(10000 - 1e-9, d, k), KOR::PipeFrictionFactor(10000, d, k), 1e-12);

	// Re = 0 gives an infinite laminar factor, without exception
	EXPECT_TRUE(std::isinf(KOR::PipeFrictionFactor(0, d, k)));
	EXPECT_TRUE(std::isinf(KOR::FrictionFactorSwamee(0, d, k)));
}

TEST(FluidPhysics, FrictionFactorColebrook) {
	// The converged factor satisfies the Colebrook-White equation
	// 1/sqrt(f) = -2*log10(eps/3.7 + 2.51/(Re*sqrt(f))).
	struct Case { double Re, eps; };
	const Case cases[] = { { 4000, 0 }, { 1e5, 5e-4 }, { 1e6, 1e-3 }, { 3e7, 0.05 } };
	for (const Case & c : cases) {
		const double f = KOR::FrictionFactorColebrook(c.Re, c.eps, 10, 1e-12);
		const double rhs = -2 * std::log10(c.eps / 3.7 + 2.51 / (c.Re * std::sqrt(f)));
		EXPECT_NEAR(1 / std::sqrt(f), rhs, 1e-8) << "Re = " << c.Re << ", eps = " << c.eps;
	}
	// smooth pipe at Re = 1e5: f = 0.0179898 (fixed-point iteration of the equation above)
	EXPECT_NEAR(KOR::FrictionFactorColebrook(1e5, 0, 10, 1e-10), 0.0179898, 1e-7);

	// no iteration: the Serghides start value, already within about 3e-8 of the converged one
	const double start = KOR::FrictionFactorColebrook(1e5, 5e-4, 0, 1e-6);
	const double start2 = KOR::FrictionFactorColebrook(1e5, 5e-4, -3, 1e-6);
	const double converged = KOR::FrictionFactorColebrook(1e5, 5e-4, 50, 1e-15);
	EXPECT_EQ(start, start2);
	EXPECT_NE(start, converged);
	EXPECT_NEAR(start, converged, 5e-8);
	EXPECT_GT(std::fabs(start - converged), 1e-8);

	// a tolerance that is never met stops after the given number of rounds with the last value
	EXPECT_NEAR(KOR::FrictionFactorColebrook(1e5, 5e-4, 20, 0), converged, 1e-15);
}
