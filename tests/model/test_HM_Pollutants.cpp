/*
 * Runs ModelImpl::setupPollutantModel() on small projects and compares the material index map, the
 * module's names and matrix, and the messages with expected values. vocProject() prepares the
 * project, then a capture is opened, then the set-up runs, so the messages compared are those of
 * the set-up. The map is keyed by the address of a model material, and indices() turns it into a
 * vector in material order. The failure cases start from the same valid project and spoil one or
 * two settings.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <HYGRION_Project.h>

#include <HM_ModelImpl.h>
#include <HM_Pollutants.h>

#include "GridTestHelpers.h"
#include "ModelTestHelpers.h"
#include "TestHelpers.h"

using HYGRION_MODEL::ModelImpl;

namespace {

// Function id used to filter the captured messages. A message sent without an id, such as the one
// with the database size, does not appear in lists filtered by it.
const char * const INIT_ID = "[Pollutants::init]";

/*! A pollutant model of toluene on the fixture database (materials "Concrete" and "Gypsum"),
	with the project materials and their mapping (an empty database name: not mapped).
*/
void vocProject(ModelImpl & model, const std::vector<std::pair<std::string, std::string> > & materials) {
	// The module name decides whether the set-up does anything; OnlyForPollutantModules overrides
	// it after this call.
	model.m_project.m_init.m_balanceEquationModule = "BEHeatAirPollutant";
	// The database path below begins with this placeholder, so it can be resolved only if the
	// project directory is entered here.
	model.m_project.m_placeholders[KOR::PLACEHOLDER_PROJECT_DIR] = KOR::Path(HYGRION_TEST_DATA_DIR "/chemistry");
	HYGRION::ModelSettingsVOC & settings = model.m_project.m_init.m_modelSettingsVOC;
	settings.m_vocDatabase = KOR::Path("${Project Directory}/voc_toluene.vdb");
	settings.m_vocID = "Toluene";
	unsigned int id = 1;
	for (const std::pair<std::string, std::string> & m : materials) {
		test::addMaterial(model, m.first, id++);
		// An unmapped material gets no key at all, rather than a key with an empty value.
		if (!m.second.empty())
			settings.m_materialMapping[m.first] = m.second;
	}
}

/*! The module index of every model material; -1 for a material without entry. */
std::vector<int> indices(const ModelImpl & model) {
	// Zero is a valid index (Concrete), so a missing entry needs a value outside the range, hence
	// the signed result.
	std::vector<int> result;
	for (const MM::Material & m : model.m_materials) {
		// The key is the address, so the loop must take the materials by reference; a copy would
		// not be found.
		const auto it = model.m_pollutants.m_vocMaterialIndex.find(&m);
		result.push_back(it == model.m_pollutants.m_vocMaterialIndex.end() ? -1 : static_cast<int>(it->second));
	}
	return result;
}

std::string unmappedWarning(const std::string & name) {
	return "Material '" + name + "' is not mapped to any dataset in VOC database. Hence, it is considered VOC-tight.";
}

} // namespace


// The project names Gypsum before Concrete, the database the other way round. Numbering in project
// order would give {0, -1, 1}; the expected {1, -1, 0} shows that the database order counts.
TEST(Pollutants, MaterialsInDatabaseOrder) {
	ModelImpl model;
	// mapped to B (Gypsum), unmapped, mapped to A (Concrete)
	vocProject(model, {{"Board", "Gypsum"}, {"Insulation", ""}, {"Wall", "Concrete"}});
	test::IndentCapture capture;
	model.setupPollutantModel();

	EXPECT_EQ(indices(model), std::vector<int>({1, -1, 0}));
	// indices() looks up model materials only, so the size is needed to rule out entries under
	// other keys.
	EXPECT_EQ(model.m_pollutants.m_vocMaterialIndex.size(), 2u);
	const POM::PollutantModule & module = model.m_pollutants.m_pollutantModule;
	EXPECT_EQ(module.m_vocNames, std::vector<std::string>{"Toluene"});
	EXPECT_EQ(module.m_materialNames, std::vector<std::string>({"Concrete", "Gypsum"}));
	// the module's own numbering agrees: its entry of material 0 is Concrete's, of material 1 Gypsum's
	ASSERT_EQ(module.m_vocMaterialMatrix.size(), 2u);
	EXPECT_EQ(module.m_vocMaterialMatrix[0][0]->m_materialName, "Concrete");
	EXPECT_EQ(module.m_vocMaterialMatrix[1][0]->m_materialName, "Gypsum");

	EXPECT_EQ(capture.texts(INIT_ID), std::vector<std::string>({
		"Setting up pollutant module\n", "Reading pollutant database '${Project Directory}/voc_toluene.vdb'.\n",
		unmappedWarning("Insulation")}));
	// This message has an empty function id and is therefore missing from the list above; it is
	// looked up by its text.
	const test::IndentCapture::Entry size = capture.find("VOC database read with 1 VOCs, 2 materials\n");
	EXPECT_EQ(size.level, -1);
	EXPECT_EQ(size.functionId, "");
	EXPECT_EQ(size.type, KOR::MSG_PROGRESS);
	const test::IndentCapture::Entry warning = capture.find(unmappedWarning("Insulation"));
	EXPECT_EQ(warning.type, KOR::MSG_WARNING);
	EXPECT_EQ(warning.level, -1);
	// Indentation is measured relative to the first message. The details are one step deeper, and
	// the final level equals the base again, so the set-up has undone its own indentation.
	const int base = capture.find("Setting up pollutant module\n").indentation;
	EXPECT_EQ(warning.indentation, base + 1);
	EXPECT_EQ(size.indentation, base + 1);
	EXPECT_EQ(capture.m_indentationLevel.load(), base);
}


TEST(Pollutants, TwoMaterialsOnOneDataset) {
	ModelImpl model;
	vocProject(model, {{"Old board", "Gypsum"}, {"New board", "Gypsum"}, {"Wall", "Concrete"}});
	test::IndentCapture capture;
	model.setupPollutantModel();
	// the later of the two takes the entry; the earlier behaves as VOC-tight
	EXPECT_EQ(indices(model), std::vector<int>({-1, 1, 0}));
	// Three project materials on two datasets still give two module materials.
	EXPECT_EQ(model.m_pollutants.m_pollutantModule.m_materialNames, std::vector<std::string>({"Concrete", "Gypsum"}));
}


TEST(Pollutants, OnlyForPollutantModules) {
	{
		ModelImpl model;
		vocProject(model, {{"Wall", "Concrete"}});
		// The odd spelling shows that "pollutant" is matched without regard to case and that the
		// rest of the name is free.
		model.m_project.m_init.m_balanceEquationModule = "bepollutANT";
		test::IndentCapture capture;
		model.setupPollutantModel();
		EXPECT_EQ(indices(model), std::vector<int>{0});
	}
	ModelImpl model;
	vocProject(model, {{"Wall", "Concrete"}});
	model.m_project.m_init.m_balanceEquationModule = "BEHeatAirMoisture";
	// Opening this path would raise an error, so a silent run shows that the database is not
	// touched for other modules.
	model.m_project.m_init.m_modelSettingsVOC.m_vocDatabase = KOR::Path("/nowhere/none.vdb");
	test::IndentCapture capture;
	model.setupPollutantModel();
	EXPECT_TRUE(capture.m_entries.empty());
	EXPECT_TRUE(model.m_pollutants.m_vocMaterialIndex.empty());
	EXPECT_TRUE(model.m_pollutants.m_pollutantModule.m_vocData.empty());
}


TEST(Pollutants, Failures) {
	const std::string failed = "Pollutant/VOC module initialization failed.";
	// missing file name; missing VOC id (before the database, which does not exist either)
	{
		ModelImpl model;
		vocProject(model, {{"Wall", "Concrete"}});
		model.m_project.m_init.m_modelSettingsVOC.m_vocDatabase = KOR::Path();
		test::IndentCapture capture;
		EXPECT_EQ(test::stackTexts([&]() { model.setupPollutantModel(); }),
				  std::vector<std::string>({"Missing VOC/pollutant database filename.", failed}));
	}
	{
		ModelImpl model;
		vocProject(model, {{"Wall", "Concrete"}});
		// Both the path and the id are unusable here, and only the id is reported, which fixes the
		// order of the two checks.
		model.m_project.m_init.m_modelSettingsVOC.m_vocDatabase = KOR::Path("/nowhere/none.vdb");
		model.m_project.m_init.m_modelSettingsVOC.m_vocID.clear();
		test::IndentCapture capture;
		EXPECT_EQ(test::stackTexts([&]() { model.setupPollutantModel(); }),
				  std::vector<std::string>({"Missing VOC ID string.", failed}));
		// The start message is out, but the "Reading pollutant database" one is not: the failure
		// comes before reading.
		EXPECT_TRUE(capture.texts(INIT_ID) == std::vector<std::string>{"Setting up pollutant module\n"});
	}
	// a database that cannot be read: the reader's entries, the resolved path, the model's entry
	{
		ModelImpl model;
		vocProject(model, {{"Wall", "Concrete"}});
		model.m_project.m_init.m_modelSettingsVOC.m_vocDatabase = KOR::Path("${Project Directory}/none.vdb");
		test::IndentCapture capture;
		const std::vector<std::string> stack = test::stackTexts([&]() { model.setupPollutantModel(); });
		// The number of entries from the reader is left open; only the last two are compared. The
		// check also keeps the unsigned size() - 2 from wrapping around.
		ASSERT_GE(stack.size(), 3u);
		EXPECT_EQ(stack[stack.size() - 2],
				  "Error reading pollutant/VOC database file '" HYGRION_TEST_DATA_DIR "/chemistry/none.vdb'");
		EXPECT_EQ(stack.back(), failed);
		// The indentation must return to 0 even when the set-up is left by an exception.
		EXPECT_EQ(capture.m_indentationLevel.load(), 0);
	}
	// a VOC the database does not know: the module's reason
	{
		ModelImpl model;
		vocProject(model, {{"Wall", "Concrete"}});
		model.m_project.m_init.m_modelSettingsVOC.m_vocID = "Benzene";
		test::IndentCapture capture;
		const std::vector<std::string> stack = test::stackTexts([&]() { model.setupPollutantModel(); });
		ASSERT_EQ(stack.size(), 2u);
		// rfind() with start position 0 can match only at the beginning, so this tests the prefix.
		// The text between prefix and tail is left open.
		EXPECT_EQ(stack[0].rfind("[PollutantModule::init]  ", 0), 0u) << stack[0];
		const std::string tail = "\nError preparing VOC/pollutant data base for calculation.";
		// Without this check, a text shorter than the tail would make the unsigned difference
		// below wrap around and substr() throw.
		ASSERT_GE(stack[0].size(), tail.size());
		EXPECT_EQ(stack[0].substr(stack[0].size() - tail.size()), tail);
		EXPECT_EQ(stack[1], failed);
	}
}
