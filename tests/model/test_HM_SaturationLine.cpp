// The saturation line's evaluations, by hand: a line from -800 Pa (potential 2e-6, conductivity
// 1e-9 s) to saturation.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <KOR_Constants.h>
#include <KOR_Path.h>

#include <MM_Material.h>

#include <HM_SaturationLine.h>

#include "TestHelpers.h"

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



// The line's width by the storage function where it would start. The benchmark masonry and
// finishing of the test data have their tables' knee at 1 kPa within 1.3e-5 of saturation: 1e-5
// below saturation their storage functions rise five times as steeply as a line from there, so
// their lines start 2e-5 below, where the functions are flatter than the line. The database's
// masonry is smooth to the last pascal: its line keeps the narrowest width.
TEST(SaturationLine, StartsWhereTheStorageFunctionIsAtMostTwiceAsSteep) {
	const double w = SaturationLine::WIDTH;
	const struct {
		const char *	file;
		double			thetaEff, width;
	} cases[] = {
		{ "tests/data/model/HAMSTAD_BM4_LOAD.m6", 0.157, 2 * w },
		{ "tests/data/model/HAMSTAD_BM4_FINISHING.m6", 0.209, 2 * w },
		{ "resources/DB_materials/HAMSTAD_BM4_LoadBearingMasonry_1004.m6", 0.157, w },
	};
	// the test data's conductivity table falls in its first interval: read as the benchmark's
	// project reads it, without strict checks
	const bool strict = MM::Material::m_useStrictConsistencyChecking;
	MM::Material::m_useStrictConsistencyChecking = false;
	for (const auto & c : cases) {
		SCOPED_TRACE(c.file);
		test::TempDir dir;
		const std::string file = dir.writeFile("Wall_1.m6", test::readFile(std::string(HYGRION_TEST_DATA_DIR)
																		   + "/../../" + c.file));
		MM::Material material;
		material.read(KOR::Path(file));
		material.prepareCalculation(true);
		const SaturationLine l(material);
		const MM::MoistureStorage & storage = material.m_moistureStorage;
		auto own = [&](double theta) { return storage.pl_Thetal(theta, KOR::T_DEFAULT, -1); };
		ASSERT_EQ(l.m_thetaEff, c.thetaEff);
		EXPECT_DOUBLE_EQ(l.m_width, c.width);
		// where the line starts the storage function is at most twice as steep as the line; 1e-5
		// below saturation it is more than that where the line starts lower
		const double h = 1e-9;
		const double start = c.thetaEff - l.m_width;
		EXPECT_EQ(l.m_pl, own(start));
		EXPECT_LE((own(start) - own(start - h)) / h, 2 * -l.m_pl / l.m_width);
		if (l.m_width > w) {
			EXPECT_GT((own(c.thetaEff - w) - own(c.thetaEff - w - h)) / h, 2 * -own(c.thetaEff - w) / w);
		}
		// linear from there to 0 at saturation, the same slope above it
		EXPECT_NEAR(l.liquidPressure(c.thetaEff - l.m_width / 4, -5e4), l.m_pl / 4, 1e-9 * -l.m_pl);
		EXPECT_EQ(l.liquidPressure(c.thetaEff, -5e4), 0);
		EXPECT_NEAR(l.liquidPressure(c.thetaEff + l.m_width, -5e4), -l.m_pl, 1e-9 * -l.m_pl);
		EXPECT_EQ(l.liquidPressure(start - h, -5e4), -5e4);
		// the potential meets the material's own at both ends
		const MM::MoistureTransport & transport = material.m_moistureTransport[MM::MD_U];
		EXPECT_NEAR(l.psi(l.m_pl), transport.Psi_Thetal(start), 1e-12 * std::fabs(l.m_psi));
		EXPECT_NEAR(l.psi(0), transport.Psi_Thetal(c.thetaEff), 1e-9 * std::fabs(l.m_psi));
	}
	MM::Material::m_useStrictConsistencyChecking = strict;
}
