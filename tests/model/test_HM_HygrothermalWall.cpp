// Heat and moisture walls computed end to end: project file, model set-up, the solver
// framework's run, checked against hand-computed vapour diffusion networks and Glaser's
// steady-state flux, and against the mass and energy balances of the wall.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <KOR_Constants.h>
#include <KOR_PhysicsFunctions.h>

#include <HYGRION_ArgParser.h>

#include <HM_Model.h>
#include <HM_ModelImpl.h>
#include <HM_Quantities.h>

#include "HygrothermalWallProject.h"
#include "OutputFixture.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

using HYGRION_MODEL::ModelImpl;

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
		test::runToEnd(model, 10 * 86400);

		// the grid network: surface coefficients to the boundary centres, centre distances inside
		// the layers, and the width-weighted arithmetic mean permeability across the joint
		const double dJoint = (c.joint1 + c.joint2) / 2;
		const double kJoint = (c.joint1 / 2 * 2e-11 + c.joint2 / 2 * 2e-12) / dJoint;
		const double R = 1 / 7.5e-8 + (0.2 - c.edge1 / 2 - c.joint1 / 2) / 2e-11 + dJoint / kJoint
						 + (0.05 - c.joint2 / 2 - c.edge2 / 2) / 2e-12 + 1 / 2.5e-8;
		const double q = dp / R;
		const ModelImpl & m = *ModelImpl::m_self;
		ASSERT_EQ(m.m_nSides, c.n1 + c.n2 + 1);
		for (unsigned int s = 0; s < m.m_nSides; ++s)
			EXPECT_NEAR(m.m_sideFluxQuantities[s][0] / q, 1, 1e-4) << "side " << s;
		if (c.edge1 == 0.01)
			EXPECT_NEAR(q, 2.86859e-8, 1e-13);
		else
			EXPECT_NEAR(m.m_sideFluxQuantities[0][0] / glaser, 1, 0.01);
	}
}


TEST(HygrothermalWall, ExampleWallYearClosesEnergyAndMoistureBalances) {
	// The example project (examples/two_layer_wall.h6p: its materials, initial conditions and the
	// synthetic climate year of its CCD files) run for its year in steps of at most 10 min (the
	// time integrals of the outputs are rectangle sums over the steps). The change of the wall's
	// energy and moisture (space integrals) equals the time integrals of what entered across
	// both surfaces, within 1e-3 of the gross exchange.
	test::TempDir dir;
	const std::filesystem::path examples = std::filesystem::path(HYGRION_TEST_DATA_DIR) / ".." / ".." / "examples";
	std::filesystem::copy(examples, dir.path(), std::filesystem::copy_options::recursive);
	test::MessageCapture messages;
	HYGRION_MODEL::Model model;
	HYGRION::ArgParser args;
	try {
		test::initModel(model, args, dir.path() + "/two_layer_wall.h6p");
	}
	catch (KOR::Exception & ex) {
		FAIL() << ex.msgStack();
	}
	test::runToEnd(model, 600);

	const std::string results = dir.path() + "/two_layer_wall/results/";
	struct Balance {
		const char *	name;
		const char *	content;
		const char *	gainOut;
		const char *	gainIn;
		const char *	fluxOut;
		const char *	fluxIn;
	};
	for (const Balance & b : {Balance{"energy", "Energy", "HeatGainOutside", "HeatGainInside", "HeatFluxOutside",
									  "HeatFluxInside"},
							  Balance{"moisture", "Moisture", "MoistureGainOutside", "MoistureGainInside",
									  "MoistureFluxOutside", "MoistureFluxInside"}})
	{
		SCOPED_TRACE(b.name);
		const test::Rows content = test::readRows(results + b.content + ".h6o");
		const test::Rows gainOut = test::readRows(results + b.gainOut + ".h6o");
		const test::Rows gainIn = test::readRows(results + b.gainIn + ".h6o");
		const test::Rows fluxOut = test::readRows(results + b.fluxOut + ".h6o");
		const test::Rows fluxIn = test::readRows(results + b.fluxIn + ".h6o");
		ASSERT_EQ(content.times.size(), 365u * 24 + 1);
		for (const test::Rows * r : {&gainOut, &gainIn, &fluxOut, &fluxIn})
			ASSERT_EQ(r->times, content.times);
		// the cells are 1 m high and deep: areas of 1 m2
		const double stored = content.values.back()[0] - content.values.front()[0];
		const double inflow = gainOut.values.back()[0] - gainOut.values.front()[0] + gainIn.values.back()[0]
							  - gainIn.values.front()[0];
		double gross = 0;
		for (std::size_t i = 1; i < content.times.size(); ++i)
			gross += (std::fabs(fluxOut.values[i][0]) + std::fabs(fluxIn.values[i][0])) * 3600;
		EXPECT_GT(gross, 0);
		EXPECT_LT(std::fabs(stored - inflow), 1e-3 * gross)
			<< "stored " << stored << ", inflow " << inflow << ", gross " << gross << ", relative "
			<< (stored - inflow) / gross;
		::testing::Test::RecordProperty(std::string(b.name) + "RelativeImbalance",
										std::to_string((stored - inflow) / gross));
	}
}
