#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <KOR_Constants.h>

#include <HM_BalanceEquationTypes.h>
#include <HM_ModelImpl.h>

using HYGRION_MODEL::ModelImpl;

namespace {

/*! A model of one element of masonry (rho = 1800 kg/m3, c = 850 J/kgK, effective saturation
	0.3, open porosity 0.32) with the heat and moisture balances, or the heat balance alone.
*/
class RestartStateTest : public ::testing::Test {
protected:
	void SetUp() override {
		m_model.m_materials.resize(1);
		MM::Material & m = m_model.m_materials[0];
		m.m_paraStorage[MM::Material::RHO].set("RHO", 1800);
		m.m_paraStorage[MM::Material::CE].set("CE", 850);
		m.m_paraStorage[MM::Material::THETA_EFF].set("THETA_EFF", 0.3);
		m.m_paraStorage[MM::Material::THETA_POR].set("THETA_POR", 0.32);
		m_model.m_elements.resize(1);
		m_model.m_elements[0].m_n = 0;
		m_model.m_elements[0].m_material = &m_model.m_materials[0];
		m_model.m_nElements = 1;
		m_model.m_nEquations = 2;
		m_model.m_balanceEquationTypes = {HYGRION_MODEL::BET_HEAT, HYGRION_MODEL::BET_MOISTURE};
	}

	std::string judged(double E, double mw) const {
		const double y[2] = {E, mw};
		return m_model.implausibleState(3600, y);
	}

	ModelImpl m_model;
};

/*! rho c of the dry masonry, J/m3K. */
const double RHO_C = 1800 * 850.0;

} // namespace


// The temperature of the energy balance, E / (rho c + c_w m_w), must lie within 150 K and
// 1273.15 K; with 100 kg/m3 of moisture the heat capacity is 1.53e6 + 4.18e5 = 1.948e6 J/m3K.
// With the ice model the water may be frozen: then the temperature is (E + h m_w) / (rho c +
// c_ice m_w) with h = -232417 J/kg, and the state is plausible when the range between the two
// reaches into the limits. The moisture may lie 0.05 m3/m3 beyond 0 and beyond the open
// porosity of 0.32 m3/m3, the margin the moisture update takes: -50 to 370 kg/m3.
TEST_F(RestartStateTest, TemperatureAndMoistureRanges) {
	const double C = RHO_C + 100 * 4180.0;
	EXPECT_EQ(C, 1.948e6);
	const struct {
		double E;
		double mw;
		bool plausible;
	} cases[] = {
		{293.15 * C, 100, true},
		{150 * C, 100, true},
		{149.9 * C, 100, false},
		{1273.15 * C, 100, true},
		{1273.2 * C, 100, false},
		{-500, 100, false},
		{4.17e10, 100, false},
		{1e300, 100, false},
		{293.15 * (RHO_C + 369.9 * 4180.0), 369.9, true},
		{293.15 * (RHO_C + 370.1 * 4180.0), 370.1, false},
		// a negative content counts as dry for the temperature
		{293.15 * RHO_C, -49.9, true},
		{293.15 * RHO_C, -50.1, false},
		{293.15 * C, std::nan(""), false},
	};
	for (const auto & c : cases)
		EXPECT_EQ(judged(c.E, c.mw).empty(), c.plausible) << c.E << " J/m3, " << c.mw << " kg/m3: " << judged(c.E, c.mw);

	EXPECT_EQ(judged(149.9 * C, 100), "the energy density 2.92005e+08 J/m3 of " + m_model.elementText(0)
			  + " gives the temperature 149.9 K, outside the range of 150 K to 1273.15 K the model computes with");
	// the message gives the range the check takes
	EXPECT_EQ(judged(293.15 * C, 400), m_model.elementText(0) + " holds 400 kg/m3 of moisture, outside the range of -50 to "
			  "370 kg/m3 that its material can hold (320 kg/m3 at most, with a margin of 50 kg/m3)");
	EXPECT_EQ(judged(293.15 * RHO_C, -50.1), m_model.elementText(0) + " holds -50.1 kg/m3 of moisture, outside the range "
			  "of -50 to 370 kg/m3 that its material can hold (320 kg/m3 at most, with a margin of 50 kg/m3)");

	// 148.5 K liquid; frozen (0.99 * 150 * C - 232417 * 100) / (rho c + 2108 * 100) = 152.8 K
	EXPECT_FALSE(judged(0.99 * 150 * C, 100).empty());
	m_model.m_project.m_init.m_flag[HYGRION::Init::SF_USE_ICE].setOrClear("UseIce", true);
	EXPECT_TRUE(judged(0.99 * 150 * C, 100).empty());
	EXPECT_FALSE(judged(0.9 * 150 * C, 100).empty());	// 137.7 K frozen
}


// A moisture-tight material holds no moisture to check; the heat balance alone takes the
// temperature as E / C with the element's heat capacity C.
TEST_F(RestartStateTest, TightMaterialsAndTheHeatBalanceAlone) {
	m_model.m_materials[0].m_identification.m_flags = MM::MaterialIdentification::VAPOR_TIGHT
													   | MM::MaterialIdentification::WATER_TIGHT;
	EXPECT_TRUE(judged(293.15 * RHO_C, 5000).empty());
	EXPECT_FALSE(judged(100 * RHO_C, 5000).empty());

	m_model.m_nEquations = 1;
	m_model.m_balanceEquationTypes = {HYGRION_MODEL::BET_HEAT};
	m_model.m_elements[0].m_modelValue = 2e6;
	const double ok[1] = {300 * 2e6};
	const double cold[1] = {140 * 2e6};
	EXPECT_TRUE(m_model.implausibleState(0, ok).empty());
	EXPECT_FALSE(m_model.implausibleState(0, cold).empty());
	// without a heat capacity the element is not judged
	m_model.m_elements[0].m_modelValue = 0;
	EXPECT_TRUE(m_model.implausibleState(0, cold).empty());
}
