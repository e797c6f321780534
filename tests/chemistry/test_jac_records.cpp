/*
 * Tests the parameter records one at a time, without a Jac model around them. The reading tests
 * parse text into a record and then parse bad text into the same record, so the values expected
 * after a failure are those of the last successful read and the order of the calls matters. The
 * calculation tests skip parsing, set polynomial coefficients and charges directly, call
 * calculateParameters and compare the results with expressions evaluated in the test itself.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <jac_ion.h>
#include <jac_ionpair.h>
#include <jac_ionpairsamekind.h>
#include <jac_iontriple.h>
#include <jac_private.h>
#include <jac_salt.h>

namespace {

/*! "n1 n2 n3 ..." with the numbers 1 .. count. */
std::string numbers(int count) {
	std::string text;
	// Each number equals its position, so a parsed value shows which place in the text it came
	// from. The trailing space lets callers append more text.
	for (int i = 1; i <= count; ++i)
		text += std::to_string(i) + " ";
	return text;
}

} // namespace


TEST(JacRecords, IonRead) {
	JAC_LIB::Ion ion;
	ASSERT_TRUE(ion.read("Cation Na 1"));
	EXPECT_EQ(ion.m_type, 0u);
	EXPECT_EQ(ion.m_name, "Na");
	EXPECT_EQ(ion.m_charge, 1);
	ASSERT_TRUE(ion.read("\tAnion\nSO4   -2 extra words"));
	EXPECT_EQ(ion.m_type, 1u);
	EXPECT_EQ(ion.m_name, "SO4");
	EXPECT_EQ(ion.m_charge, -2);
	// failures leave the record as it was
	for (const char * bad : { "cation Na 1", "Cation Na", "Cation Na 1.5", "Cation Na x", "Ion Na 1", "" }) {
		EXPECT_FALSE(ion.read(bad)) << bad;
		EXPECT_EQ(ion.m_name, "SO4");
		EXPECT_EQ(ion.m_charge, -2);
	}
}


TEST(JacRecords, IonPairRead) {
	JAC_LIB::IonPair pair;
	// A marker value: read must leave the index alone, which is checked after the successful read
	// below.
	pair.m_cationIndex = 7;
	// One number short: five polynomials of six coefficients plus three alphas make 33.
	EXPECT_FALSE(pair.read("Na Cl " + numbers(32)));
	EXPECT_EQ(pair.m_cationName, "");
	ASSERT_TRUE(pair.read("Na Cl\n" + numbers(34)));
	EXPECT_EQ(pair.m_cationName, "Na");
	EXPECT_EQ(pair.m_anionName, "Cl");
	EXPECT_EQ(pair.m_beta0Poly[0], 1);
	// Each polynomial takes six numbers, so beta0 covers 1 to 6, beta1 starts at 7, beta2 ends at
	// 18 and C ends at 30.
	EXPECT_EQ(pair.m_beta1Poly[0], 7);
	EXPECT_EQ(pair.m_beta2Poly[5], 18);
	EXPECT_EQ(pair.m_beta3Poly[0], 19);
	EXPECT_EQ(pair.m_cPoly[5], 30);
	EXPECT_EQ(pair.m_alpha1, 31);
	EXPECT_EQ(pair.m_alpha2, 32);
	EXPECT_EQ(pair.m_alpha3, 33); // the 34th number is ignored
	EXPECT_EQ(pair.m_cationIndex, 7u);
	// a malformed number fails and changes nothing
	EXPECT_FALSE(pair.read("K Br 1,5 " + numbers(32)));
	// The bad token plus 32 numbers gives 33 tokens, so the malformed number causes the failure
	// and not a short count.
	EXPECT_FALSE(pair.read("K Br 1.5e " + numbers(32)));
	EXPECT_EQ(pair.m_cationName, "Na");
	EXPECT_EQ(pair.m_beta0Poly[0], 1);
}


TEST(JacRecords, SameKindAndTripleRead) {
	JAC_LIB::IonPairSameKind sameKind;
	ASSERT_TRUE(sameKind.read("Na Mg 0.07 0 0 0 0 -1e-3"));
	EXPECT_EQ(sameKind.m_ion1Name, "Na");
	EXPECT_EQ(sameKind.m_ion2Name, "Mg");
	EXPECT_EQ(sameKind.m_thetaPoly[0], 0.07);
	EXPECT_EQ(sameKind.m_thetaPoly[5], -1e-3);
	EXPECT_FALSE(sameKind.read("Na K 1 2 3 4 5"));
	EXPECT_EQ(sameKind.m_ion2Name, "Mg");

	JAC_LIB::IonTriple triple;
	ASSERT_TRUE(triple.read("Na Mg Cl +0.5 -0 1E2 0 0 0"));
	EXPECT_EQ(triple.m_ion3Name, "Cl");
	EXPECT_EQ(triple.m_psiPoly[0], 0.5);
	EXPECT_EQ(triple.m_psiPoly[2], 100);
	// Here "1" is taken as the third ion name, which leaves five coefficients instead of six.
	EXPECT_FALSE(triple.read("Na Mg 1 2 3 4 5 6"));
	EXPECT_FALSE(triple.read("Na Mg Cl 1 2 3 4 5 nan"));
	EXPECT_EQ(triple.m_psiPoly[0], 0.5);
}


TEST(JacRecords, SaltRead) {
	JAC_LIB::Salt salt;
	ASSERT_TRUE(salt.read("Bischofite 6 Mg 1 Cl 2\n4.455 0 0 0 0 0"));
	EXPECT_EQ(salt.m_name, "Bischofite");
	EXPECT_EQ(salt.m_waterCount, 6);
	EXPECT_EQ(salt.m_ionNames, (std::vector<std::string>{ "Mg", "Cl" }));
	EXPECT_EQ(salt.m_stoichCoeffs, (std::vector<unsigned int>{ 1, 2 }));
	// Reading only sizes the index list to the ions; the zeros are placeholders until a Jac
	// selection binds them.
	EXPECT_EQ(salt.m_ionIndexes, (std::vector<unsigned int>{ 0, 0 }));
	EXPECT_EQ(salt.m_lnKPoly[0], 4.455);

	// the ion list ends at the first pair that does not read
	ASSERT_TRUE(salt.read(" Halite 0 Na 1 Cl 1 K\n3.6444 0 0 0 0 0\n"));
	EXPECT_EQ(salt.m_ionNames, (std::vector<std::string>{ "Na", "Cl" }));
	// Reading stops at the negative coefficient, so the valid pair "Mg 1" behind it is not picked
	// up either.
	ASSERT_TRUE(salt.read("Halite 0 Na 1 Cl 1 K -1 Mg 1\n3.6444 0 0 0 0 0"));
	EXPECT_EQ(salt.m_ionNames, (std::vector<std::string>{ "Na", "Cl" }));

	// one ion is enough only for ice; ice needs no ions at all
	EXPECT_FALSE(salt.read("Thenardite 0 Na 2\n1 0 0 0 0 0"));
	ASSERT_TRUE(salt.read("Ice 1\n-0.5 0 0 0 0 0"));
	EXPECT_EQ(salt.m_name, "Ice");
	EXPECT_EQ(salt.m_waterCount, 1);
	// The lists are replaced, not appended to: Na and Cl of the previous read are gone.
	EXPECT_TRUE(salt.m_ionNames.empty());
	EXPECT_TRUE(salt.m_ionIndexes.empty());

	// both lines and all six coefficients are needed; failures change nothing
	for (const char * bad : { "Halite 0 Na 1 Cl 1", "Halite 0 Na 1 Cl 1\n1 2 3 4 5", "Halite x Na 1 Cl 1\n1 2 3 4 5 6",
							  "Halite 0 Na 1 Cl 1\n\n1 2 3 4 5 6", "" })
	{
		EXPECT_FALSE(salt.read(bad)) << bad;
		EXPECT_EQ(salt.m_name, "Ice");
		EXPECT_EQ(salt.m_lnKPoly[0], -0.5);
	}
}


TEST(JacRecords, IonPairParameters) {
	// beta0 0.1, beta1 0.3 (alpha 2), beta2 -0.05 with alpha 0 (only in B-phi), beta3 0.02
	// (alpha 12), C 0.001 + 0.0001 (T - 298.15)
	JAC_LIB::IonPair pair;
	pair.m_beta0Poly[0] = 0.1;
	pair.m_beta1Poly[0] = 0.3;
	pair.m_beta2Poly[0] = -0.05;
	pair.m_beta3Poly[0] = 0.02;
	// The fourth coefficient multiplies T - 298.15, so at 308.15 K C is 0.001 + 0.0001 * 10 =
	// 0.002.
	pair.m_cPoly = { 0.001, 0, 0, 0.0001, 0, 0 };
	pair.m_alpha1 = 2;
	pair.m_alpha2 = 0;
	pair.m_alpha3 = 12;
	const double I = 0.25, sqrtI = 0.5;
	pair.calculateParameters(308.15, I, sqrtI);
	// x1 = 1, x3 = 6: g(1) = 2 (1 - 2/e), g'(1) = 2 (2.5/e - 1)
	const double g1 = 2 * (1 - 2 * std::exp(-1.0)), dg1 = 2 * (2.5 * std::exp(-1.0) - 1);
	// g(x) = 2 (1 - (1 + x) e^-x) / x^2 gives the 7 at x = 6; the derivative term uses 1 + x +
	// x^2/2 = 25.
	const double g6 = 2 * (1 - 7 * std::exp(-6.0)) / 36, dg6 = 2 * (25 * std::exp(-6.0) - 1) / 36;
	EXPECT_NEAR(pair.m_C, 0.002, 1e-15);
	EXPECT_NEAR(pair.m_Bphi, 0.1 + 0.3 * std::exp(-1.0) - 0.05 + 0.02 * std::exp(-6.0), 1e-15);
	EXPECT_NEAR(pair.m_B, 0.1 + 0.3 * g1 + 0.02 * g6, 1e-15);
	EXPECT_NEAR(pair.m_Bprime, (0.3 * dg1 + 0.02 * dg6) / I, 1e-14);
}


TEST(JacRecords, SameKindParameters) {
	std::vector<JAC_LIB::Ion> ions(3);
	ions[0].m_charge = 1;
	ions[1].m_charge = 1;
	ions[2].m_charge = 2;
	JAC_LIB::IonPairSameKind pair;
	pair.m_thetaPoly[0] = -0.012;
	const double Aphi = 0.391, I = 2.5, sqrtI = std::sqrt(2.5);

	// equal charges: theta only
	pair.m_ion1Index = 0;
	pair.m_ion2Index = 1;
	pair.calculateParameters(298.15, Aphi, I, sqrtI, ions);
	EXPECT_EQ(pair.m_Phi, -0.012);
	EXPECT_EQ(pair.m_PhiPhi, -0.012);
	EXPECT_EQ(pair.m_PhiPrime, 0);

	// charges 1 and 2: E-theta and E-theta' from J, and E-theta' is dE-theta/dI
	pair.m_ion2Index = 2;
	// The arguments are 6 z_i z_j Aphi sqrt(I): factor 12 for the 1-2 pair, 6 for 1-1 and 24 for
	// 2-2. The prefactor is z_i z_j / (4 I).
	auto Etheta = [&](double ionicStrength) {
		const double s = std::sqrt(ionicStrength);
		double Jij, Jii, Jjj, d;
		JAC_LIB::calculateJfuncs(12 * Aphi * s, Jij, d);
		JAC_LIB::calculateJfuncs(6 * Aphi * s, Jii, d);
		JAC_LIB::calculateJfuncs(24 * Aphi * s, Jjj, d);
		return 2 / (4 * ionicStrength) * (Jij - Jii / 2 - Jjj / 2);
	};
	pair.calculateParameters(298.15, Aphi, I, sqrtI, ions);
	const double h = 1e-4;
	const double dEtheta = (Etheta(I + h) - Etheta(I - h)) / (2 * h);
	EXPECT_NEAR(pair.m_Phi, -0.012 + Etheta(I), 1e-15);
	EXPECT_NEAR(pair.m_PhiPrime, dEtheta, 1e-8);
	EXPECT_NEAR(pair.m_PhiPhi, pair.m_Phi + I * pair.m_PhiPrime, 1e-15);
	EXPECT_LT(pair.m_Phi, -0.012); // E-theta of a 1-2 pair is negative
}
