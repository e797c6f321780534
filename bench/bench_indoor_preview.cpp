// The previews of the adaptive indoor climates, which read the project's location climate file
// anew on every run: one run of each of the four sub-pages (populated with an interface of its
// own climate), and the interface dialog's populateUi() with an indoor interface, which fills
// every page and runs the preview of each adaptive indoor sub-page. The location climate is the
// example's hourly EPW year. Reading that file alone is timed for comparison. Prints the best
// and the median of each, in milliseconds, offscreen.
//
// Usage: bench_indoor_preview [runs]   (default 10)

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <KOR_MessageHandler.h>
#include <KOR_MessageHandlerRegistry.h>
#include <KOR_Path.h>

#include <HYGRION_Interface.h>
#include <HYGRION_Project.h>

#include <MTEO_ClimateDataLoader.h>

#include "BenchTiming.h"
#include "HyrConstants.h"
#include "HyrInterfaceEditDialog.h"
#include "HyrInterfaceEditWidgetIndoorASHRAE160Intermediate.h"
#include "HyrInterfaceEditWidgetIndoorASHRAE160Simplified.h"
#include "HyrInterfaceEditWidgetIndoorWTA2014.h"
#include "HyrInterfaceEditWidgetIndoorWTA2025.h"
#include "HyrProjectHandler.h"
#include "HyrSettings.h"

namespace {

using HYGRION::Interface;

class QuietHandler : public KOR::MessageHandler {
public:
	void msg(const std::string &, KOR::msg_type_t, const char *, int) override {}
};

Interface indoorInterface(Interface::climateTypeIndoor_t climate) {
	Interface iface;
	iface.m_name = "Inside";
	iface.m_type = Interface::IT_ENGINEERING_INDOOR;
	iface.m_otherSideType = Interface::OS_INDOOR;
	iface.m_climateTypeIndoor = climate;
	// the simplified page then keeps its check box: one run per populateUi()
	iface.m_flag[Interface::F_USE_INDOOR_COOLING].m_name = "UseIndoorCooling";
	iface.m_flag[Interface::F_USE_INDOOR_COOLING].m_state = true;
	return iface;
}

} // namespace


int main(int argc, char ** argv) {
	const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
	if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
		qputenv("QT_QPA_PLATFORM", "offscreen");
	// settings of our own, never the user's
	QTemporaryDir home;
	qputenv("HOME", QFile::encodeName(home.path()));
	qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/.config"));
	QApplication app(argc, argv);
	QuietHandler quiet;
	KOR::MessageHandlerRegistry::instance().setMessageHandler(&quiet);
	HyrSettings settings(HYR_ORGANIZATION, HYR_APPLICATION_NAME);
	settings.setDefaults();

	HyrProjectHandler handler;
	handler.createProject();
	const KOR::Path location(std::string(HYGRION_EXAMPLES_DIR) + "/climate/Location.epw");
	handler.project().m_init.m_climateDataFilePath = location;

	std::printf("Adaptive indoor previews on an hourly EPW year (%d runs)\n", runs);
	bench::printBestAndMedian("reading the EPW file alone", runs, [&location]() {
		MTEO::ClimateDataLoader loader;
		loader.readClimateData(location, false);
	});

	const Interface wta2014 = indoorInterface(Interface::CTI_WTA);
	const Interface wta2025 = indoorInterface(Interface::CTI_WTA2025);
	const Interface simplified = indoorInterface(Interface::CTI_ASHRAE160_SIMPLIFIED);
	const Interface intermediate = indoorInterface(Interface::CTI_ASHRAE160_INTERMEDIATE);
	{
		HyrInterfaceEditWidgetIndoorWTA2014 page(nullptr);
		bench::printBestAndMedian("one preview run, WTA 2014", runs, [&]() { page.populateUi(wta2014); });
	}
	{
		HyrInterfaceEditWidgetIndoorWTA2025 page(nullptr);
		bench::printBestAndMedian("one preview run, WTA 2025", runs, [&]() { page.populateUi(wta2025); });
	}
	{
		HyrInterfaceEditWidgetIndoorASHRAE160Simplified page(nullptr);
		bench::printBestAndMedian("one preview run, ASHRAE 160 simplified", runs, [&]() { page.populateUi(simplified); });
	}
	{
		HyrInterfaceEditWidgetIndoorASHRAE160Intermediate page(nullptr);
		bench::printBestAndMedian("one preview run, ASHRAE 160 intermediate", runs, [&]() { page.populateUi(intermediate); });
	}

	bench::printBestAndMedian("creating the WTA 2014 page", runs, []() { HyrInterfaceEditWidgetIndoorWTA2014 page(nullptr); });
	bench::printBestAndMedian("creating the ASHRAE 160 simplified page", runs, []() {
		HyrInterfaceEditWidgetIndoorASHRAE160Simplified page(nullptr);
	});
	bench::printBestAndMedian("creating the ASHRAE 160 intermediate page", runs, []() {
		HyrInterfaceEditWidgetIndoorASHRAE160Intermediate page(nullptr);
	});
	// the dialog is created once and reused for every edit
	bench::printBestAndMedian("creating the interface dialog", runs, []() { HyrInterfaceEditDialog dialog(nullptr); });
	HyrInterfaceEditDialog dialog(nullptr);
	bench::printBestAndMedian("dialog populateUi, indoor WTA 2014 interface", runs, [&]() { dialog.populateUi(wta2014); });
	const Interface constant = indoorInterface(Interface::CTI_DIN4108_2014);
	bench::printBestAndMedian("dialog populateUi, indoor DIN 4108 interface", runs, [&]() { dialog.populateUi(constant); });
	return 0;
}
