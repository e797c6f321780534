// Shows the output definitions as a user meets them, to look at under Xvfb:
//   outputs_gallery docks [seconds] [de]     the main window with the outputs fixture, the output
//                                            dock (assignment table shown, an output current,
//                                            cells selected) and the output grid dock floating
//   outputs_gallery dialog [seconds] [de]    the output dialog editing the heat flux output
//   outputs_gallery quantity [seconds] [de]  the quantity chooser, two quantities used before
// Home and data folders are temporary; 0 seconds runs until the window is closed.

#include <cstdlib>

#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include <HYGRION_Project.h>

#include <QtVela_Directories.h>

#include "HyrConstants.h"
#include "HyrConstructionGraphicsView.h"
#include "HyrMainWindow.h"
#include "HyrOutputEditDialog.h"
#include "HyrOutputGridListWidget.h"
#include "HyrOutputListWidget.h"
#include "HyrOutputQuantitySelectionDialog.h"
#include "HyrProjectHandler.h"
#include "HyrSettings.h"

int main(int argc, char ** argv) {
	Q_INIT_RESOURCE(Hygrion6);
	QTemporaryDir home(QDir::tempPath() + "/hygrion-outputs-gallery-XXXXXX");
	qputenv("HOME", QFile::encodeName(home.path()));
	qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/.config"));
	qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + "/.local/share"));
	QtVela::Directories::appname = HYR_PROGRAM_NAME;
	QtVela::Directories::devdir = HYR_PROGRAM_NAME;
	QApplication app(argc, argv);
	QApplication::setApplicationName(HYR_APPLICATION_NAME);
	const QString mode = argc > 1 ? QString(argv[1]) : QString("docks");
	const int seconds = argc > 2 ? std::atoi(argv[2]) : 30;
	QTranslator translator;
	if (argc > 3 && QString(argv[3]) == "de" && translator.load(QString(HYGRION_GALLERY_TRANSLATIONS) + "/Hygrion6_de.qm"))
		QCoreApplication::installTranslator(&translator);
	if (seconds > 0)
		QTimer::singleShot(seconds * 1000, &app, []() {
			if (QWidget * modal = QApplication::activeModalWidget())
				modal->close();
			QApplication::quit();
		});

	HyrSettings settings(HYR_ORGANIZATION, HYR_APPLICATION_NAME);
	settings.setDefaults();
	HyrMainWindow window;
	HyrProjectHandler & handler = HyrProjectHandler::instance();
	handler.createProject();
	if (!handler.read(QString(HYGRION_TEST_DATA_DIR) + "/app/outputs.h6p"))
		return 1;
	handler.setModified(HYR_MODIFICATION_PROJECT_REPLACED, nullptr);

	if (mode == "docks") {
		window.onUpdateActions();
		window.resize(1580, 960);
		window.show();
		window.onNavigationBarViewChanged(1);
		HyrOutputListWidget * list = window.findChild<HyrOutputListWidget *>();
		QDockWidget * outputs = window.findChild<QDockWidget *>("OutputDockWidget");
		QDockWidget * grids = window.findChild<QDockWidget *>("OutputGridsDockWidget");
		// floating, so that both are seen whole whatever room the window leaves them
		for (QDockWidget * dock : { outputs, grids }) {
			dock->show();
			dock->setFloating(true);
		}
		outputs->setGeometry(1060, 80, 460, 560);
		grids->setGeometry(1060, 680, 460, 220);
		list->setAssignmentWindowVisible(true);
		list->findChild<QTableWidget *>("tableWidget")->setCurrentCell(1, 1);
		window.findChild<HyrConstructionGraphicsView *>()->selectCells(KOR::rectangle<unsigned int>(2, 3, 5, 1));
		return app.exec();
	}
	if (mode == "dialog") {
		HyrOutputEditDialog dialog(nullptr);
		HYGRION::OutputFile output = handler.project().m_outputs.m_outputDefinitions[1];
		dialog.edit(output, 1);
		return 0;
	}
	settings.m_quantityUsageCounts.clear();
	settings.m_quantityUsageCounts["RelativeHumidity"] = 3;
	settings.m_quantityUsageCounts["FluxHeatConduction"] = 1;
	HyrOutputQuantitySelectionDialog dialog(nullptr);
	dialog.setQuantity("Temperature");
	dialog.exec();
	return 0;
}
