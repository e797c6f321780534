#ifndef HyrProjectPackageOpenerH
#define HyrProjectPackageOpenerH

#include <QString>
#include <QStringList>

#include "HyrUnpackSpace.h"

class QWidget;

/*! Opening of project packages: a package is unpacked into a directory (safely, see
	HyrZipArchive) and the project file found among the unpacked files is the one to load.

	A package never replaces a file of the user silently: before anything is written, the files it
	would create are compared with what the target holds. When any exists, the user is asked once,
	with the list of those names, whether to replace them; the default answer keeps them and
	abandons the opening. Without a window to ask in (a null parent: tests, scripted use) such a
	package is refused and the refusal logged. Packages whose entries state more than the size
	ceiling or the free space of the target are refused before a byte is written, and so are
	entries whose names would make hidden files or folders (a name from a foreign file must not
	hide what is written).

	GUI thread only; message boxes have the given parent and their texts the translation context
	"HyrMainWindow".
*/
class HyrProjectPackageOpener {
public:
	/*! How many clashing names the question lists before it counts the rest. */
	static constexpr int LISTED_NAMES = 10;

	/*! Unpacks 'packageFile' into 'targetDirectory' and puts the first unpacked file (in archive
		order) that ends with ".h6p" ('currentGeneration') or ".hpj" (a version-5 package) into
		'projectFile'; letter case counts. A version-5 package never writes outside the folder of
		the target named like the package (its complete base name): entries that do not all lie
		in it are unpacked into it. Without such a file nothing is unpacked (whether an open can
		go ahead is decided before the first byte is written), 'projectFile' stays as it was and
		the result is still true. Existing files are replaced only after the user's Yes (see the
		class description); No gives false without further message. A package that cannot be
		unpacked is reported ("Import error", "Cannot extract project package '<file>'." and the
		reason) and gives false; the target is then as before.
	*/
	static bool extract(QWidget * parent, const QString & packageFile, const QString & targetDirectory,
						QString & projectFile, bool currentGeneration,
						quint64 sizeLimit = HyrUnpackSpace::DEFAULT_LIMIT);

	/*! Turns a file name chosen for opening into a project file to load. A name that does not
		end with ".h6pp" (letter case counts) is returned unchanged with true, without a dialog.
		A package is unpacked: with 'askForProjectFile' into the directory of a project file that
		the user names (dialog "Specify HYGRION project file", proposed in 'startDirectory' under
		the package's base name), where the package's project file is written under that name
		directly (a file of the package's own name in the target is left alone; an existing file
		of the chosen name counts as replaced, a folder refuses); otherwise into a directory that
		the user chooses, and the unpacked project file is the result. False when a dialog is
		cancelled, the user keeps existing files, or anything fails (after a message).
	*/
	static bool open(QWidget * parent, QString & fileName, bool askForProjectFile, const QString & startDirectory,
					 bool dontUseNativeDialogs, quint64 sizeLimit = HyrUnpackSpace::DEFAULT_LIMIT);

	/*! The text listing 'names' for the replace question: the first LISTED_NAMES, one a line,
		then "… and <n> more" for the rest.
	*/
	static QString listedNames(const QStringList & names);
};

#endif // HyrProjectPackageOpenerH
