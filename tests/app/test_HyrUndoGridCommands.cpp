#include <algorithm>
#include <string>
#include <vector>

#include <QUndoStack>

#include <gtest/gtest.h>

#include <HYGRION_Project.h>

#include "CommandTestSupport.h"
#include "HyrUndoAssignments.h"
#include "HyrUndoCellDimension.h"
#include "HyrUndoModifyGrid.h"

namespace {

class HyrUndoGridCommands : public test::CommandTest {
protected:
	std::vector<double> & columns() { return project().m_discretization.m_xSteps.m_data; }
	std::vector<double> & rows() { return project().m_discretization.m_ySteps.m_data; }
	std::vector<HYGRION::Assignment> & assignments() { return project().m_assignments.m_assignmentList; }
};

/*! The ranges of the assignments as "x1 y1 x2 y2" texts (z is 0 in the fixture's 2D grid). */
std::vector<std::string> ranges(const std::vector<HYGRION::Assignment> & list) {
	std::vector<std::string> r;
	for (const HYGRION::Assignment & a : list)
		r.push_back(std::to_string(a.m_range.x1) + " " + std::to_string(a.m_range.y1) + " "
					+ std::to_string(a.m_range.x2) + " " + std::to_string(a.m_range.y2));
	return r;
}

} // namespace


TEST_F(HyrUndoGridCommands, AssignmentUndoRestoresTheListElementByElement) {
	const std::vector<HYGRION::Assignment> before = assignments();
	// the assignment table moves the interface assignment to the top and retargets a material
	HYGRION::Assignments changed = project().m_assignments;
	std::rotate(changed.m_assignmentList.begin(), changed.m_assignmentList.begin() + 4,
				changed.m_assignmentList.begin() + 5);
	changed.m_assignmentList[1].m_referenceName = "Solid brick";
	(new HyrUndoAssignments("Modified assignments", changed))->push();
	EXPECT_EQ(assignments(), changed.m_assignmentList);
	EXPECT_EQ(assignments()[0].m_referenceName, "Cellar");

	stack().undo();
	ASSERT_EQ(assignments().size(), before.size());
	for (std::size_t i = 0; i < before.size(); ++i)
		EXPECT_TRUE(assignments()[i] == before[i]) << "assignment " << i;
	stack().redo();
	EXPECT_EQ(assignments(), changed.m_assignmentList);
	EXPECT_EQ(signalsSent(), std::vector<std::string>({ "0:0", "0:0", "0:0" }));
}


TEST_F(HyrUndoGridCommands, CellDimensionKeepsTheOtherDirection) {
	// column 3 of 0.02 m becomes 0.035 m wide; the editor passes row 2's current height
	ASSERT_EQ(columns()[3], 0.02);
	ASSERT_EQ(rows()[2], 0.4);
	const std::vector<double> otherColumns = columns();
	(new HyrUndoCellDimension("Element width changed", HyrUndoCellDimension::CellIndex(3, 2), project().m_assignments,
							  0.035, rows()[2]))->push();
	ASSERT_EQ(m_recorder->m_signals.size(), 1u);
	EXPECT_EQ(m_recorder->m_signals[0].m_type, 10);
	void * const cell = m_recorder->m_signals[0].m_data;
	EXPECT_EQ(*static_cast<const HyrUndoCellDimension::CellIndex *>(cell), HyrUndoCellDimension::CellIndex(3, 2));
	m_recorder->m_signals.clear();

	const double widths[] = { 0.035, 0.02, 0.035, 0.02, 0.035 };
	for (int step = 0; step < 5; ++step) {
		SCOPED_TRACE(step);
		EXPECT_EQ(columns()[3], widths[step]);
		// the height went through the exchange and came back as the very same number
		EXPECT_EQ(rows(), std::vector<double>({ 0.4, 0.2, 0.4 }));
		std::vector<double> others = columns();
		others[3] = 0.02;
		EXPECT_EQ(others, otherColumns);
		if (step % 2 == 0)
			stack().undo();
		else
			stack().redo();
		// every announcement points to the same (column, row) pair
		ASSERT_EQ(m_recorder->m_signals.size(), 1u);
		EXPECT_EQ(m_recorder->m_signals[0].m_type, 10);
		EXPECT_EQ(m_recorder->m_signals[0].m_data, cell);
		m_recorder->m_signals.clear();
	}
}


TEST_F(HyrUndoGridCommands, InsertedColumnUndone) {
	const std::string before = text();
	const std::vector<double> oldColumns = columns();
	const std::vector<std::string> oldRanges = ranges(assignments());
	// the construction editor inserts a column of 0.01 m in front of column 2 and turns the construction
	HYGRION::Disc disc = project().m_discretization;
	HYGRION::Assignments moved = project().m_assignments;
	HYGRION::Disc::modifySteps(HYGRION::Disc::DIR_X, { 0.01, 0.02 }, 2, 2, 10, 3, 1, disc.m_xSteps.m_data,
							   moved.m_assignmentList);
	disc.m_thetaZ.set(45, KOR::Unit("Deg"));
	(new HyrUndoModifyGrid("Column inserted at index 2", disc, moved))->push();
	EXPECT_EQ(columns().size(), 11u);
	EXPECT_DOUBLE_EQ(project().m_discretization.m_thetaZ.get_value(KOR::Unit("Deg")), 45);
	// calcium silicate 1..4 -> 1..5, brick 5..9 -> 6..10
	EXPECT_EQ(ranges(assignments())[1], "1 0 5 2");
	EXPECT_EQ(ranges(assignments())[2], "6 0 10 2");

	stack().undo();
	EXPECT_EQ(columns(), oldColumns);
	EXPECT_DOUBLE_EQ(project().m_discretization.m_thetaZ.get_value(KOR::Unit("Deg")), 90);
	EXPECT_EQ(ranges(assignments()), oldRanges);
	EXPECT_EQ(text(), before);
	EXPECT_EQ(signalsSent(), std::vector<std::string>({ "11:0", "11:0" }));
}


TEST_F(HyrUndoGridCommands, CellDimensionThenColumnsRemoved) {
	const std::string before = text();
	// column 5 becomes 0.03 m wide, then the columns 7 to 9 go
	(new HyrUndoCellDimension("Element width changed", HyrUndoCellDimension::CellIndex(5, 0), project().m_assignments,
							  0.03, rows()[0]))->push();
	HYGRION::Disc disc = project().m_discretization;
	HYGRION::Assignments moved = project().m_assignments;
	HYGRION::Disc::modifySteps(HYGRION::Disc::DIR_X, {}, 7, 9, 10, 3, 1, disc.m_xSteps.m_data, moved.m_assignmentList);
	(new HyrUndoModifyGrid("Columns removed", disc, moved))->push();
	const std::vector<double> reduced = { 0.005, 0.01, 0.02, 0.02, 0.01, 0.03, 0.06 };
	EXPECT_EQ(columns(), reduced);
	const std::string after = text();

	stack().undo();
	EXPECT_EQ(columns(), std::vector<double>({ 0.005, 0.01, 0.02, 0.02, 0.01, 0.03, 0.06, 0.08, 0.06, 0.02 }));
	stack().undo();
	EXPECT_EQ(columns(), std::vector<double>({ 0.005, 0.01, 0.02, 0.02, 0.01, 0.02, 0.06, 0.08, 0.06, 0.02 }));
	EXPECT_EQ(text(), before);

	stack().redo();
	// the new width lands on the same column, before the columns go again
	EXPECT_EQ(columns(), std::vector<double>({ 0.005, 0.01, 0.02, 0.02, 0.01, 0.03, 0.06, 0.08, 0.06, 0.02 }));
	stack().redo();
	EXPECT_EQ(columns(), reduced);
	EXPECT_EQ(text(), after);
}
