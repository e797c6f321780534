/*
 * Checks the tables, notices and charts that the interface helper adds to a report for detailed,
 * external, indoor, outdoor and ground contact interfaces. An interface is built in memory or
 * taken from a loaded project and passed to the fixture's create(), which puts the helper's items
 * on a new frame. The tests then compare the helper's tables as row texts and the frame's items as
 * a list. One helper serves all create() calls of a test, so later calls also show that nothing of
 * the previous interface is left. The location climate belongs to the project, not to the
 * interface, and has to be set before create().
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include <QFile>
#include <QLocale>

#include <gtest/gtest.h>

#include <KOR_Exception.h>
#include <KOR_Parameter.h>

#include <HYGRION_Interface.h>
#include <HYGRION_KeywordList.h>
#include <HYGRION_Project.h>

#include <MTEO_ClimateDataLoader.h>

#include <QtVela_ReportFrameItemBase.h>

#include "GermanTexts.h"
#include "HyrInterfaceData.h"
#include "HyrReportFrameInterfaceHelper.h"
#include "ReportHelperTestSupport.h"
#include "HyrReportFrameInterfacesAndClimate.h"

namespace {

typedef HYGRION::Interface IF;
typedef std::vector<std::string> Texts;
// Pairs of a text in the project file and the text that takes its place. To insert something, the
// replacement repeats the text it is attached to, as DETAILED_WALL does with the closing tag of
// the interfaces.
typedef std::vector<std::pair<std::string, std::string>> Edits;

// The keyword becomes the parameter's name, as if read from a project file. Parameters a test does
// not set are left as the interface has them, and the helper then shows its default values.
void setParameter(IF & iface, IF::para_t p, double value, const char * unit) {
	iface.m_para[p] = KOR::Parameter(HYGRION::KeywordList::Keyword("Interface::para_t", p), value, unit);
}

/*! A flag with its keyword as name and the state, as a project file gives it. */
void setFlag(IF & iface, IF::flag_t f, bool state) {
	// The name is needed as well as the state: LiquidTransportToTheGround shows that a flag
	// switched on without a name is treated as not given.
	iface.m_flag[f].m_name = HYGRION::KeywordList::Keyword("Interface::flag_t", f);
	iface.m_flag[f].m_state = state;
}

// The edit runs after type and climate are set, so it can add to them or override them.
IF indoor(IF::climateTypeIndoor_t climate, const std::function<void(IF &)> & edit = {}) {
	IF iface;
	iface.m_name = "Inside";
	iface.m_type = IF::IT_ENGINEERING_INDOOR;
	iface.m_climateTypeIndoor = climate;
	// Calling an empty std::function throws std::bad_function_call, and the default argument is
	// empty.
	if (edit)
		edit(iface);
	return iface;
}

IF outdoor(IF::climateTypeOutdoor_t climate, const std::function<void(IF &)> & edit = {}) {
	IF iface;
	iface.m_name = "Outside";
	iface.m_type = IF::IT_ENGINEERING_OUTDOOR;
	// Indoor, outdoor and ground climates are separate members. The type set above decides which
	// of them the helper looks at, so the two must be set as a pair.
	iface.m_climateTypeOutdoor = climate;
	if (edit)
		edit(iface);
	return iface;
}

IF ground(IF::climateTypeGround_t climate, const std::function<void(IF &)> & edit = {}) {
	IF iface;
	iface.m_name = "Slab";
	iface.m_type = IF::IT_GROUND_CONTACT;
	iface.m_climateTypeGround = climate;
	if (edit)
		edit(iface);
	return iface;
}

/*! The five value rows of a standard climate table, after its title. */
Texts standardRows(const std::string & title, const std::string & temperature, const std::string & humidity,
				   const std::string & heat, const std::string & vapour)
{
	// The numbers are passed as formatted text and get their units here. rowTexts() puts " | "
	// between the cells of a row, so a title merged over two columns ends in " | ".
	return { title + " | ", "Temperature | " + temperature + " °C", "Relative humidity | " + humidity + " %",
			 "Exchange coefficient heat | " + heat + " W/m<sup>2</sup>K", "Exchange coefficient vapor | " + vapour + " s/m" };
}

const std::string SURFACE_TITLE = "<b>Surface properties</b> | ";
const std::string NO_LOCATION = "No location climate set | ";
const std::string NO_LOCATION_FILE = "Ground temperature chart not available: no valid location climate file.";

/*! The conditions of a detailed wall: two boundary conditions that share the climate condition
	"indoor T" (defined before "Indoor RH", which sorts first), a rain condition on the location
	climate with a reference that no climate condition carries, and a reference to a boundary
	condition that does not exist.
*/
const Edits DETAILED_WALL = {
	{ "</Interfaces>",
	  "<Interface name=\"Wall\" type=\"Detailed\"><BCReference>Heat</BCReference><BCReference>Missing</BCReference>"
	  "<BCReference>Vapour</BCReference><BCReference>Rain</BCReference><OtherSideType>SideIndoor</OtherSideType></Interface>"
	  "<Interface name=\"Bare\" type=\"Detailed\"><OtherSideType>SideGround</OtherSideType></Interface>"
	  "</Interfaces><ClimateConditions>"
	  "<ClimateCondition name=\"indoor T\" type=\"Temperature\" kind=\"Constant\">"
	  "<KOR:Parameter name=\"ConstantValue\" unit=\"C\">20</KOR:Parameter></ClimateCondition>"
	  "<ClimateCondition name=\"Indoor RH\" type=\"RelativeHumidity\" kind=\"Constant\">"
	  "<KOR:Parameter name=\"ConstantValue\" unit=\"%\">50</KOR:Parameter></ClimateCondition>"
	  "</ClimateConditions><BoundaryConditions>"
	  "<BoundaryCondition name=\"Heat\" type=\"HeatConduction\" kind=\"Exchange\">"
	  "<KOR:Parameter name=\"ExchangeCoefficient\" unit=\"W/m2K\">8</KOR:Parameter>"
	  "<CCReference type=\"Temperature\">indoor T</CCReference></BoundaryCondition>"
	  "<BoundaryCondition name=\"Vapour\" type=\"VaporDiffusion\" kind=\"Exchange\">"
	  "<KOR:Parameter name=\"ExchangeCoefficient\" unit=\"s/m\">3e-08</KOR:Parameter>"
	  "<CCReference type=\"Temperature\">indoor T</CCReference>"
	  "<CCReference type=\"RelativeHumidity\">Indoor RH</CCReference></BoundaryCondition>"
	  "<BoundaryCondition name=\"Rain\" type=\"WindDrivenRain\" kind=\"StandardRainModel\">"
	  "<KOR:Parameter name=\"ExposureCoefficient\" unit=\"---\">0.5</KOR:Parameter>"
	  "<KOR:Parameter name=\"MinRainTemperature\" unit=\"C\">-2</KOR:Parameter>"
	  "<CCReference type=\"RainFluxHorizontal\">[current location]::RainFluxHorizontal</CCReference>"
	  "<CCReference type=\"WindVelocity\">[current location]::WindVelocity</CCReference>"
	  "<CCReference type=\"WindDirection\">Wind from nowhere</CCReference>"
	  "<CCReference type=\"Temperature\">[current location]::Temperature</CCReference>"
	  "<CCReference type=\"RelativeHumidity\">[current location]::RelativeHumidity</CCReference></BoundaryCondition>"
	  "</BoundaryConditions>" } };

// Fixture that keeps one helper and the frame filled last. Tests hold on to the helper reference
// from the first create() and read the new tables through it after further calls.
class ReportInterfaceHelperTest : public test::ReportHelperTest {
protected:
	/*! The helper's items for the interface on a new frame. */
	HyrReportFrameInterfaceHelper & create(const IF & iface) {
		// Each call starts with an empty frame, so items() lists the last interface alone. The
		// helper is not renewed and has to reset its own tables and lists.
		m_frame = std::make_unique<QtVela::ReportFrameBase>(m_report.get(), m_report->textDocument());
		if (m_helper == nullptr)
			m_helper = std::make_unique<HyrReportFrameInterfaceHelper>(m_report.get(), document());
		m_helper->createItems(iface, m_frame.get(), &m_page, true, width());
		return *m_helper;
	}

	/*! The items of the frame: "table: " with the title cell, "text: " with the text, or "chart";
		" [break]" for an item after which the page may break.
	*/
	Texts items() const {
		Texts texts;
		for (std::size_t i = 0; i < m_frame->itemCount(); ++i) {
			QtVela::ReportFrameItemBase * item = m_frame->item(i);
			std::vector<QtVela::SemanticBlock> blocks;
			item->appendSemanticBlocks(blocks);
			std::string text = "chart";
			// Charts are told apart by their type. Any other item is expected to give exactly one
			// semantic block, whose first cell or text identifies it in the list.
			if (dynamic_cast<CHL::ReportFrameItemTimeLineDataChart *>(item) == nullptr) {
				EXPECT_EQ(blocks.size(), 1u);
				if (blocks.front().kind == QtVela::SemanticBlock::Table)
					text = "table: " + blocks.front().table.cells.at(0).at(0).text.toStdString();
				else
					text = "text: " + blocks.front().text.toStdString();
			}
			// The break mark is part of the text, so comparing the list also checks where a page
			// may end: tables that belong together carry no mark between them.
			texts.push_back(text + (item->pageBreakAfter() ? " [break]" : ""));
		}
		return texts;
	}

	/*! The interface of that name in the handler's project. */
	const IF & projectInterface(const std::string & name) {
		for (const IF & iface : m_handler.project().m_conditions.m_interfaceList)
			if (iface.m_name == name)
				return iface;
		ADD_FAILURE() << name;
		// Gives the reference something to point to after the failure has been recorded; being
		// static, it outlives the call.
		static const IF none;
		return none;
	}

	/*! Gives the project of the laid-out report the location climate file 'path'. (The report's
		project analysis, which reads the file, is not run again.)
	*/
	void setLocation(const std::string & path) {
		// The helper looks the path up when it creates its items, so this works on an existing
		// helper too, but only for the create() calls that follow.
		m_handler.project().m_init.m_climateDataFilePath = KOR::Path(path);
	}

	// Null until the first create(), then the same object for the rest of the test.
	std::unique_ptr<HyrReportFrameInterfaceHelper>	m_helper;
};


TEST_F(ReportInterfaceHelperTest, DetailedInterfaceListsItsConditions) {
	loadReportWall(DETAILED_WALL);
	renderReport();
	HyrReportFrameInterfaceHelper & h = create(projectInterface("Wall"));
	// "Wall" gives neither orientation nor inclination, so 0 and 90 degrees are the values shown
	// for an interface without them.
	EXPECT_EQ(rowTexts(h.m_secondTable),
			  (Texts{ "<b>Detailed mode inside</b> - all used boundary conditions will be listed below | ",
					  SURFACE_TITLE, "Orientation | 0 Deg", "Inclination | 90 Deg", NO_LOCATION }));
	EXPECT_EQ(h.m_secondTable.cell(0, 1).alignment(), Qt::AlignCenter);
	// mergeIndex() takes the column before the row and is negative for a cell outside any merged
	// area. Here the second cell of the climate row belongs to the merged first one.
	EXPECT_GE(h.m_secondTable.mergeIndex(1, 4), 0);
	// the missing condition is skipped; the location climate and a name without condition give no
	// climate table; "Indoor RH" sorts before "indoor T"
	EXPECT_EQ(items(), (Texts{ "table: <b>Detailed mode inside</b> - all used boundary conditions will be listed below",
							   "text: <h3>Used boundary conditions</h3>",
							   "table: <B>Type</B> [break]", "table: <B>Type</B> [break]", "table: <B>Type</B> [break]",
							   "text: <h3>Used climate conditions</h3>",
							   "table: <B>Relative humidity</B> [break]", "table: <B>Temperature</B> [break]" }));
	// Four references give three helpers, since "Missing" is skipped. They keep the order of the
	// references, so index 1 is "Vapour" and index 2 is "Rain".
	ASSERT_EQ(h.m_boundaryConditionHelpers.size(), 3u);
	EXPECT_EQ(rowTexts(h.m_boundaryConditionHelpers[1]->m_table)[3], "Exchange coefficient | 3.00e-08 s/m");
	// The table of a boundary condition prints the name of the climate it refers to even if no
	// such climate condition exists.
	EXPECT_EQ(rowTexts(h.m_boundaryConditionHelpers[2]->m_table)[9], "Wind direction | Wind from nowhere");
	// "indoor T" is used by both "Heat" and "Vapour" but gets a single table.
	ASSERT_EQ(h.m_climateConditionHelpers.size(), 2u);
	EXPECT_EQ(rowTexts(h.m_climateConditionHelpers[0]->m_table)[1], "Name | Indoor RH");
	EXPECT_EQ(rowTexts(h.m_climateConditionHelpers[1]->m_table)[1], "Name | indoor T");

	// a second detailed interface on the same helper: the first one's condition helpers are gone
	create(projectInterface("Bare"));
	// The reference h is still valid because create() reuses the helper. "Bare" refers to no
	// boundary condition, so the lists must have been cleared, and the heading for climate
	// conditions disappears as well.
	EXPECT_TRUE(h.m_boundaryConditionHelpers.empty());
	EXPECT_TRUE(h.m_climateConditionHelpers.empty());
	EXPECT_EQ(items(), (Texts{ "table: <b>Detailed mode </b> - all used boundary conditions will be listed below",
							   "text: <h3>Used boundary conditions</h3>" }));
}


// Only the indoor and outdoor sides are named in the title. The others, including the out-of-range
// NUM_OS, leave the place blank, with the space before the closing tag still there.
TEST_F(ReportInterfaceHelperTest, DetailedTitleNamesTheOtherSide) {
	const std::pair<IF::otherSideType_t, std::string> sides[] = {
		{ IF::OS_INDOOR, "inside" }, { IF::OS_OUTDOOR, "outside" }, { IF::OS_GROUND, "" }, { IF::OS_WATER, "" },
		{ IF::OS_OTHER, "" }, { IF::NUM_OS, "" } };
	for (const auto & [side, text] : sides) {
		IF iface;
		iface.m_type = IF::IT_DETAILED;
		iface.m_otherSideType = side;
		const HyrReportFrameInterfaceHelper & h = create(iface);
		EXPECT_EQ(h.m_secondTable.cell(0, 0).rawText().toStdString(),
				  "<b>Detailed mode " + text + "</b> - all used boundary conditions will be listed below") << side;
	}
}


TEST_F(ReportInterfaceHelperTest, LocationClimateRow) {
	// no folders of the user's machine: the path relative to the project's folder (placeholder
	// resolved, whether or not the file is there), else the file name
	IF detailed;
	detailed.m_type = IF::IT_DETAILED;
	// Stored paths and the text shown for them. In the second, the ".." is resolved and the
	// ampersand is written as an HTML entity. The third starts with the project's folder but
	// leaves it through "..", so just the file name remains.
	const std::pair<std::string, std::string> cases[] = {
		{ "${Project Directory}/climate/missing.epw", "climate/missing.epw" },
		{ m_tmp.path() + "/climate/../weather/b&w.epw", "weather/b&amp;w.epw" },
		{ m_tmp.path() + "/../elsewhere/far.epw", "far.epw" },
		{ "/usr/share/climate/DEU_Potsdam.c6b", "DEU_Potsdam.c6b" },
		// a placeholder without folder
		{ "${Weather & Co}/x.epw", "x.epw" },
	};
	for (const auto & [stored, shown] : cases) {
		setLocation(stored);
		// The climate row has index 4 in the detailed table and 3 in the outdoor one, because the
		// detailed table starts with an additional title row.
		EXPECT_EQ(rowTexts(create(detailed).m_secondTable)[4], "Climate: " + shown + " | ") << stored;
		EXPECT_EQ(rowTexts(create(outdoor(IF::CTO_USER_DATA)).m_secondTable)[3], "Climate: " + shown + " | ") << stored;
	}
}


// An external interface describes its FMU connection in the main table and the default inputs in
// the second. Without an explicit FMU type it is shown as thermal, and without an area as "Not
// set".
TEST_F(ReportInterfaceHelperTest, ExternalInterface) {
	IF thermal;
	thermal.m_type = IF::IT_EXTERNAL;
	HyrReportFrameInterfaceHelper & h = create(thermal);
	EXPECT_EQ(rowTexts(h.m_mainTable),
			  (Texts{ "<b>External FMU Interface</b> | ", "FMU interface type | Thermal", "Interface area | Not set" }));
	EXPECT_EQ(rowTexts(h.m_secondTable),
			  (Texts{ "<b>FMU default input values</b> | ", "Temperature | 20", "Relative humidity | 50" }));
	EXPECT_EQ(items(), (Texts{ "table: <b>External FMU Interface</b>", "table: <b>FMU default input values</b> [break]" }));

	// The copy keeps the external type, so only the FMU type and the area differ from the first
	// part.
	IF hygrothermal = thermal;
	hygrothermal.m_fmuInterfaceType = IF::FMU_HYGROTHERMAL;
	setParameter(hygrothermal, IF::P_AREA, 2.5, "m2");
	create(hygrothermal);
	EXPECT_EQ(rowTexts(h.m_mainTable)[1], "FMU interface type | Hygrothermal");
	EXPECT_EQ(rowTexts(h.m_mainTable)[2], "Interface area | 2.5 m<sup>2</sup>");
	// The hygrothermal type adds the two water rows to the inputs of the thermal one. The table
	// grows from three to five rows on the same helper.
	EXPECT_EQ(rowTexts(h.m_secondTable),
			  (Texts{ "<b>FMU default input values</b> | ", "Temperature | 20", "Relative humidity | 50",
					  "Water flux | 0", "Water flux temperature | 20" }));
}


// Climates with constant values fill only the main table, with title, temperature, humidity and
// the two exchange coefficients. Standard climates show fixed values, while the user-defined one
// takes those of the interface and falls back to 20 °C, 50 %, 8 W/m2K and 5.0e-06 s/m.
TEST_F(ReportInterfaceHelperTest, ConstantStandardClimates) {
	const std::string din2001 = "<b>Engineering Indoor</b> - DIN 4108-3 2001 Downwards, wall, condensation period";
	const std::string din2001Up = "<b>Engineering Indoor</b> - DIN 4108-3 2001 horizontal and upwards, wall, condensation period";
	const std::string din2014 = "<b>Engineering Indoor</b> - DIN 4108-3 2014 and 2018, wall, condensation period";
	const std::string user = "<b>Engineering Indoor</b> - User defined data";
	const struct {
		const char *	m_name;
		IF				m_interface;
		Texts			m_rows;
	} cases[] = {
		// 293.15 K - 273.15 = 20 C, 0.5 = 50 %, 3 + 5 W/m2K
		{ "DIN 2001 downwards", indoor(IF::CTI_DIN4108_2001_DOWNWARDS), standardRows(din2001, "20", "50", "8", "5.0e-06") },
		{ "DIN 2001 horizontal", indoor(IF::CTI_DIN4108_2001_HORIZONTAL), standardRows(din2001Up, "20", "50", "8", "5.0e-06") },
		// the editor's values of the standard climate play no part
		{ "DIN 2014", indoor(IF::CTI_DIN4108_2014, [](IF & i) {
			setParameter(i, IF::P_CUSTOM_INDOOR_TEMPERATURE, 25, "C"); }), standardRows(din2014, "20", "50", "8", "5.0e-06") },
		{ "user without values", indoor(IF::CTI_USER_DATA), standardRows(user, "20", "50", "8", "5.0e-06") },
		{ "user values", indoor(IF::CTI_USER_DATA, [](IF & i) {
			setParameter(i, IF::P_CUSTOM_INDOOR_TEMPERATURE, 21.3, "C");
			// Given as a fraction to check the conversion: 0.65 has to appear as 65 %.
			setParameter(i, IF::P_CUSTOM_INDOOR_RELATIVE_HUMIDITY, 0.65, "---");
			setParameter(i, IF::P_CUSTOM_INDOOR_HEAT_TRANSFER_COEFFICIENT, 7.69, "W/m2K");
			// The vapour coefficient is shown with one decimal in exponent form, so 2.04e-8
			// becomes 2.0e-08.
			setParameter(i, IF::P_CUSTOM_INDOOR_VAPOR_TRANSFER_COEFFICIENT, 2.04e-8, "s/m"); }),
		  standardRows(user, "21.3", "65", "7.69", "2.0e-08") },
		// 263.15 K - 273.15 = -10 C, 0.8 = 80 %, 20 + 5 W/m2K
		{ "DIN outdoor", outdoor(IF::CTO_DIN4108),
		  standardRows("<b>Engineering Outdoor</b> - DIN 4108-3 2001, wall, condensation period", "-10", "80", "25", "5.0e-06") },
	};
	for (const auto & c : cases) {
		// Adds the case's name to each failure in the loop, which would otherwise not tell which
		// interface was used.
		SCOPED_TRACE(c.m_name);
		const HyrReportFrameInterfaceHelper & h = create(c.m_interface);
		EXPECT_EQ(rowTexts(h.m_mainTable), c.m_rows);
		// The second title cell is merged into the first, so the long title can span the table.
		EXPECT_GE(h.m_mainTable.mergeIndex(1, 0), 0);
		EXPECT_EQ(items().size(), 1u);
	}
	// Switched after the loop, whose expectations use a decimal point. Index 4 is "user values",
	// picked for its 21.3; a case inserted before it would shift the index.
	QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
	EXPECT_EQ(rowTexts(create(cases[4].m_interface).m_mainTable)[1], "Temperature | 21,3 °C");
	EXPECT_EQ(rowTexts(create(cases[4].m_interface).m_mainTable)[4], "Exchange coefficient vapor | 2,0e-08 s/m");
}


TEST_F(ReportInterfaceHelperTest, AdaptiveIndoorClimates) {
	const std::string wta2025 = "<b>Engineering Indoor</b> - Adaptive indoor climate model (WTA 6.2-2025) | ";
	// The model names come from the same functions the test uses elsewhere as the reference, so a
	// change of their wording does not break these expectations; what is checked is that the right
	// model is chosen.
	const std::string highLoad = HyrInterfaceData::wtaModelName(4, IF::WTA_HIGH_LOAD).toStdString();
	// The tables differ in shape: the WTA 2014 one has a single column, so its rows have no
	// separator, while the WTA 2025 and simplified ASHRAE 160 ones have two and add a row for
	// summer cooling.
	const struct {
		const char *	m_name;
		IF				m_interface;
		Texts			m_rows;
	} cases[] = {
		{ "WTA 2014", indoor(IF::CTI_WTA, [](IF & i) { i.m_indoorWTAType = IF::WTA_LOW_LOAD; }),
		  { "<b>Engineering Indoor</b> - Adaptive indoor climate model (ISO 15026, WTA 6.2 etc.)",
			HyrInterfaceData::wtaModelName(3, IF::WTA_LOW_LOAD).toStdString() } },
		// cooling is on unless switched off
		{ "WTA 2025 without cooling switch", indoor(IF::CTI_WTA2025, [](IF & i) { i.m_indoorWTAType = IF::WTA_HIGH_LOAD; }),
		  { wta2025, highLoad + " | ", "Summer cooling | enabled" } },
		{ "WTA 2025 without cooling", indoor(IF::CTI_WTA2025, [](IF & i) {
			i.m_indoorWTAType = IF::WTA_HIGH_LOAD; setFlag(i, IF::F_USE_INDOOR_COOLING, false); }),
		  { wta2025, highLoad + " | ", "Summer cooling | disabled" } },
		{ "WTA 2025 with cooling", indoor(IF::CTI_WTA2025, [](IF & i) {
			i.m_indoorWTAType = IF::WTA_HIGH_LOAD; setFlag(i, IF::F_USE_INDOOR_COOLING, true); }),
		  { wta2025, highLoad + " | ", "Summer cooling | enabled" } },
		{ "ASHRAE 160 simplified", indoor(IF::CTI_ASHRAE160_SIMPLIFIED, [](IF & i) {
			setFlag(i, IF::F_USE_INDOOR_COOLING, false); }),
		  { "<b>Engineering Indoor</b> - Adaptive indoor climate model (ASHRAE 160 simplified method) | ",
			"Summer cooling | disabled",
			"Description | Indoor temperature follows Table 4-1 and indoor relative humidity follows Table 4-2." } },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.m_name);
		const HyrReportFrameInterfaceHelper & h = create(c.m_interface);
		// For WTA 2025, a cooling flag that is not given must read the same as one switched on;
		// only an explicit "off" gives "disabled".
		EXPECT_EQ(rowTexts(h.m_mainTable), c.m_rows);
		EXPECT_EQ(h.m_mainTable.cell(0, 0).alignment(), Qt::AlignCenter);
		EXPECT_EQ(items().size(), 1u);
	}
	// the WTA 2025 title stays in its cell
	EXPECT_LT(create(cases[1].m_interface).m_mainTable.mergeIndex(0, 0), 0);
}


// The table starts with the settings of the HVAC system. Unless cooling is on, a second part
// follows with the settings for a building without a system. Unlike with WTA 2025, a cooling flag
// that is not given counts as off here.
TEST_F(ReportInterfaceHelperTest, ASHRAE160IntermediateIndoorClimate) {
	const std::string head = "HVAC Cooling | Dehumidification | Humidity setpoint | Heat transfer coefficient | "
							 "Vapor transfer coefficient";
	const std::string occupancy0 = HyrInterfaceData::ashrae160OccupancyDescription(0).toStdString();
	const std::string occupancy1 = HyrInterfaceData::ashrae160OccupancyDescription(1).toStdString();
	const std::string ventilation0 = HyrInterfaceData::ashrae160VentilationDescription(0).toStdString();
	const std::string ventilation2 = HyrInterfaceData::ashrae160VentilationDescription(2).toStdString();
	// what the simulation takes without values: 8 W/m2K, 2.5e-8 s/m, 250 m3, one bedroom, no tub
	const Texts withoutSystem = {
		"<b>Engineering Indoor</b> - Settings in case without HVAC system |  |  |  | ",
		"Building volume |  | 250 m<sup>3</sup> |  | ", "Occupancy mode |  | " + occupancy0 + " |  | ",
		"Number of bedrooms |  | 1 |  | ", "Ventilation mode |  | " + ventilation0 + " |  | ",
		"Ventilation user value |  | - |  | ", "Jetted tub |  | no |  | " };
	// Three rows for the system: title, column heads and values. With the seven rows of
	// withoutSystem appended, the full table has ten, and the row numbers used below count from
	// this title.
	Texts defaults = { "<b>Engineering Indoor</b> - Adaptive indoor climate model (ASHRAE 160 intermediate method) |  |  |  | ",
					   head, "No | No | - | 8 W/m<sup>2</sup>K | 2.5e-08 s/m" };
	defaults.insert(defaults.end(), withoutSystem.begin(), withoutSystem.end());

	HyrReportFrameInterfaceHelper & h = create(indoor(IF::CTI_ASHRAE160_INTERMEDIATE));
	EXPECT_EQ(rowTexts(h.m_mainTable), defaults);
	EXPECT_EQ(h.m_mainTable.columnCount(), 5u);
	// The two title rows, 0 and 3, are merged up to the last column.
	EXPECT_GE(h.m_mainTable.mergeIndex(4, 0), 0);
	EXPECT_GE(h.m_mainTable.mergeIndex(4, 3), 0);
	// In the rows below the second title the label takes columns 0 and 1, which is why their texts
	// have an empty cell after the label.
	EXPECT_GE(h.m_mainTable.mergeIndex(1, 6), 0);
	// a cooling switch given as off is the same
	create(indoor(IF::CTI_ASHRAE160_INTERMEDIATE, [](IF & i) { setFlag(i, IF::F_USE_INDOOR_COOLING, false); }));
	EXPECT_EQ(rowTexts(h.m_mainTable), defaults);

	// with air conditioning only the system settings
	create(indoor(IF::CTI_ASHRAE160_INTERMEDIATE, [](IF & i) {
		setFlag(i, IF::F_USE_INDOOR_COOLING, true);
		setFlag(i, IF::F_ASHRAE160_DEHUMIDIFY, true);
		setParameter(i, IF::P_CUSTOM_INDOOR_HEAT_TRANSFER_COEFFICIENT, 10, "W/m2K");
		setParameter(i, IF::P_CUSTOM_INDOOR_VAPOR_TRANSFER_COEFFICIENT, 3e-8, "s/m");
	}));
	// Cooling is on, so the second part is gone and three rows remain. Dehumidification is on
	// without a setpoint, which gives 50 %; with it off the cell shows "-".
	EXPECT_EQ(rowTexts(h.m_mainTable), (Texts{ defaults[0], head, "Yes | Yes | 50 % | 10 W/m<sup>2</sup>K | 3e-08 s/m" }));

	// the settings of a dwelling without system
	create(indoor(IF::CTI_ASHRAE160_INTERMEDIATE, [](IF & i) {
		setFlag(i, IF::F_ASHRAE160_DEHUMIDIFY, true);
		setParameter(i, IF::P_ASHRAE160_HUMIDITY_SETPOINT, 60, "%");
		setParameter(i, IF::P_ASHRAE160_BEDROOMS, 2.7, "---");
		setParameter(i, IF::P_ASHRAE160_BUILDING_VOLUME, 400, "m3");
		i.m_indoorASHRAE160Ventilation = IF::ASV_USER_DEFINED;
		setFlag(i, IF::F_ASHRAE160_JETTED_TUB, true);
	}));
	Texts rows = rowTexts(h.m_mainTable);
	// The checks below read rows up to index 9, so a shorter table has to stop the test.
	ASSERT_EQ(rows.size(), 10u);
	EXPECT_EQ(rows[2], "No | Yes | 60 % | 8 W/m<sup>2</sup>K | 2.5e-08 s/m");
	EXPECT_EQ(rows[4], "Building volume |  | 400 m<sup>3</sup> |  | ");
	// The number of bedrooms is cut to a whole number, not rounded: 2.7 gives 2.
	EXPECT_EQ(rows[6], "Number of bedrooms |  | 2 |  | ");
	EXPECT_EQ(rows[7], "Ventilation mode |  | " + ventilation2 + " |  | ");
	// The user value is shown only for user-defined ventilation. None is set here, so it is the
	// default of 0.2 1/h; in the other modes the row holds "-".
	EXPECT_EQ(rows[8], "Ventilation user value |  | 0.2 1/h |  | ");
	EXPECT_EQ(rows[9], "Jetted tub |  | yes |  | ");

	// a moisture load instead of bedrooms: 8e-5 kg/s = 288 g/h without value
	create(indoor(IF::CTI_ASHRAE160_INTERMEDIATE, [](IF & i) {
		i.m_indoorASHRAE160Occupancy = IF::ASO_USER_DEFINED_MOISTURE;
		i.m_indoorASHRAE160Ventilation = IF::ASV_USER_DEFINED;
		setParameter(i, IF::P_ASHRAE160_AIR_CHANGE_RATE, 0.5, "1/h");
	}));
	rows = rowTexts(h.m_mainTable);
	EXPECT_EQ(rows[5], "Occupancy mode |  | " + occupancy1 + " |  | ");
	// The occupancy mode decides what row 6 holds: the number of bedrooms or the moisture load.
	// The default of 8e-5 kg/s times 3600 s/h is 0.288 kg/h, or 288 g/h.
	EXPECT_EQ(rows[6], "Moisture load |  | 288 g/h |  | ");
	EXPECT_EQ(rows[8], "Ventilation user value |  | 0.5 1/h |  | ");
	create(indoor(IF::CTI_ASHRAE160_INTERMEDIATE, [](IF & i) {
		i.m_indoorASHRAE160Occupancy = IF::ASO_USER_DEFINED_MOISTURE;
		setParameter(i, IF::P_ASHRAE160_MOISTURE_GENERATION_RATE, 0.1, "kg/h");
	}));
	// The rate is converted from its own unit: 0.1 kg/h is 100 g/h.
	EXPECT_EQ(rowTexts(h.m_mainTable)[6], "Moisture load |  | 100 g/h |  | ");
}


TEST_F(ReportInterfaceHelperTest, OutdoorCoefficients) {
	// Switches on every process of the outdoor table and sets an orientation, so the defaults of
	// all coefficients become visible. Cases add their own values after calling it.
	auto allOn = [](IF & i) {
		for (IF::flag_t f : { IF::F_USE_HEAT_COND, IF::F_USE_VAP_DIFF, IF::F_USE_SHORT_WAVE_RADIATION,
							  IF::F_USE_LONG_WAVE_RADIATION, IF::F_USE_STANDARD_RAIN })
			setFlag(i, f, true);
		setParameter(i, IF::P_ORIENTATION, 180, "Deg");
	};
	// the coefficients the simulation takes without values
	HyrReportFrameInterfaceHelper & h = create(outdoor(IF::CTO_USER_DATA, allOn));
	// Orientation comes from the interface, while inclination is not set and shows 90 degrees.
	EXPECT_EQ(rowTexts(h.m_secondTable), (Texts{ SURFACE_TITLE, "Orientation | 180 Deg", "Inclination | 90 Deg", NO_LOCATION }));
	// Columns are process, coefficient and value. The sd-value belongs to vapour diffusion and
	// therefore has an empty first cell.
	EXPECT_EQ(rowTexts(h.m_mainTable),
			  (Texts{ "<b>Engineering Outdoor</b> - User defined values |  | ",
					  "Heat conduction | Exchange coefficient | 12 W/m<sup>2</sup>K",
					  "Vapor diffusion | Exchange coefficient | 7.32e-08 s/m",
					  " | sd-value surface coating | 0 m",
					  "Short-wave solar radiation | Absorption coefficient | 0.7 -",
					  "Long-wave radiation | Emission coefficient | 0.9 -",
					  "Wind driven rain | Reduction coefficient | 0.7 -" }));
	// The surface table has no break mark, so the page does not end between it and the
	// coefficients.
	EXPECT_EQ(items(), (Texts{ "table: <b>Surface properties</b>", "table: <b>Engineering Outdoor</b> - User defined values [break]" }));

	// Capturing allOn by reference is fine because the edit runs inside outdoor(), while allOn is
	// still in scope.
	create(outdoor(IF::CTO_USER_DATA, [&allOn](IF & i) {
		allOn(i);
		setParameter(i, IF::P_OUTDOOR_HEAT_TRANSFER_COEFFICIENT, 17, "W/m2K");
		setParameter(i, IF::P_OUTDOOR_SD_VALUE, 0.02, "m");
		setParameter(i, IF::P_OUTDOOR_RAIN_SHELTERING_COEFFICIENT, 0.5, "---");
	}));
	Texts rows = rowTexts(h.m_mainTable);
	EXPECT_EQ(rows[1], "Heat conduction | Exchange coefficient | 17 W/m<sup>2</sup>K");
	EXPECT_EQ(rows[3], " | sd-value surface coating | 0.02 m");
	EXPECT_EQ(rows[6], "Wind driven rain | Reduction coefficient | 0.5 -");

	// switched off, or not given: not used; the sd-value row is empty without vapour diffusion
	create(outdoor(IF::CTO_USER_DATA, [](IF & i) { setFlag(i, IF::F_USE_HEAT_COND, true); setFlag(i, IF::F_USE_VAP_DIFF, false); }));
	// Vapour diffusion is switched off explicitly, radiation and rain have no flag at all, and
	// both read "not used". The table keeps its seven rows, so row numbers do not depend on the
	// flags.
	EXPECT_EQ(rowTexts(h.m_mainTable),
			  (Texts{ "<b>Engineering Outdoor</b> - User defined values |  | ",
					  "Heat conduction | Exchange coefficient | 12 W/m<sup>2</sup>K", "Vapor diffusion | not used | ",
					  " |  | ", "Short-wave solar radiation | not used | ", "Long-wave radiation | not used | ",
					  "Wind driven rain | not used | " }));

	// ASHRAE 160: the two rain factors, 1 and 0.5 without values
	create(outdoor(IF::CTO_ASHRAE160, allOn));
	rows = rowTexts(h.m_mainTable);
	EXPECT_EQ(rows[0], "<b>Engineering Outdoor</b> - ASHRAE 160 |  | ");
	// The ASHRAE 160 climate replaces the single reduction coefficient with two factors in one
	// cell; the other rows keep their place.
	EXPECT_EQ(rows[6], "Wind driven rain | Factors F_E / F_D | 1 / 0.5");
	// in the report's number locale, like the other coefficients of the table (they were written
	// with a point beside the others' commas)
	QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
	create(outdoor(IF::CTO_ASHRAE160, [&allOn](IF & i) {
		allOn(i);
		setParameter(i, IF::P_ASHRAE160_RAIN_EXPOSURE_FACTOR, 1.5, "---");
		setParameter(i, IF::P_ASHRAE160_RAIN_DEPOSITION_FACTOR, 0.35, "---");
	}));
	EXPECT_EQ(rowTexts(h.m_mainTable)[6], "Wind driven rain | Factors F_E / F_D | 1,5 / 0,35");
	EXPECT_EQ(rowTexts(h.m_mainTable)[5], "Long-wave radiation | Emission coefficient | 0,9 -");

	// a German report names the degrees as the German screens do (it said "180 Deg")
	test::German german;
	// Without the translation the texts would stay English and the comparisons below would fail
	// for a reason that has nothing to do with the helper.
	ASSERT_TRUE(german.m_loaded);
	create(outdoor(IF::CTO_USER_DATA, allOn));
	rows = rowTexts(h.m_secondTable);
	ASSERT_EQ(rows.size(), 4u);
	EXPECT_EQ(rows[1], "Orientierung | 180 Grad");
	EXPECT_EQ(rows[2], "Neigung | 90 Grad");
}


TEST_F(ReportInterfaceHelperTest, DINGroundClimates) {
	const std::string deep = "<b>Engineering Ground</b> - DIN 4108 B2 (depth > 1 m) | ";
	// The less-than sign is escaped because the cells hold rich text; the greater-than sign in the
	// other title stands as it is.
	const std::string shallow = "<b>Engineering Ground</b> - DIN 4108-3 D.2.4 (depth &lt; 1 m) | ";
	HyrReportFrameInterfaceHelper & h = create(ground(IF::CTG_DIN4108_B2_G1M));
	// 283.15 K - 273.15 = 10 C, 0.9997 = 99.97 %, 1000 + 0 W/m2K, 0.01 s/m
	EXPECT_EQ(rowTexts(h.m_mainTable), (Texts{ deep, "Temperature | 10 °C", "Relative humidity | 99.97 %",
											   "Exchange coefficient heat | 1000 W/m<sup>2</sup>K",
											   "Exchange coefficient vapor | 1.0e-02 s/m" }));
	// Removes the three characters of the separator, since items() gives the title cell alone and
	// not the whole row.
	EXPECT_EQ(items(), (Texts{ "table: " + deep.substr(0, deep.size() - 3) + " [break]" }));

	// the humidity of a capillary pressure: exp(pc / (1000 kg/m3 * 461.89 J/kgK * 296.15 K));
	// -1e6 Pa: exp(-1e6 / 136788723.5) = 0.99271611
	create(ground(IF::CTG_DIN4108_3_L1M, [](IF & i) { setParameter(i, IF::P_GROUND_CAPILLARY_PRESSURE, -1e6, "Pa"); }));
	// For shallow ground the temperature follows the outdoor air, so the row holds a text instead
	// of a number. The humidity is still calculated from the capillary pressure.
	EXPECT_EQ(rowTexts(h.m_mainTable), (Texts{ shallow, "Temperature | Location climate (outdoor temperature)",
											   "Relative humidity | 99.2716 %",
											   "Exchange coefficient heat | 109 W/m<sup>2</sup>K",
											   "Exchange coefficient vapor | 0.01 s/m" }));
	// -41042.8 Pa: 99.97 %
	create(ground(IF::CTG_DIN4108_B2_G1M, [](IF & i) { setParameter(i, IF::P_GROUND_CAPILLARY_PRESSURE, -41042.8, "Pa"); }));
	EXPECT_EQ(rowTexts(h.m_mainTable)[2], "Relative humidity | 99.97 %");
	// hPa are converted
	create(ground(IF::CTG_DIN4108_B2_G1M, [](IF & i) { setParameter(i, IF::P_GROUND_CAPILLARY_PRESSURE, -1e4, "hPa"); }));
	// -1e4 hPa are -1e6 Pa, so the humidity must equal that of the pascal case above.
	EXPECT_EQ(rowTexts(h.m_mainTable)[2], "Relative humidity | 99.2716 %");
}


// The reverse of the humidity calculation: without a capillary pressure of its own, the interface
// shows the one that belongs to the standard humidity of 99.97 %.
TEST_F(ReportInterfaceHelperTest, LiquidTransportToTheGround) {
	// ln(0.9997) * 1000 * 461.89 * 296.15 = -41042.8 Pa
	HyrReportFrameInterfaceHelper & h = create(ground(IF::CTG_DIN4108_B2_G1M, [](IF & i) {
		setFlag(i, IF::F_USE_GROUND_LIQUID_TRANSPORT, true); }));
	// Four significant digits in exponent form: -41042.8 becomes -4.104e+04, and -1234567 below
	// becomes -1.235e+06.
	EXPECT_EQ(rowTexts(h.m_liquidTransportTable),
			  (Texts{ "<b>Liquid transport to surrounding ground</b> | ", "Capillary pressure | -4.104e+04 Pa" }));
	EXPECT_LT(h.m_liquidTransportTable.mergeIndex(0, 0), 0);
	// The climate table and, below it, the liquid transport table.
	EXPECT_EQ(items().size(), 2u);
	create(ground(IF::CTG_DIN4108_3_L1M, [](IF & i) {
		setFlag(i, IF::F_USE_GROUND_LIQUID_TRANSPORT, true);
		setParameter(i, IF::P_GROUND_CAPILLARY_PRESSURE, -1234567, "Pa"); }));
	EXPECT_EQ(rowTexts(h.m_liquidTransportTable)[1], "Capillary pressure | -1.235e+06 Pa");
	// switched off, or on without name: no table
	create(ground(IF::CTG_DIN4108_B2_G1M, [](IF & i) { setFlag(i, IF::F_USE_GROUND_LIQUID_TRANSPORT, false); }));
	EXPECT_EQ(items().size(), 1u);
	// Sets the state directly instead of through setFlag(), so the flag stays without a name.
	create(ground(IF::CTG_DIN4108_B2_G1M, [](IF & i) { i.m_flag[IF::F_USE_GROUND_LIQUID_TRANSPORT].m_state = true; }));
	EXPECT_EQ(items().size(), 1u);
}


// This climate is a yearly sine, so the main table lists the parameters of the curve and a chart
// shows the curve itself. The chart needs no location climate file.
TEST_F(ReportInterfaceHelperTest, CriticalGroundWithItsYear) {
	HyrReportFrameInterfaceHelper & h = create(ground(IF::CTG_DIN4108_3_CRITICAL, [](IF & i) {
		setFlag(i, IF::F_USE_GROUND_LIQUID_TRANSPORT, true); }));
	EXPECT_EQ(rowTexts(h.m_mainTable),
			  (Texts{ "<b>Engineering Ground</b> - DIN 4108-3 D.2.4 (critical) | ", "Temperature model | Sinus",
					  "Minimum temperature | 1 °C", "Maximum temperature | 17 °C", "Day of minimum | 32",
					  "Oscillation period | 365 d", "Relative humidity | 99.97 %",
					  "Exchange coefficient heat | 109 W/m<sup>2</sup>K", "Exchange coefficient vapor | 0.01 s/m" }));
	// The break mark moves to the liquid transport table when there is one, which keeps it on the
	// page of the climate table. The chart comes last, at index 2.
	EXPECT_EQ(items(), (Texts{ "table: <b>Engineering Ground</b> - DIN 4108-3 D.2.4 (critical)",
							   "table: <b>Liquid transport to surrounding ground</b> [break]", "chart [break]" }));

	// 9 C + 8 K sin((t - 7884000 s - 32 d) 2 pi / 1 a): 1 C on day 32, 16.9997 C on day 214
	const CHL::ReportFrameItemTimeLineDataChart * chart = chartItem(2);
	ASSERT_NE(chart, nullptr);
	ASSERT_EQ(chart->model()->seriesCount(), 1);
	EXPECT_EQ(chart->model()->seriesData(0, CHL::AbstractLineSeriesModel::SeriesTitle).toString().toStdString(),
			  "Ground (DIN 4108-3 critical)");
	const test::ChartSeries s = series(*chart, 0);
	// One value per day from day 0 to day 365, both ends included, which makes 366.
	ASSERT_EQ(s.m_values.size(), 366u);
	for (std::size_t i = 0; i < s.m_days.size(); ++i)
		ASSERT_NEAR(s.m_days[i], static_cast<double>(i), 1e-9);
	// The position in the list equals the day, as just checked, so index 32 is the "Day of
	// minimum" of the table.
	EXPECT_EQ(std::min_element(s.m_values.begin(), s.m_values.end()) - s.m_values.begin(), 32);
	EXPECT_NEAR(s.m_values[32], 1, 1e-9);
	// The maximum of 17 °C lies half a period after the minimum, at 32 + 182.5 = 214.5 days. Day
	// 214 is half a day earlier and stays about 0.0003 K below it.
	EXPECT_NEAR(s.m_values[214], 16.999704, 1e-6);
	EXPECT_EQ(axisTitle(*chart, CHL::AbstractChartModel::AxisYLeft), "Temperature in °C");
	EXPECT_EQ(axisUnit(*chart, CHL::AbstractChartModel::AxisYLeft), "C");

	// the surface coefficients of the interface replace the standard ones
	create(ground(IF::CTG_DIN4108_3_CRITICAL, [](IF & i) {
		setParameter(i, IF::P_OUTDOOR_HEAT_TRANSFER_COEFFICIENT, 20, "W/m2K");
		setParameter(i, IF::P_OUTDOOR_VAPOR_TRANSFER_COEFFICIENT, 1e-8, "s/m"); }));
	// The ground uses the interface's outdoor surface coefficients, here 20 instead of 109 W/m2K.
	EXPECT_EQ(rowTexts(h.m_mainTable)[7], "Exchange coefficient heat | 20 W/m<sup>2</sup>K");
	EXPECT_EQ(rowTexts(h.m_mainTable)[8], "Exchange coefficient vapor | 1e-08 s/m");
	// Liquid transport is not switched on here, so only the climate table and the chart remain.
	EXPECT_EQ(items().size(), 2u);
}


// The curve of this climate is derived from the air temperature at the location. Without a usable
// file a notice takes the place of the chart, while the tables are filled as usual.
TEST_F(ReportInterfaceHelperTest, WTAGroundWithoutLocationClimate) {
	HyrReportFrameInterfaceHelper & h = create(ground(IF::CTG_WTA_6_2_2025));
	EXPECT_EQ(rowTexts(h.m_secondTable), (Texts{ SURFACE_TITLE, "Orientation | 0 Deg", "Inclination | 90 Deg", NO_LOCATION }));
	EXPECT_EQ(rowTexts(h.m_mainTable),
			  (Texts{ "<b>Engineering Ground</b> - WTA 6.2-2025 | ", "Ground depth | 1 m",
					  "Thermal diffusivity | 0.0048 m<sup>2</sup>/h", "Phase t_max | 4704 h", "Ground relative humidity | 99.97 %" }));
	EXPECT_EQ(rowTexts(h.m_noticeTable), (Texts{ NO_LOCATION_FILE }));
	// The notice is a table of its own at the position where the chart would stand, so there are
	// three items in either case.
	EXPECT_EQ(items(), (Texts{ "table: <b>Surface properties</b>", "table: <b>Engineering Ground</b> - WTA 6.2-2025 [break]",
							   "table: " + NO_LOCATION_FILE + " [break]" }));

	// the interface's values; a file that is not there
	setLocation("${Project Directory}/missing.c6b");
	create(ground(IF::CTG_WTA_6_2_2025, [](IF & i) {
		// The units differ on purpose from those of the report: 50 cm becomes 0.5 m, and the 100 d
		// of the phase become 2400 h.
		setParameter(i, IF::P_GROUND_DEPTH, 50, "cm");
		setParameter(i, IF::P_GROUND_MATERIAL_DIFFUSIVITY, 0.01, "m2/h");
		setParameter(i, IF::P_GROUND_PHASE_SHIFT_SURFACE, 100, "d");
		setParameter(i, IF::P_GROUND_CAPILLARY_PRESSURE, -1e6, "Pa"); }));
	EXPECT_EQ(rowTexts(h.m_mainTable),
			  (Texts{ "<b>Engineering Ground</b> - WTA 6.2-2025 | ", "Ground depth | 0.5 m",
					  "Thermal diffusivity | 0.01 m<sup>2</sup>/h", "Phase t_max | 2400 h", "Ground relative humidity | 99.2716 %" }));
	// The climate row shows the file even though it does not exist; only the notice tells that it
	// cannot be used, with the same text as for no path at all.
	EXPECT_EQ(rowTexts(h.m_secondTable)[3], "Climate: missing.c6b | ");
	EXPECT_EQ(rowTexts(h.m_noticeTable), (Texts{ NO_LOCATION_FILE }));
}


TEST_F(ReportInterfaceHelperTest, WTAGroundNotices) {
	// a climate file without data
	MTEO::ClimateDataLoader empty;
	// Only the city is set, so the written file can be read but holds no temperatures. That
	// separates this notice from the one for a missing file.
	empty.m_city = "Nowhere";
	empty.writeClimateDataKOR(KOR::Path(m_tmp.file("empty.c6b")));
	setLocation("${Project Directory}/empty.c6b");
	HyrReportFrameInterfaceHelper & h = create(ground(IF::CTG_WTA_6_2_2025));
	EXPECT_EQ(rowTexts(h.m_secondTable)[3], "Climate: empty.c6b | ");
	EXPECT_EQ(rowTexts(h.m_noticeTable),
			  (Texts{ "Ground temperature chart not available: location climate has no temperature data." }));
	// a file that is no climate file
	m_tmp.writeFile("broken.epw", "LOCATION,nowhere\n");
	setLocation("${Project Directory}/broken.epw");
	create(ground(IF::CTG_WTA_6_2_2025));
	// An error while reading the file must end in a notice and not leave create() as an exception,
	// which would cost the whole report.
	EXPECT_EQ(rowTexts(h.m_noticeTable), (Texts{ "Ground temperature chart not available: error while generating preview." }));
	EXPECT_EQ(items().size(), 3u);
}


TEST_F(ReportInterfaceHelperTest, WTAGroundChartOfTheLocationClimate) {
	// hourly data without time points: the air over the hour index
	QFile::copy(QString(HYGRION_EXAMPLES_DIR) + "/climate/Location.epw", QString::fromStdString(m_tmp.file("Location.epw")));
	// The placeholder stands for the test's temporary folder, where the file was just copied.
	setLocation("${Project Directory}/Location.epw");
	create(ground(IF::CTG_WTA_6_2_2025));
	ASSERT_EQ(items().size(), 3u);
	const CHL::ReportFrameItemTimeLineDataChart * chart = chartItem(2);
	ASSERT_NE(chart, nullptr);
	// Series 0 is the outdoor air and series 1 the ground calculated from it.
	ASSERT_EQ(chart->model()->seriesCount(), 2);
	MTEO::ClimateDataLoader location;
	location.readClimateData(KOR::Path(m_tmp.file("Location.epw")), false);
	const std::vector<double> & air = location.m_data[MTEO::ClimateDataLoader::Temperature];
	// One value for each hour of 365 days. The comparisons below use these indices for the chart's
	// series as well, so a different length stops the test.
	ASSERT_EQ(air.size(), 8760u);
	const test::ChartSeries ambient = series(*chart, 0);
	ASSERT_EQ(ambient.m_values.size(), 8760u);
	EXPECT_NEAR(ambient.m_days[0], 0, 1e-9);
	// The chart's time axis is in days, so hour i lies at i / 24 and the last one, 8759, just
	// before day 365.
	EXPECT_NEAR(ambient.m_days[1], 1.0 / 24, 1e-9);
	EXPECT_NEAR(ambient.m_days[8759], 8759.0 / 24, 1e-9);
	// Compares every 1000th hour, nine values from 0 to 8000, with the file's data.
	for (std::size_t i = 0; i < air.size(); i += 1000)
		EXPECT_NEAR(ambient.m_values[i], air[i], 1e-9) << i;
	// the ground: damped around the annual mean of the air, over the same hours
	const test::ChartSeries soil = series(*chart, 1);
	ASSERT_EQ(soil.m_values.size(), 8760u);
	EXPECT_NEAR(soil.m_days[24], 1, 1e-9);
	const double airMean = std::accumulate(air.begin(), air.end(), 0.0) / 8760;
	const double groundMean = std::accumulate(soil.m_values.begin(), soil.m_values.end(), 0.0) / 8760;
	// The ground swings around the mean of the air, and over the full year the swing cancels out,
	// so the two means must agree.
	EXPECT_NEAR(groundMean, airMean, 1e-6);
	const auto [airMin, airMax] = std::minmax_element(air.begin(), air.end());
	const auto [groundMin, groundMax] = std::minmax_element(soil.m_values.begin(), soil.m_values.end());
	// Damping makes the yearly range of the ground smaller than that of the air; equal ranges
	// would mean the depth has no effect.
	EXPECT_LT(*groundMax - *groundMin, *airMax - *airMin);
	EXPECT_EQ(chart->model()->seriesData(0, CHL::AbstractLineSeriesModel::SeriesTitle).toString().toStdString(), "Ambient air");
	EXPECT_EQ(chart->model()->seriesData(1, CHL::AbstractLineSeriesModel::SeriesTitle).toString().toStdString(),
			  "Ground (WTA 6.2-2025)");
}


TEST_F(ReportInterfaceHelperTest, NothingToDescribe) {
	IF unset;
	// An interface without a type, then the three engineering types with a climate value outside
	// their lists. The helper has to cope with each by adding no items.
	const IF cases[] = { unset, indoor(IF::NUM_CTI), outdoor(IF::NUM_CTO), ground(IF::NUM_CTG) };
	for (const IF & iface : cases) {
		create(iface);
		EXPECT_TRUE(items().empty()) << iface.m_type;
	}
	// an orientation in a unit that is no angle
	IF detailed;
	detailed.m_type = IF::IT_DETAILED;
	setParameter(detailed, IF::P_ORIENTATION, 2, "m");
	// Length cannot be converted to degrees. Unlike an unreadable climate file, this is not turned
	// into a notice: the exception reaches the caller.
	EXPECT_THROW(create(detailed), KOR::Exception);
}


// Checks the helper in its real place, a frame that holds one helper for each side of the wall.
// Separate helpers are needed because each keeps its own tables.
TEST_F(ReportInterfaceHelperTest, SidesOfTheInputReport) {
	// the report wall: DIN outdoor on the first side, DIN 2014 indoor on the second
	HyrReportInput1D report(&settings(), 10);
	render(report);
	HyrReportFrameInterfacesAndClimate * f = frame<HyrReportFrameInterfacesAndClimate>(report, 5);
	ASSERT_NE(f, nullptr);
	EXPECT_EQ(rowTexts(f->m_firstInterface.m_mainTable)[1], "Temperature | -10 °C");
	EXPECT_EQ(rowTexts(f->m_secondInterface.m_mainTable)[1], "Temperature | 20 °C");
	// The count before the second layout. The frame has to rebuild its items and not append to
	// them, or every new layout would repeat both sides.
	const std::size_t count = f->itemCount();
	// the title, then per side its heading and the helper's items
	EXPECT_EQ(count, 5u);
	// laid out again: the same items
	layOut(report);
	EXPECT_EQ(f->itemCount(), count);
	EXPECT_GT(f->height(), 0);
}

} // namespace
