// Shows the preferences dialog on a real display to look at it (for example under Xvfb):
//   preferences_gallery <page 0..4> <screenshot.png> [install dir]
// After two seconds the whole screen is saved into the image and the dialog closes. Settings
// are the defaults; nothing is written into the settings store.
#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <QtVela_Directories.h>

#include "HyrConstants.h"
#include "HyrPreferencesDialog.h"
#include "HyrSettings.h"

int main(int argc, char ** argv) {
	if (argc < 3) {
		std::fprintf(stderr, "Usage: preferences_gallery <page 0..4> <screenshot.png> [install dir]\n");
		return 2;
	}
	QtVela::Directories::appname = HYR_PROGRAM_NAME;
	QtVela::Directories::devdir = HYR_PROGRAM_NAME;
	QApplication app(argc, argv);
	Q_INIT_RESOURCE(Hygrion6);
	HyrSettings settings(HYR_ORGANIZATION, HYR_APPLICATION_NAME);
	settings.setDefaults();
	if (argc > 3)
		settings.m_installDir = QString::fromLocal8Bit(argv[3]);
	const int page = std::atoi(argv[1]);
	const QString shot = QString::fromLocal8Bit(argv[2]);

	HyrPreferencesDialog dialog(nullptr);
	QTimer::singleShot(2000, &dialog, [&dialog, shot]() {
		const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
		if (!screen.save(shot))
			std::fprintf(stderr, "Cannot write %s\n", shot.toLocal8Bit().constData());
		dialog.reject();
	});
	dialog.edit(page);
	return 0;
}
