/*
 * Checks the functions that prepare the 2D sketches of a report: greying colours, listing and
 * grouping assignments, setting up one sketch per condition, and collecting the data a sketch is
 * drawn from. All but the last test call static functions of HyrReportBase on small hand-made
 * inputs and need neither a project nor a page. The last one loads a wall, renders a report and
 * compares the collected sketch data with the report's own analysis. Order is part of what is
 * checked, because the number of a sketch is also the key to its stored settings.
 */
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <QColor>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <HYGRION_Assignment.h>
#include <HYGRION_Disc.h>
#include <HYGRION_Project.h>

#include <V2D_ConstructionViewSetup2D.h>

#include "HyrReportBase.h"
#include "HyrReportOutput2D.h"
#include "ReportTestSupport.h"

namespace {

// Ordered by QString's case-sensitive comparison, so "A" and "a" are two separate entries.
typedef std::map<QString, QColor> Colors;
typedef V2D::ObjectVisibilities Visibilities;

const V2D::ObjectsVisibility S = V2D::OV_Shown;
const V2D::ObjectsVisibility G = V2D::OV_Greyed;
const V2D::ObjectsVisibility H = V2D::OV_Hidden;

HYGRION::Assignment assignment(HYGRION::Assignment::type_t type, const std::string & name,
							   HYGRION::Assignment::location_t location, unsigned int x1, unsigned int y1,
							   unsigned int x2, unsigned int y2, unsigned int z1 = 0, unsigned int z2 = 0)
{
	HYGRION::Assignment a(type);
	a.m_referenceName = name;
	a.m_location = location;
	// The range takes all three lower indices first and then the upper ones, unlike the parameters
	// here, which put both z values last so that they can be left out.
	a.m_range.set(x1, y1, z1, x2, y2, z2);
	return a;
}

HYGRION::Assignment output(const std::string & name, unsigned int x1, unsigned int y1, unsigned int x2, unsigned int y2,
						   HYGRION::Assignment::location_t location = HYGRION::Assignment::SL_ELEMENT)
{
	return assignment(HYGRION::Assignment::ST_OUTPUT, name, location, x1, y1, x2, y2);
}

/*! A grid of nx columns and ny rows of 0.1 m (one plane). */
HYGRION::Disc grid(std::size_t nx, std::size_t ny) {
	HYGRION::Disc disc;
	// The number of steps sets the highest index: in grid(3, 2) the range 0 0 2 1 covers every
	// cell. A count of 0 is allowed and gives a direction without cells.
	disc.m_xSteps.m_data.assign(nx, 0.1);
	disc.m_ySteps.m_data.assign(ny, 0.1);
	disc.m_zSteps.m_data.assign(1, 1.0);
	return disc;
}

/*! "names: x1 y1 x2 y2 ..." per group. */
std::vector<std::string> groupTexts(const std::vector<HyrReportBase::OutputGroup> & groups) {
	// An output T on columns 0 to 1 of row 0 becomes "T: T@0010". The digits run together, so this
	// text is unambiguous only for indices below 10; the test with 100 columns compares the ranges
	// directly.
	std::vector<std::string> texts;
	for (const HyrReportBase::OutputGroup & g : groups) {
		std::string text = g.names.join(",").toStdString() + ":";
		for (const HYGRION::Assignment & a : g.assignments)
			text += " " + a.m_referenceName + "@" + std::to_string(a.m_range.x1) + std::to_string(a.m_range.y1)
					+ std::to_string(a.m_range.x2) + std::to_string(a.m_range.y2);
		texts.push_back(text);
	}
	return texts;
}

// Compares the channels as 8-bit numbers. QColor's own equality would also look at the colour
// model in which the value is held.
std::string rgba(const QColor & c) {
	return std::to_string(c.red()) + "," + std::to_string(c.green()) + "," + std::to_string(c.blue()) + ","
		   + std::to_string(c.alpha());
}

} // namespace


TEST(HyrReportSketchHelpers, HighlightedStylesGreyAllButTheNamedEntry) {
	const Colors colors = { { "A", QColor(255, 0, 0) }, { "B", QColor(0, 0, 255) }, { "a", QColor(10, 200, 30, 80) } };
	// (11 r + 16 g + 5 b) / 32 with integer division, opaque
	const struct {
		const char *	name;
		std::string		a;
		std::string		b;
		std::string		lowerA;
	} cases[] = {
		// 5 * 255 / 32 = 39; (110 + 3200 + 150) / 32 = 108
		{ "A", "255,0,0,255", "39,39,39,255", "108,108,108,255" },
		// 11 * 255 / 32 = 87; names compare case-sensitively
		{ "a", "87,87,87,255", "39,39,39,255", "10,200,30,80" },
		// a name without entry greys every entry
		{ "C", "87,87,87,255", "39,39,39,255", "108,108,108,255" },
	};
	for (const auto & c : cases) {
		// The named entry passes through unchanged, including the alpha of 80 of "a", while the
		// others turn into opaque grey.
		const Colors result = HyrReportBase::highlightedStyles(colors, c.name);
		ASSERT_EQ(result.size(), 3u) << c.name;
		EXPECT_EQ(rgba(result.at("A")), c.a) << c.name;
		EXPECT_EQ(rgba(result.at("B")), c.b) << c.name;
		EXPECT_EQ(rgba(result.at("a")), c.lowerA) << c.name;
	}
	// Without colours there is nothing to grey, so the result is empty and the unknown name does
	// not matter.
	EXPECT_TRUE(HyrReportBase::highlightedStyles(Colors(), "A").empty());
}


TEST(HyrReportSketchHelpers, AssignmentNamesAndAssignmentsByName) {
	HyrReportBase::AssignmentsByType lists;
	typedef HYGRION::Assignment A;
	for (const char * name : { "b", "A", "b", "" })
		lists[A::ST_INTERFACE].push_back(assignment(A::ST_INTERFACE, name, A::SL_LEFT, 0, 0, 0, 0));
	// Index 2 is the second "b". Moving it to row 1 lets the lookup by name below tell the two
	// apart.
	lists[A::ST_INTERFACE][2].m_range.set(0, 1, 0, 0, 1, 0);
	lists[A::ST_CONTACTCOND].push_back(assignment(A::ST_CONTACTCOND, "c", A::SL_RIGHT, 1, 0, 1, 0));

	// upper case before lower case, duplicates and the empty name removed
	EXPECT_EQ(HyrReportBase::assignmentNames(lists, A::ST_INTERFACE), QStringList({ "A", "b" }));
	EXPECT_EQ(HyrReportBase::assignmentNames(lists, A::ST_CONTACTCOND), QStringList({ "c" }));
	EXPECT_TRUE(HyrReportBase::assignmentNames(lists, A::ST_FIELDCOND).empty());
	// a type without list
	EXPECT_TRUE(HyrReportBase::assignmentNames(lists, A::NUM_ST).empty());
	// Types below and above the valid range give an empty result, so the type is checked before it
	// is used as an index.
	EXPECT_TRUE(HyrReportBase::assignmentNames(lists, -1).empty());

	// in list order, exact names only
	const std::vector<A> b = HyrReportBase::assignmentsByName(lists, A::ST_INTERFACE, "b");
	// Guards the index access below: with fewer entries b[1] would be read out of bounds.
	ASSERT_EQ(b.size(), 2u);
	EXPECT_EQ(b[0].m_range.y1, 0u);
	EXPECT_EQ(b[1].m_range.y1, 1u);
	// The lookup is case-sensitive, as the sorting is: "B" does not find "b".
	EXPECT_TRUE(HyrReportBase::assignmentsByName(lists, A::ST_INTERFACE, "B").empty());
	EXPECT_TRUE(HyrReportBase::assignmentsByName(lists, A::ST_CONTACTCOND, "b").empty());
	EXPECT_TRUE(HyrReportBase::assignmentsByName(lists, 17, "b").empty());
}


TEST(HyrReportSketchHelpers, OutputGroupsByPlace) {
	typedef HYGRION::Assignment A;
	const HYGRION::Disc disc = grid(3, 2);
	// 'whole' and 'others' are the results for the flag true and false. In the first case T and RH
	// share one place and form a group whose names are sorted, "RH,T", while its assignments keep
	// list order, T before RH. The T at another place forms a group of its own and comes second,
	// since "RH,T" sorts before "T".
	const struct {
		const char *			name;
		std::vector<A>			outputs;
		std::vector<std::string>	whole;
		std::vector<std::string>	others;
	} cases[] = {
		{ "two places; joined names decide", { output("T", 0, 0, 1, 0), output("RH", 0, 0, 1, 0), output("T", 2, 1, 2, 1) },
		  {}, { "RH,T: T@0010 RH@0010", "T: T@2121" } },
		{ "the whole construction, and its left side", { output("T", 0, 0, 2, 1), output("Flux", 0, 0, 2, 1, A::SL_LEFT) },
		  { "T: T@0021" }, { "Flux: Flux@0021" } },
		{ "outputs without name are left out, a name counts once", { output("", 0, 0, 0, 0), output("T", 0, 0, 0, 0),
		  output("T", 0, 0, 0, 0) }, {}, { "T: T@0000 T@0000" } },
		{ "names sort case-sensitively", { output("b", 1, 1, 1, 1), output("B", 1, 1, 1, 1), output("a", 0, 1, 0, 1) },
		  {}, { "B,b: b@1111 B@1111", "a: a@0101" } },
	};
	for (const auto & c : cases) {
		HyrReportBase::AssignmentsByType lists;
		lists[A::ST_OUTPUT] = c.outputs;
		// Both halves are checked for each input, so an output that appeared in both or in neither
		// would be noticed. The location counts as well as the range: on the left side the full
		// range does not make an output one of the whole construction.
		EXPECT_EQ(groupTexts(HyrReportBase::outputGroups(lists, disc, true)), c.whole) << c.name;
		EXPECT_EQ(groupTexts(HyrReportBase::outputGroups(lists, disc, false)), c.others) << c.name;
	}

	// all x and y cells count as the whole construction whatever the planes
	HyrReportBase::AssignmentsByType lists;
	// Planes 3 to 7 lie outside the single plane of the grid, yet the output still counts as the
	// whole construction.
	lists[A::ST_OUTPUT].push_back(assignment(A::ST_OUTPUT, "T", A::SL_ELEMENT, 0, 0, 2, 1, 3, 7));
	EXPECT_EQ(HyrReportBase::outputGroups(lists, disc, true).size(), 1u);
	// without rows nothing is the whole construction
	EXPECT_EQ(HyrReportBase::outputGroups(lists, grid(3, 0), true).size(), 0u);
	// The output is not lost: with no last row to match, it moves to the other groups.
	EXPECT_EQ(HyrReportBase::outputGroups(lists, grid(3, 0), false).size(), 1u);

	// outputs at two points differ in the point only
	lists[A::ST_OUTPUT].clear();
	// The larger value goes in first, so a result in list order would be told from a sorted one.
	for (double x : { 0.25, 0.05 }) {
		A a = output("P", 0, 0, 0, 0, A::SL_COORDINATE);
		a.m_x = x;
		lists[A::ST_OUTPUT].push_back(a);
	}
	const std::vector<HyrReportBase::OutputGroup> points = HyrReportBase::outputGroups(lists, disc, false);
	// Name, location and range are equal, so only the coordinate can have split them into two
	// groups.
	ASSERT_EQ(points.size(), 2u);
	// "...|0.05|0|0" before "...|0.25|0|0"
	EXPECT_EQ(points[0].assignments.front().m_x, 0.05);
}


TEST(HyrReportSketchHelpers, OutputGroupsOfEqualNamesKeepTheOrderOfTheirPlaces) {
	// sketch numbers address stored sketch settings: many places with the same output must come
	// in the text order of their keys, "0|<x1>|<x2>|0|0|0|0|0|0|0", every time
	typedef HYGRION::Assignment A;
	const HYGRION::Disc disc = grid(100, 1);
	HyrReportBase::AssignmentsByType lists;
	// Runs from 40 down to 1, so the list order is the reverse of the numeric order. The counter
	// is unsigned, hence the stop at 0 by "x > 0".
	for (unsigned int x = 40; x > 0; --x)
		lists[A::ST_OUTPUT].push_back(output("T", x, 0, x, 0));
	// Added last and furthest to the right, but expected first: names decide before places do.
	lists[A::ST_OUTPUT].push_back(output("RH", 70, 0, 70, 0));

	// Only the leading part of each key is built, as the remaining fields are equal for all
	// places. The order is textual, not numeric: "|" sorts after the digits, so "0|10|10" comes
	// before "0|1|1", and columns 10 to 19 precede column 1.
	std::vector<std::string> keys;
	for (unsigned int x = 1; x <= 40; ++x)
		keys.push_back("0|" + std::to_string(x) + "|" + std::to_string(x));
	std::sort(keys.begin(), keys.end());

	const std::vector<HyrReportBase::OutputGroup> groups = HyrReportBase::outputGroups(lists, disc, false);
	// Forty places for T and one for RH.
	ASSERT_EQ(groups.size(), 41u);
	EXPECT_EQ(groups[0].names, QStringList({ "RH" }));
	// Group 0 is RH, so group g belongs to key g - 1.
	for (std::size_t g = 1; g < groups.size(); ++g) {
		const HYGRION::Range & r = groups[g].assignments.front().m_range;
		EXPECT_EQ("0|" + std::to_string(r.x1) + "|" + std::to_string(r.x2), keys[g - 1]) << g;
	}
}


TEST(HyrReportSketchHelpers, SketchSetups) {
	const Colors colors = { { "Heater", QColor(255, 0, 0) }, { "Pipe", QColor(0, 0, 255) },
							{ "Sink", QColor(0, 128, 0) } };
	// All four set-ups have this signature, so one table and one loop can cover them.
	typedef void (*Setup)(V2D::ConstructionViewSetup2D &, const Colors &, const QString &);
	// In each row the first entry is greyed and one of the next four is shown; the last is hidden
	// throughout.
	const struct {
		const char *	name;
		Setup			setup;
		Visibilities	visibilities;
	} cases[] = {
		{ "interface", &HyrReportBase::setupInterfaceSketch, {{ G, S, H, H, H, H }} },
		{ "contact condition", &HyrReportBase::setupContactConditionSketch, {{ G, H, S, H, H, H }} },
		{ "initial condition", &HyrReportBase::setupInitialConditionSketch, {{ G, H, H, S, H, H }} },
		{ "field condition", &HyrReportBase::setupFieldConditionSketch, {{ G, H, H, H, S, H }} },
	};
	for (const auto & c : cases) {
		// "Nothing" has no colour entry and stands for a name that is not found: all edges turn
		// grey and no area is visible.
		for (const QString & name : { QString("Pipe"), QString("Nothing") }) {
			V2D::ConstructionViewSetup2D sketch;
			// Starting from filled settings and not from defaults shows which of them a set-up
			// replaces and which it leaves alone.
			sketch.m_settings = test::sampleSketch(1);
			const V2D::ConstructionViewSettings before = sketch.m_settings;
			c.setup(sketch, colors, name);
			const std::string what = std::string(c.name) + " " + name.toStdString();
			EXPECT_EQ(sketch.m_settings.m_sceneOptions.m_objectVisibilities, c.visibilities) << what;
			// A std::string, so that the comparisons below look at the text; c.name alone would
			// compare pointers.
			const std::string kind = c.name;
			// edges in grey but the highlighted one
			EXPECT_EQ(sketch.m_data.interfaceColors(),
					  kind == "interface" ? HyrReportBase::highlightedStyles(colors, name) : Colors()) << what;
			EXPECT_EQ(sketch.m_data.contactConditionColors(),
					  kind == "contact condition" ? HyrReportBase::highlightedStyles(colors, name) : Colors()) << what;
			// areas: one style per condition, only the highlighted one visible; the colour maps stay
			EXPECT_TRUE(sketch.m_data.fieldConditionColors().empty()) << what;
			EXPECT_TRUE(sketch.m_data.initialConditionColors().empty()) << what;
			// For interface and contact condition this refers to the initial styles without being
			// used, since only the area kinds enter the block below.
			const std::map<QString, V2D::AreaStyle> & styles = kind == "field condition" ? sketch.m_settings.m_sourceStyles
																						: sketch.m_settings.m_initialStyles;
			if (kind == "field condition" || kind == "initial condition") {
				ASSERT_EQ(styles.size(), 3u) << what;
				int visible = 0;
				for (const auto & [key, style] : styles) {
					// Areas are highlighted differently from edges: each keeps its own colour, and
					// visibility alone singles out the named one.
					EXPECT_EQ(style.m_color, colors.at(key)) << what;
					EXPECT_EQ(style.m_alpha, 120) << what;
					EXPECT_EQ(style.m_brush, 12) << what;
					if (style.m_visible) {
						++visible;
						EXPECT_EQ(key, name) << what;
					}
				}
				// Together with the key check in the loop this means that "Pipe" is the single
				// visible area, and that an unknown name hides all three.
				EXPECT_EQ(visible, name == "Pipe" ? 1 : 0) << what;
			}
			// what the set-up does not name stays
			if (kind != "field condition") {
				// The field condition set-up is left out here, as it is the one that rewrites
				// these styles.
				EXPECT_EQ(sketch.m_settings.m_sourceStyles, before.m_sourceStyles) << what;
			}
			if (kind != "initial condition") {
				EXPECT_EQ(sketch.m_settings.m_initialStyles, before.m_initialStyles) << what;
			}
			EXPECT_EQ(sketch.m_settings.m_outputStyles, before.m_outputStyles) << what;
			EXPECT_EQ(sketch.m_settings.m_measurementChains.size(), 1u) << what;
		}
	}

	V2D::ConstructionViewSettings settings = test::sampleSketch(2);
	V2D::ConstructionViewSettings expected = settings;
	expected.m_sceneOptions.m_objectVisibilities = {{ G, H, H, H, H, H }};
	// Takes the settings alone, without colours or a name. Comparing the whole object shows that
	// the visibilities are the only thing it changes.
	HyrReportBase::setupConstructionOnlySketch(settings);
	EXPECT_EQ(settings, expected);
}


// The base fixture supplies the project settings, the loading of the wall and the rendering.
class HyrReportSketchDataTest : public test::ReportFrameTest {
};


TEST_F(HyrReportSketchDataTest, SketchDataOfAFrameSketch) {
	// the wall as a 2D construction of two columns and two rows
	loadReportWall({ { "<XSteps unit=\"m\">0.2 0.05</XSteps>", "<XSteps unit=\"m\">0.2 0.05</XSteps><YSteps unit=\"m\">1 1</YSteps>" },
					 { "<Range>0 0 0 0</Range>", "<Range>0 0 0 1</Range>" } });
	HyrReportOutput2D report(&settings(), 10);
	// Stored for sketch 2 of frame type 5 only, so that sketch 1 of the same type can show the
	// fallback to default settings.
	settings().setSketchSettings(5, 2, test::sampleSketch(3));
	// Has to run before the sketch data is collected: it fills the project helper and fixes the
	// page resolution.
	render(report);
	ASSERT_EQ(report.m_projectHelper.m_constructionType, HyrReportProjectHelper::PT_2D);
	// the analysis is what the sketch shows, not the project's own lists
	report.m_projectHelper.m_assignments[HYGRION::Assignment::ST_FIELDCOND].push_back(
		assignment(HYGRION::Assignment::ST_FIELDCOND, "Only in the analysis", HYGRION::Assignment::SL_ELEMENT, 1, 1, 1, 1));

	// Collected after the extra field condition was added to the helper, so that condition must be
	// found in the result.
	const V2D::ConstructionViewSetup2D sketch = report.sketchDataCollection(settings(), 5, 2);
	EXPECT_EQ(sketch.m_settings, test::sampleSketch(3));
	// A sketch without stored settings gets the defaults, not those of its neighbour.
	EXPECT_EQ(report.sketchDataCollection(settings(), 5, 1).m_settings, V2D::ConstructionViewSettings());
	// the report's page resolution, set when the page was laid out
	EXPECT_NE(report.pixelsPerMM(), 1.0);
	// The check above rules out a resolution of exactly 1, so this cannot pass merely because both
	// values are 1.
	EXPECT_DOUBLE_EQ(sketch.m_scaleFactor, report.pixelsPerMM());
	const HyrReportProjectHelper & analysis = report.m_projectHelper;
	EXPECT_EQ(sketch.m_data.interfaceColors(), analysis.m_interfaceColors);
	// Makes sure that the comparison above was not one of two empty maps.
	EXPECT_EQ(sketch.m_data.interfaceColors().size(), 2u);
	EXPECT_EQ(sketch.m_data.contactConditionColors(), analysis.m_contactConditionColors);
	EXPECT_EQ(sketch.m_data.initialConditionColors(), analysis.m_initialConditionColors);
	EXPECT_EQ(sketch.m_data.fieldConditionColors(), analysis.m_fieldConditionColors);
	EXPECT_EQ(sketch.m_data.outputColors(), analysis.m_outputColors);
	// Walks through every assignment type, so a list that was not handed over or ended up under
	// another type would be reported with its number.
	for (int type = 0; type < HYGRION::Assignment::NUM_ST; ++type)
		EXPECT_EQ(sketch.m_data.m_assignments[static_cast<std::size_t>(type)], analysis.m_assignments[type]) << type;
	// The one entry is the condition added by hand; the wall itself contributes none, which shows
	// that the helper's list was used.
	EXPECT_EQ(sketch.m_data.m_assignments[HYGRION::Assignment::ST_FIELDCOND].size(), 1u);
	// the project's geometry and material colours
	EXPECT_EQ(sketch.m_data.m_xSteps, std::vector<double>({ 0.2, 0.05 }));
	// The two rows come from the YSteps put into the project text above, and so show that the
	// sketch uses the loaded geometry.
	EXPECT_EQ(sketch.m_data.m_ySteps, std::vector<double>({ 1, 1 }));
	EXPECT_EQ(sketch.m_data.m_materialColors.size(), 2u);
	// Collecting the data marks no areas.
	EXPECT_TRUE(sketch.m_markedAreas.empty());
}
