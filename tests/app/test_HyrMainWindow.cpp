/*
 * Drives the main window with a copied project file: actions are triggered and the outcome is read
 * from the project handler, the window title, the undo stack, the docks and the stored settings.
 * The tests build the window before they call HyrProjectHandler::instance(). Dialogs are answered
 * by a ModalScript that has to exist before the action is triggered, because a modal dialog holds
 * up trigger() until it is closed. Edits go through addUndoCommand(), which marks the project as
 * modified and so leads to the question on closing.
 */
#include <QAction>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSettings>
#include <QUndoCommand>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <KOR_ArgParser.h>
#include <KOR_MessageHandler.h>

#include <HYGRION_Project.h>

#include "AppTestSupport.h"
#include "HyrLogWidget.h"
#include "HyrMainWindow.h"
#include "MainWindowTestSupport.h"
#include "TestArgv.h"

namespace {

using test::CommentCommand;
using test::action;

class HyrMainWindowTest : public ::testing::Test {
protected:
	// The members are constructed before SetUp() runs, so m_tmp has its path by now. Each test
	// gets a new fixture and with it a fresh copy of wall.h6p, which it may overwrite.
	void SetUp() override {
		m_dir = QString::fromStdString(m_tmp.path());
		test::copyBrickMaterial(m_dir);
		m_file = test::copyFixture("wall.h6p", m_dir);
	}

	// Declared first and therefore destroyed last, so the directory outlives the settings and the
	// log below.
	test::TempDir			m_tmp;
	QString					m_dir;
	QString					m_file;
	test::SettingsScope		m_settings;
	test::ApplicationLog	m_log;
};

} // namespace


TEST_F(HyrMainWindowTest, TitleActionsAndLogDockFollowTheProject) {
	HyrMainWindow w;
	w.show();
	EXPECT_EQ(HyrMainWindow::instance(), &w);
	EXPECT_EQ(w.windowTitle(), "Hygrion 6.1.8");
	EXPECT_FALSE(action(w, "actionFileSave")->isEnabled());
	EXPECT_FALSE(action(w, "actionFileSaveAs")->isEnabled());
	EXPECT_FALSE(action(w, "actionFileClose")->isEnabled());
	EXPECT_TRUE(action(w, "actionFileOpen")->isEnabled());
	EXPECT_FALSE(w.logDockWidget()->isVisible());
	EXPECT_EQ(w.logDockWidget()->windowTitle(), "Application Log");
	// For QUndoStack, a limit of 0 means that the number of commands is unlimited.
	EXPECT_EQ(w.undoStack()->undoLimit(), 0);

	HyrProjectHandler & handler = HyrProjectHandler::instance();
	handler.loadProject(&w, m_file);
	ASSERT_TRUE(handler.isValid());
	EXPECT_EQ(w.windowTitle(), "Hygrion 6.1.8 - wall.h6p");
	EXPECT_TRUE(action(w, "actionFileSave")->isEnabled());
	EXPECT_TRUE(action(w, "actionFileClose")->isEnabled());
	EXPECT_TRUE(w.logDockWidget()->isVisible());

	// an edit through the undo stack: pushed, run, announced, and the title marks it
	HyrMainWindow::addUndoCommand(new CommentCommand("edited"));
	// Pushing a command runs its redo() at once, so the comment has changed without a further
	// call.
	EXPECT_EQ(handler.project().m_comment, "edited");
	EXPECT_EQ(w.undoStack()->count(), 1);
	EXPECT_EQ(w.windowTitle(), "Hygrion 6.1.8 - wall.h6p*");
	w.undoStack()->undo();
	EXPECT_EQ(handler.project().m_comment, "A brick wall in two elements, for the main program's tests.");
	// Redone so that the save below has a change to write and the title a mark to lose.
	w.undoStack()->redo();

	EXPECT_EQ(handler.saveProject(&w, m_file), 0);
	EXPECT_EQ(w.windowTitle(), "Hygrion 6.1.8 - wall.h6p");

	// without project: the undo stack is emptied, the docks hidden
	EXPECT_TRUE(handler.closeProject(&w));
	EXPECT_EQ(w.windowTitle(), "Hygrion 6.1.8");
	EXPECT_EQ(w.undoStack()->count(), 0);
	EXPECT_FALSE(w.logDockWidget()->isVisible());
	// With the toggle action disabled as well, the dock cannot be brought back through it while no
	// project is open.
	EXPECT_FALSE(w.logDockWidget()->toggleViewAction()->isEnabled());

	// a new project is unnamed until its first save
	ASSERT_TRUE(test::newProject(handler, &w));
	EXPECT_EQ(w.windowTitle(), "Hygrion 6.1.8 - unnamed.h6p*");
}


TEST_F(HyrMainWindowTest, EditMenuBeginsWithUndoAndRedo) {
	HyrMainWindow w;
	QMenu * edit = w.findChild<QMenu *>("menu_Edit");
	ASSERT_NE(edit, nullptr);
	ASSERT_GE(edit->actions().size(), 2);
	EXPECT_EQ(edit->actions()[0]->text(), "Undo");
	EXPECT_EQ(edit->actions()[0]->shortcut(), QKeySequence("Ctrl+Z"));
	EXPECT_EQ(edit->actions()[1]->text(), "Redo");
	EXPECT_EQ(edit->actions()[1]->shortcut(), QKeySequence("Ctrl+Shift+Z"));
	QMenu * file = w.findChild<QMenu *>("menu_File");
	QStringList texts;
	// Separators are actions too and have an empty text, which accounts for the two "" entries
	// below. The "&" marks the access key and is part of the text. As the whole list is compared,
	// an entry added, removed or moved in the menu needs a change here as well.
	for (QAction * a : file->actions())
		texts << a->text();
	EXPECT_EQ(texts, QStringList({ "&New...", "&Open...", "&Reload project", "Recent &projects", "&Save",
									"Save &as...", "Save as &template...", "&Create variant...", "C&lose", "",
									"Go to project directory...", "&Import Hygrion 5 project...",
									"Import &VESK project...", "Import &Varnak project...",
									"&Export project package...", "Export Functional Mock-up Unit...", "Export 3D",
									"", "&Quit" }));
}


TEST_F(HyrMainWindowTest, LogDockShowsTheProgramsMessages) {
	HyrMainWindow w;
	// start-up notes of the test environment (no climate database) are not this test's concern
	w.logWidget()->textEdit()->clear();
	KOR::KOR_Message("Loading <material> & more\n", KOR::MSG_WARNING, "[test]", 1);
	// Level 3 is too detailed for the view. The check compares the whole text, so this message
	// would be noticed if it got through, as would a "<material>" swallowed as markup.
	KOR::KOR_Message("too detailed\n", KOR::MSG_PROGRESS, "[test]", 3);
	EXPECT_EQ(w.logWidget()->textEdit()->toPlainText(), "Loading <material> & more");
}


TEST_F(HyrMainWindowTest, FileCommands) {
	HyrMainWindow w;
	w.show();
	HyrProjectHandler & handler = HyrProjectHandler::instance();

	// Open
	{
		test::ModalScript dialogs({ test::chooseFile(m_file) });
		action(w, "actionFileOpen")->trigger();
		EXPECT_EQ(dialogs.classes(), "QFileDialog");
		EXPECT_EQ(dialogs.m_seen[0].m_title, "Select HYGRION project file");
	}
	ASSERT_TRUE(handler.isValid());
	EXPECT_EQ(handler.projectFile(), m_file);
	// The directory alone is remembered, without the file name.
	EXPECT_EQ(m_settings.m_settings.m_propertyMap.value(HyrSettings::PT_LAST_FILE_OPEN_DIRECTORY).toString(), m_dir);

	// Save under the known name
	HyrMainWindow::addUndoCommand(new CommentCommand("saved by the command"));
	{
		// The script is empty: the file name is known, so saving must not ask anything, which
		// count() confirms.
		test::ModalScript dialogs;
		action(w, "actionFileSave")->trigger();
		EXPECT_EQ(dialogs.count(), 0);
	}
	EXPECT_FALSE(handler.isModified());
	// Searching the bytes on disk shows that the edit was really written; the flag alone would
	// not.
	EXPECT_NE(test::fileBytes(m_file).indexOf("saved by the command"), -1);

	// Save As
	{
		// The name is chosen without an extension and gets one: "copy" becomes "copy.h6p", which
		// is the project's file from then on.
		test::ModalScript dialogs({ test::chooseFile(m_dir + "/copy") });
		action(w, "actionFileSaveAs")->trigger();
	}
	EXPECT_EQ(handler.projectFile(), m_dir + "/copy.h6p");
	EXPECT_EQ(w.windowTitle(), "Hygrion 6.1.8 - copy.h6p");

	// Close with changes asks; Cancel keeps the project
	HyrMainWindow::addUndoCommand(new CommentCommand("not yet saved"));
	{
		test::ModalScript dialogs({ test::click(QMessageBox::Cancel) });
		action(w, "actionFileClose")->trigger();
		EXPECT_EQ(dialogs.count(), 1);
	}
	EXPECT_TRUE(handler.isValid());
	{
		// Cancel left the project modified, so the same question comes again; Discard closes
		// without saving.
		test::ModalScript dialogs({ test::click(QMessageBox::Discard) });
		action(w, "actionFileClose")->trigger();
	}
	EXPECT_FALSE(handler.isValid());

	// Save of a new project runs Save As
	ASSERT_TRUE(test::newProject(handler, &w));
	{
		test::ModalScript dialogs({ test::chooseFile(m_dir + "/fresh.h6p") });
		action(w, "actionFileSave")->trigger();
		EXPECT_EQ(dialogs.classes(), "QFileDialog");
	}
	EXPECT_EQ(handler.projectFile(), m_dir + "/fresh.h6p");
	EXPECT_TRUE(QFile::exists(m_dir + "/fresh.h6p"));

	// Open closes the open project first (here: unchanged, no question) and keeps it when the
	// dialog is cancelled
	{
		test::ModalScript dialogs({ test::cancel() });
		action(w, "actionFileOpen")->trigger();
		EXPECT_EQ(dialogs.classes(), "QFileDialog");
	}
	// After Cancel no project is open: the action has closed fresh.h6p and nothing took its place.
	EXPECT_FALSE(handler.isValid());
}


TEST_F(HyrMainWindowTest, QuitAsksFirstAndWritesTheSettings) {
	{
		// The inner scope destroys the window before the stored settings are read at the end.
		HyrMainWindow w;
		w.show();
		HyrProjectHandler::instance().loadProject(&w, m_file);
		HyrMainWindow::addUndoCommand(new CommentCommand("changed"));
		{
			// refused: the window stays and nothing is written
			test::ModalScript dialogs({ test::click(QMessageBox::Cancel) });
			action(w, "actionFileQuit")->trigger();
			EXPECT_EQ(dialogs.count(), 1);
			EXPECT_EQ(dialogs.m_seen[0].m_title, "Save project before closing");
		}
		EXPECT_TRUE(w.isVisible());
		EXPECT_TRUE(HyrProjectHandler::instance().isValid());
		// The key is still missing after the refused quit, so its presence at the end comes from
		// the quit that went through.
		EXPECT_FALSE(QSettings(HYR_ORGANIZATION, HYR_APPLICATION_NAME).contains("MainWindowGeometry"));
		{
			test::ModalScript dialogs({ test::click(QMessageBox::Discard) });
			action(w, "actionFileQuit")->trigger();
		}
		EXPECT_FALSE(w.isVisible());
		EXPECT_FALSE(HyrProjectHandler::instance().isValid());
	}
	QSettings stored(HYR_ORGANIZATION, HYR_APPLICATION_NAME);
	// The project is closed by now, yet its path has to be stored, both as the last file and as
	// the first of the recent ones.
	EXPECT_EQ(stored.value("LastProjectFile").toString(), m_file);
	EXPECT_FALSE(stored.value("MainWindowGeometry").toByteArray().isEmpty());
	EXPECT_FALSE(stored.value("MainWindowState").toByteArray().isEmpty());
	// value(0) gives an empty string for an empty list, so a missing entry fails the comparison
	// instead of indexing out of range.
	EXPECT_EQ(stored.value("RecentProjects").toStringList().value(0), m_file);
	// the log dock was shown with the project: it stays among the visible docks
	EXPECT_TRUE(stored.value("VisibleDockWidgets").toString().split(',').contains("Log"));
}


TEST_F(HyrMainWindowTest, ProjectFileOfTheCommandLineIsOpened) {
	KOR::ArgParser parser;
	// The order matters: the options are made known to the parser, then the arguments are parsed,
	// then the result is applied to the settings.
	m_settings.m_settings.updateArgParser(parser);
	// The path is passed as a file URL, and m_initialProjectFile has to come out as the plain
	// path. The string is a named variable because c_str() points into it.
	const std::string argument = "file://" + m_file.toStdString();
	test::parse(parser, { "Hygrion6", "--no-splash", argument.c_str() });
	m_settings.m_settings.applyCommandLineArgs(parser);
	EXPECT_EQ(m_settings.m_settings.m_initialProjectFile, m_file);
	// No load call follows: constructing the window opens the initial project file, so the
	// settings must be filled before this line.
	HyrMainWindow w;
	ASSERT_TRUE(HyrProjectHandler::instance().isValid());
	EXPECT_EQ(HyrProjectHandler::instance().projectFile(), m_file);
	EXPECT_EQ(w.windowTitle(), "Hygrion 6.1.8 - wall.h6p");
}


TEST(HyrMainWindowDeathTest, InstanceWithoutWindowEndsTheProgram) {
	// In this style the child process starts the test program anew and runs just this test up to
	// the statement, instead of going on from a fork, which would not carry over other threads.
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	// The text is a regular expression matched against the child's error output, hence the escaped
	// parentheses and full stop. The child also has to end with a non-zero exit code or by a
	// signal.
	EXPECT_DEATH(HyrMainWindow::instance(),
				 "You must not access HyrMainWindow::instance\\(\\) when there is no HyrMainWindow instance \\(anylonger\\)\\.");
}
