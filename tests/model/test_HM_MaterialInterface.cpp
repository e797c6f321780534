// Two capillary materials under water where they meet, with PreventOverfilling on and off
// (UseKirchhoffPotential on, the default):
//   - a block of 0.05 m, one material 5 mm at the face under water (pressure head 0 m) and
//     another 45 mm behind it, closed at its back, 48 h from 50 % RH, elements growing from the
//     face by 5 % to 1 mm (first 0.1 mm);
//   - a closed vertical column (UseBouyancyLiquid on) of the HAMSTAD BM5 brick 2 cm below the
//     BM5 calcium silicate 2 cm, elements of 0.1 or 0.01 mm at both ends of each layer growing by
//     5 % towards its middle, under water at the bottom, under water at the top or under rain on
//     its top, 24 h.
// With the limit each run reaches its end in at most five times the steps it takes without it,
// and at every output row every element lies within saturation x (1 + 1e-6): its liquid
// pressure, which follows its material's saturation line at its own moisture with the limit too,
// at most the line's pressure there; under water or rain at the top of a column at most the
// hydrostatic pressure of the water above, rho g (H - y), plus 1 % of rho g H, where that is
// larger. The water the block holds more than at its start is, with the limit, the water that
// entered within 0.01 %, in a column within 0.05 %. Without the limit a column under water at its top or its bottom comes to the
// hydrostatic profile of that water, rho g (y_water - y), at every element within 1 % of
// rho g H.
// The share of the flux that the limit lets into a full element from one above saturation is
// between two materials one continuous function of both pressures, within [0, 1], and the
// flux it opens grows by either pressure at most as fast as the pressure (slope <= 1).

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <KOR_Constants.h>
#include <KOR_Exception.h>
#include <KOR_FormatString.h>

#include <HYGRION_ArgParser.h>
#include <HYGRION_Element.h>
#include <HYGRION_Side.h>

#include <HM_Model.h>
#include <HM_ModelImpl.h>
#include <HM_Quantities.h>
#include <HM_SaturationLine.h>

#include <MM_Material.h>

#include <STEPRA_IntegratorSundialsCVODE.h>

#include "HeatWallProject.h"
#include "HygrothermalWallProject.h"
#include "ResultRows.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"
#include "TestSanitizer.h"

using HYGRION_MODEL::ModelImpl;

namespace {

const std::string DATABASE = std::string(HYGRION_TEST_DATA_DIR) + "/../../resources/DB_materials/";
const char * const BRICK = "HAMSTAD_BM5_Brick_1006.m6";
const char * const CALCIUM_SILICATE = "HAMSTAD_BM5_CalciumSilicate_1008.m6";

struct Layer {
	std::string			material;	///< file of the database, or a path of its own
	std::vector<double>	widths;		///< m, in the order of the grid
};

/*! The block of 'face' 5 mm before 'back' 45 mm: the interface at the element boundary nearest
	5 mm of the grid graded from the face.
*/
std::vector<Layer> block(const char * face, const char * back) {
	const std::vector<double> w = test::gradedWidths(1e-4, 0.05);
	std::size_t k = 0;
	double x = 0, best = 1;
	for (std::size_t i = 0; i + 1 < w.size(); ++i) {
		x += w[i];
		if (std::fabs(x - 0.005) < best) {
			best = std::fabs(x - 0.005);
			k = i + 1;
		}
	}
	return { { face, std::vector<double>(w.begin(), w.begin() + k) },
			 { back, std::vector<double>(w.begin() + k, w.end()) } };
}

/*! The column: the brick below the calcium silicate, both ends of each 2 cm layer graded from
	'first'.
*/
std::vector<Layer> column(double first) {
	std::vector<double> w = test::gradedWidths(first, 0.01);
	w.insert(w.end(), w.rbegin(), w.rend());
	return { { BRICK, w }, { CALCIUM_SILICATE, w } };
}

enum Wetting { WATER_AT_FACE, WATER_AT_BOTTOM, WATER_AT_TOP, RAIN_ON_TOP };

struct Problem {
	std::vector<Layer>	layers;
	const char *		module;
	Wetting				wetting;
	bool				limited;
	double				hours;
	std::string			absTolMoisture = {};	///< kg; empty: the default
};

/*! What a run leaves: its steps, the water held and entered, and at every output row the liquid
	pressure of every element, with the elements' bounds and heights.
*/
struct Result {
	unsigned int		steps = 0;
	double				held = 0, entered = 0;
	test::Rows			pressure;
	/*! The liquid pressure (Pa) of each element's saturation line at THETA_EFF (1 + 1e-6), 0 for
		a material without a line.
	*/
	std::vector<double>	saturated;
	std::vector<double>	heights;	///< the elements' centres (m)
	double				height = 0;	///< of the column (m)
};

std::string output(const std::string & name, const std::string & quantity, const std::string & unit,
				   const std::string & time, const std::string & space)
{
	return "\t\t\t<OutputFile name=\"" + name + "\">\n\t\t\t\t<Quantity unit=\"" + unit + "\">" + quantity
		   + "</Quantity>\n\t\t\t\t<TimeType>" + time + "</TimeType>\n\t\t\t\t<SpaceType>" + space
		   + "</SpaceType>\n\t\t\t\t<OutputGrid>quarter</OutputGrid>\n\t\t\t</OutputFile>\n";
}

/*! Runs the set-up in 'dir' to its end (a fatal failure where it does not get there). */
void solve(const Problem & c, test::TempDir & dir, Result & r) {
	const bool vertical = c.wetting != WATER_AT_FACE;
	std::vector<double> widths;
	test::HeatProject p;
	p.m_module = c.module;
	p.m_end = "<KOR:Parameter name=\"End\" unit=\"h\">" + KOR::FormatString("%1").arg(c.hours).str() + "</KOR:Parameter>";
	p.m_lambdaSelection = "LambdaMoistureDependent";
	p.m_extraSimulationParameters = test::defaultRelativeHumidity(50)
									+ test::simulationFlag("UseStrictMaterialChecks", false)
									+ test::simulationFlag("PreventOverfilling", c.limited)
									+ (vertical ? test::simulationFlag("UseBouyancyLiquid", true) : std::string());
	if (!c.absTolMoisture.empty())
		p.m_solverParameters = "\t\t\t<KOR:Parameter name=\"AbsTolMoisture\" unit=\"kg\">" + c.absTolMoisture
							   + "</KOR:Parameter>\n";
	std::string assignments;
	for (std::size_t i = 0; i < c.layers.size(); ++i) {
		const std::string name = "M" + std::to_string(i + 1);
		const std::string & material = c.layers[i].material;
		const std::string file = dir.writeFile(name + ".m6", test::readFile(material.front() == '/' ? material
																									: DATABASE + material));
		p.m_materials += test::materialReference(name, file);
		const std::size_t first = widths.size();
		widths.insert(widths.end(), c.layers[i].widths.begin(), c.layers[i].widths.end());
		const std::string from = std::to_string(first), to = std::to_string(widths.size() - 1);
		assignments += test::assignment("Material", "Element", name,
										vertical ? "0 " + from + " 0 " + to : from + " 0 " + to + " 0");
	}
	const std::size_t n = widths.size();
	// nine digits, as bench_material_interface writes them: the brick before the wood fibre board
	// closed its balance to 0.0006 % or 0.014 % as the widths' tenth digit changed (Newton's
	// iteration stopped at the coefficient 0.1)
	std::string steps;
	for (double w : widths)
		steps += (steps.empty() ? "" : " ") + KOR::FormatString("%1").arg(w, 0, 'g', 9).str();
	p.m_xSteps = vertical ? "1" : steps;
	p.m_ySteps = vertical ? steps : std::string();
	const std::string last = std::to_string(n - 1);
	const std::string all = vertical ? "0 0 0 " + last : "0 0 " + last + " 0";
	const bool top = c.wetting == WATER_AT_TOP || c.wetting == RAIN_ON_TOP;
	const std::string location = c.wetting == WATER_AT_FACE ? "Left" : top ? "Top" : "Bottom";
	const std::string side = top ? "0 " + last + " 0 " + last : "0 0 0 0";
	p.m_interfaces = test::detailedInterface("Wetted", {"Wetted"});
	if (c.wetting == RAIN_ON_TOP)
		p.m_boundary = "\t\t\t<BoundaryCondition name=\"Wetted\" type=\"WindDrivenRain\" kind=\"ImposedFlux\">\n"
					   "\t\t\t\t<CCReference type=\"Temperature\">20 C</CCReference>\n"
					   "\t\t\t\t<CCReference type=\"RelativeHumidity\">100 %</CCReference>\n"
					   "\t\t\t\t<CCReference type=\"RainFluxNormal\">0.001 kg/m2s</CCReference>\n"
					   "\t\t\t</BoundaryCondition>\n";
	else
		p.m_boundary = test::waterContactCondition("Wetted", "SurfaceValue",
												   "\t\t\t\t<CCReference type=\"PressureHead\">0 m</CCReference>\n"
												   "\t\t\t\t<CCReference type=\"Temperature\">20 C</CCReference>\n");
	p.m_assignments = assignments + test::assignment("Interface", location, "Wetted", side)
					  + test::assignment("Output", "Element", "storage", all)
					  + test::assignment("Output", location, "inflow", side)
					  + test::assignment("Output", "Element", "pressure", all);
	p.m_extraSections = "\t<Outputs>\n\t\t<OutputGrids>\n\t\t\t<OutputGrid name=\"quarter\">\n\t\t\t\t<Interval>\n"
						"\t\t\t\t\t<KOR:Parameter name=\"Duration\" unit=\"d\">0</KOR:Parameter>\n"
						"\t\t\t\t\t<KOR:Parameter name=\"StepSize\" unit=\"min\">15</KOR:Parameter>\n"
						"\t\t\t\t</Interval>\n\t\t\t</OutputGrid>\n\t\t</OutputGrids>\n\t\t<OutputFiles>\n"
						+ output("storage", "MoistureMassDensity", "kg", "None", "Integral")
						+ output("inflow", c.wetting == RAIN_ON_TOP ? "FluxRain" : "FluxLiquidConvection", "kg/m2",
								 "Integral", "Single")
						+ output("pressure", "LiquidPressure", "Pa", "None", "Single")
						+ "\t\t</OutputFiles>\n\t</Outputs>\n";
	{
		HYGRION_MODEL::Model model;
		HYGRION::ArgParser args;
		try {
			test::initModel(model, args, dir.writeFile("block.h6p", p.text()));
			test::runToEnd(model);
		}
		catch (KOR::Exception & ex) {
			FAIL() << ex.msgStack();
		}
		ModelImpl & m = *ModelImpl::m_self;
		const STEPRA::IntegratorSundialsCVODE * cvode =
			dynamic_cast<const STEPRA::IntegratorSundialsCVODE *>(m.integratorInterface());
		ASSERT_NE(cvode, nullptr);
		r.steps = cvode->stats(STEPRA::IntegratorSundialsCVODE::NumSteps);
		ASSERT_EQ(m.m_nElements, n);
		for (unsigned int e = 0; e < n; ++e) {
			const HYGRION::Element & element = m.m_elements[e];
			const MM::Material & material = *element.m_material;
			const double saturated = m.saturationLine(material).liquidPressure(material.m_moistureStorage.m_thetaEff
																			   * (1 + 1e-6), -1e100);
			// a material without a saturation line (the cellular glass takes no liquid water)
			// holds its pressure below 0
			if (saturated == -1e100)
				r.saturated.push_back(0);
			else {
				ASSERT_GT(saturated, 0) << "element " << e;
				r.saturated.push_back(saturated);
			}
			r.heights.push_back(element.m_yc);
			r.height = std::max(r.height, element.m_yc + 0.5 * element.m_dy);
		}
	}
	const std::string results = dir.path() + "/block/results/";
	const test::Rows storage = test::readRows(results + "storage.h6o");
	const test::Rows inflow = test::readRows(results + "inflow.h6o");
	r.pressure = test::readRows(results + "pressure.h6o");
	ASSERT_EQ(storage.times.size(), static_cast<std::size_t>(4 * c.hours) + 1);
	ASSERT_EQ(inflow.times, storage.times);
	ASSERT_EQ(r.pressure.times, storage.times);
	r.held = storage.values.back()[0] - storage.values.front()[0];
	r.entered = inflow.values.back()[0] - inflow.values.front()[0];
}

/*! At every output row of the run no element lies above its bound ('hydrostatic': the water
	above it too).
*/
void expectWithinBounds(const Result & r, bool hydrostatic) {
	const double rhoG = KOR::RHO_W * KOR::GRAVITY;
	for (std::size_t row = 0; row < r.pressure.times.size(); ++row)
		for (std::size_t e = 0; e < r.saturated.size(); ++e) {
			ASSERT_GE(r.saturated[e], 0);
			const double bound = hydrostatic ? std::max(r.saturated[e], rhoG * (r.height - r.heights[e])
																		  + 0.01 * rhoG * r.height)
											 : r.saturated[e];
			ASSERT_LE(r.pressure.values[row][e], bound) << "element " << e << " at " << r.pressure.times[row] << " s";
		}
}

/*! Runs the set-up with the limit and without it: the limited run reaches its end in at most
	five times the steps and holds the water that entered within 'balance', and with the limit no
	element of any output row lies above its bound ('hydrostatic': the water above it too).
*/
void expectLimitedRunWithinItsBounds(Problem c, bool hydrostatic, double balance, Result & on, Result & off) {
	test::MessageCapture messages;
	messages.setConsoleVerbosityLevel(1);
	for (bool limited : {true, false}) {
		SCOPED_TRACE(limited ? "with the limit" : "without the limit");
		c.limited = limited;
		test::TempDir dir;
		Result & r = limited ? on : off;
		ASSERT_NO_FATAL_FAILURE(solve(c, dir, r));
		ASSERT_GT(r.entered, 1);
		// without the limit within 0.1 %: rain onto the column of 0.01 mm elements loses 0.04 % there
		EXPECT_NEAR(r.held / r.entered, 1, limited ? balance : 1e-3)
			<< "held " << r.held << " kg/m2, entered " << r.entered << " kg/m2";
	}
	EXPECT_LE(on.steps, 5 * off.steps) << on.steps << " steps with the limit, " << off.steps << " without";
	expectWithinBounds(on, hydrostatic);
}

struct Pair {
	const char *	face;
	const char *	back;
	const char *	module;
};

std::string pairName(const ::testing::TestParamInfo<Pair> & info) {
	// the file's name without its number: HAMSTAD_BM5_Brick_1006.m6 is HAMSTADBM5Brick
	auto shortName = [](const char * file) {
		std::string name;
		for (char ch : std::string(file).substr(0, std::string(file).rfind('_')))
			if (std::isalnum(static_cast<unsigned char>(ch)))
				name += ch;
		return name;
	};
	return shortName(info.param.face) + "_" + shortName(info.param.back) + "_" + info.param.module;
}

class MaterialInterfaceBlock : public ::testing::TestWithParam<Pair> {};

} // namespace


TEST_P(MaterialInterfaceBlock, FillsWithTheLimitWithinItsSaturation) {
	const Pair & c = GetParam();
	Result on, off;
	ASSERT_NO_FATAL_FAILURE(expectLimitedRunWithinItsBounds(Problem{block(c.face, c.back), c.module, WATER_AT_FACE, true, 48},
															false, 1e-4, on, off));
}


// the calcium silicate before the brick stopped after 35 h (BEMoisture) and 21 h (BEHeatMoisture);
// of the other pairs of the database's moisture materials the brick before the BM3 lightweight
// material takes the most steps with the limit (2.8 times those without it), the BM3 material
// before the brick stopped after 25 and 16 h, and the BM4 masonry before the brick took 72 and 45
// times the steps
const char * const LIGHTWEIGHT = "HAMSTAD_BM3_LightweightMaterial_1003.m6";
const char * const MASONRY = "HAMSTAD_BM4_LoadBearingMasonry_1004.m6";
// with the limit the example wall's insulating plaster before the BM4 finishing plaster took the
// most steps of the database's pairs (2.0 times those without it), the calcium silicate before
// the cellular glass the next most (1.7 times); with the iteration stopped at 0.05 under water
// the plaster's run stopped where its first element fills, until a step admitted twenty
// convergence failures instead of ten
const char * const INSULATING_PLASTER = "InsulatingPlaster_102.m6";
const char * const FINISHING_PLASTER = "HAMSTAD_BM4_FinishingPlaster_1005.m6";
const char * const CELLULAR_GLASS = "CellularGlass_130_1103.m6";
// the brick's full elements pass the water on to the wood fibre board with a flux that follows
// their content steeply: with Newton's iteration stopped at the coefficient 0.1 the block held
// 0.014 % more water than its contact's flux carried (BEHeatMoisture)
const char * const WOOD_FIBRE_BOARD = "WoodFibreBoard_146_1101.m6";

INSTANTIATE_TEST_SUITE_P(WaterContact, MaterialInterfaceBlock, ::testing::Values(
	Pair{CALCIUM_SILICATE, BRICK, "BEMoisture"},
	Pair{CALCIUM_SILICATE, BRICK, "BEHeatMoisture"},
	Pair{BRICK, LIGHTWEIGHT, "BEMoisture"},
	Pair{BRICK, LIGHTWEIGHT, "BEHeatMoisture"},
	Pair{LIGHTWEIGHT, BRICK, "BEMoisture"},
	Pair{LIGHTWEIGHT, BRICK, "BEHeatMoisture"},
	Pair{MASONRY, BRICK, "BEMoisture"},
	Pair{MASONRY, BRICK, "BEHeatMoisture"},
	Pair{INSULATING_PLASTER, FINISHING_PLASTER, "BEMoisture"},
	Pair{INSULATING_PLASTER, FINISHING_PLASTER, "BEHeatMoisture"},
	Pair{CALCIUM_SILICATE, CELLULAR_GLASS, "BEMoisture"},
	Pair{CALCIUM_SILICATE, CELLULAR_GLASS, "BEHeatMoisture"},
	Pair{BRICK, WOOD_FIBRE_BOARD, "BEMoisture"},
	Pair{BRICK, WOOD_FIBRE_BOARD, "BEHeatMoisture"}), pairName);


class ClosedLayerBlock : public ::testing::TestWithParam<Pair> {};

// A layer of 5 mm under water before a material that takes no liquid water (the cellular glass)
// fills within hours and then rests at saturation until the end, at steps of up to half an hour.
// With the limit the example wall's masonry there gained water that no flux carried, 0.04 %
// (BEMoisture) and 0.2 % (BEHeatMoisture) of what entered, its elements rising above saturation
// after 26 and 43 h, and the insulating plaster closed to -0.022 %: a Jacobian made while an
// element lay on the one side of saturation served the Newton iteration on the other. The water
// held is compared with the time integral of the contact's flux output. The trapezoid over the
// integrator's steps closed such a layer only to about 0.012 %, without the limit too (its error
// over steps from milliseconds to half an hour); taken by the integrator's own formula the
// integral closes them within 0.01 %.
TEST_P(ClosedLayerBlock, RestsAtSaturationHoldingTheWaterThatEntered) {
	const Pair & c = GetParam();
	Result on, off;
	ASSERT_NO_FATAL_FAILURE(expectLimitedRunWithinItsBounds(Problem{block(c.face, c.back), c.module, WATER_AT_FACE, true, 48},
															false, 1e-4, on, off));
}

INSTANTIATE_TEST_SUITE_P(WaterContact, ClosedLayerBlock, ::testing::Values(
	Pair{"Masonry_101.m6", CELLULAR_GLASS, "BEMoisture"},
	Pair{"Masonry_101.m6", CELLULAR_GLASS, "BEHeatMoisture"},
	Pair{INSULATING_PLASTER, CELLULAR_GLASS, "BEMoisture"}), pairName);


// A layered wall under water: 20 mm of the calcium silicate at the face, 5 mm of the example's
// insulating plaster with its water scaled to THETA_EFF 4e-5 (0.04 kg/m3 at saturation, of which
// the set-up warns at the default AbsTolMoisture), 25 mm of the example's masonry, every layer
// graded from 0.01 mm at both of its ends, BEHeatMoisture with the limit, 48 h. At the tolerances
// around the one the set-up suggests for that plaster (1e-9 kg) it reaches its end, holds the water
// that entered within 0.01 % and stays within saturation at every output row. With the limit held
// back by the full calcium silicate's factor alone where it meets the half-full plaster (both at
// about -10.8 kPa, the flux between them turning), Newton's iteration failed in the plaster's first
// element after 1.75 to 24.5 h.
TEST(MaterialInterfaceLayeredWall, PlasterOfSmallCapacityReachesItsEndAtTheToleranceTheSetUpSuggests) {
#if HYGRION_TEST_ASAN
	GTEST_SKIP() << "438 elements over 16 000 steps take minutes under the sanitizers";
#endif
	auto bothEnds = [](double width) {
		std::vector<double> w = test::gradedWidths(1e-5, width / 2);
		w.insert(w.end(), w.rbegin(), w.rend());
		return w;
	};
	const std::string sources = std::string(HYGRION_TEST_DATA_DIR) + "/../../";
	const std::vector<Layer> wall = {
		{ CALCIUM_SILICATE, bothEnds(0.02) },
		{ std::string(HYGRION_TEST_DATA_DIR) + "/model/InsulatingPlaster_THETA_EFF_4e-5.m6", bothEnds(0.005) },
		{ sources + "examples/materials/Masonry_101.m6", bothEnds(0.025) } };
	test::MessageCapture messages;
	messages.setConsoleVerbosityLevel(1);
	for (const char * tolerance : {"1e-8", "1e-9", "1e-10"}) {
		SCOPED_TRACE(std::string("AbsTolMoisture ") + tolerance + " kg");
		test::TempDir dir;
		Result r;
		ASSERT_NO_FATAL_FAILURE(solve(Problem{wall, "BEHeatMoisture", WATER_AT_FACE, true, 48, tolerance}, dir, r));
		ASSERT_GT(r.entered, 10);
		EXPECT_NEAR(r.held / r.entered, 1, 1e-4) << "held " << r.held << " kg/m2, entered " << r.entered << " kg/m2";
		expectWithinBounds(r, false);
	}
}


namespace {

struct ColumnCase {
	double		first;	///< m
	Wetting		wetting;
	const char *	module;
};

std::string columnName(const ::testing::TestParamInfo<ColumnCase> & info) {
	const ColumnCase & c = info.param;
	return std::string(c.first < 5e-5 ? "0_01mm" : "0_1mm") + "_"
		   + (c.wetting == WATER_AT_BOTTOM ? "WaterAtTheBottom" : c.wetting == WATER_AT_TOP ? "WaterAtTheTop"
																							 : "RainOnTop")
		   + "_" + c.module;
}

class BrickBelowCalciumSilicate : public ::testing::TestWithParam<ColumnCase> {};

} // namespace


TEST_P(BrickBelowCalciumSilicate, FillsWithTheLimitWithinItsBoundsAndWithoutItToTheHydrostaticProfile) {
	const ColumnCase & c = GetParam();
#if HYGRION_TEST_ASAN
	// rain onto the 0.01 mm column takes 56 000 steps without the limit, 16 s in a Release
	// build: under the sanitizers several times that; the Release suite runs the 0.01 mm columns
	if (c.first < 5e-5)
		GTEST_SKIP() << "the 0.01 mm column takes minutes under the sanitizers";
#endif
	Result on, off;
	// the balance within 0.05 %: the column of 0.1 mm elements under water at its bottom, whose
	// Newton iteration fails most often (3 300 times in 28 700 steps), closes it to +0.013 % here
	// and to +0.004 % in bench_material_interface, whose project differs in the selection of the
	// heat conductivity (moisture dependent here) and the digits of its outputs
	ASSERT_NO_FATAL_FAILURE(expectLimitedRunWithinItsBounds(Problem{column(c.first), c.module, c.wetting, true, 24},
															c.wetting != WATER_AT_BOTTOM, 5e-4, on, off));
	if (c.wetting == RAIN_ON_TOP)
		return;
	// without the limit the water stands at the wetted end: p(y) = rho g (y_water - y) at the end
	const double rhoG = KOR::RHO_W * KOR::GRAVITY;
	const double water = c.wetting == WATER_AT_TOP ? off.height : 0;
	ASSERT_NEAR(off.height, 0.04, 1e-9);
	const std::vector<double> & end = off.pressure.values.back();
	for (std::size_t e = 0; e < off.heights.size(); ++e)
		EXPECT_NEAR(end[e], rhoG * (water - off.heights[e]), 0.01 * rhoG * off.height) << "element " << e;
}


INSTANTIATE_TEST_SUITE_P(WaterContact, BrickBelowCalciumSilicate, ::testing::Values(
	ColumnCase{1e-4, WATER_AT_BOTTOM, "BEMoisture"},
	ColumnCase{1e-4, WATER_AT_TOP, "BEMoisture"},
	ColumnCase{1e-4, RAIN_ON_TOP, "BEMoisture"},
	ColumnCase{1e-5, WATER_AT_BOTTOM, "BEMoisture"},
	ColumnCase{1e-5, WATER_AT_TOP, "BEMoisture"},
	ColumnCase{1e-5, RAIN_ON_TOP, "BEMoisture"},
	ColumnCase{1e-4, WATER_AT_BOTTOM, "BEHeatMoisture"},
	ColumnCase{1e-4, WATER_AT_TOP, "BEHeatMoisture"},
	ColumnCase{1e-4, RAIN_ON_TOP, "BEHeatMoisture"},
	ColumnCase{1e-5, WATER_AT_BOTTOM, "BEHeatMoisture"},
	ColumnCase{1e-5, WATER_AT_TOP, "BEHeatMoisture"},
	ColumnCase{1e-5, RAIN_ON_TOP, "BEHeatMoisture"}), columnName);


namespace {

/*! A model set up with two elements of 1 mm, the material 'left' beside 'right', under the
	moisture balance at the default settings (the limit and the Kirchhoff potential on); 'check'
	is called while the model lives.
*/
void withTwoElements(const char * left, const char * right, const std::function<void(ModelImpl &)> & check) {
	test::MessageCapture messages;
	messages.setConsoleVerbosityLevel(1);
	test::TempDir dir;
	test::HeatProject p;
	p.m_module = "BEMoisture";
	p.m_end = "<KOR:Parameter name=\"End\" unit=\"h\">1</KOR:Parameter>";
	p.m_lambdaSelection = "LambdaMoistureDependent";
	p.m_extraSimulationParameters = test::defaultRelativeHumidity(50)
									+ test::simulationFlag("UseStrictMaterialChecks", false);
	p.m_materials = test::materialReference("L", dir.writeFile("L_1.m6", test::readFile(DATABASE + left)))
					+ test::materialReference("R", dir.writeFile("R_2.m6", test::readFile(DATABASE + right)));
	p.m_xSteps = "0.001 0.001";
	p.m_assignments = test::assignment("Material", "Element", "L", "0 0 0 0")
					  + test::assignment("Material", "Element", "R", "1 0 1 0");
	HYGRION_MODEL::Model model;
	HYGRION::ArgParser args;
	try {
		test::initModel(model, args, dir.writeFile("pair.h6p", p.text()));
	}
	catch (KOR::Exception & ex) {
		FAIL() << ex.msgStack();
	}
	check(*ModelImpl::m_self);
}

struct MaterialPair {
	const char *	left;
	const char *	right;
};

const MaterialPair SHARE_PAIRS[] = {
	// the example wall's masonry and plaster, THETA_EFF 0.3 and 0.8
	{ "Masonry_101.m6", "InsulatingPlaster_102.m6" },
	{ CALCIUM_SILICATE, BRICK },
	{ BRICK, CALCIUM_SILICATE },
};

/*! The function f of the offset d (Pa) continuous at d = 0: across 2e-6 Pa it changes by at most
	a twentieth of what it changes by across 2e-4 Pa (a hundredth where it has a slope there; by
	the whole step where it jumps), or by 'tolerance'.
*/
void expectContinuous(const std::function<double(double)> & f, double tolerance) {
	const double wide = std::fabs(f(1e-4) - f(-1e-4));
	const double narrow = std::fabs(f(1e-6) - f(-1e-6));
	EXPECT_LE(narrow, 0.05 * wide + tolerance) << "across 2e-4 Pa " << wide;
}

} // namespace


// The share at pressures from 0 to 1.5 times the top of the wider ramp: within [0, 1] (the mean
// of ramps that lie within [0, 1], the clamp never acting), the flux it opens share (pL - pR)
// rising by pL and falling by pR at most as fast as the pressure, and continuous across pL = pR
// (expectContinuous(); with each side's own ramp the masonry and the plaster gave 0.000 at -1e-4 Pa
// and 1.000 at 0 and +1e-4 Pa).
TEST(OverfillShareBetweenTwoMaterials, IsOneContinuousFunctionOfBothPressuresWithinZeroAndOne) {
	for (const MaterialPair & pair : SHARE_PAIRS) {
		SCOPED_TRACE(std::string(pair.left) + " | " + pair.right);
		withTwoElements(pair.left, pair.right, [](ModelImpl & m) {
			const MM::Material & mL = *m.m_elements[0].m_material;
			const MM::Material & mR = *m.m_elements[1].m_material;
			ASSERT_NE(&mL, &mR);
			const HYGRION_MODEL::SaturationLine lL = m.saturationLine(mL);
			const HYGRION_MODEL::SaturationLine lR = m.saturationLine(mR);
			const double top = std::max(lL.m_overfillPressure + lL.m_overfillRamp, lR.m_overfillPressure + lR.m_overfillRamp);
			ASSERT_GT(top, 0);
			ASSERT_LT(top, 1e4);
			// the lower ramp finely, the rest of the range coarser
			std::vector<double> pressures;
			const double fine = std::min(lL.m_overfillPressure + lL.m_overfillRamp, lR.m_overfillPressure + lR.m_overfillRamp);
			for (unsigned int i = 0; i <= 60; ++i)
				pressures.push_back(1.2 * fine * i / 60);
			for (unsigned int i = 0; i <= 60; ++i)
				pressures.push_back(1.5 * top * i / 60);
			const double h = 1e-3;
			unsigned int open = 0;
			for (double pL : pressures)
				for (double pR : pressures) {
					const double s = m.overfillShare(mL, pL, mR, pR);
					ASSERT_GE(s, 0) << pL << " Pa, " << pR << " Pa";
					ASSERT_LE(s, 1) << pL << " Pa, " << pR << " Pa";
					open += s > 0 ? 1 : 0;
					auto opened = [&](double a, double b) { return m.overfillShare(mL, a, mR, b) * (a - b); };
					const double byLeft = (opened(pL + h, pR) - opened(pL, pR)) / h;
					const double byRight = (opened(pL, pR) - opened(pL, pR + h)) / h;
					ASSERT_GE(byLeft, -1e-6) << pL << " Pa, " << pR << " Pa";
					ASSERT_LE(byLeft, 1 + 1e-6) << pL << " Pa, " << pR << " Pa";
					ASSERT_GE(byRight, -1e-6) << pL << " Pa, " << pR << " Pa";
					ASSERT_LE(byRight, 1 + 1e-6) << pL << " Pa, " << pR << " Pa";
				}
			EXPECT_GT(open, pressures.size() * pressures.size() / 4);
			for (double p : pressures) {
				SCOPED_TRACE(p);
				expectContinuous([&](double d) { return m.overfillShare(mL, p, mR, p + d); }, 1e-8 * (1 + p));
				expectContinuous([&](double d) { return m.overfillShare(mL, p + d, mR, p); }, 1e-8 * (1 + p));
			}
		});
	}
}


// The liquid flux between the two elements, both above saturation (their pressures on their
// saturation lines), where the pressure of the right one passes that of the left one: with the
// Kirchhoff potential the flux is not 0 where the two pressures meet (the potentials of two
// materials), and it is continuous there (expectContinuous(); with each side's own ramp in the
// share it jumped between nothing and the whole flux there).
TEST(OverfillShareBetweenTwoMaterials, LiquidFluxIsContinuousWherePressuresMeet) {
	namespace Q = HYGRION_MODEL::QUANTITIES;
	for (const MaterialPair & pair : SHARE_PAIRS) {
		SCOPED_TRACE(std::string(pair.left) + " | " + pair.right);
		withTwoElements(pair.left, pair.right, [](ModelImpl & m) {
			const unsigned int flux = test::slot(KOR::Quantity::FLUX, Q::Flux::FluxLiquidConvection);
			const HYGRION::Side * inner = nullptr;
			for (const HYGRION::Side & s : m.m_sides)
				if (s.m_leftElement != nullptr && s.m_rightElement != nullptr)
					inner = &s;
			ASSERT_NE(inner, nullptr);
			const HYGRION_MODEL::SaturationLine lines[2] = { m.saturationLine(*m.m_elements[0].m_material),
															 m.saturationLine(*m.m_elements[1].m_material) };
			// the moisture (kg/m3) at which an element's pressure on its line is p
			auto moisture = [&](unsigned int e, double p) {
				return KOR::RHO_W * (lines[e].m_thetaEff + p * lines[e].m_width / -lines[e].m_pl);
			};
			auto fluxAt = [&](double pL, double pR) {
				std::vector<double> y = { moisture(0, pL), moisture(1, pR) };
				m.setTime(0);
				m.setY(y.data());
				std::vector<double> ydot(m.m_n);
				EXPECT_EQ(m.ydot(ydot.data()), STEPRA::ModelInterface::CalculationSuccess);
				EXPECT_NEAR(test::state(0, Q::State::LiquidPressure), pL, 1e-6 * (1 + pL));
				EXPECT_NEAR(test::state(1, Q::State::LiquidPressure), pR, 1e-6 * (1 + pR));
				return m.m_sideFluxQuantities[inner->m_index][flux];
			};
			ASSERT_EQ(m.m_n, 2u);
			const double top = std::max(lines[0].m_overfillPressure + lines[0].m_overfillRamp,
										lines[1].m_overfillPressure + lines[1].m_overfillRamp);
			unsigned int flowing = 0;
			for (double share : {0.1, 0.3, 0.5, 0.8, 1.2}) {
				const double p = share * top;
				const double at = fluxAt(p, p);
				flowing += at != 0 ? 1 : 0;
				SCOPED_TRACE(p);
				expectContinuous([&](double d) { return fluxAt(p, p + d); }, 1e-9 * std::fabs(at));
			}
			EXPECT_GT(flowing, 0u);
		});
	}
}
