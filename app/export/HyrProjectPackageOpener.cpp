#include "HyrProjectPackageOpener.h"

#include <cstdio>

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>

#include "HyrZipArchive.h"

namespace {

QString tr(const char * text) {
	return QCoreApplication::translate("HyrMainWindow", text);
}

/*! True when both names denote the same file (the second one exists). */
bool sameFile(const QString & a, const QString & b) {
	const QFileInfo infoA(a);
	const QFileInfo infoB(b);
	if (infoA.exists() && infoA.canonicalFilePath() == infoB.canonicalFilePath())
		return true;
	return infoA.absoluteFilePath() == infoB.absoluteFilePath();
}

} // namespace


bool HyrProjectPackageOpener::extract(QWidget * parent, const QString & packageFile, const QString & targetDirectory,
									  QString & projectFile, bool currentGeneration)
{
	QStringList files;
	QString error;
	const QString folder = currentGeneration ? QString() : QFileInfo(packageFile).completeBaseName();
	if (!HyrZipArchive::extract(packageFile, targetDirectory, folder, files, error)) {
		QMessageBox::critical(parent, tr("Import error"),
							  tr("Cannot extract project package '%1'.").arg(packageFile) + "\n" + error);
		return false;
	}
	const QString extension = currentGeneration ? ".h6p" : ".hpj";
	for (const QString & file : files) {
		if (file.endsWith(extension)) {
			projectFile = file;
			break;
		}
	}
	return true;
}


bool HyrProjectPackageOpener::open(QWidget * parent, QString & fileName, bool askForProjectFile,
								   const QString & startDirectory, bool dontUseNativeDialogs)
{
	if (!fileName.endsWith(".h6pp"))
		return true;
	const QFileDialog::Options options = dontUseNativeDialogs ? QFileDialog::DontUseNativeDialog : QFileDialog::Options();
	QString chosenProjectFile;
	QString targetDirectory;
	if (askForProjectFile) {
		const QString baseName = QFileInfo(fileName).baseName();
		const QString proposed = startDirectory.isEmpty() ? baseName : startDirectory + "/" + baseName;
		chosenProjectFile = QFileDialog::getSaveFileName(parent, tr("Specify HYGRION project file"), proposed,
			tr("HYGRION project files (*.h6p);;All files (*.*)"), nullptr, options);
		if (chosenProjectFile.isEmpty())
			return false;
		if (!chosenProjectFile.endsWith(".h6p"))
			chosenProjectFile += ".h6p";
		targetDirectory = QFileInfo(chosenProjectFile).absolutePath();
	}
	else {
		targetDirectory = QFileDialog::getExistingDirectory(parent,
			tr("Select target directory to extract project package into"), startDirectory, options);
		if (targetDirectory.isEmpty())
			return false;
	}

	QString projectFile;
	if (!extract(parent, fileName, targetDirectory, projectFile, true))
		return false;
	if (projectFile.isEmpty()) {
		QMessageBox::critical(parent, tr("Import error"),
							  tr("Project package does not contain a HYGRION project file (h6p file)."));
		return false;
	}
	if (!askForProjectFile) {
		fileName = projectFile;
		return true;
	}
	// the unpacked file left where the user wants it
	if (sameFile(chosenProjectFile, projectFile)) {
		fileName = projectFile;
		return true;
	}
	// an older file of that name is replaced in one step, a folder never
	const QFileInfo chosenInfo(chosenProjectFile);
	if (chosenInfo.isDir()
		|| std::rename(QFile::encodeName(projectFile).constData(), QFile::encodeName(chosenProjectFile).constData()) != 0)
	{
		QMessageBox::critical(parent, tr("Write error"), tr("Cannot rename project file to target file (invalid file name?)."));
		return false;
	}
	fileName = chosenProjectFile;
	return true;
}
