#include <string>

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QWizard>

#include <gtest/gtest.h>

#include <KOR_Unit.h>

#include <HYGRION_Init.h>

#include <QtVela_ParameterEdit.h>

#include "AppTestSupport.h"
#include "DateTimeValidator.h"
#include "HyrNewProjectWPCalculationType.h"
#include "HyrWizardSeed.h"

namespace {

const QColor ERROR_BACKGROUND("#ff7777");

/*! The page in a wizard of its own (its fields need one) and its widgets. */
class CalculationTypePage : public ::testing::Test {
protected:
	void SetUp() override {
		m_page = new HyrNewProjectWPCalculationType;
		m_wizard.addPage(m_page);
		m_start = m_page->findChild<QLineEdit *>("lineEditStartDate");
		m_end = m_page->findChild<QLineEdit *>("lineEditEndDate");
		m_duration = m_page->findChild<QtVela::ParameterEdit *>("lineEditDuration");
		m_unit = m_page->findChild<QComboBox *>("comboBoxUnitDuration");
		ASSERT_NE(m_start, nullptr);
		ASSERT_NE(m_end, nullptr);
		ASSERT_NE(m_duration, nullptr);
		ASSERT_NE(m_unit, nullptr);
	}

	/*! Replaces the text of the edit by typing and leaves the field with Return. */
	static void type(QLineEdit * edit, const QString & text) {
		edit->setFocus();
		edit->selectAll();
		QTest::keyClick(edit, Qt::Key_Delete);
		QTest::keyClicks(edit, text);
		QTest::keyClick(edit, Qt::Key_Return);
	}

	HYGRION::Init stored() const {
		HYGRION::Init init;
		m_page->storeCalculationType(init);
		return init;
	}

	test::SettingsScope					m_settings;
	QWizard								m_wizard;
	HyrNewProjectWPCalculationType *	m_page = nullptr;
	QLineEdit *							m_start = nullptr;
	QLineEdit *							m_end = nullptr;
	QtVela::ParameterEdit *				m_duration = nullptr;
	QComboBox *							m_unit = nullptr;
};

} // namespace


TEST_F(CalculationTypePage, DefaultsAreWrittenIntoTheInit) {
	EXPECT_EQ(m_page->title(), "Calculation setup");
	EXPECT_EQ(m_start->text(), "01.01.2020  0:00:00");
	EXPECT_EQ(m_end->text(), "01.01.2025  0:00:00");
	EXPECT_TRUE(m_end->isReadOnly());
	EXPECT_EQ(m_duration->text(), "5");
	EXPECT_EQ(m_unit->currentText(), "a");
	EXPECT_TRUE(m_page->isComplete());
	EXPECT_FALSE(m_wizard.field("thermalCalculation").toBool());
	EXPECT_TRUE(m_wizard.field("hygrothermalCalculation").toBool());
	// the duration edit offers the time units of the unit table
	EXPECT_NE(m_unit->findText("d"), -1);
	EXPECT_NE(m_unit->findText("h"), -1);

	HYGRION::Init init = stored();
	EXPECT_EQ(init.m_balanceEquationModule, "BEHeatMoisture");
	EXPECT_EQ(init.m_intPara[HYGRION::Init::SIP_START_YEAR].name, "StartYear");
	EXPECT_EQ(init.m_intPara[HYGRION::Init::SIP_START_YEAR].value, 2020);
	const KOR::Parameter & start = init.m_interval.m_para[HYGRION::Interval::P_START];
	EXPECT_EQ(start.name, "Start");
	EXPECT_EQ(start.value, 0);
	EXPECT_EQ(start.IO_unit.name(), "s");
	EXPECT_TRUE(init.m_interval.m_para[HYGRION::Interval::P_END].name.empty());
	const KOR::Parameter & duration = init.m_interval.m_para[HYGRION::Interval::P_DURATION];
	EXPECT_EQ(duration.name, "Duration");
	EXPECT_EQ(duration.IO_unit.name(), "a");
	EXPECT_DOUBLE_EQ(duration.value, 5 * 365 * 86400.0);

	// an end the Init held before is cleared: the duration alone fixes the period
	init.m_interval.m_para[HYGRION::Interval::P_END] = KOR::Parameter("End", 3, "a");
	m_page->storeCalculationType(init);
	EXPECT_TRUE(init.m_interval.m_para[HYGRION::Interval::P_END].name.empty());
	EXPECT_EQ(init.m_interval.m_para[HYGRION::Interval::P_END].value, 0);
}


TEST_F(CalculationTypePage, StartAndDurationEdits) {
	struct Case {
		const char *	m_start;		// typed into the start field; null: left as it is
		const char *	m_duration;		// typed into the duration field (unit "a"); null: left
		bool			m_complete;
		const char *	m_end;			// end date shown afterwards
		int				m_startYear;	// stored when complete
		double			m_startSeconds;
		double			m_durationYears;
	};
	const Case CASES[] = {
		// 15 March is day 73 of a 365-day year (31 + 28 + 14 days before it): 73 d x 86400 s + 12 h
		{ "15.03.2021 12:00:00", nullptr, true, "15.03.2026 12:00:00", 2021, 73 * 86400.0 + 43200, 5 },
		// two 365-day years after 1 January 2020: 1 January 2022 (the leap day is not counted)
		{ nullptr, "2", true, "01.01.2022  0:00:00", 2020, 0, 2 },
		// impossible or unreadable starts: the end date stays, Next and Finish are not available
		{ "01.01.2020 24:00:00", nullptr, false, "01.01.2025  0:00:00", 0, 0, 0 },
		{ "01.13.2020 0:00:00", nullptr, false, "01.01.2025  0:00:00", 0, 0, 0 },
		{ "abc", nullptr, false, "01.01.2025  0:00:00", 0, 0, 0 },
		// only positive durations are valid
		{ nullptr, "0", false, "01.01.2025  0:00:00", 0, 0, 0 },
		{ nullptr, "-1", false, "01.01.2025  0:00:00", 0, 0, 0 },
		{ nullptr, "five", false, "01.01.2025  0:00:00", 0, 0, 0 },
	};
	for (const Case & c : CASES) {
		SCOPED_TRACE(std::string(c.m_start != nullptr ? c.m_start : "") + " / " + (c.m_duration != nullptr ? c.m_duration : ""));
		m_page->setDefaultTimeFrame();
		int completeChanges = 0;
		const QMetaObject::Connection counting =
				QObject::connect(m_page, &QWizardPage::completeChanged, [&completeChanges]() { ++completeChanges; });
		if (c.m_start != nullptr)
			type(m_start, c.m_start);
		if (c.m_duration != nullptr)
			type(m_duration, c.m_duration);
		QObject::disconnect(counting);
		// every edit re-evaluates the page
		EXPECT_GT(completeChanges, 0);
		EXPECT_EQ(m_page->isComplete(), c.m_complete);
		EXPECT_EQ(m_end->text(), c.m_end);
		const bool badStart = c.m_start != nullptr && !c.m_complete;
		EXPECT_EQ(m_start->palette().color(QPalette::Active, QPalette::Base) == ERROR_BACKGROUND, badStart);
		EXPECT_EQ(m_start->palette().color(QPalette::Inactive, QPalette::Base) == ERROR_BACKGROUND, badStart);
		if (!c.m_complete)
			continue;
		const HYGRION::Init init = stored();
		EXPECT_EQ(init.m_intPara[HYGRION::Init::SIP_START_YEAR].value, c.m_startYear);
		EXPECT_DOUBLE_EQ(init.m_interval.m_para[HYGRION::Interval::P_START].value, c.m_startSeconds);
		const KOR::Parameter & duration = init.m_interval.m_para[HYGRION::Interval::P_DURATION];
		EXPECT_EQ(duration.IO_unit.name(), "a");
		EXPECT_DOUBLE_EQ(duration.value, c.m_durationYears * 365 * 86400);
	}

	// a valid date typed after an invalid one restores the default background and the end date
	m_page->setDefaultTimeFrame();
	type(m_start, "abc");
	EXPECT_EQ(m_start->palette().color(QPalette::Active, QPalette::Base), ERROR_BACKGROUND);
	type(m_start, "01.07.2020 6:30:00");
	EXPECT_EQ(m_start->palette(), QPalette());
	EXPECT_TRUE(m_page->isComplete());
	EXPECT_EQ(m_end->text(), "01.07.2025  6:30:00");
}


TEST_F(CalculationTypePage, DurationUnitChangeKeepsTheEndDate) {
	// 5 a shown in days: 1825 d, the same end date
	m_unit->setCurrentIndex(m_unit->findText("d"));
	EXPECT_EQ(m_duration->text(), "1825");
	EXPECT_EQ(m_end->text(), "01.01.2025  0:00:00");
	type(m_duration, "10");
	EXPECT_EQ(m_end->text(), "11.01.2020  0:00:00");
	const KOR::Parameter duration = stored().m_interval.m_para[HYGRION::Interval::P_DURATION];
	EXPECT_EQ(duration.IO_unit.name(), "d");
	EXPECT_DOUBLE_EQ(duration.value, 10 * 86400.0);
}


TEST_F(CalculationTypePage, ThermalChoiceAndSeed) {
	QRadioButton * thermal = m_page->findChild<QRadioButton *>("radioButtonPureThermal");
	QRadioButton * hygrothermal = m_page->findChild<QRadioButton *>("radioButtonHygrothermalSimulation");
	thermal->click();
	EXPECT_TRUE(m_wizard.field("thermalCalculation").toBool());
	EXPECT_FALSE(m_wizard.field("hygrothermalCalculation").toBool());
	EXPECT_EQ(stored().m_balanceEquationModule, "BEHeat");

	HyrWizardSeed seed;
	seed.m_hygrothermal = true;
	m_page->setFromSeed(seed);
	EXPECT_TRUE(hygrothermal->isChecked());
	EXPECT_EQ(stored().m_balanceEquationModule, "BEHeatMoisture");
	seed.m_hygrothermal = false;
	m_page->setFromSeed(seed);
	EXPECT_TRUE(thermal->isChecked());
	EXPECT_FALSE(hygrothermal->isChecked());
	EXPECT_TRUE(m_wizard.field("thermalCalculation").toBool());
	// the seed changes only the calculation type
	EXPECT_EQ(m_start->text(), "01.01.2020  0:00:00");
}


TEST(DateTimeValidator, StateAndBackgroundOfItsLineEdit) {
	QLineEdit edit;
	DateTimeValidator * validator = new DateTimeValidator(&edit);
	struct Case {
		const char *		m_text;
		QValidator::State	m_state;
	};
	const Case CASES[] = {
		{ "01.01.2020  0:00:00", QValidator::Acceptable },
		{ "31.12.2020 23:59:59", QValidator::Acceptable },
		// a day beyond the month's end counts on into the next month
		{ "30.02.2021 0:00:00", QValidator::Acceptable },
		{ "01.01.2020 24:00:00", QValidator::Intermediate },
		{ "01.13.2020 0:00:00", QValidator::Intermediate },
		{ "01.00.2020 0:00:00", QValidator::Intermediate },
		{ "01.01.2020", QValidator::Intermediate },
		{ "", QValidator::Intermediate },
		{ "abc", QValidator::Intermediate },
	};
	for (const Case & c : CASES) {
		SCOPED_TRACE(c.m_text);
		QString text = c.m_text;
		int pos = 0;
		EXPECT_EQ(validator->validate(text, pos), c.m_state);
		EXPECT_EQ(edit.palette().color(QPalette::Disabled, QPalette::Base) == ERROR_BACKGROUND,
				  c.m_state != QValidator::Acceptable);
		// the text is never changed
		EXPECT_EQ(text, c.m_text);
	}
	// without a widget as parent only the state is given
	QObject owner;
	DateTimeValidator plain(&owner);
	QString text = "abc";
	int pos = 0;
	EXPECT_EQ(plain.validate(text, pos), QValidator::Intermediate);
}
