// The window of PlotwiseApp on a real X server with a small screen (xvfb-run, no window
// manager): at its first start it comes up inside the screen, its prescribed 1400 x 900 pixels
// cut to the screen, with room for a window manager's frame in its least size; with the example
// run open it still fits; and a window pushed beyond the screen right after the show (as a
// window manager does when it adds its frame) comes back into it.

#include <string>

#include <QApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include "PlotwiseMainWindow.h"

#include "PostprocTestSupport.h"
#include "WindowGeometryTestSupport.h"

namespace {

using test::FRAME_ROOM_HEIGHT;
using test::FRAME_ROOM_WIDTH;
using test::text;

void settle() {
	for (int i = 0; i < 5; ++i) {
		QApplication::processEvents();
		QTest::qWait(20);
	}
}

class PlotwiseWindowGeometry : public test::TempDirTest {
};

} // namespace


TEST_F(PlotwiseWindowGeometry, FitsTheScreen) {
	ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
	const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
	ASSERT_LT(available.height(), 900) << "run under xvfb-run with a screen lower than 900 pixels";

	PlotwiseMainWindow w;
	w.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
	settle();
	EXPECT_TRUE(available.contains(w.frameGeometry())) << text(w.frameGeometry());
	EXPECT_EQ(w.size(), QSize(1400, 900).boundedTo(available.size()));
	const QSize least = w.minimumSizeHint().expandedTo(w.minimumSize());
	EXPECT_LE(least.width(), available.width() - FRAME_ROOM_WIDTH);
	EXPECT_LE(least.height(), available.height() - FRAME_ROOM_HEIGHT);

	const test::Run & run = test::exampleRun();
	ASSERT_TRUE(run.m_error.empty()) << run.m_error;
	ASSERT_TRUE(w.openSession(test::qs(run.m_session)));
	settle();
	EXPECT_TRUE(available.contains(w.frameGeometry())) << "with the example run: " << text(w.frameGeometry());
	const QSize leastWithRun = w.minimumSizeHint().expandedTo(w.minimumSize());
	EXPECT_LE(leastWithRun.height(), available.height() - FRAME_ROOM_HEIGHT);

	// a window manager's frame pushes the window down and beyond the bottom edge
	w.setGeometry(QRect(available.x() + 13, available.y() + 25, available.width(), available.height()));
	settle();
	EXPECT_TRUE(available.contains(w.frameGeometry())) << "pushed: " << text(w.frameGeometry());
}
