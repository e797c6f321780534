/*
 * Tests the water contact page and the two driving rain pages by loading conditions, typing into
 * rows and parameter fields, running check and comparing what storeInput writes. The kind enables
 * or disables rows, and a disabled row is neither validated nor stored. Parameter fields have
 * their own ranges and are checked along with the rows. Temperatures are entered in C but held in
 * K. Rows are addressed by position, so the order in which a page adds them is part of what these
 * tests rely on.
 */
#include <string>
#include <vector>

#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

#include <QtVela_ValidatingLineEdit.h>
#include <QtVela_ValueInputComboBox.h>

#include "BoundaryConditionPageFixture.h"
#include "HyrBoundaryConditionWidgetWaterContact.h"
#include "HyrBoundaryConditionWidgetWindDrivenRain.h"
#include "HyrBoundaryConditionWidgetWindDrivenRainASHRAE160.h"

using HYGRION::BoundaryCond;
using HYGRION::ClimateCond;

namespace {

const QString NO_CONDITION = "A climate condition is required. Please select a climate condition or enter a constant value.";

/*! The water contact and both driving rain pages in a project with the climate condition
	"Outside T".
*/
class BCPageRain : public test::BoundaryConditionPage {
protected:
	void SetUp() override {
		test::BoundaryConditionPage::SetUp();
		// Added before the pages are built. It is the only name that resolves in this project; the
		// other row entries are constants with a unit, or "Nothing", which names no condition.
		test::addClimateCondition(project(), "Outside T", ClimateCond::CC_TEMPERATURE);
		m_water.reset(new HyrBoundaryConditionWidgetWaterContact);
		m_rain.reset(new HyrBoundaryConditionWidgetWindDrivenRain);
		m_ashrae.reset(new HyrBoundaryConditionWidgetWindDrivenRainASHRAE160);
	}
	// Pages are destroyed before the base fixture is torn down, the reverse of the order in SetUp.
	void TearDown() override {
		m_water.reset();
		m_rain.reset();
		m_ashrae.reset();
		test::BoundaryConditionPage::TearDown();
	}

	// Returns one entry per row, in row order, for the first count rows. The count has to match
	// the page: 3 for water contact, 6 for driving rain and 5 for ASHRAE 160.
	static std::vector<bool> rowsEnabled(QWidget * page, int count) {
		std::vector<bool> enabled;
		for (int i = 0; i < count; ++i)
			enabled.push_back(test::selectorCombo(page, i)->isEnabled());
		return enabled;
	}
	/*! Types the texts into the rows of the page (in the order rows were added); a null text
		leaves the row as it is.
	*/
	static void fillRows(QWidget * page, const std::vector<const char *> & texts) {
		// Only a null pointer skips a row; an empty string clears it. Rows beyond the end of texts
		// keep their content.
		for (std::size_t i = 0; i < texts.size(); ++i) {
			if (texts[i] != nullptr)
				test::selectorCombo(page, static_cast<int>(i))->lineEdit()->setText(texts[i]);
		}
	}
	// Gives null when the page has no child of type T with this name. RainParameterRanges relies
	// on that to tell a combo box from a line edit.
	template <typename T>
	static T * child(QWidget * page, const char * name) { return page->findChild<T *>(name); }

	std::unique_ptr<HyrBoundaryConditionWidgetWaterContact>				m_water;
	std::unique_ptr<HyrBoundaryConditionWidgetWindDrivenRain>			m_rain;
	std::unique_ptr<HyrBoundaryConditionWidgetWindDrivenRainASHRAE160>	m_ashrae;
};

/*! Sets the references that the tests below type into the rows of both rain pages. */
void setRainReferences(BoundaryCond & bc) {
	bc.m_ccReferences[ClimateCond::CC_TEMPERATURE] = "Outside T";
	bc.m_ccReferences[ClimateCond::CC_RELATIVE_HUMIDITY] = "80 %";
	// Only the horizontal flux is set. The normal flux row is disabled for the standard model, and
	// the five ASHRAE rows do not include it.
	bc.m_ccReferences[ClimateCond::CC_RAIN_FLUX_HORIZONTAL] = "0.002 L/m2s";
	bc.m_ccReferences[ClimateCond::CC_WIND_DIRECTION] = "270 Deg";
	bc.m_ccReferences[ClimateCond::CC_WIND_VELOCITY] = "4 m/s";
}

/*! Row constants of the driving rain page: Temperature, RelativeHumidity, RainFluxNormal,
	RainFluxHorizontal, WindDirection, WindVelocity.
*/
const std::vector<const char *> RAIN_ROWS = { "5 C", "80 %", "0.001 L/m2s", "0.002 L/m2s", "270 Deg", "4 m/s" };

} // namespace


TEST_F(BCPageRain, WaterContactKindsEnableTheirRows) {
	struct Case {
		int					m_kind;
		std::vector<bool>	m_rows;		///< Temperature, PressureHead, WaterFlux
		std::string			m_stored;	///< the references stored from rows filled with constants
	};
	// Temperature is needed by every kind here. Imposed flux adds the water flux, surface value
	// and hydrostatic profile add the pressure head, and exchange adds nothing.
	const std::vector<Case> cases = {
		{ BoundaryCond::BK_IMPOSEDFLUX, { true, false, true }, "T WF" },
		{ BoundaryCond::BK_SURFACEVALUE, { true, true, false }, "T PH" },
		{ BoundaryCond::BK_HYDROSTATICPROFILE, { true, true, false }, "T PH" },
		{ BoundaryCond::BK_EXCHANGE, { true, false, false }, "T" } };
	for (const Case & c : cases) {
		BoundaryCond held = test::resetCondition("Water", BoundaryCond::BC_WATER_CONTACT,
												 static_cast<BoundaryCond::kind_t>(c.m_kind));
		m_water->setKind(c.m_kind);
		// Loading the new, empty condition must also clear the rows filled in the previous pass;
		// otherwise the check that has to fail below would find valid entries.
		m_water->populateUi(held);
		EXPECT_EQ(rowsEnabled(m_water.get(), 3), c.m_rows) << "kind " << c.m_kind;
		// the disabled empty rows are not checked: an empty enabled row is
		QString title, message;
		EXPECT_FALSE(check(*m_water, title, message)) << "kind " << c.m_kind;
		EXPECT_EQ(message, NO_CONDITION);
		fillRows(m_water.get(), { "Outside T", "", "" });
		// With only the temperature filled, check passes just for exchange, whose other two rows
		// are disabled. The other kinds still have one enabled empty row.
		const bool needsMore = c.m_rows[1] || c.m_rows[2];
		EXPECT_EQ(check(*m_water, title, message), !needsMore) << "kind " << c.m_kind;
		// All three rows get valid text, including the disabled ones, so the stored references
		// show what the kind lets through. For surface value the flux text is present but not
		// stored, which leaves "T PH".
		fillRows(m_water.get(), { "Outside T", "2.5 m", "0.001 kg/m2s" });
		ASSERT_TRUE(check(*m_water, title, message)) << "kind " << c.m_kind << ": " << message.toStdString();
		m_water->storeInput(held);
		std::string stored;
		if (held.m_ccReferences[ClimateCond::CC_TEMPERATURE] == "Outside T")
			stored += "T";
		if (held.m_ccReferences[ClimateCond::CC_PRESSURE_HEAD] == "2.5 m")
			stored += " PH";
		if (held.m_ccReferences[ClimateCond::CC_WATER_FLUX] == "0.001 kg/m2s")
			stored += " WF";
		EXPECT_EQ(stored, c.m_stored) << "kind " << c.m_kind;
	}

	// ImposedFlux: a bad pressure head is not looked at, and the held one survives storing
	BoundaryCond held = test::resetCondition("Water", BoundaryCond::BC_WATER_CONTACT, BoundaryCond::BK_IMPOSEDFLUX);
	held.m_ccReferences[ClimateCond::CC_PRESSURE_HEAD] = "Nothing";
	held.m_ccReferences[ClimateCond::CC_TEMPERATURE] = "Outside T";
	held.m_ccReferences[ClimateCond::CC_WATER_FLUX] = "0.001 kg/m2s";
	m_water->setKind(held.m_kind);
	m_water->populateUi(held);
	QString title, message;
	EXPECT_TRUE(check(*m_water, title, message)) << message.toStdString();
	// A full copy instead of an empty condition: storing must leave the reference of the disabled
	// row alone, not erase it.
	BoundaryCond stored = held;
	m_water->storeInput(stored);
	EXPECT_EQ(test::xmlOf(stored), test::xmlOf(held));
}


TEST_F(BCPageRain, DrivingRainNewConditionStoresTheShownDefaults) {
	m_rain->populateUi(BoundaryCond());
	m_rain->setKind(BoundaryCond::BK_STANDARDRAINMODEL);
	// Index 2 is the normal rain flux. The standard model works from the horizontal flux and the
	// wind rows, so this one is disabled.
	EXPECT_EQ(rowsEnabled(m_rain.get(), 6), (std::vector<bool>{ true, true, false, true, true, true }));
	EXPECT_EQ(child<QtVela::ValidatingLineEdit>(m_rain.get(), "lineEditExposureCoefficient")->text(), "1");
	EXPECT_EQ(child<QtVela::ValidatingLineEdit>(m_rain.get(), "lineEditMinRainTemp")->text(), "-2");
	EXPECT_EQ(child<QtVela::ValidatingLineEdit>(m_rain.get(), "lineEditSurfaceLiquidFraction")->text(), "1");
	EXPECT_EQ(child<QLabel>(m_rain.get(), "labelMinRainTemp")->text(),
			  "Minimum rain temperature (below rain falls as snow) [C]:");
	EXPECT_EQ(child<QLabel>(m_rain.get(), "labelDecreaseLiquidTransport")->toolTip(), "SurfaceLiquidFraction");
	// the normal rain flux stays empty: its row is disabled at kind 5
	fillRows(m_rain.get(), { "Outside T", "80 %", nullptr, "0.002 L/m2s", "270 Deg", "4 m/s" });
	QString title, message;
	ASSERT_TRUE(check(*m_rain, title, message)) << message.toStdString();
	BoundaryCond stored = test::resetCondition("Rain", BoundaryCond::BC_WIND_DRIVEN_RAIN, BoundaryCond::BK_STANDARDRAINMODEL);
	m_rain->storeInput(stored);
	BoundaryCond expected = test::resetLike(stored);
	setRainReferences(expected);
	// None of the three parameters was edited. A new condition holds no values, so the page has to
	// store the defaults it shows, or the user would see numbers that are not in the project.
	test::setPara(expected, BoundaryCond::P_EXPOSURE_COEFFICIENT, 1, "-");
	test::setPara(expected, BoundaryCond::P_MIN_RAIN_TEMPERATURE, -2, "C");
	test::setPara(expected, BoundaryCond::P_SURFACE_LIQUID_FRACTION, 1, "-");
	EXPECT_EQ(test::xmlOf(stored), test::xmlOf(expected));
	// -2 C is held as 271.15 K
	EXPECT_DOUBLE_EQ(stored.m_para[BoundaryCond::P_MIN_RAIN_TEMPERATURE].value, 271.15);

	// kind 1: the empty normal rain flux is refused, the other model rows are not looked at
	m_rain->setKind(BoundaryCond::BK_IMPOSEDFLUX);
	EXPECT_EQ(rowsEnabled(m_rain.get(), 6), (std::vector<bool>{ true, true, true, false, false, false }));
	EXPECT_FALSE(check(*m_rain, title, message));
	EXPECT_EQ(message, NO_CONDITION);
	test::selectorCombo(m_rain.get(), 2)->lineEdit()->setText("0.001 L/m2s");
	EXPECT_TRUE(check(*m_rain, title, message)) << message.toStdString();
	stored = test::resetCondition("Rain", BoundaryCond::BC_WIND_DRIVEN_RAIN, BoundaryCond::BK_IMPOSEDFLUX);
	m_rain->storeInput(stored);
	EXPECT_EQ(stored.m_ccReferences[ClimateCond::CC_RAIN_FLUX_NORMAL], "0.001 L/m2s");
	// The wind velocity row was filled with "4 m/s" for the standard model. It is disabled now, so
	// nothing of it may reach the new condition.
	EXPECT_EQ(stored.m_ccReferences[ClimateCond::CC_WIND_VELOCITY], "");
	// the parameters stay enabled for every kind
	m_rain->setKind(BoundaryCond::BK_SURFACEVALUE);
	EXPECT_EQ(rowsEnabled(m_rain.get(), 6), (std::vector<bool>{ true, true, false, false, false, false }));
	EXPECT_TRUE(child<QtVela::ValidatingLineEdit>(m_rain.get(), "lineEditExposureCoefficient")->isEnabled());
}


TEST_F(BCPageRain, RainParameterRanges) {
	struct Case {
		QWidget *		m_page;
		const char *	m_field;
		const char *	m_text;
		bool			m_ok;
	};
	// The exposure coefficient must be above 0, the liquid fraction at least 1, and the two ASHRAE
	// factors at least 0. There is no tolerance at a limit: 0.999999 and -1e-300 are refused.
	// Minimum rain temperatures may be negative but not infinite. The last case has to remain an
	// invalid liquid fraction on the ASHRAE page, because the tool tip expectation after the loop
	// reads the state it leaves behind.
	const std::vector<Case> cases = {
		{ m_rain.get(), "lineEditExposureCoefficient", "0", false },
		{ m_rain.get(), "lineEditExposureCoefficient", "0.01", true },
		{ m_rain.get(), "lineEditSurfaceLiquidFraction", "0.5", false },
		{ m_rain.get(), "lineEditSurfaceLiquidFraction", "0.999999", false },
		{ m_rain.get(), "lineEditSurfaceLiquidFraction", "1.0", true },
		{ m_rain.get(), "lineEditMinRainTemp", "-40", true },
		{ m_rain.get(), "lineEditMinRainTemp", "inf", false },
		{ m_ashrae.get(), "comboBoxRainExposureFactor", "0", true },
		{ m_ashrae.get(), "comboBoxRainExposureFactor", "-1e-300", false },
		{ m_ashrae.get(), "comboBoxRainDepositionFactor", "0", true },
		{ m_ashrae.get(), "comboBoxRainDepositionFactor", "nan", false },
		{ m_ashrae.get(), "comboBoxRainDepositionFactor", "abc", false },
		{ m_ashrae.get(), "lineEditSurfaceLiquidFraction", "0.5", false } };
	for (const Case & c : cases) {
		// This downcast holds only because each page in the table derives from
		// HyrBoundaryConditionAbstractWidget; a plain QWidget added there would be undefined
		// behaviour.
		HyrBoundaryConditionAbstractWidget * page = static_cast<HyrBoundaryConditionAbstractWidget *>(c.m_page);
		const bool ashrae = c.m_page == m_ashrae.get();
		// Brings back the defaults, so a bad entry of one case cannot fail the next. The refused
		// exposure factor -1e-300, for example, is followed by a deposition factor that must pass.
		page->populateUi(BoundaryCond());
		page->setKind(ashrae ? BoundaryCond::BK_ASHRAE160RAINMODEL : BoundaryCond::BK_STANDARDRAINMODEL);
		// The ASHRAE page needs its own list: RAIN_ROWS has the normal flux at index 2, which
		// would shift the later constants by one row and run past the fifth row.
		if (ashrae)
			fillRows(page, { "5 C", "80 %", "0.002 L/m2s", "270 Deg", "4 m/s" });
		else
			fillRows(page, RAIN_ROWS);
		// The field name alone does not tell the widget type, so the combo box lookup comes first
		// and a null result means a line edit.
		if (QtVela::ValueInputComboBox * combo = child<QtVela::ValueInputComboBox>(page, c.m_field))
			combo->setEditText(c.m_text);
		else
			child<QtVela::ValidatingLineEdit>(page, c.m_field)->setText(c.m_text);
		QString title, message;
		EXPECT_EQ(check(*page, title, message), c.m_ok) << c.m_field << " " << c.m_text;
		EXPECT_EQ(message, c.m_ok ? QString() : test::MALFORMED) << c.m_field << " " << c.m_text;
	}
	// the tool tips tell the rule while an entry is invalid
	EXPECT_EQ(child<QtVela::ValidatingLineEdit>(m_ashrae.get(), "lineEditSurfaceLiquidFraction")->toolTip(),
			  "A positive numeric value >= 1.0 is required.");
}


TEST_F(BCPageRain, AshraeNewConditionPresetsAndUnits) {
	QtVela::ValueInputComboBox * exposure = child<QtVela::ValueInputComboBox>(m_ashrae.get(), "comboBoxRainExposureFactor");
	QtVela::ValueInputComboBox * deposition = child<QtVela::ValueInputComboBox>(m_ashrae.get(), "comboBoxRainDepositionFactor");
	m_ashrae->populateUi(BoundaryCond());
	m_ashrae->setKind(BoundaryCond::BK_ASHRAE160RAINMODEL);
	EXPECT_EQ(rowsEnabled(m_ashrae.get(), 5), (std::vector<bool>(5, true)));
	// Defaults for a new condition; they are plain numbers, not the descriptive texts of the
	// presets.
	EXPECT_EQ(exposure->currentText(), "1");
	EXPECT_EQ(deposition->currentText(), "0.5");
	ASSERT_EQ(exposure->count(), 7);
	EXPECT_EQ(exposure->itemText(3), "1.2 - medium exposure, building height 10 m to 20 m");
	EXPECT_EQ(exposure->itemData(6).toDouble(), 1.5);
	ASSERT_EQ(deposition->count(), 3);
	EXPECT_EQ(child<QLabel>(m_ashrae.get(), "labelRainDepositionFactor")->text(),
			  "Deposition factor FD for ASHRAE 160 rain model [-]:");

	fillRows(m_ashrae.get(), { "Outside T", "80 %", "0.002 L/m2s", "270 Deg", "4 m/s" });
	QString title, message;
	ASSERT_TRUE(check(*m_ashrae, title, message)) << message.toStdString();
	BoundaryCond stored = test::resetCondition("Rain", BoundaryCond::BC_WIND_DRIVEN_RAIN, BoundaryCond::BK_ASHRAE160RAINMODEL);
	m_ashrae->storeInput(stored);
	BoundaryCond expected = test::resetLike(stored);
	setRainReferences(expected);
	test::setPara(expected, BoundaryCond::P_RAIN_EXPOSURE_FACTOR, 1, "-");
	test::setPara(expected, BoundaryCond::P_RAIN_DEPOSITION_FACTOR, 0.5, "-");
	test::setPara(expected, BoundaryCond::P_MIN_RAIN_TEMPERATURE, -2, "C");
	test::setPara(expected, BoundaryCond::P_SURFACE_LIQUID_FRACTION, 1, "-");
	EXPECT_EQ(test::xmlOf(stored), test::xmlOf(expected));

	// a preset writes its number; -10 C stored and shown again as -10
	const int steep = deposition->findText("0.35 - below steep-slope roof");
	ASSERT_EQ(steep, 0);
	deposition->setCurrentIndex(steep);
	// Changing the index in code does not emit activated, so the user's choice is imitated by
	// hand. The page then replaces the preset text with its number.
	emit deposition->activated(steep);
	EXPECT_EQ(deposition->currentText(), "0.35");
	child<QtVela::ValidatingLineEdit>(m_ashrae.get(), "lineEditMinRainTemp")->setText("-10");
	exposure->setEditText("0");
	ASSERT_TRUE(check(*m_ashrae, title, message)) << message.toStdString();
	stored = test::resetLike(expected);
	m_ashrae->storeInput(stored);
	// Exact comparison works because the factor is stored without unit conversion. The temperature
	// below is converted, -10 + 273.15 = 263.15, so it is compared with a small tolerance.
	EXPECT_EQ(stored.m_para[BoundaryCond::P_RAIN_DEPOSITION_FACTOR].value, 0.35);
	EXPECT_EQ(stored.m_para[BoundaryCond::P_RAIN_DEPOSITION_FACTOR].IO_unit.name(), "-");
	EXPECT_EQ(stored.m_para[BoundaryCond::P_RAIN_EXPOSURE_FACTOR].value, 0);
	EXPECT_EQ(stored.m_para[BoundaryCond::P_MIN_RAIN_TEMPERATURE].IO_unit.name(), "C");
	EXPECT_DOUBLE_EQ(stored.m_para[BoundaryCond::P_MIN_RAIN_TEMPERATURE].value, 263.15);
	// Reloading converts 263.15 K back to C; rounding errors of the subtraction must not show up
	// in the text.
	m_ashrae->populateUi(stored);
	EXPECT_EQ(child<QtVela::ValidatingLineEdit>(m_ashrae.get(), "lineEditMinRainTemp")->text(), "-10");
	EXPECT_EQ(deposition->currentText(), "0.35");

	// a minimum rain temperature held in K is shown in C and kept untouched
	test::setPara(stored, BoundaryCond::P_MIN_RAIN_TEMPERATURE, 270.15, "K");
	m_ashrae->populateUi(stored);
	EXPECT_EQ(child<QtVela::ValidatingLineEdit>(m_ashrae.get(), "lineEditMinRainTemp")->text(), "-3");
	BoundaryCond again = test::resetLike(stored);
	m_ashrae->storeInput(again);
	EXPECT_EQ(test::xmlOf(again), test::xmlOf(stored));
}
