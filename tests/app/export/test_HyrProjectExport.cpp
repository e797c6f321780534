// Export of a project into a self-contained directory: the example wall (checked by the built
// solver), the clean-up of the exported file, and the cases of shared, missing and clashing files.

#include <functional>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <KOR_Exception.h>

#include <HYGRION_Init.h>
#include <HYGRION_Project.h>

#include "ExportTestSupport.h"
#include "HyrProjectExport.h"

namespace {

const char * const PD = "${Project Directory}";

class HyrProjectExportTest : public ::testing::Test {
protected:
	void SetUp() override {
		m_dir = QString::fromStdString(m_tmp.path());
		m_source = m_dir + "/source";
		test::copyExampleWall(m_source);
		m_projectFile = m_source + "/two_layer_wall.h6p";
		m_project.readXML(m_projectFile.toStdString(), false);
		m_export = m_dir + "/export";
		m_databases = m_dir + "/db";
	}

	/*! The context of the program: the project directory and the placeholders of the project
		and of a climate database.
	*/
	HyrProjectExportContext context() {
		HyrProjectExportContext c;
		c.m_projectFile = m_projectFile;
		c.m_resolvePlaceholders = [this](const KOR::Path & path) {
			std::map<std::string, KOR::Path> placeholders = m_project.m_placeholders;
			placeholders["Climate Database"] = KOR::Path(m_databases.toStdString());
			placeholders[KOR::PLACEHOLDER_PROJECT_DIR] = KOR::Path(QFileInfo(m_projectFile).absolutePath().toStdString());
			return path.hasPlaceholder() ? path.withReplacedPlaceholders(placeholders) : path;
		};
		return c;
	}

	/*! Saves the project under its file, as the program does before an export. */
	void save() { ASSERT_TRUE(m_project.writeXML(m_projectFile.toStdString(), false)); }

	/*! Runs the export; the message boxes it showed are collected. */
	bool exportProject() {
		test::ModalScript dialogs({ test::click(QMessageBox::Ok) });
		const bool ok = HyrProjectExport::exportToDirectory(nullptr, m_export, m_project, context());
		m_messages.clear();
		for (const test::ModalScript::Seen & seen : dialogs.m_seen) {
			EXPECT_EQ(seen.m_title, "Export error");
			m_messages.append(seen.m_text);
		}
		return ok;
	}

	HYGRION::Project exported() {
		HYGRION::Project p;
		p.readXML((m_export + "/" + QFileInfo(m_projectFile).fileName()).toStdString(), false);
		return p;
	}

	/*! A tabulated climate condition reading 'file'. */
	HYGRION::ClimateCond tabulated(const std::string & name, const std::string & file) {
		HYGRION::ClimateCond cc = m_project.m_conditions.m_ccList[0];
		cc.m_name = name;
		cc.m_filename = KOR::Path(file);
		return cc;
	}

	test::TempDir		m_tmp;
	QString				m_dir;
	QString				m_source;
	QString				m_projectFile;
	QString				m_export;
	QString				m_databases;
	HYGRION::Project	m_project;
	QStringList			m_messages;
};

} // namespace


// The example wall: the directory holds the project file and copies of both materials and the
// four climate files, referenced through the project directory; the solver accepts the copy
// from another folder.
TEST_F(HyrProjectExportTest, ExportsTheExampleWall) {
	const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
	ASSERT_TRUE(exportProject()) << m_messages.join("\n").toStdString();
	const QDateTime after = QDateTime::currentDateTime().addSecs(1);
	EXPECT_TRUE(m_messages.isEmpty());

	const QStringList materials{ "InsulatingPlaster_102.m6", "Masonry_101.m6" };
	const QStringList climate{ "IndoorRelativeHumidity.ccd", "IndoorTemperature.ccd", "OutdoorRelativeHumidity.ccd",
							   "OutdoorTemperature.ccd" };
	QStringList expected{ "climate", "materials", "two_layer_wall.h6p" };
	for (const QString & m : materials)
		expected << "materials/" + m;
	for (const QString & c : climate)
		expected << "climate/" + c;
	expected.sort();
	const auto files = test::snapshot(m_export);
	EXPECT_EQ(test::names(files), expected);
	for (const QString & f : expected) {
		if (f.startsWith("materials/") || f.startsWith("climate/")) {
			EXPECT_EQ(files.at(f), QString::fromLatin1(test::sha256(m_source + "/" + f))) << f.toStdString();
		}
	}

	const HYGRION::Project p = exported();
	ASSERT_EQ(p.m_materials.m_materialReferences.size(), 2u);
	EXPECT_EQ(p.m_materials.m_materialReferences[0].m_filename.str(), std::string(PD) + "/materials/Masonry_101.m6");
	EXPECT_EQ(p.m_materials.m_materialReferences[1].m_filename.str(), std::string(PD) + "/materials/InsulatingPlaster_102.m6");
	ASSERT_EQ(p.m_conditions.m_ccList.size(), 4u);
	EXPECT_EQ(p.m_conditions.m_ccList[3].m_filename.str(), std::string(PD) + "/climate/IndoorRelativeHumidity.ccd");
	EXPECT_EQ(p.m_created, p.m_lastEdited);
	const QDateTime written = QDateTime::fromString(QString::fromStdString(p.m_created), Qt::TextDate);
	EXPECT_TRUE(written >= before && written <= after) << p.m_created;

	// the copy stands on its own: moved away from the examples and checked from yet another folder
	ASSERT_TRUE(QDir().rename(m_export, m_dir + "/elsewhere"));
	QDir(m_source).removeRecursively();
	QDir().mkpath(m_dir + "/cwd");
	const test::RunResult r = test::runProgram(HYGRION_SOLVER_PROGRAM,
		{ "--test-init", m_dir + "/elsewhere/two_layer_wall.h6p" }, m_dir + "/cwd");
	EXPECT_EQ(r.m_exitCode, 0) << r.m_out.toStdString() << r.m_err.toStdString();
}


// The exported file is cleaned and has no placeholder definitions, but keeps every material
// reference and climate condition of the project, and its simulation parameters (also those not
// saved yet).
TEST_F(HyrProjectExportTest, CleansTheFileButKeepsReferencesAndConditions) {
	ASSERT_TRUE(test::writeFileWithFolders(m_dir + "/mydb/Spare_1.m6", "spare material"));
	ASSERT_TRUE(test::writeFileWithFolders(m_databases + "/x/data.csv", "a,b,c\n"));
	m_project.m_placeholders["My Database"] = KOR::Path((m_dir + "/mydb").toStdString());
	HYGRION::MaterialReference spare = m_project.m_materials.m_materialReferences[0];
	spare.m_displayName = "Spare";
	spare.m_filename = KOR::Path("${My Database}/Spare_1.m6");
	m_project.m_materials.m_materialReferences.push_back(spare);
	m_project.m_conditions.m_ccList.push_back(tabulated("Spare column", "${Climate Database}/x/data.csv?3"));
	HYGRION::BoundaryCond bc = m_project.m_conditions.m_bcList[0];
	bc.m_name = "Spare heat";
	m_project.m_conditions.m_bcList.push_back(bc);
	HYGRION::Interface iface = m_project.m_conditions.m_interfaceList[0];
	iface.m_name = "Spare interface";
	m_project.m_conditions.m_interfaceList.push_back(iface);
	save();
	// changed after the save: the project in memory counts
	m_project.m_init.m_balanceEquationModule = "BEHeat";

	ASSERT_TRUE(exportProject()) << m_messages.join("\n").toStdString();
	const HYGRION::Project p = exported();
	EXPECT_TRUE(p.m_placeholders.empty());
	EXPECT_EQ(p.m_init.m_balanceEquationModule, "BEHeat");
	EXPECT_EQ(p.m_conditions.m_bcList.size(), 4u);
	for (const HYGRION::BoundaryCond & b : p.m_conditions.m_bcList)
		EXPECT_NE(b.m_name, "Spare heat");
	ASSERT_EQ(p.m_conditions.m_interfaceList.size(), 2u);
	ASSERT_EQ(p.m_materials.m_materialReferences.size(), 3u);
	EXPECT_EQ(p.m_materials.m_materialReferences[2].m_displayName, "Spare");
	EXPECT_EQ(p.m_materials.m_materialReferences[2].m_filename.str(), std::string(PD) + "/materials/Spare_1.m6");
	ASSERT_EQ(p.m_conditions.m_ccList.size(), 5u);
	EXPECT_EQ(p.m_conditions.m_ccList[4].m_filename.str(), std::string(PD) + "/climate/data.csv?3");
	EXPECT_EQ(test::fileBytes(m_export + "/climate/data.csv"), "a,b,c\n");
	EXPECT_EQ(test::fileBytes(m_export + "/materials/Spare_1.m6"), "spare material");
	const std::string text = test::fileBytes(m_export + "/two_layer_wall.h6p").toStdString();
	EXPECT_EQ(text.find("DirectoryPlaceholders"), std::string::npos);
	EXPECT_EQ(text.find("mydb"), std::string::npos);
}


// The salt database of a salt balance goes with the export, beside the material files, wherever
// it lay (in the project's folder, or at an absolute path), so that the copy runs on its own (an
// FMU's among them); one that is not there fails the export. A project of another balance keeps
// its setting as it is and needs no file.
TEST_F(HyrProjectExportTest, TheSaltDatabaseOfASaltBalanceGoesWithTheExport) {
	const QByteArray database = test::fileBytes(QString(HYGRION_TEST_DATA_DIR) + "/chemistry/salt_nacl.sdb");
	ASSERT_TRUE(test::writeFileWithFolders(m_source + "/salt.sdb", database));
	ASSERT_TRUE(test::writeFileWithFolders(m_dir + "/elsewhere/nacl.sdb", database));
	HYGRION::ModelSettingsSalt & salt = m_project.m_init.m_modelSettingsSalt;
	m_project.m_init.m_balanceEquationModule = "BEHeatMoistureSalt";
	m_project.m_init.m_flag[HYGRION::Init::SF_USE_KIRCHHOFF_POTENTIAL].setOrClear("UseKirchhoffPotential", false);
	salt.m_saltSpeciesIDs = "NaCl NaCl(aq)";
	const struct {
		std::string	m_stored;
		const char *	m_copied;
	} cases[] = {
		{ std::string(PD) + "/salt.sdb", "salt.sdb" },
		{ (m_dir + "/elsewhere/nacl.sdb").toStdString(), "nacl.sdb" },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.m_stored);
		salt.m_saltDatabase = KOR::Path(c.m_stored);
		save();
		QDir(m_export).removeRecursively();
		ASSERT_TRUE(exportProject()) << m_messages.join("\n").toStdString();
		EXPECT_EQ(test::fileBytes(m_export + "/materials/" + c.m_copied), database);
		EXPECT_EQ(exported().m_init.m_modelSettingsSalt.m_saltDatabase.str(), std::string(PD) + "/materials/" + c.m_copied);
		const test::RunResult r = test::runProgram(HYGRION_SOLVER_PROGRAM, { "--test-init", m_export + "/two_layer_wall.h6p" });
		EXPECT_EQ(r.m_exitCode, 0) << r.m_out.toStdString() << r.m_err.toStdString();
	}

	// not there: the export fails naming it, and leaves nothing
	salt.m_saltDatabase = KOR::Path(std::string(PD) + "/gone.sdb");
	QDir(m_export).removeRecursively();
	EXPECT_FALSE(exportProject());
	EXPECT_EQ(m_messages, QStringList{ "Cannot open/access referenced salt database '" + m_source + "/gone.sdb' ["
									   + PD + "/gone.sdb]." });
	EXPECT_FALSE(QFileInfo::exists(m_export));

	// another balance: the setting stays as it is, no file is needed
	m_project.m_init.m_balanceEquationModule = "BEHeatMoisture";
	ASSERT_TRUE(exportProject()) << m_messages.join("\n").toStdString();
	EXPECT_EQ(exported().m_init.m_modelSettingsSalt.m_saltDatabase.str(), std::string(PD) + "/gone.sdb");
	EXPECT_FALSE(QFileInfo::exists(m_export + "/materials/gone.sdb"));
}


// Shared, clashing, missing and unusual references. A failure shows one "Export error" box and
// removes the export directory.
TEST_F(HyrProjectExportTest, SharedMissingAndClashingFiles) {
	struct Case {
		const char *						m_label;
		std::function<void()>				m_prepare;
		/*! Empty: the export succeeds. With a leading "~" the rest is part of the message (the
			message stack of an error of the project data model, not predicted word for word).
		*/
		QString								m_message;
		std::function<void()>				m_check;
	};
	const QString masonry = m_source + "/materials/Masonry_101.m6";
	const QString otherMasonry = m_dir + "/other/Masonry_101.m6";
	const QString indoorT = m_source + "/climate/IndoorTemperature.ccd";
	auto materialPaths = [this]() {
		std::vector<std::string> paths;
		for (const HYGRION::MaterialReference & r : exported().m_materials.m_materialReferences)
			paths.push_back(r.m_filename.str());
		return paths;
	};
	auto climatePaths = [this]() {
		std::vector<std::string> paths;
		for (const HYGRION::ClimateCond & c : exported().m_conditions.m_ccList)
			paths.push_back(c.m_filename.str());
		return paths;
	};
	const std::string mat = std::string(PD) + "/materials/";
	const std::string cli = std::string(PD) + "/climate/";
	const HYGRION::Project original = m_project;

	const std::vector<Case> cases{
		{ "one material file referenced twice is copied once",
		  [&]() { m_project.m_materials.m_materialReferences[1].m_filename = KOR::Path(masonry.toStdString()); },
		  QString(),
		  [&]() {
			  EXPECT_EQ(materialPaths(), (std::vector<std::string>{ mat + "Masonry_101.m6", mat + "Masonry_101.m6" }));
			  EXPECT_EQ(QDir(m_export + "/materials").entryList(QDir::Files), QStringList{ "Masonry_101.m6" });
		  } },
		{ "two material files of one name",
		  [&]() {
			  test::writeFileWithFolders(otherMasonry, "other");
			  m_project.m_materials.m_materialReferences[1].m_filename = KOR::Path(otherMasonry.toStdString());
		  },
		  "Duplicate material file 'Masonry_101.m6' referenced in project.", nullptr },
		{ "a file of that name in materials already",
		  [&]() { test::writeFileWithFolders(m_export + "/materials/Masonry_101.m6", "left over"); },
		  "Duplicate material file 'Masonry_101.m6' referenced in project.", nullptr },
		{ "missing material file",
		  [&]() { m_project.m_materials.m_materialReferences[1].m_filename = KOR::Path("${Project Directory}/materials/none.m6"); },
		  "Cannot open/access referenced material file '" + m_source + "/materials/none.m6' [${Project Directory}/materials/none.m6].",
		  nullptr },
		{ "one climate file in two columns is copied once",
		  [&]() {
			  m_project.m_conditions.m_ccList[0].m_filename = KOR::Path("${Project Directory}/climate/IndoorTemperature.ccd?1");
			  m_project.m_conditions.m_ccList[1].m_filename = KOR::Path(indoorT.toStdString() + "?2");
		  },
		  QString(),
		  [&]() {
			  EXPECT_EQ(climatePaths(), (std::vector<std::string>{ cli + "IndoorTemperature.ccd?1", cli + "IndoorTemperature.ccd?2",
																   cli + "IndoorTemperature.ccd", cli + "IndoorRelativeHumidity.ccd" }));
			  EXPECT_EQ(QDir(m_export + "/climate").entryList(QDir::Files).size(), 2);
		  } },
		{ "two climate files of one name",
		  [&]() {
			  test::writeFileWithFolders(m_databases + "/IndoorTemperature.ccd", "another station");
			  m_project.m_conditions.m_ccList.push_back(tabulated("Other", "${Climate Database}/IndoorTemperature.ccd"));
		  },
		  "Duplicate climate data file 'IndoorTemperature.ccd' referenced in project.", nullptr },
		{ "missing climate file with a column",
		  [&]() { m_project.m_conditions.m_ccList.push_back(tabulated("Gone", "${Climate Database}/x/data.csv?3")); },
		  "Cannot open/access referenced climate data file '" + m_databases + "/x/data.csv' [${Climate Database}/x/data.csv?3].",
		  nullptr },
		{ "container shared with a tabulated file",
		  [&]() { m_project.m_init.m_climateDataFilePath = KOR::Path(indoorT.toStdString()); },
		  QString(),
		  [&]() {
			  EXPECT_EQ(exported().m_init.m_climateDataFilePath.str(), cli + "IndoorTemperature.ccd");
			  EXPECT_EQ(QDir(m_export + "/climate").entryList(QDir::Files).size(), 4);
		  } },
		{ "container of its own",
		  [&]() {
			  test::writeFileWithFolders(m_databases + "/Holzkirchen.epw", "epw");
			  m_project.m_init.m_climateDataFilePath = KOR::Path("${Climate Database}/Holzkirchen.epw");
		  },
		  QString(),
		  [&]() {
			  EXPECT_EQ(exported().m_init.m_climateDataFilePath.str(), cli + "Holzkirchen.epw");
			  EXPECT_EQ(test::fileBytes(m_export + "/climate/Holzkirchen.epw"), "epw");
		  } },
		{ "container of the name of a tabulated file",
		  [&]() {
			  test::writeFileWithFolders(m_databases + "/IndoorTemperature.ccd", "another station");
			  m_project.m_init.m_climateDataFilePath = KOR::Path("${Climate Database}/IndoorTemperature.ccd");
		  },
		  "Duplicate climate data file 'IndoorTemperature.ccd' referenced in project.", nullptr },
		{ "missing container",
		  [&]() { m_project.m_init.m_climateDataFilePath = KOR::Path("${Climate Database}/gone.epw"); },
		  "Cannot open/access referenced climate data container '" + m_databases + "/gone.epw' [${Climate Database}/gone.epw].",
		  nullptr },
		{ "no container",
		  [&]() { m_project.m_init.m_climateDataFilePath.clear(); },
		  QString(),
		  [&]() { EXPECT_FALSE(exported().m_init.m_climateDataFilePath.isValid()); } },
		{ "unknown placeholder",
		  [&]() { m_project.m_materials.m_materialReferences[0].m_filename = KOR::Path("${Nowhere}/x.m6"); },
		  "~Nowhere", nullptr },
		{ "never saved",
		  [&]() { m_projectFile.clear(); m_project.m_materials.m_materialReferences.clear(); m_project.m_conditions.m_ccList.clear(); },
		  "Cannot copy file '' --> '" + m_dir + "/export/'.", nullptr },
		{ "unreadable project file",
		  [&]() { test::writeText(m_projectFile, "<HygrionProject>"); },
		  "Error processing copied project file.", nullptr },
		{ "cleaning fails",
		  [&]() {
			  HYGRION::Assignment a = m_project.m_assignments.m_assignmentList[2];
			  a.m_referenceName = "No such interface";
			  m_project.m_assignments.m_assignmentList.push_back(a);
			  save();
		  },
		  "~No such interface", nullptr },
		{ "the exported file cannot be written",
		  [&]() { m_project.m_init.m_lambdaSelection = static_cast<HYGRION::Init::lambdaSelection_t>(99); },
		  "Cannot write exported project file '" + m_export + "/two_layer_wall.h6p'.", nullptr },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_label);
		QDir(m_export).removeRecursively();
		m_project = original;
		m_projectFile = m_source + "/two_layer_wall.h6p";
		save();
		c.m_prepare();
		const bool ok = exportProject();
		if (c.m_message.isEmpty()) {
			EXPECT_TRUE(ok);
			EXPECT_TRUE(m_messages.isEmpty()) << m_messages.join("\n").toStdString();
			if (c.m_check)
				c.m_check();
			continue;
		}
		EXPECT_FALSE(ok);
		ASSERT_EQ(m_messages.size(), 1);
		if (c.m_message.startsWith("~"))
			EXPECT_TRUE(m_messages[0].contains(c.m_message.mid(1))) << m_messages[0].toStdString();
		else
			EXPECT_EQ(m_messages[0], c.m_message);
		EXPECT_FALSE(QFileInfo::exists(m_export));
	}
}


// Without material references and climate conditions: the project file and two empty folders.
TEST_F(HyrProjectExportTest, EmptyProjectGivesTheFileAndTwoFolders) {
	m_project = HYGRION::Project();
	save();
	ASSERT_TRUE(exportProject()) << m_messages.join("\n").toStdString();
	EXPECT_EQ(test::names(test::snapshot(m_export)), QStringList({ "climate", "materials", "two_layer_wall.h6p" }));
}
