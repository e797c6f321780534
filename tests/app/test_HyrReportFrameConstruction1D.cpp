/*
 * Renders a complete 1D input report over an example wall project and compares its construction
 * frame with literal expectations: table texts, cell formats, captions and the setup of the
 * sketch. The usual path is loadReportWall() with text edits to the project, then construction(),
 * which builds and renders a new report, then reads through the returned frame pointer. The
 * fixture keeps one report at a time, so pointers and references obtained from it must be fetched
 * again after the next construction(). Tests that change the locale or the analysis results
 * instead lay out the existing report a second time.
 */
#include <string>
#include <utility>
#include <vector>

#include <QColor>
#include <QLocale>
#include <QPen>

#include <gtest/gtest.h>

#include <HYGRION_Interface.h>
#include <HYGRION_Project.h>

#include <QtVela_ConstructionGraphicsSceneVertical.h>
#include <QtVela_LanguageHandler.h>
#include <QtVela_ReportFrameItemConstructionView.h>

#include "HyrInterfaceData.h"
#include "HyrReportFrameConstruction1D.h"
#include "HyrReportFrameConstructionView1DHelper.h"
#include "HyrReportInput1D.h"
#include "HyrSettings.h"
#include "ReportTestSupport.h"

namespace {

// One string per table row with the cells joined by " | ". An empty cell leaves its separators
// standing, so two blanks between bars mean a cell without text.
typedef std::vector<std::string> Rows;
// Pairs of search text and replacement for the project file, passed to loadReportWall(). The
// search text has to match the file literally, including quotes and blanks.
typedef std::vector<std::pair<std::string, std::string>> Edits;

// Fragments of the project file that describe the left interface. They serve as search texts, so
// they must stay identical to the example project.
const std::string OUTDOOR_TYPE = "type=\"EngineeringOutdoor\"";
const std::string OUTDOOR_SIDE = "<OtherSideType>SideOutdoor</OtherSideType>";

/*! The rows of the materials table of the wall's two materials with their example data. */
const Rows MATERIAL_HEAD = { " | <b>Name</b> | <b>&lambda;</b> | <b>&rho;</b> | <b>&mu;</b> | <b>Aw</b> | <b>w80</b> | <b>wsat</b>",
							 " |  | W/mK | kg/m<sup>3</sup> | - | kg/m<sup>2</sup>s½ | kg/m<sup>3</sup> | kg/m<sup>3</sup>" };
// The leading " | " comes from the colour cell, which has no text. Aw and w80 are empty because
// the example material sets neither value.
const std::string PLASTER_ROW = " | Insulating plaster | 0.0700 | 300.0 | 5.0 |  |  | 800.0";
// The last cell is derived from the material file: THETA_EFF = 0.3 m3/m3 times 1000 kg/m3 of water
// gives 300.0 kg/m3.
const std::string MASONRY_ROW = " | Masonry | 0.8000 | 1800.0 | 12.0 |  |  | 300.0";

class HyrReportFrameConstruction1DTest : public test::ReportFrameTest {
protected:
	/*! The construction frame of the 1D input report rendered over the handler's project. */
	HyrReportFrameConstruction1D * construction() {
		// The project has to be loaded and edited before this point, because the render below
		// works on the handler's current project. The assignment destroys the previous report, and
		// frames taken from it go with it.
		m_report = std::make_unique<HyrReportInput1D>(&settings(), 10);
		render(*m_report);
		// The index is the frame's place in the report, so a change to the order of the report's
		// frames has to be followed here. Callers check the result for null before using it.
		return frame<HyrReportFrameConstruction1D>(*m_report, 4);
	}

	/*! The construction-view item of the frame. */
	static QtVela::ReportFrameItemConstructionView * sketchItem(HyrReportFrameConstruction1D & f) {
		// Item 0 is the sketch caption, item 1 the drawing. Another item type at this place yields
		// null, which the callers assert against.
		return dynamic_cast<QtVela::ReportFrameItemConstructionView *>(f.item(1));
	}

	/*! Replaces the first occurrence of 'from' in the copied material file. */
	void editMaterialFile(const std::string & name, const std::string & from, const std::string & to) {
		// Works on the copy in the test's temporary directory. Call it after loadReportWall() and
		// before construction(), so that the report reads the changed values.
		const std::string path = m_tmp.file("materials/" + name);
		std::string text = test::readFile(path);
		const std::size_t pos = text.find(from);
		// A fatal assertion leaves just this helper, not the calling test. The file then stays
		// unchanged and the test goes on, already marked as failed.
		ASSERT_NE(pos, std::string::npos) << from;
		text.replace(pos, from.size(), to);
		test::writeFile(path, text);
	}

	// Keeps the report alive while a test works with the frame pointer from construction().
	std::unique_ptr<HyrReportInput1D>	m_report;
};


TEST_F(HyrReportFrameConstruction1DTest, WallWithEngineeringInterfaces) {
	loadReportWall();
	HyrReportFrameConstruction1D * f = construction();
	ASSERT_NE(f, nullptr);
	EXPECT_EQ(f->m_sketchCaption.text(), "<h2>Construction sketch</h2>");
	EXPECT_EQ(f->m_interfacesCaption.text(), "<h2>Interfaces (boundary conditions)</h2>");
	EXPECT_EQ(f->m_locationCaption.text(), "<h2>Location settings</h2>");
	EXPECT_EQ(f->m_materialsCaption.text(), "<h2>Materials</h2>");
	EXPECT_EQ(f->m_thermalCaption.text(), "<h2>Thermal properties of the construction</h2>");

	// Row 0 is the heading; the interface of the left side comes before that of the right side.
	// The type column shows the preset's name, taken from HyrInterfaceData so that the test does
	// not repeat its wording.
	EXPECT_EQ(rowTexts(f->m_interfacesTable),
			  (Rows{ "<b>Side</b> | <b>Position</b> | <b>Name</b> | <b>Type</b>",
					 "left | outside | Outside | " + HyrInterfaceData::outdoorPresetName(0).toStdString(),
					 "right | inside | Inside | " + HyrInterfaceData::indoorPresetName(2).toStdString() }));
	EXPECT_EQ(rowTexts(f->m_locationTable), (Rows{ "No location data are set." }));

	// materials in name order
	Rows materials = MATERIAL_HEAD;
	// In the wall itself masonry is the first layer, so this order would expose a table that lists
	// the materials by layer.
	materials.push_back(PLASTER_ROW);
	materials.push_back(MASONRY_ROW);
	EXPECT_EQ(rowTexts(f->m_materialsTable), materials);
	// Cells are addressed by column, then row. Rows 0 and 1 hold the headings and units, so (0, 2)
	// is the colour cell of the first material and (0, 3) that of the second.
	EXPECT_EQ(f->m_materialsTable.cell(0, 2).backgroundColor(), QColor(0xe0, 0xd8, 0xc0));
	EXPECT_EQ(f->m_materialsTable.cell(0, 3).backgroundColor(), QColor(0xb0, 0x4a, 0x30));
	EXPECT_EQ(f->m_materialsTable.cell(2, 3).alignment(), Qt::AlignRight);
	EXPECT_EQ(f->m_materialsTable.cell(1, 3).alignment(), Qt::AlignLeft);

	// R = 0.2 m / 0.8 W/mK + 0.05 m / 0.07 W/mK = 0.964286 m2K/W; Rs = 1/25 and 1/8 m2K/W;
	// U = 1 / (0.964286 + 0.04 + 0.125) = 1 / 1.129286 = 0.885516 W/m2K
	EXPECT_EQ(rowTexts(f->m_thermalTable),
			  (Rows{ "Thermal resistance | 0.964 m2K/W", "Surface resistance left | 0.040 m2K/W",
					 "Surface resistance right | 0.125 m2K/W", "U-value | 0.886 W/m2K" }));
	// Row 3 is the U-value: column 0 is its label, column 1 its number. A number is aligned right,
	// while the text "Not defined" is centred, as UndefinedResistances checks.
	EXPECT_EQ(f->m_thermalTable.cell(0, 3).alignment(), Qt::AlignCenter);
	EXPECT_EQ(f->m_thermalTable.cell(1, 3).alignment(), Qt::AlignRight);
	EXPECT_EQ(f->m_thermalTable.headerRowCount(), 1u);

	// numbers follow the locale, without group separators
	QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
	// Numbers are formatted during layout, so the same report can be laid out again and f stays
	// valid. 1800.0 has to become 1800,0 and not 1.800,0.
	layOut(*m_report);
	EXPECT_EQ(rowTexts(f->m_thermalTable)[3], "U-value | 0,886 W/m2K");
	EXPECT_EQ(rowTexts(f->m_materialsTable)[3], " | Masonry | 0,8000 | 1800,0 | 12,0 |  |  | 300,0");
}


// Surface resistances of detailed interfaces are the reciprocals of the exchange coefficients in
// their boundary conditions: 1 / 25 = 0.04 and 1 / 7.6923 = 0.13. The edits define two new
// interfaces, point the construction's references to them, and make both layers 1 m of masonry,
// which gives the 2 m used below.
TEST_F(HyrReportFrameConstruction1DTest, StandardSurfaceResistances) {
	// ISO 6946, horizontal heat flow: Rsi = 0.13, Rse = 0.04 m2K/W over a masonry layer of
	// 2 m / 0.8 W/mK = 2.5 m2K/W: U = 1 / (2.5 + 0.13 + 0.04) = 1 / 2.67 = 0.374532 W/m2K
	loadReportWall({
		{ "<Interfaces>", "<Interfaces>"
		  "<Interface name=\"Out\" type=\"Detailed\"><BCReference>Out heat</BCReference><OtherSideType>SideOutdoor</OtherSideType></Interface>"
		  "<Interface name=\"In\" type=\"Detailed\"><BCReference>In heat</BCReference><OtherSideType>SideIndoor</OtherSideType></Interface>" },
		{ "</Interfaces>", "</Interfaces><BoundaryConditions>"
		  "<BoundaryCondition name=\"Out heat\" type=\"HeatConduction\" kind=\"Exchange\">"
		  "<KOR:Parameter name=\"ExchangeCoefficient\" unit=\"W/m2K\">25</KOR:Parameter></BoundaryCondition>"
		  "<BoundaryCondition name=\"In heat\" type=\"HeatConduction\" kind=\"Exchange\">"
		  "<KOR:Parameter name=\"ExchangeCoefficient\" unit=\"W/m2K\">7.6923076923076925</KOR:Parameter></BoundaryCondition>"
		  "</BoundaryConditions>" },
		{ "<Reference>Outside</Reference>", "<Reference>Out</Reference>" },
		{ "<Reference>Inside</Reference>", "<Reference>In</Reference>" },
		{ "<XSteps unit=\"m\">0.2 0.05</XSteps>", "<XSteps unit=\"m\">1 1</XSteps>" },
		{ "<Reference>Insulating plaster</Reference>", "<Reference>Masonry</Reference>" } });
	HyrReportFrameConstruction1D * f = construction();
	ASSERT_NE(f, nullptr);
	// A detailed interface has no preset, so the type column says "detailed"; the position comes
	// from its OtherSideType.
	EXPECT_EQ(rowTexts(f->m_interfacesTable)[1], "left | outside | Out | detailed");
	EXPECT_EQ(rowTexts(f->m_interfacesTable)[2], "right | inside | In | detailed");
	EXPECT_EQ(rowTexts(f->m_thermalTable),
			  (Rows{ "Thermal resistance | 2.500 m2K/W", "Surface resistance left | 0.040 m2K/W",
					 "Surface resistance right | 0.130 m2K/W", "U-value | 0.375 W/m2K" }));
	// one material row only
	EXPECT_EQ(rowTexts(f->m_materialsTable).size(), 3u);
}


TEST_F(HyrReportFrameConstruction1DTest, UndefinedResistances) {
	loadReportWall();
	HyrReportFrameConstruction1D * f = construction();
	ASSERT_NE(f, nullptr);
	// Belongs to the current report and must not be used after the second construction() below.
	HyrReportProjectHelper & analysis = m_report->m_projectHelper;
	// The values are written straight into the analysis to reach the limit exactly. In the first
	// case U = 1 / (0.964286 + 9.999 + 0.125) = 1 / 11.088286 = 0.0902, printed as 0.090. One
	// undefined part is enough to make the U-value undefined, while the other resistances are
	// still printed.
	const struct {
		const char *	name;
		// Left surface resistance in m2K/W. The limit itself counts as undefined: 9.999 is
		// printed, 10 is not.
		double			rs1;
		// Validity of the layers' resistance. The last case uses an ordinary 0.04 for the surface,
		// so this flag alone makes the U-value undefined.
		bool			rValid;
		Rows			rows;
	} cases[] = {
		{ "just below the limit", 9.999, true,
		  { "Thermal resistance | 0.964 m2K/W", "Surface resistance left | 9.999 m2K/W",
			"Surface resistance right | 0.125 m2K/W", "U-value | 0.090 W/m2K" } },
		{ "a surface resistance of 10 is not defined", 10, true,
		  { "Thermal resistance | 0.964 m2K/W", "Surface resistance left | Not defined",
			"Surface resistance right | 0.125 m2K/W", "U-value | Not defined" } },
		{ "none on that side", 1e25, true,
		  { "Thermal resistance | 0.964 m2K/W", "Surface resistance left | Not defined",
			"Surface resistance right | 0.125 m2K/W", "U-value | Not defined" } },
		{ "a layer without thermal resistance", 0.04, false,
		  { "Thermal resistance | Not defined", "Surface resistance left | 0.040 m2K/W",
			"Surface resistance right | 0.125 m2K/W", "U-value | Not defined" } },
	};
	for (const auto & c : cases) {
		// the frame reads the analysis when it is laid out
		analysis.m_leftSurfaceResistance = c.rs1;
		analysis.m_thermalResistanceValid = c.rValid;
		// A new layout keeps the analysis values set above; a call of construction() would build a
		// new report with its own analysis.
		layOut(*m_report);
		EXPECT_EQ(rowTexts(f->m_thermalTable), c.rows) << c.name;
	}
	// Still the state of the last case, where the U-value is text instead of a number.
	EXPECT_EQ(f->m_thermalTable.cell(1, 3).alignment(), Qt::AlignCenter);

	// the same through the project: an outdoor coefficient of 0.1 W/m2K is 10 m2K/W
	loadReportWall({ { "\"OutdoorHeatTransferCoefficient\" unit=\"W/m2K\">25", "\"OutdoorHeatTransferCoefficient\" unit=\"W/m2K\">0.1" } });
	// The old frame pointer ended with the old report, so it is fetched anew.
	f = construction();
	ASSERT_NE(f, nullptr);
	EXPECT_EQ(rowTexts(f->m_thermalTable)[1], "Surface resistance left | Not defined");
	EXPECT_EQ(rowTexts(f->m_thermalTable)[3], "U-value | Not defined");
}


TEST_F(HyrReportFrameConstruction1DTest, MaterialRows) {
	// a missing file: colour and name, six empty cells, no thermal resistance
	loadReportWall({ { "materials/Masonry_101.m6", "materials/Missing.m6" } });
	HyrReportFrameConstruction1D * f = construction();
	ASSERT_NE(f, nullptr);
	// Material rows start at index 2, below the heading and the units.
	EXPECT_EQ(rowTexts(f->m_materialsTable)[2], PLASTER_ROW);
	EXPECT_EQ(rowTexts(f->m_materialsTable)[3], " | Masonry |  |  |  |  |  | ");
	EXPECT_EQ(f->m_materialsTable.cell(0, 3).backgroundColor(), QColor(0xb0, 0x4a, 0x30));
	// Plaster alone has a known conductivity, but the sum needs all layers, so a single missing
	// file leaves the resistance undefined.
	EXPECT_EQ(rowTexts(f->m_thermalTable)[0], "Thermal resistance | Not defined");
	EXPECT_EQ(rowTexts(f->m_thermalTable)[3], "U-value | Not defined");

	// more parameters: wsat and w80 in kg/m3, Aw with five decimals
	loadReportWall();
	// Volume fractions are converted with 1000 kg/m3 of water: 0.25 gives wsat 250.0 and 0.012
	// gives w80 12.0. The new parameter is added by replacing an existing line with itself plus a
	// second line, so the column spacing must match the file.
	editMaterialFile("Masonry_101.m6", "THETA_EFF                = 0.3 m3/m3",
					 "THETA_EFF                = 0.25 m3/m3\n  THETA_80                 = 0.012 m3/m3");
	editMaterialFile("Masonry_101.m6", "MEW                      = 12 -",
					 "MEW                      = 12 -\n  AW                       = 0.0512 kg/m2s05");
	f = construction();
	ASSERT_NE(f, nullptr);
	EXPECT_EQ(rowTexts(f->m_materialsTable)[3], " | Masonry | 0.8000 | 1800.0 | 12.0 | 0.05120 | 12.0 | 250.0");

	// the first reference of a name gives the colour; a layer without reference has none
	loadReportWall({ { "<MaterialReference name=\"Insulating plaster\"",
					   "<MaterialReference name=\"Masonry\" color=\"#ff00ff00\">${Project Directory}/materials/Missing.m6</MaterialReference>"
					   "<MaterialReference name=\"Other plaster\"" } });
	// The edit adds a second "Masonry" reference with another colour and a missing file, and
	// renames the plaster's reference. Masonry must keep the colour and data of its first
	// reference, while the plaster layer no longer finds one.
	f = construction();
	ASSERT_NE(f, nullptr);
	EXPECT_EQ(rowTexts(f->m_materialsTable)[2], " | Insulating plaster |  |  |  |  |  | ");
	// Without a reference the table cell gets QColor(1, 1, 1), whereas the sketch layer below is
	// white; the two fallbacks differ.
	EXPECT_EQ(f->m_materialsTable.cell(0, 2).backgroundColor(), QColor(1, 1, 1));
	EXPECT_EQ(rowTexts(f->m_materialsTable)[3], MASONRY_ROW);
	EXPECT_EQ(f->m_materialsTable.cell(0, 3).backgroundColor(), QColor(0xb0, 0x4a, 0x30));
	// The sketch keeps the order of the wall, masonry first, unlike the table, which is sorted by
	// name.
	const QList<QtVela::ConstructionLayer> & layers = f->m_sketch->setup().m_layers;
	ASSERT_EQ(layers.size(), 2);
	EXPECT_EQ(layers[0].m_name, "Masonry");
	EXPECT_DOUBLE_EQ(layers[0].m_width, 0.2);
	EXPECT_EQ(layers[0].m_color, QColor(0xb0, 0x4a, 0x30));
	EXPECT_EQ(layers[0].m_id, 0);
	EXPECT_EQ(layers[1].m_name, "Insulating plaster");
	EXPECT_DOUBLE_EQ(layers[1].m_width, 0.05);
	EXPECT_EQ(layers[1].m_color, QColor(Qt::white));
	EXPECT_EQ(layers[1].m_id, 0);
}


// The sketch caption and the position column follow different rules. Ground contact leaves the
// caption at "left" and a detailed interface towards the ground gives "detailed", yet both show
// "ground" in the table. Water has an empty position, and an undefined interface name leaves both
// position and type empty.
TEST_F(HyrReportFrameConstruction1DTest, SidesByInterfaceType) {
	const struct {
		const char *	name;
		// Empty for cases that load the example wall as it is.
		Edits			edits;
		// Caption of the left side in the sketch.
		std::string		firstCaption;
		// Row of the left side in the interfaces table, below the heading.
		std::string		firstRow;
	} cases[] = {
		{ "engineering outdoor", {}, "outside",
		  "left | outside | Outside | " + HyrInterfaceData::outdoorPresetName(0).toStdString() },
		{ "ground contact keeps the caption", { { OUTDOOR_TYPE, "type=\"GroundContact\"" },
			{ "<ClimateTypeOutdoor>OutdoorDIN4108</ClimateTypeOutdoor>", "<ClimateTypeGround>GroundDIN4108_3_Critical</ClimateTypeGround>" },
			{ OUTDOOR_SIDE, "" } },
		  "left", "left | ground | Outside | " + HyrInterfaceData::groundPresetName(2).toStdString() },
		{ "detailed towards the ground", { { OUTDOOR_TYPE, "type=\"Detailed\"" }, { OUTDOOR_SIDE, "<OtherSideType>SideGround</OtherSideType>" } },
		  "detailed", "left | ground | Outside | detailed" },
		{ "detailed towards the outside", { { OUTDOOR_TYPE, "type=\"Detailed\"" } }, "outside", "left | outside | Outside | detailed" },
		{ "detailed towards the inside", { { OUTDOOR_TYPE, "type=\"Detailed\"" }, { OUTDOOR_SIDE, "<OtherSideType>SideIndoor</OtherSideType>" } },
		  "inside", "left | inside | Outside | detailed" },
		{ "detailed towards water", { { OUTDOOR_TYPE, "type=\"Detailed\"" }, { OUTDOOR_SIDE, "<OtherSideType>SideWater</OtherSideType>" } },
		  "detailed", "left |  | Outside | detailed" },
		// an external interface is made in memory below: its file form needs the FMU inputs
		{ "external", {}, "external", "left |  | Outside | external FMU" },
		{ "an interface name without definition", { { "<Reference>Outside</Reference>", "<Reference>Nowhere</Reference>" } },
		  "left", "left |  | Nowhere | " },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.name);
		loadReportWall(c.edits);
		// The case is recognised by its name, so renaming it in the table needs the same change
		// here. The type has to be set between loading and construction(), since loading replaces
		// the project and the report reads it afterwards.
		if (std::string(c.name) == "external")
			m_handler.project().m_conditions.m_interfaceList[0].m_type = HYGRION::Interface::IT_EXTERNAL;
		HyrReportFrameConstruction1D * f = construction();
		ASSERT_NE(f, nullptr) << c.name;
		EXPECT_EQ(f->m_sketch->setup().m_firstCaption.toStdString(), c.firstCaption) << c.name;
		// The edits touch the left side alone, so the right caption has to stay the same.
		EXPECT_EQ(f->m_sketch->setup().m_secondCaption, "inside") << c.name;
		EXPECT_EQ(rowTexts(f->m_interfacesTable)[1], c.firstRow) << c.name;
		QtVela::ReportFrameItemConstructionView * item = sketchItem(*f);
		ASSERT_NE(item, nullptr) << c.name;
		// A wall along x must not use the vertical scene; the counterpart is in
		// ConstructionAlongY.
		EXPECT_EQ(dynamic_cast<QtVela::ConstructionGraphicsSceneVertical *>(item->scene()), nullptr) << c.name;
	}
}


TEST_F(HyrReportFrameConstruction1DTest, ConstructionAlongY) {
	Edits edits = test::alongYEdits();
	loadReportWall(edits);
	HyrReportFrameConstruction1D * f = construction();
	ASSERT_NE(f, nullptr);
	// Compares the first two cells: "bottom | outside " has 17 characters and "top | inside " has
	// 13. The interface name and type that follow are left out.
	EXPECT_EQ(rowTexts(f->m_interfacesTable)[1].substr(0, 17), "bottom | outside ");
	EXPECT_EQ(rowTexts(f->m_interfacesTable)[2].substr(0, 13), "top | inside ");
	// Turning the construction changes the labels but not the numbers, which equal those of the
	// wall along x.
	EXPECT_EQ(rowTexts(f->m_thermalTable),
			  (Rows{ "Thermal resistance | 0.964 m2K/W", "Surface resistance bottom | 0.040 m2K/W",
					 "Surface resistance top | 0.125 m2K/W", "U-value | 0.886 W/m2K" }));
	QtVela::ReportFrameItemConstructionView * item = sketchItem(*f);
	ASSERT_NE(item, nullptr);
	EXPECT_NE(dynamic_cast<QtVela::ConstructionGraphicsSceneVertical *>(item->scene()), nullptr);

	// without interfaces the sketch keeps the geometric captions
	edits.push_back({ "<Reference>Outside</Reference>", "<Reference>Nowhere</Reference>" });
	edits.push_back({ "<Reference>Inside</Reference>", "<Reference>Nowhere else</Reference>" });
	// The edits for the y direction are still in the list, so this wall also runs along y; the two
	// added ones merely break its interface references.
	loadReportWall(edits);
	f = construction();
	ASSERT_NE(f, nullptr);
	EXPECT_EQ(f->m_sketch->setup().m_firstCaption, "bottom");
	EXPECT_EQ(f->m_sketch->setup().m_secondCaption, "top");
}


TEST_F(HyrReportFrameConstruction1DTest, LocationOfTheClimateData) {
	// The copy goes next to the project file, because the path inserted below is resolved through
	// ${Project Directory}.
	QFile::copy(QString(HYGRION_EXAMPLES_DIR) + "/climate/Location.epw", dir() + "/Location.epw");
	loadReportWall({ { "<StartYear>", "<ClimateDataFilePath>${Project Directory}/Location.epw</ClimateDataFilePath><StartYear>" } });
	HyrReportFrameConstruction1D * f = construction();
	ASSERT_NE(f, nullptr);
	// Refers to the current report's loader, so it is read before the second construction()
	// further down.
	const MTEO::ClimateDataLoader & climate = m_report->m_projectHelper.m_climateDataLoader;
	// Stops here if the climate file was not read, as the texts below would then say little.
	ASSERT_FALSE(climate.m_data[0].empty());
	// the file's country code "DEU" by the country's name, as the climate views show it
	EXPECT_EQ(climate.m_country, "DEU");
	// The remark is compared in escaped form: its quotation marks appear as &quot; in the cell, so
	// that the rich text prints them literally.
	EXPECT_EQ(rowTexts(f->m_locationTable),
			  (Rows{ "Country: | Germany", "Town: | " + climate.m_city,
					 "Remarks: | " + QString::fromStdString(climate.m_comment).toHtmlEscaped().toStdString() }));
	// the comment of the example climate is quoted: it is printed as text
	EXPECT_EQ(climate.m_comment, "\"Synthetic climate year of the example wall\"");
	EXPECT_EQ(climate.m_city, "Synthetic");
	EXPECT_EQ(f->m_locationTable.columnCount(), 2u);
	// in a German program in German
	HyrSettings::instance().m_langId = "de";
	f = construction();
	// Set back before the assertion, because a failing ASSERT leaves the test at once and would
	// keep the language German.
	HyrSettings::instance().m_langId = "en";
	ASSERT_NE(f, nullptr);
	EXPECT_EQ(rowTexts(f->m_locationTable)[0], "Country: | Deutschland");
}


TEST_F(HyrReportFrameConstruction1DTest, SketchMarkers) {
	loadReportWall();
	HyrReportFrameConstruction1D * f = construction();
	ASSERT_NE(f, nullptr);
	EXPECT_EQ(f->m_sketch->setup().m_visibleItems, 7);
	// Ties the drawing's scale to that of the report.
	EXPECT_DOUBLE_EQ(f->m_sketch->setup().m_resolution, m_report->pixelsPerMM());
	// the item stands under the sketch caption, a level-1 descent above the interfaces caption
	EXPECT_DOUBLE_EQ(f->item(1)->spaceAfter(), m_report->textProperties().m_h1Descent);
	EXPECT_TRUE(f->item(1)->pageBreakAfter());

	// The area marker reaches the scene when its start is above zero and below its end. A start of
	// 0.0 drops it even with a width of 0.1, and so do an empty area (0.1 to 0.1) and a reversed
	// one (0.2 to 0.1).
	const struct {
		double	start;
		double	end;
		bool	drawn;
	} cases[] = { { 0.0, 0.1, false }, { 0.05, 0.1, true }, { 0.1, 0.1, false }, { 0.2, 0.1, false } };
	for (const auto & c : cases) {
		// A fresh, empty frame per case, so the helper's drawing is its single item and has index
		// 0.
		QtVela::ReportFrameBase target(m_report.get(), m_report->textDocument());
		HyrReportFrameConstructionView1DHelper helper(m_report.get(), m_report->textDocument());
		QtVela::ConstructionGraphicsSceneBase::AreaMarker area;
		area.m_startPos = c.start;
		area.m_endPos = c.end;
		area.m_pen = QPen(Qt::red);
		helper.setAreaMarker(area);
		QtVela::ConstructionGraphicsSceneBase::LineMarker line;
		line.m_pos = 0.2;
		line.m_text = "joint";
		helper.setLineMarkers({ line });
		helper.setVisibleItems(2);
		// The helper is configured first, then adds the item. The width of 500 gives the height of
		// 250 checked below, and false turns off the page break that the report's own frame sets.
		helper.addConstructionView(&target, &m_page, false, 500);
		ASSERT_EQ(target.itemCount(), 1u);
		EXPECT_EQ(helper.setup().m_visibleItems, 2);
		auto * item = dynamic_cast<QtVela::ReportFrameItemConstructionView *>(target.item(0));
		ASSERT_NE(item, nullptr);
		EXPECT_FALSE(item->pageBreakAfter());
		// An end position of 0.0 stands for a marker that was not passed on to the scene.
		EXPECT_DOUBLE_EQ(item->scene()->areaMarker().m_endPos, c.drawn ? c.end : 0.0) << c.start << " " << c.end;
		// the item is half as high as wide
		EXPECT_DOUBLE_EQ(item->currentRect().height(), 250);
	}
}

} // namespace


TEST_F(HyrReportFrameConstruction1DTest, MaterialNamesInTheProgramsLanguage) {
	// a reference named as the database names it, in English ("<name> [<number>]"), in a German
	// program: the table and the sketch show the material file's German name, as the material
	// dock does; a name of the user's own stays as it is
	const std::string masonry = "Masonry (example) [101]";
	const QString german = QString::fromUtf8("Mauerwerk (Beispiel) [101]");
	// The reference and the layer that uses it have to be renamed together; otherwise the layer
	// would find no material file and no translated name.
	loadReportWall({ { "<MaterialReference name=\"Masonry\"", "<MaterialReference name=\"" + masonry + "\"" },
					 { "<Reference>Masonry</Reference>", "<Reference>" + masonry + "</Reference>" } });
	// Material names follow the LanguageHandler, whereas the country name in
	// LocationOfTheClimateData is switched through HyrSettings. It is set back before the
	// assertions so that a failure does not leave German active.
	QtVela::LanguageHandler::setLangId("de");
	HyrReportFrameConstruction1D * f = construction();
	QtVela::LanguageHandler::setLangId("en");
	ASSERT_NE(f, nullptr);
	// The numbers keep their decimal point, because they follow the default QLocale and not the
	// language id.
	EXPECT_EQ(QString::fromStdString(rowTexts(f->m_materialsTable)[3]), " | " + german + " | 0.8000 | 1800.0 | 12.0 |  |  | 300.0");
	EXPECT_EQ(rowTexts(f->m_materialsTable)[2], PLASTER_ROW);
	const QList<QtVela::ConstructionLayer> & layers = f->m_sketch->setup().m_layers;
	ASSERT_EQ(layers.size(), 2);
	EXPECT_EQ(layers[0].m_name, german);
	EXPECT_EQ(layers[1].m_name, "Insulating plaster");
	// in English the name as stored
	f = construction();
	ASSERT_NE(f, nullptr);
	// The translation affects the display alone: the same project, rendered again without
	// reloading, shows the stored English name.
	EXPECT_EQ(rowTexts(f->m_materialsTable)[3], " | " + masonry + " | 0.8000 | 1800.0 | 12.0 |  |  | 300.0");
}
