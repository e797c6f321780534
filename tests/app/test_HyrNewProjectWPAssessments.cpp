#include <set>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <HYGRION_Assessment.h>
#include <HYGRION_Project.h>

#include "WizardPagesFixture.h"

namespace {

/*! The assessments page of an assistant over the fixture's databases. */
class AssessmentsPage : public test::WizardPagesTest {
protected:
	QCheckBox * box(const char * name) const { return child<QCheckBox>(assessmentsPage(), name); }

	void enter(int geometryType, bool thermal) {
		m_wizard->setField("geometryType", geometryType);
		child<QRadioButton>(qobject_cast<QWizardPage *>(m_wizard->page(2)),
							thermal ? "radioButtonPureThermal" : "radioButtonHygrothermalSimulation")->setChecked(true);
		assessmentsPage()->initializePage();
	}

	/*! The keywords of the stored assessment types, in ascending order. */
	std::vector<std::string> stored() const {
		HYGRION::Project p;
		assessmentsPage()->storeAssessments(p);
		std::vector<std::string> names;
		for (HYGRION::Assessment::AssessmentType t : p.m_assessment.m_assessmentTypes)
			names.push_back(HYGRION::KeywordList::Keyword("Assessment::AssessmentType", t));
		return names;
	}
};

} // namespace


TEST_F(AssessmentsPage, ChecksByCalculationAndGeometry) {
	using Names = std::vector<std::string>;
	struct Case {
		const char *	m_title;
		int				m_type;
		bool			m_thermal;
		bool			m_singleLayer;	// checked by the user
		bool			m_restrictedEnabled;
		Names			m_stored;
	};
	const Case CASES[] = {
		{ "hygrothermal wall", 0, false, false, true, { "MoistureAccumulation", "MoldGrowth", "IceCriteriaDIN4108" } },
		{ "with each single layer", 1, false, true, true,
		  { "MoistureAccumulation", "MoistureAccumulationSingle", "MoldGrowth", "IceCriteriaDIN4108" } },
		{ "2D rotation-symmetric", 4, false, false, true, { "MoistureAccumulation", "MoldGrowth", "IceCriteriaDIN4108" } },
		// disabled boxes count with their state: mould stays stored, the single layer unchecked
		{ "2D", 2, false, false, false, { "MoistureAccumulation", "MoldGrowth", "IceCriteriaDIN4108" } },
		{ "3D rotation-symmetric", 5, false, false, false, { "MoistureAccumulation", "MoldGrowth", "IceCriteriaDIN4108" } },
		{ "pure thermal", 0, true, false, true, {} },
	};
	for (const Case & c : CASES) {
		SCOPED_TRACE(c.m_title);
		newWizard();
		EXPECT_TRUE(assessmentsPage()->isComplete());
		enter(c.m_type, c.m_thermal);
		if (c.m_singleLayer)
			box("checkBoxAssMoisteningSingle")->setChecked(true);
		EXPECT_EQ(box("checkBoxSkip")->isChecked(), c.m_thermal);
		EXPECT_EQ(child<QGroupBox>(assessmentsPage(), "groupBox")->isEnabled(), !c.m_thermal);
		if (!c.m_thermal) {
			EXPECT_TRUE(box("checkBoxAssMoistening")->isEnabled());
			EXPECT_TRUE(box("checkBoxFrostDamages")->isEnabled());
			EXPECT_EQ(box("checkBoxAssMoisteningSingle")->isEnabled(), c.m_restrictedEnabled);
			EXPECT_EQ(box("checkBoxMoldGrowth")->isEnabled(), c.m_restrictedEnabled);
		}
		EXPECT_EQ(stored(), c.m_stored);
	}
}


TEST_F(AssessmentsPage, LeavingSkipChecksAllFour) {
	const std::vector<std::string> ALL = { "MoistureAccumulation", "MoistureAccumulationSingle", "MoldGrowth",
										   "IceCriteriaDIN4108" };
	// a pure thermal calculation: skipped, unless the user unchecks skip (the solver then refuses
	// the assessments itself; the calculation type can still be changed later)
	enter(0, true);
	EXPECT_TRUE(stored().empty());
	for (const char * name : { "checkBoxAssMoistening", "checkBoxAssMoisteningSingle", "checkBoxMoldGrowth",
							   "checkBoxFrostDamages" })
		EXPECT_FALSE(box(name)->isChecked()) << name;
	box("checkBoxSkip")->setChecked(false);
	EXPECT_TRUE(child<QGroupBox>(assessmentsPage(), "groupBox")->isEnabled());
	EXPECT_EQ(stored(), ALL);

	// hygrothermal: skip on, then off again, turns all four on
	newWizard();
	enter(0, false);
	box("checkBoxSkip")->setChecked(true);
	EXPECT_TRUE(stored().empty());
	box("checkBoxSkip")->setChecked(false);
	EXPECT_EQ(stored(), ALL);
	// the selection is a set: stored twice, each type once
	HYGRION::Project p;
	assessmentsPage()->storeAssessments(p);
	assessmentsPage()->storeAssessments(p);
	EXPECT_EQ(p.m_assessment.m_assessmentTypes.size(), 4u);
}
