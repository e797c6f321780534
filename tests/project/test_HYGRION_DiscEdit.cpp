#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <HYGRION_Assignment.h>
#include <HYGRION_Disc.h>
#include <HYGRION_MaterialReference.h>

#include "AssignmentTestUtils.h"
#include "ProjectTestUtils.h"

using HYGRION::Assignment;
using HYGRION::Disc;
using HYGRION::Range;
using Steps = std::vector<double>;
using Info = Disc::AssignmentInfo;
using Idx = HYGRION::SortedIndexList;

using projtest::assignment;
using projtest::box;

namespace {

Assignment material(const Range & r, const std::string & name) {
	return assignment(Assignment::ST_MATERIAL, Assignment::SL_ELEMENT, r, name);
}

Assignment point(double x, double y, double z) {
	Assignment a(Assignment::ST_OUTPUT);
	a.m_location = Assignment::SL_COORDINATE;
	a.m_referenceName = "P";
	a.m_x = x;
	a.m_y = y;
	a.m_z = z;
	return a;
}

std::vector<HYGRION::MaterialReference> materials(const std::vector<std::string> & names) {
	std::vector<HYGRION::MaterialReference> refs(names.size());
	for (std::size_t i = 0; i < names.size(); ++i)
		refs[i].m_displayName = names[i];
	return refs;
}

} // namespace


TEST(DiscEdit, AdjustRangeCases) {
	struct Case {
		unsigned int lo, hi, a, b, c, d, newLo, newHi;
	};
	const Case cases[] = {
		// stretch 3..5 refined into 3..9 (g = 4)
		{ 0, 2, 3, 5, 3, 9, 0, 2 },		// ends before the stretch
		{ 6, 8, 3, 5, 3, 9, 10, 12 },	// starts after it
		{ 3, 5, 3, 5, 3, 9, 3, 9 },		// the stretch itself
		{ 4, 4, 3, 5, 3, 9, 3, 9 },		// inside: the whole new stretch
		{ 4, 7, 3, 5, 3, 9, 3, 11 },	// starts inside, ends after
		{ 3, 7, 3, 5, 3, 9, 3, 11 },	// starts at the stretch, ends after
		{ 1, 7, 3, 5, 3, 9, 1, 11 },	// covers it
		{ 1, 4, 3, 5, 3, 9, 1, 2 },		// starts before, ends inside
		// stretch 3..5 deleted (replaced by 3..2, g = -3)
		{ 6, 8, 3, 5, 3, 2, 3, 5 },
		{ 1, 7, 3, 5, 3, 2, 1, 4 },
		{ 4, 7, 3, 5, 3, 2, 3, 4 },
		{ 0, 2, 3, 5, 3, 2, 0, 2 },
		// three steps 2..4 merged into one (2..2, g = -2)
		{ 5, 6, 2, 4, 2, 2, 3, 4 },
		{ 2, 4, 2, 4, 2, 2, 2, 2 },
	};
	for (const Case & c : cases) {
		unsigned int lo = c.lo, hi = c.hi;
		Disc::adjustRange(lo, hi, c.a, c.b, c.c, c.d);
		EXPECT_EQ(lo, c.newLo) << c.lo << ".." << c.hi << " with " << c.a << ".." << c.b << " -> " << c.c << ".." << c.d;
		EXPECT_EQ(hi, c.newHi) << c.lo << ".." << c.hi << " with " << c.a << ".." << c.b << " -> " << c.c << ".." << c.d;
	}
}


TEST(DiscEdit, AdjustRangesCollapsesSidesWhateverTheDirection) {
	// rows 1..1 refined into 1..3: only y moves, but every side assignment collapses onto its side
	const Range replaced = box(0, 1, 0, 9, 1, 0);
	const Range replacing = box(0, 1, 0, 9, 3, 0);
	struct Case {
		Assignment::location_t	loc;
		Range					expected;
	};
	const Case cases[] = {
		{ Assignment::SL_ELEMENT,	 box(2, 0, 0, 5, 4, 1) },
		{ Assignment::SL_LEFT,		 box(2, 0, 0, 2, 4, 1) },
		{ Assignment::SL_RIGHT,		 box(5, 0, 0, 5, 4, 1) },
		{ Assignment::SL_BOTTOM,	 box(2, 0, 0, 5, 0, 1) },
		{ Assignment::SL_TOP,		 box(2, 4, 0, 5, 4, 1) },
		{ Assignment::SL_BACK,		 box(2, 0, 0, 5, 4, 0) },
		{ Assignment::SL_FRONT,		 box(2, 0, 1, 5, 4, 1) },
		{ Assignment::SL_COORDINATE, box(2, 0, 0, 5, 4, 1) },
	};
	for (const Case & c : cases) {
		Assignment a = assignment(Assignment::ST_INTERFACE, c.loc, box(2, 0, 0, 5, 2, 1), "I");
		Disc::adjustRanges(replaced, replacing, Disc::DIR_Y, a);
		EXPECT_EQ(a.m_range, c.expected) << "location " << c.loc << ": " << a.m_range.formattedString();
	}
}


TEST(DiscEdit, ModifyStepsDeletesColumnsWithTheirAssignments) {
	// columns 0..6; columns 2 and 3 span x = 0.75 .. 1.125
	Steps x = { 0.5, 0.25, 0.125, 0.25, 0.5, 0.25, 0.125 };
	std::vector<Assignment> list = {
		material(box(2, 0, 0, 3, 0, 0), "dropped"),			// inside the deleted columns, whatever its rows
		material(box(1, 0, 0, 3, 1, 0), "cut"),				// ends inside: last column 1
		material(box(4, 0, 0, 6, 1, 0), "shifted"),			// right of them: 2..4
		assignment(Assignment::ST_INTERFACE, Assignment::SL_LEFT, box(2, 0, 0, 2, 1, 0), "side dropped"),
		assignment(Assignment::ST_INTERFACE, Assignment::SL_RIGHT, box(0, 0, 0, 3, 1, 0), "right"),	// 0..1, on column 1
		material(box(0, 0, 0, 6, 1, 0), "all"),				// 0..4
		point(1.125, 0.5, 0),								// upper edge of column 3: moves by -0.375
		point(0.8, 0.5, 0),									// inside the deleted columns: stays
		point(2.0, 0.5, 0),									// beyond: moves
		point(0.1, 0.5, 0),									// before: stays
	};
	Disc::modifySteps(Disc::DIR_X, Steps(), 2, 3, 7, 2, 1, x, list);

	EXPECT_EQ(x, Steps({ 0.5, 0.25, 0.5, 0.25, 0.125 }));
	ASSERT_EQ(list.size(), 8u);
	EXPECT_EQ(list[0].m_referenceName, "cut");
	EXPECT_EQ(list[0].m_range, box(1, 0, 0, 1, 1, 0));
	EXPECT_EQ(list[1].m_range, box(2, 0, 0, 4, 1, 0));
	EXPECT_EQ(list[2].m_referenceName, "right");
	EXPECT_EQ(list[2].m_range, box(1, 0, 0, 1, 1, 0));
	EXPECT_EQ(list[3].m_range, box(0, 0, 0, 4, 1, 0));
	EXPECT_EQ(list[4].m_x, 0.75);
	EXPECT_EQ(list[5].m_x, 0.8);
	EXPECT_EQ(list[6].m_x, 1.625);
	EXPECT_EQ(list[7].m_x, 0.1);
	EXPECT_EQ(list[6].m_y, 0.5);

	// a point whose unused range lies inside the deleted column is kept (and moves along)
	Steps x2 = { 0.5, 0.25 };
	std::vector<Assignment> points = { point(0.75, 0, 0), material(box(0, 0, 0, 0, 1, 0), "gone") };
	ASSERT_EQ(points[0].m_range, box(0, 0, 0, 0, 0, 0));
	Disc::modifySteps(Disc::DIR_X, Steps(), 0, 0, 2, 2, 1, x2, points);
	EXPECT_EQ(x2, Steps({ 0.25 }));
	ASSERT_EQ(points.size(), 1u);
	EXPECT_EQ(points[0].m_location, Assignment::SL_COORDINATE);
	EXPECT_EQ(points[0].m_x, 0.25);
	EXPECT_EQ(points[0].m_range, box(0, 0, 0, 0, 0, 0));
}


TEST(DiscEdit, ModifyStepsRefinesOneColumn) {
	// column 2 (0.125 wide, x = 0.75 .. 0.875) becomes four steps of 0.25 (+0.875 in total)
	Steps x = { 0.5, 0.25, 0.125, 0.25 };
	Steps y = { 1, 1 };
	std::vector<Assignment> list = {
		material(box(3, 0, 0, 3, 1, 0), "right of it"),
		material(box(1, 0, 0, 3, 0, 0), "covering"),
		material(box(2, 1, 0, 2, 1, 0), "on it"),
		material(box(0, 0, 0, 1, 1, 0), "left of it"),
		assignment(Assignment::ST_INTERFACE, Assignment::SL_RIGHT, box(2, 0, 0, 2, 1, 0), "right side"),
		point(0.875, 0.5, 0),
		point(0.8, 0.5, 0),
	};
	Disc::modifySteps(Disc::DIR_X, Steps(4, 0.25), 2, 2, 4, 2, 1, x, list);
	EXPECT_EQ(x, Steps({ 0.5, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25 }));
	EXPECT_EQ(list[0].m_range, box(6, 0, 0, 6, 1, 0));
	EXPECT_EQ(list[1].m_range, box(1, 0, 0, 6, 0, 0));
	EXPECT_EQ(list[2].m_range, box(2, 1, 0, 5, 1, 0));
	EXPECT_EQ(list[3].m_range, box(0, 0, 0, 1, 1, 0));
	EXPECT_EQ(list[4].m_range, box(5, 0, 0, 5, 1, 0));
	EXPECT_EQ(list[5].m_x, 1.75);
	EXPECT_EQ(list[6].m_x, 0.8);

	// rows: the same for y, x untouched
	Disc::modifySteps(Disc::DIR_Y, Steps(2, 0.5), 0, 0, 7, 2, 1, y, list);
	EXPECT_EQ(y, Steps({ 0.5, 0.5, 1 }));
	EXPECT_EQ(list[0].m_range, box(6, 0, 0, 6, 2, 0));
	EXPECT_EQ(list[2].m_range, box(2, 2, 0, 5, 2, 0));
	EXPECT_EQ(list[5].m_y, 0.5);	// below the upper edge (1) of the refined row: stays
	EXPECT_EQ(list[5].m_x, 1.75);
}


TEST(DiscEdit, ModifyStepsChecksBeforeChanging) {
	Steps x = { 0.5, 0.25 };
	const std::vector<Assignment> original = { material(box(0, 0, 0, 1, 0, 0), "A") };
	std::vector<Assignment> list = original;
	const struct {
		int				dir;
		unsigned int	first, last;
		std::string		stack;
	} cases[] = {
		{ 3, 0, 0, "Invalid argument for dir. | [Disc::modifySteps]\n" },
		{ 0, 0, 0, "Invalid argument for dir. | [Disc::modifySteps]\n" },
		{ Disc::DIR_X, 1, 0, "Invalid index range 1 to 0 for 2 steps. | [Disc::modifySteps]\n" },
		{ Disc::DIR_X, 1, 2, "Invalid index range 1 to 2 for 2 steps. | [Disc::modifySteps]\n" },
	};
	for (const auto & c : cases) {
		EXPECT_EQ(projtest::stackOf([&]() {
			Disc::modifySteps(static_cast<Disc::direction_t>(c.dir), Steps(), c.first, c.last, 2, 1, 1, x, list);
		}), c.stack);
		EXPECT_EQ(x, Steps({ 0.5, 0.25 }));
		EXPECT_EQ(list, original);
	}
}


TEST(DiscEdit, AssignmentInfoGrid) {
	// 5 columns, 2 rows, 3 slices
	const std::vector<HYGRION::MaterialReference> refs = materials({ "A", "B" });
	const std::vector<Assignment> list = {
		material(box(0, 0, 0, 4, 1, 2), "A"),											// 0
		material(box(1, 0, 0, 1, 1, 2), "VOID"),										// 1: clears column 1
		material(box(2, 0, 0, 2, 1, 2), "unknown"),										// 2: leaves A
		material(box(3, 0, 0, 3, 0, 0), "B"),											// 3
		assignment(Assignment::ST_INTERFACE, Assignment::SL_RIGHT, box(4, 0, 0, 4, 1, 2), "R"),	// 4: last column
		assignment(Assignment::ST_INTERFACE, Assignment::SL_RIGHT, box(2, 0, 0, 2, 0, 0), "R2"),	// 5: left side of column 3
		assignment(Assignment::ST_CONTACTCOND, Assignment::SL_LEFT, box(0, 1, 0, 3, 1, 0), "L"),	// 6: column 0 only
		assignment(Assignment::ST_INTERFACE, Assignment::SL_TOP, box(0, 1, 0, 0, 1, 0), "T"),		// 7: last row
		assignment(Assignment::ST_INTERFACE, Assignment::SL_TOP, box(1, 0, 0, 1, 0, 0), "T2"),		// 8: bottom of row 1
		assignment(Assignment::ST_INTERFACE, Assignment::SL_BOTTOM, box(2, 1, 1, 2, 1, 1), "Bo"),	// 9
		assignment(Assignment::ST_INTERFACE, Assignment::SL_FRONT, box(0, 0, 2, 0, 0, 2), "F"),	// 10: last slice
		assignment(Assignment::ST_INTERFACE, Assignment::SL_FRONT, box(0, 0, 0, 0, 0, 0), "F2"),	// 11: back of slice 1
		assignment(Assignment::ST_INTERFACE, Assignment::SL_BACK, box(4, 1, 1, 4, 1, 1), "Ba"),	// 12
		assignment(Assignment::ST_OUTPUT, Assignment::SL_ELEMENT, box(1, 0, 1, 2, 0, 1), "O"),		// 13
		point(1, 1, 1),																		// 14: range unused
	};
	KOR::matrix_3d<Info> grid(1, 1, 1);
	Disc::updateDiscAssignmentGrid(5, 2, 3, list, refs, grid);
	ASSERT_EQ(grid.sizeX(), 5u);
	ASSERT_EQ(grid.sizeY(), 2u);
	ASSERT_EQ(grid.sizeZ(), 3u);

	EXPECT_EQ(grid(0, 1, 2).m_materialRef, &refs[0]);
	EXPECT_EQ(grid(1, 0, 0).m_materialRef, nullptr);
	EXPECT_EQ(grid(2, 1, 1).m_materialRef, &refs[0]);
	EXPECT_EQ(grid(3, 0, 0).m_materialRef, &refs[1]);
	EXPECT_EQ(grid(3, 1, 0).m_materialRef, &refs[0]);

	EXPECT_EQ(grid(4, 1, 2).m_rightSideAssignments, Idx({ 4 }));
	EXPECT_EQ(grid(4, 1, 2).m_lowerSideFlags, 0u);
	EXPECT_EQ(grid(3, 0, 0).m_leftSideAssignments, Idx({ 5 }));
	EXPECT_EQ(grid(3, 0, 0).m_lowerSideFlags, 1u);
	EXPECT_EQ(grid(3, 1, 0).m_lowerSideFlags, 0u);
	EXPECT_EQ(grid(0, 1, 0).m_leftSideAssignments, Idx({ 6 }));
	EXPECT_EQ(grid(1, 1, 0).m_leftSideAssignments, Idx());
	EXPECT_EQ(grid(0, 1, 0).m_topSideAssignments, Idx({ 7 }));
	EXPECT_EQ(grid(0, 1, 0).m_lowerSideFlags, 1u);
	EXPECT_EQ(grid(1, 1, 0).m_bottomSideAssignments, Idx({ 8 }));
	EXPECT_EQ(grid(1, 1, 0).m_lowerSideFlags, 2u);
	EXPECT_EQ(grid(2, 1, 1).m_bottomSideAssignments, Idx({ 9 }));
	EXPECT_EQ(grid(0, 0, 2).m_frontSideAssignments, Idx({ 10 }));
	EXPECT_EQ(grid(0, 0, 2).m_lowerSideFlags, 0u);
	EXPECT_EQ(grid(0, 0, 1).m_backSideAssignments, Idx({ 11 }));
	EXPECT_EQ(grid(0, 0, 1).m_lowerSideFlags, 4u);
	EXPECT_EQ(grid(4, 1, 1).m_backSideAssignments, Idx({ 12 }));
	EXPECT_EQ(grid(4, 1, 1).m_lowerSideFlags, 4u);
	EXPECT_EQ(grid(1, 0, 1).m_elementAssignments, Idx({ 13 }));
	EXPECT_EQ(grid(2, 0, 1).m_elementAssignments, Idx({ 13 }));
	EXPECT_EQ(grid(2, 0, 0).m_elementAssignments, Idx());
	// material assignments never enter the sets
	EXPECT_EQ(grid(0, 0, 0).m_elementAssignments, Idx());

	// a rebuild for the same sizes starts from empty cells as well
	const std::vector<Assignment> other = {
		material(box(2, 1, 2, 2, 1, 2), "B"),
		assignment(Assignment::ST_OUTPUT, Assignment::SL_ELEMENT, box(0, 0, 0, 0, 0, 0), "O2"),
	};
	Disc::updateDiscAssignmentGrid(5, 2, 3, other, refs, grid);
	EXPECT_EQ(grid(0, 1, 2).m_materialRef, nullptr);
	EXPECT_EQ(grid(2, 1, 2).m_materialRef, &refs[1]);
	EXPECT_EQ(grid(0, 0, 0).m_elementAssignments, Idx({ 1 }));
	for (unsigned int k = 0; k < 3; ++k)
		for (unsigned int j = 0; j < 2; ++j)
			for (unsigned int i = 0; i < 5; ++i) {
				const Info & c = grid(i, j, k);
				EXPECT_TRUE(c.m_leftSideAssignments.empty() && c.m_bottomSideAssignments.empty()
							&& c.m_backSideAssignments.empty() && c.m_rightSideAssignments.empty()
							&& c.m_topSideAssignments.empty() && c.m_frontSideAssignments.empty());
				EXPECT_EQ(c.m_lowerSideFlags, 0u);
				if (i + j + k > 0) {
					EXPECT_TRUE(c.m_elementAssignments.empty());
				}
			}
}


TEST(DiscEdit, AssignmentInfoGridErrors) {
	const std::vector<HYGRION::MaterialReference> refs = materials({ "A" });
	KOR::matrix_3d<Info> grid;

	std::vector<Assignment> list = { material(box(0, 0, 0, 1, 0, 0), "A"),
									 assignment(Assignment::ST_INTERFACE, Assignment::SL_LEFT, box(1, 0, 0, 0, 0, 0), "I") };
	EXPECT_EQ(projtest::stackOf([&]() { Disc::updateDiscAssignmentGrid(2, 1, 1, list, refs, grid); }),
			  "Invalid range '[1, 0, 0] - [0, 0, 0] : Left' in assignment 'I'. | [Discretization::updateDiscAssignmentGrid]\n");
	// the grid keeps what the assignments before the failing one set
	ASSERT_EQ(grid.sizeX(), 2u);
	EXPECT_EQ(grid(1, 0, 0).m_materialRef, &refs[0]);

	list[1].m_range = box(0, 0, 0, 0, 1, 0);
	EXPECT_EQ(projtest::stackOf([&]() { Disc::updateDiscAssignmentGrid(2, 1, 1, list, refs, grid); }),
			  "An index in the range '[0, 0, 0] - [0, 1, 0] : Left' in assignment 'I' is out of grid range. | [Discretization::updateDiscAssignmentGrid]\n");

	// a point is not checked, whatever its range
	list[1] = point(0, 0, 0);
	EXPECT_EQ(projtest::stackOf([&]() { Disc::updateDiscAssignmentGrid(2, 1, 1, list, refs, grid); }), "<no exception>");

	// more than 10^9 elements (1001^3): the grid is left as it was
	EXPECT_EQ(projtest::stackOf([&]() { Disc::updateDiscAssignmentGrid(1001, 1001, 1001, list, refs, grid); }),
			  "The grid is too large (can't allocate continuous memory)!  | [Discretization::updateDiscAssignmentGrid]\n");
	EXPECT_EQ(projtest::stackOf([&]() { Disc::updateDiscAssignmentGrid(4294967295u, 4294967295u, 2, list, refs, grid); }),
			  "The grid is too large (can't allocate continuous memory)!  | [Discretization::updateDiscAssignmentGrid]\n");
	EXPECT_EQ(grid.sizeX(), 2u);
	EXPECT_EQ(grid(1, 0, 0).m_materialRef, &refs[0]);
}


TEST(DiscEdit, BoundaryIDGrid) {
	const std::vector<Assignment> list = {
		assignment(Assignment::ST_INTERFACE, Assignment::SL_LEFT, box(0, 0, 0, 0, 1, 0), "L"),
		assignment(Assignment::ST_INTERFACE, Assignment::SL_FRONT, box(0, 1, 0, 2, 1, 0), "F"),
		assignment(Assignment::ST_INTERFACE, Assignment::SL_RIGHT, box(2, 0, 0, 9, 0, 9), "beyond the grid"),
		assignment(Assignment::ST_CONTACTCOND, Assignment::SL_TOP, box(0, 0, 0, 2, 1, 0), "not an interface"),
		assignment(Assignment::ST_INTERFACE, Assignment::SL_ELEMENT, box(1, 0, 0, 1, 0, 0), "element"),
	};
	KOR::matrix_3d<unsigned int> grid(7, 7, 7);
	grid.fill(99);
	Disc::updateBoundaryIDGrid(3, 2, 1, list, grid);
	ASSERT_EQ(grid.sizeX(), 3u);
	ASSERT_EQ(grid.sizeY(), 2u);
	ASSERT_EQ(grid.sizeZ(), 1u);
	EXPECT_EQ(grid(0, 0, 0), 1u);
	EXPECT_EQ(grid(0, 1, 0), 1u | 32u);
	EXPECT_EQ(grid(1, 1, 0), 32u);
	EXPECT_EQ(grid(2, 0, 0), 2u);
	EXPECT_EQ(grid(2, 1, 0), 32u);
	EXPECT_EQ(grid(1, 0, 0), 2147483648u);	// location Element: bit 31

	EXPECT_EQ(projtest::stackOf([&]() { Disc::updateBoundaryIDGrid(1001, 1001, 1001, list, grid); }),
			  "The grid is too large (can't allocate continuous memory)!  | [Discretization::updateBoundaryIDGrid]\n");
	EXPECT_EQ(grid.sizeX(), 3u);
}


namespace {

/*! A grid of 5 columns and 2 rows with a two-layer wall: material A on columns 0..2,
	B on columns 3..4, an interface on the left side of column 0.
*/
struct Wall {
	Wall() {
		list = {
			material(box(0, 0, 0, 2, 1, 0), "A"),
			material(box(3, 0, 0, 4, 1, 0), "B"),
			assignment(Assignment::ST_INTERFACE, Assignment::SL_LEFT, box(0, 0, 0, 0, 1, 0), "outside"),
		};
	}
	void updateInfo() {
		Disc::updateDiscAssignmentGrid(static_cast<unsigned int>(x.size()), static_cast<unsigned int>(y.size()),
									   static_cast<unsigned int>(z.size()), list, refs, info);
	}

	Steps x = { 0.5, 0.25, 0.125, 0.25, 0.5 };
	Steps y = { 0.25, 0.5 };
	Steps z = { 1 };
	std::vector<Assignment> list;
	std::vector<HYGRION::MaterialReference> refs = materials({ "A", "B" });
	KOR::matrix_3d<Info> info;
};

} // namespace


TEST(DiscEdit, RemoveDiscMergesIndistinguishableColumns) {
	Wall w;
	w.list.push_back(assignment(Assignment::ST_OUTPUT, Assignment::SL_ELEMENT, box(4, 0, 0, 4, 1, 0), "O"));
	w.updateInfo();
	Range r = box(0, 0, 0, 4, 1, 0);
	Disc::removeDisc(w.info, w.x, w.y, w.z, w.list, Disc::DIR_X, r);
	// columns 0..2 (A) merge, columns 3 and 4 differ by the output on 4; rows are not chosen
	EXPECT_EQ(w.x, Steps({ 0.875, 0.25, 0.5 }));
	EXPECT_EQ(w.y, Steps({ 0.25, 0.5 }));
	EXPECT_EQ(r, box(0, 0, 0, 2, 1, 0));
	EXPECT_EQ(w.list[0].m_range, box(0, 0, 0, 0, 1, 0));
	EXPECT_EQ(w.list[1].m_range, box(1, 0, 0, 2, 1, 0));
	EXPECT_EQ(w.list[2].m_range, box(0, 0, 0, 0, 1, 0));
	EXPECT_EQ(w.list[3].m_range, box(2, 0, 0, 2, 1, 0));
}


TEST(DiscEdit, RemoveDiscKeepsColumnsThatDifferAnywhereInTheGrid) {
	Wall w;
	// an interface between columns 1 and 2 (the left side of column 2) in row 1 only
	w.list.push_back(assignment(Assignment::ST_INTERFACE, Assignment::SL_RIGHT, box(1, 1, 0, 1, 1, 0), "inner"));
	// a different material in row 1 of column 4: columns 3 and 4 differ outside the range
	w.list.push_back(material(box(4, 1, 0, 4, 1, 0), "A"));
	w.updateInfo();
	Range r = box(0, 0, 0, 4, 0, 0);	// row 0 only
	Disc::removeDisc(w.info, w.x, w.y, w.z, w.list, Disc::DIR_X | Disc::DIR_Y, r);
	// 0 and 1 merge; 2 stays apart (interface); 3 and 4 stay apart; y is not handled (y1 = y2)
	EXPECT_EQ(w.x, Steps({ 0.75, 0.125, 0.25, 0.5 }));
	EXPECT_EQ(w.y, Steps({ 0.25, 0.5 }));
	EXPECT_EQ(r, box(0, 0, 0, 3, 0, 0));
	EXPECT_EQ(w.list[3].m_range, box(0, 1, 0, 0, 1, 0));	// Right side of column 1 -> of column 0
	EXPECT_EQ(w.list[4].m_range, box(3, 1, 0, 3, 1, 0));
}


TEST(DiscEdit, RemoveDiscInBothDirectionsUsesTheGridOnEntry) {
	Wall w;
	w.y = { 0.25, 0.5, 0.125 };
	w.list[0].m_range.y2 = 2;
	w.list[1].m_range.y2 = 2;
	w.list[2].m_range.y2 = 2;
	// a top interface on the last row keeps rows 1 and 2 apart
	w.list.push_back(assignment(Assignment::ST_INTERFACE, Assignment::SL_TOP, box(0, 1, 0, 4, 1, 0), "middle"));
	w.updateInfo();
	Range r = box(0, 0, 0, 4, 2, 0);
	Disc::removeDisc(w.info, w.x, w.y, w.z, w.list, Disc::DIR_X | Disc::DIR_Y, r);
	// columns 0..2 and 3..4 merge; rows 0..1 merge (the top of row 1 is the bottom of row 2)
	EXPECT_EQ(w.x, Steps({ 0.875, 0.75 }));
	EXPECT_EQ(w.y, Steps({ 0.75, 0.125 }));
	EXPECT_EQ(r, box(0, 0, 0, 1, 1, 0));
	EXPECT_EQ(w.list[0].m_range, box(0, 0, 0, 0, 1, 0));
	EXPECT_EQ(w.list[1].m_range, box(1, 0, 0, 1, 1, 0));
	EXPECT_EQ(w.list[3].m_range, box(0, 0, 0, 1, 0, 0));
}


TEST(DiscEdit, RemoveDiscSkipsOrRejectsBeforeChanging) {
	Wall w;
	w.updateInfo();
	const Steps x = w.x;
	const std::vector<Assignment> list = w.list;

	// first index not below the last: the direction is skipped without a check
	Range r = box(3, 0, 0, 3, 9, 0);
	Disc::removeDisc(w.info, w.x, w.y, w.z, w.list, Disc::DIR_X, r);
	r = box(4, 0, 0, 2, 0, 0);
	Disc::removeDisc(w.info, w.x, w.y, w.z, w.list, Disc::DIR_X | Disc::DIR_Y, r);
	EXPECT_EQ(r, box(4, 0, 0, 2, 0, 0));
	EXPECT_EQ(w.x, x);

	// a handled direction beyond the grid
	r = box(0, 0, 0, 5, 1, 0);
	EXPECT_EQ(projtest::stackOf([&]() { Disc::removeDisc(w.info, w.x, w.y, w.z, w.list, Disc::DIR_X, r); }),
			  "The range '[0, 0, 0] - [5, 1, 0]' reaches beyond the grid. | [Disc::removeDisc]\n");
	r = box(0, 0, 0, 4, 2, 0);
	EXPECT_EQ(projtest::stackOf([&]() { Disc::removeDisc(w.info, w.x, w.y, w.z, w.list, Disc::DIR_X | Disc::DIR_Y, r); }),
			  "The range '[0, 0, 0] - [4, 2, 0]' reaches beyond the grid. | [Disc::removeDisc]\n");
	// an info grid of another grid
	w.x.push_back(1);
	r = box(0, 0, 0, 4, 1, 0);
	EXPECT_EQ(projtest::stackOf([&]() { Disc::removeDisc(w.info, w.x, w.y, w.z, w.list, Disc::DIR_X, r); }),
			  "The assignment grid (5 x 2 x 1 elements) does not match the grid (6 x 2 x 1 elements). | [Disc::removeDisc]\n");
	w.x.pop_back();
	EXPECT_EQ(w.x, x);
	EXPECT_EQ(w.list, list);
	EXPECT_EQ(r, box(0, 0, 0, 4, 1, 0));
}
