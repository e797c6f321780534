// The post-processing window of PlotwiseApp on the result set of a ten-year hourly run of a 1D
// wall of 50 elements: 20 output files of 87,600 rows (4 profiles of the 50 elements, 16 single
// values), in the text form (the solver's default) and in the binary form; and on a large 2D
// result: three fields of a 30 x 23 grid (690 elements) written every hour of a year in the binary
// form (8,760 rows, 48 MB each). Prints the time to list a set (session opened, every header
// read, the list filled), the time of each kind of chart from the click on its file to the drawn
// chart (the file's rows not read before), and the peak memory of the process. Best and median
// of five runs.
//
// Usage: bench_postproc [folder]   (the result sets are written below the folder, by default a
//                                   temporary one that is removed at the end; runs offscreen
//                                   unless QT_QPA_PLATFORM is set)

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <KOR_Color.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageHandlerRegistry.h>
#include <KOR_Path.h>

#include <RESFILE_GeoFile.h>
#include <RESFILE_ResFile.h>

#include <Chl_Chart.h>

#include "PlotwiseColorMapView.h"
#include "PlotwiseMainWindow.h"
#include "PlotwiseProfileView.h"


namespace {

const unsigned int ELEMENTS = 50;
const std::size_t ROWS = 87600;
const int RUNS = 5;

/*! The peak resident memory of the process in MB (VmHWM). */
double peakMemoryMB() {
	std::ifstream status("/proc/self/status");
	std::string line;
	while (std::getline(status, line)) {
		if (line.rfind("VmHWM:", 0) == 0)
			return std::stod(line.substr(6)) / 1024.0;
	}
	return 0;
}

/*! The 1D wall: 50 elements of 5 mm. */
unsigned int writeGeometry(const std::string & folder) {
	RESFILE::GeoFile geo;
	RESFILE::GeoFile::Material m;
	m.ID = 1;
	m.color = KOR::Color::fromQRgb(0xffb04a30u);
	m.name = "Masonry";
	geo.m_materials.push_back(m);
	geo.m_grid.xWidths.assign(ELEMENTS, 0.005);
	geo.m_grid.yWidths = { 1 };
	geo.m_grid.zWidths = { 1 };
	for (unsigned int i = 0; i < ELEMENTS; ++i) {
		RESFILE::GeoFile::Element e;
		e.n = i;
		e.x = 0.0025 + 0.005 * i;
		e.y = 0.5;
		e.i = i;
		geo.m_elements.push_back(e);
	}
	for (unsigned int i = 0; i <= ELEMENTS; ++i) {
		RESFILE::GeoFile::Side s;
		s.n = i;
		s.x = 0.005 * i;
		s.y = 0.5;
		s.i = i;
		geo.m_sides.push_back(s);
	}
	geo.m_filename = KOR::Path(folder + "/wall.g6b");
	geo.write(nullptr);
	return geo.hashCode();
}

/*! One output file of 87,600 hourly rows: a daily and a yearly wave with depth. */
void writeOutput(const std::string & path, bool binary, const char * quantity, const char * unit, bool profile,
				 unsigned int hash, double phase)
{
	RESFILE::ResFile f;
	f.m_filename = KOR::Path(path);
	f.m_isBinary = binary;
	f.m_type = RESFILE::ResFile::FIELD;
	f.m_projectFileName = "wall.h6p";
	f.m_geoFileName = KOR::Path("wall.g6b");
	f.m_geoFileHash = hash;
	f.m_quantity = quantity;
	f.m_quantityKeyword = quantity;
	f.m_spaceType = profile ? RESFILE::ResFile::SPACE_SINGLE : RESFILE::ResFile::SPACE_MEAN;
	f.m_timeType = RESFILE::ResFile::TIME_NONE;
	f.m_valueUnit = unit;
	f.m_timeUnit = "h";
	f.m_startYear = 2015;
	for (unsigned int i = 0; i < ELEMENTS; ++i)
		f.m_nums.push_back(i);
	f.writeRows(ROWS, [&](std::size_t i, std::vector<double> & values) {
		const double h = static_cast<double>(i);
		values.resize(profile ? ELEMENTS : 1);
		for (std::size_t p = 0; p < values.size(); ++p)
			values[p] = 10 + 8 * std::sin(2 * M_PI * h / 8760 + phase) * std::exp(-0.05 * static_cast<double>(p))
						+ 3 * std::sin(2 * M_PI * h / 24) * std::exp(-0.3 * static_cast<double>(p));
		return 3600.0 * h;
	}, nullptr);
}

/*! A result set of 20 files and its session in 'folder'; returns the session file. */
std::string writeResultSet(const std::string & folder, bool binary) {
	const std::string results = folder + "/wall/results";
	std::filesystem::create_directories(results);
	const unsigned int hash = writeGeometry(results);
	const char * const ext = binary ? ".h6b" : ".h6o";
	const char * const profiles[4][2] = { { "Temperature", "C" }, { "RelativeHumidity", "%" },
										  { "MoistureMassDensity", "kg/m3" }, { "VaporPressure", "Pa" } };
	for (int n = 0; n < 4; ++n)
		writeOutput(results + "/profile" + std::to_string(n) + ext, binary, profiles[n][0], profiles[n][1], true, hash, n);
	for (int n = 0; n < 16; ++n)
		writeOutput(results + "/value" + std::to_string(n) + ext, binary, "Temperature", "C", false, hash, 0.1 * n);
	const std::string session = folder + "/walls.t4";
	std::ofstream out(session);
	out << "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Plotwise fileVersion=\"1.0\">\n\t<Directories>\n"
		   "\t\t<Directory>\n\t\t\t<Path>.</Path>\n\t\t\t<SubDir Checked=\"1\">wall</SubDir>\n\t\t</Directory>\n"
		   "\t</Directories>\n</Plotwise>\n";
	return session;
}

/*! The chart drawn as on screen. */
void draw(PlotwiseMainWindow & w) {
	w.currentChart()->replot();
	w.currentChart()->grab();
}

/*! Best and median of RUNS runs of 'action' after 'setup' (not timed) each, in ms. */
void timeRuns(const char * what, const std::function<void()> & setup, const std::function<void()> & action) {
	std::vector<double> ms;
	for (int r = 0; r < RUNS; ++r) {
		setup();
		const auto start = std::chrono::steady_clock::now();
		action();
		ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
	}
	std::sort(ms.begin(), ms.end());
	std::printf("%-52s best %8.2f ms   median %8.2f ms\n", what, ms.front(), ms[ms.size() / 2]);
}

/*! Times the listing of 'session' in a new window (window, session, headers, list). */
void timeListing(const char * what, const std::string & session) {
	std::unique_ptr<PlotwiseMainWindow> fresh;
	timeRuns(what, [&]() { fresh.reset(); }, [&]() {
		fresh.reset(new PlotwiseMainWindow);
		fresh->resize(1400, 900);
		fresh->openSession(QString::fromStdString(session));
		QApplication::processEvents();
	});
}

/*! A new window on 'session' showing 'tab'; the one before goes first. */
void openWindow(std::unique_ptr<PlotwiseMainWindow> & w, const std::string & session, PlotwiseMainWindow::ChartTab tab) {
	w.reset();
	w.reset(new PlotwiseMainWindow);
	w->resize(1400, 900);
	w->show();
	w->openSession(QString::fromStdString(session));
	w->setChartTab(tab);
	QApplication::processEvents();
}

void runSet(const std::string & session, bool binary) {
	const std::string results = QFileInfo(QString::fromStdString(session)).absolutePath().toStdString() + "/wall/results";
	const char * const ext = binary ? ".h6b" : ".h6o";
	std::printf("\n%s form (%s)\n", binary ? "binary" : "text", results.c_str());
	const QString value = QString::fromStdString(results + "/value0" + ext);
	const QString profile = QString::fromStdString(results + "/profile1" + ext);
	auto valueFile = [&](int n) { return QString::fromStdString(results + "/value" + std::to_string(n) + ext); };

	timeListing("list 20 files (window, session, headers, list)", session);

	// every click below is on a file not read yet: each run opens the session in a new window
	std::unique_ptr<PlotwiseMainWindow> w;
	auto open = [&](PlotwiseMainWindow::ChartTab tab) { openWindow(w, session, tab); };
	timeRuns("click on a value: its time series", [&]() { open(PlotwiseMainWindow::TimeSeriesTab); }, [&]() {
		w->selectFile(value);
		draw(*w);
	});
	// a click on a profile shows the profile; its time series tab then shows the outside surface
	timeRuns("profile file, then its time series tab", [&]() { open(PlotwiseMainWindow::TimeSeriesTab); }, [&]() {
		w->selectFile(profile);
		w->setChartTab(PlotwiseMainWindow::TimeSeriesTab);
		draw(*w);
	});
	int depth = 0;
	timeRuns("time series of the profile at another depth", [&]() { depth += 7; }, [&]() {
		w->setPosition(static_cast<unsigned int>(depth));
		draw(*w);
	});
	timeRuns("click on a profile: the profile at a time", [&]() { open(PlotwiseMainWindow::ProfileTab); }, [&]() {
		w->selectFile(profile);
		draw(*w);
	});
	timeRuns("click on a profile: with extremes over all times", [&]() {
		open(PlotwiseMainWindow::ProfileTab);
		w->profileView()->setExtremesVisible(true);
	}, [&]() {
		w->selectFile(profile);
		draw(*w);
	});
	unsigned int index = 0;
	timeRuns("profile: time slider moved by one day", [&]() { index += 24; }, [&]() {
		w->profileView()->setTimeIndex(index);
		draw(*w);
	});
	timeRuns("tick of a 4th value file: 4 curves of 87,600 points", [&]() {
		open(PlotwiseMainWindow::TimeSeriesTab);
		for (int n = 0; n < 3; ++n)
			w->setFileChecked(valueFile(n), true);
	}, [&]() {
		w->setFileChecked(valueFile(3), true);
		draw(*w);
	});
	timeRuns("reload of the unchanged 20 files, 4 curves drawn", [&]() {}, [&]() {
		w->reload();
		draw(*w);
	});
	w.reset();
	std::printf("peak memory of the process so far: %.0f MB\n", peakMemoryMB());
}

/*! The 2D grid of the large field result: 30 x 23 cells of 1 cm, the left half one material,
	the right half another.
*/
const unsigned int COLUMNS = 30;
const unsigned int ROWS_2D = 23;
const std::size_t HOURS = 8760;

unsigned int writeGeometry2D(const std::string & folder) {
	RESFILE::GeoFile geo;
	for (unsigned int m = 0; m < 2; ++m) {
		RESFILE::GeoFile::Material mat;
		mat.ID = m + 1;
		mat.color = KOR::Color::fromQRgb(m == 0 ? 0xffb04a30u : 0xfff0e060u);
		mat.name = m == 0 ? "Masonry" : "Insulation";
		geo.m_materials.push_back(mat);
	}
	geo.m_grid.xWidths.assign(COLUMNS, 0.01);
	geo.m_grid.yWidths.assign(ROWS_2D, 0.01);
	geo.m_grid.zWidths = { 1 };
	for (unsigned int j = 0; j < ROWS_2D; ++j) {
		for (unsigned int i = 0; i < COLUMNS; ++i) {
			RESFILE::GeoFile::Element e;
			e.n = j * COLUMNS + i;
			e.x = 0.005 + 0.01 * i;
			e.y = 0.005 + 0.01 * j;
			e.i = i;
			e.j = j;
			e.materialIndex = i < COLUMNS / 2 ? 0 : 1;
			geo.m_elements.push_back(e);
		}
	}
	geo.m_sides.resize(1);
	geo.m_filename = KOR::Path(folder + "/corner.g6b");
	geo.write(nullptr);
	return geo.hashCode();
}

/*! A session of three hourly fields over a year; returns the session file. */
std::string writeLarge2D(const std::string & folder) {
	const std::string results = folder + "/corner/results";
	std::filesystem::create_directories(results);
	const unsigned int hash = writeGeometry2D(results);
	const char * const fields[3][2] = { { "Temperature", "C" }, { "RelativeHumidity", "%" },
										{ "MoistureMassDensity", "kg/m3" } };
	for (int n = 0; n < 3; ++n) {
		RESFILE::ResFile f;
		f.m_filename = KOR::Path(results + "/field" + std::to_string(n) + ".h6b");
		f.m_isBinary = true;
		f.m_type = RESFILE::ResFile::FIELD;
		f.m_projectFileName = "corner.h6p";
		f.m_geoFileName = KOR::Path("corner.g6b");
		f.m_geoFileHash = hash;
		f.m_quantity = fields[n][0];
		f.m_quantityKeyword = fields[n][0];
		f.m_spaceType = RESFILE::ResFile::SPACE_SINGLE;
		f.m_timeType = RESFILE::ResFile::TIME_NONE;
		f.m_valueUnit = fields[n][1];
		f.m_timeUnit = "h";
		f.m_startYear = 2020;
		for (unsigned int e = 0; e < COLUMNS * ROWS_2D; ++e)
			f.m_nums.push_back(e);
		f.writeRows(HOURS, [&](std::size_t i, std::vector<double> & values) {
			const double h = static_cast<double>(i);
			values.resize(COLUMNS * ROWS_2D);
			for (std::size_t e = 0; e < values.size(); ++e) {
				const double depth = static_cast<double>(e % COLUMNS);
				values[e] = 10 + n + 8 * std::sin(2 * M_PI * h / 8760) * std::exp(-0.1 * depth)
							+ 3 * std::sin(2 * M_PI * h / 24) * std::exp(-0.4 * depth);
			}
			return 3600.0 * h;
		}, nullptr);
	}
	const std::string session = folder + "/corner.t4";
	std::ofstream out(session);
	out << "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Plotwise fileVersion=\"1.0\">\n\t<Directories>\n"
		   "\t\t<Directory>\n\t\t\t<Path>.</Path>\n\t\t\t<SubDir Checked=\"1\">corner</SubDir>\n\t\t</Directory>\n"
		   "\t</Directories>\n</Plotwise>\n";
	return session;
}

void runLarge2D(const std::string & session) {
	const std::string results = QFileInfo(QString::fromStdString(session)).absolutePath().toStdString() + "/corner/results";
	std::printf("\nlarge 2D result: 3 fields of %u elements x %zu hourly rows, binary (%s)\n", COLUMNS * ROWS_2D, HOURS,
				results.c_str());
	const QString field = QString::fromStdString(results + "/field2.h6b");
	timeListing("list 3 files (window, session, headers, list)", session);

	std::unique_ptr<PlotwiseMainWindow> w;
	auto open = [&](PlotwiseMainWindow::ChartTab tab) { openWindow(w, session, tab); };
	// a cell in the middle of the grid
	const unsigned int cell = (ROWS_2D / 2) * COLUMNS + COLUMNS / 2;
	timeRuns("click on a field: its colour map", [&]() { open(PlotwiseMainWindow::ColorMapTab); }, [&]() {
		w->selectFile(field);
		draw(*w);
	});
	unsigned int index = 0;
	timeRuns("colour map: time slider moved by one day", [&]() { index += 24; }, [&]() {
		w->colorMapView()->setTimeIndex(index);
		draw(*w);
	});
	timeRuns("colour map: colour range over all times", [&]() {
		open(PlotwiseMainWindow::ColorMapTab);
		w->selectFile(field);
	}, [&]() {
		w->colorMapView()->setFixedRange(true);
		draw(*w);
	});
	timeRuns("click on a cell: its time series over the year", [&]() {
		open(PlotwiseMainWindow::ColorMapTab);
		w->selectFile(field);
		w->setChartTab(PlotwiseMainWindow::TimeSeriesTab);
	}, [&]() {
		w->setPosition(cell);
		draw(*w);
	});
	timeRuns("profile along the row through the cell", [&]() {
		open(PlotwiseMainWindow::ColorMapTab);
		w->selectFile(field);
		w->setPosition(cell);
	}, [&]() {
		w->setChartTab(PlotwiseMainWindow::ProfileTab);
		draw(*w);
	});
	timeRuns("profile: along the column instead", [&]() {}, [&]() {
		w->profileView()->setLine(PlotwiseProfileView::AlongColumn, cell);
		draw(*w);
	});
	timeRuns("profile: time slider moved by one day", [&]() { index += 24; }, [&]() {
		w->profileView()->setTimeIndex(index);
		draw(*w);
	});
	w.reset();
	std::printf("peak memory of the process so far: %.0f MB\n", peakMemoryMB());
}

} // namespace

int main(int argc, char ** argv) {
	if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
		qputenv("QT_QPA_PLATFORM", "offscreen");
	// the viewer's settings of the benchmark stay in a folder of its own
	QTemporaryDir home;
	qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
	QApplication app(argc, argv);
	// the chart library's progress lines stay off the console
	KOR::MessageHandler messages;
	messages.setConsoleVerbosityLevel(1);
	KOR::MessageHandlerRegistry::instance().setMessageHandler(&messages);
	QTemporaryDir scratch;
	const std::string root = argc > 1 ? std::string(argv[1]) : scratch.path().toStdString();
	std::printf("result sets of 20 files x %zu rows (4 profiles of %u elements, 16 single values)\n", ROWS, ELEMENTS);
	std::printf("memory before: %.0f MB\n", peakMemoryMB());
	const std::string text = writeResultSet(root + "/text", false);
	const std::string binary = writeResultSet(root + "/binary", true);
	std::printf("written; peak memory while writing: %.0f MB\n", peakMemoryMB());
	runSet(text, false);
	runSet(binary, true);
	runLarge2D(writeLarge2D(root + "/large2d"));
	return 0;
}
