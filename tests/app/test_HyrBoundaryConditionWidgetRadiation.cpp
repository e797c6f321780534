/*
 * Drives the long-wave and short-wave radiation pages through their widgets: a BoundaryCond is
 * loaded, entries are changed, check validates them, storeInput writes into another condition, and
 * the result is compared field by field or as XML. The fixture builds new pages for each test and
 * reaches inner widgets by object name or row number. The kind, and on the long-wave page also the
 * ground box, decides which rows are shown; hidden rows are neither checked nor stored. The
 * coefficient fields are checked whatever the kind. A page stored without edits must return the
 * loaded condition unchanged.
 */
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

#include <QtVela_ValueInputComboBox.h>

#include "BoundaryConditionPageFixture.h"
#include "HyrBoundaryConditionWidgetLongWaveRadiation.h"
#include "HyrBoundaryConditionWidgetShortWaveRadiation.h"

using HYGRION::BoundaryCond;
using HYGRION::ClimateCond;

namespace {

// Compared in full with the reported message, so rewording it in the pages breaks these tests.
const QString NO_CONDITION = "A climate condition is required. Please select a climate condition or enter a constant value.";
const QString RANGE = "The value must be >= 0 and <= 1.";

/*! Both radiation pages in an empty project. */
class BCPageRadiation : public test::BoundaryConditionPage {
protected:
	// The base fixture is set up first and torn down last, so the pages exist only while it is in
	// place. Each test has to give them a kind itself.
	void SetUp() override {
		test::BoundaryConditionPage::SetUp();
		m_longWave.reset(new HyrBoundaryConditionWidgetLongWaveRadiation);
		m_shortWave.reset(new HyrBoundaryConditionWidgetShortWaveRadiation);
	}
	void TearDown() override {
		m_longWave.reset();
		m_shortWave.reset();
		test::BoundaryConditionPage::TearDown();
	}

	// findChild returns null when no child has this name and type. The tests use the result
	// unchecked, so renaming the widget in the page crashes them instead of failing an
	// expectation.
	QtVela::ValueInputComboBox * emission() {
		return m_longWave->findChild<QtVela::ValueInputComboBox *>("comboBoxSurfaceEmission");
	}
	QtVela::ValueInputComboBox * absorption() {
		return m_shortWave->findChild<QtVela::ValueInputComboBox *>("comboBoxAbsorptionCoeff");
	}
	QCheckBox * groundBox() { return m_longWave->findChild<QCheckBox *>("checkBoxGroundEmission"); }
	/*! Long-wave rows: 0 LWRadiationFlux, 1 LWRadiationSkyEmission, 2 LWRadiationGroundEmission. */
	QComboBox * lwRow(int i) { return test::selectorCombo(m_longWave.get(), i); }
	/*! Which of the three long-wave rows are shown. */
	std::vector<bool> lwRowsShown() { return { !lwRow(0)->isHidden(), !lwRow(1)->isHidden(), !lwRow(2)->isHidden() }; }

	std::unique_ptr<HyrBoundaryConditionWidgetLongWaveRadiation>	m_longWave;
	std::unique_ptr<HyrBoundaryConditionWidgetShortWaveRadiation>	m_shortWave;
};

} // namespace


TEST_F(BCPageRadiation, NewLongWaveComponentsCondition) {
	const BoundaryCond fresh = test::resetCondition("LW", BoundaryCond::BC_LONG_WAVE_RADIATION,
													BoundaryCond::BK_LONGWAVECOMPONENTS);
	m_longWave->setKind(fresh.m_kind);
	m_longWave->populateUi(fresh);
	// Rows are tested with isHidden because the page itself is never shown on screen: isVisible
	// would be false for every row, while isHidden still tells which ones were hidden explicitly.
	EXPECT_EQ(lwRowsShown(), (std::vector<bool>{ false, true, false }));
	EXPECT_FALSE(groundBox()->isChecked());
	EXPECT_EQ(emission()->currentText(), "0.9");
	EXPECT_EQ(m_longWave->findChild<QLabel *>("labelSurfaceEmission")->text(),
			  "Emission coefficient of the building surface for long wave radiation [-]:");

	groundBox()->setChecked(true);
	EXPECT_EQ(lwRowsShown(), (std::vector<bool>{ false, true, true }));
	lwRow(1)->lineEdit()->setText("300 W/m2");
	lwRow(2)->lineEdit()->setText("350 W/m2");
	QString title, message;
	ASSERT_TRUE(check(*m_longWave, title, message)) << message.toStdString();
	BoundaryCond stored = test::resetLike(fresh);
	m_longWave->storeInput(stored);
	BoundaryCond expected = test::resetLike(fresh);
	expected.m_ccReferences[ClimateCond::CC_LW_RADIATION_SKY_EMISSION] = "300 W/m2";
	expected.m_ccReferences[ClimateCond::CC_LW_RADIATION_GROUND_EMISSION] = "350 W/m2";
	// The emission was not edited: the default 0.9 that the page shows for a new condition is
	// stored as if it had been entered.
	test::setPara(expected, BoundaryCond::P_SURFACE_EMISSION_COEFFICIENT, 0.9, "-");
	test::setFlag(expected, BoundaryCond::F_INCLUDE_GROUND, true);
	EXPECT_EQ(test::xmlOf(stored), test::xmlOf(expected));

	// unchecked again: the ground row is hidden, its reference and the flag are not stored
	groundBox()->setChecked(false);
	EXPECT_EQ(lwRowsShown(), (std::vector<bool>{ false, true, false }));
	// The ground row was filled with "350 W/m2" above, so an empty reference below proves that the
	// unchecked box keeps it out of the stored condition.
	stored = test::resetLike(fresh);
	m_longWave->storeInput(stored);
	EXPECT_EQ(stored.m_ccReferences[ClimateCond::CC_LW_RADIATION_GROUND_EMISSION], "");
	EXPECT_FALSE(stored.m_flag[BoundaryCond::F_INCLUDE_GROUND].isEnabled());
}


TEST_F(BCPageRadiation, LongWaveImposedFluxShowsOnlyItsRow) {
	BoundaryCond held = test::resetCondition("LW", BoundaryCond::BC_LONG_WAVE_RADIATION, BoundaryCond::BK_LONGWAVECOMPONENTS);
	held.m_ccReferences[ClimateCond::CC_LW_RADIATION_SKY_EMISSION] = "300 W/m2";
	held.m_ccReferences[ClimateCond::CC_LW_RADIATION_GROUND_EMISSION] = "350 W/m2";
	test::setFlag(held, BoundaryCond::F_INCLUDE_GROUND, true);
	m_longWave->setKind(held.m_kind);
	m_longWave->populateUi(held);
	groundBox()->setChecked(false);
	m_longWave->setKind(BoundaryCond::BK_IMPOSEDFLUX);
	EXPECT_EQ(lwRowsShown(), (std::vector<bool>{ true, false, false }));
	QString title, message;
	EXPECT_FALSE(check(*m_longWave, title, message));
	EXPECT_EQ(message, NO_CONDITION);
	lwRow(0)->lineEdit()->setText("50 W/m2");
	ASSERT_TRUE(check(*m_longWave, title, message)) << message.toStdString();
	// The sky and ground rows were loaded with 300 and 350 W/m2, but the change of kind has hidden
	// them, so only the flux may reach this new condition.
	BoundaryCond stored = test::resetCondition("LW", BoundaryCond::BC_LONG_WAVE_RADIATION, BoundaryCond::BK_IMPOSEDFLUX);
	m_longWave->storeInput(stored);
	EXPECT_EQ(stored.m_ccReferences[ClimateCond::CC_LW_RADIATION_FLUX], "50 W/m2");
	EXPECT_EQ(stored.m_ccReferences[ClimateCond::CC_LW_RADIATION_SKY_EMISSION], "");
	EXPECT_EQ(stored.m_ccReferences[ClimateCond::CC_LW_RADIATION_GROUND_EMISSION], "");
	// the box was unchecked: the flag the condition had is cleared
	EXPECT_TRUE(stored.m_flag[BoundaryCond::F_INCLUDE_GROUND].m_name.empty());
}


TEST_F(BCPageRadiation, CoefficientPresetsAndRange) {
	const BoundaryCond fresh = test::resetCondition("LW", BoundaryCond::BC_LONG_WAVE_RADIATION, BoundaryCond::BK_IMPOSEDFLUX);
	m_longWave->setKind(fresh.m_kind);
	m_longWave->populateUi(fresh);
	lwRow(0)->lineEdit()->setText("50 W/m2");
	const int copper = emission()->findText("0.04 - Copper polished");
	ASSERT_EQ(copper, 7);
	// setCurrentIndex does not emit activated, which Qt reserves for a choice made by the user, so
	// the signal is emitted by hand. The page answers it by reducing "0.04 - Copper polished" to
	// the bare number "0.04".
	emission()->setCurrentIndex(copper);
	emit emission()->activated(copper);
	EXPECT_EQ(emission()->currentText(), "0.04");
	QString title, message;
	ASSERT_TRUE(check(*m_longWave, title, message));
	BoundaryCond stored = test::resetLike(fresh);
	m_longWave->storeInput(stored);
	EXPECT_DOUBLE_EQ(stored.m_para[BoundaryCond::P_SURFACE_EMISSION_COEFFICIENT].value, 0.04);
	EXPECT_EQ(stored.m_para[BoundaryCond::P_SURFACE_EMISSION_COEFFICIENT].IO_unit.name(), "-");

	struct Case {
		const char *	m_text;
		bool			m_ok;
	};
	// Both limits belong to the range. "nan" needs its own case because it is neither below 0 nor
	// above 1, so a plain comparison with the limits would not catch it.
	const std::vector<Case> cases = { { "0", true }, { "1", true }, { "0.5", true }, { "1.01", false },
									  { "-0.1", false }, { "abc", false }, { "nan", false }, { "", false } };
	for (QtVela::ValueInputComboBox * combo : { emission(), absorption() }) {
		// The cast gives both branches a common type; pointers to two different page classes
		// cannot be mixed in one conditional expression.
		HyrBoundaryConditionAbstractWidget * page = combo == emission()
			? static_cast<HyrBoundaryConditionAbstractWidget *>(m_longWave.get()) : m_shortWave.get();
		page->setKind(BoundaryCond::BK_IMPOSEDFLUX);
		// The flux row gets a valid constant, so the coefficient is the only entry that can make
		// check fail.
		test::selectorCombo(page, 0)->lineEdit()->setText("50 W/m2");
		for (const Case & c : cases) {
			combo->setEditText(c.m_text);
			EXPECT_EQ(check(*page, title, message), c.m_ok) << c.m_text;
			// The first case of the second page follows the refused empty text of the first page,
			// so the empty message expected there also shows that check clears an old message.
			EXPECT_EQ(message, c.m_ok ? QString() : test::MALFORMED) << c.m_text;
			EXPECT_EQ(combo->toolTip(), c.m_ok ? QString() : RANGE) << c.m_text;
		}
	}
}


TEST_F(BCPageRadiation, ShortWaveKinds) {
	QLabel * info = m_shortWave->findChild<QLabel *>("labelShwRadCCInfo");
	QComboBox * row = test::selectorCombo(m_shortWave.get(), 0);
	const BoundaryCond fresh = test::resetCondition("SW", BoundaryCond::BC_SHORT_WAVE_RADIATION,
													BoundaryCond::BK_STANDARDRADIATIONMODEL);
	m_shortWave->setKind(fresh.m_kind);
	m_shortWave->populateUi(fresh);
	EXPECT_TRUE(row->isHidden());
	EXPECT_FALSE(info->isHidden());
	EXPECT_EQ(absorption()->currentText(), "0.6");
	QString title, message;
	EXPECT_TRUE(check(*m_shortWave, title, message)) << message.toStdString();	// the empty row is not checked
	BoundaryCond stored = test::resetLike(fresh);
	m_shortWave->storeInput(stored);
	BoundaryCond expected = test::resetLike(fresh);
	test::setPara(expected, BoundaryCond::P_SURFACE_ABSORPTION_COEFFICIENT, 0.6, "-");
	EXPECT_EQ(test::xmlOf(stored), test::xmlOf(expected));

	// The row is as empty as before, but this kind shows it, so the check that passed for the
	// standard model now fails.
	m_shortWave->setKind(BoundaryCond::BK_IMPOSEDFLUX);
	EXPECT_FALSE(row->isHidden());
	EXPECT_TRUE(info->isHidden());
	EXPECT_FALSE(check(*m_shortWave, title, message));
	EXPECT_EQ(message, NO_CONDITION);
}


TEST_F(BCPageRadiation, PresetListsAppend) {
	QComboBox combo;
	combo.addItem("own", 0.5);
	HyrBoundaryConditionWidgetLongWaveRadiation::fillEmissivityPresets(&combo);
	// One own entry plus 11 presets. The fill function must append and leave existing items alone,
	// so "own" stays at index 0 and the last preset lands at 11.
	ASSERT_EQ(combo.count(), 12);
	EXPECT_EQ(combo.itemText(0), "own");
	EXPECT_EQ(combo.itemText(1), "0.9 - most surfaces");
	EXPECT_EQ(combo.itemText(11), "0.27 - Iron sheet lined with zinc");
	EXPECT_EQ(combo.itemData(11).toDouble(), 0.27);
	combo.removeItem(0);
	HyrBoundaryConditionWidgetLongWaveRadiation::fillEmissivityPresets(&combo);
	// Two fills without the own entry: 11 + 11. Repeated calls add duplicates instead of replacing
	// the list.
	EXPECT_EQ(combo.count(), 22);
	// each text leads with its value
	for (int i = 0; i < combo.count(); ++i)
		EXPECT_EQ(combo.itemText(i).section(' ', 0, 0).toDouble(), combo.itemData(i).toDouble()) << i;

	QComboBox absorptionCombo;
	HyrBoundaryConditionWidgetShortWaveRadiation::fillAbsorptionPresets(&absorptionCombo);
	ASSERT_EQ(absorptionCombo.count(), 9);
	// The number comes last here, unlike in the emission texts, so code that turns a chosen text
	// into a value cannot treat both lists alike.
	EXPECT_EQ(absorptionCombo.itemText(0), "Light colored paint - 0.4");
	EXPECT_EQ(absorptionCombo.itemText(8), "Roof: bitumen (sanded) - 0.6");
	// each text ends with its value
	for (int i = 0; i < absorptionCombo.count(); ++i)
		EXPECT_EQ(absorptionCombo.itemText(i).section(' ', -1).toDouble(), absorptionCombo.itemData(i).toDouble()) << i;
	// A combo box selects the first item added to it while empty, so a caller that wants no preset
	// selected must reset the index afterwards.
	EXPECT_EQ(absorptionCombo.currentIndex(), 0);
}


TEST_F(BCPageRadiation, UntouchedPagesStoreTheConditionUnchanged) {
	BoundaryCond lw = test::resetCondition("LW", BoundaryCond::BC_LONG_WAVE_RADIATION, BoundaryCond::BK_LONGWAVECOMPONENTS);
	lw.m_ccReferences[ClimateCond::CC_LW_RADIATION_SKY_EMISSION] = "300 W/m2";
	// The spelling "350.0" must survive; parsing and formatting the constant again could shorten
	// it to "350".
	lw.m_ccReferences[ClimateCond::CC_LW_RADIATION_GROUND_EMISSION] = "350.0 W/m2";
	// More digits than the field shows: the text becomes "0.912346". Storing by reading that text
	// back would lose the rest, so an untouched field has to return the loaded value.
	test::setPara(lw, BoundaryCond::P_SURFACE_EMISSION_COEFFICIENT, 0.9123456789012345, "-");
	test::setFlag(lw, BoundaryCond::F_INCLUDE_GROUND, true);
	m_longWave->setKind(lw.m_kind);
	m_longWave->populateUi(lw);
	EXPECT_EQ(emission()->currentText(), "0.912346");
	QString title, message;
	EXPECT_TRUE(check(*m_longWave, title, message)) << message.toStdString();
	BoundaryCond stored = test::resetLike(lw);
	m_longWave->storeInput(stored);
	EXPECT_EQ(test::xmlOf(stored), test::xmlOf(lw));

	// a flag written as off stays written
	BoundaryCond lwOff = lw;
	// An off flag that is present differs from an absent one: it must still appear in the XML,
	// whereas a new condition with the box unchecked gets no enabled flag.
	lwOff.m_ccReferences[ClimateCond::CC_LW_RADIATION_GROUND_EMISSION].clear();
	test::setFlag(lwOff, BoundaryCond::F_INCLUDE_GROUND, false);
	EXPECT_EQ(test::xmlOf(roundTrip(*m_longWave, lwOff)), test::xmlOf(lwOff));

	// one change: the emission alone
	m_longWave->populateUi(lw);
	emission()->setEditText("0.5");
	stored = test::resetLike(lw);
	m_longWave->storeInput(stored);
	// Starting from a full copy of lw shows that editing one field leaves the references, their
	// spelling and the flag as loaded.
	BoundaryCond expected = lw;
	test::setPara(expected, BoundaryCond::P_SURFACE_EMISSION_COEFFICIENT, 0.5, "-");
	EXPECT_EQ(test::xmlOf(stored), test::xmlOf(expected));

	BoundaryCond sw = test::resetCondition("SW", BoundaryCond::BC_SHORT_WAVE_RADIATION, BoundaryCond::BK_IMPOSEDFLUX);
	sw.m_ccReferences[ClimateCond::CC_SW_RADIATION_IMPOSED] = "400 W/m2";
	// The page shows the value as a fraction, 67.123... % becoming "0.671235", yet an untouched
	// field must store the original number with its unit %.
	test::setPara(sw, BoundaryCond::P_SURFACE_ABSORPTION_COEFFICIENT, 67.123456789012345, "%");
	EXPECT_EQ(test::xmlOf(roundTrip(*m_shortWave, sw)), test::xmlOf(sw));
	EXPECT_EQ(absorption()->currentText(), "0.671235");
}
