/*! A program to look at the project properties view and the project information dialog as a
	user sees them (under Xvfb):

	projectinfo_gallery view [de]     the main window on its project properties view: a small
	                                  climate database with a station of the project, the project
	                                  description beside it
	projectinfo_gallery dialog [de]   the project information dialog over the main window

	The project, the climate databases and the station list of the climate location lie in a
	temporary folder, which is also home: nothing of the developer's is read or changed, and the
	climate location asks no server for its station list. The program ends after 60 s.
*/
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

#include <QtVela_Directories.h>

#include "HyrConstants.h"
#include "HyrMainWindow.h"
#include "HyrProjectHandler.h"
#include "HyrProjectInformationDialog.h"
#include "HyrProjectPropertiesView.h"
#include "HyrSettings.h"
#include "SampleClimateYear.h"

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
	test::writeSampleClimate(dir + "/climate/Germany/Dresden_TRY_2010.c6b", test::sampleYear("Dresden", 51.05, 13.74, 9.5));
	test::writeSampleClimate(dir + "/climate/Germany/Potsdam_TRY_2010.c6b", test::sampleYear("Potsdam", 52.38, 13.06, 9));
	test::writeSampleClimate(dir + "/userclimate/My site.c6b", test::sampleYear("My site", 51.1, 13.7, 10));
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
