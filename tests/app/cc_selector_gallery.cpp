// Shows climate condition selector rows of every kind in a window, to look at under Xvfb: a
// placeholder row, the location climate, a constant, a condition of the row's quantity, a
// condition of another quantity, an interface's climate and the additional-climate row.
//
// Usage: cc_selector_gallery [seconds] [screenshot.png]
//        (default 30 seconds; 0 runs until closed)

#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <HYGRION_ClimateCond.h>
#include <HYGRION_FieldCond.h>
#include <HYGRION_Project.h>

#include <QtVela_Directories.h>

#include "CCSelectorSample.h"
#include "HyrCCSelectorWidget.h"
#include "HyrConstants.h"
#include "HyrProjectHandler.h"
#include "HyrSettings.h"

using HYGRION::ClimateCond;

// The settings, handler and sample project are in place before the selector is built. Rows are
// added first and then given references, each addressed by its quantity and not by its position.
// Nothing is drawn until the event loop in the last line runs.
int main(int argc, char ** argv) {
	QTemporaryDir home(QDir::tempPath() + "/hygrion-selector-gallery-XXXXXX");
	// These variables have to be set before QApplication and HyrSettings exist, so that paths
	// derived from them lead into the temporary folder and not the user's own home. The folder
	// object is declared first and therefore destroyed last, removing the folder once everything
	// that may use it is gone.
	qputenv("HOME", QFile::encodeName(home.path()));
	qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/.config"));
	qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + "/.local/share"));
	QtVela::Directories::appname = HYR_PROGRAM_NAME;
	QtVela::Directories::devdir = HYR_PROGRAM_NAME;
	QApplication app(argc, argv);
	QApplication::setApplicationName(HYR_APPLICATION_NAME);
	// atoi gives 0 for text that isn't a number, so such an argument keeps the window open until
	// it is closed, just like an explicit 0.
	const int seconds = argc > 1 ? std::atoi(argv[1]) : 30;
	const QString screenshot = argc > 2 ? QString(argv[2]) : QString();

	HyrSettings settings(HYR_ORGANIZATION, HYR_APPLICATION_NAME);
	settings.setDefaults();
	HyrProjectHandler handler;
	handler.createProject();
	test::addSelectorSample(handler.project());

	HyrCCSelectorWidget selector;
	selector.setWindowTitle("Climate condition selector rows");
	selector.addClimateConditionRow(ClimateCond::CC_TEMPERATURE);
	selector.addClimateConditionRow(ClimateCond::CC_RELATIVE_HUMIDITY);
	selector.addClimateConditionRow(ClimateCond::CC_GAS_PRESSURE);
	selector.addClimateConditionRow(ClimateCond::CC_RAIN_FLUX_NORMAL);
	selector.addClimateConditionRow(ClimateCond::CC_VAPOR_PRESSURE, "Vapour pressure (own label)");
	selector.addClimateConditionRow(ClimateCond::CC_WIND_VELOCITY);
	selector.addAdditionalClimateConditionRow(HYGRION::FieldCond::FAC_AMBIENT_TEMPERATURE);
	selector.setClimateConditionReference(ClimateCond::CC_TEMPERATURE, "Outside T");
	selector.setClimateConditionReference(ClimateCond::CC_RELATIVE_HUMIDITY, "[current location]::RelativeHumidity");
	selector.setClimateConditionReference(ClimateCond::CC_GAS_PRESSURE, "101325 Pa");
	selector.setClimateConditionReference(ClimateCond::CC_RAIN_FLUX_NORMAL, "");
	selector.setClimateConditionReference(ClimateCond::CC_VAPOR_PRESSURE, "Wall:OutdoorVaporPressureDIN4108");
	selector.setClimateConditionReference(ClimateCond::CC_WIND_VELOCITY, "Inside RH");
	selector.setAdditionalClimateConditionReference(HYGRION::FieldCond::FAC_AMBIENT_TEMPERATURE, "20 C");
	selector.resize(640, 260);
	selector.show();
	// The one-second delay lets the event loop lay out and paint the window before it is grabbed.
	// Passing the selector as context drops the call if the selector is destroyed first.
	if (!screenshot.isEmpty())
		QTimer::singleShot(1000, &selector, [&selector, screenshot]() { selector.grab().save(screenshot); });
	// Zero or a negative number starts no timer; the loop then ends when the last window closes,
	// which is Qt's default.
	if (seconds > 0)
		QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
	return app.exec();
}
