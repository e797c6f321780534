#include "HyrZipArchive.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <map>
#include <set>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>
#include <quazipnewinfo.h>

#include "HyrExportFileUtils.h"

std::atomic<int> HyrZipArchive::m_failAfterEntriesForTests{-1};

namespace {

/*! Size of the blocks copied between files and entries. */
const qint64 COPY_BLOCK_SIZE = 64 * 1024;

/*! Unix file type bits in the upper half of an entry's external attributes. */
const quint32 UNIX_FILE_TYPE_MASK = 0170000;
const quint32 UNIX_SYMBOLIC_LINK = 0120000;

/*! The path as the C library takes it. */
QByteArray nativePath(const QString & path) {
	return QFile::encodeName(path);
}

/*! Renames a file or an empty folder with the operating system's rename, which replaces an
	existing file atomically and never follows a link in the last component.
*/
bool renamePath(const QString & source, const QString & target) {
	return std::rename(nativePath(source).constData(), nativePath(target).constData()) == 0;
}

/*! Checks an entry name; on success fills the relative path and the directory flag and returns an
	empty text, otherwise the reason of the refusal.
*/
QString checkEntryName(const QString & name, QString & path, bool & isDirectory) {
	QString n = name;
	n.replace('\\', '/');
	if (n.isEmpty() || n.contains(QChar(0)))
		return QCoreApplication::translate("HyrMainWindow", "the name is empty or invalid");
	if (n.startsWith('/') || (n.size() >= 2 && n[1] == ':'))
		return QCoreApplication::translate("HyrMainWindow", "the path is absolute");
	QStringList kept;
	for (const QString & part : n.split('/', Qt::SkipEmptyParts)) {
		if (part == "..")
			return QCoreApplication::translate("HyrMainWindow", "the path leads out of the package with '..'");
		if (part != ".")
			kept.append(part);
	}
	if (kept.isEmpty())
		return QCoreApplication::translate("HyrMainWindow", "the name is empty or invalid");
	path = kept.join('/');
	isDirectory = n.endsWith('/');
	return QString();
}

/*! True when walking the entries ended at the end of the list, not at an error. */
bool listEnded(const QuaZip & zip) {
	return zip.getZipError() == UNZ_OK || zip.getZipError() == UNZ_END_OF_LIST_OF_FILE;
}

QString refused(const QString & name, const QString & reason) {
	return QCoreApplication::translate("HyrMainWindow", "Entry '%1' is refused: %2.").arg(name, reason);
}

/*! The folders that hold 'path' ("a" and "a/b" for "a/b/c"). */
QStringList parentFolders(const QString & path) {
	QStringList parents;
	for (int i = path.indexOf('/'); i >= 0; i = path.indexOf('/', i + 1))
		parents.append(path.left(i));
	return parents;
}


// *** Packing ***

/*! A file or folder to pack: its entry name and the file it comes from. */
struct PackItem {
	QString	m_name;
	QString	m_source;
	bool	m_isDirectory;
};

/*! Appends what lies below 'dir' (entry names starting with 'prefix'), in name order, each folder
	before its content. False (with the reason) at a link or a special file.
*/
bool collectPackItems(const QString & dir, const QString & prefix, std::vector<PackItem> & items, QString & errorText) {
	const QFileInfoList entries = QDir(dir).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System
														  | QDir::NoDotAndDotDot, QDir::Name);
	for (const QFileInfo & info : entries) {
		const QString name = prefix + info.fileName();
		if (info.isSymLink()) {
			errorText = QCoreApplication::translate("HyrMainWindow", "Symbolic links cannot be packed: '%1'.").arg(info.filePath());
			return false;
		}
		if (info.isDir()) {
			items.push_back(PackItem{ name + "/", info.filePath(), true });
			if (!collectPackItems(info.filePath(), name + "/", items, errorText))
				return false;
		}
		else if (info.isFile()) {
			items.push_back(PackItem{ name, info.filePath(), false });
		}
		else {
			errorText = QCoreApplication::translate("HyrMainWindow", "Special files cannot be packed: '%1'.").arg(info.filePath());
			return false;
		}
	}
	return true;
}

/*! Writes one item as an entry of the open archive. */
bool writeEntry(QuaZip & zip, const PackItem & item, QString & errorText) {
	QuaZipNewInfo info(item.m_name, item.m_source);
	QuaZipFile entry(&zip);
	// folders are stored, files deflated
	const bool opened = item.m_isDirectory ? entry.open(QIODevice::WriteOnly, info, nullptr, 0, 0, 0)
										   : entry.open(QIODevice::WriteOnly, info);
	if (!opened) {
		errorText = QCoreApplication::translate("HyrMainWindow", "Cannot add '%1' to the archive.").arg(item.m_name);
		return false;
	}
	if (!item.m_isDirectory) {
		QFile source(item.m_source);
		if (!source.open(QIODevice::ReadOnly)) {
			errorText = QCoreApplication::translate("HyrMainWindow", "Cannot read '%1': %2.").arg(item.m_source, source.errorString());
			return false;
		}
		QByteArray block;
		while (!(block = source.read(COPY_BLOCK_SIZE)).isEmpty()) {
			if (entry.write(block) != block.size()) {
				errorText = QCoreApplication::translate("HyrMainWindow", "Cannot add '%1' to the archive.").arg(item.m_name);
				return false;
			}
		}
		if (source.error() != QFileDevice::NoError) {
			errorText = QCoreApplication::translate("HyrMainWindow", "Cannot read '%1': %2.").arg(item.m_source, source.errorString());
			return false;
		}
	}
	entry.close();
	if (entry.getZipError() != ZIP_OK) {
		errorText = QCoreApplication::translate("HyrMainWindow", "Cannot add '%1' to the archive.").arg(item.m_name);
		return false;
	}
	return true;
}


// *** Unpacking ***

/*! The operating system's text for the error code (errno) of a failed call. */
QString systemReason(int error) {
	return qt_error_string(error);
}

QString cannotWrite(const QString & name, const QString & reason) {
	return QCoreApplication::translate("HyrMainWindow", "Entry '%1' cannot be written: %2.").arg(name, reason);
}

/*! What the move into the target changed, so that it can be undone in reverse order. */
struct MoveLog {
	/*! Unpacked file put in place: (place, where it came from). */
	std::vector<std::pair<QString, QString>>	m_moved;
	/*! File of the target moved aside: (where it is kept, its place). */
	std::vector<std::pair<QString, QString>>	m_replaced;
	/*! Folders created in the target. */
	std::vector<QString>						m_createdFolders;

	void undo() {
		for (auto it = m_moved.rbegin(); it != m_moved.rend(); ++it)
			renamePath(it->first, it->second);
		for (auto it = m_replaced.rbegin(); it != m_replaced.rend(); ++it)
			renamePath(it->first, it->second);
		for (auto it = m_createdFolders.rbegin(); it != m_createdFolders.rend(); ++it)
			QDir().rmdir(*it);
	}
};

/*! Removes a folder with everything below it when it goes out of scope (never following links). */
struct RemoveOnExit {
	explicit RemoveOnExit(const QString & path) : m_path(path) {}
	~RemoveOnExit() {
		if (!m_path.isEmpty())
			hyrRemoveTree(m_path);
	}
	RemoveOnExit(const RemoveOnExit &) = delete;
	RemoveOnExit & operator=(const RemoveOnExit &) = delete;
	QString m_path;
};

/*! Closes a file descriptor when it goes out of scope, unless it was closed before. */
struct DescriptorGuard {
	explicit DescriptorGuard(int fd) : m_fd(fd) {}
	~DescriptorGuard() {
		if (m_fd >= 0)
			::close(m_fd);
	}
	DescriptorGuard(const DescriptorGuard &) = delete;
	DescriptorGuard & operator=(const DescriptorGuard &) = delete;
	/*! Closes now; false (errno set) when the system reports an error (a late write error). */
	bool close() {
		const int fd = m_fd;
		m_fd = -1;
		return ::close(fd) == 0;
	}
	int m_fd;
};

/*! Writes all bytes to the descriptor; false with errno set. */
bool writeAll(int fd, const char * data, qint64 size) {
	while (size > 0) {
		const ssize_t n = ::write(fd, data, static_cast<std::size_t>(size));
		if (n < 0) {
			if (errno == EINTR)
				continue;
			return false;
		}
		data += n;
		size -= n;
	}
	return true;
}

/*! Creates the folders of 'relative' below the existing folder 'root'; false with the system's
	reason.
*/
bool makeFolders(const QString & root, const QString & relative, QString & reason) {
	QString path = root;
	for (const QString & part : relative.split('/', Qt::SkipEmptyParts)) {
		path += "/" + part;
		if (::mkdir(nativePath(path).constData(), 0777) == 0)
			continue;
		const int error = errno;
		if (error == EEXIST && QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
			continue;
		reason = systemReason(error == EEXIST ? ENOTDIR : error);
		return false;
	}
	return true;
}

/*! The folders the entries need in the target (relative places): directory entries and the
	folders that hold the others.
*/
std::set<QString> plannedFolders(const std::vector<HyrZipArchive::Entry> & entries) {
	std::set<QString> folders;
	for (const HyrZipArchive::Entry & e : entries) {
		if (e.m_skipped)
			continue;
		if (e.m_isDirectory)
			folders.insert(e.m_place);
		for (const QString & parent : parentFolders(e.m_place))
			folders.insert(parent);
	}
	return folders;
}

/*! True when a folder (not a link to one) stands at the path. */
bool isRealFolder(const QFileInfo & info) {
	return info.isDir() && !info.isSymLink();
}

/*! Checks the places of the entries in the target: a folder may only go where there is nothing
	or a folder (no link), a file where there is no folder. Returns the refusal or an empty text.
*/
QString checkTargetPlaces(const QString & target, const std::vector<HyrZipArchive::Entry> & entries,
						  const std::set<QString> & folders)
{
	for (const QString & folder : folders) {
		const QFileInfo info(target + "/" + folder);
		if (info.isSymLink() || (info.exists() && !info.isDir())) {
			// the entry named is the first one that needs the folder
			QString name = folder;
			for (const HyrZipArchive::Entry & e : entries) {
				if (!e.m_skipped && (e.m_place == folder || e.m_place.startsWith(folder + "/"))) {
					name = e.m_name;
					break;
				}
			}
			return refused(name, QCoreApplication::translate("HyrMainWindow", "a file or link of that name exists in the target folder"));
		}
	}
	for (const HyrZipArchive::Entry & e : entries) {
		if (e.m_isDirectory || e.m_skipped)
			continue;
		if (isRealFolder(QFileInfo(target + "/" + e.m_place)))
			return refused(e.m_name, QCoreApplication::translate("HyrMainWindow", "a folder of that name exists in the target folder"));
	}
	return QString();
}

/*! The refusal of a file in the way that may not be replaced. */
QString notReplaceable(const HyrZipArchive::Entry & e) {
	return refused(e.m_name, QCoreApplication::translate("HyrMainWindow", "a file of that name exists in the target folder"));
}

/*! Checks that every existing file that the entries would replace may be replaced. Returns the
	refusal or an empty text.
*/
QString checkReplaceable(const QString & target, const std::vector<HyrZipArchive::Entry> & entries,
						 const std::set<QString> & replaceable)
{
	for (const HyrZipArchive::Entry & e : entries) {
		if (e.m_isDirectory || e.m_skipped)
			continue;
		if (hyrPathTaken(target + "/" + e.m_place) && replaceable.count(e.m_place) == 0)
			return notReplaceable(e);
	}
	return QString();
}

/*! Unpacks the current entry of the archive into the new file 'path'. More data than the entry
	states is not written: the entry counts as damaged.
*/
bool unpackEntry(QuaZip & zip, const HyrZipArchive::Entry & e, const QString & path, QString & errorText) {
	const QString damaged = QCoreApplication::translate("HyrMainWindow", "Entry '%1' is damaged.").arg(e.m_name);
	QuaZipFile entry(&zip);
	if (!entry.open(QIODevice::ReadOnly)) {
		errorText = damaged;
		return false;
	}
	// written through the system directly, so that a failure tells the system's reason
	DescriptorGuard out(::open(nativePath(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
	if (out.m_fd < 0) {
		errorText = cannotWrite(e.m_name, systemReason(errno));
		return false;
	}
	quint64 total = 0;
	QByteArray block;
	while (!(block = entry.read(COPY_BLOCK_SIZE)).isEmpty()) {
		total += static_cast<quint64>(block.size());
		// more data than the archive states: damaged (or built to fill the disk)
		if (total > e.m_size) {
			errorText = damaged;
			return false;
		}
		if (!writeAll(out.m_fd, block.constData(), block.size())) {
			errorText = cannotWrite(e.m_name, systemReason(errno));
			return false;
		}
	}
	const bool readFailed = entry.getZipError() != UNZ_OK;
	entry.close();
	if (readFailed || entry.getZipError() != UNZ_OK || total != e.m_size) {
		errorText = damaged;
		return false;
	}
	if (!out.close()) {
		errorText = cannotWrite(e.m_name, systemReason(errno));
		return false;
	}
	return true;
}

/*! Moves the unpacked files from 'staging' into 'target': folders first (parents before
	children), then the files in archive order, each replacing a file of its name atomically when
	that may be replaced. On failure everything moved is undone.
*/
bool moveIntoPlace(const QString & staging, const QString & target, const std::vector<HyrZipArchive::Entry> & entries,
				   const std::set<QString> & folders, const std::set<QString> & replaceable, QString & errorText)
{
	MoveLog log;
	const QString replacedDir = staging + "/.replaced";
	for (const QString & folder : folders) {
		const QString place = target + "/" + folder;
		const QFileInfo info(place);
		if (isRealFolder(info))
			continue;
		const bool taken = hyrPathTaken(info);
		if (taken || ::mkdir(nativePath(place).constData(), 0777) != 0) {
			const QString reason = systemReason(taken ? EEXIST : errno);
			log.undo();
			errorText = QCoreApplication::translate("HyrMainWindow", "Cannot create directory '%1': %2.").arg(place, reason);
			return false;
		}
		log.m_createdFolders.push_back(place);
	}
	int replacedCount = 0;
	for (const HyrZipArchive::Entry & e : entries) {
		if (e.m_isDirectory || e.m_skipped)
			continue;
		const QString source = staging + "/files/" + e.m_place;
		const QString place = target + "/" + e.m_place;
		const QFileInfo info(place);
		if (isRealFolder(info)) {
			log.undo();
			errorText = refused(e.m_name, QCoreApplication::translate("HyrMainWindow", "a folder of that name exists in the target folder"));
			return false;
		}
		if (hyrPathTaken(info)) {
			// appeared since the check: only what the caller allowed is replaced
			if (replaceable.count(e.m_place) == 0) {
				log.undo();
				errorText = notReplaceable(e);
				return false;
			}
			// kept aside until everything is in place, to be put back on failure
			if (replacedCount == 0 && ::mkdir(nativePath(replacedDir).constData(), 0700) != 0) {
				const QString reason = systemReason(errno);
				log.undo();
				errorText = QCoreApplication::translate("HyrMainWindow", "Cannot create directory '%1': %2.").arg(replacedDir, reason);
				return false;
			}
			const QString kept = replacedDir + "/" + QString::number(replacedCount++);
			if (!renamePath(place, kept)) {
				const QString reason = systemReason(errno);
				log.undo();
				errorText = QCoreApplication::translate("HyrMainWindow", "Cannot replace the file '%1': %2.").arg(place, reason);
				return false;
			}
			log.m_replaced.emplace_back(kept, place);
		}
		if (!renamePath(source, place)) {
			const QString reason = systemReason(errno);
			log.undo();
			errorText = QCoreApplication::translate("HyrMainWindow", "Cannot move the file '%1' into place: %2.").arg(place, reason);
			return false;
		}
		log.m_moved.emplace_back(place, source);
	}
	return true;
}

} // namespace


bool HyrZipArchive::packDirectory(const QString & directory, const QString & zipFile, QString & errorText) {
	std::vector<PackItem> items;
	if (!QFileInfo(directory).isDir()) {
		errorText = QCoreApplication::translate("HyrMainWindow", "The folder '%1' does not exist.").arg(directory);
		return false;
	}
	if (!collectPackItems(directory, QString(), items, errorText))
		return false;

	// written beside the archive and renamed over it only when complete
	QSaveFile out(zipFile);
	if (!out.open(QIODevice::WriteOnly)) {
		errorText = QCoreApplication::translate("HyrMainWindow", "Cannot write '%1': %2.").arg(zipFile, out.errorString());
		return false;
	}
	QuaZip zip(&out);
	zip.setAutoClose(false);
	zip.setUtf8Enabled(true);
	if (!zip.open(QuaZip::mdCreate)) {
		errorText = QCoreApplication::translate("HyrMainWindow", "Cannot write '%1': %2.").arg(zipFile, out.errorString());
		out.cancelWriting();
		return false;
	}
	bool ok = true;
	int written = 0;
	for (const PackItem & item : items) {
		const int failAfter = m_failAfterEntriesForTests;
		if (failAfter >= 0 && written >= failAfter) {
			errorText = QCoreApplication::translate("HyrMainWindow", "Cannot add '%1' to the archive.").arg(item.m_name);
			ok = false;
			break;
		}
		if (!writeEntry(zip, item, errorText)) {
			ok = false;
			break;
		}
		++written;
	}
	zip.close();
	if (ok && zip.getZipError() != ZIP_OK) {
		errorText = QCoreApplication::translate("HyrMainWindow", "Cannot write '%1'.").arg(zipFile);
		ok = false;
	}
	if (!ok) {
		out.cancelWriting();
		return false;
	}
	if (!out.commit()) {
		errorText = QCoreApplication::translate("HyrMainWindow", "Cannot write '%1': %2.").arg(zipFile, out.errorString());
		return false;
	}
	return true;
}


bool HyrZipArchive::readEntries(const QString & zipFile, std::vector<Entry> & entries, QString & errorText) {
	entries.clear();
	QuaZip zip(zipFile);
	if (!zip.open(QuaZip::mdUnzip)) {
		errorText = QCoreApplication::translate("HyrMainWindow", "The file is no zip archive or cannot be read.");
		return false;
	}
	// explicit entries by path (true: a folder), and the folders that entries lie in
	std::map<QString, bool> known;
	std::set<QString> impliedFolders;
	for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
		QuaZipFileInfo64 info;
		if (!zip.getCurrentFileInfo(&info)) {
			errorText = QCoreApplication::translate("HyrMainWindow", "The file is no zip archive or cannot be read.");
			return false;
		}
		Entry e;
		e.m_name = info.name;
		QString reason = checkEntryName(info.name, e.m_path, e.m_isDirectory);
		if (reason.isEmpty() && ((info.externalAttr >> 16) & UNIX_FILE_TYPE_MASK) == UNIX_SYMBOLIC_LINK)
			reason = QCoreApplication::translate("HyrMainWindow", "it is a symbolic link");
		if (reason.isEmpty() && info.isEncrypted())
			reason = QCoreApplication::translate("HyrMainWindow", "it is encrypted");
		if (reason.isEmpty()) {
			const auto found = known.find(e.m_path);
			if (found != known.end())
				reason = found->second == e.m_isDirectory ? QCoreApplication::translate("HyrMainWindow", "it appears twice") : QCoreApplication::translate("HyrMainWindow", "it is used both as file and as folder");
			else if (!e.m_isDirectory && impliedFolders.count(e.m_path) != 0)
				reason = QCoreApplication::translate("HyrMainWindow", "it is used both as file and as folder");
		}
		if (reason.isEmpty()) {
			for (const QString & parent : parentFolders(e.m_path)) {
				const auto found = known.find(parent);
				if (found != known.end() && !found->second) {
					reason = QCoreApplication::translate("HyrMainWindow", "it is used both as file and as folder");
					break;
				}
				impliedFolders.insert(parent);
			}
		}
		if (!reason.isEmpty()) {
			errorText = refused(e.m_name, reason);
			return false;
		}
		known[e.m_path] = e.m_isDirectory;
		e.m_place = e.m_path;
		e.m_size = e.m_isDirectory ? 0 : static_cast<quint64>(info.uncompressedSize);
		entries.push_back(e);
	}
	if (!listEnded(zip)) {
		errorText = QCoreApplication::translate("HyrMainWindow", "The file is no zip archive or cannot be read.");
		return false;
	}
	return true;
}


QStringList HyrZipArchive::Plan::existingFiles() const {
	QStringList existing;
	for (const Entry & e : m_entries) {
		if (!e.m_isDirectory && !e.m_skipped && hyrPathTaken(m_target + "/" + e.m_place))
			existing.append(e.m_place);
	}
	return existing;
}


int HyrZipArchive::Plan::findFile(const QString & suffix) const {
	for (std::size_t i = 0; i < m_entries.size(); ++i) {
		const Entry & e = m_entries[i];
		if (!e.m_isDirectory && !e.m_skipped && e.m_place.endsWith(suffix))
			return static_cast<int>(i);
	}
	return -1;
}


bool HyrZipArchive::Plan::placeFileAt(int index, const QString & place, QString & errorText) {
	QString path;
	bool isDirectory = false;
	if (index < 0 || static_cast<std::size_t>(index) >= m_entries.size() || m_entries[index].m_isDirectory
		|| !checkEntryName(place, path, isDirectory).isEmpty() || path != place || place.contains('/'))
	{
		errorText = QCoreApplication::translate("HyrMainWindow", "Invalid file name '%1'.").arg(place);
		return false;
	}
	for (const QString & folder : plannedFolders(m_entries)) {
		if (folder == place) {
			errorText = QCoreApplication::translate("HyrMainWindow", "The package holds a folder '%1'.").arg(place);
			return false;
		}
	}
	if (isRealFolder(QFileInfo(m_target + "/" + place))) {
		errorText = QCoreApplication::translate("HyrMainWindow", "A folder '%1' exists in the target folder.").arg(place);
		return false;
	}
	for (Entry & e : m_entries) {
		if (!e.m_isDirectory && e.m_place == place)
			e.m_skipped = true;
	}
	m_entries[index].m_place = place;
	m_entries[index].m_skipped = false;
	return true;
}


bool HyrZipArchive::plan(const QString & zipFile, const QString & targetDirectory, const QString & folder, Plan & plan,
						 QString & errorText)
{
	plan = Plan();
	std::vector<Entry> entries;
	if (!readEntries(zipFile, entries, errorText))
		return false;
	bool hasFile = false;
	for (const Entry & e : entries)
		hasFile = hasFile || !e.m_isDirectory;
	if (!hasFile) {
		errorText = QCoreApplication::translate("HyrMainWindow", "The package contains no files.");
		return false;
	}

	// the folder that the archive must stay in
	if (!folder.isEmpty()) {
		QString folderPath;
		bool folderIsDirectory = false;
		if (!checkEntryName(folder, folderPath, folderIsDirectory).isEmpty() || folderPath != folder) {
			errorText = QCoreApplication::translate("HyrMainWindow", "Invalid folder name '%1'.").arg(folder);
			return false;
		}
		bool inside = true;
		for (const Entry & e : entries)
			inside = inside && ((e.m_isDirectory && e.m_path == folder) || e.m_path.startsWith(folder + "/"));
		if (!inside) {
			for (Entry & e : entries)
				e.m_place = folder + "/" + e.m_path;
		}
	}

	const QString target = QDir::cleanPath(QFileInfo(targetDirectory).absoluteFilePath());
	const QFileInfo targetInfo(target);
	if (hyrPathTaken(targetInfo) && !targetInfo.isDir()) {
		errorText = QCoreApplication::translate("HyrMainWindow", "The target '%1' is no folder.").arg(target);
		return false;
	}
	errorText = checkTargetPlaces(target, entries, plannedFolders(entries));
	if (!errorText.isEmpty())
		return false;

	plan.m_zipFile = zipFile;
	plan.m_target = target;
	for (const Entry & e : entries) {
		// sizes stated by an archive may be anything: the sum saturates instead of wrapping
		plan.m_statedSize = plan.m_statedSize > ~quint64(0) - e.m_size ? ~quint64(0) : plan.m_statedSize + e.m_size;
	}
	plan.m_entries = std::move(entries);
	return true;
}


bool HyrZipArchive::extract(const Plan & plan, const UnpackOptions & options, QStringList & files, QString & errorText) {
	const QString & target = plan.m_target;
	const std::vector<Entry> & entries = plan.m_entries;
	const QFileInfo targetInfo(target);
	if (target.isEmpty() || (hyrPathTaken(targetInfo) && !targetInfo.isDir())) {
		errorText = QCoreApplication::translate("HyrMainWindow", "The target '%1' is no folder.").arg(target);
		return false;
	}
	// the target may have changed since the plan was made
	const std::set<QString> folders = plannedFolders(entries);
	const std::set<QString> replaceable(options.m_replaceable.begin(), options.m_replaceable.end());
	errorText = checkTargetPlaces(target, entries, folders);
	if (errorText.isEmpty())
		errorText = checkReplaceable(target, entries, replaceable);
	if (!errorText.isEmpty())
		return false;
	quint64 unpackedEntries = 0;
	for (const Entry & e : entries)
		unpackedEntries += e.m_skipped ? 0 : 1;
	if (!HyrUnpackSpace::check(plan.m_statedSize, unpackedEntries, target, options.m_sizeLimit, errorText))
		return false;

	// a missing target is created and goes again on failure
	RemoveOnExit createdTarget{ QString() };
	if (!hyrPathTaken(targetInfo)) {
		QString topMissing = target;
		for (;;) {
			const QString parent = QFileInfo(topMissing).absolutePath();
			if (parent == topMissing || hyrPathTaken(QFileInfo(parent)))
				break;
			topMissing = parent;
		}
		if (!QDir().mkpath(target)) {
			errorText = QCoreApplication::translate("HyrMainWindow", "Cannot create directory '%1'.").arg(target);
			return false;
		}
		createdTarget.m_path = topMissing;
	}

	QTemporaryDir stagingDir(target + "/.hygrion-unpack-XXXXXX");
	if (!stagingDir.isValid()) {
		errorText = QCoreApplication::translate("HyrMainWindow", "Cannot create a temporary folder in '%1': %2.").arg(target, stagingDir.errorString());
		return false;
	}
	stagingDir.setAutoRemove(false);
	const RemoveOnExit staging{ stagingDir.path() };
	const QString unpacked = stagingDir.path() + "/files";
	QString reason;
	if (!makeFolders(stagingDir.path(), "files", reason)) {
		errorText = QCoreApplication::translate("HyrMainWindow", "Cannot create a temporary folder in '%1': %2.").arg(target, reason);
		return false;
	}

	QuaZip zip(plan.m_zipFile);
	if (!zip.open(QuaZip::mdUnzip)) {
		errorText = QCoreApplication::translate("HyrMainWindow", "The file is no zip archive or cannot be read.");
		return false;
	}
	std::size_t index = 0;
	for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile(), ++index) {
		QuaZipFileInfo64 info;
		// the archive changed since it was checked
		if (index >= entries.size() || !zip.getCurrentFileInfo(&info) || info.name != entries[index].m_name
			|| (!entries[index].m_isDirectory && static_cast<quint64>(info.uncompressedSize) != entries[index].m_size))
		{
			errorText = QCoreApplication::translate("HyrMainWindow", "The file is no zip archive or cannot be read.");
			return false;
		}
		const Entry & e = entries[index];
		// folders are made in the target from the plan
		if (e.m_isDirectory || e.m_skipped)
			continue;
		const qsizetype slash = e.m_place.lastIndexOf('/');
		if (slash > 0 && !makeFolders(unpacked, e.m_place.left(slash), reason)) {
			errorText = cannotWrite(e.m_name, reason);
			return false;
		}
		if (!unpackEntry(zip, e, unpacked + "/" + e.m_place, errorText))
			return false;
	}
	if (index != entries.size() || !listEnded(zip)) {
		errorText = QCoreApplication::translate("HyrMainWindow", "The file is no zip archive or cannot be read.");
		return false;
	}
	zip.close();

	if (!moveIntoPlace(stagingDir.path(), target, entries, folders, replaceable, errorText))
		return false;
	createdTarget.m_path.clear();
	files.clear();
	for (const Entry & e : entries) {
		if (!e.m_isDirectory && !e.m_skipped)
			files.append(target + "/" + e.m_place);
	}
	return true;
}


bool HyrZipArchive::extract(const QString & zipFile, const QString & targetDirectory, const QString & folder,
							QStringList & files, QString & errorText, const UnpackOptions & options)
{
	Plan p;
	return plan(zipFile, targetDirectory, folder, p, errorText) && extract(p, options, files, errorText);
}


bool HyrZipArchive::extract(const QString & zipFile, const QString & targetDirectory, const QString & folder,
							QStringList & files, QString & errorText)
{
	return extract(zipFile, targetDirectory, folder, files, errorText, UnpackOptions());
}
