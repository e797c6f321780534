/*
 * Checks how a project becomes drawing data for the 2D sketch. ConstructionData2D extracts grid
 * steps, material colours and assignments sorted by type from a project; DataCollection2D turns
 * that extract into material records, edges and areas on the grid, and warns about or refuses
 * locations it cannot draw. Most tests start from one fixture project, whose known content gives
 * the expected texts, and change a single thing in it. The helpers print records as short texts,
 * so a failed comparison shows whole lists. The last test covers the edge, material and area
 * records on their own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <HYGRION_Constants.h>

#include <V2D_ConstructionData2D.h>
#include <V2D_ConstructionViewSetup2D.h>
#include <V2D_DataCollection2D.h>

#include "QtTestPrinters.h"
#include "SketchFixture.h"
#include "TestMessageCapture.h"

using HYGRION::Assignment;
using V2D::AreaAssignment;
using V2D::ConstructionData2D;
using V2D::DataCollection2D;
using V2D::Edge;
using V2D::MaterialAssignment;

namespace {

/*! "name x1 y1 x2 y2" of each area, in list order. */
std::vector<std::string> areas(const std::vector<AreaAssignment> & list) {
	// The four numbers are inclusive cell indices, not lengths: "Sensor 1 0 1 0" covers exactly
	// one cell.
	std::vector<std::string> texts;
	for (const AreaAssignment & a : list)
		texts.push_back(a.m_name.toStdString() + " " + std::to_string(a.m_xStart) + " " + std::to_string(a.m_yStart) + " "
						+ std::to_string(a.m_xEnd) + " " + std::to_string(a.m_yEnd));
	return texts;
}

/*! "name colour x1 y1 x2 y2" of each material record, the colour with alpha. */
std::vector<std::string> materials(const DataCollection2D & d) {
	// The alpha part is needed to tell transparent red, "#00ff0000", from opaque red, "#ffff0000".
	std::vector<std::string> texts;
	for (const MaterialAssignment & m : d.materialAssignments())
		texts.push_back(m.m_name.toStdString() + " " + m.m_color.name(QColor::HexArgb).toStdString() + " "
						+ std::to_string(m.m_xStart) + " " + std::to_string(m.m_yStart) + " " + std::to_string(m.m_xEnd)
						+ " " + std::to_string(m.m_yEnd));
	return texts;
}

/*! "direction type x1 y1 x2 y2 colour" of each edge. */
std::vector<std::string> edges(const DataCollection2D & d) {
	// Direction and type appear as their numbers, so "2 0 0 0 0 1 #0000ff" is a blue boundary edge
	// on the left side of column 0, rows 0 to 1. The colour is printed without alpha.
	std::vector<std::string> texts;
	for (const Edge & e : d.edges())
		texts.push_back(std::to_string(e.direction()) + " " + std::to_string(e.type()) + " " + std::to_string(e.xStart())
						+ " " + std::to_string(e.yStart()) + " " + std::to_string(e.xEnd()) + " "
						+ std::to_string(e.yEnd()) + " " + e.color().name().toStdString());
	return texts;
}

// Braced lists of this type need parentheses around them inside the test macros, because the
// preprocessor would split them at the commas.
typedef std::vector<std::string> Texts;

} // namespace


TEST(V2D_ConstructionData2D, ExtractOfTheFixture) {
	const HYGRION::Project project = sketchtest::fixtureProject();

	// The second argument selects simplification; with false the assignments stay as the project
	// lists them, which gives the reference for the simplified extract below.
	const ConstructionData2D plain(&project, false);
	// The steps are still in metres here; the conversion to millimetres belongs to the drawing
	// data.
	EXPECT_EQ(plain.m_xSteps, (std::vector<double>{ 0.1, 0.2, 0.3 }));
	EXPECT_EQ(plain.m_ySteps, (std::vector<double>{ 0.05, 0.1 }));
	EXPECT_EQ(plain.m_zSteps, (std::vector<double>{ 1.0 }));
	ASSERT_EQ(plain.m_materialColors.size(), 2u);
	EXPECT_EQ(plain.m_materialColors.at("Brick"), QColor(0xb2, 0x22, 0x22));
	EXPECT_EQ(plain.m_materialColors.at("Insulation"), QColor(0xff, 0xd7, 0x00));
	// sorted by type, project order inside a type
	const std::size_t counts[] = { 3, 1, 0, 1, 1, 2 };
	// The index is the assignment type itself, so the lists have to stay in the order of that
	// enumeration.
	for (std::size_t t = 0; t < 6; ++t)
		EXPECT_EQ(plain.m_assignments[t].size(), counts[t]) << "type " << t;
	// MoistureMass before Sensor is the order in the project, as sorting by type must not
	// rearrange assignments of the same type.
	EXPECT_EQ(plain.m_assignments[Assignment::ST_OUTPUT][0].m_referenceName, "MoistureMass");
	EXPECT_EQ(plain.m_assignments[Assignment::ST_OUTPUT][1].m_referenceName, "Sensor");
	// the project operations leave the definition colours to the caller
	EXPECT_TRUE(plain.interfaceColors().empty());
	// Without project-derived values, an extract used for drawing has to be given its colours and
	// units separately, as in the fixture's construction data further down.
	EXPECT_TRUE(plain.m_outputQuantities.empty());

	// simplified: the two rows of Brick become one rectangle
	const ConstructionData2D simplified(&project, true);
	// Three material assignments shrink to two, since the two Brick rows have the same columns and
	// join to columns 0 to 1, rows 0 to 1.
	ASSERT_EQ(simplified.m_assignments[Assignment::ST_MATERIAL].size(), 2u);
	EXPECT_EQ(simplified.m_assignments[Assignment::ST_MATERIAL][0].m_range.formattedString(), "[0, 0, 0] - [1, 1, 0]");
	// Only the material list was merged; interfaces must come through unchanged.
	EXPECT_EQ(simplified.m_assignments[Assignment::ST_INTERFACE], plain.m_assignments[Assignment::ST_INTERFACE]);

	ConstructionData2D set;
	set.setProject(&project);
	// Setting the project later has to give the same result as the constructor with simplification
	// switched on.
	EXPECT_EQ(set.m_assignments[Assignment::ST_MATERIAL], simplified.m_assignments[Assignment::ST_MATERIAL]);

	// setters and getters of the five maps; a copy keeps everything
	const ConstructionData2D withColors = sketchtest::fixtureConstructionData();
	// Default construction followed by assignment tests the assignment operator rather than the
	// copy constructor.
	ConstructionData2D copy;
	copy = withColors;
	EXPECT_EQ(copy.interfaceColors(), sketchtest::interfaceColors());
	EXPECT_EQ(copy.contactConditionColors(), sketchtest::contactConditionColors());
	EXPECT_EQ(copy.fieldConditionColors(), sketchtest::fieldConditionColors());
	EXPECT_TRUE(copy.initialConditionColors().empty());
	EXPECT_EQ(copy.outputColors(), sketchtest::outputColors());
	EXPECT_EQ(copy.m_outputUnits.at("MoistureMass"), "kg/m3");
	// The setter receives the object's own member, so an implementation that emptied the map
	// before reading its argument would lose the colours.
	copy.setOutputColors(copy.m_outputColors);
	EXPECT_EQ(copy.outputColors(), sketchtest::outputColors());

	// an assignment of a type without list is not kept
	HYGRION::Project unknownType = project;
	// A default assignment has a type beyond the existing lists. Using it as an index unchecked
	// would write outside of them, so the extract has to drop it.
	unknownType.m_assignments.m_assignmentList.push_back(Assignment());	// type NUM_ST
	const ConstructionData2D skipped(&unknownType, false);
	std::size_t total = 0;
	for (const std::vector<Assignment> & list : skipped.m_assignments)
		total += list.size();
	// The comparison uses the unmodified project, so the total proves both that the additional
	// assignment is gone and that no other one was lost.
	EXPECT_EQ(total, project.m_assignments.m_assignmentList.size());
}


TEST(V2D_ConstructionViewSetup2D, Defaults) {
	const V2D::ConstructionViewSetup2D empty;
	EXPECT_EQ(empty.m_sketchHeight, -1.0);
	EXPECT_EQ(empty.m_scaleFactor, 1.0);
	EXPECT_TRUE(empty.m_data.m_xSteps.empty());
	EXPECT_TRUE(empty.m_markedAreas.empty());
	EXPECT_EQ(empty.m_settings, V2D::ConstructionViewSettings());

	const HYGRION::Project project = sketchtest::fixtureProject();
	const V2D::ConstructionViewSetup2D setup(&project);
	EXPECT_EQ(setup.m_sketchHeight, -1.0);
	EXPECT_EQ(setup.m_scaleFactor, 1.0);
	// The setup built from a project is expected to hold the simplified extract, hence two
	// materials and not three.
	EXPECT_EQ(setup.m_data.m_assignments[Assignment::ST_MATERIAL],
			  ConstructionData2D(&project, true).m_assignments[Assignment::ST_MATERIAL]);
	EXPECT_EQ(setup.m_data.m_assignments[Assignment::ST_MATERIAL].size(), 2u);
}


TEST(V2D_DataCollection2D, DrawingDataOfTheFixture) {
	// The capture has to exist before the data collection, because the warnings are issued while
	// that is being constructed.
	test::MessageCapture messages;
	const DataCollection2D d(sketchtest::fixtureConstructionData(), true);
	EXPECT_TRUE(d.isValid());
	EXPECT_FALSE(d.grid().isMirrored());
	// The row heights 0.05 m and 0.1 m add up to 150 mm. The tolerance absorbs rounding from the
	// conversion and the sum.
	EXPECT_NEAR(d.grid().totalHeight(), 150, 1e-9);
	EXPECT_EQ(materials(d), (Texts{ "Brick #ffb22222 0 0 1 1", "Insulation #ffffd700 2 0 2 1" }));
	EXPECT_EQ(edges(d), (Texts{ "2 0 0 0 0 1 #0000ff", "1 1 0 0 2 0 #008000" }));
	EXPECT_EQ(areas(d.fieldConditionAreas()), (Texts{ "Heater 1 1 1 1" }));
	EXPECT_TRUE(d.initialConditionAreas().empty());
	// MoistureMass brings its own cell range, whereas Sensor is given by a coordinate and has been
	// turned into the cell that contains it.
	EXPECT_EQ(areas(d.outputAreas()), (Texts{ "MoistureMass 2 0 2 1", "Sensor 1 0 1 0" }));
	EXPECT_EQ(d.outputAreas()[1].m_type, Assignment::ST_OUTPUT);
	// The area remembers that it came from a coordinate although it now carries cell indices.
	EXPECT_EQ(d.outputAreas()[1].m_location, Assignment::SL_COORDINATE);
	EXPECT_EQ(d.outputColors(), sketchtest::outputColors());
	EXPECT_EQ(d.fieldConditionColors(), sketchtest::fieldConditionColors());
	EXPECT_TRUE(d.initialConditionColors().empty());
	EXPECT_TRUE(d.markedAreas().empty());
	EXPECT_TRUE(messages.m_entries.empty());

	// a printed sketch is mirrored
	EXPECT_TRUE(DataCollection2D(sketchtest::fixtureConstructionData(), false).grid().isMirrored());
}


TEST(V2D_DataCollection2D, CasesOnTheFixture) {
	// These are element widths, not positions: the borders lie at 0, 100, 300 and 600 mm. The
	// vector is captured by reference in the first case and has to live as long as the table.
	const std::vector<double> columns{ 100, 200, 300 };	// the fixture's columns in mm
	// Each case changes a fresh fixture project, builds the drawing data and then checks both the
	// result and the complete list of warnings. A null 'change' leaves the fixture as it is.
	struct Case {
		const char *											what;
		std::function<void(HYGRION::Project &)>					change;
		std::function<void(const DataCollection2D &)>			check;
		Texts													warnings;
	} cases[] = {
		{ "element index: border belongs to the lower element, beyond the end to the last",
		  nullptr,
		  [&](const DataCollection2D & d) {
			  // Positions are in metres and widths in millimetres: 0.3 m is 300 mm, exactly the
			  // border between elements 1 and 2, and goes to the lower one. 0.7 m lies behind the
			  // end at 600 mm and is assigned to the last element, 2.
			  EXPECT_EQ(d.elementIndex(columns, 0.3), 1);
			  EXPECT_EQ(d.elementIndex(columns, 0.7), 2);
			  // Only the lower end is strict: a negative position gives -1, which callers have to
			  // treat as "no cell".
			  EXPECT_EQ(d.elementIndex(columns, -0.01), -1);
			  EXPECT_EQ(d.elementIndex(columns, 0.0), 0);
			  // The position exceeds the 100 mm border by about 1e-10 mm, which is inside the
			  // tolerance; 100.01 mm on the next line is clearly in element 1.
			  EXPECT_EQ(d.elementIndex(columns, 0.1000000000001), 0);	// within 1e-9 mm of the border
			  EXPECT_EQ(d.elementIndex(columns, 0.10001), 1);
			  // Without elements there is no last one to fall back to, so the result is -1 as
			  // well.
			  EXPECT_EQ(d.elementIndex({}, 0.1), -1);
			  EXPECT_EQ(d.elementIndex(columns, std::nan("")), -1);
		  }, {} },
		{ "coordinate output with negative x: dropped without message",
		  [](HYGRION::Project & p) { p.m_assignments.m_assignmentList.push_back(sketchtest::coordinateOutput("Neg", -0.01, 0.01, 0)); },
		  [](const DataCollection2D & d) { EXPECT_EQ(areas(d.outputAreas()), (Texts{ "MoistureMass 2 0 2 1", "Sensor 1 0 1 0" })); },
		  {} },
		{ "coordinate output beyond the grid: last cell",
		  [](HYGRION::Project & p) { p.m_assignments.m_assignmentList.push_back(sketchtest::coordinateOutput("Far", 0.7, 0.5, 0)); },
		  [](const DataCollection2D & d) { EXPECT_EQ(areas(d.outputAreas()).back(), "Far 2 1 2 1"); },
		  {} },
		{ "output on the Left side: dropped with one warning",
		  [](HYGRION::Project & p) {
			  // An output on a side has no cell area to be drawn, so the two outputs of the
			  // fixture are all that remain.
			  p.m_assignments.m_assignmentList.push_back(
					  sketchtest::assignment(Assignment::ST_OUTPUT, Assignment::SL_LEFT, "SideFlux", 0, 0, 0, 1));
		  },
		  [](const DataCollection2D & d) { EXPECT_EQ(d.outputAreas().size(), 2u); },
		  { "Ignoring area assignment 'SideFlux' with side-based location in 2D view." } },
		{ "field and initial conditions on sides warn as well, in list order",
		  [](HYGRION::Project & p) {
			  // "Start" is added before "Sun", yet the warning for "Sun" comes first: the lists
			  // are processed by type, field conditions ahead of initial conditions, and not in
			  // project order.
			  p.m_assignments.m_assignmentList.push_back(
					  sketchtest::assignment(Assignment::ST_INITIALCOND, Assignment::SL_FRONT, "Start", 0, 0, 2, 1));
			  p.m_assignments.m_assignmentList.push_back(
					  sketchtest::assignment(Assignment::ST_FIELDCOND, Assignment::SL_BOTTOM, "Sun", 0, 0, 2, 0));
			  p.m_assignments.m_assignmentList.push_back(
					  sketchtest::assignment(Assignment::ST_INITIALCOND, Assignment::SL_ELEMENT, "Wet", 0, 0, 2, 1));
		  },
		  [](const DataCollection2D & d) {
			  // "Wet" has an element location and is kept, so a refused neighbour of the same type
			  // does not affect it.
			  EXPECT_EQ(areas(d.fieldConditionAreas()), (Texts{ "Heater 1 1 1 1" }));
			  EXPECT_EQ(areas(d.initialConditionAreas()), (Texts{ "Wet 0 0 2 1" }));
		  },
		  { "Ignoring area assignment 'Sun' with side-based location in 2D view.",
			"Ignoring area assignment 'Start' with side-based location in 2D view." } },
		{ "interface on Top of cells 2..5 of row 0 (ranges are not checked against the grid)",
		  [](HYGRION::Project & p) {
			  // The fixture has only columns 0 to 2, so a range up to column 5 shows that indices
			  // are passed on as given.
			  p.m_assignments.m_assignmentList.push_back(
					  sketchtest::assignment(Assignment::ST_INTERFACE, Assignment::SL_TOP, "Roof", 2, 0, 5, 0));
		  },
		  [](const DataCollection2D & d) {
			  ASSERT_EQ(d.edges().size(), 3u);
			  // Edge equality leaves out the colour, which is why the invalid QColor can stand
			  // here and the actual colour needs the check that follows.
			  EXPECT_EQ(d.edges()[1], Edge(Edge::ED_Top, Edge::ET_Boundary, QColor(), 2, 0, 5, 0));
			  // A missing colour does not suppress an edge; it is drawn black. Materials differ:
			  // without a colour entry they give no record at all.
			  EXPECT_EQ(d.edges()[1].color(), QColor(Qt::black));	// no colour for "Roof"
			  EXPECT_EQ(d.edges()[2].type(), Edge::ET_Contact);		// contact conditions after interfaces
		  }, {} },
		{ "two references of one name: the later colour wins",
		  [](HYGRION::Project & p) {
			  // The fixture already has a reference called "Brick"; the colour map has one entry
			  // per name, so the one appended here replaces its colour.
			  p.m_materials.m_materialReferences.push_back(sketchtest::materialReference("Brick", KOR::Color(0, 0, 0x80)));
		  },
		  [](const DataCollection2D & d) { EXPECT_EQ(materials(d)[0], "Brick #ff000080 0 0 1 1"); },
		  {} },
		{ "a material without reference gives no record",
		  [](HYGRION::Project & p) { p.m_materials.m_materialReferences.pop_back(); },
		  [](const DataCollection2D & d) { EXPECT_EQ(materials(d), (Texts{ "Brick #ffb22222 0 0 1 1" })); },
		  {} },
		{ "a colour that is never set gives transparent red",
		  [](HYGRION::Project & p) {
			  // Index 1 is the reference of Insulation. Its undefined colour still makes an entry
			  // in the map, so the record exists, but as red with alpha 0.
			  p.m_materials.m_materialReferences[1].m_color = KOR::Color::fromQRgb(HYGRION::UNDEFINED_COLOR);
		  },
		  [](const DataCollection2D & d) { EXPECT_EQ(materials(d)[1], "Insulation #00ff0000 2 0 2 1"); },
		  {} },
		{ "an empty grid gives no valid drawing data",
		  [](HYGRION::Project & p) { p.m_discretization.m_ySteps.m_data.clear(); },
		  [](const DataCollection2D & d) {
			  // Clearing the rows alone is enough to make the whole grid unusable.
			  EXPECT_FALSE(d.isValid());
			  EXPECT_EQ(d.grid().columnWidths(), (std::vector<double>{ 0.1, 0.2, 0.3 }));	// unconverted
			  // Sensor needs a row index for its coordinate, and an empty row list yields -1, so
			  // it is dropped. MoistureMass already has indices and survives.
			  EXPECT_EQ(areas(d.outputAreas()), (Texts{ "MoistureMass 2 0 2 1" }));		// no cell for the point
		  }, {} },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.what);
		// Created anew for each case, so changes cannot leak into the next one.
		HYGRION::Project project = sketchtest::fixtureProject();
		if (c.change)
			c.change(project);
		// Placed before the construction of the drawing data so that no message escapes it.
		test::MessageCapture messages;
		const DataCollection2D d(sketchtest::constructionData(project), true);
		c.check(d);
		Texts warnings;
		for (const test::MessageCapture::Entry & e : messages.m_entries) {
			// Every captured message has to be a warning of the area conversion; any other message
			// would fail here even if its text matched.
			EXPECT_EQ(e.type, KOR::MSG_WARNING);
			EXPECT_EQ(e.functionId, "[V2D::DataCollection2D::toAreaAssignment]");
			EXPECT_EQ(e.level, -1);
			warnings.push_back(e.text);
		}
		// Also guards the silent cases: an empty expectation means that not a single message may
		// appear.
		EXPECT_EQ(warnings, c.warnings);
	}
}


// Interfaces and contact conditions are drawn as edges and need one of the four sides of the
// sketch. Without one, the construction throws, whereas areas with an unsuitable location are
// merely skipped with a warning.
TEST(V2D_DataCollection2D, InterfaceWithoutSideIsRefused) {
	for (Assignment::type_t type : { Assignment::ST_INTERFACE, Assignment::ST_CONTACTCOND }) {
		for (Assignment::location_t location : { Assignment::SL_ELEMENT, Assignment::SL_BACK, Assignment::SL_COORDINATE }) {
			SCOPED_TRACE(std::to_string(type) + " at " + std::to_string(location));
			HYGRION::Project project = sketchtest::fixtureProject();
			project.m_assignments.m_assignmentList.push_back(sketchtest::assignment(type, location, "Outside", 0, 0, 0, 1));
			// The extract is built outside the try block, because the refusal is expected from
			// DataCollection2D alone.
			const ConstructionData2D data = sketchtest::constructionData(project);
			try {
				DataCollection2D d(data, true);
				// Reached only if the constructor returned normally; without this line a missing
				// exception would pass unnoticed.
				ADD_FAILURE() << "no exception";
			}
			catch (std::runtime_error & ex) {
				EXPECT_STREQ(ex.what(), "Interface without direction!");
			}
		}
	}
}


TEST(V2D_DataCollection2D, FindAndAppend) {
	DataCollection2D d(sketchtest::fixtureConstructionData(), true);

	EXPECT_EQ(d.findMaterialAssignment(2, 0, 2, 1).m_name, "Insulation");
	// The range 2 0 2 0 lies inside the Insulation rectangle, but the search compares whole ranges
	// and not containment, so a default record is returned.
	const MaterialAssignment none = d.findMaterialAssignment(2, 0, 2, 0);
	EXPECT_TRUE(none.m_name.isEmpty());
	EXPECT_FALSE(none.m_color.isValid());
	EXPECT_EQ(none.m_xEnd, 0);

	// material records only of element assignments whose name has a colour; other types add nothing
	const std::map<QString, QColor> colors{ { "Brick", Qt::red } };
	// None of these five calls may add a record: a side and a coordinate location, a name without
	// colour, and two types that are neither material nor edge.
	d.addAssignment(colors, "Brick", { 0, 0, 0, 0 }, Assignment::ST_MATERIAL, Assignment::SL_RIGHT);
	d.addAssignment(colors, "Brick", { 0, 0, 0, 0 }, Assignment::ST_MATERIAL, Assignment::SL_COORDINATE);
	d.addAssignment(colors, "Stone", { 0, 0, 0, 0 }, Assignment::ST_MATERIAL, Assignment::SL_ELEMENT);
	d.addAssignment(colors, "Brick", { 0, 0, 0, 0 }, Assignment::ST_OUTPUT, Assignment::SL_ELEMENT);
	d.addAssignment(colors, "Brick", { 0, 0, 0, 0 }, Assignment::ST_INITIALCOND, Assignment::SL_LEFT);
	// Still the two materials and two edges of the fixture.
	EXPECT_EQ(d.materialAssignments().size(), 2u);
	EXPECT_EQ(d.edges().size(), 2u);
	// Three indices are too few for a range, so all four are set to 0 instead of using the first
	// three.
	d.addAssignment(colors, "Brick", { 0, 1, 0 }, Assignment::ST_MATERIAL, Assignment::SL_ELEMENT);
	EXPECT_EQ(materials(d).back(), "Brick #ffff0000 0 0 0 0");	// fewer than four indices
	// The bottom side has direction 8 and a contact condition has type 1, which gives the leading
	// "8 1" in the text; the range 1 1 2 1 follows.
	d.addAssignment(colors, "Brick", { 1, 1, 2, 1 }, Assignment::ST_CONTACTCOND, Assignment::SL_BOTTOM);
	EXPECT_EQ(edges(d).back(), "8 1 1 1 2 1 #ff0000");

	// the first record of a range wins; duplicates are not refused
	d.addMaterialAssignment(MaterialAssignment("Copy", Qt::blue, { 2, 0, 2, 1 }));
	// Two fixture records, the red Brick and this copy make four. The copy can be appended but not
	// found by its range, as the search stops at the earlier Insulation.
	EXPECT_EQ(d.materialAssignments().size(), 4u);
	EXPECT_EQ(d.findMaterialAssignment(2, 0, 2, 1).m_name, "Insulation");

	// edges are found only with their direction; the type is not compared
	EXPECT_EQ(d.findEdge(0, 0, 0, 1, Edge::ED_Left).color(), QColor("#0000ff"));
	// The left edge has the same range, yet the direction differs. The returned default edge has
	// direction ED_Top, so a failed search must be recognised by its type ET_None or by isValid.
	const Edge missing = d.findEdge(0, 0, 0, 1, Edge::ED_Right);
	EXPECT_EQ(missing.direction(), Edge::ED_Top);
	EXPECT_EQ(missing.type(), Edge::ET_None);
	EXPECT_FALSE(missing.color().isValid());
	d.addEdge(Edge(Edge::ED_Right, Edge::ET_OpenInterface, Qt::gray, 2, 0, 2, 1));
	EXPECT_EQ(d.findEdge(2, 0, 2, 1, Edge::ED_Right).type(), Edge::ET_OpenInterface);

	V2D::MarkedArea frost;
	frost.m_name = "Frost";
	frost.m_xEnd = 2;
	d.setMarkedAreas({ frost });
	// Hands the stored list back to its own setter; the record must still be there afterwards.
	d.setMarkedAreas(d.markedAreas());
	ASSERT_EQ(d.markedAreas().size(), 1u);
	EXPECT_EQ(d.markedAreas()[0], frost);
}


TEST(V2D_Records, EdgeAndMaterialAssignment) {
	// keywords
	Edge e;
	// Matching is exact: a small first letter, a trailing blank or an empty text all lead to type
	// 4, the unknown type.
	const struct { const char * text; int type; } types[] = {
		{ "Boundary", 0 }, { "Contact", 1 }, { "AssignmentInterface", 2 }, { "OpenInterface", 3 },
		{ "boundary", 4 }, { "Contact ", 4 }, { "", 4 }, { "Unknow", 4 }
	};
	for (const auto & t : types) {
		// The same edge is reused, so an unknown text has to reset the type actively; otherwise
		// "boundary" would leave the 3 of "OpenInterface" behind.
		e.typeFromString(t.text);
		EXPECT_EQ(e.type(), t.type) << t.text;
	}
	// Types 3 and 4 share the text "OpenInterface", so an unknown type written as text and read
	// again becomes 3.
	const char * typeTexts[] = { "Boundary", "Contact", "AssignmentInterface", "OpenInterface", "OpenInterface" };
	for (int t = 0; t < 5; ++t) {
		e.setType(t);
		EXPECT_EQ(e.typeString(), typeTexts[t]);
	}
	// The numbers are 0, 1, 2 and 8, with a gap before Bottom, so they cannot serve as consecutive
	// indices.
	EXPECT_EQ(Edge(0, 0, QColor(), {}).directionString(), "Right");
	EXPECT_EQ(Edge(1, 0, QColor(), {}).directionString(), "Top");
	EXPECT_EQ(Edge(2, 0, QColor(), {}).directionString(), "Left");
	EXPECT_EQ(Edge(8, 0, QColor(), {}).directionString(), "Bottom");

	// equality ignores the colour
	EXPECT_EQ(Edge(1, 0, Qt::red, 2, 0, 5, 0), Edge(1, 0, Qt::blue, { 2, 0, 5, 0 }));
	// Direction and type do take part in the comparison, each changed on its own here.
	EXPECT_NE(Edge(1, 0, Qt::red, 2, 0, 5, 0), Edge(8, 0, Qt::red, 2, 0, 5, 0));
	EXPECT_NE(Edge(1, 0, Qt::red, 2, 0, 5, 0), Edge(1, 1, Qt::red, 2, 0, 5, 0));
	// a list of fewer than four indices gives the range 0 0 0 0
	EXPECT_EQ(Edge(1, 0, Qt::red, { 2, 0, 5 }), Edge(1, 0, Qt::red, 0, 0, 0, 0));

	// validity: inclusive ranges
	EXPECT_TRUE(Edge(1, 0, Qt::red, 2, 0, 2, 0).isValid());		// along one cell
	EXPECT_TRUE(Edge(2, 3, Qt::red, 0, 0, 0, 4).isValid());
	// Column 3 as start is above column 2 as end. Equal start and end are valid, since both cells
	// belong to the range.
	EXPECT_FALSE(Edge(1, 0, Qt::red, 3, 0, 2, 0).isValid());	// start above end
	EXPECT_FALSE(Edge().isValid());
	// The range is in order, so it is the unknown type 4 that makes this edge invalid; the same
	// holds for a default edge.
	EXPECT_FALSE(Edge(1, 4, Qt::red, 0, 0, 3, 0).isValid());

	EXPECT_TRUE(MaterialAssignment("Brick", Qt::red, { 1, 0, 1, 3 }).isValid());	// one column wide
	EXPECT_TRUE(MaterialAssignment("Brick", Qt::red, { 1, 0, 1, 0 }).isValid());
	// An empty name is enough to make a record invalid; in the next line it is the row range from
	// 2 down to 1.
	EXPECT_FALSE(MaterialAssignment("", Qt::red, { 0, 0, 1, 1 }).isValid());
	EXPECT_FALSE(MaterialAssignment("Brick", Qt::red, { 0, 2, 1, 1 }).isValid());
	EXPECT_FALSE(MaterialAssignment().isValid());

	// Two substitutions at once: the invalid colour becomes red with alpha 0, and the short index
	// list becomes the range 0 0 0 0.
	const MaterialAssignment transparent("Brick", QColor(), { 0, 0, 1 });
	EXPECT_EQ(transparent.m_color, QColor(255, 0, 0, 0));
	EXPECT_EQ(transparent.m_xEnd, 0);

	// Clearing is not the same as default construction: the colour becomes white here, while a
	// default record returned by a failed search has an invalid one.
	MaterialAssignment cleared("Brick", Qt::blue, { 1, 2, 3, 4 });
	cleared.clear();
	EXPECT_TRUE(cleared.m_name.isEmpty());
	EXPECT_EQ(cleared.m_color, QColor(Qt::white));
	EXPECT_EQ(cleared.m_yEnd, 0);
	EXPECT_FALSE(cleared.isValid());

	// material equality compares colours too
	EXPECT_EQ(MaterialAssignment("A", Qt::red, { 0, 0, 1, 1 }), MaterialAssignment("A", Qt::red, { 0, 0, 1, 1 }));
	EXPECT_NE(MaterialAssignment("A", Qt::red, { 0, 0, 1, 1 }), MaterialAssignment("A", Qt::blue, { 0, 0, 1, 1 }));

	// Area indices start at -1, unlike the zeros of material records, so an unset area does not
	// look like cell 0 0.
	const AreaAssignment area;
	EXPECT_EQ(area.m_type, 6);
	EXPECT_EQ(area.m_location, 8);
	EXPECT_EQ(area.m_xStart, -1);
	EXPECT_EQ(area.m_yEnd, -1);
	EXPECT_FALSE(area.m_valid);
}
