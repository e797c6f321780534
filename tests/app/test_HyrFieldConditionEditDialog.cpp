#include <string>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include "FieldConditionDialogFixture.h"

using HYGRION::ClimateCond;
using HYGRION::FieldCond;
using test::FieldConditionDialog;

// Every type and option: OK without a change gives back the condition as it was handed in,
// byte for byte (a limit in K shown in C, a height in cm shown in m, a FlowDirection of 3 or 5
// shown as a radio button or a list entry).
TEST_F(FieldConditionDialog, UnchangedConditionIsStoredAsHandedIn) {
	for (const test::FieldCase & c : test::fieldCases()) {
		FieldCond fc = c.m_held;
		const test::DialogRun r = run(fc, -1, []() {});
		EXPECT_TRUE(r.m_accepted) << c.m_label << ": " << test::boxTexts(r);
		EXPECT_EQ(test::xmlOf(fc), test::xmlOf(c.m_held)) << c.m_label;
	}
	// what the condition holds for another type and for the option not chosen stays as well;
	// a change of the name alone drops it
	FieldCond held = test::fieldCases().front().m_held;
	held.m_ccReferences[ClimateCond::CC_POWER] = "Heating power";
	held.m_ccReferences[ClimateCond::CC_VELOCITY] = "Velocity";
	test::setPara(held, FieldCond::P_DAMPING, 0.5, "---");
	test::setFlowDirection(held, 2);
	FieldCond fc = held;
	ASSERT_TRUE(run(fc, -1, []() {}).m_accepted);
	EXPECT_EQ(test::xmlOf(fc), test::xmlOf(held));
	ASSERT_TRUE(run(fc, -1, [&]() { child<QLineEdit>("lineEditName")->setText("Renamed"); }).m_accepted);
	FieldCond expected = test::fieldCases().front().m_held;
	expected.m_name = "Renamed";
	EXPECT_EQ(test::xmlOf(fc), test::xmlOf(expected));
}


// Changing one input changes exactly its element; every other element stays as it was.
TEST_F(FieldConditionDialog, OneChangedInputChangesItsElementOnly) {
	for (const test::FieldCase & c : test::fieldCases()) {
		for (const test::FieldInput & input : c.m_inputs) {
			FieldCond fc = c.m_held;
			const test::DialogRun r = run(fc, -1, [&]() { change(input, input.m_newValue); });
			ASSERT_TRUE(r.m_accepted) << c.m_label << " " << input.m_object << ": " << test::boxTexts(r);
			const std::vector<std::string> diff = test::differingLines(test::xmlOf(c.m_held), test::xmlOf(fc));
			EXPECT_EQ(diff.size(), 2u) << c.m_label << " " << input.m_object << "\n" << test::xmlOf(fc);
			for (const std::string & line : diff)
				EXPECT_NE(line.find(input.m_keyword), std::string::npos) << c.m_label << " " << input.m_object << ": " << line;
		}
	}
}


// A number field with a changed value stores it in the page's unit.
TEST_F(FieldConditionDialog, ChangedNumbersAreStoredInThePageUnit) {
	struct Case {
		const char *		m_label;
		const char *		m_object;
		const char *		m_text;
		FieldCond::para_t	m_para;
		const char *		m_unit;
		double				m_value;	///< in the page's unit
	};
	const std::vector<Case> cases = {
		{ "energy density", "lineEditEnergySourceLimitT", "25", FieldCond::P_LIMIT_T, "C", 25 },
		{ "moisture density", "lineEditMoistureSourceDefaultMinimum", "0.1", FieldCond::P_MIN_WATER_CONTENT, "m3/m3", 0.1 },
		{ "leakage", "lineEdit_WTAConvectionBuildingHeight", "6.5", FieldCond::P_CONVECTIVE_SOURCE_HEIGHT, "m", 6.5 },
		{ "rain", "lineEditRainSourceFraction", "0.5", FieldCond::P_RAIN_FRACTION, "---", 0.5 },
		{ "water convection", "lineEditWaterConvectionPhysicalHeight", "0.2", FieldCond::P_PHYSICAL_HEIGHT, "m", 0.2 },
		{ "volume absorption", "lineEditVolumeAbsorptionExtinction", "3", FieldCond::P_EXTINCTION, "1/m", 3 } };
	for (const Case & c : cases) {
		FieldCond fc = test::heldCase(c.m_label);
		ASSERT_TRUE(run(fc, -1, [&]() { edit(c.m_object)->setText(c.m_text); }).m_accepted) << c.m_label;
		const KOR::Parameter & p = fc.m_para[c.m_para];
		EXPECT_EQ(p.name, HYGRION::KeywordList::Keyword("FieldCond::para_t", c.m_para)) << c.m_label;
		EXPECT_EQ(p.IO_unit.name(), c.m_unit) << c.m_label;
		EXPECT_DOUBLE_EQ(p.get_value(KOR::Unit(c.m_unit)), c.m_value) << c.m_label;
	}
	// 25 C are 298.15 K in the base unit
	FieldCond fc = test::fieldCases().front().m_held;
	ASSERT_TRUE(run(fc, -1, [&]() { edit("lineEditEnergySourceLimitT")->setText("25"); }).m_accepted);
	EXPECT_NEAR(fc.m_para[FieldCond::P_LIMIT_T].value, 298.15, 1e-12);
}


// Each enabled number field refuses a text, NaN and a number outside its range with the page's
// message, focuses the field and leaves the condition as it was.
TEST_F(FieldConditionDialog, BadNumbersAreRefused) {
	for (const test::FieldCase & c : test::fieldCases()) {
		for (const test::FieldInput & input : c.m_inputs) {
			if (input.m_kind != test::FieldInput::EDIT)
				continue;
			for (const char * text : { "abc", "nan", "inf", "1e400", input.m_outOfRange }) {
				FieldCond fc = c.m_held;
				bool focused = false;
				const test::DialogRun r = run(fc, -1, [&]() { edit(input.m_object)->setText(text); },
											  [&]() { focused = m_dialog->focusWidget() == edit(input.m_object); });
				const std::string where = std::string(c.m_label) + " " + input.m_object + " '" + text + "'";
				EXPECT_FALSE(r.m_accepted) << where;
				EXPECT_EQ(test::boxTexts(r), input.m_message) << where;
				ASSERT_FALSE(r.m_boxes.empty()) << where;
				EXPECT_EQ(r.m_boxes.back().m_title, "Input error") << where;
				EXPECT_TRUE(focused) << where;
				EXPECT_EQ(test::xmlOf(fc), test::xmlOf(c.m_held)) << where;
			}
		}
	}
}


// An empty required row shows the selector's message, then the dialog's with the row's item.
TEST_F(FieldConditionDialog, EmptyRequiredRowIsRefused) {
	struct Case {
		const char *	m_label;
		const char *	m_selector;
		int				m_row;
		const char *	m_item;
	};
	const std::vector<Case> cases = {
		{ "energy density", "widgetCCSelectEnergySource", 0, "energy source density" },
		{ "energy power", "widgetCCSelectEnergySource", 1, "heating power" },
		{ "moisture density", "widgetCCSelectMoistureSource", 0, "moisture source" },
		{ "moisture mass flow", "widgetCCSelectMoistureSource", 1, "mass flow rate" },
		{ "air change rate", "widgetCCSelectAirChange", 2, "temperature" },
		{ "air change rate", "widgetCCSelectAirChange", 3, "relative humidity" },
		{ "air change rate", "widgetCCSelectAirChange", 0, "air change" },
		{ "air volume flow", "widgetCCSelectAirChange", 1, "air flow rate" },
		{ "leakage", "widgetCCSelectWTAConvection", 0, "inside temperature" },
		{ "leakage", "widgetCCSelectWTAConvection", 1, "inside relative humidity" },
		{ "leakage", "widgetCCSelectWTAConvection", 2, "ambient temperature" },
		{ "ground water", "widgetCCSelectGroundWaterFlow", 0, "temperature" },
		{ "ground water", "widgetCCSelectGroundWaterFlow", 1, "flow speed" },
		{ "VOC", "widgetCCSelectVOCSource", 0, "VOC source density" },
		{ "heat exchanger", "widgetCCSelectHeatExchangerTemperature", 0, "temperature" },
		{ "volume absorption", "widgetCCSelectVolumeAbsorptionShortwaveRadiation", 0, "shortwave radiation" } };
	for (const Case & c : cases) {
		const FieldCond held = test::heldCase(c.m_label);
		FieldCond fc = held;
		const test::DialogRun r = run(fc, -1, [&]() { row(c.m_selector, c.m_row)->setCurrentIndex(0); });
		EXPECT_FALSE(r.m_accepted) << c.m_label << " " << c.m_row;
		EXPECT_EQ(test::boxTexts(r), "A climate condition is required. Please select a climate condition or enter a constant value. | "
				  "Climate data for " + std::string(c.m_item) + " is missing or invalid.") << c.m_label << " " << c.m_row;
		EXPECT_EQ(test::xmlOf(fc), test::xmlOf(held)) << c.m_label;
	}
	// the air change's VOC row is not required
	FieldCond fc = test::heldCase("air change rate");
	ASSERT_TRUE(run(fc, -1, [&]() { row("widgetCCSelectAirChange", 4)->setCurrentIndex(0); }).m_accepted);
	EXPECT_TRUE(fc.m_ccReferences[ClimateCond::CC_VOC_DENSITY].empty());
}


// The type list holds the eleven types in type order, each page shows its type, and Help is
// enabled on the leakage source's page only.
TEST_F(FieldConditionDialog, TypeListPagesAndHelp) {
	QComboBox * types = combo("comboBoxType");
	ASSERT_EQ(types->count(), FieldCond::NUM_FC);
	EXPECT_EQ(types->itemText(0), "Simple energy source [EnergySource]");
	EXPECT_EQ(types->itemText(4), "Moisture source due to air flow through leakages WTA 6.2 [ConvectiveSource]");
	EXPECT_EQ(types->itemText(10), "Absorption of radiation in transparent materials [VolumeAbsorption]");
	EXPECT_EQ(m_dialog->windowTitle(), "Field condition");

	const char * pages[] = { "pageEnergySource", "pageMoistureSource", "pageLWRadiation", "pageAirChange", "pageWTAConvection",
							 "pageMediaFlow", "pageVOCSource", "pageRainSource", "pageHeatExchanger", "pageWaterConvection",
							 "pageVolumeAbsorption" };
	std::vector<std::string> shown;
	std::vector<bool> help;
	FieldCond fc = test::fieldCases()[0].m_held;
	run(fc, -1, [&]() {
		QStackedWidget * stack = child<QStackedWidget>("stackedWidget");
		QPushButton * helpButton = child<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Help);
		for (int t = 0; t < FieldCond::NUM_FC; ++t) {
			types->setCurrentIndex(t);
			shown.push_back(stack->currentWidget()->objectName().toStdString());
			help.push_back(helpButton->isEnabled());
		}
		m_dialog->reject();
	}, {}, false);
	ASSERT_EQ(shown.size(), 11u);
	for (int t = 0; t < FieldCond::NUM_FC; ++t) {
		EXPECT_EQ(shown[t], pages[t]) << t;
		EXPECT_EQ(help[t], t == FieldCond::FC_CONVECTIVE_SOURCE) << t;
	}
}
