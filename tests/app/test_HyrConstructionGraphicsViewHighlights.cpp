/*
 * Checks what the view puts into its scene to highlight assignments, and the PNG image that
 * saveThumbNail() renders from the same scene. The highlight tests build a small wall, call
 * highlightAssignments() and compare the items in m_highlightItems, in order, with expected texts,
 * then follow the events that clear the list. The thumbnail tests first bring the view into an
 * unusual state, save, read the picture back pixel by pixel and check that the state has returned.
 * The last test lets saving fail in several ways and looks at what remains on disk.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QFile>
#include <QGraphicsRectItem>
#include <QImage>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTemporaryDir>

#include "ConstructionViewFixture.h"
#include "HyrGraphicsItemCoordinateElement.h"

using HYGRION::Assignment;

namespace {

/*! Kinds of the highlight items as texts: "rect(l,b,r,t)", "line(x1,y1,x2,y2)/z", "marker". */
std::vector<std::string> highlightKinds(const HyrConstructionGraphicsView & view) {
	std::vector<std::string> kinds;
	// Rounding to whole scene units (10000 per metre) keeps floating point noise out of the texts,
	// so 1333.33 becomes "1333".
	auto n = [](double v) { return std::to_string(static_cast<long long>(std::llround(v))); };
	for (QGraphicsItem * item : view.m_highlightItems) {
		// qgraphicsitem_cast compares type numbers, so the marker, which has its own number, has
		// to be recognised by type() here.
		if (item->type() == HyrGraphicsItemCoordinateElement::Type) {
			kinds.push_back("marker");
		}
		else if (QGraphicsLineItem * line = qgraphicsitem_cast<QGraphicsLineItem *>(item)) {
			const QLineF l = line->line();
			kinds.push_back("line(" + n(l.x1()) + "," + n(l.y1()) + "," + n(l.x2()) + "," + n(l.y2()) + ")/"
							+ n(item->zValue()));
		}
		else if (QGraphicsRectItem * rect = qgraphicsitem_cast<QGraphicsRectItem *>(item)) {
			// The view flips y, so in scene coordinates QRectF::top() is the smaller y and thus
			// the lower edge of the construction. This gives the order l, b, r, t.
			const QRectF r = rect->rect();
			kinds.push_back("rect(" + n(r.left()) + "," + n(r.top()) + "," + n(r.right()) + "," + n(r.bottom()) + ")");
		}
	}
	return kinds;
}

/*! 4 columns x 3 rows: widths 0.1, 0.2, 0.1, 0.1 m, heights 0.1, 0.2, 0.1 m, one material. */
void wall(test::ConstructionViewFixture & f) {
	// In scene units the column edges lie at 0, 1000, 3000, 4000, 5000 and the row edges at 0,
	// 1000, 3000, 4000. The expected numbers in the cases below come from these edges.
	f.grid({ 0.1, 0.2, 0.1, 0.1 }, { 0.1, 0.2, 0.1 });
	f.material("A", Qt::yellow);
	f.fill("A", 0, 0, 3, 2);
	f.announce();
}

} // namespace


TEST(HyrConstructionGraphicsViewHighlights, ItemsPerAssignment) {
	using F = test::ConstructionViewFixture;
	struct Case {
		const char *				name;
		std::vector<Assignment>		assignments;
		std::vector<std::string>	items;
	};
	// Cell ranges include both ends: (1,1)-(2,2) runs from the left edge of column 1 at 1000 to
	// the right edge of column 2 at 4000. A side assignment adds two lines on the edge of the
	// whole range, a backing line at z 149 under the visible one at z 150. A coordinate gives a
	// marker plus the cell around it, or the marker alone when x = 0.6 m lies beyond the 0.5 m
	// wide wall.
	const Case cases[] = {
		{ "empty", {}, {} },
		{ "element range", { F::assignment(Assignment::ST_INITIALCOND, Assignment::SL_ELEMENT, "I", 1, 1, 2, 2) },
		  { "rect(1000,1000,4000,4000)" } },
		{ "interface on the right of (2,0)-(3,1)", { F::assignment(Assignment::ST_INTERFACE, Assignment::SL_RIGHT, "I", 2, 0, 3, 1) },
		  { "rect(3000,0,5000,3000)", "line(5000,0,5000,3000)/149", "line(5000,0,5000,3000)/150" } },
		{ "left side", { F::assignment(Assignment::ST_INTERFACE, Assignment::SL_LEFT, "I", 1, 0, 1, 0) },
		  { "rect(1000,0,3000,1000)", "line(1000,0,1000,1000)/149", "line(1000,0,1000,1000)/150" } },
		{ "bottom and top", { F::assignment(Assignment::ST_INTERFACE, Assignment::SL_BOTTOM, "I", 0, 0, 1, 0),
							  F::assignment(Assignment::ST_INTERFACE, Assignment::SL_TOP, "I", 3, 2, 3, 2) },
		  { "rect(0,0,3000,1000)", "line(0,0,3000,0)/149", "line(0,0,3000,0)/150",
			"rect(4000,3000,5000,4000)", "line(4000,4000,5000,4000)/149", "line(4000,4000,5000,4000)/150" } },
		{ "coordinate inside", { F::coordinate(0.15, 0.25) }, { "marker", "rect(1000,1000,3000,3000)" } },
		{ "coordinate outside", { F::coordinate(0.6, 0.05) }, { "marker" } },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		test::ConstructionViewFixture f;
		wall(f);
		// an earlier highlight is always replaced
		f.m_view->highlightAssignments({ F::assignment(Assignment::ST_OUTPUT, Assignment::SL_ELEMENT, "O", 0, 0, 0, 0) });
		// If the earlier highlight survived, the list would start with "rect(0,0,1000,1000)". The
		// empty case thus also shows that an empty list clears the highlight.
		f.m_view->highlightAssignments(c.assignments);
		EXPECT_EQ(highlightKinds(*f.m_view), c.items);
	}
}


TEST(HyrConstructionGraphicsViewHighlights, LookAndLifetime) {
	using F = test::ConstructionViewFixture;
	test::ConstructionViewFixture f;
	wall(f);
	HyrConstructionGraphicsView & view = *f.m_view;
	view.highlightAssignments({ F::assignment(Assignment::ST_INTERFACE, Assignment::SL_TOP, "I", 0, 2, 0, 2),
								F::coordinate(0.15, 0.25) });
	// Three items come from the interface (rectangle, backing line, dashed line) and two from the
	// coordinate (marker, cell rectangle). The indexes and casts below rely on this order.
	ASSERT_EQ(view.m_highlightItems.size(), 5);
	QGraphicsRectItem * rect = qgraphicsitem_cast<QGraphicsRectItem *>(view.m_highlightItems[0]);
	ASSERT_NE(rect, nullptr);
	EXPECT_EQ(rect->brush().color(), QColor(64, 64, 64, 196));
	EXPECT_EQ(rect->zValue(), 100);
	QGraphicsLineItem * back = qgraphicsitem_cast<QGraphicsLineItem *>(view.m_highlightItems[1]);
	QGraphicsLineItem * line = qgraphicsitem_cast<QGraphicsLineItem *>(view.m_highlightItems[2]);
	EXPECT_EQ(back->pen().color(), QColor(Qt::white));
	EXPECT_EQ(line->pen().style(), Qt::DashLine);
	EXPECT_EQ(line->pen().width(), 2);
	EXPECT_TRUE(line->pen().isCosmetic());
	auto * marker = static_cast<HyrGraphicsItemCoordinateElement *>(view.m_highlightItems[3]);
	EXPECT_TRUE(marker->m_highlighted);
	// Above the highlight lines at 150, while ordinary coordinate markers sit at 50.
	EXPECT_EQ(marker->zValue(), 160);
	EXPECT_NEAR(marker->rect().width() * view.scaleFactor(), 8.4, 1e-9);

	// switching to the current layout keeps them, another layout removes them
	view.setEquidistantModeEnabled(false);
	EXPECT_EQ(view.m_highlightItems.size(), 5);
	view.setEquidistantModeEnabled(true);
	EXPECT_TRUE(view.m_highlightItems.isEmpty());
	// equidistant: column 1 of 4 over 0.5 m, row 1 of 3 over 0.4 m
	view.highlightAssignments({ F::coordinate(0.15, 0.25) });
	// Equal columns are 5000 / 4 = 1250 wide and equal rows 4000 / 3 = 1333.3 high, so cell (1,1)
	// ends at 2500 and 2667.
	EXPECT_EQ(highlightKinds(view), std::vector<std::string>({ "marker", "rect(1250,1333,2500,2667)" }));
	// The point lies a quarter into column 1 (0.1 to 0.3 m) and three quarters into row 1, yet the
	// marker is expected in the middle of the cell: in this layout positions inside a cell are not
	// kept.
	EXPECT_EQ(static_cast<HyrGraphicsItemCoordinateElement *>(view.m_highlightItems[0])->m_center,
			  QPointF(1.5 * 1250, 1.5 * 4000.0 / 3));

	// Escape removes them
	QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
	QApplication::sendEvent(&view, &escape);
	EXPECT_TRUE(view.m_highlightItems.isEmpty());
	// as does a rebuild
	view.highlightAssignments({ F::coordinate(0.15, 0.25) });
	// Code 0 makes the view rebuild its scene even though the project data is unchanged.
	f.announce(0);
	EXPECT_TRUE(view.m_highlightItems.isEmpty());
}


TEST(HyrConstructionGraphicsViewThumbnail, TwoDimensionalConstructionFillsTheWidth) {
	test::ConstructionViewFixture f;
	HyrConstructionGraphicsView & view = *f.m_view;
	view.show();
	// 2 m x 0.5 m, black, in cells of 0.5 m x 0.25 m
	f.grid({ 0.5, 0.5, 0.5, 0.5 }, { 0.25, 0.25 });
	f.material("Black", Qt::black);
	f.fill("Black", 0, 0, 3, 1);
	f.announce();
	// Zoom, layout, grid, scroll positions and selection are all set before saving, so that the
	// checks at the end can tell a restored state from a reset one.
	view.setZoomLevel(-30);
	view.setEquidistantModeEnabled(true);
	view.setDiscretizationGridVisible(true);
	view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->minimum() + 3);
	view.verticalScrollBar()->setValue(view.verticalScrollBar()->minimum() + 2);
	const int h = view.horizontalScrollBar()->value();
	const int v = view.verticalScrollBar()->value();
	view.selectCells(KOR::rectangle<unsigned int>(0, 0, 0, 0));

	QTemporaryDir dir;
	// The folder "thumbs" does not exist yet in the fresh temporary directory, so saving has to
	// create it.
	const QString path = dir.path() + "/thumbs/project.png";
	view.saveThumbNail(path);
	QImage image(path);
	ASSERT_FALSE(image.isNull());
	EXPECT_EQ(image.size(), QSize(150, 150));
	// scene rectangle 2.4 m x 0.6 m scaled into 130 px: the construction spans 2/2.424*130 px
	// across the middle, 0.5/2.424*130 = 26.8 px high, centred vertically
	auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 60; };
	// The bounds start inverted. If no pixel is dark, the measured width is -1 - 150 + 1 = -150
	// and the checks below fail.
	int left = 150, right = -1, top = 150, bottom = -1;
	for (int y = 0; y < 150; ++y)
		for (int x = 0; x < 150; ++x)
			if (dark(x, y)) {
				left = std::min(left, x);
				right = std::max(right, x);
				top = std::min(top, y);
				bottom = std::max(bottom, y);
			}
	// About 107.3 px, so the left edge is expected near 75 - 53.6 = 21.4.
	const double width = 2.0 / 2.424 * 130;
	const double height = 0.5 / 2.424 * 130;
	EXPECT_NEAR(right - left + 1, width, 2.5);
	EXPECT_NEAR(left, 75 - width / 2, 2.5);
	EXPECT_NEAR(bottom - top + 1, height, 2.5);
	EXPECT_NEAR((top + bottom) / 2.0, 74.5, 1.5);
	// no calculation grid lines: one uniform black block, no light lines across it
	for (int x = left + 2; x < right - 1; ++x)
		EXPECT_TRUE(dark(x, (top + bottom) / 2)) << x;
	// the margins stay white
	EXPECT_EQ(image.pixel(5, 75), qRgb(255, 255, 255));

	// the view is as before, with nothing selected
	EXPECT_EQ(view.zoomLevel(), -30);
	EXPECT_TRUE(view.m_equidistantMode);
	EXPECT_TRUE(view.gridEnabled());
	EXPECT_TRUE(view.m_discretizationGridVisible);
	EXPECT_TRUE(view.m_gridLineItems[1]->isVisible());
	EXPECT_EQ(view.horizontalScrollBar()->value(), h);
	EXPECT_EQ(view.verticalScrollBar()->value(), v);
	// The largest unsigned value marks "no selection", as in a newly built view.
	EXPECT_EQ(view.m_selectedRect.left, static_cast<unsigned int>(-1));
	EXPECT_TRUE(view.m_scene->selectedItems().isEmpty());
}


TEST(HyrConstructionGraphicsViewThumbnail, SingleRowKeepsItsGridLines) {
	test::ConstructionViewFixture f;
	HyrConstructionGraphicsView & view = *f.m_view;
	view.show();
	f.grid({ 0.05, 0.05, 0.05, 0.05 }, { 1.0 });
	f.material("Black", Qt::black);
	f.fill("Black", 0, 0, 3, 0);
	f.announce();
	// hidden in the view, shown in the thumbnail, hidden again afterwards
	view.setDiscretizationGridVisible(false);
	QTemporaryDir dir;
	view.saveThumbNail(dir.path() + "/wall.png");
	EXPECT_TRUE(QFile::exists(dir.path() + "/wall.png"));
	EXPECT_FALSE(view.m_discretizationGridVisible);
	EXPECT_FALSE(view.m_gridLineItems[1]->isVisible());
	// the rendered image: inner column boundaries as lighter lines across the dark wall
	QImage image(dir.path() + "/wall.png");
	ASSERT_FALSE(image.isNull());
	// Black wall is at most 10 and white background at least 200, so only intermediate greys
	// count. Four columns have three inner boundaries; it is a lower bound because blended pixels
	// at other edges may count too.
	int lighter = 0;
	for (int x = 20; x < 130; ++x)
		if (qGray(image.pixel(x, 75)) > 10 && qGray(image.pixel(x, 75)) < 200)
			++lighter;
	EXPECT_GE(lighter, 3);
}


TEST(HyrConstructionGraphicsViewThumbnail, FailedWriteLeavesNothing) {
	test::ConstructionViewFixture f;
	f.grid({ 0.5 }, { 0.5 });
	f.announce();
	QTemporaryDir dir;
	auto writeFile = [](const QString & path, const QByteArray & bytes) {
		QFile file(path);
		return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
	};
	// an existing thumbnail whose new image cannot be encoded, a folder that is a file, no suffix
	ASSERT_TRUE(writeFile(dir.path() + "/old.unknownformat", "previous bytes"));
	ASSERT_TRUE(writeFile(dir.path() + "/plain", "a file"));
	test::ModalScript script;
	// The image format follows from the file suffix, so an unknown or absent suffix fails at
	// encoding, whereas "plain/new.png" fails because its parent is a regular file.
	f.m_view->saveThumbNail(dir.path() + "/old.unknownformat");
	f.m_view->saveThumbNail(dir.path() + "/plain/new.png");
	f.m_view->saveThumbNail(dir.path() + "/nosuffix");
	// a read-only folder (not read-only for root)
	const QString locked = dir.path() + "/locked";
	ASSERT_TRUE(QDir().mkdir(locked));
	ASSERT_TRUE(writeFile(locked + "/old.png", "previous bytes"));
	::chmod(QFile::encodeName(locked).constData(), 0555);
	// Root ignores the permission bits, so both saves would succeed there and break the checks
	// below.
	if (::geteuid() != 0) {
		f.m_view->saveThumbNail(locked + "/new.png");
		// Mode 0555 protects the folder, not old.png itself. Writing straight into the existing
		// file would still change it, which the content check below would notice.
		f.m_view->saveThumbNail(locked + "/old.png");
	}
	::chmod(QFile::encodeName(locked).constData(), 0755);

	// Hidden entries are included so that a leftover temporary file with a leading dot would show
	// up as well. The listing is sorted by name, which fixes the order of the expected lists.
	const QDir::Filters all = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden;
	EXPECT_EQ(QDir(dir.path()).entryList(all), QStringList({ "locked", "old.unknownformat", "plain" }));
	EXPECT_EQ(QDir(locked).entryList(all), QStringList({ "old.png" }));
	for (const QString & path : { dir.path() + "/old.unknownformat", locked + "/old.png" }) {
		QFile old(path);
		ASSERT_TRUE(old.open(QIODevice::ReadOnly));
		EXPECT_EQ(old.readAll(), QByteArray("previous bytes"));
	}
	EXPECT_EQ(script.count(), 0);
}
