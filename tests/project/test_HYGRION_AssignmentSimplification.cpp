#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <HYGRION_Assignments.h>
#include <HYGRION_Constants.h>

#include "AssignmentTestUtils.h"
#include "ProjectTestUtils.h"

using HYGRION::Assignment;
using List = std::vector<Assignment>;
using Texts = std::vector<std::string>;

using projtest::assignment;

namespace {

/*! A material on x1..x2, y1..y2 of slice 0. */
Assignment mat(const std::string & name, unsigned int x1, unsigned int y1, unsigned int x2, unsigned int y2) {
	return assignment(Assignment::ST_MATERIAL, Assignment::SL_ELEMENT, name, x1, y1, 0, x2, y2, 0);
}

/*! A material on a box. */
Assignment mat3(const std::string & name, unsigned int x1, unsigned int y1, unsigned int z1,
				unsigned int x2, unsigned int y2, unsigned int z2)
{
	return assignment(Assignment::ST_MATERIAL, Assignment::SL_ELEMENT, name, x1, y1, z1, x2, y2, z2);
}

/*! One line per assignment: type, name, display range and the properties that are set. */
Texts summary(const List & list) {
	Texts t;
	for (const Assignment & a : list) {
		std::string s = std::to_string(a.m_type) + " " + a.m_referenceName + " " + a.m_range.formattedString();
		if (a.m_location != Assignment::SL_ELEMENT)
			s += " loc=" + std::to_string(a.m_location);
		if (!a.m_assignmentName.empty())
			s += " label=" + a.m_assignmentName;
		if (a.m_mapping != Assignment::AIT_UUU)
			s += " mapping=" + std::to_string(a.m_mapping);
		if (!a.m_rotationMatrices.empty())
			s += " matrices=" + std::to_string(a.m_rotationMatrices.size());
		if (a.m_x != 0 || a.m_y != 0 || a.m_z != 0)
			s += " point";
		t.push_back(s);
	}
	return t;
}

/*! Non-material assignments that overlap and touch. */
List conditions() {
	return { assignment(Assignment::ST_INTERFACE, Assignment::SL_LEFT, "I", 0, 0, 0, 0, 3, 0),
			 assignment(Assignment::ST_OUTPUT, Assignment::SL_ELEMENT, "O", 0, 0, 0, 2, 2, 0),
			 assignment(Assignment::ST_OUTPUT, Assignment::SL_ELEMENT, "O", 1, 1, 0, 3, 3, 0),
			 assignment(Assignment::ST_FIELDCOND, Assignment::SL_ELEMENT, "F", 0, 0, 0, 0, 0, 0) };
}

} // namespace


TEST(AssignmentSimplification, ListsWithoutMaterialsComeBackUnchanged) {
	for (const List & in : { List(), conditions() }) {
		EXPECT_EQ(summary(HYGRION::simplifyAssignments(in)), summary(in));
		EXPECT_EQ(summary(HYGRION::simplifyAssignmentsPreservingProperties(in)), summary(in));
		EXPECT_EQ(summary(HYGRION::simplifyAssignmentsPreservingProperties3D(in)), summary(in));
	}
	EXPECT_TRUE(HYGRION::simplifyAssignments3DByTypeAndName(List(), Assignment::ST_OUTPUT, "O", Assignment::SL_ELEMENT).empty());
	EXPECT_TRUE(HYGRION::simplifyAssignments3DByTypeAndName(conditions(), Assignment::ST_OUTPUT, "P", Assignment::SL_ELEMENT).empty());
}


TEST(AssignmentSimplification, TwoDimensionalCases) {
	struct Case {
		const char *	name;
		List			in;
		Texts			plain;		///< simplifyAssignments
		Texts			preserving;	///< simplifyAssignmentsPreservingProperties
	};
	List units;
	for (unsigned int y = 0; y < 3; ++y)
		for (unsigned int x = 0; x < 4; ++x)
			units.push_back(mat("A", 3 - x, 2 - y, 3 - x, 2 - y));
	// the worked example: A on all elements of 3 x 3 but (2, 2), painted as unit cells
	List example;
	for (unsigned int x = 0; x < 3; ++x)
		for (unsigned int y = 0; y < 3; ++y)
			if (x != 2 || y != 2)
				example.push_back(mat("A", x, y, x, y));
	const Case cases[] = {
		{ "unit cells filling the grid", units,
		  { "0 A [0, 0, 0] - [3, 2, 0]" }, { "0 A [0, 0, 0] - [3, 2, 0]" } },
		{ "later assignment wins", { mat("A", 0, 0, 3, 0), mat("B", 2, 0, 5, 0) },
		  { "0 A [0, 0, 0] - [1, 0, 0]", "0 B [2, 0, 0] - [5, 0, 0]" },
		  { "0 A [0, 0, 0] - [1, 0, 0]", "0 B [2, 0, 0] - [5, 0, 0]" } },
		{ "worked example", example,
		  { "0 A [0, 0, 0] - [2, 1, 0]", "0 A [0, 2, 0] - [1, 2, 0]" },
		  { "0 A [0, 0, 0] - [2, 1, 0]", "0 A [0, 2, 0] - [1, 2, 0]" } },
		// chequerboard: rectangles a(0,0), B(1,0), B(0,1), a(1,1); by name 'B' before 'a'
		{ "result orders", { mat("a", 0, 0, 1, 1), mat("B", 1, 0, 1, 0), mat("B", 0, 1, 0, 1) },
		  { "0 B [0, 1, 0] - [0, 1, 0]", "0 B [1, 0, 0] - [1, 0, 0]", "0 a [0, 0, 0] - [0, 0, 0]", "0 a [1, 1, 0] - [1, 1, 0]" },
		  { "0 a [0, 0, 0] - [0, 0, 0]", "0 B [1, 0, 0] - [1, 0, 0]", "0 B [0, 1, 0] - [0, 1, 0]", "0 a [1, 1, 0] - [1, 1, 0]" } },
		// z is ignored: slices 3 and 0 paint the same cells
		{ "z projected", { mat3("A", 0, 0, 3, 1, 0, 3), mat3("A", 2, 0, 0, 2, 0, 0) },
		  { "0 A [0, 0, 0] - [2, 0, 0]" }, { "0 A [0, 0, 0] - [2, 0, 0]" } },
		// VOID removes what was painted: no assignment, or a VOID assignment
		{ "void", { mat("A", 0, 0, 2, 0), mat("VOID", 1, 0, 1, 0) },
		  { "0 A [0, 0, 0] - [0, 0, 0]", "0 A [2, 0, 0] - [2, 0, 0]" },
		  { "0 A [0, 0, 0] - [0, 0, 0]", "0 VOID [1, 0, 0] - [1, 0, 0]", "0 A [2, 0, 0] - [2, 0, 0]" } },
		// an empty range paints nothing
		{ "empty range", { mat("A", 1, 0, 0, 0), mat("B", 0, 0, 0, 0) },
		  { "0 B [0, 0, 0] - [0, 0, 0]" }, { "0 B [0, 0, 0] - [0, 0, 0]" } },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		EXPECT_EQ(summary(HYGRION::simplifyAssignments(c.in)), c.plain);
		EXPECT_EQ(summary(HYGRION::simplifyAssignmentsPreservingProperties(c.in)), c.preserving);
	}
}


TEST(AssignmentSimplification, MaterialsComeAfterTheOtherAssignments) {
	List in = { mat("A", 0, 0, 1, 0) };
	const List others = conditions();
	in.insert(in.end(), others.begin(), others.end());
	in.push_back(mat("A", 2, 0, 3, 0));
	Texts expected = summary(others);
	expected.push_back("0 A [0, 0, 0] - [3, 0, 0]");
	EXPECT_EQ(summary(HYGRION::simplifyAssignments(in)), expected);
	EXPECT_EQ(summary(HYGRION::simplifyAssignmentsPreservingProperties(in)), expected);
	EXPECT_EQ(summary(HYGRION::simplifyAssignmentsPreservingProperties3D(in)), expected);
}


TEST(AssignmentSimplification, PropertiesDecideWhatMerges) {
	KOR::matrix<double> unit(3, 3);
	unit[0][0] = unit[1][1] = unit[2][2] = 1;
	struct Case {
		const char *	name;
		void			(*change)(Assignment &, const KOR::matrix<double> &);
		std::string		property;
	};
	const Case cases[] = {
		{ "label", [](Assignment & a, const KOR::matrix<double> &) { a.m_assignmentName = "L"; }, " label=L" },
		{ "mapping", [](Assignment & a, const KOR::matrix<double> &) { a.m_mapping = Assignment::AIT_VUW; }, " mapping=11" },
		{ "matrices", [](Assignment & a, const KOR::matrix<double> & m) { a.m_rotationMatrices[4] = m; }, " matrices=1" },
		{ "point", [](Assignment & a, const KOR::matrix<double> &) { a.m_z = 0.5; }, " point" },
		{ "location", [](Assignment & a, const KOR::matrix<double> &) { a.m_location = Assignment::SL_TOP; }, " loc=4" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		List in = { mat("A", 0, 0, 0, 0), mat("A", 1, 0, 1, 0), mat("A", 2, 0, 2, 0) };
		c.change(in[1], unit);
		// plain: one assignment without properties
		EXPECT_EQ(summary(HYGRION::simplifyAssignments(in)), Texts({ "0 A [0, 0, 0] - [2, 0, 0]" }));
		// preserving: three, the middle one with its property
		const Texts separate = { "0 A [0, 0, 0] - [0, 0, 0]", "0 A [1, 0, 0] - [1, 0, 0]" + c.property, "0 A [2, 0, 0] - [2, 0, 0]" };
		EXPECT_EQ(summary(HYGRION::simplifyAssignmentsPreservingProperties(in)), separate);
		// equal properties merge, rotation matrices compared by value
		c.change(in[0], unit);
		c.change(in[2], unit);
		EXPECT_EQ(summary(HYGRION::simplifyAssignmentsPreservingProperties(in)), Texts({ "0 A [0, 0, 0] - [2, 0, 0]" + c.property }));
	}
	// a NaN never equals itself: such assignments stay apart
	List in = { mat("A", 0, 0, 0, 0), mat("A", 1, 0, 1, 0) };
	in[0].m_x = in[1].m_x = std::nan("");
	EXPECT_EQ(HYGRION::simplifyAssignmentsPreservingProperties(in).size(), 2u);
}


TEST(AssignmentSimplification, ThreeDimensionalBoxes) {
	struct Case {
		const char *	name;
		List			in;
		Texts			out;
	};
	List cuboid;
	for (unsigned int z = 0; z < 3; ++z)
		for (unsigned int y = 0; y < 2; ++y)
			for (unsigned int x = 0; x < 2; ++x)
				cuboid.push_back(mat3("A", x, y, z, x, y, z));
	const Case cases[] = {
		{ "cuboid of unit cells", cuboid, { "0 A [0, 0, 0] - [1, 1, 2]" } },
		// the box of slices 0..1 ends when slice 2 is processed, the slice-2 box after the last slice
		{ "shrinking rectangle", { mat3("A", 0, 0, 0, 1, 1, 1), mat3("A", 0, 0, 2, 1, 0, 2) },
		  { "0 A [0, 0, 0] - [1, 1, 1]", "0 A [0, 0, 2] - [1, 0, 2]" } },
		{ "gap in z", { mat3("A", 0, 0, 0, 1, 1, 0), mat3("A", 0, 0, 2, 1, 1, 2) },
		  { "0 A [0, 0, 0] - [1, 1, 0]", "0 A [0, 0, 2] - [1, 1, 2]" } },
		// B ends at slice 0 and is emitted first, although A has the smaller template index
		{ "emitted when the box ends", { mat3("A", 0, 0, 0, 0, 0, 1), mat3("B", 1, 0, 0, 1, 0, 0) },
		  { "0 B [1, 0, 0] - [1, 0, 0]", "0 A [0, 0, 0] - [0, 0, 1]" } },
		// one slice: BoxKey order, template index first (B is template 0)
		{ "single slice", { mat("B", 1, 0, 1, 0), mat("A", 0, 0, 0, 0) },
		  { "0 B [1, 0, 0] - [1, 0, 0]", "0 A [0, 0, 0] - [0, 0, 0]" } },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		EXPECT_EQ(summary(HYGRION::simplifyAssignmentsPreservingProperties3D(c.in)), c.out);
	}
	// the 2D function lists the single slice in rectangle order instead
	EXPECT_EQ(summary(HYGRION::simplifyAssignmentsPreservingProperties({ mat("B", 1, 0, 1, 0), mat("A", 0, 0, 0, 0) })),
			  Texts({ "0 A [0, 0, 0] - [0, 0, 0]", "0 B [1, 0, 0] - [1, 0, 0]" }));

	// properties keep boxes apart
	List labelled = { mat3("A", 0, 0, 0, 0, 0, 1), mat3("A", 1, 0, 0, 1, 0, 1) };
	labelled[1].m_assignmentName = "L";
	EXPECT_EQ(summary(HYGRION::simplifyAssignmentsPreservingProperties3D(labelled)),
			  Texts({ "0 A [0, 0, 0] - [0, 0, 1]", "0 A [1, 0, 0] - [1, 0, 1] label=L" }));
}


TEST(AssignmentSimplification, ThreeDimensionalSelectionByTypeAndName) {
	List in = conditions();		// outputs "O" on (0, 0)-(2, 2) and (1, 1)-(3, 3) of slice 0
	in.push_back(assignment(Assignment::ST_OUTPUT, Assignment::SL_LEFT, "O", 0, 0, 0, 0, 1, 0));
	in.push_back(mat3("O", 0, 0, 0, 5, 5, 5));
	in.push_back(assignment(Assignment::ST_OUTPUT, Assignment::SL_ELEMENT, "O", 0, 0, 1, 2, 2, 1));
	in.push_back(assignment(Assignment::ST_OUTPUT, Assignment::SL_LEFT, "O", 0, 1, 0, 0, 3, 0));

	// slice 0 (the union of both outputs) gives (0, 0)-(2, 2), (3, 1)-(3, 3) and (1, 3)-(2, 3);
	// slice 1 only (0, 0)-(2, 2), which continues the first box. The two others end at slice 0
	// and are emitted in BoxKey order (x1 first), the continued box after the last slice.
	EXPECT_EQ(summary(HYGRION::simplifyAssignments3DByTypeAndName(in, Assignment::ST_OUTPUT, "O", Assignment::SL_ELEMENT)),
			  Texts({ "5 O [1, 3, 0] - [2, 3, 0]", "5 O [3, 1, 0] - [3, 3, 0]", "5 O [0, 0, 0] - [2, 2, 1]" }));

	// side assignments are returned as selected, overlaps included
	EXPECT_EQ(summary(HYGRION::simplifyAssignments3DByTypeAndName(in, Assignment::ST_OUTPUT, "O", Assignment::SL_LEFT)),
			  Texts({ "5 O [0, 0, 0] - [0, 1, 0] loc=1", "5 O [0, 1, 0] - [0, 3, 0] loc=1" }));
	EXPECT_EQ(summary(HYGRION::simplifyAssignments3DByTypeAndName(in, Assignment::ST_MATERIAL, "O", Assignment::SL_ELEMENT)),
			  Texts({ "0 O [0, 0, 0] - [5, 5, 5]" }));
}


TEST(AssignmentSimplification, RejectsUnusedIndicesAndHugeGrids) {
	const unsigned int U = HYGRION::UNUSED_ELEMENT_NR;
	// a material assignment read without range keeps the unset indices
	Assignment unset;
	unset.m_type = Assignment::ST_MATERIAL;
	unset.m_referenceName = "A";
	const List unsetList = { mat("A", 0, 0, 1, 1), unset };
	const std::string unsetRange = "Invalid range '[4294967295, 4294967295, 4294967295] - [4294967295, 4294967295, 4294967295]' in assignment 'A'.";
	EXPECT_EQ(projtest::stackOf([&]() { HYGRION::simplifyAssignments(unsetList); }), unsetRange + " | [simplifyAssignments]\n");
	EXPECT_EQ(projtest::stackOf([&]() { HYGRION::simplifyAssignmentsPreservingProperties(unsetList); }),
			  unsetRange + " | [simplifyAssignmentsPreservingProperties]\n");
	EXPECT_EQ(projtest::stackOf([&]() { HYGRION::simplifyAssignmentsPreservingProperties3D(unsetList); }),
			  unsetRange + " | [simplifyAssignmentsPreservingProperties3D]\n");
	EXPECT_EQ(projtest::stackOf([&]() { HYGRION::simplifyAssignments3DByTypeAndName(unsetList, Assignment::ST_MATERIAL, "A", Assignment::SL_ELEMENT); }),
			  unsetRange + " | [simplifyAssignments3DByTypeAndName]\n");

	// z is not used by the 2D functions: unset z indices pass there, not in 3D
	const List unsetZ = { mat3("A", 0, 0, U, 1, 0, U) };
	EXPECT_EQ(summary(HYGRION::simplifyAssignments(unsetZ)), Texts({ "0 A [0, 0, 0] - [1, 0, 0]" }));
	EXPECT_EQ(projtest::stackOf([&]() { HYGRION::simplifyAssignmentsPreservingProperties3D(unsetZ); }),
			  "Invalid range '[0, 0, 4294967295] - [1, 0, 4294967295]' in assignment 'A'. | [simplifyAssignmentsPreservingProperties3D]\n");

	// more than 10^9 cells: 100000 x 100001 in 2D, 1000 x 1000 x 1001 in 3D; the largest
	// indices would overflow 32 bits
	EXPECT_EQ(projtest::stackOf([&]() { HYGRION::simplifyAssignments({ mat("A", 0, 0, 99999, 100000) }); }),
			  "The assignments span too many elements (100000 x 100001 x 1) for the simplification. | [simplifyAssignments]\n");
	EXPECT_EQ(projtest::stackOf([&]() { HYGRION::simplifyAssignmentsPreservingProperties({ mat("A", U - 1, U - 1, U - 1, U - 1) }); }),
			  "The assignments span too many elements (4294967295 x 4294967295 x 1) for the simplification. | [simplifyAssignmentsPreservingProperties]\n");
	EXPECT_EQ(projtest::stackOf([&]() { HYGRION::simplifyAssignmentsPreservingProperties3D({ mat3("A", 0, 0, 0, 999, 999, 1000) }); }),
			  "The assignments span too many elements (1000 x 1000 x 1001) for the simplification. | [simplifyAssignmentsPreservingProperties3D]\n");
	// exactly 10^9 cells would be allowed; not allocated here
}
