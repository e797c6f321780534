#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <QtVela_ExpandableWidget.h>

#include "QtTestPrinters.h"

namespace {

/*! The panel: the widget's only direct QFrame child. */
QFrame * panelOf(const QtVela::ExpandableWidget & w) {
	return w.findChild<QFrame *>(QString(), Qt::FindDirectChildrenOnly);
}

QToolButton * toggleButtonOf(const QtVela::ExpandableWidget & w) {
	return w.findChild<QToolButton *>(QString(), Qt::FindDirectChildrenOnly);
}

/*! True when the last item of the widget's own layout is a spacer. */
bool endsWithSpacer(const QtVela::ExpandableWidget & w) {
	const QLayout * layout = w.layout();
	return layout != nullptr && layout->count() > 0 && layout->itemAt(layout->count() - 1)->spacerItem() != nullptr;
}

/*! Waits until the spy has caught a signal, at most 5 s (a loaded machine). */
bool waitFor(QSignalSpy & spy) {
	return spy.count() > 0 || spy.wait(5000);
}

} // namespace


TEST(QtVelaExpandableWidget, IsBuiltInTheStateSetBeforeTheFirstShow) {
	for (const bool expanded : {true, false}) {
		SCOPED_TRACE(expanded ? "expanded" : "collapsed");
		QtVela::ExpandableWidget w;
		QSignalSpy expandedSpy(&w, &QtVela::ExpandableWidget::expanded);
		QSignalSpy collapsedSpy(&w, &QtVela::ExpandableWidget::collapsed);
		w.setExpanded(expanded);
		EXPECT_EQ(panelOf(w), nullptr); // nothing built before the first show
		w.show();
		QFrame * panel = panelOf(w);
		ASSERT_NE(panel, nullptr);
		EXPECT_EQ(panel->isVisibleTo(&w), expanded);
		EXPECT_EQ(panel->maximumHeight(), expanded ? QWIDGETSIZE_MAX : 0);
		EXPECT_EQ(endsWithSpacer(w), !expanded);
		EXPECT_EQ(toggleButtonOf(w)->isChecked(), expanded);
		EXPECT_EQ(toggleButtonOf(w)->arrowType(), expanded ? Qt::DownArrow : Qt::RightArrow);
		// shown without animation
		QTest::qWait(50);
		EXPECT_EQ(expandedSpy.count(), 0);
		EXPECT_EQ(collapsedSpy.count(), 0);
	}
}


TEST(QtVelaExpandableWidget, FoldsWithAnAnimationOfTheSetDuration) {
	for (const int duration : {250, 50}) {
		SCOPED_TRACE(duration);
		QtVela::ExpandableWidget w;
		if (duration != 250)
			w.setAnimationDuration(duration);
		w.setTitle("Details");
		w.setContentWidget(new QLabel("line 1\nline 2\nline 3"));
		w.show();
		QSignalSpy expandedSpy(&w, &QtVela::ExpandableWidget::expanded);
		QSignalSpy collapsedSpy(&w, &QtVela::ExpandableWidget::collapsed);

		// the same state: nothing happens
		w.setExpanded(false);
		QTest::qWait(duration + 50);
		EXPECT_EQ(collapsedSpy.count(), 0);

		QElapsedTimer clock;
		clock.start();
		w.setExpanded(true);
		EXPECT_TRUE(w.isExpanded());
		EXPECT_TRUE(panelOf(w)->isVisible());
		EXPECT_EQ(expandedSpy.count(), 0); // only once the animation has run
		ASSERT_TRUE(waitFor(expandedSpy));
		// the animation's clock and ours start within a few milliseconds of each other
		EXPECT_GE(clock.elapsed(), duration - 20);
		EXPECT_EQ(panelOf(w)->maximumHeight(), QWIDGETSIZE_MAX);
		EXPECT_FALSE(endsWithSpacer(w));

		clock.restart();
		toggleButtonOf(w)->click(); // the user's way
		EXPECT_FALSE(w.isExpanded());
		EXPECT_TRUE(endsWithSpacer(w)); // at once, so that the panel shrinks towards the top
		ASSERT_TRUE(waitFor(collapsedSpy));
		EXPECT_GE(clock.elapsed(), duration - 20);
		EXPECT_FALSE(panelOf(w)->isVisible());
		EXPECT_EQ(panelOf(w)->maximumHeight(), 0);

		QTest::qWait(50);
		EXPECT_EQ(expandedSpy.count(), 1);
		EXPECT_EQ(collapsedSpy.count(), 1);
	}
}


TEST(QtVelaExpandableWidget, ToggleDuringAnAnimationStopsItWithoutSignal) {
	QtVela::ExpandableWidget w;
	w.setAnimationDuration(300);
	w.setContentWidget(new QLabel("content"));
	w.show();
	QSignalSpy expandedSpy(&w, &QtVela::ExpandableWidget::expanded);
	QSignalSpy collapsedSpy(&w, &QtVela::ExpandableWidget::collapsed);

	// toggled back before the event loop ran again: the first animation is surely still running,
	// however loaded the machine
	w.setExpanded(true);
	QCoreApplication::processEvents();
	w.setExpanded(false);
	ASSERT_TRUE(waitFor(collapsedSpy));
	QTest::qWait(400); // longer than the stopped animation would have run
	EXPECT_EQ(expandedSpy.count(), 0);
	EXPECT_EQ(collapsedSpy.count(), 1);
	EXPECT_FALSE(panelOf(w)->isVisible());
	EXPECT_TRUE(endsWithSpacer(w));
	// the spacer is in the layout once only
	int spacers = 0;
	for (int i = 0; i < w.layout()->count(); ++i)
		spacers += w.layout()->itemAt(i)->spacerItem() != nullptr;
	EXPECT_EQ(spacers, 1);

	// and the other way round: the collapse is stopped, the expansion ends normally
	w.setExpanded(true);
	QCoreApplication::processEvents();
	w.setExpanded(false);
	QCoreApplication::processEvents();
	w.setExpanded(true);
	ASSERT_TRUE(waitFor(expandedSpy));
	QTest::qWait(400);
	EXPECT_EQ(expandedSpy.count(), 1);
	EXPECT_EQ(collapsedSpy.count(), 1);
	EXPECT_TRUE(panelOf(w)->isVisible());
	EXPECT_EQ(panelOf(w)->maximumHeight(), QWIDGETSIZE_MAX);
	EXPECT_FALSE(endsWithSpacer(w));
}


TEST(QtVelaExpandableWidget, MovesChildrenOfAFormIntoThePanel) {
	// a grid keeps every cell
	{
		QtVela::ExpandableWidget w;
		QGridLayout * form = new QGridLayout(&w);
		QLabel * a = new QLabel("a");
		QLabel * b = new QLabel("b");
		QLabel * c = new QLabel("c");
		form->addWidget(a, 0, 0);
		form->addWidget(b, 0, 1);
		form->addWidget(c, 1, 0, 1, 2);
		form->setColumnStretch(1, 1);
		w.setExpanded(true);
		w.show();
		// the moved children are shown with the next pass of the event loop
		ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
		QTest::qWait(10);

		QWidget * content = a->parentWidget();
		ASSERT_NE(content, nullptr);
		EXPECT_EQ(content->parentWidget(), panelOf(w));
		EXPECT_EQ(b->parentWidget(), content);
		QGridLayout * grid = qobject_cast<QGridLayout *>(content->layout());
		ASSERT_NE(grid, nullptr);
		EXPECT_EQ(grid->contentsMargins(), QMargins(0, 0, 0, 0));
		const struct {
			QWidget *	widget;
			int			row, column, rowSpan, columnSpan;
		} cells[] = {{a, 0, 0, 1, 1}, {b, 0, 1, 1, 1}, {c, 1, 0, 1, 2}};
		for (const auto & cell : cells) {
			int row = -1, column = -1, rowSpan = -1, columnSpan = -1;
			grid->getItemPosition(grid->indexOf(cell.widget), &row, &column, &rowSpan, &columnSpan);
			EXPECT_EQ(row, cell.row);
			EXPECT_EQ(column, cell.column);
			EXPECT_EQ(rowSpan, cell.rowSpan);
			EXPECT_EQ(columnSpan, cell.columnSpan);
		}
		// the panel lays the content out: the labels really sit in their cells
		EXPECT_LT(a->geometry().right(), b->geometry().left());
		EXPECT_LT(a->geometry().bottom(), c->geometry().top());
	}
	// any other layout is stacked without spacing, in its order
	{
		QtVela::ExpandableWidget w;
		QHBoxLayout * form = new QHBoxLayout(&w);
		QLabel * a = new QLabel("a");
		QLabel * b = new QLabel("b");
		form->addWidget(a);
		form->addStretch();
		form->addWidget(b);
		w.setExpanded(true);
		w.show();
		// the moved children are shown with the next pass of the event loop
		ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
		QTest::qWait(10);

		QWidget * content = a->parentWidget();
		EXPECT_EQ(content->parentWidget(), panelOf(w));
		QVBoxLayout * box = qobject_cast<QVBoxLayout *>(content->layout());
		ASSERT_NE(box, nullptr);
		EXPECT_EQ(box->spacing(), 0);
		EXPECT_EQ(box->contentsMargins(), QMargins(0, 0, 0, 0));
		ASSERT_EQ(box->count(), 3);
		EXPECT_EQ(box->itemAt(0)->widget(), a);
		EXPECT_NE(box->itemAt(1)->spacerItem(), nullptr);
		EXPECT_EQ(box->itemAt(2)->widget(), b);
		EXPECT_LE(a->geometry().bottom(), b->geometry().top());
		// the widget's own layout is the new one: header, panel
		EXPECT_EQ(w.layout()->count(), 2);
		EXPECT_EQ(w.layout()->spacing(), 5);
	}
}


TEST(QtVelaExpandableWidget, SetContentWidgetReplacesAndDeletesTheFormerContent) {
	QtVela::ExpandableWidget w;
	QPointer<QLabel> first = new QLabel("first");
	w.setContentWidget(first);
	EXPECT_EQ(first->parentWidget(), panelOf(w));
	QPointer<QLabel> second = new QLabel("second");
	w.setContentWidget(second);
	EXPECT_TRUE(first.isNull());
	ASSERT_FALSE(second.isNull());
	EXPECT_EQ(second->parentWidget(), panelOf(w));
	EXPECT_EQ(panelOf(w)->layout()->count(), 1);
	EXPECT_EQ(panelOf(w)->layout()->contentsMargins(), QMargins(6, 6, 6, 6));
	w.setContentWidget(nullptr);
	EXPECT_TRUE(second.isNull());
	EXPECT_EQ(panelOf(w)->layout()->count(), 0);
}


TEST(QtVelaExpandableWidget, PanelIsSlightlyLighterThanTheWindow) {
	const struct {
		QColor		window;
		const char *background;
	} cases[] = {
		{QColor(240, 240, 240), "#fefefe"},
		{QColor(241, 241, 241), "#ffffff"},
		{QColor(250, 250, 250), "#ffffff"}, // each component limited to 255: white stays white
		{QColor(255, 255, 255), "#ffffff"},
		{QColor(10, 245, 100), "#18ff72"},
		{QColor(0, 0, 0), "#0e0e0e"},
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.window.name().toStdString());
		QtVela::ExpandableWidget w;
		QPalette palette = w.palette();
		palette.setColor(QPalette::Window, c.window);
		palette.setColor(QPalette::Shadow, QColor(1, 2, 3));
		w.setPalette(palette);
		w.setTitle("Details");
		EXPECT_EQ(toggleButtonOf(w)->text(), "Details");
		EXPECT_EQ(panelOf(w)->styleSheet(),
				  QString("QtVela--ExpandableWidget > QFrame {  border: 0px solid #010203;  border-radius: 5px;  "
						  "background-color: %1;}").arg(c.background));
	}
}
