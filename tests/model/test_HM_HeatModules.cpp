// The heat balance, heat conduction and surface heat conduction modules on small walls: hand
// values of the fluxes with contact and boundary conditions, the conductivity selections, the
// expansion outputs, the pipe collector and the set-up messages.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <KOR_PhysicsFunctions.h>

#include <HYGRION_ArgParser.h>
#include <HYGRION_ClimateCond.h>

#include <HM_Model.h>
#include <HM_ModelImpl.h>
#include <HM_ModuleBCFluxHeatConduction.h>
#include <HM_Quantities.h>

#include "HeatWallProject.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

using HYGRION_MODEL::ModelImpl;

namespace {

class HeatModuleTest : public test::TempDirTest {
protected:
	void SetUp() override {
		writeFile("A_1.m6", test::heatMaterialText("A", 1000, 1000, 0.5, "  ALPHA                    = 0.01 mm/mK\n"));
		writeFile("B_2.m6", test::heatMaterialText("B", 1000, 1000, 0.5));
		// an air layer: the AIR flag
		std::string air = test::heatMaterialText("Air", 1.2, 1000, 0.025);
		air.insert(air.find("\n\n[STORAGE"), "\n  FLAGS                    = AIR");
		writeFile("Air_3.m6", air);
	}

	/*! Two elements of widths w0 and w1 (m) with the materials m0 and m1. */
	test::HeatProject twoElements(double w0, double w1, const std::string & m0, const std::string & m1) {
		test::HeatProject p;
		p.m_materials = test::materialReference("A", "${Project Directory}/A_1.m6")
						+ test::materialReference("B", "${Project Directory}/B_2.m6")
						+ test::materialReference("Air", "${Project Directory}/Air_3.m6");
		p.m_xSteps = std::to_string(w0) + " " + std::to_string(w1);
		p.m_assignments = test::assignment("Material", "Element", m0, "0 0 0 0")
						  + test::assignment("Material", "Element", m1, "1 0 1 0");
		return p;
	}

	/*! Project set-up; the model's element temperatures set to T0, T1 (K) and evaluated. */
	void initAndEvaluate(const test::HeatProject & p, double T0, double T1) {
		m_model.reset(new HYGRION_MODEL::Model);
		test::initModel(*m_model, m_args, writeFile("wall.h6p", p.text()).str());
		ModelImpl & m = *ModelImpl::m_self;
		std::vector<double> y(m.m_n);
		for (const HYGRION::Element & e : m.m_elements)
			y[e.m_n] = e.m_modelValue * (e.m_i == 0 ? T0 : T1);
		m.setTime(0);
		m.setY(y.data());
		ASSERT_EQ(m.ydot(nullptr), STEPRA::ModelInterface::CalculationSuccess);
	}

	/*! The side between the two elements, and the boundary sides (lower, upper). */
	static const HYGRION::Side & side(bool inner, bool upper = false) {
		const ModelImpl & m = *ModelImpl::m_self;
		for (const HYGRION::Side & s : m.m_sides) {
			if (inner && s.m_leftElement != nullptr && s.m_rightElement != nullptr)
				return s;
			if (!inner && s.m_interface != nullptr && (s.m_leftElement != nullptr) == upper)
				return s;
		}
		ADD_FAILURE() << "no such side";
		return m.m_sides.front();
	}

	static double slot(const HYGRION::Side & s, KOR::Quantity::type_t type, const char * name) {
		const ModelImpl & m = *ModelImpl::m_self;
		return m.m_sideFluxQuantities[s.m_index][m.resolveQuantityIndex(KOR::Quantity(type, name))];
	}

	static double state(unsigned int element, const char * name) {
		const ModelImpl & m = *ModelImpl::m_self;
		return m.m_elementStateQuantities[element][m.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE, name))];
	}

	test::MessageCapture					m_messages;
	HYGRION::ArgParser						m_args;
	std::unique_ptr<HYGRION_MODEL::Model>	m_model;
};


std::string contactCondition(const std::string & type, const std::string & kind, const std::string & inner) {
	return "\t\t\t<ContactCondition name=\"Contact\" type=\"" + type + "\""
		   + (kind.empty() ? std::string() : " kind=\"" + kind + "\"") + ">\n" + inner + "\t\t\t</ContactCondition>\n";
}

std::string parameter(const std::string & name, const std::string & unit, double value) {
	return "\t\t\t\t<KOR:Parameter name=\"" + name + "\" unit=\"" + unit + "\">" + std::to_string(value)
		   + "</KOR:Parameter>\n";
}

} // namespace


TEST_F(HeatModuleTest, ContactConditionsOfInnerSides) {
	// T0 = 30 C, T1 = 10 C: dT = 20 K. Element resistances: w/2 / lambda.
	struct Case {
		const char *	name;
		double			w0, w1;
		const char *	m0;
		const char *	m1;
		std::string		contact;
		double			expected;	// W/m2
	};
	const std::string vapour = parameter("VaporExchangeCoefficient", "s/m", 1e-8);
	const double rA = 0.02 / 0.5 + 0.06 / 0.5;				// half cells of 0.04 m of A and 0.12 m of B
	const Case cases[] = {
		{"no contact", 0.04, 0.12, "A", "B", "", 20 / rA},
		{"air layer boundary h 5", 0.04, 0.12, "A", "Air",
		 contactCondition("AirMaterialBoundary", "Exchange", parameter("HeatExchangeCoefficient", "W/m2K", 5) + vapour), 5 * 20},
		{"air layer boundary h 5, other widths", 0.2, 0.01, "Air", "A",
		 contactCondition("AirMaterialBoundary", "Exchange", parameter("HeatExchangeCoefficient", "W/m2K", 5) + vapour), 5 * 20},
		{"air layer boundary h 0", 0.04, 0.12, "A", "Air",
		 contactCondition("AirMaterialBoundary", "Exchange", parameter("HeatExchangeCoefficient", "W/m2K", 0) + vapour), 0},
		{"exchange between two solids", 0.04, 0.12, "A", "B",
		 contactCondition("AirMaterialBoundary", "Exchange", parameter("HeatExchangeCoefficient", "W/m2K", 5) + vapour),
		 20 / (0.2 + rA)},
		{"additional resistance", 0.04, 0.12, "A", "B",
		 contactCondition("AdditionalResistance", "", parameter("HeatConductionResistance", "m2K/W", 0.05)),
		 20 / (0.05 + rA)},
		{"additional resistance as barrier", 0.04, 0.12, "A", "B",
		 contactCondition("AdditionalResistance", "", parameter("HeatConductionResistance", "m2K/W", 1e20)), 0},
		{"foil", 0.04, 0.12, "A", "B",
		 contactCondition("Foil", "", parameter("VaporDiffusionSD", "m", 100) + "\t\t\t\t<FoilName>PE foil</FoilName>\n"),
		 20 / rA}
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		test::HeatProject p = twoElements(c.w0, c.w1, c.m0, c.m1);
		p.m_contact = c.contact;
		if (!c.contact.empty())
			p.m_assignments += test::assignment("ContactCondition", "Right", "Contact", "0 0 0 0");
		const std::optional<KOR::Exception> error = test::exceptionOf([&] { initAndEvaluate(p, 303.15, 283.15); });
		ASSERT_FALSE(error) << test::stackTexts(*error).front();
		const double q = slot(side(true), KOR::Quantity::FLUX, "FluxHeatConduction");
		EXPECT_NEAR(q, c.expected, 1e-9 * (1 + std::fabs(c.expected)));
	}
}


TEST_F(HeatModuleTest, SurfaceFluxesAndHeatingCooling) {
	// the same condition on the lower (left) and the upper (right) surface; both elements at
	// 10 C, the climate at 20 C or 0 C; h = 4 W/m2K in series with the outer half of the 0.1 m
	// element of lambda 0.5 W/mK: U = 1 / (1/4 + 0.05/0.5) = 1 / 0.35 W/m2K, inflow
	// +-10 / 0.35 = +-28.5714 W/m2
	const double q = 10 / 0.35;
	struct Case {
		const char *	name;
		const char *	limit;
		double			climate;
		double			inflow;
	};
	const Case cases[] = {
		{"warmer climate", "", 20, q}, {"colder climate", "", 0, -q},
		{"heating only, warmer", "1", 20, q}, {"heating only, colder", "1", 0, 0},
		{"cooling only, warmer", "2", 20, 0}, {"cooling only, colder", "2", 0, -q},
		{"normal", "0", 0, -q}
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		test::HeatProject p = twoElements(0.1, 0.1, "A", "A");
		p.m_interfaces = test::detailedInterface("Both", {"Surface"});
		p.m_boundary = test::heatCondition("Surface", "Exchange",
										   parameter("ExchangeCoefficient", "W/m2K", 4)
										   + "\t\t\t\t<CCReference type=\"Temperature\">" + std::to_string(c.climate)
										   + " C</CCReference>\n"
										   + (*c.limit != 0 ? "\t\t\t\t<HeatingCooling>" + std::string(c.limit)
															  + "</HeatingCooling>\n" : std::string()));
		p.m_assignments += test::assignment("Interface", "Left", "Both", "0 0 0 0")
						   + test::assignment("Interface", "Right", "Both", "1 0 1 0");
		initAndEvaluate(p, 283.15, 283.15);
		for (bool upper : {false, true}) {
			SCOPED_TRACE(upper ? "upper" : "lower");
			const HYGRION::Side & s = side(false, upper);
			// stored towards increasing x: the inflow at the upper surface is negative
			const double f = upper ? -c.inflow : c.inflow;
			EXPECT_NEAR(slot(s, KOR::Quantity::BCFLUX, "FluxHeatConduction"), f, 1e-9);
			EXPECT_NEAR(slot(s, KOR::Quantity::BCFLUX, "FluxHeatConductionGain"), f > 0 ? f : 0, 1e-9);
			EXPECT_NEAR(slot(s, KOR::Quantity::BCFLUX, "FluxHeatConductionLoss"), f < 0 ? -f : 0, 1e-9);
		}
	}
}


// A surface balance whose climate is no number has no surface temperature: the evaluation fails
// as recoverable (the solver retries with a smaller step) instead of passing on a temperature,
// and the run counts one failed solve per side; with the climate back the same states evaluate.
TEST_F(HeatModuleTest, SurfaceBalanceOfAClimateThatIsNoNumber) {
	test::HeatProject p = twoElements(0.1, 0.1, "A", "A");
	p.m_interfaces = test::detailedInterface("Both", {"Surface"});
	p.m_boundary = test::exchangeCondition("Surface", 4, 20);
	p.m_assignments += test::assignment("Interface", "Left", "Both", "0 0 0 0")
					   + test::assignment("Interface", "Right", "Both", "1 0 1 0");
	initAndEvaluate(p, 283.15, 283.15);
	ModelImpl & m = *ModelImpl::m_self;
	// a linear balance: one Newton step, no bisection
	EXPECT_EQ(m.m_surfaceSolvesBisected.load(), 0u);
	EXPECT_EQ(m.m_surfaceSolvesFailed.load(), 0u);

	// the climate temperature of the condition, as the model sees it
	const HYGRION::BoundaryCond * bc =
		side(false, false).m_interface->m_boundaryConds[HYGRION::BoundaryCond::BC_HEAT_CONDUCTION].front();
	ASSERT_NE(bc, nullptr);
	ASSERT_NE(bc->m_climateConds[HYGRION::ClimateCond::CC_TEMPERATURE], nullptr);
	const std::vector<HYGRION::ClimateCond *> temperatures = {
		const_cast<HYGRION::ClimateCond *>(bc->m_climateConds[HYGRION::ClimateCond::CC_TEMPERATURE])};
	std::vector<double> y(m.m_y.begin(), m.m_y.end());
	// both elements change: both surfaces are computed again
	y[0] *= 1.001;
	y[1] *= 1.001;
	for (HYGRION::ClimateCond * cc : temperatures)
		cc->m_currentValue = std::numeric_limits<double>::quiet_NaN();
	std::vector<double> ydot(m.m_n, -7);
	m.setY(y.data());
	EXPECT_EQ(m.ydot(ydot.data()), STEPRA::ModelInterface::CalculationRecoverableError);
	EXPECT_EQ(ydot, std::vector<double>(m.m_n, -7));
	EXPECT_EQ(m.m_surfaceSolvesFailed.load(), 2u);

	for (HYGRION::ClimateCond * cc : temperatures)
		cc->m_currentValue = 293.15;
	EXPECT_EQ(m.ydot(ydot.data()), STEPRA::ModelInterface::CalculationSuccess);
	EXPECT_TRUE(std::isfinite(ydot[0]) && std::isfinite(ydot[1]));
	// the element gains from the warmer climate at the lower surface: U = 1 / (1/4 + 0.05/0.5)
	const HYGRION::Side & lower = side(false, false);
	EXPECT_NEAR(slot(lower, KOR::Quantity::BCFLUX, "FluxHeatConduction"),
				(293.15 - state(lower.m_boundaryElement, "Temperature")) / 0.35, 1e-9);
	EXPECT_EQ(m.m_surfaceSolvesFailed.load(), 2u);
}


TEST_F(HeatModuleTest, ConductivitySelectionsAndStorage) {
	// material A: rho 1000, ce 1000, LAMBDA 0.5, and LAMBDA_DESIGN 0.7 added
	writeFile("D_4.m6", test::heatMaterialText("D", 1000, 1000, 0.5).replace(
		test::heatMaterialText("D", 1000, 1000, 0.5).find("  KG "), 0, "  LAMBDA_DESIGN            = 0.7 W/mK\n"));
	MM::Material d;
	d.read(fileName("D_4.m6"));
	d.prepareCalculation(false);
	// the default initial relative humidity of 80 % at the initial 20 C
	const double thetaL = d.m_moistureStorage.Thetal_pl(KOR::capillary_pressure_from_rh(0.8, 293.15), 293.15);
	struct Case {
		const char *	selection;
		double			lambda;
		double			capacity;
	};
	const Case cases[] = {
		{"LambdaDry", 0.5, 1e6},
		{"LambdaDesign", 0.7, 1e6},
		// without lambda tables: LAMBDA + 0.56 theta_l; the initial water is stored too
		{"LambdaMoistureDependent", 0.5 + 0.56 * thetaL, 1e6 + 1000 * thetaL * 4180}
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.selection);
		test::HeatProject p;
		p.m_lambdaSelection = c.selection;
		p.m_materials = test::materialReference("D", "${Project Directory}/D_4.m6");
		p.m_xSteps = "0.1 0.1";
		p.m_assignments = test::assignment("Material", "Element", "D", "0 0 1 0");
		initAndEvaluate(p, 300, 300);
		const ModelImpl & m = *ModelImpl::m_self;
		EXPECT_NEAR(state(0, "ThermalConductivity"), c.lambda, 1e-12);
		EXPECT_NEAR(m.m_elements[0].m_modelValue, c.capacity, 1e-6);
		// T = u / C
		EXPECT_NEAR(m.m_y0[0], c.capacity * 293.15, 1e-6);
		EXPECT_NEAR(state(1, "Temperature"), 300, 1e-9);
		EXPECT_EQ(state(1, "EnergyDensity"), c.capacity * 300);
	}
}


TEST_F(HeatModuleTest, ThermalExpansionOutputs) {
	// A has ALPHA = 0.01 mm/mK, taken in its own unit; B none. Cells 0.1 m x 1 m x 1 m.
	struct Case {
		const char *	name;
		std::string		outputs;
		double			tRef;
	};
	const Case cases[] = {
		{"default reference 20 C", "", 293.15},
		{"reference 30 C", "\t<Outputs>\n\t\t<KOR:Parameter name=\"ThermalExpansionTRef\" unit=\"C\">30</KOR:Parameter>\n"
						   "\t</Outputs>\n", 303.15}
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		test::HeatProject p = twoElements(0.1, 0.1, "A", "B");
		p.m_extraSections = c.outputs;
		initAndEvaluate(p, 313.15, 313.15);
		ModelImpl & m = *ModelImpl::m_self;
		m.m_moduleBE->updateOutputQuantities(0);
		m.m_moduleBE->updateOutputQuantities(1);
		const double dT = 313.15 - c.tRef;
		EXPECT_NEAR(state(0, "ThermalExpansion"), (0.1 + 1 + 1) / 3 * 0.01 * dT, 1e-12);
		EXPECT_NEAR(state(0, "ThermalExpansion_X"), 0.1 * 0.01 * dT, 1e-12);
		EXPECT_NEAR(state(0, "ThermalExpansion_Y"), 1 * 0.01 * dT, 1e-12);
		EXPECT_NEAR(state(0, "ThermalExpansion_Z"), 1 * 0.01 * dT, 1e-12);
		for (const char * q : {"ThermalExpansion", "ThermalExpansion_X", "ThermalExpansion_Y", "ThermalExpansion_Z"})
			EXPECT_EQ(state(1, q), 0) << q;
	}
}


TEST_F(HeatModuleTest, SetupMessages) {
	struct Case {
		const char *				name;
		std::function<void(test::HeatProject &)>	change;
		std::vector<std::string>	stack;
	};
	const std::string missingCC = "Invalid reference in boundary condition 'Surface' with type 'Heat conduction'.\n"
								  "A climate condition of type '%1' needs to be specified.";
	auto withCondition = [](const std::string & kind, const std::string & inner) {
		return [kind, inner](test::HeatProject & p) {
			p.m_interfaces = test::detailedInterface("Left", {"Surface"});
			p.m_boundary = test::heatCondition("Surface", kind, inner);
			p.m_assignments += test::assignment("Interface", "Left", "Left", "0 0 0 0");
		};
	};
	const std::string setup = "Error during model setup.";
	const Case cases[] = {
		{"LambdaDesign without LAMBDA_DESIGN", [](test::HeatProject & p) { p.m_lambdaSelection = "LambdaDesign"; },
		 {"Missing LAMBDA_DESIGN parameter in material 'A' [" + fileName("A_1.m6").str() + "].", setup}},
		{"anisotropic with LambdaDesign",
		 [](test::HeatProject & p) { p.m_lambdaSelection = "LambdaDesign"; p.m_module = "BEHeatAnisotropic"; },
		 {"Anistropic calculation with LAMBDA_DESIGN is not meaningful (LAMBDA_DESIGN is meant to be an isotropic "
		  "parameter). Please deselect anistropic calculation or select a different lambda initialization!", setup}},
		{"exchange without coefficient", withCondition("Exchange", "\t\t\t\t<CCReference type=\"Temperature\">0 C"
																   "</CCReference>\n"),
		 {"Missing parameter 'Exchange coefficient for still air' [Exchange coefficient for still air] in boundary "
		  "condition 'Surface'.", setup}},
		{"surface value without temperature", withCondition("SurfaceValue", ""),
		 {KOR::FormatString(missingCC).arg("Temperature").str(), setup}},
		{"imposed flux without flux", withCondition("ImposedFlux", ""),
		 {KOR::FormatString(missingCC).arg("Imposed heat flux").str(), setup}},
		{"wind exponent above 50",
		 withCondition("ExchangeVelocity", parameter("ExchangeCoefficient", "W/m2K", 4) + parameter("ExchangeSlope", "J/m3K", 1)
										   + parameter("ExchangeExponent", "---", 51)
										   + "\t\t\t\t<CCReference type=\"Temperature\">0 C</CCReference>\n"
											 "\t\t\t\t<CCReference type=\"WindVelocity\">1 m/s</CCReference>\n"),
		 {"Exponent too large in power function, exponent = 51", setup}},
		{"contact exponent above 50", [](test::HeatProject & p) {
			 p.m_contact = contactCondition("AirMaterialBoundary", "ExchangeVelocityDependent",
											parameter("HeatExchangeCoefficient", "W/m2K", 5)
											+ parameter("HeatExchangeSlope", "J/m3K", 1)
											+ parameter("HeatExchangeExponent", "---", 60)
											+ parameter("VaporExchangeCoefficient", "s/m", 1e-8)
											+ parameter("VaporExchangeSlope", "s2/m2", 1e-9)
											+ parameter("VaporExchangeExponent", "---", 1));
			 p.m_assignments += test::assignment("ContactCondition", "Right", "Contact", "0 0 0 0");
		 },
		 {"Exponent too large in power function, exponent = 60", "Error initializing module.", setup}},
		{"kind of another transport", withCondition("StandardRainModel", ""),
		 {"Invalid kind type of the boundary condition 'Surface' with type 'Heat conduction'.", setup}}
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		test::HeatProject p = twoElements(0.1, 0.1, "A", "A");
		c.change(p);
		HYGRION_MODEL::Model model;
		HYGRION::ArgParser args;
		const std::string file = writeFile("wall.h6p", p.text()).str();
		EXPECT_EQ(test::stackTexts([&] { test::initModel(model, args, file); }), c.stack);
	}
}


namespace {

/*! A pipe collector condition with the parameters of the hand calculation: d 20 mm, s 2 mm,
	lambda_p 0.4 W/mK, L 10 m, c_f 4180 J/kgK.
*/
HYGRION::BoundaryCond pipeCondition(const std::string & name) {
	typedef HYGRION::BoundaryCond BC;
	BC bc;
	bc.m_name = name;
	bc.m_type = BC::BC_HEAT_CONDUCTION;
	bc.m_kind = BC::BK_PIPECOLLECTOR;
	bc.m_para[BC::P_PIPE_COLLECTOR_DIAMETER].set("PipeCollectorDiameter", 0.02);
	bc.m_para[BC::P_PIPE_COLLECTOR_THICKNESS].set("PipeCollectorThickness", 0.002);
	bc.m_para[BC::P_PIPE_COLLECTOR_THERMAL_CONDUCTIVITY].set("PipeCollectorThermalConductivity", 0.4);
	bc.m_para[BC::P_PIPE_COLLECTOR_LENGTH].set("PipeCollectorLength", 10);
	bc.m_para[BC::P_PIPE_COLLECTOR_FLUID_HEAT_CAPACITY].set("PipeCollectorFluidHeatCapacity", 4180);
	return bc;
}

} // namespace


TEST_F(HeatModuleTest, PipeCollectors) {
	typedef HYGRION::BoundaryCond BC;
	typedef HYGRION::ClimateCond CC;
	typedef HYGRION_MODEL::ModuleBCFluxHeatConduction Module;

	// two 0.1 m elements at 20 C; interface "First" on the left, "Second" on the right
	test::HeatProject p = twoElements(0.1, 0.1, "A", "A");
	// an exchange condition for the set-up of the boundary module's quantities, replaced below
	p.m_interfaces = test::detailedInterface("First", {"Air"}) + test::detailedInterface("Second", {"Air"});
	p.m_boundary = test::exchangeCondition("Air", 8, 20);
	p.m_assignments += test::assignment("Interface", "Left", "First", "0 0 0 0")
					   + test::assignment("Interface", "Right", "Second", "1 0 1 0");
	initAndEvaluate(p, 293.15, 293.15);
	ModelImpl & m = *ModelImpl::m_self;
	HYGRION::Interface & first = m.m_project.m_conditions.m_interfaceList[0];
	HYGRION::Interface & second = m.m_project.m_conditions.m_interfaceList[1];
	ASSERT_EQ(first.m_sideIndexes.size(), 1u);
	ASSERT_EQ(second.m_sideIndexes.size(), 1u);
	HYGRION::Side & firstSide = m.m_sides[first.m_sideIndexes[0]];
	HYGRION::Side & secondSide = m.m_sides[second.m_sideIndexes[0]];
	firstSide.m_pipeFraction = 1;
	secondSide.m_pipeFraction = 1;

	// the first pipe gets the inlet temperature (variant 1); the second is connected to it
	CC inlet, flow, alpha, power;
	inlet.m_currentValue = 308.15;
	flow.m_currentValue = 0.05;
	alpha.m_currentValue = 100;
	power.m_currentValue = 0;
	BC firstPipe = pipeCondition("First pipe");
	firstPipe.m_climateConds[CC::CC_TEMPERATURE] = &inlet;
	firstPipe.m_climateConds[CC::CC_MASS_FLOW_RATE] = &flow;
	firstPipe.m_climateConds[CC::CC_HEAT_TRANSFER_COEFFICIENT] = &alpha;
	BC secondPipe = pipeCondition("Second pipe");
	secondPipe.m_para[BC::P_PIPE_COLLECTOR_FLUID_HEAT_CAPACITY].clear();
	secondPipe.m_otherInterfaceReference = "First";
	secondPipe.m_climateConds[CC::CC_HEAT_TRANSFER_COEFFICIENT] = &alpha;
	first.m_boundaryConds[BC::BC_HEAT_CONDUCTION] = {&firstPipe};
	second.m_boundaryConds[BC::BC_HEAT_CONDUCTION] = {&secondPipe};

	Module module;
	module.resolveQuantityIndices();
	first.m_modelData = module.generateModelData(first);
	second.m_modelData = module.generateModelData(second);
	ASSERT_TRUE(first.m_modelData && second.m_modelData);
	std::string connection;
	EXPECT_TRUE(ModelImpl::pipeConnectionOf(*second.m_modelData, connection));
	EXPECT_EQ(connection, "First");
	module.prepareCalculations(firstSide.m_index);
	module.prepareCalculations(secondSide.m_index);
	module.calculateModelData();
	const Module::ModelData & d1 = dynamic_cast<const Module::ModelData &>(*first.m_modelData);
	const Module::ModelData & d2 = dynamic_cast<const Module::ModelData &>(*second.m_modelData);

	// by hand: r_o 0.01, r_i 0.008: k_L = 2 pi / (1/(0.008 100) + ln(1.25)/0.4) = 3.47548 W/mK;
	// eps = exp(-34.7548 / 209) = 0.846804; P = (1 - eps) 209 (35 - 20) = 480.283 W;
	// return 35 - 480.283/209 = 32.702 C
	EXPECT_NEAR(d1.m_heatTransmission, 3.47548, 1e-5);
	EXPECT_NEAR(d1.m_power, 480.283, 1e-3);
	EXPECT_NEAR(d1.m_tReturn - 273.15, 32.702, 1e-3);
	EXPECT_NEAR(d1.m_tMean, 293.15, 1e-9);
	EXPECT_EQ(d1.currentModelOutput(BC::O_PIPE_COLLECTOR_T0), 308.15);
	EXPECT_EQ(d1.currentModelOutput(BC::O_PIPE_COLLECTOR_TR), d1.m_tReturn);
	EXPECT_EQ(d1.currentModelOutput(BC::O_PIPE_COLLECTOR_QDOT), d1.m_power);
	EXPECT_EQ(d1.currentModelOutput(BC::O_PIPE_COLLECTOR_HP), 100);
	EXPECT_EQ(d1.currentModelOutput(BC::NUM_O), 0);
	// chained: the inlet is the upstream return, the flow and heat capacity those of the first pipe
	EXPECT_EQ(d2.m_tInlet, d1.m_tReturn);
	EXPECT_NEAR(d2.m_power, d1.m_power * (d1.m_tReturn - 293.15) / 15, 1e-9);

	// the flux of the side: (k_L L (T_mean - T_s) + P) / (L A / d_z) = P / 10 with A = d_z = 1 m
	module.updateFlux(firstSide.m_index);
	EXPECT_NEAR(slot(firstSide, KOR::Quantity::BCFLUX, "FluxHeatConduction"), d1.m_power / 10, 1e-9);
	module.updateFlux(secondSide.m_index);
	EXPECT_NEAR(slot(secondSide, KOR::Quantity::BCFLUX, "FluxHeatConduction"), -d2.m_power / 10, 1e-9);
	EXPECT_NEAR(slot(secondSide, KOR::Quantity::BCFLUX, "FluxHeatConductionLoss"), d2.m_power / 10, 1e-9);

	// no flow: inactive, the outputs at the mean temperature, no flux
	flow.m_currentValue = 1e-11;
	module.calculateModelData();
	EXPECT_TRUE(d1.m_inactive);
	EXPECT_EQ(d1.m_tInlet, 293.15);
	EXPECT_EQ(d1.m_tReturn, 293.15);
	EXPECT_EQ(d1.m_power, 0);
	EXPECT_TRUE(d2.m_inactive);
	module.updateFlux(firstSide.m_index);
	EXPECT_EQ(slot(firstSide, KOR::Quantity::BCFLUX, "FluxHeatConduction"), 0);

	// power given (variant 0) with no power: inlet and return at the mean temperature
	flow.m_currentValue = 0.05;
	firstPipe.m_climateConds[CC::CC_POWER] = &power;
	{
		Module powered;
		powered.resolveQuantityIndices();
		powered.prepareCalculations(firstSide.m_index);
		EXPECT_EQ(d1.m_pipeModel, Module::ModelData::PM_POWER);
		powered.calculateModelData();
		EXPECT_NEAR(d1.m_tInlet, 293.15, 1e-12);
		EXPECT_NEAR(d1.m_tReturn, 293.15, 1e-12);
		power.m_currentValue = 500;
		powered.calculateModelData();
		EXPECT_NEAR(d1.m_power, 500, 1e-12);
		EXPECT_NEAR(d1.m_tInlet - d1.m_tReturn, 500 / 209.0, 1e-9);
	}

	// a connection to an interface without pipe data
	secondPipe.m_otherInterfaceReference = "Nowhere";
	second.m_modelData = module.generateModelData(second);
	{
		Module broken;
		std::string location;
		EXPECT_EQ(test::exceptionText([&] { broken.prepareCalculations(secondSide.m_index); }, &location),
				  "Pipe connection not valid");
		EXPECT_EQ(location, "[ModuleBCFluxHeatConduction::prepareCalculations]");
	}
	// missing parameters of a pipe
	secondPipe.m_otherInterfaceReference.clear();
	second.m_modelData = module.generateModelData(second);
	{
		Module incomplete;
		EXPECT_EQ(test::exceptionText([&] { incomplete.prepareCalculations(secondSide.m_index); }),
				  "Missing parameter 'Pipe collector model: heat capacity of fluid' [Pipe collector model: heat capacity of "
				  "fluid] in boundary condition 'Second pipe'.");
	}
	// rotation-symmetric grids (z step 0) have no pipe depth
	m.m_project.m_discretization.m_zSteps.m_data = {0};
	{
		Module rsym;
		EXPECT_EQ(test::exceptionText([&] { rsym.prepareCalculations(firstSide.m_index); }),
				  "Pipe collector model is not supported in rotation-symmetric geometry.");
	}
}


TEST_F(HeatModuleTest, AnisotropicConductivities) {
	// material with LAMBDA 0.5 (u) and LAMBDA_V 0.2 (v), mapped u on x and z, v on y:
	// conductivities x 0.5, y 0.2, z 0.5; 2 x 2 cells of 0.1 m
	std::string text = test::heatMaterialText("V", 1000, 1000, 0.5);
	text.insert(text.find("  KG "), "  LAMBDA_V                 = 0.2 W/mK\n  KG_V                     = 1e-12 s\n");
	writeFile("V_5.m6", text);
	test::HeatProject p;
	p.m_module = "BEHeatAnisotropic";
	p.m_materials = test::materialReference("V", "${Project Directory}/V_5.m6");
	p.m_xSteps = "0.1 0.1";
	p.m_ySteps = "0.1 0.1";
	p.m_assignments = test::assignment("Material", "Element", "V", "0 0 1 1");
	// x along u, y along v, z along u
	p.m_assignments.insert(p.m_assignments.find("\t\t</Assignment>"), "\t\t\t<Mapping>UVU</Mapping>\n");
	m_model.reset(new HYGRION_MODEL::Model);
	const std::string file = writeFile("wall.h6p", p.text()).str();
	const std::optional<KOR::Exception> error = test::exceptionOf([&] { test::initModel(*m_model, m_args, file); });
	ASSERT_FALSE(error) << ::testing::PrintToString(test::stackTexts(*error));
	ModelImpl & m = *ModelImpl::m_self;
	for (unsigned int e = 0; e < 4; ++e) {
		EXPECT_EQ(state(e, "ThermalConductivity"), 0.5);
		EXPECT_EQ(state(e, "ThermalConductivity_Y"), 0.2);
		EXPECT_EQ(state(e, "ThermalConductivity_Z"), 0.5);
	}
	// T = 20 C + 10 K i + 30 K j
	std::vector<double> y(m.m_n);
	for (const HYGRION::Element & e : m.m_elements)
		y[e.m_n] = e.m_modelValue * (293.15 + 10 * e.m_i + 30 * e.m_j);
	m.setTime(0);
	m.setY(y.data());
	ASSERT_EQ(m.ydot(nullptr), STEPRA::ModelInterface::CalculationSuccess);
	for (const HYGRION::Side & s : m.m_sides) {
		const double q = slot(s, KOR::Quantity::FLUX, "FluxHeatConduction");
		if (s.m_orientation == HYGRION::Side::X)
			EXPECT_NEAR(q, -10 / (0.05 / 0.5 + 0.05 / 0.5), 1e-9);
		else
			EXPECT_NEAR(q, -30 / (0.05 / 0.2 + 0.05 / 0.2), 1e-9);
	}
}


TEST_F(HeatModuleTest, StorageTableAndTemperatureDependentConductivity) {
	// u(T) = 1e6 (T - 273.15) J/m3 (T in K); lambda(T) = 0.5 + 0.01 theta (theta in C)
	std::string text = test::heatMaterialText("S", 1000, 1000, 0.5);
	text += "\n[THERMAL_STORAGE]\n"
			"  FUNCTION =              u(T)\n"
			"      273.15           373.15\n"
			"      0                100000000\n"
			"\n[HEAT_TRANSPORT]\n"
			"  FUNCTION =              lambda(T)\n"
			"      0                100\n"
			"      0.5              1.5\n";
	writeFile("S_6.m6", text);
	struct Case {
		const char *	selection;
		double			lambda0;		// at the initial 20 C
		double			lambda;			// after the evaluation at 300 K
	};
	const Case cases[] = {
		{"LambdaDry", 0.5, 0.5},
		// a temperature-dependent conductivity follows the temperature
		{"LambdaMoistureDependent", 0.7, 0.5 + 0.01 * (300 - 273.15)}
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.selection);
		test::HeatProject p;
		p.m_lambdaSelection = c.selection;
		p.m_materials = test::materialReference("S", "${Project Directory}/S_6.m6");
		p.m_xSteps = "0.1 0.1";
		p.m_assignments = test::assignment("Material", "Element", "S", "0 0 1 0");
		m_model.reset(new HYGRION_MODEL::Model);
		test::initModel(*m_model, m_args, writeFile("wall.h6p", p.text()).str());
		ModelImpl & m = *ModelImpl::m_self;
		EXPECT_NEAR(m.m_y0[0], 2e7, 1e-6);
		EXPECT_NEAR(state(0, "ThermalConductivity"), c.lambda0, 1e-12);
		// the element heat capacity is not used with a storage table
		EXPECT_EQ(m.m_elements[0].m_modelValue, -1);
		const std::vector<double> y = {1e6 * (300 - 273.15), 1e6 * (300 - 273.15)};
		m.setTime(0);
		m.setY(y.data());
		ASSERT_EQ(m.ydot(nullptr), STEPRA::ModelInterface::CalculationSuccess);
		EXPECT_NEAR(state(0, "Temperature"), 300, 1e-9);
		EXPECT_NEAR(state(0, "ThermalConductivity"), c.lambda, 1e-12);
	}
}
