/*
 * Builds tiny grids whose numbers can be worked out by hand and compares what the model derives
 * from them: the profile view data, the state diagnostics and the debug pictures of element and
 * side numbers. The grid tests go through the fixture, which fills the cells with one material and
 * then runs the discretization, so anything else that belongs to the set-up has to be assigned
 * before build(). Tests that need no discretized grid make their own model and call the one
 * function they check. Expected texts are compared with their blanks, as the column widths are
 * part of the result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <HM_Model.h>
#include <HM_ModelImpl.h>

#include "GridTestHelpers.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

using HYGRION::Assignment;
using HYGRION_MODEL::ModelImpl;
using HYGRION_MODEL::VisualizationInformation;

namespace {

/*! A model of "Brick" cells on the grid given, all cells used but the void ones. */
class ViewTest : public test::TempDirTest {
protected:
	// Voids are (i, j) pairs without k, so a void cuts through all layers. Materials are assigned
	// cell by cell to leave these gaps, and setupDiscretization() comes last because it works on
	// the finished assignments.
	void build(const std::vector<double> & x, const std::vector<double> & y, const std::vector<double> & z,
			   const std::set<std::pair<unsigned int, unsigned int> > & voids = {})
	{
		m_model.m_dirs.m_resultsDir = KOR::Path(m_dir);
		test::setGrid(m_model, x, y, z);
		test::addMaterial(m_model, "Brick", 1);
		// An empty z still gives one pass with k = 0; without the max() no cell would get a
		// material.
		for (unsigned int k = 0; k < std::max<std::size_t>(z.size(), 1); ++k)
			for (unsigned int j = 0; j < y.size(); ++j)
				for (unsigned int i = 0; i < x.size(); ++i)
					if (voids.count(std::make_pair(i, j)) == 0)
						test::assignMaterial(m_model, "Brick", i, j, k, i, j, k);
		m_model.m_nEquations = 1;
		m_model.setupDiscretization();
	}

	// Looks the number up by grid position, so the tests don't depend on the order in which
	// elements are numbered. k is not compared: with several layers the first match is returned. A
	// missing element marks the test as failed but returns 0, so the test runs on.
	unsigned int elementAt(unsigned int i, unsigned int j) const {
		for (const HYGRION::Element & e : m_model.m_elements)
			if (e.m_i == i && e.m_j == j)
				return e.m_n;
		ADD_FAILURE() << "no element at " << i << "," << j;
		return 0;
	}

	// Declared before the model, hence constructed before it and destroyed after it.
	test::MessageCapture	m_capture;
	ModelImpl				m_model;
};

} // namespace


// *** Profile view ***

TEST_F(ViewTest, RowWithGapGivesTwoConstructions) {
	build({0.1, 0.2, 0.1, 0.3, 0.1}, {1}, {1}, {{2, 0}});
	const VisualizationInformation & info = m_model.m_visualizationInformation;
	EXPECT_EQ(info.m_profileDirection, 0);
	// ASSERT rather than EXPECT, since the lines below index into the vector and would read past
	// its end.
	ASSERT_EQ(info.m_constructions.size(), 2u);
	// centres 0.05 and 0.2, then (after the void 0.3 - 0.4) 0.55 and 0.75; volumes dx x 1 x 1
	const VisualizationInformation::Construction & first = info.m_constructions[0];
	const VisualizationInformation::Construction & second = info.m_constructions[1];
	ASSERT_EQ(first.m_positions.size(), 2u);
	ASSERT_EQ(second.m_positions.size(), 2u);
	EXPECT_NEAR(first.m_positions[0], 0.05, 1e-15);
	EXPECT_NEAR(first.m_positions[1], 0.2, 1e-15);
	EXPECT_NEAR(second.m_positions[0], 0.55, 1e-15);
	EXPECT_NEAR(second.m_positions[1], 0.75, 1e-15);
	EXPECT_NEAR(first.m_volumes[1], 0.2, 1e-15);
	EXPECT_NEAR(second.m_volumes[0], 0.3, 1e-15);
	EXPECT_EQ(first.m_elementNumbers, std::vector<unsigned int>({elementAt(0, 0), elementAt(1, 0)}));
	EXPECT_EQ(second.m_elementNumbers, std::vector<unsigned int>({elementAt(3, 0), elementAt(4, 0)}));
}


TEST_F(ViewTest, ProfileDirections) {
	// one column: along y, with the row centres
	build({0.5}, {0.1, 0.1, 0.2}, {1});
	const VisualizationInformation & column = m_model.m_visualizationInformation;
	EXPECT_EQ(column.m_profileDirection, 1);
	ASSERT_EQ(column.m_constructions.size(), 1u);
	EXPECT_EQ(column.m_constructions[0].m_elementNumbers,
			  std::vector<unsigned int>({elementAt(0, 0), elementAt(0, 1), elementAt(0, 2)}));
	// Third row: it starts at 0.1 + 0.1 and is 0.2 high, so the centre is 0.3; the volume is 0.5 x
	// 0.2 x 1 = 0.1.
	EXPECT_NEAR(column.m_constructions[0].m_positions[2], 0.3, 1e-15);
	EXPECT_NEAR(column.m_constructions[0].m_volumes[2], 0.1, 1e-15);

	// The last case has a single row like the profile along x, but its z of 0 instead of a
	// thickness turns direction 0 into -1.
	const struct {
		std::vector<double> x, y, z;
		int direction;
	} cases[] = {
		{{1, 1, 1}, {1, 1}, {1}, 2},		// plane: no profile
		{{1, 1, 1}, {1}, {1, 1}, -1},		// three-dimensional
		{{1, 1, 1}, {1}, {0}, -1},			// rotation-symmetric
	};
	for (const auto & c : cases) {
		// Each case needs a fresh model, as the fixture's one is already discretized. With no
		// voids, one assignment over the whole index range will do.
		ModelImpl model;
		model.m_dirs.m_resultsDir = KOR::Path(m_dir);
		test::setGrid(model, c.x, c.y, c.z);
		test::addMaterial(model, "Brick", 1);
		test::assignMaterial(model, "Brick", 0, 0, 0, static_cast<unsigned int>(c.x.size() - 1),
							 static_cast<unsigned int>(c.y.size() - 1), static_cast<unsigned int>(c.z.size() - 1));
		model.setupDiscretization();
		EXPECT_EQ(model.m_visualizationInformation.m_profileDirection, c.direction) << c.z.size();
		EXPECT_TRUE(model.m_visualizationInformation.m_constructions.empty());
	}
}


TEST(ViewIndices, StateQuantitiesOfTheProfiles) {
	const unsigned int X = VisualizationInformation::InvalidIndex;
	const struct {
		std::vector<std::string>	states;
		unsigned int				expected[5];	// T, RH, moisture, vapour pressure, overhygroscopic
	} cases[] = {
		{{"Temperature", "OverhygroscopicWaterMassDensity", "RelativeHumidity", "VaporPressure",
		  "MoistureMassDensity"}, {0, 2, 4, 3, 1}},
		// without "VaporPressure" none of the moisture quantities, also those found before it
		{{"RelativeHumidity", "Temperature", "MoistureMassDensity", "OverhygroscopicWaterMassDensity"},
		 {1, X, X, X, X}},
		{{"RelativeHumidity", "MoistureMassDensity", "VaporPressure", "OverhygroscopicWaterMassDensity"},
		 {X, 0, 1, 2, 3}},
		{{}, {X, X, X, X, X}},
	};
	// The expected indices are positions in the list of states: in the first case "VaporPressure"
	// is pushed fourth and gets 3. A missing "Temperature" (third case) leaves the moisture
	// indices intact, whereas a missing "VaporPressure" clears them.
	for (const auto & c : cases) {
		ModelImpl model;
		const KOR::Unit day("d");
		// The end is given in days and must come out in seconds: 10 d = 864000 s.
		model.m_project.m_init.m_interval.m_para[HYGRION::Interval::P_END].set("End", 10, day);
		for (const std::string & name : c.states)
			model.m_stateQuantities.push_back(HYGRION_MODEL::ModelQuantity(KOR::Quantity::STATE, name));
		model.setupVisualization();
		const VisualizationInformation & info = model.m_visualizationInformation;
		const unsigned int actual[5] = {info.m_idxTemperature, info.m_idxRelativeHumidity,
										info.m_idxMoistureMassDensity, info.m_idxVaporPressure,
										info.m_idxOverhygroscopicWaterMassDensity};
		for (unsigned int k = 0; k < 5; ++k)
			EXPECT_EQ(actual[k], c.expected[k]) << c.states.size() << " states, index " << k;
		// Addresses are compared: the view points at the model's own storage, so it is valid only
		// as long as the model lives.
		EXPECT_EQ(info.m_elementValues, &model.m_elementStateQuantities);
		EXPECT_EQ(info.m_tEnd, 10 * 86400.0);
	}

	// before the set-up, and through the facade
	HYGRION_MODEL::Model facade;
	// A view that has not been set up holds a null pointer and invalid indices, which a reader has
	// to test for before use.
	const VisualizationInformation & info = facade.visualizationInformation();
	EXPECT_EQ(info.m_profileDirection, -1);
	EXPECT_EQ(info.m_elementValues, nullptr);
	EXPECT_EQ(info.m_idxTemperature, X);
	EXPECT_EQ(info.m_idxOverhygroscopicWaterMassDensity, X);
}


// *** Diagnostics ***

TEST_F(ViewTest, StateRanges) {
	build({0.1, 0.2, 0.1}, {1}, {1});
	// Replaces the list of quantities after the discretization, so the count has to be set to
	// match by hand, both before setupDataStorage().
	m_model.m_stateQuantities = {{KOR::Quantity::STATE, "Temperature"}, {KOR::Quantity::STATE, "RelativeHumidity"}};
	m_model.m_nStateQuantities = 2;
	m_model.setupDataStorage();
	m_model.m_t = 3600;
	const unsigned int a = elementAt(0, 0), b = elementAt(1, 0), c = elementAt(2, 0);
	const double nan = std::numeric_limits<double>::quiet_NaN();
	const double inf = std::numeric_limits<double>::infinity();
	// temperatures: a 293.15, b -inf (not counted), c 280; relative humidity NaN everywhere
	m_model.m_elementStateQuantities[a] = {293.15, nan};
	m_model.m_elementStateQuantities[b] = {-inf, nan};
	m_model.m_elementStateQuantities[c] = {280, nan};

	std::ostringstream out;
	m_model.writeDebugInfo(out);
	// Only the x index and centre vary, as y and z have one cell of size 1 with its centre at 0.5.
	// The centre is passed as text to keep number formatting out of the expectation.
	auto describe = [&](unsigned int n, unsigned int i, const char * x) {
		return "#" + std::to_string(n) + " grid=(" + std::to_string(i) + ",0,0) center=(" + x + ",0.5,0.5) material='Brick'";
	};
	// If -inf were counted, b would be the minimum instead of c. The last lines tell two cases
	// apart: RelativeHumidity is in the list but has no finite value, while LiquidContent is not
	// in the list at all.
	EXPECT_EQ(out.str(),
			  "Model state diagnostics at t=3600 s (" + m_model.simTime2DateTimeString(3600) + ")\n"
			  "  Temperature min=280 K at " + describe(c, 2, "0.35") + "\n"
			  "  Temperature max=293.15 K at " + describe(a, 0, "0.05") + "\n"
			  "  RelativeHumidity: no finite values available\n"
			  "  LiquidContent: quantity not available\n"
			  "  TotalLiquidPressurePotential: quantity not available\n");

	// two elements share the extremes: the lower number is named
	const unsigned int low = std::min(a, c), high = std::max(a, c);
	// Element b keeps its -inf and NaN, so a and c alone compete for both extremes.
	m_model.m_elementStateQuantities[low] = {270, 0.5};
	m_model.m_elementStateQuantities[high] = {270, 0.5};
	std::ostringstream tie;
	tie.precision(3);
	m_model.writeDebugInfo(tie);
	const std::string text = tie.str();
	// The blank after the number keeps "#1" from matching "#10".
	EXPECT_NE(text.find("  Temperature min=270 K at #" + std::to_string(low) + " "), std::string::npos) << text;
	EXPECT_NE(text.find("  Temperature max=270 K at #" + std::to_string(low) + " "), std::string::npos) << text;
	EXPECT_NE(text.find("  RelativeHumidity min=0.5 - at #" + std::to_string(low) + " "), std::string::npos) << text;
}


TEST(DebugPictures, ElementNumbers) {
	test::TempDir dir;
	HYGRION_MODEL::ModelImpl model;
	MM::Material brick;
	// 4 x 3 cells numbered i + 4 j, cell (1, 1) unused: field width ceil(log10 12) + 1 = 3
	KOR::matrix_3d<HYGRION::Element> cells(4, 3, 1);
	for (unsigned int j = 0; j < 3; ++j)
		for (unsigned int i = 0; i < 4; ++i)
			if (i != 1 || j != 1) {
				// A cell without a material counts as unused and is printed as a blank field, so
				// the columns after it stay aligned.
				cells(i, j, 0).m_material = &brick;
				cells(i, j, 0).m_n = i + 4 * j;
			}
	const std::string file = dir.path() + "/numbers.txt";
	model.gridNumberingDebugOutput(cells, file);
	// Rows are printed with the highest j first, so y points upwards as in a drawing. The
	// separator follows each layer, also the last one.
	EXPECT_EQ(test::readFile(file), "  8  9 10 11\n  4     6  7\n  0  1  2  3\n\n======\n\n");

	// 10 cells in two stacks: width 2
	KOR::matrix_3d<HYGRION::Element> stacks(5, 1, 2);
	for (unsigned int k = 0; k < 2; ++k)
		for (unsigned int i = 0; i < 5; ++i) {
			stacks(i, 0, k).m_material = &brick;
			stacks(i, 0, k).m_n = i + 5 * k;
		}
	model.gridNumberingDebugOutput(stacks, file);
	// Same file as before: the text holds the stacks alone, so a call replaces the old content.
	// log10 10 is exactly 1, giving width 2.
	EXPECT_EQ(test::readFile(file), " 0 1 2 3 4\n\n======\n\n 5 6 7 8 9\n\n======\n\n");

	// a folder that does not exist: nothing written, nothing thrown
	model.gridNumberingDebugOutput(cells, dir.path() + "/missing/numbers.txt");
	EXPECT_FALSE(KOR::Path(dir.path() + "/missing").exists());
}


TEST_F(ViewTest, SideNumbers) {
	// two cells, an interface on the left only: the left cell has sides left and right, the right
	// cell only a left one; fields of width ceil(log10 2) + 1 = 2 in the order Left, Right, Top,
	// Bottom, Front, Back
	test::addInterface(m_model, "Outside");
	// Has to come before build(), which runs the discretization that creates the sides.
	test::assign(m_model, Assignment::ST_INTERFACE, Assignment::SL_LEFT, "Outside", 0, 0, 0, 0, 0, 0);
	build({0.1, 0.1}, {1}, {1});
	// One side is the outer left face, the other is shared by both cells. The far right face has
	// no interface and gets none.
	ASSERT_EQ(m_model.m_nSides, 2u);
	const unsigned int outer = m_model.m_elements[elementAt(0, 0)].m_sides[0]->m_index;
	// With two sides the indices are 0 and 1, so the other one is 1 - outer.
	const unsigned int inner = 1 - outer;
	// Six fields of 2 make 12 characters per cell: the left cell fills two and leaves 4 x 2 = 8
	// blanks, the right cell fills one and leaves 5 x 2 = 10.
	const std::string left = " " + std::to_string(outer) + " " + std::to_string(inner) + std::string(8, ' ');
	const std::string right = " " + std::to_string(inner) + std::string(10, ' ');
	const std::string file = m_dir + "/sides.txt";
	m_model.gridSideDebugOutput(file);
	// Cells follow each other by element number with no line break, so the expected order depends
	// on which cell is number 0.
	EXPECT_EQ(test::readFile(file), elementAt(0, 0) == 0 ? left + right : right + left);
}
