/*
 * Checks the mould-risk frame of the 1D report: whether a project can be rated, whether its
 * surface data can be used, and what the 80 % test, the isopleth method and the VTT model say. The
 * tests write hourly temperature and humidity at the surface, render a report and compare texts,
 * item kinds and chart series. The frame goes through these stages in order and stops with a
 * message at the first that fails; the 80 % test then comes first, and the two other methods
 * follow if switched on. Chart positions therefore depend on the options.
 */
#include <cmath>
#include <string>
#include <vector>

#include <QColor>
#include <QFile>

#include <gtest/gtest.h>

#include <HYGRION_Assessment.h>
#include <HYGRION_Project.h>

#include "AssessmentTestSupport.h"
#include "HyrReportFrameAssessmentMouldRisk.h"
#include "HyrReportOutput1D.h"
#include "ReportTestSupport.h"

namespace {

// The kinds of a frame's items in their order. Chart indices in the tests are positions in such a
// list, so an item added to the frame moves the charts behind it.
typedef std::vector<std::string> Kinds;
typedef HYGRION::Assessment A;

// Shown in the message frame of a project that can be rated. The same frame carries the reason if
// it cannot, so this text also proves that all checks on the project were passed.
const char * const INTRODUCTION =
	"According to DIN 4108-3 D, a mould risk assessment can be carried out in 2 steps:<ul> <li>check if relative "
	"humidity is always below 80% (very far on the safe side).</li><li>use a dynamic model according WTA 6.3.</li></ul>"
	"<br>The test against the 80% limit is always performed. The other tests can be used if the first test shows a "
	"certain mould risk.";
const char * const SAFE_SIDE_NOTE =
	"<br>Please note that this test is very much on the safe side. Values above 80% do not mean that mould will grow. "
	"In this case, further testing using a dynamic prediction method is required.";
const char * const ISOPLETH_RESULT = "The isopleth mould check according WTA 6.3 show the following result:<br>";
const char * const VTT_RESULT = "The VTT mould risk assessment show the following result:<br>";
const char * const GREEN_NO_RISK = "<font color=\"green\">No risk for mould growth.</font";

/*! The mould-risk frame of the 1D assessment report over the report wall "wall.h6p" (outdoor
	on the left, indoor on the right) with the surface climate written into "wall/results".
*/
class HyrReportFrameMouldRiskTest : public test::ReportFrameTest {
protected:
	// Starts with the sketch and both dynamic methods off, so that a test sees only the 80 % part
	// unless it switches something on. The assessments come last because they belong to the
	// project that loadReportWall() loads.
	void SetUp() override {
		test::ReportFrameTest::SetUp();
		loadReportWall();
		settings().m_frameIds = { 11 };
		settings().m_mouldCheckConstruction = false;
		settings().m_mouldCheckIsopleths = false;
		settings().m_mouldCheckVTT = false;
		settings().m_mouldCheckVTTMaterial = 1;
		settings().m_mouldCheckVTTSurface = 1;
		settings().m_mouldCheckVTTDecline = 1;
		project().m_assessment.m_assessmentTypes = { A::MoldGrowth };
	}

	HYGRION::Project & project() { return m_handler.project(); }
	std::string results(const std::string & name) const { return m_tmp.file("wall/results/" + name); }

	/*! The surface climate, hourly from hour 'firstHour' on. */
	void writeClimate(const std::vector<double> & T, const std::vector<double> & RH, double firstHour = 0) {
		std::vector<double> hoursT;
		for (std::size_t i = 0; i < T.size(); ++i)
			hoursT.push_back(firstHour + i);
		std::vector<double> hoursRH;
		for (std::size_t i = 0; i < RH.size(); ++i)
			hoursRH.push_back(firstHour + i);
		test::writeSurfaceOutput(results("Internal_MouldCheckTemperature.h6o"), hoursT, T, "Temperature", "C");
		test::writeSurfaceOutput(results("Internal_MouldCheckRH.h6o"), hoursRH, RH, "RelativeHumidity", "%");
	}
	/*! n hours of a constant climate. */
	void writeConstantClimate(std::size_t n, double T, double RH) {
		// With n points the climate lasts n - 1 hours, which matters for the isopleth sums.
		writeClimate(std::vector<double>(n, T), std::vector<double>(n, RH));
	}

	HyrReportFrameAssessmentMouldRisk * renderFrame(HyrReportOutput1D & report) {
		render(report);
		return frame<HyrReportFrameAssessmentMouldRisk>(report, 11);
	}
};


// Each case breaks one or more conditions, and the expected message shows which check comes first:
// kind of simulation, selection of the assessment, dimension, then the types of the two sides.
// Usable climate data exist throughout, so no message can come from them.
TEST_F(HyrReportFrameMouldRiskTest, ProjectsThatCannotBeRated) {
	writeConstantClimate(10, 20, 50);
	const std::string thermal = "This is a pure thermal simulation. No moisture related assessments are possible.";
	const std::string disabled = "Mould risk check is disabled in assessment settings.";
	const std::string notOneD = "Construction is not one-dimensional. A mould risk assessment is currently not possible.";
	const std::string sides = "Construction has a non valid interface definition (e.g. both sides outside). A mould risk "
							  "assessment is currently not possible.";
	const struct {
		const char *	name;
		const char *	module;
		bool			selected;
		// Types 0 and 1 pass as one-dimensional, since cases with them get as far as the check of
		// the sides; 2 and 3 stop before it.
		int				type;		// HyrReportProjectHelper::projectType_t
		// For both sides 0 is indoor, 1 outdoor, 2 ground and 3 none. A rating needs indoor on one
		// side and outdoor or ground on the other.
		int				left;
		int				right;
		std::string		message;
	} cases[] = {
		// the checks are made in this order: the first that fails speaks
		{ "pure thermal", "BEHeat", true, 0, 1, 0, thermal },
		{ "pure thermal, not selected, 2D", "bEheAt", false, 2, 0, 0, thermal },
		{ "not selected", "BEHeatMoisture", false, 0, 1, 0, disabled },
		{ "not selected, 2D", "BEHeatMoisture", false, 2, 1, 0, disabled },
		{ "two-dimensional", "BEHeatMoisture", true, 2, 1, 0, notOneD },
		{ "no construction", "BEHeatMoisture", true, 3, 1, 0, notOneD },
		{ "two-dimensional, both outside", "BEHeatMoisture", true, 2, 1, 1, notOneD },
		{ "both ends indoor", "BEHeatMoisture", true, 0, 0, 0, sides },
		{ "both ends outdoor", "BEHeatMoisture", true, 0, 1, 1, sides },
		{ "ground and ground", "BEHeatMoisture", true, 1, 2, 2, sides },
		{ "indoor and none", "BEHeatMoisture", true, 0, 0, 3, sides },
		{ "none and indoor", "BEHeatMoisture", true, 1, 3, 0, sides },
	};
	for (const auto & c : cases) {
		// One case spells the module "bEheAt", so the comparison has to ignore upper and lower
		// case.
		project().m_init.m_balanceEquationModule = c.module;
		project().m_assessment.m_assessmentTypes.clear();
		if (c.selected)
			project().m_assessment.m_assessmentTypes = { A::MoistureAccumulation, A::MoldGrowth };
		else
			project().m_assessment.m_assessmentTypes = { A::MoistureAccumulation, A::IceCriteriaDIN4108 };
		// The steps are made one by one here instead of through renderFrame(), so that the
		// helper's values can be overwritten after setReportData() and before the frame is laid
		// out.
		HyrReportOutput1D report(&settings(), 10);
		m_data.m_1 = &m_handler.project();
		report.setReportData(&m_data);
		report.m_projectHelper.m_constructionType = static_cast<HyrReportProjectHelper::projectType_t>(c.type);
		report.m_projectHelper.m_leftSideType = c.left;
		report.m_projectHelper.m_rightSideType = c.right;
		report.updateVisibility();
		layOut(report);
		HyrReportFrameAssessmentMouldRisk * f = frame<HyrReportFrameAssessmentMouldRisk>(report, 11);
		ASSERT_NE(f, nullptr);
		// Title and message only: a project that cannot be rated gets neither the introduction nor
		// a chart.
		EXPECT_EQ(test::itemKinds(*f), (Kinds{ "text", "text" })) << c.name;
		EXPECT_EQ(f->m_titleFrame.text(), "<h2>Check for mould risk at inner surface</h2>") << c.name;
		EXPECT_EQ(f->m_messageFrame.text().toStdString(), c.message) << c.name;
	}

	// ends of the construction that can be rated: indoor on either side, outdoor or ground on
	// the other
	project().m_init.m_balanceEquationModule = "BEHeatMoisture";
	project().m_assessment.m_assessmentTypes = { A::MoldGrowth };
	// The first pair is written with its type, as the bare braces after it give the compiler no
	// element type for the list.
	for (const auto & [left, right] : { std::pair<int, int>(1, 0), { 0, 1 }, { 2, 0 }, { 0, 2 } }) {
		HyrReportOutput1D report(&settings(), 10);
		m_data.m_1 = &m_handler.project();
		report.setReportData(&m_data);
		report.m_projectHelper.m_leftSideType = left;
		report.m_projectHelper.m_rightSideType = right;
		report.updateVisibility();
		layOut(report);
		HyrReportFrameAssessmentMouldRisk * f = frame<HyrReportFrameAssessmentMouldRisk>(report, 11);
		ASSERT_NE(f, nullptr);
		EXPECT_EQ(f->m_messageFrame.text().toStdString(), INTRODUCTION) << left << " " << right;
	}

	// a project with the indoor interface at both ends
	loadReportWall({ { "<Reference>Outside</Reference>", "<Reference>Inside</Reference>" } });
	// Set again because the wall was loaded anew. Here the sides come from the project file
	// itself, which checks that the helper recognises two indoor ends without values set by hand.
	project().m_assessment.m_assessmentTypes = { A::MoldGrowth };
	HyrReportOutput1D report(&settings(), 10);
	HyrReportFrameAssessmentMouldRisk * f = renderFrame(report);
	ASSERT_NE(f, nullptr);
	EXPECT_EQ(f->m_messageFrame.text().toStdString(), sides);
}


// Checks the optional sketch, which puts two more items, drawing and caption, between introduction
// and 80 % heading and so moves the humidity chart from item 3 to item 5. The marker has to lie on
// the indoor side, whichever side that is.
TEST_F(HyrReportFrameMouldRiskTest, ConstructionSketchMarksTheInnerSurface) {
	writeConstantClimate(10, 20, 50);
	settings().m_mouldCheckConstruction = true;
	HyrReportOutput1D report(&settings(), 10);
	HyrReportFrameAssessmentMouldRisk * f = renderFrame(report);
	ASSERT_NE(f, nullptr);
	EXPECT_EQ(test::itemKinds(*f), (Kinds{ "text", "text", "construction", "text", "text", "timechart", "text" }));
	EXPECT_EQ(f->m_sketchCaptionFrame.text(), "Construction sketch with marked area (boundary) for mould check.");
	// indoor on the right: the marker at the sum of the cell widths, 0.2 + 0.05 m
	ASSERT_EQ(f->m_constructionView->setup().m_lineMarkers.size(), 1);
	const QtVela::ConstructionGraphicsSceneBase::LineMarker & marker = f->m_constructionView->setup().m_lineMarkers.front();
	// Positions are counted from the left end of the wall, so an indoor surface on the right lies
	// at the full thickness, 0.2 + 0.05 = 0.25 m.
	EXPECT_DOUBLE_EQ(marker.m_pos, 0.25);
	EXPECT_EQ(marker.m_text, "Mould check");
	EXPECT_EQ(marker.m_pen.color(), QColor("aqua"));
	EXPECT_EQ(marker.m_pen.widthF(), 1.0);
	EXPECT_EQ(marker.m_pen.style(), Qt::SolidLine);
	EXPECT_EQ(marker.m_pen.capStyle(), Qt::SquareCap);
	EXPECT_EQ(marker.m_pen.joinStyle(), Qt::BevelJoin);
	EXPECT_EQ(f->m_constructionView->setup().m_visibleItems, 7);
	// laid out again, the sketch holds its layers once
	const int layers = f->m_constructionView->setup().m_layers.size();
	EXPECT_EQ(layers, 2);
	// The frame is reused when a report is laid out again, so layers and items have to be replaced
	// and not added. Otherwise the sketch would hold four layers after this call.
	layOut(report);
	EXPECT_EQ(f->m_constructionView->setup().m_layers.size(), layers);
	EXPECT_EQ(f->itemCount(), 7u);

	// indoor on the left: the marker at 0
	report.m_projectHelper.m_leftSideType = 0;
	// Changed in the helper and followed by layOut() alone, so the marker is worked out anew from
	// the sides at each layout and not kept from the first.
	report.m_projectHelper.m_rightSideType = 1;
	layOut(report);
	EXPECT_DOUBLE_EQ(f->m_constructionView->setup().m_lineMarkers.front().m_pos, 0);
}


// Errors in the data are shown where the result of the 80 % test would stand, below the
// introduction, and end the frame. The order of the checks is fixed as well: temperature comes
// before humidity, as the case without any time points shows.
TEST_F(HyrReportFrameMouldRiskTest, SurfaceDataThatCannotBeUsed) {
	const struct {
		const char *		name;
		std::vector<double>	T;
		std::vector<double>	RH;
		std::string			TUnit;
		std::string			RHUnit;
		std::string			error;
	} cases[] = {
		{ "no temperature time points", {}, { 50 }, "C", "%", "Temperature data not valid (no time points)." },
		{ "no humidity time points", { 20 }, {}, "C", "%", "Relative humidity data not valid (no time points)." },
		{ "neither has time points", {}, {}, "C", "%", "Temperature data not valid (no time points)." },
		{ "different lengths", { 20, 20, 20 }, { 50, 50 }, "C", "%",
		  "Temperature and relative humidity data not valid (not the same size)." },
		{ "unknown unit", { 20 }, { 50 }, "degrees", "%", "Mould check data not valid. Unit 'degrees' not found." },
		{ "no unit", { 20 }, { 50 }, "C", "", "Mould check data not valid. Unit '' not found." },
	};
	for (const auto & c : cases) {
		// The hours are made separately for the two files, because several cases need series of
		// different length or none at all.
		std::vector<double> hours;
		for (std::size_t i = 0; i < c.T.size(); ++i)
			hours.push_back(i);
		test::writeSurfaceOutput(results("Internal_MouldCheckTemperature.h6o"), hours, c.T, "Temperature", c.TUnit);
		hours.clear();
		for (std::size_t i = 0; i < c.RH.size(); ++i)
			hours.push_back(i);
		test::writeSurfaceOutput(results("Internal_MouldCheckRH.h6o"), hours, c.RH, "RelativeHumidity", c.RHUnit);
		HyrReportOutput1D report(&settings(), 10);
		HyrReportFrameAssessmentMouldRisk * f = renderFrame(report);
		ASSERT_NE(f, nullptr);
		// title, introduction and the error
		EXPECT_EQ(test::itemKinds(*f), (Kinds{ "text", "text", "text" })) << c.name;
		EXPECT_EQ(f->m_messageFrame.text().toStdString(), INTRODUCTION) << c.name;
		EXPECT_EQ(f->m_limit80ResultFrame.text().toStdString(), "Data not valid.<br>" + c.error) << c.name;
	}

	// a unit of another kind: the conversion's own error follows the prefix
	writeClimate({ 20 }, { 50 });
	// Overwrites the temperature only. The unit kg is known but cannot be converted to a
	// temperature, which is a different failure from a unit that is not found.
	test::writeSurfaceOutput(results("Internal_MouldCheckTemperature.h6o"), { 0 }, { 20 }, "Temperature", "kg");
	{
		HyrReportOutput1D report(&settings(), 10);
		HyrReportFrameAssessmentMouldRisk * f = renderFrame(report);
		ASSERT_NE(f, nullptr);
		EXPECT_TRUE(f->m_limit80ResultFrame.text().startsWith("Data not valid.<br>Mould check data not valid. "))
			<< f->m_limit80ResultFrame.text().toStdString();
		// The prefix checked above has 47 characters, so a longer text than 50 proves that a
		// message of the conversion follows. Its wording is left open.
		EXPECT_GT(f->m_limit80ResultFrame.text().size(), 50);
	}

	// either file missing; with the sketch on, the error follows it
	settings().m_mouldCheckConstruction = true;
	for (const char * missing : { "Internal_MouldCheckTemperature.h6o", "Internal_MouldCheckRH.h6o" }) {
		// Writes both files again in each pass, so that only the one removed next is missing and
		// not the one from the pass before as well.
		writeConstantClimate(5, 20, 50);
		ASSERT_TRUE(QFile::remove(QString::fromStdString(results(missing))));
		HyrReportOutput1D report(&settings(), 10);
		HyrReportFrameAssessmentMouldRisk * f = renderFrame(report);
		ASSERT_NE(f, nullptr);
		EXPECT_EQ(test::itemKinds(*f), (Kinds{ "text", "text", "construction", "text", "text" })) << missing;
		EXPECT_EQ(f->m_limit80ResultFrame.text(), "Data not valid.<br>Output data doesn't exist.") << missing;
	}
}


// The limit itself still counts as no risk: 48 values of exactly 80 pass, while one value of
// 80.0001 among lower ones is enough for the warning. Duration plays no part, so even a single
// point is rated.
TEST_F(HyrReportFrameMouldRiskTest, LimitOf80Percent) {
	const struct {
		const char *		name;
		std::vector<double>	RH;
		bool				above;
	} cases[] = {
		{ "exactly 80 everywhere", std::vector<double>(48, 80.0), false },
		{ "one value of 80.0001", { 80, 70, 80.0001, 60 }, true },
		{ "dry", { 50, 40 }, false },
		{ "one point", { 95 }, true },
	};
	for (const auto & c : cases) {
		writeClimate(std::vector<double>(c.RH.size(), 20), c.RH);
		HyrReportOutput1D report(&settings(), 10);
		HyrReportFrameAssessmentMouldRisk * f = renderFrame(report);
		ASSERT_NE(f, nullptr);
		// without the two dynamic models only the 80 % test follows the introduction
		ASSERT_EQ(test::itemKinds(*f), (Kinds{ "text", "text", "text", "timechart", "text" })) << c.name;
		EXPECT_EQ(f->m_limit80HeadingFrame.text(), "<h3>Check for 80% relative humidity according DIN 4108-2</h3>");
		EXPECT_EQ(f->m_limit80ResultFrame.text().toStdString(),
				  std::string(c.above ? "At least one value is higher than 80% RH. Mould growth is possible."
									  : "No value is higher than 80%. Mould growth is very unlikely.") + SAFE_SIDE_NOTE)
			<< c.name;
		const std::string points = std::to_string(c.RH.size());
		EXPECT_EQ(test::chartSeries(*test::chartModel(*f, 3)),
				  (std::vector<std::string>{ "Relative humidity, " + points + ", #87ceeb, 2", "Limit, 2, #0000ff, 4" }))
			<< c.name;
		EXPECT_EQ(test::chartTitle(*f, 3), "Relative humidity at inner surface in the last year");
	}
}


// Checks which part of the series is rated. The window is the last 365 days; if the series is
// shorter it starts at the time 0, or at the first point when the series starts later. A series
// that ends before the time 0 is taken whole.
TEST_F(HyrReportFrameMouldRiskTest, TheLastYearIsEvaluated) {
	// 400 days, wet in the first 35 days only: the last 365 days (8761 points from hour 840
	// on) are dry
	const std::size_t n = 400 * 24 + 1;
	std::vector<double> RH(n, 60);
	// Fills the hours 0 to 839. The series ends at hour 9600, so the window starts at 9600 - 8760
	// = 840, the first dry hour, and holds 8761 points with both ends included.
	for (std::size_t i = 0; i < 35 * 24; ++i)
		RH[i] = 99;
	writeClimate(std::vector<double>(n, 20), RH);
	settings().m_mouldCheckIsopleths = true;
	settings().m_mouldCheckVTT = true;
	{
		HyrReportOutput1D report(&settings(), 10);
		HyrReportFrameAssessmentMouldRisk * f = renderFrame(report);
		ASSERT_NE(f, nullptr);
		EXPECT_TRUE(f->m_limit80ResultFrame.text().startsWith("No value is higher than 80%."));
		// The 840 wet hours at the start would exceed the one-day sum many times over, so a
		// verdict without risk shows that the isopleth method uses the same window as the 80 %
		// test. The VTT line below checks this for the index.
		EXPECT_EQ(f->m_isoplethResultFrame.text().toStdString(), std::string(ISOPLETH_RESULT) + GREEN_NO_RISK);
		EXPECT_EQ(f->m_vttResultFrame.text().toStdString(), std::string(VTT_RESULT) + GREEN_NO_RISK);
		EXPECT_EQ(test::chartSeries(*test::chartModel(*f, 3))[0], "Relative humidity, 8761, #87ceeb, 2");
		// With both dynamic methods on, the VTT chart is item 10; without the isopleths it would
		// be item 7.
		EXPECT_EQ(test::chartSeries(*test::chartModel(*f, 10))[0], "VTT mould index, 8761, #ff00ff, 2");
	}
	// one hour more of the wet start inside the window: hour 840 is its first point
	RH[840] = 81;
	// Writes the temperature again as well, as both files have to keep the same number of points.
	writeClimate(std::vector<double>(n, 20), RH);
	{
		HyrReportOutput1D report(&settings(), 10);
		HyrReportFrameAssessmentMouldRisk * f = renderFrame(report);
		ASSERT_NE(f, nullptr);
		EXPECT_TRUE(f->m_limit80ResultFrame.text().startsWith("At least one value is higher than 80% RH."));
	}

	// a short series that reaches the time 0 is taken from there on
	test::writeSurfaceOutput(results("Internal_MouldCheckRH.h6o"), { -30, -20, 0, 10 }, { 85, 60, 60, 60 }, "RelativeHumidity",
							 "%");
	test::writeSurfaceOutput(results("Internal_MouldCheckTemperature.h6o"), { -30, -20, 0, 10 }, { 20, 20, 20, 20 },
							 "Temperature", "C");
	{
		HyrReportOutput1D report(&settings(), 10);
		HyrReportFrameAssessmentMouldRisk * f = renderFrame(report);
		ASSERT_NE(f, nullptr);
		// The only value above 80 lies at -30 h. As the verdict is without risk and the chart has
		// 2 points, both were taken from the points at 0 and 10 h alone.
		EXPECT_TRUE(f->m_limit80ResultFrame.text().startsWith("No value is higher than 80%."));
		EXPECT_EQ(test::chartSeries(*test::chartModel(*f, 3))[0], "Relative humidity, 2, #87ceeb, 2");
	}
	// one that ends before the time 0 would leave an empty window with verdicts on no data:
	// it is taken whole, its limit lines from its first point on
	test::writeSurfaceOutput(results("Internal_MouldCheckRH.h6o"), { -30, -20, -10 }, { 85, 60, 60 }, "RelativeHumidity", "%");
	test::writeSurfaceOutput(results("Internal_MouldCheckTemperature.h6o"), { -30, -20, -10 }, { 20, 20, 20 }, "Temperature",
							 "C");
	{
		HyrReportOutput1D report(&settings(), 10);
		HyrReportFrameAssessmentMouldRisk * f = renderFrame(report);
		ASSERT_NE(f, nullptr);
		EXPECT_TRUE(f->m_limit80ResultFrame.text().startsWith("At least one value is higher than 80% RH."));
		EXPECT_EQ(test::chartSeries(*test::chartModel(*f, 3)),
				  (std::vector<std::string>{ "Relative humidity, 3, #87ceeb, 2", "Limit, 2, #0000ff, 4" }));
		const CHL::LineSeriesContentModel * model = test::chartModel(*f, 3);
		// Series 1 is the limit line. Its ends have to lie on the first and last humidity point,
		// here at -30 and -10 h, so that it does not start at the time 0 outside the data.
		EXPECT_DOUBLE_EQ(model->xValues(1)[0], model->xValues(0)[0]);
		EXPECT_DOUBLE_EQ(model->xValues(1)[1], model->xValues(0)[2]);
		EXPECT_EQ(test::chartSeries(*test::chartModel(*f, 10))[0], "VTT mould index, 3, #ff00ff, 2");
	}

	// a series shorter than a year is taken whole, from its first hour on
	test::writeSurfaceOutput(results("Internal_MouldCheckRH.h6o"), { 5, 6, 7 }, { 85, 60, 60 }, "RelativeHumidity", "%");
	test::writeSurfaceOutput(results("Internal_MouldCheckTemperature.h6o"), { 5, 6, 7 }, { 20, 20, 20 }, "Temperature", "C");
	{
		HyrReportOutput1D report(&settings(), 10);
		HyrReportFrameAssessmentMouldRisk * f = renderFrame(report);
		ASSERT_NE(f, nullptr);
		// The high value stands at hour 5, the first point of the series, and must not be lost
		// when the window begins there.
		EXPECT_TRUE(f->m_limit80ResultFrame.text().startsWith("At least one value is higher than 80% RH."));
		EXPECT_EQ(test::chartSeries(*test::chartModel(*f, 3))[0], "Relative humidity, 3, #87ceeb, 2");
	}
}


// Each germination line has its own sum: the hours above it divided by its duration in hours.
// Mould is possible as soon as one sum exceeds 1, as with 25/24; the lowest curve, the limit,
// shows no risk by itself, however long it is exceeded.
TEST_F(HyrReportFrameMouldRiskTest, Isopleths) {
	settings().m_mouldCheckIsopleths = true;
	const std::string possible = std::string(ISOPLETH_RESULT) + "<font color=\"red\">Mould growth is possible.</font";
	const std::string noRisk = std::string(ISOPLETH_RESULT) + GREEN_NO_RISK;
	const struct {
		const char *	name;
		// Points, not hours of exposure: n points give n - 1 steps. A single point at 99 %
		// therefore has sums of 0 and no risk, although the 80 % test warns for one point.
		std::size_t		hours;
		double			RH;
		std::string		verdict;
	} cases[] = {
		// 25 hourly steps above the one-day line (91.087 at 20 C): 25/24
		{ "26 points at 95 %", 26, 95, possible },
		// 23/24, and 23/48 ... on the longer lines
		{ "24 points at 95 %", 24, 95, noRisk },
		// between LIM (75.659) and the sixteen-day line (78.101): only the LIM sum grows
		{ "above LIM only", 2000, 77, noRisk },
		// 399 hours above the sixteen-day line, below the eight-day line (80.691): 399/384
		{ "more than sixteen days above the sixteen-day line", 400, 79, possible },
		{ "one point", 1, 99, noRisk },
	};
	for (const auto & c : cases) {
		writeConstantClimate(c.hours, 20, c.RH);
		HyrReportOutput1D report(&settings(), 10);
		HyrReportFrameAssessmentMouldRisk * f = renderFrame(report);
		ASSERT_NE(f, nullptr);
		ASSERT_EQ(test::itemKinds(*f), (Kinds{ "text", "text", "text", "timechart", "text", "text", "linechart", "text" }))
			<< c.name;
		EXPECT_EQ(f->m_isoplethHeadingFrame.text(), "<h3>Check using Isopleth method according WTA 6.3</h3>");
		EXPECT_EQ(f->m_isoplethResultFrame.text().toStdString(), c.verdict) << c.name;
		EXPECT_EQ(test::chartSeries(*test::chartModel(*f, 6)),
				  (std::vector<std::string>{ "Surface data, " + std::to_string(c.hours) + ", #87ceeb, 2",
											 "Germination after 1 day, 97, #0000ff, 1",
											 "Germination after 2 days, 108, #0000ff, 1",
											 "Germination after 4 days, 114, #0000ff, 1",
											 "Germination after 8 days, 119, #0000ff, 1",
											 "Germination after 16 days, 121, #0000ff, 1",
											 "Limit for germination, 121, #ff0000, 2" }))
			<< c.name;
		EXPECT_EQ(test::chartTitle(*f, 6), "Isopleths for the last year");
	}
	typedef CHL::AbstractLineSeriesModel M;
	writeConstantClimate(5, 20, 95);
	HyrReportOutput1D report(&settings(), 10);
	HyrReportFrameAssessmentMouldRisk * f = renderFrame(report);
	ASSERT_NE(f, nullptr);
	const CHL::LineSeriesContentModel * model = test::chartModel(*f, 6);
	// the surface data as diagonal crosses without a line
	EXPECT_EQ(model->seriesData(0, M::SeriesMarkerStyle).toInt(), CHL::ReportFrameItemLineDataChart::XCross);
	// Fixes the number behind XCross as well, so a changed order of the marker styles is noticed
	// here.
	EXPECT_EQ(model->seriesData(0, M::SeriesMarkerStyle).toInt(), 9);
	EXPECT_EQ(model->seriesData(0, M::SeriesMarkerSize).toUInt(), 2u);
	EXPECT_EQ(model->seriesData(1, M::SeriesMarkerStyle).toInt(), -1);
}


namespace {

/*! Relative luminance of an sRGB colour (0 black, 1 white). */
double relativeLuminance(const QColor & c) {
	// Undoes the sRGB coding of one channel: a straight line for dark values, a power curve above.
	// Only these linear values may be added up with weights, which sum to 1, so white gives 1 and
	// black 0.
	auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
	return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

} // namespace


// The three verdict colours read as text on white and stay visible when printed in greyscale.
TEST(HyrReportFrameMouldRiskColours, VerdictsReadOnWhiteAndInGreyscale) {
	for (const char * name : { "green", "red", HyrReportFrameAssessmentMouldRisk::MEDIUM_RISK_COLOR }) {
		const QColor colour = QColor::fromString(name);
		ASSERT_TRUE(colour.isValid()) << name;
		// Contrast against white, whose luminance is 1: (1 + 0.05) / (L + 0.05). Black reaches 21
		// and white 1.
		const double contrast = 1.05 / (relativeLuminance(colour) + 0.05);
		// Pure red sets this bound: its luminance is 0.2126, which gives 1.05 / 0.2626, about 4.0.
		// The medium colour has to meet the higher bound of 4.5 below.
		EXPECT_GE(contrast, 3.9) << name;
		// grey of a black-and-white print: clearly darker than the paper
		EXPECT_LT(qGray(colour.rgb()), 160) << name;
	}
	// the medium colour itself: a yellow hue (red and green dominate) of text contrast
	const QColor medium = QColor::fromString(HyrReportFrameAssessmentMouldRisk::MEDIUM_RISK_COLOR);
	EXPECT_GE(1.05 / (relativeLuminance(medium) + 0.05), 4.5);
	EXPECT_GT(medium.red(), 2 * medium.blue());
	EXPECT_GT(medium.green(), 2 * medium.blue());
	// Hues from 30 to 60 degrees lie between orange and yellow. For #9a6a00, the colour of the
	// medium verdict in VTTRiskLevels, the hue is 60 * 106 / 154, about 41 degrees, and the
	// contrast about 4.7.
	EXPECT_GT(medium.hueF(), 30.0 / 360);
	EXPECT_LT(medium.hueF(), 60.0 / 360);
	// plain yellow, as a check of the measure: unreadable on white
	EXPECT_LT(1.05 / (relativeLuminance(QColor(Qt::yellow)) + 0.05), 1.2);
}


// The verdict follows the highest index in the window, not the last one. Wet hours come first and
// 2000 dry hours after them, so in the last case the index has long fallen when the series ends,
// and the risk is still rated as high.
TEST_F(HyrReportFrameMouldRiskTest, VTTRiskLevels) {
	settings().m_mouldCheckVTT = true;
	const struct {
		const char *	name;
		// With the rates given below, 200 h reach 0.8. The index is 1 after about 250 h, so 300 h
		// give 1 + 50 * 0.008 = 1.4 and 400 h give 1 + 150 * 0.008 = 2.2.
		std::size_t		wetHours;
		std::string		verdict;
	} cases[] = {
		// classes 1/1/1 at 20 C and 97 %: about 0.004 per hour up to 1, twice that above it
		{ "dry", 0, GREEN_NO_RISK },
		{ "index up to about 0.8", 200, GREEN_NO_RISK },
		// up to about 1.4, then falling: stays between 1 and 2
		{ "index between 1 and 2", 300, "<font color=\"#9a6a00\">Medium risk for mould growth.</font" },
		// past 1.5 and 2.0 (about 2.2), falling below 1 again in the dry weeks that follow
		{ "index past 2", 400, "<font color=\"red\">High risk for mould growth.</font" },
	};
	for (const auto & c : cases) {
		std::vector<double> RH(c.wetHours, 97);
		RH.insert(RH.end(), 2000, 50);
		writeClimate(std::vector<double>(RH.size(), 20), RH);
		HyrReportOutput1D report(&settings(), 10);
		HyrReportFrameAssessmentMouldRisk * f = renderFrame(report);
		ASSERT_NE(f, nullptr);
		ASSERT_EQ(test::itemKinds(*f), (Kinds{ "text", "text", "text", "timechart", "text", "text", "text", "timechart", "text" }))
			<< c.name;
		EXPECT_EQ(f->m_vttHeadingFrame.text(), "<h3>Check using VTT model according WTA 6.3</h3>");
		EXPECT_TRUE(f->m_vttExplanationFrame.text().startsWith(
			"The VTT model is a dynamic mould prediction model. The result is a mould index where each number has the "
			"following meaning<ul> 0 - no growth<br>1 - microscopically visible, incipient growth<br>"));
		EXPECT_TRUE(f->m_vttExplanationFrame.text().endsWith(
			"<ul><li>below yellow - no mould growth possible (green area).</li><li>between yellow and red - medium risk "
			"for mould growth (yellow area)</li><li>above red - high risk for mould growth (red area)</li></ul>"));
		EXPECT_EQ(f->m_vttResultFrame.text().toStdString(), std::string(VTT_RESULT) + c.verdict) << c.name;
		// Without the isopleths the VTT chart is item 7. The two limits are lines of two points
		// each, drawn in the colours that the explanation above the chart names.
		EXPECT_EQ(test::chartSeries(*test::chartModel(*f, 7)),
				  (std::vector<std::string>{ "VTT mould index, " + std::to_string(RH.size()) + ", #ff00ff, 2",
											 "Limit yellow, 2, #ffff00, 4", "Limit red, 2, #ff0000, 4" }))
			<< c.name;
		EXPECT_EQ(test::chartTitle(*f, 7), "VTT mould index in the last year");
	}

	// a relative humidity of 0 is no growth condition and no error
	writeConstantClimate(10, 20, 0);
	HyrReportOutput1D report(&settings(), 10);
	HyrReportFrameAssessmentMouldRisk * f = renderFrame(report);
	ASSERT_NE(f, nullptr);
	EXPECT_EQ(f->m_vttResultFrame.text().toStdString(), std::string(VTT_RESULT) + GREEN_NO_RISK);

	// the classes of the settings are used: resistant material and surface stay green
	std::vector<double> RH(600, 97);
	// 600 wet hours are more than the 400 that led to a high risk with the classes 1/1/1. The
	// verdict without risk can therefore only come from the material and surface classes set
	// below; the decline class stays at 1.
	RH.insert(RH.end(), 100, 50);
	writeClimate(std::vector<double>(RH.size(), 20), RH);
	settings().m_mouldCheckVTTMaterial = 4;
	settings().m_mouldCheckVTTSurface = 4;
	HyrReportOutput1D resistant(&settings(), 10);
	f = renderFrame(resistant);
	ASSERT_NE(f, nullptr);
	EXPECT_EQ(f->m_vttResultFrame.text().toStdString(), std::string(VTT_RESULT) + GREEN_NO_RISK);
}


// The 80 % part with its five items is there in all cases. The isopleths add three items and the
// VTT model four, in this order, so both together give twelve.
TEST_F(HyrReportFrameMouldRiskTest, SectionsFollowTheOptions) {
	writeConstantClimate(30, 20, 95);
	const struct {
		bool	isopleths;
		bool	vtt;
		Kinds	kinds;
	} cases[] = {
		{ false, false, { "text", "text", "text", "timechart", "text" } },
		{ true, false, { "text", "text", "text", "timechart", "text", "text", "linechart", "text" } },
		{ false, true, { "text", "text", "text", "timechart", "text", "text", "text", "timechart", "text" } },
		{ true, true, { "text", "text", "text", "timechart", "text", "text", "linechart", "text", "text", "text", "timechart",
						"text" } },
	};
	for (const auto & c : cases) {
		settings().m_mouldCheckIsopleths = c.isopleths;
		settings().m_mouldCheckVTT = c.vtt;
		HyrReportOutput1D report(&settings(), 10);
		HyrReportFrameAssessmentMouldRisk * f = renderFrame(report);
		ASSERT_NE(f, nullptr);
		EXPECT_EQ(test::itemKinds(*f), c.kinds) << c.isopleths << c.vtt;
		// laid out once more, the frame holds the same items
		layOut(report);
		// The second layout has to give the same list, as a frame that kept its old items would
		// hold each section twice.
		EXPECT_EQ(test::itemKinds(*f), c.kinds) << c.isopleths << c.vtt;
	}
}


// The index runs from 0 to 5, from the one-day line to the limit, in the order of the chart's
// series after the surface data. An index on either side of this range gives an empty name and no
// access outside the list.
TEST_F(HyrReportFrameMouldRiskTest, IsoplethNames) {
	const char * const names[] = { "Germination after 1 day", "Germination after 2 days", "Germination after 4 days",
								   "Germination after 8 days", "Germination after 16 days", "Limit for germination" };
	for (int i = 0; i < 6; ++i)
		EXPECT_EQ(HyrReportFrameAssessmentMouldRisk::isoplethName(i), names[i]);
	EXPECT_EQ(HyrReportFrameAssessmentMouldRisk::isoplethName(-1), "");
	EXPECT_EQ(HyrReportFrameAssessmentMouldRisk::isoplethName(6), "");
}

} // namespace
