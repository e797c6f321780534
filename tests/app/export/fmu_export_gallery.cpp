// Shows the FMU export dialog as a user meets it, to look at under Xvfb:
//   fmu_export_gallery [seconds] [de]
// The example wall with its outdoor temperature and indoor humidity coming from outside and a
// pipe collector on both sides; home and data folders are temporary; 0 seconds runs until the
// dialog is closed.

#include <cstdlib>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include <KOR_Path.h>

#include <HYGRION_BoundaryCond.h>
#include <HYGRION_ClimateCond.h>
#include <HYGRION_Interface.h>
#include <HYGRION_KeywordList.h>
#include <HYGRION_Project.h>

#include <QtVela_Directories.h>

#include "HyrConstants.h"
#include "HyrFMIExportDialog.h"
#include "HyrSettings.h"

// Sets up a throwaway environment, loads the example project, changes it in memory and hands it to
// the dialog. There is no app.exec() here, so events, the closing timer included, are handled only
// while dialog.edit() runs its own loop.
int main(int argc, char ** argv) {
	Q_INIT_RESOURCE(Hygrion6);
	QTemporaryDir home(QDir::tempPath() + "/hygrion-fmu-gallery-XXXXXX");
	// The variables are set before QApplication and the settings object exist, so that paths
	// derived from them lead into the temporary folder, which is removed when main returns.
	qputenv("HOME", QFile::encodeName(home.path()));
	qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/.config"));
	qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + "/.local/share"));
	QtVela::Directories::appname = HYR_PROGRAM_NAME;
	QtVela::Directories::devdir = HYR_PROGRAM_NAME;
	QApplication app(argc, argv);
	QApplication::setApplicationName(HYR_APPLICATION_NAME);
	const int seconds = argc > 1 ? std::atoi(argv[1]) : 30;
	QTranslator translator;
	// The file is loaded only when the second argument is "de"; if loading fails, the dialog keeps
	// its source texts.
	if (argc > 2 && QString(argv[2]) == "de" && translator.load(QString(HYGRION_GALLERY_TRANSLATIONS) + "/Hygrion6_de.qm"))
		QCoreApplication::installTranslator(&translator);
	// An argument of 5 gives 5000 ms; 0, or text that atoi cannot read, starts no timer.
	if (seconds > 0)
		QTimer::singleShot(seconds * 1000, &app, []() {
			if (QWidget * modal = QApplication::activeModalWidget())
				modal->close();
			QApplication::quit();
		});

	HyrSettings settings(HYR_ORGANIZATION, HYR_APPLICATION_NAME);
	settings.setDefaults();
	// This path lies in the resources registered by Q_INIT_RESOURCE above; without them the
	// program ends with exit code 1.
	QFile quantities(":/quantities.txt");
	if (!quantities.open(QIODevice::ReadOnly))
		return 1;
	settings.m_quantityManager.read(quantities.readAll().toStdString());
	settings.m_quantityManager.addQuantity(KOR::Quantity(KOR::Quantity::FLUX, "TotalFluxHeat",
		"Summation flux for energy balance equation", KOR::Unit("W/m2"), KOR::Color::fromHtml("#FF0000")));
	settings.m_quantityManager.addQuantity(KOR::Quantity(KOR::Quantity::FLUX, "TotalFluxMoisture",
		"Summation flux for moisture balance equation", KOR::Unit("kg/m2s"), KOR::Color::fromHtml("#0000FF")));

	const QString projectFile = QString(HYGRION_EXAMPLES_DIR) + "/two_layer_wall.h6p";
	HYGRION::Project project;
	project.readXML(projectFile.toStdString(), false);
	// Conditions are picked by exact name, so renaming one in the example project would silently
	// leave it unchanged.
	for (HYGRION::ClimateCond & cc : project.m_conditions.m_ccList) {
		if (cc.m_name == "Outdoor temperature" || cc.m_name == "Indoor RH")
			cc.m_kind = HYGRION::ClimateCond::CK_EXTERNAL;
	}
	HYGRION::BoundaryCond pipe;
	pipe.m_name = "Ground loop";
	pipe.m_type = HYGRION::BoundaryCond::BC_HEAT_CONDUCTION;
	pipe.m_kind = HYGRION::BoundaryCond::BK_PIPECOLLECTOR;
	for (HYGRION::BoundaryCond::output_t o : { HYGRION::BoundaryCond::O_PIPE_COLLECTOR_T0, HYGRION::BoundaryCond::O_PIPE_COLLECTOR_QDOT })
		pipe.m_outputs[o].setOrClear(HYGRION::KeywordList::Keyword("BoundaryCond::output_t", o), true);
	project.m_conditions.m_bcList.push_back(pipe);
	// Interfaces refer to the condition by name, here "Ground loop", so both must stay equal.
	for (HYGRION::Interface & iface : project.m_conditions.m_interfaceList)
		iface.m_bcReferences.push_back(pipe.m_name);

	HyrFMIExportDialog dialog(nullptr);
	// The path differs from the file read above; the changes exist only in the project object.
	dialog.edit(KOR::Path("/home/user/projects/two layer wall.h6p"), project);
	return 0;
}
