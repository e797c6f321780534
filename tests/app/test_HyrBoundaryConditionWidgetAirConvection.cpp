/*
 * Drives the air convection page over a project that offers one temperature and one humidity
 * condition. A test fills the page with populateUi, edits its rows and the exchange field, asks
 * check for verdict, title and message, and lets storeInput write into a condition emptied by
 * resetLike. Stored conditions are compared through their XML text, so a leftover element counts
 * as a difference too.
 */
#include <string>

#include <QComboBox>

#include <gtest/gtest.h>

#include <QtVela_ValidatingLineEdit.h>

#include "BoundaryConditionPageFixture.h"
#include "HyrBoundaryConditionWidgetAirConvection.h"

using HYGRION::BoundaryCond;
using HYGRION::ClimateCond;

namespace {

const QString NO_CONDITION = "A climate condition is required. Please select a climate condition or enter a constant value.";

/*! The air convection page in a project with the temperature condition "Room T". */
class BCPageAirConvection : public test::BoundaryConditionPage {
protected:
	void SetUp() override {
		// The base set-up has to run first, since the calls below put their conditions into
		// project().
		test::BoundaryConditionPage::SetUp();
		test::addClimateCondition(project(), "Room T", ClimateCond::CC_TEMPERATURE);
		test::addClimateCondition(project(), "Room RH", ClimateCond::CC_RELATIVE_HUMIDITY);
		m_page.reset(new HyrBoundaryConditionWidgetAirConvection);
	}
	void TearDown() override {
		// The page goes before the base tears down, so the widget does not outlive the project it
		// works on.
		m_page.reset();
		test::BoundaryConditionPage::TearDown();
	}

	// findChild gives a null pointer when name or type does not match, so the string has to follow
	// the object name in the form.
	QtVela::ValidatingLineEdit * exchange() { return m_page->findChild<QtVela::ValidatingLineEdit *>("lineEditExchange"); }
	/*! Rows: 0 GasPressure, 1 Temperature, 2 RelativeHumidity, 3 VOCDensity. */
	QComboBox * row(int i) { return test::selectorCombo(m_page.get(), i); }

	static BoundaryCond condition() {
		BoundaryCond bc = test::resetCondition("Air", BoundaryCond::BC_AIR_CONVECTION, BoundaryCond::BK_EXCHANGE);
		bc.m_ccReferences[ClimateCond::CC_GAS_PRESSURE] = "101325 Pa";
		bc.m_ccReferences[ClimateCond::CC_TEMPERATURE] = "Room T";
		// Sixteen significant digits: a number rebuilt from a shorter text would no longer be the
		// same.
		test::setPara(bc, BoundaryCond::P_EXCHANGE_COEFFICIENT, 2.123456789012345e-8, "s/m");
		return bc;
	}

	std::unique_ptr<HyrBoundaryConditionWidgetAirConvection>	m_page;
};

} // namespace


TEST_F(BCPageAirConvection, OptionalRowsMayStayEmpty) {
	const BoundaryCond held = condition();
	m_page->setKind(held.m_kind);
	m_page->populateUi(held);
	QString title, message;
	EXPECT_TRUE(check(*m_page, title, message)) << message.toStdString();
	BoundaryCond stored = test::resetLike(held);
	m_page->storeInput(stored);
	EXPECT_EQ(stored.m_ccReferences[ClimateCond::CC_RELATIVE_HUMIDITY], "");
	EXPECT_EQ(stored.m_ccReferences[ClimateCond::CC_VOC_DENSITY], "");
	EXPECT_EQ(test::xmlOf(stored), test::xmlOf(held));
}


TEST_F(BCPageAirConvection, GasPressureIsCheckedFirst) {
	BoundaryCond bc = condition();
	bc.m_ccReferences[ClimateCond::CC_GAS_PRESSURE].clear();
	bc.m_ccReferences[ClimateCond::CC_TEMPERATURE] = "Room RH";	// of the wrong type: a message of its own
	m_page->populateUi(bc);
	QString title, message;
	EXPECT_FALSE(check(*m_page, title, message));
	EXPECT_EQ(title, "Invalid climate condition");
	EXPECT_EQ(message, NO_CONDITION);

	// A constant with a unit satisfies row 0 as well as a condition name, so the check moves on to
	// the wrong type in row 1.
	row(0)->lineEdit()->setText("1000 hPa");
	EXPECT_FALSE(check(*m_page, title, message));
	EXPECT_EQ(message, "The selected climate condition definition does not have the correct condition type.");

	row(1)->lineEdit()->setText("Room T");
	// With both rows valid the coefficient is reached. It has to be finite and above zero: 0 is
	// refused like -1, and 1e400 exceeds the range of a double.
	for (const QString text : { "", "0", "nan", "inf", "1e400", "-1" }) {
		exchange()->setText(text);
		EXPECT_FALSE(check(*m_page, title, message)) << text.toStdString();
		EXPECT_EQ(title, "Invalid input");
		EXPECT_EQ(message, test::MALFORMED);
	}
}


TEST_F(BCPageAirConvection, RoundTripAndOneChange) {
	BoundaryCond held = condition();
	held.m_ccReferences[ClimateCond::CC_RELATIVE_HUMIDITY] = "Room RH";
	held.m_ccReferences[ClimateCond::CC_VOC_DENSITY] = "20 ug/m3";
	const BoundaryCond kept = roundTrip(*m_page, held);
	EXPECT_EQ(test::xmlOf(kept), test::xmlOf(held));

	m_page->populateUi(held);
	// Emptying an optional row has to remove its reference, while the humidity in row 2 stays.
	row(3)->lineEdit()->setText("");
	exchange()->setText("3e-8");
	QString title, message;
	ASSERT_TRUE(check(*m_page, title, message)) << message.toStdString();
	BoundaryCond stored = test::resetLike(held);
	m_page->storeInput(stored);
	BoundaryCond expected = held;
	expected.m_ccReferences[ClimateCond::CC_VOC_DENSITY].clear();
	test::setPara(expected, BoundaryCond::P_EXCHANGE_COEFFICIENT, 3e-8, "s/m");
	EXPECT_EQ(test::xmlOf(stored), test::xmlOf(expected));
}
