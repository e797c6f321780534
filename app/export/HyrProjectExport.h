#ifndef HyrProjectExportH
#define HyrProjectExportH

#include <functional>

#include <QString>

#include <KOR_Path.h>
#include <KOR_XMLKeptComments.h>

class QWidget;

namespace HYGRION {
	class Project;
}

/*! What an export takes from the program besides the project: the saved project file, how paths
	with placeholders are resolved and how the project file is written.
*/
struct HyrProjectExportContext {
	/*! Absolute path of the saved project file; empty when the project was never saved. */
	QString											m_projectFile;
	/*! Resolves a path that may begin with a placeholder into an absolute path; throws
		KOR::Exception for a placeholder it cannot resolve.
	*/
	std::function<KOR::Path(const KOR::Path &)>		m_resolvePlaceholders;
	/*! Write-complete flag of the exported project file. */
	bool											m_writeCompleteProject = false;
	/*! File dialogs are Qt's own, not the platform's. */
	bool											m_dontUseNativeDialogs = true;
	/*! Names what the written project file (its path) leaves out of what the project read with
		its file (the kept comments), in the program's language; when empty, the project writer
		names it in English.
	*/
	std::function<void(const QString &, const KOR::XMLKeptComments &)>	m_warnNotWritten;
};

/*! Self-contained copies of a project: a directory with the project file and copies of all its
	material files (folder "materials") and climate data files (folder "climate"), every reference
	rewritten to "${Project Directory}/materials/..." or ".../climate/..."; project packages
	(".h6pp", that directory as zip archive) and project templates (packages in the template
	directory with a preview image). GUI thread only; message boxes have the given parent and
	their texts the translation context "HyrMainWindow".
*/
class HyrProjectExport {
public:
	/*! Writes the export of 'project' into 'exportDirectory' (created with its folders when
		missing; callers pass a new or empty one). The project file is the saved file of the
		context, read back, stripped of its placeholder definitions and cleaned; the simulation
		parameters, material references and climate conditions come from 'project', dated now.
		At the first failure an "Export error" box tells why, the export directory is removed with
		everything in it and false is returned.
	*/
	static bool exportToDirectory(QWidget * parent, const QString & exportDirectory, const HYGRION::Project & project,
								  const HyrProjectExportContext & context);

	/*! Writes the package 'packageFile': exports into the work directory beside it ("<base
		name>_folder2zip"; a left-over one is removed after the user agreed), with 'withTopFolder'
		into its folder "<base name of the project file>_package", zips the work directory and
		removes it. False (after a message) when anything fails or the user keeps the left-over
		work directory; an existing package then stays as it was.
	*/
	static bool exportPackage(QWidget * parent, const QString & packageFile, bool withTopFolder,
							  const HYGRION::Project & project, const HyrProjectExportContext & context);

	/*! The export command after the project was saved: asks for the package file (proposed beside
		the project file), writes it without top folder and reports the success.
	*/
	static void exportPackageCommand(QWidget * parent, const HYGRION::Project & project,
									 const HyrProjectExportContext & context);

	/*! The save-as-template command: creates the template directory when missing, asks for the
		template name, writes the package there (replacing a template of that name) and lets
		'renderPreview' write the preview image "<package file>.png".
	*/
	static void saveAsTemplateCommand(QWidget * parent, const QString & templateDirectory,
									  const HYGRION::Project & project, const HyrProjectExportContext & context,
									  const std::function<void(const QString &)> & renderPreview);

	/*! The chosen package file with ".h6pp" appended unless it ends with it (letter case counts). */
	static QString packageFileName(const QString & chosen);
	/*! The package file name of a template name: "Wall" and "Wall.h6p" give "Wall.h6pp",
		"Wall.h6pp" stays. Empty for a name that holds "/" or "\" or whose package file has an
		empty base name.
	*/
	static QString templateFileName(const QString & name);
	/*! The work directory of a package file: its directory + "/" + its base name (up to the first
		".") + "_folder2zip".
	*/
	static QString workDirectory(const QString & packageFile);
};

#endif // HyrProjectExportH
