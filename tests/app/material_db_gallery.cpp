// Shows the material database dialog on a real display to look at it (for example under Xvfb):
//   material_db_gallery <material folder> <screenshot.png> [material ID]
// Reads the folder as built-in material database with the program's reader, selects the
// material with the ID (7 by default), switches "Show material properties" on and shows the
// dialog maximized. After three seconds the whole screen is saved into the image and the dialog
// closes (the dialog alone goes to <screenshot>_dialog.png). Settings go to a temporary folder; the user's settings store is not touched.
#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QCheckBox>
#include <QPixmap>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <QtVela_Directories.h>

#include "HyrConstants.h"
#include "HyrMaterialDBWidget.h"
#include "HyrProjectHandler.h"
#include "HyrSettings.h"
#include "HyrThreadMaterialDBUpdater.h"

int main(int argc, char ** argv) {
	if (argc < 3) {
		std::fprintf(stderr, "Usage: material_db_gallery <material folder> <screenshot.png> [material ID]\n");
		return 2;
	}
	QTemporaryDir home;
	qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/config"));
	qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + "/data"));
	QtVela::Directories::appname = HYR_PROGRAM_NAME;
	QtVela::Directories::devdir = HYR_PROGRAM_NAME;
	QApplication app(argc, argv);
	Q_INIT_RESOURCE(Hygrion6);
	HyrSettings settings(HYR_ORGANIZATION, HYR_APPLICATION_NAME);
	settings.setDefaults();
	settings.m_directories[HyrSettings::DT_MATERIAL_DATABASE] = QString::fromLocal8Bit(argv[1]);
	settings.m_directories[HyrSettings::DT_USER_MATERIAL_DATABASE] = home.path() + "/user_materials";
	const QString shot = QString::fromLocal8Bit(argv[2]);
	const unsigned int id = argc > 3 ? static_cast<unsigned int>(std::atoi(argv[3])) : 7u;
	HyrProjectHandler projectHandler;

	// the reader's three steps, here in the GUI thread
	HyrThreadMaterialDBUpdater reader;
	reader.fetch();
	reader.run();
	reader.store();

	HyrMaterialDBWidget dialog;
	QTimer::singleShot(500, &dialog, [&dialog, id]() {
		QTableView * table = dialog.findChild<QTableView *>("tableViewMaterialDB");
		dialog.findChild<QCheckBox *>("checkBoxShowMateriaData")->setChecked(true);
		const QAbstractItemModel * model = table->model();
		for (int r = 0; r < model->rowCount(); ++r)
			if (model->data(model->index(r, 0), Qt::UserRole).toUInt() == id)
				table->selectRow(r);
	});
	QTimer::singleShot(3000, &dialog, [&dialog, shot]() {
		const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
		if (!screen.save(shot))
			std::fprintf(stderr, "Cannot write %s\n", shot.toLocal8Bit().constData());
		// the dialog alone as well: without a window manager it may reach beyond the screen
		const QString dialogShot = shot.left(shot.lastIndexOf('.')) + "_dialog.png";
		if (!dialog.grab().save(dialogShot))
			std::fprintf(stderr, "Cannot write %s\n", dialogShot.toLocal8Bit().constData());
		dialog.reject();
	});
	dialog.showMaximized();
	dialog.exec();
	return 0;
}
