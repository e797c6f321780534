// Heat and moisture walls computed end to end: project file, model set-up, the solver
// framework's run, checked against hand-computed vapour diffusion networks and Glaser's
// steady-state flux, and against the mass and energy balances of the wall.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <omp.h>

#include <KOR_Constants.h>
#include <KOR_PhysicsFunctions.h>

#include <HYGRION_ArgParser.h>

#include <HM_Model.h>
#include <HM_ModelImpl.h>
#include <HM_ModuleBEHeatMoisture.h>
#include <HM_Quantities.h>

#include <STEPRA_IntegratorSundialsCVODE.h>
#include <STEPRA_SolverControlFramework.h>

#include "HygrothermalWallProject.h"
#include "ScaledWaterMaterial.h"
#include "OutputFixture.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

using HYGRION_MODEL::ModelImpl;
namespace Q = HYGRION_MODEL::QUANTITIES;

namespace {

/*! A water-tight material with a constant vapour permeability Kv (s) and an almost flat
	sorption isotherm (0.001 m3/m3 at saturation), so that steady states come soon.
*/
std::string vaporOnlyMaterial(const std::string & name, double kv) {
	test::HygroMaterial m;
	m.name = name;
	m.flags = "WATER_TIGHT";
	m.thetaEff = 0.001;
	m.storage = test::materialFunction("Theta_l(RH)", "0 1", "0 0.001");
	const std::string lgKv = KOR::FormatString("%1").arg(std::log10(kv), 0, 'g', 17).str();
	m.transport = test::materialFunction("lgKv(Theta_l)", "0 0.001", lgKv + " " + lgKv);
	return test::hygroMaterialText(m);
}

/*! Sets the model up from the project file 'project'; a set-up that throws fails the test with
	its messages.
*/
void initOrFail(HYGRION_MODEL::Model & model, HYGRION::ArgParser & args, const std::string & project) {
	try {
		test::initModel(model, args, project);
	}
	catch (KOR::Exception & ex) {
		FAIL() << ex.msgStack();
	}
}

} // namespace


TEST(HygrothermalWall, SteadyVaporDiffusionMatchesNetworkAndGlaser) {
	// 200 mm Kv 2e-11 s and 50 mm Kv 2e-12 s at 20 C; outside (left) 80 %, beta 7.5e-8 s/m;
	// inside (right) 40 %, beta 2.5e-8 s/m.
	const double psat = KOR::saturation_vapor_pressure(293.15);
	const double dp = 0.4 * psat;
	const double glaser = dp / (1 / 7.5e-8 + 0.2 / 2e-11 + 0.05 / 2e-12 + 1 / 2.5e-8);
	EXPECT_NEAR(glaser, 2.66693e-8, 1e-13);

	struct Case {
		const char *	name;
		std::string		layer1;
		std::string		layer2;
		unsigned int	n1;
		unsigned int	n2;
		double			edge1;		///< the outer cell of layer 1 (left boundary), m
		double			joint1;		///< the cell of layer 1 at the joint
		double			joint2;		///< the cell of layer 2 at the joint
		double			edge2;		///< the outer cell of layer 2 (right boundary)
	};
	const Case cases[] = {
		{"10 mm and 5 mm cells", test::steps(20, 0.01), test::steps(10, 0.005), 20, 10, 0.01, 0.01, 0.005, 0.005},
		{"0.5 mm cells at surfaces and joint", "0.0005 0.0095 " + test::steps(18, 0.01) + " 0.0095 0.0005",
		 "0.0005 0.0045 " + test::steps(8, 0.005) + " 0.0045 0.0005", 22, 12, 0.0005, 0.0005, 0.0005, 0.0005}
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		test::TempDir dir;
		dir.writeFile("Masonry_1.m6", vaporOnlyMaterial("Masonry", 2e-11));
		dir.writeFile("Membrane_2.m6", vaporOnlyMaterial("Membrane", 2e-12));
		test::HeatProject p;
		p.m_module = "BEMoisture";
		p.m_end = "<KOR:Parameter name=\"End\" unit=\"d\">300</KOR:Parameter>";
		p.m_solverParameters = "\t\t\t<KOR:Parameter name=\"MaxTimeStep\" unit=\"d\">10</KOR:Parameter>\n";
		p.m_extraSimulationParameters = test::simulationParameter("IsothermalTRef", "C", 20)
										+ test::defaultRelativeHumidity(60);
		p.m_materials = test::materialReference("Masonry", "${Project Directory}/Masonry_1.m6")
						+ test::materialReference("Membrane", "${Project Directory}/Membrane_2.m6");
		p.m_xSteps = c.layer1 + " " + c.layer2;
		p.m_interfaces = test::detailedInterface("Outside", {"Outside vapour"})
						 + test::detailedInterface("Inside", {"Inside vapour"});
		p.m_boundary = test::vaporCondition("Outside vapour", 7.5e-8, 20, 80)
					   + test::vaporCondition("Inside vapour", 2.5e-8, 20, 40);
		const std::string last = std::to_string(c.n1 + c.n2 - 1);
		p.m_assignments = test::assignment("Material", "Element", "Masonry", "0 0 " + std::to_string(c.n1 - 1) + " 0")
						  + test::assignment("Material", "Element", "Membrane", std::to_string(c.n1) + " 0 " + last + " 0")
						  + test::assignment("Interface", "Left", "Outside", "0 0 0 0")
						  + test::assignment("Interface", "Right", "Inside", last + " 0 " + last + " 0");
		const std::string file = dir.writeFile("wall.h6p", p.text());
		test::MessageCapture messages;
		HYGRION_MODEL::Model model;
		HYGRION::ArgParser args;
		try {
			test::initModel(model, args, file);
		}
		catch (KOR::Exception & ex) {
			FAIL() << ex.msgStack();
		}
		test::runToEnd(model);

		// the grid network: surface coefficients to the surfaces, the layers to their joint
		// cells' centres, and the width-weighted arithmetic mean permeability across the joint
		// (the inner flux's mean); the boundary cells' widths do not enter
		const double dJoint = (c.joint1 + c.joint2) / 2;
		const double kJoint = (c.joint1 / 2 * 2e-11 + c.joint2 / 2 * 2e-12) / dJoint;
		const double R = 1 / 7.5e-8 + (0.2 - c.joint1 / 2) / 2e-11 + dJoint / kJoint
						 + (0.05 - c.joint2 / 2) / 2e-12 + 1 / 2.5e-8;
		const double q = dp / R;
		const ModelImpl & m = *ModelImpl::m_self;
		ASSERT_EQ(m.m_nSides, c.n1 + c.n2 + 1);
		for (unsigned int s = 0; s < m.m_nSides; ++s)
			EXPECT_NEAR(m.m_sideFluxQuantities[s][0] / q, 1, 1e-4) << "side " << s;
		// R = 1.33333e7 + 9.75e9 + 0.0075 / 1.4e-11 + 2.375e10 + 4e7 = 3.40890e10 m2sPa/kg
		if (c.edge1 == 0.01) {
			EXPECT_NEAR(dp / q, 3.40890e10, 1e5);
		}
		EXPECT_NEAR(m.m_sideFluxQuantities[0][0] / glaser, 1, c.edge1 == 0.01 ? 0.03 : 0.01);
	}
}


TEST(HygrothermalWall, ExampleWallYearClosesEnergyAndMoistureBalances) {
	// The example project (examples/two_layer_wall.h6p: its materials, initial conditions and the
	// synthetic climate year of its CCD files) run for its year in steps of at most 10 min (the
	// time integrals of the fluxes take the integrator's own formula over its steps). The change
	// of the wall's energy and moisture (space integrals) equals the time integrals of what
	// entered across both surfaces, within 1e-3 of the gross exchange.
	test::TempDir dir;
	const std::filesystem::path examples = std::filesystem::path(HYGRION_TEST_DATA_DIR) / ".." / ".." / "examples";
	std::filesystem::copy(examples, dir.path(), std::filesystem::copy_options::recursive);
	test::MessageCapture messages;
	HYGRION_MODEL::Model model;
	HYGRION::ArgParser args;
	ASSERT_NO_FATAL_FAILURE(initOrFail(model, args, dir.path() + "/two_layer_wall.h6p"));
	test::runToEnd(model);

	const std::string results = dir.path() + "/two_layer_wall/results/";
	for (const std::pair<std::string, double> & imbalance : test::expectExampleYearBalancesClose(results))
		::testing::Test::RecordProperty(imbalance.first + "RelativeImbalance", std::to_string(imbalance.second));
}


// The example wall for 30 days under the implicit Euler integrator: its flux integrals take the
// backward Euler formula of its steps (the rectangle with the step-end flux), as its states do.
// What the wall holds more than at the start equals what entered at both faces at every hourly
// row, the energy within 1e-4 of the heat that passed them and the moisture within 3e-4 of the
// water held at the end (at most 2.2e-5 and 1.0e-4 seen); the trapezoid over the steps missed by
// up to 3.8e-4 of that heat and 9.8e-4 of the water.
TEST(HygrothermalWall, ExampleWallUnderImplicitEulerClosesItsBalancesAtEveryRow) {
	test::TempDir dir;
	const std::filesystem::path examples = std::filesystem::path(HYGRION_TEST_DATA_DIR) / ".." / ".." / "examples";
	std::filesystem::copy(examples, dir.path(), std::filesystem::copy_options::recursive);
	const std::string file = dir.path() + "/two_layer_wall.h6p";
	std::string text = test::readFile(file);
	for (const std::pair<std::string, std::string> & edit : {
			 std::make_pair(std::string("<KOR:Parameter name=\"End\" unit=\"d\">365</KOR:Parameter>"),
							std::string("<KOR:Parameter name=\"End\" unit=\"d\">30</KOR:Parameter>")),
			 std::make_pair(std::string("\t\t</SolverParameter>"),
							std::string("\t\t\t<Integrator>ImplicitEuler</Integrator>\n\t\t</SolverParameter>")),
			 std::make_pair(std::string("<Outputs>"), std::string("<Outputs>\n\t\t<AsciiPrecision>15</AsciiPrecision>")) })
	{
		const std::size_t at = text.find(edit.first);
		ASSERT_NE(at, std::string::npos) << edit.first;
		text.replace(at, edit.first.size(), edit.second);
	}
	test::writeFile(file, text);
	test::MessageCapture messages;
	HYGRION_MODEL::Model model;
	HYGRION::ArgParser args;
	ASSERT_NO_FATAL_FAILURE(initOrFail(model, args, file));
	test::runToEnd(model);
	bool implicitEuler = false;
	for (const test::MessageCapture::Entry & e : messages.m_entries)
		implicitEuler = implicitEuler || e.text.find("Using Implicit Euler integrator.") != std::string::npos;
	EXPECT_TRUE(implicitEuler);

	const std::string results = dir.path() + "/two_layer_wall/results/";
	for (const char * balance : { "Heat", "Moisture" }) {
		SCOPED_TRACE(balance);
		const bool heat = std::string(balance) == "Heat";
		const test::Rows content = test::readRows(results + (heat ? "Energy" : "Moisture") + ".h6o");
		const test::Rows gainOut = test::readRows(results + balance + "GainOutside.h6o");
		const test::Rows gainIn = test::readRows(results + balance + "GainInside.h6o");
		const test::Rows fluxOut = test::readRows(results + balance + "FluxOutside.h6o");
		const test::Rows fluxIn = test::readRows(results + balance + "FluxInside.h6o");
		ASSERT_EQ(content.times.size(), 30u * 24 + 1);
		for (const test::Rows * r : { &gainOut, &gainIn, &fluxOut, &fluxIn })
			ASSERT_EQ(r->times, content.times);
		double gross = 0;
		for (std::size_t i = 1; i < content.times.size(); ++i)
			gross += (std::fabs(fluxOut.values[i][0]) + std::fabs(fluxIn.values[i][0])) * 3600;
		const double held = content.values.back()[0] - content.values.front()[0];
		const double bound = heat ? 1e-4 * gross : 3e-4 * std::fabs(held);
		ASSERT_GT(bound, 0);
		for (std::size_t i = 0; i < content.times.size(); ++i) {
			const double stored = content.values[i][0] - content.values.front()[0];
			const double entered = gainOut.values[i][0] - gainOut.values.front()[0] + gainIn.values[i][0]
								   - gainIn.values.front()[0];
			ASSERT_LT(std::fabs(stored - entered), bound) << "at " << content.times[i] << " s: stored " << stored
															<< ", entered " << entered;
		}
	}
}


// The example wall with its plaster holding 4e-5 m3/m3 at saturation (0.04 kg/m3 of water,
// tests/data/model), refined to 47 elements as its project says it is meant to be, for 7 d at
// AbsTolMoisture 1e-9, the tolerance the set-up suggests for the plaster. Its inside face element
// passes a point of the plaster's storage table (Theta_l 4e-7 at pC 8, about the room's 48 % RH),
// where the storage changes its slope 3.4 times: after 5.6 d a step of 464 s that crossed the
// point ended at a state that changes 2e-4 kg/m3 per s, and the error test failed at each of
// CVODE's seven ever smaller steps. With the integrator starting again at the last state reached
// (EnableAutoIntegratorReinitHeuristic, on by default) it runs to its end, and what the wall holds
// more than at the start equals what entered at both faces within 0.01 % of what passed them.
// What each new start gains: the integration went on from there to the end. The same run with
// the restart switched off follows the same steps up to the first new start; it either gets
// through there as well (a better integrator might) or stops there with the error test failing.
TEST(HygrothermalWall, ExampleWallWithAPlasterOfSmallCapacityRunsAtTheSuggestedTolerance) {
	const std::filesystem::path examples = std::filesystem::path(HYGRION_TEST_DATA_DIR) / ".." / ".." / "examples";
	// the example project as the discretiser refines it (auto mode), for 7 d at AbsTolMoisture
	// 1e-9, its outputs with 15 digits (at six the wall's balance is resolved to 1e-5 kg/m2)
	const std::string refined = test::readFile(std::string(HYGRION_TEST_DATA_DIR) + "/model/two_layer_wall_refined.h6p");
	const auto replaced = [](std::string text, const std::string & from, const std::string & to) {
		const std::size_t at = text.find(from);
		EXPECT_NE(at, std::string::npos) << from;
		return at == std::string::npos ? text : text.replace(at, from.size(), to);
	};

	// the times at which the run with the restart started again, and where the run without it got
	std::vector<double> restarts;
	for (bool restart : {true, false}) {
		SCOPED_TRACE(restart ? "restart after the failed error test" : "without it");
		test::TempDir dir;
		std::filesystem::create_directory(dir.path() + "/materials");
		std::filesystem::copy(examples / "climate", dir.path() + "/climate");
		std::filesystem::copy_file(examples / "materials" / "Masonry_101.m6", dir.path() + "/materials/Masonry_101.m6");
		std::filesystem::copy_file(std::filesystem::path(HYGRION_TEST_DATA_DIR) / "model"
								   / "InsulatingPlaster_THETA_EFF_4e-5.m6",
								   dir.path() + "/materials/InsulatingPlaster_102.m6");
		const std::string text = restart ? refined
			: replaced(refined, "<SolverParameter>\n",
					   "<SolverParameter>\n\t\t\t<KOR:Flag name=\"EnableAutoIntegratorReinitHeuristic\">false</KOR:Flag>\n");
		dir.writeFile("two_layer_wall.h6p", text);
		test::MessageCapture messages;
		messages.setConsoleVerbosityLevel(2);
		HYGRION_MODEL::Model model;
		HYGRION::ArgParser args;
		ASSERT_NO_FATAL_FAILURE(initOrFail(model, args, dir.path() + "/two_layer_wall.h6p"));
		ASSERT_EQ(ModelImpl::m_self->m_nElements, 47u);
		if (!restart) {
			std::string failure;
			try {
				test::runToEnd(model);
			}
			catch (KOR::Exception & ex) {
				failure = ex.msgStack();
			}
			if (failure.empty())
				continue;
			EXPECT_NE(failure.find("the error test failed repeatedly"), std::string::npos) << failure;
			ASSERT_FALSE(restarts.empty()) << "the run with the restart never started again";
			const double reached = ModelImpl::m_self->m_integrator->t();
			EXPECT_NEAR(reached, restarts.front(), 1e-5 * restarts.front()) << failure;
			continue;
		}
		try {
			test::runToEnd(model);
		}
		catch (KOR::Exception & ex) {
			FAIL() << ex.msgStack();
		}
		const std::string announced = "The error test failed repeatedly after t = ";
		for (const test::MessageCapture::Entry & e : messages.m_entries)
			if (e.type == KOR::MSG_PROGRESS && e.text.compare(0, announced.size(), announced) == 0)
				restarts.push_back(std::stod(e.text.substr(announced.size())));
		for (double t : restarts)
			EXPECT_LT(t, 7 * 86400.0);
		const std::string results = dir.path() + "/two_layer_wall/results/";
		const test::Rows held = test::readRows(results + "Moisture.h6o");
		const test::Rows inside = test::readRows(results + "MoistureGainInside.h6o");
		const test::Rows outside = test::readRows(results + "MoistureGainOutside.h6o");
		ASSERT_EQ(held.times.size(), 7u * 24 + 1);
		ASSERT_EQ(inside.times, held.times);
		ASSERT_EQ(outside.times, held.times);
		const double stored = held.values.back()[0] - held.values.front()[0];
		const double in = inside.values.back()[0] - inside.values.front()[0];
		const double out = outside.values.back()[0] - outside.values.front()[0];
		const double passed = std::fabs(in) + std::fabs(out);
		ASSERT_GT(passed, 0);
		EXPECT_NEAR(stored, in + out, 1e-4 * passed) << "held " << stored << " kg/m2, entered " << in
													 << " kg/m2 inside and " << out << " kg/m2 outside";
	}
}


// The same wall for 7 d with its plaster's water scaled to THETA_EFF 1e-6 to 4e-5 m3/m3 (0.001 to
// 0.04 kg/m3), which the set-up warns of at the default AbsTolMoisture (1e-6 kg), naming the
// tolerance that resolves it. At the default a run either gets to its end in at most ten times the
// steps of the run at the suggested tolerance, or it stops within that many steps and repeats the
// warning, the material and the tolerance: at the default 5e-6 crawled at 0.9 ms a step (8.3
// million steps in 7 d), 1e-6 and 2e-6 stopped after 3.1 and 5.8 d with Newton's iteration failing
// in the plaster, both without a word of the cause.
TEST(HygrothermalWall, APlasterOfSmallCapacityNeverMakesARunCrawlWithoutAWord) {
	const std::filesystem::path examples = std::filesystem::path(HYGRION_TEST_DATA_DIR) / ".." / ".." / "examples";
	const std::string refined = test::readFile(std::string(HYGRION_TEST_DATA_DIR) + "/model/two_layer_wall_refined.h6p");
	const std::string given = "\t\t\t<KOR:Parameter name=\"AbsTolMoisture\" unit=\"kg\">1e-09</KOR:Parameter>\n";
	ASSERT_NE(refined.find(given), std::string::npos);
	const std::string plaster = test::readFile((examples / "materials" / "InsulatingPlaster_102.m6").string());

	struct Run {
		std::string		failure;	///< the message stack of a run that stopped
		std::string		warning;	///< the set-up's warning of the plaster
		unsigned int	steps = 0;
	};
	// the wall with the plaster at thetaEff, at the tolerance (none: the default)
	const auto run = [&](double thetaEff, const std::string & tolerance) {
		Run r;
		test::TempDir dir;
		std::filesystem::create_directory(dir.path() + "/materials");
		std::filesystem::copy(examples / "climate", dir.path() + "/climate");
		std::filesystem::copy_file(examples / "materials" / "Masonry_101.m6", dir.path() + "/materials/Masonry_101.m6");
		dir.writeFile("materials/InsulatingPlaster_102.m6", test::scaledWater(plaster, thetaEff));
		std::string text = refined;
		text.replace(text.find(given), given.size(), tolerance.empty() ? std::string()
			: "\t\t\t<KOR:Parameter name=\"AbsTolMoisture\" unit=\"kg\">" + tolerance + "</KOR:Parameter>\n");
		dir.writeFile("two_layer_wall.h6p", text);
		test::MessageCapture messages;
		messages.setConsoleVerbosityLevel(1);
		HYGRION_MODEL::Model model;
		HYGRION::ArgParser args;
		try {
			test::initModel(model, args, dir.path() + "/two_layer_wall.h6p");
		}
		catch (KOR::Exception & ex) {
			ADD_FAILURE() << ex.msgStack();
			return r;
		}
		for (const test::MessageCapture::Entry & e : messages.m_entries)
			if (e.type == KOR::MSG_WARNING && e.text.find("AbsTolMoisture") != std::string::npos)
				r.warning += e.text;
		try {
			test::runToEnd(model);
		}
		catch (KOR::Exception & ex) {
			r.failure = ex.msgStack();
		}
		const STEPRA::IntegratorSundialsCVODE * cvode =
			dynamic_cast<const STEPRA::IntegratorSundialsCVODE *>(ModelImpl::m_self->m_integrator.get());
		EXPECT_NE(cvode, nullptr);
		if (cvode != nullptr)
			r.steps = cvode->stats(STEPRA::IntegratorSundialsCVODE::NumSteps);
		return r;
	};

	for (double thetaEff : {1e-6, 2e-6, 5e-6, 1e-5, 4e-5}) {
		SCOPED_TRACE("THETA_EFF " + std::to_string(thetaEff));
		const Run coarse = run(thetaEff, std::string());
		// the tolerance as the warning words it
		const std::string tail = " kg resolves it.";
		const std::size_t at = coarse.warning.rfind("AbsTolMoisture = ", coarse.warning.find(tail));
		ASSERT_NE(coarse.warning.find(tail), std::string::npos) << coarse.warning;
		const std::string suggested = coarse.warning.substr(at + 17, coarse.warning.find(tail) - at - 17);
		const Run resolved = run(thetaEff, suggested);
		ASSERT_EQ(resolved.failure, "") << "at the suggested " << suggested;
		EXPECT_EQ(resolved.warning, "");
		ASSERT_GT(resolved.steps, 0u);
		EXPECT_LE(coarse.steps, 10 * resolved.steps) << coarse.failure;
		if (!coarse.failure.empty()) {
			EXPECT_NE(coarse.failure.find(coarse.warning), std::string::npos) << coarse.failure;
		}
	}
}


TEST(HygrothermalWall, FreezingWallFormsIceAndClosesEnergyBalance) {
	// 100 mm of the test brick (rho c 1.53e6 J/m3K) at 5 C with 100 kg/m3 of water, cooled from
	// both sides by air at -10 C (h 25 W/m2K), moisture kept in (no vapour exchange); ice model on.
	// After 10 days the wall sits at -10 C with the water beyond the unfrozen content m_u(263.15 K)
	// frozen, its energy that of the defining relation, and the energy change equals the heat
	// that left across the surfaces.
	test::TempDir dir;
	dir.writeFile("Brick_1.m6", test::hygroMaterialText(test::HygroMaterial()));
	test::HeatProject p;
	p.m_module = "BEHeatMoisture";
	p.m_end = "<KOR:Parameter name=\"End\" unit=\"d\">10</KOR:Parameter>";
	p.m_initialTemperature = 5;
	p.m_extraSimulationParameters = test::simulationParameter("IsothermalTRef", "C", 20)
									+ test::simulationFlag("UseIce") + test::simulationFlag("UseKirchhoffPotential", false)
									+ test::simulationFlag("PreventOverfilling", false);
	// steps of at most 1 min: the start is a sharp transient
	p.m_solverParameters = "\t\t\t<KOR:Parameter name=\"MaxTimeStep\" unit=\"min\">1</KOR:Parameter>\n";
	p.m_materials = test::materialReference("Brick", "${Project Directory}/Brick_1.m6");
	p.m_xSteps = test::steps(10, 0.01);
	p.m_interfaces = test::detailedInterface("Left", {"Cold"}) + test::detailedInterface("Right", {"Cold"});
	p.m_boundary = test::exchangeCondition("Cold", 25, -10);
	p.m_initial = "\t\t\t<InitialCondition name=\"Water\" type=\"MoistureMass\">\n"
				  "\t\t\t\t<KOR:Parameter name=\"Value\" unit=\"kg/m3\">100</KOR:Parameter>\n"
				  "\t\t\t</InitialCondition>\n";
	auto output = [](const std::string & name, const std::string & quantity, const std::string & unit,
					 const std::string & time, const std::string & space) {
		return "\t\t\t<OutputFile name=\"" + name + "\">\n"
			   "\t\t\t\t<Quantity unit=\"" + unit + "\">" + quantity + "</Quantity>\n"
			   "\t\t\t\t<TimeType>" + time + "</TimeType>\n"
			   "\t\t\t\t<SpaceType>" + space + "</SpaceType>\n"
			   "\t\t\t\t<OutputGrid>hourly</OutputGrid>\n"
			   "\t\t\t</OutputFile>\n";
	};
	p.m_extraSections = "\t<Outputs>\n\t\t<OutputGrids>\n\t\t\t<OutputGrid name=\"hourly\">\n\t\t\t\t<Interval>\n"
						"\t\t\t\t\t<KOR:Parameter name=\"Duration\" unit=\"d\">0</KOR:Parameter>\n"
						"\t\t\t\t\t<KOR:Parameter name=\"StepSize\" unit=\"h\">1</KOR:Parameter>\n"
						"\t\t\t\t</Interval>\n\t\t\t</OutputGrid>\n\t\t</OutputGrids>\n\t\t<OutputFiles>\n"
						+ output("energy", "EnergyDensity", "J", "None", "Integral")
						+ output("gainLeft", "FluxHeatConduction", "J/m2", "Integral", "Single")
						+ output("gainRight", "FluxHeatConduction", "J/m2", "Integral", "Single")
						+ output("fluxLeft", "FluxHeatConduction", "W/m2", "None", "Single")
						+ output("fluxRight", "FluxHeatConduction", "W/m2", "None", "Single")
						+ "\t\t</OutputFiles>\n\t</Outputs>\n";
	p.m_assignments = test::assignment("Material", "Element", "Brick", "0 0 9 0")
					  + test::assignment("InitialCondition", "Element", "Water", "0 0 9 0")
					  + test::assignment("Interface", "Left", "Left", "0 0 0 0")
					  + test::assignment("Interface", "Right", "Right", "9 0 9 0")
					  + test::assignment("Output", "Element", "energy", "0 0 9 0")
					  + test::assignment("Output", "Left", "gainLeft", "0 0 0 0")
					  + test::assignment("Output", "Right", "gainRight", "9 0 9 0")
					  + test::assignment("Output", "Left", "fluxLeft", "0 0 0 0")
					  + test::assignment("Output", "Right", "fluxRight", "9 0 9 0");
	const std::string file = dir.writeFile("wall.h6p", p.text());
	test::MessageCapture messages;
	HYGRION_MODEL::Model model;
	HYGRION::ArgParser args;
	try {
		test::initModel(model, args, file);
	}
	catch (KOR::Exception & ex) {
		FAIL() << ex.msgStack();
	}
	test::runToEnd(model);

	// the final states against the defining relation at -10 C
	const ModelImpl & m = *ModelImpl::m_self;
	const MM::Material & brick = m.m_materials[0];
	const double T = 263.15;
	const double mu = 1000 * brick.m_moistureStorage.Thetal_pl(
								 HYGRION_MODEL::ModuleBEHeatMoisture::iceEquilibriumLiquidPressure(T), T);
	ASSERT_LT(mu, 100);
	const double rhoC = 1800 * 850;
	const double Eeq = (rhoC + KOR::C_WATER * mu + KOR::C_ICE * (100 - mu)) * T - KOR::H_FREEZE * (100 - mu);
	for (unsigned int e = 0; e < m.m_nElements; ++e) {
		EXPECT_NEAR(test::state(e, Q::State::Temperature), T, 0.02) << e;
		EXPECT_NEAR(test::state(e, Q::State::IceMassDensity), 100 - mu, 0.5) << e;
		// the tables interpolate linearly between temperatures and moisture levels
		EXPECT_NEAR(test::state(e, Q::State::EnergyDensity), Eeq, 1e-3 * Eeq) << e;
	}

	// energy balance over the run, and the latent heat in it: more than the sensible heat left
	const std::string results = dir.path() + "/wall/results/";
	const test::Rows energy = test::readRows(results + "energy.h6o");
	const test::Rows gainLeft = test::readRows(results + "gainLeft.h6o");
	const test::Rows gainRight = test::readRows(results + "gainRight.h6o");
	const test::Rows fluxLeft = test::readRows(results + "fluxLeft.h6o");
	const test::Rows fluxRight = test::readRows(results + "fluxRight.h6o");
	ASSERT_EQ(energy.times.size(), 10u * 24 + 1);
	const double stored = energy.values.back()[0] - energy.values.front()[0];
	const double inflow = gainLeft.values.back()[0] - gainLeft.values.front()[0] + gainRight.values.back()[0]
						  - gainRight.values.front()[0];
	// the heat flows out only: the gross exchange is the heat that left
	for (std::size_t i = 1; i < energy.times.size(); ++i) {
		EXPECT_LE(fluxLeft.values[i][0], 0);
		EXPECT_LE(fluxRight.values[i][0], 0);
	}
	// (the time integrals of the flux outputs take the integrator's own formula over its steps, as
	// the stored change does: they agree to 4e-6 of the heat that left here; trapezoid sums over
	// the steps agreed to 3.3e-5, 1.3e-4 with steps of at most 10 min, and rectangle sums with the
	// step-end flux missed by 0.36 %, the outflow falling from 750 W/m2 over the first steps.
	// Within 2e-4)
	EXPECT_LT(std::fabs(stored - inflow), 2e-4 * std::fabs(inflow))
		<< "stored " << stored << " J, inflow " << inflow << " J";
	const double sensible = 0.1 * (rhoC + KOR::C_WATER * 100) * 15;		// J/m2 for 15 K without freezing
	const double latent = 0.1 * (100 - mu) * KOR::H_FREEZE_0C;
	EXPECT_LT(stored, -sensible - 0.5 * latent);
	::testing::Test::RecordProperty("relativeImbalance", std::to_string((stored - inflow) / inflow));
}


namespace {

/*! The output file definition of a time-aggregated output on the hourly grid of the example. */
std::string aggregatedOutput(const std::string & name, const std::string & quantity, const std::string & unit,
							 const std::string & timeType, const std::string & spaceType)
{
	return "\t\t\t<OutputFile name=\"" + name + "\">\n"
		   "\t\t\t\t<Quantity unit=\"" + unit + "\">" + quantity + "</Quantity>\n"
		   "\t\t\t\t<TimeType>" + timeType + "</TimeType>\n"
		   "\t\t\t\t<SpaceType>" + spaceType + "</SpaceType>\n"
		   "\t\t\t\t<OutputGrid>Single values (1 h)</OutputGrid>\n"
		   "\t\t\t</OutputFile>\n";
}

std::string outputAssignment(const std::string & location, const std::string & reference, const std::string & range) {
	return "\t\t<Assignment type=\"Output\" location=\"" + location + "\">\n\t\t\t<Reference>" + reference
		   + "</Reference>\n\t\t\t<Range>" + range + "</Range>\n\t\t</Assignment>\n";
}

/*! The output files of a run (name and content without the line of the creation time). */
std::map<std::string, std::string> resultFiles(const std::string & dir) {
	std::map<std::string, std::string> files;
	for (const std::filesystem::directory_entry & e : std::filesystem::directory_iterator(dir)) {
		std::istringstream in(test::readFile(e.path().string()));
		std::string content, line;
		while (std::getline(in, line))
			if (line.compare(0, 7, "CREATED") != 0)
				content += line + "\n";
		files[e.path().filename().string()] = content;
	}
	return files;
}

/*! The largest absolute value of the rows of an output file's text (after the blank line that
	ends its header), the time column left out.
*/
double largestValue(const std::string & content) {
	std::istringstream in(content);
	std::string line;
	while (std::getline(in, line) && !line.empty()) {
	}
	double largest = 0;
	while (std::getline(in, line)) {
		std::istringstream row(line);
		double time, v;
		row >> time;
		while (row >> v)
			largest = std::max(largest, std::fabs(v));
	}
	return largest;
}

} // namespace


TEST(HygrothermalWall, PostStepWorkOfTheOutputsAloneWritesWhatTheWholeEvaluationWrites) {
	// The interior-insulated masonry example (De Bilt, driving rain, short- and long-wave
	// radiation, WTA indoor climate) over its first five days, with time-aggregated outputs of
	// states (output-only quantities among them: the moisture by mass and the frost assessment's
	// integral) and, in one of three variants, of inner side fluxes and of boundary fluxes of every
	// boundary module. After every step the model evaluates only what these read (without the
	// fluxes the states without their transport coefficients; in the third variant, whose outputs
	// read only temperatures, moisture and liquid contents and what follows from them, only these);
	// forced to evaluate the whole model, it writes the same files, also on three threads with an
	// evaluation team of three.
	const std::filesystem::path resources = std::filesystem::path(HYGRION_TEST_DATA_DIR) / ".." / ".." / "resources";
	const std::filesystem::path example = std::filesystem::path(HYGRION_TEST_DATA_DIR) / ".." / ".." / "examples"
										  / "InteriorInsulation_DeBilt" / "masonry_interior_insulation.h6p";
	enum Variant { FLUXES, STATES, BASIC_STATES };
	auto projectText = [&](Variant variant) {
		const bool fluxes = variant == FLUXES;
		std::string project = test::readFile(example.string());
		auto replace = [&project](const std::string & what, const std::string & with) {
			const std::size_t pos = project.find(what);
			EXPECT_NE(pos, std::string::npos) << what;
			if (pos != std::string::npos)
				project.replace(pos, what.size(), with);
		};
		replace("<KOR:Parameter name=\"End\" unit=\"a\">3</KOR:Parameter>",
				"<KOR:Parameter name=\"End\" unit=\"d\">5</KOR:Parameter>");
		std::string outputs = aggregatedOutput("T mean", "Temperature", "C", "Mean", "Single")
							  + aggregatedOutput("Moisture by mass mean", "MoistureMassByMass", "kg/kg", "Mean", "Single");
		std::string assignments = outputAssignment("Element", "T mean", "0 0 65 0")
								  + outputAssignment("Element", "Moisture by mass mean", "60 0 65 0");
		if (variant == BASIC_STATES) {
			outputs += aggregatedOutput("Liquid content max", "LiquidContent", "m3/m3", "Max", "Single")
					   + aggregatedOutput("Saturation min", "DegreeOfSaturation", "%", "Min", "Mean")
					   + aggregatedOutput("Moisture mean", "MoistureMassDensity", "kg/m3", "Mean", "Single");
			assignments += outputAssignment("Element", "Liquid content max", "0 0 5 0")
						   + outputAssignment("Element", "Saturation min", "30 0 45 0")
						   + outputAssignment("Element", "Moisture mean", "0 0 65 0");
		}
		else {
			outputs += aggregatedOutput("RH max", "RelativeHumidity", "%", "Max", "Mean");
			assignments += outputAssignment("Element", "RH max", "0 0 5 0");
		}
		if (fluxes) {
			outputs += aggregatedOutput("Vapour flux integral", "FluxVaporDiffusion", "kg/m2", "Integral", "Single")
					   + aggregatedOutput("Moisture gain outside", "TotalFluxMoisture", "kg/m2", "Integral", "Single")
					   + aggregatedOutput("Rain max", "FluxRain", "kg/m2s", "Max", "Single")
					   + aggregatedOutput("Long-wave min", "FluxLongWaveRadiation", "W/m2", "Min", "Single")
					   + aggregatedOutput("Short-wave mean", "FluxShortWaveRadiationGlobal", "W/m2", "Mean", "Single")
					   + aggregatedOutput("Heat gain inside", "TotalFluxHeat", "J/m2", "Integral", "Single");
			assignments += outputAssignment("Element", "Vapour flux integral", "30 0 40 0")
						   + outputAssignment("Left", "Moisture gain outside", "0 0 0 0")
						   + outputAssignment("Left", "Rain max", "0 0 0 0")
						   + outputAssignment("Left", "Long-wave min", "0 0 0 0")
						   + outputAssignment("Left", "Short-wave mean", "0 0 0 0")
						   + outputAssignment("Right", "Heat gain inside", "65 0 65 0");
		}
		replace("\t\t</OutputFiles>", outputs + "\t\t</OutputFiles>");
		replace("\t</Assignments>", assignments + "\t</Assignments>");
		return project;
	};

	// one folder per run, so that the files name the same project
	test::TempDir dir;
	auto prepare = [&](const std::string & name, const std::string & project) {
		const std::string folder = dir.file(name);
		std::filesystem::create_directories(folder + "/materials");
		std::filesystem::create_directories(folder + "/climate");
		for (const char * m : {"HAMSTAD_BM4_LoadBearingMasonry_1004.m6", "HAMSTAD_BM5_GlueMortar_1007.m6",
							   "HAMSTAD_BM5_CalciumSilicate_1008.m6", "HAMSTAD_BM4_FinishingPlaster_1005.m6"})
			std::filesystem::copy_file(resources / "DB_materials" / m, folder + "/materials/" + m);
		std::filesystem::copy_file(resources / "DB_climate" / "Europe" / "Netherlands" / "NLD_De_Bilt_2000.epw",
								   folder + "/climate/NLD_De_Bilt_2000.epw");
		test::writeFile(folder + "/wall.h6p", project);
		return folder + "/wall.h6p";
	};

	test::MessageCapture messages;
	for (Variant v : {FLUXES, STATES, BASIC_STATES}) {
		const bool fluxes = v == FLUXES;
		SCOPED_TRACE(fluxes ? "with flux outputs" : v == STATES ? "state outputs alone" : "basic state outputs");
		const std::string project = projectText(v);
		const std::string variant = fluxes ? "fluxes_" : v == STATES ? "states_" : "basic_";
		auto run = [&](const std::string & name, bool whole, int threads) {
			const std::string projectFile = prepare(variant + name, project);
			HYGRION_MODEL::Model model;
			HYGRION::ArgParser args;
			test::initModel(model, args, projectFile);
			ModelImpl & m = *ModelImpl::m_self;
			m.preparePostStepEvaluation();
			// the outputs' elements and sides: all 66 elements, the 12 sides of elements 30 to 40
			// and the two boundary sides, every flux module side-local
			EXPECT_FALSE(m.m_postStep.m_full);
			EXPECT_EQ(m.m_postStep.m_elements.size(), 66u);
			EXPECT_EQ(m.m_postStep.m_innerSides.size(), fluxes ? 12u : 0u);
			EXPECT_EQ(m.m_postStep.m_boundarySides.size(), fluxes ? 2u : 0u);
			EXPECT_EQ(m.m_postStep.m_withoutTransport, !fluxes);
			EXPECT_EQ(m.m_postStep.m_basicStates, v == BASIC_STATES);
			m.m_postStep.m_full = whole;
			// the team asked for, whatever the size of the model and of the machine (the governor
			// takes a smaller one where the machine is busy)
			m.m_minElementsPerThread = 1;
			m.m_processors = UINT_MAX;
			const int before = omp_get_max_threads();
			omp_set_num_threads(threads);
			STEPRA::SolverControlFramework framework(model.modelInterface());
			framework.restart(0);
			omp_set_num_threads(before);
			return resultFiles(dir.file(variant + name) + "/wall/results");
		};
		try {
			const std::map<std::string, std::string> outputsAlone = run("alone", false, 1);
			const std::map<std::string, std::string> whole = run("whole", true, 1);
			const std::map<std::string, std::string> threeThreads = run("threads", false, 3);
			ASSERT_EQ(outputsAlone.size(), whole.size());
			for (const auto & f : outputsAlone) {
				EXPECT_TRUE(f.second == whole.at(f.first)) << f.first;
				EXPECT_TRUE(f.second == threeThreads.at(f.first)) << f.first;
			}
			EXPECT_NE(whole.count("Internal_IceCheckIntegral.h6o"), 0u);
			if (fluxes) {
				// it rained on the wall, and the sun shone on it
				EXPECT_GT(largestValue(outputsAlone.at("Rain max.h6o")), 1e-6);
				EXPECT_GT(largestValue(outputsAlone.at("Short-wave mean.h6o")), 10.0);
			}
		}
		catch (KOR::Exception & ex) {
			FAIL() << ex.msgStack();
		}
	}
}
