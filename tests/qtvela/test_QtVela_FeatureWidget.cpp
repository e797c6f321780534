#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QResource>
#include <QSettings>
#include <QSignalSpy>
#include <QSpacerItem>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <QtVela_ActiveLabel.h>
#include <QtVela_FeatureWidget.h>
#include <QtVela_IconButton.h>
#include <QtVela_Style.h>

#include "QtTestPrinters.h"

using QtVela::FeatureWidget;

namespace {

QtVela::ActiveLabel * titleOf(const FeatureWidget & w) {
	return w.findChild<QtVela::ActiveLabel *>();
}

/*! The seven buttons in the order of the mask bits. */
std::vector<QtVela::IconButton *> buttonsOf(const FeatureWidget & w) {
	return {w.shadeButton(), w.plusButton(), w.minusButton(), w.copyButton(), w.recycleButton(),
			w.moveUpButton(), w.moveDownButton()};
}

/*! A window with a vertical layout holding the feature widgets made by the caller. */
struct Window {
	QWidget			m_window;
	QVBoxLayout *	m_layout = new QVBoxLayout(&m_window);

	FeatureWidget * add(const QString & title, bool exclusive, QWidget * content = nullptr) {
		FeatureWidget * w = new FeatureWidget(&m_window, content, FeatureWidget::AllButtons);
		w->setTitle(title);
		w->setExclusive(exclusive);
		m_layout->addWidget(w);
		return w;
	}
};

} // namespace


TEST(QtVelaFeatureWidget, PicturesAreSixteenBySixteen) {
	const char * const pictures[] = {
		"arrow_16x16/right/background/arrow_right_middle.png",
		"arrow_16x16/right/background/arrow_right_light.png",
		"arrow_16x16/down/background/arrow_down_middle_background.png",
		"arrow_16x16/down/background/arrow_down_light_background.png",
		"recycle_16x16/01_recycle_disabled_background_16x16.png",
		"recycle_16x16/03_recycle_enabled_background_16x16.png",
		"recycle_16x16/04_recycle_hover_background_16x16.png",
		"recycle_16x16/05_recycle_enabled_checked_background_16x16.png",
		"recycle_16x16/06_recycle_hover_checked_background_16x16.png",
		"copy_16x16/circular/01_copy_disabled_background_16x16.png",
		"copy_16x16/circular/03_copy_enabled_background_16x16.png",
		"copy_16x16/circular/04_copy_hover_background_16x16.png",
		"copy_16x16/circular/05_copy_enabled_checked_background_16x16.png",
		"copy_16x16/circular/06_copy_hover_checked_background_16x16.png",
		"plus_16x16/01_plus_disabled_background_16x16.png",
		"plus_16x16/03_plus_enabled_background_16x16.png",
		"plus_16x16/04_plus_hover_background_16x16.png",
		"plus_16x16/05_plus_enabled_checked_background_16x16.png",
		"plus_16x16/06_plus_hover_checked_background_16x16.png",
		"minus_16x16/01_minus_disabled_background_16x16.png",
		"minus_16x16/03_minus_enabled_background_16x16.png",
		"minus_16x16/04_minus_hover_background_16x16.png",
		"minus_16x16/05_minus_enabled_checked_background_16x16.png",
		"minus_16x16/06_minus_hover_checked_background_16x16.png",
	};
	for (const char * picture : pictures) {
		const QString path = QString(":/gfx/featureWidget/") + picture;
		EXPECT_TRUE(QResource(path).isValid()) << picture;
		EXPECT_EQ(QPixmap(path).size(), QSize(16, 16)) << picture;
	}
}


TEST(QtVelaFeatureWidget, IsBuiltExpandedWithAPlaceholder) {
	FeatureWidget w(nullptr, nullptr, FeatureWidget::AllButtons);
	ASSERT_NE(w.contentWidget(), nullptr);
	EXPECT_TRUE(w.contentWidget()->isVisibleTo(&w));
	const QLabel * label = w.contentWidget()->findChild<QLabel *>("Label");
	ASSERT_NE(label, nullptr);
	EXPECT_EQ(label->text(), "content\nplaceholder");
	EXPECT_NE(w.contentWidget()->findChild<QVBoxLayout *>("Layout"), nullptr);
	EXPECT_TRUE(w.shadeButton()->isChecked());
	EXPECT_TRUE(w.isCollapsed()); // true while expanded
	EXPECT_EQ(w.maximumHeight(), 20000);
	EXPECT_TRUE(w.shadeButton()->isCheckable());
	EXPECT_FALSE(w.plusButton()->isCheckable());
}


TEST(QtVelaFeatureWidget, MaskShowsTheButtonsOfItsBits) {
	const struct {
		int		mask;
		bool	visible[7]; // shade, plus, minus, copy, recycle, move up, move down
	} cases[] = {
		{127, {true, true, true, true, true, true, true}},
		{0, {false, false, false, false, false, false, false}},
		{1 + 2 + 4, {true, true, true, false, false, false, false}},
		{8 + 16 + 32 + 64, {false, false, false, true, true, true, true}},
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.mask);
		FeatureWidget w(nullptr, nullptr, c.mask);
		const std::vector<QtVela::IconButton *> buttons = buttonsOf(w);
		for (std::size_t i = 0; i < buttons.size(); ++i)
			EXPECT_EQ(buttons[i]->isVisibleTo(&w), c.visible[i]) << "button " << i;
		w.setVisibleButtons(127 & ~c.mask);
		for (std::size_t i = 0; i < buttons.size(); ++i)
			EXPECT_EQ(buttons[i]->isVisibleTo(&w), !c.visible[i]) << "button " << i << " inverted";
	}
}


TEST(QtVelaFeatureWidget, TitleAndShadeButtonFoldOnlyWithAVisibleShadeButton) {
	for (const int mask : {127, 0}) {
		SCOPED_TRACE(mask);
		Window window;
		FeatureWidget * w = new FeatureWidget(&window.m_window, nullptr, mask);
		window.m_layout->addWidget(w);
		w->setTitle("Layers");
		window.m_window.show();
		QSignalSpy collapsedSpy(w, &FeatureWidget::collapsed);
		QTest::mouseClick(titleOf(*w), Qt::LeftButton);
		if (mask == 0) {
			EXPECT_EQ(collapsedSpy.count(), 0);
			EXPECT_TRUE(w->contentWidget()->isVisible());
			continue;
		}
		ASSERT_EQ(collapsedSpy.count(), 1);
		EXPECT_EQ(collapsedSpy.at(0).at(0).value<FeatureWidget *>(), w);
		EXPECT_FALSE(w->contentWidget()->isVisible());
		EXPECT_FALSE(w->shadeButton()->isChecked());
		// the header has its laid-out height: the section shrinks to it
		EXPECT_EQ(w->maximumHeight(), 20);
		QTest::mouseClick(titleOf(*w), Qt::LeftButton);
		EXPECT_TRUE(w->contentWidget()->isVisible());
		EXPECT_TRUE(w->shadeButton()->isChecked());
		EXPECT_EQ(w->maximumHeight(), 20000);
	}
}


TEST(QtVelaFeatureWidget, CollapseAndExpandSignalOnlyARealChange) {
	FeatureWidget w(nullptr, nullptr, FeatureWidget::AllButtons);
	QSignalSpy collapsedSpy(&w, &FeatureWidget::collapsed);
	QSignalSpy expandedSpy(&w, &FeatureWidget::expanded);
	w.expand();
	EXPECT_EQ(expandedSpy.count(), 0);
	w.collapse();
	w.collapse();
	EXPECT_EQ(collapsedSpy.count(), 1);
	EXPECT_FALSE(w.isCollapsed());
	w.expand();
	w.expand();
	EXPECT_EQ(expandedSpy.count(), 1);
	EXPECT_TRUE(w.isCollapsed());
}


TEST(QtVelaFeatureWidget, ExclusiveSectionsCloseEachOther) {
	Window window;
	FeatureWidget * first = window.add("Boundary conditions", true);
	FeatureWidget * second = window.add("Sources", true);
	FeatureWidget * free = window.add("Outputs", false);
	window.m_layout->addStretch(); // an item without widget is passed over
	window.m_window.show();
	second->collapse();

	QStringList events;
	for (FeatureWidget * w : {first, second, free}) {
		QObject::connect(w, &FeatureWidget::collapsed, [&events](FeatureWidget * s) { events << "collapsed " + s->title(); });
		QObject::connect(w, &FeatureWidget::expanded, [&events](FeatureWidget * s) { events << "expanded " + s->title(); });
	}
	second->expand();
	EXPECT_EQ(events, QStringList({"collapsed Boundary conditions", "expanded Sources"}));
	EXPECT_FALSE(first->contentWidget()->isVisible());
	EXPECT_FALSE(first->shadeButton()->isChecked());
	EXPECT_TRUE(free->contentWidget()->isVisible());

	// a click on the open exclusive section changes nothing, its shade button stays checked
	events.clear();
	QTest::mouseClick(titleOf(*second), Qt::LeftButton);
	second->onShadeButtonClicked(true);
	EXPECT_TRUE(events.isEmpty());
	EXPECT_TRUE(second->contentWidget()->isVisible());
	EXPECT_TRUE(second->shadeButton()->isChecked());

	// a click opens the closed one, which closes the other
	QTest::mouseClick(titleOf(*first), Qt::LeftButton);
	EXPECT_EQ(events, QStringList({"collapsed Sources", "expanded Boundary conditions"}));

	// the non-exclusive one folds both ways and touches no other section
	events.clear();
	QTest::mouseClick(titleOf(*free), Qt::LeftButton);
	QTest::mouseClick(titleOf(*free), Qt::LeftButton);
	EXPECT_EQ(events, QStringList({"collapsed Outputs", "expanded Outputs"}));
	EXPECT_TRUE(first->contentWidget()->isVisible());
}


TEST(QtVelaFeatureWidget, ExclusiveSectionWithoutSiblingsLayout) {
	// a parent without layout, and no parent at all: nothing to close
	QWidget parent;
	FeatureWidget a(&parent, nullptr, FeatureWidget::AllButtons);
	FeatureWidget b(nullptr, nullptr, FeatureWidget::AllButtons);
	for (FeatureWidget * w : {&a, &b}) {
		w->setExclusive(true);
		w->collapse();
		QSignalSpy expandedSpy(w, &FeatureWidget::expanded);
		w->expand();
		EXPECT_EQ(expandedSpy.count(), 1);
	}
}


TEST(QtVelaFeatureWidget, SetContentWidgetReplacesTheContentAndExpands) {
	FeatureWidget w(nullptr, nullptr, FeatureWidget::AllButtons);
	QPointer<QWidget> placeholder = w.contentWidget();
	w.collapse();
	QSignalSpy expandedSpy(&w, &FeatureWidget::expanded);
	QLabel * content = new QLabel("layers");
	w.setContentWidget(content);
	EXPECT_TRUE(placeholder.isNull());
	EXPECT_EQ(w.contentWidget(), content);
	EXPECT_EQ(content->parentWidget(), &w);
	EXPECT_EQ(content->sizePolicy().horizontalPolicy(), QSizePolicy::MinimumExpanding);
	EXPECT_EQ(content->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
	EXPECT_TRUE(content->isVisibleTo(&w));
	EXPECT_EQ(expandedSpy.count(), 1);
	EXPECT_EQ(w.maximumHeight(), 20000);
	// header and the one content
	EXPECT_EQ(w.layout()->count(), 2);
}


TEST(QtVelaFeatureWidget, OpenStateIsKeptInTheSettings) {
	QTemporaryDir dir;
	QSettings settings(dir.filePath("settings.ini"), QSettings::IniFormat);
	settings.beginGroup("ResultsView");

	FeatureWidget outputs(nullptr, nullptr, FeatureWidget::AllButtons);
	outputs.setTitle("Outputs");
	outputs.writeSettings(settings);
	EXPECT_EQ(settings.value("Outputschecked"), QVariant(true));
	outputs.collapse();
	outputs.writeSettings(settings);
	EXPECT_EQ(settings.value("Outputschecked"), QVariant(false));

	// no stored value: the state stays, nothing is emitted
	for (const bool open : {true, false}) {
		FeatureWidget w(nullptr, nullptr, FeatureWidget::AllButtons);
		w.setTitle("Never stored");
		if (!open)
			w.collapse();
		QSignalSpy collapsedSpy(&w, &FeatureWidget::collapsed);
		QSignalSpy expandedSpy(&w, &FeatureWidget::expanded);
		w.readSettings(settings);
		EXPECT_EQ(w.isCollapsed(), open);
		EXPECT_EQ(w.contentWidget()->isVisibleTo(&w), open);
		EXPECT_EQ(collapsedSpy.count() + expandedSpy.count(), 0);
	}

	// a stored closed state on an open exclusive section: restored without signal and without
	// touching the sibling, and a click opens it again
	Window window;
	FeatureWidget * restored = window.add("Outputs", true);
	FeatureWidget * sibling = window.add("Inputs", true);
	sibling->collapse();
	window.m_window.show();
	QSignalSpy collapsedSpy(restored, &FeatureWidget::collapsed);
	restored->readSettings(settings);
	EXPECT_EQ(collapsedSpy.count(), 0);
	EXPECT_FALSE(restored->isCollapsed());
	EXPECT_FALSE(restored->contentWidget()->isVisible());
	EXPECT_FALSE(sibling->contentWidget()->isVisible());
	QTest::mouseClick(titleOf(*restored), Qt::LeftButton);
	EXPECT_TRUE(restored->contentWidget()->isVisible());
	EXPECT_TRUE(restored->isCollapsed());

	// a title holding '/' names a sub-group
	FeatureWidget nested(nullptr, nullptr, FeatureWidget::AllButtons);
	nested.setTitle("Climate/Outdoor");
	nested.writeSettings(settings);
	settings.endGroup();
	EXPECT_EQ(settings.value("ResultsView/Climate/Outdoorchecked"), QVariant(true));
}


TEST(QtVelaFeatureWidget, DisablingLeavesTheShadeButtonWorking) {
	Window window;
	QLineEdit * edit = new QLineEdit;
	FeatureWidget * w = window.add("Layers", false, edit);
	window.m_window.show();
	QSignalSpy plusSpy(w, &FeatureWidget::plusClicked);
	w->setEnabled(false);
	for (QtVela::IconButton * b : buttonsOf(*w))
		EXPECT_EQ(b->isEnabled(), b == w->shadeButton());
	EXPECT_FALSE(edit->isEnabled());
	EXPECT_TRUE(w->isEnabled());
	// the disabled button does nothing
	QTest::mouseMove(w->plusButton());
	QTest::mouseClick(w->plusButton(), Qt::LeftButton);
	EXPECT_EQ(plusSpy.count(), 0);
	QTest::mouseClick(titleOf(*w), Qt::LeftButton);
	EXPECT_FALSE(edit->isVisible());
	w->onShadeButtonClicked(true);
	EXPECT_TRUE(edit->isVisible());
	w->setEnabled(true);
	for (QtVela::IconButton * b : buttonsOf(*w))
		EXPECT_TRUE(b->isEnabled());
	EXPECT_TRUE(edit->isEnabled());
}


TEST(QtVelaFeatureWidget, ButtonsEmitTheirSignals) {
	FeatureWidget w(nullptr, nullptr, FeatureWidget::AllButtons);
	const struct {
		QtVela::IconButton *	button;
		void (FeatureWidget::*	signal)();
	} cases[] = {
		{w.plusButton(), &FeatureWidget::plusClicked},
		{w.minusButton(), &FeatureWidget::minusClicked},
		{w.copyButton(), &FeatureWidget::copyClicked},
		{w.recycleButton(), &FeatureWidget::recycleClicked},
		{w.moveUpButton(), &FeatureWidget::moveUpClicked},
		{w.moveDownButton(), &FeatureWidget::moveDownClicked},
	};
	for (const auto & c : cases) {
		QSignalSpy spy(&w, c.signal);
		emit c.button->clicked();
		EXPECT_EQ(spy.count(), 1);
	}
}


TEST(QtVelaFeatureWidget, KeysActOnTheSectionHoldingTheFocus) {
	Window window;
	QPushButton * firstContent = new QPushButton("first");
	QPushButton * secondContent = new QPushButton("second");
	FeatureWidget * first = window.add("First", false, firstContent);
	FeatureWidget * second = window.add("Second", false, secondContent);
	window.m_window.show();
	window.m_window.activateWindow();
	ASSERT_TRUE(QTest::qWaitForWindowActive(&window.m_window));

	const struct {
		QKeyCombination			key;
		void (FeatureWidget::*	signal)();
	} keys[] = {
		{QKeyCombination(Qt::Key_Delete), &FeatureWidget::minusClicked},
		{QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Up), &FeatureWidget::moveUpClicked},
		{QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Down), &FeatureWidget::moveDownClicked},
	};
	for (QPushButton * focus : {firstContent, secondContent}) {
		focus->setFocus();
		ASSERT_TRUE(QTest::qWaitFor([focus]() { return focus->hasFocus(); }, 2000));
		FeatureWidget * owner = focus == firstContent ? first : second;
		FeatureWidget * other = focus == firstContent ? second : first;
		for (const auto & k : keys) {
			QSignalSpy ownerSpy(owner, k.signal);
			QSignalSpy otherSpy(other, k.signal);
			QTest::keyClick(focus, k.key.key(), k.key.keyboardModifiers());
			EXPECT_EQ(ownerSpy.count(), 1) << owner->title().toStdString() << " " << k.key.key();
			EXPECT_EQ(otherSpy.count(), 0) << other->title().toStdString() << " " << k.key.key();
		}
	}
}


// adjustments of stacks of feature widgets

namespace {

/*! A content widget with a layout of non-default spacing and margins. */
QWidget * contentWithLayout() {
	QWidget * content = new QWidget;
	QVBoxLayout * layout = new QVBoxLayout(content);
	layout->setSpacing(11);
	layout->setContentsMargins(13, 13, 13, 13);
	layout->addWidget(new QLabel("x"));
	return content;
}

QMargins margins(int m) {
	return QMargins(m, m, m, m);
}

} // namespace


TEST(QtVelaStyle, AdjustsFeatureWidgetsAndTheirContent) {
	const struct {
		void (*adjust)(FeatureWidget *);
		int contentSpacing;
		int contentMargins;
	} cases[] = {
		{&QtVela::Style::adjustFeatureWidget, 4, 6},
		{&QtVela::Style::adjustFeaturePropertyWidget, 4, 0},
	};
	for (const auto & c : cases) {
		FeatureWidget w(nullptr, contentWithLayout(), FeatureWidget::AllButtons);
		w.layout()->setSpacing(7);
		w.layout()->setContentsMargins(3, 3, 3, 3);
		c.adjust(&w);
		EXPECT_EQ(w.layout()->spacing(), 0);
		EXPECT_EQ(w.layout()->contentsMargins(), margins(0));
		EXPECT_EQ(w.contentWidget()->layout()->spacing(), c.contentSpacing);
		EXPECT_EQ(w.contentWidget()->layout()->contentsMargins(), margins(c.contentMargins));

		// a layout holding only the header: spacing and margins, nothing else
		FeatureWidget headerOnly(nullptr, contentWithLayout(), FeatureWidget::AllButtons);
		headerOnly.layout()->setSpacing(7);
		headerOnly.layout()->removeWidget(headerOnly.contentWidget());
		c.adjust(&headerOnly);
		EXPECT_EQ(headerOnly.layout()->spacing(), 0);
		EXPECT_EQ(headerOnly.layout()->contentsMargins(), margins(0));
		EXPECT_EQ(headerOnly.contentWidget()->layout()->spacing(), 11);
		EXPECT_EQ(headerOnly.contentWidget()->layout()->contentsMargins(), margins(13));
	}
}


TEST(QtVelaStyle, AdjustsContainersOfFeatureWidgets) {
	const struct {
		void (*adjust)(QWidget *);
		int contentMargins;
	} cases[] = {
		{&QtVela::Style::adjustScrollAreaWithFeatureWidgets, 6},
		{&QtVela::Style::adjustScrollAreaWithFeaturePropertyWidgets, 0},
	};
	for (const auto & c : cases) {
		QWidget container;
		QVBoxLayout * layout = new QVBoxLayout(&container);
		layout->setSpacing(9);
		FeatureWidget * a = new FeatureWidget(nullptr, contentWithLayout(), FeatureWidget::AllButtons);
		FeatureWidget * b = new FeatureWidget(nullptr, contentWithLayout(), FeatureWidget::AllButtons);
		QWidget * other = contentWithLayout();
		layout->addWidget(a);
		layout->addItem(new QSpacerItem(0, 10));
		layout->addWidget(b);
		layout->addWidget(other);
		layout->addStretch();
		c.adjust(&container);
		EXPECT_EQ(layout->spacing(), 1);
		EXPECT_EQ(layout->contentsMargins(), margins(0));
		for (FeatureWidget * w : {a, b}) {
			EXPECT_EQ(w->layout()->spacing(), 0);
			EXPECT_EQ(w->contentWidget()->layout()->spacing(), 4);
			EXPECT_EQ(w->contentWidget()->layout()->contentsMargins(), margins(c.contentMargins));
		}
		// not a feature widget: left alone
		EXPECT_EQ(other->layout()->spacing(), 11);
		EXPECT_EQ(other->layout()->contentsMargins(), margins(13));
	}
}


using QtVelaStyleDeathTest = ::testing::Test;

TEST_F(QtVelaStyleDeathTest, ContainerWithoutVerticalBoxLayoutEndsTheProgram) {
	QWidget grid;
	new QGridLayout(&grid);
	EXPECT_DEATH(QtVela::Style::adjustScrollAreaWithFeatureWidgets(&grid), "vlay != NULL");
	QWidget none;
	EXPECT_DEATH(QtVela::Style::adjustScrollAreaWithFeaturePropertyWidgets(&none), "vlay != NULL");
}
