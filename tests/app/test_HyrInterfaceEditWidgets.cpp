/*
 * Tests the pages for constant, preset and external climates by filling them from an interface,
 * acting on their child widgets and storing into a cleared interface. The constant climate page is
 * tested alone first, then as a sub-page of the indoor, outdoor and ground pages, where a combo
 * box selects the preset and with it the sub-page that is shown and checked. Numbers travel from
 * base units to the displayed text and back, which is why tests compare field texts as well as
 * stored values. Since the target is cleared before storing, the entries found in it afterwards
 * are those the page wrote.
 */
#include <cmath>
#include <string>
#include <vector>

#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include <KOR_MessageHandler.h>
#include <KOR_Unit.h>

#include <HYGRION_InterfaceType.h>

#include "HyrInterfaceEditWidgetConstTemperRH.h"
#include "HyrInterfaceEditWidgetExternal.h"
#include "HyrInterfaceEditWidgetGround.h"
#include "HyrInterfaceEditWidgetIndoor.h"
#include "HyrInterfaceEditWidgetIndoorASHRAE160Intermediate.h"
#include "HyrInterfaceEditWidgetIndoorASHRAE160Simplified.h"
#include "HyrInterfaceEditWidgetIndoorWTA2014.h"
#include "HyrInterfaceEditWidgetIndoorWTA2025.h"
#include "HyrInterfaceEditWidgetOutdoor.h"
#include "InterfaceDialogFixture.h"
#include "TestMessageCapture.h"

namespace {

using HYGRION::Interface;
using HYGRION::InterfaceType;
using QtVela::ValidatingLineEdit;
using test::child;
using test::clearedInterface;

/*! The five fields of the constant climate page. */
struct ConstFields {
	// The widgets are found by object name below the page and stay owned by it, so this struct may
	// be used only while the page exists.
	explicit ConstFields(QWidget * page) :
		m_temperature(child<ValidatingLineEdit>(page, "lineEditTemperature")),
		m_relativeHumidity(child<ValidatingLineEdit>(page, "lineEditRelativeHumidity")),
		m_capillaryPressure(child<ValidatingLineEdit>(page, "lineEditGroundCapillaryPressure")),
		m_heatTransfer(child<ValidatingLineEdit>(page, "lineEditHeatConductionCoefficient")),
		m_vaporTransfer(child<ValidatingLineEdit>(page, "lineEditVaporDiffusionCoefficient")),
		m_liquid(child<QCheckBox>(page, "checkBoxGroundLiquidTransport")),
		m_temperatureLabel(child<QLabel>(page, "label_4")),
		m_pressureLabel(child<QLabel>(page, "labelGroundCapillaryPressure"))
	{}
	// The four values that a standard preset locks together. The capillary pressure is left out
	// because its state follows the liquid transport check box instead.
	std::vector<ValidatingLineEdit *> values() const {
		return { m_temperature, m_relativeHumidity, m_heatTransfer, m_vaporTransfer };
	}

	ValidatingLineEdit *	m_temperature;
	ValidatingLineEdit *	m_relativeHumidity;
	ValidatingLineEdit *	m_capillaryPressure;
	ValidatingLineEdit *	m_heatTransfer;
	ValidatingLineEdit *	m_vaporTransfer;
	QCheckBox *				m_liquid;
	QLabel *				m_temperatureLabel;
	QLabel *				m_pressureLabel;
};

// The NUM_ values mark the climates of the other two sides as not set, so just the indoor climate
// decides what the page shows.
InterfaceType indoorType(Interface::climateTypeIndoor_t climate) {
	return InterfaceType(Interface::IT_ENGINEERING_INDOOR, climate, Interface::NUM_CTO, Interface::NUM_CTG);
}

InterfaceType groundType(Interface::climateTypeGround_t climate) {
	return InterfaceType(Interface::IT_GROUND_CONTACT, Interface::NUM_CTI, Interface::NUM_CTO, climate);
}

/*! The number a field shows (the exponent letter of its text follows the number locale). */
double shownNumber(const ValidatingLineEdit * field) {
	bool ok = false;
	const double number = QtVela::QString2Double(field->text(), &ok);
	// EXPECT, not ASSERT: GoogleTest's fatal assertions can only be used in functions that return
	// void. A text that is no number therefore fails the test but still returns a value.
	EXPECT_TRUE(ok) << field->text().toStdString();
	return number;
}

/*! Value of a stored parameter in the unit; NaN when it is not set. */
double storedValue(const Interface & iface, Interface::para_t index, const char * unit) {
	const KOR::Parameter & p = iface.m_para[index];
	// An empty name marks a parameter that is not set. NaN equals nothing and lies within no
	// tolerance, so a missing parameter fails both EXPECT_DOUBLE_EQ and EXPECT_NEAR instead of
	// passing as 0.
	return p.name.empty() ? std::nan("") : p.get_value(KOR::Unit(unit));
}

/*! The preset pages with a project: the adaptive indoor and the dynamic ground sub-pages
	preview the location climate of the current project.
*/
class HyrInterfacePresetPages : public test::InterfaceDialogFixture {};

} // namespace


// *** Constant climate page ***

TEST(HyrInterfaceEditWidgetConstTemperRH, OutdoorDIN4108ShowsItsStandardValuesReadOnlyAndStoresNothing) {
	HyrInterfaceEditWidgetConstTemperRH page(nullptr);
	const ConstFields f(&page);
	page.setData(Interface(), InterfaceType(Interface::IT_ENGINEERING_OUTDOOR, Interface::NUM_CTI,
											Interface::CTO_DIN4108, Interface::NUM_CTG));
	// 263.15 K, 0.8, 20 + 5 W/m2K, 5e-06 s/m
	EXPECT_EQ(f.m_temperature->text(), "-10");
	// The fraction 0.8 is shown in percent with four fixed decimals, whereas the temperature,
	// 263.15 - 273.15 = -10, appears without trailing zeros.
	EXPECT_EQ(f.m_relativeHumidity->text(), "80.0000");
	EXPECT_EQ(f.m_heatTransfer->text(), "25");
	EXPECT_EQ(shownNumber(f.m_vaporTransfer), 5e-06);
	for (ValidatingLineEdit * field : f.values())
		EXPECT_TRUE(field->isReadOnly()) << field->objectName().toStdString();
	// isVisibleTo() asks whether the widget would be visible if the page were. The page is not
	// shown in this test, so isVisible() would be false for each child and prove nothing.
	EXPECT_FALSE(f.m_liquid->isVisibleTo(&page));
	EXPECT_FALSE(f.m_pressureLabel->isVisibleTo(&page));
	EXPECT_FALSE(f.m_capillaryPressure->isVisibleTo(&page));
	EXPECT_TRUE(page.checkInput());

	// The four displayed values follow from the preset itself, so storing must not leave copies of
	// them in the interface. The indoor presets differ here, they do store their values.
	Interface stored = clearedInterface(Interface::IT_ENGINEERING_OUTDOOR);
	page.storeInput(stored);
	EXPECT_TRUE(test::setNames(stored).empty());
}


TEST(HyrInterfaceEditWidgetConstTemperRH, IndoorPresetsShowStandardOrUserValuesAndStoreTheFour) {
	HyrInterfaceEditWidgetConstTemperRH page(nullptr);
	const ConstFields f(&page);

	// a standard preset ignores the interface's own values, is read-only and still stores them
	Interface own;
	// A value that differs from the standard 20 C, so that the text shows which of the two the
	// page took.
	test::setPara(own, Interface::P_CUSTOM_INDOOR_TEMPERATURE, 22, "C");
	page.setData(own, indoorType(Interface::CTI_DIN4108_2001_HORIZONTAL));
	EXPECT_EQ(f.m_temperature->text(), "20");
	EXPECT_EQ(f.m_relativeHumidity->text(), "50.0000");
	EXPECT_EQ(f.m_heatTransfer->text(), "8");
	EXPECT_EQ(shownNumber(f.m_vaporTransfer), 5e-06);
	for (ValidatingLineEdit * field : f.values())
		EXPECT_TRUE(field->isReadOnly()) << field->objectName().toStdString();
	// Being read-only does not keep the fields from being stored: all four are written, each with
	// the unit it is displayed in, while the value itself is held in the base unit.
	Interface stored = clearedInterface(Interface::IT_ENGINEERING_INDOOR);
	page.storeInput(stored);
	EXPECT_EQ(test::setNames(stored), (std::vector<std::string>{ "CustomIndoorTemperature", "CustomIndoorRelativeHumidity",
			  "CustomIndoorHeatTransferCoefficient", "CustomIndoorVaporTransferCoefficient" }));
	// 20 C = 293.15 K, 50 % = 0.5
	EXPECT_EQ(stored.m_para[Interface::P_CUSTOM_INDOOR_TEMPERATURE].IO_unit.name(), "C");
	// A tolerance, because adding 273.15 may round; the transfer coefficients below need no
	// conversion and are compared more tightly.
	EXPECT_NEAR(stored.m_para[Interface::P_CUSTOM_INDOOR_TEMPERATURE].value, 293.15, 1e-10);
	EXPECT_EQ(stored.m_para[Interface::P_CUSTOM_INDOOR_RELATIVE_HUMIDITY].IO_unit.name(), "%");
	EXPECT_NEAR(stored.m_para[Interface::P_CUSTOM_INDOOR_RELATIVE_HUMIDITY].value, 0.5, 1e-12);
	EXPECT_EQ(stored.m_para[Interface::P_CUSTOM_INDOOR_HEAT_TRANSFER_COEFFICIENT].IO_unit.name(), "W/m2K");
	EXPECT_DOUBLE_EQ(stored.m_para[Interface::P_CUSTOM_INDOOR_HEAT_TRANSFER_COEFFICIENT].value, 8);
	EXPECT_EQ(stored.m_para[Interface::P_CUSTOM_INDOOR_VAPOR_TRANSFER_COEFFICIENT].IO_unit.name(), "s/m");
	EXPECT_DOUBLE_EQ(stored.m_para[Interface::P_CUSTOM_INDOOR_VAPOR_TRANSFER_COEFFICIENT].value, 5e-06);

	// the user-defined climate shows the stored value (the others their defaults) and is editable
	page.setData(own, indoorType(Interface::CTI_USER_DATA));
	// The page is the same object as before, so setData also has to lift the read-only state that
	// the standard preset left behind.
	EXPECT_EQ(f.m_temperature->text(), "22");
	// The interface sets only a temperature, so humidity and both coefficients fall back to the
	// standard, each for itself.
	EXPECT_EQ(f.m_relativeHumidity->text(), "50.0000");
	for (ValidatingLineEdit * field : f.values())
		EXPECT_FALSE(field->isReadOnly()) << field->objectName().toStdString();
	test::typeInto(f.m_heatTransfer, "7.5");
	Interface edited = clearedInterface(Interface::IT_ENGINEERING_INDOOR);
	page.storeInput(edited);
	// The 22 C is stored as 295.15 K and converted back here, hence the tolerance. It was never
	// typed, which shows that storing takes over untouched fields along with the edited 7.5.
	EXPECT_NEAR(storedValue(edited, Interface::P_CUSTOM_INDOOR_TEMPERATURE, "C"), 22, 1e-12);
	EXPECT_DOUBLE_EQ(storedValue(edited, Interface::P_CUSTOM_INDOOR_HEAT_TRANSFER_COEFFICIENT, "W/m2K"), 7.5);
}


TEST(HyrInterfaceEditWidgetConstTemperRH, UserValueInAWrongUnitIsLoggedAndReplacedByTheStandard) {
	HyrInterfaceEditWidgetConstTemperRH page(nullptr);
	const ConstFields f(&page);
	Interface iface;
	// A correct value beside the wrong one. It tells apart a page that replaces just the bad
	// value, which would show 70.0000, from one that falls back as a whole.
	test::setPara(iface, Interface::P_CUSTOM_INDOOR_RELATIVE_HUMIDITY, 70, "%");
	// A pressure unit cannot be converted to a temperature, so reading this parameter fails.
	test::setPara(iface, Interface::P_CUSTOM_INDOOR_TEMPERATURE, 22, "Pa");
	// Has to exist before setData, or the messages logged there are missed.
	test::MessageCapture capture;
	page.setData(iface, indoorType(Interface::CTI_USER_DATA));

	// The checks on type and function sit inside the loop and would pass unnoticed if no entry
	// matched, so the flag makes sure that one did.
	bool logged = false;
	for (const test::MessageCapture::Entry & e : capture.m_entries)
		if (e.text.find("Invalid data in Interface definition.") != std::string::npos) {
			logged = true;
			EXPECT_EQ(e.type, KOR::MSG_ERROR);
			EXPECT_EQ(e.functionId, "[HyrInterfaceEditWidgetConstTemperRH::setData]");
		}
	EXPECT_TRUE(logged);
	// the stack of the unit error comes first
	EXPECT_GE(capture.count(KOR::MSG_ERROR), 2u);
	// all four standard values, the readable humidity included
	EXPECT_EQ(f.m_temperature->text(), "20");
	EXPECT_EQ(f.m_relativeHumidity->text(), "50.0000");
	EXPECT_EQ(f.m_heatTransfer->text(), "8");
	EXPECT_EQ(shownNumber(f.m_vaporTransfer), 5e-06);
	// The climate is still the user-defined one, so the user can enter a proper value in place of
	// the standard.
	EXPECT_FALSE(f.m_temperature->isReadOnly());
}


TEST(HyrInterfaceEditWidgetConstTemperRH, GroundPresetsShowMoistureControlsAndSkipTheHiddenTemperature) {
	HyrInterfaceEditWidgetConstTemperRH page(nullptr);
	const ConstFields f(&page);

	page.setData(Interface(), groundType(Interface::CTG_DIN4108_B2_G1M));
	EXPECT_EQ(f.m_temperatureLabel->text(), "Temperature [C]:");
	EXPECT_EQ(f.m_temperature->text(), "10");
	// Unlike the standard indoor and outdoor presets, this one fixes the temperature but leaves
	// the humidity to the user.
	EXPECT_TRUE(f.m_temperature->isReadOnly());
	EXPECT_FALSE(f.m_relativeHumidity->isReadOnly());
	EXPECT_EQ(f.m_relativeHumidity->text(), "99.9700");
	// 1000 + 0 W/m2K lies inside the range up to 10000
	EXPECT_EQ(f.m_heatTransfer->text(), "1000");
	EXPECT_EQ(f.m_vaporTransfer->text(), "0.01");
	EXPECT_TRUE(f.m_liquid->isVisibleTo(&page));
	EXPECT_TRUE(f.m_liquid->isEnabled());
	EXPECT_FALSE(f.m_liquid->isChecked());
	// without liquid transport the pressure is shown, but read-only and not asked
	EXPECT_TRUE(f.m_capillaryPressure->isVisibleTo(&page));
	EXPECT_TRUE(f.m_capillaryPressure->isReadOnly());
	EXPECT_FALSE(f.m_capillaryPressure->isEnabled());
	EXPECT_FALSE(f.m_pressureLabel->isEnabled());
	EXPECT_TRUE(page.checkInput());
	// The check box alone switches the pressure field and its label; no further setData is needed.
	f.m_liquid->setChecked(true);
	EXPECT_FALSE(f.m_capillaryPressure->isReadOnly());
	EXPECT_TRUE(f.m_capillaryPressure->isEnabled());
	EXPECT_TRUE(f.m_pressureLabel->isEnabled());

	page.setData(Interface(), groundType(Interface::CTG_DIN4108_3_L1M));
	EXPECT_EQ(f.m_temperatureLabel->text(), "Temperature (from outdoor location climate):");
	// Hidden because the temperature comes from the location climate, and disabled as well, so
	// that whatever text is left in it cannot block the dialog.
	EXPECT_FALSE(f.m_temperature->isVisibleTo(&page));
	EXPECT_FALSE(f.m_temperature->isEnabled());
	EXPECT_EQ(f.m_heatTransfer->text(), "109");
	// the hidden, disabled temperature is not checked
	f.m_temperature->setText("abc");
	EXPECT_TRUE(page.checkInput());

	// an outdoor preset afterwards hides the ground controls again and shows the temperature
	page.setData(Interface(), InterfaceType(Interface::IT_ENGINEERING_OUTDOOR, Interface::NUM_CTI,
											Interface::CTO_DIN4108, Interface::NUM_CTG));
	// One page object serves all presets in turn, so every setData has to set label, visibility
	// and state anew instead of relying on how the form started.
	EXPECT_EQ(f.m_temperatureLabel->text(), "Temperature [C]:");
	EXPECT_TRUE(f.m_temperature->isVisibleTo(&page));
	EXPECT_FALSE(f.m_liquid->isVisibleTo(&page));
}


TEST(HyrInterfaceEditWidgetConstTemperRH, GroundMoistureFieldsFollowEachOtherOnce) {
	HyrInterfaceEditWidgetConstTemperRH page(nullptr);
	const ConstFields f(&page);
	Interface iface;
	// With liquid transport on, the pressure is enabled, so both fields can be typed into and each
	// can drive the other.
	test::setFlag(iface, Interface::F_USE_GROUND_LIQUID_TRANSPORT, true);
	page.setData(iface, groundType(Interface::CTG_DIN4108_B2_G1M));
	ASSERT_TRUE(f.m_liquid->isChecked());

	// Both spies are connected before the first entry, so the counts below cover every signal that
	// the two entries cause.
	QSignalSpy humidityFinished(f.m_relativeHumidity, &ValidatingLineEdit::editingFinishedSuccessfully);
	QSignalSpy pressureFinished(f.m_capillaryPressure, &ValidatingLineEdit::editingFinishedSuccessfully);
	// ln(0.9) * 1000 kg/m3 * 461.89 J/kgK * 296.15 K = -14 412 130.4 Pa
	test::typeInto(f.m_relativeHumidity, "90");
	EXPECT_EQ(f.m_relativeHumidity->text(), "90.0000");
	// The computed -14412130.4 is shown rounded to whole pascals.
	EXPECT_EQ(f.m_capillaryPressure->text(), "-14412130");
	EXPECT_EQ(humidityFinished.count(), 1);
	// The page updates the other field without that field reporting an edit of its own. Otherwise
	// the two would answer each other, and a value rounded for display would overwrite what the
	// user entered.
	EXPECT_EQ(pressureFinished.count(), 0);

	// exp(-1e6 / (1000 * 461.89 * 296.15)) = 0.99271 -> 99.2716 %
	test::typeInto(f.m_capillaryPressure, "-1000000");
	EXPECT_EQ(f.m_capillaryPressure->text(), "-1000000");
	// The opposite direction uses the same constants: 1000 * 461.89 * 296.15 is about 1.3679e8 Pa,
	// and exp(-1e6 / 1.3679e8) gives 0.992716. The entered pressure keeps its text.
	EXPECT_EQ(f.m_relativeHumidity->text(), "99.2716");
	EXPECT_EQ(pressureFinished.count(), 1);
	EXPECT_EQ(humidityFinished.count(), 1);

	// stored: the pressure entered, the flag, and no relative humidity
	Interface stored = clearedInterface(Interface::IT_GROUND_CONTACT);
	// Put into the target on purpose: the list of names below lacks it, so storing has to clear a
	// humidity that is already there and not merely refrain from writing one.
	test::setPara(stored, Interface::P_GROUND_RELATIVE_HUMIDITY, 80, "%");
	page.storeInput(stored);
	EXPECT_EQ(test::setNames(stored), (std::vector<std::string>{ "GroundCapillaryPressure", "UseGroundLiquidTransport" }));
	EXPECT_EQ(stored.m_para[Interface::P_GROUND_CAPILLARY_PRESSURE].IO_unit.name(), "Pa");
	EXPECT_DOUBLE_EQ(stored.m_para[Interface::P_GROUND_CAPILLARY_PRESSURE].value, -1e6);
	EXPECT_TRUE(stored.m_flag[Interface::F_USE_GROUND_LIQUID_TRANSPORT].m_state);
}


TEST(HyrInterfaceEditWidgetConstTemperRH, GroundPressureKeepsItsExactValueUnlessEdited) {
	HyrInterfaceEditWidgetConstTemperRH page(nullptr);
	const ConstFields f(&page);
	Interface iface;
	// The fraction of .75 cannot be seen in the field, which shows whole pascals. Storing by
	// reading the text back would give -123457, so opening and accepting the dialog would change
	// the project without any edit.
	test::setPara(iface, Interface::P_GROUND_CAPILLARY_PRESSURE, -123456.75, "Pa");
	test::setFlag(iface, Interface::F_USE_GROUND_LIQUID_TRANSPORT, true);
	page.setData(iface, groundType(Interface::CTG_DIN4108_3_L1M));
	EXPECT_EQ(f.m_capillaryPressure->text(), "-123457");
	Interface stored = clearedInterface(Interface::IT_GROUND_CONTACT);
	page.storeInput(stored);
	EXPECT_DOUBLE_EQ(stored.m_para[Interface::P_GROUND_CAPILLARY_PRESSURE].value, -123456.75);
	// the relative humidity shown stands for the stored pressure
	const double rh = std::exp(-123456.75 / (1000 * 461.89 * 296.15)) * 100;
	EXPECT_EQ(f.m_relativeHumidity->text(), QString::number(rh, 'f', 4));
}


TEST(HyrInterfaceEditWidgetConstTemperRH, InvalidEnabledFieldIsRefusedWithFocusAndMessage) {
	HyrInterfaceEditWidgetConstTemperRH page(nullptr);
	const ConstFields f(&page);
	Interface iface;
	// Enables the pressure field; while it is disabled, checkInput does not look at its text, as
	// the end of this test shows.
	test::setFlag(iface, Interface::F_USE_GROUND_LIQUID_TRANSPORT, true);
	page.setData(iface, groundType(Interface::CTG_DIN4108_B2_G1M));
	page.show();

	// 0 Pa lies outside -1e9 .. -1
	f.m_capillaryPressure->setText("0");
	// Set up before checkInput, which opens a modal message box and returns only after that is
	// closed.
	test::ModalScript script({ test::click(QMessageBox::Ok) });
	EXPECT_FALSE(page.checkInput());
	ASSERT_EQ(script.count(), 1);
	EXPECT_EQ(script.m_seen[0].m_title, "Input error");
	EXPECT_EQ(script.m_seen[0].m_text, "A valid numeric value is required.");
	EXPECT_EQ(page.focusWidget(), f.m_capillaryPressure);
	// The bad text is selected, so the user's next key replaces it.
	EXPECT_EQ(f.m_capillaryPressure->selectedText(), "0");

	// the same value with liquid transport off is not asked
	f.m_liquid->setChecked(false);
	EXPECT_TRUE(page.checkInput());
	// Still the one message from before, so the second check passed silently.
	EXPECT_EQ(script.count(), 1);
}


// *** Preset pages ***

TEST_F(HyrInterfacePresetPages, UnsetClimatesShowTheDefaultPresets) {
	HyrInterfaceEditWidgetIndoor indoor(nullptr);
	HyrInterfaceEditWidgetOutdoor outdoor(nullptr);
	HyrInterfaceEditWidgetGround ground(nullptr);
	// an interface of another type: the pages show their defaults and change nothing
	Interface detailed;
	detailed.m_name = "Detailed one";
	detailed.m_type = Interface::IT_DETAILED;
	detailed.m_bcReferences.push_back("Heat");
	// The XML text stands for the whole interface, so one comparison covers name, type, references
	// and whatever else is written.
	const std::string before = test::xmlOf(detailed);
	indoor.populateUi(detailed);
	outdoor.populateUi(detailed);
	ground.populateUi(detailed);
	EXPECT_EQ(test::xmlOf(detailed), before);

	QComboBox * indoorCombo = child<QComboBox>(&indoor, "comboBoxIndoorPresets");
	// The interface sets none of the three climates, so each page falls back to a preset of its
	// own. The item data is compared because it holds the enum value, whatever the entry is
	// called.
	EXPECT_EQ(indoorCombo->currentData().toInt(), Interface::CTI_DIN4108_2001_HORIZONTAL);
	EXPECT_TRUE(indoorCombo->currentText().endsWith("[IndoorDIN4108_2001Horizontal]")) << indoorCombo->currentText().toStdString();
	EXPECT_EQ(child<QLabel>(&indoor, "labelIndoorTypeDescription")->text(),
			  "Indoor conditions with constant climate. Heat exchange coefficient for horizontal and upward heatflow according DIN 4108-3 2001. Only for thermal simulations.");
	EXPECT_EQ(child<QStackedWidget>(&indoor, "stackedWidgetIndoorConditions")->currentWidget()->objectName(), "page_indoorPresets");
	// Looked up in two steps, because the ASHRAE 160 simplified sub-page has a field of the same
	// object name and a search from the whole indoor page could return that one.
	EXPECT_EQ(child<ValidatingLineEdit>(child<QWidget>(&indoor, "widgetConstConditions"), "lineEditHeatConductionCoefficient")->text(),
			  "8");

	QComboBox * outdoorCombo = child<QComboBox>(&outdoor, "comboBoxOutdoorPresets");
	EXPECT_EQ(outdoorCombo->currentData().toInt(), Interface::CTO_DIN4108);
	EXPECT_EQ(outdoorCombo->currentText(), "DIN 4108 constant climate");
	EXPECT_EQ(child<QLabel>(&outdoor, "labelOutdoorDescription")->text(), "Constant outdoor temperature and relative humidity.");
	EXPECT_EQ(child<QStackedWidget>(&outdoor, "stackedWidget")->currentWidget()->objectName(), "pageOutdoorConstData");
	EXPECT_EQ(child<ValidatingLineEdit>(&outdoor, "lineEditHeatConductionCoefficient")->text(), "25");

	QComboBox * groundCombo = child<QComboBox>(&ground, "comboBoxGroundPresets");
	EXPECT_EQ(groundCombo->currentData().toInt(), Interface::CTG_DIN4108_B2_G1M);
	EXPECT_TRUE(groundCombo->currentText().endsWith("[GroundDIN4108_B2_G1M]")) << groundCombo->currentText().toStdString();
	EXPECT_EQ(child<QLabel>(&ground, "labelGroundDescription")->text(),
			  "Constant ground temperature and relative humidity according DIN 4108 B2 for depths greater than 1 m.");
	EXPECT_EQ(child<QStackedWidget>(&ground, "stackedWidgetGround")->currentWidget()->objectName(), "pageGroundConstData");
	EXPECT_EQ(child<ValidatingLineEdit>(&ground, "lineEditHeatConductionCoefficient")->text(), "1000");

	// the entries: item data in value order, keyword texts where the form shows them
	ASSERT_EQ(indoorCombo->count(), 8);
	ASSERT_EQ(outdoorCombo->count(), 3);
	ASSERT_EQ(groundCombo->count(), 4);
	// Entry i has to end with the keyword of enum value i, so an entry that is missing, doubled or
	// out of order fails. At 0, for example, this is "[IndoorDIN4108_2001Horizontal]".
	for (int i = 0; i < 8; ++i)
		EXPECT_TRUE(indoorCombo->itemText(i).endsWith(QString("[%1]").arg(HYGRION::KeywordList::Keyword("Interface::climateTypeIndoor_t", i))));
	EXPECT_EQ(outdoorCombo->itemText(1), "Location climate");
	EXPECT_EQ(outdoorCombo->itemText(2), "ASHRAE 160 outdoor");
	EXPECT_TRUE(groundCombo->itemText(3).endsWith("[GroundWTA_6_2_2025]"));
}


TEST_F(HyrInterfacePresetPages, StoringSetsTheSideOfThePageKind) {
	struct Case {
		HyrInterfaceEditWidgetBase *	m_page;
		// The type the interface has before storing; m_type below is the one expected afterwards.
		// They agree in all three cases, as these pages leave the type alone.
		Interface::type_t				m_dialogType;
		Interface::type_t				m_type;
		Interface::otherSideType_t		m_side;
	};
	HyrInterfaceEditWidgetIndoor indoor(nullptr);
	HyrInterfaceEditWidgetOutdoor outdoor(nullptr);
	HyrInterfaceEditWidgetGround ground(nullptr);
	const Interface shown;
	for (HyrInterfaceEditWidgetBase * page : std::vector<HyrInterfaceEditWidgetBase *>{ &indoor, &outdoor, &ground })
		page->populateUi(shown);
	const Case cases[] = {
		{ &indoor, Interface::IT_ENGINEERING_INDOOR, Interface::IT_ENGINEERING_INDOOR, Interface::OS_INDOOR },
		{ &outdoor, Interface::IT_ENGINEERING_OUTDOOR, Interface::IT_ENGINEERING_OUTDOOR, Interface::OS_OUTDOOR },
		{ &ground, Interface::IT_GROUND_CONTACT, Interface::IT_GROUND_CONTACT, Interface::OS_GROUND },
	};
	for (const Case & c : cases) {
		// The side starts with values that are wrong for the page; only OS_INDOOR on the indoor
		// page is already right. A page that merely filled in an unset side would leave OS_WATER
		// or OS_OTHER standing.
		for (Interface::otherSideType_t written : { Interface::OS_WATER, Interface::OS_OTHER, Interface::OS_INDOOR }) {
			Interface stored = clearedInterface(c.m_dialogType);
			stored.m_otherSideType = written;
			c.m_page->storeInput(stored);
			EXPECT_EQ(stored.m_otherSideType, c.m_side) << c.m_page->metaObject()->className();
			EXPECT_EQ(stored.m_type, c.m_type);
		}
	}
	// each page writes its default preset
	Interface stored = clearedInterface(Interface::IT_ENGINEERING_INDOOR);
	indoor.storeInput(stored);
	EXPECT_EQ(stored.m_climateTypeIndoor, Interface::CTI_DIN4108_2001_HORIZONTAL);
	// The indoor page writes its own climate and leaves that of another side unset.
	EXPECT_EQ(stored.m_climateTypeOutdoor, Interface::NUM_CTO);
	stored = clearedInterface(Interface::IT_ENGINEERING_OUTDOOR);
	outdoor.storeInput(stored);
	EXPECT_EQ(stored.m_climateTypeOutdoor, Interface::CTO_DIN4108);
	stored = clearedInterface(Interface::IT_GROUND_CONTACT);
	ground.storeInput(stored);
	EXPECT_EQ(stored.m_climateTypeGround, Interface::CTG_DIN4108_B2_G1M);
}


TEST_F(HyrInterfacePresetPages, PopulatingSelectsDirectlyAndUserChoicesResetAdaptivePages) {
	HyrInterfaceEditWidgetIndoor indoor(nullptr);
	QComboBox * combo = child<QComboBox>(&indoor, "comboBoxIndoorPresets");
	QStackedWidget * stack = child<QStackedWidget>(&indoor, "stackedWidgetIndoorConditions");
	QLabel * description = child<QLabel>(&indoor, "labelIndoorTypeDescription");
	// the constructor filled the combo without running the slot
	EXPECT_EQ(description->text(), "");

	// Looked up by the concrete class, which also checks that the form holds the right page type
	// under this name; afterwards a plain QWidget is enough to search below it.
	QWidget * wta2014 = child<HyrInterfaceEditWidgetIndoorWTA2014>(&indoor, "widgetInterfaceWTA2014");
	QWidget * wta2025 = child<HyrInterfaceEditWidgetIndoorWTA2025>(&indoor, "widgetInterfaceWTA2025");
	QWidget * simplified = child<HyrInterfaceEditWidgetIndoorASHRAE160Simplified>(&indoor, "widgetInterfaceASHRAE160Simplified");
	QWidget * intermediate = child<HyrInterfaceEditWidgetIndoorASHRAE160Intermediate>(&indoor, "widgetInterfaceASHRAE160Intermediate");
	// Connected after the constructor has filled the combo box, so it counts only what happens
	// from here on.
	QSignalSpy indexChanges(combo, &QComboBox::currentIndexChanged);
	// what each adaptive sub-page shows of the interface, and shows instead after a reset to its defaults
	const auto shown = [&]() {
		// The position in this list matters: the m_reset indices further down refer to it, with 1
		// and 2 both belonging to the WTA 2025 page.
		return std::vector<std::string>{
			child<QComboBox>(wta2014, "comboBoxWTAModelType")->currentText().toStdString(),
			child<QComboBox>(wta2025, "comboBoxWTAModelType")->currentText().toStdString(),
			child<QCheckBox>(wta2025, "checkBoxIndoorCooling")->isChecked() ? "cap" : "no cap",
			child<ValidatingLineEdit>(simplified, "lineEditHeatConductionCoefficient")->text().toStdString(),
			child<QSpinBox>(intermediate, "spinBoxBedrooms")->text().toStdString() };
	};
	const std::vector<std::string> defaults = { "WTA 6.2 2014 indoor climate model for increased moisture load (plus 5%)",
												"WTA 6.2 2025 indoor climate model for increased moisture load", "cap", "8", "1" };

	// opening a stored adaptive climate: the entry changes (0 -> 4) without a signal, the slot
	// shows page and description, and the sub-pages keep what they read
	Interface stored;
	stored.m_type = Interface::IT_ENGINEERING_INDOOR;
	stored.m_climateTypeIndoor = Interface::CTI_WTA2025;
	// This and the following settings all differ from the defaults above, so a sub-page that was
	// reset by mistake cannot look like one that read the interface.
	stored.m_indoorWTAType = Interface::WTA_HIGH_LOAD;
	test::setFlag(stored, Interface::F_USE_INDOOR_COOLING, false);
	test::setPara(stored, Interface::P_CUSTOM_INDOOR_HEAT_TRANSFER_COEFFICIENT, 5, "W/m2K");
	test::setPara(stored, Interface::P_ASHRAE160_BEDROOMS, 3, "---");
	const std::vector<std::string> read = { "WTA 6.2 2014 indoor climate model for high moisture load",
											"WTA 6.2 2025 indoor climate model for high moisture load", "no cap", "5", "3" };
	indoor.populateUi(stored);
	// A signal here would count as a choice by the user, and such a choice resets the adaptive
	// sub-page: the values just read, such as "no cap", would be replaced by defaults.
	EXPECT_EQ(indexChanges.count(), 0);
	EXPECT_EQ(combo->currentData().toInt(), Interface::CTI_WTA2025);
	EXPECT_EQ(stack->currentWidget()->objectName(), "pageIndoorWTA2025");
	EXPECT_EQ(description->text(), "Adaptive indoor conditions with climate depending on ambient temperature and relative humidity according WTA 6.2 from 2025.");
	EXPECT_EQ(shown(), read);

	// choices by the user: constant presets fill the constant page, adaptive ones reset theirs once
	test::choose(&indoor, "comboBoxIndoorPresets", Interface::CTI_DIN4108_2014);
	EXPECT_EQ(stack->currentWidget()->objectName(), "page_indoorPresets");
	EXPECT_EQ(child<ValidatingLineEdit>(&indoor, "lineEditTemperature")->text(), "20");
	// A constant preset touches none of the adaptive sub-pages. It also moves the combo box away
	// from CTI_WTA2025, so that choosing that entry next is a real change again.
	EXPECT_EQ(shown(), read);
	// each adaptive preset resets its own sub-page only
	std::vector<std::string> expected = read;
	const struct {
		Interface::climateTypeIndoor_t	m_preset;
		const char *					m_page;
		std::vector<std::size_t>		m_reset;
	} choices[] = {
		{ Interface::CTI_WTA2025, "pageIndoorWTA2025", { 1, 2 } },
		{ Interface::CTI_WTA, "pageIndoorWTA2014", { 0 } },
		{ Interface::CTI_ASHRAE160_SIMPLIFIED, "pageIndoorASHRAE160Simplified", { 3 } },
		{ Interface::CTI_ASHRAE160_INTERMEDIATE, "pageIndoorASHRAE160Intermediate", { 4 } },
	};
	for (const auto & c : choices) {
		test::choose(&indoor, "comboBoxIndoorPresets", c.m_preset);
		EXPECT_EQ(stack->currentWidget()->objectName(), c.m_page);
		// The expectation builds up over the loop. After the first choice entries 1 and 2 hold
		// defaults while 0, 3 and 4 still show what was read, so resetting too much fails as well
		// as resetting too little.
		for (std::size_t i : c.m_reset)
			expected[i] = defaults[i];
		EXPECT_EQ(shown(), expected) << c.m_page;
	}
	// Guards the table itself: the four choices together must have covered all five entries.
	EXPECT_EQ(expected, defaults);

	// opening the stored one again resets nothing: every sub-page reads the interface
	indoor.populateUi(stored);
	EXPECT_EQ(stack->currentWidget()->objectName(), "pageIndoorWTA2025");
	EXPECT_EQ(shown(), read);
	EXPECT_TRUE(indoor.checkInput());
}


TEST_F(HyrInterfacePresetPages, ChecksAskTheSubPageShown) {
	HyrInterfaceEditWidgetGround ground(nullptr);
	Interface iface;
	// With this flag the pressure field is enabled and thus subject to the check.
	test::setFlag(iface, Interface::F_USE_GROUND_LIQUID_TRANSPORT, true);
	ground.populateUi(iface);
	ground.show();
	// the sub-pages of the dynamic ground climates have a field of that name as well
	QWidget * constant = child<QWidget>(&ground, "widgetGroundConst");
	child<ValidatingLineEdit>(constant, "lineEditGroundCapillaryPressure")->setText("0");
	{
		test::ModalScript script({ test::click(QMessageBox::Ok) });
		// The constant sub-page is the one shown, so its bad pressure stops the whole ground page.
		EXPECT_FALSE(ground.checkInput());
		ASSERT_EQ(script.count(), 1);
		EXPECT_EQ(script.m_seen[0].m_text, "A valid numeric value is required.");
	}
	// another sub-page shown: the constant page's input does not matter
	test::choose(&ground, "comboBoxGroundPresets", Interface::CTG_WTA_6_2_2025);
	EXPECT_EQ(child<QStackedWidget>(&ground, "stackedWidgetGround")->currentWidget()->objectName(), "pageGroundDynamicData");
	// The "0" is still in the constant sub-page, which is merely no longer shown. Asking all
	// sub-pages would open a message about a field the user cannot see.
	EXPECT_TRUE(ground.checkInput());
	test::choose(&ground, "comboBoxGroundPresets", Interface::CTG_DIN4108_3_CRITICAL);
	EXPECT_EQ(child<QStackedWidget>(&ground, "stackedWidgetGround")->currentWidget()->objectName(), "pageGroundCriticalData");
	EXPECT_TRUE(ground.checkInput());
	// back on a constant preset the page is refilled from the interface
	test::choose(&ground, "comboBoxGroundPresets", Interface::CTG_DIN4108_3_L1M);
	// Without the refill the "0" from above would come back into view, and since liquid transport
	// is on again with the interface's flag, the check below would refuse it.
	EXPECT_NE(child<ValidatingLineEdit>(constant, "lineEditGroundCapillaryPressure")->text(), "0");
	EXPECT_TRUE(ground.checkInput());

	// outdoor: the sub-page of the chosen climate
	HyrInterfaceEditWidgetOutdoor outdoor(nullptr);
	outdoor.populateUi(Interface());
	test::choose(&outdoor, "comboBoxOutdoorPresets", Interface::CTO_USER_DATA);
	EXPECT_EQ(child<QStackedWidget>(&outdoor, "stackedWidget")->currentWidget()->objectName(), "pageOutdoorUserData");
	EXPECT_EQ(child<QLabel>(&outdoor, "labelOutdoorDescription")->text(),
			  "Outdoor conditions using the location climate data. One can select which boundary flux is possible.");
	EXPECT_TRUE(outdoor.checkInput());
	Interface stored = clearedInterface(Interface::IT_ENGINEERING_OUTDOOR);
	// The interface was cleared just before, so both the climate and the rain flag checked below
	// come from this call, the flag by way of the sub-page that is shown.
	outdoor.storeInput(stored);
	EXPECT_EQ(stored.m_climateTypeOutdoor, Interface::CTO_USER_DATA);
	// the sub-page wrote its groups, all on for a new interface
	EXPECT_TRUE(stored.m_flag[Interface::F_USE_STANDARD_RAIN].isEnabled());
}


// *** External page ***

TEST(HyrInterfaceEditWidgetExternal, ShowsAndStoresTheCouplingType) {
	HyrInterfaceEditWidgetExternal page(nullptr);
	QRadioButton * thermal = child<QRadioButton>(&page, "radioButtonFMIThermal");
	QRadioButton * hygrothermal = child<QRadioButton>(&page, "radioButtonFMIHygrothermal");
	QLabel * description = child<QLabel>(&page, "labelFMITypeDescription");
	const QString thermalText = "External thermal interface exchanging temperature-related quantities only.";
	const QString hygrothermalText = "External hygrothermal interface exchanging temperature, humidity and optional moisture fluxes.";

	struct Case {
		// An int and not the enum, so that the table can also hold a number such as 7 that names
		// no coupling type.
		int		m_stored;
		bool	m_thermal;
		int		m_written;
	};
	// a new interface holds FMUThermal; any other value counts as hygrothermal
	const Case cases[] = { { Interface().m_fmuInterfaceType, true, 0 }, { 1, false, 1 }, { 7, false, 1 }, { 0, true, 0 } };
	for (const Case & c : cases) {
		Interface iface;
		iface.m_fmuInterfaceType = static_cast<Interface::fmuInterface_t>(c.m_stored);
		page.populateUi(iface);
		EXPECT_EQ(thermal->isChecked(), c.m_thermal) << c.m_stored;
		EXPECT_EQ(hygrothermal->isChecked(), !c.m_thermal) << c.m_stored;
		EXPECT_EQ(description->text(), c.m_thermal ? thermalText : hygrothermalText) << c.m_stored;
		EXPECT_TRUE(page.checkInput());
		Interface stored = clearedInterface(Interface::IT_EXTERNAL);
		// Neither 0 nor 1, so the number found after storing must have been written by the page in
		// both cases.
		stored.m_fmuInterfaceType = static_cast<Interface::fmuInterface_t>(5);
		page.storeInput(stored);
		EXPECT_EQ(static_cast<int>(stored.m_fmuInterfaceType), c.m_written) << c.m_stored;
		// The coupling type is a member of its own, so no parameter or flag may appear beside it.
		EXPECT_TRUE(test::setNames(stored).empty());
	}
	// a click switches the description at once
	hygrothermal->click();
	// The last case left the thermal button checked, so this click and the next one both change
	// the selection, and the text has to follow without a new populateUi.
	EXPECT_EQ(description->text(), hygrothermalText);
	thermal->click();
	EXPECT_EQ(description->text(), thermalText);
}
