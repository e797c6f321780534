#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <KOR_matrix.h>

#include <HYGRION_KeywordList.h>

#include <HM_InterfaceSorter.h>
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

const char * const MATERIALS_ID = "[ModelImpl::assignMaterials]";
const char * const SIDES_ID = "[ModelImpl::assignInterfacesOrContactConditions]";

/*! The nine direction matrix entries of a cell. */
std::vector<double> directionMatrix(const Element & e) {
	return std::vector<double>(e.m_directionMatrix, e.m_directionMatrix + 9);
}

/*! A user rotation matrix, so that the list of an assignment is not empty. */
KOR::matrix<double> unitMatrix() {
	KOR::matrix<double> m(3, 3);
	for (unsigned int i = 0; i < 3; ++i)
		m(i, i) = 1;
	return m;
}

/*! The candidate sides of one direction of an nx x ny x nz grid whose cells are used where
	'used' (indexed i + nx (j + ny k)) is true: left and right elements point to 'element'.
*/
KOR::matrix_3d<Side> candidates(Side::Orientation o, unsigned int nx, unsigned int ny, unsigned int nz,
								const std::vector<bool> & used, Element & element)
{
	KOR::matrix_3d<Side> sides(nx + (o == Side::X), ny + (o == Side::Y), nz + (o == Side::Z));
	auto isUsed = [&](int i, int j, int k) {
		return i >= 0 && j >= 0 && k >= 0 && i < int(nx) && j < int(ny) && k < int(nz) && used[i + nx * (j + ny * k)];
	};
	for (unsigned int k = 0; k < sides.sizeZ(); ++k)
		for (unsigned int j = 0; j < sides.sizeY(); ++j)
			for (unsigned int i = 0; i < sides.sizeX(); ++i) {
				Side & s = sides(i, j, k);
				s.m_orientation = o;
				if (isUsed(int(i) - (o == Side::X), int(j) - (o == Side::Y), int(k) - (o == Side::Z)))
					s.m_leftElement = &element;
				if (isUsed(int(i), int(j), int(k)))
					s.m_rightElement = &element;
			}
	return sides;
}

/*! The texts of the warnings. */
std::vector<std::string> warnings(const test::MessageCapture & capture) {
	std::vector<std::string> texts;
	for (const test::MessageCapture::Entry & e : capture.m_entries)
		if (e.type == KOR::MSG_WARNING) {
			EXPECT_EQ(e.level, -1);
			EXPECT_EQ(e.functionId, "");
			texts.push_back(e.text);
		}
	return texts;
}

const std::string INTERFACE_WARNING = "The following interfaces are assigned in the interior of the construction "
	"(between two material elements) or to a void area. This is invalid and the respective interface assignments are "
	"ignored in the calculation.";
const std::string CONTACT_WARNING = "The following contact conditions are assigned at the boundary of the "
	"construction to a void area. This is invalid and the respective contact condition assignments are ignored in "
	"the calculation.";

} // namespace


// *** Materials ***

TEST(AssignMaterials, LaterAssignmentsWinAndTheReport) {
	ModelImpl model;
	test::setGrid(model, {0.1, 0.1, 0.1, 0.1}, {0.1, 0.1}, {1});
	test::addMaterial(model, "brick", 7);
	test::addMaterial(model, "Zinc", 2);
	test::assignMaterial(model, "brick", 0, 0, 0, 3, 1, 0);
	test::assignMaterial(model, "Zinc", 1, 0, 0, 2, 0, 0);
	test::assignMaterial(model, "VOID", 2, 0, 0, 3, 0, 0);
	test::assignMaterial(model, "Unknown", 0, 1, 0, 0, 1, 0);	// no reference of that name: void
	test::assignMaterial(model, "brick", 3, 1, 0, 3, 1, 0);
	test::assign(model, Assignment::ST_INITIALCOND, Assignment::SL_ELEMENT, "brick", 0, 0, 0, 0, 0, 0);	// ignored
	test::IndentCapture capture;
	KOR::matrix_3d<Element> m = test::elementMatrix(model);
	model.assignMaterials(m);

	const MM::Material * brick = &model.m_materials[0];
	const MM::Material * zinc = &model.m_materials[1];
	const MM::Material * expected[2][4] = {
		{brick, zinc, nullptr, nullptr},
		{nullptr, brick, brick, brick},
	};
	for (unsigned int j = 0; j < 2; ++j)
		for (unsigned int i = 0; i < 4; ++i)
			EXPECT_EQ(m(i, j, 0).m_material, expected[j][i]) << i << "," << j;

	// keys in byte order: "'Zinc'" before "'brick'", "VOID" after all material keys
	EXPECT_EQ(capture.texts(MATERIALS_ID), std::vector<std::string>({
		"Assigning materials\n",
		"'Zinc' [Zinc_2.m6]\n", "  [1, 0, 0] - [2, 0, 0]\n",
		"'brick' [brick_7.m6]\n", "  [0, 0, 0] - [3, 1, 0]\n", "  [3, 1, 0] - [3, 1, 0]\n",
		"VOID\n", "  [2, 0, 0] - [3, 0, 0]\n", "  [0, 1, 0] - [0, 1, 0]\n"}));
	EXPECT_EQ(capture.find("'Zinc' [Zinc_2.m6]\n").level, 1);
	EXPECT_EQ(capture.find("  [1, 0, 0] - [2, 0, 0]\n").level, 2);
	EXPECT_EQ(capture.find("VOID\n").indentation, capture.find("Assigning materials\n").indentation + 1);

	// without materials every cell is void
	ModelImpl empty;
	test::setGrid(empty, {0.1, 0.1}, {0.1}, {1});
	test::assignMaterial(empty, "brick", 0, 0, 0, 1, 0, 0);
	test::MessageCapture quiet;
	KOR::matrix_3d<Element> voids = test::elementMatrix(empty);
	empty.assignMaterials(voids);
	EXPECT_EQ(voids(0, 0, 0).m_material, nullptr);
	EXPECT_EQ(voids(1, 0, 0).m_material, nullptr);
}


TEST(AssignMaterials, DirectionMappings) {
	// every mapping but UserMatrix on a fresh cell: the letter at position g of its keyword is
	// the material direction (U 0, V 1, W 2) of grid direction g, entry (m, g) at 3 m + g
	for (int mapping = 0; mapping < Assignment::AIT_USER_MATRIX; ++mapping) {
		ModelImpl model;
		test::setGrid(model, {0.1, 0.1}, {0.1}, {1});
		test::addMaterial(model, "brick");
		test::assignMaterial(model, "brick", 0, 0, 0, 1, 0, 0).m_mapping =
			static_cast<Assignment::AnisotropyInitType>(mapping);
		test::MessageCapture quiet;
		KOR::matrix_3d<Element> m = test::elementMatrix(model);
		model.assignMaterials(m);

		const std::string keyword = HYGRION::KeywordList::Keyword("Assignment::AnisotropyInitType", mapping);
		std::vector<double> expected(9, 0.0);
		for (int g = 0; g < 3; ++g)
			expected[3 * (keyword[g] - 'U') + g] = 1.0;
		EXPECT_EQ(directionMatrix(m(1, 0, 0)), expected) << keyword;
	}

	// UVW is the identity, UUU the first row
	ModelImpl model;
	test::setGrid(model, {0.1, 0.1, 0.1}, {0.1}, {1});
	test::addMaterial(model, "brick");
	test::assignMaterial(model, "brick", 0, 0, 0, 2, 0, 0).m_mapping = Assignment::AIT_UVW;
	// a later mapping replaces the earlier one on the cells they share
	test::assignMaterial(model, "brick", 1, 0, 0, 1, 0, 0).m_mapping = Assignment::AIT_UUU;
	// user matrices leave the cells as they were; the mapping also acts on void cells
	Assignment & user = test::assignMaterial(model, "brick", 2, 0, 0, 2, 0, 0);
	user.m_mapping = Assignment::AIT_USER_MATRIX;
	user.m_rotationMatrices[0] = unitMatrix();
	test::assignMaterial(model, "VOID", 0, 0, 0, 0, 0, 0).m_mapping = Assignment::AIT_WWW;
	test::MessageCapture quiet;
	KOR::matrix_3d<Element> m = test::elementMatrix(model);
	model.assignMaterials(m);
	EXPECT_EQ(directionMatrix(m(0, 0, 0)), std::vector<double>({0, 0, 0, 0, 0, 0, 1, 1, 1}));
	EXPECT_EQ(directionMatrix(m(1, 0, 0)), std::vector<double>({1, 1, 1, 0, 0, 0, 0, 0, 0}));
	EXPECT_EQ(directionMatrix(m(2, 0, 0)), std::vector<double>({1, 0, 0, 0, 1, 0, 0, 0, 1}));
	EXPECT_EQ(m(0, 0, 0).m_material, nullptr);
}


TEST(AssignMaterials, UserMatrixErrors) {
	const struct {
		const char * name;
		const char * module;
		bool matrices;
		unsigned int z2;
		bool earlierMapping;	// a UVW assignment before the user matrix
		std::string message;	// empty: no error
	} cases[] = {
		{"no matrices, 2D range", "BEHeat", false, 0, false,
		 "No user matrices specified for assignment brick in Range 0 0 1 0 but type 'UserMatrix' was set in project file!. "},
		{"no matrices, 3D range", "BEHeat", false, 1, false,
		 "No user matrices specified for assignment brick in Range 0 0 0 1 0 1 but type 'UserMatrix' was set in project "
		 "file!. "},
		{"isotropic model", "BEHeat", true, 0, false, ""},
		{"anisotropic model, zero matrix", "BEHeatMoistureAnisotropic", true, 0, false,
		 "Direction matrix of element 0,0,0 is zero: mapping 'UserMatrix' cannot be applied."},
		{"anisotropic model, earlier mapping", "BEMoistureAnisotropic", true, 0, true, ""},
	};
	for (const auto & c : cases) {
		ModelImpl model;
		model.m_project.m_init.m_balanceEquationModule = c.module;
		test::setGrid(model, {0.1, 0.1}, {0.1}, {1, 1});
		test::addMaterial(model, "brick");
		if (c.earlierMapping)
			test::assignMaterial(model, "brick", 0, 0, 0, 1, 0, 1).m_mapping = Assignment::AIT_UVW;
		Assignment & a = test::assignMaterial(model, "brick", 0, 0, 0, 1, 0, c.z2);
		a.m_mapping = Assignment::AIT_USER_MATRIX;
		if (c.matrices)
			a.m_rotationMatrices[3] = unitMatrix();
		// a user-matrix assignment of no cells, an anisotropic model's void cells: no error
		Assignment & none = test::assignMaterial(model, "brick", 1, 0, 0, 0, 0, 0);
		none.m_mapping = Assignment::AIT_USER_MATRIX;
		test::MessageCapture quiet;
		KOR::matrix_3d<Element> m = test::elementMatrix(model);
		if (c.message.empty()) {
			model.assignMaterials(m);
			continue;
		}
		const test::Caught caught = test::catchKOR([&] { model.assignMaterials(m); });
		EXPECT_EQ(caught.what, c.message) << c.name;
		EXPECT_EQ(caught.where, MATERIALS_ID) << c.name;
	}

	// the first cell of a zero matrix in loop order k, j, i is named
	ModelImpl model;
	model.m_project.m_init.m_balanceEquationModule = "BEHeatAnisotropic";
	test::setGrid(model, {0.1, 0.1}, {0.1, 0.1}, {1});
	test::addMaterial(model, "brick");
	test::assignMaterial(model, "brick", 0, 0, 0, 1, 1, 0);
	Assignment & a = test::assignMaterial(model, "brick", 1, 1, 0, 1, 1, 0);
	a.m_mapping = Assignment::AIT_USER_MATRIX;
	a.m_rotationMatrices[0] = unitMatrix();
	Assignment & voidCell = test::assignMaterial(model, "VOID", 0, 1, 0, 0, 1, 0);
	voidCell.m_mapping = Assignment::AIT_USER_MATRIX;
	voidCell.m_rotationMatrices[0] = unitMatrix();
	test::MessageCapture quiet;
	KOR::matrix_3d<Element> m = test::elementMatrix(model);
	// (1, 1) holds the UUU entries of the first assignment, the zero matrix of (0, 1) belongs to a
	// void cell: no error
	model.assignMaterials(m);
	EXPECT_EQ(directionMatrix(m(1, 1, 0)), std::vector<double>({1, 1, 1, 0, 0, 0, 0, 0, 0}));
}


TEST(AssignMaterials, RangeBeyondTheGrid) {
	ModelImpl model;
	test::setGrid(model, {0.1, 0.1}, {0.1}, {1});
	test::addMaterial(model, "brick");
	test::assignMaterial(model, "brick", 0, 0, 0, 2, 0, 0);
	test::MessageCapture quiet;
	KOR::matrix_3d<Element> m = test::elementMatrix(model);
	const test::Caught c = test::catchKOR([&] { model.assignMaterials(m); });
	EXPECT_EQ(c.what, "Matrix index [2,0,0] out of range! Matrix dimensions are [2,1,1].");
	EXPECT_EQ(c.where, "[KOR::matrix_3d::at()]");
	// the cells before keep what they received
	EXPECT_EQ(m(1, 0, 0).m_material, &model.m_materials[0]);
}



TEST(AssignMaterials, CoordinateLocationNeedsACellRange) {
	// an assignment at a coordinate carries no cell range (all indices -1): materials, initial
	// and field conditions refuse it by name instead of reaching for cell 4294967295
	ModelImpl model;
	test::setGrid(model, {0.1, 0.1}, {0.1}, {1});
	test::addMaterial(model, "brick");
	test::addInitialCondition(model, "Warm");
	test::addFieldCondition(model, "Rain", HYGRION::FieldCond::FC_RAIN_SOURCE);
	struct Case {
		Assignment::type_t	type;
		const char *		name;
		const char *		where;
	};
	const Case cases[] = {
		{Assignment::ST_MATERIAL, "brick", MATERIALS_ID},
		{Assignment::ST_INITIALCOND, "Warm", "[ModelImpl::assignInitialConditions]"},
		{Assignment::ST_FIELDCOND, "Rain", "[ModelImpl::assignFieldConditions]"}
	};
	test::MessageCapture quiet;
	for (const Case & c : cases) {
		model.m_project.m_assignments.m_assignmentList.clear();
		test::assignMaterial(model, "brick", 0, 0, 0, 1, 0, 0);
		Assignment a(c.type);
		a.m_location = Assignment::SL_COORDINATE;
		a.m_referenceName = c.name;
		const unsigned int UNUSED = HYGRION::UNUSED_ELEMENT_NR;
		a.m_range.set(UNUSED, UNUSED, UNUSED, UNUSED, UNUSED, UNUSED);	// as read from a project file
		a.m_x = 0.05;
		a.m_y = 0.05;
		a.m_z = 0.5;
		model.m_project.m_assignments.m_assignmentList.push_back(a);
		KOR::matrix_3d<Element> m = test::elementMatrix(model);
		const test::Caught caught = test::catchKOR([&] {
			model.assignMaterials(m);
			model.assignInitialConditions(m);
			model.assignFieldConditions(m);
		});
		EXPECT_EQ(caught.what, std::string("Assignment '") + c.name + "' with type '"
				  + HYGRION::KeywordList::Description("Assignment::type_t", c.type)
				  + "' is placed at a coordinate, but it needs a range of grid cells.");
		EXPECT_EQ(caught.where, c.where);
	}
}


// *** Initial and field conditions ***

TEST(AssignConditions, ListsInAssignmentOrder) {
	ModelImpl model;
	test::setGrid(model, {0.1, 0.1, 0.1}, {0.1}, {1});
	test::addInitialCondition(model, "Warm");
	test::addInitialCondition(model, "Wet", HYGRION::InitialCond::IC_RELATIVE_HUMIDITY);
	test::addFieldCondition(model, "Rain", HYGRION::FieldCond::FC_RAIN_SOURCE);
	test::assign(model, Assignment::ST_INITIALCOND, Assignment::SL_ELEMENT, "Wet", 0, 0, 0, 1, 0, 0);
	test::assign(model, Assignment::ST_INITIALCOND, Assignment::SL_ELEMENT, "Warm", 1, 0, 0, 2, 0, 0);
	test::assign(model, Assignment::ST_INITIALCOND, Assignment::SL_ELEMENT, "Wet", 1, 0, 0, 1, 0, 0);
	test::assign(model, Assignment::ST_FIELDCOND, Assignment::SL_LEFT, "Rain", 2, 0, 0, 2, 0, 0);
	test::IndentCapture capture;
	KOR::matrix_3d<Element> m = test::elementMatrix(model);
	model.assignInitialConditions(m);
	model.assignFieldConditions(m);

	const HYGRION::InitialCond * warm = &model.m_project.m_conditions.m_icList[0];
	const HYGRION::InitialCond * wet = &model.m_project.m_conditions.m_icList[1];
	EXPECT_EQ(m(0, 0, 0).m_initialConditions, std::vector<const HYGRION::InitialCond *>({wet}));
	EXPECT_EQ(m(1, 0, 0).m_initialConditions, std::vector<const HYGRION::InitialCond *>({wet, warm, wet}));
	EXPECT_EQ(m(2, 0, 0).m_initialConditions, std::vector<const HYGRION::InitialCond *>({warm}));
	// the location of a field condition is not looked at: the cell of the range gets it
	EXPECT_EQ(m(2, 0, 0).m_fieldConditions,
			  std::vector<const HYGRION::FieldCond *>({&model.m_project.m_conditions.m_fcList[0]}));
	EXPECT_TRUE(m(0, 0, 0).m_fieldConditions.empty());

	EXPECT_EQ(capture.texts("[ModelImpl::assignInitialConditions]"), std::vector<std::string>({
		"Assigning Initial Conditions\n",
		"'Wet' [RelativeHumidity]\n", "  assigned to [0, 0, 0] - [1, 0, 0]\n",
		"'Warm' [Temperature]\n", "  assigned to [1, 0, 0] - [2, 0, 0]\n",
		"'Wet' [RelativeHumidity]\n", "  assigned to [1, 0, 0] - [1, 0, 0]\n"}));
	EXPECT_EQ(capture.texts("[ModelImpl::assignFieldConditions]"), std::vector<std::string>({
		"Assigning field conditions\n", "'Rain' [RainSource]\n", "  assigned to [2, 0, 0] - [2, 0, 0]\n"}));
	EXPECT_EQ(capture.find("'Rain' [RainSource]\n").indentation,
			  capture.find("Assigning field conditions\n").indentation + 1);
}


TEST(AssignConditions, Failures) {
	// a name without definition is an error, not a null pointer
	ModelImpl model;
	test::setGrid(model, {0.1}, {0.1}, {1});
	test::addInitialCondition(model, "Warm");
	test::assign(model, Assignment::ST_INITIALCOND, Assignment::SL_ELEMENT, "warm", 0, 0, 0, 0, 0, 0);
	test::assign(model, Assignment::ST_FIELDCOND, Assignment::SL_ELEMENT, "Lamp", 0, 0, 0, 0, 0, 0);
	test::MessageCapture quiet;
	KOR::matrix_3d<Element> m = test::elementMatrix(model);
	test::Caught c = test::catchKOR([&] { model.assignInitialConditions(m); });
	EXPECT_EQ(c.what, std::string("Invalid assignment 'warm' with type '")
			  + HYGRION::KeywordList::Description("Assignment::type_t", Assignment::ST_INITIALCOND)
			  + "'. Check the ID names of your assignments!");
	EXPECT_EQ(c.where, "[ModelImpl::assignInitialConditions]");
	c = test::catchKOR([&] { model.assignFieldConditions(m); });
	EXPECT_EQ(c.where, "[ModelImpl::assignFieldConditions]");

	// a range beyond the grid: the matrix's error
	model.m_project.m_assignments.m_assignmentList.clear();
	test::assign(model, Assignment::ST_INITIALCOND, Assignment::SL_ELEMENT, "Warm", 0, 0, 0, 0, 0, 1);
	c = test::catchKOR([&] { model.assignInitialConditions(m); });
	EXPECT_EQ(c.what, "Matrix index [0,0,1] out of range! Matrix dimensions are [1,1,1].");
}


// *** Interfaces and contact conditions ***

TEST(AssignSides, InterfacesOnBoundaryFacesOnly) {
	// 3 x 2 cells, all used but (2, 1)
	ModelImpl model;
	test::setGrid(model, {0.1, 0.1, 0.1}, {0.1, 0.1}, {1});
	test::addInterface(model, "b");
	test::addInterface(model, "A");
	test::addInterface(model, "Outside");
	test::addInterface(model, "Later");
	// x faces: Left of column 0 (boundary), Right of column 1 (inner in row 0, border of the void
	// cell in row 1), Left of column 1 (inner), twice on the right border of row 0
	test::assign(model, Assignment::ST_INTERFACE, Assignment::SL_LEFT, "Outside", 0, 0, 0, 0, 1, 0);
	test::assign(model, Assignment::ST_INTERFACE, Assignment::SL_RIGHT, "b", 1, 0, 0, 1, 1, 0);
	test::assign(model, Assignment::ST_INTERFACE, Assignment::SL_LEFT, "A", 1, 0, 0, 1, 1, 0);
	test::assign(model, Assignment::ST_INTERFACE, Assignment::SL_RIGHT, "Outside", 2, 0, 0, 2, 0, 0);
	test::assign(model, Assignment::ST_INTERFACE, Assignment::SL_RIGHT, "Later", 2, 0, 0, 2, 0, 0);
	// not for the x direction
	test::assign(model, Assignment::ST_INTERFACE, Assignment::SL_TOP, "Outside", 0, 1, 0, 2, 1, 0);
	test::assign(model, Assignment::ST_INTERFACE, Assignment::SL_ELEMENT, "Outside", 0, 0, 0, 0, 0, 0);
	test::assign(model, Assignment::ST_INTERFACE, Assignment::SL_COORDINATE, "Outside", 0, 0, 0, 0, 0, 0);
	Element element;
	KOR::matrix_3d<Side> sides = candidates(Side::X, 3, 2, 1, {true, true, true, true, true, false}, element);
	test::IndentCapture capture;
	model.assignInterfacesOrContactConditions(Assignment::ST_INTERFACE, Side::X, sides);

	const std::vector<HYGRION::Interface> & interfaces = model.m_project.m_conditions.m_interfaceList;
	EXPECT_EQ(sides(0, 0, 0).m_interface, &interfaces[2]);
	EXPECT_EQ(sides(0, 1, 0).m_interface, &interfaces[2]);
	EXPECT_EQ(sides(2, 0, 0).m_interface, nullptr);		// inner: "b" and "A" rejected
	EXPECT_EQ(sides(2, 1, 0).m_interface, &interfaces[0]);	// next to the void cell
	EXPECT_EQ(sides(1, 0, 0).m_interface, nullptr);
	EXPECT_EQ(sides(3, 0, 0).m_interface, &interfaces[3]);	// the later assignment wins
	EXPECT_EQ(sides(3, 1, 0).m_interface, nullptr);		// no element at all, never assigned

	std::vector<std::string> texts;
	for (const test::IndentCapture::Entry & e : capture.m_entries)
		texts.push_back(e.text);
	EXPECT_EQ(texts, std::vector<std::string>({
		"Assigning interfaces\n",
		"'Outside' assigned to [0, 0, 0] - [0, 1, 0]  Left\n",
		"'b' assigned to [1, 0, 0] - [1, 1, 0]  Right\n",
		"'A' assigned to [1, 0, 0] - [1, 1, 0]  Left\n",
		"'Outside' assigned to [2, 0, 0] - [2, 0, 0]  Right\n",
		"'Later' assigned to [2, 0, 0] - [2, 0, 0]  Right\n",
		INTERFACE_WARNING, "  'A'", "  'b'"}));
	EXPECT_EQ(capture.find("'b' assigned to [1, 0, 0] - [1, 1, 0]  Right\n").functionId, SIDES_ID);
	EXPECT_EQ(capture.find("  'A'").type, KOR::MSG_WARNING);
	EXPECT_EQ(capture.find("  'A'").level, -1);
	EXPECT_EQ(capture.find("  'A'").functionId, "");

	// the y direction takes only the Top assignment: row 1's top faces of the used cells
	KOR::matrix_3d<Side> ySides = candidates(Side::Y, 3, 2, 1, {true, true, true, true, true, false}, element);
	test::MessageCapture quiet;
	model.assignInterfacesOrContactConditions(Assignment::ST_INTERFACE, Side::Y, ySides);
	EXPECT_EQ(ySides(0, 2, 0).m_interface, &interfaces[2]);
	EXPECT_EQ(ySides(1, 2, 0).m_interface, &interfaces[2]);
	EXPECT_EQ(ySides(2, 2, 0).m_interface, nullptr);
	EXPECT_EQ(warnings(quiet), std::vector<std::string>({INTERFACE_WARNING, "  'Outside'"}));
}


TEST(AssignSides, FacesOfEveryLocation) {
	// a 2 x 2 x 2 block: each location's faces in its direction
	const struct {
		Assignment::location_t location;
		Side::Orientation orientation;
		unsigned int i, j, k;	// one face of the range [1, 0, 1] - [1, 1, 1] expected to carry the interface
	} cases[] = {
		{Assignment::SL_LEFT, Side::X, 1, 1, 1},
		{Assignment::SL_RIGHT, Side::X, 2, 0, 1},
		{Assignment::SL_BOTTOM, Side::Y, 1, 0, 1},
		{Assignment::SL_TOP, Side::Y, 1, 2, 1},
		{Assignment::SL_BACK, Side::Z, 1, 1, 1},
		{Assignment::SL_FRONT, Side::Z, 1, 0, 2},
	};
	for (const auto & c : cases) {
		ModelImpl model;
		test::setGrid(model, {0.1, 0.1}, {0.1, 0.1}, {0.1, 0.1});
		test::addInterface(model, "Air");
		test::assign(model, Assignment::ST_INTERFACE, c.location, "Air", 1, 0, 1, 1, 1, 1);
		// only cells (1, 0, 1) and (1, 1, 1) are used: every face of the range borders one element
		Element element;
		std::vector<bool> used(8, false);
		used[1 + 2 * (0 + 2 * 1)] = used[1 + 2 * (1 + 2 * 1)] = true;
		test::MessageCapture quiet;
		for (Side::Orientation o : {Side::X, Side::Y, Side::Z}) {
			KOR::matrix_3d<Side> sides = candidates(o, 2, 2, 2, used, element);
			model.assignInterfacesOrContactConditions(Assignment::ST_INTERFACE, o, sides);
			std::size_t set = 0;
			for (unsigned int k = 0; k < sides.sizeZ(); ++k)
				for (unsigned int j = 0; j < sides.sizeY(); ++j)
					for (unsigned int i = 0; i < sides.sizeX(); ++i)
						if (sides(i, j, k).m_interface != nullptr)
							++set;
			if (o != c.orientation) {
				EXPECT_EQ(set, 0u) << c.location << " " << o;
				continue;
			}
			// two faces per location: (Left/Right: rows 0, 1; Bottom/Top: one column, 1 stack; ...)
			EXPECT_EQ(set, c.location == Assignment::SL_BOTTOM || c.location == Assignment::SL_TOP ? 1u : 2u)
				<< c.location;
			EXPECT_NE(sides(c.i, c.j, c.k).m_interface, nullptr) << c.location;
		}
		EXPECT_TRUE(warnings(quiet).empty()) << c.location;
	}
}


TEST(AssignSides, ContactConditions) {
	// 3 x 1 cells, the last void
	ModelImpl model;
	test::setGrid(model, {0.1, 0.1, 0.1}, {0.1}, {1});
	test::addContactCondition(model, "Foil");
	test::addContactCondition(model, "Glue");
	test::assign(model, Assignment::ST_CONTACTCOND, Assignment::SL_RIGHT, "Foil", 0, 0, 0, 0, 0, 0);	// inner
	test::assign(model, Assignment::ST_CONTACTCOND, Assignment::SL_LEFT, "Glue", 0, 0, 0, 0, 0, 0);		// border
	test::assign(model, Assignment::ST_CONTACTCOND, Assignment::SL_RIGHT, "Glue", 1, 0, 0, 1, 0, 0);	// to void
	Element element;
	const std::vector<bool> used = {true, true, false};
	KOR::matrix_3d<Side> sides = candidates(Side::X, 3, 1, 1, used, element);
	test::MessageCapture capture;
	model.assignInterfacesOrContactConditions(Assignment::ST_CONTACTCOND, Side::X, sides);
	EXPECT_EQ(sides(1, 0, 0).m_contactCond, &model.m_project.m_conditions.m_kcList[0]);
	EXPECT_EQ(sides(0, 0, 0).m_contactCond, nullptr);
	EXPECT_EQ(sides(2, 0, 0).m_contactCond, nullptr);
	EXPECT_EQ(capture.m_entries[0].text, "Assigning contact conditions\n");
	EXPECT_EQ(warnings(capture), std::vector<std::string>({CONTACT_WARNING, "  'Glue'"}));

	// a second contact condition on the same inner face
	test::assign(model, Assignment::ST_CONTACTCOND, Assignment::SL_LEFT, "Glue", 1, 0, 0, 1, 0, 0);
	KOR::matrix_3d<Side> again = candidates(Side::X, 3, 1, 1, used, element);
	const test::Caught c = test::catchKOR([&] {
		model.assignInterfacesOrContactConditions(Assignment::ST_CONTACTCOND, Side::X, again);
	});
	EXPECT_EQ(c.what, "Duplicate assignment of contact condition, assigned to [1, 0, 0] - [1, 0, 0]  Left\n");
	EXPECT_EQ(c.where, SIDES_ID);
}


TEST(AssignSides, Failures) {
	Element element;
	// an interface on the rotation axis: an error where a face borders one element, a rejection
	// where it borders none
	{
		ModelImpl model;
		test::setGrid(model, {0.1, 0.1}, {0.1, 0.1}, {0});
		test::addInterface(model, "Axis");
		test::assign(model, Assignment::ST_INTERFACE, Assignment::SL_LEFT, "Axis", 0, 0, 0, 1, 0, 0);
		test::MessageCapture capture;
		KOR::matrix_3d<Side> voidAxis = candidates(Side::X, 2, 2, 1, {false, true, false, true}, element);
		model.assignInterfacesOrContactConditions(Assignment::ST_INTERFACE, Side::X, voidAxis);
		EXPECT_EQ(warnings(capture), std::vector<std::string>({INTERFACE_WARNING, "  'Axis'"}));

		KOR::matrix_3d<Side> axis = candidates(Side::X, 2, 2, 1, {true, true, true, true}, element);
		const test::Caught c = test::catchKOR([&] {
			model.assignInterfacesOrContactConditions(Assignment::ST_INTERFACE, Side::X, axis);
		});
		EXPECT_EQ(c.what, "You must not assign interfaces to the rotation axis (left side) of a rotation symmetric "
						  "geometry.");
		EXPECT_EQ(c.where, SIDES_ID);

		// the same assignment in a 2D grid is a boundary interface
		test::setGrid(model, {0.1, 0.1}, {0.1, 0.1}, {1});
		model.assignInterfacesOrContactConditions(Assignment::ST_INTERFACE, Side::X, axis);
		EXPECT_NE(axis(0, 0, 0).m_interface, nullptr);
	}

	// another type, once an assignment of it is met; a name without definition
	ModelImpl model;
	test::setGrid(model, {0.1}, {0.1}, {1});
	test::assign(model, Assignment::ST_OUTPUT, Assignment::SL_LEFT, "Output", 0, 0, 0, 0, 0, 0);
	test::assign(model, Assignment::ST_INTERFACE, Assignment::SL_LEFT, "Missing", 0, 0, 0, 0, 0, 0);
	KOR::matrix_3d<Side> sides = candidates(Side::X, 1, 1, 1, {true}, element);
	test::MessageCapture capture;
	EXPECT_EQ(test::messageOf([&] {
		model.assignInterfacesOrContactConditions(Assignment::ST_FIELDCOND, Side::X, sides);
	}), "<no exception>");
	EXPECT_EQ(test::messageOf([&] {
		model.assignInterfacesOrContactConditions(Assignment::ST_OUTPUT, Side::X, sides);
	}), "Programming error! This function is only useful when type is HYGRION::Assignment::ST_INTERFACE or "
		"HYGRION::Assignment::ST_CONTACTCOND ! But you selected type: 5. ");
	const test::Caught c = test::catchKOR([&] {
		model.assignInterfacesOrContactConditions(Assignment::ST_INTERFACE, Side::X, sides);
	});
	EXPECT_EQ(c.what, std::string("Invalid assignment 'Missing' with type '")
			  + HYGRION::KeywordList::Description("Assignment::type_t", Assignment::ST_INTERFACE)
			  + "'. Check the ID names of your assignments!");
	EXPECT_EQ(c.where, SIDES_ID);
}


TEST(InterfaceSorter, OrderAlongNames) {
	std::vector<HYGRION::Interface> interfaces(4);
	const char * names[] = {"B", "X", "A", "Y"};
	for (int i = 0; i < 4; ++i)
		interfaces[i].m_name = names[i];
	std::stable_sort(interfaces.begin(), interfaces.end(), HYGRION_MODEL::InterfaceSorter({"A", "B"}));
	EXPECT_EQ(interfaces[0].m_name, "A");
	EXPECT_EQ(interfaces[1].m_name, "B");
	std::vector<std::string> rest = {interfaces[2].m_name, interfaces[3].m_name};
	std::sort(rest.begin(), rest.end());
	EXPECT_EQ(rest, std::vector<std::string>({"X", "Y"}));

	// the first occurrence of a name counts; unlisted names compare equal
	const HYGRION_MODEL::InterfaceSorter sorter({"A", "B", "A"});
	HYGRION::Interface a, b, x, y;
	a.m_name = "A";
	b.m_name = "B";
	x.m_name = "X";
	y.m_name = "Y";
	EXPECT_TRUE(sorter(a, b));
	EXPECT_FALSE(sorter(b, a));
	EXPECT_TRUE(sorter(b, x));
	EXPECT_FALSE(sorter(x, b));
	EXPECT_FALSE(sorter(x, y));
	EXPECT_FALSE(sorter(y, x));
	EXPECT_FALSE(sorter(a, a));
}
