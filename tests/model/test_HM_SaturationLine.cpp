// The saturation line's evaluations, by hand: a line from -800 Pa (potential 2e-6, conductivity
// 1e-9 s) to saturation.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <KOR_Constants.h>
#include <KOR_Path.h>

#include <MM_Material.h>

#include <HM_SaturationLine.h>

#include "HygrothermalWallProject.h"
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

/*! Water content (m3/m3) and pC points of a retention table, from the dry end to saturation. */
typedef std::vector<std::pair<double, double>> Table;

std::string numbers(const Table & table, bool contents, bool reversed) {
	std::string text;
	for (std::size_t i = 0; i < table.size(); ++i) {
		const std::pair<double, double> & p = table[reversed ? table.size() - 1 - i : i];
		text += KOR::FormatString("%1 ").arg(contents ? p.first : p.second, 'g', 15).str();
	}
	return text;
}

/*! A material with the retention table (both directions, so that the pressure at a content
	is -10^pC interpolated linearly in the content) saturated at the table's last content,
	read and prepared.
*/
MM::Material tableMaterial(const test::TempDir & dir, const Table & table) {
	test::HygroMaterial m;
	const double thetaEff = table.back().first;
	m.thetaEff = thetaEff;
	m.thetaPor = thetaEff;
	m.storage = test::materialFunction("Theta_l(pC)_de", numbers(table, false, true), numbers(table, true, true))
				+ test::materialFunction("pC(Theta_l)_de", numbers(table, true, false), numbers(table, false, false));
	m.transport = test::materialFunction("lgKl(Theta_l)", KOR::FormatString("0 %1 %2").arg(thetaEff / 2, 'g', 15)
										 .arg(thetaEff, 'g', 15).str(), "-20 -12 -8");
	std::string text = test::hygroMaterialText(m);
	// the base parameters in full precision (the text helper writes six decimals)
	const std::string eff = KOR::FormatString("%1 m3/m3").arg(thetaEff, 'g', 15).str();
	for (const char * key : { "THETA_POR                = ", "THETA_EFF                = " }) {
		const std::size_t at = text.find(key) + std::string(key).size();
		text.replace(at, text.find('\n', at) - at, eff);
	}
	MM::Material material;
	material.read(KOR::Path(dir.writeFile("Table_1.m6", text)));
	material.prepareCalculation(true);
	return material;
}

/*! The test brick's retention table scaled to THETA_EFF thetaEff. */
Table scaledBrick(double thetaEff) {
	const double s = thetaEff / 0.28;
	return { {0, 12}, {0.001 * s, 10}, {0.005 * s, 8}, {0.03 * s, 6}, {0.15 * s, 4}, {0.25 * s, 2}, {thetaEff, 0} };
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


// However small THETA_EFF, the states below saturation are the storage function's: the line
// starts above 0, in the wetter half of the contents, and within half the limit's ramp, which
// below THETA_EFF 0.01 is 1 % of THETA_EFF wide: the line's widths are multiples of WIDTH
// narrowed in proportion (at 4e-5 of 4e-8, at 0.3 WIDTH itself). The oracle: the pressure a
// content was taken at.
TEST(SaturationLine, StatesBelowSaturationAreTheStorageFunctions) {
	const double w = SaturationLine::WIDTH;
	const struct {
		double	thetaEff;
		double	base;		// the narrowest width of the line
	} cases[] = {
		{ 1e-6, 1e-9 }, { 1e-5, 1e-8 }, { 1.99e-5, 1.99e-8 }, { 4e-5, 4e-8 }, { 5e-5, 5e-8 }, { 6e-5, 6e-8 },
		{ 0.3, w },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.thetaEff);
		test::TempDir dir;
		const MM::Material material = tableMaterial(dir, scaledBrick(c.thetaEff));
		const MM::MoistureStorage & storage = material.m_moistureStorage;
		ASSERT_EQ(storage.m_thetaEff, c.thetaEff);
		const SaturationLine l(material);
		EXPECT_DOUBLE_EQ(SaturationLine::baseWidth(c.thetaEff), c.base);
		EXPECT_EQ(l.m_thetaEff, c.thetaEff);
		// a multiple of the narrowest width, at most MAX_WIDTHS of it and half the ramp
		const double k = l.m_width / c.base;
		EXPECT_NEAR(k, std::round(k), 1e-9 * k);
		EXPECT_GE(std::round(k), 1);
		EXPECT_LE(std::round(k), SaturationLine::MAX_WIDTHS);
		EXPECT_LE(l.m_width, 0.5 * HYGRION_MODEL::fluxLimiterWidth(c.thetaEff) * (1 + 1e-12));
		EXPECT_GE(l.m_thetaEff - l.m_width, c.thetaEff / 2);
		EXPECT_LT(l.m_pl, 0);
		// the hygroscopic and capillary range up to -1 kPa (pC 3, 0.71 of THETA_EFF)
		for (double pl : { -1e8, -1e7, -1e6, -1e5, -1e4, -3e3, -1e3 }) {
			SCOPED_TRACE(pl);
			const double theta = storage.Thetal_pl(pl, KOR::T_DEFAULT);
			ASSERT_GT(theta, 0);
			ASSERT_LT(theta, c.thetaEff);
			EXPECT_NEAR(l.liquidPressure(theta, storage.pl_Thetal(theta, KOR::T_DEFAULT, -1)), pl, 1e-6 * -pl);
			double psi = 5e-6, kl = 7e-10;
			l.potential(theta, pl, pl, false, psi, kl);
			l.potential(theta, pl, pl, true, psi, kl);
			EXPECT_EQ(psi, 5e-6);
			EXPECT_EQ(kl, 7e-10);
		}
	}
}


// The width search on tables whose pC falls linearly with the content in each interval: there
// the pressure -10^pC rises ln(10) |dpC/dtheta| |pl| per m3/m3, and a line of width w from it
// |pl| / w, so the ratio of the two slopes is ln(10) |dpC/dtheta| w, known in closed form.
TEST(SaturationLine, WidthFromTheSlopesOfTheTable) {
	const double w = SaturationLine::WIDTH;
	const double e = 0.3;
	const struct {
		const char *	name;
		Table			table;
		double			width;
	} cases[] = {
		// the knee 1.5e-5 below saturation (pC 3 to 0: ratio 4.6 at 1e-5), flat below it (pC 5
		// to 3 over 9.85e-4: ratio 0.094 at 2e-5)
		{ "knee", { {0, 12}, {0.1, 7}, {e - 1e-3, 5}, {e - 1.5e-5, 3}, {e, 0} }, 2 * w },
		// the same knee on a steep interval (pC 6 to 3 over 4.5e-5: ratios 3.1, 4.6, 6.1 from
		// 2e-5 on): no width qualifies, the least steep is 2e-5
		{ "steep", { {0, 12}, {0.1, 7}, {e - 6e-5, 6}, {e - 1.5e-5, 3}, {e, 0} }, 2 * w },
		// smooth (pC 2 to 0 over 0.05: ratio 0.0009)
		{ "smooth", { {0, 12}, {0.1, 7}, {0.25, 2}, {e, 0} }, w },
		// a knee 4.5e-5 below saturation under a steep last interval (ratio 2.05 at 1e-5, 4.1 at
		// 2e-5...), flat below (ratio 0.012 at 5e-5)
		{ "deep knee", { {0, 12}, {0.1, 7}, {e - 1e-2, 5}, {e - 4.5e-5, 4}, {e, 0} }, 5 * w },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.name);
		// the search in closed form: the narrowest width whose ratio is at most 2, else the least
		const Table & t = c.table;
		auto ratio = [&](double width) {
			const double start = e - width;
			std::size_t i = 1;
			while (t[i].first < start)
				++i;
			// the interval below the start (its slope is taken by a backward difference)
			const double dpC = (t[i - 1].second - t[i].second) / (t[i].first - t[i - 1].first);
			return std::log(10.0) * dpC * width;
		};
		double expected = 0, least = 1e300;
		for (unsigned int k = 1; k <= SaturationLine::MAX_WIDTHS; ++k) {
			const double r = ratio(k * w);
			if (r < least) {
				least = r;
				expected = k * w;
			}
			if (r <= 2)
				break;
		}
		EXPECT_DOUBLE_EQ(expected, c.width);
		test::TempDir dir;
		const MM::Material material = tableMaterial(dir, t);
		const SaturationLine l(material);
		EXPECT_DOUBLE_EQ(l.m_width, c.width);
		// the line from the table's pressure at its start
		const double start = e - l.m_width;
		std::size_t i = 1;
		while (t[i].first < start)
			++i;
		const double pC = t[i - 1].second + (t[i].second - t[i - 1].second) * (start - t[i - 1].first)
											/ (t[i].first - t[i - 1].first);
		EXPECT_NEAR(l.m_pl, -std::pow(10.0, pC), 1e-9 * std::pow(10.0, pC));
	}
}
