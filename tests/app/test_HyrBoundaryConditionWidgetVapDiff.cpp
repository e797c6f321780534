/*
 * Drives the vapour diffusion page through its widgets and checks what it shows, accepts and
 * stores. A test hands a condition to populateUi(), picks a kind with setKind(), edits widgets
 * found by object name, asks check() for a verdict and lets storeInput() write into a freshly
 * reset condition. Where results are compared as XML, an element too many fails just as a missing
 * one does. Several tests push many conditions through one page, so state left over from the
 * previous condition would show.
 */
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <HYGRION_ContactCond.h>

#include <QtVela_ValidatingLineEdit.h>

#include "BoundaryConditionPageFixture.h"
#include "HyrBoundaryConditionWidgetVapDiff.h"

using HYGRION::BoundaryCond;
using HYGRION::ClimateCond;

namespace {

/*! The vapour diffusion page in a project with the climate conditions "Outside T" and
	"Outside RH" and the contact conditions "Foil A" (a foil), "Gap" (an additional resistance)
	and "Foil B" (an adaptive foil), in this order.
*/
class BCPageVapDiff : public test::BoundaryConditionPage {
protected:
	// The project is filled before the page is created, so the page finds the conditions whether
	// it reads them when built or when populated. Their order matters: the positions 0, 1 and 2
	// are what the entries of the contact list refer to.
	void SetUp() override {
		test::BoundaryConditionPage::SetUp();
		test::addClimateCondition(project(), "Outside T", ClimateCond::CC_TEMPERATURE);
		test::addClimateCondition(project(), "Outside RH", ClimateCond::CC_RELATIVE_HUMIDITY);
		addContactCondition("Foil A", HYGRION::ContactCond::KC_FOIL);
		addContactCondition("Gap", HYGRION::ContactCond::KC_ADDITIONAL_RESISTANCE);
		addContactCondition("Foil B", HYGRION::ContactCond::KC_FOIL_ADAPTIVE);
		m_page.reset(new HyrBoundaryConditionWidgetVapDiff);
	}
	// The page is destroyed before the base fixture is torn down, the reverse of SetUp(), so that
	// it does not outlive the project it was built on.
	void TearDown() override {
		m_page.reset();
		test::BoundaryConditionPage::TearDown();
	}

	void addContactCondition(const std::string & name, HYGRION::ContactCond::condition_t type) {
		HYGRION::ContactCond kc;
		kc.m_name = name;
		kc.m_type = type;
		project().m_conditions.m_kcList.push_back(kc);
	}

	// findChild() matches both type and object name and returns nullptr if either differs, so the
	// names used below have to equal those in the page.
	template <typename T>
	T * child(const char * name) { return m_page->findChild<T *>(name); }
	QtVela::ValidatingLineEdit * edit(const char * name) { return child<QtVela::ValidatingLineEdit>(name); }
	QRadioButton * sdButton() { return child<QRadioButton>("radioButtonSdValue"); }
	QRadioButton * contactButton() { return child<QRadioButton>("radioButtonContactCondition"); }
	QComboBox * contactList() { return child<QComboBox>("comboBoxContactCondition"); }
	QCheckBox * vaporPressureBox() { return child<QCheckBox>("checkBoxVapPress"); }
	/*! Rows in the order shown: 0 Temperature, 1 RelativeHumidity, 2 VaporPressure, 3 WindVelocity. */
	QComboBox * row(int i) { return test::selectorCombo(m_page.get(), i); }
	std::vector<bool> rowsEnabled() { return { row(0)->isEnabled(), row(1)->isEnabled(), row(2)->isEnabled(), row(3)->isEnabled() }; }
	/*! Exchange coefficient, slope, exponent, sd-value. */
	std::vector<bool> editsEnabled() {
		return { edit("lineEditExchange")->isEnabled(), edit("lineEditExchangeSlope")->isEnabled(),
				 edit("lineEditExchangeExp")->isEnabled(), edit("lineEditSdValue")->isEnabled() };
	}

	/*! What the page stores into a reset condition of the type and kind. */
	BoundaryCond store(BoundaryCond::kind_t kind, const std::string & name = "Vapour") {
		// The target starts out reset, so apart from name, type and kind everything in the result
		// was written by the page.
		BoundaryCond stored = test::resetCondition(name, BoundaryCond::BC_VAPOR_DIFFUSION, kind);
		m_page->storeInput(stored);
		return stored;
	}

	/*! A condition of the kind holding every value the page shows for it. */
	static BoundaryCond fullCondition(BoundaryCond::kind_t kind) {
		// The coefficient has 16 significant digits and the sd-value is given in cm where the page
		// shows m, so rounding or a change of unit on the way through the page can show up in the
		// stored condition.
		BoundaryCond bc = test::resetCondition("Vapour", BoundaryCond::BC_VAPOR_DIFFUSION, kind);
		bc.m_ccReferences[ClimateCond::CC_TEMPERATURE] = "Outside T";
		bc.m_ccReferences[ClimateCond::CC_RELATIVE_HUMIDITY] = "[current location]::RelativeHumidity";
		test::setPara(bc, BoundaryCond::P_EXCHANGE_COEFFICIENT, 7.123456789012345e-8, "kg/m2sPa");
		test::setPara(bc, BoundaryCond::P_SD_VALUE, 2.5, "cm");
		// Wind velocity, slope and exponent belong to the velocity kind; the page leaves them out
		// for plain exchange, so a condition of that kind holding them would not come back equal.
		if (kind == BoundaryCond::BK_EXCHANGEVELOCITY) {
			bc.m_ccReferences[ClimateCond::CC_WIND_VELOCITY] = "3.0 m/s";
			test::setPara(bc, BoundaryCond::P_EXCHANGE_SLOPE, 2e-9, "s2/m2");
			test::setPara(bc, BoundaryCond::P_EXCHANGE_EXPONENT, 70, "%");
		}
		test::setFlag(bc, BoundaryCond::F_USE_VAPOR_PRESSURE, false);
		return bc;
	}

	std::unique_ptr<HyrBoundaryConditionWidgetVapDiff>	m_page;
};

} // namespace


TEST_F(BCPageVapDiff, NewConditionShowsAndStoresTheDefaults) {
	// as in the dialog: filled with a condition without type, then shown for type 1, kind 2
	m_page->populateUi(BoundaryCond());
	// Here the kind follows the filling, while other tests set it first; the enabled states have
	// to come out right in either order.
	m_page->setKind(BoundaryCond::BK_EXCHANGE);
	EXPECT_EQ(rowsEnabled(), (std::vector<bool>{ true, true, false, false }));
	EXPECT_EQ(editsEnabled(), (std::vector<bool>{ true, false, false, true }));
	EXPECT_EQ(edit("lineEditExchange")->text(), "1E-08");
	EXPECT_EQ(edit("lineEditExchangeSlope")->text(), "0");
	EXPECT_EQ(edit("lineEditExchangeExp")->text(), "0");
	EXPECT_EQ(edit("lineEditSdValue")->text(), "0");
	EXPECT_TRUE(sdButton()->isChecked());
	EXPECT_EQ(contactList()->currentText(), "None");
	EXPECT_FALSE(contactList()->isEnabled());
	// the foils of the project, in list order, with their positions
	ASSERT_EQ(contactList()->count(), 3);
	// Entry 0 is "None", so two foils make three entries. The data is the position in the
	// project's list and not the row in the box: "Foil A" sits in row 1 with data 0, and "Foil B"
	// has data 2 because "Gap" keeps position 1 though it is not offered.
	EXPECT_EQ(contactList()->itemText(1), "Foil A");
	EXPECT_EQ(contactList()->itemData(1).toUInt(), 0u);
	EXPECT_EQ(contactList()->itemText(2), "Foil B");
	EXPECT_EQ(contactList()->itemData(2).toUInt(), 2u);
	EXPECT_EQ(child<QLabel>("labelExchange")->text(), "Exchange coefficient for still air [s/m]:");
	EXPECT_EQ(child<QLabel>("labelSdValue")->text(), "sd-value of painting / surface coating [m]:");
	EXPECT_EQ(child<QLabel>("labelExchangeSlope")->toolTip(), "ExchangeSlope");

	row(0)->lineEdit()->setText("Outside T");
	row(1)->lineEdit()->setText("80 %");
	QString title, message;
	ASSERT_TRUE(check(*m_page, title, message)) << message.toStdString();
	BoundaryCond expected = test::resetCondition("Vapour", BoundaryCond::BC_VAPOR_DIFFUSION, BoundaryCond::BK_EXCHANGE);
	expected.m_ccReferences[ClimateCond::CC_TEMPERATURE] = "Outside T";
	expected.m_ccReferences[ClimateCond::CC_RELATIVE_HUMIDITY] = "80 %";
	test::setPara(expected, BoundaryCond::P_EXCHANGE_COEFFICIENT, 1e-8, "s/m");
	// An sd-value of 0 is still expected as a parameter of its own, while slope, exponent, flag
	// and contact condition stay out of the result.
	test::setPara(expected, BoundaryCond::P_SD_VALUE, 0, "m");
	EXPECT_EQ(test::xmlOf(store(BoundaryCond::BK_EXCHANGE)), test::xmlOf(expected));
}


TEST_F(BCPageVapDiff, KindsEnableTheirInputsAndRanges) {
	struct Case {
		int				m_kind;
		const char *	m_field;
		const char *	m_text;
		bool			m_ok;
	};
	// shown defaults: slope 0 is refused for kind 3 (0 excluded), exponent and sd-value 0 pass
	const std::vector<Case> cases = {
		{ BoundaryCond::BK_EXCHANGEVELOCITY, "lineEditExchangeSlope", "0", false },
		{ BoundaryCond::BK_EXCHANGEVELOCITY, "lineEditExchangeSlope", "1e-9", true },
		{ BoundaryCond::BK_EXCHANGEVELOCITY, "lineEditExchangeExp", "-1.7976931348623157e308", false },
		{ BoundaryCond::BK_EXCHANGEVELOCITY, "lineEditExchangeExp", "nan", false },
		{ BoundaryCond::BK_EXCHANGEVELOCITY, "lineEditSdValue", "-1e-300", false },
		{ BoundaryCond::BK_EXCHANGEVELOCITY, "lineEditSdValue", "inf", false },
		{ BoundaryCond::BK_EXCHANGEVELOCITY, "lineEditExchange", "0", false },
		{ BoundaryCond::BK_EXCHANGEVELOCITY, "lineEditExchange", "1e400", false },
		{ BoundaryCond::BK_EXCHANGE, "lineEditExchangeSlope", "0", true },	// disabled for kind 2
		{ BoundaryCond::BK_EXCHANGE, "lineEditExchange", "abc", false } };
	// Each case refills the page with an empty condition, so that its outcome does not depend on
	// texts the previous case left behind.
	for (const Case & c : cases) {
		m_page->populateUi(BoundaryCond());
		m_page->setKind(c.m_kind);
		row(0)->lineEdit()->setText("20 C");
		row(1)->lineEdit()->setText("Outside RH");
		row(3)->lineEdit()->setText("3 m/s");
		// A valid slope comes first because its default 0 would fail the velocity kind by itself
		// and hide what the tested edit does. The case's own text follows, so a case about the
		// slope overwrites this value. Of those texts, 1e400 exceeds the largest double, about
		// 1.8e308.
		edit("lineEditExchangeSlope")->setText("1e-9");
		edit(c.m_field)->setText(c.m_text);
		QString title, message;
		EXPECT_EQ(check(*m_page, title, message), c.m_ok) << c.m_field << " " << c.m_text;
		// The message pins the reason: a refusal has to come from the malformed number, and a pass
		// has to leave the message empty.
		EXPECT_EQ(message, c.m_ok ? QString() : test::MALFORMED) << c.m_field << " " << c.m_text;
	}

	// kind 3 with the shown zeros of exponent and sd-value
	m_page->populateUi(BoundaryCond());
	m_page->setKind(BoundaryCond::BK_EXCHANGEVELOCITY);
	EXPECT_EQ(rowsEnabled(), (std::vector<bool>{ true, true, false, true }));
	EXPECT_EQ(editsEnabled(), (std::vector<bool>{ true, true, true, true }));
	row(0)->lineEdit()->setText("20 C");
	row(1)->lineEdit()->setText("Outside RH");
	row(3)->lineEdit()->setText("3 m/s");
	edit("lineEditExchangeSlope")->setText("2e-9");
	QString title, message;
	ASSERT_TRUE(check(*m_page, title, message)) << message.toStdString();
	BoundaryCond stored = store(BoundaryCond::BK_EXCHANGEVELOCITY);
	// A parameter counts as stored when it has a name, so the name is checked along with the value
	// 0, which alone would not prove that anything was written.
	EXPECT_EQ(stored.m_para[BoundaryCond::P_EXCHANGE_EXPONENT].name, "ExchangeExponent");
	EXPECT_EQ(stored.m_para[BoundaryCond::P_EXCHANGE_EXPONENT].value, 0);
	EXPECT_EQ(stored.m_para[BoundaryCond::P_SD_VALUE].value, 0);
	EXPECT_EQ(stored.m_ccReferences[ClimateCond::CC_WIND_VELOCITY], "3 m/s");

	// a kind the type does not offer disables everything
	m_page->setKind(BoundaryCond::BK_SURFACEVALUE);
	EXPECT_EQ(rowsEnabled(), (std::vector<bool>{ false, false, false, false }));
	EXPECT_EQ(editsEnabled(), (std::vector<bool>{ false, false, false, false }));
}


TEST_F(BCPageVapDiff, VapourPressureReplacesRelativeHumidity) {
	const BoundaryCond held = fullCondition(BoundaryCond::BK_EXCHANGE);
	m_page->setKind(held.m_kind);
	m_page->populateUi(held);
	// Checking the box swaps rows 1 and 2: relative humidity closes and vapour pressure opens,
	// while temperature stays.
	vaporPressureBox()->setChecked(true);
	EXPECT_EQ(rowsEnabled(), (std::vector<bool>{ true, false, true, false }));
	QString title, message;
	EXPECT_FALSE(check(*m_page, title, message));		// the vapour pressure row is empty
	EXPECT_EQ(title, "Invalid climate condition");
	row(2)->lineEdit()->setText("1200 Pa");
	ASSERT_TRUE(check(*m_page, title, message)) << message.toStdString();
	const BoundaryCond stored = store(BoundaryCond::BK_EXCHANGE);
	EXPECT_TRUE(stored.m_flag[BoundaryCond::F_USE_VAPOR_PRESSURE].isEnabled());
	EXPECT_EQ(stored.m_flag[BoundaryCond::F_USE_VAPOR_PRESSURE].m_name, "UseVaporPressure");
	// The humidity reference is dropped although the page was filled with one; of the two moisture
	// references only the one chosen by the box is stored.
	EXPECT_EQ(stored.m_ccReferences[ClimateCond::CC_RELATIVE_HUMIDITY], "");
	EXPECT_EQ(stored.m_ccReferences[ClimateCond::CC_VAPOR_PRESSURE], "1200 Pa");

	// the flag on: shown checked; unchecked again, the flag is cleared
	BoundaryCond vp = stored;
	m_page->populateUi(vp);
	EXPECT_TRUE(vaporPressureBox()->isChecked());
	EXPECT_EQ(rowsEnabled(), (std::vector<bool>{ true, false, true, false }));
	vaporPressureBox()->setChecked(false);
	EXPECT_EQ(rowsEnabled(), (std::vector<bool>{ true, true, false, false }));
	// Unchecking leaves the flag without a name, which is the unset state, instead of storing it
	// as switched off.
	EXPECT_TRUE(store(BoundaryCond::BK_EXCHANGE).m_flag[BoundaryCond::F_USE_VAPOR_PRESSURE].m_name.empty());
}


TEST_F(BCPageVapDiff, ContactConditionOrSdValue) {
	struct Case {
		const char *	m_held;			///< contact-condition name of the condition
		bool			m_contactShown;	///< "ContactCondition" checked
		QString			m_current;		///< current entry of the list
		const char *	m_stored;		///< name stored once another input was changed
		bool			m_sdStored;		///< SDValue stored
	};
	const std::vector<Case> cases = {
		{ "Foil B", true, "Foil B", "Foil B", false },
		{ "Foil A", true, "Foil A", "Foil A", false },
		{ "Gap", false, "None", "", true },			// no foil: shown as sd-value, stored empty
		{ "Gone", false, "None", "", true },		// no such contact condition
		{ "foil a", false, "None", "", true },		// names compare case-sensitively
		{ "", false, "None", "", true } };
	for (const Case & c : cases) {
		BoundaryCond held = fullCondition(BoundaryCond::BK_EXCHANGE);
		held.m_contactConditionName = c.m_held;
		// the previous edit leaves "ContactCondition" checked for some of the cases
		m_page->setKind(held.m_kind);
		m_page->populateUi(held);
		EXPECT_EQ(contactButton()->isChecked(), c.m_contactShown) << c.m_held;
		EXPECT_EQ(sdButton()->isChecked(), !c.m_contactShown) << c.m_held;
		EXPECT_EQ(contactList()->currentText(), c.m_current) << c.m_held;
		// the sd-value edit follows the buttons, so that only one of the two is stored
		EXPECT_EQ(edit("lineEditSdValue")->isEnabled(), !c.m_contactShown) << c.m_held;
		EXPECT_EQ(contactList()->isEnabled(), c.m_contactShown) << c.m_held;

		// Even without an edit, a name that matches no foil is not passed through: "Gap", "Gone"
		// and "foil a" come back empty.
		BoundaryCond untouched = store(BoundaryCond::BK_EXCHANGE);
		EXPECT_EQ(untouched.m_contactConditionName, c.m_stored) << c.m_held;

		edit("lineEditExchange")->setText("8e-8");
		const BoundaryCond changed = store(BoundaryCond::BK_EXCHANGE);
		EXPECT_EQ(changed.m_contactConditionName, c.m_stored) << c.m_held;
		// Each held condition brings an sd-value of 2.5 cm from fullCondition(); with a foil
		// selected it is left out, otherwise it stays.
		EXPECT_EQ(!changed.m_para[BoundaryCond::P_SD_VALUE].name.empty(), c.m_sdStored) << c.m_held;
		if (c.m_sdStored) {
			// untouched: the held 2.5 cm
			EXPECT_EQ(changed.m_para[BoundaryCond::P_SD_VALUE].IO_unit.name(), "cm") << c.m_held;
			// The value is kept in the base unit and IO_unit records the unit it was given in, so
			// 2.5 cm reads as 0.025.
			EXPECT_DOUBLE_EQ(changed.m_para[BoundaryCond::P_SD_VALUE].value, 0.025) << c.m_held;
		}
	}

	// "ContactCondition" with "None": neither a name nor an sd-value
	BoundaryCond held = fullCondition(BoundaryCond::BK_EXCHANGE);
	m_page->setKind(held.m_kind);
	m_page->populateUi(held);
	contactButton()->setChecked(true);
	EXPECT_FALSE(edit("lineEditSdValue")->isEnabled());
	EXPECT_TRUE(contactList()->isEnabled());
	EXPECT_EQ(contactList()->currentText(), "None");
	BoundaryCond stored = store(BoundaryCond::BK_EXCHANGE);
	EXPECT_EQ(stored.m_contactConditionName, "");
	EXPECT_TRUE(stored.m_para[BoundaryCond::P_SD_VALUE].name.empty());
	// a foil chosen; a change of kind keeps the sd-value edit disabled
	contactList()->setCurrentIndex(1);
	// Entry 1 is "Foil A". The velocity kind would enable the sd-value edit by itself, as
	// KindsEnableTheirInputsAndRanges shows, but the checked button has to win.
	m_page->setKind(BoundaryCond::BK_EXCHANGEVELOCITY);
	EXPECT_FALSE(edit("lineEditSdValue")->isEnabled());
	stored = store(BoundaryCond::BK_EXCHANGEVELOCITY);
	EXPECT_EQ(stored.m_contactConditionName, "Foil A");
	EXPECT_TRUE(stored.m_para[BoundaryCond::P_SD_VALUE].name.empty());
	sdButton()->setChecked(true);
	EXPECT_TRUE(edit("lineEditSdValue")->isEnabled());
	// Going back to the sd-value drops the foil's name from the result, even though no other entry
	// was chosen in the list.
	EXPECT_EQ(store(BoundaryCond::BK_EXCHANGEVELOCITY).m_contactConditionName, "");
}


TEST_F(BCPageVapDiff, UntouchedPageStoresTheConditionUnchanged) {
	for (BoundaryCond::kind_t kind : { BoundaryCond::BK_EXCHANGE, BoundaryCond::BK_EXCHANGEVELOCITY }) {
		const BoundaryCond held = fullCondition(kind);
		m_page->setKind(kind);
		m_page->populateUi(held);
		EXPECT_TRUE(m_page->inputsUnchanged());
		QString title, message;
		EXPECT_TRUE(check(*m_page, title, message)) << "kind " << kind << ": " << message.toStdString();
		// Equal XML requires references, values and units to come back as they were held, for
		// instance 2.5 cm and not 0.025 m.
		EXPECT_EQ(test::xmlOf(store(kind)), test::xmlOf(held)) << "kind " << kind;
	}
	// a foil, and the flag on
	BoundaryCond foil = fullCondition(BoundaryCond::BK_EXCHANGE);
	// The page stores either a foil or an sd-value, and either humidity or vapour pressure. The
	// held condition must not contain both of a pair, or it could not come back equal.
	foil.m_para[BoundaryCond::P_SD_VALUE].clear();
	foil.m_contactConditionName = "Foil B";
	foil.m_ccReferences[ClimateCond::CC_RELATIVE_HUMIDITY].clear();
	foil.m_ccReferences[ClimateCond::CC_VAPOR_PRESSURE] = "1200.0 Pa";
	test::setFlag(foil, BoundaryCond::F_USE_VAPOR_PRESSURE, true);
	m_page->setKind(foil.m_kind);
	m_page->populateUi(foil);
	EXPECT_EQ(test::xmlOf(store(BoundaryCond::BK_EXCHANGE)), test::xmlOf(foil));

	// one change changes exactly that element: the slope, in the page's unit
	const BoundaryCond held = fullCondition(BoundaryCond::BK_EXCHANGEVELOCITY);
	m_page->setKind(held.m_kind);
	m_page->populateUi(held);
	// The edit is read in the page's unit s2/m2, so 3.5e-9 replaces the held 2e-9 without a
	// conversion. The other inputs were not touched and have to keep their held values and units.
	edit("lineEditExchangeSlope")->setText("3.5e-9");
	EXPECT_FALSE(m_page->inputsUnchanged());
	BoundaryCond expected = held;
	test::setPara(expected, BoundaryCond::P_EXCHANGE_SLOPE, 3.5e-9, "s2/m2");
	EXPECT_EQ(test::xmlOf(store(BoundaryCond::BK_EXCHANGEVELOCITY)), test::xmlOf(expected));
}


TEST_F(BCPageVapDiff, ParameterInAnotherQuantityShowsTheUnsetValue) {
	BoundaryCond held = fullCondition(BoundaryCond::BK_EXCHANGE);
	// The units are swapped between the parameters: s/m is no length and m is no exchange
	// coefficient, so neither 3 can be converted to the unit of its edit. The page then shows the
	// same 0 and 1E-08 as for a new condition.
	test::setPara(held, BoundaryCond::P_SD_VALUE, 3, "s/m");
	test::setPara(held, BoundaryCond::P_EXCHANGE_COEFFICIENT, 3, "m");
	m_page->setKind(held.m_kind);
	m_page->populateUi(held);
	EXPECT_EQ(edit("lineEditSdValue")->text(), "0");
	EXPECT_EQ(edit("lineEditExchange")->text(), "1E-08");
}
