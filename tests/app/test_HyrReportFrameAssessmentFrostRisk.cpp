#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>

#include <gtest/gtest.h>

#include <KOR_Exception.h>

#include <HYGRION_Assessment.h>
#include <HYGRION_Project.h>

#include "FrostTestSupport.h"
#include "HyrReportFrameAssessmentFrostRisk.h"
#include "HyrReportOutput1D.h"
#include "ReportTestSupport.h"

namespace {

typedef std::vector<std::string> Rows;

const double NaN = std::numeric_limits<double>::quiet_NaN();

/*! Translates every text of one context into "[de] <text>". */
class MarkingTranslator : public QTranslator {
public:
	explicit MarkingTranslator(const char * context) : m_context(context) {}
	bool isEmpty() const override { return false; }
	QString translate(const char * context, const char * sourceText, const char *, int) const override {
		if (QLatin1String(context) == QLatin1String(m_context))
			return "[de] " + QString::fromUtf8(sourceText);
		return QString();
	}
	const char * m_context;
};

} // namespace


/*! The report wall with the frost assessment, and ice-check outputs written beside it. */
class HyrReportFrostRiskTest : public test::ReportFrameTest {
protected:
	const HYGRION::Project & loadFrostWall(const std::vector<std::pair<std::string, std::string>> & edits = {}) {
		loadReportWall(edits);
		m_handler.project().m_assessment.m_assessmentTypes.insert(HYGRION::Assessment::IceCriteriaDIN4108);
		return m_handler.project();
	}

	/*! The results folder of the wall. */
	std::string resultsDir() const { return m_tmp.path() + "/wall/results"; }

	/*! A run over cells of these widths along the direction (the other one of 1 m) whose last
		time point holds 'values'; a NaN cell has no column.
	*/
	void writeRun(const std::vector<double> & widths, const std::vector<double> & values, bool alongX = true) {
		const std::vector<double> other = { 1 };
		test::writeGeometry(resultsDir() + "/wall_1.g6a", alongX ? widths : other, alongX ? other : widths,
							{ { 101, "Masonry (example)" } });
		std::vector<unsigned int> elements;
		std::vector<double> last;
		for (unsigned int c = 0; c < values.size(); ++c) {
			if (std::isnan(values[c]))
				continue;
			elements.push_back(c);
			last.push_back(values[c]);
		}
		const std::vector<double> first(last.size(), 0);
		test::writeIceCheck(resultsDir(), "wall_1.g6a", elements, { 0, 8760 }, { first, last });
	}

	/*! The frost frame of a new rendering of the 1D assessment report. */
	HyrReportFrameAssessmentFrostRisk * render1D() {
		m_report = std::make_unique<HyrReportOutput1D>(&settings(), 10);
		render(*m_report);
		return frame<HyrReportFrameAssessmentFrostRisk>(*m_report, 10);
	}


	/*! The error table of the frame, or the rows of whatever the frame shows. */
	Rows errorOf(const std::vector<double> & widths, const std::vector<double> & values) {
		writeRun(widths, values);
		HyrReportFrameAssessmentFrostRisk * f = render1D();
		return f == nullptr ? Rows() : test::frostTableTexts(f->m_resultTable);
	}

	std::unique_ptr<HyrReportOutput1D>	m_report;
};


TEST_F(HyrReportFrostRiskTest, FrostAreasOfCellValues) {
	typedef HyrReportFrameAssessmentFrostRisk::FrostArea A;
	const struct {
		const char *			name;
		std::vector<double>		values;
		std::vector<A>			areas;
	} cases[] = {
		{ "a cell without value inside a run joins it", { 1, NaN, 1 }, { A(0, 2) } },
		{ "a cell without value at the end of a run belongs to it", { 1, NaN, 0 }, { A(0, 1) } },
		{ "zero and negative are no frost", { 0, -1, 0, -0.5 }, {} },
		{ "at both ends, the last one ends at the last cell", { 0.1, 0, 0, 2 }, { A(0, 0), A(3, 3) } },
		{ "a run of three", { 0, 1, 2, 3, 0 }, { A(1, 3) } },
		{ "no values at all", { NaN, NaN }, {} },
		{ "no cells", {}, {} },
	};
	for (const auto & c : cases)
		EXPECT_EQ(HyrReportFrameAssessmentFrostRisk::frostAreas(c.values), c.areas) << c.name;
}


TEST_F(HyrReportFrostRiskTest, AreasTable) {
	// the wall's cells 0 and 1 are masonry and insulating plaster; a third simulated cell has
	// no material in the project
	const struct {
		const char *			name;
		std::vector<double>		widths;
		std::vector<double>		values;
		Rows					rows;
	} cases[] = {
		{ "one area through a cell without value", { 0.1, 0.1, 0.1 }, { 1, NaN, 1 },
		  { "One area with frost risk found.", "Construction is sensitive for frost damages.",
			"No. | Left pos [mm] | thickness [mm] | Materials", "1 | 0.0 | 300.0 | Insulating plaster, Masonry" } },
		{ "an area ending in a cell without value", { 0.1, 0.1, 0.1 }, { 1, NaN, 0 },
		  { "One area with frost risk found.", "Construction is sensitive for frost damages.",
			"No. | Left pos [mm] | thickness [mm] | Materials", "1 | 0.0 | 200.0 | Insulating plaster, Masonry" } },
		{ "frost at both ends", { 0.1, 0.1, 0.1 }, { 1, 0, 1 },
		  { "Two areas with frost risk found.", "Construction is sensitive for frost damages.",
			"No. | Left pos [mm] | thickness [mm] | Materials", "1 | 0.0 | 100.0 | Masonry", "2 | 200.0 | 100.0 | " } },
		{ "three areas", { 0.01, 0.01, 0.01, 0.01, 0.01 }, { 1, 0, 1, 0, 1 },
		  { "3 areas with frost risk found.", "Construction is sensitive for frost damages.",
			"No. | Left pos [mm] | thickness [mm] | Materials", "1 | 0.0 | 10.0 | Masonry",
			"2 | 20.0 | 10.0 | ", "3 | 40.0 | 10.0 | " } },
		{ "cell 0 of 0.05 m", { 0.05, 0.1 }, { 2, 0 },
		  { "One area with frost risk found.", "Construction is sensitive for frost damages.",
			"No. | Left pos [mm] | thickness [mm] | Materials", "1 | 0.0 | 50.0 | Masonry" } },
		// 10 mm from the left, 20 + 40 mm thick
		{ "cells 1 and 2", { 0.01, 0.02, 0.04 }, { 0, 3, 3 },
		  { "One area with frost risk found.", "Construction is sensitive for frost damages.",
			"No. | Left pos [mm] | thickness [mm] | Materials", "1 | 10.0 | 60.0 | Insulating plaster" } },
	};
	for (const auto & c : cases) {
		loadFrostWall();
		writeRun(c.widths, c.values);
		HyrReportFrameAssessmentFrostRisk * f = render1D();
		ASSERT_NE(f, nullptr) << c.name;
		EXPECT_EQ(test::frostTableTexts(f->m_resultTable), c.rows) << c.name;
		EXPECT_EQ(f->m_resultTable.columnCount(), 4u) << c.name;
		EXPECT_EQ(f->m_resultTable.outerFrameWidth(), 2) << c.name;
		EXPECT_EQ(f->m_resultTable.innerFrameWidth(), 1) << c.name;
		EXPECT_NEAR(test::columnShare(f->m_resultTable, 3), 0.60, 0.01) << c.name;
		// one construction view per table row below the heads
		EXPECT_EQ(f->m_areaSketches.size(), c.rows.size() - 3) << c.name;
	}
}


TEST_F(HyrReportFrostRiskTest, AreasAlongYAndAfterEmptyCells) {
	// along y the rows are the cells
	loadFrostWall(test::alongYEdits());
	writeRun({ 0.2, 0.05 }, { 0, 1 }, false);
	HyrReportFrameAssessmentFrostRisk * f = render1D();
	ASSERT_NE(f, nullptr);
	EXPECT_EQ(test::frostTableTexts(f->m_resultTable),
			  Rows({ "One area with frost risk found.", "Construction is sensitive for frost damages.",
					 "No. | Bottom pos [mm] | thickness [mm] | Materials", "1 | 200.0 | 50.0 | Insulating plaster" }));

	// a construction beginning with two cells without material: each area is named by its own
	// cells, the empty ones by none
	loadFrostWall({ { "<XSteps unit=\"m\">0.2 0.05</XSteps>", "<XSteps unit=\"m\">0.01 0.01 0.1 0.1 0.05</XSteps>" },
					{ "<Range>0 0 0 0</Range>", "<Range>2 0 3 0</Range>" },
					{ "<Range>1 0 1 0</Range>", "<Range>4 0 4 0</Range>" } });
	ASSERT_EQ(m_handler.project().m_discretization.m_xSteps.size(), 5u);
	writeRun({ 0.01, 0.01, 0.1, 0.1, 0.05 }, { 1, 1, 0, 1, 1 });
	f = render1D();
	ASSERT_NE(f, nullptr);
	EXPECT_EQ(m_report->m_projectHelper.m_emptyCellsAtStart, 2u);
	EXPECT_EQ(test::frostTableTexts(f->m_resultTable),
			  Rows({ "Two areas with frost risk found.", "Construction is sensitive for frost damages.",
					 "No. | Left pos [mm] | thickness [mm] | Materials", "1 | 0.0 | 20.0 | ",
					 "2 | 120.0 | 150.0 | Insulating plaster, Masonry" }));
}


TEST_F(HyrReportFrostRiskTest, AreaSketches) {
	loadFrostWall();
	writeRun({ 0.1, 0.1, 0.1, 0.1 }, { 1, 0, 1, 1 });
	HyrReportFrameAssessmentFrostRisk * f = render1D();
	ASSERT_NE(f, nullptr);
	// caption, criterion, table, a view per area (a page may end after all but the last) and
	// the note
	EXPECT_EQ(test::frameItems(*f), std::vector<std::string>({ "text", "text", "table", "view+", "view", "text+" }));
	EXPECT_EQ(f->m_sketchNoteFrame.text(), "In the construction drawings above, the areas with frost risk are outlined "
										   "in light blue. Each drawing shows an area.");
	ASSERT_EQ(f->m_areaSketches.size(), 2u);
	const QtVela::ConstructionGraphicsSceneBase::AreaMarker & first = f->m_areaSketches[0]->setup().m_areaMarker;
	const QtVela::ConstructionGraphicsSceneBase::AreaMarker & second = f->m_areaSketches[1]->setup().m_areaMarker;
	// an area on the first surface starts just inside it: the view draws no area from 0
	EXPECT_GT(first.m_startPos, 0);
	EXPECT_LT(first.m_startPos, 1e-6);
	EXPECT_DOUBLE_EQ(first.m_endPos, 0.1);
	EXPECT_DOUBLE_EQ(second.m_startPos, 0.2);
	EXPECT_DOUBLE_EQ(second.m_endPos, 0.4);
	// outlined in aqua, not filled
	EXPECT_EQ(first.m_pen.color(), QColor(0, 255, 255));
	EXPECT_DOUBLE_EQ(first.m_pen.widthF(), 0.5);
	EXPECT_EQ(first.m_pen.style(), Qt::SolidLine);
	EXPECT_EQ(first.m_pen.capStyle(), Qt::SquareCap);
	EXPECT_EQ(first.m_pen.joinStyle(), Qt::BevelJoin);
	EXPECT_EQ(first.m_brush.style(), Qt::NoBrush);
	EXPECT_EQ(f->m_areaSketches[0]->setup().m_visibleItems, 7);

	// laid out again, the frame holds its items once
	layOut(*m_report);
	EXPECT_EQ(f->itemCount(), 6u);
	EXPECT_EQ(f->m_areaSketches.size(), 2u);
}


TEST_F(HyrReportFrostRiskTest, NoArea) {
	loadFrostWall();
	writeRun({ 0.1, 0.1 }, { 0, -3 });
	HyrReportFrameAssessmentFrostRisk * f = render1D();
	ASSERT_NE(f, nullptr);
	EXPECT_EQ(test::frostTableTexts(f->m_resultTable), Rows({ "No area with frost risk found.", "Construction fulfills the frost criterion." }));
	EXPECT_EQ(f->m_resultTable.outerFrameWidth(), 2);
	EXPECT_EQ(test::frameItems(*f), std::vector<std::string>({ "text", "text", "table" }));
	EXPECT_EQ(f->m_captionFrame.text(), "<h2>Check for frost risk</h2>");
	EXPECT_EQ(f->m_textFrame.text(),
			  "According to DIN 4108-3 D, a construction is at risk of frost damage if the degree of saturation at any point "
			  "is higher than 30% while the temperature is lower than -5°C. Damage can occur if the material in such an "
			  "area is not frost resistant.");
	EXPECT_TRUE(f->m_areaSketches.empty());
}


TEST_F(HyrReportFrostRiskTest, ErrorsOfOutputAndGeometry) {
	loadFrostWall();
	const std::string error = "Error in freezing assessment.";
	const std::string notValid = "Freezing output data not valid ";

	// nothing simulated yet
	HyrReportFrameAssessmentFrostRisk * f = render1D();
	ASSERT_NE(f, nullptr);
	EXPECT_EQ(test::frostTableTexts(f->m_resultTable), Rows({ error, "Freezing output data not doesn't exist." }));
	EXPECT_EQ(test::frameItems(*f), std::vector<std::string>({ "text", "text", "table" }));
	EXPECT_EQ(f->m_resultTable.outerFrameWidth(), 0);

	// a run stopped before its first output
	test::writeGeometry(resultsDir() + "/wall_1.g6a", { 0.1, 0.1 }, { 1 }, { { 101, "M" } });
	test::writeIceCheck(resultsDir(), "wall_1.g6a", { 0, 1 }, {}, {});
	f = render1D();
	EXPECT_EQ(test::frostTableTexts(f->m_resultTable), Rows({ error, notValid + "(no time points)." }));

	// geometry file missing, of one cell, unreadable
	writeRun({ 0.1, 0.1 }, { 1, 1 });
	QFile::remove(QString::fromStdString(resultsDir() + "/wall_1.g6a"));
	f = render1D();
	EXPECT_EQ(test::frostTableTexts(f->m_resultTable), Rows({ error, notValid + "(no geo file)." }));
	EXPECT_EQ(errorOf({ 0.25 }, { 1 }), Rows({ error, notValid + "(wrong geometry for 1D x calculation)." }));
	writeRun({ 0.1, 0.1 }, { 1, 1 });
	test::writeFile(resultsDir() + "/wall_1.g6a", "H6GARLZ! 007.000\nTABLE  MATERIALS\n101 x\n");
	f = render1D();
	EXPECT_EQ(test::frostTableTexts(f->m_resultTable), Rows({ error, notValid + "(wrong geometry)." }));

	// values of a unit the program does not know
	writeRun({ 0.1, 0.1 }, { 1, 1 });
	std::string text = test::readFile(resultsDir() + "/Internal_IceCheckIntegral.h6o");
	text.replace(text.find("VALUE_UNIT    = h"), 17, "VALUE_UNIT    = hours");
	test::writeFile(resultsDir() + "/Internal_IceCheckIntegral.h6o", text);
	f = render1D();
	EXPECT_EQ(test::frostTableTexts(f->m_resultTable), Rows({ error, notValid + "(wrong geometry)." }));

	// no element selected: no values at the last time point
	test::writeGeometry(resultsDir() + "/wall_1.g6a", { 0.1, 0.1 }, { 1 }, { { 101, "M" } });
	test::writeIceCheck(resultsDir(), "wall_1.g6a", {}, { 0, 8760 }, { {}, {} });
	f = render1D();
	EXPECT_EQ(test::frostTableTexts(f->m_resultTable), Rows({ error, notValid + "(missing values at final time point)." }));

	// along y the message names the direction
	loadFrostWall(test::alongYEdits());
	writeRun({ 0.25 }, { 1 }, false);
	f = render1D();
	EXPECT_EQ(test::frostTableTexts(f->m_resultTable), Rows({ error, notValid + "(wrong geometry for 1D y calculation)." }));
}


TEST_F(HyrReportFrostRiskTest, ElementsOutsideTheTablesAndMeanOutputs) {
	loadFrostWall();
	// element 7 is not in the geometry's element table: ignored
	test::writeGeometry(resultsDir() + "/wall_1.g6a", { 0.1, 0.1 }, { 1 }, { { 101, "M" } });
	test::writeIceCheck(resultsDir(), "wall_1.g6a", { 0, 7, 1 }, { 8760 }, { { 0, 5, 0 } });
	HyrReportFrameAssessmentFrostRisk * f = render1D();
	ASSERT_NE(f, nullptr);
	EXPECT_EQ(test::frostTableTexts(f->m_resultTable)[0], "No area with frost risk found.");

	// a later column of the same cell replaces an earlier one
	test::writeIceCheck(resultsDir(), "wall_1.g6a", { 1, 0, 1 }, { 8760 }, { { 0, 0, 4 } });
	f = render1D();
	EXPECT_EQ(test::frostTableTexts(f->m_resultTable)[3], "1 | 100.0 | 100.0 | Insulating plaster");

	// an output of one mean value over both elements has one column, not two: the value is the
	// first element's, and the second cell, without value, belongs to its area
	test::writeIceCheck(resultsDir(), "wall_1.g6a", { 0, 1 }, { 8760 }, { { 0, 0 } });
	std::string text = test::readFile(resultsDir() + "/Internal_IceCheckIntegral.h6o");
	text.replace(text.find("SINGLE"), 6, "MEAN");
	const std::size_t row = text.rfind("8760");
	text = text.substr(0, row) + "8760\t3\n";
	test::writeFile(resultsDir() + "/Internal_IceCheckIntegral.h6o", text);
	f = render1D();
	EXPECT_EQ(test::frostTableTexts(f->m_resultTable)[3], "1 | 0.0 | 200.0 | Insulating plaster, Masonry");
}


TEST_F(HyrReportFrostRiskTest, OutputsThatCannotBeReadReachTheCaller) {
	loadFrostWall();
	QDir().mkpath(QString::fromStdString(resultsDir()));
	test::writeFile(resultsDir() + "/Internal_IceCheckIntegral.h6o", "H6OARLZ! 007.000\nTYPE = FIELD\nbroken");
	HyrReportOutput1D report(&settings(), 10);
	m_data.m_1 = &m_handler.project();
	report.setReportData(&m_data);
	report.updateVisibility();
	report.setupDeviceGeometry(&m_page);
	EXPECT_THROW(report.updateFrames(&m_page), KOR::Exception);
}


TEST_F(HyrReportFrostRiskTest, AssessmentReplacedByAMessage) {
	// a pure thermal simulation: the message alone
	loadFrostWall();
	m_handler.project().m_init.m_balanceEquationModule = "BEHeat";
	HyrReportFrameAssessmentFrostRisk * f = render1D();
	ASSERT_NE(f, nullptr);
	EXPECT_EQ(test::frameItems(*f), std::vector<std::string>({ "text" }));
	EXPECT_EQ(f->m_textFrame.text(), "This is a pure thermal simulation. No moisture related assessments are possible.");
	// moisture in any case is no pure thermal simulation
	m_handler.project().m_init.m_balanceEquationModule = "beheatMOISTURE";
	f = render1D();
	EXPECT_EQ(test::frameItems(*f), std::vector<std::string>({ "text", "text", "table" }));

	// a two-dimensional construction (without the construction frame, which draws 1D only)
	loadFrostWall({ { "<XSteps unit=\"m\">0.2 0.05</XSteps>", "<XSteps unit=\"m\">0.2 0.05</XSteps><YSteps unit=\"m\">1 1</YSteps>" } });
	settings().m_frameIds.erase(4);
	f = render1D();
	settings().m_frameIds.insert(4);
	EXPECT_EQ(test::frameItems(*f), std::vector<std::string>({ "text", "text" }));
	EXPECT_EQ(f->m_textFrame.text(), "Construction is not one-dimensional. A freeze risk assessment is currently not possible.");

	// the assessment not selected: the first line translated, the menu hint not
	loadReportWall();
	MarkingTranslator translator("HyrReportFrameAssessmentFrostRisk");
	QCoreApplication::installTranslator(&translator);
	f = render1D();
	QCoreApplication::removeTranslator(&translator);
	ASSERT_NE(f, nullptr);
	EXPECT_EQ(test::frameItems(*f), std::vector<std::string>({ "text", "table" }));
	EXPECT_EQ(f->m_captionFrame.text(), "<h2>[de] Check for frost risk</h2>");
	EXPECT_EQ(test::frostTableTexts(f->m_resultTable),
			  Rows({ "[de] Assessment for freezing is not activated.",
					 "Please activate it (menu: Reports - Assessment settings) and start simulation (again)." }));
	EXPECT_EQ(f->m_resultTable.outerFrameWidth(), 0);
	EXPECT_EQ(f->m_resultTable.innerFrameWidth(), 0);
	EXPECT_NEAR(test::columnShare(f->m_resultTable, 0), 0.25, 0.01);
}
