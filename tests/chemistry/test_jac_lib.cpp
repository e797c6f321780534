#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <jac_lib.h>

#include "TestHelpers.h"

namespace {

const double MW = 0.01801534; // kg/mol

JAC_LIB::Ion ion(const std::string & text) {
	JAC_LIB::Ion record;
	EXPECT_TRUE(record.read(text)) << text;
	return record;
}

/*! A cation-anion record with temperature-independent beta0, beta1 (alpha1), C, and optionally
	beta2 (alpha2).
*/
JAC_LIB::IonPair pair(const std::string & cation, const std::string & anion, double beta0, double beta1,
					  double alpha1, double C, double beta2 = 0, double alpha2 = 0)
{
	JAC_LIB::IonPair record;
	record.m_cationName = cation;
	record.m_anionName = anion;
	record.m_beta0Poly[0] = beta0;
	record.m_beta1Poly[0] = beta1;
	record.m_beta2Poly[0] = beta2;
	record.m_cPoly[0] = C;
	record.m_alpha1 = alpha1;
	record.m_alpha2 = alpha2;
	return record;
}

JAC_LIB::IonPairSameKind sameKind(const std::string & text) {
	JAC_LIB::IonPairSameKind record;
	EXPECT_TRUE(record.read(text)) << text;
	return record;
}

JAC_LIB::IonTriple triple(const std::string & text) {
	JAC_LIB::IonTriple record;
	EXPECT_TRUE(record.read(text)) << text;
	return record;
}

JAC_LIB::Salt salt(const std::string & text) {
	JAC_LIB::Salt record;
	EXPECT_TRUE(record.read(text)) << text;
	return record;
}

/*! The message of the std::runtime_error that 'f' throws; "<no exception>" otherwise. */
std::string runtimeError(const std::function<void()> & f) {
	try {
		f();
	}
	catch (std::runtime_error & ex) {
		return ex.what();
	}
	return "<no exception>";
}

/*! NaCl and MgCl2 at 25 °C with published Pitzer constants (Pitzer and Mayorga 1973:
	NaCl beta0 0.0765, beta1 0.2664, C-phi 0.00127; MgCl2 beta0 0.35235, beta1 1.6815,
	C-phi 0.00519; alpha1 2; C = C-phi / (2 sqrt|z_c z_a|)), theta(Na,Mg) 0.07,
	psi(Na,Mg,Cl) -0.012, and the salts halite (ln K 3.6444), bischofite and ice.
*/
class NaMgClData : public ::testing::Test {
protected:
	NaMgClData() {
		m_ions = { ion("Cation Na 1"), ion("Cation Mg 2"), ion("Anion Cl -1") };
		m_pairs = { pair("Na", "Cl", 0.0765, 0.2664, 2, 0.000635),
					pair("Mg", "Cl", 0.35235, 1.6815, 2, 0.00519 / (2 * std::sqrt(2.0))) };
		m_sameKind = { sameKind("Na Mg 0.07 0 0 0 0 0") };
		m_triples = { triple("Na Mg Cl -0.012 0 0 0 0 0") };
		m_salts = { salt("Halite 0 Na 1 Cl 1\n3.6444 0 0 0 0 0"), salt("Bischofite 6 Mg 1 Cl 2\n4.455 0 0 0 0 0"),
					salt("Ice 1\n-0.1 0 0 0 0 0") };
	}

	/*! Initialises 'jac' from the lists; a test failure when that fails. */
	void init(JAC_LIB::Jac & jac, const std::string & initString, bool withoutSalts = false) {
		std::string errText;
		ASSERT_TRUE(jac.init(initString, errText, m_ions, m_pairs, m_sameKind, m_triples, m_salts, withoutSalts))
			<< errText;
	}

	std::vector<JAC_LIB::Ion>				m_ions;
	std::vector<JAC_LIB::IonPair>			m_pairs;
	std::vector<JAC_LIB::IonPairSameKind>	m_sameKind;
	std::vector<JAC_LIB::IonTriple>			m_triples;
	std::vector<JAC_LIB::Salt>				m_salts;
};

/*! Results of one calculation with the vector form. */
struct Result {
	double				lnAw = 0;
	std::vector<double>	lnA, SR, lnK;
};

Result calculate(JAC_LIB::Jac & jac, double T, const std::vector<double> & m) {
	Result r;
	r.lnA.resize(jac.m_ions.size());
	r.SR.resize(jac.m_salts.size());
	r.lnK.resize(jac.m_salts.size());
	jac.calculate(T, m, r.lnAw, r.lnA, r.SR, r.lnK);
	return r;
}

} // namespace


TEST_F(NaMgClData, SodiumChlorideAgainstPublishedTables) {
	JAC_LIB::Jac jac;
	init(jac, "Na Cl Halite");
	ASSERT_EQ(jac.m_ionPairs.size(), 1u);
	ASSERT_TRUE(jac.m_ionPairsSameKind.empty());
	ASSERT_TRUE(jac.m_ionTriples.empty());

	// Pitzer's closed single-salt equations for a 1-1 salt (alpha 2, b 1.2), written out here
	// independently of the mixture sums of the model
	const double Aphi = JAC_LIB::APhi(298.15), b0 = 0.0765, b1 = 0.2664, Cphi = 0.00127;
	auto closedForm = [&](double m, double & phi, double & lnGammaPM) {
		const double s = std::sqrt(m);
		phi = 1 - Aphi * s / (1 + 1.2 * s) + m * (b0 + b1 * std::exp(-2 * s)) + m * m * Cphi;
		lnGammaPM = -Aphi * (s / (1 + 1.2 * s) + 2 / 1.2 * std::log(1 + 1.2 * s))
					+ m * (2 * b0 + 2 * b1 / (4 * m) * (1 - (1 + 2 * s - 2 * m) * std::exp(-2 * s)))
					+ 1.5 * m * m * Cphi;
	};

	// published values for NaCl solutions at 25 °C (Robinson and Stokes, Electrolyte
	// Solutions, 1959: a_w, gamma+-, phi); 0 where the table gives none
	struct Case {
		double m, aw, gammaPM, phi;
	};
	const Case cases[] = {
		{ 1, 0.9669, 0.657, 0.936 },
		{ 6, 0, 0.986, 0 },
		{ 6.144, 0.7529, 0, 0 }, // saturated: 75.29 % equilibrium humidity over halite (Greenspan 1977)
	};
	for (const Case & c : cases) {
		Result r = calculate(jac, 298.15, { c.m, c.m });
		const double aw = std::exp(r.lnAw);
		const double phi = -r.lnAw / (MW * 2 * c.m);
		const double lnGammaPM = 0.5 * (r.lnA[0] + r.lnA[1]) - std::log(c.m);
		double phiClosed, lnGammaClosed;
		closedForm(c.m, phiClosed, lnGammaClosed);
		EXPECT_NEAR(phi, phiClosed, 1e-12) << "m = " << c.m;
		EXPECT_NEAR(lnGammaPM, lnGammaClosed, 1e-12) << "m = " << c.m;
		if (c.aw != 0) {
			EXPECT_NEAR(aw, c.aw, 0.005 * c.aw) << "m = " << c.m;
		}
		if (c.gammaPM != 0) {
			EXPECT_NEAR(std::exp(lnGammaPM), c.gammaPM, 0.005 * c.gammaPM) << "m = " << c.m;
		}
		if (c.phi != 0) {
			EXPECT_NEAR(phi, c.phi, 0.005 * c.phi) << "m = " << c.m;
		}
		// ln K written per salt; saturation ratio (m gamma+-)^2 / K
		ASSERT_EQ(r.lnK.size(), 1u);
		EXPECT_EQ(r.lnK[0], 3.6444);
		EXPECT_NEAR(r.SR[0], std::exp(2 * (std::log(c.m) + lnGammaPM) - 3.6444), 1e-12);
	}
	// figures of the hand calculation at 1 mol/kg and 6 mol/kg
	Result r1 = calculate(jac, 298.15, { 1, 1 });
	EXPECT_NEAR(std::exp(r1.lnAw), 0.96684, 5e-6);
	EXPECT_NEAR(std::exp(0.5 * (r1.lnA[0] + r1.lnA[1])), 0.6556, 5e-5);
	Result r6 = calculate(jac, 298.15, { 6, 6 });
	EXPECT_NEAR(std::exp(0.5 * (r6.lnA[0] + r6.lnA[1])) / 6, 0.9881, 5e-5);
	// the saturated solution is in equilibrium with halite
	Result rs = calculate(jac, 298.15, { 6.144, 6.144 });
	EXPECT_NEAR(std::exp(rs.lnAw), 0.75236, 5e-6);
	EXPECT_NEAR(rs.SR[0], 1.0, 1e-4);
}


TEST_F(NaMgClData, MixingTerms) {
	// Na 1, Mg 0.5, Cl 2 mol/kg at 25 °C; reference values from a separate script of the same
	// equations with J evaluated by quadrature of its defining integral
	JAC_LIB::Jac jac;
	init(jac, "Na Mg Cl");
	Result r = calculate(jac, 298.15, { 1, 0.5, 2 });
	EXPECT_NEAR(r.lnAw, -0.0658254, 1e-6);
	EXPECT_NEAR(r.lnA[0] - std::log(1.0), -0.551544, 1e-6);
	EXPECT_NEAR(r.lnA[1] - std::log(0.5), -1.558176, 1e-6);
	EXPECT_NEAR(r.lnA[2] - std::log(2.0), -0.133531, 1e-6);
	// saturation ratios from the activities: halite a_Na a_Cl / K, bischofite a_w^6 a_Mg a_Cl^2 / K,
	// ice a_w / K
	ASSERT_EQ(jac.m_salts.size(), 3u);
	EXPECT_NEAR(r.SR[0], std::exp(r.lnA[0] + r.lnA[2] - 3.6444), 1e-12);
	EXPECT_NEAR(r.SR[1], std::exp(6 * r.lnAw + r.lnA[1] + 2 * r.lnA[2] - 4.455), 1e-12);
	EXPECT_NEAR(r.SR[2], std::exp(r.lnAw + 0.1), 1e-12);

	// calculateEquilibrium gives the same without the molality term
	double lnAw2 = 1;
	std::vector<double> lnGamma, lnK;
	jac.calculateEquilibrium(298.15, { 1, 0.5, 2 }, lnAw2, lnGamma, lnK);
	EXPECT_DOUBLE_EQ(lnAw2, r.lnAw);
	ASSERT_EQ(lnGamma.size(), 3u);
	EXPECT_DOUBLE_EQ(lnGamma[1], r.lnA[1] - std::log(0.5));
	EXPECT_EQ(lnK, r.lnK);
}


TEST(JacLib, GibbsDuhemHoldsForAMixture) {
	// Na K Mg Cl SO4 with every kind of term (temperature-dependent betas, beta2 with alpha 12,
	// E-theta of ions of different charge, psi of both triple types): at constant T the
	// activities obey sum m_i d ln a_i + d ln a_w / Mw = 0
	std::vector<JAC_LIB::Ion> ions = { ion("Cation Na 1"), ion("Cation K 1"), ion("Cation Mg 2"),
									   ion("Anion Cl -1"), ion("Anion SO4 -2") };
	std::vector<JAC_LIB::IonPair> pairs = {
		pair("Na", "Cl", 0.0765, 0.2664, 2, 0.000635), pair("K", "Cl", 0.04835, 0.2122, 2, -0.00042),
		pair("Mg", "Cl", 0.35235, 1.6815, 2, 0.00183), pair("Na", "SO4", 0.01958, 1.113, 2, 0.00199),
		pair("K", "SO4", 0.04995, 0.7793, 2, 0), pair("Mg", "SO4", 0.221, 3.343, 1.4, 0.00625, -37.23, 12),
	};
	pairs[0].m_beta0Poly[3] = 7e-4;  // d beta0/dT
	pairs[5].m_beta1Poly[1] = -200;  // 1/T term
	std::vector<JAC_LIB::IonPairSameKind> sameKinds = { sameKind("Na K -0.012 0 0 0 0 0"),
														sameKind("Na Mg 0.07 0 0 0 0 0"),
														sameKind("K Mg 0 0 0 0 0 0"),
														sameKind("Cl SO4 0.02 0 0 0 0 0") };
	std::vector<JAC_LIB::IonTriple> triples = {
		triple("Na K Cl -0.0018 0 0 0 0 0"), triple("Na Mg Cl -0.012 0 0 0 0 0"),
		triple("K Mg SO4 -0.048 0 0 0 0 0"), triple("Na Cl SO4 0.0014 0 0 0 0 0"),
		triple("Mg Cl SO4 -0.004 0 0 0 0 0"), triple("K Cl SO4 0 0 0 0 0 0"),
	};
	JAC_LIB::Jac jac;
	std::string errText;
	ASSERT_TRUE(jac.init("", errText, ions, pairs, sameKinds, triples, {}, false)) << errText;
	ASSERT_EQ(jac.m_ionTriples[3].m_type, 1u);
	ASSERT_EQ(jac.m_ionPairsSameKind[3].m_type, 1u);

	const std::vector<double> m = { 1.2, 0.4, 0.7, 2.1, 0.6 };
	const std::vector<std::vector<double>> directions = {
		{ 1, 0, 0, 1, 0 }, { 0, 0, 1, 2, 0 }, { 0, 2, 0, 0, 1 }, { 0.3, -0.2, 0.5, 0.1, 0.4 } };
	for (const std::vector<double> & dir : directions) {
		const double h = 1e-5;
		std::vector<double> mp = m, mm = m;
		for (std::size_t i = 0; i < m.size(); ++i) {
			mp[i] += h * dir[i];
			mm[i] -= h * dir[i];
		}
		Result rp = calculate(jac, 310, mp);
		Result rm = calculate(jac, 310, mm);
		double sum = (rp.lnAw - rm.lnAw) / MW;
		double scale = std::fabs(sum);
		for (std::size_t i = 0; i < m.size(); ++i) {
			sum += m[i] * (rp.lnA[i] - rm.lnA[i]);
			scale += std::fabs(m[i] * (rp.lnA[i] - rm.lnA[i]));
		}
		EXPECT_LT(std::fabs(sum), 1e-7 * scale);
	}
}


TEST_F(NaMgClData, RangeChecks) {
	JAC_LIB::Jac jac;
	init(jac, "Na Cl Halite");
	Result r;
	r.lnA.resize(2);
	r.SR.resize(1);
	r.lnK.resize(1);
	auto run = [&](double T, std::vector<double> m) {
		return runtimeError([&] { jac.calculate(T, m, r.lnAw, r.lnA, r.SR, r.lnK); });
	};
	EXPECT_EQ(run(225, { 1, 1 }), "<no exception>");
	EXPECT_EQ(run(375.15, { 1, 1 }), "<no exception>");
	EXPECT_EQ(run(224.99, { 1, 1 }), "[Jac::calculate]  Input temperature T=224.99K out of range!");
	EXPECT_EQ(run(375.16, { 1, 1 }), "[Jac::calculate]  Input temperature T=375.16K out of range!");
	EXPECT_EQ(run(std::nan(""), { 1, 1 }), "[Jac::calculate]  Input temperature T=nanK out of range!");
	EXPECT_EQ(run(298.15, { 30, 30 }), "<no exception>");
	EXPECT_EQ(run(298.15, { 1, 30.0001 }),
			  "[Jac]  Ion molality out of range. Input parameters were: T = 298.15 K, molal[0] = 1 mol/kg, "
			  "molal[1] = 30.0001 mol/kg");
	EXPECT_EQ(run(298.15, { 0.5, -0.25 }),
			  "[Jac::calculate]  Input molality for ion (index=1) negative (m=-0.25 mol/kg)!");

	// a water activity above 1 is rejected after it is written
	JAC_LIB::Jac bad;
	std::string errText;
	ASSERT_TRUE(bad.init("Na Cl", errText, m_ions, { pair("Na", "Cl", -1, 0.2664, 2, 0.000635) }, {}, {}, {}, false));
	double lnAw = 0;
	std::vector<double> lnA = { 7, 7 }, none;
	EXPECT_EQ(runtimeError([&] { bad.calculate(298.15, { 10, 10 }, lnAw, lnA, none, none); }),
			  "[Jac]  Calculated water activity out of range. Invalid input parameters: T = 298.15 K, "
			  "molal[0] = 10 mol/kg, molal[1] = 10 mol/kg, cannot continue with calculation!");
	EXPECT_GT(lnAw, 0);
	EXPECT_EQ(lnA, (std::vector<double>{ 7, 7 }));
}


TEST_F(NaMgClData, VectorSizesAreChecked) {
	JAC_LIB::Jac empty;
	double lnAw;
	std::vector<double> none;
	EXPECT_EQ(runtimeError([&] { empty.calculate(298.15, none, lnAw, none, none, none); }),
			  "[Jac::calculate]  Ions data vector is empty! Library not initialized?\n");

	JAC_LIB::Jac jac;
	init(jac, "Na Mg Cl");
	const std::string mismatch = "[Jac::calculate]  Input parameter size mismatch!\n"
								 "[Jac::calculate]    ions = 3\n"
								 "[Jac::calculate]    salts = 3\n";
	std::vector<double> m3(3, 1.0), m2(2, 1.0), s3(3), s2(2);
	std::vector<double> a3(3), a2(2);
	EXPECT_EQ(runtimeError([&] { jac.calculate(298.15, m3, lnAw, a3, s3, s3); }), "<no exception>");
	EXPECT_EQ(runtimeError([&] { jac.calculate(298.15, m2, lnAw, a3, s3, s3); }), mismatch);
	EXPECT_EQ(runtimeError([&] { jac.calculate(298.15, m3, lnAw, a2, s3, s3); }), mismatch);
	EXPECT_EQ(runtimeError([&] { jac.calculate(298.15, m3, lnAw, a3, s2, s3); }), mismatch);
	EXPECT_EQ(runtimeError([&] { jac.calculate(298.15, m3, lnAw, a3, s3, s2); }), mismatch);

	// without salts the per-salt vectors are empty
	JAC_LIB::Jac noSalts;
	init(noSalts, "Na Mg Cl", true);
	EXPECT_TRUE(noSalts.m_salts.empty());
	std::vector<double> lnA(3);
	EXPECT_EQ(runtimeError([&] { noSalts.calculate(298.15, m3, lnAw, lnA, none, none); }), "<no exception>");
}


TEST_F(NaMgClData, ZeroMolalities) {
	JAC_LIB::Jac jac;
	init(jac, "");
	ASSERT_EQ(jac.m_salts.size(), 3u);
	Result r;
	r.lnAw = 5;
	r.lnA = { 1, 1, 1 };
	r.SR = { 9, 9, 9 };
	r.lnK = { 0, 0, 0 };
	jac.calculate(298.15, { 0, 0, 0 }, r.lnAw, r.lnA, r.SR, r.lnK);
	EXPECT_EQ(r.lnAw, 0);
	EXPECT_EQ(r.SR, (std::vector<double>{ 0, 0, 0 })); // ice, a salt without ions, too
	EXPECT_EQ(r.lnK, (std::vector<double>{ 3.6444, 4.455, -0.1 }));
	EXPECT_EQ(r.lnA, (std::vector<double>{ -1e50, -1e50, -1e50 }));

	double lnAw = 5;
	std::vector<double> lnGamma = { 1 }, lnK;
	jac.calculateEquilibrium(298.15, { 0, 0, 0 }, lnAw, lnGamma, lnK);
	EXPECT_EQ(lnAw, 0);
	EXPECT_EQ(lnGamma, (std::vector<double>{ 0, 0, 0 }));
	EXPECT_EQ(lnK, (std::vector<double>{ 3.6444, 4.455, -0.1 }));

	// one absent ion in a mixture: its activity logarithm is ln gamma - 1e50 and every salt
	// with it has the saturation ratio 0
	Result r2 = calculate(jac, 298.15, { 2, 0, 2 });
	EXPECT_EQ(r2.lnA[1], -1e50);
	EXPECT_GT(r2.SR[0], 0);
	EXPECT_EQ(r2.SR[1], 0);
	EXPECT_GT(r2.SR[2], 0);
}


TEST_F(NaMgClData, SelectionBindsRecordsToIonIndexes) {
	JAC_LIB::Jac jac;
	// empty init string: all ions in their order, salts whose ions are all there
	m_salts.push_back(salt("Thenardite 0 Na 2 SO4 1\n-0.3 0 0 0 0 0"));
	init(jac, "");
	ASSERT_EQ(jac.m_ions.size(), 3u);
	EXPECT_EQ(jac.m_ions[2].m_name, "Cl");
	ASSERT_EQ(jac.m_salts.size(), 3u);
	EXPECT_EQ(jac.m_salts[1].m_name, "Bischofite");
	EXPECT_EQ(jac.m_salts[1].m_ionIndexes, (std::vector<unsigned int>{ 1, 2 }));
	EXPECT_EQ(jac.m_ionTriples[0].m_type, 0u);
	EXPECT_EQ(jac.m_ionPairsSameKind[0].m_type, 0u);

	// the init string orders the ions; records of other ions are dropped
	init(jac, "Cl Na");
	ASSERT_EQ(jac.m_ions.size(), 2u);
	EXPECT_EQ(jac.m_ions[0].m_name, "Cl");
	ASSERT_EQ(jac.m_ionPairs.size(), 1u);
	EXPECT_EQ(jac.m_ionPairs[0].m_cationIndex, 1u);
	EXPECT_EQ(jac.m_ionPairs[0].m_anionIndex, 0u);
	EXPECT_TRUE(jac.m_ionPairsSameKind.empty());
	EXPECT_TRUE(jac.m_ionTriples.empty());
	ASSERT_EQ(jac.m_salts.size(), 2u); // halite and ice
	EXPECT_EQ(jac.m_salts[0].m_ionIndexes, (std::vector<unsigned int>{ 1, 0 }));
	EXPECT_EQ(jac.m_salts[1].m_name, "Ice");

	// requested salts in their order
	init(jac, "Na Ice Mg Cl Halite Bischofite");
	ASSERT_EQ(jac.m_salts.size(), 3u);
	EXPECT_EQ(jac.m_salts[0].m_name, "Ice");
	EXPECT_EQ(jac.m_salts[2].m_name, "Bischofite");

	// a second selection narrows the first
	std::string errText;
	EXPECT_FALSE(jac.initialize("K", errText));
	EXPECT_EQ(errText, "No parameterisation data for 'K' available!");
	ASSERT_TRUE(jac.initialize("Na Cl", errText)) << errText;
	EXPECT_EQ(jac.m_ions.size(), 2u);
	EXPECT_FALSE(jac.initialize("Mg", errText));
}


TEST_F(NaMgClData, SelectionErrors) {
	struct Case {
		std::string initString, message;
	};
	const Case cases[] = {
		{ "Na Cl Na", "Ion 'Na' defined twice!" },
		{ "Na Xx Cl", "No parameterisation data for 'Xx' available!" },
		{ "Na Cl halite", "No parameterisation data for 'halite' available!" },
		{ "Halite", "Empty or invalid initialisation string!" },
		{ " \t", "Empty or invalid initialisation string!" },
		{ "Na Cl Bischofite", "JAC Init Error (programming bug)!" },
		{ "Na Cl Halite Halite", "Salt 'Halite' defined twice!" },
	};
	for (const Case & c : cases) {
		JAC_LIB::Jac jac;
		std::string errText = "previous text";
		EXPECT_FALSE(jac.init(c.initString, errText, m_ions, m_pairs, m_sameKind, m_triples, m_salts, false));
		EXPECT_EQ(errText, c.message) << "'" << c.initString << "'";
	}
	// a failure while reading the init string changes no list
	JAC_LIB::Jac jac;
	init(jac, "");
	std::string errText;
	EXPECT_FALSE(jac.initialize("Cl Cl", errText));
	EXPECT_EQ(jac.m_ions.size(), 3u);
	EXPECT_EQ(jac.m_ionPairs.size(), 2u);
	EXPECT_EQ(jac.m_salts.size(), 3u);

	// a salt given as a list whose coefficients do not match its ions is refused
	m_salts[0].m_stoichCoeffs.pop_back();
	EXPECT_FALSE(jac.init("", errText, m_ions, m_pairs, m_sameKind, m_triples, m_salts, false));
	EXPECT_EQ(errText, "Salt 'Halite': number of ions and stoichiometric coefficients differ!");
}


TEST(JacLib, RecordTextErrors) {
	struct Case {
		std::string ions, pairs, sameKind, triples, salts, message;
		std::size_t ionsRead;
	};
	const std::string ions = "Cation Na 1;\nAnion Cl -1;";
	const Case cases[] = {
		{ "Cation Na 1;Cation Cl;", "", "", "", "", "Error reading the ion data: 'Cation Cl'", 1 },
		{ ions, "CApar Na Cl 1 2;3", "", "", "", "Error reading ion pair data: ' Na Cl 1 2\n3'", 2 },
		{ ions, "", "CCpar Na;", "", "", "Error reading date of ion pairs with same charge type: ' Na\n'", 2 },
		{ ions, "", "", "CIApar Na Mg 1;", "", "Error reading the ion triple data from line ' Na Mg 1\n'.", 2 },
		{ ions, "", "", "", "Salt Halite 0 Na 1;1 2 3;", "Error reading salt data: ' Halite 0 Na 1\n1 2 3\n'", 2 },
	};
	for (const Case & c : cases) {
		JAC_LIB::Jac jac;
		std::string errText;
		EXPECT_FALSE(jac.init_from_strings("", errText, c.ions, c.pairs, c.sameKind, c.triples, c.salts));
		EXPECT_EQ(errText, c.message);
		EXPECT_EQ(jac.m_ions.size(), c.ionsRead); // what was read before the failure stays
	}
	// blank pieces are skipped; a record of an ion not read is dropped
	std::string zeros33;
	for (int i = 0; i < 33; ++i)
		zeros33 += "0 ";
	JAC_LIB::Jac jac;
	std::string errText;
	ASSERT_TRUE(jac.init_from_strings("Na Cl", errText, " ;" + ions + ";\t\n;",
									  "\nCApar Na Cl;0.0765 0 0 0 0 0;0.2664 0 0 0 0 0;0 0 0 0 0 0;0 0 0 0 0 0;"
									  "0.000635 0 0 0 0 0;2 0 0;CApar K Cl;" + zeros33,
									  "", "", "Salt Halite 0 Na 1 Cl 1;3.6444 0 0 0 0 0;"))
		<< errText;
	EXPECT_EQ(jac.m_ionPairs.size(), 1u);
}


class JacFile : public NaMgClData {
protected:
	const std::string m_fixture = std::string(HYGRION_TEST_DATA_DIR) + "/chemistry/jac_nacl_mgcl2.txt";
	test::TempDir m_tmp;
};


TEST_F(JacFile, DatabaseFileReadsIntoTheSameModelAsTheLists) {
	JAC_LIB::Jac fromLists, fromFile;
	init(fromLists, "");
	std::string errText;
	ASSERT_TRUE(fromFile.init("", errText, m_fixture)) << errText;
	// an empty init string selects the ions of the file in file order
	ASSERT_EQ(fromFile.m_ions.size(), 3u);
	EXPECT_EQ(fromFile.m_ions[1].m_name, "Mg");
	ASSERT_EQ(fromFile.m_salts.size(), 3u);
	EXPECT_EQ(fromFile.m_salts[1].m_name, "Bischofite");
	EXPECT_EQ(fromFile.m_salts[1].m_waterCount, 6);
	EXPECT_EQ(fromFile.m_salts[1].m_stoichCoeffs, (std::vector<unsigned int>{ 1, 2 }));
	EXPECT_EQ(fromFile.m_salts[2].m_name, "Ice");
	ASSERT_EQ(fromFile.m_ionPairs.size(), 2u);
	EXPECT_EQ(fromFile.m_ionPairs[1].m_cPoly, fromLists.m_ionPairs[1].m_cPoly);
	for (const std::vector<double> & m : { std::vector<double>{ 1, 0.5, 2 }, std::vector<double>{ 3, 0.1, 3.2 } }) {
		Result a = calculate(fromLists, 290, m);
		Result b = calculate(fromFile, 290, m);
		EXPECT_EQ(a.lnAw, b.lnAw);
		EXPECT_EQ(a.lnA, b.lnA);
		EXPECT_EQ(a.SR, b.SR);
		EXPECT_EQ(a.lnK, b.lnK);
	}
	// with carriage returns before the line feeds the file reads the same
	std::string crlf;
	for (char c : test::readFile(m_fixture)) {
		if (c == '\n')
			crlf += '\r';
		crlf += c;
	}
	JAC_LIB::Jac fromCrlf;
	ASSERT_TRUE(fromCrlf.init("Na Mg Cl Halite", errText, m_tmp.writeFile("crlf.txt", crlf))) << errText;
	ASSERT_EQ(fromCrlf.m_salts.size(), 1u);
	EXPECT_EQ(calculate(fromCrlf, 290, { 1, 0.5, 2 }).lnA, calculate(fromLists, 290, { 1, 0.5, 2 }).lnA);
}


TEST_F(JacFile, DatabaseFileErrors) {
	const std::string content = test::readFile(m_fixture);
	struct Case {
		std::string name, content, message;
	};
	const Case cases[] = {
		{ "tab.txt", "Cation Na: 1;\n\t\nAnion Cl: -1;\n", "Error in data base file, expected keyword in line '\t'!" },
		{ "word.txt", "Cation Na: 1;\nNa Cl: 1;\n", "Error in data base file, expected keyword in line 'Na Cl  1 '!" },
		{ "even.txt", "Cation Na: 1;\nSalt Halite:\n3.6444 0 0 0 0 0\n0 Na Cl 1;\n",
		  "Error in salt definition '3.6444 0 0 0 0 0'!" },
		{ "cut.txt", "Cation Na: 1;\nSalt Halite:\n", "Error in salt definition ''!" },
		{ "pair.txt", "Cation Na: 1;\nAnion Cl: -1;\nCApar Na Cl:\n1 2 3\n",
		  "Error reading ion pair data: ' Na Cl \n1 2 3\n'" },
		{ "ion.txt", "Cation Na: 1.5;\n", "Error reading the ion data: 'Cation Na  1.5 '" },
	};
	for (const Case & c : cases) {
		JAC_LIB::Jac jac;
		std::string errText;
		EXPECT_FALSE(jac.init("", errText, m_tmp.writeFile(c.name, c.content)));
		EXPECT_EQ(errText, c.message) << c.name;
	}
	JAC_LIB::Jac jac;
	std::string errText;
	const std::string missing = m_tmp.file("missing.txt");
	EXPECT_FALSE(jac.init("", errText, missing));
	EXPECT_EQ(errText, "Cannot open file '" + missing + "'!");
	EXPECT_FALSE(jac.init("", errText, m_tmp.path()));
	EXPECT_EQ(errText, "Cannot open file '" + m_tmp.path() + "'!");
	// lines of blanks and semicolons only are skipped
	ASSERT_TRUE(jac.init("", errText, m_tmp.writeFile("blank.txt", "  ;\n\nCation Na: 1;\n;;\nAnion Cl: -1;\n")))
		<< errText;
	EXPECT_EQ(jac.m_ions.size(), 2u);
	// a selection naming what the file does not hold
	EXPECT_FALSE(jac.init("Na K", errText, m_fixture));
	EXPECT_EQ(errText, "No parameterisation data for 'K' available!");
}
