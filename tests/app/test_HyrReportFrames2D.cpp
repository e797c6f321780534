/*
 * Checks the sketch helper and the construction and interfaces frames of the 2D report against
 * literal expectations. The tests load the wall project, partly with pieces of its text replaced,
 * and compare item order, spacing, tables, colours and sketches. Sketch settings are stored under
 * the pair of frame number and sketch number, so they must be in the settings before the layout
 * that is to use them. After a new load or render the tests fetch the frame again instead of
 * keeping the old pointer.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <V2D_ReportFrameItemConstruction2DView.h>

#include "HyrReportFrameBase.h"
#include "HyrReportFrameConstruction2D.h"
#include "HyrReportFrameConstructionView2DHelper.h"
#include "HyrReportFrameInterfaces2D.h"
#include "Report2DTestSupport.h"

namespace {

using test::Texts;

// Cells in the order of the table head: colour swatch (no text), name, lambda, rho, mu, Aw, w80,
// wsat. Neither material has Aw or w80, which gives the two empty cells before the last value.
const std::string PLASTER_ROW = " | Insulating plaster | 0.0700 | 300.0 | 5.0 |  |  | 800.0";
const std::string MASONRY_ROW = " | Masonry | 0.8000 | 1800.0 | 12.0 |  |  | 300.0";

/*! A frame of kind 4 for the sketch helper alone. */
class SketchFrame : public HyrReportFrameBase {
public:
	SketchFrame(QtVela::Report * report, QTextDocument * document) : HyrReportFrameBase(report, document) {
		// The type is the first half of the key of the stored sketch settings. With another number
		// the helper would not find what the tests store under (4, 1).
		setFrameType(4);
	}
};

class HyrReportFrames2DTest : public test::Report2DTest {
protected:
	// Both getters may give a null pointer, so the tests assert the result before they use it.
	HyrReportFrameConstruction2D * construction() { return frame<HyrReportFrameConstruction2D>(*m_report2D, 4); }
	HyrReportFrameInterfaces2D * interfaces() { return frame<HyrReportFrameInterfaces2D>(*m_report2D, 5); }

	/*! The caption a new helper writes under sketch (4, 1). */
	std::string captionWithStoredUnit(const QString & unit) {
		V2D::ConstructionViewSettings stored;
		stored.m_measurementChainProperties.m_unit = unit;
		// Has to come before addConstructionView(), which reads the stored settings and writes the
		// caption from them.
		settings().setSketchSettings(4, 1, stored);
		SketchFrame f(m_report2D.get(), m_report2D->textDocument());
		HyrReportFrameConstructionView2DHelper helper(m_report2D.get(), m_report2D->textDocument(), 1);
		helper.addConstructionView(&f, &m_page, true, width());
		return helper.m_caption.text().toStdString();
	}
};

} // namespace


TEST_F(HyrReportFrames2DTest, SketchHelperCaptionAndItems) {
	loadWallBase();
	SketchFrame f(m_report2D.get(), m_report2D->textDocument());
	HyrReportFrameConstructionView2DHelper helper(m_report2D.get(), m_report2D->textDocument(), 1);
	EXPECT_EQ(helper.numberInFrame(), 1);
	// visibilities set before the call are replaced by the stored (here: default) settings
	helper.setObjectsVisibility({{ V2D::OV_Hidden, V2D::OV_Hidden, V2D::OV_Hidden, V2D::OV_Hidden, V2D::OV_Hidden,
								   V2D::OV_Hidden }});
	// The flag asks for a page break after the pair of sketch and caption. It ends up on the
	// caption, the second item, so that the sketch is not parted from its caption.
	helper.addConstructionView(&f, &m_page, true, width());
	EXPECT_EQ(items(f), (Texts{ "sketch2d", "text: Construction sketch. Distances in m." }));
	EXPECT_FALSE(f.item(0)->pageBreakAfter());
	EXPECT_TRUE(f.item(1)->pageBreakAfter());
	// The descent of the h1 font is the unit of all vertical spacing checked here; the frames use
	// whole multiples of it.
	const int d1 = m_report2D->textProperties().m_h1Descent;
	EXPECT_EQ(f.item(0)->spaceAfter(), d1);
	EXPECT_EQ(f.item(1)->spaceAfter(), d1);
	const V2D::ConstructionViewSettings defaults;
	const auto * sketch = dynamic_cast<const V2D::ReportFrameItemConstruction2DView *>(f.item(0));
	// The cast gives null for another kind of item, and the next line would dereference it.
	ASSERT_NE(sketch, nullptr);
	EXPECT_EQ(sketch->scene()->objectVisibilities(), defaults.m_sceneOptions.m_objectVisibilities);

	// page resolution and the analysis' assignment lists
	EXPECT_DOUBLE_EQ(helper.sketchData().m_scaleFactor, m_report2D->pixelsPerMM());
	const HyrReportProjectHelper & analysis = m_report2D->m_projectHelper;
	for (int type = 0; type < HYGRION::Assignment::NUM_ST; ++type) {
		const auto & expected = analysis.m_assignments[type];
		const auto & actual = helper.sketchData().m_data.m_assignments[static_cast<std::size_t>(type)];
		// Stops on different sizes, because the inner loop indexes both lists by the length of the
		// expected one.
		ASSERT_EQ(actual.size(), expected.size()) << type;
		for (std::size_t i = 0; i < expected.size(); ++i)
			EXPECT_EQ(actual[i].m_referenceName, expected[i].m_referenceName) << type << " " << i;
	}
	// the wall base has four interface assignments
	EXPECT_EQ(analysis.m_assignments[HYGRION::Assignment::ST_INTERFACE].size(), 4u);

	// a second call appends two more items, removing none
	helper.addConstructionView(&f, &m_page, false, width());
	// Two items of the first call plus two of the second; item 3 is the new caption, this time
	// without a page break.
	EXPECT_EQ(f.itemCount(), 4u);
	EXPECT_FALSE(f.item(3)->pageBreakAfter());

	// the stored label unit, trimmed; blanks only give "m"
	const struct {
		QString		unit;
		std::string	caption;
	} units[] = { { "mm", "Construction sketch. Distances in mm." },
				  { "   ", "Construction sketch. Distances in m." },
				  { " mm ", "Construction sketch. Distances in mm." },
				  { "", "Construction sketch. Distances in m." } };
	// Each call overwrites the settings of (4, 1) and builds its own frame and helper, so no case
	// sees the caption of another. The quotes in the message make blanks visible.
	for (const auto & c : units)
		EXPECT_EQ(captionWithStoredUnit(c.unit), c.caption) << "'" << c.unit.toStdString() << "'";

	// stored visibilities reach the printed sketch
	settings().setSketchSettings(4, 1, test::sampleSketch(1));
	// A new frame, so that item 0 is the new sketch; in f it would still be the first one. The
	// helper is the old one, built before these settings were stored, so they have to be read on
	// each addConstructionView() call and not in the constructor.
	SketchFrame stored(m_report2D.get(), m_report2D->textDocument());
	helper.addConstructionView(&stored, &m_page, true, width());
	sketch = dynamic_cast<const V2D::ReportFrameItemConstruction2DView *>(stored.item(0));
	ASSERT_NE(sketch, nullptr);
	EXPECT_EQ(sketch->scene()->objectVisibilities(), test::sampleSketch(1).m_sceneOptions.m_objectVisibilities);
}


TEST_F(HyrReportFrames2DTest, ConstructionFrame) {
	loadWallBase();
	HyrReportFrameConstruction2D * f = construction();
	ASSERT_NE(f, nullptr);
	EXPECT_EQ(f->numberOfSketches(), 1);
	EXPECT_EQ(f->m_sketchNumbers, (std::vector<int>{ 1 }));
	// The report keeps the sketch numbers of its frames by frame number; this entry has to agree
	// with the frame's own list.
	EXPECT_EQ(m_report2D->m_sketchNumbers[4], (std::vector<int>{ 1 }));
	EXPECT_EQ(items(*f), (Texts{ "text: <h2>Construction sketch</h2>", "sketch2d",
								 "text: Construction sketch. Distances in m.", "text: <h2>Materials</h2>",
								 "table: ", "text: <h2>Interfaces (boundary conditions)</h2>", "table: ",
								 "text: <h2>Location settings</h2>", "table: Country:" }));
	const int d1 = m_report2D->textProperties().m_h1Descent;
	// One entry per item in the order of the list above, spaces as multiples of d1. Entry 4, for
	// example, is the materials table with 3 * d1 below it. The breaks follow the sketch caption,
	// the interface table and the location table. An item added to the frame needs an entry here,
	// since the loop runs over the items.
	const struct {
		double	after;
		double	before;
		bool	flag;
	} spacing[] = { { 1, 3, false }, { 1, 0, false }, { 1, 0, true }, { 1, 0, false }, { 3, 0, false },
					{ 1, 0, false }, { 2, 0, true }, { 1, 3, false }, { 1, 0, true } };
	for (std::size_t i = 0; i < f->itemCount(); ++i) {
		EXPECT_EQ(f->item(i)->spaceAfter(), spacing[i].after * d1) << i;
		EXPECT_EQ(f->item(i)->spaceBefore(), spacing[i].before * d1) << i;
		EXPECT_EQ(f->item(i)->pageBreakAfter(), spacing[i].flag) << i;
	}

	// materials sorted by name, values from the example material files
	EXPECT_EQ(rowTexts(f->m_materialTable),
			  (Texts{ " | <b>Name</b> | <b>&lambda;</b> | <b>&rho;</b> | <b>&mu;</b> | <b>Aw</b> | <b>w80</b> | <b>wsat</b>",
					  " |  | W/mK | kg/m<sup>3</sup> | - | kg/m<sup>2</sup>s½ | kg/m<sup>3</sup> | kg/m<sup>3</sup>",
					  PLASTER_ROW, MASONRY_ROW }));
	// Cells are addressed as (column, row). Rows 0 and 1 are the two head rows, so plaster is row
	// 2 and masonry row 3.
	EXPECT_EQ(f->m_materialTable.cell(0, 3).backgroundColor(), QColor(0xb0, 0x4a, 0x30));
	EXPECT_EQ(f->m_materialTable.cell(0, 2).backgroundColor(), QColor(0xe0, 0xd8, 0xc0));

	// every interface of the project in project order; the ground interface has no position
	// and no type text
	EXPECT_EQ(rowTexts(f->m_interfaceTable), (Texts{ " | <b>Position</b> | <b>Name</b> | <b>Type</b>",
													 " | outside | Outside | engineering outdoor",
													 " | inside | Inside | engineering indoor", " |  | Cellar | " }));
	// Keyed by interface name. This table has one head row, so "Inside", the second interface of
	// the project, is row 2.
	const std::map<QString, QColor> & colors = m_report2D->m_projectHelper.m_interfaceColors;
	EXPECT_EQ(f->m_interfaceTable.cell(0, 2).backgroundColor(), colors.at("Inside"));

	// the location line of the example climate file: LOCATION,Synthetic,SN,DEU,... (the code by
	// the country's name, as the climate views show it)
	const Texts location = rowTexts(f->m_locationTable);
	// Guards the three indexed accesses that follow.
	ASSERT_EQ(location.size(), 3u);
	EXPECT_EQ(location[0], "Country: | Germany");
	EXPECT_EQ(location[1], "Town: | Synthetic");
	// Compares the ten characters of the label and the separator only; the text of the remark is
	// left open.
	EXPECT_EQ(location[2].substr(0, 10), "Remarks: |");
}


TEST_F(HyrReportFrames2DTest, ConstructionFrameEdgeCases) {
	// a detailed interface whose other side is the ground, water or not set: no position
	const std::string detailed = "<Interface name=\"Bare ground\" type=\"Detailed\"><OtherSideType>SideGround</OtherSideType></Interface>"
								 "<Interface name=\"Wet\" type=\"Detailed\"><OtherSideType>SideWater</OtherSideType></Interface>"
								 "<Interface name=\"Open\" type=\"Detailed\"></Interface>"
								 "<Interface name=\"Room\" type=\"Detailed\"><OtherSideType>SideIndoor</OtherSideType></Interface>"
								 "</Interfaces>";
	// The closing tag is replaced by the new interfaces and the tag itself, which appends them
	// behind the three of the project and keeps the XML well formed.
	loadWallBase({ { "</Interfaces>", detailed } });
	HyrReportFrameConstruction2D * f = construction();
	ASSERT_NE(f, nullptr);
	const Texts rows = rowTexts(f->m_interfaceTable);
	// One head row, three interfaces of the wall and the four new ones: 1 + 3 + 4 = 8, with the
	// new ones in rows 4 to 7.
	ASSERT_EQ(rows.size(), 8u);
	EXPECT_EQ(rows[4], " |  | Bare ground | detailed");
	EXPECT_EQ(rows[5], " |  | Wet | detailed");
	EXPECT_EQ(rows[6], " |  | Open | detailed");
	EXPECT_EQ(rows[7], " | inside | Room | detailed");
	// unassigned interfaces are entered into the colour map with an invalid colour
	EXPECT_FALSE(f->m_interfaceTable.cell(0, 4).backgroundColor().isValid());

	// no material assignments and no interfaces: the head rows only; no location file
	const std::string noMaterials = "<Assignment type=\"Material\" location=\"Element\">\n\t\t\t<Reference>Masonry</Reference>";
	std::string text = test::readFile(std::string(HYGRION_TEST_DATA_DIR) + "/app/report_2d.h6p");
	// The comment marks go inside the elements, so both lists are still there but empty. Without
	// the climate file path there is no file to take a location from.
	loadWallBase({ { "<Interfaces>", "<Interfaces>\n<!--" }, { "</Interfaces>", "-->\n</Interfaces>" },
				   { "<Assignments>", "<Assignments>\n<!--" }, { "</Assignments>", "-->\n</Assignments>" },
				   { "<ClimateDataFilePath>${Project Directory}/climate/Location.epw</ClimateDataFilePath>", "" } });
	f = construction();
	ASSERT_NE(f, nullptr);
	// The materials table has two head rows, names and units, the interface table just one.
	EXPECT_EQ(f->m_materialTable.rowCount(), 2u);
	EXPECT_EQ(f->m_interfaceTable.rowCount(), 1u);
	EXPECT_EQ(rowTexts(f->m_locationTable), (Texts{ "No location data are set." }));
	EXPECT_EQ(items(*f).back(), "table: No location data are set.");

	// two references of one name: the first gives colour and file; a missing file leaves the
	// values empty
	const std::string missingFirst = "<MaterialReference name=\"Masonry\" color=\"#ff00ff00\">${Project Directory}/materials/Missing.m6</MaterialReference>\n";
	// The additional reference goes in front of the plaster and so behind the project's own
	// Masonry entry, which therefore still supplies colour and values.
	loadWallBase({ { "<MaterialReference name=\"Insulating plaster\"", missingFirst + "<MaterialReference name=\"Insulating plaster\"" } });
	f = construction();
	ASSERT_NE(f, nullptr);
	EXPECT_EQ(rowTexts(f->m_materialTable)[3], MASONRY_ROW);
	EXPECT_EQ(f->m_materialTable.cell(0, 3).backgroundColor(), QColor(0xb0, 0x4a, 0x30));
	// Now the additional reference precedes the project's own. The row keeps its name, but its six
	// value cells are empty. The colour text has alpha first: ff 00 ff 00 is opaque green.
	loadWallBase({ { "<MaterialReference name=\"Masonry\"", missingFirst + "<MaterialReference name=\"Masonry\"" } });
	f = construction();
	ASSERT_NE(f, nullptr);
	EXPECT_EQ(rowTexts(f->m_materialTable)[3], " | Masonry |  |  |  |  |  | ");
	EXPECT_EQ(f->m_materialTable.cell(0, 3).backgroundColor(), QColor(0, 0xff, 0));

	// w80 of 0.05 m3/m3 is 50.0 kg/m3; mu in another unit is printed in that unit
	loadWallBase();
	// The file is edited after the project was loaded and rendered, so the new values appear only
	// after render2D() below. Water weighs 1000 kg/m3, hence 0.05 * 1000 = 50 for w80 and 0.3 *
	// 1000 = 300 for wsat.
	editMaterialFile("Masonry_101.m6", "THETA_EFF                = 0.3 m3/m3",
					 "THETA_EFF                = 0.3 m3/m3\n  THETA_80                 = 0.05 m3/m3");
	editMaterialFile("Masonry_101.m6", "MEW                      = 12 -", "MEW                      = 1200 %");
	// Numbers become text while the report renders, so the locale has to be set first. The
	// expected row has decimal commas but no group separator: 1800,0 and not 1.800,0.
	QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
	render2D();
	f = construction();
	ASSERT_NE(f, nullptr);
	EXPECT_EQ(rowTexts(f->m_materialTable)[3], " | Masonry | 0,8000 | 1800,0 | 1200,0 |  | 50,0 | 300,0");
}


TEST_F(HyrReportFrames2DTest, InterfacesFrame) {
	loadWallBase();
	HyrReportFrameInterfaces2D * f = interfaces();
	ASSERT_NE(f, nullptr);
	// "Cellar" is assigned twice: one row, one sketch
	EXPECT_EQ(f->m_names, (QStringList{ "Cellar", "Inside", "Outside" }));
	// The wall has four interface assignments, two of them to "Cellar", which leaves three names.
	EXPECT_EQ(f->numberOfSketches(), 3);
	EXPECT_EQ(m_report2D->m_sketchNumbers[5], (std::vector<int>{ 1, 2, 3 }));
	const Texts all = items(*f);
	// The least possible count: heading and overview table, then heading, sketch and at least one
	// table for each of three interfaces, 2 + 3 * 3 = 11.
	ASSERT_GE(all.size(), 11u);
	EXPECT_EQ(all[0], "text: <h2>Interfaces</h2>");
	EXPECT_EQ(all[1], "table: <b>Nr.</b>");
	// heading, sketch, then the interface's own tables
	std::vector<std::size_t> headings;
	// rfind() with position 0 can match at the start only, so this is a prefix test. The numbered
	// headings mark where the block of each interface begins.
	for (std::size_t i = 0; i < all.size(); ++i)
		if (all[i].rfind("text: <h3>Nr. ", 0) == 0)
			headings.push_back(i);
	ASSERT_EQ(headings.size(), 3u);
	EXPECT_EQ(all[headings[0]], "text: <h3>Nr. 1 - Cellar</h3>");
	EXPECT_EQ(all[headings[1]], "text: <h3>Nr. 2 - Inside</h3>");
	EXPECT_EQ(all[headings[2]], "text: <h3>Nr. 3 - Outside</h3>");
	for (std::size_t h : headings) {
		EXPECT_EQ(all[h + 1], "sketch2d") << h;
		EXPECT_NE(all[h + 2].rfind("table: ", 0), std::string::npos) << all[h + 2];
	}
	// the ground interface is followed by its ground table
	EXPECT_NE(all[headings[0] + 2].find("Engineering Ground"), std::string::npos) << all[headings[0] + 2];
	EXPECT_EQ(f->m_interfaceTables.size(), 3u);
	const int d1 = m_report2D->textProperties().m_h1Descent;
	EXPECT_EQ(f->item(0)->spaceBefore(), 3 * d1);
	EXPECT_EQ(f->item(1)->spaceAfter(), 2 * d1);
	EXPECT_TRUE(f->item(1)->pageBreakAfter());
	// items() gives one text per item, so an index into the texts is also the index of the item.
	EXPECT_EQ(f->item(headings[0])->spaceBefore(), 2 * d1);

	// A copy, not a reference: it is used again after the second render2D() below.
	const std::map<QString, QColor> colors = m_report2D->m_projectHelper.m_interfaceColors;
	EXPECT_EQ(rowTexts(f->m_overview), (Texts{ "<b>Nr.</b> |  | <b>Name</b> | <b>Type</b>", "1 |  | Cellar | Unknown",
											   "2 |  | Inside | Engineering indoor",
											   "3 |  | Outside | Engineering outdoor" }));
	// Column 1 is the swatch without text. Row 0 is the head, so row n belongs to name n - 1.
	for (unsigned int row = 1; row <= 3; ++row)
		EXPECT_EQ(f->m_overview.cell(1, row).backgroundColor(), colors.at(f->m_names[static_cast<int>(row - 1)])) << row;

	// sketch n shows name n in its colour and the others in grey
	const auto sketches = sketches2D(*f);
	ASSERT_EQ(sketches.size(), 3u);
	for (int n = 0; n < 3; ++n) {
		const QString name = f->m_names[n];
		const std::map<QString, QColor> highlighted = HyrReportBase::highlightedStyles(colors, name);
		const V2D::GraphicsScene2D & scene = *sketches[static_cast<std::size_t>(n)]->scene();
		EXPECT_EQ(scene.objectVisibilities()[V2D::OBJ_Interfaces], V2D::OV_Shown);
		EXPECT_EQ(scene.objectVisibilities()[V2D::OBJ_ContactConditions], V2D::OV_Hidden);
		EXPECT_EQ(scene.objectVisibilities()[V2D::OBJ_Materials], V2D::OV_Greyed);
		// The colours an edge may have in this sketch: the own colour of the name and the greys of
		// the others. QColor has no ordering for a set, so the packed value is stored.
		std::set<QRgb> expected;
		for (const auto & [other, color] : highlighted)
			expected.insert(color.rgba());
		// The loop alone would also pass on a scene without edges; this makes sure that the
		// highlighted interface is really drawn.
		bool found = false;
		for (const QColor & c : interfaceEdgeColors(scene)) {
			EXPECT_EQ(expected.count(c.rgba()), 1u) << name.toStdString();
			found = found || c == colors.at(name);
		}
		EXPECT_TRUE(found) << name.toStdString();
	}

	// stored settings of (5, 2): their visibilities, the other interfaces still grey
	settings().setSketchSettings(5, 2, test::sampleSketch(2));
	render2D();
	f = interfaces();
	ASSERT_NE(f, nullptr);
	// Sketch numbers start at 1, so sketch 2 is at index 1 and belongs to "Inside".
	const V2D::GraphicsScene2D & stored = *sketches2D(*f).at(1)->scene();
	EXPECT_EQ(stored.objectVisibilities(), test::sampleSketch(2).m_sceneOptions.m_objectVisibilities);
	const std::map<QString, QColor> highlighted = HyrReportBase::highlightedStyles(colors, "Inside");
	const QColor grey = highlighted.at("Outside");
	// The grey is the weighted brightness of the original colour, as qGray() computes it: (11 r +
	// 16 g + 5 b) / 32. Pure red (255, 0, 0) would give 87 in all three channels.
	EXPECT_EQ(grey.red(), qGray(colors.at("Outside").rgb()));
	EXPECT_EQ(grey.red(), grey.green());
	const std::vector<QColor> edgeColors = interfaceEdgeColors(stored);
	EXPECT_NE(std::find(edgeColors.begin(), edgeColors.end(), grey), edgeColors.end());
	EXPECT_NE(std::find(edgeColors.begin(), edgeColors.end(), colors.at("Inside")), edgeColors.end());
	// The original colour of "Outside" must be gone, not just joined by its grey.
	EXPECT_EQ(std::find(edgeColors.begin(), edgeColors.end(), colors.at("Outside")), edgeColors.end());

	// laid out again: the headings and tables of the first layout are replaced
	const std::size_t count = f->itemCount();
	layOut(*m_report2D);
	EXPECT_EQ(f->itemCount(), count);
}


TEST_F(HyrReportFrames2DTest, InterfacesFrameWithoutAssignments) {
	// The comment opens at the interface assignments and closes in front of the contact condition,
	// so that the other assignments still count.
	loadWallBase({ { "<Assignment type=\"Interface\"", "<!--<Assignment type=\"Interface\"" },
				   { "<Assignment type=\"ContactCondition\"", "--><Assignment type=\"ContactCondition\"" } });
	HyrReportFrameInterfaces2D * f = interfaces();
	ASSERT_NE(f, nullptr);
	EXPECT_EQ(items(*f), (Texts{ "text: <h2>Interfaces</h2>", "text: No interfaces assigned." }));
	EXPECT_EQ(f->numberOfSketches(), 0);
	// A frame without sketches has no entry at all under its number, not an empty list.
	EXPECT_EQ(m_report2D->m_sketchNumbers.count(5), 0u);

	// an assigned name without definition: row, heading and sketch, no type and no tables
	loadWallBase({ { "<Reference>Inside</Reference>", "<Reference>Nowhere</Reference>" } });
	f = interfaces();
	ASSERT_NE(f, nullptr);
	// Names are numbered in sorted order: "Nowhere" falls between "Cellar" and "Outside" and takes
	// the number 2 that "Inside" had.
	EXPECT_EQ(rowTexts(f->m_overview)[2], "2 |  | Nowhere | ");
	const Texts all = items(*f);
	const auto heading = std::find(all.begin(), all.end(), "text: <h3>Nr. 2 - Nowhere</h3>");
	ASSERT_NE(heading, all.end());
	// Sketch and next heading follow directly, which shows that no table stands between them.
	EXPECT_EQ(*(heading + 1), "sketch2d");
	EXPECT_EQ(*(heading + 2), "text: <h3>Nr. 3 - Outside</h3>");
	// Three names, but tables for the two defined ones only.
	EXPECT_EQ(f->m_interfaceTables.size(), 2u);
}
