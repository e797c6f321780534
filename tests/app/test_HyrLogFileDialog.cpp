/*
 * Checks the log file dialog from the outside: the tests hand it a log in a temporary directory
 * through setLogFile(), then read its child widgets or click its buttons. The third argument of
 * setLogFile() selects between the plain view and the load-error view, which adds the error label
 * and the buttons for opening and reloading the project file. What a click causes is observed
 * outside the dialog: in the project handler's flag, in the log, in a file written by a substitute
 * editor, or in the recorded URLs.
 */
#include <string>

#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QUrl>

#include <gtest/gtest.h>

#include <KOR_MessageHandlerRegistry.h>

#include <QtVela_Directories.h>

#include "AppTestSupport.h"
#include "TestProcess.h"
#include "HyrLogFileDialog.h"
#include "HyrLogWidget.h"
#include "HyrMessageHandler.h"
#include "HyrProjectHandler.h"
#include "UrlRecorder.h"

namespace {

// The lookup goes by object name and yields null when no child of that type carries it, so the
// name here has to match the one set in the dialog.
QLabel * errorLabel(HyrLogFileDialog & d) {
	return d.findChild<QLabel *>("labelOpenFileError");
}

HyrLogWidget * logView(HyrLogFileDialog & d) {
	return d.findChild<HyrLogWidget *>("logWidget");
}

} // namespace


TEST(HyrLogFileDialog, PlainLogPresentation) {
	test::TempDir dir;
	const QString log = QString::fromStdString(dir.writeFile("screenlog.txt", "first line\n[Error   ]\tbroken\n"));
	HyrLogFileDialog dialog(nullptr);
	dialog.setLogFile(log, QString(), false);
	dialog.show();
	EXPECT_EQ(dialog.windowTitle(), "screenlog.txt");
	// 1400 x 600 pixels, less on a smaller screen (the offscreen platform's)
	const QSize available = QGuiApplication::primaryScreen()->availableGeometry().size();
	// boundedTo() takes the smaller value per dimension: on an 800 x 800 screen the expected size
	// would be 800 x 600.
	EXPECT_EQ(dialog.size(), QSize(1400, 600).boundedTo(available));
	// A child of a hidden dialog is never visible, so these checks mean something only after
	// show().
	EXPECT_FALSE(errorLabel(dialog)->isVisible());
	EXPECT_FALSE(dialog.openFileButton()->isVisible());
	EXPECT_FALSE(dialog.reloadProjectButton()->isVisible());
	EXPECT_FALSE(dialog.helpButton()->isVisible());
	EXPECT_EQ(logView(dialog)->textEdit()->toPlainText(), "first line\n[Error   ]\tbroken");
	EXPECT_TRUE(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
}


// The log opens at the first error line at or after the line it is asked for, that line at the
// top (as far as the text goes), the text cursor there; without one it stays at its end.
TEST(HyrLogFileDialog, OpensAtTheFirstErrorLine) {
	test::TempDir dir;
	std::string text;
	for (int i = 0; i < 200; ++i) {
		// Lines count from 0, as block numbers do. The warning at 120 holds the word Error in
		// brackets, but not the padded tag, so a search from 100 has to pass it and stop at 150.
		// The neighbouring errors at 150 and 151 tell "at the line" from "after the line".
		if (i == 20)
			text += "[Error   ]\tan earlier error\n";
		else if (i == 120)
			text += "[Warning ]\t[Error in a warning]\n";
		else if (i == 150 || i == 151)
			text += "[Error   ]\tError in line 52 of project file:\n";
		else
			text += "[Progress]\tline " + std::to_string(i) + "\n";
	}
	const QString log = QString::fromStdString(dir.writeFile("Hygrion6.log", text));
	EXPECT_EQ(HyrLogWidget::lineCount(log), 200);
	EXPECT_EQ(HyrLogWidget::lineCount(QString::fromStdString(dir.file("gone.log"))), 0);
	// 21 starts just behind the error at 20 and so yields 150; 152 lies behind the last error and
	// 500 behind the end of the text, and both yield -1.
	const struct {
		int		from;
		int		expected;	// -1: the end
	} cases[] = { { 0, 20 }, { 20, 20 }, { 21, 150 }, { 100, 150 }, { 151, 151 }, { 152, -1 }, { 500, -1 } };
	for (const auto & c : cases) {
		SCOPED_TRACE(c.from);
		HyrLogFileDialog dialog(nullptr);
		dialog.resize(800, 400);
		dialog.setLogFile(log, "/data/wall.h6p", true);
		EXPECT_EQ(logView(dialog)->firstErrorLine(c.from), c.expected);
		// The position is asked for before the dialog is shown, so it has to survive the first
		// layout. The checks below wait until the window is exposed.
		dialog.showFirstError(c.from);
		dialog.show();
		ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
		QPlainTextEdit * edit = logView(dialog)->textEdit();
		// The block at the viewport's top left pixel is the first line on view, the one at
		// height() - 1 the last, since pixel rows count from 0.
		const int top = edit->cursorForPosition(QPoint(0, 0)).blockNumber();
		const int bottom = edit->cursorForPosition(QPoint(0, edit->viewport()->height() - 1)).blockNumber();
		if (c.expected < 0) {
			EXPECT_EQ(bottom, 199);
		}
		else {
			EXPECT_EQ(top, c.expected);
			EXPECT_EQ(edit->textCursor().blockNumber(), c.expected);
			EXPECT_TRUE(edit->textCursor().block().text().contains("[Error   ]"));
		}
	}
}


TEST(HyrLogFileDialog, LoadErrorPresentation) {
	test::TempDir dir;
	const QString log = QString::fromStdString(dir.writeFile("Hygrion6.log", "x\n"));
	HyrLogFileDialog dialog(nullptr);
	dialog.setLogFile(log, "/data/wall.h6p", true);
	dialog.show();
	EXPECT_TRUE(errorLabel(dialog)->isVisible());
	EXPECT_EQ(errorLabel(dialog)->text(), "Error opening file '/data/wall.h6p'.");
	EXPECT_TRUE(dialog.openFileButton()->isVisible());
	EXPECT_EQ(dialog.openFileButton()->text(), "Open file in text editor...");
	EXPECT_TRUE(dialog.reloadProjectButton()->isVisible());
	EXPECT_EQ(dialog.reloadProjectButton()->text(), "Reload project");
	EXPECT_FALSE(dialog.helpButton()->isVisible());
	// The help button follows the anchor while the dialog is open: a non-empty one shows it, an
	// empty one hides it again.
	dialog.setHelpAnchor("Discretization.Invalid");
	EXPECT_TRUE(dialog.helpButton()->isVisible());
	EXPECT_EQ(dialog.helpButton()->text(), "Help for this error...");
	dialog.setHelpAnchor("");
	EXPECT_FALSE(dialog.helpButton()->isVisible());

	// a log file that cannot be read still opens the dialog
	dialog.setLogFile(QString::fromStdString(dir.file("gone.log")), "/data/wall.h6p", true);
	EXPECT_EQ(logView(dialog)->textEdit()->toPlainText(),
			  QString("Cannot open logfile '%1'.").arg(QString::fromStdString(dir.file("gone.log"))));
}


TEST(HyrLogFileDialog, ReloadMarksTheLogAndAsksTheHandler) {
	test::SettingsScope settings;
	HyrProjectHandler handler;
	test::TempDir dir;
	HyrMessageHandler messages;
	std::string error;
	ASSERT_TRUE(messages.openLogFile(dir.file("Hygrion6.log"), false, error));
	// The registry gets the address of a local object, so the default handler is set again further
	// down. No ASSERT may stand between the two calls, because it would leave the function with
	// the local handler still registered.
	KOR::MessageHandlerRegistry::instance().setMessageHandler(&messages);
	std::vector<QString> viewed;
	QObject::connect(&messages, &HyrMessageHandler::msgReceived, [&viewed](int, QString text) { viewed.push_back(text); });

	HyrLogFileDialog dialog(nullptr);
	// The "/old/.." part has to vanish from the logged path: "/data/old/../projects" becomes
	// "/data/projects".
	dialog.setLogFile(QString::fromStdString(dir.file("Hygrion6.log")), "/data/old/../projects/wall.h6p", true);
	dialog.show();
	EXPECT_FALSE(handler.m_reloadProject);
	dialog.reloadProjectButton()->click();
	EXPECT_TRUE(handler.m_reloadProject);
	EXPECT_FALSE(dialog.isVisible());
	KOR::MessageHandlerRegistry::instance().setDefaultMsgHandler();

	const std::string hyphens(54, '-');
	const std::string log = test::readFile(dir.file("Hygrion6.log"));
	const std::string head = "\t[Progress]\t[HyrLogFileDialog::onReloadprojectClicked]\t";
	// the first message begins with a line feed, so its hyphens start a line of their own
	EXPECT_NE(log.find(head + "\n"), std::string::npos) << log;
	EXPECT_NE(log.find("\t" + hyphens + "\n"), std::string::npos) << log;
	EXPECT_NE(log.find(head + "Reload project '/data/projects/wall.h6p'\n"), std::string::npos) << log;
	// the last message ends with an empty line of its own
	EXPECT_NE(log.find(head + hyphens + "\n"), std::string::npos) << log;
	// The log has to end with head and a line feed: substr() starts head.size() + 1 characters
	// before the end, the 1 being that line feed.
	EXPECT_EQ(log.substr(log.size() - head.size() - 1), head + "\n") << log;
	// The signal carries the three messages without the outer line feeds that the file keeps.
	ASSERT_EQ(viewed.size(), 3u);
	EXPECT_EQ(viewed[0].toStdString(), hyphens);
	EXPECT_EQ(viewed[1], "Reload project '/data/projects/wall.h6p'");
	EXPECT_EQ(viewed[2].toStdString(), hyphens);
}


TEST(HyrLogFileDialog, OpenInEditorOpensTheProjectFile) {
	test::SettingsScope settings;
	test::TempDir dir;
	// a stand-in editor that notes its argument
	const std::string editor = dir.writeFile("editor.sh", "#!/bin/sh\nprintf '%s' \"$1\" > \"" + dir.file("opened.txt") + ".tmp\"\n"
											 "mv \"" + dir.file("opened.txt") + ".tmp\" \"" + dir.file("opened.txt") + "\"\n");
	ASSERT_TRUE(QFile::setPermissions(QString::fromStdString(editor), QFileDevice::ReadOwner | QFileDevice::WriteOwner
									  | QFileDevice::ExeOwner));
	settings.m_settings.m_textEditorExecutable = QString::fromStdString(editor);
	const QString log = QString::fromStdString(dir.writeFile("Hygrion6.log", "x\n"));
	HyrLogFileDialog dialog(nullptr);
	// The blank shows whether the path arrives as one argument: the script notes $1 alone, which
	// would be "/data/my" if the path were split.
	dialog.setLogFile(log, "/data/my wall.h6p", true);
	dialog.show();
	dialog.openFileButton()->click();
	EXPECT_TRUE(dialog.isVisible());
	// The editor is a separate process, so its output comes at some later time. The script writes
	// under a ".tmp" name and renames at the end, so once opened.txt exists, its content is
	// complete.
	ASSERT_TRUE(test::waitUntil([&]() { return QFile::exists(QString::fromStdString(dir.file("opened.txt"))); }, 30));
	EXPECT_EQ(test::readFile(dir.file("opened.txt")), "/data/my wall.h6p");
}


TEST(HyrLogFileDialog, HelpOpensTheProjectCheckPageAtTheErrorsEntry) {
	test::SettingsScope settings;
	test::UrlRecorder urls;
	test::TempDir dir;
	HyrLogFileDialog dialog(nullptr);
	dialog.setLogFile(QString::fromStdString(dir.writeFile("Hygrion6.log", "x\n")), "/data/wall.h6p", true);
	dialog.setHelpAnchor("Discretization.Invalid");
	dialog.show();
	dialog.helpButton()->click();
	EXPECT_TRUE(dialog.isVisible());
	ASSERT_EQ(urls.m_urls.size(), 1);
	// The URL is checked in two parts: its fragment has to be the anchor, and what remains without
	// the fragment has to be the help page for project checks.
	EXPECT_EQ(urls.m_urls[0].fragment(), "Discretization.Invalid");
	EXPECT_EQ(urls.m_urls[0].adjusted(QUrl::RemoveFragment).toString(),
			  QUrl(settings.m_settings.helpUrl(HyrSettings::URL_HELPER_PROJECT_CHECKS)).toString());
}
