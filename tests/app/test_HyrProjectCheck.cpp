/*
 * Runs the project check on a fixture project that passes it, then on projects or files changed in
 * a few places, and compares the ids, texts, severities and explanations found. Findings travel as
 * objects holding messages: the steps of checkSteps() produce them, runChecks() gathers them in
 * step order, withoutRestatedRefusals() drops set-up refusals that another finding covers, and
 * errorTexts() turns the errors into the lines of the FMU export's box. The later tests drive a
 * HyrMainWindow, whose stored result, check button and log must follow loading, editing and
 * closing. There a modal script must exist before the action that opens a dialog.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <sstream>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QAction>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QMessageBox>
#include <QTranslator>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <KOR_Exception.h>
#include <KOR_MessageHandlerRegistry.h>
#include <KOR_TextEncoding.h>

#include <HYGRION_ClimateCond.h>
#include <HYGRION_Init.h>
#include <HYGRION_KeywordList.h>
#include <HYGRION_Project.h>
#include <HYGRION_SolverSettings.h>

#include <HM_Model.h>

#include "AppTestSupport.h"
#include "GermanTexts.h"
#include "HyrConstructionWidget.h"
#include "HyrMainWindow.h"
#include "HyrMaterialNames.h"
#include "HyrProjectCheck.h"
#include "HyrProjectHandler.h"
#include "LocationClimateFixture.h"
#include "MainWindowTestSupport.h"
#include "ProjectCheckTestSupport.h"
#include "TestMessageCapture.h"

namespace {

using HYGRION::SolverSettings;
using M = HyrProjectCheckMessage;
using O = HyrProjectCheckObject;
using E = HyrProjectCheckExplanation;

/*! The ids of the messages of all objects, in order. */
std::vector<std::string> ids(const std::vector<O> & result) {
	// The object boundaries are lost here: two objects with one message each give the same list as
	// one object with two. Tests that care about the grouping compare result.size() too.
	std::vector<std::string> v;
	for (const O & o : result)
		for (const M & m : o.m_messages)
			v.push_back(m.m_id.toStdString());
	return v;
}

/*! The fixture project that passes every check, with its material beside it. The project
	handler holds the same file, so that the checks find the material in the project's folder.
*/
struct CleanProject {
	// The project is read twice from the same file: into m_project, which the tests change and
	// pass to the check, and into the handler. A change to m_project does not reach the handler's
	// project, whereas a change to the files in the folder concerns both.
	explicit CleanProject(HyrProjectHandler & handler) {
		const QString file = test::copyFixture("project_check_clean.h6p", QString::fromStdString(m_dir.path()));
		test::copyBrickMaterial(QString::fromStdString(m_dir.path()));
		m_project.readXML(file.toStdString(), false);
		handler.createProject();
		// A constructor cannot use the ASSERT macros, which return from the function, so a failed
		// read is recorded and the test runs on.
		EXPECT_TRUE(handler.read(file));
	}
	// Declared first, so the folder exists before the constructor's body copies files into it, and
	// it is destroyed after m_project.
	test::TempDir		m_dir;
	HYGRION::Project	m_project;
};

/*! A check step returning the given objects. */
HyrProjectCheck::CheckStep fixedStep(const char * name, std::vector<O> objects) {
	// The objects are captured by value, so the step owns them and gives the same result at every
	// run, whatever project and handler it is called with.
	return { name, [objects](const HYGRION::Project &, HyrProjectHandler &) { return objects; } };
}

/*! Translates some texts of the two contexts of the check, others not at all. */
class CheckTranslator : public QTranslator {
public:
	// No .qm file is loaded, so the base class would report an empty translator; the override
	// tells Qt that there are texts to ask for.
	bool isEmpty() const override { return false; }
	QString translate(const char * context, const char * sourceText, const char *, int) const override {
		// The context is part of the key, so a text known in one context is not found in another.
		// A null QString tells Qt that there is no translation here, and the source text is used
		// in the end.
		const auto it = m_texts.find(std::string(context) + "|" + sourceText);
		return it == m_texts.end() ? QString() : QString::fromUtf8(it->second);
	}
	// The values are UTF-8, as translate() decodes them with fromUtf8(). '%1' has to stay in the
	// translated text, because the check fills it in afterwards.
	std::map<std::string, const char *> m_texts = {
		{ "HyrMaterialCheckTexts|Solver parameters", "Solverparameter" },
		{ "HyrMaterialCheckTexts|Error", "Fehler" },
		{ "HyrMaterialCheckTexts|Absolute tolerance '%1' must not be negative or non-finite.",
		  "Die absolute Toleranz '%1' darf nicht negativ oder unendlich sein." },
		{ "HyrMaterialCheckTexts|The corresponding balance equation cannot be initialized reliably.",
		  "Die Bilanzgleichung kann nicht zuverlässig initialisiert werden." },
		// a text of the check in another context stays English
		{ "HyrMaterialCheckDialog|Potential error", "nicht zu verwenden" },
	};
};

} // namespace


TEST(HyrProjectCheckRecords, SeverityWordsAndMessageBuilding) {
	struct Word { int m_severity; const char * m_text; };
	// Just 2 and 3 have words of their own; 0, 1 and the unknown 7 all fall back to "Warning".
	for (const Word & w : { Word{ 0, "Warning" }, Word{ 1, "Warning" }, Word{ 7, "Warning" },
							Word{ 2, "Potential error" }, Word{ 3, "Error" } })
		EXPECT_EQ(HyrProjectCheck::severityText(w.m_severity), w.m_text) << w.m_severity;

	// addMessage: an error raises the object, a warning never lowers it; empty lines are kept
	struct Case { int m_object; int m_added; int m_expected; };
	// The object ends with the higher of the two severities: an error with a warning added stays
	// an error, a warning with an error added becomes one. The added message keeps its own
	// severity either way.
	for (const Case & c : { Case{ M::SV_ERROR, M::SV_WARNING, M::SV_ERROR }, Case{ M::SV_WARNING, M::SV_ERROR, M::SV_ERROR },
							Case{ M::SV_POTENTIAL_ERROR, M::SV_ERROR, M::SV_ERROR } })
	{
		// The object starts with one message, so two messages afterwards show that addMessage()
		// appends and does not replace.
		O object = test::checkObject(O::OC_MATERIALS, "Brick", { test::checkMessage(c.m_object, "A.First", "first") });
		HyrProjectCheck::addMessage(object, c.m_added, "A.Second", "second", QString(), E::EK_CONDITION);
		EXPECT_EQ(object.m_severity, c.m_expected) << c.m_object << " + " << c.m_added;
		ASSERT_EQ(object.m_messages.size(), 2u);
		const M & added = object.m_messages[1];
		EXPECT_EQ(added.m_severity, c.m_added);
		EXPECT_EQ(added.m_id, "A.Second");
		EXPECT_EQ(added.m_text, "second");
		ASSERT_EQ(added.m_explanations.size(), 1u);
		EXPECT_EQ(added.m_explanations[0].m_kind, E::EK_CONDITION);
		// The null QString passed as explanation still gives an entry of its kind, with an empty
		// text. Code that walks the explanations therefore has to cope with empty ones.
		EXPECT_TRUE(added.m_explanations[0].m_text.isEmpty());
	}
}


TEST(HyrProjectCheckRecords, BuildersAppendOneObjectWithConsequenceAndRecommendation) {
	namespace C = HyrProjectCheck;
	std::vector<O> r;
	// Texts differ from call to call, so a swapped argument or a wrong order shows up in the
	// comparison. appendInterfaceMessage() takes no consequence and puts in a fixed one; the field
	// condition call passes a severity, while the others are expected to give an error.
	C::appendSolverMessage(r, "S.Id", "solver text", "c1", "r1");
	C::appendDiscretizationMessage(r, "D.Id", "grid text", "c2", "r2");
	C::appendOutputMessage(r, "Profile", "O.Id", "output text", "c3", "r3");
	C::appendInterfaceMessage(r, "Outside", "I.Id", "interface text", "r4");
	C::appendFieldConditionMessage(r, "Heating", "F.Id", "field text", "c5", "r5", M::SV_POTENTIAL_ERROR);

	struct Expected { int m_category; const char * m_name; int m_severity; const char * m_id; const char * m_text;
					  const char * m_consequence; const char * m_recommendation; };
	const Expected expected[] = {
		{ O::OC_SOLVER, "Solver parameters", M::SV_ERROR, "S.Id", "solver text", "c1", "r1" },
		{ O::OC_PROJECT, "Discretization", M::SV_ERROR, "D.Id", "grid text", "c2", "r2" },
		{ O::OC_OUTPUTS, "Profile", M::SV_ERROR, "O.Id", "output text", "c3", "r3" },
		{ O::OC_INTERFACES, "Outside", M::SV_ERROR, "I.Id", "interface text",
		  "The solver cannot register the interface surface for climate and radiation calculations.", "r4" },
		{ O::OC_FIELD_CONDITIONS, "Heating", M::SV_POTENTIAL_ERROR, "F.Id", "field text", "c5", "r5" },
	};
	// The loop indexes r and expected in parallel, so the sizes have to agree before it starts.
	ASSERT_EQ(r.size(), 5u);
	for (std::size_t i = 0; i < r.size(); ++i) {
		const Expected & e = expected[i];
		SCOPED_TRACE(e.m_id);
		EXPECT_EQ(r[i].m_category, e.m_category);
		EXPECT_EQ(r[i].m_name, e.m_name);
		EXPECT_EQ(r[i].m_severity, e.m_severity);
		ASSERT_EQ(r[i].m_messages.size(), 1u);
		const M & m = r[i].m_messages[0];
		EXPECT_EQ(m.m_severity, e.m_severity);
		EXPECT_EQ(m.m_id, e.m_id);
		EXPECT_EQ(m.m_text, e.m_text);
		// The order is part of the result: the consequence comes first, the recommendation second.
		// Other tests read the explanations by these indexes.
		ASSERT_EQ(m.m_explanations.size(), 2u);
		EXPECT_EQ(m.m_explanations[0].m_kind, E::EK_CONSEQUENCE);
		EXPECT_EQ(m.m_explanations[0].m_text, e.m_consequence);
		EXPECT_EQ(m.m_explanations[1].m_kind, E::EK_RECOMMENDATION);
		EXPECT_EQ(m.m_explanations[1].m_text, e.m_recommendation);
	}
}


TEST(HyrProjectCheckRecords, TextsFollowTheTranslatorIdsDoNot) {
	HYGRION::Project project;
	// A negative absolute tolerance gives exactly one finding, whose text has a placeholder for
	// the parameter's name, here AbsTolAir.
	project.m_init.m_solverSettings.m_para[SolverSettings::P_ABS_TOL_AIR].value = -1e-9;
	const std::vector<O> english = HyrProjectCheck::checkSolverParameters(project);

	CheckTranslator translator;
	// The same project is checked again, now with the translator installed. Texts are looked up
	// when the check runs, so the English result taken before keeps its words.
	QCoreApplication::installTranslator(&translator);
	const std::vector<O> german = HyrProjectCheck::checkSolverParameters(project);
	// Both words are fetched while the translator is still installed, because severityText()
	// translates at the call.
	const QString error = HyrProjectCheck::severityText(M::SV_ERROR);
	const QString potentialError = HyrProjectCheck::severityText(M::SV_POTENTIAL_ERROR);
	QCoreApplication::removeTranslator(&translator);

	ASSERT_EQ(english.size(), 1u);
	ASSERT_EQ(german.size(), 1u);
	EXPECT_EQ(english[0].m_name, "Solver parameters");
	EXPECT_EQ(german[0].m_name, "Solverparameter");
	EXPECT_EQ(english[0].m_messages[0].m_text, "Absolute tolerance 'AbsTolAir' must not be negative or non-finite.");
	// the placeholder is filled after the translation
	EXPECT_EQ(german[0].m_messages[0].m_text, "Die absolute Toleranz 'AbsTolAir' darf nicht negativ oder unendlich sein.");
	EXPECT_EQ(german[0].m_messages[0].m_explanations[0].m_text,
			  QString::fromUtf8("Die Bilanzgleichung kann nicht zuverlässig initialisiert werden."));
	// untranslated texts stay English
	EXPECT_EQ(german[0].m_messages[0].m_explanations[1].m_text, english[0].m_messages[0].m_explanations[1].m_text);
	// Ids are compared by code and tests and so must not depend on the language; only the texts a
	// user reads do.
	EXPECT_EQ(german[0].m_messages[0].m_id, "SolverParameter.AbsoluteToleranceInvalid");
	EXPECT_EQ(german[0].m_messages[0].m_id, english[0].m_messages[0].m_id);
	EXPECT_EQ(error, "Fehler");
	// The translator knows this word, but under the context HyrMaterialCheckDialog. That it stays
	// English shows that severityText() asks in the context HyrMaterialCheckTexts.
	EXPECT_EQ(potentialError, "Potential error");
}


// *** The run ***

TEST(HyrProjectCheckRun, CleanProjectGivesNothing) {
	test::SettingsScope settings;
	HyrProjectHandler handler;
	CleanProject clean(handler);
	const std::vector<O> result = HyrProjectCheck::checkProject(clean.m_project, handler);
	EXPECT_TRUE(result.empty()) << ids(result).size() << " findings, first " << (result.empty() ? "" : ids(result)[0]);
}


// One element with a material: the check's own finding in the program's words; the solver's
// refusal of the same cause ("Just one element specified. Discretization missing?") is not shown
// beside it.
TEST(HyrProjectCheckRun, SingleElementIsReportedOnceInTheChecksWords) {
	test::SettingsScope settings;
	HyrProjectHandler handler;
	CleanProject clean(handler);
	HYGRION::Project & p = clean.m_project;
	// A single step leaves one column in x, with index 0. The assignment's range has to end at
	// that column too, or the project would show an assignment outside the grid in addition to the
	// fault wanted here.
	p.m_discretization.m_xSteps.m_data = { 0.1 };
	ASSERT_EQ(p.m_assignments.m_assignmentList.size(), 1u);
	p.m_assignments.m_assignmentList[0].m_range.x2 = 0;
	// Id and text are joined by a space, so one comparison covers both and keeps the order of the
	// messages.
	const auto texts = [](const std::vector<O> & result) {
		std::vector<std::string> v;
		for (const O & o : result)
			for (const M & m : o.m_messages)
				v.push_back(m.m_id.toStdString() + " " + m.m_text.toStdString());
		return v;
	};
	// the solver's set-up refuses it in its words
	const std::vector<std::string> all = texts(HyrProjectCheck::runChecks(p, handler, HyrProjectCheck::checkSteps()));
	// runChecks() returns the raw findings and checkProject() the filtered ones. Seeing the
	// refusal here first proves that it did occur and was dropped later, not that the set-up was
	// silent.
	EXPECT_NE(std::find(all.begin(), all.end(), "Project.SetupRefused Just one element specified. Discretization missing?"),
			  all.end()) << ::testing::PrintToString(all);
	EXPECT_EQ(texts(HyrProjectCheck::checkProject(p, handler)), (std::vector<std::string>{
		"Discretization.SingleElement The discretization contains only one element with an assigned material." }));
	// the refusal of another cause stays beside it
	const O singleElement = test::checkObject(O::OC_PROJECT, "Discretization", { test::checkMessage(M::SV_ERROR,
		"Discretization.SingleElement", "The discretization contains only one element with an assigned material.") });
	const O other = test::checkObject(O::OC_PROJECT, "Discretization", { test::checkMessage(M::SV_ERROR,
		"Project.SetupRefused", "Grid numbering failed.") });
	const O single = test::checkObject(O::OC_PROJECT, "Discretization", { test::checkMessage(M::SV_ERROR,
		"Project.SetupRefused", "Just one element specified. Discretization missing?") });
	// With no Discretization.SingleElement finding in the list, nothing restates the refusal, so
	// both refusals stay.
	EXPECT_EQ(texts(HyrProjectCheck::withoutRestatedRefusals({ single, other })).size(), 2u);
	// Of three objects two remain: the refusal about the single element goes, the one about the
	// numbering has another cause and stays. The remaining objects keep their order.
	EXPECT_EQ(texts(HyrProjectCheck::withoutRestatedRefusals({ singleElement, single, other })), (std::vector<std::string>{
		"Discretization.SingleElement The discretization contains only one element with an assigned material.",
		"Project.SetupRefused Grid numbering failed." }));

	// a thermal-only material: the refusal of the missing liquid transport goes beside the check's
	// own finding of it on that material, not beside another material's
	const O eps = test::checkObject(O::OC_MATERIALS, "EPS", {
		test::checkMessage(M::SV_ERROR, "Material.ParameterMissing", "Fehler: Basisparameter Theta_Eff."),
		test::checkMessage(M::SV_ERROR, "Material.LiquidTransportDisabled", "Fehler: Flüssigwassertransportfunktion.") });
	// The refusal is English while the finding on EPS is German, so the match cannot rest on words
	// the two share.
	const O liquid = test::checkObject(O::OC_MATERIALS, "EPS", { test::checkMessage(M::SV_ERROR, "Project.SetupRefused",
		"Material is not water tight and no liquid transport function is given!") });
	// The same refusal on another material: category and text are equal and just the name differs,
	// which is enough to keep it.
	O otherLiquid = liquid;
	otherLiquid.m_name = "Foam";
	EXPECT_EQ(texts(HyrProjectCheck::withoutRestatedRefusals({ eps, liquid })), (std::vector<std::string>{
		"Material.ParameterMissing Fehler: Basisparameter Theta_Eff.",
		"Material.LiquidTransportDisabled Fehler: Flüssigwassertransportfunktion." }));
	// Two messages on EPS and the refusal on Foam make three texts.
	EXPECT_EQ(texts(HyrProjectCheck::withoutRestatedRefusals({ eps, otherLiquid })).size(), 3u);
}


// A refusal of the set-up goes where another check's error of its category restates it with its
// own advice, and only there: where that error names the parameter or file the refusal names in
// quotes. An unrelated error of the same category or object restates nothing, nor does a warning;
// a material's error that says only that a function is wrong takes the refusal as its explanation.
TEST(HyrProjectCheckRun, RefusalsGoOnlyWhereAnotherErrorRestatesThem) {
	// Builds what the set-up step reports: one object with one error of the id
	// Project.SetupRefused, which marks a message as a refusal for the filter.
	const auto refusal = [](int category, const char * name, const char * text) {
		return test::checkObject(category, name, { test::checkMessage(M::SV_ERROR, "Project.SetupRefused", text) });
	};
	// The message text is the plain word "text", so a parameter can be named in the advice alone.
	// The RelTol case thereby shows that the advice is searched as well.
	const auto finding = [](int category, const char * name, int severity, const char * id, const char * advice) {
		return test::checkObject(category, name, { test::checkMessage(severity, id, "text", "consequence", advice) });
	};
	const O relTol = refusal(O::OC_SOLVER, "Solver parameters",
							 "Error initializing solver: SolverParameter 'RelTol' is smaller than/ equal to zero.");
	const O minStep = refusal(O::OC_SOLVER, "Solver parameters",
							  "Error initializing solver: SolverParameter 'MinTimeStep' is -1 s, but must not be negative.");
	const O relTolAdvice = finding(O::OC_SOLVER, "Solver parameters", M::SV_ERROR, "SolverParameter.RelativeToleranceInvalid",
								   "Set RelTol to a finite value greater than zero.");
	// This refusal quotes no name in single quotes, so an error elsewhere in the project category
	// has nothing by which it could restate it.
	const O period = refusal(O::OC_PROJECT, "Simulation period", "Interval defines both END and DURATION parameter.");
	const O otherProjectError = finding(O::OC_PROJECT, "${Database}", M::SV_ERROR, "Project.PlaceholderFolderMissing", "");
	const O climate = refusal(O::OC_CLIMATE_DATA, "Climate data", "Cannot open the climate data file.");
	const O climateWarning = finding(O::OC_CLIMATE_DATA, "Outdoor", M::SV_WARNING, "ClimateData.Something", "");
	const O climateError = finding(O::OC_CLIMATE_DATA, "Outdoor", M::SV_ERROR, "ClimateData.FileMissing", "");

	// Taking the front message is enough here, since every object passed in carries exactly one.
	const auto kept = [](const std::vector<O> & found) {
		std::vector<std::string> texts;
		for (const O & o : HyrProjectCheck::withoutRestatedRefusals(found))
			texts.push_back(o.m_messages.front().m_id.toStdString() + " " + o.m_messages.front().m_text.toStdString());
		return texts;
	};
	// The advice names RelTol, so the refusal quoting 'RelTol' goes. 'MinTimeStep' appears nowhere
	// in it, so that refusal stays although category and object name are the same.
	EXPECT_EQ(kept({ relTolAdvice, relTol, minStep }), (std::vector<std::string>{
		"SolverParameter.RelativeToleranceInvalid text",
		"Project.SetupRefused Error initializing solver: SolverParameter 'MinTimeStep' is -1 s, but must not be negative." }));
	// Category alone is not enough: a missing placeholder folder and a faulty simulation period
	// are both project errors, but they have different causes.
	EXPECT_EQ(kept({ otherProjectError, period }).size(), 2u);
	// A warning must not hide a refusal, because the export would then be left without the error
	// that stops it.
	EXPECT_EQ(kept({ climateWarning, climate }).size(), 2u);
	// an error of the same category about something else: both stay
	EXPECT_EQ(kept({ climate, climateError }), (std::vector<std::string>{
		"Project.SetupRefused Cannot open the climate data file.", "ClimateData.FileMissing text" }));
	// Refusals alone do not cancel one another, so without a finding of another check all three
	// stay.
	EXPECT_EQ(kept({ relTol, period, climate }).size(), 3u);
	// the same file named by both: the refusal goes; the other climate file's refusal stays
	const O fileRefusal = refusal(O::OC_CLIMATE_DATA, "Climate data",
								  "Cannot open climate data file '/p/climate/Outdoor.ccd'.");
	const O otherFileRefusal = refusal(O::OC_CLIMATE_DATA, "Climate data",
									   "Cannot open climate data file '/p/climate/Indoor.ccd'.");
	const O fileMissing = test::checkObject(O::OC_CLIMATE_DATA, "Outdoor", { test::checkMessage(M::SV_ERROR,
		"ClimateData.FileMissing", "The climate data file '/p/climate/Outdoor.ccd' does not exist.", "c", "r") });
	// Both refusals have the same category and object name; the quoted path decides. Outdoor.ccd
	// is named by the finding and its refusal goes, Indoor.ccd is not and its refusal remains.
	EXPECT_EQ(kept({ fileMissing, fileRefusal, otherFileRefusal }), (std::vector<std::string>{
		"ClimateData.FileMissing The climate data file '/p/climate/Outdoor.ccd' does not exist.",
		"Project.SetupRefused Cannot open climate data file '/p/climate/Indoor.ccd'." }));
	// the refusal's words among an error's on the same object: the module check's reason
	const O moduleError = test::checkObject(O::OC_MODULES, "BEHeatMoistureSalt", { test::checkMessage(M::SV_ERROR,
		"Module.ParameterCheckFailed", "Module parameters could not be initialized: Error initializing BE module.",
		"Cannot use Kirchhoff potential in combination with salt balance equation.", "advice") });
	// The refusal quotes no name, so it is recognised by its whole sentence, which stands among
	// the explanations of the error on the same module.
	const O moduleRefusal = refusal(O::OC_MODULES, "BEHeatMoistureSalt",
									"Cannot use Kirchhoff potential in combination with salt balance equation.");
	const O otherModuleRefusal = refusal(O::OC_MODULES, "BEHeatMoistureSalt",
										 "Cannot use ice model in combination with salt balance equation.");
	EXPECT_EQ(kept({ moduleError, moduleRefusal, otherModuleRefusal }), (std::vector<std::string>{
		"Module.ParameterCheckFailed Module parameters could not be initialized: Error initializing BE module.",
		"Project.SetupRefused Cannot use ice model in combination with salt balance equation." }));
	// The same sentence on another module is kept: matching by words requires the same object,
	// unlike matching by a quoted file name, where "Outdoor" covered a refusal on "Climate data".
	O moduleElsewhere = moduleRefusal;
	moduleElsewhere.m_name = "BEHeatMoisture";
	EXPECT_EQ(kept({ moduleError, moduleElsewhere }).size(), 2u);

	// a name of letters stands as a word: 'RelTol' is not restated by an error of 'RelTolAir'
	const O relTolAirAdvice = finding(O::OC_SOLVER, "Solver parameters", M::SV_ERROR, "SolverParameter.X",
									  "Set RelTolAir to a value greater than zero.");
	// RelTol is the beginning of RelTolAir, so a plain substring search would drop this refusal
	// wrongly.
	EXPECT_EQ(kept({ relTolAirAdvice, relTol }).size(), 2u);

	// a material function problem without words takes the solver's reason
	const O function = test::checkObject(O::OC_MATERIALS, "Brick", { test::checkMessage(M::SV_ERROR, "Material.General",
		"Material function check reported a problem.") });
	const O lambda = refusal(O::OC_MATERIALS, "Brick", "Missing or incomplete parametrization for thermal transport.");
	const O otherMaterial = refusal(O::OC_MATERIALS, "Plaster", "RHO is necessary for thermal storage.");
	// Three objects go in and two come out: the refusal on Brick is folded into Brick's error, the
	// one on Plaster has no error to join and stays an object of its own.
	const std::vector<O> materials = HyrProjectCheck::withoutRestatedRefusals({ function, lambda, otherMaterial });
	ASSERT_EQ(materials.size(), 2u);
	ASSERT_EQ(materials[0].m_messages.size(), 1u);
	const M & m = materials[0].m_messages[0];
	EXPECT_EQ(m.m_text, "Material function check reported a problem.");
	ASSERT_FALSE(m.m_explanations.empty());
	// The refusal's text goes to the front of the explanations and is kept in m_setupReason too;
	// the message's own text is left as it was.
	EXPECT_EQ(m.m_explanations[0].m_kind, HyrProjectCheckExplanation::EK_EXPLANATION);
	EXPECT_EQ(m.m_explanations[0].m_text, "Missing or incomplete parametrization for thermal transport.");
	EXPECT_EQ(m.m_setupReason, "Missing or incomplete parametrization for thermal transport.");
	EXPECT_EQ(materials[1].m_name, "Plaster");
	// and the export quotes it below the text
	EXPECT_EQ(HyrProjectCheck::errorTexts(materials), (QStringList{
		"Material function check reported a problem.\nMissing or incomplete parametrization for thermal transport.",
		"RHO is necessary for thermal storage." }));
}


// A refusal counts as restated only where the other error names its quoted name as a whole: a
// file name or a parameter, not a part of a longer one; within quotes only as the whole quoted
// name (or the file name of a quoted path), not as a word of a longer name.
TEST(HyrProjectCheckRun, RestatedNamesAreWholeNames) {
	struct Case {
		const char *	m_refused;		// the name the refusal quotes
		const char *	m_other;		// the other error's text
		bool			m_restated;
	};
	// Traced for 'RH.ccd': 'IndoorRH.ccd' ends with it but is a longer name, so the refusal stays;
	// '/p/climate/RH.ccd' has it as the part after the last slash, so the refusal goes. When the
	// refusal quotes a full path, the quoted path has to be equal: '/x/p/climate/RH.ccd' does not
	// restate '/p/climate/RH.ccd'. Outside quotes a name may be followed by a full stop, but not
	// by a letter or an underscore.
	const Case cases[] = {
		{ "RH.ccd", "The climate data file 'IndoorRH.ccd' does not exist.", false },
		{ "RH.ccd", "The climate data file '/p/climate/IndoorRH.ccd' does not exist.", false },
		{ "RH.ccd", "The climate data file 'RH.ccd.bak' does not exist.", false },
		{ "RH.ccd", "The climate data file 'Indoor-RH.ccd' does not exist.", false },
		{ "RH.ccd", "The climate data file 'RH.ccd' does not exist.", true },
		{ "RH.ccd", "The climate data file '/p/climate/RH.ccd' does not exist.", true },
		{ "RH.ccd", "Cannot open RH.ccd.", true },
		{ "/p/climate/RH.ccd", "The climate data file '/p/climate/RH.ccd' does not exist.", true },
		{ "/p/climate/RH.ccd", "The climate data file '/x/p/climate/RH.ccd' does not exist.", false },
		{ "RelTol", "Set RelTolAir to a value greater than zero.", false },
		{ "RelTol", "Set RelTol_2 to a value greater than zero.", false },
		{ "RelTol", "Set RelTol to a value greater than zero.", true },
		{ "LAMBDA", "Parameter LAMBDA missing for thermal transport model.", true },
		{ "LAMBDA", "Parameter LAMBDA_DRY missing.", false },
		{ "W\u00e4rme.m6", "The material file 'NeueW\u00e4rme.m6' cannot be read.", false },
		// within quotes only the whole quoted name, or the file name of a quoted path
		{ "RH", "Climate condition 'Indoor RH' has no data file.", false },
		{ "RH", "Climate condition 'RH' has no data file.", true },
		{ "RH", "Climate conditions 'Indoor RH' and 'RH' have no data file.", true },
		{ "Indoor RH", "Climate condition 'Indoor RH' has no data file.", true },
		{ "Brick", "Material 'Brick 2' has no file.", false },
		{ "Brick", "Material 'Brick (old)' has no file.", false },
		{ "Brick", "Material 'Brick' has no file.", true },
		{ "Brick", "Material Brick has no file.", true },
		{ "RH.ccd", "The climate data file '/p/climate/RH.ccd (copy)' does not exist.", false },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(std::string(c.m_refused) + " / " + c.m_other);
		const O refusal = test::checkObject(O::OC_CLIMATE_DATA, "Climate data", { test::checkMessage(M::SV_ERROR,
			"Project.SetupRefused", QString::fromUtf8("Cannot open climate data file '%1'.").arg(QString::fromUtf8(c.m_refused))) });
		// The object is called "Indoor" and the refusal's object "Climate data", so the names of
		// the objects cannot produce the match; it has to come from the quoted name.
		const O other = test::checkObject(O::OC_CLIMATE_DATA, "Indoor", { test::checkMessage(M::SV_ERROR,
			"ClimateData.FileMissing", QString::fromUtf8(c.m_other), "c", "r") });
		// One object is left when the refusal was dropped, two when it was kept.
		EXPECT_EQ(HyrProjectCheck::withoutRestatedRefusals({ other, refusal }).size(), c.m_restated ? 1u : 2u);
	}
}


// What the solver refuses, in the check's words in English and German: a material file that is a
// folder named as the solver names it, a material without LAMBDA with the parameter and its file,
// an infinite External constant as infinite; the solver's own lines in its order; every error with
// an advice line, as the FMU export's box promises.
TEST(HyrProjectCheckRun, RefusedFilesAndValuesInEnglishAndGerman) {
	struct Case {
		const char *	m_what;
		// Gets both the project in memory and the path of the material file, as some cases change
		// the one and some the other.
		std::function<void(HYGRION::Project &, const QString & materialFile)>	m_change;
		/*! The texts the FMU export names (errorTexts()), in English and in German; @FILE@ the
			material file.
		*/
		QString			m_english;
		QString			m_german;
	};
	// Adds a climate condition that is complete except for its value. The parameter first gets its
	// keyword and unit through set(); the value is then written straight to the field, so that
	// infinity and NaN arrive there as they are.
	const auto external = [](HYGRION::Project & p, double value) {
		HYGRION::ClimateCond cc;
		cc.m_name = "Outside";
		cc.m_type = HYGRION::ClimateCond::CC_TEMPERATURE;
		cc.m_kind = HYGRION::ClimateCond::CK_EXTERNAL;
		cc.m_para[HYGRION::ClimateCond::P_CONSTANT_VALUE].set(
			HYGRION::KeywordList::Keyword("ClimateCond::para_t", HYGRION::ClimateCond::P_CONSTANT_VALUE), 0, KOR::Unit("C"));
		cc.m_para[HYGRION::ClimateCond::P_CONSTANT_VALUE].value = value;
		p.m_conditions.m_ccList.push_back(cc);
	};
	// the solver's words, in its order: the head that ends in a colon first
	const QString SOLVER_LAMBDA = "Error during initialization of material 'Brick' [#7]: Missing or incomplete "
								  "parametrization for thermal transport. Cannot simulate with energy balance equation.";
	// the library's words, which the solver prints as well
	const QString THETA_REASON = "Parameter 'THETA_EFF' = 0.5 m3/m3 is larger than 'THETA_POR' = 0.3 m3/m3: the "
								 "effective saturation cannot exceed the open porosity. Error reading material file "
								 "'@FILE@'. Error reading material from file '@FILE@'.";
	// The expected text holds the errors alone, one below the other in the order of the result,
	// with a set-up reason on the line after its error. The solver's own words are the same in
	// both languages.
	const Case cases[] = {
		{ "a folder named as the material file", [](HYGRION::Project &, const QString & file) {
			  // The file has to go first: mkpath() cannot create a folder where a file of the same
			  // name exists.
			  QFile::remove(file);
			  QDir().mkpath(file); },
		  "Error: material file '@FILE@' is a folder, not a file.",
		  QString::fromUtf8("Fehler: Die Materialdatei '@FILE@' ist ein Ordner, keine Datei.") },
		{ "a material without LAMBDA", [](HYGRION::Project &, const QString & file) {
			  QByteArray bytes = test::fileBytes(file);
			  // The search text has to match the fixture's line to the last blank. If that line is
			  // reformatted, replace() changes nothing, the project stays without findings and the
			  // case fails.
			  bytes.replace("  LAMBDA                   = 0.6 W/mK\n", "");
			  test::writeText(file, bytes); },
		  "Error: parameter LAMBDA is missing in material file '@FILE@'.\n" + SOLVER_LAMBDA,
		  QString::fromUtf8("Fehler: Der Parameter LAMBDA fehlt in der Materialdatei '@FILE@'.\n") + SOLVER_LAMBDA },
		// a value the material library refuses: the file named, which of several it is
		{ "THETA_EFF above THETA_POR", [](HYGRION::Project &, const QString & file) {
			  QByteArray bytes = test::fileBytes(file);
			  // The fixture's 0.28 becomes 0.5, which is above its THETA_POR of 0.3, the two
			  // values the library names in its message.
			  bytes.replace("  THETA_EFF                = 0.28 m3/m3", "  THETA_EFF                = 0.5 m3/m3");
			  test::writeText(file, bytes); },
		  "Error: material file '@FILE@' could not be checked.\n" + THETA_REASON,
		  QString::fromUtf8("Fehler: Die Materialdatei '@FILE@' konnte nicht geprüft werden.\n") + THETA_REASON },
		{ "an infinite External constant", [&external](HYGRION::Project & p, const QString &) {
			  // 'external' is captured by reference; it is a local of the test declared before the
			  // table, so it outlives every call made through the cases.
			  external(p, std::numeric_limits<double>::infinity()); },
		  "The constant value of the External climate condition 'Outside' is infinite.",
		  QString::fromUtf8("Der konstante Wert der externen Klimabedingung 'Outside' ist unendlich.") },
		{ "an External constant that is no number", [&external](HYGRION::Project & p, const QString &) {
			  // NaN has a message of its own: it is neither finite nor infinite, so a test for
			  // infinity alone would miss it.
			  external(p, std::numeric_limits<double>::quiet_NaN()); },
		  "The constant value of the External climate condition 'Outside' is not a number.",
		  QString::fromUtf8("Der konstante Wert der externen Klimabedingung 'Outside' ist keine Zahl.") },
	};
	for (bool german : { false, true }) {
		for (const Case & c : cases) {
			SCOPED_TRACE(std::string(c.m_what) + (german ? " (German)" : ""));
			// Settings, handler and folder are made anew in each pass, because a case may remove
			// or rewrite the material file.
			test::SettingsScope settings;
			HyrProjectHandler handler;
			CleanProject clean(handler);
			const QString file = QString::fromStdString(clean.m_dir.path()) + "/materials/brick_hygrothermal_7.m6";
			// The project has already been loaded from the intact file, so the checks have to go
			// back to the file on disk to notice the change.
			c.m_change(clean.m_project, file);
			// Installed after loading and before the check, so the findings are built in German.
			// For English the pointer stays null; at the end of a pass the translation is
			// destroyed before the project and the handler.
			std::unique_ptr<test::German> language(german ? new test::German : nullptr);
			if (german) {
				ASSERT_TRUE(language->m_loaded);
			}
			const std::vector<O> found = HyrProjectCheck::checkProject(clean.m_project, handler);
			// The path is not known before the temporary folder exists, so it is put in here. It
			// replaces every @FILE@, and the text about THETA_EFF holds several.
			const QString expected = QString(german ? c.m_german : c.m_english).replace("@FILE@", file);
			EXPECT_EQ(HyrProjectCheck::errorTexts(found).join("\n").toStdString(), expected.toStdString());
			// A text without advice would break the promise of the export's box that the project
			// check gives recommendations for what it lists.
			EXPECT_TRUE(HyrProjectCheck::errorsHaveAdvice(found));
		}
	}
}


TEST(HyrProjectCheckRun, StepsRunInTheirOrderAndKeepEveryObject) {
	const std::vector<HyrProjectCheck::CheckStep> steps = HyrProjectCheck::checkSteps();
	std::vector<std::string> names;
	for (const HyrProjectCheck::CheckStep & s : steps)
		names.push_back(s.m_name);
	// The full list pins names and order. The order decides how findings are sorted for the user,
	// and the test of a failing step replaces a step by its index, so inserting a step also
	// affects that test.
	EXPECT_EQ(names, (std::vector<std::string>{
		"checkMaterials", "checkPlaceholderFolders", "checkSolverParameters", "checkModuleParameters", "checkSetupParameters",
		"checkOutputQuantities", "checkOutputLocations", "checkOutputFileNames", "checkBoundaryConditionClimateReferences",
		"checkBoundaryConditionValues", "checkInterfaceOrientations", "checkExternalInterfaces",
		"checkAssignmentRanges", "checkFieldConditions", "checkDiscretization", "checkClimateContainer", "checkCustomLocation",
		"checkAutoGeneratedClimateNames", "checkClimateConditionFiles", "checkExternalClimateConditions",
		"checkClimateDataRequirements", "checkPipeConnections", "checkSchedules", "checkOutputGrids", "checkAssignmentAreas" }));

	// the real solver and module checks find their faults between a materials finding of the first
	// step and an assignment-area finding of the last; two findings on one material stay two objects
	test::SettingsScope settings;
	HyrProjectHandler handler;
	CleanProject clean(handler);
	HYGRION::Project & project = clean.m_project;
	// Two faults for two real steps: the relative tolerance for checkSolverParameters and an
	// unknown balance equation module for checkModuleParameters.
	project.m_init.m_solverSettings.m_para[SolverSettings::P_REL_TOL].value = 0;
	project.m_init.m_balanceEquationModule = "BENone";
	// A copy of the real steps, of which the first and the last are replaced by fixed results. The
	// steps between them run as usual, which gives known findings at both ends of the list.
	std::vector<HyrProjectCheck::CheckStep> faked = steps;
	faked.front() = fixedStep("checkMaterials", { test::checkObject(O::OC_MATERIALS, "Brick",
		{ test::checkMessage(M::SV_ERROR, "Material.FileMissing", "missing") }) });
	faked.back() = fixedStep("checkAssignmentAreas", { test::checkObject(O::OC_MATERIALS, "Brick",
		{ test::checkMessage(M::SV_WARNING, "Assignment.AreaOverlap", "overlap") }) });
	// the set-up's refusals of RelTol and of the module come in their step
	const std::vector<O> all = HyrProjectCheck::runChecks(project, handler, faked);
	// Traced by step: the faked materials finding, the solver's RelTol, the module, then two
	// refusals from checkSetupParameters, which comes after both, and the faked overlap. The order
	// of the steps is the order of the ids.
	EXPECT_EQ(ids(all), (std::vector<std::string>{ "Material.FileMissing", "SolverParameter.RelativeToleranceInvalid",
		"Module.ParameterCheckFailed", "Project.SetupRefused", "Project.SetupRefused", "Assignment.AreaOverlap" }));
	// where the solver and module checks restate them with their advice, they go
	const std::vector<O> result = HyrProjectCheck::withoutRestatedRefusals(all);
	// Both refusals are covered, one by the solver finding and one by the module finding, so six
	// ids become four.
	EXPECT_EQ(ids(result), (std::vector<std::string>{ "Material.FileMissing", "SolverParameter.RelativeToleranceInvalid",
		"Module.ParameterCheckFailed", "Assignment.AreaOverlap" }));
	ASSERT_EQ(result.size(), 4u);
	// The first and the last object have the same category and name and are still not merged; code
	// that groups by name has to do so itself.
	EXPECT_EQ(result[0].m_name, "Brick");
	EXPECT_EQ(result[3].m_name, "Brick");
	EXPECT_EQ(test::objectSeverityFaults(result), "");
}


TEST(HyrProjectCheckRun, AFailingStepEndsTheRunAndTheCallerKeepsItsResult) {
	test::SettingsScope settings;
	HyrProjectHandler handler;
	CleanProject clean(handler);
	// This fault is found by checkSolverParameters, well before the step that throws. The run thus
	// has a partial result at that moment, and the test shows that the caller never gets it.
	clean.m_project.m_init.m_solverSettings.m_para[SolverSettings::P_REL_TOL].value = 0;
	const std::vector<O> previous = { test::checkObject(O::OC_OUTPUTS, "Profile", { test::checkMessage(M::SV_ERROR, "Output.GridMissing", "x") }) };

	std::vector<HyrProjectCheck::CheckStep> steps = HyrProjectCheck::checkSteps();
	// Index 9 is checkBoundaryConditionValues in the order pinned by the test above. The function
	// alone is replaced; the step keeps its name and place.
	steps[9].m_check = [](const HYGRION::Project &, HyrProjectHandler &) -> std::vector<O> {
		throw std::runtime_error("grid broken");
	};
	std::vector<O> stored = previous;
	// The exception leaves runChecks() before the assignment takes place, so 'stored' still holds
	// the previous result. A caller that wants to keep its last result needs no copy, as long as
	// it assigns the returned value.
	EXPECT_THROW(stored = HyrProjectCheck::runChecks(clean.m_project, handler, steps), std::runtime_error);
	EXPECT_EQ(ids(stored), ids(previous));

	// a KOR::Exception that no check turns into a finding leaves the run as well
	steps[9].m_check = [](const HYGRION::Project &, HyrProjectHandler &) -> std::vector<O> {
		throw KOR::Exception("grid broken", "[test]");
	};
	// Checks turn some of these exceptions into findings of their own, but runChecks() itself
	// catches none, so callers have to expect both types.
	EXPECT_THROW(stored = HyrProjectCheck::runChecks(clean.m_project, handler, steps), KOR::Exception);
	EXPECT_EQ(ids(stored), ids(previous));
}


// *** Solver settings ***

TEST(HyrProjectCheckSolver, SettingsTable) {
	const double nan = std::numeric_limits<double>::quiet_NaN();
	const double inf = std::numeric_limits<double>::infinity();
	using S = SolverSettings;
	using Change = std::function<void(S &)>;
	// Changes the value alone; name and unit of the parameter stay as the defaults have them.
	const auto value = [](int p, double v) { return Change([p, v](S & s) { s.m_para[p].value = v; }); };
	// An unset parameter is a case apart from a wrong value: for some parameters it is an error,
	// for others it is allowed.
	const auto unset = [](int p) { return Change([p](S & s) { s.m_para[p].clear(); }); };
	// The order and the integrator are set together because the limit of the order depends on the
	// integrator.
	const auto order = [](double v, S::integrator_t integrator) {
		return Change([v, integrator](S & s) { s.m_para[S::P_MAX_ORDER].value = v; s.m_integrator = integrator; });
	};
	// Both are set together because the check judges the pair: BTridiag is accepted with KLU but
	// not with GMRES or BiCGStab.
	const auto solvers = [](S::lesSolver_t les, S::precond_t pc) {
		return Change([les, pc](S & s) { s.m_lesSolver = les; s.m_preconditioner = pc; });
	};
	const std::string TS = "SolverParameter.";
	// m_ids lists the expected ids in order; an empty list means that the change has to pass.
	struct Case { const char * m_what; Change m_change; std::vector<std::string> m_ids; };
	// Limits worth knowing before a change: an initial time step of 0 passes, a maximum time step
	// of 0 does not. The two convergence coefficients may be unset but not 0 or NaN, while RelTol
	// and an absolute tolerance must be set. An order of 6 is refused for CVODE and Auto and
	// ignored for ImplicitEuler; 0.5 is too low and 2.5 passes. The casts at the end produce enum
	// values without a name, which must give a finding of their own.
	const Case cases[] = {
		{ "defaults of a new project", [](S &) {}, {} },
		{ "InitialTimeStep 0", value(S::P_INITIAL_TIME_STEP, 0), {} },
		{ "InitialTimeStep unset", unset(S::P_INITIAL_TIME_STEP), { TS + "InitialTimeStepInvalid" } },
		{ "InitialTimeStep negative", value(S::P_INITIAL_TIME_STEP, -1), { TS + "InitialTimeStepInvalid" } },
		{ "MaxTimeStep 0", value(S::P_MAX_TIME_STEP, 0), { TS + "MaximumTimeStepInvalid" } },
		{ "MaxTimeStep infinite", value(S::P_MAX_TIME_STEP, inf), { TS + "MaximumTimeStepInvalid" } },
		{ "RelTol 0", value(S::P_REL_TOL, 0), { TS + "RelativeToleranceInvalid" } },
		{ "RelTol NaN", value(S::P_REL_TOL, nan), { TS + "RelativeToleranceInvalid" } },
		{ "RelTol unset", unset(S::P_REL_TOL), { TS + "RelativeToleranceInvalid" } },
		{ "AbsTolAir 0", value(S::P_ABS_TOL_AIR, 0), {} },
		{ "AbsTolAir -1e-9", value(S::P_ABS_TOL_AIR, -1e-9), { TS + "AbsoluteToleranceInvalid" } },
		{ "AbsTolSalt unset", unset(S::P_ABS_TOL_SALT), { TS + "AbsoluteToleranceInvalid" } },
		{ "NonlinSolverConvCoeff unset", unset(S::P_NONLIN_SOLVER_CONV_COEFF), {} },
		{ "NonlinSolverConvCoeff 0", [](S & s) { s.m_para[S::P_NONLIN_SOLVER_CONV_COEFF] = KOR::Parameter("NonlinSolverConvCoeff", 0, "---"); },
		  { TS + "NonLinearConvergenceCoefficientInvalid" } },
		{ "IterativeSolverConvCoeff unset", unset(S::P_ITERATIVE_SOLVER_CONV_COEFF), {} },
		{ "IterativeSolverConvCoeff NaN", value(S::P_ITERATIVE_SOLVER_CONV_COEFF, nan), { TS + "IterativeConvergenceCoefficientInvalid" } },
		{ "MaxKrylovDim 0", value(S::P_MAX_KRYLOV_DIM, 0), { TS + "MaxKrylovDimensionInvalid" } },
		{ "MaxOrder 6 ImplicitEuler", order(6, S::I_IMPLICIT_EULER), {} },
		{ "MaxOrder 6 CVODE", order(6, S::I_CVODE), { TS + "MaximumOrderInvalid" } },
		{ "MaxOrder 6 Auto", order(6, S::I_AUTO), { TS + "MaximumOrderInvalid" } },
		{ "MaxOrder 0.5 CVODE", order(0.5, S::I_CVODE), { TS + "MaximumOrderInvalid" } },
		{ "MaxOrder 2.5 CVODE", order(2.5, S::I_CVODE), {} },
		{ "MaxOrder unset CVODE", [](S & s) { s.m_para[S::P_MAX_ORDER].clear(); s.m_integrator = S::I_CVODE; }, {} },
		{ "GMRES with BTridiag", solvers(S::LES_GMRES, S::PC_BTRIDIAG), { TS + "PreconditionerUnsupported" } },
		{ "BiCGStab with BTridiag", solvers(S::LES_BICGSTAB, S::PC_BTRIDIAG), { TS + "PreconditionerUnsupported" } },
		{ "KLU with BTridiag", solvers(S::LES_KLU, S::PC_BTRIDIAG), {} },
		{ "GMRES with ILU", solvers(S::LES_GMRES, S::PC_ILU), {} },
		{ "integrator 7", [](S & s) { s.m_integrator = static_cast<S::integrator_t>(7); }, { TS + "IntegratorInvalid" } },
		{ "linear solver 9", [](S & s) { s.m_lesSolver = static_cast<S::lesSolver_t>(9); }, { TS + "LinearSolverInvalid" } },
		{ "preconditioner 12", [](S & s) { s.m_preconditioner = static_cast<S::precond_t>(12); }, { TS + "PreconditionerInvalid" } },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_what);
		// Starts from the defaults each time, which the first case shows to be free of findings,
		// so a reported id can come from nothing but the change.
		HYGRION::Project project;
		c.m_change(project.m_init.m_solverSettings);
		const std::vector<O> result = HyrProjectCheck::checkSolverParameters(project);
		EXPECT_EQ(ids(result), c.m_ids);
		// one error object "Solver parameters" per finding, consequence and recommendation below
		ASSERT_EQ(result.size(), c.m_ids.size());
		for (const O & o : result) {
			EXPECT_EQ(o.m_category, O::OC_SOLVER);
			EXPECT_EQ(o.m_name, "Solver parameters");
			EXPECT_EQ(o.m_severity, M::SV_ERROR);
			ASSERT_EQ(o.m_messages.size(), 1u);
			EXPECT_EQ(o.m_messages[0].m_severity, M::SV_ERROR);
			ASSERT_EQ(o.m_messages[0].m_explanations.size(), 2u);
			EXPECT_EQ(o.m_messages[0].m_explanations[0].m_kind, E::EK_CONSEQUENCE);
			EXPECT_EQ(o.m_messages[0].m_explanations[1].m_kind, E::EK_RECOMMENDATION);
		}
	}
}


TEST(HyrProjectCheckSolver, TextsAndTheOrderOfTheAbsoluteTolerances) {
	HYGRION::Project project;
	SolverSettings & s = project.m_init.m_solverSettings;
	// Set in the reverse of the expected order: the pollutant tolerance, then moisture, then the
	// maximum time step. The result comes as time step, moisture, pollutant, so it follows the
	// order of the check and not that of the changes.
	s.m_para[SolverSettings::P_ABS_TOL_POLLUTANT].value = -1;
	s.m_para[SolverSettings::P_ABS_TOL_MOISTURE].value = std::numeric_limits<double>::infinity();
	s.m_para[SolverSettings::P_MAX_TIME_STEP].value = 0;
	const std::vector<O> result = HyrProjectCheck::checkSolverParameters(project);
	ASSERT_EQ(result.size(), 3u);
	const M & maxStep = result[0].m_messages[0];
	EXPECT_EQ(maxStep.m_text, "The maximum time step must be greater than zero.");
	EXPECT_EQ(maxStep.m_explanations[0].m_text, "The integrator cannot determine a valid upper limit for the time step.");
	EXPECT_EQ(maxStep.m_explanations[1].m_text, "Set MaxTimeStep to a finite value greater than zero.");
	EXPECT_EQ(result[1].m_messages[0].m_text, "Absolute tolerance 'AbsTolMoisture' must not be negative or non-finite.");
	EXPECT_EQ(result[2].m_messages[0].m_text, "Absolute tolerance 'AbsTolPollutant' must not be negative or non-finite.");
	EXPECT_EQ(result[2].m_messages[0].m_explanations[0].m_text,
			  "The corresponding balance equation cannot be initialized reliably.");
	// The advice for the absolute tolerances is a shared text without the parameter's name; the
	// name stands in the message text alone.
	EXPECT_EQ(result[2].m_messages[0].m_explanations[1].m_text,
			  "Set the absolute tolerance to a finite value greater than or equal to zero.");
}


// *** Modules ***

TEST(HyrProjectCheckModules, TrialSetUpOfTheModules) {
	test::SettingsScope settings;
	HyrProjectHandler handler;
	CleanProject clean(handler);
	HYGRION::Project heatMoisture = clean.m_project;
	heatMoisture.m_init.m_balanceEquationModule = "BEHeatMoisture";
	// A default project, the fixture as it is and the fixture with another balance equation must
	// all pass. The list holds copies, so the originals stay usable below.
	for (const HYGRION::Project & good : { HYGRION::Project(), clean.m_project, heatMoisture })
		EXPECT_TRUE(HyrProjectCheck::checkModuleParameters(good).empty()) << good.m_init.m_balanceEquationModule;

	// the trial set-up reports no progress: the check runs after every edit
	{
		test::MessageCapture capture;
		HyrProjectCheck::checkModuleParameters(heatMoisture);
		EXPECT_EQ(capture.m_entries.size(), 0u);
		// The check may silence messages while it runs, but it has to put the handler back that
		// was active before, or later messages of the program would be lost.
		EXPECT_EQ(KOR::MessageHandlerRegistry::instance().activeHandler(), &capture);
		// A message sent afterwards arrives, which proves that the capture was working and that
		// the zero above means silence.
		KOR::KOR_Message("after the check", KOR::MSG_PROGRESS, "[test]", 1);
		EXPECT_EQ(capture.m_entries.size(), 1u);
	}

	HYGRION::Project bad = clean.m_project;
	// The bytes c3 a9 are one letter in UTF-8. An unknown name with such a letter shows that both
	// the object's name and the quoted message are decoded as UTF-8.
	bad.m_init.m_balanceEquationModule = "BEHeatMoistur\xc3\xa9";
	// the newest message of the set-up's exception, taken independently
	std::string newest;
	try {
		// Runs into the same unknown module without going through the check, so the expected text
		// does not come from the code under test.
		HYGRION_MODEL::Model::availableQuantityNames(bad);
	}
	catch (KOR::Exception & ex) {
		newest = ex.what();
	}
	// Also fails when no exception was thrown, as 'newest' is then still empty.
	ASSERT_FALSE(newest.empty());
	EXPECT_EQ(newest, "There is no BE module known with identifier 'BEHeatMoistur\xc3\xa9'.");

	const std::vector<O> result = HyrProjectCheck::checkModuleParameters(bad);
	ASSERT_EQ(result.size(), 1u);
	const O & o = result[0];
	EXPECT_EQ(o.m_category, O::OC_MODULES);
	EXPECT_EQ(o.m_name, QString::fromUtf8("BEHeatMoistur\xc3\xa9"));
	EXPECT_EQ(o.m_severity, M::SV_ERROR);
	ASSERT_EQ(o.m_messages.size(), 1u);
	const M & m = o.m_messages[0];
	EXPECT_EQ(m.m_severity, M::SV_ERROR);
	EXPECT_EQ(m.m_id, "Module.ParameterCheckFailed");
	EXPECT_EQ(m.m_text, "Module parameters could not be initialized: " + QString::fromStdString(newest));
	// Two explanations and no third: the exception has no older message worth quoting here, in
	// contrast to the Kirchhoff case below.
	ASSERT_EQ(m.m_explanations.size(), 2u);
	EXPECT_EQ(m.m_explanations[0].m_kind, E::EK_CONSEQUENCE);
	EXPECT_EQ(m.m_explanations[0].m_text, "The solver cannot initialize all modules required by this project.");
	EXPECT_EQ(m.m_explanations[1].m_kind, E::EK_RECOMMENDATION);
	EXPECT_EQ(m.m_explanations[1].m_text, "Check the selected balance equation, module replacements, and the parameters "
										   "of the affected boundary or field conditions.");
	EXPECT_EQ(test::objectSeverityFaults(result), "");

	// a salt balance: its chemistry set up first, from the database its placeholders find; a
	// module's refusal explained by the older messages of the stack, which the export quotes
	HYGRION::Project salt = clean.m_project;
	salt.m_init.m_balanceEquationModule = "BEHeatMoistureSalt";
	// The database's path begins with the project folder's placeholder, so the check has to
	// resolve it through m_placeholders before it can read the chemistry.
	salt.m_placeholders[KOR::PLACEHOLDER_PROJECT_DIR] = KOR::Path(HYGRION_TEST_DATA_DIR "/chemistry");
	salt.m_init.m_modelSettingsSalt.m_saltDatabase = KOR::Path("${Project Directory}/salt_nacl.sdb");
	salt.m_init.m_modelSettingsSalt.m_saltSpeciesIDs = "NaCl NaCl(aq)";
	// The flag is switched off explicitly, because a salt balance refuses the Kirchhoff potential
	// and this project has to pass.
	salt.m_init.m_flag[HYGRION::Init::SF_USE_KIRCHHOFF_POTENTIAL].setOrClear("UseKirchhoffPotential", false);
	EXPECT_TRUE(HyrProjectCheck::checkModuleParameters(salt).empty());
	HYGRION::Project kirchhoff = salt;
	// The one difference to the project that just passed, so the refusal below must come from this
	// flag.
	kirchhoff.m_init.m_flag[HYGRION::Init::SF_USE_KIRCHHOFF_POTENTIAL].setOrClear("UseKirchhoffPotential", true);
	const std::vector<O> refused = HyrProjectCheck::checkModuleParameters(kirchhoff);
	ASSERT_EQ(refused.size(), 1u);
	ASSERT_EQ(refused[0].m_messages.size(), 1u);
	const M & reasoned = refused[0].m_messages[0];
	// The text quotes the newest message, which merely says that the module failed. The cause is
	// an older message and becomes the first explanation, before the usual two, hence three in
	// all.
	EXPECT_EQ(reasoned.m_text, "Module parameters could not be initialized: Error initializing BE module.");
	ASSERT_EQ(reasoned.m_explanations.size(), 3u);
	EXPECT_EQ(reasoned.m_explanations[0].m_kind, E::EK_EXPLANATION);
	EXPECT_EQ(reasoned.m_explanations[0].m_text, "Cannot use Kirchhoff potential in combination with salt balance equation.");
	// The reason is stored in m_setupReason as well, and errorTexts() gives it on a second line
	// below the text.
	EXPECT_EQ(reasoned.m_setupReason, reasoned.m_explanations[0].m_text);
	EXPECT_EQ(HyrProjectCheck::errorTexts(refused), QStringList{ "Module parameters could not be initialized: Error "
		"initializing BE module.\nCannot use Kirchhoff potential in combination with salt balance equation." });
	// a salt chemistry that cannot be set up is the set-up's refusal (checkSetupParameters), no
	// module's: the project's folder unknown, or its database not there
	HYGRION::Project noFolder = salt;
	// Without this entry '${Project Directory}' cannot be resolved, so the database is not found
	// although the file exists.
	noFolder.m_placeholders.erase(KOR::PLACEHOLDER_PROJECT_DIR);
	HYGRION::Project noDatabase = salt;
	noDatabase.m_init.m_modelSettingsSalt.m_saltDatabase = KOR::Path("${Project Directory}/none.sdb");
	for (const HYGRION::Project & p : { noFolder, noDatabase })
		EXPECT_TRUE(HyrProjectCheck::checkModuleParameters(p).empty());
}


// *** The FMU export's box ***

// The box of the FMU export names what is wrong with the words that say it first and every
// reason the check has: a material without LAMBDA beside a climate file damaged in its line 4
// (where the set-up's trial stops at the material, the climate file's reason is the reader's);
// an assignment of a material that is not there, which the cleaning refuses. In English and in
// German (the solver's words stay English).
TEST(HyrProjectCheckMainWindow, TheExportBoxNamesEveryReasonInEnglishAndGerman) {
	const struct {
		const char *					m_what;
		// Works on the files of the copied example before the window loads them, unlike the
		// changes above that follow the load.
		std::function<void(const QString & dir)>	m_change;
		QString							m_english;
		QString							m_german;
	} cases[] = {
		{ "a material without LAMBDA and a climate file damaged in line 4", [](const QString & dir) {
			  QByteArray masonry = test::fileBytes(dir + "/materials/Masonry_101.m6");
			  masonry.replace("  LAMBDA                   = 0.8 W/mK\n", "");
			  // ASSERT inside the lambda ends the lambda and not the test; the failure is still
			  // recorded.
			  ASSERT_TRUE(test::writeText(dir + "/materials/Masonry_101.m6", masonry));
			  QByteArray climate = test::fileBytes(dir + "/climate/OutdoorTemperature.ccd");
			  // The line breaks on both sides tie the replacement to the whole header line, so
			  // other places that mention the temperature stay as they are.
			  climate.replace("\nTemperature C\n", "\nTemperature Q\n");
			  ASSERT_TRUE(test::writeText(dir + "/climate/OutdoorTemperature.ccd", climate)); },
		  "Error: parameter LAMBDA is missing in material file '@DIR@/materials/Masonry_101.m6'.\n"
		  "Error during initialization of material 'Masonry (example)' [#101]: Missing or incomplete parametrization "
		  "for thermal transport. Cannot simulate with energy balance equation.\n"
		  "Climate data file for 'Outdoor temperature' could not be read.\n@CLIMATE@",
		  QString::fromUtf8("Fehler: Der Parameter LAMBDA fehlt in der Materialdatei '@DIR@/materials/Masonry_101.m6'.\n"
		  "Error during initialization of material 'Masonry (example)' [#101]: Missing or incomplete parametrization "
		  "for thermal transport. Cannot simulate with energy balance equation.\n"
		  "Die Klimadatendatei von 'Outdoor temperature' konnte nicht gelesen werden.\n@CLIMATE@") },
		{ "an assignment of a material that is not there", [](const QString & dir) {
			  QByteArray project = test::fileBytes(dir + "/two_layer_wall.h6p");
			  // Renames the reference in the assignment alone. The project still lists its
			  // materials but none called Granite, so the assignment points to nothing.
			  project.replace("<Reference>Insulating plaster</Reference>", "<Reference>Granite</Reference>");
			  ASSERT_TRUE(test::writeText(dir + "/two_layer_wall.h6p", project)); },
		  "Error in material assignment! Invalid material assignment '[1, 0, 0] - [1, 0, 0]' with name 'Granite'. Check the ID names "
		  "of your assignments! Error during cleaning Hygrion project structure.",
		  "Error in material assignment! Invalid material assignment '[1, 0, 0] - [1, 0, 0]' with name 'Granite'. Check the ID names "
		  "of your assignments! Error during cleaning Hygrion project structure." },
	};
	for (bool german : { false, true }) {
		for (const auto & c : cases) {
			SCOPED_TRACE(std::string(c.m_what) + (german ? " (German)" : ""));
			test::SettingsScope settings;
			test::ApplicationLog log;
			std::unique_ptr<test::German> language(german ? new test::German : nullptr);
			if (german) {
				ASSERT_TRUE(language->m_loaded);
			}
			test::TempDir dir;
			const QString folder = QString::fromStdString(dir.path());
			const QString file = test::copyExampleWall(folder);
			ASSERT_FALSE(file.isEmpty());
			// The damage has to be done before loadProject(), so that loading, check and export
			// all meet the same files.
			c.m_change(folder);
			HyrMainWindow w;
			{
				// Loading has a script of its own that is gone before the export's is made, so
				// m_seen further down counts the export's box alone.
				test::ModalScript dialogs;
				w.projectHandler().loadProject(&w, file);
			}
			// Loading must succeed in spite of the damage; without a valid project the export
			// would have nothing to report on.
			ASSERT_TRUE(w.projectHandler().isValid());
			// The answer is prepared before trigger(), which does not return until the box is
			// closed.
			test::ModalScript dialogs({ test::click(QMessageBox::Ok) });
			test::action(w, "actionFileExportFMU")->trigger();
			ASSERT_EQ(dialogs.m_seen.size(), 1u) << dialogs.classes();
			// The reader's own message, with the number of the damaged line and its content. It is
			// the same in both languages, and a case without @CLIMATE@ is not affected by it.
			const QString climate = "Bad header format in line #  4: Temperature Q";
			// The folder differs from pass to pass, so the paths are completed here, after the
			// copy was made.
			const QString reasons = QString(german ? c.m_german : c.m_english).replace("@DIR@", folder)
										.replace("@CLIMATE@", climate);
			// The frame of the box is translated by the program, while the reasons inside it mix
			// translated lines with the solver's English ones.
			EXPECT_EQ(dialogs.m_seen[0].m_text.toStdString(),
					  (german ? QString::fromUtf8("Das Projekt kann nicht als FMU exportiert werden:\n\n%1\n\n"
												  "„Projekt prüfen“ meldet dies mit Empfehlungen.")
							  : QString("The project cannot be exported as an FMU:\n\n%1\n\n\"Check project\" reports "
										"this with advice.")).arg(reasons).toStdString());
			// the check's rows begin with what is wrong as well
			for (const O & o : w.projectCheckResult())
				for (const M & m : o.m_messages)
					EXPECT_FALSE(m.m_text.startsWith("Error during cleaning")) << m.m_text.toStdString();
			// Discard is scripted for the question on closing, so the window is left without a
			// project before it is destroyed at the end of the pass.
			test::ModalScript closing({ test::click(QMessageBox::Discard) });
			w.projectHandler().closeProject(&w);
		}
	}
}


// *** The main window keeps the latest result ***

TEST(HyrProjectCheckMainWindow, LatestResultOnTheCheckButtonAndInTheDialog) {
	test::SettingsScope settings;
	test::ApplicationLog log;
	HyrMainWindow w;
	// the project on which no check finds anything (a new project's empty grid is a finding)
	test::TempDir dir;
	const QString file = test::copyFixture("project_check_clean.h6p", QString::fromStdString(dir.path()));
	test::copyBrickMaterial(QString::fromStdString(dir.path()));
	{
		test::ModalScript dialogs;
		w.projectHandler().loadProject(&w, file);
		// No dialog appeared, so loading the clean project asks and reports nothing.
		EXPECT_EQ(dialogs.classes(), "");
	}
	ASSERT_TRUE(w.projectHandler().isValid());
	HyrConstructionWidget * construction = w.findChild<HyrConstructionWidget *>();
	ASSERT_NE(construction, nullptr);
	EXPECT_TRUE(w.projectCheckResult().empty());
	// 0 stands for no finding, both in the window and in the construction widget. The two are
	// compared side by side throughout, as the widget keeps a status of its own that could fall
	// behind.
	EXPECT_EQ(w.projectCheckMaxSeverity(), 0);
	EXPECT_EQ(construction->projectCheckStatus(), 0);

	// A reference into the handler's live project: the values change at once, but the window
	// learns of them through onProjectModified() below.
	SolverSettings & s = w.projectHandler().project().m_init.m_solverSettings;
	s.m_para[SolverSettings::P_REL_TOL].value = 0;
	s.m_para[SolverSettings::P_ABS_TOL_SALT].value = -1;
	w.onProjectModified(13, nullptr);
	// The new result is there as soon as the call returns, with no need to process events first.
	EXPECT_EQ(ids(w.projectCheckResult()), (std::vector<std::string>{ "SolverParameter.RelativeToleranceInvalid",
																		"SolverParameter.AbsoluteToleranceInvalid" }));
	EXPECT_EQ(w.projectCheckMaxSeverity(), M::SV_ERROR);
	EXPECT_EQ(construction->projectCheckStatus(), M::SV_ERROR);

	// the check button shows the result in the dialog
	{
		test::ModalScript dialogs;
		QAction * check = construction->findChild<QAction *>("actionCheckProject");
		ASSERT_NE(check, nullptr);
		ASSERT_TRUE(check->isEnabled());
		// The step is added before trigger(), as the modal dialog blocks until it is closed. Both
		// findings belong to the solver parameters, hence one top-level item with two children.
		// The -1 makes a missing tree a reported failure and avoids a null pointer.
		dialogs.add([](QWidget * dialog) {
			QTreeWidget * tree = dialog->findChild<QTreeWidget *>("treeWidget");
			EXPECT_EQ(tree != nullptr ? tree->topLevelItemCount() : -1, 1);
			EXPECT_EQ(tree != nullptr ? tree->topLevelItem(0)->childCount() : -1, 2);
			test::closeModal(dialog);
		});
		check->trigger();
		EXPECT_EQ(dialogs.classes(), "HyrMaterialCheckDialog");
	}

	// closing the project clears it
	{
		// The project was modified, so closing it opens a question, which is answered with
		// Discard.
		test::ModalScript dialogs({ test::click(QMessageBox::Discard) });
		ASSERT_TRUE(w.projectHandler().closeProject(&w));
	}
	// Result, highest severity and button status all go back to their empty state, so no finding
	// of a closed project stays visible.
	EXPECT_TRUE(w.projectCheckResult().empty());
	EXPECT_EQ(w.projectCheckMaxSeverity(), 0);
	EXPECT_EQ(construction->projectCheckStatus(), 0);
}


// A material file of the project in ISO 8859-15: the materials dock reads it for its name, the
// check (at the load and after each edit, with its quiet trial of the set-up) reads it again
// and again; the log names it once per load of the project, and again at the next load.
TEST(HyrProjectCheckMainWindow, EightBitMaterialFileNamedOnceInTheLogPerLoad) {
	test::SettingsScope settings;
	test::ApplicationLog log;
	HyrMainWindow w;
	test::TempDir dir;
	const QString folder = QString::fromStdString(dir.path());
	const QString file = test::copyFixture("project_check_clean.h6p", folder);
	test::copyBrickMaterial(folder);
	const std::string material = dir.path() + "/materials/brick_hygrothermal_7.m6";
	std::string text = test::readFile(material);
	// The name has to end right there, before " |", because the replacement below covers exactly
	// the 14 characters of "de: Vollziegel".
	ASSERT_EQ(text.find("de: Vollziegel |"), text.find("de: Vollziegel"));
	// In ISO 8859-15 these bytes are the euro sign and an o with umlaut. Neither is valid UTF-8 in
	// this place, so the line forces the reader into the 8-bit fallback.
	text.replace(text.find("de: Vollziegel"), 14, "de: Vollziegel \xA4 M\xF6rtel");
	test::writeFile(material, text);
	const std::string warning = "is not UTF-8 text: such lines are read as ISO 8859-15.";
	// the log's lines that name the file as 8-bit text
	const auto said = [&]() {
		// Reads the whole log anew at each call and counts lines holding both the warning and this
		// file's name; the condition adds 1 or 0. Warnings about other files do not count.
		std::istringstream logged(log.text());
		std::size_t n = 0;
		for (std::string line; std::getline(logged, line);)
			n += line.find(warning) != std::string::npos && line.find("brick_hygrothermal_7.m6") != std::string::npos;
		return n;
	};
	// A child widget is visible only when its window is, so the window is shown before the dock.
	w.show();
	// The log is not emptied between the passes, so the expected count equals the number of loads:
	// 1 after the first, 2 after the second.
	for (std::size_t load = 1; load <= 2; ++load) {
		SCOPED_TRACE(load);
		{
			test::ModalScript dialogs;
			w.projectHandler().loadProject(&w, file);
		}
		ASSERT_TRUE(w.projectHandler().isValid());
		QDockWidget * dock = w.findChild<QDockWidget *>("MaterialsDockWidget");
		ASSERT_NE(dock, nullptr);
		dock->show();
		// Lets the dock handle its pending events, so that its reading of the material falls
		// between the load and the edits.
		QCoreApplication::processEvents();
		// edits run the check again; the check button shows its result
		w.onProjectModified(13, nullptr);
		// With the load, two edits and the check button the file is read many times in one pass,
		// and still a single line may appear.
		w.onProjectModified(0, nullptr);
		{
			test::ModalScript dialogs;
			dialogs.add([](QWidget * dialog) { test::closeModal(dialog); });
			HyrConstructionWidget * construction = w.findChild<HyrConstructionWidget *>();
			ASSERT_NE(construction, nullptr);
			construction->findChild<QAction *>("actionCheckProject")->trigger();
		}
		QCoreApplication::processEvents();
		// A smaller number would mean that a repeated load says nothing, a larger one that
		// repeated reads are logged again.
		EXPECT_EQ(said(), load);
		{
			test::ModalScript dialogs({ test::click(QMessageBox::Discard) });
			// Closing makes the next pass a real new load and not a further read within the same
			// project.
			ASSERT_TRUE(w.projectHandler().closeProject(&w));
		}
	}

	// whatever comes first: the quiet reads (the dock's name look-up, the set-up trial) leave the
	// warning to the check's read, which reaches the log
	{
		test::ModalScript dialogs;
		w.projectHandler().loadProject(&w, file);
	}
	ASSERT_TRUE(w.projectHandler().isValid());
	// Counted after the third load, so the comparisons below are relative and do not depend on how
	// many lines came before.
	const std::size_t before = said();
	// Makes the warning possible again. Otherwise it would already have been given for this load,
	// and silence during the next reads would prove nothing.
	KOR::TextLineDecoder::forgetWarnings();
	const HYGRION::Project & project = w.projectHandler().project();
	ASSERT_FALSE(project.m_materials.m_materialReferences.empty());
	HyrMaterialNames names;
	// The name has to be found, which shows that the look-up got something from the file and did
	// not stay quiet by failing.
	EXPECT_FALSE(names.shownName(project.m_materials.m_materialReferences.front()).isEmpty());
	// The trial set-up gets its paths with placeholders and resolves them through the handler,
	// which knows the project's folder.
	HYGRION_MODEL::Model::setupRefusals(project, [&w](const KOR::Path & f) {
		return w.projectHandler().replacePathPlaceholders(f);
	});
	// Neither quiet read may write to the log.
	EXPECT_EQ(said(), before);
	w.onProjectModified(13, nullptr);
	// Exactly one line more: had a quiet read used up the warning without showing it, the check
	// would find it already given and the count would stay at 'before'.
	EXPECT_EQ(said(), before + 1);
}
