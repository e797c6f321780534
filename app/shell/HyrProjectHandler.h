#ifndef HyrProjectHandlerH
#define HyrProjectHandlerH

#include <atomic>
#include <map>
#include <string>
#include <memory>

#include <QDateTime>
#include <QObject>
#include <QString>

#include <KOR_Path.h>
#include <KOR_XMLKeptComments.h>

class QWidget;
class HyrWizardSeed;

namespace HYGRION {
	class Project;
}

/*! The owner of the project that the main program edits: at most one HYGRION::Project, the file
	it was last read from or written to, the time stamp of the external-change check and the
	modified flag.

	A by-value member of the main window and the process-wide single instance (instance()).
	Editors read the project through project() and change it only through undo commands, whose
	redo and undo call setModified(), which broadcasts modified() to every view. The handler
	itself replaces the whole project (new, load) and announces it with the modification type
	0xFF0001.

	States: no project; unsaved new project (held, no file name); project with file. Saving is
	all or nothing: a failed save leaves the project file as it was and the held project
	unchanged. GUI thread only; the signals reach their listeners synchronously.
*/
class HyrProjectHandler : public QObject {
	Q_OBJECT
public:
	/*! No project; registers itself as the instance. While it lives, a file whose text lines are
		read as 8-bit text is named once per project (KOR::TextLineDecoder::setWarnOnce()): the
		views and the project check read the same files again and again.
	*/
	HyrProjectHandler();
	/*! Deletes the held project and clears the instance. */
	~HyrProjectHandler() override;

	/*! The single instance; a fatal error when none exists. */
	static HyrProjectHandler & instance();

	/*! True while a project is held. */
	bool isValid() const { return m_project != nullptr; }
	/*! The held project. Throws KOR::Exception "Must not call project() on invalid
		ProjectHandler." ("[HyrProjectHandler::project]") when none is held.
	*/
	HYGRION::Project & project() const;
	/*! The held project has changes that are not in its file. */
	bool isModified() const { return m_modified; }
	/*! The file name as last passed to a successful read or write; empty for a project never
		saved.
	*/
	QString projectFile() const { return m_projectFile; }
	/*! Reference time of the external-change check; invalid until the first read or write. */
	QDateTime lastReadTime() const { return m_lastReadTime; }

	/*! Marks the project modified, then emits modified(modificationType, data). The undo
		commands call it in their redo and undo.
	*/
	void setModified(int modificationType, void * data);
	/*! setModified() for a change that is no undo step (report sketch settings): no position of
		the undo stack holds the saved project any more, until the next save or load.
	*/
	void setModifiedWithoutUndoStep(int modificationType, void * data);
	/*! The undo stack reached a position (undo, redo or push): whether it is the position of the
		saved project (QUndoStack::isClean()). The project counts as modified unless it is and
		nothing changed outside the undo stack since the save or load.
	*/
	void undoStackPositionChanged(bool savedPosition);
	/*! True when the project held has changes that no undo step holds: a new project not yet
		saved, colours completed at loading, report sketch settings changed.
	*/
	bool hasChangesOutsideUndoStack() const { return m_changesOutsideUndoStack; }

	/*! Creates an empty project (none may be held), clears the file name and the modified flag;
		the files read from now on name their 8-bit text again (KOR::TextLineDecoder::
		forgetWarnings()). Emits nothing.
	*/
	void createProject();
	/*! Deletes the held project (one must be held) and clears the file name; emits nothing and
		leaves the modified flag.
	*/
	void destroyProject();

	/*! Runs the new-project assistant over 'parent'; when it is accepted its project becomes the
		held one (unsaved, modified, without report sketch settings) and modified(0xFF0001,
		nullptr) and updateActions() are emitted. The caller has closed any open project.
		Returns the assistant's result.
	*/
	bool newProject(QWidget * parent);
	/*! The same with the assistant preset from imported construction data. */
	bool newProjectFromImport(QWidget * parent, const HyrWizardSeed & seed);

	// *** Reading and loading (HyrProjectHandlerLoad.cpp) ***

	/*! Empties the report sketch settings, reads the project file into the held project (one
		must be held), then the report sketch settings file beside it when it exists. Errors are
		written to the log; returns false when the project file is missing or cannot be read. A
		sketch settings file that cannot be read only gives warnings: the project is read with
		the default sketch settings.
	*/
	bool read(const QString & fileName);
	/*! Loads a project file (no project may be held): reads it, runs the sanity check,
		completes missing material colours from the material files and announces the project
		(modified(0xFF0001, nullptr), updateActions(), the recent list, projectFileNameChanged(),
		projectLoaded()). A failure shows an error box over the window of 'parent' (shown first
		when it is not shown yet; a splash screen closed) and the log file dialog over it, at the
		first error of the attempt, from which the user may ask to try again; afterwards
		isValid() tells whether a project is held.
	*/
	void loadProject(QWidget * parent, const QString & fileName);
	/*! Moves the absolute path of the file to the front of the settings' recent-project list
		(at most the settings' maximum entries) and emits updateRecentProjects().
	*/
	void addToRecentProjects(const QString & fileName);
	/*! Sets the reference time to the project file's modification time plus 5 s. Throws
		KOR::Exception without project.
	*/
	void updateLastReadTime();
	/*! The path with its directory placeholder resolved against the project's placeholders,
		the settings' directories (which take precedence) and the project file's directory
		("Project Directory"); a path without placeholder unchanged. Throws KOR::Exception
		without project and for a placeholder nobody provides.
	*/
	KOR::Path replacePathPlaceholders(const KOR::Path & path);
	/*! The placeholders that resolve the paths of 'project' (may be null) saved as
		'projectFile' (may be empty): the project's own, the settings' directories (which take
		precedence) and the project file's directory ("Project Directory"), as
		replacePathPlaceholders() resolves a path of the held project.
	*/
	static std::map<std::string, KOR::Path> pathPlaceholders(const HYGRION::Project * project, const QString & projectFile);
	/*! The path as the user reads it: its placeholder resolved as replacePathPlaceholders()
		resolves it (without project against the settings' directories alone), "." and ".."
		steps removed; the stored text where the placeholder cannot be resolved.
	*/
	QString shownPath(const KOR::Path & path) const;
	/*! The lines of a tool tip that names the file of 'path': the path as shownPath() gives it
		and, for a path with placeholder, the path as the project stores it below.
	*/
	QString pathToolTip(const KOR::Path & path) const;

	/*! The report sketch settings file of a project file: a final ".h6p" replaced by ".rps",
		otherwise ".rps" appended.
	*/
	static QString sketchSettingsFileName(const QString & projectFileName);

	// *** Writing, saving and closing (HyrProjectHandlerSave.cpp) ***

	/*! What a save leaves out of the file it writes, in the program's language: "the comment
		'%1' in element '%2': an element that holds a text keeps no comment" and the other kinds
		of KOR::XMLKeptComments::Lost, as KOR::XMLKeptComments::lost() says them in English.
		Used by the warnings of the project file and of the report sketch settings file.
	*/
	static QString notWrittenText(const KOR::XMLKeptComments::Lost & lost);
	/*! Names what the project file 'fileName', just written from a project that read 'kept'
		with its file, leaves out: a warning each, "Not written to project file '%1': %2."
		(notWrittenText()), in the program's language. Used by the save and by the export.
	*/
	static void warnNotWritten(const QString & fileName, const KOR::XMLKeptComments & kept);

	/*! Writes the held project (one must be held) to the file, all or nothing, with a ".bak"
		copy of the previous file during the write. Paths below "${Project Directory}" are
		rewritten for the new project directory; the held project takes them only when the
		file was written. Returns true when the file was written; on failure the file, the held
		project and the file name are unchanged and the reason is in the log. What the project
		read from its file and cannot write (a comment inside a text, a DOCTYPE) is named by a
		warning each (warnNotWritten()).
	*/
	bool write(const QString & fileName);
	/*! Saves under the name (".h6p" appended when missing): date stamps, directory
		placeholders, write(), then the report sketch settings file. Returns 0 when saved, 1
		when writing failed (after the error box "Saving failed").
	*/
	int saveProject(QWidget * parent, const QString & fileName);
	/*! Asks for a file name and saves under it. Returns 0 saved, 1 writing failed, 2 no or an
		invalid file name.
	*/
	int saveProjectAs(QWidget * parent);
	/*! Asks whether to save unsaved changes (Save, Discard, Cancel) and discards the project
		with its report sketch settings. Returns true when no project is held afterwards, false
		when it stays open (cancelled or saving failed).
	*/
	bool closeProject(QWidget * parent);
	/*! Reads the project file again, dropping unsaved changes without asking. */
	void reloadProject(QWidget * parent);

	/*! Set by the log file dialog when the user asks to try loading a failed project again;
		loadProject() clears it at the start of each attempt.
	*/
	bool	m_reloadProject;

signals:
	/*! The project changed; the type tells what (0xFF0001: the whole project). */
	void modified(int modificationType, void * data);
	/*! The state that decides which actions are enabled changed (new, load, save, close). */
	void updateActions();
	/*! The recent-project list in the settings changed. */
	void updateRecentProjects();
	/*! Listened to by the main window; no operation of the handler emits it. */
	void fixProjectAfterRead();
	/*! The project's file name after a load or save. */
	void projectFileNameChanged(const QString & projectFileName);
	/*! A project was loaded successfully. */
	void projectLoaded();

private:
	/*! pathPlaceholders() of 'project' (may be null) with the held project's file. */
	std::map<std::string, KOR::Path> pathPlaceholders(const HYGRION::Project * project) const {
		return pathPlaceholders(project, m_projectFile);
	}
	/*! Runs the assistant with or without seed and takes over its project. */
	bool runNewProjectWizard(QWidget * parent, const HyrWizardSeed * seed);
	/*! One load attempt; false when the user asked to try again after a read failure. */
	bool loadProjectAttempt(QWidget * parent, const QString & fileName);
	/*! Reads the report sketch settings file when it exists; one that cannot be read is
		logged as warnings and leaves the sketch settings empty.
	*/
	void readSketchSettings(const QString & sketchFile);
	/*! Names every climate data file of the held project that cannot be found (the data files
		of tabulated climate conditions and the location's climate data container) in the log,
		each once, as error messages.
	*/
	void logMissingClimateFiles();
	/*! Empties the report sketch settings when the project goes (new, close, failed load). */
	static void clearSketchSettings();
	/*! Shows the log file dialog over the window after a failed load, at the first error line
		at or after the line with index 'firstLine' (where the attempt began to write).
	*/
	void showLoadErrorLog(QWidget * window, const QString & fileName, const QString & helpAnchor, int firstLine);

	/*! The open project; null when none is open. */
	std::unique_ptr<HYGRION::Project>	m_project;
	/*! Reference time of the external-change check. */
	QDateTime							m_lastReadTime;
	/*! The project has changes that are not in its file. */
	bool								m_modified;
	/*! The project has unsaved changes that no undo step holds (see hasChangesOutsideUndoStack()). */
	bool								m_changesOutsideUndoStack = false;
	/*! The file name as last read or written; empty for a project never saved. */
	QString								m_projectFile;

	/*! The single instance. */
	static std::atomic<HyrProjectHandler *>	m_self;
};

#endif // HyrProjectHandlerH
