/*
 * Tests how the heat conduction page follows the kind of a boundary condition: which inputs it
 * enables, checks and stores. The usual path is setKind, populateUi, an edit in a child widget,
 * check, then storeInput into a condition without values, whose XML is compared with an expected
 * one. Values left untouched keep their unit and full precision, whereas edited ones, or ones
 * stored for another kind than the filled one, are taken from the shown text in the page's unit.
 * The flow mode follows rules of its own, as it is stored even while its box is hidden.
 */
#include <string>
#include <vector>

#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

#include <QtVela_ValidatingLineEdit.h>

#include "BoundaryConditionPageFixture.h"
#include "HyrBoundaryConditionWidgetHeatCond.h"

using HYGRION::BoundaryCond;
using HYGRION::ClimateCond;

namespace {

/*! The heat conduction page in a project with the temperature condition "Outside T". */
class BCPageHeatCond : public test::BoundaryConditionPage {
protected:
	void SetUp() override {
		test::BoundaryConditionPage::SetUp();
		test::addClimateCondition(project(), "Outside T", ClimateCond::CC_TEMPERATURE);
		// Made after the climate condition is in the project, and anew for each test, so no kind
		// or text carries over from another one.
		m_page.reset(new HyrBoundaryConditionWidgetHeatCond);
	}
	void TearDown() override {
		m_page.reset();
		test::BoundaryConditionPage::TearDown();
	}

	// The lookups go by object name and give a null pointer for an unknown one; a widget renamed
	// in the form has to be renamed here too.
	QtVela::ValidatingLineEdit * edit(const char * name) { return m_page->findChild<QtVela::ValidatingLineEdit *>(name); }
	QLabel * label(const char * name) { return m_page->findChild<QLabel *>(name); }
	QComboBox * flowMode() { return m_page->findChild<QComboBox *>("comboBoxHeatFlowMode"); }
	/*! Rows: 0 Temperature, 1 HeatFlux, 2 WindVelocity. */
	QComboBox * row(int i) { return test::selectorCombo(m_page.get(), i); }

	/*! A condition of the kind holding every value the page shows. */
	static BoundaryCond fullCondition(BoundaryCond::kind_t kind) {
		// Deliberately holds more than a single kind uses, for example a heat flux beside an
		// exchange coefficient, so that tests can see what storeInput leaves out.
		BoundaryCond bc = test::resetCondition("Heat", BoundaryCond::BC_HEAT_CONDUCTION, kind);
		bc.m_ccReferences[ClimateCond::CC_TEMPERATURE] = "Outside T";
		bc.m_ccReferences[ClimateCond::CC_HEAT_FLUX] = "12 W/m2";
		bc.m_ccReferences[ClimateCond::CC_WIND_VELOCITY] = "3 m/s";
		test::setPara(bc, BoundaryCond::P_EXCHANGE_COEFFICIENT, 8.123456789012345, "W/m2K");
		// Given in kJ/m3K while the page works in J/m3K, so the stored unit tells whether the
		// value was kept or read back from the field.
		test::setPara(bc, BoundaryCond::P_EXCHANGE_SLOPE, 0.9123456789012345, "kJ/m3K");
		test::setPara(bc, BoundaryCond::P_EXCHANGE_EXPONENT, 0.7, "---");
		// 0 stands for "All flows". Writing it explicitly differs from leaving it unset: an
		// untouched page keeps the written 0, but a page changed to 0 stores nothing.
		test::setIntPara(bc, BoundaryCond::IP_HEATING_COOLING, 0);
		return bc;
	}

	std::unique_ptr<HyrBoundaryConditionWidgetHeatCond>	m_page;
};

} // namespace


TEST_F(BCPageHeatCond, KindEnablesItsInputs) {
	struct Case {
		int		m_kind;
		bool	m_rows[3];		///< Temperature, HeatFlux, WindVelocity
		bool	m_edits[3];		///< coefficient, slope, exponent
		bool	m_flowMode;
	};
	const std::vector<Case> cases = {
		{ BoundaryCond::BK_SURFACEVALUE, { true, false, false }, { false, false, false }, true },
		{ BoundaryCond::BK_IMPOSEDFLUX, { false, true, false }, { false, false, false }, false },
		{ BoundaryCond::BK_EXCHANGE, { true, false, false }, { true, false, false }, true },
		{ BoundaryCond::BK_EXCHANGEVELOCITY, { true, false, true }, { true, true, true }, false },
		{ BoundaryCond::BK_STANDARDRAINMODEL, { false, false, false }, { false, false, false }, false } };
	const char * edits[3] = { "lineEditExchange", "lineEditExchangeSlope", "lineEditExchangeExp" };
	const char * labels[3] = { "labelExchange", "labelExchangeSlope", "labelExchangeExp" };
	for (const Case & c : cases) {
		// One page runs through the kinds in turn, so setKind also has to undo what the kind
		// before it switched on or off.
		m_page->setKind(c.m_kind);
		for (int i = 0; i < 3; ++i) {
			EXPECT_EQ(row(i)->isEnabled(), c.m_rows[i]) << "kind " << c.m_kind << " row " << i;
			EXPECT_EQ(edit(edits[i])->isEnabled(), c.m_edits[i]) << "kind " << c.m_kind << " " << edits[i];
			EXPECT_EQ(label(labels[i])->isEnabled(), c.m_edits[i]) << "kind " << c.m_kind << " " << labels[i];
		}
		// The page is never shown here, so isVisible() would be false for its children regardless
		// of the kind. isHidden() reports just the explicit hiding.
		EXPECT_EQ(!flowMode()->isHidden(), c.m_flowMode) << "kind " << c.m_kind;
		EXPECT_EQ(!label("labelFlowMode")->isHidden(), c.m_flowMode) << "kind " << c.m_kind;
		// The box is hidden but not disabled, which is why a mode chosen in it still counts when
		// the page is stored.
		EXPECT_TRUE(flowMode()->isEnabled());
	}
	EXPECT_EQ(label("labelExchange")->text(), "Exchange coefficient for still air [W/m2K]:");
}


TEST_F(BCPageHeatCond, StoresOnlyWhatTheKindUses) {
	const BoundaryCond held = fullCondition(BoundaryCond::BK_EXCHANGEVELOCITY);
	m_page->setKind(held.m_kind);
	m_page->populateUi(held);

	// kind 1: the heat flux alone, and a flow mode chosen although its box is hidden
	m_page->setKind(BoundaryCond::BK_IMPOSEDFLUX);
	// Index 2 is "Only cooling"; it is expected as HeatingCooling 2 below although the imposed
	// flux kind hides the box.
	flowMode()->setCurrentIndex(2);
	QString title, message;
	ASSERT_TRUE(check(*m_page, title, message)) << message.toStdString();
	BoundaryCond flux = test::resetCondition("Heat", BoundaryCond::BC_HEAT_CONDUCTION, BoundaryCond::BK_IMPOSEDFLUX);
	m_page->storeInput(flux);
	BoundaryCond expected = test::resetLike(flux);
	expected.m_ccReferences[ClimateCond::CC_HEAT_FLUX] = "12 W/m2";
	test::setIntPara(expected, BoundaryCond::IP_HEATING_COOLING, 2);
	EXPECT_EQ(test::xmlOf(flux), test::xmlOf(expected));

	// kind 2: the coefficient alone, although slope and exponent still show numbers; in the
	// page's unit since the kind differs from the filled one
	m_page->setKind(BoundaryCond::BK_EXCHANGE);
	// Back to "All flows": no HeatingCooling is expected in the result, although the filled
	// condition carried a 0.
	flowMode()->setCurrentIndex(0);
	// Makes sure the slope field really holds a text; otherwise its absence from the stored
	// condition would prove nothing.
	EXPECT_FALSE(edit("lineEditExchangeSlope")->text().isEmpty());
	BoundaryCond exchange = test::resetCondition("Heat", BoundaryCond::BC_HEAT_CONDUCTION, BoundaryCond::BK_EXCHANGE);
	m_page->storeInput(exchange);
	expected = test::resetLike(exchange);
	expected.m_ccReferences[ClimateCond::CC_TEMPERATURE] = "Outside T";
	// The fixture's 8.123456789012345 is shown with fifteen significant digits, and this shortened
	// number is what gets stored when the text is read.
	test::setPara(expected, BoundaryCond::P_EXCHANGE_COEFFICIENT, 8.12345678901234, "W/m2K");
	EXPECT_EQ(test::xmlOf(exchange), test::xmlOf(expected));
}


TEST_F(BCPageHeatCond, ChecksOnlyEnabledFieldsAgainstTheirRanges) {
	struct Case {
		int			m_kind;
		const char *	m_field;
		const char *	m_text;
		bool		m_ok;
	};
	// The exponent may be negative or zero as long as it is finite, whereas the slope has to be
	// above zero: 1e-9 passes and 0 does not. The same slope of 0 passes for the exchange kind,
	// where its field is disabled.
	const std::vector<Case> cases = {
		{ BoundaryCond::BK_EXCHANGEVELOCITY, "lineEditExchangeExp", "-0.5", true },
		{ BoundaryCond::BK_EXCHANGEVELOCITY, "lineEditExchangeExp", "0", true },
		{ BoundaryCond::BK_EXCHANGEVELOCITY, "lineEditExchangeExp", "nan", false },
		{ BoundaryCond::BK_EXCHANGEVELOCITY, "lineEditExchangeExp", "1e400", false },
		{ BoundaryCond::BK_EXCHANGEVELOCITY, "lineEditExchangeSlope", "0", false },
		{ BoundaryCond::BK_EXCHANGEVELOCITY, "lineEditExchangeSlope", "nan", false },
		{ BoundaryCond::BK_EXCHANGEVELOCITY, "lineEditExchangeSlope", "inf", false },
		{ BoundaryCond::BK_EXCHANGEVELOCITY, "lineEditExchangeSlope", "1e-9", true },
		{ BoundaryCond::BK_EXCHANGEVELOCITY, "lineEditExchange", "-2", false },
		{ BoundaryCond::BK_EXCHANGE, "lineEditExchangeSlope", "0", true },	// disabled: not checked
		{ BoundaryCond::BK_EXCHANGE, "lineEditExchange", "abc", false } };
	for (const Case & c : cases) {
		const BoundaryCond held = fullCondition(static_cast<BoundaryCond::kind_t>(c.m_kind));
		m_page->setKind(c.m_kind);
		// Refilling in each pass replaces the text of the previous case, so exactly one field
		// departs from a valid condition.
		m_page->populateUi(held);
		edit(c.m_field)->setText(c.m_text);
		QString title, message;
		EXPECT_EQ(check(*m_page, title, message), c.m_ok) << c.m_field << " " << c.m_text;
		// The message starts empty in each pass, and an accepted page has to leave it so.
		EXPECT_EQ(message, c.m_ok ? QString() : test::MALFORMED) << c.m_field << " " << c.m_text;
	}
}


TEST_F(BCPageHeatCond, FlowModeFollowsHeatingCooling) {
	BoundaryCond bc = fullCondition(BoundaryCond::BK_EXCHANGE);
	test::setIntPara(bc, BoundaryCond::IP_HEATING_COOLING, 2);
	m_page->setKind(bc.m_kind);
	m_page->populateUi(bc);
	EXPECT_EQ(flowMode()->currentText(), "Only cooling");
	// changed to "All flows": the reset condition had no HeatingCooling, so none is stored
	flowMode()->setCurrentIndex(0);
	BoundaryCond stored = test::resetLike(bc);
	m_page->storeInput(stored);
	EXPECT_TRUE(stored.m_intPara[BoundaryCond::IP_HEATING_COOLING].name.empty());

	bc.m_intPara[BoundaryCond::IP_HEATING_COOLING].clear();
	// Moves the box away from "All flows" first, so the text expected below can come from
	// populateUi alone and not from the earlier choice.
	flowMode()->setCurrentIndex(1);
	m_page->populateUi(bc);
	EXPECT_EQ(flowMode()->currentText(), "All flows");
	stored = test::resetLike(bc);
	m_page->storeInput(stored);
	EXPECT_TRUE(stored.m_intPara[BoundaryCond::IP_HEATING_COOLING].name.empty());
	EXPECT_EQ(flowMode()->count(), 3);
	// The item data carries the HeatingCooling number, 1 for "Only heating".
	EXPECT_EQ(flowMode()->itemData(1).toInt(), 1);
	EXPECT_EQ(flowMode()->itemText(1), "Only heating");
}


TEST_F(BCPageHeatCond, PipeConditionLeavesThePageAlone) {
	const BoundaryCond held = fullCondition(BoundaryCond::BK_EXCHANGE);
	m_page->setKind(held.m_kind);
	m_page->populateUi(held);
	BoundaryCond pipe = test::resetCondition("Pipe", BoundaryCond::BC_HEAT_CONDUCTION, BoundaryCond::BK_PIPECOLLECTOR);
	// The pipe shares the type of the page but not a kind it handles. Its 99 and "5 C" differ from
	// the values filled before, so a field taken over by mistake would be noticed.
	test::setPara(pipe, BoundaryCond::P_EXCHANGE_COEFFICIENT, 99, "W/m2K");
	pipe.m_ccReferences[ClimateCond::CC_TEMPERATURE] = "5 C";
	m_page->populateUi(pipe);
	// The name has to stay as well: populateUi must leave before it changes anything.
	EXPECT_EQ(m_page->m_bcName, "Heat");
	EXPECT_EQ(edit("lineEditExchange")->text(), "8.12345678901234");
	EXPECT_EQ(row(0)->currentText(), "Outside T");
}


TEST_F(BCPageHeatCond, UntouchedPageStoresTheConditionUnchanged) {
	for (BoundaryCond::kind_t kind : { BoundaryCond::BK_SURFACEVALUE, BoundaryCond::BK_IMPOSEDFLUX,
									   BoundaryCond::BK_EXCHANGE, BoundaryCond::BK_EXCHANGEVELOCITY }) {
		// what the kind uses; HeatingCooling 0 is stored for every kind
		BoundaryCond held = test::resetCondition("Heat", BoundaryCond::BC_HEAT_CONDUCTION, kind);
		const BoundaryCond full = fullCondition(kind);
		// Only what the kind stores is copied from the full condition. With the rest included, the
		// XML would differ although the page works as intended.
		held.m_intPara[BoundaryCond::IP_HEATING_COOLING] = full.m_intPara[BoundaryCond::IP_HEATING_COOLING];
		if (kind == BoundaryCond::BK_IMPOSEDFLUX) {
			held.m_ccReferences[ClimateCond::CC_HEAT_FLUX] = full.m_ccReferences[ClimateCond::CC_HEAT_FLUX];
		}
		else {
			held.m_ccReferences[ClimateCond::CC_TEMPERATURE] = full.m_ccReferences[ClimateCond::CC_TEMPERATURE];
		}
		if (kind == BoundaryCond::BK_EXCHANGE || kind == BoundaryCond::BK_EXCHANGEVELOCITY)
			held.m_para[BoundaryCond::P_EXCHANGE_COEFFICIENT] = full.m_para[BoundaryCond::P_EXCHANGE_COEFFICIENT];
		// The velocity kind needs wind, slope and exponent on top of the temperature and
		// coefficient copied above.
		if (kind == BoundaryCond::BK_EXCHANGEVELOCITY) {
			held.m_ccReferences[ClimateCond::CC_WIND_VELOCITY] = full.m_ccReferences[ClimateCond::CC_WIND_VELOCITY];
			held.m_para[BoundaryCond::P_EXCHANGE_SLOPE] = full.m_para[BoundaryCond::P_EXCHANGE_SLOPE];
			held.m_para[BoundaryCond::P_EXCHANGE_EXPONENT] = full.m_para[BoundaryCond::P_EXCHANGE_EXPONENT];
		}
		m_page->setKind(kind);
		m_page->populateUi(held);
		QString title, message;
		EXPECT_TRUE(check(*m_page, title, message)) << "kind " << kind << ": " << message.toStdString();
		// The target starts without the held values, so whatever the XML comparison finds has been
		// written by storeInput.
		BoundaryCond stored = test::resetLike(held);
		m_page->storeInput(stored);
		EXPECT_EQ(test::xmlOf(stored), test::xmlOf(held)) << "kind " << kind;
	}

	// one change changes exactly that element: the slope, now in the page's unit
	const BoundaryCond held = fullCondition(BoundaryCond::BK_EXCHANGEVELOCITY);
	BoundaryCond expected = held;
	expected.m_ccReferences[ClimateCond::CC_HEAT_FLUX].clear();		// disabled for the kind
	m_page->setKind(held.m_kind);
	m_page->populateUi(held);
	// The field takes J/m3K, so 1500 is stored as typed and the kJ/m3K of the held slope is gone.
	// The untouched coefficient keeps its sixteen digits.
	edit("lineEditExchangeSlope")->setText("1500");
	BoundaryCond stored = test::resetLike(held);
	m_page->storeInput(stored);
	test::setPara(expected, BoundaryCond::P_EXCHANGE_SLOPE, 1500, "J/m3K");
	EXPECT_EQ(test::xmlOf(stored), test::xmlOf(expected));
}
