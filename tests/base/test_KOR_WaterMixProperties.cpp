#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <KOR_WaterMixProperties.h>

namespace {

typedef KOR::WaterMixProperties WMP;

const WMP::GlycolKind KINDS[] = { WMP::EthylenGlycol, WMP::PropylenGlycol };

/*! The five properties in one call, for table-driven tests. */
struct Properties {
	double rho, eta, nu, lambda, cp;
};

Properties properties(const WMP & w, double T) {
	return Properties{ w.density(T), w.dynViscosity(T), w.kinViscosity(T), w.lambda(T), w.heatCapacity(T) };
}

void expectProperties(const WMP & w, double T, const Properties & expected, const char * what) {
	const Properties p = properties(w, T);
	EXPECT_NEAR(p.rho, expected.rho, 1e-9) << what << ", T = " << T;
	EXPECT_NEAR(p.eta, expected.eta, 1e-15) << what << ", T = " << T;
	EXPECT_NEAR(p.nu, expected.nu, 1e-18) << what << ", T = " << T;
	EXPECT_NEAR(p.lambda, expected.lambda, 1e-12) << what << ", T = " << T;
	EXPECT_NEAR(p.cp, expected.cp, 1e-9) << what << ", T = " << T;
}

} // namespace


TEST(WaterMixProperties, WaterReferenceValues) {
	struct Case { double T; Properties p; };
	const Case cases[] = {
		{ 0,  { 999.84, 0.0017918,  1.792e-06, 0.55565, 4219 } },
		{ 4,  { 1000,   0.0015673,  1.567e-06, 0.56547, 4207 } },
		{ 10, { 999.7,  0.0013059,  1.306e-06, 0.57878, 4195 } },
		{ 20, { 998.21, 0.0010016,  1.003e-06, 0.59801, 4185 } },
		{ 25, { 997.05, 0.00089002, 8.927e-07, 0.60652, 4182 } },
		{ 50, { 988.05, 0.00054652, 5.531e-07, 0.64064, 4180 } },
		{ 95, { 961.89, 0.00029709, 3.089e-07, 0.67517, 4211 } },
	};
	// water is the same for both glycol kinds; outside 0..95 °C the end values hold
	for (WMP::GlycolKind kind : KINDS) {
		const WMP water(0, kind);
		for (const Case & c : cases)
			expectProperties(water, c.T, c.p, "water");
		expectProperties(water, -5, cases[0].p, "water below 0 °C");
		expectProperties(water, 130, cases[6].p, "water above 95 °C");
	}
}

TEST(WaterMixProperties, WaterCurveShapes) {
	const WMP water(0, WMP::EthylenGlycol);

	// the density has its maximum at 4 °C
	double tMax = 0, rhoMax = 0;
	for (double T = 0; T <= 95; T += 0.25)
		if (water.density(T) > rhoMax) {
			rhoMax = water.density(T);
			tMax = T;
		}
	EXPECT_EQ(tMax, 4);
	EXPECT_EQ(rhoMax, 1000);
	EXPECT_LT(water.density(3), 1000);
	EXPECT_LT(water.density(5), 1000);

	// above 4 °C the density falls, the viscosity falls and the conductivity rises throughout
	for (double T = 4.5; T <= 95; T += 0.5) {
		EXPECT_LT(water.density(T), water.density(T - 0.5)) << "T = " << T;
		EXPECT_LT(water.dynViscosity(T), water.dynViscosity(T - 0.5)) << "T = " << T;
		EXPECT_LT(water.kinViscosity(T), water.kinViscosity(T - 0.5)) << "T = " << T;
		EXPECT_GT(water.lambda(T), water.lambda(T - 0.5)) << "T = " << T;
	}

	// the heat capacity falls to a minimum between 30 and 45 °C, then rises
	double tMin = 0, cpMin = 1e30;
	for (double T = 0; T <= 95; T += 0.5)
		if (water.heatCapacity(T) < cpMin) {
			cpMin = water.heatCapacity(T);
			tMin = T;
		}
	EXPECT_GT(tMin, 30);
	EXPECT_LT(tMin, 45);
	for (double T = 0.5; T <= 95; T += 0.5) {
		if (T <= tMin)
			EXPECT_LE(water.heatCapacity(T), water.heatCapacity(T - 0.5)) << "T = " << T;
		else
			EXPECT_GE(water.heatCapacity(T), water.heatCapacity(T - 0.5)) << "T = " << T;
	}
	EXPECT_LT(cpMin, 4180);
}

TEST(WaterMixProperties, WaterCurvesAreSmooth) {
	// Guards the water table against typing errors: on each evenly spaced stretch of the grid
	// the second difference f(T-h) - 2 f(T) + f(T+h) stays within c*h^2 (c above the largest
	// curvature of the property between 0 and 95 °C) plus twice the last tabulated digit.
	// The density peak at 4 °C is checked on its own above.
	struct Stretch { double from, to, h; };
	const Stretch stretches[] = { { 0, 20, 1 }, { 20, 24, 2 }, { 22, 26, 2 }, { 28, 50, 2 }, { 50, 95, 5 } };
	const WMP water(0, WMP::EthylenGlycol);
	struct Property { double (WMP::*f)(double) const; double c, r; const char * name; };
	const Property props[] = {
		{ &WMP::density, 0.02, 0.02, "density" },
		{ &WMP::dynViscosity, 5e-6, 2e-7, "dynamic viscosity" },
		{ &WMP::kinViscosity, 5e-9, 2e-10, "kinematic viscosity" },
		{ &WMP::lambda, 5e-5, 2e-5, "conductivity" },
		{ &WMP::heatCapacity, 0.5, 2, "heat capacity" },
	};
	for (const Property & p : props)
		for (const Stretch & s : stretches)
			for (double T = s.from + s.h; T < s.to; T += s.h) {
				if (T == 4 && p.f == &WMP::density)
					continue;
				const double d2 = (water.*p.f)(T - s.h) - 2 * (water.*p.f)(T) + (water.*p.f)(T + s.h);
				EXPECT_LE(std::fabs(d2), p.c * s.h * s.h + p.r) << p.name << ", T = " << T;
			}
}

TEST(WaterMixProperties, PiecewiseLinearInTemperature) {
	// the midpoint of a table interval is the mean of its ends: 20/22 and 50/55 °C for water,
	// 0/5 °C for the 0.4 mixtures (ethylene density: (1070 + 1067)/2 = 1068.5)
	const WMP water(0, WMP::EthylenGlycol);
	for (double a : { 20.0, 50.0 }) {
		const double b = (a == 20) ? 22 : 55;
		const Properties pa = properties(water, a), pb = properties(water, b), pm = properties(water, (a + b) / 2);
		EXPECT_NEAR(pm.rho, (pa.rho + pb.rho) / 2, 1e-9);
		EXPECT_NEAR(pm.eta, (pa.eta + pb.eta) / 2, 1e-15);
		EXPECT_NEAR(pm.nu, (pa.nu + pb.nu) / 2, 1e-18);
		EXPECT_NEAR(pm.lambda, (pa.lambda + pb.lambda) / 2, 1e-12);
		EXPECT_NEAR(pm.cp, (pa.cp + pb.cp) / 2, 1e-9);
	}
	const WMP eg40(0.4, WMP::EthylenGlycol);
	EXPECT_NEAR(eg40.density(2.5), 1068.5, 1e-9);
	EXPECT_NEAR(eg40.density(1), 1070 - 3.0 / 5, 1e-9);
}

TEST(WaterMixProperties, MixturesAtFractionFour) {
	const double T[] = { -20, -15, -10, -5, 0, 5, 10, 15, 20 };
	struct Curve { WMP::GlycolKind kind; double rho[9], eta[9], nu[9], lambda[9], cp[9]; };
	const Curve curves[] = {
		{ WMP::EthylenGlycol,
		  { 1079, 1077, 1074, 1072, 1070, 1067, 1065, 1062, 1060 },
		  { 0.01891, 0.01393, 0.01054, 0.00816, 0.00647, 0.00524, 0.00432, 0.00363, 0.0031 },
		  { 1.752e-05, 1.294e-05, 9.81e-06, 7.61e-06, 6.05e-06, 4.91e-06, 4.06e-06, 3.42e-06, 2.93e-06 },
		  { 0.443, 0.443, 0.443, 0.443, 0.443, 0.442, 0.442, 0.442, 0.442 },
		  { 3430, 3440, 3450, 3470, 3480, 3490, 3500, 3520, 3530 } },
		{ WMP::PropylenGlycol,
		  { 1060, 1057, 1054, 1052, 1049, 1046, 1043, 1040, 1038 },
		  { 0.04452, 0.03038, 0.02139, 0.0155, 0.01155, 0.00883, 0.00691, 0.00553, 0.00452 },
		  { 4.202e-05, 2.875e-05, 2.029e-05, 1.474e-05, 1.101e-05, 8.44e-06, 6.63e-06, 5.32e-06, 4.36e-06 },
		  { 0.41, 0.411, 0.412, 0.414, 0.415, 0.416, 0.417, 0.419, 0.42 },
		  { 3640, 3660, 3670, 3690, 3710, 3720, 3740, 3760, 3780 } },
	};
	for (const Curve & c : curves) {
		const WMP w(0.4, c.kind);
		for (unsigned int i = 0; i < 9; ++i)
			expectProperties(w, T[i], Properties{ c.rho[i], c.eta[i], c.nu[i], c.lambda[i], c.cp[i] },
							 c.kind == WMP::EthylenGlycol ? "ethylene 0.4" : "propylene 0.4");
		// constant continuation on both sides of the grid
		expectProperties(w, 30, Properties{ c.rho[8], c.eta[8], c.nu[8], c.lambda[8], c.cp[8] }, "above the grid");
		expectProperties(w, -25, Properties{ c.rho[0], c.eta[0], c.nu[0], c.lambda[0], c.cp[0] }, "below the grid");
	}
}

TEST(WaterMixProperties, InterpolationInTheFraction) {
	struct Case { double fraction; WMP::GlycolKind kind; double T, rho; };
	const Case cases[] = {
		// the 0.3 curve gives 1054 - 3/5 = 1053.4 at 0 °C (between -1 and 4 °C), the 0.4 curve
		// 1070; their mean is 1061.7
		{ 0.35, WMP::EthylenGlycol, 0, 1061.7 },
		{ 0.3, WMP::EthylenGlycol, 0, 1053.4 },
		// water 988.05 and the top value 1011 of the 0.1 curve: (988.05 + 1011)/2 = 999.525
		{ 0.05, WMP::EthylenGlycol, 50, 999.525 },
		// lowest grid temperatures of the 0.1 curves, and their continuation below
		{ 0.1, WMP::EthylenGlycol, -3, 1019 },
		{ 0.1, WMP::EthylenGlycol, -10, 1019 },
		{ 0.1, WMP::EthylenGlycol, 19, 1011 },
		{ 0.1, WMP::PropylenGlycol, -2, 1010 },
		// 0.6 curves at -20 °C; 0.7 uses the 0.6 curve
		{ 0.6, WMP::EthylenGlycol, -20, 1113 },
		{ 0.6, WMP::PropylenGlycol, -20, 1082 },
		{ 0.7, WMP::EthylenGlycol, -20, 1113 },
		{ 0.7, WMP::PropylenGlycol, -20, 1082 },
		// fractions within 1e-10 of 0, or below 0, count as water
		{ 1e-11, WMP::EthylenGlycol, 20, 998.21 },
		{ -0.1, WMP::PropylenGlycol, 20, 998.21 },
		// within 1e-10 of 0.4
		{ 0.4 + 5e-11, WMP::PropylenGlycol, 0, 1049 },
	};
	for (const Case & c : cases)
		EXPECT_NEAR(WMP(c.fraction, c.kind).density(c.T), c.rho, 1e-9)
				<< "fraction " << c.fraction << ", kind " << c.kind << ", T = " << c.T;

	// the largest viscosity of all tables: the 0.6 propylene mixture at -20 °C
	EXPECT_NEAR(WMP(0.6, WMP::PropylenGlycol).dynViscosity(-20), 0.13931, 1e-15);
	for (WMP::GlycolKind kind : KINDS)
		for (double fraction = 0; fraction <= 0.6001; fraction += 0.05) {
			const WMP w(fraction, kind);
			for (double T = -20; T <= 95; T += 1)
				EXPECT_LE(w.dynViscosity(T), 0.13931) << "fraction " << fraction << ", T = " << T;
		}
}

TEST(WaterMixProperties, PrandtlNumber) {
	// water at 20 °C: 0.0010016 * 4185 / 0.59801 = 7.0094079
	EXPECT_NEAR(WMP(0, WMP::PropylenGlycol).prandtl(20), 7.0094079, 1e-6);
	// ethylene 0.4 at 0 °C: 0.00647 * 3480 / 0.443 = 50.825282
	EXPECT_NEAR(WMP(0.4, WMP::EthylenGlycol).prandtl(0), 50.825282, 1e-6);
	// propylene 0.4 at -20 °C: 0.04452 * 3640 / 0.41 = 395.25073
	EXPECT_NEAR(WMP(0.4, WMP::PropylenGlycol).prandtl(-20), 395.25073, 1e-5);
}

TEST(WaterMixProperties, FreezeTemperature) {
	struct Case { double fraction; WMP::GlycolKind kind; double T; };
	const Case cases[] = {
		{ 0.25, WMP::EthylenGlycol, -12 },	// (-8 - 16)/2
		{ 0.25, WMP::PropylenGlycol, -9 },	// (-6 - 12)/2
		{ 0.7, WMP::EthylenGlycol, -53 },
		{ 0.7, WMP::PropylenGlycol, -49 },
		{ 0, WMP::EthylenGlycol, 0 },
		{ 0, WMP::PropylenGlycol, 0 },
		{ -0.2, WMP::EthylenGlycol, 0 },
		{ 0.4, WMP::EthylenGlycol, -26 },
		{ 0.4, WMP::PropylenGlycol, -22 },
		{ 0.55, WMP::EthylenGlycol, -45.5 },	// (-38 - 53)/2
		{ 0.05, WMP::PropylenGlycol, -1 },
	};
	for (const Case & c : cases)
		EXPECT_NEAR(WMP(c.fraction, c.kind).freezeTemperature(), c.T, 1e-9)
				<< "fraction " << c.fraction << ", kind " << c.kind;
}

TEST(WaterMixProperties, TablesAreConsistent) {
	// Guards the built-in tables against typing errors and mixed-up columns: kinematic
	// viscosity is dynamic viscosity / density within the rounding of the tables, and at
	// every temperature more glycol means higher density and viscosity and lower conductivity
	// and heat capacity, while a warmer fluid is less viscous.
	for (WMP::GlycolKind kind : KINDS) {
		for (double fraction : { 0.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6 }) {
			const WMP w(fraction, kind);
			for (double T = -20; T <= 95; T += 1) {
				const Properties p = properties(w, T);
				EXPECT_NEAR(p.nu, p.eta / p.rho, 1e-8 + 1e-3 * p.nu)
						<< "kind " << kind << ", fraction " << fraction << ", T = " << T;
			}
		}
		// fractions 0, 0.05, ..., 0.6
		std::vector<WMP> mixes;
		for (unsigned int i = 0; i <= 12; ++i)
			mixes.push_back(WMP(0.05 * i, kind));
		for (double T = -20; T <= 40; T += 1) {
			for (unsigned int i = 1; i < mixes.size(); ++i) {
				const Properties lower = properties(mixes[i - 1], T);
				const Properties p = properties(mixes[i], T);
				const double fraction = 0.05 * i;
				EXPECT_GT(p.rho, lower.rho) << "kind " << kind << ", fraction " << fraction << ", T = " << T;
				EXPECT_GT(p.eta, lower.eta) << "kind " << kind << ", fraction " << fraction << ", T = " << T;
				EXPECT_LT(p.lambda, lower.lambda) << "kind " << kind << ", fraction " << fraction << ", T = " << T;
				EXPECT_LT(p.cp, lower.cp) << "kind " << kind << ", fraction " << fraction << ", T = " << T;
			}
			for (unsigned int i = 0; i < mixes.size(); ++i)
				EXPECT_LE(mixes[i].dynViscosity(T + 1), mixes[i].dynViscosity(T))
						<< "kind " << kind << ", fraction " << 0.05 * i << ", T = " << T;
		}
	}
}

TEST(WaterMixProperties, CopiesEvaluateAlike) {
	const WMP original(0.35, WMP::PropylenGlycol);
	WMP copy(0, WMP::EthylenGlycol);
	copy = original;
	for (double T : { -15.0, 0.0, 7.5, 30.0 }) {
		EXPECT_EQ(copy.density(T), original.density(T));
		EXPECT_EQ(copy.prandtl(T), original.prandtl(T));
	}
	EXPECT_EQ(copy.freezeTemperature(), original.freezeTemperature());
}
