// The start-up of HygrionSolverUI in-process: help, version and argument errors in the
// information dialog (closed by a timer), a missing project, and a whole run that closes itself.

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

#include <KOR_MessageHandlerRegistry.h>

#include <InfoDialog.h>
#include <SolverMainWindow.h>
#include <SolverUIMain.h>

#include "SolverUITestSupport.h"
#include "TestHelpers.h"
#include "TestProcess.h"

namespace {

/*! What one call of the program gave. */
struct Outcome {
	int					exitCode = -1;
	/*! Texts of the information dialogs shown, in order. */
	std::vector<QString>	dialogs;
	/*! Whether a solver window existed while the program ran. */
	bool				windowSeen = false;
	std::string			out;
	std::string			err;
};

/*! Runs the program with the arguments (the program name is put first); every information dialog
	is read and closed, and a solver window, when one appears, is noted.
*/
Outcome runProgram(std::vector<std::string> arguments) {
	arguments.insert(arguments.begin(), "HygrionSolverUI");
	std::vector<char *> argv;
	for (std::string & a : arguments)
		argv.push_back(&a[0]);
	argv.push_back(nullptr);

	Outcome outcome;
	QTimer poll;
	poll.setInterval(10);
	QObject::connect(&poll, &QTimer::timeout, [&outcome]() {
		for (QWidget * w : QApplication::topLevelWidgets()) {
			if (qobject_cast<SolverMainWindow *>(w) != nullptr)
				outcome.windowSeen = true;
			InfoDialog * dialog = qobject_cast<InfoDialog *>(w);
			if (dialog != nullptr && dialog->isVisible()) {
				outcome.dialogs.push_back(dialog->textEdit()->toPlainText());
				dialog->accept();
			}
		}
	});
	poll.start();
	testing::internal::CaptureStdout();
	testing::internal::CaptureStderr();
	outcome.exitCode = solverUIMain(static_cast<int>(arguments.size()), argv.data());
	outcome.out = testing::internal::GetCapturedStdout();
	outcome.err = testing::internal::GetCapturedStderr();
	poll.stop();
	KOR::MessageHandlerRegistry::instance().setDefaultMsgHandler();
	for (QWidget * w : QApplication::topLevelWidgets())
		if (qobject_cast<SolverMainWindow *>(w) != nullptr)
			outcome.windowSeen = true;
	return outcome;
}

} // namespace


// Help, version and argument errors: one dialog each, the exit code, no window.
TEST(SolverUIMain, InformationDialogs) {
	test::TempDir dir;
	const std::string missing = dir.file("missing.h6p");
	Outcome help = runProgram({"--help"});
	EXPECT_EQ(help.exitCode, 0);
	ASSERT_EQ(help.dialogs.size(), 1u);
	EXPECT_TRUE(help.dialogs[0].contains("HygrionSolverUI")) << help.dialogs[0].toStdString();
	EXPECT_TRUE(help.dialogs[0].contains("--num-threads"));
	EXPECT_TRUE(help.dialogs[0].contains("--restart-realtime-dt=<seconds>"));
	EXPECT_FALSE(help.windowSeen);

	// help before version, also with a project
	Outcome both = runProgram({"--help", "--version", missing});
	EXPECT_EQ(both.exitCode, 0);
	ASSERT_EQ(both.dialogs.size(), 1u);
	EXPECT_EQ(both.dialogs[0], help.dialogs[0]);

	Outcome version = runProgram({"--version"});
	EXPECT_EQ(version.exitCode, 0);
	ASSERT_EQ(version.dialogs.size(), 1u);
	const QString v = version.dialogs[0];
	EXPECT_TRUE(v.startsWith("HYGRION 6 Solver - Parallel Version\n")) << v.toStdString();
	EXPECT_TRUE(v.contains("\nIntegrator Framework Version"));
	EXPECT_TRUE(v.contains("SUNDIALS Version"));
	// no time stamps, no prefixes, no final line feed
	EXPECT_FALSE(v.contains("[Progress]"));
	EXPECT_FALSE(v.contains(QRegularExpression("\\d{4}-\\d\\d-\\d\\d \\d\\d:")));
	EXPECT_FALSE(v.endsWith("\n"));
	EXPECT_FALSE(version.windowSeen);

	// argument errors: the parser's error and the hint, exit code 1
	struct Case { std::vector<std::string> args; QString error; };
	const Case cases[] = {
		{ {}, "Missing or invalid project file argument." },
		{ {"--verbosity-level=5", missing}, "verbosity" },
		{ {"--num-threads=-1", missing}, "Invalid value to '--num-threads' option." },
		{ {"--restart-realtime-dt=0", missing}, "Invalid value to '--restart-realtime-dt' option: the real time between "
		  "two check points is given in seconds, a number greater than 0, not '0'." },
		{ {"--restart-realtime-dt=abc", missing}, "Cannot read 'abc' as a number in option '--restart-realtime-dt'." },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.error.toStdString());
		Outcome o = runProgram(c.args);
		EXPECT_EQ(o.exitCode, 1);
		ASSERT_EQ(o.dialogs.size(), 1u);
		EXPECT_TRUE(o.dialogs[0].contains(c.error)) << o.dialogs[0].toStdString();
		EXPECT_TRUE(o.dialogs[0].endsWith("Use 'HygrionSolverUI --help' for help.")) << o.dialogs[0].toStdString();
		EXPECT_FALSE(o.windowSeen);
	}
	EXPECT_TRUE(dir.entries().empty());
}


// A misspelt option is refused in the information dialog, named with the known option nearest
// to it, exit code 1, before anything is read or written: no window, no output folder (with
// "--test-init" and "--close-on-exit" an option that was ignored would leave "wall/" behind
// and end by itself). Each dialog the test closed is named in the test's log.
TEST(SolverUIMain, MisspeltOptionsAreRefusedInTheDialog) {
	test::TempDir dir;
	const std::string project = test::exampleCopy(dir.path(), "wall", "2");
	const std::vector<std::string> files = dir.entries();
	const QString hint = "Use 'HygrionSolverUI --help' for help.";
	struct Case { std::vector<std::string> args; QString error; };
	const Case cases[] = {
		{ {"--num-thread=4"}, "Unknown option '--num-thread=4'; the nearest known option is '--num-threads'." },
		{ {"--restart-realtime-dtt=2"},
		  "Unknown option '--restart-realtime-dtt=2'; the nearest known option is '--restart-realtime-dt'." },
		{ {"-q"}, "Unknown option '-q'." },
		{ {"--"}, "Unknown option '--': the options do not end there, every argument that begins with a dash is read "
		  "as an option (a file name that begins with a dash can be given as './-name')." },
		{ {"--closeonexit"}, "Unknown option '--closeonexit'; the nearest known option is '--close-on-exit'." },
		{ {"--help", "-q"}, "Unknown option '-q'." },
		{ {"--num-thread=4", "-q"},
		  "Unknown option '--num-thread=4'; the nearest known option is '--num-threads'.\nUnknown option '-q'." },
	};
	for (const Case & c : cases) {
		std::vector<std::string> args = c.args;
		args.insert(args.end(), {"--test-init", "--close-on-exit", project});
		SCOPED_TRACE(args.front());
		Outcome o = runProgram(args);
		EXPECT_EQ(o.exitCode, 1);
		ASSERT_EQ(o.dialogs.size(), 1u);
		std::cout << "InfoDialog shown and closed: " << o.dialogs[0].toStdString() << std::endl;
		EXPECT_EQ(o.dialogs[0], c.error + "\n" + hint);
		EXPECT_FALSE(o.windowSeen);
		EXPECT_EQ(dir.entries(), files);
	}
}


// A further file is refused in the information dialog as well, naming it, before anything is
// read or written: the first project alone would otherwise run (and end by itself).
TEST(SolverUIMain, AFurtherFileIsRefusedInTheDialog) {
	test::TempDir dir;
	const std::string project = test::exampleCopy(dir.path(), "wall", "2");
	const std::vector<std::string> files = dir.entries();
	Outcome o = runProgram({"--test-init", "--close-on-exit", project, "b.h6p"});
	EXPECT_EQ(o.exitCode, 1);
	ASSERT_EQ(o.dialogs.size(), 1u);
	EXPECT_EQ(o.dialogs[0], "Unexpected argument 'b.h6p': the program takes one project file.\n"
							"Use 'HygrionSolverUI --help' for help.");
	EXPECT_FALSE(o.windowSeen);
	EXPECT_EQ(dir.entries(), files);
}


// Every dialog of the program stays within its screen: the information dialog, grown beyond the
// screen while it is open (as a long text could make it), comes back inside it.
TEST(SolverUIMain, DialogsStayWithinTheScreen) {
	ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
	const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
	std::string arguments[] = { "HygrionSolverUI", "--help" };
	char * argv[] = { &arguments[0][0], &arguments[1][0], nullptr };

	int polls = 0;
	QRect after;
	QTimer poll;
	poll.setInterval(10);
	QObject::connect(&poll, &QTimer::timeout, [&]() {
		for (QWidget * w : QApplication::topLevelWidgets()) {
			InfoDialog * dialog = qobject_cast<InfoDialog *>(w);
			if (dialog == nullptr || !dialog->isVisible())
				continue;
			if (polls++ == 0) {
				dialog->resize(available.width() + 500, available.height() + 400);
			}
			else if (polls > 3) {
				after = dialog->frameGeometry();
				dialog->accept();
			}
		}
	});
	poll.start();
	testing::internal::CaptureStdout();
	testing::internal::CaptureStderr();
	const int exitCode = solverUIMain(2, argv);
	testing::internal::GetCapturedStdout();
	testing::internal::GetCapturedStderr();
	poll.stop();
	KOR::MessageHandlerRegistry::instance().setDefaultMsgHandler();

	EXPECT_EQ(exitCode, 0);
	ASSERT_FALSE(after.isNull()) << "the dialog was not seen";
	EXPECT_TRUE(available.contains(after)) << after.x() << "," << after.y() << " " << after.width() << "x"
										   << after.height() << " in " << available.width() << "x" << available.height();
}


// The built program without a display (none named, no platform chosen): no dialog can be shown,
// so help and version go to standard output; argument errors, and a run, which needs the window,
// end with a message on standard error. With a display the dialogs stay (above).
TEST(SolverUIMain, WithoutADisplay) {
	test::TempDir dir;
	const std::string project = test::exampleCopy(dir.path(), "wall", "2");
	struct Case {
		std::vector<std::string>	args;
		int							exitCode;
		const char *				out;
		const char *				err;
	};
	const Case cases[] = {
		{ { "--help" }, 0, "--num-threads", "" },
		{ { "--help", "--version", project }, 0, "HygrionSolverUI", "" },
		{ { "--version" }, 0, "HYGRION 6 Solver - Parallel Version\n", "" },
		{ {}, 1, "", "Missing or invalid project file argument." },
		{ { "--num-threads=-1", project }, 1, "", "Use 'HygrionSolverUI --help' for help.\n" },
		{ { "--restart-realtime-dt=-1", project }, 1, "", "Invalid value to '--restart-realtime-dt' option" },
		// refused before the display is missed
		{ { "--num-thread=4", project }, 1, "",
		  "Unknown option '--num-thread=4'; the nearest known option is '--num-threads'.\n"
		  "Use 'HygrionSolverUI --help' for help.\n" },
		{ { "--", project }, 1, "", "Unknown option '--': the options do not end there" },
		{ { project }, 1, "", "HygrionSolverUI: there is no display to open the window on" },
	};
	for (const Case & c : cases) {
		std::vector<std::string> args = { "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "QT_QPA_PLATFORM", HYGRION_SOLVER_UI };
		args.insert(args.end(), c.args.begin(), c.args.end());
		const std::string what = c.args.empty() ? std::string("no argument") : c.args.front();
		const test::ProcessResult r = test::BackgroundProcess("/usr/bin/env", args, dir.path()).wait(30);
		EXPECT_EQ(r.termSignal, 0) << what;
		EXPECT_EQ(r.exitCode, c.exitCode) << what << ": " << r.out << r.err;
		EXPECT_NE(r.out.find(c.out), std::string::npos) << what << ": " << r.out;
		EXPECT_NE(r.err.find(c.err), std::string::npos) << what << ": " << r.err;
		if (c.exitCode == 0) {
			EXPECT_TRUE(r.err.empty()) << what << ": " << r.err;
		}
	}
	// the run did not begin: no output folder
	EXPECT_FALSE(std::filesystem::exists(dir.file("wall")));
}


// A project that does not exist: its error stack and "Critical error." on the console, exit
// code 1, the window gone.
TEST(SolverUIMain, MissingProject) {
	test::TempDir dir;
	const std::string missing = dir.file("missing.h6p");
	Outcome o = runProgram({missing});
	EXPECT_EQ(o.exitCode, 1);
	EXPECT_TRUE(o.dialogs.empty());
	EXPECT_NE(o.err.find("Project file '" + missing + "' does not exist (or access denied)."), std::string::npos) << o.err;
	EXPECT_NE(o.err.find("Critical error."), std::string::npos);
	EXPECT_LT(o.err.find("does not exist"), o.err.find("Critical error."));
	for (QWidget * w : QApplication::topLevelWidgets())
		EXPECT_EQ(qobject_cast<SolverMainWindow *>(w), nullptr);
	EXPECT_TRUE(dir.entries().empty());
}


// A whole run with "close-on-exit": the window closes itself, the event loop ends with 0.
TEST(SolverUIMain, RunClosesOnExit) {
	test::TempDir dir;
	const std::string project = test::exampleCopy(dir.path(), "wall", "2");
	Outcome o = runProgram({"--close-on-exit", "--num-threads=1", "--verbosity-level=0", project});
	EXPECT_EQ(o.exitCode, 0);
	EXPECT_TRUE(o.dialogs.empty());
	const std::string log = test::readFile(dir.file("wall/log/screenlog.txt"));
	EXPECT_NE(log.find("Solver thread has finished."), std::string::npos);
	EXPECT_EQ(log.find("Critical error"), std::string::npos) << log;
}
