#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolBar>
#include <QUndoStack>
#include <QWidgetAction>

#include <gtest/gtest.h>

#include <HYGRION_Assignments.h>

#include <QtVela_DoubleSpinBox.h>
#include <QtVela_NumberInputDialog.h>
#include <QtVela_RefusalNote.h>
#include <QtVela_ValidatingLineEdit.h>

#include "AppTestSupport.h"
#include "GermanTexts.h"
#include "HyrInput2DConstructionDialog.h"
#include "HyrInput2DConstructionSettingsDialog.h"
#include "HyrMainWindow.h"
#include "TestMessageCapture.h"

namespace {

using Dialog = HyrInput2DConstructionDialog;
using Rect = HyrInput2DConstructionDialog::MaterialRect;
using Rects = std::vector<Rect>;

Rect rect(const char * material, double x, double y, double w, double h) {
	Rect r;
	r.m_material = material;
	r.m_x = x;
	r.m_y = y;
	r.m_width = w;
	r.m_height = h;
	return r;
}

/*! "x1,y1,z1-x2,y2,z2 name" of each assignment, joined by "; ". */
std::string describe(const std::vector<HYGRION::Assignment> & assignments) {
	std::string s;
	for (const HYGRION::Assignment & a : assignments) {
		const HYGRION::Range & r = a.m_range;
		s += (s.empty() ? "" : "; ") + std::to_string(r.x1) + "," + std::to_string(r.y1) + "," + std::to_string(r.z1) + "-"
			 + std::to_string(r.x2) + "," + std::to_string(r.y2) + "," + std::to_string(r.z2) + " " + a.m_referenceName
			 + (a.m_type == HYGRION::Assignment::ST_MATERIAL ? "" : " (not material)");
	}
	return s;
}

void expectValues(const std::vector<double> & actual, const std::vector<double> & expected, const char * what) {
	ASSERT_EQ(actual.size(), expected.size()) << what;
	for (std::size_t i = 0; i < actual.size(); ++i)
		EXPECT_NEAR(actual[i], expected[i], 1e-12) << what << " [" << i << "]";
}

/*! Texts of the dialog's tool bar: action texts, "|" for separators, a widget action by its
	check box text.
*/
std::vector<std::string> toolBarTexts(QToolBar * bar) {
	std::vector<std::string> texts;
	for (QAction * a : bar->actions()) {
		if (a->isSeparator())
			texts.push_back("|");
		else if (QWidgetAction * wa = qobject_cast<QWidgetAction *>(a)) {
			QCheckBox * box = qobject_cast<QCheckBox *>(wa->defaultWidget());
			texts.push_back(box != nullptr ? "[" + box->text().toStdString() + "]" : "?");
		}
		else
			texts.push_back(a->text().toStdString());
	}
	return texts;
}

QAction * action(QWidget * dialog, const char * name) {
	QAction * a = dialog->findChild<QAction *>(name);
	EXPECT_NE(a, nullptr) << name;
	return a;
}

} // namespace


// --- Data: auto grid, merging, assignments and the rebuild from a stored grid (no window) ---

TEST(HyrInput2DConstructionData, AutoGridAndAssignments) {
	const double NaN = std::numeric_limits<double>::quiet_NaN();
	struct Case {
		const char *		m_name;
		Rects				m_rects;
		double				m_tolerance;
		std::vector<double>	m_x, m_y, m_widths, m_heights;
		std::string			m_assignments;
	};
	const Case CASES[] = {
		{ "two side by side", { rect("A", 0, 0, 2, 1), rect("B", 2, 0, 3, 1) }, 1e-4,
		  { 0, 2, 5 }, { 0, 1 }, { 2, 3 }, { 1 }, "0,0,0-0,0,0 A; 1,0,0-1,0,0 B" },
		// zero width and NaN contribute neither lines nor an assignment
		{ "degenerate ignored", { rect("Z", 1, 1, 0, 1), rect("N", NaN, 0, 1, 1), rect("A", 0, 0, 1, 2) }, 1e-4,
		  { 0, 1 }, { 0, 2 }, { 1 }, { 2 }, "0,0,0-0,0,0 A" },
		// edges 0.00008 apart merge at their mean; both rectangles still sit on the lines
		{ "close edges merged", { rect("A", 0, 0, 1, 1), rect("B", 1.00008, 0, 1, 1) }, 1e-4,
		  { 0, 1.00004, 2.00008 }, { 0, 1 }, { 1.00004, 1.00004 }, { 1 }, "0,0,0-0,0,0 A; 1,0,0-1,0,0 B" },
		// narrower than the tolerance: both x edges become one line, so no cells under it
		{ "narrower than tolerance", { rect("A", 0, 0, 1, 1), rect("S", 0.5, 0, 0.00005, 1) }, 1e-4,
		  { 0, 0.500025, 1 }, { 0, 1 }, { 0.500025, 0.499975 }, { 1 }, "0,0,0-1,0,0 A" },
		// stacking order kept, overlap gives two assignments
		{ "overlap", { rect("A", 0, 0, 2, 2), rect("B", 1, 1, 1, 1) }, 1e-4,
		  { 0, 1, 2 }, { 0, 1, 2 }, { 1, 1 }, { 1, 1 }, "0,0,0-1,1,0 A; 1,1,0-1,1,0 B" },
		{ "nothing", {}, 1e-4, {}, {}, {}, {}, "" },
	};
	for (const Case & c : CASES) {
		SCOPED_TRACE(c.m_name);
		std::vector<double> x, y, w, h;
		Dialog::computeAutoGrid(c.m_rects, c.m_tolerance, x, y, w, h);
		expectValues(x, c.m_x, "x lines");
		expectValues(y, c.m_y, "y lines");
		expectValues(w, c.m_widths, "widths");
		expectValues(h, c.m_heights, "heights");
		EXPECT_EQ(describe(Dialog::computeAssignments(c.m_rects, x, y, c.m_tolerance)), c.m_assignments);
	}
}


TEST(HyrInput2DConstructionData, MergingToleranceAndLineMatching) {
	// anchored groups: 0.00016 is more than 1e-4 from the group's first value 0
	std::vector<double> v = { 0.00016, 0, 0.00008 };
	Dialog::mergeCloseValues(v, 1e-4);
	expectValues(v, { 0.00004, 0.00016 }, "merged");
	std::vector<double> empty;
	Dialog::mergeCloseValues(empty, 1e-4);
	EXPECT_TRUE(empty.empty());

	const double inf = std::numeric_limits<double>::infinity();
	const struct { double m_in, m_out; } TOL[] = {
		{ -1, 1e-4 }, { inf, 1e-4 }, { std::numeric_limits<double>::quiet_NaN(), 1e-4 },
		{ 0, 1e-12 }, { 1e-13, 1e-12 }, { 0.5, 0.5 },
	};
	for (const auto & t : TOL)
		EXPECT_EQ(Dialog::sanitizedMergeTolerance(t.m_in), t.m_out) << t.m_in;
	// a tolerance of 0 still merges values 1e-12 apart, -1 merges within 1e-4
	std::vector<double> z = { 1, 1 + 5e-13, 2 };
	Dialog::mergeCloseValues(z, 0);
	EXPECT_EQ(z.size(), 2u);
	std::vector<double> n = { 1, 1.00005 };
	Dialog::mergeCloseValues(n, -1);
	EXPECT_EQ(n.size(), 1u);

	// a rectangle whose edges are farther than the tolerance from every line gets nothing; the
	// nearest line wins among those in reach
	const Rects rects = { rect("A", 0, 0, 1, 1), rect("Off", 0.5, 0, 0.5, 1), rect("Near", 0.00009, 0, 0.99995, 1) };
	EXPECT_EQ(describe(Dialog::computeAssignments(rects, { 0, 0.0001, 1 }, { 0, 1 }, 1e-4)),
			  "0,0,0-1,0,0 A; 1,0,0-1,0,0 Near");
	EXPECT_EQ(describe(Dialog::computeAssignments(rects, { 0, 1 }, { 0 }, 1e-4)), "");
}


TEST(HyrInput2DConstructionData, RectanglesFromStoredGrid) {
	HYGRION::Assignment inside(HYGRION::Assignment::ST_MATERIAL);
	inside.m_referenceName = "Brick";
	inside.m_range.set(1, 0, 0, 1, 0, 0);
	HYGRION::Assignment reaching(HYGRION::Assignment::ST_MATERIAL);
	reaching.m_referenceName = "Beyond";
	reaching.m_range.set(1, 0, 0, 2, 0, 0);
	HYGRION::Assignment unused;		// every index the unused element number
	unused.m_type = HYGRION::Assignment::ST_MATERIAL;
	HYGRION::Assignment iface(HYGRION::Assignment::ST_INTERFACE);
	iface.m_referenceName = "Outside";
	const std::vector<HYGRION::Assignment> assignments = { iface, reaching, inside, unused };

	const Rects rects = Dialog::rectanglesFromGrid({ 1, 2 }, { 0.5 }, assignments);
	ASSERT_EQ(rects.size(), 1u);
	EXPECT_EQ(rects[0], rect("Brick", 1, 0, 2, 0.5));

	test::SettingsScope settings;
	Dialog dialog(nullptr);
	dialog.setConstructionData({ 1, 2 }, { 0.5 }, assignments);
	ASSERT_EQ(dialog.rectangles().size(), 1u);
	EXPECT_EQ(dialog.rectangles()[0], rect("Brick", 1, 0, 2, 0.5));
	EXPECT_DOUBLE_EQ(dialog.areaWidth(), 3);
	EXPECT_DOUBLE_EQ(dialog.areaHeight(), 0.5);
	EXPECT_EQ(dialog.origin(), QPointF(0, 0));
	EXPECT_TRUE(dialog.isAutoGridDirty());
	// a width that is no number leaves the area as it was; a tiny grid gives the smallest area
	dialog.setConstructionData({ std::numeric_limits<double>::quiet_NaN() }, { 0.01 }, assignments);
	EXPECT_TRUE(dialog.rectangles().empty());
	EXPECT_DOUBLE_EQ(dialog.areaWidth(), 3);
	EXPECT_DOUBLE_EQ(dialog.areaHeight(), 0.1);
}


// --- Acceptance, preview and colours ---

TEST(HyrInput2DConstructionDialogTest, AcceptanceResults) {
	test::SettingsScope settings;
	{
		// no rectangles: three empty lists, whatever was handed in
		Dialog dialog(nullptr);
		HYGRION::Assignment a(HYGRION::Assignment::ST_MATERIAL);
		a.m_referenceName = "Brick";
		a.m_range.set(0, 0, 0, 0, 0, 0);
		dialog.setConstructionData({ 1 }, { 1 }, { a });
		dialog.applyRectangles({});
		dialog.onAcceptDialog();
		EXPECT_EQ(dialog.result(), QDialog::Accepted);
		EXPECT_TRUE(dialog.columnWidths().empty());
		EXPECT_TRUE(dialog.rowHeights().empty());
		EXPECT_TRUE(dialog.simplifiedAssignments().empty());
	}
	Dialog dialog(nullptr);
	dialog.resize(900, 600);
	dialog.show();
	// a void rectangle inside a brick one: the simplified list leaves the void cell out
	dialog.applyRectangles({ rect("Brick", 0, 0, 3, 2), rect("VOID", 1, 0, 1, 1), rect("Lime", 3, 0, 1, 2) });
	test::MessageCapture capture;
	dialog.onAcceptDialog();
	EXPECT_EQ(dialog.result(), QDialog::Accepted);
	expectValues(dialog.columnWidths(), { 1, 1, 1, 1 }, "widths");
	expectValues(dialog.rowHeights(), { 1, 1 }, "heights");
	EXPECT_EQ(describe(dialog.materialAssignments()), "0,0,0-2,1,0 Brick; 1,0,0-1,0,0 VOID; 3,0,0-3,1,0 Lime");
	EXPECT_EQ(describe(dialog.simplifiedAssignments()), describe(HYGRION::simplifyAssignments(dialog.materialAssignments())));
	ASSERT_EQ(capture.m_entries.size(), 1u);
	EXPECT_EQ(capture.m_entries[0].text, "AutoGrid: 5 x-lines [0, 1, 2, 3, 4], 3 y-lines [0, 1, 2]");
	EXPECT_EQ(capture.m_entries[0].functionId, "[HyrInput2DConstructionDialog::updateAutoGridData]");
	EXPECT_EQ(capture.m_entries[0].level, -1);

	// the preview: rectangles' union grown by 8 px, scaled into the viewport's size, centred
	const QImage image = dialog.renderPreviewImage();
	const QSize viewport = dialog.graphicsView()->viewport()->size();
	ASSERT_EQ(image.size(), viewport);
	EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
	const double s = dialog.scale();
	const double sw = 4 * s + 16;		// 4 m x 2 m plus 8 px on each side
	const double sh = 2 * s + 16;
	const double k = std::min(viewport.width() / sw, viewport.height() / sh);
	const double left = (viewport.width() - sw * k) / 2;
	const double top = (viewport.height() - sh * k) / 2;
	const auto pixel = [&](double sx, double sy) {		// source pixel -> image colour
		return QColor(image.pixel(static_cast<int>(left + sx * k), static_cast<int>(top + sy * k))).name().toStdString();
	};
	EXPECT_EQ(pixel(2, 2), "#ffffff");							// the 8 px margin
	EXPECT_EQ(pixel(8 + 0.5 * s, 8 + 0.5 * s), dialog.materialColor("Brick").name().toStdString());
	EXPECT_EQ(pixel(8 + 1.5 * s, 8 + 1.5 * s), "#ffffff");		// the void
	EXPECT_EQ(pixel(8 + 3.5 * s, 8 + 1.5 * s), dialog.materialColor("Lime").name().toStdString());
	EXPECT_EQ(pixel(sw - 2, sh - 2), "#ffffff");
	dialog.hide();
}


TEST(HyrInput2DConstructionDialogTest, MaterialColours) {
	test::SettingsScope settings;
	Dialog dialog(nullptr);
	QListWidget * list = dialog.findChild<QListWidget *>("listWidget");
	ASSERT_EQ(list->count(), 6);
	const char * const DEFAULTS[] = { "#d2f0ff", "#d2ffdc", "#ffebbe", "#e1d7ff", "#ffd2f0" };
	for (int i = 0; i < 5; ++i) {
		EXPECT_EQ(list->item(i)->text(), QString("Material %1").arg(i + 1));
		EXPECT_EQ(dialog.materialColor(list->item(i)->text()).name(), DEFAULTS[i]) << i;
		// the swatch shows the material's colour
		EXPECT_EQ(list->item(i)->icon().pixmap(12, 12).toImage().pixelColor(5, 5).name(), DEFAULTS[i]) << i;
	}
	EXPECT_EQ(list->item(5)->text(), "VOID");
	EXPECT_EQ(dialog.materialColor("VOID"), QColor(Qt::white));

	HYGRION::MaterialReference red, voidRef, blue;
	red.m_displayName = "Brick";
	red.m_color = KOR::Color(200, 0, 0);
	voidRef.m_displayName = "VOID";
	voidRef.m_color = KOR::Color(0, 0, 0);
	blue.m_displayName = "Insulation";
	blue.m_color = KOR::Color(0, 0, 200);
	dialog.setMaterials({ red, voidRef, blue });
	ASSERT_EQ(list->count(), 3);
	EXPECT_EQ(list->item(0)->text(), "Brick");
	EXPECT_EQ(list->item(1)->text(), "Insulation");
	EXPECT_EQ(list->item(2)->text(), "VOID");
	EXPECT_EQ(dialog.materialColor("Brick").name(), "#c80000");
	EXPECT_EQ(dialog.materialColor("Insulation").name(), "#0000c8");
	EXPECT_EQ(dialog.materialColor("VOID").name(), "#ffffff");
	// names met later: palette entry (names in the map) mod 12, kept once given
	EXPECT_EQ(dialog.materialColor("Other").name(), "#ffebbe");		// 3 names in the map
	EXPECT_EQ(dialog.materialColor("Fifth").name(), "#e1d7ff");		// 4
	EXPECT_EQ(dialog.materialColor("Other").name(), "#ffebbe");
	for (int i = 0; i < 8; ++i)
		dialog.materialColor(QString("M%1").arg(i));			// the map holds 13 names now
	EXPECT_EQ(dialog.materialColor("Wraps").name(), "#d2f0ff");		// 13 mod 12 = 1
}


// --- Window: layout, zoom, tool bar, status ---

TEST(HyrInput2DConstructionDialogTest, ViewLayoutAndZoom) {
	// fitted scale of the default 5 m x 5 m area on 800 x 600
	const Dialog::ViewLayout fitted = Dialog::computeViewLayout(QSize(800, 600), true, 5, 5, 80);
	EXPECT_DOUBLE_EQ(fitted.m_scale, 114);				// min((800 - 46) / 5, (600 - 30) / 5)
	EXPECT_EQ(QRectF(QPointF(fitted.m_left, fitted.m_top), QPointF(fitted.m_right, fitted.m_bottom)),
			  QRectF(QPointF(36, 20), QPointF(790, 590)));
	// construction (1, 2) with origin (0.5, 0): 36 + 0.5 * 114, 590 - 2 * 114
	EXPECT_EQ(fitted.toScene(0.5, 0, 1, 2), QPointF(93, 362));
	EXPECT_EQ(fitted.toConstruction(0.5, 0, QPointF(93, 362)), QPointF(1, 2));
	EXPECT_EQ(fitted.sceneRect(0, 0, rect("A", 1, 1, 2, 1)), QRectF(150, 362, 228, 114));
	// without fitting the scale is kept, at least 0.001; tiny viewports keep the area corners
	EXPECT_DOUBLE_EQ(Dialog::computeViewLayout(QSize(800, 600), false, 5, 5, 0).m_scale, 0.001);
	const Dialog::ViewLayout tiny = Dialog::computeViewLayout(QSize(5, 5), true, 5, 5, 80);
	EXPECT_DOUBLE_EQ(tiny.m_scale, 2);					// max(5 - 46, 10) / 5
	EXPECT_EQ(tiny.m_right, 36);
	EXPECT_EQ(tiny.m_bottom, 20);
	EXPECT_DOUBLE_EQ(Dialog::computeViewLayout(nullptr, true, 5, 5, 80).m_scale, 1);

	test::SettingsScope settings;
	{
		Dialog dialog(nullptr);
		EXPECT_DOUBLE_EQ(dialog.scale(), 80);
		// not shown: the viewport keeps the size given here
		dialog.graphicsView()->viewport()->resize(800, 600);
		const Dialog::ViewLayout before = dialog.currentLayout();
		const QPointF centre((before.m_left + before.m_right) / 2, (before.m_top + before.m_bottom) / 2);
		const QPointF point = before.toConstruction(0, 0, centre);
		for (int i = 0; i < 5; ++i)
			dialog.onZoomIn();
		EXPECT_NEAR(dialog.scale(), 199.0656, 1e-9);		// 80 * 1.2^5
		const QPointF kept = dialog.currentLayout().toScene(dialog.origin().x(), dialog.origin().y(), point.x(), point.y());
		EXPECT_NEAR(kept.x(), centre.x(), 1e-9);
		EXPECT_NEAR(kept.y(), centre.y(), 1e-9);
		dialog.onZoomOut();
		EXPECT_NEAR(dialog.scale(), 165.888, 1e-9);
	}
	{
		// rulers: two lines and a tick every 0.1 m, every 10th one long
		Dialog dialog(nullptr);
		dialog.graphicsView()->viewport()->resize(800, 600);
		dialog.updateScene();
		const auto ticks = [&dialog]() {
			int shortTicks = 0;
			int longTicks = 0;
			for (QGraphicsItem * item : dialog.graphicsView()->scene()->items()) {
				const QLineF l = qgraphicsitem_cast<QGraphicsLineItem *>(item)->line();
				const double length = l.length();
				shortTicks += length == 4 ? 1 : 0;
				longTicks += length == 8 ? 1 : 0;
			}
			return std::to_string(dialog.graphicsView()->scene()->items().size()) + " items, " + std::to_string(longTicks)
				   + " long, " + std::to_string(shortTicks) + " short";
		};
		// 8 px per tick: floor(754 / 8) + 1 = 95 across, floor(570 / 8) + 1 = 72 down; long ones
		// at 0, 80, ... 720 px (10) and at 0, 80, ... 560 px (8)
		EXPECT_EQ(ticks(), "169 items, 18 long, 149 short");
		// zoomed out to the smallest scale the ticks thin out instead of filling the scene
		for (int i = 0; i < 70; ++i)
			dialog.onZoomOut();
		EXPECT_DOUBLE_EQ(dialog.scale(), 0.001);
		// every 100000th tick: 10 px apart, all long: 76 across (0 ... 750 px), 58 down (0 ... 570
		// px, the last one on the edge, which the rounding of 570 / 0.0001 may drop)
		const std::string far = ticks();
		EXPECT_TRUE(far == "136 items, 134 long, 0 short" || far == "135 items, 133 long, 0 short") << far;
	}
	Dialog dialog(nullptr);
	dialog.resize(900, 600);
	dialog.show();
	const QSize vp = dialog.graphicsView()->viewport()->size();
	EXPECT_DOUBLE_EQ(dialog.scale(), std::min((vp.width() - 46) / 5.0, (vp.height() - 30) / 5.0));
	// Show All on one 2 m x 1 m rectangle at (1, 1): 2.1 m x 1.05 m from (0.95, 0.975)
	dialog.applyRectangles({ rect("A", 1, 1, 2, 1) });
	dialog.onShowAll();
	EXPECT_NEAR(dialog.origin().x(), 0.95, 1e-12);
	EXPECT_NEAR(dialog.origin().y(), 0.975, 1e-12);
	EXPECT_DOUBLE_EQ(dialog.scale(), std::min((vp.width() - 46) / 2.1, (vp.height() - 30) / 1.05));
	// and without rectangles the whole area from (0, 0)
	dialog.applyRectangles({});
	dialog.onShowAll();
	EXPECT_EQ(dialog.origin(), QPointF(0, 0));
	EXPECT_DOUBLE_EQ(dialog.scale(), std::min((vp.width() - 46) / 5.0, (vp.height() - 30) / 5.0));
	dialog.hide();
}


TEST(HyrInput2DConstructionDialogTest, ToolBarMenusAndStatus) {
	test::SettingsScope settings;
	Dialog dialog(nullptr);
	EXPECT_EQ(dialog.windowTitle(), "2D Construction Dialog");
	const std::vector<std::string> expected = { "Add H Guide", "Add V Guide", "Helper Lines", "Add Offset Guide",
		"Material Rectangles", "Move Rectangle Up", "Move Rectangle Down", "Auto Grid", "|", "Zoom In", "Zoom Out",
		"Show All", "Rect Zoom", "[Guides]", "|", "Undo", "Redo", "|" };
	EXPECT_EQ(toolBarTexts(dialog.findChild<QToolBar *>("toolBar")), expected);
	EXPECT_EQ(action(&dialog, "actionSettings")->text(), "Settings");
	EXPECT_FALSE(action(&dialog, "actionAutoGrid")->isEnabled());
	EXPECT_FALSE(action(&dialog, "actionAddOffsetGuide")->isEnabled());
	EXPECT_TRUE(dialog.statusBar()->currentMessage().isEmpty());

	// the selected rectangle: 'g' with 8 digits
	dialog.applyRectangles({ rect("Brick", 0, 0, 1.0 / 3, 2), rect("Lime", 1, 0, 123456789, 0.5) });
	dialog.selectRectangle(0, Dialog::HT_INSIDE);
	EXPECT_EQ(dialog.statusBar()->currentMessage(), "Brick: 0.33333333 m x 2 m");
	dialog.selectRectangle(1, Dialog::HT_INSIDE);
	EXPECT_EQ(dialog.statusBar()->currentMessage(), "Lime: 1.2345679e+08 m x 0.5 m");
	// move actions: the last one cannot go up, the first not down
	EXPECT_FALSE(dialog.moveUpAction()->isEnabled());
	EXPECT_TRUE(dialog.moveDownAction()->isEnabled());

	// the auto grid, switched on without selection
	dialog.selectRectangle(-1, Dialog::HT_NONE);
	QAction * autoGrid = action(&dialog, "actionAutoGrid");
	ASSERT_TRUE(autoGrid->isEnabled());
	autoGrid->setChecked(true);
	// x lines 0, 1/3, 1, 123456790; y lines 0, 0.5, 2
	EXPECT_EQ(dialog.statusBar()->currentMessage(), "Auto grid: 3 columns, 2 rows");

	// removing the last rectangle: the message once with 0 and 0, then the grid goes off
	std::vector<QString> messages;
	QObject::connect(dialog.statusBar(), &QStatusBar::messageChanged,
					 [&messages](const QString & m) { messages.push_back(m); });
	dialog.applyRectangles({});
	ASSERT_EQ(messages.size(), 1u);
	EXPECT_EQ(messages[0], "Auto grid: 0 columns, 0 rows");
	EXPECT_FALSE(autoGrid->isChecked());
	EXPECT_FALSE(autoGrid->isEnabled());
	EXPECT_FALSE(dialog.isAutoGridEnabled());
	dialog.updateScene();
	EXPECT_TRUE(dialog.statusBar()->currentMessage().isEmpty());
}


// --- Undo ---

TEST(HyrInput2DConstructionDialogTest, UndoCommands) {
	test::SettingsScope settings;
	Dialog dialog(nullptr);
	QUndoStack * stack = dialog.undoStack();
	const Rect a = rect("A", 0, 0, 1, 1);
	const Rect b = rect("B", 1, 0, 1, 1);
	const Rect c = rect("C", 2, 0, 1, 1);
	dialog.applyRectangles({ a, b, c });

	// the push does not apply 'after' (the first redo is skipped); undo and redo do
	dialog.pushRectanglesCommand("Add rectangle", { a }, { a, b });
	ASSERT_EQ(stack->count(), 1);
	EXPECT_EQ(dialog.rectangles().size(), 3u);
	stack->undo();
	EXPECT_TRUE(Dialog::equalRectangles(dialog.rectangles(), { a }));
	stack->redo();
	EXPECT_TRUE(Dialog::equalRectangles(dialog.rectangles(), { a, b }));
	EXPECT_EQ(stack->undoText(), "Add rectangle");

	// lists that differ by 1e-13 are equal: nothing recorded; 1e-11 is a change
	Rect nudged = b;
	nudged.m_x += 1e-13;
	dialog.pushRectanglesCommand("Move rectangle", { a, b }, { a, nudged });
	EXPECT_EQ(stack->count(), 1);
	nudged.m_x = b.m_x + 1e-11;
	dialog.pushRectanglesCommand("Move rectangle", { a, b }, { a, nudged });
	EXPECT_EQ(stack->count(), 2);
	stack->undo();

	// move up and down, with the selection following; undo and redo restore order and keep it
	dialog.applyRectangles({ a, b, c });
	stack->clear();
	dialog.selectRectangle(0, Dialog::HT_INSIDE);
	dialog.onMoveRectUp();
	EXPECT_TRUE(Dialog::equalRectangles(dialog.rectangles(), { b, a, c }));
	EXPECT_EQ(dialog.selectedRectangle(), 1);
	dialog.onMoveRectUp();
	EXPECT_TRUE(Dialog::equalRectangles(dialog.rectangles(), { b, c, a }));
	EXPECT_EQ(dialog.selectedRectangle(), 2);
	EXPECT_FALSE(dialog.moveUpAction()->isEnabled());
	dialog.onMoveRectUp();								// already on top: nothing
	EXPECT_EQ(stack->count(), 2);
	dialog.onMoveRectDown();
	EXPECT_TRUE(Dialog::equalRectangles(dialog.rectangles(), { b, a, c }));
	EXPECT_EQ(stack->undoText(), "Move rectangle down");
	stack->undo();
	EXPECT_TRUE(Dialog::equalRectangles(dialog.rectangles(), { b, c, a }));
	stack->undo();
	EXPECT_TRUE(Dialog::equalRectangles(dialog.rectangles(), { b, a, c }));
	stack->undo();
	EXPECT_TRUE(Dialog::equalRectangles(dialog.rectangles(), { a, b, c }));
	EXPECT_EQ(dialog.selectedRectangle(), 1);			// still a valid index: kept
	stack->redo();
	stack->redo();
	stack->redo();
	EXPECT_TRUE(Dialog::equalRectangles(dialog.rectangles(), { b, a, c }));
	stack->clear();
	// the only rectangle moves nowhere
	dialog.applyRectangles({ a });
	dialog.selectRectangle(0, Dialog::HT_INSIDE);
	dialog.onMoveRectUp();
	dialog.onMoveRectDown();
	EXPECT_EQ(stack->count(), 0);

	// an undo that removes the selected rectangle clears the selection
	dialog.applyRectangles({ a, b });
	dialog.pushRectanglesCommand("Add rectangle", { a }, { a, b });
	dialog.selectRectangle(1, Dialog::HT_INSIDE);
	stack->undo();
	EXPECT_EQ(dialog.selectedRectangle(), -1);
	EXPECT_TRUE(dialog.statusBar()->currentMessage().isEmpty());
	EXPECT_FALSE(dialog.moveDownAction()->isEnabled());
}


TEST(HyrInput2DConstructionDialogTest, ModifyRectanglesThroughTheTable) {
	test::SettingsScope settings;
	Dialog dialog(nullptr);
	const Rect a = rect("A", 0, 0, 1, 1);
	const Rect b = rect("B", 1, 0, 1, 1);
	dialog.applyRectangles({ a, b });
	double widthWhileOpen = 0;
	int selectedWhileOpen = -2;
	{
		test::ModalScript script({ [&](QWidget * w) {
			QTableWidget * table = w->findChild<QTableWidget *>("tableWidget");
			table->item(0, 1)->setText("2.5");				// width of A
			widthWhileOpen = dialog.rectangles()[0].m_width;	// the view follows at once
			table->selectRow(1);
			w->findChild<QPushButton *>("pushButtonRemoveSelected")->click();
			selectedWhileOpen = dialog.selectedRectangle();
			qobject_cast<QDialog *>(w)->reject();				// Close: the rows are taken anyway
		} });
		dialog.openMaterialsDialog(-1);
		EXPECT_EQ(script.count(), 1);
	}
	EXPECT_DOUBLE_EQ(widthWhileOpen, 2.5);
	EXPECT_EQ(selectedWhileOpen, 0);
	Rect wide = a;
	wide.m_width = 2.5;
	EXPECT_TRUE(Dialog::equalRectangles(dialog.rectangles(), { wide }));
	QUndoStack * stack = dialog.undoStack();
	ASSERT_EQ(stack->count(), 1);
	EXPECT_EQ(stack->undoText(), "Modify rectangles");
	stack->undo();
	EXPECT_TRUE(Dialog::equalRectangles(dialog.rectangles(), { a, b }));
	stack->redo();
	EXPECT_TRUE(Dialog::equalRectangles(dialog.rectangles(), { wide }));

	// closed without change: no command
	test::ModalScript untouched({ test::cancel() });
	dialog.openMaterialsDialog(0);
	EXPECT_EQ(untouched.count(), 1);
	EXPECT_EQ(stack->count(), 1);
}


// --- Guides and settings through their dialogs; settings handed back ---

TEST(HyrInput2DConstructionDialogTest, GuidesDialogResultsTakenBack) {
	test::SettingsScope settings;
	Dialog dialog(nullptr);
	{
		test::ModalScript add({
			[](QWidget * w) { qobject_cast<QtVela::NumberInputDialog *>(w)->spinBox()->setValue(2.5); qobject_cast<QDialog *>(w)->accept(); },
			[](QWidget * w) { qobject_cast<QtVela::NumberInputDialog *>(w)->spinBox()->setValue(-1); qobject_cast<QDialog *>(w)->accept(); },
			[](QWidget * w) { qobject_cast<QtVela::NumberInputDialog *>(w)->spinBox()->setValue(1.25); qobject_cast<QDialog *>(w)->accept(); },
			test::cancel(),
		});
		dialog.onAddHorizontalGuide();
		dialog.onAddHorizontalGuide();
		dialog.onAddVerticalGuide();
		dialog.onAddVerticalGuide();					// cancelled
		EXPECT_EQ(add.count(), 4);
	}
	expectValues(dialog.horizontalGuides(), { -1, 2.5 }, "horizontal");
	expectValues(dialog.verticalGuides(), { 1.25 }, "vertical");

	// the dialog is closed (no OK): lists and the current guide are taken back anyway
	{
		test::ModalScript edit({ [](QWidget * w) {
			EXPECT_EQ(w->findChild<QListWidget *>("listHorizontal")->count(), 2);
			QListWidget * h = w->findChild<QListWidget *>("listHorizontal");
			h->setCurrentRow(0);
			w->findChild<QPushButton *>("pushButtonRemoveSelected")->click();
			w->findChild<QTabWidget *>("tabWidget")->setCurrentIndex(1);
			w->findChild<QListWidget *>("listVertical")->setCurrentRow(0);
			qobject_cast<QDialog *>(w)->reject();
		} });
		dialog.onDeleteGuides();
		EXPECT_EQ(edit.count(), 1);
	}
	expectValues(dialog.horizontalGuides(), { 2.5 }, "horizontal");
	EXPECT_EQ(dialog.selectedGuideKind(), Dialog::GT_VERTICAL);
	EXPECT_EQ(dialog.selectedGuidePosition(), 1.25);
	EXPECT_TRUE(action(&dialog, "actionAddOffsetGuide")->isEnabled());
	EXPECT_EQ(dialog.statusBar()->currentMessage(), "Vertical guide: x = 1.25 m");
	// guide lines carry kind, position and index; the selected one is drawn in its own colour
	std::vector<std::string> lines;
	for (QGraphicsItem * item : dialog.graphicsView()->scene()->items(Qt::AscendingOrder)) {
		if (!item->data(0).isValid())
			continue;
		QGraphicsLineItem * line = qgraphicsitem_cast<QGraphicsLineItem *>(item);
		ASSERT_NE(line, nullptr);
		lines.push_back(std::to_string(item->data(0).toInt()) + " " + QString::number(item->data(1).toDouble()).toStdString()
						+ " #" + std::to_string(item->data(2).toInt()) + " " + line->pen().color().name().toStdString());
	}
	EXPECT_EQ(lines, (std::vector<std::string>{ "1 2.5 #0 #1f62d0", "2 1.25 #0 #ff9b9b" }));
	// hidden guides are not drawn
	dialog.findChild<QCheckBox *>("checkBoxGuides")->setChecked(false);
	int guideItems = 0;
	for (QGraphicsItem * item : dialog.graphicsView()->scene()->items())
		guideItems += item->data(0).isValid() ? 1 : 0;
	EXPECT_EQ(guideItems, 0);
	dialog.findChild<QCheckBox *>("checkBoxGuides")->setChecked(true);

	// the offset guide: refused and cancelled inputs leave the mode off; a valid one enters it
	QAction * rectZoom = action(&dialog, "actionRectZoom");
	rectZoom->setChecked(true);
	QString preset;
	{
		test::ModalScript offsets({
			[&preset](QWidget * w) {
				QtVela::ValidatingLineEdit * edit = w->findChild<QtVela::ValidatingLineEdit *>();
				preset = edit->text();
				edit->setText("0");
				qobject_cast<QDialog *>(w)->accept();
			},
			[](QWidget * w) {
				w->findChild<QtVela::ValidatingLineEdit *>()->setText("0.25");
				qobject_cast<QDialog *>(w)->reject();
			},
		});
		dialog.onAddGuideWithOffset();
		EXPECT_FALSE(rectZoom->isChecked());
		EXPECT_EQ(dialog.graphicsView()->viewport()->cursor().shape(), Qt::ArrowCursor);
		EXPECT_EQ(dialog.selectedGuideKind(), Dialog::GT_VERTICAL);
		dialog.onAddGuideWithOffset();
		EXPECT_EQ(offsets.count(), 2);
		EXPECT_EQ(offsets.m_seen[0].m_title, "Guide Offset");
	}
	EXPECT_EQ(preset, "0.1");
	EXPECT_EQ(dialog.graphicsView()->viewport()->cursor().shape(), Qt::ArrowCursor);
	{
		test::ModalScript offset({ [](QWidget * w) {
			w->findChild<QtVela::ValidatingLineEdit *>()->setText("0.25");
			qobject_cast<QDialog *>(w)->accept();
		} });
		dialog.onAddGuideWithOffset();
	}
	EXPECT_EQ(dialog.graphicsView()->viewport()->cursor().shape(), Qt::CrossCursor);

	// a selected rectangle ends the guide selection
	dialog.applyRectangles({ rect("A", 0, 0, 1, 1) });
	dialog.selectRectangle(0, Dialog::HT_INSIDE);
	EXPECT_EQ(dialog.selectedGuideKind(), Dialog::GT_NONE);
	EXPECT_FALSE(action(&dialog, "actionAddOffsetGuide")->isEnabled());
}


TEST(HyrInput2DConstructionDialogTest, SettingsDialogAndStoredSettings) {
	test::SettingsScope settings;
	HyrSettings & s = settings.m_settings;
	s.m_input2DConstructionAreaWidth = 4;
	s.m_input2DConstructionAreaHeight = 3;
	s.m_input2DConstructionSnapDistance = 0.1;
	s.m_input2DConstructionAutoGridMergeTolerance = -1;		// sanitised by the dialog
	const auto setTexts = [](QWidget * w, const std::vector<QString> & texts) {
		HyrInput2DConstructionSettingsDialog * d = qobject_cast<HyrInput2DConstructionSettingsDialog *>(w);
		ASSERT_NE(d, nullptr);
		for (int i = 0; i < 4; ++i)
			if (!texts[static_cast<std::size_t>(i)].isNull())
				d->edit(i)->setText(texts[static_cast<std::size_t>(i)]);
	};
	{
		Dialog dialog(nullptr);
		EXPECT_DOUBLE_EQ(dialog.areaWidth(), 4);
		EXPECT_DOUBLE_EQ(dialog.areaHeight(), 3);
		EXPECT_DOUBLE_EQ(dialog.snapDistance(), 0.1);
		EXPECT_DOUBLE_EQ(dialog.autoGridMergeTolerance(), 1e-4);
		// OK with one invalid input is held back (the dialog stays open with every text, the
		// invalid one is told), then Cancel; and Cancel: nothing taken over
		{
			std::vector<std::string> told;
			const auto refuse = [&](QWidget * w, const std::vector<QString> & texts, bool byButton) {
				setTexts(w, texts);
				if (byButton)
					w->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
				else
					qobject_cast<QDialog *>(w)->accept();
				EXPECT_TRUE(w->isVisible());
				told.push_back(QtVela::RefusalNote::shown().toStdString());
				qobject_cast<QDialog *>(w)->reject();
			};
			test::ModalScript refused({
				[&](QWidget * w) { refuse(w, { "0.05", "2", "0.5", "0.01" }, true); },
				[&](QWidget * w) { refuse(w, { "2", "2", "0.5", "inf" }, false); },
				[&](QWidget * w) { setTexts(w, { "2", "2", "0.5", "0.01" }); qobject_cast<QDialog *>(w)->reject(); },
			});
			for (int i = 0; i < 3; ++i)
				dialog.onSettings();
			EXPECT_EQ(refused.count(), 3);
			EXPECT_EQ(told, (std::vector<std::string>{ "Must be > 0.", "\"inf\" is not a number. Must be >= 0." }));
		}
		EXPECT_DOUBLE_EQ(dialog.areaWidth(), 4);
		EXPECT_DOUBLE_EQ(dialog.snapDistance(), 0.1);
		EXPECT_DOUBLE_EQ(dialog.autoGridMergeTolerance(), 1e-4);

		// valid values are taken; a tolerance of 0 is used as 1e-12 and dirties the auto grid
		dialog.applyRectangles({ rect("A", 0, 0, 1, 1) });
		dialog.updateAutoGridData();
		ASSERT_FALSE(dialog.isAutoGridDirty());
		{
			test::ModalScript taken({ [&](QWidget * w) {
				setTexts(w, { "6", "0.1", "0", "0" });
				w->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
			} });
			dialog.onSettings();
		}
		EXPECT_DOUBLE_EQ(dialog.areaWidth(), 6);
		EXPECT_DOUBLE_EQ(dialog.areaHeight(), 0.1);
		EXPECT_DOUBLE_EQ(dialog.snapDistance(), 0);
		EXPECT_DOUBLE_EQ(dialog.autoGridMergeTolerance(), 1e-12);
		EXPECT_TRUE(dialog.isAutoGridDirty());
		// the scale is fitted to the new area
		EXPECT_DOUBLE_EQ(dialog.scale(), Dialog::computeViewLayout(dialog.graphicsView(), true, 6, 0.1, 1).m_scale);
		// Cancel of the whole dialog still hands the settings back
		dialog.reject();
	}
	EXPECT_DOUBLE_EQ(s.m_input2DConstructionAreaWidth, 6);
	EXPECT_DOUBLE_EQ(s.m_input2DConstructionAreaHeight, 0.1);
	EXPECT_DOUBLE_EQ(s.m_input2DConstructionSnapDistance, 0);
	EXPECT_DOUBLE_EQ(s.m_input2DConstructionAutoGridMergeTolerance, 1e-12);
	{
		// a new dialog starts from them; OK hands them back as well
		Dialog dialog(nullptr);
		EXPECT_DOUBLE_EQ(dialog.areaWidth(), 6);
		EXPECT_DOUBLE_EQ(dialog.areaHeight(), 0.1);
		EXPECT_DOUBLE_EQ(dialog.snapDistance(), 0);
		EXPECT_DOUBLE_EQ(dialog.autoGridMergeTolerance(), 1e-12);
		test::ModalScript taken({ [&](QWidget * w) {
			setTexts(w, { "2.5", "3.5", "0.3", "0.002" });
			qobject_cast<QDialog *>(w)->accept();
		} });
		dialog.onSettings();
		dialog.onAcceptDialog();
	}
	EXPECT_DOUBLE_EQ(s.m_input2DConstructionAreaWidth, 2.5);
	EXPECT_DOUBLE_EQ(s.m_input2DConstructionAreaHeight, 3.5);
	EXPECT_DOUBLE_EQ(s.m_input2DConstructionSnapDistance, 0.3);
	EXPECT_DOUBLE_EQ(s.m_input2DConstructionAutoGridMergeTolerance, 0.002);
}


TEST(HyrInput2DConstructionDialogTest, MainWindowOpensItStandAlone) {
	test::SettingsScope settings;
	test::ApplicationLog log;
	HyrMainWindow window;
	test::ModalScript script({ test::cancel() });
	action(&window, "actionHelp2DInputDialogTest")->trigger();
	EXPECT_EQ(script.classes(), "HyrInput2DConstructionDialog");
	ASSERT_EQ(script.count(), 1);
	EXPECT_EQ(script.m_seen[0].m_title, "2D Construction Dialog");
}


TEST(HyrInput2DConstructionDialogTest, TheEmptyMaterialIsShownInTheProgramsLanguage) {
	// the list and the status line say "Hohlraum"; rectangles and assignments keep the name VOID
	test::SettingsScope settings;
	const test::German german;
	ASSERT_TRUE(german.m_loaded);
	Dialog dialog(nullptr);
	HYGRION::MaterialReference brick;
	brick.m_displayName = "Brick";
	dialog.setMaterials({ brick });
	QListWidget * list = dialog.findChild<QListWidget *>("listWidget");
	ASSERT_EQ(list->count(), 2);
	EXPECT_EQ(list->item(1)->text(), "Hohlraum");
	EXPECT_EQ(Dialog::materialOfItem(list->item(1)), "VOID");
	EXPECT_EQ(Dialog::materialOfItem(list->item(0)), "Brick");
	// the swatch of the empty material is white, as VOID's colour
	EXPECT_EQ(list->item(1)->icon().pixmap(12, 12).toImage().pixelColor(5, 5).name(), "#ffffff");
	dialog.applyRectangles({ rect("Brick", 0, 0, 2, 1), rect("VOID", 2, 0, 1, 1) });
	dialog.selectRectangle(1, Dialog::HT_INSIDE);
	EXPECT_EQ(dialog.statusBar()->currentMessage(), "Hohlraum: 1 m x 1 m");
	dialog.onAcceptDialog();
	EXPECT_EQ(describe(dialog.materialAssignments()), "0,0,0-0,0,0 Brick; 1,0,0-1,0,0 VOID");
}


TEST(HyrInput2DConstructionDialogTest, TheAutoGridMessageHasTheProgramsDecimalSign) {
	// the lines with six significant digits, with a decimal comma separated by "; "
	test::SettingsScope settings;
	const test::German german;
	ASSERT_TRUE(german.m_loaded);
	Dialog dialog(nullptr);
	dialog.resize(900, 600);
	dialog.show();
	dialog.applyRectangles({ rect("Brick", 0, 0, 0.808128, 0.25), rect("Lime", 0.808128, 0, 0.2093643, 0.25) });
	test::MessageCapture capture;
	dialog.onAcceptDialog();
	ASSERT_EQ(capture.m_entries.size(), 1u);
	EXPECT_EQ(capture.m_entries[0].text,
			  "Automatisches Raster: 3 x-Linien [0; 0,808128; 1,01749], 2 y-Linien [0; 0,25]");
}
