#ifndef TestPlacedFolderH
#define TestPlacedFolderH

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <QtVela_Directories.h>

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

/*! A folder of the test at a fixed place outside its temporary folder (beside the program, where
	it looks for its help pages: ProgramFolder) while the object lives, with a copy of 'source'
	when one is given: a copy, never a link, so that nothing done there reaches the original.
	When something is at the place already (left by a test before), nothing is made there and
	nothing removed: made() is false. What the object made goes again on every way out of the
	scope, a link in it as a link.
*/
class PlacedFolder {
public:
	explicit PlacedFolder(const QString & dir, const QString & source = QString()) : m_dir(dir) {
		const QFileInfo info(m_dir);
		if (info.exists() || info.isSymLink() || !QDir().mkpath(m_dir))
			return;
		m_owned = true;
		m_made = source.isEmpty() || copyFolder(source, m_dir);
	}
	~PlacedFolder() {
		if (m_owned)
			removeFolderOrLink(m_dir);
	}
	PlacedFolder(const PlacedFolder &) = delete;
	PlacedFolder & operator=(const PlacedFolder &) = delete;

	/*! True when the folder (and the copy) is made. */
	bool made() const { return m_made; }
	/*! The folder's path. */
	const QString & dir() const { return m_dir; }

private:
	QString	m_dir;
	/*! The folder is this object's: it goes with it. */
	bool	m_owned = false;
	bool	m_made = false;
};

/*! The program's folder of one run of a test program (QtVela::Directories::programdir) while the
	object lives: "program/bin" below the folder of the run ('root', test::UserFolders::root()),
	and beside it "program/resources" with links to the build's databases that the resources
	folder beside the test program holds. So the help pages, examples and programs that the tests
	place beside the program are those of this run alone, seen by no other run of the same
	program at the same time, and they go with the folders of the run, also after a run that was
	ended before its clean-up. Made in main() after the application object.
*/
class ProgramFolder {
public:
	explicit ProgramFolder(const QString & root) : m_bin(root + "/program/bin") {
		const QString resources = root + "/program/resources";
		m_valid = QDir().mkpath(m_bin) && QDir().mkpath(resources);
		const QString own = QCoreApplication::applicationDirPath() + "/../resources/";
		for (const char * database : { "DB_materials", "DB_climate" }) {
			const QFileInfo entry(own + database);
			if (m_valid && (entry.exists() || entry.isSymLink()))
				m_valid = QFile::link(entry.absoluteFilePath(), resources + "/" + database);
		}
		if (m_valid)
			QtVela::Directories::programdir = m_bin;
	}
	~ProgramFolder() {
		if (m_valid)
			QtVela::Directories::programdir.clear();
	}
	ProgramFolder(const ProgramFolder &) = delete;
	ProgramFolder & operator=(const ProgramFolder &) = delete;

	/*! True when the folders are made and the program's folder is set. */
	bool valid() const { return m_valid; }

private:
	QString	m_bin;
	bool	m_valid = false;
};

/*! The help pages of 'source' (the build's) in the folder "help" beside the program
	(QtVela::Directories::programDir(), a folder of the test program's run) while it lives, as an
	installation has them, copied (see PlacedFolder).
*/
class InstalledHelp {
public:
	explicit InstalledHelp(const QString & source)
		: m_dir(QtVela::Directories::programDir() + "/help"), m_pages(m_dir, source), m_installed(m_pages.made()) {}
#ifdef HYGRION_BUILD_HELP_DIR
	/*! The pages that the build makes. */
	InstalledHelp() : InstalledHelp(HYGRION_BUILD_HELP_DIR) {}
#endif
	InstalledHelp(const InstalledHelp &) = delete;
	InstalledHelp & operator=(const InstalledHelp &) = delete;

	/*! The folder "help" beside the program. */
	QString			m_dir;
	PlacedFolder	m_pages;
	/*! True when the pages are copied there. */
	bool			m_installed = false;
};

} // namespace test

#endif // TestPlacedFolderH
