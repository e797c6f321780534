#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <mutex>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include <omp.h>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageHandlerRegistry.h>
#include <KOR_MessageIndentor.h>

#include "TestHelpers.h"
#include "TestProcess.h"

namespace {

using test::readFile;

/*! A temporary directory with a log file name inside. */
class LogFileTest : public test::TempDirTest {
protected:
	const std::string m_log = m_dir + "/screenlog.txt";
};

/*! Installs a handler as active one for the lifetime of the scope. */
struct ActiveHandler {
	explicit ActiveHandler(KOR::MessageHandler & h) { KOR::MessageHandlerRegistry::instance().setMessageHandler(&h); }
	~ActiveHandler() { KOR::MessageHandlerRegistry::instance().setDefaultMsgHandler(); }
};

const char * const STAMP = "[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}\t";

} // namespace


TEST_F(LogFileTest, WarningRecordLayout) {
	KOR::MessageHandler h;
	std::string err;
	ASSERT_TRUE(h.openLogFile(m_log, false, err));
	ActiveHandler active(h);
	testing::internal::CaptureStdout();
	{
		KOR::MessageIndentor indent;
		KOR::KOR_Message("Something odd", KOR::MSG_WARNING, "[Sixteen::chars]", 1);
	}
	std::string console = testing::internal::GetCapturedStdout();
	h.closeLogFile();
	// 16 characters of id, 24 blanks to the column of 40, a tab, two blanks of indentation
	std::regex expected(std::string("^") + STAMP + "\\[Warning \\]\t\\[Sixteen::chars\\]" + std::string(24, ' ')
						+ "\t  Something odd\n$");
	std::string log = readFile(m_log);
	EXPECT_TRUE(std::regex_match(log, expected)) << log;
	// console output is redirected here, so no colour sequences
	EXPECT_EQ(console, "  Something odd\n");
	EXPECT_EQ(h.m_indentationLevel, 0);
}

TEST_F(LogFileTest, VerbosityRouting) {
	KOR::MessageHandler h;   // console level 4, log file level 2
	h.setTimeStampFormat("");
	std::string err;
	ASSERT_TRUE(h.openLogFile(m_log, false, err));
	struct Case { KOR::msg_type_t type; int level; bool toConsole; bool toLog; };
	const Case cases[] = {
		{ KOR::MSG_PROGRESS, 3, true, false },
		{ KOR::MSG_PROGRESS, 2, true, true },
		{ KOR::MSG_PROGRESS, 5, false, false },
		{ KOR::MSG_PROGRESS, 0, true, false },	// level 0 never reaches the log file
		{ KOR::MSG_WARNING, 0, true, false },
		{ KOR::MSG_PROGRESS, -1, true, true },
		{ KOR::MSG_CONT, 2, true, true },
		{ KOR::MSG_DEBUG, 9, true, true },		// debug ignores the levels
	};
	for (const Case & c : cases) {
		std::size_t logSizeBefore = readFile(m_log).size();
		testing::internal::CaptureStdout();
		h.msg("x\n", c.type, "[f]", c.level);
		std::string console = testing::internal::GetCapturedStdout();
		EXPECT_EQ(!console.empty(), c.toConsole) << "type " << c.type << " level " << c.level;
		EXPECT_EQ(readFile(m_log).size() > logSizeBefore, c.toLog) << "type " << c.type << " level " << c.level;
	}
	// an invalid type writes nothing anywhere
	std::size_t before = readFile(m_log).size();
	testing::internal::CaptureStdout();
	h.msg("x", static_cast<KOR::msg_type_t>(7), "[f]", 1);
	EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
	EXPECT_EQ(readFile(m_log).size(), before);
}

TEST_F(LogFileTest, ErrorsBypassLevels) {
	KOR::MessageHandler h;
	h.setTimeStampFormat("");
	std::string err;
	ASSERT_TRUE(h.openLogFile(m_log, false, err));
	h.setConsoleVerbosityLevel(0);
	h.setLogfileVerbosityLevel(0);
	testing::internal::CaptureStderr();
	h.msg("broken", KOR::MSG_ERROR, "[g]", 0);
	EXPECT_EQ(testing::internal::GetCapturedStderr(), "broken\n");
	h.closeLogFile();
	EXPECT_EQ(readFile(m_log), "[Error   ]\t[g]" + std::string(37, ' ') + "\tbroken\n");
}

// With the console switched off nothing of any type reaches standard output or error, errors and
// debug messages neither, while the log file gets everything it gets with the console on.
TEST_F(LogFileTest, ConsoleSwitchedOffWritesTheLogFileOnly) {
	KOR::MessageHandler h;
	h.setTimeStampFormat("");
	std::string err;
	ASSERT_TRUE(h.openLogFile(m_log, false, err));
	EXPECT_TRUE(h.consoleOutput());
	h.setConsoleOutput(false);
	testing::internal::CaptureStdout();
	testing::internal::CaptureStderr();
	h.msg("progress\n", KOR::MSG_PROGRESS, "[p]", 1);
	h.msg("warned", KOR::MSG_WARNING, "[w]", 1);
	h.msg("broken", KOR::MSG_ERROR, "[e]", 0);
	h.msg("looked", KOR::MSG_DEBUG, "[d]", 0);
	EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
	EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
	h.closeLogFile();
	const std::string pad(37, ' ');
	EXPECT_EQ(readFile(m_log), "[Progress]\t[p]" + pad + "\tprogress\n[Warning ]\t[w]" + pad + "\twarned\n"
			  "[Error   ]\t[e]" + pad + "\tbroken\n[Debug   ]\t[d]" + pad + "\tlooked\n");
}

TEST_F(LogFileTest, ContinuationLinesRepeatHead) {
	KOR::MessageHandler h;
	h.setTimeStampFormat("");
	h.m_functionIdColumnWidth = 4;
	std::string err;
	ASSERT_TRUE(h.openLogFile(m_log, false, err));
	testing::internal::CaptureStdout();
	h.msg("line1\nline2\n", KOR::MSG_WARNING, "[f]", 1);
	// progress without line feed, continued with one: one log line
	h.msg("Step 1...", KOR::MSG_PROGRESS, "[p]", 1);
	h.msg("done\n", KOR::MSG_CONT, "[p]", 1);
	std::string console = testing::internal::GetCapturedStdout();
	// a long function id stands whole; a null id gives a column of blanks
	testing::internal::CaptureStdout();
	h.msg("long", KOR::MSG_WARNING, "[LongFunctionId]", 1);
	h.msg("null", KOR::MSG_WARNING, nullptr, 1);
	testing::internal::GetCapturedStdout();
	h.closeLogFile();
	EXPECT_EQ(readFile(m_log),
			  "[Warning ]\t[f] \tline1\n"
			  "[Warning ]\t[f] \tline2\n"
			  "\n"
			  "[Progress]\t[p] \tStep 1...done\n"
			  "[Warning ]\t[LongFunctionId]\tlong\n"
			  "[Warning ]\t    \tnull\n");
	EXPECT_EQ(console, "line1\nline2\n\nStep 1...done\n");
}

TEST_F(LogFileTest, AppendWritesContinuedMarker) {
	{
		std::ofstream out(m_log);
		out << "old\n";
	}
	KOR::MessageHandler h;
	h.setTimeStampFormat("");
	std::string err;
	ASSERT_TRUE(h.openLogFile(m_log, true, err));
	testing::internal::CaptureStdout();
	h.msg("new\n", KOR::MSG_PROGRESS, "[f]", -1);
	EXPECT_EQ(testing::internal::GetCapturedStdout(), "new\n");
	h.closeLogFile();
	EXPECT_EQ(readFile(m_log), "old\n\n----------- continued -------------\n\n[Progress]\t[f]" + std::string(37, ' ') + "\tnew\n");
}

TEST_F(LogFileTest, NoFileWantedOrCannotOpen) {
	KOR::MessageHandler h;
	std::string err;
	EXPECT_TRUE(h.openLogFile("", false, err));
	EXPECT_FALSE(h.hasLogFile());
	h.setLogfileVerbosityLevel(0);
	EXPECT_TRUE(h.openLogFile(m_log, false, err));
	EXPECT_FALSE(h.hasLogFile());
	EXPECT_NE(access(m_log.c_str(), F_OK), 0);

	h.setLogfileVerbosityLevel(2);
	std::string bad = m_dir + "/missing/dir/log.txt";
	EXPECT_FALSE(h.openLogFile(bad, false, err));
	EXPECT_EQ(err, "Cannot open/create logfile '" + bad + "'.");
	EXPECT_FALSE(h.hasLogFile());
}

TEST(MessageHandlerRegistry, DestroyedActiveHandlerFallsBackToDefault) {
	KOR::MessageHandlerRegistry & reg = KOR::MessageHandlerRegistry::instance();
	KOR::MessageHandler * def = reg.activeHandler();
	{
		KOR::MessageHandler h;
		reg.setMessageHandler(&h);
		EXPECT_EQ(reg.activeHandler(), &h);
	}
	EXPECT_EQ(reg.activeHandler(), def);
	testing::internal::CaptureStdout();
	KOR::KOR_Message("still here\n", KOR::MSG_PROGRESS, nullptr, 1);
	EXPECT_EQ(testing::internal::GetCapturedStdout(), "still here\n");
}

TEST(MessageHandlerRegistry, ThreadScopeTakesOnlyTheMessagesOfItsThread) {
	// a handler on the stack of one thread records what a call writes there, while a worker
	// thread logs all the while: the worker must never be handed that handler
	struct Recorder : public KOR::MessageHandler {
		void msg(const std::string & text, KOR::msg_type_t, const char *, int) override {
			std::lock_guard<std::mutex> lock(m_mutex);
			m_texts.push_back(text + (m_indentationLevel > 0 ? " (indented)" : ""));
		}
		std::mutex					m_mutex;
		std::vector<std::string>	m_texts;
	};
	KOR::MessageHandlerRegistry & reg = KOR::MessageHandlerRegistry::instance();
	Recorder program;
	ActiveHandler active(program);
	// what the worker thread saw: its handler and how its messages were indented
	auto worker = [&reg](KOR::MessageHandler *& seen) {
		std::thread t([&reg, &seen]() {
			KOR::MessageIndentor indent;
			seen = reg.activeHandler();
			KOR::KOR_Message("worker", KOR::MSG_PROGRESS, nullptr, 1);
		});
		t.join();
	};
	KOR::MessageHandler * seenInScope = nullptr;
	KOR::MessageHandler * seenInInnerScope = nullptr;
	{
		Recorder outer;
		KOR::ThreadMessageHandlerScope outerScope(&outer);
		EXPECT_EQ(outerScope.previous(), &program);
		EXPECT_EQ(reg.activeHandler(), &outer);
		KOR::KOR_Message("outer", KOR::MSG_PROGRESS, nullptr, 1);
		worker(seenInScope);
		{
			Recorder inner;
			KOR::ThreadMessageHandlerScope innerScope(&inner);
			EXPECT_EQ(innerScope.previous(), &outer);
			KOR::KOR_Message("inner", KOR::MSG_WARNING, nullptr, 1);
			worker(seenInInnerScope);
			EXPECT_EQ(inner.m_texts, std::vector<std::string>{ "inner" });
		}
		// the inner scope ended: the outer one has the thread again
		KOR::KOR_Message("outer again", KOR::MSG_PROGRESS, nullptr, 1);
		EXPECT_EQ(outer.m_texts, (std::vector<std::string>{ "outer", "outer again" }));
		EXPECT_EQ(outer.m_indentationLevel, 0) << "the worker's indentation reached the scope's handler";
	}
	EXPECT_EQ(seenInScope, &program);
	EXPECT_EQ(seenInInnerScope, &program);
	EXPECT_EQ(reg.activeHandler(), &program);
	KOR::KOR_Message("after", KOR::MSG_PROGRESS, nullptr, 1);
	EXPECT_EQ(program.m_texts, (std::vector<std::string>{ "worker (indented)", "worker (indented)", "after" }));
	EXPECT_EQ(program.m_indentationLevel, 0);

	// a handler destroyed before its scope ends: the thread writes to the shared handler meanwhile
	{
		auto early = std::make_unique<Recorder>();
		KOR::ThreadMessageHandlerScope scope(early.get());
		early.reset();
		EXPECT_EQ(reg.activeHandler(), &program);
		KOR::KOR_Message("orphaned", KOR::MSG_PROGRESS, nullptr, 1);
	}
	EXPECT_EQ(program.m_texts.back(), "orphaned");
}

TEST(MessageHandlerRegistry, ExchangeWaitsForMessagesBeingWrittenToTheReplacedHandler) {
	// a worker writes a message to the active handler while the main thread replaces that handler
	// to destroy it: the exchange must not return before the worker is done with it
	struct Slow : public KOR::MessageHandler {
		void msg(const std::string &, KOR::msg_type_t, const char *, int) override {
			m_entered = true;
			std::unique_lock<std::mutex> lock(m_mutex);
			m_go.wait(lock, [this]() { return m_released; });
			m_order.push_back("message written");
		}
		std::atomic<bool>			m_entered{false};
		std::mutex					m_mutex;
		std::condition_variable		m_go;
		bool						m_released = false;
		std::vector<std::string>	m_order;
	};
	auto slow = std::make_unique<Slow>();
	KOR::MessageHandlerRegistry & reg = KOR::MessageHandlerRegistry::instance();
	reg.setMessageHandler(slow.get());
	std::thread worker([]() { KOR::KOR_Message("worker", KOR::MSG_PROGRESS, nullptr, 1); });
	while (!slow->m_entered)
		std::this_thread::yield();
	std::atomic<bool> exchanged(false);
	std::thread exchanger([&]() {
		reg.setDefaultMsgHandler();
		std::lock_guard<std::mutex> lock(slow->m_mutex);
		slow->m_order.push_back("exchanged");
		exchanged = true;
	});
	// give a faulty exchange the time to return early
	for (int i = 0; i < 200 && !exchanged; ++i)
		std::this_thread::sleep_for(std::chrono::milliseconds(1));
	{
		std::lock_guard<std::mutex> lock(slow->m_mutex);
		slow->m_released = true;
	}
	slow->m_go.notify_all();
	worker.join();
	exchanger.join();
	EXPECT_EQ(slow->m_order, (std::vector<std::string>{ "message written", "exchanged" }));
	slow.reset();

	// a handler that exchanges the handler while it writes waits for nobody but cannot wait for itself
	struct Handing : public KOR::MessageHandler {
		void msg(const std::string &, KOR::msg_type_t, const char *, int) override {
			KOR::MessageHandlerRegistry::instance().setDefaultMsgHandler();
			++m_messages;
		}
		int m_messages = 0;
	} handing;
	reg.setMessageHandler(&handing);
	testing::internal::CaptureStdout();
	KOR::KOR_Message("handed over", KOR::MSG_PROGRESS, nullptr, 1);
	KOR::KOR_Message("to the default handler\n", KOR::MSG_PROGRESS, nullptr, 1);
	EXPECT_EQ(testing::internal::GetCapturedStdout(), "to the default handler\n");
	EXPECT_EQ(handing.m_messages, 1);
}

TEST(MessageHandlerRegistry, OnlyThreadZeroSpeaks) {
	testing::internal::CaptureStdout();
	testing::internal::CaptureStderr();
	KOR::Exception ex("error from a worker", "[w]");
	int indentation = KOR::MessageHandlerRegistry::instance().activeHandler()->m_indentationLevel;
	std::atomic<bool> secondThreadRan(false);
	#pragma omp parallel num_threads(2)
	{
		if (omp_get_thread_num() == 1) {
			secondThreadRan = true;
			KOR::KOR_Message("from thread 1\n", KOR::MSG_PROGRESS, nullptr, 1);
			KOR::KOR_Message(KOR::FormatString("from %1\n").arg(1), KOR::MSG_ERROR, nullptr, 1);
			ex.writeMsgStackToError();
			KOR::MessageIndentor indent;
		}
	}
	EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
	EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
	EXPECT_TRUE(secondThreadRan) << "the OpenMP team had only one thread";
	EXPECT_EQ(KOR::MessageHandlerRegistry::instance().activeHandler()->m_indentationLevel, indentation);
}

TEST_F(LogFileTest, MessagesFromSeveralThreadsAreWrittenWhole) {
	// Worker threads of a program (not an OpenMP team: each is thread 0 of its own) log through
	// the entry point while the main thread changes the levels. Every record must stay whole.
	KOR::MessageHandler h;
	h.setTimeStampFormat("");
	h.m_functionIdColumnWidth = 4;
	h.setConsoleVerbosityLevel(0);	// nothing of level 1 to the console
	std::string err;
	ASSERT_TRUE(h.openLogFile(m_log, false, err));
	ActiveHandler active(h);

	const int THREADS = 4;
	const int MESSAGES = 3000;
	const std::string filler(200, '.');
	std::atomic<bool> go(false);
	std::vector<std::thread> workers;
	for (int t = 0; t < THREADS; ++t) {
		workers.emplace_back([t, &go, &filler]() {
			while (!go)
				std::this_thread::yield();
			const std::string id = "[T" + std::to_string(t) + "]";
			for (int i = 0; i < MESSAGES; ++i)
				KOR::KOR_Message("thread " + std::to_string(t) + " first " + filler + "\nthread " + std::to_string(t)
								 + " second", KOR::MSG_WARNING, id.c_str(), 1);
		});
	}
	go = true;
	for (int i = 0; i < 1000; ++i) {
		h.setLogfileVerbosityLevel(i % 2 == 0 ? 2 : 3);
		h.setConsoleVerbosityLevel(0);
	}
	for (std::thread & w : workers)
		w.join();
	h.closeLogFile();

	// every record is two lines of one thread, first then second, with its own head
	std::istringstream log(readFile(m_log));
	std::string first, second;
	std::vector<int> perThread(THREADS, 0);
	int records = 0;
	while (std::getline(log, first)) {
		ASSERT_TRUE(std::getline(log, second)) << "record cut off after: " << first;
		bool known = false;
		for (int t = 0; t < THREADS; ++t) {
			const std::string head = "[Warning ]\t[T" + std::to_string(t) + "]\t";
			if (first == head + "thread " + std::to_string(t) + " first " + filler) {
				ASSERT_EQ(second, head + "thread " + std::to_string(t) + " second");
				++perThread[static_cast<std::size_t>(t)];
				known = true;
			}
		}
		ASSERT_TRUE(known) << "broken record: " << first;
		++records;
	}
	EXPECT_EQ(records, THREADS * MESSAGES);
	for (int t = 0; t < THREADS; ++t)
		EXPECT_EQ(perThread[static_cast<std::size_t>(t)], MESSAGES) << "thread " << t;
}

TEST(MessageHandlerRegistry, LoggingAfterTheRegistryIsGone) {
	// a static object of the program logs in its destructor, after the registry was destroyed
	test::TempDir dir("hygrion_exitlog");
	const test::ProcessResult r = test::runProcess(HYGRION_EXIT_LOGGING_PROGRAM, {}, dir.path());
	EXPECT_EQ(r.exitCode, 0);
	EXPECT_EQ(r.out, "running\n");
	EXPECT_EQ(r.err, "closing down\nlast words\n");
}

namespace {

/*! What 'write' writes to a pseudo terminal put on standard output, and with 'alsoStderr' on
	standard error too (the terminal turns "\n" into "\r\n").
*/
std::string onTerminal(const std::function<void()> & write, bool alsoStderr) {
	int master = posix_openpt(O_RDWR | O_NOCTTY);
	EXPECT_GE(master, 0);
	if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
		return "<no terminal>";
	int slave = open(ptsname(master), O_RDWR | O_NOCTTY);
	EXPECT_GE(slave, 0);
	fflush(stdout);
	fflush(stderr);
	std::cout.flush();
	std::cerr.flush();
	const int savedStdout = dup(STDOUT_FILENO);
	const int savedStderr = dup(STDERR_FILENO);
	dup2(slave, STDOUT_FILENO);
	if (alsoStderr)
		dup2(slave, STDERR_FILENO);
	write();
	std::cout.flush();
	std::cerr.flush();
	dup2(savedStdout, STDOUT_FILENO);
	dup2(savedStderr, STDERR_FILENO);
	close(savedStdout);
	close(savedStderr);
	close(slave);
	std::string got;
	char buf[256];
	// read what arrived at the terminal (non-blocking)
	fcntl(master, F_SETFL, O_NONBLOCK);
	ssize_t n;
	while ((n = read(master, buf, sizeof(buf))) > 0)
		got.append(buf, static_cast<std::size_t>(n));
	close(master);
	return got;
}

} // namespace


TEST(MessageHandler, ColoursOnlyOnTerminals) {
	// a terminal on standard output: the exact sequences
	const std::string got = onTerminal([] {
		KOR::MessageHandler h;
		h.setTimeStampFormat("");
		h.msg("careful", KOR::MSG_WARNING, "[f]", 1);
	}, false);
	EXPECT_EQ(got, std::string("\033[22;37m") + "\033[01;33m" + "careful\r\n" + "\033[22;37m");
}


// A handler made with its console switched off writes nothing to a terminal, not even the colour
// that a handler sets when it is made.
TEST(MessageHandler, WithoutConsoleNothingReachesTheTerminal) {
	struct Quiet : public KOR::MessageHandler {
		Quiet() : KOR::MessageHandler(false) {}
	};
	const std::string got = onTerminal([] {
		Quiet h;
		EXPECT_FALSE(h.consoleOutput());
		h.msg("careful", KOR::MSG_WARNING, "[f]", 1);
		h.msg("broken", KOR::MSG_ERROR, "[f]", 0);
	}, true);
	EXPECT_EQ(got, "");
}
