/*
 * Drives the helpers that the boundary-condition pages inherit through a small page with two
 * climate rows, one number field and one percent box. Data takes the route of a real page:
 * populateUi() fills the widgets from a condition, checkInput() judges the number field, and
 * storeInput() writes the widgets into another condition. The tests watch what happens between
 * these calls, above all that an input the user has not touched hands back the held value instead
 * of the rounded one on display.
 */
#include <cfloat>
#include <string>
#include <vector>

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QTest>

#include <gtest/gtest.h>

#include <KOR_Unit.h>

#include <QtVela_ValidatingLineEdit.h>

#include "BoundaryConditionPageFixture.h"
#include "HyrCCSelectorWidget.h"

using HYGRION::BoundaryCond;
using HYGRION::ClimateCond;

namespace {

/*! A page with a Temperature and a HeatFlux row, one line edit for ExchangeSlope in J/m3K and
	a spin box for the model fraction in %, built on the base's helpers as the real pages are.
*/
class ProbePage : public HyrBoundaryConditionAbstractWidget {
public:
	ProbePage() {
		QGridLayout * layout = new QGridLayout(this);
		m_selector = new HyrCCSelectorWidget(this);
		m_selector->setObjectName("widgetCCSelect");
		// The order of these two calls fixes the row numbers: Temperature becomes row 0 and
		// HeatFlux row 1, and the tests address the rows by these numbers.
		m_selector->addClimateConditionRow(ClimateCond::CC_TEMPERATURE);
		m_selector->addClimateConditionRow(ClimateCond::CC_HEAT_FLUX);
		m_label = new QLabel("label", this);
		m_edit = new QtVela::ValidatingLineEdit(this);
		// Both limits are excluded, so "0" is refused while "1e-300" passes.
		m_edit->setup(0, DBL_MAX, "A positive numeric value is required.", false, false);
		m_spin = new QDoubleSpinBox(this);
		m_spin->setSuffix("%");
		// Without decimals the box rounds what it is given: 30.4 shows as 30. The test on
		// untouched inputs needs this loss to tell a kept value from one read back from the
		// widget.
		m_spin->setDecimals(0);
		m_spin->setRange(0, 100);
		layout->addWidget(m_selector, 0, 0, 1, 2);
		layout->addWidget(m_label, 1, 0);
		layout->addWidget(m_edit, 1, 1);
		layout->addWidget(m_spin, 2, 1);
		// Ties the label to its field, so that setLineEditEnabled() greys out both together.
		m_lineEditLabelMap.insert(m_edit, m_label);
		setParameterLabel(m_label, BoundaryCond::P_EXCHANGE_SLOPE, "J/m3K");
		connect(m_selector, &HyrCCSelectorWidget::climateConditionEdited, this,
				[this](int ccType, const QString & newName) {
					updateClimateConditionSelector(ccType, newName, m_selector);
				});
	}

	// The probe shows the same inputs for each kind, so there is nothing to switch here.
	void setKind(int) override {}
	void populateUi(const BoundaryCond & bc) override {
		m_bcName = bc.m_name;
		m_selector->setClimateConditionReference(ClimateCond::CC_TEMPERATURE, bc.m_ccReferences[ClimateCond::CC_TEMPERATURE]);
		m_selector->setClimateConditionReference(ClimateCond::CC_HEAT_FLUX, bc.m_ccReferences[ClimateCond::CC_HEAT_FLUX]);
		m_edit->setFromParameterOrClear(bc.m_para[BoundaryCond::P_EXCHANGE_SLOPE], KOR::Unit("J/m3K"));
		// The value is held as a fraction and shown in percent, e.g. 0.304 * 100 = 30.4, which the
		// box then rounds to 30.
		m_spin->setValue(bc.m_para[BoundaryCond::P_PIPE_COLLECTOR_MODEL_FRACTION].value * 100);
		// Comes last, when the widgets already show the condition, because this filled state is
		// what later tells an untouched page from a changed one.
		rememberFilledState(bc);
	}
	// The percent box keeps itself within 0 to 100, so the line edit is the one input left to
	// check.
	bool checkInput() override { return checkParameterInput(m_edit); }
	void storeInput(BoundaryCond & bc) override {
		m_selector->storeClimateConditionReference(ClimateCond::CC_TEMPERATURE, bc.m_ccReferences[ClimateCond::CC_TEMPERATURE]);
		m_selector->storeClimateConditionReference(ClimateCond::CC_HEAT_FLUX, bc.m_ccReferences[ClimateCond::CC_HEAT_FLUX]);
		// The unit has to match the one in the field's label, since the typed number is taken to
		// be in it.
		storeParameter(m_edit, BoundaryCond::P_EXCHANGE_SLOPE, "J/m3K", bc);
		storeParameter(m_spin, BoundaryCond::P_PIPE_COLLECTOR_MODEL_FRACTION, "%", bc);
	}

	// The widgets are children of the page, which deletes them; the pointers are public so that
	// the tests can act on them directly.
	HyrCCSelectorWidget *			m_selector;
	QLabel *						m_label;
	QtVela::ValidatingLineEdit *	m_edit;
	QDoubleSpinBox *				m_spin;
};

// gtest takes the suite name from the fixture class, so this empty class gives the tests a suite
// of their own on the shared fixture.
class BCPageBase : public test::BoundaryConditionPage {};

} // namespace


TEST_F(BCPageBase, LabelsShowDescriptionUnitAndKeyword) {
	ProbePage page;
	QLabel label;
	page.setParameterLabel(&label, BoundaryCond::P_EXCHANGE_SLOPE, "J/m3K");
	EXPECT_EQ(label.text(), "Slope coefficient for moving air [J/m3K]:");
	EXPECT_EQ(label.toolTip(), "ExchangeSlope");
	page.setParameterLabel(&label, BoundaryCond::P_EXCHANGE_EXPONENT, "---");
	EXPECT_EQ(label.text(), "Exponent for moving air [---]:");
	EXPECT_EQ(label.toolTip(), "ExchangeExponent");
	page.setIntParameterLabel(&label, BoundaryCond::IP_HP_GLYCOL_KIND);
	EXPECT_EQ(label.text(), "Glycol kind according KOR::FluidPhysics (0-Water, 1-EthylenGlycol, 2-PropylenGlycol):");
	EXPECT_EQ(label.toolTip(), "HP_GlycolKind");
}


TEST_F(BCPageBase, StoreParameterConvertsFromThePageUnit) {
	ProbePage page;
	BoundaryCond bc;
	// The page has not been filled from a condition, so both values have to come from the widgets.
	page.m_spin->setValue(30);
	page.m_edit->setText("2.5");
	page.storeInput(bc);
	// 30 % is the fraction 0.3; 2.5 J/m3K is its own base unit
	EXPECT_EQ(bc.m_para[BoundaryCond::P_PIPE_COLLECTOR_MODEL_FRACTION].name, "PipeCollectorModelFraction");
	EXPECT_DOUBLE_EQ(bc.m_para[BoundaryCond::P_PIPE_COLLECTOR_MODEL_FRACTION].value, 0.3);
	EXPECT_EQ(bc.m_para[BoundaryCond::P_PIPE_COLLECTOR_MODEL_FRACTION].IO_unit.name(), "%");
	EXPECT_EQ(bc.m_para[BoundaryCond::P_EXCHANGE_SLOPE].name, "ExchangeSlope");
	EXPECT_DOUBLE_EQ(bc.m_para[BoundaryCond::P_EXCHANGE_SLOPE].value, 2.5);
	EXPECT_EQ(bc.m_para[BoundaryCond::P_EXCHANGE_SLOPE].IO_unit.name(), "J/m3K");
	// text that is no number leaves the last number that passed
	page.m_edit->setText("abc");
	// A fresh condition, so that the 2.5 found in it can only stem from this second store.
	BoundaryCond again;
	page.storeInput(again);
	EXPECT_DOUBLE_EQ(again.m_para[BoundaryCond::P_EXCHANGE_SLOPE].value, 2.5);
}


TEST_F(BCPageBase, DisabledEditPassesAndStoresNothing) {
	ProbePage page;
	page.m_edit->setText("abc");
	page.setLineEditEnabled(page.m_edit, false);
	EXPECT_FALSE(page.m_label->isEnabled());
	QString title, message;
	EXPECT_TRUE(check(page, title, message));
	EXPECT_EQ(message, "");
	BoundaryCond bc;
	page.storeInput(bc);
	// An empty name marks a parameter that is not set.
	EXPECT_TRUE(bc.m_para[BoundaryCond::P_EXCHANGE_SLOPE].name.empty());
	page.setLineEditEnabled(page.m_edit, true);
	EXPECT_TRUE(page.m_label->isEnabled());
	EXPECT_TRUE(page.m_edit->isEnabled());
}


TEST_F(BCPageBase, InvalidEditIsReportedSelectedAndFocused) {
	ProbePage page;
	page.show();
	page.activateWindow();
	ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
	// Covers text that is no number, the excluded limit 0, a negative number, empty input, the two
	// non-finite spellings and a number too large for a double.
	for (const QString text : { "abc", "0", "-1", "", "nan", "inf", "1e400" }) {
		page.m_edit->setText(text);
		QString title, message;
		EXPECT_FALSE(check(page, title, message)) << text.toStdString();
		EXPECT_EQ(title, "Invalid input");
		EXPECT_EQ(message, test::MALFORMED);
		EXPECT_EQ(page.focusWidget(), page.m_edit) << text.toStdString();
		EXPECT_EQ(page.m_edit->selectedText(), text);
		EXPECT_EQ(page.m_edit->text(), text);
	}
	page.m_edit->setText("1e-300");
	QString title, message;
	EXPECT_TRUE(check(page, title, message));
}


TEST_F(BCPageBase, UntouchedInputsKeepTheStoredValues) {
	ProbePage page;
	BoundaryCond held = test::resetCondition("BC", BoundaryCond::BC_HEAT_CONDUCTION, BoundaryCond::BK_EXCHANGEVELOCITY);
	// 1.2345678901234567 kJ/m3K: shown in J/m3K with 15 digits; a spin box without decimals shows 30 for 0.304
	test::setPara(held, BoundaryCond::P_EXCHANGE_SLOPE, 1.2345678901234567, "kJ/m3K");
	test::setPara(held, BoundaryCond::P_PIPE_COLLECTOR_MODEL_FRACTION, 30.4, "%");
	held.m_ccReferences[ClimateCond::CC_TEMPERATURE] = "20.0 C";
	const BoundaryCond kept = roundTrip(page, held);
	EXPECT_EQ(test::xmlOf(kept), test::xmlOf(held));

	// one change: only that value is read from the widget, in the page's unit
	page.m_edit->setText("7");
	BoundaryCond changed = test::resetLike(held);
	page.storeInput(changed);
	BoundaryCond expected = held;
	// The expected condition is a copy of the held one, so the model fraction has to stay at 30.4
	// % although its box shows 30.
	test::setPara(expected, BoundaryCond::P_EXCHANGE_SLOPE, 7, "J/m3K");
	EXPECT_EQ(test::xmlOf(changed), test::xmlOf(expected));

	// another kind: every input is read from its widget, so the value is what the field shows
	// (15 significant digits of 1234.5678901234567 J/m3K)
	page.populateUi(held);
	BoundaryCond otherKind = test::resetCondition("BC", BoundaryCond::BC_HEAT_CONDUCTION, BoundaryCond::BK_EXCHANGE);
	page.storeInput(otherKind);
	EXPECT_EQ(page.m_edit->text(), "1234.56789012346");
	EXPECT_DOUBLE_EQ(otherKind.m_para[BoundaryCond::P_EXCHANGE_SLOPE].value, 1234.56789012346);
	EXPECT_EQ(otherKind.m_para[BoundaryCond::P_EXCHANGE_SLOPE].IO_unit.name(), "J/m3K");
	EXPECT_DOUBLE_EQ(otherKind.m_para[BoundaryCond::P_PIPE_COLLECTOR_MODEL_FRACTION].value, 0.3);
}


TEST_F(BCPageBase, EditedClimateConditionRefreshesTheRows) {
	test::addClimateCondition(project(), "Outdoor T", ClimateCond::CC_TEMPERATURE);
	ProbePage page;
	// a new condition (not in the project): every row is refilled and keeps its own selection,
	// the disabled row included
	BoundaryCond bc = test::resetCondition("New", BoundaryCond::BC_HEAT_CONDUCTION, BoundaryCond::BK_EXCHANGE);
	bc.m_ccReferences[ClimateCond::CC_HEAT_FLUX] = "5 W/m2";
	page.populateUi(bc);
	page.m_selector->setClimateConditionEnabled(ClimateCond::CC_HEAT_FLUX, false);
	// The signal is emitted by hand in place of an edit in the row; the blanks around the name
	// must be gone from the row afterwards.
	emit page.m_selector->climateConditionEdited(ClimateCond::CC_TEMPERATURE, " Outdoor T ");
	EXPECT_EQ(test::selectorCombo(&page, 0)->currentText(), "Outdoor T");
	EXPECT_EQ(test::selectorCombo(&page, 1)->currentText(), "5 W/m2");
	page.m_selector->setClimateConditionEnabled(ClimateCond::CC_HEAT_FLUX, true);
	BoundaryCond stored;
	page.storeInput(stored);
	EXPECT_EQ(stored.m_ccReferences[ClimateCond::CC_TEMPERATURE], "Outdoor T");
	EXPECT_EQ(stored.m_ccReferences[ClimateCond::CC_HEAT_FLUX], "5 W/m2");

	// a condition of the project: only the rows of the edited type are refilled
	project().m_conditions.m_bcList.push_back(bc);
	page.populateUi(bc);
	// The condition holds "5 W/m2" for this row, so the typed text shows whether editing a
	// temperature leaves the heat flux row alone.
	test::selectorCombo(&page, 1)->lineEdit()->setText("7 W/m2");
	emit page.m_selector->climateConditionEdited(ClimateCond::CC_TEMPERATURE, "Outdoor T");
	EXPECT_EQ(test::selectorCombo(&page, 0)->currentText(), "Outdoor T");
	EXPECT_EQ(test::selectorCombo(&page, 1)->currentText(), "7 W/m2");
}
