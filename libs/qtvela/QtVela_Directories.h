#ifndef QtVela_DirectoriesH
#define QtVela_DirectoriesH

#include <QString>

#include "QtVela_Export.h"

namespace QtVela {

/*! Where a graphical program finds its files: installation resources and databases, translation
	files, the per-user data directory, the log file, the download directory and temporary file
	names. Static members only; every path is built anew from Qt's platform queries and appname,
	which the program sets first thing in main(). Only tmpDir() and generateTempFileName() create
	directories. GUI thread only.
*/
class QTVELA_EXPORT Directories {
public:
	/*! The program's name in user paths, the log file name and the translation file names. */
	static QString appname;
	/*! A second name slot; the main program sets it to appname. Read by no function here. */
	static QString devdir;
	/*! A further name slot. */
	static QString packagename;
	/*! The program's folder as its installation has it, in which it looks for its help pages and
		programs and beside which lie its resources; empty (the default) for the folder of the
		program file. A test program sets a folder of its own run: what its tests place beside
		"the program" is then seen by no other run and goes with the run's folders.
	*/
	static QString programdir;

	/*! The user's private temporary directory: the system temporary directory followed by
		"/kor-" and the numeric user id, created with permissions 0700 when it is missing. A
		system temporary directory (TMPDIR) that is missing, no folder or not writable gives way
		to the next of KOR::temporary_folder_candidates() that takes the directory.
		Empty, after the warning "Temporary directory '%1' is not private.", when the path is
		a link, no directory, owned by another user or open to group or others; empty after a
		warning as well when it cannot be created.
	*/
	static QString tmpDir();
	/*! The user's download directory. */
	static QString updateFilePath();
	/*! programdir, or the folder of the program file (QCoreApplication::applicationDirPath())
		when it is empty.
	*/
	static QString programDir();
	/*! programDir() + "/../resources". */
	static QString resourcesRootDir();
	/*! The same as resourcesRootDir(). */
	static QString databasesDir();
	/*! resourcesRootDir() + "/translations/" + appname + "_<langId>.qm". */
	static QString translationsFilePath(const QString & langId);
	/*! Qt's installed translations directory + "/qt_<langId>.qm". */
	static QString qtTranslationsFilePath(const QString & langId);
	/*! The absolute path of $HOME/.local/share/<appname>. */
	static QString userDataDir();
	/*! $HOME/<appname>/examples. */
	static QString userExampleFileDir();
	/*! userDataDir() + "/" + appname + ".log". */
	static QString globalLogFile();

	/*! True when nothing exists at the path and a file can be created there; the test file is
		removed again at once. An existing file counts as not writable, so that nothing is
		overwritten.
	*/
	static bool checkForWriteAccess(const QString & filepath);
	/*! A name "kor_tmpN" (N = 1, 2, ...) that does not exist yet and can be written, first in
		tmpDir(), then in userDataDir() + "/tmp" (created when missing; the counter goes on
		from the first directory). Empty after an error message when neither can be used.
		Nothing is left behind; the name is only free at the moment of the test.
	*/
	static QString generateTempFileName();
};

} // namespace QtVela

#endif // QtVela_DirectoriesH
