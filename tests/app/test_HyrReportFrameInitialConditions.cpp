/*
 * Checks how a report presents initial conditions: first the block of heading, wall sketch and
 * value table that the helper adds, then the whole one- and two-dimensional frames of loaded
 * projects. The fixture loads a wall before each test, and its create() lays out the report, makes
 * a helper and lets it fill m_frame. The assertions then read cell texts from the helper's tables
 * and the order of items from the frame. Each create() replaces the helper, so a reference from an
 * earlier call must not be used after the next one.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <KOR_Parameter.h>

#include <HYGRION_Assignment.h>
#include <HYGRION_InitialCond.h>

#include <V2D_GraphicsScene2D.h>

#include "HyrReportFrameInitialCondition1D.h"
#include "HyrReportFrameInitialCondition2D.h"
#include "HyrReportFrameInitialConditionHelper.h"
#include "ReportConditionTestSupport.h"

namespace {

typedef HYGRION::InitialCond IC;
using test::Texts;
using test::assignment;

// The value keeps the unit given here, so a case also covers the conversion to the unit the report
// shows. The name ends up in the block's heading.
IC initialCondition(IC::condition_t type, double value, const char * unit, const std::string & name = "Start") {
	IC ic;
	ic.m_type = type;
	ic.m_name = name;
	ic.m_value = KOR::Parameter("Value", value, unit);
	return ic;
}

/*! An element assignment of the columns x1..x2 of row 0. */
HYGRION::Assignment columns(unsigned int x1, unsigned int x2) {
	HYGRION::Assignment a(HYGRION::Assignment::ST_INITIALCOND);
	a.m_location = HYGRION::Assignment::SL_ELEMENT;
	// The first three numbers are one corner and the last three the other, x before y. x1 may be
	// larger than x2, which OutlinedRanges uses to check swapped ranges.
	a.m_range.set(x1, 0, 0, x2, 0, 0);
	return a;
}

/*! Relative humidity initial conditions of these names as the project file holds them. */
std::string initialConditions(const std::vector<std::string> & names) {
	// The conditions keep the order of the names, so a test can list "b" before "a" and see the
	// report sort them. The names go in unescaped and must not contain characters reserved in XML.
	std::string text = "<InitialConditions>\n";
	for (const std::string & name : names)
		text += "<InitialCondition name=\"" + name + "\" type=\"RelativeHumidity\">"
				"<KOR:Parameter name=\"Value\" unit=\"%\">95</KOR:Parameter></InitialCondition>\n";
	return text + "</InitialConditions>\n";
}

class HyrReportInitialConditionTest : public test::ReportConditionTest {
protected:
	void SetUp() override {
		// The override hides the base set-up from GoogleTest, so it has to be called here, before
		// the wall is loaded.
		test::ReportConditionTest::SetUp();
		loadWall("", "");
	}

	/*! A helper that has added the block of the condition on 'range' to a new m_frame. */
	HyrReportFrameInitialConditionHelper & create(const IC & condition, const HYGRION::Assignment & range,
												  const QString & number = QString())
	{
		// Comes first because the helper takes the report and its document. The layout also leaves
		// an empty m_frame, without which the blocks of a loop over create() would pile up in one
		// frame.
		renderReport();
		// The assignment destroys the helper of the previous call together with its tables and
		// sketch.
		m_helper = std::make_unique<HyrReportFrameInitialConditionHelper>(m_report.get(), document());
		m_helper->createItems(condition, range, m_frame.get(), &m_page, true, width(), number);
		return *m_helper;
	}

	std::unique_ptr<HyrReportFrameInitialConditionHelper>	m_helper;
};

} // namespace


TEST_F(HyrReportInitialConditionTest, ValueTables) {
	const struct {
		IC			m_condition;
		Texts		m_rows;
	} cases[] = {
		{ initialCondition(IC::IC_MOISTURE_CONTENT, 0.05, "m3/m3"), { "<B>Initial moisture content</B>", "5 Vol%" } },
		{ initialCondition(IC::IC_MOISTURE_MASS_BY_MASS, 0.123, "kg/kg"), { "<B>Initial moisture mass</B>", "12.3 M%" } },
		// 293.15 K - 273.15
		{ initialCondition(IC::IC_TEMPERATURE, 293.15, "K"), { "<B>Initial temperature</B>", "20 °C" } },
		// 95 % stored as 0.95 ---
		{ initialCondition(IC::IC_RELATIVE_HUMIDITY, 95, "%"), { "<B>Initial relative humidity</B>", "95 %" } },
		// 0.2 hPa
		{ initialCondition(IC::IC_CAPILLARY_PRESSURE, 0.2, "hPa"), { "<B>Initial capillary pressure</B>", "20 Pa" } },
		// 1 g/m3 = 1000 mg/m3
		{ initialCondition(IC::IC_VOC_MASS, 1, "g/m3"), { "<B>Initial VOC mass density</B>", "1000 mg/m3" } },
		{ initialCondition(IC::IC_SOLUTION_CONTENT, 0.125, "m3/m3"), { "<B>Initial solution content</B>", "12.5 Vol%" } },
		{ initialCondition(IC::IC_SALT_MASS, 2.5, "kg/m3"), { "<B>Initial salt mass density</B>", "2.5 kg/m3" } },
		// an unknown type: an empty two-row table
		{ initialCondition(IC::NUM_IC, 1, "C"), { "", "" } },
	};
	for (const auto & c : cases) {
		HyrReportFrameInitialConditionHelper & h = create(c.m_condition, columns(1, 1));
		EXPECT_EQ(rowTexts(h.m_table), c.m_rows) << c.m_rows[1];
		// The expected table entry is built from the title row, so it also fits the unknown type:
		// heading and sketch appear there too, only the table has no text.
		EXPECT_EQ(items(*m_frame), (Texts{ "text: <h3>Initial condition: Start</h3>", "sketch", "table: " + c.m_rows[0] }))
			<< c.m_rows[1];
		if (!c.m_rows[1].empty()) {
			EXPECT_EQ(h.m_table.cell(0, 1).alignment(), Qt::AlignCenter);
		}
	}
	// numbered, with the locale's decimal separator
	QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
	// The locale changes after the loop because the cases above expect a decimal point, and before
	// create(), which writes the numbers.
	HyrReportFrameInitialConditionHelper & h = create(initialCondition(IC::IC_MOISTURE_MASS_BY_MASS, 0.123, "kg/kg"),
													  columns(0, 0), "2");
	EXPECT_EQ(h.m_heading.text().toStdString(), "<h3>2 - Initial condition: Start</h3>");
	EXPECT_EQ(rowTexts(h.m_table)[1], "12,3 M%");
}


// Positions are metres from the outer edge of the first element. Elements 1 to 2 start at 0.1 and
// end at 0.1 + 0.2 + 0.3 = 0.6; the same holds for the swapped range 2 to 1 and for 1 to 5, whose
// end lies beyond the last element.
TEST_F(HyrReportInitialConditionTest, OutlinedRanges) {
	// widths 0.1, 0.2, 0.3 m: the near edge of element c is the sum of the widths before it
	const struct {
		unsigned int	m_x1;
		unsigned int	m_x2;
		double			m_start;
		double			m_end;
		// Whether the scene shows the marker. The helper's set-up holds the range either way, so
		// the two are checked separately below.
		bool			m_drawn;
	} cases[] = {
		{ 1, 2, 0.1, 0.6, true },
		{ 2, 1, 0.1, 0.6, true },
		{ 1, 1, 0.1, 0.3, true },
		// start 0: kept in the set-up, not drawn
		{ 0, 0, 0, 0.1, false },
		// clipped to the construction
		{ 1, 5, 0.1, 0.6, true },
		// wholly outside: no outline
		{ 3, 4, 0, 0, false },
	};
	for (const auto & c : cases) {
		HyrReportFrameInitialConditionHelper & h = create(initialCondition(IC::IC_TEMPERATURE, 20, "C"), columns(c.m_x1, c.m_x2));
		const QtVela::ConstructionGraphicsSceneBase::AreaMarker & marker = h.m_sketch.setup().m_areaMarker;
		EXPECT_NEAR(marker.m_startPos, c.m_start, 1e-12) << c.m_x1 << ".." << c.m_x2;
		EXPECT_NEAR(marker.m_endPos, c.m_end, 1e-12) << c.m_x1 << ".." << c.m_x2;
		EXPECT_EQ(marker.m_pen.style(), Qt::SolidLine);
		// Full transparency leaves the outline alone, so the marker does not cover the materials
		// in the sketch.
		EXPECT_EQ(marker.m_brush.color().alpha(), 0);
		EXPECT_EQ(h.m_sketch.setup().m_visibleItems, 2);
		const std::vector<const QtVela::ReportFrameItemConstructionView *> sketches = sketches1D(*m_frame);
		// Stops the test here, since the next line reads the first sketch.
		ASSERT_EQ(sketches.size(), 1u);
		EXPECT_NEAR(sketches[0]->scene()->areaMarker().m_endPos, c.m_drawn ? c.m_end : 0.0, 1e-12) << c.m_x1;
	}
}


TEST_F(HyrReportInitialConditionTest, OneDimensionalFrame) {
	loadWall(initialConditions({ "Wet", "Unused" }),
			 assignment("InitialCondition", "Element", "Wet", "1 0 2 0") + assignment("InitialCondition", "Element", "Nothing", "0 0 0 0")
			 + assignment("InitialCondition", "Element", "Wet", "0 0 0 0"));
	auto * f = frame<HyrReportFrameInitialCondition1D>(*m_report, 7);
	ASSERT_NE(f, nullptr);
	// Blocks follow the order of the assignments, one for each, so "Wet" appears twice. "Nothing"
	// names no condition and gives no block, and neither does "Unused", which no assignment refers
	// to.
	EXPECT_EQ(items(*f), (Texts{ "text: <h2>Initial conditions</h2>", "text: <h3>Default setting for whole construction</h3>",
								 "table: Temperature",
								 "text: <h3>Initial condition: Wet</h3>", "sketch", "table: <B>Initial relative humidity</B>",
								 "text: <h3>Initial condition: Wet</h3>", "sketch", "table: <B>Initial relative humidity</B>" }));
	// the project's defaults, 20 C and 80 %, with one decimal
	EXPECT_EQ(rowTexts(f->m_defaults), (Texts{ "Temperature | 20.0 °C", "Relative humidity | 80.0 %" }));
	EXPECT_EQ(f->item(2)->spaceBefore(), d1());
	// each block outlines its own range
	ASSERT_EQ(f->m_helpers.size(), 2u);
	// The first "Wet" covers elements 1 to 2 and ends at 0.6 m, the second covers element 0 and
	// ends at 0.1 m.
	EXPECT_NEAR(f->m_helpers[0]->m_sketch.setup().m_areaMarker.m_endPos, 0.6, 1e-12);
	EXPECT_NEAR(f->m_helpers[1]->m_sketch.setup().m_areaMarker.m_endPos, 0.1, 1e-12);

	// no assignments: the defaults alone, no message
	loadWall(initialConditions({ "Wet" }), "",
			 { { "<StartYear>", "<DefaultInitialCondition name=\"DefaultTemperature\" unit=\"C\">12.26</DefaultInitialCondition><StartYear>" } });
	f = frame<HyrReportFrameInitialCondition1D>(*m_report, 7);
	ASSERT_NE(f, nullptr);
	EXPECT_EQ(items(*f).size(), 3u);
	// 12.26 is rounded to the one decimal of the defaults table.
	EXPECT_EQ(rowTexts(f->m_defaults)[0], "Temperature | 12.3 °C");
}


TEST_F(HyrReportInitialConditionTest, TwoDimensionalFrame) {
	load2D(initialConditions({ "b", "a" }),
		   assignment("InitialCondition", "Element", "b", "0 0 1 1") + assignment("InitialCondition", "Element", "a", "2 0 2 2")
		   + assignment("InitialCondition", "Element", "none", "0 2 0 2"));
	auto * f = frame<HyrReportFrameInitialCondition2D>(*m_report2D, 7);
	ASSERT_NE(f, nullptr);
	EXPECT_EQ(f->numberOfSketches(), 3);
	// Numbers follow the sorted names, not the order in the project. Unlike in the one-dimensional
	// frame, an assigned name without a condition ("none") is kept: it gets a number, an overview
	// row and a sketch, but no heading or value table.
	EXPECT_EQ(items(*f), (Texts{ "text: <h2>Initial conditions</h2>", "table: <b>Nr.</b>",
								 "sketch2d", "text: <h3>1 - Initial condition: a</h3>", "table: <B>Initial relative humidity</B>",
								 "sketch2d", "text: <h3>2 - Initial condition: b</h3>", "table: <B>Initial relative humidity</B>",
								 "sketch2d" }));
	EXPECT_EQ(rowTexts(f->m_overview), (Texts{ "<b>Nr.</b> |  | <b>Name</b>", "1 |  | a", "2 |  | b", "3 |  | none" }));
	// cell() takes the column before the row: column 1 carries the colour, row 1 is "a". Row 3 is
	// "none", which has no condition and so no colour.
	EXPECT_EQ(f->m_overview.cell(1, 1).backgroundColor(), m_report2D->m_projectHelper.m_initialConditionColors.at("a"));
	EXPECT_FALSE(f->m_overview.cell(1, 3).backgroundColor().isValid());

	// sketch 2: only the area of "b" visible, initial conditions shown
	const V2D::GraphicsScene2D & second = *sketches2D(*f)[1]->scene();
	EXPECT_EQ(second.objectVisibilities()[3], V2D::OV_Shown);
	EXPECT_EQ(second.objectVisibilities()[4], V2D::OV_Hidden);
	EXPECT_TRUE(second.initialStyles().at("b").m_visible);
	EXPECT_FALSE(second.initialStyles().at("a").m_visible);

	// stored settings of (7, 2) are used unchanged
	const V2D::ConstructionViewSettings stored = test::sampleSketch(2);
	// Sketches count from 1 in the settings and from 0 in sketches2D(), so (7, 2) is the sketch at
	// index 1. The settings take effect with the layout that follows.
	settings().setSketchSettings(7, 2, stored);
	render2D();
	f = frame<HyrReportFrameInitialCondition2D>(*m_report2D, 7);
	ASSERT_NE(f, nullptr);
	const V2D::GraphicsScene2D & kept = *sketches2D(*f)[1]->scene();
	EXPECT_EQ(kept.objectVisibilities(), stored.m_sceneOptions.m_objectVisibilities);
	// Just the stored style is there; the frame has not added its own styles for "a" and "b".
	EXPECT_EQ(kept.initialStyles().size(), 1u);
	EXPECT_EQ(kept.initialStyles().count("Wet start"), 1u);
	// the other sketches keep their highlighting
	EXPECT_TRUE(sketches2D(*f)[0]->scene()->initialStyles().at("a").m_visible);

	// nothing assigned
	load2D(initialConditions({ "a" }), "");
	f = frame<HyrReportFrameInitialCondition2D>(*m_report2D, 7);
	ASSERT_NE(f, nullptr);
	// The condition "a" exists but is not assigned, so a message replaces overview and sketches.
	EXPECT_EQ(items(*f), (Texts{ "text: <h2>Initial conditions</h2>", "text: No initial conditions assigned." }));
	EXPECT_EQ(f->numberOfSketches(), 0);
}


TEST_F(HyrReportInitialConditionTest, RangeAlongY) {
	// rows of 0.2 and 0.05 m: row 1 reaches from 0.2 to 0.25 m
	loadReportWall(test::alongYEdits());
	// Built by hand because columns() stays in row 0. Both corners have y = 1, and the marker must
	// be measured along y: 0.2 to 0.2 + 0.05 = 0.25 m.
	HYGRION::Assignment row(HYGRION::Assignment::ST_INITIALCOND);
	row.m_location = HYGRION::Assignment::SL_ELEMENT;
	row.m_range.set(0, 1, 0, 0, 1, 0);
	HyrReportFrameInitialConditionHelper & h = create(initialCondition(IC::IC_TEMPERATURE, 20, "C"), row);
	EXPECT_NEAR(h.m_sketch.setup().m_areaMarker.m_startPos, 0.2, 1e-12);
	EXPECT_NEAR(h.m_sketch.setup().m_areaMarker.m_endPos, 0.25, 1e-12);
}
