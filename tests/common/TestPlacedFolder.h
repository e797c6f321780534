#ifndef TestPlacedFolderH
#define TestPlacedFolderH

#include <sys/file.h>
#include <fcntl.h>
#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

namespace test {

/*! Removes what is at 'path': a link (to a folder too, or dangling) or a file as it is, never
	what a link leads to; a folder with all it holds (the links in it are removed, not followed).
	True when nothing is there any more.
*/
inline bool removeFolderOrLink(const QString & path) {
	const QFileInfo info(path);
	if (info.isSymLink() || (info.exists() && !info.isDir()))
		return QFile::remove(path);
	if (info.isDir())
		return QDir(path).removeRecursively();
	return true;
}

/*! Copies the files of the folder (links followed: the build's examples link their materials
	into the database) into 'target', sub-folders included.
*/
inline bool copyFolder(const QString & source, const QString & target) {
	if (!QDir().mkpath(target))
		return false;
	const QDir dir(source);
	for (const QString & name : dir.entryList(QDir::Files))
		if (!QFile::copy(dir.filePath(name), target + "/" + name))
			return false;
	for (const QString & name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
		if (!copyFolder(dir.filePath(name), target + "/" + name))
			return false;
	return true;
}

/*! A folder of the test at a fixed place outside its temporary folder (beside the test program,
	where the program looks for its help pages) while the object lives. Whatever is at the place
	first, left by a run that was ended before its clean-up, is removed (a link as a link); then a
	folder is made there, with a copy of 'source' when one is given: a copy, never a link, so that
	nothing done there reaches the original. It goes again on every way out of the scope.
*/
class PlacedFolder {
public:
	explicit PlacedFolder(const QString & dir, const QString & source = QString()) : m_dir(dir) {
		m_made = removeFolderOrLink(m_dir) && (source.isEmpty() ? QDir().mkpath(m_dir) : copyFolder(source, m_dir));
	}
	~PlacedFolder() { removeFolderOrLink(m_dir); }
	PlacedFolder(const PlacedFolder &) = delete;
	PlacedFolder & operator=(const PlacedFolder &) = delete;

	/*! True when the folder (and the copy) is made. */
	bool made() const { return m_made; }
	/*! The folder's path. */
	const QString & dir() const { return m_dir; }

private:
	QString	m_dir;
	bool	m_made = false;
};

/*! Holds an exclusive lock while it lives: the tests that place help files beside the test
	program and those that ask for a help address run one at a time (CTest runs test cases in
	parallel processes).
*/
class HelpFolderLock {
public:
	HelpFolderLock() {
		const QByteArray name = QFile::encodeName(QCoreApplication::applicationDirPath() + "/help.lock");
		m_fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
		if (m_fd >= 0)
			::flock(m_fd, LOCK_EX);
	}
	~HelpFolderLock() {
		if (m_fd >= 0)
			::close(m_fd);
	}
	HelpFolderLock(const HelpFolderLock &) = delete;
	HelpFolderLock & operator=(const HelpFolderLock &) = delete;

private:
	int m_fd = -1;
};

/*! The help pages of 'source' (the build's) in the folder "help" beside the test program while
	it lives, as an installation has them, copied (see PlacedFolder); the help folder lock is held
	as long, taken before anything is placed.
*/
class InstalledHelp {
public:
	explicit InstalledHelp(const QString & source)
		: m_dir(QCoreApplication::applicationDirPath() + "/help"), m_pages(m_dir, source), m_installed(m_pages.made()) {}
#ifdef HYGRION_BUILD_HELP_DIR
	/*! The pages that the build makes. */
	InstalledHelp() : InstalledHelp(HYGRION_BUILD_HELP_DIR) {}
#endif
	InstalledHelp(const InstalledHelp &) = delete;
	InstalledHelp & operator=(const InstalledHelp &) = delete;

	HelpFolderLock	m_lock;
	/*! The folder "help" beside the test program. */
	QString			m_dir;
	PlacedFolder	m_pages;
	/*! True when the pages are copied there. */
	bool			m_installed = false;
};

} // namespace test

#endif // TestPlacedFolderH
