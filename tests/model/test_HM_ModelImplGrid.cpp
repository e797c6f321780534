#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <KOR_FormatString.h>

#include <HM_ModelImpl.h>

#include "GridTestHelpers.h"
#include "ModelTestHelpers.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

using HYGRION::Assignment;
using HYGRION::Element;
using HYGRION::Side;
using HYGRION_MODEL::ModelImpl;

namespace {

const char * const GRID_ID = "[ModelImpl::setupDiscretization]";

/*! A model writing into its own results directory, with two balance equations per element. */
class GridTest : public test::TempDirTest {
protected:
	void SetUp() override {
		m_model.m_dirs.m_resultsDir = KOR::Path(m_dir);
		m_model.m_nEquations = 2;
	}

	/*! The wall: 10 x 0.01 m "Brick", 5 x 0.02 m "Insulation", 1 m high and deep, interface
		"Inside" on the left of column 0 and "Outside" on the right of column 14.
	*/
	static void buildWall(ModelImpl & model) {
		std::vector<double> x(10, 0.01);
		x.insert(x.end(), 5, 0.02);
		test::setGrid(model, x, {1}, {1});
		test::addMaterial(model, "Brick", 1);
		test::addMaterial(model, "Insulation", 2);
		test::assignMaterial(model, "Brick", 0, 0, 0, 9, 0, 0);
		test::assignMaterial(model, "Insulation", 10, 0, 0, 14, 0, 0);
		test::addInterface(model, "Inside");
		test::addInterface(model, "Outside");
		test::assign(model, Assignment::ST_INTERFACE, Assignment::SL_LEFT, "Inside", 0, 0, 0, 0, 0, 0);
		test::assign(model, Assignment::ST_INTERFACE, Assignment::SL_RIGHT, "Outside", 14, 0, 0, 14, 0, 0);
	}

	/*! The element of grid cell (i, j, k); a test failure and null when there is none. */
	const Element * elementAt(unsigned int i, unsigned int j, unsigned int k) const {
		for (const Element & e : m_model.m_elements)
			if (e.m_i == i && e.m_j == j && e.m_k == k)
				return &e;
		ADD_FAILURE() << "no element at " << i << "," << j << "," << k;
		return nullptr;
	}

	ModelImpl	m_model;
};

} // namespace


// *** The wall: elements, sides, numbering, summary ***

TEST_F(GridTest, WallElementsSidesAndSummary) {
	buildWall(m_model);
	test::IndentCapture capture;
	m_model.setupDiscretization();

	// 15 elements; 30 y, 16 x and 30 z candidates, of which the 16 x sides are kept
	const std::string header = "Material" + std::string(42, ' ') + " Area [m2]";
	const std::string ruler(60, '-');
	const std::string brick = "Brick" + std::string(45, ' ') + " 0.1\n";
	const std::string insulation = "Insulation" + std::string(40, ' ') + " 0.1\n";
	EXPECT_EQ(capture.texts(GRID_ID), std::vector<std::string>({
		"\n", "Discretization and Grid Generation\n",
		"Grid numbering:\n", "CMK (optimized) - max. half bandwidth: 1\n",
		"Total elements count : 15\n", "Used elements count  : 15\n",
		"Removing unused sides\n", "Removing unused sides\n", "Removing unused sides\n",
		"Total side count   : 76\n", "Reduced side count : 16\n",
		"Creating Element -> Side links\n", "Computing weight-factors for boundary value extrapolation\n",
		"\n", "Volumes/areas for used material references:\n\n", header + "\n", ruler + "\n", brick, insulation,
		"\n", "Grid complete.\n",
		"Elements                        : 15\n",
		"Sides (total/internal/boundary) : 16/14/2\n",
		"Half-Bandwidth (element-based)  : 1\n",
		"30 unknowns (= system size)\n"}));
	EXPECT_EQ(capture.find("Grid numbering:\n").indentation, capture.find("Grid complete.\n").indentation);
	EXPECT_EQ(capture.find("Used elements count  : 15\n").indentation, capture.find("Grid numbering:\n").indentation + 1);
	EXPECT_EQ(capture.find("Elements                        : 15\n").indentation,
			  capture.find("Grid complete.\n").indentation + 1);
	EXPECT_EQ(capture.find("30 unknowns (= system size)\n").level, 2);
	EXPECT_EQ(capture.m_indentationLevel.load(), 0);

	// the summary file: brick 10 x 0.01 m x 1 m, insulation 5 x 0.02 m x 1 m, areas per 1 m depth
	EXPECT_EQ(test::readFile(m_dir + "/GeometryInfo.txt"), header + "\n" + ruler + "\n" + brick + insulation);

	EXPECT_EQ(m_model.m_nElements, 15u);
	EXPECT_EQ(m_model.m_n, 30u);
	EXPECT_EQ(m_model.m_halfBandwidth, 1u);
	EXPECT_EQ(m_model.m_nSides, 16u);
	EXPECT_EQ(m_model.m_nInternalSides, 14u);
	EXPECT_EQ(m_model.m_nBoundarySides, 2u);
	EXPECT_EQ(m_model.m_nUsedColumns, 15u);
	EXPECT_EQ(m_model.m_nUsedRows, 1u);
	EXPECT_EQ(m_model.m_nUsedStacks, 1u);
	EXPECT_EQ(m_model.gridType(), 0u);

	// element n is entry n; links follow the grid: no neighbours in y and z
	ASSERT_EQ(m_model.m_elements.size(), 15u);
	for (unsigned int n = 0; n < 15; ++n) {
		const Element & e = m_model.m_elements[n];
		EXPECT_EQ(e.m_n, n);
		EXPECT_EQ(e.m_material, &m_model.m_materials[e.m_i < 10 ? 0 : 1]);
		for (int d = 2; d < 6; ++d) {
			EXPECT_EQ(e.m_elementLinks[d], nullptr);
			EXPECT_EQ(e.m_sides[d], nullptr);
		}
		if (e.m_i > 0) {
			ASSERT_NE(e.m_elementLinks[0], nullptr);
			EXPECT_EQ(e.m_elementLinks[0]->m_i, e.m_i - 1);
		}
		else {
			EXPECT_EQ(e.m_elementLinks[0], nullptr);
		}
		if (e.m_i < 14) {
			ASSERT_NE(e.m_elementLinks[1], nullptr);
			EXPECT_EQ(e.m_elementLinks[1]->m_i, e.m_i + 1);
		}
		// every element has its left and right side, and is their right and left element
		ASSERT_NE(e.m_sides[0], nullptr);
		ASSERT_NE(e.m_sides[1], nullptr);
		EXPECT_EQ(e.m_sides[0]->m_rightElement, &e);
		EXPECT_EQ(e.m_sides[1]->m_leftElement, &e);
		// volume dx * 1 m * 1 m
		EXPECT_DOUBLE_EQ(e.m_V, e.m_i < 10 ? 0.01 : 0.02);
	}

	// the x sides carry the numbers 0 to 15 in face order
	ASSERT_EQ(m_model.m_sides.size(), 16u);
	for (unsigned int s = 0; s < 16; ++s) {
		const Side & side = m_model.m_sides[s];
		EXPECT_EQ(side.m_index, s);
		EXPECT_EQ(side.m_orientation, Side::X);
		EXPECT_EQ(side.m_i, s);
		EXPECT_DOUBLE_EQ(side.m_area, 1.0);
		EXPECT_EQ(side.m_interface != nullptr, s == 0 || s == 15) << s;
	}
	// inner side between brick and insulation at x = 0.1: centres 0.015 m apart, weights 1/3, 2/3
	const Side & interface10 = m_model.m_sides[10];
	EXPECT_DOUBLE_EQ(interface10.m_xCenter, 0.1);
	EXPECT_DOUBLE_EQ(interface10.m_yCenter, 0.5);
	EXPECT_DOUBLE_EQ(interface10.m_distance, 0.015);
	EXPECT_DOUBLE_EQ(interface10.m_leftWeight, 1.0 / 3);
	EXPECT_DOUBLE_EQ(interface10.m_rightWeight, 2.0 / 3);

	// boundary sides: distance = the element's full width, weights unset; extrapolation over the
	// two outermost elements of equal width: 0.5
	const Side & inside = m_model.m_sides[0];
	const Side & outside = m_model.m_sides[15];
	EXPECT_EQ(inside.m_leftElement, nullptr);
	EXPECT_EQ(inside.m_rightElement, elementAt(0, 0, 0));
	EXPECT_DOUBLE_EQ(inside.m_distance, 0.01);
	EXPECT_EQ(inside.m_leftWeight, -1);
	EXPECT_EQ(inside.m_rightWeight, -1);
	EXPECT_DOUBLE_EQ(inside.m_innerWeight, 0.5);
	EXPECT_EQ(inside.m_boundaryElement, elementAt(0, 0, 0)->m_n);
	EXPECT_EQ(inside.m_innerNeighbour, elementAt(1, 0, 0)->m_n);
	EXPECT_DOUBLE_EQ(outside.m_distance, 0.02);
	EXPECT_DOUBLE_EQ(outside.m_innerWeight, 0.5);
	EXPECT_EQ(outside.m_boundaryElement, elementAt(14, 0, 0)->m_n);
	EXPECT_EQ(outside.m_innerNeighbour, elementAt(13, 0, 0)->m_n);

	// the interfaces know their sides and areas
	const std::vector<HYGRION::Interface> & interfaces = m_model.m_project.m_conditions.m_interfaceList;
	EXPECT_EQ(inside.m_interface, &interfaces[0]);
	EXPECT_EQ(outside.m_interface, &interfaces[1]);
	EXPECT_EQ(interfaces[0].m_sideIndexes, std::vector<std::uint32_t>({0}));
	EXPECT_EQ(interfaces[1].m_sideIndexes, std::vector<std::uint32_t>({15}));
	EXPECT_DOUBLE_EQ(interfaces[0].m_area, 1.0);
}


TEST_F(GridTest, ExtrapolationWeightOfUnequalElements) {
	// boundary element 0.01 m, inner neighbour 0.03 m: 0.01 / (0.01 + 0.03) = 0.25 on both ends
	test::setGrid(m_model, {0.01, 0.03, 0.03, 0.01}, {0.5}, {2});
	test::addMaterial(m_model, "Brick");
	test::assignMaterial(m_model, "Brick", 0, 0, 0, 3, 0, 0);
	test::addInterface(m_model, "Both");
	test::assign(m_model, Assignment::ST_INTERFACE, Assignment::SL_LEFT, "Both", 0, 0, 0, 3, 0, 0);
	test::assign(m_model, Assignment::ST_INTERFACE, Assignment::SL_RIGHT, "Both", 0, 0, 0, 3, 0, 0);
	test::MessageCapture capture;
	m_model.setupDiscretization();
	ASSERT_EQ(m_model.m_sides.size(), 5u);
	EXPECT_DOUBLE_EQ(m_model.m_sides[0].m_innerWeight, 0.25);
	EXPECT_DOUBLE_EQ(m_model.m_sides[4].m_innerWeight, 0.25);
	// one interface with both sides; each side 0.5 m x 2 m
	const HYGRION::Interface & both = m_model.m_project.m_conditions.m_interfaceList[0];
	EXPECT_EQ(both.m_sideIndexes, std::vector<std::uint32_t>({0, 4}));
	EXPECT_DOUBLE_EQ(both.m_area, 2.0);
	// area tables per depth 2 m: 0.08 m x 0.5 m
	EXPECT_EQ(test::readFile(m_dir + "/GeometryInfo.txt"),
			  "Material" + std::string(42, ' ') + " Area [m2]\n" + std::string(60, '-') + "\n"
			  "Brick" + std::string(45, ' ') + " 0.04\n");
}


// *** Geometry ***

TEST_F(GridTest, RotationSymmetricRing) {
	// radius steps 0.1 m, height 2 m; pi = 3.14159265359:
	// inner ring pi (0.1^2 - 0^2) 2 = 0.0628318530718, outer ring pi (0.2^2 - 0.1^2) 2 = 0.1884955592154,
	// x face at r = 0.1: 2 pi 0.1 2 = 1.256637061436, at r = 0: 0, at r = 0.2: 2.513274122872
	test::setGrid(m_model, {0.1, 0.1}, {2}, {0});
	test::addMaterial(m_model, "Brick");
	test::assignMaterial(m_model, "Brick", 0, 0, 0, 1, 0, 0);
	test::addInterface(m_model, "Outside");
	test::assign(m_model, Assignment::ST_INTERFACE, Assignment::SL_RIGHT, "Outside", 1, 0, 0, 1, 0, 0);
	test::IndentCapture capture;
	m_model.setupDiscretization();

	EXPECT_EQ(capture.texts("[ModelImpl::initElementMatrix3D]"), std::vector<std::string>({
		"Grid width  (x-dim, radius) = 0.2 m\n", "Grid height (y-dim, height) = 2 m\n",
		"Rotation symmetric geometry\n"}));
	ASSERT_EQ(m_model.m_elements.size(), 2u);
	const Element * inner = elementAt(0, 0, 0);
	const Element * outer = elementAt(1, 0, 0);
	EXPECT_DOUBLE_EQ(inner->m_V, 0.0628318530718);
	EXPECT_DOUBLE_EQ(outer->m_V, 0.1884955592154);
	EXPECT_EQ(inner->m_dz, 0);
	EXPECT_EQ(outer->m_dz, 0);
	// x sides only (the axis face has no interface and is dropped), no z sides
	ASSERT_EQ(m_model.m_sides.size(), 2u);
	EXPECT_DOUBLE_EQ(m_model.m_sides[0].m_area, 1.256637061436);
	EXPECT_DOUBLE_EQ(m_model.m_sides[1].m_area, 2.513274122872);
	EXPECT_EQ(m_model.m_project.m_conditions.m_interfaceList[0].m_area, m_model.m_sides[1].m_area);
	EXPECT_EQ(capture.find("Total side count   : 7\n").level, 1);	// 2 x 2 y candidates, 3 x candidates
	// volumes in m3 in the summary
	EXPECT_EQ(test::readFile(m_dir + "/GeometryInfo.txt"),
			  "Material" + std::string(42, ' ') + " Volume [m3]\n" + std::string(62, '-') + "\n"
			  "Brick" + std::string(45, ' ') + " 0.251327\n");
}


TEST_F(GridTest, RotationSymmetricAreas) {
	// the y faces of the rings: pi (r^2 - (r - dx)^2): 0.0314159265359 and 0.0942477796077;
	// the axis face has area 0
	test::setGrid(m_model, {0.1, 0.1}, {1, 1}, {0});
	test::addMaterial(m_model, "Brick");
	test::assignMaterial(m_model, "Brick", 0, 0, 0, 1, 1, 0);
	test::addInterface(m_model, "Axis");
	test::MessageCapture capture;
	m_model.setupDiscretization();
	// y sides first: the two inner y faces at the height of 1 m, then the x face between the rings
	ASSERT_EQ(m_model.m_sides.size(), 4u);
	EXPECT_EQ(m_model.m_sides[0].m_orientation, Side::Y);
	EXPECT_DOUBLE_EQ(m_model.m_sides[0].m_area, 0.0314159265359);
	EXPECT_DOUBLE_EQ(m_model.m_sides[1].m_area, 0.0942477796077);
	EXPECT_DOUBLE_EQ(m_model.m_sides[0].m_yCenter, 1.0);
	EXPECT_EQ(m_model.m_sides[2].m_orientation, Side::X);
	EXPECT_DOUBLE_EQ(m_model.m_sides[2].m_area, 2 * 3.14159265359 * 0.1);

	// the cells: rings of volume pi (r^2 - (r - dx)^2) dy, centres in the middle of their steps
	KOR::matrix_3d<Element> matrix = test::elementMatrix(m_model);
	EXPECT_DOUBLE_EQ(matrix(0, 0, 0).m_V, 3.14159265359 * 0.01);
	EXPECT_DOUBLE_EQ(matrix(1, 1, 0).m_yc, 1.5);
	EXPECT_DOUBLE_EQ(matrix(1, 1, 0).m_xc, 0.15);
}


TEST_F(GridTest, RotationSymmetricHollowCore) {
	// the first ring is void: the interface on the left of the second ring lies at r = 0.1, and
	// the used block has two columns
	test::setGrid(m_model, {0.1, 0.1, 0.1}, {1}, {0});
	test::addMaterial(m_model, "Brick");
	test::assignMaterial(m_model, "Brick", 1, 0, 0, 2, 0, 0);
	test::addInterface(m_model, "Inner");
	test::assign(m_model, Assignment::ST_INTERFACE, Assignment::SL_LEFT, "Inner", 1, 0, 0, 1, 0, 0);
	test::MessageCapture capture;
	m_model.setupDiscretization();
	ASSERT_EQ(m_model.m_sides.size(), 2u);
	EXPECT_DOUBLE_EQ(m_model.m_sides[0].m_xCenter, 0.1);
	EXPECT_DOUBLE_EQ(m_model.m_sides[0].m_area, 2 * 3.14159265359 * 0.1);
	EXPECT_EQ(m_model.m_nUsedColumns, 2u);
}


TEST_F(GridTest, ThreeDimensionalGridAndFieldConditionTable) {
	// 2 x 2 x 2 cells of 0.1 m x 0.2 m x 0.5 m (0.01 m3 each); the field condition "Heater" is
	// assigned to the left column twice (its four cells count twice: 0.08 m3), "Lamp" to one cell
	test::setGrid(m_model, {0.1, 0.1}, {0.2, 0.2}, {0.5, 0.5});
	test::addMaterial(m_model, "Brick");
	test::addMaterial(m_model, "Unused");
	test::assignMaterial(m_model, "Brick", 0, 0, 0, 1, 1, 1);
	test::addFieldCondition(m_model, "Lamp");
	test::addFieldCondition(m_model, "Heater");
	test::assign(m_model, Assignment::ST_FIELDCOND, Assignment::SL_ELEMENT, "Heater", 0, 0, 0, 0, 1, 1);
	test::assign(m_model, Assignment::ST_FIELDCOND, Assignment::SL_ELEMENT, "Heater", 0, 0, 0, 0, 1, 1);
	test::assign(m_model, Assignment::ST_FIELDCOND, Assignment::SL_ELEMENT, "Lamp", 1, 1, 1, 1, 1, 1);
	test::IndentCapture capture;
	m_model.setupDiscretization();

	EXPECT_EQ(m_model.gridType(), 2u);
	EXPECT_EQ(m_model.m_nSides, 12u);	// 4 inner sides per direction
	EXPECT_EQ(m_model.m_nBoundarySides, 0u);
	const std::string ruler(62, '-');
	const std::string fieldHeader = "Field Condition" + std::string(35, ' ') + " Volume [m3]";
	const std::string content = test::readFile(m_dir + "/GeometryInfo.txt");
	// rows in the order of the field-condition list; the unused material has no row
	EXPECT_EQ(content, "Material" + std::string(42, ' ') + " Volume [m3]\n" + ruler + "\n"
					   "Brick" + std::string(45, ' ') + " 0.08\n"
					   "\n" + fieldHeader + "\n" + ruler + "\n"
					   "Lamp" + std::string(46, ' ') + " 0.01\n"
					   "Heater" + std::string(44, ' ') + " 0.08\n");
	const std::vector<std::string> texts = capture.texts(GRID_ID);
	const std::vector<std::string> tail(texts.end() - 13, texts.end() - 3);
	EXPECT_EQ(tail, std::vector<std::string>({
		"Brick" + std::string(45, ' ') + " 0.08\n",
		"\n", "Volumes/areas for assigned field conditions:\n\n", fieldHeader + "\n", ruler + "\n",
		"Lamp" + std::string(46, ' ') + " 0.01\n", "Heater" + std::string(44, ' ') + " 0.08\n",
		"\n", "Grid complete.\n", "Elements                        : 8\n"}));
	EXPECT_EQ(capture.texts("[ModelImpl::initElementMatrix3D]").back(), "Grid depth  (z-dimension)   = 1 m\n");

	// the cells list their field conditions in assignment order
	const Element * corner = elementAt(0, 0, 0);
	ASSERT_EQ(corner->m_fieldConditions.size(), 2u);
	EXPECT_EQ(corner->m_fieldConditions[0], &m_model.m_project.m_conditions.m_fcList[1]);
	// the element (1, 1, 1) has all six side links of which three are set (its lower faces)
	const Element * far = elementAt(1, 1, 1);
	EXPECT_NE(far->m_sides[0], nullptr);
	EXPECT_NE(far->m_sides[2], nullptr);
	EXPECT_NE(far->m_sides[4], nullptr);
	EXPECT_EQ(far->m_sides[1], nullptr);
	EXPECT_EQ(far->m_sides[4]->m_orientation, Side::Z);
	EXPECT_EQ(far->m_sides[4]->m_leftElement, far->m_elementLinks[4]);
	EXPECT_DOUBLE_EQ(far->m_sides[4]->m_area, 0.02);
	EXPECT_DOUBLE_EQ(far->m_sides[4]->m_zCenter, 0.5);
	EXPECT_DOUBLE_EQ(far->m_zc, 0.75);
}


TEST_F(GridTest, VoidCellsSplitTheConstruction) {
	// columns 0 void, 1-2 brick, 3 void, 4-5 brick, 6 void: two groups, nobody's neighbour across
	// the void; the bounding block of used cells spans columns 1 to 5
	test::setGrid(m_model, {0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1}, {1}, {1});
	test::addMaterial(m_model, "Brick");
	test::assignMaterial(m_model, "Brick", 0, 0, 0, 6, 0, 0);
	test::assignMaterial(m_model, "VOID", 0, 0, 0, 0, 0, 0);
	test::assignMaterial(m_model, "VOID", 3, 0, 0, 3, 0, 0);
	test::assignMaterial(m_model, "VOID", 6, 0, 0, 6, 0, 0);
	test::addInterface(m_model, "Outside");
	// on faces 1 (void | brick) and 3 (brick | void), and 0 and 7 (no element at all)
	test::assign(m_model, Assignment::ST_INTERFACE, Assignment::SL_LEFT, "Outside", 1, 0, 0, 1, 0, 0);
	test::assign(m_model, Assignment::ST_INTERFACE, Assignment::SL_RIGHT, "Outside", 2, 0, 0, 2, 0, 0);
	test::assign(m_model, Assignment::ST_INTERFACE, Assignment::SL_LEFT, "Outside", 0, 0, 0, 0, 0, 0);
	test::assign(m_model, Assignment::ST_INTERFACE, Assignment::SL_RIGHT, "Outside", 6, 0, 0, 6, 0, 0);
	test::MessageCapture capture;
	m_model.setupDiscretization();

	ASSERT_EQ(m_model.m_nElements, 4u);
	EXPECT_EQ(m_model.m_nUsedColumns, 5u);
	EXPECT_EQ(elementAt(2, 0, 0)->m_elementLinks[1], nullptr);
	EXPECT_EQ(elementAt(4, 0, 0)->m_elementLinks[0], nullptr);
	// kept: face 1 (interface), 2 (inner), 3 (interface), 5 (inner); faces 4 and 6 between brick
	// and void have no interface, faces 0 and 7 no element
	std::vector<unsigned int> faces;
	for (const Side & s : m_model.m_sides)
		faces.push_back(s.m_i);
	EXPECT_EQ(faces, std::vector<unsigned int>({1, 2, 3, 5}));
	EXPECT_EQ(m_model.m_nBoundarySides, 2u);
	// faces 0 and 7 carry no element: the interface is rejected there, once by name
	std::vector<std::string> warnings;
	for (const test::MessageCapture::Entry & e : capture.m_entries)
		if (e.type == KOR::MSG_WARNING)
			warnings.push_back(e.text);
	EXPECT_EQ(warnings, std::vector<std::string>({
		"The following interfaces are assigned in the interior of the construction (between two material elements) "
		"or to a void area. This is invalid and the respective interface assignments are ignored in the calculation.",
		"  'Outside'"}));
	// the two brick columns between interface and void extrapolate over each other
	EXPECT_EQ(m_model.m_sides[0].m_innerNeighbour, elementAt(2, 0, 0)->m_n);
	EXPECT_EQ(m_model.m_sides[2].m_innerNeighbour, elementAt(1, 0, 0)->m_n);
	// the element numbers stay dense, and the two groups are each numbered consecutively
	const unsigned int a = elementAt(1, 0, 0)->m_n;
	const unsigned int b = elementAt(2, 0, 0)->m_n;
	EXPECT_EQ(std::max(a, b) - std::min(a, b), 1u);
}



TEST_F(GridTest, CellsWithoutAnyNeighbour) {
	// brick | void | brick | void | brick: three single cells, none touching another; the
	// construction is adiabatic all round (no interfaces), so nothing flows and no side is kept
	test::setGrid(m_model, {0.1, 0.1, 0.1, 0.1, 0.1}, {1}, {1});
	test::addMaterial(m_model, "Brick");
	test::assignMaterial(m_model, "Brick", 0, 0, 0, 4, 0, 0);
	test::assignMaterial(m_model, "VOID", 1, 0, 0, 1, 0, 0);
	test::assignMaterial(m_model, "VOID", 3, 0, 0, 3, 0, 0);
	test::MessageCapture quiet;
	m_model.setupDiscretization();

	ASSERT_EQ(m_model.m_nElements, 3u);
	EXPECT_EQ(m_model.m_halfBandwidth, 1u);
	EXPECT_TRUE(m_model.m_sides.empty());
	for (unsigned int i : {0u, 2u, 4u}) {
		const Element * e = elementAt(i, 0, 0);
		ASSERT_NE(e, nullptr);
		for (const Element * link : e->m_elementLinks)
			EXPECT_EQ(link, nullptr);
	}
}

TEST_F(GridTest, SingleElementLayerAtBoundary) {
	const struct {
		const char * name;
		std::vector<double> x, y;
		Assignment::location_t first, second;
		const char * message;
	} cases[] = {
		// 1 column x 3 rows, interfaces on both x faces: the element lies right of the first one
		{"left and right", {0.1}, {0.1, 0.1, 0.1}, Assignment::SL_LEFT, Assignment::SL_RIGHT,
		 "Calculation of weight factors failed (single element material layer at boundary): refine discretization grid!"},
		// 3 columns x 1 row, interface on top: the element lies left of the side
		{"top", {0.1, 0.1, 0.1}, {0.1}, Assignment::SL_TOP, Assignment::SL_TOP,
		 "Extrapolation of temperature boundary value failed: refine discretization grid!"},
	};
	for (const auto & c : cases) {
		ModelImpl model;
		model.m_dirs.m_resultsDir = KOR::Path(m_dir);
		test::setGrid(model, c.x, c.y, {1});
		test::addMaterial(model, "Brick");
		test::assignMaterial(model, "Brick", 0, 0, 0, static_cast<unsigned int>(c.x.size()) - 1,
							 static_cast<unsigned int>(c.y.size()) - 1, 0);
		test::addInterface(model, "Air");
		for (Assignment::location_t location : {c.first, c.second})
			test::assign(model, Assignment::ST_INTERFACE, location, "Air", 0, 0, 0,
						 static_cast<unsigned int>(c.x.size()) - 1, static_cast<unsigned int>(c.y.size()) - 1, 0);
		test::IndentCapture capture;
		const test::Caught caught = test::catchKOR([&] { model.setupDiscretization(); });
		EXPECT_EQ(caught.what, c.message) << c.name;
		EXPECT_EQ(caught.where, GRID_ID) << c.name;
		EXPECT_EQ(KOR::MessageHandlerRegistry::instance().activeHandler()->m_indentationLevel.load(), 0) << c.name;
	}
}


TEST_F(GridTest, WithoutInterfacesTheWarningComesPerDirection) {
	const struct {
		std::vector<double> z;
		std::size_t warnings;
	} cases[] = {
		{{0}, 2},		// RSym: y and x
		{{1}, 3},		// 2D: y, x and z
		{{1, 1}, 3},	// 3D
	};
	for (const auto & c : cases) {
		ModelImpl model;
		model.m_dirs.m_resultsDir = KOR::Path(m_dir);
		test::setGrid(model, {0.1, 0.1}, {1}, c.z);
		test::addMaterial(model, "Brick");
		test::assignMaterial(model, "Brick", 0, 0, 0, 1, 0, static_cast<unsigned int>(c.z.size()) - 1);
		test::MessageCapture capture;
		model.setupDiscretization();
		std::size_t n = 0;
		for (const test::MessageCapture::Entry & e : capture.m_entries)
			if (e.text == "No interfaces assigned, construction is tight/adiabatic at all boundaries.") {
				EXPECT_EQ(e.type, KOR::MSG_WARNING);
				EXPECT_EQ(e.level, 1);
				EXPECT_EQ(e.functionId, GRID_ID);
				++n;
			}
		EXPECT_EQ(n, c.warnings) << c.z.size();
		// only inner sides remain: tight at all boundaries
		EXPECT_EQ(model.m_nBoundarySides, 0u);
	}
}


TEST_F(GridTest, Failures) {
	const struct {
		const char * name;
		std::vector<double> x, y, z;
		bool material;			// the whole grid gets "Brick"
		std::vector<std::string> stack;
		const char * where;
	} cases[] = {
		{"no z steps", {0.1, 0.1}, {1}, {}, true,
		 {"Invalid or missing discretization of dx, dy or dz vector!"}, GRID_ID},
		{"no x steps, 2D", {}, {1}, {1}, true,
		 {"Invalid or missing discretization of dx, dy or dz vector!"}, GRID_ID},
		{"no y steps, RSym", {0.1}, {}, {0}, true,
		 {"Invalid or missing discretization (dx and dy vectors)!"}, GRID_ID},
		{"x steps summing to 0", {0.1, -0.1}, {1}, {1}, true,
		 {"Invalid discretization data in x-direction!"}, "[ModelImpl::initElementMatrix3D]"},
		{"y steps summing to 0", {0.1}, {0}, {1}, true,
		 {"Invalid discretization data in y-direction!"}, "[ModelImpl::initElementMatrix3D]"},
		{"negative z sum", {0.1, 0.1}, {1}, {0.5, -1}, true,
		 {"Invalid discretization data in z-direction!"}, "[ModelImpl::initElementMatrix3D]"},
		{"a non-positive x step", {0.1, -0.05, 0.1}, {1}, {1}, true,
		 {"Invalid dimensions for element 1,0 !"}, "[ModelImpl::initElementMatrix3D]"},
		{"a zero y step", {0.1, 0.1}, {1, 0, 1}, {1}, true,
		 {"Invalid dimensions for element 0,1 !"}, "[ModelImpl::initElementMatrix3D]"},
		// widths without meaning, named with their direction and position (1e300 m gave
		// infinite energies)
		{"a step that is not a number", {0.1, std::nan(""), 0.1}, {1}, {1}, true,
		 {"Invalid discretization data in x-direction: width #2 is " + KOR::FormatString("%1").arg(std::nan("")).str()
		  + " m, but must be a finite number of at most 1000 m."}, "[ModelImpl::initElementMatrix3D]"},
		{"an infinite y step", {0.1, 0.1}, {1, std::numeric_limits<double>::infinity()}, {1}, true,
		 {"Invalid discretization data in y-direction: width #2 is inf m, but must be a finite number of at most "
		  "1000 m."}, "[ModelImpl::initElementMatrix3D]"},
		{"a step of 1e300 m", {1e300, 0.1}, {1}, {1}, true,
		 {"Invalid discretization data in x-direction: width #1 is 1e+300 m, but must be a finite number of at most "
		  "1000 m."}, "[ModelImpl::initElementMatrix3D]"},
		{"a z step above 1 km", {0.1, 0.1}, {1}, {1001}, true,
		 {"Invalid discretization data in z-direction: width #1 is 1001 m, but must be a finite number of at most "
		  "1000 m."}, "[ModelImpl::initElementMatrix3D]"},
		{"no material", {0.1, 0.1}, {1}, {1}, false,
		 {"Calculation grid doesn't contain any elements."}, "[ModelImpl::gridNumberingCuthillMcKee]"},
		{"one element", {0.1}, {1}, {1}, true,
		 {"Just one element specified. Discretization missing?"}, "[ModelImpl::gridNumberingCuthillMcKee]"},
	};
	for (const auto & c : cases) {
		ModelImpl model;
		model.m_dirs.m_resultsDir = KOR::Path(m_dir);
		test::setGrid(model, c.x, c.y, c.z);
		test::addMaterial(model, "Brick");
		if (c.material)
			test::assignMaterial(model, "Brick", 0, 0, 0, static_cast<unsigned int>(c.x.size()) - 1,
								 static_cast<unsigned int>(c.y.size()) - 1, static_cast<unsigned int>(c.z.size()) - 1);
		test::IndentCapture capture;
		const KOR::Exception ex = test::thrown([&] { model.setupDiscretization(); });
		EXPECT_EQ(test::stackTexts(ex), c.stack) << c.name;
		EXPECT_STREQ(ex.location(), c.where) << c.name;
		EXPECT_EQ(KOR::MessageHandlerRegistry::instance().activeHandler()->m_indentationLevel.load(), 0) << c.name;
		EXPECT_TRUE(entries().empty()) << c.name;
	}
}


TEST_F(GridTest, HugeGridIsRefused) {
	// 100000 x 100000 cells: refused before anything is allocated
	test::setGrid(m_model, std::vector<double>(100000, 0.001), std::vector<double>(100000, 0.001), {1});
	test::MessageCapture capture;
	EXPECT_EQ(test::messageOf([&] { m_model.setupDiscretization(); }),
			  "The grid of 100000 x 100000 x 1 elements is too large (at most 1000000000 elements).");
}


TEST_F(GridTest, SummaryFileCannotBeWritten) {
	buildWall(m_model);
	const std::string missing = m_dir + "/missing";
	m_model.m_dirs.m_resultsDir = KOR::Path(missing);
	test::MessageCapture capture;
	const test::Caught c = test::catchKOR([&] { m_model.setupDiscretization(); });
	EXPECT_EQ(c.what, "Couldn't open file '" + missing + "/GeometryInfo.txt'. for writing");
	EXPECT_EQ(c.where, GRID_ID);

	// a summary of an earlier run is replaced as a whole, nothing else is left behind
	writeFile("GeometryInfo.txt", "old content that is longer than the new one\n" + std::string(500, 'x'));
	ModelImpl second;
	second.m_dirs.m_resultsDir = KOR::Path(m_dir);
	buildWall(second);
	second.setupDiscretization();
	EXPECT_EQ(test::readFile(m_dir + "/GeometryInfo.txt").size(), 2u * 61 + 2 * 55);
	EXPECT_EQ(entries(), std::vector<std::string>({"GeometryInfo.txt"}));
}


TEST_F(GridTest, GridType) {
	const struct {
		unsigned int x, y, z, type;
	} cases[] = {
		{1, 1, 1, 0}, {10, 1, 1, 0}, {1, 10, 1, 0}, {10, 10, 1, 1}, {10, 10, 5, 2}, {1, 1, 5, 2}, {10, 10, 0, 1},
	};
	for (const auto & c : cases) {
		m_model.m_nUsedColumns = c.x;
		m_model.m_nUsedRows = c.y;
		m_model.m_nUsedStacks = c.z;
		EXPECT_EQ(m_model.gridType(), c.type) << c.x << " " << c.y << " " << c.z;
	}
}


// *** Element sets of the assessment outputs ***

TEST_F(GridTest, AssessmentOutputSets) {
	// 1D wall of 6 columns, layers A 0-1, B 2-4, A 5; inner surface at column 5
	test::setGrid(m_model, {0.1, 0.1, 0.1, 0.1, 0.1, 0.1}, {1}, {1});
	test::addMaterial(m_model, "Brick");
	test::assignMaterial(m_model, "Brick", 0, 0, 0, 5, 0, 0);
	m_model.m_layers1D = {HYGRION::AssignmentMaterial1DSimple("A", 0, 1), HYGRION::AssignmentMaterial1DSimple("B", 2, 4),
						  HYGRION::AssignmentMaterial1DSimple("A", 5, 5)};
	m_model.m_innerOuterSurfaces = std::make_pair(5, 0);

	auto generate = [&](HYGRION::Assessment::AssessmentType type, const std::string & name) {
		HYGRION::OutputFile file;
		file.m_name = name;
		m_model.m_project.m_outputs.m_outputDefinitions.push_back(file);
		m_model.m_project.m_assessment.m_assessmentOutputFiles[type].push_back(file);
	};
	generate(HYGRION::Assessment::MoistureAccumulation, "Total");
	generate(HYGRION::Assessment::MoldGrowth, "Surface");
	generate(HYGRION::Assessment::MoistureAccumulationSingle, "Layer_2");
	generate(HYGRION::Assessment::MoistureAccumulationSingle, "Layer_1");
	generate(HYGRION::Assessment::MoistureAccumulationSingle, "Layer_3");		// beyond the layers: nothing
	generate(HYGRION::Assessment::MoistureAccumulationSingle, "NoUnderscore");	// nothing
	generate(HYGRION::Assessment::WoodDegradation68800, "Wood");				// no placement
	// a generated file that the project does not hold is skipped
	m_model.m_project.m_assessment.m_assessmentOutputFiles[HYGRION::Assessment::IceCriteriaDIN4108].push_back(
		HYGRION::OutputFile());
	test::MessageCapture capture;
	m_model.setupDiscretization();

	const std::vector<HYGRION::OutputFile> & outputs = m_model.m_project.m_outputs.m_outputDefinitions;
	EXPECT_EQ(outputs[0].m_objectIndexes, std::set<int>({0, 1, 2, 3, 4, 5}));
	EXPECT_EQ(outputs[1].m_objectIndexes, std::set<int>({5}));
	EXPECT_EQ(outputs[2].m_objectIndexes, std::set<int>({5}));		// the third layer
	EXPECT_EQ(outputs[3].m_objectIndexes, std::set<int>({2, 3, 4}));
	EXPECT_TRUE(outputs[4].m_objectIndexes.empty());
	EXPECT_TRUE(outputs[5].m_objectIndexes.empty());
	EXPECT_TRUE(outputs[6].m_objectIndexes.empty());

	// a negative inner surface adds nothing; a layer number that is no number fails
	ModelImpl failing;
	failing.m_dirs.m_resultsDir = KOR::Path(m_dir);
	failing.m_project = m_model.m_project;
	failing.m_project.m_outputs.m_outputDefinitions.clear();
	failing.m_project.m_assessment.m_assessmentOutputFiles.clear();
	test::addMaterial(failing, "Brick");
	failing.m_project.m_materials.m_materialReferences.resize(1);
	HYGRION::OutputFile surface;
	surface.m_name = "Surface";
	failing.m_project.m_outputs.m_outputDefinitions.push_back(surface);
	failing.m_project.m_assessment.m_assessmentOutputFiles[HYGRION::Assessment::MoldGrowth].push_back(surface);
	failing.setupDiscretization();
	EXPECT_TRUE(failing.m_project.m_outputs.m_outputDefinitions[0].m_objectIndexes.empty());

	HYGRION::OutputFile letter;
	letter.m_name = "Layer_x";
	failing.m_project.m_outputs.m_outputDefinitions.push_back(letter);
	failing.m_project.m_assessment.m_assessmentOutputFiles[HYGRION::Assessment::MoistureAccumulationSingle]
		.push_back(letter);
	const KOR::Exception ex = test::thrown([&] { failing.setupDiscretization(); });
	EXPECT_STREQ(ex.what(), "Invalid layer index 'x' in '1DLayer' assignment.");
	EXPECT_STREQ(ex.location(), GRID_ID);
}


// *** Numbering ***

namespace {

/*! True when every pair of used neighbour cells has numbers at most 'bandwidth' apart, and the used
	cells carry 0 .. count-1 exactly once while the others carry UNUSED_ELEMENT_NR.
*/
::testing::AssertionResult validNumbering(const KOR::matrix_3d<Element> & m, unsigned int count,
										  unsigned int bandwidth)
{
	std::vector<int> seen(count, 0);
	for (unsigned int k = 0; k < m.sizeZ(); ++k)
		for (unsigned int j = 0; j < m.sizeY(); ++j)
			for (unsigned int i = 0; i < m.sizeX(); ++i) {
				const Element & e = m(i, j, k);
				if (e.m_material == nullptr) {
					if (e.m_n != HYGRION::UNUSED_ELEMENT_NR)
						return ::testing::AssertionFailure() << "unused cell numbered " << e.m_n;
					continue;
				}
				if (e.m_n >= count || seen[e.m_n]++ != 0)
					return ::testing::AssertionFailure() << "number " << e.m_n << " out of range or twice";
				const unsigned int idx[3] = {i, j, k};
				const unsigned int size[3] = {m.sizeX(), m.sizeY(), m.sizeZ()};
				for (int d = 0; d < 3; ++d) {
					if (idx[d] + 1 >= size[d])
						continue;
					const Element & n = m(i + (d == 0), j + (d == 1), k + (d == 2));
					if (n.m_material == nullptr)
						continue;
					const unsigned int distance = n.m_n > e.m_n ? n.m_n - e.m_n : e.m_n - n.m_n;
					if (distance > bandwidth)
						return ::testing::AssertionFailure() << "neighbours " << e.m_n << " and " << n.m_n;
				}
			}
	return ::testing::AssertionSuccess();
}

} // namespace


TEST_F(GridTest, CuthillMcKeeNumbering) {
	// two blocks separated by a void column: a 3 x 3 block (half bandwidth 3) and a row of 3
	// cells (half bandwidth 1); the larger is returned
	test::setGrid(m_model, std::vector<double>(7, 0.1), {0.1, 0.1, 0.1}, {1});
	test::addMaterial(m_model, "Brick");
	test::MessageCapture capture;
	KOR::matrix_3d<Element> m = test::elementMatrix(m_model);
	for (unsigned int j = 0; j < 3; ++j)
		for (unsigned int i = 0; i < 3; ++i)
			m(i, j, 0).m_material = &m_model.m_materials[0];
	for (unsigned int i = 4; i < 7; ++i)
		m(i, 0, 0).m_material = &m_model.m_materials[0];
	unsigned int count = 99;
	EXPECT_EQ(m_model.gridNumberingCuthillMcKee(m, count), 3u);
	EXPECT_EQ(count, 12u);
	EXPECT_TRUE(validNumbering(m, count, 3));
	// each block carries consecutive numbers: the row 0..2 or 9..11
	const unsigned int rowFirst = std::min(m(4, 0, 0).m_n, m(6, 0, 0).m_n);
	EXPECT_TRUE(rowFirst == 0 || rowFirst == 9) << rowFirst;
	EXPECT_FALSE(validNumbering(m, count, 1));	// the block needs more than 1

	// two cells: 0 and 1, half bandwidth 1
	test::setGrid(m_model, {0.1, 0.1}, {0.1}, {1});
	KOR::matrix_3d<Element> pair = test::elementMatrix(m_model);
	pair(0, 0, 0).m_material = pair(1, 0, 0).m_material = &m_model.m_materials[0];
	EXPECT_EQ(m_model.gridNumberingCuthillMcKee(pair, count), 1u);
	EXPECT_EQ(count, 2u);
	EXPECT_TRUE(validNumbering(pair, count, 1));

	// a 3D block of 4 x 3 x 2 cells: numbers within the returned band
	test::setGrid(m_model, {0.1, 0.1, 0.1, 0.1}, {0.1, 0.1, 0.1}, {0.1, 0.1});
	KOR::matrix_3d<Element> block = test::elementMatrix(m_model);
	for (unsigned int k = 0; k < 2; ++k)
		for (unsigned int j = 0; j < 3; ++j)
			for (unsigned int i = 0; i < 4; ++i)
				block(i, j, k).m_material = &m_model.m_materials[0];
	const unsigned int hbw = m_model.gridNumberingCuthillMcKee(block, count);
	EXPECT_EQ(count, 24u);
	EXPECT_LE(hbw, 6u);		// at most the loop-order bandwidth 3 x 2
	EXPECT_TRUE(validNumbering(block, count, hbw));
}


TEST_F(GridTest, RegularNumbering) {
	const struct {
		unsigned int ei, ej, ek;
		const char * message;
		unsigned int bandwidth;
	} cases[] = {
		{10, 4, 1, "Numbering Order: col, row, stack [IJK] (loop order)\n", 4},
		{3, 3, 3, "Numbering Order: col, stack, row [IKJ] (loop order)\n", 9},
		{2, 3, 1, "Numbering Order: row, col, stack [JIK] (loop order)\n", 2},
		{2, 3, 4, "Numbering Order: stack, row, col [KJI] (loop order)\n", 6},
		{2, 3, 3, "Numbering Order: row, stack, col [JKI] (loop order)\n", 6},
		{3, 2, 4, "Numbering Order: stack, col, row [KIJ] (loop order)\n", 6},
	};
	for (const auto & c : cases) {
		ModelImpl model;
		test::setGrid(model, std::vector<double>(c.ei, 0.1), std::vector<double>(c.ej, 0.1),
					  std::vector<double>(c.ek, 0.1));
		test::addMaterial(model, "Brick");
		KOR::matrix_3d<Element> m;
		{
			test::MessageCapture quiet;
			m = test::elementMatrix(model);
		}
		for (unsigned int k = 0; k < c.ek; ++k)
			for (unsigned int j = 0; j < c.ej; ++j)
				for (unsigned int i = 0; i < c.ei; ++i)
					m(i, j, k).m_material = &model.m_materials[0];
		test::MessageCapture capture;
		unsigned int count = 0;
		EXPECT_EQ(model.gridNumberingRegular(m, count), c.bandwidth) << c.message;
		EXPECT_EQ(count, c.ei * c.ej * c.ek);
		EXPECT_TRUE(validNumbering(m, count, c.bandwidth)) << c.message;
		ASSERT_EQ(capture.m_entries.size(), 1u);
		EXPECT_EQ(capture.m_entries[0].text, c.message);
		EXPECT_EQ(capture.m_entries[0].functionId, "[ModelImpl::gridNumberingRegular]");
	}

	// 10 x 4: column after column, rows within a column; the bounding block decides the order,
	// the loops run over the whole grid (a void border column is skipped)
	ModelImpl model;
	test::setGrid(model, std::vector<double>(11, 0.1), std::vector<double>(4, 0.1), {1});
	test::addMaterial(model, "Brick");
	test::MessageCapture capture;
	KOR::matrix_3d<Element> m = test::elementMatrix(model);
	for (unsigned int j = 0; j < 4; ++j)
		for (unsigned int i = 1; i < 11; ++i)
			m(i, j, 0).m_material = &model.m_materials[0];
	unsigned int count = 0;
	EXPECT_EQ(model.gridNumberingRegular(m, count), 4u);
	EXPECT_EQ(m(1, 0, 0).m_n, 0u);
	EXPECT_EQ(m(1, 3, 0).m_n, 3u);
	EXPECT_EQ(m(2, 0, 0).m_n, 4u);
	EXPECT_EQ(m(10, 3, 0).m_n, 39u);
	EXPECT_EQ(m(0, 0, 0).m_n, HYGRION::UNUSED_ELEMENT_NR);
}
