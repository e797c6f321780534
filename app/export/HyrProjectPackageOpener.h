#ifndef HyrProjectPackageOpenerH
#define HyrProjectPackageOpenerH

#include <QString>

class QWidget;

/*! Opening of project packages: a package is unpacked into a directory (safely, see
	HyrZipArchive) and the project file found among the unpacked files is the one to load.
	GUI thread only; message boxes have the given parent and their texts the translation context
	"HyrMainWindow".
*/
class HyrProjectPackageOpener {
public:
	/*! Unpacks 'packageFile' into 'targetDirectory' and puts the first unpacked file (in archive
		order) that ends with ".h6p" ('currentGeneration') or ".hpj" (a version-5 package) into
		'projectFile'; letter case counts. A version-5 package never writes outside the folder of
		the target named like the package (its complete base name): entries that do not all lie
		in it are unpacked into it. Without such a file 'projectFile' stays as it was and the
		result is still true. A package that cannot be unpacked is reported ("Import error",
		"Cannot extract project package '<file>'." and the reason) and gives false; the target is
		then as before.
	*/
	static bool extract(QWidget * parent, const QString & packageFile, const QString & targetDirectory,
						QString & projectFile, bool currentGeneration);

	/*! Turns a file name chosen for opening into a project file to load. A name that does not
		end with ".h6pp" (letter case counts) is returned unchanged with true, without a dialog.
		A package is unpacked: with 'askForProjectFile' into the directory of a project file that
		the user names (dialog "Specify HYGRION project file", proposed in 'startDirectory' under
		the package's base name), whose name the unpacked project file then gets (an existing
		file is replaced atomically, a folder never); otherwise into a directory that the user
		chooses, and the unpacked project file is the result. False when a dialog is cancelled or
		anything fails (after a message).
	*/
	static bool open(QWidget * parent, QString & fileName, bool askForProjectFile, const QString & startDirectory,
					 bool dontUseNativeDialogs);
};

#endif // HyrProjectPackageOpenerH
