// Test program of the 3D view: the window classes need a QGuiApplication. Without a platform
// given, the offscreen platform is taken (listing the tests needs no display); the user's
// folders are the run's own.
#include <QGuiApplication>

#include <gtest/gtest.h>

#include "TestUserFolders.h"

int main(int argc, char ** argv) {
	if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
		qputenv("QT_QPA_PLATFORM", "offscreen");
	const test::UserFolders folders("view3d");
	if (!folders.valid())
		return 1;
	QGuiApplication app(argc, argv);
	::testing::InitGoogleTest(&argc, argv);
	return RUN_ALL_TESTS();
}
