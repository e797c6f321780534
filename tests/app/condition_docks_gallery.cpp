// Shows the condition docks and the contact condition dialog as a user meets them, to look at
// under Xvfb:
//   condition_docks_gallery docks [seconds]          the main window with the condition docks
//                                                    fixture of the tests: the climate and
//                                                    boundary condition docks floating on the
//                                                    left, the initial, contact and field
//                                                    condition docks on the right with their
//                                                    assignment tables, a contact condition
//                                                    current and cells selected
//   condition_docks_gallery contact <case> [seconds] the contact condition dialog on one case:
//                                                    exchange, moving, foil, user, adaptive,
//                                                    directional, resistances, voc, new
// The foil catalogue is the one of the tests. Home and data folders are temporary; 0 seconds
// runs until the window is closed.

#include <cstdlib>

#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <HYGRION_ContactCond.h>
#include <HYGRION_KeywordList.h>
#include <HYGRION_Project.h>

#include <QtVela_Directories.h>

#include "FoilCatalogueSample.h"
#include "HyrConditionListWidget.h"
#include "HyrConstants.h"
#include "HyrConstructionGraphicsView.h"
#include "HyrContactConditionEditDialog.h"
#include "HyrMainWindow.h"
#include "HyrProjectHandler.h"
#include "HyrSettings.h"
#include "HyrThreadBase.h"

using HYGRION::ContactCond;

namespace {

/*! Queued after the material database reader of the window's start: puts the foil catalogue of
	the tests into the settings once the reader has stored its own (empty) lists.
*/
class CatalogueWorker : public HyrThreadBase {
public:
	void stop() override {}
	void fetch() override {}
	void store() override { test::installFoilCatalogue(); }
protected:
	void run() override {}
};

void setPara(ContactCond & kc, ContactCond::para_t p, double value, const char * unit) {
	kc.m_para[p].set(HYGRION::KeywordList::Keyword("ContactCond::para_t", p), value, KOR::Unit(unit));
}

void setFlag(ContactCond & kc, ContactCond::flag_t f, bool state) {
	kc.m_flag[f].m_name = HYGRION::KeywordList::Keyword("ContactCond::flag_t", f);
	kc.m_flag[f].m_state = state;
}

/*! The condition of a case of the dialog. */
ContactCond contactCase(const QString & name) {
	ContactCond kc;
	kc.m_name = name.toStdString();
	const HyrSettings & s = HyrSettings::instance();
	if (name == "exchange" || name == "moving") {
		kc.m_type = ContactCond::KC_AIR_MATERIAL_BOUNDARY;
		kc.m_kind = name == "moving" ? ContactCond::KK_EXCHANGE_VELOCITY_DEPENDENT : ContactCond::KK_EXCHANGE;
		setPara(kc, ContactCond::P_HEAT_EXCHANGE_COEFFICIENT, 7.5, "W/m2K");
		setPara(kc, ContactCond::P_VAPOR_EXCHANGE_COEFFICIENT, 2e-8, "s/m");
		setFlag(kc, ContactCond::F_AIR_BOUNDARY_LIQUID, true);
	}
	else if (name == "foil" || name == "user") {
		kc.m_type = ContactCond::KC_FOIL;
		kc.m_foilName = name == "foil" ? "101 - PE foil" : "User-defined";
		setPara(kc, ContactCond::P_VAPOR_DIFFUSION_SD, name == "foil" ? 100 : 2.5, "m");
	}
	else if (name == "adaptive" || name == "directional") {
		kc.m_type = ContactCond::KC_FOIL_ADAPTIVE;
		const bool directional = name == "directional";
		kc.m_kind = directional ? ContactCond::KK_DIRECTION_DEPENDENT : ContactCond::KK_DIRECTION_INDEPENDENT;
		const MM::Material & foil = directional ? s.m_foilsDirectionalSd.front() : s.m_foilsSdFunction.front();
		kc.m_foilName = directional ? "301 - Directional membrane" : "201 - Smart membrane";
		kc.m_functions[ContactCond::FT_SD_POS] = foil.m_vaporContactResistance.m_functions[0];
		if (directional)
			kc.m_functions[ContactCond::FT_SD_NEG] = foil.m_vaporContactResistance.m_functions[1];
		setFlag(kc, ContactCond::F_SD_POSITIVE_DIRECTION, true);
	}
	else if (name == "resistances") {
		kc.m_type = ContactCond::KC_ADDITIONAL_RESISTANCE;
		setPara(kc, ContactCond::P_HEAT_CONDUCTION_RESISTANCE, 0.05, "m2K/W");
		setPara(kc, ContactCond::P_VAPOR_DIFFUSION_SD, 2, "m");
	}
	else if (name == "voc") {
		kc.m_type = ContactCond::KC_VOC_MASS_TRANSFER;
		kc.m_kind = ContactCond::KK_EXCHANGE;
		setPara(kc, ContactCond::P_VOC_MASS_TRANSFER_COEFFICIENT, 1e-3, "m2/s");
	}
	else {
		kc.m_name = "New contact condition";
	}
	return kc;
}

} // namespace


int main(int argc, char ** argv) {
	// the icons, as the program registers them
	Q_INIT_RESOURCE(Hygrion6);
	QTemporaryDir home(QDir::tempPath() + "/hygrion-condition-docks-gallery-XXXXXX");
	qputenv("HOME", QFile::encodeName(home.path()));
	qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/.config"));
	qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + "/.local/share"));
	QtVela::Directories::appname = HYR_PROGRAM_NAME;
	QtVela::Directories::devdir = HYR_PROGRAM_NAME;
	QApplication app(argc, argv);
	QApplication::setApplicationName(HYR_APPLICATION_NAME);
	const QString mode = argc > 1 ? QString(argv[1]) : QString("docks");
	const QString contact = mode == "contact" && argc > 2 ? QString(argv[2]) : QString();
	const int secondsArg = mode == "contact" ? 3 : 2;
	const int seconds = argc > secondsArg ? std::atoi(argv[secondsArg]) : 30;
	if (seconds > 0)
		QTimer::singleShot(seconds * 1000, &app, []() {
			if (QWidget * modal = QApplication::activeModalWidget())
				modal->close();
			// exit() does not ask the window to close: no question about saving the project
			QCoreApplication::exit(0);
		});

	HyrSettings settings(HYR_ORGANIZATION, HYR_APPLICATION_NAME);
	settings.setDefaults();
	HyrMainWindow window;
	(new CatalogueWorker)->enqueueWorkerThread();
	HyrProjectHandler & handler = HyrProjectHandler::instance();
	handler.createProject();
	if (!handler.read(QString(HYGRION_TEST_DATA_DIR) + "/app/condition_docks.h6p"))
		return 1;
	handler.setModified(HYR_MODIFICATION_PROJECT_REPLACED, nullptr);
	window.onUpdateActions();

	if (mode == "docks") {
		window.resize(1580, 960);
		window.show();
		window.onNavigationBarViewChanged(1);
		// the climate and boundary condition lists float on the left, the three condition lists
		// stand side by side on the right
		int x = 20;
		for (const char * name : { "CCDockWidget", "BCDockWidget" }) {
			QDockWidget * dock = window.findChild<QDockWidget *>(name);
			dock->show();
			dock->setFloating(true);
			dock->setGeometry(x, 560, 340, 260);
			x += 360;
		}
		x = 760;
		for (const char * name : { "ICDockWidget", "KCDockWidget", "FCDockWidget" }) {
			QDockWidget * dock = window.findChild<QDockWidget *>(name);
			dock->show();
			dock->setFloating(true);
			dock->setGeometry(x, 480, 270, 400);
			x += 280;
		}
		QTimer::singleShot(500, &window, [&window]() {
			window.setAssignmentWindowsVisible(true);
			HyrConditionListWidget * kc = qobject_cast<HyrConditionListWidget *>(window.findChild<QDockWidget *>("KCDockWidget")->widget());
			kc->findChild<QTableWidget *>("tableWidget")->setCurrentCell(1, 1);
			window.findChild<HyrConstructionGraphicsView *>()->selectCells(KOR::rectangle<unsigned int>(1, 5, 3, 4));
		});
		return app.exec();
	}

	// the catalogue arrives with the worker that follows the reader
	QTimer poll;
	QObject::connect(&poll, &QTimer::timeout, &app, [&poll, contact]() {
		if (HyrSettings::instance().m_foilsConstantSd.empty())
			return;
		poll.stop();
		HyrContactConditionEditDialog dialog(nullptr);
		ContactCond kc = contactCase(contact);
		dialog.edit(kc, -1);
		QCoreApplication::exit(0);
	});
	poll.start(50);
	return app.exec();
}
