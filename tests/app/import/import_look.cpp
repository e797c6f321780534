// Shows the version-5 import dialog with a conversion log and the climate selection on a real
// display and saves a screenshot of each, to look at them under Xvfb; not a test.
//   import_look <folder for files and screenshots> [de]
// With "de" the program's German texts are shown.
#include <cstdio>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTimer>
#include <QTranslator>

#include <QtVela_Directories.h>

#include "HyrConstants.h"
#include "HyrProjectImportDialog.h"
#include "HyrProjectImportInteraction.h"
#include "HyrSettings.h"

namespace {

/*! Saves what the screen shows after a second and then closes the modal dialog. */
void screenshotAndClose(QDialog * dlg, const QString & png) {
	// The timer is set while the dialog is not yet closed and fires from its event loop, so the
	// call has to come before a blocking exec(). Both values are captured by copy because this
	// function returns long before the 1500 ms are over. With 'dlg' as context object the shot is
	// dropped if the dialog is destroyed earlier.
	QTimer::singleShot(1500, dlg, [dlg, png]() {
		// Window id 0 grabs the whole screen, so the picture also holds whatever stands around the
		// dialog.
		QGuiApplication::primaryScreen()->grabWindow(0).save(png);
		std::printf("%s\n", qPrintable(png));
		// Accepting ends the modal loop, which lets the program run through without a user.
		dlg->accept();
	});
}

/*! The target beside the version-5 file; the real climate selection, with a screenshot. */
class LookInteraction : public HyrProjectImportInteraction {
public:
	explicit LookInteraction(const QString & dir) : m_dir(dir) {}
	QString targetFileName(QWidget *, const QString & proposed) override { return proposed; }
	void selectClimate(QWidget * parent, const std::vector<HYGRION::ClimateCond> & conditions, QString & file,
					   std::vector<bool> & substituted) override
	{
		// The timer must be started first: the base class call below returns only after the
		// selection has been closed. The shot then finds the open dialog as the active modal
		// widget; if there is none, no screenshot is taken and nothing is closed.
		QTimer::singleShot(200, [this]() {
			if (QDialog * d = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
				// Index 2 is the third entry of the box; it is chosen before the screenshot is
				// scheduled, so the picture shows it selected.
				if (QComboBox * combo = d->findChild<QComboBox *>("comboBoxClimate"))
					combo->setCurrentIndex(2);
				screenshotAndClose(d, m_dir + "/climate_selection.png");
			}
		});
		HyrProjectImportInteraction::selectClimate(parent, conditions, file, substituted);
	}
	int runModal(QDialog * dialog) override {
		screenshotAndClose(dialog, m_dir + "/import_log.png");
		// screenshotAndClose() accepts the dialog, so exec() returns QDialog::Accepted, the 1 that
		// stands for opening the converted project.
		return dialog->exec();
	}

	QString m_dir;
};

} // namespace

int main(int argc, char ** argv) {
	QtVela::Directories::appname = HYR_PROGRAM_NAME;
	QApplication app(argc, argv);
	if (argc < 2) {
		std::fprintf(stderr, "usage: import_look <folder> [de]\n");
		return 1;
	}
	// installTranslator() takes no ownership, so the translator lives in main() beside the
	// application. If the file cannot be loaded, the texts stay untranslated and the run goes on.
	QTranslator translator;
	if (argc > 2 && QString(argv[2]) == "de" && translator.load(QString(HYGRION_LOOK_TRANSLATIONS) + "/Hygrion6_de.qm"))
		QCoreApplication::installTranslator(&translator);
	const QString dir = QDir(argv[1]).absolutePath();
	QDir().mkpath(dir);
	HyrSettings settings(HYR_ORGANIZATION, HYR_APPLICATION_NAME);
	settings.setDefaults();
	HyrSettings::WeatherStation built;
	built.m_name = "[Dresden.c6b] Dresden, Germany";
	built.m_city = "Dresden";
	built.m_country = "Germany";
	built.m_source = "Test reference year";
	built.m_comment = "Hourly values of one year.";
	built.m_filePath = KOR::Path("${Climate Database}/Dresden.c6b");
	built.m_builtIn = true;
	built.m_longitude = 13.75;
	built.m_latitude = 51.05;
	// The copy keeps country, source, comment and coordinates; only the name, city, path and the
	// built-in flag differ.
	HyrSettings::WeatherStation user = built;
	user.m_name = "[Garden.c6b] My garden";
	// The ampersand and angle brackets show whether the selection displays such text literally or
	// takes it as markup.
	user.m_city = "Garden & <Shed>";
	user.m_filePath = KOR::Path("${User Climate Database}/Garden.c6b");
	user.m_builtIn = false;
	settings.m_weatherStationDB = { built, user };

	const QString hpj = dir + "/look.hpj";
	QFile f(hpj);
	// Opened without the Text flag, so the CR LF pairs below reach the file unchanged on every
	// platform. An existing look.hpj is overwritten.
	if (!f.open(QIODevice::WriteOnly))
		return 1;
	// The project mixes complete blocks with odd ones to fill the log: RH.out names an output
	// format RH that no block defines, the constant condition Cloudy has no value, and 'South
	// <facade>' brings markup characters into names. The byte A4 alone is not valid UTF-8, so the
	// name needs an 8-bit decoding.
	f.write("; a version-5 project\r\n[PROJECT_INFO]\r\nFILE_VERSION = 5.9.3\r\nNAME = Wall \xA4\r\n"
			"[INIT]\r\nBALANCE_EQUATIONS = ENERGY MOISTURE\r\nDURATION = 2 a\r\nSTART_YEAR = 2003\r\n"
			"[MATERIALS]\r\nMATERIAL\r\nNAME = en: Brick\r\nEXTERNAL = $(MATERIALS_DIR)/Brick_123.m6\r\n"
			"[DISCRETISATION]\r\nX_STEPS = 10 20 mm\r\nY_STEPS = 1 m\r\nZ_STEPS = 1 m\r\n"
			"[ASSIGNMENTS]\r\nSELECTION\r\nNAME = Brick\r\nRANGE = 0 0 1 0\r\nTYPE = MATERIAL\r\nLOCATION = ELEMENT\r\n"
			"SELECTION\r\nNAME = Wall\r\nRANGE = 0 0 0 0\r\nTYPE = WALLCOND\r\nLOCATION = LEFT\r\n"
			"SELECTION\r\nNAME = Outside heat\r\nRANGE = 0 0 0 0\r\nTYPE = BOUNDARYCOND\r\nLOCATION = LEFT\r\n"
			"SELECTION\r\nNAME = Sun\r\nRANGE = 0 0 0 0\r\nTYPE = BOUNDARYCOND\r\nLOCATION = LEFT\r\n"
			"[CONDITIONS]\r\n[WALLS]\r\nWALL_DATA\r\nNAME = South <facade>\r\nORIENTATION = 180 Deg\r\nINCLINATION = 90 Deg\r\n"
			"[CLIMATE_CONDITIONS]\r\nCLIMATE_COND\r\nNAME = Outdoor temperature\r\nTYPE = TEMPER\r\nKIND = DATLINEAR\r\n"
			"FILENAME = $(CLIMATE_DIR)/Dresden_T.ccd\r\n"
			"CLIMATE_COND\r\nNAME = Direct radiation\r\nTYPE = DIRRAD\r\nKIND = DATLINEAR\r\nFILENAME = $(CLIMATE_DIR)/I.ccd\r\n"
			"CLIMATE_COND\r\nNAME = Indoor\r\nTYPE = TEMPER\r\nKIND = CONSTANT\r\nCONSTVALUE = 20 C\r\n"
			"CLIMATE_COND\r\nNAME = Cloudy\r\nTYPE = CLOUDS\r\nKIND = CONSTANT\r\n"
			"[BOUNDARY_CONDITIONS]\r\nBOUND_COND\r\nNAME = Outside heat\r\nTYPE = HEATCOND\r\nKIND = EXCHANGE\r\n"
			"EXCOEFF = 17 W/m2K\r\nTEMPER = Outdoor temperature\r\nSTART_TIME = 8 h\r\nEND_TIME = 17 h\r\nWALLDATA = South <facade>\r\n"
			"BOUND_COND\r\nNAME = Sun\r\nTYPE = SHWRAD\r\nKIND = SUNRADM\r\nSURABSOR = 0.6 ---\r\nWALLDATA = South <facade>\r\n"
			"[FIELD_CONDITIONS]\r\nFIELD_COND\r\nNAME = Pump\r\nTYPE = MEDIAFLOW\r\nFLOW_DIRECTION = up\r\n"
			"[INITIAL_CONDITIONS]\r\nINIT_COND\r\nNAME = Warm\r\nTYPE = TEMPER\r\nVALUE = 20 C\r\n"
			"[OUTPUTS]\r\n[GRIDS]\r\nOUTPUT_GRID\r\nNAME = hourly\r\nINTERVAL = 2 a 1 h\r\n"
			"[FORMATS]\r\nOUTPUT_FORMAT\r\nNAME = T\r\nTYPE = FIELD\r\nFIELD_TYPE = TEMPER\r\n"
			"SPACE_TYPE = MEAN\r\nTIME_TYPE = NONE\r\nTIME_UNIT = d\r\n"
			"[FILES]\r\nOUTPUT_FILE\r\nNAME = T.out\r\nOUTPUT_GRID = hourly\r\nOUTPUT_FORMAT = T\r\n"
			"OUTPUT_FILE\r\nNAME = RH.out\r\nOUTPUT_GRID = hourly\r\nOUTPUT_FORMAT = RH\r\n");
	// Closing flushes the buffered text; the import below opens the file by its name.
	f.close();

	HyrProjectImportDialog dlg(nullptr);
	dlg.setInteraction(std::make_unique<LookInteraction>(dir));
	// A separate variable, because importProject() may change the name it is given: the version-5
	// file goes in, and what it holds afterwards is printed as the target.
	QString name = hpj;
	const int result = dlg.importProject(name);
	std::printf("result %d, target %s\n", result, qPrintable(name));
	// The exit code is 0 whatever the import returned; its result is only printed.
	return 0;
}
