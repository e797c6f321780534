#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "TestProcess.h"

namespace {

/*! A home of its own for each start of the program, with the XDG folders inside it. */
class ProgramHome {
public:
	ProgramHome() : m_home(m_tmp.path() + "/home") {
		std::filesystem::create_directories(m_home);
	}

	/*! The data home ($XDG_DATA_HOME). */
	std::string dataHome() const { return m_home + "/.local/share"; }
	/*! The application log file of the program. */
	std::string logFile() const { return dataHome() + "/Hygrion6/Hygrion6.log"; }
	/*! The folders the desktop files go to; the program creates neither. */
	void makeDesktopFolders() const {
		std::filesystem::create_directories(dataHome() + "/applications");
		std::filesystem::create_directories(dataHome() + "/mime/packages");
	}

	/*! Starts the program in the background with this home: on the offscreen platform, or with
		'noDisplay' without any display and without a platform chosen.
	*/
	std::unique_ptr<test::BackgroundProcess> start(const std::vector<std::string> & args, bool noDisplay = false) const {
		std::vector<std::string> envArgs;
		if (noDisplay)
			envArgs = { "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "QT_QPA_PLATFORM" };
		envArgs.insert(envArgs.end(), {
			"HOME=" + m_home,
			"XDG_CONFIG_HOME=" + m_home + "/.config",
			"XDG_DATA_HOME=" + dataHome(),
			"XDG_CACHE_HOME=" + m_home + "/.cache",
		});
		if (!noDisplay)
			envArgs.push_back("QT_QPA_PLATFORM=offscreen");
		envArgs.push_back(HYGRION6_PROGRAM);
		envArgs.insert(envArgs.end(), args.begin(), args.end());
		return std::make_unique<test::BackgroundProcess>("/usr/bin/env", envArgs, m_tmp.path());
	}

	/*! Every file below the home, relative to it, sorted. */
	std::vector<std::string> files() const {
		std::vector<std::string> names;
		for (const auto & e : std::filesystem::recursive_directory_iterator(m_home))
			if (!e.is_directory())
				names.push_back(std::filesystem::relative(e.path(), m_home).string());
		std::sort(names.begin(), names.end());
		return names;
	}

	test::TempDir	m_tmp;
	std::string		m_home;
};

/*! Waits until the started program has opened its log file and written 'text' to it (and so has
	passed the desktop files and the user data folder); false after 60 s.
*/
bool waitForLog(const ProgramHome & home, const std::string & text = std::string()) {
	return test::waitUntil([&]() {
		return std::filesystem::exists(home.logFile()) && test::readFile(home.logFile()).find(text) != std::string::npos;
	}, 60);
}

/*! Permission bits of the file; -1 when it does not exist. */
int permissionBits(const std::string & path) {
	struct stat st;
	return ::stat(path.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
}

} // namespace


TEST(Hygrion6, HelpPrintsTheCommandLineAndWritesNothing) {
	ProgramHome home;
	home.makeDesktopFolders();
	const test::ProcessResult r = home.start({ "--help" })->wait(60);
	EXPECT_EQ(r.exitCode, 0) << r.err;
	EXPECT_NE(r.out.find("Hygrion 6.1"), std::string::npos) << r.out;
	EXPECT_NE(r.out.find("--no-splash"), std::string::npos) << r.out;
	EXPECT_NE(r.out.find("--lang"), std::string::npos) << r.out;
	EXPECT_EQ(r.out.find("Creating 'hygrion6.desktop' file."), std::string::npos);
	EXPECT_EQ(home.files(), std::vector<std::string>());
}


// Without a display Qt cannot make the application object on the default platform; the help
// needs none.
TEST(Hygrion6, HelpWithoutADisplay) {
	ProgramHome home;
	home.makeDesktopFolders();
	const test::ProcessResult r = home.start({ "--help" }, true)->wait(60);
	EXPECT_EQ(r.exitCode, 0) << r.err;
	EXPECT_NE(r.out.find("Hygrion 6.1"), std::string::npos) << r.out;
	EXPECT_NE(r.out.find("--lang"), std::string::npos) << r.out;
	EXPECT_EQ(r.err.find("display"), std::string::npos) << r.err;
	EXPECT_EQ(home.files(), std::vector<std::string>());

	// "--help=false" asks for no help: without a display the program cannot start
	ProgramHome other;
	const test::ProcessResult s = other.start({ "--help=false" }, true)->wait(60);
	EXPECT_NE(s.exitCode, 0) << s.out;
	EXPECT_EQ(s.out.find("--lang"), std::string::npos) << s.out;
}


// Without a display the program says that it needs one and ends with 1 instead of being ended
// by Qt, whatever the options; with one, an option it does not know is refused (below).
TEST(Hygrion6, UnknownOptionsWithAndWithoutADisplay) {
	for (const std::vector<std::string> & args : { std::vector<std::string>{ "--no-such-option" },
												   std::vector<std::string>{ "--help=false", "-x" } })
	{
		ProgramHome home;
		const test::ProcessResult r = home.start(args, true)->wait(60);
		EXPECT_EQ(r.termSignal, 0) << args.front();
		EXPECT_EQ(r.exitCode, 1) << args.front() << ": " << r.out << r.err;
		EXPECT_NE(r.err.find("Hygrion6: there is no display to open the window on"), std::string::npos) << r.err;
		EXPECT_EQ(home.files(), std::vector<std::string>());
	}
	// with the help, an unknown option is no obstacle
	ProgramHome help;
	const test::ProcessResult h = help.start({ "--no-such-option", "--help" }, true)->wait(60);
	EXPECT_EQ(h.exitCode, 0) << h.err;
	EXPECT_NE(h.out.find("--lang"), std::string::npos) << h.out;
	// with a display it is refused
	ProgramHome shown;
	const test::ProcessResult s = shown.start({ "--no-such-option", "--no-splash" })->wait(60);
	EXPECT_EQ(s.exitCode, 1) << s.out << s.err;
	EXPECT_NE(s.err.find("Unknown option '--no-such-option'.\n"), std::string::npos) << s.err;
}


// An option the program does not know, and a project file beyond the first, are refused as the
// other programs refuse them: named (an option with the known option nearest to it where one is
// near), on standard error and in the log file, exit code 1, before any window. The options of Qt itself are taken by Qt before the program reads
// its command line: with them, a project given on the command line opens.
TEST(Hygrion6, UnknownOptionsAreRefusedBeforeAnyWindow) {
	const struct {
		std::vector<std::string>	args;
		std::string					err;
	} cases[] = {
		{ { "--num-thread=4" }, "Unknown option '--num-thread=4'.\n" },
		{ { "--verison" }, "Unknown option '--verison'.\n" },
		{ { "--no-splsh" }, "Unknown option '--no-splsh'; the nearest known option is '--no-splash'.\n" },
		{ { "--language=de", "-q" }, "Unknown option '--language=de'; the nearest known option is '--lang'.\n"
									 "Unknown option '-q'.\n" },
		{ { "a.h6p", "b.h6p" }, "Unexpected argument 'b.h6p': the program takes one project file.\n" },
		{ { "a.h6p", "b.h6p", "c.h6p" }, "Unexpected arguments 'b.h6p', 'c.h6p': the program takes one project file.\n" },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.args.front());
		ProgramHome home;
		std::vector<std::string> args = c.args;
		args.push_back("--no-splash");
		const test::ProcessResult r = home.start(args)->wait(60);
		EXPECT_EQ(r.termSignal, 0);
		EXPECT_EQ(r.exitCode, 1) << r.out << r.err;
		EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
		const std::string log = test::readFile(home.logFile());
		EXPECT_NE(log.find(c.err.substr(0, c.err.find('\n'))), std::string::npos) << log;
		// no window: the main window, which starts reading the material databases, was not made
		EXPECT_EQ(log.find("Reading material file"), std::string::npos) << log;
		EXPECT_EQ(r.out.find("Reading material file"), std::string::npos) << r.out;
	}

	// Qt's own options, a project file beside them: the project opens, without a display
	ProgramHome home;
	const QString dir = QString::fromStdString(home.m_tmp.path());
	const QString project = test::copyFixture("no_colors.h6p", dir, "wall.h6p");
	auto program = home.start({ "-platform", "offscreen", "-style", "Fusion", "-session", "s1", "-reverse", "--no-splash",
								project.toStdString() }, true);
	EXPECT_TRUE(waitForLog(home, home.m_tmp.path() + "/materials/lost_99.m6")) << program->err();
	EXPECT_EQ(test::readFile(home.logFile()).find("Unknown option"), std::string::npos);
}


TEST(Hygrion6, DesktopFilesAreWrittenOnceAndNeverChanged) {
	ProgramHome home;
	home.makeDesktopFolders();
	const std::string desktop = home.dataHome() + "/applications/hygrion6.desktop";
	const std::string mime = home.dataHome() + "/mime/packages/x-hygrion6.xml";
	{
		auto program = home.start({ "--no-splash" });
		ASSERT_TRUE(waitForLog(home)) << program->err();
		EXPECT_NE(program->out().find("Creating 'hygrion6.desktop' file."), std::string::npos) << program->out();
	}
	const std::string installDir = std::filesystem::path(HYGRION6_PROGRAM).parent_path().string();
	EXPECT_EQ(test::readFile(desktop),
			  "[Desktop Entry]\n"
			  "Name=HYGRION 6.1.8\n"
			  "Comment=Hygrothermal simulation program\n"
			  "Exec=" + installDir + "/Hygrion6\n"
			  "Icon=" + installDir + "/../resources/Hygrion6_64.png\n"
			  "Terminal=false\n"
			  "Type=Application\n"
			  "Categories=Science;Engineering;Physics\n"
			  "StartupNotify=true\n");
	EXPECT_EQ(permissionBits(desktop), 0755);
	EXPECT_EQ(test::readFile(mime),
			  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
			  "<mime-info xmlns='http://www.freedesktop.org/standards/shared-mime-info'>\n"
			  "\t<mime-type type=\"application/x-hygrion6\">\n"
			  "\t\t<comment>HYGRION 6 project file</comment>\n"
			  "\t\t<generic-icon name=\"hygrion6\"/>\n"
			  "\t\t<glob pattern=\"*.h6p\"/>\n"
			  "\t\t<glob pattern=\"*.h6pp\"/>\n"
			  "\t</mime-type>\n"
			  "</mime-info>\n");

	// a second start changes neither file (not even a changed one), announces them again and
	// begins a new log file
	test::writeFile(desktop, "edited by the user\n");
	test::writeFile(home.logFile(), "LAST RUN'S LOG\n");
	const auto desktopTime = std::filesystem::last_write_time(desktop);
	const auto mimeTime = std::filesystem::last_write_time(mime);
	const std::string mimeText = test::readFile(mime);
	{
		auto program = home.start({ "--no-splash" });
		ASSERT_TRUE(test::waitUntil([&]() { return program->out().find("Creating 'hygrion6.desktop' file.") != std::string::npos; }, 60));
		ASSERT_TRUE(test::waitUntil([&]() { return test::readFile(home.logFile()).find("LAST RUN'S LOG") == std::string::npos; }, 60));
	}
	EXPECT_EQ(test::readFile(desktop), "edited by the user\n");
	EXPECT_EQ(std::filesystem::last_write_time(desktop), desktopTime);
	EXPECT_EQ(std::filesystem::last_write_time(mime), mimeTime);
	EXPECT_EQ(test::readFile(mime), mimeText);
}


TEST(Hygrion6, WithoutDesktopFoldersNothingIsCreated) {
	ProgramHome home;
	auto program = home.start({ "--no-splash" });
	ASSERT_TRUE(waitForLog(home)) << program->err();
	EXPECT_FALSE(std::filesystem::exists(home.dataHome() + "/applications"));
	EXPECT_FALSE(std::filesystem::exists(home.dataHome() + "/mime"));
}


TEST(Hygrion6, LanguageOptionIsAnnounced) {
	ProgramHome home;
	auto program = home.start({ "--no-splash", "--lang=de" });
	EXPECT_TRUE(waitForLog(home, "Installing translator for language: 'de'.")) << test::readFile(home.logFile());
	EXPECT_NE(program->out().find("Installing translator for language: 'de'."), std::string::npos);
}


TEST(Hygrion6, ProjectFileGivenAsFileUrlIsOpened) {
	ProgramHome home;
	const QString dir = QString::fromStdString(home.m_tmp.path());
	// the project loads; its material without colour has no file, which only the log tells
	const QString project = test::copyFixture("no_colors.h6p", dir, "wall.h6p");
	auto program = home.start({ "--no-splash", "file://" + project.toStdString() });
	EXPECT_TRUE(waitForLog(home, home.m_tmp.path() + "/materials/lost_99.m6")) << test::readFile(home.logFile());
	EXPECT_NE(test::readFile(home.logFile()).find(home.m_tmp.path() + "/materials/brick_hygrothermal_7.m6"), std::string::npos);
	EXPECT_EQ(test::readFile(home.logFile()).find("Error loading project"), std::string::npos);
}


TEST(Hygrion6, StoredLengthUnitThatIsNoLengthOnlyWarns) {
	ProgramHome home;
	// outside the unit table: a warning, and the program starts
	std::filesystem::create_directories(home.m_home + "/.config/KOR");
	test::writeFile(home.m_home + "/.config/KOR/Hygrion 6.1.conf", "[General]\nBasicLengthUnit=9999\n");
	auto program = home.start({ "--no-splash" });
	ASSERT_TRUE(waitForLog(home)) << program->err();
	EXPECT_NE(program->out().find("Stored basic length unit #9999 is not a length unit, using mm."), std::string::npos);
}


// Only the shipped languages: one that is not shipped given on the command line ends the start
// before anything is written, naming those there are; stored, it gives English with one
// notice, English is stored (so the next start gives none); no start warns about translation files of languages
// that are not shipped.
TEST(Hygrion6, OnlyShippedLanguages) {
	// a language option without its language ends the start as well, naming it
	for (const char * lang : { "--lang=", "--lang" }) {
		ProgramHome home;
		const test::ProcessResult r = home.start({ "--no-splash", lang })->wait(60);
		EXPECT_EQ(r.exitCode, 1) << lang << ": " << r.err;
		EXPECT_NE(r.err.find("Missing value for option '" + std::string(lang) + "'.\n"), std::string::npos) << r.err;
		EXPECT_EQ(home.files(), std::vector<std::string>()) << lang;
	}
	for (const char * lang : { "--lang=it", "--lang=DE", "--lang=de_DE" }) {
		ProgramHome home;
		home.makeDesktopFolders();
		const test::ProcessResult r = home.start({ "--no-splash", lang })->wait(60);
		EXPECT_EQ(r.exitCode, 1) << lang << ": " << r.err;
		EXPECT_NE(r.err.find("available languages: en, de."), std::string::npos) << r.err;
		EXPECT_EQ(home.files(), std::vector<std::string>()) << lang;
	}

	ProgramHome home;
	std::filesystem::create_directories(home.m_home + "/.config/KOR");
	const std::string store = home.m_home + "/.config/KOR/Hygrion 6.1.conf";
	test::writeFile(store, "[General]\nLangID=it\n");
	const std::string notice = "Language 'it' is not available; available languages: en, de. The program starts in English.";
	{
		auto program = home.start({ "--no-splash" });
		ASSERT_TRUE(waitForLog(home, notice)) << test::readFile(home.logFile());
		const std::string log = test::readFile(home.logFile());
		EXPECT_EQ(log.find("Language file"), std::string::npos) << log;
		EXPECT_NE(test::readFile(store).find("LangID=en"), std::string::npos) << test::readFile(store);
	}
	// German, shipped and built: neither a notice nor a warning about languages
	ProgramHome german;
	auto program = german.start({ "--no-splash", "--lang=de" });
	ASSERT_TRUE(waitForLog(german, "Application translator loaded successfully")) << test::readFile(german.logFile());
	ASSERT_TRUE(test::waitUntil([&]() { return test::readFile(german.logFile()).find("Wetterstation:") != std::string::npos; }, 60))
		<< test::readFile(german.logFile());
	EXPECT_EQ(test::readFile(german.logFile()).find("Sprachdatei"), std::string::npos) << test::readFile(german.logFile());
}
