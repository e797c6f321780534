#include <sys/stat.h>

#include <cstdio>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <KOR_MessageHandler.h>
#include <KOR_MessageHandlerRegistry.h>

#include "TestFonts.h"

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

bool setDirectoryVariable(const char * name, const QString & root, const QString & subdir) {
	const QString dir = root + "/" + subdir;
	if (!QDir().mkpath(dir) || ::chmod(QFile::encodeName(dir).constData(), 0700) != 0)
		return false;
	return qputenv(name, QFile::encodeName(dir));
}

} // namespace

/*! Every run of the test program gets a home and configuration directory of its own, so that
	the viewer's settings (and the language setting of Hygrion6 it reads) never touch the
	developer's.
*/
int main(int argc, char ** argv) {
	if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
		qputenv("QT_QPA_PLATFORM", "offscreen");
	QTemporaryDir root(QDir::tempPath() + "/hygrion-postproc-test-XXXXXX");
	if (!root.isValid()
		|| !setDirectoryVariable("HOME", root.path(), "home")
		|| !setDirectoryVariable("XDG_CONFIG_HOME", root.path(), "home/.config")
		|| !setDirectoryVariable("XDG_RUNTIME_DIR", root.path(), "runtime"))
	{
		std::fprintf(stderr, "Cannot set up the temporary user directories.\n");
		return 1;
	}
	qInstallMessageHandler(quietMessageHandler);
	// the progress lines of the chart library stay off the console
	KOR::MessageHandler messages;
	messages.setConsoleVerbosityLevel(1);
	KOR::MessageHandlerRegistry::instance().setMessageHandler(&messages);
	::testing::InitGoogleTest(&argc, argv);
	QApplication app(argc, argv);
	test::useTestFonts();
	return RUN_ALL_TESTS();
}
