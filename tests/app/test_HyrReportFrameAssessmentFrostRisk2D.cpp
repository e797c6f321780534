/*
 * Renders the 2D report on projects and result files written into a temporary folder and compares
 * the frost frame's table, sketch and messages with expected texts. A test first loads a project,
 * then may overwrite the geometry or ice-check file in the results folder, and then calls
 * render2D(), which builds a new report from what lies on disk at that moment. The files stay
 * between renderings within a test, so a later step starts from what the earlier one left. Cells
 * are numbered row by row from the bottom left, so with three columns element 5 is column 2 of row
 * 1.
 */
#include <memory>
#include <string>
#include <vector>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <HYGRION_Project.h>

#include <V2D_GraphicsScene2D.h>

#include "FrostTestSupport.h"
#include "HyrReportFrameAssessmentFrostRisk2D.h"
#include "HyrReportOutput2D.h"
#include "ReportTestSupport.h"

namespace {

typedef std::vector<std::string> Rows;

} // namespace


/*! The 2D fixture (3 x 3 cells of 0.1 m, the right column of insulating plaster) with its
	hand-written ice-check output: frost in (0, 0), (1, 0), (1, 1) and (2, 2), no value in (0, 2).
*/
class HyrReportFrostRisk2DTest : public test::ReportFrameTest {
protected:
	// Puts the material files, both result files and the project into the temporary folder. The
	// results are in place before the project is loaded, and a test that wants other results
	// overwrites them afterwards.
	void loadFixture() {
		QDir().mkpath(dir() + "/materials");
		for (const char * name : { "Masonry_101.m6", "InsulatingPlaster_102.m6" }) {
			// QFile::copy does not overwrite an existing file, so an older copy is removed first;
			// this lets a test load the fixture more than once.
			QFile::remove(dir() + "/materials/" + name);
			QFile::copy(QString(HYGRION_EXAMPLES_DIR) + "/materials/" + name, dir() + "/materials/" + name);
		}
		const std::string data = std::string(HYGRION_TEST_DATA_DIR) + "/app/";
		QDir().mkpath(QString::fromStdString(resultsDir()));
		for (const char * name : { "Internal_IceCheckIntegral.h6o", "frost_2d_1.g6a" })
			test::writeFile(resultsDir() + "/" + name, test::readFile(data + "frost_2d/results/" + name));
		loadProject(test::readFile(data + "frost_2d.h6p"), "frost_2d.h6p");
	}

	// The folder bears the name of the project file without its extension, so it must change
	// together with the name given to loadProject().
	std::string resultsDir() const { return m_tmp.path() + "/frost_2d/results"; }

	// Renders a new report and returns its frost frame. The frame belongs to the report held in
	// m_report, so a pointer from an earlier call must not be used after the next one. The same 10
	// goes to the report and to the frame lookup.
	HyrReportFrameAssessmentFrostRisk2D * render2D() {
		m_report = std::make_unique<HyrReportOutput2D>(&settings(), 10);
		render(*m_report);
		return frame<HyrReportFrameAssessmentFrostRisk2D>(*m_report, 10);
	}


	/*! The sketch item of the frame, null without one. */
	static V2D::ReportFrameItemConstruction2DView * sketchOf(QtVela::ReportFrameBase & frame) {
		// The item's type is tested because its position depends on the frame's content; a frame
		// showing an error or no area has no sketch at all.
		for (std::size_t i = 0; i < frame.itemCount(); ++i)
			if (auto * sketch = dynamic_cast<V2D::ReportFrameItemConstruction2DView *>(frame.item(i)))
				return sketch;
		return nullptr;
	}

	std::unique_ptr<HyrReportOutput2D>	m_report;
};


TEST_F(HyrReportFrostRisk2DTest, AreasOfTheHandFixture) {
	loadFixture();
	// what the user stored for the frost sketch stays but for visibilities and output styles
	V2D::ConstructionViewSettings stored = test::sampleSketch(1);
	settings().setSketchSettings(10, 1, stored);
	HyrReportFrameAssessmentFrostRisk2D * f = render2D();
	ASSERT_NE(f, nullptr);
	// area 1: the L of (0, 0), (1, 0), (1, 1), bounded by 200 x 200 mm but of 3 x 0.01 m2;
	// area 2: (2, 2), which touches area 1 at a corner only
	EXPECT_EQ(test::frostTableTexts(f->m_resultTable),
			  Rows({ "2 areas with frost risk found.", "Construction is sensitive for frost damages.",
					 "No. | x [mm] | y [mm] | w [mm] | h [mm] | A [m²] | Materials",
					 "1 | 0.0 | 0.0 | 200.0 | 200.0 | 0.0300 | Masonry",
					 "2 | 200.0 | 200.0 | 100.0 | 100.0 | 0.0100 | Insulating plaster" }));
	EXPECT_EQ(f->m_resultTable.columnCount(), 7u);
	// The materials column takes about a third of the width and the number column 6 %, which
	// leaves 60 % for the five columns of positions, sizes and area.
	EXPECT_NEAR(test::columnShare(f->m_resultTable, 6), 0.34, 0.01);
	EXPECT_NEAR(test::columnShare(f->m_resultTable, 0), 0.06, 0.01);
	EXPECT_EQ(f->m_resultTable.outerFrameWidth(), 2);
	EXPECT_FALSE(f->m_resultTable.adaptive());
	// caption, criterion, table, sketch, note; no page break inside the frame
	EXPECT_EQ(test::frameItems(*f), std::vector<std::string>({ "text", "text", "table", "sketch", "text" }));
	EXPECT_EQ(f->m_sketchNoteFrame.text(), "Construction sketch with marked frost areas (blue rectangles).");

	V2D::ReportFrameItemConstruction2DView * sketch = sketchOf(*f);
	ASSERT_NE(sketch, nullptr);
	const std::vector<V2D::MarkedArea> & marked = sketch->scene()->dataCollection()->markedAreas();
	ASSERT_EQ(marked.size(), 2u);
	const V2D::AreaStyle light(QColor(142, 229, 238), 255, Qt::SolidPattern, true);
	// A marked area holds the lowest and highest cell indices of its bounding rectangle, both
	// inclusive. Area 1 therefore also covers cell (0, 1), which has no frost: the rectangle spans
	// four cells while the table counts three of them, 0.03 m2.
	EXPECT_EQ(marked[0], (V2D::MarkedArea{ "Frost area 1", 0, 0, 1, 1, light }));
	EXPECT_EQ(marked[1], (V2D::MarkedArea{ "Frost area 2", 2, 2, 2, 2, light }));
	// materials greyed, every assigned item hidden, no output styles
	EXPECT_EQ(sketch->scene()->objectVisibilities(),
			  (V2D::ObjectVisibilities{{ V2D::OV_Greyed, V2D::OV_Hidden, V2D::OV_Hidden, V2D::OV_Hidden,
										 V2D::OV_Hidden, V2D::OV_Hidden }}));
	EXPECT_TRUE(sketch->scene()->outputStyles().empty());
	EXPECT_EQ(sketch->scene()->sourceStyles().size(), 1u);
	// The background is taken from the stored settings, which shows that they reach the sketch
	// although its visibilities and output styles are replaced.
	EXPECT_EQ(sketch->scene()->backgroundColor(), stored.m_sceneOptions.m_backgroundColor);
	// the stored settings themselves are not changed
	EXPECT_EQ(settings().sketchSettings(10, 1), stored);
}


TEST_F(HyrReportFrostRisk2DTest, MaterialsAndCellsOfGeneratedRuns) {
	loadFixture();
	const std::vector<double> w = { 0.1, 0.2, 0.3 };
	// The third material exists in the geometry file only and has a blank name. Its cell must give
	// an empty materials column, so the names come from this file and not from the project.
	const std::vector<test::GeoMaterial> materials = { { 101, "Masonry" }, { 102, "Insulating plaster" }, { 7, " " } };
	// columns and rows of 0.1, 0.2 and 0.3 m, cells row by row from the bottom: the right
	// column of material position 1, but the top right cell of a material without name
	const std::vector<unsigned int> positions = { 0, 0, 1, 0, 0, 1, 0, 0, 2 };
	// In the first case elements 0, 1, 2 and 5 have frost: the bottom row gives 0.6 x 0.1 = 0.06
	// m2 and element 5 another 0.3 x 0.2 = 0.06 m2, together 0.12 m2. The bounds are 600 mm by 100
	// + 200 = 300 mm.
	const struct {
		const char *				name;
		std::vector<unsigned int>	elements;
		std::vector<double>			values;
		Rows						areaRows;
	} cases[] = {
		{ "one area over both materials, each named once", test::elementRange(9), { 1, 1, 1, 0, 0, 1, 0, 0, 0 },
		  { "1 | 0.0 | 0.0 | 600.0 | 300.0 | 0.1200 | Insulating plaster,<br>Masonry" } },
		{ "a cell of a material without name", test::elementRange(9), { 0, 0, 0, 0, 0, 0, 0, 0, 1 },
		  { "1 | 300.0 | 300.0 | 300.0 | 300.0 | 0.0900 | " } },
		{ "a column joins, cells without column do not", { 0, 3, 6, 4 }, { 1, 1, 1, 0 },
		  { "1 | 0.0 | 0.0 | 100.0 | 600.0 | 0.0600 | Masonry" } },
		// elements 9 and 11 are not in the element table
		{ "elements outside the table", { 9, 11, 4 }, { 1, 1, 2 },
		  { "1 | 100.0 | 100.0 | 200.0 | 200.0 | 0.0400 | Masonry" } },
		{ "a cell of the top row", test::elementRange(9), { 0, 0, 0, 0, 0, 0, 0, 1, 0 },
		  { "1 | 100.0 | 300.0 | 200.0 | 300.0 | 0.0600 | Masonry" } },
	};
	for (const auto & c : cases) {
		test::writeGeometry(resultsDir() + "/frost_2d_1.g6a", w, w, materials, positions);
		test::writeIceCheck(resultsDir(), "frost_2d_1.g6a", c.elements, { 8760 }, { c.values });
		HyrReportFrameAssessmentFrostRisk2D * f = render2D();
		ASSERT_NE(f, nullptr) << c.name;
		Rows rows = test::frostTableTexts(f->m_resultTable);
		// Two message lines and the column heads come before the areas. Without this check,
		// begin() + 3 could point past the end when an error message is shown instead.
		ASSERT_GE(rows.size(), 3u) << c.name;
		EXPECT_EQ(rows[0], "One area with frost risk found.") << c.name;
		EXPECT_EQ(Rows(rows.begin() + 3, rows.end()), c.areaRows) << c.name;
	}

	// two areas side by side in scan order: the left column first, though its cell is higher
	test::writeGeometry(resultsDir() + "/frost_2d_1.g6a", w, w, materials, positions);
	// Elements 2 and 3 have frost. The scan goes up one column before it moves to the next, so
	// element 3 in column 0 becomes area 1 and element 2 in column 2 becomes area 2, against the
	// order of their numbers.
	test::writeIceCheck(resultsDir(), "frost_2d_1.g6a", test::elementRange(9), { 8760 }, { { 0, 0, 1, 1, 0, 0, 0, 0, 0 } });
	HyrReportFrameAssessmentFrostRisk2D * f = render2D();
	ASSERT_NE(f, nullptr);
	EXPECT_EQ(test::frostTableTexts(f->m_resultTable),
			  Rows({ "2 areas with frost risk found.", "Construction is sensitive for frost damages.",
					 "No. | x [mm] | y [mm] | w [mm] | h [mm] | A [m²] | Materials",
					 "1 | 0.0 | 100.0 | 100.0 | 200.0 | 0.0200 | Masonry",
					 "2 | 300.0 | 0.0 | 300.0 | 100.0 | 0.0300 | Insulating plaster" }));
}


TEST_F(HyrReportFrostRisk2DTest, NoAreaAndErrors) {
	loadFixture();
	const std::vector<test::GeoMaterial> materials = { { 101, "Masonry" } };
	const std::string notValid = "Freezing output data not valid ";

	// no frost: neither sketch nor note
	test::writeIceCheck(resultsDir(), "frost_2d_1.g6a", test::elementRange(9), { 8760 },
						{ { 0, 0, 0, -1, 0, 0, 0, 0, 0 } });
	HyrReportFrameAssessmentFrostRisk2D * f = render2D();
	ASSERT_NE(f, nullptr);
	EXPECT_EQ(test::frostTableTexts(f->m_resultTable), Rows({ "No area with frost risk found.", "Construction fulfills the frost criterion." }));
	EXPECT_EQ(test::frameItems(*f), std::vector<std::string>({ "text", "text", "table" }));

	// A 2D calculation needs at least two columns and two rows. The selected elements hold 1 at
	// both time points, so they would count as frost if the geometry were accepted.
	const struct {
		const char *			name;
		std::vector<double>		xWidths;
		std::vector<double>		yWidths;
		std::vector<unsigned int>	elements;
		std::string				error;
	} cases[] = {
		{ "one row", { 0.1, 0.1, 0.1 }, { 0.1 }, { 0, 1 }, notValid + "(wrong geometry for 2D calculation)." },
		{ "one column", { 0.1 }, { 0.1, 0.1 }, { 0, 1 }, notValid + "(wrong geometry for 2D calculation)." },
		{ "no element selected", { 0.1, 0.1 }, { 0.1, 0.1 }, {}, notValid + "(missing values at final time point)." },
	};
	for (const auto & c : cases) {
		test::writeGeometry(resultsDir() + "/frost_2d_1.g6a", c.xWidths, c.yWidths, materials);
		test::writeIceCheck(resultsDir(), "frost_2d_1.g6a", c.elements, { 0, 8760 },
							{ std::vector<double>(c.elements.size(), 1), std::vector<double>(c.elements.size(), 1) });
		f = render2D();
		ASSERT_NE(f, nullptr) << c.name;
		EXPECT_EQ(test::frostTableTexts(f->m_resultTable), Rows({ "Error in freezing assessment.", c.error })) << c.name;
		EXPECT_EQ(test::frameItems(*f), std::vector<std::string>({ "text", "text", "table" })) << c.name;
	}

	// a geometry file that cannot be read
	test::writeFile(resultsDir() + "/frost_2d_1.g6a", "H6GARLZ! 007.000\nTABLE  GRID\nx\n");
	// The output left by the last case has no elements, yet the geometry message is expected: the
	// geometry is read before the values are checked. The files are then removed one after the
	// other, geometry first, because a missing output would hide the state of the geometry.
	f = render2D();
	EXPECT_EQ(test::frostTableTexts(f->m_resultTable), Rows({ "Error in freezing assessment.", notValid + "(wrong geometry)." }));
	QFile::remove(QString::fromStdString(resultsDir() + "/frost_2d_1.g6a"));
	f = render2D();
	EXPECT_EQ(test::frostTableTexts(f->m_resultTable), Rows({ "Error in freezing assessment.", notValid + "(no geo file)." }));
	QFile::remove(QString::fromStdString(resultsDir() + "/Internal_IceCheckIntegral.h6o"));
	f = render2D();
	EXPECT_EQ(test::frostTableTexts(f->m_resultTable), Rows({ "Error in freezing assessment.", "Freezing output data not doesn't exist." }));
}


TEST_F(HyrReportFrostRisk2DTest, AssessmentReplacedByAMessage) {
	// a one-dimensional construction
	loadReportWall();
	// With the assessment selected, the number of dimensions is the reason left for replacing the
	// table by a message.
	m_handler.project().m_assessment.m_assessmentTypes.insert(HYGRION::Assessment::IceCriteriaDIN4108);
	HyrReportFrameAssessmentFrostRisk2D * f = render2D();
	ASSERT_NE(f, nullptr);
	EXPECT_EQ(test::frameItems(*f), std::vector<std::string>({ "text", "text" }));
	EXPECT_EQ(f->m_captionFrame.text(), "<h2>Check for frost risk</h2>");
	EXPECT_EQ(f->m_textFrame.text(), "Construction is not two-dimensional. This is the wrong position for a freeze risk check.");

	// not selected, pure thermal
	loadFixture();
	m_handler.project().m_assessment.m_assessmentTypes.clear();
	f = render2D();
	EXPECT_EQ(test::frostTableTexts(f->m_resultTable)[0], "Assessment for freezing is not activated.");
	// The assessment is still not selected here, but the thermal message wins: a single text
	// remains, without caption and table.
	m_handler.project().m_init.m_balanceEquationModule = "BEHeat";
	f = render2D();
	EXPECT_EQ(test::frameItems(*f), std::vector<std::string>({ "text" }));
}
