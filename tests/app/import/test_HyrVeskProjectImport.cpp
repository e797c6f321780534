/*
 * Checks the way from a VESK project file to a wizard seed in two stages. The reader tests pass
 * small XML texts or fixture files to readProject() and look at the data, messages and error it
 * delivers. The importer tests add the mapping of source material ids to files of a temporary
 * material database and look at the resulting seed. Message texts are compared literally, with
 * their leading level number and their order, so a reworded or additional message breaks tests
 * here. The last test needs no file, as it hands schema detections to the importer directly.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <QTextDocument>

#include <gtest/gtest.h>

#include "ForeignImportFixture.h"
#include "HyrMaterialDatabaseIndex.h"
#include "HyrProjectImportRegistry.h"
#include "HyrVeskProjectData.h"
#include "HyrVeskProjectImport.h"
#include "HyrVeskProjectImporter_v2_3_2_4.h"
#include "HyrWizardSeed.h"

namespace {

// Shared by the reader and importer tests, because importProject() has to hand on the reader's
// error text unchanged.
const char * const THICKNESS_ERROR = "Invalid or missing layer thickness in VESK project.";
const char * const ID_ERROR = "Invalid or missing material id in VESK project.";
const char * const NO_LAYERS = "VESK project does not contain any construction layers.";

/*! A VESK 2 project with 'body' as the content of the root. */
std::string vesk(const std::string & body, const std::string & root = "VeskProject version=\"2.0\"") {
	// The closing tag needs the bare element name, so the attributes are cut off at the first
	// blank. For a root without a blank, find() returns npos and substr() keeps the whole text,
	// which is how the row without a version gets its closing tag.
	const std::string name = root.substr(0, root.find(' '));
	return "<?xml version=\"1.0\"?>\n<" + root + ">" + body + "</" + name + ">\n";
}

/*! One construction with one layer of thickness 'd' whose material has the id 'id'. */
std::string layer(const std::string & d, const std::string & id = "12") {
	return "<InputData><Construction><Layer d=\"" + d + "\"><Material materialId=\"" + id
		+ "\" name=\"Brick\"/></Layer></Construction></InputData>";
}

/*! The plain text the wizard's description editor shows for the seed's description. */
QString plainDescription(const HyrWizardSeed & seed) {
	// The seed holds HTML. Comparing the rendered text shows that "<retrofit>" was escaped and
	// that line breaks were kept, without tying the tests to the markup used for it.
	QTextDocument document;
	document.setHtml(seed.m_description);
	return document.toPlainText();
}

std::string fixture(const char * name) {
	return std::string(HYGRION_TEST_DATA_DIR) + "/vesk/" + name;
}

// GoogleTest builds a new fixture object for each test, so no test sees the folder or the results
// of another. Within one test the members hold the results of the latest read().
class VeskReaderTest : public ::testing::Test {
protected:
	/*! Reads 'content' as the file "project.v2p"; the error text is in m_error. */
	bool read(const std::string & content) {
		// The table tests call read() once per row, so a layer, message or error left over from
		// the previous row would falsify the checks of the next one.
		m_data = HyrVeskProjectData();
		m_messages.clear();
		m_error.clear();
		// The path is kept because error and warning texts quote it; tests build their expected
		// texts from it after the call.
		m_file = QString::fromStdString(m_tmp.writeFile("project.v2p", content));
		return HyrVeskProjectImport::readProject(m_file, m_data, m_messages, m_error);
	}

	test::TempDir		m_tmp{ "hygrion_vesk_reader" };
	QString				m_file;
	HyrVeskProjectData	m_data;
	HyrImportMessages	m_messages;
	QString				m_error;
};

} // namespace


TEST_F(VeskReaderTest, ReadsInformationAndLayersOfAllConstructionsInDocumentOrder) {
	HyrVeskProjectData data;
	HyrImportMessages messages;
	QString error;
	ASSERT_TRUE(HyrVeskProjectImport::readProject(QString::fromStdString(fixture("wall.v2p")), data, messages, error)) << error.toStdString();
	EXPECT_EQ(data.projectName, "Old town house");
	EXPECT_EQ(data.constructionID, "W-01");
	EXPECT_EQ(data.userName, "A. Planner");
	EXPECT_EQ(data.company, "Planner & Sons");
	EXPECT_EQ(data.description, "North wall, 1910 <retrofit>\nsecond line");
	// the layer in the skipped "Climate" element counts nothing
	ASSERT_EQ(data.layers.size(), 3u);
	// Exact comparison is intended: the value read has to be the very double that the literal
	// denotes.
	EXPECT_EQ(data.layers[0].d, 0.015);
	const HyrImportSourceMaterial & plaster = data.layers[0].material;
	EXPECT_EQ(plaster.id, 12u);
	EXPECT_EQ(plaster.name, "Lime plaster");
	EXPECT_EQ(plaster.productName, "LP 1");
	EXPECT_EQ(plaster.producer, "Plaster Co.");
	EXPECT_EQ(plaster.rho, 1600);
	EXPECT_EQ(plaster.lambda, 0.7);
	EXPECT_EQ(plaster.mu, 12);
	EXPECT_EQ(plaster.w_80, 0.012);
	EXPECT_EQ(plaster.w_sat, 0.3);
	// a decimal comma is no number
	EXPECT_EQ(plaster.m_Aw, 0);
	EXPECT_EQ(data.layers[1].d, 0.24);
	EXPECT_EQ(data.layers[1].material.id, 30u);
	EXPECT_EQ(data.layers[2].material.name, "Lime plaster inside");
	// A layer carries just what its own element states. Repeating the id of an earlier material
	// does not bring over that material's numbers or product name.
	EXPECT_EQ(data.layers[2].material.rho, 0);
	EXPECT_EQ(data.layers[2].material.productName, "");
	// the decimal comma is named with its line; the value stays 0
	const std::string wall = fixture("wall.v2p");
	// The expected line number 15 is tied to the layout of the fixture; a line inserted above that
	// material in wall.v2p changes this text and the one in the importer test.
	EXPECT_EQ(test::messageLines(messages), std::vector<std::string>({
		"1: Cannot read '0,5' as a number in attribute 'm_Aw' of material 12 (line 15 of '" + wall + "'). "
		"The value is not used.",
		"0: Read VESK project 'wall.v2p' with 3 layers." }));

	// the older schema, layers over two "InputData", a layer without material, the largest id
	HyrVeskProjectData pelix;
	ASSERT_TRUE(HyrVeskProjectImport::readProject(QString::fromStdString(fixture("pelix.v2p")), pelix, messages, error));
	ASSERT_EQ(pelix.layers.size(), 2u);
	// This is 2^32 - 1, the largest id that fits; 4294967296 is among the refused ids of the next
	// test.
	EXPECT_EQ(pelix.layers[0].material.id, 4294967295u);
	EXPECT_EQ(pelix.layers[1].d, 0.05);
	// For the reader a layer without material is valid and gets id 0. Such a layer is turned down
	// later, when the importer maps the materials.
	EXPECT_EQ(pelix.layers[1].material.id, 0u);
	EXPECT_EQ(pelix.layers[1].material.name, "");
}


TEST_F(VeskReaderTest, RefusesWhatIsNoReadableVesk2Project) {
	// An empty m_error means that the file must be accepted, so one table covers refusals and the
	// accepted exception.
	struct Case {
		const char *	m_name;
		std::string		m_content;
		/*! Expected error; "file" stands for the not-supported text naming the file. */
		std::string		m_error;
	};
	// The row "information inside a layer" is read again behind the loop as cases[22], counted
	// from 0, so a row inserted before it requires a new index there. The truncated text ends
	// after 80 characters: 22 for the XML line, 27 for the root tag, 25 for the next two tags and
	// 6 for "<Layer", so the input stops inside a tag.
	const Case cases[] = {
		{ "newer schema", vesk(layer("0.1"), "VeskProject version=\"2.1\""), "file" },
		{ "Pelix with VESK version", vesk(layer("0.1"), "PelixProject version=\"2.0\""), "file" },
		{ "no version", vesk(layer("0.1"), "VeskProject"), "file" },
		{ "capital Version only", vesk(layer("0.1"), "VeskProject Version=\"2.0\""), "file" },
		{ "version with blank", vesk(layer("0.1"), "VeskProject version=\" 2.0\""), "file" },
		{ "own project", vesk(layer("0.1"), "HygrionProject version=\"2.0\""), "file" },
		{ "d zero", vesk(layer("0")), THICKNESS_ERROR },
		{ "d negative", vesk(layer("-0.02")), THICKNESS_ERROR },
		{ "d text", vesk(layer("abc")), THICKNESS_ERROR },
		{ "d infinite", vesk(layer("inf")), THICKNESS_ERROR },
		{ "d not a number", vesk(layer("nan")), THICKNESS_ERROR },
		{ "d missing", vesk("<InputData><Construction><Layer/></Construction></InputData>"), THICKNESS_ERROR },
		// whatever follows the bad layer
		{ "d zero before a good layer", vesk(layer("0") + layer("0.2")), THICKNESS_ERROR },
		{ "id negative", vesk(layer("0.1", "-3")), ID_ERROR },
		{ "id with letters", vesk(layer("0.1", "12a")), ID_ERROR },
		{ "id too large", vesk(layer("0.1", "4294967296")), ID_ERROR },
		{ "id empty", vesk(layer("0.1", "")), ID_ERROR },
		{ "id with blank", vesk(layer("0.1", " 12")), ID_ERROR },
		{ "id with sign", vesk(layer("0.1", "+12")), ID_ERROR },
		{ "id missing", vesk("<InputData><Construction><Layer d=\"0.1\"><Material name=\"x\"/></Layer></Construction></InputData>"),
		  ID_ERROR },
		{ "no layer", vesk("<ProjectInformation><Description>x</Description></ProjectInformation>"), NO_LAYERS },
		// layers where the reader does not look
		{ "layers in skipped elements", vesk("<Other>" + layer("0.1") + "</Other><InputData><Layer d=\"0.1\"/>"
											 "<Other><Construction><Layer d=\"0.1\"/></Construction></Other></InputData>"),
		  NO_LAYERS },
		{ "information inside a layer", vesk("<InputData><Construction><Layer d=\"0.1\"><ProjectInformation>"
											 "<Description>no</Description></ProjectInformation>"
											 "<Material materialId=\"1\"/></Layer></Construction></InputData>"), "" },
		{ "empty file", "", "Premature end of document." },
		{ "no XML", "hello", "Start tag expected." },
		{ "truncated", vesk(layer("0.1")).substr(0, 80), "Premature end of document." },
		{ "second root", vesk(layer("0.1")) + "<VeskProject/>", "Extra content at end of document." },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_name);
		const bool ok = read(c.m_content);
		// Has to follow read(), which sets the m_file that is quoted in the expected text.
		const std::string expected = c.m_error == "file"
			? "File '" + m_file.toStdString() + "' is not a supported VESK 2 project file." : c.m_error;
		EXPECT_EQ(ok, expected.empty());
		EXPECT_EQ(m_error.toStdString(), expected);
		// no message on failure
		EXPECT_EQ(m_messages.size(), ok ? 1 : 0);
	}
	// the skipped description inside the layer left the project's description empty
	ASSERT_TRUE(read(cases[22].m_content));
	EXPECT_EQ(m_data.description, "");

	HyrVeskProjectData data;
	QString error;
	// Nothing is written under this name, so the failure comes from opening the file and not from
	// its content.
	const QString missing = QString::fromStdString(m_tmp.file("missing.v2p"));
	EXPECT_FALSE(HyrVeskProjectImport::readProject(missing, data, m_messages, error));
	EXPECT_EQ(error, "Cannot open source file '" + missing + "' for reading.");
}


TEST_F(VeskReaderTest, RepeatedElementsOverwriteAndMaterialNumbersReadAsNumbersOrZero) {
	ASSERT_TRUE(read(vesk(
		"<ProjectInformation><ProjectName>First</ProjectName><ProjectName>Second <b>bold</b> end</ProjectName></ProjectInformation>"
		"<ProjectInformation><Company>Co</Company></ProjectInformation>"
		"<InputData><Construction><Layer d=\"1e-2\"><Note/>"
		"<Material materialId=\"1\" name=\"first\"/>"
		"<Material materialId=\"2\" name=\"second\" rho=\"inf\" lambda=\"nan\" mu=\" 7 \" w_80=\"\" w_sat=\"1e400\" m_Aw=\"-0.5\">"
		"<Extra><Material materialId=\"x\"/></Extra></Material>"
		"</Layer></Construction></InputData>"))) << m_error.toStdString();
	// The later name replaces "First", and the second ProjectInformation, which has no name, does
	// not clear it. Text inside the child element is dropped while the blanks on both sides of it
	// stay, hence the two blanks.
	EXPECT_EQ(m_data.projectName, "Second  end");
	EXPECT_EQ(m_data.company, "Co");
	ASSERT_EQ(m_data.layers.size(), 1u);
	const HyrImportSourceMaterial & m = m_data.layers[0].material;
	EXPECT_EQ(m_data.layers[0].d, 0.01);
	// the last material counts; its children are not read
	EXPECT_EQ(m.id, 2u);
	EXPECT_EQ(m.name, "second");
	// numbers that are not finite are named and read as 0
	EXPECT_EQ(m_messages.size(), 5);
	// The five messages are four warnings, for rho, lambda, w_80 and w_sat, and the closing
	// summary. Blanks around mu do no harm, and a negative m_Aw is taken as it stands, unlike a
	// negative thickness.
	EXPECT_EQ(m.rho, 0);
	EXPECT_EQ(m.lambda, 0);
	EXPECT_EQ(m.mu, 7);
	EXPECT_EQ(m.w_80, 0);
	EXPECT_EQ(m.w_sat, 0);
	EXPECT_EQ(m.m_Aw, -0.5);
}


TEST_F(VeskReaderTest, MaterialNumbersThatCannotBeReadAreNamedAndLeaveZero) {
	struct Case {
		// UTF-8 bytes. The literal with the Unicode minus is split before its 5, because a hex
		// escape would otherwise take that digit as part of itself.
		const char *	m_text;
		double			m_value;
		/*! The reason behind "Cannot read '<text>' as a number in attribute 'rho' of material 5"; null: none. */
		const char *	m_reason;
	};
	// The whole text has to be a decimal number; a readable beginning is not enough. "5e" does not
	// give 5, "1.5.3" does not give 1.5, and the hexadecimal "0x1p3" does not give 8. Blanks
	// around the number and a leading plus are accepted here, though both make a material id
	// invalid. "1e-400" is reported as well, so a value too small for a double does not silently
	// turn into 0.
	const Case cases[] = {
		{ "1800", 1800, nullptr },
		{ " 1.8e3 ", 1800, nullptr },
		{ "+5", 5, nullptr },
		{ ".5", 0.5, nullptr },
		{ "0,5", 0, "" },
		{ "1.5.3", 0, "" },
		{ "5e", 0, "" },
		{ "0x1p3", 0, "" },
		{ "1800 kg/m3", 0, "" },
		{ "", 0, "" },
		{ "nan", 0, "" },
		{ "-inf", 0, "" },
		// a Unicode minus and full-width digits are no number either
		{ "\xe2\x88\x92" "5", 0, "" },
		{ "\xef\xbc\x91", 0, "" },
		{ "1e400", 0, ": it lies beyond the range of double values" },
		{ "1e-400", 0, ": it lies beyond the range of double values" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_text);
		ASSERT_TRUE(read(vesk("\n<InputData>\n<Construction>\n<Layer d=\"0.2\">\n"
							  "<Material materialId=\"5\" name=\"Brick\" rho=\"" + std::string(c.m_text) + "\"/>\n"
							  "</Layer></Construction></InputData>\n"))) << m_error.toStdString();
		ASSERT_EQ(m_data.layers.size(), 1u);
		EXPECT_EQ(m_data.layers[0].material.rho, c.m_value);
		std::vector<std::string> expected;
		// Three cases are told apart: null expects no warning, an empty reason expects the bare
		// warning, and other text is inserted before the final full stop.
		if (c.m_reason != nullptr)
			expected.push_back("1: Cannot read '" + std::string(c.m_text) + "' as a number in attribute 'rho' of material 5 "
							   "(line 6 of '" + m_file.toStdString() + "')" + c.m_reason + ". The value is not used.");
		expected.push_back("0: Read VESK project 'project.v2p' with 1 layers.");
		EXPECT_EQ(test::messageLines(m_messages), expected);
	}

	// a refused file appends no message, also after a number that could not be read
	EXPECT_FALSE(read(vesk("<InputData><Construction><Layer d=\"0.2\"><Material materialId=\"5\" mu=\"x\"/></Layer>"
						   "<Layer d=\"0,2\"/></Construction></InputData>")));
	EXPECT_EQ(m_error, THICKNESS_ERROR);
	// The unreadable mu comes before the layer that refuses the file, so its warning must not
	// reach the caller's list before the whole file has been accepted.
	EXPECT_TRUE(m_messages.isEmpty());
}


namespace {

// Runs the importer against a material database made for the test, so that ids and display names
// are known. The importer is a member because it keeps its index from one import to the next,
// which one of the tests relies on.
class VeskImporterTest : public ::testing::Test {
protected:
	VeskImporterTest() {
		// The id is the number at the end of the new file's name, here 12, and not the 7 of the
		// file it is made from. The display name does not follow the file name: this material
		// appears as "Brick".
		m_databases.add("Lime_plaster_12.m6", "brick_hygrothermal_7.m6");
		m_databases.add("bricks/Solid_brick_30.m6", "brick_all_sections_17.m6");
	}

	/*! Copies the fixture into the temporary folder; returns the copy's path. */
	QString copy(const char * name) {
		const QString path = QString::fromStdString(m_tmp.file(name));
		// EXPECT instead of ASSERT, since ASSERT returns without a value and cannot be used in a
		// function that returns one. QFile::copy() does not overwrite, so a fixture can be copied
		// once per test.
		EXPECT_TRUE(QFile::copy(QString::fromStdString(fixture(name)), path));
		return path;
	}
	QString write(const std::string & name, const std::string & content) {
		return QString::fromStdString(m_tmp.writeFile(name, content));
	}

	test::SettingsScope				m_settings{ false };
	test::MaterialDatabases			m_databases;
	test::TempDir					m_tmp{ "hygrion_vesk_import" };
	HyrVeskProjectImporter_v2_3_2_4	m_importer;
};

} // namespace


TEST_F(VeskImporterTest, RepeatedMaterialIdsMakeOneSeedMaterialAndNameTheFirstMapping) {
	const QString wall = copy("wall.v2p");
	HyrWizardSeed seed;
	HyrImportMessages messages;
	QString error;
	ASSERT_TRUE(m_importer.importProject(wall, seed, messages, error)) << error.toStdString();
	EXPECT_EQ(test::messageLines(messages), std::vector<std::string>({
		"0: Using VESK importer (program range 2.3-2.4, schema 2.0).",
		"1: Cannot read '0,5' as a number in attribute 'm_Aw' of material 12 (line 15 of '" + wall.toStdString()
		+ "'). The value is not used.",
		"0: Read VESK project 'wall.v2p' with 3 layers.",
		"0: Mapped VESK material 'Lime plaster' (id 12) to Hygrion material 'Brick' from material database.",
		"0: Mapped VESK material 'Solid brick' (id 30) to Hygrion material 'Solid brick' from material database.",
		"0: Prepared wizard seed for 3 imported construction layers." }));

	// Three layers give two materials, since the third layer repeats id 12. For the same reason
	// the messages above hold two "Mapped" lines and not three.
	ASSERT_EQ(seed.m_materials.size(), 2u);
	const HyrWizardSeedMaterial & plaster = seed.m_materials[0];
	EXPECT_EQ(plaster.m_sourceId, 12u);
	EXPECT_EQ(plaster.m_name, "Lime plaster");
	EXPECT_EQ(plaster.m_productName, "LP 1");
	EXPECT_EQ(plaster.m_producer, "Plaster Co.");
	EXPECT_EQ(plaster.m_rho, 1600);
	EXPECT_EQ(plaster.m_lambda, 0.7);
	EXPECT_EQ(plaster.m_mu, 12);
	// The source's w_80 and w_sat arrive here under other names but with unchanged values, 0.012
	// and 0.3.
	EXPECT_EQ(plaster.m_theta80, 0.012);
	EXPECT_EQ(plaster.m_thetaEff, 0.3);
	EXPECT_EQ(plaster.m_Aw, 0);
	EXPECT_EQ(plaster.m_materialReference.m_displayName, "Brick");
	// The reference starts with a placeholder and not with the absolute folder, and a file in a
	// subfolder keeps its relative path, as the second material shows.
	EXPECT_EQ(plaster.m_materialReference.m_filename.str(), "${Material Database}/Lime_plaster_12.m6");
	EXPECT_EQ(seed.m_materials[1].m_sourceId, 30u);
	EXPECT_EQ(seed.m_materials[1].m_materialReference.m_filename.str(), "${Material Database}/bricks/Solid_brick_30.m6");

	ASSERT_EQ(seed.m_layers.size(), 3u);
	EXPECT_EQ(seed.m_layers[0].m_thickness, 0.015);
	// Layers refer to their material by display name and not by id or index, so the display names
	// within a seed have to be unique.
	EXPECT_EQ(seed.m_layers[0].m_materialName, "Brick");
	EXPECT_EQ(seed.m_layers[1].m_thickness, 0.24);
	EXPECT_EQ(seed.m_layers[1].m_materialName, "Solid brick");
	// the third layer's own source name plays no part
	EXPECT_EQ(seed.m_layers[2].m_materialName, "Brick");

	EXPECT_TRUE(seed.m_hygrothermal);
	// The import brings no climate file; the seed states this with a flag besides the empty path.
	EXPECT_TRUE(seed.m_location.m_noClimateData);
	EXPECT_EQ(seed.m_location.m_climateFile, "");
	EXPECT_EQ(seed.m_geometryType, 0);
	EXPECT_TRUE(seed.m_leftIsOutside);
	// markup characters and line breaks of the file survive in the editor's text
	EXPECT_EQ(plainDescription(seed), "Imported from VESK project 'wall.v2p'.\n\nNorth wall, 1910 <retrofit>\nsecond line");
}


TEST_F(VeskImporterTest, SeedIsResetAndAnEmptyDescriptionGivesOneLine) {
	const QString file = write("plain.v2p", vesk(layer("0.3", "30")));
	HyrWizardSeed seed;
	// The fields get values that differ from the expected ones, so a field the import forgets to
	// reset fails a check below. The four materials must shrink to the one that the file uses.
	seed.m_description = "old";
	seed.m_hygrothermal = false;
	seed.m_location.m_climateFile = "/climate/old.c6b";
	seed.m_geometryType = 3;
	seed.m_layers = { HyrNewProjectLayer(1, "old"), HyrNewProjectLayer(2, "old") };
	seed.m_materials.resize(4);
	seed.m_leftIsOutside = false;
	HyrImportMessages messages;
	QString error;
	ASSERT_TRUE(m_importer.importProject(file, seed, messages, error));
	EXPECT_EQ(plainDescription(seed), "Imported from VESK project 'plain.v2p'.");
	EXPECT_TRUE(seed.m_hygrothermal);
	EXPECT_EQ(seed.m_location.m_climateFile, "");
	EXPECT_EQ(seed.m_geometryType, 0);
	EXPECT_TRUE(seed.m_leftIsOutside);
	ASSERT_EQ(seed.m_layers.size(), 1u);
	EXPECT_EQ(seed.m_layers[0].m_materialName, "Solid brick");
	EXPECT_EQ(seed.m_materials.size(), 1u);

	// an unreadable file leaves the seed untouched
	const HyrWizardSeed before = seed;
	// The thickness 0 makes the reading fail, which happens before the seed is touched. A failure
	// in the later mapping behaves differently, see the next test.
	EXPECT_FALSE(m_importer.importProject(write("bad.v2p", vesk(layer("0"))), seed, messages, error));
	EXPECT_EQ(error, THICKNESS_ERROR);
	EXPECT_EQ(seed.m_description, before.m_description);
	EXPECT_EQ(seed.m_layers.size(), 1u);
}


TEST_F(VeskImporterTest, MappingFailureEndsTheImportAfterTheMappingsError) {
	// the second layer has no material, the third one would map
	const QString file = write("gap.v2p", vesk("<ProjectInformation><Description>Gap</Description></ProjectInformation>"
											   "<InputData><Construction><Layer d=\"0.1\"><Material materialId=\"12\" name=\"Plaster\"/></Layer>"
											   "<Layer d=\"0.2\"/><Layer d=\"0.3\"><Material materialId=\"30\"/></Layer>"
											   "</Construction></InputData>"));
	HyrWizardSeed seed;
	HyrImportMessages messages;
	QString error;
	// Mapping runs layer by layer and stops at the first one that fails. The seed is then partly
	// filled, so a caller must not use it after a false result.
	EXPECT_FALSE(m_importer.importProject(file, seed, messages, error));
	EXPECT_EQ(error, "Material mapping failed for source material ''.");
	EXPECT_EQ(test::messageLines(messages), std::vector<std::string>({
		"0: Using VESK importer (program range 2.3-2.4, schema 2.0).",
		"0: Read VESK project 'gap.v2p' with 3 layers.",
		"0: Mapped VESK material 'Plaster' (id 12) to Hygrion material 'Brick' from material database.",
		"2: Material '' has no valid database id. Automatic mapping is not possible." }));
	// what was filled before the failing layer stays
	EXPECT_EQ(plainDescription(seed), "Imported from VESK project 'gap.v2p'.\n\nGap");
	// Just the first layer is in the seed: the second one failed, and the third was not reached
	// although id 30 exists in the database.
	EXPECT_EQ(seed.m_layers.size(), 1u);
	EXPECT_EQ(seed.m_materials.size(), 1u);

	// an id that no database holds names the source material
	messages.clear();
	EXPECT_FALSE(m_importer.importProject(write("unknown.v2p", vesk(layer("0.1", "99"))), seed, messages, error));
	// "Brick" is here the name that layer() writes into the project file, not the display name of
	// a database material.
	EXPECT_EQ(error, "Material mapping failed for source material 'Brick'.");
	EXPECT_EQ(test::messageLines(messages).back(), "2: No Hygrion material with id 99 was found for source material 'Brick'.");
}


TEST_F(VeskImporterTest, DuplicateDatabaseIdsWarnPerLayerAndTheIndexIsKeptForLaterImports) {
	// The importer already exists at this point and still has to find the copy, so its index is
	// built by the first import and not by its constructor.
	m_databases.add("Copy_12.m6", "brick_all_sections_17.m6", true);
	const QString wall = copy("wall.v2p");
	HyrWizardSeed seed;
	HyrImportMessages messages;
	QString error;
	ASSERT_TRUE(m_importer.importProject(wall, seed, messages, error));
	// The placeholder takes the name from the source file, which differs between the two layers
	// with id 12.
	const std::string warning = "1: Multiple Hygrion materials with id 12 were found for '%1'. Using 'Brick'.";
	const std::vector<std::string> lines = test::messageLines(messages);
	// behind the warning about the fixture's decimal comma
	ASSERT_EQ(lines.size(), 8u);
	// The messages run: importer, decimal comma, summary, warning, mapping of id 12, mapping of id
	// 30, second warning, prepared seed. The repeated id 12 thus gives another warning at index 6
	// but no further "Mapped" line.
	EXPECT_EQ(lines[3], QString::fromStdString(warning).arg("Lime plaster").toStdString());
	EXPECT_EQ(lines[6], QString::fromStdString(warning).arg("Lime plaster inside").toStdString());

	// a file added to the database after the first import is not seen by this importer
	m_databases.add("Late_40.m6");
	const QString late = write("late.v2p", vesk(layer("0.1", "40")));
	messages.clear();
	EXPECT_FALSE(m_importer.importProject(late, seed, messages, error));
	// The file exists by now, but the index dates from the first import. Files added during the
	// lifetime of an importer stay unknown to it.
	EXPECT_EQ(test::messageLines(messages).back(), "2: No Hygrion material with id 40 was found for source material 'Brick'.");
	// a new importer builds its own index
	HyrVeskProjectImporter_v2_3_2_4 fresh;
	EXPECT_TRUE(fresh.importProject(late, seed, messages, error));
}


TEST_F(VeskImporterTest, MaterialsOfOneNameGetTheirIdsSoThatLayersStayDistinct) {
	// both files are named "Brick"
	m_databases.add("Other_brick_31.m6", "brick_hygrothermal_7.m6");
	const QString file = write("same.v2p", vesk("<InputData><Construction>"
		"<Layer d=\"0.1\"><Material materialId=\"12\" name=\"A\"/></Layer>"
		"<Layer d=\"0.2\"><Material materialId=\"31\" name=\"B\"/></Layer>"
		"<Layer d=\"0.3\"><Material materialId=\"31\" name=\"B\"/></Layer>"
		"</Construction></InputData>"));
	HyrWizardSeed seed;
	HyrImportMessages messages;
	QString error;
	ASSERT_TRUE(m_importer.importProject(file, seed, messages, error));
	ASSERT_EQ(seed.m_materials.size(), 2u);
	EXPECT_EQ(seed.m_materials[0].m_materialReference.m_displayName, "Brick");
	// The first material keeps its plain name; the id is appended to the one that would repeat it.
	// With two layers both called "Brick" it would be unclear which file the second one means.
	EXPECT_EQ(seed.m_materials[1].m_materialReference.m_displayName, "Brick [31]");
	EXPECT_EQ(seed.m_materials[1].m_materialReference.m_filename.str(), "${Material Database}/Other_brick_31.m6");
	ASSERT_EQ(seed.m_layers.size(), 3u);
	EXPECT_EQ(seed.m_layers[0].m_materialName, "Brick");
	EXPECT_EQ(seed.m_layers[1].m_materialName, "Brick [31]");
	// The third layer repeats id 31 and has to reuse the name already given to it, without a
	// further suffix or a third material.
	EXPECT_EQ(seed.m_layers[2].m_materialName, "Brick [31]");
	// Index 3 follows the importer line, the summary and the mapping of material 'A'. The message
	// shows the name with the id, as the layers do.
	EXPECT_EQ(test::messageLines(messages)[3],
			  "0: Mapped VESK material 'B' (id 31) to Hygrion material 'Brick [31]' from material database.");
}


TEST(HyrVeskProjectImporterTest, AcceptsExactlyTheTwoSchemasOfVeskFiles) {
	const HyrVeskProjectImporter_v2_3_2_4 importer;
	struct Case {
		int				m_format;
		const char *	m_root;
		const char *	m_version;
		bool			m_accepted;
	};
	// Root name and version form fixed pairs, compared as exact text with regard to case and
	// blanks. Swapping the versions of the two roots is refused, and so is a right pair with a
	// format other than 1.
	const Case cases[] = {
		{ 1, "VeskProject", "2.0", true },
		{ 1, "PelixProject", "1.0", true },
		{ 1, "VeskProject", "2.0.0", false },
		{ 1, "VeskProject", " 2.0", false },
		{ 1, "VeskProject", "1.0", false },
		{ 1, "PelixProject", "2.0", false },
		{ 1, "veskproject", "2.0", false },
		{ 2, "VeskProject", "2.0", false },
		{ 0, "VeskProject", "2.0", false },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(std::string(c.m_root) + " '" + c.m_version + "' format " + std::to_string(c.m_format));
		HyrImportDetection detection;
		detection.format = c.m_format;
		detection.rootElement = c.m_root;
		detection.version = c.m_version;
		// the parsed numbers play no part
		detection.versionNumbers = { 2, 0 };
		// The row "2.0.0" shows why the text decides: as numbers it would equal 2.0, yet it must
		// be refused.
		EXPECT_EQ(importer.canRead(detection), c.m_accepted);
		const QString statement = "This Hygrion build supports VESK program versions 2.3 to 2.4. The readable project "
			"schema currently accepted is '" + QString(c.m_root) + "' version '" + c.m_version + "'. VESK project files "
			"do not expose the program version directly, so support is validated via the file schema.";
		// The message depends on the format and not on canRead(): accepted rows get the statement
		// too, with their own root and version inserted.
		EXPECT_EQ(importer.unsupportedMessage(detection),
				  c.m_format == 1 ? statement : QString("File is not recognized as a VESK project."));
	}
}
