#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QBrush>
#include <QColor>
#include <QFontMetricsF>
#include <QPen>

#include <gtest/gtest.h>

#include <HYGRION_Assignment.h>
#include <HYGRION_Disc.h>
#include <HYGRION_OutputFile.h>
#include <HYGRION_Project.h>

#include <QtVela_ConstructionGraphicsSceneBase.h>
#include <QtVela_ReportFrameBase.h>
#include <QtVela_SemanticDocument.h>

#include <V2D_GraphicsScene2D.h>
#include <V2D_ReportFrameItemConstruction2DView.h>

#include "HyrReportFrameOutputAssignment2DHelper.h"
#include "HyrReportFrameOutputs1D.h"
#include "HyrReportFrameOutputs2D.h"
#include "HyrReportFrameOutputsCommon.h"
#include "HyrReportInput1D.h"
#include "HyrReportInput2D.h"
#include "ReportTestSupport.h"

namespace {

typedef std::vector<std::string> Rows;
typedef HYGRION::OutputFile OF;
typedef QtVela::ConstructionGraphicsSceneBase Scene;

const std::string OUTPUT_HEAD = "<b>Name</b> | <b>Quantity</b> | <b>Unit</b> | <b>Space type</b> | <b>Time type</b> | <b>Grid</b>";
const std::string GRID_HEAD = "<b>Name</b> | <b>Start time</b> | <b>Duration</b> | <b>Step size</b>";

/*! An output definition of the project file, on the grid "hourly". */
std::string outputFile(const std::string & name, const std::string & unit = "W/m2",
					   const std::string & quantity = "TotalFluxHeat", const std::string & space = "Single")
{
	return "<OutputFile name=\"" + name + "\"><Quantity unit=\"" + unit + "\">" + quantity + "</Quantity>"
		   "<TimeType>None</TimeType><SpaceType>" + space + "</SpaceType><OutputGrid>hourly</OutputGrid></OutputFile>";
}

/*! An output assignment of the project file over the range (index text). */
std::string outputAt(const std::string & location, const std::string & range, const std::string & name) {
	return "<Assignment type=\"Output\" location=\"" + location + "\"><Reference>" + name + "</Reference><Range>" + range
		   + "</Range></Assignment>";
}

/*! An output assignment of the project file at a point. */
std::string outputAtPoint(const std::string & point, const std::string & name) {
	return "<Assignment type=\"Output\" location=\"Coordinate\"><Reference>" + name + "</Reference><KOR:Point3D>" + point
		   + "</KOR:Point3D></Assignment>";
}

/*! The outputs section with the grid "hourly" and the definitions. */
std::string outputsSection(const std::string & files) {
	return "<Outputs><OutputGrids><OutputGrid name=\"hourly\"><Interval>"
		   "<KOR:Parameter name=\"Duration\" unit=\"d\">0</KOR:Parameter><KOR:Parameter name=\"StepSize\" unit=\"h\">1</KOR:Parameter>"
		   "</Interval></OutputGrid></OutputGrids><OutputFiles>" + files + "</OutputFiles></Outputs>";
}

class HyrReportFrameOutputsTest : public test::ReportFrameTest {
protected:
	/*! The report wall with the columns 'xSteps' (and rows 'ySteps' when given), its plaster
		and its inside interface over the last column, the outputs section and the further
		assignments.
	*/
	void loadWall(const std::string & xSteps, const std::string & ySteps, const std::string & outputs,
				  const std::string & assignments, const std::string & plasterRange = "1 0 2 0",
				  const std::string & insideRange = "2 0 2 0", const std::vector<std::pair<std::string, std::string>> & more = {})
	{
		std::string steps = "<XSteps unit=\"m\">" + xSteps + "</XSteps>";
		if (!ySteps.empty())
			steps += "<YSteps unit=\"m\">" + ySteps + "</YSteps>";
		std::vector<std::pair<std::string, std::string>> edits = {
			{ "<XSteps unit=\"m\">0.2 0.05</XSteps>", steps },
			{ "<Range>1 0 1 0</Range>", "<Range>" + plasterRange + "</Range>" },
			{ "<Range>1 0 1 0</Range>", "<Range>" + insideRange + "</Range>" },
			{ "</Conditions>", "</Conditions>" + outputs },
			{ "</Assignments>", assignments + "</Assignments>" } };
		edits.insert(edits.end(), more.begin(), more.end());
		loadReportWall(edits);
	}

	/*! The example wall of the distribution, as it stands. */
	void loadExample() {
		if (m_handler.isValid())
			m_handler.destroyProject();
		m_handler.createProject();
		ASSERT_TRUE(m_handler.read(QString(HYGRION_EXAMPLES_DIR) + "/two_layer_wall.h6p")) << m_log.text();
	}

	HyrReportFrameOutputs1D * outputs1D() {
		m_report = std::make_unique<HyrReportInput1D>(&settings(), 10);
		render(*m_report);
		return frame<HyrReportFrameOutputs1D>(*m_report, 15);
	}

	HyrReportFrameOutputs2D * outputs2D() {
		auto report = std::make_unique<HyrReportInput2D>(&settings(), 10);
		m_report2D = report.get();
		m_report = std::move(report);
		render(*m_report);
		return frame<HyrReportFrameOutputs2D>(*m_report, 15);
	}

	/*! The items of a frame: "text: " with the text, "table: " with the first cell, "sketch"
		for a construction view; " [break]" for an item after which the page may break. With
		'spacing', the spaces after and before in units of the descent of a level-1 heading line.
	*/
	std::vector<std::string> items(QtVela::ReportFrameBase & f, bool spacing = false) const {
		const double d1 = m_report->textProperties().m_h1Descent;
		std::vector<std::string> texts;
		for (std::size_t i = 0; i < f.itemCount(); ++i) {
			QtVela::ReportFrameItemBase * item = f.item(i);
			std::vector<QtVela::SemanticBlock> blocks;
			item->appendSemanticBlocks(blocks);
			std::string text = "sketch";
			if (!blocks.empty() && blocks.front().kind == QtVela::SemanticBlock::Table)
				text = "table: " + blocks.front().table.cells.at(0).at(0).text.toStdString();
			else if (!blocks.empty() && blocks.front().kind == QtVela::SemanticBlock::Text)
				text = "text: " + blocks.front().text.toStdString();
			if (spacing)
				text += " (" + QString::number(item->spaceAfter() / d1).toStdString() + ", "
						+ QString::number(item->spaceBefore() / d1).toStdString() + ")";
			texts.push_back(text + (item->pageBreakAfter() ? " [break]" : ""));
		}
		return texts;
	}

	std::unique_ptr<QtVela::Report>	m_report;
	HyrReportInput2D *				m_report2D = nullptr;
};


// *** Output assignment tables ***

TEST_F(HyrReportFrameOutputsTest, OutputTableRowsFollowTheList) {
	loadReportWall();
	m_report = std::make_unique<HyrReportInput1D>(&settings(), 10);
	render(*m_report);
	QtVela::ReportFrameBase frame(m_report.get(), m_report->textDocument());
	HyrReportFrameOutputAssignment2DHelper helper(m_report.get(), m_report->textDocument());

	helper.createItems({}, &frame, &m_page, true, 500);
	EXPECT_EQ(rowTexts(helper.m_table), (Rows{ OUTPUT_HEAD }));
	EXPECT_EQ(helper.m_table.headerRowCount(), 1u);

	// every space and time type, a unit of "kg", one without unit, a duplicate
	std::vector<OF> defs(5);
	const char * names[] = { "Moisture", "Temperature", "Flux", "Lowest", "Highest" };
	for (unsigned int i = 0; i < 5; ++i) {
		defs[i].m_name = names[i];
		defs[i].m_quantity = "Quantity" + std::to_string(i);
		defs[i].m_spaceType = static_cast<OF::space_type_t>(i);
		defs[i].m_timeType = static_cast<OF::time_type_t>(4 - i);
		defs[i].m_gridName = i % 2 == 0 ? "hourly" : "daily";
	}
	defs[0].m_valueUnit = "kg";
	defs[2].m_valueUnit = "W/m2";
	defs[3].m_valueUnit = "C";
	defs[4].m_valueUnit = "%";
	helper.createItems({ &defs[0], &defs[1], &defs[2], &defs[3], &defs[4], &defs[0] }, &frame, &m_page, true, 500);
	EXPECT_EQ(rowTexts(helper.m_table),
			  (Rows{ OUTPUT_HEAD, "Moisture | Quantity0 | kg | Single | Max | hourly",
					 "Temperature | Quantity1 | - | Mean | Min | daily", "Flux | Quantity2 | W/m2 | Integral | Integral | hourly",
					 "Lowest | Quantity3 | C | Min | Mean | daily", "Highest | Quantity4 | % | Max | None | hourly",
					 "Moisture | Quantity0 | kg | Single | Max | hourly" }));
	EXPECT_EQ(helper.m_table.cell(0, 1).alignment(), Qt::AlignLeft);
	EXPECT_EQ(helper.m_table.cell(2, 1).alignment(), Qt::AlignCenter);
	EXPECT_EQ(helper.m_table.cell(5, 1).alignment(), Qt::AlignLeft);
	EXPECT_EQ(helper.m_table.cell(1, 0).alignment(), Qt::AlignCenter);

	// a second call replaces the rows; every call adds one item over the same table
	helper.createItems({ &defs[3] }, &frame, &m_page, false, 500);
	EXPECT_EQ(rowTexts(helper.m_table), (Rows{ OUTPUT_HEAD, "Lowest | Quantity3 | C | Min | Mean | daily" }));
	ASSERT_GT(m_report->textProperties().m_h1Descent, 0);
	EXPECT_EQ(items(frame, true), (Rows{ "table: <b>Name</b> (2, 0) [break]", "table: <b>Name</b> (2, 0) [break]", "table: <b>Name</b> (2, 0)" }));
}


// Quantity names are single words that cannot wrap: at a narrow table ("MoistureMassDensity"
// once ran across the column border) their column is widened to the widest of them, measured
// here with the table's font on the page; the other columns keep their room for their words.
TEST_F(HyrReportFrameOutputsTest, QuantityNamesFitTheirColumn) {
	loadReportWall();
	m_report = std::make_unique<HyrReportInput1D>(&settings(), 10);
	render(*m_report);
	QtVela::ReportFrameBase frame(m_report.get(), m_report->textDocument());
	HyrReportFrameOutputAssignment2DHelper helper(m_report.get(), m_report->textDocument());
	std::vector<OF> defs(2);
	defs[0].m_name = "Moisture";
	defs[0].m_quantity = "MoistureMassDensity";
	defs[1].m_name = "Temperature";
	defs[1].m_quantity = "Temperature";
	for (OF & d : defs) {
		d.m_gridName = "hourly";
		d.m_spaceType = static_cast<OF::space_type_t>(0);
		d.m_timeType = static_cast<OF::time_type_t>(0);
	}
	for (double width : { 500.0, 640.0, 794.0 }) {
		helper.createItems({ &defs[0], &defs[1] }, &frame, &m_page, true, width);
		QtVela::Table & table = helper.m_table;
		table.adjust(&m_page);
		const QFontMetricsF metrics(table.defaultFont(), &m_page);
		const QtVela::TableCell & cell = table.cell(1, 1);
		ASSERT_EQ(cell.text(), "MoistureMassDensity");
		EXPECT_GE(cell.cellRect().width() - cell.leftMargin() - cell.rightMargin(),
				  metrics.horizontalAdvance("MoistureMassDensity")) << width;
		// the name and grid columns give the room, and keep at least 14 %
		EXPECT_GE(table.cell(0, 1).cellRect().width(), 0.14 * width - 1) << width;
		EXPECT_GE(table.cell(5, 1).cellRect().width(), 0.14 * width - 1) << width;
		double sum = 0;
		for (unsigned int c = 0; c < 6; ++c)
			sum += table.cell(c, 1).cellRect().width();
		EXPECT_LE(sum, width + 1) << width;
	}
}


// *** Grid table ***

TEST_F(HyrReportFrameOutputsTest, TimeTexts) {
	const struct {
		double		m_seconds;
		const char *	m_text;
	} cases[] = {
		{ 7200, "2 h" }, { 86400, "24 h" }, { 86401, "1.00001 d" }, { 90000, "1.04167 d" }, { 600, "10 min" },
		{ 0, "0 min" }, { 3600, "1 h" }, { 3599, "59.9833 min" }, { 8.64e16, "1e+12 d" }
	};
	for (const auto & c : cases)
		EXPECT_EQ(HyrReportFrameOutputsCommon::timeText(c.m_seconds).toStdString(), c.m_text) << c.m_seconds;
}


TEST_F(HyrReportFrameOutputsTest, GridTable) {
	// "three": Start 0, then chained at 1 d and 3 d; the last Duration of 1e12 d (8.64e16 s)
	// is an open end. "none" has no interval: it counts one row, which stays empty at the end.
	// "bad": its second interval has both End and Duration, so the chaining stops there; all
	// three intervals are shown as stored (the second one's Start of 7 h, the third one's
	// default Start 0 and its unset Duration).
	const std::string P = "<KOR:Parameter name=\"";
	const std::string grids =
		"<OutputGrid name=\"three\">"
		"<Interval>" + P + "Duration\" unit=\"d\">1</KOR:Parameter>" + P + "StepSize\" unit=\"h\">1</KOR:Parameter></Interval>"
		"<Interval>" + P + "Duration\" unit=\"h\">48</KOR:Parameter>" + P + "StepSize\" unit=\"min\">10</KOR:Parameter></Interval>"
		"<Interval>" + P + "Duration\" unit=\"d\">1e12</KOR:Parameter>" + P + "StepSize\" unit=\"s\">7200</KOR:Parameter></Interval>"
		"</OutputGrid>"
		"<OutputGrid name=\"none\"></OutputGrid>"
		"<OutputGrid name=\"bad\">"
		"<Interval>" + P + "Duration\" unit=\"d\">1</KOR:Parameter>" + P + "StepSize\" unit=\"h\">1</KOR:Parameter></Interval>"
		"<Interval>" + P + "Start\" unit=\"h\">7</KOR:Parameter>" + P + "End\" unit=\"d\">3</KOR:Parameter>"
		+ P + "Duration\" unit=\"d\">1</KOR:Parameter>" + P + "StepSize\" unit=\"min\">15</KOR:Parameter></Interval>"
		"<Interval>" + P + "End\" unit=\"d\">10</KOR:Parameter>" + P + "StepSize\" unit=\"d\">1</KOR:Parameter></Interval>"
		"</OutputGrid>";
	loadWall("0.1 0.2 0.3", "", "<Outputs><OutputGrids>" + grids + "</OutputGrids></Outputs>", "");
	ASSERT_EQ(m_handler.project().m_outputs.m_grids.size(), 3u);
	for (int dimension = 1; dimension <= 2; ++dimension) {
		const QtVela::Table & t = dimension == 1 ? outputs1D()->m_common.m_gridTable : outputs2D()->m_common.m_gridTable;
		EXPECT_EQ(rowTexts(t), (Rows{ GRID_HEAD, "three | 0 min | 24 h | 1 h", " | 24 h | 2 d | 10 min", " | 3 d | - | 2 h",
									  "bad | 0 min | 24 h | 1 h", " | 7 h | 24 h | 15 min", " | 0 min | - | 24 h",
									  " |  |  | " })) << dimension;
		EXPECT_EQ(t.cell(0, 1).alignment(), Qt::AlignLeft);
		EXPECT_EQ(t.cell(1, 1).alignment(), Qt::AlignCenter);
		EXPECT_EQ(t.cell(3, 2).alignment(), Qt::AlignCenter);
	}
	// the project keeps its intervals unchained
	EXPECT_EQ(m_handler.project().m_outputs.m_grids[0].m_intervals[1].m_para[HYGRION::Interval::P_START].value, 0);
}


TEST_F(HyrReportFrameOutputsTest, EmptySectionsSayWhatIsMissing) {
	loadReportWall();
	const Rows expected = { "text: <h2>Outputs</h2> (1, 3)", "text: <h3>Output grids</h3> (1, 2)",
							"text: No output grids defined. (1, 0)", "text: <h3>Outputs for whole construction</h3> (1, 2)",
							"text: No outputs assigned to the whole construction. (1, 0)",
							"text: <h3>Outputs for assigned areas</h3> (1, 2)",
							"text: No additional area-based output assignments. (1, 0)" };
	HyrReportFrameOutputs1D * f1 = outputs1D();
	ASSERT_NE(f1, nullptr);
	EXPECT_EQ(items(*f1, true), expected);
	HyrReportFrameOutputs2D * f2 = outputs2D();
	ASSERT_NE(f2, nullptr);
	EXPECT_EQ(items(*f2, true), expected);
	EXPECT_EQ(f2->numberOfSketches(), 0);
	EXPECT_EQ(m_report2D->m_sketchNumbers.count(15), 0u);
}


// *** One-dimensional frame ***

TEST_F(HyrReportFrameOutputsTest, ExampleWall) {
	// the example as it is distributed: cells of 0.2 and 0.05 m, the grid "hourly" of one
	// interval (Start left out, i.e. 0; Duration 0 d, the open end, which chaining removes;
	// StepSize 1 h = 3600 s, printed in hours)
	loadExample();
	HyrReportFrameOutputs1D * f = outputs1D();
	ASSERT_NE(f, nullptr);
	EXPECT_EQ(rowTexts(f->m_common.m_gridTable), (Rows{ GRID_HEAD, "hourly | 0 min | - | 1 h" }));
	ASSERT_NE(f->m_common.m_wholeConstructionOutputTable, nullptr);
	EXPECT_EQ(rowTexts(f->m_common.m_wholeConstructionOutputTable->m_table),
			  (Rows{ OUTPUT_HEAD, "Energy | EnergyDensity | J | Integral | None | hourly",
					 "Moisture | MoistureMassDensity | kg | Integral | None | hourly",
					 "RelativeHumidity | RelativeHumidity | % | Single | None | hourly",
					 "VapourPressure | VaporPressure | Pa | Single | None | hourly" }));

	// the two sides, ordered by their joined output names ("HeatFluxInside|..." first)
	ASSERT_EQ(f->m_common.m_areaGroups.size(), 2u);
	EXPECT_EQ(items(*f), (Rows{ "text: <h2>Outputs</h2>", "text: <h3>Output grids</h3>", "table: <b>Name</b> [break]",
								"text: <h3>Outputs for whole construction</h3>", "table: <b>Name</b> [break]",
								"text: <h3>Outputs for assigned areas</h3>", "text: <h3>Assignment No. 1</h3>",
								"table: <b>Start [m]</b> [break]", "sketch", "table: <b>Name</b> [break]",
								"text: <h3>Assignment No. 2</h3>", "table: <b>Start [m]</b> [break]", "sketch",
								"table: <b>Name</b> [break]" }));
	ASSERT_EQ(f->m_positionTables.size(), 2u);
	EXPECT_EQ(rowTexts(*f->m_positionTables[0]), (Rows{ "<b>Start [m]</b> | 0.2", "<b>Thickness [m]</b> | 0.05" }));
	EXPECT_EQ(rowTexts(*f->m_positionTables[1]), (Rows{ "<b>Start [m]</b> | 0", "<b>Thickness [m]</b> | 0.2" }));
	ASSERT_EQ(f->m_common.m_groupOutputTables.size(), 2u);
	EXPECT_EQ(rowTexts(f->m_common.m_groupOutputTables[0]->m_table),
			  (Rows{ OUTPUT_HEAD, "HeatGainInside | TotalFluxHeat | J/m2 | Single | Integral | hourly",
					 "MoistureGainInside | TotalFluxMoisture | kg/m2 | Single | Integral | hourly",
					 "HeatFluxInside | TotalFluxHeat | W/m2 | Single | None | hourly",
					 "MoistureFluxInside | TotalFluxMoisture | kg/m2s | Single | None | hourly" }));
	EXPECT_EQ(rowTexts(f->m_common.m_groupOutputTables[1]->m_table)[1],
			  "HeatGainOutside | TotalFluxHeat | J/m2 | Single | Integral | hourly");
	// right side at 0.2 + 0.05 m, left side at 0
	ASSERT_EQ(f->m_sketches.size(), 2u);
	for (std::size_t i = 0; i < 2; ++i) {
		const QtVela::ConstructionViewSetup1D & setup = f->m_sketches[i]->setup();
		ASSERT_EQ(setup.m_lineMarkers.size(), 1) << i;
		EXPECT_DOUBLE_EQ(setup.m_lineMarkers[0].m_pos, i == 0 ? 0.25 : 0) << i;
		EXPECT_EQ(setup.m_lineMarkers[0].m_pen, HyrReportFrameOutputs1D::markerPen());
		EXPECT_TRUE(setup.m_lineMarkers[0].m_text.isEmpty());
		EXPECT_EQ(setup.m_visibleItems, 2);
		EXPECT_EQ(setup.m_layers.size(), 2);
	}
	const QPen pen = HyrReportFrameOutputs1D::markerPen();
	EXPECT_EQ(pen.color(), QColor(Qt::red));
	EXPECT_DOUBLE_EQ(pen.widthF(), 0.8);
	EXPECT_EQ(pen.style(), Qt::SolidLine);
	EXPECT_EQ(pen.capStyle(), Qt::SquareCap);
	EXPECT_EQ(pen.joinStyle(), Qt::BevelJoin);
}


TEST_F(HyrReportFrameOutputsTest, PlaceMarkersAlongX) {
	// cells of 0.1, 0.2 and 0.3 m; P(c) = s0 + ... + sc is the far edge of cell c. Each output
	// is a place of its own; the names give the order of the groups.
	const struct {
		const char *	m_name;
		std::string		m_assignment;
		const char *	m_start;
		const char *	m_size;
		double			m_line;		// < 0: an outline from m_from to m_to
		double			m_from;
		double			m_to;
	} cases[] = {
		// element 0: a line at the first surface
		{ "A", outputAt("Element", "0 0 0 0", "A"), "0", "0.1", 0, 0, 0 },
		// the last element: a line at the far end P(2)
		{ "B", outputAt("Element", "2 0 2 0", "B"), "0.3", "0.3", 0.6, 0, 0 },
		// an element in between: its outline
		{ "C", outputAt("Element", "1 0 1 0", "C"), "0.1", "0.2", -1, 0.1, 0.3 },
		// the left side of element 1 at P(0), its right side at P(1)
		{ "D", outputAt("Left", "1 0 1 0", "D"), "0.1", "0.2", 0.1, 0, 0 },
		{ "E", outputAt("Right", "1 0 1 0", "E"), "0.1", "0.2", 0.3, 0, 0 },
		// the right side of the range 0..1 is that of its last cell, P(1)
		{ "F", outputAt("Right", "0 0 1 0", "F"), "0", "0.3", 0.3, 0, 0 },
		// elements 1..2 reach the far end: a line there
		{ "G", outputAt("Element", "1 0 2 0", "G"), "0.1", "0.5", 0.6, 0, 0 },
		// a point has neither position nor marker (an outline of size 0 is not drawn)
		{ "H", outputAtPoint("0.15 0.5 0.5", "H"), "0", "0", -1, 0, 0 },
		// a side that a construction along x does not have: the outline of the cell
		{ "I", outputAt("Top", "1 0 1 0", "I"), "0.1", "0.2", -1, 0.1, 0.3 },
	};
	std::string files;
	std::string assignments;
	for (const auto & c : cases) {
		files += outputFile(c.m_name);
		assignments += c.m_assignment;
	}
	loadWall("0.1 0.2 0.3", "", outputsSection(files), assignments);
	HyrReportFrameOutputs1D * f = outputs1D();
	ASSERT_NE(f, nullptr);
	const std::size_t count = std::size(cases);
	ASSERT_EQ(f->m_common.m_areaGroups.size(), count);
	ASSERT_EQ(f->m_sketches.size(), count);
	for (std::size_t i = 0; i < count; ++i) {
		const auto & c = cases[i];
		EXPECT_EQ(rowTexts(*f->m_positionTables[i]),
				  (Rows{ std::string("<b>Start [m]</b> | ") + c.m_start, std::string("<b>Thickness [m]</b> | ") + c.m_size }))
			<< c.m_name;
		EXPECT_EQ(rowTexts(f->m_common.m_groupOutputTables[i]->m_table).at(1).substr(0, 2), std::string(c.m_name) + " ");
		const QtVela::ConstructionViewSetup1D & setup = f->m_sketches[i]->setup();
		if (c.m_line >= 0) {
			ASSERT_EQ(setup.m_lineMarkers.size(), 1) << c.m_name;
			EXPECT_NEAR(setup.m_lineMarkers[0].m_pos, c.m_line, 1e-12) << c.m_name;
			EXPECT_DOUBLE_EQ(setup.m_areaMarker.m_endPos, 0) << c.m_name;
		}
		else {
			EXPECT_TRUE(setup.m_lineMarkers.empty()) << c.m_name;
			EXPECT_NEAR(setup.m_areaMarker.m_startPos, c.m_from, 1e-12) << c.m_name;
			EXPECT_NEAR(setup.m_areaMarker.m_endPos, c.m_to, 1e-12) << c.m_name;
			EXPECT_EQ(setup.m_areaMarker.m_pen, HyrReportFrameOutputs1D::markerPen()) << c.m_name;
			// an outline without fill
			EXPECT_EQ(setup.m_areaMarker.m_brush.color().alpha(), 0) << c.m_name;
			EXPECT_EQ(setup.m_areaMarker.m_brush.color().red(), 255) << c.m_name;
			EXPECT_EQ(setup.m_areaMarker.m_brush.style(), Qt::SolidPattern) << c.m_name;
		}
	}
	EXPECT_EQ(f->m_common.m_assignmentCaptions.back()->text().toStdString(),
			  "<h3>Assignment No. " + std::to_string(count) + "</h3>");
}


TEST_F(HyrReportFrameOutputsTest, PlaceMarkersAlongY) {
	// one column, rows of 0.1, 0.2 and 0.3 m from the bottom
	loadWall("1", "0.1 0.2 0.3",
			 outputsSection(outputFile("Bottom1") + outputFile("Top1") + outputFile("Cell1") + outputFile("Right1")),
			 outputAt("Bottom", "0 1 0 1", "Bottom1") + outputAt("Top", "0 1 0 1", "Top1")
				 + outputAt("Element", "0 1 0 1", "Cell1") + outputAt("Right", "0 1 0 1", "Right1"),
			 "0 1 0 2", "0 2 0 2",
			 // the interfaces at the bottom and the top
			 { { "location=\"Left\"", "location=\"Bottom\"" }, { "location=\"Right\"", "location=\"Top\"" } });
	HyrReportFrameOutputs1D * f = outputs1D();
	ASSERT_NE(f, nullptr);
	ASSERT_EQ(dynamic_cast<HyrReportBase &>(*m_report).m_projectHelper.m_constructionType, HyrReportProjectHelper::PT_1DY);
	ASSERT_EQ(f->m_sketches.size(), 4u);
	// groups by name: Bottom1, Cell1, Right1, Top1
	const double lines[] = { 0.1, -1, -1, 0.3 };
	for (std::size_t i = 0; i < 4; ++i) {
		EXPECT_EQ(rowTexts(*f->m_positionTables[i]), (Rows{ "<b>Start [m]</b> | 0.1", "<b>Height [m]</b> | 0.2" })) << i;
		const QtVela::ConstructionViewSetup1D & setup = f->m_sketches[i]->setup();
		if (lines[i] >= 0) {
			ASSERT_EQ(setup.m_lineMarkers.size(), 1) << i;
			EXPECT_NEAR(setup.m_lineMarkers[0].m_pos, lines[i], 1e-12) << i;
		}
		else {
			EXPECT_TRUE(setup.m_lineMarkers.empty()) << i;
			EXPECT_NEAR(setup.m_areaMarker.m_startPos, 0.1, 1e-12) << i;
			EXPECT_NEAR(setup.m_areaMarker.m_endPos, 0.3, 1e-12) << i;
		}
	}
}


TEST_F(HyrReportFrameOutputsTest, SecondLayoutKeepsOneSetOfItems) {
	loadExample();
	HyrReportFrameOutputs1D * f = outputs1D();
	ASSERT_NE(f, nullptr);
	const std::vector<std::string> first = items(*f);
	const HyrReportFrameOutputAssignment2DHelper * whole = f->m_common.m_wholeConstructionOutputTable.get();
	layOut(*m_report);
	EXPECT_EQ(items(*f), first);
	EXPECT_EQ(f->m_common.m_wholeConstructionOutputTable.get(), whole);
	EXPECT_EQ(f->m_sketches.size(), 2u);
	EXPECT_EQ(f->m_common.m_assignmentCaptions.size(), 2u);
}


// *** Two-dimensional frame ***

TEST_F(HyrReportFrameOutputsTest, PlacesIn2D) {
	// columns 0.1, 0.2, 0.3 m and rows 0.5, 0.25 m
	const struct {
		HYGRION::Assignment::location_t	m_location;
		unsigned int	m_x1, m_y1, m_x2, m_y2;
		double			m_x, m_y, m_width, m_height;
	} cases[] = {
		// columns 1..2 and rows 0..1: left edge 0.1, lower edge 0, 0.2 + 0.3 wide, 0.5 + 0.25 high
		{ HYGRION::Assignment::SL_ELEMENT, 1, 0, 2, 1, 0.1, 0, 0.5, 0.75 },
		{ HYGRION::Assignment::SL_ELEMENT, 0, 0, 0, 0, 0, 0, 0.1, 0.5 },
		// a range past the grid is clamped to its last column and row
		{ HYGRION::Assignment::SL_ELEMENT, 1, 1, 9, 7, 0.1, 0.5, 0.5, 0.25 },
		// starting past the grid: the edges of the grid, no extent
		{ HYGRION::Assignment::SL_LEFT, 5, 4, 6, 4, 0.6, 0.75, 0, 0 },
		// a point: its coordinates
		{ HYGRION::Assignment::SL_COORDINATE, 2, 1, 2, 1, 0.15, 0.6, 0, 0 },
	};
	HYGRION::Disc grid;
	grid.m_xSteps.set(3, 0.0, "m");
	grid.m_xSteps.m_data = { 0.1, 0.2, 0.3 };
	grid.m_ySteps.set(2, 0.0, "m");
	grid.m_ySteps.m_data = { 0.5, 0.25 };
	for (const auto & c : cases) {
		HYGRION::Assignment a(HYGRION::Assignment::ST_OUTPUT);
		a.m_location = c.m_location;
		a.m_range.set(c.m_x1, c.m_y1, 0, c.m_x2, c.m_y2, 0);
		a.m_x = 0.15;
		a.m_y = 0.6;
		const HyrReportFrameOutputs2D::Place p = HyrReportFrameOutputs2D::place(a, grid);
		EXPECT_NEAR(p.m_x, c.m_x, 1e-12) << c.m_x1;
		EXPECT_NEAR(p.m_y, c.m_y, 1e-12) << c.m_x1;
		EXPECT_NEAR(p.m_width, c.m_width, 1e-12) << c.m_x1;
		EXPECT_NEAR(p.m_height, c.m_height, 1e-12) << c.m_x1;
	}
	// steps given in mm are widths in m all the same
	grid.m_xSteps.set(3, 0.0, "mm");
	grid.m_xSteps.m_data = { 100, 200, 300 };
	HYGRION::Assignment a(HYGRION::Assignment::ST_OUTPUT);
	a.m_range.set(1, 0, 0, 2, 0, 0);
	EXPECT_NEAR(HyrReportFrameOutputs2D::place(a, grid).m_width, 0.5, 1e-12);
}


class HyrReportFrameOutputs2DTest : public HyrReportFrameOutputsTest {
protected:
	/*! A 2D wall of columns 0.1, 0.2, 0.3 m and rows 0.5, 0.25 m with outputs at three places,
		over the whole construction at two planes, and one output without assignment.
	*/
	void SetUp() override {
		HyrReportFrameOutputsTest::SetUp();
		loadWall("0.1 0.2 0.3", "0.5 0.25",
				 outputsSection(outputFile("Zeta", "J", "EnergyDensity", "Integral")
								+ outputFile("Alpha", "kg", "MoistureMassDensity", "Integral") + outputFile("Range")
								+ outputFile("Point", "C", "Temperature") + outputFile("Corner") + outputFile("Range 2")
								+ outputFile("Unassigned")),
				 outputAt("Element", "0 0 2 1", "Zeta") + outputAt("Element", "0 0 0 2 1 1", "Alpha")
					 + outputAt("Element", "1 0 2 1", "Range") + outputAtPoint("0.15 0.6 0", "Point")
					 + outputAt("Element", "0 0 0 0", "Corner") + outputAt("Element", "1 0 2 1", "Range 2"),
				 "1 0 2 1", "2 0 2 1");
	}
};


TEST_F(HyrReportFrameOutputs2DTest, GroupsTablesAndSketchNumbers) {
	HyrReportFrameOutputs2D * f = outputs2D();
	ASSERT_NE(f, nullptr);
	ASSERT_EQ(m_report2D->m_projectHelper.m_constructionType, HyrReportProjectHelper::PT_2D);
	// the two groups over the whole construction (z 0..0 and z 0..1) in one table, in the
	// project's order
	EXPECT_EQ(f->m_common.m_wholeConstructionGroups.size(), 2u);
	EXPECT_EQ(rowTexts(f->m_common.m_wholeConstructionOutputTable->m_table),
			  (Rows{ OUTPUT_HEAD, "Zeta | EnergyDensity | J | Integral | None | hourly",
					 "Alpha | MoistureMassDensity | kg | Integral | None | hourly" }));
	// three places, by their joined names: "Corner", "Point", "Range|Range 2"
	ASSERT_EQ(f->m_common.m_areaGroups.size(), 3u);
	EXPECT_EQ(f->m_sketchNumbers, (std::vector<int>{ 1, 2, 3 }));
	EXPECT_EQ(f->numberOfSketches(), 3);
	EXPECT_EQ(m_report2D->m_sketchNumbers.at(15), (std::vector<int>{ 1, 2, 3 }));
	EXPECT_EQ(items(*f), (Rows{ "text: <h2>Outputs</h2>", "text: <h3>Output grids</h3>", "table: <b>Name</b> [break]",
								"text: <h3>Outputs for whole construction</h3>", "table: <b>Name</b> [break]",
								"text: <h3>Outputs for assigned areas</h3>",
								"text: <h3>Assignment No. 1</h3>", "table: <b>x [m]</b> [break]", "sketch", "table: <b>Name</b> [break]",
								"text: <h3>Assignment No. 2</h3>", "table: <b>x [m]</b> [break]", "sketch", "table: <b>Name</b> [break]",
								"text: <h3>Assignment No. 3</h3>", "table: <b>x [m]</b> [break]", "sketch", "table: <b>Name</b> [break]" }));
	ASSERT_EQ(f->m_geometryTables.size(), 3u);
	EXPECT_EQ(rowTexts(*f->m_geometryTables[0]),
			  (Rows{ "<b>x [m]</b> | 0", "<b>y [m]</b> | 0", "<b>Width [m]</b> | 0.1", "<b>Height [m]</b> | 0.5" }));
	EXPECT_EQ(rowTexts(*f->m_geometryTables[1]),
			  (Rows{ "<b>x [m]</b> | 0.15", "<b>y [m]</b> | 0.6", "<b>Width [m]</b> | 0", "<b>Height [m]</b> | 0" }));
	EXPECT_EQ(rowTexts(*f->m_geometryTables[2]),
			  (Rows{ "<b>x [m]</b> | 0.1", "<b>y [m]</b> | 0", "<b>Width [m]</b> | 0.5", "<b>Height [m]</b> | 0.75" }));
	EXPECT_EQ(f->m_geometryTables[2]->cell(1, 3).alignment(), Qt::AlignCenter);
	EXPECT_EQ(rowTexts(f->m_common.m_groupOutputTables[2]->m_table),
			  (Rows{ OUTPUT_HEAD, "Range | TotalFluxHeat | W/m2 | Single | None | hourly",
					 "Range 2 | TotalFluxHeat | W/m2 | Single | None | hourly" }));
}


TEST_F(HyrReportFrameOutputs2DTest, SketchesHatchTheirOwnOutputs) {
	HyrReportFrameOutputs2D * f = outputs2D();
	ASSERT_NE(f, nullptr);
	// colours of their own for the outputs (the test's quantity list gives them all grey)
	std::map<QString, QColor> & colors = m_report2D->m_projectHelper.m_outputColors;
	ASSERT_EQ(colors.size(), 7u);
	int hue = 0;
	for (auto & [name, color] : colors)
		color = QColor::fromHsv(hue += 40, 255, 255);
	// stored settings of the second sketch replace its view
	settings().setSketchSettings(15, 2, test::sampleSketch(1));
	layOut(*m_report);

	const QStringList own[] = { { "Corner" }, { "Point" }, { "Range", "Range 2" } };
	std::vector<V2D::ReportFrameItemConstruction2DView *> sketches;
	for (std::size_t i = 0; i < f->itemCount(); ++i)
		if (auto * sketch = dynamic_cast<V2D::ReportFrameItemConstruction2DView *>(f->item(i)))
			sketches.push_back(sketch);
	ASSERT_EQ(sketches.size(), 3u);
	for (std::size_t n = 0; n < 3; ++n) {
		const V2D::GraphicsScene2D & scene = *sketches[n]->scene();
		if (n == 1) {
			EXPECT_EQ(scene.objectVisibilities(), test::sampleSketch(1).m_sceneOptions.m_objectVisibilities);
			EXPECT_EQ(scene.outputStyles(), test::sampleSketch(1).m_outputStyles);
			continue;
		}
		EXPECT_EQ(scene.objectVisibilities(), (V2D::ObjectVisibilities{{ V2D::OV_Greyed, V2D::OV_Hidden, V2D::OV_Hidden,
																		  V2D::OV_Hidden, V2D::OV_Hidden, V2D::OV_Shown }}));
		ASSERT_EQ(scene.outputStyles().size(), colors.size()) << n;
		for (const auto & [name, color] : colors) {
			const V2D::AreaStyle & style = scene.outputStyles().at(name);
			EXPECT_EQ(style, V2D::AreaStyle(color, 120, Qt::BDiagPattern, own[n].contains(name)))
				<< n << " " << name.toStdString();
		}
	}
}


TEST_F(HyrReportFrameOutputs2DTest, OneDimensionalFrameOfA2DWall) {
	// the 1D frame has no sketch to mark a place of a 2D construction in: tables only (the
	// construction frame, which draws a 1D sketch, is switched off)
	settings().m_frameIds = { 15 };
	HyrReportFrameOutputs1D * f = outputs1D();
	ASSERT_NE(f, nullptr);
	ASSERT_EQ(f->m_common.m_areaGroups.size(), 3u);
	EXPECT_TRUE(f->m_sketches.empty());
	for (const auto & table : f->m_positionTables)
		EXPECT_EQ(rowTexts(*table), (Rows{ "<b>Start [m]</b> | 0", "<b>Height [m]</b> | 0" }));
	EXPECT_EQ(f->m_common.m_groupOutputTables.size(), 3u);
}


TEST_F(HyrReportFrameOutputs2DTest, DefaultViewKeepsStylesOfOtherNames) {
	V2D::ConstructionViewSettings s = test::sampleSketch(2);
	s.m_outputStyles["Gone"] = V2D::AreaStyle(Qt::blue, 30, 1, true);
	HyrReportFrameOutputs2D::setupOutputSketch(s, { { "Temperature", Qt::red }, { "Flux", Qt::green } }, { "Flux" });
	V2D::ConstructionViewSettings expected = test::sampleSketch(2);
	expected.m_sceneOptions.m_objectVisibilities = {{ V2D::OV_Greyed, V2D::OV_Hidden, V2D::OV_Hidden, V2D::OV_Hidden,
													  V2D::OV_Hidden, V2D::OV_Shown }};
	expected.m_outputStyles = { { "Temperature", V2D::AreaStyle(Qt::red, 120, 12, false) },
								{ "Flux", V2D::AreaStyle(Qt::green, 120, 12, true) },
								{ "Gone", V2D::AreaStyle(Qt::blue, 30, 1, true) } };
	EXPECT_EQ(s, expected);
}

} // namespace
