// The heat and moisture modules one formula at a time: states written by hand into a small
// wall model, one module's flux evaluated, compared with the value computed by hand in the
// comment; and the conservation of mass and energy of the whole evaluation for random states.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <KOR_Constants.h>
#include <KOR_PhysicsFunctions.h>

#include <HYGRION_ArgParser.h>
#include <HYGRION_ContactCond.h>

#include <HM_Model.h>
#include <HM_ModelImpl.h>
#include <HM_ModuleBCFluxMoistureEnthalpy.h>
#include <HM_ModuleBEHeatMoisture.h>
#include <HM_ModuleBEMoisture.h>
#include <HM_ModuleFluxVaporDiffusion.h>
#include <HM_ModuleHelpers.h>
#include <HM_Quantities.h>
#include <HM_SaturationLine.h>

#include "EvaluationFixture.h"
#include "HygrothermalWallProject.h"
#include "ModelTest.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

using HYGRION_MODEL::ModelImpl;
namespace Q = HYGRION_MODEL::QUANTITIES;

namespace {

const double PSAT_20 = KOR::saturation_vapor_pressure(293.15);

/*! Five 10 mm elements: brick, brick, plaster, air, brick. Left interface (lower boundary of
	element 0): vapour exchange with a coating (beta 5e-8 s/m, sd 0.1 m, 20 C, 50 %), water
	contact at the surface (pressure head 0 m, 10 C), heat exchange (8 W/m2K, 20 C). Right
	interface (upper boundary of element 4): vapour exchange (beta 2e-8 s/m, 5 C, 70 %),
	imposed water flux 2e-6 kg/m2s at 5 C, heat exchange (25 W/m2K, 5 C).
*/
class HygrothermalModulesTest : public test::ModelTest {
protected:
	void SetUp() override {
		test::HygroMaterial brick;
		writeFile("Brick_1.m6", test::hygroMaterialText(brick));
		test::HygroMaterial plaster;
		plaster.name = "Plaster";
		plaster.rho = 1200;
		plaster.transport = test::materialFunction("lgKl(Theta_l)", "0 0.1 0.2 0.28", "-19 -13 -11 -9");
		plaster.transportParameters = "  MEW                      = 8 -\n";
		writeFile("Plaster_2.m6", test::hygroMaterialText(plaster));
		test::HygroMaterial air;
		air.name = "Air";
		// the model refuses liquid transport data of air layers: they take liquid only at an
		// "AirBoundaryLiquid" contact
		air.flags = "AIR WATER_TIGHT";
		air.rho = 1.2;
		air.ce = 1000;
		air.thetaPor = 0.999;
		air.thetaEff = 0.999;
		air.storage = test::materialFunction("Theta_l(RH)", "0 0.99 1", "0 0.001 0.999");
		air.transport = test::materialFunction("lgKl(Theta_l)", "0 0.999", "-20 -10");
		air.transportParameters = "  MEW                      = 1 -\n";
		writeFile("Air_3.m6", test::hygroMaterialText(air));
	}

	/*! The project text; 'extra' goes into the simulation parameters. */
	test::HeatProject project(const std::string & extra = std::string()) const {
		test::HeatProject p;
		p.m_module = "BEHeatMoisture";
		// the pressure form and no clipping unless a test selects them
		p.m_extraSimulationParameters = test::simulationParameter("IsothermalTRef", "C", 20)
										+ test::defaultRelativeHumidity(60)
										+ test::simulationFlag("UseKirchhoffPotential", false)
										+ test::simulationFlag("PreventOverfilling", false) + extra;
		p.m_materials = test::materialReference("Brick", "${Project Directory}/Brick_1.m6")
						+ test::materialReference("Plaster", "${Project Directory}/Plaster_2.m6")
						+ test::materialReference("Air", "${Project Directory}/Air_3.m6");
		p.m_xSteps = test::steps(5, 0.01);
		p.m_interfaces = test::detailedInterface("Left", {"Left vapour", "Left water", "Left heat"})
						 + test::detailedInterface("Right", {"Right vapour", "Right water", "Right heat"});
		p.m_boundary = test::vaporCondition("Left vapour", 5e-8, 20, 50,
											"\t\t\t\t<KOR:Parameter name=\"SDValue\" unit=\"m\">0.1</KOR:Parameter>\n")
					   + test::waterContactCondition("Left water", "SurfaceValue",
													 "\t\t\t\t<CCReference type=\"PressureHead\">0 m</CCReference>\n"
													 "\t\t\t\t<CCReference type=\"Temperature\">10 C</CCReference>\n")
					   + test::exchangeCondition("Left heat", 8, 20)
					   + test::vaporCondition("Right vapour", 2e-8, 5, 70)
					   + test::waterContactCondition("Right water", "ImposedFlux",
													 "\t\t\t\t<CCReference type=\"WaterFlux\">2e-06 kg/m2s</CCReference>\n"
													 "\t\t\t\t<CCReference type=\"Temperature\">5 C</CCReference>\n")
					   + test::exchangeCondition("Right heat", 25, 5);
		p.m_assignments = test::assignment("Material", "Element", "Brick", "0 0 4 0")
						  + test::assignment("Material", "Element", "Plaster", "2 0 2 0")
						  + test::assignment("Material", "Element", "Air", "3 0 3 0")
						  + test::assignment("Interface", "Left", "Left", "0 0 0 0")
						  + test::assignment("Interface", "Right", "Right", "4 0 4 0");
		return p;
	}

	/*! Writes the project, sets the model up and evaluates it once at time 0. */
	void init(const test::HeatProject & p) {
		initModelFrom(p.text(), "wall.h6p", true);
	}

	/*! The sides: element e's lower (left) and upper (right) face. */
	static const HYGRION::Side & leftFace(unsigned int e) { return *ModelImpl::m_self->m_elements[e].m_sides[0]; }
	static const HYGRION::Side & rightFace(unsigned int e) { return *ModelImpl::m_self->m_elements[e].m_sides[1]; }

	/*! Evaluates one module's flux of the side and returns its slot; a boundary side gets its
		surface temperature first, as in the flux phase of an evaluation.
	*/
	static double flux(const char * module, const HYGRION::Side & side, KOR::Quantity::type_t type, const char * name) {
		HYGRION_MODEL::AbstractModuleFlux * m = test::fluxModule(module);
		EXPECT_NE(m, nullptr) << module;
		if (m == nullptr)
			return 0;
		if (side.m_interface != nullptr)
			ModelImpl::m_self->updateSurfaceTemperatures(&side.m_index, 1);
		m->updateFlux(side.m_index);
		return ModelImpl::m_self->m_sideFluxQuantities[side.m_index][test::slot(type, name)];
	}

	static void setFlag(HYGRION::Init::flag_t flag, const char * name, bool on) {
		ModelImpl::m_self->m_project.m_init.m_flag[flag].setOrClear(name, on);
	}
};

} // namespace


TEST_F(HygrothermalModulesTest, DivergencesBalanceBoundaryFluxesForRandomStates) {
	// For any states, sum V dy/dt over all elements equals the area-weighted boundary inflows,
	// for the energy and for the moisture balance: inner fluxes cancel, and the upper boundary
	// (element left of its side) stores its inflow negated.
	init(project());
	ModelImpl & m = *ModelImpl::m_self;
	ASSERT_EQ(m.m_nEquations, 2u);
	std::mt19937 random(7);
	std::uniform_real_distribution<double> temperature(275, 310);
	std::uniform_real_distribution<double> content(0.005, 0.25);
	for (int round = 0; round < 5; ++round) {
		std::vector<double> y(m.m_n);
		for (unsigned int e = 0; e < m.m_nElements; ++e) {
			const MM::Material & mat = *m.m_elements[e].m_material;
			const double T = temperature(random);
			const double mw = HYGRION_MODEL::helpers::isAir(mat) ? 0.01 * content(random) : 1000 * content(random);
			const double c = mat.m_paraStorage[MM::Material::RHO].value * mat.m_paraStorage[MM::Material::CE].value;
			y[2 * e] = (c + KOR::C_WATER * mw) * T;
			y[2 * e + 1] = mw;
		}
		std::vector<double> ydot(m.m_n);
		m.setTime(3600.0 * (round + 1));
		m.setY(y.data());
		ASSERT_EQ(m.ydot(ydot.data()), STEPRA::ModelInterface::CalculationSuccess);
		for (unsigned int k = 0; k < 2; ++k) {
			double stored = 0, gross = 0, inflow = 0;
			for (unsigned int e = 0; e < m.m_nElements; ++e) {
				stored += m.m_elements[e].m_V * ydot[2 * e + k];
				gross += std::fabs(m.m_elements[e].m_V * ydot[2 * e + k]);
			}
			for (const HYGRION::Side & s : m.m_sides) {
				if (s.m_interface == nullptr)
					continue;
				const double f = m.m_sideFluxQuantities[s.m_index][k];
				inflow += (s.m_leftElement != nullptr ? -f : f) * s.m_area;
			}
			EXPECT_NEAR(stored, inflow, 1e-12 * gross) << "equation " << k;
		}
	}
}


TEST_F(HygrothermalModulesTest, KeptFluxesEqualAFullEvaluation) {
	// The groups of a difference-quotient Jacobian change a few elements at one time: only their
	// states, the fluxes of the sides they touch and the derivatives of the elements at those
	// sides are computed anew. For random states and random choices of changed elements the
	// result equals bit for bit a full evaluation of the same states (after a time change), on 1
	// and 4 threads, for the pressure and the Kirchhoff form of the liquid flux, with and without
	// the overfilling limiter.
	init(project());
	ModelImpl & m = *ModelImpl::m_self;
	ASSERT_EQ(m.m_nEquations, 2u);
	// the team asked for, whatever the size of the model and of the machine
	m.m_minElementsPerThread = 1;
	m.m_processors = UINT_MAX;
	m.m_teamGovernor.m_adaptive = false;
	std::mt19937 random(3);
	const struct {
		bool	kirchhoff;
		bool	overfilling;
		int		threads;
	} cases[] = { {false, false, 1}, {false, false, 4}, {true, true, 1}, {true, true, 4} };
	for (const auto & c : cases) {
		SCOPED_TRACE(std::string(c.kirchhoff ? "Kirchhoff" : "pressure") + " form, " + std::to_string(c.threads)
					 + " threads");
		setFlag(HYGRION::Init::SF_USE_KIRCHHOFF_POTENTIAL, "UseKirchhoffPotential", c.kirchhoff);
		setFlag(HYGRION::Init::SF_PREVENT_OVERFILLING, "PreventOverfilling", c.overfilling);
		test::ThreadCount team(c.threads);
		const std::vector<double> y = test::randomHygrothermalStates(m, random);
		EXPECT_GT(test::expectKeptEvaluationsEqualFull(m, random, y, 7200, 10), 0u);
	}
}


TEST_F(HygrothermalModulesTest, StatesWithoutTransportAfterAStep) {
	// The work after a step for outputs of states alone updates the states without the
	// transport coefficients: every other state equals that of the whole update, the transport
	// coefficients keep their values, and the next evaluation at that state (the same time)
	// computes everything anew: its derivatives equal those of a full evaluation. For outputs of
	// the basic states alone only these are updated, with the values of the whole update.
	init(project());
	ModelImpl & m = *ModelImpl::m_self;
	for (bool basic : {false, true}) {
		SCOPED_TRACE(basic ? "basic states" : "states without transport");
		std::mt19937 random(11);
		const std::vector<double> y1 = test::randomHygrothermalStates(m, random);
		std::vector<double> y2 = test::randomHygrothermalStates(m, random);
		// every second element frozen at 260 K, so that the frost criterion counts
		for (unsigned int e = 0; e < m.m_nElements; e += 2) {
			const MM::Material & mat = *m.m_elements[e].m_material;
			const double cap = mat.m_paraStorage[MM::Material::RHO].value * mat.m_paraStorage[MM::Material::CE].value;
			y2[2 * e] = (cap + KOR::C_WATER * y2[2 * e + 1]) * 260;
		}
		const double t = 7200;
		// the whole update of y2 with the output quantities, for comparison
		m.setTime(t);
		m.setY(y2.data());
		std::vector<double> full(m.m_n);
		ASSERT_EQ(m.ydot(full.data()), STEPRA::ModelInterface::CalculationSuccess);
		m.updateModuleOutputQuantities();
		const std::vector<std::vector<double> > fullStates = m.m_elementStateQuantities;

		m.setY(y1.data());
		ASSERT_EQ(m.ydot(nullptr), STEPRA::ModelInterface::CalculationSuccess);
		const std::vector<std::vector<double> > statesOfY1 = m.m_elementStateQuantities;
		// the post-step work of outputs of every element's states
		m.m_postStep = ModelImpl::PostStepEvaluation();
		m.m_postStep.m_prepared = true;
		m.m_postStep.m_withoutTransport = true;
		m.m_postStep.m_basicStates = basic;
		for (unsigned int e = 0; e < m.m_nElements; ++e)
			m.m_postStep.m_elements.push_back(e);
		m.m_computeIntegralOutputs = true;
		m.stepCompleted(t, y2.data());
		unsigned int transportCoefficients = 0, basicStates = 0;
		for (unsigned int e = 0; e < m.m_nElements; ++e) {
			// air layers get the states without transport
			const bool air = (m.m_elements[e].m_material->m_identification.m_flags & MM::MaterialIdentification::AIR) != 0;
			for (unsigned int q = 0; q < fullStates[e].size(); ++q) {
				const bool transport = m.m_moduleBE->isTransportCoefficient(q);
				const bool computed = basic && !air ? m.m_moduleBE->isBasicState(q) : !transport;
				transportCoefficients += transport && e == 0;
				basicStates += m.m_moduleBE->isBasicState(q) && e == 0;
				EXPECT_FALSE(transport && m.m_moduleBE->isBasicState(q)) << "state " << q;
				EXPECT_EQ(m.m_elementStateQuantities[e][q], computed ? fullStates[e][q] : statesOfY1[e][q])
					<< "element " << e << ", state " << q;
			}
		}
		EXPECT_EQ(transportCoefficients, 4u);
		unsigned int frosty = 0;
		for (unsigned int e = 0; e < m.m_nElements; ++e)
			frosty += test::state(e, Q::State::IceCriteriaDIN4108_3) > 0;
		EXPECT_GT(frosty, 0u);
		// energy density, temperature, moisture mass density, liquid content, moisture by mass,
		// liquid volume ratio, degree of saturation, its part above 30 %, the ice criterion and
		// the hygric, thermal and total expansions in three directions and on average
		EXPECT_EQ(basicStates, 21u);

		std::vector<double> next(m.m_n);
		m.setTime(t);
		m.setY(y2.data());
		ASSERT_EQ(m.ydot(next.data()), STEPRA::ModelInterface::CalculationSuccess);
		EXPECT_EQ(next, full);
		m.updateModuleOutputQuantities();
		EXPECT_EQ(m.m_elementStateQuantities, fullStates);
	}
}


TEST_F(HygrothermalModulesTest, LiquidFluxFormulations) {
	init(project());
	ModelImpl & m = *ModelImpl::m_self;
	const HYGRION::Side & s01 = rightFace(0);		// brick | brick, weights 0.5, d 0.01 m
	ASSERT_DOUBLE_EQ(s01.m_distance, 0.01);
	test::state(0, Q::State::TotalLiquidPressurePotential) = -1e5;
	test::state(1, Q::State::TotalLiquidPressurePotential) = -3e5;
	test::state(0, Q::State::LiquidPermeability) = 1e-9;
	test::state(1, Q::State::LiquidPermeability) = 3e-9;
	test::state(0, Q::State::KirchhoffPotentialLiquidFlux) = 5e-3;
	test::state(1, Q::State::KirchhoffPotentialLiquidFlux) = 2e-3;
	test::state(1, Q::State::LiquidContent) = 0.1;
	auto liquid = [&](const HYGRION::Side & s) {
		return flux("FluxLiquidConvection", s, KOR::Quantity::FLUX, Q::Flux::FluxLiquidConvection);
	};

	// pressure form: K = 0.5 1e-9 + 0.5 3e-9 = 2e-9 s; g = 2e5 Pa 2e-9 / 0.01 = 0.04
	EXPECT_NEAR(liquid(s01), 0.04, 1e-15);

	// contact resistance 1e7 m/s in series: K = 2e-9 / (1e7 2e-9 / 0.01 + 1) = 2e-9 / 3
	HYGRION::ContactCond kc;
	kc.m_type = HYGRION::ContactCond::KC_ADDITIONAL_RESISTANCE;
	kc.m_heatConductionResistance = kc.m_vaporDiffusionResistance = kc.m_airConvectionResistance = 0;
	kc.m_saltDiffusionResistance = 0;
	kc.m_waterConductionResistance = 1e7;
	m.m_sides[s01.m_index].m_contactCond = &kc;
	EXPECT_NEAR(liquid(s01), 2e5 * 2e-9 / 3 / 0.01, 1e-15);
	// ... also with the Kirchhoff potential selected
	setFlag(HYGRION::Init::SF_USE_KIRCHHOFF_POTENTIAL, "UseKirchhoffPotential", true);
	EXPECT_NEAR(liquid(s01), 2e5 * 2e-9 / 3 / 0.01, 1e-15);
	// a barrier lets nothing pass
	kc.m_waterConductionResistance = 1e20;
	EXPECT_EQ(liquid(s01), 0);
	m.m_sides[s01.m_index].m_contactCond = nullptr;

	// Kirchhoff form, same material: (5e-3 - 2e-3) / 0.01, no material function involved
	EXPECT_NEAR(liquid(s01), 0.3, 1e-15);

	// Kirchhoff form between brick and plaster at one pressure and temperature: equilibrium,
	// the interface correction cancels the jump of the potentials
	const HYGRION::Side & s12 = rightFace(1);
	const MM::Material & brick = *m.m_elements[1].m_material;
	const MM::Material & plaster = *m.m_elements[2].m_material;
	ASSERT_NE(&brick, &plaster);
	for (double p : {-2e5, -3e6, -5e7}) {
		SCOPED_TRACE(p);
		for (unsigned int e : {1u, 2u}) {
			const MM::Material & mat = *m.m_elements[e].m_material;
			test::state(e, Q::State::TotalLiquidPressurePotential) = p;
			test::state(e, Q::State::Temperature) = 293.15;
			test::state(e, Q::State::KirchhoffPotentialLiquidFlux) =
				mat.m_moistureTransport[MM::MD_U].Psi_Thetal(mat.m_moistureStorage.Thetal_pl(p, 293.15));
		}
		const double jump = test::state(1, Q::State::KirchhoffPotentialLiquidFlux)
							- test::state(2, Q::State::KirchhoffPotentialLiquidFlux);
		ASSERT_NE(jump, 0);
		EXPECT_NEAR(liquid(s12), 0, 1e-9 * std::fabs(jump) / 0.01);
	}
}


TEST_F(HygrothermalModulesTest, LiquidFluxAtAirBoundary) {
	init(project());
	ModelImpl & m = *ModelImpl::m_self;
	const HYGRION::Side & s23 = rightFace(2);		// plaster (P, left) | air (A, right)
	HYGRION::ContactCond kc;
	kc.m_type = HYGRION::ContactCond::KC_AIR_MATERIAL_BOUNDARY;
	kc.m_kind = HYGRION::ContactCond::KK_EXCHANGE;
	kc.m_para[HYGRION::ContactCond::P_VAPOR_EXCHANGE_COEFFICIENT].set("VaporExchangeCoefficient", 3e-8);
	kc.m_para[HYGRION::ContactCond::P_HEAT_EXCHANGE_COEFFICIENT].set("HeatExchangeCoefficient", 5);
	kc.m_flag[HYGRION::ContactCond::F_AIR_BOUNDARY_LIQUID].setOrClear("AirBoundaryLiquid", true);
	kc.m_waterConductionResistance = 0;
	m.m_sides[s23.m_index].m_contactCond = &kc;
	test::state(2, Q::State::LiquidPermeability) = 1e-9;

	struct Case {
		const char *	name;
		double			pP;
		double			thetaP;
		double			thetaA;
		double			g;
	};
	// g = (p_P - p_A) K / d with p_A = 0: out of the air layer only the water it holds (ramp of
	// 1e-4 m3/m3 from 0), into it only water above THETA_EFF 0.28 of the plaster
	const Case cases[] = {
		{"from air, air layer wet", -1e4, 0.1, 1e-3, -1e-3},
		{"from air, half the ramp", -1e4, 0.1, 5e-5, -5e-4},
		{"from air, dry air layer", -1e4, 0.1, 0, 0},
		{"into air, plaster above THETA_EFF", 1e4, 0.281, 0, 1e-3},
		{"into air, half the ramp", 1e4, 0.28005, 0, 5e-4},
		{"into air, plaster at THETA_EFF", 1e4, 0.28, 0, 0}
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		test::state(2, Q::State::TotalLiquidPressurePotential) = c.pP;
		test::state(2, Q::State::LiquidContent) = c.thetaP;
		test::state(3, Q::State::LiquidContent) = c.thetaA;
		EXPECT_NEAR(flux("FluxLiquidConvection", s23, KOR::Quantity::FLUX, Q::Flux::FluxLiquidConvection), c.g, 1e-12);
	}

	// the vapour flux across the same boundary: the exchange coefficient alone, no limiter
	test::state(2, Q::State::VaporPressure) = 1500;
	test::state(3, Q::State::VaporPressure) = 1000;
	setFlag(HYGRION::Init::SF_PREVENT_OVERFILLING, "PreventOverfilling", true);
	test::state(3, Q::State::LiquidContent) = 0.999;
	EXPECT_NEAR(flux("FluxVaporDiffusion", s23, KOR::Quantity::FLUX, Q::Flux::FluxVaporDiffusion), 500 * 3e-8, 1e-20);
	// a zero exchange coefficient is a barrier
	kc.m_para[HYGRION::ContactCond::P_VAPOR_EXCHANGE_COEFFICIENT].set("VaporExchangeCoefficient", 0.0);
	EXPECT_EQ(flux("FluxVaporDiffusion", s23, KOR::Quantity::FLUX, Q::Flux::FluxVaporDiffusion), 0);
	m.m_sides[s23.m_index].m_contactCond = nullptr;
}


TEST_F(HygrothermalModulesTest, OverfillingLimiterRamps) {
	// a flux into an element is scaled with the smooth step of (THETA_EFF - theta_l) / 1e-4:
	// 1 from 1e-4 below THETA_EFF 0.28, 0.5 halfway, 0 at THETA_EFF; outward fluxes unchanged
	init(project());
	setFlag(HYGRION::Init::SF_PREVENT_OVERFILLING, "PreventOverfilling", true);
	const HYGRION::Side & s01 = rightFace(0);
	test::state(0, Q::State::TotalLiquidPressurePotential) = -1e5;
	test::state(1, Q::State::TotalLiquidPressurePotential) = -3e5;
	test::state(0, Q::State::LiquidPermeability) = 2e-9;
	test::state(1, Q::State::LiquidPermeability) = 2e-9;
	test::state(0, Q::State::VaporPressure) = 1500;
	test::state(1, Q::State::VaporPressure) = 1000;
	test::state(0, Q::State::VaporPermeability) = 3e-11;
	test::state(1, Q::State::VaporPermeability) = 3e-11;
	const double gl = 2e5 * 2e-9 / 0.01;
	const double gv = 500 * 3e-11 / 0.01;
	m_messages.setConsoleVerbosityLevel(4);
	for (const std::pair<double, double> & c : {std::make_pair(0.2799, 1.0), std::make_pair(0.27995, 0.5),
												std::make_pair(0.28, 0.0), std::make_pair(0.1, 1.0)}) {
		SCOPED_TRACE(c.first);
		test::state(1, Q::State::LiquidContent) = c.first;
		test::state(0, Q::State::LiquidContent) = 0.28;		// the source element: not looked at
		EXPECT_NEAR(flux("FluxLiquidConvection", s01, KOR::Quantity::FLUX, Q::Flux::FluxLiquidConvection), gl * c.second,
					1e-12 * gl);
		EXPECT_NEAR(flux("FluxVaporDiffusion", s01, KOR::Quantity::FLUX, Q::Flux::FluxVaporDiffusion), gv * c.second,
					1e-12 * gv);
	}
	m_messages.m_entries.clear();
	test::state(1, Q::State::LiquidContent) = 0.27995;
	flux("FluxLiquidConvection", s01, KOR::Quantity::FLUX, Q::Flux::FluxLiquidConvection);
	flux("FluxVaporDiffusion", s01, KOR::Quantity::FLUX, Q::Flux::FluxVaporDiffusion);
	ASSERT_EQ(m_messages.m_entries.size(), 2u);
	EXPECT_EQ(m_messages.m_entries[0].text, "Applying clipping to liquid conduction flux due to overfilling of target "
											"element #1. ThetaL = 0.27995  m3/m3, ThetaEff = 0.28 m3/m3");
	EXPECT_EQ(m_messages.m_entries[0].functionId, "[ModuleFluxLiquidConvection::updateFlux]");
	EXPECT_EQ(m_messages.m_entries[1].text, "Applying clipping to vapor diffusion flux due to overfilling of target "
											"element #1. ThetaL = 0.27995  m3/m3, ThetaEff = 0.28 m3/m3");
	EXPECT_EQ(m_messages.m_entries[1].functionId, "[ModuleFluxVaporDiffusion::updateFlux]");
	EXPECT_EQ(m_messages.m_entries[1].level, 4);
	// below verbosity 4 the clipping is silent
	m_messages.setConsoleVerbosityLevel(3);
	m_messages.m_entries.clear();
	flux("FluxVaporDiffusion", s01, KOR::Quantity::FLUX, Q::Flux::FluxVaporDiffusion);
	EXPECT_TRUE(m_messages.m_entries.empty());
}


TEST_F(HygrothermalModulesTest, VaporFluxContactResistances) {
	init(project());
	ModelImpl & m = *ModelImpl::m_self;
	const HYGRION::Side & s01 = rightFace(0);
	test::state(0, Q::State::VaporPressure) = 1500;
	test::state(1, Q::State::VaporPressure) = 1000;
	test::state(0, Q::State::VaporPermeability) = 2e-11;
	test::state(1, Q::State::VaporPermeability) = 4e-11;
	auto vapour = [&] { return flux("FluxVaporDiffusion", s01, KOR::Quantity::FLUX, Q::Flux::FluxVaporDiffusion); };
	// arithmetic mean K = 3e-11 s: g = 500 3e-11 / 0.01
	EXPECT_NEAR(vapour(), 1.5e-6, 1e-18);
	// a foil of 1e9 in series: K' = 3e-11 / (1 + 1e9 3e-11 / 0.01) = 3e-11 / 4
	HYGRION::ContactCond foil;
	foil.m_type = HYGRION::ContactCond::KC_FOIL;
	foil.m_vaporDiffusionResistance = 1e9;
	m.m_sides[s01.m_index].m_contactCond = &foil;
	EXPECT_NEAR(vapour(), 1.5e-6 / 4, 1e-18);
	// an air-material boundary between two equal materials: 1/beta in series, not the exchange
	HYGRION::ContactCond amb;
	amb.m_type = HYGRION::ContactCond::KC_AIR_MATERIAL_BOUNDARY;
	amb.m_kind = HYGRION::ContactCond::KK_EXCHANGE;
	amb.m_para[HYGRION::ContactCond::P_VAPOR_EXCHANGE_COEFFICIENT].set("VaporExchangeCoefficient", 1e-9);
	m.m_sides[s01.m_index].m_contactCond = &amb;
	EXPECT_NEAR(vapour(), 500 * 3e-11 / (1 + 1e9 * 3e-11 / 0.01) / 0.01, 1e-18);
	m.m_sides[s01.m_index].m_contactCond = nullptr;
}


TEST(HygrothermalModules, AdaptiveFoilResistance) {
	// sd+(rh) from 2 m (dry) to 0.2 m (wet), sd-(rh) from 5 m to 1 m; weight 0.7 and scale
	// 1 + 0.1 + 0.01 dRH[%] on the positive side only
	HYGRION::ContactCond kc;
	kc.m_type = HYGRION::ContactCond::KC_FOIL_ADAPTIVE;
	kc.m_kind = HYGRION::ContactCond::KK_DIRECTION_DEPENDENT;
	kc.m_functions[HYGRION::ContactCond::FT_SD_POS].setValues({0, 1}, {2, 0.2});
	kc.m_functions[HYGRION::ContactCond::FT_SD_NEG].setValues({0, 1}, {5, 1});
	kc.m_para[HYGRION::ContactCond::P_WEIGHT_FACTOR_POS].set("WEIGHT_FACTOR_POS", 0.7);
	kc.m_para[HYGRION::ContactCond::P_SCALING_A_POS].set("SCALING_A_POS", 0.1);
	kc.m_para[HYGRION::ContactCond::P_SCALING_B_POS].set("SCALING_B_POS", 0.01);
	kc.m_flag[HYGRION::ContactCond::F_SD_POSITIVE_DIRECTION].setOrClear("SDPositiveDirection", true);
	const double perSd = KOR::T_DEFAULT * KOR::R_VAPOR / KOR::DV_AIR;	// resistance of 1 m sd
	HYGRION::Side x, y;
	x.m_orientation = HYGRION::Side::X;
	y.m_orientation = HYGRION::Side::Y;
	using HYGRION_MODEL::ModuleFluxVaporDiffusion;
	struct Case {
		const char *			name;
		const HYGRION::Side *	side;
		double					rh1;
		double					rh2;
		double					sd;
	};
	const Case cases[] = {
		// positive: rh* = 0.7 0.8 + 0.3 0.4 = 0.68, sd+ = 2 - 1.8 0.68 = 0.776, scale 1.5
		{"wetter left side, x", &x, 0.8, 0.4, 1.5 * 0.776},
		// negative: no weight factor there: rh* = max = 0.8, sd- = 5 - 4 0.8 = 1.8
		{"wetter right side, x", &x, 0.4, 0.8, 1.8},
		{"wetter lower side, y (inverted)", &y, 0.8, 0.4, 1.8},
		{"wetter upper side, y (inverted)", &y, 0.4, 0.8, 1.5 * 0.776},
		// equal humidities: the direction is false (negative), true for y (positive, scale 1.1)
		{"equal, x", &x, 0.5, 0.5, 3.0},
		{"equal, y", &y, 0.5, 0.5, 1.1 * 1.1}
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		EXPECT_NEAR(ModuleFluxVaporDiffusion::vapDifResistanceFoilAdaptive(*c.side, &kc, c.rh1, c.rh2), c.sd * perSd,
					1e-9 * c.sd * perSd);
	}
	// direction independent: always sd+ at the weighted humidity, unscaled
	kc.m_kind = HYGRION::ContactCond::KK_DIRECTION_INDEPENDENT;
	EXPECT_NEAR(ModuleFluxVaporDiffusion::vapDifResistanceFoilAdaptive(x, &kc, 0.4, 0.8), 0.776 * perSd, 1e-9 * perSd);
	EXPECT_EQ(ModuleFluxVaporDiffusion::vapDifResistanceFoilAdaptive(x, nullptr, 0.4, 0.8), 0);
}


TEST_F(HygrothermalModulesTest, SurfaceVaporExchange) {
	init(project());
	ModelImpl & m = *ModelImpl::m_self;
	const HYGRION::Side & left = leftFace(0);		// lower boundary: inflow stored positive
	const HYGRION::Side & right = rightFace(4);		// upper boundary: inflow stored negative
	auto bcVapour = [&](const HYGRION::Side & s) {
		return flux("BCFluxVaporDiffusion", s, KOR::Quantity::BCFLUX, Q::Flux::FluxVaporDiffusion);
	};
	// vapour alone (the brick made water tight here): the exchange coefficient in series with
	// the outer half of the 10 mm element, k_v = 2 delta / 0.01 = 4e-9 s/m with delta = 2e-11 s
	MM::Material & brick = m.m_materials[0];
	const unsigned int flags = brick.m_identification.m_flags;
	brick.m_identification.m_flags |= MM::MaterialIdentification::WATER_TIGHT;
	test::state(0, Q::State::VaporPermeability) = 2e-11;
	test::state(4, Q::State::VaporPermeability) = 2e-11;
	const double kv = 4e-9;
	// coating: beta' = 1 / (0.1 / 1.96598e-10 + 1 / 5e-8) = 1.89161e-9 s/m; at 20 C, 50 %
	// (1168.560 Pa) and p_v 1000 Pa in the element: j = 168.560 / (1 / 1.89161e-9 + 1 / 4e-9)
	// = 2.16474e-7 kg/m2s
	const double deltaA = KOR::DV_AIR / (KOR::R_VAPOR * 293.15);
	const double betaCoated = 1 / (0.1 / deltaA + 1 / 5e-8);
	EXPECT_NEAR(betaCoated, 1.89161e-9, 1e-14);
	const double uCoated = 1 / (1 / betaCoated + 1 / kv);
	test::state(0, Q::State::VaporPressure) = 1000;
	EXPECT_NEAR(bcVapour(left), uCoated * (0.5 * PSAT_20 - 1000), 1e-20);
	EXPECT_NEAR(bcVapour(left), 2.16474e-7, 1e-12);
	// upper boundary, no coating: j = (0.7 psat(5 C) - 500) / (1 / 2e-8 + 1 / 4e-9), stored negated
	test::state(4, Q::State::VaporPressure) = 500;
	const double j = (0.7 * KOR::saturation_vapor_pressure(278.15) - 500) / (1 / 2e-8 + 1 / kv);
	ASSERT_GT(j, 0);
	EXPECT_NEAR(bcVapour(right), -j, 1e-20);

	// the limiter: inflow halved at THETA_EFF - 5e-5, none at THETA_EFF; outflow never limited
	setFlag(HYGRION::Init::SF_PREVENT_OVERFILLING, "PreventOverfilling", true);
	test::state(0, Q::State::LiquidContent) = 0.27995;
	EXPECT_NEAR(bcVapour(left), 0.5 * 2.16474e-7, 1e-12);
	test::state(0, Q::State::LiquidContent) = 0.28;
	EXPECT_EQ(bcVapour(left), 0);
	test::state(0, Q::State::VaporPressure) = 2000;
	EXPECT_NEAR(bcVapour(left), uCoated * (0.5 * PSAT_20 - 2000), 1e-20);
	brick.m_identification.m_flags = flags;
}


TEST_F(HygrothermalModulesTest, SurfaceStateBalancesExchangeAndHalfElement) {
	// A capillary brick: the vapour that the climate brings (beta (p_a - p_v,s)) equals what the
	// outer half of the boundary element carries on, as vapour (k_v (p_v,s - p_v,e)) and as
	// liquid (2 / d (psi(theta_s) - psi(theta_e)), psi the brick's Kirchhoff potential); the
	// surface state is found from the stored flux and the convection at the surface.
	init(project());
	ModelImpl & m = *ModelImpl::m_self;
	const MM::Material & brick = m.m_materials[0];
	const HYGRION::Side & right = rightFace(4);		// no coating: beta 2e-8 s/m, 5 C, 70 %
	const double d = right.m_distance;
	ASSERT_DOUBLE_EQ(d, 0.01);
	const double beta = 2e-8;
	const double pa = 0.7 * KOR::saturation_vapor_pressure(278.15);
	HYGRION_MODEL::AbstractModuleFlux * heat = test::fluxModule("BCFluxHeatConduction");
	ASSERT_NE(heat, nullptr);
	struct Case {
		const char *	name;
		double			T;			///< element temperature, K
		double			pl;			///< element liquid pressure, Pa
		bool			capillary;	///< liquid carries most of the flux
	};
	const Case cases[] = {
		{"dry element, warmer than the climate", 293.15, std::log(0.3) * KOR::RHO_W * KOR::R_VAPOR * 293.15, false},
		{"capillary-wet element, drying", 283.15, -1000, true},
		{"cold element, humid climate", 275.15, std::log(0.5) * KOR::RHO_W * KOR::R_VAPOR * 275.15, false},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		const double pl = c.pl;
		const double rh = std::exp(pl / (KOR::RHO_W * KOR::R_VAPOR * c.T));
		const double theta = brick.m_moistureStorage.Thetal_pl(pl, c.T);
		test::state(4, Q::State::Temperature) = c.T;
		test::state(4, Q::State::ThermalConductivity) = 0.6;
		test::state(4, Q::State::LiquidPressure) = pl;
		test::state(4, Q::State::LiquidContent) = theta;
		test::state(4, Q::State::RelativeHumidity) = rh;
		test::state(4, Q::State::VaporPressure) = rh * KOR::saturation_vapor_pressure(c.T);
		test::state(4, Q::State::VaporPermeability) = 2e-11;
		const double pe = rh * KOR::saturation_vapor_pressure(c.T);

		const double j = -flux("BCFluxVaporDiffusion", right, KOR::Quantity::BCFLUX, Q::Flux::FluxVaporDiffusion);
		// the surface temperature from the convection at the surface, 25 (5 C - T_s)
		heat->updateFlux(right.m_index);
		const double Ts = 278.15 + m.m_sideFluxQuantities[right.m_index][test::slot(KOR::Quantity::BCFLUX,
																				  Q::Flux::FluxHeatConduction)] / 25;
		EXPECT_NEAR(25 * (278.15 - Ts), 2 * 0.6 / d * (Ts - c.T), 1e-9 * std::fabs(Ts - c.T)) << "the surface heat balance";
		const double pvs = pa - j / beta;
		const double rhs = pvs / KOR::saturation_vapor_pressure(Ts);
		ASSERT_GT(rhs, 0);
		ASSERT_LE(rhs, 1 + 1e-12);
		const double ps = std::log(rhs) * KOR::RHO_W * KOR::R_VAPOR * Ts;
		const MM::MoistureTransport & t = brick.m_moistureTransport[MM::MD_U];
		const double liquid = 2 / d * (t.Psi_Thetal(brick.m_moistureStorage.Thetal_pl(ps, Ts)) - t.Psi_Thetal(theta));
		const double vapour = 2 * 2e-11 / d * (pvs - pe);
		EXPECT_NEAR(j, vapour + liquid, 1e-9 * std::fabs(j)) << "vapour " << vapour << ", liquid " << liquid;
		// the surface vapour pressure lies between the element's and the climate's; in the
		// capillary range liquid carries most of it
		EXPECT_GT((pvs - pe) * (pa - pvs), 0);
		if (c.capillary) {
			EXPECT_GT(std::fabs(liquid), 0.5 * std::fabs(j));
		}
	}
}


TEST_F(HygrothermalModulesTest, WaterContactKinds) {
	init(project());
	ModelImpl & m = *ModelImpl::m_self;
	const HYGRION::Side & left = leftFace(0);
	const HYGRION::Side & right = rightFace(4);
	auto water = [&](const HYGRION::Side & s) {
		return flux("BCFluxWaterContact", s, KOR::Quantity::BCFLUX, Q::Flux::FluxLiquidConvection);
	};
	// surface value, head 0 m: p_s = 0, theta_s = THETA_EFF 0.28; the element at -1e6 Pa, where
	// the brick holds 0.03 m3/m3 (pC 6). Through the outer half of the element (d/2, d = 0.01 m)
	// the mean conductivity is (psi(0.28) - psi(0.03)) / (0 + 1e6), psi the brick's Kirchhoff
	// potential: g = 2 (psi(0.28) - psi(0.03)) / d. The conductivity at the surface, Kl(0.28) =
	// 1e-8 s, would give 2 kg/m2s: it holds at saturation only.
	ASSERT_DOUBLE_EQ(left.m_distance, 0.01);
	test::state(0, Q::State::TotalLiquidPressurePotential) = -1e6;
	test::state(0, Q::State::LiquidPressure) = -1e6;
	test::state(0, Q::State::LiquidContent) = 0.03;
	test::state(0, Q::State::Temperature) = 293.15;
	const MM::MoistureTransport & t = m.m_materials[0].m_moistureTransport[MM::MD_U];
	const double g = 2 * (t.Psi_Thetal(0.28) - t.Psi_Thetal(0.03)) / 0.01;
	ASSERT_GT(g, 0);
	ASSERT_LT(g, 2 * 1e-8 * 1e6 / 0.01);
	EXPECT_NEAR(water(left), g, 1e-12 * g);
	// where surface and element nearly agree: the conductivity at the surface (with the limit,
	// below its ramp); without it that of the saturation line, on which both pressures lie, its
	// mean conductivity (psi(0.28) - psi(0.28 - 1e-5)) / -pl(0.28 - 1e-5)
	test::state(0, Q::State::TotalLiquidPressurePotential) = -1e-4;
	test::state(0, Q::State::LiquidPressure) = -1e-4;
	test::state(0, Q::State::LiquidContent) = 0.28 - 1e-3;
	setFlag(HYGRION::Init::SF_PREVENT_OVERFILLING, "PreventOverfilling", true);
	EXPECT_NEAR(water(left), 2 * 1e-8 * 1e-4 / 0.01, 1e-18);
	setFlag(HYGRION::Init::SF_PREVENT_OVERFILLING, "PreventOverfilling", false);
	test::state(0, Q::State::LiquidContent) = 0.28;
	const double plLine = m.m_materials[0].m_moistureStorage.pl_Thetal(0.28 - 1e-5, KOR::T_DEFAULT, -1);
	const double kLine = (t.Psi_Thetal(0.28) - t.Psi_Thetal(0.28 - 1e-5)) / -plLine;
	ASSERT_LT(plLine, -1e-4);
	EXPECT_NEAR(water(left), 2 * kLine * 1e-4 / 0.01, 1e-9 * 2 * kLine * 1e-4 / 0.01);
	test::state(0, Q::State::TotalLiquidPressurePotential) = -1e6;
	test::state(0, Q::State::LiquidPressure) = -1e6;
	test::state(0, Q::State::LiquidContent) = 0.03;
	// imposed flux into the upper boundary: stored negated
	EXPECT_NEAR(water(right), -2e-6, 1e-18);

	// hydrostatic profile: the surface pressure less the element height; negative: no flux
	HYGRION::BoundaryCond * leftWater = nullptr;
	for (HYGRION::BoundaryCond & bc : m.m_project.m_conditions.m_bcList)
		if (bc.m_name == "Left water")
			leftWater = &bc;
	ASSERT_NE(leftWater, nullptr);
	leftWater->m_kind = HYGRION::BoundaryCond::BK_HYDROSTATICPROFILE;
	HYGRION::ClimateCond & head = const_cast<HYGRION::ClimateCond &>(
		*leftWater->m_climateConds[HYGRION::ClimateCond::CC_PRESSURE_HEAD]);
	const double dy = m.m_elements[0].m_dy;
	head.m_currentValue = dy;
	EXPECT_NEAR(water(left), g, 1e-12 * g);
	head.m_currentValue = 0.5 * dy;
	EXPECT_EQ(water(left), 0);

	// overfilling: inflow halved at THETA_EFF - 5e-5, also an imposed one; outflow unlimited
	setFlag(HYGRION::Init::SF_PREVENT_OVERFILLING, "PreventOverfilling", true);
	test::state(4, Q::State::LiquidContent) = 0.27995;
	EXPECT_NEAR(water(right), -1e-6, 1e-17);
	const HYGRION::BoundaryCond * rightWater = nullptr;
	for (const HYGRION::BoundaryCond & bc : m.m_project.m_conditions.m_bcList)
		if (bc.m_name == "Right water")
			rightWater = &bc;
	ASSERT_NE(rightWater, nullptr);
	HYGRION::ClimateCond & imposed = const_cast<HYGRION::ClimateCond &>(
		*rightWater->m_climateConds[HYGRION::ClimateCond::CC_WATER_FLUX]);
	imposed.m_currentValue = -2e-6;
	test::state(4, Q::State::LiquidContent) = 0.28;
	EXPECT_NEAR(water(right), 2e-6, 1e-18);
	// a water-tight boundary material: nothing
	MM::Material & brick = m.m_materials[0];
	brick.m_identification.m_flags |= MM::MaterialIdentification::WATER_TIGHT;
	EXPECT_EQ(water(right), 0);
}


TEST_F(HygrothermalModulesTest, UpwindEnthalpies) {
	init(project());
	ModelImpl & m = *ModelImpl::m_self;
	const HYGRION::Side & s01 = rightFace(0);
	test::state(0, Q::State::Temperature) = 300;
	test::state(1, Q::State::Temperature) = 280;
	double * f = m.m_sideFluxQuantities[s01.m_index];
	HYGRION_MODEL::AbstractModuleFlux * inner = test::fluxModule("FluxMoistureEnthalpy");
	ASSERT_NE(inner, nullptr);
	EXPECT_EQ(inner->evaluationPriority(), 3.0);
	const unsigned int jl = test::slot(KOR::Quantity::FLUX, Q::Flux::FluxLiquidConvection);
	const unsigned int jv = test::slot(KOR::Quantity::FLUX, Q::Flux::FluxVaporDiffusion);
	const unsigned int hl = test::slot(KOR::Quantity::FLUX, Q::Flux::FluxEnthalpyLiquidConvection);
	const unsigned int hv = test::slot(KOR::Quantity::FLUX, Q::Flux::FluxEnthalpyVaporDiffusion);
	struct Case { double jl, jv, hl, hv; };
	const Case cases[] = {
		// to the right: the left element's temperature; to the left: the right element's
		{1e-6, 2e-7, 4180 * 300 * 1e-6, (2050 * 300 + 3.08e6) * 2e-7},
		{-1e-6, -2e-7, 4180 * 280 * -1e-6, (2050 * 280 + 3.08e6) * -2e-7},
		{0, 0, 0, 0}
	};
	for (const Case & c : cases) {
		f[jl] = c.jl;
		f[jv] = c.jv;
		inner->updateFlux(s01.m_index);
		EXPECT_NEAR(f[hl], c.hl, 1e-12);
		EXPECT_NEAR(f[hv], c.hv, 1e-12);
	}

	// boundary: the upper boundary of element 4 (climate 5 C); leaving: element temperature,
	// entering: climate temperature of the active condition
	const HYGRION::Side & right = rightFace(4);
	test::state(4, Q::State::Temperature) = 290;
	double * b = m.m_sideFluxQuantities[right.m_index];
	HYGRION_MODEL::AbstractModuleFlux * boundary = test::fluxModule("BCFluxMoistureEnthalpy");
	ASSERT_NE(boundary, nullptr);
	EXPECT_EQ(boundary->evaluationPriority(), 2.0);
	const unsigned int bjl = test::slot(KOR::Quantity::BCFLUX, Q::Flux::FluxLiquidConvection);
	const unsigned int bjv = test::slot(KOR::Quantity::BCFLUX, Q::Flux::FluxVaporDiffusion);
	const unsigned int bhl = test::slot(KOR::Quantity::BCFLUX, Q::Flux::FluxEnthalpyLiquidConvection);
	const unsigned int bhv = test::slot(KOR::Quantity::BCFLUX, Q::Flux::FluxEnthalpyVaporDiffusion);
	const Case bcases[] = {
		{1e-6, 2e-7, 4180 * 290 * 1e-6, (2050 * 290 + 3.08e6) * 2e-7},					// leaving
		{-1e-6, -2e-7, 4180 * 278.15 * -1e-6, (2050 * 278.15 + 3.08e6) * -2e-7}		// entering
	};
	for (const Case & c : bcases) {
		b[bjl] = c.jl;
		b[bjv] = c.jv;
		boundary->updateFlux(right.m_index);
		EXPECT_NEAR(b[bhl], c.hl, 1e-12);
		EXPECT_NEAR(b[bhv], c.hv, 1e-12);
	}
}


// *** Balance modules: states, ice model, set-up ***

namespace {

bool contains(const std::vector<std::string> & texts, const std::string & text) {
	for (const std::string & t : texts)
		if (t == text)
			return true;
	return false;
}

/*! Two 10 mm elements of the material "Frost" (RHO 1500, CE 1000: rho c 1.5e6 J/m3K, the test
	brick's storage and transport), a moisture mass of 10 kg/m3, no interfaces.
*/
class HeatMoistureStatesTest : public test::TempDirTest {
protected:
	void SetUp() override {
		test::HygroMaterial frost;
		frost.name = "Frost";
		frost.rho = 1500;
		frost.ce = 1000;
		frost.storage = test::brickStorage() + m_extraStorage;
		writeFile("Frost_1.m6", test::hygroMaterialText(frost));
	}

	test::HeatProject project(const std::string & module, double temperature, const std::string & extra,
							  double moisture = 10) const
	{
		test::HeatProject p;
		p.m_module = module;
		p.m_initialTemperature = temperature;
		p.m_extraSimulationParameters = test::simulationParameter("IsothermalTRef", "C", 20) + extra;
		p.m_materials = test::materialReference("Frost", "${Project Directory}/Frost_1.m6");
		p.m_xSteps = test::steps(2, 0.01);
		p.m_initial = "\t\t\t<InitialCondition name=\"Moisture\" type=\"MoistureMass\">\n"
					  "\t\t\t\t<KOR:Parameter name=\"Value\" unit=\"kg/m3\">" + std::to_string(moisture)
					  + "</KOR:Parameter>\n\t\t\t</InitialCondition>\n";
		p.m_assignments = test::assignment("Material", "Element", "Frost", "0 0 1 0")
						  + test::assignment("InitialCondition", "Element", "Moisture", "0 0 1 0");
		return p;
	}

	/*! Sets the model up; the message stack of a failure in 'error'. */
	bool init(const test::HeatProject & p, std::vector<std::string> * error = nullptr) {
		return init(m_model, m_args, p, error);
	}

	bool init(HYGRION_MODEL::Model & model, HYGRION::ArgParser & args, const test::HeatProject & p,
			  std::vector<std::string> * error = nullptr)
	{
		const std::string file = writeFile("wall.h6p", p.text()).str();
		try {
			test::initModel(model, args, file);
		}
		catch (KOR::Exception & ex) {
			if (error != nullptr)
				*error = test::stackTexts(ex);
			else
				ADD_FAILURE() << ex.msgStack();
			return false;
		}
		return true;
	}

	std::string				m_extraStorage;
	test::MessageCapture	m_messages;
	HYGRION::ArgParser		m_args;
	HYGRION_MODEL::Model	m_model;
};

/*! The ice model; the Kirchhoff potential (on by default) cannot go with it. */
const std::string ICE = test::simulationFlag("UseIce") + test::simulationFlag("UseKirchhoffPotential", false);

HYGRION_MODEL::ModuleBEHeatMoisture & heatMoistureModule() {
	HYGRION_MODEL::ModuleBEHeatMoisture * be =
		dynamic_cast<HYGRION_MODEL::ModuleBEHeatMoisture *>(ModelImpl::m_self->m_moduleBE.get());
	EXPECT_NE(be, nullptr);
	return *be;
}

} // namespace


TEST_F(HeatMoistureStatesTest, InitialEnergyWithAndWithoutIce) {
	// -10 C, 10 kg/m3, rho c 1.5e6: with ice all moisture frozen,
	// E0 = (2108 10 + 1.5e6) 263.15 + 232417 10 = 4.02596372e8 J/m3; without (4180 10 + 1.5e6) 263.15
	struct Case { const char * name; std::string flags; double E0; };
	const Case cases[] = {
		{"ice", ICE, 4.02596372e8},
		{"no ice", "", 4.0572467e8}
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		HYGRION_MODEL::Model model;
		HYGRION::ArgParser args;
		ASSERT_TRUE(init(model, args, project("BEHeatMoisture", -10, c.flags)));
		const ModelImpl & m = *ModelImpl::m_self;
		ASSERT_EQ(m.m_y0.size(), 4u);
		EXPECT_NEAR(m.m_y0[0], c.E0, 1);
		EXPECT_DOUBLE_EQ(m.m_y0[1], 10);
		EXPECT_DOUBLE_EQ(m.m_y0[2], m.m_y0[0]);
	}
}


TEST_F(HeatMoistureStatesTest, IceModelFollowsItsDefiningRelation) {
	// p_ice(263.15 K) = 1000 [2072 (T ln(T/T0) - (T - T0)) + 333500 / 273.15 (T - T0)]
	EXPECT_NEAR(HYGRION_MODEL::ModuleBEHeatMoisture::iceEquilibriumLiquidPressure(263.15), -1.182541e7, 10);
	EXPECT_EQ(HYGRION_MODEL::ModuleBEHeatMoisture::iceEquilibriumLiquidPressure(273.15), 0);

	ASSERT_TRUE(init(project("BEHeatMoisture", 5, ICE)));
	HYGRION_MODEL::ModuleBEHeatMoisture & be = heatMoistureModule();
	const MM::Material & frost = ModelImpl::m_self->m_materials[0];
	// 401 splines of 602 grid points per material
	const std::vector<KOR::LinearSpline> * splines = be.iceMappingFunctions(frost);
	ASSERT_NE(splines, nullptr);
	ASSERT_EQ(splines->size(), 401u);
	for (const KOR::LinearSpline & s : *splines)
		EXPECT_EQ(s.m_x.size(), 602u);

	// for a state built from the defining relation
	//   E = (rho c + C_WATER m_u + C_ICE m_ice) T - H_FREEZE m_ice, m_ice = m_w - m_u(T),
	// the module finds T and the ice mass back
	const double rhoC = 1.5e6;
	for (double mw : {30.0, 100.0, 250.0}) {
		for (double T : {272.5, 268.15, 263.15, 250.0}) {
			SCOPED_TRACE(std::to_string(mw) + " kg/m3 at " + std::to_string(T) + " K");
			const double mu = 1000 * frost.m_moistureStorage.Thetal_pl(
										 HYGRION_MODEL::ModuleBEHeatMoisture::iceEquilibriumLiquidPressure(T), T);
			if (mu >= mw)
				continue;		// nothing freezes
			const double ice = mw - mu;
			const double y[2] = { (rhoC + KOR::C_WATER * mu + KOR::C_ICE * ice) * T - KOR::H_FREEZE * ice, mw };
			ASSERT_EQ(be.updateStates(0, y), 0);
			EXPECT_NEAR(test::state(0, Q::State::Temperature), T, 0.01);
			EXPECT_NEAR(test::state(0, Q::State::IceMassDensity), ice, 0.01 * mw);
			EXPECT_DOUBLE_EQ(test::state(0, Q::State::EnergyDensity), y[0]);
			EXPECT_DOUBLE_EQ(test::state(0, Q::State::MoistureMassDensity), mw);
		}
	}
	// above freezing no ice; the latent heat is in E: the same E at the same moisture is warmer
	// without ice by H_FREEZE_0C m_ice / C
	const double y[2] = { (rhoC + KOR::C_WATER * 10) * 280, 10 };
	ASSERT_EQ(be.updateStates(0, y), 0);
	EXPECT_NEAR(test::state(0, Q::State::Temperature), 280, 1e-9);
	EXPECT_EQ(test::state(0, Q::State::IceMassDensity), 0);
}


TEST_F(HeatMoistureStatesTest, TemperatureLimits) {
	ASSERT_TRUE(init(project("BEHeatMoisture", 20, test::simulationFlag("UseUpperTemperatureLimit"))));
	HYGRION_MODEL::ModuleBEHeatMoisture & be = heatMoistureModule();
	const double C = 1.5e6 + KOR::C_WATER * 10;
	struct Case { double T; double reported; };
	for (const Case & c : {Case{100, 150}, Case{150, 150}, Case{300, 300}, Case{400, 373.15}}) {
		SCOPED_TRACE(c.T);
		const double y[2] = { C * c.T, 10 };
		ASSERT_EQ(be.updateStates(0, y), 0);
		EXPECT_NEAR(test::state(0, Q::State::Temperature), c.reported, 1e-9);
		EXPECT_NEAR(test::state(0, Q::State::EnergyDensity), C * c.reported, 1e-6);
	}
}


TEST_F(HeatMoistureStatesTest, RelativeHumidityInitialConditionReadsBack) {
	// storage as a sorption isotherm; 80 % at 20 C: p_v = 0.8 psat(293.15 K) = 1869.692 Pa
	test::HygroMaterial isotherm;
	isotherm.name = "Frost";
	isotherm.storage = test::materialFunction("Theta_l(RH)", "0 0.5 0.9 0.99 1", "0 0.01 0.03 0.1 0.28");
	writeFile("Frost_1.m6", test::hygroMaterialText(isotherm));
	test::HeatProject p = project("BEHeatMoisture", 20, test::defaultRelativeHumidity(80));
	p.m_initial.clear();
	p.m_assignments = test::assignment("Material", "Element", "Frost", "0 0 1 0");
	ASSERT_TRUE(init(p));
	ModelImpl & m = *ModelImpl::m_self;
	m.setTime(0);
	m.setY(m.m_y0.data());
	ASSERT_EQ(m.ydot(nullptr), STEPRA::ModelInterface::CalculationSuccess);
	EXPECT_NEAR(test::state(1, Q::State::RelativeHumidity), 0.8, 1e-9);
	EXPECT_NEAR(test::state(1, Q::State::VaporPressure), 1869.692, 1e-3);
	EXPECT_NEAR(test::state(1, Q::State::Temperature), 293.15, 1e-9);
}


TEST_F(HeatMoistureStatesTest, SetupErrors) {
	std::vector<std::string> error;
	// ice model together with the Kirchhoff potential
	ASSERT_FALSE(init(project("BEHeatMoisture", 20, test::simulationFlag("UseIce")
											  + test::simulationFlag("UseKirchhoffPotential")), &error));
	EXPECT_TRUE(contains(error, "Cannot use Kirchhoff-potential and ice model at the same time!"));
	EXPECT_EQ(error.back(), "Error during model setup.");
}


TEST_F(HeatMoistureStatesTest, DecreasingUnfrozenWaterStopsSetup) {
	test::HygroMaterial frost;
	frost.name = "Frost";
	frost.storage = test::brickStorage() + test::materialFunction("mwu(T)", "213.15 253.15 263.15 273.15",
																   "5 20 15 280");
	writeFile("Frost_1.m6", test::hygroMaterialText(frost));
	std::vector<std::string> error;
	ASSERT_FALSE(init(project("BEHeatMoisture", 20, ICE), &error));
	bool found = false;
	for (const std::string & t : error)
		if (t.rfind("mwu(T) generation error: invalid mwu(T)=", 0) == 0
			&& t.find(" C because monotonic increasing moisture content rule is violated. Try dropping some spline "
					  "points from your MRC function of material 'Frost'.") != std::string::npos)
			found = true;
	EXPECT_TRUE(found) << error.front();
	// the first decreasing grid point above 253.15 K: T_i = 273.15 - 60 (1 - i/600)^4
	EXPECT_EQ(error.front().substr(0, 42), "mwu(T) generation error: invalid mwu(T)=19");
}


TEST_F(HeatMoistureStatesTest, AnisotropicModuleWarnsAboutIceAndBuoyancy) {
	ASSERT_TRUE(init(project("BEHeatMoistureAnisotropic", 20, ICE)));
	std::vector<std::string> warnings;
	for (const test::MessageCapture::Entry & e : m_messages.m_entries)
		if (e.functionId == "[ModuleBEHeatMoistureAnisotropic::checkParameters]")
			warnings.push_back(e.text);
	ASSERT_EQ(warnings.size(), 1u);
	EXPECT_EQ(warnings[0], "Ice model and liquid buoyancy are not supported by the anisotropic heat and moisture "
						   "balance; the flags UseIce and UseBouyancyLiquid are ignored.");
	// all water liquid, no ice quantities
	EXPECT_NEAR(ModelImpl::m_self->m_y0[0], (KOR::C_WATER * 10 + 1.5e6) * 293.15, 1e-3);
	EXPECT_THROW(test::slot(KOR::Quantity::STATE, Q::State::IceMassDensity), KOR::Exception);
}


TEST_F(HeatMoistureStatesTest, EnthalpyModuleNeedsAMassFlux) {
	ASSERT_TRUE(init(project("BEHeat", 20, "")));
	HYGRION_MODEL::ModuleBCFluxMoistureEnthalpy module;
	std::string where;
	EXPECT_EQ(test::exceptionText([&] { module.resolveQuantityIndices(); }, &where),
			  "Neither boundary liquid water flux nor boundary vapour diffusion flux is computed by the selected modules.");
	EXPECT_EQ(where, "[ModuleBCFluxMoistureEnthalpy::resolveQuantityIndices]");
}


// *** Anisotropic modules ***

namespace {

/*! A material with directions u (brick data) and v (its own Kl, Kv and LAMBDA_V); w takes u. */
std::string twoDirectionMaterial() {
	test::HygroMaterial m;
	m.name = "Frost";
	m.transportParameters = "  LAMBDA_V                 = 0.3 W/mK\n  KG_V                     = 1e-12 s\n";
	m.extraSections = "\n[MOISTURE_TRANSPORT_V]\n"
					  + test::materialFunction("lgKl(Theta_l)", "0 0.1 0.2 0.28", "-18 -12 -9 -7")
					  + test::materialFunction("lgKv(Theta_l)", "0 0.28", "-11 -11");
	return test::hygroMaterialText(m);
}

} // namespace

TEST_F(HeatMoistureStatesTest, AnisotropicCoefficientsOfAQuarterTurn) {
	// material directions u (brick data) and v (own Kl, Kv and LAMBDA_V); w takes u. The element
	// turned by 90 degrees: x = v, y = u, z = w.
	writeFile("Frost_1.m6", twoDirectionMaterial());
	ASSERT_TRUE(init(project("BEHeatMoistureAnisotropic", 20, "", 100)));
	ModelImpl & model = *ModelImpl::m_self;
	const MM::Material & material = model.m_materials[0];
	ASSERT_EQ(material.m_maxDirection, MM::MD_V);
	const double quarterTurn[9] = { 0, 1, 0, 1, 0, 0, 0, 0, 1 };
	std::copy(quarterTurn, quarterTurn + 9, model.m_elements[0].m_directionMatrix);
	ASSERT_EQ(model.m_moduleBE->updateStates(0, &model.m_y0[0]), 0);
	const double theta = 0.1;		// 100 kg/m3
	const MM::MoistureTransport & u = material.m_moistureTransport[MM::MD_U];
	const MM::MoistureTransport & v = material.m_moistureTransport[MM::MD_V];
	EXPECT_NEAR(test::state(0, Q::State::LiquidContent), theta, 1e-3);
	const double thetaL = test::state(0, Q::State::LiquidContent);
	EXPECT_DOUBLE_EQ(test::state(0, Q::State::LiquidPermeability), v.Kl_Thetal(thetaL));
	EXPECT_DOUBLE_EQ(test::state(0, Q::State::LiquidPermeability_Y), u.Kl_Thetal(thetaL));
	EXPECT_DOUBLE_EQ(test::state(0, Q::State::LiquidPermeability_Z), u.Kl_Thetal(thetaL));
	EXPECT_NEAR(test::state(0, Q::State::LiquidPermeability), 1e-12, 1e-14);		// lgKl_V(0.1) = -12
	EXPECT_NEAR(test::state(0, Q::State::LiquidPermeability_Y), 1e-14, 1e-16);	// lgKl_U(0.1) = -14
	EXPECT_NEAR(test::state(0, Q::State::VaporPermeability), 1e-11, 1e-17);
	EXPECT_DOUBLE_EQ(test::state(0, Q::State::VaporPermeability_Y), u.Kv_Thetal(thetaL, test::state(0, Q::State::RelativeHumidity)));
	EXPECT_DOUBLE_EQ(test::state(0, Q::State::KirchhoffPotentialLiquidFlux), v.Psi_Thetal(thetaL));
	EXPECT_DOUBLE_EQ(test::state(0, Q::State::KirchhoffPotentialLiquidFlux_Y), u.Psi_Thetal(thetaL));
	const double T = test::state(0, Q::State::Temperature);
	EXPECT_NEAR(T, 293.15, 1e-9);
	// the conductivities at the liquid content of all moisture, m_w / RHO_W
	EXPECT_DOUBLE_EQ(test::state(0, Q::State::ThermalConductivity),
					 material.m_thermalTransport[MM::MD_V].lambda(theta, T, 0));
	EXPECT_DOUBLE_EQ(test::state(0, Q::State::ThermalConductivity_Y),
					 material.m_thermalTransport[MM::MD_U].lambda(theta, T, 0));
	// element 1 with the material directions along the grid axes: x = u, y = v
	const double identity[9] = { 1, 0, 0, 0, 1, 0, 0, 0, 1 };
	std::copy(identity, identity + 9, model.m_elements[1].m_directionMatrix);
	ASSERT_EQ(model.m_moduleBE->updateStates(1, &model.m_y0[2]), 0);
	EXPECT_DOUBLE_EQ(test::state(1, Q::State::LiquidPermeability), u.Kl_Thetal(thetaL));
	EXPECT_DOUBLE_EQ(test::state(1, Q::State::LiquidPermeability_Y), v.Kl_Thetal(thetaL));
}


// With PreventOverfilling on and off every moisture balance takes the states near saturation
// from the saturation line: halfway along it, half the line's pressure at its lower end, the
// potential halfway between the material's potentials at both ends of the line and the
// conductivity of the line (the potential difference over the pressure difference), in the
// anisotropic balances those of each material direction turned into the grid axes (the element
// turned by 90 degrees: x = v, y = u). Above THETA_EFF the pressure goes on along the line (half
// the line's width above it: minus half the pressure at its lower end), with the limit while the
// element's content is held at THETA_EFF. The anisotropic heat and moisture balance takes its
// transport at the liquid content, less than its moisture: with the limit it takes the storage
// and transport functions themselves.
TEST_F(HeatMoistureStatesTest, SaturationLineServesEveryMoistureBalance) {
	writeFile("Frost_1.m6", twoDirectionMaterial());
	const double quarterTurn[9] = { 0, 1, 0, 1, 0, 0, 0, 0, 1 };
	for (const char * module : { "BEMoisture", "BEHeatMoisture", "BEMoistureAnisotropic", "BEHeatMoistureAnisotropic" })
		for (bool limited : { false, true }) {
			SCOPED_TRACE(std::string(module) + (limited ? ", PreventOverfilling on" : ", PreventOverfilling off"));
			const bool anisotropic = std::strstr(module, "Anisotropic") != nullptr;
			const bool heat = std::strstr(module, "Heat") != nullptr;
			HYGRION_MODEL::Model wall;
			HYGRION::ArgParser args;
			ASSERT_TRUE(init(wall, args, project(module, 20, test::simulationFlag("PreventOverfilling", limited))));
			ModelImpl & model = *ModelImpl::m_self;
			const MM::Material & material = model.m_materials[0];
			std::copy(quarterTurn, quarterTurn + 9, model.m_elements[0].m_directionMatrix);
			const MM::MoistureStorage & storage = material.m_moistureStorage;
			const double width = model.saturationLine(material).m_width;
			ASSERT_GE(width, HYGRION_MODEL::SaturationLine::WIDTH);
			const double thetaEff = storage.m_thetaEff;
			const double theta = thetaEff - width / 2;
			const double lineEnd = storage.pl_Thetal(thetaEff - width, KOR::T_DEFAULT, -1);
			const double own = storage.pl_Thetal(theta, KOR::T_DEFAULT, -1);
			ASSERT_LT(lineEnd, -1);						// a line of its own, not the pressure 0 above saturation
			ASSERT_GT(std::fabs(own - lineEnd / 2), 1e-3 * std::fabs(lineEnd));
			const double mw = theta * KOR::RHO_W;
			const double y[2] = { (material.m_paraStorage[MM::Material::RHO].value
								   * material.m_paraStorage[MM::Material::CE].value + KOR::C_WATER * mw) * 293.15, mw };
			ASSERT_EQ(model.m_moduleBE->updateStates(0, heat ? y : y + 1), 0);
			const double pl = test::state(0, Q::State::LiquidPressure);
			// the potentials and conductivities along x and y: the v and u directions when turned
			const MM::MoistureTransport & x = material.m_moistureTransport[anisotropic ? MM::MD_V : MM::MD_U];
			const MM::MoistureTransport & u = material.m_moistureTransport[MM::MD_U];
			if (limited && heat && anisotropic) {
				EXPECT_NEAR(pl, own, 1e-9 * std::fabs(own));
				const double thetaL = test::state(0, Q::State::LiquidContent);
				EXPECT_DOUBLE_EQ(test::state(0, Q::State::KirchhoffPotentialLiquidFlux), x.Psi_Thetal(thetaL));
				continue;
			}
			EXPECT_NEAR(pl, lineEnd / 2, 1e-9 * std::fabs(lineEnd));
			for (const MM::MoistureTransport * t : { &x, &u }) {
				const bool alongX = t == &x;
				SCOPED_TRACE(alongX ? "x" : "y");
				if (!anisotropic && !alongX)
					continue;
				const double psiLow = t->Psi_Thetal(thetaEff - width);
				const double psiHigh = t->Psi_Thetal(thetaEff);
				ASSERT_GT(psiHigh - psiLow, 1e-6 * std::fabs(psiHigh));
				EXPECT_NEAR(test::state(0, alongX ? Q::State::KirchhoffPotentialLiquidFlux
												  : Q::State::KirchhoffPotentialLiquidFlux_Y),
							(psiLow + psiHigh) / 2, 1e-9 * (psiHigh - psiLow));
				EXPECT_NEAR(test::state(0, alongX ? Q::State::LiquidPermeability : Q::State::LiquidPermeability_Y),
							(psiHigh - psiLow) / -lineEnd, 1e-9 * (psiHigh - psiLow) / -lineEnd);
			}

			// above THETA_EFF
			const double above = (thetaEff + width / 2) * KOR::RHO_W;
			const double yAbove[2] = { y[0] + KOR::C_WATER * (above - mw) * 293.15, above };
			ASSERT_EQ(model.m_moduleBE->updateStates(0, heat ? yAbove : yAbove + 1), 0);
			EXPECT_NEAR(test::state(0, Q::State::LiquidPressure), -lineEnd / 2, 1e-9 * std::fabs(lineEnd));
			if (limited) {
				EXPECT_EQ(test::state(0, Q::State::MoistureMassDensity), thetaEff * KOR::RHO_W);
			}
		}
}

TEST_F(HeatMoistureStatesTest, AnisotropicModelWithoutConductivityFunctionStops) {
	// liquid data given as diffusivity only: the evaluation ends with the module's error
	test::HygroMaterial m;
	m.name = "Frost";
	m.transport = test::materialFunction("lgDl(Theta_l)", "0 0.1 0.2 0.28", "-12 -10 -9 -8");
	m.transportParameters = "  MEW                      = 10 -\n";
	writeFile("Frost_1.m6", test::hygroMaterialText(m));
	ASSERT_TRUE(init(project("BEMoistureAnisotropic", 20, "")));
	ModelImpl & model = *ModelImpl::m_self;
	model.setTime(0);
	model.setY(model.m_y0.data());
	const KOR::Exception ex = test::thrown([&] { model.ydot(nullptr); });
	EXPECT_TRUE(contains(test::stackTexts(ex), "Anisotropic model: Moisture transport function Kl(ThetaL) for U direction "
											   "doesn't exist for material 'Frost'"))
		<< ex.msgStack();
}


TEST_F(HygrothermalModulesTest, BoundaryConditionChecks) {
	struct Case {
		const char *	name;
		std::string		from;
		std::string		to;
		std::string		message;
		std::string		where;
	};
	const std::string wind = "\t\t\t\t<KOR:Parameter name=\"ExchangeSlope\" unit=\"s/m\">1e-9</KOR:Parameter>\n"
							 "\t\t\t\t<KOR:Parameter name=\"ExchangeExponent\" unit=\"---\">60</KOR:Parameter>\n"
							 "\t\t\t\t<CCReference type=\"WindVelocity\">2 m/s</CCReference>\n";
	const Case cases[] = {
		{"vapour exchange exponent above 50",
		 "<BoundaryCondition name=\"Right vapour\" type=\"VaporDiffusion\" kind=\"Exchange\">\n",
		 "<BoundaryCondition name=\"Right vapour\" type=\"VaporDiffusion\" kind=\"ExchangeVelocity\">\n" + wind,
		 "Exponent too large in power function, exponent = 60", "[ModuleBCFluxVaporDiffusion::prepareCalculations]"},
		{"vapour condition of another kind",
		 "<BoundaryCondition name=\"Right vapour\" type=\"VaporDiffusion\" kind=\"Exchange\">",
		 "<BoundaryCondition name=\"Right vapour\" type=\"VaporDiffusion\" kind=\"SurfaceValue\">",
		 "Invalid kind type of the boundary condition 'Right vapour' with type 'Vapor diffusion'.",
		 "[ModuleBCFluxVaporDiffusion::prepareCalculations]"},
		{"water contact of another kind",
		 "<BoundaryCondition name=\"Right water\" type=\"WaterContact\" kind=\"ImposedFlux\">",
		 "<BoundaryCondition name=\"Right water\" type=\"WaterContact\" kind=\"Exchange\">",
		 "Invalid kind type of the boundary condition 'Right water' with type 'Water contact'.",
		 "[ModuleBCFluxWaterContact::prepareCalculations]"},
		{"water contact without pressure head",
		 "<CCReference type=\"PressureHead\">0 m</CCReference>", "",
		 "Invalid reference in boundary condition 'Left water' with type 'Water contact'.\nA climate condition of type "
		 "'Pressure head' needs to be specified.", "[ModuleBCFluxWaterContact::prepareCalculations]"},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		std::string text = project().text();
		const std::size_t at = text.find(c.from);
		ASSERT_NE(at, std::string::npos);
		text.replace(at, c.from.size(), c.to);
		const std::string file = writeFile("checks.h6p", text).str();
		HYGRION_MODEL::Model model;
		HYGRION::ArgParser args;
		const KOR::Exception ex = test::thrown([&] { test::initModel(model, args, file); });
		bool found = false;
		for (const KOR::Exception::MsgInfo & m : ex.messages())
			if (m.m_what == c.message) {
				found = true;
				EXPECT_EQ(m.m_where, c.where);
			}
		EXPECT_TRUE(found) << ex.msgStack();
	}
}
