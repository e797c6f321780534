// Shows the 3D preview of a small 3D project on a real display, to look at under Xvfb; not a test.
// The initial condition "Wet" is shown and, with --output, the element output "Temp" is
// previewed on the Outputs tab. The window stays open for the given seconds (default 5).
//
// Usage: preview3d_gallery [--output] [--seconds N] [--qm file]

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include <QtVela_Directories.h>

#include "HyrConstants.h"
#include "HyrPreview3DDialog.h"
#include "HyrSettings.h"
#include "Preview3DProjectSample.h"

int main(int argc, char ** argv) {
	QTemporaryDir home(QDir::tempPath() + "/hygrion-preview3d-gallery-XXXXXX");
	qputenv("HOME", QFile::encodeName(home.path()));
	qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/.config"));
	qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + "/.local/share"));
	QtVela::Directories::appname = HYR_PROGRAM_NAME;
	QtVela::Directories::devdir = HYR_PROGRAM_NAME;
	QApplication app(argc, argv);
	QApplication::setApplicationName(HYR_APPLICATION_NAME);
	const QStringList args = app.arguments();
	const bool output = args.contains("--output");
	const int secondsAt = int(args.indexOf("--seconds"));
	const int seconds = secondsAt > 0 && secondsAt + 1 < args.size() ? args[secondsAt + 1].toInt() : 5;
	const int qmAt = int(args.indexOf("--qm"));
	QTranslator translator;
	if (qmAt > 0 && qmAt + 1 < args.size() && translator.load(args[qmAt + 1]))
		QApplication::installTranslator(&translator);

	HyrSettings settings(HYR_ORGANIZATION, HYR_APPLICATION_NAME);
	settings.setDefaults();

	const HYGRION::Project project = preview3dtest::outputProject();
	X3D_HygrionGeometrie geometry;
	geometry.convertH6pToX3D(project);
	HyrPreview3DDialog dialog(nullptr);
	dialog.setProject(&project);
	dialog.setSceneData(geometry);

	QTableWidget * initial = dialog.findChild<QTableWidget *>("tableWidgetInitialConditions");
	for (int r = 0; r < initial->rowCount(); ++r)
		if (initial->item(r, 2)->text() == "Wet")
			initial->item(r, 0)->setCheckState(Qt::Checked);
	if (output) {
		dialog.findChild<QTabWidget *>("tabWidgetSidePanel")->setCurrentIndex(1);
		QListWidget * elements = dialog.findChild<QListWidget *>("listWidgetOutputElements");
		for (int r = 0; r < elements->count(); ++r)
			if (elements->item(r)->data(Qt::UserRole).toString() == "Temp")
				elements->setCurrentRow(r);
	}
	dialog.move(20, 20);
	QTimer::singleShot(seconds * 1000, &dialog, &QDialog::reject);
	dialog.exec();
	return 0;
}
