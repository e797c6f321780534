// The window of PlotwiseApp on the sessions of real runs: the list, which chart a file goes to,
// damaged files and missing results, exports read back, files that grow while it is open, the
// choices it keeps, and the built program itself.

#include <algorithm>
#include <csignal>
#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QKeySequence>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QSlider>
#include <QTest>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>

#include <KOR_ArgParser.h>
#include <KOR_MultiLanguageString.h>

#include <QtVela_HelpPage.h>
#include <QtVela_LanguageHandler.h>

#include <qwt_dyngrid_layout.h>
#include <qwt_interval.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_marker.h>
#include <qwt_scale_map.h>

#include <Chl_AbstractLineSeriesModel.h>
#include <Chl_Chart.h>
#include <Chl_CurveTracker.h>
#include <Chl_ExportDialog.h>
#include <Chl_Export2BitmapWidget.h>
#include <Chl_Export2VectorWidget.h>
#include <Chl_LineSeriesContentModel.h>
#include <Chl_PlotTracker.h>

#include "PlotwiseApplication.h"
#include "PlotwiseColorGridModel.h"
#include "PlotwiseColorMapView.h"
#include "PlotwiseMainWindow.h"
#include "PlotwiseOutputFile.h"
#include "PlotwiseProfileModel.h"
#include "PlotwiseProfileView.h"
#include "PlotwiseTimeSeriesView.h"

#include "PostprocTestSupport.h"
#include "TestLocale.h"
#include "TestModalWidgets.h"
#include "TestPlacedFolder.h"
#include "../app/UrlRecorder.h"

namespace {

typedef PlotwiseMainWindow W;

/*! The texts of one column of the file entries below the top-level entry 'top'. */
std::vector<std::string> column(const QTreeWidget & list, int top, int column) {
	std::vector<std::string> texts;
	const QTreeWidgetItem * item = list.topLevelItem(top);
	for (int c = 0; item != nullptr && c < item->childCount(); ++c)
		texts.push_back(item->child(c)->text(column).toStdString());
	return texts;
}

/*! The entry of the file named 'name' below the first directory. */
const QTreeWidgetItem * entry(const QTreeWidget & list, const std::string & name) {
	const QTreeWidgetItem * top = list.topLevelItem(0);
	for (int c = 0; top != nullptr && c < top->childCount(); ++c)
		if (top->child(c)->text(W::ColumnFile).toStdString() == name)
			return top->child(c);
	return nullptr;
}

/*! A copy of the example's run with its session, in 'folder'. */
std::string copyOfExample(const std::string & folder) {
	const test::Run & run = test::exampleRun();
	test::copyFolder(run.m_results, folder + "/wall/results");
	test::writeFile(folder + "/walls.t4", test::sessionText("wall"));
	return folder + "/walls.t4";
}

using test::closeBoxes;
using test::visibleBoxes;

/*! A click on 'widget' at 'pos' as the window system delivers it: through the window, where a
	modal box would hold it up.
*/
void clickThroughWindow(QWidget & window, const QWidget * widget, const QPoint & pos) {
	QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, widget->mapTo(&window, pos));
}

/*! What the chart library's export dialogs remember in the process (the sizes, the folder of the
	last export) put back when the object goes: the exports of one test are not those the next
	one finds.
*/
class ExportDialogMemory {
public:
	ExportDialogMemory() : m_memory(CHL::ExportDialog::memory()), m_directory(CHL::ExportDialog::lastExportDirectory()) {}
	~ExportDialogMemory() {
		CHL::ExportDialog::setMemory(m_memory);
		CHL::ExportDialog::setLastExportDirectory(m_directory);
	}
	ExportDialogMemory(const ExportDialogMemory &) = delete;
	ExportDialogMemory & operator=(const ExportDialogMemory &) = delete;

private:
	const CHL::ExportDialog::Memory	m_memory;
	const QString					m_directory;
};

class PlotwiseMainWindowTest : public test::TempDirTest {
protected:
	const ExportDialogMemory	m_exportMemory;
};

} // namespace


TEST_F(PlotwiseMainWindowTest, ShowsTheExampleRunAndSendsEachFileToItsChart) {
	const test::Run & run = test::exampleRun();
	ASSERT_TRUE(run.m_error.empty()) << run.m_error;
	W w;
	w.resize(1200, 900);
	ASSERT_TRUE(w.openSession(test::qs(run.m_session)));
	EXPECT_TRUE(w.message().isEmpty()) << w.message().toStdString();
	const QTreeWidget & list = *w.fileList();
	ASSERT_EQ(list.topLevelItemCount(), 1);
	EXPECT_EQ(list.topLevelItem(0)->text(W::ColumnFile).toStdString(), "wall");
	EXPECT_EQ(column(list, 0, W::ColumnFile).size(), 12u);
	const QTreeWidgetItem * rh = entry(list, "RelativeHumidity.h6o");
	ASSERT_NE(rh, nullptr);
	EXPECT_EQ(rh->text(W::ColumnQuantity).toStdString(), "Relative humidity");
	EXPECT_EQ(rh->text(W::ColumnUnit).toStdString(), "%");
	// the header's types in words, the file's keywords in the tool tips
	EXPECT_EQ(rh->text(W::ColumnType).toStdString(), "Field");
	EXPECT_EQ(rh->toolTip(W::ColumnType).toStdString(), "Values of elements (FIELD)");
	EXPECT_EQ(rh->text(W::ColumnSpace).toStdString(), "Single");
	EXPECT_EQ(rh->toolTip(W::ColumnSpace).toStdString(), "Individual values of each selected element or side (SINGLE)");
	EXPECT_EQ(rh->text(W::ColumnTime).toStdString(), "None");
	EXPECT_EQ(rh->toolTip(W::ColumnTime).toStdString(), "Write values as calculated at output times (NONE)");
	EXPECT_EQ(rh->text(W::ColumnValues).toStdString(), "47");
	EXPECT_EQ(rh->text(W::ColumnKind).toStdString(), "Profile");
	EXPECT_EQ(entry(list, "HeatGainInside.h6o")->text(W::ColumnTime).toStdString(), "Integral");
	EXPECT_EQ(entry(list, "Moisture.h6o")->text(W::ColumnSpace).toStdString(), "Integral");

	// nothing chosen: the time series is empty; a profile goes to the profile chart
	EXPECT_EQ(w.timeSeriesView()->model()->seriesCount(), 0);
	ASSERT_TRUE(w.selectFile(test::qs(run.result("RelativeHumidity.h6o"))));
	EXPECT_EQ(w.chartTab(), W::ProfileTab);
	EXPECT_EQ(w.profileView()->file(), w.currentFile());
	// the time series shows the selected file at the position chosen (read when its tab is shown)
	EXPECT_EQ(w.positionBox()->count(), 47);
	w.setPosition(45);
	EXPECT_TRUE(w.timeSeriesView()->drawnCurves().empty());
	w.setChartTab(W::TimeSeriesTab);
	ASSERT_EQ(w.timeSeriesView()->drawnCurves().size(), 1u);
	EXPECT_EQ(w.timeSeriesView()->drawnCurves()[0].m_position, 45u);
	// a single value goes to the time series
	ASSERT_TRUE(w.selectFile(test::qs(run.result("Moisture.h6o"))));
	EXPECT_EQ(w.chartTab(), W::TimeSeriesTab);
	EXPECT_FALSE(w.positionBox()->isEnabled());
	// a tick adds a file to the time series and shows it; ticked files are drawn together
	ASSERT_TRUE(w.selectFile(test::qs(run.result("RelativeHumidity.h6o"))));
	EXPECT_EQ(w.chartTab(), W::ProfileTab);
	ASSERT_TRUE(w.setFileChecked(test::qs(run.result("RelativeHumidity.h6o")), true));
	EXPECT_EQ(w.chartTab(), W::TimeSeriesTab);
	ASSERT_TRUE(w.setFileChecked(test::qs(run.result("Moisture.h6o")), true));
	ASSERT_EQ(w.timeSeriesView()->drawnCurves().size(), 2u);
	// in list order; the relative humidity keeps its position
	EXPECT_EQ(w.timeSeriesView()->drawnCurves()[1].m_file->m_name.toStdString(), "RelativeHumidity.h6o");
	EXPECT_EQ(w.timeSeriesView()->drawnCurves()[1].m_position, 45u);
	EXPECT_EQ(w.currentChart(), w.timeSeriesView()->chart());
	// a file not ticked is only drawn while nothing is ticked
	ASSERT_TRUE(w.selectFile(test::qs(run.result("Energy.h6o"))));
	EXPECT_EQ(w.timeSeriesView()->drawnCurves().size(), 2u);
}


TEST_F(PlotwiseMainWindowTest, ListsTheSessionsColourMapChartsAndShowsThem) {
	const test::Run & run = test::wall2DRun();
	ASSERT_TRUE(run.m_error.empty()) << run.m_error;
	W w;
	ASSERT_TRUE(w.openSession(test::qs(run.m_session)));
	const QTreeWidget & list = *w.fileList();
	ASSERT_EQ(list.topLevelItemCount(), 2);
	EXPECT_EQ(column(list, 0, W::ColumnFile), (std::vector<std::string>{ "HeatFluxInside.h6b", "MeanTemperature.h6b",
																		  "RH_field.h6b", "T_field.h6b" }));
	EXPECT_EQ(column(list, 0, W::ColumnKind), (std::vector<std::string>{ "Profile", "Time series", "2D field",
																		  "2D field" }));
	EXPECT_EQ(list.topLevelItem(1)->text(W::ColumnFile).toStdString(), "Colour-map charts of the session");
	// named as the session names them, the quantity as the list shows it
	EXPECT_EQ(column(list, 1, W::ColumnFile), (std::vector<std::string>{ "Temperature [T_field.h6b]",
																		  "Relative humidity [RH_field.h6b]" }));
	EXPECT_EQ(column(list, 1, W::ColumnNote), (std::vector<std::string>{ "", "" }));
	// the quantities as the files name them (in the program's language), not the session's keywords
	EXPECT_EQ(column(list, 1, W::ColumnQuantity), (std::vector<std::string>{ "Temperature", "Relative humidity" }));

	ASSERT_TRUE(w.showMapper(1));
	EXPECT_EQ(w.chartTab(), W::ColorMapTab);
	EXPECT_EQ(w.colorMapView()->file(), w.file(test::qs(run.result("RH_field.h6b"))));
	// the title Hygrion6 writes names the quantity as the list does
	EXPECT_EQ(w.colorMapView()->model()->data(CHL::AbstractChartModel::TitleText).toString().toStdString(),
			  "Relative humidity [RH_field.h6b]");
	// a click on the chart's entry does the same
	w.fileList()->setCurrentItem(list.topLevelItem(1)->child(0));
	EXPECT_EQ(w.colorMapView()->file(), w.file(test::qs(run.result("T_field.h6b"))));
	EXPECT_FALSE(w.showMapper(2));
}


TEST_F(PlotwiseMainWindowTest, SaysWhatIsMissingInTheWindow) {
	W w;
	EXPECT_EQ(w.message().toStdString(), "No session is open. Start the post-processing from Hygrion6, or open a "
										 "session file (File > Open session) or a result directory.");
	EXPECT_EQ(w.fileList()->topLevelItemCount(), 0);

	// a project not computed yet
	m_tmp.writeFile("walls.t4", test::sessionText("wall", test::mapperBlock("wall", "Temperature", "T.h6b", false)));
	EXPECT_TRUE(w.openSession(test::qs(m_dir + "/walls.t4")));
	EXPECT_EQ(w.message().toStdString(), "The result directory '" + m_dir + "/wall' does not exist: the project has not "
										 "been computed yet, or its results were removed.");
	ASSERT_EQ(w.fileList()->topLevelItemCount(), 2);
	EXPECT_EQ(column(*w.fileList(), 1, W::ColumnNote), std::vector<std::string>{ "The output file 'T.h6b' is not there." });
	EXPECT_FALSE(w.showMapper(0));

	// a session file that does not read: nothing is listed any more
	m_tmp.writeFile("broken.t4", "<Plotwise><Directories>");
	EXPECT_FALSE(w.openSession(test::qs(m_dir + "/broken.t4")));
	EXPECT_EQ(w.message().toStdString().rfind("The session file cannot be read, so no results are shown.\nError in ", 0),
			  0u) << w.message().toStdString();
	EXPECT_EQ(w.fileList()->topLevelItemCount(), 0);
	// a path that does not exist is named as missing; a folder is no session file
	EXPECT_FALSE(w.openSession(test::qs(m_dir + "/none.t4")));
	EXPECT_EQ(w.message().toStdString(), "The session file cannot be read, so no results are shown.\nThe session file '"
										 + m_dir + "/none.t4' does not exist.");
	EXPECT_FALSE(w.openSession(test::qs(m_dir)));
	EXPECT_EQ(w.message().toStdString(), "The session file cannot be read, so no results are shown.\nCannot read session "
										 "file '" + m_dir + "'.");

	// a session whose directory element is misspelled names no directory
	m_tmp.writeFile("misspelled.t4", "<Plotwise fileVersion=\"1.0\"><Directories><Directroy><Path>.</Path>"
									 "</Directroy></Directories></Plotwise>");
	EXPECT_TRUE(w.openSession(test::qs(m_dir + "/misspelled.t4")));
	EXPECT_EQ(w.message().toStdString(), "The session names no result directory.");

	// the command line: one session, a folder, or a message
	PlotwiseApplication::openArguments(w, { "a.t4", "b.t4" });
	EXPECT_EQ(w.message().toStdString(), "The program takes one argument, the session file (or a result directory); it "
										 "was given: a.t4 b.t4");
	PlotwiseApplication::openArguments(w, { test::qs(m_dir) });
	EXPECT_EQ(w.message().toStdString(), "The result directory '" + m_dir + "' holds no folder 'results' and no output "
										 "files.");
	EXPECT_FALSE(w.openDirectory(test::qs(m_dir + "/walls.t4")));
}


TEST_F(PlotwiseMainWindowTest, DamagedFilesAreListedWithTheirReasonAndTheRestIsShown) {
	const std::string session = copyOfExample(m_dir);
	const std::string results = m_dir + "/wall/results";
	// cut in the middle of a row, as when a copy breaks off
	std::filesystem::resize_file(results + "/RelativeHumidity.h6o", std::filesystem::file_size(results + "/RelativeHumidity.h6o") - 100);
	test::writeFile(results + "/Foreign.h6b", std::string("PK\x03\x04 a zip archive", 19));
	W w;
	ASSERT_TRUE(w.openSession(test::qs(session)));
	const QTreeWidget & list = *w.fileList();
	EXPECT_EQ(column(list, 0, W::ColumnFile).size(), 13u);
	const QTreeWidgetItem * foreign = entry(list, "Foreign.h6b");
	ASSERT_NE(foreign, nullptr);
	EXPECT_EQ(foreign->text(W::ColumnNote).toStdString(), "The file begins with binary data, not with the head of an "
			  "output file (\"H6OARLZ!\" for text, \"H6OBRLZ!\" for binary output files).");
	EXPECT_FALSE(foreign->flags() & Qt::ItemIsUserCheckable);
	EXPECT_TRUE(foreign->text(W::ColumnQuantity).isEmpty());
	const QTreeWidgetItem * cut = entry(list, "RelativeHumidity.h6o");
	EXPECT_EQ(cut->text(W::ColumnNote).toStdString().rfind("The file ends inside the row at time 120 h; that row is left out", 0), 0u)
		<< cut->text(W::ColumnNote).toStdString();

	// the cut file shows its complete rows; the foreign one says why it shows nothing
	ASSERT_TRUE(w.selectFile(test::qs(results + "/RelativeHumidity.h6o")));
	ASSERT_EQ(w.profileView()->file(), w.currentFile());
	EXPECT_EQ(w.profileView()->timeSlider()->maximum(), 119);
	ASSERT_TRUE(w.selectFile(test::qs(results + "/Foreign.h6b")));
	w.setChartTab(W::TimeSeriesTab);
	EXPECT_TRUE(w.timeSeriesView()->drawnCurves().empty());
	ASSERT_TRUE(w.selectFile(test::qs(results + "/Moisture.h6o")));
	EXPECT_EQ(w.timeSeriesView()->drawnCurves().size(), 1u);
}


TEST_F(PlotwiseMainWindowTest, ExportsChartsAndDataButNeverIntoTheResultDirectory) {
	const std::string session = copyOfExample(m_dir);
	const std::string results = m_dir + "/wall/results";
	const std::map<std::string, std::string> before = test::folderState(m_dir + "/wall");
	const std::string sessionBytes = test::readFile(session);
	// a user locale with a decimal comma
	const QLocale locale = QLocale();
	QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

	W w;
	w.resize(1200, 900);
	w.show();
	ASSERT_TRUE(w.openSession(test::qs(session)));
	ASSERT_TRUE(w.setFileChecked(test::qs(results + "/Moisture.h6o"), true));
	ASSERT_TRUE(w.setFileChecked(test::qs(results + "/HeatFluxInside.h6o"), true));
	w.timeSeriesView()->setTimeAxis(PlotwiseTimeSeriesView::HoursAxis);
	QCoreApplication::processEvents();

	QString error;
	std::filesystem::create_directory(m_dir + "/out");
	ASSERT_TRUE(w.exportData(test::qs(m_dir + "/out/series.csv"), error)) << error.toStdString();
	const std::vector<std::string> lines = test::textLines(test::readFile(m_dir + "/out/series.csv"));
	const test::FileData moisture = test::readData(results + "/Moisture.h6o");
	const test::FileData flux = test::readData(results + "/HeatFluxInside.h6o");
	ASSERT_EQ(lines.size(), moisture.m_times.size() + 1);
	// in list order
	EXPECT_EQ(lines[0], "\"Time [h]\",\"Summation flux for balance equation Heat [W/m2] HeatFluxInside.h6o\","
						"\"Moisture mass density [kg] Moisture.h6o\"");
	for (std::size_t i = 1; i < lines.size(); ++i) {
		const std::vector<std::string> f = test::csvFields(lines[i]);
		ASSERT_EQ(f.size(), 3u) << lines[i];
		EXPECT_EQ(test::csvNumber(f[0]), moisture.m_times[i - 1] / 3600) << lines[i];
		EXPECT_EQ(test::csvNumber(f[1]), flux.m_rows[i - 1][0]) << lines[i];
		EXPECT_EQ(test::csvNumber(f[2]), moisture.m_rows[i - 1][0]) << lines[i];
	}

	ASSERT_TRUE(w.exportChart(test::qs(m_dir + "/out/series.png"), error)) << error.toStdString();
	const QImage image(test::qs(m_dir + "/out/series.png"));
	EXPECT_FALSE(image.isNull());
	EXPECT_EQ(image.size(), w.currentChart()->size());
	ASSERT_TRUE(w.exportChart(test::qs(m_dir + "/out/series.svg"), error)) << error.toStdString();
	const std::string svg = test::readFile(m_dir + "/out/series.svg");
	EXPECT_NE(svg.find("<svg"), std::string::npos);
	EXPECT_FALSE(w.exportChart(test::qs(m_dir + "/out/series.gif"), error));
	EXPECT_EQ(error.toStdString(), "Charts are exported as PNG, JPG, BMP, PDF or SVG files (name ending in .png, .jpg, "
								   ".bmp, .pdf or .svg).");
	// in a chosen size: a PDF page of 160 x 120 mm, an SVG drawing of 200 x 100 mm, a PNG of
	// 800 x 300 pixels
	ASSERT_TRUE(w.exportChart(test::qs(m_dir + "/out/sized.pdf"), 160, 120, error)) << error.toStdString();
	const test::ProcessResult info = test::runProcess("/usr/bin/pdfinfo", { m_dir + "/out/sized.pdf" }, m_dir);
	ASSERT_EQ(info.exitCode, 0) << info.err;
	// 160 mm = 453.543 pt, 120 mm = 340.157 pt; the writer gives the page whole points
	const std::size_t page = info.out.find("Page size:");
	ASSERT_NE(page, std::string::npos) << info.out;
	double pw = 0, ph = 0;
	std::string times;
	std::istringstream pageSize(info.out.substr(page + 10));
	pageSize.imbue(std::locale::classic());
	pageSize >> pw >> times >> ph;
	EXPECT_NEAR(pw, 160 / 25.4 * 72, 0.5) << info.out;
	EXPECT_NEAR(ph, 120 / 25.4 * 72, 0.5) << info.out;
	EXPECT_NE(info.out.find("Pages:           1"), std::string::npos) << info.out;
	ASSERT_TRUE(w.exportChart(test::qs(m_dir + "/out/sized.svg"), 200, 100, error)) << error.toStdString();
	{
		const std::string sized = test::readFile(m_dir + "/out/sized.svg");
		const std::size_t at = sized.find("viewBox=\"");
		ASSERT_NE(at, std::string::npos) << sized.substr(0, 400);
		double x0 = -1, y0 = -1, vw = 0, vh = 0;
		std::istringstream box(sized.substr(at + 9));
		box.imbue(std::locale::classic());
		box >> x0 >> y0 >> vw >> vh;
		EXPECT_EQ(x0, 0);
		EXPECT_EQ(y0, 0);
		// the drawing units: millimetres at the screen's logical resolution
		const double dpi = static_cast<int>(w.logicalDpiX());
		EXPECT_NEAR(vw, 200 / 25.4 * dpi, 0.01);
		EXPECT_NEAR(vh, 100 / 25.4 * dpi, 0.01);
	}
	ASSERT_TRUE(w.exportChart(test::qs(m_dir + "/out/sized.png"), 800, 300, error)) << error.toStdString();
	EXPECT_EQ(QImage(test::qs(m_dir + "/out/sized.png")).size(), QSize(800, 300));
	EXPECT_FALSE(w.exportChart(test::qs(m_dir + "/out/none/x.pdf"), 160, 120, error));
	EXPECT_EQ(error.toStdString(), "The file '" + m_dir + "/out/none/x.pdf' cannot be written: the folder '" + m_dir
			  + "/out/none' does not exist or cannot be written.");

	// the profile and the colour-map tab export what they show
	ASSERT_TRUE(w.selectFile(test::qs(results + "/RelativeHumidity.h6o")));
	w.setChartTab(W::ProfileTab);
	ASSERT_TRUE(w.exportData(test::qs(m_dir + "/out/profile.csv"), error)) << error.toStdString();
	EXPECT_EQ(test::textLines(test::readFile(m_dir + "/out/profile.csv")).size(), 48u);
	w.setChartTab(W::ColorMapTab);
	EXPECT_FALSE(w.exportData(test::qs(m_dir + "/out/map.csv"), error));
	EXPECT_EQ(error.toStdString(), "The chart shows no data.");

	// nothing goes into the result directory, also through a link to it
	std::filesystem::create_directory_symlink(results, m_dir + "/link");
	for (const std::string & target : { results + "/export.csv", m_dir + "/wall/export.csv", m_dir + "/link/export.csv",
										results + "/sub/export.png", m_dir + "/wall/../wall/x.svg" })
	{
		const bool chart = target.back() != 'v' || target.rfind(".svg") == target.size() - 4;
		EXPECT_FALSE(chart ? w.exportChart(test::qs(target), error) : w.exportData(test::qs(target), error)) << target;
		EXPECT_EQ(error.toStdString(), "Nothing is written into a result directory: the solver clears it before its next "
									   "run. Choose another folder.") << target;
	}
	w.setChartTab(W::ProfileTab);
	EXPECT_FALSE(w.exportData(test::qs(m_dir + "/missing/folder/x.csv"), error));
	EXPECT_EQ(error.toStdString().rfind("The file '" + m_dir + "/missing/folder/x.csv' cannot be written", 0), 0u)
		<< error.toStdString();

	w.reload();
	w.close();
	QLocale::setDefault(locale);
	// neither the results nor the session changed
	EXPECT_EQ(test::folderState(m_dir + "/wall"), before);
	EXPECT_EQ(test::readFile(session), sessionBytes);
}


TEST_F(PlotwiseMainWindowTest, ReloadShowsRowsAndFilesTheSolverAddedMeanwhile) {
	const std::string session = copyOfExample(m_dir);
	const std::string results = m_dir + "/wall/results";
	const std::string live = results + "/Moisture.h6o";
	// the solver has written 10 of the rows so far and keeps the file open
	const test::FileData full = test::readData(live);
	RESFILE::ResFile writer;
	writer.read(KOR::Path(live), true, nullptr);
	writer.m_filename = KOR::Path(live);
	writer.writeHeader();
	for (std::size_t i = 0; i < 10; ++i)
		writer.appendData(full.m_times[i], full.m_rows[i].data());
	std::filesystem::rename(results + "/Energy.h6o", m_dir + "/Energy.h6o");

	W w;
	ASSERT_TRUE(w.openSession(test::qs(session)));
	ASSERT_TRUE(w.selectFile(test::qs(live)));
	ASSERT_EQ(w.timeSeriesView()->drawnCurves().size(), 1u);
	EXPECT_EQ(w.timeSeriesView()->model()->seriesData(0, CHL::AbstractLineSeriesModel::SeriesValueCount).toInt(), 10);
	EXPECT_EQ(column(*w.fileList(), 0, W::ColumnFile).size(), 11u);

	for (std::size_t i = 10; i < 25; ++i)
		writer.appendData(full.m_times[i], full.m_rows[i].data());
	std::filesystem::rename(m_dir + "/Energy.h6o", results + "/Energy.h6o");
	w.reload();
	EXPECT_EQ(w.currentFile(), w.file(test::qs(live)));
	EXPECT_EQ(column(*w.fileList(), 0, W::ColumnFile).size(), 12u);
	ASSERT_EQ(w.timeSeriesView()->drawnCurves().size(), 1u);
	EXPECT_EQ(w.timeSeriesView()->model()->seriesData(0, CHL::AbstractLineSeriesModel::SeriesValueCount).toInt(), 25);

	// a file that vanished (a new run cleared the folder) leaves the list and the charts
	writer.close();
	std::filesystem::remove(live);
	w.reload();
	EXPECT_EQ(w.currentFile(), nullptr);
	EXPECT_EQ(column(*w.fileList(), 0, W::ColumnFile).size(), 11u);
	EXPECT_TRUE(w.timeSeriesView()->drawnCurves().empty());

	// a session file damaged meanwhile: the directories as read before, and why
	test::writeFile(session, "<Plotwise>");
	w.reload();
	EXPECT_EQ(column(*w.fileList(), 0, W::ColumnFile).size(), 11u);
	EXPECT_EQ(w.message().toStdString().rfind("The session file cannot be read any more; its directories as read before "
											  "are shown.\nError in ", 0), 0u) << w.message().toStdString();
}


TEST_F(PlotwiseMainWindowTest, KeepsTheChoicesOfEachSessionInItsOwnSettings) {
	const std::string session = copyOfExample(m_dir);
	const std::string results = m_dir + "/wall/results";
	const std::string bytes = test::readFile(session);
	{
		W w;
		ASSERT_TRUE(w.openSession(test::qs(session)));
		ASSERT_TRUE(w.setFileChecked(test::qs(results + "/Moisture.h6o"), true));
		ASSERT_TRUE(w.selectFile(test::qs(results + "/VapourPressure.h6o")));
		w.setPosition(7);
		w.profileView()->setTimeIndex(33);
		w.profileView()->setExtremesVisible(true);
		w.close();
	}
	EXPECT_EQ(test::readFile(session), bytes);
	W w;
	ASSERT_TRUE(w.openSession(test::qs(session)));
	EXPECT_EQ(w.currentFile(), w.file(test::qs(results + "/VapourPressure.h6o")));
	EXPECT_EQ(w.chartTab(), W::ProfileTab);
	EXPECT_EQ(w.positionBox()->currentIndex(), 7);
	EXPECT_EQ(w.profileView()->timeIndex(), 33u);
	EXPECT_TRUE(w.profileView()->extremesVisible());
	EXPECT_EQ(entry(*w.fileList(), "Moisture.h6o")->checkState(0), Qt::Checked);
	EXPECT_EQ(entry(*w.fileList(), "Energy.h6o")->checkState(0), Qt::Unchecked);
	// another session starts afresh
	test::copyFolder(results, m_dir + "/other/wall/results");
	test::writeFile(m_dir + "/other/walls.t4", test::sessionText("wall"));
	ASSERT_TRUE(w.openSession(test::qs(m_dir + "/other/walls.t4")));
	EXPECT_EQ(w.currentFile(), nullptr);
	EXPECT_EQ(entry(*w.fileList(), "Moisture.h6o")->checkState(0), Qt::Unchecked);
}


TEST_F(PlotwiseMainWindowTest, TheWindowSpeaksGermanWithTheSuitesTranslation) {
	QTranslator translator;
	ASSERT_TRUE(translator.load("Hygrion6_de", HYGRION_TRANSLATIONS_DIR));
	QCoreApplication::installTranslator(&translator);
	{
		W w;
		EXPECT_EQ(w.message().toStdString(), "Es ist keine Sitzung geöffnet. Starten Sie die Nachbearbeitung aus Hygrion6 "
											 "oder öffnen Sie eine Sitzungsdatei (Datei > Sitzung öffnen) oder ein "
											 "Ergebnisverzeichnis.");
		QTabWidget * tabs = w.findChild<QTabWidget *>();
		ASSERT_NE(tabs, nullptr);
		EXPECT_EQ(tabs->tabText(0).toStdString(), "Zeitverlauf");
		EXPECT_EQ(tabs->tabText(1).toStdString(), "Profil");
		EXPECT_EQ(tabs->tabText(2).toStdString(), "Farbkarte");
		EXPECT_EQ(w.fileList()->headerItem()->text(W::ColumnQuantity).toStdString(), "Größe");
	}
	QCoreApplication::removeTranslator(&translator);
}


TEST(PlotwiseAppTest, ChartsShowNumbersAndDatesInTheLanguageOfTheTexts) {
	const QLocale before;
	PlotwiseApplication::setDefaultLocale("de");
	EXPECT_EQ(QLocale().toString(1800.5, 'f', 1).toStdString(), "1800,5");
	EXPECT_EQ(QLocale().monthName(3, QLocale::ShortFormat).toStdString(), "März");
	PlotwiseApplication::setDefaultLocale("en");
	EXPECT_EQ(QLocale().toString(1800.5, 'f', 1).toStdString(), "1800.5");
	EXPECT_EQ(QLocale().monthName(7, QLocale::ShortFormat).toStdString(), "Jul");
	QLocale::setDefault(before);
}


// The language chosen in Hygrion6; one that is not shipped gives English, and the status line
// of the window says so (the settings are only read), unless the command line chose one.
TEST(PlotwiseAppTest, SpeaksTheLanguageChosenInHygrion6) {
	QSettings suite("KOR", "Hygrion 6.1");
	const std::string notice = "Language 'it' is not available; available languages: en, de. The program starts in "
							   "English.";
	struct Case {
		const char *	m_stored;
		const char *	m_option;
		const char *	m_language;
		std::string		m_notice;
	};
	const Case cases[] = {
		{ "de", "", "de", "" },
		{ "it", "", "en", notice },
		{ "it", "de", "en", "" },
		{ "en", "", "en", "" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(std::string(c.m_stored) + " --lang=" + c.m_option);
		suite.setValue("LangID", c.m_stored);
		suite.sync();
		EXPECT_EQ(PlotwiseApplication::languageId().toStdString(), c.m_language);
		EXPECT_EQ(PlotwiseApplication::languageNotice(c.m_option).toStdString(), c.m_notice);
		W w;
		PlotwiseApplication::showLanguageNotice(w, c.m_option);
		EXPECT_EQ(w.statusBar()->currentMessage().toStdString(), c.m_notice);
		EXPECT_EQ(suite.value("LangID").toString().toStdString(), c.m_stored);
	}
	suite.remove("LangID");
	suite.sync();
	// none chosen: that of the system locale where it is shipped, else English, without notice
	EXPECT_EQ(PlotwiseApplication::languageId(), QtVela::LanguageHandler::shippedOrEnglish(
		QtVela::LanguageHandler::langIdForLocaleName(QLocale::system().name())));
	EXPECT_TRUE(PlotwiseApplication::languageNotice(QString()).isEmpty());
}


TEST(PlotwiseAppTest, IsBuiltBesideHygrion6AndStartsOnAnyArgument) {
	// the settings of Hygrion6 take the program of their own folder
	EXPECT_TRUE(QFileInfo(QString(HYGRION_MAIN_PROGRAM_DIR) + "/PlotwiseApp").isExecutable());
	EXPECT_EQ(QFileInfo(HYGRION_PLOTWISE_APP).absolutePath(), QFileInfo(HYGRION_MAIN_PROGRAM_DIR "/PlotwiseApp").absolutePath());

	const test::Run & run = test::exampleRun();
	ASSERT_TRUE(run.m_error.empty()) << run.m_error;
	test::TempDir dir("hygrion_plotwise_start");
	dir.writeFile("garbage.t4", std::string("\x00\xff\xfe<Plotwise", 12));
	const std::vector<std::vector<std::string> > starts = {
		{}, { run.m_session }, { dir.file("garbage.t4") }, { dir.file("missing.t4") }, { run.m_results }
	};
	for (const std::vector<std::string> & args : starts) {
		test::BackgroundProcess program(HYGRION_PLOTWISE_APP, args, dir.path());
		// still there after two seconds: started, showed its window and did not fall over
		const test::ProcessResult r = program.wait(2.0);
		EXPECT_TRUE(program.m_timedOut) << (args.empty() ? std::string("no argument") : args.front()) << ": " << r.err;
		EXPECT_EQ(r.termSignal, SIGKILL);
	}
}


// Help and version need no window and no display (the environment names none and chooses no
// platform); with a display the options of Qt itself still work, and what the program does not
// know is refused with a message instead of being taken for a path.
TEST(PlotwiseAppTest, AnswersItsCommandLineWithAndWithoutADisplay) {
	const test::Run & run = test::exampleRun();
	ASSERT_TRUE(run.m_error.empty()) << run.m_error;
	test::TempDir dir("hygrion_plotwise_command_line");
	struct Case {
		std::vector<std::string>	args;
		bool						display;
		int							exitCode;
		const char *				out;
		const char *				err;
	};
	const Case cases[] = {
		{ { "--help" }, false, 0, "Syntax: PlotwiseApp [flags] [session file (.t4) or result directory]", "" },
		{ { "--version" }, false, 0, "PlotwiseApp 6.1.8 (post-processing of Hygrion results)\n", "" },
		{ { "--help", "--version", "walls.t4" }, false, 0, "--version", "" },
		{ { "-platform", "offscreen", "--help" }, false, 0, "--help", "" },
		{ { "--help" }, true, 0, "Prints the program's version.", "" },
		{ { "walls.t4" }, false, 1, "", "PlotwiseApp: there is no display to open the window on" },
		{ { "--help=false" }, false, 1, "", "no display" },
		{ { "-x", "y" }, true, 1, "", "PlotwiseApp: unknown option '-x'.\nUse 'PlotwiseApp --help' for help.\n" },
		{ { "--sesion=walls.t4" }, true, 1, "", "unknown option '--sesion=walls.t4'" },
		{ { "--lang=", "walls.t4" }, true, 1, "", "PlotwiseApp: missing value for option '--lang='.\n"
											  "Use 'PlotwiseApp --help' for help.\n" },
		{ { "a.t4", "b.t4" }, true, 1, "", "the program takes one argument, the session file (or a result directory); it "
										 "was given 2." },
	};
	for (const Case & c : cases) {
		std::vector<std::string> args = { "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "QT_QPA_PLATFORM" };
		if (c.display)
			args.push_back("QT_QPA_PLATFORM=offscreen");
		args.push_back(HYGRION_PLOTWISE_APP);
		args.insert(args.end(), c.args.begin(), c.args.end());
		const std::string what = c.args.front() + (c.display ? " (display)" : " (no display)");
		const test::ProcessResult r = test::BackgroundProcess("/usr/bin/env", args, dir.path()).wait(20);
		EXPECT_EQ(r.termSignal, 0) << what;
		EXPECT_EQ(r.exitCode, c.exitCode) << what << ": " << r.out << r.err;
		EXPECT_NE(r.out.find(c.out), std::string::npos) << what << ": " << r.out;
		EXPECT_NE(r.err.find(c.err), std::string::npos) << what << ": " << r.err;
		if (c.exitCode == 0) {
			EXPECT_TRUE(r.err.empty()) << what << ": " << r.err;
		}
		else {
			EXPECT_TRUE(r.out.empty()) << what << ": " << r.out;
		}
	}
	// the platform named on the command line alone: the window opens on it and stays
	test::BackgroundProcess program("/usr/bin/env", { "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "QT_QPA_PLATFORM",
		HYGRION_PLOTWISE_APP, "-platform", "offscreen", run.m_session }, dir.path());
	const test::ProcessResult r = program.wait(2.0);
	EXPECT_TRUE(program.m_timedOut) << r.out << r.err;
}


// Units as the editor shows them, the integral over the construction per m² of a 1D wall or
// per m of a 2D construction, the solver's internal files only on request, and no chart where
// nothing is drawn (also once the results were removed).
TEST_F(PlotwiseMainWindowTest, UnitsInternalFilesAndEmptyCharts) {
	const std::string session = copyOfExample(m_dir);
	const std::string results = m_dir + "/wall/results";
	std::filesystem::copy_file(results + "/Moisture.h6o", results + "/Internal_MoistMassIntegral.h6o");
	W w;
	w.resize(1200, 900);
	w.show();
	// nothing to draw yet: the hint, no chart
	EXPECT_FALSE(w.timeSeriesView()->chart()->isVisibleTo(w.timeSeriesView()));
	ASSERT_TRUE(w.openSession(test::qs(session)));
	const QTreeWidget & list = *w.fileList();
	EXPECT_EQ(entry(list, "Internal_MoistMassIntegral.h6o"), nullptr);
	const QTreeWidgetItem * moisture = entry(list, "Moisture.h6o");
	ASSERT_NE(moisture, nullptr);
	EXPECT_EQ(moisture->text(W::ColumnQuantity).toStdString(), "Moisture mass density, integral");
	EXPECT_EQ(moisture->text(W::ColumnUnit).toStdString(), "kg/m²");
	EXPECT_EQ(entry(list, "HeatFluxInside.h6o")->text(W::ColumnUnit).toStdString(), "W/m²");
	ASSERT_TRUE(w.selectFile(test::qs(results + "/Moisture.h6o")));
	EXPECT_TRUE(w.timeSeriesView()->chart()->isVisibleTo(w.timeSeriesView()));
	EXPECT_EQ(w.timeSeriesView()->model()->axisData(CHL::AbstractChartModel::AxisYLeft,
		CHL::AbstractCartesianChartModel::AxisTitleText).toString().toStdString(), "Moisture mass density, integral [kg/m²]");
	// the CSV keeps the file's own words
	EXPECT_EQ(test::csvFields(test::textLines(w.timeSeriesView()->csvText())[0])[1], "Moisture mass density [kg] Moisture.h6o");

	// the internal files on request, kept for the next start
	w.setInternalFilesShown(true);
	EXPECT_NE(entry(list, "Internal_MoistMassIntegral.h6o"), nullptr);
	EXPECT_EQ(w.currentFile(), w.file(test::qs(results + "/Moisture.h6o")));
	{
		W next;
		EXPECT_TRUE(next.internalFilesShown());
	}
	w.setInternalFilesShown(false);
	EXPECT_EQ(entry(list, "Internal_MoistMassIntegral.h6o"), nullptr);
	EXPECT_FALSE(W().internalFilesShown());

	// 2D: the corner; its temperature in °C, its moisture integral per m of its length
	const test::Run & corner = test::cornerRun();
	ASSERT_TRUE(corner.m_error.empty()) << corner.m_error;
	test::copyFolder(corner.m_results, m_dir + "/corner/results");
	ASSERT_TRUE(w.openDirectory(test::qs(m_dir + "/corner")));
	EXPECT_EQ(entry(list, "Moisture content integral.h6o")->text(W::ColumnUnit).toStdString(), "kg/m");
	EXPECT_EQ(entry(list, "Temperature field.h6o")->text(W::ColumnUnit).toStdString(), "°C");
	ASSERT_TRUE(w.selectFile(test::qs(m_dir + "/corner/results/Temperature field.h6o")));
	const PlotwiseColorGridModel & map = *w.colorMapView()->model();
	EXPECT_EQ(map.axisData(CHL::AbstractChartModel::AxisYRight, CHL::AbstractCartesianChartModel::AxisTitleText)
			  .toString().toStdString(), "Temperature [°C]");
	EXPECT_EQ(map.data(CHL::AbstractChartModel::TitleText).toString().toStdString(), "Temperature field.h6o");
	EXPECT_TRUE(w.colorMapView()->chart()->isVisibleTo(w.colorMapView()));
	// the results removed: no chart, no title of what was shown
	std::filesystem::remove_all(m_dir + "/corner/results");
	w.reload();
	EXPECT_EQ(w.currentFile(), nullptr);
	EXPECT_FALSE(w.colorMapView()->chart()->isVisibleTo(w.colorMapView()));
	EXPECT_TRUE(map.data(CHL::AbstractChartModel::TitleText).toString().isEmpty());
	EXPECT_FALSE(w.profileView()->chart()->isVisibleTo(w.profileView()));
	EXPECT_FALSE(w.timeSeriesView()->chart()->isVisibleTo(w.timeSeriesView()));
}


namespace {

/*! A left click (press and release at one place) on the canvas of 'chart' at plot (x, y). */
void clickChart(CHL::Chart & chart, double x, double y) {
	const QPointF pos(chart.canvasMap(QwtAxis::XBottom).transform(x), chart.canvasMap(QwtAxis::YLeft).transform(y));
	for (QEvent::Type type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease }) {
		QMouseEvent e(type, pos, chart.canvas()->mapToGlobal(pos), Qt::LeftButton,
					  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
		QApplication::sendEvent(chart.canvas(), &e);
	}
}

/*! The time series tab of 'w' shows the one curve of value position 'p' with the values the
	file 'data' holds there.
*/
void expectTimeSeriesOf(W & w, const test::FileData & data, std::size_t p) {
	w.setChartTab(W::TimeSeriesTab);
	ASSERT_EQ(w.timeSeriesView()->drawnCurves().size(), 1u);
	EXPECT_EQ(w.timeSeriesView()->drawnCurves()[0].m_position, p);
	std::vector<double> values;
	for (const std::vector<double> & row : data.m_rows)
		values.push_back(row[p]);
	const int n = w.timeSeriesView()->model()->seriesData(0, CHL::AbstractLineSeriesModel::SeriesValueCount).toInt();
	const double * drawn = w.timeSeriesView()->model()->yValues(0);
	EXPECT_EQ(std::vector<double>(drawn, drawn + n), values);
}

/*! The value position of the element in grid column 'i' and row 'j'; the number of values
	when the file has none there.
*/
std::size_t positionOf(const test::FileData & data, const RESFILE::GeoFile & geo, unsigned int i, unsigned int j) {
	for (std::size_t n = 0; n < data.m_nums.size(); ++n)
		if (geo.m_elements[data.m_nums[n]].i == i && geo.m_elements[data.m_nums[n]].j == j)
			return n;
	return data.m_nums.size();
}

/*! The lines of the converter's CSV of a 2D field at hour 'hour': (x, y) -> value. */
std::map<std::pair<double, double>, double> convertedField(const std::string & file, const std::string & dir, double hour) {
	const std::string csv = dir + "/field.csv";
	const test::ProcessResult c = test::runProcess(HYGRION_CONVERTER, { "generic", "--csv", "--output=" + csv, file }, dir);
	std::map<std::pair<double, double>, double> cells;
	if (c.exitCode != 0)
		return cells;
	const std::vector<std::string> lines = test::textLines(test::readFile(csv));
	for (std::size_t n = 1; n < lines.size(); ++n) {
		const std::vector<std::string> f = test::csvFields(lines[n]);
		if (f.size() == 4 && test::csvNumber(f[0]) == hour)
			cells[{ test::csvNumber(f[1]), test::csvNumber(f[2]) }] = test::csvNumber(f[3]);
	}
	return cells;
}

} // namespace


// The corner example: a click on the glue mortar beside the masonry chooses that cell for the
// time series and for the profiles of the field through it, along its row and its column; the
// profiles equal the converter's values of those cells. The time chosen stays when another file
// of the result is shown.
TEST_F(PlotwiseMainWindowTest, ClickOnTheColourMapChoosesTheTimeSeriesAndTheProfilesThroughTheCell) {
	const test::Run & corner = test::cornerRun();
	ASSERT_TRUE(corner.m_error.empty()) << corner.m_error;
	test::copyFolder(corner.m_results, m_dir + "/corner/results");
	const std::string results = m_dir + "/corner/results";
	const std::string moistureFile = results + "/Moisture content field.h6o";
	W w;
	w.resize(1400, 1000);
	w.show();
	ASSERT_TRUE(w.openDirectory(test::qs(m_dir + "/corner")));
	ASSERT_TRUE(w.selectFile(test::qs(moistureFile)));
	ASSERT_EQ(w.chartTab(), W::ColorMapTab);
	w.colorMapView()->setTimeIndex(1);
	QApplication::processEvents();
	w.colorMapView()->chart()->replot();

	const test::FileData data = test::readData(moistureFile);
	RESFILE::GeoFile geo;
	geo.read(KOR::Path(results + "/" + data.m_geoFile), nullptr);
	// the glue mortar beside the masonry
	const std::size_t p = positionOf(data, geo, 14, 20);
	ASSERT_LT(p, data.m_nums.size());
	const RESFILE::GeoFile::Element & mortar = geo.m_elements[data.m_nums[p]];
	clickChart(*w.colorMapView()->chart(), mortar.x, mortar.y);
	EXPECT_EQ(w.positionBox()->currentIndex(), static_cast<int>(p));
	EXPECT_EQ(w.colorMapView()->markedPosition(), static_cast<int>(p));
	EXPECT_EQ(w.chartTab(), W::ColorMapTab);

	// the time series of the cell
	expectTimeSeriesOf(w, data, p);

	// the profiles through the cell at the time shown: its row runs from the masonry across the
	// glue mortar into the calcium silicate, its column from the masonry along the mortar
	const std::map<std::pair<double, double>, double> converted = convertedField(moistureFile, m_dir, 168);
	ASSERT_FALSE(converted.empty());
	w.setChartTab(W::ProfileTab);
	PlotwiseProfileView & profile = *w.profileView();
	ASSERT_EQ(profile.file(), w.currentFile()) << profile.note().toStdString();
	EXPECT_EQ(profile.timeIndex(), 1u);
	EXPECT_EQ(profile.line(), PlotwiseProfileView::AlongRow);
	for (PlotwiseProfileView::Line line : { PlotwiseProfileView::AlongRow, PlotwiseProfileView::AlongColumn }) {
		SCOPED_TRACE(line);
		profile.setLine(line, static_cast<unsigned int>(p));
		std::vector<std::pair<double, double> > expected;
		for (const std::pair<const std::pair<double, double>, double> & cell : converted) {
			const double across = line == PlotwiseProfileView::AlongRow ? cell.first.second : cell.first.first;
			if (std::abs(across - (line == PlotwiseProfileView::AlongRow ? mortar.y : mortar.x)) < 1e-9)
				expected.emplace_back(line == PlotwiseProfileView::AlongRow ? cell.first.first : cell.first.second, cell.second);
		}
		std::sort(expected.begin(), expected.end());
		// the whole width of the grid: 33 cells
		ASSERT_EQ(expected.size(), 33u);
		ASSERT_EQ(profile.coordinates().size(), expected.size());
		for (std::size_t k = 0; k < expected.size(); ++k) {
			EXPECT_NEAR(profile.coordinates()[k], expected[k].first, 1e-9) << k;
			EXPECT_NEAR(profile.values()[k], expected[k].second, 1e-9 * std::abs(expected[k].second)) << k;
		}
		// what the chart draws
		const int m = profile.model()->seriesData(0, CHL::AbstractLineSeriesModel::SeriesValueCount).toInt();
		const double * ys = profile.model()->yValues(0);
		EXPECT_EQ(std::vector<double>(ys, ys + m), profile.values());
		// the material joints along the line are drawn
		EXPECT_FALSE(profile.model()->constructionLines()->m_verticalLines.empty());
	}

	// the time stays for the other fields of the result
	ASSERT_TRUE(w.selectFile(test::qs(results + "/Temperature field.h6o")));
	EXPECT_EQ(w.colorMapView()->timeIndex(), 1u);
	ASSERT_TRUE(w.selectFile(test::qs(results + "/Temperature - inner corner.h6o")));
	ASSERT_TRUE(w.selectFile(test::qs(results + "/Relative humidity field.h6o")));
	EXPECT_EQ(w.colorMapView()->timeIndex(), 1u);
	w.colorMapView()->setTimeIndex(0);
	ASSERT_TRUE(w.selectFile(test::qs(moistureFile)));
	EXPECT_EQ(w.colorMapView()->timeIndex(), 0u);
	// the cell chosen in the moisture field is still its own
	EXPECT_EQ(w.positionBox()->currentIndex(), static_cast<int>(p));
}


// The chart library's export dialog from the File menu: the size chosen there, a file in the
// result directory refused with the reason in one message while the dialog stays open, then
// written elsewhere; the result directory stays as it was.
TEST_F(PlotwiseMainWindowTest, ExportDialogWritesTheChosenSizeAndNothingIntoTheResultDirectory) {
	const std::string session = copyOfExample(m_dir);
	const std::string results = m_dir + "/wall/results";
	std::filesystem::create_directory(m_dir + "/out");
	const std::map<std::string, std::string> before = test::folderState(m_dir + "/wall");
	W w;
	w.resize(1200, 900);
	w.show();
	ASSERT_TRUE(w.openSession(test::qs(session)));
	ASSERT_TRUE(w.selectFile(test::qs(results + "/Moisture.h6o")));

	std::deque<QString> names = { test::qs(results + "/chart"), test::qs(m_dir + "/out/chart") };
	std::vector<std::string> boxes;
	std::vector<QString> fileDialogFolders;
	int saves = 0;
	QTimer poll;
	poll.setInterval(10);
	QObject::connect(&poll, &QTimer::timeout, [&]() {
		QWidget * modal = test::visibleModalWidget();
		if (modal == nullptr)
			return;
		if (CHL::ExportDialog * dialog = qobject_cast<CHL::ExportDialog *>(modal)) {
			// the vector tab, 120 x 80 mm; one press of the button per file name
			if (saves >= 2 || modal->property("pressing").toBool()) {
				if (saves >= 2)
					test::closeModal(modal);
				return;
			}
			++saves;
			modal->setProperty("pressing", true);
			QTimer::singleShot(0, [dialog]() {
				dialog->export2VectorWidget()->setDimension(120, 80);
				dialog->setProperty("pressing", false);
				dialog->findChild<QPushButton *>("pushButtonSave")->click();
			});
		}
		else if (QFileDialog * files = qobject_cast<QFileDialog *>(modal)) {
			fileDialogFolders.push_back(files->directory().absolutePath());
			test::typeFileName(files, names.empty() ? QString() : names.front());
			if (!names.empty())
				names.pop_front();
			static_cast<QDialog *>(files)->accept();
		}
		else if (QMessageBox * box = qobject_cast<QMessageBox *>(modal)) {
			boxes.push_back((box->windowTitle() + "|" + box->text()).toStdString());
			box->done(QMessageBox::Ok);
		}
		else {
			boxes.push_back(test::describeModal(modal));
			test::closeModal(modal);
		}
	});
	poll.start();
	w.exportChartWithDialog();
	poll.stop();
	EXPECT_EQ(boxes, std::vector<std::string>{ "Export chart|Nothing is written into a result directory: the solver "
											   "clears it before its next run. Choose another folder." });
	// the first file dialog opens beside the session
	ASSERT_FALSE(fileDialogFolders.empty());
	EXPECT_EQ(fileDialogFolders.front().toStdString(), m_dir);
	EXPECT_EQ(test::folderState(m_dir + "/wall"), before);
	const test::ProcessResult info = test::runProcess("/usr/bin/pdfinfo", { m_dir + "/out/chart.pdf" }, m_dir);
	ASSERT_EQ(info.exitCode, 0) << info.err;
	const std::size_t page = info.out.find("Page size:");
	ASSERT_NE(page, std::string::npos) << info.out;
	double pw = 0, ph = 0;
	std::string times;
	std::istringstream pageSize(info.out.substr(page + 10));
	pageSize.imbue(std::locale::classic());
	pageSize >> pw >> times >> ph;
	EXPECT_NEAR(pw, 120 / 25.4 * 72, 0.5) << info.out;
	EXPECT_NEAR(ph, 80 / 25.4 * 72, 0.5) << info.out;
}


namespace {

/*! The title and the row texts (sorted) of the curve tracker's box with the mouse at the plot
	point (x, y) of 'chart'.
*/
std::pair<std::string, std::vector<std::string> > trackerBox(CHL::Chart & chart, double x, double y) {
	const QPointF pos(chart.canvasMap(QwtAxis::XBottom).transform(x), chart.canvasMap(QwtAxis::YLeft).transform(y));
	QMouseEvent move(QEvent::MouseMove, pos, chart.canvas()->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
	QApplication::sendEvent(chart.canvas(), &move);
	chart.curveTracker()->boxRect();
	std::vector<std::string> rows;
	const QwtDynGridLayout * layout = chart.curveTracker()->rowLayout();
	for (int i = 0; i < layout->count(); ++i) {
		if (const auto * row = dynamic_cast<const CHL::PlotTracker::LayoutItem *>(layout->itemAt(i)))
			rows.push_back(row->text().text().toStdString());
	}
	std::sort(rows.begin(), rows.end());
	return { chart.curveTracker()->title().text().toStdString(), rows };
}

/*! The value as the hovers write it in the C locale. */
std::string shortest(double v) {
	return QLocale::c().toString(v, 'g', QLocale::FloatingPointShortest).toStdString();
}

} // namespace


// The profile along a row of the corner's moisture field: on either side of a joint between
// two materials the tracker names the element there with its material and shows the values of
// that cell (at the time shown, and its extremes) as the file holds them; nothing interpolated
// between the two cells.
TEST_F(PlotwiseMainWindowTest, ProfileTrackerShowsTheCellUnderTheMouseAtAJoint) {
	const test::DefaultLocale locale(QLocale::c());
	const test::Run & corner = test::cornerRun();
	ASSERT_TRUE(corner.m_error.empty()) << corner.m_error;
	test::copyFolder(corner.m_results, m_dir + "/corner/results");
	const std::string moistureFile = m_dir + "/corner/results/Moisture content field.h6o";
	W w;
	w.resize(1400, 1000);
	w.show();
	ASSERT_TRUE(w.openDirectory(test::qs(m_dir + "/corner")));
	ASSERT_TRUE(w.selectFile(test::qs(moistureFile)));
	const PlotwiseOutputFile & f = *w.currentFile();
	const test::FileData data = test::readData(moistureFile);
	RESFILE::GeoFile geo;
	geo.read(KOR::Path(m_dir + "/corner/results/" + data.m_geoFile), nullptr);
	// the glue mortar beside the masonry, and the row through it
	const std::size_t mortar = positionOf(data, geo, 14, 20);
	ASSERT_LT(mortar, data.m_nums.size());
	w.setChartTab(W::ProfileTab);
	PlotwiseProfileView & profile = *w.profileView();
	profile.setLine(PlotwiseProfileView::AlongRow, static_cast<unsigned int>(mortar));
	profile.setExtremesVisible(true);
	profile.setTimeIndex(1);
	QApplication::processEvents();
	CHL::Chart & chart = *profile.chart();

	// the first joint along the row: two neighbouring cells of different materials
	const unsigned int j = geo.m_elements[data.m_nums[mortar]].j;
	std::map<unsigned int, std::size_t> row;
	for (std::size_t n = 0; n < data.m_nums.size(); ++n)
		if (geo.m_elements[data.m_nums[n]].j == j)
			row[geo.m_elements[data.m_nums[n]].i] = n;
	std::size_t left = data.m_nums.size();
	std::size_t right = left;
	for (auto it = row.begin(); std::next(it) != row.end() && left == data.m_nums.size(); ++it) {
		const auto next = std::next(it);
		if (next->first == it->first + 1
			&& geo.m_elements[data.m_nums[it->second]].materialIndex != geo.m_elements[data.m_nums[next->second]].materialIndex)
		{
			left = it->second;
			right = next->second;
		}
	}
	ASSERT_LT(left, data.m_nums.size()) << "no joint along the row";
	const double joint = geo.m_grid.xCoords[geo.m_elements[data.m_nums[right]].i];
	const double y = profile.values()[0];
	for (const std::size_t cell : { left, right }) {
		const RESFILE::GeoFile::Element & e = geo.m_elements[data.m_nums[cell]];
		SCOPED_TRACE(cell);
		// a fifth of the way from the joint to the cell's centre, with the chart zoomed to the
		// joint: the mouse stands on whole pixels, and the whole chart gives a cell a few of them
		const double x = joint + 0.2 * (e.x - joint);
		const QwtInterval values = chart.axisInterval(QwtAxis::YLeft);
		chart.zoomTo(QRectF(joint - 0.01, values.minValue(), 0.02, values.width()));
		QApplication::processEvents();
		const std::pair<std::string, std::vector<std::string> > box = trackerBox(chart, x, y);
		EXPECT_EQ(box.first, "Element " + std::to_string(data.m_nums[cell]) + " at x = "
				  + QLocale::c().toString(e.x, 'g', 6).toStdString() + " m, y = "
				  + QLocale::c().toString(e.y, 'g', 6).toStdString() + " m\n"
				  + QString::fromStdString(geo.m_materials[e.materialIndex].name).trimmed().toStdString());
		double lo = data.m_rows[0][cell];
		double hi = lo;
		for (const std::vector<double> & r : data.m_rows) {
			lo = std::min(lo, r[cell]);
			hi = std::max(hi, r[cell]);
		}
		const std::string quantity = f.shownQuantity().toStdString();
		std::vector<std::string> expected = {
			quantity + ": " + shortest(data.m_rows[1][cell]) + " kg/m³",
			"Minimum over all times: " + shortest(lo) + " kg/m³",
			"Maximum over all times: " + shortest(hi) + " kg/m³"
		};
		std::sort(expected.begin(), expected.end());
		EXPECT_EQ(box.second, expected);
		// zoomed to the joint far above the values: the same cell, the same values
		chart.zoomTo(QRectF(joint - 0.01, 1000, 0.02, 10));
		QApplication::processEvents();
		EXPECT_EQ(trackerBox(chart, x, 1005).second, expected);
		chart.resetZoom();
		QApplication::processEvents();
	}
	// beside the construction (where the axis reaches beyond it): the coordinates, no value
	const QwtScaleMap xMap = chart.canvasMap(QwtAxis::XBottom);
	const double beside = xMap.invTransform(xMap.p2() - 2);
	if (beside > geo.m_grid.xCoords.back()) {
		const std::pair<std::string, std::vector<std::string> > outside = trackerBox(chart, beside, y);
		EXPECT_TRUE(outside.second.empty());
		EXPECT_EQ(outside.first.find("Element"), std::string::npos) << outside.first;
	}
}


// A narrow chart whose tracker box, naming the element and its material, is wider than the
// canvas: at the last cells and the first ones the box stays inside the canvas, every word of
// its title shown on lines of their own.
TEST_F(PlotwiseMainWindowTest, ProfileTrackerBoxStaysInsideANarrowChart) {
	const test::DefaultLocale locale(QLocale::c());
	const test::Run & corner = test::cornerRun();
	ASSERT_TRUE(corner.m_error.empty()) << corner.m_error;
	test::copyFolder(corner.m_results, m_dir + "/corner/results");
	// materials with long names, as a database gives them
	const QStringList geometries = QDir(test::qs(m_dir + "/corner/results")).entryList({ "*.g6a" });
	ASSERT_EQ(geometries.size(), 1);
	const std::string geometry = m_dir + "/corner/results/" + geometries.front().toStdString();
	std::istringstream lines(test::readFile(geometry));
	std::string renamed;
	bool materials = false;
	for (std::string line; std::getline(lines, line);) {
		if (materials && line.find_first_not_of(" \t") != std::string::npos)
			line += " with a long description of its make-up and origin";
		else
			materials = line.rfind("TABLE  MATERIALS", 0) == 0;
		renamed += line + "\n";
	}
	ASSERT_NE(renamed.find("of its make-up and origin"), std::string::npos);
	std::filesystem::remove(geometry);
	test::writeFile(geometry, renamed);
	W w;
	w.show();
	ASSERT_TRUE(w.openDirectory(test::qs(m_dir + "/corner")));
	ASSERT_TRUE(w.selectFile(test::qs(m_dir + "/corner/results/Moisture content field.h6o")));
	w.setChartTab(W::ProfileTab);
	PlotwiseProfileView & profile = *w.profileView();
	profile.setLine(PlotwiseProfileView::AlongRow, 0);
	profile.setExtremesVisible(true);
	w.resize(w.minimumSizeHint().width(), 800);
	QApplication::processEvents();
	CHL::Chart & chart = *profile.chart();
	chart.replot();
	const QRect canvas = chart.canvas()->contentsRect();
	const std::vector<double> & x = profile.coordinates();
	ASSERT_GT(x.size(), 2u);
	const auto words = [](const QString & text) { return text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts); };
	for (const double at : { x[x.size() - 1], x[x.size() - 2], x[0] }) {
		SCOPED_TRACE(at);
		const std::pair<std::string, std::vector<std::string> > box = trackerBox(chart, at, profile.values()[0]);
		const QString title = QString::fromStdString(box.first);
		ASSERT_TRUE(title.startsWith("Element ")) << box.first;
		const QRect shown = chart.curveTracker()->boxRect();
		EXPECT_GT(QFontMetricsF(chart.curveTracker()->titleFont()).horizontalAdvance(title.section('\n', 1)),
				  canvas.width()) << "the title fits the canvas: the chart is not narrow enough";
		EXPECT_TRUE(canvas.contains(shown)) << shown.x() << " " << shown.y() << " " << shown.width() << " x "
											<< shown.height() << " in " << canvas.width() << " x " << canvas.height();
		EXPECT_EQ(words(chart.curveTracker()->shownTitle().text()), words(title));
		EXPECT_EQ(box.second.size(), 3u);
	}
}


namespace {

/*! The language of the process's multi-language texts for the lifetime of the object. */
class TextLanguage {
public:
	explicit TextLanguage(const std::string & language) : m_previous(KOR::MultiLanguageString::m_language) {
		KOR::MultiLanguageString::m_language = language;
	}
	~TextLanguage() { KOR::MultiLanguageString::m_language = m_previous; }
private:
	std::string	m_previous;
};

} // namespace


// The hover of the colour map and the tracker of the profile name the materials in the language
// of the windows: in German as the material files of the result's project do ("HAMSTAD BM5
// Klebemörtel"), where the output files write the English names, also for a project as the
// assistant writes it; without the project, and in English, as the files write them.
TEST_F(PlotwiseMainWindowTest, TrackersNameTheMaterialsInTheLanguageOfTheWindows) {
	const test::Run & corner = test::cornerRun();
	ASSERT_TRUE(corner.m_error.empty()) << corner.m_error;
	// the whole project (project file, materials, results), and its results alone
	test::copyFolder(corner.m_folder, m_dir + "/project");
	test::copyFolder(corner.m_results, m_dir + "/bare/masonry_corner_2D/results");
	// the project as the assistant writes it: its materials in the material database, named
	// through the placeholder its file defines, imported in another order than the layers use
	// them, one more material it does not use
	test::copyFolder(corner.m_results, m_dir + "/wizard/masonry_corner_2D/results");
	std::string project = test::readFile(m_dir + "/project/masonry_corner_2D.h6p");
	const std::string mortarReference = "\t\t<MaterialReference name=\"HAMSTAD BM5 glue mortar [1007]\" color=\"#ffa8a098\" "
		"hatchCode=\"9\">${Project Directory}/materials/HAMSTAD_BM5_GlueMortar_1007.m6</MaterialReference>\n";
	ASSERT_NE(project.find(mortarReference), std::string::npos);
	project.erase(project.find(mortarReference), mortarReference.size());
	const std::string materials = "<Materials>\n";
	ASSERT_NE(project.find(materials), std::string::npos);
	project.insert(project.find(materials) + materials.size(), mortarReference + "\t\t<MaterialReference name=\"HAMSTAD BM5 "
		"Ziegel [1006]\">${Project Directory}/materials/HAMSTAD_BM5_Brick_1006.m6</MaterialReference>\n");
	project = QString::fromStdString(project).replace("${Project Directory}/materials/", "${Material Database}/").toStdString();
	const std::string root = "fileVersion=\"6.1\">\n";
	ASSERT_NE(project.find(root), std::string::npos);
	project.insert(project.find(root) + root.size(), "\t<DirectoryPlaceholders>\n\t\t<Placeholder name=\"Material Database\">"
		HYGRION_MATERIALS_DIR "</Placeholder>\n\t</DirectoryPlaceholders>\n");
	test::writeFile(m_dir + "/wizard/masonry_corner_2D.h6p", project);
	const std::string results = "/masonry_corner_2D/results";
	const test::FileData data = test::readData(m_dir + "/project" + results + "/Moisture content field.h6o");
	RESFILE::GeoFile geo;
	geo.read(KOR::Path(m_dir + "/project" + results + "/" + data.m_geoFile), nullptr);
	const std::size_t mortar = positionOf(data, geo, 14, 20);
	ASSERT_LT(mortar, data.m_nums.size());
	const RESFILE::GeoFile::Element & e = geo.m_elements[data.m_nums[mortar]];
	ASSERT_EQ(QString::fromStdString(geo.m_materials[e.materialIndex].name).trimmed().toStdString(),
			  "HAMSTAD BM5 glue mortar");
	struct Case {
		const char *	m_language;
		const char *	m_folder;
		const char *	m_material;
	};
	const Case cases[] = {
		{ "de", "project", "HAMSTAD BM5 Klebemörtel" },
		{ "de", "bare", "HAMSTAD BM5 glue mortar" },
		{ "de", "wizard", "HAMSTAD BM5 Klebemörtel" },
		{ "en", "project", "HAMSTAD BM5 glue mortar" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(std::string(c.m_language) + " " + c.m_folder);
		const TextLanguage language(c.m_language);
		W w;
		w.resize(1400, 1000);
		w.show();
		ASSERT_TRUE(w.openDirectory(test::qs(m_dir + "/" + c.m_folder + "/masonry_corner_2D")));
		ASSERT_TRUE(w.selectFile(test::qs(m_dir + "/" + c.m_folder + results + "/Moisture content field.h6o")));
		const QStringList hover = w.colorMapView()->cellText(e.x, e.y).split('\n');
		ASSERT_GE(hover.size(), 2);
		EXPECT_EQ(hover[1].toStdString(), c.m_material);
		w.setPosition(static_cast<unsigned int>(mortar));
		w.setChartTab(W::ProfileTab);
		QApplication::processEvents();
		PlotwiseProfileView & profile = *w.profileView();
		ASSERT_EQ(profile.file(), w.currentFile()) << profile.note().toStdString();
		profile.chart()->replot();
		const std::string title = trackerBox(*profile.chart(), e.x, profile.values()[0]).first;
		EXPECT_EQ(title.substr(title.find('\n') + 1), c.m_material);
	}
}


// A cell clicked in one file of a result is the cell of the other files of that result that
// hold it: position box, mark and profile line follow it; a file without it keeps its own.
TEST_F(PlotwiseMainWindowTest, TheClickedCellIsKeptForTheOtherFilesOfTheResult) {
	const test::Run & corner = test::cornerRun();
	ASSERT_TRUE(corner.m_error.empty()) << corner.m_error;
	test::copyFolder(corner.m_results, m_dir + "/corner/results");
	const std::string results = m_dir + "/corner/results";
	W w;
	w.resize(1400, 1000);
	w.show();
	ASSERT_TRUE(w.openDirectory(test::qs(m_dir + "/corner")));
	ASSERT_TRUE(w.selectFile(test::qs(results + "/Moisture content field.h6o")));
	QApplication::processEvents();
	const PlotwiseOutputFile & moisture = *w.currentFile();
	// a cell near the outer corner
	const unsigned int p = moisture.m_valueCount - 3;
	const PlotwiseOutputFile::Position & cell = moisture.m_positions[p];
	clickChart(*w.colorMapView()->chart(), cell.m_coordinate[0], cell.m_coordinate[1]);
	ASSERT_EQ(w.positionBox()->currentIndex(), static_cast<int>(p));

	for (const char * other : { "Temperature field.h6o", "Relative humidity field.h6o" }) {
		SCOPED_TRACE(other);
		ASSERT_TRUE(w.selectFile(test::qs(results + "/" + other)));
		const PlotwiseOutputFile & f = *w.currentFile();
		const int index = w.positionBox()->currentIndex();
		ASSERT_GE(index, 0);
		EXPECT_EQ(f.m_positions[static_cast<std::size_t>(index)].m_number, cell.m_number);
		EXPECT_EQ(w.colorMapView()->markedPosition(), index);
		EXPECT_EQ(w.profileView()->linePosition(), static_cast<unsigned int>(index));
	}
	// a single value: its own
	ASSERT_TRUE(w.selectFile(test::qs(results + "/Temperature - inner corner.h6o")));
	EXPECT_EQ(w.positionBox()->currentIndex(), 0);
	ASSERT_TRUE(w.selectFile(test::qs(results + "/Moisture content field.h6o")));
	EXPECT_EQ(w.positionBox()->currentIndex(), static_cast<int>(p));
	// another cell chosen in the box is the cell for the others too
	w.setPosition(1);
	ASSERT_TRUE(w.selectFile(test::qs(results + "/Temperature field.h6o")));
	EXPECT_EQ(w.currentFile()->m_positions[static_cast<std::size_t>(w.positionBox()->currentIndex())].m_number,
			  moisture.m_positions[1].m_number);
}


// A click on a profile chooses the element under the mouse, as a click on the colour map does:
// the position box, the cross on its value (at every time) and the time series follow; a drag
// (a zoom) and a click beside the construction choose nothing. On the profile of a 2D field the
// click chooses the cell of its row, which the colour map marks then.
TEST_F(PlotwiseMainWindowTest, ClickOnTheProfileChoosesTheElementAndTheTimeSeriesFollows) {
	const std::string session = copyOfExample(m_dir);
	const std::string rhFile = m_dir + "/wall/results/RelativeHumidity.h6o";
	W w;
	w.resize(1400, 1000);
	w.show();
	ASSERT_TRUE(w.openSession(test::qs(session)));
	ASSERT_TRUE(w.selectFile(test::qs(rhFile)));
	ASSERT_EQ(w.chartTab(), W::ProfileTab);
	PlotwiseProfileView & profile = *w.profileView();
	profile.setTimeIndex(37);
	QApplication::processEvents();
	CHL::Chart & chart = *profile.chart();
	chart.replot();
	const test::FileData data = test::readData(rhFile);
	const PlotwiseOutputFile & f = *w.currentFile();
	ASSERT_EQ(f.m_positions.size(), 47u);
	EXPECT_EQ(w.positionBox()->currentIndex(), 0);
	EXPECT_EQ(profile.markedPosition(), 0);

	// the element in the middle of the second layer
	const unsigned int p = 30;
	const double x = f.m_positions[p].m_coordinate[0];
	clickChart(chart, x, data.m_rows[37][p]);
	EXPECT_EQ(w.positionBox()->currentIndex(), static_cast<int>(p));
	EXPECT_EQ(profile.markedPosition(), static_cast<int>(p));
	EXPECT_EQ(w.chartTab(), W::ProfileTab);
	ASSERT_TRUE(profile.mark()->isVisible());
	EXPECT_EQ(profile.mark()->value(), QPointF(x, data.m_rows[37][p]));
	// the cross stays on the element's value at another time
	profile.setTimeIndex(5);
	EXPECT_EQ(profile.mark()->value(), QPointF(x, data.m_rows[5][p]));

	// a drag zooms and chooses nothing; nor does a click beside the construction
	const QwtScaleMap xMap = chart.canvasMap(QwtAxis::XBottom);
	const QPoint from(static_cast<int>(xMap.transform(f.m_positions[2].m_coordinate[0])), chart.canvas()->height() / 3);
	QTest::mousePress(chart.canvas(), Qt::LeftButton, Qt::NoModifier, from);
	QTest::mouseMove(chart.canvas(), from + QPoint(120, 80));
	QTest::mouseRelease(chart.canvas(), Qt::LeftButton, Qt::NoModifier, from + QPoint(120, 80));
	EXPECT_EQ(w.positionBox()->currentIndex(), static_cast<int>(p));
	chart.resetZoom();
	QApplication::processEvents();
	const double beside = chart.canvasMap(QwtAxis::XBottom).invTransform(chart.canvasMap(QwtAxis::XBottom).p2() - 2);
	if (beside > f.cellBorders(0, f.m_positions.back().m_index[0], f.m_positions.back().m_index[0]).back()) {
		clickChart(chart, beside, data.m_rows[5][p]);
		EXPECT_EQ(w.positionBox()->currentIndex(), static_cast<int>(p));
	}

	// the time series of the element clicked
	expectTimeSeriesOf(w, data, p);

	// the profile along a row of the corner's moisture field: the first cell of the row
	const test::Run & corner = test::cornerRun();
	ASSERT_TRUE(corner.m_error.empty()) << corner.m_error;
	test::copyFolder(corner.m_results, m_dir + "/corner/results");
	ASSERT_TRUE(w.openDirectory(test::qs(m_dir + "/corner")));
	ASSERT_TRUE(w.selectFile(test::qs(m_dir + "/corner/results/Moisture content field.h6o")));
	const PlotwiseOutputFile & field = *w.currentFile();
	const unsigned int through = field.m_valueCount / 2;
	w.setPosition(through);
	w.setChartTab(W::ProfileTab);
	ASSERT_EQ(profile.file(), w.currentFile()) << profile.note().toStdString();
	profile.setLine(PlotwiseProfileView::AlongRow, through);
	QApplication::processEvents();
	chart.replot();
	unsigned int first = through;
	for (unsigned int q = 0; q < field.m_valueCount; ++q)
		if (field.m_positions[q].m_index[1] == field.m_positions[through].m_index[1]
			&& field.m_positions[q].m_coordinate[0] < field.m_positions[first].m_coordinate[0])
			first = q;
	ASSERT_NE(first, through);
	clickChart(chart, field.m_positions[first].m_coordinate[0], profile.values()[0]);
	EXPECT_EQ(w.positionBox()->currentIndex(), static_cast<int>(first));
	EXPECT_EQ(profile.markedPosition(), static_cast<int>(first));
	EXPECT_EQ(profile.line(), PlotwiseProfileView::AlongRow);
	EXPECT_EQ(profile.linePosition(), first);
	EXPECT_EQ(w.colorMapView()->markedPosition(), static_cast<int>(first));
}


// The splitter between the file list and the charts: dragged to the bottom of the window, the
// charts keep their room; the list may be closed.
TEST_F(PlotwiseMainWindowTest, TheChartPaneCannotBeCollapsed) {
	const std::string session = copyOfExample(m_dir);
	W w;
	w.resize(1200, 800);
	w.show();
	ASSERT_TRUE(w.openSession(test::qs(session)));
	ASSERT_TRUE(w.selectFile(test::qs(m_dir + "/wall/results/RelativeHumidity.h6o")));
	QApplication::processEvents();
	QSplitter * splitter = w.findChild<QSplitter *>("chartSplitter");
	ASSERT_NE(splitter, nullptr);
	ASSERT_EQ(splitter->count(), 2);
	QWidget * charts = splitter->widget(1);
	const int minimum = W::CHART_PANE_MIN_LINES * w.fontMetrics().height();
	// room for a chart: a canvas of a third of the pane at least
	ASSERT_GE(W::CHART_PANE_MIN_LINES, 20);
	// the handle dragged far below the window, as a user would drag it to the edge
	QSplitterHandle * handle = splitter->handle(1);
	const QPoint grip(handle->width() / 2, handle->height() / 2);
	QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, grip);
	QTest::mouseMove(handle, grip + QPoint(0, 2000));
	QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, grip + QPoint(0, 2000));
	QApplication::processEvents();
	EXPECT_GE(charts->height(), minimum);
	EXPECT_GE(splitter->sizes()[1], minimum);
	EXPECT_GE(w.profileView()->chart()->canvas()->height(), minimum / 3);
	// sizes set in code are held to the same
	splitter->setSizes({ splitter->height(), 0 });
	EXPECT_GE(splitter->sizes()[1], minimum);
	// the list can go: the charts take the room
	splitter->setSizes({ 0, splitter->height() });
	EXPECT_EQ(splitter->sizes()[0], 0);
}


// The export dialog from the File menu: "rh_200x100.svg" typed under the PDF filter writes
// an SVG; the next export opens with 200 x 100 mm and offers it among the used sizes, also in
// a new run of the program; a PNG says the dialog's resolution.
TEST_F(PlotwiseMainWindowTest, ExportTakesTheTypedFormatAndRemembersTheSize) {
	const std::string session = copyOfExample(m_dir);
	std::filesystem::create_directory(m_dir + "/out");
	CHL::ExportDialog::setMemory(CHL::ExportDialog::Memory());
	W w;
	w.resize(1200, 900);
	w.show();
	ASSERT_TRUE(w.openSession(test::qs(session)));
	ASSERT_TRUE(w.selectFile(test::qs(m_dir + "/wall/results/RelativeHumidity.h6o")));

	// what each opening of the dialog does, and what it shows
	std::deque<std::function<void(CHL::ExportDialog &)>> actions;
	std::deque<QString> names;
	std::vector<std::string> boxes;
	QTimer poll;
	poll.setInterval(10);
	QObject::connect(&poll, &QTimer::timeout, [&]() {
		QWidget * modal = test::visibleModalWidget();
		if (modal == nullptr || modal->property("acting").toBool())
			return;
		if (CHL::ExportDialog * dialog = qobject_cast<CHL::ExportDialog *>(modal)) {
			if (actions.empty()) {
				test::closeModal(modal);
				return;
			}
			modal->setProperty("acting", true);
			std::function<void(CHL::ExportDialog &)> action = actions.front();
			actions.pop_front();
			QTimer::singleShot(0, [dialog, action]() {
				dialog->setProperty("acting", false);
				action(*dialog);
			});
		}
		else if (QFileDialog * files = qobject_cast<QFileDialog *>(modal)) {
			test::typeFileName(files, names.empty() ? QString() : names.front());
			if (!names.empty())
				names.pop_front();
			static_cast<QDialog *>(files)->accept();
		}
		else {
			boxes.push_back(test::describeModal(modal));
			test::closeModal(modal);
		}
	});
	poll.start();
	auto text = [](QWidget * w, const char * name) { return w->findChild<QLineEdit *>(name)->text().toStdString(); };
	auto save = [](CHL::ExportDialog & d) { d.findChild<QPushButton *>("pushButtonSave")->click(); };

	actions.push_back([&](CHL::ExportDialog & d) {
		d.findChild<QTabWidget *>("tabWidget")->setCurrentIndex(1);
		d.export2VectorWidget()->setDimension(200, 100);
		d.export2VectorWidget()->updateDimensions();
		save(d);
	});
	names.push_back(test::qs(m_dir + "/out/rh_200x100.svg"));
	w.exportChartWithDialog();
	EXPECT_TRUE(boxes.empty()) << boxes.front();
	EXPECT_FALSE(std::filesystem::exists(m_dir + "/out/rh_200x100.svg.pdf"));
	const std::string svg = test::readFile(m_dir + "/out/rh_200x100.svg");
	EXPECT_EQ(svg.compare(0, 5, "<?xml"), 0);
	EXPECT_NE(svg.find("<svg"), std::string::npos);

	std::vector<std::string> shown;
	auto look = [&](CHL::ExportDialog & d) {
		shown.push_back(text(d.export2VectorWidget(), "lineEditMMX") + "x" + text(d.export2VectorWidget(), "lineEditMMY"));
		const QComboBox * used = d.export2VectorWidget()->findChild<QComboBox *>("comboBoxLastPlotDimensions");
		for (int i = 1; i < used->count(); ++i)
			shown.push_back("used " + used->itemText(i).toStdString());
	};
	actions.push_back([&](CHL::ExportDialog & d) {
		look(d);
		d.findChild<QTabWidget *>("tabWidget")->setCurrentIndex(0);
		d.export2BitmapWidget()->setSize(CHL::Export2BitmapWidget::Size{ true, 500, 300, 120, false });
		save(d);
	});
	names.push_back(test::qs(m_dir + "/out/rh.png"));
	w.exportChartWithDialog();
	EXPECT_EQ(shown, (std::vector<std::string>{ "200x100", "used 200x100" }));
	const QImage png(test::qs(m_dir + "/out/rh.png"));
	EXPECT_EQ(png.size(), QSize(500, 300));
	// 120 dpi are 4724 dots per metre
	EXPECT_EQ(png.dotsPerMeterX(), 4724);

	// a new run of the program: the sizes come from its settings
	CHL::ExportDialog::setMemory(CHL::ExportDialog::Memory());
	shown.clear();
	std::string page;
	actions.push_back([&](CHL::ExportDialog & d) {
		look(d);
		page = std::to_string(d.findChild<QTabWidget *>("tabWidget")->currentIndex()) + " "
			+ text(d.export2BitmapWidget(), "lineEditPixelX") + "x" + text(d.export2BitmapWidget(), "lineEditPixelY");
	});
	{
		W next;
		next.resize(1200, 900);
		ASSERT_TRUE(next.openSession(test::qs(session)));
		ASSERT_TRUE(next.selectFile(test::qs(m_dir + "/wall/results/RelativeHumidity.h6o")));
		next.exportChartWithDialog();
	}
	poll.stop();
	EXPECT_EQ(shown, (std::vector<std::string>{ "200x100", "used 200x100" }));
	EXPECT_EQ(page, "0 500x300");
	CHL::ExportDialog::setMemory(CHL::ExportDialog::Memory());
}


// In German the list, the axes, the legend, the colour bar and the hovers name the quantities
// in German with German digits; the CSV keeps the output files' own words.
TEST_F(PlotwiseMainWindowTest, QuantitiesAndAxisTitlesSpeakGermanWhenTheProgramDoes) {
	const test::Run & corner = test::cornerRun();
	ASSERT_TRUE(corner.m_error.empty()) << corner.m_error;
	test::copyFolder(corner.m_results, m_dir + "/corner/results");
	const std::string results = m_dir + "/corner/results";
	QTranslator translator;
	ASSERT_TRUE(translator.load("Hygrion6_de", HYGRION_TRANSLATIONS_DIR));
	QCoreApplication::installTranslator(&translator);
	const QLocale before;
	PlotwiseApplication::setDefaultLocale("de");
	{
		typedef CHL::AbstractChartModel ACM;
		typedef CHL::AbstractCartesianChartModel CCM;
		W w;
		w.resize(1400, 1000);
		w.show();
		ASSERT_TRUE(w.openDirectory(test::qs(m_dir + "/corner")));
		const QTreeWidget & list = *w.fileList();
		const std::vector<std::pair<const char *, const char *> > quantities = {
			{ "Temperature field.h6o", "Temperatur" },
			{ "Relative humidity field.h6o", "Relative Luftfeuchte" },
			{ "Moisture content field.h6o", "Feuchtemassendichte" },
			{ "Moisture content integral.h6o", "Feuchtemassendichte, Integral" },
		};
		for (const std::pair<const char *, const char *> & q : quantities) {
			const QTreeWidgetItem * item = entry(list, q.first);
			ASSERT_NE(item, nullptr) << q.first;
			EXPECT_EQ(item->text(W::ColumnQuantity).toStdString(), q.second) << q.first;
		}
		// the header's types in German words, with the file's keywords in the tool tips
		struct Types {
			const char *	m_file;
			int				m_column;
			const char *	m_shown;
			const char *	m_toolTip;
		};
		const Types types[] = {
			{ "Temperature field.h6o", W::ColumnType, "Feld", "Werte der Elemente (FIELD)" },
			{ "Temperature field.h6o", W::ColumnSpace, "Einzelwerte",
			  "Einzelwerte jedes gewählten Elements bzw. jeder gewählten Seite (SINGLE)" },
			{ "Temperature field.h6o", W::ColumnTime, "Keine", "Werte wie zu den Ausgabezeitpunkten berechnet schreiben (NONE)" },
			{ "Moisture content integral.h6o", W::ColumnSpace, "Integral", "Volumen-/flächengewichtetes Integral (INTEGRAL)" },
			{ "Temperature - inner corner.h6o", W::ColumnSpace, "Mittelwert", "Volumen-/flächengewichteter Mittelwert (MEAN)" },
		};
		for (const Types & t : types) {
			const QTreeWidgetItem * item = entry(list, t.m_file);
			ASSERT_NE(item, nullptr) << t.m_file;
			EXPECT_EQ(item->text(t.m_column).toStdString(), t.m_shown) << t.m_file;
			EXPECT_EQ(item->toolTip(t.m_column).toStdString(), t.m_toolTip) << t.m_file;
		}

		ASSERT_TRUE(w.selectFile(test::qs(results + "/Temperature field.h6o")));
		w.colorMapView()->setTimeIndex(1);
		const PlotwiseColorGridModel & map = *w.colorMapView()->model();
		auto title = [](const CHL::AbstractChartModel & m, ACM::AxisPosition axis) {
			return m.axisData(axis, CCM::AxisTitleText).toString().toStdString();
		};
		EXPECT_EQ(title(map, ACM::AxisX), "Koordinate x [m]");
		EXPECT_EQ(title(map, ACM::AxisYLeft), "Koordinate y [m]");
		EXPECT_EQ(title(map, ACM::AxisYRight), "Temperatur [°C]");
		const PlotwiseOutputFile & f = *w.currentFile();
		const PlotwiseOutputFile::Position & cell = f.m_positions[0];
		const QString hover = w.colorMapView()->cellText(cell.m_coordinate[0], cell.m_coordinate[1]);
		EXPECT_TRUE(hover.startsWith(QString("Element %1 bei x = ").arg(cell.m_number))) << hover.toStdString();
		EXPECT_TRUE(hover.section('\n', -1).startsWith("Temperatur: ")) << hover.toStdString();
		const double v = test::readData(results + "/Temperature field.h6o").m_rows[1][0];
		EXPECT_EQ(hover.section('\n', -1), "Temperatur: " + QLocale().toString(v, 'g', QLocale::FloatingPointShortest) + " °C");
		EXPECT_TRUE(hover.section('\n', -1).contains(',')) << hover.toStdString();

		// the position box in German digits
		EXPECT_EQ(w.positionBox()->itemText(0).toStdString(),
				  "Element " + std::to_string(cell.m_number) + " (x = "
				  + QLocale().toString(cell.m_coordinate[0], 'g', 6).toStdString() + " m, y = "
				  + QLocale().toString(cell.m_coordinate[1], 'g', 6).toStdString() + " m)");
		w.setChartTab(W::ProfileTab);
		EXPECT_EQ(title(*w.profileView()->model(), ACM::AxisX), "Koordinate x [m]");
		EXPECT_EQ(title(*w.profileView()->model(), ACM::AxisYLeft), "Temperatur [°C]");

		ASSERT_TRUE(w.selectFile(test::qs(results + "/Temperature - inner corner.h6o")));
		const CHL::LineSeriesContentModel & series = *w.timeSeriesView()->model();
		EXPECT_EQ(title(series, ACM::AxisYLeft), "Temperatur [°C]");
		EXPECT_EQ(series.seriesData(0, CHL::AbstractLineSeriesModel::SeriesTitleText).toString().toStdString(),
				  "Temperatur [°C] - Temperature - inner corner.h6o");
		// the CSV keeps the file's words
		EXPECT_EQ(test::csvFields(test::textLines(w.timeSeriesView()->csvText())[0])[1],
				  "Temperature [C] Temperature - inner corner.h6o");

		// the chart that Hygrion6's session prepares: its standard texts in German too
		const std::string session = m_dir + "/corner.t4";
		test::writeFile(session, test::sessionText("corner", test::mapperBlock("corner", "Temperature",
																			   "Temperature field.h6o", false)));
		ASSERT_TRUE(w.openSession(test::qs(session)));
		EXPECT_EQ(w.fileList()->topLevelItem(1)->child(0)->text(W::ColumnQuantity).toStdString(), "Temperatur");
		// the chart's name as the session gives it, keyword and file, with the quantity in German
		EXPECT_EQ(w.fileList()->topLevelItem(1)->child(0)->text(W::ColumnFile).toStdString(),
				  "Temperatur [Temperature field.h6o]");
		ASSERT_TRUE(w.showMapper(0));
		EXPECT_EQ(title(map, ACM::AxisX), "Koordinate x [m]");
		EXPECT_EQ(title(map, ACM::AxisYLeft), "Koordinate y [m]");
		EXPECT_EQ(title(map, ACM::AxisYRight), "Temperatur [°C]");
		EXPECT_EQ(map.data(ACM::TitleText).toString().toStdString(), "Temperatur [Temperature field.h6o]");
	}
	QLocale::setDefault(before);
	QCoreApplication::removeTranslator(&translator);
}


// Help > Plotwise help (F1) opens the local page in the language of the texts. With a browser
// program that fails (the desktop's opener without a program for local pages ends with 3), the
// box names the local page once the program has ended; a page that is not installed is named in
// a box. While a box is open the window takes clicks (one test: the pages are copied beside the
// test program, where the program looks for them).
TEST_F(PlotwiseMainWindowTest, HelpOpensTheLocalHelpPage) {
	test::UrlRecorder urls;
	// the help pages of the build, where an installed program has them beside its folder
	const test::InstalledHelp help;
	ASSERT_TRUE(help.m_installed);
	const QString helpDir = help.m_dir;
	W w;
	const QList<QAction *> actions = w.menuBar()->actions().back()->menu()->actions();
	ASSERT_FALSE(actions.isEmpty());
	EXPECT_EQ(actions.front()->shortcut(), QKeySequence(QKeySequence::HelpContents));
	actions.front()->trigger();
	ASSERT_EQ(urls.m_urls.size(), 1u);
	const QString page = urls.m_urls[0].toLocalFile();
	EXPECT_TRUE(page.endsWith("/help/PlotwiseApp/PlotwiseApp_en.html")) << page.toStdString();
	EXPECT_NE(test::readFile(page.toStdString()).find("<h1>Post-processing: PlotwiseApp</h1>"), std::string::npos);
	EXPECT_EQ(PlotwiseApplication::helpPagePath("de"), QFileInfo(page).absolutePath() + "/PlotwiseApp_de.html");
	EXPECT_TRUE(QFileInfo::exists(PlotwiseApplication::helpPagePath("de")));

	// F1 with a failing browser program; a modal box would fail the test when closed after a second
	test::ModalGuard guard(1);
	QtVela::setLocalPageOpener(HYGRION_TEST_DATA_DIR "/qtvela/failing-opener/xdg-open");
	w.show();
	w.activateWindow();
	ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
	QTest::keyClick(&w, Qt::Key_F1);
	const bool failed = QTest::qWaitFor([&w]() { return visibleBoxes(w).size() == 1; }, 10000);
	QtVela::setLocalPageOpener(QString());
	ASSERT_TRUE(failed);
	QMessageBox * box = visibleBoxes(w).front();
	EXPECT_EQ(box->text(), "No program could be started to show the help page '" + page + "'.");
	EXPECT_EQ(box->windowModality(), Qt::NonModal);
	EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
	// a click on the window's tab bar, delivered through the window as the window system does
	QTabWidget * tabs = w.findChild<QTabWidget *>();
	ASSERT_NE(tabs, nullptr);
	ASSERT_EQ(tabs->currentIndex(), 0);
	clickThroughWindow(w, tabs->tabBar(), tabs->tabBar()->tabRect(1).center());
	EXPECT_EQ(tabs->currentIndex(), 1);
	EXPECT_TRUE(box->isVisible());
	closeBoxes(w);
	EXPECT_EQ(urls.m_urls.size(), 1u);

	// without the pages: a box names the page, nothing is opened
	ASSERT_TRUE(test::removeFolderOrLink(helpDir));
	EXPECT_FALSE(w.openHelp());
	const QList<QMessageBox *> boxes = visibleBoxes(w);
	ASSERT_EQ(boxes.size(), 1);
	EXPECT_NE(boxes[0]->text().toStdString().find("PlotwiseApp_en.html' is not installed."), std::string::npos)
		<< boxes[0]->text().toStdString();
	EXPECT_EQ(boxes[0]->windowModality(), Qt::NonModal);
	EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
	clickThroughWindow(w, tabs->tabBar(), tabs->tabBar()->tabRect(2).center());
	EXPECT_EQ(tabs->currentIndex(), 2);
	EXPECT_EQ(urls.m_urls.size(), 1u);
	closeBoxes(w);
}


// The about box only informs: the window behind it keeps working.
TEST_F(PlotwiseMainWindowTest, TheAboutBoxLeavesTheWindowWorking) {
	test::ModalGuard guard(1);
	W w;
	w.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
	const QList<QAction *> actions = w.menuBar()->actions().back()->menu()->actions();
	ASSERT_EQ(actions.size(), 2);
	actions.back()->trigger();
	ASSERT_EQ(visibleBoxes(w).size(), 1);
	EXPECT_EQ(visibleBoxes(w).front()->windowTitle(), "About Plotwise");
	EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
	QTabWidget * tabs = w.findChild<QTabWidget *>();
	ASSERT_NE(tabs, nullptr);
	clickThroughWindow(w, tabs->tabBar(), tabs->tabBar()->tabRect(2).center());
	EXPECT_EQ(tabs->currentIndex(), 2);
	closeBoxes(w);
}


// Every dialog of the program within its screen: a box grown beyond the screen (as a long text
// makes it) comes back inside it, so does a dialog of the program's own that opens too large.
TEST_F(PlotwiseMainWindowTest, DialogsStayWithinTheScreen) {
	ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
	const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
	test::ModalGuard guard(1);
	W w;
	w.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
	const QList<QAction *> actions = w.menuBar()->actions().back()->menu()->actions();
	actions.back()->trigger();
	ASSERT_EQ(visibleBoxes(w).size(), 1);
	QMessageBox * box = visibleBoxes(w).front();
	box->resize(available.width() + 400, available.height() + 300);
	QTest::qWait(50);
	EXPECT_TRUE(available.contains(box->frameGeometry()));
	closeBoxes(w);

	QDialog dialog(&w);
	dialog.resize(available.width() + 400, available.height() + 300);
	dialog.show();
	QTest::qWait(50);
	EXPECT_TRUE(available.contains(dialog.frameGeometry()));
}


// "--lang" as Hygrion6 takes it: the option is known, its value the language; without it the
// language is that of Hygrion6.
TEST(PlotwiseAppTest, TakesTheLanguageOptionOfHygrion6) {
	struct Case {
		std::vector<const char *>	args;
		const char *				language;
	};
	const Case cases[] = {
		{ { "PlotwiseApp", "--lang=de" }, "de" },
		{ { "PlotwiseApp", "--lang=en", "walls.t4" }, "en" },
		{ { "PlotwiseApp", "walls.t4" }, "" },
	};
	for (const Case & c : cases) {
		std::ostringstream err;
		QStringList paths;
		EXPECT_TRUE(PlotwiseApplication::readArguments(static_cast<int>(c.args.size()), c.args.data(), paths, err))
			<< err.str();
		EXPECT_EQ(PlotwiseApplication::languageOption(static_cast<int>(c.args.size()), c.args.data()).toStdString(), c.language);
	}
	// a language that is not shipped ends the start, naming those there are
	{
		const std::vector<const char *> args = { "PlotwiseApp", "--lang=it", "walls.t4" };
		std::ostringstream err;
		QStringList paths;
		EXPECT_FALSE(PlotwiseApplication::readArguments(static_cast<int>(args.size()), args.data(), paths, err));
		EXPECT_EQ(err.str(), "Language 'it' is not available; available languages: en, de.\n");
	}
	KOR::ArgParser args;
	PlotwiseApplication::setupArgParser(args);
	std::ostringstream help;
	args.printHelp(help);
	EXPECT_NE(help.str().find("--lang"), std::string::npos) << help.str();
}
