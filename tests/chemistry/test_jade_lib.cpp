#include <cmath>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <jade_lib.h>

#include "TestHelpers.h"

namespace {

/*! Captures what is written to std::cerr while it lives. */
class CerrCapture {
public:
	CerrCapture() : m_old(std::cerr.rdbuf(m_buffer.rdbuf())) {}
	~CerrCapture() { std::cerr.rdbuf(m_old); }
	std::string text() const { return m_buffer.str(); }

private:
	std::ostringstream	m_buffer;
	std::streambuf *	m_old;
};

} // namespace


TEST(JadeFunctions, WaterDensityAndDebyeHueckelSlope) {
	EXPECT_NEAR(JADE_LIB::rho_w(0), 0.99984252, 1e-12);
	EXPECT_NEAR(JADE_LIB::rho_w(25), 0.9970479, 5e-8);
	// published density of water at 4 °C (maximum, 0.99997) and 60 °C (0.98320)
	EXPECT_NEAR(JADE_LIB::rho_w(4), 0.99997, 1e-5);
	EXPECT_NEAR(JADE_LIB::rho_w(60), 0.98320, 1e-5);
	EXPECT_NEAR(JADE_LIB::DebyeHuckelTerm_A_V(298.15), 1.83156, 5e-6);
	EXPECT_EQ(JADE_LIB::klein_g(0), 0);
	EXPECT_NEAR(JADE_LIB::klein_g(2), 0.5 * (1 - 3 * std::exp(-2.0)), 1e-15);
	// c0 + c1/(T - 225) + c2/T + c3 T + c4 T^2 + c5 ln T at T = 300
	const double c[6] = { 1, 75, 300, 0.01, 1e-4, 2 };
	EXPECT_NEAR(JADE_LIB::T_polynom(300, c), 1 + 1 + 1 + 3 + 9 + 2 * std::log(300.0), 1e-12);
}


TEST(JadeLib, BuiltInData) {
	JADE_LIB::Jade jade;
	std::string errText;
	ASSERT_TRUE(jade.init("", errText)) << errText;
	EXPECT_TRUE(jade.m_ions.empty()); // nothing selected
	EXPECT_TRUE(jade.m_ionPairs.empty());

	// all seven ions and twelve pairs when all are selected
	ASSERT_TRUE(jade.init("Na K Mg Ca Cl NO3 SO4", errText)) << errText;
	ASSERT_EQ(jade.m_ions.size(), 7u);
	EXPECT_EQ(jade.m_cationCount, 4u);
	EXPECT_EQ(jade.m_anionCount, 3u);
	EXPECT_EQ(jade.m_ions[6].m_charge, -2);
	EXPECT_EQ(jade.m_ions[6].m_molarMass, 96.064);
	EXPECT_EQ(jade.m_ions[4].m_volumePoly[5], -5080.861763);
	ASSERT_EQ(jade.m_ionPairs.size(), 12u);
	EXPECT_EQ(jade.m_ionPairs[0].m_cationName + " " + jade.m_ionPairs[0].m_anionName, "Na Cl");
	EXPECT_EQ(jade.m_ionPairs[11].m_cationName + " " + jade.m_ionPairs[11].m_anionName, "Ca SO4");
	for (std::size_t p = 0; p < 12; ++p) {
		const bool sulfate2 = p == 8 || p == 11; // Mg SO4, Ca SO4
		EXPECT_EQ(jade.m_ionPairs[p].m_alpha1, sulfate2 ? 1.4 : 2.0) << p;
		EXPECT_EQ(jade.m_ionPairs[p].m_alpha2, sulfate2 ? 12.0 : 0.0) << p;
	}
	EXPECT_EQ(jade.m_ionPairs[8].m_beta2VPoly[2], -631.2967767);
	EXPECT_EQ(jade.m_ionPairs[8].m_cVPoly[2], -0.161780451);
	EXPECT_EQ(jade.m_ionPairs[8].m_cationIndex, 2u);
	EXPECT_EQ(jade.m_ionPairs[8].m_anionIndex, 6u);
}


TEST(JadeLib, DensityOfSodiumChloride) {
	JADE_LIB::Jade jade;
	std::string errText;
	// no ions: pure water, 1000 rho_w(25 °C)
	EXPECT_NEAR(jade.density(298.15, {}), 997.0479, 1e-4);

	ASSERT_TRUE(jade.init("Na Cl", errText)) << errText;
	ASSERT_EQ(jade.m_ionPairs.size(), 1u);
	const std::vector<double> m = { 1, 1 };
	// by hand: V0(Na) = 1.795907472 - 294.0785093/73.15 + 1.17223e-5 * 298.15^2 = -1.18226 cm3/mol,
	// V0(Cl) = 17.7765 cm3/mol; (1000 + 58.443) g / (1002.8029 + 16.5943) cm3
	const double rho = jade.density(298.15, m);
	EXPECT_NEAR(rho, 1038.108, 1e-3);
	double density = 0, volume = 0;
	jade.calculate(298.15, m, density, volume);
	EXPECT_DOUBLE_EQ(density, rho);
	EXPECT_NEAR(volume, 0.00101959, 5e-9);
	// excess volume: Debye-Hueckel part A_V I / b ln(1 + b sqrt I) = 1.20335 and the pair term
	// R T (2 BV + Z CV) = 0.66095 cm3
	const double vex = jade.V_excess(298.15, m);
	EXPECT_NEAR(vex, 1.8643, 1e-4);
	// with the excess volume the density is that of published tables of 1 mol/kg NaCl at
	// 25 °C, 1036.2 kg/m3 (within 0.1 %)
	const double rhoWithExcess = 1058.443 / (volume * 1e6 + vex) * 1e3;
	EXPECT_NEAR(rhoWithExcess, 1036.2, 1.036);
	// values beyond the selected ions are ignored
	EXPECT_EQ(jade.density(298.15, { 1, 1, 5 }), rho);
}


TEST(JadeLib, ShortMolalityVector) {
	JADE_LIB::Jade jade;
	std::string errText;
	ASSERT_TRUE(jade.init("Na Cl", errText));
	EXPECT_EQ(jade.density(298.15, { 1 }), -1);
	double density = 7, volume = 8;
	CerrCapture err;
	jade.calculate(298.15, { 1 }, density, volume);
	EXPECT_EQ(err.text(), "Molality vector size mismatch!\n");
	EXPECT_EQ(density, 7);
	EXPECT_EQ(volume, 8);
}


TEST(JadeLib, Selection) {
	JADE_LIB::Jade jade;
	std::string errText;
	// a pair is kept only when both ions are selected
	ASSERT_TRUE(jade.init("Na SO4", errText)) << errText;
	ASSERT_EQ(jade.m_ionPairs.size(), 1u);
	EXPECT_EQ(jade.m_ionPairs[0].m_anionName, "SO4");
	EXPECT_EQ(jade.m_ionPairs[0].m_anionIndex, 1u);

	// an unknown name fails and leaves both lists as they were
	errText = "old";
	EXPECT_FALSE(jade.initialize("Na Xx", errText));
	EXPECT_EQ(errText, "Couldn't find ion definition for 'Xx'!");
	EXPECT_EQ(jade.m_ions.size(), 2u);
	EXPECT_EQ(jade.m_ionPairs.size(), 1u);
	EXPECT_FALSE(jade.init("Na Xx", errText));
	EXPECT_EQ(errText, "Couldn't find ion definition for 'Xx'!");

	// a name given twice is selected and counted twice; the vector needs a value for each
	ASSERT_TRUE(jade.init("Na Na\tCl", errText)) << errText;
	EXPECT_EQ(jade.m_cationCount, 2u);
	EXPECT_EQ(jade.m_ions.size(), 3u);
	EXPECT_EQ(jade.density(298.15, { 1, 1 }), -1);
	EXPECT_GT(jade.density(298.15, { 1, 0, 1 }), 1000);

	// a second initialisation chooses among the ions selected before
	ASSERT_TRUE(jade.init("Na Cl K", errText));
	ASSERT_TRUE(jade.initialize("Cl", errText));
	EXPECT_FALSE(jade.initialize("Na", errText));
}


TEST(JadeLib, RecordLists) {
	JADE_LIB::Jade jade;
	std::string errText;
	// the third record of a list that started empty fails: number 3
	EXPECT_FALSE(jade.readIons("Cation Na 1 22.99 1 2 3 4 5 6;\nAnion Cl -1 35.453 1 2 3 4 5 6;\n"
							   "Anion SO4 -2 96.064 1 2 3 4 5;Cation K 1 39.098 0 0 0 0 0 0",
							   errText));
	EXPECT_EQ(errText, "Error reading ion definition #3!");
	EXPECT_EQ(jade.m_ions.size(), 2u); // the ions read so far stay
	// two records without ';' are one piece, of which the first is read
	ASSERT_TRUE(jade.readIons(";Cation K 1 39.098 0 0 0 0 0 0 Cation Ca 2 40.078 0 0 0 0 0 0;;", errText));
	EXPECT_EQ(jade.m_ions.size(), 3u);
	EXPECT_FALSE(jade.readIons("cation Mg 2 24.305 0 0 0 0 0 0", errText));
	EXPECT_EQ(errText, "Error reading ion definition #4!");

	std::string zeros24;
	for (int i = 0; i < 24; ++i)
		zeros24 += "0 ";
	ASSERT_TRUE(jade.readIonPairs(" \nCApar Na Cl " + zeros24 + "2 0 CApar K Cl;" + zeros24 + ";2.0;0.0;", errText))
		<< errText;
	EXPECT_EQ(jade.m_ionPairs.size(), 2u);
	EXPECT_FALSE(jade.readIonPairs("CApar Na Cl;" + zeros24 + "2.0;", errText));
	EXPECT_EQ(errText, "Error reading ion pair definition #3!");
	EXPECT_FALSE(jade.readIonPairs("junk CApar Na Cl;" + zeros24 + "2.0 0;", errText));
	EXPECT_EQ(errText, "Error reading ion pair definition #3!");

	// the list variant of init takes the given records
	const std::vector<JADE_LIB::Ion> ions = jade.m_ions;
	const std::vector<JADE_LIB::IonPair> pairs = jade.m_ionPairs;
	JADE_LIB::Jade fromLists;
	ASSERT_TRUE(fromLists.init("K Cl", errText, ions, pairs));
	EXPECT_EQ(fromLists.m_ionPairs.size(), 1u);
	EXPECT_EQ(fromLists.m_ionPairs[0].m_cationName, "K");

	jade.clear();
	EXPECT_TRUE(jade.m_ions.empty());
	EXPECT_TRUE(jade.m_ionPairs.empty());
	EXPECT_EQ(jade.m_cationCount + jade.m_anionCount, 0u);
}


class JadeFile : public test::TempDirTest {};

TEST_F(JadeFile, DataFile) {
	// the built-in Na Cl data as a file, records over several lines
	const std::string content =
		" ;;\n"
		"Cation Na   1 22.990 1.795907472 -294.0785093 0.0 0.0 0.0000117223 0.0;\n"
		"\t;\n"
		"Anion Cl -1 35.453 26750.45747 -124.737509 -543048.678\n"
		"   16.16147585 -0.008767696 -5080.861763;\n"
		"CApar Na Cl;\n"
		"-0.000323607 0.016348755 0.009960859 4.20156E-07 6.68534E-10 0.0;\n"
		"0.0 0.04841709 0.0 -1.98078E-06 0.0 0.0;0.0 0.0 0.0 0.0 0.0 0.0;\n"
		"-1.36236E-05 -0.000759292 0.001922454 8.2612E-08 -1.45621E-10 0.0;2.0 0.0;\n";
	JADE_LIB::Jade fromFile, builtIn;
	std::string errText;
	ASSERT_TRUE(fromFile.init("Na Cl", errText, writeFile("jade.txt", content).str())) << errText;
	ASSERT_TRUE(builtIn.init("Na Cl", errText)) << errText;
	EXPECT_EQ(fromFile.density(298.15, { 1, 1 }), builtIn.density(298.15, { 1, 1 }));
	EXPECT_EQ(fromFile.V_excess(298.15, { 1, 1 }), builtIn.V_excess(298.15, { 1, 1 }));

	struct Case {
		std::string content, message;
	};
	const Case cases[] = {
		{ "Na 1 22.99\nCation K 1 39.098 0 0 0 0 0 0;\n",
		  "[Jade::init]  Expected keyword in line 'Na 1 22.99'!" },
		{ "Cation K 1 39.098 0 0 0 0 0 0;\nCation Na 1 22.99;\n", "Error reading ion definition #2!" },
		{ "Cation K 1 39.098 0 0 0 0 0 0;\nCApar K Cl 1 2 3\n", "Error reading ion pair definition #1!" },
	};
	for (const Case & c : cases) {
		JADE_LIB::Jade jade;
		errText.clear();
		EXPECT_FALSE(jade.init("", errText, writeFile("bad.txt", c.content).str()));
		EXPECT_EQ(errText, c.message);
	}
	// a failure before the end of the file keeps the lists
	EXPECT_FALSE(builtIn.init("Na", errText, writeFile("bad.txt", "junk\n").str()));
	EXPECT_EQ(builtIn.m_ions.size(), 2u);
	const std::string missing = fileName("missing.txt").str();
	EXPECT_FALSE(builtIn.init("Na", errText, missing));
	EXPECT_EQ(errText, "[Jade::init]  Can't open file '" + missing + "'!");
	EXPECT_FALSE(builtIn.init("Na", errText, m_dir));
	EXPECT_EQ(errText, "[Jade::init]  Can't open file '" + m_dir + "'!");
}
