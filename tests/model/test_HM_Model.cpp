#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include <KOR_Constants.h>
#include <KOR_Quantity.h>

#include <HYGRION_ArgParser.h>

#include <HM_Model.h>
#include <HM_ModelImpl.h>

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

/*! A model test with a project file DIR/wall.h6p. */
class ModelTest : public test::TempDirTest {
protected:
	void SetUp() override {
		m_projectFile = writeFile("wall.h6p", test::projectText("BEHeatMoisture")).str();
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
};

} // namespace


// *** Directories ***

TEST_F(ModelTest, DirectoriesBesideProjectFile) {
	parse();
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
		EXPECT_EQ(entries(), std::vector<std::string>({"wall.h6p"}));
	}

	// a missing project file, or a directory in its place: nothing is created
	for (const std::string & name : {std::string("none.h6p"), std::string("folder.h6p")}) {
		if (name == "folder.h6p")
			std::filesystem::create_directory(m_dir + "/folder.h6p");
		HYGRION::ArgParser args;
		const std::string file = m_dir + "/" + name;
		test::parse(args, {"HygrionSolver", file.c_str()});
		Model model;
		EXPECT_EQ(test::stackTexts([&] { model.setupDirectories(args, args.m_executablePath, args.m_projectFile); }),
				  std::vector<std::string>({"Project file '" + file + "' does not exist (or access denied).",
											"Initialization of Hygrion Model for project '" + file + "' failed."}));
		EXPECT_FALSE(model.dirs().m_projectDir.isValid());
	}
	EXPECT_EQ(entries(), std::vector<std::string>({"folder.h6p", "wall.h6p"}));

	// a regular file where a directory belongs: the directory set stays unassigned
	m_args.setOption("output-dir", "wall");
	std::filesystem::create_directory(m_dir + "/wall");
	test::writeFile(m_dir + "/wall/log", "not a directory");
	Model model;
	EXPECT_EQ(directoryErrors(model),
			  std::vector<std::string>({"Cannot create directory '" + m_dir + "/wall/log'. Perhaps missing priviliges?",
										failed}));
	EXPECT_FALSE(model.dirs().m_rootDir.isValid());
	EXPECT_FALSE(model.dirs().m_logDir.isValid());
	EXPECT_FALSE(model.dirs().m_varDir.isValid());
	EXPECT_FALSE(model.dirs().m_resultsDir.isValid());
}


TEST_F(ModelTest, ReadOnlyFolder) {
	if (::geteuid() == 0)
		GTEST_SKIP() << "the superuser may write into read-only folders";
	std::filesystem::create_directory(m_dir + "/locked");
	test::writeFile(m_dir + "/locked/wall.h6p", test::projectText("BEHeat"));
	std::filesystem::permissions(m_dir + "/locked", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
	parse(m_dir + "/locked/wall.h6p");
	Model model;
	EXPECT_EQ(directoryErrors(model)[0], "Cannot create directory '" + m_dir + "/locked/wall'. Perhaps missing priviliges?");
	std::filesystem::permissions(m_dir + "/locked", std::filesystem::perms::owner_all);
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
	test::StandInFactory factory;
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
	const KOR::QuantityManager & quantities = ModelImpl::m_self->m_quantityManager;
	EXPECT_EQ(quantities.size(), 126u);
	EXPECT_EQ(quantities.quantitiesOfType(KOR::Quantity::BCFLUX).size(), 25u);
	EXPECT_EQ(quantities.quantity(KOR::Quantity::BCFLUX, "FluxHeatConduction").m_unit.name(), "W/m2");
	for (const test::IndentCapture::Entry & e : capture.m_entries)
		EXPECT_EQ(e.text.find("quantit"), std::string::npos) << e.text;

	// then the model interface; the project as read
	const std::vector<std::string> modelInit = capture.texts("[Model::init]");
	EXPECT_EQ(modelInit, std::vector<std::string>({"Initialization Model Interface\n"}));
	EXPECT_EQ(model.project().m_init.m_balanceEquationModule, "BEHeatMoisture");
	EXPECT_EQ(capture.m_entries.back().indentation, 0);
}


TEST_F(ModelTest, InitWithQuantityFileAndOwnPlaceholders) {
	test::StandInFactory factory;
	writeFile("wall.h6p", test::projectText("BEHeat", "", "\t<DirectoryPlaceholders>\n"
											"\t\t<Placeholder name=\"Project Directory\">/data/projects</Placeholder>\n"
											"\t\t<Placeholder name=\"Climate Database\">/data/climate</Placeholder>\n"
											"\t</DirectoryPlaceholders>\n"));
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


TEST_F(ModelTest, InitErrors) {
	test::StandInFactory factory;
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
	test::StandInFactory factory;
	parse();
	Model model;
	model.setupDirectories(m_args, m_args.m_executablePath, m_args.m_projectFile);
	test::MessageCapture quiet;
	model.init(m_args);

	// the framework sees the model implementation; without solver objects it uses its defaults
	STEPRA::ModelInterface * mi = model.modelInterface();
	ASSERT_NE(mi, nullptr);
	EXPECT_EQ(dynamic_cast<ModelImpl *>(mi), static_cast<ModelImpl *>(ModelImpl::m_self));
	EXPECT_EQ(mi->n(), 0u);
	EXPECT_EQ(mi->t(), -1);
	EXPECT_EQ(mi->integratorInterface(), nullptr);
	EXPECT_EQ(mi->lesInterface(), nullptr);
	EXPECT_EQ(mi->outputScheduler(), static_cast<STEPRA::OutputScheduler *>(ModelImpl::m_self));
}
