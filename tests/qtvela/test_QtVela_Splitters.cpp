/*
 * Tests splitting, removing and sizing of panes. A SplitWidget holds its panes as a tree of
 * two-child splitters, a Splitter shares its space according to which widgets are collapsed, and a
 * StackedWidgetResizable follows the size of its current page. Geometry is read only after
 * settle() has let the layouts run, whereas the sizes handed to a Splitter can be read from its
 * saved state at once. Deletion is observed through QPointer, which turns null when its object
 * dies.
 */
#include <QApplication>
#include <QDataStream>
#include <QLabel>
#include <QPointer>
#include <QSplitter>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <QtVela_FeatureWidget.h>
#include <QtVela_SplitWidget.h>
#include <QtVela_SplitWidgetHandle.h>
#include <QtVela_SplitWidgetSplitter.h>
#include <QtVela_Splitter.h>
#include <QtVela_StackedWidgetResizable.h>

#include "QtTestPrinters.h"

namespace {

/*! The sizes last handed to a splitter (kept in its state). */
QList<int> handedSizes(const QSplitter * splitter) {
	// The state begins with two integers followed by the sizes, and the rest is left unread.
	// sizes() would not do here, since it follows the space the splitter really has.
	QByteArray state = splitter->saveState();
	QDataStream in(&state, QIODevice::ReadOnly);
	qint32 marker = 0;
	qint32 version = 0;
	QList<int> sizes;
	in >> marker >> version >> sizes;
	return sizes;
}

// The label has no parent, so it belongs to whichever widget takes it in.
QLabel * leaf(const char * name) {
	QLabel * l = new QLabel(name);
	l->setObjectName(name);
	return l;
}

// Handling one layout request can post another for a nested widget, so a single pass may stop
// before the geometry is final.
void settle() {
	for (int i = 0; i < 3; ++i)
		QApplication::processEvents();
}

} // namespace


TEST(QtVelaSplitWidget, SplittingTheRootLeaf) {
	QtVela::SplitWidget split;
	QLabel * a = leaf("a");
	split.setRootWidget(a);
	EXPECT_EQ(split.rootWidget(), a);
	EXPECT_EQ(a->parentWidget(), &split);
	split.resize(400, 400);
	split.show();
	settle();

	QLabel * b = leaf("b");
	// The orientation names the dividing line, not the row of panes: a horizontal line puts them
	// one above the other, which is a QSplitter with Qt::Vertical. The last argument tells whether
	// the new widget comes before the old one.
	split.split(a, b, Qt::Horizontal, false);
	QSplitter * root = qobject_cast<QSplitter *>(split.rootWidget());
	ASSERT_NE(root, nullptr);
	EXPECT_EQ(root->orientation(), Qt::Vertical);
	EXPECT_EQ(split.child(root, true), a);
	EXPECT_EQ(split.child(root, false), b);
	EXPECT_FALSE(root->childrenCollapsible());
	settle();
	EXPECT_TRUE(a->isVisible());
	EXPECT_TRUE(b->isVisible());
	EXPECT_LT(a->y(), b->y());
	// An odd number of pixels cannot be halved: 391 would give 195 and 196.
	EXPECT_LE(std::abs(a->height() - b->height()), 1);

	// Qt::Vertical with 'before': side by side, the new one left
	QLabel * c = leaf("c");
	split.split(b, c, Qt::Vertical, true);
	QSplitter * lower = qobject_cast<QSplitter *>(split.child(root, false));
	ASSERT_NE(lower, nullptr);
	EXPECT_EQ(root->indexOf(lower), 1);		// back at the place of b
	EXPECT_EQ(lower->orientation(), Qt::Horizontal);
	EXPECT_EQ(split.child(lower, true), c);
	EXPECT_EQ(split.child(lower, false), b);
	settle();
	EXPECT_LE(std::abs(b->width() - c->width()), 1) << b->width() << " " << c->width() << " " << lower->width();
	EXPECT_LT(c->x(), b->x());
}


TEST(QtVelaSplitWidget, RemovingAndNeighbours) {
	QtVela::SplitWidget split;
	QLabel * a = leaf("a");
	QLabel * b = leaf("b");
	QLabel * c = leaf("c");
	split.setRootWidget(a);
	EXPECT_EQ(split.neighbor(a), nullptr);	// the root
	split.split(a, b, Qt::Vertical, false);	// a | b
	split.split(b, c, Qt::Horizontal, false);	// a | (b / c)
	QSplitter * root = qobject_cast<QSplitter *>(split.rootWidget());
	ASSERT_NE(root, nullptr);
	QSplitter * right = qobject_cast<QSplitter *>(split.child(root, false));
	ASSERT_NE(right, nullptr);

	// The sibling of a is a splitter and not a leaf, so the search goes down its first children
	// until it meets b.
	EXPECT_EQ(split.neighbor(a), b);	// top-left leaf of the sibling subtree
	EXPECT_EQ(split.neighbor(b), c);
	EXPECT_EQ(split.neighbor(c), b);
	EXPECT_EQ(split.neighbor(root), nullptr);
	EXPECT_FALSE(split.hasChilds(a));
	EXPECT_FALSE(split.hasChilds(nullptr));
	EXPECT_TRUE(split.hasChilds(root));
	EXPECT_EQ(split.searchWidget(root), a);
	EXPECT_EQ(split.searchWidget(right), b);

	// removing a leaf of an inner splitter: its sibling takes the splitter's place
	QPointer<QLabel> removed(b);
	QPointer<QSplitter> gone(right);
	// Deletes b together with the inner splitter, so the plain pointers b and right dangle from
	// here on. The checks follow without event processing, which means that the deletion has to be
	// immediate and not deferred.
	split.removeWidget(b);
	EXPECT_TRUE(removed.isNull());
	EXPECT_TRUE(gone.isNull());
	EXPECT_EQ(split.child(root, false), c);
	EXPECT_EQ(c->parentWidget(), root);

	// removing one of the root splitter's two leaves
	QPointer<QLabel> removedA(a);
	QPointer<QSplitter> goneRoot(root);
	// The root splitter is left with one child, so it is dissolved and c becomes the root. The
	// pointer root must not be used afterwards.
	split.removeWidget(a);
	EXPECT_TRUE(removedA.isNull());
	EXPECT_TRUE(goneRoot.isNull());
	EXPECT_EQ(split.rootWidget(), c);
	EXPECT_EQ(c->parentWidget(), &split);
	EXPECT_EQ(split.layout()->indexOf(c), 0);
	// A count of 2 would mean that the old splitter's item had stayed in the layout.
	EXPECT_EQ(split.layout()->count(), 1);

	// releasing hands the root over; setting a root deletes the old tree
	QWidget * released = split.releaseRootWidget();
	EXPECT_EQ(released, c);
	// Without a parent the widget belongs to the caller, who would have to delete it if it were
	// not handed back below.
	EXPECT_EQ(c->parentWidget(), nullptr);
	EXPECT_EQ(split.rootWidget(), nullptr);
	EXPECT_EQ(split.releaseRootWidget(), nullptr);
	split.setRootWidget(released);
	QPointer<QLabel> old(c);
	split.setRootWidget(leaf("d"));
	EXPECT_TRUE(old.isNull());
}


TEST(QtVelaSplitWidget, SplittingTheFirstChildKeepsItFirst) {
	QtVela::SplitWidget split;
	QLabel * a = leaf("a");
	QLabel * b = leaf("b");
	split.setRootWidget(a);
	split.split(a, b, Qt::Vertical, false);
	QSplitter * root = qobject_cast<QSplitter *>(split.rootWidget());
	// While a is out of the root splitter, b moves up to index 0. If the new splitter were
	// appended instead of inserted at the old index of a, it would end up behind b.
	split.split(a, leaf("c"), Qt::Horizontal, true);
	QSplitter * left = qobject_cast<QSplitter *>(split.child(root, true));
	ASSERT_NE(left, nullptr);
	EXPECT_EQ(split.child(left, false), a);
	EXPECT_EQ(split.child(root, false), b);
}


TEST(QtVelaSplitWidget, HandlesAreThickEnough) {
	QtVela::SplitWidgetSplitter vertical(Qt::Vertical);
	vertical.addWidget(leaf("a"));
	vertical.addWidget(leaf("b"));
	// Handle i lies before widget i, so the handle between the two widgets is number 1; QSplitter
	// keeps number 0 hidden.
	QtVela::SplitWidgetHandle * h = qobject_cast<QtVela::SplitWidgetHandle *>(vertical.handle(1));
	ASSERT_NE(h, nullptr);
	EXPECT_EQ(h->minimumHeight(), 8);
	QtVela::SplitWidgetSplitter horizontal;
	horizontal.addWidget(leaf("a"));
	horizontal.addWidget(leaf("b"));
	h = qobject_cast<QtVela::SplitWidgetHandle *>(horizontal.handle(1));
	ASSERT_NE(h, nullptr);
	EXPECT_EQ(h->minimumWidth(), 8);
	// grey at the edges, blue in the middle of the handle
	horizontal.setHandleWidth(9);
	horizontal.resize(200, 40);
	horizontal.show();
	settle();
	const QImage image = horizontal.handle(1)->grab().toImage();
	ASSERT_GE(image.width(), 8);
	// For a handle 9 pixels wide this is column 4. The checks compare channels with a margin
	// instead of exact colours, so shading may vary.
	const QColor middle = image.pixelColor(image.width() / 2, 20);
	EXPECT_GT(middle.blue(), middle.red() + 100);
	const QColor edge = image.pixelColor(0, 20);
	EXPECT_LT(edge.blue() - edge.red(), 60);
	EXPECT_GT(edge.red(), 120);
}


TEST(QtVelaSplitter, SharesTheSpaceByCollapsedState) {
	QtVela::Splitter splitter;
	// plain widgets may be as small as the sizes say
	QWidget * w[3] = { new QWidget, new QWidget, new QWidget };
	for (QWidget * x : w)
		splitter.addWidget(x);
	// A total of 10000 is divided among the expanded widgets with the remainder dropped: 10000 / 3
	// = 3333. A collapsed widget gets 1, so with one of three collapsed the others get 5000.
	EXPECT_EQ(handedSizes(splitter.splitter()), (QList<int>{ 3333, 3333, 3333 }));
	EXPECT_TRUE(splitter.spacer()->isHidden());
	EXPECT_EQ(splitter.widgetIndex(w[2]), 2);
	EXPECT_EQ(splitter.widgetIndex(&splitter), -1);

	splitter.setWidgetCollapsed(w[1], true);
	EXPECT_EQ(handedSizes(splitter.splitter()), (QList<int>{ 5000, 1, 5000 }));
	splitter.setWidgetCollapsed(w[0], true);
	EXPECT_EQ(handedSizes(splitter.splitter()), (QList<int>{ 1, 1, 10000 }));
	splitter.setWidgetCollapsed(w[2], true);
	EXPECT_EQ(handedSizes(splitter.splitter()), (QList<int>{ 1, 1, 1 }));
	// With no expanded widget left to take the space, the spacer is shown to fill it. It is not
	// among the sizes read above.
	EXPECT_FALSE(splitter.spacer()->isHidden());
	EXPECT_EQ(splitter.spacer()->size(), QSize(100, 10000));

	splitter.setWidgetCollapsed(w[2], false);
	EXPECT_TRUE(splitter.spacer()->isHidden());

	// an inserted widget comes in expanded, at its place
	QWidget * inserted = new QWidget;
	splitter.insertWidget(1, inserted);
	EXPECT_EQ(splitter.widgetIndex(inserted), 1);
	// The collapsed state has to move along with its widget: w[1] goes from index 1 to 2 and keeps
	// its 1, while the new widget and w[2] share 10000.
	EXPECT_EQ(handedSizes(splitter.splitter()), (QList<int>{ 1, 5000, 1, 5000 }));

	QtVela::Splitter horizontal(Qt::Horizontal);
	EXPECT_EQ(horizontal.splitter()->orientation(), Qt::Horizontal);
	EXPECT_EQ(splitter.splitter()->orientation(), Qt::Vertical);
}


TEST(QtVelaSplitter, FeatureWidgetSignalsDriveTheSizes) {
	QtVela::Splitter splitter;
	QtVela::FeatureWidget * f[3];
	for (auto & x : f) {
		x = new QtVela::FeatureWidget(nullptr, new QLabel("content"));
		splitter.addWidget(x);
		QObject::connect(x, &QtVela::FeatureWidget::collapsed, &splitter, &QtVela::Splitter::resizeWidgetsCollapsed);
		QObject::connect(x, &QtVela::FeatureWidget::expanded, &splitter, &QtVela::Splitter::resizeWidgetsExpand);
	}
	// the splitter keeps a collapsed panel at its smallest height (its header)
	auto collapsedSize = [](const QtVela::FeatureWidget * w) { return qMax(1, w->minimumSizeHint().height()); };
	// The signal reaches the splitter by a direct call, so the new sizes can be read without
	// processing events.
	f[1]->collapse();
	QList<int> sizes = handedSizes(splitter.splitter());
	// The middle value is compared with itself, so anything from 1 upwards passes; the next check
	// sets the upper bound. QSplitter raises a size of 1 to the panel's minimum, which depends on
	// style and font.
	EXPECT_EQ(sizes, (QList<int>{ 5000, qMax(1, sizes.at(1)), 5000 }));
	EXPECT_LE(sizes.at(1), qMax(collapsedSize(f[1]), 20));
	f[0]->collapse();
	f[2]->collapse();
	EXPECT_FALSE(splitter.spacer()->isHidden());
	sizes = handedSizes(splitter.splitter());
	EXPECT_EQ(sizes.at(0), sizes.at(1));
	EXPECT_EQ(sizes.at(1), sizes.at(2));
	EXPECT_LE(sizes.at(0), 20);
	f[1]->expand();
	EXPECT_TRUE(splitter.spacer()->isHidden());
	sizes = handedSizes(splitter.splitter());
	EXPECT_EQ(sizes.at(1), 10000);
	EXPECT_LE(sizes.at(0), 20);
}


TEST(QtVelaStackedWidgetResizable, SizeOfTheCurrentPage) {
	QWidget window;
	QVBoxLayout * layout = new QVBoxLayout(&window);
	QtVela::StackedWidgetResizable * stack = new QtVela::StackedWidgetResizable;
	layout->addWidget(stack);
	// The stretch takes the surplus height of the window; otherwise the stack could be pulled
	// higher than its page.
	layout->addStretch(1);

	QWidget * tall = new QWidget;
	QVBoxLayout * tallLayout = new QVBoxLayout(tall);
	tallLayout->addWidget(new QLabel("tall"));
	QWidget * block = new QWidget;
	block->setFixedHeight(300);
	tallLayout->addWidget(block);
	QWidget * shortPage = new QWidget;
	QVBoxLayout * shortLayout = new QVBoxLayout(shortPage);
	shortLayout->addWidget(new QLabel("short"));

	EXPECT_EQ(stack->addWidget(tall), 0);
	EXPECT_EQ(stack->addWidget(shortPage), 1);
	// QStackedLayout counts an ignored direction of a page as zero, so a hidden tall page does not
	// keep the stack high.
	EXPECT_EQ(tall->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
	EXPECT_EQ(shortPage->sizePolicy().verticalPolicy(), QSizePolicy::Ignored);
	EXPECT_FALSE(stack->hasHeightForWidth());
	window.resize(300, 600);
	window.show();
	settle();
	EXPECT_EQ(stack->sizeHint(), tall->sizeHint());
	EXPECT_GE(stack->height(), 300);

	stack->setCurrentIndex(1);
	EXPECT_EQ(stack->sizeHint(), shortPage->sizeHint());
	EXPECT_EQ(stack->minimumSizeHint(), shortPage->minimumSizeHint());
	settle();
	// the enclosing layout was laid out anew: the stack shrank to the short page
	EXPECT_LT(stack->height(), 300);
	EXPECT_EQ(stack->height(), shortPage->sizeHint().height());

	stack->setCurrentIndex(0);
	settle();
	EXPECT_GE(stack->height(), 300);

	// removing every page leaves the base class's hints and no failure
	stack->removeWidget(tall);
	stack->removeWidget(shortPage);
	// removeWidget() only takes a page out of the stack and does not delete it.
	delete tall;
	delete shortPage;
	EXPECT_EQ(stack->currentIndex(), -1);
	// With no current page there is nothing to ask for a size, so the hint has to fall back to the
	// base class.
	EXPECT_EQ(stack->sizeHint(), stack->QStackedWidget::sizeHint());
	settle();
}
