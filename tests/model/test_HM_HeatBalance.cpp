// Heat-only walls computed end to end: project file, model set-up, the solver framework's run,
// checked against the hand-computed thermal network, the analytic semi-infinite solid and the
// energy balance of the wall.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <HYGRION_ArgParser.h>

#include <HM_Model.h>
#include <HM_ModelImpl.h>
#include <HM_Quantities.h>

#include "HeatWallProject.h"
#include "OutputFixture.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

using HYGRION_MODEL::ModelImpl;

namespace {

class HeatWallTest : public test::TempDirTest {
protected:
	/*! Writes the project and runs the solver program's set-up calls on it. */
	void init(const test::HeatProject & project) {
		const std::string file = writeFile("wall.h6p", project.text()).str();
		const std::optional<KOR::Exception> error = test::exceptionOf([&] { test::initModel(m_model, m_args, file); });
		ASSERT_FALSE(error) << ::testing::PrintToString(test::stackTexts(*error));
	}

	/*! The summed heat flux of every side (W/m2, towards increasing x). */
	static std::vector<double> sideHeatFluxes() {
		const ModelImpl & m = *ModelImpl::m_self;
		std::vector<double> q;
		for (unsigned int s = 0; s < m.m_nSides; ++s)
			q.push_back(m.m_sideFluxQuantities[s][0]);
		return q;
	}

	/*! The flux of the boundary module's own slot of a side. */
	static double bcSlot(unsigned int side, const char * name) {
		const ModelImpl & m = *ModelImpl::m_self;
		return m.m_sideFluxQuantities[side][m.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::BCFLUX, name))];
	}

	test::MessageCapture	m_messages;
	HYGRION::ArgParser		m_args;
	/*! The relative imbalance of the energy balance test (reported as a test property). */
	double					m_relativeImbalance = 0;
	void TearDown() override {
		if (m_relativeImbalance != 0)
			RecordProperty("relativeImbalance", std::to_string(m_relativeImbalance));
	}
	HYGRION_MODEL::Model	m_model;
};


/*! The two-layer wall: 200 mm lambda 0.8 and 50 mm lambda 0.04, outside 0 C with h 25 W/m2K on
	the left, inside 20 C with h 8 W/m2K on the right.
*/
test::HeatProject twoLayerWall(const std::string & masonrySteps, const std::string & insulationSteps,
							   unsigned int nMasonry, unsigned int nInsulation)
{
	test::HeatProject p;
	p.m_end = "<KOR:Parameter name=\"End\" unit=\"d\">120</KOR:Parameter>";
	p.m_solverParameters = "\t\t\t<KOR:Parameter name=\"MaxTimeStep\" unit=\"d\">5</KOR:Parameter>\n";
	p.m_initialTemperature = 10;
	p.m_materials = test::materialReference("Masonry", "${Project Directory}/Masonry_1.m6")
					+ test::materialReference("Insulation", "${Project Directory}/Insulation_2.m6");
	p.m_xSteps = masonrySteps + " " + insulationSteps;
	p.m_interfaces = test::detailedInterface("Outside", {"Outside heat"})
					 + test::detailedInterface("Inside", {"Inside heat"});
	p.m_boundary = test::exchangeCondition("Outside heat", 25, 0) + test::exchangeCondition("Inside heat", 8, 20);
	const std::string last = std::to_string(nMasonry + nInsulation - 1);
	p.m_assignments = test::assignment("Material", "Element", "Masonry", "0 0 " + std::to_string(nMasonry - 1) + " 0")
					  + test::assignment("Material", "Element", "Insulation",
										 std::to_string(nMasonry) + " 0 " + last + " 0")
					  + test::assignment("Interface", "Left", "Outside", "0 0 0 0")
					  + test::assignment("Interface", "Right", "Inside", last + " 0 " + last + " 0");
	return p;
}

} // namespace


TEST_F(HeatWallTest, SteadyTwoLayerWallMatchesThermalNetwork) {
	struct Case {
		const char *	name;
		std::string		masonry;
		std::string		insulation;
		unsigned int	nMasonry;
		unsigned int	nInsulation;
	};
	const Case cases[] = {
		{"10 mm and 5 mm cells", test::steps(20, 0.01), test::steps(10, 0.005), 20, 10},
		{"1 mm boundary cells", "0.001 0.009 " + test::steps(19, 0.01), test::steps(9, 0.005) + " 0.004 0.001", 21, 11}
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		test::TempDir dir;
		dir.writeFile("Masonry_1.m6", test::heatMaterialText("Masonry", 1600, 1000, 0.8));
		dir.writeFile("Insulation_2.m6", test::heatMaterialText("Insulation", 100, 1000, 0.04));
		const std::string file = dir.writeFile("wall.h6p",
											   twoLayerWall(c.masonry, c.insulation, c.nMasonry, c.nInsulation).text());
		HYGRION_MODEL::Model model;
		HYGRION::ArgParser args;
		test::initModel(model, args, file);
		test::runToEnd(model);

		// U-value network of the whole wall, whatever the width of the boundary cells (the
		// climate meets the wall at its surfaces): R = 1/25 + 0.2/0.8 + 0.05/0.04 + 1/8
		// = 1.665 m2K/W, q = 20 / 1.665 = 12.01201 W/m2 from inside (right) to outside (left)
		const double q = -20 / 1.665;
		const std::vector<double> fluxes = sideHeatFluxes();
		ASSERT_EQ(fluxes.size(), c.nMasonry + c.nInsulation + 1);
		for (double f : fluxes)
			EXPECT_NEAR(f / q, 1, 1e-4);
		EXPECT_NEAR(-q, 12.01201, 1e-5);
		// the boundary module's own slot is the convective exchange at the outer surface
		EXPECT_NEAR(bcSlot(0, "FluxHeatConduction") / q, 1, 1e-4);
	}
}


TEST_F(HeatWallTest, SteadyLayerFluxDoesNotDependOnTheSurfaceCells) {
	// One 0.1 m layer of lambda 0.04 W/mK, outside 0 C with 25 W/m2K, inside 20 C with 8 W/m2K:
	// q = 20 / (1/25 + 0.1/0.04 + 1/8) = 7.50469 W/m2 on every grid. Coupling the climate to the
	// centres of 5 mm surface cells would give 20 / (1/25 + 1/8 + 0.095/0.04) = 7.874 W/m2.
	struct Case {
		const char *	name;
		std::string		steps;
		unsigned int	n;
	};
	const Case cases[] = {
		{"20 cells of 5 mm", test::steps(20, 0.005), 20},
		{"0.1 mm surface cells", "0.0001 0.0049 " + test::steps(18, 0.005) + " 0.0049 0.0001", 22},
		{"two cells of 50 mm", "0.05 0.05", 2}
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		test::TempDir dir;
		dir.writeFile("Insulation_1.m6", test::heatMaterialText("Insulation", 100, 1000, 0.04));
		test::HeatProject p;
		p.m_end = "<KOR:Parameter name=\"End\" unit=\"d\">10</KOR:Parameter>";
		p.m_initialTemperature = 10;
		p.m_materials = test::materialReference("Insulation", "${Project Directory}/Insulation_1.m6");
		p.m_xSteps = c.steps;
		p.m_interfaces = test::detailedInterface("Outside", {"Outside heat"})
						 + test::detailedInterface("Inside", {"Inside heat"});
		p.m_boundary = test::exchangeCondition("Outside heat", 25, 0) + test::exchangeCondition("Inside heat", 8, 20);
		const std::string last = std::to_string(c.n - 1);
		p.m_assignments = test::assignment("Material", "Element", "Insulation", "0 0 " + last + " 0")
						  + test::assignment("Interface", "Left", "Outside", "0 0 0 0")
						  + test::assignment("Interface", "Right", "Inside", last + " 0 " + last + " 0");
		HYGRION_MODEL::Model model;
		HYGRION::ArgParser args;
		test::initModel(model, args, dir.writeFile("layer.h6p", p.text()));
		test::runToEnd(model);
		const double q = -20 / 2.665;
		EXPECT_NEAR(q, -7.50469, 1e-5);
		const std::vector<double> fluxes = sideHeatFluxes();
		ASSERT_EQ(fluxes.size(), c.n + 1);
		for (double f : fluxes)
			EXPECT_NEAR(f / q, 1, 1e-4);
		// the first cell's centre lies 1/25 + dx/2 / lambda from the outside air in the network
		const ModelImpl & m = *ModelImpl::m_self;
		const unsigned int T = m.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE, "Temperature"));
		const HYGRION::Element & first = m.m_elements[0];
		const double lambda = 0.04;
		EXPECT_NEAR(m.m_elementStateQuantities[0][T] - 273.15, 7.50469 / 25 + 7.50469 * first.m_dx / 2 / lambda, 1e-3);
	}
}


TEST_F(HeatWallTest, SurfaceValueOnSlabFollowsErfc) {
	// 2 m slab of 5 mm cells, lambda 1 W/mK, rho c 1e6 J/m3K, at 0 C; the left surface is held at
	// 20 C. Semi-infinite solid: T(x, t) = 20 erfc(x / (2 sqrt(alpha t))), alpha = 1e-6 m2/s, x
	// from the surface, which the stiff surface coupling holds at 20 C (the first element's
	// centre lies 2.5 mm inside).
	writeFile("Slab_1.m6", test::heatMaterialText("Slab", 1000, 1000, 1));
	for (double hours : {6.0, 24.0}) {
		SCOPED_TRACE(hours);
		test::HeatProject p;
		p.m_end = "<KOR:Parameter name=\"End\" unit=\"h\">" + std::to_string(hours) + "</KOR:Parameter>";
		p.m_initialTemperature = 0;
		p.m_materials = test::materialReference("Slab", "${Project Directory}/Slab_1.m6");
		p.m_xSteps = test::steps(400, 0.005);
		p.m_interfaces = test::detailedInterface("Surface", {"Surface temperature"});
		p.m_boundary = test::heatCondition("Surface temperature", "SurfaceValue",
										   "\t\t\t\t<CCReference type=\"Temperature\">20 C</CCReference>\n");
		p.m_assignments = test::assignment("Material", "Element", "Slab", "0 0 399 0")
						  + test::assignment("Interface", "Left", "Surface", "0 0 0 0");
		HYGRION_MODEL::Model model;
		HYGRION::ArgParser args;
		test::initModel(model, args, writeFile("slab.h6p", p.text()).str());
		test::runToEnd(model);

		const ModelImpl & m = *ModelImpl::m_self;
		const unsigned int temperature = m.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE, "Temperature"));
		const double t = hours * 3600;
		double x0 = -1;
		for (const HYGRION::Element & e : m.m_elements)
			if (e.m_i == 0)
				x0 = e.m_xc - e.m_dx / 2;
		for (const HYGRION::Element & e : m.m_elements) {
			const double x = e.m_xc - x0;
			if (x > 0.6)
				continue;
			const double expected = 20 * std::erfc(x / (2 * std::sqrt(1e-6 * t))) + 273.15;
			EXPECT_NEAR(m.m_elementStateQuantities[e.m_n][temperature], expected, 0.05) << "x = " << x;
			// 20 erfc(0.1025 / (2 sqrt(1e-6 * 21600))) = 20 erfc(0.34871) = 12.4381
			if (hours == 6 && std::fabs(x - 0.1025) < 1e-9) {
				EXPECT_NEAR(m.m_elementStateQuantities[e.m_n][temperature] - 273.15, 12.4381, 0.05);
			}
		}
	}
}


TEST_F(HeatWallTest, DivergencesBalanceBoundaryFluxesForRandomStates) {
	// 4 x 3 cells of two materials, a boundary condition of another kind on each of the four
	// edges. For any state, the sum of V dy/dt over all elements equals the area-weighted heat
	// flows into the wall across the boundary: inner fluxes cancel, and every upper boundary
	// (element left of its side) stores its inflow negated.
	writeFile("Masonry_1.m6", test::heatMaterialText("Masonry", 1600, 1000, 0.8));
	writeFile("Insulation_2.m6", test::heatMaterialText("Insulation", 100, 1000, 0.04));
	test::HeatProject p;
	p.m_materials = test::materialReference("Masonry", "${Project Directory}/Masonry_1.m6")
					+ test::materialReference("Insulation", "${Project Directory}/Insulation_2.m6");
	p.m_xSteps = "0.02 0.05 0.01 0.03";
	p.m_ySteps = "0.1 0.2 0.05";
	p.m_interfaces = test::detailedInterface("West", {"Exchange"}) + test::detailedInterface("East", {"Surface"})
					 + test::detailedInterface("South", {"Flux"}) + test::detailedInterface("North", {"Wind"});
	p.m_boundary = test::exchangeCondition("Exchange", 25, -5)
				   + test::heatCondition("Surface", "SurfaceValue",
										 "\t\t\t\t<CCReference type=\"Temperature\">21 C</CCReference>\n")
				   + test::heatCondition("Flux", "ImposedFlux",
										 "\t\t\t\t<CCReference type=\"HeatFlux\">15 W/m2</CCReference>\n")
				   + test::heatCondition("Wind", "ExchangeVelocity",
										 "\t\t\t\t<KOR:Parameter name=\"ExchangeCoefficient\" unit=\"W/m2K\">4</KOR:Parameter>\n"
										 "\t\t\t\t<KOR:Parameter name=\"ExchangeSlope\" unit=\"J/m3K\">3</KOR:Parameter>\n"
										 "\t\t\t\t<KOR:Parameter name=\"ExchangeExponent\" unit=\"---\">0.8</KOR:Parameter>\n"
										 "\t\t\t\t<CCReference type=\"Temperature\">2 C</CCReference>\n"
										 "\t\t\t\t<CCReference type=\"WindVelocity\">4 m/s</CCReference>\n");
	p.m_assignments = test::assignment("Material", "Element", "Masonry", "0 0 1 2")
					  + test::assignment("Material", "Element", "Insulation", "2 0 3 2")
					  + test::assignment("Interface", "Left", "West", "0 0 0 2")
					  + test::assignment("Interface", "Right", "East", "3 0 3 2")
					  + test::assignment("Interface", "Bottom", "South", "0 0 3 0")
					  + test::assignment("Interface", "Top", "North", "0 2 3 2");
	init(p);

	ModelImpl & m = *ModelImpl::m_self;
	ASSERT_EQ(m.m_nElements, 12u);
	const unsigned int heatFlux = m.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::BCFLUX, "FluxHeatConduction"));
	std::mt19937 random(42);
	std::uniform_real_distribution<double> temperature(250, 320);
	for (int round = 0; round < 5; ++round) {
		std::vector<double> y(m.m_n);
		std::vector<double> T(m.m_nElements);
		for (unsigned int e = 0; e < m.m_nElements; ++e) {
			T[e] = temperature(random);
			y[e] = m.m_elements[e].m_modelValue * T[e];
		}
		std::vector<double> ydot(m.m_n);
		m.setTime(3600.0 * round);
		m.setY(y.data());
		ASSERT_EQ(m.ydot(ydot.data()), STEPRA::ModelInterface::CalculationSuccess);

		double stored = 0;
		double gross = 0;
		for (unsigned int e = 0; e < m.m_nElements; ++e) {
			stored += m.m_elements[e].m_V * ydot[e];
			gross += std::fabs(m.m_elements[e].m_V * ydot[e]);
		}
		double inflow = 0;
		for (const HYGRION::Side & s : m.m_sides) {
			if (s.m_interface == nullptr)
				continue;
			const double f = m.m_sideFluxQuantities[s.m_index][heatFlux];
			const double in = s.m_leftElement != nullptr ? -f : f;
			inflow += in * s.m_area;

			// the inflow by hand, from the condition of the interface: the exchange coefficient in
			// series with the outer half of the boundary element (width w normal to the side)
			const HYGRION::Element & E = m.m_elements[s.m_boundaryElement];
			const double Ts = T[s.m_boundaryElement];
			const double lambda = E.m_i < 2 ? 0.8 : 0.04;
			const double w = s.m_orientation == HYGRION::Side::X ? E.m_dx : E.m_dy;
			auto exchange = [&](double h, double Ta) { return (Ta - Ts) / (1 / h + w / (2 * lambda)); };
			double expected = 0;
			if (s.m_interface->m_name == "West")
				expected = exchange(25, 268.15);
			else if (s.m_interface->m_name == "East")
				expected = exchange(1e5, 294.15);
			else if (s.m_interface->m_name == "South")
				expected = 15;
			else
				expected = exchange(4 + 3 * std::pow(4.0, 0.8), 275.15);
			EXPECT_NEAR(in, expected, 1e-9 * std::fabs(expected)) << s.m_interface->m_name;
		}
		EXPECT_NEAR(stored, inflow, 1e-12 * gross);
	}
}


TEST_F(HeatWallTest, YearUnderDoubleSinusClimatesClosesEnergyBalance) {
	// the two-layer wall in coarse cells under an outdoor temperature with an annual and a daily
	// wave and an indoor temperature with a daily wave, a year in steps of at most 10 min (the
	// time integrals of the heat flows take the integrator's own formula over its steps). The
	// change of the wall's
	// energy (space integral of "EnergyDensity") equals the time integrals of the heat flows in
	// across both surfaces.
	writeFile("Masonry_1.m6", test::heatMaterialText("Masonry", 1600, 1000, 0.8));
	writeFile("Insulation_2.m6", test::heatMaterialText("Insulation", 100, 1000, 0.04));
	test::HeatProject p = twoLayerWall(test::steps(10, 0.02), test::steps(5, 0.01), 10, 5);
	p.m_end = "<KOR:Parameter name=\"End\" unit=\"d\">365</KOR:Parameter>";
	p.m_solverParameters = "\t\t\t<KOR:Parameter name=\"MaxTimeStep\" unit=\"min\">10</KOR:Parameter>\n";
	auto doubleSinus = [](const std::string & name, double mean, double annual, double daily) {
		return "\t\t\t<ClimateCondition name=\"" + name + "\" type=\"Temperature\" kind=\"DoubleSinus\">\n"
			   "\t\t\t\t<KOR:Parameter name=\"MeanValue\" unit=\"C\">" + std::to_string(mean) + "</KOR:Parameter>\n"
			   "\t\t\t\t<KOR:Parameter name=\"Amplitude1\" unit=\"K\">" + std::to_string(annual) + "</KOR:Parameter>\n"
			   "\t\t\t\t<KOR:Parameter name=\"OscPeriod1\" unit=\"d\">365</KOR:Parameter>\n"
			   "\t\t\t\t<KOR:Parameter name=\"PhaseShift1\" unit=\"d\">0</KOR:Parameter>\n"
			   "\t\t\t\t<KOR:Parameter name=\"Amplitude2\" unit=\"K\">" + std::to_string(daily) + "</KOR:Parameter>\n"
			   "\t\t\t\t<KOR:Parameter name=\"OscPeriod2\" unit=\"d\">1</KOR:Parameter>\n"
			   "\t\t\t\t<KOR:Parameter name=\"PhaseShift2\" unit=\"h\">0</KOR:Parameter>\n"
			   "\t\t\t</ClimateCondition>\n";
	};
	p.m_climate = doubleSinus("Outdoor", 8, 10, 5) + doubleSinus("Indoor", 20, 2, 1);
	p.m_boundary = test::heatCondition("Outside heat", "Exchange",
									   "\t\t\t\t<KOR:Parameter name=\"ExchangeCoefficient\" unit=\"W/m2K\">25</KOR:Parameter>\n"
									   "\t\t\t\t<CCReference type=\"Temperature\">Outdoor</CCReference>\n")
				   + test::heatCondition("Inside heat", "Exchange",
										 "\t\t\t\t<KOR:Parameter name=\"ExchangeCoefficient\" unit=\"W/m2K\">8</KOR:Parameter>\n"
										 "\t\t\t\t<CCReference type=\"Temperature\">Indoor</CCReference>\n");
	auto output = [](const std::string & name, const std::string & quantity, const std::string & unit,
					 const std::string & time, const std::string & space) {
		return "\t\t\t<OutputFile name=\"" + name + "\">\n"
			   "\t\t\t\t<Quantity unit=\"" + unit + "\">" + quantity + "</Quantity>\n"
			   "\t\t\t\t<TimeType>" + time + "</TimeType>\n"
			   "\t\t\t\t<SpaceType>" + space + "</SpaceType>\n"
			   "\t\t\t\t<OutputGrid>hourly</OutputGrid>\n"
			   "\t\t\t</OutputFile>\n";
	};
	p.m_extraSections = "\t<Outputs>\n"
						"\t\t<OutputGrids>\n"
						"\t\t\t<OutputGrid name=\"hourly\">\n"
						"\t\t\t\t<Interval>\n"
						"\t\t\t\t\t<KOR:Parameter name=\"Duration\" unit=\"d\">0</KOR:Parameter>\n"
						"\t\t\t\t\t<KOR:Parameter name=\"StepSize\" unit=\"h\">1</KOR:Parameter>\n"
						"\t\t\t\t</Interval>\n"
						"\t\t\t</OutputGrid>\n"
						"\t\t</OutputGrids>\n"
						"\t\t<OutputFiles>\n"
						+ output("energy", "EnergyDensity", "J", "None", "Integral")
						+ output("qOut", "FluxHeatConduction", "J/m2", "Integral", "Single")
						+ output("qIn", "FluxHeatConduction", "J/m2", "Integral", "Single")
						+ output("qOutNow", "FluxHeatConduction", "W/m2", "None", "Single")
						+ output("qInNow", "FluxHeatConduction", "W/m2", "None", "Single")
						+ "\t\t</OutputFiles>\n"
						"\t</Outputs>\n";
	p.m_assignments += test::assignment("Output", "Element", "energy", "0 0 14 0")
					   + test::assignment("Output", "Left", "qOut", "0 0 0 0")
					   + test::assignment("Output", "Right", "qIn", "14 0 14 0")
					   + test::assignment("Output", "Left", "qOutNow", "0 0 0 0")
					   + test::assignment("Output", "Right", "qInNow", "14 0 14 0");
	init(p);
	ASSERT_FALSE(HasFatalFailure());
	test::runToEnd(m_model);

	const std::string results = m_dir + "/wall/results/";
	const test::Rows energy = test::readRows(results + "energy.h6o");
	const test::Rows qOut = test::readRows(results + "qOut.h6o");
	const test::Rows qIn = test::readRows(results + "qIn.h6o");
	const test::Rows qOutNow = test::readRows(results + "qOutNow.h6o");
	const test::Rows qInNow = test::readRows(results + "qInNow.h6o");
	ASSERT_EQ(energy.times.size(), 365u * 24 + 1);
	for (const test::Rows * r : {&qOut, &qIn, &qOutNow, &qInNow})
		ASSERT_EQ(r->times, energy.times);
	EXPECT_EQ(energy.times.front(), 0);
	EXPECT_EQ(energy.times.back(), 365 * 86400.0);

	// the cells are 1 m high and deep: areas of 1 m2, energies in J
	const double stored = energy.values.back()[0] - energy.values.front()[0];
	const double inflow = (qOut.values.back()[0] - qOut.values.front()[0]) + (qIn.values.back()[0] - qIn.values.front()[0]);
	double gross = 0;
	for (std::size_t i = 1; i < energy.times.size(); ++i)
		gross += (std::fabs(qOutNow.values[i][0]) + std::fabs(qInNow.values[i][0])) * 3600;
	// the flows are large against the net change: some 1e8 J/m2 gross
	EXPECT_GT(gross, 1e8);
	EXPECT_LT(std::fabs(stored - inflow), 1e-3 * gross)
		<< "stored " << stored << " J, inflow " << inflow << " J, gross " << gross << " J, relative "
		<< (stored - inflow) / gross;
	m_relativeImbalance = (stored - inflow) / gross;
}
