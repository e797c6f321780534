#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_Path.h>

#include <MM_Functions.h>
#include <MM_Material.h>

#include "MaterialTestHelpers.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

using MM::Material;

namespace {

typedef std::vector<double> Values;

/*! RHO_W * R_VAPOR * 293.15 K (J/m3): pl = ln(RH) * RRT. */
const double RRT = 1000 * 461.89 * 293.15;

/*! DV_AIR / (R_VAPOR * T_REF_23): the vapour conductivity of still air (s). */
const double KV_AIR = 2.662e-5 / (461.89 * 296.15);

using test::brick;

/*! Function object tests; messages are captured. */
class MaterialFunctions : public ::testing::Test {
protected:
	test::MessageCapture	m_messages;
};

/*! Conversion tests; messages are captured. */
class ConvertDlToKl : public ::testing::Test {
protected:
	test::MessageCapture	m_messages;
};

} // namespace


TEST_F(MaterialFunctions, AirMaterial) {
	Material air;
	air.m_identification.m_flags = MM::MaterialIdentification::AIR;
	// p_sat(293.15 K) / (293.15 K * 1000 * 461.89): Lowe's polynomial over water at 20 C, 2337.0 Pa
	const double thetaMax = MM::thetaMax(&air);
	EXPECT_NEAR(thetaMax, 1.72604e-5, 5e-11);

	const MM::RHFromThetal rh(&air);
	const MM::ThetalFromRH theta(&air);
	EXPECT_EQ(rh.m_thetaMax, thetaMax);
	EXPECT_DOUBLE_EQ(rh(thetaMax / 2), 0.5);
	EXPECT_EQ(rh(2 * thetaMax), 1);
	EXPECT_DOUBLE_EQ(theta(0.5), thetaMax / 2);
	EXPECT_EQ(theta(1), thetaMax);
	EXPECT_EQ(theta.xRange(), std::make_pair(0.0, 1.0));
	EXPECT_EQ(rh.xRange(), std::make_pair(0.0, thetaMax));

	// capillary pressure of RH 0.5 by Kelvin, both signs; pC of it, and back to the water content
	const double pc = std::log(0.5) * RRT;
	EXPECT_DOUBLE_EQ(MM::pcFromThetal(&air, false)(thetaMax / 2), pc);
	EXPECT_DOUBLE_EQ(MM::pcFromThetal(&air, true)(thetaMax / 2), -pc);
	EXPECT_DOUBLE_EQ(MM::pCFromThetal(&air)(thetaMax / 2), std::log10(-pc));
	EXPECT_EQ(MM::pCFromThetal(&air)(thetaMax), 0) << "-1 Pa at saturation";
	EXPECT_DOUBLE_EQ(MM::ThetalFrompC(&air)(std::log10(-pc)), thetaMax / 2);
	// air: the grid of k/100 over the clamped Kelvin pressure
	const MM::DpcFromDThetal dpc(&air);
	EXPECT_EQ(dpc.m_spline.size(), 100u);
	EXPECT_EQ(dpc(0.5), 0) << "saturated over the whole grid: -1 Pa";
}

TEST_F(MaterialFunctions, MoistureFreeMaterialGivesZero) {
	Material m = brick(true);
	m.m_identification.m_flags = MM::MaterialIdentification::VAPOR_TIGHT | MM::MaterialIdentification::WATER_TIGHT;
	const MM::RHFromThetal rh(&m);
	const MM::ThetalFromRH theta(&m);
	const MM::ThetalFrompC thetaPC(&m);
	const MM::pcFromThetal pc(&m, true);
	const MM::pCFromThetal pC(&m);
	const MM::DpcFromDThetal dpc(&m);
	const MM::KvFromThetal kv(&m);
	const MM::KlFromThetal kl(&m);
	for (double x : { 0.0, 0.05, 0.15, 0.28, 1.0 }) {
		EXPECT_EQ(rh(x), 0);
		EXPECT_EQ(theta(x), 0);
		EXPECT_EQ(thetaPC(x * 10), 0);
		EXPECT_EQ(pc(x), 0);
		EXPECT_EQ(pC(x), 0);
		EXPECT_EQ(dpc(x), 0);
		EXPECT_EQ(kv(x), 0);
		EXPECT_EQ(kl(x), 0);
	}
}

TEST_F(MaterialFunctions, BrickStorageAndTransport) {
	const Material m = brick(true);
	EXPECT_TRUE(MM::RHFromThetal(&m).valid());
	EXPECT_FALSE(MM::RHFromThetal(nullptr).valid());

	// at 80 % RH the THETA_80 of the preparation; back to 80 % exactly (the tables are inverse)
	const MM::ThetalFromRH theta(&m);
	const double theta80 = theta(0.8);
	EXPECT_NEAR(theta80, 0.01149734, 1e-8);
	EXPECT_NEAR(MM::RHFromThetal(&m)(theta80), 0.8, 1e-12);
	EXPECT_EQ(theta(1), 0.28);
	// below MIN_RH: MIN_PC_T * 293.15 = -3.11777e9 Pa, pC 9.4938441; 0.005 - 0.7469221 * 0.004
	EXPECT_NEAR(theta(1e-11), 0.00201231, 1e-8);

	// pC 4 <-> 0.15 m3/m3; lgKl(0.15) = -12
	EXPECT_DOUBLE_EQ(MM::ThetalFrompC(&m)(4), 0.15);
	EXPECT_DOUBLE_EQ(MM::pcFromThetal(&m, false)(0.15), -1e4);
	EXPECT_DOUBLE_EQ(MM::pcFromThetal(&m, true)(0.15), 1e4);
	EXPECT_DOUBLE_EQ(MM::pCFromThetal(&m)(0.15), 4);
	EXPECT_NEAR(MM::KlFrompC(&m)(4), 1e-12, 1e-24);
	EXPECT_NEAR(MM::KlFromThetal(&m)(0.15), 1e-12, 1e-24);

	// pl over Theta_l between (0.03, -1e6 Pa) and (0.15, -1e4 Pa): slope 9.9e5 / 0.12 = 8.25e6 Pa;
	// Dl = Kl / RHO_W * slope, Kl(0.1) = 1e-14 s
	EXPECT_NEAR(MM::DpcFromDThetal(&m)(0.1), 8.25e6, 1e-3);
	const MM::DlFromThetal dl(&m);
	EXPECT_FALSE(dl.m_liquidFromDl);
	EXPECT_NEAR(dl(0.1), 8.25e-11, 1e-20);
	EXPECT_EQ(dl.xRange(), std::make_pair(0.0, 0.28));

	// vapour: KV_AIR / MEW * (THETA_POR - Theta_l) / THETA_POR
	EXPECT_NEAR(MM::KvFromThetal(&m)(0.15), KV_AIR / 20, 1e-25);
	EXPECT_NEAR(MM::DvFromThetal(&m)(0.15), KV_AIR / 20 * 461.89 * 293.15, 1e-18);
	// mew at 80 % RH: 10 * 296.15 / 293.15 * 0.3 / (0.3 - THETA_80)
	EXPECT_NEAR(MM::MewFromRH(&m)(0.8), 10.5049326, 1e-6);
	EXPECT_EQ(MM::KvFromThetal(&m).xRange(), std::make_pair(0.0, 0.28));

	// air: 1e-12 * (0.3 - 0.15) / 0.3
	EXPECT_NEAR(MM::KgFromThetal(&m)(0.15), 5e-13, 1e-27);
	Material tight = m;
	tight.m_identification.m_flags = MM::MaterialIdentification::AIR_TIGHT;
	EXPECT_EQ(MM::KgFromThetal(&tight)(0.15), 0);

	// conductivity: model 3, 0.6 + 0.56 Theta_l
	EXPECT_EQ(MM::LamdaFromT(&m)(20), MM::LamdaFromThetal(&m)(0));
	EXPECT_DOUBLE_EQ(MM::LamdaFromThetal(&m)(0.1), 0.656);
	EXPECT_EQ(MM::LamdaFromT(&m).xRange(), std::make_pair(-40.0, 100.0));
}

namespace {

/*! The brick with its liquid transport given as lgDl(Theta_l) through (0, -10), (0.1, -9),
	(0.2, -8), (0.28, -7), prepared: the conductivity comes from the Kirchhoff potential.
*/
Material brickWithDiffusivity() {
	Material m = brick(false);
	m.m_moistureTransport[MM::MD_U] = MM::MoistureTransport();
	m.m_moistureTransport[MM::MD_U].read(test::function("lgDl(Theta_l)", "0 0.1 0.2 0.28", "-10 -9 -8 -7"));
	m.prepareCalculation(true);
	return m;
}

} // namespace

TEST_F(MaterialFunctions, LiquidConductivityFromThetal) {
	// AIR and WATER_TIGHT give 0 whatever the transport functions hold
	const Material prepared = brick(true);
	for (unsigned int flag : { unsigned(MM::MaterialIdentification::AIR), unsigned(MM::MaterialIdentification::WATER_TIGHT) }) {
		Material m = prepared;
		m.m_identification.m_flags = flag;
		const MM::KlFromThetal kl(&m);
		for (double x : { 0.0, 0.05, 0.15, 0.28 })
			EXPECT_EQ(kl(x), 0) << flag << " " << x;
	}

	// from the lgKl table the storage is not used: 10^(-17) halfway between (0, -20) and (0.1, -14)
	Material noStorage = prepared;
	noStorage.m_moistureStorage.m_storageType = MM::MoistureStorage::ST_NONE;
	const MM::KlFromThetal tableKl(&noStorage);
	EXPECT_FALSE(tableKl.m_liquidFromDl);
	EXPECT_NEAR(tableKl(0.05), 1e-17, 1e-29);
	EXPECT_NEAR(tableKl(0.15), 1e-12, 1e-24);

	// from Dl: Kl = dPsi/dpl. The potential is the trapezoid sum of RHO_W Dl over the lgDl table
	// (starting from 0 at its first point), so between Theta_l 0.1 and 0.2 its slope is
	// 0.5 * 1000 * (1e-9 + 1e-8) = 5.5e-6 kg/(m s). At 0.15 the storage is at pC 4 (pl = -1e4 Pa);
	// the drier side of the table (pC 4 to 6, Theta_l 0.15 to 0.03) gives
	// dTheta_l/dpl = 0.06 / (ln(10) 1e4) = 2.6058e-6 1/Pa: Kl = 1.4332e-11 s
	const Material dl = brickWithDiffusivity();
	ASSERT_EQ(dl.m_moistureTransport[MM::MD_U].m_liquidFunctionType, MM::MoistureTransport::LFT_DL);
	const MM::KlFromThetal kl(&dl);
	EXPECT_TRUE(kl.m_liquidFromDl);
	const double byHand = 0.5 * 1000 * (1e-9 + 1e-8) * 0.06 / (std::log(10.0) * 1e4);
	EXPECT_NEAR(kl(0.15) / byHand, 1, 1e-5) << kl(0.15) << " " << byHand;

	// at THETA_EFF pl is 0: the step is 1e-8 Pa, not 0 (which would divide 0 by 0)
	ASSERT_EQ(dl.m_moistureStorage.pl_Thetal(0.28, 293.15, -100), 0);
	const double atSaturation = kl(0.28);
	EXPECT_TRUE(std::isfinite(atSaturation));
	const MM::MoistureTransport & t = dl.m_moistureTransport[MM::MD_U];
	EXPECT_EQ(atSaturation, (t.Psi_Thetal(0.28) - t.m_psi.value(dl.m_moistureStorage.Thetal_pl(-1e-8, 293.15))) / 1e-8);

	// without a prepared potential: 0
	Material noPotential = dl;
	noPotential.m_moistureTransport[MM::MD_U].m_psi = KOR::LinearSpline();
	EXPECT_EQ(MM::KlFromThetal(&noPotential)(0.1), 0);
}

TEST_F(MaterialFunctions, UnpreparedMaterial) {
	const Material m = brick(false);
	// the vapour functions catch the storage's error
	EXPECT_EQ(MM::KvFromThetal(&m)(0.1), -1);
	EXPECT_EQ(MM::DvFromThetal(&m)(0.1), -1);
	// others pass it on, unless they need no storage function
	const MM::RHFromThetal rh(&m);
	EXPECT_THROW(rh(0.1), KOR::Exception);
	EXPECT_EQ(MM::ThetalFromRH(&m)(1), 0.28);
}


TEST_F(ConvertDlToKl, ConductivityFromDiffusivity) {
	Material m;
	m.m_moistureStorage.read(test::function("pC(Theta_l)_de", "0 0.1 0.2", "6 4 0"));
	m.m_moistureTransport[MM::MD_U].read(test::function("lgDl(Theta_l)", "0.05 0.15", "-8 -7"));
	Values theta, lgKl;
	std::string error = "old";
	ASSERT_TRUE(MM::convertDlToKl(&m, theta, lgKl, error));
	EXPECT_EQ(error, "");
	EXPECT_EQ(theta, (Values{0.05, 0.15}));
	// pl: -1e6, -1e4, -1 Pa; slopes 9.9e6 and 99990 Pa; Kl = 1000 Dl / slope:
	// log10(1e-5 / 9.9e6) = -11.995635, log10(1e-4 / 99990) = -8.999957
	ASSERT_EQ(lgKl.size(), 2u);
	EXPECT_NEAR(lgKl[0], -11.995635, 1e-6);
	EXPECT_NEAR(lgKl[1], -8.999957, 1e-6);
}

TEST_F(ConvertDlToKl, Failures) {
	struct Case {
		const char *	name;
		std::string		storage, diffusivity;
		std::string		error;
	};
	const Case cases[] = {
		{ "no lgDl", test::function("pC(Theta_l)_de", "0 0.1 0.2", "6 4 0"), "",
		  "The material does not contain a liquid diffusivity function lgDl(Theta_l)." },
		{ "no pC(Theta_l)", "", test::function("lgDl(Theta_l)", "0.05 0.15", "-8 -7"),
		  "The material does not contain a capillary-pressure function pC(Theta_l)." },
		{ "one point", test::function("pC(Theta_l)_de", "0 0.1 0.2", "6 4 0"), test::function("lgDl(Theta_l)", "0.05", "-8"),
		  "The liquid diffusivity function contains too few or inconsistent data points." },
		{ "pC rising with Theta_l", test::function("pC(Theta_l)_de", "0 0.1 0.2", "0 4 6"),
		  test::function("lgDl(Theta_l)", "0.05 0.15", "-8 -7"),
		  "The storage function is not strictly increasing in signed capillary pressure." },
		{ "range not covered", test::function("pC(Theta_l)_de", "0 0.1 0.2", "6 4 0"),
		  test::function("lgDl(Theta_l)", "0.05 0.25", "-8 -7"),
		  "The liquid diffusivity range is not covered by the storage function." },
		// pl rises by 2.3e-8 Pa over the second interval: far below 1e-10 of the first slope
		{ "flat storage function", test::function("pC(Theta_l)_de", "0 0.1 0.2", "6 4 3.99999999999"),
		  test::function("lgDl(Theta_l)", "0.05 0.15", "-8 -7"),
		  "The derivative of pC(Theta_l) is too small at Theta_l=0.15. The conversion would create a pole or an "
		  "unstable conductivity value." },
		{ "zero diffusivity", test::function("pC(Theta_l)_de", "0 0.1 0.2", "6 4 0"),
		  test::function("lgDl(Theta_l)", "0.05 0.15", "-400 -7"),
		  "The conversion produced a non-positive or non-finite conductivity value." },
		// slopes 2.28e5 and 9.77e6 Pa: the same Dl gives a falling Kl
		{ "falling result", test::function("pC(Theta_l)_de", "0 0.1 0.2", "6 5.99 0"),
		  test::function("lgDl(Theta_l)", "0.05 0.15", "-8 -8"),
		  "The converted lgKl(Theta_l) function is not monotone near Theta_l=0.15." },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		Material m;
		m.m_moistureStorage.read(c.storage);
		m.m_moistureTransport[MM::MD_U].read(c.diffusivity);
		Values theta = {1}, lgKl = {1};
		std::string error;
		EXPECT_FALSE(MM::convertDlToKl(&m, theta, lgKl, error));
		EXPECT_EQ(error, c.error);
		EXPECT_TRUE(theta.empty());
		EXPECT_TRUE(lgKl.empty());
	}

	Values theta, lgKl;
	std::string error;
	EXPECT_FALSE(MM::convertDlToKl(nullptr, theta, lgKl, error));
	EXPECT_EQ(error, "No material was supplied.");

	// tables that are not made, a non-finite pC, a storage table that cannot be a spline
	Material m;
	m.m_moistureStorage.read(test::function("pC(Theta_l)_de", "0 0.1 0.2", "6 4 0"));
	m.m_moistureTransport[MM::MD_U].read(test::function("lgDl(Theta_l)", "0.05 0.15", "-8 -7"));
	KOR::LinearSpline & rmrc = m.m_moistureStorage.m_functions[MM::MoistureStorage::F_PC_THETAL_DE];
	rmrc.m_valid = false;
	EXPECT_FALSE(MM::convertDlToKl(&m, theta, lgKl, error));
	EXPECT_EQ(error, "The liquid diffusivity or storage function contains invalid spline data.");
	rmrc.m_valid = true;
	rmrc.m_y[1] = std::numeric_limits<double>::infinity();
	EXPECT_FALSE(MM::convertDlToKl(&m, theta, lgKl, error));
	EXPECT_EQ(error, "The capillary-pressure function contains a non-finite value.");
	rmrc.m_y[1] = 4;
	rmrc.m_x = {0, 0.2, 0.1};
	EXPECT_FALSE(MM::convertDlToKl(&m, theta, lgKl, error));
	EXPECT_EQ(error, "The capillary-pressure function cannot be used: Error generating spline for linear interpolation: "
					 "X values are not strictly monotonic increasing (at position/index 1).");
}
