#include <cstdio>

#include <QApplication>

#include <gtest/gtest.h>

#include "TestFonts.h"
#include "TestGlobals.h"
#include "TestUserFolders.h"

namespace {

/*! Debug lines of Qt and the plotting library are expected:
	nothing below a warning reaches the console.
*/
void quietMessageHandler(QtMsgType type, const QMessageLogContext &, const QString & text) {
	if (type == QtDebugMsg || type == QtInfoMsg)
		return;
	// a missing run-time folder is a matter of the machine, not of the chart
	if (text.startsWith(QLatin1String("QStandardPaths:")))
		return;
	std::fprintf(stderr, "%s\n", qPrintable(text));
}

} // namespace

int main(int argc, char ** argv) {
	// also when the binary is started by hand or listed by CTest
	if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
		qputenv("QT_QPA_PLATFORM", "offscreen");
	// the user's folders of this process: the file dialogs' history, settings and the run-time
	// folder never touch the developer's
	const test::UserFolders folders("chartelle");
	if (!folders.valid())
		return 1;
	qInstallMessageHandler(quietMessageHandler);
	::testing::InitGoogleTest(&argc, argv);
	QApplication app(argc, argv);
	test::useTestFonts();
	// a test that leaves a setting of the process changed fails, and the next one starts as alone
	::testing::UnitTest::GetInstance()->listeners().Append(
		new test::GlobalsCheck(std::vector<test::GlobalsCheck::Probe>{ { "QPlatformTheme", "Cancel" } }));
	return RUN_ALL_TESTS();
}
