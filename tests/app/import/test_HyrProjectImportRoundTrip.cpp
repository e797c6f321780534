// Version-5 projects from tests/data/import converted, written, and read back with the project
// reader; the expected values are worked out by hand from the fixtures.
#include <cmath>
#include <string>
#include <vector>

#include <QTextEdit>

#include <gtest/gtest.h>

#include <MM_Material.h>

#include <HYGRION_Assignment.h>
#include <HYGRION_BoundaryCond.h>
#include <HYGRION_ContactCond.h>
#include <HYGRION_FieldCond.h>
#include <HYGRION_Interface.h>
#include <HYGRION_Interval.h>
#include <HYGRION_OutputFile.h>
#include <HYGRION_OutputGrid.h>

#include "ImportTestSupport.h"

namespace {

using test::errorLine;
using test::warningLine;
// A variable, because a using-declaration cannot give a shorter name. The calls below pass a
// number, the section and the text of an input line that the import left unread.
const auto unused = test::unusedLine;
using A = HYGRION::Assignment;
using IV = HYGRION::Interval;

// The base class supplies the scripted dialog, the conversion and the log. The tests check two
// results of one run: the project read back from the written file, and log(), which belongs to the
// latest conversion.
class HyrProjectImportRoundTripTest : public test::ImportTest {
protected:
	/*! Imports the fixture 'name' and reads the written project back. */
	HYGRION::Project importFixture(const std::string & name) {
		// Has to be set before convert(), which runs the dialog with this scripted answer.
		m_script.m_modalResult = 1;
		// Non-fatal checks, since the fatal ASSERT macros only work in functions that return void.
		// After a failure the function goes on to the reading.
		EXPECT_EQ(convert(test::readFile(std::string(HYGRION_TEST_DATA_DIR) + "/import/" + name)), 1) << log();
		EXPECT_TRUE(targetExists());
		HYGRION::Project p;
		p.readXML(m_script.m_target.toStdString(), false);
		return p;
	}
};

// Both corners belong to the range, and z is fixed at 0. On a grid of 4 columns and 3 rows,
// range(0, 1, 3, 2) means columns 0 to 3 in rows 1 and 2.
HYGRION::Range range(unsigned int x1, unsigned int y1, unsigned int x2, unsigned int y2) {
	HYGRION::Range r;
	r.set(x1, y1, 0, x2, y2, 0);
	return r;
}

/*! Type, location, name and range of an assignment, to compare lists at once. */
struct Seen {
	A::type_t			m_type;
	A::location_t		m_location;
	std::string			m_name;
	HYGRION::Range		m_range;
	// Lets EXPECT_EQ compare whole vectors of assignments; other fields of an assignment are not
	// looked at.
	bool operator==(const Seen & o) const {
		return m_type == o.m_type && m_location == o.m_location && m_name == o.m_name && m_range == o.m_range;
	}
};

// Found by GoogleTest through the namespace of Seen, so that a failed comparison prints readable
// assignments instead of raw bytes.
std::ostream & operator<<(std::ostream & out, const Seen & s) {
	return out << s.m_type << "/" << s.m_location << " '" << s.m_name << "' " << s.m_range.formattedString();
}

// Keeps the order of the project's list, so comparing the result also checks the order in which
// the import wrote the assignments.
std::vector<Seen> seen(const std::vector<A> & assignments) {
	std::vector<Seen> result;
	for (const A & a : assignments)
		result.push_back({ a.m_type, a.m_location, a.m_referenceName, a.m_range });
	return result;
}


TEST_F(HyrProjectImportRoundTripTest, WallWithMaterialsGridAssignmentsAndOutputs) {
	const HYGRION::Project p = importFixture("wall_grid_outputs.hpj");

	// materials: the database reference with its colour, the embedded one beside the project
	const std::vector<HYGRION::MaterialReference> & m = p.m_materials.m_materialReferences;
	// Fatal, because the entries are indexed right after it; the same holds for the other size
	// checks of this kind.
	ASSERT_EQ(m.size(), 2u);
	EXPECT_EQ(m[0].m_displayName, "Brick");
	EXPECT_EQ(m[0].m_filename.str(), "${Material Database}/Brick_123.m6");
	// Qt packs the colour as alpha, red, green, blue: ff is opaque, followed by red 80, green 40
	// and blue 20.
	EXPECT_EQ(m[0].m_color.toQRgb(), 0xff804020u);
	EXPECT_EQ(m[1].m_displayName, "Lime Plaster");
	// The file name is made from the material's name, with the blank replaced by an underscore;
	// the display name keeps the blank.
	EXPECT_EQ(m[1].m_filename.str(), "${Project Directory}/materials/Lime_Plaster_100000.m6");
	EXPECT_EQ(m[1].m_color.toQRgb(), 0xffe0d8c0u);
	MM::Material plaster;
	// Reads the file that the import wrote next to the project, which shows that the reference
	// above leads to a material the library can read.
	plaster.read(KOR::Path(m_tmp.file("materials/Lime_Plaster_100000.m6")));
	EXPECT_EQ(plaster.m_identification.m_name.string("en", false), "Lime Plaster");
	EXPECT_DOUBLE_EQ(plaster.m_paraStorage[MM::Material::RHO].value, 1600);

	// grid: widths in m, rows from below, 30 degrees
	const HYGRION::Disc & grid = p.m_discretization;
	ASSERT_EQ(grid.m_xSteps.size(), 4u);
	// Compared with a tolerance because the conversion to m may round the last digits; the heights
	// and the depth below are compared exactly.
	EXPECT_NEAR(grid.m_xSteps.m_data[0], 0.01, 1e-15);
	EXPECT_NEAR(grid.m_xSteps.m_data[3], 0.04, 1e-15);
	// The first entry is the lowest row, so the heights run against the row order of the version-5
	// file.
	EXPECT_EQ(grid.m_ySteps.m_data, (std::vector<double>{ 3, 2, 1 }));
	EXPECT_EQ(grid.m_zSteps.m_data, (std::vector<double>{ 1 }));
	EXPECT_NEAR(grid.m_thetaZ.get_value(KOR::Unit("Deg")), 30, 1e-12);

	// 3 rows: version-5 rows 0-1 are rows 1-2, row 2 is row 0
	const std::vector<Seen> expected = {
		{ A::ST_MATERIAL, A::SL_ELEMENT, "Brick", range(0, 1, 3, 2) },
		{ A::ST_MATERIAL, A::SL_ELEMENT, "Lime Plaster", range(0, 0, 3, 0) },
		{ A::ST_OUTPUT, A::SL_ELEMENT, "T_left", range(0, 0, 0, 2) },
		{ A::ST_OUTPUT, A::SL_LEFT, "flux.left", range(0, 0, 0, 2) },
		{ A::ST_OUTPUT, A::SL_RIGHT, "flux.left", range(0, 0, 0, 2) },
		// the boundary-condition selection, without wall
		{ A::ST_INTERFACE, A::SL_LEFT, "[0, 0, 0] - [0, 2, 0] : Left", range(0, 0, 0, 2) },
	};
	// With 3 rows, row r of the old file becomes 2 - r, and the two ends of a range change places:
	// rows 0 to 1 become 2 and 1, written as 1 to 2. The interface assignment comes last and takes
	// its name from range and side, because its selection names no wall.
	EXPECT_EQ(seen(p.m_assignments.m_assignmentList), expected);

	// conditions
	ASSERT_EQ(p.m_conditions.m_interfaceList.size(), 1u);
	// The old selection pointed at the boundary condition directly. Now the assignment names an
	// interface, and the interface lists the condition.
	EXPECT_EQ(p.m_conditions.m_interfaceList[0].m_bcReferences, (std::vector<std::string>{ "Outside" }));
	ASSERT_EQ(p.m_conditions.m_bcList.size(), 1u);
	// Next link of the chain: the boundary condition refers by name to the climate condition
	// checked below, in the slot for temperature.
	EXPECT_EQ(p.m_conditions.m_bcList[0].m_ccReferences[HYGRION::ClimateCond::CC_TEMPERATURE], "Outdoor air");
	EXPECT_DOUBLE_EQ(p.m_conditions.m_bcList[0].m_para[HYGRION::BoundaryCond::P_EXCHANGE_COEFFICIENT].value, 25);
	ASSERT_EQ(p.m_conditions.m_ccList.size(), 1u);
	// Asked for in C, as the stored value is in the base unit; the offset between the two scales
	// calls for the tolerance.
	EXPECT_NEAR(p.m_conditions.m_ccList[0].m_para[HYGRION::ClimateCond::P_CONSTANT_VALUE].get_value(KOR::Unit("C")), -5, 1e-12);

	// outputs
	const HYGRION::Outputs & o = p.m_outputs;
	ASSERT_EQ(o.m_grids.size(), 1u);
	EXPECT_EQ(o.m_grids[0].m_name, "hourly");
	ASSERT_EQ(o.m_grids[0].m_intervals.size(), 2u);
	const IV & first = o.m_grids[0].m_intervals[0];
	// The value is held in seconds, 10 d * 86400 = 864000, while IO_unit keeps the unit in which
	// the user sees it. Both have to survive the import.
	EXPECT_DOUBLE_EQ(first.m_para[IV::P_DURATION].value, 864000);
	EXPECT_EQ(first.m_para[IV::P_DURATION].IO_unit.name(), "d");
	EXPECT_DOUBLE_EQ(first.m_para[IV::P_STEPSIZE].value, 3600);
	EXPECT_EQ(first.m_para[IV::P_STEPSIZE].IO_unit.name(), "h");
	// The second interval fills the year: 10 d + 355 d = 365 d.
	EXPECT_DOUBLE_EQ(o.m_grids[0].m_intervals[1].m_para[IV::P_DURATION].value, 355 * 86400.0);
	ASSERT_EQ(o.m_outputDefinitions.size(), 2u);
	const HYGRION::OutputFile & t = o.m_outputDefinitions[0];
	EXPECT_EQ(t.m_name, "T_left");
	EXPECT_EQ(t.m_quantity, "Temperature");
	EXPECT_EQ(t.m_spaceType, HYGRION::OutputFile::SPACE_SINGLE);
	EXPECT_EQ(t.m_timeType, HYGRION::OutputFile::TIME_NONE);
	EXPECT_EQ(t.m_gridName, "hourly");
	const HYGRION::OutputFile & f = o.m_outputDefinitions[1];
	EXPECT_EQ(f.m_name, "flux.left");
	EXPECT_EQ(f.m_quantity, "FluxHeatConduction");
	// The space and time types come from the old output format, which the import merges into the
	// output definition; this one differs from "T_left" in both.
	EXPECT_EQ(f.m_spaceType, HYGRION::OutputFile::SPACE_MEAN);
	EXPECT_EQ(f.m_timeType, HYGRION::OutputFile::TIME_INTEGRAL);
	EXPECT_EQ(o.m_timeUnit.name(), "d");
	// The format keeps its name although its binary state is switched off; the warning checked
	// further below reports that change.
	EXPECT_EQ(o.m_binaryFormat.m_name, "BinaryFormat");
	EXPECT_FALSE(o.m_binaryFormat.m_state);

	// nothing was skipped; only the binary format was changed (the database material is not
	// there for the solver's trial at the end)
	const std::string trial = errorLine("The solver refuses the converted project as it is written, for these reasons; "
										"mend them in the editor (the project check lists them too):");
	// Fatal, because the position found here cuts the log in the next check.
	ASSERT_NE(log().find(trial), std::string::npos) << log();
	// Only the part before the solver's trial must be free of red lines, since the refusal itself
	// is red.
	EXPECT_EQ(log().substr(0, log().find(trial)).find("color:#D00000"), std::string::npos) << log();
	EXPECT_NE(log().find(warningLine("Some output file formats had binary output format selected. "
									 "This has been changed to ASCII output format.")), std::string::npos);
	// The log shows ranges in the new row numbers: the brick is in rows 1 to 2, not 0 to 1.
	EXPECT_NE(log().find("Grid: 4/3/1<br>Assignments:<br>&nbsp;&nbsp;Brick : [0, 1, 0] - [3, 2, 0] : Element<br>"),
			  std::string::npos) << log();
}


// The fixture mixes valid definitions with ones that cannot be converted. A bad entry costs only
// itself or one of its values, the rest is written, and the log names what was lost, in a fixed
// order.
TEST_F(HyrProjectImportRoundTripTest, SkippedDefinitionsLeaveAProjectThatOpens) {
	const HYGRION::Project p = importFixture("skipped_definitions.hpj");

	// The reference 'Lost' has no file path and is dropped; the embedded material without a name
	// gets a substitute name, from which its file name is made.
	ASSERT_EQ(p.m_materials.m_materialReferences.size(), 1u);
	EXPECT_EQ(p.m_materials.m_materialReferences[0].m_displayName, "Unnamed material");
	EXPECT_EQ(p.m_materials.m_materialReferences[0].m_filename.str(),
			  "${Project Directory}/materials/Unnamed_material_100000.m6");
	EXPECT_EQ(p.m_materials.m_materialReferences[0].m_color.toQRgb(), 0xff112233u);

	// Assignments to 'Lost', 'Joint', 'averaged' and 'gridless' were read, as the log shows, but
	// are gone here: they are removed at the end, once it is known which definitions were
	// converted. The interface on the left has the name of its wall, the other two are named by
	// range and side.
	const std::vector<Seen> expected = {
		{ A::ST_MATERIAL, A::SL_ELEMENT, "Unnamed material", range(0, 0, 1, 1) },
		{ A::ST_OUTPUT, A::SL_ELEMENT, "T", range(0, 0, 1, 1) },
		{ A::ST_INTERFACE, A::SL_LEFT, "Crooked", range(0, 0, 0, 1) },
		{ A::ST_INTERFACE, A::SL_RIGHT, "[1, 0, 0] - [1, 1, 0] : Right", range(1, 0, 1, 1) },
		{ A::ST_INTERFACE, A::SL_TOP, "[0, 1, 0] - [1, 1, 0] : Top", range(0, 1, 1, 1) },
	};
	EXPECT_EQ(seen(p.m_assignments.m_assignmentList), expected);

	// what the condition converters kept of their blocks
	const HYGRION::Conditions & c = p.m_conditions;
	ASSERT_EQ(c.m_ccList.size(), 1u);
	EXPECT_EQ(c.m_ccList[0].m_name, "Unitless");
	// An empty parameter name is how these structures show a value that was not set. The condition
	// itself stays in the list without it.
	EXPECT_TRUE(c.m_ccList[0].m_para[HYGRION::ClimateCond::P_CONSTANT_VALUE].name.empty());
	ASSERT_EQ(c.m_bcList.size(), 4u);
	EXPECT_EQ(c.m_bcList[0].m_name, "Outside");
	// The invalid start or end time costs the condition only its schedule, so the name stays empty
	// and the schedule list checked below has no entry.
	EXPECT_EQ(c.m_bcList[0].m_scheduleName, "");
	EXPECT_EQ(c.m_bcList[1].m_name, "Far");
	EXPECT_TRUE(c.m_bcList[1].m_para[HYGRION::BoundaryCond::P_EXCHANGE_COEFFICIENT].name.empty());
	ASSERT_EQ(c.m_interfaceList.size(), 3u);
	// 'Ghost' stays among the references although the log reports a reference that is not in the
	// list of boundary conditions.
	EXPECT_EQ(c.m_interfaceList[1].m_bcReferences, (std::vector<std::string>{ "Far", "Ghost" }));
	// The adsorption coefficient belongs to the surface, not to one condition. The first value
	// stands, and a differing one from a later condition on the same surface is reported and
	// skipped.
	EXPECT_DOUBLE_EQ(c.m_interfaceList[2].m_para[HYGRION::Interface::P_OUTDOOR_ADSORPTION_COEFFICIENT].value, 0.7);
	ASSERT_EQ(c.m_fcList.size(), 1u);
	// 'up' is no valid direction, so the parameter stays unset while the field condition is kept.
	EXPECT_TRUE(c.m_fcList[0].m_intPara[HYGRION::FieldCond::IP_FLOW_DIRECTION].name.empty());
	EXPECT_EQ(c.m_fcList[0].m_scheduleName, "");
	EXPECT_TRUE(c.m_scheduleList.empty());
	ASSERT_EQ(c.m_kcList.size(), 1u);
	EXPECT_EQ(c.m_kcList[0].m_name, "Membrane");
	// A function table that fails to parse leaves no points at all, not the ones read before the
	// failure.
	EXPECT_TRUE(c.m_kcList[0].m_functions[HYGRION::ContactCond::FT_SD_POS].m_x.empty());
	ASSERT_EQ(c.m_icList.size(), 1u);
	EXPECT_TRUE(c.m_icList[0].m_value.name.empty());
	EXPECT_NEAR(p.m_init.m_defaultInitialCondition[HYGRION::Init::DIC_RELATIVE_HUMIDITY].get_value(KOR::Unit("%")), 80, 1e-12);

	const HYGRION::Outputs & o = p.m_outputs;
	ASSERT_EQ(o.m_grids.size(), 1u);
	EXPECT_EQ(o.m_grids[0].m_name, "bare");
	// A grid without intervals is kept, unlike the one with an invalid definition, which is
	// dropped.
	EXPECT_TRUE(o.m_grids[0].m_intervals.empty());
	ASSERT_EQ(o.m_outputDefinitions.size(), 1u);
	// the reference to the dropped grid stays for the project check
	EXPECT_EQ(o.m_outputDefinitions[0].m_gridName, "broken");
	// 'm' is a unit, but not one of time, so the unit before it stays.
	EXPECT_EQ(o.m_timeUnit.name(), "h");

	// One unbroken string, so the check covers the order of the lines and also that nothing else
	// is logged between them. 'Joint' appears twice: refused for ELEMENT, accepted for the right
	// side and removed only later.
	const std::string expectedLog =
		"Importing MATERIALS section...<br>"
		+ errorLine("Material reference 'Lost' without file path, skipped.")
		+ warningLine("Embedded material without name, named 'Unnamed material'.")
		+ "Material reference: '" + m_tmp.file("materials/Unnamed_material_100000.m6") + "'<br>"
		+ "--> ${Project Directory}/materials/Unnamed_material_100000.m6<br>"
		+ "Grid: 2/2/1<br>"
		+ "Assignments:<br>"
		+ "&nbsp;&nbsp;Unnamed material : [0, 0, 0] - [1, 1, 0] : Element<br>"
		+ "&nbsp;&nbsp;Lost : [0, 0, 0] - [1, 1, 0] : Element<br>"
		+ warningLine("Assignment of 'Joint' to ELEMENT is not possible for type 'CONTACTCOND', skipped.")
		+ "&nbsp;&nbsp;Joint : [0, 0, 0] - [0, 1, 0] : Right<br>"
		+ warningLine("Assignment of 'Outside' to ELEMENT is not possible for type 'BOUNDARYCOND', skipped.")
		+ warningLine("Unknown assignment type 'WALLCOND'.")
		+ warningLine("Range 0 0 1 2 of 'Below' lies outside the grid's 2 rows, skipped.")
		+ "&nbsp;&nbsp;T : [0, 0, 0] - [1, 1, 0] : Element<br>"
		+ "&nbsp;&nbsp;averaged : [0, 0, 0] - [1, 1, 0] : Element<br>"
		+ "&nbsp;&nbsp;gridless : [0, 0, 0] - [1, 1, 0] : Element<br>";
	EXPECT_NE(log().find(expectedLog), std::string::npos) << log();
	// Ends with the heading of the GRIDS section, with which the next expected text begins. The
	// overlap ties the two together, so no line can slip in between them.
	const std::string conditionsLog =
		"Importing CLIMATE_CONDITIONS section...<br>"
		+ errorLine("Invalid or unrecognized type 'temper' in climate condition definition 'lower case', skipped")
		+ errorLine("Invalid or unrecognized type 'LINEAR' in climate condition definition 'Unknown kind', skipped")
		+ "Importing BOUNDARY_CONDITIONS section...<br>"
		+ errorLine("Invalid or unrecognized type 'VOCDIFF' in boundary condition definition 'Mould', skipped")
		+ errorLine("Invalid or unrecognized kind '' in boundary condition definition 'Kindless', skipped")
		+ errorLine("Invalid START_TIME or END_TIME parameters in boundary condition definition 'Outside', skipped")
		+ "Generating INTERFACES...<br>"
		+ errorLine("Invalid parameter 'SURABSOR' in BC 'Outside'")
		+ errorLine("Invalid/missing INCLINATION or ORIENTATION parameter in wall definition 'Crooked'")
		+ errorLine("Unknown wall reference with name 'Nowhere' referenced from BC 'Far'")
		+ errorLine("Reference error (bc references from interace not in bc list)")
		+ errorLine("Parameter 'SURABSOR' in BC 'Dim' differs from previously defined adsorption coefficient for "
					"same surface/interface, skipped.")
		+ "Importing FIELD_CONDITIONS section...<br>"
		+ errorLine("Invalid or unrecognized type 'SEWER' in field condition definition 'sewer', skipped")
		+ errorLine("Invalid FLOW_DIRECTION 'up' in field condition definition 'Pump', skipped")
		+ errorLine("Invalid START_TIME or END_TIME parameters in field condition definition 'Pump', skipped")
		+ "Importing CONTACT_CONDITIONS section...<br>"
		+ errorLine("Invalid or unrecognized type 'VOC_TRANSFER' in contact condition definition 'VOC', skipped")
		+ errorLine("Invalid or unrecognized kind 'LINEAR' in contact condition definition 'Joint', skipped")
		+ errorLine("Error parsing function 'sd+(rh)' in contact condition definition 'Membrane', skipped")
		+ errorLine("Invalid or unrecognized function 'sd(rh)' in contact condition definition 'Membrane', skipped")
		+ errorLine("Error parsing function 'sd-(rh)' in contact condition definition 'Membrane', skipped")
		+ "Importing INITIAL_CONDITIONS section...<br>"
		+ errorLine("Invalid or unrecognized type 'SALTCONT' in initial condition definition 'Salty', skipped")
		+ "Importing DEFAULT_CONDITIONS section...<br>"
		+ "Importing GRIDS section...<br>";
	EXPECT_NE(log().find(conditionsLog), std::string::npos) << log();
	// The unread lines and the removed assignments are logged after the last section, because both
	// are known only when the sections have been read.
	const std::string outputsLog =
		"Importing GRIDS section...<br>"
		+ errorLine("Invalid grid definition 'broken', skipped")
		+ "Importing FILES section...<br>"
		+ errorLine("Invalid or unrecognized space or time type in output file definition 'averaged', skipped")
		+ errorLine("Missing output grid in output file definition 'gridless', skipped")
		+ errorLine("Output time unit 'm' is no unit of time, kept 'h'.")
		// the lines of skipped definitions that were not looked at, values without a unit, the
		// table lines of a function not read
		+ unused(48, "CONDITIONS", "KIND = CONSTANT")
		+ unused(57, "CONDITIONS", "CONSTVALUE = 5")
		+ unused(62, "CONDITIONS", "KIND = EXCHANGE")
		+ unused(63, "CONDITIONS", "WALLDATA = Crooked")
		+ unused(80, "CONDITIONS", "EXCOEFF = 8")
		+ unused(118, "CONDITIONS", "0  1")
		+ unused(119, "CONDITIONS", "1  2")
		+ unused(121, "CONDITIONS", "0  1")
		+ unused(126, "CONDITIONS", "VALUE = 1 kg/m3")
		+ unused(130, "CONDITIONS", "VALUE = 20")
		+ unused(132, "CONDITIONS", "DEFAULT_RELHUM = 80")
		+ errorLine("Material definition 'Lost' not converted, removing assignment to it.")
		+ errorLine("Contact condition definition 'Joint' not converted, removing assignment to it.")
		+ errorLine("Output definition 'averaged' not converted, removing assignment to it.")
		+ errorLine("Output definition 'gridless' not converted, removing assignment to it.");
	EXPECT_NE(log().find(outputsLog), std::string::npos) << log();
}


// A project that converts completely is written although the solver refuses it, and the log
// says why in red, for the user to mend it in the editor.
TEST_F(HyrProjectImportRoundTripTest, ProjectTheSolverRefusesIsWrittenWithTheRefusalInRed) {
	const HYGRION::Project p = importFixture("refused_definition.hpj");
	ASSERT_EQ(p.m_conditions.m_bcList.size(), 1u);
	// The negative value comes back unchanged: the project reader accepts it, and only the
	// solver's trial checks the range.
	EXPECT_DOUBLE_EQ(p.m_conditions.m_bcList[0].m_para[HYGRION::BoundaryCond::P_EXCHANGE_COEFFICIENT].value, -25);
	// The refusal must not keep the user from opening the project, so the button was enabled while
	// the dialog ran.
	EXPECT_TRUE(m_script.m_openEnabledAtModalRun);
	// nothing but the solver's refusal is red
	const std::string trial = errorLine("The solver refuses the converted project as it is written, for these reasons; "
										"mend them in the editor (the project check lists them too):");
	const std::size_t at = log().find(trial);
	ASSERT_NE(at, std::string::npos) << log();
	EXPECT_EQ(log().substr(0, at).find("color:#D00000"), std::string::npos) << log();
	// Compares everything after the heading up to the end of the log, so there is exactly this one
	// reason. The log is HTML, hence the escaped sign in the range.
	EXPECT_EQ(log().substr(at + trial.size()),
			  errorLine("'Outside': Parameter 'ExchangeCoefficient' out of range (must be &gt;= 0 W/m2K). "
						"Error in boundary condition 'Outside' with type 'Heat conduction'.")) << log();
	// shown in the dialog as well
	EXPECT_TRUE(m_dlg.findChild<QTextEdit *>("textEdit")->toPlainText().contains("The solver refuses the converted project"));

	// with a coefficient of the right sign the solver's whole set-up accepts the project (the
	// project's name is not converted)
	std::string mended = test::readFile(std::string(HYGRION_TEST_DATA_DIR) + "/import/refused_definition.hpj");
	// 13 is the length of "EXCOEFF = -25". If the fixture no longer has this text, find() gives
	// npos and replace() throws.
	mended.replace(mended.find("EXCOEFF = -25"), 13, "EXCOEFF = 25");
	m_script.m_modalResult = 1;
	ASSERT_EQ(convert(mended), 1);
	// The first conversion left red lines, so this also needs a log that starts afresh with the
	// second one.
	EXPECT_EQ(log().find("color:#D00000"), std::string::npos) << log();
	EXPECT_NE(log().find("Importing FILES section...<br>"
						 + unused(6, "PROJECT_INFO", "NAME = Wall with a negative exchange coefficient")
						 + "The solver accepts the converted project.<br>"), std::string::npos) << log();
}


TEST_F(HyrProjectImportRoundTripTest, ExtremeNumbersStillOpen) {
	m_script.m_modalResult = 1;
	// Each section gets numbers near the limits of double or of the integers. Some overflow only
	// when converted to base units, others, such as 1e-320, are below the smallest normal double,
	// which some parsers report as an error.
	ASSERT_EQ(convertLines({
		"[INIT]", "BALANCE_EQUATIONS = ENERGY",
		"[DISCRETISATION]", "X_STEPS = 1e-300 1e300 m", "Y_STEPS = 2 m", "Z_STEPS = 1 m", "THETA_Z = 1e300",
		"[ASSIGNMENTS]",
		"SELECTION", "NAME = T.out", "RANGE = 0 0 4294967295 0", "TYPE = OUTPUT", "LOCATION = ELEMENT",
		"[OUTPUTS]",
		"[GRIDS]", "OUTPUT_GRID", "NAME = g", "INTERVAL = 1e308 a 1e-300 h",
		"[FORMATS]", "OUTPUT_FORMAT", "NAME = T", "TYPE = FIELD", "FIELD_TYPE = TEMPER", "SPACE_TYPE = SINGLE",
		"TIME_TYPE = NONE",
		"[FILES]", "OUTPUT_FILE", "NAME = T.out", "OUTPUT_GRID = g", "OUTPUT_FORMAT = T",
		"[CONDITIONS]",
		"[WALLS]", "WALL_DATA", "NAME = W", "ORIENTATION = 1e308 Rad", "INCLINATION = -1e308 Rad",
		"[CLIMATE_CONDITIONS]", "CLIMATE_COND", "NAME = Huge", "TYPE = GASPRESS", "KIND = SINUS", "MEANVALUE = 1e308 kPa",
		"AMPLITUDE1 = 1e-320 Pa", "OSCPERIOD1 = 1e308 a",
		"[BOUNDARY_CONDITIONS]", "BOUND_COND", "NAME = B", "TYPE = SHWRAD", "KIND = SUNRADM", "SURABSOR = 1e308 ---",
		"EXCOEFF = 1e308 W/m2K", "START_TIME = 1e308 a", "END_TIME = 2e308 a", "WALLDATA = W",
		"[FIELD_CONDITIONS]", "FIELD_COND", "NAME = F", "TYPE = MEDIAFLOW", "FLOW_DIRECTION = 99999999999999",
		"MAX_WATCONT = 1e308 Vol%",
		"[CONTACT_CONDITIONS]", "CONTACT_COND", "NAME = K", "TYPE = FOIL", "HEATCONDRES = 1e308 m2K/W",
		"FUNCTION = sd+(rh)", "0 1e308", "1e308 1e-320",
		"[INITIAL_CONDITIONS]", "INIT_COND", "NAME = I", "TYPE = TEMPER", "VALUE = 1e308 C",
		"[ASSIGNMENTS]", "SELECTION", "NAME = B", "RANGE = 0 0 0 0", "TYPE = BOUNDARYCOND", "LOCATION = LEFT",
	}), 1) << log();
	HYGRION::Project p;
	ASSERT_NO_THROW(p.readXML(m_script.m_target.toStdString(), false));
	// Given in m already, so no conversion touches them and they must come back exactly.
	EXPECT_EQ(p.m_discretization.m_xSteps.m_data, (std::vector<double>{ 1e-300, 1e300 }));
	ASSERT_EQ(p.m_assignments.m_assignmentList.size(), 2u);
	// The largest 32-bit unsigned column is kept although the grid has only 2 columns. Rows are
	// treated differently: the test above expects a range beyond the last row to be skipped.
	EXPECT_EQ(p.m_assignments.m_assignmentList[0].m_range, range(0, 0, 4294967295u, 0));
	ASSERT_EQ(p.m_outputs.m_grids.size(), 1u);
	ASSERT_EQ(p.m_outputs.m_grids[0].m_intervals.size(), 1u);
	// 1e-300 h * 3600 = 3.6e-297 s, tiny but still a normal double.
	EXPECT_DOUBLE_EQ(p.m_outputs.m_grids[0].m_intervals[0].m_para[IV::P_STEPSIZE].value, 3600e-300);
	// conditions beyond the number range once in base units are kept for the project check; a
	// time beyond it and a direction beyond the integers are refused
	ASSERT_EQ(p.m_conditions.m_ccList.size(), 1u);
	// 1e308 kPa is 1e311 Pa, above the largest double of about 1.8e308. The infinity was written
	// to the project file and read back from it.
	EXPECT_TRUE(std::isinf(p.m_conditions.m_ccList[0].m_para[HYGRION::ClimateCond::P_MEAN_VALUE].value));
	ASSERT_EQ(p.m_conditions.m_interfaceList.size(), 1u);
	EXPECT_EQ(p.m_conditions.m_interfaceList[0].m_name, "W");
	EXPECT_TRUE(p.m_conditions.m_scheduleList.empty());
	ASSERT_EQ(p.m_conditions.m_fcList.size(), 1u);
	// 99999999999999 has 14 digits, while a 32-bit int ends at 2147483647.
	EXPECT_TRUE(p.m_conditions.m_fcList[0].m_intPara[HYGRION::FieldCond::IP_FLOW_DIRECTION].name.empty());
	EXPECT_NE(log().find(errorLine("Invalid START_TIME or END_TIME parameters in boundary condition definition 'B', skipped")
						 ), std::string::npos) << log();
	ASSERT_EQ(p.m_conditions.m_kcList.size(), 1u);
	// Both points of the table are kept, including the one with the value 1e-320.
	EXPECT_EQ(p.m_conditions.m_kcList[0].m_functions[HYGRION::ContactCond::FT_SD_POS].m_x.size(), 2u);

	// widths beyond the number range once in m end the conversion
	QFile::remove(m_script.m_target);
	// 1e306 km is 1e309 m and overflows. Unlike a condition, a grid without usable widths leaves
	// nothing to build on, so the conversion ends with 0.
	EXPECT_EQ(convertLines({ "[DISCRETISATION]", "X_STEPS = 1e306 km", "Y_STEPS = 2 m", "Z_STEPS = 1 m" }), 0);
	EXPECT_NE(log().find("Invalid X_STEPS '1e306 km'."), std::string::npos) << log();
	EXPECT_FALSE(targetExists());
}


/*! Every version-5 file cut short after any of its lines converts or fails with red lines in
	the log; whatever is written opens with the project reader.
*/
TEST_F(HyrProjectImportRoundTripTest, TruncatedFilesNeverBreakTheImport) {
	for (const char * fixture : { "wall_grid_outputs.hpj", "skipped_definitions.hpj", "wall5/wall5.hpj" }) {
		const std::string text = test::readFile(std::string(HYGRION_TEST_DATA_DIR) + "/import/" + fixture);
		std::vector<std::string::size_type> ends;
		// Collects the positions of the line ends. Text after the last line feed adds no cut of
		// its own.
		for (std::string::size_type i = text.find('\n'); i != std::string::npos; i = text.find('\n', i + 1))
			ends.push_back(i);
		for (std::string::size_type end : ends) {
			// The position identifies the failing cut among the many that this loop makes.
			SCOPED_TRACE(std::string(fixture) + " up to byte " + std::to_string(end));
			m_script.m_modalResult = 1;
			// a line cut in the middle as well
			for (const std::string & cut : { text.substr(0, end), text.substr(0, end - (end > 4 ? 3 : 0)) }) {
				// Target and box texts outlive a conversion, and the checks below read both.
				// Without this reset a project or a box from the cut before could pass for a
				// result of this one. For a line end at byte 20 the two cuts keep 20 and 17 bytes;
				// up to byte 4 they are the same.
				QFile::remove(m_script.m_target);
				m_script.m_boxTexts.clear();
				const int result = convert(cut);
				// A shortened file may well convert. Then it only matters that the written project
				// can be read; its content is not compared.
				if (result == 1) {
					ASSERT_TRUE(targetExists());
					HYGRION::Project p;
					EXPECT_NO_THROW(p.readXML(m_script.m_target.toStdString(), false));
					continue;
				}
				EXPECT_FALSE(targetExists());
				// a version cut short is refused by a box, anything else ends in the log
				if (m_script.m_boxTexts.empty()) {
					// Without a box the log is the only place where the user learns of the
					// failure, so it must hold the error text.
					EXPECT_NE(log().find("Error during project conversion. Detailed error message:"), std::string::npos) << log();
				}
			}
		}
	}
}

} // namespace
