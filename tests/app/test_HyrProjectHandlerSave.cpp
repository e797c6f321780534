#include <regex>
#include <string>
#include <vector>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <HYGRION_Init.h>
#include <HYGRION_Project.h>

#include <QtVela_Directories.h>

#include "AppTestSupport.h"
#include "GermanTexts.h"
#include "HyrProjectHandler.h"
#include "HyrReportSettings.h"
#include "ReportTestSupport.h"

namespace {

/*! The file names in the folder, sorted (hidden ones included). */
QStringList folderEntries(const QString & dir) {
	return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

class HyrProjectHandlerSave : public ::testing::Test {
protected:
	void SetUp() override {
		m_dir = QString::fromStdString(m_tmp.path());
		test::copyBrickMaterial(m_dir);
	}

	/*! Loads the fixture from the test folder (copied there first, with its .rps when asked). */
	void load(const QString & fixture, bool withSketchFile = false) {
		const QString file = test::copyFixture(fixture, m_dir);
		if (withSketchFile)
			test::copyFixture("wall.rps", m_dir, QFileInfo(fixture).completeBaseName() + ".rps");
		m_handler.loadProject(nullptr, file);
		ASSERT_TRUE(m_handler.isValid());
	}

	/*! Opens 'file' and saves it as 'first', then opens that and saves it as 'second', each
		with its report sketch settings file.
	*/
	void saveTwice(const QString & file, const QString & first, const QString & second) {
		m_handler.loadProject(nullptr, file);
		ASSERT_TRUE(m_handler.isValid());
		ASSERT_EQ(m_handler.saveProject(nullptr, first), 0);
		ASSERT_TRUE(m_handler.closeProject(nullptr));
		m_handler.loadProject(nullptr, first);
		ASSERT_TRUE(m_handler.isValid());
		ASSERT_EQ(m_handler.saveProject(nullptr, second), 0);
	}

	/*! The bytes of the project file with the time of its save left out. */
	static std::string withoutEditTime(const QString & file) {
		static const std::regex stamp("lastEdited=\"[^\"]*\"");
		return std::regex_replace(test::fileBytes(file).toStdString(), stamp, "lastEdited=\"\"");
	}

	test::TempDir			m_tmp;
	QString					m_dir;
	test::SettingsScope		m_settings;
	test::ApplicationLog	m_log;
	HyrProjectHandler		m_handler;
};

} // namespace


TEST_F(HyrProjectHandlerSave, SaveAppendsTheExtensionAndWritesTheSketchFile) {
	load("wall.h6p", true);
	m_handler.setModified(13, nullptr);
	const QString target = m_dir + "/saved";
	ASSERT_TRUE(QDir().mkpath(target));
	test::HandlerSignals sent(m_handler);
	test::ModalScript dialogs;
	EXPECT_EQ(m_handler.saveProject(nullptr, target + "/wall"), 0);

	EXPECT_EQ(dialogs.count(), 0) << dialogs.classes();
	EXPECT_EQ(folderEntries(target), QStringList({ "wall.h6p", "wall.rps" }));
	EXPECT_EQ(test::sketchStoreOf(target + "/wall.rps").size(), 2u);
	EXPECT_TRUE(test::sketchStoreOf(target + "/wall.rps") == test::sketchStoreOf(test::appFixture("wall.rps")));
	EXPECT_EQ(m_handler.projectFile(), target + "/wall.h6p");
	EXPECT_FALSE(m_handler.isModified());
	EXPECT_EQ(m_settings.m_settings.m_recentProjects.value(0), target + "/wall.h6p");
	EXPECT_EQ(m_handler.lastReadTime(), QFileInfo(target + "/wall.h6p").fileTime(QFileDevice::FileModificationTime));
	const std::vector<std::string> expected = {
		"updateActions", "updateRecentProjects", "projectFileNameChanged(" + target.toStdString() + "/wall.h6p)"
	};
	EXPECT_EQ(sent.m_events, expected);

	// an upper-case extension is no project file extension
	EXPECT_EQ(m_handler.saveProject(nullptr, target + "/wall.H6P"), 0);
	EXPECT_EQ(m_handler.projectFile(), target + "/wall.H6P.h6p");
	EXPECT_TRUE(QFile::exists(target + "/wall.H6P.rps"));
}


TEST_F(HyrProjectHandlerSave, ExistingFileIsReplacedAndTheBackupRemoved) {
	load("wall.h6p");
	const QString file = m_handler.projectFile();
	// a stale backup occupies the name: replaced during the write, removed afterwards
	ASSERT_TRUE(test::writeText(file + ".bak", "stale"));
	m_handler.project().m_comment = "changed";
	EXPECT_EQ(m_handler.saveProject(nullptr, file), 0);
	EXPECT_FALSE(QFile::exists(file + ".bak"));
	EXPECT_NE(test::fileBytes(file).indexOf("<Comment>changed</Comment>"), -1);
}


TEST_F(HyrProjectHandlerSave, DatesAreStampedOnSave) {
	ASSERT_TRUE(test::newProject(m_handler, nullptr));
	const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
	EXPECT_EQ(m_handler.saveProject(nullptr, m_dir + "/new"), 0);
	const std::string created = m_handler.project().m_created;
	const QDateTime stamped = QDateTime::fromString(QString::fromStdString(created), Qt::TextDate);
	ASSERT_TRUE(stamped.isValid()) << created;
	EXPECT_GE(stamped, before);
	EXPECT_LE(stamped, QDateTime::currentDateTime().addSecs(1));
	EXPECT_EQ(m_handler.project().m_lastEdited, created);
	EXPECT_NE(test::fileBytes(m_dir + "/new.h6p").indexOf(QByteArray("created=\"") + created.c_str() + "\""), -1);

	// the creation date is set once; the last edit with every save
	m_handler.project().m_lastEdited = "earlier";
	EXPECT_EQ(m_handler.saveProject(nullptr, m_dir + "/new.h6p"), 0);
	EXPECT_EQ(m_handler.project().m_created, created);
	EXPECT_TRUE(QDateTime::fromString(QString::fromStdString(m_handler.project().m_lastEdited), Qt::TextDate).isValid());
}


TEST_F(HyrProjectHandlerSave, PathsBelowTheProjectDirectoryFollowTheProject) {
	ASSERT_TRUE(QDir().mkpath(m_dir + "/a/b"));
	const QString file = test::copyFixture("wall.h6p", m_dir + "/a/b", "p.h6p");
	test::copyBrickMaterial(m_dir + "/a/b");
	m_handler.loadProject(nullptr, file);
	ASSERT_TRUE(m_handler.isValid());
	HYGRION::MaterialReference database;
	database.m_displayName = "From the database";
	database.m_filename = KOR::Path("${Material Database}/brick.m6");
	database.m_color = KOR::Color(1, 2, 3);
	m_handler.project().m_materials.m_materialReferences.push_back(database);

	// the same directory: nothing changes
	EXPECT_EQ(m_handler.saveProject(nullptr, file), 0);
	EXPECT_EQ(m_handler.project().m_materials.m_materialReferences[0].m_filename.str(),
			  "${Project Directory}/materials/brick_hygrothermal_7.m6");

	// one directory up
	EXPECT_EQ(m_handler.saveProject(nullptr, m_dir + "/a/p.h6p"), 0);
	const HYGRION::Project & project = m_handler.project();
	EXPECT_EQ(project.m_materials.m_materialReferences[0].m_filename.str(), "${Project Directory}/b/materials/brick_hygrothermal_7.m6");
	EXPECT_EQ(project.m_materials.m_materialReferences[1].m_filename.str(), "${Material Database}/brick.m6");
	EXPECT_EQ(project.m_conditions.m_ccList[0].m_filename.str(), "${Project Directory}/b/climate/OutdoorTemperature.ccd");
	const QByteArray written = test::fileBytes(m_dir + "/a/p.h6p");
	EXPECT_NE(written.indexOf("${Project Directory}/b/materials/brick_hygrothermal_7.m6"), -1);
	EXPECT_NE(written.indexOf("${Material Database}/brick.m6"), -1);
	EXPECT_NE(written.indexOf("${Project Directory}/b/climate/OutdoorTemperature.ccd"), -1);
	// still the same file
	EXPECT_EQ(m_handler.replacePathPlaceholders(project.m_materials.m_materialReferences[0].m_filename).str(),
			  m_dir.toStdString() + "/a/b/materials/brick_hygrothermal_7.m6");

	// and into a sibling directory
	ASSERT_TRUE(QDir().mkpath(m_dir + "/c"));
	EXPECT_EQ(m_handler.saveProject(nullptr, m_dir + "/c/p.h6p"), 0);
	EXPECT_EQ(m_handler.project().m_materials.m_materialReferences[0].m_filename.str(),
			  "${Project Directory}/../a/b/materials/brick_hygrothermal_7.m6");
	// the same file (a new path folds the "..")
	EXPECT_EQ(KOR::Path(m_handler.replacePathPlaceholders(m_handler.project().m_materials.m_materialReferences[0].m_filename).str()).str(),
			  m_dir.toStdString() + "/a/b/materials/brick_hygrothermal_7.m6");
}


TEST_F(HyrProjectHandlerSave, FailedSaveChangesNothing) {
	struct Case {
		const char *	name;
		bool			targetExists;
		std::function<void(HYGRION::Project &)>	spoil;
	};
	const Case cases[] = {
		// a value without file keyword: the project cannot be written at all
		{ "other/wall.h6p", true, [](HYGRION::Project & p) { p.m_init.m_lambdaSelection = static_cast<HYGRION::Init::lambdaSelection_t>(99); } },
		// the target folder does not exist
		{ "missing/wall.h6p", false, [](HYGRION::Project &) {} },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		if (m_handler.isValid())
			m_handler.destroyProject();
		load("wall.h6p");
		c.spoil(m_handler.project());
		m_handler.setModified(13, nullptr);
		const QString target = m_dir + "/" + c.name;
		const QByteArray previous = "<HygrionProject>what the user had</HygrionProject>\n";
		if (c.targetExists) {
			ASSERT_TRUE(QDir().mkpath(QFileInfo(target).path()));
			ASSERT_TRUE(test::writeText(target, previous));
		}
		const QString projectFile = m_handler.projectFile();
		const std::string materialPath = m_handler.project().m_materials.m_materialReferences[0].m_filename.str();
		const std::string climatePath = m_handler.project().m_conditions.m_ccList[0].m_filename.str();

		test::HandlerSignals sent(m_handler);
		test::ModalScript dialogs({ test::click(QMessageBox::Ok) });
		EXPECT_EQ(m_handler.saveProject(nullptr, target), 1);

		ASSERT_EQ(dialogs.count(), 1) << dialogs.classes();
		EXPECT_EQ(dialogs.m_seen[0].m_title, "Saving failed");
		EXPECT_EQ(dialogs.m_seen[0].m_text, QString("Error while saving project file, see error log file '%1' for details.")
											.arg(QtVela::Directories::globalLogFile()));
		EXPECT_TRUE(sent.m_events.empty());
		EXPECT_TRUE(m_handler.isModified());
		EXPECT_EQ(m_handler.projectFile(), projectFile);
		EXPECT_EQ(m_handler.project().m_materials.m_materialReferences[0].m_filename.str(), materialPath);
		EXPECT_EQ(m_handler.project().m_conditions.m_ccList[0].m_filename.str(), climatePath);
		if (c.targetExists) {
			EXPECT_EQ(test::fileBytes(target), previous);
			// no temporary file; the backup of the previous file stays beside it
			EXPECT_EQ(folderEntries(QFileInfo(target).path()), QStringList({ "wall.h6p", "wall.h6p.bak" }));
		}
		else {
			EXPECT_FALSE(QFileInfo::exists(QFileInfo(target).path()));
		}
		EXPECT_FALSE(QFile::exists(QFileInfo(target).path() + "/wall.rps"));
		EXPECT_NE(m_log.text().find("Error writing project file '" + target.toStdString() + "'"), std::string::npos);
	}
}


TEST_F(HyrProjectHandlerSave, UnwritableSketchFileOnlyWarns) {
	load("wall.h6p", true);
	// a folder occupies the name of the sketch settings file
	ASSERT_TRUE(QDir().mkpath(m_dir + "/out/wall.rps"));
	EXPECT_EQ(m_handler.saveProject(nullptr, m_dir + "/out/wall.h6p"), 0);
	EXPECT_TRUE(QFile::exists(m_dir + "/out/wall.h6p"));
	EXPECT_FALSE(m_handler.isModified());
	EXPECT_NE(m_log.text().find("Cannot write report sketch settings file '" + m_dir.toStdString() + "/out/wall.rps'."),
			  std::string::npos);
}


TEST_F(HyrProjectHandlerSave, SaveAsAsksForTheName) {
	load("wall.h6p");
	ASSERT_TRUE(QDir().mkpath(m_dir + "/d"));
	test::HandlerSignals sent(m_handler);
	{
		test::ModalScript dialogs({ test::chooseFile(m_dir + "/d/wall") });
		EXPECT_EQ(m_handler.saveProjectAs(nullptr), 0);
		ASSERT_EQ(dialogs.count(), 1);
		EXPECT_EQ(dialogs.m_seen[0].m_className, "QFileDialog");
		EXPECT_EQ(dialogs.m_seen[0].m_title, "Specify Hygrion project file");
	}
	const std::string written = "projectFileNameChanged(" + m_dir.toStdString() + "/d/wall.h6p)";
	EXPECT_EQ(sent.m_events, std::vector<std::string>({ "updateActions", "updateRecentProjects", written, written }));
	EXPECT_TRUE(QFile::exists(m_dir + "/d/wall.h6p"));

	sent.m_events.clear();
	{
		test::ModalScript dialogs({ test::cancel() });
		EXPECT_EQ(m_handler.saveProjectAs(nullptr), 2);
	}
	{
		test::ModalScript dialogs({ test::chooseFile(m_dir + "/d/.h6p"), test::click(QMessageBox::Ok) });
		EXPECT_EQ(m_handler.saveProjectAs(nullptr), 2);
		ASSERT_EQ(dialogs.count(), 2) << dialogs.classes();
		EXPECT_EQ(dialogs.m_seen[1].m_title, "Invalid file name");
		EXPECT_EQ(dialogs.m_seen[1].m_text, "Please enter a valid file name!");
	}
	EXPECT_TRUE(sent.m_events.empty());
	EXPECT_FALSE(QFile::exists(m_dir + "/d/.h6p"));
}


TEST_F(HyrProjectHandlerSave, CloseAsksOnlyForUnsavedChanges) {
	// unchanged: no question
	load("wall.h6p");
	{
		test::ModalScript dialogs;
		test::HandlerSignals sent(m_handler);
		EXPECT_TRUE(m_handler.closeProject(nullptr));
		EXPECT_EQ(dialogs.count(), 0);
		EXPECT_EQ(sent.m_events, std::vector<std::string>({ "updateActions" }));
		EXPECT_FALSE(m_handler.isValid());
	}
	EXPECT_TRUE(m_handler.closeProject(nullptr));	// nothing open

	const QByteArray original = test::fileBytes(test::appFixture("wall.h6p"));
	struct Case {
		QMessageBox::StandardButton	answer;
		bool						closed;
		bool						written;
	};
	const Case cases[] = {
		{ QMessageBox::Cancel, false, false },
		{ QMessageBox::Discard, true, false },
		{ QMessageBox::Save, true, true },
	};
	for (const Case & c : cases) {
		if (m_handler.isValid())
			m_handler.destroyProject();
		load("wall.h6p");
		m_handler.project().m_comment = "edited";
		m_handler.setModified(13, nullptr);
		test::ModalScript dialogs({ test::click(c.answer) });
		EXPECT_EQ(m_handler.closeProject(nullptr), c.closed);
		ASSERT_EQ(dialogs.count(), 1);
		EXPECT_EQ(dialogs.m_seen[0].m_title, "Save project before closing");
		EXPECT_EQ(dialogs.m_seen[0].m_text, "Would you like to save the project before closing it?");
		EXPECT_EQ(m_handler.isValid(), !c.closed);
		EXPECT_EQ(test::fileBytes(m_dir + "/wall.h6p").indexOf("<Comment>edited</Comment>") != -1, c.written);
	}
}


TEST_F(HyrProjectHandlerSave, SaveOnCloseOfAnUnnamedProjectAsksForTheName) {
	ASSERT_TRUE(test::newProject(m_handler, nullptr));
	{
		test::ModalScript dialogs({ test::click(QMessageBox::Save), test::cancel() });
		EXPECT_FALSE(m_handler.closeProject(nullptr));
		EXPECT_EQ(dialogs.classes(), "QMessageBox, QFileDialog");
		EXPECT_TRUE(m_handler.isValid());
		EXPECT_TRUE(m_handler.isModified());
	}
	{
		test::ModalScript dialogs({ test::click(QMessageBox::Save), test::chooseFile(m_dir + "/named.h6p") });
		EXPECT_TRUE(m_handler.closeProject(nullptr));
		EXPECT_FALSE(m_handler.isValid());
		EXPECT_TRUE(QFile::exists(m_dir + "/named.h6p"));
	}
}


TEST_F(HyrProjectHandlerSave, ReloadDropsChangesWithoutAsking) {
	load("wall.h6p");
	m_handler.project().m_comment = "not saved";
	m_handler.setModified(13, nullptr);
	test::ModalScript dialogs;
	m_handler.reloadProject(nullptr);
	EXPECT_EQ(dialogs.count(), 0) << dialogs.classes();
	ASSERT_TRUE(m_handler.isValid());
	EXPECT_FALSE(m_handler.isModified());
	EXPECT_EQ(m_handler.project().m_comment, "A brick wall in two elements, for the main program's tests.");
}


TEST_F(HyrProjectHandlerSave, RoundTripKeepsProjectAndSketchSettings) {
	const QString original = test::copyFixture("../project/every_section_3.h6p", m_dir, "every_section.h6p");
	test::copyFixture("wall.rps", m_dir, "every_section.rps");
	ASSERT_NO_FATAL_FAILURE(saveTwice(original, m_dir + "/first.h6p", m_dir + "/second.h6p"));

	const std::string first = withoutEditTime(m_dir + "/first.h6p");
	const std::string second = withoutEditTime(m_dir + "/second.h6p");
	EXPECT_EQ(first, second);
	EXPECT_NE(first.find("<MaterialReference name=\"Lime plaster\""), std::string::npos);
	EXPECT_NE(first.find("created=\"2024-03-01 10:15\""), std::string::npos);
	const HyrReportSettings::SketchSettingsMap fixture = test::sketchStoreOf(test::appFixture("wall.rps"));
	EXPECT_TRUE(test::sketchStoreOf(m_dir + "/first.rps") == fixture);
	EXPECT_EQ(test::fileBytes(m_dir + "/second.rps"), test::fileBytes(m_dir + "/first.rps"));

	// a project without sketch file starts from the defaults, not from the previous project's:
	// its save writes no sketch file
	ASSERT_TRUE(m_handler.closeProject(nullptr));
	const QString plain = test::copyFixture("wall.h6p", m_dir, "plain.h6p");
	m_handler.loadProject(nullptr, plain);
	ASSERT_TRUE(m_handler.isValid());
	EXPECT_TRUE(m_settings.m_settings.m_reportSettings->m_sketchSettings.empty());
	ASSERT_EQ(m_handler.saveProject(nullptr, plain), 0);
	EXPECT_FALSE(QFile::exists(m_dir + "/plain.rps"));
}


// The sketch settings only dress the sketches: a file that cannot be read opens the project
// with the default sketches and stays until a save has sketch settings to write.
TEST_F(HyrProjectHandlerSave, InvalidSketchFileOpensTheProjectWithDefaultSketches) {
	struct Case {
		QByteArray		content;
		const char *	logged;
	};
	const Case cases[] = {
		{ test::fileBytes(test::appFixture("other_root.rps")), "Expected HygrionProjectReportSketchSettings as root node in XML file." },
		// cut off inside an element
		{ test::fileBytes(test::appFixture("wall.rps")).left(300), "Error reading Element value." },
		{ test::fileBytes(test::appFixture("wall.rps")).replace("FrameType=\"16\"", "FrameType=\"x\""),
		  "Invalid format of xml element 'SketchSetting' in section 'HygrionProjectReportSketchSettings'" },
	};
	HyrReportSettings & reportSettings = *m_settings.m_settings.m_reportSettings;
	for (const Case & c : cases) {
		SCOPED_TRACE(c.logged);
		if (m_handler.isValid())
			m_handler.destroyProject();
		const QString file = test::copyFixture("wall.h6p", m_dir);
		const QString sketchFile = m_dir + "/wall.rps";
		ASSERT_TRUE(test::writeText(sketchFile, c.content));
		// sketch settings of a project opened before
		reportSettings.m_sketchSettings[HyrReportSettings::SketchKey(4, 1)] = V2D::ConstructionViewSettings();
		test::ModalScript dialogs;
		m_handler.loadProject(nullptr, file);
		EXPECT_EQ(dialogs.count(), 0) << dialogs.classes();
		ASSERT_TRUE(m_handler.isValid());
		EXPECT_FALSE(m_handler.isModified());
		EXPECT_TRUE(reportSettings.m_sketchSettings.empty());
		const std::string log = m_log.text();
		EXPECT_NE(log.find(c.logged), std::string::npos);
		EXPECT_NE(log.find("Report sketch settings file '" + sketchFile.toStdString()
						   + "' could not be read; default sketch settings are used."), std::string::npos);

		// saved without sketch settings: the broken file stays
		ASSERT_EQ(m_handler.saveProject(nullptr, file), 0);
		EXPECT_EQ(test::fileBytes(sketchFile), c.content);
	}
	// a save with sketch settings replaces it, and its backup keeps it
	const QByteArray broken = test::fileBytes(m_dir + "/wall.rps");
	reportSettings.setSketchSettings(4, 1, V2D::ConstructionViewSettings());
	ASSERT_EQ(m_handler.saveProject(nullptr, m_handler.projectFile()), 0);
	EXPECT_EQ(test::fileBytes(m_dir + "/wall.rps.bak"), broken);
	EXPECT_EQ(test::sketchStoreOf(m_dir + "/wall.rps").size(), 1u);
}


// Another project never takes over the sketch settings of the one before.
TEST_F(HyrProjectHandlerSave, NewCloseAndOpenEmptyTheSketchSettings) {
	HyrReportSettings & reportSettings = *m_settings.m_settings.m_reportSettings;
	load("wall.h6p", true);
	EXPECT_EQ(reportSettings.m_sketchSettings.size(), 2u);
	EXPECT_TRUE(m_handler.closeProject(nullptr));
	EXPECT_TRUE(reportSettings.m_sketchSettings.empty());

	load("wall.h6p", true);
	ASSERT_EQ(reportSettings.m_sketchSettings.size(), 2u);
	m_handler.destroyProject();
	// an open of a project without sketch file
	const QString plain = test::copyFixture("wall.h6p", m_dir, "plain.h6p");
	m_handler.loadProject(nullptr, plain);
	ASSERT_TRUE(m_handler.isValid());
	EXPECT_TRUE(reportSettings.m_sketchSettings.empty());

	// sketch settings changed in the open project go with it
	reportSettings.setSketchSettings(16, 0, V2D::ConstructionViewSettings());
	{
		test::ModalScript dialogs({ test::click(QMessageBox::Discard) });
		EXPECT_TRUE(m_handler.closeProject(nullptr));
		EXPECT_EQ(dialogs.classes(), "QMessageBox");
	}
	EXPECT_TRUE(reportSettings.m_sketchSettings.empty());

	// and a new project starts without any
	reportSettings.setSketchSettings(16, 0, V2D::ConstructionViewSettings());
	ASSERT_TRUE(test::newProject(m_handler, nullptr));
	EXPECT_TRUE(reportSettings.m_sketchSettings.empty());
}


// What a user wrote around the root element, a comment in front of it, a processing instruction
// and a comment behind it, stays from save to save at its place; a comment inside the project
// name, which would change the name, cannot be kept and is named in a warning of the save (the
// log). Opened and saved twice, the project files are the same but for the time of the save.
TEST_F(HyrProjectHandlerSave, CommentsAndInstructionsAroundTheRootStayFromSaveToSave) {
	std::string text = test::fileBytes(test::appFixture("wall.h6p")).toStdString();
	const std::string root = "<HygrionProject ";
	text.insert(text.find(root), "<!-- wall of the north side -->\n<?hygrion-review by=\"ab\"?>\n");
	text += "<!-- measured 2025 -->\n";
	const std::string comment = "<Comment>A brick wall";
	text.insert(text.find(comment), "<ProjectName>Wall<!-- as in the tender --></ProjectName>\n\t\t");
	const QString file = m_dir + "/commented.h6p";
	ASSERT_TRUE(test::writeText(file, QByteArray::fromStdString(text)));

	const QString first = m_dir + "/first.h6p";
	const QString second = m_dir + "/second.h6p";
	ASSERT_NO_FATAL_FAILURE(saveTwice(file, first, second));
	EXPECT_EQ(m_handler.project().m_projectName, "Wall");

	const std::string saved = withoutEditTime(first);
	EXPECT_EQ(withoutEditTime(second), saved);
	// in their places: behind the declaration, in front of the root; behind the root's end
	const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<!-- wall of the north side -->\n"
							 "<?hygrion-review by=\"ab\"?>\n<HygrionProject ";
	EXPECT_EQ(saved.substr(0, head.size()), head);
	const std::string tail = "</HygrionProject>\n<!-- measured 2025 -->\n";
	ASSERT_GE(saved.size(), tail.size());
	EXPECT_EQ(saved.substr(saved.size() - tail.size()), tail) << saved;
	EXPECT_NE(saved.find("<ProjectName>Wall</ProjectName>"), std::string::npos) << saved;

	// the first save names the comment it could not keep; the second file has none to lose
	const std::string log = m_log.text();
	const std::string warning = "Not written to project file '" + first.toStdString() + "': the comment '<!-- as in the "
								"tender -->' in element 'ProjectInfo/ProjectName': an element that holds a text keeps "
								"no comment.";
	EXPECT_NE(log.find(warning), std::string::npos) << log;
	EXPECT_EQ(log.find("Not written to project file '" + second.toStdString()), std::string::npos) << log;
}


// Every comment and processing instruction a user writes into the project file and into its
// report sketch file, in front of the root, inside the tree or behind the root, empty ones,
// several in a row and ones holding references, stays at its place from save to save; what
// stands in a text (it would change the text) is named in a warning of the first save instead.
// Opened and saved twice, the project files are the same but for the time of the save, the
// sketch files the same byte for byte.
TEST_F(HyrProjectHandlerSave, EveryCommentAndInstructionStaysFromSaveToSaveOrIsNamed) {
	enum Place { BEFORE, BETWEEN, DEEP, IN_TEXT, AFTER };
	struct Case {
		Place		place;
		std::string	written;		// what the user wrote there, in both files
		std::string	project;		// how the saved project file holds it, with a neighbour
		std::string	sketch;			// the same for the saved sketch file
		std::string	inProject;		// the element named in the warnings when it is not kept
		std::string	inSketch;
	};
	const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n";
	const std::string projectRoot = "\n<HygrionProject ";
	const std::string sketchRoot = "\n<HygrionProjectReportSketchSettings ";
	const std::string projectEnd = "</HygrionProject>\n";
	const std::string sketchEnd = "</HygrionProjectReportSketchSettings>\n";
	const std::string materials = "\n\t<Materials>";
	const std::string editorSketch = "\n\t<SketchSetting FrameType=\"16\"";
	const std::string climate = "\n\t\t<ClimateConditions>";
	const std::string fontSize = "\n\t\t\t<LabelFontSize>";
	const Case cases[] = {
		// (the sketch file begins with a comment of its own)
		{ BEFORE, "<!---->", head + "<!---->" + projectRoot, "-->\n<!---->" + sketchRoot, "", "" },
		{ AFTER, "<!---->", projectEnd + "<!---->\n", sketchEnd + "<!---->\n", "", "" },
		{ BETWEEN, "<!---->", "\t<!---->" + materials, "\t<!---->" + editorSketch, "", "" },
		{ DEEP, "<!---->", "\t\t<!---->" + climate, "\t\t\t<!---->" + fontSize, "", "" },
		{ BEFORE, "<!-- a --><?review by=\"ab\"?><!---->", head + "<!-- a -->\n<?review by=\"ab\"?>\n<!---->" + projectRoot,
		  "-->\n<!-- a -->\n<?review by=\"ab\"?>\n<!---->" + sketchRoot, "", "" },
		{ BETWEEN, "<?review by=\"ab\"?>", "\t<?review by=\"ab\"?>" + materials, "\t<?review by=\"ab\"?>" + editorSketch,
		  "", "" },
		{ DEEP, "<!--1--><?pi?><!----><!--2-->", "\t\t<!--1-->\n\t\t<?pi?>\n\t\t<!---->\n\t\t<!--2-->" + climate,
		  "\t\t\t<!--1-->\n\t\t\t<?pi?>\n\t\t\t<!---->\n\t\t\t<!--2-->" + fontSize, "", "" },
		{ AFTER, "<?end?>\n<!-- behind -->", projectEnd + "<?end?>\n<!-- behind -->\n",
		  sketchEnd + "<?end?>\n<!-- behind -->\n", "", "" },
		{ BETWEEN, "<!-- &amp; &#x41; &lt; -->", "\t<!-- &amp; &#x41; &lt; -->" + materials,
		  "\t<!-- &amp; &#x41; &lt; -->" + editorSketch, "", "" },
		{ DEEP, "<?pi a=\"&amp;\"?>", "\t\t<?pi a=\"&amp;\"?>" + climate, "\t\t\t<?pi a=\"&amp;\"?>" + fontSize, "", "" },
		{ AFTER, "<!--", projectEnd + "<!---->\n", sketchEnd + "<!---->\n", "", "" },
		// a text of the writer's own comments where the writer writes none, or twice where the
		// project writer writes it once (in front of its materials): the user's, kept
		{ DEEP, "<!--List of all materials used in this construction-->",
		  "\t\t<!--List of all materials used in this construction-->" + climate,
		  "\t\t\t<!--List of all materials used in this construction-->" + fontSize, "", "" },
		{ DEEP, "<!--Options for one 2D sketch used in 2D report-->",
		  "\t\t<!--Options for one 2D sketch used in 2D report-->" + climate,
		  "\t\t\t<!--Options for one 2D sketch used in 2D report-->" + fontSize, "", "" },
		{ BETWEEN, "<!--List of all materials used in this construction--><!--List of all materials used in this "
		  "construction-->", "\t<!--List of all materials used in this construction-->\n\t<!--List of all materials used "
		  "in this construction-->" + materials, "\t<!--List of all materials used in this construction-->\n\t<!--List of "
		  "all materials used in this construction-->" + editorSketch, "", "" },
		{ IN_TEXT, "<!-- as in the tender -->", "<Comment>A brick wall", "<LabelUnit>mm</LabelUnit>", "ProjectInfo/Comment",
		  "SketchSetting/Sketch2DOptions/LabelUnit" },
		{ IN_TEXT, "<!---->", "<Comment>A brick wall", "<LabelUnit>mm</LabelUnit>", "ProjectInfo/Comment",
		  "SketchSetting/Sketch2DOptions/LabelUnit" },
		{ IN_TEXT, "<?pi?>", "<Comment>A brick wall", "<LabelUnit>mm</LabelUnit>", "ProjectInfo/Comment",
		  "SketchSetting/Sketch2DOptions/LabelUnit" },
	};
	const std::string projectText = test::fileBytes(test::appFixture("wall.h6p")).toStdString();
	const std::string sketchText = test::fileBytes(test::appFixture("wall.rps")).toStdString();
	// inserts 'text' in front of the first 'at' of 'content', or appends it without 'at'
	const auto inserted = [](std::string content, const std::string & at, const std::string & text) {
		if (at.empty())
			return content + text;
		const std::size_t pos = content.find(at);
		EXPECT_NE(pos, std::string::npos) << at;
		return pos == std::string::npos ? content : content.insert(pos, text);
	};
	int n = 0;
	for (const Case & c : cases) {
		SCOPED_TRACE(c.written);
		++n;
		const char * const projectPlaces[] = { "<HygrionProject ", "\t<Materials>", "\t\t<ClimateConditions>",
												" for the main program's tests.</Comment>", "" };
		const char * const sketchPlaces[] = { "<HygrionProjectReportSketchSettings ", "\t<SketchSetting FrameType=\"16\"",
											  "\t\t\t<LabelFontSize>", "</LabelUnit>", "" };
		const QString name = m_dir + "/commented" + QString::number(n);
		// on a line of its own in front of an element; at the end as the file's last bytes
		const std::string text = c.written + (c.place == IN_TEXT || c.place == AFTER ? "" : "\n");
		ASSERT_TRUE(test::writeText(name + ".h6p", QByteArray::fromStdString(inserted(projectText, projectPlaces[c.place], text))));
		ASSERT_TRUE(test::writeText(name + ".rps", QByteArray::fromStdString(inserted(sketchText, sketchPlaces[c.place], text))));

		const QString first = m_dir + "/first" + QString::number(n);
		const QString second = m_dir + "/second" + QString::number(n);
		ASSERT_NO_FATAL_FAILURE(saveTwice(name + ".h6p", first + ".h6p", second + ".h6p"));
		ASSERT_TRUE(m_handler.closeProject(nullptr));

		const std::string savedProject = withoutEditTime(first + ".h6p");
		EXPECT_EQ(withoutEditTime(second + ".h6p"), savedProject);
		const std::string savedSketch = test::fileBytes(first + ".rps").toStdString();
		EXPECT_EQ(test::fileBytes(second + ".rps").toStdString(), savedSketch);
		EXPECT_NE(savedProject.find(c.project), std::string::npos) << savedProject;
		EXPECT_NE(savedSketch.find(c.sketch), std::string::npos) << savedSketch;

		// named by the first save only, where it is not kept
		const std::string log = m_log.text();
		const std::string projectWarning = "Not written to project file '" + first.toStdString() + ".h6p': ";
		const std::string sketchWarning = "Not written to report sketch file '" + first.toStdString() + ".rps': ";
		if (c.inProject.empty()) {
			EXPECT_EQ(log.find(projectWarning), std::string::npos) << log;
			EXPECT_EQ(log.find(sketchWarning), std::string::npos) << log;
		}
		else {
			const bool comment = c.written.rfind("<!--", 0) == 0;
			const std::string reason = comment ? "': an element that holds a text keeps no comment."
											   : "': an element that holds a text keeps no processing instruction.";
			const std::string what = comment ? "the comment '" : "the processing instruction '";
			EXPECT_NE(log.find(projectWarning + what + c.written + "' in element '" + c.inProject + reason),
					  std::string::npos) << log;
			EXPECT_NE(log.find(sketchWarning + what + c.written + "' in element '" + c.inSketch + reason),
					  std::string::npos) << log;
		}
		EXPECT_EQ(log.find("Not written to project file '" + second.toStdString()), std::string::npos) << log;
		EXPECT_EQ(log.find("Not written to report sketch file '" + second.toStdString()), std::string::npos) << log;
	}
}


// In the German program the save names what it leaves out in German.
TEST_F(HyrProjectHandlerSave, WhatASaveLeavesOutIsNamedInTheProgramsLanguage) {
	const test::German german;
	ASSERT_TRUE(german.m_loaded);
	std::string project = test::fileBytes(test::appFixture("wall.h6p")).toStdString();
	project.insert(project.find("</Comment>"), "<!-- as in the tender -->");
	project.insert(project.find("<HygrionProject "), "<!DOCTYPE HygrionProject>\n");
	project.insert(project.find("\t<Materials>"), "<!ELEMENT x>\n");
	std::string sketch = test::fileBytes(test::appFixture("wall.rps")).toStdString();
	sketch.insert(sketch.find("</LabelUnit>"), "<?pi?>");
	const QString file = m_dir + "/commented.h6p";
	ASSERT_TRUE(test::writeText(file, QByteArray::fromStdString(project)));
	ASSERT_TRUE(test::writeText(m_dir + "/commented.rps", QByteArray::fromStdString(sketch)));

	m_handler.loadProject(nullptr, file);
	ASSERT_TRUE(m_handler.isValid());
	const QString saved = m_dir + "/saved.h6p";
	ASSERT_EQ(m_handler.saveProject(nullptr, saved), 0);
	const std::string log = m_log.text();
	const std::string inProject = "Nicht in die Projektdatei '" + saved.toStdString() + "' geschrieben: ";
	for (const std::string & line : {
			 inProject + "der Kommentar '<!-- as in the tender -->' im Element 'ProjectInfo/Comment': ein Element, das "
						 "einen Text enthält, behält keinen Kommentar.",
			 inProject + "'<!ELEMENT x>' im Element 'HygrionProject': dort bleiben nur Kommentare und "
						 "Verarbeitungsanweisungen erhalten.",
			 inProject + "'<!DOCTYPE HygrionProject>' außerhalb des Wurzelelements: dort bleiben nur Kommentare und "
						 "Verarbeitungsanweisungen erhalten.",
			 "Nicht in die Datei der Skizzeneinstellungen für Berichte '" + m_dir.toStdString() + "/saved.rps' "
			 "geschrieben: die Verarbeitungsanweisung '<?pi?>' im Element 'SketchSetting/Sketch2DOptions/LabelUnit': "
			 "ein Element, das einen Text enthält, behält keine Verarbeitungsanweisung." })
		EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
	EXPECT_EQ(log.find("Not written"), std::string::npos) << log;
}
