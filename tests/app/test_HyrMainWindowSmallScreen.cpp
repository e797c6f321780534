// The main window on a real X server with a screen of 1280 x 800 pixels (xvfb-run, no window
// manager), in English and in German: in every view its least size leaves room for the title
// bar and borders of a window manager, it comes up inside the screen, and the construction
// editor's "Check project" button is shown whole. The same button at the window's first size on
// a screen of 1600 x 1000 pixels (1440 x 900).

#include <string>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "GermanTexts.h"
#include "HyrConstants.h"
#include "HyrMainWindow.h"
#include "HyrProjectHandler.h"
#include "WindowGeometryTestSupport.h"

namespace {

using test::FRAME_ROOM_HEIGHT;
using test::FRAME_ROOM_WIDTH;
using test::text;

void settle() {
	for (int i = 0; i < 5; ++i) {
		QApplication::processEvents();
		QTest::qWait(20);
	}
}

/*! The least sizes of the window's parts that take room: the central widget and its shown
	parts, and every shown dock, for the message of a failed check.
*/
std::string leastSizes(const QMainWindow & w) {
	std::string s = "\n  window " + text(w.minimumSizeHint()) + ", central " + text(w.centralWidget()->minimumSizeHint());
	for (QWidget * part : w.centralWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
		if (part->isVisible())
			s += "\n    " + std::string(part->metaObject()->className()) + " " + text(part->minimumSizeHint());
	for (QDockWidget * dock : w.findChildren<QDockWidget *>())
		if (dock->isVisible())
			s += "\n  " + dock->objectName().toStdString() + " " + text(dock->minimumSizeHint());
	return s;
}

class MainWindowSmallScreen : public ::testing::Test {
protected:
	void SetUp() override {
		ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
		m_available = QGuiApplication::primaryScreen()->availableGeometry();
		m_dir = QString::fromStdString(m_tmp.path());
		test::copyBrickMaterial(m_dir);
		m_project = test::copyFixture("wall.h6p", m_dir);
	}

	/*! The check button of the construction editor: visible, wholly inside the window and its
		text not cut.
	*/
	void expectCheckButtonShown(const HyrMainWindow & w, const QString & buttonText) {
		QPushButton * check = nullptr;
		for (QPushButton * b : w.findChildren<QPushButton *>())
			if (b->text() == buttonText && b->isVisible())
				check = b;
		ASSERT_NE(check, nullptr) << buttonText.toStdString();
		const QRect inWindow(check->mapTo(&w, QPoint(0, 0)), check->size());
		EXPECT_TRUE(w.rect().contains(inWindow)) << text(inWindow) << " in " << text(w.rect());
		// no scroll area or neighbour hides a part of it
		EXPECT_EQ(text(check->visibleRegion().boundingRect()), text(check->rect()));
		EXPECT_GE(check->width(), check->sizeHint().width());
	}

	/*! The width of the docks at the right (of one that shows: a dock behind another's tab
		keeps an old geometry); 0 without one.
	*/
	static int rightDockWidth(const HyrMainWindow & w) {
		for (QDockWidget * dock : w.findChildren<QDockWidget *>())
			if (dock->isVisible() && !dock->visibleRegion().isEmpty() && !dock->isFloating()
				&& w.dockWidgetArea(dock) == Qt::RightDockWidgetArea)
			{
				return dock->width();
			}
		return 0;
	}

	/*! Every tab of the dock groups shows its title whole (the tabs scroll where they do not all
		fit), and there is at least one group.
	*/
	void expectDockTabsWhole(const HyrMainWindow & w) {
		int groups = 0;
		for (QTabBar * tabs : w.findChildren<QTabBar *>(Qt::FindDirectChildrenOnly)) {
			if (!tabs->isVisible())
				continue;
			++groups;
			EXPECT_EQ(tabs->elideMode(), Qt::ElideNone);
			for (int i = 0; i < tabs->count(); ++i)
				EXPECT_GE(tabs->tabRect(i).width(), tabs->fontMetrics().horizontalAdvance(tabs->tabText(i)))
					<< tabs->tabText(i).toStdString();
		}
		EXPECT_GE(groups, 1);
	}

	/*! With a project open, the simulation view of the window as it is needs no sideways
		scrolling.
	*/
	void expectSimulationViewWhole(HyrMainWindow & w) {
		HyrProjectHandler & handler = HyrProjectHandler::instance();
		handler.loadProject(&w, m_project);
		ASSERT_TRUE(handler.isValid());
		w.findChild<QAction *>("actionViewShowSimulationView")->trigger();
		settle();
		QWidget * view = w.findChild<QWidget *>("HyrSimulationView");
		ASSERT_NE(view, nullptr);
		QScrollArea * area = view->findChild<QScrollArea *>("scrollArea");
		ASSERT_NE(area, nullptr);
		EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0)
			<< "contents " << text(area->widget()->minimumSizeHint()) << " in " << text(area->viewport()->size());
		ASSERT_TRUE(handler.closeProject(&w));
	}

	/*! Opens the project and shows each view: the window's least size fits the screen with room
		for a frame, and the window stays inside the screen.
	*/
	void checkEveryView(HyrMainWindow & w, const QString & checkText) {
		w.show();
		ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
		settle();
		EXPECT_TRUE(m_available.contains(w.frameGeometry())) << "welcome page: " << text(w.frameGeometry());
		HyrProjectHandler & handler = HyrProjectHandler::instance();
		handler.loadProject(&w, m_project);
		ASSERT_TRUE(handler.isValid());
		settle();
		for (const char * view : { "actionViewShowProjectInformation", "actionViewShowSimulationView",
								   "actionViewShowConstruction" })
		{
			SCOPED_TRACE(view);
			QAction * action = w.findChild<QAction *>(view);
			ASSERT_NE(action, nullptr);
			action->trigger();
			settle();
			const QSize least = w.minimumSizeHint().expandedTo(w.minimumSize());
			EXPECT_LE(least.width(), m_available.width() - FRAME_ROOM_WIDTH) << leastSizes(w);
			EXPECT_LE(least.height(), m_available.height() - FRAME_ROOM_HEIGHT) << leastSizes(w);
			EXPECT_TRUE(m_available.contains(w.frameGeometry())) << text(w.frameGeometry());
		}
		expectCheckButtonShown(w, checkText);
		expectDockTabsWhole(w);

		// the right docks come back as wide as they were (not at their least width)
		const int dockWidth = rightDockWidth(w);
		EXPECT_GE(dockWidth, w.width() / 5);
		for (const char * view : { "actionViewShowProjectInformation", "actionViewShowConstruction" }) {
			w.findChild<QAction *>(view)->trigger();
			settle();
		}
		EXPECT_NEAR(rightDockWidth(w), dockWidth, 2);
		ASSERT_TRUE(handler.closeProject(&w));
	}

	QRect					m_available;
	test::TempDir			m_tmp;
	QString					m_dir;
	QString					m_project;
	test::SettingsScope		m_settings;
	test::ApplicationLog	m_log;
};

} // namespace


// (one main window per test program run: each test runs in a process of its own)

TEST_F(MainWindowSmallScreen, English) {
	ASSERT_EQ(m_available.size(), QSize(1280, 800)) << "run under xvfb-run with a 1280 x 800 screen";
	HyrMainWindow w;
	checkEveryView(w, "Check project");
}


TEST_F(MainWindowSmallScreen, German) {
	ASSERT_EQ(m_available.size(), QSize(1280, 800)) << "run under xvfb-run with a 1280 x 800 screen";
	test::German german;
	ASSERT_TRUE(german.m_loaded);
	HyrMainWindow w;
	checkEveryView(w, "Projekt prüfen");
}


// the first start on a screen of 1600 x 1000 pixels: 90 % of it; there the simulation view
// shows both its columns whole, without scrolling sideways
TEST_F(MainWindowSmallScreen, CheckButtonAtTheFirstSizeEnglish) {
	ASSERT_EQ(m_available.size(), QSize(1600, 1000)) << "run under xvfb-run with a 1600 x 1000 screen";
	HyrMainWindow w;
	checkEveryView(w, "Check project");
	EXPECT_EQ(w.width(), 1440);
	expectSimulationViewWhole(w);
}


TEST_F(MainWindowSmallScreen, CheckButtonAtTheFirstSizeGerman) {
	ASSERT_EQ(m_available.size(), QSize(1600, 1000)) << "run under xvfb-run with a 1600 x 1000 screen";
	test::German german;
	ASSERT_TRUE(german.m_loaded);
	HyrMainWindow w;
	checkEveryView(w, "Projekt prüfen");
	EXPECT_EQ(w.width(), 1440);
	expectSimulationViewWhole(w);
}
