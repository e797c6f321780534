/*
 * Checks where FlexLayout puts children of known sizes, how large its container becomes and which
 * widgets it deletes. Most tests give the layout a fixed width, add children and compare positions
 * computed by hand with a gap of 6 pixels between neighbours and between rows. Others cover
 * columns, hidden children and null entries, and a layout without any width. The size hint is
 * expected to be 2 pixels larger than the container in both directions.
 */
#include <QPointer>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

#include <QtVela_FlexLayout.h>

#include "QtTestPrinters.h"

using QtVela::FlexLayout;

namespace {

/*! A child of a fixed size. */
QWidget * child(int width, int height) {
	// Made without a parent; adding it to the layout puts it into the container, while a widget
	// that is never added stays with the test to delete.
	QWidget * w = new QWidget;
	w->setFixedSize(width, height);
	return w;
}

/*! The container holding the children. */
QWidget * containerOf(const FlexLayout & flex) {
	return flex.findChild<QScrollArea *>()->widget();
}

/*! A flex layout in a parent whose contents are 'contentsWidth' wide (the parent has margins
	of its own, which do not count).
*/
struct Rows {
	QWidget			m_parent;
	FlexLayout *	m_flex = nullptr;

	explicit Rows(int contentsWidth) {
		m_parent.setContentsMargins(5, 5, 5, 5);
		// The margins take 5 pixels on each side, so 10 more leave exactly contentsWidth inside.
		m_parent.resize(contentsWidth + 10, 300);
		m_flex = new FlexLayout(&m_parent);
		// Placed by hand, as the parent has no layout to do it; the parent also deletes it.
		m_flex->setGeometry(5, 5, contentsWidth, 290);
	}
};

} // namespace


TEST(QtVelaFlexLayout, WrapsRowsAtTheParentsContentsWidth) {
	Rows rows(250);
	QWidget * a = child(100, 20);
	QWidget * b = child(100, 20);
	QWidget * c = child(100, 20);
	for (QWidget * w : {a, b, c})
		rows.m_flex->addWidget(w);
	EXPECT_EQ(a->parentWidget(), containerOf(*rows.m_flex));
	EXPECT_TRUE(c->isVisibleTo(rows.m_flex));
	EXPECT_EQ(a->geometry(), QRect(0, 0, 100, 20));
	EXPECT_EQ(b->geometry(), QRect(106, 0, 100, 20));
	// The second child ends at 206 and the third would end at 312, beyond 250, so it starts a row
	// at 20 + 6.
	EXPECT_EQ(c->geometry(), QRect(0, 26, 100, 20));
	// The container takes the full 250, not the 206 in use, and its height ends with the last row:
	// 26 + 20.
	EXPECT_EQ(containerOf(*rows.m_flex)->size(), QSize(250, 46));
	EXPECT_EQ(rows.m_flex->sizeHint(), QSize(252, 48));

	// a row takes the tallest child's height
	QWidget * tall = child(40, 50);
	rows.m_flex->addWidget(tall);
	QWidget * d = child(200, 10);
	rows.m_flex->addWidget(d);
	EXPECT_EQ(tall->pos(), QPoint(106, 26));
	// Behind tall, d would start at 152 and end at 352, so it wraps; the row above counts 50 high,
	// though c has only 20.
	EXPECT_EQ(d->pos(), QPoint(0, 26 + 50 + 6));
	EXPECT_EQ(containerOf(*rows.m_flex)->size(), QSize(250, 92));

	// a resize of the parent arranges them anew: everything in one row
	rows.m_parent.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&rows.m_parent));
	rows.m_parent.resize(1000, 300);
	// No layout links the two widgets, so both are resized by hand: 1000 less the margins is 990.
	rows.m_flex->resize(990, 290);
	EXPECT_EQ(c->pos(), QPoint(212, 0));
	EXPECT_EQ(d->pos(), QPoint(364, 0));
	EXPECT_EQ(containerOf(*rows.m_flex)->size(), QSize(990, 50));
}


TEST(QtVelaFlexLayout, ChildWiderThanTheRowSitsAloneAtItsStart) {
	Rows rows(250);
	QWidget * wide = child(300, 20);
	QWidget * a = child(100, 20);
	QWidget * wide2 = child(300, 30);
	QWidget * b = child(100, 20);
	for (QWidget * w : {wide, a, wide2, b})
		rows.m_flex->addWidget(w);
	// Being first, it opens no empty row above itself although it does not fit.
	EXPECT_EQ(wide->geometry(), QRect(0, 0, 300, 20)); // never shrunk
	EXPECT_EQ(a->pos(), QPoint(0, 26));
	EXPECT_EQ(wide2->pos(), QPoint(0, 52));
	// wide2 starts at 52 and is 30 high, so the next row begins at 52 + 30 + 6.
	EXPECT_EQ(b->pos(), QPoint(0, 88));
	EXPECT_EQ(containerOf(*rows.m_flex)->size(), QSize(250, 108));
}


TEST(QtVelaFlexLayout, HiddenChildrenAndNullEntriesTakeNoRoom) {
	Rows rows(250);
	QWidget * a = child(100, 20);
	QWidget * b = child(100, 20);
	QWidget * c = child(100, 20);
	for (QWidget * w : {a, b, c})
		rows.m_flex->addWidget(w);
	b->hide();
	// Asked for explicitly after hiding b; c then moves up into its place, while b still counts as
	// an entry.
	rows.m_flex->updateLayout();
	EXPECT_EQ(c->pos(), QPoint(106, 0));
	EXPECT_EQ(containerOf(*rows.m_flex)->size(), QSize(250, 20));
	EXPECT_EQ(rows.m_flex->widgetCount(), 3);
	EXPECT_EQ(rows.m_flex->visibleWidgetCount(), 2);

	// a null entry: the old widget stays where it is, neither deleted nor hidden
	QPointer<QWidget> replaced = a;
	// The entry stays as an empty slot, so the indexes of b and c do not shift.
	rows.m_flex->setWidget(0, nullptr);
	EXPECT_FALSE(replaced.isNull());
	EXPECT_EQ(rows.m_flex->widget(0), nullptr);
	EXPECT_EQ(c->pos(), QPoint(0, 0));
	EXPECT_EQ(rows.m_flex->widgetCount(), 3);
	EXPECT_EQ(rows.m_flex->visibleWidgetCount(), 1);

	// removing deletes; a null entry is removed without deleting anything
	QPointer<QWidget> removed = c;
	// The last entry goes first, so that index 0 still means the null entry afterwards.
	rows.m_flex->removeWidgetAt(2);
	EXPECT_TRUE(removed.isNull());
	rows.m_flex->removeWidgetAt(0);
	EXPECT_FALSE(replaced.isNull());
	EXPECT_EQ(rows.m_flex->widgetCount(), 1);
	EXPECT_EQ(rows.m_flex->visibleWidgetCount(), 0);
	// No longer an entry of the layout, so the test deletes it itself.
	delete a;

	rows.m_flex->clearWidgets();
	EXPECT_EQ(rows.m_flex->widgetCount(), 0);
	EXPECT_EQ(containerOf(*rows.m_flex)->size(), QSize(250, 0));
	EXPECT_EQ(rows.m_flex->sizeHint(), QSize(252, 2));
}


TEST(QtVelaFlexLayout, RemovingAnUnknownWidgetChangesNothing) {
	Rows rows(250);
	QWidget * a = child(100, 20);
	QWidget * b = child(100, 20);
	rows.m_flex->addWidget(a);
	rows.m_flex->addWidget(b);
	QPointer<QWidget> stranger = child(10, 10);
	// moved by hand: no new arrangement may move it back
	b->move(50, 50);
	rows.m_flex->removeWidget(stranger);
	EXPECT_FALSE(stranger.isNull());
	EXPECT_EQ(rows.m_flex->widgetCount(), 2);
	EXPECT_EQ(b->pos(), QPoint(50, 50));
	// nor does switching to the direction already set
	rows.m_flex->setFlowDirection(FlexLayout::LeftToRight);
	EXPECT_EQ(b->pos(), QPoint(50, 50));
	delete stranger;

	QPointer<QWidget> known = a;
	rows.m_flex->removeWidget(a);
	EXPECT_TRUE(known.isNull());
	// Removing a known widget does arrange anew, which takes b from its hand-set place to the
	// start.
	EXPECT_EQ(b->pos(), QPoint(0, 0));
}


TEST(QtVelaFlexLayout, TopToBottomWrapsColumnsAtTheViewportHeight) {
	QWidget window;
	FlexLayout * flex = new FlexLayout(&window);
	flex->setGeometry(0, 0, 300, 100);
	window.resize(300, 100);
	window.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
	QScrollArea * scrollArea = flex->findChild<QScrollArea *>();
	// Columns wrap at this height, so the positions below hold only if the shown viewport is
	// exactly 100 high.
	ASSERT_EQ(scrollArea->viewport()->height(), 100);

	flex->setFlowDirection(FlexLayout::TopToBottom);
	EXPECT_EQ(scrollArea->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
	EXPECT_EQ(scrollArea->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
	QWidget * a = child(40, 30);
	QWidget * b = child(50, 30);
	QWidget * c = child(40, 30);
	QWidget * d = child(40, 30);
	for (QWidget * w : {a, b, c, d})
		flex->addWidget(w);
	EXPECT_EQ(a->pos(), QPoint(0, 0));
	EXPECT_EQ(b->pos(), QPoint(0, 36));
	// at y 72 the third would end at 102: a new column, as wide as the widest before plus 6
	EXPECT_EQ(c->pos(), QPoint(56, 0));
	EXPECT_EQ(d->pos(), QPoint(56, 36));
	// The second column starts at 56 and is 40 wide; the height is that of the viewport, not the
	// 66 in use.
	EXPECT_EQ(containerOf(*flex)->size(), QSize(96, 100));
	EXPECT_EQ(flex->sizeHint(), QSize(98, 102));

	flex->setFlowDirection(FlexLayout::LeftToRight);
	EXPECT_EQ(scrollArea->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
	EXPECT_EQ(scrollArea->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
	// Back in one row: 40 + 6 + 50 + 6 gives 102, and d follows at 102 + 40 + 6.
	EXPECT_EQ(c->pos(), QPoint(102, 0));
	EXPECT_EQ(d->pos(), QPoint(148, 0));
}


TEST(QtVelaFlexLayout, WithoutRoomNothingIsPlaced) {
	Rows rows(0);
	QWidget * a = child(100, 20);
	a->move(7, 7);
	rows.m_flex->addWidget(a);
	std::vector<FlexLayout::Item> items;
	// Arbitrary start values that show whether calculateLayout() writes to its outputs; without
	// any width it must leave both as they are.
	unsigned int width = 123;
	unsigned int height = 456;
	rows.m_flex->calculateLayout(items, width, height);
	EXPECT_EQ(width, 123u);
	EXPECT_EQ(height, 456u);
	ASSERT_EQ(items.size(), 1u);
	EXPECT_EQ(items[0].m_widget, a);
	// The item still gets its size, only no place, and the widget itself is not moved.
	EXPECT_EQ(items[0].m_size, QSize(100, 20));
	EXPECT_EQ(items[0].m_position, QPoint(0, 0));
	EXPECT_EQ(a->pos(), QPoint(7, 7));
	EXPECT_EQ(rows.m_flex->sizeHint(), QSize(2, 2));

	// an item has at least its minimum size, and at least 1 x 1
	QWidget * tiny = new QWidget;
	tiny->setMinimumSize(0, 0);
	tiny->resize(0, 0);
	rows.m_flex->addWidget(tiny);
	QWidget * grown = new QWidget;
	grown->resize(10, 10);
	grown->setMinimumSize(30, 5);
	rows.m_flex->addWidget(grown);
	rows.m_flex->calculateLayout(items, width, height);
	// The vector still held an item from the first call; three and not four means that it is
	// filled afresh.
	ASSERT_EQ(items.size(), 3u);
	EXPECT_EQ(items[1].m_size, QSize(1, 1));
	// The larger value counts in each direction: the minimum 30 over the width 10, but the height
	// 10 over the minimum 5.
	EXPECT_EQ(items[2].m_size, QSize(30, 10));
}
