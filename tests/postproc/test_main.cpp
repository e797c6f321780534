#include <cstdio>

#include <QApplication>
#include <QSettings>

#include <gtest/gtest.h>

#include <KOR_MessageHandler.h>
#include <KOR_MessageHandlerRegistry.h>

#include <Chl_ExportDialog.h>

#include "TestFonts.h"
#include "TestGlobals.h"
#include "TestPlacedFolder.h"
#include "TestUserFolders.h"

namespace {

/*! Debug lines of Qt and the plotting library are expected: nothing below a warning reaches
	the console.
*/
void quietMessageHandler(QtMsgType type, const QMessageLogContext &, const QString & text) {
	if (type == QtDebugMsg || type == QtInfoMsg)
		return;
	if (text.startsWith(QLatin1String("QStandardPaths:")))
		return;
	std::fprintf(stderr, "%s\n", qPrintable(text));
}

/*! Each test begins with empty settings stores of the viewer and of Hygrion6 (whose language
	the viewer reads), also when all tests run in one process.
*/
class EmptySettingsStores : public ::testing::EmptyTestEventListener {
	void OnTestStart(const ::testing::TestInfo &) override {
		for (const char * program : { "PlotwiseApp", "Hygrion 6.1" }) {
			QSettings settings("KOR", program);
			settings.clear();
			settings.sync();
		}
	}
};

/*! What the chart library's export dialogs remember in the process (sizes, the folder of the
	last export), as a text; put back, it is what a new process has.
*/
test::GlobalsCheck::Setting exportDialogMemory() {
	return test::GlobalsCheck::Setting{ "the memory of the export dialogs", []() {
		const CHL::ExportDialog::Memory & m = CHL::ExportDialog::memory();
		return (QString::number(m.m_valid) + "|" + QString::number(m.m_page) + "|" + QString::number(m.m_vector.width())
				+ "x" + QString::number(m.m_vector.height()) + "|" + QString::number(m.m_usedSizes.size()) + "|"
				+ CHL::ExportDialog::lastExportDirectory()).toStdString();
	}, [](const std::string &) {
		CHL::ExportDialog::setMemory(CHL::ExportDialog::Memory());
		CHL::ExportDialog::setLastExportDirectory(QString());
	} };
}

} // namespace

/*! Every run of the test program gets a home, configuration, run-time and temporary directory
	of its own, so that the viewer's settings (and the language setting of Hygrion6 it reads)
	never touch the developer's, and a program folder of its own for the help pages that tests
	place beside the program.
*/
int main(int argc, char ** argv) {
	if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
		qputenv("QT_QPA_PLATFORM", "offscreen");
	const test::UserFolders folders("postproc");
	if (!folders.valid())
		return 1;
	qInstallMessageHandler(quietMessageHandler);
	// the progress lines of the chart library stay off the console
	KOR::MessageHandler messages;
	messages.setConsoleVerbosityLevel(1);
	KOR::MessageHandlerRegistry::instance().setMessageHandler(&messages);
	::testing::InitGoogleTest(&argc, argv);
	QApplication app(argc, argv);
	test::useTestFonts();
	const test::ProgramFolder program(folders.root());
	if (!program.valid()) {
		std::fprintf(stderr, "Cannot make the program's folder of the run.\n");
		return 1;
	}
	::testing::UnitTest::GetInstance()->listeners().Append(new EmptySettingsStores);
	// a test that leaves a setting of the process changed fails, and the next one starts as alone
	::testing::UnitTest::GetInstance()->listeners().Append(new test::GlobalsCheck(
		{ { "PlotwiseMainWindow", "Plotwise help" }, { "QPlatformTheme", "Cancel" } }, std::function<void()>(),
		{ exportDialogMemory() }));
	return RUN_ALL_TESTS();
}
