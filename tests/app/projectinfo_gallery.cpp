/*! A program to look at the project properties view and the project information dialog as a
	user sees them (under Xvfb):

	projectinfo_gallery view [de]     the main window on its project properties view: a small
	                                  climate database with a station of the project, the project
	                                  description beside it
	projectinfo_gallery dialog [de]   the project information dialog over the main window

	The project, the climate databases and the station list of the climate location lie in a
	temporary folder, which is also home: nothing of the developer's is read or changed, and no
	request leaves the machine. The program ends after 60 s.
*/
#include <algorithm>
#include <cmath>
#include <cstdio>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QUrl>

#include <HYGRION_Project.h>

#include <MTEO_ClimateDataLoader.h>

#include <QtVela_Directories.h>

#include "HyrConstants.h"
#include "HyrMainWindow.h"
#include "HyrProjectHandler.h"
#include "HyrProjectInformationDialog.h"
#include "HyrProjectPropertiesView.h"
#include "HyrSettings.h"

namespace {

/*! One year of hourly values with a daily and an annual swing, at Dresden. */
void writeStation(const QString & path) {
	MTEO::ClimateDataLoader data;
	const unsigned int n = MTEO::ClimateDataLoader::HOURS_PER_YEAR;
	for (unsigned int c = 0; c < MTEO::ClimateDataLoader::NUM_ClimateQuantity; ++c)
		data.m_data[c].resize(n);
	for (unsigned int h = 0; h < n; ++h) {
		const double day = (h % 24) / 24.0;
		const double year = h / double(n);
		data.m_data[MTEO::ClimateDataLoader::Temperature][h] = 9 - 10 * std::cos(6.2832 * year) - 4 * std::cos(6.2832 * day);
		data.m_data[MTEO::ClimateDataLoader::RelativeHumidity][h] = 75 + 10 * std::cos(6.2832 * day);
		data.m_data[MTEO::ClimateDataLoader::SWRadiationDirect][h] = std::max(0.0, -400 * std::cos(6.2832 * day));
		data.m_data[MTEO::ClimateDataLoader::SWRadiationDiffuse][h] = std::max(0.0, -120 * std::cos(6.2832 * day));
		data.m_data[MTEO::ClimateDataLoader::WindDirection][h] = 240;
		data.m_data[MTEO::ClimateDataLoader::WindVelocity][h] = 3;
		data.m_data[MTEO::ClimateDataLoader::LWRadiationSkyEmission][h] = 300;
		data.m_data[MTEO::ClimateDataLoader::GasPressure][h] = 101325;
		data.m_data[MTEO::ClimateDataLoader::RainFluxHorizontal][h] = h % 97 == 0 ? 2 : 0;
	}
	data.m_city = "en:Dresden|de:Dresden";
	data.m_country = "de:Deutschland|en:Germany";
	data.m_source = "Test reference year";
	data.m_comment = "A year made up for looking at the climate location.";
	data.m_longitude = 13.74;
	data.m_latitude = 51.05;
	data.m_elevation = 112;
	data.m_timeZone = 1;
	data.m_startYear = 2010;
	data.updateCheckBits();
	QDir().mkpath(QFileInfo(path).absolutePath());
	data.writeClimateDataKOR(KOR::Path(path.toStdString()));
}

} // namespace


int main(int argc, char ** argv) {
	QTemporaryDir home(QDir::tempPath() + "/hygrion-projectinfo-gallery-XXXXXX");
	qputenv("HOME", QFile::encodeName(home.path()));
	qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/.config"));
	qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + "/.local/share"));
	QtVela::Directories::appname = HYR_PROGRAM_NAME;
	QtVela::Directories::devdir = HYR_PROGRAM_NAME;
	QApplication app(argc, argv);
	QApplication::setApplicationName(HYR_APPLICATION_NAME);
	Q_INIT_RESOURCE(Hygrion6);
	const QString mode = argc > 1 ? QString(argv[1]) : QString();
	if (mode != "view" && mode != "dialog") {
		std::fprintf(stderr, "Usage: projectinfo_gallery view|dialog [de]\n");
		return 1;
	}
	QTranslator translator;
	if (argc > 2 && QString(argv[2]) == "de" && translator.load(QString(HYGRION_GALLERY_TRANSLATIONS) + "/Hygrion6_de.qm"))
		QCoreApplication::installTranslator(&translator);

	const QString dir = home.path();
	writeStation(dir + "/climate/Germany/Dresden_TRY_2010.c6b");
	writeStation(dir + "/climate/Germany/Potsdam_TRY_2010.c6b");
	writeStation(dir + "/userclimate/My site.c6b");
	QFile list(dir + "/server/complete_climate.json");
	QDir().mkpath(dir + "/server");
	if (list.open(QIODevice::WriteOnly))
		list.write("[]");
	list.close();
	HyrProjectPropertiesView::setClimateServerURL(QUrl::fromLocalFile(dir + "/server").toString());

	HyrSettings settings(HYR_ORGANIZATION, HYR_APPLICATION_NAME);
	settings.setDefaults();
	settings.m_directories[HyrSettings::DT_CLIMATE_DATABASE] = dir + "/climate";
	settings.m_directories[HyrSettings::DT_USER_CLIMATE_DATABASE] = dir + "/userclimate";

	HyrMainWindow window;
	HyrProjectHandler & handler = window.projectHandler();
	handler.createProject();
	HYGRION::Project & p = handler.project();
	p.m_projectName = "Villa K\xc3\xbchn, north wall";
	p.m_location = "Dresden";
	p.m_constructionID = "AW-01";
	p.m_userName = "A. Meier";
	p.m_company = "Meier & Partner";
	p.m_description = "<p>Solid brick wall, <b>interior insulation</b> with calcium silicate, 60 mm.</p>";
	p.m_comment = "<p><b>Retrofit of a listed villa</b></p><p>Brick masonry of 1905, 38 cm, lime plaster both sides. "
				  "Interior insulation with <i>calcium silicate</i>; the question is whether the beam heads stay dry.</p>"
				  "<ul><li>driving rain from west</li><li>indoor climate WTA normal load</li></ul>";
	p.m_init.m_climateDataFilePath = KOR::Path("${Climate Database}/Germany/Dresden_TRY_2010.c6b");
	QDir().mkpath(dir + "/project");
	if (!handler.write(dir + "/project/villa.h6p"))
		std::fprintf(stderr, "Cannot write the project.\n");
	handler.setModified(HYR_MODIFICATION_PROJECT_REPLACED, nullptr);
	window.onUpdateActions();
	window.resize(1580, 960);
	window.show();
	if (QAction * a = window.findChild<QAction *>("actionViewShowProjectInformation"))
		a->trigger();
	if (mode == "dialog") {
		QTimer::singleShot(500, &window, [&window]() {
			HyrProjectInformationDialog dialog(&window);
			QTimer::singleShot(59000, &dialog, &QDialog::reject);
			dialog.exec();
		});
	}
	QTimer::singleShot(60000, &app, &QApplication::quit);
	return app.exec();
}
