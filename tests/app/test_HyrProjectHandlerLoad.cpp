/*
 * Loads project files through the handler and checks the two outcomes: a valid project announced
 * by signals in a fixed order, or no project, no signals and two dialogs, a message box followed
 * by the log file dialog. Modal dialogs block loadProject(), so a test queues the answers as
 * script steps before the call. The steps write what they see into variables captured by
 * reference, and the test compares these once loadProject() has returned. Project files are copied
 * or written into a temporary directory, where a test may change or remove them.
 */
#include <string>
#include <vector>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplashScreen>
#include <QTextBlock>

#include <gtest/gtest.h>

#include <KOR_MessageHandler.h>

#include <HYGRION_Project.h>

#include <QtVela_Directories.h>

#include "AppTestSupport.h"
#include "HyrLogFileDialog.h"
#include "HyrLogWidget.h"
#include "HyrProjectHandler.h"

namespace {

/*! What the log file dialog after a failed load showed. */
struct LogDialogSeen {
	bool	m_shown = false;
	bool	m_helpVisible = false;
	bool	m_reloadVisible = false;
	QString	m_label;
	QString	m_title;
};

/*! A step that notes the log file dialog's state and then closes it with Ok, or with the
	reload button after running 'beforeReload'.
*/
test::ModalScript::Step inspectLogDialog(LogDialogSeen & seen, std::function<void()> beforeReload = nullptr) {
	// The step runs later, inside loadProject(). It holds a reference to 'seen', which must
	// therefore outlive the script, and its own copy of 'beforeReload', because the parameter is
	// gone by then.
	return [&seen, beforeReload](QWidget * w) {
		HyrLogFileDialog * d = qobject_cast<HyrLogFileDialog *>(w);
		// A dialog of another class is rejected to end its modal loop. The load can then return
		// and the test fails on its expectations instead of hanging.
		if (d == nullptr) {
			qobject_cast<QDialog *>(w)->reject();
			return;
		}
		seen.m_shown = true;
		// The state has to be read while the dialog is open: isVisible() is false for a button
		// whose dialog has closed.
		seen.m_helpVisible = d->helpButton()->isVisible();
		seen.m_reloadVisible = d->reloadProjectButton()->isVisible();
		seen.m_label = d->findChild<QLabel *>("labelOpenFileError")->text();
		seen.m_title = d->windowTitle();
		// The default nullptr makes an empty function, which tests as false and leads to Ok. An
		// empty lambda is a function all the same, so passing one presses the reload button
		// without doing anything first.
		if (beforeReload) {
			beforeReload();
			d->reloadProjectButton()->click();
		}
		else {
			d->accept();
		}
	};
}

// Gives a test its own directory, settings, log and handler. SetUp() puts the brick material
// there, since project files copied beside it refer to it.
class HyrProjectHandlerLoad : public ::testing::Test {
protected:
	void SetUp() override {
		m_dir = QString::fromStdString(m_tmp.path());
		test::copyBrickMaterial(m_dir);
	}

	// The order matters: members are built from top to bottom and destroyed in reverse, so the
	// handler comes last and goes first, while settings, log and directory still exist.
	test::TempDir			m_tmp;
	QString					m_dir;
	test::SettingsScope		m_settings;
	test::ApplicationLog	m_log;
	HyrProjectHandler		m_handler;
};

} // namespace


TEST_F(HyrProjectHandlerLoad, LoadAnnouncesTheWholeProject) {
	const QString file = test::copyFixture("wall.h6p", m_dir);
	test::copyFixture("wall.rps", m_dir);
	test::HandlerSignals sent(m_handler);
	// A script without steps: a successful load must not open a dialog, which the count of 0
	// confirms.
	test::ModalScript dialogs;
	m_handler.loadProject(nullptr, file);

	EXPECT_EQ(dialogs.count(), 0) << dialogs.classes();
	ASSERT_TRUE(m_handler.isValid());
	EXPECT_EQ(m_handler.projectFile(), file);
	EXPECT_FALSE(m_handler.isModified());
	// The project is announced while it still counts as modified. As isModified() is false after
	// the load, the flag is cleared only after that first signal.
	const std::vector<std::string> expected = {
		"modified(16711681,null) isModified=1",
		"updateActions",
		"updateRecentProjects",
		"projectFileNameChanged(" + file.toStdString() + ")",
		"projectLoaded"
	};
	EXPECT_EQ(sent.m_events, expected);
	EXPECT_EQ(m_handler.lastReadTime(), QFileInfo(file).fileTime(QFileDevice::FileModificationTime));
	EXPECT_EQ(m_settings.m_settings.m_recentProjects.value(0), file);
	EXPECT_EQ(m_handler.project().m_materials.m_materialReferences.at(0).m_displayName, "Brick");
}


TEST_F(HyrProjectHandlerLoad, MissingMaterialColoursAreTakenFromTheMaterialFiles) {
	const QString file = test::copyFixture("no_colors.h6p", m_dir);
	test::HandlerSignals sent(m_handler);
	test::ModalScript dialogs;
	m_handler.loadProject(nullptr, file);
	EXPECT_EQ(dialogs.count(), 0) << dialogs.classes();
	ASSERT_TRUE(m_handler.isValid());
	// the brick's file gives its colour; the lost material keeps none and is only logged
	const std::vector<HYGRION::MaterialReference> & refs = m_handler.project().m_materials.m_materialReferences;
	ASSERT_EQ(refs.size(), 2u);
	EXPECT_EQ(refs[0].m_color.toHtmlString(), "#ffb04020");
	EXPECT_EQ(refs[1].m_color.toQRgb(), 0x01010101u);
	// Taking over one colour already makes the project differ from its file, so it counts as
	// modified right after loading. The second load below finds no colour to take over and stays
	// unmodified.
	EXPECT_TRUE(m_handler.isModified());
	EXPECT_EQ(sent.m_events.front(), "modified(16711681,null) isModified=1");
	EXPECT_EQ(sent.m_events.back(), "projectLoaded");
	EXPECT_NE(m_log.text().find("lost_99.m6"), std::string::npos);

	// without any readable material file the project loads unmodified
	m_handler.destroyProject();
	ASSERT_TRUE(QFile::remove(m_dir + "/materials/brick_hygrothermal_7.m6"));
	m_handler.loadProject(nullptr, file);
	ASSERT_TRUE(m_handler.isValid());
	EXPECT_FALSE(m_handler.isModified());
	EXPECT_EQ(m_handler.project().m_materials.m_materialReferences[0].m_color.toQRgb(), 0x01010101u);
}


// A climate data file that cannot be found is named in the Application Log when the project
// opens (as a missing material file is), once however many conditions use it; the project
// opens all the same. Files that exist, conditions without data file and a project without
// container give no line.
TEST_F(HyrProjectHandlerLoad, MissingClimateFilesAreNamedInTheLog) {
	QDir().mkpath(m_dir + "/climate");
	test::writeFile((m_dir + "/climate/Found.ccd").toStdString(), "0 20\n");
	// Two conditions share a lost file, one uses the file written above, and one has a placeholder
	// that cannot be resolved.
	const std::string conditions =
		"\t\t\t<ClimateCondition name=\"Outdoor temperature\" type=\"Temperature\" kind=\"TabulatedData\">\n"
		"\t\t\t\t<Filename>${Project Directory}/climate/Lost.ccd</Filename>\n\t\t\t</ClimateCondition>\n"
		"\t\t\t<ClimateCondition name=\"Indoor temperature\" type=\"Temperature\" kind=\"TabulatedData\">\n"
		"\t\t\t\t<Filename>${Project Directory}/climate/Lost.ccd</Filename>\n\t\t\t</ClimateCondition>\n"
		"\t\t\t<ClimateCondition name=\"Outdoor humidity\" type=\"RelativeHumidity\" kind=\"TabulatedData\">\n"
		"\t\t\t\t<Filename>${Project Directory}/climate/Found.ccd</Filename>\n\t\t\t</ClimateCondition>\n"
		"\t\t\t<ClimateCondition name=\"Indoor humidity\" type=\"RelativeHumidity\" kind=\"TabulatedData\">\n"
		"\t\t\t\t<Filename>${Nobody Knows}/Humidity.ccd</Filename>\n\t\t\t</ClimateCondition>\n";
	std::string text = test::readFile(std::string(HYGRION_TEST_DATA_DIR) + "/app/wall.h6p");
	// The blank at the end of the search text keeps it from matching the enclosing
	// ClimateConditions tag. The range runs from the first condition to the closing tag of the
	// list, so the replacement drops all conditions of the fixture.
	const std::size_t begin = text.find("\t\t\t<ClimateCondition ");
	const std::size_t end = text.find("\t\t</ClimateConditions>");
	ASSERT_TRUE(begin != std::string::npos && end != std::string::npos);
	text.replace(begin, end - begin, conditions);
	const std::string withContainer = "\t\t\t<ClimateDataFilePath>${Project Directory}/climate/Location.c6b"
									  "</ClimateDataFilePath>\n\t\t</SimulationParameter>";
	const QString file = m_dir + "/climate_files.h6p";

	for (bool container : { false, true }) {
		SCOPED_TRACE(container);
		std::string project = text;
		// The closing tag is replaced by the container element plus the same closing tag, which
		// amounts to inserting the element as the last child.
		if (container) {
			const std::string close = "\t\t</SimulationParameter>";
			project.replace(project.find(close), close.size(), withContainer);
		}
		test::writeFile(file.toStdString(), project);
		// The log keeps growing over both rounds. Without this start position the second round
		// would count the lines of the first as well and find two where one is expected.
		const std::size_t logStart = m_log.text().size();
		test::ModalScript dialogs;
		m_handler.loadProject(nullptr, file);
		EXPECT_EQ(dialogs.count(), 0) << dialogs.classes();
		ASSERT_TRUE(m_handler.isValid());
		const std::string log = m_log.text().substr(logStart);
		auto count = [&log](const std::string & what) {
			std::size_t n = 0;
			for (std::size_t at = log.find(what); at != std::string::npos; at = log.find(what, at + 1))
				++n;
			return n;
		};
		const std::string dir = m_dir.toStdString();
		// The line names the first condition that uses the file. The next check searches for the
		// file alone and still finds one line, so the indoor temperature added none.
		EXPECT_EQ(count("Climate data file '" + dir + "/climate/Lost.ccd' of climate condition 'Outdoor temperature' "
						"does not exist."), 1u) << log;
		EXPECT_EQ(count("/climate/Lost.ccd'"), 1u) << log;
		// A path that cannot be resolved is logged as it was written, with its placeholder, and
		// does not stop the load.
		EXPECT_EQ(count("Climate data file '${Nobody Knows}/Humidity.ccd' of climate condition 'Indoor humidity' "
						"does not exist."), 1u) << log;
		EXPECT_EQ(count("Found.ccd"), 0u) << log;
		EXPECT_EQ(count("Climate data container '" + dir + "/climate/Location.c6b' does not exist."), container ? 1u : 0u)
			<< log;
		// The handler is emptied so that isValid() in the next round speaks for that round's load.
		m_handler.destroyProject();
	}
}


TEST_F(HyrProjectHandlerLoad, ReadFailuresShowTheBoxAndTheLogDialog) {
	struct Case {
		const char *	fixture;		// null: a file that does not exist
		const char *	logged;
		bool			helpAnchor;
	};
	// The first two cases fail while the file is read, the last two only when the project's
	// content is checked. The help button is expected just for the missing grid.
	const Case cases[] = {
		{ nullptr, "does not exist or permissions are missing for accessing the file.", false },
		{ "truncated.h6p", "Error in line", false },
		{ "no_grid.h6p", "Invalid discretization found", true },
		{ "assignment_outside_grid.h6p", "Project has invalid/missing parameters.", false },
	};
	const QString logFile = QtVela::Directories::globalLogFile();
	for (const Case & c : cases) {
		const QString file = c.fixture == nullptr ? m_dir + "/missing.h6p" : test::copyFixture(c.fixture, m_dir);
		SCOPED_TRACE(file.toStdString());
		LogDialogSeen seen;
		test::HandlerSignals sent(m_handler);
		test::ModalScript dialogs({ test::click(QMessageBox::Ok), inspectLogDialog(seen) });
		m_handler.loadProject(nullptr, file);

		EXPECT_FALSE(m_handler.isValid());
		// A failed load sends no signal at all, so listeners never hear of a project that is not
		// there.
		EXPECT_TRUE(sent.m_events.empty());
		ASSERT_EQ(dialogs.count(), 2) << dialogs.classes();
		EXPECT_EQ(dialogs.m_seen[0].m_title, "Error loading project");
		EXPECT_EQ(dialogs.m_seen[0].m_text,
				  QString("Error loading project file '%1', see error log file '%2' for details.").arg(file, logFile));
		EXPECT_EQ(dialogs.m_seen[1].m_className, "HyrLogFileDialog");
		EXPECT_EQ(seen.m_title, "Hygrion6.log");
		EXPECT_EQ(seen.m_label, QString("Error opening file '%1'.").arg(file));
		EXPECT_TRUE(seen.m_reloadVisible);
		EXPECT_EQ(seen.m_helpVisible, c.helpAnchor);
		EXPECT_NE(m_log.text().find(c.logged), std::string::npos);
		// the sanity check runs only on a project that was read
		const bool readFailed = c.fixture == nullptr || std::string(c.fixture) == "truncated.h6p";
		// The file name is part of the search text and differs from case to case, so lines left in
		// the log by earlier cases cannot match.
		EXPECT_EQ(m_log.text().find("Error reading project '" + file.toStdString() + "'") != std::string::npos, readFailed);
	}
}


// A failed load at the start, before the main window shows (a project named on the command line),
// with the splash screen up: the window is shown and the box stands over it, the splash screen
// gone; the log file dialog stands over the window as well and opens at the first error that
// the attempt wrote, not at an earlier error of the session, nor at the log's end.
TEST_F(HyrProjectHandlerLoad, LoadErrorOverItsWindowAndTheLogAtTheErrorLine) {
	const QString file = test::copyFixture("truncated.h6p", m_dir);
	// an earlier error of the session, and more lines after it than the log view shows
	KOR::KOR_Message("An earlier error.", KOR::MSG_ERROR, "[test]", -1);
	for (int i = 0; i < 100; ++i)
		KOR::KOR_Message("Line " + std::to_string(i) + "\n", KOR::MSG_PROGRESS, "[test]", 1);
	// The test never shows this window itself. If it is visible in the first step, loadProject()
	// has shown it.
	QWidget window;
	QPixmap image(60, 40);
	image.fill(Qt::black);
	// With the stay-on-top hint the splash screen could cover the message box, so it has to be
	// gone before the box opens.
	QSplashScreen splash(image, Qt::SplashScreen | Qt::WindowStaysOnTopHint);
	splash.show();
	// The start values are the opposite of what is expected below, so a step that never ran makes
	// the test fail.
	QWidget * boxParent = nullptr;
	bool windowShown = false;
	bool splashShown = true;
	QWidget * logParent = nullptr;
	QString cursorLine;
	bool cursorInView = false;
	bool earlierInView = true;
	QString firstErrorOfAttempt;
	test::ModalScript dialogs({
		[&](QWidget * w) {
			// The window states are taken before the click, because the click closes the box and
			// lets loadProject() go on.
			boxParent = w->parentWidget();
			windowShown = window.isVisible();
			splashShown = splash.isVisible();
			test::click(QMessageBox::Ok)(w);
		},
		[&](QWidget * w) {
			HyrLogFileDialog * d = qobject_cast<HyrLogFileDialog *>(w);
			if (d == nullptr) {
				qobject_cast<QDialog *>(w)->reject();
				return;
			}
			logParent = d->parentWidget();
			QPlainTextEdit * edit = d->findChild<HyrLogWidget *>("logWidget")->textEdit();
			// the lines in view, and where the text cursor is
			const int top = edit->cursorForPosition(QPoint(0, 0)).blockNumber();
			const int bottom = edit->cursorForPosition(QPoint(0, edit->viewport()->height() - 1)).blockNumber();
			cursorLine = edit->textCursor().block().text();
			cursorInView = top <= edit->textCursor().blockNumber() && edit->textCursor().blockNumber() <= bottom;
			earlierInView = edit->document()->findBlockByNumber(top).text().contains("An earlier error.");
			// what the log file holds after the earlier error
			const QStringList lines = edit->toPlainText().split('\n');
			// The loop runs on after a match, so the last occurrence counts. The search for the
			// attempt's own error starts on the line after it and stops at the first line
			// containing "[Error".
			int earlier = -1;
			for (int i = 0; i < lines.size(); ++i)
				if (lines[i].contains("An earlier error."))
					earlier = i;
			for (int i = earlier + 1; i < lines.size() && firstErrorOfAttempt.isEmpty(); ++i)
				if (lines[i].contains("[Error"))
					firstErrorOfAttempt = lines[i];
			d->accept();
		} });
	m_handler.loadProject(&window, file);
	ASSERT_EQ(dialogs.count(), 2) << dialogs.classes();
	EXPECT_EQ(boxParent, &window);
	EXPECT_TRUE(windowShown);
	EXPECT_FALSE(splashShown);
	EXPECT_EQ(logParent, &window);
	ASSERT_FALSE(firstErrorOfAttempt.isEmpty());
	EXPECT_TRUE(firstErrorOfAttempt.contains("Error in line")) << firstErrorOfAttempt.toStdString();
	// The cursor must stand on the first error of this attempt, not merely on some error line.
	EXPECT_EQ(cursorLine, firstErrorOfAttempt);
	EXPECT_TRUE(cursorInView);
	EXPECT_FALSE(earlierInView);
}


TEST_F(HyrProjectHandlerLoad, UnresolvablePathIsADataFailure) {
	const QString file = test::copyFixture("unknown_placeholder.h6p", m_dir);
	LogDialogSeen seen;
	test::HandlerSignals sent(m_handler);
	// a reload asked for here is not acted on
	test::ModalScript dialogs({ test::click(QMessageBox::Ok), inspectLogDialog(seen, []() {}) });
	m_handler.loadProject(nullptr, file);
	EXPECT_FALSE(m_handler.isValid());
	EXPECT_TRUE(sent.m_events.empty());
	// The reload button was pressed, yet there are only two dialogs. A second attempt would have
	// failed on the same file and opened another box.
	ASSERT_EQ(dialogs.count(), 2) << dialogs.classes();
	EXPECT_EQ(dialogs.m_seen[0].m_title, "Error loading project");
	EXPECT_EQ(dialogs.m_seen[0].m_text, QString("Data in project was missing/invalid, see error log '%1' for details.")
										.arg(QtVela::Directories::globalLogFile()));
	EXPECT_FALSE(seen.m_helpVisible);
	EXPECT_NE(m_log.text().find("Nowhere"), std::string::npos);
}


TEST_F(HyrProjectHandlerLoad, ReloadTriesAgainAsOftenAsTheUserAsks) {
	// The file does not exist yet. The first two attempts fail with two dialogs each, which makes
	// the four counted below; the copy made just before the second reload lets the third attempt
	// succeed without a dialog.
	const QString file = m_dir + "/later.h6p";
	LogDialogSeen first;
	LogDialogSeen second;
	test::ModalScript dialogs({
		test::click(QMessageBox::Ok), inspectLogDialog(first, []() {}),
		// the user repairs the file before asking again
		test::click(QMessageBox::Ok), inspectLogDialog(second, [this, file]() { test::copyFixture("wall.h6p", m_dir, "later.h6p"); })
	});
	m_handler.loadProject(nullptr, file);
	EXPECT_EQ(dialogs.count(), 4) << dialogs.classes();
	ASSERT_TRUE(m_handler.isValid());
	EXPECT_EQ(m_handler.projectFile(), file);
	// The reload request has been used up and does not stay set after the successful load.
	EXPECT_FALSE(m_handler.m_reloadProject);
	// one marker per reload in the log
	const std::string log = m_log.text();
	const std::string marker = "Reload project '" + file.toStdString() + "'";
	const std::size_t at = log.find(marker);
	ASSERT_NE(at, std::string::npos);
	// Searching on from one character behind the first marker finds the second, as two reloads
	// were asked for.
	EXPECT_NE(log.find(marker, at + 1), std::string::npos);
}


TEST_F(HyrProjectHandlerLoad, RecentProjectsKeepTheMaximum) {
	HyrSettings & s = m_settings.m_settings;
	s.m_maxRecentProjects = 3;
	const QStringList start = { "/p/a.h6p", "/p/b.h6p", "/p/c.h6p" };
	struct Case {
		QString		added;
		QStringList	expected;
	};
	// A path enters at the front, an equal entry further down is removed, and the list is then cut
	// to three. Adding d to a, b, c gives d, a, b and loses c, while adding b only moves it
	// forward and loses nothing.
	const Case cases[] = {
		{ "/p/d.h6p", { "/p/d.h6p", "/p/a.h6p", "/p/b.h6p" } },
		{ "/p/b.h6p", { "/p/b.h6p", "/p/a.h6p", "/p/c.h6p" } },
		{ "/p/a.h6p", { "/p/a.h6p", "/p/b.h6p", "/p/c.h6p" } },
		{ "/p/A.h6p", { "/p/A.h6p", "/p/a.h6p", "/p/b.h6p" } },	// compared case-sensitively
	};
	for (const Case & c : cases) {
		s.m_recentProjects = start;
		test::HandlerSignals sent(m_handler);
		m_handler.addToRecentProjects(c.added);
		EXPECT_EQ(s.m_recentProjects, c.expected) << c.added.toStdString();
		// The signal is sent even if the list stays as it was, as when a is added while already in
		// front.
		EXPECT_EQ(sent.m_events, std::vector<std::string>({ "updateRecentProjects" }));
	}
	// a relative name enters as absolute path
	s.m_recentProjects.clear();
	m_handler.addToRecentProjects("wall.h6p");
	EXPECT_EQ(s.m_recentProjects, QStringList({ QDir::current().absoluteFilePath("wall.h6p") }));
}


TEST_F(HyrProjectHandlerLoad, ReplacePathPlaceholders) {
	// Resolving a path needs a loaded project; without one the exception of project() comes
	// through.
	EXPECT_EQ(test::messageOf([this]() { m_handler.replacePathPlaceholders(KOR::Path("${Project Directory}/x.m6")); }),
			  "Must not call project() on invalid ProjectHandler.");
	// The project lies one level below the temporary directory, so the result shows that the
	// project directory is the folder of the loaded file.
	QDir().mkpath(m_dir + "/p");
	const QString file = test::copyFixture("wall.h6p", m_dir + "/p");
	test::copyBrickMaterial(m_dir + "/p");
	m_handler.loadProject(nullptr, file);
	ASSERT_TRUE(m_handler.isValid());
	HYGRION::Project & project = m_handler.project();
	project.m_placeholders["Custom"] = KOR::Path("/custom/dir");
	// This placeholder is defined twice, here and in the settings, with different directories, so
	// the result tells which one is used.
	project.m_placeholders["Material Database"] = KOR::Path("/project/materials");
	m_settings.m_settings.m_directories[HyrSettings::DT_MATERIAL_DATABASE] = "/settings/materials";

	struct Case {
		const char *	path;
		std::string		expected;
	};
	// Paths without a placeholder come back unchanged, and a relative one is not made absolute.
	const Case cases[] = {
		{ "${Project Directory}/materials/brick.m6", m_dir.toStdString() + "/p/materials/brick.m6" },
		{ "/abs/brick.m6", "/abs/brick.m6" },
		{ "materials/brick.m6", "materials/brick.m6" },
		{ "${Custom}/brick.m6", "/custom/dir/brick.m6" },
		{ "${Material Database}/brick.m6", "/settings/materials/brick.m6" },	// the settings win
		{ "${Install Directory}/x", "" },	// not entered in these settings
	};
	for (const Case & c : cases) {
		// An empty expectation stands for an exception. messageOf() returns "<no exception>" if
		// nothing was thrown, so any other text passes.
		if (c.expected.empty())
			EXPECT_NE(test::messageOf([&]() { m_handler.replacePathPlaceholders(KOR::Path(c.path)); }), "<no exception>");
		else
			EXPECT_EQ(m_handler.replacePathPlaceholders(KOR::Path(c.path)).str(), c.expected) << c.path;
	}
	EXPECT_NE(test::messageOf([this]() { m_handler.replacePathPlaceholders(KOR::Path("${Nobody}/x.m6")); }), "<no exception>");
}


TEST_F(HyrProjectHandlerLoad, UpdateLastReadTimeAddsFiveSeconds) {
	std::string location;
	EXPECT_EQ(test::exceptionText([this]() { m_handler.updateLastReadTime(); }, &location),
			  "Must not call updateLastReadTime() on invalid project.");
	EXPECT_EQ(location, "[HyrProjectHandler::updateLastReadTime]");
	const QString file = test::copyFixture("wall.h6p", m_dir);
	m_handler.loadProject(nullptr, file);
	ASSERT_TRUE(m_handler.isValid());
	const QDateTime modified = QFileInfo(file).fileTime(QFileDevice::FileModificationTime);
	EXPECT_EQ(m_handler.lastReadTime(), modified);
	m_handler.updateLastReadTime();
	// The five seconds are counted from the file's modification time and not from the clock: a
	// file changed at 12:00:00 gives 12:00:05, whenever the call is made.
	EXPECT_EQ(m_handler.lastReadTime(), modified.addSecs(5));
}


TEST(HyrProjectHandlerSketchFile, NameOfTheSketchSettingsFile) {
	// The ending is replaced only if it is exactly .h6p in lower case and at the end of the name.
	// An .h6p within a directory name is left alone, and a name with another ending or none gets
	// .rps appended, so wall.xml becomes wall.xml.rps.
	EXPECT_EQ(HyrProjectHandler::sketchSettingsFileName("/data/wall.h6p"), "/data/wall.rps");
	EXPECT_EQ(HyrProjectHandler::sketchSettingsFileName("/data/wall.H6P"), "/data/wall.H6P.rps");
	EXPECT_EQ(HyrProjectHandler::sketchSettingsFileName("/data/a.h6p.old/wall.h6p"), "/data/a.h6p.old/wall.rps");
	EXPECT_EQ(HyrProjectHandler::sketchSettingsFileName("/data/wall.xml"), "/data/wall.xml.rps");
	EXPECT_EQ(HyrProjectHandler::sketchSettingsFileName("/data/wall"), "/data/wall.rps");
}
