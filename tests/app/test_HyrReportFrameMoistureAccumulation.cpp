/*
 * Checks what the moisture-accumulation frames of the 1D and 2D reports show for result files that
 * the tests write themselves. A test sets project and settings, writes yearly, hourly or layer
 * series and the time reached, renders a report and compares table rows, item kinds and charts.
 * The rating has two stages: HyrMoistureAccumulationCheck turns yearly values into rates, a steady
 * year and a drying flag, and the frames turn these into texts. Settings, project and files on
 * disk last for a whole test, so a later block builds on what earlier ones left.
 */
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QListWidget>

#include <gtest/gtest.h>

#include <KOR_Unit.h>

#include <HYGRION_Assessment.h>
#include <HYGRION_Project.h>

#include <QtVela_LanguageHandler.h>

#include "AssessmentTestSupport.h"
#include "GermanTexts.h"
#include "HyrMoistureAccumulationCheck.h"
#include "HyrReportFrameAssessmentMoistureAccumulation.h"
#include "HyrReportFrameAssessmentMoistureAccumulation2D.h"
#include "HyrReportOutput1D.h"
#include "HyrReportOutput2D.h"
#include "HyrReportPreviewMoistAccumulationSettingsWidget.h"
#include "ReportTestSupport.h"

namespace {

typedef std::vector<std::string> Rows;
typedef HYGRION::Assessment A;

// A year here has 365 days: 8760 h * 3600 s = 31536000 s, the length the YearEnds test uses as
// well. Value i of writeYearly() therefore lies exactly on year end i.
const double HOURS_PER_YEAR = 8760;
// In seconds, because writeRestartTime() is given seconds while setRun() counts in days.
const double DAY = 86400;

// The expected texts are compared as whole table rows, so a changed word in the frames has to be
// changed here too. NO_DATA stands in the third row of the result table, the other four in the
// fourth row as the advice or conclusion that goes with it.
const char * const PLEASE_ACTIVATE = "Please activate it (menu: Reports - Assessment settings) and start simulation (again).";
const char * const PLEASE_CHECK = "Please check assessment and solver settings and run simulation again.";
const char * const NO_DATA = "No data for moisture accumulation check.";
const char * const START_AGAIN = "Please start simulation (again).";
const char * const NO_RISK = "No risk for moisture accumulation.";

/*! The moisture-accumulation frames of the assessment reports over the report wall "wall.h6p"
	(masonry and insulating plaster) with results written into "wall/results" and
	"wall/var/restart.bin".
*/
class HyrReportFrameMoistureAccumulationTest : public test::ReportFrameTest {
protected:
	// The wall is loaded first, since the assessments set at the end belong to the loaded project.
	// The defaults describe the plainest case: only the total is requested, the verdict comes from
	// the total, layer charts are off and the limit is 1 %. Tests change just what they are about.
	void SetUp() override {
		test::ReportFrameTest::SetUp();
		loadReportWall();
		// only the frame looked at is laid out
		settings().m_frameIds = { 9 };
		settings().m_moistAccumulationFromTotal = true;
		settings().m_singleMoistAccumulationOutput = false;
		settings().m_moistureAccumulationCheckPercentage = 1.0;
		setAssessments({ A::MoistureAccumulation });
	}

	HYGRION::Project & project() { return m_handler.project(); }
	std::string results(const std::string & name) const { return m_tmp.file("wall/results/" + name); }

	// Replaces the whole set, so an assessment that is not named is no longer requested. A test
	// that loads the wall again has to call this again afterwards.
	void setAssessments(const std::set<A::AssessmentType> & types) { project().m_assessment.m_assessmentTypes = types; }

	/*! A simulation of 'days' days that has reached 'reachedDays' (no restart file below 0). */
	void setRun(double days, double reachedDays) {
		// Starts from a new interval, so that nothing but the start of 0 and the given end is set
		// by the test.
		project().m_init.m_interval = HYGRION::Interval();
		project().m_init.m_interval.setStartEnd(0, days, KOR::Unit("d"));
		// A negative time only skips the writing. A restart file from an earlier call stays where
		// it is, so a caller that wants a project that never ran has to delete the file first.
		if (reachedDays >= 0)
			test::writeRestartTime(m_tmp.file("wall/var/restart.bin"), reachedDays * DAY);
	}

	/*! The yearly total output: one value per year end from 0 on. */
	void writeYearly(const std::vector<double> & values) {
		// The first value belongs to the time 0, so n values span n - 1 years and give n - 1
		// rates: { 100, 102, 103.5, 104 } covers three years.
		std::vector<double> hours;
		for (std::size_t i = 0; i < values.size(); ++i)
			hours.push_back(i * HOURS_PER_YEAR);
		test::writeMoistureMassOutput(results("Internal_MoistMassIntegral.h6o"), hours, values);
	}

	/*! An output of the hourly kind (total or layer) with values every 'stepHours' h. */
	void writeSeries(const std::string & name, double stepHours, const std::vector<double> & values,
					 double offsetHours = 0)
	{
		// Point i lies at offsetHours + i * stepHours. With steps of 730 h and no offset, point 12
		// lies at 8760 h and ends a year; with an offset of 1 h it lies at 8761 h and no point of
		// the series ends a year.
		std::vector<double> hours;
		for (std::size_t i = 0; i < values.size(); ++i)
			hours.push_back(offsetHours + i * stepHours);
		test::writeMoistureMassOutput(results(name), hours, values);
	}

	// Tests go on using the returned pointer after another layOut() of the same report, so laying
	// out has to refill the frame object and not replace it. They check the pointer for null
	// before they read from it.
	HyrReportFrameAssessmentMoistureAccumulation * render1D(HyrReportOutput1D & report) {
		render(report);
		return frame<HyrReportFrameAssessmentMoistureAccumulation>(report, 9);
	}
	HyrReportFrameAssessmentMoistureAccumulation2D * render2D(HyrReportOutput2D & report) {
		render(report);
		return frame<HyrReportFrameAssessmentMoistureAccumulation2D>(report, 9);
	}
};


// Runs each series through both frames, since the 1D and the 2D report have to reach the same
// verdict from the same yearly file. Rates are relative to the previous year, and the first one
// below the limit names the steady year.
TEST_F(HyrReportFrameMoistureAccumulationTest, VerdictsOfYearlyValues) {
	const struct {
		const char *		name;
		std::vector<double>	yearly;
		// The limit in percent, while the rates worked out beside the cases are fractions: 1
		// stands for 0.01.
		double				percentage;
		double				days;
		// Days reached by the solver; -1 leaves the project without a restart file. The advice for
		// a growing construction depends on this and on the length of the simulation: unfinished
		// runs are to be finished, a finished run of 3 years is to be extended, a finished run of
		// 10 years shows a risk.
		double				reachedDays;
		std::string			line1;
		std::string			line2;
	} cases[] = {
		// rates (102 - 100) / 100 = 0.02, 1.5 / 102 = 0.014706, 0.5 / 103.5 = 0.004831 < 0.01
		{ "steady in the third year", { 100, 102, 103.5, 104 }, 1, 1095, 1095, "Steady state reached after 3 years.", NO_RISK },
		// 0.5 / 100 = 0.005
		{ "steady in the first year", { 100, 100.5 }, 1, 365, 365, "Steady state reached after 1 year.", NO_RISK },
		// -2 / 100 = -0.02: below the limit at once, and falling
		{ "drying", { 100, 98, 97 }, 1, 730, 730, "The construction is constantly drying", NO_RISK },
		// 0.03 and 0.0291 stay above 1 %
		{ "growing, finished after 3 years", { 100, 103, 106 }, 1, 1095, 1095, "Steady state not reached.",
		  "Extend simulation time up to 10 years." },
		{ "growing, finished after 10 years", { 100, 103, 106 }, 1, 3650, 3650, "Steady state not reached.",
		  "Moisture increase over 10 years. There is a risk of moisture accumulation." },
		{ "growing, not finished", { 100, 103, 106 }, 1, 3650, 1000, "Steady state not reached.", "Please finish calculation." },
		{ "growing, never run", { 100, 103, 106 }, 1, 3650, -1, "Steady state not reached.", "Please finish calculation." },
		{ "a single value", { 100 }, 1, 365, 365, "Steady state not reached.", "Extend simulation time up to 10 years." },
		// eleven years of 3 % growth, then 0.5 %: steady in year 12 of a 15-year simulation
		{ "steady after the tenth year",
		  { 100, 103, 106.09, 109.2727, 112.550881, 115.92740743, 119.4052296529, 122.987386542487, 126.67700813876161,
			130.47731838292446, 134.3916379344122, 138.42338707244457, 139.1155040078068, 139.8110815278458, 140.5101369354850 },
		  1, 5475, 5475, "Steady state reached after 12 years.", NO_RISK },
		// a construction without moisture does not gain any: rate 0
		{ "no moisture at all", { 0, 0, 0 }, 1, 730, 730, "Steady state reached after 1 year.", NO_RISK },
		// a gain from nothing is an infinite rate; then 0
		{ "moisture from nothing", { 0, 1, 1 }, 1, 730, 730, "Steady state reached after 2 years.", NO_RISK },
		// 1.2 / 100 = 0.012: below 1.5 %, above 1 %
		{ "other limit, steady", { 100, 101.2 }, 1.5, 365, 365, "Steady state reached after 1 year.", NO_RISK },
		{ "limit of 1 %, not steady", { 100, 101.2 }, 1, 365, 365, "Steady state not reached.",
		  "Extend simulation time up to 10 years." },
		// the rate must be strictly below the limit: 2 / 100 = 0.02
		{ "rate on the limit", { 100, 102 }, 2, 365, 365, "Steady state not reached.", "Extend simulation time up to 10 years." },
	};
	for (const auto & c : cases) {
		// Without this the case that never ran would find the restart file of the case before it,
		// which reached 1000 days, and would pass without testing the absent file.
		QFile::remove(QString::fromStdString(m_tmp.file("wall/var/restart.bin")));
		writeYearly(c.yearly);
		setRun(c.days, c.reachedDays);
		settings().m_moistureAccumulationCheckPercentage = c.percentage;
		// The report is created anew in each pass, inside the branch, so the rows are copied out
		// before report and frame go out of scope.
		for (bool twoD : { false, true }) {
			Rows rows;
			if (twoD) {
				HyrReportOutput2D report(&settings(), 10);
				HyrReportFrameAssessmentMoistureAccumulation2D * f = render2D(report);
				ASSERT_NE(f, nullptr);
				rows = rowTexts(f->m_resultTable);
				EXPECT_EQ(test::itemKinds(*f), (std::vector<std::string>{ "text", "text", "table" })) << c.name;
			}
			else {
				HyrReportOutput1D report(&settings(), 10);
				HyrReportFrameAssessmentMoistureAccumulation * f = render1D(report);
				ASSERT_NE(f, nullptr);
				rows = rowTexts(f->m_resultTable);
				// no hourly file: no chart
				EXPECT_EQ(test::itemKinds(*f), (std::vector<std::string>{ "text", "text", "table" })) << c.name;
			}
			ASSERT_EQ(rows.size(), 4u) << c.name;
			// Both numbers come from equal literals in the table, so the exact comparison of
			// doubles holds. The text says finished only where the time reached equals the
			// simulated time, not for 1000 of 3650 days and not for -1.
			EXPECT_EQ(rows[1], c.reachedDays == c.days ? "Calculation time | Calculation finished"
													   : "Calculation time | Calculation not finished") << c.name;
			// rowTexts() joins the cells of a row with " | ". Nothing follows it here, as the
			// verdict fills the first column and the second one is empty.
			EXPECT_EQ(rows[2], c.line1 + " | ") << c.name << (twoD ? " (2D)" : " (1D)");
			EXPECT_EQ(rows[3], c.line2 + " | ") << c.name << (twoD ? " (2D)" : " (1D)");
		}
	}
}


// Tests the calculation without a report. A rate is the gain divided by the earlier value, and the
// two cases with a zero divisor are fixed: 0 to 0 gives the rate 0, while 0 to 1 gives plus
// infinity, which lies above any finite limit and so is not steady.
TEST_F(HyrReportFrameMoistureAccumulationTest, ChangeRates) {
	typedef HyrMoistureAccumulationCheck C;
	EXPECT_DOUBLE_EQ(C::changeRate(100, 102), 0.02);
	EXPECT_NEAR(C::changeRate(102, 103.5), 0.014706, 1e-6);
	EXPECT_NEAR(C::changeRate(103.5, 104), 0.004831, 1e-6);
	EXPECT_EQ(C::changeRate(0, 0), 0);
	EXPECT_TRUE(std::isinf(C::changeRate(0, 1)));
	EXPECT_GT(C::changeRate(0, 1), 0);

	const struct {
		std::vector<double>	yearly;
		double				percentage;
		// The steady year counts from 1, as the rate between the first two values belongs to year
		// 1; -1 means that no rate lies below the limit.
		int					steadyYear;
		// Depends on the first rate alone: { 100, 99, 103, 102 } counts as drying although it
		// rises later, { 100, 103, 102 } does not. An empty series and a single value also set the
		// flag, but without a steady year; the frame then reports that no steady state was
		// reached, as "a single value" in VerdictsOfYearlyValues shows.
		bool				drying;
	} cases[] = {
		{ {}, 1, -1, true },
		{ { 5 }, 1, -1, true },
		{ { 100, 98, 97 }, 1, 1, true },
		// a fall after a rise: the first rate is not negative
		{ { 100, 103, 102 }, 1, 2, false },
		{ { 100, 99, 103, 102 }, 1, 1, true },
		{ { 100, 103, 106 }, 1, -1, false },
		{ { 0, 0 }, 1, 1, false },
		// undefined rates count as drying, and never as steady
		{ { 1, std::nan("") }, 1, -1, true },
	};
	for (const auto & c : cases) {
		const C::Result r = C::evaluate(c.yearly, c.percentage);
		EXPECT_EQ(r.m_steadyYear, c.steadyYear) << ::testing::PrintToString(c.yearly);
		EXPECT_EQ(r.m_drying, c.drying) << ::testing::PrintToString(c.yearly);
	}
}


// Fractions of a second are cut off and not rounded: 31536000.9 s ends a year, 31535999.9 s does
// not. Year 68 ends at 2144448000 s, still below 2^31 = 2147483648, while year 69 would end at
// 2175984000 s and is no longer recognised.
TEST_F(HyrReportFrameMoistureAccumulationTest, YearEnds) {
	typedef HyrMoistureAccumulationCheck C;
	const struct {
		double	t;
		bool	yearEnd;
	} cases[] = {
		{ 0, true }, { 31536000, true }, { 2 * 31536000.0, true }, { 31536000.9, true }, { 31535999.9, false },
		{ 3600, false }, { -31536000, true }, { 68 * 31536000.0, true }, { 2147483647, false },
		// 2^31 s and later, and what no 32-bit integer holds, never end a year
		{ 2147483648.0, false }, { 69 * 31536000.0, false }, { 1e300, false }, { -1e300, false }, { std::nan(""), false },
	};
	for (const auto & c : cases)
		EXPECT_EQ(C::isYearEnd(c.t), c.yearEnd) << c.t;
}


// Checks the parts of the frame that do not depend on the verdict: caption, criterion, time
// reached and the shape of the table.
TEST_F(HyrReportFrameMoistureAccumulationTest, HeadRowsAndCriterion) {
	writeYearly({ 100, 100.5 });
	const std::string criterion = "According to DIN 4108-3 D, a construction is not at risk of further moistening if the "
								  "moisture content of the whole construction becomes stable over time within 10 years. "
								  "Stable means that the moisture accumulated from one year to the next is less than 1%.";
	// Follows the criterion only when the limit differs from 1 %. The number has one decimal, so a
	// limit of 2 reads "2.0 %".
	const std::string note = "<br>In this case a different criterion is used: the accumulation check uses a maximum change rate of ";
	const struct {
		double		percentage;
		// Split into years of 365 days, days and full hours: 400 d 5 h is 1 a 35 d 5 h, and 3599 s
		// are cut down to 0 h. A time of 0 or below counts as no output at all, not as 0 a 0 d 0
		// h.
		double		reachedSeconds;
		std::string	text;
		std::string	available;
	} cases[] = {
		{ 1, 400 * DAY + 5 * 3600, criterion, "Available time | 1 a 35 d 5 h" },
		{ 1.5, 3650 * DAY, criterion + note + "1.5 %", "Available time | 10 a 0 d 0 h" },
		{ 2, 3599, criterion + note + "2.0 %", "Available time | 0 a 0 d 0 h" },
		{ 1, 0, criterion, "Available time | No output data" },
		{ 1, -1, criterion, "Available time | No output data" },
	};
	for (const auto & c : cases) {
		settings().m_moistureAccumulationCheckPercentage = c.percentage;
		test::writeRestartTime(m_tmp.file("wall/var/restart.bin"), c.reachedSeconds);
		HyrReportOutput1D report(&settings(), 10);
		HyrReportFrameAssessmentMoistureAccumulation * f = render1D(report);
		ASSERT_NE(f, nullptr);
		EXPECT_EQ(f->m_captionFrame.text(), "<h2>Moisture accumulation check</h2>");
		EXPECT_EQ(f->m_textFrame.text().toStdString(), c.text) << c.percentage;
		EXPECT_EQ(rowTexts(f->m_resultTable)[0], c.available) << c.reachedSeconds;
		EXPECT_EQ(f->m_resultTable.columnCount(), 2u);
		EXPECT_EQ(f->m_resultTable.headerRowCount(), 0u);
		// The two verdict rows, 2 and 3, are merged across both columns because their texts fill
		// the whole width. Row 1 keeps its label and value apart and must not be merged.
		EXPECT_TRUE(f->m_resultTable.multiColMerge(0, 2));
		EXPECT_TRUE(f->m_resultTable.multiColMerge(0, 3));
		EXPECT_FALSE(f->m_resultTable.multiColMerge(0, 1));
	}
	EXPECT_EQ(HyrMoistureAccumulationCheck::availableTimeText("x", 400 * DAY + 5 * 3600), "1 a 35 d 5 h");
}


// Checks which pair of messages appears when the requested assessments and the chosen source do
// not match, then the two cases in which they match but something else is absent. Each pair names
// a different step for the user to take.
TEST_F(HyrReportFrameMoistureAccumulationTest, MessagePairs) {
	writeYearly({ 100, 100.5 });
	const struct {
		const char *				name;
		std::set<A::AssessmentType>	assessments;
		bool						fromTotal;
		std::string					line1;
		std::string					line2;
	} cases[] = {
		{ "nothing requested", {}, true, "No output data available.", PLEASE_ACTIVATE },
		{ "total requested, layers chosen", { A::MoistureAccumulation }, false,
		  "Moisture accumulation check from single layers activated but no data available.", PLEASE_CHECK },
		{ "layers requested, total chosen", { A::MoistureAccumulationSingle }, true,
		  "Moisture accumulation check from total construction activated but no data available.", PLEASE_CHECK },
		{ "only mould growth", { A::MoldGrowth }, true, "No output data available.", PLEASE_ACTIVATE },
	};
	// Yearly total and layer file both exist for all cases of the loop. The messages therefore
	// follow from what the project requests and the settings choose, not from files that are
	// absent.
	writeSeries("Internal_MoistMassIntegral_1h_0.h6o", 8760, { 1, 1 });
	for (const auto & c : cases) {
		setAssessments(c.assessments);
		settings().m_moistAccumulationFromTotal = c.fromTotal;
		// Switched on so that a layer heading would show up if the frame went on after a message.
		// It stays on for the rest of the test, which is why the last report has that heading.
		settings().m_singleMoistAccumulationOutput = true;
		HyrReportOutput1D report(&settings(), 10);
		HyrReportFrameAssessmentMoistureAccumulation * f = render1D(report);
		ASSERT_NE(f, nullptr);
		const Rows rows = rowTexts(f->m_resultTable);
		EXPECT_EQ(rows[2], c.line1 + " | ") << c.name;
		EXPECT_EQ(rows[3], c.line2 + " | ") << c.name;
		// a message ends the frame: no chart, no layer heading
		EXPECT_EQ(test::itemKinds(*f), (std::vector<std::string>{ "text", "text", "table" })) << c.name;
	}

	// series loaded but no assessment requested any more (the flags come from the project)
	setAssessments({ A::MoistureAccumulation });
	settings().m_moistAccumulationFromTotal = true;
	HyrReportOutput1D report(&settings(), 10);
	render(report);
	// Makes sure that series were loaded; otherwise the changed flag below could not be told apart
	// from a report without data.
	ASSERT_FALSE(report.m_outputHelper.m_moistMassSeries.empty());
	// Cleared after render() and followed by layOut() only, so the frame meets loaded series
	// together with a flag that says they were not requested.
	report.m_outputHelper.m_moistAccumulationTotal = false;
	layOut(report);
	HyrReportFrameAssessmentMoistureAccumulation * f = frame<HyrReportFrameAssessmentMoistureAccumulation>(report, 9);
	ASSERT_NE(f, nullptr);
	EXPECT_EQ(rowTexts(f->m_resultTable)[2], "Assessment for moisture accumulation is not activated. | ");
	EXPECT_EQ(rowTexts(f->m_resultTable)[3], std::string(PLEASE_ACTIVATE) + " | ");

	// the total requested, but only the hourly file written
	QFile::remove(QString::fromStdString(results("Internal_MoistMassIntegral.h6o")));
	// The verdict needs the yearly file. Hourly values of the total do not stand in for it, so the
	// table reports no data although this file was read from the same folder.
	writeSeries("Internal_MoistMassIntegral_1h.h6o", 1, { 1, 2, 3 });
	HyrReportOutput1D hourlyOnly(&settings(), 10);
	f = render1D(hourlyOnly);
	ASSERT_NE(f, nullptr);
	EXPECT_EQ(rowTexts(f->m_resultTable)[2], std::string(NO_DATA) + " | ");
	EXPECT_EQ(rowTexts(f->m_resultTable)[3], std::string(START_AGAIN) + " | ");
	// no chart; the layer heading follows, without layer series
	EXPECT_EQ(test::itemKinds(*f), (std::vector<std::string>{ "text", "text", "table", "text" }));
}


// The hourly file only adds a chart below the table; the verdict still comes from the yearly file.
// The chart needs at least two points to draw a line, so a single value leaves the frame without a
// chart item instead of with an empty one.
TEST_F(HyrReportFrameMoistureAccumulationTest, HourlyTotalChart) {
	writeYearly({ 100, 100.5 });
	writeSeries("Internal_MoistMassIntegral_1h.h6o", 1, { 100, 100.1, 100.2, 100.5 });
	HyrReportOutput1D report(&settings(), 10);
	HyrReportFrameAssessmentMoistureAccumulation * f = render1D(report);
	ASSERT_NE(f, nullptr);
	ASSERT_EQ(test::itemKinds(*f), (std::vector<std::string>{ "text", "text", "table", "timechart" }));
	// The index is the position in the list of item kinds: two texts and the table come first, so
	// the chart is item 3.
	const CHL::LineSeriesContentModel * model = test::chartModel(*f, 3);
	ASSERT_NE(model, nullptr);
	EXPECT_EQ(test::chartSeries(*model), (std::vector<std::string>{ "Moisture content, 4, #0000ff, 2" }));
	EXPECT_EQ(test::chartTitle(*f, 3), "");

	// one hourly point draws nothing
	writeSeries("Internal_MoistMassIntegral_1h.h6o", 1, { 100 });
	HyrReportOutput1D single(&settings(), 10);
	f = render1D(single);
	ASSERT_NE(f, nullptr);
	EXPECT_EQ(test::itemKinds(*f), (std::vector<std::string>{ "text", "text", "table" }));

	// the 2D frame draws the same chart
	writeSeries("Internal_MoistMassIntegral_1h.h6o", 1, { 100, 100.1, 100.2 });
	HyrReportOutput2D report2D(&settings(), 10);
	HyrReportFrameAssessmentMoistureAccumulation2D * f2 = render2D(report2D);
	ASSERT_NE(f2, nullptr);
	ASSERT_EQ(test::itemKinds(*f2), (std::vector<std::string>{ "text", "text", "table", "timechart" }));
	EXPECT_EQ(test::chartSeries(*test::chartModel(*f2, 3)), (std::vector<std::string>{ "Moisture content, 3, #0000ff, 2" }));
}


// The solver's mass integrals are per m² of wall in 1D (elements 1 m high and deep) and per m of
// construction length in 2D: the charts' value axes say so, in both languages.
TEST_F(HyrReportFrameMoistureAccumulationTest, MassAxisPerWallAreaOrLength) {
	writeYearly({ 100, 100.5 });
	writeSeries("Internal_MoistMassIntegral_1h.h6o", 1, { 100, 100.1, 100.2, 100.5 });
	// Gives "no chart" for a null model, so a frame without a chart fails the comparison with a
	// readable text instead of ending the test program.
	const auto yTitle = [](const CHL::LineSeriesContentModel * model) {
		return model == nullptr ? std::string("no chart")
								: model->axisData(CHL::AbstractChartModel::AxisYLeft,
												  CHL::AbstractCartesianChartModel::AxisTitleText).toString().toStdString();
	};
	for (const bool german : { false, true }) {
		SCOPED_TRACE(german ? "German" : "English");
		// Declared before the two reports, so the translation is destroyed after them and is in
		// place while they are laid out. It ends with the pass of the loop.
		std::unique_ptr<test::German> translation;
		if (german) {
			translation.reset(new test::German);
			ASSERT_TRUE(translation->m_loaded);
		}
		HyrReportOutput1D report(&settings(), 10);
		HyrReportFrameAssessmentMoistureAccumulation * f = render1D(report);
		ASSERT_NE(f, nullptr);
		EXPECT_EQ(yTitle(test::chartModel(*f, 3)), german ? "Feuchtemasse in kg/m²" : "Moisture mass in kg/m²");
		HyrReportOutput2D report2D(&settings(), 10);
		HyrReportFrameAssessmentMoistureAccumulation2D * f2 = render2D(report2D);
		ASSERT_NE(f2, nullptr);
		EXPECT_EQ(yTitle(test::chartModel(*f2, 3)), german ? "Feuchtemasse in kg/m" : "Moisture mass in kg/m");
	}
}


// Checks the verdict from the sum of the selected layers, and how it changes when layers are
// deselected, the limit is lowered, the total is chosen instead or the layer charts are switched
// off. The steps share files and settings, so their order matters.
TEST_F(HyrReportFrameMoistureAccumulationTest, LayerMode) {
	setAssessments({ A::MoistureAccumulation, A::MoistureAccumulationSingle });
	settings().m_moistAccumulationFromTotal = false;
	settings().m_singleMoistAccumulationOutput = true;
	setRun(1095, 1095);
	// three years in steps of a month (730 h): year ends at points 0, 12, 24 and 36
	std::vector<double> masonry;
	std::vector<double> plaster;
	// Runs to 36 inclusive, as the end of the third year is needed as a point of its own; 37
	// points are also what the charts are expected to hold. The masonry passes 10, 11, 11.055 and
	// 11.11 at the year ends.
	for (int i = 0; i <= 36; ++i) {
		// the masonry gains 10 % in the first year and 0.5 % in the second and third year
		masonry.push_back(i <= 12 ? 10 + i / 12.0 : i <= 24 ? 11 + 0.055 * (i - 12) / 12 : 11.055 + 0.055 * (i - 24) / 12);
		plaster.push_back(1.0);
	}
	writeSeries("Internal_MoistMassIntegral_1h_0.h6o", 730, masonry);
	writeSeries("Internal_MoistMassIntegral_1h_1.h6o", 730, plaster);
	// the total of the construction would say otherwise
	writeYearly({ 100, 103, 106, 109 });

	{
		// sums 11, 12, 12.055, 12.11: rates 0.0909, 0.00458
		HyrReportOutput1D report(&settings(), 10);
		HyrReportFrameAssessmentMoistureAccumulation * f = render1D(report);
		ASSERT_NE(f, nullptr);
		EXPECT_EQ(rowTexts(f->m_resultTable)[2], "Steady state reached after 2 years. | ");
		EXPECT_EQ(rowTexts(f->m_resultTable)[3], std::string(NO_RISK) + " | ");
		// Item 3 is the chart of the sum, item 4 the layer heading, and items 5 and 6 are the
		// charts of the two layers. The indices used below rely on this order.
		ASSERT_EQ(test::itemKinds(*f), (std::vector<std::string>{ "text", "text", "table", "timechart", "text", "timechart",
																   "timechart" }));
		// the sum has as many points as the first layer
		EXPECT_EQ(test::chartSeries(*test::chartModel(*f, 3)), (std::vector<std::string>{ "Moisture content, 37, #0000ff, 2" }));
		EXPECT_EQ(f->m_layerCaptionFrame.text(), "<h3>Moisture content over time for all layers.</h3>");
		EXPECT_EQ(test::chartTitle(*f, 5), "0 - Masonry");
		EXPECT_EQ(test::chartTitle(*f, 6), "1 - Insulating plaster");
		EXPECT_EQ(test::chartSeries(*test::chartModel(*f, 6)), (std::vector<std::string>{ "Moisture content, 37, #0000ff, 2" }));

		// the plaster deselected: the masonry alone gains 10 % and then 0.5 %, with a chart
		// of its own only
		for (HyrReportOutputHelper::MoistMassSeries & s : report.m_outputHelper.m_moistMassSeries)
			if (s.m_layerIndex == 1)
				s.m_selected = false;
		// The selection is read when the report is laid out, so no new rendering is needed. The
		// masonry alone has the rates 0.1 and 0.005, which again gives year 2; the chart of the
		// sum stays and the plaster loses its own.
		layOut(report);
		EXPECT_EQ(rowTexts(f->m_resultTable)[2], "Steady state reached after 2 years. | ");
		EXPECT_EQ(test::itemKinds(*f), (std::vector<std::string>{ "text", "text", "table", "timechart", "text", "timechart" }));

		// a limit of 0.4 %: the masonry alone (0.5 %) never settles, the sum (0.458 %, 0.456 %) neither
		settings().m_moistureAccumulationCheckPercentage = 0.4;
		// The plaster is still deselected here. The rates of the masonry, 0.1, 0.005 and 0.004975,
		// all lie above 0.004, and as the run of three years is finished the advice is to extend
		// it.
		layOut(report);
		EXPECT_EQ(rowTexts(f->m_resultTable)[2], "Steady state not reached. | ");
		EXPECT_EQ(rowTexts(f->m_resultTable)[3], "Extend simulation time up to 10 years. | ");

		// every layer deselected: no data, the layer heading without charts
		for (HyrReportOutputHelper::MoistMassSeries & s : report.m_outputHelper.m_moistMassSeries)
			s.m_selected = false;
		layOut(report);
		EXPECT_EQ(rowTexts(f->m_resultTable)[2], std::string(NO_DATA) + " | ");
		EXPECT_EQ(rowTexts(f->m_resultTable)[3], std::string(START_AGAIN) + " | ");
		EXPECT_EQ(test::itemKinds(*f), (std::vector<std::string>{ "text", "text", "table", "text" }));
	}

	// the total chosen while both are requested: the yearly total (3 %) decides, the layer
	// charts follow
	settings().m_moistAccumulationFromTotal = true;
	// Back to 1 % after the 0.4 % above. The total has the rates 0.03, 0.0291 and 0.0283, so the
	// verdict differs from the one of the layers and shows which source was used.
	settings().m_moistureAccumulationCheckPercentage = 1;
	{
		// The deselection was kept in the previous report's helper, so both layers are drawn again
		// here. No hourly file of the total exists, hence no chart between table and layer
		// heading.
		HyrReportOutput1D report(&settings(), 10);
		HyrReportFrameAssessmentMoistureAccumulation * f = render1D(report);
		ASSERT_NE(f, nullptr);
		EXPECT_EQ(rowTexts(f->m_resultTable)[2], "Steady state not reached. | ");
		EXPECT_EQ(test::itemKinds(*f), (std::vector<std::string>{ "text", "text", "table", "text", "timechart", "timechart" }));
	}

	// layer charts switched off
	settings().m_moistAccumulationFromTotal = false;
	// Switches off only the layer heading and the charts below it. The chart of the sum belongs to
	// the verdict and stays.
	settings().m_singleMoistAccumulationOutput = false;
	{
		HyrReportOutput1D report(&settings(), 10);
		HyrReportFrameAssessmentMoistureAccumulation * f = render1D(report);
		ASSERT_NE(f, nullptr);
		EXPECT_EQ(test::itemKinds(*f), (std::vector<std::string>{ "text", "text", "table", "timechart" }));
	}
}


// The layers are named as the input report names them: a reference named as the database names
// it ("<name> [<number>]") shows the material file's name in the program's language, in the
// layer charts and in the list of the report's settings; a name of the user's own stays.
TEST_F(HyrReportFrameMoistureAccumulationTest, LayerNamesInTheProgramsLanguage) {
	const std::string masonry = "Masonry (example) [101]";
	// The name is replaced in the material reference and in the layer's reference alike, as the
	// two have to match for the layer to find its material.
	loadReportWall({ { "<MaterialReference name=\"Masonry\"", "<MaterialReference name=\"" + masonry + "\"" },
					 { "<Reference>Masonry</Reference>", "<Reference>" + masonry + "</Reference>" } });
	// The wall was loaded again, so the assessments of SetUp() are set anew on the project now in
	// use.
	setAssessments({ A::MoistureAccumulation, A::MoistureAccumulationSingle });
	settings().m_moistAccumulationFromTotal = false;
	settings().m_singleMoistAccumulationOutput = true;
	setRun(365, 365);
	// 13 points in steps of 730 h reach exactly one year, with year ends at points 0 and 12. The
	// values are constant because only the names matter here.
	writeSeries("Internal_MoistMassIntegral_1h_0.h6o", 730, std::vector<double>(13, 10.0));
	writeSeries("Internal_MoistMassIntegral_1h_1.h6o", 730, std::vector<double>(13, 1.0));
	// Reads the layer names from the settings widget, which takes them from the same report
	// helpers as the charts. If the list widget is not found the result is empty, and the
	// comparison fails without a null access.
	const auto layerList = [this](HyrReportOutput1D & report) {
		HyrReportPreviewMoistAccumulationSettingsWidget widget(nullptr);
		widget.setup(&settings(), &report.m_outputHelper, &report.m_projectHelper);
		std::vector<std::string> texts;
		const QListWidget * list = widget.findChild<QListWidget *>("listWidgetLayerSelection");
		for (int i = 0; list != nullptr && i < list->count(); ++i)
			texts.push_back(list->item(i)->text().toStdString());
		return texts;
	};
	{
		QtVela::LanguageHandler::setLangId("de");
		HyrReportOutput1D report(&settings(), 10);
		HyrReportFrameAssessmentMoistureAccumulation * f = render1D(report);
		const std::vector<std::string> list = layerList(report);
		// Set back before the first assertion: a failing ASSERT leaves the test at once and would
		// otherwise leave German switched on for the tests that follow.
		QtVela::LanguageHandler::setLangId("en");
		ASSERT_NE(f, nullptr);
		EXPECT_EQ(test::chartTitle(*f, 5), "0 - Mauerwerk (Beispiel) [101]");
		EXPECT_EQ(test::chartTitle(*f, 6), "1 - Insulating plaster");
		EXPECT_EQ(list, (std::vector<std::string>{ "0 - Mauerwerk (Beispiel) [101]", "1 - Insulating plaster" }));
	}
	HyrReportOutput1D report(&settings(), 10);
	HyrReportFrameAssessmentMoistureAccumulation * f = render1D(report);
	ASSERT_NE(f, nullptr);
	EXPECT_EQ(test::chartTitle(*f, 5), "0 - " + masonry);
	EXPECT_EQ(layerList(report), (std::vector<std::string>{ "0 - " + masonry, "1 - Insulating plaster" }));
}


// Layers are only summed if their points and year ends match. If they do not, the frame shows no
// verdict and no sum but reports missing data, while the chart of each layer needs no partner and
// is still drawn.
TEST_F(HyrReportFrameMoistureAccumulationTest, LayerSeriesThatDoNotFit) {
	setAssessments({ A::MoistureAccumulationSingle });
	settings().m_moistAccumulationFromTotal = false;
	settings().m_singleMoistAccumulationOutput = true;
	const struct {
		const char *		name;
		std::vector<double>	plaster;
		double				offsetHours;
	} cases[] = {
		// one time point fewer
		{ "different numbers of time points", std::vector<double>(24, 1.0), 0 },
		// as many points, but an hour late: no year end at all
		{ "different numbers of year ends", std::vector<double>(25, 1.0), 1 },
	};
	for (const auto & c : cases) {
		writeSeries("Internal_MoistMassIntegral_1h_0.h6o", 730, std::vector<double>(25, 10.0));
		// The masonry has year ends at points 0, 12 and 24. The plaster has 24 points in the first
		// case; in the second it has 25 points from hour 1 on, so its count fits but three year
		// ends stand against none.
		writeSeries("Internal_MoistMassIntegral_1h_1.h6o", 730, c.plaster, c.offsetHours);
		HyrReportOutput1D report(&settings(), 10);
		HyrReportFrameAssessmentMoistureAccumulation * f = render1D(report);
		ASSERT_NE(f, nullptr);
		EXPECT_EQ(rowTexts(f->m_resultTable)[2], std::string(NO_DATA) + " | ") << c.name;
		EXPECT_EQ(rowTexts(f->m_resultTable)[3], std::string(START_AGAIN) + " | ") << c.name;
		// no sum chart; each layer is still drawn on its own
		EXPECT_EQ(test::itemKinds(*f), (std::vector<std::string>{ "text", "text", "table", "text", "timechart", "timechart" }))
			<< c.name;
	}
}


TEST_F(HyrReportFrameMoistureAccumulationTest, PureThermalProject) {
	// Set in the project although a usable yearly file exists, which shows that the kind of
	// simulation is asked before any data. The frame then holds the message alone, without
	// criterion and table.
	project().m_init.m_balanceEquationModule = "BEHeat";
	writeYearly({ 100, 100.5 });
	HyrReportOutput1D report(&settings(), 10);
	HyrReportFrameAssessmentMoistureAccumulation * f = render1D(report);
	ASSERT_NE(f, nullptr);
	EXPECT_EQ(test::itemKinds(*f), (std::vector<std::string>{ "text" }));
	EXPECT_EQ(f->m_textFrame.text(), "This is a pure thermal simulation. No moisture related assessments are possible.");
	HyrReportOutput2D report2D(&settings(), 10);
	HyrReportFrameAssessmentMoistureAccumulation2D * f2 = render2D(report2D);
	ASSERT_NE(f2, nullptr);
	EXPECT_EQ(test::itemKinds(*f2), (std::vector<std::string>{ "text" }));
	EXPECT_EQ(f2->m_textFrame.text(), "This is a pure thermal simulation. No moisture related assessments are possible.");
}


// In the 2D report only the total counts. The settings that choose layers or layer charts are
// switched on throughout, and none of them may change the verdict, the messages or the items.
TEST_F(HyrReportFrameMoistureAccumulationTest, TwoDimensionalFrameReadsTheTotalOnly) {
	// only the layers requested: the 2D report reads none of them
	setAssessments({ A::MoistureAccumulationSingle });
	writeSeries("Internal_MoistMassIntegral_1h_0.h6o", 730, std::vector<double>(25, 10.0));
	// A yearly total is on disk but was not requested, so the message still says that there is no
	// output.
	writeYearly({ 100, 100.5 });
	settings().m_moistAccumulationFromTotal = false;
	settings().m_singleMoistAccumulationOutput = true;
	{
		HyrReportOutput2D report(&settings(), 10);
		HyrReportFrameAssessmentMoistureAccumulation2D * f = render2D(report);
		ASSERT_NE(f, nullptr);
		EXPECT_EQ(rowTexts(f->m_resultTable)[2], "No output data available. | ");
		EXPECT_EQ(rowTexts(f->m_resultTable)[3], std::string(PLEASE_ACTIVATE) + " | ");
	}

	// the total requested: the settings that choose layers do not apply
	setAssessments({ A::MoistureAccumulation, A::MoistureAccumulationSingle });
	{
		// The rate 0.5 / 100 = 0.005 gives year 1, although the settings choose the layers as
		// source. No layer heading follows, though layer charts are switched on and a layer file
		// exists.
		HyrReportOutput2D report(&settings(), 10);
		HyrReportFrameAssessmentMoistureAccumulation2D * f = render2D(report);
		ASSERT_NE(f, nullptr);
		EXPECT_EQ(rowTexts(f->m_resultTable)[2], "Steady state reached after 1 year. | ");
		EXPECT_EQ(test::itemKinds(*f), (std::vector<std::string>{ "text", "text", "table" }));
		// series loaded, but the total not requested
		report.m_outputHelper.m_moistAccumulationTotal = false;
		layOut(report);
		EXPECT_EQ(rowTexts(f->m_resultTable)[2], "Assessment for moisture accumulation is not activated. | ");
	}

	// the total requested, only the hourly file written
	QFile::remove(QString::fromStdString(results("Internal_MoistMassIntegral.h6o")));
	// As in the 1D frame, hourly values do not replace the yearly file. Here the frame ends with
	// the table, without the layer heading that the 1D frame adds.
	writeSeries("Internal_MoistMassIntegral_1h.h6o", 1, { 1, 2, 3 });
	{
		HyrReportOutput2D report(&settings(), 10);
		HyrReportFrameAssessmentMoistureAccumulation2D * f = render2D(report);
		ASSERT_NE(f, nullptr);
		EXPECT_EQ(rowTexts(f->m_resultTable)[2], std::string(NO_DATA) + " | ");
		EXPECT_EQ(rowTexts(f->m_resultTable)[3], std::string(START_AGAIN) + " | ");
		EXPECT_EQ(test::itemKinds(*f), (std::vector<std::string>{ "text", "text", "table" }));
	}
}

} // namespace
