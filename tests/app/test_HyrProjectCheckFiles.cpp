/*
 * Runs the HyrProjectCheck functions that touch the disk against projects built in memory and
 * compares what they report with literal text. A test makes a Fixture, fills its project and
 * temporary folder through small builder functions, calls one check and flattens the returned
 * objects to strings with idsAndNames() or describe(). The table tests build a new Fixture per
 * row, so files, settings and assignments of one row cannot reach the next. Three things are
 * shared by the whole process: the active message handler, the default QLocale and the installed
 * translators. A test that changes one of them must put it back before it ends, or later tests see
 * other texts. The expected strings hold ids, severities, line order and wording, so a changed
 * message text shows up here.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <KOR_Constants.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageHandlerRegistry.h>
#include <KOR_MessageIndentor.h>
#include <KOR_Path.h>
#include <KOR_Unit.h>

#include <HYGRION_Assignment.h>
#include <HYGRION_BoundaryCond.h>
#include <HYGRION_ClimateCond.h>
#include <HYGRION_FieldCond.h>
#include <HYGRION_Init.h>
#include <HYGRION_Interface.h>
#include <HYGRION_KeywordList.h>
#include <HYGRION_MaterialReference.h>
#include <HYGRION_Project.h>
#include <HYGRION_SolverSettings.h>

#include <MM_Material.h>
#include <MM_MoistureStorage.h>
#include <MM_MoistureTransport.h>
#include <MM_Utils.h>

#include <MTEO_ClimateDataLoader.h>

#include <RESFILE_ResFile.h>

#include "AppTestSupport.h"
#include "GermanTexts.h"
#include "HyrMaterialGrading.h"
#include "HyrProjectCheck.h"
#include "HyrProjectHandler.h"
#include "HyrSettings.h"
#include "ProjectCheckTestSupport.h"
#include "TestMessageCapture.h"

// The checks that read files: materials, field conditions over their materials, the climate
// data container and the custom location, what interfaces need from the container, and the data
// files of tabulated climate conditions. Material, climate and output files are written by the
// libraries into a temporary folder.

namespace {

using HYGRION::Assignment;
using HYGRION::BoundaryCond;
using HYGRION::ClimateCond;
using HYGRION::FieldCond;
using HYGRION::Init;
using HYGRION::Interface;
using EW = MM::ErrorOrWarning;
using M = HyrProjectCheckMessage;
using O = HyrProjectCheckObject;
using E = HyrProjectCheckExplanation;

/*! "id name" per message of the result, in order. */
std::vector<std::string> idsAndNames(const std::vector<O> & result) {
	// An object with two messages gives two entries that repeat its name, and an object without
	// messages gives none. An empty vector therefore says that no message was reported, not that
	// the result holds no objects.
	std::vector<std::string> v;
	for (const O & o : result)
		for (const M & m : o.m_messages)
			v.push_back(m.m_id.toStdString() + " " + o.m_name.toStdString());
	return v;
}

/*! Everything of the objects of a result: per object category, severity and name, per message
	severity, id and text, per line "kind: text".
*/
std::string describe(const std::vector<O> & result) {
	// The enumerations go in as their numbers, so the expected strings depend on the enumerators'
	// values and not on their names. In "1 3 Lost" the object has category 1 and severity 3; the
	// next line starts with the severity of the message itself.
	std::string s;
	for (const O & o : result) {
		s += std::to_string(o.m_category) + " " + std::to_string(o.m_severity) + " " + o.m_name.toStdString() + "\n";
		// Messages and explanations are written in the order in which the check stored them. A
		// changed order fails the comparison even if the content is the same.
		for (const M & m : o.m_messages) {
			s += std::to_string(m.m_severity) + " " + m.m_id.toStdString() + " " + m.m_text.toStdString() + "\n";
			for (const E & e : m.m_explanations)
				s += std::to_string(e.m_kind) + ": " + e.m_text.toStdString() + "\n";
		}
	}
	return s;
}

// Sets the name as well as the state. A flag with a state but no name counts as not set in the
// checks, as the rows with the unnamed ice flag show, so setting m_state alone does not switch a
// feature on.
void setFlag(KOR::Flag & flag, const char * category, int index, bool state) {
	flag.m_name = HYGRION::KeywordList::Keyword(category, index);
	flag.m_state = state;
}

// The enumerator serves both as index into m_flag and as index into the keyword list, which keeps
// the flag's name and its position together.
void setInitFlag(Init & init, Init::flag_t flag, bool state = true) {
	setFlag(init.m_flag[flag], "Init::flag_t", flag, state);
}

/*! Settings with every flag unset (a new Init switches the Kirchhoff potential and strict
	material checks on).
*/
Init allFlagsOff() {
	// Tests start from this so that a finding depends on the flags they set themselves and not on
	// the defaults of Init.
	Init init;
	// Assigning a default flag removes the name together with the state, so the flag looks like
	// one that the project file does not mention.
	for (KOR::Flag & flag : init.m_flag)
		flag = KOR::Flag();
	return init;
}

/*! A project handler holding a project, the settings it resolves placeholders with, and a
	folder for the files of a test.
*/
struct Fixture {
	// The members are constructed before this body runs, so the settings, the folder and the
	// handler can all be used here.
	Fixture() {
		// Has to come before project(), which hands out the project of the handler.
		m_handler.createProject();
		// "${Material Database}" is this folder's "db"
		m_settings.m_settings.m_directories[0] = QString::fromStdString(m_dir.path() + "/db");
		// The folder must exist before a test writes a material to "db/...", because opening a
		// file for writing does not create its folder. One climate test also uses it as a path
		// that exists but is no file.
		std::filesystem::create_directories(m_dir.path() + "/db");
	}
	// Returns the handler's own project by reference. Changes made through it are what the checks
	// see when they are given project() and m_handler together.
	HYGRION::Project & project() { return m_handler.project(); }
	// Only joins the strings; neither the file nor a subfolder is created. Tests use it for files
	// that are meant to be missing as well.
	std::string path(const std::string & name) const { return m_dir.path() + "/" + name; }

	// The order of these three members matters: they are destroyed in reverse, so the handler goes
	// first, then the folder, and the settings last.
	test::SettingsScope		m_settings{ false };
	test::TempDir			m_dir;
	HyrProjectHandler		m_handler;
};

void assign(HYGRION::Project & p, Assignment::type_t type, const std::string & name, unsigned int x1, unsigned int y1,
			unsigned int z1, unsigned int x2, unsigned int y2, unsigned int z2,
			Assignment::location_t location = Assignment::SL_ELEMENT)
{
	// The indices count from 0 and both ends belong to the range: x1 = 0 and x2 = 2 cover three
	// columns. Nothing is compared with the grid here, which lets tests pass ranges that are
	// reversed or reach beyond it.
	Assignment a(type);
	a.m_location = location;
	a.m_referenceName = name;
	a.m_range.set(x1, y1, z1, x2, y2, z2);
	// Assignments are appended, so the order of the calls is the order in the project. The
	// thickness comparison of the field conditions relies on it, since the first assignment is its
	// reference.
	p.m_assignments.m_assignmentList.push_back(a);
}

// The vectors hold element widths in metres, one entry per element, so their sizes give the
// numbers of columns, rows and planes. An empty vector leaves the grid without elements in that
// direction.
void grid(HYGRION::Project & p, std::vector<double> x, std::vector<double> y, std::vector<double> z) {
	p.m_discretization.m_xSteps.m_data = x;
	p.m_discretization.m_ySteps.m_data = y;
	p.m_discretization.m_zSteps.m_data = z;
}

// Links a display name to a file. Assignments refer to the name, and the file may be missing or
// start with a placeholder, because nothing is opened here.
void reference(HYGRION::Project & p, const std::string & name, const std::string & file) {
	HYGRION::MaterialReference ref;
	ref.m_displayName = name;
	ref.m_filename = KOR::Path(file);
	p.m_materials.m_materialReferences.push_back(ref);
}


// *** Materials ***

/*! The brick of the test data: hygrothermal, with Kl(Thetal), THETA_EFF and a clean check. */
MM::Material brick() {
	// Reads the file anew and returns the material by value, so every fixture below can alter its
	// own copy without changing what another one gets.
	MM::Material m;
	m.read(KOR::Path(std::string(HYGRION_TEST_DATA_DIR) + "/materials/brick_hygrothermal_7.m6"));
	return m;
}

// Returns a reference into the given material, so callers can replace the table in place. It must
// not be used after that material is gone.
KOR::LinearSpline & function(MM::Material & m, MM::MoistureTransport::Functions f) {
	return m.m_moistureTransport[MM::MD_U].m_functions[f];
}

/*! Kl(Thetal) falling between 0.1 and 0.2: not monotonic (strict-check condition). */
MM::Material klFalling() {
	// The value drops from -10 at 0.1 to -14 at 0.2 and rises again to -8 at 0.28. One falling
	// segment is enough for the NOT_MONOTONIC result; the rest of the brick stays as read.
	MM::Material m = brick();
	MM::replace_table(function(m, MM::MoistureTransport::F_LGKL_THETAL), { 0, 0.1, 0.2, 0.28 }, { -20, -10, -14, -8 },
					  "test", "[test]");
	return m;
}

/*! Brick whose Dl(Thetal) beside its Kl(Thetal) falls (strict-check condition on Dl). */
MM::Material dlFallingBesideKl() {
	// Here the drop is from -8 at 0.1 to -9 at 0.2. The Kl(Thetal) table of the brick is kept on
	// purpose: its presence makes the fault in Dl(Thetal) irrelevant, so it is graded as a warning
	// even under strict checks.
	MM::Material m = brick();
	MM::replace_table(function(m, MM::MoistureTransport::F_LGDL_THETAL), { 0, 0.1, 0.2, 0.28 }, { -12, -8, -9, -7 },
					  "test", "[test]");
	return m;
}

/*! Dl(Thetal) instead of Kl(Thetal): a conflict under the Kirchhoff-potential condition. */
MM::Material dlOnly() {
	// The Dl(Thetal) values rise throughout (-12, -10, -9, -7), so the material shows the conflict
	// without a monotony finding on the same function.
	MM::Material m = brick();
	// Both the Kl(Thetal) table and the KLEFF parameter are removed, so that nothing of the Kl
	// description remains beside the new Dl(Thetal) table.
	function(m, MM::MoistureTransport::F_LGKL_THETAL) = KOR::LinearSpline();
	m.m_paraTransport[MM::Material::KLEFF].clear();
	MM::replace_table(function(m, MM::MoistureTransport::F_LGDL_THETAL), { 0, 0.1, 0.2, 0.28 }, { -12, -10, -9, -7 },
					  "test", "[test]");
	return m;
}

/*! mwu(T) ending above 0 C: a potential error under the ice condition. */
MM::Material mwuAboveFreezing() {
	// The table ends at 275 K, which is 1.85 K above the freezing point of 273.15 K. Its values
	// rise (1, 5, 20), so the end of the temperature range is what the LAST_X_VALUE result is
	// about.
	MM::Material m = brick();
	MM::replace_table(m.m_moistureStorage.m_functions[MM::MoistureStorage::F_MWU_T], { 250, 260, 275 }, { 1, 5, 20 },
					  "test", "[test]");
	return m;
}

/*! The graded result of the given kind about the given item; severity -1 when there is none. */
int gradedSeverity(const std::vector<EW> & results, unsigned int kind, MM::FunctionParameterType item) {
	// Kind and item must both match and the first match decides. The -1 keeps "no such result"
	// apart from severity 0, so a row cannot pass because its finding has disappeared.
	for (const EW & r : results)
		if (r.m_errorType == kind && r.m_item == item)
			return HYGRION::materialCheckSeverity(r);
	return -1;
}

} // namespace


// Goes from the single result to the whole project: first the mapping of the two flags to a
// number, then the highest number of a list, then the results that change their grade with the
// model settings.
TEST(HyrProjectCheckMaterials, GradingOfResults) {
	// the severity scale of the two flags
	EXPECT_EQ(HYGRION::materialCheckSeverity(EW(false, false)), 0);
	// The first flag stands for an error and the second for a warning. Both together mean a
	// potential error, which ranks between them: none 0, warning 1, potential error 2, error 3.
	EXPECT_EQ(HYGRION::materialCheckSeverity(EW(false, true)), 1);
	EXPECT_EQ(HYGRION::materialCheckSeverity(EW(true, true)), 2);
	EXPECT_EQ(HYGRION::materialCheckSeverity(EW(true, false)), 3);
	// An empty list gives 0, the same as a list of results without a flag. The highest value
	// stands in the middle of the next list, so taking the first or the last entry would fail.
	EXPECT_EQ(HYGRION::maxMaterialCheckSeverity({}), 0);
	EXPECT_EQ(HYGRION::maxMaterialCheckSeverity({ EW(false, true), EW(true, true), EW(false, false) }), 2);
	// Makes sure that the unaltered brick has no finding. The fixtures derived from it then owe
	// their findings to their own change.
	EXPECT_EQ(HYGRION::maxMaterialCheckSeverity(HYGRION::checkMaterialForModel(brick(), false, false)), 0);

	// air transport has no setting here: never an error, whatever is switched on
	Init all;
	// Switches on every flag by its index, each with its keyword, so no setting that the project
	// knows is left out.
	for (int f = 0; f < Init::NUM_SF; ++f)
		setInitFlag(all, static_cast<Init::flag_t>(f));
	// Both flags are set, so this is a potential error of severity 2, and its model option is air
	// transport. becomesError() has to return false for it even though all flags of the project
	// are on.
	const EW air(true, true, EW::CONFLICTING_FUNCTIONS, MM::FPT_KG_THETA_L, MM::NUM_FPT, "", EW::AIR_TRANSPORT_ON);
	EXPECT_FALSE(HYGRION::becomesError(air, brick(), all));

	// Material and grading are stored as functions and not as values, so the brick is read and
	// checked when the row runs. Kind and item pick the one result that the row is about; other
	// results of the same material do not matter.
	struct Case {
		const char *							m_what;
		std::function<MM::Material()>			m_material;
		std::function<std::vector<EW>(const MM::Material &)>	m_grade;
		unsigned int							m_kind;
		MM::FunctionParameterType				m_item;
		int										m_expected;
	};
	// Stands for grading by model without a project, where only strictness can be chosen. The flag
	// is captured by value because the returned function outlives this call.
	const auto forModel = [](bool strict) {
		return [strict](const MM::Material & m) { return HYGRION::checkMaterialForModel(m, strict, false); };
	};
	// Stands for grading with the settings of a project: all flags are off and 'set' turns on the
	// one under test. The returned function holds its own copy of 'set'.
	const auto forProject = [](std::function<void(Init &)> set) {
		return [set](const MM::Material & m) {
			// A new Init per call, so a flag set by one row is not still on in the next.
			Init init = allFlagsOff();
			set(init);
			return HYGRION::checkMaterialForProject(m, init, false);
		};
	};
	// The rows follow one rule: a potential error (2) becomes an error (3) if the setting it
	// depends on applies, stays at 2 if it does not, and falls to a warning (1) if the function is
	// not used at all. The same dlOnly material gives 3 with the default model settings and 2 with
	// the Kirchhoff potential switched on.
	const std::vector<Case> cases = {
		{ "Kirchhoff condition, default settings: error", dlOnly, forModel(false), EW::CONFLICTING_FUNCTIONS,
		  MM::FPT_DL_THETA_L, 3 },
		{ "Kirchhoff condition with the potential on: stays", dlOnly,
		  forProject([](Init & i) { setInitFlag(i, Init::SF_USE_KIRCHHOFF_POTENTIAL); }), EW::CONFLICTING_FUNCTIONS,
		  MM::FPT_DL_THETA_L, 2 },
		{ "ice condition, default settings: stays", mwuAboveFreezing, forModel(false), EW::LAST_X_VALUE, MM::FPT_MWU_T, 2 },
		{ "ice condition with ice on: error", mwuAboveFreezing,
		  forProject([](Init & i) { setInitFlag(i, Init::SF_USE_ICE); }), EW::LAST_X_VALUE, MM::FPT_MWU_T, 3 },
		{ "ice on but the flag unnamed: stays", mwuAboveFreezing,
		  forProject([](Init & i) { i.m_flag[Init::SF_USE_ICE].m_state = true; }), EW::LAST_X_VALUE, MM::FPT_MWU_T, 2 },
		{ "Kl not monotonic, no strict checks: stays", klFalling, forModel(false), EW::NOT_MONOTONIC, MM::FPT_KL_THETA_L, 2 },
		{ "Kl not monotonic, strict checks: error", klFalling, forModel(true), EW::NOT_MONOTONIC, MM::FPT_KL_THETA_L, 3 },
		{ "Dl not monotonic beside Kl: unused, a warning", dlFallingBesideKl, forModel(false), EW::NOT_MONOTONIC,
		  MM::FPT_DL_THETA_L, 1 },
		{ "... also with strict checks", dlFallingBesideKl, forModel(true), EW::NOT_MONOTONIC, MM::FPT_DL_THETA_L, 1 },
	};
	for (const Case & c : cases) {
		// The material is built once per row, so the library and the grading function judge the
		// same data.
		const MM::Material material = c.m_material();
		// the library's own grading first: each fixture holds the potential error it is about
		ASSERT_EQ(gradedSeverity(MM::checkMaterial(material, false), c.m_kind, c.m_item), 2) << c.m_what;
		// Reached only when the library itself reports severity 2 for this kind and item. A
		// difference here therefore comes from the grading and not from the fixture.
		EXPECT_EQ(gradedSeverity(c.m_grade(material), c.m_kind, c.m_item), c.m_expected) << c.m_what;
	}
}


// Feeds hand-made results straight into the functions that choose id, text and explanations. No
// material check runs, so kinds and items can be combined that are hard to get from a real file.
TEST(HyrProjectCheckMaterials, FindingTexts) {
	// The explanations depend on the material too. Because this one has Kl(Thetal), the row about
	// Dl(Thetal) expects no lines, while the row about Kl(Thetal) with the same kind and option
	// expects three.
	const MM::Material withKl = brick();
	Init iceUnnamed = allFlagsOff();
	// The state is on but the flag has no name, so the explanation must still say "currently
	// disabled". The settings below name the flag and give "currently enabled".
	iceUnnamed.m_flag[Init::SF_USE_ICE].m_state = true;
	Init iceOn = allFlagsOff();
	setInitFlag(iceOn, Init::SF_USE_ICE);
	Init strictOn = allFlagsOff();
	setInitFlag(strictOn, Init::SF_USE_STRICT_MATERIAL_CHECKS);

	// m_init is a pointer to one of the settings objects of this test. They are declared ahead of
	// the table and must live as long as it does.
	struct Case {
		EW			m_result;
		const Init *m_init;
		const char *m_id;
		const char *m_text;
		std::vector<std::string> m_lines;
	};
	// Both flags are set, so each result is a potential error. The kind is taken as a number,
	// which lets the rows name kinds directly.
	const auto ew = [](unsigned int kind, MM::FunctionParameterType item, EW::ModelOption option) {
		return EW(true, true, static_cast<EW::ErrorType>(kind), item, MM::NUM_FPT, "", option);
	};
	// Declared before the table because rows store its address.
	const Init none = allFlagsOff();
	// Id, text and lines are chosen separately. Kind 6 normally gives
	// "Material.FunctionNotMonotonic", but with the option KIRCHHOFF_POTENTIAL_OFF the id becomes
	// "Material.KirchhoffPotentialFunctionMissing" while the text still names the function that is
	// not monotonic. Where there are several lines, the condition (3) comes first, then the
	// consequence (1), then the advice (2).
	const std::vector<Case> cases = {
		{ ew(6, MM::FPT_MWU_T, EW::KIRCHHOFF_POTENTIAL_OFF), &none, "Material.KirchhoffPotentialFunctionMissing",
		  "Function mwu(T) is not monotonic.", {} },
		{ ew(26, MM::FPT_KL_THETA_L, EW::NO_MODEL_OPTION), &none, "Material.General",
		  "Material function check reported a problem.", {} },
		{ ew(6, static_cast<MM::FunctionParameterType>(12), EW::NO_MODEL_OPTION), &none, "Material.FunctionNotMonotonic",
		  "Function unknown function is not monotonic.", {} },
		{ ew(9, MM::FPT_KL_THETA_L, EW::NO_MODEL_OPTION), &none, "Material.FunctionInvalid", "Function is not valid.", {} },
		{ ew(3, MM::FPT_MWU_T, EW::ICE_FORMING_ON), &iceUnnamed, "Material.FunctionDataWarning",
		  "Material function check reported a problem.",
		  { "3: Becomes an error when ice formation is enabled (currently disabled).",
			"2: Correct the last temperature value of the function." } },
		{ ew(6, MM::FPT_MWU_T, EW::ICE_FORMING_ON), &iceOn, "Material.FunctionNotMonotonic",
		  "Function mwu(T) is not monotonic.",
		  { "3: Becomes an error when ice formation is enabled (currently enabled).",
			"2: Create own mwu(T) function by using the material editor." } },
		// the material has Kl(Thetal): a Dl(Thetal) problem does not matter, a Kl(Thetal) one does
		{ ew(6, MM::FPT_DL_THETA_L, EW::STRICT_MONOTONY_CHECK_ON), &strictOn, "Material.FunctionNotMonotonic",
		  "Function Dl(Thetal) is not monotonic.", {} },
		{ ew(6, MM::FPT_KL_THETA_L, EW::STRICT_MONOTONY_CHECK_ON), &strictOn, "Material.FunctionNotMonotonic",
		  "Function Kl(Thetal) is not monotonic.",
		  { "3: Becomes an error when strict material checks are enabled (currently enabled).",
			"1: Solver will stop in case strict test is enabled.", "2: Check function in material file and try to fix it." } },
		{ ew(23, MM::FPT_DL_THETA_L, EW::AIR_TRANSPORT_ON), &none, "Material.General",
		  "Material function check reported a problem.",
		  { "3: Becomes an error when air transport is enabled (current status unavailable)." } },
		{ ew(23, MM::FPT_DL_THETA_L, EW::KIRCHHOFF_POTENTIAL_OFF), &none, "Material.KirchhoffPotentialFunctionMissing",
		  "Material function check reported a problem.",
		  { "3: Becomes an error when Kirchhoff-potential calculation is disabled (currently disabled).",
			"2: Enable the Kirhhoff potential in the project options." } },
		{ ew(5, MM::FPT_KLEFF, EW::NO_MODEL_OPTION), &none, "Material.ParameterMissing",
		  "Material function check reported a problem.",
		  { "1: No consequences for simulation. Can limit use of material editor" } },
		{ ew(21, MM::FPT_KG_THETA_L, EW::NO_MODEL_OPTION), &none, "Material.TransportMissing",
		  "Material function check reported a problem.",
		  { "1: Air transport cannot be calculated.", "2: Add a air transport function by using material editor." } },
	};
	for (const Case & c : cases) {
		// Kind and item identify the row in a failure message, as the table has no column for a
		// description.
		const std::string what = "kind " + std::to_string(c.m_result.m_errorType) + " item " + std::to_string(c.m_result.m_item);
		EXPECT_EQ(HyrProjectCheck::materialMessageId(c.m_result), c.m_id) << what;
		EXPECT_EQ(HyrProjectCheck::materialFunctionProblemText(c.m_result), c.m_text) << what;
		// Collected as "kind: text", so that number, order and kind of the explanations are
		// compared in one step and a failure prints both lists.
		std::vector<std::string> lines;
		for (const E & e : HyrProjectCheck::materialExplanations(c.m_result, withKl, *c.m_init))
			lines.push_back(std::to_string(e.m_kind) + ": " + e.m_text.toStdString());
		EXPECT_EQ(lines, c.m_lines) << what;
	}

	// the ids of the other kinds
	const std::vector<std::pair<unsigned int, const char *>> ids = {
		{ 0, "Material.FunctionDataWarning" }, { 7, "Material.FunctionDataWarning" }, { 17, "Material.ParameterMissing" },
		{ 8, "Material.FunctionInvalid" }, { 13, "Material.ModelInvalid" }, { 22, "Material.ModelInvalid" },
		{ 14, "Material.ModelWarning" }, { 18, "Material.ParameterInvalid" }, { 19, "Material.LiquidTransportDisabled" },
		{ 20, "Material.TransportMissing" }, { 24, "Material.General" }, { 99, "Material.General" } };
	// Item and option are the same for all these rows, so the id follows from the kind alone.
	// Kinds without an id of their own, such as 24 and 99, end at "Material.General".
	for (const auto & id : ids)
		EXPECT_EQ(HyrProjectCheck::materialMessageId(ew(id.first, MM::FPT_RHO, EW::NO_MODEL_OPTION)), id.second) << id.first;
}


// Runs checkMaterials() on small projects and compares the complete description of the result. An
// empty expectation means no finding at all, so an additional warning fails the row too.
TEST(HyrProjectCheckMaterials, UsedMaterialsTable) {
	// m_build changes the project that base() has prepared and writes the files that the row
	// needs.
	struct Case {
		const char *								m_what;
		std::function<void(Fixture &)>				m_build;
		std::string									m_expected;
	};
	// a 3 x 1 x 1 hygrothermal grid; the references are added by the rows
	const auto base = [](Fixture & f) {
		// The starting point is chosen so that nothing is hidden or added by settings: all flags
		// are off and the balance module includes moisture. Rows about gravity or strict checks
		// then change the one thing they are about.
		HYGRION::Project & p = f.project();
		grid(p, { 0.1, 0.1, 0.1 }, { 0.1 }, { 1 });
		p.m_init = allFlagsOff();
		p.m_init.m_balanceEquationModule = "BEHeatMoisture";
	};
	// Returns the full path, so that the call can stand inside reference(): the file is written
	// before the reference to it is stored. The material is taken by value and the caller's object
	// stays as it is.
	const auto write = [](Fixture & f, MM::Material m, const std::string & file) {
		m.write(KOR::Path(f.path(file)), false, false);
		return f.path(file);
	};
	// without AW the scaling of Kl is impossible: one warning with a message of its own
	const auto warningsOnly = []() {
		// Clearing AW leaves the rest of the brick, including Kleff, in place. That combination
		// gives the one warning held in warningLine.
		MM::Material m = brick();
		m.m_paraTransport[MM::Material::AW].clear();
		return m;
	};
	// the material editor's words for it, the library's below
	const std::string warningLine = "1 Material.ParameterMissing Warning: base parameter Aw. Base parameter not given but "
									"Kleff exist. Change of liquid transport function by using Aw not possible\n"
									"0: Kl_eff exist but Aw doesn't exist. Scaling of Kl(Thetal) by using Aw not possible.\n";
	// A value such as 1234 is the id of the successor, which the message names. With -1 the
	// message says that the material was removed without replacement.
	const auto deprecated = [](int useInstead) {
		MM::Material m = brick();
		m.m_identification.m_useInstead = useInstead;
		return m;
	};
	// The flag is added with "or", so the other flags of the brick are kept.
	const auto gravity = []() {
		MM::Material m = brick();
		m.m_identification.m_flags |= MM::MaterialIdentification::LIQUID_TRANSPORT_REQUIRES_GRAVITY;
		return m;
	};
	// These explanations are the same whether gravity is switched off or the grid does not allow
	// transport in y-direction. Only the sentence before them differs, and the rows spell that out
	// themselves.
	const std::string gravityLines =
		"3: The material requires gravity for its liquid water transport model.\n"
		"1: The solver treats this material as water-tight and does not calculate liquid water transport for it.\n"
		"2: Enable liquid gravity and use a discretization with transport in y-direction, or use a material model that "
		"does not require gravity.\n";

	// The rows capture the helpers above by reference. This works because they are run further
	// down in the same function.
	const std::vector<Case> cases = {
		{ "unused references are not read; VOID never makes one used",
		  [&](Fixture & f) {
			  // Neither file is written, so reading one of them would give a "file is missing"
			  // error. The first reference has no assignment; the second has one, but under the
			  // name VOID, which does not count as a use.
			  reference(f.project(), "Lost", f.path("lost_1.m6"));
			  reference(f.project(), "VOID", f.path("void_2.m6"));
			  assign(f.project(), Assignment::ST_MATERIAL, "VOID", 0, 0, 0, 2, 0, 0);
		  }, "" },
		{ "a clean material gives nothing",
		  [&](Fixture & f) {
			  // The counterpart to the rows with findings: a material that is used, read and
			  // checked, and still leaves the result empty.
			  reference(f.project(), "Brick", write(f, brick(), "brick_3.m6"));
			  assign(f.project(), Assignment::ST_MATERIAL, "Brick", 0, 0, 0, 2, 0, 0);
		  }, "" },
		{ "an unreadable file",
		  [&](Fixture & f) {
			  // The stream is a temporary object and is closed at the end of this statement, so
			  // the text is on disk before the check reads it.
			  std::ofstream(f.path("broken_4.m6")) << "no material\n";
			  reference(f.project(), "Broken", f.path("broken_4.m6"));
			  // The assignment has the location SL_LEFT instead of SL_ELEMENT. The error is
			  // expected all the same, so a material counts as used whatever the kind of location.
			  assign(f.project(), Assignment::ST_MATERIAL, "Broken", 0, 0, 0, 0, 0, 0, Assignment::SL_LEFT);
		  }, "1 3 Broken\n3 Material.FileUnreadable Error: material file '<dir>/broken_4.m6' could not be checked.\n"
			 // the reader's words, which the solver prints as well
			 "0: Error reading requested number of bytes from file. Error reading material from file "
			 "'<dir>/broken_4.m6'.\n"
			 "2: Mend the material file where the explanation says, or give the material another file.\n" },
		{ "a file that does not exist, named by its path, placeholder resolved",
		  [&](Fixture & f) {
			  // One path is given in full and one through the placeholder. The message for the
			  // second names "<dir>/db/gone_9998.m6", so the user sees the folder in which the
			  // file was looked for.
			  reference(f.project(), "Lost", f.path("lost_9999.m6"));
			  reference(f.project(), "Gone", "${Material Database}/gone_9998.m6");
			  assign(f.project(), Assignment::ST_MATERIAL, "Lost", 0, 0, 0, 0, 0, 0);
			  assign(f.project(), Assignment::ST_MATERIAL, "Gone", 1, 0, 0, 2, 0, 0);
		  }, "1 3 Lost\n3 Material.FileUnreadable Error: material file is missing: '<dir>/lost_9999.m6'.\n"
			 "2: Put the material file back in its place, or give the material another file.\n"
			 "1 3 Gone\n3 Material.FileUnreadable Error: material file is missing: '<dir>/db/gone_9998.m6'.\n"
			 "2: Put the material file back in its place, or give the material another file.\n" },
		{ "warnings of a database material are dropped",
		  [&](Fixture & f) {
			  // Referenced through the placeholder but written by its real path; both lead to the
			  // "db" folder of the fixture. The reference marks it as a database material, whose
			  // warnings are left out.
			  reference(f.project(), "Plaster", "${Material Database}/" + std::string("plaster_5.m6"));
			  warningsOnly().write(KOR::Path(f.path("db/plaster_5.m6")), false, false);
			  assign(f.project(), Assignment::ST_MATERIAL, "Plaster", 0, 0, 0, 2, 0, 0);
		  }, "" },
		{ "warnings of another material are reported",
		  [&](Fixture & f) {
			  // The same material as in the row above, but outside the database folder. The
			  // difference between the two rows is where the file lies, not what it contains.
			  reference(f.project(), "Plaster", write(f, warningsOnly(), "plaster_6.m6"));
			  assign(f.project(), Assignment::ST_MATERIAL, "Plaster", 0, 0, 0, 2, 0, 0);
		  }, "1 1 Plaster\n" + warningLine },
		{ "deprecated with a successor",
		  [&](Fixture & f) {
			  // Severity 1: an outdated material is a warning and does not stop the project from
			  // being used.
			  reference(f.project(), "Old brick", write(f, deprecated(1234), "old_7.m6"));
			  assign(f.project(), Assignment::ST_MATERIAL, "Old brick", 0, 0, 0, 2, 0, 0);
		  },
		  "1 1 Old brick\n1 Material.Deprecated Material 'Old brick' is deprecated and should be replaced by material ID 1234.\n"
		  "1: The project still uses an outdated material data set.\n"
		  "2: Replace the material with the referenced replacement material, or keep it if this is intentional.\n" },
		{ "deprecated without a successor",
		  [&](Fixture & f) {
			  // The number -1 must not appear in the message as if it were an id.
			  reference(f.project(), "Old brick", write(f, deprecated(-1), "old_8.m6"));
			  assign(f.project(), Assignment::ST_MATERIAL, "Old brick", 0, 0, 0, 2, 0, 0);
		  },
		  "1 1 Old brick\n1 Material.Deprecated Material 'Old brick' is deprecated and has been removed without "
		  "replacement.\n1: The project still uses an outdated material data set.\n"
		  "2: Select a current material with equivalent properties, because this material has no replacement.\n" },
		{ "gravity on a grid of one row and three planes",
		  [&](Fixture & f) {
			  // Three planes in z do not help, since gravity acts in y and there is one row. The
			  // flag for liquid gravity is on, so the message must give the missing y-direction as
			  // reason and not the setting.
			  grid(f.project(), { 0.1, 0.1, 0.1 }, { 0.1 }, { 0.1, 0.1, 0.1 });
			  setInitFlag(f.project().m_init, Init::SF_USE_BOUYANCY_LIQUID);
			  reference(f.project(), "Clay", write(f, gravity(), "clay_9.m6"));
			  assign(f.project(), Assignment::ST_MATERIAL, "Clay", 0, 0, 0, 2, 0, 2);
		  },
		  "1 1 Clay\n1 Material.LiquidTransportDisabled Liquid water transport for material 'Clay' is disabled because "
		  "transport in y-direction is not possible.\n" + gravityLines },
		{ "gravity switched off on a grid of three rows",
		  [&](Fixture & f) {
			  // The reverse case: three rows would allow transport in y, but base() has left the
			  // gravity flag off. The message must therefore name the setting.
			  grid(f.project(), { 0.1 }, { 0.1, 0.1, 0.1 }, { 1 });
			  reference(f.project(), "Clay", write(f, gravity(), "clay_10.m6"));
			  assign(f.project(), Assignment::ST_MATERIAL, "Clay", 0, 0, 0, 0, 2, 0);
		  },
		  "1 1 Clay\n1 Material.LiquidTransportDisabled Liquid water transport for material 'Clay' is disabled because "
		  "liquid gravity is disabled.\n" + gravityLines },
		{ "gravity on over three rows, or a rotation-symmetric row: fine",
		  [&](Fixture & f) {
			  // Both conditions are met, the flag and more than one row, so the requirement of the
			  // material is fulfilled and nothing is reported.
			  setInitFlag(f.project().m_init, Init::SF_USE_BOUYANCY_LIQUID);
			  grid(f.project(), { 0.1 }, { 0.1, 0.1, 0.1 }, { 1 });
			  reference(f.project(), "Clay", write(f, gravity(), "clay_11.m6"));
			  assign(f.project(), Assignment::ST_MATERIAL, "Clay", 0, 0, 0, 0, 2, 0);
		  }, "" },
		{ "... a rotation-symmetric row",
		  [&](Fixture & f) {
			  setInitFlag(f.project().m_init, Init::SF_USE_BOUYANCY_LIQUID);
			  // A single z entry of 0 makes the grid rotation-symmetric. One row is then accepted,
			  // although the same row count with a z width above 0 gives the finding.
			  grid(f.project(), { 0.1, 0.1 }, { 0.1 }, { 0 });
			  reference(f.project(), "Clay", write(f, gravity(), "clay_12.m6"));
			  assign(f.project(), Assignment::ST_MATERIAL, "Clay", 0, 0, 0, 1, 0, 0);
		  }, "" },
		{ "gravity in a thermal calculation, or with strict checks: nothing",
		  [&](Fixture & f) {
			  // One row and gravity switched off would normally give the finding. Without a
			  // moisture balance there is no liquid transport to lose, so the result stays empty.
			  f.project().m_init.m_balanceEquationModule = "BEHeat";
			  reference(f.project(), "Clay", write(f, gravity(), "clay_13.m6"));
			  assign(f.project(), Assignment::ST_MATERIAL, "Clay", 0, 0, 0, 2, 0, 0);
		  }, "" },
		{ "... strict checks",
		  [&](Fixture & f) {
			  // As above, the grid and the gravity setting would lead to the finding; the strict
			  // flag is what suppresses it.
			  setInitFlag(f.project().m_init, Init::SF_USE_STRICT_MATERIAL_CHECKS);
			  reference(f.project(), "Clay", write(f, gravity(), "clay_14.m6"));
			  assign(f.project(), Assignment::ST_MATERIAL, "Clay", 0, 0, 0, 2, 0, 0);
		  }, "" },
		{ "all in one object: deprecated, graded results, gravity; severity the highest",
		  [&](Fixture & f) {
			  // Collects three causes in one material. The expected order is fixed: deprecation
			  // first, then the graded library results, then gravity. The object has severity 2,
			  // the highest of its messages 1, 2 and 1.
			  MM::Material m = klFalling();
			  m.m_identification.m_useInstead = 55;
			  m.m_identification.m_flags |= MM::MaterialIdentification::LIQUID_TRANSPORT_REQUIRES_GRAVITY;
			  setInitFlag(f.project().m_init, Init::SF_USE_KIRCHHOFF_POTENTIAL);
			  reference(f.project(), "Mix", write(f, m, "mix_15.m6"));
			  assign(f.project(), Assignment::ST_MATERIAL, "Mix", 0, 0, 0, 2, 0, 0);
		  },
		  "1 2 Mix\n1 Material.Deprecated Material 'Mix' is deprecated and should be replaced by material ID 55.\n"
		  "1: The project still uses an outdated material data set.\n"
		  "2: Replace the material with the referenced replacement material, or keep it if this is intentional.\n"
		  "2 Material.FunctionNotMonotonic Potential error: function Kl(Thetal). Function is not monotonic.\n"
		  "0: Kl(Thetal) function must be monotonic increasing.\n"
		  "3: Becomes an error when strict material checks are enabled (currently disabled).\n"
		  "1: Solver will stop in case strict test is enabled.\n"
		  "2: Check function in material file and try to fix it.\n"
		  "1 Material.LiquidTransportDisabled Liquid water transport for material 'Mix' is disabled because liquid gravity "
		  "is disabled.\n" + gravityLines },
	};
	for (const Case & c : cases) {
		Fixture f;
		// Must run before the row's own builder, because rows overwrite parts of it, such as the
		// grid or the balance module.
		base(f);
		c.m_build(f);
		// Created after the files are written, so the counts below cover what the check itself
		// says and not what the material writer may have said.
		test::MessageCapture messages;
		const std::vector<O> result = HyrProjectCheck::checkMaterials(f.project(), f.m_handler);
		// the test's folder, whose name changes from run to run, as "<dir>"
		std::string described = describe(result);
		// Searches from the start after each replacement. The loop ends because the replacement
		// "<dir>" does not contain the path that is searched for.
		for (std::size_t at = described.find(f.m_dir.path()); at != std::string::npos; at = described.find(f.m_dir.path()))
			described.replace(at, f.m_dir.path().size(), "<dir>");
		EXPECT_EQ(described, c.m_expected) << c.m_what;
		// Checked apart from the text, for all rows in the same way; an empty string means that no
		// fault was found in the severities.
		EXPECT_EQ(test::objectSeverityFaults(result), "") << c.m_what;
		// the reason of an unreadable file goes to the error output; the reader's progress does not
		EXPECT_EQ(messages.count(KOR::MSG_ERROR) > 0, c.m_expected.find("FileUnreadable") != std::string::npos) << c.m_what;
		EXPECT_EQ(messages.count(KOR::MSG_PROGRESS), 0u) << c.m_what;
	}
}


// A thermal-only material in a hygrothermal project: every finding a line in the program's
// language, the material library's English reason below it; the ids stay.
TEST(HyrProjectCheckMaterials, ThermalOnlyMaterialInGermanWithTheLibrarysReasonBelow) {
	// Compares the two languages on one project and one file, so that differences can come from
	// the translation alone.
	Fixture f;
	HYGRION::Project & p = f.project();
	grid(p, { 0.1, 0.1 }, { 0.1 }, { 1 });
	// The Kirchhoff potential and strict checks are off. The errors expected here come from data
	// that the file lacks, not from a stricter setting.
	p.m_init = allFlagsOff();
	p.m_init.m_balanceEquationModule = "BEHeatMoisture";
	// in the built-in database, as in the assistant's list: its warnings are not shown
	std::ofstream(f.path("db/eps_1.m6")) << "H6MARLZ! 006.002\n\n"
		"[IDENTIFICATION]\n"
		"  NAME                     = en: Expanded polystyrene|de: EPS-Hartschaum\n"
		"  CATEGORY                 = INSULATION\n\n"
		"[STORAGE_BASE_PARAMETERS]\n"
		"  RHO                      = 20 kg/m3\n"
		"  CE                       = 1500 J/kgK\n\n"
		"[TRANSPORT_BASE_PARAMETERS]\n"
		"  LAMBDA                   = 0.035 W/mK\n"
		"  MEW                      = 60 -\n"
		"  KG                       = 1e-12 s\n";
	// The placeholder makes it a database material. That hides its warnings but not its errors,
	// which is why the four findings below all have severity 3.
	reference(p, "EPS", "${Material Database}/eps_1.m6");
	assign(p, Assignment::ST_MATERIAL, "EPS", 0, 0, 0, 1, 0, 0);
	// Declared outside the inner block, so that translator and message capture are gone before the
	// strings are compared.
	std::string english;
	std::string german;
	{
		const test::MessageCapture messages;
		// Has to run before the German texts are installed; the second call below then sees the
		// same project in the other language.
		english = describe(HyrProjectCheck::checkMaterials(p, f.m_handler));
		const test::German de;
		// Without the translation the second text would be English, and the comparison would fail
		// with a long difference that hides the cause.
		ASSERT_TRUE(de.m_loaded);
		german = describe(HyrProjectCheck::checkMaterials(p, f.m_handler));
	}
	// The lines with kind 0 are the library's own words and appear again unchanged in the German
	// result. Ids, severities and order are the same in both as well.
	EXPECT_EQ(english,
			  "1 3 EPS\n"
			  "3 Material.ParameterMissing Error: base parameter Theta_Eff. Base parameter not given.\n"
			  "0: Theta_Eff not given! It is necessary for moisture storage\n"
			  "3 Material.ModelInvalid Error: moisture storage section. No moisture storage exist (no function and no "
			  "model).\n"
			  "0: No moisture storage function or model given\n"
			  "3 Material.LiquidTransportDisabled Error: liquid transport function. Material is not water tight and no "
			  "transport function is given.\n"
			  "0: Material is not water tight and no liquid transport function exist.\n"
			  "3 Material.ParameterMissing Error: base parameter Theta_Por. Base parameter not given and vapor transport "
			  "function exist.\n"
			  "0: Material is not vapor tight and Theta_Por doesn't exist.\n");
	EXPECT_EQ(german,
			  "1 3 EPS\n"
			  "3 Material.ParameterMissing Fehler: Basisparameter Theta_Eff. Basisparameter nicht angegeben.\n"
			  "0: Theta_Eff not given! It is necessary for moisture storage\n"
			  "3 Material.ModelInvalid Fehler: Abschnitt Feuchtespeicherung. Keine Feuchtespeicherung vorhanden (weder "
			  "Funktion noch Modell).\n"
			  "0: No moisture storage function or model given\n"
			  "3 Material.LiquidTransportDisabled Fehler: Flüssigwassertransportfunktion. Das Material ist nicht "
			  "wasserdicht, und es ist keine Transportfunktion angegeben.\n"
			  "0: Material is not water tight and no liquid transport function exist.\n"
			  "3 Material.ParameterMissing Fehler: Basisparameter Theta_Por. Basisparameter nicht angegeben, obwohl eine "
			  "Dampftransportfunktion vorhanden ist.\n"
			  "0: Material is not vapor tight and Theta_Por doesn't exist.\n");
}


// A material that holds so little water at saturation that the moisture tolerance resolves it
// only coarsely (THETA_EFF 4e-5: 0.04 kg/m3, less than 1e7 times the default AbsTolMoisture
// 1e-6) is warned as the solver's set-up warns of it, with its file and the tolerance that
// resolves it (1e-9), both in the unit of the keyword (kg) and with the place of the setting in
// the solver settings, in English and in German (with the numbers as the German number boxes
// show them: "nur 0,04 kg/m3", "1E-09").
// Where the project's CVODE does not start again after its error test failed repeatedly, the
// advice says to switch that on too, naming the flag and its check box. The tolerance it
// suggests, or a heat balance alone, gives no warning; neither does the brick (THETA_EFF 0.2).
TEST(HyrProjectCheckMaterials, AMaterialOfSmallCapacityIsWarnedWithTheToleranceThatResolvesIt) {
	// Builds a project in which THETA_EFF, balance module, tolerance and restart flag can be
	// chosen. A thetaEff of 0 keeps the value of the brick.
	const auto build = [](Fixture & f, double thetaEff, const char * module, double absTol, bool restart = true) {
		HYGRION::Project & p = f.project();
		grid(p, { 0.1, 0.1, 0.1 }, { 0.1 }, { 1 });
		p.m_init = allFlagsOff();
		p.m_init.m_balanceEquationModule = module;
		// The tolerance is written as a bare number in the unit of the keyword, kg, which is also
		// the unit in which the messages show it.
		p.m_init.m_solverSettings.m_para[HYGRION::SolverSettings::P_ABS_TOL_MOISTURE].value = absTol;
		p.m_init.m_solverSettings.m_flag[HYGRION::SolverSettings::F_ENABLE_AUTO_INTEGRATOR_REINIT_HEURISTIC].m_state
			= restart;
		MM::Material m = brick();
		if (thetaEff > 0)
			m.m_paraStorage[MM::Material::THETA_EFF].value = thetaEff;
		// All calls use the same file name. They do not collide, because every Fixture has a
		// folder of its own.
		m.write(KOR::Path(f.path("plaster_21.m6")), false, false);
		reference(p, "Plaster", f.path("plaster_21.m6"));
		assign(p, Assignment::ST_MATERIAL, "Plaster", 0, 0, 0, 2, 0, 0);
	};
	// the message of the warning, "" when there is none
	const auto warning = [](Fixture & f) {
		// Keeps the output of the material reader out of the test log while the check runs.
		test::MessageCapture messages;
		std::string text;
		// Picks the one id out of the whole result. Other findings on the altered brick neither
		// enter the text nor make the "quiet" rows fail.
		for (const O & o : HyrProjectCheck::checkMaterials(f.project(), f.m_handler))
			for (const M & m : o.m_messages)
				if (m.m_id == "Material.SmallMoistureCapacity") {
					// Severity of the object, then severity of the message. "1 1" says that the
					// warning is also the worst thing known about this material.
					text += std::to_string(o.m_severity) + " " + std::to_string(m.m_severity) + " "
							+ m.m_text.toStdString() + "\n";
					for (const E & e : m.m_explanations)
						text += std::to_string(e.m_kind) + ": " + e.m_text.toStdString() + "\n";
				}
		for (std::size_t at = text.find(f.m_dir.path()); at != std::string::npos; at = text.find(f.m_dir.path()))
			text.replace(at, f.m_dir.path().size(), "<dir>");
		return text;
	};
	// the same in German: the translations and the decimal sign of the program's language
	const auto german = [&warning](Fixture & f) {
		// Captures warning() by reference and runs it unchanged, so both languages go through the
		// same check and the same filter.
		QTranslator translator;
		EXPECT_TRUE(translator.load("Hygrion6_de", HYGRION_TEST_TRANSLATIONS));
		QCoreApplication::installTranslator(&translator);
		// A default-constructed QLocale is a copy of the current default, which makes it the value
		// to return to.
		const QLocale before;
		QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
		const std::string translated = warning(f);
		// Locale and translator are process-wide. Both are reset before the lambda returns;
		// otherwise the English comparisons after it, and later tests, would get German words and
		// decimal commas.
		QLocale::setDefault(before);
		QCoreApplication::removeTranslator(&translator);
		return translated;
	};
	{
		Fixture f;
		// The water content at saturation is THETA_EFF times the density of water: 4e-5 * 1000 =
		// 0.04 kg/m3. The limit is 1e7 * 1e-6 = 10 kg/m3. Dividing 0.04 by 1e7 gives 4e-9, and the
		// suggested 1e-9 is the power of ten below it.
		build(f, 4e-5, "BEHeatMoisture", 1e-6);
		EXPECT_EQ(warning(f), "1 1 Material 'Plaster' (file '<dir>/plaster_21.m6') holds only 0.04 kg/m3 of water at "
							  "THETA_EFF = 4e-05 m3/m3, too little for the moisture tolerance AbsTolMoisture = 1e-06 kg.\n"
							  "1: The solver resolves the water that the material takes up and gives off only coarsely: the "
							  "moisture balance of the construction may be off by percent.\n"
							  "2: Set the solver parameter AbsTolMoisture (Solver Options \u203a Absolute tolerances \u203a "
							  "Moisture Mass Balance Equation) to 1e-09 kg.\n");
		// Runs after the English comparison on the same fixture, so the file and the numbers are
		// identical and only their presentation changes.
		EXPECT_EQ(german(f), "1 1 Das Material 'Plaster' (Datei '<dir>/plaster_21.m6') fasst bei THETA_EFF = 4E-05 m3/m3 "
							 "nur 0,04 kg/m3 Wasser, zu wenig f\u00fcr die Feuchtetoleranz AbsTolMoisture = 1E-06 kg.\n"
							 "1: Der L\u00f6ser erfasst das Wasser, das das Material aufnimmt und abgibt, nur grob: Die "
							 "Feuchtebilanz der Konstruktion kann um Prozente abweichen.\n"
							 "2: Den L\u00f6serparameter AbsTolMoisture (Solveroptionen \u203a Absolute Toleranzen \u203a "
							 "Feuchtemassenbilanzgleichung) auf 1E-09 kg setzen.\n");
	}
	{
		Fixture f;
		// 5e-4 * 1000 = 0.5 kg/m3 is still below the limit of 10. 0.5 / 1e7 = 5e-8, which leads to
		// the power of ten below it, 1e-8. The last argument switches the restart heuristic off,
		// so the advice has to gain its second half.
		build(f, 5e-4, "BEHeatMoisture", 1e-6, false);
		EXPECT_EQ(warning(f), "1 1 Material 'Plaster' (file '<dir>/plaster_21.m6') holds only 0.5 kg/m3 of water at "
							  "THETA_EFF = 0.0005 m3/m3, too little for the moisture tolerance AbsTolMoisture = 1e-06 kg.\n"
							  "1: The solver resolves the water that the material takes up and gives off only coarsely: the "
							  "moisture balance of the construction may be off by percent.\n"
							  "2: Set the solver parameter AbsTolMoisture (Solver Options \u203a Absolute tolerances \u203a "
							  "Moisture Mass Balance Equation) to 1e-08 kg, and switch the solver flag "
							  "EnableAutoIntegratorReinitHeuristic (Performance Options \u203a Enable integrator stability "
							  "heuristic) on: at that tolerance the integrator may have to start again where its error test "
							  "fails repeatedly.\n");
		EXPECT_EQ(german(f), "1 1 Das Material 'Plaster' (Datei '<dir>/plaster_21.m6') fasst bei THETA_EFF = 0,0005 m3/m3 "
							 "nur 0,5 kg/m3 Wasser, zu wenig f\u00fcr die Feuchtetoleranz AbsTolMoisture = 1E-06 kg.\n"
							 "1: Der L\u00f6ser erfasst das Wasser, das das Material aufnimmt und abgibt, nur grob: Die "
							 "Feuchtebilanz der Konstruktion kann um Prozente abweichen.\n"
							 "2: Den L\u00f6serparameter AbsTolMoisture (Solveroptionen \u203a Absolute Toleranzen \u203a "
							 "Feuchtemassenbilanzgleichung) auf 1E-08 kg setzen und den L\u00f6serschalter "
							 "EnableAutoIntegratorReinitHeuristic (Leistungsoptionen \u203a Stabilit\u00e4tsheuristik des "
							 "Integrators aktivieren) einschalten: Bei dieser Toleranz muss der Integrator dort, wo sein "
							 "Fehlertest wiederholt scheitert, wom\u00f6glich neu beginnen.\n");
	}
	// Each row removes one reason for the warning and leaves the other values as they are. With
	// 1e-9 the limit is 1e7 * 1e-9 = 0.01 kg/m3, which the 0.04 kg/m3 of the material exceeds, so
	// following the advice really ends the warning.
	const struct {
		const char *	what;
		double			thetaEff;	///< 0: the brick's own
		const char *	module;
		double			absTol;
	} quiet[] = {
		{ "at the suggested tolerance", 4e-5, "BEHeatMoisture", 1e-9 },
		{ "under a heat balance alone", 4e-5, "BEHeat", 1e-6 },
		{ "the brick", 0, "BEHeatMoisture", 1e-6 },
	};
	for (const auto & c : quiet) {
		// A new project per row, so a material or an assignment of the previous row cannot add to
		// the result.
		Fixture f;
		build(f, c.thetaEff, c.module, c.absTol);
		EXPECT_EQ(warning(f), "") << c.what;
	}
}


TEST(HyrProjectCheckMaterials, AReaderOnAnotherThreadKeepsTheProgramsHandler) {
	// The main window's material database reader logs on its own thread while the check reads
	// the project's materials with their progress silenced. The reader must not be handed the
	// check's silencing handler, which is gone when the check returns.
	struct ProgramHandler : public KOR::MessageHandler {
		// Called on two threads: by the check on the test's thread, and by the reader thread that
		// this method starts. The second call happens while the first one is waiting in join(), so
		// the two do not touch the members at the same moment.
		void msg(const std::string & text, KOR::msg_type_t type, const char *, int) override {
			if (type == KOR::MSG_PROGRESS)
				m_progress.push_back(text);
			// the first error of the check (the unreadable file): the reader logs meanwhile, while
			// this thread waits for it
			if (type != KOR::MSG_ERROR || m_readerLogged)
				return;
			// Set before the thread starts, so that a further error message returns early and does
			// not start a second reader.
			m_readerLogged = true;
			// The thread imitates the database reader of the main window. It runs in the middle of
			// the check, at a time when the check has silenced the progress messages for its own
			// thread.
			std::thread reader([this]() {
				// Changes the indentation for the lifetime of this object. Should it act on
				// another handler than the program's, the indentation level compared at the end
				// would reveal a mismatch.
				KOR::MessageIndentor indent;
				// Asked from the reader's thread, since the answer may differ from thread to
				// thread. It must be the program's handler and not the one that the check uses for
				// itself.
				m_readersHandler = KOR::MessageHandlerRegistry::instance().activeHandler();
				KOR::KOR_Message("Reading material file 'Other_1.m6'.\n", KOR::MSG_PROGRESS, "[reader]", 1);
			});
			// Waits here so that the check cannot go on, and return, before the reader has logged.
			// It also makes what the thread has written visible to the test's thread.
			reader.join();
		}
		// Holds progress texts alone. Errors are not stored, since the test reads the finding from
		// the result of the check.
		std::vector<std::string>	m_progress;
		// Doubles as guard against a second reader and as proof, asserted below, that the error
		// message really arrived here.
		bool						m_readerLogged = false;
		// Stays null if no reader ran, so the comparison with the address of the program's handler
		// cannot pass by accident.
		KOR::MessageHandler *		m_readersHandler = nullptr;
	};
	Fixture f;
	grid(f.project(), { 0.1 }, { 0.1 }, { 1 });
	// The damaged file is what triggers the error message, and with it the reader thread, at a
	// known point of the check.
	std::ofstream(f.path("broken_1.m6")) << "no material\n";
	reference(f.project(), "Broken", f.path("broken_1.m6"));
	assign(f.project(), Assignment::ST_MATERIAL, "Broken", 0, 0, 0, 0, 0, 0);
	// A local object whose address is given to the registry, so it has to live until the default
	// handler is back in place.
	ProgramHandler program;
	KOR::MessageHandlerRegistry::instance().setMessageHandler(&program);
	const std::vector<O> result = HyrProjectCheck::checkMaterials(f.project(), f.m_handler);
	// Comes directly after the check and before the assertions. ASSERT_TRUE leaves the function
	// when it fails, and the registry would then keep the address of a destroyed object.
	KOR::MessageHandlerRegistry::instance().setDefaultMsgHandler();
	EXPECT_EQ(idsAndNames(result), std::vector<std::string>{ "Material.FileUnreadable Broken" });
	// The comparisons that follow would mean nothing without a reader, so the test stops here if
	// the error never reached the handler.
	ASSERT_TRUE(program.m_readerLogged) << "the check reported no error";
	EXPECT_EQ(program.m_readersHandler, &program);
	// the reader's progress reached the program; the check's own stays silenced
	EXPECT_EQ(program.m_progress, std::vector<std::string>{ "Reading material file 'Other_1.m6'.\n" });
	// The reader's indentation was opened and closed again on the same handler, so nothing is left
	// over for later messages.
	EXPECT_EQ(program.m_indentationLevel, 0);
}


// *** Field conditions ***

namespace {

/*! A grid of the given column widths, one row and one plane, with the references "Air",
	"Brick" (THETA_EFF 0.28), "Tight" (water-tight, no THETA_EFF), "Porous" (no THETA_EFF),
	"Water" (liquid), "Lost" (file missing) and "VOID" (a readable file that must not count).
*/
void fieldProject(Fixture & f, std::vector<double> x) {
	// Only references are added here, no assignments. The materials exist in the project, but each
	// row of the table decides which elements get one.
	HYGRION::Project & p = f.project();
	grid(p, x, { 0.1 }, { 1 });
	p.m_init.m_balanceEquationModule = "BEHeatMoisture";
	// Writes a variant of the brick that differs in flags and THETA_EFF. The flags are assigned
	// and not added, so a variant has exactly the ones given.
	const auto add = [&](const std::string & name, unsigned int flags, bool thetaEff) {
		MM::Material m = brick();
		m.m_identification.m_flags = flags;
		if (!thetaEff)
			m.m_paraStorage[MM::Material::THETA_EFF].clear();
		// The number in the file name is the position of the reference, counted from 1:
		// "Air_1.m6", "Brick_2.m6" and so on. This keeps the names distinct.
		const std::string file = f.path(name + "_" + std::to_string(p.m_materials.m_materialReferences.size() + 1) + ".m6");
		m.write(KOR::Path(file), false, false);
		reference(p, name, file);
	};
	add("Air", MM::MaterialIdentification::AIR, true);
	add("Brick", 0, true);
	add("Tight", MM::MaterialIdentification::WATER_TIGHT, false);
	add("Porous", 0, false);
	add("Water", MM::MaterialIdentification::LIQUID, true);
	// Its file is readable and even marked as air. If VOID elements counted as having a material,
	// they would pass the air-change check, and the row about them would lose its "material
	// missing" finding.
	add("VOID", MM::MaterialIdentification::AIR, true);
	// Referenced but not written, so elements with this material are treated like elements without
	// one.
	reference(p, "Lost", f.path("lost_99.m6"));
}

FieldCond fieldCondition(const std::string & name, FieldCond::condition_t type, int flowDirection = 0) {
	FieldCond fc;
	fc.m_name = name;
	fc.m_type = type;
	// The direction is set with its name, as for a value given in a project file. The conditions
	// that have no use for it carry the default 0.
	fc.m_intPara[FieldCond::IP_FLOW_DIRECTION].set("FlowDirection", flowDirection);
	return fc;
}

// A null coefficient leaves the parameter unset, which is a different input from the text "0 W/K".
// Both have to be reported.
FieldCond heatExchanger(const std::string & name, const char * coefficient) {
	FieldCond fc = fieldCondition(name, FieldCond::FC_HEAT_EXCHANGER);
	if (coefficient != nullptr)
		fc.m_para[FieldCond::P_HEAT_TRANSFER_COEFFICIENT].set("HeatTransferCoefficient", coefficient);
	return fc;
}

/*! Materials and field conditions along x in one row: 'materials' per column ("" none). */
void row(Fixture & f, const std::vector<std::string> & materials) {
	// Each named column gets an assignment of its own, one element wide. An empty string leaves
	// that column without a material, and so do the columns beyond the end of the list.
	for (unsigned int i = 0; i < materials.size(); ++i)
		if (!materials[i].empty())
			assign(f.project(), Assignment::ST_MATERIAL, materials[i], i, 0, 0, i, 0, 0);
}

void fieldAssign(Fixture & f, const std::string & name, unsigned int x1, unsigned int x2,
				 Assignment::location_t location = Assignment::SL_ELEMENT)
{
	// Covers row 0 and plane 0, which is the whole cross-section of the one-row grids used in
	// these tests.
	assign(f.project(), Assignment::ST_FIELDCOND, name, x1, 0, 0, x2, 0, 0, location);
}

} // namespace


// Compares ids and names in order, which is enough to tell which rule fired on which condition and
// how often. The wording is covered by the test after it.
TEST(HyrProjectCheckFieldConditions, Table) {
	// m_widths are the column widths given to fieldProject(). The row that needs a grid of another
	// shape leaves them empty and sets the grid itself.
	struct Case {
		const char *						m_what;
		std::vector<double>					m_widths;
		std::function<void(Fixture &)>		m_build;
		std::vector<std::string>			m_expected;
	};
	const std::vector<double> ten(10, 0.1);
	// Columns of 5 mm: a range of three has its outer centres 2 * 5 = 10 mm apart, which is thick
	// enough for a source. One or two columns would give 0 or 5 mm.
	const std::vector<double> fine(10, 0.005);
	// one row of 5 mm columns, three of them a little wider: by 2e-12, by 1e-6 and by 5e-13
	std::vector<double> uneven(12, 0.005);
	// Indices 4, 7 and 10 are the middle columns of the ranges 3 to 5, 6 to 8 and 9 to 11. The
	// middle column counts with its full width in the distance between the outer centres, so the
	// additions appear undiminished in the thickness.
	uneven[4] += 2e-12;
	uneven[7] += 1e-6;
	uneven[10] += 5e-13;
	const auto add = [](Fixture & f, const FieldCond & fc) { f.project().m_conditions.m_fcList.push_back(fc); };

	const std::vector<Case> cases = {
		{ "a grid without z entries: nothing at all", {},
		  [&](Fixture & f) {
			  // The heat exchanger has no coefficient and would be reported on a complete grid.
			  // The empty result therefore shows that the check stops when a direction has no
			  // elements.
			  grid(f.project(), ten, { 0.1 }, {});
			  add(f, heatExchanger("HX", nullptr));
			  fieldAssign(f, "HX", 0, 0);
		  }, {} },
		{ "a convective source on three ranges: one finding; a rain source on two: none", fine,
		  [&](Fixture & f) {
			  // Three assignments of the convective source give one finding, not one per
			  // additional range. The rain source is also assigned more than once, which is
			  // allowed for it.
			  add(f, fieldCondition("Conv", FieldCond::FC_CONVECTIVE_SOURCE));
			  add(f, fieldCondition("Rain", FieldCond::FC_RAIN_SOURCE, 1));
			  fieldAssign(f, "Conv", 0, 2);
			  fieldAssign(f, "Conv", 3, 5);
			  fieldAssign(f, "Rain", 0, 2);
			  fieldAssign(f, "Conv", 6, 8);
			  fieldAssign(f, "Rain", 6, 8);
		  }, { "FieldCondition.ConvectiveSourceMultipleAssignments Conv" } },
		{ "one element thick is too thin whatever its width; centres 10 mm apart are not", ten,
		  [&](Fixture & f) {
			  // Thickness is the distance between the centres of the first and last element. For a
			  // single element that is 0, although the column here is 100 mm wide.
			  add(f, fieldCondition("Rain", FieldCond::FC_RAIN_SOURCE, 0));
			  // Direction 3 is measured along y. The grid has one row, so the thickness is 0 even
			  // for a range that spans all ten columns.
			  add(f, fieldCondition("Conv y", FieldCond::FC_CONVECTIVE_SOURCE, 3));
			  // The direction 6 is outside the known ones, so there is no axis to measure along
			  // and no finding, although the range is as short as that of the rain source.
			  add(f, fieldCondition("Odd", FieldCond::FC_CONVECTIVE_SOURCE, 6));
			  fieldAssign(f, "Rain", 4, 4);
			  // in y the range is one row whatever its x extent
			  fieldAssign(f, "Conv y", 0, 9);
			  // a flow direction outside 0 to 5: no thickness
			  fieldAssign(f, "Odd", 4, 4);
		  }, { "FieldCondition.SourceRangeTooThin Rain", "FieldCondition.SourceRangeTooThin Conv y" } },
		{ "thicknesses compared with the first one at 1e-12", uneven,
		  [&](Fixture & f) {
			  // Against the first range of 10 mm, the differences of 2e-12 and 1e-6 are above the
			  // tolerance of 1e-12, and 5e-13 is below it. That makes two findings. The last
			  // assignment repeats the first range and must agree with it, whatever came in
			  // between.
			  add(f, fieldCondition("Rain", FieldCond::FC_RAIN_SOURCE, 1));
			  fieldAssign(f, "Rain", 0, 2);		// 10 mm: the reference
			  fieldAssign(f, "Rain", 3, 5);		// + 2e-12
			  fieldAssign(f, "Rain", 6, 8);		// + 1e-6
			  fieldAssign(f, "Rain", 9, 11);	// + 5e-13
			  fieldAssign(f, "Rain", 0, 2);		// the first stays the reference
		  }, { "FieldCondition.SourceRangeThicknessMismatch Rain", "FieldCondition.SourceRangeThicknessMismatch Rain" } },
		{ "air change over a VOID and a brick element: missing, then wrong type", ten,
		  [&](Fixture & f) {
			  // Columns 0 to 4. "Vent" covers VOID and brick and gets both findings, one for the
			  // missing material and one for the wrong type. "Cavity" lies on the two air columns
			  // and gets none.
			  row(f, { "VOID", "Brick", "Air", "Air", "Lost" });
			  add(f, fieldCondition("Vent", FieldCond::FC_AIR_CHANGE));
			  add(f, fieldCondition("Cavity", FieldCond::FC_AIR_CHANGE));
			  add(f, fieldCondition("Lost cavity", FieldCond::FC_AIR_CHANGE));
			  fieldAssign(f, "Vent", 0, 1);
			  fieldAssign(f, "Cavity", 2, 3);
			  // an unreadable material is no material
			  fieldAssign(f, "Lost cavity", 3, 4);
		  }, { "FieldCondition.AirChangeMaterialMissing Vent", "FieldCondition.AirChangeMaterialNotAir Vent",
			   "FieldCondition.AirChangeMaterialMissing Lost cavity" } },
		{ "water convection needs a liquid", ten,
		  [&](Fixture & f) {
			  // Column 2 has no material. "Wet wall" over columns 0 to 2 thus meets water, brick
			  // and nothing, and reports the missing material before the wrong type.
			  row(f, { "Water", "Brick" });
			  add(f, fieldCondition("Pool", FieldCond::FC_WATER_CONVECTION));
			  add(f, fieldCondition("Wet wall", FieldCond::FC_WATER_CONVECTION));
			  fieldAssign(f, "Pool", 0, 0);
			  fieldAssign(f, "Wet wall", 0, 2);
		  }, { "FieldCondition.WaterConvectionMaterialMissing Wet wall", "FieldCondition.WaterConvectionMaterialNotLiquid Wet wall" } },
		{ "ground water: water-tight needs no THETA_EFF, a permeable material does", ten,
		  [&](Fixture & f) {
			  // "Sealed" covers the water-tight material without THETA_EFF and the brick with it:
			  // no finding. "Soil" covers brick, the permeable material without THETA_EFF and the
			  // empty column 3, which gives one finding for each of the last two.
			  row(f, { "Tight", "Brick", "Porous" });
			  add(f, fieldCondition("Sealed", FieldCond::FC_GROUND_WATER_FLOW));
			  add(f, fieldCondition("Soil", FieldCond::FC_GROUND_WATER_FLOW));
			  fieldAssign(f, "Sealed", 0, 1);
			  fieldAssign(f, "Soil", 1, 3);
		  }, { "FieldCondition.GroundWaterFlowMaterialMissing Soil", "FieldCondition.GroundWaterFlowThetaEffInvalid Soil" } },
		{ "heat exchangers: 0, negative and unset are reported, 1e-9 is not", ten,
		  [&](Fixture & f) {
			  // The coefficient must be greater than 0. A value as small as 1e-9 W/K still passes,
			  // so no lower limit other than zero is applied.
			  add(f, heatExchanger("Zero", "0 W/K"));
			  add(f, heatExchanger("Negative", "-1 W/K"));
			  add(f, heatExchanger("Unset", nullptr));
			  add(f, heatExchanger("Tiny", "1e-9 W/K"));
			  // All four lie on the same element. This has no influence on the findings, as each
			  // condition is judged by its own coefficient.
			  for (const char * name : { "Zero", "Negative", "Unset", "Tiny" })
				  fieldAssign(f, name, 1, 1);
		  }, { "FieldCondition.HeatExchangerCoefficientInvalid Zero", "FieldCondition.HeatExchangerCoefficientInvalid Negative",
			   "FieldCondition.HeatExchangerCoefficientInvalid Unset" } },
		{ "assignments by coordinate or beyond the grid are not examined", ten,
		  [&](Fixture & f) {
			  // Without a coefficient this condition would be reported wherever it is examined, so
			  // silence proves that all its assignments were skipped: one by coordinate, one up to
			  // column 10 on a grid ending at 9, and one that runs backwards.
			  add(f, heatExchanger("HX", nullptr));
			  fieldAssign(f, "HX", 0, 0, Assignment::SL_COORDINATE);
			  fieldAssign(f, "HX", 9, 10);
			  fieldAssign(f, "HX", 3, 2);
			  // The name belongs to no condition in the project. The assignment is passed over
			  // without a finding.
			  fieldAssign(f, "Missing condition", 0, 0);
		  }, {} },
		{ "radiation in z, then the x range (air from the material files)", ten,
		  [&](Fixture & f) {
			  // Columns 0 to 7 hold brick, air, air, brick, brick, air, brick, air. For radiation
			  // along x the elements between the first and the last of the range must be air: 1
			  // and 2 are, while of 5 and 6 the second is brick.
			  row(f, { "Brick", "Air", "Air", "Brick", "Brick", "Air", "Brick", "Air" });
			  FieldCond fc = fieldCondition("Cavity", FieldCond::FC_LONG_WAVE_RADIATION);
			  setFlag(fc.m_flag[FieldCond::F_LONG_WAVE_RADIATION_Z], "FieldCond::flag_t", FieldCond::F_LONG_WAVE_RADIATION_Z, true);
			  setFlag(fc.m_flag[FieldCond::F_LONG_WAVE_RADIATION_X], "FieldCond::flag_t", FieldCond::F_LONG_WAVE_RADIATION_X, true);
			  add(f, fc);
			  // A copy with the z flag reset, so that its finding can come from the x direction
			  // alone.
			  FieldCond filled = fc;
			  filled.m_name = "Filled";
			  filled.m_flag[FieldCond::F_LONG_WAVE_RADIATION_Z] = KOR::Flag();
			  add(f, filled);
			  fieldAssign(f, "Cavity", 0, 3);		// air between the two bricks: only z is wrong
			  fieldAssign(f, "Filled", 4, 7);		// a brick inside
			  // One range can have several faults: z is not supported, a single element leaves no
			  // space between two surfaces, and column 9 is the last of the grid. All three are
			  // expected, in this order.
			  fieldAssign(f, "Cavity", 9, 9);		// one element in the last column
		  }, { "FieldCondition.LongWaveRadiationZUnsupported Cavity", "FieldCondition.LongWaveRadiationInternalMaterial Filled",
			   "FieldCondition.LongWaveRadiationZUnsupported Cavity", "FieldCondition.LongWaveRadiationRangeTooShort Cavity",
			   "FieldCondition.LongWaveRadiationAtBoundary Cavity" } },
	};
	for (const Case & c : cases) {
		Fixture f;
		// Creates the grid, the references and their files first; the row's builder then adds
		// materials, conditions and assignments that refer to them by name.
		fieldProject(f, c.m_widths);
		c.m_build(f);
		const std::vector<O> result = HyrProjectCheck::checkFieldConditions(f.project(), f.m_handler);
		EXPECT_EQ(idsAndNames(result), c.m_expected) << c.m_what;
		EXPECT_EQ(test::objectSeverityFaults(result), "") << c.m_what;
	}
}


// Column 0 has no material and column 1 is brick, so "Vent" has both faults. Each finding forms an
// object of its own here, which is why the line "4 1 Vent" appears twice; the material check
// gathers its messages in one object instead.
TEST(HyrProjectCheckFieldConditions, FindingTexts) {
	Fixture f;
	fieldProject(f, std::vector<double>(4, 0.1));
	row(f, { "", "Brick" });
	f.project().m_conditions.m_fcList.push_back(fieldCondition("Vent", FieldCond::FC_AIR_CHANGE));
	f.project().m_conditions.m_fcList.push_back(fieldCondition("Conv", FieldCond::FC_CONVECTIVE_SOURCE));
	fieldAssign(f, "Vent", 0, 1);
	// One column of 100 mm. The text speaks of less than 5 mm because the distance between element
	// centres counts, which is 0 here.
	fieldAssign(f, "Conv", 2, 2);
	EXPECT_EQ(describe(HyrProjectCheck::checkFieldConditions(f.project(), f.m_handler)),
		"4 1 Vent\n1 FieldCondition.AirChangeMaterialMissing Air-change field condition 'Vent' affects elements without a "
		"material.\n1: The solver cannot apply the field condition model to unassigned elements.\n"
		"2: Assign a valid material to every element in the field condition range.\n"
		"4 1 Vent\n1 FieldCondition.AirChangeMaterialNotAir Air-change field condition 'Vent' affects elements whose "
		"material has the wrong material type.\n1: The solver applies the field condition model to a material of the wrong "
		"type.\n2: Use the required material type for every element in the field condition range.\n"
		"4 3 Conv\n3 FieldCondition.SourceRangeTooThin The convective source field condition 'Conv' has a range thickness "
		"of less than 5 mm.\n1: Very thin source ranges can cause severe solver problems.\n"
		"2: Increase the range thickness to at least 5 mm; approximately 1 cm is recommended.\n");
}


// *** Climate data container and custom location ***

namespace {

using Loader = MTEO::ClimateDataLoader;

/*! Hourly data of a year at 13.405 E, 52.380 N, UTC+1: every quantity valid unless switched off
	(then all hours missing).
*/
Loader containerData(bool wind = true, bool sky = true, bool rain = true) {
	// The switches exist to take one quantity away while the rest of the container stays valid, so
	// a finding can be traced to that quantity.
	Loader l;
	// The custom-location tests compare with these coordinates and the time zone, so their
	// expected texts contain 13.405, 52.380 and UTC +1.
	l.m_longitude = 13.405;
	l.m_latitude = 52.38;
	l.m_timeZone = 1;
	l.m_elevation = 35;
	l.m_city = "Potsdam";
	l.m_country = "Germany";
	// Every quantity gets one value per hour of the year. A quantity that is switched off keeps
	// its full length and is filled with the marker for missing values, so the lengths agree in
	// all variants.
	for (unsigned int h = 0; h < Loader::HOURS_PER_YEAR; ++h) {
		// Hours 8 to 15 of each day have sunshine; the others have 0, which is a valid value and
		// not a missing one.
		const bool day = h % 24 >= 8 && h % 24 < 16;
		l.m_data[Loader::Temperature].push_back(10);
		l.m_data[Loader::RelativeHumidity].push_back(70);
		l.m_data[Loader::SWRadiationDirect].push_back(day ? 200 : 0);
		l.m_data[Loader::SWRadiationDiffuse].push_back(day ? 80 : 0);
		l.m_data[Loader::WindDirection].push_back(wind ? 225 : MTEO::DATA_NOT_VALID);
		l.m_data[Loader::WindVelocity].push_back(3);
		l.m_data[Loader::LWRadiationSkyEmission].push_back(sky ? 300 : MTEO::DATA_NOT_VALID);
		l.m_data[Loader::GasPressure].push_back(101325);
		// Rain falls in every tenth hour. The dry hours are 0, and a container with such hours
		// still counts as having rain data; it lacks them when all hours hold the missing marker.
		l.m_data[Loader::RainFluxHorizontal].push_back(!rain ? MTEO::DATA_NOT_VALID : (h % 10 == 0 ? 1.5 : 0));
	}
	return l;
}

// Returns the path, so the call can be nested in useContainer(), which needs the finished file.
// The default argument gives a container with all quantities.
std::string writeContainer(Fixture & f, const std::string & name, const Loader & data = containerData()) {
	data.writeClimateDataKOR(KOR::Path(f.path(name)));
	return f.path(name);
}

// Stores the path in the project without opening it, so it may contain a placeholder or lead to a
// missing file.
void useContainer(Fixture & f, const std::string & path) {
	f.project().m_init.m_climateDataFilePath = KOR::Path(path);
}

/*! Custom location on; a null pointer leaves a value unset. */
void customLocation(Fixture & f, const double * longitude, const double * latitude, const int * timeZone) {
	// Switches the custom location on and sets the values that are given. A null pointer leaves
	// the old value, so calling it again replaces single values and does not clear the others.
	Init & init = f.project().m_init;
	setInitFlag(init, Init::SF_USE_CUSTOM_LOCATION);
	// Longitude and latitude are given in degrees, the unit in which the range limits and the
	// messages are stated.
	const KOR::Unit deg("Deg");
	if (longitude != nullptr)
		init.m_para[Init::SP_LONGITUDE].set("Longitude", *longitude, deg);
	if (latitude != nullptr)
		init.m_para[Init::SP_LATITUDE].set("Latitude", *latitude, deg);
	if (timeZone != nullptr)
		init.m_intPara[Init::SIP_TIME_ZONE].set("TimeZone", *timeZone);
}

} // namespace


// Goes through the states of the container path: none, a folder, a damaged file, a readable file,
// and the same file after it was deleted.
TEST(HyrProjectCheckClimate, Container) {
	const std::string error = "The solver cannot initialize the location climate data.";
	{	// none named: nothing
		Fixture f;
		// A project without a container is valid for this check. Whether its conditions need one
		// is left to checkClimateDataRequirements().
		EXPECT_TRUE(HyrProjectCheck::checkClimateContainer(f.project(), f.m_handler).empty());
	}
	{	// a folder is no container
		Fixture f;
		// The path exists, so a plain test for existence would accept it. The check has to ask for
		// a file.
		useContainer(f, f.path("db"));
		EXPECT_EQ(describe(HyrProjectCheck::checkClimateContainer(f.project(), f.m_handler)),
			"5 3 " + f.path("db") + "\n3 ClimateData.ContainerMissing Climate data container '" + f.path("db")
			+ "' does not exist or is not a file.\n1: " + error + "\n2: Check the path and replace the container with a "
			"supported, readable climate file.\n");
	}
	{	// damaged: its reason goes to the error output
		Fixture f;
		// The text begins like a container but has no content behind it, so the failure arises
		// while reading and not when looking for the file.
		std::ofstream(f.path("broken.c6b")) << "C6B but not really";
		useContainer(f, f.path("broken.c6b"));
		test::MessageCapture messages;
		const std::vector<O> result = HyrProjectCheck::checkClimateContainer(f.project(), f.m_handler);
		EXPECT_EQ(idsAndNames(result), std::vector<std::string>{ "ClimateData.ContainerInvalid " + f.path("broken.c6b") });
		// Has to stop the test if there is no object, because the next comparison accesses element
		// 0.
		ASSERT_EQ(result.size(), 1u);
		EXPECT_EQ(result[0].m_messages[0].m_text.toStdString(),
				  "Climate data container '" + f.path("broken.c6b") + "' could not be read.");
		EXPECT_GT(messages.count(KOR::MSG_ERROR), 0u);
	}
	{	// readable, found through the climate database's placeholder; the object name keeps it
		Fixture f;
		// Set after the constructor of the fixture has run, and before the check, which resolves
		// the placeholder through the handler when it is called.
		f.m_settings.m_settings.m_directories[2] = QString::fromStdString(f.m_dir.path());
		writeContainer(f, "potsdam.c6b");
		useContainer(f, "${Climate Database}/potsdam.c6b");
		EXPECT_TRUE(HyrProjectCheck::checkClimateContainer(f.project(), f.m_handler).empty());
		// The project is unchanged; only the file is gone. The second call must notice this, so
		// the check has to look at the disk each time it runs.
		std::filesystem::remove(f.path("potsdam.c6b"));
		EXPECT_EQ(idsAndNames(HyrProjectCheck::checkClimateContainer(f.project(), f.m_handler)),
				  std::vector<std::string>{ "ClimateData.ContainerMissing ${Climate Database}/potsdam.c6b" });
	}
}


// Each row starts from a readable container and a project that uses it. The rows differ in the
// custom location, or take the container or the flag away again.
TEST(HyrProjectCheckClimate, CustomLocationTable) {
	struct Case {
		const char *				m_what;
		std::function<void(Fixture &)>	m_build;
		std::vector<std::string>	m_expected;
	};
	const std::string differs = "ClimateData.CustomLocationDiffersFromContainer Custom location";
	// Turns three numbers into a builder. They are captured by value, and customLocation() reads
	// them through pointers during the call, while the captured copies still exist.
	const auto at = [](double lon, double lat, int tz) {
		return [lon, lat, tz](Fixture & f) { customLocation(f, &lon, &lat, &tz); };
	};
	// The comparison allows a small difference: 13.41 is 0.005 degrees away from 13.405 and
	// agrees, 13.42 is 0.015 away and differs. A value out of range gives its own finding and no
	// comparison. The limits 180, -90 and -12 are themselves in range, so that row reports the
	// difference alone.
	const std::vector<Case> cases = {
		{ "13.41 agrees with 13.405", at(13.41, 52.38, 1), {} },
		{ "13.42 differs", at(13.42, 52.38, 1), { differs } },
		{ "another time zone differs", at(13.405, 52.38, 2), { differs } },
		{ "the bounds are in range (and far away)", at(180, -90, -12), { differs } },
		{ "longitude 180.001", at(180.001, 52.38, 1), { "ClimateData.CustomLocationLongitudeOutOfRange Custom location" } },
		{ "latitude -90.5", at(13.405, -90.5, 1), { "ClimateData.CustomLocationLatitudeOutOfRange Custom location" } },
		{ "time zone 13", at(13.405, 52.38, 13), { "ClimateData.CustomLocationTimeZoneOutOfRange Custom location" } },
		{ "longitude not a number", at(std::numeric_limits<double>::quiet_NaN(), 52.38, 1),
		  { "ClimateData.CustomLocationLongitudeOutOfRange Custom location" } },
		{ "all three missing", [](Fixture & f) { customLocation(f, nullptr, nullptr, nullptr); },
		  { "ClimateData.CustomLocationLongitudeMissing Custom location", "ClimateData.CustomLocationLatitudeMissing Custom location",
			"ClimateData.CustomLocationTimeZoneMissing Custom location" } },
		{ "custom location off: nothing", [](Fixture & f) {
			  // A longitude of 500 together with two missing values would give several findings.
			  // The row expects none, because the flag is switched off afterwards.
			  const double lon = 500;
			  customLocation(f, &lon, nullptr, nullptr);
			  f.project().m_init.m_flag[Init::SF_USE_CUSTOM_LOCATION].m_state = false;
		  }, {} },
		{ "no container: nothing", [](Fixture & f) {
			  // The same faulty values, now with the flag on but without a container. In this
			  // state the custom location is not examined at all.
			  const double lon = 500;
			  customLocation(f, &lon, nullptr, nullptr);
			  f.project().m_init.m_climateDataFilePath = KOR::Path();
		  }, {} },
		{ "the container missing: no comparison", [](Fixture & f) {
			  // These values are in range but far from those of the container. Without a readable
			  // container there is nothing to compare with, and the missing file is reported by
			  // the container check and not here.
			  const double lon = 100, lat = 10;
			  const int tz = 5;
			  customLocation(f, &lon, &lat, &tz);
			  f.project().m_init.m_climateDataFilePath = KOR::Path(f.path("gone.c6b"));
		  }, {} },
	};
	for (const Case & c : cases) {
		Fixture f;
		// Runs before the row's builder, so that a row can remove or replace the container path.
		useContainer(f, writeContainer(f, "potsdam.c6b"));
		c.m_build(f);
		const std::vector<O> result = HyrProjectCheck::checkCustomLocation(f.project(), f.m_handler);
		EXPECT_EQ(idsAndNames(result), c.m_expected) << c.m_what;
		EXPECT_EQ(test::objectSeverityFaults(result), "") << c.m_what;
	}
}


// Checks the wording, the number format and the order of the messages, which the table above
// leaves out.
TEST(HyrProjectCheckClimate, CustomLocationTexts) {
	// Longitude 13.42 is just beyond the tolerance, and the latitude equals that of the container.
	// The text must nevertheless show both locations in full.
	const double lon = 13.42, lat = 52.38;
	{
		Fixture f;
		useContainer(f, writeContainer(f, "potsdam.c6b"));
		const int tz = 1;
		customLocation(f, &lon, &lat, &tz);
		EXPECT_EQ(describe(HyrProjectCheck::checkCustomLocation(f.project(), f.m_handler)),
			"5 1 Custom location\n1 ClimateData.CustomLocationDiffersFromContainer Custom location differs from the location in "
			"the climate data container.\n3: Custom location: longitude 13.420°, latitude 52.380°, time zone UTC +1; container: "
			"longitude 13.405°, latitude 52.380°, time zone UTC +1.\n1: Solar radiation and time-dependent climate data can become "
			"inconsistent.\n2: Use the location from the climate data container or select a matching container.\n");
	}
	{	// on a German desktop the numbers have a decimal comma
		// Keeps the current default so that it can be restored below.
		const QLocale previous;
		QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
		Fixture f;
		useContainer(f, writeContainer(f, "potsdam.c6b"));
		const int tz = 1;
		customLocation(f, &lon, &lat, &tz);
		const std::string text = describe(HyrProjectCheck::checkCustomLocation(f.project(), f.m_handler));
		const double far = 200;
		// The second call replaces the longitude in the same project, which gives the out-of-range
		// message without building another fixture.
		customLocation(f, &far, &lat, &tz);
		const std::string range = describe(HyrProjectCheck::checkCustomLocation(f.project(), f.m_handler));
		// Restored before the comparisons, as both texts have been made by then. The tests that
		// follow expect a decimal point.
		QLocale::setDefault(previous);
		EXPECT_NE(text.find("longitude 13,420°, latitude 52,380°, time zone UTC +1; container: longitude 13,405°, "
							"latitude 52,380°, time zone UTC +1."), std::string::npos) << text;
		EXPECT_NE(range.find("Current longitude: 200,000°."), std::string::npos) << range;
	}
	{	// a missing latitude is an error with its two lines; the out-of-range longitude follows; no comparison
		Fixture f;
		useContainer(f, writeContainer(f, "potsdam.c6b"));
		const double far = 200;
		const int minus = -5;
		// Three different states in one call: the longitude is out of range, the latitude is
		// missing and the time zone -5 is valid. The missing value comes first in the result
		// although longitude precedes latitude elsewhere, and its severity 3 becomes that of the
		// object.
		customLocation(f, &far, nullptr, &minus);
		EXPECT_EQ(describe(HyrProjectCheck::checkCustomLocation(f.project(), f.m_handler)),
			"5 3 Custom location\n3 ClimateData.CustomLocationLatitudeMissing Custom location is missing the latitude.\n"
			"1: The solver cannot initialize the custom climate location.\n"
			"2: Enter the missing location value and run the project check again.\n"
			"1 ClimateData.CustomLocationLongitudeOutOfRange The custom location longitude must be between -180° and 180°.\n"
			"3: Current longitude: 200.000°.\n2: Enter a longitude between -180° and 180°.\n");
	}
	{
		Fixture f;
		useContainer(f, writeContainer(f, "potsdam.c6b"));
		// One step outside the range of -12 to 12. The sign must be shown in the message, as it is
		// for positive zones.
		const int tz = -13;
		customLocation(f, &lon, &lat, &tz);
		EXPECT_EQ(describe(HyrProjectCheck::checkCustomLocation(f.project(), f.m_handler)),
			"5 1 Custom location\n1 ClimateData.CustomLocationTimeZoneOutOfRange The custom location time zone must be between "
			"UTC-12 and UTC+12.\n3: Current time zone: UTC -13.\n2: Enter a time zone between UTC-12 and UTC+12.\n");
	}
}


// *** What interfaces and boundary conditions need from the container ***

namespace {

/*! An engineering interface whose flags of 'flags' are switched on. */
Interface engineering(const std::string & name, Interface::type_t type, std::vector<Interface::flag_t> flags) {
	// Sets every climate type to a defined choice, so the interface can be converted without
	// further input. Rows that need another type change that one member afterwards.
	Interface itf;
	itf.m_name = name;
	itf.m_type = type;
	itf.m_climateTypeIndoor = Interface::CTI_DIN4108_2014;
	itf.m_climateTypeOutdoor = Interface::CTO_USER_DATA;
	itf.m_climateTypeGround = Interface::CTG_DIN4108_B2_G1M;
	itf.m_indoorWTAType = Interface::WTA_NORMAL_LOAD;
	for (Interface::flag_t flag : flags)
		setFlag(itf.m_flag[flag], "Interface::flag_t", flag, true);
	return itf;
}

BoundaryCond boundary(const std::string & name, BoundaryCond::condition_t type, BoundaryCond::kind_t kind) {
	BoundaryCond bc;
	bc.m_name = name;
	bc.m_type = type;
	bc.m_kind = kind;
	return bc;
}

/*! The names of the boundary conditions that the interface generates. */
std::vector<std::string> generated(const Interface & itf) {
	// Uses the same conversion as the program to learn the names, so the expectations follow the
	// generator and need no change if it names its conditions differently. The detailed interface
	// and the climate conditions are by-products that are dropped.
	Interface detailed;
	std::vector<BoundaryCond> bcs;
	std::vector<ClimateCond> ccs;
	itf.convertToDetailed(detailed, bcs, ccs);
	std::vector<std::string> names;
	for (const BoundaryCond & bc : bcs)
		names.push_back(bc.m_name);
	return names;
}

} // namespace


TEST(HyrProjectCheckClimate, RequirementsTable) {
	// Driving rain and long-wave radiation are the parts whose data can be missing in the rows
	// below; the other flags complete a normal outdoor climate.
	const std::vector<Interface::flag_t> weather = { Interface::F_USE_HEAT_COND, Interface::F_USE_VAP_DIFF,
		Interface::F_USE_SHORT_WAVE_RADIATION, Interface::F_USE_LONG_WAVE_RADIATION, Interface::F_USE_STANDARD_RAIN };
	// Shared by several rows. Its name comes back as the prefix "Facade:" of the findings.
	const Interface outdoor = engineering("Facade", Interface::IT_ENGINEERING_OUTDOOR, weather);
	// the generated conditions the rows refer to
	const std::vector<std::string> facade = generated(outdoor);
	// Returns the first name that contains the given part. If there is none, it returns a text
	// that says so; the expectation then cannot match, and the failure shows which name was
	// sought.
	const auto findName = [&facade](const char * part) {
		for (const std::string & n : facade)
			if (n.find(part) != std::string::npos)
				return n;
		return std::string("(none with '") + part + "')";
	};
	// Findings on a generated condition are named "interface:condition", since the condition
	// itself is not in the project's list.
	const std::string rainBC = "Facade:" + findName("Rain");
	const std::string longWaveBC = "Facade:" + findName("Long");

	struct Case {
		const char *					m_what;
		std::function<void(Fixture &)>	m_build;
		std::vector<std::string>		m_expected;
	};
	// Both lists hold copies, so an interface or a condition can be altered and added again under
	// another name.
	const auto add = [](Fixture & f, const Interface & itf) { f.project().m_conditions.m_interfaceList.push_back(itf); };
	const auto addBC = [](Fixture & f, const BoundaryCond & bc) { f.project().m_conditions.m_bcList.push_back(bc); };
	const std::vector<Case> cases = {
		{ "no container: standard climates from location data, and solar radiation not imposed",
		  [&](Fixture & f) {
			  // Of the four interfaces, the WTA climate and the outdoor user data depend on the
			  // location climate, while the two DIN climates bring their own values. So "WTA room"
			  // and "Outside" are expected and the other two are not.
			  Interface wta = engineering("WTA room", Interface::IT_ENGINEERING_INDOOR, { Interface::F_USE_HEAT_COND });
			  wta.m_climateTypeIndoor = Interface::CTI_WTA;
			  Interface din = engineering("DIN room", Interface::IT_ENGINEERING_INDOOR, { Interface::F_USE_HEAT_COND });
			  Interface userOutdoor = engineering("Outside", Interface::IT_ENGINEERING_OUTDOOR, { Interface::F_USE_HEAT_COND });
			  Interface dinOutdoor = userOutdoor;
			  dinOutdoor.m_name = "DIN outside";
			  dinOutdoor.m_climateTypeOutdoor = Interface::CTO_DIN4108;
			  for (const Interface & itf : { wta, din, userOutdoor, dinOutdoor })
				  add(f, itf);
			  // The radiation model computes its values from the location data, whereas the
			  // imposed flux has its own. "Sun" is reported although no interface refers to it,
			  // and after the findings on interfaces.
			  addBC(f, boundary("Sun", BoundaryCond::BC_SHORT_WAVE_RADIATION, BoundaryCond::BK_STANDARDRADIATIONMODEL));
			  addBC(f, boundary("Lamp", BoundaryCond::BC_SHORT_WAVE_RADIATION, BoundaryCond::BK_IMPOSEDFLUX));
		  },
		  { "ClimateData.InterfaceRequiresClimateData WTA room", "ClimateData.InterfaceRequiresClimateData Outside",
			"ClimateData.BoundaryConditionRequiresClimateData Sun" } },
		{ "a container that is missing: nothing at all",
		  [&](Fixture & f) {
			  // Once a container is named, its absence is the finding of the container check.
			  // Reporting every dependent condition here as well would repeat the same cause.
			  useContainer(f, f.path("gone.c6b"));
			  add(f, outdoor);
			  addBC(f, boundary("Sun", BoundaryCond::BC_SHORT_WAVE_RADIATION, BoundaryCond::BK_STANDARDRADIATIONMODEL));
		  }, {} },
		{ "a full container: nothing",
		  [&](Fixture & f) {
			  // Same interface and condition as in the row above, now with all quantities present.
			  // This shows that the findings of the following rows come from the missing data.
			  useContainer(f, writeContainer(f, "full.c6b"));
			  add(f, outdoor);
			  addBC(f, boundary("Sun", BoundaryCond::BC_SHORT_WAVE_RADIATION, BoundaryCond::BK_STANDARDRADIATIONMODEL));
		  }, {} },
		{ "weather without rain (EPW): driving rain of the generated conditions",
		  [&](Fixture & f) {
			  // Written as EPW and not as C6B, so the check has to recognise the lack of rain in
			  // the other container format too.
			  containerData(true, true, false).writeClimateDataEPW(KOR::Path(f.path("dry.epw")));
			  useContainer(f, f.path("dry.epw"));
			  add(f, outdoor);
		  }, { "ClimateData.RainMissingForDrivingRain " + rainBC } },
		{ "no wind direction, no sky radiation",
		  [&](Fixture & f) {
			  // Rain itself is available, but the driving rain also needs the wind direction. The
			  // sky radiation is missing as well, which concerns the long-wave condition. Two
			  // quantities, two findings on different conditions.
			  useContainer(f, writeContainer(f, "calm.c6b", containerData(false, false, true)));
			  add(f, outdoor);
		  }, { "ClimateData.WindDirectionMissingForDrivingRain " + rainBC,
			   "ClimateData.LongWaveRadiationMissingForBoundaryCondition " + longWaveBC } },
		{ "a detailed interface: its conditions by name, twice when listed twice; user climates never need the container",
		  [&](Fixture & f) {
			  // This row names no container, so each reference to a location climate counts as
			  // missing. The rain condition takes its rain from "My rain" and its wind direction
			  // from the location, which leaves the wind direction as the one thing to report.
			  BoundaryCond rain = boundary("Rain", BoundaryCond::BC_WIND_DRIVEN_RAIN, BoundaryCond::BK_ASHRAE160RAINMODEL);
			  rain.m_ccReferences[ClimateCond::CC_WIND_DIRECTION] = ClimateCond::locationClimateName(ClimateCond::CC_WIND_DIRECTION);
			  rain.m_ccReferences[ClimateCond::CC_RAIN_FLUX_HORIZONTAL] = "My rain";
			  // The copy takes its wind direction from a user climate too. No reference to the
			  // location is left, so it must not be reported.
			  BoundaryCond userRain = rain;
			  userRain.m_name = "User rain";
			  userRain.m_ccReferences[ClimateCond::CC_WIND_DIRECTION] = "My wind";
			  BoundaryCond sky = boundary("Sky", BoundaryCond::BC_LONG_WAVE_RADIATION, BoundaryCond::BK_LONGWAVECOMPONENTS);
			  sky.m_ccReferences[ClimateCond::CC_LW_RADIATION_SKY_EMISSION] =
				  ClimateCond::locationClimateName(ClimateCond::CC_LW_RADIATION_SKY_EMISSION);
			  for (const BoundaryCond & bc : { rain, userRain, sky })
				  addBC(f, bc);
			  Interface detailed;
			  // With an empty name the findings carry the name of the condition alone, without the
			  // prefix and the colon.
			  detailed.m_name = "";
			  detailed.m_type = Interface::IT_DETAILED;
			  // The findings follow this list: "User rain" needs nothing, "Nowhere" does not exist
			  // and is passed over, and "Sky" stands twice and is reported twice.
			  detailed.m_bcReferences = { "User rain", "Rain", "Sky", "Nowhere", "Sky" };
			  add(f, detailed);
		  }, { "ClimateData.WindDirectionMissingForDrivingRain Rain",
			   "ClimateData.LongWaveRadiationMissingForBoundaryCondition Sky",
			   "ClimateData.LongWaveRadiationMissingForBoundaryCondition Sky" } },
	};
	for (const Case & c : cases) {
		Fixture f;
		c.m_build(f);
		// Takes the container path from the project; rows that set none test the case without a
		// container.
		const std::vector<O> result = HyrProjectCheck::checkClimateDataRequirements(f.project(), f.m_handler);
		EXPECT_EQ(idsAndNames(result), c.m_expected) << c.m_what;
		EXPECT_EQ(test::objectSeverityFaults(result), "") << c.m_what;
	}
}


TEST(HyrProjectCheckClimate, RainFindingText) {
	Fixture f;
	BoundaryCond rain = boundary("Rain", BoundaryCond::BC_WIND_DRIVEN_RAIN, BoundaryCond::BK_STANDARDRAINMODEL);
	// Only the rain flux is linked to the location climate, so the text under test is the one
	// about rain.
	rain.m_ccReferences[ClimateCond::CC_RAIN_FLUX_HORIZONTAL] = ClimateCond::locationClimateName(ClimateCond::CC_RAIN_FLUX_HORIZONTAL);
	f.project().m_conditions.m_bcList.push_back(rain);
	Interface detailed;
	// The interface has a name this time, and the finding is about "West:Rain".
	detailed.m_name = "West";
	detailed.m_type = Interface::IT_DETAILED;
	detailed.m_bcReferences = { "Rain" };
	f.project().m_conditions.m_interfaceList.push_back(detailed);
	// The container is readable and has an entry for rain in every hour, but all of them are
	// marked as missing. The message speaks of valid rain data for this reason.
	useContainer(f, writeContainer(f, "dry.c6b", containerData(true, true, false)));
	EXPECT_EQ(describe(HyrProjectCheck::checkClimateDataRequirements(f.project(), f.m_handler)),
		"3 3 West:Rain\n3 ClimateData.RainMissingForDrivingRain Driving rain boundary condition 'West:Rain' requires rain "
		"data.\n1: The solver cannot calculate driving rain without valid rain data.\n2: Select a climate data container with "
		"valid rain data or assign a user-defined rain condition.\n");
}


// *** Data files of tabulated climate conditions ***

namespace {

// The file name is stored as given. It may be empty, lead to a missing file or end in a column
// suffix such as "?3"; what it means is decided when the check reads it.
ClimateCond tabulated(const std::string & name, ClimateCond::condition_t type, const std::string & file) {
	ClimateCond cc;
	cc.m_name = name;
	cc.m_type = type;
	cc.m_kind = ClimateCond::CK_TABULATED_DATA;
	cc.m_filename = KOR::Path(file);
	return cc;
}

/*! A CCD file of the quantity with 'points' hourly values (in its default unit). */
std::string writeCCD(Fixture & f, const std::string & name, ClimateCond::condition_t type, unsigned int points) {
	ClimateCond cc;
	cc.m_type = type;
	std::vector<double> x, y;
	for (unsigned int i = 0; i < points; ++i) {
		// Time in seconds, one value per hour.
		x.push_back(3600.0 * i);
		// Temperatures go in as kelvin, 283.15 to 287.15 K, which is 10 to 14 C. Other quantities
		// get fractions from 0.50 to 0.54, that is 50 to 54 % for a relative humidity.
		const bool temperature = type == ClimateCond::CC_TEMPERATURE || type == ClimateCond::CC_SKY_TEMPERATURE;
		y.push_back(temperature ? 283.15 + i % 5 : 0.5 + 0.01 * (i % 5));
	}
	cc.m_data.setValues(x, y);
	// A file that could not be written would otherwise appear later as a reading error in the row
	// that uses it.
	EXPECT_TRUE(cc.writeCCD(KOR::Path(f.path(name)), "test data", true));
	return f.path(name);
}

/*! An output file of the solver with one value of 'keyword' per hour. */
std::string writeOutput(Fixture & f, const std::string & name, bool binary, const std::string & keyword,
						const std::string & unit)
{
	// All header fields have to be filled before writeHeader(), because the header is what tells
	// the reader the quantity and its unit.
	RESFILE::ResFile rf;
	rf.m_filename = KOR::Path(f.path(name));
	rf.m_isBinary = binary;
	rf.m_type = RESFILE::ResFile::FIELD;
	rf.m_projectFileName = "p.h6p";
	rf.m_geoFileName = KOR::Path("p.g6a");
	rf.m_quantity = keyword + " (description)";
	// The keyword is compared with the quantity of the climate condition; the rows choose it equal
	// to that quantity or different from it.
	rf.m_quantityKeyword = keyword;
	rf.m_spaceType = RESFILE::ResFile::SPACE_SINGLE;
	rf.m_timeType = RESFILE::ResFile::TIME_NONE;
	rf.m_valueUnit = unit;
	rf.m_timeUnit = "h";
	rf.m_startYear = 2020;
	// One number stands for one column of values, which is why appendData() below gets the address
	// of a single double.
	rf.m_nums = { 0 };
	rf.writeHeader();
	for (unsigned int i = 0; i < 48; ++i) {
		const double v = 10 + i % 3;
		// Forty-eight values between 10 and 12, at times given in seconds.
		rf.appendData(3600.0 * i, &v);
	}
	// The data must be complete on disk before the check opens the file.
	rf.close();
	return f.path(name);
}

} // namespace


// One climate condition per row, checked with the file it refers to. The rows cover the supported
// formats, the column suffix, quantity and unit, and files that cannot be used.
TEST(HyrProjectCheckClimate, DataFilesTable) {
	// The builder gets the fixture because it writes the file and may change project settings. An
	// expectation that starts with "@" is not a full description but a part of the reader's
	// message, as that text contains a path that changes from run to run.
	struct Case {
		const char *					m_what;
		std::function<ClimateCond(Fixture &)>	m_condition;
		std::string						m_expected;		// describe() of the result
	};
	// a tab-separated table: time, relative humidity, a column of an unknown unit, relative humidity
	const auto table = [](Fixture & f, const std::string & name) {
		// The stream is closed when the lambda returns, so the file is complete by the time the
		// check runs.
		std::ofstream out(f.path(name));
		out << "Time [h]\tMoisture [%]\tOdd [furlong]\tHumidity [%]\n";
		// The values differ between the two humidity columns, and all lie between 60 and 66 %.
		for (int h = 0; h < 24; ++h)
			out << h << "\t" << 60 + h % 4 << "\t1\t" << 60 + h % 7 << "\n";
		return f.path(name);
	};
	// For files that can be read but whose data the condition refuses. Such findings have one line
	// with the reason and no advice, unlike the reader failures marked with "@".
	const auto invalid = [](const std::string & name, const std::string & text, const std::string & line) {
		return "5 3 " + name + "\n3 ClimateData.CustomFileInvalid Climate data file for '" + name + "' " + text + "\n3: " + line + "\n";
	};
	const std::vector<Case> cases = {
		{ "a constant without file: nothing", [](Fixture &) {
			  // The empty file name would be an error for a tabulated condition. For a constant it
			  // has no meaning and is not looked at.
			  ClimateCond cc = tabulated("Const", ClimateCond::CC_TEMPERATURE, "");
			  cc.m_kind = ClimateCond::CK_CONSTANT;
			  return cc;
		  }, "" },
		{ "tabulated without file", [](Fixture &) { return tabulated("Empty", ClimateCond::CC_TEMPERATURE, ""); },
		  "5 3 Empty\n3 ClimateData.CustomFileMissing Climate condition 'Empty' has no data file.\n"
		  "1: A tabulated climate condition cannot be initialized without a data file.\n"
		  "2: Give the climate condition its data file.\n" },
		{ "a CCD file of the quantity", [](Fixture & f) {
			  return tabulated("T", ClimateCond::CC_TEMPERATURE, writeCCD(f, "t.ccd", ClimateCond::CC_TEMPERATURE, 24));
		  }, "" },
		{ "a CCD file of another quantity", [](Fixture & f) {
			  // Both quantities are temperatures, so the values can be converted and used. The
			  // wrong quantity is therefore a warning with severity 1 and not an error.
			  return tabulated("T", ClimateCond::CC_TEMPERATURE, writeCCD(f, "sky.ccd", ClimateCond::CC_SKY_TEMPERATURE, 24));
		  },
		  "5 1 T\n1 ClimateData.CustomFileQuantityMismatch Climate data file for 'T' contains a different quantity.\n"
		  "3: File quantity: 'SkyTemperature'; expected quantity: 'Temperature'.\n" },
		// the values are taken as the condition's quantity: in a unit of another kind they cannot be
		{ "a CCD file of another quantity in a unit of another kind", [](Fixture & f) {
			  // A percentage cannot become a temperature, so this is an error. The message names
			  // the line with the unit and both units.
			  return tabulated("T", ClimateCond::CC_TEMPERATURE, writeCCD(f, "rh.ccd", ClimateCond::CC_RELATIVE_HUMIDITY, 24));
		  }, "@rh.ccd', line 3: the unit '%' cannot be converted to 'C', the unit of Temperature." },
		// non-cyclic data need a year: a negative one is refused
		{ "without StartYear the data are read for 2000, not for the unnamed value", [](Fixture & f) {
			  // The parameter has a value but no name and so counts as not given. If its -1 were
			  // used, the row would fail with the message that the next row expects.
			  f.project().m_init.m_intPara[Init::SIP_START_YEAR] = KOR::IntPara("", -1);
			  ClimateCond cc = tabulated("T", ClimateCond::CC_TEMPERATURE, writeCCD(f, "t.ccd", ClimateCond::CC_TEMPERATURE, 24));
			  // Resetting the flag makes the data non-cyclic. A start year matters only then, so
			  // both rows about StartYear need it.
			  cc.m_flag[ClimateCond::F_CYCLIC] = KOR::Flag();
			  return cc;
		  }, "" },
		{ "... a StartYear of -1 is used", [](Fixture & f) {
			  // With its name set, the value is taken seriously, and the data are refused for the
			  // lack of a valid year.
			  f.project().m_init.m_intPara[Init::SIP_START_YEAR].set("StartYear", -1);
			  ClimateCond cc = tabulated("T", ClimateCond::CC_TEMPERATURE, writeCCD(f, "t.ccd", ClimateCond::CC_TEMPERATURE, 24));
			  cc.m_flag[ClimateCond::F_CYCLIC] = KOR::Flag();
			  return cc;
		  }, invalid("T", "contains invalid data.", "Missing start year for continuous (non-cyclic) calculation mode. Call "
					 "setData() with valid start year before prepareCalculation()!") },
		{ "one time point: refused by the condition", [](Fixture & f) {
			  // The file itself is well-formed, so the reader accepts it. A single point is not
			  // enough to interpolate, and the refusal comes from the condition.
			  return tabulated("T", ClimateCond::CC_TEMPERATURE, writeCCD(f, "one.ccd", ClimateCond::CC_TEMPERATURE, 1));
		  }, invalid("T", "contains invalid data.", "Missing data in climate data file.") },
		{ "a missing CCD file: the reader's words", [](Fixture & f) {
			  return tabulated("T", ClimateCond::CC_TEMPERATURE, f.path("gone.ccd"));
		  }, "@gone.ccd" },
		{ "a .CSV file in capitals, its first column, whatever the caption", [&](Fixture & f) {
			  // The extension is compared without regard to case, and the tab-separated content is
			  // read from a file named CSV. The column caption "Moisture" is no obstacle either,
			  // as the unit fits.
			  return tabulated("RH", ClimateCond::CC_RELATIVE_HUMIDITY, table(f, "data.CSV"));
		  }, "" },
		{ "the suffix ?3 reads the third column", [&](Fixture & f) {
			  // Columns are counted after the time column: 1 is Moisture, 2 is Odd, 3 is Humidity.
			  // The column with the unknown unit lies between and does not disturb the reading of
			  // the third.
			  return tabulated("RH", ClimateCond::CC_RELATIVE_HUMIDITY, table(f, "data.tsv") + "?3");
		  }, "" },
		{ "... ?0 the first", [&](Fixture & f) {
			  // The suffix 0 behaves like no suffix and leads to the first column.
			  return tabulated("RH", ClimateCond::CC_RELATIVE_HUMIDITY, table(f, "data.tsv") + "?0");
		  }, "" },
		{ "... ?2 the second, of an unknown unit", [&](Fixture & f) {
			  // Here the unknown unit belongs to the chosen column, so it can no longer be ignored
			  // and the reading fails.
			  return tabulated("RH", ClimateCond::CC_RELATIVE_HUMIDITY, table(f, "data.tsv") + "?2");
		  }, "@Bad header format in line Undefined/unknown value unit." },
		{ "an unsupported format", [&](Fixture & f) {
			  // The content is the same table that is accepted as csv and tsv. The extension alone
			  // decides about the format.
			  return tabulated("T", ClimateCond::CC_TEMPERATURE, table(f, "data.txt"));
		  },
		  "5 3 T\n3 ClimateData.CustomFileUnsupportedFormat Climate condition 'T' uses an unsupported data file format.\n"
		  "2: Supported formats are ccd, csv, tsv, h6o and h6b.\n" },
		{ "an output file (text) of the quantity", [](Fixture & f) {
			  // The header names the quantity of the condition and a unit that fits, so the text
			  // form of an output file is accepted without a finding.
			  return tabulated("T", ClimateCond::CC_TEMPERATURE, writeOutput(f, "t.h6o", false, "Temperature", "C"));
		  }, "" },
		{ "an output file (binary) of another quantity", [](Fixture & f) {
			  // The same rule as for CCD files: a different quantity in a compatible unit is a
			  // warning.
			  return tabulated("T", ClimateCond::CC_TEMPERATURE, writeOutput(f, "sky.h6b", true, "SkyTemperature", "C"));
		  },
		  "5 1 T\n1 ClimateData.CustomFileQuantityMismatch Climate data file for 'T' contains a different quantity.\n"
		  "3: File quantity: 'SkyTemperature'; expected quantity: 'Temperature'.\n" },
		{ "an output file (binary) of another quantity in a unit of another kind", [](Fixture & f) {
			  // The binary counterpart of the CCD row with a percentage. The message has no line
			  // number here, since the unit stands in a binary header.
			  return tabulated("T", ClimateCond::CC_TEMPERATURE, writeOutput(f, "rh.h6b", true, "RelativeHumidity", "%"));
		  }, "@rh.h6b': the unit '%' cannot be converted to 'C', the unit of Temperature." },
		{ "a damaged output file", [](Fixture & f) {
			  // The file ends after four characters, before a header can be read.
			  std::ofstream(f.path("bad.h6b")) << "H6OB";
			  return tabulated("T", ClimateCond::CC_TEMPERATURE, f.path("bad.h6b"));
		  }, "@bad.h6b" },
	};
	for (const Case & c : cases) {
		Fixture f;
		// The condition is built before the capture below starts, so messages from writing the
		// file are not part of it.
		f.project().m_conditions.m_ccList.push_back(c.m_condition(f));
		test::MessageCapture messages;
		const std::vector<O> result = HyrProjectCheck::checkClimateConditionFiles(f.project(), f.m_handler);
		// For an empty expectation the comparison is between an empty string and "@" and gives no
		// match, so rows without findings take the other branch.
		if (c.m_expected.compare(0, 1, "@") == 0) {
			// a reader failure: "could not be read." with the reader's own words naming the file or unit
			ASSERT_EQ(result.size(), 1u) << c.m_what;
			// These assertions guard the element accesses that follow; a wrong count ends the test
			// instead of reading beyond the end.
			ASSERT_EQ(result[0].m_messages.size(), 1u) << c.m_what;
			const M & m = result[0].m_messages[0];
			EXPECT_EQ(m.m_id, "ClimateData.CustomFileInvalid") << c.m_what;
			EXPECT_EQ(m.m_text.toStdString(), "Climate data file for '" + result[0].m_name.toStdString() + "' could not be read.")
				<< c.m_what;
			// then the advice
			ASSERT_EQ(m.m_explanations.size(), 2u) << c.m_what;
			// The reader's words come first as the condition, then the advice. The advice is
			// checked by its kind alone, so its wording is free in this test.
			EXPECT_EQ(m.m_explanations[0].m_kind, E::EK_CONDITION) << c.m_what;
			EXPECT_EQ(m.m_explanations[1].m_kind, E::EK_RECOMMENDATION) << c.m_what;
			// The "@" is cut off and the rest is searched anywhere in the explanation, which
			// leaves the temporary path before it unchecked.
			EXPECT_NE(m.m_explanations[0].m_text.toStdString().find(c.m_expected.substr(1)), std::string::npos)
				<< c.m_what << ": " << m.m_explanations[0].m_text.toStdString();
			EXPECT_EQ(result[0].m_severity, M::SV_ERROR) << c.m_what;
		}
		else {
			EXPECT_EQ(describe(result), c.m_expected) << c.m_what;
		}
	}
}


// *** Stored folders of path placeholders ***

// A project from another installation: the folders its file stores for the placeholders it uses.
// A built-in database that has gone is a warning (the solver takes its own), any other missing
// folder an error; existing folders, placeholders the file does not store, unused ones and the
// project directory are not findings.
TEST(HyrProjectCheckPlaceholders, StoredFoldersThatNoLongerExist) {
	// The placeholder folders are taken from the project itself, and checkPlaceholderFolders()
	// gets no handler. The folders of the current settings therefore have no influence on the
	// result.
	Fixture f;
	HYGRION::Project & p = f.project();
	// This folder is not created, and neither are those under "old home" and "moved project". The
	// climate folder is the one stored folder that exists.
	const std::string gone = f.path("old build/resources");
	std::filesystem::create_directories(f.path("climate"));
	p.m_placeholders["Material Database"] = KOR::Path(gone + "/DB_materials");
	p.m_placeholders["User Material Database"] = KOR::Path(f.path("old home/DB_materials"));
	p.m_placeholders["Climate Database"] = KOR::Path(f.path("climate"));
	// Used by a reference below and missing on disk, yet not expected as a finding: the project
	// directory is an exception.
	p.m_placeholders["Project Directory"] = KOR::Path(f.path("moved project"));
	// Missing as well, but no path in the project uses this placeholder, so it does not matter.
	p.m_placeholders["Templates"] = KOR::Path(f.path("old home/DB_templates"));
	// The references decide which placeholders count as used. The last one uses a placeholder that
	// the project does not store, so there is no folder to examine. None of the files exist, which
	// is no concern of this check.
	for (const char * file : { "${Material Database}/Brick.m6", "${User Material Database}/Own.m6",
							   "${Project Directory}/materials/Local.m6", "${User Climate Database}/Unstored.m6" }) {
		HYGRION::MaterialReference m;
		m.m_displayName = file;
		m.m_filename = KOR::Path(file);
		p.m_materials.m_materialReferences.push_back(m);
	}
	// The climate path counts as a use too. Its folder exists, and the missing file in it is left
	// to the container check.
	p.m_init.m_climateDataFilePath = KOR::Path("${Climate Database}/Potsdam.c6b");

	EXPECT_EQ(describe(HyrProjectCheck::checkPlaceholderFolders(p)),
		"0 1 ${Material Database}\n"
		"1 Project.PlaceholderFolderMoved The folder '" + gone + "/DB_materials' that the project file stores for "
		"${Material Database} does not exist.\n"
		"1: The solver uses the built-in database of its own installation instead.\n"
		"2: Save the project to store the database folders of this installation.\n"
		"0 3 ${User Material Database}\n"
		"3 Project.PlaceholderFolderMissing The folder '" + f.path("old home/DB_materials") + "' that the project "
		"file stores for ${User Material Database} does not exist.\n"
		"1: The solver cannot find the files in this folder and stops.\n"
		"2: Save the project to store the folders of the current settings.\n");

	// saving stores the folders of the settings: nothing left to find
	p.m_placeholders["Material Database"] = KOR::Path(f.path("db"));
	// Both reported folders now lead to the existing "db" folder. The project directory and the
	// templates folder are still missing, so the empty result confirms once more that they are not
	// findings.
	p.m_placeholders["User Material Database"] = KOR::Path(f.path("db"));
	EXPECT_EQ(describe(HyrProjectCheck::checkPlaceholderFolders(p)), "");
}
