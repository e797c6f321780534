// The two outdoor pages of location-fed climates: the location climate page and its ASHRAE 160
// twin. What they share (heat conduction, vapour diffusion, short- and long-wave radiation) is
// checked on both; the wind-driven rain groups on each.
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include <gtest/gtest.h>

#include <KOR_MessageHandler.h>
#include <KOR_Unit.h>

#include "HyrInterfaceEditWidgetOutdoorASHRAE160.h"
#include "HyrInterfaceEditWidgetOutdoorUserData.h"
#include "InterfaceDialogFixture.h"
#include "TestLocale.h"
#include "TestMessageCapture.h"

namespace {

using HYGRION::Interface;
using QtVela::ValidatingLineEdit;
using QtVela::ValueInputComboBox;
using test::child;

/*! One of the two pages with the widgets both have. */
struct OutdoorPage {
	// Looks every widget up by its object name, so both pages must use the same names for the
	// shared inputs. m_heatWidgets is built from m_hc, m_hr and m_alpha. C++ initializes members
	// in the order of their declaration, so m_heatWidgets has to stay declared after those three,
	// or it would copy pointers that are not set yet.
	explicit OutdoorPage(HyrInterfaceEditWidgetBase * page) :
		m_page(page),
		m_heat(child<QCheckBox>(page, "checkBoxOutdoorHeatConduction")),
		m_vapor(child<QCheckBox>(page, "checkBoxOutdoorVaporDiffusion")),
		m_shortWave(child<QCheckBox>(page, "checkBoxOutdoorShortWaveRadiation")),
		m_longWave(child<QCheckBox>(page, "checkBoxOutdoorLongWaveRadiation")),
		m_rain(child<QCheckBox>(page, "checkBoxOutdoorWindDrivenRain")),
		m_hc(child<ValueInputComboBox>(page, "comboBoxOutdoorHc")),
		m_hr(child<ValidatingLineEdit>(page, "lineEditOutdoorHr")),
		m_alpha(child<ValidatingLineEdit>(page, "lineEditOutdoorAlpha")),
		m_vaporCoefficient(child<ValueInputComboBox>(page, "comboBoxOutdoorVaporDiffusionExchangeCoefficient")),
		m_sd(child<ValueInputComboBox>(page, "comboBoxOutdoorSdValue")),
		m_absorption(child<ValueInputComboBox>(page, "comboBoxOutdoorSolarAbsorptionCoefficient")),
		m_emissivity(child<ValueInputComboBox>(page, "comboBoxOutdoorLongWaveEmissivity")),
		m_lewis(child<QPushButton>(page, "pushButtonApplyLewis")),
		m_heatWidgets({ child<QWidget>(page, "labelOutdoorHc"), m_hc, child<QWidget>(page, "labelOutdoorHr"), m_hr,
						child<QWidget>(page, "labelOutdoorAlpha"), m_alpha })
	{}

	/*! The page's class name, for messages of a failing case. */
	std::string name() const { return m_page->metaObject()->className(); }

	/*! The page's populateUi() function id of logged errors. */
	std::string populateId() const { return "[" + name() + "::populateUi]"; }

	// Not owned: the page belongs to BothPages, and the widgets below are its children. All these
	// pointers are valid only while that page lives.
	HyrInterfaceEditWidgetBase *	m_page;
	QCheckBox *						m_heat;
	QCheckBox *						m_vapor;
	QCheckBox *						m_shortWave;
	QCheckBox *						m_longWave;
	QCheckBox *						m_rain;
	ValueInputComboBox *			m_hc;
	ValidatingLineEdit *			m_hr;
	ValidatingLineEdit *			m_alpha;
	ValueInputComboBox *			m_vaporCoefficient;
	ValueInputComboBox *			m_sd;
	ValueInputComboBox *			m_absorption;
	ValueInputComboBox *			m_emissivity;
	// Button that fills m_vaporCoefficient from h_c; it is enabled and disabled together with the
	// vapour group.
	QPushButton *					m_lewis;
	/*! Labels and inputs of h_c, h_r and the effective coefficient. */
	std::vector<QWidget *>			m_heatWidgets;
};

/*! The two pages, each with its own parentless widget. */
struct BothPages {
	// The order of the members matters: m_pages takes the addresses of the two widgets and
	// searches their children at once, so both must be fully built before it. The pointers in
	// m_pages also refer to this very object, and a copy of BothPages would still point to the
	// widgets of the first one.
	BothPages() : m_userData(nullptr), m_ashrae(nullptr), m_pages{ OutdoorPage(&m_userData), OutdoorPage(&m_ashrae) } {}
	HyrInterfaceEditWidgetOutdoorUserData	m_userData;
	HyrInterfaceEditWidgetOutdoorASHRAE160	m_ashrae;
	std::vector<OutdoorPage>				m_pages;
};

/*! An outdoor interface as the dialog hands it to a page for storing: everything cleared. */
Interface clearedInterface() {
	return test::clearedInterface(Interface::IT_ENGINEERING_OUTDOOR);
}

/*! Value of a stored parameter in the unit; NaN when it is not set. */
double stored(const Interface & iface, Interface::para_t index, const char * unit = "-") {
	// An empty name is the mark of a parameter that is not set. The NaN returned for it equals no
	// number, so a comparison with an expected value fails instead of passing by chance on a
	// default of 0.
	const KOR::Parameter & p = iface.m_para[index];
	return p.name.empty() ? std::nan("") : p.get_value(KOR::Unit(unit));
}

/*! The number a combo box shows (the exponent letter of its text follows the locale). */
double shownNumber(const ValueInputComboBox * combo) {
	// A non-fatal EXPECT_TRUE is used because the ASSERT macros return without a value, which a
	// function returning double cannot do. After a failed conversion the test therefore goes on
	// with whatever number came back.
	bool ok = false;
	const double number = QtVela::QString2Double(combo->currentText(), &ok);
	EXPECT_TRUE(ok) << combo->currentText().toStdString();
	return number;
}

/*! The five group flags as an interface with only these set (true or false as given). */
void setGroupFlags(Interface & iface, bool heat, bool vapor, bool shortWave, bool longWave, bool rain) {
	// Writes all five flags, also those that are false, so an interface prepared here differs from
	// a fresh Interface() that has no flags set. The pages show the latter with all groups on.
	test::setFlag(iface, Interface::F_USE_HEAT_COND, heat);
	test::setFlag(iface, Interface::F_USE_VAP_DIFF, vapor);
	test::setFlag(iface, Interface::F_USE_SHORT_WAVE_RADIATION, shortWave);
	test::setFlag(iface, Interface::F_USE_LONG_WAVE_RADIATION, longWave);
	test::setFlag(iface, Interface::F_USE_STANDARD_RAIN, rain);
}

// Many tests compare shown texts such as "0.7" or "15.5" and type numbers with a decimal point.
// The locale member is built before each test body and destroyed after it, so the pages created in
// the body live entirely under it.
class OutdoorPagesTest : public ::testing::Test {
protected:
	/*! The number locale of the tests while the fixture lives. */
	const test::DefaultLocale m_numberLocale{ QLocale(QLocale::English, QLocale::UnitedStates) };
};

} // namespace


TEST_F(OutdoorPagesTest, NewInterfaceShowsAllGroupsWithTheTypicalValues) {
	BothPages both;
	for (const OutdoorPage & p : both.m_pages) {
		SCOPED_TRACE(p.name());
		// A default Interface carries neither flags nor parameters, so what the page shows now
		// comes from its own defaults.
		p.m_page->populateUi(Interface());
		for (QCheckBox * box : { p.m_heat, p.m_vapor, p.m_shortWave, p.m_longWave, p.m_rain })
			EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
		EXPECT_EQ(p.m_hc->currentText(), "12");
		EXPECT_EQ(p.m_hr->text(), "5");
		// long-wave radiation models the radiant part: h_r is out of the sum
		EXPECT_FALSE(p.m_hr->isEnabled());
		// Only h_c counts while long-wave radiation is on: 12, not 12 + 5 = 17.
		EXPECT_EQ(p.m_alpha->text(), "12");
		EXPECT_TRUE(p.m_alpha->isReadOnly());
		EXPECT_EQ(shownNumber(p.m_vaporCoefficient), 7.5e-08);
		EXPECT_EQ(p.m_sd->currentText(), "0");
		EXPECT_EQ(p.m_absorption->currentText(), "0.7");
		EXPECT_EQ(p.m_emissivity->currentText(), "0.9");
		EXPECT_TRUE(p.m_page->checkInput());

		// storing writes every group with the values shown
		Interface iface = clearedInterface();
		p.m_page->storeInput(iface);
		EXPECT_EQ(iface.m_type, Interface::IT_ENGINEERING_OUTDOOR);
		EXPECT_EQ(iface.m_otherSideType, Interface::OS_OUTDOOR);
		for (Interface::flag_t f : { Interface::F_USE_HEAT_COND, Interface::F_USE_VAP_DIFF, Interface::F_USE_SHORT_WAVE_RADIATION,
									 Interface::F_USE_LONG_WAVE_RADIATION, Interface::F_USE_STANDARD_RAIN })
			EXPECT_TRUE(iface.m_flag[f].isEnabled()) << f;
		// The total repeats the sum shown by the page, here h_c alone. h_r is written as 5 all the
		// same, although its input is disabled.
		EXPECT_EQ(stored(iface, Interface::P_OUTDOOR_HEAT_TRANSFER_COEFFICIENT, "W/m2K"), 12);
		EXPECT_EQ(stored(iface, Interface::P_OUTDOOR_CONVECTIVE_HEAT_TRANSFER_COEFFICIENT, "W/m2K"), 12);
		EXPECT_EQ(stored(iface, Interface::P_OUTDOOR_RADIANT_HEAT_TRANSFER_COEFFICIENT, "W/m2K"), 5);
		// stored() converts to the unit asked for and would hide a value kept in another unit, so
		// the unit itself is compared as well.
		EXPECT_EQ(iface.m_para[Interface::P_OUTDOOR_RADIANT_HEAT_TRANSFER_COEFFICIENT].IO_unit.name(), "W/m2K");
		EXPECT_DOUBLE_EQ(stored(iface, Interface::P_OUTDOOR_VAPOR_TRANSFER_COEFFICIENT, "s/m"), 7.5e-8);
		EXPECT_EQ(iface.m_para[Interface::P_OUTDOOR_VAPOR_TRANSFER_COEFFICIENT].IO_unit.name(), "s/m");
		EXPECT_EQ(stored(iface, Interface::P_OUTDOOR_SD_VALUE, "m"), 0);
		EXPECT_EQ(iface.m_para[Interface::P_OUTDOOR_SD_VALUE].IO_unit.name(), "m");
		EXPECT_DOUBLE_EQ(stored(iface, Interface::P_OUTDOOR_ADSORPTION_COEFFICIENT), 0.7);
		EXPECT_DOUBLE_EQ(stored(iface, Interface::P_OUTDOOR_EMISSION_COEFFICIENT), 0.9);
		EXPECT_EQ(iface.m_para[Interface::P_OUTDOOR_EMISSION_COEFFICIENT].IO_unit.name(), "-");
	}
	// the rain groups: sheltering 0.7 on the location climate page, F_E and F_D on ASHRAE 160
	EXPECT_EQ(child<ValueInputComboBox>(&both.m_userData, "comboBoxOutdoorShelteringCoefficient")->currentText(), "0.7");
	// These two inputs exist on one page only, which is why they are looked up here and are not
	// members of OutdoorPage.
	EXPECT_EQ(child<ValueInputComboBox>(&both.m_ashrae, "comboBoxOutdoorRainExposureFactor")->currentText(), "1");
	EXPECT_EQ(child<ValueInputComboBox>(&both.m_ashrae, "comboBoxOutdoorRainDepositionFactor")->currentText(), "0.5");
}


// Runs through the ways the three stored coefficients can be present, missing or invalid. A stored
// pair wins over the total; if either part is missing or negative, both are derived from the total
// again.
TEST_F(OutdoorPagesTest, ConvectiveAndRadiantCoefficientsFromStoredValuesOrTheTotal) {
	struct Case {
		const char *	m_what;
		double			m_total;		// NaN: not stored
		double			m_convective;
		double			m_radiant;
		bool			m_longWave;
		// Expected texts of the inputs, not numbers: they also fix how a value is written, "0" and
		// not "0.0" for instance.
		const char *	m_hc;
		const char *	m_hr;
		const char *	m_alpha;
	};
	// Stands for a parameter that is not stored. NaN is unequal even to itself, so the loop below
	// has to test it with std::isnan() and not with a comparison to none.
	const double none = std::nan("");
	// With long-wave radiation off, a total is split into h_r = 5, or less if the total is
	// smaller, and h_c = the rest: 20 gives 15 and 5, 3 gives 0 and 3. With it on, h_c takes the
	// whole total and h_r shows 5 outside the sum. The total of 99 in the cases with a stored pair
	// would show up at once if it were used: 10 and 4 must give 14.
	const Case cases[] = {
		{ "total with long-wave off: split, sum kept", 17, none, none, false, "12", "5", "17" },
		{ "total with long-wave on: all convective", 17, none, none, true, "17", "5", "17" },
		// a total below the radiant part: h_r takes it all, h_c 0; the sum is still the total
		{ "total below 5 with long-wave off", 3, none, none, false, "0", "3", "3" },
		{ "total 0", 0, none, none, false, "0", "0", "0" },
		{ "total exactly 5", 5, none, none, false, "0", "5", "5" },
		{ "no coefficient at all, long-wave off", none, none, none, false, "12", "5", "17" },
		{ "both stored, long-wave off: their sum", 99, 10, 4, false, "10", "4", "14" },
		{ "both stored, long-wave on: h_c alone", 99, 10, 4, true, "10", "4", "10" },
		{ "negative radiant: both from the total", 17, 10, -1, false, "12", "5", "17" },
		{ "radiant without convective: both from the total", 20, none, 4, false, "15", "5", "20" },
		{ "convective without radiant: both from the total", 8, 3, none, false, "3", "5", "8" },
	};
	BothPages both;
	for (const OutdoorPage & p : both.m_pages) {
		for (const Case & c : cases) {
			SCOPED_TRACE(p.name() + ": " + c.m_what);
			Interface iface;
			setGroupFlags(iface, true, true, true, c.m_longWave, true);
			// A missing value leaves the parameter unset; storing the NaN itself would test
			// something else.
			if (!std::isnan(c.m_total))
				test::setPara(iface, Interface::P_OUTDOOR_HEAT_TRANSFER_COEFFICIENT, c.m_total, "W/m2K");
			if (!std::isnan(c.m_convective))
				test::setPara(iface, Interface::P_OUTDOOR_CONVECTIVE_HEAT_TRANSFER_COEFFICIENT, c.m_convective, "W/m2K");
			if (!std::isnan(c.m_radiant))
				test::setPara(iface, Interface::P_OUTDOOR_RADIANT_HEAT_TRANSFER_COEFFICIENT, c.m_radiant, "W/m2K");
			p.m_page->populateUi(iface);
			EXPECT_EQ(p.m_hc->currentText().toStdString(), c.m_hc);
			EXPECT_EQ(p.m_hr->text().toStdString(), c.m_hr);
			EXPECT_EQ(p.m_alpha->text().toStdString(), c.m_alpha);
			// The radiant input is open for editing only when long-wave radiation does not model
			// that part.
			EXPECT_EQ(p.m_hr->isEnabled(), !c.m_longWave);
			EXPECT_EQ(p.m_longWave->isChecked(), c.m_longWave);
		}
	}
}


// Goes through one sequence of clicks and edits per page, where each step starts from the state
// the step before has left. Moving a step changes the sums expected after it.
TEST_F(OutdoorPagesTest, CheckBoxesEnableTheirGroupsAndLongWaveDropsTheRadiantPart) {
	BothPages both;
	for (const OutdoorPage & p : both.m_pages) {
		SCOPED_TRACE(p.name());
		Interface iface;
		// Vapour, long-wave and rain are off, so their boxes can be switched on later and the
		// radiant part counts at the start.
		setGroupFlags(iface, true, false, true, false, false);
		test::setPara(iface, Interface::P_OUTDOOR_CONVECTIVE_HEAT_TRANSFER_COEFFICIENT, 10, "W/m2K");
		test::setPara(iface, Interface::P_OUTDOOR_RADIANT_HEAT_TRANSFER_COEFFICIENT, 4, "W/m2K");
		p.m_page->populateUi(iface);
		// each box shows its flag; a flag stored false or missing is off
		EXPECT_TRUE(p.m_heat->isChecked());
		EXPECT_FALSE(p.m_vapor->isChecked());
		EXPECT_TRUE(p.m_shortWave->isChecked());
		EXPECT_FALSE(p.m_longWave->isChecked());
		EXPECT_FALSE(p.m_rain->isChecked());
		EXPECT_FALSE(p.m_vaporCoefficient->isEnabled());
		EXPECT_FALSE(p.m_sd->isEnabled());
		EXPECT_FALSE(p.m_lewis->isEnabled());
		EXPECT_FALSE(p.m_emissivity->isEnabled());
		EXPECT_TRUE(p.m_absorption->isEnabled());
		// 10 + 4, as long-wave radiation is off.
		EXPECT_EQ(p.m_alpha->text(), "14");

		// Takes the 4 out of the sum, 14 to 10, but leaves it in the disabled input: switching
		// back below gives 14 again without a new entry.
		p.m_longWave->setChecked(true);
		EXPECT_FALSE(p.m_hr->isEnabled());
		EXPECT_TRUE(p.m_emissivity->isEnabled());
		EXPECT_EQ(p.m_alpha->text(), "10");
		p.m_longWave->setChecked(false);
		EXPECT_TRUE(p.m_hr->isEnabled());
		EXPECT_EQ(p.m_alpha->text(), "14");

		// an edited h_c or h_r goes into the sum at once
		test::typeInto(p.m_hc, "11");
		// 11 + 4; the unchanged h_r is still part of the sum.
		EXPECT_EQ(p.m_alpha->text(), "15");
		// 11 + 4.5 = 15.5, so the second edit builds on the first.
		test::typeInto(p.m_hr, "4.5");
		EXPECT_EQ(p.m_alpha->text(), "15.5");

		p.m_heat->setChecked(false);
		for (QWidget * w : p.m_heatWidgets)
			EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
		p.m_heat->setChecked(true);
		// The list contains h_r, which comes back only because long-wave radiation was switched
		// off above. With that box checked this loop would fail for the h_r input.
		for (QWidget * w : p.m_heatWidgets)
			EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();

		p.m_vapor->setChecked(true);
		EXPECT_TRUE(p.m_vaporCoefficient->isEnabled());
		EXPECT_TRUE(p.m_sd->isEnabled());
		EXPECT_TRUE(p.m_lewis->isEnabled());
	}
}


TEST_F(OutdoorPagesTest, LewisRelationUsesTheConvectiveCoefficient) {
	BothPages both;
	for (const OutdoorPage & p : both.m_pages) {
		SCOPED_TRACE(p.name());
		Interface iface;
		// Long-wave radiation is off on purpose: the effective coefficient is then 17 and differs
		// from h_c = 12. With the box on both would be 12, and the test could not tell which one
		// the relation takes.
		setGroupFlags(iface, true, true, true, false, true);
		// h_r 5 is in the effective coefficient (17), but not in the relation
		p.m_page->populateUi(iface);
		// Precondition of the test: from 17 the button would give 1.037e-07 instead of the value
		// expected below.
		ASSERT_EQ(p.m_alpha->text(), "17");
		p.m_lewis->click();
		// 12 W/m2K * 6.1e-9 = 7.32e-08 s/m
		EXPECT_EQ(shownNumber(p.m_vaporCoefficient), 7.32e-08);
		// the second preset: 20 W/m2K * 6.1e-9 = 1.22e-07 s/m
		p.m_hc->setCurrentIndex(1);
		// Qt emits activated() only when the user picks an item, not for setCurrentIndex(). The
		// signal is therefore sent by hand, so that the page reacts as it does to a real choice.
		p.m_hc->activated(1);
		// After the choice the box shows the bare number of the preset, which is what the relation
		// needs.
		ASSERT_EQ(p.m_hc->currentText(), "20");
		p.m_lewis->click();
		EXPECT_EQ(shownNumber(p.m_vaporCoefficient), 1.22e-07);
		Interface out = clearedInterface();
		p.m_page->storeInput(out);
		// The computed coefficient reaches the interface too, not just the text of the box.
		EXPECT_DOUBLE_EQ(stored(out, Interface::P_OUTDOOR_VAPOR_TRANSFER_COEFFICIENT, "s/m"), 1.22e-07);
	}
}


TEST_F(OutdoorPagesTest, GroupsThatAreOffWriteNothing) {
	BothPages both;
	for (const OutdoorPage & p : both.m_pages) {
		SCOPED_TRACE(p.name());
		Interface iface;
		// Rain is the one group left on, which shows that it is stored independently of the other
		// four.
		setGroupFlags(iface, false, false, false, false, true);
		p.m_page->populateUi(iface);
		Interface out = clearedInterface();
		// flags of an earlier store are reset, parameters of groups that are off stay
		setGroupFlags(out, true, true, true, true, false);
		// The vapour group is off on the page, so this sd value must survive storing untouched; it
		// is the first name expected below.
		test::setPara(out, Interface::P_OUTDOOR_SD_VALUE, 2, "m");
		p.m_page->storeInput(out);
		std::vector<std::string> expected{ "OutdoorSdValue" };
		// Both pages share a base class, so the address of the widget tells which rain parameters
		// to expect.
		if (p.m_page == &both.m_userData)
			expected.push_back("OutdoorRainShelteringCoefficient");
		else {
			expected.push_back("ASHRAE160RainExposureFactor");
			expected.push_back("ASHRAE160RainDepositionFactor");
		}
		// Names are compared as an ordered list, parameters first and flags after them. An
		// additional parameter or a different order fails as well as a missing one.
		expected.push_back("UseStandardRain");
		EXPECT_EQ(test::setNames(out), expected);
		// The target had this flag false and the other four true, so storing had to turn all five
		// round.
		EXPECT_TRUE(out.m_flag[Interface::F_USE_STANDARD_RAIN].m_state);
		for (Interface::flag_t f : { Interface::F_USE_HEAT_COND, Interface::F_USE_VAP_DIFF, Interface::F_USE_SHORT_WAVE_RADIATION,
									 Interface::F_USE_LONG_WAVE_RADIATION })
			EXPECT_FALSE(out.m_flag[f].m_state) << f;
	}
}


// Each case puts one bad or borderline text into one input and checks the decision, the message
// and the input that gets the focus.
TEST_F(OutdoorPagesTest, ChecksTestTheEnabledInputsInFormOrder) {
	struct Case {
		const char *	m_field;	// object name of the combo box or line edit
		const char *	m_text;
		// Decides whether the h_r input is enabled: the same "abc" is refused with false and
		// ignored with true.
		bool			m_longWave;
		const char *	m_title;	// empty: accepted
		const char *	m_message;
	};
	const Case cases[] = {
		{ "comboBoxOutdoorHc", "-1", true, "Input error", "A positive numeric value is required." },
		{ "comboBoxOutdoorHc", "0", true, "", "" },
		{ "comboBoxOutdoorHc", "abc", true, "Input error", "A valid numeric number is needed." },
		{ "lineEditOutdoorHr", "abc", false, "Invalid input", "The parameter is malformed or out of the allowed value range." },
		// disabled by long-wave radiation: not asked
		{ "lineEditOutdoorHr", "abc", true, "", "" },
		{ "comboBoxOutdoorVaporDiffusionExchangeCoefficient", "-1e-9", true, "Input error", "A positive numeric value is required." },
		{ "comboBoxOutdoorSdValue", "-0.1", true, "Input error", "A positive numeric value is required." },
		{ "comboBoxOutdoorSolarAbsorptionCoefficient", "1.2", true, "Input error", "Value must be between 0 and 1." },
		{ "comboBoxOutdoorSolarAbsorptionCoefficient", "0", true, "", "" },
		{ "comboBoxOutdoorSolarAbsorptionCoefficient", "1", true, "", "" },
		{ "comboBoxOutdoorLongWaveEmissivity", "-0.5", true, "Input error", "Value must be between 0 and 1." },
	};
	BothPages both;
	for (const OutdoorPage & p : both.m_pages) {
		p.m_page->show();
		for (const Case & c : cases) {
			SCOPED_TRACE(p.name() + ": " + c.m_field + " = " + c.m_text);
			Interface iface;
			setGroupFlags(iface, true, true, true, c.m_longWave, true);
			// Fills all inputs anew for each case, so the text of the previous case is gone and at
			// most one input is wrong.
			p.m_page->populateUi(iface);
			QWidget * field = child<QWidget>(p.m_page, c.m_field);
			ASSERT_NE(field, nullptr);
			// The table names combo boxes and line edits only; the static_cast in the other branch
			// relies on that, so a field of another kind needs its own branch.
			if (ValueInputComboBox * combo = qobject_cast<ValueInputComboBox *>(field))
				combo->setEditText(c.m_text);
			else
				static_cast<ValidatingLineEdit *>(field)->setText(c.m_text);
			// Has to exist before checkInput() is called, because a modal box holds up the call
			// until somebody answers it.
			test::ModalScript script({ test::click(QMessageBox::Ok) });
			const bool accepted = p.m_page->checkInput();
			EXPECT_EQ(accepted, std::string(c.m_title).empty());
			if (accepted) {
				// Accepted input must pass silently, without a box that the script has answered.
				EXPECT_EQ(script.count(), 0);
				continue;
			}
			// The assertion also guards the access to m_seen[0] below.
			ASSERT_EQ(script.count(), 1);
			EXPECT_EQ(script.m_seen[0].m_title.toStdString(), c.m_title);
			EXPECT_EQ(script.m_seen[0].m_text.toStdString(), c.m_message);
			// Qt hands the focus of a widget on to its focus proxy if it has one, so the proxy is
			// the widget to compare with in that case.
			EXPECT_EQ(p.m_page->focusWidget(), field->focusProxy() != nullptr ? field->focusProxy() : field);
		}
	}
}


TEST_F(OutdoorPagesTest, InvalidRadiantCoefficientUnderLongWaveIsNotWritten) {
	BothPages both;
	for (const OutdoorPage & p : both.m_pages) {
		SCOPED_TRACE(p.name());
		Interface iface;
		setGroupFlags(iface, true, true, true, true, true);
		test::setPara(iface, Interface::P_OUTDOOR_CONVECTIVE_HEAT_TRANSFER_COEFFICIENT, 15, "W/m2K");
		test::setPara(iface, Interface::P_OUTDOOR_RADIANT_HEAT_TRANSFER_COEFFICIENT, 4.25, "W/m2K");
		p.m_page->populateUi(iface);
		// valid and disabled: still written, for a later switch of long-wave radiation
		Interface out = clearedInterface();
		p.m_page->storeInput(out);
		EXPECT_EQ(stored(out, Interface::P_OUTDOOR_RADIANT_HEAT_TRANSFER_COEFFICIENT, "W/m2K"), 4.25);
		EXPECT_EQ(stored(out, Interface::P_OUTDOOR_HEAT_TRANSFER_COEFFICIENT, "W/m2K"), 15);

		// setText() works on a disabled input too. It leaves a text that is no number in a field
		// the user cannot reach at the moment.
		p.m_hr->setText("abc");
		EXPECT_TRUE(p.m_page->checkInput());
		out = clearedInterface();
		p.m_page->storeInput(out);
		// A text that does not parse leaves the parameter unset, and it does not keep h_c from
		// being stored.
		EXPECT_TRUE(out.m_para[Interface::P_OUTDOOR_RADIANT_HEAT_TRANSFER_COEFFICIENT].name.empty());
		EXPECT_EQ(stored(out, Interface::P_OUTDOOR_CONVECTIVE_HEAT_TRANSFER_COEFFICIENT, "W/m2K"), 15);
	}
}


// Guards against loss by rounding: populating and storing without an edit must give back the full
// stored values, not the shorter numbers shown on screen.
TEST_F(OutdoorPagesTest, UnchangedInputStoresTheInterfaceAsItWas) {
	BothPages both;
	for (const OutdoorPage & p : both.m_pages) {
		SCOPED_TRACE(p.name());
		// values that the inputs round when they show them; long-wave radiation off, as the
		// pages write it: no flag, no emission coefficient
		Interface iface = clearedInterface();
		iface.m_otherSideType = Interface::OS_OUTDOOR;
		test::setFlag(iface, Interface::F_USE_HEAT_COND, true);
		test::setFlag(iface, Interface::F_USE_VAP_DIFF, true);
		test::setFlag(iface, Interface::F_USE_SHORT_WAVE_RADIATION, true);
		test::setFlag(iface, Interface::F_USE_STANDARD_RAIN, true);
		// Has more digits than the input shows: the box displays 10.1235, so reading the text back
		// would change the value.
		const double hc = 10.123456789012345;
		// The addition moves 4.1 by a single step of double precision (about 8.9e-16), a
		// difference that a rounded text loses.
		const double hr = 4.1 + 1e-15;
		// The total is the sum of the unrounded parts, so the page has to add the same two numbers
		// to reproduce it.
		test::setPara(iface, Interface::P_OUTDOOR_HEAT_TRANSFER_COEFFICIENT, hc + hr, "W/m2K");
		test::setPara(iface, Interface::P_OUTDOOR_CONVECTIVE_HEAT_TRANSFER_COEFFICIENT, hc, "W/m2K");
		test::setPara(iface, Interface::P_OUTDOOR_RADIANT_HEAT_TRANSFER_COEFFICIENT, hr, "W/m2K");
		test::setPara(iface, Interface::P_OUTDOOR_VAPOR_TRANSFER_COEFFICIENT, 6.5432109e-8, "s/m");
		test::setPara(iface, Interface::P_OUTDOOR_SD_VALUE, 0.1234567, "m");
		test::setPara(iface, Interface::P_OUTDOOR_ADSORPTION_COEFFICIENT, 0.6543219, "-");
		if (p.m_page == &both.m_userData) {
			test::setPara(iface, Interface::P_OUTDOOR_RAIN_SHELTERING_COEFFICIENT, 0.5432109, "-");
		}
		else {
			// The ASHRAE 160 page sets this type when it stores, so the interface to compare with
			// must have it from the start.
			iface.m_climateTypeOutdoor = Interface::CTO_ASHRAE160;
			test::setPara(iface, Interface::P_ASHRAE160_RAIN_EXPOSURE_FACTOR, 1.2345678, "-");
			test::setPara(iface, Interface::P_ASHRAE160_RAIN_DEPOSITION_FACTOR, 0.3456789, "-");
		}
		p.m_page->populateUi(iface);
		// Confirms that the shown text is really shortened; otherwise the comparison below would
		// prove nothing.
		EXPECT_EQ(p.m_hc->currentText(), "10.1235");
		Interface out = clearedInterface();
		// The location climate page does not write the climate type, so it is carried over by hand
		// to keep the comparison about the inputs.
		out.m_climateTypeOutdoor = iface.m_climateTypeOutdoor;
		p.m_page->storeInput(out);
		EXPECT_EQ(test::xmlOf(out), test::xmlOf(iface));

		// one change changes that value alone (and the sum it is part of)
		test::typeInto(p.m_hc, "11");
		out = clearedInterface();
		out.m_climateTypeOutdoor = iface.m_climateTypeOutdoor;
		p.m_page->storeInput(out);
		Interface expected = iface;
		// The edited h_c enters as exactly 11, while the untouched h_r keeps its full stored value
		// also inside the new total.
		test::setPara(expected, Interface::P_OUTDOOR_HEAT_TRANSFER_COEFFICIENT, 11 + hr, "W/m2K");
		test::setPara(expected, Interface::P_OUTDOOR_CONVECTIVE_HEAT_TRANSFER_COEFFICIENT, 11, "W/m2K");
		EXPECT_EQ(test::xmlOf(out), test::xmlOf(expected));
	}
}


TEST_F(OutdoorPagesTest, WrongUnitOfTheHeatCoefficientsIsLogged) {
	BothPages both;
	for (const OutdoorPage & p : both.m_pages) {
		SCOPED_TRACE(p.name());
		Interface iface;
		setGroupFlags(iface, true, true, false, false, false);
		// A pressure unit cannot be converted to W/m2K, which makes reading h_c fail; h_r keeps a
		// valid unit.
		test::setPara(iface, Interface::P_OUTDOOR_CONVECTIVE_HEAT_TRANSFER_COEFFICIENT, 10, "Pa");
		test::setPara(iface, Interface::P_OUTDOOR_RADIANT_HEAT_TRANSFER_COEFFICIENT, 4, "W/m2K");
		{
			// The inner block ends this capture before the second one further down is created.
			test::MessageCapture capture;
			p.m_page->populateUi(iface);
			// Must stop the test when nothing was logged, since back() on an empty vector is
			// undefined.
			ASSERT_FALSE(capture.m_entries.empty());
			const test::MessageCapture::Entry & last = capture.m_entries.back();
			EXPECT_EQ(last.text, "Invalid parameter unit in Interface definition.");
			EXPECT_EQ(last.type, KOR::MSG_ERROR);
			EXPECT_EQ(last.functionId, p.populateId());
			// the unit error's stack came first
			EXPECT_GE(capture.count(KOR::MSG_ERROR), 2u);
		}
		// the enabled states follow the check boxes all the same
		EXPECT_TRUE(p.m_hc->isEnabled());
		// Short-wave radiation is off in this interface, so a disabled input here shows that the
		// states were updated despite the error.
		EXPECT_FALSE(p.m_absorption->isEnabled());

		// the other inputs show a value that does not convert as stored, without a message
		Interface other;
		// No heat coefficient is stored this time, so nothing can cause the logged error of the
		// first part.
		setGroupFlags(other, true, true, true, true, true);
		test::setPara(other, Interface::P_OUTDOOR_ADSORPTION_COEFFICIENT, 0.5, "Pa");
		test::setPara(other, Interface::P_OUTDOOR_SD_VALUE, 3, "K");
		test::MessageCapture capture;
		p.m_page->populateUi(other);
		EXPECT_TRUE(capture.m_entries.empty());
		// The number 0.5 is taken over as it stands although its unit is Pa.
		EXPECT_EQ(p.m_absorption->currentText(), "0.5");
	}
}


// *** Wind-driven rain ***

TEST_F(OutdoorPagesTest, LocationClimateRainWritesTheShelteringCoefficient) {
	HyrInterfaceEditWidgetOutdoorUserData page(nullptr);
	page.show();
	ValueInputComboBox * sheltering = child<ValueInputComboBox>(&page, "comboBoxOutdoorShelteringCoefficient");
	QCheckBox * rain = child<QCheckBox>(&page, "checkBoxOutdoorWindDrivenRain");
	EXPECT_EQ(rain->text(), "Wind driven rain (DIN EN ISO 15927-3)");
	// Item 1 is read and chosen below, so the test stops here if the list is shorter.
	ASSERT_EQ(sheltering->count(), 2);
	EXPECT_EQ(sheltering->itemText(1), "1.0 - horizontal surface/roof");
	page.populateUi(Interface());
	sheltering->setCurrentIndex(1);
	sheltering->activated(1);
	// The description of the item is dropped and "1.0" becomes the plain number "1".
	EXPECT_EQ(sheltering->currentText(), "1");
	Interface out = clearedInterface();
	page.storeInput(out);
	EXPECT_EQ(stored(out, Interface::P_OUTDOOR_RAIN_SHELTERING_COEFFICIENT), 1);
	// the location climate page leaves the climate type to the outdoor preset page
	EXPECT_EQ(out.m_climateTypeOutdoor, Interface::NUM_CTO);

	// Above the upper bound of 1, and left in the box for the steps that follow.
	sheltering->setEditText("1.5");
	test::ModalScript script({ test::click(QMessageBox::Ok) });
	EXPECT_FALSE(page.checkInput());
	ASSERT_EQ(script.count(), 1);
	EXPECT_EQ(script.m_seen[0].m_text, "Value must be between 0 and 1.");
	rain->setChecked(false);
	EXPECT_FALSE(sheltering->isEnabled());
	EXPECT_FALSE(child<QLabel>(&page, "labelOutdoorShelteringCoefficient")->isEnabled());
	// The 1.5 refused before is still in the box, but with rain off the input is disabled and no
	// longer checked.
	EXPECT_TRUE(page.checkInput());
	out = clearedInterface();
	page.storeInput(out);
	EXPECT_TRUE(out.m_para[Interface::P_OUTDOOR_RAIN_SHELTERING_COEFFICIENT].name.empty());
	EXPECT_FALSE(out.m_flag[Interface::F_USE_STANDARD_RAIN].m_state);
}


TEST_F(OutdoorPagesTest, ASHRAE160RainWritesBothFactorsAndTheClimateType) {
	HyrInterfaceEditWidgetOutdoorASHRAE160 page(nullptr);
	page.show();
	ValueInputComboBox * exposure = child<ValueInputComboBox>(&page, "comboBoxOutdoorRainExposureFactor");
	ValueInputComboBox * deposition = child<ValueInputComboBox>(&page, "comboBoxOutdoorRainDepositionFactor");
	QCheckBox * rain = child<QCheckBox>(&page, "checkBoxOutdoorWindDrivenRain");
	EXPECT_EQ(rain->text(), "Wind driven rain (ASHRAE 160)");
	// findChild() returns null if no child has the name, which is the result wanted here: this
	// page has no sheltering input.
	EXPECT_EQ(page.findChild<QWidget *>("comboBoxOutdoorShelteringCoefficient"), nullptr);
	ASSERT_EQ(exposure->count(), 7);
	EXPECT_EQ(exposure->itemText(6), "1.5 - building height > 20 m, all exposure types");
	ASSERT_EQ(deposition->count(), 3);
	// The preset keeps its number as item data, apart from the descriptive text.
	EXPECT_EQ(deposition->itemData(0).toDouble(), 0.35);

	// a stored sheltering coefficient is neither shown nor written back
	Interface iface;
	// No rain factor is stored, so the 1 and 0.5 shown next are the defaults of the page.
	test::setPara(iface, Interface::P_OUTDOOR_RAIN_SHELTERING_COEFFICIENT, 0.5, "-");
	page.populateUi(iface);
	EXPECT_EQ(exposure->currentText(), "1");
	EXPECT_EQ(deposition->currentText(), "0.5");
	Interface out = clearedInterface();
	page.storeInput(out);
	EXPECT_EQ(out.m_climateTypeOutdoor, Interface::CTO_ASHRAE160);
	EXPECT_TRUE(out.m_para[Interface::P_OUTDOOR_RAIN_SHELTERING_COEFFICIENT].name.empty());
	EXPECT_EQ(stored(out, Interface::P_ASHRAE160_RAIN_EXPOSURE_FACTOR), 1);
	EXPECT_EQ(stored(out, Interface::P_ASHRAE160_RAIN_DEPOSITION_FACTOR), 0.5);
	EXPECT_EQ(out.m_para[Interface::P_ASHRAE160_RAIN_DEPOSITION_FACTOR].IO_unit.name(), "-");
	EXPECT_TRUE(out.m_flag[Interface::F_USE_STANDARD_RAIN].isEnabled());

	// no upper bound for either factor; below 0 is refused
	struct Case {
		const char *	m_exposure;
		const char *	m_deposition;
		bool			m_accepted;
	};
	// The third case fails on the exposure factor and the fourth on the deposition factor, so each
	// of the two checks is tested alone. The zeros show that the bound itself is allowed.
	for (const Case & c : { Case{ "1.5", "1.0", true }, Case{ "0", "0", true }, Case{ "-0.1", "0.5", false },
							Case{ "1", "-1", false } })
	{
		SCOPED_TRACE(std::string(c.m_exposure) + " / " + c.m_deposition);
		exposure->setEditText(c.m_exposure);
		deposition->setEditText(c.m_deposition);
		// A new script for each pair, so its count starts at 0 and covers this call only.
		test::ModalScript script({ test::click(QMessageBox::Ok) });
		EXPECT_EQ(page.checkInput(), c.m_accepted);
		if (!c.m_accepted) {
			ASSERT_EQ(script.count(), 1);
			EXPECT_EQ(script.m_seen[0].m_text, "A positive numeric value is required.");
		}
	}

	// rain off: factors and note disabled, neither factor written, the flag false
	rain->setChecked(false);
	for (const char * name : { "labelOutdoorRainExposureFactor", "comboBoxOutdoorRainExposureFactor", "labelOutdoorRainDepositionFactor",
							   "comboBoxOutdoorRainDepositionFactor", "labelRainModelNote" })
		EXPECT_FALSE(child<QWidget>(&page, name)->isEnabled()) << name;
	// The last pair has left "-1" in the deposition box. That it passes now shows that disabled
	// factors are not checked.
	EXPECT_TRUE(page.checkInput());
	out = clearedInterface();
	page.storeInput(out);
	EXPECT_TRUE(out.m_para[Interface::P_ASHRAE160_RAIN_EXPOSURE_FACTOR].name.empty());
	EXPECT_TRUE(out.m_para[Interface::P_ASHRAE160_RAIN_DEPOSITION_FACTOR].name.empty());
	EXPECT_FALSE(out.m_flag[Interface::F_USE_STANDARD_RAIN].m_state);
	// Unlike the factors, the climate type is written with rain off too.
	EXPECT_EQ(out.m_climateTypeOutdoor, Interface::CTO_ASHRAE160);
}


// *** In the dialog ***

class OutdoorPagesInDialogTest : public test::InterfaceDialogFixture {};

TEST_F(OutdoorPagesInDialogTest, RefusedInputKeepsTheDialogOpenAndTheInterfaceUnchanged) {
	HyrInterfaceEditDialog dlg(nullptr);
	Interface iface;
	iface.m_name = "Facade";
	iface.m_type = Interface::IT_ENGINEERING_OUTDOOR;
	iface.m_otherSideType = Interface::OS_OUTDOOR;
	iface.m_climateTypeOutdoor = Interface::CTO_USER_DATA;
	setGroupFlags(iface, true, true, true, true, true);
	test::setPara(iface, Interface::P_OUTDOOR_ADSORPTION_COEFFICIENT, 0.4, "-");
	// Snapshot of the whole interface, so that a change of any written value by the refused run
	// would be noticed.
	const std::string before = test::xmlOf(iface);

	// The lambda works on the open dialog and stands for the user's edits before the dialog is
	// confirmed.
	const EditRun refused = runEdit(dlg, iface, -1, [](HyrInterfaceEditDialog & d) {
		QWidget * page = child<QWidget>(&d, "widgetOutdoorUserData");
		child<ValueInputComboBox>(page, "comboBoxOutdoorSolarAbsorptionCoefficient")->setEditText("1.2");
	});
	EXPECT_FALSE(refused.m_accepted);
	EXPECT_TRUE(refused.m_refused);
	ASSERT_EQ(refused.m_boxes.size(), 1u);
	EXPECT_EQ(refused.m_boxes[0].m_title, "Input error");
	EXPECT_EQ(refused.m_boxes[0].m_text, "Value must be between 0 and 1.");
	EXPECT_EQ(test::xmlOf(iface), before);

	// the ASHRAE 160 climate chosen instead: its page stores, the other page's input is not asked
	const EditRun accepted = runEdit(dlg, iface, -1, [](HyrInterfaceEditDialog & d) {
		// Both pages have inputs with the same object names, such as the absorption box. The
		// search therefore goes to the page first and then to the input within it.
		QWidget * outdoor = child<QWidget>(&d, "widgetInterfaceOutdoor");
		child<ValueInputComboBox>(child<QWidget>(outdoor, "widgetOutdoorUserData"),
								  "comboBoxOutdoorSolarAbsorptionCoefficient")->setEditText("1.2");
		// Comes after the invalid 1.2 was typed into the first page, so that page is left with an
		// input it would refuse.
		test::choose(outdoor, "comboBoxOutdoorPresets", Interface::CTO_ASHRAE160);
		child<ValueInputComboBox>(child<QWidget>(outdoor, "widgetOutdoorASHRAE160"),
								  "comboBoxOutdoorRainExposureFactor")->setEditText("1.4");
	});
	ASSERT_TRUE(accepted.m_accepted);
	EXPECT_TRUE(accepted.m_boxes.empty());
	EXPECT_EQ(iface.m_climateTypeOutdoor, Interface::CTO_ASHRAE160);
	// 0.4 is the stored value as the ASHRAE 160 page shows and stores it; 1.2 would mean that the
	// page not chosen had written too.
	EXPECT_DOUBLE_EQ(stored(iface, Interface::P_OUTDOOR_ADSORPTION_COEFFICIENT), 0.4);
	EXPECT_DOUBLE_EQ(stored(iface, Interface::P_ASHRAE160_RAIN_EXPOSURE_FACTOR), 1.4);
	EXPECT_TRUE(iface.m_para[Interface::P_OUTDOOR_RAIN_SHELTERING_COEFFICIENT].name.empty());
}
