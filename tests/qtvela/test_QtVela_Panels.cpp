/*
 * Exercises a view whose west, east and south areas can be hidden around a centre widget, and the
 * header panel with its view buttons and progress display. Most view tests build a ViewFixture,
 * which shows a real window, then act through button clicks, key presses or settings and look at
 * the hidden flags, button states and splitter sizes that result. Layout work is event driven, so
 * tests that depend on geometry call settle() between an action and its check. Two measures of
 * size are used: handedSizes() gives what was requested from the splitter, while width() and
 * sizes() give what the layout made of it.
 */
#include <functional>

#include <QApplication>
#include <QDataStream>
#include <QFrame>
#include <QLabel>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QSettings>
#include <QShortcut>
#include <QSignalSpy>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <QtVela_IconButton.h>
#include <QtVela_NorthPanel.h>
#include <QtVela_PanelButton.h>
#include <QtVela_PushButton.h>
#include <QtVela_Style.h>
#include <QtVela_ViewBase.h>

#include "QtTestPrinters.h"

namespace {

/*! The sizes last handed to the splitter (kept in its state), in splitter order. */
QList<int> handedSizes(const QSplitter * splitter) {
	// QSplitter writes its state as a marker, a version and then the size list, so the three reads
	// must keep this order and these types. The fields after the list are left unread. Unlike
	// QSplitter::sizes(), which reports the laid-out geometry, this list still shows the requested
	// numbers when they do not fit.
	QByteArray state = splitter->saveState();
	QDataStream in(&state, QIODevice::ReadOnly);
	qint32 marker = 0;
	qint32 version = 0;
	QList<int> sizes;
	in >> marker >> version >> sizes;
	return sizes;
}

/*! A panel that wants to be 'width' wide and may shrink to nothing. */
class Panel : public QWidget {
public:
	explicit Panel(int width) : m_width(width) {}
	QSize sizeHint() const override { return QSize(m_width, 100); }
	// Without this zero minimum the splitter would stop shrinking the panel early, and the tests
	// with a narrow window could not squeeze the centre below ten pixels.
	QSize minimumSizeHint() const override { return QSize(0, 0); }
private:
	int m_width;
};

QWidget * panel(int width, const char * name) {
	QWidget * w = new Panel(width);
	w->setObjectName(name);
	return w;
}

/*! A view with the panels that are not null, shown at the given size. */
struct ViewFixture {
	// Held by value and owner of the widget tree: the layout makes the view its child, so
	// destroying the window deletes the view. The raw pointers below only observe. A panel that
	// was not requested stays null.
	QWidget window;
	QtVela::ViewBase * view = nullptr;
	QWidget * center = nullptr;
	QWidget * west = nullptr;
	QWidget * east = nullptr;
	QWidget * south = nullptr;

	ViewFixture(bool withWest, bool withEast, bool withSouth, int width = 900) {
		view = new QtVela::ViewBase(&window, QKeySequence("Ctrl+1"));
		// The object name becomes the group name in the settings, which the round-trip test
		// expects as "resultsView".
		view->setObjectName("resultsView");
		center = panel(400, "center");
		west = withWest ? panel(150, "west") : nullptr;
		east = withEast ? panel(200, "east") : nullptr;
		south = withSouth ? panel(300, "south") : nullptr;
		// The two flags set the initial enabled state of the east and west buttons beside the
		// south panel: east usable, west disabled.
		view->initPanels(center, west, east, south, true, false);
		QHBoxLayout * l = new QHBoxLayout(&window);
		l->setContentsMargins(0, 0, 0, 0);
		l->addWidget(view);
		window.resize(width, 500);
		window.show();
		settle();
	}
	// Layout requests are posted events, and handling one can post another, so a single pass may
	// leave geometry half updated.
	static void settle() {
		for (int i = 0; i < 3; ++i)
			QApplication::processEvents();
	}
	QSplitter * splitter() const { return view->horizontalSplitter(); }
};

} // namespace


TEST(QtVelaPanels, PanelButtonsByDirection) {
	struct Case { QtVela::PanelButton::Direction direction; const char * shortcut; bool vertical; };
	const Case cases[] = {
		{ QtVela::PanelButton::North, "Alt+1", false },
		{ QtVela::PanelButton::South, "Alt+2", false },
		{ QtVela::PanelButton::East, "Alt+4", true },
		{ QtVela::PanelButton::West, "Alt+3", true },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.shortcut);
		QtVela::PanelButton b(nullptr, c.direction);
		EXPECT_TRUE(b.isCheckable());
		EXPECT_TRUE(b.autoRaise());
		EXPECT_EQ(b.shortcut(), QKeySequence(c.shortcut));
		EXPECT_FALSE(b.icon().isNull());
		// the pictures differ between shown (on) and hidden (off)
		EXPECT_NE(b.icon().pixmap(24, QIcon::Normal, QIcon::On).toImage(),
				  b.icon().pixmap(24, QIcon::Normal, QIcon::Off).toImage());
		if (c.vertical)
			EXPECT_EQ(b.maximumWidth(), QtVela::Style::PANEL_BUTTON_SIZE);
		else
			EXPECT_EQ(b.maximumHeight(), QtVela::Style::PANEL_BUTTON_SIZE);
	}
	// A value outside the four directions still gives a checkable button, but one without picture,
	// shortcut or size cap. QWIDGETSIZE_MAX is Qt's value for "no maximum".
	QtVela::PanelButton other(nullptr, static_cast<QtVela::PanelButton::Direction>(7));
	EXPECT_TRUE(other.isCheckable());
	EXPECT_TRUE(other.icon().isNull());
	EXPECT_TRUE(other.shortcut().isEmpty());
	EXPECT_EQ(other.maximumWidth(), QWIDGETSIZE_MAX);
}


TEST(QtVelaPanels, CenterOnlyViewHasEveryPanelButtonDisabled) {
	ViewFixture f(false, false, false);
	// The three panel buttons exist even when their panels do not, and are merely disabled. The
	// two buttons beside the south panel are different: without a south panel their getters return
	// null, so check before using them.
	EXPECT_FALSE(f.view->westPanelButton()->isEnabled());
	EXPECT_FALSE(f.view->eastPanelButton()->isEnabled());
	EXPECT_FALSE(f.view->southPanelButton()->isEnabled());
	EXPECT_EQ(f.view->spEastButton(), nullptr);
	EXPECT_EQ(f.view->spWestButton(), nullptr);
	// the centre fills the row above the south panel button
	EXPECT_GT(f.center->height(), 400);
	EXPECT_GE(f.view->southPanelButton()->y(), f.center->height());
}


TEST(QtVelaPanels, ShortcutsOfThePanelButtons) {
	ViewFixture f(true, true, true);
	EXPECT_EQ(f.view->westPanelButton()->shortcut(), QKeySequence("Alt+3"));
	EXPECT_EQ(f.view->eastPanelButton()->shortcut(), QKeySequence("Alt+4"));
	// A standalone South button carries Alt+2, but inside a view the south button is expected to
	// have no shortcut.
	EXPECT_TRUE(f.view->southPanelButton()->shortcut().isEmpty());
	EXPECT_TRUE(f.view->spEastButton()->shortcut().isEmpty());
	EXPECT_TRUE(f.view->spWestButton()->shortcut().isEmpty());
	// the keys toggle the side panels while the window is active
	f.window.activateWindow();
	ASSERT_TRUE(QTest::qWaitForWindowActive(&f.window));
	// a tool button's shortcut clicks it after a short animation
	auto waitUntil = [](const std::function<bool()> & condition) {
		// Polls up to 250 times at 20 ms, so it gives up after about five seconds, and returns as
		// soon as the condition holds.
		for (int i = 0; i < 250 && !condition(); ++i)
			QTest::qWait(20);
		return condition();
	};
	QTest::keyClick(&f.window, Qt::Key_3, Qt::AltModifier);
	EXPECT_TRUE(waitUntil([&] { return f.west->isHidden(); }));
	QTest::keyClick(&f.window, Qt::Key_4, Qt::AltModifier);
	EXPECT_TRUE(waitUntil([&] { return f.east->isHidden(); }));
	QTest::keyClick(&f.window, Qt::Key_3, Qt::AltModifier);
	EXPECT_TRUE(waitUntil([&] { return !f.west->isHidden(); }));
	// the view's own shortcut lives in the window
	EXPECT_EQ(f.view->shortcut()->key(), QKeySequence("Ctrl+1"));
	EXPECT_EQ(f.view->shortcut()->parent(), &f.window);
	EXPECT_EQ(f.view->shortcut()->context(), Qt::WindowShortcut);
	// south side buttons: east usable and reporting, west disabled (flags true, false)
	EXPECT_TRUE(f.view->spEastButton()->isEnabled());
	EXPECT_FALSE(f.view->spWestButton()->isEnabled());
	// The button starts unchecked, so the first click must report true.
	QSignalSpy spy(f.view, &QtVela::ViewBase::spEastButtonChecked);
	f.view->spEastButton()->click();
	ASSERT_EQ(spy.count(), 1);
	EXPECT_TRUE(spy.at(0).at(0).toBool());
}


TEST(QtVelaPanels, WestPanelComesBackWithItsWidth) {
	ViewFixture f(true, true, false);
	f.splitter()->setSizes({ 230, 400, 180 });
	ViewFixture::settle();
	// The requested 230 + 400 + 180 need not add up to the splitter's width, and Qt then spreads
	// the difference over the widgets. The real width is therefore read back. Being above 200
	// shows that the request took effect, as the panel's own hint is only 150.
	const int westWidth = f.west->width();
	ASSERT_GT(westWidth, 200);
	EXPECT_TRUE(f.view->westPanelButton()->isChecked());

	f.view->westPanelButton()->click();
	ViewFixture::settle();
	EXPECT_TRUE(f.west->isHidden());
	EXPECT_FALSE(f.view->westPanelButton()->isChecked());

	f.view->westPanelButton()->click();
	ViewFixture::settle();
	EXPECT_FALSE(f.west->isHidden());
	EXPECT_EQ(handedSizes(f.splitter()).at(0), westWidth);
	EXPECT_EQ(f.west->width(), westWidth);
}


TEST(QtVelaPanels, CenterKeepsTenPixelsOnlyWhenTheWestPanelToggles) {
	// a narrow view whose side panels remember widths wider than the splitter
	ViewFixture f(true, true, false, 900);
	f.splitter()->setSizes({ 400, 60, 400 });
	ViewFixture::settle();
	f.view->westPanelButton()->click();	// hide west (remembers ~400)
	f.view->eastPanelButton()->click();	// hide east (remembers ~400)
	ViewFixture::settle();
	// Shrinking while both side panels are hidden keeps the widths they remembered from the wide
	// window.
	f.window.resize(300, 500);
	ViewFixture::settle();
	// With one side panel shown there is one handle to subtract. In a window of 300 the rest is
	// below 300, so a remembered west width near 400 leaves a negative remainder for the centre,
	// which the view raises to 10.
	const int free = f.splitter()->width() - f.splitter()->handleWidth();

	f.view->westPanelButton()->click();
	QList<int> sizes = handedSizes(f.splitter());
	ASSERT_EQ(sizes.size(), 3);
	EXPECT_EQ(sizes.at(1), 10);		// free - west - 1 is far below 10
	EXPECT_LT(free - sizes.at(0) - 1, 10);

	// West has to go first, so that the next click shows east alone and takes the path without the
	// limit of ten.
	f.view->westPanelButton()->click();	// hide west again
	f.view->eastPanelButton()->click();	// show east: no lower limit
	sizes = handedSizes(f.splitter());
	ASSERT_EQ(sizes.size(), 3);
	EXPECT_LT(sizes.at(1), 10);
}


TEST(QtVelaPanels, EastOnlyViewSharesTheSplitter) {
	ViewFixture f(false, true, false);
	const int eastWidth = f.east->sizeHint().width();
	f.view->eastPanelButton()->click();	// hide
	ViewFixture::settle();
	const int splitterWidth = f.splitter()->width();
	const int handle = f.splitter()->handleWidth();
	// hidden: the centre gets the whole rest
	QList<int> sizes = handedSizes(f.splitter());
	ASSERT_EQ(sizes.size(), 2);
	// Without a west panel the list holds the centre at 0 and east at 1. The centre gets splitter
	// - handle - east - 1: for a splitter of 850 and a handle of 5 that is 844 with east hidden,
	// and 644 with east at 200.
	EXPECT_EQ(sizes.at(0), splitterWidth - handle - 0 - 1);

	f.view->eastPanelButton()->click();	// show with the width it had
	ViewFixture::settle();
	sizes = handedSizes(f.splitter());
	ASSERT_EQ(sizes.size(), 2);
	const int remembered = sizes.at(1);
	EXPECT_GT(remembered, 0);
	EXPECT_EQ(sizes.at(0), splitterWidth - handle - remembered - 1);
	(void)eastWidth;
}


TEST(QtVelaPanels, ReadingWithoutKeysOnlyUpdatesTheButtons) {
	ViewFixture f(true, true, true);
	f.view->setPanelVisible(f.west, false);
	f.view->setPanelVisible(f.south, false);
	ViewFixture::settle();
	// buttons out of line with the panels
	f.view->westPanelButton()->setChecked(true);
	// setChecked() emits toggled but not clicked, and the panels stay as they were. This leaves
	// west hidden with a checked button and east shown with an unchecked one, for readSettings()
	// to bring back in line.
	f.view->eastPanelButton()->setChecked(false);
	f.view->setPanelButtonEnabled(f.west, false);
	f.view->setPanelButtonEnabled(f.east, false);
	f.view->setPanelButtonEnabled(f.south, false);
	// Disabling the south panel's button takes the side button with it.
	EXPECT_FALSE(f.view->spEastButton()->isEnabled());
	const QList<int> sizesBefore = f.splitter()->sizes();

	QTemporaryDir dir;
	// The file does not exist, so no key is found. The directory is declared before the settings
	// and thus outlives them.
	QSettings settings(dir.filePath("empty.ini"), QSettings::IniFormat);
	f.view->readSettings(settings);
	ViewFixture::settle();
	EXPECT_TRUE(f.west->isHidden());
	EXPECT_FALSE(f.east->isHidden());
	EXPECT_TRUE(f.view->southContainer()->isHidden());
	EXPECT_EQ(f.splitter()->sizes(), sizesBefore);
	EXPECT_FALSE(f.view->westPanelButton()->isChecked());
	EXPECT_TRUE(f.view->eastPanelButton()->isChecked());
	EXPECT_FALSE(f.view->southPanelButton()->isChecked());
	// Reading enables all five buttons, including spWestButton, which the fixture's false flag had
	// left disabled.
	for (QWidget * b : std::initializer_list<QWidget *>{ f.view->westPanelButton(), f.view->eastPanelButton(),
			f.view->southPanelButton(), f.view->spEastButton(), f.view->spWestButton() })
		EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
}


TEST(QtVelaPanels, SettingsRoundTripInTheViewsGroup) {
	QTemporaryDir dir;
	const QString path = dir.filePath("view.ini");
	{
		// The inner scope ends the first view and its QSettings, whose destructor writes pending
		// changes to disk before the file is opened again.
		ViewFixture f(true, true, true);
		f.view->setPanelVisible(f.west, false);
		f.view->setPanelVisible(f.south, false);
		QSettings settings(path, QSettings::IniFormat);
		f.view->writeSettings(settings);
	}
	QSettings settings(path, QSettings::IniFormat);
	EXPECT_EQ(settings.childGroups(), QStringList{ "resultsView" });
	EXPECT_EQ(settings.value("resultsView/wPV").toBool(), false);
	EXPECT_EQ(settings.value("resultsView/ePV").toBool(), true);
	EXPECT_EQ(settings.value("resultsView/sPV").toBool(), false);

	ViewFixture f(true, true, true);
	ASSERT_FALSE(f.west->isHidden());
	// East is hidden beforehand so that reading must show one panel as well as hide two.
	f.view->setPanelVisible(f.east, false);
	f.view->readSettings(settings);
	ViewFixture::settle();
	EXPECT_TRUE(f.west->isHidden());
	EXPECT_FALSE(f.east->isHidden());
	EXPECT_TRUE(f.view->southContainer()->isHidden());
	EXPECT_FALSE(f.view->westPanelButton()->isChecked());
	EXPECT_TRUE(f.view->eastPanelButton()->isChecked());
	EXPECT_FALSE(f.view->southPanelButton()->isChecked());

	// a view without west panel writes no "wPV" and disables its button on reading
	QSettings other(dir.filePath("other.ini"), QSettings::IniFormat);
	ViewFixture g(false, true, false);
	g.view->writeSettings(other);
	EXPECT_EQ(other.allKeys(), QStringList{ "resultsView/ePV" });
	g.view->readSettings(other);
	EXPECT_FALSE(g.view->westPanelButton()->isEnabled());
}


TEST(QtVelaPanels, SouthPanelButtonShowsAndHidesTheSouthArea) {
	ViewFixture f(false, false, true);
	EXPECT_TRUE(f.view->southPanelButton()->isChecked());
	EXPECT_FALSE(f.view->southContainer()->isHidden());
	f.view->southPanelButton()->click();
	// No settling is needed here: the hidden flag changes during the click itself.
	EXPECT_TRUE(f.view->southContainer()->isHidden());
	f.view->southPanelButton()->click();
	EXPECT_FALSE(f.view->southContainer()->isHidden());
}


TEST(QtVelaPanels, ControlClickOnAViewButtonDoesNotToggleIt) {
	QtVela::PushButton b;
	b.setText("Results");
	b.show();
	QSignalSpy control(&b, &QtVela::PushButton::controlClicked);
	QTest::mouseClick(&b, Qt::LeftButton, Qt::ControlModifier);
	EXPECT_EQ(control.count(), 1);
	EXPECT_FALSE(b.isChecked());
	// A plain click toggles the button and must leave the control count at 1.
	QTest::mouseClick(&b, Qt::LeftButton);
	EXPECT_EQ(control.count(), 1);
	EXPECT_TRUE(b.isChecked());
	EXPECT_TRUE(b.isFlat());
	EXPECT_FALSE(b.autoDefault());
}


TEST(QtVelaPanels, NorthPanelSeparatesViewButtons) {
	QtVela::NorthPanel north;
	for (int i = 0; i < 3; ++i)
		north.addViewButton(new QtVela::PushButton);
	QHBoxLayout * row = north.viewButtonLayout();
	// Separators stand only between buttons, so n buttons give 2n - 1 items: three buttons and two
	// lines, with the lines at the odd positions.
	ASSERT_EQ(row->count(), 5);
	for (int i = 0; i < 5; ++i) {
		SCOPED_TRACE(i);
		QWidget * w = row->itemAt(i)->widget();
		ASSERT_NE(w, nullptr);
		if (i % 2 == 0) {
			EXPECT_NE(qobject_cast<QtVela::PushButton *>(w), nullptr);
		}
		else {
			QFrame * line = qobject_cast<QFrame *>(w);
			ASSERT_NE(line, nullptr);
			EXPECT_EQ(line->frameShape(), QFrame::VLine);
			EXPECT_EQ(line->frameShadow(), QFrame::Sunken);
		}
	}
}


TEST(QtVelaPanels, NorthPanelProgressDisplay) {
	QtVela::NorthPanel north;
	north.show();
	// The progress widget and the logo take turns: while one is shown the other is hidden.
	QWidget * progress = north.progressWidget();
	EXPECT_TRUE(progress->isHidden());
	EXPECT_FALSE(north.logoLabel()->isHidden());

	north.setProgressInfo(0, 5, "nothing");	// total 0: no change
	EXPECT_TRUE(progress->isHidden());

	north.setProgressInfo(100, 5, "");
	EXPECT_FALSE(progress->isHidden());
	EXPECT_TRUE(north.logoLabel()->isHidden());
	EXPECT_EQ(north.progressBar()->maximum(), 100);
	EXPECT_EQ(north.progressBar()->value(), 5);

	north.setProgressInfo(0, 50, "");		// total 0: still 5 of 100
	EXPECT_EQ(north.progressBar()->value(), 5);
	EXPECT_FALSE(progress->isHidden());

	// A negative value with a valid total ends the display and brings the logo back.
	north.setProgressInfo(100, -1, "");
	EXPECT_TRUE(progress->isHidden());
	EXPECT_FALSE(north.logoLabel()->isHidden());

	// A caption alone is enough to show the progress widget again, without a call to
	// setProgressInfo().
	north.setProgressCaption("Calculating");
	EXPECT_FALSE(progress->isHidden());
	EXPECT_EQ(north.progressBar()->toolTip(), "Calculating");

	QSignalSpy abort(&north, &QtVela::NorthPanel::abortClicked);
	// Called directly instead of through a key press; the panel must pass it on as exactly one
	// abortClicked.
	north.abortButton()->shortcutClicked();
	EXPECT_EQ(abort.count(), 1);
}


TEST(QtVelaPanels, NorthPanelIsAtLeastFiftyHigh) {
	QtVela::NorthPanel north;
	// Equal minimum and maximum fix the height at 50, and a logo only 20 high must not change
	// that.
	EXPECT_EQ(north.minimumHeight(), 50);
	EXPECT_EQ(north.maximumHeight(), 50);
	north.setLogo(QPixmap(20, 20));
	north.show();
	QApplication::processEvents();
	EXPECT_EQ(north.height(), 50);
	EXPECT_EQ(north.progressWidget()->minimumWidth(), 250);
	EXPECT_EQ(north.progressWidget()->maximumWidth(), 250);
	EXPECT_EQ(north.progressBar()->maximumHeight(), 10);
}
