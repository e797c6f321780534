#ifndef HyrPostProcessingH
#define HyrPostProcessingH

#include <QString>
#include <QtGlobal>

#include <KOR_Path.h>

namespace HYGRION {
	class Project;
}

namespace KOR {
	class QuantityManager;
}

/*! The start of the external post-processing program with a session file ("t4") beside the
	project file, and the test whether the program started last still runs.

	The session file points the program at the project's result folder and, for planar 2D
	grids, prepares one colour-map chart for every output of element temperatures, relative
	humidities or moisture densities that covers more than one column and row.
*/
namespace HyrPostProcessing {

/*! The session file of the project 'projectFile' in the project's folder: the one "*.t4" file
	there (names compared without regard to case, folders not counted), or "<folder name>.t4"
	in the folder when there is none; an empty path when there are several, so that the user
	has to choose.
*/
KOR::Path findSessionFile(const QString & projectFile);

/*! The session text for 'project' stored in 'projectFile' (without the extra line feed that
	writeSessionFile() appends). Units of outputs without unit are taken from the first
	quantity definition of their keyword in 'quantities'.
*/
QString sessionText(const HYGRION::Project & project, const QString & projectFile,
					const KOR::QuantityManager & quantities);

/*! Writes a new session file for the current project of the project handler at the place
	findSessionFile() names, all or nothing. False (and logged) when nothing was written: no
	place (several session files) or a failed write.
*/
bool writeSessionFile(const QString & projectFile);

/*! Starts the post-processing program of the settings ("PlotwiseExecutable") detached, with the
	session file as its only argument (none when empty) and the program's current folder; on
	success 'pid' holds the new process. False when the program could not be started.
*/
bool startProcess(qint64 & pid, const QString & sessionFile);

/*! True when no started program is known to run: no process id, or the process is gone (the
	id is then cleared).
*/
bool processFinished(qint64 & pid);

/*! No program started. */
inline void resetProcessId(qint64 & pid) { pid = 0; }

} // namespace HyrPostProcessing

#endif // HyrPostProcessingH
