// The main window's export commands on an open project: package export (which saves first),
// template with its rendered preview, the export members that other commands call, and the
// opening of a package at start-up.

#include <memory>

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

#include <HYGRION_Project.h>

#include "ExportTestSupport.h"
#include "GermanTexts.h"
#include "HyrMainWindow.h"
#include "MainWindowTestSupport.h"
#include "HyrZipArchive.h"

namespace {

class HyrMainWindowExportCommandsTest : public ::testing::Test {
protected:
	void SetUp() override {
		m_dir = QString::fromStdString(m_tmp.path());
		m_projectDir = m_dir + "/data";
		QDir().mkpath(m_projectDir);
		test::copyBrickMaterial(m_projectDir);
		// a climate file the solver can read: the FMU export refuses a project that "Check project" finds faults in
		ASSERT_TRUE(QDir().mkpath(m_projectDir + "/climate"));
		ASSERT_TRUE(QFile::copy(QString(HYGRION_EXAMPLES_DIR) + "/climate/OutdoorTemperature.ccd",
								m_projectDir + "/climate/OutdoorTemperature.ccd"));
		m_file = test::copyFixture("wall.h6p", m_projectDir);
		m_window.reset(new HyrMainWindow);
		m_window->show();
		handler().loadProject(m_window.get(), m_file);
		ASSERT_TRUE(handler().isValid());
	}
	void TearDown() override { test::closeWindowDiscarding(m_window); }

	HyrProjectHandler & handler() { return HyrProjectHandler::instance(); }
	HyrSettings & settings() { return m_settings.m_settings; }
	void trigger(const char * name) { test::action(*m_window, name)->trigger(); }

	test::TempDir					m_tmp;
	QString							m_dir;
	QString							m_projectDir;
	QString							m_file;
	test::SettingsScope				m_settings;
	test::ApplicationLog			m_log;
	std::unique_ptr<HyrMainWindow>	m_window;
};

} // namespace


// The export saves unsaved changes first, so that the package holds them.
TEST_F(HyrMainWindowExportCommandsTest, ExportActionSavesAndWritesThePackage) {
	HyrMainWindow::addUndoCommand(new test::CommentCommand("exported comment"));
	ASSERT_TRUE(handler().isModified());
	QDir().mkpath(m_dir + "/out");
	{
		test::ModalScript dialogs({ test::chooseFile(m_dir + "/out/backup"), test::click(QMessageBox::Ok) });
		trigger("actionFileExport");
		ASSERT_EQ(dialogs.count(), 2);
		EXPECT_EQ(dialogs.m_seen[1].m_text, "Export of project package 'backup.h6pp' complete.");
	}
	EXPECT_FALSE(handler().isModified());
	const QString package = m_dir + "/out/backup.h6pp";
	EXPECT_EQ(test::unzipNames(package), QStringList({ "climate/", "climate/OutdoorTemperature.ccd", "materials/",
													   "materials/brick_hygrothermal_7.m6", "wall.h6p" }));
	QString projectFile;
	ASSERT_TRUE(HyrMainWindow::extractProjectPackage(m_window.get(), package, m_dir + "/in", projectFile, true));
	HYGRION::Project p;
	p.readXML(projectFile.toStdString(), false);
	EXPECT_EQ(p.m_comment, "exported comment");
}


// Exports that the user cancels in their first dialog leave a saved, unchanged project as it is on
// disk: not rewritten (bytes and modification time), no sketch settings file written beside it,
// and still unmodified. The file's time is set an hour back, so that a rewrite within the same
// second would still show.
TEST_F(HyrMainWindowExportCommandsTest, CancelledExportsLeaveAnUnchangedProjectFileAlone) {
	struct Case {
		const char *	action;
		const char *	dialog;		// the class of the dialog cancelled
	};
	const Case cases[] = {
		{ "actionFileExport", "QFileDialog" },
		{ "actionFileExportFMU", "HyrFMIExportDialog" },
	};
	ASSERT_FALSE(handler().isModified());
	const QDateTime before = QDateTime::currentDateTime().addSecs(-3600);
	{
		QFile f(m_file);
		ASSERT_TRUE(f.open(QIODevice::ReadWrite) && f.setFileTime(before, QFileDevice::FileModificationTime));
	}
	const QByteArray bytes = test::fileBytes(m_file);
	const QStringList files = QDir(m_projectDir).entryList(QDir::Files | QDir::Hidden);
	for (const Case & c : cases) {
		{
			test::ModalScript dialogs({ test::cancel() });
			trigger(c.action);
			EXPECT_EQ(dialogs.classes(), c.dialog) << c.action << " "
				<< (dialogs.m_seen.empty() ? std::string() : dialogs.m_seen[0].m_text.toStdString());
		}
		EXPECT_EQ(test::fileBytes(m_file), bytes) << c.action;
		EXPECT_EQ(QFileInfo(m_file).fileTime(QFileDevice::FileModificationTime), before) << c.action;
		EXPECT_EQ(QDir(m_projectDir).entryList(QDir::Files | QDir::Hidden), files) << c.action;
		EXPECT_FALSE(handler().isModified()) << c.action;
	}
}


// The template goes into the template directory of the settings, with the construction view
// rendered as its preview; the project is not saved for it.
TEST_F(HyrMainWindowExportCommandsTest, TemplateActionWritesPackageAndPreview) {
	settings().m_directories[HyrSettings::DT_TEMPLATES] = m_dir + "/templates";
	HyrMainWindow::addUndoCommand(new test::CommentCommand("not saved"));
	{
		test::ModalScript dialogs({ test::enterText("Wall.h6p") });
		trigger("actionFileSaveAsTemplate");
		ASSERT_EQ(dialogs.count(), 1);
	}
	EXPECT_TRUE(handler().isModified());
	EXPECT_EQ(QDir(m_dir + "/templates").entryList(QDir::Files), QStringList({ "Wall.h6pp", "Wall.h6pp.png" }));
	const QImage preview(m_dir + "/templates/Wall.h6pp.png");
	ASSERT_FALSE(preview.isNull());
	EXPECT_EQ(preview.width(), preview.height());
	QString projectFile;
	ASSERT_TRUE(HyrMainWindow::extractProjectPackage(m_window.get(), m_dir + "/templates/Wall.h6pp", m_dir + "/in",
													 projectFile, true));
	HYGRION::Project p;
	p.readXML(projectFile.toStdString(), false);
	EXPECT_NE(p.m_comment, "not saved");
}


// The members other commands call: the export resolves the project's placeholders through the
// project handler; the remote solver's package has the top folder.
TEST_F(HyrMainWindowExportCommandsTest, ExportMembersUseTheOpenProject) {
	ASSERT_TRUE(m_window->exportProjectToDirectory(m_dir + "/dir", handler().project()));
	EXPECT_EQ(test::fileBytes(m_dir + "/dir/materials/brick_hygrothermal_7.m6"),
			  test::fileBytes(m_projectDir + "/materials/brick_hygrothermal_7.m6"));
	ASSERT_TRUE(m_window->exportProjectPackage(m_dir + "/job.h6pp", true));
	for (const QString & name : test::unzipNames(m_dir + "/job.h6pp"))
		EXPECT_TRUE(name.startsWith("wall_package/")) << name.toStdString();
}


// What the exported project file leaves out of what the user wrote (a comment inside a text) is
// named as the save names it, in the program's language: in the German program in German.
TEST_F(HyrMainWindowExportCommandsTest, ExportNamesWhatItLeavesOutInTheProgramsLanguage) {
	std::string project = test::fileBytes(m_file).toStdString();
	const std::size_t comment = project.find("</Comment>");
	ASSERT_NE(comment, std::string::npos);
	project.insert(comment, "<!-- as in the tender -->");
	ASSERT_TRUE(test::writeText(m_file, QByteArray::fromStdString(project)));
	ASSERT_TRUE(handler().closeProject(m_window.get()));
	handler().loadProject(m_window.get(), m_file);
	ASSERT_TRUE(handler().isValid());

	const std::string named = "' geschrieben: der Kommentar '<!-- as in the tender -->' im Element 'ProjectInfo/Comment': "
							  "ein Element, das einen Text enthält, behält keinen Kommentar.";
	{
		const test::German german;
		ASSERT_TRUE(german.m_loaded);
		ASSERT_TRUE(m_window->exportProjectToDirectory(m_dir + "/de", handler().project()));
	}
	ASSERT_TRUE(m_window->exportProjectToDirectory(m_dir + "/en", handler().project()));
	const std::string log = m_log.text();
	EXPECT_NE(log.find("Nicht in die Projektdatei '" + m_dir.toStdString() + "/de/wall.h6p" + named), std::string::npos)
		<< log;
	EXPECT_EQ(log.find("Not written to project file '" + m_dir.toStdString() + "/de/"), std::string::npos) << log;
	EXPECT_NE(log.find("Not written to project file '" + m_dir.toStdString() + "/en/wall.h6p': the comment '<!-- as in "
					   "the tender -->' in element 'ProjectInfo/Comment': an element that holds a text keeps no comment."),
			  std::string::npos) << log;
	// once each
	EXPECT_EQ(log.find("Nicht in die Projektdatei '" + m_dir.toStdString() + "/en/"), std::string::npos) << log;
}


// A package named on the command line is opened into the directory the user chooses.
TEST(HyrMainWindowExportStartUpTest, StartUpOpensAPackage) {
	test::TempDir tmp;
	const QString dir = QString::fromStdString(tmp.path());
	test::SettingsScope settings;
	test::ApplicationLog log;
	test::copyBrickMaterial(dir + "/packed");
	test::copyFixture("wall.h6p", dir + "/packed");
	QString error;
	ASSERT_TRUE(HyrZipArchive::packDirectory(dir + "/packed", dir + "/wall.h6pp", error)) << error.toStdString();
	QDir().mkpath(dir + "/start");
	settings.m_settings.m_initialProjectFile = dir + "/wall.h6pp";
	std::unique_ptr<HyrMainWindow> window;
	{
		test::ModalScript dialogs({ test::chooseFile(dir + "/start") });
		window.reset(new HyrMainWindow);
		ASSERT_EQ(dialogs.count(), 1);
	}
	ASSERT_TRUE(HyrProjectHandler::instance().isValid());
	EXPECT_EQ(HyrProjectHandler::instance().projectFile(), dir + "/start/wall.h6p");
	EXPECT_TRUE(QFile::exists(dir + "/start/materials/brick_hygrothermal_7.m6"));
	HyrProjectHandler::instance().closeProject(window.get());
}
