#include <QApplication>

#include <gtest/gtest.h>

#include "TestFonts.h"
#include "TestUserFolders.h"

/*! The sketch scene and its items need the application object of the widgets module; the
	user's folders are the run's own (test::UserFolders).
*/
int main(int argc, char ** argv) {
	if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
		qputenv("QT_QPA_PLATFORM", "offscreen");
	const test::UserFolders folders("sketch2d");
	if (!folders.valid())
		return 1;
	QApplication app(argc, argv);
	test::useTestFonts();
	::testing::InitGoogleTest(&argc, argv);
	return RUN_ALL_TESTS();
}
