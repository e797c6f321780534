/*
 * Checks the desktop entry text built from a version, a program folder and a resource folder:
 * first the Exec line for paths with special characters, then the whole entry.
 */
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "HyrDesktopIntegration.h"

TEST(HyrDesktopIntegration, DesktopEntryQuotesTheProgramPathOnlyWhenNeeded) {
	struct Case {
		QString	installDir;
		QString	exec;
	};
	// In a$b the dollar sign gets a backslash for the quoted argument, and string escaping doubles
	// it, so two stand in the file; a percent sign is doubled because a single one starts a field
	// code.
	const Case cases[] = {
		{ "/opt/hygrion/bin", "Exec=/opt/hygrion/bin/Hygrion6" },
		{ "/opt/Hygrion 6/bin", "Exec=\"/opt/Hygrion 6/bin/Hygrion6\"" },
		{ "/opt/a$b", "Exec=\"/opt/a\\\\$b/Hygrion6\"" },
		{ "/opt/say \"hi\"", "Exec=\"/opt/say \\\\\"hi\\\\\"/Hygrion6\"" },
		{ "/opt/100%", "Exec=/opt/100%%/Hygrion6" },
	};
	for (const Case & c : cases) {
		const QString text = HyrDesktopIntegration::desktopEntryText("6.1.8", c.installDir, "/opt/hygrion/resources");
		const QStringList lines = text.split('\n');
		ASSERT_EQ(lines.size(), 10) << text.toStdString();	// nine lines, each ended by a line feed
		EXPECT_EQ(lines[3], c.exec);
	}
	// The ".." must stay unresolved in the Icon path.
	EXPECT_EQ(HyrDesktopIntegration::desktopEntryText("6.1.8", "/opt/hygrion/bin", "/opt/hygrion/bin/../resources"),
			  "[Desktop Entry]\n"
			  "Name=HYGRION 6.1.8\n"
			  "Comment=Hygrothermal simulation program\n"
			  "Exec=/opt/hygrion/bin/Hygrion6\n"
			  "Icon=/opt/hygrion/bin/../resources/Hygrion6_64.png\n"
			  "Terminal=false\n"
			  "Type=Application\n"
			  "Categories=Science;Engineering;Physics\n"
			  "StartupNotify=true\n");
}
