/*
 * Builds the folder tree of an FMU in a temporary directory and packs it into one archive.
 * writeArchive() runs the steps in order: project export, project file name, model description,
 * preview image, solver libraries, packing. The file steps belong to Assembly, which returns a
 * reason as text, and writeArchive() shows it and stops at the first failure. Packing comes last
 * because it takes the directory as it then stands.
 */
#include "HyrFMUExport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_Path.h>

#include <HYGRION_Project.h>

#include "HyrExportFileUtils.h"
#include "HyrProjectExport.h"
#include "HyrZipArchive.h"

const char * const HyrFMUExport::LINUX_LIBRARY = "libHygrionSolverFMI.so";
const char * const HyrFMUExport::WINDOWS_LIBRARY = "HygrionSolverFMI.dll";
const char * const HyrFMUExport::MACOS_LIBRARY = "libHygrionSolverFMI.dylib";
const char * const HyrFMUExport::PROJECT_FILE_NAME = "Project.h6p";

namespace {

/*! One build of the solver library: its file in the installation, its folder and file suffix
	in the archive.
*/
struct LibraryBuild {
	// The members are filled by position in writeArchive(), so their order must match the table
	// there.
	const char *	m_installedName;
	const char *	m_folder;
	const char *	m_suffix;
	/*! Without it no archive is written. */
	bool			m_required;
};

/*! One assembly in its working directory: the steps return an empty text or the reason of
	their failure, which names the file.
*/
class Assembly {
public:
	// Keeps references only: the directory string and the archive must outlive this object.
	Assembly(const QString & workDir, const HyrFMUExport::Archive & archive) :
		m_dir(workDir), m_archive(archive)
	{}

	QString moveProjectFile(const QString & exportedName) {
		// Nothing to rename when the project already has the fixed name. Otherwise a file already
		// at the target makes the step fail, as QFile::rename() does not overwrite.
		if (exportedName == HyrFMUExport::PROJECT_FILE_NAME)
			return QString();
		const QString source = m_dir + "/resources/" + exportedName;
		const QString target = m_dir + "/resources/" + HyrFMUExport::PROJECT_FILE_NAME;
		if (!QFile::rename(source, target))
			return QCoreApplication::translate("HyrMainWindow", "Cannot rename the project file '%1' to '%2'.").arg(source, target);
		return QString();
	}

	QString writeModelDescription() {
		QFile in(m_archive.m_templateFile);
		if (!in.open(QIODevice::ReadOnly))
			return QCoreApplication::translate("HyrMainWindow", "Cannot read the model description template '%1'.").arg(m_archive.m_templateFile);
		const QString text = HyrFMUModelDescription::fillTemplate(QString::fromUtf8(in.readAll()),
																  m_archive.m_description);
		const QString target = m_dir + "/modelDescription.xml";
		QFile out(target);
		const QByteArray bytes = text.toUtf8();
		// write() may only fill the buffer, so flush() is part of the test: a full disk can show
		// up there first. The length is compared in bytes, since UTF-8 text can have more bytes
		// than characters.
		if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush())
			return QCoreApplication::translate("HyrMainWindow", "Cannot write the model description '%1'.").arg(target);
		return QString();
	}

	QString copyThumbnail() {
		const QString target = m_dir + "/model.png";
		// QFile::copy() does not replace an existing file, so the step relies on the fresh
		// directory.
		if (!QFileInfo(m_archive.m_thumbnailFile).isFile() || !QFile::copy(m_archive.m_thumbnailFile, target))
			return QCoreApplication::translate("HyrMainWindow", "Cannot copy the preview image '%1' to '%2'.").arg(m_archive.m_thumbnailFile, target);
		return QString();
	}

	QString copyLibrary(const QString & source, const LibraryBuild & build) {
		const QString folder = m_dir + "/binaries/" + build.m_folder;
		// mkpath() creates missing parents such as "binaries" and also succeeds when the folder
		// exists.
		if (!QDir().mkpath(folder))
			return QCoreApplication::translate("HyrMainWindow", "Cannot create the directory '%1'.").arg(folder);
		// For the model name "House" the Linux build "libHygrionSolverFMI.so" ends up as
		// "binaries/linux64/House.so".
		const QString target = folder + "/" + m_archive.m_description.m_modelName + build.m_suffix;
		if (!QFile::copy(source, target))
			return QCoreApplication::translate("HyrMainWindow", "Cannot copy the library '%1' to '%2'.").arg(source, target);
		return QString();
	}

private:
	const QString &					m_dir;
	const HyrFMUExport::Archive &	m_archive;
};

void showError(QWidget * parent, const QString & text) {
	QMessageBox::critical(parent, QCoreApplication::translate("HyrMainWindow", "FMU Export Error"), text);
}

void showAssemblyError(QWidget * parent, const QString & reason) {
	showError(parent, QCoreApplication::translate("HyrMainWindow", "Error while assembling the FMU: %1").arg(reason));
}

} // namespace


bool HyrFMUExport::writeArchive(QWidget * parent, const Archive & archive, const HYGRION::Project & project,
								const HyrProjectExportContext & context)
{
	const char * const FUNC_ID = "[HyrFMUExport::writeArchive]";
	const QString noWorkDir = QCoreApplication::translate("HyrMainWindow", "Cannot create a working directory in '%1'.").arg(archive.m_temporaryDirectory);
	// With an empty setting the template below would become "/fmu-export-XXXXXX", a folder in the
	// file system's root.
	if (archive.m_temporaryDirectory.isEmpty()) {
		showAssemblyError(parent, noWorkDir);
		return false;
	}
	// a new folder of our own, gone again whatever happens below
	QTemporaryDir work(archive.m_temporaryDirectory + "/fmu-export-XXXXXX");
	if (!work.isValid()) {
		showAssemblyError(parent, noWorkDir);
		return false;
	}
	// A named variable, because the assembly refers to it until the function ends.
	const QString dir = work.path();
	Assembly assembly(dir, archive);

	const QString resources = dir + "/resources";
	if (!QDir().mkpath(resources)) {
		showAssemblyError(parent, QCoreApplication::translate("HyrMainWindow", "Cannot create the directory '%1'.").arg(resources));
		return false;
	}
	// Has to run before moveProjectFile(), which expects the exported project in "resources" under
	// the file name of context.m_projectFile.
	if (!HyrProjectExport::exportToDirectory(parent, resources, project, context)) {
		showError(parent, QCoreApplication::translate("HyrMainWindow", "Error while exporting project to FMU directory."));
		return false;
	}
	// Each further step runs only while 'error' is empty, so the first reason is the one shown.
	QString error = assembly.moveProjectFile(QFileInfo(context.m_projectFile).fileName());
	if (error.isEmpty())
		error = assembly.writeModelDescription();
	if (error.isEmpty())
		error = assembly.copyThumbnail();
	if (!error.isEmpty()) {
		showAssemblyError(parent, error);
		return false;
	}

	const LibraryBuild builds[] = {
		{ LINUX_LIBRARY, "linux64", ".so", true },
		{ WINDOWS_LIBRARY, "win64", ".dll", false },
		{ MACOS_LIBRARY, "darwin64", ".dylib", false }
	};
	for (const LibraryBuild & build : builds) {
		const QString source = archive.m_installDirectory + "/" + build.m_installedName;
		if (!QFileInfo(source).isFile()) {
			// A missing Windows or macOS build is skipped, a missing Linux build ends the export.
			// A build that is present but can't be copied ends it too, required or not.
			if (!build.m_required)
				continue;
			showError(parent, QCoreApplication::translate("HyrMainWindow", "Error copying HYGRION FMI library '%1' into FMU directory structure (file missing?).")
								  .arg(source));
			return false;
		}
		error = assembly.copyLibrary(source, build);
		if (!error.isEmpty()) {
			showAssemblyError(parent, error);
			return false;
		}
	}

	// The reason in 'error' goes to the message log together with the target path, while the box
	// shows a general text.
	if (!HyrZipArchive::packDirectory(dir, archive.m_fmuFile, error)) {
		KOR::KOR_Message(QCoreApplication::translate("HyrMainWindow", "Cannot write FMU '%1': %2")
							 .arg(archive.m_fmuFile, error).toStdString(), KOR::MSG_ERROR, FUNC_ID, -1);
		showError(parent, QCoreApplication::translate("HyrMainWindow", "Error compressing the FMU archive (maybe invalid target path or invalid characters used?)."));
		return false;
	}
	// nothing of the export is left while the user reads the news
	work.remove();
	// The box blocks until it is closed, so the function returns true only after that.
	QMessageBox::information(parent, QCoreApplication::translate("HyrMainWindow", "FMU Export complete"), QCoreApplication::translate("HyrMainWindow", "FMU '%1' created.").arg(archive.m_fmuFile));
	return true;
}
