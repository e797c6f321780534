#include <QRect>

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
