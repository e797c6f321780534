#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include <QAction>
#include <QGraphicsTextItem>
#include <QScrollBar>

#include "ConstructionViewFixture.h"
#include "HyrGraphicsItemCoordinateElement.h"

using HYGRION::Assignment;

namespace {

/*! The boundary line items lying on the segment (metres, either direction). */
std::vector<QGraphicsLineItem *> boundaryLinesAt(const HyrConstructionGraphicsView & view,
												  double x1, double y1, double x2, double y2) {
	const double r = 10000;
	std::vector<QGraphicsLineItem *> found;
	for (QGraphicsLineItem * item : view.m_boundaryLineItems) {
		const QLineF l = item->line();
		auto near = [](double a, double b) { return std::fabs(a - b) < 1e-6; };
		const bool same = near(l.x1(), x1 * r) && near(l.y1(), y1 * r) && near(l.x2(), x2 * r) && near(l.y2(), y2 * r);
		const bool reversed = near(l.x1(), x2 * r) && near(l.y1(), y2 * r) && near(l.x2(), x1 * r) && near(l.y2(), y1 * r);
		if (same || reversed)
			found.push_back(item);
	}
	return found;
}

} // namespace


TEST(HyrConstructionGraphicsView, ConstructionZoomsOutOnceAndBuildsNothing) {
	test::ConstructionViewFixture f;
	HyrConstructionGraphicsView & view = *f.m_view;
	EXPECT_EQ(view.zoomLevel(), -3);
	EXPECT_NEAR(view.scaleFactor(), 0.70795, 1e-5);
	EXPECT_NEAR(view.transform().m22(), -0.70795, 1e-5);
	EXPECT_TRUE(view.m_scene->items().isEmpty());
	EXPECT_EQ(view.m_columnCount, 0u);
	EXPECT_EQ(view.m_selectedRect.left, static_cast<unsigned int>(-1));
	EXPECT_TRUE(view.m_selectionBorderTypes.empty());
}


TEST(HyrConstructionGraphicsView, CellsAndMissingRows) {
	test::ConstructionViewFixture f;
	f.grid({ 0.1, 0.2, 0.3 }, {});
	f.material("Brick", QColor(200, 60, 20));
	f.fill("Brick", 0, 0, 2, 0);
	f.fill("VOID", 1, 0, 1, 0);
	f.announce();
	HyrConstructionGraphicsView & view = *f.m_view;
	// no y steps: one row of 1 m
	ASSERT_EQ(view.m_rowCount, 1u);
	EXPECT_EQ(view.m_yCoords, std::vector<double>({ 0.0, 1.0 }));
	ASSERT_EQ(view.m_columnCount, 3u);
	EXPECT_EQ(view.m_discItems.size(), 3);
	// the void cell is transparent and not counted
	EXPECT_EQ(view.m_usedElementCount, 2);
	EXPECT_EQ(f.cell(1, 0)->brush().color().alpha(), 0);
	EXPECT_EQ(f.cell(0, 0)->brush().color(), QColor(200, 60, 20));
	// true widths: column 2 from 0.3 m to 0.6 m
	EXPECT_NEAR(f.cell(2, 0)->rect().left(), 3000, 1e-6);
	EXPECT_NEAR(f.cell(2, 0)->rect().width(), 3000, 1e-6);
	EXPECT_NEAR(f.cell(2, 0)->rect().height(), 10000, 1e-6);
	// grid lines: 4 vertical, 2 horizontal; scene rectangle with margins of a tenth
	EXPECT_EQ(view.m_gridLineItems.size(), 6);
	EXPECT_EQ(view.m_scene->sceneRect(), QRectF(-600, -1000, 7200, 12000));
	// equidistant: every column 0.2 m wide
	view.setEquidistantModeEnabled(true);
	EXPECT_NEAR(f.cell(2, 0)->rect().left(), 4000, 1e-6);
	EXPECT_NEAR(f.cell(2, 0)->rect().width(), 2000, 1e-6);
	// the true rectangle of a cell range, also in equidistant mode
	EXPECT_EQ(view.cellRangeToRect(KOR::rectangle<unsigned int>(1, 0, 2, 0)), QRectF(0.1, 0, 0.5, 1.0));
}


TEST(HyrConstructionGraphicsView, BoundaryLinesByKind) {
	// 4 columns x 2 rows of 0.1 m: A in columns 0-1, B in column 2, B in cell (3, 0) and a
	// void cell (3, 1); contact condition between (1, 1) and (2, 1), interfaces on the left
	// edge and on the right of (3, 0)
	test::ConstructionViewFixture f;
	f.grid({ 0.1, 0.1, 0.1, 0.1 }, { 0.1, 0.1 });
	f.material("A", Qt::yellow);
	f.material("B", Qt::gray);
	f.fill("A", 0, 0, 1, 1);
	f.fill("B", 2, 0, 3, 1);
	f.fill("VOID", 3, 1, 3, 1);
	f.assign(Assignment::ST_CONTACTCOND, Assignment::SL_RIGHT, "Glue", 1, 1, 1, 1);
	f.assign(Assignment::ST_INTERFACE, Assignment::SL_LEFT, "Outside", 0, 0, 0, 1);
	f.assign(Assignment::ST_INTERFACE, Assignment::SL_RIGHT, "Inside", 3, 0, 3, 0);
	f.announce();
	HyrConstructionGraphicsView & view = *f.m_view;

	struct Case {
		const char *	name;
		double			x1, y1, x2, y2;
		int				width;
		Qt::PenStyle	style;
	};
	const Case cases[] = {
		{ "between materials", 0.2, 0, 0.2, 0.1, 1, Qt::SolidLine },
		{ "contact condition", 0.2, 0.1, 0.2, 0.2, 3, Qt::DashLine },
		{ "outer edge with interface", 0, 0, 0, 0.2, 3, Qt::SolidLine },
		{ "interface on the right", 0.4, 0, 0.4, 0.1, 3, Qt::SolidLine },
		{ "material beside void inside the grid", 0.3, 0.1, 0.4, 0.1, 1, Qt::DashDotDotLine },
		{ "material beside void inside the grid, vertical", 0.3, 0.1, 0.3, 0.2, 1, Qt::DashDotDotLine },
		{ "outer edge without interface", 0, 0.2, 0.3, 0.2, 1, Qt::DashDotDotLine },
		{ "bottom edge in one run", 0, 0, 0.4, 0, 1, Qt::DashDotDotLine },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		const std::vector<QGraphicsLineItem *> lines = boundaryLinesAt(view, c.x1, c.y1, c.x2, c.y2);
		ASSERT_FALSE(lines.empty());
		const QPen pen = lines[0]->pen();
		EXPECT_EQ(pen.width(), c.width);
		EXPECT_EQ(pen.style(), c.style);
		EXPECT_EQ(pen.color(), QColor(Qt::black));
		EXPECT_TRUE(pen.isCosmetic());
		EXPECT_EQ(lines[0]->zValue(), 5);
		if (c.style == Qt::DashDotDotLine) {
			// over a white solid backing line
			ASSERT_EQ(lines.size(), 2u);
			EXPECT_EQ(lines[1]->pen().color(), QColor(Qt::white));
			EXPECT_EQ(lines[1]->pen().style(), Qt::SolidLine);
			EXPECT_EQ(lines[1]->zValue(), 4);
		}
		else {
			EXPECT_EQ(lines.size(), 1u);
		}
	}
	// same material: no line between columns 0 and 1, nor between the rows of column 0
	EXPECT_TRUE(boundaryLinesAt(view, 0.1, 0, 0.1, 0.2).empty());
	EXPECT_TRUE(boundaryLinesAt(view, 0.1, 0, 0.1, 0.1).empty());
	EXPECT_TRUE(boundaryLinesAt(view, 0, 0.1, 0.2, 0.1).empty());
	// the void cell's outer edges carry no line: top edge ends at 0.3, right edge at 0.1
	EXPECT_TRUE(boundaryLinesAt(view, 0.3, 0.2, 0.4, 0.2).empty());
	EXPECT_TRUE(boundaryLinesAt(view, 0.4, 0.1, 0.4, 0.2).empty());
	EXPECT_EQ(view.m_usedElementCount, 7);
}


TEST(HyrConstructionGraphicsView, CoordinateMarkers) {
	test::ConstructionViewFixture f;
	f.grid({ 0.1, 0.3 }, { 0.1 });
	f.material("A", Qt::yellow);
	f.fill("A", 0, 0, 1, 0);
	f.project().m_assignments.m_assignmentList.push_back(test::ConstructionViewFixture::coordinate(0.1, 0.05));
	f.announce();
	HyrConstructionGraphicsView & view = *f.m_view;
	ASSERT_EQ(view.m_coordinateItems.size(), 1);
	auto marker = [&]() { return static_cast<HyrGraphicsItemCoordinateElement *>(view.m_coordinateItems[0]); };
	EXPECT_EQ(marker()->m_center, QPointF(1000, 500));
	EXPECT_EQ(marker()->zValue(), 50);
	// on screen 8.4 pixels at every zoom
	for (int step = 0; step < 3; ++step) {
		EXPECT_NEAR(marker()->rect().width() * view.scaleFactor(), 8.4, 1e-9);
		view.zoomIn();
	}
	// equidistant: the point on the boundary between the columns lies in the right-hand one
	view.setEquidistantModeEnabled(true);
	ASSERT_EQ(view.m_coordinateItems.size(), 1);
	EXPECT_EQ(marker()->m_center, QPointF(1.5 * 2000, 500));
}


TEST(HyrConstructionGraphicsView, ModificationCodesThatRebuild) {
	struct Case {
		int		code;
		bool	rebuilds;
		bool	resetsZoom;
	};
	const Case cases[] = {
		{ 0, true, false }, { 1, false, false }, { 2, true, false }, { 3, true, false }, { 6, true, false },
		{ 10, true, false }, { 11, true, false }, { 16, false, false }, { 0xFF0001, true, true },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.code);
		test::ConstructionViewFixture f;
		f.grid({ 0.25 }, { 1.0 });
		f.announce();
		f.m_view->setZoomLevel(50);
		test::SelectionSignals sent(*f.m_view);
		f.announce(c.code);
		test::processPosted();
		EXPECT_EQ(sent.m_events.size(), c.rebuilds ? 1u : 0u);
		EXPECT_EQ(f.m_view->zoomLevel() != 50, c.resetsZoom);
	}
}


TEST(HyrConstructionGraphicsView, ResetZoomAndZoomToFit) {
	test::ConstructionViewFixture f;
	HyrConstructionGraphicsView & view = *f.m_view;
	// 0.25 m x 1 m in 1000 x 600 pixels: trunc(20 log10(min(0.95*1000/2500, 0.95*600/10000)) - 1)
	f.grid({ 0.05, 0.2 }, { 0.5, 0.5 });
	f.announce();
	view.resetZoom();
	EXPECT_EQ(view.zoomLevel(), -25);

	// a single-row wall 0.25 m long, fitted by its length: floor(20 log10(0.95*1000/2500)) = -9
	view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
	view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
	f.grid({ 0.05, 0.2 }, { 1.0 });
	f.announce();
	EXPECT_EQ(view.zoomToFit(), 0);
	EXPECT_EQ(view.zoomLevel(), -9);
	// a single column of 1 m is fitted by its height; anything else by both
	f.grid({ 1.0 }, { 0.1, 0.1 });
	f.announce();
	EXPECT_EQ(view.zoomToFit(), 1);
	EXPECT_EQ(view.zoomLevel(), static_cast<int>(std::floor(20 * std::log10(0.95 * 600 / 2000.0))));
	f.grid({ 2.0 }, { 0.5 });
	f.announce();
	EXPECT_EQ(view.zoomToFit(), 2);
	EXPECT_EQ(view.zoomLevel(), static_cast<int>(std::floor(20 * std::log10(0.95 * 1000 / 20000.0))));
}


TEST(HyrConstructionGraphicsView, RotationAxisOnlyForRotationSymmetry) {
	test::ConstructionViewFixture f;
	HyrConstructionGraphicsView & view = *f.m_view;
	f.grid({ 0.1, 0.1 }, { 0.3 });
	f.announce();
	EXPECT_EQ(view.m_rotationAxisLine, nullptr);
	EXPECT_EQ(view.m_rotationAxisLabel, nullptr);

	f.project().m_discretization.m_zSteps.m_data = { 0.0 };
	f.announce();
	ASSERT_NE(view.m_rotationAxisLine, nullptr);
	ASSERT_NE(view.m_rotationAxisLabel, nullptr);
	EXPECT_EQ(view.m_rotationAxisLabel->toPlainText(), "Rotation Axis");
	EXPECT_EQ(view.m_rotationAxisLine->zValue(), 200);
	EXPECT_EQ(view.m_rotationAxisBackLine->zValue(), 199);
	// the axis runs along the left edge beyond the top; the label sits above the construction
	const QLineF axis = view.m_rotationAxisLine->line();
	EXPECT_EQ(axis.x1(), 0);
	EXPECT_EQ(axis.x2(), 0);
	EXPECT_GT(axis.y2(), 3000);
	EXPECT_GT(view.m_rotationAxisLabel->pos().y(), 3000);
	EXPECT_LT(view.m_rotationAxisLabel->pos().y(), axis.y2());
	// back to 2D: gone
	f.project().m_discretization.m_zSteps.m_data = { 1.0 };
	f.announce();
	EXPECT_EQ(view.m_rotationAxisLine, nullptr);
}


TEST(HyrConstructionGraphicsView, RangeOutsideTheGridReachesTheCaller) {
	test::ConstructionViewFixture f;
	f.grid({ 0.1 }, { 0.1 });
	f.fill("A", 0, 0, 3, 0);
	EXPECT_EQ(test::exceptionText([&]() { f.announce(); }),
			  "An index in the range '[0, 0, 0] - [3, 0, 0]' in assignment 'A' is out of grid range.");
}
