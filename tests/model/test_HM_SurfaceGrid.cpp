// The results of a wall do not depend on the width of its surface cells: the wall of the HAMSTAD
// benchmark 4 (100 mm load-bearing masonry outside, 20 mm finishing inside, the benchmark's
// materials, tests/data/model), dry at 30 %, under a humid room at 80 %, whose vapour enters the
// strongly hygroscopic finishing in a steep front at the inner surface. On the grid that the
// automatic discretisation makes by default, refining only the two surface cells by 16 leaves the
// relative humidity at the joint of the two layers after 48 h unchanged within 0.2 % RH, and so
// does refining the whole grid. (Coupled to the centres of the surface cells, the climate made
// the joint 0.5 % RH more humid on the default grid than with the refined surface cells.)

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>

#include <HYGRION_ArgParser.h>
#include <HYGRION_Disc.h>

#include <HM_Model.h>
#include <HM_ModelImpl.h>
#include <HM_Quantities.h>

#include "HeatWallProject.h"
#include "HygrothermalWallProject.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

using HYGRION_MODEL::ModelImpl;

namespace {

/*! The steps the automatic discretisation gives a layer refined at both ends, with the grid
	generator's defaults: minimum width 1 mm, no maximum, stretch factor 1.25 between neighbours.
*/
std::vector<double> defaultSteps(double width, double minWidth = 0.001, double stretch = 1.25,
								 double maxWidth = std::numeric_limits<double>::max())
{
	std::vector<double> steps;
	HYGRION::Disc::calcVariableSteps(width, HYGRION::Disc::MODE_BOTH_SIDES, minWidth, maxWidth, stretch, true,
									 steps);
	return steps;
}

std::string text(const std::vector<double> & steps) {
	std::string s;
	for (double w : steps)
		s += (s.empty() ? "" : " ") + KOR::FormatString("%1").arg(w, 0, 'g', 17).str();
	return s;
}

/*! The first and the last step split into 'n' equal steps. */
std::vector<double> refinedSurfaces(const std::vector<double> & load, const std::vector<double> & finishing,
									unsigned int n)
{
	std::vector<double> steps(n, load.front() / n);
	steps.insert(steps.end(), load.begin() + 1, load.end());
	steps.insert(steps.end(), finishing.begin(), finishing.end() - 1);
	steps.insert(steps.end(), n, finishing.back() / n);
	return steps;
}

struct Result {
	double	jointRH;		///< relative humidity of the finishing's cell at the joint, %
	double	surfaceRH;		///< relative humidity of the inner surface cell, %
	double	uptake;			///< moisture taken up by the wall, kg/m2
	/*! The cell centres (m) and their relative humidity (%) and temperature (K). */
	std::vector<double>	x, rh, T;
};

/*! Linear between the cell centres, the end values beyond them. */
double profileAt(const std::vector<double> & x, const std::vector<double> & v, double at) {
	if (at <= x.front())
		return v.front();
	std::size_t i = 1;
	while (i + 1 < x.size() && x[i] < at)
		++i;
	if (at >= x[i])
		return v[i];
	return v[i - 1] + (v[i] - v[i - 1]) * (at - x[i - 1]) / (x[i] - x[i - 1]);
}

/*! The largest difference of the two profiles of relative humidity (%) and temperature (K),
	taken every millimetre through the wall.
*/
void largestDifferences(const Result & a, const Result & b, double & rh, double & T) {
	rh = 0;
	T = 0;
	for (double at = 0.0005; at < 0.12; at += 0.001) {
		rh = std::max(rh, std::fabs(profileAt(a.x, a.rh, at) - profileAt(b.x, b.rh, at)));
		T = std::max(T, std::fabs(profileAt(a.x, a.T, at) - profileAt(b.x, b.T, at)));
	}
}

/*! Runs the wall on the grid 'steps' (the first 'nLoad' in the masonry) for 48 h. Outside 15 C,
	70 %, 25 W/m2K, 1.8382e-7 s/m; inside 20 C, 80 %, 8 W/m2K, 5.8823e-8 s/m (the surface
	coefficients of benchmark 5; the inner surface stays above the room's dew point); initially
	20 C and 30 %.
*/
Result run(const std::vector<double> & steps, unsigned int nLoad, unsigned int nFinishing) {
	test::TempDir dir;
	const std::string data = std::string(HYGRION_TEST_DATA_DIR) + "/model/";
	dir.writeFile("Load_1.m6", test::readFile(data + "HAMSTAD_BM4_LOAD.m6"));
	dir.writeFile("Finishing_2.m6", test::readFile(data + "HAMSTAD_BM4_FINISHING.m6"));
	test::HeatProject p;
	p.m_module = "BEHeatMoisture";
	p.m_end = "<KOR:Parameter name=\"End\" unit=\"h\">48</KOR:Parameter>";
	p.m_lambdaSelection = "LambdaMoistureDependent";
	p.m_initialTemperature = 20;
	// the benchmark's liquid conductivity of the masonry rises again below 56 % RH (from 6e-32
	// to 8e-28 s): a warning, not an error
	p.m_extraSimulationParameters = test::defaultRelativeHumidity(30)
									+ test::simulationFlag("UseStrictMaterialChecks", false);
	p.m_solverParameters = "\t\t\t<KOR:Parameter name=\"RelTol\" unit=\"---\">1e-6</KOR:Parameter>\n"
						   "\t\t\t<KOR:Parameter name=\"MaxTimeStep\" unit=\"min\">30</KOR:Parameter>\n";
	p.m_materials = test::materialReference("Load", "${Project Directory}/Load_1.m6")
					+ test::materialReference("Finishing", "${Project Directory}/Finishing_2.m6");
	p.m_xSteps = text(steps);
	p.m_interfaces = test::detailedInterface("Outside", {"Outside heat", "Outside vapour"})
					 + test::detailedInterface("Inside", {"Inside heat", "Inside vapour"});
	p.m_boundary = test::exchangeCondition("Outside heat", 25, 15) + test::vaporCondition("Outside vapour", 1.8382e-7, 15, 70)
				   + test::exchangeCondition("Inside heat", 8, 20) + test::vaporCondition("Inside vapour", 5.8823e-8, 20, 80);
	const unsigned int n = nLoad + nFinishing;
	p.m_assignments = test::assignment("Material", "Element", "Load", "0 0 " + std::to_string(nLoad - 1) + " 0")
					  + test::assignment("Material", "Element", "Finishing",
										 std::to_string(nLoad) + " 0 " + std::to_string(n - 1) + " 0")
					  + test::assignment("Interface", "Left", "Outside", "0 0 0 0")
					  + test::assignment("Interface", "Right", "Inside",
										 std::to_string(n - 1) + " 0 " + std::to_string(n - 1) + " 0");
	HYGRION_MODEL::Model model;
	HYGRION::ArgParser args;
	try {
		test::initModel(model, args, dir.writeFile("wall.h6p", p.text()));
	}
	catch (KOR::Exception & ex) {
		ADD_FAILURE() << ex.msgStack();
		throw;
	}
	const std::vector<double> y0(ModelImpl::m_self->m_y0.begin(), ModelImpl::m_self->m_y0.end());
	const std::vector<double> y = test::runToEnd(model);

	const ModelImpl & m = *ModelImpl::m_self;
	const unsigned int rh = m.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE, "RelativeHumidity"));
	const unsigned int T = m.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE, "Temperature"));
	Result r;
	double x = 0;
	for (double w : steps) {
		r.x.push_back(x + w / 2);
		x += w;
	}
	for (unsigned int e = 0; e < n; ++e) {
		// the elements are numbered from the outside in
		r.rh.push_back(100 * m.m_elementStateQuantities[e][rh]);
		r.T.push_back(m.m_elementStateQuantities[e][T]);
	}
	r.jointRH = 100 * m.m_elementStateQuantities[nLoad][rh];
	r.surfaceRH = 100 * m.m_elementStateQuantities[n - 1][rh];
	r.uptake = 0;
	for (const HYGRION::Element & e : m.m_elements)
		r.uptake += (y[2 * e.m_n + 1] - y0[2 * e.m_n + 1]) * e.m_dx;
	return r;
}

} // namespace


TEST(SurfaceGrid, JointHumidityDoesNotDependOnTheSurfaceCells) {
	test::MessageCapture messages;
	const std::vector<double> load = defaultSteps(0.1);
	const std::vector<double> finishing = defaultSteps(0.02);
	ASSERT_NEAR(load.front(), 0.001, 1e-12);
	ASSERT_NEAR(finishing.back(), 0.001, 1e-12);
	std::vector<double> grid = load;
	grid.insert(grid.end(), finishing.begin(), finishing.end());
	const Result coarse = run(grid, static_cast<unsigned int>(load.size()), static_cast<unsigned int>(finishing.size()));
	RecordProperty("jointRH", KOR::FormatString("%1").arg(coarse.jointRH).str());

	// the room's moisture has reached the joint, and the inner surface cell is more humid still
	EXPECT_GT(coarse.jointRH, 60);
	EXPECT_GT(coarse.surfaceRH, coarse.jointRH + 5);
	EXPECT_GT(coarse.uptake, 0.1);

	const unsigned int nLoad = static_cast<unsigned int>(load.size()) + 15;
	const unsigned int nFinishing = static_cast<unsigned int>(finishing.size()) + 15;
	const Result surfaces = run(refinedSurfaces(load, finishing, 16), nLoad, nFinishing);
	RecordProperty("jointRHSurfaces16", KOR::FormatString("%1").arg(surfaces.jointRH).str());
	EXPECT_NEAR(surfaces.jointRH, coarse.jointRH, 0.2) << "the two surface cells split into 16 each";
	EXPECT_NEAR(surfaces.uptake / coarse.uptake, 1, 0.01);

	// the whole grid finer: a quarter of the minimum width and a stretch factor of 1.1
	const std::vector<double> fineLoad = defaultSteps(0.1, 0.00025, 1.1);
	const std::vector<double> fineFinishing = defaultSteps(0.02, 0.00025, 1.1);
	std::vector<double> fine = fineLoad;
	fine.insert(fine.end(), fineFinishing.begin(), fineFinishing.end());
	const Result converged = run(fine, static_cast<unsigned int>(fineLoad.size()),
								 static_cast<unsigned int>(fineFinishing.size()));
	RecordProperty("jointRHFine", KOR::FormatString("%1").arg(converged.jointRH).str());
	EXPECT_NEAR(converged.jointRH, coarse.jointRH, 0.2) << "the whole grid refined";
	EXPECT_NEAR(converged.uptake / coarse.uptake, 1, 0.01);
}


// The whole profile after 48 h, every millimetre through the wall, against a converged grid
// (0.05 mm at the borders, 10 % growth, at most 0.25 mm): the default grid stays within 1 % RH
// and 0.1 K (measured 0.25 % RH), the refined one of at most 0.2 mm at the borders and 1 mm
// anywhere within 0.1 % RH (measured 0.04 % RH).
TEST(SurfaceGrid, ProfilesOfTheDefaultAndTheRefinedGridNearTheConvergedOne) {
	test::MessageCapture messages;
	auto wall = [](double minWidth, double stretch, double maxWidth) {
		const std::vector<double> load = defaultSteps(0.1, minWidth, stretch, maxWidth);
		const std::vector<double> finishing = defaultSteps(0.02, minWidth, stretch, maxWidth);
		std::vector<double> grid = load;
		grid.insert(grid.end(), finishing.begin(), finishing.end());
		return run(grid, static_cast<unsigned int>(load.size()), static_cast<unsigned int>(finishing.size()));
	};
	const Result converged = wall(0.00005, 1.1, 0.00025);
	ASSERT_GT(converged.x.size(), 500u);
	const struct {
		const char *	name;
		double			minWidth, maxWidth;
		double			rhLimit;		///< %
	} grids[] = {
		{"default", 0.001, std::numeric_limits<double>::max(), 1},
		{"refined", 0.0002, 0.001, 0.1},
	};
	for (const auto & g : grids) {
		SCOPED_TRACE(g.name);
		const Result r = wall(g.minWidth, 1.25, g.maxWidth);
		double rh, T;
		largestDifferences(r, converged, rh, T);
		RecordProperty(std::string(g.name) + "RH", KOR::FormatString("%1").arg(rh).str());
		RecordProperty(std::string(g.name) + "T", KOR::FormatString("%1").arg(T).str());
		EXPECT_LT(rh, g.rhLimit);
		EXPECT_LT(T, 0.1);
		// the profile is not flat: the room's moisture makes a front in the finishing
		EXPECT_GT(*std::max_element(r.rh.begin(), r.rh.end()) - *std::min_element(r.rh.begin(), r.rh.end()), 20);
	}
}
