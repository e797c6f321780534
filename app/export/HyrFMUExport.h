#ifndef HyrFMUExportH
#define HyrFMUExportH

#include <functional>

#include <QString>
#include <QStringList>

#include <KOR_Path.h>

#include "HyrFMUModelDescription.h"

class QWidget;

namespace HYGRION {
	class Project;
}

struct HyrProjectExportContext;

/*! Writes an FMU archive (FMI 2.0 co-simulation) of a project:

	\code
	modelDescription.xml                 the filled template
	model.png                            the project's thumbnail
	resources/Project.h6p                the project export with its material and climate files
	resources/materials/..., climate/...
	binaries/linux64/<model>.so          the solver library, always
	binaries/win64/<model>.dll           when the installation holds the Windows build
	binaries/darwin64/<model>.dylib      when it holds the macOS build
	\endcode

	The contents are assembled in a fresh working directory below the temporary directory, which
	is removed in every case, and packed into a temporary file beside the target that replaces it
	only when complete: a failed export writes no archive and leaves an existing one as it was.
	Every failure is told in a box ("FMU Export Error"), the success too ("FMU Export complete").
	The solver library is never loaded, only copied. GUI thread only; message boxes have the given
	parent and their texts the translation context "HyrMainWindow".
*/
class HyrFMUExport {
public:
	/*! The file names of the solver library builds in the installation directory. */
	static const char * const LINUX_LIBRARY;
	static const char * const WINDOWS_LIBRARY;
	static const char * const MACOS_LIBRARY;
	/*! The fixed name of the project file in "resources". */
	static const char * const PROJECT_FILE_NAME;

	/*! What goes into one archive besides the project. */
	struct Archive {
		/*! The archive to write (absolute path). */
		QString							m_fmuFile;
		/*! The model description: model name (also the library files' base name), version,
			date, stop time and variables.
		*/
		HyrFMUModelDescription::Content	m_description;
		/*! The model description template (UTF-8). */
		QString							m_templateFile;
		/*! The preview image copied as "model.png". */
		QString							m_thumbnailFile;
		/*! The folder holding the solver library builds. */
		QString							m_installDirectory;
		/*! The folder in which the working directory is created. */
		QString							m_temporaryDirectory;
	};

	/*! Assembles and writes the archive; the export of 'project' into "resources" runs with
		'context' (HyrProjectExport::exportToDirectory). True after "FMU '<file>' created.";
		false after the message of the failure.
	*/
	static bool writeArchive(QWidget * parent, const Archive & archive, const HYGRION::Project & project,
							 const HyrProjectExportContext & context);
};

#endif // HyrFMUExportH
