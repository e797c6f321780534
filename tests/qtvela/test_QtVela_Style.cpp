/*
 * Pins the colours, panel sizes and layout margins of QtVela::Style, the icons built into the
 * library and the output of QTVELA_ASSERT. The style sizes are static variables, so a test that
 * lets setup() change one has to put it back. Failing assertions run as death tests in a child
 * process, which lets the test itself go on.
 */
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPixmap>
#include <QResource>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <QtVela_Assert.h>
#include <QtVela_Locale.h>
#include <QtVela_Style.h>

#include "QtTestPrinters.h"


TEST(QtVelaStyle, Colours) {
	const struct {
		// References, so the table compares the library's own objects and not copies.
		const QString &	text;
		const char *	value;
	} texts[] = {
		{QtVela::Style::EditFieldBackground, "#f9f6c8"},
		{QtVela::Style::AlternativeEditFieldBackground, "#f9ffd8"},
		{QtVela::Style::ErrorEditFieldBackground, "#ff7777"},
		{QtVela::Style::ReadOnlyEditFieldBackground, "#d6e9ff"},
		{QtVela::Style::AlternativeBackgroundBright, "#fff4b8"},
		{QtVela::Style::AlternativeBackgroundDark, "#ffe49d"},
		{QtVela::Style::AlternativeBackgroundText, "#760000"},
		{QtVela::Style::ToolBoxPageBackground, "#212124"},
		{QtVela::Style::ToolBoxPageEdge, "#3a3b3f"},
	};
	for (const auto & t : texts) {
		EXPECT_EQ(t.text, t.value);
		EXPECT_TRUE(QColor(t.text).isValid()) << t.value;
	}
	const struct {
		const QColor &	colour;
		const char *	value;
	} colours[] = {
		{QtVela::ColorHeat, "#e00000"}, {QtVela::ColorVapor, "#5e8deb"}, {QtVela::ColorWater, "#0000d5"},
		{QtVela::ColorAir, "#aecccc"}, {QtVela::ColorVOC, "#442222"}, {QtVela::ColorSalt, "#aaaaaa"},
	};
	for (const auto & c : colours) {
		EXPECT_EQ(c.colour.name(), c.value);
		EXPECT_EQ(c.colour.alpha(), 255);
	}
}


TEST(QtVelaStyle, SizesAndSetup) {
	EXPECT_EQ(QtVela::Style::TABLE_VIEW_FONT_SIZE, 8);
	EXPECT_EQ(QtVela::Style::WEST_PANEL_WIDTH, 400);
	EXPECT_EQ(QtVela::Style::EAST_PANEL_WIDTH, 350);
	EXPECT_EQ(QtVela::Style::SOUTH_PANEL_HEIGHT, 50);
	EXPECT_EQ(QtVela::Style::PANEL_BUTTON_SIZE, 14);
	// the offscreen screen is narrower than 1920 pixels
	ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
	// Guards the value expected after setup(): on a wider screen it would be 26 and not 18.
	ASSERT_LE(QGuiApplication::primaryScreen()->geometry().width(), 1920);
	QtVela::Style::setup();
	EXPECT_EQ(QtVela::Style::PANEL_BUTTON_SIZE, 18);
	// Without this the check for 14 above would fail when the test runs again in the same process.
	QtVela::Style::PANEL_BUTTON_SIZE = 14;

	// The limit itself belongs to the small size: 1920 gives 18 and 1921 gives 26.
	const int widths[][2] = {{800, 18}, {1919, 18}, {1920, 18}, {1921, 26}, {2560, 26}, {3840, 26}};
	for (const auto & w : widths)
		EXPECT_EQ(QtVela::Style::panelButtonSizeForScreenWidth(w[0]), w[1]) << w[0];
}


TEST(QtVelaStyle, AdjustContentWidgets) {
	const struct {
		void (*adjust)(QWidget *);
		int margins;
	} cases[] = {{&QtVela::Style::adjustContentWidget, 6}, {&QtVela::Style::adjustContentPropertyWidget, 0}};
	for (const auto & c : cases) {
		QWidget w;
		QVBoxLayout * layout = new QVBoxLayout(&w);
		layout->setSpacing(11);
		// Four different margins, none equal to an expected value, so a side that is left
		// unchanged shows up.
		layout->setContentsMargins(1, 2, 3, 4);
		c.adjust(&w);
		EXPECT_EQ(layout->spacing(), 4);
		EXPECT_EQ(layout->contentsMargins(), QMargins(c.margins, c.margins, c.margins, c.margins));

		// a widget without layout stays as it is (and gets none)
		QWidget plain;
		plain.setContentsMargins(3, 3, 3, 3);
		c.adjust(&plain);
		EXPECT_EQ(plain.layout(), nullptr);
		EXPECT_EQ(plain.contentsMargins(), QMargins(3, 3, 3, 3));
	}
}


TEST(QtVelaResources, RegisteredWhenTheLibraryIsLoaded) {
	for (const char * name : {"up", "down", "up-disabled", "down-disabled"}) {
		const QString path = QString(":/gfx/featureWidget/moveButtons_16x16/%1.png").arg(name);
		EXPECT_TRUE(QResource(path).isValid()) << name;
		const QPixmap pixmap(path);
		// A file that is present but cannot be decoded gives a null pixmap of size 0 x 0 and fails
		// here.
		EXPECT_EQ(pixmap.size(), QSize(16, 16)) << name;
	}
}


using QtVelaAssertDeathTest = ::testing::Test;

// GoogleTest runs suites whose names end in DeathTest before the others.
TEST_F(QtVelaAssertDeathTest, EndsTheProgramWithTheConditionText) {
	const QWidget * vlay = nullptr;
	// The message quotes the condition as it is written, so renaming vlay or replacing NULL
	// changes the expected text.
	EXPECT_DEATH(QTVELA_ASSERT(vlay != NULL), "ASSERT: \"vlay != NULL\" in file .*test_QtVela_Style.cpp, line [0-9]+");
	EXPECT_DEATH(QtVela::Locale().toDoubleWithFallback("1", nullptr), "ASSERT: \"ok != nullptr\"");
	// a true condition is evaluated once and goes on
	int evaluated = 0;
	// The increment shows that the macro really evaluates its condition: 0 would mean that it was
	// skipped, 2 that it ran twice.
	QTVELA_ASSERT(++evaluated == 1);
	EXPECT_EQ(evaluated, 1);
}
