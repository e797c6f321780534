#ifndef HyrDesktopIntegrationH
#define HyrDesktopIntegrationH

#include <QString>

/*! The desktop integration files of the main program: the desktop entry "hygrion6.desktop" in
	the user's applications folder and the MIME package "x-hygrion6.xml" (type
	"application/x-hygrion6", globs "*.h6p" and "*.h6pp") in the "mime/packages" folder beside
	it. Both are written only when missing and never changed afterwards; the folders themselves
	are not created.
*/
class HyrDesktopIntegration {
public:
	/*! The nine lines of the desktop entry. The program path in the "Exec" line is quoted (with
		'"', '`', '$' and '\' escaped) when it contains a blank or another character reserved in
		that line; a '%' is doubled.
	*/
	static QString desktopEntryText(const QString & version, const QString & installDir, const QString & resourcesDir);
	/*! The nine lines of the MIME package. */
	static QString mimePackageText();

	/*! Writes both files below the first of the user's application folders when they do not
		exist there yet: the desktop entry with permissions 0755, the MIME package at
		"<applications>/../mime/packages/x-hygrion6.xml". Writes the progress message "Creating
		'hygrion6.desktop' file." first. Without an application folder nothing happens.
		Failures to write are not reported.
	*/
	static void writeFiles(const QString & version, const QString & installDir, const QString & resourcesDir);
};

#endif // HyrDesktopIntegrationH
