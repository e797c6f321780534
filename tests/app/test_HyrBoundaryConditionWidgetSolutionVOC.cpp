/*
 * Tests the solution contact and VOC diffusion pages: the kind enables rows, check validates the
 * enabled ones, and storeInput writes only those into a condition that is compared as XML.
 * Solution contact requires a concentration for each tested kind. VOC diffusion requires a density
 * and a positive exchange coefficient, while its temperature is optional. Faulty references are
 * treated by origin: one typed into the optional row is refused, one that was loaded with the
 * condition passes.
 */
#include <string>
#include <vector>

#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

#include <QtVela_ValidatingLineEdit.h>

#include "BoundaryConditionPageFixture.h"
#include "HyrBoundaryConditionWidgetSolutionContact.h"
#include "HyrBoundaryConditionWidgetVOCDiffusion.h"

using HYGRION::BoundaryCond;
using HYGRION::ClimateCond;

namespace {

const QString NO_CONDITION = "A climate condition is required. Please select a climate condition or enter a constant value.";

/*! The solution contact and VOC diffusion pages in a project with the climate conditions
	"Brine" (SolutionConcentration) and "Room VOC" (VOCDensity).
*/
class BCPageSolutionVOC : public test::BoundaryConditionPage {
protected:
	void SetUp() override {
		test::BoundaryConditionPage::SetUp();
		// The rows select these two by name through findText, so the names must match those used
		// in the tests.
		test::addClimateCondition(project(), "Brine", ClimateCond::CC_SOLUTION_CONCENTRATION);
		test::addClimateCondition(project(), "Room VOC", ClimateCond::CC_VOC_DENSITY);
		m_solution.reset(new HyrBoundaryConditionWidgetSolutionContact);
		m_voc.reset(new HyrBoundaryConditionWidgetVOCDiffusion);
	}
	void TearDown() override {
		m_solution.reset();
		m_voc.reset();
		test::BoundaryConditionPage::TearDown();
	}

	/*! Solution rows: 0 Temperature, 1 PressureHead, 2 WaterFlux, 3 SolutionConcentration. */
	QComboBox * solutionRow(int i) { return test::selectorCombo(m_solution.get(), i); }
	/*! VOC rows: 0 VOCDensity, 1 Temperature. */
	QComboBox * vocRow(int i) { return test::selectorCombo(m_voc.get(), i); }
	// Null if the page has no line edit of this name; callers do not test for it.
	QtVela::ValidatingLineEdit * coefficient() { return m_voc->findChild<QtVela::ValidatingLineEdit *>("lineEditExchange"); }

	std::unique_ptr<HyrBoundaryConditionWidgetSolutionContact>	m_solution;
	std::unique_ptr<HyrBoundaryConditionWidgetVOCDiffusion>		m_voc;
};

} // namespace


TEST_F(BCPageSolutionVOC, SolutionContactKinds) {
	struct Case {
		int					m_kind;
		std::vector<bool>	m_rows;		///< Temperature, PressureHead, WaterFlux, SolutionConcentration
	};
	// Temperature and concentration are enabled for all four kinds; only the pressure head and
	// water flux change.
	const std::vector<Case> cases = {
		{ BoundaryCond::BK_IMPOSEDFLUX, { true, false, true, true } },
		{ BoundaryCond::BK_SURFACEVALUE, { true, true, false, true } },
		{ BoundaryCond::BK_HYDROSTATICPROFILE, { true, true, false, true } },
		{ BoundaryCond::BK_EXCHANGE, { true, false, false, true } } };
	for (const Case & c : cases) {
		const BoundaryCond fresh = test::resetCondition("Salt", BoundaryCond::BC_SOLUTION_CONTACT,
														static_cast<BoundaryCond::kind_t>(c.m_kind));
		m_solution->setKind(c.m_kind);
		// Loading the empty condition must clear "Brine" from the previous pass, or the check for
		// a missing concentration would pass.
		m_solution->populateUi(fresh);
		std::vector<bool> enabled;
		for (int i = 0; i < 4; ++i)
			enabled.push_back(solutionRow(i)->isEnabled());
		EXPECT_EQ(enabled, c.m_rows) << "kind " << c.m_kind;
		solutionRow(0)->lineEdit()->setText("10 C");
		solutionRow(1)->lineEdit()->setText("0.5 m");
		solutionRow(2)->lineEdit()->setText("0.001 kg/m2s");
		// an empty concentration row is refused for every kind
		QString title, message;
		EXPECT_FALSE(check(*m_solution, title, message)) << "kind " << c.m_kind;
		EXPECT_EQ(title, "Invalid climate condition");
		EXPECT_EQ(message, NO_CONDITION);
		// findText returns -1 if the row does not offer the name. The row would then have no
		// selection and the check below would fail.
		solutionRow(3)->setCurrentIndex(solutionRow(3)->findText("Brine"));
		ASSERT_TRUE(check(*m_solution, title, message)) << "kind " << c.m_kind << ": " << message.toStdString();
		BoundaryCond stored = fresh;
		m_solution->storeInput(stored);
		BoundaryCond expected = fresh;
		expected.m_ccReferences[ClimateCond::CC_TEMPERATURE] = "10 C";
		// All rows were filled, but only enabled ones may be stored. Exchange therefore ends up
		// with the temperature and concentration alone.
		if (c.m_rows[1])
			expected.m_ccReferences[ClimateCond::CC_PRESSURE_HEAD] = "0.5 m";
		if (c.m_rows[2])
			expected.m_ccReferences[ClimateCond::CC_WATER_FLUX] = "0.001 kg/m2s";
		expected.m_ccReferences[ClimateCond::CC_SOLUTION_CONCENTRATION] = "Brine";
		EXPECT_EQ(test::xmlOf(stored), test::xmlOf(expected)) << "kind " << c.m_kind;
	}

	// kind 1: a pressure head that names nothing is not looked at
	m_solution->setKind(BoundaryCond::BK_IMPOSEDFLUX);
	solutionRow(1)->lineEdit()->setText("Nothing");
	QString title, message;
	EXPECT_TRUE(check(*m_solution, title, message)) << message.toStdString();
	// The same text is refused once the kind enables its row. The failed check also selects the
	// faulty text, so the user can overwrite it at once.
	m_solution->setKind(BoundaryCond::BK_SURFACEVALUE);
	EXPECT_FALSE(check(*m_solution, title, message));
	EXPECT_EQ(test::selectorCombo(m_solution.get(), 1)->lineEdit()->selectedText(), "Nothing");
}


TEST_F(BCPageSolutionVOC, VOCCoefficientAndRows) {
	const BoundaryCond fresh = test::resetCondition("VOC", BoundaryCond::BC_VOC_DIFFUSION, BoundaryCond::BK_EXCHANGE);
	m_voc->populateUi(BoundaryCond());
	m_voc->setKind(BoundaryCond::BK_EXCHANGE);
	EXPECT_TRUE(vocRow(0)->isEnabled());
	EXPECT_TRUE(vocRow(1)->isEnabled());
	// A new condition gets no default coefficient, so the user has to enter one before check can
	// pass.
	EXPECT_EQ(coefficient()->text(), "");
	QLabel * label = m_voc->findChild<QLabel *>("labelExchange");
	EXPECT_EQ(label->text(), "Mass transfer coefficient [m/s]:");
	EXPECT_EQ(label->toolTip(), "");

	// first the empty VOC row, then the empty coefficient
	QString title, message;
	// Both the density and the coefficient are empty here. The message about the climate condition
	// shows that the row is reported first.
	EXPECT_FALSE(check(*m_voc, title, message));
	EXPECT_EQ(message, NO_CONDITION);
	vocRow(0)->setCurrentIndex(vocRow(0)->findText("Room VOC"));
	struct Case {
		const char *	m_text;
		bool			m_ok;
	};
	// Zero is refused as well as negative values, and "1e400" is beyond the range of a double. The
	// valid "1e-3" must stay last, because storing below uses the text the loop leaves in the
	// field.
	for (const Case & c : std::vector<Case>{ { "", false }, { "0", false }, { "-1e-3", false }, { "abc", false },
											 { "nan", false }, { "1e400", false }, { "1e-3", true } }) {
		coefficient()->setText(c.m_text);
		EXPECT_EQ(check(*m_voc, title, message), c.m_ok) << c.m_text;
		EXPECT_EQ(message, c.m_ok ? QString() : test::MALFORMED) << c.m_text;
		EXPECT_EQ(coefficient()->toolTip(), c.m_ok ? QString() : QString("A positive numeric value is required.")) << c.m_text;
	}
	// 1e-3 with the temperature row left empty: the row is optional
	BoundaryCond stored = fresh;
	m_voc->storeInput(stored);
	BoundaryCond expected = fresh;
	expected.m_ccReferences[ClimateCond::CC_VOC_DENSITY] = "Room VOC";
	test::setPara(expected, BoundaryCond::P_EXCHANGE_COEFFICIENT, 0.001, "m/s");
	EXPECT_EQ(test::xmlOf(stored), test::xmlOf(expected));

	// the optional temperature row: what the user enters there must be valid; a reference the
	// condition held passes untouched
	vocRow(1)->lineEdit()->setText("Nothing");
	EXPECT_FALSE(check(*m_voc, title, message));
	EXPECT_EQ(title, "Invalid climate condition");
	BoundaryCond broken = expected;
	// The same "Nothing" that was refused when typed is now part of the loaded condition. It
	// passes, so an old broken reference in an optional row does not block the page.
	broken.m_ccReferences[ClimateCond::CC_TEMPERATURE] = "Nothing";
	m_voc->populateUi(broken);
	EXPECT_TRUE(check(*m_voc, title, message)) << message.toStdString();
	vocRow(1)->setCurrentIndex(0);
	EXPECT_TRUE(check(*m_voc, title, message)) << message.toStdString();

	// a coefficient of another quantity (s/m of the vapour page) is not shown; one in cm/s is
	BoundaryCond held = expected;
	// s/m cannot be converted to m/s, so the field stays empty instead of showing 2e-8 under the
	// wrong unit.
	test::setPara(held, BoundaryCond::P_EXCHANGE_COEFFICIENT, 2e-8, "s/m");
	m_voc->populateUi(held);
	EXPECT_EQ(coefficient()->text(), "");
	// cm/s is the same quantity, so the value is converted for display: 0.5 cm/s = 0.005 m/s.
	test::setPara(held, BoundaryCond::P_EXCHANGE_COEFFICIENT, 0.5, "cm/s");
	m_voc->populateUi(held);
	EXPECT_EQ(coefficient()->text(), "0.005");
	// other kinds disable everything
	m_voc->setKind(BoundaryCond::BK_SURFACEVALUE);
	EXPECT_FALSE(vocRow(0)->isEnabled());
	EXPECT_FALSE(coefficient()->isEnabled());
	EXPECT_FALSE(label->isEnabled());
}
