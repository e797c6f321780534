/*
 * Drives a Hyr3DKeyboardMouseHandler directly, with no window and no event loop: plain calls set
 * keys, buttons and positions, and hand-built Qt events go straight to the event functions. The
 * key and button tests each run as one long sequence on a single handler, so an expectation
 * depends on the calls before it and steps cannot be reordered freely. The wheel test takes a
 * fresh handler for each table row and then a shared one to check that steps add up.
 */
#include "Hyr3DKeyboardMouseHandler.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

// Both deltas are QPoint, so swapping them would still compile: the pixel delta comes first, the
// angle delta second.
QWheelEvent wheel(QPoint pixelDelta, QPoint angleDelta) {
	return QWheelEvent(QPointF(10, 10), QPointF(10, 10), pixelDelta, angleDelta, Qt::NoButton, Qt::NoModifier,
		Qt::NoScrollPhase, false);
}

} // namespace

TEST(Hyr3DKeyboardMouseHandler, KeyStates) {
	Hyr3DKeyboardMouseHandler h;
	h.registerKey(Qt::Key_W);
	h.registerKey(Qt::Key_Shift);
	h.registerKey(Qt::Key_W); // once only: a release must not leave a second entry down
	EXPECT_TRUE(h.pressKey(Qt::Key_W));
	EXPECT_FALSE(h.pressKey(Qt::Key_X));
	EXPECT_TRUE(h.isKeyDown(Qt::Key_W));
	EXPECT_FALSE(h.isKeyDown(Qt::Key_Shift));
	EXPECT_TRUE(h.releaseKey(Qt::Key_W));
	EXPECT_FALSE(h.isKeyDown(Qt::Key_W));
	EXPECT_TRUE(h.pressKey(Qt::Key_Shift));
	// W has been pressed and released by now while Shift is still held, so this call meets both
	// kinds of state.
	h.forgetReleasedStates();
	EXPECT_TRUE(h.isKeyDown(Qt::Key_Shift)); // down stays down
	EXPECT_FALSE(h.isKeyDown(Qt::Key_W));

	// auto-repeated events are ignored and change nothing; unwatched keys stay accepted
	QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier, QString(), true);
	h.keyReleaseEvent(&repeatRelease);
	// Qt creates events as accepted, so false here shows that the handler itself ignored the
	// event.
	EXPECT_FALSE(repeatRelease.isAccepted());
	EXPECT_TRUE(h.isKeyDown(Qt::Key_Shift));
	QKeyEvent repeatPress(QEvent::KeyPress, Qt::Key_W, Qt::NoModifier, QString(), true);
	h.keyPressEvent(&repeatPress);
	EXPECT_FALSE(repeatPress.isAccepted());
	EXPECT_FALSE(h.isKeyDown(Qt::Key_W));
	QKeyEvent other(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier);
	h.keyPressEvent(&other);
	EXPECT_TRUE(other.isAccepted());
	QKeyEvent press(QEvent::KeyPress, Qt::Key_W, Qt::NoModifier);
	h.keyPressEvent(&press);
	EXPECT_TRUE(h.isKeyDown(Qt::Key_W));

	// W is down at this point. Clearing drops the registration along with the state, so the next
	// pressKey() is refused just as for the unregistered X.
	h.clearKeys();
	EXPECT_FALSE(h.isKeyDown(Qt::Key_W));
	EXPECT_FALSE(h.pressKey(Qt::Key_W));
}

TEST(Hyr3DKeyboardMouseHandler, ButtonsAndMouseDelta) {
	Hyr3DKeyboardMouseHandler h;
	// A refused button must not store its position either, or the next delta would start from the
	// wrong point.
	EXPECT_FALSE(h.pressMouseButton(Qt::BackButton, QPoint(5, 5)));
	EXPECT_EQ(h.mousePos(), QPoint(0, 0));
	EXPECT_TRUE(h.pressMouseButton(Qt::RightButton, QPoint(100, 50)));
	EXPECT_TRUE(h.isMouseButtonDown(Qt::RightButton));
	EXPECT_FALSE(h.isMouseButtonDown(Qt::MiddleButton));
	// The delta is taken from the stored position, which then moves along: (110, 45) - (100, 50) =
	// (10, -5), and the same point again gives (0, 0).
	EXPECT_EQ(h.takeMouseDelta(QPoint(110, 45)), QPoint(10, -5));
	EXPECT_EQ(h.takeMouseDelta(QPoint(110, 45)), QPoint(0, 0));
	EXPECT_TRUE(h.releaseMouseButton(Qt::RightButton));
	EXPECT_FALSE(h.isMouseButtonDown(Qt::RightButton));
	EXPECT_FALSE(h.releaseMouseButton(Qt::ForwardButton));

	// the press stores the global position, rounded half away from zero
	QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), QPointF(20.5, -3.5), Qt::MiddleButton,
		Qt::MiddleButton, Qt::NoModifier);
	h.mousePressEvent(&press);
	EXPECT_TRUE(h.isMouseButtonDown(Qt::MiddleButton));
	EXPECT_EQ(h.mousePos(), QPoint(21, -4));
	QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), QPointF(20, 0), Qt::MiddleButton,
		Qt::NoButton, Qt::NoModifier);
	h.mouseReleaseEvent(&release);
	EXPECT_FALSE(h.isMouseButtonDown(Qt::MiddleButton));
}

TEST(Hyr3DKeyboardMouseHandler, WheelSteps) {
	struct Case {
		const char *	name;
		QPoint			pixelDelta;
		// In eighths of a degree: 120 is 15 degrees, which makes one step.
		QPoint			angleDelta;
		int				steps;
	};
	const Case cases[] = {
		{"one mouse notch", {0, 0}, {0, 120}, 1},
		{"notch backwards", {0, 0}, {0, -120}, -1},
		{"three notches", {0, 0}, {0, 360}, 3},
		// 60 units = 7.5 degrees, half a step, rounded away from zero
		{"half a notch", {0, 0}, {0, 60}, 1},
		// 56 units = 7 degrees: 7/15 rounds to 0
		{"below half a notch", {0, 0}, {0, 56}, 0},
		{"horizontal only", {0, 0}, {120, 0}, 0},
		{"pixel delta, one step per pixel", {0, 7}, {0, 120}, 7},
		{"horizontal pixel delta", {4, 0}, {0, 0}, 0},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		Hyr3DKeyboardMouseHandler h;
		QWheelEvent e = wheel(c.pixelDelta, c.angleDelta);
		// Clears the accepted flag first, so that the check below proves wheelEvent() sets it.
		e.ignore();
		h.wheelEvent(&e);
		EXPECT_TRUE(e.isAccepted());
		EXPECT_EQ(h.wheelSteps(), c.steps);
		EXPECT_EQ(h.takeWheelSteps(), c.steps);
		EXPECT_EQ(h.wheelSteps(), 0);
	}
	// Steps from both kinds of delta add up until they are taken: 1 from the notch and 2 from the
	// pixels.
	Hyr3DKeyboardMouseHandler h;
	QWheelEvent a = wheel({0, 0}, {0, 120});
	QWheelEvent b = wheel({0, 2}, {0, 0});
	h.wheelEvent(&a);
	h.wheelEvent(&b);
	EXPECT_EQ(h.takeWheelSteps(), 3);
}
