// Opens the simulation start page on its remote tab in a real window, logged in to a stand-in
// server (plain TCP on 127.0.0.1, with the unencrypted opt-in) that offers several solvers and
// lists jobs, then the result download dialog, to look at under Xvfb. Each window is saved as
// <folder>/<n>_<name>.png once it has been shown.
//
// Usage: remotesolving_gallery <folder> [milliseconds per window, default 2500] [qm file]

#include <cstdlib>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include <HYGRION_Project.h>

#include <QtVela_BrowseFilenameWidget.h>
#include <QtVela_Directories.h>

#include "HyrConstants.h"
#include "HyrProjectHandler.h"
#include "HyrRemoteSolverResultDownloadDialog.h"
#include "HyrSettings.h"
#include "HyrSimulationStartWidget.h"
#include "RemoteSolverStandIn.h"

int main(int argc, char ** argv) {
	QTemporaryDir home(QDir::tempPath() + "/hygrion-remotesolving-gallery-XXXXXX");
	qputenv("HOME", QFile::encodeName(home.path()));
	qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/.config"));
	qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + "/.local/share"));
	QtVela::Directories::appname = HYR_PROGRAM_NAME;
	QtVela::Directories::devdir = HYR_PROGRAM_NAME;
	QApplication app(argc, argv);
	QApplication::setApplicationName(HYR_APPLICATION_NAME);
	if (argc < 2)
		return 2;
	const QString folder = QString::fromLocal8Bit(argv[1]);
	const int interval = argc > 2 ? std::atoi(argv[2]) : 2500;
	QTranslator translator;
	if (argc > 3 && translator.load(QString::fromLocal8Bit(argv[3])))
		QApplication::installTranslator(&translator);
	QDir().mkpath(folder);

	standin::Server server;
	if (!server.listen())
		return 1;
	server.customReplies[8] = { standin::list(107, { "Hygrion_6.0", "Hygrion_6.2", "Hygrion_5.9", "Other_1.0" }) };
	{
		QSettings s(HYR_ORGANIZATION, HYR_APPLICATION_NAME);
		s.setValue("RemoteSolverServerLoginData/IPAddresses", QStringList{ "127.0.0.1", "localhost" });
		s.setValue("RemoteSolverServerLoginData/Port", server.port());
		s.setValue("RemoteSolverServerLoginData/UserName", "anna");
		s.setValue("RemoteSolverServerLoginData/UseUnencryptedConnection", true);
	}

	HyrSettings settings(HYR_ORGANIZATION, HYR_APPLICATION_NAME);
	settings.setDefaults();
	HyrProjectHandler handler;
	handler.createProject();
	// a project file name for the download dialog's path field
	const QString project = home.path() + "/wall.h6p";
	if (!handler.project().writeXML(project.toStdString(), false))
		return 1;
	handler.destroyProject();
	handler.createProject();
	handler.read(project);

	HyrSimulationStartWidget start(nullptr);
	start.setWindowTitle("Simulation start page: remote solver server");
	start.resize(760, 820);
	start.findChild<QTabWidget *>("tabWidgetSolverChoices")->setCurrentIndex(1);
	start.show();
	start.findChild<QLineEdit *>("lineEditPassword")->setText("secret");
	QTimer::singleShot(300, &start, [&start]() { start.findChild<QPushButton *>("pushButtonLogin")->click(); });

	QTimer::singleShot(interval, &start, [&]() {
		start.grab().save(folder + "/1_remote_panel.png");
		// the dialog as processDownloadedFile shows it, without its modal run
		HyrRemoteSolverResultDownloadDialog * dialog = new HyrRemoteSolverResultDownloadDialog(&start);
		dialog->setAttribute(Qt::WA_DeleteOnClose);
		dialog->setModal(false);
		dialog->findChild<QtVela::BrowseFilenameWidget *>("lineEditExtractDir")->setFilename(home.path() + "/job17.7z");
		dialog->show();
		QTimer::singleShot(interval, dialog, [dialog, folder]() {
			dialog->grab().save(folder + "/2_download_dialog.png");
			QApplication::quit();
		});
	});
	return app.exec();
}
