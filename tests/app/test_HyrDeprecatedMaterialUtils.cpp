#include <string>
#include <vector>

#include <QDir>
#include <QString>

#include <gtest/gtest.h>

#include <HYGRION_Project.h>

#include <MM_Material.h>

#include "AppTestSupport.h"

#include "HyrDeprecatedMaterialUtils.h"
#include "HyrMaterialDBEntry.h"
#include "HyrProjectHandler.h"
#include "HyrSettings.h"

using HyrDeprecatedMaterialUtils::DeprecatedMaterial;

namespace {

/*! One material file: its database ("db" built-in, "user" user database, "project" beside the
	project, in no database), its path inside, and its deprecated state ("USE_INSTEAD").
*/
struct MaterialFile {
	const char *	m_folder;
	const char *	m_file;
	int				m_useInstead;
};

/*! What findDeprecatedMaterials() returns for one reference, the replacement file given inside
	its folder as "<folder>/<file>".
*/
struct Expected {
	const char *	m_name;
	int				m_id;
	int				m_state;
	int				m_replacementId;
	const char *	m_replacementName;
	const char *	m_replacementFile;
	bool			m_found;
};

/*! The material databases of the settings ("<tmp>/db" built-in, "<tmp>/user" user database,
	material files written by the material library and read back into the settings' lists) and a
	project handler whose project lies in "<tmp>/project".
*/
class DeprecatedMaterialsTest : public ::testing::Test {
protected:
	void SetUp() override {
		m_dir = QString::fromStdString(m_tmp.path());
		for (const char * folder : { "db/bricks", "user", "project" })
			ASSERT_TRUE(QDir().mkpath(m_dir + "/" + folder));
		m_settings.m_settings.m_directories[HyrSettings::DT_MATERIAL_DATABASE] = m_dir + "/db";
		m_settings.m_settings.m_directories[HyrSettings::DT_USER_MATERIAL_DATABASE] = m_dir + "/user";
		m_handler.createProject();
		ASSERT_TRUE(m_handler.write(m_dir + "/project/p.h6p"));
	}

	/*! The absolute path of "<folder>/<file>". */
	std::string path(const std::string & folderAndFile) const { return m_tmp.file(folderAndFile); }

	/*! Writes the material file (name "<name> en|de") and, for the two databases, adds it to the
		settings' list of that database as the material reader does.
	*/
	void writeMaterial(const MaterialFile & f) {
		const std::string file = std::string(f.m_folder) + "/" + f.m_file;
		MM::Material m;
		const std::string name = QString(f.m_file).section('_', 0, 0).toStdString();
		m.m_identification.m_name = KOR::MultiLanguageString("de:" + name + " (de)|en:" + name);
		m.m_identification.m_useInstead = f.m_useInstead;
		m.write(KOR::Path(path(file)), false, false);
		if (std::string(f.m_folder) == "project")
			return;
		HyrMaterialDBEntry entry;
		entry.m_material.read(KOR::Path(path(file)));
		std::vector<HyrMaterialDBEntry> & db = std::string(f.m_folder) == "user" ? m_settings.m_settings.m_userMaterialDB
																				  : m_settings.m_settings.m_materialDB;
		db.push_back(entry);
	}

	/*! Appends a material reference and, unless 'assigned' is false, a material assignment of it. */
	void reference(const std::string & name, const std::string & file, bool assigned = true) {
		HYGRION::Project & p = m_handler.project();
		HYGRION::MaterialReference ref;
		ref.m_displayName = name;
		ref.m_filename = KOR::Path(file);
		p.m_materials.m_materialReferences.push_back(ref);
		if (assigned)
			assign(name);
	}
	void assign(const std::string & name) {
		HYGRION::Assignment a;
		a.m_type = HYGRION::Assignment::ST_MATERIAL;
		a.m_referenceName = name;
		m_handler.project().m_assignments.m_assignmentList.push_back(a);
	}

	/*! The record as "name id state -> replacementId 'replacementName' replacementPath found". */
	std::string describe(const DeprecatedMaterial & m) const {
		return m.m_name.toStdString() + " " + std::to_string(m.m_id) + " " + std::to_string(m.m_deprecatedState) + " -> "
			+ std::to_string(m.m_replacementId) + " '" + m.m_replacementName.toStdString() + "' "
			+ m.m_replacementPath.str() + (m.m_replacementFound ? " found" : " not found") + " [" + m.m_filePath.str() + "]";
	}
	std::string describe(const Expected & e, const std::string & file) const {
		DeprecatedMaterial m;
		m.m_name = e.m_name;
		m.m_id = e.m_id;
		m.m_deprecatedState = e.m_state;
		m.m_replacementId = e.m_replacementId;
		m.m_replacementName = e.m_replacementName;
		if (e.m_replacementFile[0] != '\0')
			m.m_replacementPath = KOR::Path(path(e.m_replacementFile));
		m.m_replacementFound = e.m_found;
		m.m_filePath = KOR::Path(path(file));
		return describe(m);
	}

	std::vector<DeprecatedMaterial> find() {
		return HyrDeprecatedMaterialUtils::findDeprecatedMaterials(m_handler.project(), m_handler);
	}

	/*! The file paths of the project's material references as stored, in order. */
	std::vector<std::string> referencePaths() {
		std::vector<std::string> paths;
		for (const HYGRION::MaterialReference & ref : m_handler.project().m_materials.m_materialReferences)
			paths.push_back(ref.m_filename.str());
		return paths;
	}

	test::TempDir				m_tmp;
	QString						m_dir;
	test::SettingsScope			m_settings{false};
	HyrProjectHandler			m_handler;
};

} // namespace


// The successor chain of one deprecated reference "Old" (file db/Old_100.m6, referenced through
// the database placeholder) over the databases of each row.
TEST_F(DeprecatedMaterialsTest, SuccessorChains) {
	const struct {
		const char *				m_case;
		int							m_state;
		std::vector<MaterialFile>	m_databases;
		Expected					m_expected;
	} cases[] = {
		{ "current successor in the user database", 12, { { "user", "New_12.m6", 0 } },
		  { "Old", 100, 12, 12, "New", "user/New_12.m6", true } },
		{ "two steps to a current built-in material", 12, { { "db", "Mid_12.m6", 15 }, { "db/bricks", "Last_15.m6", 0 } },
		  { "Old", 100, 12, 15, "Last", "db/bricks/Last_15.m6", true } },
		{ "the built-in database before the user database", 12, { { "user", "Mine_12.m6", 0 }, { "db", "Theirs_12.m6", 0 } },
		  { "Old", 100, 12, 12, "Theirs", "db/Theirs_12.m6", true } },
		{ "cycle 12 -> 15 -> 12", 12, { { "db", "A_12.m6", 15 }, { "user", "B_15.m6", 12 } },
		  { "Old", 100, 12, 0, "", "", false } },
		{ "a chain back to the deprecated material itself", 12, { { "db", "A_12.m6", 100 } },
		  { "Old", 100, 12, 0, "", "", false } },
		{ "chain reaching a withdrawn material", 12, { { "db", "A_12.m6", -1 } },
		  { "Old", 100, 12, 0, "", "", false } },
		{ "successor in neither database", 77, { { "user", "New_12.m6", 0 } },
		  { "Old", 100, 77, 0, "", "", false } },
		{ "withdrawn without replacement", -1, { { "user", "New_12.m6", 0 } },
		  { "Old", 100, -1, 0, "", "", false } },
		{ "withdrawn, other negative state", -3, {},
		  { "Old", 100, -3, 0, "", "", false } },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.m_case);
		m_settings.m_settings.m_materialDB.clear();
		m_settings.m_settings.m_userMaterialDB.clear();
		m_handler.project() = HYGRION::Project();
		// the deprecated file itself is part of the built-in database, as it is in an installation
		writeMaterial({ "db", "Old_100.m6", c.m_state });
		for (const MaterialFile & f : c.m_databases)
			writeMaterial(f);
		reference("Old", "${Material Database}/Old_100.m6");
		const std::vector<DeprecatedMaterial> found = find();
		ASSERT_EQ(found.size(), 1u);
		EXPECT_EQ(describe(found[0]), describe(c.m_expected, "db/Old_100.m6"));
	}
}


// Which references are listed at all, and in which order.
TEST_F(DeprecatedMaterialsTest, ListedReferences) {
	writeMaterial({ "db", "Old_100.m6", 12 });
	writeMaterial({ "user", "Gone_101.m6", -1 });
	writeMaterial({ "project", "Current_102.m6", 0 });
	writeMaterial({ "user", "New_12.m6", 0 });
	test::writeText(m_dir + "/project/Broken_103.m6", "not a material file\n");

	// nothing is listed while no material is assigned (only VOID)
	reference("Old", "${Material Database}/Old_100.m6", false);
	reference("Gone", "${User Material Database}/Gone_101.m6", false);
	assign("VOID");
	EXPECT_TRUE(find().empty());

	// assigned: listed in the order of the references (not of the assignments); a current
	// material, an unreadable file, a missing file and an unknown placeholder are left out
	reference("Current", "${Project Directory}/Current_102.m6");
	reference("Broken", "${Project Directory}/Broken_103.m6");
	reference("Missing", "${Project Directory}/Missing_104.m6");
	reference("Unknown placeholder", "${Nowhere}/Old_100.m6");
	reference("Assigned nowhere", path("db/Old_100.m6"), false);
	assign("Gone");
	assign("Old");
	const std::vector<DeprecatedMaterial> found = find();
	ASSERT_EQ(found.size(), 2u);
	EXPECT_EQ(describe(found[0]), describe({ "Old", 100, 12, 12, "New", "user/New_12.m6", true }, "db/Old_100.m6"));
	EXPECT_EQ(describe(found[1]), describe({ "Gone", 101, -1, 0, "", "", false }, "user/Gone_101.m6"));
}


TEST_F(DeprecatedMaterialsTest, FindReplacementOutputsAreResetOnFailure) {
	writeMaterial({ "db", "A_12.m6", 0 });
	int id = 5;
	QString name = "stale";
	KOR::Path file("/stale/file.m6");
	EXPECT_FALSE(HyrDeprecatedMaterialUtils::findReplacement(0, id, name, file));
	EXPECT_EQ(id, 0);
	EXPECT_EQ(name, "");
	EXPECT_FALSE(file.isValid());
	EXPECT_TRUE(HyrDeprecatedMaterialUtils::findReplacement(12, id, name, file));
	EXPECT_EQ(id, 12);
	EXPECT_EQ(name, "A");
	EXPECT_EQ(file.str(), path("db/A_12.m6"));
	EXPECT_FALSE(HyrDeprecatedMaterialUtils::findReplacement(13, id, name, file));
	EXPECT_EQ(id, 0);
	EXPECT_FALSE(file.isValid());
}


// The replacement path is written with the placeholder of the database that holds the file.
TEST_F(DeprecatedMaterialsTest, ReplacementPaths) {
	const struct {
		const char *	m_case;
		const char *	m_replacementFile;
		bool			m_found;
		const char *	m_name;
		std::string		m_expectedPath;
		int				m_expectedCount;
	} cases[] = {
		{ "sub-folder of the built-in database", "db/bricks/Brick_12.m6", true, "Old",
		  "${Material Database}/bricks/Brick_12.m6", 1 },
		{ "user database", "user/New_12.m6", true, "Old", "${User Material Database}/New_12.m6", 1 },
		{ "a folder beside the database whose name begins like it", "dbx/New_12.m6", true, "Old",
		  "${Material Database}/Old_100.m6", 0 },
		{ "a file in neither database", "project/New_12.m6", true, "Old", "${Material Database}/Old_100.m6", 0 },
		{ "no replacement found", "user/New_12.m6", false, "Old", "${Material Database}/Old_100.m6", 0 },
		{ "a name no reference has", "user/New_12.m6", true, "Other", "${Material Database}/Old_100.m6", 0 },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.m_case);
		m_handler.project() = HYGRION::Project();
		reference("Old", "${Material Database}/Old_100.m6");
		DeprecatedMaterial m;
		m.m_name = c.m_name;
		m.m_deprecatedState = 12;
		m.m_replacementId = 12;
		m.m_replacementPath = KOR::Path(path(c.m_replacementFile));
		m.m_replacementFound = c.m_found;
		EXPECT_EQ(HyrDeprecatedMaterialUtils::replaceDeprecatedMaterials(m_handler.project(), { m }), c.m_expectedCount);
		EXPECT_EQ(referencePaths(), std::vector<std::string>{ c.m_expectedPath });
	}
}


TEST_F(DeprecatedMaterialsTest, ReplaceCountsEveryRecordAndChangesOnlyTheFirstReference) {
	reference("Old", "${Material Database}/Old_100.m6");
	reference("Other", "${Material Database}/Other_101.m6");
	reference("Old", "${Material Database}/Old_100.m6");

	// an empty list changes nothing: the written project is the same
	ASSERT_TRUE(m_handler.project().writeXML(m_tmp.file("before.h6p"), true));
	const std::string before = test::readFile(m_tmp.file("before.h6p"));
	EXPECT_EQ(HyrDeprecatedMaterialUtils::replaceDeprecatedMaterials(m_handler.project(), {}), 0);
	ASSERT_TRUE(m_handler.project().writeXML(m_tmp.file("after.h6p"), true));
	EXPECT_EQ(test::readFile(m_tmp.file("after.h6p")), before);

	// two records of one name: both go to the first reference of that name, the last one wins
	DeprecatedMaterial a;
	a.m_name = "Old";
	a.m_replacementFound = true;
	a.m_replacementPath = KOR::Path(path("db/A_12.m6"));
	DeprecatedMaterial b = a;
	b.m_replacementPath = KOR::Path(path("user/B_13.m6"));
	EXPECT_EQ(HyrDeprecatedMaterialUtils::replaceDeprecatedMaterials(m_handler.project(), { a, b }), 2);
	EXPECT_EQ(referencePaths(), (std::vector<std::string>{ "${User Material Database}/B_13.m6",
		"${Material Database}/Other_101.m6", "${Material Database}/Old_100.m6" }));
}


// Found and replaced in one go, as the main window does after loading a project; the new
// reference resolves to the successor's file.
TEST_F(DeprecatedMaterialsTest, FoundReferencesAreRedirected) {
	writeMaterial({ "db", "Old_100.m6", 12 });
	writeMaterial({ "db", "Gone_101.m6", -1 });
	writeMaterial({ "db/bricks", "New_12.m6", 0 });
	reference("Old", "${Material Database}/Old_100.m6");
	reference("Gone", "${Material Database}/Gone_101.m6");
	const std::vector<DeprecatedMaterial> found = find();
	ASSERT_EQ(found.size(), 2u);
	EXPECT_EQ(HyrDeprecatedMaterialUtils::replaceDeprecatedMaterials(m_handler.project(), found), 1);
	EXPECT_EQ(referencePaths(), (std::vector<std::string>{ "${Material Database}/bricks/New_12.m6",
		"${Material Database}/Gone_101.m6" }));
	EXPECT_EQ(m_handler.replacePathPlaceholders(KOR::Path(referencePaths()[0])).str(), path("db/bricks/New_12.m6"));
	// afterwards only the withdrawn material is left
	const std::vector<DeprecatedMaterial> left = find();
	ASSERT_EQ(left.size(), 1u);
	EXPECT_EQ(left[0].m_name, "Gone");
}
