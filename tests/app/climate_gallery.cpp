// Shows the climate file widgets in real windows, to look at under Xvfb: the location widget over
// a small climate database (the tree with its availability bars, the description and the five
// charts of the preview), the location widget on its file tab with 100 days of data from outside
// the databases, the dialog that adds a user climate file, or the climate view alone.
//
// Usage: climate_gallery location|file|add|view [seconds] [screenshot.png]
//        (default 30 seconds; 0 runs until closed)

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <KOR_Path.h>

#include <HYGRION_Project.h>
#include <MTEO_ClimateDataLoader.h>

#include <QtVela_BrowseFilenameWidget.h>
#include <QtVela_Directories.h>

#include "HyrAddUserClimateDialog.h"
#include "HyrClimateFileInfo.h"
#include "HyrClimateLocationWidget_2.h"
#include "HyrClimateViewWidget.h"
#include "HyrConstants.h"
#include "HyrProjectHandler.h"
#include "HyrSettings.h"
#include "SampleClimateYear.h"

using MTEO::ClimateDataLoader;
using test::sampleYear;
using test::writeSampleClimate;


// The sample files and the project are prepared in the same way for every mode; the mode then
// decides which single widget is built. The files must be on disk and the directories set before
// that widget is created, since it may read them from then on.
int main(int argc, char ** argv) {
	QTemporaryDir home(QDir::tempPath() + "/hygrion-climate-gallery-XXXXXX");
	qputenv("HOME", QFile::encodeName(home.path()));
	qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/.config"));
	qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + "/.local/share"));
	QtVela::Directories::appname = HYR_PROGRAM_NAME;
	QtVela::Directories::devdir = HYR_PROGRAM_NAME;
	QApplication app(argc, argv);
	QApplication::setApplicationName(HYR_APPLICATION_NAME);
	// Registers the compiled-in resources by hand, which Qt needs when they are linked from a
	// static library.
	Q_INIT_RESOURCE(Hygrion6);
	// Only "add", "view" and "file" are tested for below; any other text behaves like "location".
	const QString mode = argc > 1 ? QString(argv[1]) : QString("location");
	const int seconds = argc > 2 ? std::atoi(argv[2]) : 30;
	const QString screenshot = argc > 3 ? QString(argv[3]) : QString();

	HyrSettings settings(HYR_ORGANIZATION, HYR_APPLICATION_NAME);
	settings.setDefaults();
	const QString database = home.path() + "/DB_climate";
	const QString user = home.path() + "/DB_user";
	// This has to follow setDefaults(), so that the defaults can't replace the temporary database
	// folders.
	settings.m_directories[HyrSettings::DT_CLIMATE_DATABASE] = database;
	settings.m_directories[HyrSettings::DT_USER_CLIMATE_DATABASE] = user;
	writeSampleClimate(database + "/DE/DE-04-TRY-2010__Potsdam__Jahr_00000K0_00081m.c6b", sampleYear("Potsdam", 52.38, 13.06, 9));
	ClimateDataLoader noLongwave = sampleYear("Dresden", 51.05, 13.74, 9.5);
	// 8760 is 365 * 24, one value for each hour of a year. The series keeps its full length and
	// holds only zeros, so this file differs from the others by a quantity without data.
	noLongwave.m_data[ClimateDataLoader::LWRadiationSkyEmission].assign(8760, 0);
	writeSampleClimate(database + "/DE/Saxony/Dresden.c6b", noLongwave);
	ClimateDataLoader noRain = sampleYear("Munich", 48.14, 11.58, 8);
	noRain.m_data[ClimateDataLoader::RainFluxHorizontal].assign(8760, 0);
	writeSampleClimate(database + "/DE/Bavaria/Munich.c6b", noRain);
	writeSampleClimate(user + "/Own/Garden.c6b", sampleYear("Garden", 52.4, 13.1, 10));
	// The station file lies outside both database folders and serves as the input of the "add"
	// mode.
	const QString station = home.path() + "/Station.epw";
	sampleYear("Station", 50, 10, 10).writeClimateDataEPW(KOR::Path(station.toStdString()));

	// 100 days of hourly values, outside the databases
	ClimateDataLoader days = sampleYear("Field station", 47.5, 8.5, 12);
	days.m_timePoints.resize(2400);
	// Times are in seconds and mark the end of each hour: the first is 3600 and the last 2400 *
	// 3600 = 8640000, which is exactly 100 days.
	for (unsigned int i = 0; i < 2400; ++i)
		days.m_timePoints[i] = 3600.0 * (i + 1);
	// Every series is cut to its first 2400 values so that it stays as long as the list of time
	// points.
	for (std::vector<double> & series : days.m_data)
		series.resize(2400);
	const QString hundredDays = home.path() + "/files/HundredDays.c6b";
	writeSampleClimate(hundredDays, days);

	HyrProjectHandler handler;
	handler.createProject();
	// The path has to be in the project before updateFromProject() is called on the location
	// widget further down.
	if (mode == "file")
		handler.project().m_init.m_climateDataFilePath = KOR::Path(hundredDays.toStdString());

	// Just one of the three typed pointers is set later; the others stay null, which makes the
	// deletes at the end harmless for them.
	QWidget * shown = nullptr;
	HyrClimateLocationWidget_2 * location = nullptr;
	HyrAddUserClimateDialog * add = nullptr;
	HyrClimateViewWidget * view = nullptr;
	if (mode == "add") {
		add = new HyrAddUserClimateDialog(nullptr);
		// Child widgets are found by object name at run time, so the compiler won't notice if one
		// is renamed in the dialog.
		QtVela::BrowseFilenameWidget * path = add->findChild<QtVela::BrowseFilenameWidget *>("editClimatePath");
		path->m_lineEdit->setText(station);
		// Setting the text from code doesn't make a line edit report that editing has finished, so
		// the signal is emitted by hand to stand in for the user's input.
		emit path->editingFinished();
		add->findChild<QComboBox *>("comboBoxCategory1")->setEditText("Own");
		add->findChild<QComboBox *>("comboBoxCategory2")->setEditText("Stations");
		// Calling by name goes through Qt's meta-object system, which also reaches slots that
		// aren't public. In the same thread the call runs at once, after both categories are
		// filled in.
		QMetaObject::invokeMethod(add, "updateUI");
		shown = add;
	}
	else if (mode == "view") {
		view = new HyrClimateViewWidget(nullptr);
		HyrClimateFileInfo info;
		// This must stay the same path as the Potsdam file written above.
		info.readInfo(QFileInfo(database + "/DE/DE-04-TRY-2010__Potsdam__Jahr_00000K0_00081m.c6b"), true, false);
		view->setClimateFileInfo(info);
		view->resize(490, 993);
		shown = view;
	}
	else {
		location = new HyrClimateLocationWidget_2(nullptr);
		location->updateFromProject();
		// click() triggers the button's signals as a user's click would, whereas "file" keeps the
		// state that updateFromProject() left.
		if (mode != "file")
			location->findChild<QRadioButton *>("radioButtonSelectClimate")->click();
		location->resize(1400, 900);
		shown = location;
	}
	shown->setWindowTitle("Climate gallery: " + mode);
	shown->show();
	// The picture is taken after 1500 ms, so a run of 1 second ends before it; use 0 or at least 2
	// seconds with a screenshot.
	if (!screenshot.isEmpty())
		QTimer::singleShot(1500, shown, [shown, screenshot]() { shown->grab().save(screenshot); });
	if (seconds > 0)
		QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
	// The result is held back so that the widgets, which have no parent to delete them, are
	// destroyed while the application, settings and handler still exist.
	const int result = app.exec();
	delete location;
	delete add;
	delete view;
	return result;
}
