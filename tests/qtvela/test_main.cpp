#include <sys/stat.h>

#include <cstdio>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "TestFonts.h"
#include "TestModalWidgets.h"

namespace {

/*! Sets a variable to a new directory below 'root' (permissions 0700). */
bool setDirectoryVariable(const char * name, const QString & root, const QString & subdir) {
	const QString dir = root + "/" + subdir;
	if (!QDir().mkpath(dir) || ::chmod(QFile::encodeName(dir).constData(), 0700) != 0)
		return false;
	return qputenv(name, QFile::encodeName(dir));
}

} // namespace

/*! Every run of the test program (CTest starts one per test case) gets a home, configuration,
	data, run-time and temporary directory of its own, so that settings and user paths never
	touch the developer's, and the tests may change the private temporary directory at will.
	Removed again when the program ends normally.
*/
int main(int argc, char ** argv) {
	// also when the binary is started by hand or listed by CTest
	if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
		qputenv("QT_QPA_PLATFORM", "offscreen");
	QTemporaryDir root(QDir::tempPath() + "/hygrion-qtvela-test-XXXXXX");
	if (!root.isValid()
		|| !setDirectoryVariable("HOME", root.path(), "home")
		|| !setDirectoryVariable("XDG_CONFIG_HOME", root.path(), "home/.config")
		|| !setDirectoryVariable("XDG_DATA_HOME", root.path(), "home/.local/share")
		|| !setDirectoryVariable("XDG_CACHE_HOME", root.path(), "home/.cache")
		|| !setDirectoryVariable("XDG_RUNTIME_DIR", root.path(), "runtime")
		|| !setDirectoryVariable("TMPDIR", root.path(), "tmp"))
	{
		std::fprintf(stderr, "Cannot set up the temporary user directories.\n");
		return 1;
	}
	::testing::InitGoogleTest(&argc, argv);
	QApplication app(argc, argv);
	test::useTestFonts();
	// a modal window that no test answers ends its test instead of the whole run
	const test::ModalGuard guard(120);
	return RUN_ALL_TESTS();
}
