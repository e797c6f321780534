#ifndef HyrMainWindowH
#define HyrMainWindowH

#include <atomic>
#include <functional>
#include <map>
#include <vector>

#include <QByteArray>
#include <QList>
#include <QMainWindow>

#include <HYGRION_Assignment.h>

#include "HyrDeprecatedMaterialUtils.h"
#include "HyrImportRecords.h"
#include "HyrProjectCheck.h"
#include "HyrProjectHandler.h"

class QAction;
class QDockWidget;
class QMenu;
class QProgressDialog;
class QUndoCommand;
class QUndoStack;

namespace QtVela {
	class AutoUpdater;
}
namespace HYGRION {
	class Assignment;
	class Project;
}

class HyrButtonBar;
class HyrCCBCListWidget;
class HyrFMIExportDialog;
class HyrConditionListWidget;
class HyrConstructionWidget;
class HyrInterfaceListWidget;
class HyrLogWidget;
class HyrMaterialDBWidget;
class HyrMaterialListWidget;
class HyrOutputGridListWidget;
class HyrOutputListWidget;
class HyrPreferencesDialog;
struct HyrProjectExportContext;
class HyrProjectImportDialog;
class HyrProjectPropertiesView;
class HyrScheduleListWidget;
class HyrSimulationView;
class HyrThreadBase;
class HyrWelcomeScreen;

namespace Ui {
	class HyrMainWindow;
}

/*! The one top-level window of the main program. It owns the project handler and the undo stack
	through which every project edit passes; its central area holds the welcome page (no project)
	or the navigation bar with one of three views (project information, construction editor,
	simulation); eleven docks hold the project's definition lists and the application log and
	show only in the construction view. It runs the background workers one at a time. Every
	editor reaches it through instance().

	Two display states: without project the project actions and the Reports menu are disabled,
	the docks hidden, the undo stack empty and the title "Hygrion 6.1.8"; with a project the
	title names its file ("Hygrion 6.1.8 - wall.h6p", "*" for unsaved changes, "unnamed.h6p"
	before the first save) and the docks are shown as remembered.
*/
class HyrMainWindow : public QMainWindow {
	Q_OBJECT
public:
	/*! Builds the window (no parent): form, log, welcome page, navigation bar, views, docks,
		quantities, languages; starts the material database reader and loads the project file
		named on the command line.
	*/
	HyrMainWindow();
	~HyrMainWindow() override;

	/*! The main window; a fatal error when none exists. */
	static HyrMainWindow * instance();

	/*! Pushes the command onto the undo stack (which runs its redo and takes it over), then
		refreshes the window title.
	*/
	static void addUndoCommand(QUndoCommand * command);

	/*! Sets the title of a window with a project: "Hygrion 6.1.8 - <file name>[*]". */
	void updateWindowTitle();
	/*! After a push, undo or redo: the project is unmodified exactly at the undo position of its
		last save or load (the stack's clean state) when nothing changed outside the stack; then
		the title.
	*/
	void onUndoStackIndexChanged();
	/*! Hands the assignments to the construction view, which replaces the markers it showed
		before by one marker per assignment; an empty list only removes them; then sends
		assignmentsHighlighted().
	*/
	void highlightAssignments(const std::vector<HYGRION::Assignment> & assignments);

	/*! The material database dialog, created (without parent) on first use. */
	HyrMaterialDBWidget * materialDBWidget();
	/*! Shows or hides the assignment tables of the six lists that have one. */
	void setAssignmentWindowsVisible(bool visible);
	/*! Records for each dock whether it is shown now. */
	void storeDockWidgetVisibility();
	/*! Adds a language to the Edit menu's and the navigation bar's language menus; a language
		other than "en" without translation file is left out with a warning.
	*/
	void addLanguageAction(const QString & langId, const QString & languageName);

	/*! Appends the worker to the queue (which takes it over) and starts it when it is first. */
	void addWorkerThread(HyrThreadBase * worker);
	/*! Starts the first worker unless it runs already. */
	void startNextWorkerThread();
	/*! True when the material database may be used now; while the reader runs a busy dialog
		waits for it, and "Abort" there returns false.
	*/
	bool waitForMaterialDBReading();

	/*! Runs the project check on the project as open in the editor and its files as they are on
		disk, and shows its result on the construction editor's check button (highest severity,
		number of objects with findings); without project it clears the result. A check that
		fails keeps the previous result, logs the failure and returns false with its text in
		'failure' (when given); any exception of the check ends here.
	*/
	bool runProjectCheck(QString * failure = nullptr);
	/*! Number of project check runs so far. */
	unsigned int projectCheckRuns() const { return m_projectCheckRuns; }
	/*! The latest project check result. */
	const std::vector<HyrProjectCheckObject> & projectCheckResult() const { return m_projectCheckMessages; }
	/*! Highest severity of the latest project check (0 without findings). */
	int projectCheckMaxSeverity() const { return m_projectCheckMaxSeverity; }
	/*! Runs the check afresh (the project's files may have changed on disk since the last
		run, which no edit tells) and shows its result in the modal result dialog.
	*/
	void showProjectCheckDialog();
	/*! The thumbnail of the open project (which must have a file name): "thumbs/<file
		name>.png" in the user data folder, rendered by the construction view when it is
		missing or older than the project file. Projects of the same file name share one
		thumbnail. Returns its path; empty without project file.
	*/
	QString saveThumbNail();
	/*! Runs the Save command (Save As for a project never saved) when the project has unsaved
		changes or no file name; a saved, unchanged project file is left as it is. True when the
		project then has a file and no unsaved changes; shows no message of its own.
	*/
	bool ensureProjectSaved();

	// *** Project export and packages (HyrMainWindowExportCommands.cpp) ***

	/*! Writes the current project file with copies of every material and climate file that
		'project' references into 'exportDirectory', the references rewritten to the project
		directory (HyrProjectExport::exportToDirectory). False after a message.
	*/
	bool exportProjectToDirectory(const QString & exportDirectory, const HYGRION::Project & project);
	/*! Writes the current project as project package 'packageFile', with 'withTopFolder' inside
		the folder "<project base name>_package" (HyrProjectExport::exportPackage).
	*/
	bool exportProjectPackage(const QString & packageFile, bool withTopFolder);
	/*! Unpacks a package and finds its project file (HyrProjectPackageOpener::extract, with the
		size ceiling of the settings). Existing files are replaced only after the user's Yes;
		without a window (a null parent) a package that would replace any is refused.
	*/
	static bool extractProjectPackage(QWidget * parent, const QString & packageFile, const QString & targetDirectory,
									  QString & projectFile, bool currentGeneration);
	/*! Prepares a file name to open: a name that does not end in ".h6p" + "p" is returned
		unchanged with true; a package is unpacked where the user chooses and its project file
		returned (HyrProjectPackageOpener::open, started in the folder of the most recent project,
		with the size ceiling of the settings). Existing files are replaced only after the user's
		Yes; without a window (a null parent) a package that would replace any is refused.
	*/
	static bool openProjectPackage(QWidget * parent, QString & fileName, bool askForProjectFile);

	// *** Project check and deprecated materials (HyrMainWindowProjectCheck.cpp) ***

	/*! Replacements of the check and the deprecated-material services (tests); an empty entry
		calls the real one. GUI thread only.
	*/
	static std::function<std::vector<HyrProjectCheckObject>(const HYGRION::Project &, HyrProjectHandler &)>
		m_checkProjectReplacement;
	static std::function<std::vector<HyrDeprecatedMaterialUtils::DeprecatedMaterial>(const HYGRION::Project &, HyrProjectHandler &)>
		m_findDeprecatedMaterialsReplacement;
	static std::function<int(HYGRION::Project &, const std::vector<HyrDeprecatedMaterialUtils::DeprecatedMaterial> &)>
		m_replaceDeprecatedMaterialsReplacement;

	// *** Imports (HyrMainWindowImportCommands.cpp) ***

	/*! The report of an import's messages: one line "<label>: <text>" per message, the label
		"Info", "Warning", "Error" by type (empty for other types), trimmed as a whole.
	*/
	static QString formatImportMessages(const HyrImportMessages & messages);
	/*! The version-5 conversion dialog, created on first use and kept. */
	HyrProjectImportDialog * projectImportDialog();

	/*! The program's undo stack (no limit). */
	QUndoStack * undoStack() const { return m_undoStack; }
	/*! The project handler. */
	HyrProjectHandler & projectHandler() { return m_projectHandler; }

	/*! The dock "Application Log" and its log view. */
	QDockWidget * logDockWidget() const { return m_logDockWidget; }
	HyrLogWidget * logWidget() const { return m_logWidget; }

	/*! Fills the settings' quantity manager with the definitions of the resource and adds the two
		summation fluxes; the main window does it once at its start.
	*/
	static void loadQuantities();

signals:
	/*! Sent by highlightAssignments() after the construction view got the list. */
	void assignmentsHighlighted(const std::vector<HYGRION::Assignment> & assignments);

public slots:
	/*! Enables the actions, shows the welcome page or a view with its docks and sets the title
		for the handler's state; without project it also clears the undo stack.
	*/
	void onUpdateActions();
	/*! Shows view 0 (project information), 1 (construction, with its docks) or 2 (simulation). */
	void onNavigationBarViewChanged(int view);
	/*! The deprecated-material check after a project load, once no background worker (the
		material database reader) is queued: lists the deprecated materials and offers to
		replace those with a successor, as one undo step.
	*/
	void checkDeprecatedMaterials();
	/*! Marks the project check outdated and reruns it for the modifications that can change its
		result: assignments, material references, definitions, project and output settings, a
		replaced project.
	*/
	void onProjectModified(int modificationType, void * data);
	/*! A loaded project gets its deprecated-material check once the event loop is back. */
	void onProjectLoaded();
	/*! Offers to turn output assignments of single elements inside the grid into coordinate
		outputs at the elements' centres; on Yes one undoable step "Modified assignments".
	*/
	void onFixProjectAfterRead();
	/*! Stores the chosen language; it takes effect at the next start. */
	void onActionSwitchLanguage();

	// *** Project file commands (HyrMainWindowFileCommands.cpp) ***

	/*! Opens a project file by name (recent list, welcome page, example copies): a missing file
		is reported and changes nothing; otherwise the open project is closed (which may ask to
		save), the file loaded and its thumbnail written.
	*/
	void onOpenProjectByFilename(QString filename);
	/*! Copies the folder of the example project file to a folder that the user chooses
		(another name when the target is taken) and opens the copy.
	*/
	void onOpenExampleByFilename(QString filename);
	/*! Creates a project from a template package: the user names the new project file, the
		package is extracted beside it and the project loaded.
	*/
	void onOpenTemplateByFilename(QString filename);
	/*! Rebuilds the recent-projects menu from the settings' list and maximum. */
	void onUpdateRecentProjects();

protected:
	/*! Closes the project through the handler (which may ask to save); a refused close keeps
		the window open. Otherwise stops the running worker (waiting at most a second), records
		the last project file and the shown docks and writes the settings with the window
		geometry and state.
	*/
	/*! On the first start (no stored geometry) fits the window into the screen. */
	void showEvent(QShowEvent * event) override;
	void closeEvent(QCloseEvent * event) override;
	/*! On activation: when another program changed the project file since it was read, asks
		once whether to reload it (dropping unsaved changes).
	*/
	void changeEvent(QEvent * event) override;

private slots:
	void on_actionFileNew_triggered();
	void on_actionFileOpen_triggered();
	void on_actionFileSave_triggered();
	void on_actionFileSaveAs_triggered();
	void on_actionFileReload_triggered();
	void on_actionFileClose_triggered();
	void on_actionFileOpenProjectDir_triggered();
	void on_actionFileCreateVariant_triggered();
	/*! Saves the project and writes it as a project package that the user names. */
	void on_actionFileExport_triggered();
	/*! Writes the project as it was last saved, with the materials, climate conditions and
		simulation parameters of the open project, as template with a preview image.
	*/
	void on_actionFileSaveAsTemplate_triggered();
	/*! Saves the project and writes it as FMU archive with the model name and file that the
		FMU export dialog gets, the variables of the cleaned project.
	*/
	void on_actionFileExportFMU_triggered();
	void on_actionEditTextEditProject_triggered();
	/*! Removes the definitions that nothing uses, as one undo step. */
	void on_actionEditCleanProject_triggered();
	/*! Opens the file that the triggering recent-project action names. */
	void onActionOpenRecentFile();
	void on_actionFileQuit_triggered();
	void on_actionEditPreferences_triggered();
	void on_actionViewShowProjectInformation_triggered();
	void on_actionViewShowConstruction_triggered();
	void on_actionViewShowSimulationView_triggered();
	void on_actionWindowToggleVisibilityAssignmentWindows_triggered();
	void on_actionHelpAboutHygrion_triggered();
	void on_actionViewConstants_triggered();
	void on_actionHelpAboutQt_triggered();
	void on_actionHelpCheckForUpdates_triggered();
	void onWorkerThreadFinished();
	void on_actionHelpBugReport_triggered();
	void on_actionViewMaterialDatabase_triggered();
	void on_actionHelpVisitDiscussionForum_triggered();
	void on_actionVisit_tutorial_site_triggered();
	void on_actionHelp2DInputDialogTest_triggered();
	void on_actionViewShowPreview3DWidget_triggered();

	// project check (HyrMainWindowProjectCheck.cpp)
	/*! The check button: reruns an outdated check, then shows the result dialog. */
	void onProjectCheckRequested();
	/*! Opens the editor of a reported object in its dock list (categories 1, 2, 3, 4, 7, 11). */
	void onProjectCheckObjectEditRequested(int category, QString objectName);
	/*! Replaces one deprecated material reference by its successor, as one undo step. */
	void onProjectCheckReplaceDeprecatedMaterialRequested(QString materialName);
	/*! A material file was edited: the check runs again. */
	void onMaterialCheckRequested();

	// imports (HyrMainWindowImportCommands.cpp)
	void on_actionFileImportH5Project_triggered();
	void on_actionFileImportVeskProject_triggered();
	void on_actionFileImportVarnakProject_triggered();

	// reports, log, external programs, 3D export, simulation (HyrMainWindowToolCommands.cpp)
	void on_actionReportsProjectInformation_triggered();
	void on_actionAssessment_settings_triggered();
	void on_actionReportsInputData_triggered();
	void on_actionReportsOutputData_triggered();
	void on_actionShow_logfile_triggered();
	void on_actionViewExternalPostProcessing_triggered();
	void on_actionViewMTEOeditor_triggered();
	void on_actionExport_X3D_triggered();
	void on_actionRunSimulation_triggered();

private:
	/*! Creates the eleven docks, their lists, toggle actions and tab groups. */
	void setupDockWidgets();
	/*! Creates one dock around its content. */
	QDockWidget * addDock(const char * objectName, const QString & title, QWidget * content,
						  Qt::DockWidgetAreas allowedAreas, Qt::DockWidgetArea area);
	/*! View switch of the three view actions. */
	void switchView(int view, QAction * viewAction);
	/*! After a view switch and the first show, once the layout has settled: the dock tabs show
		their titles whole (they scroll where they do not fit); docks shown again with the
		construction view get the arrangement they had when they were hidden (at the first
		start without stored window state the right docks get three tenths of the window's
		width); and a window that the new view's least size has grown beyond the screen is
		fitted into it again.
	*/
	void arrangeAfterViewSwitch();
	/*! The first shown dock of the right area that is not floating; null when there is none. */
	QDockWidget * shownRightDock() const;
	/*! Opens the help web address of a URL type in the browser. */
	void openHelpUrl(int urlType);
	/*! The docks in the order in which they are shown and hidden, each with its settings name. */
	std::vector<std::pair<QDockWidget *, const char *>> docksInShowOrder() const;
	/*! Passes the file through openProjectPackage(), loads the project file and writes its
		thumbnail. Returns the loaded project file; empty when nothing was loaded.
	*/
	QString loadProjectOrPackage(const QString & fileName, bool askForProjectFile);
	/*! True when a project is open and its grid has more than one step in x, y and z. */
	bool projectIs3D() const;
	/*! The project file, placeholder resolution and settings that an export reads. */
	HyrProjectExportContext exportContext();
	/*! Replaces the project by a copy in which the deprecated materials of 'materials' point
		to their successors; one undo step 'text' when at least one reference changed.
	*/
	void replaceDeprecatedMaterials(const std::vector<HyrDeprecatedMaterialUtils::DeprecatedMaterial> & materials,
									const QString & text);
	/*! Asks for the file of an import command; remembers its folder. Empty when cancelled. */
	QString importFileName(const QString & title, const QString & filter);
	/*! Asks for the file of a foreign import and detects its format; empty when cancelled or
		after the error box of a file that cannot be classified.
	*/
	QString chooseForeignProject(const QString & title, const QString & filter, HyrImportDetection & detection,
								 HyrImportMessages & messages);
	/*! The end of a foreign import that failed: the error text, then the message report. */
	void showForeignImportError(const QString & title, const QString & errorText, const HyrImportMessages & messages);
	/*! The end of a successful foreign import: the message report when there is a warning, the
		close question and the new-project assistant preset from the seed.
	*/
	void finishForeignImport(const QString & title, const HyrImportMessages & messages, const HyrWizardSeed & seed);
	/*! 2 for a report of a 2D grid, 1 for a 1D grid, 0 when no report fits (no project). */
	int reportDimension() const;
	/*! True when 'path' (the settings' path of the post-processing program or the climate
		editor) names a file; otherwise shows 'setupText' and the preferences on the external
		tools and tests the path again.
	*/
	bool externalToolReady(const QString & path, const QString & setupText);

	/*! For each dock: whether it is shown in the construction view. */
	std::map<QDockWidget *, bool>	m_dockWidgetVisibility;
	/*! The Designer form. Owned. */
	Ui::HyrMainWindow *				m_ui;
	/*! The undo stack of all project edits. Child of the window. */
	QUndoStack *					m_undoStack;
	/*! Owner of the project. */
	HyrProjectHandler				m_projectHandler;
	/*! Worker queue; the first entry runs or runs next. */
	QList<HyrThreadBase *>			m_workerThreads;
	/*! A deprecated-material check is due after a project load. */
	bool							m_checkDeprecatedMaterialsPending = false;

	HyrWelcomeScreen *				m_welcomeScreen = nullptr;
	HyrButtonBar *					m_navigationBar = nullptr;
	HyrProjectPropertiesView *		m_projectPropertiesView = nullptr;
	HyrConstructionWidget *			m_constructionWidget = nullptr;
	HyrSimulationView *				m_simulationView = nullptr;
	/*! Created on first use. */
	HyrPreferencesDialog *			m_preferencesDialog = nullptr;
	/*! Created on first use, without parent; deleted by the destructor. */
	HyrMaterialDBWidget *			m_materialDBWidget = nullptr;
	/*! Busy dialog of waitForMaterialDBReading(), created on first use. */
	QProgressDialog *				m_threadProgressDialog = nullptr;

	QDockWidget *					m_materialsDockWidget = nullptr;
	HyrMaterialListWidget *			m_materialListWidget = nullptr;
	QDockWidget *					m_interfaceDockWidget = nullptr;
	HyrInterfaceListWidget *		m_interfaceListWidget = nullptr;
	QDockWidget *					m_outputDockWidget = nullptr;
	HyrOutputListWidget *			m_outputListWidget = nullptr;
	QDockWidget *					m_outputGridDockWidget = nullptr;
	HyrOutputGridListWidget *		m_outputGridListWidget = nullptr;
	QDockWidget *					m_ccDockWidget = nullptr;
	HyrCCBCListWidget *				m_ccListWidget = nullptr;
	QDockWidget *					m_bcDockWidget = nullptr;
	HyrCCBCListWidget *				m_bcListWidget = nullptr;
	QDockWidget *					m_initialConditionDockWidget = nullptr;
	HyrConditionListWidget *		m_initialConditionListWidget = nullptr;
	QDockWidget *					m_fieldConditionDockWidget = nullptr;
	HyrConditionListWidget *		m_fieldConditionListWidget = nullptr;
	QDockWidget *					m_contactConditionDockWidget = nullptr;
	HyrConditionListWidget *		m_contactConditionListWidget = nullptr;
	QDockWidget *					m_scheduleDockWidget = nullptr;
	HyrScheduleListWidget *			m_scheduleListWidget = nullptr;
	QDockWidget *					m_logDockWidget = nullptr;
	HyrLogWidget *					m_logWidget = nullptr;

	/*! The latest project check result. */
	std::vector<HyrProjectCheckObject>	m_projectCheckMessages;
	/*! Highest severity of the latest project check. */
	int								m_projectCheckMaxSeverity = 0;
	/*! The check results no longer match the project. */
	bool							m_projectCheckOutdated = true;
	/*! The first show applies the stored geometry (m_geometryAtShow), fitted into the screen, or
		without one nine tenths of the screen.
	*/
	bool							m_fitToScreenAtShow = false;
	/*! The geometry read from the settings, until the first show applies it. */
	QByteArray						m_geometryAtShow;
	/*! The arrangement of the docks (QMainWindow::saveState()) when another view hid them, for
		their return with the construction view (the window would show them at their least
		width); empty when there is none to restore.
	*/
	QByteArray						m_dockLayout;
	/*! No window state was stored: the right docks get three tenths of the window's width when
		they are first shown.
	*/
	bool							m_firstDockWidth = false;
	unsigned int					m_projectCheckRuns = 0;
	/*! Submenu of "Recent projects". Child of the window. */
	QMenu *							m_recentProjectsMenu = nullptr;
	/*! One action per allowed recent project; each one's data is the file it opens. */
	QList<QAction *>				m_recentProjectActions;

	/*! Update check, created on first use. Child of the window. */
	QtVela::AutoUpdater *			m_autoUpdater = nullptr;
	/*! Version-5 conversion dialog, created on first use. Child of the window. */
	HyrProjectImportDialog *		m_projectImportDialog = nullptr;
	/*! FMU export dialog, created on first use and kept. Child of the window. */
	HyrFMIExportDialog *			m_fmiExportDialog = nullptr;
	/*! Process id of the post-processing program started last; 0 for none. */
	qint64							m_externalProgramPid = 0;

	/*! The main window. */
	static std::atomic<HyrMainWindow *>	m_self;
};

#endif // HyrMainWindowH
