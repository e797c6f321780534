#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include <KOR_Constants.h>
#include <KOR_Quantity.h>

#include <HYGRION_ArgParser.h>

#include <MTEO_ClimateDataLoader.h>

#include <STEPRA_IntegratorSundialsCVODE.h>
#include <STEPRA_LESBand.h>

#include <HM_Model.h>
#include <HM_ModelImpl.h>
#include <HM_RainLoadHelper.h>

#include "ModelTestHelpers.h"
#include "StandInModules.h"
#include "TestArgv.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

using HYGRION_MODEL::Model;
using HYGRION_MODEL::ModelImpl;

namespace {

bool isDirectory(const std::string & path) {
	return std::filesystem::is_directory(path);
}

/*! A model test with a project file DIR/wall.h6p of two brick elements, and DIR/Brick_1.m6.
	The balance-equation module has no equations here: the model has elements but no unknowns
	(the set-up steps of the states are tested with the model object).
*/
class ModelTest : public test::TempDirTest {
protected:
	void SetUp() override {
		writeFile("Brick_1.m6", test::brickMaterialText());
		m_projectFile = writeFile("wall.h6p", test::projectText("BEHeatMoisture", "",
											  test::wallSections("${Project Directory}/Brick_1.m6"))).str();
		m_factory.m_equations["BEHeatMoisture"] = {};
		m_factory.m_equations["BEHeat"] = {};
	}

	/*! Parses a solver command line for the project file (or the given one). */
	void parse(const std::string & projectFile = std::string()) {
		const std::string file = projectFile.empty() ? m_projectFile : projectFile;
		test::parse(m_args, {"/opt/hygrion/bin/HygrionSolver", file.c_str()});
	}

	/*! The texts of the message stack of what setupDirectories() throws. */
	std::vector<std::string> directoryErrors(Model & model) {
		return test::stackTexts([&] { model.setupDirectories(m_args, m_args.m_executablePath, m_args.m_projectFile); });
	}

	std::string				m_projectFile;
	HYGRION::ArgParser		m_args;
	test::StandInFactory	m_factory;
};

} // namespace


// *** Directories ***

TEST_F(ModelTest, DirectoriesBesideProjectFile) {
	parse();
	{
		Model model;
		model.setupDirectories(m_args, m_args.m_executablePath, m_args.m_projectFile);
		EXPECT_EQ(model.dirs().m_projectDir.str(), m_dir);
		EXPECT_EQ(model.dirs().m_rootDir.str(), m_dir + "/wall");
		EXPECT_EQ(model.dirs().m_logDir.str(), m_dir + "/wall/log");
		EXPECT_EQ(model.dirs().m_varDir.str(), m_dir + "/wall/var");
		EXPECT_EQ(model.dirs().m_resultsDir.str(), m_dir + "/wall/results");
		EXPECT_EQ(test::entries(m_dir + "/wall"), std::vector<std::string>({"log", "results", "var"}));
		EXPECT_EQ(ModelImpl::m_self->m_projectFileName, "wall.h6p");
		EXPECT_EQ(ModelImpl::m_self->m_projectFileDir, m_dir);

		// the model holds the folder: a second one of this process is refused, with the folder
		// and the holder; its directory set is there all the same
		EXPECT_EQ(test::readFile(m_dir + "/wall/var/run.lock"), std::to_string(::getpid()) + "\n");
		EXPECT_TRUE(model.resultFolderLock() != nullptr && model.resultFolderLock()->isHeld());
		Model second;
		EXPECT_EQ(test::stackTexts([&] { second.setupDirectories(m_args, m_args.m_executablePath, m_args.m_projectFile); }),
				  (std::vector<std::string>{"The result folder '" + m_dir + "/wall' is in use by another run (process "
					+ std::to_string(::getpid()) + "): wait until it has ended, or choose another result folder.",
					"Initialization of Hygrion Model for project '" + m_dir + "/wall.h6p' failed."}));
		EXPECT_EQ(second.dirs().m_rootDir.str(), m_dir + "/wall");
		EXPECT_EQ(second.resultFolderLock(), nullptr);
	}
	// the lock went with the model
	EXPECT_EQ(test::entries(m_dir + "/wall/var"), std::vector<std::string>());

	// existing directories are reused, with what they hold
	test::writeFile(m_dir + "/wall/results/old.txt", "kept");
	Model again;
	again.setupDirectories(m_args, m_args.m_executablePath, m_args.m_projectFile);
	EXPECT_EQ(again.dirs().m_resultsDir.str(), m_dir + "/wall/results");
	EXPECT_EQ(test::readFile(m_dir + "/wall/results/old.txt"), "kept");
}


TEST_F(ModelTest, ProjectFileWithoutDirectory) {
	test::WorkingDirectory cwd(m_dir);
	parse("wall.h6p");
	Model model;
	model.setupDirectories(m_args, m_args.m_executablePath, m_args.m_projectFile);
	EXPECT_EQ(ModelImpl::m_self->m_projectFileDir, "./");
	EXPECT_EQ(ModelImpl::m_self->m_projectFileName, "wall.h6p");
	// the output root stays relative to the working directory
	EXPECT_EQ(model.dirs().m_rootDir.str(), "wall");
	EXPECT_EQ(model.dirs().m_logDir.str(), "wall/log");
	EXPECT_TRUE(isDirectory(m_dir + "/wall/log"));
	EXPECT_TRUE(isDirectory(m_dir + "/wall/var"));
	EXPECT_TRUE(isDirectory(m_dir + "/wall/results"));
}


TEST_F(ModelTest, OutputDirectoryOption) {
	test::WorkingDirectory cwd(m_dir);
	const struct {
		std::string value;
		std::string root;		// as the directory set holds it
		std::string created;	// where it lies on disk
	} cases[] = {
		{" out ", m_dir + "/out", m_dir + "/out"},
		{"\tdeep/er/out\r", m_dir + "/deep/er/out", m_dir + "/deep/er/out"},
		{m_dir + "/absolute", m_dir + "/absolute", m_dir + "/absolute"},
		// a drive form counts as absolute; here it is a folder "C:" in the working directory
		{"c:/run", "C:/run", m_dir + "/C:/run"},
	};
	for (const auto & c : cases) {
		HYGRION::ArgParser args;
		test::parse(args, {"HygrionSolver", m_projectFile.c_str()});
		args.setOption("output-dir", c.value);
		Model model;
		model.setupDirectories(args, args.m_executablePath, args.m_projectFile);
		EXPECT_EQ(model.dirs().m_rootDir.str(), c.root) << c.value;
		EXPECT_EQ(model.dirs().m_resultsDir.str(), c.root + "/results") << c.value;
		EXPECT_TRUE(isDirectory(c.created + "/log")) << c.value;
		EXPECT_TRUE(isDirectory(c.created + "/var")) << c.value;
		EXPECT_TRUE(isDirectory(c.created + "/results")) << c.value;
	}
}


TEST_F(ModelTest, DirectoryErrors) {
	const std::string failed = "Initialization of Hygrion Model for project '" + m_projectFile + "' failed.";

	// only blanks as output directory
	parse();
	m_args.setOption("output-dir", " \t ");
	{
		Model model;
		const test::Caught c = test::catchKOR([&] {
			model.setupDirectories(m_args, m_args.m_executablePath, m_args.m_projectFile);
		});
		EXPECT_EQ(c.where, "[Model::setupDirectories]");
		EXPECT_EQ(directoryErrors(model), std::vector<std::string>({"Empty output path specified with -o option.", failed}));
		EXPECT_EQ(entries(), std::vector<std::string>({"Brick_1.m6", "wall.h6p"}));
	}

	// a missing project file, or a directory in its place: nothing is created
	for (const std::string & name : {std::string("none.h6p"), std::string("folder.h6p")}) {
		if (name == "folder.h6p")
			std::filesystem::create_directory(m_dir + "/folder.h6p");
		HYGRION::ArgParser args;
		const std::string file = m_dir + "/" + name;
		test::parse(args, {"HygrionSolver", file.c_str()});
		Model model;
		// a folder is named as such
		const std::string why = name == "folder.h6p" ? "' is a folder, not a file." : "' does not exist (or access denied).";
		EXPECT_EQ(test::stackTexts([&] { model.setupDirectories(args, args.m_executablePath, args.m_projectFile); }),
				  std::vector<std::string>({"Project file '" + file + why,
											"Initialization of Hygrion Model for project '" + file + "' failed."}));
		EXPECT_FALSE(model.dirs().m_projectDir.isValid());
	}
	EXPECT_EQ(entries(), std::vector<std::string>({"Brick_1.m6", "folder.h6p", "wall.h6p"}));

	// a regular file where a directory belongs: the directory set stays unassigned
	m_args.setOption("output-dir", "wall");
	std::filesystem::create_directory(m_dir + "/wall");
	test::writeFile(m_dir + "/wall/log", "not a directory");
	Model model;
	EXPECT_EQ(directoryErrors(model),
			  std::vector<std::string>({"Cannot create directory '" + m_dir + "/wall/log': Not a directory.", failed}));
	EXPECT_FALSE(model.dirs().m_rootDir.isValid());
	EXPECT_FALSE(model.dirs().m_logDir.isValid());
	EXPECT_FALSE(model.dirs().m_varDir.isValid());
	EXPECT_FALSE(model.dirs().m_resultsDir.isValid());

	// the first directory that the system refuses is named with its reason, in the stack and in
	// the exception's members, then the folder that was to be made; no other message is written.
	// A folder that cannot be looked up (here a loop of links; a folder above that cannot be
	// searched is the same) is not made: it may be there
	const std::string longName(300, 'x');
	std::filesystem::create_directory_symlink(m_dir + "/loop", m_dir + "/loop");
	const struct {
		std::string	m_outputDir;
		std::string	m_refused;
		std::string	m_reason;
		std::string	m_first;		// the first line, with the refused folder and the reason
		const char *	m_verb;		// what could not be done with the folder that was to be made
	} cases[] = {
		{ "/proc/self/nope/wall", "/proc/self/nope", "No such file or directory",
		  "Cannot create directory '/proc/self/nope': No such file or directory", "create" },
		{ "wall/log/out", m_dir + "/wall/log", "Not a directory",
		  "Cannot create directory '" + m_dir + "/wall/log': Not a directory", "create" },
		{ "deep/" + longName + "/wall", m_dir + "/deep/" + longName, "File name too long",
		  "Cannot create directory '" + m_dir + "/deep/" + longName + "': File name too long", "create" },
		{ "loop/wall", m_dir + "/loop", "Too many levels of symbolic links",
		  "Cannot find out whether '" + m_dir + "/loop' exists: Too many levels of symbolic links", "reach" },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.m_outputDir);
		m_args.setOption("output-dir", c.m_outputDir);
		const std::string root = c.m_outputDir[0] == '/' ? c.m_outputDir : m_dir + "/" + c.m_outputDir;
		Model another;
		test::MessageCapture capture;
		try {
			another.setupDirectories(m_args, m_args.m_executablePath, m_args.m_projectFile);
			ADD_FAILURE() << "no exception";
		}
		catch (HYGRION_MODEL::ResultFolderUnusable & ex) {
			EXPECT_EQ(test::stackTexts(ex), std::vector<std::string>({c.m_first, "Cannot " + std::string(c.m_verb)
				+ " directory '" + root + "': " + c.m_reason + ".", failed}));
			EXPECT_EQ(ex.m_path, c.m_refused);
			EXPECT_EQ(ex.m_reason, c.m_reason);
			EXPECT_FALSE(ex.m_lockFile);
		}
		EXPECT_TRUE(capture.m_entries.empty());
	}
	// the folder itself that cannot be looked up: named once, with the system's reason
	m_args.setOption("output-dir", "loop");
	Model looped;
	EXPECT_EQ(directoryErrors(looped), std::vector<std::string>({"Cannot reach directory '" + m_dir + "/loop': Too many "
		"levels of symbolic links.", failed}));
}


TEST_F(ModelTest, ReadOnlyFolder) {
	if (::geteuid() == 0)
		GTEST_SKIP() << "the superuser may write into read-only folders";
	std::filesystem::create_directory(m_dir + "/locked");
	test::writeFile(m_dir + "/locked/wall.h6p", test::projectText("BEHeat"));
	std::filesystem::permissions(m_dir + "/locked", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
	parse(m_dir + "/locked/wall.h6p");
	Model model;
	EXPECT_EQ(directoryErrors(model), std::vector<std::string>({"Cannot create directory '" + m_dir + "/locked/wall': "
		"Permission denied.", "Initialization of Hygrion Model for project '" + m_dir + "/locked/wall.h6p' failed."}));
	// an output root that cannot be searched: its "log" may be there, it cannot be reached
	std::filesystem::permissions(m_dir + "/locked", std::filesystem::perms::owner_all);
	std::filesystem::create_directories(m_dir + "/locked/wall/log");
	std::filesystem::permissions(m_dir + "/locked/wall", std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
	Model another;
	EXPECT_EQ(directoryErrors(another), std::vector<std::string>({"Cannot reach directory '" + m_dir + "/locked/wall/log': "
		"Permission denied.", "Initialization of Hygrion Model for project '" + m_dir + "/locked/wall.h6p' failed."}));
	std::filesystem::permissions(m_dir + "/locked/wall", std::filesystem::perms::owner_all);
}


// *** Version lines ***

TEST(ModelVersions, PrintVersionStrings) {
	test::MessageCapture capture;
	Model::printVersionStrings();
	// labels padded to 49 characters
	const auto line = [](const std::string & label, const std::string & version) {
		return label + std::string(49 - label.size(), ' ') + version + "\n";
	};
	std::vector<std::string> texts;
	for (const test::MessageCapture::Entry & e : capture.m_entries) {
		if (e.functionId != "[ModelImpl::printVersionStrings]")
			continue;
		EXPECT_EQ(e.type, KOR::MSG_PROGRESS);
		EXPECT_EQ(e.level, 1);
		texts.push_back(e.text);
	}
	EXPECT_EQ(texts, std::vector<std::string>({
		"\n",
		"Hygrion model and file format library version    6.1.8\n",
		line("Material model and file format library version", "6.2.0"),
		line("KOR library version", KOR::VERSION),
		line("RESFILE library version", "7.1.5"),
		line("MTEO library version", "1.2.0"),
		line("JADE library version", "1.3.1"),
		line("JAC library version", "1.6.0"),
		line("Salt library version", "1.0.0"),
		line("Pollutant library version", "1.3.0"),
		"\n"}));
	// the compiler version comes first
	ASSERT_FALSE(capture.m_entries.empty());
	EXPECT_NE(capture.m_entries[0].functionId, "[ModelImpl::printVersionStrings]");
}


// *** Initialisation ***

TEST_F(ModelTest, InitReportsPathsAndReadsDefinitions) {
	parse();
	Model model;
	model.setupDirectories(m_args, m_args.m_executablePath, m_args.m_projectFile);
	test::IndentCapture capture;
	model.init(m_args);

	EXPECT_EQ(capture.texts("[ModelImpl::init]"), std::vector<std::string>({
		"Executable path:    '/opt/hygrion/bin/HygrionSolver'\n",
		"Install directory   '/opt/hygrion/bin'\n",
		"Project file:       '" + m_projectFile + "'\n",
		"Project directory:  '" + m_dir + "'\n",
		"Output root dir:    '" + m_dir + "/wall'\n",
		"Project specific output directories:\n",
		"log directory:      '" + m_dir + "/wall/log'\n",
		"var/data directory: '" + m_dir + "/wall/var'\n",
		"results directory:  '" + m_dir + "/wall/results'\n",
		"Reading project file  : wall.h6p\n",
		"Project read successfully.\n",
		"Path Placeholders\n",
		"Install Directory         -> /opt/hygrion/bin\n",
		"Project Directory         -> " + m_dir + "\n"}));
	EXPECT_EQ(capture.find("Project file:       '" + m_projectFile + "'\n").level, 1);
	EXPECT_EQ(capture.find("Install directory   '/opt/hygrion/bin'\n").level, 2);
	EXPECT_EQ(capture.find("log directory:      '" + m_dir + "/wall/log'\n").indentation,
			  capture.find("Project specific output directories:\n").indentation + 1);

	// 111 built-in definitions and a boundary-flux copy of each of the 15 fluxes; no quantity file
	// (the model has no balance equations, so no summation quantities either)
	const KOR::QuantityManager & quantities = ModelImpl::m_self->m_quantityManager;
	EXPECT_EQ(quantities.size(), 126u);
	EXPECT_EQ(quantities.quantitiesOfType(KOR::Quantity::BCFLUX).size(), 25u);
	EXPECT_EQ(quantities.quantity(KOR::Quantity::BCFLUX, "FluxHeatConduction").m_unit.name(), "W/m2");
	for (const test::IndentCapture::Entry & e : capture.m_entries)
		EXPECT_EQ(e.text.find("Replacing quantity"), std::string::npos) << e.text;

	// then the model interface; the project as read
	const std::vector<std::string> modelInit = capture.texts("[Model::init]");
	EXPECT_EQ(modelInit, std::vector<std::string>({"Initialization Model Interface\n"}));
	EXPECT_EQ(model.project().m_init.m_balanceEquationModule, "BEHeatMoisture");
	EXPECT_EQ(capture.find("Initialization Model Interface\n").indentation, 0);
	EXPECT_EQ(KOR::MessageHandlerRegistry::instance().activeHandler()->m_indentationLevel.load(), 0);
}


TEST_F(ModelTest, InitWithQuantityFileAndOwnPlaceholders) {
	writeFile("wall.h6p", test::projectText("BEHeat", "", "\t<DirectoryPlaceholders>\n"
											"\t\t<Placeholder name=\"Project Directory\">/data/projects</Placeholder>\n"
											"\t\t<Placeholder name=\"Climate Database\">/data/climate</Placeholder>\n"
											"\t</DirectoryPlaceholders>\n"
											+ test::wallSections(m_dir + "/Brick_1.m6")));
	writeFile("quantities.txt", "# own definitions\n"
								"STATE Temperature [K] {#102030} 'Own temperature'\n"
								"FLUX FluxOwn [W/m2] {#405060} 'Own flux'\n");
	parse();
	Model model;
	model.setupDirectories(m_args, m_args.m_executablePath, m_args.m_projectFile);
	test::IndentCapture capture;
	model.init(m_args);

	const std::vector<std::string> texts = capture.texts();
	EXPECT_NE(std::find(texts.begin(), texts.end(), "Replacing quantity 'STATE::Temperature' with new definition.\n"),
			  texts.end());
	const KOR::QuantityManager & quantities = ModelImpl::m_self->m_quantityManager;
	EXPECT_EQ(quantities.size(), 128u);
	EXPECT_EQ(quantities.quantity(KOR::Quantity::STATE, "Temperature").m_description, "Own temperature");
	EXPECT_EQ(quantities.quantity(KOR::Quantity::FLUX, "FluxOwn").m_description, "Own flux");
	EXPECT_EQ(quantities.quantity(KOR::Quantity::BCFLUX, "FluxOwn").m_description, "Own flux");

	// the project file's own "Project Directory" replaces the run's; placeholders in name order
	const std::vector<std::string> init = capture.texts("[ModelImpl::init]");
	const std::vector<std::string> placeholders(init.end() - 3, init.end());
	EXPECT_EQ(placeholders, std::vector<std::string>({
		"Climate Database          -> /data/climate\n",
		"Install Directory         -> /opt/hygrion/bin\n",
		"Project Directory         -> /data/projects\n"}));
	EXPECT_EQ(model.project().m_placeholders.at("Project Directory").str(), "/data/projects");
}


// A project saved by an installation that has gone names its built-in databases by folders that no
// longer exist: the run takes the database of its own installation ("resources" beside the
// program's folder), as the editor does, and says so once. A stored folder that exists stays, and
// so does a missing one for which the installation has no database (the run then stops at the
// material file).
TEST_F(ModelTest, MovedDatabaseFoldersBecomeTheInstallations) {
	const std::string install = m_dir + "/install";
	std::filesystem::create_directories(install + "/bin");
	std::filesystem::create_directories(m_dir + "/kept");
	writeFile("kept/Brick_1.m6", test::brickMaterialText());
	const std::string gone = m_dir + "/old build/resources/DB_materials";
	struct Case {
		const char *	name;
		std::string		stored;
		bool			installed;
		std::string		used;
		bool			warned;
	};
	const Case cases[] = {
		{ "folder gone, database installed", gone, true, install + "/resources/DB_materials", true },
		{ "folder exists", m_dir + "/kept", true, m_dir + "/kept", false },
		{ "folder gone, nothing installed", gone, false, gone, false },
	};
	for (const Case & c : cases) {
		std::filesystem::remove_all(install + "/resources");
		if (c.installed) {
			std::filesystem::create_directories(install + "/resources/DB_materials");
			writeFile("install/resources/DB_materials/Brick_1.m6", test::brickMaterialText());
		}
		writeFile("wall.h6p", test::projectText("BEHeat", "", "\t<DirectoryPlaceholders>\n"
												"\t\t<Placeholder name=\"Material Database\">" + c.stored + "</Placeholder>\n"
												"\t</DirectoryPlaceholders>\n"
												+ test::wallSections("${Material Database}/Brick_1.m6")));
		test::parse(m_args, {(install + "/bin/HygrionSolver").c_str(), m_projectFile.c_str()});
		Model model;
		model.setupDirectories(m_args, m_args.m_executablePath, m_args.m_projectFile);
		test::IndentCapture capture;
		if (c.installed) {
			EXPECT_NO_THROW(model.init(m_args)) << c.name;
		}
		else {
			EXPECT_THROW(model.init(m_args), KOR::Exception) << c.name;
		}
		EXPECT_EQ(ModelImpl::m_self->m_project.m_placeholders.at("Material Database").str(), c.used) << c.name;
		std::vector<std::string> warnings;
		for (const test::IndentCapture::Entry & e : capture.m_entries)
			if (e.type == KOR::MSG_WARNING && e.text.find("Folder '") == 0)
				warnings.push_back(e.text);
		const std::vector<std::string> expected = { "Folder '" + gone + "' of placeholder 'Material Database' does not "
			"exist, using the database of this installation '" + install + "/resources/DB_materials' instead." };
		EXPECT_EQ(warnings, c.warned ? expected : std::vector<std::string>()) << c.name;
		// the placeholders listed are those in effect
		const std::vector<std::string> texts = capture.texts("[ModelImpl::init]");
		EXPECT_NE(std::find(texts.begin(), texts.end(), "Material Database         -> " + c.used + "\n"), texts.end())
			<< c.name;
	}
}


TEST_F(ModelTest, InitErrors) {
	test::MessageCapture quiet;
	parse();

	// a quantity file that cannot be read: the quantity manager's error, unchanged
	writeFile("quantities.txt", "STATE Broken\n");
	{
		Model model;
		model.setupDirectories(m_args, m_args.m_executablePath, m_args.m_projectFile);
		const test::Caught c = test::catchKOR([&] { model.init(m_args); });
		EXPECT_EQ(c.what, "Error reading quantity file '" + m_dir + "/quantities.txt'.");
		EXPECT_EQ(c.where, "[QuantityManager::readFromFile]");
	}
	std::filesystem::remove(m_dir + "/quantities.txt");

	// a folder named quantities.txt is no quantity file
	std::filesystem::create_directory(m_dir + "/quantities.txt");
	{
		Model model;
		model.setupDirectories(m_args, m_args.m_executablePath, m_args.m_projectFile);
		model.init(m_args);
		EXPECT_EQ(ModelImpl::m_self->m_quantityManager.size(), 126u);
	}

	// a misspelled balance-equation module: the registry's error, then the set-up's
	writeFile("wall.h6p", test::projectText("BEHeatMoistur"));
	{
		Model model;
		model.setupDirectories(m_args, m_args.m_executablePath, m_args.m_projectFile);
		EXPECT_EQ(test::stackTexts([&] { model.init(m_args); }), std::vector<std::string>({
			"There is no BE module known with identifier 'BEHeatMoistur'.", "Error during model setup."}));
		EXPECT_EQ(KOR::MessageHandlerRegistry::instance().activeHandler()->m_indentationLevel.load(), 0);
	}

	// a project file that is no XML: the project reader's error, unchanged
	writeFile("wall.h6p", "<HygrionProject fileVersion=\"6.1\"><Init>");
	{
		Model model;
		model.setupDirectories(m_args, m_args.m_executablePath, m_args.m_projectFile);
		const test::Caught c = test::catchKOR([&] { model.init(m_args); });
		EXPECT_EQ(c.where, "[Project::readXML]");
		EXPECT_EQ(c.depth, 1u);
	}
}


TEST_F(ModelTest, ModelInterface) {
	parse();
	Model model;
	model.setupDirectories(m_args, m_args.m_executablePath, m_args.m_projectFile);
	test::MessageCapture quiet;
	model.init(m_args);

	// the framework sees the model implementation with the solver objects created by init():
	// CVODE and, for the one-dimensional wall, the band solver
	STEPRA::ModelInterface * mi = model.modelInterface();
	ASSERT_NE(mi, nullptr);
	EXPECT_EQ(dynamic_cast<ModelImpl *>(mi), static_cast<ModelImpl *>(ModelImpl::m_self));
	EXPECT_EQ(mi->n(), 0u);
	EXPECT_EQ(mi->t(), -1);
	EXPECT_EQ(mi->integratorInterface(), ModelImpl::m_self->m_integrator.get());
	EXPECT_NE(dynamic_cast<STEPRA::IntegratorSundialsCVODE *>(mi->integratorInterface()), nullptr);
	EXPECT_EQ(mi->lesInterface(), ModelImpl::m_self->m_lesSolver.get());
	EXPECT_NE(dynamic_cast<STEPRA::LESBand *>(mi->lesInterface()), nullptr);
	EXPECT_EQ(mi->preconditionerInterface(), nullptr);
	EXPECT_EQ(mi->jacobianInterface(), nullptr);
	EXPECT_EQ(mi->outputScheduler(), static_cast<STEPRA::OutputScheduler *>(ModelImpl::m_self));
}


TEST_F(ModelTest, InitWithWeatherDataAndStandardClimates) {
	// one regular year of weather data at 13.7 E, 51.1 N: 5 C, then from hour 4380 on 25 C
	MTEO::ClimateDataLoader weather;
	weather.m_longitude = 13.7;
	weather.m_latitude = 51.1;
	weather.m_timeZone = 1;
	weather.m_city = "Test";
	const double values[MTEO::ClimateDataLoader::NUM_ClimateQuantity] = { 0, 80, 0, 0, 180, 2, 300, 101325, 0 };
	for (unsigned int q = 0; q < MTEO::ClimateDataLoader::NUM_ClimateQuantity; ++q)
		weather.m_data[q].assign(8760, values[q]);
	for (unsigned int h = 4380; h < 8760; ++h)
		weather.m_data[MTEO::ClimateDataLoader::Temperature][h] = 25;
	// sun and rain at noon: the facade's rain and radiation need data that are not zero throughout
	for (unsigned int h = 12; h < 8760; h += 24) {
		weather.m_data[MTEO::ClimateDataLoader::SWRadiationDirect][h] = 400;
		weather.m_data[MTEO::ClimateDataLoader::SWRadiationDiffuse][h] = 100;
		weather.m_data[MTEO::ClimateDataLoader::RainFluxHorizontal][h] = 0.5;
	}
	weather.writeClimateDataKOR(fileName("weather.c6b"));

	// the wall between a WTA room and a facade facing south in the weather of the location
	writeFile("wall.h6p", test::projectText("BEHeatMoisture",
		"\t\t\t<ClimateDataFilePath>${Project Directory}/weather.c6b</ClimateDataFilePath>\n",
		"\t<Materials>\n"
		"\t\t<MaterialReference name=\"Brick\">${Project Directory}/Brick_1.m6</MaterialReference>\n"
		"\t</Materials>\n"
		"\t<Discretization>\n"
		"\t\t<XSteps unit=\"m\">0.1 0.1</XSteps>\n"
		"\t</Discretization>\n"
		"\t<Conditions>\n"
		"\t\t<Interfaces>\n"
		"\t\t\t<Interface name=\"Room\" type=\"EngineeringIndoor\">\n"
		"\t\t\t\t<ClimateTypeIndoor>IndoorWTA</ClimateTypeIndoor>\n"
		"\t\t\t\t<IndoorWTAType>IndoorWTANormalLoad</IndoorWTAType>\n"
		"\t\t\t</Interface>\n"
		"\t\t\t<Interface name=\"Facade\" type=\"EngineeringOutdoor\">\n"
		"\t\t\t\t<KOR:Parameter name=\"Orientation\" unit=\"Deg\">180</KOR:Parameter>\n"
		"\t\t\t\t<KOR:Flag name=\"UseHeatCond\">true</KOR:Flag>\n"
		"\t\t\t\t<KOR:Flag name=\"UseVapDiff\">true</KOR:Flag>\n"
		"\t\t\t\t<KOR:Flag name=\"UseStandardRain\">true</KOR:Flag>\n"
		"\t\t\t\t<KOR:Flag name=\"UseShortWaveRadiation\">true</KOR:Flag>\n"
		"\t\t\t\t<ClimateTypeOutdoor>OutdoorUserData</ClimateTypeOutdoor>\n"
		"\t\t\t</Interface>\n"
		"\t\t</Interfaces>\n"
		"\t</Conditions>\n"
		"\t<Assignments>\n"
		"\t\t<Assignment type=\"Material\" location=\"Element\">\n"
		"\t\t\t<Reference>Brick</Reference>\n"
		"\t\t\t<Range>0 0 1 0</Range>\n"
		"\t\t</Assignment>\n"
		"\t\t<Assignment type=\"Interface\" location=\"Left\">\n"
		"\t\t\t<Reference>Room</Reference>\n"
		"\t\t\t<Range>0 0 0 0</Range>\n"
		"\t\t</Assignment>\n"
		"\t\t<Assignment type=\"Interface\" location=\"Right\">\n"
		"\t\t\t<Reference>Facade</Reference>\n"
		"\t\t\t<Range>1 0 1 0</Range>\n"
		"\t\t</Assignment>\n"
		"\t</Assignments>\n"));
	parse();
	Model model;
	model.setupDirectories(m_args, m_args.m_executablePath, m_args.m_projectFile);
	test::MessageCapture quiet;
	model.init(m_args);

	const ModelImpl & impl = *ModelImpl::m_self;
	const HYGRION::Conditions & c = impl.m_project.m_conditions;
	// the facade is a radiation surface facing south; the room none of its own
	ASSERT_EQ(impl.m_solarRadiationModel.m_surfaces.size(), 3u);
	for (const HYGRION::Interface & iface : c.m_interfaceList) {
		EXPECT_EQ(iface.m_type, HYGRION::Interface::IT_DETAILED);
		if (iface.m_name == "Facade") {
			EXPECT_NEAR(impl.m_solarRadiationModel.m_surfaces[iface.m_surfaceId].first, KOR::PI, 1e-5);
			// the facade's conditions are linked, the location climate drives them
			const std::vector<const HYGRION::BoundaryCond *> & rain =
				iface.m_boundaryConds[HYGRION::BoundaryCond::BC_WIND_DRIVEN_RAIN];
			ASSERT_EQ(rain.size(), 1u);
			const HYGRION::ClimateCond * windDirection = rain[0]->m_climateConds[HYGRION::ClimateCond::CC_WIND_DIRECTION];
			ASSERT_NE(windDirection, nullptr);
			EXPECT_EQ(windDirection->m_kind, HYGRION::ClimateCond::CK_MTEO);
		}
	}
	// the room's climate: tabulated from the weather data, repeated every year: 20 C in the
	// first half of the year, 25 C in the second (at 5 C and 25 C outdoors)
	unsigned int tabulated = 0;
	for (const HYGRION::ClimateCond & cc : c.m_ccList) {
		if (cc.m_kind != HYGRION::ClimateCond::CK_TABULATED_DATA || cc.m_type != HYGRION::ClimateCond::CC_TEMPERATURE)
			continue;
		++tabulated;
		EXPECT_TRUE(cc.m_flag[HYGRION::ClimateCond::F_CYCLIC].isEnabled());
		HYGRION::ClimateCond copy = cc;
		copy.calcCurrentValue(2007, 2.25 * MTEO::SECONDS_PER_YEAR);
		EXPECT_DOUBLE_EQ(copy.m_currentValue, 293.15);
		copy.calcCurrentValue(2007, 2.75 * MTEO::SECONDS_PER_YEAR);
		EXPECT_DOUBLE_EQ(copy.m_currentValue, 298.15);
	}
	EXPECT_EQ(tabulated, 1u);
	// the generated indoor climate is kept in the var directory
	bool saved = false;
	for (const std::string & name : test::entries(m_dir + "/wall/var"))
		saved = saved || name.find(".ccd") != std::string::npos;
	EXPECT_TRUE(saved);

	// a model time in the second half of the year moves the location climate and the room's
	// climate there: 25 C outdoors and indoors, wind from the south
	const double start = impl.m_project.m_init.m_interval.m_para[HYGRION::Interval::P_START].value;
	ASSERT_EQ(model.modelInterface()->setTime(0.75 * MTEO::SECONDS_PER_YEAR - start), 0);
	unsigned int moved = 0;
	for (const HYGRION::ClimateCond & cc : c.m_ccList) {
		if (cc.m_type == HYGRION::ClimateCond::CC_TEMPERATURE) {
			EXPECT_NEAR(cc.m_currentValue, 298.15, 1e-9) << cc.m_name;
			++moved;
		}
		if (cc.m_type == HYGRION::ClimateCond::CC_WIND_DIRECTION && cc.m_kind == HYGRION::ClimateCond::CK_MTEO) {
			EXPECT_NEAR(cc.m_currentValue, KOR::PI, 1e-12);
			++moved;
		}
	}
	EXPECT_EQ(moved, 3u);
}


// An engineering facade with the standard rain model takes its rain from the location climate,
// as a new project does: weather data without rain (zero throughout) end the set-up.
TEST_F(ModelTest, FacadeRainWithoutRainDataEndsTheSetUp) {
	MTEO::ClimateDataLoader weather;
	weather.m_longitude = 13.7;
	weather.m_latitude = 51.1;
	weather.m_timeZone = 1;
	const double values[MTEO::ClimateDataLoader::NUM_ClimateQuantity] = { 10, 80, 0, 0, 180, 2, 300, 101325, 0 };
	for (unsigned int q = 0; q < MTEO::ClimateDataLoader::NUM_ClimateQuantity; ++q)
		weather.m_data[q].assign(8760, values[q]);
	weather.writeClimateDataKOR(fileName("weather.c6b"));
	writeFile("wall.h6p", test::projectText("BEHeatMoisture",
		"\t\t\t<ClimateDataFilePath>${Project Directory}/weather.c6b</ClimateDataFilePath>\n",
		"\t<Materials>\n"
		"\t\t<MaterialReference name=\"Brick\">${Project Directory}/Brick_1.m6</MaterialReference>\n"
		"\t</Materials>\n"
		"\t<Discretization>\n"
		"\t\t<XSteps unit=\"m\">0.1</XSteps>\n"
		"\t</Discretization>\n"
		"\t<Conditions>\n"
		"\t\t<Interfaces>\n"
		"\t\t\t<Interface name=\"Facade\" type=\"EngineeringOutdoor\">\n"
		"\t\t\t\t<KOR:Flag name=\"UseHeatCond\">true</KOR:Flag>\n"
		"\t\t\t\t<KOR:Flag name=\"UseStandardRain\">true</KOR:Flag>\n"
		"\t\t\t\t<ClimateTypeOutdoor>OutdoorUserData</ClimateTypeOutdoor>\n"
		"\t\t\t</Interface>\n"
		"\t\t</Interfaces>\n"
		"\t</Conditions>\n"
		"\t<Assignments>\n"
		"\t\t<Assignment type=\"Material\" location=\"Element\">\n"
		"\t\t\t<Reference>Brick</Reference>\n"
		"\t\t\t<Range>0 0 0 0</Range>\n"
		"\t\t</Assignment>\n"
		"\t\t<Assignment type=\"Interface\" location=\"Left\">\n"
		"\t\t\t<Reference>Facade</Reference>\n"
		"\t\t\t<Range>0 0 0 0</Range>\n"
		"\t\t</Assignment>\n"
		"\t</Assignments>\n"));
	parse();
	Model model;
	model.setupDirectories(m_args, m_args.m_executablePath, m_args.m_projectFile);
	test::MessageCapture quiet;
	EXPECT_EQ(test::stackTexts([&] { model.init(m_args); }), std::vector<std::string>({
		"Driving rain in interface 'Facade' set but no valid climate data for rain exist.",
		"Climate data container '${Project Directory}/weather.c6b' holds no usable rain data: no values, every value "
		"missing or every value zero.",
		"Error during model setup."}));
}


// Wind veering across north hour by hour drives rain onto a wall facing north all the time:
// between 350 and 10 degrees the direction passes through north, never through south.
TEST_F(ModelTest, FacadeRainWithWindVeeringAcrossNorth) {
	typedef MTEO::ClimateDataLoader L;
	MTEO::ClimateDataLoader weather;
	weather.m_longitude = 13.7;
	weather.m_latitude = 51.1;
	weather.m_timeZone = 1;
	// 1 mm/h of rain and 4 m/s of wind throughout, from 350 degrees in even hours of the data,
	// from 10 degrees in odd ones (value j stands for the end of hour j + 1)
	const double values[L::NUM_ClimateQuantity] = { 10, 80, 0, 0, 0, 4, 300, 101325, 1 };
	for (unsigned int q = 0; q < L::NUM_ClimateQuantity; ++q)
		weather.m_data[q].assign(8760, values[q]);
	for (unsigned int h = 0; h < 8760; ++h)
		weather.m_data[L::WindDirection][h] = h % 2 == 0 ? 350 : 10;
	weather.writeClimateDataKOR(fileName("weather.c6b"));
	writeFile("wall.h6p", test::projectText("BEHeatMoisture",
		"\t\t\t<ClimateDataFilePath>${Project Directory}/weather.c6b</ClimateDataFilePath>\n",
		"\t<Materials>\n"
		"\t\t<MaterialReference name=\"Brick\">${Project Directory}/Brick_1.m6</MaterialReference>\n"
		"\t</Materials>\n"
		"\t<Discretization>\n"
		"\t\t<XSteps unit=\"m\">0.1 0.1</XSteps>\n"
		"\t</Discretization>\n"
		"\t<Conditions>\n"
		"\t\t<Interfaces>\n"
		"\t\t\t<Interface name=\"Facade\" type=\"EngineeringOutdoor\">\n"
		"\t\t\t\t<KOR:Parameter name=\"Orientation\" unit=\"Deg\">0</KOR:Parameter>\n"
		"\t\t\t\t<KOR:Flag name=\"UseHeatCond\">true</KOR:Flag>\n"
		"\t\t\t\t<KOR:Flag name=\"UseStandardRain\">true</KOR:Flag>\n"
		"\t\t\t\t<ClimateTypeOutdoor>OutdoorUserData</ClimateTypeOutdoor>\n"
		"\t\t\t</Interface>\n"
		"\t\t</Interfaces>\n"
		"\t</Conditions>\n"
		"\t<Assignments>\n"
		"\t\t<Assignment type=\"Material\" location=\"Element\">\n"
		"\t\t\t<Reference>Brick</Reference>\n"
		"\t\t\t<Range>0 0 1 0</Range>\n"
		"\t\t</Assignment>\n"
		"\t\t<Assignment type=\"Interface\" location=\"Left\">\n"
		"\t\t\t<Reference>Facade</Reference>\n"
		"\t\t\t<Range>0 0 0 0</Range>\n"
		"\t\t</Assignment>\n"
		"\t</Assignments>\n"));
	parse();
	Model model;
	model.setupDirectories(m_args, m_args.m_executablePath, m_args.m_projectFile);
	test::MessageCapture quiet;
	ASSERT_EQ(test::stackTexts([&] { model.init(m_args); }), std::vector<std::string>({"<no exception>"}));

	const ModelImpl & impl = *ModelImpl::m_self;
	const HYGRION::Interface * facade = nullptr;
	for (const HYGRION::Interface & iface : impl.m_project.m_conditions.m_interfaceList)
		if (iface.m_name == "Facade")
			facade = &iface;
	ASSERT_NE(facade, nullptr);
	const std::vector<const HYGRION::BoundaryCond *> & rain =
		facade->m_boundaryConds[HYGRION::BoundaryCond::BC_WIND_DRIVEN_RAIN];
	ASSERT_EQ(rain.size(), 1u);
	ASSERT_EQ(rain[0]->m_kind, HYGRION::BoundaryCond::BK_STANDARDRAINMODEL);
	const double exposure = rain[0]->m_para[HYGRION::BoundaryCond::P_EXPOSURE_COEFFICIENT].value;
	ASSERT_GT(exposure, 0);
	EXPECT_EQ(facade->m_para[HYGRION::Interface::P_ORIENTATION].value, 0);

	// driving rain 2/9 v Rh^(8/9) cos(wind to normal) kg/(m2 h), times 0.32224 and the exposure:
	// 2/9 x 4 x 1 x 0.32224 / 3600 kg/(m2 s) = 7.956543e-5 kg/(m2 s) x cos x exposure
	const double full = 2.0 / 9 * 4 * 0.32224 / 3600 * exposure;
	const double start = impl.m_project.m_init.m_interval.m_para[HYGRION::Interval::P_START].value;
	struct Case { double t; double direction; };
	const Case cases[] = {
		{ 1.5 * 3600,	0 },		// halfway from 350 (1 h) to 10 (2 h): from the north
		{ 1.25 * 3600,	355 },
		{ 2.75 * 3600,	5 },		// from 10 back to 350
		{ 0.5 * 3600,	0 },		// across the turn of the year: 10 (0 h) to 350 (1 h)
		{ 2 * 3600,		10 },		// at the hour itself
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.t);
		ASSERT_EQ(model.modelInterface()->setTime(c.t - start), 0);
		EXPECT_NEAR(HYGRION_MODEL::rainLoadNormal(*facade, *rain[0]), full * std::cos(c.direction * KOR::DEG2RAD),
					1e-12 * full);
	}
}


TEST_F(ModelTest, InitBuildsA2DCornerWithAVoidCell) {
	// 3 x 3 cells, x 0.1/0.2/0.3 m, y 0.05/0.1/0.15 m, z 1 m, all "Brick" but the void top right
	// cell (2, 2); outdoor on the left and the bottom, indoor on the faces around the void corner,
	// one interface misplaced on an inner face
	auto assignment = [](const std::string & type, const std::string & location, const std::string & name,
						 const std::string & range) {
		return "\t\t<Assignment type=\"" + type + "\" location=\"" + location + "\">\n\t\t\t<Reference>" + name
			   + "</Reference>\n\t\t\t<Range>" + range + "</Range>\n\t\t</Assignment>\n";
	};
	writeFile("wall.h6p", test::projectText("BEHeatMoisture", "",
		"\t<Materials>\n"
		"\t\t<MaterialReference name=\"Brick\">${Project Directory}/Brick_1.m6</MaterialReference>\n"
		"\t</Materials>\n"
		"\t<Discretization>\n"
		"\t\t<XSteps unit=\"m\">0.1 0.2 0.3</XSteps>\n"
		"\t\t<YSteps unit=\"m\">0.05 0.1 0.15</YSteps>\n"
		"\t</Discretization>\n"
		"\t<Conditions>\n"
		"\t\t<Interfaces>\n"
		"\t\t\t<Interface name=\"Outdoor\" type=\"Detailed\"/>\n"
		"\t\t\t<Interface name=\"Indoor\" type=\"Detailed\"/>\n"
		"\t\t\t<Interface name=\"Misplaced\" type=\"Detailed\"/>\n"
		"\t\t</Interfaces>\n"
		"\t</Conditions>\n"
		"\t<Assignments>\n"
		+ assignment("Material", "Element", "Brick", "0 0 2 2") + assignment("Material", "Element", "VOID", "2 2 2 2")
		+ assignment("Interface", "Left", "Outdoor", "0 0 0 2") + assignment("Interface", "Bottom", "Outdoor", "0 0 2 0")
		+ assignment("Interface", "Right", "Indoor", "2 0 2 1") + assignment("Interface", "Top", "Indoor", "2 1 2 1")
		+ assignment("Interface", "Right", "Indoor", "1 2 1 2") + assignment("Interface", "Top", "Indoor", "0 2 1 2")
		+ assignment("Interface", "Right", "Misplaced", "0 0 0 0")
		+ "\t</Assignments>\n"));
	// a plane grid gets a sparse linear equation solver, whose pattern needs unknowns
	m_factory.m_equations["BEHeatMoisture"] = {HYGRION_MODEL::BET_HEAT, HYGRION_MODEL::BET_MOISTURE};
	parse();
	Model model;
	model.setupDirectories(m_args, m_args.m_executablePath, m_args.m_projectFile);
	test::IndentCapture capture;
	model.init(m_args);
	const ModelImpl & m = *ModelImpl::m_self;

	// counted by hand: 12 y candidates (3 x 4), 12 x candidates (4 x 3), 18 z candidates (3 x 3 x 2);
	// kept: 5 inner y, 6 boundary y (3 bottom, top of (2,1), top of (0,2) and (1,2)), 5 inner x,
	// 6 boundary x (3 left, right of (2,0), (2,1) and (1,2)); no z side has an interface
	ASSERT_EQ(m.m_elements.size(), 8u);
	ASSERT_EQ(m.m_sides.size(), 22u);
	EXPECT_EQ(m.m_nInternalSides, 10u);
	EXPECT_EQ(m.m_nBoundarySides, 12u);
	const std::vector<std::string> grid = capture.texts("[ModelImpl::setupDiscretization]");
	EXPECT_NE(std::find(grid.begin(), grid.end(), "Total side count   : 42\n"), grid.end());
	EXPECT_NE(std::find(grid.begin(), grid.end(), "Sides (total/internal/boundary) : 22/10/12\n"), grid.end());
	EXPECT_NE(std::find(grid.begin(), grid.end(), "Half-Bandwidth (element-based)  : 3\n"), grid.end());
	const std::vector<std::string> all = capture.texts();
	EXPECT_NE(std::find(all.begin(), all.end(), "  'Misplaced'"), all.end());

	// the element of a cell, its volume and neighbours
	auto at = [&m](unsigned int i, unsigned int j) -> const HYGRION::Element * {
		for (const HYGRION::Element & e : m.m_elements)
			if (e.m_i == i && e.m_j == j)
				return &e;
		return nullptr;
	};
	EXPECT_EQ(at(2, 2), nullptr);
	const HYGRION::Element * corner = at(2, 1);
	ASSERT_NE(corner, nullptr);
	EXPECT_DOUBLE_EQ(corner->m_V, 0.3 * 0.1);
	EXPECT_EQ(corner->m_elementLinks[0], at(1, 1));
	EXPECT_EQ(corner->m_elementLinks[1], nullptr);
	EXPECT_EQ(corner->m_elementLinks[2], at(2, 0));
	EXPECT_EQ(corner->m_elementLinks[3], nullptr);	// the void cell is nobody's neighbour

	// boundary sides: distance the full width, weight of extrapolation w / (w + w_inner)
	struct Expected {
		HYGRION::Side::Orientation	o;
		unsigned int				i, j;
		const char *				name;
		double						area, distance, weight;
	};
	const Expected boundary[] = {
		{HYGRION::Side::Y, 0, 0, "Outdoor", 0.1, 0.05, 0.05 / 0.15},	// bottom of (0,0), inner (0,1)
		{HYGRION::Side::Y, 2, 2, "Indoor", 0.3, 0.1, 0.1 / 0.15},		// top of (2,1), inner (2,0)
		{HYGRION::Side::Y, 1, 3, "Indoor", 0.2, 0.15, 0.15 / 0.25},		// top of (1,2), inner (1,1)
		{HYGRION::Side::X, 0, 2, "Outdoor", 0.15, 0.1, 0.1 / 0.3},		// left of (0,2), inner (1,2)
		{HYGRION::Side::X, 2, 2, "Indoor", 0.15, 0.2, 0.2 / 0.3},		// right of (1,2), inner (0,2)
		{HYGRION::Side::X, 3, 0, "Indoor", 0.05, 0.3, 0.3 / 0.5}		// right of (2,0), inner (1,0)
	};
	for (const Expected & x : boundary) {
		const HYGRION::Side * s = nullptr;
		for (const HYGRION::Side & c : m.m_sides)
			if (c.m_orientation == x.o && c.m_i == x.i && c.m_j == x.j)
				s = &c;
		ASSERT_NE(s, nullptr) << x.o << " " << x.i << " " << x.j;
		ASSERT_NE(s->m_interface, nullptr);
		EXPECT_EQ(s->m_interface->m_name, x.name);
		EXPECT_DOUBLE_EQ(s->m_area, x.area);
		EXPECT_DOUBLE_EQ(s->m_distance, x.distance);
		EXPECT_DOUBLE_EQ(s->m_innerWeight, x.weight);
	}
	// the inner side between (1,0) and (2,0): weights by the widths, distance between the centres
	for (const HYGRION::Side & s : m.m_sides)
		if (s.m_orientation == HYGRION::Side::X && s.m_i == 2 && s.m_j == 0) {
			EXPECT_EQ(s.m_leftElement, at(1, 0));
			EXPECT_EQ(s.m_rightElement, at(2, 0));
			EXPECT_DOUBLE_EQ(s.m_leftWeight, 0.4);
			EXPECT_DOUBLE_EQ(s.m_distance, 0.25);
			EXPECT_EQ(s.m_leftElement->m_sides[1], &s);
		}

	// interface areas: outdoor 0.3 (left) + 0.6 (bottom); indoor 0.05 + 0.1 + 0.3 + 0.15 + 0.1 + 0.2
	const std::vector<HYGRION::Interface> & interfaces = m.m_project.m_conditions.m_interfaceList;
	ASSERT_EQ(interfaces.size(), 3u);
	EXPECT_DOUBLE_EQ(interfaces[0].m_area, 0.9);
	EXPECT_EQ(interfaces[0].m_sideIndexes.size(), 6u);
	EXPECT_DOUBLE_EQ(interfaces[1].m_area, 0.9);
	EXPECT_EQ(interfaces[1].m_sideIndexes.size(), 6u);
	EXPECT_EQ(interfaces[2].m_area, 0);
	EXPECT_TRUE(interfaces[2].m_sideIndexes.empty());

	// the brick's area: 0.6 x 0.3 less the void 0.3 x 0.15
	EXPECT_EQ(test::readFile(m_dir + "/wall/results/GeometryInfo.txt"),
			  "Material" + std::string(42, ' ') + " Area [m2]\n" + std::string(60, '-') + "\n"
			  "Brick" + std::string(45, ' ') + " 0.135\n");
}


// *** Co-simulation access (the FMI library) ***

namespace {

/*! Model data of an interface that reports its output number times 10. */
class TenfoldOutputs : public HYGRION::Interface::ModelData {
public:
	double currentModelOutput(unsigned int quantity) const override { return 10.0 * quantity; }
};

} // namespace


// Climate conditions set from outside: found by name among those of kind External only, the value
// clipped as the condition says and the stored evaluation dropped; output definitions by name;
// interface model outputs only where an interface keeps model data.
TEST_F(ModelTest, CoSimulationAccess) {
	parse();
	Model model;
	model.setupDirectories(m_args, m_args.m_executablePath, m_args.m_projectFile);
	test::MessageCapture quiet;
	model.init(m_args);
	ModelImpl & m = *ModelImpl::m_self;
	// two conditions of the wall, which the set-up would have removed as unused
	typedef HYGRION::ClimateCond CC;
	CC still(CC::CC_TEMPERATURE);
	still.m_name = "Still";
	still.m_kind = CC::CK_CONSTANT;
	CC outside = still;
	outside.m_name = "Outside";
	outside.m_kind = CC::CK_EXTERNAL;
	outside.m_para[CC::P_MAX_CLIPPING_VALUE].set("MaxClippingValue", 40, KOR::Unit("C"));
	m.m_project.m_conditions.m_ccList = { still, outside };

	EXPECT_EQ(model.externalClimateCondition("Still"), -1);
	EXPECT_EQ(model.externalClimateCondition("outside"), -1);
	ASSERT_EQ(model.externalClimateCondition("Outside"), 1);
	const CC & cc = m.m_project.m_conditions.m_ccList[1];
	m.m_tChanged = false;
	model.setExternalClimateValue(1, 300);
	EXPECT_EQ(cc.m_currentValue, 300);
	EXPECT_TRUE(m.m_tChanged);
	model.setExternalClimateValue(1, 320);
	EXPECT_DOUBLE_EQ(cc.m_currentValue, 313.15);

	EXPECT_EQ(model.outputDefinition("Temperature"), -1);

	double value = -1;
	EXPECT_FALSE(model.interfaceModelOutput("Pipe", 2, value));
	HYGRION::Interface pipe;
	pipe.m_name = "Pipe";
	m.m_project.m_conditions.m_interfaceList.push_back(pipe);
	EXPECT_FALSE(model.interfaceModelOutput("Pipe", 2, value));
	m.m_project.m_conditions.m_interfaceList.back().m_modelData.reset(new TenfoldOutputs);
	EXPECT_TRUE(model.interfaceModelOutput("Pipe", 2, value));
	EXPECT_EQ(value, 20);
}
