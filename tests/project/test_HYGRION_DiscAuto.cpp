/*
 * Checks automatic and manual splitting of columns, rows and slices into finer steps, and the
 * shifting of the assignments whose index ranges refer to that grid. On the automatic path an info
 * grid is built from the assignments, autoDisc picks a refinement mode for each column from it,
 * and then step lists, assignment ranges and the caller's range are changed in place. Most
 * expected lists come from calcVariableSteps itself, so the tests fix the choice of mode, the
 * joining and the index shifts rather than the step formula. The info grid must match the step
 * lists in size, so it has to be rebuilt after each change of the grid.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <HYGRION_Assignment.h>
#include <HYGRION_Disc.h>
#include <HYGRION_MaterialReference.h>

#include "AssignmentTestUtils.h"
#include "ProjectTestUtils.h"
#include "TestMessageCapture.h"

using HYGRION::Assignment;
using HYGRION::Disc;
using HYGRION::Range;
using Steps = std::vector<double>;
using Info = Disc::AssignmentInfo;

using projtest::assignment;
using projtest::box;

namespace {

// The name takes effect only if it equals the m_displayName of an entry in refs;
// updateDiscAssignmentGrid leaves the cells as they were for an unknown name.
Assignment material(const Range & r, const std::string & name) {
	return assignment(Assignment::ST_MATERIAL, Assignment::SL_ELEMENT, r, name);
}

// All interfaces share one name, as only their side and range matter to the refinement.
Assignment interface(Assignment::location_t loc, const Range & r) {
	return assignment(Assignment::ST_INTERFACE, loc, r, "I");
}

/*! The variable list for one element, as the automatic discretisation should compute it. */
Steps variable(double width, Disc::mode_t mode, double dmin, double dmax, double stretch, bool incremental) {
	Steps s;
	// With incremental false the stretch argument is taken as the delta of the analytical formula,
	// so callers must pass the converted value themselves.
	Disc::calcVariableSteps(width, mode, dmin, dmax, stretch, incremental, s);
	return s;
}

Steps concat(const std::vector<Steps> & lists) {
	Steps all;
	for (const Steps & l : lists)
		all.insert(all.end(), l.begin(), l.end());
	return all;
}

unsigned int count(const Steps & s) {
	// Range indices are unsigned, so an expression such as count(a) - 1 needs a list that is not
	// empty; otherwise it would wrap around.
	return static_cast<unsigned int>(s.size());
}

/*! A construction with its grid, assignments and material references. */
struct Construction {
	void updateInfo() {
		Disc::updateDiscAssignmentGrid(count(x), count(y), count(z), list, refs, info);
	}
	void autoDisc(int dirs, Range & r, double dmin, double dmax, double f, bool incremental) {
		// Rebuilding the info grid first means a test may edit the step lists or assignments
		// freely before this call. Tests that need a mismatched grid call Disc::autoDisc directly.
		updateInfo();
		Disc::autoDisc(info, x, y, z, list, dirs, r, dmin, dmax, f, incremental);
	}

	Steps x;
	Steps y = { 1 };
	Steps z = { 1 };
	std::vector<Assignment> list;
	// The cells of info hold pointers into this vector, so resizing it after updateInfo would
	// leave them dangling.
	std::vector<HYGRION::MaterialReference> refs;
	KOR::matrix_3d<Info> info;
};

/*! A wall of two layers, A and B, with interfaces on both outer sides. */
Construction twoLayerWall(double widthA = 0.1, double widthB = 0.2) {
	Construction c;
	c.x = { widthA, widthB };
	c.refs.resize(2);
	c.refs[0].m_displayName = "A";
	c.refs[1].m_displayName = "B";
	// Tests address these entries by position: 0 and 1 are the layers, 2 the left and 3 the right
	// interface. The right one stays last so that pop_back removes it.
	c.list = { material(box(0, 0, 0, 0, 0, 0), "A"), material(box(1, 0, 0, 1, 0, 0), "B"),
			   interface(Assignment::SL_LEFT, box(0, 0, 0, 0, 0, 0)),
			   interface(Assignment::SL_RIGHT, box(1, 0, 0, 1, 0, 0)) };
	return c;
}

} // namespace


TEST(DiscAuto, TwoLayerWallIsRefinedAtBordersAndInterfaces) {
	test::MessageCapture messages;
	Construction c = twoLayerWall();
	Range r = box(0, 0, 0, 1, 0, 0);
	c.autoDisc(Disc::DIR_X, r, 0.01, 1, 1.5, true);

	// both layers touch the other layer on one side and an interface on the other
	const Steps a = variable(0.1, Disc::MODE_BOTH_SIDES, 0.01, 1, 1.5, true);
	const Steps b = variable(0.2, Disc::MODE_BOTH_SIDES, 0.01, 1, 1.5, true);
	// The widths add up to the old column: 2 * (0.01 + 0.015) + 0.05 = 0.1.
	ASSERT_EQ(a.size(), 7u);	// 0.01, 0.015, three thirds of 0.05, 0.015, 0.01
	EXPECT_EQ(c.x, concat({ a, b }));
	// With seven steps, A occupies columns 0..6 and B starts at 7. The range passed in grows to
	// cover both new stretches.
	EXPECT_EQ(r, box(0, 0, 0, count(a) + count(b) - 1, 0, 0));
	EXPECT_EQ(c.list[0].m_range, box(0, 0, 0, count(a) - 1, 0, 0));
	EXPECT_EQ(c.list[1].m_range, box(count(a), 0, 0, count(a) + count(b) - 1, 0, 0));
	// An interface does not spread over the refined column. It collapses onto the outermost new
	// one, the first for a left side and the last for a right side.
	EXPECT_EQ(c.list[2].m_range, box(0, 0, 0, 0, 0, 0));
	EXPECT_EQ(c.list[3].m_range, box(count(a) + count(b) - 1, 0, 0, count(a) + count(b) - 1, 0, 0));
	EXPECT_EQ(c.y, Steps({ 1 }));

	// There are two headings and two messages per column. The first of each pair ends without a
	// line break and the MSG_CONT entry completes it with the number of steps.
	ASSERT_EQ(messages.m_entries.size(), 6u);
	const std::string texts[] = { "Updating boundary ID grid\n", "Discretization columns\n",
		"  Discretizing column 0 (dx=0.1) with discMode 3 into ", "7 elements\n",
		"  Discretizing column 1 (dx=0.2) with discMode 3 into ", std::to_string(b.size()) + " elements\n" };
	const KOR::msg_type_t types[] = { KOR::MSG_PROGRESS, KOR::MSG_PROGRESS, KOR::MSG_PROGRESS, KOR::MSG_CONT,
									  KOR::MSG_PROGRESS, KOR::MSG_CONT };
	for (std::size_t i = 0; i < 6; ++i) {
		EXPECT_EQ(messages.m_entries[i].text, texts[i]);
		EXPECT_EQ(messages.m_entries[i].type, types[i]) << texts[i];
		EXPECT_EQ(messages.m_entries[i].functionId, "[Disc::autoDisc]");
		EXPECT_EQ(messages.m_entries[i].level, 3);
	}
}


TEST(DiscAuto, AdiabaticSurfaceAndEmptyColumnsStayCoarse) {
	test::MessageCapture messages;
	Construction c = twoLayerWall();
	c.list.pop_back();					// no interface on the right side
	c.x.push_back(0.5);					// a third column without material, wider than dmax
	Range r = box(0, 0, 0, 2, 0, 0);
	// The limit of 0.05 is below the width of the third column, which shows that a column without
	// material is not split even when it exceeds dmax.
	c.autoDisc(Disc::DIR_X, r, 0.01, 0.05, 1.5, true);

	const Steps a = variable(0.1, Disc::MODE_BOTH_SIDES, 0.01, 0.05, 1.5, true);
	// B borders on A at its lower side. The empty column on its upper side does not count as
	// another material, and with the interface gone nothing calls for fine steps there.
	const Steps b = variable(0.2, Disc::MODE_LOWER_SIDE, 0.01, 0.05, 1.5, true);
	EXPECT_EQ(c.x, concat({ a, b, { 0.5 } }));
	// The empty column remains one step, so its index is the number of steps before it.
	EXPECT_EQ(r.x2, count(a) + count(b));
	EXPECT_EQ(messages.m_entries[4].text, "  Discretizing column 1 (dx=0.2) with discMode 1 into ");
	EXPECT_EQ(messages.m_entries[6].text, "  Discretizing column 2 (dx=0.5) with discMode 0 into ");
	EXPECT_EQ(messages.m_entries[7].text, "1 elements\n");
}


TEST(DiscAuto, AnalyticalListsUseDeltaFromTheStretchFactor) {
	Construction c = twoLayerWall();
	Range r = box(0, 0, 0, 1, 0, 0);
	c.autoDisc(Disc::DIR_X, r, 0.001, 1, 1.25, false);
	// stretch factor 1.25 -> delta = 0.5*1.25 + 1.6 = 2.225
	const Steps a = variable(0.1, Disc::MODE_BOTH_SIDES, 0.001, 1, 2.225, false);
	const Steps b = variable(0.2, Disc::MODE_BOTH_SIDES, 0.001, 1, 2.225, false);
	Steps direct;
	// The two-sided analytical routine takes no maximum width, so the dmax of 1 plays no part in
	// this comparison.
	Disc::doubleSidedDiscAnalytical(0.1, 0.001, 2.225, direct);
	EXPECT_EQ(a, direct);
	EXPECT_EQ(c.x, concat({ a, b }));
}


TEST(DiscAuto, RangeInsideTheGridMovesTheAssignmentsBehindIt) {
	// six columns of one material: columns 2..4 are discretised, an output sits on column 5
	Construction c;
	c.x = { 0.1, 0.1, 0.05, 0.003, 0.04, 0.1 };
	c.refs.resize(1);
	c.refs[0].m_displayName = "A";
	c.list = { material(box(0, 0, 0, 5, 0, 0), "A"),
			   assignment(Assignment::ST_OUTPUT, Assignment::SL_ELEMENT, box(5, 0, 0, 5, 0, 0), "O") };
	Range r = box(2, 0, 0, 4, 0, 0);
	c.autoDisc(Disc::DIR_X, r, 0.002, 1, 1.5, true);
	// Both-sides mode is expected for all three columns although they touch no other material and
	// carry no interface.
	const Steps l2 = variable(0.05, Disc::MODE_BOTH_SIDES, 0.002, 1, 1.5, true);
	const Steps l3 = variable(0.003, Disc::MODE_BOTH_SIDES, 0.002, 1, 1.5, true);
	const Steps l4 = variable(0.04, Disc::MODE_BOTH_SIDES, 0.002, 1, 1.5, true);
	// A third of 0.003 is 0.001, so these steps are narrower than dmin.
	ASSERT_EQ(l3.size(), 3u);	// dmin > W/3: three thirds
	const unsigned int n = count(l2) + count(l3) + count(l4);
	EXPECT_EQ(c.x, concat({ { 0.1, 0.1 }, l2, l3, l4, { 0.1 } }));
	EXPECT_EQ(r, box(2, 0, 0, 2 + n - 1, 0, 0));
	// Three columns become n, so every index behind them moves by n - 3. The material starts
	// before the range and only its end moves, while the output on column 5 moves as a whole.
	EXPECT_EQ(c.list[0].m_range, box(0, 0, 0, 5 + n - 3, 0, 0));
	EXPECT_EQ(c.list[1].m_range, box(5 + n - 3, 0, 0, 5 + n - 3, 0, 0));
}


TEST(DiscAuto, RowModesComeFromTheGridBeforeTheColumnsAreSplit) {
	test::MessageCapture messages;
	// 2 x 2 grid: A bottom left, B everywhere else; a Top interface on the upper row
	Construction c;
	c.x = { 0.1, 0.2 };
	c.y = { 0.3, 0.1 };
	c.refs.resize(2);
	c.refs[0].m_displayName = "A";
	c.refs[1].m_displayName = "B";
	// Order matters: B fills all four cells first and A then replaces it in cell (0, 0).
	c.list = { material(box(0, 0, 0, 1, 1, 0), "B"), material(box(0, 0, 0, 0, 0, 0), "A"),
			   interface(Assignment::SL_TOP, box(0, 1, 0, 1, 1, 0)) };
	Range r = box(0, 0, 0, 1, 1, 0);
	c.autoDisc(Disc::DIR_X | Disc::DIR_Y, r, 0.01, 1, 1.5, true);

	// columns: 0 has a material on its right only, 1 on its left only; rows: 0 has one above
	// only, 1 has one below and the interface on top
	const Steps c0 = variable(0.1, Disc::MODE_UPPER_SIDE, 0.01, 1, 1.5, true);
	const Steps c1 = variable(0.2, Disc::MODE_LOWER_SIDE, 0.01, 1, 1.5, true);
	const Steps r0 = variable(0.3, Disc::MODE_UPPER_SIDE, 0.01, 1, 1.5, true);
	const Steps r1 = variable(0.1, Disc::MODE_BOTH_SIDES, 0.01, 1, 1.5, true);
	// the modes must tell the lists apart
	ASSERT_NE(r1, variable(0.1, Disc::MODE_LOWER_SIDE, 0.01, 1, 1.5, true));
	// Without these checks a wrong mode could go unnoticed, because different modes may give the
	// same list for some widths.
	ASSERT_NE(r0, variable(0.3, Disc::MODE_BOTH_SIDES, 0.01, 1, 1.5, true));
	ASSERT_NE(c0, variable(0.1, Disc::MODE_BOTH_SIDES, 0.01, 1, 1.5, true));
	ASSERT_NE(c1, variable(0.2, Disc::MODE_BOTH_SIDES, 0.01, 1, 1.5, true));
	EXPECT_EQ(c.x, concat({ c0, c1 }));
	EXPECT_EQ(c.y, concat({ r0, r1 }));
	const unsigned int nx = count(c0) + count(c1);
	const unsigned int ny = count(r0) + count(r1);
	EXPECT_EQ(r, box(0, 0, 0, nx - 1, ny - 1, 0));
	EXPECT_EQ(c.list[0].m_range, box(0, 0, 0, nx - 1, ny - 1, 0));
	EXPECT_EQ(c.list[1].m_range, box(0, 0, 0, count(c0) - 1, count(r0) - 1, 0));
	// The top interface ends up on the last new row only, but spans all new columns.
	EXPECT_EQ(c.list[2].m_range, box(0, ny - 1, 0, nx - 1, ny - 1, 0));
	// all lists are computed (and reported) before anything is inserted
	ASSERT_EQ(messages.m_entries.size(), 11u);
	// Entry 0 reports the boundary grid, 1 is the column heading and 2..5 belong to the two
	// columns, so the rows start at 6.
	EXPECT_EQ(messages.m_entries[6].text, "Discretization rows\n");
	EXPECT_EQ(messages.m_entries[9].text, "  Discretizing row 1 (dx=0.1) with discMode 3 into ");
}


TEST(DiscAuto, SlicesOfAThreeDimensionalGrid) {
	test::MessageCapture messages;
	Construction c;
	c.x = { 1 };
	c.z = { 0.1, 0.2, 0.3 };
	c.refs.resize(2);
	c.refs[0].m_displayName = "A";
	c.refs[1].m_displayName = "B";
	// A on slice 0 with an interface at the back, B on slice 1, slice 2 empty
	c.list = { material(box(0, 0, 0, 0, 0, 0), "A"), material(box(0, 0, 1, 0, 0, 1), "B"),
			   interface(Assignment::SL_BACK, box(0, 0, 0, 0, 0, 0)) };
	Range r = box(0, 0, 0, 0, 0, 2);
	c.autoDisc(Disc::DIR_Z, r, 0.01, 1, 1.5, true);
	// For slices, back is the lower side and front the upper one. Slice 0 has its interface at the
	// back and B in front, hence both sides; slice 1 has A behind it and an empty slice in front.
	const Steps s0 = variable(0.1, Disc::MODE_BOTH_SIDES, 0.01, 1, 1.5, true);
	const Steps s1 = variable(0.2, Disc::MODE_LOWER_SIDE, 0.01, 1, 1.5, true);
	EXPECT_EQ(c.z, concat({ s0, s1, { 0.3 } }));
	EXPECT_EQ(c.x, Steps({ 1 }));
	EXPECT_EQ(r, box(0, 0, 0, 0, 0, count(s0) + count(s1)));
	EXPECT_EQ(c.list[1].m_range, box(0, 0, count(s0), 0, 0, count(s0) + count(s1) - 1));
	EXPECT_EQ(messages.m_entries[1].text, "Discretization stack planes\n");
	EXPECT_EQ(messages.m_entries[2].text, "  Discretizing stack plane 0 (dx=0.1) with discMode 3 into ");
	EXPECT_EQ(messages.m_entries[6].text, "  Discretizing stack plane 2 (dx=0.3) with discMode 0 into ");
}


TEST(DiscAuto, ChecksBeforeChanging) {
	Construction c = twoLayerWall();
	// One info grid serves all the cases, which works because none of them may change the step
	// lists or the assignments.
	c.updateInfo();
	const Steps x = c.x;
	const std::vector<Assignment> list = c.list;
	struct Case {
		Range		range;
		int			dirs;
		double		f;
		std::string	stack;
	};
	// Last indices are inclusive, so 2 is already outside a grid of two columns, and row 1 is
	// outside a grid of one row. A first index above the last is refused as well.
	const Case cases[] = {
		{ box(0, 0, 0, 2, 0, 0), Disc::DIR_X, 1.5, "Invalid range '[0, 0, 0] - [2, 0, 0]' for the grid. | [Disc::autoDisc]\n" },
		{ box(1, 0, 0, 0, 0, 0), Disc::DIR_X, 1.5, "Invalid range '[1, 0, 0] - [0, 0, 0]' for the grid. | [Disc::autoDisc]\n" },
		{ box(0, 0, 0, 1, 1, 0), Disc::DIR_X | Disc::DIR_Y, 1.5, "Invalid range '[0, 0, 0] - [1, 1, 0]' for the grid. | [Disc::autoDisc]\n" },
		// growth factor below 1: rejected while the lists are computed, before anything is inserted
		{ box(0, 0, 0, 1, 0, 0), Disc::DIR_X, 0.9, "Invalid growth factor 0.9, must be at least 1. | [Disc::calcVariableSteps]\n" },
	};
	for (const Case & k : cases) {
		test::MessageCapture messages;
		Range r = k.range;
		EXPECT_EQ(projtest::stackOf([&]() { Disc::autoDisc(c.info, c.x, c.y, c.z, c.list, k.dirs, r, 0.01, 1, k.f, true); }), k.stack);
		EXPECT_EQ(r, k.range);
		EXPECT_EQ(c.x, x);
		EXPECT_EQ(c.list, list);
	}
	// The added column makes info outdated: it still describes 2 columns while x has 3. The range
	// itself is valid, so only the size comparison can catch this.
	c.x.push_back(0.1);
	Range r = box(0, 0, 0, 1, 0, 0);
	EXPECT_EQ(projtest::stackOf([&]() { Disc::autoDisc(c.info, c.x, c.y, c.z, c.list, Disc::DIR_X, r, 0.01, 1, 1.5, true); }),
			  "The assignment grid (2 x 1 x 1 elements) does not match the grid (3 x 1 x 1 elements). | [Disc::autoDisc]\n");
}


TEST(DiscAuto, GridGeneratorSequenceRediscretisesAWall) {
	// a wall discretised before: A on columns 0..3, B on 4..5, interfaces outside
	Construction c;
	c.x = { 0.125, 0.125, 0.125, 0.125, 0.25, 0.25 };
	c.refs.resize(2);
	c.refs[0].m_displayName = "A";
	c.refs[1].m_displayName = "B";
	c.list = { material(box(0, 0, 0, 3, 0, 0), "A"), material(box(4, 0, 0, 5, 0, 0), "B"),
			   interface(Assignment::SL_LEFT, box(0, 0, 0, 0, 0, 0)),
			   interface(Assignment::SL_RIGHT, box(5, 0, 0, 5, 0, 0)) };
	Range r = box(0, 0, 0, 5, 0, 0);
	c.updateInfo();
	// This call shortens x and so outdates info; the rebuild inside c.autoDisc is what makes the
	// next step possible. The updated r is passed on as its input.
	Disc::removeDisc(c.info, c.x, c.y, c.z, c.list, Disc::DIR_X, r);
	// Four widths of 0.125 and two of 0.25 both add up to exactly 0.5 in binary, so an exact
	// comparison holds.
	EXPECT_EQ(c.x, Steps({ 0.5, 0.5 }));
	EXPECT_EQ(r, box(0, 0, 0, 1, 0, 0));
	c.autoDisc(Disc::DIR_X, r, 0.01, 1, 1.5, true);

	// the same as discretising the undivided wall
	Construction fresh = twoLayerWall(0.5, 0.5);
	Range rf = box(0, 0, 0, 1, 0, 0);
	fresh.autoDisc(Disc::DIR_X, rf, 0.01, 1, 1.5, true);
	EXPECT_EQ(c.x, fresh.x);
	EXPECT_EQ(r, rf);
	EXPECT_EQ(c.list, fresh.list);
}


TEST(DiscManual, EquidistantDiscretisesOnlyTheFirstColumn) {
	Steps x = { 0.1, 0.2, 0.3 };
	Steps y = { 1 };
	Steps z = { 1 };
	std::vector<Assignment> list = { material(box(0, 0, 0, 2, 0, 0), "A"), material(box(2, 0, 0, 2, 0, 0), "B") };
	// the last index is ignored on entry, even beyond the grid; maximum width and stretch 0 (equi mode)
	Range r = box(1, 0, 0, 99, 0, 0);
	Disc::manualDisc(x, y, z, list, Disc::DIR_X, r, true, Disc::MODE_NONE, 0.03, 0, 0, false);
	// 0.2/0.03 -> 7 steps of 0.0285714
	Steps seven;
	// 0.2 / 0.03 is about 6.67 and is rounded up, which keeps the steps at or below the requested
	// width.
	Disc::calcEquidistantSteps(0.2, 0.03, seven);
	ASSERT_EQ(seven.size(), 7u);
	EXPECT_EQ(x, concat({ { 0.1 }, seven, { 0.3 } }));
	// On return the range covers the new steps, 1..7. Column 2 moves by 7 - 1 = 6 to index 8.
	EXPECT_EQ(r, box(1, 0, 0, 7, 0, 0));
	EXPECT_EQ(list[0].m_range, box(0, 0, 0, 8, 0, 0));
	EXPECT_EQ(list[1].m_range, box(8, 0, 0, 8, 0, 0));
}


TEST(DiscManual, VariableStepsInSeveralDirections) {
	Steps x = { 0.2 };
	Steps y = { 0.1 };
	Steps z = { 0.3, 0.3 };
	std::vector<Assignment> list = { material(box(0, 0, 0, 0, 0, 1), "A") };
	Range r = box(0, 0, 1, 0, 0, 1);
	// The caller names the mode here and it applies to every chosen direction, so no info grid or
	// material list is needed.
	Disc::manualDisc(x, y, z, list, Disc::DIR_X | Disc::DIR_Y | Disc::DIR_Z, r, false, Disc::MODE_LOWER_SIDE,
					 0.01, 0.05, 1.5, true);
	const Steps lx = variable(0.2, Disc::MODE_LOWER_SIDE, 0.01, 0.05, 1.5, true);
	const Steps ly = variable(0.1, Disc::MODE_LOWER_SIDE, 0.01, 0.05, 1.5, true);
	const Steps lz = variable(0.3, Disc::MODE_LOWER_SIDE, 0.01, 0.05, 1.5, true);
	EXPECT_EQ(x, lx);
	EXPECT_EQ(y, ly);
	// The range starts at slice 1, so slice 0 keeps its width and the new steps take the indices
	// from 1 to count(lz).
	EXPECT_EQ(z, concat({ { 0.3 }, lz }));
	EXPECT_EQ(r, box(0, 0, 1, count(lx) - 1, count(ly) - 1, count(lz)));
	EXPECT_EQ(list[0].m_range, box(0, 0, 0, count(lx) - 1, count(ly) - 1, count(lz)));
}


TEST(DiscManual, StopsAtTheFirstDirectionNotWiderThanTheStepWidth) {
	Steps x = { 0.02 };
	Steps y = { 1 };
	Steps z = { 1 };
	std::vector<Assignment> list;
	Range r = box(0, 0, 0, 0, 0, 0);
	// The column is exactly as wide as the step, which ends the whole call: the row of width 1
	// stays undivided although it is chosen too.
	Disc::manualDisc(x, y, z, list, Disc::DIR_X | Disc::DIR_Y, r, true, Disc::MODE_NONE, 0.02, 0, 0, false);
	EXPECT_EQ(x, Steps({ 0.02 }));
	EXPECT_EQ(y, Steps({ 1 }));
	EXPECT_EQ(r, box(0, 0, 0, 0, 0, 0));
}


TEST(DiscManual, ChecksBeforeChanging) {
	Steps x = { 0.05 };
	Steps y = { 1 };
	Steps z = { 1 };
	const std::vector<Assignment> original = { material(box(0, 0, 0, 0, 0, 0), "A") };
	std::vector<Assignment> list = original;
	// Only the row index is wrong, yet the column must stay untouched as well, so the start is
	// checked for the chosen directions before any splitting.
	Range r = box(0, 1, 0, 0, 0, 0);
	EXPECT_EQ(projtest::stackOf([&]() {
		Disc::manualDisc(x, y, z, list, Disc::DIR_X | Disc::DIR_Y, r, true, Disc::MODE_NONE, 0.01, 0, 0, false);
	}), "The range '[0, 1, 0] - [0, 0, 0]' starts outside the grid. | [Disc::manualDisc]\n");

	// x would become three thirds without any check (0.02 > 0.05/3); the growth factor of the
	// row fails: x stays as it was
	r = box(0, 0, 0, 0, 0, 0);
	EXPECT_EQ(projtest::stackOf([&]() {
		Disc::manualDisc(x, y, z, list, Disc::DIR_X | Disc::DIR_Y, r, false, Disc::MODE_BOTH_SIDES, 0.02, 0.1, 0.5, true);
	}), "Invalid growth factor 0.5, must be at least 1. | [Disc::calcVariableSteps]\n");
	// An unchanged x shows that the lists of all directions are computed before the first one is
	// inserted.
	EXPECT_EQ(x, Steps({ 0.05 }));
	EXPECT_EQ(y, Steps({ 1 }));
	EXPECT_EQ(list, original);
	EXPECT_EQ(r, box(0, 0, 0, 0, 0, 0));
}
