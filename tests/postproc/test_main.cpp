#include <cstdio>

#include <QApplication>

#include <gtest/gtest.h>

#include <KOR_MessageHandler.h>
#include <KOR_MessageHandlerRegistry.h>

#include "TestFonts.h"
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
	return RUN_ALL_TESTS();
}
