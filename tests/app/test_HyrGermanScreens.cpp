// The German screens on a real X server with a screen of 1280 x 800 pixels (xvfb-run): the main
// window maximized stays maximized through every view (with the window manager openbox, which
// gives up the maximized state of a window that asks for more than the screen), the climate
// location view and the simulation view of the window over the whole screen show their texts
// whole, and so does every page of the new-project assistant at its first size.

#include <memory>
#include <string>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QStringList>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QWizard>

#include <gtest/gtest.h>

#include <qwt_plot.h>
#include <qwt_scale_div.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_map.h>
#include <qwt_scale_widget.h>
#include <qwt_text_label.h>

#include <QtVela_LanguageHandler.h>

#include "AppTestSupport.h"
#include "GermanTexts.h"
#include "HyrMainWindow.h"
#include "HyrNewProjectWPMaterials.h"
#include "HyrNewProjectWizardDialog.h"
#include "HyrProjectHandler.h"
#include "WholeTexts.h"
#include "WindowGeometryTestSupport.h"
#include "WizardTestSupport.h"

namespace {

using test::text;

void settle() {
	for (int i = 0; i < 10; ++i) {
		QApplication::processEvents();
		QTest::qWait(20);
	}
}

/*! The texts of labels, buttons, lists and text browsers under 'widget' that name degrees by
	the unit's name "Deg" where the German screens say "Grad", one a line; empty when there is
	none.
*/
std::string degreeTexts(const QWidget * widget) {
	const QRegularExpression deg("\\bDeg\\b");
	QStringList texts;
	for (const QLabel * label : widget->findChildren<QLabel *>())
		texts << label->text();
	for (const QAbstractButton * button : widget->findChildren<QAbstractButton *>())
		texts << button->text();
	for (const QComboBox * box : widget->findChildren<QComboBox *>())
		for (int i = 0; i < box->count(); ++i)
			texts << box->itemText(i);
	for (const QTextBrowser * browser : widget->findChildren<QTextBrowser *>())
		texts << browser->toPlainText();
	std::string found;
	for (const QString & t : texts)
		if (t.contains(deg))
			found += t.toStdString() + "\n";
	return found;
}

/*! The shipped example of the interior-insulated masonry wall (De Bilt climate) in a folder of
	the test, maximized in German on the 1280 x 800 screen.
*/
class GermanScreens : public ::testing::Test {
protected:
	void SetUp() override {
		ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
		m_available = QGuiApplication::primaryScreen()->availableGeometry();
		ASSERT_EQ(m_available.size(), QSize(1280, 800)) << "run under xvfb-run with a 1280 x 800 screen";
		ASSERT_TRUE(m_german.m_loaded);
		// the language of the program's multi-language texts, as "--lang=de" sets it
		QtVela::LanguageHandler::setLangId("de");
		const QString dir = QString::fromStdString(m_tmp.path()) + "/example";
		ASSERT_TRUE(test::copyFolder(QString(HYGRION_BUILD_EXAMPLES_DIR) + "/InteriorInsulation_DeBilt", dir));
		m_project = dir + "/masonry_interior_insulation.h6p";
	}

	void TearDown() override {
		QtVela::LanguageHandler::setLangId("en");
	}

	/*! The window maximized with the example open: by the window manager (which may start after
		the window was shown) when 'windowManager', else over the whole screen as a window
		manager would place it.
	*/
	void showMaximized(HyrMainWindow & w, bool windowManager = false) {
		w.showMaximized();
		ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
		settle();
		if (windowManager)
			ASSERT_TRUE(QTest::qWaitFor([&w, this]() { return w.isMaximized() && w.frameGeometry() == m_available; }, 10000))
				<< "run under a window manager: " << text(w.frameGeometry());
		else
			w.setGeometry(m_available);
		settle();
		HyrProjectHandler::instance().loadProject(&w, m_project);
		ASSERT_TRUE(HyrProjectHandler::instance().isValid());
		settle();
	}

	/*! Shows the view of the action and checks that the window still covers the screen. */
	void showView(HyrMainWindow & w, const char * actionName) {
		QAction * action = w.findChild<QAction *>(actionName);
		ASSERT_NE(action, nullptr) << actionName;
		action->trigger();
		settle();
		const QSize least = w.minimumSizeHint().expandedTo(w.minimumSize());
		EXPECT_LE(least.width(), m_available.width()) << actionName;
		EXPECT_LE(least.height(), m_available.height()) << actionName;
		EXPECT_TRUE(m_available.contains(w.frameGeometry())) << actionName << ": " << text(w.frameGeometry());
	}

	/*! The maximized window with the example open, showing the view of the action; the view
		(of that object name), which is shown, or null.
	*/
	QWidget * viewOfMaximizedWindow(HyrMainWindow & w, const char * actionName, const char * viewName) {
		showMaximized(w);
		showView(w, actionName);
		QWidget * view = w.findChild<QWidget *>(viewName);
		EXPECT_NE(view, nullptr) << viewName;
		EXPECT_TRUE(view != nullptr && view->isVisible()) << viewName;
		return view;
	}

	QRect					m_available;
	test::German			m_german;
	test::TempDir			m_tmp;
	QString					m_project;
	test::SettingsScope		m_settings;
	test::ApplicationLog	m_log;
};

} // namespace


// (one main window per test program run: each test runs in a process of its own)

// Maximized, to the climate view and back (twice, as a user went): the window stays inside the
// screen and maximized, in every view.
TEST_F(GermanScreens, MaximizedWindowStaysMaximized) {
	HyrMainWindow w;
	showMaximized(w, true);
	for (int round = 0; round < 2; ++round) {
		SCOPED_TRACE(round);
		for (const char * view : { "actionViewShowProjectInformation", "actionViewShowConstruction",
								   "actionViewShowSimulationView", "actionViewShowConstruction" })
		{
			showView(w, view);
			EXPECT_TRUE(w.isMaximized()) << view;
			EXPECT_EQ(w.frameGeometry(), m_available) << view << ": " << text(w.frameGeometry());
		}
	}
}


// The climate location view of the maximized window: every title, label and button whole, the
// charts over the whole year, the numbers in the German format.
TEST_F(GermanScreens, ClimateViewWhole) {
	HyrMainWindow w;
	QWidget * view = viewOfMaximizedWindow(w, "actionViewShowProjectInformation", "HyrProjectPropertiesView");
	ASSERT_NE(view, nullptr);
	EXPECT_EQ(test::cutTextsText(view), "");
	EXPECT_EQ(degreeTexts(view), "");
	int described = 0;
	for (const QTextBrowser * browser : view->findChildren<QTextBrowser *>())
		described += browser->toPlainText().contains(QString::fromUtf8("Längengrad: 5,18 Grad"));
	EXPECT_EQ(described, 1);

	int charts = 0;
	for (QwtPlot * plot : view->findChildren<QwtPlot *>()) {
		if (!plot->isVisible())
			continue;
		++charts;
		SCOPED_TRACE(plot->objectName().toStdString());
		const QwtScaleDiv & x = plot->axisScaleDiv(QwtPlot::xBottom);
		EXPECT_LE(x.lowerBound(), 0);
		EXPECT_GE(x.upperBound(), 365);
		// the chart is not wider than the room it has
		EXPECT_LE(plot->mapTo(view, QPoint(plot->width(), 0)).x(), view->width());
		// the title whole: every word within the title's width, every line within its height
		const QwtTextLabel * title = plot->titleLabel();
		const QFontMetrics titleMetrics(title->text().font());
		for (const QString & word : title->text().text().split(' ', Qt::SkipEmptyParts))
			EXPECT_LE(titleMetrics.horizontalAdvance(word), title->contentsRect().width()) << word.toStdString();
		EXPECT_LE(title->heightForWidth(title->width()), title->height());
		if ((title->text().renderFlags() & Qt::TextWordWrap) == 0) {
			EXPECT_LE(title->text().textSize(title->text().font()).width(), title->contentsRect().width());
		}
		// the time axis below the canvas, not under it
		const QRect canvas = plot->canvas()->geometry();
		const QRect axis = plot->axisWidget(QwtPlot::xBottom)->geometry();
		EXPECT_GE(axis.top(), canvas.bottom() - 1) << "canvas " << text(canvas) << ", axis " << text(axis);
		EXPECT_LE(axis.bottom(), plot->contentsRect().bottom()) << "axis " << text(axis);
		// the day labels stand apart
		const QwtScaleDraw * days = plot->axisScaleDraw(QwtPlot::xBottom);
		const QFont labelFont = plot->axisWidget(QwtPlot::xBottom)->font();
		double lastRight = -1e9;
		for (double tick : x.ticks(QwtScaleDiv::MajorTick)) {
			const double width = days->label(tick).textSize(labelFont).width();
			const double centre = days->scaleMap().transform(tick);
			EXPECT_LT(lastRight, centre - width / 2) << tick;
			lastRight = centre + width / 2;
		}
	}
	EXPECT_EQ(charts, 5);
	QLabel * mean = view->findChild<QLabel *>("labelMeanTemperature");
	ASSERT_NE(mean, nullptr);
	EXPECT_TRUE(mean->text().contains(',')) << mean->text().toStdString();
}


// The materials dock of the window at its first size (nine tenths of the screen) shows a long
// German material name whole, as the German assistant names the calcium silicate of the
// example; the tool tip names the material and its file.
TEST_F(GermanScreens, MaterialsDockShowsALongNameWhole) {
	const QString name = QString::fromUtf8("HAMSTAD BM5 Calciumsilikat-Innendämmung [1008]");
	QFile file(m_project);
	ASSERT_TRUE(file.open(QIODevice::ReadOnly));
	QString text = QString::fromUtf8(file.readAll());
	file.close();
	ASSERT_EQ(text.count("HAMSTAD BM5 capillary-active interior insulation (calcium silicate) [1008]"), 2);
	text.replace("HAMSTAD BM5 capillary-active interior insulation (calcium silicate) [1008]", name);
	ASSERT_TRUE(test::writeText(m_project, text.toUtf8()));

	HyrMainWindow w;
	w.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
	settle();
	EXPECT_LT(w.width(), m_available.width());
	HyrProjectHandler::instance().loadProject(&w, m_project);
	ASSERT_TRUE(HyrProjectHandler::instance().isValid());
	showView(w, "actionViewShowConstruction");
	QDockWidget * dock = w.findChild<QDockWidget *>("MaterialsDockWidget");
	ASSERT_NE(dock, nullptr);
	dock->raise();
	settle();
	QTableWidget * table = dock->findChild<QTableWidget *>("tableWidget");
	ASSERT_NE(table, nullptr);
	ASSERT_TRUE(table->isVisible());
	int row = -1;
	for (int r = 0; r < table->rowCount(); ++r)
		if (table->item(r, 1)->text() == name)
			row = r;
	ASSERT_GE(row, 0);
	const QModelIndex cell = table->model()->index(row, 1);
	const int needed = static_cast<QAbstractItemView *>(table)->sizeHintForIndex(cell).width();
	EXPECT_GE(table->visualRect(cell).width(), needed) << "dock " << dock->width() << " of " << w.width();
	// the whole cell within the table's viewport
	EXPECT_LE(table->visualRect(cell).right(), table->viewport()->width());
	EXPECT_LE(dock->width(), w.width() * 2 / 5);
	EXPECT_TRUE(table->item(row, 1)->toolTip().startsWith(name + "\n")) << table->item(row, 1)->toolTip().toStdString();
}


// The simulation view of the maximized window: both columns whole, without scrolling sideways.
TEST_F(GermanScreens, SimulationViewWhole) {
	HyrMainWindow w;
	QWidget * view = viewOfMaximizedWindow(w, "actionViewShowSimulationView", "HyrSimulationView");
	ASSERT_NE(view, nullptr);
	EXPECT_EQ(test::cutTextsText(view), "");
}


namespace {

/*! The assistant with the fixture's database materials, in German on the 1280 x 800 screen. */
class GermanWizardPages : public test::WizardFixture {
protected:
	void SetUp() override {
		ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
		ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(1280, 800))
			<< "run under xvfb-run with a 1280 x 800 screen";
		ASSERT_TRUE(m_german.m_loaded);
		test::WizardFixture::SetUp();
	}

	test::German	m_german;
};

} // namespace


// Every page of the new-project assistant at its first size (820 pixels wide on this screen,
// half of it is the least): its texts whole. The location page once with the climate tree, once
// without location data.
TEST_F(GermanWizardPages, EveryPageWholeAtTheFirstSize) {
	HyrNewProjectWizardDialog wizard(m_window.get());
	// shown as createProject() shows it, without its modal loop (the checks take their time)
	wizard.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&wizard));
	settle();
	const QSize firstSize = wizard.size();
	EXPECT_EQ(firstSize.width(), HyrNewProjectWizardDialog::FIRST_WIDTH);
	EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(wizard.frameGeometry()))
		<< text(wizard.frameGeometry());
	for (int page = 0; page < 9; ++page) {
		SCOPED_TRACE(page);
		settle();
		EXPECT_EQ(test::cutTextsText(&wizard), "") << "page " << page << " (" << wizard.currentPage()->title().toStdString()
												   << ")";
		EXPECT_EQ(degreeTexts(&wizard), "") << "page " << page;
		// (a page that needs more room makes the assistant higher, within the screen)
		EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(wizard.frameGeometry()))
			<< text(wizard.frameGeometry());
		EXPECT_EQ(wizard.width(), firstSize.width());
		if (QAbstractButton * none = wizard.currentPage()->findChild<QAbstractButton *>("radioButtonNoClimateData")) {
			// without location data as well
			none->click();
			settle();
			EXPECT_EQ(test::cutTextsText(&wizard), "") << "page " << page << " without location";
		}
		if (HyrNewProjectWPMaterials * materials = qobject_cast<HyrNewProjectWPMaterials *>(wizard.currentPage()))
			materials->materialAdded(brick());
		if (page < 8 && !test::click(wizard, QWizard::NextButton)) {
			ADD_FAILURE() << "no next page after " << page;
			break;
		}
	}
	wizard.reject();
}


// The materials page at the first size: the name column takes the room the status leaves, so a
// long name (the German name of the HAMSTAD calcium silicate) is whole.
TEST_F(GermanWizardPages, MaterialColumnTakesALongName) {
	HyrNewProjectWizardDialog wizard(m_window.get());
	wizard.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&wizard));
	settle();
	HyrNewProjectWPMaterials * materials = nullptr;
	for (int page = 0; page < 9 && materials == nullptr; ++page) {
		materials = qobject_cast<HyrNewProjectWPMaterials *>(wizard.currentPage());
		if (materials != nullptr)
			break;
		// the fixture's climate database is empty
		if (QAbstractButton * none = wizard.currentPage()->findChild<QAbstractButton *>("radioButtonNoClimateData"))
			none->click();
		ASSERT_TRUE(test::click(wizard, QWizard::NextButton)) << page;
	}
	ASSERT_NE(materials, nullptr);
	const std::string name = u8"HAMSTAD BM5 Calciumsilikat-Innendämmung [1008]";
	materials->materialAdded(test::materialReference(name, "${Material Database}/brick_7.m6", 0xfff0e060));
	materials->materialAdded(brick());
	settle();
	EXPECT_EQ(wizard.width(), HyrNewProjectWizardDialog::FIRST_WIDTH);
	QTableWidget * table = materials->findChild<QTableWidget *>("tableWidgetMaterials");
	ASSERT_NE(table, nullptr);
	ASSERT_EQ(table->rowCount(), 2);
	const QModelIndex cell = table->model()->index(0, 1);
	ASSERT_EQ(cell.data().toString().toStdString(), name);
	const int needed = static_cast<QAbstractItemView *>(table)->sizeHintForIndex(cell).width();
	EXPECT_GE(table->columnWidth(1), needed);
	// and the status beside it whole as well, within the table
	const QModelIndex status = table->model()->index(0, 2);
	EXPECT_GE(table->columnWidth(2), static_cast<QAbstractItemView *>(table)->sizeHintForIndex(status).width());
	EXPECT_LE(table->visualRect(status).right(), table->viewport()->width());
	wizard.reject();
}
