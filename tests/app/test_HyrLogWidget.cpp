/*
 * Follows a message from KOR_Message() to the log view: the active handler filters it by level and
 * passes it to the console, the log file and the msgReceived signal, and the view shows it in the
 * colour of its type. The handler tests use a helper object that registers the handler, records
 * its signal and restores the default handler at the end. The view tests call onMsgReceived() or
 * showLogFile() directly and need no handler.
 */
#include <thread>
#include <utility>
#include <vector>

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

#include <gtest/gtest.h>

#include <KOR_MessageHandler.h>
#include <KOR_MessageHandlerRegistry.h>

#include "AppTestSupport.h"
#include "HyrLogWidget.h"
#include "HyrMessageHandler.h"

namespace {

/*! Text and colour of every line of the view. */
std::vector<std::pair<QString, QString>> shownLines(const HyrLogWidget & w) {
	std::vector<std::pair<QString, QString>> lines;
	for (QTextBlock b = w.textEdit()->document()->begin(); b.isValid(); b = b.next()) {
		QString color;
		// An empty line has no fragment, so begin() must not be dereferenced there and its colour
		// stays an empty string. For the others, the colour of the first fragment stands for the
		// whole line.
		if (b.begin() != b.end())
			color = b.begin().fragment().charFormat().foreground().color().name();
		lines.emplace_back(b.text(), color);
	}
	return lines;
}

/*! The program's handler as active handler, with console level 1 and a log file in 'dir',
	recording what reaches the log view.
*/
struct ActiveHyrHandler {
	explicit ActiveHyrHandler(const std::string & logFile) {
		std::string error;
		// ASSERT macros cannot be used in a constructor, so a log file that fails to open is
		// reported without ending the construction.
		EXPECT_TRUE(m_handler.openLogFile(logFile, false, error)) << error;
		m_handler.setConsoleVerbosityLevel(1);
		m_handler.setLogfileVerbosityLevel(2);
		KOR::MessageHandlerRegistry::instance().setMessageHandler(&m_handler);
		// Connected without a receiver object, the lambda runs directly in the thread that emits
		// the signal, even if that is a worker thread.
		QObject::connect(&m_handler, &HyrMessageHandler::msgReceived,
						 [this](int type, QString text) { m_received.emplace_back(type, text); });
	}
	// The registry was given the address of m_handler, so the default handler has to be back
	// before the members are destroyed, which happens right after this body.
	~ActiveHyrHandler() {
		KOR::MessageHandlerRegistry::instance().setDefaultMsgHandler();
	}
	HyrMessageHandler						m_handler;
	std::vector<std::pair<int, QString>>	m_received;
};

} // namespace


TEST(HyrMessageHandler, VerbosityDecidesWhatReachesConsoleAndLogView) {
	// Progress messages and warnings pass when their level does not exceed the limit, which the
	// helper sets to 1 for the console and 2 for the log file; the view goes by the console's
	// limit. So "progress two" at level 2 reaches the file alone, while "progress one" reaches all
	// three.
	struct Case {
		KOR::msg_type_t	type;
		int				level;
		const char *	text;
		bool			onStdout;
		bool			onStderr;
		bool			inView;
	};
	const Case cases[] = {
		{ KOR::MSG_PROGRESS, 2, "progress two\n", false, false, false },
		{ KOR::MSG_PROGRESS, 1, "progress one\n", true, false, true },
		{ KOR::MSG_PROGRESS, 0, "    indented  text \n", true, false, true },	// shown trimmed, inner blanks kept
		{ KOR::MSG_ERROR, 3, "error three", false, true, false },		// errors always reach the console
		{ KOR::MSG_ERROR, -1, "error always", false, true, true },
		{ KOR::MSG_WARNING, 1, "warning one", true, false, true },
		{ KOR::MSG_DEBUG, 4, "debug four", true, false, false },
	};
	test::TempDir dir;
	ActiveHyrHandler active(dir.file("app.log"));
	for (const Case & c : cases) {
		active.m_received.clear();
		// The capture starts anew for each case, so that the output of an earlier message cannot
		// satisfy the search for this one.
		testing::internal::CaptureStdout();
		testing::internal::CaptureStderr();
		KOR::KOR_Message(c.text, c.type, "[test]", c.level);
		const std::string out = testing::internal::GetCapturedStdout();
		const std::string err = testing::internal::GetCapturedStderr();
		// The signal has to deliver exactly this trimmed text. On the console it is only searched
		// for, so line ends or a prefix around it do not matter.
		const std::string bare = QString(c.text).trimmed().toStdString();
		EXPECT_EQ(out.find(bare) != std::string::npos, c.onStdout) << c.text;
		EXPECT_EQ(err.find(bare) != std::string::npos, c.onStderr) << c.text;
		// An ASSERT, because the lines below index the first entry.
		ASSERT_EQ(active.m_received.size(), c.inView ? 1u : 0u) << c.text;
		if (c.inView) {
			EXPECT_EQ(active.m_received[0].first, c.type);
			EXPECT_EQ(active.m_received[0].second.toStdString(), bare);
		}
	}
	// the log file takes what its own level allows, errors and debug messages always
	const std::string log = test::readFile(dir.file("app.log"));
	EXPECT_NE(log.find("progress two"), std::string::npos);
	EXPECT_NE(log.find("error three"), std::string::npos);
	EXPECT_NE(log.find("debug four"), std::string::npos);
}


TEST(HyrMessageHandler, MessagesOfAWorkerThreadReachTheViewThroughTheEventQueue) {
	test::TempDir dir;
	ActiveHyrHandler active(dir.file("app.log"));
	HyrLogWidget view;
	// The view lives in the GUI thread, so a signal emitted by the worker becomes an event for
	// that thread. join() makes sure it has been posted before the checks start.
	QObject::connect(&active.m_handler, &HyrMessageHandler::msgReceived, &view, &HyrLogWidget::onMsgReceived);
	std::thread worker([]() { KOR::KOR_Message("from the worker\n", KOR::MSG_PROGRESS, "[worker]", 1); });
	worker.join();
	// queued: nothing shown before the GUI thread's event loop ran
	EXPECT_EQ(view.textEdit()->toPlainText(), "");
	QCoreApplication::processEvents();
	EXPECT_EQ(view.textEdit()->toPlainText(), "from the worker");
}


TEST(HyrLogWidget, LinesAreColouredByTypeAndShownAsWritten) {
	HyrLogWidget view;
	view.onMsgReceived(KOR::MSG_PROGRESS, "  indented progress\n");
	// The line end is dropped, carriage return included, so no empty line follows.
	view.onMsgReceived(KOR::MSG_CONT, "continued\r\n");
	view.onMsgReceived(KOR::MSG_WARNING, "a warning");
	view.onMsgReceived(KOR::MSG_ERROR, "an error");
	view.onMsgReceived(KOR::MSG_DEBUG, "debug");
	// Markup characters have to appear literally: "<b>" must neither turn the text bold nor
	// vanish, and in the next message the runs of blanks must not collapse as they would in HTML.
	view.onMsgReceived(KOR::MSG_ERROR, "a <b>c</b> & d");
	view.onMsgReceived(KOR::MSG_PROGRESS, "column  a   b");
	view.onMsgReceived(KOR::MSG_ERROR, "Expected <HygrionProject> as root, found '<x y=\"1\"/>'");
	const std::vector<std::pair<QString, QString>> expected = {
		{ "  indented progress", "#000000" },	// the handler trims; the view keeps what it gets
		{ "continued", "#000000" },
		{ "a warning", "#aa8800" },
		{ "an error", "#bb0000" },
		{ "debug", "#808000" },
		{ "a <b>c</b> & d", "#bb0000" },
		{ "column  a   b", "#000000" },
		{ "Expected <HygrionProject> as root, found '<x y=\"1\"/>'", "#bb0000" },
	};
	EXPECT_EQ(shownLines(view), expected);
	// a message of several lines keeps its line breaks
	view.onMsgReceived(KOR::MSG_ERROR, "Known placeholders are:\n${A} = /a\n${B} = /b");
	EXPECT_TRUE(view.textEdit()->toPlainText().endsWith("Known placeholders are:\n${A} = /a\n${B} = /b"))
		<< view.textEdit()->toPlainText().toStdString();
	view.clear();
	EXPECT_EQ(view.textEdit()->toPlainText(), "");
}


TEST(HyrLogWidget, FollowsTheEndUnlessScrolledUp) {
	HyrLogWidget view;
	view.resize(600, 120);
	view.show();
	for (int i = 0; i < 200; ++i)
		view.onMsgReceived(KOR::MSG_PROGRESS, QString("line %1").arg(i));
	QScrollBar * bar = view.textEdit()->verticalScrollBar();
	// With a maximum of 0, value() would equal maximum() without any scrolling, and the checks
	// below would prove nothing.
	ASSERT_GT(bar->maximum(), 0);
	EXPECT_EQ(bar->value(), bar->maximum());

	// Away from the end, a new line enlarges the range but must not move the text being read.
	bar->setValue(10);
	const int maximum = bar->maximum();
	view.onMsgReceived(KOR::MSG_PROGRESS, "while reading further up");
	EXPECT_GT(bar->maximum(), maximum);
	EXPECT_EQ(bar->value(), 10);

	// Going back to the maximum is enough to make the view follow new lines again.
	bar->setValue(bar->maximum());
	view.onMsgReceived(KOR::MSG_PROGRESS, "at the end again");
	EXPECT_EQ(bar->value(), bar->maximum());
}


TEST(HyrLogWidget, ShowLogFileColoursWarningAndErrorLines) {
	test::TempDir dir;
	// Six lines with index 0 to 5, whose final line feed must not yield a seventh. The second
	// warning line repeats the prefix and so is coloured like the first; the line without a prefix
	// has to stay as an empty line.
	const std::string log =
		"2026-01-02 10:00:00\t[Progress]\t[main]                                  \tStarting\n"
		"2026-01-02 10:00:01\t[Warning ]\t[read]                                  \tOdd <value> & more\n"
		"2026-01-02 10:00:01\t[Warning ]\t[read]                                  \t  second line\n"
		"\n"
		"2026-01-02 10:00:02\t[Error   ]\t[write]                                 \tCannot write\n"
		"2026-01-02 10:00:03\t[Debug   ]\t[x]                                     \tdebug line\n";
	const std::string file = dir.writeFile("Hygrion6.log", log);
	HyrLogWidget view;
	// This line has to disappear: showLogFile() replaces the content, so 6 lines are expected
	// below and not 7.
	view.onMsgReceived(KOR::MSG_ERROR, "replaced");
	view.showLogFile(QString::fromStdString(file));
	const std::vector<std::pair<QString, QString>> lines = shownLines(view);
	ASSERT_EQ(lines.size(), 6u);
	EXPECT_EQ(lines[0].second, "#000000");
	EXPECT_EQ(lines[1].first, "2026-01-02 10:00:01\t[Warning ]\t[read]                                  \tOdd <value> & more");
	EXPECT_EQ(lines[1].second, "#aa8800");
	EXPECT_EQ(lines[2].second, "#aa8800");
	EXPECT_EQ(lines[3].first, "");
	EXPECT_EQ(lines[4].second, "#bb0000");
	EXPECT_EQ(lines[5].second, "#000000");		// debug lines stay black

	view.showLogFile(QString::fromStdString(dir.file("missing.log")));
	EXPECT_EQ(view.textEdit()->toPlainText(), QString("Cannot open logfile '%1'.").arg(QString::fromStdString(dir.file("missing.log"))));
}
