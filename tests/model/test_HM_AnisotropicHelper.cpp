#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include <KOR_Constants.h>
#include <KOR_Parameter.h>

#include <HYGRION_Element.h>
#include <HYGRION_Side.h>

#include <MM_Material.h>

#include <HM_AnisotropicHelper.h>

using HYGRION::Side;

namespace {

/*! A material whose function groups give distinct, hand-computable values per direction d
	(0 U, 1 V, 2 W):
	- Kirchhoff potential (d + 1) x Theta_l;
	- lgKl = -10 + d + Theta_l, so Kl = 10^(-10 + d + Theta_l);
	- vapour conductivity from mew(RH) = 10 (d + 1) (1 + RH) and THETA_POR 0.5;
	- air permeability (d + 1) x 1e-12 (constant);
	- thermal conductivity, constant model: LAMBDA (0.5 (d + 1)) + 0.56 Theta_l + LAMBDA_ICE Theta_ice.
*/
MM::Material directionalMaterial(MM::MaterialDirection highest) {
	MM::Material m;
	m.m_maxDirection = highest;
	for (unsigned int d = 0; d < 3; ++d) {
		MM::MoistureTransport & mt = m.m_moistureTransport[d];
		mt.m_psi.setValues({0, 1}, {0, d + 1.0});
		mt.m_functions[MM::MoistureTransport::F_LGKL_THETAL].setValues({0, 1}, {-10.0 + d, -9.0 + d});
		mt.m_functions[MM::MoistureTransport::F_MEW_RH].setValues({0, 1}, {10.0 * (d + 1), 20.0 * (d + 1)});
		mt.m_vaporFunctionType = MM::MoistureTransport::VFT_MEW_RH;
		mt.m_thetaPor = 0.5;
		m.m_airTransport[d].m_kgDry = (d + 1) * 1e-12;
		MM::ThermalTransport & tt = m.m_thermalTransport[d];
		tt.m_lambdaModel = MM::ThermalTransport::LM_CONSTANT;
		tt.m_lambdaDry = 0.5 * (d + 1);
		tt.m_ignoreMoisture = false;
	}
	return m;
}

/*! An element whose direction matrix maps material direction m to grid direction g with the
	weight D[m][g].
*/
HYGRION::Element elementWith(const double (&D)[3][3]) {
	HYGRION::Element e;
	for (unsigned int m = 0; m < 3; ++m)
		for (unsigned int g = 0; g < 3; ++g)
			e.m_directionMatrix[3 * m + g] = D[m][g];
	return e;
}

const double IDENTITY[3][3] = { {1, 0, 0}, {0, 1, 0}, {0, 0, 1} };
/*! U along y, V along x, W along z. */
const double U_Y_V_X[3][3] = { {0, 1, 0}, {1, 0, 0}, {0, 0, 1} };

/*! One of the five function helpers at fixed arguments, and the value of material direction d
	computed by hand.
*/
struct Helper {
	const char *	name;
	std::function<double(const MM::Material &, const HYGRION::Element &, Side::Orientation)>	helper;
	std::function<double(unsigned int d)>	byHand;
};

// arguments: Theta_l 0.2 m3/m3, RH 0.5, T 283.15 K, Theta_ice 0.01 m3/m3
const Helper HELPERS[] = {
	{ "Psi",
	  [](const MM::Material & m, const HYGRION::Element & e, Side::Orientation o) {
		  return HYGRION_MODEL::anisotropicPsiThetal(m, e, o, 0.2); },
	  [](unsigned int d) { return (d + 1) * 0.2; } },
	{ "Kl",
	  [](const MM::Material & m, const HYGRION::Element & e, Side::Orientation o) {
		  return HYGRION_MODEL::anisotropicKlThetal(m, e, o, 0.2); },
	  [](unsigned int d) { return std::pow(10.0, -10.0 + d + 0.2); } },
	{ "Kv",
	  [](const MM::Material & m, const HYGRION::Element & e, Side::Orientation o) {
		  return HYGRION_MODEL::anisotropicKvThetal(m, e, o, 0.2, 0.5); },
	  // Kv of still air / mew x (0.5 - 0.2) / 0.5, with mew = 15 (d + 1) at RH 0.5
	  [](unsigned int d) {
		  return KOR::DV_AIR / (KOR::R_VAPOR * KOR::T_REF_23) / (15.0 * (d + 1)) * 0.6; } },
	{ "Kg",
	  [](const MM::Material & m, const HYGRION::Element & e, Side::Orientation o) {
		  return HYGRION_MODEL::anisotropicKgThetal(m, e, o, 0.2); },
	  [](unsigned int d) { return (d + 1) * 1e-12; } },
	{ "lambda",
	  [](const MM::Material & m, const HYGRION::Element & e, Side::Orientation o) {
		  return HYGRION_MODEL::anisotropicLambdaThetal(m, e, o, 0.2, 283.15, 0.01); },
	  [](unsigned int d) { return 0.5 * (d + 1) + 0.56 * 0.2 + KOR::LAMBDA_ICE * 0.01; } },
};

} // namespace


TEST(AnisotropicHelper, DirectionValuesByHighestDirection) {
	const Side::Orientation X = Side::X, Y = Side::Y, Z = Side::Z;
	for (const Helper & h : HELPERS) {
		SCOPED_TRACE(h.name);
		// isotropic (and "no data", treated alike): the U value in every direction, whatever V
		// and W hold
		for (MM::MaterialDirection k : { MM::MD_U, MM::MD_NONE }) {
			const MM::Material m = directionalMaterial(k);
			const HYGRION::Element e = elementWith(IDENTITY);
			for (Side::Orientation o : { X, Y, Z })
				EXPECT_NEAR(h.helper(m, e, o), h.byHand(0), 1e-14 * h.byHand(0));
		}
		// U and V, U along y and V along x: V in x, U in y, and U again for the W direction in z
		{
			const MM::Material m = directionalMaterial(MM::MD_V);
			const HYGRION::Element e = elementWith(U_Y_V_X);
			EXPECT_NEAR(h.helper(m, e, X), h.byHand(1), 1e-14 * h.byHand(1));
			EXPECT_NEAR(h.helper(m, e, Y), h.byHand(0), 1e-14 * h.byHand(0));
			EXPECT_NEAR(h.helper(m, e, Z), h.byHand(0), 1e-14 * h.byHand(0));
		}
		// all three, material axes turned by 45 degrees in the x-y plane: half of U and half
		// of V in x and y, W in z
		{
			const MM::Material m = directionalMaterial(MM::MD_W);
			const double turned[3][3] = { {0.5, 0.5, 0}, {0.5, 0.5, 0}, {0, 0, 1} };
			const HYGRION::Element e = elementWith(turned);
			const double mixed = 0.5 * h.byHand(0) + 0.5 * h.byHand(1);
			EXPECT_NEAR(h.helper(m, e, X), mixed, 1e-14 * mixed);
			EXPECT_NEAR(h.helper(m, e, Y), mixed, 1e-14 * mixed);
			EXPECT_NEAR(h.helper(m, e, Z), h.byHand(2), 1e-14 * h.byHand(2));
		}
		// an unknown highest direction gives 0 and evaluates nothing: empty tables would throw
		{
			MM::Material m;
			m.m_maxDirection = static_cast<MM::MaterialDirection>(7);
			EXPECT_EQ(h.helper(m, elementWith(IDENTITY), X), 0);
		}
	}
}


TEST(AnisotropicHelper, ThermalExpansion) {
	using HYGRION_MODEL::anisotropicThermalExpansion;
	const HYGRION::Element identity = elementWith(IDENTITY);
	const HYGRION::Element swapped = elementWith(U_Y_V_X);

	// no ALPHA parameters at all
	MM::Material none;
	none.m_maxDirection = MM::MD_W;
	for (Side::Orientation o : { Side::X, Side::Y, Side::Z })
		EXPECT_EQ(anisotropicThermalExpansion(none, identity, o), 0);

	// values in the parameters' own unit (mm/mK), not in the base unit (m/mK)
	MM::Material m;
	m.m_paraMechanical[MM::Material::ALPHA] = KOR::Parameter("ALPHA", 0.005, "mm/mK");
	m.m_paraMechanical[MM::Material::ALPHA_V] = KOR::Parameter("ALPHA_V", 0.008, "mm/mK");
	m.m_paraMechanical[MM::Material::ALPHA_W] = KOR::Parameter("ALPHA_W", 0.011, "mm/mK");
	m.m_maxDirection = MM::MD_U;
	EXPECT_DOUBLE_EQ(anisotropicThermalExpansion(m, swapped, Side::X), 0.005);
	m.m_maxDirection = MM::MD_V;
	EXPECT_DOUBLE_EQ(anisotropicThermalExpansion(m, swapped, Side::X), 0.008);
	EXPECT_DOUBLE_EQ(anisotropicThermalExpansion(m, swapped, Side::Y), 0.005);
	EXPECT_DOUBLE_EQ(anisotropicThermalExpansion(m, swapped, Side::Z), 0.005);
	m.m_maxDirection = MM::MD_W;
	EXPECT_DOUBLE_EQ(anisotropicThermalExpansion(m, identity, Side::Z), 0.011);
	m.m_maxDirection = static_cast<MM::MaterialDirection>(5);
	EXPECT_EQ(anisotropicThermalExpansion(m, identity, Side::X), 0);

	// a mean of the three directions within NEAR_ZERO of 0 gives 0 in every direction
	m.m_paraMechanical[MM::Material::ALPHA_W] = KOR::Parameter("ALPHA_W", -0.013, "mm/mK");
	m.m_maxDirection = MM::MD_W;
	for (Side::Orientation o : { Side::X, Side::Y, Side::Z })
		EXPECT_EQ(anisotropicThermalExpansion(m, identity, o), 0);
}
