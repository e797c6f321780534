// The constant-time table look-ups of prepared materials: every material of the built-in
// database, of the test data and of the examples gives with its look-ups the values it gives
// with its tables searched (the look-ups dropped), over the whole range of every function, at
// and around the table points, beyond the tables and in saturated states.
//
// The measure is relative 1e-12 of the larger of the value and the ordinates it is interpolated
// from: linear interpolation rounds relative to its ordinates, so a value that a table reaches
// by falling to zero at an interval end is compared against the interval's ordinates. Where a
// function magnifies its table value (the Kelvin relation near saturation, a difference
// quotient) the measure is carried through the function's derivative, as noted at each
// function. The secant iteration of pl(Theta_l) without pC(Theta_l) table stops at its own
// tolerance (|dpC| < 1e-10 pC + 1e-12): the two evaluations agree within that.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include <KOR_Constants.h>
#include <KOR_Exception.h>
#include <KOR_LinearSpline.h>
#include <KOR_Path.h>

#include <MM_Material.h>

#include "MaterialTestHelpers.h"
#include "TestMessageCapture.h"

namespace {

const double RHO_W_R_VAPOR = KOR::RHO_W * KOR::R_VAPOR;

std::vector<std::string> materialFiles() {
	std::vector<std::string> files;
	const std::string dirs[] = {std::string(HYGRION_RESOURCES_DIR) + "/DB_materials", HYGRION_TEST_DATA_DIR,
								std::string(HYGRION_EXAMPLES_DIR) + "/materials"};
	for (const std::string & dir : dirs)
		for (const auto & entry : std::filesystem::recursive_directory_iterator(dir))
			if (entry.is_regular_file() && entry.path().extension() == ".m6")
				files.push_back(entry.path().string());
	std::sort(files.begin(), files.end());
	return files;
}

/*! The larger magnitude of the ordinates x is interpolated from (of the end point outside the
	table); 0 for an empty table.
*/
double roundingScale(const KOR::LinearSpline & s, double x) {
	const std::vector<double> & X = s.m_x;
	const std::vector<double> & Y = s.m_y;
	if (X.empty())
		return 0;
	if (!(x > X.front()))
		return std::fabs(Y.front());
	if (x > X.back())
		return std::fabs(Y.back());
	std::size_t k = 1;
	while (X[k] < x)
		++k;
	return std::max(std::fabs(Y[k-1]), std::fabs(Y[k]));
}

/*! Arguments over [lo, hi] (n steps), the table's points with their neighbours in the last place
	and midpoints, and the given extra values.
*/
std::vector<double> arguments(double lo, double hi, int n, const KOR::LinearSpline * table,
							  std::vector<double> extra = {})
{
	std::vector<double> a = extra;
	for (int i = 0; i <= n; ++i)
		a.push_back(lo + (hi - lo) * i / n);
	if (table != nullptr) {
		const std::vector<double> & X = table->m_x;
		for (std::size_t i = 0; i < X.size(); ++i) {
			a.push_back(X[i]);
			a.push_back(std::nextafter(X[i], -HUGE_VAL));
			a.push_back(std::nextafter(X[i], HUGE_VAL));
			if (i + 1 < X.size())
				a.push_back(0.5 * (X[i] + X[i+1]));
		}
	}
	return a;
}

/*! Compares the values and keeps the largest deviation of a function in units of its tolerance. */
class Comparison {
public:
	Comparison(const std::string & file) : m_file(file) {}

	void check(const std::string & function, double vNew, double vOld, double tol, const std::string & at) {
		++m_count;
		if (std::isnan(vOld) || std::isinf(vOld)) {
			EXPECT_TRUE(vNew == vOld || (std::isnan(vNew) && std::isnan(vOld))) << m_file << ": " << function << at;
			return;
		}
		const double d = std::fabs(vNew - vOld);
		EXPECT_LE(d, tol) << m_file << ": " << function << at << ", new " << vNew << ", old " << vOld;
		// in the measure of the comparison: relative to the value or its ordinates
		const double rel = tol > 0 ? d / tol * 1e-12 : d;
		Largest & worst = m_largest[function];
		if (rel > worst.deviation)
			worst = Largest{rel, m_file + at};
	}

	/*! The largest relative deviation of a function and where it was found. */
	struct Largest {
		double		deviation = 0;
		std::string	where;
	};

	std::size_t m_count = 0;
	std::map<std::string, Largest> m_largest;
	std::string m_file;
};

std::string at(double x) {
	return " at " + std::to_string(x) + " (" + std::to_string(std::log10(std::fabs(x) + 1e-300)) + ")";
}

std::string at(double x, double y) {
	return " at " + std::to_string(x) + ", " + std::to_string(y);
}

void compareStorage(const MM::Material & mNew, const MM::Material & mOld, Comparison & c) {
	const MM::MoistureStorage & sNew = mNew.m_moistureStorage;
	const MM::MoistureStorage & sOld = mOld.m_moistureStorage;
	if (sOld.m_storageType == MM::MoistureStorage::ST_NONE)
		return;
	const bool pcForm = sOld.m_storageType == MM::MoistureStorage::ST_THETAL_PC;
	const KOR::LinearSpline & mrc = sOld.m_functions[MM::MoistureStorage::F_THETAL_PC_DE];
	const KOR::LinearSpline & isotherm = sOld.m_functions[MM::MoistureStorage::F_THETAL_RH];
	const KOR::LinearSpline & rmrc = sOld.m_functions[MM::MoistureStorage::F_PC_THETAL_DE];
	const double thetaEff = sOld.m_thetaEff;

	// Theta_l(pl) over pC -0.5 to 15 and the table points, saturated and above saturation
	for (double T : {253.15, 293.15, 323.15}) {
		std::vector<double> pls = {0, 1e-6, 1, 100, 1e4, -1e-9, -0.5, -1};
		const std::vector<double> pcs = arguments(-0.5, 15, 3100, pcForm ? &mrc : nullptr);
		for (double pC : pcs)
			pls.push_back(-std::pow(10.0, pC));
		if (!pcForm)
			for (double rh : arguments(0, 1, 1000, &isotherm))
				if (rh > 0 && rh < 1)
					pls.push_back(std::log(rh) * RHO_W_R_VAPOR * T);
		for (double pl : pls) {
			const double vOld = sOld.Thetal_pl(pl, T);
			double scale = 0;
			if (pl < 0)
				scale = pcForm ? roundingScale(mrc, std::log10(-pl))
							   : roundingScale(isotherm, std::exp(pl / (RHO_W_R_VAPOR * T)));
			c.check("Thetal_pl", sNew.Thetal_pl(pl, T), vOld, 1e-12 * std::max(std::fabs(vOld), scale), at(pl));
		}
	}

	// pl(Theta_l) from 0 to beyond saturation, the table points included
	const bool reverseTable = pcForm && !rmrc.m_x.empty();
	const double T = 293.15;
	for (double theta : arguments(0, 1.2 * thetaEff, 2400, pcForm ? &rmrc : &sOld.m_rhFromThetal,
								  {thetaEff, std::nextafter(thetaEff, 0.0), 1.5 * thetaEff}))
	{
		if (theta < 0)
			continue;
		const double guess = -1e5;
		const double vOld = sOld.pl_Thetal(theta, T, guess);
		const double vNew = sNew.pl_Thetal(theta, T, guess);
		double tol = 1e-12 * std::fabs(vOld);
		if (theta < thetaEff && pcForm && !reverseTable) {
			// ten times the secant iteration's stop criterion in pC (it stops on a step, not on
			// the distance to the root), times dpl/dpC = ln(10) pl
			const double pC = std::log10(std::max(-vOld, 1.0));
			tol = std::log(10.0) * std::fabs(vOld) * (1e-9 * pC + 1e-11);
		}
		else if (theta < thetaEff && !pcForm) {
			// pl = ln(RH) RHO_W R_VAPOR T: a rounding of RH by 1e-12 of its ordinates moves pl by
			// that times RHO_W R_VAPOR T / RH
			const double rh = std::exp(vOld / (RHO_W_R_VAPOR * T));
			tol = std::max(tol, 1e-12 * roundingScale(sOld.m_rhFromThetal, theta) * RHO_W_R_VAPOR * T / rh);
		}
		c.check(reverseTable || !pcForm || theta >= thetaEff ? "pl_Thetal" : "pl_Thetal (secant)", vNew, vOld, tol,
				at(theta));
	}

	const KOR::LinearSpline & mwu = sOld.m_functions[MM::MoistureStorage::F_MWU_T];
	if (!mwu.m_x.empty())
		for (double t : arguments(150, 350, 2000, &mwu)) {
			const double vOld = sOld.mwu_T(t);
			c.check("mwu_T", sNew.mwu_T(t), vOld, 1e-12 * std::max(std::fabs(vOld), roundingScale(mwu, t)), at(t));
		}
	const KOR::LinearSpline & de = sOld.m_functions[MM::MoistureStorage::F_DE_PC];
	if (sOld.m_frostDamageCheck >= 0 && de.size() >= 2)
		for (double pC : arguments(-0.5, 15, 2000, &de)) {
			const double pl = -std::pow(10.0, pC);
			const double vOld = sOld.DE_pl(pl);
			c.check("DE_pl", sNew.DE_pl(pl), vOld,
					1e-12 * std::max(std::fabs(vOld), roundingScale(de, std::log10(-pl))), at(pl));
		}
}

void compareTransport(const MM::Material & mNew, const MM::Material & mOld, int d, Comparison & c) {
	const MM::MoistureTransport & tNew = mNew.m_moistureTransport[d];
	const MM::MoistureTransport & tOld = mOld.m_moistureTransport[d];
	const double thetaMax = std::max({mOld.m_paraStorage[MM::Material::THETA_POR].value,
									  mOld.m_paraStorage[MM::Material::THETA_EFF].value, 0.01});
	const std::vector<double> base = {-0.01, 0, thetaMax, 1.2 * thetaMax};
	using F = MM::MoistureTransport;

	if (tOld.m_liquidFunctionType != F::LFT_NONE) {
		const KOR::LinearSpline & kl = tOld.m_functions[F::F_LGKL_THETAL];
		if (!kl.m_x.empty())
			for (double theta : arguments(-0.01, 1.2 * thetaMax, 2400, &kl, base))
				c.check("Kl_Thetal", tNew.Kl_Thetal(theta), tOld.Kl_Thetal(theta), 1e-12 * tOld.Kl_Thetal(theta),
						at(theta));
		const KOR::LinearSpline & dl = tOld.m_functions[F::F_LGDL_THETAL];
		if (!dl.m_x.empty())
			for (double theta : arguments(-0.01, 1.2 * thetaMax, 2400, &dl, base))
				c.check("Dl_Thetal", tNew.Dl_Thetal(theta), tOld.Dl_Thetal(theta), 1e-12 * tOld.Dl_Thetal(theta),
						at(theta));
		const KOR::LinearSpline & psi = tOld.m_psi;
		if (!psi.m_x.empty())
			for (double theta : arguments(-0.01, 1.2 * thetaMax, 2400, &psi, base)) {
				const double vOld = tOld.Psi_Thetal(theta);
				c.check("Psi_Thetal", tNew.Psi_Thetal(theta), vOld,
						1e-12 * std::max(std::fabs(vOld), roundingScale(psi, theta)), at(theta));
			}
		// Kl through the Kirchhoff potential: (Psi - Psi(theta2)) / d; a rounding of Psi(theta2)
		// by 1e-12 of its ordinates moves the quotient by that over d
		if (tOld.m_liquidFunctionType != F::LFT_KL && d == MM::MD_U && !psi.m_x.empty()
			&& mOld.m_moistureStorage.m_storageType != MM::MoistureStorage::ST_NONE)
		{
			for (double theta : arguments(0, thetaMax, 400, nullptr)) {
				const double pl = mOld.m_moistureStorage.pl_Thetal(theta, KOR::T_DEFAULT, -1e5);
				const double Psi = tOld.Psi_Thetal(theta);
				const double vOld = tOld.Kl_Thetal(theta, pl, Psi, &mOld);
				const double dpl = std::fabs(pl * 1e-8) + 1e-8;
				const double theta2 = mOld.m_moistureStorage.Thetal_pl(pl - dpl, KOR::T_DEFAULT);
				const double tol = 1e-12 * std::max(std::fabs(vOld), roundingScale(psi, theta2) / dpl);
				c.check("Kl_Thetal (Kirchhoff)", tNew.Kl_Thetal(theta, pl, Psi, &mNew), vOld, tol, at(theta));
			}
		}
	}
	if (tOld.m_vaporFunctionType != F::VFT_NONE) {
		const KOR::LinearSpline & kv = tOld.m_functions[F::F_LGKV_THETAL];
		const std::vector<double> rhs = arguments(0, 1, 20, &tOld.m_functions[F::F_MEW_RH], {-0.1, 1.1});
		for (double theta : arguments(-0.01, 1.2 * thetaMax, 400, &kv, base))
			for (double rh : rhs) {
				const double vOld = tOld.Kv_Thetal(theta, rh);
				c.check("Kv_Thetal", tNew.Kv_Thetal(theta, rh), vOld, 1e-12 * std::fabs(vOld), at(theta, rh));
			}
	}
}

void compareThermalStorage(const MM::Material & mNew, const MM::Material & mOld, Comparison & c) {
	const MM::ThermalStorage & sNew = mNew.m_thermalStorage;
	const MM::ThermalStorage & sOld = mOld.m_thermalStorage;
	const KOR::LinearSpline & uT = sOld.m_functions[MM::ThermalStorage::F_U_T];
	if (uT.m_x.empty() || sOld.m_Tu.m_x.empty())
		return;
	for (double T : arguments(uT.m_x.front() - 50, uT.m_x.back() + 50, 2000, &uT)) {
		const double vOld = sOld.u_T(T);
		c.check("u_T", sNew.u_T(T), vOld, 1e-12 * std::max(std::fabs(vOld), roundingScale(uT, T)), at(T));
	}
	const KOR::LinearSpline & Tu = sOld.m_Tu;
	const double span = Tu.m_x.back() - Tu.m_x.front();
	for (double u : arguments(Tu.m_x.front() - 0.1 * span, Tu.m_x.back() + 0.1 * span, 2000, &Tu)) {
		const double vOld = sOld.T_u(u);
		c.check("T_u", sNew.T_u(u), vOld, 1e-12 * std::max(std::fabs(vOld), roundingScale(Tu, u)), at(u));
	}
}

void compareThermalAndAir(const MM::Material & mNew, const MM::Material & mOld, int d, Comparison & c) {
	const MM::ThermalTransport & hNew = mNew.m_thermalTransport[d];
	const MM::ThermalTransport & hOld = mOld.m_thermalTransport[d];
	const double thetaMax = std::max({mOld.m_paraStorage[MM::Material::THETA_POR].value,
									  mOld.m_paraStorage[MM::Material::THETA_EFF].value, 0.01});
	if (hOld.m_lambdaModel != MM::ThermalTransport::LM_NONE) {
		const KOR::LinearSpline & lt = hOld.m_functions[MM::ThermalTransport::F_LAMBDA_THETAL];
		for (double theta : arguments(-0.01, 1.2 * thetaMax, 300, &lt, {0, thetaMax}))
			for (double T : {173.15, 253.15, 273.15, 293.15, 353.15, 473.15})
				for (double ice : {0.0, 0.01, 0.1}) {
					const double vOld = hOld.lambda(theta, T, ice);
					c.check("lambda", hNew.lambda(theta, T, ice), vOld, 1e-12 * std::fabs(vOld), at(theta, T));
				}
	}
	const MM::AirTransport & aNew = mNew.m_airTransport[d];
	const MM::AirTransport & aOld = mOld.m_airTransport[d];
	const KOR::LinearSpline & kg = aOld.m_functions[MM::AirTransport::F_KG_THETAL];
	for (double theta : arguments(-0.01, 1.2 * thetaMax, 2400, &kg, {0, thetaMax})) {
		const double vOld = aOld.Kg_Thetal(theta);
		const double scale = aOld.m_kgModel == MM::AirTransport::KM_FUNCTION ? roundingScale(kg, theta) : 0;
		c.check("Kg_Thetal", aNew.Kg_Thetal(theta), vOld, 1e-12 * std::max(std::fabs(vOld), scale), at(theta));
	}
}

} // namespace


TEST(MaterialLookups, EveryMaterialGivesItsSearchedValues) {
	test::MessageCapture quiet;
	const std::vector<std::string> files = materialFiles();
	std::size_t compared = 0, examples = 0, values = 0;
	std::map<std::string, Comparison::Largest> largest;
	for (const std::string & file : files) {
		// prepared for a moisture balance, else (materials without liquid transport data) for a
		// heat balance; fixtures of faulty materials have nothing to evaluate
		MM::Material m;
		bool prepared = false;
		for (bool moisture : {true, false}) {
			try {
				m = MM::Material();
				m.read(KOR::Path(file));
				m.prepareCalculation(moisture);
				prepared = true;
				break;
			}
			catch (KOR::Exception &) {
			}
		}
		if (!prepared)
			continue;
		// the preparation made the look-ups; the twin searches its tables
		MM::Material searched = m;
		searched.dropLookups();
		ASSERT_FALSE(m.m_moistureStorage.m_storageType != MM::MoistureStorage::ST_NONE
					 && m.m_moistureStorage.m_lookups[MM::MoistureStorage::F_THETAL_PC_DE].empty()
					 && m.m_moistureStorage.m_lookups[MM::MoistureStorage::F_THETAL_RH].empty()) << file;
		Comparison c(file);
		compareThermalStorage(m, searched, c);
		compareStorage(m, searched, c);
		for (int d = 0; d < 3; ++d) {
			compareTransport(m, searched, d, c);
			compareThermalAndAir(m, searched, d, c);
		}
		++compared;
		if (file.find("/examples/") != std::string::npos)
			++examples;
		values += c.m_count;
		for (const auto & f : c.m_largest)
			if (f.second.deviation > largest[f.first].deviation)
				largest[f.first] = f.second;
		if (::testing::Test::HasFailure())
			return;
	}
	// the collection is not empty: the database, the example materials and test materials
	EXPECT_GE(compared, 30u);
	EXPECT_EQ(examples, 2u);
	EXPECT_GT(values, 1000000u);
	std::cout << compared << " materials, " << values << " values; largest deviation:";
	for (const auto & f : largest)
		std::cout << "\n  " << f.first << " " << f.second.deviation << " (" << f.second.where << ")";
	std::cout << std::endl;
}


// The forms the files above do not hold: a stored heat table u(T), a retention curve generated from a GAUSS model without
// pC(Theta_l) table (pl(Theta_l) iterates), liquid transport from lgDl (Kl through the Kirchhoff
// potential), vapour from mew(RH), a sorption isotherm Theta_l(RH), mwu(T) and DE(pC), thermal
// conductivity from lambda(Theta_l) with lambda(Theta_ice) and with lambda(T), air permeability
// from a Kg(Theta_l) table.
TEST(MaterialLookups, MaterialsOfEveryFormGiveTheirSearchedValues) {
	test::MessageCapture quiet;
	std::vector<MM::Material> materials;

	MM::Material gauss;
	test::setStorage(gauss, MM::Material::THETA_EFF, 0.3);
	test::setStorage(gauss, MM::Material::THETA_POR, 0.35);
	test::setTransport(gauss, MM::Material::MEW, 10);
	test::setTransport(gauss, MM::Material::LAMBDA, 0.6);
	test::setTransport(gauss, MM::Material::KG, 1e-12);
	gauss.m_identification.m_frostDamageCheck = 1;
	gauss.m_moistureStorage.read(std::string("FUNCTION = mwu(T)\n173.15 223.15 263.15 273.15\n1 10 60 300\n"
											 "FUNCTION = DE(pC)\n0 3 6 9\n0 0.5 0.2 0\n"
											 "[MODEL]\nTYPE = GAUSS\nGAUSS_Wi = 0.7 0.3\n"
											 "GAUSS_Ri = 5e-05 1e-07\nGAUSS_Si = 0.4 0.6\n"));
	gauss.m_moistureTransport[MM::MD_U].read(
		test::function("lgDl(Theta_l)", "0 0.05 0.1 0.2 0.25 0.3", "-12 -11 -10 -9 -8.5 -7.5")
		+ test::function("mew(RH)", "0 0.5 1", "12 10 6"));
	gauss.m_thermalTransport[MM::MD_U].read(
		test::function("lambda(Theta_l)", "0 0.1 0.2 0.3", "0.6 0.75 0.85 1.0")
		+ test::function("lambda(Theta_ice)", "0 0.3", "0.6 1.6"));
	gauss.m_airTransport[MM::MD_U].read(test::function("Kg(Theta_l)", "0 0.1 0.2 0.35", "1e-12 5e-13 1e-13 0"));
	gauss.m_thermalStorage.read(test::function("u(T)", "173.15 263.15 273.15 373.15", "1.5e8 2.4e8 2.55e8 3.5e8"));
	gauss.m_thermalStorage.prepareCalculation(&gauss);
	gauss.m_moistureStorage.prepareCalculation(&gauss, true);
	gauss.m_moistureTransport[MM::MD_U].prepareCalculation(&gauss, MM::MD_U);
	gauss.m_thermalTransport[MM::MD_U].prepareCalculation(&gauss, MM::MD_U);
	gauss.m_airTransport[MM::MD_U].prepareCalculation(&gauss, MM::MD_U);
	ASSERT_TRUE(gauss.m_moistureStorage.m_functions[MM::MoistureStorage::F_PC_THETAL_DE].m_x.empty());
	ASSERT_EQ(gauss.m_moistureTransport[MM::MD_U].m_liquidFunctionType, MM::MoistureTransport::LFT_DL);
	ASSERT_EQ(gauss.m_airTransport[MM::MD_U].m_kgModel, MM::AirTransport::KM_FUNCTION);
	materials.push_back(gauss);

	MM::Material isotherm = gauss;
	isotherm.m_moistureStorage.clear();
	isotherm.m_moistureStorage.read(test::function("Theta_l(RH)", "0 0.1 0.3 0.5 0.7 0.8 0.9 0.97 1",
												   "0 0.002 0.006 0.01 0.017 0.023 0.035 0.06 0.3"));
	isotherm.m_moistureStorage.prepareCalculation(&isotherm, true);
	isotherm.m_thermalTransport[MM::MD_U].clear();
	isotherm.m_thermalTransport[MM::MD_U].read(
		test::function("lambda(Theta_l)", "0 0.1 0.2 0.3", "1 1.2 1.3 1.5")
		+ test::function("lambda(T)", "-30 0 30 60 90", "0.95 0.98 1.01 1.04 1.08"));
	isotherm.m_thermalTransport[MM::MD_U].prepareCalculation(&isotherm, MM::MD_U);
	ASSERT_EQ(isotherm.m_moistureStorage.m_storageType, MM::MoistureStorage::ST_THETAL_RH);
	ASSERT_EQ(isotherm.m_thermalTransport[MM::MD_U].m_lambdaModel, MM::ThermalTransport::LM_MOISTURE_TEMPERATURE);
	materials.push_back(isotherm);

	std::map<std::string, double> largest;
	for (MM::Material & m : materials) {
		m.buildLookups();
		MM::Material searched = m;
		searched.dropLookups();
		Comparison c("synthetic");
		compareThermalStorage(m, searched, c);
		compareStorage(m, searched, c);
		compareTransport(m, searched, MM::MD_U, c);
		compareThermalAndAir(m, searched, MM::MD_U, c);
		for (const auto & f : c.m_largest)
			largest[f.first] = std::max(largest[f.first], f.second.deviation);
	}
	// every function was compared
	for (const char * f : {"u_T", "T_u", "Thetal_pl", "pl_Thetal", "pl_Thetal (secant)", "mwu_T", "DE_pl", "Dl_Thetal", "Psi_Thetal",
						   "Kl_Thetal (Kirchhoff)", "Kv_Thetal", "lambda", "Kg_Thetal"})
		EXPECT_EQ(largest.count(f), 1u) << f;
	std::cout << "largest deviation:";
	for (const auto & f : largest)
		std::cout << "\n  " << f.first << " " << f.second;
	std::cout << std::endl;
}


// The look-ups are a snapshot of the prepared tables: reading, clearing and preparing again drop
// them, so that a changed table is never evaluated through a stale look-up; buildLookups()
// makes them from the current tables.
TEST(MaterialLookups, DroppedWhenTheTablesChange) {
	test::MessageCapture quiet;
	MM::Material m;
	m.read(KOR::Path(std::string(HYGRION_EXAMPLES_DIR) + "/materials/Masonry_101.m6"));
	m.prepareCalculation(true);
	MM::MoistureStorage & s = m.m_moistureStorage;
	MM::MoistureTransport & t = m.m_moistureTransport[MM::MD_U];
	ASSERT_FALSE(s.m_lookups[MM::MoistureStorage::F_PC_THETAL_DE].empty());
	ASSERT_FALSE(t.m_lookups[MM::MoistureTransport::F_LGKL_THETAL].empty());
	ASSERT_FALSE(t.m_psiLookup.empty());
	// Kl(0.2) = 10^-10.75 (halfway between -12 at 0.15 and -9.5 at 0.25)
	EXPECT_NEAR(t.Kl_Thetal(0.2) / std::pow(10.0, -10.75), 1, 1e-14);

	// a table changed in place and made again: the look-up follows after buildLookups()
	t.m_functions[MM::MoistureTransport::F_LGKL_THETAL].m_y[3] = -9;
	std::string err;
	ASSERT_TRUE(t.m_functions[MM::MoistureTransport::F_LGKL_THETAL].makeSpline(err));
	t.buildLookups();
	EXPECT_NEAR(t.Kl_Thetal(0.2) / std::pow(10.0, -10.5), 1, 1e-14);

	// preparing again drops them (the preparation evaluates the tables themselves)
	MM::Material again = m;
	again.m_moistureTransport[MM::MD_U].prepareCalculation(&again, MM::MD_U);
	EXPECT_TRUE(again.m_moistureTransport[MM::MD_U].m_lookups[MM::MoistureTransport::F_LGKL_THETAL].empty());
	EXPECT_TRUE(again.m_moistureTransport[MM::MD_U].m_psiLookup.empty());
	EXPECT_NEAR(again.m_moistureTransport[MM::MD_U].Kl_Thetal(0.2) / std::pow(10.0, -10.5), 1, 1e-14);

	// clearing drops them: an empty group throws as before
	s.clear();
	EXPECT_TRUE(s.m_lookups[MM::MoistureStorage::F_PC_THETAL_DE].empty());
	EXPECT_THROW(s.Thetal_pl(-100, 293.15), KOR::Exception);
	t.clear();
	EXPECT_TRUE(t.m_psiLookup.empty());
	EXPECT_THROW(t.Kl_Thetal(0.1), KOR::Exception);
}
