#include <cstdio>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QUrl>

#include <gtest/gtest.h>

#include <QtVela_Directories.h>
#include <QtVela_LanguageHandler.h>

#include "HyrConstants.h"
#include "HyrDebugApplication.h"
#include "HyrProjectPropertiesView.h"
#include "TestFonts.h"
#include "TestGlobals.h"
#include "TestModalWidgets.h"
#include "TestPlacedFolder.h"
#include "TestUserFolders.h"

namespace {

/*! Each test begins with an empty settings store, also when all tests run in one process. */
class EmptySettingsStore : public ::testing::EmptyTestEventListener {
	void OnTestStart(const ::testing::TestInfo &) override {
		QSettings settings(HYR_ORGANIZATION, HYR_APPLICATION_NAME);
		settings.clear();
		settings.sync();
	}
};

/*! Texts whose translations tell which are installed: the program's and Qt's own. */
const std::vector<test::GlobalsCheck::Probe> TRANSLATION_PROBES = {
	{ "HyrWelcomeScreen", "Create project..." },
	{ "QPlatformTheme", "Cancel" }
};

/*! The settings store that the language handler was set up with. */
test::GlobalsCheck::Setting languageHandlerStore() {
	return test::GlobalsCheck::Setting{ "the language handler's settings store", []() {
		using QtVela::LanguageHandler;
		return (LanguageHandler::m_organization + "|" + LanguageHandler::m_program + "|"
				+ LanguageHandler::m_languageFilePrefix).toStdString();
	}, [](const std::string &) { QtVela::LanguageHandler::setup(HYR_ORGANIZATION, HYR_APPLICATION_NAME, HYR_PROGRAM_NAME); } };
}

/*! The folders of the program's files. */
test::GlobalsCheck::Setting programFolders() {
	return test::GlobalsCheck::Setting{ "the program's folder and name", []() {
		return (QtVela::Directories::programdir + "|" + QtVela::Directories::appname).toStdString();
	}, [](const std::string & value) {
		const QStringList parts = QString::fromStdString(value).split('|');
		QtVela::Directories::programdir = parts.value(0);
		QtVela::Directories::appname = parts.value(1);
	} };
}

} // namespace

/*! Every run of the test program (CTest starts one per test case) gets a home, configuration,
	data, run-time and temporary directory of its own, so that settings, the application log and
	desktop files never touch the developer's, a program folder of its own for what the tests
	place beside the program (help pages, examples), and a station list of its own instead of the
	climate server. The application object is the main program's,
	with its exception-catching event dispatch, and the program's resources are registered.
*/
int main(int argc, char ** argv) {
	if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
		qputenv("QT_QPA_PLATFORM", "offscreen");
	const test::UserFolders folders("app");
	if (!folders.valid())
		return 1;
	// the climate location of every main window asks for its station list here, not on the web
	const QString stationList = folders.root() + "/climate-server";
	QFile list(stationList + "/complete_climate.json");
	if (!QDir().mkpath(stationList) || !list.open(QIODevice::WriteOnly) || list.write("[]") != 2) {
		std::fprintf(stderr, "Cannot write the station list of the climate server stand-in.\n");
		return 1;
	}
	list.close();
	HyrProjectPropertiesView::setClimateServerURL(QUrl::fromLocalFile(stationList).toString());
	::testing::InitGoogleTest(&argc, argv);
	QtVela::Directories::appname = HYR_PROGRAM_NAME;
	QtVela::Directories::devdir = HYR_PROGRAM_NAME;
	HyrDebugApplication app(argc, argv);
	test::useTestFonts();
	QApplication::setApplicationName(HYR_APPLICATION_NAME);
	Q_INIT_RESOURCE(Hygrion6);
	// the help pages, examples and programs that tests place beside the program: this run's own
	const test::ProgramFolder program(folders.root());
	if (!program.valid()) {
		std::fprintf(stderr, "Cannot make the program's folder of the run.\n");
		return 1;
	}
	// the language handler as the program sets it up, before any test installs a language
	QtVela::LanguageHandler::setup(HYR_ORGANIZATION, HYR_APPLICATION_NAME, HYR_PROGRAM_NAME);
	// a modal window that no test answers ends its test instead of the whole run
	const test::ModalGuard guard(120);
	::testing::UnitTest::GetInstance()->listeners().Append(new EmptySettingsStore);
	// a test that leaves a setting of the process changed fails, and the next one starts as alone
	::testing::UnitTest::GetInstance()->listeners().Append(new test::GlobalsCheck(TRANSLATION_PROBES,
		[]() { QtVela::LanguageHandler::instance().installTranslator("en"); }, { languageHandlerStore(), programFolders() }));
	return RUN_ALL_TESTS();
}
