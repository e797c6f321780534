/*
 * Checks how a change of one base parameter of a material spreads to the parameters and function
 * tables that depend on it. The first test calls ScaleSplineFnc directly; the others load a
 * material into the editor widget, queue an answer for each question they expect, change a value
 * and compare prompts, stored parameters and spline points. The widget's working material is
 * shared by the steps of a test, so later steps start from the values earlier ones left. Answers
 * must be queued before the change that asks, and prompts cleared before the next comparison,
 * because they accumulate.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <KOR_Exception.h>
#include <KOR_LinearSpline.h>

#include "MaterialEditorFixture.h"
#include "MaterialFunctionsFixture.h"

namespace {

typedef MM::Material M;

/*! R_VAPOR * T_REF_23 = 461.89 J/kgK * 296.15 K. */
const double RV_T = 461.89 * 296.15;

/*! A material with the base parameters and function sections given. */
MM::Material material(const std::string & storage, const std::string & transport, const std::string & sections) {
	// The arguments are pasted in as text: storage and transport lines land under the header
	// before them and must end with a newline, while sections has to bring its own headers. RHO
	// and LAMBDA are already given, so callers leave them out.
	return test::materialFromSections("[IDENTIFICATION]\n  NAME = en: Scaled material\n"
		"\n[STORAGE_BASE_PARAMETERS]\n  RHO = 1500 kg/m3\n" + storage
		+ "\n[TRANSPORT_BASE_PARAMETERS]\n  LAMBDA = 0.5 W/mK\n" + transport + sections);
}

/*! The vapour functions of the µ and sd cases: lgKv (0, -10), (0.4, -12) and mew (0, 10), (1, 5). */
const char * const VAPOR_FUNCTIONS = "\n[MOISTURE_TRANSPORT]\n  FUNCTION = lgKv(Theta_l)\n  0 0.4\n  -10 -12\n"
									 "  FUNCTION = mew(RH)\n  0 1\n  10 5\n";

// Takes the vector by value, so the expected values are scaled in a copy.
std::vector<double> scaled(std::vector<double> v, double factor) {
	for (double & x : v)
		x *= factor;
	return v;
}

} // namespace

namespace test {

/*! Changes of base parameters through changeBaseParameter(), with the editor's questions
	answered by the test.
*/
class MaterialScalingTest : public MaterialEditorTest {
protected:
	const MM::Material & working() { return m_widget.material(); }
	// The whole material as text, used as a snapshot: comparing two of them also reveals changes
	// in parameters and functions a test does not look at by name.
	std::string text() { return m_widget.material().toString(0, false); }
	// The table accessors take a non-const material, hence the cast; the tests only read through
	// it. The result refers into the working material, so take it after the change, or copy the
	// vector first when the old values are needed, as kvBefore does.
	const KOR::LinearSpline & function(KOR::LinearSpline & (*table)(MM::Material &)) {
		return table(const_cast<MM::Material &>(m_widget.material()));
	}
	// Gives -1 for a parameter that is not set.
	double value(int group, int index) { return m_widget.basicParameterValue(group, index); }
	// A value of -9999 removes the parameter. False does not mean that nothing was stored: a
	// change whose scaling fails returns false and still keeps the new value.
	bool change(int group, int index, double v) { return m_widget.changeBaseParameter(group, index, true, v); }
};

} // namespace test

using test::MaterialScalingTest;
using test::briefs;


// The factor is the new value divided by the first or last value of the chosen vector, and it
// multiplies that whole vector; the other vector stays as it is.
TEST(ScaleSplineFnc, ScalesOneVectorToTheNewValue) {
	struct Case {
		const char *		m_name;
		bool				m_scaleX;
		// Selects the reference value: the first one if true, the last one if false.
		bool				m_useFirst;
		double				m_newValue;
		std::vector<double>	m_x;
		std::vector<double>	m_y;
	};
	// spline (1, 4), (2, 5), (4, 8)
	const std::vector<Case> cases = {
		{ "x, first becomes 3", true, true, 3, { 3, 6, 12 }, { 4, 5, 8 } },
		{ "x, last becomes 2", true, false, 2, { 0.5, 1, 2 }, { 4, 5, 8 } },
		{ "y, first becomes 2", false, true, 2, { 1, 2, 4 }, { 2, 2.5, 4 } },
		{ "y, last becomes -16", false, false, -16, { 1, 2, 4 }, { -8, -10, -16 } }
	};
	// The last case traced: the reference is the last y, 8, so the factor is -16 / 8 = -2 and 4,
	// 5, 8 become -8, -10, -16. A negative factor is fine for y, as only x has to stay in rising
	// order.
	for (const Case & c : cases) {
		KOR::LinearSpline s;
		s.setValues({ 1, 2, 4 }, { 4, 5, 8 });
		ScaleSplineFnc(s, c.m_scaleX, c.m_useFirst, c.m_newValue);
		EXPECT_EQ(s.m_x, c.m_x) << c.m_name;
		EXPECT_EQ(s.m_y, c.m_y) << c.m_name;
		EXPECT_TRUE(s.m_valid) << c.m_name;
	}

	// An empty spline has no reference value; the call returns without an exception and leaves it
	// empty.
	KOR::LinearSpline empty;
	ScaleSplineFnc(empty, true, true, 5);
	EXPECT_TRUE(empty.m_x.empty());

	// values as small as air permeabilities scale
	KOR::LinearSpline permeability;
	// The reference 1e-12 is the largest value of its vector, so it counts as a usable divisor;
	// the 0 at the end stays 0 under any factor.
	permeability.setValues({ 0, 0.35 }, { 1e-12, 0 });
	ScaleSplineFnc(permeability, false, true, 3e-12);
	EXPECT_EQ(permeability.m_y, std::vector<double>({ 3e-12, 0 }));

	// a reference that is 0 beside the other values
	KOR::LinearSpline zero;
	// The first x is exactly 0. The first y, 1e-11, is larger than the 1e-12 that scaled above,
	// but it is negligible beside 2, so the check for 0 depends on the size of the other values
	// and not on a fixed limit.
	zero.setValues({ 0, 1 }, { 1e-11, 2 });
	for (const auto & choice : { std::make_pair(true, true), std::make_pair(false, true) }) {
		try {
			ScaleSplineFnc(zero, choice.first, choice.second, 3);
			// Reached only if the call returns normally; without it a missing exception would go
			// unnoticed.
			ADD_FAILURE() << "no exception";
		}
		catch (KOR::Exception & ex) {
			EXPECT_STREQ(ex.what(), "Cannot scale spline function if scaling value is 0");
			EXPECT_STREQ(ex.location(), "[ScaleSplineFnc]");
		}
	}
	// The check for 0 comes before any value is multiplied, so the refused spline keeps its
	// points.
	EXPECT_EQ(zero.m_y, std::vector<double>({ 1e-11, 2 }));

	// a negative factor turns the x values round: no spline any more
	KOR::LinearSpline turned;
	// The factor is -2 / 2 = -1, which turns x = 1, 2 into -1, -2, a falling order.
	turned.setValues({ 1, 2 }, { 1, 1 });
	EXPECT_THROW(ScaleSplineFnc(turned, true, false, -2), KOR::Exception);
}


// The ratios are Aw / sqrt(Kleff) and Aw / sqrt(Dleff). They link the parameters when one of them
// changes, so without Aw they have to become invalid too.
TEST_F(MaterialScalingTest, RemovingAwMakesBothRatiosMinusOne) {
	load(material("  THETA_POR = 0.4 m3/m3\n  THETA_EFF = 0.35 m3/m3\n",
				  "  MEW = 10 -\n  AW = 0.2 kg/m2s05\n  KLEFF = 1e-08 s\n  DLEFF = 1e-06 m2/s\n",
				  "\n[MOISTURE_TRANSPORT]\n  FUNCTION = lgKl(Theta_l)\n  0 0.35\n  -20 -8\n"));
	// 0.2 / sqrt(1e-8) = 2000, 0.2 / sqrt(1e-6) = 200
	EXPECT_NEAR(m_widget.awKleffRatio(), 2000, 1e-9);
	EXPECT_NEAR(m_widget.awDleffRatio(), 200, 1e-9);
	// Removal takes no question, although Kleff and Dleff were linked to Aw.
	EXPECT_TRUE(change(1, M::AW, -9999));
	EXPECT_EQ(m_widget.awKleffRatio(), -1);
	EXPECT_EQ(m_widget.awDleffRatio(), -1);
	EXPECT_EQ(value(1, M::AW), -1);
	EXPECT_EQ(rowOf("Aw - "), -1);
	EXPECT_TRUE(prompts().empty());

	// a later KLEFF change still asks about Kl, but offers no Aw any more
	answer({ true });
	// With the ratio at -1 no Aw can be calculated: a stale 2000 would bring it back as 2000 *
	// sqrt(4e-8) = 0.4.
	EXPECT_TRUE(change(1, M::KLEFF, 4e-8));
	EXPECT_EQ(briefs(prompts()), std::vector<std::string>({ "question: Change Kleff" }));
	EXPECT_EQ(value(1, M::AW), -1);
	EXPECT_NEAR(function(test::lgKlTable).m_y.back(), std::log10(4e-8), 1e-12);
}


// µ 10 -> 20 with SD 0.2 m: SD 0.4 m, mew(RH) doubled, lgKv moved to the permeability of µ 20.
TEST_F(MaterialScalingTest, MuScalesSdMewAndKv) {
	load(material("  THETA_POR = 0.4 m3/m3\n", "  MEW = 10 -\n  SD = 0.2 m\n", VAPOR_FUNCTIONS));
	answer({ true });
	// The factor 20 / 10 = 2 applies to SD and mew(RH). Kv is not multiplied by it, but gets a new
	// first value calculated from the new µ.
	EXPECT_TRUE(change(1, M::MEW, 20));
	EXPECT_EQ(briefs(prompts()), std::vector<std::string>({ "question: Change µ" }));
	EXPECT_EQ(prompts()[0].m_text, "Change of µ should lead to change of vapor transport function. Should we proceed with this scaling?");
	EXPECT_EQ(value(1, M::MEW), 20);
	EXPECT_NEAR(value(1, M::SD), 0.4, 1e-15);
	EXPECT_EQ(function(test::mewTable).m_y, std::vector<double>({ 20, 10 }));
	// log10(2.662e-5 / (20 * 461.89 * 296.15)) = log10(9.7304e-12) = -11.01187...
	const double first = std::log10(2.662e-5 / (20 * RV_T));
	EXPECT_NEAR(first, -11.01187, 1e-5);
	const KOR::LinearSpline & kv = function(test::lgKvTable);
	ASSERT_EQ(kv.m_y.size(), 2u);
	EXPECT_NEAR(kv.m_y[0], first, 1e-12);
	// The logarithms themselves are multiplied by first / -10, about 1.1012, not shifted by a
	// constant: -12 becomes about -13.2142, whereas a shift would give -13.01187.
	EXPECT_NEAR(kv.m_y[1], -12 * first / -10, 1e-12);
	EXPECT_EQ(kv.m_x, std::vector<double>({ 0, 0.4 }));

	// No: the value is stored, nothing scaled
	prompts().clear();
	// This step starts from µ 20 and the functions already scaled to it, so the values expected
	// below are 20 and 10 and not the loaded ones.
	answer({ false });
	EXPECT_TRUE(change(1, M::MEW, 25));
	EXPECT_EQ(value(1, M::MEW), 25);
	EXPECT_EQ(function(test::mewTable).m_y, std::vector<double>({ 20, 10 }));
}


// With a previous µ of 0 the factor 5 / 0 does not exist. The question still comes first, and only
// after a yes does the information say that nothing can be scaled; it needs no queued answer.
TEST_F(MaterialScalingTest, MuOfZeroBeforeStoresTheNewValueWithoutScaling) {
	load(material("  THETA_POR = 0.4 m3/m3\n", "  MEW = 0 -\n  SD = 0.2 m\n",
				  "\n[MOISTURE_TRANSPORT]\n  FUNCTION = mew(RH)\n  0 1\n  10 5\n"));
	answer({ true });
	EXPECT_TRUE(change(1, M::MEW, 5));
	EXPECT_EQ(briefs(prompts()), std::vector<std::string>({ "question: Change µ", "information: Change µ" }));
	EXPECT_EQ(prompts()[1].m_text, "The functions cannot be scaled, because the previous value is 0 or missing.");
	EXPECT_EQ(value(1, M::MEW), 5);
	EXPECT_EQ(value(1, M::SD), 0.2);
	EXPECT_EQ(function(test::mewTable).m_y, std::vector<double>({ 10, 5 }));
}


TEST_F(MaterialScalingTest, SdScalesMuKvAndMew) {
	// MEW 10 is derived from mew(RH) at 0
	load(material("  THETA_POR = 0.4 m3/m3\n", "  SD = 0.2 m\n", VAPOR_FUNCTIONS));
	// A precondition: the material text has no MEW, and the expected 20 below holds only if
	// loading has derived 10.
	ASSERT_EQ(value(1, M::MEW), 10);
	answer({ true });
	EXPECT_TRUE(change(1, M::SD, 0.4));
	EXPECT_EQ(briefs(prompts()), std::vector<std::string>({ "question: Change sd-value" }));
	EXPECT_EQ(value(1, M::SD), 0.4);
	// The factor 0.4 / 0.2 = 2 carries over to µ, and Kv is then set from the new µ of 20.
	EXPECT_NEAR(value(1, M::MEW), 20, 1e-13);
	EXPECT_NEAR(function(test::lgKvTable).m_y[0], std::log10(2.662e-5 / (20 * RV_T)), 1e-12);
	EXPECT_EQ(function(test::mewTable).m_y, std::vector<double>({ 20, 10 }));

	// MEW removed: the µ-value that Kv would follow is missing, mew(RH) still follows sd
	prompts().clear();
	EXPECT_TRUE(change(1, M::MEW, -9999));
	// A copy, not a reference: a reference would show the values after the change and make the
	// comparison meaningless.
	const std::vector<double> kvBefore = function(test::lgKvTable).m_y;
	answer({ true });
	EXPECT_TRUE(change(1, M::SD, 0.8));
	EXPECT_EQ(briefs(prompts()), std::vector<std::string>({ "question: Change sd-value", "information: Change sd-value" }));
	EXPECT_EQ(value(1, M::SD), 0.8);
	EXPECT_EQ(value(1, M::MEW), -1);
	EXPECT_EQ(function(test::lgKvTable).m_y, kvBefore);
	// The factor comes from sd, 0.8 / 0.4 = 2, so 20 and 10 double even though there is no µ.
	EXPECT_EQ(function(test::mewTable).m_y, std::vector<double>({ 40, 20 }));
}


// A scaling that fails leaves every function as it was; the new value stays.
TEST_F(MaterialScalingTest, FailedScalingKeepsTheFunctions) {
	struct Case {
		const char *	m_name;
		std::string		m_sections;
		const char *	m_errorTitle;
	};
	const std::vector<Case> cases = {
		{ "retention starting with water content 0",
		  "\n[MOISTURE_STORAGE]\n  FUNCTION = Theta_l(pC)_de\n  0 4 12\n  0 0.1 0\n", "Error scaling Theta_l(pC) function" },
		// the retention function scales, the one-point Kl at 0 does not: nothing is taken over
		{ "liquid conductivity ending at water content 0",
		  "\n[MOISTURE_STORAGE]\n  FUNCTION = Theta_l(pC)_de\n  0 4 12\n  0.35 0.1 0\n"
		  "\n[MOISTURE_TRANSPORT]\n  FUNCTION = lgKl(Theta_l)\n  0\n  -8\n", "Error scaling Kl(Theta_l) function" }
	};
	for (const Case & c : cases) {
		load(material("  THETA_POR = 0.4 m3/m3\n  THETA_EFF = 0.35 m3/m3\n", "  MEW = 10 -\n  KLEFF = 1e-08 s\n", c.m_sections));
		// Taken after loading, so parameters the editor derives on loading are in both texts and
		// do not show up as differences.
		const std::string before = text();
		prompts().clear();
		answer({ true });
		// The first case fails because the reference is the retention value at the first point, 0.
		// In the second, 0.35 scales to 0.3, but the last x of Kl is 0 and cannot be a divisor.
		EXPECT_FALSE(change(0, M::THETA_EFF, 0.3)) << c.m_name;
		// The note about the functions comes before the scaling is tried, so it is shown even when
		// the scaling then fails. ASSERT guards the access to the third prompt below.
		ASSERT_EQ(briefs(prompts()), std::vector<std::string>({ "question: Function scaling.", "note: Theta_Eff changed.",
																 std::string("critical: ") + c.m_errorTitle })) << c.m_name;
		EXPECT_EQ(prompts()[2].m_text, "Cannot scale spline function if scaling value is 0") << c.m_name;
		// THETA_EFF as the only difference proves that the retention function, which had scaled in
		// the second case, was not taken over.
		EXPECT_EQ(test::changedLines(before, text()),
				  std::vector<std::string>({ "-   THETA_EFF                = 0.35 m3/m3", "+   THETA_EFF                = 0.3 m3/m3" }))
			<< c.m_name;
		// The table cell must show the stored value as well, despite the false result.
		EXPECT_EQ(table()->item(rowOf(QString(QChar(0x0398)) + "eff - "), 1)->text(), "0.3") << c.m_name;
	}
}


// Θeff 0.3 -> 0.33 of the brick: storage, Kl and lambda(Theta_l) scaled, THETA_80 from the scaled storage.
TEST_F(MaterialScalingTest, EffectiveSaturationScalesStorageLiquidAndThermalFunctions) {
	load(test::readTestMaterial("brick_all_sections_17.m6"));
	answer({ true });
	EXPECT_TRUE(change(0, M::THETA_EFF, 0.33));
	ASSERT_EQ(briefs(prompts()), std::vector<std::string>({ "question: Function scaling.", "note: Theta_Eff changed." }));
	EXPECT_EQ(prompts()[0].m_text, "Change of ThetaEff should lead to scaling of moisture storage, liquid conductivity and "
								   "thermal conductivity functions.Should these functions be scaled?");
	EXPECT_EQ(prompts()[1].m_id, "Material_Theta_Eff_Scaling");
	EXPECT_EQ(prompts()[1].m_text, "Theta_Eff was changed hence the following functions must be changed\n"
								   "\n - Moisture rentention Theta_l(pC)\n - Reverse moisture rentention pC(Theta_l)"
								   "\n - Liquid conductivity Kl(Theta_l)\n - Liquid diffusivity Dl(Theta_l)"
								   "\n - Thermal conductivity Lambda(Theta_l)");
	const double f = 0.33 / 0.3;
	// Compares with a tolerance, because multiplying by 0.33 / 0.3 rounds and exact equality could
	// fail on the last digits.
	auto near = [](const std::vector<double> & a, const std::vector<double> & b) {
		if (a.size() != b.size())
			return false;
		for (std::size_t i = 0; i < a.size(); ++i)
			if (std::fabs(a[i] - b[i]) > 1e-14)
				return false;
		return true;
	};
	// Water content is the y of the retention function but the x of its inverse, of Kl and of
	// lambda, so a different vector is scaled in each; pC and conductivity values stay.
	EXPECT_TRUE(near(function(test::retentionTable).m_y, scaled({ 0.3, 0.28, 0.15, 0.03, 0.005, 0 }, f)));
	EXPECT_EQ(function(test::retentionTable).m_x, std::vector<double>({ 0, 2, 4, 6, 8, 12 }));
	EXPECT_TRUE(near(function(test::inverseTable).m_x, scaled({ 0, 0.005, 0.03, 0.15, 0.28, 0.3 }, f)));
	EXPECT_TRUE(near(function(test::lgKlTable).m_x, scaled({ 0, 0.1, 0.2, 0.3 }, f)));
	EXPECT_EQ(function(test::lgKlTable).m_y, std::vector<double>({ -20, -14, -10, -8 }));
	EXPECT_TRUE(near(function(test::lambdaThetaTable).m_x, { 0, 0.33 }));
	// the air permeability follows the porosity, not Θeff
	EXPECT_EQ(function(test::kgTable).m_x, std::vector<double>({ 0, 0.35 }));

	// THETA_80: the scaled retention at pC = log10(-ln(0.8) * 1000 * 461.89 * 296.15) = 7.4846,
	// between (6, 0.033) and (8, 0.0055)
	const double pc80 = std::log10(-std::log(0.8) * 1000 * RV_T);
	// Linear interpolation between the two scaled points: 0.033 + 0.7423 * (0.0055 - 0.033) =
	// 0.012587.
	const double theta80 = 0.03 * f + (pc80 - 6) / 2 * (0.005 * f - 0.03 * f);
	// The brick comes with a THETA_80 of 0.005, so this also shows that a value already set is
	// replaced once the storage is scaled.
	EXPECT_NEAR(value(0, M::THETA_80), theta80, 1e-9);
	EXPECT_NEAR(theta80, 0.012587, 1e-6);
}


TEST_F(MaterialScalingTest, PorosityFollowsAndRefusesTheEffectiveSaturation) {
	load(test::readTestMaterial("brick_all_sections_17.m6"));

	// below Θeff 0.3: refused
	EXPECT_FALSE(change(0, M::THETA_POR, 0.2));
	ASSERT_EQ(briefs(prompts()), std::vector<std::string>({ "critical: Error change base parameter" }));
	EXPECT_EQ(prompts()[0].m_text, "Cannot set new value (0.2) for Theta_Por");
	EXPECT_EQ(value(0, M::THETA_POR), 0.35);

	// above: Kg(Theta_l) follows the porosity (the brick has a retention function)
	prompts().clear();
	answer({ true });
	EXPECT_TRUE(change(0, M::THETA_POR, 0.5));
	ASSERT_EQ(briefs(prompts()), std::vector<std::string>({ "question: Function scaling.", "note: Theta_Por changed." }));
	EXPECT_EQ(prompts()[0].m_text, "Change of porosity should lead to scaling of Kv(Thetal) and Kg(Thetal) function."
								   "Should these functions be scaled?");
	EXPECT_EQ(prompts()[1].m_text, "Theta_Por was changed hence the following functions must be changed\n"
								   "\n - Air permeability Kg(Theta_l)");
	EXPECT_EQ(value(0, M::THETA_POR), 0.5);
	// The last water content equals the old porosity, 0.35, and moves with it to 0.5.
	EXPECT_EQ(function(test::kgTable).m_x, std::vector<double>({ 0, 0.5 }));

	// Θeff above the porosity raises the porosity first, which asks about its functions itself
	prompts().clear();
	// One answer for each of the two questions. Both are no, yet both parameters are stored: a no
	// declines the scaling, not the change of value.
	answer({ false, false });
	EXPECT_TRUE(change(0, M::THETA_EFF, 0.6));
	EXPECT_EQ(briefs(prompts()), std::vector<std::string>({ "question: Function scaling.", "question: Function scaling." }));
	EXPECT_TRUE(prompts()[0].m_text.startsWith("Change of porosity"));
	EXPECT_TRUE(prompts()[1].m_text.startsWith("Change of ThetaEff"));
	EXPECT_EQ(value(0, M::THETA_POR), 0.6);
	EXPECT_EQ(value(0, M::THETA_EFF), 0.6);
}


TEST_F(MaterialScalingTest, UnchangedValuesChangeAndAskNothing) {
	load(test::readTestMaterial("brick_all_sections_17.m6"));
	const std::string before = text();
	struct Case {
		int		m_group;
		int		m_index;
		double	m_value;
	};
	// The offsets of 5e-11 lie within the tolerance and count as unchanged. LAMBDA is left out
	// because it reports its information even for an unchanged value.
	const std::vector<Case> cases = {
		{ 1, M::AW, 0.2 }, { 1, M::KLEFF, 1e-8 }, { 1, M::KG, 1e-12 }, { 1, M::MEW, 10 + 5e-11 },
		{ 0, M::RHO, 1800 + 5e-11 }, { 0, M::THETA_EFF, 0.3 }, { 0, M::THETA_POR, 0.35 }, { 2, M::ALPHA, 0.005 }
	};
	for (const Case & c : cases) {
		EXPECT_TRUE(change(c.m_group, c.m_index, c.m_value)) << c.m_group << " " << c.m_index;
		EXPECT_TRUE(prompts().empty()) << c.m_group << " " << c.m_index;
	}
	EXPECT_EQ(text(), before);
	// Exact on purpose: 1800 + 5e-11 is a different double, so equality shows that the typed value
	// was dropped and not stored.
	EXPECT_EQ(value(0, M::RHO), 1800);

	// a change above the tolerance is stored
	EXPECT_TRUE(change(0, M::RHO, 1800.001));
	EXPECT_EQ(value(0, M::RHO), 1800.001);
}


TEST_F(MaterialScalingTest, AwAndLiquidConductivityFollowEachOther) {
	load(test::readTestMaterial("brick_all_sections_17.m6"));
	// AW 0.2, KLEFF 1e-8: ratio 2000; Aw 0.4 gives KLEFF (0.4 / 2000)^2 = 4e-8
	answer({ true, true });
	// The new Kleff goes through its own change, which asks the second question before scaling
	// lgKl. It must not feed back into Aw, which stays at the typed 0.4.
	EXPECT_TRUE(change(1, M::AW, 0.4));
	EXPECT_EQ(briefs(prompts()), std::vector<std::string>({ "question: Change Aw", "question: Change Kleff" }));
	EXPECT_EQ(prompts()[0].m_text, "Change of Aw should lead to change of Kleff and scaling of liquid conductivity function. "
								   "Should we change these too?");
	// The tolerance is absolute, so it has to be tiny beside 4e-8 to mean anything.
	EXPECT_NEAR(value(1, M::KLEFF), 4e-8, 1e-22);
	EXPECT_EQ(value(1, M::AW), 0.4);
	// lgKl's last value becomes log10(4e-8) = -7.39794
	const double last = std::log10(4e-8);
	const KOR::LinearSpline & kl = function(test::lgKlTable);
	EXPECT_NEAR(kl.m_y.back(), last, 1e-12);
	// The whole lgKl curve is multiplied by last / -8, about 0.9247, so the dry end moves from -20
	// to about -18.49.
	EXPECT_NEAR(kl.m_y.front(), -20 * last / -8, 1e-12);
	// The ratio survives the change: 0.4 / sqrt(4e-8) = 2000. The next step relies on it.
	EXPECT_DOUBLE_EQ(m_widget.awKleffRatio(), 2000);

	// KLEFF typed: Aw follows (sqrt(1.6e-7) * 2000 = 0.8), asked once
	prompts().clear();
	answer({ true });
	EXPECT_TRUE(change(1, M::KLEFF, 1.6e-7));
	EXPECT_EQ(briefs(prompts()), std::vector<std::string>({ "question: Change Kleff" }));
	EXPECT_NEAR(value(1, M::AW), 0.8, 1e-12);
	EXPECT_NEAR(function(test::lgKlTable).m_y.back(), std::log10(1.6e-7), 1e-12);

	// No to Kleff: nothing follows
	prompts().clear();
	answer({ false });
	EXPECT_TRUE(change(1, M::KLEFF, 2e-7));
	// Aw and lgKl still belong to the previous Kleff of 1.6e-7, since a no cuts the link for this
	// change.
	EXPECT_NEAR(value(1, M::AW), 0.8, 1e-12);
	EXPECT_NEAR(function(test::lgKlTable).m_y.back(), std::log10(1.6e-7), 1e-12);
}


TEST_F(MaterialScalingTest, AirPermeabilityAndLambda) {
	load(test::readTestMaterial("brick_all_sections_17.m6"));
	answer({ true });
	EXPECT_TRUE(change(1, M::KG, 2e-12));
	EXPECT_EQ(briefs(prompts()), std::vector<std::string>({ "question: Change Kg" }));
	// The factor 2e-12 / 1e-12 = 2 comes from the value at water content 0; the 0 at saturation
	// stays 0.
	EXPECT_EQ(function(test::kgTable).m_y, std::vector<double>({ 2e-12, 0 }));

	// LAMBDA scales nothing and says so, changed or not
	prompts().clear();
	const std::vector<double> lambdaBefore = function(test::lambdaThetaTable).m_y;
	EXPECT_TRUE(change(1, M::LAMBDA, 0.7));
	// The same value again, to show that the information does not depend on an actual change.
	EXPECT_TRUE(change(1, M::LAMBDA, 0.7));
	EXPECT_EQ(briefs(prompts()), std::vector<std::string>({ "information: Lambda changed", "information: Lambda changed" }));
	EXPECT_EQ(prompts()[0].m_text, "Change of base parameter lambda doesn't lead to a scaling of an existing lmbda(Thetal) "
								   "or lambda(T) function");
	EXPECT_EQ(value(1, M::LAMBDA), 0.7);
	EXPECT_EQ(function(test::lambdaThetaTable).m_y, lambdaBefore);
}


TEST_F(MaterialScalingTest, MechanicalAndNewParametersAreStored) {
	load(test::readTestMaterial("brick_all_sections_17.m6"));
	const std::string before = text();
	EXPECT_TRUE(change(2, M::ALPHA, 0.012));
	EXPECT_TRUE(change(2, M::BETA_THETA_L, 0.003));
	EXPECT_TRUE(change(0, M::THETA_CAP, 0.25));
	EXPECT_TRUE(change(1, M::LAMBDA_DESIGN, 0.65));
	EXPECT_TRUE(prompts().empty());
	// The expected list has removed lines first, then added ones in the order of the material
	// text, not of the calls: ALPHA was changed first but follows THETA_CAP.
	EXPECT_EQ(test::changedLines(before, text()), std::vector<std::string>({
		"-   ALPHA                    = 0.005 mm/mK",
		"+   THETA_CAP                = 0.25 m3/m3",
		"+   LAMBDA_DESIGN            = 0.65 W/mK",
		"+   ALPHA                    = 0.012 mm/mK",
		"+   BETA_THETA_L             = 0.003 m3m/m3m" }));

	// parameters the table does not offer are not changed
	EXPECT_FALSE(change(0, M::THETA_80, 0.01));
	EXPECT_FALSE(change(0, M::THETA_LIM_HYG, 0.3));
	EXPECT_FALSE(change(1, M::LAMBDA_V, 0.9));
	EXPECT_FALSE(change(2, M::NUM_PARA_MECHANICAL, 1));
	EXPECT_FALSE(change(3, 0, 1));
	EXPECT_EQ(value(0, M::THETA_80), 0.005);
	// but a removable one is removed
	EXPECT_TRUE(change(0, M::THETA_80, -9999));
	EXPECT_EQ(value(0, M::THETA_80), -1);
}
