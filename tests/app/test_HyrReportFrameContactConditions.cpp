/*
 * Checks what the report prints for contact conditions, from the table of a single condition up to
 * the complete one- and two-dimensional sections. The first tests build a condition in memory, let
 * a helper add its items to the frame, and compare heading, table rows, spacing and charts. The
 * later ones write conditions and assignments as project text, load that into a wall or a 2D
 * construction, and read the laid-out frame back. Rendering replaces the frame, so a test renders
 * before it adds a second condition and then fetches frames, items and sketches again.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <KOR_Parameter.h>

#include <HYGRION_ContactCond.h>
#include <HYGRION_KeywordList.h>

#include <V2D_Edge.h>
#include <V2D_GraphicsScene2D.h>

#include "HyrReportFrameContactCondition1D.h"
#include "HyrReportFrameContactCondition2D.h"
#include "HyrReportFrameContactConditionHelper.h"
#include "ReportConditionTestSupport.h"

namespace {

typedef HYGRION::ContactCond KC;
using test::Texts;
using test::assignment;

// Only name, type and kind are filled in. Parameters, functions and the foil name keep their
// defaults, so a test sets just what its expected rows need and can see how unset values print.
KC contactCondition(KC::condition_t type, KC::kind_t kind, const std::string & name = "Joint") {
	KC kc;
	kc.m_name = name;
	kc.m_type = type;
	kc.m_kind = kind;
	return kc;
}

void setParameter(KC & kc, KC::para_t p, double value, const char * unit) {
	// The entry gets its name from the keyword list by way of the enum value, so a parameter is
	// selected by enum alone and its name cannot drift from the keywords.
	kc.m_para[p] = KOR::Parameter(HYGRION::KeywordList::Keyword("ContactCond::para_t", p), value, unit);
}

/*! An additional resistance of that name as the project file holds it. */
std::string resistance(const std::string & name) {
	return "<ContactCondition name=\"" + name + "\" type=\"AdditionalResistance\">"
		   "<KOR:Parameter name=\"HeatConductionResistance\" unit=\"m2K/W\">0.05</KOR:Parameter></ContactCondition>\n";
}

// The definitions are joined unchanged and in the given order, so a test controls the order of the
// conditions in the project.
std::string contactConditions(const std::string & definitions) {
	return "<ContactConditions>\n" + definitions + "</ContactConditions>\n";
}

// Expects m_report and m_frame to exist already. create() only adds to the current frame, so a
// test that calls it twice has to call renderReport() in between. Otherwise the items of both
// conditions would pile up and the item indices and counts would no longer fit.
class HyrReportContactConditionTest : public test::ReportConditionTest {
protected:
	/*! A helper that has added the condition's items to m_frame. */
	HyrReportFrameContactConditionHelper & create(const KC & condition) {
		// Assigning the new helper destroys the previous one, so a reference returned by an
		// earlier create() must not be used after this line.
		m_helper = std::make_unique<HyrReportFrameContactConditionHelper>(m_report.get(), document());
		// The "4" is the number put before the name, which is why the headings in these tests read
		// "4 - " followed by the name.
		m_helper->createItems(condition, "4", m_frame.get(), &m_page, true, width());
		return *m_helper;
	}

	std::unique_ptr<HyrReportFrameContactConditionHelper>	m_helper;
};

} // namespace


TEST_F(HyrReportContactConditionTest, AirMaterialInterfaces) {
	// The constant kind prints the two exchange coefficients only; slope and exponent rows belong
	// to the flow dependent kind below.
	KC constant = contactCondition(KC::KC_AIR_MATERIAL_BOUNDARY, KC::KK_EXCHANGE, "Room air");
	setParameter(constant, KC::P_HEAT_EXCHANGE_COEFFICIENT, 8, "W/m2K");
	setParameter(constant, KC::P_VAPOR_EXCHANGE_COEFFICIENT, 3e-8, "s/m");
	HyrReportFrameContactConditionHelper & h = create(constant);
	EXPECT_EQ(h.m_heading.text().toStdString(), "<h3>4 - Room air</h3>");
	EXPECT_EQ(rowTexts(h.m_table), (Texts{ "<B>Air-Material-Interface</B> |  | ", "Name | Room air | ",
										   "Type | Constant exchange coefficient | ",
										   "Heat exchange coefficient | 8 | W/m2K",
										   "Vapor exchange coefficient | 3e-08 | s/m" }));
	// Exactly a heading and a table. The count also guards the item(0) and item(1) accesses that
	// follow.
	ASSERT_EQ(m_frame->itemCount(), 2u);
	EXPECT_EQ(m_frame->item(0)->spaceAfter(), d1());
	EXPECT_EQ(m_frame->item(0)->spaceBefore(), 0);
	// the constant-exchange table follows its heading directly
	EXPECT_EQ(m_frame->item(1)->spaceBefore(), 0);
	EXPECT_EQ(m_frame->item(1)->spaceAfter(), d1());
	EXPECT_TRUE(m_frame->item(1)->pageBreakAfter());

	// flow dependent: each parameter with the base unit of its own quantity; unset ones with
	// their stored value 0 and no unit
	KC flow = contactCondition(KC::KC_AIR_MATERIAL_BOUNDARY, KC::KK_EXCHANGE_VELOCITY_DEPENDENT, "Ventilated gap");
	setParameter(flow, KC::P_HEAT_EXCHANGE_COEFFICIENT, 4, "W/m2K");
	setParameter(flow, KC::P_HEAT_EXCHANGE_SLOPE, 4.5, "J/m3K");
	setParameter(flow, KC::P_HEAT_EXCHANGE_EXPONENT, 0.78, "---");
	// 1 s/m given in the file as 1000 s/km would be its base value 1
	setParameter(flow, KC::P_VAPOR_EXCHANGE_COEFFICIENT, 2e-8, "s/m");
	setParameter(flow, KC::P_VAPOR_EXCHANGE_SLOPE, 1.5e-8, "s2/m2");
	renderReport();
	create(flow);
	EXPECT_EQ(rowTexts(m_helper->m_table), (Texts{ "<B>Air-Material-Interface</B> |  | ", "Name | Ventilated gap | ",
												   "Type | Flow depending exchange coefficient | ",
												   "Heat exchange coefficient | 4 | W/m2K",
												   "Heat exchange slope | 4.5 | J/m3K",
												   "Heat exchange exponent | 0.78 | ---",
												   "Vapor exchange coefficient | 2e-08 | s/m",
												   "Vapor exchange slope | 1.5e-08 | s2/m2",
												   "Vapor exchange exponent | 0 | " }));
	ASSERT_EQ(m_frame->itemCount(), 2u);
	// Here the table keeps a distance of d1() to its heading, whereas the table of the constant
	// kind has 0.
	EXPECT_EQ(m_frame->item(1)->spaceBefore(), d1());
}


TEST_F(HyrReportContactConditionTest, VaporRetarders) {
	// NUM_KK is the end marker of the kinds and stands for a condition without a kind; the table
	// of a plain foil does not depend on one.
	KC foil = contactCondition(KC::KC_FOIL, KC::NUM_KK, "Vapour barrier");
	setParameter(foil, KC::P_VAPOR_DIFFUSION_SD, 100, "m");
	// Table cells hold rich text, so the angle brackets in the name must come out as &lt; and
	// &gt;. Unescaped, "<foil>" would be taken for a tag and vanish from the printed name.
	foil.m_foilName = "PE <foil>";
	create(foil);
	EXPECT_EQ(rowTexts(m_helper->m_table), (Texts{ "<B>Vapor retarder with constant sd-value</B> |  | ",
												   "Name | Vapour barrier | ", "Material name | PE &lt;foil&gt; | ",
												   "sd-Value | 100 | m" }));
	// items() describes a table by the text of its first cell, so this line checks the order of
	// the items and the table title, not the rows.
	EXPECT_EQ(items(*m_frame), (Texts{ "text: <h3>4 - Vapour barrier</h3>", "table: <B>Vapor retarder with constant sd-value</B>" }));
	EXPECT_EQ(m_frame->item(1)->spaceBefore(), d1());

	// one curve without legend title; a relative humidity of 0.5 is drawn at 50 %
	KC adaptive = contactCondition(KC::KC_FOIL_ADAPTIVE, KC::KK_DIRECTION_INDEPENDENT, "Smart membrane");
	adaptive.m_foilName = "Adaptive membrane";
	// The first list is the relative humidity as a fraction, the second the sd-value. The middle
	// pair (0.5, 2) is the one checked below as x = 50 and y = 2.
	adaptive.m_functions[KC::FT_SD_POS].setValues({ 0, 0.5, 1 }, { 10, 2, 0.2 });
	renderReport();
	create(adaptive);
	EXPECT_EQ(rowTexts(m_helper->m_table), (Texts{ "<B>Moisture dependet vapor retarder</B> | ",
												   "Name | Smart membrane", "Material name | Adaptive membrane" }));
	ASSERT_EQ(items(*m_frame), (Texts{ "text: <h3>4 - Smart membrane</h3>", "table: <B>Moisture dependet vapor retarder</B>", "chart" }));
	const CHL::ReportFrameItemTimeLineDataChart * chart = chartItem(2);
	ASSERT_NE(chart, nullptr);
	const CHL::LineSeriesContentModel & model = *chart->model();
	ASSERT_EQ(model.seriesCount(), 1);
	EXPECT_EQ(model.seriesData(0, CHL::LineSeriesContentModel::SeriesTitle).toString().toStdString(), "");
	EXPECT_EQ(model.seriesData(0, CHL::LineSeriesContentModel::SeriesColor).value<QColor>(), QColor(Qt::red));
	// Row 0 of the series data carries the number of points. It is asserted first because the next
	// lines read the point with index 1.
	ASSERT_EQ(model.seriesData(0, 0).toInt(), 3);
	EXPECT_DOUBLE_EQ(model.xValues(0)[1], 50);
	EXPECT_DOUBLE_EQ(model.yValues(0)[1], 2);
	EXPECT_EQ(axisTitle(*chart, CHL::AbstractChartModel::AxisX), "relative humidity");
	EXPECT_EQ(axisTitle(*chart, CHL::AbstractChartModel::AxisYLeft), "sd-value");
	EXPECT_EQ(chart->spaceBefore(), 0);
	EXPECT_EQ(chart->spaceAfter(), d1());

	// both directions: red and blue with their titles
	adaptive.m_kind = KC::KK_DIRECTION_DEPENDENT;
	// Two points are enough here: the last humidity of 1 has to appear as 100 on the x axis, which
	// shows that the second curve is converted to percent as well.
	adaptive.m_functions[KC::FT_SD_NEG].setValues({ 0, 1 }, { 5, 1 });
	renderReport();
	create(adaptive);
	EXPECT_EQ(rowTexts(m_helper->m_table)[0], "<B>Moisture and direction dependet vapor retarder</B> | ");
	const CHL::ReportFrameItemTimeLineDataChart * both = chartItem(2);
	// The chart is looked up again because renderReport() made a new frame; the item found for the
	// direction independent case belongs to the old one.
	ASSERT_NE(both, nullptr);
	ASSERT_EQ(both->model()->seriesCount(), 2);
	EXPECT_EQ(both->model()->seriesData(0, CHL::LineSeriesContentModel::SeriesTitle).toString().toStdString(), "positive direction");
	EXPECT_EQ(both->model()->seriesData(1, CHL::LineSeriesContentModel::SeriesTitle).toString().toStdString(), "negative direction");
	EXPECT_EQ(both->model()->seriesData(1, CHL::LineSeriesContentModel::SeriesColor).value<QColor>(), QColor(Qt::blue));
	EXPECT_DOUBLE_EQ(both->model()->xValues(1)[1], 100);

	// an empty function gives a chart without points
	adaptive.m_functions[KC::FT_SD_NEG] = KOR::LinearSpline();
	renderReport();
	create(adaptive);
	ASSERT_NE(chartItem(2), nullptr);
	// The series with index 1 still exists, it just holds no points. An empty function therefore
	// must not remove the curve or the chart.
	EXPECT_EQ(chartItem(2)->model()->seriesData(1, 0).toInt(), 0);
}


TEST_F(HyrReportContactConditionTest, ContactResistances) {
	KC kc = contactCondition(KC::KC_ADDITIONAL_RESISTANCE, KC::NUM_KK, "Plaster joint");
	// 1e20 is printed as infinite and without a unit, while 9.99e19 just below it is still printed
	// as a number with its unit. The pair pins the limit from both sides. The air resistance is
	// never set, which gives the "Not set" row.
	setParameter(kc, KC::P_HEAT_CONDUCTION_RESISTANCE, 1e20, "m2K/W");
	setParameter(kc, KC::P_VAPOR_DIFFUSION_SD, 9.99e19, "m");
	setParameter(kc, KC::P_WATER_CONDUCTION_RESISTANCE, 0.5, "m/s");
	create(kc);
	EXPECT_EQ(rowTexts(m_helper->m_table), (Texts{ "<B>Constant contact resistance</B> |  | ", "Name | Plaster joint | ",
												   "Heat resistance | infinite - no flux | ",
												   "Vapor resistance | 9.99e+19 | m",
												   "Water resistance | 0.5 | m/s",
												   "Air resistance | Not set | " }));
	// cell() takes the column first, then the row. (1, 2) is the value of the heat resistance and
	// (2, 3) the unit of the vapor resistance, so values are aligned right and units left.
	EXPECT_EQ(m_helper->m_table.cell(1, 2).alignment(), Qt::AlignRight);
	EXPECT_EQ(m_helper->m_table.cell(2, 3).alignment(), Qt::AlignLeft);
}


TEST_F(HyrReportContactConditionTest, TypesWithoutTablePrintTheirHeading) {
	for (KC::condition_t type : { KC::KC_VOC_MASS_TRANSFER, KC::NUM_KC }) {
		// A fresh frame for each type; otherwise the heading of the first type would still be
		// there in the second pass.
		renderReport();
		create(contactCondition(type, KC::NUM_KK, "VOC"));
		EXPECT_EQ(items(*m_frame), (Texts{ "text: <h3>4 - VOC</h3>" })) << type;
	}
}


// Six assignments lead to five markers, three blocks and four numbers. The second use of "b"
// repeats number 1, "missing" gets a marker with number 4 but no block since it has no definition,
// and the assignment to element 5 lies outside the three elements and gets no marker. "A" and "a"
// count as different conditions.
TEST_F(HyrReportContactConditionTest, OneDimensionalMarkersAndNumbers) {
	// widths 0.1, 0.2, 0.3 m: P(0) = 0.1, P(1) = 0.3, P(2) = 0.6
	loadWall(contactConditions(resistance("b") + resistance("A") + resistance("a")),
			 assignment("ContactCondition", "Right", "b", "0 0 0 0")	// far edge of element 0: 0.1
			 + assignment("ContactCondition", "Left", "A", "0 0 0 0")	// near edge of element 0: 0
			 + assignment("ContactCondition", "Left", "a", "2 0 2 0")	// near edge of element 2: 0.3
			 + assignment("ContactCondition", "Right", "b", "0 0 1 0")	// far edge of the range 0..1: 0.3
			 + assignment("ContactCondition", "Left", "missing", "1 0 1 0")	// no definition: 0.1
			 + assignment("ContactCondition", "Right", "a", "5 0 5 0"));	// past the construction
	auto * f = frame<HyrReportFrameContactCondition1D>(*m_report, 6);
	ASSERT_NE(f, nullptr);
	EXPECT_EQ(items(*f), (Texts{ "text: <h3>Contact conditions</h3>", "sketch",
								 "text: <h3>1 - b</h3>", "table: <B>Constant contact resistance</B>",
								 "text: <h3>2 - A</h3>", "table: <B>Constant contact resistance</B>",
								 "text: <h3>3 - a</h3>", "table: <B>Constant contact resistance</B>" }));
	const std::vector<const QtVela::ReportFrameItemConstructionView *> sketches = sketches1D(*f);
	ASSERT_EQ(sketches.size(), 1u);
	const QList<QtVela::ConstructionGraphicsSceneBase::LineMarker> & markers = sketches[0]->scene()->lineMarkers();
	// The expected markers in the order of the assignments, not sorted by position. Two of them
	// share 0.3 and two share 0.1, so markers at the same place are not merged.
	const struct {
		double		m_position;
		const char *m_label;
	} expected[] = { { 0.1, "1" }, { 0, "2" }, { 0.3, "3" }, { 0.3, "1" }, { 0.1, "4" } };
	ASSERT_EQ(markers.size(), 5);
	for (int i = 0; i < 5; ++i) {
		// The positions are sums of widths, such as 0.1 + 0.2, which is not exactly 0.3 in
		// floating point; hence the tolerance.
		EXPECT_NEAR(markers[i].m_pos, expected[i].m_position, 1e-12) << i;
		EXPECT_EQ(markers[i].m_text.toStdString(), expected[i].m_label) << i;
		EXPECT_EQ(markers[i].m_pen.style(), Qt::DashLine);
		EXPECT_EQ(markers[i].m_pen.color(), QColor(Qt::black));
		EXPECT_DOUBLE_EQ(markers[i].m_pen.widthF(), 0.5);
	}
	EXPECT_EQ(f->m_sketch.setup().m_visibleItems, 2);
	// One helper per printed block, so the undefined "missing" has none.
	ASSERT_EQ(f->m_helpers.size(), 3u);

	// laid out again: the same items once, on new helpers
	layOut(*m_report);
	// Eight is heading, sketch and three pairs of heading and table. A layout that appended
	// instead of starting afresh would give sixteen.
	EXPECT_EQ(f->itemCount(), 8u);
	EXPECT_EQ(f->m_helpers.size(), 3u);
}


TEST_F(HyrReportContactConditionTest, OneDimensionalWithoutAssignmentsOrWidths) {
	// The condition is defined but not assigned. Only assigned conditions count as used, so the
	// frame prints its note and leaves out the sketch.
	loadWall(contactConditions(resistance("Joint")), "");
	auto * f = frame<HyrReportFrameContactCondition1D>(*m_report, 6);
	ASSERT_NE(f, nullptr);
	EXPECT_EQ(items(*f), (Texts{ "text: <h3>Contact conditions</h3>", "text: No contact conditions used." }));

	// the frame on a construction that is not one-dimensional: the blocks without sketch
	load2D(contactConditions(resistance("Joint")), assignment("ContactCondition", "Right", "Joint", "0 0 0 2"));
	// The frame is constructed by hand on the 2D report and laid out with update(), so this case
	// does not depend on which frames the report itself would choose.
	HyrReportFrameContactCondition1D frame1D(m_report2D.get(), m_report2D->textDocument());
	frame1D.update(&m_page, width());
	EXPECT_EQ(items(frame1D), (Texts{ "text: <h3>Contact conditions</h3>", "text: <h3>1 - Joint</h3>",
									  "table: <B>Constant contact resistance</B>" }));
}


TEST_F(HyrReportContactConditionTest, TwoDimensionalSketchesPerCondition) {
	load2D(contactConditions(resistance("b") + resistance("A") + resistance("a")),
		   assignment("ContactCondition", "Right", "b", "0 0 0 2") + assignment("ContactCondition", "Right", "A", "1 0 1 2")
		   + assignment("ContactCondition", "Top", "a", "0 2 2 2") + assignment("ContactCondition", "Top", "unknown", "0 0 2 0"));
	auto * f = frame<HyrReportFrameContactCondition2D>(*m_report2D, 6);
	ASSERT_NE(f, nullptr);
	// The names are sorted, so the numbers differ from the one-dimensional frame: "b" is assigned
	// first but becomes number 3 here.
	EXPECT_EQ(f->m_names, (QStringList{ "A", "a", "b", "unknown" }));
	EXPECT_EQ(f->numberOfSketches(), 4);
	EXPECT_EQ(m_report2D->m_sketchNumbers[6], (std::vector<int>{ 1, 2, 3, 4 }));
	// The undefined "unknown" still gets an overview row and a sketch, but neither heading nor
	// table, so the list ends with a sketch.
	EXPECT_EQ(items(*f), (Texts{ "text: <h2>Contact conditions</h2>", "table: <b>Nr.</b>",
								 "sketch2d", "text: <h3>1 - A</h3>", "table: <B>Constant contact resistance</B>",
								 "sketch2d", "text: <h3>2 - a</h3>", "table: <B>Constant contact resistance</B>",
								 "sketch2d", "text: <h3>3 - b</h3>", "table: <B>Constant contact resistance</B>",
								 "sketch2d" }));
	// The spacing has to come from the 2D report, not from m_report. The local name hides d1() for
	// the rest of this test.
	const int d1 = m_report2D->textProperties().m_h1Descent;
	EXPECT_EQ(f->item(0)->spaceBefore(), 3 * d1);
	EXPECT_EQ(f->item(1)->spaceAfter(), 2 * d1);
	EXPECT_EQ(f->item(1)->spaceBefore(), 0);

	// the overview: numbers, colours of the analysis, names; a name without colour gets an
	// invalid one
	// a copy: the report is made anew below
	const std::map<QString, QColor> colors = m_report2D->m_projectHelper.m_contactConditionColors;
	EXPECT_EQ(rowTexts(f->m_overview), (Texts{ "<b>Nr.</b> |  | <b>Name</b>", "1 |  | A", "2 |  | a", "3 |  | b",
											   "4 |  | unknown" }));
	// Row 0 is the header, so row r belongs to the name with index r - 1. The colour is the
	// background of the middle column, whose text is empty.
	for (unsigned int row = 1; row <= 4; ++row) {
		const QString name = f->m_names[static_cast<int>(row - 1)];
		ASSERT_EQ(colors.count(name), 1u) << name.toStdString();
		EXPECT_EQ(f->m_overview.cell(1, row).backgroundColor(), colors.at(name)) << row;
	}

	// sketch 2: only "a" in its colour, the other conditions in grey; contact conditions shown
	const std::vector<const V2D::ReportFrameItemConstruction2DView *> sketches = sketches2D(*f);
	ASSERT_EQ(sketches.size(), 4u);
	const V2D::GraphicsScene2D & scene = *sketches[1]->scene();
	EXPECT_EQ(scene.objectVisibilities()[2], V2D::OV_Shown);
	EXPECT_EQ(scene.objectVisibilities()[1], V2D::OV_Hidden);
	const std::map<QString, QColor> highlighted = HyrReportBase::highlightedStyles(colors, "a");
	std::vector<QColor> contactColors;
	// The scene holds other edges too; only those of the contact type are collected, in the order
	// in which the scene lists them.
	for (const V2D::Edge & e : scene.dataCollection()->edges())
		if (e.type() == V2D::Edge::ET_Contact)
			contactColors.push_back(e.color());
	// in assignment order: b, A, a, unknown
	ASSERT_EQ(contactColors.size(), 4u);
	EXPECT_EQ(contactColors[0], highlighted.at("b"));
	EXPECT_EQ(contactColors[1], highlighted.at("A"));
	EXPECT_EQ(contactColors[2], colors.at("a"));
	EXPECT_EQ(contactColors[3], highlighted.at("unknown"));
	// Without this line the comparisons above would also pass if highlighting changed no colour at
	// all.
	EXPECT_NE(contactColors[0], colors.at("b"));

	// stored settings of sketch 2 keep their visibilities, and the others are still grey
	settings().setSketchSettings(6, 2, test::sampleSketch(1));
	render2D();
	// render2D() makes the report anew, so the frame pointer from before must be replaced. The
	// copied colours stay valid.
	f = frame<HyrReportFrameContactCondition2D>(*m_report2D, 6);
	ASSERT_NE(f, nullptr);
	const V2D::GraphicsScene2D & stored = *sketches2D(*f)[1]->scene();
	EXPECT_EQ(stored.objectVisibilities(), test::sampleSketch(1).m_sceneOptions.m_objectVisibilities);
	std::vector<QColor> storedColors;
	for (const V2D::Edge & e : stored.dataCollection()->edges())
		if (e.type() == V2D::Edge::ET_Contact)
			storedColors.push_back(e.color());
	ASSERT_EQ(storedColors.size(), 4u);
	EXPECT_EQ(storedColors[0], highlighted.at("b"));
	EXPECT_EQ(storedColors[2], colors.at("a"));
}


TEST_F(HyrReportContactConditionTest, TwoDimensionalWithoutAssignments) {
	load2D(contactConditions(resistance("Joint")), "");
	auto * f = frame<HyrReportFrameContactCondition2D>(*m_report2D, 6);
	ASSERT_NE(f, nullptr);
	EXPECT_EQ(items(*f), (Texts{ "text: <h2>Contact conditions</h2>", "text: No contact conditions assigned." }));
	EXPECT_EQ(f->numberOfSketches(), 0);
	// count() is used because operator[] would insert an empty entry for 6 and hide whether the
	// frame had registered anything.
	EXPECT_EQ(m_report2D->m_sketchNumbers.count(6), 0u);
}


TEST_F(HyrReportContactConditionTest, ConstructionAlongY) {
	// rows of 0.2 and 0.05 m: the top of row 0 at 0.2 m, the bottom of row 1 too, the top of
	// row 1 at 0.25 m
	std::vector<std::pair<std::string, std::string>> edits = test::alongYEdits();
	// Each edit replaces a piece of the project text. The found tag is repeated in the replacement
	// so that the new block lands beside it and the file stays well formed.
	edits.push_back({ "</Interfaces>", "</Interfaces>\n" + contactConditions(resistance("Joint")) });
	edits.push_back({ "</Assignments>", assignment("ContactCondition", "Top", "Joint", "0 0 0 0")
										+ assignment("ContactCondition", "Bottom", "Joint", "0 1 0 1")
										+ assignment("ContactCondition", "Left", "Joint", "0 1 0 1")
										+ "</Assignments>" });
	loadReportWall(edits);
	renderReport();
	auto * f = frame<HyrReportFrameContactCondition1D>(*m_report, 6);
	ASSERT_NE(f, nullptr);
	const std::vector<const QtVela::ReportFrameItemConstructionView *> sketches = sketches1D(*f);
	ASSERT_EQ(sketches.size(), 1u);
	const QList<QtVela::ConstructionGraphicsSceneBase::LineMarker> & markers = sketches[0]->scene()->lineMarkers();
	// the left side is no contact along y
	ASSERT_EQ(markers.size(), 2);
	// Top of row 0 and bottom of row 1 are the same plane, yet each assignment keeps its own
	// marker. Both carry the number 1 because they use the same condition.
	EXPECT_NEAR(markers[0].m_pos, 0.2, 1e-12);
	EXPECT_NEAR(markers[1].m_pos, 0.2, 1e-12);
	EXPECT_EQ(markers[1].m_text, "1");
}
