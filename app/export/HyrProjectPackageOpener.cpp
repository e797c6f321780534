#include "HyrProjectPackageOpener.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>

#include "HyrZipArchive.h"

namespace {

void showExtractError(QWidget * parent, const QString & packageFile, const QString & error) {
	QMessageBox::critical(parent, QCoreApplication::translate("HyrMainWindow", "Import error"),
						  QCoreApplication::translate("HyrMainWindow", "Cannot extract project package '%1'.").arg(packageFile) + "\n" + error);
}

/*! The refusal of the first entry whose name has a part beginning with ".", or an empty text. */
QString hiddenEntry(const HyrZipArchive::Plan & plan) {
	for (const HyrZipArchive::Entry & e : plan.m_entries) {
		for (const QString & part : e.m_path.split('/')) {
			if (part.startsWith('.'))
				return QCoreApplication::translate("HyrMainWindow", "Entry '%1' is refused: its name begins with '.' and would be hidden.").arg(e.m_name);
		}
	}
	return QString();
}

/*! Asks whether the existing files may be replaced; true when there are none or after Yes. Without
	a window the answer is No, and the refusal goes to the log.
*/
bool mayReplace(QWidget * parent, const QString & packageFile, const HyrZipArchive::Plan & plan,
				const QStringList & existing)
{
	if (existing.isEmpty())
		return true;
	QStringList names = existing;
	names.sort();
	if (parent == nullptr) {
		KOR::KOR_Message(QCoreApplication::translate("HyrMainWindow", "Project package '%1' is not opened: it would "
													 "replace files in '%2' and there is no window to ask in: %3")
							 .arg(packageFile, plan.m_target, names.join(", ")).toStdString(),
						 KOR::MSG_ERROR, "[HyrMainWindow::openProjectPackage]", -1);
		return false;
	}
	const QString list = HyrProjectPackageOpener::listedNames(names);
	QMessageBox box(QMessageBox::Question, QCoreApplication::translate("HyrMainWindow", "Replace existing files?"),
					QCoreApplication::translate("HyrMainWindow", "The project package '%1' holds files that exist in '%2' already:\n\n%3\n\n"
					   "Replace these files with those of the package?").arg(packageFile, plan.m_target, list),
					QMessageBox::Yes | QMessageBox::No, parent);
	box.setDefaultButton(QMessageBox::No);
	box.setEscapeButton(QMessageBox::No);
	return box.exec() == QMessageBox::Yes;
}

/*! Asks about the files in the way and unpacks; false after a message or the user's No. */
bool unpack(QWidget * parent, const QString & packageFile, const HyrZipArchive::Plan & plan, quint64 sizeLimit,
			QStringList & files)
{
	const QStringList existing = plan.existingFiles();
	if (!mayReplace(parent, packageFile, plan, existing))
		return false;
	HyrZipArchive::UnpackOptions options;
	options.m_replaceable = existing;
	options.m_sizeLimit = sizeLimit;
	QString error;
	if (!HyrZipArchive::extract(plan, options, files, error)) {
		showExtractError(parent, packageFile, error);
		return false;
	}
	return true;
}

/*! Plans the unpacking; false after a message. */
bool makePlan(QWidget * parent, const QString & packageFile, const QString & targetDirectory, const QString & folder,
			  HyrZipArchive::Plan & plan)
{
	QString error;
	if (!HyrZipArchive::plan(packageFile, targetDirectory, folder, plan, error) || !(error = hiddenEntry(plan)).isEmpty()) {
		showExtractError(parent, packageFile, error);
		return false;
	}
	return true;
}

void reportMissingProjectFile(QWidget * parent) {
	QMessageBox::critical(parent, QCoreApplication::translate("HyrMainWindow", "Import error"),
						  QCoreApplication::translate("HyrMainWindow", "Project package does not contain a HYGRION project file (h6p file)."));
}

} // namespace


QString HyrProjectPackageOpener::listedNames(const QStringList & names) {
	QString list = names.mid(0, LISTED_NAMES).join('\n');
	if (names.size() > LISTED_NAMES)
		list += "\n" + QCoreApplication::translate("HyrMainWindow", "\u2026 and %1 more").arg(names.size() - LISTED_NAMES);
	return list;
}


bool HyrProjectPackageOpener::extract(QWidget * parent, const QString & packageFile, const QString & targetDirectory,
									  QString & projectFile, bool currentGeneration, quint64 sizeLimit)
{
	const QString folder = currentGeneration ? QString() : QFileInfo(packageFile).completeBaseName();
	HyrZipArchive::Plan plan;
	if (!makePlan(parent, packageFile, targetDirectory, folder, plan))
		return false;
	// a package without project file is not worth a byte in the target: decided before
	// anything is written (the caller reports the missing project file)
	const QString extension = currentGeneration ? ".h6p" : ".hpj";
	const int projectEntry = plan.findFile(extension);
	if (projectEntry < 0)
		return true;
	QStringList files;
	if (!unpack(parent, packageFile, plan, sizeLimit, files))
		return false;
	projectFile = plan.m_target + "/" + plan.m_entries[projectEntry].m_place;
	return true;
}


bool HyrProjectPackageOpener::open(QWidget * parent, QString & fileName, bool askForProjectFile,
								   const QString & startDirectory, bool dontUseNativeDialogs, quint64 sizeLimit)
{
	if (!fileName.endsWith(".h6pp"))
		return true;
	const QFileDialog::Options options = dontUseNativeDialogs ? QFileDialog::DontUseNativeDialog : QFileDialog::Options();
	if (!askForProjectFile) {
		const QString targetDirectory = QFileDialog::getExistingDirectory(parent,
			QCoreApplication::translate("HyrMainWindow", "Select target directory to extract project package into"), startDirectory, options);
		if (targetDirectory.isEmpty())
			return false;
		QString projectFile;
		if (!extract(parent, fileName, targetDirectory, projectFile, true, sizeLimit))
			return false;
		if (projectFile.isEmpty()) {
			reportMissingProjectFile(parent);
			return false;
		}
		fileName = projectFile;
		return true;
	}

	const QString baseName = QFileInfo(fileName).baseName();
	const QString proposed = startDirectory.isEmpty() ? baseName : startDirectory + "/" + baseName;
	// the question about existing files follows with the complete list
	QString chosenProjectFile = QFileDialog::getSaveFileName(parent, QCoreApplication::translate("HyrMainWindow", "Specify HYGRION project file"), proposed,
		QCoreApplication::translate("HyrMainWindow", "HYGRION project files (*.h6p);;All files (*.*)"), nullptr, options | QFileDialog::DontConfirmOverwrite);
	if (chosenProjectFile.isEmpty())
		return false;
	if (!chosenProjectFile.endsWith(".h6p"))
		chosenProjectFile += ".h6p";
	const QFileInfo chosen(chosenProjectFile);
	HyrZipArchive::Plan plan;
	if (!makePlan(parent, fileName, chosen.absolutePath(), QString(), plan))
		return false;
	// the project file is written under the chosen name at once: renaming it afterwards would
	// take along a file of the package's name that the user had there; without one nothing is
	// written
	const int projectEntry = plan.findFile(".h6p");
	if (projectEntry < 0) {
		reportMissingProjectFile(parent);
		return false;
	}
	QString error;
	if (!plan.placeFileAt(projectEntry, chosen.fileName(), error)) {
		QMessageBox::critical(parent, QCoreApplication::translate("HyrMainWindow", "Write error"), QCoreApplication::translate("HyrMainWindow", "Cannot rename project file to target file (invalid file name?)."));
		return false;
	}
	QStringList files;
	if (!unpack(parent, fileName, plan, sizeLimit, files))
		return false;
	fileName = plan.m_target + "/" + plan.m_entries[projectEntry].m_place;
	return true;
}
