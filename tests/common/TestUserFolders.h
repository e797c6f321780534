#ifndef TestUserFoldersH
#define TestUserFoldersH

#include <sys/stat.h>

#include <cstdio>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace test {

/*! The user's folders for one run of a test program with Qt (CTest starts one per test case):
	a home with its configuration, data and cache folders, a run-time folder and a temporary
	folder, all below a new folder "hygrion-<program>-test-XXXXXX" in the temporary folder the
	program was started with, and set in HOME, XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_CACHE_HOME,
	XDG_RUNTIME_DIR and TMPDIR (each with permissions 0700). So settings, Qt's file dialog
	history, logs, desktop files, the run-time folder and every temporary file of the tests stay
	in folders of this run, and go with all they hold when the object goes at the end of main().
	Made first thing in main(), before the application object.

	\code
	const test::UserFolders folders("chartelle");
	if (!folders.valid())
		return 1;
	\endcode
*/
class UserFolders {
public:
	explicit UserFolders(const QString & program) : m_root(QDir::tempPath() + "/hygrion-" + program + "-test-XXXXXX") {
		m_valid = m_root.isValid()
			&& setDirectoryVariable("HOME", "home")
			&& setDirectoryVariable("XDG_CONFIG_HOME", "home/.config")
			&& setDirectoryVariable("XDG_DATA_HOME", "home/.local/share")
			&& setDirectoryVariable("XDG_CACHE_HOME", "home/.cache")
			&& setDirectoryVariable("XDG_RUNTIME_DIR", "runtime")
			&& setDirectoryVariable("TMPDIR", "tmp");
		if (!m_valid)
			std::fprintf(stderr, "Cannot set up the temporary user directories.\n");
	}
	UserFolders(const UserFolders &) = delete;
	UserFolders & operator=(const UserFolders &) = delete;

	/*! True when all folders are made and set. */
	bool valid() const { return m_valid; }
	/*! The folder that holds them all (for further folders of the run). */
	QString root() const { return m_root.path(); }

private:
	/*! Sets a variable to a new directory below the root (permissions 0700). */
	bool setDirectoryVariable(const char * name, const QString & subdir) {
		const QString dir = m_root.path() + "/" + subdir;
		if (!QDir().mkpath(dir) || ::chmod(QFile::encodeName(dir).constData(), 0700) != 0)
			return false;
		return qputenv(name, QFile::encodeName(dir));
	}

	QTemporaryDir	m_root;
	bool			m_valid = false;
};

} // namespace test

#endif // TestUserFoldersH
