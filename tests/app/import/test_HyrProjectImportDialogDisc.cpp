/*
 * Feeds hand-written section lines to the dialog's importDisc() and checks the project grid, the
 * assignment list, the log and the collected boundary conditions. The fixture writes the lines
 * into two sections of m_dlg, then runs the conversion, which fills the project in m_dlg and the
 * m_selections passed to it. Boundary conditions end up in m_selections, other accepted blocks in
 * the assignment list. The assignment tests share a grid of ten rows, so that row r from the top
 * is expected as row 9 - r. Conversions that must fail are run through test::stackTexts(), and the
 * first text of the stack is compared.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <KOR_Unit.h>

#include <HYGRION_Assignment.h>
#include <HYGRION_Range.h>

#include "ImportTestSupport.h"

namespace {

using test::warningLine;
using A = HYGRION::Assignment;

/*! Runs the grid and assignment converter on its own, on the given section lines. */
class HyrProjectImportDialogDiscTest : public test::ImportTest {
protected:
	// Both sections are replaced on each call, while the project and m_selections are not reset
	// here. Loops that call this repeatedly therefore compare only messages, not results.
	void importDisc(const std::vector<std::string> & disc, const std::vector<std::string> & assignments) {
		m_dlg.sections()[HyrProjectImportDialog::S_DISCRETISATION] = disc;
		m_dlg.sections()[HyrProjectImportDialog::S_ASSIGNMENTS] = assignments;
		m_dlg.importDisc(m_selections);
	}
	/*! A grid of 4 columns, 10 rows and 1 slice, and the given SELECTION blocks. */
	void importAssignments(const std::vector<std::string> & assignments) {
		// The ten y steps fix the mirroring used in the expected ranges: row 0 becomes 9, row 7
		// becomes 2.
		importDisc({ "X_STEPS = 1 1 1 1 m", "Y_STEPS = 1 1 1 1 1 1 1 1 1 1 m", "Z_STEPS = 1 m" }, assignments);
	}
	const std::vector<A> & assignments() { return m_dlg.project().m_assignments.m_assignmentList; }

	// Filled by the conversion: the key is a pair of location and range, the value the names of
	// the boundary conditions given for it.
	HyrProjectImportDialog::BoundaryConditionSelections m_selections;
};

/*! The lines of one SELECTION block. */
std::vector<std::string> selection(const std::string & name, const std::string & range, const std::string & type,
								   const std::string & location)
{
	// Nothing is checked here, so tests can pass unknown words or broken ranges. A range is
	// written "x1 y1 x2 y2" or "x1 y1 z1 x2 y2 z2", with rows counted from the top; location may
	// hold several words or none.
	return { "SELECTION", "  NAME = " + name, "  RANGE = " + range, "  TYPE = " + type, "  LOCATION = " + location };
}

// The left operand is a copy that grows along a chain of +, so the blocks keep their written
// order, on which the expected lists and logs depend.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string> & b) {
	a.insert(a.end(), b.begin(), b.end());
	return a;
}

// Takes project coordinates: rows are already counted from below here, unlike in the text given to
// selection().
HYGRION::Range range(unsigned int x1, unsigned int y1, unsigned int z1, unsigned int x2, unsigned int y2, unsigned int z2) {
	HYGRION::Range r;
	r.set(x1, y1, z1, x2, y2, z2);
	return r;
}


// --- grid ---

TEST_F(HyrProjectImportDialogDiscTest, GridStepsInMetresWithRowsFromBelow) {
	importDisc({ "THETA_Z = 30", "X_STEPS = 10 20 mm", "Y_STEPS = 1 2 3 m", "Z_STEPS = 0.5 m" }, {});
	const HYGRION::Disc & grid = m_dlg.project().m_discretization;
	// Numbers and unit have to change together: 10 and 20 mm are stored as 0.01 and 0.02 with unit
	// m.
	EXPECT_EQ(grid.m_xSteps.m_data, (std::vector<double>{ 0.01, 0.02 }));
	EXPECT_EQ(grid.m_xSteps.m_unit.name(), "m");
	// version 5 lists the rows from the top
	EXPECT_EQ(grid.m_ySteps.m_data, (std::vector<double>{ 3, 2, 1 }));
	EXPECT_EQ(grid.m_zSteps.m_data, (std::vector<double>{ 0.5 }));
	EXPECT_EQ(grid.m_thetaZ.name, "ThetaZ");
	EXPECT_EQ(grid.m_thetaZ.IO_unit.name(), "Deg");
	EXPECT_NEAR(grid.m_thetaZ.get_value(KOR::Unit("Deg")), 30, 1e-12);
	// The counts are the steps in x, y and z. The assignments heading is logged even when no block
	// follows.
	EXPECT_EQ(log(), "Grid: 2/3/1<br>Assignments:<br>");
}


TEST_F(HyrProjectImportDialogDiscTest, MissingThetaZKeepsDefault) {
	importDisc({ "X_STEPS = 1 m", "Y_STEPS = 1 m", "Z_STEPS = 0 m" }, {});
	const HYGRION::Disc & grid = m_dlg.project().m_discretization;
	// Compared with a fresh Disc instead of a number, so the test follows the default if that
	// changes.
	EXPECT_EQ(grid.m_thetaZ.value, HYGRION::Disc().m_thetaZ.value);
	EXPECT_EQ(grid.m_thetaZ.IO_unit.name(), "Deg");
	EXPECT_EQ(grid.geometry(), HYGRION::Disc::GEOMETRY_RSYM);
}


TEST_F(HyrProjectImportDialogDiscTest, UnreadableGridEndsConversion) {
	struct Case { std::vector<std::string> lines; std::string message; };
	const std::string noValues = "Error reading vector data. String was empty or did not contain any values "
								 "(started with string or similar)!";
	// An empty value, a missing line and a value starting with its unit give the same message.
	// 'furlongs' is no known unit at all, whereas 'kg' is known but no length and is refused with
	// the keyword named.
	const Case cases[] = {
		{ { "X_STEPS = 1 m", "Y_STEPS =", "Z_STEPS = 1 m" }, noValues },
		{ { "X_STEPS = 1 m", "Z_STEPS = 1 m" }, noValues },
		{ { "X_STEPS = 1 2 furlongs", "Y_STEPS = 1 m", "Z_STEPS = 1 m" }, "Invalid vector unit 'furlongs'!" },
		{ { "X_STEPS = 1 m", "Y_STEPS = 1 m", "Z_STEPS = m 1" }, noValues },
		// widths in another unit could not be read from the project file again
		{ { "X_STEPS = 1 2 kg", "Y_STEPS = 1 m", "Z_STEPS = 1 m" }, "Invalid unit 'kg' in X_STEPS, expected a unit of length." },
		{ { "X_STEPS = 1 m", "Y_STEPS = 1 m", "Z_STEPS = 1 m", "THETA_Z = north" }, "Could not convert 'north' into value." },
	};
	for (const Case & c : cases) {
		// Reads two lines, so a new case needs at least two.
		SCOPED_TRACE(c.lines[0] + " | " + c.lines[1]);
		const std::vector<std::string> stack = test::stackTexts([&] { importDisc(c.lines, {}); });
		// front() on an empty vector is undefined, hence the ASSERT, which ends the whole test and
		// not just this case.
		ASSERT_FALSE(stack.empty());
		EXPECT_EQ(stack.front(), c.message);
	}
}


// --- assignments ---

TEST_F(HyrProjectImportDialogDiscTest, RangesAreMirroredOnce) {
	importAssignments(selection("Brick", "0 0 3 2", "MATERIAL", "ELEMENT")
					  + selection("Plaster", "1 9 2 4 0 5", "MATERIAL", "LEFT RIGHT"));
	// One assignment for Brick and two for Plaster, whose block names two locations. Column 4 and
	// slices 2 to 5 lie beyond the 4 columns and 1 slice, yet are kept as given.
	ASSERT_EQ(assignments().size(), 3u);
	const A & brick = assignments()[0];
	EXPECT_EQ(brick.m_type, A::ST_MATERIAL);
	EXPECT_EQ(brick.m_location, A::SL_ELEMENT);
	EXPECT_EQ(brick.m_referenceName, "Brick");
	// with 10 rows, rows 0 to 2 from the top are rows 7 to 9 from below
	EXPECT_EQ(brick.m_range, range(0, 7, 0, 3, 9, 0));
	// "1 9 2 4 0 5" is rows 0 to 9 of slices 2 to 5 after ordering: the whole height, x and z kept
	for (std::size_t i = 1; i < 3; ++i) {
		EXPECT_EQ(assignments()[i].m_referenceName, "Plaster");
		EXPECT_EQ(assignments()[i].m_range, range(1, 0, 2, 4, 9, 5));
	}
	EXPECT_EQ(assignments()[1].m_location, A::SL_LEFT);
	EXPECT_EQ(assignments()[2].m_location, A::SL_RIGHT);
	EXPECT_EQ(log(), "Grid: 4/10/1<br>Assignments:<br>"
					 "&nbsp;&nbsp;Brick : [0, 7, 0] - [3, 9, 0] : Element<br>"
					 "&nbsp;&nbsp;Plaster : [1, 0, 2] - [4, 9, 5] : Left<br>"
					 "&nbsp;&nbsp;Plaster : [1, 0, 2] - [4, 9, 5] : Right<br>");
}


TEST_F(HyrProjectImportDialogDiscTest, KindsAndOutputNames) {
	// The three output types become ST_OUTPUT, and just the last extension is cut: "flux.left.out"
	// gives "flux.left". Seven blocks make eight assignments because "plain" has two locations.
	importAssignments(selection("ic", "0 0 0 0", "INITIALCOND", "ELEMENT")
					  + selection("fc", "0 0 0 0", "FIELDCOND", "ELEMENT")
					  + selection("kc", "0 0 0 0", "CONTACTCOND", "RIGHT")
					  + selection("flux.left.out", "0 0 0 0", "FLUXOUTPUT", "LEFT")
					  + selection("T.out", "0 0 0 0", "FIELDOUTPUT", "ELEMENT")
					  + selection("plain", "0 0 0 0", "OUTPUT", "TOP BOTTOM")
					  // only output names lose their extension
					  + selection("Brick.v2", "0 0 0 0", "MATERIAL", "ELEMENT"));
	std::vector<std::pair<A::type_t, std::string> > seen;
	for (const A & a : assignments())
		seen.emplace_back(a.m_type, a.m_referenceName);
	EXPECT_EQ(seen, (std::vector<std::pair<A::type_t, std::string> >{
		{ A::ST_INITIALCOND, "ic" }, { A::ST_FIELDCOND, "fc" }, { A::ST_CONTACTCOND, "kc" },
		{ A::ST_OUTPUT, "flux.left" }, { A::ST_OUTPUT, "T" }, { A::ST_OUTPUT, "plain" }, { A::ST_OUTPUT, "plain" },
		{ A::ST_MATERIAL, "Brick.v2" } }));
	EXPECT_EQ(assignments()[6].m_location, A::SL_BOTTOM);
}


TEST_F(HyrProjectImportDialogDiscTest, SkippedSelections) {
	// An unknown type is logged and skipped, an empty location is skipped without a log line. For
	// 'Far', 9 - 10 would wrap in unsigned arithmetic; the whole range is dropped, not clipped to
	// the rows that exist.
	importAssignments(selection("Wall", "0 0 0 0", "WALLCOND", "LEFT")
					  + selection("Nothing", "0 0 0 0", "MATERIAL", "")
					  // interfaces and contacts lie between elements: only the sides are converted
					  + selection("kc", "0 0 0 0", "CONTACTCOND", "ELEMENT LEFT")
					  + selection("bc", "0 0 0 0", "BOUNDARYCOND", "RIGHT ELEMENT")
					  // row 10 does not exist: mirrored it would wrap around
					  + selection("Far", "0 8 0 10", "MATERIAL", "ELEMENT")
					  + selection("<b>", "0 4294967295 0 0", "OUTPUT", "ELEMENT")
					  + selection("Last", "0 9 0 9", "MATERIAL", "ELEMENT"));
	ASSERT_EQ(assignments().size(), 2u);
	EXPECT_EQ(assignments()[0].m_referenceName, "kc");
	EXPECT_EQ(assignments()[0].m_location, A::SL_LEFT);
	EXPECT_EQ(assignments()[1].m_referenceName, "Last");
	// Row 9 is the last valid one and becomes 9 - 9 = 0.
	EXPECT_EQ(assignments()[1].m_range, range(0, 0, 0, 0, 0, 0));
	// The RIGHT side of 'bc' is kept although its ELEMENT is refused.
	ASSERT_EQ(m_selections.size(), 1u);
	EXPECT_EQ(m_selections.begin()->first.first, A::SL_RIGHT);
	// Messages follow the order of the words in LOCATION, so the warning for 'kc' stands before
	// its LEFT entry. The name '<b>' appears escaped because the log is HTML.
	EXPECT_EQ(log(), "Grid: 4/10/1<br>Assignments:<br>"
					 + warningLine("Unknown assignment type 'WALLCOND'.")
					 + warningLine("Assignment of 'kc' to ELEMENT is not possible for type 'CONTACTCOND', skipped.")
					 + "&nbsp;&nbsp;kc : [0, 9, 0] - [0, 9, 0] : Left<br>"
					 + warningLine("Assignment of 'bc' to ELEMENT is not possible for type 'BOUNDARYCOND', skipped.")
					 + warningLine("Range 0 8 0 10 of 'Far' lies outside the grid's 10 rows, skipped.")
					 + warningLine("Range 0 4294967295 0 0 of '&lt;b&gt;' lies outside the grid's 10 rows, skipped.")
					 + "&nbsp;&nbsp;Last : [0, 0, 0] - [0, 0, 0] : Element<br>");
}


TEST_F(HyrProjectImportDialogDiscTest, BoundaryConditionSelectionsAreCollected) {
	// "0 0 0 9" and "0 9 0 0" cover the same rows once the ends are ordered, so Outside and Rain
	// share one key. Sun has two locations and gets two keys.
	importAssignments(selection("Outside", "0 0 0 9", "BOUNDARYCOND", "LEFT")
					  + selection("Rain", "0 9 0 0", "BOUNDARYCOND", "LEFT")
					  + selection("Outside", "0 0 0 9", "BOUNDARYCOND", "LEFT")
					  + selection("Inside", "3 7 3 9", "BOUNDARYCOND", "RIGHT")
					  + selection("Sun", "0 7 0 9", "BOUNDARYCOND", "LEFT")
					  + selection("Sun", "0 7 0 9", "BOUNDARYCOND", "TOP"));
	// never an assignment of their own, never logged as one
	EXPECT_TRUE(assignments().empty());
	EXPECT_EQ(log(), "Grid: 4/10/1<br>Assignments:<br>");

	// ordered by location, then range; names in file order, repeated names kept
	using Entry = std::pair<std::pair<A::location_t, HYGRION::Range>, std::vector<std::string> >;
	const std::vector<Entry> entries(m_selections.begin(), m_selections.end());
	// Both LEFT entries start at row 0, so the upper row decides: 2 comes before 9.
	const std::vector<Entry> expected = {
		{ { A::SL_LEFT, range(0, 0, 0, 0, 2, 0) }, { "Sun" } },
		{ { A::SL_LEFT, range(0, 0, 0, 0, 9, 0) }, { "Outside", "Rain", "Outside" } },
		{ { A::SL_RIGHT, range(3, 0, 0, 3, 2, 0) }, { "Inside" } },
		{ { A::SL_TOP, range(0, 0, 0, 0, 2, 0) }, { "Sun" } },
	};
	EXPECT_EQ(entries, expected);
}


TEST_F(HyrProjectImportDialogDiscTest, MalformedSelectionsEndConversion) {
	struct Case { std::vector<std::string> lines; std::string message; };
	// Unlike an unknown type, an unknown location ends the conversion, even behind a valid word,
	// and lower case counts as unknown. A missing RANGE line is reported as an empty range.
	const Case cases[] = {
		{ selection("Brick", "0 0 0 0", "MATERIAL", "ELEMENT FRONT"), "Unknown location type 'FRONT'" },
		{ selection("Brick", "0 0 0 0", "MATERIAL", "left"), "Unknown location type 'left'" },
		{ selection("Brick", "0 0 1", "MATERIAL", "ELEMENT"), "Invalid or unsupported range format '0 0 1'" },
		{ selection("Brick", "0 -1 0 0", "MATERIAL", "ELEMENT"), "Invalid or unsupported range format '0 -1 0 0'" },
		{ { "SELECTION", "  NAME = Brick", "  TYPE = MATERIAL", "  LOCATION = LEFT" }, "Invalid or unsupported range format ''" },
		{ { "NAME = Brick", "SELECTION" }, "Expected section header in first non-empty line:\n'NAME = Brick'" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.message);
		// The grid supplied by importAssignments() is valid, so the error has to come from the
		// block.
		const std::vector<std::string> stack = test::stackTexts([&] { importAssignments(c.lines); });
		ASSERT_FALSE(stack.empty());
		EXPECT_EQ(stack.front(), c.message);
	}
}

} // namespace
