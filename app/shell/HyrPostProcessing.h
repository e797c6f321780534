#ifndef HyrPostProcessingH
#define HyrPostProcessingH

#include <QString>
#include <QtGlobal>

#include <KOR_Path.h>

/*! The start of the external post-processing program with a session file ("t4") beside the
	project file, and the test whether the program started last still runs.

	In this form the session file written names the project's result folder only; the charts of
	its output files are not prepared yet.
*/
namespace HyrPostProcessing {

/*! The session file of the project 'projectFile' in the project's folder: the one "*.t4" file
	there (names compared without regard to case), or "<folder name>.t4" in the folder when
	there is none; an empty path when there are several, so that the user has to choose.
*/
KOR::Path findSessionFile(const QString & projectFile);

/*! Writes a new session file at the place findSessionFile() names, all or nothing; a failure is
	logged.
*/
void writeSessionFile(const QString & projectFile);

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
