// The saturation line's evaluations, by hand: a line from -800 Pa (potential 2e-6, conductivity
// 1e-9 s) to saturation.

#include <gtest/gtest.h>

#include <HM_SaturationLine.h>

using HYGRION_MODEL::SaturationLine;

namespace {

SaturationLine line() {
	SaturationLine l;
	l.m_thetaEff = 0.3;
	l.m_pl = -800;
	l.m_psi = 2e-6;
	l.m_kl = 1e-9;
	return l;
}

} // namespace


TEST(SaturationLine, LiquidPressureFallsLinearlyToTheLinesEnd) {
	const SaturationLine l = line();
	const double w = SaturationLine::WIDTH;
	EXPECT_NEAR(l.liquidPressure(0.3 - w / 4, -5e4), -200, 1e-6);		// a quarter along: a quarter of -800
	EXPECT_NEAR(l.liquidPressure(0.3 + w / 2, -5e4), 400, 1e-6);		// above saturation on with its slope
	EXPECT_EQ(l.liquidPressure(0.3 - 2 * w, -5e4), -5e4);				// below the line: the storage function's
	EXPECT_EQ(SaturationLine().liquidPressure(0.99, -5e4), -5e4);		// no line
}


// Without buoyancy the element's pressure decides both; with buoyancy the potential is that of
// the total pressure (as the storage functions' is), while the conductivity follows the
// element's own state: an element high in a wall whose total pressure lies on the line but whose
// own pressure is far below it keeps its own conductivity.
TEST(SaturationLine, PotentialOfThePressureConductivityOfTheElementsOwnState) {
	const SaturationLine l = line();
	const double w = SaturationLine::WIDTH;
	const struct {
		double	thetaL, pl, pTotal;
		bool	buoyancy;
		double	psi, kl;		// expected (own: 5e-6 and 7e-10)
	} cases[] = {
		{ 0.3 - w / 2, -400, -400, false, 2e-6 + 1e-9 * 400, 1e-9 },
		{ 0.3 + w, 800, 800, false, 2e-6 + 1e-9 * 1600, 1e-9 },
		{ 0.3 - 3 * w, -2000, -2000, false, 5e-6, 7e-10 },				// below: as it was
		{ 0.3 - w / 2, -400, 4505, true, 2e-6 + 1e-9 * 5305, 1e-9 },	// both on the line
		{ 0.2, -2e4, -100, true, 2e-6 + 1e-9 * 700, 7e-10 },			// only the total pressure on it
		{ 0.2, -2e4, -1.5e4, true, 5e-6, 7e-10 },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.pTotal);
		double psi = 5e-6, kl = 7e-10;
		l.potential(c.thetaL, c.pl, c.pTotal, c.buoyancy, psi, kl);
		EXPECT_NEAR(psi, c.psi, 1e-15);
		EXPECT_EQ(kl, c.kl);
	}
}
