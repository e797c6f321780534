#include <QApplication>

#include <gtest/gtest.h>

#include "TestFonts.h"

/*! The sketch scene and its items need the application object of the widgets module. */
int main(int argc, char ** argv) {
	if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
		qputenv("QT_QPA_PLATFORM", "offscreen");
	QApplication app(argc, argv);
	test::useTestFonts();
	::testing::InitGoogleTest(&argc, argv);
	return RUN_ALL_TESTS();
}
