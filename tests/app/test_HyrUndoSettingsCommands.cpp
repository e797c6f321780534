/*
 * Pushes the undo commands for simulation, location, solver, output and assessment settings and
 * checks what they change in the project, what they leave alone and what undo and redo bring back.
 * The tests work on one shared project() and stack(), so the order of steps within a test matters.
 * A typical test copies the settings or the project text first, pushes, and compares against that
 * copy after undo. signalsSent() yields what was sent since it was last read, so a single read at
 * the end lists the signals of all steps in order.
 */
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <QUndoStack>

#include <gtest/gtest.h>

#include <HYGRION_Project.h>

#include "CommandTestSupport.h"
#include "HyrUndoAssessmentSettings.h"
#include "HyrUndoInit.h"
#include "HyrUndoLocationParameter.h"
#include "HyrUndoOutputs.h"
#include "HyrUndoSolverSettings.h"

using HYGRION::Init;
using HYGRION::Outputs;
using HYGRION::Project;

namespace {

// The location command takes all six values at once, so a test that changes one of them passes the
// current values for the other five.
class HyrUndoSettingsCommands : public test::CommandTest {
protected:
	/*! Pushes a location command with the six values. */
	void pushLocation(const KOR::Path & path, const KOR::Flag & custom, const KOR::Parameter & latitude,
					  const KOR::Parameter & longitude, const KOR::IntPara & timeZone, const KOR::Parameter & albedo)
	{
		(new HyrUndoLocationParameter(path, custom, latitude, longitude, timeZone, albedo))->push();
	}

	/*! 'init' with the six location values of 'from'. */
	static Init withLocationOf(Init init, const Init & from) {
		// 'init' is a by-value copy, so the caller's settings stay as they are. Exactly these six
		// fields are overwritten; a difference in any other field therefore survives and makes a
		// following comparison fail.
		init.m_climateDataFilePath = from.m_climateDataFilePath;
		init.m_flag[Init::SF_USE_CUSTOM_LOCATION] = from.m_flag[Init::SF_USE_CUSTOM_LOCATION];
		init.m_para[Init::SP_LATITUDE] = from.m_para[Init::SP_LATITUDE];
		init.m_para[Init::SP_LONGITUDE] = from.m_para[Init::SP_LONGITUDE];
		init.m_intPara[Init::SIP_TIME_ZONE] = from.m_intPara[Init::SIP_TIME_ZONE];
		init.m_para[Init::SP_ALBEDO] = from.m_para[Init::SP_ALBEDO];
		return init;
	}

	double relTol() { return project().m_init.m_solverSettings.m_para[HYGRION::SolverSettings::P_REL_TOL].value; }
};

} // namespace


TEST_F(HyrUndoSettingsCommands, LocationFromNewAlbedoChangesOnlyTheAlbedo) {
	const std::string before = text();
	// Must be a copy: the push below changes project().m_init, and the old values are needed
	// afterwards.
	const Init old = project().m_init;
	pushLocation(old.m_climateDataFilePath, old.m_flag[Init::SF_USE_CUSTOM_LOCATION], old.m_para[Init::SP_LATITUDE],
				 old.m_para[Init::SP_LONGITUDE], old.m_intPara[Init::SIP_TIME_ZONE], KOR::Parameter("Albedo", 0.35, "---"));
	EXPECT_EQ(project().m_init.m_para[Init::SP_ALBEDO].value, 0.35);
	// With only the albedo put back, the whole Init has to equal the old one, which shows that
	// passing the other five values through the command did not alter them.
	Init albedoBack = project().m_init;
	albedoBack.m_para[Init::SP_ALBEDO] = old.m_para[Init::SP_ALBEDO];
	EXPECT_TRUE(albedoBack == old);
	EXPECT_EQ(signalsSent(), std::vector<std::string>{ "15:0" });
	stack().undo();
	EXPECT_EQ(text(), before);
	// The read above already consumed the signal of the push, so this one entry comes from the
	// undo.
	EXPECT_EQ(signalsSent(), std::vector<std::string>{ "15:0" });
}


TEST_F(HyrUndoSettingsCommands, LocationLeavesTheRestOfTheSimulationSettings) {
	const Init old = project().m_init;
	KOR::Flag standardLocation;
	standardLocation.setOrClear("UseCustomLocation", false);
	pushLocation(KOR::Path("${Project Directory}/climate/Potsdam.c6b"), standardLocation,
				 KOR::Parameter("Latitude", 52.38, "Deg"), KOR::Parameter("Longitude", 13.06, "Deg"),
				 KOR::IntPara("TimeZone", 2), KOR::Parameter("Albedo", 0.3, "---"));
	// Copied after the push as the expected state for the redo steps in the loop below.
	const Init changed = project().m_init;
	EXPECT_EQ(changed.m_climateDataFilePath.str(), "${Project Directory}/climate/Potsdam.c6b");
	EXPECT_FALSE(changed.m_flag[Init::SF_USE_CUSTOM_LOCATION].isEnabled());
	// stored in rad, so back in degrees within rounding
	EXPECT_DOUBLE_EQ(changed.m_para[Init::SP_LATITUDE].get_value(KOR::Unit("Deg")), 52.38);
	EXPECT_DOUBLE_EQ(changed.m_para[Init::SP_LONGITUDE].get_value(KOR::Unit("Deg")), 13.06);
	EXPECT_EQ(changed.m_intPara[Init::SIP_TIME_ZONE].value, 2);
	EXPECT_EQ(changed.m_para[Init::SP_ALBEDO].value, 0.3);
	// "IsothermalTRef", "Height", "StartYear", the seven other flags and all else as they were
	for (int step = 0; step < 4; ++step) {
		SCOPED_TRACE(step);
		// With the old location values put in, the settings must equal the old ones in both
		// states, done and undone.
		EXPECT_TRUE(withLocationOf(project().m_init, old) == old);
		EXPECT_EQ(project().m_init.m_para[Init::SP_HEIGHT].get_value(KOR::Unit("m")), 113);
		EXPECT_EQ(project().m_init.m_intPara[Init::SIP_START_YEAR].value, 2021);
		// Steps 0 and 2 see the pushed or redone state and then undo; steps 1 and 3 see the old
		// state and then redo. The command thus runs through two full undo and redo rounds.
		EXPECT_TRUE(project().m_init == (step % 2 == 0 ? changed : old));
		if (step % 2 == 0)
			stack().undo();
		else
			stack().redo();
	}
}


TEST_F(HyrUndoSettingsCommands, OutputsLeaveGridsFilesAndReferenceParameters) {
	const std::string before = text();
	const Outputs old = project().m_outputs;
	(new HyrUndoOutputs("Output settings changed", KOR::Flag(), KOR::Unit("h"), KOR::Parameter("MaximumHygricRH", 90, "%"),
						4))->push();
	// A reference, unlike the copy 'old', so it reads the project's current outputs.
	const Outputs & now = project().m_outputs;
	EXPECT_FALSE(now.m_binaryFormat.isEnabled());
	EXPECT_EQ(now.m_timeUnit, KOR::Unit("h"));
	EXPECT_EQ(now.m_para[Outputs::P_MAXIMUM_HYGRIC_RH].get_value(KOR::Unit("%")), 90);
	// only the value of "AsciiPrecision" changes, its name stays
	EXPECT_EQ(now.m_intPara[Outputs::IP_ASCII_PRECISION].value, 4);
	EXPECT_EQ(now.m_intPara[Outputs::IP_ASCII_PRECISION].name, "AsciiPrecision");
	// with the four values put back it is the project before: grids, files and the two
	// reference parameters were not touched
	Project fourBack = project();
	fourBack.m_outputs.m_binaryFormat = old.m_binaryFormat;
	fourBack.m_outputs.m_timeUnit = old.m_timeUnit;
	fourBack.m_outputs.m_para[Outputs::P_MAXIMUM_HYGRIC_RH] = old.m_para[Outputs::P_MAXIMUM_HYGRIC_RH];
	// Only the value is put back here, not the whole parameter, so a changed name would still show
	// up in the text comparison.
	fourBack.m_outputs.m_intPara[Outputs::IP_ASCII_PRECISION].value = old.m_intPara[Outputs::IP_ASCII_PRECISION].value;
	EXPECT_EQ(text(fourBack), before);
	EXPECT_EQ(now.m_para[Outputs::P_THERMAL_EXPANSION_TREF].get_value(KOR::Unit("C")), 15);
	EXPECT_EQ(now.m_para[Outputs::P_HYGRIC_EXPANSION_RH_REF].get_value(KOR::Unit("%")), 50);
	stack().undo();
	EXPECT_EQ(text(), before);
	// One signal from the push and one from the undo, as the list was not read in between.
	EXPECT_EQ(signalsSent(), std::vector<std::string>({ "14:0", "14:0" }));
}


TEST_F(HyrUndoSettingsCommands, AssessmentsFromAnEmptySet) {
	using HYGRION::Assessment;
	const std::set<Assessment::AssessmentType> selected = {
		Assessment::MoistureAccumulation, Assessment::MoldGrowth, Assessment::WoodDegradationWTA6_8 };
	// Precondition from the loaded project: the selection has to be non-empty, or clearing it
	// would prove nothing.
	ASSERT_EQ(project().m_assessment.m_assessmentTypes, selected);
	// files generated for an assessment, held beside the selection
	HYGRION::OutputFile generated;
	generated.m_name = "MoldGrowth surface";
	// Written directly into the project and not through a command, so neither push, undo nor redo
	// may remove it.
	project().m_assessment.m_assessmentOutputFiles[Assessment::MoldGrowth].push_back(generated);

	// the dialog passes a default-constructed project, whose selection is empty
	(new HyrUndoAssessmentSettings(Project()))->push();
	EXPECT_TRUE(project().m_assessment.m_assessmentTypes.empty());
	// Size is checked before the lookup because operator[] on a map would insert an empty entry
	// for a missing key.
	ASSERT_EQ(project().m_assessment.m_assessmentOutputFiles.size(), 1u);
	ASSERT_EQ(project().m_assessment.m_assessmentOutputFiles[Assessment::MoldGrowth].size(), 1u);
	EXPECT_EQ(project().m_assessment.m_assessmentOutputFiles[Assessment::MoldGrowth][0].m_name, "MoldGrowth surface");
	EXPECT_EQ(stack().text(0), "Project information modified");
	stack().undo();
	EXPECT_EQ(project().m_assessment.m_assessmentTypes, selected);
	ASSERT_EQ(project().m_assessment.m_assessmentOutputFiles.size(), 1u);
	EXPECT_EQ(project().m_assessment.m_assessmentOutputFiles[Assessment::MoldGrowth][0].m_name, "MoldGrowth surface");
	stack().redo();
	EXPECT_TRUE(project().m_assessment.m_assessmentTypes.empty());
	EXPECT_EQ(signalsSent(), std::vector<std::string>({ "13:0", "13:0", "13:0" }));
}


TEST_F(HyrUndoSettingsCommands, UndoingInitRestoresAllSimulationSettings) {
	const std::string before = text();
	const Init old = project().m_init;
	// The edits are spread over the module name, parameters, a flag, a path, the nested solver and
	// salt settings and the lambda selection, so a partial restore would be noticed.
	Init init = old;
	init.m_balanceEquationModule = "BEHeat";
	init.m_para[Init::SP_LATITUDE].set(47.5, KOR::Unit("Deg"));
	init.m_para[Init::SP_ALBEDO].set(0.3, KOR::Unit("---"));
	init.m_flag[Init::SF_USE_ICE].setOrClear("UseIce", false);
	init.m_climateDataFilePath = KOR::Path("${Climate Database}/DE_Halle.c6b");
	init.m_solverSettings.m_para[HYGRION::SolverSettings::P_REL_TOL].set(1e-6, KOR::Unit("---"));
	init.m_modelSettingsSalt.m_saltSpeciesIDs = "Na+ Cl-";
	init.m_lambdaSelection = Init::LS_LAMBDA_DRY;
	// No push() here: createUndoAction() puts the command on the stack itself.
	HyrUndoInit::createUndoAction("Simulation settings changed", init);
	EXPECT_TRUE(project().m_init == init);
	EXPECT_EQ(relTol(), 1e-6);
	stack().undo();
	EXPECT_TRUE(project().m_init == old);
	EXPECT_EQ(text(), before);
}


TEST_F(HyrUndoSettingsCommands, OverlappingSettingsCommandsInAnyMix) {
	const std::string before = text();
	Init init = project().m_init;
	init.m_para[Init::SP_ALBEDO].set(0.4, KOR::Unit("---"));
	init.m_solverSettings.m_para[HYGRION::SolverSettings::P_REL_TOL].set(1e-6, KOR::Unit("---"));
	HyrUndoInit::createUndoAction("Simulation settings changed", init);
	// Taken after the first push, so the copy already holds the tolerance 1e-6 before it is set to
	// 1e-3.
	HYGRION::SolverSettings solver = project().m_init.m_solverSettings;
	solver.m_para[HYGRION::SolverSettings::P_REL_TOL].set(1e-3, KOR::Unit("---"));
	(new HyrUndoSolverSettings("Solver parameter changed", solver))->push();
	const Init & i = project().m_init;
	pushLocation(i.m_climateDataFilePath, i.m_flag[Init::SF_USE_CUSTOM_LOCATION], i.m_para[Init::SP_LATITUDE],
				 i.m_para[Init::SP_LONGITUDE], i.m_intPara[Init::SIP_TIME_ZONE], KOR::Parameter("Albedo", 0.1, "---"));
	const std::string after = text();
	EXPECT_EQ(relTol(), 1e-3);
	EXPECT_EQ(project().m_init.m_para[Init::SP_ALBEDO].value, 0.1);

	stack().undo();
	// Undoing the location command returns to 0.4, the value from the first command, and not to
	// the project's original albedo.
	EXPECT_EQ(project().m_init.m_para[Init::SP_ALBEDO].value, 0.4);
	stack().undo();
	EXPECT_EQ(relTol(), 1e-6);
	stack().undo();
	EXPECT_EQ(text(), before);
	stack().redo();
	stack().redo();
	stack().redo();
	EXPECT_EQ(text(), after);
	// Three pushes (13, 12, 15), three undos in reverse (15, 12, 13), three redos in push order
	// (13, 12, 15).
	EXPECT_EQ(signalsSent(), std::vector<std::string>({ "13:0", "12:0", "15:0", "15:0", "12:0", "13:0", "13:0", "12:0",
													   "15:0" }));
}


TEST_F(HyrUndoSettingsCommands, TwoEditsOfOneSettingAreTwoSteps) {
	HYGRION::SolverSettings solver = project().m_init.m_solverSettings;
	solver.m_para[HYGRION::SolverSettings::P_REL_TOL].set(1e-5, KOR::Unit("---"));
	(new HyrUndoSolverSettings("Solver parameter changed", solver))->push();
	solver.m_para[HYGRION::SolverSettings::P_REL_TOL].set(1e-6, KOR::Unit("---"));
	(new HyrUndoSolverSettings("Solver parameter changed", solver))->push();
	// Two commands of the same kind and text stay separate, so undo goes from 1e-6 to 1e-5 and
	// then to the initial 1e-4.
	EXPECT_EQ(stack().count(), 2);
	EXPECT_EQ(relTol(), 1e-6);
	stack().undo();
	EXPECT_EQ(relTol(), 1e-5);
	stack().undo();
	EXPECT_EQ(relTol(), 1e-4);
}


TEST_F(HyrUndoSettingsCommands, UnchangedValueIsStillOneStep) {
	// Pairs the expected signal with the push that causes it. The lambdas read the project only
	// when run, so each passes the values current at that moment.
	const std::vector<std::pair<std::string, std::function<void()> > > pushes = {
		{ "13:0", [this] { (new HyrUndoAssessmentSettings(project()))->push(); } },
		{ "13:0", [this] { HyrUndoInit::createUndoAction("Simulation settings changed", project().m_init); } },
		{ "15:0", [this] {
			const Init & i = project().m_init;
			pushLocation(i.m_climateDataFilePath, i.m_flag[Init::SF_USE_CUSTOM_LOCATION], i.m_para[Init::SP_LATITUDE],
						 i.m_para[Init::SP_LONGITUDE], i.m_intPara[Init::SIP_TIME_ZONE], i.m_para[Init::SP_ALBEDO]);
		} },
		{ "14:0", [this] {
			const Outputs & o = project().m_outputs;
			(new HyrUndoOutputs("Output settings changed", o.m_binaryFormat, o.m_timeUnit,
								o.m_para[Outputs::P_MAXIMUM_HYGRIC_RH], o.m_intPara[Outputs::IP_ASCII_PRECISION].value))->push();
		} },
		{ "12:0", [this] { (new HyrUndoSolverSettings("Solver parameter changed", project().m_init.m_solverSettings))->push(); } },
	};
	const std::string before = text();
	int count = 0;
	for (const auto & p : pushes) {
		SCOPED_TRACE(p.first);
		p.second();
		EXPECT_EQ(stack().count(), ++count);
		// Read in each round, so it holds just the signal of this push.
		EXPECT_EQ(signalsSent(), std::vector<std::string>{ p.first });
		// The project counts as modified although its text below is identical to the one before.
		EXPECT_TRUE(handler().isModified());
		EXPECT_EQ(text(), before);
	}
}
