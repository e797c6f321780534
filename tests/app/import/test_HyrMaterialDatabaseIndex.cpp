/*
 * Checks how source materials are matched by number to material files in two configured folders.
 * Each test first fills the temporary databases or changes the settings, then maps ids and
 * compares the chosen entry and the complete message list. This order matters, because the index
 * reads the folders at its first lookup and keeps that state afterwards. Messages gather in one
 * list over all mappings of a fixture, so the expected lists also prove that nothing else was
 * reported. They start with the message type, 1 for warnings and 2 for failed mappings.
 */
#include <string>
#include <vector>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "ForeignImportFixture.h"
#include "HyrMaterialDatabaseIndex.h"

namespace {

// Only id and name are set. The default name reappears in the expected messages, so changing it
// breaks those comparisons.
HyrImportSourceMaterial source(std::uint32_t id, const char * name = "Source brick") {
	HyrImportSourceMaterial material;
	material.id = id;
	material.name = name;
	return material;
}

class MaterialDatabaseIndexTest : public ::testing::Test {
protected:
	/*! Maps the id with the index, expecting success; returns the chosen entry. */
	HyrMaterialMappingResult map(std::uint32_t id) {
		// A fresh result for each call, so no value of an earlier mapping can satisfy a check. A
		// failed expectation does not stop the test; the result is returned all the same.
		HyrMaterialMappingResult result;
		EXPECT_TRUE(m_index.mapMaterial(source(id), result, m_messages)) << id;
		return result;
	}

	// Members are built in this order and destroyed in reverse: the settings must exist before the
	// databases write their directories into them.
	test::SettingsScope			m_settings{ false };
	test::MaterialDatabases		m_databases;
	HyrMaterialDatabaseIndex	m_index;
	HyrImportMessages			m_messages;
};

} // namespace


TEST_F(MaterialDatabaseIndexTest, FilesAreIndexedByTheIdAtTheEndOfTheirNames) {
	m_databases.add("Brick_123.M6");
	m_databases.add("bricks/Solid_45.m6", "brick_all_sections_17.m6");
	// Not indexed, as no underscore stands before the digits. If it were, id 123 would have two
	// files and the mapping below would add a warning, which the check for an empty message list
	// would catch.
	m_databases.add("Brick123.m6");
	m_databases.add("Brick_0.m6");
	// 4294967296 is 2^32, one more than a 32-bit id can hold; 4294967295, used for the user
	// database below, is the largest that fits.
	m_databases.add("Brick_4294967296.m6");
	m_databases.add("Brick_77.m6.bak");
	m_databases.add(".hidden_78.m6");
	m_databases.add("Big_4294967295.m6", "identification_all_keys.m6", true);

	const HyrMaterialMappingResult upper = map(123);
	EXPECT_TRUE(upper.found);
	EXPECT_EQ(upper.reference.m_displayName, "Brick");
	EXPECT_EQ(upper.reference.m_filename.str(), "${Material Database}/Brick_123.M6");
	EXPECT_EQ(upper.databaseLabel, "material database");
	EXPECT_EQ(upper.filePath, m_databases.m_database + "/Brick_123.M6");
	// colour and hatching come from the material file
	EXPECT_EQ(upper.reference.m_color.toQRgb(), 0xffb04020u);
	EXPECT_EQ(upper.reference.m_hatchCode, 13u);

	const HyrMaterialMappingResult sub = map(45);
	// The shown name comes from the file's content, not from its file name 'Solid_45', while the
	// reference keeps the subfolder.
	EXPECT_EQ(sub.reference.m_displayName, "Solid brick");
	EXPECT_EQ(sub.reference.m_filename.str(), "${Material Database}/bricks/Solid_45.m6");

	const HyrMaterialMappingResult user = map(4294967295u);
	EXPECT_EQ(user.reference.m_filename.str(), "${User Material Database}/Big_4294967295.m6");
	EXPECT_EQ(user.databaseLabel, "user material database");
	// The streamed text is evaluated only if the expectation fails, so front() is never called on
	// an empty list.
	EXPECT_TRUE(m_messages.isEmpty()) << test::messageLines(m_messages).front();

	// names without an id (or with id 0, or one too large), other extensions and hidden files
	for (std::uint32_t id : { 0u, 77u, 78u }) {
		HyrMaterialMappingResult result;
		// Filled with stale values to prove that a failed mapping resets the result it is given.
		result.found = true;
		result.databaseLabel = "stale";
		EXPECT_FALSE(m_index.mapMaterial(source(id), result, m_messages));
		EXPECT_FALSE(result.found);
		EXPECT_EQ(result.databaseLabel, "");
	}
	EXPECT_EQ(test::messageLines(m_messages), std::vector<std::string>({
		"2: Material 'Source brick' has no valid database id. Automatic mapping is not possible.",
		"2: No Hygrion material with id 77 was found for source material 'Source brick'.",
		"2: No Hygrion material with id 78 was found for source material 'Source brick'." }));
}


TEST_F(MaterialDatabaseIndexTest, NamelessMaterialIsShownByItsBaseName) {
	std::string brick = test::readFile(std::string(HYGRION_TEST_DATA_DIR) + "/materials/brick_hygrothermal_7.m6");
	const std::size_t name = brick.find("  NAME ");
	ASSERT_NE(name, std::string::npos);
	// Cuts the whole NAME line: everything before it is joined to what follows its line break.
	const std::string withoutName = brick.substr(0, name) + brick.substr(brick.find('\n', name) + 1);
	m_databases.write("Brick_123.m6", withoutName);
	// only a German name: no English and no language-independent one either
	std::string german = brick;
	// The 10 characters of '|en: Brick' go, which leaves the German name alone. If the test
	// material no longer held this text, replace() would throw and the test would fail.
	german.replace(german.find("|en: Brick"), 10, "");
	m_databases.write("Ziegel_124.m6", german);
	// a language-independent name is taken as it is
	std::string plain = brick;
	plain.replace(plain.find("de: Vollziegel |en: Brick"), 25, "Clinker");
	m_databases.write("Clinker_125.m6", plain);

	EXPECT_EQ(map(123).reference.m_displayName, "Brick_123");
	EXPECT_EQ(map(124).reference.m_displayName, "Ziegel_124");
	EXPECT_EQ(map(125).reference.m_displayName, "Clinker");
}


TEST_F(MaterialDatabaseIndexTest, TheMaterialDatabaseWinsOverTheUserDatabaseWithAWarningAtEachMapping) {
	m_databases.add("Brick_12.m6");
	m_databases.add("Other_12.m6", "brick_all_sections_17.m6", true);
	// Mapped twice because the warning belongs to each mapping, unlike the scan warnings, which
	// come once.
	for (int i = 0; i < 2; ++i) {
		const HyrMaterialMappingResult result = map(12);
		EXPECT_EQ(result.reference.m_filename.str(), "${Material Database}/Brick_12.m6");
		EXPECT_EQ(result.databaseLabel, "material database");
	}
	const std::string warning = "1: Multiple Hygrion materials with id 12 were found for 'Source brick'. Using 'Brick'.";
	EXPECT_EQ(test::messageLines(m_messages), std::vector<std::string>({ warning, warning }));
}


TEST_F(MaterialDatabaseIndexTest, ScanProblemsAreWarnedOnceAtTheFirstMapping) {
	m_databases.add("Brick_12.m6");
	const QString broken = m_databases.write("Broken_13.m6", "this is no material file\n");
	const QString missing = m_databases.m_userDatabase + "/gone";
	// The folder 'gone' is never created. The settings have to change before the first mapping,
	// since the index is built then.
	test::MaterialDatabases::configure(m_databases.m_database, missing);
	ASSERT_FALSE(m_index.isBuilt());

	map(12);
	EXPECT_TRUE(m_index.isBuilt());
	HyrMaterialMappingResult result;
	EXPECT_FALSE(m_index.mapMaterial(source(13), result, m_messages));
	map(12);
	// Three mappings, three messages: the first call brings both scan warnings, material database
	// first, the second call fails for id 13 because its file was skipped, and the third adds
	// nothing.
	EXPECT_EQ(test::messageLines(m_messages), std::vector<std::string>({
		"1: Skipping unreadable material file '" + broken.toStdString() + "'.",
		"1: Configured user material database '" + missing.toStdString() + "' does not exist.",
		"2: No Hygrion material with id 13 was found for source material 'Source brick'." }));
}


TEST_F(MaterialDatabaseIndexTest, ABuiltIndexNeverChanges) {
	m_databases.add("Brick_12.m6");
	map(12);
	// files added later and changed directories are not seen
	m_databases.add("Late_14.m6");
	test::MaterialDatabases::configure(QString(), QString());
	map(12);
	HyrMaterialMappingResult result;
	// Id 14 stays unknown, although its file now exists, while id 12 is still found with both
	// directories unset.
	EXPECT_FALSE(m_index.mapMaterial(source(14), result, m_messages));

	// a fresh index sees the file; unset directories give no message
	HyrMaterialDatabaseIndex fresh;
	HyrImportMessages messages;
	EXPECT_FALSE(fresh.mapMaterial(source(14), result, messages));
	EXPECT_TRUE(fresh.isBuilt());
	EXPECT_EQ(test::messageLines(messages), std::vector<std::string>({
		"2: No Hygrion material with id 14 was found for source material 'Source brick'." }));
	test::MaterialDatabases::configure(m_databases.m_database, QString());
	// Another index is needed, because 'fresh' was already built from unset directories and would
	// not look again.
	HyrMaterialDatabaseIndex third;
	EXPECT_TRUE(third.mapMaterial(source(14), result, messages));
}


TEST_F(MaterialDatabaseIndexTest, IdZeroFailsWithoutLookupAlsoWithoutDatabases) {
	test::MaterialDatabases::configure(QString(), QString());
	HyrMaterialMappingResult result;
	// The single expected message shows that id 0 is refused with its own text and not with the
	// one for an id that was not found.
	EXPECT_FALSE(m_index.mapMaterial(source(0, ""), result, m_messages));
	EXPECT_EQ(test::messageLines(m_messages), std::vector<std::string>({
		"2: Material '' has no valid database id. Automatic mapping is not possible." }));
}


TEST_F(MaterialDatabaseIndexTest, LinksToFoldersAreNotEntered) {
	m_databases.add("Brick_12.m6");
	test::TempDir outside("hygrion_outside_database");
	const QString elsewhere = QString::fromStdString(outside.path());
	ASSERT_TRUE(QFile::copy(m_databases.m_database + "/Brick_12.m6", elsewhere + "/Linked_15.m6"));
	// Id 15 can be reached only through this linked folder, so the failed mapping below proves
	// that the scan does not follow it.
	ASSERT_TRUE(QFile::link(elsewhere, m_databases.m_database + "/linked"));
	// a link to a material file is a file of the database
	ASSERT_TRUE(QFile::link(elsewhere + "/Linked_15.m6", m_databases.m_database + "/File_16.m6"));
	HyrMaterialMappingResult result;
	EXPECT_FALSE(m_index.mapMaterial(source(15), result, m_messages));
	// Id and path come from the link's own name, File_16, not from its target Linked_15.
	EXPECT_EQ(map(16).reference.m_filename.str(), "${Material Database}/File_16.m6");
}
