#include <memory>

#include <QDialog>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <QtVela_WindowGeometry.h>

TEST(QtVelaWindowGeometry, RectanglesAreCutAndMovedIntoTheArea) {
	const QRect area(0, 0, 1600, 1000);
	const struct {
		const char *	name;
		QRect			rect;
		QRect			expected;
	} cases[] = {
		{ "inside: unchanged", QRect(80, 50, 1440, 900), QRect(80, 50, 1440, 900) },
		{ "wider than the area", QRect(80, 50, 3085, 979), QRect(0, 21, 1600, 979) },
		{ "larger both ways", QRect(-20, -30, 2000, 1200), QRect(0, 0, 1600, 1000) },
		{ "past the right and bottom edges", QRect(1000, 600, 1200, 800), QRect(400, 200, 1200, 800) },
		{ "left of and above the area", QRect(-500, -300, 800, 600), QRect(0, 0, 800, 600) },
		{ "exactly the area", QRect(0, 0, 1600, 1000), QRect(0, 0, 1600, 1000) },
	};
	for (const auto & c : cases)
		EXPECT_EQ(QtVela::clampedToArea(c.rect, area), c.expected) << c.name;
	// an area that does not start at the origin (a second screen, a panel on top)
	EXPECT_EQ(QtVela::clampedToArea(QRect(1500, 0, 900, 700), QRect(1600, 30, 1280, 994)), QRect(1600, 30, 900, 700));
	// no area: nothing to fit into
	EXPECT_EQ(QtVela::clampedToArea(QRect(5, 6, 70, 80), QRect()), QRect(5, 6, 70, 80));
}


// A prescribed size larger than the screen is cut to it (a window not yet shown has no frame).
TEST(QtVelaWindowGeometry, PrescribedSizeCutToTheScreen) {
	ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
	const QSize available = QGuiApplication::primaryScreen()->availableGeometry().size();
	QWidget window;
	const struct {
		QSize	wanted;
		QSize	expected;
	} cases[] = {
		{ available + QSize(400, 200), available },
		{ QSize(available.width() / 2, available.height() + 1), QSize(available.width() / 2, available.height()) },
		{ available / 2, available / 2 },
	};
	for (const auto & c : cases)
		EXPECT_EQ(QtVela::sizeWithinScreen(&window, c.wanted), c.expected) << c.wanted.width() << " x " << c.wanted.height();
	EXPECT_EQ(QtVela::sizeWithinScreen(nullptr, QSize(5000, 4000)), QSize(5000, 4000));
}


// Pushed beyond the screen right after the show (as a window manager does when it adds its
// frame), the window comes back; moved there later by the user, it stays.
TEST(QtVelaWindowGeometry, KeptInTheScreenOnlyWhileItIsShown) {
	ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
	const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
	QWidget window;
	QtVela::keepInScreenWhileShown(&window);
	window.resize(available.size() / 2);
	window.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
	const QRect beyond(available.x() + 13, available.y() - 3, available.width(), available.height() + 6);
	window.setGeometry(beyond);
	QTest::qWait(100);
	EXPECT_TRUE(available.contains(window.frameGeometry()));
	// the frame as large as the area (the offscreen platform has a frame of its own)
	EXPECT_EQ(window.frameGeometry().size(), available.size());

	// the first seconds are over
	QTest::qWait(3300);
	window.setGeometry(beyond);
	QTest::qWait(100);
	EXPECT_FALSE(available.contains(window.frameGeometry()));
	EXPECT_EQ(window.width(), beyond.width());
}


// While the filter lives, every dialog opens inside its screen: one taller than the screen or
// placed below its bottom (as a window manager placing it at y = 20) is cut and moved in before it
// appears; one that grows beyond the screen later (a page that needs more room) comes back in;
// one that the user moves partly off the screen stays there. Other windows are left alone, and
// so is every window once the filter's owner is gone.
TEST(QtVelaWindowGeometry, DialogsKeptInTheScreen) {
	ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
	const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
	auto owner = std::make_unique<QObject>();
	QtVela::keepDialogsInScreen(owner.get());

	QDialog tall;
	tall.setGeometry(available.x() + 10, available.y() + 20, available.width() / 2, available.height() + 200);
	tall.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&tall));
	QTest::qWait(50);
	EXPECT_TRUE(available.contains(tall.frameGeometry())) << tall.frameGeometry().y() << " + " << tall.frameGeometry().height();
	EXPECT_EQ(tall.frameGeometry().height(), available.height());

	QDialog growing;
	growing.resize(300, 200);
	growing.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&growing));
	QTest::qWait(3300);
	growing.resize(300, available.height() + 100);
	QTest::qWait(50);
	EXPECT_TRUE(available.contains(growing.frameGeometry()));

	// moved by the user, after the first seconds
	const QPoint off(available.right() - 100, available.y() + 10);
	growing.resize(300, 200);
	growing.move(off);
	QTest::qWait(50);
	EXPECT_EQ(growing.frameGeometry().topLeft(), off);

	// a window that is no dialog
	QWidget plain;
	plain.setGeometry(available.x() + 10, available.y() + 20, 200, available.height() + 200);
	plain.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&plain));
	QTest::qWait(50);
	EXPECT_FALSE(available.contains(plain.frameGeometry()));

	owner.reset();
	QDialog later;
	later.setGeometry(available.x() + 10, available.y() + 20, 200, available.height() + 200);
	later.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&later));
	QTest::qWait(50);
	EXPECT_FALSE(available.contains(later.frameGeometry()));
}
