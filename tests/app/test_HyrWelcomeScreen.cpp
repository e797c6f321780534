/*
 * Runs HyrWelcomeScreen against an HTTP server of the test and checks the page it generates, the
 * signals it emits and the requests it sends. The fixture points the news and update addresses at
 * that server before a screen exists, because creating the screen already starts the update check.
 * Tests read the page with pageHtml() and take it apart with the free functions, which match its
 * exact markup: listOf() and sideBarOf() cut out the two parts, entriesOf() splits the list, and
 * the short functions after it pick single cells. Links are followed by calling onAnchorClicked()
 * directly. Replies come in while the event loop runs, so tests wait with processUntil(), or with
 * processFor() when nothing is meant to happen.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QThread>
#include <QTranslator>
#include <QUrl>

#include <gtest/gtest.h>

#include <HYGRION_Project.h>

#include <QtVela_AutoUpdater.h>
#include <QtVela_Directories.h>
#include <QtVela_LanguageHandler.h>

#include "AppTestSupport.h"
#include "GermanTexts.h"
#include "HyrWelcomeScreen.h"
#include "TestHttpServer.h"
#include "TestMessageCapture.h"
#include "UrlRecorder.h"

namespace {

/*! Runs the event loop until the condition holds; false after 'seconds'. */
bool processUntil(const std::function<bool()> & condition, int seconds = 60) {
	QElapsedTimer clock;
	clock.start();
	// The condition is tested before the clock, so one that already holds returns true without
	// handling any event.
	while (!condition()) {
		// The limit is checked between two passes, so a slow pass can overrun it. The default of
		// 60 seconds gives 60000 ms.
		if (clock.elapsed() > seconds * 1000)
			return false;
		// One pass handles pending events for at most about 20 ms, then the short sleep keeps the
		// loop from using a whole processor core while it waits.
		QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
		QThread::msleep(2);
	}
	return true;
}

/*! Runs the event loop for a while (for checks that something does not happen). */
void processFor(int milliseconds) {
	QElapsedTimer clock;
	clock.start();
	// There is no early exit: the full time is spent on every call, so the callers keep it to a
	// few hundred milliseconds.
	while (clock.elapsed() < milliseconds) {
		QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
		QThread::msleep(2);
	}
}

/*! The list part of the page (heading and entries). */
QString listOf(const QString & page) {
	// The list lies between the first "<hr>" line and the narrow spacer cell that separates it
	// from the side bar. The line break before "</td>" belongs to the end mark and so is not part
	// of the result.
	const int start = page.indexOf("<hr>\n");
	const int end = page.indexOf("\n</td>\n<td width=\"30\">");
	// The 5 is the length of "<hr>\n". With the start mark at 100 and the end mark at 160,
	// mid(105, 55) returns exactly the text between them. A missing mark gives a text that equals
	// no expected list, so a changed page layout fails the comparison rather than looking like an
	// empty list.
	return start < 0 || end < 0 ? QString("<no list>") : page.mid(start + 5, end - start - 5);
}

/*! The side bar of the page. */
QString sideBarOf(const QString & page) {
	const QString head = "<td width=\"20%\">";
	const int start = page.indexOf(head);
	// The search for the end begins at the side bar's own cell, because the same closing tags may
	// occur earlier in the page. If the head is missing, start is -1 and the test of start below
	// gives the error text whatever this search finds.
	const int end = page.indexOf("</td>\n</tr>", start);
	return start < 0 || end < 0 ? QString("<no side bar>") : page.mid(start + head.size(), end - start - head.size());
}

/*! The entry tables of the list, each from its "<table" to its "</table>". */
QStringList entriesOf(const QString & page) {
	QStringList entries;
	// The lazy ".*?" ends an entry at the first "</table>"; a greedy one would join all entries
	// into a single match. The dot has to match line breaks too, since an entry may span several
	// lines. Searching in listOf() keeps the layout table of the page out.
	const QRegularExpression entry("<table border=\"0\" cellspacing=\"2\" cellpadding=\"0\">.*?</table>",
								   QRegularExpression::DotMatchesEverythingOption);
	for (QRegularExpressionMatchIterator it = entry.globalMatch(listOf(page)); it.hasNext(); )
		entries << it.next().captured(0);
	return entries;
}

/*! The first capture of the pattern in the text; "<none>" without match. */
QString captured(const QString & text, const QString & pattern) {
	const QRegularExpressionMatch m = QRegularExpression(pattern).match(text);
	return m.hasMatch() ? m.captured(1) : QString("<none>");
}

QString descriptionOf(const QString & entry) { return captured(entry, "<td align=\"justify\">(.*)</td></tr>"); }
QString headingOf(const QString & entry) { return captured(entry, "<th align=\"left\">(.*)</th></tr>"); }
QString columnWidthOf(const QString & entry) { return captured(entry, "<th rowspan=\"3\" width=\"([^\"]*)\">"); }
// The image cell is recognised by the heading cell "<th" that follows it directly, so the greedy
// group does not stop at an earlier "</th>".
QString imageCellOf(const QString & entry) { return captured(entry, "<th rowspan=\"3\" width=\"[^\"]*\">(.*)</th><th"); }
QString pathLinkOf(const QString & entry) { return captured(entry, "<td align=\"left\"><a href=\"([^\"]*)\">"); }

/*! The link targets of the page as the browser holds them, in document order. */
QStringList anchorsOf(const QTextBrowser * browser) {
	QStringList hrefs;
	// A link is listed once for each text fragment it consists of. An image inside a link is a
	// fragment too, so an entry with a thumbnail contributes its project twice: once for the image
	// and once for the path.
	for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next())
		for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it)
			if (it.fragment().charFormat().isAnchor())
				hrefs << it.fragment().charFormat().anchorHref();
	return hrefs;
}

/*! A project file with the given project information element. */
QString writeProject(const QString & path, const QString & projectInfo) {
	QDir().mkpath(QFileInfo(path).absolutePath());
	// The element is inserted as it is given, so callers write XML entities themselves:
	// "&lt;b&gt;" in the argument is "<b>" once the project has been read.
	const QString text = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<HygrionProject fileVersion=\"6.1\">\n"
		+ projectInfo + "\n</HygrionProject>\n";
	// EXPECT and not ASSERT, because the fatal gtest macros can only be used in functions that
	// return void.
	EXPECT_TRUE(test::writeText(path, text.toUtf8())) << path.toStdString();
	return path;
}

/*! A PNG image of the given width. */
void writeImage(const QString & path, int width) {
	QImage image(width, 100, QImage::Format_RGB32);
	// A QImage of a given size starts with undefined pixels, so it is filled before it is saved.
	image.fill(Qt::darkCyan);
	EXPECT_TRUE(image.save(path, "PNG")) << path.toStdString();
}

/*! Counts the emissions of a signal without arguments, and the last text of one with a QString. */
struct Recorder {
	int			m_count = 0;
	QString		m_text;
	// Receiver object of the connections: when the Recorder goes, they are cut and the lambdas no
	// longer reach its members. As the last member it is destroyed first, before the text and the
	// count. It also makes the Recorder non-copyable, which the captured "this" requires.
	QObject		m_context;
	template <typename Signal>
	void watch(HyrWelcomeScreen * screen, Signal signal) {
		QObject::connect(screen, signal, &m_context, [this]() { ++m_count; });
	}
	template <typename Signal>
	void watchText(HyrWelcomeScreen * screen, Signal signal) {
		QObject::connect(screen, signal, &m_context, [this](const QString & text) { ++m_count; m_text = text; });
	}
};

/*! Settings of one test whose news and update addresses point at a server of the test, so that
	nothing reaches the internet; the recent-project list starts empty.
*/
class HyrWelcomeScreenTest : public ::testing::Test {
protected:
	void SetUp() override {
		// A fatal failure in SetUp() keeps the test body from running, so a test never works
		// without its server or its folder.
		ASSERT_TRUE(m_server.isListening());
		ASSERT_TRUE(m_dir.isValid());
		settings().m_urls[HyrSettings::URL_UPDATE_TYPE] = HyrSettings::UrlPair(m_server.url("/update.txt"), QString());
		settings().m_urls[HyrSettings::URL_NEWS_FILE] = HyrSettings::UrlPair(m_server.url("/news.html"), QString());
		settings().m_recentProjects.clear();
		QtVela::LanguageHandler::setup(HYR_ORGANIZATION, HYR_APPLICATION_NAME, HYR_PROGRAM_NAME);
		// The language is set through a static call and would outlast the test that chose it, as
		// the news test does with "de" and "fr"; each test therefore starts from English again.
		QtVela::LanguageHandler::setLangId("en");
	}

	// Changes made through this reference also reach a screen that exists already: the test of the
	// remove links raises the thumbnail size between two clicks and finds it in the next page.
	HyrSettings & settings() { return m_scope.m_settings; }

	/*! A new welcome screen (its update check is under way). Without 'updateResult' the result
		of that check does not reach the screen: the news tests count the requests that the
		regenerations of the page send, and the result would regenerate it once more.
	*/
	std::unique_ptr<HyrWelcomeScreen> newScreen(bool updateResult = true) {
		std::unique_ptr<HyrWelcomeScreen> screen(new HyrWelcomeScreen(nullptr));
		// Blocking straight after construction is early enough, since the result of the check
		// arrives through the event loop, which has not run yet. It silences every signal of the
		// updater, so a test that emits one itself needs the default.
		if (!updateResult)
			screen->findChild<QtVela::AutoUpdater *>()->blockSignals(true);
		return screen;
	}

	/*! Number of news requests the server received. */
	int newsRequests() const { return m_server.m_log.count("GET /news.html"); }

	test::TestHttpServer	m_server;
	test::SettingsScope		m_scope{false};
	// Removed with its contents at the end of the test. gtest creates a new fixture object for
	// each test, so files with the same name do not meet.
	QTemporaryDir			m_dir;
};

/*! The shipped examples folder beside the program (in the resources of the run's own program
	folder) and the user's template folder while the object lives: made by it, and removed with
	all they hold when it goes (a link in them as a link). When one is there already (left by a
	test before), neither is made and made() is false.
*/
class ExampleFolders {
public:
	ExampleFolders() :
		m_examples(QtVela::Directories::databasesDir() + "/examples"),
		m_templates(QtVela::Directories::userDataDir() + "/DB_templates"),
		m_examplesFolder(m_examples),
		m_templatesFolder(m_templates)
	{}
	bool made() const { return m_examplesFolder.made() && m_templatesFolder.made(); }

	// The two paths have to stay declared before the two folders: members are initialised in the
	// order of declaration, and the folders are constructed from these strings.
	const QString			m_examples;
	const QString			m_templates;

private:
	test::PlacedFolder		m_examplesFolder;
	test::PlacedFolder		m_templatesFolder;
};

// What the side bar starts with in every state. The tests append what they expect after it: first
// the update notice if there is one, then the news or the text about their retrieval.
const char * const SIDE_BAR_HEAD = "<p>&nbsp;<p><hr>";

} // namespace


TEST_F(HyrWelcomeScreenTest, FormHasThreeToolButtonsAboveAFramelessBrowserThatOpensNoLinks) {
	std::unique_ptr<HyrWelcomeScreen> screen = newScreen();
	QTextBrowser * browser = screen->findChild<QTextBrowser *>("textBrowser");
	ASSERT_NE(browser, nullptr);
	// With openLinks on, QTextBrowser would load a clicked target itself and replace the page;
	// off, a click is left to the screen, which gives each kind of link its own meaning.
	EXPECT_FALSE(browser->openLinks());
	EXPECT_EQ(browser->frameShape(), QFrame::NoFrame);
	const char * const names[] = { "toolButtonNewProject", "toolButtonOpenProject", "toolButtonImportProject" };
	const char * const texts[] = { "Create project...", "Open project...", "Import Hygrion 5 project..." };
	for (int i = 0; i < 3; ++i) {
		QAbstractButton * button = screen->findChild<QAbstractButton *>(names[i]);
		ASSERT_NE(button, nullptr) << names[i];
		EXPECT_EQ(button->text(), texts[i]);
		EXPECT_FALSE(button->icon().isNull()) << names[i];
		EXPECT_EQ(button->iconSize(), QSize(32, 32));
	}
	// Two samples of the palette in different colour groups and roles: the white background must
	// not depend on the widget being active or enabled.
	EXPECT_EQ(screen->palette().color(QPalette::Active, QPalette::Window), QColor(Qt::white));
	EXPECT_EQ(screen->palette().color(QPalette::Disabled, QPalette::Base), QColor(Qt::white));
	// no page before the owner asks for one
	EXPECT_TRUE(screen->pageHtml().isEmpty());
}


TEST_F(HyrWelcomeScreenTest, PageHasStyleNavigationListAndSideBar) {
	std::unique_ptr<HyrWelcomeScreen> screen = newScreen();
	screen->updateWelcomePage();
	const QString page = screen->pageHtml();
	EXPECT_TRUE(page.contains("a       { color: #0053A6; text-decoration:none }"));
	EXPECT_TRUE(page.contains("h1      { font-size: large; color: #003264; font-weight:bold;"));
	EXPECT_TRUE(page.contains("<table border=\"0\" cellspacing=\"10\" cellpadding=\"0\" width=\"100%\">"));
	EXPECT_TRUE(page.contains("<p>[ <a href=\"page:recentFiles\">Recently opened projects</a> ] "
							  "[ <a href=\"page:demoFiles\">Examples/Validation cases</a> ] "
							  "[ <a href=\"page:templateFiles\">Project templates</a> ]"));
	EXPECT_TRUE(page.contains("<td width=\"30\">&nbsp;</td>"));
	EXPECT_FALSE(page.contains("${"));
	// the browser shows what was generated
	QTextBrowser * browser = screen->findChild<QTextBrowser *>("textBrowser");
	EXPECT_TRUE(browser->toPlainText().contains("Recently opened projects"));
}


TEST_F(HyrWelcomeScreenTest, RecentProjectEntries) {
	// without recent projects: the heading only
	{
		// The inner block destroys this screen before the projects are written and the list is
		// filled.
		std::unique_ptr<HyrWelcomeScreen> screen = newScreen();
		screen->updateWelcomePage();
		EXPECT_EQ(listOf(screen->pageHtml()), "<h1>Recently opened projects</h1><p>\n");
	}

	const QString one = writeProject(m_dir.path() + "/one.h6p",
		"<ProjectInfo created=\"2024-01-02 10:00\" lastEdited=\"2024-02-03 11:00\"/>");
	// The comment is stored with entities, so reading the file gives "<b>Brick</b> wall", and the
	// page takes it over as markup. Dates are treated differently: they are escaped, as the test
	// of the special characters shows.
	const QString two = writeProject(m_dir.path() + "/two.h6p",
		"<ProjectInfo><Comment>&lt;b&gt;Brick&lt;/b&gt; wall</Comment></ProjectInfo>");
	const QString broken = m_dir.path() + "/broken.h6p";
	// The root element is never closed, so reading fails after the attribute created="x" has been
	// passed. The expected text has "---" for it: what was read before the error must not show up.
	ASSERT_TRUE(test::writeText(broken, "<HygrionProject><ProjectInfo created=\"x\">"));
	const QString gone = m_dir.path() + "/gone.h6p";
	// neither a project nor a file: a folder, and bytes that are no text at all
	const QString folder = m_dir.path() + "/folder.h6p";
	ASSERT_TRUE(QDir().mkpath(folder));
	const QString binary = m_dir.path() + "/binary.h6p";
	// The length is given because the data starts with a zero byte; without it the QByteArray
	// would end there and be empty.
	ASSERT_TRUE(test::writeText(binary, QByteArray("\x00\xff\xfe<\x01\x80", 6)));
	QDir().mkpath(QtVela::Directories::userDataDir() + "/thumbs");
	// The thumbnail of a recent project is found by its file name plus ".png" in the "thumbs"
	// folder, so "one.h6p" gets "one.h6p.png" whichever folder the project is in.
	writeImage(QtVela::Directories::userDataDir() + "/thumbs/one.h6p.png", 150);
	writeImage(QtVela::Directories::userDataDir() + "/thumbs/gone.h6p.png", 120);

	struct Case {
		// The recent list of the case; m_entry is the index in it of the entry that is checked,
		// and the expected heading and link are derived from the path at that index.
		QStringList	m_recent;
		int			m_entry;
		QString		m_description;
	};
	const QString dates = "<i>Created: 2024-01-02 10:00, Last modified: 2024-02-03 11:00</i><br>";
	// The link carries the zero-based position in the recent list, so the third of three projects
	// has "h6remove:2". It takes the place of the dates and the comment.
	const QString notAccessible = "<i><font color=\"#800000\">Project not accessible</font></i> <a href=\"h6remove:2\">Remove gone.h6p</a>";
	const std::vector<Case> cases = {
		// without comment: the dates and the line break
		{ { one }, 0, dates },
		// without dates: "---" twice; the comment is the project's rich text
		{ { two }, 0, "<i>Created: ---, Last modified: ---</i><br><b>Brick</b> wall" },
		// a file that cannot be read has no texts
		{ { broken }, 0, "<i>Created: ---, Last modified: ---</i><br>" },
		{ { folder, binary }, 0, "<i>Created: ---, Last modified: ---</i><br>" },
		{ { folder, binary }, 1, "<i>Created: ---, Last modified: ---</i><br>" },
		// the third of three, missing on disk
		{ { one, two, gone }, 2, notAccessible },
		{ { one, two, gone }, 0, dates },
	};
	for (const Case & c : cases) {
		settings().m_recentProjects = c.m_recent;
		std::unique_ptr<HyrWelcomeScreen> screen = newScreen();
		screen->updateWelcomePage();
		const QStringList entries = entriesOf(screen->pageHtml());
		// Fatal, because the next lines index into the entries; with fewer of them the access
		// would be out of range.
		ASSERT_EQ(entries.size(), c.m_recent.size());
		const QString entry = entries[c.m_entry];
		const QString file = QFileInfo(c.m_recent[c.m_entry]).fileName();
		EXPECT_EQ(descriptionOf(entry), c.m_description) << file.toStdString();
		EXPECT_EQ(headingOf(entry), file);
		// The expected link comes from the screen's own projectLink(), so this checks that the
		// right path and scheme are used. That the encoded path also leads back to the file is
		// checked by clicking, in the test of the special characters.
		EXPECT_EQ(pathLinkOf(entry), HyrWelcomeScreen::projectLink("h6project:", c.m_recent[c.m_entry]));
		// the column is the thumbnail size + 8, with or without image
		EXPECT_EQ(columnWidthOf(entry), "158");
		EXPECT_TRUE(listOf(screen->pageHtml()).startsWith("<h1>Recently opened projects</h1><p>\n"));
	}

	// the thumbnails of the user data folder, linked to the project; none: a blank
	settings().m_recentProjects = QStringList{ one, two, gone };
	std::unique_ptr<HyrWelcomeScreen> screen = newScreen();
	screen->updateWelcomePage();
	const QStringList entries = entriesOf(screen->pageHtml());
	ASSERT_EQ(entries.size(), 3);
	const QString thumbnail = QUrl::fromLocalFile(QtVela::Directories::userDataDir() + "/thumbs/one.h6p.png").toString();
	EXPECT_EQ(imageCellOf(entries[0]), "<a href=\"" + HyrWelcomeScreen::projectLink("h6project:", one)
										+ "\"><img src=\"" + thumbnail + "\"></a>&nbsp;");
	// "two.h6p" has no thumbnail: its cell holds a blank and no link.
	EXPECT_EQ(imageCellOf(entries[1]), "&nbsp;");
	// a missing project keeps its thumbnail
	EXPECT_TRUE(imageCellOf(entries[2]).contains("gone.h6p.png"));
}


// The file keeps its dates in Qt's text format with English names ("Wed Dec 30 22:11:06 2026");
// the page shows them in the program's language; other texts stand as they are.
TEST_F(HyrWelcomeScreenTest, DatesInTheLanguageOfTheProgram) {
	const QString project = writeProject(m_dir.path() + "/dates.h6p",
		"<ProjectInfo created=\"Wed Dec 30 22:11:06 2026\" lastEdited=\"Thu Jan  7 08:05:00 2027\"/>");
	// One date of each kind in the same project: the hand-written one has to stay while the other
	// is converted, so each date is decided for itself.
	const QString handWritten = writeProject(m_dir.path() + "/hand.h6p",
		"<ProjectInfo created=\"2024-01-02 10:00\" lastEdited=\"Wed Dec 30 22:11:06 2026\"/>");
	settings().m_recentProjects = QStringList{ project, handWritten };
	// A default constructed QLocale is a copy of the present default, kept here to be put back in
	// each pass.
	const QLocale previous;
	struct Case {
		const char *	m_language;
		QLocale			m_locale;
		QString			m_first;
		QString			m_second;
	};
	// The empty texts of the English case select the other branch below. There the beginning of
	// the dates is compared and not the whole line, so what the locale puts after the time stays
	// open.
	const Case cases[] = {
		{ "de", QLocale(QLocale::German), "<i>Erstellt: 30.12.26 22:11, zuletzt geändert: 07.01.27 08:05</i><br>",
		  "<i>Erstellt: 2024-01-02 10:00, zuletzt geändert: 30.12.26 22:11</i><br>" },
		{ "en", QLocale(QLocale::English, QLocale::UnitedStates), "", "" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_language);
		QTranslator german;
		if (QString(c.m_language) == "de") {
			ASSERT_TRUE(german.load("Hygrion6_de", HYGRION_TEST_TRANSLATIONS));
			QCoreApplication::installTranslator(&german);
		}
		// Set before the page is made, since the default locale is taken over by QLocale objects
		// when they are constructed.
		QLocale::setDefault(c.m_locale);
		std::unique_ptr<HyrWelcomeScreen> screen = newScreen();
		screen->updateWelcomePage();
		// Translator and locale are reset as soon as the page exists and before the next ASSERT,
		// which would leave the function and hand German on to the tests that follow. In the
		// English pass nothing was installed, and removing the translator does nothing.
		QCoreApplication::removeTranslator(&german);
		QLocale::setDefault(previous);
		const QStringList entries = entriesOf(screen->pageHtml());
		ASSERT_EQ(entries.size(), 2);
		const QString first = descriptionOf(entries[0]);
		const QString second = descriptionOf(entries[1]);
		if (!c.m_first.isEmpty()) {
			EXPECT_EQ(first.toStdString(), c.m_first.toStdString());
			EXPECT_EQ(second.toStdString(), c.m_second.toStdString());
		}
		else {
			// English: the same moments in the short form of the United States
			EXPECT_TRUE(first.startsWith("<i>Created: 12/30/26 10:11")) << first.toStdString();
			// "Thu Jan  7 08:05:00 2027" in the file: month before day, no leading zeros and a
			// year of two digits give "1/7/27 8:05".
			EXPECT_TRUE(first.contains("Last modified: 1/7/27 8:05")) << first.toStdString();
			EXPECT_TRUE(second.startsWith("<i>Created: 2024-01-02 10:00, Last modified: 12/30/26 10:11"))
				<< second.toStdString();
		}
		// no English day or month names
		for (const QString & d : { first, second })
			for (const char * name : { "Wed", "Thu", "Dec", "Jan" })
				EXPECT_FALSE(d.contains(name)) << d.toStdString();
	}
}


TEST_F(HyrWelcomeScreenTest, PathsWithSpecialCharactersAreShownAndOpenedAsTheyAre) {
	// Characters with a meaning of their own on the way to the link and back: "#" starts a
	// fragment in a URL and "%" an escape, while "&" and "<" are markup in HTML.
	const QString folder = m_dir.path() + QString::fromUtf8("/a b#c%d&\u00e9<x>");
	const QString project = writeProject(folder + "/w.h6p", "<ProjectInfo created=\"1 &amp; 2\"/>");
	// This folder lacks the "<x>" and is never created, so the second entry is that of a missing
	// project. Its path is still a link that has to open.
	const QString missing = m_dir.path() + QString::fromUtf8("/a b#c%d&\u00e9/w.h6p");
	settings().m_recentProjects = QStringList{ project, missing };
	std::unique_ptr<HyrWelcomeScreen> screen = newScreen();
	Recorder opened;
	opened.watchText(screen.get(), &HyrWelcomeScreen::openProject);
	screen->updateWelcomePage();

	const QStringList entries = entriesOf(screen->pageHtml());
	ASSERT_EQ(entries.size(), 2);
	// plain texts are escaped
	EXPECT_TRUE(entries[0].contains(">" + project.toHtmlEscaped() + "</a>"));
	// The attribute "1 &amp; 2" is read as "1 & 2" and escaped once more for the page. Without
	// that second step the plain "&" would stand in the markup.
	EXPECT_TRUE(descriptionOf(entries[0]).startsWith("<i>Created: 1 &amp; 2, "));
	EXPECT_FALSE(screen->pageHtml().contains("<x>"));

	// every project link of the page, clicked, opens exactly the listed file
	QTextBrowser * browser = screen->findChild<QTextBrowser *>("textBrowser");
	QStringList projectLinks;
	// The links are taken from the browser and not from the page text, so decoding the HTML
	// entities is part of what is tested. The filter leaves out the navigation and the "h6remove:"
	// link of the missing project; without thumbnails each entry has one project link.
	for (const QString & href : anchorsOf(browser))
		if (href.startsWith("h6project:"))
			projectLinks << href;
	ASSERT_EQ(projectLinks.size(), 2);
	for (int i = 0; i < 2; ++i) {
		screen->onAnchorClicked(QUrl(projectLinks[i]));
		EXPECT_EQ(opened.m_text, settings().m_recentProjects[i]);
	}
	EXPECT_EQ(opened.m_count, 2);
	// the text the browser shows is the path itself
	EXPECT_TRUE(browser->toPlainText().contains(project));
}


TEST_F(HyrWelcomeScreenTest, ExamplesAndTemplates) {
	// Declared before the screen and so destroyed after it: the folders are still there as long as
	// the screen exists.
	const ExampleFolders folders;
	ASSERT_TRUE(folders.made());
	std::unique_ptr<HyrWelcomeScreen> screen = newScreen();
	Recorder example, templ, project;
	example.watchText(screen.get(), &HyrWelcomeScreen::openExample);
	templ.watchText(screen.get(), &HyrWelcomeScreen::openTemplate);
	project.watchText(screen.get(), &HyrWelcomeScreen::openProject);

	// missing folders: headings only
	screen->onAnchorClicked(QUrl("page:demoFiles"));
	EXPECT_EQ(listOf(screen->pageHtml()), "<h1>Examples/Validation cases</h1><p>\n");
	screen->onAnchorClicked(QUrl("page:templateFiles"));
	EXPECT_EQ(listOf(screen->pageHtml()), "<h1>Project templates</h1><p>\n");

	// The name of the folder becomes part of the heading, "Brick - wall.h6p". The image of an
	// example lies beside it and is named after it: "wall.h6p.png".
	const QString wall = writeProject(folders.m_examples + "/Brick/wall.h6p",
									  "<ProjectInfo><Comment>Brick &lt;i&gt;wall&lt;/i&gt;</Comment></ProjectInfo>");
	writeImage(wall + ".png", 150);
	const QString plain = writeProject(folders.m_examples + "/Brick/plain.h6p", "<ProjectInfo created=\"2024\"/>");
	// an image that does not load counts as none
	ASSERT_TRUE(test::writeText(plain + ".png", "no image"));
	// A template among the examples, and further down an example among the templates: each list
	// has to pass over the other kind of file.
	writeProject(folders.m_examples + "/Brick/cellar.h6pp", "<ProjectInfo/>");
	const QString cellar = writeProject(folders.m_templates + "/Cellar.base.h6pp",
										"<ProjectInfo><Comment>Basement</Comment></ProjectInfo>");
	writeProject(folders.m_templates + "/wall.h6p", "<ProjectInfo/>");

	// examples: h6p files only, by folder and name
	screen->onAnchorClicked(QUrl("page:demoFiles"));
	QStringList entries = entriesOf(screen->pageHtml());
	// "wall" was written first but has to come second, so the list is sorted and does not follow
	// the order of creation.
	ASSERT_EQ(entries.size(), 2);
	// The links hold the cleaned path, without "." or ".." parts or double slashes, so the
	// expected paths are brought into the same form.
	const QString plainPath = QDir::cleanPath(plain);
	const QString wallPath = QDir::cleanPath(wall);
	EXPECT_EQ(headingOf(entries[0]), "Brick - plain.h6p");
	EXPECT_EQ(columnWidthOf(entries[0]), "158");
	EXPECT_EQ(imageCellOf(entries[0]), "&nbsp;");
	// "plain" has a creation date but no comment: examples are described by their comment alone,
	// without the line of dates that recent projects have.
	EXPECT_EQ(descriptionOf(entries[0]), "");
	EXPECT_EQ(pathLinkOf(entries[0]), HyrWelcomeScreen::projectLink("h6example:", plainPath));
	EXPECT_EQ(headingOf(entries[1]), "Brick - wall.h6p");
	// The image is 150 pixels wide and its column 160, ten more. The entry without a usable image
	// above keeps the 158 that the recent projects have.
	EXPECT_EQ(columnWidthOf(entries[1]), "160");
	EXPECT_EQ(descriptionOf(entries[1]), "Brick <i>wall</i>");
	EXPECT_EQ(pathLinkOf(entries[1]), HyrWelcomeScreen::projectLink("h6example:", wallPath));
	// the thumbnail opens the example as a project
	EXPECT_TRUE(imageCellOf(entries[1]).startsWith("<a href=\"" + HyrWelcomeScreen::projectLink("h6project:", wallPath) + "\"><img src=\""));
	EXPECT_FALSE(screen->pageHtml().contains("cellar.h6pp"));

	const QStringList exampleLinks = anchorsOf(screen->findChild<QTextBrowser *>("textBrowser"));
	ASSERT_TRUE(exampleLinks.contains(HyrWelcomeScreen::projectLink("h6example:", wallPath)));
	screen->onAnchorClicked(QUrl(HyrWelcomeScreen::projectLink("h6example:", wallPath)));
	EXPECT_EQ(example.m_text, wallPath);
	// The same file through the other scheme: the scheme decides which signal is emitted, not the
	// place of the file.
	screen->onAnchorClicked(QUrl(HyrWelcomeScreen::projectLink("h6project:", wallPath)));
	EXPECT_EQ(project.m_text, wallPath);

	// templates: h6pp files only, by base name
	screen->onAnchorClicked(QUrl("page:templateFiles"));
	entries = entriesOf(screen->pageHtml());
	ASSERT_EQ(entries.size(), 1);
	// The base name ends at the first dot, so "Cellar.base.h6pp" is shown as "Cellar" and not as
	// "Cellar.base".
	EXPECT_EQ(headingOf(entries[0]), "Cellar");
	EXPECT_EQ(descriptionOf(entries[0]), "Basement");
	const QString cellarPath = QDir::cleanPath(cellar);
	EXPECT_EQ(pathLinkOf(entries[0]), HyrWelcomeScreen::projectLink("h6template:", cellarPath));
	screen->onAnchorClicked(QUrl(HyrWelcomeScreen::projectLink("h6template:", cellarPath)));
	EXPECT_EQ(templ.m_text, cellarPath);
	// One emission per signal after three project links: no link has set off a second signal, and
	// switching the lists has set off none.
	EXPECT_EQ(example.m_count, 1);
	EXPECT_EQ(templ.m_count, 1);
	EXPECT_EQ(project.m_count, 1);
}


TEST_F(HyrWelcomeScreenTest, PageLinksSwitchTheList) {
	std::unique_ptr<HyrWelcomeScreen> screen = newScreen();
	screen->updateWelcomePage();
	// The order of the cases matters, because they are clicked one after another on the same
	// screen. An unknown or empty page name keeps the list shown before it: "page:x" gives the
	// templates after the templates and the recent projects after the recent projects.
	const struct {
		const char *	m_link;
		const char *	m_heading;
	} cases[] = {
		{ "page:demoFiles", "Examples/Validation cases" },
		{ "page:templateFiles", "Project templates" },
		{ "page:x", "Project templates" },
		{ "page:", "Project templates" },
		{ "page:recentFiles", "Recently opened projects" },
		{ "page:x", "Recently opened projects" },
	};
	for (const auto & c : cases) {
		screen->onAnchorClicked(QUrl(c.m_link));
		EXPECT_TRUE(listOf(screen->pageHtml()).startsWith(QString("<h1>") + c.m_heading + "</h1>")) << c.m_link;
	}
}


TEST_F(HyrWelcomeScreenTest, RemoveLinksEditTheRecentListAndAlwaysEmit) {
	// None of these files has to exist, as missing projects are listed as well.
	settings().m_recentProjects = QStringList{ "/p/a.h6p", "/p/b.h6p", "/p/c.h6p" };
	std::unique_ptr<HyrWelcomeScreen> screen = newScreen();
	Recorder updated;
	updated.watch(screen.get(), &HyrWelcomeScreen::updateRecentList);
	screen->updateWelcomePage();

	screen->onAnchorClicked(QUrl("h6remove:1"));
	EXPECT_EQ(settings().m_recentProjects, (QStringList{ "/p/a.h6p", "/p/c.h6p" }));
	EXPECT_EQ(updated.m_count, 1);
	EXPECT_EQ(entriesOf(screen->pageHtml()).size(), 2);

	// an index outside the list, or no number: nothing removed, the page is made again
	int emitted = 1;
	// A failed QString::toInt() returns 0, so without a look at its success "h6remove:x" would
	// take "/p/a.h6p" off the list.
	for (const char * link : { "h6remove:7", "h6remove:-1", "h6remove:x", "h6remove:" }) {
		// Makes a new page recognisable, as the list itself does not change. From the initial size
		// of 150 the first pass goes to 160, and the column of the new page has to be 168; an old
		// page would still show 158.
		settings().m_thumbNailSize += 10;
		screen->onAnchorClicked(QUrl(link));
		EXPECT_EQ(settings().m_recentProjects, (QStringList{ "/p/a.h6p", "/p/c.h6p" })) << link;
		EXPECT_EQ(updated.m_count, ++emitted) << link;
		EXPECT_EQ(columnWidthOf(entriesOf(screen->pageHtml()).value(0)), QString::number(settings().m_thumbNailSize + 8)) << link;
	}
}


TEST_F(HyrWelcomeScreenTest, ButtonsAndCommandLinksEmitTheirSignals) {
	std::unique_ptr<HyrWelcomeScreen> screen = newScreen();
	Recorder created, opened, imported, update;
	created.watch(screen.get(), &HyrWelcomeScreen::newProjectClicked);
	opened.watch(screen.get(), &HyrWelcomeScreen::openProjectClicked);
	imported.watch(screen.get(), &HyrWelcomeScreen::importH5ProjectClicked);
	update.watch(screen.get(), &HyrWelcomeScreen::softwareUpdateRequested);

	screen->findChild<QAbstractButton *>("toolButtonNewProject")->click();
	screen->findChild<QAbstractButton *>("toolButtonOpenProject")->click();
	// Clicked a second time, so that each click must be reported and the counts tell this button
	// from the others.
	screen->findChild<QAbstractButton *>("toolButtonOpenProject")->click();
	screen->findChild<QAbstractButton *>("toolButtonImportProject")->click();
	screen->onAnchorClicked(QUrl("update:"));
	EXPECT_EQ(created.m_count, 1);
	EXPECT_EQ(opened.m_count, 2);
	EXPECT_EQ(imported.m_count, 1);
	EXPECT_EQ(update.m_count, 1);
}


TEST_F(HyrWelcomeScreenTest, OnlyWebAndMailLinksReachTheDesktop) {
	std::unique_ptr<HyrWelcomeScreen> screen = newScreen();
	// Kept for the comparison at the end: neither an opened nor a refused link may change the
	// page.
	screen->updateWelcomePage();
	const QString page = screen->pageHtml();
	test::UrlRecorder desktop;
	// The scheme "mailto" is registered here, and all three opened links are expected in this one
	// recorder, in the order of the clicks.
	QDesktopServices::setUrlHandler("mailto", &desktop, "openUrl");
	test::MessageCapture capture;

	const char * const opened[] = { "https://www.hygrion.org/news/6-1-9", "http://example.org/a?b=c", "mailto:team@hygrion.org" };
	for (const char * link : opened)
		screen->onAnchorClicked(QUrl(link));
	// A local file, a script, another network scheme and a target without any scheme: what is not
	// a web or mail link must not be handed on.
	const char * const refused[] = { "file:///etc/passwd", "javascript:alert(1)", "smb://server/share", "relative/page.html" };
	for (const char * link : refused)
		screen->onAnchorClicked(QUrl(link));
	// The handler is taken back before the first ASSERT can leave the function; otherwise
	// QDesktopServices would keep pointing at the recorder after its destruction.
	QDesktopServices::unsetUrlHandler("mailto");

	// Exactly three: this also proves that none of the four refused links got through.
	ASSERT_EQ(desktop.m_urls.size(), 3);
	for (int i = 0; i < 3; ++i)
		EXPECT_EQ(desktop.m_urls[i], QUrl(opened[i]));
	// A refused link is not dropped silently. Each must have left a warning that quotes it; other
	// messages in the capture do not matter.
	for (const char * link : refused) {
		bool logged = false;
		for (const test::MessageCapture::Entry & e : capture.m_entries)
			logged = logged || (e.type == KOR::MSG_WARNING && e.functionId == "[HyrWelcomeScreen::onAnchorClicked]"
								&& e.text == "Link '" + std::string(link) + "' not opened.");
		EXPECT_TRUE(logged) << link;
	}
	// the page stays as it was
	EXPECT_EQ(screen->pageHtml(), page);
}


TEST_F(HyrWelcomeScreenTest, NewsTextOfTheCurrentLanguage) {
	// A mark "[lang:xx]" starts the text of one language. "fr" has none here and gets the English
	// text, a body without marks is shown whole in any language, and text before the first mark,
	// like "intro", is left out when a section fits.
	const struct {
		const char *	m_lang;
		// In the last case the literal is split after "\x9c", because a hexadecimal escape takes
		// in all hexadecimal digits that follow, and the "be" of the next word would count as
		// such.
		const char *	m_body;
		const char *	m_news;
	} cases[] = {
		{ "de", "[lang:en]EN[lang:de]DE", "DE" },
		{ "fr", "[lang:en]EN[lang:de]DE", "EN" },
		{ "en", "<p>Release 6.1.9 &amp; more</p>", "<p>Release 6.1.9 &amp; more</p>" },
		{ "de", "intro[lang:de]<p>\xc3\x9c" "berblick</p>", "<p>\xc3\x9c" "berblick</p>" },
	};
	for (const auto & c : cases) {
		m_server.setBody("/news.html", c.m_body);
		QtVela::LanguageHandler::setLangId(c.m_lang);
		std::unique_ptr<HyrWelcomeScreen> screen = newScreen(false);
		screen->updateWelcomePage();
		// The disappearance of the "Retrieving" text is the sign that the request has ended, with
		// whatever result.
		EXPECT_TRUE(processUntil([&]() { return !sideBarOf(screen->pageHtml()).contains("Retrieving"); })) << c.m_body;
		EXPECT_EQ(sideBarOf(screen->pageHtml()), QString(SIDE_BAR_HEAD) + QString::fromUtf8(c.m_news)) << c.m_lang << " " << c.m_body;
	}
}


TEST_F(HyrWelcomeScreenTest, FailedNewsRequestShowsTheHost) {
	// nothing at the address (404), and nothing listening at all
	for (const QString & address : { m_server.url("/news.html"), QString("http://127.0.0.1:%1/news.html").arg(test::unusedPort()) }) {
		settings().m_urls[HyrSettings::URL_NEWS_FILE] = HyrSettings::UrlPair(address, QString());
		std::unique_ptr<HyrWelcomeScreen> screen = newScreen(false);
		screen->updateWelcomePage();
		// Checked before the event loop has run: updateWelcomePage() returns at once with a
		// provisional text, and the reply replaces it later. The text names the host without the
		// port.
		EXPECT_EQ(sideBarOf(screen->pageHtml()), QString(SIDE_BAR_HEAD) + "<i>Retrieving news content from 127.0.0.1</i>");
		EXPECT_TRUE(processUntil([&]() { return sideBarOf(screen->pageHtml()).contains("unable"); })) << address.toStdString();
		EXPECT_EQ(sideBarOf(screen->pageHtml()), QString(SIDE_BAR_HEAD) + "<i>unable to download news content from 127.0.0.1</i>");
		// no retry
		const int requests = newsRequests();
		// A failure is final for this screen: making the page again must not send another request.
		screen->updateWelcomePage();
		processFor(200);
		EXPECT_EQ(newsRequests(), requests);
	}
}


TEST_F(HyrWelcomeScreenTest, EmptyNewsEndsTheRequests) {
	// Both bodies lead to an empty text, the second through an English section without content.
	for (const char * body : { "", "[lang:en]" }) {
		m_server.setBody("/news.html", body);
		// Both passes use the same server, so the log is emptied to make the count of 1 below hold
		// for the present screen.
		m_server.m_log.clear();
		std::unique_ptr<HyrWelcomeScreen> screen = newScreen(false);
		screen->updateWelcomePage();
		ASSERT_TRUE(processUntil([&]() { return !sideBarOf(screen->pageHtml()).contains("Retrieving"); })) << body;
		EXPECT_EQ(sideBarOf(screen->pageHtml()), SIDE_BAR_HEAD) << body;
		// An empty text must count as received. If the screen took it for "no news yet", each of
		// these five pages would send a new request.
		for (int i = 0; i < 5; ++i)
			screen->updateWelcomePage();
		processFor(300);
		EXPECT_EQ(newsRequests(), 1) << body;
		EXPECT_EQ(sideBarOf(screen->pageHtml()), SIDE_BAR_HEAD) << body;
	}
}


TEST_F(HyrWelcomeScreenTest, EveryPageBeforeTheFirstReplyAsksAgain) {
	test::HttpResponse held;
	held.m_body = "<p>N</p>";
	// The server accepts the request but keeps the answer back until release(), so the screen
	// stays in the state before its first reply.
	held.m_holdAfter = 0;
	m_server.setResponse("/news.html", held);
	std::unique_ptr<HyrWelcomeScreen> screen = newScreen(false);
	for (int i = 1; i <= 3; ++i) {
		screen->updateWelcomePage();
		EXPECT_EQ(sideBarOf(screen->pageHtml()), QString(SIDE_BAR_HEAD) + "<i>Retrieving news content from 127.0.0.1</i>");
		// Waiting until the server holds this request too keeps the count definite: after the
		// second page there are two requests, both unanswered.
		EXPECT_TRUE(processUntil([&]() { return newsRequests() == i && m_server.heldCount() == i; })) << i;
	}
	m_server.release();
	EXPECT_TRUE(processUntil([&]() { return sideBarOf(screen->pageHtml()) == QString(SIDE_BAR_HEAD) + "<p>N</p>"; }));
	processFor(200);
	// The answers have arrived, so this page uses the text at hand and the count stays at the
	// three requests from before.
	screen->updateWelcomePage();
	processFor(200);
	EXPECT_EQ(newsRequests(), 3);
	EXPECT_EQ(sideBarOf(screen->pageHtml()), QString(SIDE_BAR_HEAD) + "<p>N</p>");
}


TEST_F(HyrWelcomeScreenTest, UpdateNoticeForANewerVersionOnly) {
	m_server.setBody("/news.html", "<p>News</p>");
	// The running program counts as 6.1.8 here, so the table below has a newer, an equal and an
	// older version to compare with.
	const QString notice = "<h1><font style=\"color:#a02020\">An update is available!</font></h1><p>"
						   "Current version: <b>6.1.8</b><br>"
						   "New Version: <b><font style=\"color:#800000\">6.1.9</font></b></p><p><a href=\"update:\">Download update</a>"
						   "</p><hr>";
	// The version is looked at when the code is 0: then "6.1" and the empty text are invalid and
	// cause a warning. With another code it is ignored, so even "6.1.9" with code 1 gives neither
	// notice nor warning.
	const struct {
		int				m_code;
		const char *	m_version;
		bool			m_notice;
		bool			m_warning;
	} cases[] = {
		{ 0, "6.1.9", true, false },
		{ 0, "6.1.8", false, false },
		{ 0, "6.1.7", false, false },
		{ 0, "6.1", false, true },
		{ 0, "", false, true },
		{ 1, "", false, false },
		{ 2, "", false, false },
		{ 1, "6.1.9", false, false },
	};
	for (const auto & c : cases) {
		std::unique_ptr<HyrWelcomeScreen> screen = newScreen();
		// the widget's own check of the test server (nothing there) has ended
		QtVela::AutoUpdater * updater = screen->findChild<QtVela::AutoUpdater *>();
		ASSERT_NE(updater, nullptr);
		int results = 0;
		// Declared after the counter and so destroyed before it, which ends the connection while
		// the counter still exists.
		QObject context;
		QObject::connect(updater, &QtVela::AutoUpdater::updateInfoRetrieved, &context, [&results]() { ++results; });
		// The check started by the constructor must be over first. Its result would otherwise
		// arrive after the one emitted below and could change the page in between.
		ASSERT_TRUE(processUntil([&]() { return results == 1; }));
		// The test never asks for a page itself: the result of the check makes one, and that page
		// requests the news.
		EXPECT_TRUE(processUntil([&]() { return sideBarOf(screen->pageHtml()).endsWith("<p>News</p>"); }));

		// The capture starts after the screen's own check, so a message from that check cannot be
		// mistaken for the expected warning.
		test::MessageCapture capture;
		settings().m_thumbNailSize += 1;
		// Emitting the updater's signal takes the place of a server reply. The page is read
		// directly afterwards, without running the event loop, so the screen has to handle the
		// result within this call.
		emit updater->updateInfoRetrieved(c.m_code, c.m_version);
		const QString sideBar = sideBarOf(screen->pageHtml());
		EXPECT_EQ(sideBar, QString(SIDE_BAR_HEAD) + (c.m_notice ? notice : QString()) + "<p>News</p>") << c.m_code << " " << c.m_version;
		bool warned = false;
		for (const test::MessageCapture::Entry & e : capture.m_entries)
			warned = warned || (e.type == KOR::MSG_WARNING && e.functionId == "[HyrWelcomeScreen::onUpdateInfoRetrieved]"
								&& e.text == "Invalid version '" + std::string(c.m_version) + "' in update information.");
		EXPECT_EQ(warned, c.m_warning) << c.m_version;
		// the page was made again in every case
		EXPECT_TRUE(screen->pageHtml().contains("Recently opened projects"));
	}
}


TEST_F(HyrWelcomeScreenTest, UpdateInformationFromTheServerShowsTheNotice) {
	// The version appears nowhere but in the name of the setup file, so the 6.1.9 of the notice
	// must have been taken from there.
	m_server.setBody("/update.txt", "linux:Setup_6.1.9_x64.tar.gz\nlinux-sha256:"
					 "0000000000000000000000000000000000000000000000000000000000000000\n---HeaderEnd---\n");
	m_server.setBody("/news.html", "<p>News</p>");
	std::unique_ptr<HyrWelcomeScreen> screen = newScreen();
	Recorder update;
	update.watch(screen.get(), &HyrWelcomeScreen::softwareUpdateRequested);
	screen->updateWelcomePage();
	// News and update information may arrive in either order, so the wait is for the notice alone
	// and the side bar is searched, not compared as a whole.
	ASSERT_TRUE(processUntil([&]() { return sideBarOf(screen->pageHtml()).contains("An update is available!"); }));
	EXPECT_TRUE(sideBarOf(screen->pageHtml()).contains("New Version: <b><font style=\"color:#800000\">6.1.9</font></b>"));
	// Making the page, here and again for the replies, must not repeat the update check.
	EXPECT_EQ(m_server.m_log.count("GET /update.txt"), 1);
	// the notice's link asks for the update
	QTextBrowser * browser = screen->findChild<QTextBrowser *>("textBrowser");
	ASSERT_TRUE(anchorsOf(browser).contains("update:"));
	screen->onAnchorClicked(QUrl("update:"));
	EXPECT_EQ(update.m_count, 1);
}


// The shipped examples described in the program's language: in German each example's comment
// in German, in English as the project file has it; a comment the program does not know (an
// example someone put there) as it stands in both languages.
TEST_F(HyrWelcomeScreenTest, ShippedExamplesDescribedInTheProgramsLanguage) {
	const ExampleFolders folders;
	ASSERT_TRUE(folders.made());
	// the shipped examples' projects as the examples folder holds them
	std::vector<std::pair<QString, QString> > comments;
	// The iterator promises no order, which is why the entries are later looked up by their
	// heading and not by position.
	QDirIterator it(HYGRION_EXAMPLES_DIR, QStringList{ "*.h6p" }, QDir::Files, QDirIterator::Subdirectories);
	while (it.hasNext()) {
		const QString source = it.next();
		HYGRION::Project project;
		project.readXML(source.toUtf8().toStdString(), true);
		// An example without a comment would have nothing to describe it, in either language.
		ASSERT_FALSE(project.m_comment.empty()) << source.toStdString();
		// Just the last folder name is kept, so an example lands directly below the examples
		// folder however deep its source is.
		const QString folder = QFileInfo(source).dir().dirName();
		const QString target = folders.m_examples + "/" + folder + "/" + QFileInfo(source).fileName();
		ASSERT_TRUE(QDir().mkpath(QFileInfo(target).absolutePath()));
		// QFile::copy() does not overwrite, so two examples with the same folder and file name
		// make the test fail here.
		ASSERT_TRUE(QFile::copy(source, target)) << source.toStdString();
		// The first part is built like the heading of an example entry, "folder - file", and
		// serves as the key for the lookup below.
		comments.emplace_back(QFileInfo(target).dir().dirName() + " - " + QFileInfo(target).fileName(),
							  QString::fromStdString(project.m_comment));
	}
	// Guards against a wrong or empty source folder, with which the loops below would have next to
	// nothing to check.
	ASSERT_GE(comments.size(), 7u);
	writeProject(folders.m_examples + "/Own/own.h6p", "<ProjectInfo><Comment>Example: my own wall.</Comment></ProjectInfo>");
	comments.emplace_back("Own - own.h6p", "Example: my own wall.");

	for (const bool german : { false, true }) {
		SCOPED_TRACE(german ? "German" : "English");
		// Lives for one pass: the English pass has none, and the German one is released at the end
		// of its own pass.
		std::unique_ptr<test::German> translation;
		if (german) {
			translation.reset(new test::German);
			ASSERT_TRUE(translation->m_loaded);
		}
		std::unique_ptr<HyrWelcomeScreen> screen = newScreen();
		screen->onAnchorClicked(QUrl("page:demoFiles"));
		const QStringList entries = entriesOf(screen->pageHtml());
		ASSERT_EQ(entries.size(), static_cast<int>(comments.size()));
		for (const QString & entry : entries) {
			const QString heading = headingOf(entry);
			// Together with the equal number of entries this finds examples that were listed under
			// an unexpected heading.
			const auto c = std::find_if(comments.begin(), comments.end(),
										[&heading](const std::pair<QString, QString> & p) { return p.first == heading; });
			ASSERT_NE(c, comments.end()) << heading.toStdString();
			const QString description = descriptionOf(entry);
			// The added example has to keep its comment in German too, as there is no translation
			// for it.
			if (!german || heading == "Own - own.h6p") {
				EXPECT_EQ(description, c->second) << heading.toStdString();
				continue;
			}
			// An untranslated text comes out unchanged, so equality with the comment in the file
			// means that its German version is missing.
			EXPECT_NE(description, c->second) << heading.toStdString() << ": no German description";
			EXPECT_TRUE(description.startsWith("Beispiel") || description.startsWith("Validierungsfall"))
				<< heading.toStdString() << ": " << description.toStdString();
		}
	}
}
