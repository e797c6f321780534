// Mouse work of the 2D construction input and its helper-line file. Events go to the view's
// viewport at pixel positions worked out from the dialog's own coordinate mapping; modal
// dialogs (rectangle size, guide offset, file dialogs, message boxes) are answered by a script.

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QGraphicsView>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <QtVela_ValidatingLineEdit.h>

#include "AppTestSupport.h"
#include "HyrHelperLinesFile.h"
#include "HyrInput2DConstructionDialog.h"

namespace {

using Dialog = HyrInput2DConstructionDialog;
using Rect = HyrInput2DConstructionDialog::MaterialRect;

Rect rect(const char * material, double x, double y, double w, double h) {
	Rect r;
	r.m_material = material;
	r.m_x = x;
	r.m_y = y;
	r.m_width = w;
	r.m_height = h;
	return r;
}

/*! The dialog with the drawing at a fixed size, snap distance 0.2 m; records the drags it would
	start from the material list instead of running them.
*/
class TestDialog : public Dialog {
public:
	TestDialog() : Dialog(nullptr) {}
	/*! Hands an event to the dialog's filter as if it had arrived at 'watched': a synthetic drop
		is not delivered by the application without a drag in progress.
	*/
	bool filter(QObject * watched, QEvent * event) { return eventFilter(watched, event); }
	std::vector<QString>	m_drags;
protected:
	void startMaterialDrag(const QString & material) override { m_drags.push_back(material); }
};

class Input2DMouse : public ::testing::Test {
protected:
	void SetUp() override {
		m_settings.reset(new test::SettingsScope);
		HyrSettings::instance().m_input2DConstructionSnapDistance = 0.2;
		HyrSettings::instance().m_input2DConstructionAreaWidth = 5;
		HyrSettings::instance().m_input2DConstructionAreaHeight = 3;
		m_dialog.reset(new TestDialog);
		m_dialog->resize(1000, 700);
		m_dialog->show();
		QApplication::processEvents();
	}
	void TearDown() override {
		m_dialog->hide();
		m_dialog.reset();
		m_settings.reset();
	}

	QWidget * viewport() const { return m_dialog->graphicsView()->viewport(); }
	double scale() const { return m_dialog->scale(); }
	/*! Scene (= viewport) point of a construction point. */
	QPointF scenePoint(double x, double y) const {
		return m_dialog->currentLayout().toScene(m_dialog->origin().x(), m_dialog->origin().y(), x, y);
	}
	QPoint pixel(double x, double y) const {
		const QPointF p = scenePoint(x, y);
		return QPoint(static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y())));
	}
	/*! Construction point of a pixel. */
	QPointF construction(const QPoint & p) const {
		return m_dialog->currentLayout().toConstruction(m_dialog->origin().x(), m_dialog->origin().y(), QPointF(p));
	}

	void mouse(QEvent::Type type, const QPoint & pos, Qt::MouseButton button, Qt::MouseButtons buttons,
			   Qt::KeyboardModifiers modifiers = Qt::NoModifier)
	{
		QMouseEvent e(type, QPointF(pos), viewport()->mapToGlobal(QPointF(pos)), button, buttons, modifiers);
		QApplication::sendEvent(viewport(), &e);
	}
	void press(const QPoint & pos, Qt::KeyboardModifiers modifiers = Qt::NoModifier, Qt::MouseButton button = Qt::LeftButton) {
		mouse(QEvent::MouseButtonPress, pos, button, button, modifiers);
	}
	void move(const QPoint & pos, Qt::MouseButtons buttons = Qt::LeftButton) {
		mouse(QEvent::MouseMove, pos, Qt::NoButton, buttons);
	}
	void release(const QPoint & pos, Qt::MouseButton button = Qt::LeftButton) {
		mouse(QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
	}
	void wheel(const QPoint & pos, int delta) {
		QWheelEvent e(QPointF(pos), viewport()->mapToGlobal(QPointF(pos)), QPoint(), QPoint(0, delta), Qt::NoButton,
					  Qt::NoModifier, Qt::NoScrollPhase, false);
		QApplication::sendEvent(viewport(), &e);
	}

	std::unique_ptr<test::SettingsScope>	m_settings;
	std::unique_ptr<TestDialog>				m_dialog;
};

/*! Types the values into the two inputs of the "Rectangle Size" dialog and presses OK. */
test::ModalScript::Step answerSize(const QString & width, const QString & height) {
	return [width, height](QWidget * w) {
		QDialog * d = qobject_cast<QDialog *>(w);
		QtVela::ValidatingLineEdit * we = w->findChild<QtVela::ValidatingLineEdit *>("lineEditWidth");
		QtVela::ValidatingLineEdit * he = w->findChild<QtVela::ValidatingLineEdit *>("lineEditHeight");
		if (d == nullptr || we == nullptr || he == nullptr) {
			if (d != nullptr)
				d->reject();
			return;
		}
		we->setText(width);
		he->setText(height);
		d->accept();
	};
}

} // namespace


TEST_F(Input2DMouse, HitTest) {
	m_dialog->applyRectangles({ rect("Brick", 1, 1, 2, 1) });
	const QPointF tl = scenePoint(1, 2);		// upper-left corner in the scene
	const QPointF br = scenePoint(3, 1);
	const double midY = (tl.y() + br.y()) / 2;
	const double midX = (tl.x() + br.x()) / 2;
	const struct {
		const char *	m_name;
		QPointF			m_point;
		int				m_index;
		Dialog::handle_t	m_handle;
	} CASES[] = {
		{ "3 px left of the left side", QPointF(tl.x() - 3, midY), 0, Dialog::HT_LEFT },
		{ "5 px left of the left side", QPointF(tl.x() - 5, midY), -1, Dialog::HT_NONE },
		{ "3 px outside the upper-left corner", QPointF(tl.x() - 3, tl.y() - 3), 0, Dialog::HT_TOP_LEFT },
		{ "3 px outside the lower-right corner", QPointF(br.x() + 3, br.y() + 3), 0, Dialog::HT_BOTTOM_RIGHT },
		{ "right side", QPointF(br.x() + 2, midY), 0, Dialog::HT_RIGHT },
		{ "upper side (scene top)", QPointF(midX, tl.y() - 4), 0, Dialog::HT_TOP },
		{ "lower side", QPointF(midX, br.y() + 1), 0, Dialog::HT_BOTTOM },
		{ "inside", QPointF(midX, midY), 0, Dialog::HT_INSIDE },
		{ "far away", QPointF(br.x() + 50, midY), -1, Dialog::HT_NONE },
	};
	for (const auto & c : CASES) {
		const Dialog::Hit hit = m_dialog->hitTest(c.m_point);
		EXPECT_EQ(hit.m_index, c.m_index) << c.m_name;
		EXPECT_EQ(hit.m_handle, c.m_handle) << c.m_name;
	}
	// of two overlapping rectangles the later (upper) one wins
	m_dialog->applyRectangles({ rect("Brick", 1, 1, 2, 1), rect("Lime", 2, 1.5, 2, 1) });
	EXPECT_EQ(m_dialog->hitTest(scenePoint(2.5, 1.75)).m_index, 1);
	EXPECT_EQ(m_dialog->hitTest(scenePoint(1.5, 1.25)).m_index, 0);
}


TEST_F(Input2DMouse, MoveAndResizeWithUndo) {
	m_dialog->applyRectangles({ rect("Brick", 1, 1, 2, 1) });
	QUndoStack * undo = m_dialog->undoStack();
	const int commands = undo->count();
	const QPointF br = scenePoint(3, 1);
	const QPoint nearCorner(static_cast<int>(br.x()) - 3, static_cast<int>(br.y()) - 1);

	// a click without movement records nothing
	press(nearCorner);
	EXPECT_TRUE(m_dialog->isMovingRectangle());
	release(nearCorner);
	EXPECT_EQ(undo->count(), commands);
	EXPECT_FALSE(m_dialog->isMovingRectangle());

	// near a corner with hidden corner handles: a move, by whole pixels
	press(nearCorner);
	EXPECT_EQ(m_dialog->currentHandle(), Dialog::HT_BOTTOM_RIGHT);
	EXPECT_TRUE(m_dialog->isMovingRectangle());
	EXPECT_FALSE(m_dialog->isResizingRectangle());
	move(nearCorner + QPoint(40, -20));
	release(nearCorner + QPoint(40, -20));
	ASSERT_EQ(undo->count(), commands + 1);
	EXPECT_EQ(undo->text(undo->count() - 1), "Move rectangle");
	const Rect moved = m_dialog->rectangles()[0];
	EXPECT_NEAR(moved.m_x, 1 + 40 / scale(), 1e-9);
	EXPECT_NEAR(moved.m_y, 1 + 20 / scale(), 1e-9);
	EXPECT_DOUBLE_EQ(moved.m_width, 2);
	undo->undo();
	EXPECT_EQ(m_dialog->rectangles()[0], rect("Brick", 1, 1, 2, 1));

	// with Shift the same press resizes; the handles stay shown for the next press without Shift
	press(nearCorner, Qt::ShiftModifier);
	EXPECT_TRUE(m_dialog->cornerHandlesShown());
	EXPECT_TRUE(m_dialog->isResizingRectangle());
	release(nearCorner);
	press(nearCorner);
	EXPECT_TRUE(m_dialog->isResizingRectangle());
	// the lower-right handle dragged far beyond the upper-left corner: 0.01 m x 0.01 m with the
	// upper-left corner (1, 2) where it was
	const QPoint beyond = pixel(0, 3);
	move(beyond);
	move(beyond + QPoint(-1, -1));
	release(beyond + QPoint(-1, -1));
	const Rect tiny = m_dialog->rectangles()[0];
	EXPECT_NEAR(tiny.m_width, 0.01, 1e-12);
	EXPECT_NEAR(tiny.m_height, 0.01, 1e-12);
	EXPECT_DOUBLE_EQ(tiny.m_x, 1);
	EXPECT_NEAR(tiny.m_y + tiny.m_height, 2, 1e-12);
	EXPECT_EQ(undo->text(undo->count() - 1), "Resize rectangle");
	undo->undo();
	EXPECT_EQ(m_dialog->rectangles()[0], rect("Brick", 1, 1, 2, 1));

	// a press on empty space hides the handles
	press(pixel(4.5, 2.5));
	release(pixel(4.5, 2.5));
	EXPECT_FALSE(m_dialog->cornerHandlesShown());
	EXPECT_EQ(m_dialog->selectedRectangle(), -1);
}


TEST_F(Input2DMouse, StickySnappingToAGuide) {
	m_dialog->applyRectangles({ rect("Brick", 0, 0, 1, 1) });
	m_dialog->setGuides({}, { 3 });
	const QPoint start = pixel(0.5, 0.5);
	const QPointF grab = construction(start);
	// the pixel that puts the left edge nearest to 'left'; the edge the cursor gives there
	const auto cursorFor = [&](double left) { return pixel(left + grab.x(), grab.y()); };
	const auto cursorEdge = [&](const QPoint & p) { return construction(p).x() - grab.x(); };

	press(start);
	// the first move does not snap
	const QPoint a = cursorFor(2.85);
	move(a);
	EXPECT_NEAR(m_dialog->rectangles()[0].m_x, cursorEdge(a), 1e-9);
	// the next one does: the left edge lands on the guide
	move(a);
	EXPECT_DOUBLE_EQ(m_dialog->rectangles()[0].m_x, 3);
	// and stays there while the cursor's edge is within 0.2 m of the guide
	const QPoint b = cursorFor(3.18);
	ASSERT_LT(std::fabs(cursorEdge(b) - 3), 0.2);
	move(b);
	EXPECT_DOUBLE_EQ(m_dialog->rectangles()[0].m_x, 3);
	// leaving the reach: it follows the cursor for this event ...
	const QPoint c = cursorFor(3.3);
	move(c);
	EXPECT_NEAR(m_dialog->rectangles()[0].m_x, cursorEdge(c), 1e-9);
	// ... and snaps again with the next one in reach
	move(b);
	EXPECT_DOUBLE_EQ(m_dialog->rectangles()[0].m_x, 3);
	release(b);
	EXPECT_EQ(m_dialog->undoStack()->text(m_dialog->undoStack()->count() - 1), "Move rectangle");
}


TEST_F(Input2DMouse, SnapTargetsAndOrder) {
	// binary-exact distances: guide 1.625 and the other rectangle's right edge 1.375 are both
	// 0.125 from 1.5; the guide comes first
	m_dialog->applyRectangles({ rect("A", 0, 0, 1.375, 1), rect("B", 4, 0, 1, 1), rect("C", 1.375, 2, 1, 1) });
	m_dialog->setGuides({ 0.25 }, { 1.625 });
	m_dialog->selectRectangle(1, Dialog::HT_INSIDE);
	double result = 0;
	ASSERT_TRUE(m_dialog->snapX(1.5, result));
	EXPECT_EQ(result, 1.625);
	// without the guide: A's right edge and C's left edge are equal candidates, A (first) wins;
	// only candidates strictly closer than the snap distance count
	m_dialog->setGuides({ 0.25 }, {});
	m_dialog->selectRectangle(1, Dialog::HT_INSIDE);
	ASSERT_TRUE(m_dialog->snapX(1.5, result));
	EXPECT_EQ(result, 1.375);
	double distance = 0;
	EXPECT_FALSE(m_dialog->snapXExcluding(1.5, 1, 0.125, result, distance));
	EXPECT_TRUE(m_dialog->snapXExcluding(1.5, 1, 0.1251, result, distance));
	EXPECT_EQ(distance, 0.125);
	// the selected rectangle is no target of itself
	EXPECT_FALSE(m_dialog->snapX(4.1, result));
	ASSERT_TRUE(m_dialog->snapY(0.375, result));
	EXPECT_EQ(result, 0.25);

	// corner snapping: B moved near A's upper-right corner (1.375, 1) in both axes
	m_dialog->applyRectangles({ rect("A", 0, 0, 1.375, 1), rect("B", 1.5, 1.125, 1, 1) });
	m_dialog->setGuides({}, {});
	m_dialog->selectRectangle(1, Dialog::HT_INSIDE);
	m_dialog->snapRectangle(1, true, true);
	EXPECT_EQ(m_dialog->rectangles()[1], rect("B", 1.375, 1, 1, 1));
	// one axis only: y stays
	m_dialog->applyRectangles({ rect("A", 0, 0, 1.375, 1), rect("B", 1.5, 1.125, 1, 1) });
	m_dialog->selectRectangle(1, Dialog::HT_INSIDE);
	m_dialog->snapRectangle(1, true, false);
	EXPECT_EQ(m_dialog->rectangles()[1], rect("B", 1.375, 1.125, 1, 1));
	// a grabbed right side snaps only that side
	m_dialog->applyRectangles({ rect("A", 0, 0, 1.375, 1), rect("B", -1.125, 0.5, 1, 1) });
	m_dialog->selectRectangle(1, Dialog::HT_RIGHT);
	m_dialog->snapRectangle(1, true, true);
	EXPECT_EQ(m_dialog->rectangles()[1], rect("B", -1, 0.5, 1, 1));
}


TEST_F(Input2DMouse, GuidesFromRulersAndOffsets) {
	m_dialog->applyRectangles({ rect("Brick", 1, 1, 2, 1) });
	const Dialog::ViewLayout layout = m_dialog->currentLayout();
	// a press on the top ruler: a horizontal guide at the cursor's y, selected and dragged
	const QPoint onTop(static_cast<int>(layout.m_left) + 100, 6);
	press(onTop);
	ASSERT_EQ(m_dialog->horizontalGuides().size(), 1u);
	EXPECT_NEAR(m_dialog->horizontalGuides()[0], construction(onTop).y(), 1e-12);
	EXPECT_EQ(m_dialog->selectedGuideKind(), Dialog::GT_HORIZONTAL);
	EXPECT_TRUE(m_dialog->isDraggingGuide());
	EXPECT_TRUE(m_dialog->findChild<QAction *>("actionAddOffsetGuide")->isEnabled());
	// dragged near the rectangle's upper edge (2 m): it snaps onto it
	move(pixel(2, 2.1));
	EXPECT_EQ(m_dialog->horizontalGuides()[0], 2);
	move(pixel(2, 2.5));
	EXPECT_NEAR(m_dialog->horizontalGuides()[0], construction(pixel(2, 2.5)).y(), 1e-12);
	release(pixel(2, 2.5));
	EXPECT_FALSE(m_dialog->isDraggingGuide());

	// the left ruler gives a vertical guide
	press(QPoint(6, static_cast<int>(layout.m_top) + 50));
	release(QPoint(6, static_cast<int>(layout.m_top) + 50));
	EXPECT_EQ(m_dialog->verticalGuides().size(), 1u);
	EXPECT_EQ(m_dialog->selectedGuideKind(), Dialog::GT_VERTICAL);

	// offset guides: 0.5 m from a selected vertical guide at x = 1, on the side clicked
	m_dialog->setGuides({}, { 1 });
	test::ModalScript offset;
	const auto typeOffset = [](QWidget * w) {
		QDialog * d = qobject_cast<QDialog *>(w);
		if (QtVela::ValidatingLineEdit * e = w->findChild<QtVela::ValidatingLineEdit *>())
			e->setText("0.5");
		if (d != nullptr)
			d->accept();
	};
	offset.add(typeOffset);
	offset.add(typeOffset);
	// select the guide by clicking on its line
	const QPoint onGuide = pixel(1, 2.8);
	press(onGuide);
	release(onGuide);
	ASSERT_EQ(m_dialog->selectedGuideKind(), Dialog::GT_VERTICAL);
	m_dialog->onAddGuideWithOffset();
	EXPECT_TRUE(m_dialog->isOffsetGuideMode());
	press(pixel(4, 2.8));
	release(pixel(4, 2.8));
	EXPECT_EQ(m_dialog->verticalGuides(), std::vector<double>({ 1, 1.5 }));
	EXPECT_FALSE(m_dialog->isOffsetGuideMode());
	EXPECT_EQ(m_dialog->selectedGuidePosition(), 1);
	m_dialog->onAddGuideWithOffset();
	press(pixel(0.2, 2.8));
	release(pixel(0.2, 2.8));
	EXPECT_EQ(m_dialog->verticalGuides(), std::vector<double>({ 0.5, 1, 1.5 }));
	EXPECT_EQ(offset.count(), 2);
	// a right press leaves offset-guide mode without adding anything
	m_dialog->setGuides({}, { 1 });
	press(onGuide);
	release(onGuide);
	offset.add(typeOffset);
	m_dialog->onAddGuideWithOffset();
	ASSERT_TRUE(m_dialog->isOffsetGuideMode());
	press(pixel(4, 2.8), Qt::NoModifier, Qt::RightButton);
	EXPECT_FALSE(m_dialog->isOffsetGuideMode());
	EXPECT_EQ(m_dialog->verticalGuides(), std::vector<double>({ 1 }));
}


TEST_F(Input2DMouse, ZoomAndPan) {
	const QPoint cursor(300, 200);
	const struct { int m_delta; double m_factor; } WHEEL[] = {
		{ 120, 1.1 }, { 360, 1.331 }, { -120, 1 / 1.1 }, { 0, 1 },
	};
	for (const auto & w : WHEEL) {
		const double before = scale();
		const QPointF under = construction(cursor);
		wheel(cursor, w.m_delta);
		EXPECT_NEAR(scale() / before, w.m_factor, 1e-12) << w.m_delta;
		const QPointF after = construction(cursor);
		EXPECT_NEAR(after.x(), under.x(), 1e-9) << w.m_delta;
		EXPECT_NEAR(after.y(), under.y(), 1e-9) << w.m_delta;
	}

	// middle-button panning: the origin moves by the pixel difference / scale
	const QPointF origin = m_dialog->origin();
	mouse(QEvent::MouseButtonPress, cursor, Qt::MiddleButton, Qt::MiddleButton);
	EXPECT_TRUE(m_dialog->isPanning());
	move(cursor + QPoint(10, -5), Qt::MiddleButton);
	EXPECT_NEAR(m_dialog->origin().x(), origin.x() - 10 / scale(), 1e-12);
	EXPECT_NEAR(m_dialog->origin().y(), origin.y() - 5 / scale(), 1e-12);
	mouse(QEvent::MouseButtonRelease, cursor + QPoint(10, -5), Qt::MiddleButton, Qt::NoButton);
	EXPECT_FALSE(m_dialog->isPanning());

	// a rubber band 7 px wide does not zoom but ends the mode; one of 9 px zooms to it
	QAction * rectZoom = m_dialog->findChild<QAction *>("actionRectZoom");
	rectZoom->setChecked(true);
	const double s = scale();
	press(cursor);
	move(cursor + QPoint(7, 40));
	release(cursor + QPoint(7, 40));
	EXPECT_EQ(scale(), s);
	EXPECT_FALSE(m_dialog->isRectZoomMode());
	EXPECT_FALSE(rectZoom->isChecked());
	rectZoom->setChecked(true);
	const QPointF lowerLeft = construction(cursor + QPoint(0, 9));
	press(cursor);
	release(cursor + QPoint(9, 9));
	EXPECT_GT(scale(), s);
	EXPECT_NEAR(m_dialog->origin().x(), lowerLeft.x(), 1e-12);
	EXPECT_NEAR(m_dialog->origin().y(), lowerLeft.y(), 1e-12);
	EXPECT_FALSE(m_dialog->isRectZoomMode());
}


TEST_F(Input2DMouse, DropAndListDrag) {
	const QPoint at = pixel(1, 1);
	const QPointF c = construction(at);
	test::ModalScript script({ answerSize("1.25", "0.75") });
	QMimeData data;
	data.setText("Brick");
	QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
	m_dialog->filter(viewport(), &drop);
	EXPECT_TRUE(drop.isAccepted());
	ASSERT_EQ(script.count(), 1);
	EXPECT_EQ(script.m_seen[0].m_title, "Rectangle Size");
	ASSERT_EQ(m_dialog->rectangles().size(), 1u);
	const Rect added = m_dialog->rectangles()[0];
	EXPECT_EQ(added.m_material, "Brick");
	EXPECT_DOUBLE_EQ(added.m_x, c.x());
	EXPECT_DOUBLE_EQ(added.m_y, c.y());
	EXPECT_DOUBLE_EQ(added.m_width, 1.25);
	EXPECT_DOUBLE_EQ(added.m_height, 0.75);
	EXPECT_EQ(m_dialog->selectedRectangle(), 0);
	EXPECT_EQ(m_dialog->undoStack()->text(m_dialog->undoStack()->count() - 1), "Add rectangle");
	// "Brick" is not in the material list: a palette colour, not white
	EXPECT_NE(m_dialog->materialColor("Brick"), QColor(Qt::white));

	// a refused size keeps the 0.5 m square
	script.add(answerSize("0", "0.75"));
	QDropEvent drop2(QPointF(pixel(3, 2)), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
	m_dialog->filter(viewport(), &drop2);
	ASSERT_EQ(m_dialog->rectangles().size(), 2u);
	EXPECT_DOUBLE_EQ(m_dialog->rectangles()[1].m_width, 0.5);
	EXPECT_DOUBLE_EQ(m_dialog->rectangles()[1].m_height, 0.5);
	m_dialog->undoStack()->undo();
	EXPECT_EQ(m_dialog->rectangles().size(), 1u);

	// no text: nothing
	QMimeData empty;
	QDropEvent drop3(QPointF(at), Qt::CopyAction, &empty, Qt::LeftButton, Qt::NoModifier);
	m_dialog->filter(viewport(), &drop3);
	EXPECT_EQ(m_dialog->rectangles().size(), 1u);
	EXPECT_EQ(script.count(), 2);

	// a drag from the list starts only past the start-drag distance
	QListWidget * list = m_dialog->findChild<QListWidget *>("listWidget");
	ASSERT_NE(list, nullptr);
	ASSERT_GT(list->count(), 0);
	const QPoint item = list->visualItemRect(list->item(0)).center();
	const int distance = QApplication::startDragDistance();
	const auto listMouse = [list](QEvent::Type type, const QPoint & pos, Qt::MouseButton button, Qt::MouseButtons buttons) {
		QMouseEvent e(type, QPointF(pos), list->viewport()->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
		QApplication::sendEvent(list->viewport(), &e);
	};
	listMouse(QEvent::MouseButtonPress, item, Qt::LeftButton, Qt::LeftButton);
	listMouse(QEvent::MouseMove, item + QPoint(distance - 1, 0), Qt::NoButton, Qt::LeftButton);
	EXPECT_TRUE(m_dialog->m_drags.empty());
	listMouse(QEvent::MouseMove, item + QPoint(distance, 0), Qt::NoButton, Qt::LeftButton);
	ASSERT_EQ(m_dialog->m_drags.size(), 1u);
	EXPECT_EQ(m_dialog->m_drags[0], list->item(0)->text());
	listMouse(QEvent::MouseButtonRelease, item + QPoint(distance, 0), Qt::LeftButton, Qt::NoButton);
}


// --- Helper-line file ---

TEST(HyrHelperLinesFile, DocumentAndParsing) {
	EXPECT_EQ(HyrHelperLinesFile::documentText({ 0.1, 1.5 }, { -2 }).toStdString(),
			  "<!DOCTYPE helper_lines>\n"
			  "<helperLines version=\"1\">\n"
			  "  <horizontal>\n"
			  "    <line pos=\"0.1\"/>\n"
			  "    <line pos=\"1.5\"/>\n"
			  "  </horizontal>\n"
			  "  <vertical>\n"
			  "    <line pos=\"-2\"/>\n"
			  "  </vertical>\n"
			  "</helperLines>\n");
	const std::string none = HyrHelperLinesFile::documentText({}, {}).toStdString();
	EXPECT_NE(none.find("<horizontal/>"), std::string::npos) << none;
	EXPECT_NE(none.find("<vertical/>"), std::string::npos) << none;

	// 16 significant digits back
	const std::vector<double> h = { 1e-05, 1.0 / 3, 123456.789 };
	std::vector<double> hr;
	std::vector<double> vr = { 7 };
	QString error;
	QStringList warnings = { "earlier" };
	ASSERT_TRUE(HyrHelperLinesFile::parse(HyrHelperLinesFile::documentText(h, {}), "lines.hlml", hr, vr, warnings, error));
	EXPECT_TRUE(warnings.isEmpty());
	ASSERT_EQ(hr.size(), 3u);
	for (std::size_t i = 0; i < h.size(); ++i)
		EXPECT_NEAR(hr[i], h[i], std::fabs(h[i]) * 1e-15);
	EXPECT_TRUE(vr.empty());

	// a line whose position cannot be read is skipped and named with its line of the file
	const auto skipped = [](const char * text, int line) {
		return QString("Cannot read '%1' as a number in the position of a helper line (line %2 of 'g.hlml')%3. "
					   "The helper line is skipped.").arg(text).arg(line)
			.arg(QString(text) == "1e400" ? ": it lies beyond the range of double values" : "");
	};
	const struct {
		const char *		m_text;
		bool				m_ok;
		std::vector<double>	m_horizontal, m_vertical;
		const char *		m_error;
		QStringList			m_warnings;
	} CASES[] = {
		{ "<helperLines><horizontal><line pos='2'/><line pos='-1'/></horizontal></helperLines>", true, { -1, 2 }, {}, "", {} },
		{ "<helperLines version='7'>\n<vertical>\n<line/>\n<line pos='abc'/><line pos='inf'/>\n<line pos='nan'/>\n"
		  "<line pos=' 0.5'/><other pos='3'/></vertical><vertical><line pos='9'/></vertical></helperLines>",
		  true, {}, { 0.5 }, "", { skipped("", 3), skipped("abc", 4), skipped("inf", 4), skipped("nan", 5) } },
		{ "<helperLines><horizontal><line pos='0,5'/><line pos='1e400'/><line pos='2 m'/><line pos='.5'/>"
		  "</horizontal></helperLines>",
		  true, { 0.5 }, {}, "", { skipped("0,5", 1), skipped("1e400", 1), skipped("2 m", 1) } },
		{ "<HelperLines><horizontal><line pos='1'/></horizontal></HelperLines>", false, {}, {},
		  "Invalid root element. Expected 'helperLines'.", {} },
		{ "<helperLines><horizontal>", false, {}, {}, "Invalid file format at line 1, column 25:\nPremature end of document.",
		  {} },
		{ "", false, {}, {}, "Invalid file format at line ", {} },
	};
	for (const auto & c : CASES) {
		std::vector<double> hh = { 42 };
		std::vector<double> vv = { 43 };
		QString text;
		warnings.clear();
		EXPECT_EQ(HyrHelperLinesFile::parse(c.m_text, "g.hlml", hh, vv, warnings, text), c.m_ok) << c.m_text;
		EXPECT_EQ(warnings, c.m_warnings) << c.m_text;
		if (c.m_ok) {
			EXPECT_EQ(hh, c.m_horizontal) << c.m_text;
			EXPECT_EQ(vv, c.m_vertical) << c.m_text;
		}
		else {
			EXPECT_TRUE(text.startsWith(c.m_error)) << c.m_text << ": " << text.toStdString();
			EXPECT_EQ(hh, std::vector<double>({ 42 })) << c.m_text;
			EXPECT_EQ(vv, std::vector<double>({ 43 })) << c.m_text;
		}
	}
	EXPECT_EQ(HyrHelperLinesFile::withSuffix("/a/lines"), "/a/lines.hlml");
	EXPECT_EQ(HyrHelperLinesFile::withSuffix("/a/X.HLML"), "/a/X.HLML");
	EXPECT_EQ(HyrHelperLinesFile::withSuffix("/a/lines.txt"), "/a/lines.txt.hlml");
}


// Nesting is limited to 256 levels (the root element is level 1) before the file is parsed; the
// warning names the line and column just behind the start tag of the first element beyond it.
TEST(HyrHelperLinesFile, NestingDeeperThan256LevelsIsRefused) {
	const auto nested = [](int levels, const std::string & separator) {
		std::string text = "<helperLines><horizontal><line pos='1'/></horizontal>" + separator;
		for (int i = 1; i < levels; ++i)
			text += "<x>" + separator;
		for (int i = 1; i < levels; ++i)
			text += "</x>";
		return QByteArray::fromStdString(text + "</helperLines>");
	};
	const std::size_t prefix = std::string("<helperLines><horizontal><line pos='1'/></horizontal>").size();

	std::vector<double> h;
	std::vector<double> v;
	QString error;
	QStringList warnings;
	ASSERT_TRUE(HyrHelperLinesFile::parse(nested(256, ""), "g.hlml", h, v, warnings, error)) << error.toStdString();
	EXPECT_EQ(h, std::vector<double>({ 1 }));

	const struct {
		int			m_levels;
		const char *	m_separator;
		int			m_line, m_column;
	} CASES[] = {
		{ 257, "", 1, static_cast<int>(prefix + 256 * 3) },
		{ 40000, "", 1, static_cast<int>(prefix + 256 * 3) },
		{ 40000, "\n", 257, 3 },
	};
	for (const auto & c : CASES) {
		h = { 42 };
		v = { 43 };
		error.clear();
		EXPECT_FALSE(HyrHelperLinesFile::parse(nested(c.m_levels, c.m_separator), "g.hlml", h, v, warnings, error))
			<< c.m_levels;
		EXPECT_EQ(error, QString("Invalid file format at line %1, column %2:\nElements nested deeper than 256 levels.")
							 .arg(c.m_line).arg(c.m_column)) << c.m_levels;
		EXPECT_EQ(h, std::vector<double>({ 42 }));
		EXPECT_EQ(v, std::vector<double>({ 43 }));
	}
}


TEST_F(Input2DMouse, SaveAndLoadHelperLines) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	QAction * save = m_dialog->findChild<QAction *>("actionSaveHelperLines");
	QAction * load = m_dialog->findChild<QAction *>("actionLoadHelperLines");
	ASSERT_TRUE(save != nullptr && load != nullptr);
	EXPECT_TRUE(save->isEnabled());
	EXPECT_TRUE(load->isEnabled());

	m_dialog->setGuides({ 1.5, 0.1 }, { -2 });
	{
		test::ModalScript script({ test::chooseFile(dir.path() + "/lines") });
		save->trigger();
		EXPECT_EQ(script.classes(), "QFileDialog");
		EXPECT_EQ(script.m_seen[0].m_title, "Save Helper Lines");
	}
	const QByteArray written = test::readFile((dir.path() + "/lines.hlml").toStdString()).c_str();
	EXPECT_EQ(written, HyrHelperLinesFile::documentText({ 0.1, 1.5 }, { -2 }));

	// the suffix names an existing file: asked, No writes nothing
	m_dialog->setGuides({}, { 3 });
	{
		test::ModalScript script({ test::chooseFile(dir.path() + "/lines"), test::click(QMessageBox::No) });
		save->trigger();
		ASSERT_EQ(script.count(), 2);
		EXPECT_EQ(script.m_seen[1].m_text, "The file '" + dir.path() + "/lines.hlml' exists already. Overwrite?");
	}
	EXPECT_EQ(QByteArray(test::readFile((dir.path() + "/lines.hlml").toStdString()).c_str()), written);

	// a folder that does not exist: the warning, nothing written
	{
		test::ModalScript script({ test::chooseFile(dir.path() + "/missing/x.hlml"), test::click(QMessageBox::Ok) });
		save->trigger();
		ASSERT_EQ(script.count(), 2) << script.classes();
		EXPECT_EQ(script.m_seen[1].m_text, "Cannot open file for writing:\n" + dir.path() + "/missing/x.hlml");
	}
	EXPECT_FALSE(QFile::exists(dir.path() + "/missing/x.hlml"));

	// loading gives the saved lists, the selection cleared
	{
		test::ModalScript script({ test::chooseFile(dir.path() + "/lines.hlml") });
		load->trigger();
		EXPECT_EQ(script.m_seen[0].m_title, "Load Helper Lines");
	}
	EXPECT_EQ(m_dialog->horizontalGuides(), std::vector<double>({ 0.1, 1.5 }));
	EXPECT_EQ(m_dialog->verticalGuides(), std::vector<double>({ -2 }));
	EXPECT_EQ(m_dialog->selectedGuideKind(), Dialog::GT_NONE);

	// a wrong root and a broken file: the warning, the guides as they were
	const struct { const char * m_name; const char * m_content; QString m_text; } BAD[] = {
		{ "root.hlml", "<helperlines/>", "Invalid root element. Expected 'helperLines'." },
		{ "cut.hlml", "<helperLines>\n  <horizontal>", "Invalid file format at line 2, column 14:\nPremature end of document." },
	};
	for (const auto & b : BAD) {
		QFile f(dir.path() + "/" + b.m_name);
		ASSERT_TRUE(f.open(QIODevice::WriteOnly));
		f.write(b.m_content);
		f.close();
		test::ModalScript script({ test::chooseFile(f.fileName()), test::click(QMessageBox::Ok) });
		load->trigger();
		ASSERT_EQ(script.count(), 2) << b.m_name;
		EXPECT_EQ(script.m_seen[1].m_title, "Load Helper Lines");
		EXPECT_TRUE(script.m_seen[1].m_text.startsWith(b.m_text)) << script.m_seen[1].m_text.toStdString();
		EXPECT_EQ(m_dialog->horizontalGuides(), std::vector<double>({ 0.1, 1.5 }));
	}

	// a position that is no number: the other lines load, the warning names the skipped one
	QFile comma(dir.path() + "/comma.hlml");
	ASSERT_TRUE(comma.open(QIODevice::WriteOnly));
	comma.write("<helperLines>\n<horizontal>\n<line pos='0,5'/>\n<line pos='0.25'/>\n</horizontal>\n</helperLines>\n");
	comma.close();
	{
		test::ModalScript script({ test::chooseFile(comma.fileName()), test::click(QMessageBox::Ok) });
		load->trigger();
		ASSERT_EQ(script.count(), 2);
		EXPECT_EQ(script.m_seen[1].m_title, "Load Helper Lines");
		EXPECT_EQ(script.m_seen[1].m_text, "Cannot read '0,5' as a number in the position of a helper line (line 3 of '"
				  + comma.fileName() + "'). The helper line is skipped.");
	}
	EXPECT_EQ(m_dialog->horizontalGuides(), std::vector<double>({ 0.25 }));
	EXPECT_TRUE(m_dialog->verticalGuides().empty());
}
