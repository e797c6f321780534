/*
 * Asks where a downloaded archive should go and unpacks it there. processDownloadedFile() shows
 * the dialog and takes one of two ways: extractIntoProject() unpacks into a temporary folder and
 * exchanges the project's results for those found in it, storeInDirectory() moves the archive to a
 * chosen directory and unpacks it beside itself unless it is to stay packed. Both list the
 * archive, check entries and sizes, extract under a limit and then check what lies on the disk.
 * The order matters, since each check comes before the step it guards.
 */
#include "HyrRemoteSolverResultDownloadDialog.h"

#include <algorithm>
#include "ui_HyrRemoteSolverResultDownloadDialog.h"

#include <sys/stat.h>
#include <sys/types.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_Path.h>

#include <QtVela_Directories.h>

#include "HyrProjectHandler.h"
#include "HyrSettings.h"
#include "HyrSevenZip.h"
#include "HyrUnpackSpace.h"

namespace {

const char * const FUNC_ID = "[HyrRemoteSolverResultDownloadDialog::processDownloadedFile]";

/*! True when something, also a dangling link, exists at the path. */
bool entryExists(const QString & path) {
	const QFileInfo info(path);
	return info.exists() || info.isSymLink();
}

/*! Removes the folder with everything in it; links in it are removed, never followed. */
void removeTree(const QString & dir) {
	KOR::Path::remove(KOR::Path(dir.toStdString()));
}

/*! A name beside 'dir' at which nothing exists: "<parent>/.<name>.results-backup", then with a
	counter.
*/
QString freeBackupName(const QString & dir) {
	const QFileInfo info(dir);
	const QString base = info.absolutePath() + "/." + info.fileName() + ".results-backup";
	// For /p/run1 the first candidate is /p/.run1.results-backup, the next
	// /p/.run1.results-backup2. Staying in the same parent directory lets the results be set aside
	// by a plain rename.
	QString name = base;
	for (unsigned int n = 2; entryExists(name); ++n)
		name = base + QString::number(n);
	return name;
}

/*! A folder of our own that is removed with everything in it when this goes out of scope: on
	every way out of the operation, exceptions included.
*/
struct TemporaryFolder {
	explicit TemporaryFolder(const QString & path) : m_path(path) {}
	~TemporaryFolder() { remove(); }
	TemporaryFolder(const TemporaryFolder &) = delete;
	TemporaryFolder & operator=(const TemporaryFolder &) = delete;
	// Clearing the path makes a second call, such as the one from the destructor, do nothing. An
	// owner that clears m_path itself keeps the folder.
	void remove() {
		if (!m_path.isEmpty())
			removeTree(m_path);
		m_path.clear();
	}
	QString m_path;
};

void logProgress(const QString & text) {
	KOR::KOR_Message(text.toStdString(), KOR::MSG_PROGRESS, FUNC_ID, 2);
}

void logError(const QString & text) {
	KOR::KOR_Message(text.toStdString(), KOR::MSG_ERROR, FUNC_ID, -1);
}

} // namespace


// extractIntoProject() makes its final move through this pointer, so another function can take the
// place of moveDirectory(). It may report failure by returning false or by throwing; the old
// results are restored in both cases.
bool (*HyrRemoteSolverResultDownloadDialog::s_moveResultDirectory)(const QString &, const QString &) =
	&HyrRemoteSolverResultDownloadDialog::moveDirectory;


HyrRemoteSolverResultDownloadDialog::HyrRemoteSolverResultDownloadDialog(QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui::HyrRemoteSolverResultDownloadDialog)
{
	m_ui->setupUi(this);
	// the browse button picks an existing directory, which then is the target itself
	m_ui->lineEditExtractDir->setup(QString(), false, true, QString(), HyrSettings::instance().m_dontUseNativeDialogs);
	// Called directly, so that the two dependent controls start disabled without waiting for a
	// toggled() signal.
	on_radioButtonSelectDir_toggled(false);
}


HyrRemoteSolverResultDownloadDialog::~HyrRemoteSolverResultDownloadDialog() {
	delete m_ui;
}


void HyrRemoteSolverResultDownloadDialog::accept() {
	QDialog::accept();
}


// The name has the form by which Qt connects slots to the widgets of a form automatically, so the
// radio button and this slot must be renamed together.
void HyrRemoteSolverResultDownloadDialog::on_radioButtonSelectDir_toggled(bool checked) {
	m_ui->checkBoxKeepArchive->setEnabled(checked);
	m_ui->lineEditExtractDir->setEnabled(checked);
}


void HyrRemoteSolverResultDownloadDialog::processDownloadedFile(const QString & archivePath) {
	const QString projectFile = HyrProjectHandler::instance().projectFile();
	// Suggests the archive's name in the project's directory: for /p/a.h6p and /tmp/r.7z the field
	// shows /p/r.7z. Unless that is an existing directory, storeInDirectory() takes /p as the
	// target.
	m_ui->lineEditExtractDir->setFilename(
		QFileInfo(projectFile).absoluteDir().absoluteFilePath(QFileInfo(archivePath).fileName()));
	if (exec() != QDialog::Accepted)
		return;
	// 7-Zip is given absolute paths only: a name cannot be taken for an option
	const QString archive = QFileInfo(archivePath).absoluteFilePath();
	if (m_ui->radioButtonCurrentDirectory->isChecked())
		extractIntoProject(archive);
	else
		storeInDirectory(archive);
}


bool HyrRemoteSolverResultDownloadDialog::moveDirectory(const QString & source, const QString & target) {
	// A rename cannot cross file systems, and the temporary folder may lie on another one than the
	// project; the copy covers that case. The source then stays behind and goes with the caller's
	// TemporaryFolder.
	if (QDir().rename(source, target))
		return true;
	if (KOR::Path::copy(KOR::Path(source.toStdString()), KOR::Path(target.toStdString())))
		return true;
	// A copy that broke off may have left a part of the tree, which must not be mistaken for
	// results.
	if (entryExists(target))
		removeTree(target);
	return false;
}


QString HyrRemoteSolverResultDownloadDialog::notStartedText() const {
	return tr("Error running the 7z executable '%1'. Check if 7z is correctly installed! You can configure the path "
			  "to the 7z executable in the preferences dialog.").arg(HyrSettings::instance().m_sevenZipExecutable);
}


QString HyrRemoteSolverResultDownloadDialog::unsafeEntriesText() const {
	return tr("Archive contains unsafe entries (absolute paths, '..' or links); nothing was extracted into the project.");
}


// Refuses before anything is written, going by the sizes the listing states. These are only the
// archive's claim, so the limit from unpackLimit() bounds the extraction itself as well.
bool HyrRemoteSolverResultDownloadDialog::checkSizes(const QString & listing, const QString & target) {
	quint64 total = 0;
	quint64 count = 0;
	QString entry;
	if (!HyrSevenZip::statedSize(listing, total, count, entry)) {
		error(tr("The archive does not state the size of entry '%1'; nothing was extracted.").arg(entry));
		return false;
	}
	QString text;
	if (!HyrUnpackSpace::check(total, count, target, HyrSettings::instance().m_unpackSizeLimit, text)) {
		error(text + "\n" + tr("Nothing was extracted."));
		return false;
	}
	return true;
}


bool HyrRemoteSolverResultDownloadDialog::unpackLimit(const QString & target, quint64 & limit) {
	// the ceiling, and the free space less the reserve of the file system
	limit = HyrSettings::instance().m_unpackSizeLimit;
	quint64 free = 0;
	QString text;
	if (!HyrUnpackSpace::freeSpace(target, free, text)) {
		error(text + "\n" + tr("Nothing was extracted."));
		return false;
	}
	// Asked for no bytes and no entries, requiredSpace() gives just the reserve that has to stay
	// free.
	const quint64 reserve = HyrUnpackSpace::requiredSpace(0, 0);
	// The numbers are unsigned, so the comparison keeps the difference from wrapping round to a
	// huge limit. With a ceiling of 10 GB, 6 GB free and a reserve of 1 GB the limit is 5 GB; with
	// less free than the reserve it is 0.
	limit = std::min(limit, free > reserve ? free - reserve : 0);
	return true;
}


QString HyrRemoteSolverResultDownloadDialog::stoppedText(quint64 limit) const {
	return tr("7-Zip wrote more than the archive states and was stopped at %1 (the limit for unpacking, or the free "
			  "space); nothing was extracted.").arg(HyrUnpackSpace::sizeText(limit));
}


void HyrRemoteSolverResultDownloadDialog::error(const QString & text) {
	QMessageBox box(QMessageBox::Critical, tr("Download error"), text, QMessageBox::Ok, this);
	box.exec();
}


void HyrRemoteSolverResultDownloadDialog::extractIntoProject(const QString & archive) {
	const QString sevenZip = HyrSettings::instance().m_sevenZipExecutable;

	// a fresh folder of our own: created here, so that nothing placed there before is used; it
	// goes again on every way out
	const QString tmp = QtVela::Directories::generateTempFileName();
	// mkdir() fails when anything exists at the name, also a link, and the mode 0700 opens the
	// folder to its owner only.
	if (tmp.isEmpty() || ::mkdir(QFile::encodeName(tmp).constData(), 0700) != 0) {
		error(tr("Failed to generate suitable temporary directory."));
		return;
	}
	// Made only after mkdir() has succeeded, so that the destructor cannot remove a folder that
	// was not created here.
	TemporaryFolder unpackFolder(tmp);
	logProgress(tr("Extracting downloaded archive '%1' into directory '%2'.").arg(archive.trimmed(), tmp.trimmed()) + "\n");

	QString listing;
	// 'code' carries the outcome through the next steps: when listing fails, checks and extraction
	// are skipped and the failure is reported by the same messages as a failed extraction.
	int code = HyrSevenZip::list(sevenZip, archive, listing);
	if (code == 0 && HyrSevenZip::hasUnsafeEntries(listing)) {
		error(unsafeEntriesText());
		return;
	}
	if (code == 0 && !checkSizes(listing, tmp))
		return;
	quint64 limit = 0;
	if (code == 0 && !unpackLimit(tmp, limit))
		return;
	if (code == 0)
		code = HyrSevenZip::extract(sevenZip, archive, tmp, limit);
	if (code == HyrSevenZip::NOT_STARTED) {
		error(notStartedText());
		return;
	}
	if (code == HyrSevenZip::STOPPED) {
		error(stoppedText(limit));
		return;
	}
	if (code != 0) {
		error(tr("Error extracting archive. Store the archive in a different location and attempt extraction manually!"));
		return;
	}
	// The listing was checked before; this looks at what really was written, before any of it can
	// reach the project.
	if (!HyrSevenZip::containsOnlyFilesAndDirectories(tmp)) {
		error(unsafeEntriesText());
		return;
	}

	// Only directories are listed, so files beside the single top folder do not count.
	const QStringList topDirs = QDir(tmp).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
	if (topDirs.size() != 1) {
		logError(tr("Expected single top-level directory within archive, got #%1").arg(int(topDirs.size())));
		return;
	}
	const QString jobDir = tmp + "/" + topDirs.first();
	const QStringList projectFiles = QDir(jobDir).entryList(QStringList{ "*.h6p" }, QDir::Files, QDir::Unsorted);
	if (projectFiles.isEmpty()) {
		error(tr("Downloaded archive does not contain a valid project file."));
		return;
	}
	QString found;
	QString resultsInArchive;
	for (const QString & name : projectFiles) {
		// completeBaseName() cuts only the last suffix: run.v2.h6p belongs to the folder run.v2.
		// The project's own results folder is named by the same rule below.
		const QString file = jobDir + "/" + name;
		const QString results = jobDir + "/" + QFileInfo(name).completeBaseName();
		if (!entryExists(results))
			continue;
		logProgress(tr("Found project file '%1' and matching results subdirectory.").arg(file.trimmed()) + "\n");
		// A "log" entry is what marks a folder as results; the first project file with such a
		// folder ends the search.
		if (entryExists(results + "/log")) {
			found = name;
			resultsInArchive = results;
			break;
		}
		logProgress(tr("Results subdirectory '%1' does not contain a log subdir.").arg(results.trimmed()) + "\n");
	}
	if (found.isEmpty()) {
		error(tr("Archive does not contain project file with correct results directory."));
		return;
	}
	// Only the file names are compared, because the archive's job folder lies elsewhere than the
	// project. Nothing in the project's directory has been touched up to this point, so the
	// refusals so far leave it as it was.
	const QFileInfo projectFile(HyrProjectHandler::instance().projectFile());
	if (HyrProjectHandler::instance().projectFile().isEmpty() || found != projectFile.fileName()) {
		error(tr("Downloaded results are not for the current project (project file mismatch)."));
		return;
	}

	// the old results go aside first and come back when the new ones cannot be put in place
	const QString resultDir = projectFile.absolutePath() + "/" + projectFile.completeBaseName();
	// Stays empty when the project has no results yet; there is then nothing to rename back or to
	// remove at the end.
	QString backup;
	if (entryExists(resultDir)) {
		backup = freeBackupName(resultDir);
		if (!QDir().rename(resultDir, backup)) {
			error(tr("Cannot delete results directory of current project. Maybe a local solver is still running or "
					 "post-processing is running?"));
			return;
		}
	}
	// what a failed move left in place is no user data: the old results take its place again
	auto restoreOldResults = [&]() {
		// Whatever stands at the target has to go first, since the rename does not replace an
		// existing folder. If the rename fails, the old results remain under the backup name,
		// which the log message states.
		if (entryExists(resultDir))
			removeTree(resultDir);
		if (!backup.isEmpty() && !QDir().rename(backup, resultDir))
			logError(tr("Cannot rename the previous results '%1' back into '%2'.").arg(backup, resultDir));
	};
	bool moved = false;
	try {
		moved = s_moveResultDirectory(resultsInArchive, resultDir);
	}
	catch (...) {
		// The old results are put back before the exception travels on, otherwise the project
		// would be left without any.
		restoreOldResults();
		throw;
	}
	if (!moved) {
		restoreOldResults();
		error(tr("Cannot rename temporary results directory into current directory."));
		return;
	}
	// The old results are deleted only now that the new ones are in place.
	if (!backup.isEmpty())
		removeTree(backup);
	// Removed before the message box opens, because exec() returns only when the user closes it
	// and the unpacked data would lie on the disk until then.
	unpackFolder.remove();
	QMessageBox box(QMessageBox::Information, tr("Download successful"),
					tr("Extracted results of project '%1' into project result directory '%2'.")
						.arg(projectFile.fileName(), resultDir),
					QMessageBox::Ok, this);
	box.exec();
}


void HyrRemoteSolverResultDownloadDialog::storeInDirectory(const QString & archive) {
	const QString sevenZip = HyrSettings::instance().m_sevenZipExecutable;
	const QFileInfo chosen(m_ui->lineEditExtractDir->filename());
	// an existing directory is the target itself, otherwise the directory of the named file
	const QString target = chosen.isDir() ? chosen.absoluteFilePath() : chosen.absolutePath();
	if (!QFileInfo(target).isDir() && !QDir().mkpath(target)) {
		error(tr("Cannot create target directory '%1'.").arg(QDir(target).absolutePath()));
		return;
	}
	const QString moved = QDir(target).absoluteFilePath(QFileInfo(archive).fileName());
	// An archive that already lies in the target directory needs no move. Otherwise an existing
	// entry of that name is never replaced, and QFile::rename() falls back to copying when the
	// target is on another file system.
	if (QFileInfo(moved) != QFileInfo(archive)) {
		if (entryExists(moved) || !QFile::rename(archive, moved)) {
			error(tr("Couldn't move downloaded archive '%1' into target directory.").arg(archive));
			return;
		}
	}
	if (m_ui->checkBoxKeepArchive->isChecked())
		return;

	// results.run1.7z gives the folder results.run1. A name without any suffix gives the archive's
	// own path, which the test for an existing entry refuses.
	QString folderName = QFileInfo(moved).fileName();
	if (folderName.endsWith(QLatin1String(".7z"), Qt::CaseInsensitive))
		folderName.chop(3);
	else
		folderName = QFileInfo(moved).completeBaseName();
	const QString folder = QDir(target).absoluteFilePath(folderName);
	// The folder must be new, because a failed extraction removes it with everything in it.
	if (entryExists(folder)) {
		error(tr("Target directory '%1' exists already.").arg(folder));
		return;
	}
	QString listing;
	int code = HyrSevenZip::list(sevenZip, moved, listing);
	if (code == 0 && HyrSevenZip::hasUnsafeEntries(listing)) {
		error(unsafeEntriesText());
		return;
	}
	// Sizes and free space are checked against the parent directory, as the folder itself does not
	// exist yet.
	if (code == 0 && !checkSizes(listing, target))
		return;
	quint64 limit = 0;
	if (code == 0 && !unpackLimit(target, limit))
		return;
	// the folder is ours from here on: it goes again on every way out but success
	TemporaryFolder unpackFolder{QString()};
	if (code == 0) {
		if (!QDir().mkdir(folder)) {
			error(tr("Cannot create target directory '%1'.").arg(folder));
			return;
		}
		// Set only after mkdir() has succeeded; until then the path is empty and the destructor
		// removes nothing.
		unpackFolder.m_path = folder;
		code = HyrSevenZip::extract(sevenZip, moved, folder, limit);
	}
	if (code == HyrSevenZip::NOT_STARTED) {
		error(notStartedText());
		return;
	}
	if (code == HyrSevenZip::STOPPED) {
		error(stoppedText(limit));
		return;
	}
	if (code != 0) {
		error(tr("Error extracting archive. Attempt extraction of archive '%1' manually!").arg(moved));
		return;
	}
	if (!HyrSevenZip::containsOnlyFilesAndDirectories(folder)) {
		error(unsafeEntriesText());
		return;
	}
	// Gives the folder up to the user: with an empty path the destructor leaves it alone. The
	// archive stays beside it, as it does after a failure.
	unpackFolder.m_path.clear();
}
