/*
 * Drives the climate table dialog from inside while show() is running: a callback registered
 * beforehand gets the open widget, inspects or operates it and closes it. The tests pass a small
 * record by address to show(), then compare the result code and the window title, and in the
 * longer test also the copied text and the edited record.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QToolButton>

#include <MTEO_ClimateDataLoader.h>

#include <MTEOGUI_ClimateDataTableModel.h>
#include <MTEOGUI_ClimateTableViewDialog.h>
#include <MTEOGUI_ZoomingTableView.h>

#include "MteoguiTestUtils.h"
#include "QtTestPrinters.h"
#include "QtVelaDialogDriver.h"

namespace {

using MTEOGUI::ClimateTableViewDialog;
using MTEOGUI::ZoomingTableView;

} // namespace


TEST(MteoguiClimateTableViewDialog, TitleAndCopyButton) {
	MTEO::ClimateDataLoader r = test::potsdamRecord(3);
	r.m_city = "Potsdam";
	// Quantity 1 at time step 1 is marked missing, so the 1:00 line of the expected text has "---"
	// as relative humidity instead of 70.00.
	r.m_data[1][1] = -9999;
	r.updateCheckBits();

	ClimateTableViewDialog dlg;
	EXPECT_EQ(dlg.windowTitle(), "Table of climate data");
	QString clipboard;
	test::DialogDriver driver([&](QWidget * w) {
		ZoomingTableView * view = w->findChild<ZoomingTableView *>("tableViewClimateData");
		QToolButton * button = w->findChild<QToolButton *>("toolButtonCopyToClipboard");
		ASSERT_NE(view, nullptr);
		ASSERT_NE(button, nullptr);
		EXPECT_FALSE(view->verticalHeader()->isVisible());
		EXPECT_EQ(view->selectionMode(), QAbstractItemView::ContiguousSelection);
		EXPECT_FALSE(button->icon().isNull());
		// a selection of one cell is replaced by the whole table
		view->setCurrentIndex(view->model()->index(1, 1));
		button->click();
		// The text is taken before the edit below, so the first row still reads 10.00 and not
		// 12.50.
		clipboard = QApplication::clipboard()->text();
		// edits change the loader handed over
		EXPECT_TRUE(view->model()->setData(view->model()->index(0, 1), QStringLiteral("12.5")));
		static_cast<QDialog *>(w)->accept();
	});
	EXPECT_EQ(dlg.show(&r), QDialog::Accepted);
	EXPECT_TRUE(driver.handled());
	EXPECT_EQ(driver.m_title, "Climate table view Potsdam");
	EXPECT_EQ(clipboard,
			  "Date/Time\tTemperature [C]\tRelativeHumidity [%]\tDirectRadiationNormal [W/m2]\t"
			  "DiffuseRadiationHorizontal [W/m2]\tWindDirection [Deg]\tWindVelocity [m/s]\t"
			  "LongWaveCounterRadiation [W/m2]\tAirPressure [Pa]\tRain [l/m2h]\n"
			  "01.01.2007  0:00:00\t10.00\t70.00\t300.00\t100.00\t180.00\t3.00\t300.00\t101325.00\t0.50\n"
			  "01.01.2007  1:00:00\t10.00\t---\t300.00\t100.00\t180.00\t3.00\t300.00\t101325.00\t0.50\n"
			  "01.01.2007  2:00:00\t10.00\t70.00\t300.00\t100.00\t180.00\t3.00\t300.00\t101325.00\t0.50\n");
	// Column 0 of the table holds the time, so an edit in column 1 lands in quantity 0.
	EXPECT_EQ(r.m_data[0][0], 12.5);
}


TEST(MteoguiClimateTableViewDialog, EmptyCity) {
	MTEO::ClimateDataLoader r = test::potsdamRecord(2);
	r.m_city.clear();
	ClimateTableViewDialog dlg;
	test::DialogDriver driver([](QWidget * w) { static_cast<QDialog *>(w)->reject(); });
	EXPECT_EQ(dlg.show(&r), QDialog::Rejected);
	EXPECT_EQ(driver.m_title, "Climate table view ");
}
