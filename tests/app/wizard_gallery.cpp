// Shows the new-project assistant on a real display to look at it (for example under Xvfb):
//   wizard_gallery <folder> [seed] [2d] [de]
// Walks through all nine pages and saves the whole screen of each as "<folder>/page-<id>.png":
// on the location page the climate "DE/Test" of a temporary climate database is picked, on the
// materials page a brick and a foil of a temporary material database are added, and on the
// geometry page a wall of three layers is set up (a second picture "page-5-layers.png"; with
// "2d" the 2D Cartesian type with two rectangles drawn in the 2D construction dialog instead). With "seed" the assistant is
// preset from imported construction data (three materials, one without source ID, and a
// floor of three layers), and the walk ends on the materials page, whose Next stays disabled. With
// "de" the German translation from the build tree is loaded.
// Nothing is written into the settings store.
#include <cstdio>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>

#include <HYGRION_Project.h>

#include <MTEO_ClimateDataLoader.h>

#include <QtVela_Directories.h>

#include "ClimateDatabaseFixture.h"
#include "HyrConstants.h"
#include "HyrInput2DConstructionDialog.h"
#include "HyrNewProjectWPGeometry.h"
#include "HyrNewProjectWPMaterials.h"
#include "HyrNewProjectWizardDialog.h"
#include "HyrSettings.h"
#include "HyrWizardSeed.h"
#include "WizardTestSupport.h"

namespace {

/*! The constant year of Berlin (as the tests use it) as a binary climate file. */
void writeClimate(const QString & path) {
	MTEO::ClimateDataLoader data = test::constantYear();
	data.m_source = "Gallery";
	data.m_comment = "A constant year.";
	QDir().mkpath(QFileInfo(path).absolutePath());
	data.writeClimateDataKOR(KOR::Path(path.toStdString()));
}

} // namespace

int main(int argc, char ** argv) {
	if (argc < 2) {
		std::fprintf(stderr, "Usage: wizard_gallery <folder> [seed] [de]\n");
		return 2;
	}
	QtVela::Directories::appname = HYR_PROGRAM_NAME;
	QtVela::Directories::devdir = HYR_PROGRAM_NAME;
	QApplication app(argc, argv);
	Q_INIT_RESOURCE(Hygrion6);
	const QString folder = QString::fromLocal8Bit(argv[1]);
	bool withSeed = false;
	bool twoD = false;
	QTranslator translator;
	for (int i = 2; i < argc; ++i) {
		if (QString(argv[i]) == "seed")
			withSeed = true;
		else if (QString(argv[i]) == "2d")
			twoD = true;
		else if (QString(argv[i]) == "de" && translator.load(QString(HYGRION_GALLERY_TRANSLATIONS) + "/Hygrion6_de.qm"))
			QCoreApplication::installTranslator(&translator);
	}
	QTemporaryDir dir;
	HyrSettings settings(HYR_ORGANIZATION, HYR_APPLICATION_NAME);
	settings.setDefaults();
	settings.m_directories[HyrSettings::DT_CLIMATE_DATABASE] = dir.path() + "/DB_climate";
	settings.m_directories[HyrSettings::DT_USER_CLIMATE_DATABASE] = dir.path() + "/DB_user";
	settings.m_directories[HyrSettings::DT_MATERIAL_DATABASE] = dir.path() + "/DB_materials";
	writeClimate(dir.path() + "/DB_climate/DE/Test.c6b");
	writeClimate(dir.path() + "/DB_climate/DE/DE-04-TRY-2010__Potsdam__Jahr_00000K0_00081m.c6b");
	writeClimate(dir.path() + "/DB_user/U/Mine.c6b");
	settings.m_materialDB = { test::databaseEntry(7, dir.path() + "/DB_materials/brick_7.m6", true),
							  test::databaseEntry(8, dir.path() + "/DB_materials/foil_8.m6", false) };
	const HYGRION::MaterialReference brick = test::materialReference("Brick [7]", "${Material Database}/brick_7.m6", 0xffc0603c);
	const HYGRION::MaterialReference foil = test::materialReference("Foil [8]", "${Material Database}/foil_8.m6", 0xff303030);

	HyrNewProjectWizardDialog wizard;
	if (withSeed) {
		HyrWizardSeed seed;
		seed.m_description = "Imported from <i>floor.v2p</i>";
		seed.m_hygrothermal = true;
		HyrWizardSeedMaterial m;
		m.m_sourceId = 7;
		m.m_name = "Ziegel";
		m.m_materialReference = brick;
		seed.m_materials.push_back(m);
		m.m_sourceId = 0;
		m.m_name = "Altbaustein";
		m.m_materialReference = test::materialReference("Old brick", "/elsewhere/old_brick.m6", 0xff905030);
		seed.m_materials.push_back(m);
		m.m_sourceId = 8;
		m.m_name = "Folie";
		m.m_materialReference = test::materialReference("Foil [8]", "${Material Database}/foil_8.m6", 0xff303030);
		seed.m_materials.push_back(m);
		seed.m_geometryType = 1;
		seed.m_layers = { HyrNewProjectLayer(0.2, "Brick [7]"), HyrNewProjectLayer(0.1, "Old brick"),
						  HyrNewProjectLayer(0.001, "Foil [8]") };
		wizard.setImportedData(seed);
	}
	// one page after the other: a picture, then what a user does there, then Next; on the location
	// page a second picture after the pick
	QTimer walker;
	int shots = 0;
	bool picked = false;
	bool layered = false;
	QObject::connect(&walker, &QTimer::timeout, [&]() {
		if (QApplication::activeModalWidget() != &wizard)
			return;
		const int id = wizard.currentId();
		if (id < shots)
			return;
		QScreen * screen = QGuiApplication::primaryScreen();
		if (id == 3 && picked) {
			screen->grabWindow(0).save(folder + "/page-3-picked.png");
		}
		else if (id == 5 && layered) {
			screen->grabWindow(0).save(folder + "/page-5-layers.png");
		}
		else {
			screen->grabWindow(0).save(folder + QString("/page-%1.png").arg(id));
			if (id == 3) {
				QTreeWidget * tree = wizard.currentPage()->findChild<QTreeWidget *>("treeWidget");
				const QList<QTreeWidgetItem *> items = tree->findItems("Test", Qt::MatchFixedString | Qt::MatchRecursive, 1);
				if (!items.isEmpty()) {
					tree->clearSelection();
					tree->setCurrentItem(items.front());
					items.front()->setSelected(true);
				}
				picked = true;
				return;
			}
			if (id == 5 && !withSeed) {
				HyrNewProjectWPGeometry * geometry = qobject_cast<HyrNewProjectWPGeometry *>(wizard.currentPage());
				if (twoD) {
					geometry->findChild<QComboBox *>("comboBoxGeometryType")->setCurrentIndex(2);
					// a brick wall with foil on the right half, drawn in the 2D construction dialog
					QTimer::singleShot(1500, [&brick, &foil]() {
						HyrInput2DConstructionDialog * d = qobject_cast<HyrInput2DConstructionDialog *>(QApplication::activeModalWidget());
						if (d == nullptr)
							return;
						d->applyRectangles({ test::materialRect(QString::fromStdString(brick.m_displayName), 0, 0, 2, 3),
											 test::materialRect(QString::fromStdString(foil.m_displayName), 2, 1.5, 0.5, 1.5) });
						d->onAcceptDialog();
					});
					geometry->findChild<QPushButton *>("pushButton2DConstruction")->click();
				}
				else
					geometry->setLayers(0, { HyrNewProjectLayer(0.015, "Foil [8]"), HyrNewProjectLayer(0.24, "Brick [7]"),
											 HyrNewProjectLayer(0.1, "Foil [8]") });
				layered = true;
				return;
			}
		}
		shots = id + 1;
		if (id == 4 && !withSeed) {
			qobject_cast<HyrNewProjectWPMaterials *>(wizard.currentPage())->materialAdded(brick);
			qobject_cast<HyrNewProjectWPMaterials *>(wizard.currentPage())->materialAdded(foil);
		}
		// the last page, or a page that refuses Next (imported materials that need a replacement)
		if (id == 8 || !wizard.button(QWizard::NextButton)->isEnabled()) {
			wizard.reject();
			return;
		}
		wizard.button(QWizard::NextButton)->click();
	});
	walker.start(700);
	HYGRION::Project project;
	wizard.createProject(project);
	return 0;
}
