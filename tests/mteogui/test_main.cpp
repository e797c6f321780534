#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include <sys/stat.h>

#include <QApplication>
#include <QByteArray>

#include <gtest/gtest.h>

#include "TestFonts.h"
#include "TestHelpers.h"

namespace {

/*! Nothing below a warning reaches the console. */
void quietMessageHandler(QtMsgType type, const QMessageLogContext &, const QString & text) {
	if (type == QtDebugMsg || type == QtInfoMsg)
		return;
	std::fprintf(stderr, "%s\n", qPrintable(text));
}

} // namespace

int main(int argc, char ** argv) {
	// also when the binary is started by hand or listed by CTest
	if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
		qputenv("QT_QPA_PLATFORM", "offscreen");
	// a home and configuration folder of this process, so that nothing touches the developer's
	test::TempDir home("mteogui_home");
	const std::string config = home.path() + "/.config";
	const std::string data = home.path() + "/.local/share";
	const std::string cache = home.path() + "/.cache";
	const std::string runtime = home.path() + "/runtime";
	if (::mkdir(runtime.c_str(), 0700) != 0)
		throw std::runtime_error("Cannot create " + runtime);
	qputenv("HOME", QByteArray::fromStdString(home.path()));
	qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config));
	qputenv("XDG_DATA_HOME", QByteArray::fromStdString(data));
	qputenv("XDG_CACHE_HOME", QByteArray::fromStdString(cache));
	qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime));
	qInstallMessageHandler(quietMessageHandler);
	::testing::InitGoogleTest(&argc, argv);
	int result = 0;
	{
		QApplication app(argc, argv);
		test::useTestFonts();
		result = RUN_ALL_TESTS();
	}
	return result;
}
