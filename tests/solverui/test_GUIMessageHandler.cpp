// The message handlers of HygrionSolverUI: the window's handler (HTML fragments, last lines,
// the console filter, two writing threads) and the start-up handler that collects lines.

#include <string>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QStringList>

#include <gtest/gtest.h>

#include <KOR_MessageHandlerRegistry.h>
#include <KOR_MessageIndentor.h>

#include <SolverThread.h>

#include "TestHelpers.h"

namespace {

/*! Records what the handler sends the window. */
struct Received {
	explicit Received(GUIMessageHandler & handler) {
		QObject::connect(&handler, &GUIMessageHandler::newMessage, [this](const QString & s) { html << s; });
		QObject::connect(&handler, &GUIMessageHandler::lastLineOfMessage, [this](const QString & s) { lines << s; });
	}
	QStringList	html;
	QStringList	lines;
};

} // namespace


// What reaches the window of one message: its fragment and last line, or nothing when the
// console level filters it.
TEST(GUIMessageHandler, FragmentsAndFilter) {
	struct Case {
		std::string		text;
		KOR::msg_type_t	type;
		int				level;
		int				consoleLevel;
		int				indentation;
		bool			shown;
		QString			html;
		QString			lastLine;
	};
	const QString black = "<span style=\"white-space:pre; color:#000000\">%1</span>";
	const Case cases[] = {
		// filtered by level, only progress, continued text and warnings
		{ "hidden\n", KOR::MSG_PROGRESS, 2, 1, 0, false, "", "" },
		{ "hidden\n", KOR::MSG_WARNING, 3, 2, 0, false, "", "" },
		{ "shown\n", KOR::MSG_PROGRESS, 1, 1, 0, true, black.arg("shown"), "shown" },
		{ "err\n", KOR::MSG_ERROR, 4, 0, 0, true, "<span style=\"white-space:pre; color:#bb0000\">err</span>", "err" },
		{ "dbg", KOR::MSG_DEBUG, 4, 0, 0, true, "<span style=\"white-space:pre; color:#808000\">dbg</span>", "dbg" },
		{ "w", KOR::MSG_WARNING, 1, 1, 0, true, "<span style=\"white-space:pre; color:#aa8800\">w</span>", "w" },
		// escaping and the last line
		{ "a < b\n", KOR::MSG_PROGRESS, 1, 1, 0, true, black.arg("a&nbsp;&lt;&nbsp;b"), "a < b" },
		{ "x>y & z", KOR::MSG_CONT, 1, 1, 0, true, black.arg("x&gt;y&nbsp;&&nbsp;z"), "x>y & z" },
		// only the first line is indented
		{ "x\ny", KOR::MSG_PROGRESS, 1, 1, 1, true, black.arg("&nbsp;&nbsp;x<br>y"), "y" },
		// one line feed goes, the other stays
		{ "p\n\n", KOR::MSG_PROGRESS, 1, 1, 0, true, black.arg("p<br>"), "" },
		{ "crlf\r\n\n", KOR::MSG_PROGRESS, 1, 1, 0, true, black.arg("crlf"), "crlf" },
		// UTF-8
		{ "\xc2\xb0" "C", KOR::MSG_PROGRESS, 1, 1, 0, true, black.arg(QString::fromUtf8("\xc2\xb0" "C")),
		  QString::fromUtf8("\xc2\xb0" "C") },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.text);
		GUIMessageHandler handler;
		// no console output while the tests run
		handler.setConsoleVerbosityLevel(c.consoleLevel);
		Received received(handler);
		handler.m_indentationLevel = c.indentation;
		testing::internal::CaptureStdout();
		testing::internal::CaptureStderr();
		handler.msg(c.text, c.type, "[test]", c.level);
		testing::internal::GetCapturedStdout();
		testing::internal::GetCapturedStderr();
		if (!c.shown) {
			EXPECT_TRUE(received.html.isEmpty());
			EXPECT_TRUE(received.lines.isEmpty());
			continue;
		}
		ASSERT_EQ(received.html.size(), 1);
		ASSERT_EQ(received.lines.size(), 1);
		EXPECT_EQ(received.html[0], c.html);
		EXPECT_EQ(received.lines[0], c.lastLine);
	}
}


// Two threads write 5000 messages each through the registry: the screen log holds every message
// once and whole, and the window receives them in the order of the log.
TEST(GUIMessageHandler, TwoThreadsKeepTheOrderOfTheLog) {
	test::TempDir dir;
	GUIMessageHandler handler;
	handler.setConsoleVerbosityLevel(1);
	handler.setLogfileVerbosityLevel(1);
	std::string error;
	ASSERT_TRUE(handler.openLogFile(dir.file("screenlog.txt"), false, error)) << error;
	Received received(handler);
	KOR::MessageHandlerRegistry::instance().setMessageHandler(&handler);

	const int count = 5000;
	auto writer = [&](char name) {
		for (int i = 0; i < count; ++i)
			handler.msg(std::string(1, name) + std::to_string(i) + " text of some length\n", KOR::MSG_PROGRESS,
						"[writer]", 1);
	};
	// the handler is used directly: messages of threads that are not the GUI thread arrive
	// through direct connections here (the lambdas have no thread affinity of their own)
	testing::internal::CaptureStdout();
	std::thread a(writer, 'a');
	std::thread b(writer, 'b');
	a.join();
	b.join();
	testing::internal::GetCapturedStdout();
	handler.closeLogFile();
	KOR::MessageHandlerRegistry::instance().setDefaultMsgHandler();

	// the texts of the log records, in order
	const std::string log = test::readFile(dir.file("screenlog.txt"));
	QStringList logged;
	for (const QString & line : QString::fromStdString(log).split('\n', Qt::SkipEmptyParts)) {
		const qsizetype at = line.lastIndexOf('\t');
		logged << line.mid(at + 1);
	}
	ASSERT_EQ(logged.size(), 2 * count);
	EXPECT_EQ(received.lines, logged);
	// every message exactly once
	QStringList sorted = logged;
	sorted.sort();
	sorted.removeDuplicates();
	EXPECT_EQ(sorted.size(), 2 * count);
	for (char name : {'a', 'b'})
		for (int i = 0; i < count; i += 997)
			EXPECT_TRUE(logged.contains(QString("%1%2 text of some length").arg(name).arg(i)));
}


// The start-up handler collects every message as a line: indented, without its final line feed.
TEST(ConsoleMessageHandler, CollectsIndentedLines) {
	ConsoleMessageHandler console;
	KOR::MessageHandlerRegistry::instance().setMessageHandler(&console);
	KOR::KOR_Message("first\n", KOR::MSG_PROGRESS, "[test]", 1);
	{
		KOR::MessageIndentor one;
		KOR::MessageIndentor two;
		KOR::KOR_Message("nested", KOR::MSG_ERROR, "[test]", 9);
	}
	KOR::KOR_Message("", KOR::MSG_PROGRESS, "[test]", 1);
	KOR::KOR_Message("two\nlines\n\n", KOR::MSG_WARNING, "[test]", 1);
	KOR::MessageHandlerRegistry::instance().setDefaultMsgHandler();
	EXPECT_EQ(console.m_lines, (std::vector<std::string>{"first", "    nested", "two\nlines\n"}));
}
