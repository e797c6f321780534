#include <string>
#include <vector>

#include <QFile>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <KOR_Parameter.h>
#include <KOR_Path.h>

#include <HYGRION_BoundaryCond.h>
#include <HYGRION_ClimateCond.h>
#include <HYGRION_ContactCond.h>
#include <HYGRION_Range.h>
#include <HYGRION_Schedule.h>

#include <MM_Material.h>
#include <MM_MoistureTransport.h>

#include "GermanTexts.h"
#include "ImportTestSupport.h"

namespace {

using test::climateCondition;
using test::operator+;
using test::errorLine;
using test::hpjText;
using test::warningLine;

/*! A file of the given version with INIT data, the text 'name' in a NAME line and in the salt
	species (the only text of INIT that reaches the project).
*/
std::string versionFile(const std::string & version, const std::string & name) {
	return hpjText(test::convertible({
		"[PROJECT_INFO]",
		"FILE_VERSION = " + version,
		"NAME = " + name,
		"[INIT]",
		"SALT_SPECIES_IDS = " + name,
	}));
}

/*! A MATERIALS section with a plaster embedded in the file: 'parameterLine' (unless empty) the
	last of its transport parameters, 'functionLine' (unless empty) the head of a function of the
	relative humidity with two lines of values, the last of its moisture transport.
*/
std::vector<std::string> plasterSection(const std::string & parameterLine, const std::string & functionLine) {
	std::vector<std::string> lines = {
		"[MATERIALS]",
		"MATERIAL",
		"[IDENTIFICATION]", "  NAME = en: Plaster",
		"[STORAGE_BASE_PARAMETERS]", "  RHO = 300 kg/m3", "  CE = 1000 J/kgK", "  THETA_POR = 0.85 m3/m3",
		"  THETA_EFF = 0.8 m3/m3",
		"[TRANSPORT_BASE_PARAMETERS]", "  LAMBDA = 0.07 W/mK", "  KG = 1e-11 s" };
	if (!parameterLine.empty())
		lines.push_back("  " + parameterLine);
	lines = lines + std::vector<std::string>{
		"[MOISTURE_STORAGE]",
		"  FUNCTION = Theta_l(pC)_de", "      0      4      8      12", "      0.8    0.4    0.008  0",
		"  FUNCTION = pC(Theta_l)_de", "      0      0.008  0.4    0.8", "      12     8      4      0",
		"[MOISTURE_TRANSPORT]",
		"  FUNCTION = lgKl(Theta_l)", "      0      0.1    0.4    0.8", "      -20    -15    -11    -8" };
	if (!functionLine.empty())
		lines = lines + std::vector<std::string>{ "  " + functionLine, "      0      0.5    0.8    1",
												  "      10     9      8      5" };
	return lines;
}

class HyrProjectImportDialogTest : public test::ImportTest {};


// --- version and encoding ---

TEST_F(HyrProjectImportDialogTest, VersionDecidesEncoding) {
	const std::string latin9 = "\xA4\xE4\xBD";
	const std::string utf8 = "\xE2\x82\xAC\xC3\xA4\xC5\x93";	// euro sign, a umlaut, oe
	struct Case { const char * version; std::string bytes; std::string expected; bool warned; };
	const Case cases[] = {
		// 5.8.x to 5.9.2 wrote Latin-9: every line is decoded
		{ "5.8.1", latin9, utf8, false },
		{ "5.9.2", latin9, utf8, false },
		// later versions wrote UTF-8: kept as it is ...
		{ "5.9.3", utf8, utf8, false },
		{ "5.10.0", utf8, utf8, false },
		// ... but a line that is no UTF-8 can only be Latin-9, and the log says so
		{ "5.9.3", "\xA4", "\xE2\x82\xAC", true },
		{ "5.10.0", "\xA4", "\xE2\x82\xAC", true },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(std::string(c.version) + " " + c.bytes);
		QFile::remove(m_script.m_target);
		m_script.m_modalResult = 1;
		EXPECT_EQ(convert(versionFile(c.version, c.bytes)), 1);
		const std::vector<std::string> & info = m_dlg.sections()[HyrProjectImportDialog::S_PROJECT_INFO].lines();
		ASSERT_EQ(info.size(), 2u);
		EXPECT_EQ(info[1], "NAME = " + c.expected);
		ASSERT_TRUE(targetExists());
		EXPECT_EQ(written().m_init.m_modelSettingsSalt.m_saltSpeciesIDs, c.expected);
		const std::string w3 = warningLine("Line 3 is not valid UTF-8 text, read as ISO 8859-15.");
		const std::string w5 = warningLine("Line 5 is not valid UTF-8 text, read as ISO 8859-15.");
		EXPECT_EQ(log().find(w3) != std::string::npos, c.warned) << log();
		EXPECT_EQ(log().find(w5) != std::string::npos, c.warned) << log();
	}
}


TEST_F(HyrProjectImportDialogTest, OldOrMalformedVersionIsRefused) {
	for (const char * version : { "5.7.4", "5.8", "6.0.0", "five" }) {
		SCOPED_TRACE(version);
		m_script.m_boxTexts.clear();
		m_script.m_boxTitles.clear();
		EXPECT_EQ(convert(versionFile(version, "x")), 0);
		ASSERT_EQ(m_script.m_boxTexts.size(), 1u);
		EXPECT_EQ(m_script.m_boxTitles[0].toStdString(), "Converter error");
		// the box quotes the whole line
		EXPECT_EQ(m_script.m_boxTexts[0].toStdString(),
				  "Minimum supported project version number is 5.8.x (current FILE_VERSION = " + std::string(version) + ").\n"
				  "Please use HYGRION 5 to upgrade older projects to at least version 5.8\n"
				  "before importing them to HYGRION 6!");
		EXPECT_FALSE(targetExists());
		EXPECT_EQ(m_script.m_climateSelections, 0);
		EXPECT_EQ(m_script.m_modalRuns, 0);
		// the dialog stays with its start text until the user closes it
		EXPECT_TRUE(m_dlg.isVisible());
		EXPECT_EQ(m_dlg.findChild<QTextEdit *>("textEdit")->toPlainText().left(30).toStdString(),
				  "Converting HYGRION 5 project:\n");
	}
}


TEST_F(HyrProjectImportDialogTest, FileWithoutVersionConvertsWithWarning) {
	m_script.m_modalResult = 1;
	EXPECT_EQ(convertLines(test::convertible({ "[INIT]", "BALANCE_EQUATIONS = ENERGY MOISTURE" })), 1);
	EXPECT_TRUE(m_script.m_boxTexts.empty());
	ASSERT_TRUE(targetExists());
	EXPECT_EQ(written().m_init.m_balanceEquationModule, "BEHeatMoisture");
	// the whole log of a conversion of INIT and a grid, in the converters' order
	const std::string path = m_tmp.file("project.hpj");
	EXPECT_EQ(log(),
			  "Reading '" + path + "'<br>"
			  + warningLine("Missing file version number, conversion may fail for too old projects.")
			  + "Importing MATERIALS section...<br>"
			  + "Grid: 1/1/1<br>"
			  + "Assignments:<br>"
			  + "Balance equation module: BEHeatMoisture<br>"
			  // a new project runs five days
			  + "Simulation time: start in year 2007, at 0 s, duration 5.000 d<br>"
			  + "Importing CLIMATE_CONDITIONS section...<br>"
			  + "Importing BOUNDARY_CONDITIONS section...<br>"
			  + "Generating INTERFACES...<br>"
			  + "Importing FIELD_CONDITIONS section...<br>"
			  + "Importing CONTACT_CONDITIONS section...<br>"
			  + "Importing INITIAL_CONDITIONS section...<br>"
			  + "Importing DEFAULT_CONDITIONS section...<br>"
			  + "Importing GRIDS section...<br>"
			  + "Importing FILES section...<br>"
			  // the solver's trial of what was written
			  + errorLine("The solver refuses the converted project as it is written, for these reasons; mend them in "
						  "the editor (the project check lists them too):")
			  + errorLine("Calculation grid doesn't contain any elements."));
	// the log view shows the log closed
	EXPECT_TRUE(m_dlg.findChild<QTextEdit *>("textEdit")->toPlainText().contains("Importing FILES section..."));
	EXPECT_TRUE(m_script.m_openEnabledAtModalRun);
}


// --- section split ---

TEST_F(HyrProjectImportDialogTest, CommentsAndBlanksBeforeFirstTitle) {
	m_script.m_modalResult = 1;
	EXPECT_EQ(convertLines(test::convertible({ "; written by HYGRION 5", "# another comment", "", "   \t", "[INIT]", "START_YEAR = 1999" })), 1);
	ASSERT_TRUE(targetExists());
	EXPECT_EQ(written().m_init.m_intPara[HYGRION::Init::SIP_START_YEAR].value, 1999);
}


TEST_F(HyrProjectImportDialogTest, TextBeforeFirstTitleEndsConversion) {
	m_script.m_modalResult = 1;
	EXPECT_EQ(convertLines(test::convertible({ "# fine", "NAME = <a&b>", "[INIT]", "START_YEAR = 1999" })), 0);
	EXPECT_FALSE(targetExists());
	EXPECT_NE(log().find(errorLine("Error during project conversion. Detailed error message:")
						 + errorLine("Expected section header in first non-empty line:<br>'NAME = &lt;a&amp;b&gt;'")),
			  std::string::npos) << log();
	// the log is shown and read; the converted project cannot be opened
	EXPECT_EQ(m_script.m_modalRuns, 1);
	EXPECT_FALSE(m_script.m_openEnabledAtModalRun);
	EXPECT_EQ(m_script.m_climateSelections, 0);
}


TEST_F(HyrProjectImportDialogTest, TitleFormsAndRepeatedSections) {
	m_script.m_modalResult = 1;
	EXPECT_EQ(convertLines({
		"FILE_VERSION = 5.10.0",	// a keyword line before any title is no title: refused below
	}), 0);
	EXPECT_FALSE(targetExists());

	EXPECT_EQ(convertLines(test::convertible({
		"[INIT]",
		"START_YEAR = 1999",
		"DIRECTORIES",
		"UNKNOWN_TITLE",
		"INIT=",
		"SALT_SPECIES_IDS = NaCl",
		"[PROJECT_INFO]",
		"FILE_VERSION = 5.10.0",
	})), 1);
	// "[INIT]" and "INIT=" both begin INIT, the second continues it; a word in capitals that is
	// no title is a line of the section before it
	EXPECT_EQ(m_dlg.sections()[HyrProjectImportDialog::S_INIT].lines(),
			  (std::vector<std::string>{ "START_YEAR = 1999", "SALT_SPECIES_IDS = NaCl", "BALANCE_EQUATIONS = ENERGY MOISTURE" }));
	EXPECT_EQ(m_dlg.sections()[HyrProjectImportDialog::S_DIRECTORIES].lines(), (std::vector<std::string>{ "UNKNOWN_TITLE" }));
	ASSERT_TRUE(targetExists());
	const HYGRION::Project p = written();
	EXPECT_EQ(p.m_init.m_intPara[HYGRION::Init::SIP_START_YEAR].value, 1999);
	EXPECT_EQ(p.m_init.m_modelSettingsSalt.m_saltSpeciesIDs, "NaCl");
}


TEST_F(HyrProjectImportDialogTest, HostileTextReachesProjectIntact) {
	// mark-up, control characters and a last line without line end: written and read back; the
	// control characters XML does not allow are left out of the file (DEL is allowed)
	m_script.m_modalResult = 1;
	const std::string species = "<b>a&amp;\x01\x1F\x7F</b>";
	ASSERT_EQ(convert("[PROJECT_INFO]\nFILE_VERSION = 5.10.0\n[DISCRETISATION]\nX_STEPS = 1 m\nY_STEPS = 1 m\nZ_STEPS = 1 m\n"
					  "[INIT]\nBALANCE_EQUATIONS = ENERGY\nSALT_SPECIES_IDS = " + species + "\nSTART_YEAR = 2011"), 1) << log();
	ASSERT_TRUE(targetExists());
	const HYGRION::Project p = written();
	EXPECT_EQ(p.m_init.m_modelSettingsSalt.m_saltSpeciesIDs, "<b>a&amp;\x7F</b>");
	EXPECT_EQ(p.m_init.m_intPara[HYGRION::Init::SIP_START_YEAR].value, 2011);
}


// --- reading, target, writing ---

TEST_F(HyrProjectImportDialogTest, UnreadableFile) {
	for (const std::string & name : { m_tmp.file("missing.hpj"), m_tmp.path() }) {
		SCOPED_TRACE(name);
		m_script.m_boxTexts.clear();
		QString fileName = QString::fromStdString(name);
		EXPECT_EQ(m_dlg.importProject(fileName), 0);
		ASSERT_EQ(m_script.m_boxTexts.size(), 1u);
		EXPECT_EQ(m_script.m_boxTexts[0].toStdString(), "Cannot open/read project file '" + name + "'.");
		EXPECT_EQ(fileName.toStdString(), name);
		EXPECT_TRUE(m_script.m_proposedTarget.isEmpty());
		EXPECT_FALSE(targetExists());
	}
}


TEST_F(HyrProjectImportDialogTest, CancelledTargetClosesDialog) {
	m_script.m_target.clear();
	QString fileName;
	EXPECT_EQ(convert(versionFile("5.10.0", "x"), &fileName), 0);
	EXPECT_EQ(fileName.toStdString(), m_tmp.file("project.hpj"));
	EXPECT_EQ(m_script.m_proposedTarget.toStdString(), m_tmp.file("project.h6p"));
	EXPECT_FALSE(m_dlg.isVisible());
	EXPECT_EQ(m_script.m_climateSelections, 0);
	EXPECT_EQ(m_script.m_modalRuns, 0);
	EXPECT_EQ(test::entries(m_tmp.path()), (std::vector<std::string>{ "project.hpj" }));
}


TEST_F(HyrProjectImportDialogTest, TargetIsWrittenUnderExactlyItsName) {
	m_script.m_target = QString::fromStdString(m_tmp.file("converted.project"));
	m_script.m_modalResult = 1;
	m_script.m_climateFile = " ${Climate Database}/Potsdam.c6b ";
	QString fileName;
	EXPECT_EQ(convert(versionFile("5.10.0", "x"), &fileName), 1);
	EXPECT_EQ(fileName, m_script.m_target);
	EXPECT_EQ(test::entries(m_tmp.path()), (std::vector<std::string>{ "converted.project", "project.hpj" }));
	const HYGRION::Project p = written();
	EXPECT_EQ(p.m_init.m_climateDataFilePath.str(), "${Climate Database}/Potsdam.c6b");
}


TEST_F(HyrProjectImportDialogTest, ProjectGetsDirectoryPlaceholdersOfSettings) {
	HyrSettings & settings = HyrSettings::instance();
	settings.m_directories[HyrSettings::DT_CLIMATE_DATABASE] = "/data/climate";
	settings.m_directories[HyrSettings::DT_EXAMPLES] = "";
	m_script.m_modalResult = 1;
	ASSERT_EQ(convert(versionFile("5.10.0", "x")), 1);
	const std::map<std::string, KOR::Path> & placeholders = m_dlg.project().m_placeholders;
	EXPECT_EQ(placeholders.at("Climate Database").str(), "/data/climate");
	EXPECT_EQ(placeholders.count("Examples"), 0u);
}


TEST_F(HyrProjectImportDialogTest, UnwritableTargetEndsWithRedLinesAndNoFile) {
	// the target's folder is a regular file (permissions do not stop root)
	m_tmp.writeFile("plain", "not a folder");
	m_script.m_target = QString::fromStdString(m_tmp.file("plain/new.h6p"));
	m_script.m_modalResult = 1;
	EXPECT_EQ(convert(versionFile("5.10.0", "x")), 0);
	EXPECT_FALSE(QFile::exists(m_script.m_target));
	EXPECT_EQ(test::entries(m_tmp.path()), (std::vector<std::string>{ "plain", "project.hpj" }));
	EXPECT_NE(log().find(errorLine("Error during project conversion. Detailed error message:")), std::string::npos);
	EXPECT_NE(log().find("Error writing new project file '" + m_tmp.file("plain/new.h6p") + "'.</span><br>"),
			  std::string::npos) << log();
	// the writer's reason is kept in the message
	EXPECT_NE(log().find("Error writing project file"), std::string::npos) << log();
	EXPECT_FALSE(m_script.m_openEnabledAtModalRun);
	EXPECT_EQ(test::readFile(m_tmp.file("plain")), "not a folder");
}


TEST_F(HyrProjectImportDialogTest, ErrorOfTheProgramEndsConversionAndIsReported) {
	// a fault of the program, not of the file, at the climate selection
	m_script.m_fillProject = [](HYGRION::Project &) { throw std::out_of_range("index 7 beyond 3"); };
	m_script.m_modalResult = 1;
	EXPECT_EQ(convert(versionFile("5.10.0", "x")), 0);
	EXPECT_FALSE(targetExists());
	EXPECT_EQ(m_script.m_unexpectedErrors, (std::vector<std::string>{ "index 7 beyond 3" }));
	EXPECT_NE(log().find(errorLine("Error during project conversion. Detailed error message:")
						 + errorLine("index 7 beyond 3")), std::string::npos) << log();
	EXPECT_FALSE(m_script.m_openEnabledAtModalRun);

	// an error of the file is none of the program's
	m_script.m_fillProject = nullptr;
	EXPECT_EQ(convert(versionFile("5.10.0", "x") + "[CONDITIONS]\nDEFAULT_RELHUM = 1 %\n"), 0);
	EXPECT_EQ(m_script.m_unexpectedErrors.size(), 1u);
}


TEST_F(HyrProjectImportDialogTest, FailedConversionKeepsExistingTarget) {
	const std::string old = "<old project/>";
	test::writeFile(m_script.m_target.toStdString(), old);
	m_script.m_modalResult = 1;
	EXPECT_EQ(convertLines(test::convertible({ "[INIT]", "START_TIME = h1" })), 0);
	EXPECT_EQ(test::readFile(m_script.m_target.toStdString()), old);
}


// --- log ---

TEST_F(HyrProjectImportDialogTest, LogMarkUp) {
	m_dlg.logWarning("x");
	EXPECT_EQ(m_dlg.conversionLog().toStdString(), "<span style=\"color:#FFA500\">x</span><br>");
	m_dlg.logError("y");
	m_dlg.logInfo("z");
	EXPECT_EQ(m_dlg.conversionLog().toStdString(),
			  "<span style=\"color:#FFA500\">x</span><br><span style=\"color:#D00000\">y</span><br>z<br>");
}


TEST_F(HyrProjectImportDialogTest, SecondImportStartsAfresh) {
	m_script.m_modalResult = 1;
	ASSERT_EQ(convertLines(test::convertible({ "[INIT]", "START_YEAR = 1999", "SALT_SPECIES_IDS = NaCl" })), 1);
	m_dlg.findOrCreateOnOffSchedule(KOR::Parameter("Start", 8, "h"), KOR::Parameter("End", 17, "h"));
	ASSERT_EQ(m_dlg.project().m_conditions.m_scheduleList.size(), 1u);

	ASSERT_EQ(convertLines(test::convertible({ "[INIT]", "BALANCE_EQUATIONS = ENERGY" })), 1);
	const std::string second = log();
	EXPECT_EQ(m_dlg.conversionLog().toStdString().rfind("<html><body><p>Reading '", 0), 0u);
	EXPECT_EQ(second.find("Reading"), second.rfind("Reading"));
	EXPECT_EQ(second.find("Creating SCHEDULE"), std::string::npos);
	const HYGRION::Project p = written();
	EXPECT_TRUE(p.m_conditions.m_scheduleList.empty());
	EXPECT_EQ(p.m_init.m_intPara[HYGRION::Init::SIP_START_YEAR].value, 2007);
	EXPECT_EQ(p.m_init.m_modelSettingsSalt.m_saltSpeciesIDs, "");
	EXPECT_EQ(p.m_init.m_balanceEquationModule, "BEHeat");
}


// --- schedules ---

TEST_F(HyrProjectImportDialogTest, OnOffSchedules) {
	const std::string name = m_dlg.findOrCreateOnOffSchedule(KOR::Parameter("Start", 8, "h"), KOR::Parameter("End", 17, "h"));
	EXPECT_EQ(name, "On-off 8 h-17 h");
	const std::vector<HYGRION::Schedule> & schedules = m_dlg.project().m_conditions.m_scheduleList;
	ASSERT_EQ(schedules.size(), 1u);
	EXPECT_EQ(schedules[0].m_name, name);
	ASSERT_EQ(schedules[0].m_intervals.size(), 1u);
	const HYGRION::Interval & iv = schedules[0].m_intervals[0];
	EXPECT_DOUBLE_EQ(iv.m_para[HYGRION::Interval::P_START].value, 8 * 3600.0);
	EXPECT_DOUBLE_EQ(iv.m_para[HYGRION::Interval::P_END].value, 17 * 3600.0);
	EXPECT_EQ(iv.m_para[HYGRION::Interval::P_START].IO_unit.name(), "h");
	EXPECT_EQ(iv.m_para[HYGRION::Interval::P_END].IO_unit.name(), "h");
	EXPECT_TRUE(iv.m_para[HYGRION::Interval::P_DURATION].name.empty());
	EXPECT_EQ(m_dlg.conversionLog().toStdString(), "Creating SCHEDULE: On-off 8 h-17 h<br>");

	// the same times in other units reuse it silently, under its first name
	EXPECT_EQ(m_dlg.findOrCreateOnOffSchedule(KOR::Parameter("Start", 480, "min"), KOR::Parameter("End", 1020, "min")), name);
	EXPECT_EQ(schedules.size(), 1u);
	EXPECT_EQ(m_dlg.conversionLog().toStdString(), "Creating SCHEDULE: On-off 8 h-17 h<br>");

	// other times make a second schedule
	EXPECT_EQ(m_dlg.findOrCreateOnOffSchedule(KOR::Parameter("Start", 8, "h"), KOR::Parameter("End", 18, "h")),
			  "On-off 8 h-18 h");
	EXPECT_EQ(schedules.size(), 2u);
}


TEST_F(HyrProjectImportDialogTest, OnOffScheduleWithoutNameIsNotReused) {
	HYGRION::Schedule unnamed;
	HYGRION::Interval iv;
	iv.setStartEnd(8, 17, KOR::Unit("h"));
	unnamed.m_intervals.push_back(iv);
	m_dlg.project().m_conditions.m_scheduleList.push_back(unnamed);
	EXPECT_EQ(m_dlg.findOrCreateOnOffSchedule(KOR::Parameter("Start", 8, "h"), KOR::Parameter("End", 17, "h")),
			  "On-off 8 h-17 h");
	EXPECT_EQ(m_dlg.project().m_conditions.m_scheduleList.size(), 2u);
}


// --- assignments without definition ---

HYGRION::Assignment assignment(HYGRION::Assignment::type_t type, const std::string & name) {
	HYGRION::Assignment a;
	a.m_type = type;
	a.m_referenceName = name;
	a.m_range = HYGRION::Range::fromString("0 0 1 1");
	return a;
}


TEST_F(HyrProjectImportDialogTest, AssignmentsWithoutDefinitionAreRemoved) {
	using A = HYGRION::Assignment;
	HYGRION::Project & p = m_dlg.project();
	HYGRION::MaterialReference brick;
	brick.m_displayName = "Brick";
	p.m_materials.m_materialReferences.push_back(brick);
	HYGRION::InitialCond ic;
	ic.m_name = "ic";
	p.m_conditions.m_icList.push_back(ic);
	HYGRION::FieldCond fc;
	fc.m_name = "fc";
	p.m_conditions.m_fcList.push_back(fc);
	HYGRION::ContactCond kc;
	kc.m_name = "kc";
	p.m_conditions.m_kcList.push_back(kc);
	HYGRION::OutputFile out;
	out.m_name = "out";
	p.m_outputs.m_outputDefinitions.push_back(out);

	p.m_assignments.m_assignmentList = {
		assignment(A::ST_MATERIAL, "Brick"), assignment(A::ST_MATERIAL, "VOID"), assignment(A::ST_MATERIAL, "a<b&c"),
		assignment(A::ST_MATERIAL, "brick"),
		assignment(A::ST_INTERFACE, "no such interface"),
		assignment(A::ST_INITIALCOND, "ic"), assignment(A::ST_INITIALCOND, "ic2"),
		assignment(A::ST_FIELDCOND, "fc"), assignment(A::ST_FIELDCOND, "fc2"),
		assignment(A::ST_CONTACTCOND, "kc"), assignment(A::ST_CONTACTCOND, "kc2"),
		assignment(A::ST_OUTPUT, "out"), assignment(A::ST_OUTPUT, "out2"),
	};
	m_dlg.removeAssignmentsWithoutDefinition();
	std::vector<std::string> kept;
	for (const A & a : p.m_assignments.m_assignmentList)
		kept.push_back(a.m_referenceName);
	EXPECT_EQ(kept, (std::vector<std::string>{ "Brick", "VOID", "no such interface", "ic", "fc", "kc", "out" }));
	EXPECT_EQ(m_dlg.conversionLog().toStdString(),
			  errorLine("Material definition 'a&lt;b&amp;c' not converted, removing assignment to it.")
			  + errorLine("Material definition 'brick' not converted, removing assignment to it.")
			  + errorLine("Initial condition definition 'ic2' not converted, removing assignment to it.")
			  + errorLine("Field condition definition 'fc2' not converted, removing assignment to it.")
			  + errorLine("Contact condition definition 'kc2' not converted, removing assignment to it.")
			  + errorLine("Output definition 'out2' not converted, removing assignment to it."));
}


TEST_F(HyrProjectImportDialogTest, ProjectWithoutMaterialsKeepsOnlyVoidAndInterfaces) {
	using A = HYGRION::Assignment;
	m_script.m_fillProject = [](HYGRION::Project & p) {
		p.m_assignments.m_assignmentList = {
			assignment(A::ST_MATERIAL, "Brick"), assignment(A::ST_MATERIAL, "VOID"),
			assignment(A::ST_INTERFACE, "Outside"), assignment(A::ST_MATERIAL, "Plaster"),
		};
		p.m_assignments.m_assignmentList[2].m_location = A::SL_LEFT;
	};
	m_script.m_modalResult = 1;
	ASSERT_EQ(convert(versionFile("5.10.0", "x")), 1);
	const HYGRION::Project p = written();
	ASSERT_EQ(p.m_assignments.m_assignmentList.size(), 2u);
	EXPECT_EQ(p.m_assignments.m_assignmentList[0].m_referenceName, "VOID");
	EXPECT_EQ(p.m_assignments.m_assignmentList[1].m_referenceName, "Outside");
	EXPECT_NE(log().find(errorLine("Material definition 'Brick' not converted, removing assignment to it.")
						 + errorLine("Material definition 'Plaster' not converted, removing assignment to it.")),
			  std::string::npos) << log();
}


// --- location-climate references ---

/*! Climate conditions Outdoor (tabulated temperature), Heat (tabulated energy source), Sun
	(constant direct radiation) and Const (constant temperature); a boundary condition Wall and a
	field condition Source that refer to them and to an unknown name.
*/
void fillClimateProject(HYGRION::Project & p) {
	using CC = HYGRION::ClimateCond;
	p.m_conditions.m_ccList = {
		climateCondition("Outdoor", CC::CC_TEMPERATURE, CC::CK_TABULATED_DATA),
		climateCondition("Heat", CC::CC_ENERGY_SOURCE, CC::CK_TABULATED_DATA),
		climateCondition("Sun", CC::CC_SW_RADIATION_DIRECT, CC::CK_CONSTANT),
		climateCondition("Const", CC::CC_TEMPERATURE, CC::CK_CONSTANT),
	};
	HYGRION::BoundaryCond bc;
	bc.m_name = "Wall";
	bc.m_type = HYGRION::BoundaryCond::BC_HEAT_CONDUCTION;
	bc.m_kind = HYGRION::BoundaryCond::BK_EXCHANGE;
	bc.m_ccReferences[CC::CC_TEMPERATURE] = "Outdoor";
	bc.m_ccReferences[CC::CC_RELATIVE_HUMIDITY] = "Unknown";
	bc.m_ccReferences[CC::CC_SW_RADIATION_DIRECT] = "Sun";
	p.m_conditions.m_bcList.push_back(bc);
	HYGRION::FieldCond fc;
	fc.m_name = "Source";
	fc.m_type = HYGRION::FieldCond::FC_ENERGY_SOURCE;
	fc.m_ccReferences[CC::CC_ENERGY_SOURCE] = "Heat";
	fc.m_ccReferences[CC::CC_TEMPERATURE] = "Const";
	fc.m_ccReferences[CC::CC_HEAT_FLUX] = "Outdoor";
	p.m_conditions.m_fcList.push_back(fc);
}


void expectRedirectedReferences(const HYGRION::Project & p) {
	using CC = HYGRION::ClimateCond;
	const HYGRION::BoundaryCond & bc = p.m_conditions.m_bcList.at(0);
	EXPECT_EQ(bc.m_ccReferences[CC::CC_TEMPERATURE], "[current location]::Temperature");
	EXPECT_EQ(bc.m_ccReferences[CC::CC_RELATIVE_HUMIDITY], "Unknown");
	EXPECT_EQ(bc.m_ccReferences[CC::CC_SW_RADIATION_DIRECT], "[current location]::SWRadiationDirect");
	const HYGRION::FieldCond & fc = p.m_conditions.m_fcList.at(0);
	// the location climate has no energy source: the reference becomes empty
	EXPECT_EQ(fc.m_ccReferences[CC::CC_ENERGY_SOURCE], "");
	EXPECT_EQ(fc.m_ccReferences[CC::CC_TEMPERATURE], "Const");
	EXPECT_EQ(fc.m_ccReferences[CC::CC_HEAT_FLUX], "[current location]::Temperature");
}


const char * const REDIRECTION_LOG =
	"Referencing climate condition '[current location]::Temperature' from boundary condition 'Wall'<br>"
	"Referencing climate condition '[current location]::SWRadiationDirect' from boundary condition 'Wall'<br>"
	"Referencing climate condition '[current location]::Temperature' from field condition 'Source'<br>"
	"Referencing climate condition '' from field condition 'Source'<br>";


TEST_F(HyrProjectImportDialogTest, CheckedClimateConditionsComeFromLocationClimate) {
	fillClimateProject(m_dlg.project());
	m_dlg.substituteLocationClimateReferences({ true, true, true, false });
	expectRedirectedReferences(m_dlg.project());
	EXPECT_EQ(m_dlg.conversionLog().toStdString(), REDIRECTION_LOG);

	// fewer flags than conditions: the rest count as not checked
	HyrProjectImportDialog other(nullptr);
	fillClimateProject(other.project());
	other.substituteLocationClimateReferences({ true });
	EXPECT_EQ(other.project().m_conditions.m_fcList[0].m_ccReferences[HYGRION::ClimateCond::CC_ENERGY_SOURCE], "Heat");
	EXPECT_EQ(other.project().m_conditions.m_bcList[0].m_ccReferences[HYGRION::ClimateCond::CC_SW_RADIATION_DIRECT], "Sun");
}


/*! The import with the program's own climate selection dialog, answered by a timer that checks
	the rows of the two tabulated conditions and presses OK.
*/
class RealClimateSelection : public HyrProjectImportInteraction {
public:
	explicit RealClimateSelection(HyrProjectImportDialog & dlg) : m_dlg(dlg) {}
	QString targetFileName(QWidget *, const QString & proposed) override { return proposed; }
	void selectClimate(QWidget * parent, const std::vector<HYGRION::ClimateCond> &, QString & file,
					   std::vector<bool> & substituted) override
	{
		fillClimateProject(m_dlg.project());
		test::ModalScript script({ [](QWidget * w) {
			QTableWidget * table = w->findChild<QTableWidget *>("tableWidgetCCDFiles");
			table->item(0, 0)->setCheckState(Qt::Checked);
			table->item(1, 0)->setCheckState(Qt::Checked);
			static_cast<QDialog *>(w)->accept();
		} });
		HyrProjectImportInteraction::selectClimate(parent, m_dlg.project().m_conditions.m_ccList, file, substituted);
		m_classes = script.classes();
	}
	int runModal(QDialog *) override { return QDialog::Accepted; }

	HyrProjectImportDialog &	m_dlg;
	std::string					m_classes;
};


TEST_F(HyrProjectImportDialogTest, ClimateSelectionDialogDecidesReferences) {
	auto interaction = std::make_unique<RealClimateSelection>(m_dlg);
	RealClimateSelection * seen = interaction.get();
	m_dlg.setInteraction(std::move(interaction));
	ASSERT_EQ(convert(versionFile("5.10.0", "x")), 1);
	EXPECT_EQ(seen->m_classes, "HyrProjectImportClimateSelectionDialog");
	expectRedirectedReferences(m_dlg.project());
	EXPECT_NE(log().find(REDIRECTION_LOG), std::string::npos) << log();
	EXPECT_TRUE(m_dlg.project().m_init.m_climateDataFilePath.str().empty());
}


TEST_F(HyrProjectImportDialogTest, ReferencesAndAssignmentsOfAConvertedFile) {
	// climate conditions referred to by a boundary and a field condition, all three taken from
	// the location climate; assignments to conditions the file does not define
	m_script.m_substituted = { true, true, false };
	m_script.m_modalResult = 1;
	ASSERT_EQ(convertLines({
		"[PROJECT_INFO]", "FILE_VERSION = 5.10.0",
		"[INIT]", "BALANCE_EQUATIONS = ENERGY",
		"[DISCRETISATION]", "X_STEPS = 1 1 m", "Y_STEPS = 1 m", "Z_STEPS = 1 m",
		"[CONDITIONS]",
		"[CLIMATE_CONDITIONS]",
		"CLIMATE_COND", "NAME = Outdoor", "TYPE = TEMPER", "KIND = DATLINEAR", "FILENAME = $(CLIMATE_DIR)/T.ccd",
		"CLIMATE_COND", "NAME = Heat", "TYPE = ENESOURCE", "KIND = DATLINEAR", "FILENAME = $(PROJECT_DIR)/Q.ccd",
		"CLIMATE_COND", "NAME = Indoor", "TYPE = TEMPER", "KIND = CONSTANT", "CONSTVALUE = 20 C",
		"[BOUNDARY_CONDITIONS]",
		"BOUND_COND", "NAME = Wall heat", "TYPE = HEATCOND", "KIND = EXCHANGE", "EXCOEFF = 25 W/m2K", "TEMPER = Outdoor",
		"[FIELD_CONDITIONS]",
		"FIELD_COND", "NAME = Heater", "TYPE = ENESOURCE", "ENESOURCE = Heat", "TEMPER = Indoor",
		"[ASSIGNMENTS]",
		"SELECTION", "NAME = Wall heat", "RANGE = 0 0 0 0", "TYPE = BOUNDARYCOND", "LOCATION = LEFT",
		"SELECTION", "NAME = Heater", "RANGE = 1 0 1 0", "TYPE = FIELDCOND", "LOCATION = ELEMENT",
		"SELECTION", "NAME = Nobody", "RANGE = 0 0 1 0", "TYPE = INITIALCOND", "LOCATION = ELEMENT",
		"SELECTION", "NAME = Nothing", "RANGE = 0 0 1 0", "TYPE = FIELDCOND", "LOCATION = ELEMENT",
	}), 1) << log();
	EXPECT_EQ(m_script.m_climateSelections, 1);

	const HYGRION::Project p = written();
	using CC = HYGRION::ClimateCond;
	ASSERT_EQ(p.m_conditions.m_bcList.size(), 1u);
	EXPECT_EQ(p.m_conditions.m_bcList[0].m_ccReferences[CC::CC_TEMPERATURE], "[current location]::Temperature");
	ASSERT_EQ(p.m_conditions.m_fcList.size(), 1u);
	// the location climate has no energy source
	EXPECT_EQ(p.m_conditions.m_fcList[0].m_ccReferences[CC::CC_ENERGY_SOURCE], "");
	EXPECT_EQ(p.m_conditions.m_fcList[0].m_ccReferences[CC::CC_TEMPERATURE], "Indoor");
	std::vector<std::string> assigned;
	for (const HYGRION::Assignment & a : p.m_assignments.m_assignmentList)
		assigned.push_back(a.m_referenceName);
	EXPECT_EQ(assigned, (std::vector<std::string>{ "Heater", "[0, 0, 0] - [0, 0, 0] : Left" }));
	EXPECT_NE(log().find(
		"Referencing climate condition '[current location]::Temperature' from boundary condition 'Wall heat'<br>"
		"Referencing climate condition '' from field condition 'Heater'<br>"
		+ errorLine("Initial condition definition 'Nobody' not converted, removing assignment to it.")
		+ errorLine("Field condition definition 'Nothing' not converted, removing assignment to it.")),
		std::string::npos) << log();
}


// A value in a unit of another kind than its keyword's (a mass for a duration) would make a
// project that the editor and the solver refuse: the conversion ends, naming the line, and writes
// no project. The same lines with units of the right kind convert into a project that opens.
TEST_F(HyrProjectImportDialogTest, ValueInAUnitOfAnotherKindEndsConversionNamingTheLine) {
	const std::vector<std::string> head = { "[PROJECT_INFO]", "FILE_VERSION = 5.10.0", "[INIT]", "BALANCE_EQUATIONS = ENERGY",
											"[DISCRETISATION]", "X_STEPS = 1 m", "Y_STEPS = 1 m", "Z_STEPS = 1 m" };
	const auto outputs = [](const std::string & interval) {
		return std::vector<std::string>{ "[OUTPUTS]", "[GRIDS]", "OUTPUT_GRID", "NAME = hourly", interval };
	};
	const auto initial = [](const std::string & value) {
		return std::vector<std::string>{ "[CONDITIONS]", "[INITIAL_CONDITIONS]", "INIT_COND", "NAME = Warm",
										 "TYPE = TEMPER", value };
	};
	const auto defaults = [](const std::string & value) {
		return std::vector<std::string>{ "[CONDITIONS]", "[DEFAULT_CONDITIONS]", value };
	};
	const struct {
		std::vector<std::string>	refused;
		std::string					line;		// as the log names it
		std::string					unit;		// the keyword's
		std::vector<std::string>	converted;	// the same with a unit of the right kind
	} cases[] = {
		{ outputs("  INTERVAL = 10 t 1 h"), "INTERVAL = 10 t 1 h", "'10 t' in a unit that cannot be converted to 'd'",
		  outputs("  INTERVAL = 10 d 1 h") },
		{ outputs("  INTERVAL = 10 d 1 kg"), "INTERVAL = 10 d 1 kg", "'1 kg' in a unit that cannot be converted to 'h'",
		  outputs("  INTERVAL = 10 d 60 min") },
		{ initial("VALUE = 20 kg"), "VALUE = 20 kg", "'20 kg' in a unit that cannot be converted to 'C'",
		  initial("VALUE = 293.15 K") },
		{ defaults("DEFAULT_RELHUM = 80 h"), "DEFAULT_RELHUM = 80 h", "'80 h' in a unit that cannot be converted to '%'",
		  defaults("DEFAULT_RELHUM = 80 %") },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.line);
		QFile::remove(m_script.m_target);
		EXPECT_EQ(convertLines(head + c.refused), 0);
		EXPECT_FALSE(targetExists());
		EXPECT_FALSE(m_script.m_openEnabledAtModalRun);
		EXPECT_NE(log().find("has the value " + c.unit + " (line '" + c.line + "')."), std::string::npos) << log();

		m_script.m_modalResult = 1;
		EXPECT_EQ(convertLines(head + c.converted), 1) << log();
		ASSERT_TRUE(targetExists());
		EXPECT_NO_THROW(written());
		m_script.m_modalResult = 0;
	}
}


// --- the real dialogs ---

TEST_F(HyrProjectImportDialogTest, RealDialogsOpenConvertedProject) {
	m_dlg.setInteraction(nullptr);
	const QString target = QString::fromStdString(m_tmp.file("real.h6p"));
	test::ModalScript script({
		test::chooseFile(target),
		[](QWidget * w) { static_cast<QDialog *>(w)->accept(); },
		[](QWidget * w) {
			QPushButton * open = w->findChild<QPushButton *>("pushButtonOpen");
			if (open != nullptr && open->isEnabled())
				open->click();
			else
				static_cast<QDialog *>(w)->reject();
		},
	});
	QString fileName;
	EXPECT_EQ(convert(versionFile("5.10.0", "x"), &fileName), 1);
	EXPECT_EQ(script.classes(), "QFileDialog, HyrProjectImportClimateSelectionDialog, HyrProjectImportDialog");
	EXPECT_EQ(fileName, target);
	EXPECT_TRUE(QFile::exists(target));
}


TEST_F(HyrProjectImportDialogTest, RealBoxShowsRefusedLineAsPlainText) {
	m_dlg.setInteraction(nullptr);
	Qt::TextFormat format = Qt::RichText;
	test::ModalScript script({
		test::chooseFile(m_script.m_target),
		[&format](QWidget * w) {
			if (QMessageBox * box = qobject_cast<QMessageBox *>(w))
				format = box->textFormat();
			static_cast<QDialog *>(w)->reject();
		},
	});
	EXPECT_EQ(convert(versionFile("5.7.4 <b>old</b>", "x")), 0);
	ASSERT_EQ(script.m_seen.size(), 2u);
	EXPECT_EQ(script.m_seen[1].m_title.toStdString(), "Converter error");
	EXPECT_TRUE(script.m_seen[1].m_text.contains("(current FILE_VERSION = 5.7.4 <b>old</b>)"));
	EXPECT_EQ(format, Qt::PlainText);
	EXPECT_FALSE(targetExists());
}

} // namespace


// A misspelt keyword gives no value without a word: the conversion names every line it does not
// use with its number and section, and takes nothing from it; keywords are whole words, so that
// "INTERVALS" and "MY_INTERVAL" are no intervals. A switch or name of a fixed list whose value
// is none of its words is named too, with the words, and the default taken. The lines of an
// embedded material count as well: the material reader passes over a keyword or a function it
// does not know, and the line is named with its number in the imported file. With the right
// keyword and word the value is taken and nothing is named.
TEST(HyrProjectImportDialogKeywords, MisspeltKeywordsAreNamedWithTheirLineAndGiveNoValue) {
	enum Place { INIT, BOUNDARY_CONDITION, DEFAULTS, GRID, FORMAT, CLIMATE_CONDITION, MATERIAL_PARAMETERS,
				 MATERIAL_FUNCTIONS, CONTACT_CONDITION };
	enum Naming {
		TAKEN,				// the right keyword and value: the value is in the project
		UNUSED,				// named as not used, nothing taken
		NOT_UNDERSTOOD		// named as a value not understood, the default taken
	};
	struct Case {
		Place			place;
		std::string		line;		// the line written there
		Naming			naming;
		std::string		known;		// NOT_UNDERSTOOD: the words named
	};
	const Case cases[] = {
		{ INIT, "DURATION = 20 d", TAKEN, "" },
		{ INIT, "DURATIONS = 20 d", UNUSED, "" },
		{ INIT, "START_YEAR = 1999", TAKEN, "" },
		{ INIT, "START_YEARS = 1999", UNUSED, "" },
		{ INIT, "BALANCE_EQUATIONSS = ENERGY", UNUSED, "" },
		{ BOUNDARY_CONDITION, "WALLDATA = North", TAKEN, "" },
		{ BOUNDARY_CONDITION, "WALLDATAS = North", UNUSED, "" },
		{ BOUNDARY_CONDITION, "BF_USE_VAPOR_PRESSURE = yes", TAKEN, "" },
		{ BOUNDARY_CONDITION, "BF_USE_VAPOR_PRESSURE = ja", NOT_UNDERSTOOD, "yes, no" },
		{ DEFAULTS, "DEFAULT_TEMPERATURE = 5 C", TAKEN, "" },
		{ DEFAULTS, "DEFAULT_TEMPERATURES = 5 C", UNUSED, "" },
		{ GRID, "INTERVAL = 355 d 1 d", TAKEN, "" },
		{ GRID, "INTERVALS = 355 d 1 d", UNUSED, "" },
		{ GRID, "MY_INTERVAL = 355 d 1 d", UNUSED, "" },
		{ FORMAT, "BINARY = yes", TAKEN, "" },
		{ FORMAT, "BINARYS = yes", UNUSED, "" },
		// the words are lower case
		{ FORMAT, "BINARY = YES", NOT_UNDERSTOOD, "yes, no" },
		// (in place of the format's TYPE line) a field or a flux: another word is read as flux, which
		// the format does not give
		{ FORMAT, "TYPE = FIELDS", NOT_UNDERSTOOD, "FIELD, FLUX" },
		{ CLIMATE_CONDITION, "CYCLIC_DATA = no", TAKEN, "" },
		{ CLIMATE_CONDITION, "CYCLIC_DATA = maybe", NOT_UNDERSTOOD, "yes, no" },
		{ CLIMATE_CONDITION, "CYCLIC_DATA = No", NOT_UNDERSTOOD, "yes, no" },
		{ CLIMATE_CONDITION, "CYCLIC_DATA =", NOT_UNDERSTOOD, "yes, no" },
		{ CLIMATE_CONDITION, "USE_INTERPOLATION = nein", NOT_UNDERSTOOD, "yes, no" },
		{ CLIMATE_CONDITION, "EXTEND_DATA = true", NOT_UNDERSTOOD, "yes, no" },
		{ CLIMATE_CONDITION, "CYCLIC_DATAS = no", UNUSED, "" },
		{ MATERIAL_PARAMETERS, "MEW = 7 -", TAKEN, "" },
		{ MATERIAL_PARAMETERS, "MEWS = 7 -", UNUSED, "" },
		{ MATERIAL_PARAMETERS, "lambda = 0.5 W/mK", UNUSED, "" },
		{ MATERIAL_FUNCTIONS, "FUNCTION = mew(RH)", TAKEN, "" },
		{ MATERIAL_FUNCTIONS, "FUNCTION = mew(rh)", UNUSED, "" },
		// in any letter case; a kind, which a foil needs not, is one of the four
		{ CONTACT_CONDITION, "SD_POSITIVE_DIRECTION = YES", TAKEN, "" },
		{ CONTACT_CONDITION, "SD_POSITIVE_DIRECTION = ja", NOT_UNDERSTOOD, "yes, no" },
		{ CONTACT_CONDITION, "KIND = EXCHANGES", NOT_UNDERSTOOD,
		  "DIRECTION_DEPENDENT, DIRECTION_INDEPENDENT, EXCHANGE, EXCHANGE_VEL" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.line);
		const auto at = [&c](Place place) { return c.place == place ? std::vector<std::string>{ "  " + c.line }
																	: std::vector<std::string>(); };
		// a plaster embedded in the file, when the line goes into its data
		const bool material = c.place == MATERIAL_PARAMETERS || c.place == MATERIAL_FUNCTIONS;
		const std::vector<std::string> materials = !material ? std::vector<std::string>()
			: plasterSection(c.place == MATERIAL_PARAMETERS ? c.line : "", c.place == MATERIAL_FUNCTIONS ? c.line : "");
		const std::vector<std::string> lines = std::vector<std::string>{
			"[PROJECT_INFO]", "FILE_VERSION = 5.10.0",
			"[INIT]", "BALANCE_EQUATIONS = ENERGY MOISTURE" } + at(INIT) + materials + std::vector<std::string>{
			"[CONDITIONS]" } + (c.place == BOUNDARY_CONDITION ? std::vector<std::string>{
			"[WALLS]", "WALL_DATA", "  NAME = North", "  ORIENTATION = 0 Deg", "  INCLINATION = 90 Deg" }
			: std::vector<std::string>()) + std::vector<std::string>{
			"[CLIMATE_CONDITIONS]",
			"CLIMATE_COND", "  NAME = Outdoor air", "  TYPE = TEMPER", "  KIND = CONSTANT", "  CONSTVALUE = -5 C" }
			+ at(CLIMATE_CONDITION) + std::vector<std::string>{
			"[BOUNDARY_CONDITIONS]",
			"BOUND_COND", "  NAME = Outside", "  TYPE = HEATCOND", "  KIND = EXCHANGE", "  EXCOEFF = 25 W/m2K",
			"  TEMPER = Outdoor air" } + at(BOUNDARY_CONDITION) + (c.place == CONTACT_CONDITION ? std::vector<std::string>{
			"[CONTACT_CONDITIONS]", "CONTACT_COND", "  NAME = Foil", "  TYPE = FOIL", "  VAPDIFFRES = 2 m" }
			: std::vector<std::string>()) + at(CONTACT_CONDITION) + std::vector<std::string>{
			"[DEFAULT_CONDITIONS]", "  DEFAULT_RELHUM = 60 %" } + at(DEFAULTS) + std::vector<std::string>{
			"[DISCRETISATION]", "X_STEPS = 1 m", "Y_STEPS = 1 m", "Z_STEPS = 1 m",
			"[ASSIGNMENTS]",
			"SELECTION", "  NAME = Outside", "  RANGE = 0 0 0 0", "  TYPE = BOUNDARYCOND", "  LOCATION = LEFT",
			"SELECTION", "  NAME = T.out", "  RANGE = 0 0 0 0", "  TYPE = FIELDOUTPUT", "  LOCATION = ELEMENT",
			"[OUTPUTS]",
			"[GRIDS]", "OUTPUT_GRID", "  NAME = hourly", "  INTERVAL = 10 d 1 h" } + at(GRID) + std::vector<std::string>{
			"[FORMATS]", "OUTPUT_FORMAT", "  NAME = temperature" } + (c.line.rfind("TYPE =", 0) == 0 ? at(FORMAT)
			: std::vector<std::string>{ "  TYPE = FIELD" }) + std::vector<std::string>{ "  FIELD_TYPE = TEMPER",
			"  SPACE_TYPE = SINGLE", "  TIME_TYPE = NONE" } + (c.line.rfind("TYPE =", 0) == 0 ? std::vector<std::string>()
			: at(FORMAT)) + std::vector<std::string>{
			"[FILES]", "OUTPUT_FILE", "  NAME = T.out", "  OUTPUT_GRID = hourly", "  OUTPUT_FORMAT = temperature" };
		// the number of the line that holds 'text'
		const auto numberOf = [&lines](const std::string & text) {
			std::size_t number = 0;
			while (number < lines.size() && lines[number] != "  " + text)
				++number;
			return number + 1;
		};

		// a dialog of its own for each file, so that nothing of the one before is seen
		class Import : public test::ImportTest {
		public:
			void TestBody() override {}
			using test::ImportTest::convertLines;
			using test::ImportTest::log;
			using test::ImportTest::written;
			using test::ImportTest::m_script;
			using test::ImportTest::m_tmp;
		} import;
		import.m_script.m_modalResult = 1;
		ASSERT_EQ(import.convertLines(lines), 1) << import.log();
		const std::string log = import.log();
		const char * const sections[] = { "INIT", "CONDITIONS", "CONDITIONS", "OUTPUTS", "OUTPUTS", "CONDITIONS",
										  "MATERIALS", "MATERIALS", "CONDITIONS" };
		std::string named;
		// the wall in front of it that no boundary condition names any more is not used either
		if (c.place == BOUNDARY_CONDITION && c.line != "WALLDATA = North")
			for (const char * wallLine : { "NAME = North", "ORIENTATION = 0 Deg", "INCLINATION = 90 Deg" })
				named += test::unusedLine(numberOf(wallLine), "CONDITIONS", wallLine);
		if (c.naming == UNUSED)
			named += test::unusedLine(numberOf(c.line), sections[c.place], c.line);
		if (c.naming == NOT_UNDERSTOOD)
			named += test::notUnderstoodLine(numberOf(c.line), sections[c.place], c.known, c.line);
		// the format is of no output file then: the rest of its lines is not used
		if (c.line == "TYPE = FIELDS")
			for (const char * formatLine : { "FIELD_TYPE = TEMPER", "SPACE_TYPE = SINGLE", "TIME_TYPE = NONE" })
				named += test::unusedLine(numberOf(formatLine), "OUTPUTS", formatLine);
		EXPECT_EQ(test::unusedLinesOf(log), named);
		// counted by hand: the line that follows the four of the climate condition's block
		if (c.line == "CYCLIC_DATA = maybe") {
			EXPECT_NE(log.find("The value of line 12 in section CONDITIONS is not understood (known: yes, no), the default "
							   "is taken: 'CYCLIC_DATA = maybe'"), std::string::npos) << log;
		}

		const HYGRION::Project p = import.written();
		const KOR::Parameter & duration = p.m_init.m_interval.m_para[HYGRION::Interval::P_DURATION];
		// 20 d = 1728000 s; the new project's 5 d = 432000 s
		EXPECT_DOUBLE_EQ(duration.value, c.line == "DURATION = 20 d" ? 1728000 : 432000);
		EXPECT_EQ(p.m_init.m_intPara[HYGRION::Init::SIP_START_YEAR].value, c.line == "START_YEAR = 1999" ? 1999 : 2007);
		EXPECT_EQ(p.m_init.m_balanceEquationModule, "BEHeatMoisture");
		ASSERT_EQ(p.m_conditions.m_interfaceList.size(), 1u);
		// named after its wall; else after its place
		EXPECT_EQ(p.m_conditions.m_interfaceList[0].m_name,
				  c.line == "WALLDATA = North" ? "North" : "[0, 0, 0] - [0, 0, 0] : Left");
		const KOR::Parameter & temperature = p.m_init.m_defaultInitialCondition[HYGRION::Init::DIC_TEMPERATURE];
		const KOR::Parameter & humidity = p.m_init.m_defaultInitialCondition[HYGRION::Init::DIC_RELATIVE_HUMIDITY];
		// 5 C = 278.15 K; the new project's 20 C
		EXPECT_DOUBLE_EQ(temperature.value, c.line == "DEFAULT_TEMPERATURE = 5 C" ? 278.15 : 293.15);
		// 60 % is held as 0.6
		EXPECT_DOUBLE_EQ(humidity.value, 0.6);
		ASSERT_EQ(p.m_outputs.m_grids.size(), 1u);
		EXPECT_EQ(p.m_outputs.m_grids[0].m_intervals.size(), c.line == "INTERVAL = 355 d 1 d" ? 2u : 1u);
		const bool binary = log.find("Some output file formats had binary output format selected.") != std::string::npos;
		EXPECT_EQ(binary, c.line == "BINARY = yes");
		EXPECT_EQ(p.m_outputs.m_outputDefinitions.size(), c.line == "TYPE = FIELDS" ? 0u : 1u);

		// a switch is defined only by its right word; else the new condition's default holds
		using BC = HYGRION::BoundaryCond;
		ASSERT_EQ(p.m_conditions.m_bcList.size(), 1u);
		EXPECT_EQ(p.m_conditions.m_bcList[0].m_flag[BC::F_USE_VAPOR_PRESSURE].m_name.empty(),
				  c.line != "BF_USE_VAPOR_PRESSURE = yes");
		using CC = HYGRION::ClimateCond;
		ASSERT_EQ(p.m_conditions.m_ccList.size(), 1u);
		const CC & cc = p.m_conditions.m_ccList[0];
		// (a new climate condition is cyclic and interpolates)
		EXPECT_EQ(cc.m_flag[CC::F_CYCLIC].isEnabled(), c.line != "CYCLIC_DATA = no");
		EXPECT_TRUE(cc.m_flag[CC::F_USE_INTERPOLATION].isEnabled());
		EXPECT_FALSE(cc.m_flag[CC::F_EXTEND_DATA].isEnabled());

		using KC = HYGRION::ContactCond;
		ASSERT_EQ(p.m_conditions.m_kcList.size(), c.place == CONTACT_CONDITION ? 1u : 0u);
		if (c.place == CONTACT_CONDITION) {
			const KC & kc = p.m_conditions.m_kcList[0];
			EXPECT_EQ(kc.m_flag[KC::F_SD_POSITIVE_DIRECTION].isEnabled(), c.line == "SD_POSITIVE_DIRECTION = YES");
			EXPECT_EQ(kc.m_kind, KC::NUM_KK);
		}

		// the embedded material, as its file holds it: the value of the right keyword only
		ASSERT_EQ(p.m_materials.m_materialReferences.size(), material ? 1u : 0u);
		if (material) {
			MM::Material plaster;
			plaster.read(KOR::Path(import.m_tmp.file("materials/Plaster_100000.m6")));
			EXPECT_DOUBLE_EQ(plaster.m_paraTransport[MM::Material::MEW].value, c.line == "MEW = 7 -" ? 7 : 0);
			EXPECT_DOUBLE_EQ(plaster.m_paraTransport[MM::Material::LAMBDA].value, 0.07);
			EXPECT_EQ(plaster.m_moistureTransport[MM::MD_U].m_functions[MM::MoistureTransport::F_MEW_RH].m_x.size(),
					  c.line == "FUNCTION = mew(RH)" ? 4u : 0u);
		}
	}
}


// The German program names a line it does not use, one of an embedded material too, and a value
// it does not understand in German.
TEST_F(HyrProjectImportDialogTest, UnusedLineIsNamedInTheProgramsLanguage) {
	const test::German german;
	ASSERT_TRUE(german.m_loaded);
	m_script.m_modalResult = 1;
	ASSERT_EQ(convertLines(test::convertible(std::vector<std::string>{
		"[PROJECT_INFO]", "FILE_VERSION = 5.10.0", "[INIT]", "DURATIONS = 20 d" }
		+ plasterSection("MEWS = 7 -", "") + std::vector<std::string>{
		"[CONDITIONS]", "[CLIMATE_CONDITIONS]",
		"CLIMATE_COND", "  NAME = Outdoor air", "  TYPE = TEMPER", "  KIND = CONSTANT", "  CONSTVALUE = -5 C",
		"  CYCLIC_DATA = maybe" })), 1) << log();
	// counted by hand: lines 4, 17 (the thirteenth of the plaster's section) and 36 (the last of
	// the climate condition's block); none in English
	EXPECT_EQ(test::unusedLinesOf(log()), "");
	const std::string named = warningLine("Zeile 4 im Abschnitt INIT wird beim Import nicht verwendet und übergangen: "
										  "'DURATIONS = 20 d'")
		+ warningLine("Zeile 17 im Abschnitt MATERIALS wird beim Import nicht verwendet und übergangen: 'MEWS = 7 -'")
		+ warningLine("Der Wert der Zeile 36 im Abschnitt CONDITIONS wird nicht verstanden (bekannt: yes, no), die "
					  "Vorgabe wird übernommen: 'CYCLIC_DATA = maybe'");
	EXPECT_NE(log().find(named), std::string::npos) << log();
}
