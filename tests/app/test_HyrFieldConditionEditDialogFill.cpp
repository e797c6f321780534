#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QUndoStack>

#include <gtest/gtest.h>

#include "FieldConditionDialogFixture.h"
#include "HyrCCSelectorWidget.h"
#include "HyrClimateConditionEditDialog.h"
#include "HyrSettings.h"
#include "UrlRecorder.h"

using HYGRION::ClimateCond;
using HYGRION::FieldCond;
using test::FieldConditionDialog;
using test::heldCase;

namespace {

/*! The entries of a list. */
std::vector<std::string> entries(const QComboBox * combo) {
	std::vector<std::string> texts;
	for (int i = 0; i < combo->count(); ++i)
		texts.push_back(combo->itemText(i).toStdString());
	return texts;
}

} // namespace


// A new condition opens on the energy source with "Source density", no sensor and empty,
// disabled limits, also after a condition with "Source (Power)" was shown; accepting it with a
// climate condition stores what the page shows.
TEST_F(FieldConditionDialog, NewConditionOpensAsEnergySourceDensity) {
	FieldCond power = heldCase("energy power");
	run(power, -1, [&]() { m_dialog->reject(); }, {}, false);

	FieldCond fc;
	fc.m_name = "New field condition";
	bool density = false, powerChecked = true, densityRowShown = false, powerRowShown = true;
	bool limitsEmpty = false, limitsDisabled = false;
	std::vector<std::string> sensors;
	QString sensor, schedule, scheduleButton;
	int type = -1;
	const test::DialogRun r = run(fc, -1, [&]() {
		type = combo("comboBoxType")->currentIndex();
		density = child<QRadioButton>("radioButtonEnergySourceDensity")->isChecked();
		powerChecked = child<QRadioButton>("radioButtonEnergySourcePower")->isChecked();
		densityRowShown = !row("widgetCCSelectEnergySource", 0)->isHidden();
		powerRowShown = !row("widgetCCSelectEnergySource", 1)->isHidden();
		sensors = entries(combo("comboBoxEneSourceSensorTemperature"));
		sensor = combo("comboBoxEneSourceSensorTemperature")->currentText();
		limitsEmpty = edit("lineEditEnergySourceLimitT")->text().isEmpty() && edit("lineEditEnergySourceLimitDeltaT")->text().isEmpty();
		limitsDisabled = !edit("lineEditEnergySourceLimitT")->isEnabled() && !edit("lineEditEnergySourceLimitDeltaT")->isEnabled();
		schedule = combo("comboBoxSchedule")->currentText();
		scheduleButton = child<QPushButton>("pushButtonEditSchedule")->text();
		row("widgetCCSelectEnergySource", 0)->setCurrentIndex(row("widgetCCSelectEnergySource", 0)->findText("Energy density"));
	});
	EXPECT_EQ(type, FieldCond::FC_ENERGY_SOURCE);
	EXPECT_TRUE(density);
	EXPECT_FALSE(powerChecked);
	EXPECT_TRUE(densityRowShown);
	EXPECT_FALSE(powerRowShown);
	// only outputs of the quantity Temperature limit a source
	EXPECT_EQ(sensors, (std::vector<std::string>{ "No limit on energy source", "T sensor", "T second" }));
	EXPECT_EQ(sensor, "No limit on energy source");
	EXPECT_TRUE(limitsEmpty);
	EXPECT_TRUE(limitsDisabled);
	EXPECT_EQ(schedule, "<no schedule/always enabled>");
	EXPECT_EQ(scheduleButton, "Create new...");

	ASSERT_TRUE(r.m_accepted) << test::boxTexts(r);
	FieldCond expected;
	expected.m_name = "New field condition";
	expected.m_type = FieldCond::FC_ENERGY_SOURCE;
	test::setFlag(expected, FieldCond::F_USE_SOURCE, false);
	expected.m_ccReferences[ClimateCond::CC_ENERGY_SOURCE] = "Energy density";
	EXPECT_EQ(test::xmlOf(fc), test::xmlOf(expected));
}


// FlowDirection: 0 and 1 (and unset) select X, 2 and 3 Y, every other value Z on the leakage
// and rain pages; the flow lists show the value clamped to 0..5. An untouched direction keeps
// its value (also one the page cannot show), a chosen one stores 0, 2 or 4.
TEST_F(FieldConditionDialog, FlowDirectionIsShownAndKept) {
	struct Case {
		int				m_value;	///< -100: unset
		const char *	m_radio;	///< X, Y or Z
		const char *	m_entry;	///< of the flow lists
		int				m_stored;	///< after a change of the name only
	};
	const std::vector<Case> cases = {
		{ -100, "X", "Right to left", 0 }, { -1, "Z", "Right to left", -1 }, { 0, "X", "Right to left", 0 },
		{ 1, "X", "Left to right", 1 }, { 2, "Y", "Top to bottom", 2 }, { 3, "Y", "Bottom to top", 3 },
		{ 4, "Z", "Front to back", 4 }, { 5, "Z", "Back to front", 5 }, { 7, "Z", "Back to front", 7 } };
	const std::pair<FieldCond::condition_t, const char *> radioPages[] = {
		{ FieldCond::FC_CONVECTIVE_SOURCE, "radioButton_WTAConv%1Direction" },
		{ FieldCond::FC_RAIN_SOURCE, "radioButton_RainSource%1Direction" } };
	const std::pair<FieldCond::condition_t, const char *> listPages[] = {
		{ FieldCond::FC_GROUND_WATER_FLOW, "comboBoxGroundWaterFlowDirections" },
		{ FieldCond::FC_VOLUME_ABSORPTION, "comboBoxVolumeAbsorptionFlowDirections" } };
	const char * labels[] = { "leakage", "rain", "ground water", "volume absorption" };
	for (const Case & c : cases) {
		for (int page = 0; page < 4; ++page) {
			FieldCond fc = heldCase(labels[page]);
			fc.m_intPara[FieldCond::IP_FLOW_DIRECTION].clear();
			if (c.m_value != -100)
				test::setFlowDirection(fc, c.m_value);
			QString shown;
			run(fc, -1, [&]() {
				if (page < 2) {
					for (const char * axis : { "X", "Y", "Z" })
						if (child<QRadioButton>(QString(radioPages[page].second).arg(axis).toLatin1().constData())->isChecked())
							shown += axis;
				}
				else {
					shown = combo(listPages[page - 2].second)->currentText();
				}
				child<QLineEdit>("lineEditName")->setText("Renamed");
			});
			const std::string where = std::string(labels[page]) + " " + std::to_string(c.m_value);
			EXPECT_EQ(shown, page < 2 ? c.m_radio : c.m_entry) << where;
			EXPECT_EQ(fc.m_intPara[FieldCond::IP_FLOW_DIRECTION].name, "FlowDirection") << where;
			EXPECT_EQ(fc.m_intPara[FieldCond::IP_FLOW_DIRECTION].value, c.m_stored) << where;
		}
	}
	// 3 with "Z-Direction" chosen stores 4, with "Y-Direction" clicked again stays 3
	for (const char * page : { "radioButton_WTAConv%1Direction", "radioButton_RainSource%1Direction" }) {
		FieldCond fc = heldCase(std::string(page).find("WTA") != std::string::npos ? "leakage" : "rain");
		test::setFlowDirection(fc, 3);
		ASSERT_TRUE(run(fc, -1, [&]() { child<QRadioButton>(QString(page).arg("Z").toLatin1().constData())->click(); }).m_accepted);
		EXPECT_EQ(fc.m_intPara[FieldCond::IP_FLOW_DIRECTION].value, 4) << page;
		test::setFlowDirection(fc, 3);
		ASSERT_TRUE(run(fc, -1, [&]() {
			child<QRadioButton>(QString(page).arg("X").toLatin1().constData())->click();
			child<QRadioButton>(QString(page).arg("Y").toLatin1().constData())->click();
		}).m_accepted);
		EXPECT_EQ(fc.m_intPara[FieldCond::IP_FLOW_DIRECTION].value, 3) << page;
	}
}


// The rain interfaces: outdoor interfaces with the standard rain on and detailed interfaces with
// a driving rain condition, each once. A reference to the second is kept; one to an interface
// that is not offered is shown as it is and refused.
TEST_F(FieldConditionDialog, RainInterfaces) {
	FieldCond fc = heldCase("rain");
	std::vector<std::string> offered;
	QString current;
	ASSERT_TRUE(run(fc, -1, [&]() {
		offered = entries(combo("comboBoxRainSourceInterface"));
		current = combo("comboBoxRainSourceInterface")->currentText();
		child<QLineEdit>("lineEditName")->setText("Renamed");
	}).m_accepted);
	EXPECT_EQ(offered, (std::vector<std::string>{ "Facade", "Window" }));
	EXPECT_EQ(current, "Window");
	EXPECT_EQ(fc.m_otherInterfaceReference, "Window");

	// a new rain source takes the first offered interface
	fc = FieldCond();
	fc.m_name = "Rain";
	fc.m_type = FieldCond::FC_RAIN_SOURCE;
	ASSERT_TRUE(run(fc, -1, []() {}).m_accepted);
	EXPECT_EQ(fc.m_otherInterfaceReference, "Facade");
	EXPECT_EQ(fc.m_para[FieldCond::P_RAIN_FRACTION].toString(), "RainFraction = 0.01 ---");
	EXPECT_EQ(fc.m_intPara[FieldCond::IP_FLOW_DIRECTION].value, 0);

	// an interface that is no longer offered is neither replaced nor accepted
	const FieldCond gone = [] { FieldCond g = heldCase("rain"); g.m_otherInterfaceReference = "Shed"; return g; }();
	fc = gone;
	test::DialogRun r = run(fc, -1, [&]() {
		offered = entries(combo("comboBoxRainSourceInterface"));
		current = combo("comboBoxRainSourceInterface")->currentText();
	});
	EXPECT_EQ(offered, (std::vector<std::string>{ "Facade", "Window", "Shed" }));
	EXPECT_EQ(current, "Shed");
	EXPECT_FALSE(r.m_accepted);
	EXPECT_EQ(test::boxTexts(r), "Interface for rain is missing or invalid.");
	EXPECT_EQ(test::xmlOf(fc), test::xmlOf(gone));
	r = run(fc, -1, [&]() { combo("comboBoxRainSourceInterface")->setCurrentIndex(1); });
	ASSERT_TRUE(r.m_accepted) << test::boxTexts(r);
	EXPECT_EQ(fc.m_otherInterfaceReference, "Window");

	// without interfaces that deliver rain nothing can be accepted
	project().m_conditions.m_interfaceList.clear();
	fc = heldCase("rain");
	fc.m_otherInterfaceReference.clear();
	r = run(fc, -1, [&]() { offered = entries(combo("comboBoxRainSourceInterface")); });
	EXPECT_TRUE(offered.empty());
	EXPECT_FALSE(r.m_accepted);
	EXPECT_EQ(test::boxTexts(r), "Interface for rain is missing or invalid.");
}


// A sensor output that the project does not offer stays visible with its limits and is refused
// with the sensor list focused; "No limit" drops sensor and limits.
TEST_F(FieldConditionDialog, UnknownSensorOutputIsRefused) {
	const FieldCond held = [] { FieldCond h = heldCase("energy density"); h.m_sensorOutputReference = "RH sensor"; return h; }();
	FieldCond fc = held;
	std::vector<std::string> sensors;
	QString limit;
	bool focused = false;
	test::DialogRun r = run(fc, -1, [&]() {
		sensors = entries(combo("comboBoxEneSourceSensorTemperature"));
		limit = edit("lineEditEnergySourceLimitT")->isEnabled() ? edit("lineEditEnergySourceLimitT")->text() : QString();
	}, [&]() { focused = m_dialog->focusWidget() == combo("comboBoxEneSourceSensorTemperature"); });
	EXPECT_EQ(sensors, (std::vector<std::string>{ "No limit on energy source", "T sensor", "T second", "RH sensor" }));
	EXPECT_EQ(limit, "20");
	EXPECT_FALSE(r.m_accepted);
	EXPECT_EQ(test::boxTexts(r), "There is no temperature output named 'RH sensor'.");
	ASSERT_EQ(r.m_boxes.size(), 1u);
	EXPECT_EQ(r.m_boxes[0].m_title, "Input error");
	EXPECT_TRUE(focused);
	EXPECT_EQ(test::xmlOf(fc), test::xmlOf(held));

	r = run(fc, -1, [&]() { combo("comboBoxEneSourceSensorTemperature")->setCurrentIndex(0); });
	ASSERT_TRUE(r.m_accepted) << test::boxTexts(r);
	EXPECT_TRUE(fc.m_sensorOutputReference.empty());
	EXPECT_TRUE(fc.m_para[FieldCond::P_LIMIT_T].name.empty());
	EXPECT_TRUE(fc.m_para[FieldCond::P_LIMIT_DELTA_T].name.empty());

	// without temperature outputs only "No limit" is offered
	project().m_outputs.m_outputDefinitions.erase(project().m_outputs.m_outputDefinitions.begin());
	project().m_outputs.m_outputDefinitions.pop_back();
	fc = heldCase("energy power");
	fc.m_sensorOutputReference.clear();
	run(fc, -1, [&]() { sensors = entries(combo("comboBoxEneSourceSensorTemperature")); m_dialog->reject(); }, {}, false);
	EXPECT_EQ(sensors, (std::vector<std::string>{ "No limit on energy source" }));
}


// A parameter in a unit that does not convert shows the page's default (or an empty limit) on
// every page, also when the type is switched; an accepted change stores the default in the
// page's unit.
TEST_F(FieldConditionDialog, InconvertibleUnitsShowTheDefault) {
	FieldCond fc;
	fc.m_name = "Odd";
	fc.m_type = FieldCond::FC_VOC_SOURCE;
	fc.m_ccReferences[ClimateCond::CC_VOC_SOURCE] = "VOC source";
	fc.m_sensorOutputReference = "T sensor";
	const FieldCond::para_t odd[] = { FieldCond::P_LIMIT_T, FieldCond::P_CONVECTIVE_SOURCE_HEIGHT, FieldCond::P_RAIN_FRACTION,
									  FieldCond::P_HEAT_TRANSFER_COEFFICIENT, FieldCond::P_DAMPING, FieldCond::P_EXTINCTION,
									  FieldCond::P_MIN_WATER_CONTENT };
	for (FieldCond::para_t p : odd)
		test::setPara(fc, p, 5, "kg");
	std::vector<std::string> shown;
	bool defaultMinimum = false;
	run(fc, -1, [&]() {
		for (int t : { 0, 4, 7, 8, 9, 10, 1 })
			combo("comboBoxType")->setCurrentIndex(t);
		for (const char * name : { "lineEditEnergySourceLimitT", "lineEdit_WTAConvectionBuildingHeight", "lineEditRainSourceFraction",
								   "lineEditHeatExchangerTransferCoefficient", "lineEditWaterConvectionDampingFactor",
								   "lineEditVolumeAbsorptionExtinction", "lineEditMoistureSourceDefaultMinimum" })
			shown.push_back(edit(name)->text().toStdString());
		defaultMinimum = child<QCheckBox>("checkBoxMoistureSourceDefaultMinimum")->isChecked();
		m_dialog->reject();
	}, {}, false);
	EXPECT_EQ(shown, (std::vector<std::string>{ "", "3", "0.01", "200", "0.02", "1", "" }));
	EXPECT_TRUE(defaultMinimum);

	fc.m_type = FieldCond::FC_CONVECTIVE_SOURCE;
	fc.m_ccReferences[ClimateCond::CC_TEMPERATURE] = "T inside";
	fc.m_ccReferences[ClimateCond::CC_RELATIVE_HUMIDITY] = "RH inside";
	fc.m_accReferences[FieldCond::FAC_AMBIENT_TEMPERATURE] = "T outside";
	ASSERT_TRUE(run(fc, -1, [&]() { child<QLineEdit>("lineEditName")->setText("Leak"); }).m_accepted);
	EXPECT_EQ(fc.m_para[FieldCond::P_CONVECTIVE_SOURCE_HEIGHT].toString(), "ConvectiveSourceHeight = 3 m");
}


// A climate condition created or edited from a row shows in that row; the other rows keep what
// the user chose but did not store yet. The VOC source row is connected like the others.
TEST_F(FieldConditionDialog, RowsFollowAClimateConditionEditedFromARow) {
	FieldCond fc = heldCase("air change rate");
	fc.m_name = "Not in the project";
	ASSERT_TRUE(run(fc, -1, [&]() {
		row("widgetCCSelectAirChange", 2)->setEditText("T outside");
		ClimateCond cc;
		cc.m_name = "Fresh rate";
		cc.m_type = ClimateCond::CC_FLUID_CHANGE_RATE;
		project().m_conditions.m_ccList.push_back(cc);
		emit child<HyrCCSelectorWidget>("widgetCCSelectAirChange")->climateConditionEdited(ClimateCond::CC_FLUID_CHANGE_RATE,
																						   " Fresh rate ");
	}).m_accepted);
	EXPECT_EQ(fc.m_ccReferences[ClimateCond::CC_FLUID_CHANGE_RATE], "Fresh rate");
	EXPECT_EQ(fc.m_ccReferences[ClimateCond::CC_TEMPERATURE], "T outside");
	EXPECT_EQ(fc.m_ccReferences[ClimateCond::CC_RELATIVE_HUMIDITY], "55 %");

	// a condition of the project: the other rows keep their choice as well
	fc = heldCase("air change rate");
	fc.m_name = "Existing";
	ASSERT_TRUE(run(fc, 0, [&]() {
		row("widgetCCSelectAirChange", 3)->setEditText("45 %");
		emit child<HyrCCSelectorWidget>("widgetCCSelectAirChange")->climateConditionEdited(ClimateCond::CC_FLUID_CHANGE_RATE,
																						   "Change rate");
	}).m_accepted);
	EXPECT_EQ(fc.m_ccReferences[ClimateCond::CC_FLUID_CHANGE_RATE], "Change rate");
	EXPECT_EQ(fc.m_ccReferences[ClimateCond::CC_RELATIVE_HUMIDITY], "45 %");

	// the outdoor temperature of the leakage source is an additional row of its own
	fc = heldCase("leakage");
	ASSERT_TRUE(run(fc, -1, [&]() {
		row("widgetCCSelectWTAConvection", 1)->setEditText("60 %");
		ClimateCond cc;
		cc.m_name = "Cold";
		cc.m_type = ClimateCond::CC_TEMPERATURE;
		project().m_conditions.m_ccList.push_back(cc);
		emit child<HyrCCSelectorWidget>("widgetCCSelectWTAConvection")->additionalClimateConditionEdited(
			FieldCond::FAC_AMBIENT_TEMPERATURE, "Cold");
	}).m_accepted);
	EXPECT_EQ(fc.m_accReferences[FieldCond::FAC_AMBIENT_TEMPERATURE], "Cold");
	EXPECT_EQ(fc.m_ccReferences[ClimateCond::CC_TEMPERATURE], "T inside");
	EXPECT_EQ(fc.m_ccReferences[ClimateCond::CC_RELATIVE_HUMIDITY], "60 %");

	// "Create new..." on the VOC row: the climate condition dialog, the undo command, the row
	fc = heldCase("VOC");
	const std::size_t before = project().m_conditions.m_ccList.size();
	const test::DialogRun r = run(fc, -1, [&]() {
		row("widgetCCSelectVOCSource", 0)->setEditText("Paint");
		child<QWidget>("widgetCCSelectVOCSource")->findChildren<QPushButton *>().at(0)->click();
	}, {}, true, { [](QWidget * w) {
		HyrClimateConditionEditDialog * d = qobject_cast<HyrClimateConditionEditDialog *>(w);
		if (d == nullptr) {
			test::closeModal(w);
			return;
		}
		d->findChild<QLineEdit *>("lineEditConstant")->setText("2");
		d->accept();
	} });
	ASSERT_TRUE(r.m_accepted) << test::boxTexts(r);
	ASSERT_EQ(r.m_boxes.size(), 1u);
	EXPECT_EQ(r.m_boxes[0].m_className, "HyrClimateConditionEditDialog");
	ASSERT_EQ(project().m_conditions.m_ccList.size(), before + 1);
	EXPECT_EQ(project().m_conditions.m_ccList.back().m_name, "Paint");
	EXPECT_EQ(project().m_conditions.m_ccList.back().m_type, ClimateCond::CC_VOC_SOURCE);
	EXPECT_EQ(fc.m_ccReferences[ClimateCond::CC_VOC_SOURCE], "Paint");
	EXPECT_EQ(m_window->undoStack()->text(m_window->undoStack()->count() - 1), "Created climate condition 'Paint'");
}


// Help opens the page on leakage moisture sources.
TEST_F(FieldConditionDialog, HelpOpensTheLeakageSourcePage) {
	test::UrlRecorder urls;
	FieldCond fc = heldCase("leakage");
	bool openAfterHelp = false;
	run(fc, -1, [&]() {
		child<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Help)->click();
		openAfterHelp = m_dialog->isVisible();
		m_dialog->reject();
	}, {}, false);
	EXPECT_TRUE(openAfterHelp);
	ASSERT_EQ(urls.m_urls.size(), 1);
	EXPECT_EQ(urls.m_urls[0], QUrl(HyrSettings::instance().helpUrl(HyrSettings::URL_HELPER_LEAKAGE_SOURCE)));
	EXPECT_FALSE(urls.m_urls[0].isEmpty());
}
