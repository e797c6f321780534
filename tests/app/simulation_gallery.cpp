// Shows the simulation set-up as a user meets it, to look at under Xvfb:
// A last argument "de" shows the German texts.
//   simulation_gallery view [seconds]    the main window's simulation view on the example wall
//   simulation_gallery salt [seconds]    the salt model options dialog on the NaCl database, the
//                                        solution and the salt checked
//   simulation_gallery voc [seconds] [editor]
//                                        the VOC model options dialog on a database of three VOCs,
//                                        Toluene current, one material mapped, one mapped to air;
//                                        with "editor" the choice of the first material opened
// Home and data folders are temporary; 0 seconds runs until the window is closed.

#include <cstdlib>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include <HYGRION_Project.h>

#include <QtVela_Directories.h>

#include "HyrConstants.h"
#include "HyrMainWindow.h"
#include "HyrProjectHandler.h"
#include "HyrSaltModelOptionsDialog.h"
#include "HyrSettings.h"
#include "HyrVOCModelOptionsDialog.h"

int main(int argc, char ** argv) {
	Q_INIT_RESOURCE(Hygrion6);
	QTemporaryDir home(QDir::tempPath() + "/hygrion-simulation-gallery-XXXXXX");
	qputenv("HOME", QFile::encodeName(home.path()));
	qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/.config"));
	qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + "/.local/share"));
	QtVela::Directories::appname = HYR_PROGRAM_NAME;
	QtVela::Directories::devdir = HYR_PROGRAM_NAME;
	QApplication app(argc, argv);
	QApplication::setApplicationName(HYR_APPLICATION_NAME);
	const QString mode = argc > 1 ? QString(argv[1]) : QString("view");
	const int seconds = argc > 2 ? std::atoi(argv[2]) : 30;
	QTranslator translator;
	if (QString(argv[argc - 1]) == "de" && translator.load(QString(HYGRION_GALLERY_TRANSLATIONS) + "/Hygrion6_de.qm"))
		QCoreApplication::installTranslator(&translator);
	// at the end the modal windows close (message boxes of other parts of the program included)
	// and the program quits
	QTimer endTimer;
	if (seconds > 0) {
		QObject::connect(&endTimer, &QTimer::timeout, &app, []() {
			// a message box's or dialog's own event loop ends with the box; the timer comes again
			// for one that was shown later
			if (QWidget * modal = QApplication::activeModalWidget())
				modal->close();
			// exit() rather than quit(), which would close the main window and so ask whether
			// to save the project
			QCoreApplication::exit(0);
		});
		endTimer.start(seconds * 1000);
	}

	HyrSettings settings(HYR_ORGANIZATION, HYR_APPLICATION_NAME);
	settings.setDefaults();
	HyrMainWindow window;
	HyrProjectHandler & handler = HyrProjectHandler::instance();
	handler.createProject();
	if (!handler.read(QString(HYGRION_EXAMPLES_DIR) + "/two_layer_wall.h6p"))
		return 1;
	handler.setModified(HYR_MODIFICATION_PROJECT_REPLACED, nullptr);

	if (mode == "view") {
		window.onUpdateActions();
		window.resize(1580, 960);
		window.show();
		window.onNavigationBarViewChanged(2);
		return app.exec();
	}
	if (mode == "salt") {
		HyrSaltModelOptionsDialog dialog(nullptr);
		HYGRION::ModelSettingsSalt salt;
		salt.m_saltDatabase = KOR::Path(std::string(HYGRION_TEST_DATA_DIR) + "/chemistry/salt_nacl.sdb");
		salt.m_saltSpeciesIDs = "NaCl(aq) NaCl";
		dialog.edit(salt);
		return 0;
	}
	HyrVOCModelOptionsDialog dialog(nullptr);
	HYGRION::ModelSettingsVOC voc;
	voc.m_vocDatabase = KOR::Path(std::string(HYGRION_TEST_DATA_DIR) + "/app/voc_three.vdb");
	voc.m_vocID = "Toluene";
	voc.m_materialMapping = { { "Masonry", "Gypsum" }, { "Insulating plaster", "Air" } };
	// with "editor" the choice of the first material is open
	if (argc > 3 && QString(argv[3]) == "editor") {
		QTimer::singleShot(1000, &dialog, [&dialog]() {
			QTableWidget * mapping = dialog.findChild<QTableWidget *>("tableWidgetMaterialMapping");
			mapping->editItem(mapping->item(0, 1));
			if (QComboBox * combo = qobject_cast<QComboBox *>(mapping->indexWidget(mapping->model()->index(0, 1))))
				combo->showPopup();
		});
	}
	dialog.edit(voc);
	return 0;
}
