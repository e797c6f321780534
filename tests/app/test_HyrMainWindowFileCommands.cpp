#include <string>

#include <QAction>
#include <QDateTime>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QImage>
#include <QMenu>
#include <QSettings>
#include <QThread>
#include <QTimer>
#include <QLineEdit>
#include <QUndoCommand>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <HYGRION_Project.h>

#include "AppTestSupport.h"
#include "HyrButtonBar.h"
#include "HyrConstructionWidget.h"
#include "HyrMainWindow.h"
#include "HyrWelcomeScreen.h"
#include "HyrZipArchive.h"
#include "MainWindowTestSupport.h"
#include "UrlRecorder.h"

namespace {

using test::CommentCommand;
using test::action;

const char * const WALL_COMMENT = "A brick wall in two elements, for the main program's tests.";

/*! The thumbnail file of a project file name. */
QString thumbnailOf(const QString & projectFileName) {
	return QtVela::Directories::userDataDir() + "/thumbs/" + projectFileName + ".png";
}

QDateTime fileTime(const QString & path) {
	return QFileInfo(path).fileTime(QFileDevice::FileModificationTime);
}

bool setFileTime(const QString & path, const QDateTime & time) {
	QFile f(path);
	return f.open(QIODevice::ReadWrite) && f.setFileTime(time, QFileDevice::FileModificationTime);
}

/*! What the project writer makes of the project: the bytes of a complete write. */
QByteArray projectText(const HYGRION::Project & project, const QString & path) {
	EXPECT_TRUE(project.writeXML(path.toStdString(), true));
	return test::fileBytes(path);
}

/*! Every file and folder below 'dir' (hidden ones included), relative, sorted, each file with
	its bytes.
*/
std::vector<std::pair<QString, QByteArray>> tree(const QString & dir) {
	std::vector<std::pair<QString, QByteArray>> entries;
	QDirIterator it(dir, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
					QDirIterator::Subdirectories);
	while (it.hasNext()) {
		const QString path = it.next();
		entries.emplace_back(QDir(dir).relativeFilePath(path), QFileInfo(path).isDir() ? QByteArray("<dir>")
																					   : test::fileBytes(path));
	}
	std::sort(entries.begin(), entries.end());
	return entries;
}

class HyrMainWindowFileCommandsTest : public ::testing::Test {
protected:
	void SetUp() override {
		m_dir = QString::fromStdString(m_tmp.path());
		test::copyBrickMaterial(m_dir);
		m_file = test::copyFixture("wall.h6p", m_dir);
		// thumbnails of earlier tests in the same process
		QDir(QtVela::Directories::userDataDir() + "/thumbs").removeRecursively();
		m_window.reset(new HyrMainWindow);
		m_window->show();
	}
	void TearDown() override {
		// a project left open goes without question
		handler().m_reloadProject = false;
		if (handler().isValid()) {
			test::ModalScript dialogs({ test::click(QMessageBox::Discard) });
			handler().closeProject(m_window.get());
		}
		m_window.reset();
	}

	HyrProjectHandler & handler() { return HyrProjectHandler::instance(); }
	HyrSettings & settings() { return m_settings.m_settings; }
	QString lastFileOpenDirectory() {
		return settings().m_propertyMap.value(HyrSettings::PT_LAST_FILE_OPEN_DIRECTORY).toString();
	}
	QString lastExampleSaveDirectory() {
		return QSettings(HYR_ORGANIZATION, HYR_APPLICATION_NAME).value("LastExampleSaveDirectory").toString();
	}
	void open(const QString & file) {
		handler().loadProject(m_window.get(), file);
		ASSERT_TRUE(handler().isValid());
	}
	void trigger(const char * name) { action(*m_window, name)->trigger(); }

	test::TempDir					m_tmp;
	QString							m_dir;
	QString							m_file;
	test::SettingsScope				m_settings;
	test::ApplicationLog			m_log;
	std::unique_ptr<HyrMainWindow>	m_window;
};

} // namespace


TEST_F(HyrMainWindowFileCommandsTest, NewAsksToSaveFirstAndShowsTheConstruction) {
	open(m_file);
	HyrMainWindow::addUndoCommand(new CommentCommand("unsaved"));
	trigger("actionViewShowProjectInformation");
	HyrButtonBar * bar = m_window->findChild<HyrButtonBar *>();
	ASSERT_EQ(bar->m_currentView, 0);
	{
		test::ModalScript dialogs({ test::click(QMessageBox::Cancel) });
		trigger("actionFileNew");
		EXPECT_EQ(dialogs.classes(), "QMessageBox");
		EXPECT_EQ(dialogs.m_seen[0].m_title, "Save project before closing");
	}
	EXPECT_EQ(handler().projectFile(), m_file);
	EXPECT_EQ(handler().project().m_comment, "unsaved");
	EXPECT_EQ(bar->m_currentView, 0);
	{
		test::ModalScript dialogs({ test::click(QMessageBox::Discard), test::finishNewProjectWizard() });
		// the welcome page's button leads to the same command
		emit m_window->findChild<HyrWelcomeScreen *>()->newProjectClicked();
		EXPECT_EQ(dialogs.classes(), "QMessageBox, HyrNewProjectWizardDialog");
	}
	ASSERT_TRUE(handler().isValid());
	EXPECT_TRUE(handler().projectFile().isEmpty());
	EXPECT_EQ(bar->m_currentView, 1);
	EXPECT_TRUE(m_window->findChild<HyrConstructionWidget *>()->isVisible());
}


TEST_F(HyrMainWindowFileCommandsTest, OpenLoadsTheChosenFileOnly) {
	// Cancel: the project open before was closed by the close question, which comes first
	open(m_file);
	{
		test::ModalScript dialogs({ test::cancel() });
		trigger("actionFileOpen");
		EXPECT_EQ(dialogs.classes(), "QFileDialog");
	}
	EXPECT_FALSE(handler().isValid());
	EXPECT_TRUE(lastFileOpenDirectory().isEmpty());

	// a file that vanished between the dialog and the load
	const QString doomed = test::copyFixture("wall.h6p", m_dir, "doomed.h6p");
	{
		test::ModalScript dialogs({ [doomed](QWidget * w) {
			test::chooseFile(doomed)(w);
			QFile::remove(doomed);
		}, test::click(QMessageBox::Ok) });
		trigger("actionFileOpen");
		ASSERT_EQ(dialogs.count(), 2);
		EXPECT_EQ(dialogs.m_seen[1].m_title, "File not found");
		EXPECT_EQ(dialogs.m_seen[1].m_text, "The file '" + doomed + "' does not exist or cannot be accessed.");
	}
	EXPECT_FALSE(handler().isValid());

	// a file that cannot be read: the handler reports it, nothing is remembered
	const QString broken = test::copyFixture("truncated.h6p", m_dir);
	{
		test::ModalScript dialogs({ test::chooseFile(broken) });
		trigger("actionFileOpen");
	}
	EXPECT_FALSE(handler().isValid());
	EXPECT_TRUE(lastFileOpenDirectory().isEmpty());
	EXPECT_FALSE(QFile::exists(thumbnailOf("truncated.h6p")));

	// a good file, named with a detour: loaded, thumbnail, absolute folder remembered
	QDir().mkpath(m_dir + "/sub");
	{
		test::ModalScript dialogs({ test::chooseFile(m_dir + "/sub/../wall.h6p") });
		trigger("actionFileOpen");
		EXPECT_EQ(dialogs.m_seen[0].m_title, "Select HYGRION project file");
	}
	ASSERT_TRUE(handler().isValid());
	EXPECT_EQ(QFileInfo(handler().projectFile()).canonicalFilePath(), QFileInfo(m_file).canonicalFilePath());
	EXPECT_EQ(lastFileOpenDirectory(), m_dir);
	EXPECT_TRUE(QFile::exists(thumbnailOf("wall.h6p")));
}


TEST_F(HyrMainWindowFileCommandsTest, OpenByNameOfAMissingFileLeavesTheProjectUnasked) {
	open(m_file);
	HyrMainWindow::addUndoCommand(new CommentCommand("unsaved"));
	const QString missing = m_dir + "/gone.h6p";
	{
		test::ModalScript dialogs({ test::click(QMessageBox::Ok) });
		m_window->onOpenProjectByFilename(missing);
		ASSERT_EQ(dialogs.count(), 1);
		EXPECT_EQ(dialogs.m_seen[0].m_title, "File not found");
		EXPECT_EQ(dialogs.m_seen[0].m_text, "The file '" + missing + "' cannot be found or does not exist.");
	}
	EXPECT_EQ(handler().projectFile(), m_file);
	EXPECT_TRUE(handler().isModified());
	EXPECT_EQ(handler().project().m_comment, "unsaved");

	// an existing file from the welcome page: close question, load, thumbnail
	const QString other = test::copyFixture("wall.h6p", m_dir, "other.h6p");
	{
		test::ModalScript dialogs({ test::click(QMessageBox::Discard) });
		emit m_window->findChild<HyrWelcomeScreen *>()->openProject(other);
		EXPECT_EQ(dialogs.count(), 1);
	}
	EXPECT_EQ(handler().projectFile(), other);
	EXPECT_FALSE(handler().isModified());
	EXPECT_TRUE(QFile::exists(thumbnailOf("other.h6p")));
	// opening by name remembers no folder
	EXPECT_TRUE(lastFileOpenDirectory().isEmpty());
}


TEST_F(HyrMainWindowFileCommandsTest, RecentProjectsMenu) {
	QAction * recent = action(*m_window, "actionFileRecentProjects");
	QMenu * menu = recent->menu();
	ASSERT_NE(menu, nullptr);
	const auto visibleTexts = [menu]() {
		QStringList texts;
		for (QAction * a : menu->actions())
			if (a->isVisible())
				texts << a->text();
		return texts;
	};

	// an empty list: disabled
	EXPECT_TRUE(settings().m_recentProjects.isEmpty());
	m_window->onUpdateRecentProjects();
	EXPECT_FALSE(recent->isEnabled());
	EXPECT_EQ(menu->actions().size(), 10);

	// longer than the maximum: the first ten, in order
	QStringList files;
	for (int i = 0; i < 12; ++i)
		files << QString("/projects/p%1.h6p").arg(i);
	settings().m_recentProjects = files;
	m_window->onUpdateRecentProjects();
	EXPECT_TRUE(recent->isEnabled());
	EXPECT_EQ(visibleTexts(), files.mid(0, 10));

	// a lower maximum recreates the actions at the next update
	settings().m_maxRecentProjects = 3;
	m_window->onUpdateRecentProjects();
	EXPECT_EQ(menu->actions().size(), 3);
	EXPECT_EQ(visibleTexts(), files.mid(0, 3));

	// a shorter list hides the rest; an empty one keeps the entries but disables the menu
	settings().m_recentProjects = files.mid(5, 2);
	m_window->onUpdateRecentProjects();
	EXPECT_EQ(visibleTexts(), files.mid(5, 2));
	settings().m_recentProjects.clear();
	m_window->onUpdateRecentProjects();
	EXPECT_FALSE(recent->isEnabled());

	// a damaged maximum does not create millions of actions
	settings().m_maxRecentProjects = 4000000000u;
	settings().m_recentProjects = files;
	m_window->onUpdateRecentProjects();
	EXPECT_EQ(menu->actions().size(), 100);
	EXPECT_EQ(visibleTexts(), files);
	settings().m_maxRecentProjects = 10;

	// "&" in a path is shown as it is, and the entry opens its file; the handler's load puts
	// the file at the front, which rebuilds the menu
	QDir().mkpath(m_dir + "/R&D");
	test::copyBrickMaterial(m_dir + "/R&D");
	const QString rd = test::copyFixture("wall.h6p", m_dir + "/R&D");
	settings().m_recentProjects = QStringList({ rd, m_dir + "/missing.h6p" });
	m_window->onUpdateRecentProjects();
	ASSERT_EQ(visibleTexts(), QStringList({ m_dir + "/R&&D/wall.h6p", m_dir + "/missing.h6p" }));
	menu->actions()[0]->trigger();
	ASSERT_TRUE(handler().isValid());
	EXPECT_EQ(handler().projectFile(), rd);

	// a deleted entry: reported, the open project stays
	{
		test::ModalScript dialogs({ test::click(QMessageBox::Ok) });
		menu->actions()[1]->trigger();
		ASSERT_EQ(dialogs.count(), 1);
		EXPECT_EQ(dialogs.m_seen[0].m_text, "The file '" + m_dir + "/missing.h6p' cannot be found or does not exist.");
	}
	EXPECT_EQ(handler().projectFile(), rd);
}


TEST_F(HyrMainWindowFileCommandsTest, SaveAndEnsureProjectSaved) {
	ASSERT_TRUE(test::newProject(handler(), m_window.get()));
	// never saved: Save runs Save As; Cancel there
	{
		test::ModalScript dialogs({ test::cancel() });
		EXPECT_FALSE(m_window->ensureProjectSaved());
		EXPECT_EQ(dialogs.classes(), "QFileDialog");
		EXPECT_EQ(dialogs.m_seen[0].m_title, "Specify Hygrion project file");
	}
	EXPECT_TRUE(handler().projectFile().isEmpty());

	QDir().mkpath(m_dir + "/sub");
	{
		test::ModalScript dialogs({ test::chooseFile(m_dir + "/sub/fresh.h6p") });
		EXPECT_TRUE(m_window->ensureProjectSaved());
	}
	EXPECT_EQ(handler().projectFile(), m_dir + "/sub/fresh.h6p");
	EXPECT_TRUE(QFile::exists(m_dir + "/sub/fresh.h6p"));
	EXPECT_TRUE(QFile::exists(thumbnailOf("fresh.h6p")));
	// saved and unchanged: nothing asked
	{
		test::ModalScript dialogs;
		EXPECT_TRUE(m_window->ensureProjectSaved());
		EXPECT_EQ(dialogs.count(), 0);
	}

	// the folder went away: the save fails, the changes stay unsaved
	QDir(m_dir + "/sub").removeRecursively();
	HyrMainWindow::addUndoCommand(new CommentCommand("changed"));
	{
		test::ModalScript dialogs({ test::click(QMessageBox::Ok) });
		EXPECT_FALSE(m_window->ensureProjectSaved());
		ASSERT_EQ(dialogs.count(), 1);
		EXPECT_EQ(dialogs.m_seen[0].m_title, "Saving failed");
	}
	EXPECT_TRUE(handler().isModified());

	// Save As under another name
	{
		test::ModalScript dialogs({ test::chooseFile(m_dir + "/renamed") });
		trigger("actionFileSaveAs");
	}
	EXPECT_EQ(handler().projectFile(), m_dir + "/renamed.h6p");
	EXPECT_FALSE(handler().isModified());
	EXPECT_TRUE(QFile::exists(thumbnailOf("renamed.h6p")));
}


TEST_F(HyrMainWindowFileCommandsTest, ReloadAsksBeforeDroppingChanges) {
	ASSERT_TRUE(test::newProject(handler(), m_window.get()));
	{
		test::ModalScript dialogs({ test::click(QMessageBox::Ok) });
		trigger("actionFileReload");
		ASSERT_EQ(dialogs.count(), 1);
		EXPECT_EQ(dialogs.m_seen[0].m_title, "Reload project");
		EXPECT_EQ(dialogs.m_seen[0].m_text, "The project has not yet been saved.");
	}
	EXPECT_TRUE(handler().isValid());
	{
		test::ModalScript dialogs({ test::click(QMessageBox::Discard) });
		handler().closeProject(m_window.get());
	}

	open(m_file);
	HyrMainWindow::addUndoCommand(new CommentCommand("edited"));
	struct Case {
		QMessageBox::StandardButton	m_answer;
		const char *				m_comment;
	};
	const Case CASES[] = {
		{ QMessageBox::Abort, "edited" },
		{ QMessageBox::Discard, WALL_COMMENT },
	};
	for (const Case & c : CASES) {
		test::ModalScript dialogs({ test::click(c.m_answer) });
		trigger("actionFileReload");
		ASSERT_EQ(dialogs.count(), 1);
		EXPECT_EQ(dialogs.m_seen[0].m_title, "Reload project");
		EXPECT_EQ(dialogs.m_seen[0].m_text, "The project has been modified. Discard those changes?");
		ASSERT_TRUE(handler().isValid());
		EXPECT_EQ(handler().project().m_comment, c.m_comment);
		EXPECT_EQ(handler().projectFile(), m_file);
	}
	EXPECT_FALSE(handler().isModified());
	// unchanged: reloaded without question
	{
		test::ModalScript dialogs;
		trigger("actionFileReload");
		EXPECT_EQ(dialogs.count(), 0);
	}
	EXPECT_TRUE(handler().isValid());
}


TEST_F(HyrMainWindowFileCommandsTest, ProjectFolderAndTextEditor) {
	test::UrlRecorder urls;
	ASSERT_TRUE(test::newProject(handler(), m_window.get()));
	{
		test::ModalScript dialogs({ test::click(QMessageBox::Ok) });
		trigger("actionFileOpenProjectDir");
		ASSERT_EQ(dialogs.count(), 1);
		EXPECT_EQ(dialogs.m_seen[0].m_title, "");
		EXPECT_EQ(dialogs.m_seen[0].m_text, "Please save the project file first!");
	}
	EXPECT_TRUE(urls.m_urls.isEmpty());
	{
		test::ModalScript dialogs({ test::click(QMessageBox::Discard) });
		handler().closeProject(m_window.get());
	}

	open(m_file);
	trigger("actionFileOpenProjectDir");
	ASSERT_EQ(urls.m_urls.size(), 1);
	EXPECT_EQ(urls.m_urls[0], QUrl::fromLocalFile(m_dir));

	// the editor stand-in writes the argument it got into a file
	const QString received = m_dir + "/editor-received.txt";
	const QString editor = m_dir + "/editor.sh";
	ASSERT_TRUE(test::writeText(editor, ("#!/bin/sh\nprintf '%s' \"$1\" > '" + received + ".part' && mv '" + received
										 + ".part' '" + received + "'\n").toUtf8()));
	QFile::setPermissions(editor, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
	settings().m_textEditorExecutable = editor;
	{
		test::ModalScript dialogs;
		trigger("actionEditTextEditProject");
		EXPECT_EQ(dialogs.count(), 0);
	}
	QElapsedTimer timer;
	timer.start();
	while (!QFile::exists(received) && timer.elapsed() < 30000)
		QThread::msleep(20);
	EXPECT_EQ(test::fileBytes(received), m_file.toUtf8());
}


TEST_F(HyrMainWindowFileCommandsTest, CleanIsOneUndoStep) {
	const QString file = test::copyFixture("unused_definitions.h6p", m_dir);
	open(file);
	QUndoStack * stack = m_window->undoStack();
	const QByteArray before = projectText(handler().project(), m_dir + "/before.h6p");

	trigger("actionEditCleanProject");
	ASSERT_EQ(stack->count(), 1);
	EXPECT_EQ(stack->text(0), "Removed unused definitions");
	const HYGRION::Project & p = handler().project();
	ASSERT_EQ(p.m_materials.m_materialReferences.size(), 1u);
	EXPECT_EQ(p.m_materials.m_materialReferences[0].m_displayName, "Brick");
	ASSERT_EQ(p.m_conditions.m_icList.size(), 1u);
	EXPECT_EQ(p.m_conditions.m_icList[0].m_name, "Start temperature");
	EXPECT_TRUE(p.m_conditions.m_ccList.empty());
	EXPECT_TRUE(p.m_outputs.m_grids.empty());
	EXPECT_TRUE(handler().isModified());
	const QByteArray cleaned = projectText(p, m_dir + "/cleaned.h6p");

	// nothing left to remove: still one step, and its undo changes nothing
	trigger("actionEditCleanProject");
	ASSERT_EQ(stack->count(), 2);
	EXPECT_EQ(projectText(p, m_dir + "/again.h6p"), cleaned);
	stack->undo();
	EXPECT_EQ(projectText(p, m_dir + "/again.h6p"), cleaned);

	// one undo brings back every removed definition
	stack->undo();
	EXPECT_EQ(projectText(handler().project(), m_dir + "/after.h6p"), before);
}


TEST_F(HyrMainWindowFileCommandsTest, FailingCleanIsToldAndChangesNothing) {
	open(m_file);
	// an assignment naming a material that does not exist
	HYGRION::Assignment missing = handler().project().m_assignments.m_assignmentList.front();
	missing.m_referenceName = "Missing material";
	handler().project().m_assignments.m_assignmentList.push_back(missing);
	const QByteArray before = projectText(handler().project(), m_dir + "/before.h6p");

	// the user is told what refers to the missing name; the message stack goes to the log
	test::ModalScript script({ test::click(QMessageBox::Ok) });
	trigger("actionEditCleanProject");
	ASSERT_EQ(script.classes(), "QMessageBox");
	EXPECT_EQ(script.m_seen[0].m_title, "Remove unused definitions");
	const std::string text = script.m_seen[0].m_text.toStdString();
	EXPECT_EQ(text.find("The unused definitions cannot be removed, the project is left as it is:\n"), 0u) << text;
	EXPECT_NE(text.find("'Missing material'"), std::string::npos) << text;
	EXPECT_NE(m_log.text().find("Missing material"), std::string::npos);
	EXPECT_EQ(m_window->undoStack()->count(), 0);
	EXPECT_EQ(projectText(handler().project(), m_dir + "/after.h6p"), before);
}


TEST_F(HyrMainWindowFileCommandsTest, ThumbnailIsWrittenWhenMissingOrOutdated) {
	const QDateTime hourAgo = QDateTime::currentDateTime().addSecs(-3600);
	ASSERT_TRUE(setFileTime(m_file, hourAgo));
	const QString thumbnail = thumbnailOf("wall.h6p");
	ASSERT_FALSE(QFile::exists(thumbnail));

	m_window->onOpenProjectByFilename(m_file);
	ASSERT_TRUE(handler().isValid());
	EXPECT_EQ(m_window->saveThumbNail(), thumbnail);
	const QImage image(thumbnail);
	ASSERT_FALSE(image.isNull());
	EXPECT_EQ(image.size(), QSize(150, 150));

	// newer than the project file: not rewritten when the project is opened again
	const QDateTime newer = hourAgo.addSecs(600);
	ASSERT_TRUE(setFileTime(thumbnail, newer));
	ASSERT_TRUE(handler().closeProject(m_window.get()));
	m_window->onOpenProjectByFilename(m_file);
	EXPECT_EQ(fileTime(thumbnail), newer);

	// saved again: the project file is newer now
	HyrMainWindow::addUndoCommand(new CommentCommand("saved again"));
	trigger("actionFileSave");
	EXPECT_GT(fileTime(thumbnail), newer);
	EXPECT_GE(fileTime(thumbnail), fileTime(m_file));

	// a project of the same file name elsewhere shares the thumbnail
	QDir().mkpath(m_dir + "/elsewhere");
	test::copyBrickMaterial(m_dir + "/elsewhere");
	const QString twin = test::copyFixture("wall.h6p", m_dir + "/elsewhere");
	m_window->onOpenProjectByFilename(twin);
	EXPECT_EQ(m_window->saveThumbNail(), thumbnail);
}


namespace {

/*! An example folder as shipped: project file, material, hidden file, nested folders. */
QString makeExample(const QString & root, const QString & name) {
	const QString dir = root + "/" + name;
	QDir().mkpath(dir + "/results/deeper");
	test::copyBrickMaterial(dir);
	test::copyFixture("wall.h6p", dir);
	test::writeText(dir + "/.hidden", "hidden settings");
	test::writeText(dir + "/results/deeper/.also hidden", "deep");
	test::writeText(dir + "/results/readme.txt", "results");
	return dir + "/wall.h6p";
}

} // namespace


TEST_F(HyrMainWindowFileCommandsTest, ExamplesAreCopiedCompletelyAndOpened) {
	const QString example = makeExample(m_dir + "/shipped", "Brick wall");
	const QString exampleDir = m_dir + "/shipped/Brick wall";
	const auto shipped = tree(exampleDir);
	QDir().mkpath(m_dir + "/work");

	{
		test::ModalScript dialogs({ test::chooseFile(m_dir + "/work") });
		m_window->onOpenExampleByFilename(example);
		EXPECT_EQ(dialogs.classes(), "QFileDialog");
		EXPECT_EQ(dialogs.m_seen[0].m_title, "Select directory to copy example project into");
	}
	EXPECT_EQ(lastExampleSaveDirectory(), m_dir + "/work");
	const QString copy = m_dir + "/work/Brick wall";
	EXPECT_EQ(tree(copy), shipped);
	ASSERT_TRUE(handler().isValid());
	EXPECT_EQ(handler().projectFile(), copy + "/wall.h6p");

	// the first copy was edited since; a second copy goes beside it
	HyrMainWindow::addUndoCommand(new CommentCommand("my own wall"));
	trigger("actionFileSave");
	const auto edited = tree(copy);
	ASSERT_NE(edited, shipped);
	{
		// the folder dialog starts where the last copy went
		test::ModalScript dialogs({ test::chooseFile(m_dir + "/work") });
		m_window->onOpenExampleByFilename(example);
	}
	EXPECT_EQ(tree(copy), edited);
	EXPECT_EQ(tree(m_dir + "/work/Brick wall (2)"), shipped);
	EXPECT_EQ(handler().projectFile(), m_dir + "/work/Brick wall (2)/wall.h6p");
	{
		test::ModalScript dialogs({ test::chooseFile(m_dir + "/work") });
		m_window->onOpenExampleByFilename(example);
	}
	EXPECT_EQ(handler().projectFile(), m_dir + "/work/Brick wall (3)/wall.h6p");
	EXPECT_EQ(tree(exampleDir), shipped);
}


TEST_F(HyrMainWindowFileCommandsTest, ExampleCopiesThatCannotWork) {
	const QString example = makeExample(m_dir + "/shipped", "wall");
	const QString exampleDir = m_dir + "/shipped/wall";
	const auto shipped = tree(exampleDir);

	struct Case {
		const char *	m_chosen;
		const char *	m_text;
	};
	// into its own folder (also through a link to it): refused before anything is copied
	ASSERT_TRUE(QFile::link(exampleDir + "/results", m_dir + "/link-to-results"));
	const Case CASES[] = {
		{ "/shipped/wall", "Cannot copy the example into its own folder." },
		{ "/shipped/wall/results", "Cannot copy the example into its own folder." },
		{ "/link-to-results", "Cannot copy the example into its own folder." },
	};
	for (const Case & c : CASES) {
		SCOPED_TRACE(c.m_chosen);
		test::ModalScript dialogs({ test::chooseFile(m_dir + c.m_chosen), test::click(QMessageBox::Ok) });
		m_window->onOpenExampleByFilename(example);
		ASSERT_EQ(dialogs.count(), 2);
		EXPECT_EQ(dialogs.m_seen[1].m_title, "Write error");
		EXPECT_EQ(dialogs.m_seen[1].m_text, c.m_text);
		EXPECT_EQ(tree(exampleDir), shipped);
		EXPECT_FALSE(handler().isValid());
		// remembered all the same
		EXPECT_EQ(lastExampleSaveDirectory(), m_dir + c.m_chosen);
	}

	// a file that cannot be copied (a link to nothing): the copy stops, nothing is opened
	ASSERT_TRUE(QFile::link(m_dir + "/nowhere", exampleDir + "/dangling"));
	QDir().mkpath(m_dir + "/work");
	{
		test::ModalScript dialogs({ test::chooseFile(m_dir + "/work"), test::click(QMessageBox::Ok) });
		m_window->onOpenExampleByFilename(example);
		ASSERT_EQ(dialogs.count(), 2);
		EXPECT_EQ(dialogs.m_seen[1].m_title, "Write error");
		EXPECT_EQ(dialogs.m_seen[1].m_text, "Cannot copy example, maybe missing permissions?");
	}
	EXPECT_FALSE(handler().isValid());
	EXPECT_EQ(lastExampleSaveDirectory(), m_dir + "/work");

	// a link back to a folder above: the copy does not go on for ever
	QFile::remove(exampleDir + "/dangling");
	ASSERT_TRUE(QFile::link(exampleDir, exampleDir + "/results/loop"));
	{
		test::ModalScript dialogs({ test::chooseFile(m_dir + "/work"), test::click(QMessageBox::Ok) });
		m_window->onOpenExampleByFilename(example);
		ASSERT_EQ(dialogs.count(), 2);
		EXPECT_EQ(dialogs.m_seen[1].m_text, "Cannot copy example, maybe missing permissions?");
	}
	EXPECT_FALSE(handler().isValid());

	// a missing example file, and a cancelled folder dialog
	{
		test::ModalScript dialogs({ test::click(QMessageBox::Ok) });
		m_window->onOpenExampleByFilename(m_dir + "/shipped/none.h6p");
		ASSERT_EQ(dialogs.count(), 1);
		EXPECT_EQ(dialogs.m_seen[0].m_title, "File not found");
		EXPECT_EQ(dialogs.m_seen[0].m_text, "The file '" + m_dir + "/shipped/none.h6p' cannot be found or does not exist.");
	}
	{
		QFile::remove(exampleDir + "/results/loop");
		const auto before = tree(m_dir + "/work");
		test::ModalScript dialogs({ test::cancel() });
		m_window->onOpenExampleByFilename(example);
		EXPECT_EQ(dialogs.count(), 1);
		EXPECT_EQ(tree(m_dir + "/work"), before);
	}
	EXPECT_FALSE(handler().isValid());
}


TEST_F(HyrMainWindowFileCommandsTest, TemplatesLoadTheNamedProjectFile) {
	// a template package: the wall with its material
	const QString packed = m_dir + "/packed";
	test::copyBrickMaterial(packed);
	test::copyFixture("wall.h6p", packed);
	QDir().mkpath(m_dir + "/templates");
	const QString package = m_dir + "/templates/wall.h6pp";
	QString error;
	ASSERT_TRUE(HyrZipArchive::packDirectory(packed, package, error)) << error.toStdString();
	QDir().mkpath(m_dir + "/new");

	// cancelled in the package dialog: nothing loaded, nothing remembered
	{
		test::ModalScript dialogs({ test::cancel() });
		m_window->onOpenTemplateByFilename(package);
		ASSERT_EQ(dialogs.count(), 1);
		EXPECT_EQ(dialogs.m_seen[0].m_title, "Specify HYGRION project file");
	}
	EXPECT_FALSE(handler().isValid());
	EXPECT_TRUE(lastFileOpenDirectory().isEmpty());

	// the user names new/project: the package is extracted there under that name
	{
		test::ModalScript dialogs({ test::chooseFile(m_dir + "/new/project") });
		emit m_window->findChild<HyrWelcomeScreen *>()->openTemplate(package);
	}
	ASSERT_TRUE(handler().isValid());
	EXPECT_EQ(handler().projectFile(), m_dir + "/new/project.h6p");
	EXPECT_FALSE(QFile::exists(m_dir + "/new/wall.h6p"));
	EXPECT_TRUE(QFile::exists(m_dir + "/new/materials/brick_hygrothermal_7.m6"));
	EXPECT_TRUE(QFile::exists(thumbnailOf("project.h6p")));
	// the template's folder, not the new project's
	EXPECT_EQ(lastFileOpenDirectory(), m_dir + "/templates");

	// Open extracts a package into a directory of the user's choice, without asking for a name
	QDir().mkpath(m_dir + "/opened");
	{
		test::ModalScript dialogs({ test::chooseFile(package), test::chooseFile(m_dir + "/opened") });
		trigger("actionFileOpen");
		ASSERT_EQ(dialogs.count(), 2);
		EXPECT_EQ(dialogs.m_seen[1].m_title, "Select target directory to extract project package into");
	}
	EXPECT_EQ(handler().projectFile(), m_dir + "/opened/wall.h6p");
	EXPECT_EQ(lastFileOpenDirectory(), m_dir + "/opened");
}


namespace {

/*! Answers the variant dialog: name and, when given, description; then OK. */
test::ModalScript::Step variantAnswer(const QString & name, const QString & description = QString()) {
	return [name, description](QWidget * w) {
		if (QLineEdit * edit = w->findChild<QLineEdit *>("lineEditFilename"))
			edit->setText(name);
		if (QLineEdit * edit = w->findChild<QLineEdit *>("lineEditDescription"); edit != nullptr && !description.isNull())
			edit->setText(description);
		static_cast<QDialog *>(w)->accept();
	};
}

/*! The variant texts that the file holds. */
std::pair<std::string, std::string> variantInfo(const QString & file) {
	HYGRION::Project p;
	p.readXML(file.toStdString(), true);
	return { p.m_variantBaseProject, p.m_variantDescription };
}

} // namespace


TEST_F(HyrMainWindowFileCommandsTest, VariantsNameTheirBase) {
	QDir().mkpath(m_dir + "/sub");
	struct Case {
		const char *	m_name;
		const char *	m_file;
		const char *	m_base;
	};
	const Case CASES[] = {
		{ "sub/q", "/sub/q.h6p", "../wall.h6p" },
		{ "q", "/q.h6p", "wall.h6p" },
	};
	for (const Case & c : CASES) {
		SCOPED_TRACE(c.m_name);
		open(m_file);
		HyrMainWindow::addUndoCommand(new CommentCommand("edited base"));
		{
			test::ModalScript dialogs({ variantAnswer(c.m_name, QString::fromUtf8(" Au\xc3\x9f" "en ged\xc3\xa4mmt ")) });
			trigger("actionFileCreateVariant");
			EXPECT_EQ(dialogs.classes(), "HyrCreateVariantDialog");
		}
		const QString variant = m_dir + c.m_file;
		EXPECT_EQ(handler().projectFile(), variant);
		EXPECT_FALSE(handler().isModified());
		EXPECT_EQ(variantInfo(variant), std::make_pair(std::string(c.m_base), std::string(" Au\xc3\x9f" "en ged\xc3\xa4mmt ")));
		// the base was saved first, and it does not name a base itself
		EXPECT_NE(test::fileBytes(m_file).indexOf("edited base"), -1);
		EXPECT_EQ(variantInfo(m_file), std::make_pair(std::string(), std::string()));
		EXPECT_TRUE(QFile::exists(thumbnailOf(QFileInfo(variant).fileName())));
		ASSERT_TRUE(handler().closeProject(m_window.get()));
	}
}


TEST_F(HyrMainWindowFileCommandsTest, VariantOfAnUnsavedProject) {
	ASSERT_TRUE(test::newProject(handler(), m_window.get()));
	// Cancel in Save As: no variant dialog
	{
		test::ModalScript dialogs({ test::click(QMessageBox::Ok), test::cancel() });
		trigger("actionFileCreateVariant");
		EXPECT_EQ(dialogs.classes(), "QMessageBox, QFileDialog");
		EXPECT_EQ(dialogs.m_seen[0].m_title, "Project file must be saved");
		EXPECT_EQ(dialogs.m_seen[0].m_text, "Before creating a variant, you need to save this project.");
	}
	EXPECT_TRUE(handler().projectFile().isEmpty());

	// saved first; Cancel in the variant dialog leaves the saved base as it is
	{
		test::ModalScript dialogs({ test::click(QMessageBox::Ok), test::chooseFile(m_dir + "/base.h6p"), test::cancel() });
		trigger("actionFileCreateVariant");
		EXPECT_EQ(dialogs.classes(), "QMessageBox, QFileDialog, HyrCreateVariantDialog");
	}
	EXPECT_EQ(handler().projectFile(), m_dir + "/base.h6p");
	EXPECT_FALSE(handler().isModified());
	// the open project is what the file holds
	const QByteArray saved = test::fileBytes(m_dir + "/base.h6p");
	ASSERT_FALSE(saved.isEmpty());
	ASSERT_TRUE(handler().project().writeXML((m_dir + "/held.h6p").toStdString(), settings().m_writeCompleteProject));
	EXPECT_EQ(test::fileBytes(m_dir + "/held.h6p"), saved);
	EXPECT_EQ(handler().project().m_variantBaseProject, "");

	// a saved base is saved again without question; Cancel again
	{
		test::ModalScript dialogs({ test::cancel() });
		trigger("actionFileCreateVariant");
		EXPECT_EQ(dialogs.classes(), "HyrCreateVariantDialog");
	}
	EXPECT_EQ(handler().projectFile(), m_dir + "/base.h6p");
	EXPECT_FALSE(handler().isModified());
	EXPECT_EQ(handler().project().m_variantBaseProject, "");
	EXPECT_EQ(handler().project().m_variantDescription, "");
}


TEST_F(HyrMainWindowFileCommandsTest, FailedVariantSaveLeavesTheBaseAsItWas) {
	open(m_file);
	// the base is itself a variant of an older project
	handler().project().m_variantBaseProject = "older.h6p";
	handler().project().m_variantDescription = "second try";
	{
		// a folder that does not exist: the save under the new name fails
		test::ModalScript dialogs({ variantAnswer("missing/q"), test::click(QMessageBox::Ok) });
		trigger("actionFileCreateVariant");
		ASSERT_EQ(dialogs.count(), 2);
		EXPECT_EQ(dialogs.m_seen[1].m_title, "Saving failed");
	}
	ASSERT_TRUE(handler().isValid());
	EXPECT_EQ(handler().projectFile(), m_file);
	EXPECT_EQ(handler().project().m_variantBaseProject, "older.h6p");
	EXPECT_EQ(handler().project().m_variantDescription, "second try");
	EXPECT_FALSE(QFile::exists(m_dir + "/missing/q.h6p"));
	EXPECT_EQ(variantInfo(m_file), std::make_pair(std::string("older.h6p"), std::string("second try")));
}
