/*
 * Drives the sketch view and the widgets around it the way a user does, then reads back
 * transforms, scroll bars, selections and emitted signals. The SketchView fixture shows the
 * fixture sketch in a real window and keeps the fitted transform in m_fitted, the reference that
 * zoom and pan are measured against. Its mouse() and rightDrag() send events straight to the
 * viewport, so their effect can be checked right after the call. The visibility widget, side panel
 * and tool bar are tested on their own, without a view or sketch data.
 */
#include <cmath>
#include <memory>

#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsRectItem>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <V2D_DataCollection2D.h>
#include <V2D_GraphicsScene2D.h>
#include <V2D_GraphicsView2D.h>
#include <V2D_ItemVisibilityWidget.h>
#include <V2D_MaterialAssignmentGraphicsItem.h>
#include <V2D_SidePanel.h>
#include <V2D_ToolBar.h>

#include "QtTestPrinters.h"
#include "SceneFixture.h"

using namespace V2D;

namespace {

/*! The fixture sketch in a shown view of 400 x 300 pixels. */
class SketchView : public ::testing::Test {
protected:
	// The order matters: the scene takes pointers to the view and the data, so both exist before
	// it, and the fit needs the scene in place and the viewport at its final size. A fit before
	// the window is exposed could work with another size.
	void SetUp() override {
		m_data = std::make_unique<DataCollection2D>(sketchtest::fixtureConstructionData(), true);
		m_view = std::make_unique<GraphicsView2D>();
		m_scene = std::make_unique<GraphicsScene2D>(m_view.get(), m_data.get(), true);
		m_view->setScene(m_scene.get());
		// scroll bars that come and go would change the viewport between two fits
		m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
		m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
		m_view->resize(400, 300);
		m_view->show();
		ASSERT_TRUE(QTest::qWaitForWindowExposed(m_view.get()));
		m_view->fitToMaximalSize();
		m_fitted = m_view->transform();
	}

	// Takes the scene off the view while both still exist; the members are destroyed afterwards,
	// the scene first.
	void TearDown() override {
		m_view->setScene(nullptr);
	}

	// Fills in the buttons as Qt does: a move has no causing button but still lists the one held
	// down, and after a release none is held. A pan that looks at buttons() during a move depends
	// on this.
	void mouse(QEvent::Type type, Qt::MouseButton button, QPoint pos, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
		const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
		const QPointF global = m_view->viewport()->mapToGlobal(QPointF(pos));
		QMouseEvent event(type, QPointF(pos), global, type == QEvent::MouseMove ? Qt::NoButton : button, buttons,
						  modifiers);
		// In a QGraphicsView the viewport receives the mouse, not the view itself, and pos is in
		// its coordinates. sendEvent() returns after the event is handled.
		QCoreApplication::sendEvent(m_view->viewport(), &event);
	}

	/*! Right press at 'from', moves by the steps, release where the last step ended. */
	void rightDrag(QPoint from, std::initializer_list<QPoint> steps, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
		mouse(QEvent::MouseButtonPress, Qt::RightButton, from, modifiers);
		QPoint pos = from;
		for (const QPoint & step : steps) {
			// The steps add up: (2, 0) and (-1, 0) from x = 200 lead to 202 and then 201. Without
			// steps the drag is a plain click.
			pos += step;
			mouse(QEvent::MouseMove, Qt::RightButton, pos, modifiers);
		}
		mouse(QEvent::MouseButtonRelease, Qt::RightButton, pos, modifiers);
	}

	// Compares scale and offset within the tolerance. The shear terms of a must be near 0 whatever
	// b holds, so a turned view does not pass as fitted.
	static bool sameTransform(const QTransform & a, const QTransform & b, double tolerance) {
		return std::fabs(a.m11() - b.m11()) <= tolerance && std::fabs(a.m22() - b.m22()) <= tolerance
				&& std::fabs(a.m12()) <= tolerance && std::fabs(a.m21()) <= tolerance
				&& std::fabs(a.dx() - b.dx()) <= tolerance && std::fabs(a.dy() - b.dy()) <= tolerance;
	}

	// The order of these members counts: they are destroyed from the last to the first, so the
	// scene goes before the view and the data it points to.
	std::unique_ptr<DataCollection2D>	m_data;
	std::unique_ptr<GraphicsView2D>		m_view;
	std::unique_ptr<GraphicsScene2D>	m_scene;
	// The transform right after the fit in SetUp(). Tests return to it with setTransform() to
	// start a case afresh.
	QTransform							m_fitted;
};

} // namespace


TEST_F(SketchView, ConstructionTurnsYUpwardsAndFitsTheScene) {
	// A fresh view shows what the constructor alone sets; m_view has already been fitted.
	GraphicsView2D view;
	EXPECT_DOUBLE_EQ(view.transform().m11(), 1.0);
	EXPECT_DOUBLE_EQ(view.transform().m22(), -1.0);
	EXPECT_TRUE(view.testAttribute(Qt::WA_MouseTracking));
	EXPECT_TRUE(view.renderHints().testFlag(QPainter::Antialiasing));
	EXPECT_TRUE(view.renderHints().testFlag(QPainter::SmoothPixmapTransform));
	// fitted: the scene rectangle fills the viewport in one direction, rows grow upwards
	const QRectF shown = m_view->mapToScene(m_view->viewport()->rect()).boundingRect();
	// The scene rectangle is moved in by one unit on each side, so that rounding at the border
	// cannot fail the test.
	EXPECT_TRUE(shown.contains(m_scene->sceneRect().adjusted(1, 1, -1, -1)));
	EXPECT_GT(m_fitted.m11(), 0);
	EXPECT_LT(m_fitted.m22(), 0);
	// Equal size and opposite sign: the fit keeps the proportions of the sketch and the upward y
	// direction.
	EXPECT_DOUBLE_EQ(m_fitted.m11(), -m_fitted.m22());
}


TEST_F(SketchView, ZoomStepsAndWheel) {
	const double start = m_view->transform().m11();
	m_view->zoomIn();
	EXPECT_NEAR(m_view->transform().m11(), 1.2 * start, 1e-12);
	m_view->zoomOut();
	EXPECT_TRUE(sameTransform(m_view->transform(), m_fitted, 1e-12));

	// 1.2 to the power of 50 is about 9100. The tolerance below is multiplied by the same number,
	// because rounding errors grow with the result.
	for (int i = 0; i < 50; ++i)
		m_view->zoomIn();
	// no upper limit: every step is applied
	EXPECT_NEAR(m_view->transform().m11() / start, std::pow(1.2, 50), 1e-9 * std::pow(1.2, 50));
	EXPECT_NEAR(m_view->transform().m22() / start, -std::pow(1.2, 50), 1e-9 * std::pow(1.2, 50));

	// one notch forward scales by sqrt(1.2), one back by 1/sqrt(1.2); a horizontal wheel not at all
	const struct { QPoint angle; double factor; } notches[] = {
		{ QPoint(0, 120), std::sqrt(1.2) }, { QPoint(0, -120), 1 / std::sqrt(1.2) }, { QPoint(120, 0), 1.0 }
	};
	// With sqrt(1.2) per notch, two notches forward make the same factor as one zoomIn().
	for (const auto & notch : notches) {
		// Back to the fitted state, or the factors of the earlier notches would multiply into this
		// one.
		m_view->setTransform(m_fitted);
		const QPointF pos(200, 150);
		QWheelEvent wheel(pos, m_view->viewport()->mapToGlobal(pos), QPoint(), notch.angle, Qt::NoButton, Qt::NoModifier,
						  Qt::NoScrollPhase, false);
		QCoreApplication::sendEvent(m_view->viewport(), &wheel);
		// The horizontal wheel is accepted as well, although it changes nothing.
		EXPECT_TRUE(wheel.isAccepted());
		EXPECT_NEAR(m_view->transform().m11() / m_fitted.m11(), notch.factor, 1e-12) << notch.angle.y();
	}
	// the anchor is restored after the wheel
	EXPECT_EQ(m_view->transformationAnchor(), QGraphicsView::AnchorViewCenter);
}


TEST_F(SketchView, RightClickFitsAndRightDragPans) {
	// a click and a wobble of 3 pixels in total fit the scene; 4 pixels are a pan
	const struct { std::initializer_list<QPoint> steps; bool fits; } cases[] = {
		{ {}, true }, { { QPoint(2, 1) }, true }, { { QPoint(2, 0), QPoint(-1, 0) }, true },
		{ { QPoint(3, 1) }, false }, { { QPoint(0, -4) }, false }
	};
	int n = 0;
	for (const auto & c : cases) {
		// Two steps zoom to 1.44 times the fitted scale, so a fit and a view left alone give
		// clearly different results.
		m_view->setTransform(m_fitted);
		m_view->zoomIn();
		m_view->zoomIn();
		const QTransform zoomed = m_view->transform();
		// The total counts the whole way, not the distance from the press: (2, 0) and (-1, 0) make
		// 3 pixels and still fit, although the pointer ends 1 pixel away. (3, 1) makes 4 and pans.
		rightDrag(QPoint(200, 150), c.steps);
		if (c.fits)
			EXPECT_TRUE(sameTransform(m_view->transform(), m_fitted, 1e-9)) << "case " << n;
		else
			EXPECT_NEAR(m_view->transform().m11(), zoomed.m11(), 1e-12) << "case " << n;
		// The arrow has to come back after a click as well as after a pan.
		EXPECT_EQ(m_view->viewport()->cursor().shape(), Qt::ArrowCursor);
		++n;
	}
}


TEST_F(SketchView, PanScrollsUnlessCtrlIsHeld) {
	// the sketch is wide: at eight steps it overflows the viewport in both directions
	for (int i = 0; i < 8; ++i)
		m_view->zoomIn();
	QScrollBar * h = m_view->horizontalScrollBar();
	QScrollBar * v = m_view->verticalScrollBar();
	ASSERT_GT(h->maximum(), h->minimum() + 40);
	ASSERT_GT(v->maximum(), v->minimum() + 40);
	// The middle leaves room in both directions; at an end the scroll bar would clamp its value
	// and hide a movement.
	h->setValue((h->minimum() + h->maximum()) / 2);
	v->setValue((v->minimum() + v->maximum()) / 2);
	const int h0 = h->value();
	const int v0 = v->value();

	// with Ctrl held nothing scrolls (the release of such a drag counts as a click: it fits)
	mouse(QEvent::MouseButtonPress, Qt::RightButton, QPoint(200, 150), Qt::ControlModifier);
	mouse(QEvent::MouseMove, Qt::RightButton, QPoint(180, 140), Qt::ControlModifier);
	EXPECT_EQ(h->value(), h0);
	EXPECT_EQ(v->value(), v0);
	mouse(QEvent::MouseButtonRelease, Qt::RightButton, QPoint(180, 140), Qt::ControlModifier);
	EXPECT_TRUE(sameTransform(m_view->transform(), m_fitted, 1e-9));
	// The fit has thrown away the zoom, so the eight steps and both scroll values are set up again
	// for the plain drag.
	for (int i = 0; i < 8; ++i)
		m_view->zoomIn();
	h->setValue(h0);
	v->setValue(v0);

	// dragging left and up moves the content with the pointer: the scroll values grow
	mouse(QEvent::MouseButtonPress, Qt::RightButton, QPoint(200, 150));
	mouse(QEvent::MouseMove, Qt::RightButton, QPoint(180, 140));
	EXPECT_EQ(m_view->viewport()->cursor().shape(), Qt::ClosedHandCursor);
	// The pointer goes from (200, 150) to (180, 140): 20 to the left and 10 up, which adds 20 and
	// 10 to the scroll values.
	EXPECT_EQ(h->value(), h0 + 20);
	EXPECT_EQ(v->value(), v0 + 10);
	// A further move counts from the last position, not from the press: 180 to 175 adds 5, which
	// makes 25 in all.
	mouse(QEvent::MouseMove, Qt::RightButton, QPoint(175, 140));
	EXPECT_EQ(h->value(), h0 + 25);
	mouse(QEvent::MouseButtonRelease, Qt::RightButton, QPoint(175, 140));
	EXPECT_EQ(m_view->viewport()->cursor().shape(), Qt::ArrowCursor);
	// Eight steps are about 4.3 times the fitted scale, so more than twice shows that this release
	// did not fit the scene.
	EXPECT_GT(std::fabs(m_view->transform().m11()), 2 * std::fabs(m_fitted.m11()));
}


TEST_F(SketchView, RectangleZoom) {
	// a material item under the press point: rectangle zoom keeps left presses from the scene
	const QPoint onBrick = m_view->mapFromScene(QPointF(50, 25));
	// Without an item at this point the empty selection checked below would prove nothing.
	ASSERT_NE(m_scene->itemAt(QPointF(50, 25), m_view->transform()), nullptr);
	m_view->setRectZoomEnabled(true);
	EXPECT_TRUE(m_view->rectZoomEnabled());

	mouse(QEvent::MouseButtonPress, Qt::LeftButton, onBrick);
	// The offset (5, 39) spans 6 x 40 pixels, as both corner pixels count. One side that is too
	// short is enough to ignore the band, however long the other is.
	mouse(QEvent::MouseMove, Qt::LeftButton, onBrick + QPoint(5, 39));
	mouse(QEvent::MouseButtonRelease, Qt::LeftButton, onBrick + QPoint(5, 39));
	EXPECT_TRUE(m_scene->selectedItems().isEmpty());
	EXPECT_TRUE(sameTransform(m_view->transform(), m_fitted, 1e-12)) << "a band of 6 x 40 pixels zooms nothing";

	const QPoint from(100, 100);
	mouse(QEvent::MouseButtonPress, Qt::LeftButton, from);
	// One pixel more than the short side before: 7 x 7 is large enough to zoom.
	mouse(QEvent::MouseMove, Qt::LeftButton, from + QPoint(6, 6));
	mouse(QEvent::MouseButtonRelease, Qt::LeftButton, from + QPoint(6, 6));
	EXPECT_TRUE(m_scene->selectedItems().isEmpty());
	// 7 x 7 pixels fill the smaller viewport side (300 pixels): about 300 / 7 times larger
	EXPECT_GT(m_view->transform().m11() / m_fitted.m11(), 30.0);
	// The zoom to a rectangle must not lose the upward y direction.
	EXPECT_LT(m_view->transform().m22(), 0);

	// switched off, a left click selects again
	m_view->setRectZoomEnabled(false);
	// onBrick was computed with the fitted transform and points at the brick again once that is
	// restored.
	m_view->setTransform(m_fitted);
	mouse(QEvent::MouseButtonPress, Qt::LeftButton, onBrick);
	mouse(QEvent::MouseButtonRelease, Qt::LeftButton, onBrick);
	ASSERT_EQ(m_scene->selectedItems().size(), 1);
	EXPECT_EQ(m_scene->selectedItems().first()->type(), MaterialAssignmentGraphicsItem::Type);
}


TEST(SketchViewPlainScene, IgnoresFitToMaximalSize) {
	QGraphicsScene scene(0, 0, 1000, 1000);
	scene.addRect(0, 0, 1000, 1000);
	GraphicsView2D view;
	view.setScene(&scene);
	view.resize(300, 200);
	view.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
	// Fitting 1000 units into a viewport of 300 x 200 would need a scale near 0.2. The view now
	// stands at 1.2, so a fit could not go unnoticed.
	view.zoomIn();
	const QTransform before = view.transform();
	view.fitToMaximalSize();
	EXPECT_EQ(view.transform(), before);
	// nor on a right click
	QMouseEvent press(QEvent::MouseButtonPress, QPointF(50, 50), view.viewport()->mapToGlobal(QPointF(50, 50)),
					  Qt::RightButton, Qt::RightButton, Qt::NoModifier);
	QCoreApplication::sendEvent(view.viewport(), &press);
	QMouseEvent release(QEvent::MouseButtonRelease, QPointF(50, 50), view.viewport()->mapToGlobal(QPointF(50, 50)),
						Qt::RightButton, Qt::NoButton, Qt::NoModifier);
	QCoreApplication::sendEvent(view.viewport(), &release);
	EXPECT_EQ(view.transform(), before);
}

// --- visibility widget ---

namespace {

// The index is the item kind, not the place of the box: 0 materials, 1 interfaces, 2 contact
// conditions, 3 initial conditions, 4 field conditions, 5 outputs.
ObjectVisibilities visibilities(std::array<int, 6> values) {
	ObjectVisibilities v;
	for (std::size_t i = 0; i < v.size(); ++i)
		v[i] = static_cast<ObjectsVisibility>(values[i]);
	return v;
}

// Plain ints let EXPECT_EQ compare and print all six values at once.
std::array<int, 6> values(const ObjectVisibilities & v) {
	std::array<int, 6> result;
	for (std::size_t i = 0; i < v.size(); ++i)
		result[i] = v[i];
	return result;
}

} // namespace


TEST(SketchItemVisibilityWidget, BoxesAndValues) {
	ItemVisibilityWidget widget;
	EXPECT_EQ(widget.objectName(), "V2D__ItemVisibilityWidget");
	// the boxes from top to bottom and the item kind each one stands for
	const char * names[] = { "checkBoxMaterials", "checkBoxContact", "checkBoxOutputs",
							 "checkBoxInterfaces", "checkBoxSources", "checkBoxInitials" };
	const char * texts[] = { "Materials", "Contact conditions", "Outputs", "Interfaces", "Field conditions",
							 "Initial conditions" };
	const int kinds[] = { 0, 2, 5, 1, 4, 3 };
	int lastY = -1;
	widget.show();
	for (int i = 0; i < 6; ++i) {
		QCheckBox * box = widget.findChild<QCheckBox *>(names[i]);
		ASSERT_NE(box, nullptr) << names[i];
		EXPECT_EQ(box->text(), texts[i]);
		EXPECT_TRUE(box->isTristate());
		EXPECT_EQ(box->checkState(), Qt::Checked);
		// The widget is shown before the loop because its layout places the boxes then. lastY
		// starts at -1, so a first box at y = 0 passes.
		EXPECT_GT(box->y(), lastY);
		lastY = box->y();
		// each box alone: greyed reads back as 1 at its kind's index
		std::array<int, 6> expected = { 0, 0, 0, 0, 0, 0 };
		expected[static_cast<std::size_t>(kinds[i])] = 1;
		box->setCheckState(Qt::PartiallyChecked);
		EXPECT_EQ(values(widget.visibilities()), expected) << names[i];
		// Checked again, so that the next round finds one greyed box and not two.
		box->setCheckState(Qt::Checked);
	}

	QSignalSpy spy(&widget, &ItemVisibilityWidget::valueChanged);
	// The boxes already have these values, so setting them again must stay silent.
	widget.setVisibilities(visibilities({ 0, 0, 0, 0, 0, 0 }));
	EXPECT_EQ(spy.count(), 0);

	// three changed values, three signals; the last carries all of them, 5 unchecks
	widget.setVisibilities(visibilities({ 0, 1, 0, 2, 5, 0 }));
	ASSERT_EQ(spy.count(), 3);
	const std::array<int, 6> expected = { 0, 1, 0, 2, 2, 0 };
	EXPECT_EQ(values(spy.last().at(0).value<ObjectVisibilities>()), expected);
	EXPECT_EQ(values(widget.visibilities()), expected);
	EXPECT_EQ(widget.findChild<QCheckBox *>("checkBoxSources")->checkState(), Qt::Unchecked);

	// a click on a checked box unchecks it: value 2
	spy.clear();
	QCheckBox * materials = widget.findChild<QCheckBox *>("checkBoxMaterials");
	// Qt takes a tristate box from checked to unchecked, not to greyed. The click goes to x = 8,
	// onto the box mark, because the area to the right of the text may not react.
	QTest::mouseClick(materials, Qt::LeftButton, Qt::NoModifier, QPoint(8, materials->height() / 2));
	ASSERT_EQ(spy.count(), 1);
	EXPECT_EQ(spy.last().at(0).value<ObjectVisibilities>()[OBJ_Materials], OV_Hidden);
}

// --- side panel ---

TEST(SketchSidePanel, InputsEmitTheirValues) {
	SidePanel panel;
	EXPECT_EQ(panel.fontSizeComboBox()->currentText(), "10");
	EXPECT_EQ(panel.unitComboBox()->currentText(), "m");
	EXPECT_EQ(panel.lineWidthSlider()->value(), 1);
	EXPECT_EQ(panel.lineWidthSlider()->cursor().shape(), Qt::OpenHandCursor);

	// The spies are created after the defaults were checked and count just the three changes
	// below.
	QSignalSpy font(&panel, &SidePanel::fontSizeChanged);
	QSignalSpy unit(&panel, &SidePanel::unitChanged);
	QSignalSpy width(&panel, &SidePanel::measurementChainWidthChanged);
	panel.fontSizeComboBox()->setCurrentText("16");
	panel.unitComboBox()->setCurrentText("cm");
	panel.lineWidthSlider()->setValue(3);
	ASSERT_EQ(font.count(), 1);
	EXPECT_EQ(font.first().at(0).toInt(), 16);
	ASSERT_EQ(unit.count(), 1);
	EXPECT_EQ(unit.first().at(0).toString(), "cm");
	ASSERT_EQ(width.count(), 1);
	EXPECT_EQ(width.first().at(0).toInt(), 3);

	// a text that is no number gives 0
	panel.fontSizeComboBox()->addItem("big");
	// A combo box that is not editable accepts only a text from its list, so the entry has to be
	// added before it can be chosen.
	panel.fontSizeComboBox()->setCurrentText("big");
	EXPECT_EQ(font.last().at(0).toInt(), 0);
}


TEST(SketchSidePanel, ExportAnnouncesOnPress) {
	SidePanel panel;
	panel.show();
	// One list for all three signals records their order among each other, which separate spies
	// would not show.
	std::vector<std::string> order;
	QObject::connect(&panel, &SidePanel::exportButtonPressed, [&]() { order.push_back("export"); });
	QObject::connect(&panel, &SidePanel::statusMessageChanged, [&](const QString & m) { order.push_back(m.toStdString()); });
	QObject::connect(&panel, &SidePanel::importButtonPressed, [&]() { order.push_back("import"); });
	// A press without a release: the export signal must not wait for a complete click, and the
	// status text follows it.
	QTest::mousePress(panel.exportButton(), Qt::LeftButton);
	EXPECT_EQ(order, (std::vector<std::string>{ "export", "Xml exported!" }));
	// releasing outside the button adds nothing
	QTest::mouseRelease(panel.exportButton(), Qt::LeftButton, Qt::NoModifier, QPoint(-50, -50));
	EXPECT_EQ(order.size(), 2u);
	QTest::mousePress(panel.importButton(), Qt::LeftButton);
	EXPECT_EQ(order.back(), "import");
}


TEST(SketchSidePanel, SelectedItemTexts) {
	SidePanel panel;
	MaterialAssignmentGraphicsItem material(MaterialAssignment("Brick", QColor("#b22222"), { 0, 0, 1, 1 }));
	QGraphicsRectItem other;
	// A foreign item and a null pointer keep their rows with an empty text, so row i still belongs
	// to entry i of the list passed in.
	panel.setSelectedItems({ &material, &other, nullptr });
	ASSERT_EQ(panel.listWidget()->count(), 3);
	EXPECT_EQ(panel.listWidget()->item(0)->text(),
			  "### Material Assignment\nName: Brick\nColor: #b22222\n  xStart: 0\n  yStart: 0\n  xEnd: 1\n  yEnd: 1\n");
	EXPECT_EQ(panel.listWidget()->item(1)->text(), "");
	EXPECT_EQ(panel.listWidget()->item(2)->text(), "");
	// A new selection replaces the old rows instead of adding to them.
	panel.setSelectedItems({});
	EXPECT_EQ(panel.listWidget()->count(), 0);
}

// --- tool bar ---

TEST(SketchToolBar, EntriesInOrderLeftAligned) {
	ToolBar bar;
	// Declared after the bar, the two actions are destroyed before it and leave its list of
	// children, so the bar does not try to delete objects on the stack.
	QAction first(QIcon(), "First", &bar);
	QAction second(QIcon(), "Second", &bar);
	bar.addToolButton(&first);
	bar.addSeparator();
	// This one is created with new and belongs to the bar, which deletes it.
	QWidget * input = new QWidget(&bar);
	bar.addWidget(input, 80);
	EXPECT_EQ(input->geometry(), QRect(0, 0, 80, 32));
	// The switch acts on buttons added later: the first stays an icon that is raised under the
	// mouse, the second gets its text and a fixed frame.
	bar.setTextBesideIcon(true);
	bar.addToolButton(&second);
	bar.resize(900, 32);
	bar.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));

	const QList<QToolButton *> buttons = bar.findChildren<QToolButton *>();
	ASSERT_EQ(buttons.size(), 2);
	// The buttons are told apart by their action, so the test does not depend on the order of
	// findChildren().
	QToolButton * b1 = buttons[0]->defaultAction() == &first ? buttons[0] : buttons[1];
	QToolButton * b2 = b1 == buttons[0] ? buttons[1] : buttons[0];
	EXPECT_EQ(b1->iconSize(), QSize(32, 32));
	EXPECT_TRUE(b1->autoRaise());
	EXPECT_EQ(b1->toolButtonStyle(), Qt::ToolButtonIconOnly);
	EXPECT_FALSE(b2->autoRaise());
	EXPECT_EQ(b2->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);

	// left to right in adding order, 16 pixels between button and input, the rest empty
	EXPECT_EQ(b1->x(), 0);
	// QRect::right() is x + width - 1, so + 1 gives the first pixel after the button. The 16
	// pixels come from the separator; the second button, added without one, follows the input
	// directly.
	EXPECT_EQ(input->x(), b1->geometry().right() + 1 + 16);
	EXPECT_EQ(b2->x(), input->geometry().right() + 1);
	// 450 is half the width of the bar: the entries stay packed on the left and are not spread
	// over the 900 pixels.
	EXPECT_LT(b2->geometry().right(), 450);
	EXPECT_EQ(input->size(), QSize(80, 32));
	EXPECT_EQ(bar.height(), 32);
}
