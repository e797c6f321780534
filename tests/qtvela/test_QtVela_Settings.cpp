/*
 * Checks the program's settings from defaults through storing and reading to their use: command
 * line options, dialogs the user can switch off, and starting a text editor. Settings objects are
 * tied to a store by organization and application name, so a second object with the same names
 * reads what the first wrote. Several tests also open that store directly with QSettings, either
 * to see what was written or to plant values that the class would not write itself. The last test
 * exercises the number readers on their own. Message boxes are answered or counted by a watcher
 * that must exist before the call that opens them.
 */
#include <map>
#include <string>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <KOR_ArgParser.h>

#include <QtVela_Settings.h>
#include <QtVela_SettingsNumbers.h>

#include "QtVelaTestSupport.h"
#include "TestArgv.h"
#include "TestMessageCapture.h"

namespace {

// Common organization of the stores used here. The application name chosen by a test separates its
// store from the others, so tests with different names do not see each other's values.
const QString ORG = "HygrionTest";

/*! Every key of the shared table and both maps set to values that differ from every default. */
void fillAll(QtVela::Settings & s) {
	s.m_lastProjectFile = "/home/u/last wall.h6p";
	s.m_recentProjects = QStringList() << "/home/u/a.h6p" << "/home/u/b.h6p";
	s.m_maxRecentProjects = 7;
	s.m_maxNumUndoSteps = 123;
	s.m_textEditorExecutable = "kate";
	s.m_langId = "de";
	s.m_userLogLevelConsole = 3;
	s.m_userLogLevelLogfile = 4;
	s.m_dontUseNativeDialogs = false;
	// "B" goes in before "A" on purpose: a QMap iterates by ascending key, so a stored order of A,
	// B shows that the map's order is written and not that of insertion.
	s.m_doNotShowAgainDialogs["B"] = true;
	s.m_doNotShowAgainDialogs["A"] = false;
	s.m_doNotShowAgainDialogAnswers["B"] = QMessageBox::No;
	s.m_doNotShowAgainDialogAnswers["A"] = QMessageBox::Yes;
}

/*! The (DialogID, value) pairs of a stored array in index order, and its stored size. */
QStringList storedArray(const QString & app, const QString & array, const QString & valueKey, int & size) {
	// Reads through a QSettings of its own, so the stored layout is checked independently of
	// Settings::read(). QSettings objects on the same store within one process see each other's
	// changes at once.
	QSettings store(ORG, app);
	size = store.beginReadArray(array);
	QStringList entries;
	for (int i = 0; i < size; ++i) {
		store.setArrayIndex(i);
		entries << store.value("DialogID").toString() + "=" + store.value(valueKey).toString();
	}
	store.endArray();
	return entries;
}

} // namespace


TEST(QtVelaSettings, ConstructionAndDefaults) {
	QtVela::Settings s(ORG, "Defaults");
	EXPECT_EQ(s.m_organization, ORG);
	EXPECT_EQ(s.m_appName, "Defaults");
	// The constructor starts with 50 undo steps and no text editor; setDefaults() is what brings
	// 10000 and "geany". Code that skips setDefaults() therefore works with other values.
	EXPECT_EQ(s.m_maxNumUndoSteps, 50u);
	EXPECT_EQ(s.m_maxRecentProjects, 10u);
	EXPECT_FALSE(s.m_noSplashScreen);
	EXPECT_TRUE(s.m_textEditorExecutable.isEmpty());

	// These values show which members setDefaults() touches: the last project file is cleared,
	// while the recent projects, language, initial project file and both dialog maps stay.
	s.m_lastProjectFile = "/x.h6p";
	s.m_recentProjects << "/r.h6p";
	s.m_langId = "it";
	s.m_initialProjectFile = "/i.h6p";
	s.m_doNotShowAgainDialogs["id"] = true;
	s.m_doNotShowAgainDialogAnswers["id"] = 4;
	s.setDefaults();
	EXPECT_EQ(s.m_maxNumUndoSteps, 10000u);
	EXPECT_EQ(s.m_maxRecentProjects, 10u);
	EXPECT_EQ(s.m_textEditorExecutable, "geany");
	EXPECT_TRUE(s.m_dontUseNativeDialogs);
	EXPECT_EQ(s.m_userLogLevelConsole, 1);
	EXPECT_EQ(s.m_userLogLevelLogfile, 2);
	EXPECT_EQ(s.m_installDir, QCoreApplication::applicationDirPath());
	EXPECT_TRUE(s.m_lastProjectFile.isEmpty());
	// kept by setDefaults
	EXPECT_EQ(s.m_recentProjects, QStringList() << "/r.h6p");
	EXPECT_EQ(s.m_langId, "it");
	EXPECT_EQ(s.m_initialProjectFile, "/i.h6p");
	EXPECT_EQ(s.m_doNotShowAgainDialogs.size(), 1);
	EXPECT_EQ(s.m_doNotShowAgainDialogAnswers.value("id"), 4);
}


TEST(QtVelaSettings, WriteThenReadGivesEverythingBack) {
	QtVela::Settings written(ORG, "RoundTrip");
	written.setDefaults();
	fillAll(written);
	// The length is given because the data contains a null byte: 2 + 8 + 2 = 12 bytes. Without it
	// the array would end at the null byte after 10, and the test would not show that binary data
	// survives.
	const QByteArray geometry("\x01\x02geometry\x00\xff", 12);
	const QByteArray state("state bytes");
	written.write(geometry, state);

	// A second object with plain defaults. As the written values differ from the defaults, a match
	// can come only from the store.
	QtVela::Settings s(ORG, "RoundTrip");
	s.setDefaults();
	s.read();
	EXPECT_EQ(s.m_lastProjectFile, written.m_lastProjectFile);
	EXPECT_EQ(s.m_recentProjects, written.m_recentProjects);
	EXPECT_EQ(s.m_maxRecentProjects, 7u);
	EXPECT_EQ(s.m_maxNumUndoSteps, 123u);
	EXPECT_EQ(s.m_textEditorExecutable, "kate");
	EXPECT_EQ(s.m_langId, "de");
	EXPECT_EQ(s.m_userLogLevelConsole, 3);
	EXPECT_EQ(s.m_userLogLevelLogfile, 4);
	EXPECT_FALSE(s.m_dontUseNativeDialogs);
	EXPECT_EQ(s.m_doNotShowAgainDialogs, written.m_doNotShowAgainDialogs);
	EXPECT_EQ(s.m_doNotShowAgainDialogAnswers, written.m_doNotShowAgainDialogAnswers);

	QByteArray g, st;
	// The window geometry and state are no members of the settings: write() takes them as
	// arguments, and they are fetched by this separate call instead of read().
	s.readMainWindowSettings(g, st);
	EXPECT_EQ(g, geometry);
	EXPECT_EQ(st, state);

	// all keys at the top level of the store
	QSettings store(ORG, "RoundTrip");
	// QSettings shows an array as a child group, whereas single values written without a group are
	// listed by childKeys().
	EXPECT_TRUE(store.childGroups().contains("DoNotShowAgainDialogs"));
	for (const char * key : {"LastProjectFile", "RecentProjects", "MaxRecentProjects", "MaxNumUndoSteps",
							 "TextEditorExecutable", "LangID", "UserLogLevelConsole", "UserLogLevelLogfile",
							 "DontUseNativeDialogs", "MainWindowGeometry", "MainWindowState"})
		EXPECT_TRUE(store.childKeys().contains(key)) << key;
}


TEST(QtVelaSettings, ArraysAreWrittenInAscendingIdOrderWithTheirCount) {
	QtVela::Settings s(ORG, "Arrays");
	s.setDefaults();
	fillAll(s);
	s.write(QByteArray(), QByteArray());
	// -1 is no possible array size, so a later 2 must come from the store. The size is checked in
	// a statement of its own, after the call that fills it has finished.
	int size = -1;
	EXPECT_EQ(storedArray("Arrays", "DoNotShowAgainDialogs", "Checked", size),
			  QStringList() << "A=false" << "B=true");
	EXPECT_EQ(size, 2);
	EXPECT_EQ(storedArray("Arrays", "DoNotShowAgainDialogsAnswer", "Answer", size),
			  QStringList() << QString("A=%1").arg(QMessageBox::Yes) << QString("B=%1").arg(QMessageBox::No));
	EXPECT_EQ(size, 2);

	// fewer entries written: the stored size follows, no older entry comes back
	s.m_doNotShowAgainDialogs.remove("A");
	s.m_doNotShowAgainDialogAnswers.clear();
	s.write(QByteArray(), QByteArray());
	// The first write left two entries. Had the second kept the old size, "A" or a leftover second
	// entry would show up here again.
	EXPECT_EQ(storedArray("Arrays", "DoNotShowAgainDialogs", "Checked", size), QStringList() << "B=true");
	EXPECT_EQ(size, 1);
	EXPECT_TRUE(storedArray("Arrays", "DoNotShowAgainDialogsAnswer", "Answer", size).isEmpty());
	EXPECT_EQ(size, 0);
	QtVela::Settings r(ORG, "Arrays");
	// Read without setDefaults(), so the maps start empty and hold nothing but what the store
	// gave.
	r.read();
	EXPECT_EQ(r.m_doNotShowAgainDialogs.keys(), QStringList() << "B");
	EXPECT_TRUE(r.m_doNotShowAgainDialogAnswers.isEmpty());
}


TEST(QtVelaSettings, ReadOfOddStoredValues) {
	{
		QSettings store(ORG, "Odd");
		store.setValue("TextEditorExecutable", "");
		store.setValue("MaxNumUndoSteps", "abc");
		store.setValue("UserLogLevelConsole", "loud");
		// A number stored as text is valid as long as the whole text is a number: this one arrives
		// as 12, while "abc" and "loud" are refused.
		store.setValue("MaxRecentProjects", "12");
		store.beginWriteArray("DoNotShowAgainDialogs");
		store.setArrayIndex(0);
		store.setValue("DialogID", "");
		store.setValue("Checked", true);
		store.setArrayIndex(1);
		store.setValue("DialogID", "kept");
		store.setValue("Checked", true);
		store.setArrayIndex(2);
		// This entry has an id but no "Checked" value, which reads as false. The entry at index 0
		// has a value but an empty id and is dropped.
		store.setValue("DialogID", "noFlag");
		store.endArray();
		store.beginWriteArray("DoNotShowAgainDialogsAnswer");
		store.setArrayIndex(0);
		store.setValue("DialogID", "");
		store.setValue("Answer", 1024);
		store.setArrayIndex(1);
		store.setValue("DialogID", "noAnswer");
		store.endArray();
		// no "LangID"
	}
	QtVela::Settings s(ORG, "Odd");
	s.setDefaults();
	// Set to see that read() overwrites it: a missing "LangID" leaves the language empty, whereas
	// an empty stored text editor leaves the default in place.
	s.m_langId = "de";
	// read() adds to the dialog maps without clearing them first, so this entry has to be there
	// afterwards.
	s.m_doNotShowAgainDialogs["fromBefore"] = true;
	const int consoleLevel = s.m_userLogLevelConsole;
	const unsigned int undoSteps = s.m_maxNumUndoSteps;
	// Starts capturing just before read(), so the count covers the warnings of that call alone.
	test::MessageCapture messages;
	s.read();
	EXPECT_EQ(s.m_textEditorExecutable, "geany");
	// a stored number that cannot be read is named and the default kept
	EXPECT_EQ(s.m_maxNumUndoSteps, undoSteps);
	EXPECT_EQ(s.m_userLogLevelConsole, consoleLevel);
	// Must hold before the entries are taken by index. The undo steps are expected to be reported
	// before the console log level, which fixes the order in which read() visits them.
	ASSERT_EQ(messages.count(KOR::MSG_WARNING), 2u);
	EXPECT_EQ(messages.m_entries[0].text, "Cannot read 'abc' as a whole number in setting 'MaxNumUndoSteps'. "
										  "The stored value is not used.");
	EXPECT_EQ(messages.m_entries[1].text, "Cannot read 'loud' as a whole number in setting 'UserLogLevelConsole'. "
										  "The stored value is not used.");
	EXPECT_EQ(s.m_maxRecentProjects, 12u);
	EXPECT_TRUE(s.m_langId.isEmpty());
	EXPECT_EQ(s.m_lastProjectFile, QString());
	// the entry without id is skipped, missing values read as false and 0, earlier entries stay
	QMap<QString, bool> flags{{"fromBefore", true}, {"kept", true}, {"noFlag", false}};
	EXPECT_EQ(s.m_doNotShowAgainDialogs, flags);
	QMap<QString, int> answers{{"noAnswer", 0}};
	EXPECT_EQ(s.m_doNotShowAgainDialogAnswers, answers);
}


TEST(QtVelaSettings, ApplyCommandLineArgs) {
	struct Case {
		std::vector<const char *>	args;
		bool						noSplash;
		QString						langId;
		QString						projectFile;
	};
	// the settings start with langId "it", project file "/before.h6p"
	const Case cases[] = {
		{{"prog", "--no-splash"},						true,	"it",	"/before.h6p"},
		{{"prog", "--no-splash=true"},					true,	"it",	"/before.h6p"},
		{{"prog", "--no-splash=false"},					false,	"it",	"/before.h6p"},
		{{"prog", "--lang=de"},							false,	"de",	"/before.h6p"},
		{{"prog", "--lang="},							false,	"it",	"/before.h6p"},
		{{"prog", "--lang=fr", "--no-splash"},			true,	"fr",	"/before.h6p"},
		{{"prog", "file:///home/u/w.h6p"},				false,	"it",	"/home/u/w.h6p"},
		{{"prog", "FILE:///x.h6p"},						false,	"it",	"FILE:///x.h6p"},
		{{"prog", "/home/u/Wand ä.h6p"},				false,	"it",	"/home/u/Wand ä.h6p"},
		{{"prog", "first.h6p", "second.h6p"},			false,	"it",	"first.h6p"},
	};
	for (const Case & c : cases) {
		QtVela::Settings s(ORG, "Args");
		s.setDefaults();
		s.m_langId = "it";
		s.m_initialProjectFile = "/before.h6p";
		KOR::ArgParser parser;
		// The options have to be registered before parse(), and the results applied after it.
		s.updateArgParser(parser);
		test::Argv argv({});
		argv.m_args = c.args;
		parser.parse(argv.argc(), argv.argv());
		s.applyCommandLineArgs(parser);
		// Labels a failure with the first argument after the program name.
		const std::string line = c.args.size() > 1 ? c.args[1] : "";
		EXPECT_EQ(s.m_noSplashScreen, c.noSplash) << line;
		EXPECT_EQ(s.m_langId, c.langId) << line;
		EXPECT_EQ(s.m_initialProjectFile, c.projectFile) << line;
	}

	// a suppression is never switched off again
	QtVela::Settings s(ORG, "Args");
	// Starts with the splash screen already suppressed, so an explicit "false" on the command line
	// can be seen to have no effect.
	s.m_noSplashScreen = true;
	KOR::ArgParser parser;
	s.updateArgParser(parser);
	test::parse(parser, {"prog", "--no-splash=false"});
	s.applyCommandLineArgs(parser);
	EXPECT_TRUE(s.m_noSplashScreen);
}


TEST(QtVelaSettings, RegisteredOptions) {
	QtVela::Settings s(ORG, "Options");
	KOR::ArgParser parser;
	// The parser may hold options of its own, so the two new ones are found relative to the count
	// before: at before and before + 1.
	const std::size_t before = parser.m_knownOptions.size();
	s.updateArgParser(parser);
	ASSERT_EQ(parser.m_knownOptions.size(), before + 2);
	// The references point into the parser's container and hold because no option is added after
	// this.
	const KOR::ArgParser::OptionType & noSplash = parser.m_knownOptions[before];
	const KOR::ArgParser::OptionType & lang = parser.m_knownOptions[before + 1];
	EXPECT_EQ(noSplash.m_longVersion, "no-splash");
	EXPECT_EQ(noSplash.m_shortVersion, 0);
	EXPECT_EQ(noSplash.m_description, "Disables splash screen.");
	EXPECT_EQ(noSplash.m_descValue, "true|false");
	EXPECT_EQ(noSplash.m_defaultValue, "false");
	EXPECT_TRUE(noSplash.m_isFlag);
	EXPECT_EQ(lang.m_longVersion, "lang");
	EXPECT_EQ(lang.m_shortVersion, 0);
	EXPECT_EQ(lang.m_description, "Specify the program language using a 2 character language ID.");
	EXPECT_EQ(lang.m_descValue, "en;de");
	// This default is not applied to the settings: above, a run without "--lang" keeps "it" and
	// does not turn to "en".
	EXPECT_EQ(lang.m_defaultValue, "en");
}


TEST(QtVelaSettings, SuppressibleMessage) {
	QtVela::Settings s(ORG, "Message");
	{
		// unticked: nothing stored, the box comes again
		test::ModalBoxWatcher watcher(test::answer(QMessageBox::Ok, false));
		// The same id is used twice. With the box left unticked, the second call has to open it
		// again, which makes a count of 2.
		s.showDoNotShowAgainMessage(nullptr, "hint", "Hint title", "Hint text.");
		s.showDoNotShowAgainMessage(nullptr, "hint", "Hint title", "Hint text.");
		EXPECT_EQ(watcher.count(), 2);
		EXPECT_EQ(watcher.m_title, "Hint title");
		EXPECT_EQ(watcher.m_text, "Hint text.");
		EXPECT_EQ(watcher.m_checkBoxText, "Do not show this dialog again.");
		EXPECT_EQ(watcher.m_icon, QMessageBox::Information);
		EXPECT_EQ(watcher.m_buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
		EXPECT_TRUE(s.m_doNotShowAgainDialogs.isEmpty());
	}
	{
		test::ModalBoxWatcher watcher(test::answer(QMessageBox::Ok, true));
		s.showDoNotShowAgainMessage(nullptr, "hint", "Hint title", "Hint text.");
		EXPECT_EQ(watcher.count(), 1);
		EXPECT_EQ(s.m_doNotShowAgainDialogs.value("hint"), true);
		// An information box stores just the flag. No answer exists for the id, which matters for
		// the question asked under the same id below.
		EXPECT_TRUE(s.m_doNotShowAgainDialogAnswers.isEmpty());
	}
	{
		// switched off: a second call shows nothing
		test::ModalBoxWatcher watcher;
		s.showDoNotShowAgainMessage(nullptr, "hint", "Hint title", "Hint text.");
		EXPECT_EQ(watcher.count(), 0);
	}
	{
		// a question under the id switched off by the information box: 0, and 0 is remembered
		test::ModalBoxWatcher watcher;
		// The flag suppresses the question although no answer was ever given. The result is then
		// 0, which matches none of the offered buttons, so callers have to expect it.
		EXPECT_EQ(s.showDoNotShowAgainQuestion(nullptr, "hint", "Q", "Question?", QMessageBox::Yes | QMessageBox::No), 0);
		EXPECT_EQ(watcher.count(), 0);
		EXPECT_TRUE(s.m_doNotShowAgainDialogAnswers.contains("hint"));
		// The fallback of -1 tells a stored 0 from a missing entry.
		EXPECT_EQ(s.m_doNotShowAgainDialogAnswers.value("hint", -1), 0);
	}
	// a stored false does not suppress
	s.m_doNotShowAgainDialogs["off"] = false;
	test::ModalBoxWatcher watcher(test::answer(QMessageBox::Ok, false));
	s.showDoNotShowAgainMessage(nullptr, "off", "T", "M");
	EXPECT_EQ(watcher.count(), 1);
}


TEST(QtVelaSettings, SuppressibleQuestion) {
	QtVela::Settings s(ORG, "Question");
	const QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
	{
		test::ModalBoxWatcher watcher(test::answer(QMessageBox::Cancel, false));
		EXPECT_EQ(s.showDoNotShowAgainQuestion(nullptr, "ask", "Ask title", "Really?", buttons), QMessageBox::Cancel);
		EXPECT_EQ(watcher.count(), 1);
		EXPECT_EQ(watcher.m_title, "Ask title");
		EXPECT_EQ(watcher.m_text, "Really?");
		EXPECT_EQ(watcher.m_checkBoxText, "Do not show this dialog again.");
		EXPECT_EQ(watcher.m_icon, QMessageBox::Question);
		EXPECT_EQ(watcher.m_buttons, buttons);
		// Without the tick neither the flag nor the answer is stored, so a Cancel given once does
		// not become permanent.
		EXPECT_TRUE(s.m_doNotShowAgainDialogs.isEmpty());
		EXPECT_TRUE(s.m_doNotShowAgainDialogAnswers.isEmpty());
	}
	{
		// With the tick the chosen button is stored beside the flag; later calls return it without
		// opening a box.
		test::ModalBoxWatcher watcher(test::answer(QMessageBox::No, true));
		EXPECT_EQ(s.showDoNotShowAgainQuestion(nullptr, "ask", "Ask title", "Really?", buttons), QMessageBox::No);
		EXPECT_EQ(watcher.count(), 1);
		EXPECT_EQ(s.m_doNotShowAgainDialogs.value("ask"), true);
		EXPECT_EQ(s.m_doNotShowAgainDialogAnswers.value("ask"), QMessageBox::No);
	}
	{
		test::ModalBoxWatcher watcher;
		EXPECT_EQ(s.showDoNotShowAgainQuestion(nullptr, "ask", "Ask title", "Really?", buttons), QMessageBox::No);
		EXPECT_EQ(watcher.count(), 0);
	}
	// the answer survives write and read
	s.write(QByteArray(), QByteArray());
	// A new object that knows the answer from the store alone. Both arrays are needed for this:
	// the flag to suppress the box, the answer to return No and not 0.
	QtVela::Settings r(ORG, "Question");
	r.read();
	test::ModalBoxWatcher watcher;
	EXPECT_EQ(r.showDoNotShowAgainQuestion(nullptr, "ask", "Ask title", "Really?", buttons), QMessageBox::No);
	EXPECT_EQ(watcher.count(), 0);
}


TEST(QtVelaSettings, OpenFileInTextEditorFailures) {
	struct Case {
		QString	editor;
		QString	title;
		QString	text;
	};
	const Case cases[] = {
		{"", "Missing user preferences", "Please open the preferences dialog and specify a text editor first!"},
		{"hygrion-no-such-editor", "Error starting external application",
		 "Text editor 'hygrion-no-such-editor' could not be started."},
	};
	for (const Case & c : cases) {
		QtVela::Settings s(ORG, "Editor");
		s.m_textEditorExecutable = c.editor;
		test::ModalBoxWatcher watcher(test::answer(QMessageBox::Ok, false));
		// Both an empty editor name and one that cannot be started have to return false and show
		// exactly one error box, each with its own text.
		EXPECT_FALSE(s.openFileInTextEditor(nullptr, QDir::tempPath() + "/some file.txt"));
		EXPECT_EQ(watcher.count(), 1);
		EXPECT_EQ(watcher.m_icon, QMessageBox::Critical);
		EXPECT_EQ(watcher.m_title, c.title);
		EXPECT_EQ(watcher.m_text, c.text);
		EXPECT_EQ(watcher.m_buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
	}
}


// Uses a small script as the editor, which writes down what it was called with. The script's own
// name contains a blank, so the stored editor has to be taken as one program path and not be split
// into program and arguments.
TEST(QtVelaSettings, OpenFileInTextEditorPassesThePathAsOneArgument) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	const QString record = dir.filePath("record.txt");
	const QString editor = dir.filePath("stand-in editor.sh");
	// records the argument count and the first argument, then moves the record into place
	ASSERT_TRUE(test::writeText(editor,
		"#!/bin/sh\n"
		"printf '%s\\n%s' \"$#\" \"$1\" > \"" + QFile::encodeName(record) + ".part\"\n"
		"mv \"" + QFile::encodeName(record) + ".part\" \"" + QFile::encodeName(record) + "\"\n"));
	// A newly written file is not executable, so starting the script would fail without this.
	ASSERT_TRUE(QFile::setPermissions(editor, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
	// a blank, both quotes and what a shell would run
	const QString file = dir.filePath("my \"wall\" it's; touch pwned.txt");
	ASSERT_TRUE(test::writeText(file, "content"));

	QtVela::Settings s(ORG, "Editor");
	s.m_textEditorExecutable = editor;
	test::ModalBoxWatcher watcher;
	// True tells that the editor was started, not that it has finished, so the record has to be
	// waited for. The script moves the finished record into place, so a half-written one is not
	// read.
	EXPECT_TRUE(s.openFileInTextEditor(nullptr, file));
	EXPECT_EQ(watcher.count(), 0);
	ASSERT_TRUE(test::waitForFile(record, 30));
	// The "1" is the argument count; the rest is the path, unchanged with its blanks and quotes.
	EXPECT_EQ(QString::fromUtf8(test::readText(record)), "1\n" + file);
	// The end of the path reads like a shell command that creates this file. It must exist neither
	// in the temporary directory nor in the working directory, as it would if that command had
	// run.
	EXPECT_FALSE(QFileInfo::exists(dir.filePath("pwned.txt")));
	EXPECT_FALSE(QFileInfo::exists("pwned.txt"));
}


TEST(QtVelaSettings, ReadOfAGarbledStore) {
	// The temporary QSettings serves only to learn where the store lies. The directory may not
	// exist before anything was stored, so it is made before the file is written by hand.
	const QString fileName = QSettings(ORG, "Garbled").fileName();
	ASSERT_TRUE(QDir().mkpath(QFileInfo(fileName).path()));
	// the sizes claim far more entries than there are (the second wraps to 1215752191 as int):
	// only the entries present are read, at once
	ASSERT_TRUE(test::writeText(fileName,
		"[General]\n"
		"DoNotShowAgainDialogs\\size=2000000000\n"
		"DoNotShowAgainDialogs\\1\\DialogID=first\n"
		"DoNotShowAgainDialogs\\1\\Checked=true\n"
		"DoNotShowAgainDialogs\\3\\DialogID=third\n"
		"DoNotShowAgainDialogs\\3\\Checked=true\n"
		"DoNotShowAgainDialogs\\x\\DialogID=noIndex\n"
		"DoNotShowAgainDialogsAnswer\\size=99999999999\n"
		"DoNotShowAgainDialogsAnswer\\2\\DialogID=second\n"
		"DoNotShowAgainDialogsAnswer\\2\\Answer=16384\n"));
	QtVela::Settings s(ORG, "Garbled");
	s.read();
	// The indexes in the file start at 1. Index 2 is missing and "x" is no index, so entries 1 and
	// 3 are what is left: a gap must not end the reading early.
	EXPECT_EQ(s.m_doNotShowAgainDialogs, (QMap<QString, bool>{{"first", true}, {"third", true}}));
	// Here index 1 is the missing one. The stored 16384 is the value of QMessageBox::Yes.
	EXPECT_EQ(s.m_doNotShowAgainDialogAnswers, (QMap<QString, int>{{"second", QMessageBox::Yes}}));

	// bytes that are no settings file at all: the defaults stay
	ASSERT_TRUE(test::writeText(fileName, QByteArray("[General\n\xff\xfe\x00=\x01LangID\n\\\\=\n"
		"DoNotShowAgainDialogs\\size=-5\n@Variant(\\0\\0\\0\\x7f\\0)=[\n", 64)));
	QtVela::Settings d(ORG, "Garbled");
	// Defaults come first because read() replaces only what it finds usable; the negative array
	// size must not yield entries either.
	d.setDefaults();
	d.read();
	EXPECT_EQ(d.m_textEditorExecutable, "geany");
	EXPECT_EQ(d.m_maxNumUndoSteps, 10000u);
	EXPECT_TRUE(d.m_doNotShowAgainDialogs.isEmpty());
}


// Every number of a settings file is read whole: what is stored as text of another form is
// named with its group and key, and the caller's default is kept.
TEST(QtVelaSettings, StoredNumbersAreReadWhole) {
	{
		QSettings store(ORG, "Numbers");
		// An empty key outside any group removes the whole store, so nothing from an earlier run
		// is left.
		store.remove("");
		store.beginGroup("Group");
		for (const char * key : {"plain", "blanks", "exponent", "comma", "unit", "word", "fraction", "negative",
								 "huge", "empty", "hex"}) {
			// Static, so the table is built once and not for each key of the loop.
			static const std::map<std::string, const char *> TEXTS = {
				{"plain", "12"}, {"blanks", " 7 "}, {"exponent", "2.5e1"}, {"comma", "0,5"}, {"unit", "5 m"},
				{"word", "abc"}, {"fraction", "2.5"}, {"negative", "-1"}, {"huge", "1e400"}, {"empty", ""},
				{"hex", "0x10"} };
			store.setValue(key, TEXTS.at(key));
		}
		store.endGroup();
	}
	QSettings settings(ORG, "Numbers");
	settings.beginGroup("Group");
	// Expected results of the three readers for one key, called with the defaults -3, -3 and 3,
	// and the number of warnings from all three calls together.
	struct Case { const char * key; double number; int whole; unsigned int count; int warnings; };
	// "2.5e1" is 25 for the floating point reader, but both integer readers refuse it: 2 warnings.
	// "-1" fails just for the unsigned reader: 1 warning. "0,5" fails for all three: 3 warnings.
	const Case cases[] = {
		{ "plain", 12, 12, 12u, 0 },
		{ "blanks", 7, 7, 7u, 0 },
		{ "exponent", 25, -3, 3u, 2 },		// no whole number
		{ "comma", -3, -3, 3u, 3 },
		{ "unit", -3, -3, 3u, 3 },
		{ "word", -3, -3, 3u, 3 },
		{ "fraction", 2.5, -3, 3u, 2 },
		{ "negative", -1, -1, 3u, 1 },		// below an unsigned
		{ "huge", -3, -3, 3u, 3 },
		{ "empty", -3, -3, 3u, 3 },
		{ "hex", -3, -3, 3u, 3 },
		{ "missing", -3, -3, 3u, 0 },		// nothing stored: the default, without a word
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.key);
		// Made anew for each case, so the warnings of one key are not counted for the next.
		test::MessageCapture messages;
		EXPECT_EQ(QtVela::settingNumber(settings, c.key, -3), c.number);
		EXPECT_EQ(QtVela::settingInt(settings, c.key, -3), c.whole);
		EXPECT_EQ(QtVela::settingUnsigned(settings, c.key, 3u), c.count);
		EXPECT_EQ(messages.count(KOR::MSG_WARNING), static_cast<std::size_t>(c.warnings));
	}
	test::MessageCapture messages;
	// The message names the key together with the open group, so the same key in two groups can be
	// told apart.
	EXPECT_EQ(QtVela::settingInt(settings, "comma", 1), 1);
	ASSERT_EQ(messages.m_entries.size(), 1u);
	EXPECT_EQ(messages.m_entries[0].text, "Cannot read '0,5' as a whole number in setting 'Group/comma'. "
										  "The stored value is not used.");
	int word = 9;
	// This reader gets the text from the caller; nothing is stored under the key, which serves to
	// name the setting in the message. On failure it returns false and leaves the variable at 9.
	EXPECT_FALSE(QtVela::settingWordInt(settings, "ActivatedFrames", "4x", word));
	EXPECT_EQ(word, 9);
	EXPECT_EQ(messages.m_entries.back().text, "Cannot read '4x' as a whole number in setting 'Group/ActivatedFrames'. "
											  "The stored value is not used.");
	EXPECT_TRUE(QtVela::settingWordInt(settings, "ActivatedFrames", "4", word));
	EXPECT_EQ(word, 4);
	// The group has to be closed first: within a group, remove("") would delete only the keys of
	// that group.
	settings.endGroup();
	settings.remove("");
}
