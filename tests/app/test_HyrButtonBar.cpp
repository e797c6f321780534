/*
 * Checks the vertical button bar and the horizontal tool bar through their widgets and layouts. In
 * the button bar a click toggles the action of a view, the action's handler either restores the
 * check or calls setCurrentView(), and the bar then unchecks the other views and emits
 * currentViewChanged. For the tool bar, the order of the items is read back as a list of texts,
 * and the bar is laid out at two widths to see its tool row scroll.
 */
#include <memory>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "HyrButtonBar.h"
#include "HyrToolBar.h"
#include "QtTestPrinters.h"

namespace {

/*! A button bar with the three checkable view actions of the main window, construction
	checked; the view actions' handlers follow the main window's protocol.
*/
struct ViewBar {
	ViewBar() {
		// The index v is both the position in the arrays and the number of the view: 0 project
		// information, 1 construction, 2 simulation.
		QAction * actions[3] = { &m_projectInformation, &m_construction, &m_simulation };
		QToolButton * buttons[3] = { m_bar.m_toolButtonProjectInformation, m_bar.m_toolButtonConstruction,
									 m_bar.m_toolButtonSimulation };
		for (int v = 0; v < 3; ++v) {
			actions[v]->setCheckable(true);
			buttons[v]->setDefaultAction(actions[v]);
			QAction * action = actions[v];
			// A click toggles a checkable action before triggered is emitted. If its view is
			// already shown, the click has just unchecked it, so the handler checks it again and
			// the bar stays silent; otherwise the action is already checked and setCurrentView()
			// deals with the others. v and action are captured by value because they end with the
			// loop pass.
			QObject::connect(action, &QAction::triggered, [this, v, action]() {
				if (m_bar.m_currentView == v)
					action->setChecked(true);
				else
					m_bar.setCurrentView(v);
			});
		}
		// Matches the bar's initial view 1. setChecked() does not emit triggered, so the handler
		// above does not run.
		m_construction.setChecked(true);
		QObject::connect(&m_bar, &HyrButtonBar::currentViewChanged, [this](int view) { m_signals.push_back(view); });
	}
	/*! Checked states of project information, construction, simulation. */
	std::vector<bool> checked() const {
		return { m_projectInformation.isChecked(), m_construction.isChecked(), m_simulation.isChecked() };
	}

	HyrButtonBar		m_bar{nullptr};
	QAction				m_projectInformation{"Project information"};
	QAction				m_construction{"Construction"};
	QAction				m_simulation{"Simulation"};
	std::vector<int>	m_signals;
};

/*! What stands in a tool bar's scrolling row, then in the bar: the default action's text of a
	tool button, "push:" and the text of a push button, "16" for a separator, "stretch" for the
	stretch, "row" for the scroll area of the row.
*/
std::vector<QString> layoutOf(const HyrToolBar & bar) {
	std::vector<QString> items;
	// The row's contents come first and the bar's own items after them, so in the result "stretch"
	// closes the row and "row" opens the bar's part.
	for (QLayout * layout : { bar.toolRow()->layout(), bar.layout() }) {
		for (int i = 0; i < layout->count(); ++i) {
			QLayoutItem * item = layout->itemAt(i);
			// For a spacer item->widget() is null, and qobject_cast of null gives null, so spacers
			// fall through to the spacer branch; "?" marks an item of no expected sort.
			if (QToolButton * tool = qobject_cast<QToolButton *>(item->widget()))
				items.push_back(tool->defaultAction()->text());
			else if (QPushButton * push = qobject_cast<QPushButton *>(item->widget()))
				items.push_back("push:" + push->text());
			else if (QScrollArea * area = qobject_cast<QScrollArea *>(item->widget()))
				items.push_back(area->widget() == bar.toolRow() ? QString("row") : QString("?"));
			else if (QSpacerItem * spacer = item->spacerItem())
				items.push_back(spacer->expandingDirections() & Qt::Horizontal ? QString("stretch")
																				 : QString::number(spacer->sizeHint().width()));
			else
				items.push_back("?");
		}
	}
	return items;
}

} // namespace


TEST(HyrButtonBar, NewBarShowsTheConstructionView) {
	ViewBar v;
	EXPECT_EQ(v.m_bar.m_currentView, 1);
	EXPECT_EQ(v.checked(), (std::vector<bool>{ false, true, false }));
	EXPECT_TRUE(v.m_signals.empty());
	EXPECT_EQ(v.m_bar.m_languageMenu->parent(), &v.m_bar);
	EXPECT_TRUE(v.m_bar.m_languageMenu->actions().isEmpty());
	EXPECT_EQ(v.m_bar.m_toolButtonSwitchLanguage->toolTip(), "Change currently used language.");
	EXPECT_FALSE(v.m_bar.m_toolButtonSwitchLanguage->icon().isNull());
	for (QToolButton * button : v.m_bar.findChildren<QToolButton *>()) {
		EXPECT_EQ(button->iconSize(), QSize(32, 32));
		EXPECT_TRUE(button->autoRaise());
	}
	EXPECT_EQ(v.m_bar.findChildren<QToolButton *>().size(), 12);
}


TEST(HyrButtonBar, ButtonsStandInTheirOrderWithLanguageAndQuitAtTheBottom) {
	HyrButtonBar bar(nullptr);
	QBoxLayout * layout = qobject_cast<QBoxLayout *>(bar.layout());
	ASSERT_NE(layout, nullptr);
	EXPECT_EQ(layout->contentsMargins(), QMargins(4, 4, 4, 4));
	// nullptr stands for a gap: 12 buttons and 5 gaps make 17 items.
	const std::vector<QWidget *> expectedWidgets = {
		bar.m_toolButtonAbout, bar.m_toolButtonNew, bar.m_toolButtonOpen, bar.m_toolButtonSave, nullptr,
		bar.m_toolButtonUndo, bar.m_toolButtonRedo, nullptr, bar.m_toolButtonProjectInformation, nullptr,
		bar.m_toolButtonConstruction, bar.m_toolButtonSimulation, nullptr, bar.m_toolButtonPostProcessing, nullptr,
		bar.m_toolButtonSwitchLanguage, bar.m_toolButtonQuit
	};
	// gaps of 20, 20, 40 and 60 pixels, then the stretch
	const std::vector<int> gaps = { 20, 20, 40, 60, -1 };
	ASSERT_EQ(layout->count(), static_cast<int>(expectedWidgets.size()));
	// Counts gaps only, moving on once per nullptr entry, so the fifth gap meets the -1 that marks
	// the stretch.
	std::size_t gap = 0;
	for (int i = 0; i < layout->count(); ++i) {
		EXPECT_EQ(layout->itemAt(i)->widget(), expectedWidgets[i]) << i;
		if (expectedWidgets[i] != nullptr)
			continue;
		QSpacerItem * spacer = layout->itemAt(i)->spacerItem();
		ASSERT_NE(spacer, nullptr) << i;
		if (gaps[gap] < 0) {
			EXPECT_TRUE(spacer->expandingDirections() & Qt::Vertical);
			EXPECT_EQ(layout->stretch(i), 1);
		}
		else {
			EXPECT_EQ(spacer->sizeHint(), QSize(20, gaps[gap])) << i;
			// the gaps give way on a low screen
			EXPECT_EQ(spacer->sizePolicy().verticalPolicy(), QSizePolicy::Maximum);
			EXPECT_EQ(spacer->minimumSize().height(), 0) << i;
		}
		++gap;
	}
}


TEST(HyrButtonBar, SetCurrentViewUnchecksTheOtherViewsAndAlwaysEmits) {
	ViewBar v;
	// Called directly, without a click, so nothing has checked the simulation action; the bar
	// unchecks construction and no view is left checked.
	v.m_bar.setCurrentView(2);
	EXPECT_EQ(v.m_bar.m_currentView, 2);
	// the selected view's own action is left as it is
	EXPECT_EQ(v.checked(), (std::vector<bool>{ false, false, false }));
	EXPECT_EQ(v.m_signals, (std::vector<int>{ 2 }));

	// The view stays 2, but the call still has to uncheck the stray action and emit a second time.
	v.m_projectInformation.setChecked(true);
	v.m_bar.setCurrentView(2);
	EXPECT_EQ(v.checked(), (std::vector<bool>{ false, false, false }));
	EXPECT_EQ(v.m_signals, (std::vector<int>{ 2, 2 }));

	v.m_bar.setCurrentView(0);
	EXPECT_EQ(v.m_signals, (std::vector<int>{ 2, 2, 0 }));
}


TEST(HyrButtonBar, ViewButtonsActAsAnExclusiveSelection) {
	ViewBar v;
	// a click on simulation while construction is shown
	v.m_bar.m_toolButtonSimulation->click();
	EXPECT_EQ(v.checked(), (std::vector<bool>{ false, false, true }));
	EXPECT_EQ(v.m_signals, (std::vector<int>{ 2 }));
	// a click on the view shown keeps it checked and emits nothing
	v.m_bar.m_toolButtonSimulation->click();
	EXPECT_EQ(v.checked(), (std::vector<bool>{ false, false, true }));
	EXPECT_EQ(v.m_signals, (std::vector<int>{ 2 }));
	v.m_bar.m_toolButtonProjectInformation->click();
	EXPECT_EQ(v.checked(), (std::vector<bool>{ true, false, false }));
	EXPECT_EQ(v.m_signals, (std::vector<int>{ 2, 0 }));
}


TEST(HyrButtonBar, LanguageMenuOpensAtTheLanguageButton) {
	QWidget window;
	window.move(100, 50);
	HyrButtonBar * bar = new HyrButtonBar(&window);
	bar->move(10, 20);
	// a short bar, so that the menu fits below the button on the small offscreen screen
	for (QToolButton * button : { bar->m_toolButtonAbout, bar->m_toolButtonNew, bar->m_toolButtonSave, bar->m_toolButtonOpen,
								  bar->m_toolButtonProjectInformation, bar->m_toolButtonConstruction,
								  bar->m_toolButtonSimulation, bar->m_toolButtonPostProcessing, bar->m_toolButtonUndo,
								  bar->m_toolButtonRedo })
	{
		// Hidden buttons take no room in the layout, so the size hint shrinks; they have to be
		// hidden before the bar is resized to it.
		button->hide();
	}
	bar->m_languageMenu->addAction("English");
	bar->m_languageMenu->addAction("Deutsch");
	window.resize(200, 300);
	bar->resize(bar->sizeHint());
	window.show();
	// The layout is settled while events are handled; without this the button's position might not
	// be final when the menu opens.
	QApplication::processEvents();

	// The click has to return with the menu still open, otherwise the test would wait here until
	// the menu was closed.
	bar->m_toolButtonSwitchLanguage->click();
	QApplication::processEvents();
	EXPECT_TRUE(bar->m_languageMenu->isVisible());
	// The button is a direct child of the bar, so pos() is in the bar's coordinates and the bar
	// maps it to the screen: the menu's top left corner lies on that of the button.
	EXPECT_EQ(bar->m_languageMenu->pos(), bar->mapToGlobal(bar->m_toolButtonSwitchLanguage->pos()));
	EXPECT_EQ(bar->m_languageMenu->activeAction(), nullptr);
	bar->m_languageMenu->hide();
}


TEST(HyrToolBar, ToolButtonsAndGapsFromTheLeftPushButtonsAtTheRight) {
	HyrToolBar bar(nullptr);
	QAction a("a"), b("b"), c("c"), d("d"), p("p"), q("q");
	bar.addToolButton(&a);
	bar.addToolButton(&b);
	bar.addSeparator();
	bar.addToolButton(&c);
	bar.addPushButton(&p, 80);
	EXPECT_EQ(layoutOf(bar), (std::vector<QString>{ "a", "b", "16", "c", "stretch", "row", "push:p" }));

	// a tool button after a push button joins the other tool buttons in the row
	bar.addPushButton(&q, 60);
	// The new tool button goes in front of the stretch, not behind it, and the push buttons keep
	// the order in which they were added.
	bar.addToolButton(&d);
	EXPECT_EQ(layoutOf(bar), (std::vector<QString>{ "a", "b", "16", "c", "d", "stretch", "row", "push:p", "push:q" }));

	EXPECT_EQ(bar.minimumHeight(), 32);
	EXPECT_EQ(bar.maximumHeight(), 32);
	EXPECT_TRUE(bar.autoFillBackground());
	EXPECT_EQ(bar.layout()->spacing(), 0);
	for (QToolButton * tool : bar.findChildren<QToolButton *>()) {
		EXPECT_EQ(tool->iconSize(), QSize(32, 32));
		EXPECT_TRUE(tool->autoRaise());
	}
}


// Narrower than its tool buttons: the row scrolls, the bar grows by the scroll bar, and the
// push button at the right stays wholly in view; wide enough again, the scroll bar goes.
TEST(HyrToolBar, NarrowBarScrollsItsToolsAndKeepsThePushButtonInView) {
	QWidget window;
	QVBoxLayout * box = new QVBoxLayout(&window);
	HyrToolBar * bar = new HyrToolBar(&window);
	box->addWidget(bar);
	// Takes up the spare height, so that the bar keeps its own height in a window 300 high.
	box->addStretch(1);
	std::vector<std::unique_ptr<QAction>> actions;
	for (int i = 0; i < 20; ++i) {
		actions.emplace_back(new QAction(QString("tool %1").arg(i)));
		// The pointer handed to the bar has to stay valid while the vector grows; moving a
		// unique_ptr does not move the action.
		bar->addToolButton(actions.back().get());
	}
	QAction check("Check project");
	bar->addPushButton(&check, 140);
	const int toolsWidth = bar->toolRow()->minimumSizeHint().width();
	ASSERT_GT(toolsWidth, 20 * 32);

	struct Case { int m_width; bool m_scrolls; };
	// Half the tools' width has to scroll; 400 beyond it leaves room for the push button of at
	// least 140. Both widths use one window, so the second pass also shows the scroll bar going
	// away again.
	for (const Case & c : { Case{ toolsWidth / 2, true }, Case{ toolsWidth + 400, false } }) {
		SCOPED_TRACE(c.m_width);
		window.resize(c.m_width, 300);
		window.show();
		QApplication::processEvents();
		// A scroll bar that comes or goes changes the bar's height, which can call for another
		// layout pass.
		QApplication::processEvents();
		// the bar never asks for the tools' width
		EXPECT_LT(bar->minimumSizeHint().width(), 400);
		QScrollArea * row = bar->findChild<QScrollArea *>("scrollAreaToolBar");
		ASSERT_NE(row, nullptr);
		const int scrollBar = row->horizontalScrollBar()->sizeHint().height();
		EXPECT_EQ(row->horizontalScrollBar()->maximum() > 0, c.m_scrolls);
		EXPECT_EQ(bar->height(), 32 + (c.m_scrolls ? scrollBar : 0));
		QPushButton * button = bar->findChild<QPushButton *>();
		ASSERT_NE(button, nullptr);
		// visibleRegion() leaves out what parents clip, so equality means that no part of the
		// button is cut off.
		EXPECT_EQ(button->visibleRegion().boundingRect(), button->rect());
		EXPECT_GE(button->width(), 140);
		EXPECT_LE(button->mapTo(&window, QPoint(button->width(), 0)).x(), window.width());
	}
}


TEST(HyrToolBar, PushButtonFollowsItsAction) {
	HyrToolBar bar(nullptr);
	QAction a("a");
	QAction p("Calculate");
	p.setToolTip("Calculates the grid");
	// Disabled before it is added, so the button has to take over the present state and not just
	// later changes.
	p.setEnabled(false);
	bar.addToolButton(&a);
	bar.addPushButton(&p, 120);
	QPushButton * button = bar.findChild<QPushButton *>();
	ASSERT_NE(button, nullptr);
	EXPECT_EQ(button->text(), "Calculate");
	EXPECT_EQ(button->toolTip(), "Calculates the grid");
	EXPECT_FALSE(button->isEnabled());
	EXPECT_EQ(button->minimumWidth(), 120);
	EXPECT_EQ(button->iconSize(), QSize(24, 24));

	p.setEnabled(true);
	EXPECT_TRUE(button->isEnabled());
	p.setText("Recalculate");
	EXPECT_EQ(button->text(), "Recalculate");

	int triggered = 0;
	QObject::connect(&p, &QAction::triggered, [&triggered]() { ++triggered; });
	button->click();
	EXPECT_EQ(triggered, 1);

	// style sheets reach push buttons only
	bar.setButtonStyleSheet(&p, "color: red");
	EXPECT_EQ(button->styleSheet(), "color: red");
	// Neither an action shown by a tool button nor one that was never added may alter anything;
	// the red of the push button has to survive both calls.
	bar.setButtonStyleSheet(&a, "color: blue");
	QAction unknown("unknown");
	bar.setButtonStyleSheet(&unknown, "color: green");
	EXPECT_EQ(button->styleSheet(), "color: red");
	for (QToolButton * tool : bar.findChildren<QToolButton *>())
		EXPECT_TRUE(tool->styleSheet().isEmpty());
	// The sheet sits on the one button; set on the bar, it would reach the tool buttons as well.
	EXPECT_TRUE(bar.styleSheet().isEmpty());
}
