// Shows the boundary-condition pages one after the other in real windows, to look at under
// Xvfb: heat conduction, air convection, the three pipe model types (the defined-parameter type
// coupled to another interface), long-wave radiation of both kinds and short-wave radiation of
// both kinds. Each window is saved as <folder>/<n>_<name>.png once it has been shown.
//
// With "dialog" the boundary-condition dialog is opened instead, on a vapour diffusion condition
// that names a foil and a missing schedule, and walked through every type and each kind the type
// offers, as a user chooses them; each step is saved as <folder>/dialog_<n>_<type>_<kind>.png.
// "de" shows the German texts.
//
// Usage: bc_pages_gallery <folder> [milliseconds per page, default 1500] [dialog] [de]

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>
#include <QWidget>

#include <KOR_Parameter.h>

#include <HYGRION_BoundaryCond.h>
#include <HYGRION_ClimateCond.h>
#include <HYGRION_ContactCond.h>
#include <HYGRION_Interface.h>
#include <HYGRION_KeywordList.h>
#include <HYGRION_Project.h>

#include <QtVela_Directories.h>

#include "HyrBoundaryConditionEditDialog.h"
#include "HyrBoundaryConditionWidgetAirConvection.h"
#include "HyrBoundaryConditionWidgetHeatCond.h"
#include "HyrBoundaryConditionWidgetHeatCondPipeModel.h"
#include "HyrBoundaryConditionWidgetLongWaveRadiation.h"
#include "HyrBoundaryConditionWidgetShortWaveRadiation.h"
#include "HyrConstants.h"
#include "HyrMainWindow.h"
#include "HyrProjectHandler.h"
#include "HyrSettings.h"

using HYGRION::BoundaryCond;
using HYGRION::ClimateCond;

namespace {

// Starts each condition from the defaults of BoundaryCond, so a sample differs from them only in
// what its own lines set. The name "Sample" stays unless the caller replaces it.
BoundaryCond condition(BoundaryCond::condition_t type, BoundaryCond::kind_t kind) {
	BoundaryCond bc;
	bc.m_name = "Sample";
	bc.m_type = type;
	bc.m_kind = kind;
	return bc;
}

// The parameter's name is looked up from the same index that selects the slot, so the two cannot
// disagree. The value is given in the stated unit, for example 16 with "mm".
void setPara(BoundaryCond & bc, BoundaryCond::para_t index, double value, const char * unit) {
	bc.m_para[index] = KOR::Parameter(HYGRION::KeywordList::Keyword("BoundaryCond::para_t", index), value, unit);
}

void setFlag(BoundaryCond & bc, BoundaryCond::flag_t index) {
	bc.m_flag[index].setOrClear(HYGRION::KeywordList::Keyword("BoundaryCond::flag_t", index), true);
}

/*! One window: the page, filled for its condition. */
struct Sample {
	std::string								m_name;
	// A factory instead of a finished page: the page is built only when its turn comes, and the
	// window that takes it then owns it.
	std::function<HyrBoundaryConditionAbstractWidget * ()>	m_create;
	// A copy, so later changes to the variable a sample was made from do not reach it.
	BoundaryCond							m_bc;
};

/*! Opens the dialog on a vapour condition and chooses every type and each of its kinds in
	turn, saving a picture of each step; the dialog is cancelled at the end.
*/
int showDialog(HYGRION::Project & project, const QString & folder, int interval) {
	// References between conditions go by name, so the names given here must match the ones in bc
	// below. "Outside T" is already in the project when this function is called.
	ClimateCond rh;
	rh.m_name = "Outside RH";
	rh.m_type = ClimateCond::CC_RELATIVE_HUMIDITY;
	project.m_conditions.m_ccList.push_back(rh);
	HYGRION::ContactCond foil;
	foil.m_name = "PE foil";
	foil.m_type = HYGRION::ContactCond::KC_FOIL;
	project.m_conditions.m_kcList.push_back(foil);
	BoundaryCond bc = condition(BoundaryCond::BC_VAPOR_DIFFUSION, BoundaryCond::BK_EXCHANGE);
	bc.m_name = "Outside vapour";
	// No schedule of this name is put into the project here, which makes it the missing one.
	bc.m_scheduleName = "Night";
	bc.m_contactConditionName = "PE foil";
	bc.m_ccReferences[ClimateCond::CC_TEMPERATURE] = "Outside T";
	bc.m_ccReferences[ClimateCond::CC_RELATIVE_HUMIDITY] = "Outside RH";
	setPara(bc, BoundaryCond::P_EXCHANGE_COEFFICIENT, 7.5e-8, "s/m");

	HyrBoundaryConditionEditDialog dialog(nullptr);
	QComboBox * types = dialog.findChild<QComboBox *>("comboBoxType");
	QComboBox * kinds = dialog.findChild<QComboBox *>("comboBoxKind");
	// (type, kind list position) in the order a user would walk them; position -1 is the
	// opened condition as shown
	std::vector<std::pair<int, int> > steps = { { BoundaryCond::BC_VAPOR_DIFFUSION, -1 } };
	// Number of kind list positions to walk for each type, indexed by the type value. They add up
	// to 22, so with the opening entry there are 23 steps. The numbers are kept by hand: if a type
	// offers more kinds than stated, the rest are not visited.
	const int kindCounts[BoundaryCond::NUM_BC] = { 5, 2, 3, 2, 2, 3, 1, 1, 3 };
	for (int type = 0; type < BoundaryCond::NUM_BC; ++type)
		for (int k = 0; k < kindCounts[type]; ++k)
			steps.push_back({ type, k });
	// Number of steps already shown; showNext changes it through its reference capture.
	std::size_t next = 0;
	// Each call saves the step put up by the call before, then sets the next one. The first call
	// (next = 0) saves nothing and leaves the dialog as opened; the second saves that state as
	// number 01. It is a std::function because the lambda has to name itself to schedule its next
	// call, and the copies given to the timer share the state through the references.
	std::function<void()> showNext = [&]() {
		if (next > 0) {
			// The last part of the name is the data stored with the kind's entry, not its position
			// in the list.
			const QString name = QString("%1/dialog_%2_%3_%4.png").arg(folder).arg(next, 2, 10, QChar('0'))
				.arg(types->currentIndex()).arg(kinds->currentData().toInt());
			dialog.grab().save(name);
		}
		// Tested after the saving, so that the last step still gets its picture before the dialog
		// closes.
		if (next == steps.size()) {
			dialog.reject();
			return;
		}
		const std::pair<int, int> step = steps[next++];
		if (step.second >= 0) {
			// The type goes first, because the position in step.second counts within the kinds of
			// that type.
			types->setCurrentIndex(step.first);
			kinds->setCurrentIndex(step.second);
		}
		QTimer::singleShot(interval, showNext);
	};
	// Scheduled before edit(), because the steps run from the event loop while the dialog is open.
	QTimer::singleShot(interval, showNext);
	dialog.edit(bc, -1);
	return 0;
}

} // namespace


int main(int argc, char ** argv) {
	// Declared first and therefore destroyed last: the folder is removed only after the objects
	// that may use it. The variables below are set before the application and the settings exist,
	// so that paths derived from them lead into this folder.
	QTemporaryDir home(QDir::tempPath() + "/hygrion-bcpages-gallery-XXXXXX");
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
	// Text that is not a number gives 0. The options are read from the third argument on, so the
	// time has to be given whenever "dialog" or "de" is used.
	const int interval = argc > 2 ? std::atoi(argv[2]) : 1500;
	QDir().mkpath(folder);

	HyrSettings settings(HYR_ORGANIZATION, HYR_APPLICATION_NAME);
	settings.setDefaults();
	bool dialogMode = false;
	// Installing does not pass ownership, so the translator has to live in main() as long as the
	// texts are needed.
	QTranslator translator;
	// Runs before any window is built, so that widgets pick up the translation on creation. If the
	// German file cannot be loaded, "de" has no effect.
	for (int i = 3; i < argc; ++i) {
		const QString option = QString::fromLocal8Bit(argv[i]);
		if (option == "dialog")
			dialogMode = true;
		else if (option == "de" && translator.load(QString(HYGRION_GALLERY_TRANSLATIONS) + "/Hygrion6_de.qm"))
			QCoreApplication::installTranslator(&translator);
	}
	// the dialog's schedule button pushes undo commands: they need the main window (which
	// holds the project handler); the pages alone need only a project handler
	std::unique_ptr<HyrMainWindow> mainWindow;
	// Exactly one of the two pointers gets filled, and instance() below relies on the handler this
	// brings into being.
	std::unique_ptr<HyrProjectHandler> ownHandler;
	if (dialogMode)
		mainWindow.reset(new HyrMainWindow);
	else
		ownHandler.reset(new HyrProjectHandler);
	HyrProjectHandler & handler = HyrProjectHandler::instance();
	handler.createProject();
	HYGRION::Project & project = handler.project();
	ClimateCond outside;
	outside.m_name = "Outside T";
	outside.m_type = ClimateCond::CC_TEMPERATURE;
	project.m_conditions.m_ccList.push_back(outside);
	// Target of the coupled pipe sample: its reference names the interface "Floor heating", which
	// in turn names this pipe condition.
	BoundaryCond otherPipe = condition(BoundaryCond::BC_HEAT_CONDUCTION, BoundaryCond::BK_PIPECOLLECTOR);
	otherPipe.m_name = "Other pipe";
	project.m_conditions.m_bcList.push_back(otherPipe);
	HYGRION::Interface floor;
	floor.m_name = "Floor heating";
	floor.m_bcReferences = { "Other pipe" };
	project.m_conditions.m_interfaceList.push_back(floor);

	if (dialogMode)
		return showDialog(project, folder, interval);

	std::vector<Sample> samples;
	BoundaryCond heat = condition(BoundaryCond::BC_HEAT_CONDUCTION, BoundaryCond::BK_EXCHANGEVELOCITY);
	// The samples use three forms of reference: the name of a climate condition in the project, an
	// entry of the current location, and a constant written with its unit, such as "101325 Pa".
	heat.m_ccReferences[ClimateCond::CC_TEMPERATURE] = "Outside T";
	heat.m_ccReferences[ClimateCond::CC_WIND_VELOCITY] = "[current location]::WindVelocity";
	setPara(heat, BoundaryCond::P_EXCHANGE_COEFFICIENT, 4.5, "W/m2K");
	setPara(heat, BoundaryCond::P_EXCHANGE_SLOPE, 1.6, "kJ/m3K");
	setPara(heat, BoundaryCond::P_EXCHANGE_EXPONENT, 0.8, "---");
	samples.push_back({ "heat_conduction_velocity", [] { return new HyrBoundaryConditionWidgetHeatCond; }, heat });
	BoundaryCond heatExchange = heat;
	// Only the kind changes; the wind reference, slope and exponent stay in the copy, so the page
	// gets them for this kind too.
	heatExchange.m_kind = BoundaryCond::BK_EXCHANGE;
	samples.push_back({ "heat_conduction_exchange", [] { return new HyrBoundaryConditionWidgetHeatCond; }, heatExchange });

	BoundaryCond air = condition(BoundaryCond::BC_AIR_CONVECTION, BoundaryCond::BK_EXCHANGE);
	air.m_ccReferences[ClimateCond::CC_GAS_PRESSURE] = "101325 Pa";
	air.m_ccReferences[ClimateCond::CC_TEMPERATURE] = "Outside T";
	setPara(air, BoundaryCond::P_EXCHANGE_COEFFICIENT, 2e-8, "s/m");
	samples.push_back({ "air_convection", [] { return new HyrBoundaryConditionWidgetAirConvection; }, air });

	BoundaryCond pipe1 = condition(BoundaryCond::BC_HEAT_CONDUCTION, BoundaryCond::BK_PIPECOLLECTOR);
	pipe1.m_ccReferences[ClimateCond::CC_HEAT_TRANSFER_COEFFICIENT] = "500 W/m2K";
	// No field set here states the pipe model type. The three pipe samples differ in what they
	// fill in: this one the coupling, pipe2 a temperature, a mass flow rate and the fluid flag,
	// pipe0 a mass flow rate and a power.
	pipe1.m_otherInterfaceReference = "Floor heating";
	setPara(pipe1, BoundaryCond::P_PIPE_COLLECTOR_LENGTH, 12, "m");
	setPara(pipe1, BoundaryCond::P_PIPE_COLLECTOR_DIAMETER, 16, "mm");
	setPara(pipe1, BoundaryCond::P_PIPE_COLLECTOR_THICKNESS, 2, "mm");
	setPara(pipe1, BoundaryCond::P_PIPE_COLLECTOR_MODEL_FRACTION, 50, "%");
	samples.push_back({ "pipe_defined_coupled", [] { return new HyrBoundaryConditionWidgetHeatCondPipeModel; }, pipe1 });
	BoundaryCond pipe2 = pipe1;
	// The copy brings the coupling along, so it is cleared; pipe dimensions and heat transfer
	// coefficient are kept.
	pipe2.m_otherInterfaceReference.clear();
	pipe2.m_ccReferences[ClimateCond::CC_TEMPERATURE] = "Outside T";
	pipe2.m_ccReferences[ClimateCond::CC_MASS_FLOW_RATE] = "0.05 kg/s";
	setFlag(pipe2, BoundaryCond::F_FLUID_SETTINGS_HEAT_PIPE);
	pipe2.m_intPara[BoundaryCond::IP_HP_GLYCOL_KIND].set("HP_GlycolKind", 2);
	setPara(pipe2, BoundaryCond::P_PIPE_COLLECTOR_GLYCOL_CONTENT, 30, "%");
	samples.push_back({ "pipe_adaptive", [] { return new HyrBoundaryConditionWidgetHeatCondPipeModel; }, pipe2 });
	// Copied from pipe1, not pipe2, so it carries neither the temperature nor the fluid and glycol
	// settings.
	BoundaryCond pipe0 = pipe1;
	pipe0.m_otherInterfaceReference.clear();
	pipe0.m_ccReferences[ClimateCond::CC_MASS_FLOW_RATE] = "0.05 kg/s";
	pipe0.m_ccReferences[ClimateCond::CC_POWER] = "-30 W";
	samples.push_back({ "pipe_heat_loss", [] { return new HyrBoundaryConditionWidgetHeatCondPipeModel; }, pipe0 });

	BoundaryCond lw8 = condition(BoundaryCond::BC_LONG_WAVE_RADIATION, BoundaryCond::BK_LONGWAVECOMPONENTS);
	lw8.m_ccReferences[ClimateCond::CC_LW_RADIATION_SKY_EMISSION] = "[current location]::LWRadiationSkyEmission";
	lw8.m_ccReferences[ClimateCond::CC_LW_RADIATION_GROUND_EMISSION] = "350 W/m2";
	setFlag(lw8, BoundaryCond::F_INCLUDE_GROUND);
	samples.push_back({ "long_wave_components", [] { return new HyrBoundaryConditionWidgetLongWaveRadiation; }, lw8 });
	BoundaryCond lw1 = condition(BoundaryCond::BC_LONG_WAVE_RADIATION, BoundaryCond::BK_IMPOSEDFLUX);
	lw1.m_ccReferences[ClimateCond::CC_LW_RADIATION_FLUX] = "-50 W/m2";
	setPara(lw1, BoundaryCond::P_SURFACE_EMISSION_COEFFICIENT, 0.04, "-");
	samples.push_back({ "long_wave_flux", [] { return new HyrBoundaryConditionWidgetLongWaveRadiation; }, lw1 });
	BoundaryCond sw1 = condition(BoundaryCond::BC_SHORT_WAVE_RADIATION, BoundaryCond::BK_IMPOSEDFLUX);
	sw1.m_ccReferences[ClimateCond::CC_SW_RADIATION_IMPOSED] = "200 W/m2";
	samples.push_back({ "short_wave_flux", [] { return new HyrBoundaryConditionWidgetShortWaveRadiation; }, sw1 });
	// Without references or parameters: the page is shown as it looks for this kind on defaults.
	BoundaryCond sw7 = condition(BoundaryCond::BC_SHORT_WAVE_RADIATION, BoundaryCond::BK_STANDARDRADIATIONMODEL);
	samples.push_back({ "short_wave_standard", [] { return new HyrBoundaryConditionWidgetShortWaveRadiation; }, sw7 });

	std::unique_ptr<QWidget> window;
	std::size_t next = 0;
	// Saves and deletes the window of the previous call, then shows the next. As next has already
	// been advanced, it is the number counted from 1 and the sample sits at next - 1: the first
	// picture is 1_heat_conduction_velocity.png, the tenth and last 10_short_wave_standard.png.
	std::function<void()> showNext = [&]() {
		if (window)
			window->grab().save(QString("%1/%2_%3.png").arg(folder).arg(next).arg(QString::fromStdString(samples[next - 1].m_name)));
		window.reset();
		if (next == samples.size()) {
			QApplication::quit();
			return;
		}
		// The reference stays valid because samples is not changed once the event loop runs.
		const Sample & s = samples[next++];
		window.reset(new QWidget);
		window->setWindowTitle(QString::fromStdString(s.m_name));
		QVBoxLayout * layout = new QVBoxLayout(window.get());
		HyrBoundaryConditionAbstractWidget * page = s.m_create();
		// The layout belongs to the window, so the page becomes its child and is deleted with it.
		layout->addWidget(page);
		// One page class serves several kinds, so the page is told the kind before it is filled
		// with the values.
		page->setKind(s.m_bc.m_kind);
		page->populateUi(s.m_bc);
		// The height is asked for only after filling, so it fits what the page shows for this
		// condition.
		window->resize(640, window->sizeHint().height());
		window->show();
		QTimer::singleShot(interval, showNext);
	};
	// With 0 ms the first window comes up as soon as exec() processes events; later calls wait for
	// the interval.
	QTimer::singleShot(0, showNext);
	return app.exec();
}
