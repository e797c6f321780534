/*
 * Checks the salt part of the model in the order a simulation uses it. Salts::init loads one salt
 * library per thread, initSolutions then turns the text references of initial conditions into
 * solutions, and ModelImpl::setupSaltModel wraps the loading and adds quantities and outputs.
 * Projects are built in memory by saltSettings and saltProject, and the databases are found
 * through the project directory placeholder. Messages are read back from an IndentCapture that has
 * to exist before the call under test, and errors are compared as message stacks, innermost cause
 * first. The number of libraries follows the OpenMP team size at the time of init, so tests that
 * depend on it set it through ThreadCount.
 */
#include <gtest/gtest.h>

#include <omp.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_Quantity.h>
#include <KOR_Unit.h>

#include <HYGRION_InitialCond.h>
#include <HYGRION_Project.h>

#include <salt_lib.h>
#include <salt_species.h>

#include <HM_BalanceEquationTypes.h>
#include <HM_Model.h>
#include <HM_ModelImpl.h>
#include <HM_Salts.h>

#include "GridTestHelpers.h"
#include "ModelTestHelpers.h"
#include "TestHelpers.h"

using HYGRION::InitialCond;
using HYGRION_MODEL::ModelImpl;
using HYGRION_MODEL::Salts;

namespace {

// Filter for captured messages by function identifier. Messages sent with an empty identifier do
// not pass it and have to be looked up by their text.
const char * const INIT_ID = "[Salts::init]";
const std::string NACL_DB = HYGRION_TEST_DATA_DIR "/chemistry/salt_nacl.sdb";
const std::string NA2SO4_DB = HYGRION_TEST_DATA_DIR "/chemistry/salt_na2so4.sdb";

/*! The team size of the default parallel region for the lifetime of the scope. */
class ThreadCount {
public:
	// The old size is read in the initializer, before the body overwrites it; the destructor can
	// therefore put it back even when an ASSERT leaves the test early.
	explicit ThreadCount(int n) : m_previous(omp_get_max_threads()) { omp_set_num_threads(n); }
	~ThreadCount() { omp_set_num_threads(m_previous); }
private:
	int m_previous;
};

/*! Salt settings of a project: the database given through the project directory placeholder. */
void saltSettings(HYGRION::Project & project, const std::string & database, const std::string & species) {
	project.m_placeholders[KOR::PLACEHOLDER_PROJECT_DIR] = KOR::Path(HYGRION_TEST_DATA_DIR "/chemistry");
	// An empty name must give an empty path. With the prefix it would become "${Project
	// Directory}/", which is not empty, and the case of the missing file name could not be tested.
	project.m_init.m_modelSettingsSalt.m_saltDatabase =
		database.empty() ? KOR::Path() : KOR::Path("${Project Directory}/" + database);
	project.m_init.m_modelSettingsSalt.m_saltSpeciesIDs = species;
}

/*! The message stack of what Salts::init throws for the project. */
std::vector<std::string> initFailure(const HYGRION::Project & project) {
	// A new object for each call, so the zero counts checked below belong to this failed init and
	// not to an earlier one.
	Salts salts;
	test::IndentCapture capture;
	const std::vector<std::string> stack = test::stackTexts([&]() { salts.init(project); });
	EXPECT_EQ(salts.m_nSpecies, 0u);
	EXPECT_EQ(salts.m_nIons, 0u);
	return stack;
}

/*! An initial condition of this type with a reference text. */
void addReferenceCondition(ModelImpl & model, const std::string & name, InitialCond::condition_t type,
						   const std::string & reference)
{
	test::addInitialCondition(model, name, type);
	// Relies on the helper appending: back() has to be the condition just added.
	model.m_project.m_conditions.m_icList.back().m_reference = reference;
}

} // namespace


TEST(Salts, InitSelectsTheSingleSalt) {
	// The expected messages are the same for both sizes: the line about the remaining instances is
	// written even with one thread, when none remain.
	for (int threads : {1, 4}) {
		ThreadCount count(threads);
		HYGRION::Project project;
		// The solid is named first on purpose; the order in m_species is the dissolved salt first,
		// whatever the order of this text.
		saltSettings(project, "salt_nacl.sdb", "NaCl NaCl(aq)");
		Salts salts;
		test::IndentCapture capture;
		salts.init(project);

		ASSERT_EQ(salts.m_saltLibs.size(), static_cast<std::size_t>(threads));
		// the dissolved salt, then its solid
		ASSERT_EQ(salts.m_species.size(), 2u);
		EXPECT_EQ(salts.m_species[0]->m_name, "NaCl(aq)");
		EXPECT_EQ(salts.m_species[1]->m_name, "NaCl");
		EXPECT_EQ(salts.m_nSpecies, 2u);
		EXPECT_EQ(salts.m_nIons, 2u);
		// The selection has to reach each instance, not just the first one, because threads
		// calculate with their own library.
		for (const std::unique_ptr<SALT_LIB::SaltLibrary> & lib : salts.m_saltLibs) {
			EXPECT_TRUE(lib->m_singleSaltModel);
			EXPECT_EQ(lib->m_calcSpeciesCount, 2u);
		}

		EXPECT_EQ(capture.texts(INIT_ID), std::vector<std::string>({
			"Setting up salt module\n", "Reading salt database '${Project Directory}/salt_nacl.sdb'.\n", "\n",
			"Initializing remaining salt library instances for parallel solver\n"}));
		// This message has an empty function identifier, so it is missing from the filtered list
		// above. Its 5 species are those of the database, not the 2 selected ones.
		const test::IndentCapture::Entry size = capture.find("Salt database read with 5 species\n");
		EXPECT_EQ(size.level, -1);
		EXPECT_EQ(size.type, KOR::MSG_PROGRESS);
		EXPECT_EQ(size.functionId, "");
		// Indentations are compared relative to the first message, so the test does not depend on
		// the level at which init is entered.
		const int base = capture.find("Setting up salt module\n").indentation;
		EXPECT_EQ(capture.find("Reading salt database '${Project Directory}/salt_nacl.sdb'.\n").indentation, base + 1);
		EXPECT_EQ(size.indentation, base + 1);
		EXPECT_EQ(capture.find("\n").indentation, base);
		EXPECT_EQ(capture.find("Initializing remaining salt library instances for parallel solver\n").indentation,
				  base + 1);
		// Init has to leave the level where its first message stood; otherwise the messages of
		// later steps would be shifted.
		EXPECT_EQ(capture.m_indentationLevel.load(), base);

		// density (c M0 + 1) 1000 with M0 = 58.443 g/mol of the fixture; T is not used
		EXPECT_DOUBLE_EQ(salts.density(0, 273.15), 1000);
		// With M0 in kg/mol: 1 * 0.058443 + 1 = 1.058443, times 1000 gives 1058.443. For c = 2 the
		// sum is 1.116886.
		EXPECT_DOUBLE_EQ(salts.density(1, 310), 1058.443);
		EXPECT_DOUBLE_EQ(salts.density(2, 0), 1116.886);
	}
}


TEST(Salts, EveryThreadGetsItsOwnInstance) {
	// Has to stand before init, which takes the number of instances from this size.
	ThreadCount count(4);
	HYGRION::Project project;
	saltSettings(project, "salt_nacl.sdb", "NaCl(aq)");
	Salts salts;
	{
		test::IndentCapture capture;
		salts.init(project);
	}
	ASSERT_EQ(salts.m_saltLibs.size(), 4u);
	// Each thread writes only the element of its own number, so the parallel region needs no lock.
	std::vector<const SALT_LIB::SaltLibrary *> got(4, nullptr);
	int teamSize = 0;
#pragma omp parallel num_threads(4)
	{
		got[static_cast<std::size_t>(omp_get_thread_num())] = salts.saltLib();
#pragma omp single
		// One thread writes the size while the others wait at the end of the single block. It is
		// recorded because num_threads is a request and the runtime may provide a smaller team.
		teamSize = omp_get_num_threads();
	}
	// With fewer threads some elements would still be null, and the comparison would fail for a
	// reason that has nothing to do with Salts.
	if (teamSize != 4)
		GTEST_SKIP() << "no team of 4 threads";
	for (std::size_t i = 0; i < 4; ++i)
		EXPECT_EQ(got[i], salts.m_saltLibs[i].get()) << i;
	// outside parallel regions: thread 0
	EXPECT_EQ(salts.saltLib(), salts.m_saltLibs[0].get());
	EXPECT_DOUBLE_EQ(salts.density(1, 293.15), 1058.443);
}


TEST(Salts, MoreThreadsThanInstances) {
	HYGRION::Project project;
	saltSettings(project, "salt_nacl.sdb", "NaCl(aq)");
	Salts salts;
	{
		// The size of 1 holds only during init. The region below asks for two threads explicitly,
		// so thread 1 finds no instance: the number of libraries is fixed by init and does not
		// grow later.
		ThreadCount count(1);
		test::IndentCapture capture;
		salts.init(project);
	}
	ASSERT_EQ(salts.m_saltLibs.size(), 1u);
	std::vector<std::string> errors(2);
	int teamSize = 0;
#pragma omp parallel num_threads(2)
	{
		const std::size_t thread = static_cast<std::size_t>(omp_get_thread_num());
		// An exception must not leave an OpenMP parallel region, so each thread catches its own
		// and stores the text for the checks after the region.
		try {
			salts.saltLib();
		}
		catch (KOR::Exception & ex) {
			errors[thread] = std::string(ex.location()) + " " + ex.what();
		}
#pragma omp single
		teamSize = omp_get_num_threads();
	}
	if (teamSize != 2)
		GTEST_SKIP() << "no team of 2 threads";
	// An empty text means that thread 0 got its library without an exception.
	EXPECT_EQ(errors[0], "");
	EXPECT_EQ(errors[1], "[Salts::saltLib] No salt library instance for thread 1.");
}


TEST(Salts, InitFailures) {
	const std::string failed = "Salt module initialization failed.";
	// One refused setting and the complete stack expected for it: the cause first, the entry added
	// by Salts::init last.
	struct Case {
		const char * database;
		const char * species;
		std::vector<std::string> stack;
	};
	const Case cases[] = {
		{ "", "NaCl(aq)", {"Missing salt database filename.", failed} },
		{ "salt_nacl.sdb", "", {"Missing salt species ID string.", failed} },
		// two dissolved salts: the library refuses
		{ "salt_na2so4.sdb", "NaCl(aq) Na2SO4(aq)",
		  {"Single salt model: Only one dissolved salt allowed in 'single salt' model!\n"
		   "Error initializing salt library for calculation.", failed} },
		// ions only: the library accepts a mixture, the model does not
		{ "salt_nacl.sdb", "Na Cl", {"Currently only the single-salt model is implemented.", failed} },
	};
	// Each case gets its own project, so no setting is carried over to the next one.
	for (const Case & c : cases) {
		HYGRION::Project project;
		saltSettings(project, c.database, c.species);
		EXPECT_EQ(initFailure(project), c.stack) << c.database << " " << c.species;
	}

	// a missing file: the library's text, the resolved path, then the model's entry
	HYGRION::Project project;
	saltSettings(project, "none.sdb", "NaCl(aq)");
	const std::vector<std::string> stack = initFailure(project);
	// Both entries are accessed by index below, so the test has to stop here if the size differs.
	ASSERT_EQ(stack.size(), 2u);
	// The message has to show the path with the placeholder replaced, so a user can see which file
	// was really tried.
	const std::string resolved = HYGRION_TEST_DATA_DIR "/chemistry/none.sdb";
	EXPECT_EQ(stack[0], "[SaltLibrary::readDatabase]  Couldn't open salt database '" + resolved + "'!\n"
						"Error reading salt database file '" + resolved + "'.");
	EXPECT_EQ(stack[1], failed);

	// an unknown placeholder fails the same way
	project.m_init.m_modelSettingsSalt.m_saltDatabase = KOR::Path("${Nowhere}/salt_nacl.sdb");
	// Only the last entry is compared: the failure has to end in the same text, whatever the path
	// resolution reports as the cause.
	EXPECT_EQ(initFailure(project).back(), failed);
}


TEST(Salts, InitialSolutions) {
	ModelImpl model;
	saltSettings(model.m_project, "salt_nacl.sdb", "NaCl(aq) NaCl");
	{
		test::IndentCapture capture;
		// Init comes first because the solutions made later carry the ID of the dissolved species
		// it selected.
		model.m_salts.init(model.m_project);
	}
	addReferenceCondition(model, "Brine", InitialCond::IC_SOLUTION_CONTENT, "0.5");
	// The temperature and salt mass conditions have references that are valid numbers. If
	// initSolutions ignored the type, they would be converted without an error, and the checks for
	// empty solutions would show it.
	addReferenceCondition(model, "Warm", InitialCond::IC_TEMPERATURE, "7");
	addReferenceCondition(model, "Salt", InitialCond::IC_SALT_MASS, "3");
	addReferenceCondition(model, "Mass", InitialCond::IC_SOLUTION_MASS, "1.5e-1");
	// A reference to the list itself, not a copy, so the solutions that initSolutions writes into
	// the conditions are visible here.
	const std::vector<InitialCond> & ics = model.m_project.m_conditions.m_icList;

	// without the salt balance nothing changes and nothing is said
	{
		test::IndentCapture capture;
		// The balance equation flags are not set yet, so the call has to return without touching
		// the list.
		model.m_salts.initSolutions(model, model.m_project);
		EXPECT_TRUE(capture.m_entries.empty());
		for (const InitialCond & ic : ics) {
			EXPECT_EQ(ic.m_solution.m_name, "");
			EXPECT_TRUE(ic.m_solution.m_concentrations.empty());
		}
	}

	// BET_SALT is the flag that matters here; the error tests below set it alone and the
	// conversion runs as well.
	model.m_balanceEquationFlags = HYGRION_MODEL::BET_HEAT | HYGRION_MODEL::BET_MOISTURE | HYGRION_MODEL::BET_SALT;
	test::IndentCapture capture;
	model.m_salts.initSolutions(model, model.m_project);
	EXPECT_EQ(ics[0].m_solution.m_name, "Solution of IC 'Brine'");
	EXPECT_EQ(ics[0].m_solution.m_concentrations, std::vector<double>{0.5});
	// Only the dissolved salt belongs to a solution. The solid NaCl, although selected in the
	// species string, must not appear.
	EXPECT_EQ(ics[0].m_solution.m_speciesIDs, std::vector<std::string>{"NaCl(aq)"});
	EXPECT_EQ(ics[3].m_solution.m_name, "Solution of IC 'Mass'");
	// The text "1.5e-1" is read as 0.15, while the message below quotes the reference as it was
	// written.
	EXPECT_EQ(ics[3].m_solution.m_concentrations, std::vector<double>{0.15});
	EXPECT_EQ(ics[3].m_solution.m_speciesIDs, std::vector<std::string>{"NaCl(aq)"});
	// Indices 1 and 2 are "Warm" and "Salt", the two types that do not describe a solution.
	for (int i : {1, 2}) {
		EXPECT_EQ(ics[static_cast<std::size_t>(i)].m_solution.m_name, "");
		EXPECT_TRUE(ics[static_cast<std::size_t>(i)].m_solution.m_speciesIDs.empty());
	}
	EXPECT_EQ(capture.texts("[Salts::initSolutions]"), std::vector<std::string>({
		"Creating salt solutions for initial conditions\n", "Created solution '0.5' from initial condition 'Brine'\n",
		"Created solution '1.5e-1' from initial condition 'Mass'\n"}));
	EXPECT_EQ(capture.find("Created solution '0.5' from initial condition 'Brine'\n").indentation,
			  capture.find("Creating salt solutions for initial conditions\n").indentation + 1);
}


TEST(Salts, InitialSolutionErrors) {
	ModelImpl model;
	saltSettings(model.m_project, "salt_nacl.sdb", "NaCl(aq)");
	{
		test::IndentCapture capture;
		model.m_salts.init(model.m_project);
	}
	model.m_balanceEquationFlags = HYGRION_MODEL::BET_SALT;
	addReferenceCondition(model, "Brine", InitialCond::IC_SOLUTION_CONTENT, "0.5");
	// The invalid reference stands between two valid ones, so the state before and after the
	// failure can both be checked.
	addReferenceCondition(model, "Typo", InitialCond::IC_SOLUTION_CONTENT, "abc");
	addReferenceCondition(model, "Later", InitialCond::IC_SOLUTION_MASS, "1");
	test::IndentCapture capture;
	const test::Caught caught = test::catchKOR([&]() { model.m_salts.initSolutions(model, model.m_project); });
	EXPECT_EQ(caught.what, "Invalid number format of salt solution reference 'abc' (expected a floating point number) "
						   "in initial condition 'Typo'.");
	EXPECT_EQ(caught.where, "[Salts::initSolutions]");
	const std::vector<InitialCond> & ics = model.m_project.m_conditions.m_icList;
	// the condition before keeps its solution, the one after is not reached
	EXPECT_EQ(ics[0].m_solution.m_concentrations, std::vector<double>{0.5});
	EXPECT_TRUE(ics[2].m_solution.m_concentrations.empty());
	// The indentation has to be taken back even when the function is left by an exception.
	EXPECT_EQ(capture.m_indentationLevel.load(), 0);

}


TEST(Salts, NegativeInitialSolution) {
	ModelImpl model;
	saltSettings(model.m_project, "salt_nacl.sdb", "NaCl(aq)");
	test::IndentCapture capture;
	model.m_salts.init(model.m_project);
	model.m_balanceEquationFlags = HYGRION_MODEL::BET_SALT;
	// "-1" is a valid number and passes the format check, so the error has to come from the check
	// of the finished solution.
	addReferenceCondition(model, "Minus", InitialCond::IC_SOLUTION_MASS, "-1");
	// the solution's own check
	const test::Caught caught = test::catchKOR([&]() { model.m_salts.initSolutions(model, model.m_project); });
	EXPECT_EQ(caught.where, "[SolutionDefinition::checkParameters]");
	EXPECT_NE(caught.stack.find("Negative concentration is not allowed."), std::string::npos) << caught.stack;
}


// *** Salt model set-up ***

namespace {

/*! A salt model project: "NaCl NaCl(aq)", two columns, the output grids named. */
void saltProject(ModelImpl & model, const std::vector<std::string> & grids) {
	// The set-up step is activated by "salt" in the module name, in any letter case.
	model.m_project.m_init.m_balanceEquationModule = "BEHeatMoistureSalt";
	saltSettings(model.m_project, "salt_nacl.sdb", "NaCl NaCl(aq)");
	// Two columns, three rows and one layer, so element indices run from [0, 0, 0] to [1, 2, 0].
	// The ranges in the tests below depend on these sizes.
	test::setGrid(model, {0.1, 0.1}, {0.5, 0.5, 0.5}, {1});
	// An empty list leaves the project without an output grid, the case in which no outputs can be
	// generated.
	for (const std::string & name : grids) {
		HYGRION::OutputGrid grid;
		grid.m_name = name;
		model.m_project.m_outputs.m_grids.push_back(grid);
	}
}

} // namespace


TEST(SaltModelSetup, QuantitiesAndGeneratedOutputs) {
	ModelImpl model;
	// Two grids, to show that the generated outputs use the first one and not the last.
	saltProject(model, {"Hourly", "Daily"});
	// a user output before: it stays first
	HYGRION::OutputFile own;
	own.m_name = "Own";
	model.m_project.m_outputs.m_outputDefinitions.push_back(own);
	test::IndentCapture capture;
	model.setupSaltModel();

	struct Expected {
		KOR::Quantity::type_t type;
		const char * name;
		const char * description;
		const char * unit;
		const char * color;
	};
	// Both species get a mass density and a production rate, but the dummy flux slots exist for
	// the solid only.
	const Expected quantities[] = {
		{ KOR::Quantity::STATE, "SaltMassDensity_NaCl(aq)", "Mass density of NaCl(aq) with respect to REV", "kg/m3",
		  "#606060" },
		{ KOR::Quantity::SOURCE, "SourceMassProductionRate_NaCl(aq)",
		  "Mass production rate of NaCl(aq) with respect to REV", "kg/m3s", "#808080" },
		{ KOR::Quantity::STATE, "SaltMassDensity_NaCl", "Mass density of NaCl with respect to REV", "kg/m3",
		  "#606060" },
		{ KOR::Quantity::SOURCE, "SourceMassProductionRate_NaCl", "Mass production rate of NaCl with respect to REV",
		  "kg/m3s", "#808080" },
		{ KOR::Quantity::FLUX, "TotalFluxDummyNaCl", "Dummy flux slot for  NaCl", "kg/m2s", "#606060" },
		{ KOR::Quantity::BCFLUX, "TotalBCFluxDummyNaCl", "Dummy flux slot for  NaCl", "kg/m2s", "#606060" },
	};
	for (const Expected & e : quantities) {
		const KOR::Quantity & q = model.m_quantityManager.quantity(e.type, e.name);
		EXPECT_EQ(q.m_description, e.description) << e.name;
		EXPECT_EQ(q.m_unit.name(), e.unit) << e.name;
		// opaque
		EXPECT_EQ(q.m_color.toHtmlString(), "#ff" + std::string(e.color + 1)) << e.name;
	}
	// no dummy slots for the dissolved salt
	EXPECT_EQ(model.m_quantityManager.index(KOR::Quantity(KOR::Quantity::FLUX, "TotalFluxDummyNaCl(aq)")),
			  KOR::QuantityManager::NOT_FOUND);

	const std::vector<HYGRION::OutputFile> & files = model.m_project.m_outputs.m_outputDefinitions;
	const std::vector<HYGRION::Assignment> & assignments = model.m_project.m_assignments.m_assignmentList;
	// The expected order: three outputs for the solution as a whole, then one mass density per
	// species in the order of m_species, the dissolved salt first.
	const std::pair<const char *, const char *> generated[] = {
		{ "SaltModel - Intrinsic solution density", "IntrinsicSolutionDensity" },
		{ "SaltModel - Molality of Solution", "Molality" },
		{ "SaltModel - Water Activity", "WaterActivity" },
		{ "SaltModel - Mass Density of NaCl(aq)", "SaltMassDensity_NaCl(aq)" },
		{ "SaltModel - Mass Density of NaCl", "SaltMassDensity_NaCl" },
	};
	// Six files are the user's own plus five generated ones. There are only five assignments
	// because the user's output was added without one.
	ASSERT_EQ(files.size(), 6u);
	ASSERT_EQ(assignments.size(), 5u);
	EXPECT_EQ(files[0].m_name, "Own");
	for (std::size_t i = 0; i < 5; ++i) {
		// Index 0 is the user's output, so generated entry i is found at i + 1, while its
		// assignment is at i.
		const HYGRION::OutputFile & f = files[i + 1];
		EXPECT_EQ(f.m_name, generated[i].first);
		EXPECT_EQ(f.m_quantity, generated[i].second);
		EXPECT_EQ(f.m_gridName, "Hourly");
		EXPECT_EQ(f.m_spaceType, HYGRION::OutputFile::SPACE_SINGLE);
		EXPECT_EQ(f.m_timeType, HYGRION::OutputFile::TIME_NONE);
		EXPECT_EQ(f.m_valueUnit, "");
		const HYGRION::Assignment & a = assignments[i];
		EXPECT_EQ(a.m_type, HYGRION::Assignment::ST_OUTPUT);
		EXPECT_EQ(a.m_location, HYGRION::Assignment::SL_ELEMENT);
		// The name is the only link between an assignment and its output file, so both have to be
		// identical.
		EXPECT_EQ(a.m_referenceName, generated[i].first);
		// The range covers the whole grid; the indices start at zero and the upper end is
		// included.
		EXPECT_EQ(a.m_range.formattedString(), "[0, 0, 0] - [1, 2, 0]");
	}

	const char * const SETUP_ID = "[ModelImpl::setupSaltModel]";
	EXPECT_EQ(capture.texts(SETUP_ID), std::vector<std::string>({
		"Auto-generating salt outputs using output grid 'Hourly'.\n",
		"SaltModel - Intrinsic solution density [IntrinsicSolutionDensity]\n",
		"SaltModel - Molality of Solution [Molality]\n",
		"SaltModel - Water Activity [WaterActivity]\n",
		"SaltModel - Mass Density of NaCl(aq) [SaltMassDensity_NaCl(aq)]\n",
		"SaltModel - Mass Density of NaCl [SaltMassDensity_NaCl]\n"}));
	const test::IndentCapture::Entry row = capture.find("SaltModel - Water Activity [WaterActivity]\n");
	EXPECT_EQ(row.level, 2);
	EXPECT_EQ(row.indentation, capture.find("Auto-generating salt outputs using output grid 'Hourly'.\n").indentation + 1);
	EXPECT_EQ(capture.m_indentationLevel.load(), 0);
}


TEST(SaltModelSetup, WithoutGridOrSwitchedOff) {
	// no output grid: a warning, the quantities, no output
	{
		ModelImpl model;
		saltProject(model, {});
		test::IndentCapture capture;
		model.setupSaltModel();
		EXPECT_EQ(capture.texts("[ModelImpl::setupSaltModel]"),
				  std::vector<std::string>{"Cannot auto-generate salt outputs because no output grid is defined."});
		const test::IndentCapture::Entry warning =
			capture.find("Cannot auto-generate salt outputs because no output grid is defined.");
		EXPECT_EQ(warning.type, KOR::MSG_WARNING);
		EXPECT_EQ(warning.level, 1);
		EXPECT_TRUE(model.m_project.m_outputs.m_outputDefinitions.empty());
		EXPECT_TRUE(model.m_project.m_assignments.m_assignmentList.empty());
		// The quantities do not depend on outputs: they have to be there even though nothing is
		// written.
		EXPECT_EQ(model.m_quantityManager.quantity(KOR::Quantity::STATE, "SaltMassDensity_NaCl").m_name,
				  "SaltMassDensity_NaCl");
	}
	// switched off: the quantities, nothing else
	{
		ModelImpl model;
		saltProject(model, {"Hourly"});
		// A grid is defined here, so the missing outputs can only come from this switch. The
		// warning about a missing grid must not appear either.
		model.m_project.m_init.m_modelSettingsSalt.m_autoGenerateOutputs = false;
		test::IndentCapture capture;
		model.setupSaltModel();
		EXPECT_TRUE(capture.texts("[ModelImpl::setupSaltModel]").empty());
		EXPECT_TRUE(model.m_project.m_outputs.m_outputDefinitions.empty());
		EXPECT_EQ(model.m_quantityManager.quantity(KOR::Quantity::BCFLUX, "TotalBCFluxDummyNaCl").m_name,
				  "TotalBCFluxDummyNaCl");
	}
}


TEST(SaltModelSetup, OnlyForSaltModules) {
	// any letter case activates the step
	{
		ModelImpl model;
		saltProject(model, {"Hourly"});
		model.m_project.m_init.m_balanceEquationModule = "beheatmoisturesALT";
		test::IndentCapture capture;
		model.setupSaltModel();
		// Two species show that the chemistry was really loaded and the step not skipped.
		EXPECT_EQ(model.m_salts.m_nSpecies, 2u);
	}
	// no salt in the name: no salt data, no quantities, no outputs, not even a failing database
	ModelImpl model;
	saltProject(model, {"Hourly"});
	model.m_project.m_init.m_balanceEquationModule = "BEHeatMoisture";
	// Reading this file would fail, so a call that returns normally shows that the database was
	// not touched.
	model.m_project.m_init.m_modelSettingsSalt.m_saltDatabase = KOR::Path("/nowhere/none.sdb");
	// The manager may already hold quantities of its own, so the size before the call is compared
	// and not zero.
	const std::size_t quantities = model.m_quantityManager.size();
	test::IndentCapture capture;
	model.setupSaltModel();
	EXPECT_TRUE(capture.m_entries.empty());
	EXPECT_TRUE(model.m_salts.m_saltLibs.empty());
	EXPECT_EQ(model.m_salts.m_nSpecies, 0u);
	EXPECT_EQ(model.m_quantityManager.size(), quantities);
	EXPECT_TRUE(model.m_project.m_outputs.m_outputDefinitions.empty());
}


TEST(SaltModelSetup, FailedChemistryAddsNothing) {
	ModelImpl model;
	saltProject(model, {"Hourly"});
	model.m_project.m_init.m_modelSettingsSalt.m_saltSpeciesIDs.clear();
	const std::size_t quantities = model.m_quantityManager.size();
	test::IndentCapture capture;
	const test::Caught caught = test::catchKOR([&]() { model.setupSaltModel(); });
	EXPECT_EQ(caught.what, "Salt module initialization failed.");
	EXPECT_EQ(caught.where, "[Salts::init]");
	// Two entries: the missing species string as the cause and the entry of Salts::init.
	EXPECT_EQ(caught.depth, 2u);
	// The chemistry has to be set up before quantities and outputs are added; in the reverse order
	// a failure would leave half of them behind.
	EXPECT_EQ(model.m_quantityManager.size(), quantities);
	EXPECT_TRUE(model.m_project.m_outputs.m_outputDefinitions.empty());
}


TEST(SaltModelSetup, UserOutputOfAGeneratedNameIsRefused) {
	// the generated record is appended beside the user's; the project's clean-up refuses the pair,
	// so two records never write one file
	ModelImpl model;
	saltProject(model, {"Hourly"});
	HYGRION::OutputFile own;
	own.m_name = "SaltModel - Water Activity";
	own.m_gridName = "Hourly";
	own.m_quantity = "Temperature";
	model.m_project.m_outputs.m_outputDefinitions.push_back(own);
	test::IndentCapture capture;
	model.setupSaltModel();
	ASSERT_EQ(model.m_project.m_outputs.m_outputDefinitions.size(), 6u);
	// The user's record is at 0, followed by density at 1, molality at 2 and the generated water
	// activity at 3.
	EXPECT_EQ(model.m_project.m_outputs.m_outputDefinitions[3].m_name, "SaltModel - Water Activity");
	// The set-up itself accepts the duplicate name; the refusal comes only from this call.
	const test::Caught caught = test::catchKOR([&]() { model.m_project.clean(); });
	EXPECT_NE(caught.stack.find("Ambiguous assignment 'SaltModel - Water Activity' with type 'Output assignment'. Check whether there are "
			  "multiple definitions (materials, conditions, etc.) of the same identification name!"), std::string::npos) << caught.stack;
}


// The quantities a salt balance project can compute are those of its species, as the set-up makes
// them: the salt chemistry is set up first, from the database the project's placeholders find.
// Where it cannot be (the project's folder unknown, a database that is not there, a species it
// does not hold), the failure is the salt model's, not a module's. The Kirchhoff potential, which
// the salt balance does not take, is the module's refusal.
TEST(SaltModelSetup, QuantitiesOfASaltProjectAreThoseOfItsSpecies) {
	ModelImpl model;
	saltProject(model, {});
	// Set explicitly, because a salt project with this flag switched on is refused, as the end of
	// this test shows.
	model.m_project.m_init.m_flag[HYGRION::Init::SF_USE_KIRCHHOFF_POTENTIAL].setOrClear("UseKirchhoffPotential", false);
	test::IndentCapture capture;
	std::vector<std::string> defined;
	const std::vector<std::string> names = HYGRION_MODEL::Model::availableQuantityNames(model.m_project, &defined);
	// The binary search requires sorted names, so the order of the returned list is part of what
	// is relied on here.
	for (const char * name : { "SaltMassDensity_NaCl", "SaltMassDensity_NaCl(aq)", "SourceMassProductionRate_NaCl",
							   "Molality", "WaterActivity", "Temperature" })
		EXPECT_TRUE(std::binary_search(names.begin(), names.end(), name)) << name;
	// The dummy slot is looked up in the second list, the one filled through the optional pointer.
	EXPECT_TRUE(std::binary_search(defined.begin(), defined.end(), "TotalFluxDummyNaCl"));

	const struct {
		const char *						m_what;
		std::function<void(HYGRION::Project &)>	m_change;
		std::string							m_reason;
	} refused[] = {
		{ "the project's folder unknown", [](HYGRION::Project & p) {
			  p.m_placeholders.erase(KOR::PLACEHOLDER_PROJECT_DIR); }, "Unknown or undefined path placeholder" },
		{ "a database that is not there", [](HYGRION::Project & p) {
			  p.m_init.m_modelSettingsSalt.m_saltDatabase = KOR::Path("${Project Directory}/none.sdb"); }, "none.sdb" },
		{ "a species the database does not hold", [](HYGRION::Project & p) {
			  p.m_init.m_modelSettingsSalt.m_saltSpeciesIDs = "KCl KCl(aq)"; }, "KCl" },
	};
	for (const auto & c : refused) {
		SCOPED_TRACE(c.m_what);
		// Each case changes its own copy; a removed placeholder would otherwise make the following
		// cases fail for the wrong reason.
		HYGRION::Project project = model.m_project;
		c.m_change(project);
		try {
			HYGRION_MODEL::Model::availableQuantityNames(project);
			ADD_FAILURE() << "not refused";
		}
		catch (HYGRION_MODEL::SaltModelRefused & ex) {
			EXPECT_NE(ex.msgStack().find(c.m_reason), std::string::npos) << ex.msgStack();
		}
	}
	HYGRION::Project kirchhoff = model.m_project;
	kirchhoff.m_init.m_flag[HYGRION::Init::SF_USE_KIRCHHOFF_POTENTIAL].setOrClear("UseKirchhoffPotential", true);
	// If nothing is thrown, neither handler runs. The flag makes the test fail in that case too.
	bool moduleRefused = false;
	// SaltModelRefused is caught ahead of the general KOR::Exception, so that the two kinds of
	// refusal can be told apart.
	try {
		HYGRION_MODEL::Model::availableQuantityNames(kirchhoff);
	}
	catch (HYGRION_MODEL::SaltModelRefused & ex) {
		ADD_FAILURE() << "the module's refusal taken for the salt model's: " << ex.msgStack();
	}
	catch (KOR::Exception & ex) {
		moduleRefused = true;
		EXPECT_NE(ex.msgStack().find("Cannot use Kirchhoff potential in combination with salt balance equation."),
				  std::string::npos) << ex.msgStack();
	}
	EXPECT_TRUE(moduleRefused);
}


TEST(Salts, DefinitionsCompleteTheSolutions) {
	// the definitions set-up completes the solutions of the conditions it keeps, after the defaults
	ModelImpl model;
	saltProject(model, {});
	test::addMaterial(model, "Brick");
	test::assignMaterial(model, "Brick", 0, 0, 0, 1, 2, 0);
	addReferenceCondition(model, "Brine", InitialCond::IC_SOLUTION_CONTENT, "0.25");
	// The condition holds two numbers: 0.1 m3/m3 as its value and 0.25 as its reference. Only the
	// reference becomes the concentration.
	model.m_project.m_conditions.m_icList.back().m_value.set("Value", 0.1, KOR::Unit("m3/m3"));
	test::assign(model, HYGRION::Assignment::ST_INITIALCOND, HYGRION::Assignment::SL_ELEMENT, "Brine", 0, 0, 0, 1, 2, 0);
	test::IndentCapture capture;
	// The order matters: the salt set-up provides the species, the flags enable the salt balance,
	// and only then can setupDefinitions create the solutions.
	model.setupSaltModel();
	model.m_balanceEquationFlags = HYGRION_MODEL::BET_HEAT | HYGRION_MODEL::BET_MOISTURE | HYGRION_MODEL::BET_SALT;
	model.setupDefinitions();
	const std::vector<InitialCond> & ics = model.m_project.m_conditions.m_icList;
	// The set-up adds two conditions behind "Brine", which therefore stays at index 0.
	ASSERT_EQ(ics.size(), 3u);
	EXPECT_EQ(ics[0].m_solution.m_name, "Solution of IC 'Brine'");
	EXPECT_EQ(ics[0].m_solution.m_concentrations, std::vector<double>{0.25});
	EXPECT_EQ(ics[0].m_solution.m_speciesIDs, std::vector<std::string>{"NaCl(aq)"});
	const std::vector<std::string> texts = capture.texts();
	// Position of a message in the log. A text that does not occur gives texts.size(), a position
	// behind all real ones.
	const auto at = [&](const std::string & text) { return std::find(texts.begin(), texts.end(), text) - texts.begin(); };
	EXPECT_LT(at("Default initial relative humidity = 80 %\n"), at("Creating salt solutions for initial conditions\n"));
	EXPECT_LT(at("Created solution '0.25' from initial condition 'Brine'\n"),
			  at("Creating definitions for assessments/reports\n"));
	// A missing text would count as later than the others and satisfy the comparison above, so
	// this line makes sure that it was really written.
	EXPECT_LT(at("Creating definitions for assessments/reports\n"), static_cast<long>(texts.size()));
}
