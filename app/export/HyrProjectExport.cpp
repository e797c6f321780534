/*
 * Gathers a project and the files it refers to in one folder, points the references at that folder
 * and, for a package, zips it. Both commands ask for a name and call exportPackage(), which works
 * in a folder beside the package, fills it through exportToDirectory() and removes it again. A
 * DirectoryExport object does the copying for a single run: its copy steps collect the changed
 * references in members, and its last step writes them into the project file. Failures come up as
 * message texts or as KOR::Exception; exportToDirectory() shows either in a message box and
 * removes the folder.
 */
#include "HyrProjectExport.h"

#include <map>
#include <vector>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>

#include <KOR_Exception.h>
#include <KOR_StringUtils.h>

#include <HYGRION_ClimateCond.h>
#include <HYGRION_MaterialReference.h>
#include <HYGRION_Project.h>

#include "HyrExportFileUtils.h"
#include "HyrZipArchive.h"

namespace {

// These names serve both for the folders made on disk and for the references written into the
// exported project, so the two always agree.
const char * const MATERIALS_FOLDER = "materials";
const char * const CLIMATE_FOLDER = "climate";

QString fromPath(const KOR::Path & path) {
	return QString::fromStdString(path.str());
}

/*! The reference to a file of the export's folder. */
KOR::Path projectDirectoryReference(const char * folder, const QString & fileName) {
	// A file "oak.xml" in the materials folder becomes the project directory placeholder followed
	// by "/materials/oak.xml". The reference therefore holds no absolute path and stays valid
	// wherever the export is unpacked.
	return KOR::Path(std::string("${") + KOR::PLACEHOLDER_PROJECT_DIR + "}/" + folder + "/" + fileName.toStdString());
}

/*! One export into a directory: the steps return an empty text or the message of their failure. */
class DirectoryExport {
public:
	DirectoryExport(const QString & exportDirectory, const HYGRION::Project & project,
					const HyrProjectExportContext & context) :
		m_dir(exportDirectory), m_project(project), m_context(context)
	{}

	/*! All steps; the message of the first failure, empty on success. Placeholders that cannot be
		resolved and a failing clean-up throw KOR::Exception.
	*/
	QString run() {
		// Both folders are made even when the project refers to no such files. mkpath() also
		// creates missing parents, including the export directory itself, and succeeds when the
		// folder exists.
		for (const char * folder : { MATERIALS_FOLDER, CLIMATE_FOLDER }) {
			const QString path = m_dir + "/" + folder;
			if (!QDir().mkpath(path))
				return QCoreApplication::translate("HyrMainWindow", "Cannot create directory '%1'.").arg(path);
		}
		// The project file comes last because it needs the references collected by the four copy
		// steps. Each step runs only while no error is set, so the first message is the one
		// returned.
		QString error = copyMaterials();
		if (error.isEmpty())
			error = copyClimateFiles();
		if (error.isEmpty())
			error = copyContainer();
		if (error.isEmpty())
			error = copySaltDatabase();
		if (error.isEmpty())
			error = writeProjectFile();
		return error;
	}

private:
	QString copyFile(const QString & source, const QString & target) {
		// QFile::copy() does not overwrite: it fails when the target already exists.
		if (!QFile::copy(source, target))
			return QCoreApplication::translate("HyrMainWindow", "Cannot copy file '%1' --> '%2'.").arg(source, target);
		return QString();
	}

	/*! Copies a referenced file into 'folder' under its own name, once: the same source under a
		name copied before is used again; another source under a taken name is 'duplicateText'.
	*/
	QString copyShared(const QString & source, const char * folder, std::map<QString, QString> & copied,
					   const char * duplicateText)
	{
		const QString name = QFileInfo(source).fileName();
		const QString target = m_dir + "/" + folder + "/" + name;
		// A taken name is acceptable only if this run copied the very same source under it. The
		// sources are compared as path texts, so the same file reached by two different spellings
		// counts as a duplicate, as does a file that was in the folder before the run.
		if (hyrPathTaken(target)) {
			const auto found = copied.find(name);
			if (found != copied.end() && found->second == source)
				return QString();
			return QCoreApplication::translate("HyrMainWindow", duplicateText).arg(name);
		}
		const QString error = copyFile(source, target);
		// Only a successful copy is recorded, so an entry in the map means that the file is in
		// place.
		if (error.isEmpty())
			copied[name] = source;
		return error;
	}

	QString copyMaterials() {
		for (const HYGRION::MaterialReference & ref : m_project.m_materials.m_materialReferences) {
			const QString resolved = fromPath(m_context.m_resolvePlaceholders(ref.m_filename));
			// The message shows the resolved path and, in brackets, the reference as the project
			// holds it, so that a wrong placeholder can be recognised.
			if (!hyrPathTaken(resolved))
				return QCoreApplication::translate("HyrMainWindow", "Cannot open/access referenced material file '%1' [%2].").arg(resolved, fromPath(ref.m_filename));
			const QString error = copyShared(resolved, MATERIALS_FOLDER, m_copiedMaterials,
											 QT_TRANSLATE_NOOP("HyrMainWindow", "Duplicate material file '%1' referenced in project."));
			if (!error.isEmpty())
				return error;
			// Only the file name changes; the other members are kept. Each reference gets its own
			// entry in the original order, even when several share one copied file.
			HYGRION::MaterialReference copy = ref;
			copy.m_filename = projectDirectoryReference(MATERIALS_FOLDER, QFileInfo(resolved).fileName());
			m_materialReferences.push_back(copy);
		}
		return QString();
	}

	QString copyClimateFiles() {
		for (const HYGRION::ClimateCond & cc : m_project.m_conditions.m_ccList) {
			// Conditions of other kinds need no file and are taken over unchanged, at their place
			// in the list.
			if (cc.m_kind != HYGRION::ClimateCond::CK_TABULATED_DATA) {
				m_climateConditions.push_back(cc);
				continue;
			}
			// "?<column>" behind the file name selects a column of the file
			const QString resolved = fromPath(m_context.m_resolvePlaceholders(cc.m_filename));
			// The split is made at the first '?' after the placeholders are resolved.
			// "/data/rain.csv?2" gives the file "/data/rain.csv" and the suffix "?2". Without the
			// split, the check and the copy would look for a file whose name includes the suffix.
			const int suffixStart = resolved.indexOf('?');
			const QString suffix = suffixStart < 0 ? QString() : resolved.mid(suffixStart);
			const QString file = suffixStart < 0 ? resolved : resolved.left(suffixStart);
			if (!hyrPathTaken(file))
				return QCoreApplication::translate("HyrMainWindow", "Cannot open/access referenced climate data file '%1' [%2].").arg(file, fromPath(cc.m_filename));
			const QString error = copyShared(file, CLIMATE_FOLDER, m_copiedClimateFiles, DUPLICATE_CLIMATE_FILE);
			if (!error.isEmpty())
				return error;
			HYGRION::ClimateCond copy = cc;
			// The suffix goes back behind the new name, so two conditions that read different
			// columns of one file share a single copy and still select their own column.
			copy.m_filename = projectDirectoryReference(CLIMATE_FOLDER, QFileInfo(file).fileName() + suffix);
			m_climateConditions.push_back(copy);
		}
		return QString();
	}

	QString copyContainer() {
		// The member is set before the check because writeProjectFile() writes it in every case: a
		// project without a container keeps its invalid path.
		m_containerPath = m_project.m_init.m_climateDataFilePath;
		if (!m_containerPath.isValid())
			return QString();
		const QString resolved = fromPath(m_context.m_resolvePlaceholders(m_containerPath));
		if (!hyrPathTaken(resolved))
			return QCoreApplication::translate("HyrMainWindow", "Cannot open/access referenced climate data container '%1' [%2].").arg(resolved, fromPath(m_containerPath));
		// The container shares folder and map with the tabulated climate files. A file that is
		// used as both is copied once, while a different file of the same name is refused.
		const QString error = copyShared(resolved, CLIMATE_FOLDER, m_copiedClimateFiles, DUPLICATE_CLIMATE_FILE);
		if (!error.isEmpty())
			return error;
		m_containerPath = projectDirectoryReference(CLIMATE_FOLDER, QFileInfo(resolved).fileName());
		return QString();
	}

	/*! The salt database of a salt balance, which its run reads: copied beside the material files
		(an export without it could not start, an FMU among them), wherever it lies.
	*/
	QString copySaltDatabase() {
		m_saltDatabase = m_project.m_init.m_modelSettingsSalt.m_saltDatabase;
		// Without a salt balance the path is passed on as the project holds it, and no file needs
		// to exist there.
		if (!m_saltDatabase.isValid() || !m_project.m_init.hasSaltBalance())
			return QString();
		const QString resolved = fromPath(m_context.m_resolvePlaceholders(m_saltDatabase));
		// Unlike the checks of the other steps, this one also refuses a directory.
		if (!QFileInfo(resolved).isFile())
			return QCoreApplication::translate("HyrMainWindow", "Cannot open/access referenced salt database '%1' [%2].")
				.arg(resolved, fromPath(m_saltDatabase));
		// Using the map of the material files lets a file that is referenced in both roles pass,
		// and reports a real name clash with a message of its own.
		const QString error = copyShared(resolved, MATERIALS_FOLDER, m_copiedMaterials,
										 QT_TRANSLATE_NOOP("HyrMainWindow", "The salt database and a material file of the "
														   "project are both named '%1'."));
		if (!error.isEmpty())
			return error;
		m_saltDatabase = projectDirectoryReference(MATERIALS_FOLDER, QFileInfo(resolved).fileName());
		return QString();
	}

	// Starts from a copy of the stored project file, reads it back and replaces the parts that the
	// export changes. The initialisation data, material references and conditions come from the
	// project in memory; other content comes from the file on disk.
	QString writeProjectFile() {
		const QString source = m_context.m_projectFile;
		const QString target = m_dir + "/" + QFileInfo(source).fileName();
		QString error = copyFile(source, target);
		if (!error.isEmpty())
			return error;
		HYGRION::Project exported;
		try {
			exported.readXML(target.toStdString(), false);
		}
		catch (KOR::Exception & ex) {
			ex.writeMsgStackToError();
			return QCoreApplication::translate("HyrMainWindow", "Error processing copied project file.");
		}
		// the copy refers to its own folders only
		exported.m_placeholders.clear();
		// Runs before the assignments below, so that it works on the data read from the file and
		// cannot alter the lists collected by the copy steps.
		exported.clean();
		// The whole member has to be assigned first: the next two lines replace paths inside it,
		// and the reverse order would bring back the original paths.
		exported.m_init = m_project.m_init;
		exported.m_init.m_climateDataFilePath = m_containerPath;
		exported.m_init.m_modelSettingsSalt.m_saltDatabase = m_saltDatabase;
		// every reference and condition of the project, also those that nothing uses
		exported.m_materials.m_materialReferences = m_materialReferences;
		exported.m_conditions.m_ccList = m_climateConditions;
		// Taken once, so that both time stamps of the new file are identical.
		const std::string now = QDateTime::currentDateTime().toString(Qt::TextDate).toStdString();
		exported.m_created = now;
		exported.m_lastEdited = now;
		// With a callback in the context, writeXML() gets false as its last argument, and the
		// callback receives the target and the kept comments, but only after a successful write.
		// Without a callback the argument is true.
		const bool ownWords = static_cast<bool>(m_context.m_warnNotWritten);
		if (!exported.writeXML(target.toStdString(), m_context.m_writeCompleteProject, !ownWords))
			return QCoreApplication::translate("HyrMainWindow", "Cannot write exported project file '%1'.").arg(target);
		if (ownWords)
			m_context.m_warnNotWritten(target, exported.m_keptComments);
		return QString();
	}

	static constexpr const char * DUPLICATE_CLIMATE_FILE =
		QT_TRANSLATE_NOOP("HyrMainWindow", "Duplicate climate data file '%1' referenced in project.");

	// These three are references, not copies: the arguments of the constructor must outlive the
	// object. exportToDirectory() ensures this by using it within a single expression.
	const QString &							m_dir;
	const HYGRION::Project &				m_project;
	const HyrProjectExportContext &			m_context;
	/*! File name to the source copied under it. */
	std::map<QString, QString>				m_copiedMaterials;
	// Filled by the tabulated climate files and by the climate data container.
	std::map<QString, QString>				m_copiedClimateFiles;
	// This list and the three members below hold what writeProjectFile() puts into the exported
	// project. They are complete only after the copy steps.
	std::vector<HYGRION::MaterialReference>	m_materialReferences;
	std::vector<HYGRION::ClimateCond>		m_climateConditions;
	KOR::Path								m_containerPath;
	KOR::Path								m_saltDatabase;
};

/*! The file dialog options of the context. */
QFileDialog::Options dialogOptions(const HyrProjectExportContext & context) {
	// The empty options leave the choice to Qt, which uses the platform's own dialog where there
	// is one.
	return context.m_dontUseNativeDialogs ? QFileDialog::DontUseNativeDialog : QFileDialog::Options();
}

void showInvalidFileName(QWidget * parent) {
	QMessageBox::critical(parent, QCoreApplication::translate("HyrMainWindow", "Invalid file name"), QCoreApplication::translate("HyrMainWindow", "Please enter a valid file name!"));
}

} // namespace


// Returns true only for a complete export. A failure removes the entire directory, including
// anything that was in it before, so the caller must pass a folder made for this export.
bool HyrProjectExport::exportToDirectory(QWidget * parent, const QString & exportDirectory,
										 const HYGRION::Project & project, const HyrProjectExportContext & context)
{
	QString error;
	try {
		error = DirectoryExport(exportDirectory, project, context).run();
	}
	catch (KOR::Exception & ex) {
		// From here on a thrown error is handled like a returned message: shown once, followed by
		// the removal of the folder.
		ex.writeMsgStackToError();
		error = QString::fromStdString(ex.msgStack());
	}
	if (error.isEmpty())
		return true;
	QMessageBox::critical(parent, QCoreApplication::translate("HyrMainWindow", "Export error"), error);
	hyrRemoveTree(exportDirectory);
	return false;
}


// Returns false both on failure, which has then been reported, and when the user declines to
// overwrite an existing work directory, which shows no further message.
bool HyrProjectExport::exportPackage(QWidget * parent, const QString & packageFile, bool withTopFolder,
									 const HYGRION::Project & project, const HyrProjectExportContext & context)
{
	const QString workDir = workDirectory(packageFile);
	if (hyrPathTaken(workDir)) {
		const QMessageBox::StandardButton answer = QMessageBox::question(parent, QCoreApplication::translate("HyrMainWindow", "Export error"),
			QCoreApplication::translate("HyrMainWindow", "Export directory '%1' exists already. Overwrite?").arg(workDir), QMessageBox::Yes | QMessageBox::No);
		if (answer != QMessageBox::Yes)
			return false;
		hyrRemoveTree(workDir);
		// Whether the removal worked is judged by looking at the path again. Continuing with
		// leftovers would make copies fail on existing names or carry old files into the package.
		if (hyrPathTaken(workDir)) {
			QMessageBox::critical(parent, QCoreApplication::translate("HyrMainWindow", "Export error"),
								  QCoreApplication::translate("HyrMainWindow", "Export directory cannot be removed (are files within directory still being used?). "
									 "Please remove directory manually and try again!"));
			return false;
		}
	}
	// packDirectory() is given workDir in either case, so the extra level becomes part of the
	// packed content. A project "house.h6p" gets the top folder "house_package".
	QString exportDir = workDir;
	if (withTopFolder)
		exportDir += "/" + QFileInfo(context.m_projectFile).baseName() + "_package";
	if (!QDir().mkpath(exportDir)) {
		QMessageBox::critical(parent, QCoreApplication::translate("HyrMainWindow", "Export error"), QCoreApplication::translate("HyrMainWindow", "Cannot create directory '%1'.").arg(exportDir));
		hyrRemoveTree(workDir);
		return false;
	}
	// the work directory goes in every case: no half-written export stays behind
	if (!exportToDirectory(parent, exportDir, project, context)) {
		// exportToDirectory() has already removed exportDir and shown the message. With a top
		// folder, however, workDir is its parent and would remain.
		hyrRemoveTree(workDir);
		return false;
	}
	QString error;
	const bool zipped = HyrZipArchive::packDirectory(workDir, packageFile, error);
	// Done before the result is checked, so that the folder is gone whether packing succeeded or
	// not, and before a message box waits for the user.
	hyrRemoveTree(workDir);
	if (!zipped) {
		QMessageBox::critical(parent, QCoreApplication::translate("HyrMainWindow", "Export error"),
							  QCoreApplication::translate("HyrMainWindow", "Cannot create project package '%1'.").arg(packageFile) + "\n" + error);
		return false;
	}
	return true;
}


void HyrProjectExport::exportPackageCommand(QWidget * parent, const HYGRION::Project & project,
											const HyrProjectExportContext & context)
{
	const QFileInfo projectInfo(context.m_projectFile);
	const QString proposed = projectInfo.absolutePath() + "/" + projectInfo.baseName() + ".h6pp";
	const QString chosen = QFileDialog::getSaveFileName(parent, QCoreApplication::translate("HyrMainWindow", "Specify HYGRION project package file"), proposed,
		QCoreApplication::translate("HyrMainWindow", "HYGRION project packages (*.h6pp);;All files (*.*)"), nullptr, dialogOptions(context));
	// An empty name means that the dialog was cancelled, so the command ends without a message.
	if (chosen.isEmpty())
		return;
	const QString packageFile = packageFileName(chosen);
	// A name such as ".h6pp" has nothing before its first dot. The work directory is named after
	// that part, so it must not be empty.
	if (QFileInfo(packageFile).baseName().isEmpty()) {
		showInvalidFileName(parent);
		return;
	}
	if (exportPackage(parent, packageFile, false, project, context))
		QMessageBox::information(parent, QCoreApplication::translate("HyrMainWindow", "Export project package"),
								 QCoreApplication::translate("HyrMainWindow", "Export of project package '%1' complete.").arg(QFileInfo(packageFile).fileName()));
}


void HyrProjectExport::saveAsTemplateCommand(QWidget * parent, const QString & templateDirectory,
											 const HYGRION::Project & project, const HyrProjectExportContext & context,
											 const std::function<void(const QString &)> & renderPreview)
{
	if (!QFileInfo(templateDirectory).isDir())
		QDir().mkpath(templateDirectory);
	// The result of mkpath() is not used; this second look covers a failed creation as well as a
	// path that belongs to a file.
	if (templateDirectory.isEmpty() || !QFileInfo(templateDirectory).isDir()) {
		QMessageBox::critical(parent, QCoreApplication::translate("HyrMainWindow", "Error creating directory"),
							  QCoreApplication::translate("HyrMainWindow", "Cannot create/access template project directory '%1'.").arg(templateDirectory));
		return;
	}
	const QString name = QInputDialog::getText(parent, QCoreApplication::translate("HyrMainWindow", "Enter file name"), QCoreApplication::translate("HyrMainWindow", "File name for project template"),
											   QLineEdit::Normal, QFileInfo(context.m_projectFile).baseName());
	if (name.isEmpty())
		return;
	const QString fileName = templateFileName(name);
	if (fileName.isEmpty()) {
		showInvalidFileName(parent);
		return;
	}
	const QString packageFile = templateDirectory + "/" + fileName;
	if (exportPackage(parent, packageFile, false, project, context)) {
		// The preview is rendered only once the package exists, and lies beside it under the full
		// name, for example "house.h6pp.png".
		renderPreview(packageFile + ".png");
		return;
	}
	QMessageBox::critical(parent, QCoreApplication::translate("HyrMainWindow", "Error creating project package"),
						  QCoreApplication::translate("HyrMainWindow", "Cannot create project package '%1'.").arg(packageFile));
}


QString HyrProjectExport::packageFileName(const QString & chosen) {
	// The comparison is case-sensitive: "house" becomes "house.h6pp", and so does "house.h6pp",
	// but "house.H6PP" gets the ending added.
	return chosen.endsWith(".h6pp") ? chosen : chosen + ".h6pp";
}


// Returns the file name with the package ending, or an empty text for a name that cannot be used,
// which the caller reports as invalid.
QString HyrProjectExport::templateFileName(const QString & name) {
	// a template stays in the template directory
	if (name.contains('/') || name.contains('\\'))
		return QString();
	QString fileName = name;
	// Completes the ending of a project file to that of a package: "house.h6p" becomes
	// "house.h6pp" instead of "house.h6p.h6pp".
	if (fileName.endsWith(".h6p"))
		fileName += "p";
	fileName = packageFileName(fileName);
	if (QFileInfo(fileName).baseName().isEmpty())
		return QString();
	return fileName;
}


QString HyrProjectExport::workDirectory(const QString & packageFile) {
	const QFileInfo info(packageFile);
	// baseName() ends at the first dot, so "/work/house.v2.h6pp" leads to
	// "/work/house_folder2zip". Packages in one folder that differ only behind the first dot share
	// this directory.
	return info.absolutePath() + "/" + info.baseName() + "_folder2zip";
}
