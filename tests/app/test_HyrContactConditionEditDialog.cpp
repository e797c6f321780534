/*
 * Operates the contact condition dialog as a user would and checks the condition it leaves behind,
 * mostly by comparing its XML text with that of a condition built by hand. A test fills a
 * ContactCond, passes it to run() together with an action that works on the widgets, and then
 * looks at the result, the message boxes and the condition. Widget states that matter while the
 * dialog is open are copied into local variables inside the action. One dialog object serves every
 * run of a test, so values left over from an earlier edit would show up as differences. The foils
 * come from the lists in HyrSettings, which some tests change between two runs.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QPen>
#include <QRadioButton>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include <HYGRION_ContactCond.h>
#include <HYGRION_KeywordList.h>

#include <Chl_LineSeriesContentModel.h>

#include <QtVela_ValidatingLineEdit.h>

#include "ConditionDialogFixture.h"
#include "ConditionDocksFixture.h"
#include "HyrContactConditionEditDialog.h"

using HYGRION::ContactCond;
using VCR = MM::VaporContactResistanceModel;

namespace {

/*! Sets parameter 'p' as the dialog writes it. */
void setPara(ContactCond & kc, ContactCond::para_t p, double value, const char * unit) {
	// The name comes from the keyword list, as it appears in the XML. An empty name marks a
	// parameter as not set, which is what the tests on adaptive foils look for.
	kc.m_para[p].set(HYGRION::KeywordList::Keyword("ContactCond::para_t", p), value, KOR::Unit(unit));
}

// Sets the name together with the state, since a flag that was not set before has none. Where the
// held condition already has the flag, the tests change m_state alone.
void setFlag(ContactCond & kc, ContactCond::flag_t f, bool state) {
	kc.m_flag[f].m_name = HYGRION::KeywordList::Keyword("ContactCond::flag_t", f);
	kc.m_flag[f].m_state = state;
}

// Parameters, flags and functions stay as the constructor leaves them. Types without kinds, such
// as the constant foil and the additional resistance, are given NUM_KK.
ContactCond condition(const char * name, ContactCond::condition_t type, ContactCond::kind_t kind) {
	ContactCond kc;
	kc.m_name = name;
	kc.m_type = type;
	kc.m_kind = kind;
	return kc;
}

/*! The catalogue foil of that ID in the test catalogue. */
const MM::Material & catalogueFoil(unsigned int id) {
	// Searches the three foil lists in turn and returns the first match. The result refers to an
	// element inside the settings' vectors, so it must not be kept across a change to those lists.
	const HyrSettings & s = HyrSettings::instance();
	for (const std::vector<MM::Material> * list : { &s.m_foilsConstantSd, &s.m_foilsSdFunction, &s.m_foilsDirectionalSd })
		for (const MM::Material & m : *list)
			if (m.m_id == id)
				return m;
	ADD_FAILURE() << "no foil " << id;
	// Static, so that the reference returned after a failed search stays valid.
	static const MM::Material none;
	return none;
}

/*! An adaptive foil of the catalogue as the dialog stores it: name, functions of the kind and
	the weights and scalings that differ from their defaults.
*/
void setAdaptiveFoil(ContactCond & kc, unsigned int id, const char * entry) {
	// The kind must be set before this call, because it decides whether the functions and
	// parameters of the negative direction are taken over.
	const VCR & model = catalogueFoil(id).m_vaporContactResistance;
	kc.m_foilName = entry;
	kc.m_functions[ContactCond::FT_SD_POS] = model.m_functions[VCR::F_SD_POS_RH];
	// Emptied first, so that a condition which held a foil with two directions does not keep its
	// second curve when it changes to one with a single direction.
	kc.m_functions[ContactCond::FT_SD_NEG] = KOR::LinearSpline();
	const bool both = kc.m_kind == ContactCond::KK_DIRECTION_DEPENDENT;
	if (both)
		kc.m_functions[ContactCond::FT_SD_NEG] = model.m_functions[VCR::F_SD_NEG_RH];
	// Pairs a parameter of the condition with that of the catalogue model. m_default is the value
	// that is not stored, 1 for a weight factor and 0 for a scaling; m_negative marks those that
	// count for direction-dependent foils alone.
	struct P { ContactCond::para_t m_para; VCR::Param m_model; double m_default; bool m_negative; };
	const P parameters[8] = {
		{ ContactCond::P_WEIGHT_FACTOR_POS, VCR::P_WEIGHT_FACTOR_POS, 1, false }, { ContactCond::P_SCALING_A_POS, VCR::P_SCALING_A_POS, 0, false },
		{ ContactCond::P_SCALING_B_POS, VCR::P_SCALING_B_POS, 0, false }, { ContactCond::P_SCALING_C_POS, VCR::P_SCALING_C_POS, 0, false },
		{ ContactCond::P_WEIGHT_FACTOR_NEG, VCR::P_WEIGHT_FACTOR_NEG, 1, true }, { ContactCond::P_SCALING_A_NEG, VCR::P_SCALING_A_NEG, 0, true },
		{ ContactCond::P_SCALING_B_NEG, VCR::P_SCALING_B_NEG, 0, true }, { ContactCond::P_SCALING_C_NEG, VCR::P_SCALING_C_NEG, 0, true },
	};
	for (const P & p : parameters) {
		// Cleared before the test, so values of a previous foil disappear. Foil 202, for example,
		// has the weight factor 0.5 and scaling B 0.2: these two are set, while scalings A and C
		// equal their default 0 and stay unset.
		kc.m_para[p.m_para].clear();
		if ((both || !p.m_negative) && model.m_para[p.m_model] != p.m_default)
			setPara(kc, p.m_para, model.m_para[p.m_model], "---");
	}
}

/*! The dialog of the contact condition list, one for all edits, over the docks fixture. */
class ContactDialog : public test::ConditionDocksTest {
protected:
	void SetUp() override {
		test::ConditionDocksTest::SetUp();
		// Created once the base fixture is ready. Without a parent widget the unique_ptr is its
		// sole owner, so Qt does not delete it a second time.
		m_dialog.reset(new HyrContactConditionEditDialog(nullptr));
	}
	void TearDown() override {
		// The dialog goes before the base fixture is taken down, in the reverse order of SetUp().
		m_dialog.reset();
		test::ConditionDocksTest::TearDown();
	}

	// Looks a widget up by type and object name. Both must match, and a wrong name is reported in
	// the test output with the text that was searched.
	template <typename T>
	T * child(const char * name) {
		T * w = m_dialog->findChild<T *>(name);
		EXPECT_NE(w, nullptr) << name;
		return w;
	}
	QtVela::ValidatingLineEdit * field(const char * name) { return child<QtVela::ValidatingLineEdit>(name); }
	QComboBox * combo(const char * name) { return child<QComboBox>(name); }
	// Found by its type, without a name, and returned without a check. It gives the model behind
	// the chart, so tests read series and axes as data instead of judging a drawing.
	CHL::LineSeriesContentModel * chart() { return m_dialog->findChild<CHL::LineSeriesContentModel *>(); }

	/*! Chooses the entry with that text. */
	void choose(const char * comboName, const QString & text) {
		QComboBox * c = combo(comboName);
		// findText() gives -1 for a missing entry, and setCurrentIndex(-1) would quietly clear the
		// selection. The ASSERT leaves this function alone; the calling test goes on.
		const int index = c->findText(text);
		ASSERT_GE(index, 0) << comboName << ": " << text.toStdString();
		c->setCurrentIndex(index);
	}
	/*! The texts of the entries. */
	std::vector<std::string> entries(const char * comboName) {
		// Texts in the order of the list, so comparisons check the order of the foils as well as
		// their presence.
		std::vector<std::string> texts;
		QComboBox * c = combo(comboName);
		for (int i = 0; i < c->count(); ++i)
			texts.push_back(c->itemText(i).toStdString());
		return texts;
	}
	/*! The object name of the page shown. */
	std::string page() { return child<QStackedWidget>("stackedWidget")->currentWidget()->objectName().toStdString(); }

	/*! Runs edit(kc, index) with 'action' as the user; see test::runDialog(). */
	test::DialogRun run(ContactCond & kc, int index, const std::function<void()> & action,
						const std::function<void()> & whenRefused = std::function<void()>(), bool pressOk = true)
	{
		// The action runs while the dialog is open, then OK is pressed unless pressOk is false.
		// Callers that pass false end the dialog themselves with reject(). whenRefused serves to
		// look at focus and selection after a refused OK.
		return test::runDialog(*m_dialog, [&]() { return m_dialog->edit(kc, index); }, action, whenRefused, pressOk);
	}

	std::unique_ptr<HyrContactConditionEditDialog>	m_dialog;
};

/*! One input changed by the user, and the condition it must give. */
struct Change {
	const char *						m_label;
	// The user's input, performed on the open dialog.
	std::function<void()>				m_act;
	// Applies the same change to a copy of the held condition, written out by hand and independent
	// of the dialog.
	std::function<void(ContactCond &)>	m_expect;
};

/*! One of the seven (type, kind) cases: a condition holding every value its page shows. */
struct Case {
	const char *						m_label;
	ContactCond							m_held;
	std::vector<Change>					m_changes;
};

} // namespace


// Puts seven conditions through four kinds of edit: OK without a change, Cancel after a change, a
// new name, and one run for each listed input. The XML comparison covers the whole condition, so a
// value changed by accident elsewhere is noticed too.
TEST_F(ContactDialog, RoundTripOfEveryTypeAndKind) {
	// Builds an action that types a text into a field. The closure keeps the two pointers and not
	// the characters, which is enough because string literals are passed.
	auto typeText = [this](const char * fieldName, const char * text) {
		return [this, fieldName, text]() { field(fieldName)->setText(text); };
	};

	// The three values differ from what a new condition starts with (8, 1.5e-8 and false). A page
	// that was not filled from the condition would therefore write back something else.
	ContactCond exchange = condition("Room air", ContactCond::KC_AIR_MATERIAL_BOUNDARY, ContactCond::KK_EXCHANGE);
	setPara(exchange, ContactCond::P_HEAT_EXCHANGE_COEFFICIENT, 7.5, "W/m2K");
	setPara(exchange, ContactCond::P_VAPOR_EXCHANGE_COEFFICIENT, 2e-8, "s/m");
	setFlag(exchange, ContactCond::F_AIR_BOUNDARY_LIQUID, true);

	// The six numbers again differ from the initial ones of the page, which are 8, 4 and 1 for
	// heat and 1.5e-8, 2.4e-8 and 1 for vapour.
	ContactCond moving = condition("Moving air", ContactCond::KC_AIR_MATERIAL_BOUNDARY, ContactCond::KK_EXCHANGE_VELOCITY_DEPENDENT);
	setPara(moving, ContactCond::P_HEAT_EXCHANGE_COEFFICIENT, 6, "W/m2K");
	setPara(moving, ContactCond::P_HEAT_EXCHANGE_SLOPE, 3.5, "J/m3K");
	setPara(moving, ContactCond::P_HEAT_EXCHANGE_EXPONENT, 0.8, "---");
	setPara(moving, ContactCond::P_VAPOR_EXCHANGE_COEFFICIENT, 1.8e-8, "s/m");
	setPara(moving, ContactCond::P_VAPOR_EXCHANGE_SLOPE, 2e-8, "s2/m2");
	setPara(moving, ContactCond::P_VAPOR_EXCHANGE_EXPONENT, 0.9, "---");
	setFlag(moving, ContactCond::F_AIR_BOUNDARY_LIQUID, false);

	// the stored sd-value differs from the catalogue's 100 m: the condition's number is shown and kept
	ContactCond barrier = condition("Barrier", ContactCond::KC_FOIL, ContactCond::NUM_KK);
	barrier.m_foilName = "101 - PE foil";
	setPara(barrier, ContactCond::P_VAPOR_DIFFUSION_SD, 90, "m");

	ContactCond directional = condition("Directional", ContactCond::KC_FOIL_ADAPTIVE, ContactCond::KK_DIRECTION_DEPENDENT);
	setFlag(directional, ContactCond::F_SD_POSITIVE_DIRECTION, true);
	// condition() has set the direction-dependent kind already, so both curves of foil 301 are
	// copied.
	setAdaptiveFoil(directional, 301, "301 - Directional membrane");

	ContactCond smart = condition("Smart", ContactCond::KC_FOIL_ADAPTIVE, ContactCond::KK_DIRECTION_INDEPENDENT);
	setFlag(smart, ContactCond::F_SD_POSITIVE_DIRECTION, true);
	setAdaptiveFoil(smart, 201, "201 - Smart membrane");

	// A value in all four rows, so each check box has to come up ticked for the row to be written
	// back.
	ContactCond layers = condition("Layers", ContactCond::KC_ADDITIONAL_RESISTANCE, ContactCond::NUM_KK);
	setPara(layers, ContactCond::P_HEAT_CONDUCTION_RESISTANCE, 0.05, "m2K/W");
	setPara(layers, ContactCond::P_VAPOR_DIFFUSION_SD, 2, "m");
	setPara(layers, ContactCond::P_WATER_CONDUCTION_RESISTANCE, 1e6, "m/s");
	setPara(layers, ContactCond::P_AIR_CONVECTION_RESISTANCE, 500, "m/s");

	ContactCond voc = condition("VOC", ContactCond::KC_VOC_MASS_TRANSFER, ContactCond::KK_EXCHANGE);
	setPara(voc, ContactCond::P_VOC_MASS_TRANSFER_COEFFICIENT, 1e-3, "m2/s");

	const std::vector<Case> cases = {
		{ "air/material exchange", exchange, {
			{ "heat", typeText("lineEditExchangeCoeff_boundHeat", "9"),
			  [](ContactCond & kc) { setPara(kc, ContactCond::P_HEAT_EXCHANGE_COEFFICIENT, 9, "W/m2K"); } },
			{ "vapour", typeText("lineEditExchangeCoeff_boundVapor", "3e-8"),
			  [](ContactCond & kc) { setPara(kc, ContactCond::P_VAPOR_EXCHANGE_COEFFICIENT, 3e-8, "s/m"); } },
			{ "liquid", [this]() { child<QCheckBox>("checkBoxAirBoundaryLiquid")->click(); },
			  [](ContactCond & kc) { kc.m_flag[ContactCond::F_AIR_BOUNDARY_LIQUID].m_state = false; } } } },
		{ "air/material with moving air", moving, {
			{ "heat", typeText("lineEditExchangeCoeff_boundHeat", "5"),
			  [](ContactCond & kc) { setPara(kc, ContactCond::P_HEAT_EXCHANGE_COEFFICIENT, 5, "W/m2K"); } },
			{ "heat slope", typeText("lineEditExchangeCoeffSlope_boundHeat", "4.25"),
			  [](ContactCond & kc) { setPara(kc, ContactCond::P_HEAT_EXCHANGE_SLOPE, 4.25, "J/m3K"); } },
			{ "heat exponent", typeText("lineEditExchangeCoeffExponent_boundHeat", "-0.5"),
			  [](ContactCond & kc) { setPara(kc, ContactCond::P_HEAT_EXCHANGE_EXPONENT, -0.5, "---"); } },
			{ "vapour", typeText("lineEditExchangeCoeff_boundVapor", "1e-8"),
			  [](ContactCond & kc) { setPara(kc, ContactCond::P_VAPOR_EXCHANGE_COEFFICIENT, 1e-8, "s/m"); } },
			{ "vapour slope", typeText("lineEditExchangeCoeffSlope_boundVapor", "3e-8"),
			  [](ContactCond & kc) { setPara(kc, ContactCond::P_VAPOR_EXCHANGE_SLOPE, 3e-8, "s2/m2"); } },
			{ "vapour exponent", typeText("lineEditExchangeCoeffExponent_boundVapor", "1.2"),
			  [](ContactCond & kc) { setPara(kc, ContactCond::P_VAPOR_EXCHANGE_EXPONENT, 1.2, "---"); } },
			{ "liquid", [this]() { child<QCheckBox>("checkBoxAirBoundaryLiquid")->click(); },
			  [](ContactCond & kc) { kc.m_flag[ContactCond::F_AIR_BOUNDARY_LIQUID].m_state = true; } } } },
		{ "foil", barrier, {
			{ "other foil", [this]() { choose("comboBox_FoilName", "102 - Bitumen sheet"); },
			  [](ContactCond & kc) {
				  // Choosing a catalogue foil replaces the stored number: the held 90 m gives way
				  // to the 300 m of foil 102.
				  kc.m_foilName = "102 - Bitumen sheet";
				  setPara(kc, ContactCond::P_VAPOR_DIFFUSION_SD, 300, "m");
			  } },
			// the number shown stays
			{ "user-defined", [this]() { choose("comboBox_FoilName", "User-defined"); },
			  [](ContactCond & kc) { kc.m_foilName = "User-defined"; } },
			{ "user-defined sd", [this]() {
				  // The entry is chosen before the number is typed. With a catalogue foil the
				  // field is read-only, and choosing an entry afterwards could replace the number
				  // again.
				  choose("comboBox_FoilName", "User-defined");
				  field("lineEditFoilSDValue")->setText("0.25");
			  },
			  [](ContactCond & kc) {
				  kc.m_foilName = "User-defined";
				  setPara(kc, ContactCond::P_VAPOR_DIFFUSION_SD, 0.25, "m");
			  } } } },
		{ "adaptive foil, both directions", directional, {
			{ "direction", [this]() { child<QRadioButton>("radioButton_negativeDirection")->click(); },
			  [](ContactCond & kc) { kc.m_flag[ContactCond::F_SD_POSITIVE_DIRECTION].m_state = false; } },
			// the other kind offers the other list: its first foil, one function
			{ "kind", [this]() { combo("comboBoxKind")->setCurrentIndex(1); },
			  [](ContactCond & kc) {
				  // The kind has to change first, because setAdaptiveFoil() reads it. With the
				  // independent kind it empties the negative curve and the negative parameters
				  // that foil 301 brought along; the direction flag stays as held.
				  kc.m_kind = ContactCond::KK_DIRECTION_INDEPENDENT;
				  setAdaptiveFoil(kc, 201, "201 - Smart membrane");
			  } } } },
		{ "adaptive foil, one direction", smart, {
			{ "other foil", [this]() { choose("comboBox_FoilNameAdaptive", "202 - Humid membrane"); },
			  [](ContactCond & kc) { setAdaptiveFoil(kc, 202, "202 - Humid membrane"); } } } },
		{ "additional resistances", layers, {
			{ "heat", typeText("lineEditHeatFlowResistance", "0.2"),
			  [](ContactCond & kc) { setPara(kc, ContactCond::P_HEAT_CONDUCTION_RESISTANCE, 0.2, "m2K/W"); } },
			{ "vapour", typeText("lineEditVaporDiffusionSDValue", "3"),
			  [](ContactCond & kc) { setPara(kc, ContactCond::P_VAPOR_DIFFUSION_SD, 3, "m"); } },
			{ "liquid", typeText("lineEditLiquidWaterResistance", "2e6"),
			  [](ContactCond & kc) { setPara(kc, ContactCond::P_WATER_CONDUCTION_RESISTANCE, 2e6, "m/s"); } },
			{ "air row off", [this]() { child<QCheckBox>("checkBoxAir")->click(); },
			  [](ContactCond & kc) { kc.m_para[ContactCond::P_AIR_CONVECTION_RESISTANCE].clear(); } } } },
		{ "VOC mass transfer", voc, {
			{ "coefficient", typeText("lineEditExchangeCoeff_VOCdiffusion", "2e-3"),
			  [](ContactCond & kc) { setPara(kc, ContactCond::P_VOC_MASS_TRANSFER_COEFFICIENT, 0.002, "m2/s"); } } } },
	};

	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_label);
		// OK without a change: exactly as handed in
		ContactCond kc = c.m_held;
		// No action at all: the dialog is filled from the condition and closed with OK.
		test::DialogRun r = run(kc, 0, nullptr);
		EXPECT_TRUE(r.m_accepted);
		EXPECT_EQ(test::boxTexts(r), "");
		EXPECT_EQ(test::xmlOf(kc), test::xmlOf(c.m_held));

		// Cancel after a change: untouched
		kc = c.m_held;
		// The action rejects the dialog itself, so run() is told not to press OK.
		r = run(kc, 0, [this]() { child<QLineEdit>("lineEditName")->setText("Other"); m_dialog->reject(); }, nullptr, false);
		EXPECT_FALSE(r.m_accepted);
		EXPECT_EQ(test::xmlOf(kc), test::xmlOf(c.m_held));

		// a new name alone rebuilds the condition from the inputs, which all write back what it held
		kc = c.m_held;
		run(kc, 0, [this]() { child<QLineEdit>("lineEditName")->setText("Renamed"); });
		ContactCond renamed = c.m_held;
		renamed.m_name = "Renamed";
		EXPECT_EQ(test::xmlOf(kc), test::xmlOf(renamed));

		for (const Change & change : c.m_changes) {
			SCOPED_TRACE(change.m_label);
			// Starts from the held condition again, so the changes do not add up and each
			// expectation describes a single input.
			kc = c.m_held;
			r = run(kc, 0, change.m_act);
			EXPECT_TRUE(r.m_accepted);
			EXPECT_EQ(test::boxTexts(r), "");
			ContactCond expected = c.m_held;
			change.m_expect(expected);
			EXPECT_EQ(test::xmlOf(kc), test::xmlOf(expected));
		}
	}
}


TEST_F(ContactDialog, UnchangedInputsKeepTheHeldNumberAndUnit) {
	// 0.1 + 0.2 shows with 15 digits as 0.3; the sd-value is held in mm, shown in m
	ContactCond held = condition("Layers", ContactCond::KC_ADDITIONAL_RESISTANCE, ContactCond::NUM_KK);
	// The sum is 0.30000000000000004 as a double. Reading the displayed "0.3" back would give a
	// neighbouring number, so an untouched field must leave the stored one alone.
	setPara(held, ContactCond::P_HEAT_CONDUCTION_RESISTANCE, 0.1 + 0.2, "m2K/W");
	setPara(held, ContactCond::P_VAPOR_DIFFUSION_SD, 2, "mm");
	ContactCond kc = held;
	std::string shownSd;
	// Works on the air row alone. That makes the dialog rebuild the condition while the heat and
	// vapour rows stay untouched.
	run(kc, 0, [&]() {
		shownSd = field("lineEditVaporDiffusionSDValue")->text().toStdString();
		child<QCheckBox>("checkBoxAir")->click();
		field("lineEditAirFlowResistance")->setText("40");
	});
	// 2 mm, converted to the unit of the field.
	EXPECT_EQ(shownSd, "0.002");
	ContactCond expected = held;
	setPara(expected, ContactCond::P_AIR_CONVECTION_RESISTANCE, 40, "m/s");
	EXPECT_EQ(test::xmlOf(kc), test::xmlOf(expected));
	// Compared as doubles with no tolerance, because the XML text shows no more digits than are
	// written and could hide a small difference.
	EXPECT_EQ(kc.m_para[ContactCond::P_HEAT_CONDUCTION_RESISTANCE].value, 0.1 + 0.2);

	// retyped, the number is read in the field's unit
	kc = held;
	run(kc, 0, [this]() { field("lineEditVaporDiffusionSDValue")->setText("0.003"); });
	// The held unit mm is not kept here: a typed 0.003 means metres and is stored as such.
	EXPECT_EQ(kc.m_para[ContactCond::P_VAPOR_DIFFUSION_SD].IO_unit.name(), "m");
	EXPECT_EQ(kc.m_para[ContactCond::P_VAPOR_DIFFUSION_SD].value, 0.003);
}


// Each field gets two texts that are not usable numbers and one that is out of its range. OK must
// then show one box, put the focus on the field, select its text and leave the condition as it
// was.
TEST_F(ContactDialog, RefusesEveryEnabledNumberFieldThatHoldsNoValidNumber) {
	// Coefficients, slopes and resistances must be greater than 0. Exponents, the sd-value of a
	// foil and the VOC coefficient may be zero or negative and merely have to be finite numbers.
	const char * const POSITIVE = "A positive numeric value is required.";
	const char * const NUMERIC = "A numeric value is required.";
	struct FieldCase {
		ContactCond::condition_t	m_type;
		// The index in the kind box, or -1 to leave that box alone, as for the types that offer no
		// kinds.
		int							m_kind;
		const char *				m_field;
		const char *				m_message;
		// For a positive field this is 0 or a negative number. For the others it is 1e400 or
		// -1e400, beyond the largest double of about 1.8e308.
		const char *				m_outOfRange;
	};
	const FieldCase fields[] = {
		{ ContactCond::KC_AIR_MATERIAL_BOUNDARY, 0, "lineEditExchangeCoeff_boundHeat", POSITIVE, "0" },
		{ ContactCond::KC_AIR_MATERIAL_BOUNDARY, 0, "lineEditExchangeCoeff_boundVapor", POSITIVE, "-1e-8" },
		{ ContactCond::KC_AIR_MATERIAL_BOUNDARY, 1, "lineEditExchangeCoeffSlope_boundHeat", POSITIVE, "0" },
		{ ContactCond::KC_AIR_MATERIAL_BOUNDARY, 1, "lineEditExchangeCoeffExponent_boundHeat", NUMERIC, "1e400" },
		{ ContactCond::KC_AIR_MATERIAL_BOUNDARY, 1, "lineEditExchangeCoeffSlope_boundVapor", POSITIVE, "-2" },
		{ ContactCond::KC_AIR_MATERIAL_BOUNDARY, 1, "lineEditExchangeCoeffExponent_boundVapor", NUMERIC, "-1e400" },
		{ ContactCond::KC_FOIL, -1, "lineEditFoilSDValue", NUMERIC, "1e400" },
		{ ContactCond::KC_ADDITIONAL_RESISTANCE, -1, "lineEditHeatFlowResistance", POSITIVE, "0" },
		{ ContactCond::KC_ADDITIONAL_RESISTANCE, -1, "lineEditVaporDiffusionSDValue", POSITIVE, "-3" },
		{ ContactCond::KC_ADDITIONAL_RESISTANCE, -1, "lineEditLiquidWaterResistance", POSITIVE, "0" },
		{ ContactCond::KC_ADDITIONAL_RESISTANCE, -1, "lineEditAirFlowResistance", POSITIVE, "0" },
		{ ContactCond::KC_VOC_MASS_TRANSFER, 0, "lineEditExchangeCoeff_VOCdiffusion", NUMERIC, "1e400" },
	};
	// a condition without values; on the resistance page all four rows are switched on with valid numbers
	const ContactCond held = condition("Empty", ContactCond::KC_ADDITIONAL_RESISTANCE, ContactCond::NUM_KK);
	// 12 fields with three texts give 36 runs, each starting from a fresh copy of the condition.
	for (const FieldCase & f : fields) {
		for (const char * text : { "abc", "nan", f.m_outOfRange }) {
			SCOPED_TRACE(std::string(f.m_field) + " = " + text);
			ContactCond kc = held;
			QWidget * focused = nullptr;
			QString selected;
			const test::DialogRun r = run(kc, 0, [&]() {
				// The entries of the type box stand in the order of the enum, so its value serves
				// as the index. The type comes before the kind, because the offered kinds depend
				// on it.
				combo("comboBoxType")->setCurrentIndex(f.m_type);
				if (f.m_kind >= 0)
					combo("comboBoxKind")->setCurrentIndex(f.m_kind);
				// The other rows get a valid 1, so that the field under test is the one input left
				// to refuse. Its bad text is typed afterwards and overwrites the 1.
				if (f.m_type == ContactCond::KC_ADDITIONAL_RESISTANCE) {
					// Clicked only while unticked, since a second click would switch the row off
					// again.
					for (const char * box : { "checkBoxHeatFlow", "checkBoxVaporDiffusion", "checkBoxLiquidWater", "checkBoxAir" })
						if (!child<QCheckBox>(box)->isChecked())
							child<QCheckBox>(box)->click();
					for (const char * number : { "lineEditHeatFlowResistance", "lineEditVaporDiffusionSDValue",
												 "lineEditLiquidWaterResistance", "lineEditAirFlowResistance" })
						field(number)->setText("1");
				}
				field(f.m_field)->setText(text);
			}, [&]() {
				// Read at the moment of the refusal. Once run() has closed the dialog, focus and
				// selection could be different.
				focused = m_dialog->focusWidget();
				selected = field(f.m_field)->selectedText();
			});
			EXPECT_FALSE(r.m_accepted);
			// One box and not several: checking stops at the first bad field. The ASSERT also
			// guards the access to the first box below.
			ASSERT_EQ(r.m_boxes.size(), 1u);
			EXPECT_EQ(r.m_boxes[0].m_title, "Input error");
			EXPECT_EQ(r.m_boxes[0].m_text.toStdString(), f.m_message);
			EXPECT_EQ(focused, field(f.m_field));
			EXPECT_EQ(selected.toStdString(), text);
			EXPECT_EQ(test::xmlOf(kc), test::xmlOf(held));
		}
	}

	// a resistance row switched on with its field left empty
	ContactCond layers = condition("Layers", ContactCond::KC_ADDITIONAL_RESISTANCE, ContactCond::NUM_KK);
	ContactCond kc = layers;
	const test::DialogRun r = run(kc, -1, [this]() {
		// The text is removed while the row is still off, then the row is switched on. An empty
		// field is refused with the same message as a number that is not positive.
		field("lineEditAirFlowResistance")->setText("");
		child<QCheckBox>("checkBoxAir")->click();
	});
	EXPECT_FALSE(r.m_accepted);
	EXPECT_EQ(test::boxTexts(r), POSITIVE);
	EXPECT_EQ(test::xmlOf(kc), test::xmlOf(layers));
}


// A default-constructed condition has no type yet. The dialog has to offer a complete starting
// state, which OK can accept without further input.
TEST_F(ContactDialog, NewConditionOpensAsUserDefinedFoil) {
	ContactCond kc;
	kc.m_name = "New contact condition";
	// This and the other start values differ from the expected ones, so an action that did not run
	// cannot pass the checks.
	bool kindEnabled = true;
	int kindCount = -1;
	std::string shownPage, foilText, sdText;
	bool sdReadOnly = true;
	const test::DialogRun r = run(kc, -1, [&]() {
		kindEnabled = combo("comboBoxKind")->isEnabled();
		kindCount = combo("comboBoxKind")->count();
		shownPage = page();
		foilText = combo("comboBox_FoilName")->currentText().toStdString();
		sdText = field("lineEditFoilSDValue")->text().toStdString();
		sdReadOnly = field("lineEditFoilSDValue")->isReadOnly();
	});
	EXPECT_TRUE(r.m_accepted);
	EXPECT_FALSE(kindEnabled);
	EXPECT_EQ(kindCount, 0);
	EXPECT_EQ(shownPage, "pageFoil");
	EXPECT_EQ(foilText, "User-defined");
	EXPECT_EQ(sdText, "0");
	EXPECT_FALSE(sdReadOnly);
	// Read after the dialog has closed, which works because the fixture keeps the object and its
	// widgets.
	EXPECT_EQ(combo("comboBoxType")->currentText().toStdString(),
			  "Foil (no liquid flux, no air flow, constant vapor diffusion barrier) [Foil]");
	// The sd-value 0 is accepted because the foil field asks for a number of whatever sign. The sd
	// field on the resistance page would refuse it. The XML has no kind attribute, as the type has
	// none.
	EXPECT_EQ(test::xmlOf(kc), "<!---->\n"
							   "<ContactCondition name=\"New contact condition\" type=\"Foil\">\n"
							   "<KOR:Parameter name=\"VaporDiffusionSD\" unit=\"m\">0</KOR:Parameter>\n"
							   "<FoilName>User-defined</FoilName>\n"
							   "</ContactCondition>\n");
}


TEST_F(ContactDialog, NewConditionOnTheAirMaterialPageStoresTheInitialValues) {
	// kind 0: the two coefficients and the flag
	ContactCond kc;
	kc.m_name = "Air";
	std::vector<std::string> shown;
	// The kind is left at its first entry. Slopes and exponents are filled in even so, but
	// disabled, since the plain exchange does not use them.
	run(kc, -1, [&]() {
		combo("comboBoxType")->setCurrentIndex(ContactCond::KC_AIR_MATERIAL_BOUNDARY);
		for (const char * f : { "lineEditExchangeCoeff_boundHeat", "lineEditExchangeCoeffSlope_boundHeat",
								"lineEditExchangeCoeffExponent_boundHeat", "lineEditExchangeCoeff_boundVapor",
								"lineEditExchangeCoeffSlope_boundVapor", "lineEditExchangeCoeffExponent_boundVapor" })
			shown.push_back(field(f)->text().toStdString() + (field(f)->isEnabled() ? "" : " (disabled)"));
	});
	// The fields write the exponent with a capital E, the XML below with a small one. The disabled
	// numbers are missing from the XML, while the flag is written although it is false.
	EXPECT_EQ(shown, std::vector<std::string>({ "8", "4 (disabled)", "1 (disabled)", "1.5E-08", "2.4E-08 (disabled)", "1 (disabled)" }));
	EXPECT_EQ(test::xmlOf(kc), "<!---->\n"
							   "<ContactCondition name=\"Air\" type=\"AirMaterialBoundary\" kind=\"Exchange\">\n"
							   "<KOR:Parameter name=\"HeatExchangeCoefficient\" unit=\"W/m2K\">8</KOR:Parameter>\n"
							   "<KOR:Parameter name=\"VaporExchangeCoefficient\" unit=\"s/m\">1.5e-08</KOR:Parameter>\n"
							   "<KOR:Flag name=\"AirBoundaryLiquid\">false</KOR:Flag>\n"
							   "</ContactCondition>\n");

	// kind 1: all six numbers
	kc = ContactCond();
	kc.m_name = "Moving air";
	// The type is set first, because the kind box gets its entries from it.
	run(kc, -1, [this]() {
		combo("comboBoxType")->setCurrentIndex(ContactCond::KC_AIR_MATERIAL_BOUNDARY);
		combo("comboBoxKind")->setCurrentIndex(1);
	});
	// With the velocity-dependent kind the four numbers that were disabled before are written too,
	// with the same initial values: slopes 4 and 2.4e-08, exponents 1.
	EXPECT_EQ(test::xmlOf(kc), "<!---->\n"
							   "<ContactCondition name=\"Moving air\" type=\"AirMaterialBoundary\" kind=\"ExchangeVelocityDependent\">\n"
							   "<KOR:Parameter name=\"HeatExchangeCoefficient\" unit=\"W/m2K\">8</KOR:Parameter>\n"
							   "<KOR:Parameter name=\"HeatExchangeSlope\" unit=\"J/m3K\">4</KOR:Parameter>\n"
							   "<KOR:Parameter name=\"HeatExchangeExponent\" unit=\"---\">1</KOR:Parameter>\n"
							   "<KOR:Parameter name=\"VaporExchangeCoefficient\" unit=\"s/m\">1.5e-08</KOR:Parameter>\n"
							   "<KOR:Parameter name=\"VaporExchangeSlope\" unit=\"s2/m2\">2.4e-08</KOR:Parameter>\n"
							   "<KOR:Parameter name=\"VaporExchangeExponent\" unit=\"---\">1</KOR:Parameter>\n"
							   "<KOR:Flag name=\"AirBoundaryLiquid\">false</KOR:Flag>\n"
							   "</ContactCondition>\n");
}


// Tries an ordinary number and a negative one. The negative one must pass as well, because this
// field does not ask for a positive value.
TEST_F(ContactDialog, VOCCoefficientIsWrittenInSquareMetresPerSecond) {
	for (const char * text : { "2e-3", "-1" }) {
		SCOPED_TRACE(text);
		ContactCond kc;
		kc.m_name = "VOC";
		run(kc, -1, [&]() {
			combo("comboBoxType")->setCurrentIndex(ContactCond::KC_VOC_MASS_TRANSFER);
			field("lineEditExchangeCoeff_VOCdiffusion")->setText(text);
		});
		// The kind box is not touched here: the dialog fills in the kind that belongs to this
		// type.
		EXPECT_EQ(kc.m_kind, ContactCond::KK_EXCHANGE);
		const KOR::Parameter & p = kc.m_para[ContactCond::P_VOC_MASS_TRANSFER_COEFFICIENT];
		EXPECT_EQ(p.name, "VOCMassTransferCoefficient");
		EXPECT_EQ(p.IO_unit.name(), "m2/s");
		EXPECT_EQ(p.value, std::string(text) == "-1" ? -1 : 0.002);
	}
}


// Checks which entries the foil list offers, which number accompanies them and when it can be
// edited, first with the catalogue of the fixture, then with a longer one and finally with an
// empty one.
TEST_F(ContactDialog, ConstantFoilEntriesAndTheirSdValue) {
	ContactCond held = condition("Barrier", ContactCond::KC_FOIL, ContactCond::NUM_KK);
	held.m_foilName = "101 - PE foil";
	setPara(held, ContactCond::P_VAPOR_DIFFUSION_SD, 90, "m");
	struct Shown { std::string m_entry, m_sd; bool m_readOnly; };
	// Takes a snapshot of entry, number and read-only state. It has to be called while the dialog
	// is open and shows the choice of that moment.
	auto shown = [this]() {
		return Shown{ combo("comboBox_FoilName")->currentText().toStdString(), field("lineEditFoilSDValue")->text().toStdString(),
					  field("lineEditFoilSDValue")->isReadOnly() };
	};
	std::vector<Shown> states;
	ContactCond kc = held;
	// Three snapshots in a row: as opened, after the change to "User-defined", and after the
	// change to another catalogue foil.
	run(kc, 0, [&]() {
		states.push_back(shown());
		choose("comboBox_FoilName", "User-defined");
		states.push_back(shown());
		choose("comboBox_FoilName", "102 - Bitumen sheet");
		states.push_back(shown());
		m_dialog->reject();
	}, nullptr, false);
	ASSERT_EQ(states.size(), 3u);
	EXPECT_EQ(entries("comboBox_FoilName"), std::vector<std::string>({ "User-defined", "101 - PE foil", "102 - Bitumen sheet" }));
	// the matching foil: the stored number, read-only
	EXPECT_EQ(states[0].m_entry, "101 - PE foil");
	// The stored 90 m and not the 100 m of the catalogue: opening the dialog must not alter the
	// condition's number.
	EXPECT_EQ(states[0].m_sd, "90");
	EXPECT_TRUE(states[0].m_readOnly);
	// hand-entered: the same number, editable
	EXPECT_EQ(states[1].m_sd, "90");
	EXPECT_FALSE(states[1].m_readOnly);
	// another foil: its database value
	EXPECT_EQ(states[2].m_sd, "300");
	EXPECT_TRUE(states[2].m_readOnly);
	// The entry carries the foil ID as item data, so the catalogue foil can be identified without
	// taking its text apart. Position 0 is "User-defined", which puts foil 102 at position 2.
	EXPECT_EQ(combo("comboBox_FoilName")->itemData(2).toUInt(), 102u);

	// the catalogue is read anew for every edit
	HyrSettings::instance().m_foilsConstantSd.push_back(test::constantFoil(103, "Aluminium foil", 1500));
	// Opening and rejecting is enough to see the new foil, because the list is filled when the
	// edit starts.
	kc = held;
	run(kc, 0, [this]() { m_dialog->reject(); }, nullptr, false);
	EXPECT_EQ(entries("comboBox_FoilName"),
			  std::vector<std::string>({ "User-defined", "101 - PE foil", "102 - Bitumen sheet", "103 - Aluminium foil" }));

	// a foil that the catalogue no longer holds is an entry of its own: the sd-value stays editable and kept
	HyrSettings::instance().m_foilsConstantSd.clear();
	held.m_foilName = "7 - Old foil";
	kc = held;
	states.clear();
	run(kc, 0, [&]() {
		states.push_back(shown());
		// Renaming makes the dialog rebuild the condition from its inputs, so the check below
		// shows that foil name and 90 m are really written back.
		child<QLineEdit>("lineEditName")->setText("Old barrier");
	});
	ASSERT_EQ(states.size(), 1u);
	EXPECT_EQ(entries("comboBox_FoilName"), std::vector<std::string>({ "User-defined", "7 - Old foil" }));
	EXPECT_EQ(states[0].m_entry, "7 - Old foil");
	EXPECT_EQ(states[0].m_sd, "90");
	EXPECT_FALSE(states[0].m_readOnly);
	ContactCond expected = held;
	expected.m_name = "Old barrier";
	EXPECT_EQ(test::xmlOf(kc), test::xmlOf(expected));

	// a user-defined foil of another name opened: the own entry is offered, not "User-defined"
	held.m_foilName = "User-defined";
	kc = held;
	run(kc, 0, [this]() { field("lineEditFoilSDValue")->setText("12"); });
	// With the catalogue empty and no foreign name held, one entry remains. The one from the run
	// before, "7 - Old foil", must be gone.
	EXPECT_EQ(entries("comboBox_FoilName"), std::vector<std::string>({ "User-defined" }));
	EXPECT_EQ(kc.m_para[ContactCond::P_VAPOR_DIFFUSION_SD].value, 12);
	EXPECT_EQ(kc.m_foilName, "User-defined");
}


// Reads series, pens and axes from the chart model for both kinds. The chart has to follow the
// kind box at once, without OK.
TEST_F(ContactDialog, AdaptiveFoilChartFollowsKindAndFoil) {
	struct Chart {
		// The start values are chosen so that a field that was not read fails its check: ranges of
		// -1 where 0 and more is expected, and true for the flags that must be false.
		int							m_series = 0;
		std::vector<std::string>	m_titles;
		std::vector<QPen>			m_pens;
		std::vector<double>			m_firstX;
		double						m_xMin = -1, m_xMax = -1, m_yMin = -1, m_yMax = -1;
		bool						m_autoX = true, m_autoY = true;
		std::string					m_xTitle, m_yTitle;
		bool						m_legend = true;
	};
	using M = CHL::AbstractChartModel;
	using CM = CHL::AbstractCartesianChartModel;
	using LM = CHL::AbstractLineSeriesModel;
	// Copies everything out of the model, since the next change of kind fills the same model with
	// other curves.
	auto chartNow = [this]() {
		Chart c;
		CHL::LineSeriesContentModel * m = chart();
		c.m_series = m->seriesCount();
		for (int i = 0; i < c.m_series; ++i) {
			c.m_titles.push_back(m->seriesData(i, LM::SeriesTitle).toString().toStdString());
			c.m_pens.push_back(m->seriesData(i, LM::SeriesPen).value<QPen>());
			const int n = m->seriesData(i, LM::SeriesValueCount).toInt();
			// The x-values are collected for the first series alone; the loop ends at once for the
			// second.
			for (int k = 0; k < n && i == 0; ++k)
				c.m_firstX.push_back(m->xValues(0)[k]);
		}
		c.m_xMin = m->axisData(M::AxisX, CM::AxisMinimum).toDouble();
		c.m_xMax = m->axisData(M::AxisX, CM::AxisMaximum).toDouble();
		c.m_yMin = m->axisData(M::AxisYLeft, CM::AxisMinimum).toDouble();
		c.m_yMax = m->axisData(M::AxisYLeft, CM::AxisMaximum).toDouble();
		c.m_autoX = m->axisData(M::AxisX, CM::AxisAutoScale).toBool();
		c.m_autoY = m->axisData(M::AxisYLeft, CM::AxisAutoScale).toBool();
		c.m_xTitle = m->axisData(M::AxisX, CM::AxisTitleText).toString().toStdString();
		c.m_yTitle = m->axisData(M::AxisYLeft, CM::AxisTitleText).toString().toStdString();
		c.m_legend = m->data(M::LegendVisible).toBool();
		return c;
	};
	std::vector<Chart> charts;
	std::vector<std::vector<std::string> > lists;
	std::vector<bool> radiosShown;
	ContactCond kc;
	kc.m_name = "Membrane";
	run(kc, -1, [&]() {
		combo("comboBoxType")->setCurrentIndex(ContactCond::KC_FOIL_ADAPTIVE);
		// Index 1 is the direction-independent kind and index 0 the dependent one. charts[0]
		// therefore has one curve and charts[1] two.
		for (int kind : { 1, 0 }) {
			combo("comboBoxKind")->setCurrentIndex(kind);
			charts.push_back(chartNow());
			lists.push_back(entries("comboBox_FoilNameAdaptive"));
			// isHidden() is true just for widgets that were hidden explicitly, so the answer does
			// not depend on whether the window itself is on screen.
			radiosShown.push_back(!child<QRadioButton>("radioButton_positiveDirection")->isHidden()
								  && !child<QRadioButton>("radioButton_negativeDirection")->isHidden());
		}
		m_dialog->reject();
	}, nullptr, false);
	ASSERT_EQ(charts.size(), 2u);

	// direction-independent: one blue curve of "Smart membrane", sd 20 m at most
	EXPECT_EQ(lists[0], std::vector<std::string>({ "201 - Smart membrane", "202 - Humid membrane" }));
	EXPECT_FALSE(radiosShown[0]);
	const Chart & one = charts[0];
	ASSERT_EQ(one.m_series, 1);
	EXPECT_EQ(one.m_titles[0], "");
	EXPECT_EQ(one.m_pens[0].color(), QColor(Qt::blue));
	EXPECT_EQ(one.m_pens[0].width(), 2);
	// relative humidity in percent
	EXPECT_EQ(one.m_firstX, std::vector<double>({ 0, 50, 100 }));
	EXPECT_FALSE(one.m_legend);
	// Both kinds share the axes apart from the upper end of the y-axis. With automatic scaling
	// off, the chart keeps the limits set here.
	for (const Chart & c : charts) {
		EXPECT_EQ(c.m_xMin, 0);
		EXPECT_EQ(c.m_xMax, 100);
		EXPECT_FALSE(c.m_autoX);
		EXPECT_EQ(c.m_xTitle, "Relative Humidity [%]");
		EXPECT_EQ(c.m_yMin, 0);
		EXPECT_FALSE(c.m_autoY);
		EXPECT_EQ(c.m_yTitle, "sd-value [m]");
	}
	// 1.1 x 20 m
	EXPECT_NEAR(one.m_yMax, 22, 1e-12);

	// direction-dependent: both curves of "Directional membrane", 12 m at most
	EXPECT_EQ(lists[1], std::vector<std::string>({ "301 - Directional membrane" }));
	EXPECT_TRUE(radiosShown[1]);
	const Chart & two = charts[1];
	ASSERT_EQ(two.m_series, 2);
	EXPECT_EQ(two.m_titles, std::vector<std::string>({ "positive direction", "negative direction" }));
	EXPECT_EQ(two.m_pens[0].color(), QColor(Qt::blue));
	EXPECT_EQ(two.m_pens[1].color(), QColor(Qt::red));
	EXPECT_EQ(two.m_pens[1].width(), 2);
	// 1.1 x 12 m. A tolerance is needed because 1.1 has no exact binary form.
	EXPECT_NEAR(two.m_yMax, 13.2, 1e-12);
}


// Creates a condition from each of the three catalogue foils and compares it with the result of
// setAdaptiveFoil(). The second half repeats two of them against numbers written out by hand, so
// an error in that helper would not stay hidden.
TEST_F(ContactDialog, AdaptiveFoilsCopyFunctionsAndOnlyTheParametersThatDifferFromTheDefaults) {
	struct FoilCase {
		int				m_kind;
		const char *	m_entry;
		unsigned int	m_id;
	};
	const FoilCase foils[] = {
		// weight factor 1 and scalings 0: none of the eight parameters is set
		{ ContactCond::KK_DIRECTION_INDEPENDENT, "201 - Smart membrane", 201 },
		{ ContactCond::KK_DIRECTION_INDEPENDENT, "202 - Humid membrane", 202 },
		{ ContactCond::KK_DIRECTION_DEPENDENT, "301 - Directional membrane", 301 },
	};
	for (const FoilCase & f : foils) {
		SCOPED_TRACE(f.m_entry);
		ContactCond kc;
		kc.m_name = "Membrane";
		run(kc, -1, [&]() {
			combo("comboBoxType")->setCurrentIndex(ContactCond::KC_FOIL_ADAPTIVE);
			// The box lists the dependent kind first, so the kind is translated into an index
			// instead of being used as one.
			combo("comboBoxKind")->setCurrentIndex(f.m_kind == ContactCond::KK_DIRECTION_DEPENDENT ? 0 : 1);
			choose("comboBox_FoilNameAdaptive", f.m_entry);
			// Set explicitly, so that the expected flag below does not depend on the preset
			// direction.
			child<QRadioButton>("radioButton_positiveDirection")->setChecked(true);
		});
		ContactCond expected = condition("Membrane", ContactCond::KC_FOIL_ADAPTIVE, static_cast<ContactCond::kind_t>(f.m_kind));
		setFlag(expected, ContactCond::F_SD_POSITIVE_DIRECTION, true);
		setAdaptiveFoil(expected, f.m_id, f.m_entry);
		EXPECT_EQ(test::xmlOf(kc), test::xmlOf(expected));
	}
	// by hand: the defaults of the first foil leave every weight and scaling unset
	ContactCond kc;
	kc.m_name = "Membrane";
	run(kc, -1, [this]() {
		combo("comboBoxType")->setCurrentIndex(ContactCond::KC_FOIL_ADAPTIVE);
		combo("comboBoxKind")->setCurrentIndex(1);
	});
	// Runs from the first weight factor to the last scaling. This relies on the eight parameters
	// standing next to each other in the enum, with nothing foreign between them.
	for (int p = ContactCond::P_WEIGHT_FACTOR_POS; p <= ContactCond::P_SCALING_C_NEG; ++p)
		EXPECT_TRUE(kc.m_para[p].name.empty()) << p;
	// No foil was chosen here: the first one in the list is preselected and its curve is copied.
	// The negative curve stays empty because the kind has a single direction.
	EXPECT_EQ(kc.m_functions[ContactCond::FT_SD_POS].m_y, std::vector<double>({ 20, 5, 0.5 }));
	EXPECT_TRUE(kc.m_functions[ContactCond::FT_SD_NEG].m_x.empty());
	EXPECT_EQ(kc.m_foilName, "201 - Smart membrane");
	// the 202 membrane: weight factor 0.5 and scaling B 0.2, nothing else
	kc = ContactCond();
	kc.m_name = "Humid";
	run(kc, -1, [this]() {
		combo("comboBoxType")->setCurrentIndex(ContactCond::KC_FOIL_ADAPTIVE);
		combo("comboBoxKind")->setCurrentIndex(1);
		choose("comboBox_FoilNameAdaptive", "202 - Humid membrane");
	});
	// Collects whatever is set, so that a parameter set by mistake appears in the comparison by
	// name. std::to_string writes six decimals, hence "0.500000".
	std::vector<std::string> set;
	for (int p = ContactCond::P_WEIGHT_FACTOR_POS; p <= ContactCond::P_SCALING_C_NEG; ++p)
		if (!kc.m_para[p].name.empty())
			set.push_back(kc.m_para[p].name + " " + std::to_string(kc.m_para[p].value) + " " + kc.m_para[p].IO_unit.name());
	EXPECT_EQ(set, std::vector<std::string>({ "WEIGHT_FACTOR_POS 0.500000 ---", "SCALING_B_POS 0.200000 ---" }));
}


// Covers foils the catalogue cannot supply: no foil at all, a stored foil missing from the list,
// and one whose stored curve differs from the catalogue's.
TEST_F(ContactDialog, EmptyAdaptiveListAndFoilsOfTheConditionsOwn) {
	// no direction-dependent foil: nothing to draw, and OK is refused
	HyrSettings::instance().m_foilsDirectionalSd.clear();
	ContactCond kc;
	kc.m_name = "Membrane";
	int series = -1, current = 0;
	double xMax = 0, yMax = 0;
	const test::DialogRun r = run(kc, -1, [&]() {
		combo("comboBoxType")->setCurrentIndex(ContactCond::KC_FOIL_ADAPTIVE);
		combo("comboBoxKind")->setCurrentIndex(0);
		// An empty combo box has no current entry, which Qt reports as -1.
		current = combo("comboBox_FoilNameAdaptive")->currentIndex();
		series = chart()->seriesCount();
		xMax = chart()->axisData(CHL::AbstractChartModel::AxisX, CHL::AbstractCartesianChartModel::AxisMaximum).toDouble();
		yMax = chart()->axisData(CHL::AbstractChartModel::AxisYLeft, CHL::AbstractCartesianChartModel::AxisMaximum).toDouble();
	});
	EXPECT_FALSE(r.m_accepted);
	EXPECT_EQ(test::boxTexts(r), "Database does not contain adaptive foils.");
	EXPECT_EQ(current, -1);
	EXPECT_EQ(series, 0);
	EXPECT_EQ(xMax, 100);
	// Without a curve there is no maximum to scale by, so the y-axis ends at 1 and keeps a usable
	// range.
	EXPECT_EQ(yMax, 1);
	// After the refusal the condition is as it was handed in. NUM_KC is the type of a
	// default-constructed condition, so the type chosen in the dialog was not written.
	EXPECT_TRUE(kc.m_name == "Membrane" && kc.m_type == ContactCond::NUM_KC);

	// a stored foil that the list lacks: an entry of its own, drawn and kept with its own functions
	ContactCond own = condition("Old membrane", ContactCond::KC_FOIL_ADAPTIVE, ContactCond::KK_DIRECTION_DEPENDENT);
	own.m_foilName = "17 - Discontinued membrane";
	setFlag(own, ContactCond::F_SD_POSITIVE_DIRECTION, false);
	// The negative curve is the higher one, 40 m against 30 m. The axis limit checked below shows
	// that both curves are taken into account.
	own.m_functions[ContactCond::FT_SD_POS].setValues({ 0, 1 }, { 30, 3 });
	own.m_functions[ContactCond::FT_SD_NEG].setValues({ 0, 1 }, { 40, 4 });
	setPara(own, ContactCond::P_SCALING_C_NEG, 0.3, "---");
	std::vector<std::string> list;
	bool negative = false;
	kc = own;
	run(kc, 0, [&]() {
		list = entries("comboBox_FoilNameAdaptive");
		series = chart()->seriesCount();
		yMax = chart()->axisData(CHL::AbstractChartModel::AxisYLeft, CHL::AbstractCartesianChartModel::AxisMaximum).toDouble();
		negative = child<QRadioButton>("radioButton_negativeDirection")->isChecked();
		child<QLineEdit>("lineEditName")->setText("Kept membrane");
	});
	// The direction-dependent list is still empty from the first part, so the stored foil is the
	// one entry.
	EXPECT_EQ(list, std::vector<std::string>({ "17 - Discontinued membrane" }));
	EXPECT_EQ(series, 2);
	// 1.1 x 40 m, the maximum of the negative curve.
	EXPECT_NEAR(yMax, 44, 1e-12);
	EXPECT_TRUE(negative);
	ContactCond expected = own;
	expected.m_name = "Kept membrane";
	EXPECT_EQ(test::xmlOf(kc), test::xmlOf(expected));

	// a catalogue foil whose database functions have changed since: the condition keeps its own
	ContactCond older = condition("Smart", ContactCond::KC_FOIL_ADAPTIVE, ContactCond::KK_DIRECTION_INDEPENDENT);
	older.m_foilName = "201 - Smart membrane";
	setFlag(older, ContactCond::F_SD_POSITIVE_DIRECTION, true);
	// Differs from the catalogue's 20, 5 and 0.5 m, and the weight factor below from its default
	// 1. Copying the foil anew on OK would replace both.
	older.m_functions[ContactCond::FT_SD_POS].setValues({ 0, 1 }, { 15, 1 });
	setPara(older, ContactCond::P_WEIGHT_FACTOR_POS, 0.9, "---");
	kc = older;
	// A new name makes the dialog write the condition again, although the foil itself was not
	// chosen by the user.
	run(kc, 0, [this]() { child<QLineEdit>("lineEditName")->setText("Smart 2"); });
	expected = older;
	expected.m_name = "Smart 2";
	EXPECT_EQ(test::xmlOf(kc), test::xmlOf(expected));
}


// Deals with the four optional rows of the resistance page and with stored resistances that have
// no row. Those must survive an edit of the same type, and yet must not contradict an entered
// value.
TEST_F(ContactDialog, ResistanceRowsAndTheResistancesWithoutInput) {
	// every box clear: no resistance at all
	ContactCond kc;
	kc.m_name = "Nothing";
	// No box is ticked, and OK accepts that: a row that is switched off is not checked and writes
	// no parameter.
	run(kc, -1, [this]() { combo("comboBoxType")->setCurrentIndex(ContactCond::KC_ADDITIONAL_RESISTANCE); });
	EXPECT_EQ(test::xmlOf(kc), "<!---->\n<ContactCondition name=\"Nothing\" type=\"AdditionalResistance\" />\n");

	// the salt and vapour diffusion resistances have no field: kept while the type stays
	ContactCond held = condition("Joint", ContactCond::KC_ADDITIONAL_RESISTANCE, ContactCond::NUM_KK);
	// One resistance with a row and two without. The two can be preserved only if the dialog
	// carries them over from the held condition.
	setPara(held, ContactCond::P_HEAT_CONDUCTION_RESISTANCE, 0.05, "m2K/W");
	setPara(held, ContactCond::P_VAPOR_DIFFUSION_RESISTANCE, 2e9, "m/s");
	setPara(held, ContactCond::P_SALT_DIFFUSION_RESISTANCE, 1e12, "m2s/kg");
	kc = held;
	run(kc, 0, [this]() { field("lineEditHeatFlowResistance")->setText("0.07"); });
	ContactCond expected = held;
	setPara(expected, ContactCond::P_HEAT_CONDUCTION_RESISTANCE, 0.07, "m2K/W");
	EXPECT_EQ(test::xmlOf(kc), test::xmlOf(expected));

	// an sd-value in the vapour row replaces the vapour resistance: the condition must not hold both
	kc = held;
	run(kc, 0, [this]() {
		// Ticking the vapour row gives the sd-value a place, so the stored vapour diffusion
		// resistance is dropped. The salt resistance has no counterpart on the page and stays.
		child<QCheckBox>("checkBoxVaporDiffusion")->click();
		field("lineEditVaporDiffusionSDValue")->setText("1.5");
	});
	expected = held;
	expected.m_para[ContactCond::P_VAPOR_DIFFUSION_RESISTANCE].clear();
	setPara(expected, ContactCond::P_VAPOR_DIFFUSION_SD, 1.5, "m");
	EXPECT_EQ(test::xmlOf(kc), test::xmlOf(expected));
	// The result is also put to the condition's own check, which must not throw.
	EXPECT_NO_THROW(kc.checkParameters());

	// another type drops them
	kc = held;
	run(kc, 0, [this]() { combo("comboBoxType")->setCurrentIndex(ContactCond::KC_VOC_MASS_TRANSFER); });
	// Heat, vapour and salt resistances are gone. The coefficient is written with its initial 0,
	// which this field accepts.
	EXPECT_EQ(test::xmlOf(kc), "<!---->\n"
							   "<ContactCondition name=\"Joint\" type=\"VOCMassTransfer\" kind=\"Exchange\">\n"
							   "<KOR:Parameter name=\"VOCMassTransferCoefficient\" unit=\"m2/s\">0</KOR:Parameter>\n"
							   "</ContactCondition>\n");

	// the rows follow their boxes; a switch away and back refills the page from the condition
	bool enabledAfterClick = false, enabledAfterReturn = true;
	std::string textAfterReturn;
	kc = held;
	// Leaves two inputs unfinished, the air row switched on and 9 typed for heat, then goes to the
	// foil page and back. Both are lost, because the page is filled from the condition again: heat
	// shows 0.05 and the air row, which the condition lacks, is off.
	run(kc, 0, [&]() {
		child<QCheckBox>("checkBoxAir")->click();
		// The unit label must follow the box together with the field.
		enabledAfterClick = field("lineEditAirFlowResistance")->isEnabled() && child<QLabel>("labelUnitAir")->isEnabled();
		field("lineEditHeatFlowResistance")->setText("9");
		combo("comboBoxType")->setCurrentIndex(ContactCond::KC_FOIL);
		combo("comboBoxType")->setCurrentIndex(ContactCond::KC_ADDITIONAL_RESISTANCE);
		enabledAfterReturn = field("lineEditAirFlowResistance")->isEnabled();
		textAfterReturn = field("lineEditHeatFlowResistance")->text().toStdString();
		m_dialog->reject();
	}, nullptr, false);
	EXPECT_TRUE(enabledAfterClick);
	EXPECT_FALSE(enabledAfterReturn);
	EXPECT_EQ(textAfterReturn, "0.05");
}


// Tries names against the contact conditions of the project. The position passed to edit() tells
// which entry is being edited, so that a condition does not collide with itself.
TEST_F(ContactDialog, NameChecks) {
	struct NameCase {
		const char *	m_name;
		// The position of the edited condition in the project's list, or -1 for a new one, which
		// has no entry to skip.
		int				m_index;
		const char *	m_box;
	};
	// the project holds "Paint layer", "Glue" and "Loose joint"; one more name with a trailing blank
	project().m_conditions.m_kcList.push_back(condition("Joint ", ContactCond::KC_ADDITIONAL_RESISTANCE, ContactCond::NUM_KK));
	const NameCase cases[] = {
		{ "", 0, "Please enter an ID name!" },
		{ "Glue", 0, "The ID name 'Glue' exists already. Please select a different ID name!" },
		{ "Paint layer", -1, "The ID name 'Paint layer' exists already. Please select a different ID name!" },
		// its own position is skipped
		{ "Paint layer", 0, "" },
		// blanks take part in the comparison; the message shows the trimmed name
		{ "Joint ", 1, "The ID name 'Joint' exists already. Please select a different ID name!" },
		{ " Glue", 0, "" },
		{ "Joint", 0, "" },
		{ "   ", -1, "" },
		// names differ in case
		{ "glue", 0, "" },
	};
	// A copy of the first entry serves in every case, whatever the index says. The index merely
	// decides which name is left out of the comparison, so "Joint " at position 1 collides with
	// the entry added above.
	const ContactCond held = project().m_conditions.m_kcList[0];
	for (const NameCase & c : cases) {
		SCOPED_TRACE(std::string("'") + c.m_name + "' at " + std::to_string(c.m_index));
		ContactCond kc = held;
		QWidget * focused = nullptr;
		const test::DialogRun r = run(kc, c.m_index, [&]() { child<QLineEdit>("lineEditName")->setText(c.m_name); },
									  [&]() { focused = m_dialog->focusWidget(); });
		EXPECT_EQ(test::boxTexts(r), c.m_box);
		// Acceptance and message belong together: a refused name brings a box, an accepted one
		// does not.
		EXPECT_EQ(r.m_accepted, std::string(c.m_box).empty());
		if (r.m_accepted) {
			// The name is stored as typed, blanks included: " Glue" keeps its leading blank and is
			// therefore different from "Glue".
			EXPECT_EQ(kc.m_name, c.m_name);
		}
		else {
			EXPECT_EQ(r.m_boxes[0].m_title, "Input error");
			// After a refusal the cursor is back in the name field, and the condition has not
			// taken over the new name.
			EXPECT_EQ(focused, child<QLineEdit>("lineEditName"));
			EXPECT_EQ(test::xmlOf(kc), test::xmlOf(held));
		}
	}
}
