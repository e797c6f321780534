// Shows the interface dialog on one of its pages, to look at under Xvfb.
//
// Usage: interface_dialog_gallery indoor|indoor-user|indoor-wta2014|indoor-wta2025|indoor-ashrae-simplified|
//        indoor-ashrae-intermediate|outdoor|outdoor-location|outdoor-ashrae|ground|ground-shallow|
//        ground-critical|ground-wta|detailed|external|new [seconds]
//        (default 30 seconds; 0 runs until closed). With a third argument "de" the German
//        translation is loaded from the build tree. The project's location climate is the
//        example's EPW file, so that the WTA ground page and the adaptive indoor pages compute
//        their previews.

#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include <KOR_Path.h>

#include <HYGRION_Interface.h>
#include <HYGRION_KeywordList.h>
#include <HYGRION_Project.h>

#include <QtVela_Directories.h>

#include "HyrConstants.h"
#include "HyrInterfaceEditDialog.h"
#include "HyrProjectHandler.h"
#include "HyrSettings.h"

namespace {

using HYGRION::Interface;

// Takes the name from the keyword list by the same index that selects the slot, so the name and
// position of a parameter cannot drift apart. The value is meant in the given unit, for example 22
// with "C".
void setPara(Interface & iface, Interface::para_t index, double value, const char * unit) {
	iface.m_para[index] = KOR::Parameter(HYGRION::KeywordList::Keyword("Interface::para_t", index), value, unit);
}

// Builds the interface that the dialog opens with. The order of the tests matters: the exact names
// "indoor" and "indoor-user" come before the prefix "indoor-", which would catch the second one as
// well. The last branches do not test their mode, so an unknown word would end up as "external";
// main() therefore checks the mode against its list first. A new mode has to be added in both
// places.
Interface interfaceOfMode(const QString & mode) {
	Interface iface;
	iface.m_name = "New interface";
	if (mode == "new")
		return iface;
	if (mode == "indoor" || mode == "indoor-user") {
		iface.m_name = "Inside";
		iface.m_type = Interface::IT_ENGINEERING_INDOOR;
		iface.m_otherSideType = Interface::OS_INDOOR;
		iface.m_climateTypeIndoor = mode == "indoor" ? Interface::CTI_DIN4108_2001_HORIZONTAL : Interface::CTI_USER_DATA;
		// Both values are set for "indoor" too, although just "indoor-user" selects the user data
		// type.
		setPara(iface, Interface::P_CUSTOM_INDOOR_TEMPERATURE, 22, "C");
		setPara(iface, Interface::P_CUSTOM_INDOOR_RELATIVE_HUMIDITY, 55, "%");
	}
	else if (mode.startsWith("indoor-")) {
		iface.m_name = "Inside";
		iface.m_type = Interface::IT_ENGINEERING_INDOOR;
		iface.m_otherSideType = Interface::OS_INDOOR;
		if (mode == "indoor-wta2014") {
			iface.m_climateTypeIndoor = Interface::CTI_WTA;
			iface.m_indoorWTAType = Interface::WTA_USER_DATA;
			setPara(iface, Interface::P_WTA_HIGH_TEMPERATURE, 24, "C");
		}
		else if (mode == "indoor-wta2025") {
			iface.m_climateTypeIndoor = Interface::CTI_WTA2025;
			iface.m_indoorWTAType = Interface::WTA_HIGH_LOAD;
		}
		else if (mode == "indoor-ashrae-simplified") {
			iface.m_climateTypeIndoor = Interface::CTI_ASHRAE160_SIMPLIFIED;
		}
		else {
			// Reached by "indoor-ashrae-intermediate", the one listed indoor mode that is left
			// here.
			iface.m_climateTypeIndoor = Interface::CTI_ASHRAE160_INTERMEDIATE;
			iface.m_indoorASHRAE160Ventilation = Interface::ASV_USER_DEFINED;
			setPara(iface, Interface::P_ASHRAE160_BEDROOMS, 3, "---");
			setPara(iface, Interface::P_ASHRAE160_AIR_CHANGE_RATE, 0.5, "1/h");
		}
	}
	else if (mode.startsWith("outdoor")) {
		iface.m_name = "Outside";
		iface.m_type = Interface::IT_ENGINEERING_OUTDOOR;
		iface.m_otherSideType = Interface::OS_OUTDOOR;
		// The final alternative stands for "outdoor-ashrae", the remaining mode with this prefix.
		iface.m_climateTypeOutdoor = mode == "outdoor" ? Interface::CTO_DIN4108
									 : mode == "outdoor-location" ? Interface::CTO_USER_DATA : Interface::CTO_ASHRAE160;
		setPara(iface, Interface::P_ORIENTATION, 180, "Deg");
	}
	else if (mode.startsWith("ground")) {
		iface.m_name = "Ground";
		iface.m_type = Interface::IT_GROUND_CONTACT;
		iface.m_otherSideType = Interface::OS_GROUND;
		iface.m_climateTypeGround = mode == "ground" ? Interface::CTG_DIN4108_B2_G1M
									: mode == "ground-shallow" ? Interface::CTG_DIN4108_3_L1M
									: mode == "ground-critical" ? Interface::CTG_DIN4108_3_CRITICAL : Interface::CTG_WTA_6_2_2025;
		// A flag needs its name and its state; the name comes from the keyword list, as in
		// setPara().
		iface.m_flag[Interface::F_USE_GROUND_LIQUID_TRANSPORT].m_name =
			HYGRION::KeywordList::Keyword("Interface::flag_t", Interface::F_USE_GROUND_LIQUID_TRANSPORT);
		iface.m_flag[Interface::F_USE_GROUND_LIQUID_TRANSPORT].m_state = true;
	}
	else if (mode == "detailed") {
		iface.m_name = "Detailed";
		iface.m_type = Interface::IT_DETAILED;
		iface.m_otherSideType = Interface::OS_WATER;
	}
	else {
		iface.m_name = "Coupled";
		iface.m_type = Interface::IT_EXTERNAL;
		iface.m_fmuInterfaceType = Interface::FMU_HYGROTHERMAL;
	}
	return iface;
}

} // namespace


int main(int argc, char ** argv) {
	// The variables have to be set before QApplication and HyrSettings are created, so that paths
	// derived from them lead into the temporary folder and not into the user's own settings.
	// QTemporaryDir replaces the X characters by a unique ending and removes the folder when
	// main() returns.
	QTemporaryDir home(QDir::tempPath() + "/hygrion-interface-gallery-XXXXXX");
	qputenv("HOME", QFile::encodeName(home.path()));
	qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/.config"));
	qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + "/.local/share"));
	QtVela::Directories::appname = HYR_PROGRAM_NAME;
	QtVela::Directories::devdir = HYR_PROGRAM_NAME;
	QApplication app(argc, argv);
	QApplication::setApplicationName(HYR_APPLICATION_NAME);
	// Without an argument the mode is empty, which is not in the list, so the usage text appears
	// and the exit code is 1. As QApplication already exists, even that needs a working display
	// platform.
	const QString mode = argc > 1 ? QString(argv[1]) : QString();
	if (!QStringList({ "indoor", "indoor-user", "indoor-wta2014", "indoor-wta2025", "indoor-ashrae-simplified",
					   "indoor-ashrae-intermediate", "outdoor", "outdoor-location", "outdoor-ashrae", "ground", "ground-shallow",
					   "ground-critical", "ground-wta", "detailed", "external", "new" }).contains(mode))
	{
		std::fprintf(stderr, "Usage: interface_dialog_gallery indoor|indoor-user|indoor-wta2014|indoor-wta2025|"
							 "indoor-ashrae-simplified|indoor-ashrae-intermediate|outdoor|outdoor-location|outdoor-ashrae|ground|"
							 "ground-shallow|ground-critical|ground-wta|detailed|external|new [seconds] [de]\n");
		return 1;
	}
	// atoi() gives 0 for text that is no number, which keeps the dialog open until it is closed by
	// hand, as do negative values.
	const int seconds = argc > 2 ? std::atoi(argv[2]) : 30;
	// Qt keeps just a pointer to an installed translator, so the object has to outlive the dialog.
	// It is installed before the dialog is created so that texts set during construction are
	// translated too. If loading fails, the program goes on without the translation.
	QTranslator translator;
	if (argc > 3 && QString(argv[3]) == "de" && translator.load(QString(HYGRION_GALLERY_TRANSLATIONS) + "/Hygrion6_de.qm"))
		QCoreApplication::installTranslator(&translator);

	HyrSettings settings(HYR_ORGANIZATION, HYR_APPLICATION_NAME);
	settings.setDefaults();
	// The dialog is not handed the settings or the handler. Both are declared before it, so they
	// exist when it is built and are destroyed after it.
	HyrProjectHandler handler;
	handler.createProject();
	handler.project().m_init.m_climateDataFilePath = KOR::Path(HYGRION_EXAMPLES_DIR "/climate/Location.epw");

	HyrInterfaceEditDialog dialog(nullptr);
	// Started before edit(), because main() ends as soon as that call returns. With the dialog as
	// context object, the timer cannot fire on a destroyed dialog.
	if (seconds > 0)
		QTimer::singleShot(seconds * 1000, &dialog, [&dialog]() { dialog.reject(); });
	Interface iface = interfaceOfMode(mode);
	dialog.edit(iface, -1);
	return 0;
}
