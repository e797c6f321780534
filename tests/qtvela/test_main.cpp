#include <QApplication>

#include <gtest/gtest.h>

#include "TestFonts.h"
#include "TestGlobals.h"
#include "TestModalWidgets.h"
#include "TestUserFolders.h"

/*! Every run of the test program (CTest starts one per test case) gets a home, configuration,
	data, run-time and temporary directory of its own, so that settings and user paths never
	touch the developer's, and the tests may change the private temporary directory at will.
	Removed again when the program ends normally.
*/
int main(int argc, char ** argv) {
	// also when the binary is started by hand or listed by CTest
	if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
		qputenv("QT_QPA_PLATFORM", "offscreen");
	const test::UserFolders folders("qtvela");
	if (!folders.valid())
		return 1;
	::testing::InitGoogleTest(&argc, argv);
	QApplication app(argc, argv);
	test::useTestFonts();
	// a modal window that no test answers ends its test instead of the whole run
	const test::ModalGuard guard(120);
	// a test that leaves a setting of the process changed fails, and the next one starts as alone
	::testing::UnitTest::GetInstance()->listeners().Append(
		new test::GlobalsCheck(std::vector<test::GlobalsCheck::Probe>{ { "QPlatformTheme", "Cancel" } }));
	return RUN_ALL_TESTS();
}
