/*
 * Checks how field conditions, the sources inside a construction, appear in the report. A helper
 * is given conditions built in memory and must produce the right caption, sketch and table for
 * each type, and on request the climate conditions they use. Further tests look up climate
 * conditions by name, and the last two load project text and check the one- and two-dimensional
 * sections as a whole. The base fixture supplies report, page and settings; the wall most tests
 * rely on has elements 0.1, 0.2 and 0.3 m wide.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <KOR_Parameter.h>

#include <HYGRION_Assignment.h>
#include <HYGRION_ClimateCond.h>
#include <HYGRION_FieldCond.h>
#include <HYGRION_Interface.h>
#include <HYGRION_InterfaceHelper.h>
#include <HYGRION_KeywordList.h>
#include <HYGRION_Project.h>

#include <V2D_GraphicsScene2D.h>

#include "HyrReportFrameFieldCondition1D.h"
#include "HyrReportFrameFieldCondition2D.h"
#include "HyrReportFrameFieldConditionHelper.h"
#include "HyrReportHelperFunctions.h"
#include "ReportConditionTestSupport.h"

namespace {

typedef HYGRION::FieldCond FC;
typedef HYGRION::ClimateCond CC;
using test::Texts;
using test::assignment;

// Returns a finished condition from a single expression, which lets the table of cases below stay
// in one initializer. The edit runs last and may therefore override type and name too.
FC fieldCondition(FC::condition_t type, const std::function<void(FC &)> & edit = {}) {
	FC fc;
	fc.m_type = type;
	fc.m_name = "Heater";
	// An empty std::function is false here; calling it would throw std::bad_function_call.
	if (edit)
		edit(fc);
	return fc;
}

void setParameter(FC & fc, FC::para_t p, double value, const char * unit) {
	// The value is given in the unit passed along and may be printed in another one: 25 cm appears
	// as 0.250 m in the water convection case.
	fc.m_para[p] = KOR::Parameter(HYGRION::KeywordList::Keyword("FieldCond::para_t", p), value, unit);
}

void setFlag(FC & fc, FC::flag_t f, bool state) {
	// Name and state are both filled, so a flag set to false is not the same as one that was never
	// touched. The first long-wave radiation case uses such a flag.
	fc.m_flag[f].m_name = HYGRION::KeywordList::Keyword("FieldCond::flag_t", f);
	fc.m_flag[f].m_state = state;
}

void setDirection(FC & fc, int direction) {
	fc.m_intPara[FC::IP_FLOW_DIRECTION].set("FlowDirection", direction);
}

/*! An element assignment of column 1. */
HYGRION::Assignment elementOne() {
	HYGRION::Assignment a(HYGRION::Assignment::ST_FIELDCOND);
	a.m_location = HYGRION::Assignment::SL_ELEMENT;
	// The range runs from column 1 to column 1 in row 0, so the marked area in the sketch is the
	// second element, from 0.1 to 0.3 m.
	a.m_range.set(1, 0, 0, 1, 0, 0);
	return a;
}

/*! Energy sources of these names as the project file holds them; "VOC" is a VOC source. */
std::string fieldConditions(const std::vector<std::string> & names) {
	// The reference "Heat" is a name only; no climate condition is defined along with it. That is
	// enough for the frame tests, which compare captions, sketches and the first cell of each
	// table.
	std::string text = "<FieldConditions>\n";
	for (const std::string & name : names) {
		if (name == "VOC")
			text += "<FieldCondition name=\"VOC\" type=\"VOCSource\"></FieldCondition>\n";
		else
			text += "<FieldCondition name=\"" + name + "\" type=\"EnergySource\">"
					"<CCReference type=\"EnergySource\">Heat</CCReference></FieldCondition>\n";
	}
	return text + "</FieldConditions>\n";
}

class HyrReportFieldConditionTest : public test::ReportConditionTest {
protected:
	// Every test starts on a wall without conditions, because create() hands its condition
	// directly to the helper. Tests that need project text load the wall again.
	void SetUp() override {
		test::ReportConditionTest::SetUp();
		loadWall("", "");
	}

	void TearDown() override {
		// Restored here rather than in the test that turns it on, so that the switch is off again
		// even if an ASSERT leaves that test early.
		settings().m_sourceClimateCharts = false;
		test::ReportConditionTest::TearDown();
	}

	/*! A helper that has added the items of the condition on element 1 to a new m_frame. */
	HyrReportFrameFieldConditionHelper & create(const FC & condition, const QString & number = QString()) {
		// Rendering inside create() gives an empty frame on each call, so tests may call it
		// repeatedly without further steps. Settings that affect the items have to be changed
		// before the call.
		renderReport();
		// Destroys the helper of the previous call. References such as "numbered" in the first
		// test may be used only until the next create().
		m_helper = std::make_unique<HyrReportFrameFieldConditionHelper>(m_report.get(), document());
		m_helper->createItems(condition, elementOne(), m_frame.get(), &m_page, true, width(), number);
		return *m_helper;
	}

	/*! The table rows of the condition. */
	Texts rows(const FC & condition) { return rowTexts(create(condition).m_table); }

	/*! The wall with the example's location climate, the conditions and assignments. */
	void loadWallWithLocation(const std::string & conditions, const std::string & assignments) {
		QDir().mkpath(dir() + "/climate");
		// QFile::copy() does not overwrite an existing file, so a copy left from an earlier call
		// is removed first.
		QFile::remove(dir() + "/climate/Location.epw");
		QFile::copy(QString(HYGRION_EXAMPLES_DIR) + "/climate/Location.epw", dir() + "/climate/Location.epw");
		// The edit puts the climate path in front of the StartYear tag and repeats that tag, so
		// the rest of the project text stays as it was.
		loadWall(conditions, assignments,
				 { { "<StartYear>", "<ClimateDataFilePath>${Project Directory}/climate/Location.epw</ClimateDataFilePath><StartYear>" } });
	}

	std::unique_ptr<HyrReportFrameFieldConditionHelper>	m_helper;
};

} // namespace


TEST_F(HyrReportFieldConditionTest, CaptionsAndSketch) {
	// The number is optional: given "3" the caption starts with "3 - ", while the default empty
	// string leaves out number and dash.
	HyrReportFrameFieldConditionHelper & numbered = create(fieldCondition(FC::FC_HEAT_EXCHANGER), "3");
	EXPECT_EQ(numbered.m_caption.text().toStdString(), "<h4>3 - Field condition (source): Heater</h4>");
	EXPECT_EQ(items(*m_frame), (Texts{ "text: <h4>3 - Field condition (source): Heater</h4>", "sketch", "table: Name" }));
	EXPECT_EQ(m_frame->item(2)->spaceBefore(), 0);
	EXPECT_EQ(m_frame->item(2)->spaceAfter(), d1());
	EXPECT_TRUE(m_frame->item(2)->pageBreakAfter());

	// element 1 of the widths 0.1, 0.2, 0.3 m
	HyrReportFrameFieldConditionHelper & h = create(fieldCondition(FC::FC_HEAT_EXCHANGER));
	EXPECT_EQ(h.m_caption.text().toStdString(), "<h4>Field condition (source): Heater</h4>");
	// The start is the width of element 0, the end is 0.1 + 0.2. Sums of doubles need the
	// tolerance.
	EXPECT_NEAR(h.m_sketch.setup().m_areaMarker.m_startPos, 0.1, 1e-12);
	EXPECT_NEAR(h.m_sketch.setup().m_areaMarker.m_endPos, 0.3, 1e-12);

	// VOC sources and unknown types: caption and sketch, no table
	for (FC::condition_t type : { FC::FC_VOC_SOURCE, FC::NUM_FC }) {
		// For these types the item list has to end after the sketch; an empty table would show up
		// as a third item.
		create(fieldCondition(type));
		EXPECT_EQ(items(*m_frame), (Texts{ "text: <h4>Field condition (source): Heater</h4>", "sketch" })) << type;
	}
}


TEST_F(HyrReportFieldConditionTest, TablesByType) {
	// Each case pairs a condition with its complete list of rows, so an extra, missing or
	// reordered row fails as well. The name is only for the failure message.
	const struct {
		const char *	m_name;
		FC				m_condition;
		Texts			m_rows;
	} cases[] = {
		{ "simple heat source", fieldCondition(FC::FC_ENERGY_SOURCE, [](FC & c) {
			// Both references are set on purpose. Without the F_USE_SOURCE flag the power density
			// is the one that counts, and "Power curve" must not appear.
			c.m_ccReferences[CC::CC_ENERGY_SOURCE] = "Density"; c.m_ccReferences[CC::CC_POWER] = "Power curve"; }),
		  { "Name | Heater", "Type | Simple heat source", "Climate type | Power density", "Climate name | Density" } },
		{ "controlled heat source", fieldCondition(FC::FC_ENERGY_SOURCE, [](FC & c) {
			setFlag(c, FC::F_USE_SOURCE, true);
			c.m_ccReferences[CC::CC_POWER] = "Power curve";
			c.m_sensorOutputReference = "Surface temperature";
			// 313.15 K = 40 C
			setParameter(c, FC::P_LIMIT_T, 313.15, "K");
			// The tolerance is a temperature difference and keeps its value in K. The limit is a
			// temperature and is shifted: 313.15 - 273.15 = 40.0 °C.
			setParameter(c, FC::P_LIMIT_DELTA_T, 0.5, "K"); }),
		  { "Name | Heater", "Type | Controlled heat source", "Climate type | Power", "Climate name | Power curve",
			"Output name for control | Surface temperature", "Temperature limit | 40.0 °C", "Control tolerance | 0.5 K" } },
		{ "water source without limits", fieldCondition(FC::FC_WATER_SOURCE, [](FC & c) {
			// Neither limit is set, so both rows print their default text in place of a number.
			c.m_ccReferences[CC::CC_WATER_SOURCE] = "Leak"; }),
		  { "Name | Heater", "Type | Simple liquid water source", "Climate type | Liquid water production rate",
			"Climate name | Leak", "Minimum moisture content | Default minimum (0 Vol%)",
			"Maximum moisture content | Default maximum (wsat of material)" } },
		{ "water source with limits", fieldCondition(FC::FC_WATER_SOURCE, [](FC & c) {
			// Moisture contents are fractions and are printed in percent by volume: 0.05 gives 5.0
			// and 0.25 gives 25.0. The climate name stays empty because no reference is set.
			setParameter(c, FC::P_MIN_WATER_CONTENT, 0.05, "m3/m3");
			setParameter(c, FC::P_MAX_WATER_CONTENT, 0.25, "m3/m3"); }),
		  { "Name | Heater", "Type | Simple liquid water source", "Climate type | Liquid water production rate",
			"Climate name | ", "Minimum moisture content | 5.0 Vol%", "Maximum moisture content | 25.0 Vol%" } },
		{ "long-wave radiation without direction", fieldCondition(FC::FC_LONG_WAVE_RADIATION, [](FC & c) {
			// A direction flag that is present but false does not count as a direction, so the
			// emission rows are left out.
			setFlag(c, FC::F_LONG_WAVE_RADIATION_X, false); }),
		  { "Name | Heater", "Type | Longwave radiation exchange in a cavity" } },
		{ "long-wave radiation along z", fieldCondition(FC::FC_LONG_WAVE_RADIATION, [](FC & c) {
			setFlag(c, FC::F_LONG_WAVE_RADIATION_Z, true);
			setParameter(c, FC::P_BACK_EMISSION_COEFFICIENT, 0.9, "---");
			// One decimal is printed. The double nearest to 0.35 lies slightly below it, so it
			// rounds to 0.3 and not to 0.4.
			setParameter(c, FC::P_FRONT_EMISSION_COEFFICIENT, 0.35, "---"); }),
		  { "Name | Heater", "Type | Longwave radiation exchange in a cavity", "Emission coefficient back side | 0.9 -",
			"Emission coefficient front side | 0.3 -" } },
		{ "air change by volume flow", fieldCondition(FC::FC_AIR_CHANGE, [](FC & c) {
			// The flag selects the volume flow as the first climate. Inflow temperature and
			// humidity follow as pairs of type and name.
			setFlag(c, FC::F_USE_FLOW_RATE, true);
			c.m_ccReferences[CC::CC_FLUID_FLOW_RATE] = "Flow";
			c.m_ccReferences[CC::CC_TEMPERATURE] = "T in";
			c.m_ccReferences[CC::CC_RELATIVE_HUMIDITY] = "RH in"; }),
		  { "Name | Heater", "Type | Air change in cavity", "Climate type | Volume flow", "Climate name | Flow",
			"Climate type | Inflow temperature", "Climate name | T in", "Climate type | Inflow relative humidity",
			"Climate name | RH in" } },
		{ "convective source", fieldCondition(FC::FC_CONVECTIVE_SOURCE, [](FC & c) {
			// 1 m3/m2hPa stored in m3/m2sPa
			setParameter(c, FC::P_CONVECTIVE_SOURCE_KCL, 0.12345, "m3/m2hPa");
			setParameter(c, FC::P_CONVECTIVE_SOURCE_HEIGHT, 2.5, "m");
			setParameter(c, FC::P_CONVECTIVE_SOURCE_PRESSURE, 5, "Pa");
			// Climate names go into rich text cells as well, so the brackets must be escaped. The
			// two indoor references stay unset and give rows with an empty name.
			c.m_accReferences[FC::FAC_AMBIENT_TEMPERATURE] = "<Outdoor>";
			// The air flow has two codes per axis and prints only the axis: 3 gives y here, and 5
			// gives z in the test on directions.
			setDirection(c, 3); }),
		  { "Name | Heater", "Type | Moisture source due to air leakage (WTA 6.2)", "Climate type | Indoor air temperature",
			"Climate name | ", "Climate type | Indoor air relative humidity", "Climate name | ",
			"Climate type | Otdoor air temperature", "Climate name | &lt;Outdoor&gt;",
			"Air permeance of the component | 0.1235 m3/m2hPa", "Height of air space | 2.5 m",
			"Overpressure of mechanical ventilation | 5.0 Pa", "Air flow direction | y-direction" } },
		{ "ground water flow", fieldCondition(FC::FC_GROUND_WATER_FLOW, [](FC & c) { setDirection(c, 4); }),
		  { "Name | Heater", "Type | Energetic effect of a water flow", "Climate type | Inlet temperature", "Climate name | ",
			"Climate type | Water velocity", "Climate name | ", "Flow direction | Front to back" } },
		{ "rain source", fieldCondition(FC::FC_RAIN_SOURCE, [](FC & c) {
			c.m_otherInterfaceReference = "Outside";
			setParameter(c, FC::P_RAIN_FRACTION, 0.01, "---");
			// The rain flow has one code per axis, so y is 1 here and not 3 as for the air flow
			// above.
			setDirection(c, 1); }),
		  { "Name | Heater", "Type | Wind driven rain penetration (ISO 15026 E.4)", "Connected interface | Outside",
			"Fraction of normal rain flow | 1.0 %", "Rain flow direction | y-direction" } },
		{ "heat exchanger", fieldCondition(FC::FC_HEAT_EXCHANGER, [](FC & c) {
			c.m_ccReferences[CC::CC_TEMPERATURE] = "Supply";
			setParameter(c, FC::P_HEAT_TRANSFER_COEFFICIENT, 12.34, "W/K"); }),
		  { "Name | Heater", "Type | Heat exchanger", "Climate type | Supply temperature", "Climate name | Supply",
			"Heat transfer coefficient | 12.3 W/K" } },
		{ "water convection", fieldCondition(FC::FC_WATER_CONVECTION, [](FC & c) {
			setParameter(c, FC::P_DAMPING, 0.5, "---");
			// 25 cm
			setParameter(c, FC::P_PHYSICAL_HEIGHT, 25, "cm"); }),
		  { "Name | Heater", "Type | Water convection", "Damping factor | 0.500 -", "Physical height | 0.250 m" } },
		{ "volume absorption without second band", fieldCondition(FC::FC_VOLUME_ABSORPTION, [](FC & c) {
			c.m_ccReferences[CC::CC_SW_RADIATION_IMPOSED] = "Sun";
			setParameter(c, FC::P_REFLECTION, 0.1, "---");
			setParameter(c, FC::P_EXTINCTION, 30, "1/m");
			// For volume absorption the code stands for a direction with its sense, so 0 and 5
			// give different texts and not just an axis. The second band is not set: its
			// extinction then prints as 1.000 and its weight as 0.000.
			setDirection(c, 0); }),
		  { "Name | Heater", "Type | Volume absorption", "Climate type | Shortwave radiation", "Climate name | Sun",
			"Surface reflection | 0.100 -", "Extinction | 30.000 1/m", "Extinction 2 | 1.000 1/m", "Band 2 weight | 0.000 -",
			"Flow direction | Right to left" } },
		{ "volume absorption with second band", fieldCondition(FC::FC_VOLUME_ABSORPTION, [](FC & c) {
			// Here only the second band is set, which shows the other defaults: reflection and
			// first extinction print as 0.000.
			setParameter(c, FC::P_EXTINCTION2, 5, "1/m");
			setParameter(c, FC::P_EXTINCTION2_WEIGHT, 0.25, "---");
			setDirection(c, 5); }),
		  { "Name | Heater", "Type | Volume absorption", "Climate type | Shortwave radiation", "Climate name | ",
			"Surface reflection | 0.000 -", "Extinction | 0.000 1/m", "Extinction 2 | 5.000 1/m", "Band 2 weight | 0.250 -",
			"Flow direction | Back to front" } },
	};
	for (const auto & c : cases)
		EXPECT_EQ(rows(c.m_condition), c.m_rows) << c.m_name;
	// Looks at the helper left over from the last case, so just that one table is checked for
	// header rows.
	EXPECT_EQ(m_helper->m_table.headerRowCount(), 0u);
}


TEST_F(HyrReportFieldConditionTest, DirectionsOutsideTheirRangeLeaveTheCellEmpty) {
	// The two values just outside the valid codes 0 to 5, one on each side.
	for (int direction : { -1, 6 }) {
		for (FC::condition_t type : { FC::FC_CONVECTIVE_SOURCE, FC::FC_GROUND_WATER_FLOW, FC::FC_RAIN_SOURCE,
									  FC::FC_VOLUME_ABSORPTION })
		{
			const Texts r = rows(fieldCondition(type, [direction](FC & c) { setDirection(c, direction); }));
			// back() on an empty vector is undefined, so the row count is checked first. The
			// direction is the last row in each of these four types.
			ASSERT_FALSE(r.empty());
			const std::string & last = r.back();
			// A row is the cell texts joined by " | ". If the value is empty the row ends with
			// exactly that separator, whatever the label before it says.
			EXPECT_EQ(last.substr(last.size() - 3), " | ") << type << " " << direction;
		}
	}
	// the rain flow knows one direction per axis, the air flow two
	EXPECT_EQ(rows(fieldCondition(FC::FC_RAIN_SOURCE, [](FC & c) { setDirection(c, 3); })).back(), "Rain flow direction | ");
	// Code 5 is valid for the air flow, while the rain flow already has no text for code 3.
	EXPECT_EQ(rows(fieldCondition(FC::FC_CONVECTIVE_SOURCE, [](FC & c) { setDirection(c, 5); })).back(),
			  "Air flow direction | z-direction");
}


TEST_F(HyrReportFieldConditionTest, UsedClimateConditions) {
	// The comment line and the blank line in front of the header must be skipped by the reader.
	// Only the two hourly values count, which the chart has to show as 40 and 45.
	m_tmp.writeFile("supply.ccd", "# two hours\n\nTemperature C\n0 01:00:00 40\n0 02:00:00 45\n");
	const std::string climate =
		"<ClimateConditions><ClimateCondition name=\"Supply\" type=\"Temperature\" kind=\"TabulatedData\">"
		"<Filename>${Project Directory}/supply.ccd</Filename><KOR:Flag name=\"UseInterpolation\">true</KOR:Flag>"
		"</ClimateCondition></ClimateConditions>\n";
	loadWall(climate, "");
	// The heat exchanger takes its supply temperature from the temperature reference, so this name
	// leads to the tabulated condition loaded above.
	const FC exchanger = fieldCondition(FC::FC_HEAT_EXCHANGER, [](FC & c) { c.m_ccReferences[CC::CC_TEMPERATURE] = "Supply"; });

	// off by default
	create(exchanger);
	EXPECT_EQ(items(*m_frame), (Texts{ "text: <h4>Field condition (source): Heater</h4>", "sketch", "table: Name" }));

	// Has to come before create(), since the items are made there.
	settings().m_sourceClimateCharts = true;
	HyrReportFrameFieldConditionHelper & h = create(exchanger);
	ASSERT_EQ(items(*m_frame), (Texts{ "text: <h4>Field condition (source): Heater</h4>", "sketch", "table: Name",
									   "text: <h4>Used climate conditions</h4>", "table: <B>Temperature</B>", "chart" }));
	ASSERT_EQ(h.m_climateConditionHelpers.size(), 1u);
	// Row 0 of the climate table is its title, so the name is in row 1.
	EXPECT_EQ(rowTexts(h.m_climateConditionHelpers[0]->m_table)[1], "Name | Supply");
	const CHL::ReportFrameItemTimeLineDataChart * chart = chartItem(5);
	ASSERT_NE(chart, nullptr);
	const test::ChartSeries s = series(*chart, 0);
	ASSERT_EQ(s.m_values.size(), 2u);
	// The chart has to show the values in °C as the file gives them. The tolerance allows for a
	// conversion to kelvin and back.
	EXPECT_NEAR(s.m_values[0], 40, 1e-9);
	EXPECT_NEAR(s.m_values[1], 45, 1e-9);

	// types without used climate conditions, and an unknown reference: the caption only, as
	// the default climate condition it yields prints nothing
	create(fieldCondition(FC::FC_WATER_CONVECTION));
	// Three items are caption, sketch and table. Water convection refers to no climate condition,
	// so even the caption for the used ones is missing although the setting is on.
	EXPECT_EQ(items(*m_frame).size(), 3u);
	HyrReportFrameFieldConditionHelper & unknown = create(fieldCondition(FC::FC_ENERGY_SOURCE, [](FC & c) {
		c.m_ccReferences[CC::CC_ENERGY_SOURCE] = "No such climate"; }));
	EXPECT_EQ(items(*m_frame).back(), "text: <h4>Used climate conditions</h4>");
	// The unknown reference still creates a helper; it merely adds no items after the caption.
	EXPECT_EQ(unknown.m_climateConditionHelpers.size(), 1u);
}


TEST_F(HyrReportFieldConditionTest, ReferencedClimateConditions) {
	const std::string location = CC::locationClimateName(CC::CC_TEMPERATURE);
	// a project condition that carries the location climate's name, and a WTA indoor interface
	m_tmp.writeFile("supply.ccd", "Temperature C\n0 01:00:00 40\n0 02:00:00 45\n");
	// The first condition takes the name of the location climate but has only two values, so the
	// lengths show which of the two sources was found. "Supply" uses the same file under a name of
	// its own.
	const std::string climate =
		"<ClimateConditions><ClimateCondition name=\"" + location + "\" type=\"Temperature\" kind=\"TabulatedData\">"
		"<Filename>${Project Directory}/supply.ccd</Filename></ClimateCondition>"
		"<ClimateCondition name=\"Supply\" type=\"Temperature\" kind=\"TabulatedData\">"
		"<Filename>${Project Directory}/supply.ccd</Filename></ClimateCondition></ClimateConditions>\n";
	loadWallWithLocation(climate, "");
	HYGRION::Interface room;
	room.m_name = "Room";
	room.m_type = HYGRION::Interface::IT_ENGINEERING_INDOOR;
	room.m_climateTypeIndoor = HYGRION::Interface::CTI_WTA;
	room.m_indoorWTAType = HYGRION::Interface::WTA_NORMAL_LOAD;
	// The interface is added to the loaded project in memory. The report has to be rendered after
	// this so that it is built from a project with the room in it.
	m_handler.project().m_conditions.m_interfaceList.push_back(room);
	renderReport();
	const HYGRION::Project * project = &m_handler.project();

	// the location climate wins over the project condition of the same name
	const CC fromLocation = referencedClimateCondition(project, location, m_report.get());
	const CC & analysed = m_report->m_projectHelper.m_climateConditions.at(CC::CC_TEMPERATURE);
	// Guards the comparison below, which would also succeed for two empty series.
	ASSERT_FALSE(analysed.m_data.m_y.empty());
	EXPECT_EQ(fromLocation.m_data.m_y, analysed.m_data.m_y);
	EXPECT_EQ(fromLocation.m_kind, analysed.m_kind);
	// a year of hourly values, not the two of the project condition
	EXPECT_EQ(fromLocation.m_data.m_y.size(), 8760u);

	// the indoor temperature that the WTA interface generates from the location climate: the
	// normal-load model keeps it between 20 and 25 C
	const std::string generatedName = HYGRION::climateName(CC::CC_TEMPERATURE, room.interfaceType(), "Room");
	ASSERT_FALSE(generatedName.empty());
	const CC generated = referencedClimateCondition(project, generatedName, m_report.get());
	EXPECT_EQ(generated.m_name, generatedName);
	EXPECT_EQ(generated.m_type, CC::CC_TEMPERATURE);
	// 8760 is 365 days of 24 hours. As an ASSERT it also protects the dereferences below, because
	// minmax_element returns end iterators for an empty range.
	ASSERT_EQ(generated.m_data.m_y.size(), 8760u);
	const auto [low, high] = std::minmax_element(generated.m_data.m_y.begin(), generated.m_data.m_y.end());
	// The stored data are in kelvin: 20 °C is 293.15 and 25 °C is 298.15. The small margin keeps
	// rounding at the limits from failing the test.
	EXPECT_GE(*low, 293.15 - 1e-9);
	EXPECT_LE(*high, 298.15 + 1e-9);

	// a project condition, and nothing: a default condition
	EXPECT_EQ(referencedClimateCondition(project, "Supply", m_report.get()).m_filename.str(), "${Project Directory}/supply.ccd");
	const CC none = referencedClimateCondition(project, "No such climate", m_report.get());
	// An unknown name gives no error. Callers recognise the result by its empty name, with the
	// kind of a default constructed condition.
	EXPECT_EQ(none.m_name, "");
	EXPECT_EQ(none.m_kind, CC().m_kind);
}


TEST_F(HyrReportFieldConditionTest, OneDimensionalFrame) {
	// Defined but not assigned conditions do not count as used, so only the note is printed.
	loadWall(fieldConditions({ "Heater", "VOC" }), "");
	auto * f = frame<HyrReportFrameFieldCondition1D>(*m_report, 8);
	ASSERT_NE(f, nullptr);
	EXPECT_EQ(items(*f), (Texts{ "text: <h3>Field conditions (sources)</h3>", "text: No field conditions (sources) used." }));

	// one block per assignment, each with its own range; a name without definition adds nothing
	loadWall(fieldConditions({ "Heater", "VOC" }),
			 assignment("FieldCondition", "Element", "Heater", "1 0 1 0") + assignment("FieldCondition", "Element", "Missing", "0 0 0 0")
			 + assignment("FieldCondition", "Element", "VOC", "2 0 2 0") + assignment("FieldCondition", "Element", "Heater", "0 0 2 0"));
	f = frame<HyrReportFrameFieldCondition1D>(*m_report, 8);
	ASSERT_NE(f, nullptr);
	// The blocks follow the order of the assignments and "Heater" appears twice, because each
	// block marks its own range in its sketch. "Missing" adds nothing, and the VOC source has no
	// table.
	EXPECT_EQ(items(*f), (Texts{ "text: <h3>Field conditions (sources)</h3>",
								 "text: <h4>Field condition (source): Heater</h4>", "sketch", "table: Name",
								 "text: <h4>Field condition (source): VOC</h4>", "sketch",
								 "text: <h4>Field condition (source): Heater</h4>", "sketch", "table: Name" }));
	ASSERT_EQ(f->m_helpers.size(), 3u);
	// Ends of the ranges: element 1 ends at 0.1 + 0.2 = 0.3, element 2 starts there, and the range
	// 0 to 2 ends at 0.6.
	EXPECT_NEAR(f->m_helpers[0]->m_sketch.setup().m_areaMarker.m_endPos, 0.3, 1e-12);
	EXPECT_NEAR(f->m_helpers[1]->m_sketch.setup().m_areaMarker.m_startPos, 0.3, 1e-12);
	EXPECT_NEAR(f->m_helpers[2]->m_sketch.setup().m_areaMarker.m_endPos, 0.6, 1e-12);
}


// Here there is one sketch per name and not per assignment: "Heater" has two assignments but one
// block. "heater" and "Heater" differ only in case and must be kept apart in names, numbers and
// styles.
TEST_F(HyrReportFieldConditionTest, TwoDimensionalFrame) {
	load2D(fieldConditions({ "heater", "VOC", "Heater" }),
		   assignment("FieldCondition", "Element", "heater", "0 0 0 0") + assignment("FieldCondition", "Element", "VOC", "1 1 1 1")
		   + assignment("FieldCondition", "Element", "Heater", "2 2 2 2") + assignment("FieldCondition", "Element", "Heater", "2 0 2 0"));
	auto * f = frame<HyrReportFrameFieldCondition2D>(*m_report2D, 8);
	ASSERT_NE(f, nullptr);
	// case-sensitive order: capitals first
	EXPECT_EQ(f->m_names, (QStringList{ "Heater", "VOC", "heater" }));
	EXPECT_EQ(m_report2D->m_sketchNumbers[8], (std::vector<int>{ 1, 2, 3 }));
	EXPECT_EQ(items(*f), (Texts{ "text: <h2>Field conditions (sources)</h2>", "table: <b>Nr.</b>",
								 "sketch2d", "text: <h4>1 - Field condition (source): Heater</h4>", "table: Name",
								 "sketch2d", "text: <h4>2 - Field condition (source): VOC</h4>",
								 "sketch2d", "text: <h4>3 - Field condition (source): heater</h4>", "table: Name" }));
	EXPECT_EQ(rowTexts(f->m_overview), (Texts{ "<b>Nr.</b> |  | <b>Name</b>", "1 |  | Heater", "2 |  | VOC", "3 |  | heater" }));
	const int d1 = m_report2D->textProperties().m_h1Descent;
	EXPECT_EQ(f->item(0)->spaceBefore(), 3 * d1);
	EXPECT_EQ(f->item(1)->spaceAfter(), 2 * d1);

	// sketch 3: only the areas of "heater", hatched in its colour
	const V2D::GraphicsScene2D & third = *sketches2D(*f)[2]->scene();
	EXPECT_EQ(third.objectVisibilities()[4], V2D::OV_Shown);
	// at() throws for a name without a style, so these lines also check that the hidden "Heater"
	// keeps an entry and is merely invisible.
	EXPECT_TRUE(third.sourceStyles().at("heater").m_visible);
	EXPECT_FALSE(third.sourceStyles().at("Heater").m_visible);
	EXPECT_EQ(third.sourceStyles().at("heater").m_brush, Qt::BDiagPattern);

	// stored settings of (8, 1) are used unchanged
	const V2D::ConstructionViewSettings stored = test::sampleSketch(1);
	// The sketch number starts at 1, so these settings belong to the sketch at index 0, the one
	// for "Heater".
	settings().setSketchSettings(8, 1, stored);
	render2D();
	f = frame<HyrReportFrameFieldCondition2D>(*m_report2D, 8);
	ASSERT_NE(f, nullptr);
	const V2D::GraphicsScene2D & kept = *sketches2D(*f)[0]->scene();
	EXPECT_EQ(kept.objectVisibilities(), stored.m_sceneOptions.m_objectVisibilities);
	// One style means that the stored map is taken as it is and no entries for the other assigned
	// names are added. The contact condition sketches differ in this: they still recolour their
	// edges when settings are stored.
	EXPECT_EQ(kept.sourceStyles().size(), 1u);
	EXPECT_EQ(kept.sourceStyles().at("Heater").m_alpha, 90);

	// nothing assigned
	load2D(fieldConditions({ "Heater" }), "");
	// Loading a new project replaces the report, so the frame has to be fetched again.
	f = frame<HyrReportFrameFieldCondition2D>(*m_report2D, 8);
	ASSERT_NE(f, nullptr);
	EXPECT_EQ(items(*f), (Texts{ "text: <h2>Field conditions (sources)</h2>", "text: No field conditions assigned." }));
	EXPECT_EQ(f->numberOfSketches(), 0);
}
