#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <QtVela_SidewaysScroll.h>

// A strip of buttons put into a sideways scrolling area: the area takes the strip's place in the
// layout, keeps the window as narrow as it is made, is as high as the strip, higher by the scroll
// bar only while that is shown, and goes and comes with the strip.
TEST(QtVelaSidewaysScroll, StripScrollsInsteadOfWideningItsWindow) {
	QWidget window;
	QVBoxLayout * layout = new QVBoxLayout(&window);
	QWidget * above = new QWidget(&window);
	QWidget * row = new QWidget(&window);
	row->setObjectName("widgetToolBar");
	row->setFixedHeight(32);
	QHBoxLayout * buttons = new QHBoxLayout(row);
	buttons->setContentsMargins(0, 0, 0, 0);
	for (int i = 0; i < 12; ++i)
		buttons->addWidget(new QPushButton(QString("Button %1").arg(i), row));
	QWidget * below = new QWidget(&window);
	layout->addWidget(above);
	layout->addWidget(row);
	layout->addWidget(below);
	const int rowWidth = row->minimumSizeHint().width();
	ASSERT_GT(rowWidth, 600);

	QScrollArea * area = QtVela::scrollSideways(row);
	ASSERT_NE(area, nullptr);
	EXPECT_EQ(area->objectName(), "scrollAreawidgetToolBar");
	EXPECT_EQ(layout->indexOf(area), 1);
	EXPECT_EQ(area->widget(), row);
	EXPECT_EQ(row->layout(), buttons);
	EXPECT_LT(window.minimumSizeHint().width(), 300);

	window.resize(300, 200);
	window.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
	QTest::qWait(20);
	EXPECT_EQ(window.width(), 300);
	EXPECT_GT(area->horizontalScrollBar()->maximum(), 0);
	EXPECT_EQ(area->height(), 32 + area->horizontalScrollBar()->sizeHint().height());

	window.resize(rowWidth + 100, 200);
	QTest::qWait(20);
	EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0);
	EXPECT_EQ(area->height(), 32);

	row->hide();
	EXPECT_FALSE(area->isVisible());
	row->show();
	EXPECT_TRUE(area->isVisible());

	// a widget outside a layout stays where it is
	QWidget alone;
	EXPECT_EQ(QtVela::scrollSideways(&alone), nullptr);
	EXPECT_EQ(QtVela::scrollSideways(nullptr), nullptr);
}
