// The air balance and the air convection flux modules in a small wall model: the pressure field
// of a one-dimensional wall compared with the series resistances of the air path, the quantities
// the air part publishes, and the upwind fluxes computed by hand.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <KOR_Constants.h>

#include <HYGRION_ArgParser.h>
#include <HYGRION_BoundaryCond.h>
#include <HYGRION_ClimateCond.h>
#include <HYGRION_Element.h>
#include <HYGRION_Interface.h>
#include <HYGRION_Side.h>

#include <MM_Material.h>

#include <HM_Model.h>
#include <HM_ModelImpl.h>
#include <HM_ModuleBEAir.h>
#include <HM_ModuleBEHeat.h>
#include <HM_ModuleBEHeatMoisture.h>
#include <HM_Quantities.h>

#include "HygrothermalWallProject.h"
#include "ModelTest.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

using HYGRION::BoundaryCond;
using HYGRION_MODEL::ModelImpl;
namespace Q = HYGRION_MODEL::QUANTITIES;

namespace {

/*! Ten 10 mm elements of one brick (KG 1e-12 s), heat and air balances, interfaces without conditions. */
class AirModulesTest : public test::ModelTest {
protected:
	void init(const std::string & module, const std::string & extra = std::string()) {
		writeFile("Brick.m6", test::heatMaterialText("Brick", 1800, 850, 0.6));
		test::HeatProject p;
		p.m_module = module;
		p.m_extraSimulationParameters = extra;
		p.m_materials = test::materialReference("Brick", "${Project Directory}/Brick.m6");
		p.m_xSteps = test::steps(10, 0.01);
		p.m_interfaces = test::detailedInterface("Left", {}) + test::detailedInterface("Right", {});
		p.m_assignments = test::assignment("Material", "Element", "Brick", "0 0 9 0")
						  + test::assignment("Interface", "Left", "Left", "0 0 0 0")
						  + test::assignment("Interface", "Right", "Right", "9 0 9 0");
		initModelFrom(p.text(), "wall.h6p", true);
	}
};

/*! A gas pressure climate condition and an "AirConvection" exchange condition linked to it. */
struct Exchange {
	Exchange(double coefficient, double pressure) {
		climate.m_type = HYGRION::ClimateCond::CC_GAS_PRESSURE;
		climate.m_currentValue = pressure;
		bc.m_type = BoundaryCond::BC_AIR_CONVECTION;
		bc.m_kind = BoundaryCond::BK_EXCHANGE;
		bc.m_para[BoundaryCond::P_EXCHANGE_COEFFICIENT].value = coefficient;
		bc.m_climateConds[HYGRION::ClimateCond::CC_GAS_PRESSURE] = &climate;
		iface.m_boundaryConds[BoundaryCond::BC_AIR_CONVECTION] = {&bc};
	}
	HYGRION::ClimateCond	climate;
	BoundaryCond			bc;
	HYGRION::Interface		iface;
};

} // namespace


TEST_F(AirModulesTest, HeatAirModuleThroughItsHeatBase) {
	ASSERT_NO_FATAL_FAILURE(init("BEHeatAir"));
	ModelImpl & m = *ModelImpl::m_self;
	// handed out as the heat balance; the air part found by a type test
	ASSERT_NE(dynamic_cast<HYGRION_MODEL::ModuleBEHeat *>(m.m_moduleBE.get()), nullptr);
	HYGRION_MODEL::ModuleBEAir * air = dynamic_cast<HYGRION_MODEL::ModuleBEAir *>(m.m_moduleBE.get());
	ASSERT_NE(air, nullptr);
	EXPECT_EQ(m.m_moduleBE->nEquations(), 1u);
	EXPECT_STREQ(m.m_moduleBE->identifier(), "BEHeatAir");
	for (unsigned int e = 0; e < 10; ++e) {
		EXPECT_EQ(test::state(e, Q::State::GasPressure), 101325) << e;
		EXPECT_EQ(test::state(e, Q::State::AirPermeability), 1e-12) << e;	// dry Kg of the material
		EXPECT_NEAR(test::state(e, Q::State::Temperature), 293.15, 1e-9) << e;
	}
	EXPECT_EQ(air->m_airSolver, nullptr);	// no field at the initial time

	// 10 Pa across, exchange 1e-6 s/m on both sides, Kg 1e-9 s: the resistances in series from
	// air to air 1/h + dx/(2 Kg) + 9 * dx/Kg + dx/(2 Kg) + 1/h
	for (unsigned int e = 0; e < 10; ++e)
		test::state(e, Q::State::AirPermeability) = 1e-9;
	Exchange left(1e-6, 101335), right(1e-6, 101325);
	// the elements from left to right (the numbering may run either way)
	std::vector<const HYGRION::Element *> row;
	for (const HYGRION::Element * el = &m.m_elements[0]; el->m_sides[0] != nullptr && el->m_sides[0]->m_leftElement;)
		el = el->m_sides[0]->m_leftElement;
	for (const HYGRION::Element * el = &m.m_elements[0]; el != nullptr;) {
		row.insert(row.begin(), el);
		el = el->m_sides[0] != nullptr ? el->m_sides[0]->m_leftElement : nullptr;
	}
	for (const HYGRION::Element * el = row.back(); el->m_sides[1] != nullptr && el->m_sides[1]->m_rightElement;) {
		el = el->m_sides[1]->m_rightElement;
		row.push_back(el);
	}
	ASSERT_EQ(row.size(), 10u);
	ASSERT_NE(row.front()->m_sides[0], nullptr);
	ASSERT_NE(row.back()->m_sides[1], nullptr);
	HYGRION::Side & lowerBoundary = *row.front()->m_sides[0];
	HYGRION::Side & upperBoundary = *row.back()->m_sides[1];
	const HYGRION::Interface * lowerInterface = lowerBoundary.m_interface;
	const HYGRION::Interface * upperInterface = upperBoundary.m_interface;
	lowerBoundary.m_interface = &left.iface;
	upperBoundary.m_interface = &right.iface;
	const unsigned int flux = test::slot(KOR::Quantity::FLUX, Q::Flux::FluxAirConvection);
	const unsigned int bcflux = test::slot(KOR::Quantity::BCFLUX, Q::Flux::FluxAirConvection);
	// a side holds only the slots of its kind (inner sides FLUX, boundary sides BCFLUX): a write
	// into the other kind's slot would land outside the side's row (the sanitizer build sees it)
	m.setTime(3600);
	air->updatePressureField();
	const double F = 10 / (1e6 + 0.005 / 1e-9 + 0.09 / 1e-9 + 0.005 / 1e-9 + 1e6);
	EXPECT_NEAR(F, 9.803922e-8, 1e-13);
	EXPECT_NEAR(m.m_sideFluxQuantities[lowerBoundary.m_index][bcflux], F, 1e-15);
	EXPECT_NEAR(m.m_sideFluxQuantities[upperBoundary.m_index][bcflux], F, 1e-15);
	double p = 101335 - F * (1e6 + 0.005 / 1e-9);	// first element: behind the exchange and half a cell
	for (unsigned int i = 0; i < 10; ++i) {
		const unsigned int e = row[i]->m_n;
		const HYGRION::Side & upper = *row[i]->m_sides[1];
		if (i < 9) {
			EXPECT_NEAR(m.m_sideFluxQuantities[upper.m_index][flux], F, 1e-15) << e;
		}
		EXPECT_NEAR(test::state(e, Q::State::GasPressure), p, 1e-6) << e;
		EXPECT_NEAR(test::state(e, Q::State::GasPressureOffset), p - 101325, 1e-6) << e;
		// both x faces carry F: (F + F) / (2 * 1.205)
		EXPECT_NEAR(test::state(e, Q::State::AirVelocityMagnitude), F / 1.205, 1e-15) << e;
		p -= F * 0.01 / 1e-9;
	}

	// upwind enthalpy of an inner side: the left element's temperature for flow to the right,
	// the right element's for flow to the left
	test::state(row[3]->m_n, Q::State::Temperature) = 293.15;
	test::state(row[4]->m_n, Q::State::Temperature) = 273.15;
	const HYGRION::Side & s34 = *row[3]->m_sides[1];
	double * f = m.m_sideFluxQuantities[s34.m_index];
	HYGRION_MODEL::AbstractModuleFlux * enthalpy = test::fluxModule("FluxAirConvectionEnthalpy");
	ASSERT_NE(enthalpy, nullptr);
	const unsigned int h = test::slot(KOR::Quantity::FLUX, Q::Flux::FluxEnthalpyAirConvection);
	const double cases[][2] = { {1e-7, 1e-7 * 1006 * 293.15}, {-1e-7, -1e-7 * 1006 * 273.15}, {0, 0} };
	for (const auto & c : cases) {
		f[flux] = c[0];
		enthalpy->updateFlux(s34.m_index);
		EXPECT_NEAR(f[h], c[1], 1e-12) << c[0];
	}
	lowerBoundary.m_interface = lowerInterface;
	upperBoundary.m_interface = upperInterface;
}


TEST_F(AirModulesTest, HeatAirMoistureModuleKeepsTheSolversGasPressure) {
	ASSERT_NO_FATAL_FAILURE(init("BEHeatAirMoisture", test::defaultRelativeHumidity(60)));
	ModelImpl & m = *ModelImpl::m_self;
	ASSERT_NE(dynamic_cast<HYGRION_MODEL::ModuleBEHeatMoisture *>(m.m_moduleBE.get()), nullptr);
	HYGRION_MODEL::ModuleBEAir * air = dynamic_cast<HYGRION_MODEL::ModuleBEAir *>(m.m_moduleBE.get());
	ASSERT_NE(air, nullptr);
	EXPECT_EQ(m.m_moduleBE->nEquations(), 2u);
	// an evaluation leaves the gas pressure of the air part (101325 Pa before the first field),
	// not the estimate 1.205 * 287.1 * T + p_v of the heat and moisture balances
	// the permeability follows the liquid content of the same evaluation: below the dry 1e-12 s
	for (unsigned int e = 0; e < 10; ++e) {
		EXPECT_EQ(test::state(e, Q::State::GasPressure), 101325) << e;
		const double thetal = test::state(e, Q::State::LiquidContent);
		EXPECT_GT(thetal, 0) << e;
		EXPECT_LT(test::state(e, Q::State::AirPermeability), 1e-12) << e;
		EXPECT_EQ(test::state(e, Q::State::AirPermeability),
				  m.m_elements[e].m_material->m_airTransport[MM::MD_U].Kg_Thetal(thetal)) << e;
	}
	test::state(2, Q::State::GasPressure) = 101000;
	ASSERT_EQ(m.ydot(nullptr), STEPRA::ModelInterface::CalculationSuccess);
	EXPECT_EQ(test::state(2, Q::State::GasPressure), 101000);

	// vapour carried by the air: F p_v R_AIR / (R_VAPOR p_g) of the upwind element, then its
	// enthalpy (C_VAPOR T + H_EVAP) following the sign of the vapour flux
	const HYGRION::Side * side = nullptr;
	for (const HYGRION::Side & s : m.m_sides)
		if (s.m_leftElement != nullptr && s.m_rightElement != nullptr)
			side = &s;
	ASSERT_NE(side, nullptr);
	const unsigned int l = side->m_leftElement->m_n, r = side->m_rightElement->m_n;
	test::state(l, Q::State::VaporPressure) = 1200;
	test::state(l, Q::State::GasPressure) = 101400;
	test::state(l, Q::State::Temperature) = 293.15;
	test::state(r, Q::State::VaporPressure) = 800;
	test::state(r, Q::State::GasPressure) = 101300;
	test::state(r, Q::State::Temperature) = 278.15;
	double * f = m.m_sideFluxQuantities[side->m_index];
	HYGRION_MODEL::AbstractModuleFlux * vapour = test::fluxModule("FluxAirConvectionMoisture");
	HYGRION_MODEL::AbstractModuleFlux * enthalpy = test::fluxModule("FluxAirConvectionMoistureEnthalpy");
	ASSERT_NE(vapour, nullptr);
	ASSERT_NE(enthalpy, nullptr);
	EXPECT_LT(vapour->evaluationPriority(), enthalpy->evaluationPriority());
	const unsigned int fa = test::slot(KOR::Quantity::FLUX, Q::Flux::FluxAirConvection);
	const unsigned int gv = test::slot(KOR::Quantity::FLUX, Q::Flux::FluxVaporConvection);
	const unsigned int hv = test::slot(KOR::Quantity::FLUX, Q::Flux::FluxEnthalpyVaporConvection);
	struct Case { double fa, gv, hv; };
	const double gRight = 1e-6 * 1200 * 287.1 / (461.89 * 101400);
	const double gLeft = -1e-6 * 800 * 287.1 / (461.89 * 101300);
	const Case cases[] = {
		{1e-6, gRight, gRight * (2050 * 293.15 + 3.08e6)},
		{-1e-6, gLeft, gLeft * (2050 * 278.15 + 3.08e6)},
		{0, 0, 0}
	};
	for (const Case & c : cases) {
		f[fa] = c.fa;
		vapour->updateFlux(side->m_index);
		enthalpy->updateFlux(side->m_index);
		EXPECT_NEAR(f[gv], c.gv, 1e-20) << c.fa;
		EXPECT_NEAR(f[hv], c.hv, 1e-12) << c.fa;
	}
	// the vapour enthalpy follows the vapour flux, not the air flux
	f[fa] = 1e-6;
	f[gv] = -1e-9;
	enthalpy->updateFlux(side->m_index);
	EXPECT_NEAR(f[hv], -1e-9 * (2050 * 278.15 + 3.08e6), 1e-12);
	(void)air;
}


TEST_F(AirModulesTest, AnisotropicHeatAirMoistureModuleFillsAllDirections) {
	ASSERT_NO_FATAL_FAILURE(init("BEHeatAirMoistureAnisotropic", test::defaultRelativeHumidity(60)));
	ModelImpl & m = *ModelImpl::m_self;
	ASSERT_NE(dynamic_cast<HYGRION_MODEL::ModuleBEAirAnisotropic *>(m.m_moduleBE.get()), nullptr);
	EXPECT_EQ(m.m_moduleBE->nEquations(), 2u);
	// an isotropic material: the same wet permeability, below the dry 1e-12 s, in every direction
	for (unsigned int e = 0; e < 10; ++e) {
		const double kx = test::state(e, Q::State::AirPermeability);
		EXPECT_GT(kx, 0) << e;
		EXPECT_LT(kx, 1e-12) << e;
		EXPECT_NEAR(test::state(e, Q::State::AirPermeability_Y), kx, 1e-25) << e;
		EXPECT_NEAR(test::state(e, Q::State::AirPermeability_Z), kx, 1e-25) << e;
		EXPECT_EQ(test::state(e, Q::State::GasPressure), 101325) << e;
	}
	// an air-tight material: nothing in any direction, whatever the moisture
	MM::Material & brick = m.m_materials[0];
	brick.m_identification.m_flags |= MM::MaterialIdentification::AIR_TIGHT;
	for (unsigned int e = 0; e < 10; ++e) {
		ASSERT_EQ(m.m_moduleBE->updateStates(e, m.m_y0.data() + 2 * e), 0);
		EXPECT_EQ(test::state(e, Q::State::AirPermeability), 0) << e;
		EXPECT_EQ(test::state(e, Q::State::AirPermeability_Y), 0) << e;
		EXPECT_EQ(test::state(e, Q::State::AirPermeability_Z), 0) << e;
	}
	brick.m_identification.m_flags &= ~static_cast<unsigned int>(MM::MaterialIdentification::AIR_TIGHT);
}
